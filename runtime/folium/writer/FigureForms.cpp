#include "runtime/folium/writer/FigureForms.h"

#include "runtime/folium/content/PathElement.h"
#include "runtime/folium/writer/OperatorBuffer.h"

namespace sheetwright::folium {

namespace {

// A form costs about as much as this many copies of a letter, which compress to a few bytes each in the
// content around them.
constexpr int kCopiesWorthAForm = 64;

} // namespace

const Node* FigureForms::formFor(PathData data, std::string_view paintOperator) {
    // The key is built in place, for most figures have been seen before.
    key_.assign(paintOperator);
    key_.append(reinterpret_cast<const char*>(data.data()), data.size_bytes());
    auto found = figures_.find(key_);
    if (found == figures_.end())
        found = figures_.emplace(key_, Figure{}).first;
    Figure& figure = found->second;
    if (++figure.placements < kCopiesWorthAForm)
        return nullptr;
    if (!figure.form.isInitialized())
        figure.form = makeForm(data, paintOperator);
    return &figure.form;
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
