// The printer: writes what it is given into the content of a PDF page, in that order and without any matrix.
#pragma once

#include "runtime/cad/plot/page/PageResources.h"
#include "runtime/folium/writer/OperatorBuffer.h"

#include <optional>

namespace sheetwright::plot {

class PageWriter final : public Surface {
public:
    /// The matrix tells how the sheet is turned on the page.
    explicit PageWriter(const AcGeMatrix2d& sheetTurn) : resources_(file_, sheetTurn) {}

    void setClip(const Clip::Ptr& clip) override { wantedClip_ = clip; }
    void stroke(Points points, const Pen& pen) override;
    void fill(Rings rings, FillRule rule, const Pen& pen) override;
    void face(const Ring& corners, const Pen& pen) override;
    void blend(std::span<const ShadedCorner> corners, const Pen& pen) override;
    void picture(const std::shared_ptr<const Picture>& picture, const PictureCorners& corners,
                 const Pen& pen) override;
    void marker(Points triangle) override;

    /// The size is in points. Throws a `FileError`.
    void write(std::u16string_view path, const AcGeVector2d& size);

private:
    /// Ends the stroke under way, and brings clip and pen into force.
    void prepare(const Pen& pen);
    void finishStroke();
    void changeClip(const Clip::Ptr& clip);
    void changePen(const Pen& pen);
    void writeColor(const Pen& pen);
    void writeComponents(std::uint32_t rgb);

    void writePolyline(Points points);
    void writeRings(Rings rings);

    PageFile file_;
    PageResources resources_;
    folium::OperatorBuffer content_;
    std::vector<folium::PathWord> words_;

    Clip::Ptr wantedClip_;
    /// The clips in force, from the outermost, each with the pen that ending it brings back.
    std::vector<std::pair<Clip::Ptr, std::optional<Pen>>> clips_;
    std::optional<Pen> pen_;
    std::size_t pointsInStroke_ = 0;
};

} // namespace sheetwright::plot
