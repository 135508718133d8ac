/*
 * Measures text set in a font that came with a page. The constructor picks the code length and
 * fallback width from the dictionary, then fills one map from either kind of width list. After
 * that, use() cuts a string into codes and adds up their widths, before font size or spacing.
 */
#include "runtime/folium/reader/ReadFont.h"

#include "runtime/folium/core/Failure.h"

namespace sheetwright::folium {

namespace {

// The dictionary that has the metrics: the font's own, or that of a composite font's descendant.
Node metricsOf(Object dict) {
    Node descendants = entryOf(nodeOf(dict), "/DescendantFonts");
    return descendants.isArray() ? descendants.getArrayItem(0) : nodeOf(dict);
}

Node descriptorOf(Object dict) {
    return entryOf(metricsOf(dict), "/FontDescriptor");
}

} // namespace

ReadFont::ReadFont(Object dict)
    : DocumentFont(dict, emsOf(descriptorOf(dict), "/Ascent", 1), emsOf(descriptorOf(dict), "/Descent", 0)) {
    Node font = nodeOf(dict);
    if (entryOf(font, "/Encoding").isNameAndEquals("/Identity-H")) {
        codeLength_ = 2;
        defaultWidth_ = emsOf(metricsOf(dict), "/DW", 1);
        addCompositeWidths(entryOf(metricsOf(dict), "/W"));
    } else if (entryOf(font, "/Widths").isArray() && !font.hasKey("/FontMatrix")) {
        // A font with its own /FontMatrix measures widths in that matrix's units, so it does not
        // come here.
        defaultWidth_ = emsOf(descriptorOf(dict), "/MissingWidth", 0);
        addWidths(font.getKey("/FirstChar").getIntValueAsInt(), font.getKey("/Widths"));
    } else {
        fail(ErrorCode::BadDocument, "a page has a font whose text cannot be measured");
    }
}

void ReadFont::addWidths(int firstCode, Node widths) {
    int code = static_cast<std::uint16_t>(firstCode);
    for (Node width : widths.getArrayAsVector()) {
        widths_[code] = {code, width.getNumericValue() / kGlyphUnits};
        ++code;
    }
}

// Its entries are a first code with an array of widths, or a first code, a last code and one width.
void ReadFont::addCompositeWidths(Node list) {
    std::vector<Node> items = list.isArray() ? list.getArrayAsVector() : std::vector<Node>();
    // The list "5 [500 600] 10 20 700" steps by 2 and then by 3. A tail too short for a width adds
    // nothing.
    for (std::size_t i = 0; i + 1 < items.size(); i += items[i + 1].isArray() ? 2 : 3) {
        const int first = items[i].getIntValueAsInt();
        if (items[i + 1].isArray())
            addWidths(first, items[i + 1]);
        else if (i + 2 < items.size())
            widths_[items[i + 1].getIntValueAsInt()] = {first, items[i + 2].getNumericValue() / kGlyphUnits};
    }
}

Point ReadFont::use(std::string_view codes) {
    Point advance;
    for (; codes.size() >= codeLength_; codes.remove_prefix(codeLength_)) {
        int code = 0;
        for (const unsigned char byte : codes.substr(0, codeLength_))
            code = code << 8 | byte;
        // Keys are last codes, so the first key not below the code is the candidate. With 10 to 20
        // stored under 20, code 15 matches, code 5 fails the test on first, and code 25 finds the
        // end; the last two get the default.
        const auto range = widths_.lower_bound(code);
        advance.x +=
            range != widths_.end() && range->second.first <= code ? range->second.width : defaultWidth_;
    }
    return advance;
}

} // namespace sheetwright::folium
