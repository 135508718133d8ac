#include "module/platform/folium/FoliumFrame.h"

#include "module/platform/folium/FoliumTables.h"

#include <exception>

namespace sheetwright {

void FoliumFrameRestore(folium::Frame&) {
    throw FoliumError(FoliumCore.errorCode(), FoliumCore.errorMessage());
}

FoliumFrame::FoliumFrame() {
    FoliumCore.pushFrame(frame_, FoliumFrameRestore);
}

FoliumFrame::~FoliumFrame() {
    FoliumCore.popFrame();
}

void RaiseFoliumError(std::string_view message) {
    FoliumCore.raise(folium::ErrorCode::Unspecified, message);
    std::terminate(); // a function pointer cannot promise that it never returns
}

} // namespace sheetwright
