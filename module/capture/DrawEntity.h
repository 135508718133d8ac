// The way of every entity onto the page: whether it shows, its traits, its drawing and its links.
#pragma once

#include "runtime/cad/geometry/AcDbExtents.h"

#include <optional>

namespace sheetwright {

class AcDbEntity;
class AcGiDrawable;
class PdfGiWorldGeometry;

void DrawEntity(PdfGiWorldGeometry& geometry, const AcDbEntity& entity);

/// Whether every box within `box`, in model coordinates, shows on the page however its corners round, so
/// that the entities inside it show without a test of their own.
bool ShowsWhole(const PdfGiWorldGeometry& geometry, std::optional<AcDbExtents> box);

/// Draws a part of the entity under way, which need not be an entity itself.
void DrawDrawable(PdfGiWorldGeometry& geometry, const AcGiDrawable& drawable);

/// Runs the override of the entity's class, or else its own drawing, with the traits as they are.
void DispatchEntityDraw(PdfGiWorldGeometry& geometry, const AcDbEntity& entity);

/// The drawable's `worldDraw`, and its `viewportDraw` if that asks for it.
void LetDrawItself(const AcGiDrawable& drawable);

/// Counts one more entity within another. False, after a warning, when that is too much to ask.
bool AdmitNestedEntity(PdfGiWorldGeometry& geometry);

} // namespace sheetwright
