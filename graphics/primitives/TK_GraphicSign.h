#pragma once

// STORED FORMAT: fill patterns are stored in every filled graphic element, template, palette
// and their files. A change needs a round-trip test.
//
// A fill pattern ("sign") fills an area either with a brush style of the brush-style palette
// (FTGL_Brush: main sign 1's number is the palette position, 0 no fill, 1 solid; the sign colour
// is the brush or hatch colour, the background colour the colour behind a hatch; the other
// signs mean nothing) or with vector signs of a sign library (FTGL_Vector: the numbers are sign
// numbers of the library named in the definition). The model draws nothing itself: drawing
// takes the flattened TDrawSign.

#include "core/legacy/KL3_DrawRecords.h"   // TKLBT_FillType, TKLBT_BaseFillParam
#include "core/model/KolvexTranslationTypes.h"   // TDrawSign
#include "core/model/TK_Kolvex.h"

#include <QtCore/QRect>
#include <QtCore/QString>

class TKolvexDC;

// One sign with its quality (class id 100).
class TKClass_SingleSign : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SingleSign, TK_Kolvex)
public:
    static constexpr quint8 PropNumber = 1;
    static constexpr quint8 PropQuality = 2;

    // The sign number in the library (0: no sign); for brush fills the brush style.
    quint16 Number() const { return GetPVWord16(PropNumber); }
    void SetNumber(quint16 value) { SetPVWord16(PropNumber, value); }
    // How the sign is laid out in a mixed fill: 1 to 4; 5 splits a layer rectangle.
    quint8 Quality() const { return GetPVByte(PropQuality); }
    void SetQuality(quint8 value) { SetPVByte(PropQuality, value); }
    void SetSign(quint16 ANumber, quint8 AQuality);

    // A quality of 0 or above 5 becomes 1.
    void AfterInitProperties() override;

protected:
    TKClass_SingleSign() = default;
    void InitProperties() override;
};

// The pattern definition (class id 101): the fill kind, the library and up to four main signs
// with their qualities, a secondary sign and up to four added signs. A new one names the sign
// registry's default sign table (none without a registry).
class TKClass_MergedSign : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MergedSign, TK_Kolvex)
public:
    static constexpr quint8 PropSignType = 1;
    static constexpr quint8 PropSignTab = 2;
    static constexpr quint8 ObjMainSign1 = 3;   // to 6
    static constexpr quint8 ObjHelpSign = 7;
    static constexpr quint8 PropAddSign1 = 8;   // to 11
    static constexpr int MainSignPlaces = 4;
    static constexpr int AddSignPlaces = 4;

    TKLBT_FillType SignType() const { return static_cast<TKLBT_FillType>(GetPVByte(PropSignType)); }
    void SetSignType(TKLBT_FillType value) { SetPVByte(PropSignType, value); }
    // The name of the sign library the numbers refer to.
    QString SignTab() const { return GetPVString(PropSignTab); }
    void SetSignTab(const QString& value) { SetPVString(PropSignTab, value); }
    // Main sign 1 to 4; an index outside 1..4 gives main sign 1.
    TKClass_SingleSign* MainSign(qint32 Idx) const;
    // The secondary sign.
    TKClass_SingleSign* HelpSign() const;
    // Added sign 1 to 4; an index outside 1..4 means 1.
    quint16 GetAddSign(qint32 Idx) const;
    void SetAddSign(qint32 Idx, quint16 ASign);
    // The places whose number is not 0, counted over all four places (a gap still counts the
    // later ones).
    qint32 MainSignC() const;
    qint32 AddSignC() const;
    // Main signs and the secondary sign get number 0 and quality 1, the added signs 0; the
    // fill kind and the library stay. (Hides TK_Kolvex::Clear, which frees the children.)
    void Clear();

    // Message 1172 "Fill pattern".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 69; }
    quint16 ClassChangeMsg() const override { return 201; }

protected:
    TKClass_MergedSign() = default;
    void InitProperties() override;
};

// The colours of a fill (class id 102). Colours are colour values with red in the low byte.
class TKClass_SignColors : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SignColors, TK_Kolvex)
public:
    static constexpr quint8 PropOwnColors = 1;
    static constexpr quint8 PropBackColor = 2;
    static constexpr quint8 PropSignColor = 3;
    static constexpr quint8 PropTransparent = 4;
    static constexpr quint8 PropSignPenWidth = 5;

    // The colours were chosen by the user; otherwise an editor takes them from the library's
    // colour table.
    bool OwnColors() const { return GetPVBoolean(PropOwnColors); }
    void SetOwnColors(bool value) { SetPVBoolean(PropOwnColors, value); }
    // For brush fills the colour behind the hatch.
    qint32 BackColor() const { return GetPVInt32(PropBackColor); }
    void SetBackColor(qint32 value) { SetPVInt32(PropBackColor, value); }
    // The colour of the strokes or hatch lines.
    qint32 SignColor() const { return GetPVInt32(PropSignColor); }
    void SetSignColor(qint32 value) { SetPVInt32(PropSignColor, value); }
    // The background is not painted.
    bool Transparent() const { return GetPVBoolean(PropTransparent); }
    void SetTransparent(bool value) { SetPVBoolean(PropTransparent, value); }
    // Width of the sign strokes in pixels (widened by the print pen factor when printing).
    quint8 SignPenWidth() const { return GetPVByte(PropSignPenWidth); }
    void SetSignPenWidth(quint8 value) { SetPVByte(PropSignPenWidth, value); }

    // Message 3086 "Color / Transparency".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 68; }
    quint16 ClassChangeMsg() const override { return 201; }

protected:
    TKClass_SignColors() = default;
    void InitProperties() override;
};

// The fill of a drawn element (class id 103): the pattern definition and its colours.
class TKClass_GraphicSign : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GraphicSign, TK_Kolvex)
public:
    static constexpr quint8 ObjSignDefs = 1;
    static constexpr quint8 ObjColors = 2;

    TKClass_MergedSign* SignDefs() const { return GetObjectAs<TKClass_MergedSign>(ObjSignDefs); }
    TKClass_SignColors* Colors() const { return GetObjectAs<TKClass_SignColors>(ObjColors); }

    // The record the drawing takes: the four main places in order (empty ones included),
    // MainSignC the places with a number, the secondary sign, the colours, and the added signs
    // 1 to AddSignC (a used place after an empty one is not carried over).
    TDrawSign TheDrawSign() const;
    // A vector fill of the library with main signs SignIdx and SignIdx2 (quality 1 each) in
    // the user's own colours.
    void SetVectorSign(const QString& SignTab, quint16 SignIdx, qint32 SignCol, qint32 SignBCol, quint16 SignIdx2);
    // Vector fill: the library's colour of main sign 1 as BackColor; brush fill: white.
    // SignColor is black.
    void GetDefaultColors(quint32& BackColor, quint32& SignColor) const;
    // DestRect (device pixels) in the background colour with the pattern over a square world of
    // VectorWide units; the pattern only when the sign registry exists.
    void DrawVectorPreview(TKolvexDC& DrawDC, const QRect& DestRect, qint32 VectorWide) const;
    // Vector fill: not transparent. Brush fill: main sign 1 set and not transparent.
    bool HasSolidHatch() const;
    // A brush fill without brush style.
    bool IsEmptySign() const;
    // A vector fill with main sign 1 set.
    bool HasVectorSign() const;
    // The colour that stands for the fill in lists and legends: the background colour of a
    // vector fill, the sign colour of a brush fill.
    qint32 GetMasterColor() const;
    // Main sign 1's number.
    quint16 MainSignIndex() const;

    // The previous version's fill record: the used main signs and added signs (counts clamped
    // to 0..4), the secondary sign, the colours as the user's own and the transparency.
    void CONV3TO5(const TDrawSign& V3Params);
    // The previous version's fill parameters: library, fill kind, the record, the stroke width
    // (clamped to 0..255).
    void CONV3TO5(const TKLBT_BaseFillParam& V3Params);

    // By the nearest owner that has a rule: message 1009 "Background" in a report header or
    // report layout, 1561 "Fill" in a layer query, its sequence, layer or packet, 3593 "Column
    // heading" in a grain-size report configuration; 3085 "Fill" otherwise.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 30; }
    quint16 ClassChangeMsg() const override { return 201; }
    // TKFrame_SimpleVectorSign inside a layer query, its sequence, layer or packet; otherwise
    // the frame registered for the class.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;
    // tclpo_PasteClass of a graphic sign: this fill becomes a copy of it; the two children are
    // then shown as tree nodes (sort ids 1 and 2) unless the frame is TKFrame_SimpleVectorSign
    // (sort ids 0). Other options and other objects change nothing.
    void ExecutePasteFromClipboard(TK_Kolvex* clipboardObject, TClipInsertOption option) override;

protected:
    TKClass_GraphicSign() = default;
    void InitProperties() override;
};

// The frame key of a fill edited inside a layer query: no model of its own, only the key under
// which the simple vector-sign frame is registered.
class TKFrame_SimpleVectorSign : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_SimpleVectorSign, TK_Kolvex)
protected:
    TKFrame_SimpleVectorSign() = default;
};
