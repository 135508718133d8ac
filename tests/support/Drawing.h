// Builds a small drawing and writes it as DXF:
//
//     Drawing{}.layer("Walls", {.colour = 1}).add(line({0, 0}, {100, 0}).on("Walls"))
//
// Its model is plotted 1:1 in millimetres with the origin in the middle of an A3 sheet, so that
// `model(x, y)` is where a point lands.
#pragma once

#include "tests/support/Entities.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sheetwright::test {

enum class PlotArea { Display, Extents, Limits, View, Window, Layout };

struct PageSetup {
    double width = 420; ///< Millimetres, before the rotation.
    double height = 297;
    Box margins{{0, 0}, {0, 0}}; ///< Left and bottom, right and top.
    Point origin;
    int quarterTurns = 0;
    PlotArea area = PlotArea::Window;
    Box window{{-210, -148.5}, {210, 148.5}};
    std::string viewName;
    bool inches = false;
    double scale = 1; ///< Paper units per drawing unit; 0 fits.
    bool centred = false;
    bool lineWeights = true;
    bool transparency = true;
    bool viewportsFirst = true;
    std::string plotStyleTable;
    std::string device = "Tavenor PDF";
    int moreFlags = 0;
    int shadePlot = 0;
    std::vector<std::string> sheetFrozenLayers; ///< Of a layout: frozen in its own viewport.
};

struct LayerLook {
    int colour = 7;
    std::string linetype = "Continuous";
    int lineWeight = -3;
    bool off = false;
    bool frozen = false;
    bool plottable = true;
    Tags more;
};

class Drawing {
public:
    /// Has layer 0, the style "Standard", and the linetype "Dashed": 6 down, 3 up.
    Drawing();

    /// Sets a header variable: `variable("$LTSCALE", {{40, 2.0}})`.
    Drawing& variable(const std::string& name, Tags tags);

    Drawing& layer(const std::string& name, const LayerLook& look = {});
    Drawing& linetype(const std::string& name, const std::vector<double>& dashes);
    Drawing& textStyle(const std::string& name, const std::string& font, const Tags& more = {});

    /// Adds or replaces a record of any table; its handle is `handleOf(table + " " + name)`.
    Drawing& record(const std::string& table, const std::string& name, Tags tags);

    /// `more` goes into the block's header, as for a base point or an xref's flags and path.
    Drawing& block(const std::string& name, Entities entities, Tags more = {});

    Drawing& add(Entity entity);
    Drawing& addAll(const Entities& entities);

    Drawing& modelPage(const PageSetup& page);

    /// A paper layout with the sheet's own viewport and the entities.
    Drawing& layout(const std::string& name, Entities entities,
                    const PageSetup& page = {.area = PlotArea::Layout});

    /// Adds an object whose handle is `handleOf(name)`.
    Drawing& object(const std::string& type, const std::string& name, const Tags& tags);

    /// Enters the object of that name into the drawing's dictionary of named objects.
    Drawing& namedObject(const std::string& key, const std::string& name);

    std::string dxf() const;

    /// Writes the DXF with `count` more entities in the model, made one at a time.
    void write(std::ostream& file, int count, const std::function<Entity(int)>& generate) const;

private:
    struct Record {
        std::string name;
        Tags tags;
    };
    struct Block {
        std::string name;
        Entities entities;
        Tags header;
    };
    struct Layout {
        std::string name;
        std::string block;
        PageSetup page;
    };

    Tags header() const;
    Tags tables() const;
    Tags objects() const;

    std::map<std::string, Tags> variables_;
    std::map<std::string, std::vector<Record>> tables_;
    std::vector<Block> blocks_;   ///< Model space is the first.
    std::vector<Layout> layouts_; ///< And so is its layout.
    Tags objects_;
    Tags namedObjects_;
};

} // namespace sheetwright::test
