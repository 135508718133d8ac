// The plot's implementation of the graphics interface, to which the entities of one view draw themselves.
#pragma once

#include "runtime/cad/graphics/AcGiWorldDraw.h"
#include "runtime/cad/plot/draw/CurveTracer.h"

namespace sheetwright {
class AcDbOle2Frame;
class AcDbPdfReference;
class AcDbRasterImage;
class AcGeCircArc3d;
class FilledQuadrilateral;
} // namespace sheetwright

namespace sheetwright::plot {

class PictureCache;

// State is split by job: the projector holds the stacks of transforms and clips, the traits hold
// the pen, and the picture cache holds decoded pixels. Drawables reach all of it through the
// nested WorldDraw, which hands this same object back to them.
class Geometry final : public AcGiWorldGeometry {
public:
    // The projector keeps view and surface as references, and the database and picture cache are
    // held that way too, so they must outlive this object.
    Geometry(AcDbDatabase& database, PenSet& pens, PictureCache& pictures, const View& view,
             Surface& surface);

    // A copy is returned because the projector's own answer refers into its stack, which a later
    // push may move.
    AcGeMatrix3d getModelToWorldTransform() const override { return projector_.modelToWorld(); }
    // The new transform is multiplied onto the one in force and applies first to incoming points,
    // so nested blocks compose. Each push needs exactly one pop, since the projector does not
    // check for an empty stack.
    void pushModelTransform(const AcGeMatrix3d& transform) override { projector().pushTransform(transform); }
    void popModelTransform() override { projector().popTransform(); }
    bool pushClipBoundary(const AcGiClipBoundary& boundary) override;
    // Besides dropping the innermost bounds, this gives the surface the enclosing clip again.
    void popClipBoundary() override { projector().popClip(); }
    std::optional<AcDbExtents2d> visibleWindow(const AcGeMatrix3d& planeToModel) const override;

    bool circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) override;
    bool circle(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& third) override;
    bool circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                     const AcGeVector3d& startVector, double sweep, AcGiArcType type) override;
    bool circularArc(const AcGePoint3d& start, const AcGePoint3d& through, const AcGePoint3d& end,
                     AcGiArcType type) override;
    bool polyline(Points points, const AcGeVector3d* normal) override;
    bool polygon(Points points) override;
    bool pline(const AcDbPolyline& polyline, std::uint32_t fromIndex, std::uint32_t segmentCount) override;
    bool xline(const AcGePoint3d& first, const AcGePoint3d& second) override;
    bool ray(const AcGePoint3d& start, const AcGePoint3d& through) override;
    bool mesh(std::size_t rows, std::size_t columns, Points points, const AcGiEdgeData* edgeData,
              const AcGiFaceData* faceData, const AcGiVertexData* vertexData) override;
    bool shell(Points vertices, std::span<const std::int32_t> faceList, const AcGiEdgeData* edgeData,
               const AcGiFaceData* faceData, const AcGiVertexData* vertexData) override;
    bool text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
              std::u16string_view string, bool raw, const AcGiTextStyle& style) override;
    bool text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
              double height, double widthFactor, double oblique, std::u16string_view string) override;
    bool draw(const AcGiDrawable& drawable) override;

    /// Draws the entity solid, whatever its own properties and its layer are.
    void drawBare(const AcDbEntity& entity);

private:
    /// What a drawable is handed.
    class WorldDraw final : public AcGiWorldDraw {
    public:
        explicit WorldDraw(Geometry& geometry) : geometry_(geometry) {}

        AcGiRegenType regenType() const override;
        bool regenAbort() const override;
        bool isDragging() const override { return false; }
        int numberOfIsolines() const override;
        // The answer depends on the transform in force: at 2 points per model unit, 0.04 points
        // become 0.02 units. A value fetched before a push does not hold after it.
        double deviation() const override { return geometry_.projector_.deviation(); }
        AcGiContext& context() const override { return geometry_.context_; }
        AcGiSubEntityTraits& subEntityTraits() const override { return geometry_.traits_; }
        AcGiGeometry& rawGeometry() const override { return geometry_; }
        AcGiWorldGeometry& geometry() const override { return geometry_; }

    private:
        Geometry& geometry_;
    };

    // The answers are constants. In particular, isBoundaryClipping stays false even while a clip
    // boundary is pushed.
    class Context final : public AcGiContext {
    public:
        explicit Context(AcDbDatabase& database) : database_(database) {}

        bool isPsOut() const override { return false; }
        bool isPlotGeneration() const override { return true; }
        bool isBoundaryClipping() const override { return false; }
        AcDbDatabase* database() const override { return &database_; }

    private:
        AcDbDatabase& database_;
    };

    /// Filled polygons that follow each other are one area, so that one can be a hole in another.
    struct Area {
        std::vector<Ring> rings;
        Pen pen;
        unsigned fillNumber = 0;
    };

    /// The rings end with their first point.
    struct PictureFrame {
        // Three corners are enough: the origin, the end of the side along a pixel row, and the end
        // of the other side. The fourth follows because the picture is a parallelogram.
        PictureCorners corners;
        // With an inverted clip the picture shows within this ring, and the outline is then
        // painted over.
        Ring whole;
        Ring outline; ///< of the clip, or else of the whole
        // Takes effect only when there is a picture; without one the outline is at most traced as
        // a frame.
        bool isClipInverted = false;
        // Concerns the frame line alone. The picture is drawn even when this is false.
        bool isPlotted = false;
    };

    /// For whatever is drawn after the area under way.
    Projector& projector();
    CurveTracer tracer(const AcGeVector3d& normal = AcGeVector3d::kZAxis);
    // Both must hold: the fill type the entity has set, and the traits' own answer on whether
    // areas are filled.
    bool fills() const { return traits_.fillType() == kAcGiFillAlways && traits_.fillsAreas(); }

    void drawArc(const AcGeCircArc3d& arc, AcGiArcType type);
    void drawFace(Points corners);
    void drawEdge(const AcGePoint3d& from, const AcGePoint3d& to);

    void drawEntity(const AcDbEntity& entity);
    void drawByKind(const AcDbEntity& entity);
    void drawBlockOf(const AcDbEntity& entity, AcDbObjectId blockId);
    void drawQuadrilateral(const FilledQuadrilateral& solid);

    // Like the next two, this gathers corners, outlines and frame settings from its entity and
    // leaves the drawing to drawPicture.
    void drawImage(const AcDbRasterImage& image);
    void drawUnderlay(const AcDbPdfReference& underlay);
    // The one kind with a substitute: when the cache has no picture, the frame entity is drawn
    // bare instead.
    void drawEmbeddedDocument(const AcDbOle2Frame& frame);
    /// Without a picture only the frame is drawn.
    void drawPicture(const std::shared_ptr<const Picture>& picture, const PictureFrame& frame);
    // Covers the ring in white, then strokes its edge, in the entity's pen if framed and otherwise
    // in white.
    void drawMask(const Ring& outline, bool isFramed);

    AcDbDatabase& database_;
    PictureCache& pictures_;
    Context context_;
    // Members are built in the order they are declared, so the traits and the projector do not
    // exist yet here. That works because WorldDraw only stores the reference; its constructor must
    // not call through it.
    WorldDraw worldDraw_{*this};
    Traits traits_;
    Projector projector_;
    const CurveTracer::DrawElement drawElement_;

    Area area_;
    bool dashes_ = true;
    bool isInDimension_ = false;
    std::size_t depth_ = 0;
    std::size_t nestedCount_ = 0;
};

} // namespace sheetwright::plot
