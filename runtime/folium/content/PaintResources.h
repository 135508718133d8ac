// What a graphics state refers to: colour spaces, patterns and graphics-state parameters. A document keeps
// them all, so that states can be plain values.
#pragma once

#include "runtime/folium/objects/ObjectDoc.h"

#include <compare>
#include <deque>
#include <map>
#include <string>

namespace sheetwright::folium {

struct ColorSpace {
    enum class Kind { Gray, Rgb, Cmyk, Pattern, Other };

    Kind kind = Kind::Other;
    Atom family = Atom::None;
    int componentCount = 0;
    const ColorSpace* base = nullptr; // of a Pattern space, for uncoloured patterns
    Node description;                 // indirect; not set for a space that its name describes
};

/// Gray, RGB or CMYK.
const ColorSpace& deviceSpace(ColorSpace::Kind kind);

inline const ColorSpace& deviceGray() {
    return deviceSpace(ColorSpace::Kind::Gray);
}

struct Pattern {
    Node node;
    bool uncolored = false;
};

struct ExtGState {
    int overprintMode = 0;
    Atom blendMode = Atom::None; // none: normal
    Fixed fillAlpha = kFixedOne;
    Fixed strokeAlpha = kFixedOne;

    auto operator<=>(const ExtGState&) const = default;
};

class PaintResources {
public:
    explicit PaintResources(ObjectDoc& doc) : doc_(doc) {}

    const ColorSpace& colorSpace(Node description);
    const Pattern& addPattern(Node pattern);
    ExtGState& addExtGState() { return extGStates_.emplace_back(); }

    /// One dictionary for all equal states. It names every parameter, so it replaces whichever state was in
    /// force.
    Node dictionaryOf(const ExtGState& state);

private:
    ObjectDoc& doc_;
    std::map<std::string, ColorSpace> colorSpaces_; // by the text of the description
    std::deque<Pattern> patterns_;
    std::deque<ExtGState> extGStates_;
    std::map<ExtGState, Node> extGStateDictionaries_;
};

} // namespace sheetwright::folium
