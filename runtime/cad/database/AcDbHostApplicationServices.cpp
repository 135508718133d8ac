/*
 * Finds the files that drawings name and answers for the working database. A file search builds an
 * ordered folder list, in which the drawing's own folder precedes the configured paths, and takes
 * the first match; the hint decides whether the path as given counts or just its base name. One
 * services object is shared by all callers, and its working database must be set before
 * acdbWorkingDatabase, or anything that calls it, is used.
 */
#include "runtime/cad/database/AcDbHostApplicationServices.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/database/layouts/AcDbPlotSettingsValidator.h"
#include "runtime/cad/database/objects/AcDbDictionary.h"
#include "runtime/system/Check.h"
#include "runtime/system/files/Files.h"
#include "runtime/system/files/Folders.h"
#include "runtime/system/files/Path.h"

namespace sheetwright {
namespace {

using Folders = std::vector<std::u16string>;
using Finder = std::optional<std::u16string> (*)(std::u16string_view);

/// The drawing's own folder, then those of its external references.
Folders foldersOf(const AcDbDatabase* database) {
    // A drawing without a place name, like no drawing at all, adds no folders, not even those of
    // its references.
    if (!database || database->placeName().empty())
        return {};
    Folders folders{std::u16string(PathRemoveFileSpecW(absolutePath(database->placeName())))};
    folders.insert(folders.end(), database->referenceFolders().begin(), database->referenceFolders().end());
    return folders;
}

std::optional<std::u16string> findIn(const Folders& folders, std::u16string_view relativePath,
                                     Finder find = findFileIgnoringCase) {
    for (const std::u16string& folder : folders)
        if (auto found = find(PathCombineW(folder, relativePath)))
            return found;
    return std::nullopt;
}

std::optional<std::u16string> findReferenced(std::u16string_view path, const Folders& folders,
                                             Finder find = findFileIgnoringCase) {
    // For images/a.png with folders P and Q this tries P/images/a.png, Q/images/a.png, P/a.png,
    // then Q/a.png. An absolute path is tried itself first, then by base name in the folders.
    auto found = PathIsRelativeW(path) ? findIn(folders, path, find) : find(path);
    return found ? found : findIn(folders, PathFindFileNameW(path), find);
}

Folders joined(Folders folders, const Folders& paths, std::u16string_view ownFolder) {
    // Configured paths may be relative, and are made absolute here. Our own folder goes last, so
    // it is the fallback and the list is never empty.
    for (const std::u16string& path : paths)
        folders.push_back(absolutePath(path));
    folders.push_back(joinPath(dataFolder(), ownFolder));
    return folders;
}

constexpr std::u16string_view kOwnFonts = u"fonts";
constexpr std::u16string_view kOwnPlotStyles = u"plot-styles";

} // namespace

std::u16string AcDbLayoutManager::findActiveLayout(bool allowModel) const {
    const AcDbDatabase& database = acdbWorkingDatabase();
    const auto* layout =
        objectOf<AcDbLayout>(allowModel ? database.currentLayoutId() : database.paperLayoutId());
    return layout ? layout->getLayoutName() : std::u16string();
}

AcDbObjectId AcDbLayoutManager::findLayoutNamed(std::u16string_view name) const {
    return dictionaryEntry(acdbWorkingDatabase().layoutDictionaryId(), name);
}

Acad::ErrorStatus AcDbLayoutManager::setCurrentLayoutId(AcDbObjectId layoutId) {
    // Checked first, so that the id is known to lead to a layout before its database is asked for.
    // That database is the one changed, whether or not it is the working one.
    if (!objectOf<AcDbLayout>(layoutId))
        return Acad::eKeyNotFound;
    layoutId.database()->setCurrentLayoutId(layoutId);
    return Acad::eOk;
}

AcTransactionManager& AcDbHostApplicationServices::workingTransactionManager() const {
    return acdbWorkingDatabase().transactionManager();
}

AcDbPlotSettingsValidator& AcDbHostApplicationServices::plotSettingsValidator() {
    static AcDbPlotSettingsValidator validator;
    return validator;
}

std::optional<std::u16string> AcDbHostApplicationServices::findFile(std::u16string_view name,
                                                                    FindFileHint hint,
                                                                    const AcDbDatabase* database) const {
    std::u16string baseName(PathFindFileNameW(name));
    if (baseName.empty())
        return std::nullopt;
    // With neither database the list is empty, and fonts and plot styles are then sought by base
    // name on the configured paths and in our own folder alone.
    const Folders folders = foldersOf(database ? database : workingDatabase_);
    if (hint == kEmbeddedImageFile || hint == kXRefDrawing)
        return findReferenced(name, folders);
    // A table that was chosen by its path is that file; a drawing's own path is of another machine.
    if (hint == kPlotStyleFile && !PathIsRelativeW(name) && isRegularFile(name))
        return std::u16string(name);
    if (hint == kPlotStyleFile)
        return findIn(joined(folders, plotStylePaths_, kOwnPlotStyles), baseName);
    // Only the two font hints get this far. For a shape file "txt" becomes "txt.shx", while
    // "txt.shx" stays as it is.
    if (hint == kCompiledShapeFile && PathFindExtensionW(baseName).empty())
        baseName += u".shx";
    return findIn(joined(folders, fontPaths_, kOwnFonts), baseName);
}

std::string AcDbHostApplicationServices::whyNotFound(std::u16string_view name,
                                                     const AcDbDatabase* database) const {
    // Repeats the image and reference search with findEntryIgnoringCase in place of the file
    // finder. The answer has meaning only once findFile has failed, since whatever turns up here
    // is reported as not a regular file.
    if (findReferenced(name, foldersOf(database ? database : workingDatabase_), findEntryIgnoringCase))
        return "it is not a regular file";
    return "the file was not found";
}

Folders AcDbHostApplicationServices::fontFolders() const {
    return joined(foldersOf(workingDatabase_), fontPaths_, kOwnFonts);
}

std::u16string AcDbHostApplicationServices::plotStyleFolder() const {
    // The list always ends with our own folder, so front() has an element even when no paths are
    // set.
    return joined({}, plotStylePaths_, kOwnPlotStyles).front();
}

int AcDbHostApplicationServices::getSystemCodePage() const {
    // With no drawing open, a default header supplies 1252.
    return (workingDatabase_ ? workingDatabase_->header() : AcDbHeader()).codePage;
}

AcDbHostApplicationServices* acdbHostApplicationServices() {
    static AcDbHostApplicationServices services;
    return &services;
}

AcDbDatabase& acdbWorkingDatabase() {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    SHEETWRIGHT_CHECK(database);
    return *database;
}

} // namespace sheetwright
