// A run of tags, with the questions that a reader asks of it. Most records are read by asking for each group
// by its code; lists are read by walking the tags or by splitting the run where each item starts.
#pragma once

#include "runtime/cad/dxf/tags/Tag.h"
#include "runtime/cad/geometry/AcGePoint2d.h"
#include "runtime/cad/geometry/AcGePoint3d.h"
#include "runtime/cad/geometry/AcGeVector3d.h"

#include <span>
#include <vector>

namespace sheetwright::dxf {

class Groups {
public:
    Groups() = default;
    Groups(const Tag* begin, const Tag* end) : begin_(begin), end_(end) {}

    const Tag* begin() const { return begin_; }
    const Tag* end() const { return end_; }
    bool empty() const { return begin_ == end_; }

    /// The first tag with the code, or null.
    const Tag* find(int code) const {
        const Tag* tag = position(code);
        return tag == end_ ? nullptr : tag;
    }
    bool has(int code) const { return position(code) != end_; }
    std::size_t count(int code) const;

    /// The value of the first tag with the code, or the fallback.
    double real(int code, double fallback = 0) const {
        const Tag* tag = find(code);
        return tag ? tag->real : fallback;
    }
    int integer(int code, int fallback = 0) const {
        const Tag* tag = find(code);
        return tag ? tag->integer() : fallback;
    }
    bool flag(int code, bool fallback = false) const { return real(code, fallback) != 0; }
    double radians(int code, double fallback = 0) const; ///< of an angle stored in degrees
    std::uint64_t handle(int code) const;
    std::string_view raw(int code) const; ///< undecoded; ReadContext::text decodes it

    /// Coordinates are named by the code of x; y and z have that code plus 10 and plus 20.
    AcGePoint2d point2d(int code, const AcGePoint2d& fallback = {}) const;
    AcGePoint3d point(int code, const AcGePoint3d& fallback = {}) const;
    AcGeVector3d vector(int code, const AcGeVector3d& fallback = {}) const;
    /// A unit vector; the z axis when it is absent or has no length.
    AcGeVector3d normal(int code = 210) const;

    /// Every value with the code, in order.
    std::vector<double> reals(int code) const;
    std::vector<AcGePoint2d> points2d(int code) const;
    std::vector<AcGePoint3d> points(int code) const;
    std::vector<std::uint8_t> bytes(int code) const; ///< the chunks, joined

    Groups before(int code) const { return {begin_, position(code)}; } // all of it when the code is absent
    Groups from(int code) const { return {position(code), end_}; }     // empty when the code is absent
    Groups after(int code) const;
    /// What follows the first tag with this code and value; empty when there is none.
    Groups after(int code, std::string_view keyword) const;
    /// The tags of one subclass. Files that are too old for subclass markers give the whole run.
    Groups subclass(std::string_view name) const;
    /// One run for each tag with the code, reaching from that tag to the next.
    std::vector<Groups> splitAt(int code) const;

private:
    const Tag* position(int code) const {
        return std::find_if(begin_, end_, [code](const Tag& tag) { return tag.code == code; });
    }
    AcGePoint3d pointAt(const Tag* x) const;

    const Tag* begin_ = nullptr;
    const Tag* end_ = nullptr;
};

/// The bytes of one chunk of binary data.
void appendBytes(const Tag& chunk, std::vector<std::uint8_t>& bytes);

} // namespace sheetwright::dxf
