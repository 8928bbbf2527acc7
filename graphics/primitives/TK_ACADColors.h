#pragma once

// The DXF colour table: the standard DXF colour numbers 1 to 255 with their red, green and blue
// values, adjusted by the user file ACAD_COLORS.TXT of the system library folder. The DXF export
// elements ask it for the number of each entity's colour.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

// One entry (class id 985).
class TKClass_ACADColor : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ACADColor, TK_Kolvex)
public:
    static constexpr quint8 PropColorIndex = 1;
    static constexpr quint8 PropRed = 2;
    static constexpr quint8 PropGreen = 3;
    static constexpr quint8 PropBlue = 4;

    qint32 ColorIndex() const { return GetPVInt32(PropColorIndex); }
    void SetColorIndex(qint32 value) { SetPVInt32(PropColorIndex, value); }
    quint8 Red() const { return GetPVByte(PropRed); }
    void SetRed(quint8 value) { SetPVByte(PropRed, value); }
    quint8 Green() const { return GetPVByte(PropGreen); }
    void SetGreen(quint8 value) { SetPVByte(PropGreen, value); }
    quint8 Blue() const { return GetPVByte(PropBlue); }
    void SetBlue(quint8 value) { SetPVByte(PropBlue, value); }

protected:
    TKClass_ACADColor() = default;
    void InitProperties() override;
};

// The entries in insertion order (class id 986).
class TKClass_ACADColors : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ACADColors, TK_Kolvex)
public:
    TKClass_ACADColor* Item(qsizetype index) const;
    TKClass_ACADColor* AddColor(qint32 CIndex, quint8 R, quint8 G, quint8 B);
    // The first entry with exactly these channels, or none.
    TKClass_ACADColor* FindColor(quint8 R, quint8 G, quint8 B) const;
    // The number of the entry nearest to the colour (red in the low byte) by the sum of the
    // channel differences; the last of equally near entries wins. 0 for an empty table.
    quint8 GetDXFColor(qint32 SearchColor) const;
    // Reads ACAD_COLORS.TXT of the folder (the name compared without case) when it exists: lines
    // "R,G,B=N" change the number of the first entry with these channels or append one; comment
    // lines (";") and lines that fail a check are skipped.
    void ReadUserColors(const QString& Path);
    // The same rules for the file's text.
    void ReadUserColorsText(const QString& Text);
    // The standard entries 1 to 255.
    void AddStandardColors();

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_ACADColors() = default;
    void InitProperties() override;
};

// A new table with the standard entries.
TKOwned<TKClass_ACADColors> CreateStandardACADColors();

// The program's colour table; none before InitACADColors and after FreeACADColors.
TKClass_ACADColors* ACADColorTable();
// Creates the table (a previous one is freed) with the standard entries and the user colours of
// the folder.
void InitACADColors(const QString& SyslibFolder);
void FreeACADColors();
