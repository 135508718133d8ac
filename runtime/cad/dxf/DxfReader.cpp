/*
 * Drives the reading of a whole drawing, from a mapped file or from memory. A cursor moves from
 * record to record, and FileReader hands each section it knows to that section's reader, with one
 * ReadContext carrying encoding, names and put-off steps from the first section to the last. After
 * the sections come the report of losses, the put-off steps and the dictionary settings, in this
 * order. Finding only the layout names takes a shorter way over the same cursor and reads no
 * entities.
 */
#include "runtime/cad/dxf/DxfReader.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbSymbolUtilities.h"
#include "runtime/cad/dxf/sections/Sections.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/Files.h"
#include "runtime/system/process/HeapGrowth.h"
#include "runtime/system/process/WorkerPool.h"

#include <fmt/format.h>

#include <map>

namespace sheetwright::dxf {
namespace {

// Both public methods use up the cursor, so an instance serves one call of one of them. The cursor
// and the database are held by reference and must outlive it.
class FileReader {
public:
    FileReader(RecordCursor& cursor, AcDbDatabase& database, Places places = Places::Named,
               std::function<void()> onFirstText = {})
        : cursor_(cursor), context_(database), places_(places) {
        context_.setOnFirstText(std::move(onFirstText));
        if (cursor.scanner().hasByteOrderMark())
            context_.setIsUtf8();
        // The cursor stands on the first record from the start, so a file of another kind fails
        // here, before any section is read.
        if (!cursor_.isAt("SECTION"))
            cursor_.scanner().fail(cursor_.isAtEndOfFile() ? "the file holds no drawing"
                                                           : "the file is not DXF");
        if (cursor.scanner().beginsWithVariables())
            warnOnce("the file starts with header variables outside a section; they are read as its header");
    }

    void read() {
        while (!cursor_.isAtEndOfFile()) {
            // readSection stops at the section's end without stepping over it. The ENDSEC is
            // passed here, which also lets a repeated one through.
            if (cursor_.isAt("SECTION"))
                readSection();
            else if (cursor_.isAt("ENDSEC"))
                cursor_.advance();
            else
                cursor_.scanner().fail("a section is expected here; the file is damaged");
        }
        // Losses come first, because a file cut short before its entities fails there and the
        // put-off steps must not run for it. The dictionary settings wait until those steps are
        // done.
        reportLosses();
        context_.finish();
        applyDictionarySettings(context_.database());
    }

    std::vector<std::u16string> readLayoutNames() {
        using AcDbSymbolUtilities::kModelLayoutName;
        // Sorts by tab order, and layouts with equal numbers all stay, in file order.
        std::multimap<int, std::u16string> byTabOrder;
        for (; !cursor_.isAtEndOfFile(); cursor_.advance()) {
            const Record& record = cursor_.record();
            // The header tells the version and code page by which the layout names are decoded, so
            // it is read even here.
            if (cursor_.isAt("SECTION") && trimmed(record.raw(2)) == "HEADER") {
                readHeader(record, context_);
            } else if (cursor_.isAt("LAYOUT")) {
                // The search is limited to this subclass, as the plot settings before it in the
                // same record use code 1 for a name of their own.
                const Groups layout = record.subclass("AcDbLayout");
                byTabOrder.emplace(layout.integer(71), context_.text(layout.raw(1)));
            }
        }
        // The model comes first whatever its tab order, and even if the file defines no layout.
        // The loop leaves it out so that it is not named twice: A with 2, B with 1 and Model with
        // 0 give Model, B, A.
        std::vector<std::u16string> names{std::u16string(kModelLayoutName)};
        for (const auto& [order, name] : byTabOrder)
            if (!equalsIgnoringCase(name, kModelLayoutName))
                names.push_back(name);
        return names;
    }

private:
    void readSection() {
        const Record& opening = cursor_.record();
        const Tag* nameTag = opening.find(2);
        if (!nameTag)
            cursor_.scanner().fail("a section has no name; the file is damaged");
        const std::string_view name = nameTag->keyword();
        if (name == "HEADER")
            readHeader(opening, context_);

        // The header's variables are part of the opening record, so they had to be read before
        // this. From here on the cursor holds another record and `opening` must not be used.
        cursor_.advance();
        if (name == "TABLES")
            readTables(cursor_, context_);
        else if (name == "BLOCKS")
            readBlocks(cursor_, context_);
        else if (name == "ENTITIES")
            readEntities(cursor_, context_);
        else if (name == "OBJECTS")
            readObjects(cursor_, context_);
        hasEntities_ = hasEntities_ || name == "ENTITIES";

        // Passes over what a section's reader left, and the whole of a section that has no reader
        // here, such as CLASSES.
        while (!cursor_.isAtEndOfSection())
            cursor_.advance();
        // Set anew by each section, so the last one counts. If the file ends after an ENDSEC this
        // stays false, and the missing end marker alone brings no warning.
        endsInSection_ = cursor_.isCutShort();
    }

    // A file that only lacks its end marker has lost nothing; one that ends within a record, even that of a
    // section's start, has.
    void reportLosses() const {
        // Without an ENTITIES section there is nothing worth drawing, so this fails instead of
        // warning. Damage that ended the reading is reported in place of the cut, not in addition
        // to it.
        if (cursor_.isCutShort() && !hasEntities_)
            cursor_.scanner().fail("the file is cut short before its entities");
        reportSkippedRecords();
        if (const auto& damage = cursor_.scanner().damageThatEnded())
            warnOnce(
                fmt::format("the file is damaged {}; the entities before it are drawn, and nothing after",
                            placeOf(*damage)));
        else if (endsInSection_ || cursor_.isCutWithinRecord())
            warnOnce("the file is cut short; what it holds is drawn");
    }

    // The lines of a file that the user has never seen would tell nothing.
    void reportSkippedRecords() const {
        for (const SkippedRecords& records : cursor_.scanner().skippedRecords())
            warn(fmt::format("damaged {} {} passed over to the next record{}", printable(records.kind),
                             kindOf(records.section),
                             places_ == Places::Hidden ? "" : fmt::format(", with {} lines", records.lines)),
                 records.count);
    }

    std::string placeOf(const DamageThatEnded& damage) const {
        if (places_ == Places::Hidden)
            return fmt::format("in a {} entity", printable(damage.kind));
        return fmt::format("at line {}, in a {} entity", damage.place.line - 1, printable(damage.kind));
    }

    // Entities outside blocks come under the last case, as does anything from a section not named
    // here.
    static std::string_view kindOf(std::string_view section) {
        return section == "OBJECTS"  ? "object"
               : section == "TABLES" ? "table entry"
               : section == "BLOCKS" ? "entity of a block"
                                     : "record";
    }

    RecordCursor& cursor_;
    ReadContext context_;
    Places places_;
    bool hasEntities_ = false;
    bool endsInSection_ = false;
};

} // namespace

void read(const NativePath& path, AcDbDatabase& database, std::uint64_t maxSize,
          std::function<void()> onFirstText) {
    // 8 MiB. Only when the reading has passed this offset is the heap told to expect more.
    constexpr std::size_t kLargeFile = std::size_t{8} << 20;
    const MappedFile file(path, maxSize);
    HeapGrowth heap;
    Job<void> releasing; // after the file, so that it is waited for before the file goes
    RecordCursor cursor(file.text(), path.str(), [&](std::size_t offset) {
        // Giving back memory holds up the thread that does it, and the system interrupts every other one to
        // forget the pages. While one step is still under way the next is left out, as a later one gives back
        // all that came before it.
        if (!releasing.valid() || releasing.isReady())
            releasing = WorkerPool::shared().runFirst([&file, offset] { file.releaseUpTo(offset); });
        if (offset > kLargeFile)
            heap.expectMore();
    });
    FileReader(cursor, database, Places::Named, std::move(onFirstText)).read();
}

void read(std::string_view bytes, const std::string& name, AcDbDatabase& database, Places places,
          std::function<void()> onFirstText) {
    // The caller owns the bytes, so there is no memory to give back as the reading goes on.
    // `places` goes to the cursor as well as to the reader, since both write messages.
    RecordCursor cursor(
        bytes, name, [](std::size_t) {}, places);
    FileReader(cursor, database, places, std::move(onFirstText)).read();
}

std::vector<std::u16string> readLayoutNames(const NativePath& path) {
    const MappedFile file(path);
    RecordCursor cursor(file.text(), path.str(), [&](std::size_t size) { file.releaseUpTo(size); });
    // Only takes in the header and is thrown away with it. Pages are given back in this thread
    // here, without a job to wait for.
    AcDbDatabase header;
    return FileReader(cursor, header).readLayoutNames();
}

} // namespace sheetwright::dxf
