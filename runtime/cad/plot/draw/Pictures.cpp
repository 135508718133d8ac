// How the geometry draws the entities that show pixels: raster images, PDF underlays and embedded documents.

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/entities/references/AcDbOle2Frame.h"
#include "runtime/cad/entities/references/AcDbRasterImage.h"
#include "runtime/cad/entities/references/AcDbUnderlayReference.h"
#include "runtime/cad/entities/references/FrameVariables.h"
#include "runtime/cad/plot/draw/Geometry.h"
#include "runtime/cad/plot/draw/PictureCache.h"

namespace sheetwright::plot {

// The pen is a copy, so whitening it leaves the entity's traits alone. The fill takes over the
// pen's alpha, so a transparent entity gets an equally transparent mask.
void Geometry::drawMask(const Ring& outline, bool isFramed) {
    Pen pen = traits_.pen();
    projector().fill({&outline, 1}, FillRule::EvenOdd, {.rgb = kWhite, .isGray = true, .alpha = pen.alpha});
    if (!isFramed)
        pen.rgb = kWhite;
    projector().stroke(outline, pen);
}

// An inverted clip cuts nothing away: its inside is painted over.
void Geometry::drawPicture(const std::shared_ptr<const Picture>& picture, const PictureFrame& frame) {
    // The picture must come first: the mask hides the clip's inside by being painted on top. In
    // that case drawMask also strokes the frame, so the outline is not traced a second time.
    const bool isMasked = picture && frame.isClipInverted;
    if (picture)
        projector().picture(picture, frame.corners, isMasked ? frame.whole : frame.outline, traits_.pen());
    if (isMasked)
        drawMask(frame.outline, frame.isPlotted);
    else if (frame.isPlotted)
        tracer().trace(frame.outline);
}

void Geometry::drawImage(const AcDbRasterImage& image) {
    const AcDbRasterImage::Definition& placed = image.definition();
    // Inversion counts only while the clip is switched on for display.
    const bool isClipped = image.isClipped() && image.isSetDisplayOpt(AcDbRasterImage::kClip);
    // The pixel vectors span one pixel each: 640 columns with a uPixel 0.01 long make a side of
    // 6.4 units.
    const PictureFrame frame{.corners = {placed.origin, placed.origin + placed.uPixel * placed.size.x,
                                         placed.origin + placed.vPixel * placed.size.y},
                             .whole = image.cornerVertices(),
                             .outline = image.getVertices(),
                             .isClipInverted = isClipped && image.isClipInverted(),
                             .isPlotted = AcDbRasterVariables::of(database_).imageFrame() !=
                                          AcDbRasterVariables::kImageFrameOff};

    // An image switched off is never requested from the cache, yet its frame can still be traced.
    const Picture::Ptr picture =
        image.isSetDisplayOpt(AcDbRasterImage::kShow) ? pictures_.pictureOf(image, traits_.pen()) : nullptr;
    // An opaque two-colour image gets a white ground first, over the same ring in which
    // drawPicture will show it. The edge is white too, since any frame comes later.
    if (picture && picture->header.format == images::PixelFormat::Bitonal &&
        !image.isSetDisplayOpt(AcDbRasterImage::kTransparent))
        drawMask(frame.isClipInverted ? frame.whole : frame.outline, false);
    drawPicture(picture, frame);
}

void Geometry::drawUnderlay(const AcDbPdfReference& underlay) {
    const auto* definition = objectOf<AcDbPdfDefinition>(underlay.definitionId());
    // A missing definition or page size becomes a zero size. The page outline is then empty and
    // the corners coincide.
    const AcGeVector2d size = (definition ? definition->pageSize() : std::nullopt).value_or(AcGeVector2d());
    const AcGeMatrix3d toModel = underlay.transform();
    const Ring whole = size.isZeroLength() ? Ring() : underlay.pageOutline(size);
    // An empty ring means there is no clip: the whole page serves as outline, and the inversion
    // setting is ignored.
    const Ring clip = underlay.clipOutline();
    // An underlay that is off is not rendered, but keeps its frame if that is plotted.
    drawPicture(underlay.isOn() ? pictures_.pictureOf(underlay, traits_.pen()) : nullptr,
                {.corners = {toModel.origin(), toModel * AcGePoint3d(size.x, 0, 0),
                             toModel * AcGePoint3d(0, size.y, 0)},
                 .whole = whole,
                 .outline = clip.empty() ? whole : clip,
                 .isClipInverted = !clip.empty() && underlay.isClipInverted(),
                 .isPlotted = underlay.isFramePlotted()});
}

void Geometry::drawEmbeddedDocument(const AcDbOle2Frame& frame) {
    const Picture::Ptr picture = pictures_.pictureOf(frame);
    if (!picture)
        return drawBare(frame);

    constexpr int kFrameIsPlotted = 1;
    // The corners are picked as origin, row end and column end. For a unit square, the outline
    // runs (0,1), (1,1), (1,0), (0,0), so they are points 3, 2 and 0.
    const Ring outline = frame.outline();
    drawPicture(picture, {.corners = {outline[3], outline[2], outline[0]},
                          .whole = outline,
                          .outline = outline,
                          .isPlotted = database_.header().oleframe == kFrameIsPlotted});
}

} // namespace sheetwright::plot
