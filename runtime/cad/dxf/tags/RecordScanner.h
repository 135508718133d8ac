// Gathers tags into records, one at a time, in a buffer that is used again for each.
#pragma once

#include "runtime/cad/dxf/tags/Record.h"
#include "runtime/cad/dxf/tags/TagScanner.h"

#include <optional>

namespace sheetwright::dxf {

class RecordScanner {
public:
    RecordScanner(std::string_view bytes, std::string fileName);

    /// The next record; null at the end of the bytes. A record that the end of the file cuts short is not
    /// given.
    const Record* next();

    const TagScanner& tags() const { return scanner_; }

private:
    bool gatherTags();

    TagScanner scanner_;
    std::vector<Tag> buffer_;
    Record record_;
    std::optional<std::string_view> nextType_;
};

} // namespace sheetwright::dxf
