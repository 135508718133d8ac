// Documents and what hangs in their tree: pages, annotations, actions, bookmarks, name trees, optional
// content and security.
#pragma once

#include "runtime/folium/api/Handles.h"
#include "runtime/folium/api/Numbers.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright::folium {

/// Page indices count from 0. A new page goes after the page whose index is given, or to one of these.
inline constexpr int kBeforeFirstPage = -1;
inline constexpr int kAfterLastPage = -2;
inline constexpr int kAllPages = -3;

struct PdfVersion {
    int majorNumber = 1;
    int minorNumber = 4;

    auto operator<=>(const PdfVersion&) const = default;
};

enum class SaveFormat {
    Classic,  // a cross-reference table, which every version of PDF reads
    Compact,  // object streams, in PDF 1.6 or later
    Archival, // classic, and within the limits and the syntax of PDF/A-1
};

struct SaveParametersRecord {
    FilePath path;
    SaveFormat format = SaveFormat::Classic;
    PdfVersion version; // raised when the format or the encryption needs more
};

enum class PageMode { None, Bookmarks, OptionalContent, Attachments };

/// The bits of the standard's permission word P.
enum class Permission : std::uint32_t {
    Print = 4,
    Change = 8,
    Copy = 16,
    Annotate = 32,
    FillForms = 256,
    Accessibility = 512,
    Assemble = 1024,
    HighQualityPrint = 2048,
};

enum class SecurityRevision { ByKeyLength = 2, Three = 3, Four = 4 };
enum class Cipher { Rc4, Aes };

struct StandardSecurityRecord {
    /// As encodePassword gives them. Without a permissions password the owner's password is random.
    std::optional<std::string> openPassword;
    std::optional<std::string> permissionsPassword;
    std::uint32_t permissions = 0xFFFFFFFF; // of Permission bits
    int keyLength = 16;                     // bytes: 5 or 16
    SecurityRevision revision = SecurityRevision::ByKeyLength;
    Cipher cipher = Cipher::Rc4; // counts in revision 4, like the next
    bool encryptMetadata = true;
};

struct DocTreeTable {
    Document* (*newDoc)();
    Document* (*openDoc)(const FilePath& path);
    void (*closeDoc)(Document* doc);
    /// Replaces the file only by a complete one.
    void (*saveDocEx)(Document* doc, const SaveParametersRecord& parameters);
    ObjectDoc* (*objLayerDoc)(Document* doc);
    PdfVersion (*docVersion)(Document* doc);
    void (*setPageMode)(Document* doc, PageMode mode);
    void (*setDocInfo)(Document* doc, std::u16string_view key, std::u16string_view value);
    /// An entry of the document information, in plain bytes, that names a standard which the document
    /// follows.
    void (*addVersionExtension)(Document* doc, Atom key, std::string_view value);

    int (*pageCount)(Document* doc);
    Page* (*createPage)(Document* doc, int afterIndex, const Rect& mediaBox);
    Page* (*acquirePage)(Document* doc, int index);
    void (*deletePages)(Document* doc, int firstIndex, int lastIndex);
    /// Copies `count` pages, or kAllPages; `source` may be closed afterwards.
    void (*insertPages)(Document* doc, int afterIndex, Document* source, int firstIndex, int count);
    Document* (*pageDoc)(Page* page);
    Object (*pageDict)(Page* page);
    /// The media box; and the part of it that is shown, turned as the page is.
    Rect (*pageBox)(Page* page);
    Rect (*pageDisplayBox)(Page* page);
    void (*setPageMediaBox)(Page* page, const Rect& box);
    void (*setPageCropBox)(Page* page, const Rect& box);
    void (*setPageRotate)(Page* page, int degrees);
    double (*pageUserUnit)(Page* page);
    void (*setPageUserUnit)(Page* page, double unit);

    Annotation (*addNewAnnot)(Page* page, int position, Atom subtype, const Rect& rect);
    /// -1 when the annotation is not on the page.
    int (*annotIndex)(Page* page, Annotation annotation);
    void (*removeAnnotAt)(Page* page, int index);
    void (*setLinkBorder)(Annotation annotation, double width);
    void (*setAnnotAction)(Annotation annotation, Action action);
    /// A note of the caller's that is never saved.
    void (*setAnnotPrivateText)(Annotation annotation, std::string_view text);
    std::string (*annotPrivateText)(Annotation annotation);

    Action (*newAction)(Document* doc, Atom type);
    Action (*newFileAction)(Document* doc, Atom type, FileSpec file);
    Action (*newGoToAction)(Document* doc, Object destination);
    /// A destination whose kind of fit takes no numbers, such as "Fit".
    Object (*newViewDest)(Page* page, Atom fit);
    /// Relative to the file `base` as ScrivSupport.pathToText has it.
    FileSpec (*newFileSpec)(Document* doc, const FilePath& path, const FilePath* base);

    Bookmark (*bookmarkRoot)(Document* doc);
    Bookmark (*addBookmarkChild)(Bookmark parent, std::u16string_view title);
    void (*setBookmarkAction)(Bookmark bookmark, Action action);

    /// getNameTree gives a false tree when the document has none of that name.
    NameTree (*getNameTree)(Document* doc, Atom name);
    NameTree (*newNameTree)(Document* doc, Atom name);
    void (*nameTreePut)(NameTree tree, std::string_view key, Object value);
    Object (*nameTreeLookup)(NameTree tree, std::string_view key);

    /// Makes the document a collection of its embedded files, with the fields "FileName", "Modified" and
    /// "Size".
    Collection (*collection)(Document* doc);
    void (*setCollectionSort)(Collection collection, Atom field, bool ascending);
    /// A file specification, as yet unnamed, that holds a copy of the PDF file. The copy stays on disk.
    FileSpec (*newEmbeddedFile)(Document* doc, const FilePath& pdf);

    OcGroup (*newOCG)(Document* doc, std::u16string_view name);
    void (*ocgSetUsage)(OcGroup group, Atom category, Object usage);
    /// Visible only while all the groups are.
    OcMembership (*newOcMembership)(Document* doc, std::span<const OcGroup> groups);
    /// The default configuration.
    OcConfig (*ocConfig)(Document* doc);
    void (*setOcOrder)(OcConfig config, Object order);
    std::vector<OcGroup> (*ocgList)(Document* doc);
    std::u16string (*ocgName)(OcGroup group);
    /// Whether the groups of this one's name show when a page is rendered. It is never saved.
    void (*setOcgState)(Document* doc, OcGroup group, bool on);

    /// Nothing when the standard security handler cannot hold the password's characters.
    std::optional<std::string> (*encodePassword)(std::u16string_view password);
    /// Selects the standard security handler for every later save.
    void (*setSecurityRecord)(Document* doc, const StandardSecurityRecord& record);
};

} // namespace sheetwright::folium
