#pragma once

// STORED FORMAT: brush styles are stored in brush-style palettes and user palettes. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// The platform's brush styles and hatch styles, by their values.
enum TKolvexWinBrushStyle : quint32 {
    kwbs_Solid = 0,
    kwbs_Null = 1,
    kwbs_Hatched = 2,
    kwbs_Pattern = 3,
};
enum TKolvexWinBrushHatch : quint32 {
    kwbh_Horizontal = 0,
    kwbh_Vertical = 1,
    kwbh_FDiagonal = 2,   // falling to the right
    kwbh_BDiagonal = 3,   // rising to the right
    kwbh_Cross = 4,
    kwbh_DiagCross = 5,
};

// One brush style (class id 983): its name, the platform's brush style and hatch, and for a
// pattern brush the name of its 8 x 8 pattern.
class TKClass_NamedBrushStyle : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_NamedBrushStyle, TK_Kolvex)
public:
    static constexpr quint8 PropEntryName = 1;
    static constexpr quint8 PropWinBrushStyle = 2;
    static constexpr quint8 PropWinBrushHatch = 3;
    static constexpr quint8 PropHatchResourceName = 4;

    QString EntryName() const { return GetPVString(PropEntryName); }
    void SetEntryName(const QString& value) { SetPVString(PropEntryName, value); }
    quint32 WinBrushStyle() const { return GetPVWord32(PropWinBrushStyle); }
    void SetWinBrushStyle(quint32 value) { SetPVWord32(PropWinBrushStyle, value); }
    quint32 WinBrushHatch() const { return GetPVWord32(PropWinBrushHatch); }
    void SetWinBrushHatch(quint32 value) { SetPVWord32(PropWinBrushHatch, value); }
    QString HatchResourceName() const { return GetPVString(PropHatchResourceName); }
    void SetHatchResourceName(const QString& value) { SetPVString(PropHatchResourceName, value); }

protected:
    TKClass_NamedBrushStyle() = default;
    void InitProperties() override;
};
