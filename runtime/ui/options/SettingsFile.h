// The saved defaults: a TOML file whose keys are the long options.
#pragma once

#include "runtime/ui/options/Options.h"

#include <span>
#include <string>

namespace sheetwright::ui {

class SettingsFile {
public:
    /// The user's own, which need not exist.
    SettingsFile();
    explicit SettingsFile(std::u16string path) : path_(std::move(path)) {}

    /// The built-in defaults with the file's over them. What is wrong with the file is thrown with its line.
    Options load() const;

    /// Saves KEY=VALUE pairs, all or none; an empty value removes the key. Other lines and comments stay.
    /// Throws `UsageError` for a wrong pair.
    void change(std::span<const std::string> assignments) const;
    /// What the file would then hold.
    std::string changed(std::span<const std::string> assignments) const;

    /// Every setting as a line of such a file, those not saved as comments that show the default.
    std::string describe() const;

private:
    std::string read() const;

    std::u16string path_;
};

} // namespace sheetwright::ui
