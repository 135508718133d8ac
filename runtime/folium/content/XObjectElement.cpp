/*
 * Makes elements that show an XObject, either an image or a form, and writes the content of forms
 * into their streams. The elements made from one form share a single `Form`, which holds the
 * content, its ink bounds and whether it has been written. Setting new content drops the bounds
 * and the mark, `write` does its work once until then, and `seal` writes and lets the content go.
 * An element adds only its own matrix and graphics state.
 */
#include "runtime/folium/content/XObjectElement.h"

#include "runtime/folium/core/Matrices.h"
#include "runtime/folium/core/Tables.h"
#include "runtime/folium/objects/FlateQueue.h"
#include "runtime/folium/objects/ObjectDoc.h"
#include "runtime/folium/writer/ContentWriter.h"

#include <cmath>

namespace sheetwright::folium {

namespace {

// A hairline is a pixel wide however small the page is shown, and the box must not cut it.
constexpr double kHairlineMargin = 2;

// Rounds outwards to whole numbers after adding the margin: ink from 10.3 to 20.5 gives 8 to 23. A
// form without ink still gets a box with an area.
Rect formBox(const Rect& ink) {
    if (ink.isEmpty())
        return {0, 0, 1, 1};
    const Rect box = ink.grownBy(kHairlineMargin);
    return {std::floor(box.left), std::floor(box.bottom), std::ceil(box.right), std::ceil(box.top)};
}

Object streamOf(Object object) {
    if (!nodeOf(object).isStream())
        fail(ErrorCode::BadParameter, "an XObject must be a stream");
    return object;
}

// Turns images away, whose `form` is null, so callers can use `form` without a check.
XObjectElement& formElement(Element* element) {
    if (inside(element).type != ElementType::Form)
        fail(ErrorCode::BadParameter, "the element is not a form");
    return static_cast<XObjectElement&>(*element);
}

Ref<Element> newFormFromStream(Object stream, const Matrix& matrix) {
    return makeRef<XObjectElement>(streamOf(stream), matrix, GraphicsState{.flags = GraphicsState::kNothing},
                                   makeRef<Form>(stream));
}

Ref<Element> newForm(ObjectDoc* doc, Content* content) {
    ObjectDoc& owner = required(doc);
    const Object stream = owner.reserveHandle();
    // The handle exists at once, so the element can refer to it, while the node behind it is made
    // by this function. It holds the document by reference, which must still be there when it
    // runs.
    WritingAside::follow([&owner, slot = stream.slot] {
        slot->node = owner.newStream({});
        slot->node.getDict().replaceKey("/Subtype", Node::newName("/Form"));
    });
    Ref<Element> form = makeRef<XObjectElement>(
        stream, Matrix{}, GraphicsState{.flags = GraphicsState::kNothing}, makeRef<Form>(stream));
    formElement(form.get()).form->setContent(inside(content));
    return form;
}

Ref<Content> formContent(Element* form) {
    return &formElement(form).form->content();
}

// Reaches every element that shares the form, not just this one.
void setFormContent(Element* form, Content* content) {
    formElement(form).form->setContent(inside(content));
}

void sealForm(Element* form) {
    formElement(form).form->seal();
}

// The new element shares the `Form`, so later content or sealing affects both, but it starts with
// copies of the matrix and state that can then change apart.
Ref<Element> newFormElem(Element* form) {
    const XObjectElement& original = formElement(form);
    return makeRef<XObjectElement>(original.stream, original.matrix(), original.graphicsState(),
                                   original.form);
}

// Passing no form is what makes the element an image. Its state claims nothing but the fill
// colour.
Ref<Element> newImage(Object stream, const Matrix& matrix, const Color& fill) {
    return makeRef<XObjectElement>(streamOf(stream), matrix,
                                   GraphicsState{.flags = GraphicsState::kFillColor, .fill = fill}, nullptr);
}

} // namespace

Ref<Form> Form::asItStands(Object stream) {
    Node dict = nodeOf(stream).getDict();
    Rect box = rectOf(dict.getKey("/BBox"));
    // The box is given in the form's own space, so it goes through the form's matrix here, before
    // an element applies its own.
    if (Node matrix = dict.getKey("/Matrix"); matrix.isMatrix()) {
        const auto [a, b, c, d, h, v] = matrix.getArrayAsMatrix();
        box = matrixTransformRect({a, b, c, d, h, v}, box);
    }
    Ref<Form> form = makeRef<Form>(stream);
    // With the bounds set and the form marked as written, neither `inkBounds` nor `write` turns to
    // the content, and the stream stays untouched.
    form->inkBounds_ = box;
    form->written_ = true;
    return form;
}

void Form::setContent(ElementList& content) {
    content_ = &content;
    inkBounds_.reset();
    written_ = false;
}

Rect Form::inkBounds() {
    if (!inkBounds_) {
        inkBounds_ = Rect::none(); // ends the recursion of a form that holds itself
        inkBounds_ = content_->bounds(Extent::Ink);
    }
    return *inkBounds_;
}

void Form::write() {
    // Marked before the work starts, so a call that comes back here while the content is being
    // written returns at once.
    if (std::exchange(written_, true))
        return;
    const Node resources = Node::newDictionary();
    ContentWriter writer(ownerOf(stream_), resources, StartingState::Inherited);
    writer.write(*content_);

    Node stream = nodeOf(stream_);
    ownerOf(stream_).flateQueue().add(stream, writer.operators());
    Node dict = stream.getDict();
    dict.replaceKey("/Type", Node::newName("/XObject"));
    dict.replaceKey("/Subtype", Node::newName("/Form"));
    // Taken from the content's ink, which is why `seal` may replace the content only after this
    // has run.
    dict.replaceKey("/BBox", rectNode(formBox(inkBounds())));
    dict.replaceKey("/Resources", resources);
}

// The order matters: the operators come from the content, which is then replaced by an empty list.
// `formContent` gives that empty list from here on.
void Form::seal() {
    write();
    content_ = makeRef<ElementList>();
}

XObjectElement::XObjectElement(Object xObject, const Matrix& matrix, const GraphicsState& graphicsState,
                               Form* sharedForm)
    : ElementBase(sharedForm ? ElementType::Form : ElementType::Image), stream(xObject), form(sharedForm),
      state(graphicsState), matrix_(matrix) {}

// An image fills the unit square, so a matrix that scales by 200 and 100 and moves by 50 and 50
// gives 50 to 250 across and 50 to 150 up. The extent makes no difference, since a form answers
// with its ink either way.
Rect XObjectElement::bounds(Extent) const {
    return matrixTransformRect(matrix_, form ? form->inkBounds() : Rect{0, 0, 1, 1});
}

void addXObjectOperations(Tables& tables) {
    tables.pageCraft.newFormFromStream = entry<newFormFromStream>;
    tables.pageCraft.newForm = elementEntry<newForm>;
    tables.pageCraft.formContent = entry<formContent>;
    tables.pageCraft.setFormContent = entry<setFormContent>;
    tables.pageCraft.sealForm = entry<sealForm>;
    tables.pageCraft.newFormElem = elementEntry<newFormElem>;
    tables.pageCraft.newImage = entry<newImage>;
}

} // namespace sheetwright::folium
