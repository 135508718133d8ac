/*
 * Turns the header's variables into settings of the database and of the reading context.
 * readHeader settles version and code page first, as the text decoded afterwards depends on them,
 * then walks the variables once and finally builds the standard dimension style from the same
 * groups. A variable is a name tag of code 9 with the value tags that follow it, up to the next
 * name.
 */
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbDatabaseSummaryInfo.h"
#include "runtime/cad/database/tables/AcDbDimStyleTableRecord.h"
#include "runtime/cad/dxf/CommonGroups.h"
#include "runtime/cad/dxf/sections/Sections.h"

#include <charconv>

namespace sheetwright::dxf {
namespace {

constexpr int kVariableName = 9;

// The header holds the current dimension style. It is the standard one unless the tables say otherwise.
constexpr std::pair<std::string_view, int> kDimensionGroups[] = {
    {"$DIMPOST", 3},    {"$DIMSCALE", 40}, {"$DIMASZ", 41},   {"$DIMEXO", 42},  {"$DIMEXE", 44},
    {"$DIMRND", 45},    {"$DIMDLE", 46},   {"$DIMTIH", 73},   {"$DIMTOH", 74},  {"$DIMSE1", 75},
    {"$DIMSE2", 76},    {"$DIMTAD", 77},   {"$DIMZIN", 78},   {"$DIMAZIN", 79}, {"$DIMTXT", 140},
    {"$DIMCEN", 141},   {"$DIMTSZ", 142},  {"$DIMLFAC", 144}, {"$DIMGAP", 147}, {"$DIMCLRD", 176},
    {"$DIMCLRE", 177},  {"$DIMCLRT", 178}, {"$DIMADEC", 179}, {"$DIMDEC", 271}, {"$DIMAUNIT", 275},
    {"$DIMLUNIT", 277}, {"$DIMDSEP", 278},
};

constexpr std::pair<std::string_view, std::u16string AcDbDatabaseSummaryInfo::*> kSummaryFields[] = {
    {"TITLE", &AcDbDatabaseSummaryInfo::title},
    {"SUBJECT", &AcDbDatabaseSummaryInfo::subject},
    {"AUTHOR", &AcDbDatabaseSummaryInfo::author},
    {"KEYWORDS", &AcDbDatabaseSummaryInfo::keywords},
    {"COMMENTS", &AcDbDatabaseSummaryInfo::comments},
    {"HYPERLINKBASE", &AcDbDatabaseSummaryInfo::hyperlinkBase},
};

// The names are two letters and a number, such as AC1015.
int versionOf(std::string_view name) {
    // Stays 0 when nothing follows the two letters or when what follows is no number. "AC1015"
    // gives 1015; the size check keeps the start pointer from passing the end of a shorter name.
    int version = 0;
    if (name.size() > 2)
        std::from_chars(name.data() + 2, name.data() + name.size(), version);
    return version;
}

// Searches all variables rather than waiting for the loop in readHeader, so it does not matter
// where in the header the two names stand. A missing or unknown code page name leaves the
// context's page as it was.
void readEncoding(const Groups& variables, ReadContext& context) {
    if (const Groups version = variables.after(kVariableName, "$ACADVER"); !version.empty())
        context.setVersion(versionOf(version.begin()->keyword()));
    const Groups name = variables.after(kVariableName, "$DWGCODEPAGE");
    if (const auto page = name.empty() ? std::nullopt : codePageFromName(name.begin()->keyword())) {
        context.setCodePage(*page);
        context.database().header().codePage = static_cast<int>(*page);
    }
}

void readDimensionStyle(const Groups& variables, ReadContext& context) {
    const AcDbDatabase& database = context.database();
    AcDbDimVariables style = database.isMetric() ? AcDbDimVariables::metric() : AcDbDimVariables();
    // A value is filed under the code from the table, not the one on its own tag. before() stops
    // at the next name, so a variable without a value keeps its default instead of taking its
    // neighbour's value.
    for (const auto& [name, code] : kDimensionGroups)
        if (const Groups values = variables.after(kVariableName, name).before(kVariableName); !values.empty())
            style.setGroup(code, valueOf(*values.begin(), context));
    objectOf<AcDbDimStyleTableRecord>(database.standardDimStyle())->setVariables(std::move(style));
}

void readSummaryField(std::string_view name, const Tag& value, ReadContext& context) {
    AcDbDatabaseSummaryInfo& summary = context.database().summaryInfo();
    for (const auto& [known, field] : kSummaryFields)
        if (name == known)
            summary.*field = context.text(value.raw());
    // A tag opens a property with an empty value, and the value that follows fills the newest one.
    // A value with no property before it is dropped.
    if (name == "CUSTOMPROPERTYTAG")
        summary.custom.push_back({context.text(value.raw()), {}});
    else if (name == "CUSTOMPROPERTY" && !summary.custom.empty())
        summary.custom.back().value = context.text(value.raw());
}

} // namespace

void readHeader(const Groups& variables, ReadContext& context) {
    readEncoding(variables, context);

    AcDbDatabase& database = context.database();
    for (const Groups& variable : variables.splitAt(kVariableName)) {
        const Groups values = variable.after(kVariableName);
        if (values.empty() || !variable.begin()->keyword().starts_with('$'))
            continue;
        const std::string_view name = variable.begin()->keyword().substr(1);
        const Tag& first = *values.begin();
        if (name == "CLAYER")
            database.setClayer(context.layer(first.raw()));
        else
            database.header().set(context.text(name),
                                  first.code == 10 ? values.point(10) : valueOf(first, context));
        readSummaryField(name, first, context);
    }
    // By now the loop has stored the variables, so isMetric() is asked of a filled header.
    readDimensionStyle(variables, context);
}

} // namespace sheetwright::dxf
