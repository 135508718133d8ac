// A value tagged with a DXF group code. Lists of them are extended data, Xrecords and an object's DXF groups.
#pragma once

#include "runtime/cad/geometry/AcGePoint3d.h"
#include "runtime/cad/rx/AcDbObjectId.h"

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace sheetwright {

namespace AcDb {

/// The groups that are read outside the DXF reader.
enum DxfCode : std::int16_t {
    kDxfText = 1,
    kDxfThickness = 39,
    kDxfInt16 = 70,
    kDxfInt32 = 90,
    kDxfNormal = 210,
    kDxfRenderMode = 281,
    kDxfXdAsciiString = 1000,
    kDxfRegAppName = 1001,
    kDxfXdControlString = 1002,
    kDxfXdHandle = 1005,
    kDxfXdXCoord = 1010,
    kDxfXdReal = 1040,
    kDxfXdInteger16 = 1070,
    kDxfXdInteger32 = 1071,
};

} // namespace AcDb

struct Resbuf {
    /// Binary chunks are text with one character for each byte.
    using Value = std::variant<std::int64_t, double, AcGePoint3d, std::u16string, AcDbObjectId>;

    std::int16_t restype = 0;
    Value resval;

    // Each gives zero, or an empty text, when the value is of another kind. Integers and reals stand for each
    // other.
    std::int64_t integer() const;
    double real() const;
    AcGePoint3d point() const;
    std::u16string_view text() const;
    AcDbObjectId objectId() const;
};

using ResbufChain = std::vector<Resbuf>;

/// The first item with that code, or null.
const Resbuf* findGroup(std::span<const Resbuf> chain, int code);

} // namespace sheetwright
