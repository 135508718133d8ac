// Multiline text. Its columns are stored in one of three ways: among its own groups, in an embedded
// object (from 2018), or in extended data with one more entity for each further column (until 2013).
#include "runtime/cad/dxf/text/TextReaders.h"
#include "runtime/cad/entities/text/AcDbMText.h"
#include "runtime/system/Limits.h"

#include <algorithm>

namespace sheetwright::dxf {

namespace {

using typeset::MultilineText;

// Among a text's own groups this also divides the meanings of group 50: the rotation before it,
// the column heights after it.
constexpr int kColumnType = 75;

enum BackdropFlag { kFilled = 1, kFilledLikeBackground = 2, kFramed = 16 };

// The three ways of storing columns are all brought into this form, so that applyColumns has one
// set of rules. The order of Type is that of the numbers in the file.
struct StoredColumns {
    enum Type { kNone, kStatic, kDynamic };

    int type = kNone;
    int count = 0;
    bool hasAutomaticHeight = false;
    bool reversed = false;
    double width = 0;
    double gutter = 0;
    // Serves when there is no list of heights to use and the text defines no height. It stays 0
    // for columns among the text's own groups.
    double commonHeight = 0;
    std::vector<double> heights;
};

// The pieces under 3 go before the one under 1, whatever their order in the record. They are
// joined before they are decoded, because a character or a formatting code may be split between
// two pieces.
std::u16string contentsOf(const Groups& groups, const ReadContext& context) {
    std::string raw;
    for (const int code : {3, 1}) {
        for (const Tag& tag : groups) {
            if (tag.code == code)
                raw += tag.raw();
        }
    }
    return context.text(raw);
}

/// Of a direction and an angle, the later one holds.
AcGeVector3d directionOf(const Groups& groups, const AcGeVector3d& normal) {
    const Groups beforeColumns = groups.before(kColumnType);
    // With both present, 50 is sought only from 11 on: 11 and then 50 gives the angle, 50 and then
    // 11 the direction. With neither, the x axis is laid into the plane.
    if ((groups.has(11) ? beforeColumns.from(11) : beforeColumns).has(50))
        return normal.perpVector().rotatedBy(beforeColumns.radians(50), normal);
    return directionInPlane(groups.vector(11, AcGeVector3d::kXAxis), normal);
}

typeset::Backdrop backdropOf(const Groups& groups) {
    const int flags = groups.integer(90);
    typeset::Backdrop backdrop{.framed = (flags & kFramed) != 0, .scale = groups.real(45, 1.5)};
    // The paper colour goes before a stored colour, and 421 before 63. Flags of 3 give the paper
    // colour even when 421 is there; 17 is 1 + 16, a fill of the stored colour with a frame.
    if (flags & kFilledLikeBackground)
        backdrop.fill = typeset::kPaperColor;
    else if (flags & kFilled && groups.has(421))
        backdrop.fill = AcCmEntityColor::fromRGB(static_cast<std::uint32_t>(groups.integer(421)));
    else if (flags & kFilled && groups.has(63))
        backdrop.fill = AcCmEntityColor::fromIndex(groups.integer(63));
    return backdrop;
}

StoredColumns columnsInGroups(const Groups& groups) {
    // The first 50 tells how many heights follow: 2, 10, 12 gives the heights 10 and 12. Must be
    // given the groups from 75 on, or the rotation would be taken for that number.
    std::vector<double> heights = groups.reals(50);
    if (!heights.empty())
        heights.erase(heights.begin()); // their number
    return {.type = groups.integer(kColumnType),
            .count = groups.integer(76),
            .hasAutomaticHeight = groups.flag(79),
            .reversed = groups.flag(78),
            .width = groups.real(48),
            .gutter = groups.real(49),
            .heights = std::move(heights)};
}

// Here 46 lists the heights with no number before them. 71 and 41 are the attachment and the width
// among a text's own groups, so only the groups of the embedded object may be passed in.
StoredColumns columnsInEmbeddedObject(const Groups& groups) {
    return {.type = groups.integer(71),
            .count = groups.integer(72),
            .hasAutomaticHeight = groups.flag(73),
            .reversed = groups.flag(74),
            .width = groups.real(44),
            .gutter = groups.real(45),
            .commonHeight = groups.real(41),
            .heights = groups.reals(46)};
}

// For COLUMN_INFO, the section starts after the string ACAD_MTEXT_COLUMN_INFO_BEGIN and goes up to
// the next string, whatever that says.
Groups extendedSection(const Record& record, const std::string& name) {
    return record.extendedDataOf("ACAD").after(1000, "ACAD_MTEXT_" + name + "_BEGIN").before(1000);
}

/// In a section of extended data, each value follows the number of the group that it stands for.
std::vector<Tag> asGroups(const Groups& section) {
    std::vector<Tag> tags;
    std::int16_t code = 0;
    // Group numbers and integer values both come as 1070, so only their turn tells them apart.
    // 1070 75, 1070 2, 1070 50, 1070 2, 1040 10, 1040 12 becomes 75: 2, 50: 2, 50: 10, 50: 12,
    // which columnsInGroups can read.
    bool expectsValue = false;
    for (Tag tag : section) {
        // A list of reals goes on under the number of its first.
        if (expectsValue || tag.code != 1070) {
            tag.code = code;
            tags.push_back(tag);
            expectsValue = false;
        } else {
            code = static_cast<std::int16_t>(tag.integer());
            expectsValue = true;
        }
    }
    return tags;
}

StoredColumns storedColumns(const Record& record) {
    if (const Groups embedded = record.after(kEmbeddedObject); !embedded.empty())
        return columnsInEmbeddedObject(embedded);
    if (record.has(kColumnType) || record.extendedData.empty())
        return columnsInGroups(record.from(kColumnType));

    const std::vector<Tag> tags = asGroups(extendedSection(record, "COLUMN_INFO"));
    // The groups point into tags, which must live until the values have been read out of them.
    StoredColumns columns = columnsInGroups({tags.data(), tags.data() + tags.size()});
    columns.commonHeight = extendedSection(record, "DEFINED_HEIGHT").real(1040);
    return columns;
}

void applyColumns(MultilineText& text, StoredColumns stored, double definedHeight) {
    if (stored.type == StoredColumns::kNone || stored.width <= 0)
        return;
    const bool isDynamic = stored.type == StoredColumns::kDynamic;
    // Only dynamic columns without automatic height keep a height each. Otherwise one height
    // serves: group 46 when it is above zero, else the common height, so 46 at 0 and a common
    // height of 30 give 30.
    if (!isDynamic || stored.hasAutomaticHeight || stored.heights.empty())
        stored.heights = {definedHeight > 0 ? definedHeight : stored.commonHeight};
    // From here on the width is that of one column, in place of group 41.
    text.width = stored.width;
    // Dynamic columns may leave their count at 0, while static ones need at least one. The upper
    // limit keeps a damaged count within bounds.
    text.columns = {.count = std::clamp(stored.count, isDynamic ? 0 : 1, limits::kMaxMTextColumns),
                    .gutter = stored.gutter,
                    .rightToLeft = stored.reversed,
                    .heights = std::move(stored.heights)};
}

/// Takes over what the entities of the further columns hold, and erases them.
void joinLinkedColumns(AcDbMText& first, const AcDbObjectIdArray& linkedIds) {
    MultilineText text = first.data();
    for (const AcDbObjectId id : linkedIds) {
        AcDbMText* linked = objectOf<AcDbMText>(id);
        // An id that leads to no multiline text is passed over. So is the text itself, which would
        // otherwise be added to its own contents and erased.
        if (!linked || linked == &first)
            continue;
        if (!linked->contents().empty()) {
            // The column break \N is added only where it is missing: "A" and "B" give "A\NB", and
            // so do "A\N" and "B". The text comes already divided, so columns may then break only
            // at these codes.
            text.contents += text.contents.ends_with(u"\\N") ? u"" : u"\\N";
            text.contents += linked->contents();
            text.columns.breakOnlyAtCodes = true;
        }
        linked->erase();
    }
    first.setData(std::move(text));
}

} // namespace

// Also reads the multiline text of an attribute, so it takes plain groups and leaves the columns
// to readMText.
MultilineText multilineTextFrom(const Groups& groups, ReadContext& context) {
    constexpr int kExactSpacing = 2;
    const AcGeVector3d normal = groups.normal();
    const AcDbObjectId styleId = context.textStyle(groups.raw(7));
    return {
        .contents = contentsOf(groups, context),
        .styleId = styleId,
        .location = groups.point(10),
        .normal = normal,
        .direction = directionOf(groups, normal),
        .height = usableTextHeight(groups.real(40), styleId, context),
        .width = std::max(groups.real(41), 0.0),
        .attachment = static_cast<typeset::Attachment>(std::clamp(groups.integer(71, 1), 1, 9)),
        .flow = static_cast<typeset::FlowDirection>(groups.integer(72, 1)),
        .spacing{groups.real(44) > 0 ? groups.real(44) : 1, groups.integer(73) == kExactSpacing},
        .backdrop = backdropOf(groups),
    };
}

EntityPtr readMText(const Record& record, ReadContext& context) {
    const Groups own = record.before(kEmbeddedObject);
    MultilineText text = multilineTextFrom(own, context);
    // Group 46 is asked of the text's own groups only, since in an embedded object it lists the
    // column heights.
    applyColumns(text, storedColumns(record), own.real(46));
    if (record.extendedData.empty())
        return std::make_unique<AcDbMText>(std::move(text));

    // Older files have the frames as polylines of their own.
    if (extendedSection(record, "TEXT_BORDERS").has(1005))
        text.backdrop.framed = false;
    auto entity = std::make_unique<AcDbMText>(std::move(text));

    AcDbObjectIdArray linkedIds;
    for (const Tag& tag : extendedSection(record, "COLUMNS")) {
        if (tag.code == 1005)
            linkedIds.push_back(context.idOf(tag.handle()));
    }
    // The entities of the further columns may come later in the file, so joining them has to wait.
    // The callback holds a bare pointer, so the entity returned here must still exist when it
    // runs.
    if (!linkedIds.empty())
        context.whenRead([first = entity.get(), linkedIds] { joinLinkedColumns(*first, linkedIds); });
    return entity;
}

} // namespace sheetwright::dxf
