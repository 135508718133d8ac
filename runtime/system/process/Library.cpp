#include "runtime/system/process/Library.h"

#include "runtime/system/Text.h"
#include "runtime/system/files/Path.h"

#include <dlfcn.h>

#include <algorithm>
#include <map>

namespace sheetwright {

struct Library::Image {
    LibraryExports exports;
    std::unique_ptr<void, int (*)(void*)> sharedObject{nullptr, ::dlclose};
};

namespace {

struct LibraryEntry {
    std::optional<LibraryExports> builtIn;
    std::weak_ptr<const Library::Image> loaded;
};

LibraryEntry& entryOf(std::u16string_view path) {
    static std::map<std::u16string, LibraryEntry> entries;
    return entries[toUpper(PathFindFileNameW(path))];
}

} // namespace

void registerBuiltInLibrary(std::u16string_view fileName, LibraryExports exports) {
    entryOf(fileName) = {std::move(exports), {}};
}

std::optional<LibraryExports> builtInLibraryExports(std::u16string_view fileName) {
    return entryOf(fileName).builtIn;
}

ScopedBuiltInLibrary::ScopedBuiltInLibrary(std::u16string_view fileName,
                                           std::optional<LibraryExports> replacement)
    : fileName_(fileName), original_(builtInLibraryExports(fileName)) {
    entryOf(fileName_) = {std::move(replacement), {}};
}

ScopedBuiltInLibrary::~ScopedBuiltInLibrary() {
    entryOf(fileName_) = {std::move(original_), {}};
}

Library Library::load(std::u16string_view path) {
    Library library = findLoaded(path);
    if (library)
        return library;

    LibraryEntry& entry = entryOf(path);
    auto image = std::make_shared<Image>();
    if (entry.builtIn)
        image->exports = *entry.builtIn;
    else if (!PathIsRelativeW(path))
        image->sharedObject.reset(
            ::dlopen(NativePath(PathCanonicalizeW(path)).c_str(), RTLD_NOW | RTLD_LOCAL));
    if (entry.builtIn || image->sharedObject)
        entry.loaded = library.image_ = std::move(image);
    return library;
}

Library Library::findLoaded(std::u16string_view fileName) {
    Library library;
    library.image_ = entryOf(fileName).loaded.lock();
    return library;
}

LibraryExport::Procedure Library::findProcedure(std::string_view name) const {
    if (!image_)
        return nullptr;
    if (image_->sharedObject)
        return reinterpret_cast<LibraryExport::Procedure>(
            ::dlsym(image_->sharedObject.get(), std::string(name).c_str()));
    const auto found = std::ranges::find(image_->exports, name, &LibraryExport::name);
    return found == image_->exports.end() ? nullptr : found->procedure;
}

} // namespace sheetwright
