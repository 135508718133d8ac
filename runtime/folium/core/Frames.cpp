/*
 * Keeps the callers' frames as a linked stack, and the code and message of the last error. An
 * error is recorded before the innermost frame's `restore` runs, so that the caller can ask for it
 * afterwards. With no frame, or if `restore` returns, a std::runtime_error is thrown instead.
 */
#include "runtime/folium/core/Frames.h"

#include <stdexcept>
#include <string>

namespace sheetwright::folium {

namespace {

Frame* innermostFrame = nullptr;
ErrorCode lastCode = ErrorCode::Unspecified;
std::string lastMessage;

} // namespace

// The frame is the caller's own memory and must stay in place until it is popped.
void pushFrame(Frame& frame, void (*restore)(Frame&)) {
    frame = {innermostFrame, restore};
    innermostFrame = &frame;
}

void popFrame() {
    if (innermostFrame)
        innermostFrame = innermostFrame->outer;
}

void raiseError(ErrorCode code, std::string_view message) {
    lastCode = code;
    lastMessage = std::string(message); // through a copy: a caller may pass the last message on
    if (innermostFrame)
        innermostFrame->restore(*innermostFrame);
    throw std::runtime_error(lastMessage);
}

ErrorCode errorCode() {
    return lastCode;
}

std::string_view errorMessage() {
    return lastMessage;
}

} // namespace sheetwright::folium
