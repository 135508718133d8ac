// The per-user folder into which the server writes the menu file and the toolbar icons.
#pragma once

#include <optional>
#include <string>

namespace sheetwright {

/// Makes the folder; nothing when that fails.
std::optional<std::u16string> GetUserMenuFolder();

/// Deletes the files directly inside it, and then the folder unless something is left.
void DeleteUserMenuFolder();

} // namespace sheetwright
