// The drawings on which the whole program is timed. Each writes itself at a given size, and always
// the same way.
#pragma once

#include <ostream>

namespace sheetwright::bench {

using Workload = void (*)(std::ostream& file, int size);

/// Lines, arcs, circles, polylines, texts and block references, scattered over twenty layers.
void mixedEntities(std::ostream& file, int count);

/// The same entities in one block, as when a drawing only refers to another.
void mixedEntitiesInABlock(std::ostream& file, int count);

/// Notes of about two dozen characters in a stroke font.
void manyNotes(std::ostream& file, int count);

/// Labels in a face: numbered rooms in Latin letters, which need no shaping, and in Arabic, which does.
void latinLabels(std::ostream& file, int count);
void arabicLabels(std::ostream& file, int count);

void manyLayers(std::ostream& file, int count);
void manyTexts(std::ostream& file, int count);
void referencesOfDistinctScales(std::ostream& file, int count);
void longDashedPolyline(std::ostream& file, int vertices);
void hatchOfManyEdges(std::ostream& file, int edges);
/// One hatch in the outer style, with islands in it and as many islands again inside those.
void hatchOfManyIslands(std::ostream& file, int islands);

/// A million mixed entities, and a layout "Sheet" whose viewports together show all of them.
void viewportsOntoAMillion(std::ostream& file, int viewports);

void oneLine(std::ostream& file, int);

/// One of a batch of drawings named "0.dxf", "1.dxf" and so on, with a link to the next.
void numberedDrawing(std::ostream& file, int number);

/// Not a drawing but an uncompressed RGB image, so many pixels square, with about the grain of a photograph.
void aerialPhotograph(std::ostream& file, int side);

} // namespace sheetwright::bench
