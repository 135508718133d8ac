/*
 * Builds a DXF file from chained calls that collect variables, table records, blocks, layouts and
 * objects, and writes it out in one go. The constructor supplies the basic records, the model
 * space block and the Model layout, which stay first because add() and modelPage() go by position.
 * Nothing is written before dxf() or write(), so most calls may come in any order. References
 * between parts are made by name: both sides pass the same name to handleOf().
 */
#include "tests/support/Drawing.h"

#include <fmt/core.h>

#include <sstream>

namespace sheetwright::test {
namespace {

const std::string kModelSpace = "*Model_Space";
const std::string kPaperSpace = "*Paper_Space";

// Gives the order of the tables in the file and the class of their records. Each is written even
// when it has no records, and a table that is not listed here is not written at all.
const std::vector<std::pair<std::string, std::string>> kTableClasses{
    {"VPORT", "AcDbViewportTableRecord"},    {"LTYPE", "AcDbLinetypeTableRecord"},
    {"LAYER", "AcDbLayerTableRecord"},       {"STYLE", "AcDbTextStyleTableRecord"},
    {"VIEW", "AcDbViewTableRecord"},         {"APPID", "AcDbRegAppTableRecord"},
    {"DIMSTYLE", "AcDbDimStyleTableRecord"}, {"BLOCK_RECORD", "AcDbBlockTableRecord"}};

void append(Tags& tags, const Tags& more) {
    tags.insert(tags.end(), more.begin(), more.end());
}

// Each tag takes two lines, the code padded to three places and then the value, so {0, "EOF"}
// becomes "  0" and "EOF".
std::ostream& operator<<(std::ostream& file, const Tags& tags) {
    for (const auto& [code, value] : tags)
        file << fmt::format("{:3}\n{}\n", code, value);
    return file;
}

Tags section(const char* name, const Tags& content) {
    return Tags{{0, "SECTION"}, {2, name}} + content + Tags{{0, "ENDSEC"}};
}

/// Writes entities, counting out the handles that they were not given.
class EntityWriter {
public:
    Tags write(const Entities& entities, const std::string& block) {
        // Goes by the start of the name, so that "*Paper_Space0" and its successors count as well.
        inPaperSpace_ = block.starts_with(kPaperSpace);
        Tags tags;
        for (const Entity& entity : entities)
            write(entity, blockHandle(block), tags);
        return tags;
    }

private:
    void write(const Entity& entity, const std::string& owner, Tags& tags) {
        // Counted handles are hexadecimal and start at 100. A handle that a test gives must stay
        // clear of those, as nothing here compares them.
        const std::string handle = entity.handle.empty() ? fmt::format("{:X}", nextHandle_++) : entity.handle;
        append(tags, {{0, entity.type}, {5, handle}});
        if (!entity.extensionDictionary.empty())
            append(tags,
                   {{102, "{ACAD_XDICTIONARY"}, {360, handleOf(entity.extensionDictionary)}, {102, "}"}});
        append(tags, {{330, owner}, {100, "AcDbEntity"}});
        if (inPaperSpace_)
            tags.emplace_back(67, 1);
        append(tags, Tags{{8, entity.layer}} + entity.common + entity.tags);
        // Followers come right after their entity and have it as their owner. A SEQEND closes the
        // run, and there is none without followers.
        for (const Entity& follower : entity.followers)
            write(follower, handle, tags);
        if (!entity.followers.empty())
            write({"SEQEND"}, handle, tags);
    }

    // Goes on counting from one block to the next, so one writer must serve the whole file or
    // handles would repeat.
    int nextHandle_ = 0x100;
    bool inPaperSpace_ = false;
};

// Adds up the flags of group 70. A centred page with scale 0 and nothing else set gives 4 + 16 =
// 20; bits in moreFlags are kept and may overlap these.
int plotFlags(const PageSetup& page) {
    const std::pair<bool, int> flags[] = {{page.centred, 4},
                                          {page.scale == 0, 16},
                                          {!page.plotStyleTable.empty(), 32},
                                          {page.lineWeights, 128},
                                          {page.viewportsFirst, 512}};
    int sum = page.moreFlags;
    for (const auto& [isSet, bit] : flags)
        sum |= isSet ? bit : 0;
    return sum;
}

Tags plotSettings(const PageSetup& page) {
    const auto& [lowMargins, highMargins] = page.margins;
    const auto& [windowMin, windowMax] = page.window;
    // A scale of 0 stands for fitting the page to the paper. The ratio is then written as 1 to 1,
    // and group 75 is 0 instead of 16.
    const bool fits = page.scale == 0;
    return Tags{{100, "AcDbPlotSettings"}, {1, ""}, {2, page.device}, {4, "Test_paper"}, {6, page.viewName}} +
           Tags{{40, lowMargins.x}, {41, lowMargins.y}, {42, highMargins.x}, {43, highMargins.y}} +
           Tags{{44, page.width}, {45, page.height}, {46, page.origin.x}, {47, page.origin.y}} +
           Tags{{48, windowMin.x}, {49, windowMin.y}, {140, windowMax.x}, {141, windowMax.y}} +
           Tags{{142, fits ? 1 : page.scale}, {143, 1.0}, {70, plotFlags(page)}, {72, !page.inches}} +
           Tags{{73, page.quarterTurns}, {74, static_cast<int>(page.area)}, {7, page.plotStyleTable}} +
           Tags{{75, fits ? 0 : 16}, {76, page.shadePlot}};
}

} // namespace

Drawing::Drawing() {
    variable("$ACADVER", {{1, "AC1032"}})
        .variable("$INSUNITS", {{70, 4}})
        .variable("$MEASUREMENT", {{70, 1}});
    linetype("ByBlock", {}).linetype("ByLayer", {}).linetype("Continuous", {}).linetype("Dashed", {6, -3});
    // Must be the first block, since add() puts its entities into the front one.
    layer("0").textStyle("Standard", "txt").block(kModelSpace, {});
    layouts_.push_back({"Model", kModelSpace, {}});
}

// Setting a variable again replaces its value, so a test can override what the constructor set.
Drawing& Drawing::variable(const std::string& name, Tags tags) {
    variables_[name] = std::move(tags);
    return *this;
}

Drawing& Drawing::layer(const std::string& name, const LayerLook& look) {
    // A layer that is off is written with its colour negated: colour 7 becomes -7.
    const Tags tags{{70, look.frozen},
                    {62, look.off ? -look.colour : look.colour},
                    {6, look.linetype},
                    {290, look.plottable},
                    {370, look.lineWeight}};
    return record("LAYER", name, tags + look.more);
}

Drawing& Drawing::linetype(const std::string& name, const std::vector<double>& dashes) {
    double length = 0;
    Tags elements;
    for (const double dash : dashes) {
        // Gaps are negative, so the pattern length sums absolute values: {6, -3} gives 9.
        length += std::abs(dash);
        append(elements, {{49, dash}, {74, 0}});
    }
    const int count = static_cast<int>(dashes.size());
    return record("LTYPE", name, Tags{{70, 0}, {3, ""}, {72, 65}, {73, count}, {40, length}} + elements);
}

Drawing& Drawing::textStyle(const std::string& name, const std::string& font, const Tags& more) {
    return record("STYLE", name, Tags{{70, 0}, {40, 0.0}, {41, 1.0}, {3, font}} + more);
}

// A record of a known name is replaced in its old place, all its tags included. That lets a test
// redefine layer "0" without writing it twice.
Drawing& Drawing::record(const std::string& table, const std::string& name, Tags tags) {
    std::vector<Record>& records = tables_[table];
    if (const auto known = std::ranges::find(records, name, &Record::name); known != records.end())
        known->tags = std::move(tags);
    else
        records.push_back({name, std::move(tags)});
    return *this;
}

Drawing& Drawing::block(const std::string& name, Entities entities, Tags more) {
    blocks_.push_back({name, std::move(entities), std::move(more)});
    // Stores an empty record, so tags for the block's own record have to be set after this call or
    // they are lost.
    return record("BLOCK_RECORD", name, {});
}

Drawing& Drawing::add(Entity entity) {
    blocks_.front().entities.push_back(std::move(entity));
    return *this;
}

Drawing& Drawing::addAll(const Entities& entities) {
    for (const Entity& entity : entities)
        add(entity);
    return *this;
}

Drawing& Drawing::modelPage(const PageSetup& page) {
    layouts_.front().page = page;
    return *this;
}

// Adds a paper space layout together with its block, and numbers the viewports in it.
Drawing& Drawing::layout(const std::string& name, Entities entities, const PageSetup& page) {
    const Point middle{page.width / 2, page.height / 2};
    // The viewport of the sheet itself: as large as the page and centred on the same point in both
    // spaces, so it shows the sheet at its own size.
    const View sheet{.centre = middle,
                     .width = page.width,
                     .height = page.height,
                     .modelCentre = middle,
                     .frozenLayers = page.sheetFrozenLayers};
    // Goes in front so that it gets number 1; the viewports passed in follow as 2, 3 and so on.
    entities.insert(entities.begin(), viewport(sheet));
    int number = 0;
    for (Entity& entity : entities)
        if (entity.type == "VIEWPORT") {
            ++number;
            entity = entity.with({{68, number}, {69, number}});
        }

    // The Model layout is not counted. The first sheet gets "*Paper_Space", the second
    // "*Paper_Space0" and the third "*Paper_Space1".
    const std::size_t earlier = layouts_.size() - 1;
    layouts_.push_back({name, earlier == 0 ? kPaperSpace : kPaperSpace + std::to_string(earlier - 1), page});
    return block(layouts_.back().block, std::move(entities));
}

Drawing& Drawing::object(const std::string& type, const std::string& name, const Tags& tags) {
    append(objects_, Tags{{0, type}, {5, handleOf(name)}} + tags);
    return *this;
}

// Enters the object in the root dictionary under the key. The handle comes from the name alone, so
// object() may be called before or after.
Drawing& Drawing::namedObject(const std::string& key, const std::string& name) {
    append(namedObjects_, {{3, key}, {350, handleOf(name)}});
    return *this;
}

Tags Drawing::header() const {
    Tags tags;
    for (const auto& [name, value] : variables_)
        append(tags, Tags{{9, name}} + value);
    return tags;
}

Tags Drawing::tables() const {
    Tags tags;
    for (const auto& [table, recordClass] : kTableClasses) {
        append(tags, {{0, "TABLE"}, {2, table}, {5, handleOf(table)}, {100, "AcDbSymbolTable"}});
        if (const auto records = tables_.find(table); records != tables_.end())
            for (const auto& [name, own] : records->second) {
                // Records of DIMSTYLE carry their handle in group 105, those of the other tables
                // in group 5.
                append(tags, {{0, table}, {table == "DIMSTYLE" ? 105 : 5, handleOf(table + " " + name)}});
                // An extension dictionary's three groups go before the subclass markers.
                const auto body = own.begin() + (!own.empty() && own.front().code == 102 ? 3 : 0);
                append(tags, Tags(own.begin(), body) +
                                 Tags{{100, "AcDbSymbolTableRecord"}, {100, recordClass}, {2, name}} +
                                 Tags(body, own.end()));
            }
        tags.emplace_back(0, "ENDTAB");
    }
    return tags;
}

Tags Drawing::objects() const {
    const auto dictionary = [](const char* name) {
        return Tags{{0, "DICTIONARY"}, {5, handleOf(name)}, {100, "AcDbDictionary"}};
    };
    // The root dictionary comes first and leads to the layouts and to whatever namedObject()
    // added.
    Tags tags = dictionary("root") + Tags{{3, "ACAD_LAYOUT"}, {350, handleOf("layouts")}} + namedObjects_;
    append(tags, dictionary("layouts"));
    for (const Layout& layout : layouts_)
        append(tags, {{3, layout.name}, {350, handleOf("LAYOUT " + layout.name)}});

    // Model was added first and so gets tab 0; the sheets follow in the order they were added.
    int tabOrder = 0;
    for (const auto& [name, block, page] : layouts_) {
        append(tags, Tags{{0, "LAYOUT"}, {5, handleOf("LAYOUT " + name)}, {330, handleOf("layouts")}} +
                         plotSettings(page));
        append(tags, {{100, "AcDbLayout"}, {1, name}, {70, 1}, {71, tabOrder++}, {330, blockHandle(block)}});
        append(tags, {{1001, "PLOTTRANSPARENCY"}, {1071, page.transparency}});
    }
    return tags + objects_;
}

std::string Drawing::dxf() const {
    std::ostringstream file;
    // With a count of 0 the empty function is never called.
    write(file, 0, {});
    return file.str();
}

// Writes the whole file, then has generate() make entities 0 to count - 1 for model space. Each
// goes to the stream at once, so a huge drawing need not fit in memory.
void Drawing::write(std::ostream& file, int count, const std::function<Entity(int)>& generate) const {
    EntityWriter writer;
    Tags blocks;
    Tags entities;
    // All blocks are gathered before anything is written, because BLOCKS comes ahead of ENTITIES
    // in the file while one pass yields both.
    for (const auto& [name, content, more] : blocks_) {
        const Tags written = writer.write(content, name);
        // Entities of model space and of the first sheet belong in ENTITIES, and their blocks stay
        // empty. Later sheets, such as "*Paper_Space0", keep theirs inside the block.
        const bool hasOwnSection = name == kModelSpace || name == kPaperSpace;
        append(blocks,
               Tags{{0, "BLOCK"}, {330, blockHandle(name)}, {8, "0"}, {100, "AcDbBlockBegin"}, {2, name}} +
                   more);
        append(hasOwnSection ? entities : blocks, written);
        blocks.emplace_back(0, "ENDBLK");
    }

    file << section("HEADER", header()) << section("TABLES", tables()) << section("BLOCKS", blocks);
    // Opened and closed by hand, since section() would need all the entities at once.
    file << Tags{{0, "SECTION"}, {2, "ENTITIES"}} << entities;
    for (int index = 0; index < count; ++index)
        file << writer.write({generate(index)}, kModelSpace);
    file << Tags{{0, "ENDSEC"}} << section("OBJECTS", objects()) << Tags{{0, "EOF"}};
}

} // namespace sheetwright::test
