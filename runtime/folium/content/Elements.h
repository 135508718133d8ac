// What all elements have in common, and the things that hold them: contents, clips and containers.
#pragma once

#include "runtime/folium/api/ContentObject.h"
#include "runtime/folium/api/GraphicsState.h"
#include "runtime/folium/api/Handles.h"
#include "runtime/folium/content/ElementArena.h"
#include "runtime/folium/core/Failure.h"

#include <vector>

namespace sheetwright::folium {

class ElementBase;

enum class Extent {
    Outline, // the geometry alone
    Ink,     // at least all that is painted
};

class ElementList : public Content, public InElementArena {
public:
    Rect bounds(Extent extent) const;

    ArenaVector<Ref<ElementBase>> elements;
};

class ClipPaths : public Clip {
public:
    /// Holds all that the clip lets through.
    Rect bounds() const;

    // Apart from the count of references, which the drawing thread changes for every element that it clips
    // while the writing aside reads the paths of the same clip.
    alignas(64) ArenaVector<Ref<ElementBase>> paths;
};

class ElementBase : public Element {
public:
    explicit ElementBase(ElementType elementType) : type(elementType) {}

    /// In the space of the content that holds the element, without regard to the clip.
    virtual Rect bounds(Extent extent) const = 0;

    /// Each fails for the kinds of element that have no such thing.
    virtual GraphicsState graphicsState() const;
    virtual void setGraphicsState(const GraphicsState& state);
    virtual void setMatrix(const Matrix& matrix);

    virtual Matrix matrix() const { return {}; }

    const ElementType type;
    Ref<const ClipPaths> clip;
};

class Container : public ElementBase, public InElementArena {
public:
    static constexpr ElementType kType = ElementType::Container;

    Container(Atom markTag, Object markProperties)
        : ElementBase(kType), tag(markTag), properties(markProperties) {}

    Rect bounds(Extent extent) const override { return content ? content->bounds(extent) : Rect::none(); }

    const Atom tag;
    const Object properties;
    Ref<ElementList> content;
};

/// From the handles that callers pass to the objects behind them. A null or mistaken handle fails.
inline ElementList& inside(const Content* content) {
    return static_cast<ElementList&>(required(const_cast<Content*>(content)));
}

inline ClipPaths& inside(const Clip* clip) {
    return static_cast<ClipPaths&>(required(const_cast<Clip*>(clip)));
}

inline ElementBase& inside(const Element* element) {
    return static_cast<ElementBase&>(required(const_cast<Element*>(element)));
}

template <class Kind>
Kind& as(const Element* element) {
    ElementBase& base = inside(element);
    if (base.type != Kind::kType)
        fail(ErrorCode::BadParameter, "an element is of the wrong kind");
    return static_cast<Kind&>(base);
}

template <class Items>
auto& itemAt(Items& items, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        fail(ErrorCode::BadParameter, "an index is out of range");
    return items[static_cast<std::size_t>(index)];
}

} // namespace sheetwright::folium
