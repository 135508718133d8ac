// A point locator that is a hash table. It needs no box, but knows only the latest record at a position.
#pragma once

#include "module/plotroute/joining/CPointLocator.h"

#include <array>
#include <forward_list>

namespace sheetwright {

class CHashPointLocator final : public CPointLocator {
public:
    void insert(PointRecord& record) override { bucketOf(record).push_front(&record); }
    void remove(const PointRecord& record) override;
    PointRecord* find(folium::Point position) override;
    PointRecord* findNext(folium::Point) override { return nullptr; }
    void clear() override { buckets_.fill({}); }

private:
    static constexpr int kHashBits = 10;
    using Bucket = std::forward_list<PointRecord*>;

    Bucket& bucketOf(folium::Point position);

    std::array<Bucket, 1 << kHashBits> buckets_;
};

} // namespace sheetwright
