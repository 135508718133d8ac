// What the readers of single records share: the database being filled, the file's encoding, and the way from
// names and handles to ids. A record that is named but was never declared is made up on the spot.
#pragma once

#include "runtime/cad/dxf/tags/Record.h"
#include "runtime/cad/rx/AcDbObjectId.h"
#include "runtime/system/CodePage.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace sheetwright::dxf {

/// What a view ahead of the reading throws instead of an answer that it may not give.
struct AnswerRefused {};

class ReadContext {
public:
    explicit ReadContext(AcDbDatabase& database) : database_(database) {}

    /// A copy for reading records on other threads ahead of their turn, while this one goes on. It answers
    /// only from what this one has made by now, which stays as it is, and so gives the answers that this one
    /// will give in the records' turn. It throws AnswerRefused where that turn would change something: a
    /// name that was not asked for before, any handle, a step put off, a definition noted. Of the database,
    /// a reader ahead may use the header and the ids that it was made with, which the reading of entities
    /// leaves alone, and no object: see `looksIntoObjects`.
    ReadContext viewAhead() const;
    /// To be called before looking into an object of the database, which others may be changing.
    void looksIntoObjects() const { refuseAhead(); }

    AcDbDatabase& database() const { return database_; }

    /// The number in the file's version name: 1009 for R12, 1015 for 2000, 1021 for 2007. 0 when it has none.
    int version() const { return version_; }
    void setVersion(int version) { version_ = version; }
    void setCodePage(CodePage page) { codePage_ = page; }
    void setIsUtf8() { isUtf8_ = true; }

    /// Runs `prepare` once, as the first entity made of text has been read in its turn, so that what texts
    /// need can be got ready beside the rest of the reading.
    void setOnFirstText(std::function<void()> prepare) { onFirstText_ = std::move(prepare); }
    bool awaitsText() const { return static_cast<bool>(onFirstText_); }
    void noteTextRead() {
        if (onFirstText_)
            std::exchange(onFirstText_, nullptr)();
    }

    /// Some producers write the colour that contrasts with the background as true white, which would vanish
    /// on paper. They give themselves away by a white layer 0.
    bool whiteIsForeground() const { return whiteIsForeground_; }
    void setWhiteIsForeground() { whiteIsForeground_ = true; }

    /// Decodes the bytes, the escapes \U+ and \M+, and carets. Percent and formatting codes stay. A value
    /// that is spread over several tags is joined first, since a character may straddle them.
    std::u16string text(std::string_view raw) const;

    // By the undecoded name. No name gives layer 0, ByLayer, the standard style, and for a block null.
    AcDbObjectId layer(std::string_view name);
    AcDbObjectId linetype(std::string_view name);
    AcDbObjectId textStyle(std::string_view name);
    AcDbObjectId dimStyle(std::string_view name);
    AcDbObjectId block(std::string_view name);
    /// The same for a block whose absence would be a loss.
    AcDbObjectId insertedBlock(std::string_view name);

    enum class Names : std::uint8_t { Layers, Linetypes, TextStyles, Blocks };
    /// That a table's record goes by this name as the file spells it, for the entities that give it, also
    /// those read ahead, to find it at once.
    void knowName(Names names, std::string_view raw, AcDbObjectId id);

    /// The id of the object with that handle, which may be still to come or never come. Null for 0.
    AcDbObjectId idOf(std::uint64_t handle);

    /// Puts off a step until every object of the file has been read.
    void whenRead(std::function<void()> step) {
        refuseAhead();
        laterSteps_.push_back(std::move(step));
    }
    /// Of a block or a linetype.
    void noteDefined(AcDbObjectId id) {
        refuseAhead();
        definedRecords_.insert(id);
    }
    /// Runs those steps, and sees to the blocks and linetypes that were named but never defined.
    void finish();

private:
    /// Spares a million entities the decoding of the same few names.
    struct NameCache {
        std::unordered_map<std::string_view, AcDbObjectId> ids;
        std::string_view lastName;
        AcDbObjectId lastId;
    };

    void refuseAhead() const {
        if (isViewAhead_)
            throw AnswerRefused{};
    }
    static AcDbObjectId known(const NameCache& cache, std::string_view name);
    NameCache& cacheOf(Names names);

    template <class Table, class TableRecord>
    AcDbObjectId recordNamed(std::string_view name, NameCache& cache, AcDbObjectId unnamed);
    std::u16string decodeBytes(std::string_view raw) const;

    AcDbDatabase& database_;
    int version_ = 0;
    CodePage codePage_ = CodePage::Ansi;
    bool isUtf8_ = false;
    bool whiteIsForeground_ = false;
    bool isViewAhead_ = false;
    NameCache layers_, linetypes_, textStyles_, dimStyles_, blocks_;
    std::unordered_set<AcDbObjectId> insertedBlocks_, definedRecords_;
    std::vector<std::function<void()>> laterSteps_;
    std::function<void()> onFirstText_; ///< never in a view ahead
};

} // namespace sheetwright::dxf
