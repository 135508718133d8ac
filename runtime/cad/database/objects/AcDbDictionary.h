// Objects under names in which case does not matter.
#pragma once

#include "runtime/cad/database/AcDbObject.h"
#include "runtime/system/Text.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

/// Walks, in the order of their names, the entries that the dictionary had when the iterator was made.
class AcDbDictionaryIterator {
public:
    using Entry = std::pair<std::u16string, AcDbObjectId>;

    explicit AcDbDictionaryIterator(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    bool done() const { return index_ >= entries_.size(); }
    void next() { ++index_; }
    const std::u16string& name() const { return entries_[index_].first; }
    AcDbObjectId objectId() const { return entries_[index_].second; }

private:
    std::vector<Entry> entries_;
    std::size_t index_ = 0;
};

class AcDbDictionary final : public AcDbObject {
    RX_DECLARE_CLASS(AcDbDictionary);

public:
    using Entries = std::map<std::u16string, AcDbObjectId, LessIgnoringCase>;

    /// Null when there is no such entry, or its object is erased.
    AcDbObjectId getAt(std::u16string_view key) const;
    bool has(std::u16string_view key) const { return !getAt(key).isNull(); }

    /// Empty when the object is not listed.
    std::u16string_view nameAt(AcDbObjectId id) const;

    /// Adds the object to the dictionary's database. An object that had the key before is erased.
    AcDbObjectId setAt(std::u16string_view key, std::unique_ptr<AcDbObject> object, AcDbHandle handle = {});

    /// Lists an id that the database has already, even one whose object is still to come or never will.
    void setAt(std::u16string_view key, AcDbObjectId id);

    /// Takes the entry out and leaves its object alone.
    Acad::ErrorStatus remove(std::u16string_view key);

    const Entries& entries() const { return entries_; }
    std::size_t numEntries() const;
    std::unique_ptr<AcDbDictionaryIterator> newIterator() const;

private:
    Entries entries_;
};

/// The entry of the dictionary with that id; null when either is missing.
AcDbObjectId dictionaryEntry(AcDbObjectId dictionaryId, std::u16string_view key);

} // namespace sheetwright
