// The properties that a drawing's author has given it.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sheetwright {

class AcDbDatabase;

struct AcDbDatabaseSummaryInfo {
    struct CustomProperty {
        std::u16string key;
        std::u16string value;
    };

    std::u16string title;
    std::u16string subject;
    std::u16string author;
    std::u16string keywords;
    std::u16string comments;
    std::u16string hyperlinkBase;
    std::vector<CustomProperty> custom;
};

/// A copy of the drawing's summary information.
std::unique_ptr<AcDbDatabaseSummaryInfo> acdbGetSummaryInfo(const AcDbDatabase& database);

} // namespace sheetwright
