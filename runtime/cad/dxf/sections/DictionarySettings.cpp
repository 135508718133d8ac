// Settings that were added to the format too late to get groups of their own, and so live in dictionaries.
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbDatabaseSummaryInfo.h"
#include "runtime/cad/database/objects/AcDbDictionary.h"
#include "runtime/cad/database/objects/AcDbXrecord.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"
#include "runtime/cad/dxf/CommonGroups.h"
#include "runtime/cad/dxf/sections/Sections.h"
#include "runtime/cad/entities/references/FrameVariables.h"

namespace sheetwright::dxf {
namespace {

// An id that leads to no Xrecord gives an empty chain, so callers need no check of their own. The
// span looks into the Xrecord and holds no copy.
std::span<const Resbuf> chainAt(AcDbObjectId id) {
    const auto* xrecord = objectOf<AcDbXrecord>(id);
    return xrecord ? std::span(xrecord->rbChain()) : std::span<const Resbuf>();
}

void takeOverride(const Resbuf& item, AcDbLayerTableRecord::ViewportOverrides& overrides) {
    const auto bits = static_cast<std::uint32_t>(item.integer());
    switch (item.restype) {
    case 420:
        // With a top byte of 0 the value is plain RGB, as 0x00FF8000 is. Any other top byte, as in
        // 0xC2FF8000, makes it a packed color that says its own kind.
        overrides.color =
            bits >> 24 == 0 ? AcCmEntityColor::fromRGB(bits) : AcCmEntityColor::fromPacked(bits);
        break;
    case 343:
        // A linetype that can't be found leaves the override unset, so the layer's own linetype
        // still counts.
        if (const AcDbObject* linetype = objectOf(item.objectId()))
            overrides.linetypeId = linetype->objectId();
        break;
    case 344:
        overrides.plotStyleNameId = item.objectId();
        break;
    case 91:
        overrides.lineWeight = lineWeightOf(static_cast<int>(item.integer()));
        break;
    case 440:
        overrides.transparency = AcCmTransparency::fromPacked(bits);
        break;
    default:
        break;
    }
}

// There is an Xrecord for each property, which lists viewports, each followed by its value.
void applyViewportOverrides(AcDbLayerTableRecord& layer) {
    constexpr int kViewport = 335;
    const auto* dictionary = objectOf<AcDbDictionary>(layer.extensionDictionary());
    if (!dictionary)
        return;
    for (const auto& [name, id] : dictionary->entries()) {
        const std::span<const Resbuf> chain = chainAt(id);
        // Looks at neighbors in pairs: in a chain of 335, 420, 335, 420 the items at 1 and 3 are
        // taken, each for the viewport just before it. Starting at 1 also passes over chains of no
        // or one item. Entries whose names don't end in _OVR are skipped whole.
        for (std::size_t i = 1; name.ends_with(u"_OVR") && i < chain.size(); ++i)
            if (chain[i - 1].restype == kViewport)
                takeOverride(chain[i], layer.editOverrides(chain[i - 1].objectId()));
    }
}

// These variables are single digits, stored as text.
void applyFrameVariables(AcDbDatabase& database) {
    const AcDbObjectId namedObjects = database.namedObjectsDictionaryId();
    const AcDbObjectId variables = dictionaryEntry(namedObjects, u"AcDbVariableDictionary");
    const auto valueOf = [&](std::u16string_view name) -> std::optional<std::int64_t> {
        const Resbuf* value = findGroup(chainAt(dictionaryEntry(variables, name)), AcDb::kDxfText);
        // The text "2" gives 2. A missing variable, or a text that isn't exactly one character
        // long, gives nothing, and the setting keeps the value it had.
        return value && value->text().size() == 1 ? std::optional(value->text().front() - u'0')
                                                  : std::nullopt;
    };
    for (const std::u16string_view name : {u"XCLIPFRAME", u"PDFFRAME"})
        if (const auto value = valueOf(name))
            database.header().set(name, *value);

    constexpr int kOnScreenOnly = 2;
    auto* wipeouts = objectOf<AcDbWipeoutVariables>(dictionaryEntry(namedObjects, u"ACAD_WIPEOUT_VARS"));
    // An empty optional equals no number, so a missing variable changes nothing here either.
    if (wipeouts && valueOf(u"WIPEOUTFRAME") == kOnScreenOnly)
        wipeouts->setPlotsFrames(false);
}

// Before the header had variables for them.
void applyOldSummary(AcDbDatabase& database) {
    AcDbDatabaseSummaryInfo& summary = database.summaryInfo();
    const std::span<const Resbuf> chain =
        chainAt(dictionaryEntry(database.namedObjectsDictionaryId(), u"DWGPROPS"));
    // Only empty fields are filled, so what the header gave wins over the old record.
    for (const auto& [code, field] : {std::pair{2, &summary.title},
                                      {3, &summary.subject},
                                      {4, &summary.author},
                                      {6, &summary.comments},
                                      {7, &summary.keywords}})
        if (const Resbuf* value = findGroup(chain, code); value && field->empty())
            *field = value->text();
    // The custom properties are taken as a whole or not at all, which keeps those already there
    // from appearing twice.
    if (!summary.custom.empty())
        return;
    for (const Resbuf& item : chain) {
        const std::u16string_view property = item.text();
        const std::size_t sign = property.find(u'=');
        // The split is at the first equals sign: "Size=A=B" gives the name "Size" and the value
        // "A=B". Texts without a sign, or with nothing before it, are passed over.
        if (item.restype >= 300 && item.restype <= 309 && sign != 0 && sign != std::u16string_view::npos)
            summary.custom.push_back(
                {std::u16string(property.substr(0, sign)), std::u16string(property.substr(sign + 1))});
    }
}

} // namespace

// Needs the layers, dictionaries and Xrecords to be in the database already, since whatever isn't
// found is passed over without a warning.
void applyDictionarySettings(AcDbDatabase& database) {
    for (const AcDbObjectId id : AcDbLayerTable::of(database).recordIds())
        if (auto* layer = objectOf<AcDbLayerTableRecord>(id))
            applyViewportOverrides(*layer);
    applyFrameVariables(database);
    applyOldSummary(database);
}

} // namespace sheetwright::dxf
