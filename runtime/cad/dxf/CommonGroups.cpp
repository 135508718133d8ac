/*
 * Turns the groups that records share into properties of database objects. readEntityGroups picks
 * the tags that count as properties, applies them in file order, has the entity take the
 * database's defaults and passes on to readObjectGroups, which does the part that objects without
 * graphics need too. The other functions turn values into enums, colours or result buffers, mostly
 * bringing numbers outside the range back into it. Names and handles become ids through the
 * ReadContext, so in a view ahead some of these calls throw AnswerRefused.
 */
#include "runtime/cad/dxf/CommonGroups.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbEntity.h"
#include "runtime/cad/database/tables/AcDbViewTableRecord.h"
#include "runtime/system/Text.h"

namespace sheetwright::dxf {
namespace {

enum EntityGroup {
    kLinetype = 6,
    kLayer = 8,
    kLinetypeScale = 48,
    kIsInvisible = 60,
    kColorIndex = 62,
    kLineWeight = 370,
    kPlotStyleType = 380,
    kPlotStyle = 390,
    kTrueColor = 420,
    kTransparency = 440,
};

// valueOf asks this for codes whose value is text, to tell a reference from a string. The gap from
// 370 to 389 stays out, as line weight and plot style type lie there and are numbers.
bool holdsHandle(int code) {
    return (code >= 320 && code <= 369) || (code >= 390 && code <= 399) || code == 480 || code == 481 ||
           code == AcDb::kDxfXdHandle;
}

AcCmEntityColor trueColorOf(const Tag& tag) {
    // The mask drops the top byte, so 0x01FF8000 gives 0xFF8000. It would also turn -1, which
    // stands for no true colour, into white, so callers test for -1 first.
    return AcCmEntityColor::fromRGB(static_cast<std::uint32_t>(tag.integer()) & 0xFFFFFF);
}

// These use the codes of the common properties for things of their own. In all other entities the properties
// count wherever they stand, because many producers misplace them.
bool reusesPropertyCodes(std::string_view type) {
    return type == "MTEXT" || type == "ATTRIB" || type == "ATTDEF" || type == "MULTILEADER" ||
           type == "MLEADER" || type == "ACAD_TABLE" || type == "MPOLYGON" || type == "SECTIONOBJECT";
}

Groups propertiesOf(const Record& record) {
    if (!reusesPropertyCodes(record.type))
        return record;
    constexpr int kEmbeddedObject = 101;
    const Groups own = record.before(kEmbeddedObject);
    // The range runs from the record's start to the first subclass marker after the layer. A
    // marker before the layer does not end it, and codes in the entity's own subclass, such as a
    // 62 there, are never taken for properties.
    return {own.begin(), own.from(kLayer).before(group::kSubclass).end()};
}

// Where a code comes twice, the later tag overwrites the earlier one, and codes not listed are
// passed over.
void readProperty(const Tag& tag, AcDbEntity& entity, ReadContext& context) {
    switch (tag.code) {
    case kLayer:
        return entity.setLayer(context.layer(tag.raw()));
    case kLinetype:
        return entity.setLinetype(context.linetype(tag.raw()));
    case kLinetypeScale:
        return entity.setLinetypeScale(tag.real > 0 ? tag.real : 1);
    case kIsInvisible:
        return entity.setVisibility(tag.flag() ? AcDb::kInvisible : AcDb::kVisible);
    case kColorIndex:
        // A true colour outranks an index: one that is already set stays, and one that follows
        // replaces the index. The sign is dropped, so -3 gives 3. The limit is applied to the
        // double, because converting a number too large for int is undefined.
        if (!entity.entityColor().isByColor())
            entity.setColorIndex(
                static_cast<int>(std::min(std::abs(tag.real), double{AcCmEntityColor::kACIbyLayer})));
        return;
    case kTrueColor:
        if (tag.integer() != -1)
            entity.setColor(intendedColor(trueColorOf(tag), context));
        return;
    case kLineWeight:
        return entity.setLineWeight(lineWeightOf(tag.integer()));
    case kTransparency:
        return entity.setTransparency(
            AcCmTransparency::fromPacked(static_cast<std::uint32_t>(tag.integer())));
    case kPlotStyleType:
        // Only ByBlock is taken from the type. A style given by id is set by its own group, 390,
        // and other types leave the entity as it is.
        if (tag.integer() == AcDb::kPlotStyleNameByBlock)
            entity.setPlotStyleName(AcDb::kPlotStyleNameByBlock);
        return;
    case kPlotStyle:
        if (tag.handle() != 0)
            entity.setPlotStyleName(AcDb::kPlotStyleNameById, context.idOf(tag.handle()));
        return;
    default:
        return;
    }
}

} // namespace

void readObjectGroups(const Record& record, AcDbObject& object, ReadContext& context) {
    if (record.extensionDictionary != 0)
        object.setExtensionDictionary(context.idOf(record.extensionDictionary));

    // Fonts and dimension overrides, and hyperlinks. Other applications' data can outweigh the drawing.
    ResbufChain kept;
    // Groups before the first application name are dropped. Each name then decides for itself and
    // all that follows up to the next: after ACAD, 1000, OTHER, 1070, PE_URL, 1000, only OTHER and
    // its 1070 are missing.
    bool isKept = false;
    for (const Tag& tag : record.extendedData) {
        if (tag.code == group::kApplicationName)
            isKept = tag.keyword() == "ACAD" || tag.keyword() == "PE_URL";
        if (isKept)
            kept.push_back({tag.code, valueOf(tag, context)});
    }
    if (!kept.empty())
        object.setXData(std::move(kept));
}

void readEntityGroups(const Record& record, AcDbEntity& entity, ReadContext& context) {
    for (const Tag& tag : propertiesOf(record))
        readProperty(tag, entity, context);
    entity.setDatabaseDefaults(context.database());
    readObjectGroups(record, entity, context);
}

// Does not apply intendedColor, so white comes back as white and the caller has to ask. With -1 as
// true colour and -5 as index the result is index 5; with neither group it is nullopt, which
// leaves the choice to the caller.
std::optional<AcCmEntityColor> colorOf(const Groups& groups, int indexCode, int trueColorCode) {
    if (const Tag* trueColor = groups.find(trueColorCode); trueColor && trueColor->integer() != -1)
        return trueColorOf(*trueColor);
    if (const Tag* index = groups.find(indexCode))
        return AcCmEntityColor::fromIndex(static_cast<int>(std::min(std::abs(index->real), 256.0)));
    return std::nullopt;
}

AcCmEntityColor intendedColor(AcCmEntityColor color, const ReadContext& context) {
    return color == kTrueWhite && context.whiteIsForeground()
               ? AcCmEntityColor::fromIndex(AcCmEntityColor::kACIforeground)
               : color;
}

// Below the range the default is taken and above it the heaviest, so -9 gives kLnWtByLwDefault and
// 500 gives 211. Values between pass unchanged, without being moved to the nearest standard
// weight.
AcDb::LineWeight lineWeightOf(int value) {
    constexpr int kHeaviest = 211;
    return value < AcDb::kLnWtByLwDefault ? AcDb::kLnWtByLwDefault
                                          : static_cast<AcDb::LineWeight>(std::min(value, kHeaviest));
}

AcDb::RenderMode renderModeOf(const Groups& view) {
    const int mode = view.integer(AcDb::kDxfRenderMode);
    // The range is checked before the cast, so that an unknown number falls back to wireframe and
    // never becomes an enum value that no case handles.
    return mode >= 0 && mode <= AcDb::kGouraudShadedWithWireframe ? static_cast<AcDb::RenderMode>(mode)
                                                                  : AcDb::kWireframe;
}

AcDb::ShadePlotType shadePlotOf(int value) {
    return value >= 0 && value <= AcDb::kShadePlotRenderPreset ? static_cast<AcDb::ShadePlotType>(value)
                                                               : AcDb::kShadePlotAsDisplayed;
}

// Missing axes are replaced by the world's X and Y, each on its own.
AcDbUcs ucsOf(const Groups& view) {
    return {view.point(110), view.vector(111, AcGeVector3d::kXAxis), view.vector(112, AcGeVector3d::kYAxis)};
}

std::string typeInWarning(const Record& record, const ReadContext& context) {
    constexpr std::size_t kLongestName = 40;
    // The cut counts undecoded bytes and comes before the decoding, so even a damaged, very long
    // type costs little.
    return toUtf8(context.text(record.type.substr(0, kLongestName)));
}

Resbuf::Value valueOf(const Tag& tag, ReadContext& context) {
    switch (valueTypeOf(tag.code)) {
    case ValueType::Text:
        if (holdsHandle(tag.code))
            return context.idOf(tag.handle());
        return context.text(tag.raw());
    case ValueType::Real:
        return tag.real;
    case ValueType::Bytes: {
        std::vector<std::uint8_t> bytes;
        appendBytes(tag, bytes);
        // Each byte becomes one UTF-16 unit of the same value, 0xFF for instance U+00FF. This is
        // binary data in a string, not text to be decoded.
        return std::u16string(bytes.begin(), bytes.end());
    }
    default:
        return std::int64_t{tag.integer()};
    }
}

// Keeps every group in its order, where readObjectGroups filters by application. A handle among
// them makes this throw in a view ahead.
ResbufChain chainOf(const Groups& groups, ReadContext& context) {
    ResbufChain chain;
    for (const Tag& tag : groups)
        chain.push_back({tag.code, valueOf(tag, context)});
    return chain;
}

} // namespace sheetwright::dxf
