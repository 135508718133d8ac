#include "runtime/cad/dxf/tags/RecordScanner.h"

namespace sheetwright::dxf {
namespace {

constexpr int kHardOwnerHandle = 360;

} // namespace

RecordScanner::RecordScanner(std::string_view bytes, std::string fileName)
    : scanner_(bytes, std::move(fileName)) {
    Tag tag;
    do {
        if (!scanner_.next(tag))
            scanner_.fail("the file holds no drawing");
    } while (tag.code == group::kComment);
    if (tag.code != group::kRecordType)
        scanner_.fail("the file is not DXF");
    nextType_ = tag.keyword();
}

const Record* RecordScanner::next() {
    if (!nextType_)
        return nullptr;
    record_ = {};
    record_.type = *nextType_;
    nextType_.reset();
    // Whatever follows the end marker is not part of the drawing.
    if (record_.type == "EOF")
        return &record_;

    const std::size_t badNumbersBefore = scanner_.badNumberCount();
    if (!gatherTags() && record_.type != "ENDSEC")
        return nullptr;
    record_.hasBadNumber = scanner_.badNumberCount() != badNumbersBefore;

    const Groups all(buffer_.data(), buffer_.data() + buffer_.size());
    record_.extendedData = all.from(group::kApplicationName);
    static_cast<Groups&>(record_) = {all.begin(), record_.extendedData.begin()};
    return &record_;
}

// False when the file ends before the next record starts.
bool RecordScanner::gatherTags() {
    buffer_.clear();
    std::string_view applicationGroup;
    bool isPastHeading = false; // beyond a subclass marker, group 102 is ordinary data
    for (Tag tag; scanner_.next(tag);) {
        if (tag.code == group::kRecordType) {
            nextType_ = tag.keyword();
            return true;
        }
        isPastHeading = isPastHeading || tag.code == group::kSubclass;
        if (tag.code == group::kApplicationGroup && !isPastHeading) {
            applicationGroup = tag.keyword().starts_with('{') ? tag.keyword() : std::string_view();
        } else if (!applicationGroup.empty() && !isPastHeading) {
            if (tag.code == kHardOwnerHandle && applicationGroup == "{ACAD_XDICTIONARY")
                record_.extensionDictionary = tag.handle();
        } else if (tag.code != group::kComment) {
            buffer_.push_back(tag);
        }
    }
    return false;
}

} // namespace sheetwright::dxf
