// Splits the bytes of a DXF file, text or binary, into tags. It allocates nothing: tags point into the bytes.
#pragma once

#include "runtime/cad/dxf/tags/Tag.h"

#include <string>

namespace sheetwright::dxf {

class TagScanner {
public:
    /// `fileName` only serves the messages.
    TagScanner(std::string_view bytes, std::string fileName);

    /// False at the end of the bytes, also when they end within a tag. Throws ReadError where no tag can
    /// start.
    bool next(Tag& tag) { return format_ == Format::Text ? nextText(tag) : nextBinary(tag); }

    /// Of the tags so far.
    std::size_t badNumberCount() const { return badNumberCount_; }
    bool hasByteOrderMark() const { return hasByteOrderMark_; }
    std::size_t offset() const { return static_cast<std::size_t>(position_ - begin_); }

    /// Throws a ReadError that names the file and the line (for binary files, the byte) last read.
    [[noreturn]] void fail(std::string_view problem) const;

private:
    enum class Format { Text, BinaryWithByteCodes, BinaryWithWordCodes };

    void startText();
    bool nextText(Tag& tag);
    bool readCodeLine(Tag& tag);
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

    void setNumber(Tag& tag, double number);
    std::size_t remaining() const { return static_cast<std::size_t>(end_ - position_); }

    const char* begin_;
    const char* position_;
    const char* end_;
    std::string fileName_;
    Format format_ = Format::Text;
    char lineEnd_ = '\n';
    bool hasByteOrderMark_ = false;
    std::size_t line_ = 0;
    std::size_t badNumberCount_ = 0;
};

} // namespace sheetwright::dxf
