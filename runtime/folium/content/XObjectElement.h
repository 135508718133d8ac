// Placements of images and forms. Any number of them share one XObject.
#pragma once

#include "runtime/folium/content/Elements.h"
#include "runtime/folium/content/StoredState.h"

#include <optional>

namespace sheetwright::folium {

/// A Form XObject and the content that it is written from.
class Form : public ContentObject {
public:
    explicit Form(Object stream) : stream_(stream) {}

    /// A form that a page came with. Its stream is not read and stays as it is.
    static Ref<Form> asItStands(Object stream);

    ElementList& content() const { return *content_; }
    void setContent(ElementList& content);

    /// Kept from the first call until the content is set again, because every placement asks.
    Rect inkBounds();

    /// Writes the content into the stream, unless that has been done.
    void write();
    /// Writes the content and lets go of it.
    void seal();

private:
    Object stream_;
    Ref<ElementList> content_ = makeRef<ElementList>();
    std::optional<Rect> inkBounds_;
    bool written_ = false;
};

class XObjectElement : public ElementBase {
public:
    /// An image, or with `sharedForm` a form.
    XObjectElement(Object xObject, const Matrix& matrix, const GraphicsState& graphicsState,
                   Form* sharedForm);

    GraphicsState graphicsState() const override { return state.whole(); }
    void setGraphicsState(const GraphicsState& graphicsState) override { state = StoredState(graphicsState); }
    Matrix matrix() const override { return matrix_; }
    void setMatrix(const Matrix& matrix) override { matrix_ = matrix; }
    Rect bounds(Extent extent) const override;

    const Object stream;
    const Ref<Form> form;
    StoredState state;

private:
    Matrix matrix_;
};

} // namespace sheetwright::folium
