/*
 * Walks a tree of elements and writes the operators that paint it. What is open nests in one
 * order, a clip outermost, then a marked-content span, then a row of paths, and writeElements
 * closes them in reverse. A container leads to a further call, whose clips and spans lie inside
 * those of its parent. State changes go out through state_ and resource names through resources_,
 * both into the one buffer. With a taker, that buffer is emptied in pieces on the way, and
 * operators() has the rest.
 */
#include "runtime/folium/writer/ContentWriter.h"

#include "runtime/folium/content/FigureRow.h"
#include "runtime/folium/content/PathElement.h"
#include "runtime/folium/content/ShadingElement.h"
#include "runtime/folium/content/TextElement.h"
#include "runtime/folium/content/XObjectElement.h"
#include "runtime/folium/core/Atoms.h"
#include "runtime/folium/core/Names.h"
#include "runtime/folium/core/TextStrings.h"
#include "runtime/folium/writer/FigureForms.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace sheetwright::folium {

namespace {

// Large enough to compress as well as the whole would.
constexpr std::size_t kPieceSize = 512 << 10;

// The steps of a row are rounded, and their errors add up.
constexpr int kLongestRow = 50;
constexpr double kLongestStep = 1000;

const Container* asContainer(const ElementBase& element) {
    return element.type == Container::kType ? static_cast<const Container*>(&element) : nullptr;
}

// An empty list counts too, since all_of is true for it. writeElements skips such containers, so
// it writes no empty spans and can rely on content being set.
bool paintsNothing(const ElementBase& element) {
    const Container* container = asContainer(element);
    return container && (!container->content ||
                         std::ranges::all_of(container->content->elements,
                                             [](const ElementBase* e) { return paintsNothing(*e); }));
}

// Null equals null alone. clipOf gives null for an empty list, so that an empty clip counts as
// none.
bool isSameClip(const ClipPaths* a, const ClipPaths* b) {
    return a == b || (a && b && a->paths == b->paths);
}

// A container counts as having the clip that all its elements have. That lets one clip span many layers.
const ClipPaths* clipOf(const ElementBase& element) {
    if (element.clip && !element.clip->paths.empty())
        return element.clip;
    const Container* container = asContainer(element);
    if (!container || !container->content)
        return nullptr;

    // If all painted elements have clip A, the container counts as A, and writeElements opens A
    // once around it. If one has B or no clip, the result is null and the elements open their own
    // inside.
    const ClipPaths* common = nullptr;
    for (const ElementBase* inner : container->content->elements) {
        if (paintsNothing(*inner))
            continue;
        const ClipPaths* clip = clipOf(*inner);
        if (!clip || (common && !isSameClip(common, clip)))
            return nullptr;
        common = clip;
    }
    return common;
}

bool isSameMark(const Container* a, const Container* b) {
    if (!a || !b)
        return a == b;
    const auto numberOf = [](Object properties) {
        return properties ? properties.slot->node.getObjectID() : 0;
    };
    return a->tag == b->tag && numberOf(a->properties) == numberOf(b->properties);
}

// Both must turn alike and keep lengths, so that the step is rounded as finely as the page's points are.
bool isAStepAway(const Matrix& m, const Matrix& from) {
    // A turn such as 0.6 0.8 -0.8 0.6 passes, as 0.36 + 0.64 is 1; a scale by 2 or a mirror image
    // fails. Both distances of the step count together: 600 and 300 pass, 600 and 500 do not.
    const bool onlyTurns = m.a == m.d && m.b == -m.c && std::abs(m.a * m.a + m.b * m.b - 1) < 1e-9;
    return onlyTurns && Matrix{m.a, m.b, m.c, m.d, from.h, from.v} == from &&
           std::abs(m.h - from.h) + std::abs(m.v - from.v) < kLongestStep;
}

} // namespace

// Members are built in the order of their declaration, so out_ must stay declared before
// resources_ and state_, which are given it.
ContentWriter::ContentWriter(ObjectDoc& doc, const Node& resources, StartingState start, PieceTaker takePiece)
    : doc_(doc), resources_(resources, out_), state_(doc, out_, resources_, start),
      takePiece_(std::move(takePiece)) {}

void ContentWriter::writeElements(const ElementList& content, const ClipPaths* outerClip) {
    const ClipPaths* openClip = nullptr;
    const Container* openSpan = nullptr;
    for (const ElementBase* element : content.elements) {
        if (paintsNothing(*element))
            continue;
        // The row's "q" has to be closed before a clip or span changes, or the pairs would
        // overlap. A container does not continue a row.
        if (lastInRow_ && !continuesRow(*element))
            endRow();
        const ClipPaths* clip = clipOf(*element);
        if (isSameClip(clip, outerClip))
            clip = nullptr;
        if (!isSameClip(clip, openClip)) {
            switchSpan(openSpan, nullptr); // a span lies wholly within one saved state
            switchClip(openClip, clip);
        }

        const Container* container = asContainer(*element);
        switchSpan(openSpan, container);
        // The clip handed down is the one now in force, so inner elements that have the same one
        // do not open it again.
        if (container)
            writeElements(*container->content, clip ? clip : outerClip);
        else
            paint(*element);
    }
    endRow();
    switchSpan(openSpan, nullptr);
    switchClip(openClip, nullptr);
}

void ContentWriter::switchClip(const ClipPaths*& open, const ClipPaths* wanted) {
    if (std::exchange(open, wanted))
        state_.restore();
    if (!wanted)
        return;
    state_.save();
    // Each path narrows the clip further, and "n" ends it unpainted. An empty path becomes a
    // rectangle without area, which hides everything; left out, it would hide nothing. A matrix
    // goes in with the points, since a "cm" would also move what is painted under the clip.
    for (const ElementBase* element : wanted->paths) {
        const auto& path = static_cast<const PathElement&>(*element);
        if (path.data().empty())
            out_.op("0 0 0 0 re");
        else if (path.isTransformed())
            out_.path(path.data(), path.matrix());
        else
            out_.path(path.data());
        out_.op(windsNonZero(path.paintOp()) ? "W n" : "W* n");
    }
}

void ContentWriter::switchSpan(const Container*& open, const Container* wanted) {
    if (isSameMark(open, wanted))
        return;
    if (std::exchange(open, wanted))
        out_.op("EMC");
    if (!wanted)
        return;
    out_.raw(spelledTag(wanted->tag)).raw(" ");
    if (wanted->properties)
        resources_.name(ResourceKind::Properties, wanted->properties.slot->node).op("BDC");
    else
        out_.op("BMC");
}

std::string_view ContentWriter::spelledTag(Atom tag) {
    // The empty string marks the first call, when lastTag_ is None but nothing has been spelled.
    // The view holds until another tag is spelled.
    if (tag != lastTag_ || lastTagSpelled_.empty()) {
        lastTagSpelled_ = spelledName(slashedName(tag));
        lastTag_ = tag;
    }
    return lastTagSpelled_;
}

void ContentWriter::handOverIfFull() {
    if (takePiece_ && out_.text().size() >= kPieceSize) {
        // The taker's view ends with the clear. A piece may stop with a clip, span or row still
        // open, so the pieces have to be joined in order.
        takePiece_(out_.text());
        out_.clear();
    }
}

void ContentWriter::paint(const ElementBase& element) {
    handOverIfFull();
    // The last branch takes whatever is not named before it as an XObject, so a new element type
    // needs a branch of its own.
    if (element.type == ElementType::Path)
        paintPath(static_cast<const PathElement&>(element));
    else if (element.type == ElementType::Text)
        paintText(static_cast<const TextElement&>(element));
    else if (element.type == ElementType::FigureRow)
        paintFigures(static_cast<const FigureRowElement&>(element));
    else if (element.type == ElementType::Shading)
        paintShading(static_cast<const ShadingElement&>(element));
    else
        paintXObject(static_cast<const XObjectElement&>(element));
}

void ContentWriter::paintPath(const PathElement& path) {
    const PaintOp op = path.paintOp();
    if (op == PaintOp::None || path.data().empty())
        return;
    // Comes before place() can open a row, so these settings outlive the "Q" that ends it.
    state_.prepare(path.state(), fills(op), strokes(op));
    if (path.isTransformed())
        place({path.matrix(), path.clip, &path.state(), op});
    out_.path(path.data());
    out_.op(operatorOf(op));
}

void ContentWriter::paintFigures(const FigureRowElement& row) {
    const PaintOp op = row.paintOp();
    if (op == PaintOp::None)
        return;
    // A form cuts off what lies outside its box, so strokes that reach beyond the room for them
    // are written as paths.
    const bool throughForms = row.state().strokeReach() <= FigureForms::kStrokeRoom;
    for (const FigureRowElement::Placement& placement : row.placements) {
        const PathData data = placement.figure->data();
        if (data.empty())
            continue;
        handOverIfFull(); // as between paths of their own
        const RowEnd figure{placement.matrix, row.clip, &row.state(), op};
        if (lastInRow_ && !continuesRow(figure))
            endRow();
        // A row that goes on is in the row's state already.
        if (!lastInRow_)
            state_.prepare(row.state(), fills(op), strokes(op));
        if (figure.matrix != Matrix())
            place(figure);
        if (throughForms)
            if (const Node* form = doc_.figureForms().formFor(*placement.figure, op)) {
                resources_.name(ResourceKind::XObject, *form).op("Do");
                continue;
            }
        out_.path(data);
        out_.op(operatorOf(op));
    }
}

void ContentWriter::place(const RowEnd& path) {
    const Matrix& m = path.matrix;
    if (lastInRow_) {
        // The step is in page axes, but "cm" works in the turned axes of the path before. With a
        // turn of 0 1 -1 0, a step of 0, 5 becomes 5, 0. The products invert the matrix by its
        // transpose, which holds because isAStepAway admits pure turns alone.
        const Point step{m.h - lastInRow_->matrix.h, m.v - lastInRow_->matrix.v};
        out_.raw("1 0 0 1 ").fixed(floatToFixed(m.a * step.x + m.b * step.y));
        out_.fixed(floatToFixed(m.c * step.x + m.d * step.y)).op("cm");
        ++rowLength_;
    } else {
        out_.op("q").concatenate(m);
        rowLength_ = 1;
    }
    // Holds pointers into the element, which is why the row must end before the elements go;
    // writeElements sees to that before it returns.
    lastInRow_ = path;
}

bool ContentWriter::continuesRow(const ElementBase& element) const {
    if (element.type == ElementType::Path) {
        const auto& path = static_cast<const PathElement&>(element);
        return path.isTransformed() &&
               continuesRow({path.matrix(), path.clip, &path.state(), path.paintOp()});
    }
    if (element.type == ElementType::FigureRow) {
        const auto& row = static_cast<const FigureRowElement&>(element);
        // The first figure with data decides whether the element joins, and paintFigures tests the
        // later ones. A row without any writes nothing, so it leaves the open row alone.
        const auto first = std::ranges::find_if(
            row.placements, [](const auto& placement) { return !placement.figure->data().empty(); });
        return first == row.placements.end() ||
               (first->matrix != Matrix() &&
                continuesRow({first->matrix, row.clip, &row.state(), row.paintOp()}));
    }
    return false;
}

// Needs an open row. Clips are compared as pointers, so an equal clip in another object just
// starts a new row.
bool ContentWriter::continuesRow(const RowEnd& path) const {
    const RowEnd& last = *lastInRow_;
    return rowLength_ < kLongestRow && path.clip == last.clip && path.state->sharesWith(*last.state) &&
           path.paintOp == last.paintOp && isAStepAway(path.matrix, last.matrix);
}

void ContentWriter::endRow() {
    if (std::exchange(lastInRow_, std::nullopt))
        out_.op("Q");
}

void ContentWriter::paintText(const TextElement& text) {
    using enum TextRenderMode;
    out_.op("BT");
    std::optional<std::size_t> spanEnd;
    for (std::size_t index = 0; index < text.runs.size(); ++index) {
        const TextRun& run = text.runs[index];
        const TextRenderMode mode = run.textState.renderMode;
        state_.prepare(run.state, mode == Fill || mode == FillAndStroke,
                       mode == Stroke || mode == FillAndStroke);
        state_.prepareText(*run.font, run.textState);
        // A text on run 2 with a lastReading of 4 opens a span that closes after run 4; texts on
        // runs 3 and 4 are passed over meanwhile.
        if (!spanEnd && !run.actualText.empty()) {
            out_.raw("/Span <</ActualText ").string(textToStringBytes(run.actualText)).op(">> BDC");
            spanEnd = run.lastReading;
        }
        out_.matrix(run.matrix).op("Tm").string(run.codes).op("Tj");
        if (spanEnd && index >= *spanEnd) {
            out_.op("EMC");
            spanEnd.reset();
        }
    }
    // Closes a span whose last run lies past the end, since it must not outlast the text object.
    if (spanEnd)
        out_.op("EMC");
    out_.op("ET");
}

void ContentWriter::paintXObject(const XObjectElement& placement) {
    if (placement.form) {
        if (placement.form->inkBounds().isEmpty())
            return;
        placement.form->write();
    }
    // A form inherits both colours, while an image can use just the fill colour, as a stencil mask
    // does.
    state_.prepare(placement.state, true, placement.form != nullptr);
    const bool transformed = placement.matrix() != Matrix();
    if (transformed)
        out_.op("q").concatenate(placement.matrix());
    resources_.name(ResourceKind::XObject, placement.stream.slot->node).op("Do");
    if (transformed)
        out_.op("Q");
}

void ContentWriter::paintShading(const ShadingElement& shading) {
    // "sh" paints with the shading's own colours, so neither fill nor stroke is asked for.
    state_.prepare(shading.state, false, false);
    out_.op("q").concatenate(shading.matrix());
    resources_.name(ResourceKind::Shading, shading.shading.slot->node).op("sh").op("Q");
}

} // namespace sheetwright::folium
