/*
 * Writes measured lengths and angles the way the dimension variables ask for. A length is scaled
 * and rounded, written in its unit with any tolerance, and then wrapped in the style's prefix,
 * suffix and alternate value. An angle goes straight to its unit. Numbers are built as UTF-8 and
 * converted at the end, and the user's own text is merged in last. Stacked tolerances are written
 * as MText codes, so the result is meant for an MText.
 */
#include "runtime/cad/entities/annotation/DimensionText.h"

#include "runtime/cad/database/tables/AcDbDimStyleTableRecord.h"
#include "runtime/cad/geometry/Angles.h"
#include "runtime/system/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace sheetwright {
namespace {

enum LengthUnit { kScientific = 1, kDecimal, kEngineering, kArchitectural, kFractional };
enum AngleUnit { kDegrees, kDegreesMinutesSeconds, kGradians, kRadians };
enum LengthZeros { kFeetAndInchesMask = 3, kNoLeadingZero = 4, kNoTrailingZeros = 8 };

constexpr int kMostDigits = 8;
constexpr double kInchesPerFoot = 12;

double roundedTo(double value, double step) {
    // A step of 0 means no rounding.
    return step > 0 ? std::round(value / step) * step : value;
}

std::string decimal(double value, int digits, int zeros, int separator) {
    digits = std::clamp(digits, 0, kMostDigits);
    std::string text = fmt::format("{:.{}f}", roundedTo(value, std::pow(10.0, -digits)), digits);
    // Without digits there is no point, and stripping zeros would turn 10 into 1. With two digits,
    // 2.50 becomes 2.5 and 3.00 becomes 3.
    if ((zeros & kNoTrailingZeros) && digits > 0) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    if ((zeros & kNoLeadingZero) && text.starts_with("0."))
        text.erase(0, 1);
    // Comes last, because the steps above look for a point. A separator outside ASCII is ignored,
    // as one char could not hold it in UTF-8.
    if (separator > 0 && separator < 0x80)
        std::ranges::replace(text, '.', static_cast<char>(separator));
    return text;
}

// `value` is a whole number of 1/`parts`.
std::string fraction(double value, int parts) {
    // With 8 parts, 2.375 gives 2 3/8 and 0.25 gives 1/4. The value has to be rounded beforehand:
    // 2.99 would come out as 2 1/1.
    const double whole = std::floor(value);
    const int numerator = static_cast<int>(std::lround((value - whole) * parts));
    if (numerator == 0)
        return fmt::format("{:.0f}", whole);
    const int common = std::gcd(numerator, parts);
    return fmt::format("{}{}/{}", whole > 0 ? fmt::format("{:.0f} ", whole) : "", numerator / common,
                       parts / common);
}

template <class WriteInches>
std::string feetAndInches(double length, int zeros, WriteInches writeInches) {
    // Choice 0 leaves out zero feet and zero inches, 1 keeps both, 2 keeps zero feet and 3 keeps
    // zero inches. So 6 inches read 6" or 0'-6", and 24 inches read 2' or 2'-0".
    const int choice = zeros & kFeetAndInchesMask;
    // The small addition keeps a length just under a whole foot, by rounding error, from reading
    // as 12 inches. The inches can then fall slightly below 0, hence the limit.
    const double feet = std::floor(length / kInchesPerFoot + 1e-12);
    const double inches = std::max(0.0, length - feet * kInchesPerFoot);
    if (feet == 0 && choice != 1 && choice != 2)
        return writeInches(inches) + '"';
    if (inches < 1e-9 && choice != 1 && choice != 3)
        return fmt::format("{:.0f}'", feet);
    return fmt::format("{:.0f}'-{}\"", feet, writeInches(inches));
}

std::string magnitude(double length, int digits, const AcDbDimVariables& style) {
    digits = std::clamp(digits, 0, kMostDigits);
    // For fractions the precision is a power of two: 3 digits mean eighths.
    const int parts = 1 << digits;
    const auto asDecimal = [&](double value) { return decimal(value, digits, style.dimzin, style.dimdsep); };
    const auto asFraction = [&](double value) { return fraction(value, parts); };
    switch (style.dimlunit) {
    case kScientific:
        return fmt::format("{:.{}E}", length, digits);
    case kEngineering:
        // Rounded before feet are split off, so that 11.999 with two digits becomes one foot and
        // not 12.00 inches.
        return feetAndInches(roundedTo(length, std::pow(10.0, -digits)), style.dimzin, asDecimal);
    case kArchitectural:
        return feetAndInches(roundedTo(length, 1.0 / parts), style.dimzin, asFraction);
    case kFractional:
        return asFraction(roundedTo(length, 1.0 / parts));
    default:
        return asDecimal(length);
    }
}

std::string withTolerance(double length, const AcDbDimVariables& style) {
    const auto deviation = [&](double value) {
        return (value > 0 ? "+" : value < 0 ? "-" : " ") + magnitude(std::abs(value), style.dimtdec, style);
    };
    const auto stacked = [&](const std::string& upper, const std::string& lower) {
        return fmt::format("{{\\H{}x;\\S{}^{};}}", style.dimtfac, upper, lower);
    };
    // Limits replace the nominal value and win over a tolerance. For 10 with 0.1 above and 0.2
    // below, 10.1 stands over 9.8.
    if (style.dimlim)
        return stacked(magnitude(length + style.dimtp, style.dimtdec, style),
                       magnitude(std::abs(length - style.dimtm), style.dimtdec, style));
    const std::string nominal = magnitude(length, style.dimdec, style);
    if (!style.dimtol)
        return nominal;
    if (style.dimtp == style.dimtm)
        return nominal + "\u00B1" + magnitude(std::abs(style.dimtp), style.dimtdec, style);
    // The lower deviation is stored as a positive amount below the nominal, so it is negated to
    // get its minus sign.
    return nominal + stacked(deviation(style.dimtp), deviation(-style.dimtm));
}

// An affix without the mark is a suffix.
std::u16string withAffix(std::u16string_view affix, std::u16string_view mark, std::u16string number) {
    // With 12 as the number, "<> mm" gives "12 mm" and "mm" gives "12mm".
    const std::size_t place = affix.find(mark);
    return place == std::u16string_view::npos ? number.append(affix)
                                              : std::u16string(affix).replace(place, mark.size(), number);
}

std::string sexagesimal(double degrees, int precision) {
    constexpr double kSixty = 60;
    if (precision == 0)
        return fmt::format("{:.0f}\u00B0", degrees);
    // Rounded as a whole number of seconds or minutes before splitting, so the carry works:
    // 29.9999 degrees to the minute gives 30 degrees 0 minutes, not 29 degrees 60.
    const double seconds = roundedTo(degrees * kSixty * kSixty, precision <= 2 ? kSixty : 1);
    const double minutes = std::floor(seconds / kSixty);
    const std::string text =
        fmt::format("{:.0f}\u00B0{:.0f}'", std::floor(minutes / kSixty), std::fmod(minutes, kSixty));
    return precision <= 2 ? text : fmt::format("{}{:.0f}\"", text, std::fmod(seconds, kSixty));
}

} // namespace

std::u16string lengthText(double length, const AcDbDimVariables& style, std::u16string_view symbol) {
    const double scaled = length * (style.dimlfac > 0 ? style.dimlfac : 1);
    std::u16string text =
        withAffix(style.dimpost, u"<>", fromUtf8(withTolerance(roundedTo(scaled, style.dimrnd), style)));
    // The symbol goes in front unless the style already puts something of its own there, as "R<>"
    // does.
    if (const std::size_t place = style.dimpost.find(u"<>"); place == 0 || place == std::u16string::npos)
        text.insert(0, symbol);
    if (style.dimalt) {
        // Converted from the value before `dimrnd` is applied, so that rounding does not carry
        // over into the second unit.
        const std::string alternate = decimal(scaled * style.dimaltf, style.dimaltd, 0, style.dimdsep);
        text += u" [" + withAffix(style.dimapost, u"[]", fromUtf8(alternate)) + u"]";
    }
    return text;
}

std::u16string angleText(double radians, const AcDbDimVariables& style) {
    // A negative precision for angles means that the one for lengths applies.
    const int digits = style.dimadec < 0 ? style.dimdec : style.dimadec;
    // The bits for angles are those for lengths, two places lower.
    const auto number = [&](double value) {
        return decimal(value, digits, (style.dimazin & 3) << 2, style.dimdsep);
    };
    switch (style.dimaunit) {
    case kDegreesMinutesSeconds:
        return fromUtf8(sexagesimal(toDegrees(radians), digits));
    case kGradians:
        return fromUtf8(number(radians * 200 / kPi) + "g");
    case kRadians:
        return fromUtf8(number(radians) + "r");
    default:
        return fromUtf8(number(toDegrees(radians)) + "\u00B0");
    }
}

std::u16string withUserText(std::u16string_view typed, std::u16string_view measurement) {
    // Empty text stands for the plain measurement, and "2x <>" with 12 gives "2x 12". A single
    // space hides the text, and anything else replaces the measurement.
    if (typed.empty() || typed.find(u"<>") != std::u16string_view::npos)
        return withAffix(typed, u"<>", std::u16string(measurement));
    return typed == u" " ? std::u16string() : std::u16string(typed);
}

} // namespace sheetwright
