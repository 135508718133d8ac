// Splits the bytes of a DXF file, text or binary, into tags. It allocates nothing: tags point into the bytes.
#pragma once

#include "runtime/cad/dxf/tags/Tag.h"

#include <string>

namespace sheetwright::dxf {

struct FilePlace {
    std::size_t line = 0; ///< Of a text file.
    std::size_t offset = 0;
};

class TagScanner {
public:
    /// `fileName` only serves the messages.
    TagScanner(std::string_view bytes, std::string fileName);

    /// False at the end of the bytes, also when they end within a tag. Throws ReadError where no tag can
    /// start.
    bool next(Tag& tag) { return format_ == Format::Text ? nextText(tag) : nextBinary(tag); }

    bool hasByteOrderMark() const { return hasByteOrderMark_; }
    FilePlace place() const { return {line_, static_cast<std::size_t>(position_ - begin_)}; }

    /// Throws a ReadError that names the file and the line (for binary files, the byte).
    [[noreturn]] void fail(std::string_view problem, const FilePlace& place) const;

private:
    enum class Format { Text, BinaryWithByteCodes, BinaryWithWordCodes };

    void startText();
    bool nextText(Tag& tag);
    bool readCodeLine(Tag& tag);
    void takeFurtherLines(Tag& tag);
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
    Format format_ = Format::Text;
    char lineEnd_ = '\n';
    bool hasByteOrderMark_ = false;
    std::size_t line_ = 0;
};

} // namespace sheetwright::dxf
