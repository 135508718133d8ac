#include "runtime/cad/dxf/tags/RecordScanner.h"

#include "runtime/cad/dxf/ReadError.h"

#include <algorithm>
#include <span>
#include <utility>

namespace sheetwright::dxf {
namespace {

constexpr int kHardOwnerHandle = 360;
constexpr int kVariableName = 9;
constexpr int kSectionName = 2;
constexpr std::size_t kBatchSize = 64'000;

} // namespace

RecordScanner::RecordScanner(std::string_view bytes, std::string fileName, Places places)
    : scanner_(bytes, std::move(fileName), places) {
    Tag tag;
    do {
        if (!scanner_.next(tag))
            scanner_.fail("the file holds no drawing", scanner_.place());
    } while (tag.code == group::kComment);
    // Some producers leave out the start of the header section.
    beginsWithVariables_ = tag.code == kVariableName;
    if (beginsWithVariables_)
        leadingVariable_ = tag;
    else if (tag.code != group::kRecordType)
        scanner_.fail("the file is not DXF", scanner_.place());
    nextType_ = beginsWithVariables_ ? "SECTION" : tag.keyword();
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
    coming_.endsWithinRecord = false;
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
    if (leadingVariable_) {
        coming_.tags.push_back({.code = kSectionName, .raw = "HEADER"});
        coming_.tags.push_back(*std::exchange(leadingVariable_, std::nullopt));
    }
    // Whatever follows the end marker is not part of the drawing.
    bool isWhole = true;
    try {
        isWhole = entry.type == "EOF" || gatherTags(entry) || entry.type == "ENDSEC";
    } catch (const ReadError&) {
        if (!scanner_.isText())
            throw;
        coming_.tags.resize(entry.begin);
        passOverDamage(entry);
        return;
    }
    if (!isWhole) {
        coming_.endsWithinRecord = true;
        return;
    }
    entry.end = coming_.tags.size();
    noteSection(entry);
    const Tag* const tags = coming_.tags.data();
    entry.extendedData = static_cast<std::size_t>(
        Groups(tags + entry.begin, tags + entry.end).from(group::kApplicationName).begin() - tags);
    coming_.entries.push_back(entry);
}

void RecordScanner::noteSection(const Entry& entry) {
    if (entry.type == "ENDSEC")
        section_ = {};
    if (entry.type != "SECTION")
        return;
    const auto tags = std::span(coming_.tags).subspan(entry.begin, entry.end - entry.begin);
    const auto name = std::ranges::find(tags, kSectionName, &Tag::code);
    section_ = name == tags.end() ? std::string_view() : name->keyword();
}

void RecordScanner::passOverDamage(const Entry& entry) {
    if (section_ == "ENTITIES") {
        damageThatEnded_ = {entry.type, entry.place};
        return;
    }
    nextType_ = scanner_.skipToRecord();
    // From the damaged record's group 0 to the next record's.
    const std::size_t lines = scanner_.place().line - entry.place.line + (nextType_ ? 0 : 2);
    const auto same = std::ranges::find_if(skipped_, [&](const SkippedRecords& records) {
        return records.kind == entry.type && records.section == section_;
    });
    SkippedRecords& records = same != skipped_.end() ? *same : skipped_.emplace_back(entry.type, section_);
    ++records.count;
    records.lines += lines;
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
