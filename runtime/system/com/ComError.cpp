/*
 * Chooses the message of the exception that carries a failed call: the description where there is
 * one, else words picked by the code.
 */
#include "runtime/system/com/ComError.h"

#include <fmt/format.h>

namespace sheetwright {
namespace {

std::string meaningOf(HResult code) {
    switch (code) {
    case E_POINTER:
        return "an automation object is missing";
    case E_NOINTERFACE:
        return "an automation object lacks the interface asked for";
    case DISP_E_MEMBERNOTFOUND:
        return "an automation object lacks the member asked for";
    case DISP_E_TYPEMISMATCH:
        return "an automation value has the wrong type";
    case DISP_E_BADPARAMCOUNT:
        return "an automation call has the wrong number of arguments";
    default:
        // Without the cast a failure code would print as a negative number; with it E_FAIL reads
        // 0X80004005. The width of 10 includes the prefix.
        return fmt::format("an automation call failed with code {:#010X}", static_cast<std::uint32_t>(code));
    }
}

} // namespace

ComError::ComError(HResult code, const std::string& description)
    : std::runtime_error(description.empty() ? meaningOf(code) : description), code_(code) {}

} // namespace sheetwright
