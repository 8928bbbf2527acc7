#pragma once

// STORED FORMAT: pen styles are stored in pen-style palettes and user palettes. A change needs
// a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_UserPenStyleItems;

// The platform's pen styles, by their values.
enum TKolvexWinPenStyle : quint32 {
    kwps_Solid = 0,
    kwps_Dash = 1,
    kwps_Dot = 2,
    kwps_DashDot = 3,
    kwps_DashDotDot = 4,
    kwps_Null = 5,
    kwps_InsideFrame = 6,
};

// One pen style (class id 981): its name, the platform's pen style it stands for and the dash
// pattern with which the line model builds a pen of any width (empty for solid and null pens).
class TKClass_NamedPenStyle : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_NamedPenStyle, TK_Kolvex)
public:
    static constexpr quint8 PropEntryName = 1;
    static constexpr quint8 PropWinPenStyle = 2;
    static constexpr quint8 ObjUserPenStyleItems = 3;

    QString EntryName() const { return GetPVString(PropEntryName); }
    void SetEntryName(const QString& value) { SetPVString(PropEntryName, value); }
    quint32 WinPenStyle() const { return GetPVWord32(PropWinPenStyle); }
    void SetWinPenStyle(quint32 value) { SetPVWord32(PropWinPenStyle, value); }
    // The dash pattern (owned by the style).
    TKClass_UserPenStyleItems* UserPenStyleItems() const;

    // EntryName; message 1025 "Line type" when it is empty.
    QString UserClassName() const override;
    // Stores the name; message 1042 "untitled" for an empty one.
    void SetUserClassName(const QString& value) override;
    qint32 ClassImageIndex() const override { return 87; }

protected:
    TKClass_NamedPenStyle() = default;
    void InitProperties() override;
};
