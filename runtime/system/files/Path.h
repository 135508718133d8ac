// The one place that takes paths apart and puts them together. Drawings carry Windows paths, so both
// separators, drive letters and UNC names are understood. Nothing here touches the disk.
#pragma once

#include <string>
#include <string_view>

namespace sheetwright {

constexpr bool isPathSeparator(char16_t character) {
    return character == u'/' || character == u'\\';
}

/// False for a path that starts with a separator or a drive letter. A web address counts as relative.
bool PathIsRelativeW(std::u16string_view path);
bool PathIsUNCW(std::u16string_view path);
/// True when the text starts with a scheme of two or more characters and a colon.
bool PathIsURLW(std::u16string_view path);

/// The last component; empty when the path ends with a separator.
std::u16string_view PathFindFileNameW(std::u16string_view path);
/// The last component's extension with its dot, or nothing.
std::u16string_view PathFindExtensionW(std::u16string_view path);
std::u16string_view PathRemoveExtensionW(std::u16string_view path);
/// The path without its last component. Only a root keeps its separator.
std::u16string_view PathRemoveFileSpecW(std::u16string_view path);

/// Resolves "." and "..", and writes every separator like the first one.
std::u16string PathCanonicalizeW(std::u16string_view path);
/// The canonical form of `path` as seen from `folder`, which may be empty or a web address.
std::u16string PathCombineW(std::u16string_view folder, std::u16string_view path);

/// `name` behind `folder` with one separator between them, and otherwise unchanged.
std::u16string joinPath(std::u16string_view folder, std::u16string_view name);
/// A relative path is taken from the current directory.
std::u16string absolutePath(std::u16string_view path);

/// A path as the operating system wrote it. What a wide path could not tell apart (a backslash inside
/// a name, bytes that are not UTF-8) is kept in a form that `NativePath` turns back.
std::u16string widePath(std::string_view nativePath);

/// A path as the operating system wants it: UTF-8 with forward slashes. The file functions take this
/// type, so that they can be called with a wide or a native path alike.
class NativePath {
public:
    NativePath(std::u16string_view path);
    NativePath(const std::u16string& path) : NativePath(std::u16string_view(path)) {}
    NativePath(const char16_t* path) : NativePath(std::u16string_view(path)) {}
    NativePath(std::string path) : text_(std::move(path)) {}
    NativePath(const char* path) : text_(path) {}

    const std::string& str() const { return text_; }
    const char* c_str() const { return text_.c_str(); }

private:
    std::string text_;
};

} // namespace sheetwright
