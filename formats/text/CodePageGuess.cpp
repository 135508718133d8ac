/*
 * Finds the code under which a font that is not indexed by Unicode may hold a character, by
 * encoding it in one code page after another and asking the font for a shape. Big fonts go through
 * the double-byte pages; other fonts go through guessCodePage, which falls back on a vote among
 * the characters that follow. Both routes remember the page that last worked, so answers depend on
 * earlier calls until ResetCodePageGuesses starts afresh with a drawing's page.
 */
#include "formats/text/CodePageGuess.h"

#include "formats/shx/FontCacheEntry.h"
#include "runtime/system/Limits.h"
#include "runtime/system/Text.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <vector>

namespace sheetwright {

namespace {

/// In the order of their digits in a \M+ escape.
constexpr std::array kDbcsCodePages{CodePage::Japanese, CodePage::TraditionalChinese, CodePage::Korean,
                                    CodePage::Johab, CodePage::SimplifiedChinese};

/// The code pages that the host knows, in the order of its identifiers. Those that it has two
/// identifiers for have two votes.
constexpr std::array kHostCodePageTable{28591, 28592, 28593, 28594, 28595, 28596, 28597, 28598, 28599, 437,
                                        850,   852,   855,   857,   860,   861,   863,   864,   865,   869,
                                        932,   950,   1361,  866,   1250,  1251,  1252,  1253,  1254,  1255,
                                        1256,  1257,  874,   932,   936,   949,   950,   1361,  1258};

// An index into kDbcsCodePages, shared by searches for a code and for a character.
std::size_t dbcsCodePageStart = 0;
CodePage codePageOfDrawing = CodePage::Ansi;
CodePage lastGuessedCodePage = CodePage::Ansi;

// A page in which the character has a code, and that code a shape in the font.
struct Candidate {
    CodePage codePage;
    std::uint16_t code;
};

// Empty both when the page lacks the character and when the font has no shape under its code.
std::optional<std::uint16_t> findGlyphInCodePage(char16_t character, CodePage codePage,
                                                 const FontCacheEntry& font) {
    const auto code = encodeCharacter(character, codePage);
    return code && !font.findShape(*code).empty() ? code : std::nullopt;
}

// The result keeps the order of the table and its repeats, so a page listed twice can appear
// twice, which doubles its votes in elect().
std::vector<Candidate> collectCodePageCandidates(char16_t character, const FontCacheEntry& font) {
    std::vector<Candidate> candidates;
    for (const int number : kHostCodePageTable) {
        const CodePage codePage{number};
        if (const auto code = findGlyphInCodePage(character, codePage, font))
            candidates.push_back({codePage, *code});
    }
    return candidates;
}

/// The candidate that serves most of the voters; among equals, that with the lowest number.
Candidate elect(std::span<const Candidate> candidates, std::u16string_view voters,
                const FontCacheEntry& font) {
    std::map<CodePage, int> votes;
    for (const char16_t voter : voters.substr(0, limits::kMaxCodePageVoters)) {
        // A character that the font has under its own code needs no page and says nothing about
        // one.
        if (!font.findShape(voter).empty())
            continue;
        for (const Candidate& candidate : candidates) {
            if (findGlyphInCodePage(voter, candidate.codePage, font))
                ++votes[candidate.codePage];
        }
    }
    // With no votes, as when the text has no further characters, the order of the table decides.
    if (votes.empty())
        return candidates.front();
    // The map is sorted by page and max_element returns the first of equal maxima, which settles
    // ties. If one voter fits 932, listed twice, and 1252, listed once, 932 wins by 2 to 1.
    const CodePage winner =
        std::ranges::max_element(votes, {}, [](const auto& vote) { return vote.second; })->first;
    return *std::ranges::find(candidates, winner, &Candidate::codePage);
}

/// The first answer of the double-byte pages, beginning with the one that answered last.
template <class Ask>
auto searchDbcsCodePages(Ask ask) -> decltype(ask(CodePage{})) {
    for (std::size_t step = 0; step < kDbcsCodePages.size(); ++step) {
        // Wraps around, so that every page is asked once: a start of 3 gives the order 3, 4, 0, 1,
        // 2. If none answers, the start stays where it was.
        const std::size_t index = (dbcsCodePageStart + step) % kDbcsCodePages.size();
        if (const auto answer = ask(kDbcsCodePages[index])) {
            dbcsCodePageStart = index;
            return answer;
        }
    }
    return std::nullopt;
}

} // namespace

void ResetCodePageGuesses(CodePage drawingCodePage) {
    const auto found = std::ranges::find(kDbcsCodePages, drawingCodePage);
    // For a page that is not in the list, found is the end, and 5 % 5 starts the search at the
    // first page.
    dbcsCodePageStart = static_cast<std::size_t>(found - kDbcsCodePages.begin()) % kDbcsCodePages.size();
    lastGuessedCodePage = codePageOfDrawing = drawingCodePage;
}

std::optional<CodePage> CodePageFromDigit(char16_t digit) {
    // A character below '1' gives a negative difference, which becomes a huge index and fails the
    // range check. '1' gives Japanese and '5' SimplifiedChinese.
    const auto index = static_cast<std::size_t>(digit - u'1');
    return index < kDbcsCodePages.size() ? std::optional(kDbcsCodePages[index]) : std::nullopt;
}

std::optional<std::uint16_t> findDoubleByteCode(char16_t character, const FontCacheEntry& bigFont) {
    return searchDbcsCodePages(
        [&](CodePage codePage) { return findGlyphInCodePage(character, codePage, bigFont); });
}

// No font is consulted here: the first page that can decode the code wins, and later searches
// begin with it.
char16_t characterOfDoubleByteCode(std::uint16_t code) {
    return searchDbcsCodePages([&](CodePage codePage) { return decodeCharacter(code, codePage); })
        .value_or(static_cast<char16_t>(kReplacementCharacter));
}

// The text must not be empty. Its first character is the one looked for; the rest only vote.
std::optional<std::uint16_t> guessCodePage(std::u16string_view text, const FontCacheEntry& font) {
    const char16_t character = text.front();
    // The last guess comes before the drawing's page, so that neighbouring characters tend to be
    // read in the same page.
    for (const CodePage codePage : {lastGuessedCodePage, codePageOfDrawing}) {
        if (const auto code = findGlyphInCodePage(character, codePage, font)) {
            lastGuessedCodePage = codePage;
            return code;
        }
    }

    const std::vector<Candidate> candidates = collectCodePageCandidates(character, font);
    if (candidates.empty())
        return std::nullopt;
    // If all candidates give the same code, the choice between them does not matter and the vote
    // can be spared.
    const std::uint16_t firstCode = candidates.front().code;
    const bool agree =
        std::ranges::all_of(candidates, [&](Candidate other) { return other.code == firstCode; });
    if (agree && candidates.size() > 1)
        return firstCode; // which says nothing about the page

    const Candidate chosen = agree ? candidates.front() : elect(candidates, text.substr(1), font);
    // The elected page is tried first for the next character, even if it won without a vote.
    lastGuessedCodePage = chosen.codePage;
    return chosen.code;
}

} // namespace sheetwright
