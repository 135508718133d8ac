/*
 * Opens a scratch copy of a PDF with qpdf and answers questions about it, taking objects from
 * qpdf's tree and words and pixels from poppler's command-line tools run on the same copy. The
 * constructor gives each page the poppler options that select it, and words() and picture() build
 * their commands around them. Parsed content and rendered pictures are kept after the first
 * request, while words are extracted anew on each call.
 */
#include "tests/support/Pdf.h"

#include <pugixml.hpp>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>
#include <zlib.h>

namespace sheetwright::test {
namespace {

// A missing key comes back from qpdf as a null object, which is not an array, so it yields an
// empty list.
std::vector<QPDFObjectHandle> itemsOf(QPDFObjectHandle array) {
    return array.isArray() ? array.getArrayAsVector() : std::vector<QPDFObjectHandle>{};
}

std::vector<QPDFObjectHandle> groupsOf(QPDFObjectHandle catalog) {
    return itemsOf(catalog.getKey("/OCProperties").getKeyIfDict("/OCGs"));
}

std::string nameOf(QPDFObjectHandle group) {
    return group.getKey("/Name").getUTF8Value();
}

/// As much of the deflated data at the start of `data` as inflates; nothing where it is not deflated.
std::string inflatedFrom(std::string_view data) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return {};
    std::string inflated;
    char chunk[1 << 14];
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    int status = Z_OK;
    // Stops at the end of the deflated data, at an error, or when cut-off input allows no more
    // progress. Output is appended before the status is tested, so what came out ahead of a
    // failure is kept.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        inflated.append(chunk, sizeof chunk - stream.avail_out);
    }
    inflateEnd(&stream);
    return inflated;
}

} // namespace

Page::Page(Arguments popplerArguments, QPDFObjectHandle object)
    : popplerArguments_(std::move(popplerArguments)), object_(std::move(object)) {}

Box Page::mediaBox() const {
    const QPDFObjectHandle::Rectangle box = object().getKey("/MediaBox").getArrayAsRectangle();
    return {{box.llx, box.lly}, {box.urx, box.ury}};
}

const Content& Page::content() const {
    if (!content_)
        content_ = readContent(object_);
    return *content_;
}

std::vector<Subpath> Page::subpaths() const {
    std::vector<Subpath> all;
    for (const Path& path : paths())
        all.insert(all.end(), path.subpaths.begin(), path.subpaths.end());
    return all;
}

std::vector<Word> Page::words() const {
    pugi::xml_document listing;
    listing.load_string(
        runCommand(Arguments{"pdftotext", "-bbox"} + popplerArguments_ + Arguments{"-"}).output.c_str());
    const pugi::xml_node page = listing.select_node("//page").node();
    const double top = page.attribute("height").as_double();

    std::vector<Word> words;
    for (const pugi::xml_node word : page.children("word")) {
        const auto at = [&](const char* name) { return word.attribute(name).as_double(); };
        // pdftotext measures y downwards from the top of the page, so yMax becomes the lower edge:
        // on a page 800 high, 100 to 112 turns into 688 to 700.
        words.push_back(
            {word.child_value(), {{at("xMin"), top - at("yMax")}, {at("xMax"), top - at("yMin")}}});
    }
    return words;
}

std::string Page::text() const {
    std::string joined;
    for (const Word& word : words())
        joined += (joined.empty() ? "" : " ") + word.text;
    return joined;
}

const Picture& Page::picture(int dotsPerInch) const {
    // Map nodes stay in place, so a reference returned for one resolution survives the rendering
    // of another.
    if (!pictures_.contains(dotsPerInch)) {
        int degrees = 0;
        object().getKey("/Rotate").getValueAsInt(degrees);
        const Outcome rendered =
            runCommand(Arguments{"pdftoppm", "-r", std::to_string(dotsPerInch)} + popplerArguments_);
        // The scale comes from the width as shown. A 595 by 842 page with a "Rotate" of 90 is
        // rendered 842 points wide; without the entry, degrees stays 0.
        pictures_.try_emplace(dotsPerInch, rendered.output,
                              degrees % 180 ? mediaBox().height() : mediaBox().width());
    }
    return pictures_.at(dotsPerInch);
}

// The folder has to be declared before the path that is written into it. Folder and document are
// shared, so copies of a Pdf use the same file and object tree, on which the page handles depend.
Pdf::Pdf(const std::string& path, std::string password)
    : folder_(std::make_shared<ScratchFolder>()), path_(folder_->write("copy.pdf", contentOf(path))),
      password_(std::move(password)), document_(std::make_shared<QPDF>()) {
    document_->processFile(path_.c_str(), password_.c_str());
    for (const QPDFObjectHandle& page : document_->getAllPages()) {
        const std::string number = std::to_string(pages_.size() + 1);
        // Poppler counts pages from 1, so page(0) gets "-f 1 -l 1". The path goes last because
        // words() appends the output name "-" after it.
        pages_.emplace_back(Arguments{"-f", number, "-l", number, "-upw", password_, path_}, page);
    }
}

testing::AssertionResult Pdf::isSound() const {
    const Outcome check = runCommand({"qpdf", "--check", "--password=" + password_, path_});
    // The report is streamed into the failure only, as << binds tighter than the conditional.
    // Warnings fail too, since qpdf then exits with 3.
    return check.status == 0 ? testing::AssertionSuccess() : testing::AssertionFailure() << check;
}

QPDFObjectHandle Pdf::catalog() const {
    return document_->getRoot();
}

QPDFObjectHandle Pdf::info() const {
    return document_->getTrailer().getKey("/Info");
}

std::vector<QPDFObjectHandle> Pdf::objectsWith(const std::string& key, const std::string& name) const {
    std::vector<QPDFObjectHandle> found;
    // These are the indirect objects; a dictionary written inline within another is not looked at
    // by itself.
    for (QPDFObjectHandle object : document_->getAllObjects()) {
        QPDFObjectHandle dictionary = object.isStream() ? object.getDict() : object;
        if (dictionary.isDictionary() && dictionary.getKey(key).isNameAndEquals(name))
            found.push_back(dictionary);
    }
    return found;
}

std::vector<std::string> Pdf::rawStreamsWith(const std::string& key, const std::string& name) const {
    std::vector<std::string> found;
    for (QPDFObjectHandle object : document_->getAllObjects())
        if (object.isStream() && object.getDict().getKey(key).isNameAndEquals(name)) {
            const std::shared_ptr<Buffer> data = object.getRawStreamData();
            found.emplace_back(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
        }
    return found;
}

std::string Pdf::readableBytes() const {
    const std::string raw = bytes();
    std::string readable = raw;
    constexpr std::string_view kStart = "stream";
    // Searches the raw bytes only, not the inflated text being appended. The "stream" in
    // "endstream" is found as well, but what follows it does not inflate and adds nothing.
    for (std::size_t at = raw.find(kStart); at != std::string::npos; at = raw.find(kStart, at + 1)) {
        std::size_t data = at + kStart.size();
        data += raw.compare(data, 2, "\r\n") == 0 ? 2 : 1;
        // The keyword may be the last thing in the file, and substr throws beyond the end.
        if (data < raw.size())
            readable += inflatedFrom(std::string_view(raw).substr(data));
    }
    return readable;
}

std::vector<std::string> Pdf::layers() const {
    std::vector<std::string> names;
    for (const QPDFObjectHandle& group : groupsOf(catalog()))
        names.push_back(nameOf(group));
    std::ranges::sort(names);
    return names;
}

Pdf Pdf::withLayer(const std::string& name, bool shown) const {
    QPDF changed;
    changed.processFile(path_.c_str(), password_.c_str());
    QPDFObjectHandle defaults = changed.getRoot().getKey("/OCProperties").getKey("/D");
    // Takes the name out of both lists, so that the group ends up in just one. Replacing the key
    // also creates a list that was missing, which appendItem needs below.
    for (const char* state : {"/ON", "/OFF"}) {
        std::vector<QPDFObjectHandle> groups = itemsOf(defaults.getKey(state));
        std::erase_if(groups, [&](const QPDFObjectHandle& group) { return nameOf(group) == name; });
        defaults.replaceKey(state, QPDFObjectHandle::newArray(groups));
    }
    for (QPDFObjectHandle group : groupsOf(changed.getRoot()))
        if (nameOf(group) == name) {
            // A choice made by hand outranks what the group says about its own use.
            group.removeKey("/Usage");
            defaults.getKey(shown ? "/ON" : "/OFF").appendItem(group);
        }

    const ScratchFolder folder;
    const std::string file = folder / "changed.pdf";
    QPDFWriter(changed, file.c_str()).write();
    // The constructor copies the file before the local folder goes away. QPDFWriter preserves
    // encryption by default, so the same password still opens it.
    return Pdf(file, password_);
}

} // namespace sheetwright::test
