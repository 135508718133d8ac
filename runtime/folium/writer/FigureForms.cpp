#include "runtime/folium/writer/FigureForms.h"

#include "runtime/folium/content/FigureRow.h"
#include "runtime/folium/content/PathElement.h"
#include "runtime/folium/writer/OperatorBuffer.h"

#include <atomic>

namespace sheetwright::folium {

namespace {

// A form costs about as much as this many copies of a letter, which compress to a few bytes each in the
// content around them.
constexpr int kCopiesWorthAForm = 64;

std::uint64_t newSerial() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

} // namespace

std::string_view operatorOf(PaintOp op) {
    if (!fills(op))
        return "S";
    if (strokes(op))
        return windsNonZero(op) ? "B" : "B*";
    return windsNonZero(op) ? "f" : "f*";
}

FigureForms::FigureForms(ObjectDoc& doc) : doc_(doc), serial_(newSerial()) {}

const Node* FigureForms::formFor(const FigureData& data, PaintOp op) {
    Figure& figure = figureOf(data, op);
    if (++figure.placements < kCopiesWorthAForm)
        return nullptr;
    if (!figure.form.isInitialized())
        figure.form = makeForm(data.data(), operatorOf(op));
    return &figure.form;
}

// A figure remembers its entry, for most placements are of figures that have been placed before. Figures
// with equal data share one entry all the same, for they come to the same form.
FigureForms::Figure& FigureForms::figureOf(const FigureData& data, PaintOp op) {
    FigureData::FormSlot& slot = data.formSlot();
    if (slot.forms == serial_ && slot.paintOp == static_cast<std::uint8_t>(op))
        return *static_cast<Figure*>(slot.entry);

    const PathData words = data.data();
    key_.assign(operatorOf(op));
    key_.append(reinterpret_cast<const char*>(words.data()), words.size_bytes());
    auto found = figures_.find(key_);
    if (found == figures_.end())
        found = figures_.emplace(key_, Figure{}).first;
    slot = {serial_, static_cast<std::uint8_t>(op), &found->second};
    return found->second;
}

Node FigureForms::makeForm(PathData data, std::string_view paintOperator) {
    OperatorBuffer operators;
    operators.path(data);
    operators.op(paintOperator);
    Node form = doc_.newFlateStream(operators.text());
    Node dict = form.getDict();
    dict.replaceKey("/Type", Node::newName("/XObject"));
    dict.replaceKey("/Subtype", Node::newName("/Form"));
    dict.replaceKey("/BBox", rectNode(pathBounds(data).grownBy(kStrokeRoom)));
    dict.replaceKey("/Resources", Node::newDictionary());
    return form;
}

} // namespace sheetwright::folium
