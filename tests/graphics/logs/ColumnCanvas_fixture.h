/*
 * Stands in for a drawing surface: each override turns its arguments into one line and appends it
 * to Calls, so a test can compare both the order and the geometry of a drawing as strings. P, R
 * and Pts give points and rectangles the same spelling in all lines. Of the line argument, Line
 * records whether the style is 3 and Ticks the colour; the other calls drop it. Expected strings
 * in tests depend on these formats, blanks included.
 */
#pragma once

#include "graphics/logs/TK_DrawSamples_Kinds.h"
#include "graphics/primitives/TK_Line.h"

#include <QtCore/QStringList>

// Every call of the sample and groundwater columns as a line of text, page coordinates; fill
// colours in hexadecimal, the force flag as f0 or f1. Texts report the height Height.
class TRecordingColumnCanvas final : public IKolvexColumnCanvas {
public:
    // In the order of the calls. Nothing in the class clears it, so a second drawing on the same
    // canvas is appended to the first.
    QStringList Calls;
    qint32 Height = 30;

    static QString P(const QPoint& p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); }
    static QString R(const TKRect& r)
    {
        return QStringLiteral("%1,%2,%3,%4").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom);
    }
    static QString Pts(const QList<QPoint>& points)
    {
        QStringList parts;
        for (const QPoint& p : points)
            parts.append(P(p));
        return parts.join(u' ');
    }
    // Style 3 is written as "Line3", any other style as "Line". The prefix "Line" therefore finds
    // both, "Line " with the blank just the others.
    void Line(const TKClass_Line& line, const QPoint& a, const QPoint& b) override
    {
        Calls.append(QStringLiteral("Line%1 %2-%3").arg(line.Style() == 3 ? QStringLiteral("3") : QString(), P(a), P(b)));
    }
    void Ticks(const TKClass_Line& line, const QList<QPoint>& points) override
    {
        Calls.append(QStringLiteral("Ticks %1 c%2").arg(Pts(points)).arg(quint32(line.Color()), 0, 16));
    }
    void Arc(const TKClass_Line&, const TKRect& box, const QPoint& start, const QPoint& end) override
    {
        Calls.append(QStringLiteral("Arc %1 %2 %3").arg(R(box), P(start), P(end)));
    }
    void Rectangle(const TKRect& r, quint32 fill, const TKClass_Line&, bool forced) override
    {
        // Hexadecimal without leading zeros: a forced rectangle 10,20,30,40 with fill 0x00FF00
        // reads "Rect 10,20,30,40 ff00 f1".
        Calls.append(QStringLiteral("Rect %1 %2 f%3").arg(R(r)).arg(fill, 0, 16).arg(int(forced)));
    }
    void Circle(const QPoint& centre, qint32 radius, quint32 fill, const TKClass_Line&, bool forced) override
    {
        Calls.append(QStringLiteral("Circle %1 %2 %3 f%4").arg(P(centre)).arg(radius).arg(fill, 0, 16).arg(int(forced)));
    }
    void Triangle(const QPoint& apex, qint32 half, qint32 height, qint32 orient, quint32 fill, const TKClass_Line&,
                  bool forced) override
    {
        // The order is apex, half, height, o with the orientation, fill and force flag, as in "Tri
        // 50,60 5 9 o1 ff f0".
        Calls.append(QStringLiteral("Tri %1 %2 %3 o%4 %5 f%6")
                         .arg(P(apex))
                         .arg(half)
                         .arg(height)
                         .arg(orient)
                         .arg(fill, 0, 16)
                         .arg(int(forced)));
    }
    void Polygon(const QList<QPoint>& points, quint32 fill, const TKClass_Line&, bool forced) override
    {
        Calls.append(QStringLiteral("Poly %1 %2 f%3").arg(Pts(points)).arg(fill, 0, 16).arg(int(forced)));
    }
    void PatternRect(const TKRect& r, const TDIN_Sign& sign, const TKClass_Line&) override
    {
        // Records the first entry of the sign array: its number in decimal, then its two colours
        // in hexadecimal. Further entries leave no trace in the line.
        Calls.append(QStringLiteral("Pattern %1 %2 %3 %4")
                         .arg(R(r))
                         .arg(sign.SignArray[0].SIdx)
                         .arg(sign.SignArray[0].SignC, 0, 16)
                         .arg(sign.SignArray[0].BackC, 0, 16));
    }
    void Symbol(qint32 number, const TKRect& r, const TKClass_Line&) override
    {
        Calls.append(QStringLiteral("Symbol %1 %2").arg(number).arg(R(r)));
    }
    void WaterSign(quint8 trc, quint8 kind, const QPoint& at, quint32 color, const TKClass_Line&) override
    {
        Calls.append(QStringLiteral("Water t%1 k%2 %3 %4").arg(trc).arg(kind).arg(P(at)).arg(color, 0, 16));
    }
    void TextBlock(const TKRect& r, const QString& text) override
    {
        // Both values go into one arg call, so a "%1" inside the text is kept as it is.
        Calls.append(QStringLiteral("Block %1 %2").arg(R(r), text));
    }
    qint32 Text(const QPoint& at, quint16 align, const QString& text, qint32 color) override
    {
        // The colour is decimal here but hexadecimal in SmallText: 255 reads "255" in one and "ff"
        // in the other. The text is inserted last, so a "%" in it is not taken for a placeholder.
        Calls.append(QStringLiteral("Text %1 a%2 %3 %4").arg(P(at)).arg(align).arg(color).arg(text));
        // A fixed height makes positions that a caller derives from it predictable, independent of
        // fonts.
        return Height;
    }
    void SmallText(const QPoint& at, const QString& text, quint32 color) override
    {
        Calls.append(QStringLiteral("Small %1 %2 %3").arg(P(at), text).arg(color, 0, 16));
    }

    // Keeps the order of the calls and is empty if nothing matches. The prefix is case-sensitive
    // and not tied to a whole word: "S" finds Symbol and Small lines.
    QStringList Starting(const QString& prefix) const
    {
        QStringList found;
        for (const QString& call : Calls)
            if (call.startsWith(prefix))
                found.append(call);
        return found;
    }
};
