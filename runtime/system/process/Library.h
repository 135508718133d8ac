// The library loader. A library is sought by its file name, ignoring case, among those built into the
// program, and then on disk as a shared object. Either kind is reached only through its named exports.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

struct LibraryExport {
    using Procedure = void (*)();

    template <class Function>
    LibraryExport(std::string_view exportName, Function* function)
        : name(exportName), procedure(reinterpret_cast<Procedure>(function)) {}

    std::string name;
    Procedure procedure;
};

using LibraryExports = std::vector<LibraryExport>;

/// Adds or replaces a built-in library: `registerBuiltInLibrary(u"Tinct.DLL", {{"TinctInitialize",
/// &initialize}})`.
void registerBuiltInLibrary(std::u16string_view fileName, LibraryExports exports);

/// The exports of a built-in library, for a replacement that changes only some of them.
std::optional<LibraryExports> builtInLibraryExports(std::u16string_view fileName);

/// For as long as it lives, puts another library in a built-in one's place, or takes it away.
class ScopedBuiltInLibrary {
public:
    ScopedBuiltInLibrary(std::u16string_view fileName, std::optional<LibraryExports> replacement);
    ScopedBuiltInLibrary(const ScopedBuiltInLibrary&) = delete;
    ScopedBuiltInLibrary& operator=(const ScopedBuiltInLibrary&) = delete;
    ~ScopedBuiltInLibrary();

private:
    std::u16string fileName_;
    std::optional<LibraryExports> original_;
};

/// One use of a loaded library, or none. The library is unloaded with its last use.
class Library {
public:
    struct Image;

    Library() = default;

    /// Empty when there is no such library. The disk is searched only for an absolute path.
    static Library load(std::u16string_view path);
    /// Another use of a library that is loaded already; otherwise empty.
    static Library findLoaded(std::u16string_view fileName);

    explicit operator bool() const { return image_ != nullptr; }

    /// The export of that name, or null: `library.find<int(void*)>("Start")`.
    template <class Function>
    Function* find(std::string_view name) const {
        return reinterpret_cast<Function*>(findProcedure(name));
    }

private:
    LibraryExport::Procedure findProcedure(std::string_view name) const;

    std::shared_ptr<const Image> image_;
};

} // namespace sheetwright
