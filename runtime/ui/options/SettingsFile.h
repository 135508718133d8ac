// The saved defaults: a TOML file whose keys are the long options.
#pragma once

#include "runtime/ui/options/Options.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sheetwright::ui {

class SettingsFile {
public:
    /// The user's own, which need not exist.
    SettingsFile();
    explicit SettingsFile(std::u16string path) : path_(std::move(path)) {}

    /// The built-in defaults with the file's over them. What is wrong with the file is thrown with its line.
    Options load() const;

    /// Saves KEY=VALUE pairs, all or none; an empty value removes the key, and a list given twice holds both
    /// values. Other lines and comments stay, and so does whatever else is wrong with a broken file, which
    /// can thus be mended one key at a time. Throws `UsageError` for a wrong pair.
    void change(std::span<const std::string> assignments) const;
    /// What the file would then hold.
    std::string changed(std::span<const std::string> assignments) const;

    /// The built-in defaults with the values of the pairs over them. Throws `UsageError` for a wrong pair.
    static Options assigned(std::span<const std::string> assignments);

    /// "settings.toml:3" for a key that the file holds.
    std::optional<std::string> placeOf(std::string_view key) const;

    /// Every setting as a line of such a file, those not saved as comments that show the default. A broken
    /// file is shown as it is, after a warning that says what is wrong with it.
    std::string describe() const;

private:
    std::string read() const;

    std::u16string path_;
};

} // namespace sheetwright::ui
