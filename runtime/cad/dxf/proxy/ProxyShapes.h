// The shapes of a stored picture, each read into the plain entity that draws the same.
#pragma once

#include "runtime/cad/dxf/RecordReaders.h"
#include "runtime/cad/dxf/proxy/BitStream.h"

namespace sheetwright::dxf {

/// A picture is a list of these, each with its size and its data.
enum class ProxyCommand {
    Circle = 2,
    CircleThroughPoints = 3,
    Arc = 4,
    ArcThroughPoints = 5,
    Polyline = 6,
    Polygon = 7,
    Mesh = 8,
    Shell = 9,
    Text = 10,
    StyledText = 11,
    ColorIndex = 14,
    Fill = 20,
    TrueColor = 22,
    LineWeight = 23,
    PushTransform = 29,
    PushOtherTransform = 30,
    PopTransform = 31,
    PolylineWithNormal = 32,
    LightPolyline = 33,
    WideText = 36,
    StyledWideText = 38,
    EllipticalArc = 44,
};

/// Null for a command that is no shape.
EntityPtr readProxyShape(ProxyCommand command, BitStream& data, bool isFilled, ReadContext& context);

} // namespace sheetwright::dxf
