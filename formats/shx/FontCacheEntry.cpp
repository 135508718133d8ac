/*
 * Turns the bytes of a compiled shape font into a table of offsets by code, so that findShape can
 * hand out views into the file without copying. load reads the file and passes it to loadBytes,
 * which stores the bytes and runs Parser over them. The format word picks one of three layouts,
 * whose records all go through readDefinition and store. Parsing may go on after damage, but any
 * problem empties the object again and leaves only the message.
 */
#include "formats/shx/FontCacheEntry.h"

#include "formats/shx/ShxByteReader.h"
#include "formats/text/TextCodes.h"
#include "runtime/system/Limits.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/Files.h"

#include <algorithm>
#include <limits>

namespace sheetwright {

using shx::ShxByteReader;

class FontCacheEntry::Parser {
public:
    // The reader views the font's bytes, so file_ must be filled beforehand and stay untouched
    // while parsing.
    explicit Parser(FontCacheEntry& font) : font_(font), reader_(font.bytes()) {}

    /// Why the font cannot be used; empty when it can.
    std::string parse() {
        // Set first, because readDefinition keeps names only for kShapes.
        font_.kind_ = readFormatWord();
        if (font_.kind_ == ShxFontKind::kNone)
            return "it is no shape font";
        skipSignature();
        if (reader_.atEnd())
            return kCutShort;

        if (font_.kind_ == ShxFontKind::kShapes)
            readShapes();
        else if (font_.kind_ == ShxFontKind::kBigFont)
            readBigFont();
        else
            readUnifont();
        // Comes last, since it needs the offset stored for shape 0.
        readHeader();
        return problem_;
    }

private:
    static constexpr const char* kCutShort = "it is cut short";

    struct IndexEntry {
        std::uint16_t code;
        // Counts the name and its final 0 as well as the commands.
        std::uint16_t length;
    };

    /// The first damage found is the one told.
    void noteDamage(const char* problem) {
        if (problem_.empty())
            problem_ = problem;
    }

    // The match is in lower case only. A word is cut at seven letters, the length of "bigfont" and
    // "unifont", so that a long run without spaces is not gathered up.
    ShxFontKind readFormatWord() {
        constexpr std::size_t kLongestWord = 7;
        while (!reader_.atEnd()) {
            reader_.skipPast(' ');
            std::string word;
            while (word.size() < kLongestWord && !reader_.atEnd()) {
                const char letter = static_cast<char>(reader_.byte());
                if (letter == ' ')
                    break;
                word += letter;
            }
            if (word == "shapes")
                return ShxFontKind::kShapes;
            if (word == "bigfont")
                return ShxFontKind::kBigFont;
            if (word == "unifont")
                return ShxFontKind::kUnifont;
        }
        return ShxFontKind::kNone;
    }

    void skipSignature() {
        constexpr std::uint8_t kEndOfText = 0x1A;
        do
            reader_.skipPast('\r');
        while (!reader_.atEnd() && !(reader_.byte() == '\n' && reader_.byte() == kEndOfText));
    }

    // Braces evaluate from left to right, so the code is read before the length.
    IndexEntry readIndexEntry() { return {reader_.word(), reader_.word()}; }

    void readShapes() {
        reader_.skip(4); // the lowest and the highest code
        // The definitions follow the whole index, in its order and without offsets, so the
        // reader's position tells where each one starts.
        std::vector<IndexEntry> index(reader_.word());
        std::ranges::generate(index, [this] { return readIndexEntry(); });
        if (!index.empty() && reader_.atEnd())
            noteDamage(kCutShort);
        for (const IndexEntry entry : index)
            readNextDefinition(entry);
    }

    void readUnifont() {
        // The high half of the shape count reads as code 0, which makes the font's description shape 0.
        reader_.skip(2);
        // Here each definition stands right behind its own code and length.
        while (!reader_.atEnd())
            readNextDefinition(readIndexEntry());

        // A font that has only the letter draws the sign with it, by sharing its offset.
        if (font_.findShape(kDiameterSign).empty() && !font_.findShape(kDiameterLetter).empty())
            store(kDiameterSign, font_.shapeOffsets_[kDiameterLetter]);
    }

    void readBigFont() {
        reader_.skip(4); // an unused word and the shape count
        for (int ranges = reader_.word(); ranges > 0 && !reader_.atEnd(); --ranges)
            font_.escapeRanges_.push_back({reader_.word(), reader_.word()});

        // Nothing says how long the index is: it runs up to the first definition.
        std::size_t indexEnd = std::numeric_limits<std::size_t>::max();
        // indexEnd falls to the lowest offset met so far: after offsets 500 and then 420, the loop
        // stops at 420.
        while (!reader_.atEnd() && reader_.position() < indexEnd) {
            const IndexEntry entry = readIndexEntry();
            if (entry.length == 0) {
                reader_.skipZeros();
                continue;
            }
            const std::size_t offset = reader_.doubleWord();
            // An entry that reaches past the first definition has read into it and is no entry.
            if (reader_.position() > indexEnd)
                break;
            indexEnd = std::min(indexEnd, offset);

            constexpr std::size_t kExtendedHeaderSize = 5;
            // A record of 9 bytes whose name takes 3 letters and a single 0 leaves 9 - 4 = 5,
            // which for code 0 marks the extended kind.
            if (readDefinition(entry, offset) == kExtendedHeaderSize && entry.code == 0)
                font_.kind_ = ShxFontKind::kExtendedBigFont;
        }
    }

    void readNextDefinition(IndexEntry entry) {
        if (entry.length == 0) {
            reader_.skipZeros();
            return;
        }
        // readDefinition does not move the reader, so the position still marks the start when the
        // length is skipped.
        readDefinition(entry, reader_.position());
        reader_.skip(entry.length);
    }

    /// Stores the shape whose name starts at `start`, and gives the number of bytes behind the name.
    std::size_t readDefinition(IndexEntry entry, std::size_t start) {
        const ShxShape file = font_.bytes();
        if (start >= file.size() || entry.length > file.size() - start) {
            noteDamage(start >= file.size() ? "a glyph record lies beyond the end of the file" : kCutShort);
            if (start >= file.size())
                return 0;
        }
        // Clamped to the file, so that the search in a record cut short stays inside the bytes
        // there are.
        const std::size_t length = std::min({std::size_t{entry.length}, file.size() - start});
        const ShxShape head = file.subspan(start, std::min(length, limits::kMaxShapeNameLength));

        const auto nameEnd = std::ranges::find(head, 0);
        if (nameEnd == head.end()) {
            noteDamage("a glyph record has no end to its name");
            return 0;
        }
        // A shape without commands keeps its final 0, so that it does not run into the next one.
        const auto commands = std::find_if(nameEnd, head.end() - 1, [](auto byte) { return byte != 0; });
        const auto skipped = static_cast<std::size_t>(commands - head.begin());
        store(entry.code, start + skipped);

        // These names serve codeOfShape; shape 0 describes the font and is left out.
        if (font_.kind_ == ShxFontKind::kShapes && entry.code != 0 && nameEnd != head.begin())
            font_.shapeNames_.push_back({std::u16string(head.begin(), nameEnd), entry.code});
        return entry.length - skipped;
    }

    // Codes passed over by the growth stay 0, which means no shape: storing 65 first makes 66
    // entries, 65 of them empty. A later definition of the same code replaces the earlier.
    void store(std::uint16_t code, std::size_t offset) {
        if (code >= font_.shapeOffsets_.size())
            font_.shapeOffsets_.resize(code + 1);
        font_.shapeOffsets_[code] = static_cast<std::uint32_t>(offset);
    }

    void readHeader() {
        // Without shape 0 the header keeps its defaults of 1.
        if (font_.shapeOffsets_.empty() || font_.shapeOffsets_[0] == 0)
            return;
        reader_.seek(font_.shapeOffsets_[0]);
        ShxFontHeader& header = font_.header_;
        header = {reader_.byte(), reader_.byte(), reader_.byte(), reader_.byte()};
        // Both are divisors.
        header.above = std::max<std::uint8_t>(header.above, 1);
        header.width = std::max<std::uint8_t>(header.width, 1);
    }

    FontCacheEntry& font_;
    ShxByteReader reader_;
    std::string problem_;
};

bool FontCacheEntry::load(std::u16string_view path) {
    std::string bytes;
    try {
        bytes = readFile(path, limits::kMaxShapeFontBytes);
    } catch (const FileError& error) {
        *this = {};
        const std::string_view message = error.what();
        // Keeps what follows the last ": ", or the whole message if there is none, so that only
        // the reason is left.
        problem_ = message.substr(message.rfind(": ") == message.npos ? 0 : message.rfind(": ") + 2);
        return false;
    }
    return loadBytes(std::move(bytes));
}

bool FontCacheEntry::loadBytes(std::string bytes) {
    *this = {};
    file_ = std::move(bytes);
    // Held in a local, because emptying the object clears problem_ as well.
    std::string problem = Parser(*this).parse();
    if (problem.empty())
        return true;
    *this = {};
    problem_ = std::move(problem);
    return false;
}

std::optional<std::uint16_t> FontCacheEntry::codeOfShape(std::u16string_view name) const {
    // The first match wins when names differ only in case.
    for (const ShapeName& shape : shapeNames_) {
        if (equalsIgnoringCase(shape.name, name))
            return shape.code;
    }
    return std::nullopt;
}

bool FontCacheEntry::inEscapeRange(std::uint16_t character) const {
    return kind_ == ShxFontKind::kBigFont && std::ranges::any_of(escapeRanges_, [&](EscapeRange range) {
               return range.first <= character && character <= range.last;
           });
}

} // namespace sheetwright
