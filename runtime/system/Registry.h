// The registry: a tree of keys with named values, kept in memory for the life of the process.
// Key paths are written with backslashes, names ignore case, and the empty name is a key's default value.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

enum class RegistryRoot { LocalMachine, CurrentUser, ClassesRoot };

struct RegistryValue {
    enum class Type { String, Binary, Dword };

    /// A string is stored as UTF-16 without a terminator.
    static RegistryValue fromText(std::u16string_view text);
    /// The data read as UTF-16, up to the first zero character.
    std::u16string text() const;

    Type type = Type::Binary;
    std::string data;
};

class Registry {
public:
    /// Creates the key, and those above it, when missing.
    void setValue(RegistryRoot root, std::u16string_view key, std::u16string_view name, RegistryValue value);
    void setText(RegistryRoot root, std::u16string_view key, std::u16string_view name,
                 std::u16string_view text);

    std::optional<RegistryValue> value(RegistryRoot root, std::u16string_view key,
                                       std::u16string_view name) const;
    std::optional<std::u16string> text(RegistryRoot root, std::u16string_view key,
                                       std::u16string_view name) const;

    bool hasKey(RegistryRoot root, std::u16string_view key) const;
    /// The names of the keys directly below, in upper case.
    std::vector<std::u16string> subkeys(RegistryRoot root, std::u16string_view key) const;
    /// Deletes the key with everything below it; false when there is none.
    bool deleteKey(RegistryRoot root, std::u16string_view key);

private:
    /// By the key's path in upper case with a final backslash, so that a key is followed by all those below
    /// it.
    std::map<std::u16string, std::map<std::u16string, RegistryValue>> keys_;
};

Registry& registry();

} // namespace sheetwright
