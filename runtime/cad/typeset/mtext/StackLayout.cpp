/*
 * Arranges the two rows of a stack by its kind, giving their starts, an optional rule, and the
 * height and advance of the box. The sizes for two rows with a gap are set first, and the special
 * kinds then overwrite what differs.
 */
#include "runtime/cad/typeset/mtext/StackLayout.h"

#include <algorithm>

namespace sheetwright::typeset {

namespace {

// In heights of the stacked characters, which are usually 0.7 of those around them.
constexpr double kGap = 0.4;
constexpr double kSurroundingHeight = 1 / 0.7;
constexpr double kSuperscriptRise = 0.85;
constexpr double kSubscriptDrop = 0.45;
constexpr double kDiagonalHeight = 1.7;
constexpr double kSlashGap = 0.45;
constexpr double kSlashWidth = 1.1;
constexpr double kBarOverhang = 0.1;

} // namespace

// Row widths are for characters of height 1, so they are scaled by the height and width factor.
StackLayout::StackLayout(const Stack& stack, const CharacterFormat& format, const Font& font)
    : upper(font, stack.upper, format.tracking), lower(font, stack.lower, format.tracking) {
    const double up = format.height;
    const double along = format.height * format.widthFactor;
    height = (2 + kGap) * up;
    advance = std::max(upper.advance(), lower.advance()) * along;
    upperStart.y = (1 + kGap) * up;

    if (stack.kind == Stack::Kind::Fraction) {
        const double barLength = (std::max(upper.width(), lower.width()) + 2 * kBarOverhang) * along;
        upperStart.x = (barLength - upper.width() * along) / 2;
        // At a scale of 10, rows 2 and 1 wide get a bar of 22 and start at 1 and 6.
        lowerStart.x = (barLength - lower.width() * along) / 2;
        rule = {{0, height / 2}, {barLength, height / 2}};
        advance += 2 * kBarOverhang * along;
    } else if (stack.kind == Stack::Kind::Diagonal) {
        height = kDiagonalHeight * up;
        upperStart.y = height - up;
        lowerStart.x = (upper.width() + kSlashGap) * along;
        // The slash is centred in the gap but wider than it, so it reaches below the upper row and
        // above the lower.
        const double slashMiddle = lowerStart.x - kSlashGap / 2 * along;
        rule = {{slashMiddle - kSlashWidth / 2 * along, 0}, {slashMiddle + kSlashWidth / 2 * along, height}};
        advance = lowerStart.x + lower.advance() * along;
    } else if (stack.upper.empty() || stack.lower.empty()) {
        // An index sticks out of its line, rather than making that taller.
        height = kSurroundingHeight * up;
        upperStart.y = kSuperscriptRise * up;
        lowerStart.y = -kSubscriptDrop * up;
    }
}

} // namespace sheetwright::typeset
