/*
 * Runs through a content stream one instruction at a time and builds a tree of elements. Each
 * operator is offered to the path, painting, state, text and structure readers in turn, and the
 * first to accept it ends the search. Path words gather until a painting operator turns them into
 * an element. Elements go to the innermost open list with the clip then in force, and the page's
 * own list is returned.
 */
#include "runtime/folium/reader/ContentReader.h"

#include "runtime/folium/content/PathElement.h"
#include "runtime/folium/content/ShadingElement.h"
#include "runtime/folium/content/XObjectElement.h"
#include "runtime/folium/core/Atoms.h"
#include "runtime/folium/reader/Instructions.h"
#include "runtime/folium/reader/ReadResources.h"
#include "runtime/folium/reader/StateReader.h"
#include "runtime/folium/reader/TextReader.h"
#include "runtime/system/Limits.h"

#include <optional>

namespace sheetwright::folium {

namespace {

// In the values used here plain Fill means the even-odd rule and WindingFill the nonzero one. The
// closing forms s, b and b* share the value of their open forms, since readPainting() adds the
// closing itself.
std::optional<PaintOp> paintOpOf(std::uint32_t code) {
    switch (code) {
    case opcode("n"):
        return PaintOp::None;
    case opcode("S"):
    case opcode("s"):
        return PaintOp::Stroke;
    case opcode("f"):
    case opcode("F"):
        return PaintOp::WindingFill;
    case opcode("f*"):
        return PaintOp::Fill;
    case opcode("B"):
    case opcode("b"):
        return PaintOp::WindingFillAndStroke;
    case opcode("B*"):
    case opcode("b*"):
        return PaintOp::FillAndStroke;
    default:
        return std::nullopt;
    }
}

class ContentReader {
public:
    ContentReader(ObjectDoc& doc, std::string_view operators, const Node& resources)
        : doc_(doc), in_(operators), resources_(doc, resources) {}

    Ref<ElementList> read() {
        while (in_.next()) {
            const std::uint32_t code = opcode(in_.operatorName());
            if (!readSegment(code) && !readPainting(code) && !state_.read() && !text_.read() &&
                !readStructure(code))
                in_.reject("an operator that cannot be kept");
        }
        // The outermost list reaches the others through its containers, so one still open at the
        // end of the data is included.
        return open_.front();
    }

private:
    bool readSegment(std::uint32_t code) {
        switch (code) {
        case opcode("m"):
            addSegment(kMoveTo);
            // Kept for `h`, which moves the pen back to where the subpath began.
            subpathStart_ = pen_;
            break;
        case opcode("l"):
            addSegment(kLineTo);
            break;
        case opcode("c"):
            addSegment(kCurveTo);
            break;
        case opcode("v"):
            // The pen serves as first control point and must be stored before addOperands() moves
            // it. From (10, 10), `20 30 40 50 v` gives a curve with 10 10 20 30 40 50.
            words_.insert(words_.end(), {kCurveTo, pen_[0], pen_[1]});
            addOperands(4);
            break;
        case opcode("y"):
            words_.push_back(kCurveTo);
            addOperands(4);
            // Here the end point doubles as second control point. addOperands() has just put it in
            // pen_, so `20 30 40 50 y` gives 20 30 40 50 40 50.
            words_.insert(words_.end(), pen_.begin(), pen_.end());
            break;
        case opcode("re"):
            addSegment(kRectangle);
            // addSegment() took the last two operands, width and height, for a point; the pen
            // belongs at the rectangle's corner.
            pen_ = subpathStart_ = {in_.fixed(0), in_.fixed(1)};
            break;
        case opcode("h"):
            words_.push_back(kClosePath);
            pen_ = subpathStart_;
            break;
        default:
            return false;
        }
        return true;
    }

    void addSegment(PathOperator pathOperator) {
        words_.push_back(pathOperator);
        addOperands(operandCount(pathOperator));
    }

    void addOperands(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            words_.push_back(in_.fixed(i));
        // The last pair is the new current point, so `count` must be at least 2.
        pen_ = {words_[words_.size() - 2], words_.back()};
    }

    bool readPainting(std::uint32_t code) {
        if (code == opcode("W") || code == opcode("W*")) {
            // Only noted: the clip takes effect at the painting operator that ends the path, so W
            // leaves the path's words in place.
            clipRule_ = code == opcode("W") ? PaintOp::WindingFill : PaintOp::Fill;
            return true;
        }
        const std::optional<PaintOp> op = paintOpOf(code);
        if (!op)
            return false;

        if (code == opcode("s") || code == opcode("b") || code == opcode("b*"))
            words_.push_back(kClosePath);
        if (op != PaintOp::None && !words_.empty())
            add(*makePath(*op));
        // Comes after add(), so that the path is painted under the old clip and the new one holds
        // for what follows. In `0 0 10 10 re W n` nothing is painted and the rectangle only
        // becomes a clip. The exchange resets the rule for the next path.
        if (const PaintOp rule = std::exchange(clipRule_, PaintOp::None); rule != PaintOp::None)
            state_.clipTo(*makePath(rule));
        words_.clear();
        return true;
    }

    Ref<PathElement> makePath(PaintOp op) const {
        Ref<PathElement> path = makeRef<PathElement>();
        path->setData(words_);
        path->setPaintOp(op);
        // The state is that at the painting operator, not at the first segment.
        path->setGraphicsState(state_.current.graphics);
        if (state_.current.transform != Matrix())
            path->setMatrix(state_.current.transform);
        return path;
    }

    bool readStructure(std::uint32_t code) {
        switch (code) {
        case opcode("Do"):
            addXObject(resources_.find("/XObject", in_.name(0)));
            break;
        case opcode("sh"):
            add(*makeRef<ShadingElement>(resources_.find("/Shading", in_.name(0)), state_.current.transform,
                                         state_.current.graphics));
            break;
        case opcode("BMC"):
            beginContainer({});
            break;
        case opcode("BDC"):
            // A name is looked up in the resources; an inline dictionary is parsed and made an
            // indirect object of the document, so both ways yield a handle.
            beginContainer(in_.operand(1).source.starts_with('/')
                               ? resources_.find("/Properties", in_.name(1))
                               : doc_.handle(doc_.indirect(in_.object(1))));
            break;
        case opcode("EMC"):
            // The first list is the page's own and has to stay.
            if (open_.size() == 1)
                in_.reject("no marked content to end");
            // Before the pop, so that the text lands in the container it was shown in.
            endText();
            open_.pop_back();
            break;
        case opcode("ET"):
            endText();
            break;
        default:
            return false;
        }
        return true;
    }

    void addXObject(Object stream) {
        if (!nodeOf(stream).isStream())
            in_.reject("an XObject that is not a stream");
        // An image or another kind of XObject has no form and passes null.
        const Ref<Form> form = nodeOf(stream).isFormXObject() ? Form::asItStands(stream) : nullptr;
        add(*makeRef<XObjectElement>(stream, state_.current.transform, state_.current.graphics, form));
    }

    void beginContainer(Object properties) {
        // The page's list counts too, so a limit of 3 allows three nested containers: the fourth
        // finds four lists open.
        if (open_.size() > limits::kMaxContentNesting)
            in_.reject("marked content that is nested too deeply");
        // Text gathered so far precedes the container and goes to the outer list first. A text
        // object that spans marked content is thus split into several elements.
        endText();
        const Ref<Container> container =
            makeRef<Container>(atomFromString(in_.name(0).substr(1)), properties);
        container->content = makeRef<ElementList>();
        // The parent must get the container before the new list is pushed, since back() then names
        // the new one.
        open_.back()->elements.emplace_back(container);
        open_.push_back(container->content);
    }

    void endText() {
        if (const Ref<TextElement> text = text_.take())
            add(*text);
    }

    void add(ElementBase& element) {
        element.clip = state_.current.clip;
        // The list takes its own reference, which is why callers may pass an element held only by
        // a temporary.
        open_.back()->elements.emplace_back(&element);
    }

    ObjectDoc& doc_;
    Instructions in_;
    ReadResources resources_;
    // Order matters from here up: the state reader refers to in_ and resources_, and the text
    // reader to in_ and the current state. They share one instruction, so next() moves them all
    // on.
    StateReader state_{in_, resources_};
    TextReader text_{in_, state_.current};
    std::vector<Ref<ElementList>> open_{makeRef<ElementList>()}; // the page's, then those of containers

    std::vector<PathWord> words_;
    std::array<Fixed, 2> pen_{};
    std::array<Fixed, 2> subpathStart_{};
    PaintOp clipRule_ = PaintOp::None;
};

} // namespace

Ref<ElementList> readContent(ObjectDoc& doc, std::string_view operators, const Node& resources) {
    return ContentReader(doc, operators, resources).read();
}

} // namespace sheetwright::folium
