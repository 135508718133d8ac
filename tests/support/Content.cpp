/*
 * Interprets the operators of a page's content stream and records each painted path, each image's
 * box and the number of forms placed. Operands are gathered until their operator arrives, which
 * then updates the graphics state, builds or paints the path, or opens and closes marked content.
 * Points are transformed as they are read, widths and dashes when the path is painted. A form is
 * read by a nested reader that starts from the current state and adds to the same result.
 */
#include "tests/support/Content.h"

#include <qpdf/QPDFMatrix.hh>
#include <qpdf/QPDFObjectHandle.hh>

namespace sheetwright::test {
namespace {

// What q saves and Q restores. The look is a Path without subpaths, so painting starts from a copy
// of it.
struct GraphicsState {
    QPDFMatrix matrix;
    Path look;
};

// One reader serves one content stream. Saved states, operands, unfinished subpaths and open marks
// are its own, so a form cannot disturb those of the content around it.
class ContentReader : public QPDFObjectHandle::ParserCallbacks {
public:
    ContentReader(Content& content, QPDFObjectHandle resources, GraphicsState state)
        : content_(content), resources_(std::move(resources)), state_(std::move(state)) {}

    void handleObject(QPDFObjectHandle object) override {
        if (!object.isOperator())
            return operands_.push_back(object);
        const std::string name = object.getOperatorValue();
        changeState(name);
        // Comes before painting, because s, b and b* close the last subpath and then paint it.
        buildPath(name);
        paintPath(name);
        markContent(name);
        if (name == "Do")
            place(resource("/XObject", 0));
        // Operators that are not handled get here too, so their operands do not pile up in front
        // of the next one's.
        operands_.clear();
    }

    void handleEOF() override {}

private:
    double number(std::size_t index) { return operands_.at(index).getNumericValue(); }
    int integer(std::size_t index) { return static_cast<int>(number(index)); }

    QPDFObjectHandle resource(const char* kind, std::size_t operand) {
        return resources_.getKey(kind).getKey(operands_.at(operand).getName());
    }

    Point onPage(double x, double y) const {
        Point point;
        state_.matrix.transform(x, y, point.x, point.y);
        return point;
    }

    // With fewer than three operands the first one serves all channels, so "0.5 g" gives 128 three
    // times. A pattern name in first place gives the default colour.
    Colour colourOperands() {
        const auto channel = [&](std::size_t index) {
            return static_cast<int>(std::lround(255 * number(operands_.size() < 3 ? 0 : index)));
        };
        return operands_.front().isNumber() ? Colour{channel(0), channel(1), channel(2)} : Colour{};
    }

    void changeState(const std::string& name) {
        Path& look = state_.look;
        if (name == "q") {
            saved_.push_back(state_);
        } else if (name == "Q") {
            state_.matrix = saved_.back().matrix;
            // Marked content nests independently of q and Q, so the layers open now must outlive
            // the restored look.
            saved_.back().look.layers = look.layers;
            look = saved_.back().look;
            saved_.pop_back();
        } else if (name == "cm") {
            state_.matrix.concat({number(0), number(1), number(2), number(3), number(4), number(5)});
        } else if (name == "w") {
            look.lineWidth = number(0);
        } else if (name == "J") {
            look.lineCap = integer(0);
        } else if (name == "j") {
            look.lineJoin = integer(0);
        } else if (name == "d") {
            look.dashes.clear();
            for (QPDFObjectHandle dash : operands_.at(0).getArrayAsVector())
                look.dashes.push_back(dash.getNumericValue());
            look.dashPhase = number(1);
        } else if (name == "RG" || name == "G" || name == "SC" || name == "SCN") {
            look.strokeColour = colourOperands();
        } else if (name == "rg" || name == "g" || name == "sc" || name == "scn") {
            look.fillColour = colourOperands();
            // A pattern is named by the last operand, after the numbers of its colour if it has
            // any.
            look.patterned = operands_.back().isName();
        } else if (name == "gs") {
            // getValueAsNumber() leaves its argument alone when the entry is no number, so a
            // dictionary without /CA or /ca keeps the opacity in force.
            resource("/ExtGState", 0).getKey("/CA").getValueAsNumber(look.strokeOpacity);
            resource("/ExtGState", 0).getKey("/ca").getValueAsNumber(look.fillOpacity);
        }
    }

    void buildPath(const std::string& name) {
        if (name == "m") {
            subpaths_.push_back({{onPage(number(0), number(1))}});
        } else if (name == "l" || name == "c" || name == "v" || name == "y") {
            if (subpaths_.empty())
                throw std::runtime_error("a path segment has no current point");
            // After a subpath is closed the current point is its start, so a segment that follows
            // without an m begins a new subpath there.
            if (subpaths_.back().closed)
                subpaths_.push_back({{subpaths_.back().points.front()}});
            // The end point is the last pair of operands for all four operators: the only pair of
            // l, the third of c, the second of v and y.
            subpaths_.back().points.push_back(
                onPage(number(operands_.size() - 2), number(operands_.size() - 1)));
            subpaths_.back().curves += name != "l";
        } else if (name == "re") {
            // The operands are a corner, a width and a height: "10 20 30 40 re" reaches to 40 and
            // 60. All four corners are transformed, as the matrix may turn the rectangle.
            const double x = number(0), y = number(1), right = x + number(2), top = y + number(3);
            subpaths_.push_back(
                {{onPage(x, y), onPage(right, y), onPage(right, top), onPage(x, top)}, 0, true});
        } else if ((name == "h" || name == "s" || name == "b" || name == "b*") && !subpaths_.empty()) {
            subpaths_.back().closed = true;
        }
    }

    void paintPath(const std::string& name) {
        // Lets through the painting operators alone or with a star, as in f and f*. The star test
        // turns away SC, sc, sh or BT, which begin with the same letters.
        if (name.size() > 2 || (name.size() == 2 && name[1] != '*') || name.find_first_of("SsfFBbn") != 0)
            return;
        Path path = state_.look;
        // Takes the subpaths even for n, which ends a path without painting it, so that they do
        // not leak into the next path.
        path.subpaths = std::exchange(subpaths_, {});
        path.stroked = name.find_first_of("SsBb") == 0;
        path.filled = name.find_first_of("fFBb") == 0;

        const QPDFMatrix& m = state_.matrix;
        // The root of the determinant is the mean scale: a matrix of 2 0 0 2 gives 2, and one that
        // only turns gives 1. It is applied to the copy, so the state keeps its own units.
        const double scale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
        path.lineWidth *= scale;
        path.dashPhase *= scale;
        for (double& dash : path.dashes)
            dash *= scale;
        if (path.stroked || path.filled)
            content_.paths.push_back(std::move(path));
    }

    void markContent(const std::string& name) {
        if (name == "BDC" || name == "BMC") {
            // Every mark is noted, whether it is a layer or not, so that each EMC knows if it has
            // a layer to take away.
            marksLayer_.push_back(operands_.at(0).isNameAndEquals("/OC"));
            if (marksLayer_.back())
                state_.look.layers.push_back(groupName(resource("/Properties", 1)));
        } else if (name == "EMC") {
            if (marksLayer_.back())
                state_.look.layers.pop_back();
            marksLayer_.pop_back();
        }
    }

    static std::string groupName(QPDFObjectHandle group) {
        // A membership dictionary refers to one group or an array of them. Wrapping makes both an
        // array, of which the first group gives the name.
        if (group.hasKey("/OCGs"))
            group = group.getKey("/OCGs").wrapInArray().getArrayItem(0);
        return group.getKey("/Name").getUTF8Value();
    }

    void place(QPDFObjectHandle object) {
        // The false argument lets stencil masks count as images too.
        if (object.isImage(false)) {
            Box& bounds = content_.images.emplace_back();
            // An image fills the unit square. All four corners are needed, since two opposite ones
            // do not bound it once it is turned.
            for (const Point corner : {onPage(0, 0), onPage(1, 0), onPage(0, 1), onPage(1, 1)})
                bounds.add(corner);
            return;
        }
        ++content_.formPlacements;
        QPDFObjectHandle form = object.getDict();
        // A copy, so that nothing the form changes is left in the state of the content that places
        // it.
        GraphicsState inner = state_;
        if (form.hasKey("/Matrix"))
            inner.matrix.concat(QPDFMatrix(form.getKey("/Matrix").getArrayAsMatrix()));
        // A form without resources of its own uses those of the content around it.
        ContentReader reader(content_, form.hasKey("/Resources") ? form.getKey("/Resources") : resources_,
                             inner);
        object.parseAsContents(&reader);
    }

    Content& content_;
    QPDFObjectHandle resources_;
    GraphicsState state_;
    std::vector<GraphicsState> saved_;
    std::vector<QPDFObjectHandle> operands_;
    std::vector<Subpath> subpaths_;
    std::vector<bool> marksLayer_;
};

} // namespace

double Subpath::length() const {
    // The closing edge is not among the points. A closed rectangle of 30 by 40 has four of them
    // and a length of 140.
    double sum = closed ? distance(points.back(), points.front()) : 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        sum += distance(points[i - 1], points[i]);
    return sum;
}

Box Path::bounds() const {
    Box box;
    for (const Subpath& subpath : subpaths)
        for (const Point point : subpath.points)
            box.add(point);
    return box;
}

Content readContent(QPDFObjectHandle page) {
    Content content;
    // The default state has the identity matrix, so coordinates come out in page points.
    ContentReader reader(content, page.getKey("/Resources"), {});
    page.parsePageContents(&reader);
    return content;
}

} // namespace sheetwright::test
