// The module's one way to the registry, and the formats in which it stores its values there. Each
// getter gives nothing when the value is missing or too long for its kind, so a default is `value_or`.
#pragma once

#include "runtime/system/Registry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sheetwright {

/// The values of one key, which is created when the first is written. The empty name is its default value.
class CRegistry {
public:
    CRegistry(RegistryRoot root, std::u16string_view key) : root_(root), key_(key) {}

    void setStringW(std::u16string_view name, std::u16string_view value) const;
    std::optional<std::u16string> getStringW(std::u16string_view name) const;

    /// A flag is one byte.
    void setBinaryW(std::u16string_view name, bool value) const;
    std::optional<bool> getBinaryW(std::u16string_view name) const;

    // The same for names and texts in the ANSI code page.
    void setStringA(std::string_view name, std::string_view value) const;
    std::optional<std::string> getStringA(std::string_view name) const;
    void setBinaryA(std::string_view name, bool value) const;
    std::optional<bool> getBinaryA(std::string_view name) const;
    void setDwordA(std::string_view name, std::uint32_t value) const;
    std::optional<std::uint32_t> getDwordA(std::string_view name) const;

    // Flags and numbers kept as text.
    void setFlagStringA(std::string_view name, bool value) const;
    std::optional<bool> getFlagStringA(std::string_view name) const;
    void setIntStringA(std::string_view name, std::int32_t value) const;
    std::optional<std::int32_t> getIntStringA(std::string_view name) const;

    /// Deletes the key with everything below it. False when there is none; a root is never deleted.
    bool deleteKeyTree() const;
    bool hasNoSubkeys() const;

private:
    RegistryRoot root_;
    std::u16string key_;
};

} // namespace sheetwright
