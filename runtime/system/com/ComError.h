// The result codes of COM calls, and the exception that carries a failed one.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace sheetwright {

/// Negative for a failure.
using HResult = std::int32_t;

constexpr HResult S_OK = 0;
constexpr HResult S_FALSE = 1;
constexpr auto E_NOTIMPL = static_cast<HResult>(0x80004001);
constexpr auto E_NOINTERFACE = static_cast<HResult>(0x80004002);
constexpr auto E_POINTER = static_cast<HResult>(0x80004003);
constexpr auto E_ABORT = static_cast<HResult>(0x80004004);
constexpr auto E_FAIL = static_cast<HResult>(0x80004005);
constexpr auto E_OUTOFMEMORY = static_cast<HResult>(0x8007000E);
constexpr auto E_INVALIDARG = static_cast<HResult>(0x80070057);
constexpr auto DISP_E_MEMBERNOTFOUND = static_cast<HResult>(0x80020003);
constexpr auto DISP_E_TYPEMISMATCH = static_cast<HResult>(0x80020005);
constexpr auto DISP_E_UNKNOWNNAME = static_cast<HResult>(0x80020006);
constexpr auto DISP_E_BADINDEX = static_cast<HResult>(0x8002000B);
constexpr auto DISP_E_BADPARAMCOUNT = static_cast<HResult>(0x8002000E);
constexpr auto TYPE_E_LIBNOTREGISTERED = static_cast<HResult>(0x8002801D);
constexpr auto CLASS_E_CLASSNOTAVAILABLE = static_cast<HResult>(0x80040111);

constexpr bool failed(HResult result) {
    return result < 0;
}

class ComError : public std::runtime_error {
public:
    /// Without a description, the message says what the code means.
    explicit ComError(HResult code, const std::string& description = {});

    HResult code() const { return code_; }

private:
    HResult code_;
};

inline void throwIfFailed(HResult result) {
    if (failed(result))
        throw ComError(result);
}

} // namespace sheetwright
