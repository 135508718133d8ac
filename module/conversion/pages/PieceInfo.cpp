/*
 * Stores in a page's dictionary which drawing and layout the page came from, with the matrices
 * that lead from its points back to drawing coordinates. WritePagePieceInfo derives the matrices
 * from a page setup, WritePageOrigin joins them with the drawing's identity in one dictionary, and
 * PutPieceInfo files that under a key. The setup's pageTransform must be final before the call,
 * since its inverse is what is stored.
 */
#include "module/conversion/pages/PieceInfo.h"

#include "module/capture/draw/PdfGiViewport.h"
#include "module/conversion/pages/setup/LayoutPageSetup.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/system/Clock.h"
#include "runtime/system/Text.h"

#include <fmt/core.h>

#include <algorithm>

namespace sheetwright {
namespace {

constexpr std::size_t kLongestFingerprint = 39;

/// The readers of these entries take them as 16.16 numbers.
double clampToShortRange(double value) {
    // NaN is caught first because std::clamp would hand it back unchanged. Infinities end at the
    // limits, and 40000 becomes 32767.
    return std::isnan(value) ? 0 : std::clamp(value, -32767.0, 32767.0);
}

std::string dateWithoutZone(const CalendarTime& time) {
    return fmt::format("D:{:04}{:02}{:02}{:02}{:02}{:02}", time.year, time.month, time.day, time.hour,
                       time.minute, time.second);
}

folium::Matrix clamped(folium::Matrix matrix) {
    for (double* entry : {&matrix.a, &matrix.b, &matrix.c, &matrix.d, &matrix.h, &matrix.v})
        *entry = clampToShortRange(*entry);
    return matrix;
}

folium::Object rowByRow(folium::ObjectDoc* document, const AcGeMatrix3d& matrix) {
    const folium::Object array = MakeArray(document);
    for (const auto& row : matrix.entry)
        for (const double entry : row)
            ArrayAppend(array, clampToShortRange(entry));
    return array;
}

} // namespace

void PutPieceInfo(folium::Page* page, std::string_view key, folium::Object privateData,
                  const CalendarTime& modified) {
    folium::ObjectDoc* document = ObjectDocOf(page);
    const folium::Object pageDict = DocTree.pageDict(page);
    // An entry of another type is replaced, while an existing dictionary is kept with the keys
    // already in it.
    if (ObjLayer.typeOf(DictGet(pageDict, "PieceInfo")) != folium::ObjectType::Dict)
        DictPut(pageDict, "PieceInfo", MakeDict(document));

    // One string serves both dates, so the entry's and the page's cannot differ.
    const std::string now = dateWithoutZone(modified);
    DictPut(DictGet(pageDict, "PieceInfo"), key,
            MakeDict(document, {{"LastModified", now}, {"Private", privateData}}));
    DictPut(pageDict, "LastModified", now);
}

void WritePageOrigin(folium::Page* page, const PageOrigin& origin) {
    folium::ObjectDoc* document = ObjectDocOf(page);
    const AcDbDatabase& drawing = *origin.layoutId.database();
    const folium::Object data =
        MakeDict(document, {{"I", toUtf8(drawing.getFingerprintGuid()).substr(0, kLongestFingerprint)},
                            {"H", origin.layoutId.handle().getIntoAsciiBuffer()},
                            {"M", clamped(origin.pageToLayout)},
                            {"C", dateWithoutZone(drawing.tducreate().getTime())},
                            {"U", dateWithoutZone(drawing.tdupdate().getTime())}});
    if (origin.displayToWorld)
        DictPut(data, "M1", rowByRow(document, *origin.displayToWorld));
    PutPieceInfo(page, "KVRT", data);
}

void WritePagePieceInfo(folium::Page* page, const LayoutPageSetup& setup) {
    // pageTransform leads from layout to page, so the way back is its inverse: with scale 2 and
    // shift 10, layout 10 lies at page 30, and 0.5 * 30 - 5 is 10 again.
    const AcGeMatrix3d m = setup.pageTransform.inverse();
    PageOrigin origin{setup.layoutId, {m(0, 0), m(0, 1), m(1, 0), m(1, 1), m(0, 3), m(1, 3)}};
    if (setup.isModelSpace) {
        PdfGiViewport view;
        view.setFromView(setup.activeViewportId, true);
        origin.displayToWorld = view.viewTransform().inverse();
    }
    WritePageOrigin(page, origin);
}

} // namespace sheetwright
