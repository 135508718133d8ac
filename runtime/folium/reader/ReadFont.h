// A font that a page came with. It is complete already, so only its widths matter: a simple font's, or those
// of a composite font whose codes are its glyph numbers.
#pragma once

#include "runtime/folium/fonts/DocumentFont.h"

#include <map>

namespace sheetwright::folium {

class ReadFont final : public DocumentFont {
public:
    explicit ReadFont(Object dict);

    std::size_t codeLength() const { return codeLength_; }
    Point use(std::string_view codes) override;

private:
    struct Range {
        int first = 0;
        double width = 0;
    };

    void addWidths(int firstCode, Node widths);
    void addCompositeWidths(Node list);

    std::size_t codeLength_ = 1;
    double defaultWidth_ = 0;
    std::map<int, Range> widths_; // by the last code of each range
};

} // namespace sheetwright::folium
