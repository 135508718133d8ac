// The actions that links and bookmarks carry, and the links between the pages of one document.
#pragma once

#include "runtime/cad/rx/AcDbObjectId.h"
#include "runtime/folium/api/Handles.h"

#include <string_view>

namespace sheetwright {

class PDFCreator;

/// Relative to the file `basePath` unless that is empty. False for an empty target. `dos` marks the path as
/// one outside a collection, which a viewer would otherwise search.
folium::FileSpec MakeLinkFileSpec(folium::Document* document, std::u16string_view targetPath,
                                  std::u16string_view basePath, bool dos = false);

folium::Action NewGoToPageAction(folium::Document* document, int pageIndex);

/// Each opens the file in a new window, and is false for a false file.
folium::Action NewLaunchAction(folium::Document* document, folium::FileSpec file);
folium::Action NewRemoteGoToAction(folium::Document* document, folium::FileSpec file, int pageIndex);

/// To a page of the file that lies beside this one in a collection, under the key `embeddedName`.
folium::Action NewEmbeddedGoToAction(folium::Document* document, std::string_view embeddedName,
                                     int pageIndex);

/// Notes that the link leads to a layout, whose page may be still to come.
void AddInternalLink(folium::Annotation link, AcDbObjectId layoutId);
/// Points those links at their pages, once all exist.
void ResolveInternalLinks(const PDFCreator& creator);

/// Tells the user of a link that the PDF standard does not allow.
void WarnOfForbiddenLink();

/// Does nothing when the annotation is not on the page.
void RemoveAnnotFromPage(folium::Page* page, folium::Annotation annotation);

} // namespace sheetwright
