/*
 * Turns paths, recurring figures and forms into elements of the current target, which is either a
 * page or a form under construction. A path collects in pendingPath, is encoded into pathData_ and
 * becomes an element that takes the current clip and layer container. When the target is full, its
 * elements are written out and counting starts afresh. Work on a page runs from beginPage to
 * commit, and library errors kept on the way are raised at the end of commit.
 */
#include "module/capture/content/ContentWriter.h"

#include "module/capture/content/ClipStack.h"
#include "module/capture/paths/NormalizePath.h"
#include "module/capture/paths/PathData.h"
#include "module/capture/paths/PathWriter.h"
#include "module/capture/paths/PointProduct.h"
#include "module/conversion/PDFCreator.h"
#include "module/platform/folium/FoliumFrame.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"
#include "runtime/cad/geometry/AcGeMatrix3d.h"
#include "runtime/system/ScopeExit.h"
#include "runtime/system/WorkBudget.h"

#include <algorithm>

namespace sheetwright {
namespace {

using folium::kAtEnd;
using folium::Ref;

/// Few enough to stay in the processor's cache until they are written.
constexpr std::size_t kMostElementsOfPage = 2048;
/// Only a block that holds a whole drawing has more.
constexpr std::size_t kMostElementsOfForm = 8192;

// The sum of the dashes and gaps: 3 on and 2 off give 5. A pattern without values gives 0, the
// same as for a solid line.
double dashPeriod(const folium::LinePattern& pattern) {
    double period = 0;
    for (std::uint32_t i = 0; i < pattern.count; ++i)
        period += folium::fixedToFloat(pattern.values[i]);
    return period;
}

/// Adds a container of optional content to `parent`, and gives the content inside it.
Ref<folium::Content> addContainer(folium::Content* parent, folium::Object group) {
    const Ref<folium::Element> container = PageCraft.newContainer("OC"_atom, group);
    Ref<folium::Content> inside = PageCraft.newContent();
    PageCraft.containerSetContent(container, inside);
    PageCraft.contentAddElem(parent, kAtEnd, container);
    return inside;
}

// Kept out of the loops over figures, which seldom meet a view in perspective.
[[gnu::noinline]] AcGePoint2d inPerspective(const AcGeMatrix3d& toPage, const AcGePoint3d& point) {
    return (toPage * point).xy();
}

/// Where a point lies in the plane of the page, as the product with the whole transform puts it.
inline AcGePoint2d onPage(const AcGeMatrix3d& toPage, const AcGePoint3d& point, bool affine) {
    // The caller passes the flag, so that a loop over figures asks the matrix only once.
    return affine ? flatImageOf(toPage, point) : inPerspective(toPage, point);
}

/// A figure's frame turns and moves only, which leaves the line width as it is.
folium::Matrix frameAt(const AcGePoint2d& at, const AcGeVector2d& along) {
    // This is a pure turn only if `along` has unit length. For (0, 1) it gives 0, 1, -1, 0, a
    // quarter turn.
    return {along.x, along.y, -along.y, along.x, at.x, at.y};
}

} // namespace

ContentWriter::ContentWriter(const folium::GraphicsState& graphicsState, const AcGeMatrix3d& modelToPage,
                             ClipStack& clips)
    : graphicsState_(graphicsState), modelToPage_(modelToPage), clips_(clips) {
    // The callback holds the address of this writer, which therefore must not move while the path
    // can still fill up.
    pendingPath.setCapacityCallback([this] { onPendingPathFull(); });
}

void ContentWriter::beginPage(folium::Page* page) {
    // The content acquired here is released in commit, so each page begun needs its commit.
    setContentTarget({.content = PageBody.acquireContent(page), .isPage = true});
    page_ = page;
    document_ = ObjectDocOf(page);
    hasLayerGroups_ = !GetConversionSession().layerGroups.empty();
}

bool ContentWriter::isBlank() const {
    // Writing out a full target sets the count to 0, but appendElement then adds the element that
    // caused it, so a page already drawn on does not pass for blank.
    return pendingPath.empty() && target_.elementCount == 0;
}

void ContentWriter::commit() {
    flushSuspended_ = false;
    // Flushes the last path into the old target. The drawing mode, the document and the page are
    // reset only afterwards, because writing that path may still need them.
    setContentTarget({});
    drawingMode_ = folium::PaintOp::Stroke;

    document_ = nullptr;
    if (folium::Page* page = std::exchange(page_, nullptr)) {
        // Two separate guards, so that the content is released even when setting it fails.
        keepingErrors([&] { PageBody.setContent(page); });
        keepingErrors([&] { PageBody.releaseContent(page); });
    }
    // Raised last, when the page has been let go, and cleared first, so that the next page does
    // not inherit it.
    if (const std::optional<std::string> error = std::exchange(firstError_, std::nullopt))
        RaiseFoliumError(*error);
}

// Lets drawing go on after a library error and remembers the first one for commit. Exceptions of
// other types pass through.
template <class Action>
void ContentWriter::keepingErrors(Action action) {
    try {
        const FoliumFrame frame;
        action();
    } catch (const FoliumError& error) {
        if (!firstError_)
            firstError_ = error.what();
    }
}

void ContentWriter::writePendingPath() {
    const bool filled = folium::fills(drawingMode_);
    // The dash period matters to strokes only, so a fill passes 0.
    encode(pendingPath, filled, filled ? 0 : dashPeriod(graphicsState_.linePattern));
    pendingPath.reset();
    pendingPathOverflowed_ = false;
    // The encoded path may be empty, in which case no element is made for it.
    if (!pathData_.empty())
        keepingErrors([&] { appendPath(pathData_, graphicsState_, drawingMode_); });
}

AcGeVector2d ContentWriter::baselineOnPage(const AcGeVector3d& baseline) const {
    return (modelToPage_ * baseline).xy().normal();
}

std::optional<folium::Matrix> ContentWriter::figureFrame(const AcGePoint3d& origin,
                                                         const AcGeVector2d& along) const {
    const AcGePoint2d at = onPage(modelToPage_, origin, modelToPage_.isAffine());
    // A unit vector has a squared length of 1 and a vanished one 0, so 0.5 separates them. Written
    // as a negation, the test also turns away values that are not numbers.
    if (!kGuardBox.contains(at) || !(along.lengthSqrd() > 0.5))
        return std::nullopt;
    return frameAt(at, along);
}

// Writes the pending path as a figure that can be placed again. An empty optional means that no
// figure could be made: the path was written as an ordinary one, or stays pending while flushing
// is suspended. A null figure means that there was nothing to draw, or that the library failed.
std::optional<Ref<folium::Figure>> ContentWriter::flushRecurringFigure(const AcGePoint3d& origin,
                                                                       const AcGeVector2d& baseline) {
    if (flushSuspended_)
        return std::nullopt;
    if (pendingPath.empty())
        return Ref<folium::Figure>();
    const std::optional<folium::Matrix> frameToPage = figureFrame(origin, baseline);
    if (!frameToPage) {
        writePendingPath();
        return std::nullopt;
    }

    const AcGeVector2d at(frameToPage->h, frameToPage->v);
    const AcGeVector2d along(frameToPage->a, frameToPage->b);
    const AcGeVector2d across(frameToPage->c, frameToPage->d);
    // The inverse of the frame, got by transposing its turn. With the origin at (5, 7) and a
    // baseline along (0, 1), the page point (5, 9) becomes (2, 0), two units along the baseline.
    const AcGeMatrix3d pageToFrame =
        AcGeMatrix3d::coordSystem({-along.dotProduct(at), -across.dotProduct(at), 0}, {along.x, across.x, 0},
                                  {along.y, across.y, 0}, AcGeVector3d::kZAxis);
    pathData_.clear();
    // A cut path fits only this place. It is still in pendingPath, so it can be encoded again as
    // an ordinary path.
    if (const bool wasCut = EmitPathData(pendingPath, pathData_, pageToFrame * modelToPage_, {}); wasCut) {
        writePendingPath();
        return std::nullopt;
    }

    pendingPath.reset();
    if (pathData_.empty())
        return Ref<folium::Figure>();
    Ref<folium::Figure> figure;
    keepingErrors([&] {
        figure = PageCraft.newFigure(pathData_);
        const folium::Figure* const placed = figure;
        appendRecurringFigures({&placed, 1}, {&*frameToPage, 1});
    });
    return figure;
}

// Notes a run of figures for placeHeld, either all of them or none. The path pointers are stored
// bare, so the figures must live until then, and the clip, drawing mode and graphics state that
// count are those at the time of placing.
bool ContentWriter::holdRecurringFigures(std::span<const RecurringFigure* const> figures, AcGePoint3d start,
                                         const PointProduct& toModel, const AcGeVector2d& baseline) {
    // A pending path was drawn earlier and has to be written before any figure.
    if (flushSuspended_ || !pendingPath.empty())
        return false;
    const std::size_t held = placing_.size();
    const bool affine = modelToPage_.isAffine();
    const bool turnsOnly = baseline.lengthSqrd() > 0.5;
    for (AcGePoint3d origin = start; const RecurringFigure* figure : figures) {
        if (figure->path) {
            const AcGePoint2d at = onPage(modelToPage_, toModel(origin), affine);
            if (!kGuardBox.contains(at) || !turnsOnly) {
                // Drops only what this call added; figures held by earlier calls stay.
                placing_.resize(held);
                frames_.resize(held);
                return false;
            }
            placing_.push_back(figure->path.get());
            frames_.push_back(frameAt(at, baseline));
        }
        // A figure without a path still moves the origin on. Advances of 6 and 3 put the second
        // figure at 6 and the third at 9.
        origin = origin + figure->advance;
    }
    return true;
}

void ContentWriter::placeHeld() {
    // The lists are emptied on failure too, so that the next run does not place these figures
    // again.
    const ScopeExit letGo([&] {
        placing_.clear();
        frames_.clear();
    });
    keepingErrors([&] { appendRecurringFigures(placing_, frames_); });
}

void ContentWriter::appendRecurringFigures(std::span<const folium::Figure* const> figures,
                                           std::span<const folium::Matrix> frames) {
    // Nothing that a row goes by changes between the figures.
    const bool continuesRow = figureRow_ && figureRowClip_ == clips_.currentClip &&
                              figureRowMode_ == drawingMode_ && figureRowState_ == graphicsState_;
    // Each figure counts as an element, so that a page is written out as often as with paths of their own.
    for (std::size_t index = 0; index < figures.size();) {
        // With 2045 elements on a page and 10 figures that continue a row, the first 3 fill it up
        // to 2048. The next round starts a new row, which writes the page out, and takes the other
        // 7.
        if (!figureRow_ || isTargetFull() || (index == 0 && !continuesRow))
            startFigureRow();
        else
            ++target_.elementCount;
        // The figures after it join the same row while the target has room for them.
        const std::size_t count = 1 + std::min(figures.size() - index - 1, targetRoom());
        // The first figure of the batch has been counted already, either just above or by
        // appendElement as the row itself.
        target_.elementCount += count - 1;
        PageCraft.figureRowAddAll(figureRow_, figures.subspan(index, count), frames.subspan(index, count));
        index += count;
    }
}

void ContentWriter::startFigureRow() {
    const Ref<folium::Element> row = PageCraft.newFigureRow(graphicsState_, drawingMode_);
    appendElement(row);
    // Set after appendElement, which ends the current row by clearing this pointer.
    figureRow_ = row;
    figureRowClip_ = clips_.currentClip;
    figureRowMode_ = drawingMode_;
    figureRowState_ = graphicsState_;
}

// The two by two part of the product, row by row, without the move. In perspective it would depend
// on the place, so there is none.
std::optional<std::array<double, 4>> ContentWriter::figureToPage(const AcGeMatrix3d& figureToModel) const {
    if (modelToPage_.isPerspective())
        return std::nullopt;
    // Of the product, only what acts within the page.
    const AcGeMatrix3d& m = modelToPage_;
    return std::array{m.entryOfProduct(figureToModel, 0, 0), m.entryOfProduct(figureToModel, 0, 1),
                      m.entryOfProduct(figureToModel, 1, 0), m.entryOfProduct(figureToModel, 1, 1)};
}

// A long stroke is written in pieces. For a fill only a flag is raised, which writePendingPath
// clears.
void ContentWriter::onPendingPathFull() {
    // A fill must stay one path, or its islands would be painted over.
    if (drawingMode_ == folium::PaintOp::Stroke)
        flushPendingPath();
    else
        pendingPathOverflowed_ = true;
}

// Leaves the result in pathData_, which the next call overwrites. A cut path is noted as dependent
// on its place, and makeBlockForm reads that count to decide whether a form may be cached.
void ContentWriter::encode(const GeometricPath& path, bool filled, double dashPeriod) {
    WorkBudget::spend(path.points().size());
    pathData_.clear();
    if (EmitPathData(path, pathData_, modelToPage_, {filled, dashPeriod}))
        notePlaceDependent();
}

void ContentWriter::appendElement(folium::Element* element) {
    // Any other element ends the row; figures added to it later would otherwise be painted beneath
    // this element.
    figureRow_ = nullptr;
    // An error in writing out is kept, so the new element is still added.
    if (isTargetFull())
        keepingErrors([&] { writeOutTarget(); });
    if (clips_.currentClip)
        PageCraft.setElemClip(element, clips_.currentClip);
    PageCraft.contentAddElem(targetContent(), kAtEnd, element);
    ++target_.elementCount;
}

bool ContentWriter::isTargetFull() const {
    return targetRoom() == 0;
}

std::size_t ContentWriter::targetRoom() const {
    const std::size_t most = target_.isPage ? kMostElementsOfPage : kMostElementsOfForm;
    // Limiting the count first keeps the unsigned subtraction from wrapping round. A page with
    // 2000 elements has room for 48.
    return most - std::min(target_.elementCount, most);
}

void ContentWriter::appendPath(folium::PathData data, const folium::GraphicsState& state,
                               folium::PaintOp paint) {
    appendElement(PageCraft.newPaintedPath(data, state, paint));
}

// Adds the pending path to the current clip rather than to the page. The clip is changed in place,
// so ClipStack::push must have made one beforehand.
void ContentWriter::emitPathElement() {
    if (pendingPath.empty())
        return;
    NormalizePath(pendingPath);
    addToClip(pendingPath);
    pendingPath.reset();
}

void ContentWriter::addToClip(const GeometricPath& outline) {
    // Encoded like a fill and without dashes, since a clip goes by the area inside.
    encode(outline, true, 0);
    // An outline that lies wholly off the page must still hide everything.
    if (pathData_.empty())
        pathData_ = {folium::kRectangle, 0, 0, 0, 0};
    else if (outline.operations().back() != PathOp::ClosePath)
        pathData_.push_back(folium::kClosePath);
    addToClip(pathData_);
}

void ContentWriter::addToClip(folium::PathData outline) {
    const Ref<folium::Element> path = PageCraft.newPath();
    PageCraft.setPathData(path, outline);
    PageCraft.clipAddElem(clips_.currentClip, kAtEnd, path);
}

void ContentWriter::switchLayer(AcDbObjectId layerId, const LayerGroups* groups) {
    // Without layer groups there are no containers, so one path may run on across layers. With
    // them, the path is flushed while the old layer's groups are still set.
    if (hasLayerGroups_) {
        flushPendingPath();
        layerContainerContent_ = nullptr;
    }
    layerId_ = layerId;
    layerGroups_ = groups;
}

folium::Content* ContentWriter::targetContent() {
    if (!target_.content)
        RaiseFoliumError("there is no page to draw on");
    // Made only when an element arrives, so a layer on which nothing is drawn leaves no empty
    // container.
    if (!layerContainerContent_)
        layerContainerContent_ = AddLayerContainer(target_.content, layerGroups_);
    return layerContainerContent_;
}

// However large the drawing, only a few of its elements exist at a time, and the others are compressed
// meanwhile.
void ContentWriter::writeOutTarget() {
    // Reset before the writing, so that a failure does not bring every later element back here.
    target_.elementCount = 0;
    // The container belongs to the content that is about to go, and later elements need a new one.
    layerContainerContent_ = nullptr;
    if (target_.isPage)
        return PageBody.flushContent(page_);

    // A form cannot be flushed as a page can, so its elements become a form of their own, nested
    // in the final one. 20000 elements give parts of 8192, 8192 and 3616.
    const Ref<folium::Element> part = createFormXObject(target_.content);
    target_.content = PageCraft.newContent();
    PageCraft.sealForm(part);
    if (!target_.formParts)
        target_.formParts = PageCraft.newContent();
    PageCraft.contentAddElem(target_.formParts, kAtEnd, part);
}

ContentTarget ContentWriter::setContentTarget(ContentTarget target) {
    // The pending path still belongs to the old target. The returned value carries that target's
    // element count and parts, so passing it back resumes it where it stopped.
    flushPendingPath();
    layerContainerContent_ = nullptr;
    return std::exchange(target_, std::move(target));
}

Ref<folium::Element> ContentWriter::finishForm() {
    flushPendingPath();
    // A form that never filled up needs no nesting, and an empty one gives null, for which no
    // placement is made.
    if (!target_.formParts)
        return target_.elementCount > 0 ? createFormXObject(target_.content) : nullptr;
    // Turns the remaining elements into the last part, so that the outer form consists of parts
    // alone, in drawing order.
    writeOutTarget();
    return createFormXObject(target_.formParts);
}

Ref<folium::Element> ContentWriter::createFormXObject(folium::Content* content) {
    // Counts parts as well as whole forms; mayUseForm compares this number with its limit for
    // PDF/A-1.
    ++formCount_;
    // Made beside the writing of the page's elements, which a block's first placement would otherwise wait
    // for.
    return PageCraft.newForm(document_, content);
}

Ref<folium::Content> AddLayerContainer(folium::Content* parent, AcDbObjectId layerId) {
    return AddLayerContainer(parent, FindLayerGroups(layerId));
}

Ref<folium::Content> AddLayerContainer(folium::Content* parent, const LayerGroups* groups) {
    // A layer without groups needs no container, so the caller draws straight into the parent.
    if (!groups)
        return parent;
    // The enclosing group goes outside, so that hiding it also hides what the layer's own group
    // shows.
    if (groups->enclosing)
        return addContainer(addContainer(parent, groups->enclosing), groups->own);
    return addContainer(parent, groups->own);
}

// The result points into the session's map, so it must not be used beyond the session. Null means
// no session or no groups for this layer.
const LayerGroups* FindLayerGroups(AcDbObjectId layerId) {
    if (!CurrentConversionSession)
        return nullptr;
    const auto& layerGroups = CurrentConversionSession->layerGroups;
    const auto found = layerGroups.find(layerId);
    return found == layerGroups.end() ? nullptr : &found->second;
}

// Takes the X and Y parts column by column, then the move. A plain move by (50, 20) gives 1, 0, 0,
// 1, 50, 20; whatever involves Z is dropped.
folium::Matrix PageMatrix(const AcGeMatrix3d& transform) {
    return {transform(0, 0), transform(1, 0), transform(0, 1),
            transform(1, 1), transform(0, 3), transform(1, 3)};
}

} // namespace sheetwright
