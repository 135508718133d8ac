/*
 * Cuts content text into instructions, the operands first and their operator last. next() finds
 * the bounds of the tokens and converts only plain numbers; names, arrays and other objects are
 * parsed when a reader asks for them by index. Operands are views into the text, so the text must
 * outlive their use, and next() discards the former ones. Whatever cannot be read ends in
 * reject().
 */
#include "runtime/folium/reader/Instructions.h"

#include "runtime/folium/core/Failure.h"
#include "runtime/system/Limits.h"

#include <algorithm>
#include <array>
#include <optional>

namespace sheetwright::folium {

namespace {

enum class CharacterClass : std::uint8_t { Regular, Blank, Delimiter };

constexpr std::array<CharacterClass, 256> kClasses = [] {
    // Zeroed entries are Regular, so bytes from 128 up count as parts of words.
    std::array<CharacterClass, 256> classes{};
    for (const unsigned char blank : {'\0', '\t', '\n', '\f', '\r', ' '})
        classes[blank] = CharacterClass::Blank;
    for (const unsigned char delimiter : std::string_view("()<>[]{}/%"))
        classes[delimiter] = CharacterClass::Delimiter;
    return classes;
}();

CharacterClass classOf(char character) {
    // A plain char may be negative, and the cast keeps the index between 0 and 255.
    return kClasses[static_cast<unsigned char>(character)];
}

// PDF has no exponents, so the digits and one division are all there is to it.
std::optional<double> numberIn(std::string_view word) {
    const bool isNegative = word.front() == '-';
    if (isNegative || word.front() == '+')
        word.remove_prefix(1);
    // A lone sign is no number, and neither is a word over the limit; next() then takes it for an
    // operator.
    if (word.empty() || word.size() > limits::kMaxContentNumberLength)
        return std::nullopt;

    double digits = 0;
    double divisor = 0; // until the decimal point
    for (const char character : word) {
        if (character >= '0' && character <= '9') {
            digits = digits * 10 + (character - '0');
            // Stays 0 until the point sets it to 1, then grows with each decimal: -12.5 gives
            // digits 125 and divisor 10. A second point finds it nonzero and ends the attempt.
            divisor *= 10;
        } else if (character == '.' && divisor == 0) {
            divisor = 1;
        } else {
            return std::nullopt;
        }
    }
    return (isNegative ? -digits : digits) / std::max(divisor, 1.0);
}

} // namespace

bool Instructions::next() {
    operands_.clear();
    // Cleared first, so that an error among the new operands does not name the previous operator.
    operator_ = {};
    for (skipBlanks(); !rest_.empty(); skipBlanks()) {
        // Checked before the operator as well, so one operand too many is caught there at the
        // latest.
        if (operands_.size() > limits::kMaxContentOperands)
            reject("too many operands");
        if (classOf(rest_.front()) == CharacterClass::Delimiter) {
            operands_.push_back({take(rest_.front() == '/' ? wordLength() : compoundLength())});
            continue;
        }
        const std::string_view word = take(wordLength());
        const std::optional<double> value = numberIn(word);
        if (!value) {
            operator_ = word;
            return true;
        }
        operands_.push_back({word, *value, true});
    }
    return false;
}

void Instructions::skipBlanks() {
    // A comment runs up to the line break, which the next round takes as a blank. Without a break
    // the length is npos, and take() cuts that to what is left.
    while (!rest_.empty() && (classOf(rest_.front()) == CharacterClass::Blank || rest_.front() == '%'))
        take(rest_.front() == '%' ? rest_.find_first_of("\r\n") : 1);
}

std::string_view Instructions::take(std::size_t length) {
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(taken.size());
    return taken;
}

std::size_t Instructions::wordLength() const {
    // The first character is counted unseen, as it may be the slash of a name. So a word is never
    // empty and next() always moves on.
    std::size_t length = 1;
    while (length < rest_.size() && classOf(rest_[length]) == CharacterClass::Regular)
        ++length;
    return length;
}

// The position of the parenthesis that closes the one at `start`.
std::size_t Instructions::stringEnd(std::size_t start) const {
    std::size_t depth = 0;
    for (std::size_t i = start; i < rest_.size(); ++i) {
        // Skips the escaped character, so in `(a(b)\))` the end is the last parenthesis, at
        // position 7.
        if (rest_[i] == '\\')
            ++i;
        else if (rest_[i] == '(')
            ++depth;
        else if (rest_[i] == ')' && --depth == 0)
            return i;
    }
    reject("a string without an end");
}

// Of a string, an array or a dictionary. Whether its brackets pair up is seen when it is used.
std::size_t Instructions::compoundLength() const {
    std::ptrdiff_t depth = 0;
    for (std::size_t i = 0; i < rest_.size(); ++i) {
        if (rest_[i] == '(')
            i = stringEnd(i);
        else if (rest_[i] == '[' || rest_[i] == '<')
            ++depth;
        else if (rest_[i] == ']' || rest_[i] == '>')
            --depth;
        // A stray closing bracket also stops here, as an operand of one character.
        if (depth <= 0)
            return i + 1;
    }
    reject("an array or a dictionary without an end");
}

const Operand& Instructions::operand(std::size_t index) const {
    // Indexes count from the first operand, and surplus operands go unnoticed.
    if (index >= operands_.size())
        reject("too few operands");
    return operands_[index];
}

double Instructions::number(std::size_t index) const {
    const Operand& given = operand(index);
    if (!given.isNumber)
        reject("an operand that is not a number");
    return given.value;
}

Matrix Instructions::matrix() const {
    return {number(0), number(1), number(2), number(3), number(4), number(5)};
}

std::string Instructions::name(std::size_t index) const {
    const std::string_view source = operand(index).source;
    if (!source.starts_with('/'))
        reject("an operand that is not a name");
    const bool hasEscapes = source.find('#') != std::string_view::npos;
    // The parser resolves escapes, so `/A#42` becomes `/AB`. The slash stays in both cases.
    return hasEscapes ? object(index).getName() : std::string(source);
}

Node Instructions::object(std::size_t index) const {
    return Node::parse(std::string(operand(index).source), "page content");
}

void Instructions::reject(std::string_view problem) const {
    // The operator is still empty while operands are read, and then no place is given. Eight
    // characters are enough to name it, as junk can form a very long word.
    const std::string where = operator_.empty() ? "" : " at \"" + std::string(operator_.substr(0, 8)) + '"';
    fail(ErrorCode::BadDocument, "a page's content cannot be read: " + std::string(problem) + where);
}

} // namespace sheetwright::folium
