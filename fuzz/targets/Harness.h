// What the targets share: files for an input to lie in, and a whole conversion within this process.
#pragma once

#include "runtime/ui/options/Options.h"

#include <functional>
#include <string>
#include <string_view>

namespace sheetwright {
class AcDbDatabase;
}

namespace sheetwright::fuzz {

/// Writes a file in the private folder, where drawings find it by its name, and gives its path.
std::u16string placeFile(std::u16string_view name, std::string_view bytes);

/// A drawing may be refused as unreadable. One that was read must convert, or the process aborts.
void convert(std::string_view dxf, ui::Options options = {},
             const std::function<void(AcDbDatabase&)>& prepare = {});

} // namespace sheetwright::fuzz
