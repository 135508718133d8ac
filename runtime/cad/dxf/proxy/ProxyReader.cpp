/*
 * Replays the drawing commands that a record stores as a picture of its entity. A command either
 * changes the state, which is pen, fill and transform, or adds a shape made with that state.
 * Shapes in a row under the same transform form one figure. Damaged commands are counted and the
 * reading goes on, so a partly broken picture still shows the rest.
 */
#include "runtime/cad/dxf/proxy/ProxyReader.h"

#include "runtime/cad/dxf/CommonGroups.h"
#include "runtime/cad/dxf/proxy/ProxyShapes.h"
#include "runtime/cad/entities/proxy/AcDbProxyEntity.h"
#include "runtime/system/Diagnostics.h"

namespace sheetwright::dxf {
namespace {

// A size and a command, 8 bytes together. The picture as a whole begins with a heading of the same
// length, which is skipped.
constexpr std::size_t kHeadingSize = 2 * sizeof(std::int32_t);

// The picture is the first binary data of the record, after its size.
std::vector<std::uint8_t> pictureOf(const Record& record) {
    constexpr int kChunk = 310;
    const Groups chunks = record.from(kChunk);
    // Binary data counts as the picture if a size code stands directly before it; other uses of
    // 310 give none.
    const int sizeCode = chunks.empty() || chunks.begin() == record.begin() ? 0 : chunks.begin()[-1].code;
    if (sizeCode != 92 && sizeCode != 160)
        return {};
    const auto isOther = [](const Tag& tag) { return tag.code != kChunk; };
    // Ends at the first other tag, so that later binary data is not joined on.
    return Groups(chunks.begin(), std::find_if(chunks.begin(), chunks.end(), isOther)).bytes(kChunk);
}

class PictureReader {
public:
    // The pen starts with the record's own properties, which apply until a command changes them.
    PictureReader(const Record& record, ReadContext& context) : context_(context) {
        readEntityGroups(record, pen_, context);
    }

    struct Read {
        std::vector<AcDbProxyEntity::Figure> figures;
        std::size_t damagedParts = 0;
    };

    // Callable on a temporary alone, because it moves the figures out of the reader.
    Read read(BitStream picture) && {
        std::size_t damagedParts = 0;
        picture.part(kHeadingSize);
        while (picture.bytesLeft() >= kHeadingSize) {
            const auto size = static_cast<std::uint32_t>(picture.integer());
            const auto command = static_cast<ProxyCommand>(picture.integer());
            // The size includes the heading: 24 leaves 16 bytes of data. A size below 8 wraps
            // round to a huge one, so the part takes all that is left and the loop ends.
            BitStream data = picture.part(size - kHeadingSize);
            obey(command, data);
            if (picture.isBroken() || data.isBroken())
                ++damagedParts;
        }
        return {std::move(figures_), damagedParts};
    }

private:
    void obey(ProxyCommand command, BitStream& data) {
        constexpr int kFillAlways = 1;
        switch (command) {
        case ProxyCommand::ColorIndex:
            return pen_.setColorIndex(data.integer());
        case ProxyCommand::TrueColor:
            return pen_.setColor(AcCmEntityColor::fromPacked(static_cast<std::uint32_t>(data.integer())));
        case ProxyCommand::LineWeight:
            return pen_.setLineWeight(lineWeightOf(data.integer()));
        case ProxyCommand::Fill:
            isFilled_ = data.integer() == kFillAlways;
            return;
        case ProxyCommand::PushTransform:
        case ProxyCommand::PushOtherTransform:
            return pushTransform(data);
        case ProxyCommand::PopTransform:
            // The identity at the bottom stays, as other steps rely on the stack having a last
            // entry.
            if (transforms_.size() > 1)
                transforms_.pop_back();
            return;
        default:
            // A shape whose data ran out is dropped here and counted as damaged by read.
            if (EntityPtr shape = readProxyShape(command, data, isFilled_, context_);
                shape && !data.isBroken())
                add(std::move(shape));
        }
    }

    void pushTransform(BitStream& data) {
        AcGeMatrix3d transform;
        for (auto& row : transform.entry)
            for (double& value : row)
                value = data.real();
        // A damaged transform still pushes a copy of the current one, so that the pop belonging to
        // it does not remove an outer transform.
        transforms_.push_back(data.isBroken() ? transforms_.back() : transforms_.back() * transform);
    }

    void add(EntityPtr shape) {
        shape->setPropertiesFrom(pen_);
        // Compares with the last figure alone, which keeps the drawing order: transforms A, A, B,
        // A make three figures.
        if (figures_.empty() || figures_.back().transform != transforms_.back())
            figures_.push_back({transforms_.back(), {}});
        figures_.back().parts.push_back(std::move(shape));
    }

    ReadContext& context_;
    AcDbProxyEntity pen_; // only holds the properties of the shapes to come
    bool isFilled_ = false;
    std::vector<AcGeMatrix3d> transforms_{AcGeMatrix3d::kIdentity};
    std::vector<AcDbProxyEntity::Figure> figures_;
};

} // namespace

ProxyPicture readProxyPicture(const Record& record, ReadContext& context) {
    // Has to live until reading is done, since the stream only refers to these bytes.
    const std::vector<std::uint8_t> picture = pictureOf(record);
    if (picture.empty())
        return {};
    auto [figures, damagedParts] = PictureReader(record, context).read(BitStream(picture));
    if (!figures.empty()) {
        if (damagedParts > 0)
            warn("damaged part of an entity's stored picture not drawn", damagedParts);
        return {std::make_unique<AcDbProxyEntity>(std::move(figures))};
    }
    // Nothing drawn and nothing damaged is an empty picture, which is no cause for a warning. The
    // true returned at the end tells damage from that case.
    if (damagedParts == 0)
        return {};
    const std::string kind =
        record.type == "ACAD_PROXY_ENTITY" ? "proxy entity" : "entity " + typeInWarning(record, context);
    warn(kind + " whose stored picture is damaged not drawn");
    return {nullptr, true};
}

// Gives null both for a missing picture and for a damaged one with nothing to draw.
EntityPtr readProxy(const Record& record, ReadContext& context) {
    return readProxyPicture(record, context).entity;
}

} // namespace sheetwright::dxf
