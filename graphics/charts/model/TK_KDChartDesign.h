#pragma once

// STORED FORMAT: the user design of every chart: areas, texts and symbols. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_GraphicSymbol;
class TKClass_KDChartSerie;
class TKClass_Table;
class TKClass_UserPolyLine;
class TKClass_UserText;
class TSVO_DataSeqPics;

// The areas of a chart design (class id 404), a collection of user polylines.
class TKClass_UserPolyLines : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UserPolyLines, TK_Kolvex)
public:
    TKClass_UserPolyLine* Item(qsizetype index) const;
    TKClass_UserPolyLine* AddPolyLine();

    // Run time: the first polyline without points, found by PrepareRegions1000; it takes every
    // point that lies in no other area. Not owned.
    TKClass_UserPolyLine* NullPoly = nullptr;

    // Clears NullPoly, then builds the region of every polyline in order (none for fewer than 3
    // points) and remembers the first polyline without points as NullPoly.
    void PrepareRegions1000();
    // Frees the regions of all polylines.
    void DeleteRegions1000();
    // The area of a point at the normalised position: the first polyline whose region holds
    // (round(x × 1000), round(y × 1000)), else NullPoly (which may be none). After
    // PrepareRegions1000.
    TKClass_UserPolyLine* FindArea(double X, double Y) const;

    // Message 3457 "Areas".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 149; }
    quint16 ClassChangeMsg() const override { return 201; }
    // All buttons, items of TKClass_UserPolyLine, change 201, hint 3256, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_UserPolyLines() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};

// The texts of a chart design (class id 408), a collection of user texts.
class TKClass_UserTexts : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UserTexts, TK_Kolvex)
public:
    TKClass_UserText* Item(qsizetype index) const;
    TKClass_UserText* AddText();

    // Message 3463 "Labeling".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 88; }
    quint16 ClassChangeMsg() const override { return 201; }
    // All buttons, items of TKClass_UserText, change 201, hint 3256, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_UserTexts() = default;
    void InitProperties() override;
};

// A symbol placed in a chart design (class id 648): position and size in normalised axis
// coordinates (0 to 1), or in values of the design axes when AbsoluteCoords is set.
class TKClass_UserSymbol : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UserSymbol, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropRXPos = 2;
    static constexpr quint8 PropRYPos = 3;
    static constexpr quint8 PropRXWide = 4;
    static constexpr quint8 PropRYWide = 5;
    static constexpr quint8 ObjSymbol = 6;
    static constexpr quint8 PropAbsoluteCoords = 7;
    static constexpr quint8 PropClipSymbol = 8;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    // 0.5 each.
    double RXPos() const { return GetPVReal(PropRXPos); }
    void SetRXPos(double value) { SetPVReal(PropRXPos, value); }
    double RYPos() const { return GetPVReal(PropRYPos); }
    void SetRYPos(double value) { SetPVReal(PropRYPos, value); }
    double RXWide() const { return GetPVReal(PropRXWide); }
    void SetRXWide(double value) { SetPVReal(PropRXWide, value); }
    double RYWide() const { return GetPVReal(PropRYWide); }
    void SetRYWide(double value) { SetPVReal(PropRYWide, value); }
    TKClass_GraphicSymbol* Symbol() const;
    bool AbsoluteCoords() const { return GetPVBoolean(PropAbsoluteCoords); }
    void SetAbsoluteCoords(bool value) { SetPVBoolean(PropAbsoluteCoords, value); }
    bool ClipSymbol() const { return GetPVBoolean(PropClipSymbol); }
    void SetClipSymbol(bool value) { SetPVBoolean(PropClipSymbol, value); }

    // Name, or message 1061 "Symbol".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 19; }
    quint16 ClassChangeMsg() const override { return 201; }
    // The symbol reference and the symbol fill.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_UserSymbol() = default;
    void InitProperties() override;
    // Symbol 5782, its reference 5784, its fill 5786.
    void InitHelpClassID() override;
};

// The symbols of a chart design (class id 649), a collection of user symbols.
class TKClass_UserSymbols : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_UserSymbols, TK_Kolvex)
public:
    TKClass_UserSymbol* Item(qsizetype index) const;
    TKClass_UserSymbol* AddSymbol();

    // Message 2557 "Symbols".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 32; }
    quint16 ClassChangeMsg() const override { return 201; }
    // All buttons, items of TKClass_UserSymbol, change 201, hint 3256, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_UserSymbols() = default;
    void InitProperties() override;
};

// What the user draws into a chart (class id 405): areas, texts and symbols, each group with a
// switch. The areas also classify the points of a data-sequence XY chart: a point inside an
// area takes its colour in the legend of a data-sequence element, and the area's formula,
// evaluated with the point's values, yields a data sequence of the object.
class TKClass_KDChartDesign : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDChartDesign, TK_Kolvex)
public:
    static constexpr quint8 PropDrawPolys = 1;
    static constexpr quint8 ObjUserPolyLines = 2;
    static constexpr quint8 PropDrawTexts = 3;
    static constexpr quint8 ObjUserTexts = 4;
    static constexpr quint8 PropDrawSymbols = 5;
    static constexpr quint8 ObjUserSymbols = 6;

    // True each.
    bool DrawPolys() const { return GetPVBoolean(PropDrawPolys); }
    void SetDrawPolys(bool value) { SetPVBoolean(PropDrawPolys, value); }
    bool DrawTexts() const { return GetPVBoolean(PropDrawTexts); }
    void SetDrawTexts(bool value) { SetPVBoolean(PropDrawTexts, value); }
    bool DrawSymbols() const { return GetPVBoolean(PropDrawSymbols); }
    void SetDrawSymbols(bool value) { SetPVBoolean(PropDrawSymbols, value); }
    TKClass_UserPolyLines* UserPolyLines() const;
    TKClass_UserTexts* UserTexts() const;
    TKClass_UserSymbols* UserSymbols() const;

    // Colours the pictures of a data-sequence element by the areas: a picture whose bottom depth
    // equals the depth (column 3) of a point of the series exactly takes the master colour of the
    // fill of that point's area. Steps the progress window once per picture and stops at once,
    // without a message, when its cancel button was pressed. Nothing without a polyline.
    void CalculateLegend(const TKClass_KDChartSerie& Serie, TSVO_DataSeqPics& Pictures);
    // Appends one record per point of the series to the output table: its depth (column 3) and,
    // for a point in an area whose formula evaluates, the result in column 4 with the area's
    // decimals; then sorts the table ascending by depth. Nothing without a polyline.
    void CalculateDataSequence(const TKClass_KDChartSerie& Serie, TKClass_Table& Output);

    // Message 3456 "Diagram design".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 148; }
    quint16 ClassChangeMsg() const override { return 202; }

protected:
    TKClass_KDChartDesign() = default;
    void InitProperties() override;
    // Design 1673, polylines 1678, texts 1679, symbols 5780.
    void InitHelpClassID() override;
};
