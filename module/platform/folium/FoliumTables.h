// The PDF library's function tables as the module calls them: `ObjLayer.dictPut(dict, "Type"_atom, type)`.
// They are bound while the session is open.
#pragma once

#include "runtime/folium/api/DocMetaTable.h"
#include "runtime/folium/api/DocTreeTable.h"
#include "runtime/folium/api/FoliumCoreTable.h"
#include "runtime/folium/api/FontTables.h"
#include "runtime/folium/api/HostKitTable.h"
#include "runtime/folium/api/ImageConversionTable.h"
#include "runtime/folium/api/ObjLayerTable.h"
#include "runtime/folium/api/PageBodyTable.h"
#include "runtime/folium/api/PageCraftTable.h"
#include "runtime/folium/api/PageScanTable.h"
#include "runtime/folium/api/ScrivSupportTable.h"
#include "runtime/folium/api/SvcExtraTable.h"
#include "runtime/folium/api/TagTables.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>

namespace sheetwright {

template <class Table>
struct BoundTable : Table {
    folium::FoliumTableVersion version = 0;

    /// False for an optional table that the library does not offer.
    explicit operator bool() const { return version != 0; }
};

/// The module only needs to know whether this one is there.
struct Doc3DTable {};

extern BoundTable<folium::FoliumCoreTable> FoliumCore;
extern BoundTable<folium::ScrivSupportTable> ScrivSupport;
extern BoundTable<folium::ObjLayerTable> ObjLayer;
extern BoundTable<folium::DocTreeTable> DocTree;
extern BoundTable<folium::PageCraftTable> PageCraft;
extern BoundTable<folium::PageScanTable> PageScan;
extern BoundTable<folium::HostFontsTable> HostFonts;
extern BoundTable<folium::PageBodyTable> PageBody;
extern BoundTable<folium::TagCraftTable> TagCraft;
extern BoundTable<folium::TagScanTable> TagScan;
extern BoundTable<folium::SvcExtraTable> SvcExtra;
extern BoundTable<folium::DocMetaTable> DocMeta;
extern BoundTable<folium::HostKitTable> HostKit;

/// Optional.
extern BoundTable<folium::PageCraftPrivateTable> PageCraftPrivate;
extern BoundTable<Doc3DTable> Doc3D;
extern BoundTable<folium::ImageConversionTable> TVNR_ImageConversion;

/// Looks every named table up through FoliumCore. False when a required one is missing.
bool BindFoliumTables();

template <std::size_t Size>
struct AtomLiteral {
    constexpr AtomLiteral(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }
    char text[Size];
};

/// "DeviceRGB"_atom asks the library once and is free from then on.
template <AtomLiteral Name>
folium::Atom operator""_atom() {
    static const folium::Atom atom = FoliumCore.atomFromString(Name.text);
    return atom;
}

struct DocumentCloser {
    void operator()(folium::Document* doc) const { DocTree.closeDoc(doc); }
    void operator()(folium::ObjectDoc* doc) const { ObjLayer.closeDoc(doc); }
};

/// `DocumentHolder doc{DocTree.newDoc()}` closes the document on every way out.
using DocumentHolder = std::unique_ptr<folium::Document, DocumentCloser>;
using ObjectDocHolder = std::unique_ptr<folium::ObjectDoc, DocumentCloser>;

inline folium::FilePath WidePathToFoliumPath(std::u16string_view path) {
    return ScrivSupport.makePath(path);
}

} // namespace sheetwright
