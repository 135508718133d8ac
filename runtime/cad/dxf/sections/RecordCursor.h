// The place that reading has reached: one record, and the way to the next.
#pragma once

#include "runtime/cad/dxf/tags/RecordScanner.h"

#include <functional>

namespace sheetwright::dxf {

class RecordCursor {
public:
    /// `release` is told now and then how many bytes are behind the cursor, and need not stay in memory.
    RecordCursor(std::string_view bytes, std::string name, std::function<void(std::size_t)> release)
        : scanner_(bytes, std::move(name)), release_(std::move(release)), record_(scanner_.next()) {}

    bool isAtEndOfFile() const { return !record_ || record_->type == "EOF"; }
    /// Also true at the start of the next section, when this one lacks its end.
    bool isAtEndOfSection() const { return isAtEndOfFile() || isAt("ENDSEC") || isAt("SECTION"); }
    bool isAt(std::string_view type) const { return record_ && record_->type == type; }
    /// Whether the bytes ended before the file's end marker.
    bool isCutShort() const { return !record_; }

    const Record& record() const { return *record_; }
    const TagScanner& tags() const { return scanner_.tags(); }

    void advance() {
        record_ = scanner_.next();
        if (tags().offset() - released_ > kReleaseStep) {
            released_ = tags().offset();
            release_(released_);
        }
    }

private:
    static constexpr std::size_t kReleaseStep = std::size_t{8} << 20;

    RecordScanner scanner_;
    std::function<void(std::size_t)> release_;
    const Record* record_;
    std::size_t released_ = 0;
};

} // namespace sheetwright::dxf
