/*
 * Looks up a page's named resources and turns them into the objects that elements point to. find()
 * fetches the entry, and the other methods pass it to the document's shared paint resources or
 * build a font from it. Entries, patterns and fonts are kept by name, but graphics state
 * parameters by value, since two dictionaries may amount to the same set.
 */
#include "runtime/folium/reader/ReadResources.h"

#include "runtime/folium/core/Atoms.h"
#include "runtime/folium/core/Failure.h"

namespace sheetwright::folium {

namespace {

// Overrides just the entries present, so /ca alone leaves the stroke alpha as it was. An entry of
// another kind has no effect when it is /None, as in /SMask /None, and fails otherwise.
ExtGState changedBy(Node dict, ExtGState state) {
    for (auto [key, value] : dict.getDictAsMap()) {
        if (key == "/ca")
            state.fillAlpha = floatToFixed(value.getNumericValue());
        else if (key == "/CA")
            state.strokeAlpha = floatToFixed(value.getNumericValue());
        else if (key == "/OPM")
            state.overprintMode = value.getIntValueAsInt();
        else if (key == "/BM")
            state.blendMode =
                value.isNameAndEquals("/Normal") ? Atom::None : atomFromString(value.getName().substr(1));
        else if (key != "/Type" && !value.isNameAndEquals("/None"))
            fail(ErrorCode::BadDocument, "the graphics state parameter " + key + " cannot be kept");
    }
    return state;
}

} // namespace

Object ReadResources::find(const char* category, const std::string& name) {
    Object& object = objects_[category + name];
    if (!object) {
        Node node = entryOf(entryOf(resources_, category), name);
        if (node.isNull())
            fail(ErrorCode::BadDocument, "a page lacks its resource " + name);
        // A direct entry is made indirect once, and the stored handle lets later uses share that
        // object.
        object = doc_.handle(node.isIndirect() ? node : doc_.indirect(node));
    }
    return object;
}

const ColorSpace* ReadResources::colorSpace(const std::string& name) {
    const bool describesItself = name.starts_with("/Device") || name == "/Pattern";
    return &doc_.paintResources().colorSpace(describesItself ? Node::newName(name)
                                                             : nodeOf(find("/ColorSpace", name)));
}

const Pattern* ReadResources::pattern(const std::string& name) {
    const Pattern*& known = patterns_[name];
    if (!known)
        known = &doc_.paintResources().addPattern(nodeOf(find("/Pattern", name)));
    return known;
}

ReadFont* ReadResources::font(const std::string& name) {
    Ref<ReadFont>& known = fonts_[name];
    if (!known)
        known = makeRef<ReadFont>(find("/Font", name));
    return known;
}

const ExtGState* ReadResources::parameters(const std::string& name, const ExtGState* current) {
    const ExtGState wanted = changedBy(nodeOf(find("/ExtGState", name)), current ? *current : ExtGState());
    const auto [known, isNew] = parameters_.try_emplace(wanted);
    // The map starts with the defaults under null, so parameters that come back to them add
    // nothing.
    if (isNew)
        known->second = &(doc_.paintResources().addExtGState() = wanted);
    return known->second;
}

} // namespace sheetwright::folium
