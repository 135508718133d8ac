// Figures that a drawing repeats, such as the letters of stroked text, kept as the page got them the first
// time, so that each recurrence is placed without being drawn again.
#pragma once

#include "runtime/cad/geometry/AcDbExtents.h"
#include "runtime/cad/geometry/AcGeVector3d.h"
#include "runtime/folium/api/ContentObject.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace sheetwright {

/// All that a figure's path follows from: where it comes from, its size, and how it lies on the page.
struct FigureKey {
    std::array<const void*, 3> source{};
    double size = 1;
    std::array<double, 4> toPage{}; ///< the linear part of the figure's own space to the page
    std::uint32_t flags = 0;

    // Every letter of a text is compared, so field by field rather than through a call.
    bool operator==(const FigureKey& other) const {
        return source[0] == other.source[0] && source[1] == other.source[1] && source[2] == other.source[2] &&
               size == other.size && toPage[0] == other.toPage[0] && toPage[1] == other.toPage[1] &&
               toPage[2] == other.toPage[2] && toPage[3] == other.toPage[3] && flags == other.flags;
    }
};

/// A figure, from its origin: its path as its frame on the page has it (none where it draws nothing), how far
/// it moves the pen, and the box of all that it touched, both in its own space.
struct RecurringFigure {
    folium::Ref<folium::Figure> path;
    AcGeVector3d advance;
    AcDbExtents ink;
};

/// What the figures of a word of stroked text follow from besides its characters: the fonts and the state
/// that their search starts from, their size, and how they lie on the page.
struct WordSetting {
    std::array<const void*, 2> fonts{};
    std::uint32_t fontsSet = 0;
    std::uint32_t flags = 0; ///< raw, vertical, and starting in the big font
    double size = 1;
    std::array<double, 4> toPage{};

    // Every word of a text is compared, so field by field rather than through a call.
    bool operator==(const WordSetting& other) const {
        return fonts[0] == other.fonts[0] && fonts[1] == other.fonts[1] && fontsSet == other.fontsSet &&
               flags == other.flags && size == other.size && toPage[0] == other.toPage[0] &&
               toPage[1] == other.toPage[1] && toPage[2] == other.toPage[2] && toPage[3] == other.toPage[3];
    }
};

/// A word each of whose characters was placed as a figure remembered before: the figures in their order, and
/// whether the search for its characters ended in the big font.
struct RecurringWord {
    std::vector<const RecurringFigure*> figures;
    bool endsInBigFont = false;
};

class RecurringFigures {
public:
    const RecurringFigure* find(const FigureKey& key) const {
        return findThroughRecent(figures_, recent_, key);
    }

    /// A drawing whose figures hardly recur, such as text at every angle, starts the memory afresh.
    void remember(const FigureKey& key, RecurringFigure figure) {
        if (figures_.size() == kMostFigures) {
            figures_.clear();
            recent_.fill(nullptr);
            forgetWords();
        }
        figures_.try_emplace(key, std::move(figure));
    }

    /// Whether the word was met before, and so may be met again; most words of a drawing, such as numbers,
    /// are met once, and keeping their figures would only take memory.
    bool isMetAgain(std::u16string_view text, const WordSetting& setting) {
        const std::size_t hash = WordHash{}(WordView{text, setting});
        std::size_t& met = metWords_[hash % metWords_.size()];
        return std::exchange(met, hash) == hash;
    }
    /// A word of a single character is a letter, which the words around it may be spelled with.
    const RecurringWord* findWord(std::u16string_view text, const WordSetting& setting) const {
        return findThroughRecent(words_, recentWords_, WordView{text, setting});
    }
    /// Its figures must be among those remembered.
    void rememberWord(std::u16string_view text, const WordSetting& setting, RecurringWord word) {
        if (words_.size() == kMostWords)
            forgetWords();
        words_.try_emplace(WordKey{std::u16string(text), setting}, std::move(word));
    }

private:
    static constexpr std::size_t kMostFigures = 8192;
    static constexpr std::size_t kMostWords = 2048;

    // Every letter of a text is looked up, so only the bits that tell figures apart are mixed: a shape lies
    // in its font, which it names with it, and the first row of the placing sets the turns apart.
    struct Hash {
        std::size_t operator()(const FigureKey& key) const {
            std::uint64_t hash = key.flags;
            const auto mix = [&](std::uint64_t value) { hash = (hash ^ value) * 0x9e3779b97f4a7c15; };
            // Equal numbers must have equal bits, which zero and minus zero do not.
            const auto bitsOf = [](double value) {
                return value == 0 ? 0 : std::bit_cast<std::uint64_t>(value);
            };
            mix(reinterpret_cast<std::uintptr_t>(key.source[0]));
            mix(bitsOf(key.size));
            mix(bitsOf(key.toPage[0]));
            mix(bitsOf(key.toPage[1]));
            return static_cast<std::size_t>(hash ^ hash >> 29);
        }
    };

    struct WordKey {
        std::u16string text;
        WordSetting setting;
    };
    /// Words are looked up by their characters where they stand.
    struct WordView {
        std::u16string_view text;
        const WordSetting& setting;
    };

    struct WordHash {
        using is_transparent = void;

        std::size_t operator()(const WordView& word) const {
            std::uint64_t hash = word.setting.flags;
            const auto mix = [&](std::uint64_t value) { hash = (hash ^ value) * 0x9e3779b97f4a7c15; };
            for (const char16_t character : word.text)
                mix(character);
            mix(reinterpret_cast<std::uintptr_t>(word.setting.fonts[0]));
            return static_cast<std::size_t>(hash ^ hash >> 29);
        }
        std::size_t operator()(const WordKey& key) const { return (*this)(WordView{key.text, key.setting}); }
    };

    struct WordsEqual {
        using is_transparent = void;

        static WordView viewOf(const WordView& word) { return word; }
        static WordView viewOf(const WordKey& key) { return {key.text, key.setting}; }

        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const WordView first = viewOf(a);
            const WordView second = viewOf(b);
            // Words are short, and most often equal where their hashes agree: no call is worth making.
            if (first.text.size() != second.text.size())
                return false;
            for (std::size_t at = 0; at < first.text.size(); ++at)
                if (first.text[at] != second.text[at])
                    return false;
            return first.setting == second.setting;
        }
    };

    using Entry = std::pair<const FigureKey, RecurringFigure>;
    using WordEntry = std::pair<const WordKey, RecurringWord>;

    /// What `map` holds for `key`, looked for first where the entry last found by that part of its hash lies.
    template <class Map, std::size_t kSlots, class Key>
    static const typename Map::mapped_type*
    findThroughRecent(const Map& map, std::array<const typename Map::value_type*, kSlots>& recent,
                      const Key& key) {
        const typename Map::value_type*& slot = recent[typename Map::hasher{}(key) % kSlots];
        if (slot && typename Map::key_equal{}(slot->first, key))
            return &slot->second;
        const auto found = map.find(key);
        if (found == map.end())
            return nullptr;
        slot = &*found;
        return &found->second;
    }

    void forgetWords() {
        words_.clear();
        recentWords_.fill(nullptr);
    }

    std::unordered_map<FigureKey, RecurringFigure, Hash> figures_;
    std::unordered_map<WordKey, RecurringWord, WordHash, WordsEqual> words_;
    std::array<std::size_t, 4096> metWords_{}; ///< the hashes of words met, by a part of them
    /// The entries last found, by a part of their hash: the figures of a drawing's texts are few, and each is
    /// found there without the search through the map.
    mutable std::array<const Entry*, 256> recent_{};
    /// Likewise for the words and letters of a drawing's texts.
    mutable std::array<const WordEntry*, 256> recentWords_{};
};

} // namespace sheetwright
