#pragma once

// STORED FORMAT (read only): the drawing records shared by the previous major version's
// graphic elements, palettes, scenes and layout lists, and its picture streams. A change needs a
// round-trip test against the legacy fixtures. Version tests read the graphic record
// ("Kolvex20-CADGRF"); the graph version is its loaded version LVHi.LVLo.

#include "core/legacy/KL3_SClasses.h"
#include "core/model/KolvexTranslationTypes.h"   // TSignQ, TDrawSign

#include <QtCore/QByteArray>
#include <QtCore/QString>

// The loaded graph version is below hi.lo.
bool GraphVersionBelow(quint8 hi, quint8 lo);

struct TKLBT_RasterFillParam {
    TDrawSign FillSign;
    qint16 PenInd = 0;  // outline pen
    quint32 PenColor = 0;
    qint16 PenWidth = 0;
    quint8 Dummy[4] = {};
};

enum TKLBT_FillType : quint8 { FTGL_Brush, FTGL_Vector };

struct TKLBT_BaseFillParam {
    QString SignTab;  // name of the sign table
    TKLBT_FillType FillType = FTGL_Brush;  // the stored ordinal
    TDrawSign FillSign;
    qint16 SignPenW = 0;  // pen width of the sign strokes
    qint16 PenInd = 0;
    quint32 PenColor = 0;
    qint16 PenWidth = 0;
    quint8 Dummy[4] = {};
};

struct TKLBT_SymbolParam {
    QString SymbTab;  // symbol table name
    qint16 SymbNr = 0;
    TKLBT_RasterFillParam SymbDraw;  // fill and outline of the symbol
    quint8 BackMode = 0;
    quint8 Dummy[4] = {};
};

struct TKLBT_BaseLineParam {
    qint16 PenInd = 0;  // line style index
    quint32 PenColor = 0;
    qint16 PenWidth = 0;
    quint8 Dummy[4] = {};
};

// The platform's logical-font record as the old files hold it; its colour is a separate field of
// each record.
struct TLogFont {
    static constexpr int FaceNameLength = 31;
    qint32 lfHeight = 0;
    qint32 lfWidth = 0;
    qint32 lfEscapement = 0;
    qint32 lfOrientation = 0;
    qint32 lfWeight = 0;
    quint8 lfItalic = 0;
    quint8 lfUnderline = 0;
    quint8 lfStrikeOut = 0;
    quint8 lfCharSet = 0;
    quint8 lfOutPrecision = 0;
    quint8 lfClipPrecision = 0;
    quint8 lfQuality = 0;
    quint8 lfPitchAndFamily = 0;
    QString lfFaceName;  // at most 31 characters
};

struct TKLBT_TextParam {
    QString TheText;
    TLogFont TheFont;
    quint32 TextCol = 0;
    quint16 TheAlign = 0;
    quint8 BackMode = 0;
    quint32 BackColor = 0;
    quint8 TrcNumb = 0;  // language number of the text
    TKLBT_BaseLineParam RandLine;  // frame line
    bool IgnDBBS = false;
    bool ReplBS = false;
    bool WordBreak = false;
    quint8 Dummy = 0;
};

// A bitmap (1559): the bytes of a bitmap file.
class TSBitmap : public TSObject {
    TK_DECLARE_CLASS(TSBitmap, TSObject)
public:
    void Load(TSReader& reader) override;
    qint32 FSize = 0;
    QByteArray FImage;
};

// A picture object of the previous version's streams (1560, 1561): the bytes that the
// conversion of a picture element copies (a Windows metafile, or the raster picture's file
// bytes) and the raster type (0 for a metafile). The graphics primitives' picture classes
// implement it; the byte keepers below stand in for them while those are not registered.
class IOldPictureBytes {
public:
    virtual QByteArray OldPictureBytes() const = 0;
    virtual quint8 OldPictureType() const = 0;

protected:
    virtual ~IOldPictureBytes() = default;
};

// The stand-ins of the metafile (1560) and the JPEG image (1561): i32 size and the bytes; the
// JPEG image begins with its image kind byte when the graph version is above 0.14 (kind 1
// otherwise).
class TSOldMetafileBytes : public TSObject, public IOldPictureBytes {
    TK_DECLARE_CLASS(TSOldMetafileBytes, TSObject)
public:
    void Load(TSReader& reader) override;
    QByteArray OldPictureBytes() const override { return FData; }
    quint8 OldPictureType() const override { return 0; }
    qint32 FSize = 0;
    QByteArray FData;
};

class TSOldJPGImageBytes : public TSObject, public IOldPictureBytes {
    TK_DECLARE_CLASS(TSOldJPGImageBytes, TSObject)
public:
    void Load(TSReader& reader) override;
    QByteArray OldPictureBytes() const override { return FData; }
    quint8 OldPictureType() const override { return ImageKind; }
    quint8 ImageKind = 1;
    qint32 FSize = 0;
    QByteArray FData;
};

// An embedded old graphic document (picture kind 3) that takes the mark of an inserted
// document; the graphic document class implements it.
class IOldInsertedDocument {
public:
    virtual void MarkInserted() = 0;

protected:
    virtual ~IOldInsertedDocument() = default;
};

struct TKLBT_PictParam {
    quint8 BildType = 0;  // picture kind: 1 bitmap, 2 metafile, 3 old graphic, 4 JPEG, 5 and 6 file name
    TKOwned<TSBitmap> AnBitmap;
    TKOwned<TSObject> AnMetafile;  // an IOldPictureBytes
    TKOwned<TSObject> AnKolvex;  // an embedded old graphic document
    TKOwned<TSObject> AnJPG;  // an IOldPictureBytes
    QString AnName;  // a file name
    bool Transparent = false;
    quint32 MonoColor = 0;
    bool OriXYLen = false;  // keep the picture's own aspect ratio
    quint8 Dummy[3] = {};
};

struct TKLPG_ScaleP {
    quint16 BSVerScale = 0;   // vertical scale 1:n
    quint16 BSOVerScale = 0;  // second vertical scale
    double BSDrawVon = 0.0;   // depth range
    double BSDrawBis = 0.0;
    bool BSDrawAuto = false;
    bool BSAutoScale = false;
    bool BSPageScale = false;
};

// Never stored in old files.
struct TKLPG_ExtScaleP {
    QString ScaleVon;
    bool UserBreak = false;
    double UserBreakD = 0.0;
};

// Sign numbers are carried unsigned: a code's signs are 16-bit unsigned, so numbers above
// 32767 must not turn negative on their way through this record.
struct TEdSign {
    QString SignTab;
    quint16 SignNr1 = 0;
    quint16 SignNr2 = 0;
    quint32 SignC = 0;
    quint32 BackC = 0;
    bool Transparent = false;
};

// Readers in the layout order (25, 37, 49, 53 and 12 bytes for sign, raster fill, base fill,
// symbol and line; 19 for the scale).
void ReadDrawSign(TSReader& reader, TDrawSign& sign);
void ReadRasterFillParam(TSReader& reader, TKLBT_RasterFillParam& fill);
void ReadBaseFillParam(TSReader& reader, TKLBT_BaseFillParam& fill);
void ReadSymbolParam(TSReader& reader, TKLBT_SymbolParam& symbol);
void ReadBaseLineParam(TSReader& reader, TKLBT_BaseLineParam& line);
void ReadLogFont(TSReader& reader, TLogFont& font);
void ReadTextParam(TSReader& reader, TKLBT_TextParam& text);
// Frees what the record held first. A failure while the picture object loads leaves BildType 0.
void ReadPictParam(TSReader& reader, TKLBT_PictParam& picture);
void ReadScaleP(TSReader& reader, TKLPG_ScaleP& scale);

// Frees the four held objects and sets BildType to 0.
void FreePictParam(TKLBT_PictParam& picture);

// Defaults set without reading.
void SetRasterFillDefault(TKLBT_RasterFillParam& fill);
void SetSymbolDefault(TKLBT_SymbolParam& symbol);
// BSOVerScale keeps its value.
void SetScaleDefault(TKLPG_ScaleP& scale, TKLPG_ExtScaleP& extScale);
// Transparent keeps its value.
void SetEdSignDefault(TEdSign& sign);
// The default font: height -13, weight 400, character set 1 (default), output and clip precision
// 0, quality 2 (proof), pitch and family 2 (variable pitch), face "Arial", all else 0.
void InitDefaultLogFont(TLogFont& font);

// The stand-ins of the picture stream classes (1560, 1561); the start runs it only while the
// unit-start slot of the picture classes is empty (the graphics primitives fill it).
void RegisterPictureStreamClasses();
