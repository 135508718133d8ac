// The run-time classes of the graphics interface, from which a module derives its own by name.

#include "runtime/cad/graphics/AcGiDrawable.h"
#include "runtime/cad/graphics/AcGiViewportDraw.h"
#include "runtime/cad/graphics/AcGiWorldDraw.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcGiDrawable, AcRxObject, u"");
RX_DEFINE_CLASS(AcGiContext, AcRxObject, u"");
RX_DEFINE_CLASS(AcGiViewport, AcRxObject, u"");
RX_DEFINE_CLASS(AcGiSubEntityTraits, AcRxObject, u"");
RX_DEFINE_CLASS(AcGiDrawableTraits, AcGiSubEntityTraits, u"");
RX_DEFINE_CLASS(AcGiGeometry, AcRxObject, u"");
RX_DEFINE_CLASS(AcGiWorldGeometry, AcGiGeometry, u"");
RX_DEFINE_CLASS(AcGiViewportGeometry, AcGiGeometry, u"");
RX_DEFINE_CLASS(AcGiCommonDraw, AcRxObject, u"");
RX_DEFINE_CLASS(AcGiWorldDraw, AcGiCommonDraw, u"");
RX_DEFINE_CLASS(AcGiViewportDraw, AcGiCommonDraw, u"");

} // namespace sheetwright
