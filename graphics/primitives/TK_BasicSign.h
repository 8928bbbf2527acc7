#pragma once

// STORED FORMAT: vector signs and their drawing commands are stored in sign libraries (".SGN")
// and symbol libraries. A change needs a round-trip test.
//
// A vector sign is a small drawing of primitive commands (ellipse, rectangle, line, polyline,
// arc, chord, pie, circle) on integer coordinates, held as model objects so that libraries are
// class streams that can be compared, copied and shown like any other model.

#include "core/legacy/KL3_Signs.h"   // TSymDrawType, TSgnDrawType
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_Stream.h"    // TKRect

#include <QtCore/QString>

// ---- The command keywords of the ASCII sign and symbol tables ----
// By index: 1 Ellipse, 2 FullEllipse, 3 Rectangle, 4 FullRectangle, 5 Line, 6 PolyLine,
// 7 FullPolyLine, 8 Arc, 9 Chord, 10 FullChord, 11 Pie, 12 FullPie, 13 Circle, 14 FullCircle.
constexpr int DrawCommandKeywordCount = 14;
// The keyword of the index 1 to 14; empty outside.
QString DrawCommandKeyword(int index);
// The index 1 to 14 of the keyword equal to the text ignoring case; 0 when there is none.
int DrawCommandKeywordIndex(const QString& text);

// A point of a drawing command (class id 784).
class TKClass_IntPoint2D : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_IntPoint2D, TK_Kolvex)
public:
    static constexpr quint8 PropX = 1;
    static constexpr quint8 PropY = 2;

    qint32 X() const { return GetPVInt32(PropX); }
    void SetX(qint32 value) { SetPVInt32(PropX, value); }
    qint32 Y() const { return GetPVInt32(PropY); }
    void SetY(qint32 value) { SetPVInt32(PropY, value); }

protected:
    TKClass_IntPoint2D() = default;
    void InitProperties() override;
};

// The points of a drawing command in order (class id 785).
class TKClass_IntPoints2D : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_IntPoints2D, TK_Kolvex)
public:
    // The point at the position (from 0); none outside.
    TKClass_IntPoint2D* Point(qsizetype Index) const;
    // Appends a point and returns it.
    TKClass_IntPoint2D* AddPoint(qint32 X, qint32 Y);
    // 0 for a position outside the list.
    qint32 GetX(qsizetype Index) const;
    qint32 GetY(qsizetype Index) const;
    // Nothing for a position outside the list.
    void SetX(qsizetype Index, qint32 Value);
    void SetY(qsizetype Index, qint32 Value);
    // Every button, no least number of points.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_IntPoints2D() = default;
    void InitProperties() override;
};

// One drawing command (class id 947). Points by command type: SymEllipse, SymRectangle,
// SymLine two (the corners of the bounding rectangle, or the line's ends); SymPoly any number
// in order; SymArc, SymChord, SymPie four (the corners of the ellipse's bounding rectangle,
// then the start and the end point); SymCircle the centre and (r, r).
class TKClass_BasicDrawCommand : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_BasicDrawCommand, TK_Kolvex)
public:
    static constexpr quint8 PropCommandType = 1;
    static constexpr quint8 ObjPoints = 2;

    TSymDrawType CommandType() const { return static_cast<TSymDrawType>(GetPVByte(PropCommandType)); }
    void SetCommandType(TSymDrawType value) { SetPVByte(PropCommandType, value); }
    TKClass_IntPoints2D* Points() const { return GetObjectAs<TKClass_IntPoints2D>(ObjPoints); }

    // The number of points divided by 2 (truncated).
    qsizetype XYPointsCount() const;
    // The coordinates of points 1 to 4; 0 when the point is missing.
    qint32 X1() const { return Points()->GetX(0); }
    qint32 Y1() const { return Points()->GetY(0); }
    qint32 X2() const { return Points()->GetX(1); }
    qint32 Y2() const { return Points()->GetY(1); }
    qint32 X3() const { return Points()->GetX(2); }
    qint32 Y3() const { return Points()->GetY(2); }
    qint32 X4() const { return Points()->GetX(3); }
    qint32 Y4() const { return Points()->GetY(3); }
    // Normalises a two-point line: a horizontal one runs from the smaller to the larger x, a
    // vertical one from the smaller to the larger y, any other starts at the point with the
    // smaller y.
    void RotateLine();

protected:
    TKClass_BasicDrawCommand() = default;
    void InitProperties() override;
};

// Drawing commands, drawn in order (class id 948).
class TKClass_BasicDrawCommands : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_BasicDrawCommands, TK_Kolvex)
public:
    TKClass_BasicDrawCommand* Command(qsizetype Index) const;
    // Appends a command of the type without points and returns it.
    TKClass_BasicDrawCommand* AddCommand(TSymDrawType CommandType);
    // From the previous version's list of drawing figures (a collection of TSymBase): the list
    // is emptied, then one command per figure with its type and points: types 1 to 3 and 8 two
    // points, type 4 the listed points, types 5 to 7 four points, other types (and a figure
    // whose record does not hold the points of its type) none. A source that is no such list
    // leaves the list empty.
    void ConvertFromObject(TKBaseObject* source) override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_BasicDrawCommands() = default;
    void InitProperties() override;
};

// The command lists of a sign, one per section Symbol1 to Symbol3 (class id 972).
class TKClass_BasicDrawCommandsSet : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_BasicDrawCommandsSet, TK_Kolvex)
public:
    TKClass_BasicDrawCommands* Commands(qsizetype Index) const;
    TKClass_BasicDrawCommands* AddCommands();
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_BasicDrawCommandsSet() = default;
    void InitProperties() override;
};

// A rectangle of integer coordinates (class id 974).
class TKClass_IntRectangle : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_IntRectangle, TK_Kolvex)
public:
    static constexpr quint8 PropLeft = 1;
    static constexpr quint8 PropTop = 2;
    static constexpr quint8 PropRight = 3;
    static constexpr quint8 PropBottom = 4;

    qint32 Left() const { return GetPVInt32(PropLeft); }
    qint32 Top() const { return GetPVInt32(PropTop); }
    qint32 Right() const { return GetPVInt32(PropRight); }
    qint32 Bottom() const { return GetPVInt32(PropBottom); }
    void SetRect(const TKRect& value);
    TKRect Rect() const;

protected:
    TKClass_IntRectangle() = default;
    void InitProperties() override;
};

// One vector sign of a sign library (class id 973).
class TKClass_BasicSign : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_BasicSign, TK_Kolvex)
public:
    static constexpr quint8 PropNumber = 1;
    static constexpr quint8 PropName = 2;
    static constexpr quint8 PropSignType = 3;
    static constexpr quint8 PropWidth = 4;
    static constexpr quint8 PropHeight = 5;
    static constexpr quint8 PropColor = 6;
    static constexpr quint8 PropOldValue = 7;
    static constexpr quint8 ObjDrawExt = 8;
    static constexpr quint8 ObjFillDrawCommandsSet = 9;
    static constexpr quint8 ObjEmptyDrawCommandsSet = 10;
    // The command lists every sign has in both sets.
    static constexpr int SectionCount = 3;

    quint16 Number() const { return GetPVWord16(PropNumber); }
    void SetNumber(quint16 value) { SetPVWord16(PropNumber, value); }
    QString SignName() const { return GetPVString(PropName); }
    void SetSignName(const QString& value) { SetPVString(PropName, value); }
    // The pattern type (how the fill drawing places the sign).
    TSgnDrawType SignType() const { return static_cast<TSgnDrawType>(GetPVByte(PropSignType)); }
    void SetSignType(TSgnDrawType value) { SetPVByte(PropSignType, value); }
    // The sign's cell.
    quint16 Width() const { return GetPVWord16(PropWidth); }
    void SetWidth(quint16 value) { SetPVWord16(PropWidth, value); }
    quint16 Height() const { return GetPVWord16(PropHeight); }
    void SetHeight(quint16 value) { SetPVWord16(PropHeight, value); }
    // The sign's colour (its entry in the library's colour table).
    qint32 Color() const { return GetPVInt32(PropColor); }
    void SetColor(qint32 value) { SetPVInt32(PropColor, value); }
    // Taken over from the previous version; not used for drawing.
    qint32 OldValue() const { return GetPVInt32(PropOldValue); }
    void SetOldValue(qint32 value) { SetPVInt32(PropOldValue, value); }
    // The bounding rectangle of all commands.
    TKClass_IntRectangle* DrawExt() const { return GetObjectAs<TKClass_IntRectangle>(ObjDrawExt); }
    // The commands drawn filled with the sign colour, per section.
    TKClass_BasicDrawCommandsSet* FillDrawCommandsSet() const
    {
        return GetObjectAs<TKClass_BasicDrawCommandsSet>(ObjFillDrawCommandsSet);
    }
    // The outlines drawn over the background brush, per section.
    TKClass_BasicDrawCommandsSet* EmptyDrawCommandsSet() const
    {
        return GetObjectAs<TKClass_BasicDrawCommandsSet>(ObjEmptyDrawCommandsSet);
    }

    // Both sets get command lists until each has at least three.
    void PrepareCommandSets();
    // List Index of the full set (Fill) or of the empty set; none when the list does not exist.
    TKClass_BasicDrawCommands* GetCommands(qsizetype Index, bool Fill) const;
    // Any of the lists 0 to 2 of either set holds a command.
    bool HasCommands() const;
    // From the previous version's sign (TSgnDraw): number, name, type, colour, the value of
    // ident 7, width, height and extent; both sets are emptied and prepared, and the old full
    // and empty lists of sections 1 to 3 become lists 0 to 2. Other sources change nothing.
    void ConvertFromObject(TKBaseObject* source) override;
    // PrepareCommandSets.
    void AfterInitProperties() override;

protected:
    TKClass_BasicSign() = default;
    void InitProperties() override;
};

// The signs of a library in table order (class id 975).
class TKClass_BasicSigns : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_BasicSigns, TK_Kolvex)
public:
    TKClass_BasicSign* Sign(qsizetype Index) const;
    TKClass_BasicSign* AddSign();
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_BasicSigns() = default;
    void InitProperties() override;
};
