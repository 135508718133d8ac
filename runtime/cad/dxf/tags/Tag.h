// A tag is the atom of DXF: a group code and one value, whose type the code decides.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

namespace sheetwright::dxf {

enum class ValueType : std::uint8_t { Text, Real, Bool, Int16, Int32, Int64, Bytes };

ValueType valueTypeOf(int groupCode);

/// Group codes that mean the same in every record. All others are told where they are read.
namespace group {
constexpr int kRecordType = 0;
constexpr int kHandle = 5;
constexpr int kSubclass = 100;
constexpr int kApplicationGroup = 102;
constexpr int kOwner = 330;
constexpr int kComment = 999;
constexpr int kApplicationName = 1001;
constexpr int kHighest = 1071;
} // namespace group

struct Tag {
    std::int16_t code = 0;
    bool isHexEncoded = false; ///< how `raw` holds a chunk of bytes
    bool isBadNumber = false;  ///< malformed, infinite or absurdly large, and so given as 0
    /// The length of `raw`, kept apart from its start and beside the small fields, so that a tag takes
    /// three words rather than four: a single record may hold millions of tags.
    std::uint32_t rawSize = 0;
    double real = 0; ///< the value of every numeric tag; always finite
    const char* rawStart = nullptr;

    /// The undecoded value of every other tag; it points into the file.
    std::string_view raw() const { return {rawStart, rawSize}; }
    /// Of at most `limits::kMaxDxfValueBytes`.
    void setRaw(std::string_view value) {
        rawStart = value.data();
        rawSize = static_cast<std::uint32_t>(value.size());
    }

    /// Unsigned 32-bit values, such as colours, keep their bits.
    int integer() const {
        constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
        constexpr double kHighest = std::numeric_limits<std::uint32_t>::max();
        return static_cast<int>(static_cast<std::int64_t>(std::clamp(real, kLowest, kHighest)));
    }
    bool flag() const { return real != 0; }
    double radians() const;           ///< of an angle stored in degrees
    std::uint64_t handle() const;     ///< 0 when the value is no handle
    std::string_view keyword() const; ///< `raw` without the blanks around it
};

} // namespace sheetwright::dxf
