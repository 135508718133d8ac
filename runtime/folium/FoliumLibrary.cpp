/*
 * Presents the PDF library to the loader as three exports. The core table gives callers frames,
 * errors, atoms and `findTable`, through which they get the tables of operations. Those are handed
 * out only between a successful `initFriends` and `termFriends`; the core table itself can be had
 * at any time.
 */
#include "runtime/folium/FoliumLibrary.h"

#include "runtime/folium/core/Atoms.h"
#include "runtime/folium/core/Frames.h"
#include "runtime/folium/core/Tables.h"
#include "runtime/system/process/Library.h"

#include <initializer_list>

namespace sheetwright::folium {

namespace {

// Shared by the whole process: a single `termFriends` stops the library for all callers, however
// often it was started.
bool started = false;

Tables makeTables() {
    Tables tables;
    // Each function enters the operations of its topic, so one that is left out of this list
    // leaves its entries unset by this code.
    for (const auto addOperations : {addMatrixOperations,       addFileOperations,
                                     addOpenFileOperations,     addDateOperations,
                                     addTextStringOperations,   addObjectOperations,
                                     addBareDocumentOperations, addDocumentOperations,
                                     addSaveOperations,         addSecurityOperations,
                                     addPageOperations,         addPageBodyOperations,
                                     addAnnotationOperations,   addNavigationOperations,
                                     addNameTreeOperations,     addOptionalContentOperations,
                                     addStructureOperations,    addMetadataOperations,
                                     addContentOperations,      addPathOperations,
                                     addTextOperations,         addXObjectOperations,
                                     addPaintOperations,        addFontOperations,
                                     addImageStreamOperations,  addImageConversionOperations,
                                     addCollectionOperations,   addFigureOperations})
        addOperations(tables);
    return tables;
}

// The table is untyped, so the name and version together must tell the caller which struct to cast
// it to.
struct OfferedTable {
    std::string_view name;
    FoliumTableVersion version;
    const void* table;
};

const void* findTable(Atom name, FoliumTableVersion version) {
    // Built at the first request and kept until the program ends. The list below stores addresses
    // inside it, so it must be static too and come first.
    static const Tables tables = makeTables();
    static const OfferedTable offered[] = {
        {"PageCraftPrivate", 0x80000, &tables.pageCraftPrivate},
        {"ScrivSupport", 0xA0000, &tables.scrivSupport},
        {"ObjLayer", 0x90000, &tables.objLayer},
        {"DocTree", 0xC0000, &tables.docTree},
        {"PageCraft", 0xA0000, &tables.pageCraft},
        {"PageScan", 0xA0000, &tables.pageScan},
        {"HostFonts", 0x40000, &tables.hostFonts},
        {"PageBody", 0x60000, &tables.pageBody},
        {"TagCraft", 0x80000, &tables.tagCraft},
        {"TagScan", 0x80000, &tables.tagScan},
        {"SvcExtra", 0x90000, &tables.svcExtra},
        {"DocMeta", 0x80000, &tables.docMeta},
        {"TVNR_ImageConversion", 0x40005, &tables.imageConversion},
        {"HostKit", 0x800C0000, &tables.hostKit},
    };
    for (const OfferedTable& offer : offered) {
        // The version has to match exactly, with no fallback to a near one: "PageCraft" is found
        // at 0xA0000 but not at 0x90000. The state is checked on every request, so a table refused
        // before the start can be had after it. One that was handed out earlier stays valid memory
        // after `termFriends`.
        if (offer.version == version && offer.name == atomString(name))
            return started ? offer.table : nullptr;
    }
    return nullptr;
}

// The fonts come from the font engine, which runs in the component library's context.
int initFriends(const FoliumInitData&, const FoliumFriendsRecord& friends) {
    // Without a context the result is -1, and a library that was already started counts as stopped
    // again.
    started = friends.brikContext != nullptr;
    return started ? 0 : -1;
}

void termFriends() {
    started = false;
}

const FoliumCoreTable* coreTable() {
    // Static, so callers may keep the pointer. It does not depend on `started`, since they need
    // `findTable` and the error functions from here.
    static const FoliumCoreTable table{.pushFrame = pushFrame,
                                       .popFrame = popFrame,
                                       .raise = raiseError,
                                       .errorCode = errorCode,
                                       .errorMessage = errorMessage,
                                       .atomFromString = atomFromString,
                                       .atomString = atomString,
                                       .findTable = findTable};
    return &table;
}

} // namespace

void registerFoliumLibrary() {
    // The names are what callers look up, so they have to match exactly, and each function's
    // signature must be the one that callers expect under that name.
    registerBuiltInLibrary(u"TavenorFolium.dll", {{"FoliumInitFriends", &initFriends},
                                                  {"FoliumTermFriends", &termFriends},
                                                  {"FoliumGetCoreTable", &coreTable}});
}

} // namespace sheetwright::folium
