#pragma once

// STORED FORMAT: user palettes (".PAL" files, "Kolvex-USRPAL" 3.0, and the previous versions'
// palettes they replace). A change needs a round-trip test.

#include "core/legacy/KL3_ElementKinds.h"   // TKL_OType
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"   // IKolvexStream
#include "graphics/primitives/GDI_KTC.h"  // TSignStyle

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

class TKClass_ColorPalette;
class TKClass_Font;
class TKClass_FontPalette;
class TKClass_GraphicSign;
class TKClass_GraphicSignPalette;
class TKClass_GraphicSymbol;
class TKClass_Line;
class TKClass_LinePalette;
class TKClass_SymbolPalette;
class TKolvexDC;
class TPALO_UserPals;

// A user palette (class id 285): named fills, colours, lines, fonts and symbols, with the
// options of applying them.
class TKClass_UserPalette : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_UserPalette, TK_Kolvex)
public:
    static constexpr quint8 PropPaletteName = 1;
    static constexpr quint8 ObjSignPalette = 2;
    static constexpr quint8 ObjColorPalette = 3;
    static constexpr quint8 ObjLinePalette = 4;
    static constexpr quint8 ObjFontPalette = 5;
    static constexpr quint8 ObjSymbolPalette = 6;
    static constexpr quint8 PropAssignSignColor = 7;
    static constexpr quint8 PropAssignSymbolOutLine = 8;
    static constexpr quint8 PropReserved = 9;

    QString PaletteName() const { return GetPVString(PropPaletteName); }
    void SetPaletteName(const QString& value) { SetPVString(PropPaletteName, value); }
    TKClass_GraphicSignPalette* SignPalette() const;
    TKClass_ColorPalette* ColorPalette() const;
    TKClass_LinePalette* LinePalette() const;
    TKClass_FontPalette* FontPalette() const;
    TKClass_SymbolPalette* SymbolPalette() const;
    bool AssignSignColor() const { return GetPVBoolean(PropAssignSignColor); }
    void SetAssignSignColor(bool value) { SetPVBoolean(PropAssignSignColor, value); }
    bool AssignSymbolOutLine() const { return GetPVBoolean(PropAssignSymbolOutLine); }
    void SetAssignSymbolOutLine(bool value) { SetPVBoolean(PropAssignSymbolOutLine, value); }
    // Take over the background colour and transparency of a fill; not stored, false by default.
    bool AssignBackColor = false;
    // The palette's file (runtime).
    QString PaletteFileName;

    // The previous version's palettes: "USER" with its first fill, line, font and symbol
    // palettes (a missing one leaves the sub-palette's "untitled" entry); no colours.
    void CONV3TO5(const TPALO_UserPals& V3Params);
    // Writes the palette to PaletteFileName (replaced only by a complete file).
    void SaveChanges();

    // The sub-palette of a picker style (sbsUsrFill, sbsUsrLine, sbsUsrFont, sbsUsrSymb,
    // sbsUsrColor); 0 entries and no names for every other style.
    qint32 PaletteCount(TSignStyle ASgnStyle) const;
    void GetPaletteEntryNames(TSignStyle ASgnStyle, QStringList& List) const;
    QString GetEntryNameByIdx(TSignStyle ASgnStyle, qint32 Index) const;
    // Compared exactly; -1 when none.
    qint32 GetEntryIndexByName(TSignStyle ASgnStyle, const QString& AName) const;
    // Loads the sign and symbol libraries the entries name, failures ignored.
    void CheckLoadSgnSymTabs() const;

    // The entries at SelectedPaletteIndex; none (white for the colour) when there is none.
    TKClass_GraphicSign* SelectedGraphicSign() const;
    qint32 SelectedColor() const;
    TKClass_Line* SelectedLine() const;
    TKClass_Font* SelectedFont() const;
    TKClass_GraphicSymbol* SelectedSymbol() const;
    // Applies the selected fill to the fill of an element of kind ObjType: the definition and the
    // stroke width unless a vector fill goes to a symbol element, then the colours the options
    // ask for; true when something was applied.
    bool SelectedGraphicSignToSign(TKClass_GraphicSign* DestSign, quint16 ObjType) const;

    // PaletteName; message 1042 "untitled" when it is empty.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 85; }
    // Header check; generation 1 and below converted, 2 read with 8-bit texts, 3 as it is; then
    // CheckLoadSgnSymTabs.
    void LoadKolvexClassFromStream(QIODevice* stream) override;
    // "Kolvex-USRPAL" 3.0; old stream class 1616.
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;

protected:
    TKClass_UserPalette() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
};

// The loaded user palettes of the run.
class TGRF_UserPalettesREG {
public:
    TGRF_UserPalettesREG() = default;
    TGRF_UserPalettesREG(const TGRF_UserPalettesREG&) = delete;
    TGRF_UserPalettesREG& operator=(const TGRF_UserPalettesREG&) = delete;

    qsizetype Count() const { return qsizetype(FPalettes.size()); }
    TKClass_UserPalette* Palette(qsizetype Index) const;
    TKClass_UserPalette* Active() const { return FActive; }
    void SetActive(TKClass_UserPalette* Palette) { FActive = Palette; }

    // Every "*.PAL" file of the folder in sorted order (unreadable ones skipped); the active one
    // is the last whose PaletteName equals ActivePal ignoring case, else the first. Without any,
    // one palette in memory whose file is USER.PAL in the folder, or in the per-user folder when
    // SearchPath is empty (which is searched too).
    void LoadPalettes(const QString& SearchPath, const QString& ActivePal);
    // One picker cell (DrawCell of graphics/primitives/DrawCell.h).
    static void DrawCell(TKolvexDC& Cnvs, TSignStyle SgnStyle, const QString& TheSgnTable, const QString& TheSymTable,
                         const QString& TheColTable, qint32 SgnIdx, bool UseDefaultVectorColor, const QRect& ARect);

private:
    std::vector<TKOwned<TKClass_UserPalette>> FPalettes;
    TKClass_UserPalette* FActive = nullptr;   // one of FPalettes
};

// The per-user folder of palettes saved without a palette folder.
QString UserPaletteFolder();

// The program's registry; none before InitUserPalettes and after FreeUserPalettes.
TGRF_UserPalettesREG* UserPalettesREG();
// The active palette of the registry; none without one.
TKClass_UserPalette* ActiveUserPalette();
// The palette window's selection.
TSignStyle SelectedPaletteStyle();
void SetSelectedPaletteStyle(TSignStyle value);
qint32 SelectedPaletteIndex();
void SetSelectedPaletteIndex(qint32 value);
// Reads "Directory" and "Active" of "ChildWindows\GRFMAIN", section "UserPalOpt", creates the
// registry and loads the palettes.
void InitUserPalettes();
void FreeUserPalettes();
