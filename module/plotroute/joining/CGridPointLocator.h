// A point locator that is a quadtree over a fixed box. It gives the records at one position in the order in
// which they were inserted.
#pragma once

#include "module/plotroute/joining/CPointLocator.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace sheetwright {

class CGridPointLocator final : public CPointLocator {
public:
    /// Records may lie outside the box; they are only found more slowly.
    explicit CGridPointLocator(const folium::Rect& box) : root_{box} {}

    void insert(PointRecord& record) override;
    void remove(const PointRecord& record) override;
    PointRecord* find(folium::Point position) override;
    PointRecord* findNext(folium::Point position) override;
    void clear() override;

private:
    /// Only a cell without children holds records.
    struct Cell {
        folium::Rect box;
        int depth = 0;
        std::vector<PointRecord*> records;
        std::unique_ptr<std::array<Cell, 4>> children;

        Cell& leafAt(folium::Point position);
        void add(PointRecord& record);
        void split();
    };

    Cell root_;
    std::span<PointRecord* const> unsearched_;
};

} // namespace sheetwright
