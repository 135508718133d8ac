/*
 * Translates strokes, fills, faces, gradients and pictures into PDF operators, and writes only the
 * changes of clip and pen that each of them needs. A requested clip is merely noted, and takes
 * effect with the next thing drawn. Strokes of one pen gather in an open path, which must be ended
 * before any other operator is written, so everything else that draws goes through prepare first.
 * The clips and the pen on record mirror the viewer's graphics state, and have to change in step
 * with each q and Q.
 */
#include "runtime/cad/plot/page/PageWriter.h"

#include "runtime/cad/plot/page/Triangulation.h"

#include <algorithm>
#include <utility>

namespace sheetwright::plot {
namespace {

using folium::floatToFixed;

/// Strokes of one pen share a path up to this size, beyond which viewers slow down.
constexpr std::size_t kPointsPerStroke = 1000;

std::string_view capOperator(PlotStyleEnd end) {
    return end == PlotStyleEnd::Butt ? "0 J" : end == PlotStyleEnd::Square ? "2 J" : "1 J";
}

std::string_view joinOperator(PlotStyleJoin join) {
    return join == PlotStyleJoin::Miter ? "0 j" : join == PlotStyleJoin::Bevel ? "2 j" : "1 j";
}

} // namespace

void PageWriter::stroke(Points points, const Pen& pen) {
    // The size is tested before the polyline is added, so none is ever split: a path of 999 points
    // still takes the next one whole. With no pen on record yet, the comparison fails and the path
    // starts with a full set of operators.
    const bool clipHolds = clips_.empty() ? !wantedClip_ : clips_.back().first == wantedClip_;
    if (!clipHolds || pen != pen_ || pointsInStroke_ >= kPointsPerStroke)
        prepare(pen);
    writePolyline(points);
    pointsInStroke_ += points.size();
}

// Outlines that overlap or cross, as those of letters and wide lines do, are left to the viewer.
void PageWriter::fill(Rings rings, FillRule rule, const Pen& pen) {
    prepare(pen);
    const bool isPatterned = pen.fillStyle > PlotStyleFill::Solid && pen.fillStyle < PlotStyleFill::Object;
    if (isPatterned) {
        content_.raw(resources_.patternSpace()).op("cs");
        writeComponents(pen.rgb);
        content_.raw(resources_.pattern(pen.fillStyle)).op("scn");
    }
    // An empty list of triangles is a result too: rings without three distinct corners then paint
    // nothing. Only a missing list sends the rings to the viewer whole.
    const auto triangles = rule == FillRule::EvenOdd && !isPatterned ? triangulate(rings) : std::nullopt;
    if (!triangles) {
        writeRings(rings);
        content_.op(rule == FillRule::EvenOdd ? "f*" : "f");
        // The pattern has replaced the fill colour without the pen on record showing it. Unless
        // the colour is written again, the next fill of the same pen would come out patterned.
        if (isPatterned)
            writeColor(pen);
        return;
    }
    for (const Triangle& triangle : *triangles) {
        writePolyline(triangle);
        content_.op("h").op("f*");
    }
}

// The hairline closes the seam that a viewer leaves between neighbours.
void PageWriter::face(const Ring& corners, const Pen& pen) {
    prepare(pen);
    writeRings({&corners, 1});
    // A translucent face gets no hairline, which would overlap its neighbour and show there as a
    // denser line.
    content_.op(pen.alpha == 255 ? "B*" : "f*");
}

void PageWriter::blend(std::span<const ShadedCorner> corners, const Pen& pen) {
    prepare(pen);
    if (const std::optional<std::string> shading = resources_.shading(corners))
        content_.raw(*shading).op("sh");
}

void PageWriter::picture(const std::shared_ptr<const Picture>& picture, const PictureCorners& corners,
                         const Pen& pen) {
    const auto& [origin, right, top] = corners;
    prepare(pen);
    // The matrix lays the unit square, in which PDF draws an image, onto the three corners. Origin
    // (10, 20), right (110, 20) and top (10, 70) give 100 0 0 50 10 20.
    content_.op("q").concatenate(
        {right.x - origin.x, right.y - origin.y, top.x - origin.x, top.y - origin.y, origin.x, origin.y});
    content_.raw(resources_.image(picture)).op("Do").op("Q");
}

void PageWriter::marker(Points triangle) {
    prepare({});
    writePolyline(triangle);
    content_.op("f");
}

void PageWriter::write(std::u16string_view path, const AcGeVector2d& size) {
    finishStroke();
    // Ends the clips still open, so that each q has its Q.
    changeClip(nullptr);
    file_.write(path, size, content_.text());
}

void PageWriter::prepare(const Pen& pen) {
    // The clip comes before the pen, because ending a clip brings back an older pen, and changePen
    // must compare with that one.
    finishStroke();
    changeClip(wantedClip_);
    changePen(pen);
}

void PageWriter::finishStroke() {
    if (std::exchange(pointsInStroke_, 0) > 0)
        content_.op("S");
}

void PageWriter::changeClip(const Clip::Ptr& clip) {
    // Clips are told apart by pointer. If B within A is in force and C within A is wanted, the
    // call for A ends B with a Q, and C is then opened inside A. Null is never on the list, so it
    // falls through to the loop and ends them all.
    const auto inForce = std::ranges::find(clips_, clip, [](const auto& entry) { return entry.first; });
    if (clip && inForce == clips_.end()) {
        changeClip(clip->outer);
        clips_.emplace_back(clip, pen_);
        content_.op("q");
        writeRings(clip->outline);
        content_.op("W* n");
        return;
    }
    for (; !clips_.empty() && clips_.back().first != clip; clips_.pop_back()) {
        content_.op("Q");
        pen_ = clips_.back().second;
    }
}

void PageWriter::changePen(const Pen& pen) {
    if (!pen_ || pen.rgb != pen_->rgb || pen.isGray != pen_->isGray)
        writeColor(pen);
    // A page starts out opaque, so without a pen on record only another opacity needs writing.
    if (pen.alpha != pen_.value_or(Pen()).alpha)
        content_.raw(resources_.opacity(pen.alpha)).op("gs");
    if (!pen_ || pen.width != pen_->width)
        content_.fixed(floatToFixed(pen.width)).op("w");
    if (!pen_ || pen.end != pen_->end || pen.join != pen_->join)
        content_.op(capOperator(pen.end)).op(joinOperator(pen.join));
    pen_ = pen;
}

void PageWriter::writeColor(const Pen& pen) {
    for (const bool ofStrokes : {true, false}) {
        if (pen.isGray) {
            content_.component(floatToFixed(grayLevel(pen.rgb))).op(ofStrokes ? "G" : "g");
            continue;
        }
        writeComponents(pen.rgb);
        content_.op(ofStrokes ? "RG" : "rg");
    }
}

void PageWriter::writeComponents(std::uint32_t rgb) {
    for (const int shift : {16, 8, 0})
        content_.component(floatToFixed((rgb >> shift & 0xFF) / 255.0));
}

void PageWriter::writePolyline(Points points) {
    words_.clear();
    // The list is empty only at the first point, which therefore moves while the rest draw lines.
    for (const AcGePoint3d& point : points)
        words_.insert(words_.end(), {words_.empty() ? folium::kMoveTo : folium::kLineTo,
                                     floatToFixed(point.x), floatToFixed(point.y)});
    content_.path(words_);
}

void PageWriter::writeRings(Rings rings) {
    for (const Ring& ring : rings) {
        writePolyline(ring);
        content_.op("h");
    }
}

} // namespace sheetwright::plot
