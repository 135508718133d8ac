/*
 * Rewrites the paths of a page so that runs of short lines become curves. Each path is read
 * segment by segment: lines are gathered into a run, and any other operator first sends the run
 * through `FitPointRun`, whose callbacks add the result to the new path. The new path replaces the
 * old one only if it is shorter.
 */
#include "module/plotroute/fitting/FitPagePaths.h"

#include "module/plotroute/ContentElements.h"
#include "module/plotroute/fitting/FitPointRun.h"

namespace sheetwright {
namespace {

class PathFitter {
public:
    PathFitter() {
        // The callbacks hold `this`, so a copied fitter would write into the original; copying is
        // therefore ruled out below.
        context_.line = [this](const AcGePoint2d& end) { append(folium::kLineTo, {end}); };
        context_.curve = [this](const AcGePoint2d& first, const AcGePoint2d& second, const AcGePoint2d& end) {
            append(folium::kCurveTo, {first, second, end});
        };
    }
    PathFitter(const PathFitter&) = delete;
    PathFitter& operator=(const PathFitter&) = delete;

    void fitPathCurves(folium::Element* path) {
        const folium::PathData data = PageScan.pathData(path);
        words_.clear();
        run_.assign(1, subpathStart_ = {});
        for (folium::PathData rest = data; !rest.empty();) {
            // The operator takes one word and each coordinate another: a line has 3 words, a curve
            // 7.
            const std::size_t length = 1 + folium::operandCount(rest[0]);
            read(rest.first(length));
            rest = rest.subspan(length);
        }
        // Lines at the end of the path have no operator after them to flush the run.
        FitPointRun(run_, context_);
        // Nine lines take 27 words and one curve takes 7, so that path is replaced. With nothing
        // gained, the original stays untouched.
        if (words_.size() < data.size())
            PageCraft.setPathData(path, words_);
    }

private:
    void read(folium::PathData segment) {
        const auto pointAt = [&](std::size_t index) {
            return AcGePoint2d(folium::fixedToFloat(segment[index]),
                               folium::fixedToFloat(segment[index + 1]));
        };
        if (segment[0] == folium::kLineTo)
            return run_.push_back(pointAt(1));

        // The pending lines must be written before this segment, or the path would change its
        // order.
        FitPointRun(run_, context_);
        words_.insert(words_.end(), segment.begin(), segment.end());
        if (segment[0] == folium::kMoveTo || segment[0] == folium::kRectangle)
            subpathStart_ = pointAt(1);
        // The run always starts with the current point, so it is never empty: the end of a curve,
        // or else the start of the subpath, to which closing also returns.
        run_.assign(1, segment[0] == folium::kCurveTo ? pointAt(5) : subpathStart_);
    }

    void append(folium::PathOperator op, std::initializer_list<AcGePoint2d> points) {
        words_.push_back(op);
        for (const AcGePoint2d& point : points) {
            words_.push_back(folium::floatToFixed(point.x));
            words_.push_back(folium::floatToFixed(point.y));
        }
    }

    CurveFitContext context_;
    std::vector<folium::PathWord> words_;
    std::vector<AcGePoint2d> run_; ///< the current point, and the ends of the lines since
    AcGePoint2d subpathStart_;
};

} // namespace

void FitPagePaths(folium::Content* content) {
    PathFitter fitter;
    ForEachPaintedElement(content, [&](folium::Element* element) {
        if (PageScan.elemType(element) == folium::ElementType::Path)
            fitter.fitPathCurves(element);
    });
}

} // namespace sheetwright
