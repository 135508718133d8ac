/*
 * Turns a picked path into batch records, each holding a path, the layouts found there and, where
 * reading failed, a refusal. A sheet set is first broken up into its drawings; each of these then
 * goes through the same record building as a single file, with its sheet names passed along to
 * narrow the selection. A std::runtime_error on the way ends up as the refusal of a record, so
 * that one unreadable file does not keep the others out.
 */
#include "module/host/batch/BatchFiles.h"

#include "module/conversion/settings/LayoutList.h"
#include "module/platform/PlotfilterHolder.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/editor/opening/ReadDrawing.h"
#include "runtime/cad/editor/sheetsets/SheetSetManager.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/ScopeExit.h"
#include "runtime/system/Text.h"
#include "runtime/system/com/ClassTable.h"

#include <algorithm>
#include <map>

namespace sheetwright {
namespace {

std::vector<LayoutRecord> listLayouts(std::u16string_view path) {
    // DXF files are listed by the filter library too, although IsFilterFile is false for them.
    if (IsFilterFile(path) || endsWithIgnoringCase(path, u".dxf"))
        return PlotfilterHolder(PlotfilterPath()).open(path).listLayouts();
    // What is wrong with the drawing is said when it is converted.
    const ScopeExit forgetWarnings(takeWarnings);
    return BuildLayoutRecords(*readDwgFile(path));
}

/// A sheet whose layout is not listed is added, so that its absence is reported with the conversion.
void selectSheets(std::vector<LayoutRecord>& layouts, std::span<const std::u16string> sheetNames) {
    // Cleared first, so that whatever the listing had preselected does not stay chosen beside the
    // named sheets.
    for (LayoutRecord& layout : layouts)
        layout.selected = false;
    for (const std::u16string& name : sheetNames) {
        const auto listed = std::ranges::find_if(
            layouts, [&](const LayoutRecord& layout) { return equalsIgnoringCase(layout.name, name); });
        if (listed == layouts.end())
            layouts.push_back({.name = name, .title = name});
        else
            listed->selected = true;
    }
}

/// The drawings come in the order of their first sheets, so that a combined file follows the set.
std::vector<BatchFileRecord> collectSheetSet(std::u16string_view path) {
    std::vector<BatchFileRecord> records;
    std::vector<std::pair<std::u16string, std::vector<std::u16string>>> sheetNames;
    // Gives the position of a drawing in sheetNames. The map is sorted by name, so the order of
    // the set is kept by the vector: sheets in b.dwg, a.dwg and b.dwg give b.dwg with two names,
    // then a.dwg with one.
    std::map<std::u16string, std::size_t> drawingIndex;
    try {
        const auto sheets =
            CoCreateInstance(IAcSmSheetSetMgr::kClassId).query<IAcSmSheetSetMgr>()->openDatabase(path);
        while (const std::optional<AcSmAcDbLayoutReference> sheet = sheets->next()) {
            const auto [entry, isNew] = drawingIndex.try_emplace(sheet->fileName, sheetNames.size());
            if (isNew)
                sheetNames.emplace_back(sheet->fileName, std::vector<std::u16string>{});
            sheetNames[entry->second].second.push_back(sheet->name);
        }
    } catch (const std::runtime_error& error) {
        // The drawings gathered before the error still follow this record.
        records.push_back({.path = std::u16string(path), .refusal = error.what()});
    }
    for (const auto& [drawing, names] : sheetNames)
        records.push_back(BuildBatchFileRecord(drawing, names));
    return records;
}

} // namespace

std::vector<BatchFileRecord> CollectBatchFile(std::u16string_view path) {
    if (endsWithIgnoringCase(path, kSheetSetExtension))
        return collectSheetSet(path);
    return {BuildBatchFileRecord(path, {})};
}

BatchFileRecord BuildBatchFileRecord(std::u16string_view path, std::span<const std::u16string> sheetNames) {
    BatchFileRecord record{.path = std::u16string(path)};
    try {
        record.layouts = listLayouts(path);
    } catch (const std::runtime_error& error) {
        record.refusal = error.what();
    }
    // Without names the selection stays as the listing gave it. After a refusal the list is empty,
    // so that each named sheet is added.
    if (!sheetNames.empty())
        selectSheets(record.layouts, sheetNames);
    return record;
}

bool IsFilterFile(std::u16string_view path) {
    return endsWithIgnoringCase(path, u".dwf");
}

} // namespace sheetwright
