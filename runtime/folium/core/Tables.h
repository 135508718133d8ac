// Every topic of the library enters its own operations into the tables, so that an operation's code and its
// entry stay in one file.
#pragma once

#include "runtime/folium/api/DocMetaTable.h"
#include "runtime/folium/api/DocTreeTable.h"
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

namespace sheetwright::folium {

// The empty braces matter: a slot without an initializer of its own starts as a null pointer
// instead of holding an arbitrary value, so an operation that no topic has entered can be told
// from one that has.
struct Tables {
    ScrivSupportTable scrivSupport{};
    ObjLayerTable objLayer{};
    DocTreeTable docTree{};
    PageCraftTable pageCraft{};
    PageCraftPrivateTable pageCraftPrivate{};
    PageScanTable pageScan{};
    PageBodyTable pageBody{};
    HostFontsTable hostFonts{};
    TagCraftTable tagCraft{};
    TagScanTable tagScan{};
    // The conversions of text strings are entered here, although the dates, which are text too, go
    // into `scrivSupport`.
    SvcExtraTable svcExtra{};
    DocMetaTable docMeta{};
    HostKitTable hostKit{};
    ImageConversionTable imageConversion{};
};

// Each of these sets its own slots and leaves the others alone, so several can share a table:
// matrices, files, open files and dates all go into `scrivSupport`. Their slots are distinct, and
// so their order is free. If two topics set one slot, the later would replace the earlier without
// a word.
void addMatrixOperations(Tables& tables);
void addFileOperations(Tables& tables);
// Besides the operations on open handles, this enters those that make a temporary path, delete a
// file and tell the free space; the other questions about a path are in `addFileOperations`.
void addOpenFileOperations(Tables& tables);
void addDateOperations(Tables& tables);
void addTextStringOperations(Tables& tables);
void addObjectOperations(Tables& tables);
void addBareDocumentOperations(Tables& tables);

void addDocumentOperations(Tables& tables);
void addSaveOperations(Tables& tables);
void addSecurityOperations(Tables& tables);
void addPageOperations(Tables& tables);
void addPageBodyOperations(Tables& tables);
void addAnnotationOperations(Tables& tables);
void addNavigationOperations(Tables& tables);
void addNameTreeOperations(Tables& tables);
void addCollectionOperations(Tables& tables);
void addOptionalContentOperations(Tables& tables);
void addStructureOperations(Tables& tables);
void addMetadataOperations(Tables& tables);

void addContentOperations(Tables& tables);
void addPathOperations(Tables& tables);
void addFigureOperations(Tables& tables);
void addTextOperations(Tables& tables);
void addXObjectOperations(Tables& tables);
void addPaintOperations(Tables& tables);
void addFontOperations(Tables& tables);
void addImageStreamOperations(Tables& tables);
void addImageConversionOperations(Tables& tables);

} // namespace sheetwright::folium
