/*
 * Maps DXF group codes to members of AcDbDimVariables through four constant tables, one for each
 * value type, so that a code and its value can be stored without a long switch. Overrides in an
 * entity's extended data are read as pairs of code and value, and each pair goes through the same
 * tables. A variable that no pair names keeps the value it had, so the variables should hold those
 * of the style before overrides are applied.
 */
#include "runtime/cad/database/tables/AcDbDimStyleTableRecord.h"

#include <algorithm>

namespace sheetwright {
namespace {

using Variables = AcDbDimVariables;

// One row of a table: a group code and a pointer to the member it sets. T fixes the type that the
// value is read as.
template <class T>
struct Group {
    int code;
    T Variables::*field;
};

constexpr Group<std::u16string> kTexts[] = {{3, &Variables::dimpost}, {4, &Variables::dimapost}};

constexpr Group<double> kReals[] = {
    {40, &Variables::dimscale}, {41, &Variables::dimasz},   {42, &Variables::dimexo},
    {43, &Variables::dimdli},   {44, &Variables::dimexe},   {45, &Variables::dimrnd},
    {46, &Variables::dimdle},   {47, &Variables::dimtp},    {48, &Variables::dimtm},
    {49, &Variables::dimfxl},   {140, &Variables::dimtxt},  {141, &Variables::dimcen},
    {142, &Variables::dimtsz},  {143, &Variables::dimaltf}, {144, &Variables::dimlfac},
    {145, &Variables::dimtvp},  {146, &Variables::dimtfac}, {147, &Variables::dimgap}};

// Switches, counts, colour indexes and lineweights share this table. Code 278 holds a character
// code: 44 makes dimdsep a comma.
constexpr Group<int> kIntegers[] = {
    {71, &Variables::dimtol},    {72, &Variables::dimlim},    {73, &Variables::dimtih},
    {74, &Variables::dimtoh},    {75, &Variables::dimse1},    {76, &Variables::dimse2},
    {77, &Variables::dimtad},    {78, &Variables::dimzin},    {79, &Variables::dimazin},
    {170, &Variables::dimalt},   {171, &Variables::dimaltd},  {172, &Variables::dimtofl},
    {173, &Variables::dimsah},   {174, &Variables::dimtix},   {175, &Variables::dimsoxd},
    {176, &Variables::dimclrd},  {177, &Variables::dimclre},  {178, &Variables::dimclrt},
    {179, &Variables::dimadec},  {271, &Variables::dimdec},   {272, &Variables::dimtdec},
    {275, &Variables::dimaunit}, {276, &Variables::dimfrac},  {277, &Variables::dimlunit},
    {278, &Variables::dimdsep},  {279, &Variables::dimtmove}, {280, &Variables::dimjust},
    {281, &Variables::dimsd1},   {282, &Variables::dimsd2},   {289, &Variables::dimatfit},
    {290, &Variables::dimfxlon}, {371, &Variables::dimlwd},   {372, &Variables::dimlwe}};

constexpr Group<AcDbObjectId> kIds[] = {{340, &Variables::dimtxsty}, {341, &Variables::dimldrblk},
                                        {342, &Variables::dimblk},   {343, &Variables::dimblk1},
                                        {344, &Variables::dimblk2},  {345, &Variables::dimltype},
                                        {346, &Variables::dimltex1}, {347, &Variables::dimltex2}};

// Gives a pointer into `variables`, valid as long as they are, or null when this table lacks the
// code.
template <class T, std::size_t N>
T* findField(Variables& variables, const Group<T> (&groups)[N], int code) {
    const auto found = std::ranges::find(groups, code, &Group<T>::code);
    return found == std::end(groups) ? nullptr : &(variables.*found->field);
}

} // namespace

RX_DEFINE_CLASS(AcDbDimStyleTableRecord, AcDbSymbolTableRecord, u"DIMSTYLE");

AcDbDimVariables AcDbDimVariables::metric() {
    // Designated initialisers must follow the order in which the members are declared. Members
    // left out keep their defaults, so dimscale stays 1.0.
    return {.dimasz = 2.5,
            .dimexo = 0.625,
            .dimexe = 1.25,
            .dimtxt = 2.5,
            .dimcen = 2.5,
            .dimgap = 0.625,
            .dimtih = 0,
            .dimtoh = 0,
            .dimtad = 1,
            .dimzin = 8,
            .dimtofl = 1,
            .dimdec = 2,
            .dimtdec = 2};
}

void AcDbDimVariables::setGroup(int code, const Resbuf::Value& value) {
    // Wraps the bare value to get at the typed readers of Resbuf; the zero type is not looked at
    // here. No code stands in two tables, so the order of the tests does not affect the result.
    // Code 147 misses the texts, matches among the reals and sets dimgap.
    const Resbuf item{0, value};
    if (std::u16string* text = findField(*this, kTexts, code))
        *text = item.text();
    else if (double* real = findField(*this, kReals, code))
        *real = item.real();
    else if (int* integer = findField(*this, kIntegers, code))
        *integer = static_cast<int>(item.integer());
    else if (AcDbObjectId* id = findField(*this, kIds, code))
        *id = item.objectId();
}

void AcDbDimVariables::applyOverridesOf(const AcDbObject& entity) {
    // "DSTYLE", an opening brace, then pairs of a group code and its value.
    const std::span<const Resbuf> data = entity.xData(u"ACAD");
    const auto start = std::ranges::find(data, u"DSTYLE", &Resbuf::text);
    // With "DSTYLE" at index 1 and the brace at 2, the first code is at 3 and its value at 4.
    // Without "DSTYLE" the index starts past the end and nothing is applied. The closing brace is
    // no 16-bit integer, so it ends the loop.
    for (auto code = static_cast<std::size_t>(start - data.begin()) + 2;
         code + 1 < data.size() && data[code].restype == AcDb::kDxfXdInteger16; code += 2)
        setGroup(static_cast<int>(data[code].integer()), data[code + 1].resval);
}

} // namespace sheetwright
