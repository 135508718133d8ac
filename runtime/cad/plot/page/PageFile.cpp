/*
 * Collects the objects of a one-page PDF as text and writes them out with their cross-reference
 * table. The add methods return references or names for use in later objects and in the page
 * content. write adds the closing objects itself, so it comes last and once.
 */
#include "runtime/cad/plot/page/PageFile.h"

#include "runtime/system/files/OutputFile.h"

#include <fmt/format.h>

namespace sheetwright::plot {

std::string PageFile::add(std::string body) {
    objects_.push_back(std::move(body));
    // Numbers start at 1, since object 0 is reserved in the table.
    return fmt::format("{} 0 R", objects_.size());
}

std::string PageFile::addDictionary(std::string_view entries) {
    return add(fmt::format("<<{}>>", entries));
}

std::string PageFile::addStream(std::string_view entries, std::string_view data) {
    constexpr std::string_view kEnd = "\nendstream";
    std::string body = fmt::format("<<{}/Length {}>>\nstream\n", entries, data.size());
    body.reserve(body.size() + data.size() + kEnd.size());
    body.append(data).append(kEnd);
    return add(std::move(body));
}

std::string PageFile::addResource(const std::string& category, std::string_view reference) {
    // The trailing space separates the name from what follows it. One counter serves all
    // categories, so no name occurs twice.
    std::string name = fmt::format("/R{} ", ++resourceCount_);
    resources_[category].append(name).append(reference);
    return name;
}

void PageFile::write(std::u16string_view path, const AcGeVector2d& size, std::string_view content) {
    std::string resources;
    for (const auto& [category, entries] : resources_)
        resources += fmt::format("/{}<<{}>>", category, entries);
    const std::string contents = addStream("", content);
    // The parent is named before it exists: with 7 objects so far the page becomes 8 and its
    // parent 9. Nothing may be added between the two.
    const std::string page = addDictionary(
        fmt::format("/Type/Page/Parent {} 0 R/MediaBox[0 0 {:.4f} {:.4f}]/Resources<<{}>>/Contents {}",
                    objects_.size() + 2, size.x, size.y, resources, contents));
    const std::string pages = addDictionary(fmt::format("/Type/Pages/Kids[{}]/Count 1", page));
    const std::string catalog = addDictionary("/Type/Catalog/Pages " + pages);

    OutputFile file{std::u16string(path)};
    std::size_t offset = 0;
    const auto put = [&](std::string_view bytes) {
        file.write(bytes);
        offset += bytes.size();
    };
    put("%PDF-1.4\n");
    std::string table = fmt::format("xref\n0 {}\n0000000000 65535 f \n", objects_.size() + 1);
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        // The offset is noted before the object is written. Each entry must be exactly 20 bytes
        // long, hence the space before the line break.
        table += fmt::format("{:010} 00000 n \n", offset);
        put(fmt::format("{} 0 obj\n", i + 1));
        put(objects_[i]);
        put("\nendobj\n");
    }
    // The offset is read before this last put adds to it, so it points at the start of the table.
    put(fmt::format("{}trailer\n<</Size {}/Root {}>>\nstartxref\n{}\n%%EOF\n", table, objects_.size() + 1,
                    catalog, offset));
    file.commit();
}

} // namespace sheetwright::plot
