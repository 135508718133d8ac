/*
 * Takes paths apart by text alone, mostly as views that live only as long as the caller's string,
 * and builds new strings where parts are joined or resolved. Resolving and shortening rest on
 * rootLength, which tells how much of a path must stay; PathCombineW picks what to join and leaves
 * the rest to PathCanonicalizeW. widePath and the NativePath constructor are a pair: one hides
 * bytes without a faithful wide form in lone surrogates, the other restores them, so both must
 * change together.
 */
#include "runtime/system/files/Path.h"

#include "runtime/system/Text.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace sheetwright {
namespace {

constexpr std::u16string_view kSeparators = u"/\\";
constexpr auto kNotFound = std::u16string_view::npos;

// A byte that must reach the file system as it is travels as a lone low surrogate, which no real text holds.
constexpr char16_t kRawByteBase = 0xDC00;

bool isLetter(char16_t character) {
    return (character >= u'a' && character <= u'z') || (character >= u'A' && character <= u'Z');
}

bool hasDrive(std::u16string_view path) {
    return path.size() >= 2 && isLetter(path[0]) && path[1] == u':';
}

/// The position behind the separator that ends the component at `start`.
std::size_t behindComponent(std::u16string_view path, std::size_t start) {
    const std::size_t separator = path.find_first_of(kSeparators, start);
    return separator == kNotFound ? path.size() : separator + 1;
}

/// The length of what ".." cannot leave: "/", "C:\", "\\server\share\" or "https://server/".
std::size_t rootLength(std::u16string_view path) {
    // UNC names come first, since they too begin with a separator. In "\\server\share\a" the first
    // call ends at 9, behind "server\", and the second at 15, behind "share\".
    if (PathIsUNCW(path))
        return behindComponent(path, behindComponent(path, 2));
    if (hasDrive(path))
        return path.size() > 2 && isPathSeparator(path[2]) ? 3 : 2;
    if (PathIsURLW(path)) {
        const std::size_t colon = path.find(u':');
        if (path.substr(colon).starts_with(u"://"))
            return behindComponent(path, colon + 3);
    }
    return !path.empty() && isPathSeparator(path[0]) ? 1 : 0;
}

char16_t separatorOf(std::u16string_view path) {
    const std::size_t first = path.find_first_of(kSeparators);
    if (first != kNotFound)
        return path[first];
    return hasDrive(path) ? u'\\' : u'/';
}

std::vector<std::u16string_view> resolvedComponents(std::u16string_view path, bool hasRoot) {
    std::vector<std::u16string_view> components;
    for (std::size_t start = 0; start < path.size(); start = behindComponent(path, start)) {
        const auto component = path.substr(start, path.find_first_of(kSeparators, start) - start);
        if (component.empty() || component == u".")
            continue;
        // ".." takes back the component before it, unless that is itself a kept "..". With nothing
        // to take back it is dropped behind a root and kept otherwise: "a/../../b" gives "..",
        // "b".
        if (component == u".." && !components.empty() && components.back() != u"..")
            components.pop_back();
        else if (component != u".." || !hasRoot)
            components.push_back(component);
    }
    return components;
}

/// The length of the well-formed UTF-8 sequence that starts the text, or 0.
std::size_t utf8SequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return 1;
    const auto sequence = text.substr(0, lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2);
    return isValidUtf8(sequence) ? sequence.size() : 0;
}

bool isRawByte(std::u16string_view path, std::size_t index) {
    // A low surrogate behind a high one is half of a real character, not a raw byte.
    const bool followsHighSurrogate = index > 0 && (path[index - 1] & 0xFC00) == 0xD800;
    return path[index] > kRawByteBase && path[index] <= kRawByteBase + 0xFF && !followsHighSurrogate;
}

} // namespace

bool PathIsRelativeW(std::u16string_view path) {
    return path.empty() || !(isPathSeparator(path[0]) || hasDrive(path));
}

bool PathIsUNCW(std::u16string_view path) {
    return path.starts_with(u"\\\\");
}

bool PathIsURLW(std::u16string_view path) {
    const std::size_t colon = path.find(u':');
    // Two characters before the colon are the least, so that "C:\a" stays a drive path.
    return colon != kNotFound && colon >= 2 && isLetter(path[0]) &&
           std::ranges::all_of(path.substr(0, colon), [](char16_t c) {
               return isLetter(c) || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
           });
}

std::u16string_view PathFindFileNameW(std::u16string_view path) {
    const std::size_t separator = path.find_last_of(kSeparators);
    if (separator != kNotFound)
        return path.substr(separator + 1);
    return hasDrive(path) ? path.substr(2) : path;
}

std::u16string_view PathFindExtensionW(std::u16string_view path) {
    const auto name = PathFindFileNameW(path);
    const std::size_t dot = name.rfind(u'.');
    // The result is always the tail of `path`, empty when the name has no dot, and
    // PathRemoveExtensionW counts on that. A name such as ".profile" is all extension.
    return name.substr(dot == kNotFound ? name.size() : dot);
}

std::u16string_view PathRemoveExtensionW(std::u16string_view path) {
    return path.substr(0, path.size() - PathFindExtensionW(path).size());
}

std::u16string_view PathRemoveFileSpecW(std::u16string_view path) {
    const std::size_t separator = path.find_last_of(kSeparators);
    // In "C:\a" the last separator is at 2 but the root is 3 long, so "C:\" is left; "/a/b" gives
    // "/a".
    return path.substr(0, std::max(rootLength(path), separator == kNotFound ? 0 : separator));
}

std::u16string PathCanonicalizeW(std::u16string_view path) {
    const std::size_t root = rootLength(path);
    const char16_t separator = separatorOf(path);
    std::u16string result(path.substr(0, root));
    std::ranges::replace_if(result, isPathSeparator, separator);

    const auto components = resolvedComponents(path.substr(root), root > 0);
    for (const auto component : components)
        result.append(component) += separator;
    // Each component was added with a separator behind it. The last one goes unless the path
    // itself ended with one: "a/b/.." gives "a", but "a/b/" stays. Without components only the
    // root is left, and it keeps its separator.
    if (!components.empty() && !isPathSeparator(path.back()))
        result.pop_back();
    return result;
}

std::u16string PathCombineW(std::u16string_view folder, std::u16string_view path) {
    // A web address counts as relative, so it must be caught here, or it would be joined to the
    // folder.
    if (PathIsUNCW(path) || hasDrive(path) || PathIsURLW(path))
        return PathCanonicalizeW(path);
    // A path that starts with a single separator keeps the folder's drive, share or server: "\b"
    // seen from "C:\a" gives "C:\b".
    if (!PathIsRelativeW(path))
        return PathCanonicalizeW(
            rootLength(folder) > 1 ? joinPath(folder.substr(0, rootLength(folder)), path.substr(1)) : path);
    return PathCanonicalizeW(path.empty() ? folder : joinPath(folder, path));
}

std::u16string joinPath(std::u16string_view folder, std::u16string_view name) {
    std::u16string path(folder);
    // An empty folder adds no separator, or "a" would become the absolute "/a".
    if (!path.empty() && !isPathSeparator(path.back()))
        path += separatorOf(folder);
    return path.append(name);
}

std::u16string absolutePath(std::u16string_view path) {
    if (!PathIsRelativeW(path))
        return std::u16string(path);
    while (path.starts_with(u"./"))
        path.remove_prefix(2);
    // On failure the current path is empty, and joinPath then returns the relative path as it is.
    std::error_code ignored;
    return joinPath(widePath(std::filesystem::current_path(ignored).native()), path);
}

std::u16string widePath(std::string_view nativePath) {
    std::u16string path;
    while (!nativePath.empty()) {
        // A backslash here belongs to a name, so it becomes 0xDC5C; left plain, NativePath would
        // make a slash of it.
        const std::size_t length = nativePath[0] == '\\' ? 0 : utf8SequenceLength(nativePath);
        if (length == 0)
            path += static_cast<char16_t>(kRawByteBase + static_cast<unsigned char>(nativePath[0]));
        else
            path += fromUtf8(nativePath.substr(0, length));
        // A byte kept raw has length 0 but must still be consumed, or the loop would not end.
        nativePath.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return path;
}

NativePath::NativePath(std::u16string_view path) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // A slash or a dot is never kept raw, so text from a drawing cannot smuggle one past a check.
        const bool isRaw =
            isRawByte(path, i) && (path[i] >= kRawByteBase + 0x80 || path[i] == kRawByteBase + '\\');
        if (!isRaw && path[i] != u'\\')
            continue;
        // The text since `start` is converted as one run, which only a raw byte or a backslash
        // ends, so a surrogate pair is never split.
        text_ += toUtf8(path.substr(start, i - start));
        text_ += isRaw ? static_cast<char>(path[i] - kRawByteBase) : '/';
        start = i + 1;
    }
    text_ += toUtf8(path.substr(start));
}

} // namespace sheetwright
