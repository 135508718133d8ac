// The place that reading has reached: one record, and the way to the next.
#pragma once

#include "runtime/cad/dxf/tags/RecordScanner.h"

#include <functional>

namespace sheetwright::dxf {

class RecordCursor {
public:
    /// `onProgress` is told how many bytes are behind the cursor, whenever that has grown by a step.
    RecordCursor(std::string_view bytes, std::string name, std::function<void(std::size_t)> onProgress,
                 RecordScanner::Places places = RecordScanner::Places::Named)
        : scanner_(bytes, std::move(name), places), onProgress_(std::move(onProgress)),
          record_(scanner_.next()) {}

    bool isAtEndOfFile() const { return !record_ || record_->type == "EOF"; }
    /// Also true at the start of the next section, when this one lacks its end.
    bool isAtEndOfSection() const { return isAtEndOfFile() || isAt("ENDSEC") || isAt("SECTION"); }
    bool isAt(std::string_view type) const { return record_ && record_->type == type; }
    /// Whether the bytes ended before the file's end marker.
    bool isCutShort() const { return !record_; }
    /// Whether they ended within a record, which is then lost.
    bool isCutWithinRecord() const { return isCutShort() && scanner_.endsWithinRecord(); }

    const Record& record() const { return *record_; }
    const RecordScanner& scanner() const { return scanner_; }

    /// See RecordScanner::foresee.
    void foresee(std::function<Foresee()> prepare) { scanner_.foresee(std::move(prepare)); }
    /// What was worked out for the batch of the record at the cursor, and that record's place in it.
    BatchForesight* foresight() const { return scanner_.foresight(); }
    std::size_t indexInForesight() const { return scanner_.indexInForesight(); }

    void advance() {
        record_ = scanner_.next();
        if (scanner_.place().offset - reported_ > kProgressStep) {
            reported_ = scanner_.place().offset;
            onProgress_(reported_);
        }
    }

private:
    static constexpr std::size_t kProgressStep = std::size_t{1} << 20;

    RecordScanner scanner_;
    std::function<void(std::size_t)> onProgress_;
    const Record* record_;
    std::size_t reported_ = 0;
};

} // namespace sheetwright::dxf
