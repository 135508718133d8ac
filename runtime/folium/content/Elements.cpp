/*
 * Implements the table operations on contents, clips and containers. Handles go through inside()
 * or as() to the objects behind them; the operations then edit or read a list of counted
 * references, or ask the element's virtual methods. Elements and clips are shared rather than
 * copied, so one object may stand in several lists and a change to it shows in each of them.
 * Bounds are gathered from below: a container asks its content, which asks its elements.
 */
#include "runtime/folium/content/Elements.h"

#include "runtime/folium/content/PathElement.h"
#include "runtime/folium/content/StoredState.h"
#include "runtime/folium/core/Tables.h"
#include "runtime/folium/objects/FlateQueue.h"
#include "runtime/folium/objects/ObjectDoc.h"
#include "runtime/folium/writer/ContentWriter.h"

#include <algorithm>

namespace sheetwright::folium {

namespace {

// A position past the end appends, and so does a negative one, because the cast makes it huge.
// With three elements, position 1 inserts before the second, while 3 and -1 both append.
void insertAt(ArenaVector<Ref<ElementBase>>& list, int position, ElementBase& element) {
    if (static_cast<std::size_t>(position) >= list.size())
        list.emplace_back(&element);
    else
        list.emplace(list.begin() + position, &element);
}

Ref<Content> newContent() {
    return makeRef<ElementList>();
}

void contentAddElem(Content* content, int position, Element* element) {
    insertAt(inside(content).elements, position, inside(element));
}

// itemAt rejects a bad index before the erase, which would be undefined for an iterator out of
// range.
void contentRemoveElem(Content* content, int index) {
    auto& elements = inside(content).elements;
    elements.erase(elements.begin() + (&itemAt(elements, index) - elements.data()));
}

// Copies the references, not the elements: both contents then hold the same ones, but adding or
// removing in one list leaves the other as it is.
void contentAssign(Content* content, const Content* replacement) {
    inside(content).elements = inside(replacement).elements;
}

int contentCount(const Content* content) {
    return static_cast<int>(inside(content).elements.size());
}

Element* contentElem(const Content* content, int index) {
    return itemAt(inside(content).elements, index);
}

// The writer takes the resources dictionary before any operator is written, and the same
// dictionary is returned beside the operators that rely on its names.
ContentStream contentToStream(Content* content, ObjectDoc* doc) {
    const Node resources = Node::newDictionary();
    ContentWriter writer(required(doc), resources, StartingState::PatternCell);
    writer.write(inside(content));
    doc->flateQueue().finish();
    return {std::string(writer.operators()), doc->handle(resources)};
}

ElementType elemType(const Element* element) {
    return inside(element).type;
}

Rect elemBBox(const Element* element) {
    return inside(element).bounds(Extent::Outline);
}

GraphicsState elemGState(const Element* element) {
    return inside(element).graphicsState();
}

void setGState(Element* element, const GraphicsState& state) {
    inside(element).setGraphicsState(state);
}

Matrix elemMatrix(const Element* element) {
    return inside(element).matrix();
}

void setElemMatrix(Element* element, const Matrix& matrix) {
    inside(element).setMatrix(matrix);
}

// The handle leads to the clip itself, so a path added through it narrows every element that
// shares the clip. Use copyClip first to change one element alone.
Clip* elemClip(const Element* element) {
    return const_cast<ClipPaths*>(inside(element).clip.get());
}

// Null is accepted here and leaves the element without a clip.
void setElemClip(Element* element, Clip* clip) {
    inside(element).clip = static_cast<const ClipPaths*>(clip);
}

Ref<Clip> newClip() {
    return makeRef<ClipPaths>();
}

// The new clip has a list of its own, but the path elements in it are shared with the old one.
Ref<Clip> copyClip(const Clip* clip) {
    const Ref<ClipPaths> copy = makeRef<ClipPaths>();
    copy->paths = inside(clip).paths;
    return copy;
}

void clipAddElem(Clip* clip, int position, Element* path) {
    insertAt(inside(clip).paths, position, as<PathElement>(path));
}

int clipElemCount(const Clip* clip) {
    return static_cast<int>(inside(clip).paths.size());
}

Element* clipElem(const Clip* clip, int index) {
    return itemAt(inside(clip).paths, index);
}

Ref<Element> newContainer(Atom tag, Object properties) {
    // The properties are named in the resources, which only an indirect object can be in all of them.
    if (properties && !properties.slot->node.isIndirect()) {
        // The handle's own slot takes the indirect node, so a second container made with the same
        // handle skips this step and shares the object.
        WritingAside::await();
        properties.slot->node = ownerOf(properties).indirect(properties.slot->node);
    }
    return makeRef<Container>(tag, properties);
}

void containerSetContent(Element* container, Content* content) {
    as<Container>(container).content = &inside(content);
}

// Content is made at the first request, so this changes the container even though its handle is
// const. Later calls return the same list.
Content* containerContent(const Element* container) {
    Ref<ElementList>& content = as<Container>(container).content;
    if (!content)
        content = makeRef<ElementList>();
    return content;
}

} // namespace

// For Ink, each element's bounds are cut down to its clip; for Outline, clips are ignored.
Rect ElementList::bounds(Extent extent) const {
    Rect all = Rect::none();
    const ClipPaths* lastClip = nullptr;
    Rect clipBounds;
    for (const ElementBase* element : elements) {
        Rect bounds = element->bounds(extent);
        if (extent == Extent::Ink && element->clip) {
            // Neighbours often share a clip, so its bounds are kept until the clip changes: clips
            // A, A, B are measured twice, but A, B, A three times.
            if (element->clip != lastClip)
                clipBounds = (lastClip = element->clip)->bounds();
            bounds = bounds.intersection(clipBounds);
        }
        if (!bounds.isEmpty())
            all.add(bounds);
    }
    return all;
}

// Intersects the paths' bounding boxes: boxes from 0 to 10 and from 5 to 20 across leave 5 to 10.
// The real clip may be smaller, since only boxes are compared.
Rect ClipPaths::bounds() const {
    constexpr Rect kNone = Rect::none();
    // The empty rectangle with its edges swapped is the widest one, the neutral start for an
    // intersection. A clip without paths therefore cuts nothing off.
    Rect common{kNone.right, kNone.top, kNone.left, kNone.bottom};
    for (const ElementBase* path : paths)
        common = common.intersection(path->bounds(Extent::Outline));
    return common;
}

// This and the two setters below are what a kind gets when it does not override them. A container
// has neither state nor matrix to set; a figure row has a state but takes no matrix.
GraphicsState ElementBase::graphicsState() const {
    fail(ErrorCode::BadParameter, "the element has no graphics state");
}

void ElementBase::setGraphicsState(const GraphicsState&) {
    fail(ErrorCode::BadParameter, "the element takes no graphics state");
}

void ElementBase::setMatrix(const Matrix&) {
    fail(ErrorCode::BadParameter, "the element takes no matrix");
}

// Fills only its own share of both tables. The figure and paint operations have functions of their
// own for theirs.
void addContentOperations(Tables& tables) {
    PageCraftTable& craft = tables.pageCraft;
    craft.newContent = elementEntry<newContent>;
    craft.contentAddElem = elementEntry<contentAddElem>;
    craft.contentRemoveElem = entry<contentRemoveElem>;
    craft.contentAssign = entry<contentAssign>;
    craft.contentToStream = entry<contentToStream>;
    craft.setGState = elementEntry<setGState>;
    craft.setElemClip = elementEntry<setElemClip>;
    craft.setElemMatrix = elementEntry<setElemMatrix>;
    craft.newClip = entry<newClip>;
    craft.copyClip = entry<copyClip>;
    craft.clipAddElem = entry<clipAddElem>;
    craft.newContainer = elementEntry<newContainer>;
    craft.containerSetContent = elementEntry<containerSetContent>;

    PageScanTable& scan = tables.pageScan;
    scan.contentCount = entry<contentCount>;
    scan.contentElem = entry<contentElem>;
    scan.elemType = entry<elemType>;
    scan.elemBBox = entry<elemBBox>;
    scan.elemGState = entry<elemGState>;
    scan.elemMatrix = entry<elemMatrix>;
    scan.elemClip = entry<elemClip>;
    scan.defaultGState = elementEntry<defaultGState>;
    scan.clipElemCount = entry<clipElemCount>;
    scan.clipElem = entry<clipElem>;
    scan.containerContent = entry<containerContent>;
}

} // namespace sheetwright::folium
