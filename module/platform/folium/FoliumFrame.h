// Library frames. An error of the PDF library leaves the innermost frame as a FoliumError:
//
//     try {
//         const FoliumFrame frame;
//         DocTree.saveDocEx(doc, parameters);
//     } catch (const FoliumError& error) {
//         ...   // or `throw;` to pass it to the next frame out
//     }
//
// A function that holds no frame relies on its caller's.
#pragma once

#include "runtime/folium/api/FoliumCoreTable.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace sheetwright {

class FoliumError : public std::runtime_error {
public:
    FoliumError(folium::ErrorCode code, std::string_view message)
        : std::runtime_error(std::string(message)), code_(code) {}

    folium::ErrorCode code() const { return code_; }

private:
    folium::ErrorCode code_;
};

/// The restore callback of every frame. It unwinds with an exception, so that the holders on the way are
/// released.
[[noreturn]] void FoliumFrameRestore(folium::Frame& frame);

class FoliumFrame {
public:
    FoliumFrame();
    ~FoliumFrame();
    FoliumFrame(const FoliumFrame&) = delete;
    FoliumFrame& operator=(const FoliumFrame&) = delete;

private:
    folium::Frame frame_;
};

/// Runs `body` in a frame of its own. False when a library error ended it; FoliumCore.errorMessage then says
/// why.
template <class Body>
bool InFoliumFrame(Body&& body) {
    try {
        const FoliumFrame frame;
        body();
        return true;
    } catch (const FoliumError&) {
        return false;
    }
}

/// Reports a failure of the module's own to the enclosing frame.
[[noreturn]] void RaiseFoliumError(std::string_view message);

} // namespace sheetwright
