/*
 * Appends one mesh vertex as twelve bytes, most significant first: the flag, x and y scaled to the
 * range, and the colour.
 */
#include "runtime/folium/writer/TriangleMesh.h"

#include <algorithm>
#include <limits>

namespace sheetwright::folium {
namespace {

constexpr char kStartsTriangle = 0;

void appendBigEndian(std::string& bytes, std::uint32_t value, int byteCount) {
    for (int i = byteCount - 1; i >= 0; --i)
        bytes += static_cast<char>(value >> 8 * i);
}

/// The range from `min` over `size` is spread over all 32-bit numbers.
std::uint32_t encodeCoordinate(double value, double min, double size) {
    constexpr double kLargest = std::numeric_limits<std::uint32_t>::max();
    // The clamp puts a point outside the range on its edge and keeps the conversion within 32
    // bits; a point halfway gives 2147483647, since the fraction is cut off.
    return static_cast<std::uint32_t>(std::clamp((value - min) / size, 0.0, 1.0) * kLargest);
}

} // namespace

void appendMeshVertex(std::string& data, const Point& point, std::uint32_t rgb, const Rect& range) {
    data += kStartsTriangle;
    appendBigEndian(data, encodeCoordinate(point.x, range.left, range.right - range.left), 4);
    appendBigEndian(data, encodeCoordinate(point.y, range.bottom, range.top - range.bottom), 4);
    appendBigEndian(data, rgb, 3);
}

} // namespace sheetwright::folium
