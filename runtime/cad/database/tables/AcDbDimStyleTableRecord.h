// A dimension style: the variables that decide how dimensions, leaders and tolerance frames look.
#pragma once

#include "runtime/cad/database/tables/AcDbSymbolTable.h"

#include <string>

namespace sheetwright {

/// Each is named as in DXF, and starts with the value of a new imperial drawing. Colours are indexes.
struct AcDbDimVariables {
    std::u16string dimpost, dimapost;
    double dimscale = 1.0, dimasz = 0.18, dimexo = 0.0625, dimdli = 0.38, dimexe = 0.18, dimrnd = 0.0,
           dimdle = 0.0;
    double dimtp = 0.0, dimtm = 0.0, dimfxl = 1.0, dimtxt = 0.18, dimcen = 0.09, dimtsz = 0.0, dimaltf = 25.4;
    double dimlfac = 1.0, dimtvp = 0.0, dimtfac = 1.0, dimgap = 0.09;
    int dimtol = 0, dimlim = 0, dimtih = 1, dimtoh = 1, dimse1 = 0, dimse2 = 0, dimtad = 0, dimzin = 0,
        dimazin = 0;
    int dimalt = 0, dimaltd = 2, dimtofl = 0, dimsah = 0, dimtix = 0, dimsoxd = 0;
    int dimclrd = 0, dimclre = 0, dimclrt = 0, dimadec = 0, dimdec = 4, dimtdec = 4, dimaunit = 0,
        dimfrac = 0;
    int dimlunit = 2, dimdsep = '.', dimtmove = 0, dimjust = 0, dimsd1 = 0, dimsd2 = 0, dimatfit = 3,
        dimfxlon = 0;
    int dimlwd = -2, dimlwe = -2;
    AcDbObjectId dimtxsty, dimldrblk, dimblk, dimblk1, dimblk2, dimltype, dimltex1, dimltex2;

    /// The values of a new metric drawing.
    static AcDbDimVariables metric();

    /// Sets the variable that has this group code in a DIMSTYLE record. Other codes are ignored.
    void setGroup(int code, const Resbuf::Value& value);

    /// Applies the overrides in the extended data of a dimension, leader or tolerance.
    void applyOverridesOf(const AcDbObject& entity);
};

class AcDbDimStyleTableRecord final : public AcDbSymbolTableRecord {
    RX_DECLARE_CLASS(AcDbDimStyleTableRecord);

public:
    const AcDbDimVariables& variables() const { return variables_; }
    void setVariables(AcDbDimVariables variables) { change(variables_, std::move(variables)); }

private:
    AcDbDimVariables variables_;
};

} // namespace sheetwright
