/*
 * Gives access to header fields by name and turns Julian days into calendar time. A table pairs
 * each name with a pointer to member, and get and set visit that pointer to pick the conversion
 * for the field's type. A new named variable needs both a field and a table row; codePage and
 * clayer have no row, so they cannot be reached by name.
 */
#include "runtime/cad/database/AcDbHeader.h"

#include "runtime/system/Text.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <variant>

namespace sheetwright {
namespace {

using Header = AcDbHeader;

struct Variable {
    std::u16string_view name;
    std::variant<int Header::*, double Header::*, AcGePoint2d Header::*, AcGePoint3d Header::*,
                 std::u16string Header::*>
        field;
};

constexpr Variable kVariables[] = {
    {u"ATTMODE", &Header::attmode},
    {u"AUNITS", &Header::aunits},
    {u"AUPREC", &Header::auprec},
    {u"DGNFRAME", &Header::dgnframe},
    {u"DWFFRAME", &Header::dwfframe},
    {u"FILLMODE", &Header::fillmode},
    {u"FINGERPRINTGUID", &Header::fingerprintguid},
    {u"INSBASE", &Header::insbase},
    {u"INSUNITS", &Header::insunits},
    {u"ISOLINES", &Header::isolines},
    {u"LIMMAX", &Header::limmax},
    {u"LIMMIN", &Header::limmin},
    {u"LTSCALE", &Header::ltscale},
    {u"LUNITS", &Header::lunits},
    {u"LUPREC", &Header::luprec},
    {u"MEASUREMENT", &Header::measurement},
    {u"MIRRTEXT", &Header::mirrtext},
    {u"OLEFRAME", &Header::oleframe},
    {u"PDFFRAME", &Header::pdfframe},
    {u"PDMODE", &Header::pdmode},
    {u"PDSIZE", &Header::pdsize},
    {u"PLINEGEN", &Header::plinegen},
    {u"PSLTSCALE", &Header::psltscale},
    {u"PSTYLEMODE", &Header::pstylemode},
    {u"REGENMODE", &Header::regenmode},
    {u"SORTENTS", &Header::sortents},
    {u"SPLFRAME", &Header::splframe},
    {u"SPLINESEGS", &Header::splinesegs},
    {u"TDCREATE", &Header::tdcreate},
    {u"TDUCREATE", &Header::tducreate},
    {u"TDUPDATE", &Header::tdupdate},
    {u"TDUUPDATE", &Header::tduupdate},
    {u"TEXTSIZE", &Header::textsize},
    {u"TILEMODE", &Header::tilemode},
    {u"VISRETAIN", &Header::visretain},
    {u"XCLIPFRAME", &Header::xclipframe},
};

const Variable* findVariable(std::u16string_view name) {
    // A linear search, so it does not depend on the table's order.
    const auto found = std::ranges::find_if(
        kVariables, [&](const Variable& variable) { return equalsIgnoringCase(variable.name, name); });
    return found == std::end(kVariables) ? nullptr : found;
}

template <class T>
Resbuf::Value toValue(const T& field) {
    return field;
}
// Widened, so LIMMIN and LIMMAX come back from get as 3D points; assign drops z again on the way
// in.
Resbuf::Value toValue(const AcGePoint2d& field) {
    return AcGePoint3d(field);
}

void assign(int& field, const Resbuf& value) {
    field = static_cast<int>(value.integer());
}
void assign(double& field, const Resbuf& value) {
    field = value.real();
}
void assign(AcGePoint2d& field, const Resbuf& value) {
    field = value.point().xy();
}
void assign(AcGePoint3d& field, const Resbuf& value) {
    field = value.point();
}
void assign(std::u16string& field, const Resbuf& value) {
    field = value.text();
}

} // namespace

std::optional<Resbuf::Value> AcDbHeader::get(std::u16string_view name) const {
    const Variable* variable = findVariable(name);
    if (!variable)
        return std::nullopt;
    return std::visit([&](auto field) { return toValue(this->*field); }, variable->field);
}

bool AcDbHeader::set(std::u16string_view name, const Resbuf::Value& value) {
    const Variable* variable = findVariable(name);
    // The bare value is wrapped in a Resbuf to use its typed accessors. The result tells only
    // whether the name was known, not whether the value suited the field.
    if (variable)
        std::visit([&](auto field) { assign(this->*field, Resbuf{0, value}); }, variable->field);
    return variable != nullptr;
}

AcDbCalendarTime AcDbDate::getTime() const {
    using namespace std::chrono;
    constexpr double kStartOfYearOne = 1721426, kStartOf1970 = 2440588, kEndOfYear9999 = 5373484;
    constexpr double kSecondsPerDay = 86400;
    // Written as a negation so that NaN, which fails both comparisons, is turned away too.
    if (!(julianDay_ >= kStartOfYearOne && julianDay_ <= kEndOfYear9999))
        return {};
    // Rounding to whole seconds comes before the split, so a carry reaches the date:
    // 2440588.999999 is 86399.91 s after the start of 1970, rounds to 86400 and gives 2 January,
    // 00:00:00.
    const sys_seconds moment{seconds(std::llround((julianDay_ - kStartOf1970) * kSecondsPerDay))};
    // Floor, not truncation, keeps the time of day positive before 1970: 2440587.75 is -21600 s,
    // whose midnight is day -1, leaving 64800 s, or 18:00 on 31 December 1969.
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss time(moment - midnight);
    return {int(date.year()),          int(unsigned(date.month())), int(unsigned(date.day())),
            int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count())};
}

} // namespace sheetwright
