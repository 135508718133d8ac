/*
 * Rebuilds a path so that subpaths whose ends touch become one, whatever their order or direction.
 * The operations are first split into chains of segments; the joiner then merges each new chain
 * with the open ones it meets. The result replaces the path's content, closed chains first, each
 * as a figure of its own. Closing operations come back as plain lines.
 */
#include "module/capture/paths/NormalizePath.h"

#include "module/capture/paths/GeometricPath.h"
#include "runtime/cad/geometry/curves/CubicBezier.h"

#include <algorithm>
#include <deque>
#include <list>
#include <utility>

namespace sheetwright {
namespace {

struct Segment {
    CubicBezier shape; // of a line, only the ends count
    bool isLine = false;
};

// Never empty once it is in a list.
struct Subpath {
    std::deque<Segment> segments;

    const AcGePoint3d& start() const { return segments.front().shape.start; }
    const AcGePoint3d& end() const { return segments.back().shape.end; }
    bool isClosed() const { return start().isEqualTo(end()); }

    void reverse() {
        std::ranges::reverse(segments);
        for (Segment& segment : segments)
            segment.shape = segment.shape.reversed();
    }
};

// Adds `other` to whichever end of the chain it touches, if any.
bool attach(Subpath& chain, Subpath& other) {
    const bool atEnd = other.start().isEqualTo(chain.end()) || other.end().isEqualTo(chain.end());
    if (!atEnd && !other.start().isEqualTo(chain.start()) && !other.end().isEqualTo(chain.start()))
        return false;
    // With a chain from A to B and another from C to B, the other is turned round to run from B to
    // C, which gives A to C.
    if (atEnd ? !other.start().isEqualTo(chain.end()) : !other.end().isEqualTo(chain.start()))
        other.reverse();
    chain.segments.insert(atEnd ? chain.segments.end() : chain.segments.begin(), other.segments.begin(),
                          other.segments.end());
    return true;
}

class Joiner {
public:
    void add(Subpath subpath) {
        if (subpath.segments.empty())
            return;
        // One pass is enough. The chains already passed touch neither the new subpath nor, as open
        // chains never touch each other, the chain it merges with. A subpath that closes stops
        // looking for partners.
        for (auto chain = open_.begin(); chain != open_.end() && !subpath.isClosed();) {
            if (attach(*chain, subpath)) {
                subpath = std::move(*chain);
                chain = open_.erase(chain);
            } else {
                ++chain;
            }
        }
        (subpath.isClosed() ? closed_ : open_).push_back(std::move(subpath));
    }

    std::list<Subpath> finish() {
        closed_.splice(closed_.end(), open_);
        return std::move(closed_);
    }

private:
    std::list<Subpath> open_; // no two of them touch
    std::list<Subpath> closed_;
};

std::list<Subpath> joinSubpaths(const GeometricPath& path) {
    Joiner joiner;
    Subpath subpath;
    AcGePoint3d figureStart;
    AcGePoint3d current;
    const auto lineTo = [&](const AcGePoint3d& point) {
        // Lines of no length are left out, so a subpath that is only a dot has no segments and is
        // ignored by the joiner.
        if (point.isEqualTo(current))
            return;
        subpath.segments.push_back({{current, current, point, point}, true});
        current = point;
    };
    path.forEach([&](PathOp op, const AcGePoint3d* points) {
        if (op == PathOp::LineTo) {
            lineTo(points[0]);
        } else if (op == PathOp::CurveTo) {
            subpath.segments.push_back({{points[0], points[1], points[2], points[3]}});
            current = points[3];
        } else if (op == PathOp::ClosePath) {
            // The close becomes a real line, unless the subpath is back at its start already, so
            // that closed and open subpaths can be compared by their ends alone.
            lineTo(figureStart);
        } else {
            // A move hands over the subpath before it; the first move hands over an empty one,
            // which is ignored.
            joiner.add(std::exchange(subpath, {}));
            figureStart = current = points[0];
        }
    });
    // No move follows the last subpath, so it is handed over here.
    joiner.add(std::move(subpath));
    return joiner.finish();
}

} // namespace

void NormalizePath(GeometricPath& path) {
    // Built apart, so that the capacity of `path` has no say.
    GeometricPath joined;
    for (const Subpath& subpath : joinSubpaths(path)) {
        joined.beginFigure(subpath.start());
        for (const Segment& segment : subpath.segments) {
            if (segment.isLine)
                joined.lineTo(segment.shape.end);
            else
                joined.addBezierSegments({&segment.shape, 1});
        }
    }
    path.reset();
    // The path is empty by now, so append does not set off the capacity callback, however long the
    // joined path is.
    path.append(joined);
}

} // namespace sheetwright
