/*
 * Looks up values by group code in a run of tags that it points to but does not own, so the tags
 * must stay in place while any run over them is used. Single values come from the first match;
 * coordinates start at an x tag, from which pointAt walks on. A search without a match stops at
 * end_, which lets cuts be chained.
 */
#include "runtime/cad/dxf/tags/Groups.h"

#include <charconv>

namespace sheetwright::dxf {
namespace {

constexpr int kToY = 10;
constexpr int kToZ = 20;

} // namespace

double Groups::radians(int code, double fallback) const {
    const Tag* tag = find(code);
    return tag ? tag->radians() : fallback;
}

std::uint64_t Groups::handle(int code) const {
    const Tag* tag = find(code);
    return tag ? tag->handle() : 0;
}

std::string_view Groups::raw(int code) const {
    const Tag* tag = find(code);
    return tag ? tag->raw() : std::string_view();
}

// Some producers write all x values of a record before the y values, so y and z are sought up to the next x.
AcGePoint3d Groups::pointAt(const Tag* x) const {
    // x must point into this run, since the walk goes up to end_. A y or z that is not found stays
    // 0.
    AcGePoint3d point(x->real, 0, 0);
    for (const Tag* tag = x + 1; tag != end_ && tag->code != x->code; ++tag) {
        if (tag->code == x->code + kToY) {
            point.y = tag->real;
        } else if (tag->code == x->code + kToZ) {
            point.z = tag->real;
            // A z right after its y completes the point, as in 10, 20, 30. Otherwise the walk goes
            // on, and a later y or z replaces an earlier one.
            if (tag[-1].code == x->code + kToY)
                break;
        }
    }
    return point;
}

AcGePoint2d Groups::point2d(int code, const AcGePoint2d& fallback) const {
    // The fallback counts only as a whole: with an x but no y, y is 0 and not fallback.y.
    const AcGePoint3d found = point(code, {fallback.x, fallback.y, 0});
    return {found.x, found.y};
}

AcGePoint3d Groups::point(int code, const AcGePoint3d& fallback) const {
    const Tag* x = find(code);
    return x ? pointAt(x) : fallback;
}

AcGeVector3d Groups::vector(int code, const AcGeVector3d& fallback) const {
    const AcGePoint3d found = point(code, {fallback.x, fallback.y, fallback.z});
    return {found.x, found.y, found.z};
}

// Nearly every record lacks all three, so they are looked for in one pass rather than in three.
AcGeVector3d Groups::normal(int code) const {
    const Tag* x = nullptr;
    const Tag* y = nullptr;
    const Tag* z = nullptr;
    for (const Tag& tag : *this) {
        if (tag.code == code) {
            x = &tag;
            break;
        }
        if (tag.code == code + kToY && !y)
            y = &tag;
        else if (tag.code == code + kToZ && !z)
            z = &tag;
    }
    // With an x, pointAt takes y and z from after it, and those met before it are ignored. Without
    // one, a lone 230 of -1 still gives (0, 0, -1).
    const AcGePoint3d found = x ? pointAt(x) : AcGePoint3d(0, y ? y->real : 0, z ? z->real : 0);
    const AcGeVector3d direction(found.x, found.y, found.z);
    return direction.isZeroLength() ? AcGeVector3d::kZAxis : direction.normal();
}

std::size_t Groups::count(int code) const {
    return static_cast<std::size_t>(
        std::count_if(begin_, end_, [code](const Tag& tag) { return tag.code == code; }));
}

std::vector<double> Groups::reals(int code) const {
    std::vector<double> values;
    values.reserve(count(code));
    for (const Tag& tag : *this)
        if (tag.code == code)
            values.push_back(tag.real);
    return values;
}

std::vector<AcGePoint2d> Groups::points2d(int code) const {
    std::vector<AcGePoint2d> values;
    values.reserve(count(code));
    for (const AcGePoint3d& point : points(code))
        values.emplace_back(point.x, point.y);
    return values;
}

std::vector<AcGePoint3d> Groups::points(int code) const {
    std::vector<AcGePoint3d> values;
    values.reserve(count(code));
    for (const Tag& tag : *this)
        if (tag.code == code)
            values.push_back(pointAt(&tag));
    return values;
}

std::vector<std::uint8_t> Groups::bytes(int code) const {
    std::vector<std::uint8_t> joined;
    for (const Tag& tag : *this)
        if (tag.code == code)
            appendBytes(tag, joined);
    return joined;
}

Groups Groups::after(int code) const {
    const Tag* tag = position(code);
    return {tag == end_ ? end_ : tag + 1, end_};
}

Groups Groups::after(int code, std::string_view keyword) const {
    for (const Tag& tag : *this)
        if (tag.code == code && tag.keyword() == keyword)
            return {&tag + 1, end_};
    return {end_, end_};
}

Groups Groups::subclass(std::string_view name) const {
    // When markers exist but none has this name, the result is empty, not the whole run.
    return has(group::kSubclass) ? after(group::kSubclass, name).before(group::kSubclass) : *this;
}

std::vector<Groups> Groups::splitAt(int code) const {
    std::vector<Groups> runs;
    runs.reserve(count(code));
    // Searching from start + 1 keeps a run from ending at its own first tag. Tags before the first
    // match are left out: code 10 over 70, 10, 20, 10, 20 gives two runs of 10, 20.
    for (const Tag* start = position(code); start != end_; start = runs.back().end())
        runs.emplace_back(start, Groups(start + 1, end_).position(code));
    return runs;
}

void appendBytes(const Tag& chunk, std::vector<std::uint8_t>& bytes) {
    if (!chunk.isHexEncoded) {
        const std::string_view raw = chunk.raw();
        bytes.insert(bytes.end(), raw.begin(), raw.end());
        return;
    }
    const std::string_view digits = chunk.keyword();
    // A last odd digit is dropped: 1A2 gives the single byte 26.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        // from_chars leaves its target alone when it fails, so an unreadable pair adds 0 and later
        // bytes keep their positions.
        std::uint8_t byte = 0;
        std::from_chars(digits.data() + i, digits.data() + i + 2, byte, 16);
        bytes.push_back(byte);
    }
}

} // namespace sheetwright::dxf
