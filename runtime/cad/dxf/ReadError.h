// The one way in which reading a drawing fails.
#pragma once

#include <stdexcept>

namespace sheetwright::dxf {

/// The file is unreadable, not DXF, or damaged in its structure. The message names the file and the place.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace sheetwright::dxf
