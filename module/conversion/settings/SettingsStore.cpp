/*
 * Keeps named sets of layer settings inside the drawing, as one Xrecord for each set in a
 * dictionary of its own. A set is turned into a small document of the PDF library's objects, saved
 * to bytes, and stored as text with one character for each byte; loading takes the same steps
 * backwards. Library calls run inside `InFoliumFrame`, so that an error costs one set and not the
 * whole exchange.
 */
#include "module/conversion/settings/SettingsStore.h"

#include "module/platform/folium/FoliumFrame.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"
#include "module/platform/holders/AcSharedPtr.h"
#include "module/platform/holders/AcSmartPtr.h"
#include "runtime/cad/database/objects/AcDbDictionary.h"
#include "runtime/cad/database/objects/AcDbXrecord.h"
#include "runtime/system/CodePage.h"

#include <algorithm>
#include <memory>

namespace sheetwright {
namespace {

// Drawings already saved hold their sets under this key; with another key those sets would no
// longer be found.
constexpr std::u16string_view kDictionaryKey = u"Tavenor - Sheetwright";
constexpr std::string_view kHeader = "%PLSCL-1.0";
// Reading passes only this part of the header, without the version number that writing adds.
constexpr std::string_view kHeaderPrefix = "%PLSCL-";

using SettingsDocument = std::unique_ptr<folium::ObjectDoc, void (*)(folium::ObjectDoc*)>;

// Groups and children share this form: "D" is the name in the drawing and "P" the one in the PDF.
// "F" is the lock of a group but the flags of a child.
folium::Object makeEntry(folium::ObjectDoc* doc, std::u16string_view name, std::u16string_view pdfName,
                         std::int32_t locked) {
    return MakeDict(doc, {{"P", encodeText(pdfName)}, {"D", encodeText(name)}, {"F", locked}});
}

LayerRecord readEntry(folium::Object entry) {
    // Both names are decoded here, the reverse of `makeEntry`. Any nonzero "F" is read as 1.
    return {.name = decodeText(ObjLayer.stringValue(DictGet(entry, "D"))),
            .pdfName = decodeText(ObjLayer.stringValue(DictGet(entry, "P"))),
            .flags = ObjLayer.intValue(DictGet(entry, "F")) != 0};
}

SettingsDocument recordsToSettingsDocument(const LayerSettings& settings) {
    SettingsDocument doc(ObjLayer.newDoc(), ObjLayer.closeDoc);
    const folium::Object entries = MakeArray(doc.get());
    for (const SavedSettingRecord& record : settings) {
        const folium::Object entry = makeEntry(doc.get(), record.name, record.pdfName, record.locked);
        ArrayAppend(entries, entry);
        // A locked group is written without its children, and the key "A" appears only when there
        // are some to write.
        if (record.locked || record.children.empty())
            continue;
        const folium::Object children = MakeArray(doc.get());
        for (const LayerRecord& child : record.children)
            ArrayAppend(children, makeEntry(doc.get(), child.name, child.pdfName, child.flags));
        DictPut(entry, "A", children);
    }
    DictPut(ObjLayer.docRoot(doc.get()), "C", entries);
    return doc;
}

LayerSettings settingsDocumentToRecords(folium::ObjectDoc* doc) {
    LayerSettings settings;
    const folium::Object entries = DictGet(ObjLayer.docRoot(doc), "C");
    for (int i = 0; i < ObjLayer.arrayLength(entries); ++i) {
        const folium::Object entry = ObjLayer.arrayGet(entries, i);
        const folium::Object children = DictGet(entry, "A");
        const LayerRecord own = readEntry(entry);
        // Children outweigh the lock: an entry that has "A" is read as unlocked whatever its "F"
        // says.
        settings.push_back({.name = own.name, .pdfName = own.pdfName, .locked = own.flags != 0 && !children});
        for (int child = 0; children && child < ObjLayer.arrayLength(children); ++child)
            settings.back().children.push_back(readEntry(ObjLayer.arrayGet(children, child)));
    }
    return settings;
}

/// Null after an error of the library.
std::unique_ptr<AcDbXrecord> writeSettings(const LayerSettings& settings) {
    std::string bytes;
    // The temporary document lives until the end of the full expression, so it is still open while
    // `saveDoc` reads it, and is closed right after.
    if (!InFoliumFrame([&] { bytes = ObjLayer.saveDoc(recordsToSettingsDocument(settings).get(), kHeader); }))
        return nullptr;
    std::u16string text;
    for (const char byte : bytes)
        text += static_cast<unsigned char>(byte);
    auto record = std::make_unique<AcDbXrecord>();
    record->setFromRbChain({{AcDb::kDxfText, std::move(text)}});
    return record;
}

std::optional<LayerSettings> readSettings(AcDbObjectId recordId) {
    const AcSmartPtr<AcDbXrecord> record(recordId);
    if (!record || record->rbChain().empty())
        return std::nullopt;
    const std::u16string_view text = record->rbChain().front().text();
    // Narrows each character back to the byte it was made from.
    const std::string bytes(text.begin(), text.end());

    std::optional<LayerSettings> settings;
    InFoliumFrame([&] {
        const SettingsDocument doc(ObjLayer.openDoc(bytes, kHeaderPrefix), ObjLayer.closeDoc);
        // The assignment comes last, so an error while opening or reading leaves `settings` empty,
        // the same result as for a missing record.
        settings = settingsDocumentToRecords(doc.get());
    });
    return settings;
}

AcSmartPtr<AcDbDictionary> openOrMakeDictionary(const AcDbDatabase& database) {
    const AcSmartPtr<AcDbDictionary> namedObjects(&database, AcDb::kForWrite);
    // On the first save the key is not there yet, the pointer stays null, and a new dictionary is
    // added and opened for writing.
    AcSmartPtr<AcDbDictionary> dictionary(namedObjects->getAt(kDictionaryKey), AcDb::kForWrite);
    if (!dictionary)
        dictionary.open(namedObjects->setAt(kDictionaryKey, std::make_unique<AcDbDictionary>()),
                        AcDb::kForWrite);
    return dictionary;
}

} // namespace

std::optional<std::vector<StoredSettingsRecord>> LoadStoredSettings(const AcDbDatabase& database) {
    const AcSmartPtr<AcDbDictionary> namedObjects(&database, AcDb::kForRead);
    const AcSmartPtr<AcDbDictionary> dictionary(namedObjects->getAt(kDictionaryKey));
    if (!dictionary || dictionary->numEntries() == 0)
        return std::nullopt;

    std::vector<StoredSettingsRecord> sets;
    // A set that cannot be read is still listed, with its name and no settings. `StoreSettings`
    // relies on this to leave its record alone.
    for (const CountedIterator<AcDbDictionaryIterator> entry(*dictionary); !entry->done(); entry->next())
        sets.push_back({entry->name(), readSettings(entry->objectId())});
    return sets;
}

void StoreSettings(const AcDbDatabase& database, const std::vector<StoredSettingsRecord>& sets) {
    const AcSmartPtr<AcDbDictionary> dictionary = openOrMakeDictionary(database);
    // Only sets with both settings and a name are written. After a library error the null record
    // is skipped, and an older one under that name remains.
    for (const StoredSettingsRecord& set : sets)
        if (auto record = set.settings && !set.name.empty() ? writeSettings(*set.settings) : nullptr)
            dictionary->setAt(set.name, std::move(record));

    // What the list no longer names was deleted by the user. Case is ignored, so "Plan" stays when
    // the list has "PLAN"; an empty list removes every set.
    for (const CountedIterator<AcDbDictionaryIterator> entry(*dictionary); !entry->done(); entry->next())
        if (std::ranges::none_of(
                sets, [&](const auto& set) { return equalsIgnoringCase(set.name, entry->name()); }))
            dictionary->remove(entry->name());
}

} // namespace sheetwright
