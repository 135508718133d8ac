#include "module/platform/folium/FoliumTables.h"

#include "module/platform/folium/FoliumSession.h"

#include <algorithm>

namespace sheetwright {

BoundTable<folium::FoliumCoreTable> FoliumCore;
BoundTable<folium::ScrivSupportTable> ScrivSupport;
BoundTable<folium::ObjLayerTable> ObjLayer;
BoundTable<folium::DocTreeTable> DocTree;
BoundTable<folium::PageCraftTable> PageCraft;
BoundTable<folium::PageScanTable> PageScan;
BoundTable<folium::HostFontsTable> HostFonts;
BoundTable<folium::PageBodyTable> PageBody;
BoundTable<folium::TagCraftTable> TagCraft;
BoundTable<folium::TagScanTable> TagScan;
BoundTable<folium::SvcExtraTable> SvcExtra;
BoundTable<folium::DocMetaTable> DocMeta;
BoundTable<folium::HostKitTable> HostKit;
BoundTable<folium::PageCraftPrivateTable> PageCraftPrivate;
BoundTable<Doc3DTable> Doc3D;
BoundTable<folium::ImageConversionTable> TVNR_ImageConversion;

namespace {

using folium::FoliumTableVersion;

// No table has had more major versions than this, which bounds the search where the range spans billions.
constexpr FoliumTableVersion kLongestVersionSearch = 0x100000;

// Takes the newest version that the library offers.
template <class Table>
bool bind(BoundTable<Table>& table, std::string_view name, FoliumTableVersion newest,
          FoliumTableVersion lowest) {
    const folium::Atom atom = FoliumCore.atomFromString(name);
    const FoliumTableVersion last = newest - std::min(newest - lowest, kLongestVersionSearch);
    table = {};
    for (FoliumTableVersion version = newest; version >= last; --version) {
        if (const void* found = FoliumCore.findTable(atom, version)) {
            table = {*static_cast<const Table*>(found), version};
            return true;
        }
    }
    return false;
}

} // namespace

bool BindFoliumTables() {
    bind(PageCraftPrivate, "PageCraftPrivate", 0x80000, 0x80000);
    const bool bound =
        bind(ScrivSupport, "ScrivSupport", 0xA0000, 0x80000) &&
        bind(ObjLayer, "ObjLayer", 0x90000, 0x60000) && bind(DocTree, "DocTree", 0xC0000, 0x60000) &&
        bind(PageCraft, "PageCraft", 0xA0000, 0x60000) && bind(PageScan, "PageScan", 0xA0000, 0x60000) &&
        bind(HostFonts, "HostFonts", 0x40000, 0x40000) && bind(PageBody, "PageBody", 0x60000, 0x60000) &&
        bind(TagCraft, "TagCraft", 0x80000, 0x60000) && bind(TagScan, "TagScan", 0x80000, 0x60000) &&
        bind(SvcExtra, "SvcExtra", 0x90000, 0x60000) && bind(DocMeta, "DocMeta", 0x80000, 0x60000);
    if (!bound)
        return false;

    if (Is3DSupportInstalled())
        bind(Doc3D, "Doc3D", 0x80000, 0x80000);
    bind(TVNR_ImageConversion, "TVNR_ImageConversion", 0x40005, 0x40005);
    // HostKit's versions come in two series, with the high bit and without.
    return bind(HostKit, "HostKit", 0x800C0000, 0x70001) || bind(HostKit, "HostKit", 0xC0000, 0x70001);
}

} // namespace sheetwright
