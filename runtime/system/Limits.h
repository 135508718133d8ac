// Every bound on outside input: how deep, how many, how large and how much work. Each is far above
// what real drawings need, and low enough that a hostile file ends promptly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

namespace sheetwright::limits {

// Messages

/// Different warnings kept for one drawing; further ones are only counted.
constexpr std::size_t kMaxDistinctWarnings = 200;

// All the work of one conversion, in the steps of `WorkBudget`

constexpr double kStepsPerDrawing = 40'000'000;
constexpr double kStepsPerByte = 200;
constexpr double kStepsPerObject = 2000;

// Files, settings and child processes

/// A file that is read into memory in one piece, such as a plot style table.
constexpr std::size_t kMaxWholeFileSize = 256 << 20;
constexpr std::size_t kMaxSettingsFileSize = 1 << 20;
/// A line read from the terminal or a password file.
constexpr std::size_t kMaxInputLineLength = 1 << 16;

// Geometry

constexpr int kMaxSplineDegree = 31;
/// How often one smooth stretch of a curve is halved to measure, sample or fit it.
constexpr int kMaxCurveHalvings = 10;
/// Chords that stand for one arc, however small the deviation asked for.
constexpr int kMaxArcChords = 4096;

// The drawing database

/// Blocks within blocks whose extents are still measured.
constexpr int kMaxMeasuredBlockDepth = 200;

/// External references within external references, and how many files one drawing may load.
constexpr std::size_t kMaxXrefDepth = 16;
constexpr std::size_t kMaxXrefFiles = 1000;
/// The size of one file that a drawing refers to; the drawing that is opened has no such bound.
constexpr std::uint64_t kMaxXrefFileBytes = std::uint64_t{2} << 30;
/// Each reference holds its own copy of a file, also of one that was loaded before.
constexpr std::uint64_t kMaxRepeatedXrefBytes = 500 << 20;

// DXF files

/// Numbers beyond this count as damaged; products of a few such still have a value.
constexpr double kMaxDxfMagnitude = 1e100;
/// One value, also a text that runs over several lines.
constexpr std::uint64_t kMaxDxfValueBytes = std::numeric_limits<std::uint32_t>::max();
/// Rows times columns of one multiple insert.
constexpr int kMaxInsertCells = 1'000'000;

// Entities

/// Lines and dashes of one hatch, and of one whose lines lie too close to be told apart.
constexpr double kMaxHatchStrokes = 2'000'000;
constexpr double kMaxUnseenHatchStrokes = 50'000;
/// Edges of one hatch loop that are put in order when they do not meet; the work grows with the square.
constexpr std::size_t kMaxRelinkedHatchEdges = 1000;
/// Corners of the triangles of one gradient.
constexpr std::size_t kMaxGradientPoints = 3'000'000;

// Blocks and capture

/// Block references inside one another.
constexpr std::size_t kMaxBlockDepth = 64;
/// Entities drawn on behalf of one entity of a layout, at all depths together. Those in a form count
/// each time that it is placed, because a viewer has to draw them.
constexpr std::size_t kMaxNestedEntities = 100'000'000;

// Linetypes

/// Dashes, gaps and dots that are placed one by one along a curve; with more it is drawn solid.
constexpr double kMaxDashesPerCurve = 200'000;

// Plotting

/// Corners of an area that is cut into triangles, which takes their square in time. A larger one is plotted
/// whole.
constexpr std::size_t kMaxTriangulatedCorners = 400;

/// Places in a shaded view at which two areas are compared. The rest are ordered by their mean depth.
constexpr std::size_t kMaxAreaOverlaps = 20'000'000;

// Fonts and text

// Shape fonts and text layout

constexpr std::size_t kMaxShapeFontBytes = 64 << 20;
constexpr std::size_t kMaxShapeNameLength = 512;

/// Commands and displacements of one character, with all the shapes that it calls.
constexpr int kMaxStepsPerShape = 20'000;
constexpr int kMaxSubshapeDepth = 16;
constexpr std::size_t kMaxShapePositions = 64;

/// What the scale commands of a shape may make of the text height.
constexpr double kMaxShapeHeight = 1e30;

/// Characters that are asked which code page their text is in.
constexpr std::size_t kMaxCodePageVoters = 256;

/// Braces open at once in a multiline text, and its columns.
constexpr std::size_t kMaxMTextNesting = 256;
constexpr int kMaxMTextColumns = 1000;
constexpr std::size_t kMaxTabStops = 100;

/// Any number in an inline code, and what factors may make of a height or a width.
constexpr double kMaxMTextNumber = 1e15;

/// Characters of a line that are put in reading order, and of a run that is shaped, at once. A longer line
/// keeps the order in which it is stored, and a longer run is drawn a glyph to a character.
constexpr std::size_t kMaxOrderedLineLength = 1 << 16;
/// Codes that a font makes for glyphs that read otherwise in some words than in others.
constexpr std::size_t kMaxGlyphAliases = 8192;

// Images and underlays

/// Files that a drawing names. Each is read only as far as its format needs; one larger than this is left
/// out unread.
constexpr std::uint64_t kMaxImageFileBytes = std::uint64_t{4} << 30;
/// A PDF file that is opened, such as an underlay's: it is read whole.
constexpr std::uint64_t kMaxOpenedPdfBytes = 512 << 20;

constexpr std::uint32_t kMaxImageSide = 1'000'000;
constexpr std::uint64_t kMaxImagePixels = 1'000'000'000;
/// Pixels that are held in memory at once. A larger image is converted row by row.
constexpr std::size_t kMaxBitmapBytes = 512 << 20;
/// Passes over a progressive JPEG image.
constexpr int kMaxJpegScans = 200;

/// The image that an underlay's page becomes, and the time that rendering it may take.
constexpr double kMaxUnderlayPixels = 40e6;
constexpr double kMaxUnderlaySide = 30'000;
constexpr int kMaxUnderlaySeconds = 60;

// Plot styles and plotter configurations

/// Size of a file, and of its text once inflated.
constexpr std::size_t kMaxPlotStyleBytes = 16 << 20;
/// How much room is made for that text on the word of the file's header.
constexpr std::size_t kMaxPlotStyleSizeHint = 256 << 10;
constexpr std::size_t kMaxPlotStyleDepth = 32;

// PDF documents

/// Levels of a name tree in a PDF that is opened.
constexpr std::size_t kMaxNameTreeDepth = 64;

/// In a page's content that is read: saved states, clips and marked content within one another, the operands
/// of one operator, and the characters of one number.
constexpr std::size_t kMaxContentNesting = 256;
constexpr std::size_t kMaxContentOperands = 64;
constexpr std::size_t kMaxContentNumberLength = 64;

// Pages

// Batches and DWG files

/// The time and the memory that another program gets to write one DWG file as DXF, unless the settings
/// say otherwise.
constexpr int kMaxDwgConverterSeconds = 300;
constexpr int kMaxDwgConverterMebibytes = 4096;
/// The processes that convert the drawings of a batch at once, whatever `--jobs` asks.
constexpr unsigned kMaxBatchJobs = 32;
/// How far ahead of the drawing whose turn it is they may work, for each of them; also the most drawings
/// that one of them converts before it ends.
constexpr std::size_t kBatchLeadPerJob = 8;

// The plot route

/// How often a point locator's box is quartered, and how many edges that meet in one point are looked at.
constexpr int kMaxLocatorDepth = 32;
constexpr int kMaxEdgesAtOnePoint = 64;

/// Halvings of the paper, and points tried at random, in search of a place for a clipped viewport's markers.
constexpr int kMaxMarkerSearchDepth = 24;
constexpr int kMaxRandomMarkerTries = 1000;

/// How deep and how far block references are taken apart to mark their layers. A new block counts as so many
/// entities.
constexpr int kMaxExpandedBlockDepth = 64;
constexpr double kMaxExpandedEntities = 3e6;
constexpr std::size_t kCopiesWorthOneBlock = 8;

} // namespace sheetwright::limits
