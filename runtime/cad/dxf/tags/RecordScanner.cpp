#include "runtime/cad/dxf/tags/RecordScanner.h"

#include <utility>

namespace sheetwright::dxf {
namespace {

constexpr int kHardOwnerHandle = 360;
constexpr std::size_t kBatchSize = 64'000;

} // namespace

RecordScanner::RecordScanner(std::string_view bytes, std::string fileName)
    : scanner_(bytes, std::move(fileName)) {
    Tag tag;
    do {
        if (!scanner_.next(tag))
            scanner_.fail("the file holds no drawing", scanner_.place());
    } while (tag.code == group::kComment);
    if (tag.code != group::kRecordType)
        scanner_.fail("the file is not DXF", scanner_.place());
    nextType_ = tag.keyword();
    scanBatch();
}

const Record* RecordScanner::next() {
    while (index_ == current_.entries.size()) {
        if (current_.error)
            std::rethrow_exception(current_.error);
        if (current_.isLast) {
            place_ = current_.end;
            return nullptr;
        }
        takeNextBatch();
    }
    const Entry& entry = current_.entries[index_++];
    const Tag* const tags = current_.tags.data();
    record_ = {{tags + entry.begin, tags + entry.extendedData},
               entry.type,
               entry.extensionDictionary,
               {tags + entry.extendedData, tags + entry.end},
               entry.hasBadNumber};
    place_ = entry.place;
    return &record_;
}

void RecordScanner::takeNextBatch() {
    if (scan_.valid())
        scan_.get();
    std::swap(current_, coming_);
    index_ = 0;
    if (!current_.isLast)
        scan_ = WorkerPool::shared().run([this] { scanBatch(); });
}

void RecordScanner::scanBatch() {
    coming_.tags.clear();
    coming_.entries.clear();
    try {
        while (nextType_ && coming_.tags.size() + coming_.entries.size() < kBatchSize)
            scanRecord();
    } catch (...) {
        coming_.error = std::current_exception();
    }
    coming_.isLast = !nextType_;
    coming_.end = scanner_.place();
}

void RecordScanner::scanRecord() {
    Entry entry{.type = *std::exchange(nextType_, std::nullopt),
                .begin = coming_.tags.size(),
                .place = scanner_.place()};
    // Whatever follows the end marker is not part of the drawing.
    if (entry.type != "EOF" && !gatherTags(entry) && entry.type != "ENDSEC")
        return;
    entry.end = coming_.tags.size();
    const Tag* const tags = coming_.tags.data();
    entry.extendedData = static_cast<std::size_t>(
        Groups(tags + entry.begin, tags + entry.end).from(group::kApplicationName).begin() - tags);
    coming_.entries.push_back(entry);
}

// False when the file ends before the next record starts.
bool RecordScanner::gatherTags(Entry& entry) {
    std::string_view applicationGroup;
    bool isPastHeading = false; // beyond a subclass marker, group 102 is ordinary data
    // Tags are scanned straight into the batch, and the few that do not belong there are taken out again.
    std::vector<Tag>& tags = coming_.tags;
    while (scanner_.next(tags.emplace_back()) && tags.back().code != group::kRecordType) {
        const Tag& tag = tags.back();
        entry.hasBadNumber |= tag.isBadNumber;
        isPastHeading |= tag.code == group::kSubclass;
        const bool isBracket = !isPastHeading && tag.code == group::kApplicationGroup;
        const bool isInGroup = !isPastHeading && !applicationGroup.empty();
        if (isBracket)
            applicationGroup = tag.keyword().starts_with('{') ? tag.keyword() : std::string_view();
        else if (isInGroup && tag.code == kHardOwnerHandle && applicationGroup == "{ACAD_XDICTIONARY")
            entry.extensionDictionary = tag.handle();
        if (isBracket || isInGroup || tag.code == group::kComment)
            tags.pop_back();
    }
    // A tag that the end of the file cuts short has no value.
    if (tags.back().code == group::kRecordType && tags.back().raw.data())
        nextType_ = tags.back().keyword();
    tags.pop_back();
    return nextType_.has_value();
}

} // namespace sheetwright::dxf
