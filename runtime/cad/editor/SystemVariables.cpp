/*
 * Looks a name up in a fixed order: the process-wide integer table, then the host services for the
 * alternate font, then the working drawing, which keeps its tile mode and extents apart from its
 * header. The working drawing is asked for on each call, so a name can give another value once
 * another drawing is current. Reading folds the name to upper case once, while writing compares
 * without regard to case.
 */
#include "runtime/cad/editor/SystemVariables.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/cad/database/layouts/AcDbPlotSettings.h"
#include "runtime/cad/editor/AcRxDynamicLinker.h"
#include "runtime/system/Text.h"

#include <map>

namespace sheetwright {
namespace {

struct Profile {
    // The keys are views of literals. Setting a variable changes an entry and never adds one, so
    // no key can outlive its text.
    std::map<std::u16string_view, std::int64_t, LessIgnoringCase> integers{
        {u"BACKGROUNDPLOT", 2}, {u"CMDECHO", 1},     {u"EXPERT", 0}, {u"FILEDIA", 1},
        {u"LWDEFAULT", 25},     {u"PROXYNOTICE", 1}, {u"SDI", 0},
    };
    std::map<std::u16string, std::u16string, LessIgnoringCase> environment;
};

Profile& profile() {
    static Profile values;
    return values;
}

/// Added to SDI while a module forces the host to keep to one document.
constexpr std::int64_t kSingleDocumentForced = 2;

std::optional<Resbuf::Value> drawingVariable(const AcDbDatabase& database, std::u16string_view name) {
    if (name == u"TILEMODE")
        return std::int64_t{database.tilemode()};
    if (name == u"EXTMIN")
        return database.extmin();
    if (name == u"EXTMAX")
        return database.extmax();
    return database.header().get(name);
}

// The name must be in upper case already, because the comparisons with literals are exact.
std::optional<Resbuf::Value> variable(std::u16string_view name) {
    // The forced bit is added on reading and is not stored: an SDI of 1 reads as 1 | 2 = 3 while a
    // module forces it, and as 1 afterwards.
    if (const auto own = profile().integers.find(name); own != profile().integers.end())
        return own->second |
               (name == u"SDI" && acrxDynamicLinker().forcesSingleDocument() ? kSingleDocumentForced : 0);
    if (name == u"FONTALT")
        return acdbHostApplicationServices()->getAlternateFontName();
    const AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    return database ? drawingVariable(*database, name) : std::nullopt;
}

} // namespace

std::optional<Resbuf> acedGetVar(std::u16string_view name) {
    const std::optional<Resbuf::Value> value = variable(toUpper(name));
    return value ? std::optional(Resbuf{0, *value}) : std::nullopt;
}

bool acedSetVar(std::u16string_view name, const Resbuf::Value& value) {
    const Resbuf item{0, value};
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (const auto own = profile().integers.find(name); own != profile().integers.end())
        own->second = item.integer();
    else if (equalsIgnoringCase(name, u"FONTALT"))
        acdbHostApplicationServices()->setAlternateFontName(std::u16string(item.text()));
    else if (database && equalsIgnoringCase(name, u"TILEMODE"))
        database->setTilemode(item.integer() != 0);
    else
        return database && database->header().set(name, value);
    return true;
}

std::u16string acedGetEnv(std::u16string_view name) {
    const auto setting = profile().environment.find(name);
    return setting == profile().environment.end() ? std::u16string() : setting->second;
}

void acedSetEnv(std::u16string_view name, std::u16string value) {
    // A name that differs only in case replaces the value and keeps the spelling of the first key.
    profile().environment.insert_or_assign(std::u16string(name), std::move(value));
}

void resetSystemVariables() {
    profile() = {};
}

double defaultLineWeightOf(const AcDbPlotSettings& page) {
    // LWDEFAULT counts hundredths, so 25 gives 0.25. The lookup runs even when the page has its
    // own weight; it can be dereferenced because the integer table always holds this name.
    return page.choices().defaultLineWeight.value_or(acedGetVar(u"LWDEFAULT")->real() / 100);
}

ScopedSystemVariable::ScopedSystemVariable(std::u16string_view name, const Resbuf::Value& value)
    : name_(name), previous_(acedGetVar(name)) {
    // An empty previous_ tells the destructor to write nothing. That covers an unknown name, an
    // equal value and a refused one. Values of different types are unequal, so the integer 1 and
    // the real 1.0 lead to a write.
    if (!previous_ || previous_->resval == value || !acedSetVar(name, value))
        previous_.reset();
}

ScopedSystemVariable::~ScopedSystemVariable() {
    if (previous_)
        acedSetVar(name_, previous_->resval);
}

} // namespace sheetwright
