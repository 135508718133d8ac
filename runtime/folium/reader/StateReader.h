// Follows the operators that change the graphics state, so that each element can take a copy of it.
#pragma once

#include "runtime/folium/content/Elements.h"
#include "runtime/folium/content/StoredState.h"

#include <vector>

namespace sheetwright::folium {

class Instructions;
class ReadFont;
class ReadResources;

/// All that "q" saves.
struct ReadState {
    GraphicsState graphics = defaultGState();
    Matrix transform;
    Ref<const ClipPaths> clip;

    ReadFont* font = nullptr;
    TextState text;
    double characterSpacing = 0;
    double wordSpacing = 0;
    double leading = 0;
    double rise = 0;
};

class StateReader {
public:
    StateReader(const Instructions& instructions, ReadResources& resources)
        : in_(instructions), resources_(resources) {}

    /// False when the current instruction is not about the state.
    bool read() { return readGeneral() || readColor() || readLineStyle() || readTextStyle(); }

    /// Narrows the clip to the inside of a path.
    void clipTo(ElementBase& path);

    ReadState current;

private:
    bool readGeneral();
    bool readColor();
    bool readLineStyle();
    bool readTextStyle();

    Color colorIn(const ColorSpace* space);
    LinePattern dashes() const;
    template <class Enumeration>
    Enumeration choiceUpTo(Enumeration last) const;

    const Instructions& in_;
    ReadResources& resources_;
    std::vector<ReadState> saved_;
};

} // namespace sheetwright::folium
