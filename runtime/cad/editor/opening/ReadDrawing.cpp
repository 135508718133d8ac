/*
 * Fills a new database from a DXF file, or from a DWG file by way of a conversion to DXF, and
 * completes the layouts last, because that step goes by the blocks and entities that were read.
 */
#include "runtime/cad/editor/opening/ReadDrawing.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/dxf/DxfReader.h"
#include "runtime/cad/editor/AcEditor.h"
#include "runtime/cad/editor/opening/DwgConverter.h"
#include "runtime/cad/editor/opening/Layouts.h"
#include "runtime/system/files/Files.h"
#include "runtime/system/files/Path.h"

namespace sheetwright {

std::unique_ptr<AcDbDatabase> readDwgFile(std::u16string_view path, std::uint64_t maxSize,
                                          std::function<void()> onFirstText) {
    auto database = std::make_unique<AcDbDatabase>();
    // The database is announced while it is still empty, before its file name is set and the
    // reader fills it.
    acedEditor().announceDatabase(*database);
    database->setFileName(absolutePath(path));
    if (isDwgFile(path))
        dxf::read(MappedFile(convertDwgToDxf(path).path()).text(), NativePath(path).str() + ": as DXF",
                  *database, dxf::Places::Hidden, std::move(onFirstText));
    else
        dxf::read(path, *database, maxSize, std::move(onFirstText));
    completeLayouts(*database);
    return database;
}

} // namespace sheetwright
