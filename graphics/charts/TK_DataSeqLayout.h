#pragma once

// STORED FORMAT: the layout of a data sequence. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_Font;
class TKClass_Line;
class TKClass_SignOutLine;

// The main and help lines of one grid direction (class id 142).
class TKClass_DataSeqGridLines : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqGridLines, TK_Kolvex)
public:
    static constexpr quint8 ObjMainLine = 1;
    static constexpr quint8 ObjHelpLine = 2;

    TKClass_Line* MainLine() const;
    TKClass_Line* HelpLine() const;

    // Message 3097 "Horizontal grid lines" as child 3 of the grid, else 3098 "Vertical grid
    // lines".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 87; }
    quint16 ClassChangeMsg() const override { return 201; }

protected:
    TKClass_DataSeqGridLines() = default;
    void InitProperties() override;
};

// The grid (class id 133).
class TKClass_DataSeqGrid : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqGrid, TK_Kolvex)
public:
    static constexpr quint8 PropBisEndtiefe = 1;
    static constexpr quint8 PropVordergrund = 2;
    static constexpr quint8 ObjGridHor = 3;
    static constexpr quint8 ObjGridVer = 4;
    static constexpr quint8 ObjBegrenzungslinie = 5;
    static constexpr quint8 PropDrawWithOutData = 6;

    // Down to the final depth.
    bool BisEndtiefe() const { return GetPVBoolean(PropBisEndtiefe); }
    void SetBisEndtiefe(bool value) { SetPVBoolean(PropBisEndtiefe, value); }
    // In front of the data.
    bool Vordergrund() const { return GetPVBoolean(PropVordergrund); }
    void SetVordergrund(bool value) { SetPVBoolean(PropVordergrund, value); }
    TKClass_DataSeqGridLines* GridHor() const;
    TKClass_DataSeqGridLines* GridVer() const;
    // The frame line.
    TKClass_Line* Begrenzungslinie() const;
    bool DrawWithOutData() const { return GetPVBoolean(PropDrawWithOutData); }
    void SetDrawWithOutData(bool value) { SetPVBoolean(PropDrawWithOutData, value); }

    // Message 1479 "Grid".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 10; }
    quint16 ClassChangeMsg() const override { return 201; }

protected:
    TKClass_DataSeqGrid() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The heading (class id 229).
class TKClass_DataSeqCaption : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqCaption, TK_Kolvex)
public:
    static constexpr quint8 PropDrawCaption = 1;
    static constexpr quint8 ObjSchriftart = 2;
    static constexpr quint8 PropXOffset = 3;
    static constexpr quint8 PropYOffset = 4;

    // True.
    bool DrawCaption() const { return GetPVBoolean(PropDrawCaption); }
    void SetDrawCaption(bool value) { SetPVBoolean(PropDrawCaption, value); }
    // A new font has TextAlign 6.
    TKClass_Font* Schriftart() const;
    qint16 XOffset() const { return GetPVInt16(PropXOffset); }
    void SetXOffset(qint16 value) { SetPVInt16(PropXOffset, value); }
    qint16 YOffset() const { return GetPVInt16(PropYOffset); }
    void SetYOffset(qint16 value) { SetPVInt16(PropYOffset, value); }

    // Message 3171 "Heading".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 26; }
    quint16 ClassChangeMsg() const override { return 202; }
    // Besides the inherited operations a font may be pasted (item name "Font").
    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // A pasted font replaces the font as it is, without resetting its simple parameters; any
    // other pasted object goes the inherited way.
    void ExecutePasteFromClipboard(TK_Kolvex* clipboardObject, TClipInsertOption option) override;

protected:
    TKClass_DataSeqCaption() = default;
    void InitProperties() override;
};

// The layout of a data sequence: grid, background fill and heading (class id 230).
class TKClass_DataSeqLayout : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_DataSeqLayout, TK_Kolvex)
public:
    static constexpr quint8 ObjGitter = 1;
    static constexpr quint8 ObjBackFill = 2;
    static constexpr quint8 ObjSeqCaption = 3;

    TKClass_DataSeqGrid* Gitter() const;
    TKClass_SignOutLine* BackFill() const;
    TKClass_DataSeqCaption* SeqCaption() const;

    // Message 3167 "Presentation options".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 54; }
    quint16 ClassChangeMsg() const override { return 202; }

protected:
    TKClass_DataSeqLayout() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
