/*
 * Builds database objects from single DXF records. The readers pick groups by code, often with a
 * fallback for a missing one, and return an object that the caller owns and still has to add to
 * the database. Where a code has several meanings within a record, the search is first narrowed to
 * a subclass or to the groups before or after a certain tag. Handles and names become ids through
 * the context, and the draw order leaves its last step to a callback.
 */
#include "runtime/cad/dxf/sections/ObjectReaders.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/database/objects/AcDbDictionary.h"
#include "runtime/cad/database/objects/AcDbSortentsTable.h"
#include "runtime/cad/database/objects/AcDbVisualStyle.h"
#include "runtime/cad/database/objects/AcDbXrecord.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/dxf/CommonGroups.h"
#include "runtime/cad/entities/annotation/AcDbMline.h"
#include "runtime/cad/entities/references/AcDbRasterImage.h"
#include "runtime/cad/entities/references/AcDbUnderlayReference.h"
#include "runtime/cad/entities/references/FrameVariables.h"
#include "runtime/system/Text.h"

namespace sheetwright::dxf {
namespace {

template <class Enum>
Enum choiceOf(int value, Enum last, Enum fallback) {
    // Values out of range take the fallback. Callers pass -1 for a missing group to end up there
    // too: without group 72, choicesOf yields kMillimeters, whereas a default of 0 would count as
    // a real choice.
    return value >= 0 && value <= last ? static_cast<Enum>(value) : fallback;
}

AcDbPlotSettings::Choices choicesOf(const Groups& settings, ReadContext& context) {
    using Plot = AcDbPlotSettings;
    Plot::Choices choices;
    choices.plotCfgName = context.text(settings.raw(2));
    choices.canonicalMediaName = context.text(settings.raw(4));
    choices.plotViewName = context.text(settings.raw(6));
    choices.styleSheet = context.text(settings.raw(7));
    choices.margins = {settings.real(40), settings.real(41), settings.real(42), settings.real(43)};
    choices.paperSize = {settings.real(44), settings.real(45)};
    choices.origin = {settings.real(46), settings.real(47)};
    choices.windowMin = {settings.real(48), settings.real(49)};
    choices.windowMax = {settings.real(140), settings.real(141)};
    // The default of 1 on both sides makes a missing scale 1:1 and keeps a missing second number
    // from becoming zero.
    choices.customScale = {settings.real(142, 1), settings.real(143, 1)};
    // Without group 70 the flags keep the defaults of Choices instead of being cleared.
    if (settings.has(70))
        choices.setFlags(settings.integer(70));
    choices.paperUnits = choiceOf(settings.integer(72, -1), Plot::kPixels, Plot::kMillimeters);
    choices.rotation = choiceOf(settings.integer(73), Plot::k270degrees, Plot::k0degrees);
    choices.plotType = choiceOf(settings.integer(74, -1), Plot::kLayout, Plot::kLayout);
    choices.stdScaleType = static_cast<Plot::StdScaleType>(settings.integer(75, Plot::k1_1));
    choices.shadePlot = shadePlotOf(settings.integer(76));
    choices.shadePlotId = context.idOf(settings.handle(333));
    return choices;
}

} // namespace

// A group 3 starts an entry, and its handle stands under 350 or else 360. Entries whose id comes
// out null are left out. readNamedObjects relies on this too.
ObjectPtr readDictionary(const Record& record, ReadContext& context) {
    auto dictionary = std::make_unique<AcDbDictionary>();
    for (const Groups& entry : record.splitAt(3))
        if (const AcDbObjectId id = context.idOf(entry.handle(entry.has(350) ? 350 : 360)))
            dictionary->setAt(context.text(entry.raw(3)), id);
    return dictionary;
}

ObjectPtr readXrecord(const Record& record, ReadContext& context) {
    // The data may itself start with the code of the flag that comes before it.
    constexpr int kCloningFlag = 280;
    // Just one leading flag is dropped: the codes 280, 280, 40 leave 280, 40 as data.
    Groups data = record.after(group::kSubclass);
    if (!data.empty() && data.begin()->code == kCloningFlag)
        data = data.after(kCloningFlag);
    auto xrecord = std::make_unique<AcDbXrecord>();
    xrecord->setFromRbChain(chainOf(data, context));
    return xrecord;
}

ObjectPtr readDrawOrder(const Record& record, ReadContext& context) {
    // The owner code has two meanings in such a record: before the subclass it gives the owner of
    // the table, within it the block whose entities are sorted.
    const Groups own = record.subclass("AcDbSortentsTable");
    std::vector<AcDbSortentsTable::Entry> entries;
    for (const Groups& entry : own.splitAt(331))
        entries.push_back({context.idOf(entry.handle(331)), handleOf(entry)});

    auto table = std::make_unique<AcDbSortentsTable>();
    // Attaching waits for the callback, because the block may not be there yet. The callback holds
    // a bare pointer, so the returned table must stay alive until it has run; handing on the
    // unique_ptr does not move the table itself.
    context.whenRead([table = table.get(), blockId = context.idOf(own.handle(group::kOwner)),
                      entries = std::move(entries)] {
        if (objectOf<AcDbBlockTableRecord>(blockId))
            table->attach(blockId, entries);
    });
    return table;
}

ObjectPtr readVisualStyle(const Record& record, ReadContext&) {
    auto style = std::make_unique<AcDbVisualStyle>();
    style->setType(static_cast<AcDbVisualStyle::Type>(record.integer(70, AcDbVisualStyle::k2DWireframe)));
    return style;
}

ObjectPtr readMlineStyle(const Record& record, ReadContext& context) {
    enum Flag { kFilled = 1, kShowsMiters = 2 };
    const int flags = record.integer(70);
    // Reads three neighbouring bits as the parts of one cap. With flags 1104 (1024 + 64 + 16),
    // capAt(4) shifts to 69 and gives true, false, true, and capAt(8) shifts to 4 and gives false,
    // false, true.
    const auto capAt = [flags](int bit) {
        return AcDbMlineStyle::Cap{(flags >> bit & 1) != 0, (flags >> bit & 2) != 0, (flags >> bit & 4) != 0};
    };
    AcDbMlineStyle::Definition style{{}, std::nullopt, (flags & kShowsMiters) != 0, capAt(4), capAt(8)};
    // Colours before the first 49 belong to the style and later ones to its elements, hence the
    // cut. A filled style that names no colour gets the default AcCmColor, an unfilled one no fill
    // colour at all.
    if (flags & kFilled)
        style.fillColor = colorOf(record.before(49)).value_or(AcCmColor());
    for (const Groups& element : record.splitAt(49))
        style.elements.push_back({colorOf(element).value_or(AcCmColor()), context.linetype(element.raw(6))});
    return std::make_unique<AcDbMlineStyle>(std::move(style));
}

ObjectPtr readImageDefinition(const Record& record, ReadContext& context) {
    return std::make_unique<AcDbRasterImageDef>(context.text(record.raw(1)), record.flag(280, true));
}

ObjectPtr readUnderlayDefinition(const Record& record, ReadContext& context) {
    if (record.type == "PDFDEFINITION")
        return std::make_unique<AcDbPdfDefinition>(context.text(record.raw(1)), context.text(record.raw(2)));
    return std::make_unique<AcDbUnderlayDefinition>(context.text(record.raw(1)), context.text(record.raw(2)));
}

ObjectPtr readRasterVariables(const Record& record, ReadContext&) {
    return std::make_unique<AcDbRasterVariables>(
        static_cast<AcDbRasterVariables::FrameSettings>(record.integer(70)));
}

ObjectPtr readWipeoutVariables(const Record& record, ReadContext&) {
    // Just the value 1 gives true; 0, 2 and the rest give false.
    return std::make_unique<AcDbWipeoutVariables>(record.integer(70) == 1);
}

std::unique_ptr<AcDbLayout> readLayout(const Record& record, ReadContext& context) {
    AcDbPlotSettings::Choices choices = choicesOf(record.subclass("AcDbPlotSettings"), context);
    choices.plotTransparency = record.extendedDataOf("PLOTTRANSPARENCY").flag(AcDb::kDxfXdInteger32);

    // Group 1 and the owner code are looked up in this subclass alone, so that neither the plot
    // settings nor the record's own owner can answer for them.
    const Groups own = record.subclass("AcDbLayout");
    auto layout = std::make_unique<AcDbLayout>();
    layout->setChoices(std::move(choices));
    layout->setLayoutName(context.text(own.raw(1)));
    layout->setTabOrder(own.integer(71));

    const AcDbDatabase& database = context.database();
    // The block is looked up at once, unlike in readDrawOrder, so the block records must be in the
    // database already. If the lookup fails, the name decides, which is why it is set earlier:
    // "MODEL" in whatever case leads to model space, other names to paper space.
    if (const auto* block = objectOf<AcDbBlockTableRecord>(context.idOf(own.handle(group::kOwner))))
        layout->setBlockTableRecordId(block->objectId());
    else if (equalsIgnoringCase(layout->getLayoutName(), u"Model"))
        layout->setBlockTableRecordId(database.modelSpaceId());
    else
        layout->setBlockTableRecordId(database.paperSpaceId());
    return layout;
}

} // namespace sheetwright::dxf
