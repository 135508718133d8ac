/*
 * Turns names and PDF objects into the colour spaces, patterns and extended graphics states that
 * painting refers to. The plain device spaces and the bare Pattern space are shared by the whole
 * process, while everything else belongs to the PaintResources of one document, reached through
 * the object's owner. Callers get pointers into these stores, so entries have to stay where they
 * are. Colour spaces are merged by their written form and state dictionaries by the state's value,
 * which keeps repeats out of the file.
 */
#include "runtime/folium/content/PaintResources.h"

#include "runtime/folium/core/Atoms.h"
#include "runtime/folium/core/Failure.h"
#include "runtime/folium/core/Tables.h"

#include <array>

namespace sheetwright::folium {

namespace {

using Kind = ColorSpace::Kind;

// In the order of their kinds.
const std::array<ColorSpace, 4>& namedSpaces() {
    // deviceSpace uses the kind as an index here, so a kind and its place must agree. The bare
    // Pattern space has no components, since no space lies beneath it.
    static const std::array<ColorSpace, 4> spaces{{{Kind::Gray, atomFromString("DeviceGray"), 1},
                                                   {Kind::Rgb, atomFromString("DeviceRGB"), 3},
                                                   {Kind::Cmyk, atomFromString("DeviceCMYK"), 4},
                                                   {Kind::Pattern, atomFromString("Pattern"), 0}}};
    return spaces;
}

const ColorSpace* newColorSpaceByName(Atom name) {
    for (const ColorSpace& space : namedSpaces()) {
        if (space.family == name)
            return &space;
    }
    fail(ErrorCode::BadParameter, "no colour space is named " + slashedName(name));
}

Atom atomOf(Node name) {
    if (!name.isName())
        fail(ErrorCode::BadParameter, "a colour space has no family name");
    // Drops the leading slash, which atoms leave out: "/DeviceRGB" becomes "DeviceRGB".
    return atomFromString(name.getName().substr(1));
}

// The caller has already made sure that the first item is a name. An ICC profile states its count
// in /N, and DeviceN has one component for each colorant name, so two names give 2. Families not
// listed, such as Separation and Indexed, take 1.
int componentCountOf(Node description) {
    const std::string family = description.getArrayItem(0).getName();
    Node parameters = description.getArrayItem(1);
    if (family == "/ICCBased" && parameters.isStream())
        return parameters.getDict().getKey("/N").getIntValueAsInt();
    if (family == "/DeviceN")
        return parameters.getArrayNItems();
    return family == "/CalRGB" || family == "/Lab" ? 3 : 1;
}

const ColorSpace* newColorSpaceFromObj(Object description) {
    return &ownerOf(description).paintResources().colorSpace(nodeOf(description));
}

Atom colorSpaceFamily(const ColorSpace* space) {
    return required(space).family;
}

int colorSpaceComps(const ColorSpace* space) {
    return required(space).componentCount;
}

// Nothing is looked up: adding the same pattern twice gives two entries.
const Pattern* newPatternFromObj(Object pattern) {
    return &ownerOf(pattern).paintResources().addPattern(nodeOf(pattern));
}

ExtGState* newExtGState(ObjectDoc* doc) {
    return &required(doc).paintResources().addExtGState();
}

void extGStateSetOverprintMode(ExtGState* state, int mode) {
    required(state).overprintMode = mode;
}

void extGStateSetBlendMode(ExtGState* state, Atom mode) {
    // Normal is stored as None, so that there is one value for it when states are compared.
    // dictionaryOf writes None back as /Normal.
    required(state).blendMode = atomString(mode) == "Normal" ? Atom::None : mode;
}

// Values outside 0 to 1 are brought to the nearer end, so 1.5 is stored as 1.
void extGStateSetFillAlpha(ExtGState* state, Fixed alpha) {
    required(state).fillAlpha = std::clamp(alpha, 0, kFixedOne);
}

void extGStateSetStrokeAlpha(ExtGState* state, Fixed alpha) {
    required(state).strokeAlpha = std::clamp(alpha, 0, kFixedOne);
}

} // namespace

const ColorSpace& deviceSpace(Kind kind) {
    return namedSpaces()[static_cast<std::size_t>(kind)];
}

// A name, or an array holding only a name, leads to the shared spaces and adds nothing to the
// document. Longer arrays are kept once for each distinct description.
const ColorSpace& PaintResources::colorSpace(Node description) {
    if (!description.isArray())
        return *newColorSpaceByName(atomOf(description));
    if (description.getArrayNItems() < 2)
        return *newColorSpaceByName(atomOf(description.getArrayItem(0)));

    // The key is the description itself rather than a reference to it, so two separate objects
    // with equal contents find the same space.
    const std::string key = description.unparseResolved();
    if (const auto known = colorSpaces_.find(key); known != colorSpaces_.end())
        return known->second;

    ColorSpace space{.family = atomOf(description.getArrayItem(0))};
    if (atomString(space.family) == "Pattern") {
        Node base = description.getArrayItem(1);
        // Checked before the call below, which would otherwise recurse without end for an array
        // that has itself as its base.
        if (base.isArray() && base.getArrayItem(0).isNameAndEquals("/Pattern"))
            fail(ErrorCode::BadParameter, "a Pattern colour space lies over another");
        space.kind = Kind::Pattern;
        space.base = &colorSpace(base);
    }
    // A Pattern space counts the components of its base, so [/Pattern /DeviceCMYK] has 4.
    space.componentCount = space.base ? space.base->componentCount : componentCountOf(description);
    // The count may come straight from the file, and a Color has room for a fixed number of
    // components.
    if (space.componentCount < 0 || space.componentCount > static_cast<int>(Color().components.size()))
        fail(ErrorCode::BadParameter, "a colour space has too many components");
    // Done after the checks, so a description that is refused gets no indirect object of its own.
    space.description = description.isIndirect() ? description : doc_.indirect(description);
    return colorSpaces_.emplace(key, std::move(space)).first->second;
}

const Pattern& PaintResources::addPattern(Node pattern) {
    constexpr int kUncoloredPaintType = 2;
    // Only a stream is asked for its paint type. A pattern given as a plain dictionary, as shading
    // patterns are, counts as coloured.
    Node paintType = pattern.isStream() ? pattern.getDict().getKey("/PaintType") : Node::newNull();
    return patterns_.emplace_back(
        Pattern{pattern.isIndirect() ? pattern : doc_.indirect(pattern),
                paintType.isInteger() && paintType.getIntValue() == kUncoloredPaintType});
}

Node PaintResources::dictionaryOf(const ExtGState& state) {
    constexpr int kAlphaDecimals = 4;
    // The look-up adds an uninitialized node for a state not seen before, which the test below
    // takes as the sign to build the dictionary. Changing a state afterwards leads to another
    // entry and leaves the dictionary already made untouched.
    Node& dictionary = extGStateDictionaries_[state];
    if (!dictionary.isInitialized()) {
        dictionary = doc_.indirect(dictNode(
            {{"/Type", Node::newName("/ExtGState")},
             {"/OPM", Node::newInteger(state.overprintMode)},
             {"/BM", state.blendMode == Atom::None ? Node::newName("/Normal") : nameNode(state.blendMode)},
             {"/ca", Node::newReal(fixedToFloat(state.fillAlpha), kAlphaDecimals)},
             {"/CA", Node::newReal(fixedToFloat(state.strokeAlpha), kAlphaDecimals)}}));
    }
    return dictionary;
}

void addPaintOperations(Tables& tables) {
    PageCraftTable& craft = tables.pageCraft;
    craft.newColorSpaceByName = elementEntry<newColorSpaceByName>;
    craft.newColorSpaceFromObj = entry<newColorSpaceFromObj>;
    craft.newPatternFromObj = entry<newPatternFromObj>;
    craft.newExtGState = entry<newExtGState>;
    craft.extGStateSetOverprintMode = entry<extGStateSetOverprintMode>;
    craft.extGStateSetBlendMode = entry<extGStateSetBlendMode>;
    craft.extGStateSetFillAlpha = entry<extGStateSetFillAlpha>;
    craft.extGStateSetStrokeAlpha = entry<extGStateSetStrokeAlpha>;
    tables.pageScan.colorSpaceFamily = elementEntry<colorSpaceFamily>;
    tables.pageScan.colorSpaceComps = elementEntry<colorSpaceComps>;
}

} // namespace sheetwright::folium
