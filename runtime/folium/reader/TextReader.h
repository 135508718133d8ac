// Follows the operators that place and show text, and gathers what they show as runs.
#pragma once

#include "runtime/folium/content/TextElement.h"

#include <string_view>

namespace sheetwright::folium {

class Instructions;
struct ReadState;

class TextReader {
public:
    TextReader(const Instructions& instructions, ReadState& state) : in_(instructions), state_(state) {}

    /// False when the current instruction is not about text.
    bool read();

    /// The runs shown since the last call; null when there are none.
    Ref<TextElement> take() { return std::exchange(text_, nullptr); }

private:
    void startLine(double x, double y);
    void advance(double distance);
    void show(std::string_view codes);
    void showAdjusted();
    void addRun(std::string_view codes);

    const Instructions& in_;
    ReadState& state_;
    Matrix lineStart_;
    Matrix pen_;
    Ref<TextElement> text_;
};

} // namespace sheetwright::folium
