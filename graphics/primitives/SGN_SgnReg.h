#pragma once

#include "core/legacy/KL3_Signs.h"               // TSgnDrawType
#include "core/model/KolvexTranslationTypes.h"   // TDrawSign
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_Stream.h"                // TKRect

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <vector>

class QRegion;
class TKClass_ColorPalette;
class TKClass_GrfExpGroup;
class TKClass_Line;
class TKClass_SignLib;
class TKolvexDC;
class TWO_System;
struct TDIN_Kons;
struct TDIN_Sign;
struct TEdSign;

// Whether bitmap fills may clip with a clip region (true by default); the graphics options set it.
bool UseClipRegionFill();
void SetUseClipRegionFill(bool value);

// The registry's built-in library (its name and its table kind).
inline const QString kBuiltInSignLibrary = QStringLiteral("$TSISYTB");
// The library every start needs, and the fallback default sign table.
inline const QString kDefaultSignLibrary = QStringLiteral("ZOZAVAD");

// A library name as documents, palettes, layer queries and object types carry it: 1 to 8
// characters, no path separator, drive colon or "..".
bool IsSignLibName(const QString& Name);

// The program's cache of sign libraries: the names of the library files of the system library
// folder, the loaded libraries (owned, found by name ignoring case), the default sign table, the
// lookups by library name and the drawing entry points of every filled area. Lookups act on
// loaded libraries only and never load; an unknown name gives the neutral answers.
class TSGN_SgnReg {
public:
    // With the built-in library "$TSISYTB" (sign 0, message 1617 "Empty", SgnNull, white).
    explicit TSGN_SgnReg(const QString& SyslibFolder);
    ~TSGN_SgnReg();
    TSGN_SgnReg(const TSGN_SgnReg&) = delete;
    TSGN_SgnReg& operator=(const TSGN_SgnReg&) = delete;

    QString SyslibFolder() const { return FSyslibFolder; }
    // The names (without extension) of the "*.SGN" files of the folder, sorted ignoring case;
    // only names of the library-name rule.
    const QStringList& SGN_List() const { return FSgnList; }
    QString DefaultSignTable() const { return FDefaultSignTable; }
    void SetDefaultSignTable(const QString& value) { FDefaultSignTable = value; }
    qsizetype LoadedCount() const { return qsizetype(FLoaded.size()); }

    void ReadSignList();
    // The setting DefaultSignLIB, else the sign table of the user language; "ZOZAVAD" when that
    // is not listed or cannot be loaded. Written back to the setting.
    void InitializeDefaultSignTable();
    TKClass_SignLib* FindSignLib(const QString& Descriptor) const;
    // Nothing when the library is loaded. Otherwise reads Descriptor + ".SGN" found in the folder
    // ignoring case. A failure raises the cause with the detail line 1614 "The signature/symbol
    // table %s could not be loaded." unless IgnoreException; a name outside the library-name rule
    // is refused the same way without opening a file.
    void LoadSignLib(const QString& Descriptor, bool IgnoreException);
    void UnLoadSignLib(const QString& Descriptor);
    // The loaded library written to the file (replaced only by a complete one); nothing when it
    // is not loaded.
    void StoreSignLib(const QString& Descriptor, const QString& FileName);
    // Replaces the library of the name by SignLib, which takes the name; the registry owns it.
    void RefreshSignLib(const QString& Descriptor, TKOwned<TKClass_SignLib> SignLib);

    // ---- Lookups (neutral answers for a library that is not loaded) ----
    qint32 GetSignCount(const QString& Descriptor) const;
    QString GetSignName(const QString& Descriptor, qint32 Index) const;
    qint32 GetSignIndexByName(const QString& Descriptor, const QString& SignName) const;
    // 0 when the number is absent.
    qint32 GetSignIndexByNumber(const QString& Descriptor, qint32 Number) const;
    qint32 GetSignNumberByIndex(const QString& Descriptor, qint32 Index) const;
    // SgnNull out of range.
    TSgnDrawType GetSignType(const QString& Descriptor, qint32 Index) const;
    // SgnNull for a number the library lacks.
    TSgnDrawType GetSignTypeByNumber(const QString& Descriptor, qint32 Number) const;
    // The library's colour table; the standard colours when it is not loaded (none before they
    // exist).
    const TKClass_ColorPalette* GetColorTable(const QString& Descriptor) const;
    qint32 GetColorCount(const QString& Descriptor) const;
    QString GetColorName(const QString& Descriptor, qint32 Index) const;
    qint32 GetColorIndexByName(const QString& Descriptor, const QString& ColorName) const;
    qint32 GetColorIndexByColor(const QString& Descriptor, qint32 AColor) const;
    qint32 GetColorByIndex(const QString& Descriptor, qint32 Index) const;
    const TKClass_ColorPalette* GetUniqueColorTable(const QString& Descriptor) const;
    qint32 GetUniqueColorCount(const QString& Descriptor) const;
    qint32 GetUniqueColorIndexByColor(const QString& Descriptor, qint32 AColor) const;
    qint32 GetUniqueColorByIndex(const QString& Descriptor, qint32 Index) const;

    // ---- Drawing ----
    // The loaded library's fill; nothing for a library that is not loaded.
    void FillWithHatch(TKolvexDC* DrawDC, const TWO_System& World, const QRegion& FiRgn, const QString& Descriptor,
                       const TDrawSign& TheDrawSign, quint32 BkColor, quint32 FillColor, bool WhiteToHollow,
                       bool AutoScaleSign, qint32 PenWidth, qint32 SHFactor, qint32 MaxXWide,
                       TKClass_GrfExpGroup* ParentIO) const;
    // One repeat cell of the pattern of WMRastH x WMRastV pixels for tiling, painted with
    // BackColor and the pattern; a null image when anything fails.
    QImage CreateSignBitmap(const TWO_System& World, const QString& Descriptor, const TDrawSign& TheS,
                            quint32 BackColor, quint32 FillColor, bool WhiteToHollow, bool AutoScaleSign,
                            qint32 MaxXWide, qint32& WMRastH, qint32& WMRastV) const;
    // The preview of an edited sign in DestRect (device pixels): one sign, an equal pair, or an
    // added sign alone.
    void ShowEdSign(TKolvexDC& DrawDC, const QRect& DestRect, qint32 Wide, const QString& Descriptor,
                    const TEdSign& FillS) const;

    // ---- Layer signs and consistency marks (SGN_SgnReg_DIN.cpp) ----
    // The layer rectangle OP (world units) filled with AnSign in layout mode TRC_GRAF1 (1 to 5),
    // with border lines, onto DrawDC or into a new group appended to ParentClass. Failures are
    // logged and leave the rectangle partly drawn.
    void DINFillRect(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World, qint32 LayerNumb,
                     const QString& BlockName, bool BMPFill, const TKRect& OP, const QString& Descriptor,
                     TDIN_Sign AnSign, qint32 SignLineWide, const TKClass_Line* RandLine,
                     const TKClass_Line* GrenzeLine, bool DrawWithCol, bool Transparent, bool AutoScaleSign,
                     qint32 TRC_GRAF1, qint32 BreakProz) const;
    // The two consistency marks of a layer beside the column centred on X1 from Y1 to Y2.
    void DrawKons(TKolvexDC* DrawDC, TKClass_GrfExpGroup* ParentClass, const TWO_System& World, qint32 LayerNumb,
                  const QString& BlockName, bool BMPFill, qint32 X1, qint32 Y1, qint32 Y2, qint32 Breite,
                  qint32 Abstand, const TDIN_Kons& TheKons, const QString& TheSymTable, const QString& TheSgnTable,
                  const TKClass_Line& LineType) const;

private:
    QString FSyslibFolder;
    QStringList FSgnList;
    std::vector<TKOwned<TKClass_SignLib>> FLoaded;
    QString FDefaultSignTable;
};

// The program's registry; none before InitSignRegistry and after FreeSignRegistry.
TSGN_SgnReg* SignRegistry();
// Creates the registry for the folder (freeing one before), reads its list, loads "ZOZAVAD"
// (a failure is raised, the registry stays) and sets the default sign table.
void InitSignRegistry(const QString& SyslibFolder);
void FreeSignRegistry();
