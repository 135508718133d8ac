// The image libraries are written in C, and expect their error handlers never to return.
#pragma once

#include "runtime/engines/images/Bitmap.h"

#include <csetjmp>
#include <string>

namespace sheetwright::images {

class ErrorTrap {
public:
    /// Throws `ImageError` when the trap is sprung. The calls must hold nothing that has a destructor.
    template <class Calls>
    void run(Calls calls) {
        if (setjmp(landing_) != 0)
            throw ImageError(message_);
        calls();
    }

    [[noreturn]] void spring(const char* message) {
        message_ = message;
        std::longjmp(landing_, 1);
    }

private:
    std::jmp_buf landing_;
    std::string message_;
};

} // namespace sheetwright::images
