#include "runtime/folium/core/Deflate.h"

#include "tests/support/Files.h"
#include "tests/support/Process.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <zlib.h>

#include <optional>

namespace sheetwright::test {

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr std::size_t kPieceSize = 10'240;
constexpr std::size_t kBufferSize = 65'536;

/// A page's worth of line work.
std::string lineWork() {
    std::string content;
    unsigned seed = 7;
    for (int line = 0; line < 3'000; ++line) {
        seed = seed * 1'103'515'245 + 12'345;
        content += fmt::format("{} {} m {} {} l S\n", seed % 997, seed / 997 % 991, seed % 89, seed % 83);
    }
    return content;
}

/// What the first piece of the data inflates to.
std::size_t firstPieceSize(std::string_view deflated) {
    std::string plain(4 * kBufferSize, '\0');
    z_stream stream{};
    inflateInit(&stream);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
    stream.avail_in = static_cast<uInt>(std::min(kPieceSize, deflated.size()));
    stream.next_out = reinterpret_cast<Bytef*>(plain.data());
    stream.avail_out = static_cast<uInt>(plain.size());
    inflate(&stream, Z_NO_FLUSH);
    inflateEnd(&stream);
    return stream.total_out;
}

/// Line work after a run of spaces, whose usual encoding a reader in pieces misreads. The spaces cost next to
/// nothing in the encoding, so each one more makes the first piece inflate to one byte more.
std::optional<std::string> misreadContent() {
    folium::FlateEncoder encoder;
    const std::string lines = lineWork();
    const std::size_t reach = firstPieceSize(encoder.encode(lines));
    const std::size_t wanted = kBufferSize * (reach / kBufferSize + 1) - reach;
    for (std::size_t spaces = wanted; spaces < wanted + 2'000; ++spaces) {
        std::string content = std::string(spaces, ' ') + lines;
        if (folium::inflatesToWholeBuffers(encoder.encode(content), kPieceSize, kBufferSize))
            return content;
    }
    return std::nullopt;
}

std::string inflated(std::string_view deflated, std::size_t size) {
    std::string plain(size + 1, '\0');
    uLongf length = plain.size();
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(plain.data()), &length,
                         reinterpret_cast<const Bytef*>(deflated.data()), deflated.size()),
              Z_OK);
    plain.resize(length);
    return plain;
}

/// A file of one page whose content stream is `deflated`.
std::string pageWith(std::string_view deflated) {
    std::string file = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    const auto add = [&](std::string_view body) {
        offsets.push_back(file.size());
        file += fmt::format("{} 0 obj\n{}\nendobj\n", offsets.size(), body);
    };
    add("<</Type/Catalog/Pages 2 0 R>>");
    add("<</Type/Pages/Kids[3 0 R]/Count 1>>");
    add("<</Type/Page/Parent 2 0 R/MediaBox[0 0 1000 1000]/Contents 4 0 R>>");
    add(fmt::format("<</Length {}/Filter/FlateDecode>>\nstream\n{}\nendstream", deflated.size(), deflated));
    const std::size_t table = file.size();
    file += fmt::format("xref\n0 {}\n0000000000 65535 f \n", offsets.size() + 1);
    for (const std::size_t offset : offsets)
        file += fmt::format("{:010} 00000 n \n", offset);
    return file +
           fmt::format("trailer\n<</Size {}/Root 1 0 R>>\nstartxref\n{}\n%%EOF\n", offsets.size() + 1, table);
}

// A whole stream is questioned by qpdf when a piece of it that it reads fills its buffer exactly: it asks for
// more output, gets none, and says the data may be cut short.
TEST(Deflate, NoReaderTakesAContentStreamForOneCutShort) {
    const std::optional<std::string> content = misreadContent();
    ASSERT_TRUE(content) << "no content found that the usual encoding gives in such a form";
    folium::FlateEncoder encoder;
    const std::string usual(encoder.encode(*content));
    const std::string chosen(encoder.encodeContent(*content));

    EXPECT_EQ(inflated(chosen, content->size()), *content);
    EXPECT_FALSE(folium::inflatesToWholeBuffers(chosen, kPieceSize, kBufferSize));
    EXPECT_LT(chosen.size(), usual.size() * 21 / 20);

    const ScratchFolder folder;
    const auto check = [&](std::string_view name, std::string_view deflated) {
        return runCommand({"qpdf", "--check", folder.write(name, pageWith(deflated))});
    };
    const Outcome usualCheck = check("usual.pdf", usual);
    EXPECT_THAT(usualCheck.output + usualCheck.errors,
                HasSubstr("input stream is complete but output may still be valid"));
    const Outcome chosenCheck = check("chosen.pdf", chosen);
    EXPECT_EQ(chosenCheck.status, 0) << chosenCheck;
    EXPECT_THAT(chosenCheck.output + chosenCheck.errors, Not(HasSubstr("WARNING")));
}

} // namespace

} // namespace sheetwright::test
