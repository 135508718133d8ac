// Splits the bytes of a DXF file, text or binary, into tags. It allocates nothing: tags point into the bytes.
#pragma once

#include "runtime/cad/dxf/tags/Tag.h"

#include <optional>
#include <string>

namespace sheetwright::dxf {

struct FilePlace {
    std::size_t line = 0; ///< Of a text file.
    std::size_t offset = 0;
};

class TagScanner {
public:
    /// Whether messages may name a line: not those of a file that another program wrote for us.
    enum class Places { Named, Hidden };

    /// `fileName` only serves the messages.
    TagScanner(std::string_view bytes, std::string fileName, Places places = Places::Named);

    /// False at the end of the bytes, also when they end within a tag. Throws ReadError where no tag can
    /// start.
    bool next(Tag& tag) { return format_ == Format::Text ? nextText(tag) : nextBinary(tag); }

    bool hasByteOrderMark() const { return hasByteOrderMark_; }
    bool isText() const { return format_ == Format::Text; }

    /// After damage in a text file, passes over lines up to the next group 0 that a record type follows, and
    /// gives that type; nothing when the bytes end first.
    std::optional<std::string_view> skipToRecord();
    FilePlace place() const { return {line_, static_cast<std::size_t>(position_ - begin_)}; }

    /// A scanner of the same text from the first line that starts at `offset` or after it. It counts lines
    /// from there, until it is told how many come before.
    TagScanner partFrom(std::size_t offset) const;
    void countLinesBefore(std::size_t lines) { line_ += lines; }

    /// Throws a ReadError that names the file and the line (for binary files, the byte), unless places are
    /// hidden.
    [[noreturn]] void fail(std::string_view problem, const FilePlace& place) const;

private:
    enum class Format { Text, BinaryWithByteCodes, BinaryWithWordCodes };

    void startText();
    bool nextText(Tag& tag);
    bool readCodeLine(Tag& tag);
    void takeFurtherLines(Tag& tag);
    void setValue(Tag& tag, std::string_view value) const;
    void readNumberLine(Tag& tag);
    std::string_view restOfLine();

    bool nextBinary(Tag& tag);
    bool readBinaryCode(Tag& tag);
    bool readBinaryText(Tag& tag);
    bool readBinaryBytes(Tag& tag);
    template <typename Number>
    bool readBinaryNumber(Tag& tag);
    template <typename Number>
    bool take(Number& number);

    std::size_t remaining() const { return static_cast<std::size_t>(end_ - position_); }

    const char* begin_;
    const char* position_;
    const char* end_;
    std::string fileName_;
    Places places_;
    Format format_ = Format::Text;
    char lineEnd_ = '\n';
    bool hasByteOrderMark_ = false;
    std::size_t line_ = 0;
};

} // namespace sheetwright::dxf
