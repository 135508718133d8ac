// A placed raster image, the definition that names its file, and the wipeout, which is an image of nothing.
#pragma once

#include "runtime/cad/database/AcDbEntity.h"
#include "runtime/cad/geometry/AcGeMatrix3d.h"
#include "runtime/engines/images/PixelAdjustments.h"

#include <optional>
#include <string>

namespace sheetwright {

class AcDbRasterImageDef : public AcDbObject {
    RX_DECLARE_CLASS(AcDbRasterImageDef);

public:
    AcDbRasterImageDef() = default;
    AcDbRasterImageDef(std::u16string fileName, bool loaded)
        : fileName_(std::move(fileName)), awaitsLoading_(loaded) {}

    /// As the drawing has it.
    const std::u16string& sourceFileName() const { return fileName_; }

    /// False when the drawing has it unloaded, and, with a warning, when the file's header cannot be read.
    bool isLoaded() const { return file().has_value(); }

    /// These need a definition that is loaded. The first tells where the file was found.
    const std::u16string& activeFileName() const { return file()->path; }
    const images::ImageHeader& header() const { return file()->header; }

    /// Decodes the file anew. Throws `images::ImageError`.
    images::Bitmap makeScanLines(images::PixelFormat format,
                                 const images::PixelAdjustments& adjustments) const;

    /// Whether a PDF can carry the file's bytes as they are. Throws `images::ImageError` for a damaged JPEG.
    bool isPlainJpeg() const;

    void warnNotDrawn(std::string_view reason) const;

private:
    struct File {
        std::u16string path;
        images::ImageHeader header;
    };

    const std::optional<File>& file() const;

    std::u16string fileName_;
    mutable bool awaitsLoading_ = false;
    mutable std::optional<File> file_;
};

/// In pixel coordinates y points down and (0, 0) is the middle of the top left pixel.
class AcDbRasterImage : public AcDbEntity {
    RX_DECLARE_CLASS(AcDbRasterImage);

public:
    enum ImageDisplayOpt { kShow = 1, kShowUnAligned = 2, kClip = 4, kTransparent = 8 };

    struct Definition {
        AcGePoint3d origin;  ///< The lower left corner.
        AcGeVector3d uPixel; ///< One pixel to the right.
        AcGeVector3d vPixel; ///< One pixel up.
        AcGeVector2d size{1, 1};
        int displayOptions = kShow | kShowUnAligned | kClip;
        std::int8_t brightness = 50;
        std::int8_t contrast = 50;
        std::int8_t fade = 0;
        bool isClipped = false;
        bool isClipInverted = false;
        std::vector<AcGePoint2d> clipBoundary; ///< A polygon, or two opposite corners of a rectangle.
    };

    AcDbRasterImage() = default;
    explicit AcDbRasterImage(Definition definition);

    AcDbObjectId imageDefId() const { return imageDefId_; }
    void setImageDefId(AcDbObjectId id) { change(imageDefId_, id); }
    const Definition& definition() const { return definition_; }
    bool isSetDisplayOpt(ImageDisplayOpt option) const { return definition_.displayOptions & option; }
    images::PixelAdjustments adjustments() const {
        return {definition_.brightness, definition_.contrast, definition_.fade};
    }
    bool isClipped() const { return definition_.isClipped; }
    bool isClipInverted() const { return definition_.isClipInverted; }
    /// A polygon in pixel coordinates that ends with its first point.
    const std::vector<AcGePoint2d>& clipBoundary() const { return definition_.clipBoundary; }

    AcGeMatrix3d getPixelToModelTransform() const;
    /// The outline, ending with its first point: the clip boundary while that is shown, otherwise the
    /// corners.
    std::vector<AcGePoint3d> getVertices() const;
    std::vector<AcGePoint3d> cornerVertices() const { return inModel(cornerPixels()); }

    bool worldDraw(AcGiWorldDraw&) const override { return false; }
    /// The raster primitive, then the frame. The pixels are never clipped here.
    void viewportDraw(AcGiViewportDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;

private:
    std::vector<AcGePoint3d> inModel(std::span<const AcGePoint2d> pixels) const;
    std::vector<AcGePoint2d> cornerPixels() const;

    Definition definition_;
    AcDbObjectId imageDefId_;
};

class AcDbWipeout : public AcDbRasterImage {
    RX_DECLARE_CLASS(AcDbWipeout);

public:
    AcDbWipeout() = default;
    /// A wipeout is its boundary, whatever the definition says about clipping.
    explicit AcDbWipeout(Definition definition);

    void viewportDraw(AcGiViewportDraw& draw) const override;
};

} // namespace sheetwright
