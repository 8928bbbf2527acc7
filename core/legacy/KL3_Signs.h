#pragma once

// STORED FORMAT (read only): the symbol libraries ("Kolvex20-SYMLIB") and sign (fill-pattern)
// libraries ("Kolvex20-SGNLIB") of the previous major version, and the number index the
// current libraries use. A change needs a round-trip test against the legacy fixtures.

#include "core/legacy/KL3_SClasses.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QString>

enum TSymDrawType : quint8 { SymNull, SymEllipse, SymRectangle, SymLine, SymPoly, SymArc, SymChord, SymPie, SymCircle };

// A drawing figure (1600); coordinates in the sign's or symbol's own 16-bit grid.
class TSymBase : public TSObject {
    TK_DECLARE_CLASS(TSymBase, TSObject)
public:
    void Load(TSReader& reader) override;
    TSymDrawType DrawType = SymNull;  // the stored ordinal
};

// Ellipse, rectangle, line or circle by its bounding points (1601).
class TSymCiRect : public TSymBase {
    TK_DECLARE_CLASS(TSymCiRect, TSymBase)
public:
    void Load(TSReader& reader) override;
    qint16 X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// Arc, chord or pie: bounding box and the two end points (1602).
class TSymArc : public TSymBase {
    TK_DECLARE_CLASS(TSymArc, TSymBase)
public:
    void Load(TSReader& reader) override;
    qint16 X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0;
};

// A polygon (1603); no points unless PCount is above 0.
class TSymPoly : public TSymBase {
    TK_DECLARE_CLASS(TSymPoly, TSymBase)
public:
    void Load(TSReader& reader) override;
    qint16 PCount = 0;
    QList<QPoint> PPolP;
};

// One symbol (1604).
class TSymDraw : public TSObject {
    TK_DECLARE_CLASS(TSymDraw, TSObject)
public:
    void Load(TSReader& reader) override;
    qint16 SymNumb = 0;
    QString SymName;  // an empty stored name becomes the number
    TKOwned<TColl> EmptyDraw;  // of TSymBase
    TKOwned<TColl> FullDraw;   // of TSymBase
};

// A symbol library (1605, root of "Kolvex20-SYMLIB").
class TAllSym : public TSObject {
    TK_DECLARE_CLASS(TAllSym, TSObject)
public:
    void Load(TSReader& reader) override;
    qsizetype SymbolCount() const { return Symbole ? Symbole->Count() : 0; }
    TSymDraw* Symbol(qsizetype index) const { return static_cast<TSymDraw*>(Symbole->At(index)); }
    QString Descriptor;
    QString DisplayName;
    qint32 SymOptions = 0;
    TKOwned<TColl> Symbole;  // of TSymDraw
};

enum TSgnDrawType : quint8 {
    SgnInvalid, SgnNull, Sgn12a, Sgn12b, Sgn12c, Sgn4, Sgn1A, Sgn1B, SgnWA, SgnWB, SgnAddA, SgnAddB
};

// One sign (1606).
class TSgnDraw : public TSObject {
    TK_DECLARE_CLASS(TSgnDraw, TSObject)
public:
    static constexpr int VariantCount = 3;
    void Load(TSReader& reader) override;
    qint16 SgnNumb = 0;
    QString SgnName;  // an empty stored name becomes the number
    TSgnDrawType SgnType = SgnInvalid;  // the stored ordinal
    quint32 SgnBkCol = 0;
    TKOwned<TColl> EmptyDraw[VariantCount];  // variants 1 to 3, of TSymBase
    TKOwned<TColl> FullDraw[VariantCount];
    TKRect DrawExt;
    qint16 SgnHWide = 100;
    qint16 SgnVWide = 100;
    quint32 SgnVwCol = 0;
};

// A sign library (1607, root of "Kolvex20-SGNLIB").
class TAllSgn : public TSObject {
    TK_DECLARE_CLASS(TAllSgn, TSObject)
public:
    void Load(TSReader& reader) override;
    qsizetype SignCount() const { return Signaturen ? Signaturen->Count() : 0; }
    TSgnDraw* Sign(qsizetype index) const { return static_cast<TSgnDraw*>(Signaturen->At(index)); }
    QString Descriptor;
    QString DisplayName;
    qint32 SgnOptions = 0;
    TKOwned<TColl> Signaturen;  // of TSgnDraw
};

// A sign or symbol number with its position in its library (not streamed).
class TNumbIdx : public TKBaseObject {
    TK_DECLARE_CLASS(TNumbIdx, TKBaseObject)
public:
    TNumbIdx() = default;
    TNumbIdx(qint16 ASgnNumb, qint16 ASgnIdx)
        : SgnNumb(ASgnNumb)
        , SgnIdx(ASgnIdx)
    {
    }
    static TNumbIdx* Create(qint16 ASgnNumb, qint16 ASgnIdx) { return new TNumbIdx(ASgnNumb, ASgnIdx); }
    qint16 SgnNumb = 0;
    qint16 SgnIdx = 0;
};

// TNumbIdx sorted by ascending SgnNumb (signed).
class TNumbIdxC : public TSortedColl {
    TK_DECLARE_CLASS(TNumbIdxC, TSortedColl)
public:
    int Compare(TSortKey key1, TSortKey key2) const override;
    TSortKey KeyOf(TKBaseObject* item) const override;
    TNumbIdx* Item(qsizetype index) const { return static_cast<TNumbIdx*>(At(index)); }
    // The entry of the number, none when there is none.
    TNumbIdx* FindNumber(qint16 number) const;
};
