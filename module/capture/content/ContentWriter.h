// Turns what is drawn into the elements of a page or a form. Line art gathers in one pending path, which
// becomes an element when something that it depends on is about to change: the graphics state, the paint
// operator, the transform, the clip or the layer.
#pragma once

#include "module/capture/content/RecurringFigures.h"
#include "module/capture/paths/GeometricPath.h"
#include "module/capture/paths/PointProduct.h"
#include "runtime/cad/rx/AcDbObjectId.h"
#include "runtime/folium/api/ContentObject.h"
#include "runtime/folium/api/GraphicsState.h"
#include "runtime/folium/api/PathData.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sheetwright {

class AcGeMatrix3d;
class ClipStack;
struct LayerGroups;

/// The optional content of a layer in the conversion under way; null for a layer without any.
const LayerGroups* FindLayerGroups(AcDbObjectId layerId);

/// Where elements go: the content of the page, or of a form.
struct ContentTarget {
    folium::Ref<folium::Content> content;
    bool isPage = false;
    std::size_t elementCount = 0;           ///< since the content was last written out
    folium::Ref<folium::Content> formParts; ///< what has been written of a huge form, as forms of their own
};

class ContentWriter {
public:
    /// The writer follows all three as they change.
    ContentWriter(const folium::GraphicsState& graphicsState, const AcGeMatrix3d& modelToPage,
                  ClipStack& clips);
    ContentWriter(const ContentWriter&) = delete;
    ContentWriter& operator=(const ContentWriter&) = delete;

    GeometricPath pendingPath;
    RecurringFigures figures;

    folium::Page* page() const { return page_; }
    void beginPage(folium::Page* page);

    /// Whether nothing has been drawn since the page began.
    bool isBlank() const;

    /// Hands the content over to the page. Raises a library error if any of it was lost on the way.
    void commit();

    /// Never raises, because guards flush while they unwind: a failure is kept for the commit.
    void flushPendingPath() {
        figureRow_ = nullptr;
        if (!pendingPath.empty() && !flushSuspended_)
            writePendingPath();
    }

    /// Flushes strokes that are likely to recur elsewhere, such as a letter's. They are written relative to
    /// their own origin and baseline, so that they have the same bytes each time, and are drawn once for
    /// the whole document, in a form that each of them places. Figures that follow one another in the same
    /// state share one element.
    /// Returns the figure as its frame has it, null where nothing was drawn, or nothing when the figure was
    /// written otherwise.
    std::optional<folium::Ref<folium::Figure>> flushRecurringFigure(const AcGePoint3d& origin,
                                                                    const AcGeVector2d& baseline);

    /// Places figures that `flushRecurringFigure` gave one after the other, as it would place the same
    /// figures drawn there again: the first at `start`, in their own space, which `toModel` takes to the
    /// model, and each after it where the one before it moved the pen. Returns false, having placed none,
    /// where one of them would not have been a recurring figure.
    bool placeRecurringFigures(std::span<const RecurringFigure* const> figures, const AcGePoint3d& start,
                               const PointProduct& toModel, const AcGeVector2d& baseline) {
        if (!holdRecurringFigures(figures, start, toModel, baseline))
            return false;
        placeHeldFigures();
        return true;
    }
    /// The same, but the figures wait, after any held before them, until `placeHeldFigures`: the words of a
    /// text are placed in one go. Nothing else may be drawn, nor anything changed, while figures wait.
    bool holdRecurringFigures(std::span<const RecurringFigure* const> figures, AcGePoint3d start,
                              const PointProduct& toModel, const AcGeVector2d& baseline);
    void placeHeldFigures() {
        if (!placing_.empty())
            placeHeld();
    }

    /// Where a figure's baseline runs on the page, which is the same for every figure of a text.
    AcGeVector2d baselineOnPage(const AcGeVector3d& baseline) const;

    /// The linear part of a figure's transform to the page, which with the figure makes its path in its
    /// frame; nothing when the view has perspective, where the path depends on the place too.
    std::optional<std::array<double, 4>> figureToPage(const AcGeMatrix3d& figureToModel) const;

    /// Ends a fill that has outgrown the path's capacity, now that its entity is complete.
    void flushIfOverflowed() {
        if (pendingPathOverflowed_)
            flushPendingPath();
    }

    folium::PaintOp drawingMode() const { return drawingMode_; }

    /// Returns the previous mode.
    folium::PaintOp setDrawingMode(folium::PaintOp mode) {
        if (mode != drawingMode_)
            flushPendingPath();
        return std::exchange(drawingMode_, mode);
    }

    /// Adds a text, an image or a form under the current clip. The caller flushes first.
    void appendElement(folium::Element* element);
    void appendPath(folium::PathData data, const folium::GraphicsState& state, folium::PaintOp paint);

    /// While this is set, line art is kept for `emitPathElement` instead of being written.
    void setCollectingClipPath(bool collecting) { flushSuspended_ = collecting; }

    /// Narrows the current clip to the outlines that the pending path makes, and empties the path.
    void emitPathElement();
    void addToClip(const GeometricPath& outline);
    void addToClip(folium::PathData outline);

    /// What follows belongs to this layer's optional content, if it has any, or to none for a null id.
    void startLayerContainer(AcDbObjectId layerId) {
        if (layerId != layerId_)
            switchLayer(layerId, FindLayerGroups(layerId));
    }
    /// The same for a layer whose groups have been found already, as `FindLayerGroups` finds them.
    void startLayerContainer(AcDbObjectId layerId, const LayerGroups* groups) {
        if (layerId != layerId_)
            switchLayer(layerId, groups);
    }

    /// Sends what follows into another content, such as a form's. Returns the previous target.
    ContentTarget setContentTarget(ContentTarget target);

    /// A form of all that the target has got; null when that is nothing.
    folium::Ref<folium::Element> finishForm();
    std::size_t formCount() const { return formCount_; }

    /// Notes that what is being drawn is only right at this place on the page, because something was cut
    /// off or left out, or has a link. A form with such content is not placed again.
    void notePlaceDependent() { ++placeDependentCount_; }
    std::size_t placeDependentCount() const { return placeDependentCount_; }

private:
    template <class Action>
    void keepingErrors(Action action);
    void writePendingPath();
    /// The page's frame at a figure's origin, along its baseline; nothing where it cannot be placed.
    std::optional<folium::Matrix> figureFrame(const AcGePoint3d& origin, const AcGeVector2d& along) const;
    /// Adds figures that follow one another, with nothing changed between them that a row goes by.
    void appendRecurringFigures(std::span<const folium::Figure* const> figures,
                                std::span<const folium::Matrix> frames);
    void placeHeld();
    void startFigureRow();
    bool isTargetFull() const;
    /// How many elements the target takes before it is written out.
    std::size_t targetRoom() const;
    void onPendingPathFull();
    void encode(const GeometricPath& path, bool filled, double dashPeriod);
    void switchLayer(AcDbObjectId layerId, const LayerGroups* groups);
    folium::Content* targetContent();
    void writeOutTarget();
    folium::Ref<folium::Element> createFormXObject(folium::Content* content);

    const folium::GraphicsState& graphicsState_;
    const AcGeMatrix3d& modelToPage_;
    ClipStack& clips_;

    folium::Page* page_ = nullptr;
    folium::ObjectDoc* document_ = nullptr; ///< the page's
    ContentTarget target_;
    bool hasLayerGroups_ = false;
    AcDbObjectId layerId_;
    const LayerGroups* layerGroups_ = nullptr;           ///< of that layer
    folium::Ref<folium::Content> layerContainerContent_; ///< null until the layer has an element

    /// The element that the figures placed since the last change go into: the last of the target's.
    folium::Ref<folium::Element> figureRow_;
    folium::Clip* figureRowClip_ = nullptr;
    folium::PaintOp figureRowMode_ = folium::PaintOp::Stroke;
    folium::GraphicsState figureRowState_;

    std::vector<folium::PathWord> pathData_;
    std::vector<const folium::Figure*> placing_; ///< the figures held, to be placed at once, that draw
    std::vector<folium::Matrix> frames_;         ///< and their frames
    folium::PaintOp drawingMode_ = folium::PaintOp::Stroke;
    bool flushSuspended_ = false;
    bool pendingPathOverflowed_ = false;
    std::size_t formCount_ = 0;
    std::size_t placeDependentCount_ = 0;
    std::optional<std::string> firstError_;
};

/// Adds the optional content of a layer to `parent`, and gives the content inside it. For a layer without a
/// group, that is `parent` itself.
folium::Ref<folium::Content> AddLayerContainer(folium::Content* parent, AcDbObjectId layerId);
folium::Ref<folium::Content> AddLayerContainer(folium::Content* parent, const LayerGroups* groups);

/// The part of a transform that acts within the page's plane.
folium::Matrix PageMatrix(const AcGeMatrix3d& transform);

} // namespace sheetwright
