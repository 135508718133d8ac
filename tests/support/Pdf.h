// Answers questions about a PDF file: its objects through qpdf, its words and ink through poppler.
#pragma once

#include "tests/support/Content.h"
#include "tests/support/Picture.h"
#include "tests/support/Process.h"

#include <qpdf/QPDFObjectHandle.hh>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPDF;

namespace sheetwright::test {

struct Word {
    std::string text;
    Box box;
};

/// Paths are in the page's own space. Words and ink are where a viewer shows them, after "Rotate".
class Page {
public:
    Page(Arguments popplerArguments, QPDFObjectHandle object);

    QPDFObjectHandle object() const { return object_; }
    Box mediaBox() const;

    const Content& content() const;
    const std::vector<Path>& paths() const { return content().paths; }

    /// The subpaths of all paths, in painting order.
    std::vector<Subpath> subpaths() const;

    std::vector<Word> words() const;

    /// The words, joined by single spaces.
    std::string text() const;

    const Picture& picture(int dotsPerInch = 96) const;
    bool hasInkAt(Point point, double radius = 1) const { return picture().hasInkAt(point, radius); }
    Colour colourAt(Point point) const { return picture().colourAt(point); }

private:
    Arguments popplerArguments_;
    QPDFObjectHandle object_;
    mutable std::optional<Content> content_;
    mutable std::map<int, Picture> pictures_;
};

class Pdf {
public:
    /// Works on a copy of the file, so the original may go.
    explicit Pdf(const std::string& path, std::string password = {});

    const std::string& path() const { return path_; }
    std::string bytes() const { return contentOf(path_); }

    /// The file with every stream inflated that inflates without a key: what anyone can read of it.
    std::string readableBytes() const;

    /// Whether `qpdf --check` finds nothing wrong.
    testing::AssertionResult isSound() const;

    int pageCount() const { return static_cast<int>(pages_.size()); }
    const Page& page(int index) const { return pages_.at(index); }

    QPDF& document() const { return *document_; }
    QPDFObjectHandle catalog() const;
    QPDFObjectHandle info() const;

    /// The dictionaries, of streams too, with that entry: `objectsWith("/Subtype", "/Form")`.
    std::vector<QPDFObjectHandle> objectsWith(const std::string& key, const std::string& name) const;
    /// The data of the streams with that entry, as the file holds them.
    std::vector<std::string> rawStreamsWith(const std::string& key, const std::string& name) const;

    /// The names of the optional-content groups, sorted.
    std::vector<std::string> layers() const;

    /// The same document after the reader has switched one layer on or off.
    Pdf withLayer(const std::string& name, bool shown) const;

    /// What the program printed on standard error while it made this file.
    std::string messages;

private:
    std::shared_ptr<ScratchFolder> folder_;
    std::string path_;
    std::string password_;
    std::shared_ptr<QPDF> document_;
    std::vector<Page> pages_;
};

} // namespace sheetwright::test
