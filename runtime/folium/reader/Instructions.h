// Cuts a content stream into instructions, each an operator with its operands. A page may hold millions, so
// nothing is copied or allocated for the common ones.
#pragma once

#include "runtime/folium/api/Numbers.h"
#include "runtime/folium/objects/ObjectDoc.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright::folium {

/// An operator as one number, for a switch. None has more than three letters; a longer word gives 0.
constexpr std::uint32_t opcode(std::string_view name) {
    std::uint32_t code = 0;
    for (const char letter : name)
        code = code << 8 | static_cast<unsigned char>(letter);
    return name.size() <= 3 ? code : 0;
}

struct Operand {
    std::string_view source;
    double value = 0;
    bool isNumber = false;
};

class Instructions {
public:
    explicit Instructions(std::string_view stream) : rest_(stream) {}

    /// Moves on to the next instruction. False at the end of the stream.
    bool next();

    std::string_view operatorName() const { return operator_; }
    std::size_t operandCount() const { return operands_.size(); }

    // These fail when the operand is missing or of another kind.
    const Operand& operand(std::size_t index) const;
    double number(std::size_t index) const;
    Fixed fixed(std::size_t index) const { return floatToFixed(number(index)); }
    Matrix matrix() const;
    /// With its slash.
    std::string name(std::size_t index) const;
    /// Any operand. This is the slow way, for strings, arrays and dictionaries.
    Node object(std::size_t index) const;

    [[noreturn]] void reject(std::string_view problem) const;

private:
    void skipBlanks();
    std::string_view take(std::size_t length);
    std::size_t wordLength() const;
    std::size_t stringEnd(std::size_t start) const;
    std::size_t compoundLength() const;

    std::string_view rest_;
    std::string_view operator_;
    std::vector<Operand> operands_;
};

} // namespace sheetwright::folium
