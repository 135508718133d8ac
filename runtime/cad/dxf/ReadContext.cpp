/*
 * Decodes the file's text and turns names and handles into object ids. Each kind of name has a
 * cache keyed by the undecoded bytes; a layer, linetype, text style or block that is not in it is
 * decoded once and added to its table if missing. A view ahead shares the database but has copies
 * of the caches, and it throws AnswerRefused where an answer would need a change. finish belongs
 * after the last record: it runs the put-off steps, then deals with linetypes and blocks that were
 * named but not defined.
 */
#include "runtime/cad/dxf/ReadContext.h"

#include "formats/text/CodePageGuess.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/database/tables/AcDbDimStyleTableRecord.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"
#include "runtime/cad/database/tables/AcDbLinetypeTableRecord.h"
#include "runtime/cad/database/tables/AcDbTextStyleTableRecord.h"
#include "runtime/cad/dxf/StockDefinitions.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Text.h"

#include <charconv>

namespace sheetwright::dxf {
namespace {

// From this version on DXF text is UTF-8, whatever code page the header names.
constexpr int kFirstUtf8Version = 1021;

bool startsThreeBytes(char byte) {
    // True for 0xE0 to 0xEF, the lead bytes of three-byte UTF-8 sequences. The mask also removes
    // the upper bits that a signed char brings along when it is widened.
    return (byte & 0xF0) == 0xE0;
}

// Gives a linetype that the file only names the stock pattern of that name, scaled for the
// drawing's units. No dashes means a solid line, so an unknown name still draws.
void defineByName(AcDbLinetypeTableRecord& linetype, bool isMetric) {
    std::vector<AcDbLinetypeDash> dashes;
    for (const double length : stockLinetype(linetype.getName()))
        dashes.push_back({.length = length * stockScale(isMetric)});
    if (dashes.empty())
        warnOnce("linetype \"" + toUtf8(linetype.getName()) + "\" is not defined, drawing it solid");
    linetype.setDashes(std::move(dashes));
}

std::optional<std::uint16_t> hexadecimal(std::u16string_view digits) {
    const std::string narrow = toUtf8(digits);
    std::uint16_t value = 0;
    const char* end = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value, 16).ptr;
    // All four characters must be digits. from_chars stops at the first that is not, so "00E9"
    // gives 0xE9, while "41G0" stops after two and gives nothing. Four digits cannot overflow 16
    // bits.
    return end - narrow.data() == 4 ? std::optional(value) : std::nullopt;
}

// The length counts the UTF-16 units that the escape takes up in the source, which withoutEscapes
// removes.
struct Escape {
    char16_t character;
    std::size_t length;
};

// Looks only at the start of the text. Without a result the first character stands for itself, so
// a malformed escape stays visible as written.
std::optional<Escape> escapeAt(std::u16string_view text) {
    if (text.size() > 1 && text[0] == u'^') {
        // A caret before anything else is one that its producer failed to escape.
        if (text[1] == u' ')
            return Escape{u'^', 2};
        // Subtracting the at sign, 0x40, gives the control character: I, 0x49, becomes 9, a tab; J
        // becomes 10 and M 13.
        if (text[1] == u'I' || text[1] == u'J' || text[1] == u'M')
            return Escape{static_cast<char16_t>(text[1] - u'@'), 2};
    } else if (text.starts_with(u"\\U+")) {
        // These three would become formatting codes.
        const auto code = hexadecimal(text.substr(3, 4));
        if (code && *code != u'\\' && *code != u'{' && *code != u'}')
            return Escape{*code, 7};
    } else if (text.starts_with(u"\\M+") && text.size() > 4) {
        // The digit after the plus names the code page and the next four give the character, so
        // \M+182A0 is page 1 and code 0x82A0, eight units in all. The size check above makes both
        // reads valid.
        const auto page = CodePageFromDigit(text[3]);
        const auto code = hexadecimal(text.substr(4, 4));
        if (const auto character = page && code ? decodeCharacter(*code, *page) : std::nullopt)
            return Escape{*character, 8};
    }
    return std::nullopt;
}

std::u16string withoutEscapes(std::u16string_view text) {
    std::u16string plain;
    while (!text.empty()) {
        if (const std::optional<Escape> escape = escapeAt(text)) {
            plain += escape->character;
            text.remove_prefix(escape->length);
        } else {
            // A doubled backslash is copied as a pair. Taken singly, its second half could join a
            // following U+ to form an escape that the text does not contain. Decoded characters
            // are not looked at again either: "^ I" becomes "^I", not a tab.
            const std::size_t length = text.starts_with(u"\\\\") ? 2 : 1;
            plain += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return plain;
}

} // namespace

// Producers mislabel both ways. Single-byte text is hardly ever valid UTF-8 by chance. Double-byte text can
// be, but then not with the three-byte sequences that its own characters would have there.
std::u16string ReadContext::decodeBytes(std::string_view raw) const {
    // Plain ASCII reads the same in UTF-8 and in the code pages, so most names need no guess.
    if (std::ranges::all_of(raw, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return {raw.begin(), raw.end()};
    // This only allows UTF-8; the bytes must also be valid as such. A lone 0xE9 in a file of
    // version 1021 is not, and is decoded by the code page.
    const bool mayBeUtf8 = isUtf8_ || version_ >= kFirstUtf8Version || !isDoubleByteCodePage(codePage_) ||
                           std::ranges::any_of(raw, startsThreeBytes);
    return mayBeUtf8 && isValidUtf8(raw) ? fromUtf8(raw) : decodeText(raw, codePage_);
}

std::u16string ReadContext::text(std::string_view raw) const {
    std::u16string decoded = decodeBytes(raw);
    // Every escape handled here contains a plus or a caret, so other text is spared the pass. A
    // double-byte character may contain the caret's byte, which merely costs a pass over the
    // decoded text that finds nothing.
    return raw.find_first_of("+^") == std::string_view::npos ? decoded : withoutEscapes(decoded);
}

// Put-off steps, noted definitions and the first-text callback stay behind. A new member that
// influences an answer has to be copied here, or the view would answer differently from the
// reading in turn.
ReadContext ReadContext::viewAhead() const {
    ReadContext view(database_);
    view.version_ = version_;
    view.codePage_ = codePage_;
    view.isUtf8_ = isUtf8_;
    view.whiteIsForeground_ = whiteIsForeground_;
    view.isViewAhead_ = true;
    view.layers_ = layers_;
    view.linetypes_ = linetypes_;
    view.textStyles_ = textStyles_;
    view.dimStyles_ = dimStyles_;
    view.blocks_ = blocks_;
    view.insertedBlocks_ = insertedBlocks_;
    return view;
}

AcDbObjectId ReadContext::known(const NameCache& cache, std::string_view name) {
    const auto found = cache.ids.find(name);
    // A null id counts as unknown too: dimStyle leaves one behind for a style not found, which may
    // still be declared.
    if (found == cache.ids.end() || !found->second)
        throw AnswerRefused{};
    return found->second;
}

template <class Table, class TableRecord>
AcDbObjectId ReadContext::recordNamed(std::string_view name, NameCache& cache, AcDbObjectId unnamed) {
    // Comes before the check for a view ahead, because an absent name has the same answer at any
    // time and changes nothing.
    if (name.empty())
        return unnamed;
    if (isViewAhead_)
        return known(cache, name);
    // Neighbouring entities often share a layer or linetype, and this spares them the hash lookup.
    // lastName starts empty and an empty name has returned above, so lastId is not used before it
    // is set. The keys are views, so the file's bytes must outlive the context.
    if (name != cache.lastName) {
        AcDbObjectId& id = cache.ids[name];
        if (!id)
            id = trimmed(name).empty()
                     ? unnamed
                     : Table::of(database_).template getOrAdd<TableRecord>(text(trimmed(name))).objectId();
        cache.lastName = name;
        cache.lastId = id;
    }
    return cache.lastId;
}

AcDbObjectId ReadContext::layer(std::string_view name) {
    return recordNamed<AcDbLayerTable, AcDbLayerTableRecord>(name, layers_, database_.layerZero());
}

AcDbObjectId ReadContext::linetype(std::string_view name) {
    return recordNamed<AcDbLinetypeTable, AcDbLinetypeTableRecord>(name, linetypes_,
                                                                   database_.byLayerLinetype());
}

AcDbObjectId ReadContext::textStyle(std::string_view name) {
    return recordNamed<AcDbTextStyleTable, AcDbTextStyleTableRecord>(name, textStyles_,
                                                                     database_.standardTextStyle());
}

AcDbObjectId ReadContext::dimStyle(std::string_view name) {
    if (isViewAhead_)
        return known(dimStyles_, name);
    // A made-up style would lose the sizes that the header gave the standard one.
    AcDbObjectId& id = dimStyles_.ids[name];
    // Only a style that was found is cached. A failed search leaves null and is repeated next
    // time, so a style declared later is still found, and until then the standard one stands in.
    if (!id)
        id = AcDbDimStyleTable::of(database_).getAt(text(trimmed(name)));
    return id ? id : database_.standardDimStyle();
}

AcDbObjectId ReadContext::block(std::string_view name) {
    // The older spelling of the two spaces leads to the blocks that the database already has, not
    // to new ones. Other names with a dollar sign go on to the table.
    if (name.starts_with('$')) {
        if (equalsIgnoringCase(text(name), u"$MODEL_SPACE"))
            return database_.modelSpaceId();
        if (equalsIgnoringCase(text(name), u"$PAPER_SPACE"))
            return database_.paperSpaceId();
    }
    return recordNamed<AcDbBlockTable, AcDbBlockTableRecord>(name, blocks_, {});
}

ReadContext::NameCache& ReadContext::cacheOf(Names names) {
    switch (names) {
    case Names::Layers:
        return layers_;
    case Names::Linetypes:
        return linetypes_;
    case Names::TextStyles:
        return textStyles_;
    case Names::Blocks:
        break;
    }
    return blocks_;
}

void ReadContext::knowName(Names names, std::string_view raw, AcDbObjectId id) {
    refuseAhead();
    // Where the name gives no record, the reading in its turn says what it stands for.
    if (id && !trimmed(raw).empty())
        cacheOf(names).ids.try_emplace(raw, id);
}

AcDbObjectId ReadContext::idOf(std::uint64_t handle) {
    if (handle != 0)
        refuseAhead();
    // A null handle changes nothing and so is answered in a view ahead as well. For any other,
    // `true` asks for an id even if no object has the handle yet, which allows references to later
    // objects.
    return handle == 0 ? AcDbObjectId() : database_.getAcDbObjectId(AcDbHandle(handle), true);
}

AcDbObjectId ReadContext::insertedBlock(std::string_view name) {
    if (isViewAhead_) {
        const AcDbObjectId id = block(name);
        // A block known by name but not yet inserted is refused too, since its turn will add it to
        // the set that finish checks.
        if (!insertedBlocks_.contains(id))
            throw AnswerRefused{};
        return id;
    }
    return *insertedBlocks_.insert(block(name)).first;
}

void ReadContext::finish() {
    // The list is emptied before the first step runs, so a step that puts off another does not
    // alter the list being walked.
    for (const auto& step : std::exchange(laterSteps_, {}))
        step();
    // These three come with the database and need no definition in the file. Noting them must
    // precede the loop below, which would otherwise give them stock dashes or warn about them.
    for (const AcDbObjectId id :
         {database_.byLayerLinetype(), database_.byBlockLinetype(), database_.continuousLinetype()})
        noteDefined(id);
    for (const AcDbObjectId id : AcDbLinetypeTable::of(database_).recordIds())
        if (!definedRecords_.contains(id))
            defineByName(*objectOf<AcDbLinetypeTableRecord>(id), database_.isMetric());

    const auto isMissing = [&](AcDbObjectId id) { return !definedRecords_.contains(id); };
    // The set holds each block once, so a missing block inserted a thousand times counts as one.
    if (const auto count = std::ranges::count_if(insertedBlocks_, isMissing); count > 0)
        warn("block that is inserted but not defined", static_cast<std::size_t>(count));
}

} // namespace sheetwright::dxf
