// The text of a plot style table, parsed: sections of typed values and further sections.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>

namespace sheetwright::plotstyles {

struct PlotStyleSection;

using PlotStyleValue =
    std::variant<std::string_view, double, std::int32_t, bool, std::unique_ptr<PlotStyleSection>>;

/// Keys and strings point into the text that was parsed.
struct PlotStyleSection {
    std::map<std::string_view, PlotStyleValue> members;

    /// The value of a key; zero, false or empty when it is missing or of another kind.
    template <class T>
    T value(std::string_view key) const {
        const T* found = find<T>(key);
        return found ? *found : T{};
    }

    const PlotStyleSection* section(std::string_view key) const {
        const auto* found = find<std::unique_ptr<PlotStyleSection>>(key);
        return found ? found->get() : nullptr;
    }

private:
    template <class T>
    const T* find(std::string_view key) const {
        const auto member = members.find(key);
        return member == members.end() ? nullptr : std::get_if<T>(&member->second);
    }
};

/// Nothing when the text ends behind a key or nests too deeply.
std::optional<PlotStyleSection> parsePlotStyleText(std::string_view text);

} // namespace sheetwright::plotstyles
