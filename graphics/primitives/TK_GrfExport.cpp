/*
 * Collects lines, circles, arcs, ellipses, fills, texts and nested groups in a tree and writes
 * them as DXF text. The group's Add methods create an element, assign it a line, sign or font, and
 * append whole world coordinates to a flat list whose meaning depends on the element's kind.
 * DXF_WriteElements then walks one group, resolves layer names and lets each item write itself,
 * with a single running handle passed through all of them. An element's shared head has to come
 * before its own pairs, because DXF gives repeated codes their meaning by position. All output
 * ends in WritePair.
 */
#include "graphics/primitives/TK_GrfExport.h"

#include "core/model/TK_Stream.h"
#include "core/util/GeometryUtils.h"
#include "graphics/primitives/TK_ACADColors.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/World.h"

#include <QtCore/QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace TK_GrfExport_impl {
namespace {
qint32 NormalisedScale(qint32 Scale)
{
    // Other scales, 0 included, become 1, so WriteScaled cannot divide by zero.
    return (Scale == 10 || Scale == 100) ? Scale : 1;
}

qint32 RoundWorld(double Value)
{
    // Only NaN differs from itself; it becomes 0 because its conversion to an integer is
    // undefined.
    if (!(Value == Value))
        return 0;
    // In the default rounding mode halves go to the even number: 2.5 gives 2.
    const double r = std::nearbyint(Value);
    // The limits are tested before the cast, since casting a double beyond the 32-bit range is
    // undefined.
    if (r >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (r <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return qint32(r);
}

QString NoLineBreaks(QString Value)
{
    // A value must stay on one line; a break inside it would put every later code and value out of
    // step.
    Value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    Value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return Value;
}

// Longest piece of a multi-line text that one DXF pair may carry.
constexpr qsizetype kMTextChunk = 250;
} // namespace
} // namespace TK_GrfExport_impl

// ---- TKDXFWriter ----

TKDXFWriter::TKDXFWriter(QTextStream& F)
    : TKDXFWriter(F, DXFExportOptions().DXFExportScale(), DXFExportOptions().DXFRemoveSolids())
{
}

// A QTextStream cannot be copied, so the writer refers to the caller's stream, which must outlive
// it.
TKDXFWriter::TKDXFWriter(QTextStream& F, qint32 ExportScale, bool RemoveSolids)
    : FStream(F)
    , FScale(TK_GrfExport_impl::NormalisedScale(ExportScale))
    , FRemoveSolids(RemoveSolids)
{
}

void TKDXFWriter::WritePair(qint32 Code, const QString& Value)
{
    // A DXF file is a sequence of such pairs, the code on one line and its value on the next.
    FStream << QString::number(Code) << "\r\n" << Value << "\r\n";
}

void TKDXFWriter::WriteInt(qint32 Code, qint64 Value)
{
    WritePair(Code, QString::number(Value));
}

void TKDXFWriter::WriteString(qint32 Code, const QString& Value)
{
    WritePair(Code, TK_GrfExport_impl::NoLineBreaks(Value));
}

// Gives three decimals but no more than seven significant digits, and a plain zero for NaN and
// infinity.
QString TKDXFWriter::FormatReal(double Value)
{
    if (!std::isfinite(Value))
        return QStringLiteral("0.000");
    const double magnitude = std::fabs(Value);
    // Eight or more integer digits switch to exponent form: 12345678 gives 1.234568E+07.
    if (magnitude >= 1e7)
        return QString::number(Value, 'E', 6);
    double rounded = Value;
    if (magnitude > 0) {
        // Zero is excluded above because it has no logarithm. 123456.789 has 6 digits, which
        // leaves 1 decimal, so it is rounded to 123456.8 and written as 123456.800.
        const int digits = int(std::floor(std::log10(magnitude))) + 1;   // digits before the point
        const int decimals = 7 - digits;
        if (decimals < 3) {
            const double factor = std::pow(10.0, decimals);
            rounded = std::round(Value * factor) / factor;
        }
    }
    // Rounding may carry into an eighth integer digit (9999999.6).
    if (std::fabs(rounded) >= 1e7)
        return QString::number(rounded, 'E', 6);
    QString text = QString::number(rounded, 'f', 3);
    // A small negative value such as -0.0004 rounds to zero but keeps its sign in the text.
    if (text == QLatin1String("-0.000"))
        text = QStringLiteral("0.000");
    return text;
}

void TKDXFWriter::WriteReal(qint32 Code, double Value)
{
    WritePair(Code, FormatReal(Value));
}

void TKDXFWriter::WriteScaled(qint32 Code, double Value)
{
    // With a scale of 100, a length of 2500 is written as 25.000.
    WriteReal(Code, Value / FScale);
}

void TKDXFWriter::WritePoint(qint32 Code, double X, double Y)
{
    // DXF puts the Y of a point ten codes above its X: 10 goes with 20, 11 with 21.
    WriteScaled(Code, TWO_System::ConWXDXF(X));
    WriteScaled(Code + 10, TWO_System::ConWYDXF(Y));
}

void TKDXFWriter::WriteHandle(quint32& Handle)
{
    // Handles are hexadecimal, so 255 is written as FF. The caller's counter moves on, which keeps
    // the handles of one run distinct.
    WritePair(5, QString::number(Handle, 16).toUpper());
    ++Handle;
}

QString TKDXFWriter::EscapeMText(const QString& Text)
{
    QString result;
    result.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text.at(i);
        // Backslash and braces are control characters in multi-line text and need a backslash to
        // appear as themselves.
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            result += QLatin1Char('\\');
            result += c;
        } else if (c == QLatin1Char('\r')) {
            result += QLatin1String("\\P");
            // A CR LF pair counts as one break, so the LF is skipped.
            if (i + 1 < Text.size() && Text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            result += QLatin1String("\\P");
        } else {
            result += c;
        }
    }
    return result;
}

void TKDXFWriter::WriteMText(const QString& Prefix, const QString& Text)
{
    using TK_GrfExport_impl::kMTextChunk;
    // The prefix holds formatting codes and must not be escaped; the user's text must be.
    const QString value = TK_GrfExport_impl::NoLineBreaks(Prefix) + EscapeMText(Text);
    qsizetype pos = 0;
    // Full pieces go out under code 3 and the rest under code 1: 600 characters give 250, 250 and
    // 100. Exactly 250 characters need no code 3 pair.
    while (value.size() - pos > kMTextChunk) {
        qsizetype len = kMTextChunk;
        // Neither a surrogate pair nor an escape pair is cut.
        if (value.at(pos + len - 1).isHighSurrogate())
            --len;
        // An odd run of backslashes at the end means that the last one starts an escape whose
        // second half lies in the next piece, so it moves there. An even run consists of complete
        // pairs.
        qsizetype slashes = 0;
        while (slashes < len && value.at(pos + len - 1 - slashes) == QLatin1Char('\\'))
            ++slashes;
        if (slashes % 2 == 1)
            --len;
        WritePair(3, value.mid(pos, len));
        pos += len;
    }
    // Written even when the text is empty, as this pair ends the sequence.
    WritePair(1, value.mid(pos));
}

quint8 DXFColorNumber(qint32 Color)
{
    // A loaded colour table wins. Otherwise the standard table is built on first need and kept for
    // later calls.
    if (TKClass_ACADColors* table = ACADColorTable())
        return table->GetDXFColor(Color);
    static TKOwned<TKClass_ACADColors> standard = CreateStandardACADColors();
    return standard->GetDXFColor(Color);
}

qint32 DXFLineWeight(qint32 WidthHMM)
{
    // The widths DXF accepts, in hundredths of a millimetre. Ascending order matters, since the
    // tie rule below relies on it.
    static constexpr qint32 weights[] = {5,  9,  13, 15, 18, 20,  25,  30,  35,  40,  50, 53,
                                         60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
    qint32 best = weights[0];
    // A width of 7 is equally far from 5 and 9 and gives 9. Widths below the list give 5, those
    // above it 211. The 64-bit differences cannot overflow.
    for (const qint32 w : weights) {
        // The later (larger) weight wins a tie.
        if (std::abs(qint64(WidthHMM) - w) <= std::abs(qint64(WidthHMM) - best))
            best = w;
    }
    return best;
}

// ---- Points and base info ----

void TKClass_GrfExpPoint::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyInt32>(), PropValue);
}

void TKClass_GrfExpPoints::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_GrfExpPoint>());
}

void TKClass_GrfExpPoints::AddValue(qint32 Value)
{
    // Values are appended, and readers find them by position, so the order of the calls is part of
    // the data.
    ObjectAs<TKClass_GrfExpPoint>(AddClassToCollection(ClassOf<TKClass_GrfExpPoint>()))->SetValue(Value);
}

void TKClass_GrfExpPoints::AddXY(qint32 X, qint32 Y)
{
    AddValue(X);
    AddValue(Y);
}

qint32 TKClass_GrfExpPoints::Value(qsizetype Idx) const
{
    const auto* point = ObjectAs<TKClass_GrfExpPoint>(CollectionItemClass(Idx));
    // A position for which the collection returns no point reads as 0.
    return point ? point->Value() : 0;
}

void TKClass_GrfExpBaseInfo::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GrfExpPoints>(), ObjPoints);
    InitProperty(ClassOf<TK_PropertyByte>(), PropLayer);
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
}

qsizetype TKClass_GrfExpBaseInfo::XYPointsCount() const
{
    // The division drops an unpaired value: a circle's centre and radius are three values and
    // count as one pair.
    return Points()->Count() / 2;
}

void TKClass_GrfExpElements::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The base class is the item type because elements and nested groups share this list;
    // DXF_WriteElements tells them apart.
    LoadClassCollection(ClassOf<TK_Kolvex>());
}

// ---- TKClass_GrfExpElement ----

void TKClass_GrfExpElement::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GrfExpBaseInfo>(), ObjBaseInfo);
}

qint32 TKClass_GrfExpElement::PointValue(qsizetype Idx) const
{
    return GrfExpBaseInfo()->Points()->Value(Idx);
}

qint32 TKClass_GrfExpElement::MiddlePointValue(qsizetype Idx1, qsizetype Idx2) const
{
    const double v1 = PointValue(Idx1);
    // Works in double, so the difference of two distant values cannot overflow. 10 and 15 give 12:
    // half the difference, 2.5, rounds to 2 and is added to 10.
    return TK_GrfExport_impl::RoundWorld(v1 + std::nearbyint((double(PointValue(Idx2)) - v1) / 2));
}

void TKClass_GrfExpElement::DXF_Write(const QString& LayerName, const TWO_System& /*World*/, TKDXFWriter& F,
                                      quint32& Handle) const
{
    // The head shared by all elements: type, handle, layer, colour and the subclass marker under
    // which the derived class continues. Overrides call this before writing pairs of their own,
    // and only once they are sure to write the element.
    F.WriteString(0, DXF_PropName());
    F.WriteHandle(Handle);
    F.WriteString(100, QStringLiteral("AcDbEntity"));
    F.WriteString(8, LayerName);
    F.WriteInt(62, DXFColorNumber(DXF_GetColor()));
    F.WriteString(100, DXF_EntityName());
}

// ---- TKClass_GrfExpOutLine ----

void TKClass_GrfExpOutLine::InitProperties()
{
    TKClass_GrfExpElement::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropOutLineType);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjLine);
}

void TKClass_GrfExpOutLine::AssignRuntime(const TK_Kolvex* source)
{
    TKClass_GrfExpElement::AssignRuntime(source);
    // Closed is a plain member and not one of the properties set up above, so it has to be carried
    // over here.
    if (const auto* other = ObjectAs<const TKClass_GrfExpOutLine>(const_cast<TK_Kolvex*>(source)))
        Closed = other->Closed;
}

TKClass_Line* TKClass_GrfExpOutLine::Line() const
{
    return GetObjectAs<TKClass_Line>(ObjLine);
}

QString TKClass_GrfExpOutLine::DXF_PropName() const
{
    switch (OutLineType()) {
    case exolt_ellipse: return QStringLiteral("ELLIPSE");
    case exolt_circle: return QStringLiteral("CIRCLE");
    case exolt_arc: return QStringLiteral("ARC");
    default: break;
    }
    // The limit of three pairs must match DXF_EntityName and DXF_Write; otherwise the entity's
    // type and its contents would disagree.
    return GrfExpBaseInfo()->XYPointsCount() < 3 ? QStringLiteral("LINE") : QStringLiteral("LWPOLYLINE");
}

QString TKClass_GrfExpOutLine::DXF_EntityName() const
{
    switch (OutLineType()) {
    case exolt_ellipse: return QStringLiteral("AcDbEllipse");
    case exolt_circle:
    // An arc begins with the circle's subclass, which holds centre and radius; DXF_Write adds the
    // arc's own marker before the angles.
    case exolt_arc: return QStringLiteral("AcDbCircle");
    default: break;
    }
    return GrfExpBaseInfo()->XYPointsCount() < 3 ? QStringLiteral("AcDbLine") : QStringLiteral("AcDbPolyline");
}

qint32 TKClass_GrfExpOutLine::DXF_GetColor() const
{
    return Line()->Color();
}

void TKClass_GrfExpOutLine::DXF_Write(const QString& LayerName, const TWO_System& World, TKDXFWriter& F,
                                      quint32& Handle) const
{
    const TKClass_Line* line = Line();
    // An outline of style 0 is invisible. Leaving before the base call means that it uses up no
    // handle.
    if (line->Style() == 0)
        return;
    TKClass_GrfExpElement::DXF_Write(LayerName, World, F, Handle);
    switch (line->WinStyle()) {
    case 0:
    case 5: F.WriteString(6, QStringLiteral("CONTINUOUS")); break;
    case 1: F.WriteString(6, QStringLiteral("DASH")); break;
    case 2: F.WriteString(6, QStringLiteral("DOT")); break;
    case 3: F.WriteString(6, QStringLiteral("DASHDOT")); break;
    case 4: F.WriteString(6, QStringLiteral("DASHDOTDOT")); break;
    // Without a code 6 pair, DXF gives the entity the line type of its layer.
    default: break;
    }
    // DXFLineWeight returns at least 5, so 0 can only mean a pen that is not extended; the weight
    // is then left out.
    const qint32 weight = line->ExtendedPen() ? DXFLineWeight(line->WidthHMM()) : 0;
    if (weight != 0)
        F.WriteInt(370, weight);
    // World lengths to export units, never negative.
    auto length = [&World](double S) { return double(std::abs(qint64(World.ConWS(S)))); };
    switch (OutLineType()) {
    case exolt_linepoly: {
        const qsizetype n = GrfExpBaseInfo()->XYPointsCount();
        if (n < 3) {
            // A LINE has just a start under code 10 and an end under code 11.
            F.WritePoint(10, PointValue(0), PointValue(1));
            F.WritePoint(11, PointValue(2), PointValue(3));
        } else {
            // The vertex count precedes the vertices and must match the number the loop writes.
            F.WriteInt(90, n);
            // The flag makes DXF draw the side from the last vertex to the first, so a rectangle
            // stores only four corners.
            F.WriteInt(70, Closed ? 1 : 0);
            for (qsizetype i = 0; i < n; ++i)
                F.WritePoint(10, PointValue(2 * i), PointValue(2 * i + 1));
        }
        break;
    }
    case exolt_ellipse: {
        F.WritePoint(10, MiddlePointValue(0, 2), MiddlePointValue(1, 3));
        // The points are two opposite corners of the box, in either order. Corners (0, 0) and
        // (400, 200) give half axes of 200 and 100.
        const double a = std::fabs((double(PointValue(2)) - PointValue(0)) / 2);
        const double b = std::fabs((double(PointValue(3)) - PointValue(1)) / 2);
        double ratio = 1;
        if (a == 0 && b == 0) {
            // No defined ratio: a circle with an axis of one unit.
            F.WritePoint(11, 1, 0);
        } else if (a <= b) {
            // DXF wants the longer half axis as a vector from the centre, and the shorter as a
            // fraction of it that does not exceed 1. For half axes of 200 and 100 the other branch
            // writes a ratio of 0.5.
            F.WritePoint(11, 0, length(b));
            ratio = a / b;
        } else {
            F.WritePoint(11, length(a), 0);
            ratio = b / a;
        }
        F.WriteReal(40, ratio);
        break;
    }
    case exolt_circle:
        F.WritePoint(10, PointValue(0), PointValue(1));
        // The third value is the radius, not a coordinate. It is held at one unit or more, so a
        // vanishing circle still has a positive radius.
        F.WriteScaled(40, std::max(1.0, length(PointValue(2))));
        break;
    case exolt_arc: {
        // Eight values: two corners of the circle's box, then the points that give the start and
        // end directions.
        const qint32 cx = MiddlePointValue(0, 2);
        const qint32 cy = MiddlePointValue(1, 3);
        F.WritePoint(10, cx, cy);
        // Half the box width serves as the radius; the height is not used.
        F.WriteScaled(40, std::max(1.0, length((double(PointValue(2)) - PointValue(0)) / 2)));
        // The angles belong to this second subclass, so the marker stands after centre and radius
        // and before them.
        F.WriteString(100, QStringLiteral("AcDbArc"));
        // The remainder turns a bearing of 360 into 0.
        F.WriteReal(50, BearingDegrees(cx, cy, PointValue(4), PointValue(5)) % 360);
        F.WriteReal(51, BearingDegrees(cx, cy, PointValue(6), PointValue(7)) % 360);
        break;
    }
    }
}

// ---- TKClass_GrfExpHatch ----

void TKClass_GrfExpHatch::InitProperties()
{
    TKClass_GrfExpElement::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicSign>(), ObjGraphicSign);
}

TKClass_GraphicSign* TKClass_GrfExpHatch::GraphicSign() const
{
    return GetObjectAs<TKClass_GraphicSign>(ObjGraphicSign);
}

qint32 TKClass_GrfExpHatch::DXF_GetColor() const
{
    const TKClass_GraphicSign* sign = GraphicSign();
    // The DXF fill is one solid colour, so a single colour has to represent the sign: the
    // background for vector signs, the sign colour for the others.
    return sign->SignDefs()->SignType() == FTGL_Vector ? sign->Colors()->BackColor() : sign->Colors()->SignColor();
}

void TKClass_GrfExpHatch::DXF_Write(const QString& LayerName, const TWO_System& World, TKDXFWriter& F,
                                    quint32& Handle) const
{
    // Transparent fills, and all fills when solids are to be removed, write nothing and use no
    // handle.
    if (GraphicSign()->Colors()->Transparent() || F.RemoveSolids())
        return;
    TKClass_GrfExpElement::DXF_Write(LayerName, World, F, Handle);
    // Elevation point, then the extrusion direction (0, 0, 1). Code 10 returns below for edges and
    // for the seed point, so only the order of the pairs tells them apart.
    F.WriteReal(10, 0);
    F.WriteReal(20, 0);
    F.WriteReal(30, 0);
    F.WriteReal(210, 0);
    F.WriteReal(220, 0);
    F.WriteReal(230, 1);
    // The pattern name and the solid flag in code 70 belong together; code 71 says that the hatch
    // is not tied to other entities.
    F.WriteString(2, QStringLiteral("SOLID"));
    F.WriteInt(70, 1);
    F.WriteInt(71, 0);
    // One boundary path, described edge by edge.
    F.WriteInt(91, 1);
    F.WriteInt(92, 1);
    const qsizetype n = GrfExpBaseInfo()->XYPointsCount();
    // A closed contour has as many edges as corners.
    F.WriteInt(93, n);
    for (qsizetype i = 0; i < n; ++i) {
        // The last corner joins the first: four points give 0-1, 1-2, 2-3 and 3-0. Without points
        // the loop does not run, so there is no remainder by zero.
        const qsizetype j = (i + 1) % n;
        // Edge type 1 is a straight line.
        F.WriteInt(72, 1);
        F.WritePoint(10, PointValue(2 * i), PointValue(2 * i + 1));
        F.WritePoint(11, PointValue(2 * j), PointValue(2 * j + 1));
    }
    // No source objects, then hatch style, pattern type and one seed point, which is the origin.
    F.WriteInt(97, 0);
    F.WriteInt(75, 0);
    F.WriteInt(76, 1);
    F.WriteInt(98, 1);
    F.WriteReal(10, 0);
    F.WriteReal(20, 0);
}

// ---- TKClass_GrfExpText ----

void TKClass_GrfExpText::InitProperties()
{
    TKClass_GrfExpElement::InitProperties();
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjFont);
    InitProperty(ClassOf<TK_PropertyString>(), PropText);
}

TKClass_Font* TKClass_GrfExpText::Font() const
{
    return GetObjectAs<TKClass_Font>(ObjFont);
}

qint32 TKClass_GrfExpText::DXF_GetColor() const
{
    return Font()->FontColor();
}

void TKClass_GrfExpText::DXF_Write(const QString& LayerName, const TWO_System& World, TKDXFWriter& F,
                                   quint32& Handle) const
{
    const QString text = Text();
    // An empty text leaves no entity and uses no handle.
    if (text.isEmpty())
        return;
    TKClass_GrfExpElement::DXF_Write(LayerName, World, F, Handle);
    const TKClass_Font* font = Font();
    const double h = World.ConToW(font->GetLineHighPixels(World)) / 1.7;
    // A third of the height: h = 300 gives 100.
    const double g = h / 1.5 / 2;
    // The font angle is in tenths of a degree, the sine and cosine need radians.
    const double a = double(font->FontAngle()) / 10 * M_PI / 180;
    // The shift runs at right angles to the baseline, so it turns with the text. With g = 100,
    // angle 0 gives (0, 100) and angle 900 gives (100, 0). Fractions of a world unit are cut off.
    const double dx = std::trunc(g * std::sin(a));
    const double dy = std::trunc(g * std::cos(a));
    const double x = PointValue(0);
    const double y = PointValue(1);
    // Text aligned at the top is shifted one way, other text by the same amount the opposite way.
    if (font->TextAlignTop())
        F.WritePoint(10, x + dx, y + dy);
    else
        F.WritePoint(10, x - dx, y - dy);
    F.WriteScaled(40, h);
    F.WriteInt(71, font->DXFAttachmentpoint());
    // Whole degrees only: 455 is written as 45.
    F.WriteInt(50, font->FontAngle() / 10);
    // Formatting codes that apply to the whole text. A bold font named F gives \fF|b1|i0|c0|p0;
    // and underlining adds \L. The semicolon ends the font code and has to come before \L.
    const QString prefix = QStringLiteral("\\f") + font->FontName() + (font->FontBold() ? "|b1" : "|b0")
                           + (font->FontItalic() ? "|i1" : "|i0") + "|c0|p0"
                           + (font->FontUnderline() ? ";\\L" : ";");
    F.WriteMText(prefix, text);
}

// ---- TKClass_GrfExpGroup ----

void TKClass_GrfExpGroup::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GrfExpBaseInfo>(), ObjBaseInfo);
    InitKolvexClass(ClassOf<TKClass_GrfExpElements>(), ObjElements);
}

void TKClass_GrfExpGroup::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // The block name is a plain member, so it is carried over by hand; without it a copied group
    // could not name its block.
    if (const auto* other = ObjectAs<const TKClass_GrfExpGroup>(const_cast<TK_Kolvex*>(source)))
        DXFBlockName = other->DXFBlockName;
}

void TKClass_GrfExpGroup::SetBaseInfo(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, quint8 Layer, const QString& Name)
{
    TKClass_GrfExpBaseInfo* info = GrfExpBaseInfo();
    // The corners are appended, not replaced, so a second call would leave four pairs in the list.
    info->Points()->AddXY(X1, Y1);
    info->Points()->AddXY(X2, Y2);
    info->SetLayer(Layer);
    info->SetName(Name);
}

TKClass_GrfExpGroup* TKClass_GrfExpGroup::AddGroup()
{
    // The new group belongs to this group's elements; the returned pointer serves to fill it.
    return ObjectAs<TKClass_GrfExpGroup>(Elements()->AddClassToCollection(ClassOf<TKClass_GrfExpGroup>()));
}

// Creates the outline without points. The caller must append what Type calls for: corner pairs for
// a polyline, two box corners for an ellipse, centre and radius for a circle, eight values for an
// arc.
TKClass_GrfExpOutLine* TKClass_GrfExpGroup::NewOutLine(const TKClass_Line& Line, qint32 Layer,
                                                       TGrfExpOutLineType Type)
{
    auto* element =
        ObjectAs<TKClass_GrfExpOutLine>(Elements()->AddClassToCollection(ClassOf<TKClass_GrfExpOutLine>()));
    element->Line()->AssignClass(&Line);
    element->SetOutLineType(Type);
    // Narrowed to one byte, so layers must lie within 0 to 255; 256 would become 0.
    element->GrfExpBaseInfo()->SetLayer(quint8(Layer));
    return element;
}

// The caller appends the corners without repeating the first, because DXF_Write closes the
// contour.
TKClass_GrfExpHatch* TKClass_GrfExpGroup::NewHatch(const TKClass_GraphicSign& Sign, qint32 Layer)
{
    auto* element = ObjectAs<TKClass_GrfExpHatch>(Elements()->AddClassToCollection(ClassOf<TKClass_GrfExpHatch>()));
    element->GraphicSign()->AssignClass(&Sign);
    element->GrfExpBaseInfo()->SetLayer(quint8(Layer));
    return element;
}

void TKClass_GrfExpGroup::AddLine(const TKClass_Line& Line, qint32 Layer, double X1, double Y1, double X2, double Y2)
{
    using TK_GrfExport_impl::RoundWorld;
    // Exactly two pairs, which makes DXF_Write produce a LINE.
    TKClass_GrfExpPoints* points = NewOutLine(Line, Layer, exolt_linepoly)->GrfExpBaseInfo()->Points();
    points->AddXY(RoundWorld(X1), RoundWorld(Y1));
    points->AddXY(RoundWorld(X2), RoundWorld(Y2));
}

void TKClass_GrfExpGroup::AddCircle(const TKClass_Line& Line, qint32 Layer, double X, double Y, double R)
{
    using TK_GrfExport_impl::RoundWorld;
    TKClass_GrfExpPoints* points = NewOutLine(Line, Layer, exolt_circle)->GrfExpBaseInfo()->Points();
    points->AddXY(RoundWorld(X), RoundWorld(Y));
    // The radius is a single value, so it is not counted as a point.
    points->AddValue(RoundWorld(R));
}

void TKClass_GrfExpGroup::AddArc(const TKClass_Line& Line, qint32 Layer, double X1, double Y1, double X2, double Y2,
                                 double X3, double Y3, double X4, double Y4)
{
    using TK_GrfExport_impl::RoundWorld;
    TKClass_GrfExpPoints* points = NewOutLine(Line, Layer, exolt_arc)->GrfExpBaseInfo()->Points();
    // The order is fixed: DXF_Write reads the box from values 0 to 3, the start point from 4 and
    // 5, and the end point from 6 and 7.
    for (const double v : {X1, Y1, X2, Y2, X3, Y3, X4, Y4})
        points->AddValue(RoundWorld(v));
}

void TKClass_GrfExpGroup::AddText(const TKClass_Font& Font, qint32 Layer, double X, double Y, const QString& Text)
{
    using TK_GrfExport_impl::RoundWorld;
    auto* element = ObjectAs<TKClass_GrfExpText>(Elements()->AddClassToCollection(ClassOf<TKClass_GrfExpText>()));
    element->Font()->AssignClass(&Font);
    element->SetText(Text);
    element->GrfExpBaseInfo()->SetLayer(quint8(Layer));
    // Stores the plain anchor; the shift that depends on font and alignment is applied when
    // writing.
    element->GrfExpBaseInfo()->Points()->AddXY(RoundWorld(X), RoundWorld(Y));
}

void TKClass_GrfExpGroup::AddRectangleConture(TKClass_GrfExpPoints* DestPoints, qint32 X1, qint32 Y1, qint32 X2,
                                              qint32 Y2)
{
    // The corners go around the rectangle. In crosswise order the sides would intersect. Outline
    // and hatch share this method, so their edges coincide.
    DestPoints->AddXY(X1, Y1);
    DestPoints->AddXY(X2, Y1);
    DestPoints->AddXY(X2, Y2);
    DestPoints->AddXY(X1, Y2);
}

void TKClass_GrfExpGroup::AddRectangle(const TKClass_Line& Line, qint32 Layer, qint32 X1, qint32 Y1, qint32 X2,
                                       qint32 Y2)
{
    TKClass_GrfExpOutLine* element = NewOutLine(Line, Layer, exolt_linepoly);
    element->Closed = true;
    AddRectangleConture(element->GrfExpBaseInfo()->Points(), X1, Y1, X2, Y2);
}

void TKClass_GrfExpGroup::AddRectangleHatch(const TKClass_GraphicSign& Sign, qint32 Layer, qint32 X1, qint32 Y1,
                                            qint32 X2, qint32 Y2)
{
    AddRectangleConture(NewHatch(Sign, Layer)->GrfExpBaseInfo()->Points(), X1, Y1, X2, Y2);
}

void TKClass_GrfExpGroup::AddRectangleHatch(const TKClass_GraphicSign& Sign, qint32 Layer, const TKRect& R)
{
    AddRectangleHatch(Sign, Layer, R.Left, R.Top, R.Right, R.Bottom);
}

// X2 and Y2 are sizes, not a corner: half the base width and the height, measured from the tip
// (X1, Y1). With tip (100, 100), X2 = 10 and Y2 = 20, Orient 1 puts the base at (110, 80) and (90,
// 80); other values put it at (80, 90) and (80, 110).
void TKClass_GrfExpGroup::AddDreieckConture(TKClass_GrfExpPoints* DestPoints, qint32 X1, qint32 Y1, qint32 X2,
                                            qint32 Y2, qint32 Orient)
{
    DestPoints->AddXY(X1, Y1);
    if (Orient == 1) {
        DestPoints->AddXY(X1 + X2, Y1 - Y2);
        DestPoints->AddXY(X1 - X2, Y1 - Y2);
    } else {
        DestPoints->AddXY(X1 - Y2, Y1 - X2);
        DestPoints->AddXY(X1 - Y2, Y1 + X2);
    }
}

void TKClass_GrfExpGroup::AddDreieck(const TKClass_Line& Line, qint32 Layer, qint32 X1, qint32 Y1, qint32 X2,
                                     qint32 Y2, qint32 Orient)
{
    TKClass_GrfExpOutLine* element = NewOutLine(Line, Layer, exolt_linepoly);
    // Only the three corners are stored, so the flag supplies the third side.
    element->Closed = true;
    AddDreieckConture(element->GrfExpBaseInfo()->Points(), X1, Y1, X2, Y2, Orient);
}

void TKClass_GrfExpGroup::AddDreieckHatch(const TKClass_GraphicSign& Sign, qint32 Layer, qint32 X1, qint32 Y1,
                                          qint32 X2, qint32 Y2, qint32 Orient)
{
    AddDreieckConture(NewHatch(Sign, Layer)->GrfExpBaseInfo()->Points(), X1, Y1, X2, Y2, Orient);
}

void TKClass_GrfExpGroup::AddHalfDreieckConture(TKClass_GrfExpPoints* DestPoints, qint32 X1, qint32 Y1, qint32 X2,
                                                qint32 Y2)
{
    // One half of the Orient 1 triangle, with a right angle: tip (100, 100) and sizes 10 and 20
    // give (110, 80) and (100, 80).
    DestPoints->AddXY(X1, Y1);
    DestPoints->AddXY(X1 + X2, Y1 - Y2);
    DestPoints->AddXY(X1, Y1 - Y2);
}

void TKClass_GrfExpGroup::AddHalfDreieck(const TKClass_Line& Line, qint32 Layer, qint32 X1, qint32 Y1, qint32 X2,
                                         qint32 Y2)
{
    TKClass_GrfExpOutLine* element = NewOutLine(Line, Layer, exolt_linepoly);
    element->Closed = true;
    AddHalfDreieckConture(element->GrfExpBaseInfo()->Points(), X1, Y1, X2, Y2);
}

void TKClass_GrfExpGroup::AddHalfDreieckHatch(const TKClass_GraphicSign& Sign, qint32 Layer, qint32 X1, qint32 Y1,
                                              qint32 X2, qint32 Y2)
{
    AddHalfDreieckConture(NewHatch(Sign, Layer)->GrfExpBaseInfo()->Points(), X1, Y1, X2, Y2);
}

void TKClass_GrfExpGroup::AddPolyline(const TKClass_Line& Line, qint32 Layer, const TKClass_PolyPoints& PolyPoints,
                                      bool Closed)
{
    TKClass_GrfExpOutLine* element = NewOutLine(Line, Layer, exolt_linepoly);
    element->Closed = Closed;
    TKClass_GrfExpPoints* points = element->GrfExpBaseInfo()->Points();
    // Positions without a point are skipped. If fewer than three pairs remain, a LINE is written
    // and Closed has no effect.
    for (qsizetype i = 0; i < PolyPoints.Count(); ++i)
        if (const TKClass_PolyPoint* p = PolyPoints.PointAt(i))
            points->AddXY(p->X(), p->Y());
}

void TKClass_GrfExpGroup::AddPolylineHatch(const TKClass_GraphicSign& Sign, qint32 Layer,
                                           const TKClass_PolyPoints& PolyPoints)
{
    // Fewer than three points enclose no area. The test precedes NewHatch, so no empty hatch stays
    // in the group.
    if (PolyPoints.Count() < 3)
        return;
    TKClass_GrfExpPoints* points = NewHatch(Sign, Layer)->GrfExpBaseInfo()->Points();
    for (qsizetype i = 0; i < PolyPoints.Count(); ++i)
        if (const TKClass_PolyPoint* p = PolyPoints.PointAt(i))
            points->AddXY(p->X(), p->Y());
}

void TKClass_GrfExpGroup::AddEllipse(const TKClass_Line& Line, qint32 Layer, qint32 X1, qint32 Y1, qint32 X2,
                                     qint32 Y2)
{
    // The corners may come in any order, because the half axes are taken as absolute values when
    // writing.
    TKClass_GrfExpPoints* points = NewOutLine(Line, Layer, exolt_ellipse)->GrfExpBaseInfo()->Points();
    points->AddXY(X1, Y1);
    points->AddXY(X2, Y2);
}

void TKClass_GrfExpGroup::DXF_Write(const QString& LayerName, TKDXFWriter& F, quint32& Handle) const
{
    F.WriteString(0, QStringLiteral("INSERT"));
    F.WriteHandle(Handle);
    F.WriteString(100, QStringLiteral("AcDbEntity"));
    F.WriteString(8, LayerName);
    F.WriteString(100, QStringLiteral("AcDbBlockReference"));
    // DXFBlockName must be set before this and must match a block defined in the same DXF file.
    F.WriteString(2, DXFBlockName);
    // Inserted at the origin, since the group's elements carry world coordinates and need no
    // further shift.
    F.WriteInt(10, 0);
    F.WriteInt(20, 0);
    F.WriteInt(30, 0);
}

void TKClass_GrfExpGroup::DXF_WriteElements(const std::function<QString(quint8)>& LayerName, const TWO_System& World,
                                            TKDXFWriter& F, quint32& Handle) const
{
    const TKClass_GrfExpElements* elements = Elements();
    // Handles one level only: a nested group yields a reference to its block, and its own elements
    // need a separate call on that group. Items that are neither group nor element are passed
    // over.
    for (qsizetype i = 0; i < elements->Count(); ++i) {
        TK_Kolvex* item = elements->CollectionItemClass(i);
        if (const auto* group = ObjectAs<const TKClass_GrfExpGroup>(item)) {
            // A group without elements has no block to refer to.
            if (group->Elements()->Count() > 0)
                group->DXF_Write(LayerName(group->GrfExpBaseInfo()->Layer()), F, Handle);
        }
        else if (const auto* element = ObjectAs<const TKClass_GrfExpElement>(item))
            element->DXF_Write(LayerName(element->GrfExpBaseInfo()->Layer()), World, F, Handle);
    }
}
