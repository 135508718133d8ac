/*
 * Keeps the keys of all roots in one sorted map, from full path to named values. Paths and names
 * are put in upper case both when stored and when looked up, so case makes no difference. Storing
 * a value also makes an entry for each key above it, which listing the subkeys depends on. Listing
 * and deleting find what lies below a key by its path as a prefix.
 */
#include "runtime/system/Registry.h"

#include "runtime/system/Text.h"

#include <cstring>

namespace sheetwright {
namespace {

// The root becomes a digit in front, so "Software\A" under LocalMachine is "0\SOFTWARE\A\", and an
// empty key is the root itself, "0\".
std::u16string fullPath(RegistryRoot root, std::u16string_view key) {
    std::u16string path{static_cast<char16_t>(u'0' + static_cast<int>(root)), u'\\'};
    path += toUpper(key);
    if (!path.ends_with(u'\\'))
        path += u'\\';
    return path;
}

} // namespace

RegistryValue RegistryValue::fromText(std::u16string_view text) {
    return {Type::String,
            std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t))};
}

std::u16string RegistryValue::text() const {
    // The bytes are copied because they need not be aligned for char16_t; an odd last byte is
    // dropped.
    std::u16string text(data.size() / sizeof(char16_t), u'\0');
    std::memcpy(text.data(), data.data(), text.size() * sizeof(char16_t));
    return text.substr(0, text.find(u'\0'));
}

void Registry::setValue(RegistryRoot root, std::u16string_view key, std::u16string_view name,
                        RegistryValue value) {
    const std::u16string path = fullPath(root, key);
    // Each backslash ends one key on the way down: "0\", "0\SOFTWARE\", then the key itself. Keys
    // that exist keep their values.
    for (std::size_t end = path.find(u'\\'); end != std::u16string::npos; end = path.find(u'\\', end + 1))
        keys_.try_emplace(path.substr(0, end + 1));
    keys_[path][toUpper(name)] = std::move(value);
}

void Registry::setText(RegistryRoot root, std::u16string_view key, std::u16string_view name,
                       std::u16string_view text) {
    setValue(root, key, name, RegistryValue::fromText(text));
}

std::optional<RegistryValue> Registry::value(RegistryRoot root, std::u16string_view key,
                                             std::u16string_view name) const {
    const auto values = keys_.find(fullPath(root, key));
    if (values == keys_.end())
        return std::nullopt;
    const auto found = values->second.find(toUpper(name));
    return found == values->second.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::u16string> Registry::text(RegistryRoot root, std::u16string_view key,
                                             std::u16string_view name) const {
    const auto found = value(root, key, name);
    return found ? std::optional(found->text()) : std::nullopt;
}

bool Registry::hasKey(RegistryRoot root, std::u16string_view key) const {
    return keys_.contains(fullPath(root, key));
}

std::vector<std::u16string> Registry::subkeys(RegistryRoot root, std::u16string_view key) const {
    const std::u16string path = fullPath(root, key);
    std::vector<std::u16string> names;
    for (auto below = keys_.upper_bound(path); below != keys_.end() && below->first.starts_with(path);
         ++below) {
        const std::u16string rest = below->first.substr(path.size());
        // A direct child has its first backslash at the very end: "A\" is listed, "A\B\" is not.
        if (rest.find(u'\\') == rest.size() - 1)
            names.push_back(rest.substr(0, rest.size() - 1));
    }
    return names;
}

bool Registry::deleteKey(RegistryRoot root, std::u16string_view key) {
    const std::u16string path = fullPath(root, key);
    // The final backslash spares siblings: deleting "0\A\" leaves "0\AB\" alone.
    return std::erase_if(keys_, [&](const auto& entry) { return entry.first.starts_with(path); }) > 0;
}

Registry& registry() {
    static Registry instance;
    return instance;
}

} // namespace sheetwright
