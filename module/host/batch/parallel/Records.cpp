/*
 * Turns results into bytes in a records file and back. A record is one byte for its kind, four for
 * the length of its body, and then the body. The fields carry no names or types, so `Decoder` has
 * to read them in the order and the widths in which `Encoder` wrote them. `RecordWriter` builds a
 * record whole and appends it; `readRecords` cuts the file into records by their lengths and sorts
 * them by kind. When the bytes run out the reading ends, and the records before that point are
 * kept.
 */
#include "module/host/batch/parallel/Records.h"

#include "runtime/system/files/Files.h"
#include "runtime/system/files/Path.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace sheetwright {
namespace {

enum class RecordKind : std::uint8_t { KeptOutput, AheadResult, RelinkResult, ListingResult };
// One byte in the file, since `number` writes an enum as wide as its underlying type.
enum class EntryKind : std::uint8_t { Claim, Lookup, Registration, Pending, Embedding };

/// Numbers in the machine's order: the file never leaves the machine, nor outlives the batch.
class Encoder {
public:
    /// The length in the head is filled in by `finish`.
    explicit Encoder(RecordKind kind) {
        number(static_cast<std::uint8_t>(kind));
        // Holds the place of the length, so that it can be filled in later without moving the
        // body.
        number(std::uint32_t{0});
    }

    // Writes as many bytes as the type has, so the type of the argument is part of the format.
    // Sizes are cast to a fixed width before they get here, and the reader has to name a type of
    // that width: a 64-bit size passed as it is would not match `number<std::uint32_t>()`.
    template <class Number>
    void number(Number value) {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    template <class Char>
    void text(std::basic_string_view<Char> value) {
        // Counts characters, not bytes: a UTF-16 text of 2 units gives the number 2 and then 4
        // bytes.
        number(static_cast<std::uint32_t>(value.size()));
        bytes_.append(reinterpret_cast<const char*>(value.data()), value.size() * sizeof(Char));
    }
    // This overload and the next are needed because the template deduces `Char` from a view, but
    // not from a string.
    void text(const std::string& value) { text(std::string_view(value)); }
    void text(const std::u16string& value) { text(std::u16string_view(value)); }
    void texts(const std::vector<std::u16string>& values) {
        number(static_cast<std::uint32_t>(values.size()));
        for (const std::u16string& value : values)
            text(value);
    }

    void lines(const std::vector<HeldLine>& lines) {
        number(static_cast<std::uint32_t>(lines.size()));
        for (const HeldLine& line : lines) {
            number(static_cast<std::uint8_t>(line.kind));
            text(line.text);
        }
    }

    void warnings(const GatheredWarnings& warnings) {
        number(static_cast<std::uint8_t>(warnings.forgotEarlier));
        number(static_cast<std::uint32_t>(warnings.causes.size()));
        for (const GatheredWarnings::Cause& cause : warnings.causes) {
            text(cause.message);
            number(static_cast<std::uint64_t>(cause.count));
        }
    }

    void file(const BatchFileRecord& file) {
        text(file.path);
        number(file.selection);
        number(static_cast<std::uint32_t>(file.layouts.size()));
        for (const LayoutRecord& layout : file.layouts) {
            text(layout.name);
            text(layout.title);
            number(static_cast<std::uint8_t>(layout.selected));
        }
        text(file.refusal);
    }

    /// The record with the length of what follows its head.
    std::string finish() {
        // A relink result without a failure or lines has a body of 4 + 1 + 4 = 9 bytes. The whole
        // is 14 bytes long, and 14 - 5 gives the 9 that goes in behind the kind.
        const auto length = static_cast<std::uint32_t>(bytes_.size() - kHeadSize);
        std::memcpy(bytes_.data() + 1, &length, sizeof length);
        // Gives the bytes away, so an encoder makes a single record.
        return std::move(bytes_);
    }

    static constexpr std::size_t kHeadSize = 1 + sizeof(std::uint32_t);

private:
    std::string bytes_;
};

// Also thrown for a kind that is not known. `readRecords` catches it, so it does not reach the
// callers there.
struct CutShort : std::runtime_error {
    CutShort() : std::runtime_error("a record is cut short") {}
};

// Reads from the front of a view and shortens it as it goes. It owns no bytes, so the string
// behind the view has to outlive it.
class Decoder {
public:
    explicit Decoder(std::string_view bytes) : bytes_(bytes) {}

    bool atEnd() const { return bytes_.empty(); }

    template <class Number>
    Number number() {
        Number value{};
        // Copied rather than cast, since a number may begin at any address within the record.
        std::memcpy(&value, take(sizeof value).data(), sizeof value);
        return value;
    }
    template <class Text>
    Text text() {
        const auto size = number<std::uint32_t>();
        // Taken before the string is made, so that a size beyond the end throws before memory is
        // asked for.
        const std::string_view bytes = take(size * sizeof(typename Text::value_type));
        Text value(size, {});
        std::memcpy(value.data(), bytes.data(), bytes.size());
        return value;
    }
    std::vector<std::u16string> texts() {
        std::vector<std::u16string> values(number<std::uint32_t>());
        for (std::u16string& value : values)
            value = text<std::u16string>();
        return values;
    }
    std::vector<HeldLine> lines() {
        std::vector<HeldLine> lines(number<std::uint32_t>());
        for (HeldLine& line : lines) {
            line.kind = HeldLine::Kind{number<std::uint8_t>()};
            line.text = text<std::string>();
        }
        return lines;
    }

    GatheredWarnings warnings() {
        GatheredWarnings warnings{.forgotEarlier = number<std::uint8_t>() != 0};
        warnings.causes.resize(number<std::uint32_t>());
        for (GatheredWarnings::Cause& cause : warnings.causes) {
            cause.message = text<std::string>();
            cause.count = number<std::uint64_t>();
        }
        return warnings;
    }

    BatchFileRecord file() {
        BatchFileRecord file{.path = text<std::u16string>()};
        file.selection = number<BatchFileRecord::Selection>();
        file.layouts.resize(number<std::uint32_t>());
        for (LayoutRecord& layout : file.layouts) {
            layout.name = text<std::u16string>();
            layout.title = text<std::u16string>();
            layout.selected = number<std::uint8_t>() != 0;
        }
        file.refusal = text<std::string>();
        return file;
    }

    std::string_view take(std::size_t size) {
        // Asking for exactly what is left is allowed and leaves the decoder at its end.
        if (size > bytes_.size())
            throw CutShort();
        const std::string_view taken = bytes_.substr(0, size);
        bytes_.remove_prefix(size);
        return taken;
    }

private:
    std::string_view bytes_;
};

void encodeEntry(Encoder& out, const BatchJournal::Entry& entry) {
    if (const auto* claim = std::get_if<BatchJournal::Claim>(&entry)) {
        out.number(EntryKind::Claim);
        out.text(claim->stem);
        out.texts(claim->namesSeen);
    } else if (const auto* lookup = std::get_if<BatchJournal::Lookup>(&entry)) {
        out.number(EntryKind::Lookup);
        out.text(lookup->source);
    } else if (const auto* added = std::get_if<BatchJournal::Registration>(&entry)) {
        out.number(EntryKind::Registration);
        // The same order as in `decodeEntry`. All four are strings, so fields that were swapped on
        // one side would be read without an error, into the wrong members.
        for (const std::u16string* field :
             {&added->source, &added->layout, &added->pdfPath, &added->defaultLayout})
            out.text(*field);
    } else if (const auto* pending = std::get_if<BatchJournal::Pending>(&entry)) {
        out.number(EntryKind::Pending);
        out.text(pending->pdfPath);
        out.number(static_cast<std::uint8_t>(pending->added));
    } else {
        // The last alternative that is left. A new one in the variant needs a branch above, or
        // `std::get` throws here.
        const auto& embedded = std::get<BatchJournal::Embedding>(entry);
        out.number(EntryKind::Embedding);
        for (const std::u16string* field : {&embedded.pdfPath, &embedded.drawingPath, &embedded.targetPath})
            out.text(*field);
        out.texts(embedded.namesSeen);
    }
}

BatchJournal::Entry decodeEntry(Decoder& in) {
    switch (EntryKind{in.number<std::uint8_t>()}) {
    case EntryKind::Claim: {
        BatchJournal::Claim claim{.stem = in.text<std::u16string>()};
        claim.namesSeen = in.texts();
        return claim;
    }
    case EntryKind::Lookup:
        return BatchJournal::Lookup{in.text<std::u16string>()};
    case EntryKind::Registration: {
        BatchJournal::Registration added;
        for (std::u16string* field : {&added.source, &added.layout, &added.pdfPath, &added.defaultLayout})
            *field = in.text<std::u16string>();
        return added;
    }
    case EntryKind::Pending: {
        BatchJournal::Pending pending{.pdfPath = in.text<std::u16string>()};
        pending.added = in.number<std::uint8_t>() != 0;
        return pending;
    }
    case EntryKind::Embedding: {
        BatchJournal::Embedding embedded;
        for (std::u16string* field : {&embedded.pdfPath, &embedded.drawingPath, &embedded.targetPath})
            *field = in.text<std::u16string>();
        embedded.namesSeen = in.texts();
        return embedded;
    }
    }
    // Reached by a number that is no `EntryKind`; it ends the reading as a short record does.
    throw CutShort();
}

void decodeRecord(RecordKind kind, Decoder& in, RecordsRead& read) {
    switch (kind) {
    case RecordKind::KeptOutput: {
        KeptOutput output{.partialPath = in.text<std::string>()};
        output.destination = in.text<std::string>();
        read.keptOutputs.push_back(std::move(output));
        return;
    }
    case RecordKind::AheadResult: {
        AheadResult result{.converted = in.number<std::uint8_t>() != 0};
        result.journal.entries.resize(in.number<std::uint32_t>());
        for (BatchJournal::Entry& entry : result.journal.entries)
            entry = decodeEntry(in);
        result.lines = in.lines();
        // A result takes the kept outputs recorded since the result before it, and leaves the list
        // empty for the next. After two kept outputs, a result and one more kept output, the
        // result has the two, and the third stays in `read`, with no result to belong to.
        result.keptOutputs = std::exchange(read.keptOutputs, {});
        read.ahead.push_back(std::move(result));
        return;
    }
    case RecordKind::RelinkResult: {
        RelinkResult result{.index = in.number<std::uint32_t>()};
        if (in.number<std::uint8_t>() != 0)
            result.failure = in.text<std::string>();
        result.lines = in.lines();
        read.relinked.push_back(std::move(result));
        return;
    }
    case RecordKind::ListingResult: {
        ListingResult result{.index = in.number<std::uint32_t>()};
        result.records.resize(in.number<std::uint32_t>());
        for (BatchFileRecord& file : result.records)
            file = in.file();
        result.warnings = in.warnings();
        result.lines = in.lines();
        read.listed.push_back(std::move(result));
        return;
    }
    }
    throw CutShort();
}

} // namespace

// The file has to exist already, as `O_CREAT` is not given. `O_APPEND` puts each write at the end,
// and `O_CLOEXEC` keeps the descriptor from a program that the process executes.
RecordWriter::RecordWriter(const std::u16string& path)
    : path_(path), file_(::open(NativePath(path).c_str(), O_WRONLY | O_APPEND | O_CLOEXEC)) {
    if (!file_)
        throw FileError(path, errno);
}

void RecordWriter::write(const KeptOutput& output) const {
    Encoder out(RecordKind::KeptOutput);
    out.text(output.partialPath);
    out.text(output.destination);
    append(out.finish());
}

void RecordWriter::write(const AheadResult& result) const {
    Encoder out(RecordKind::AheadResult);
    out.number(static_cast<std::uint8_t>(result.converted));
    // The count goes first, because the reader sizes its list by it before it decodes the entries.
    out.number(static_cast<std::uint32_t>(result.journal.entries.size()));
    for (const BatchJournal::Entry& entry : result.journal.entries)
        encodeEntry(out, entry);
    out.lines(result.lines);
    append(out.finish());
}

void RecordWriter::write(const RelinkResult& result) const {
    Encoder out(RecordKind::RelinkResult);
    out.number(result.index);
    // A flag of its own tells a failure with an empty text from no failure.
    out.number(static_cast<std::uint8_t>(result.failure.has_value()));
    if (result.failure)
        out.text(*result.failure);
    out.lines(result.lines);
    append(out.finish());
}

void RecordWriter::write(const ListingResult& result) const {
    Encoder out(RecordKind::ListingResult);
    out.number(result.index);
    out.number(static_cast<std::uint32_t>(result.records.size()));
    for (const BatchFileRecord& file : result.records)
        out.file(file);
    out.warnings(result.warnings);
    out.lines(result.lines);
    append(out.finish());
}

// Gets the record in one piece, so a process that dies while encoding leaves nothing of it in the
// file, and one that dies while writing leaves a cut record at the end at worst.
void RecordWriter::append(std::string_view record) const {
    if (!file_.writeAll(record))
        throw FileError(path_, errno);
}

RecordsRead readRecords(const std::u16string& path) {
    RecordsRead read;
    // Both decoders below look into this string, while what they decode is copied out of it, so it
    // is needed only until the return. An empty file gives an empty result.
    const std::string bytes = readFile(path);
    Decoder file(bytes);
    try {
        while (!file.atEnd()) {
            const auto kind = RecordKind{file.number<std::uint8_t>()};
            // The body gets a decoder of its own, so that its fields cannot read on into the next
            // record. If the head says 9 and 6 bytes are left, the outer `take` throws before any
            // of the body is decoded.
            Decoder record(file.take(file.number<std::uint32_t>()));
            decodeRecord(kind, record, read);
        }
    } catch (const CutShort&) {
        // The rest was being written as the process died.
    }
    return read;
}

} // namespace sheetwright
