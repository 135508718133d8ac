// The variables that a drawing keeps in its header. Each is named as in DXF, without the dollar sign.
#pragma once

#include "runtime/cad/geometry/AcGePoint2d.h"
#include "runtime/cad/geometry/AcGePoint3d.h"
#include "runtime/cad/rx/AcDbEnums.h"
#include "runtime/cad/rx/AcDbObjectId.h"
#include "runtime/cad/rx/Resbuf.h"
#include "runtime/system/Clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace sheetwright {

struct AcDbHeader {
    double ltscale = 1.0;
    double pdsize = 0.0;
    double textsize = 0.2;
    double tducreate = 0.0; ///< Dates are Julian days, whose fraction counts from midnight; 0 when unknown.
    double tdupdate = 0.0;
    double tdcreate = 0.0;
    double tduupdate = 0.0;
    AcGePoint2d limmin{0.0, 0.0};
    AcGePoint2d limmax{12.0, 9.0};
    AcGePoint3d insbase;
    int attmode = AcDb::kAttributesNormal;
    int fillmode = 1;
    int insunits = 0;
    int isolines = 4;
    int lunits = 2;
    int luprec = 4;
    int aunits = 0;
    int auprec = 0;
    int measurement = AcDb::kEnglish;
    int mirrtext = 0;
    int pdmode = 0;
    int plinegen = 0;
    int psltscale = 1;
    int pstylemode = 1; ///< 1 for plot styles by colour, 0 for named ones.
    int regenmode = 1;
    int sortents = 127;
    int splframe = 0;
    int splinesegs = 8;
    int tilemode = 1; ///< As the file has it. AcDbDatabase::tilemode() follows the current layout.
    int visretain = 1;
    int xclipframe = 0;
    int pdfframe = 1;
    int dwfframe = 2;
    int dgnframe = 0;
    int oleframe = 2;
    int codePage = 1252; ///< The Windows code page that $DWGCODEPAGE names.
    std::u16string fingerprintguid;
    AcDbObjectId clayer;

    /// The variable of that name, in any case, if it is a number, a point or a text.
    std::optional<Resbuf::Value> get(std::u16string_view name) const;

    /// False when there is no such variable.
    bool set(std::u16string_view name, const Resbuf::Value& value);
};

/// The header's dates give no zone, so its offset from UTC stays 0.
using AcDbCalendarTime = CalendarTime;

class AcDbDate {
public:
    explicit AcDbDate(double julianDay) : julianDay_(julianDay) {}

    /// The start of 1970 for a date that is unknown or outside the years 1 to 9999.
    AcDbCalendarTime getTime() const;

private:
    double julianDay_;
};

} // namespace sheetwright
