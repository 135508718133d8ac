// Point locators answer one question fast: which records lie exactly at a position. They hold the records'
// addresses, so a record must stay where it is while it is stored.
#pragma once

#include "runtime/folium/api/Numbers.h"

namespace sheetwright {

/// A record is anything that derives from its position.
using PointRecord = folium::Point;

class CPointLocator {
public:
    CPointLocator(const CPointLocator&) = delete;
    CPointLocator& operator=(const CPointLocator&) = delete;
    virtual ~CPointLocator() = default;

    virtual void insert(PointRecord& record) = 0;

    /// Does nothing for a record that is not stored.
    virtual void remove(const PointRecord& record) = 0;

    /// The first record at the position, or null.
    virtual PointRecord* find(folium::Point position) = 0;

    /// Goes on with the last search, which any change to the locator ends.
    virtual PointRecord* findNext(folium::Point position) = 0;

    virtual void clear() = 0;

protected:
    CPointLocator() = default;
};

} // namespace sheetwright
