/*
 * Keeps a map from names to object ids and hides entries whose objects are erased. Such entries
 * stay in the map: getAt(), numEntries() and newIterator() skip them, while nameAt(), remove() and
 * entries() still see them. Storing a new object first erases the one under that key, then adds
 * the new one to the database and lists its id.
 */
#include "runtime/cad/database/objects/AcDbDictionary.h"

#include "runtime/cad/database/AcDbDatabase.h"

#include <algorithm>

namespace sheetwright {
namespace {

constexpr auto isLive = [](const auto& entry) { return !entry.second.isErased(); };

} // namespace

RX_DEFINE_CLASS(AcDbDictionary, AcDbObject, u"DICTIONARY");

AcDbObjectId AcDbDictionary::getAt(std::u16string_view key) const {
    const auto entry = entries_.find(key);
    return entry != entries_.end() && isLive(*entry) ? entry->second : AcDbObjectId();
}

// Searches entry by entry, since the map is sorted by name. An id listed twice gives the first
// name in that order, and the view lasts only as long as the entry.
std::u16string_view AcDbDictionary::nameAt(AcDbObjectId id) const {
    const auto entry = std::ranges::find(entries_, id, &Entries::value_type::second);
    return entry == entries_.end() ? std::u16string_view() : entry->first;
}

AcDbObjectId AcDbDictionary::setAt(std::u16string_view key, std::unique_ptr<AcDbObject> object,
                                   AcDbHandle handle) {
    // Must come before the new id is listed, as the old object is found only through the key.
    if (AcDbObject* previous = objectOf(getAt(key)))
        previous->erase();
    const AcDbObjectId id = database()->addAcDbObject(std::move(object), objectId(), handle);
    setAt(key, id);
    return id;
}

void AcDbDictionary::setAt(std::u16string_view key, AcDbObjectId id) {
    willChange();
    // A key that is there already keeps its first spelling: setting "ABC" over "Abc" changes the
    // id and leaves "Abc" as the name.
    entries_.insert_or_assign(std::u16string(key), id);
}

Acad::ErrorStatus AcDbDictionary::remove(std::u16string_view key) {
    const auto entry = entries_.find(key);
    if (entry == entries_.end())
        return Acad::eKeyNotFound;
    willChange();
    entries_.erase(entry);
    return Acad::eOk;
}

std::size_t AcDbDictionary::numEntries() const {
    return static_cast<std::size_t>(std::ranges::count_if(entries_, isLive));
}

std::unique_ptr<AcDbDictionaryIterator> AcDbDictionary::newIterator() const {
    std::vector<AcDbDictionaryIterator::Entry> live;
    std::ranges::copy_if(entries_, std::back_inserter(live), isLive);
    return std::make_unique<AcDbDictionaryIterator>(std::move(live));
}

// Passes a missing dictionary on as a null id, so lookups can be chained without checks between
// them.
AcDbObjectId dictionaryEntry(AcDbObjectId dictionaryId, std::u16string_view key) {
    const auto* dictionary = objectOf<AcDbDictionary>(dictionaryId);
    return dictionary ? dictionary->getAt(key) : AcDbObjectId();
}

} // namespace sheetwright
