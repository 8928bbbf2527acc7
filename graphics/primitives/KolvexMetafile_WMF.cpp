// The Windows-metafile writer: a placeable metafile of the standard records, with the format's
// 16-bit coordinates (the page scaled down to fit 32767 units, figures clamped to the signed
// 16-bit range), 8-bit
// texts in the system code page and no clipping. (libwmf's canvas writes past its own buffers
// on 64-bit systems, so the records are written here.)

#include "graphics/primitives/KolvexMetafile.h"

#include "core/util/CodePages.h"

#include <QtCore/QByteArray>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cmath>
#include <optional>

namespace KolvexMetafile_WMF_impl {
namespace {

constexpr quint16 META_EOF = 0x0000;
constexpr quint16 META_SETBKCOLOR = 0x0201;
constexpr quint16 META_SETBKMODE = 0x0102;
constexpr quint16 META_SETPOLYFILLMODE = 0x0106;
constexpr quint16 META_SETTEXTCOLOR = 0x0209;
constexpr quint16 META_SETTEXTALIGN = 0x012E;
constexpr quint16 META_SETWINDOWORG = 0x020B;
constexpr quint16 META_SETWINDOWEXT = 0x020C;
constexpr quint16 META_SELECTOBJECT = 0x012D;
constexpr quint16 META_DELETEOBJECT = 0x01F0;
constexpr quint16 META_CREATEPENINDIRECT = 0x02FA;
constexpr quint16 META_CREATEBRUSHINDIRECT = 0x02FC;
constexpr quint16 META_CREATEFONTINDIRECT = 0x02FB;
constexpr quint16 META_POLYGON = 0x0324;
constexpr quint16 META_RECTANGLE = 0x041B;
constexpr quint16 META_POLYLINE = 0x0325;
constexpr quint16 META_POLYPOLYGON = 0x0538;
constexpr quint16 META_TEXTOUT = 0x0521;
constexpr quint16 META_STRETCHDIB = 0x0F43;
constexpr qint32 kMaxCoordinate = 32767;
// The counts are written as signed words and polylines are cut into pieces of this size, so the
// limit stays well below 32767.
constexpr qsizetype kMaxPoints = 16000;   // a record's point count is 16 bits

// Collects the records in FBody and keeps what the metafile header needs later: the largest record
// in FMaxRecord and the number of object slots in the size of FUsed. FFactor scales page units to
// the format's units.
class TWriter {
public:
    explicit TWriter(double factor)
        : FFactor(factor)
    {
    }

    // Appends one record: its size in words, the function number and the parameters. The size
    // counts the three words of size and function as well, so one word of parameters gives 4. The
    // parameters must have an even number of bytes, or the size would not cover them.
    void Record(quint16 function, const QByteArray& params)
    {
        const quint32 words = quint32(3 + params.size() / 2);
        PutU32(FBody, words);
        PutU16(FBody, function);
        FBody.append(params);
        FMaxRecord = std::max(FMaxRecord, words);
    }

    // Creates an object in the lowest free slot, selects it and deletes the one it replaces.
    void Replace(quint16 function, const QByteArray& params, std::optional<quint16>& current)
    {
        Record(function, params);
        // A player puts each created object into its lowest free slot and the records refer to it
        // by that number, so the search here has to follow the same rule.
        quint16 slot = 0;
        while (slot < FUsed.size() && FUsed[slot])
            ++slot;
        if (slot == FUsed.size())
            FUsed.append(false);
        FUsed[slot] = true;
        QByteArray p;
        PutU16(p, slot);
        Record(META_SELECTOBJECT, p);
        // The old object goes only after the new one is selected, so it is never deleted while in
        // use. If the pen is in slot 0 and the brush in slot 1, a new pen takes slot 2 and frees
        // 0, which the next object then reuses.
        if (current) {
            QByteArray d;
            PutU16(d, *current);
            Record(META_DELETEOBJECT, d);
            FUsed[*current] = false;
        }
        current = slot;
    }

    // A position: the format's points are signed 16 bits, so figures beyond the page keep
    // their place up to that range.
    qint16 Clamp(qint32 v) const
    {
        // Rounding and limiting happen in double, before the narrowing, so a large value stops at
        // the edge instead of wrapping to the other sign.
        const double scaled = std::round(v * FFactor);
        return qint16(std::clamp(scaled, -32768.0, double(kMaxCoordinate)));
    }
    // A size rather than a position: negative values become 0. Callers that need a visible extent
    // raise the result to 1 themselves.
    qint16 Length(qint32 v) const
    {
        return qint16(std::clamp(std::round(v * FFactor), 0.0, double(kMaxCoordinate)));
    }

    static void PutU16(QByteArray& b, quint16 v)
    {
        char c[2];
        qToLittleEndian(v, c);
        b.append(c, 2);
    }
    static void PutI16(QByteArray& b, qint16 v) { PutU16(b, quint16(v)); }
    static void PutU32(QByteArray& b, quint32 v)
    {
        char c[4];
        qToLittleEndian(v, c);
        b.append(c, 4);
    }

    QByteArray FBody;
    // Starts at the size of a record without parameters, the smallest there is.
    quint32 FMaxRecord = 3;
    // One flag per object slot. The list never shrinks, so its size is the highest number of slots
    // in use at once.
    QList<bool> FUsed;
    double FFactor = 1.0;
};

// The bytes also serve as the key by which WindowsMetafileBytes sees whether the pen changed, so
// equal pens must give equal bytes.
QByteArray PenParams(const TKolvexMetafileRecord& r, const TWriter& w)
{
    QByteArray p;
    TWriter::PutU16(p, r.PenStyle);
    // Widths up to 1 become 0, the hairline. A wider pen keeps at least 1 after scaling, so a
    // reduced page does not turn it into a hairline.
    TWriter::PutI16(p, r.PenWidth <= 1 ? 0 : std::max<qint16>(1, w.Length(r.PenWidth)));
    TWriter::PutI16(p, 0);
    // The null pen's colour is written as 0, so null pens that differ only in colour compare equal
    // and need no new object.
    TWriter::PutU32(p, r.PenStyle == 5 ? 0 : (r.PenColor & 0xFFFFFF));
    return p;
}

QByteArray BrushParams(const TKolvexMetafileRecord& r)
{
    QByteArray p;
    const quint16 style = !r.HasBrush ? 1 : (r.BrushHatch >= 0 ? 2 : 0);   // null, hatched, solid
    TWriter::PutU16(p, style);
    TWriter::PutU32(p, r.BrushColor & 0xFFFFFF);
    // A negative hatch means none and is written as 0.
    TWriter::PutU16(p, quint16(std::max<qint8>(0, r.BrushHatch)));
    return p;
}

QByteArray FontParams(const TKolvexMetafileRecord& r, const TWriter& w)
{
    QByteArray p;
    // Negative for the character height, as opposed to the cell height. At least 1 is kept, since
    // a height of 0 would let the player choose its default size.
    TWriter::PutI16(p, qint16(-std::max<qint16>(1, w.Length(r.FontHeight))));
    TWriter::PutI16(p, 0);
    TWriter::PutI16(p, qint16(r.Escapement));
    TWriter::PutI16(p, qint16(r.Escapement));
    TWriter::PutI16(p, qint16(r.FontWeight));
    p.append(char(r.Italic ? 1 : 0));
    p.append(char(r.Underline ? 1 : 0));
    p.append(char(r.StrikeOut ? 1 : 0));
    p.append(char(1));   // default character set
    p.append(char(0));
    p.append(char(0));
    p.append(char(0));
    p.append(char(0));
    // The face name has 32 bytes including its terminator, hence the cut at 31.
    QByteArray face = EncodeSystemCodePage(r.FontFamily).left(31);
    face.append('\0');
    // Records consist of whole words. "Arial" with its zero is 6 bytes and fits; "Tahoma" has 7
    // and gets another zero.
    if (face.size() % 2)
        face.append('\0');
    p.append(face);
    return p;
}

// Writes count points from index from on, x before y; the caller makes sure that the range lies
// within the list.
QByteArray PointsParams(const QList<QPoint>& points, qsizetype from, qsizetype count, const TWriter& w)
{
    QByteArray p;
    for (qsizetype i = from; i < from + count; ++i) {
        TWriter::PutI16(p, w.Clamp(points[i].x()));
        TWriter::PutI16(p, w.Clamp(points[i].y()));
    }
    return p;
}

// Builds the parameters of a stretched bitmap: the operation, the source and target rectangles, a
// 40-byte bitmap header and the pixels. The scan lines are read as 32-bit QRgb values.
QByteArray ImageParams(const TKolvexMetafileRecord& r, const TWriter& w)
{
    const QImage& image = r.Picture;
    const int width = image.width();
    const int height = image.height();
    const int stride = ((width * 3) + 3) & ~3;
    QByteArray p;
    TWriter::PutU32(p, 0x00CC0020);   // SRCCOPY
    TWriter::PutU16(p, 0);            // RGB colours
    // Like other records of the format, this one lists its parameters in reverse order of the
    // drawing call: height before width and y before x. The source size is in picture pixels and
    // unscaled, the target in scaled page units.
    TWriter::PutI16(p, qint16(height));
    TWriter::PutI16(p, qint16(width));
    TWriter::PutI16(p, 0);
    TWriter::PutI16(p, 0);
    TWriter::PutI16(p, w.Length(r.Rect.height()));
    TWriter::PutI16(p, w.Length(r.Rect.width()));
    TWriter::PutI16(p, w.Clamp(r.Rect.y()));
    TWriter::PutI16(p, w.Clamp(r.Rect.x()));
    TWriter::PutU32(p, 40);
    TWriter::PutU32(p, quint32(width));
    TWriter::PutU32(p, quint32(height));
    TWriter::PutU16(p, 1);
    TWriter::PutU16(p, 24);
    TWriter::PutU32(p, 0);
    TWriter::PutU32(p, quint32(stride * height));
    TWriter::PutU32(p, 0);
    TWriter::PutU32(p, 0);
    TWriter::PutU32(p, 0);
    TWriter::PutU32(p, 0);
    // Rows go from the last line up, as a positive bitmap height requires. Each row starts as
    // zeros of the padded length, so the padding bytes are defined and the record keeps an even
    // size.
    for (int y = height - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray row(stride, '\0');
        for (int x = 0; x < width; ++x) {
            row[3 * x] = char(qBlue(line[x]));
            row[3 * x + 1] = char(qGreen(line[x]));
            row[3 * x + 2] = char(qRed(line[x]));
        }
        p.append(row);
    }
    return p;
}

} // namespace
} // namespace KolvexMetafile_WMF_impl

// Turns the recording into records inside a TWriter and puts the two headers in front at the end,
// because they hold totals known only then. Pens, brushes, fonts and modes are written only when
// they change.
QByteArray WindowsMetafileBytes(const TKolvexMetafileRecording& Recording)
{
    using namespace KolvexMetafile_WMF_impl;
    const qint32 longest = std::max(Recording.Size.width(), Recording.Size.height());
    // A page within the limit keeps its units; a longer one shrinks evenly in both directions. A
    // longest side of 65534 gives a factor of 0.5.
    const double factor = longest > kMaxCoordinate ? double(kMaxCoordinate) / longest : 1.0;
    TWriter w(factor);
    // At least 1, so an empty or strongly reduced side still gives a usable window.
    const qint16 width = std::max<qint16>(1, w.Length(Recording.Size.width()));
    const qint16 height = std::max<qint16>(1, w.Length(Recording.Size.height()));

    // The placeable header maps the window onto the picture: no map mode of its own, which
    // players take differently without a viewport.
    QByteArray p;
    TWriter::PutI16(p, 0);
    TWriter::PutI16(p, 0);
    w.Record(META_SETWINDOWORG, p);
    p.clear();
    TWriter::PutI16(p, height);
    TWriter::PutI16(p, width);
    w.Record(META_SETWINDOWEXT, p);

    std::optional<quint16> pen;
    std::optional<quint16> brush;
    std::optional<quint16> font;
    // The parameters of the objects now selected. Comparing bytes is enough to tell whether a
    // record needs a new object.
    QByteArray penNow, brushNow, fontNow;
    // An invisible rectangle over the whole page first: players that size the picture by the
    // extent of its figures (libwmf does) then keep the page, not only what is drawn on it.
    {
        TKolvexMetafileRecord frame;
        frame.PenStyle = 5;
        penNow = PenParams(frame, w);
        w.Replace(META_CREATEPENINDIRECT, penNow, pen);
        brushNow = BrushParams(frame);
        w.Replace(META_CREATEBRUSHINDIRECT, brushNow, brush);
        QByteArray q;
        // The corners are written in the order bottom, right, top, left.
        TWriter::PutI16(q, height);
        TWriter::PutI16(q, width);
        TWriter::PutI16(q, 0);
        TWriter::PutI16(q, 0);
        w.Record(META_RECTANGLE, q);
    }
    // What the player currently has set; empty means not written yet, so the first use always
    // writes a record. Figures and texts share bkMode, which makes a text after an opaque figure
    // switch it and the next such figure switch it back.
    std::optional<quint16> bkMode, fillMode;
    std::optional<quint32> bkColor, textColor;
    bool alignSet = false;
    auto setWord = [&w](quint16 function, quint16 value, std::optional<quint16>& current) {
        if (current == value)
            return;
        QByteArray q;
        TWriter::PutU16(q, value);
        w.Record(function, q);
        current = value;
    };
    // The same as setWord for colours, which take two words and lose their top byte.
    auto setColor = [&w](quint16 function, quint32 value, std::optional<quint32>& current) {
        if (current == value)
            return;
        QByteArray q;
        TWriter::PutU32(q, value & 0xFFFFFF);
        w.Record(function, q);
        current = value;
    };

    for (const TKolvexMetafileRecord& r : Recording.Records) {
        if (r.Kind == TKolvexMetafileRecord::kmrPolygon || r.Kind == TKolvexMetafileRecord::kmrPolyline) {
            if (r.Points.isEmpty())
                continue;
            const QByteArray penParams = PenParams(r, w);
            if (penParams != penNow) {
                w.Replace(META_CREATEPENINDIRECT, penParams, pen);
                penNow = penParams;
            }
            const QByteArray brushParams = BrushParams(r);
            if (brushParams != brushNow) {
                w.Replace(META_CREATEBRUSHINDIRECT, brushParams, brush);
                brushNow = brushParams;
            }
            // The background mode matters for hatches and styled pens only; a solid figure is
            // written opaque, which players draw without any transparency.
            const bool styled = (r.HasBrush && r.BrushHatch >= 0) || (r.PenStyle >= 1 && r.PenStyle <= 4);
            setWord(META_SETBKMODE, (r.Opaque || !styled) ? 2 : 1, bkMode);
            setColor(META_SETBKCOLOR, r.BkColor, bkColor);
            if (r.Kind == TKolvexMetafileRecord::kmrPolyline) {
                // Long lines are cut into pieces that share their end point, so no gap appears.
                // With 20000 points the first piece holds points 0 to 15999 and the second starts
                // again at 15999 with 4001. The condition prevents a last piece of a single point.
                for (qsizetype from = 0; from + 1 < r.Points.size(); from += kMaxPoints - 1) {
                    const qsizetype count = std::min(kMaxPoints, r.Points.size() - from);
                    QByteArray q;
                    TWriter::PutI16(q, qint16(count));
                    q.append(PointsParams(r.Points, from, count, w));
                    w.Record(META_POLYLINE, q);
                }
                continue;
            }
            setWord(META_SETPOLYFILLMODE, r.Winding ? 2 : 1, fillMode);
            QList<int> counts;
            qsizetype total = 0;
            for (int c : r.Counts) {
                if (c <= 0 || c > kMaxPoints)
                    continue;
                counts.append(c);
                total += c;
            }
            // The points of all outlines go into one record, which unlike a polyline cannot be cut
            // without changing the fill. The check against the list's size keeps PointsParams
            // within it.
            if (counts.isEmpty() || total > kMaxPoints || total > r.Points.size())
                continue;
            QByteArray q;
            // A single outline takes the plain polygon record; several need the count of outlines
            // and their sizes ahead of the points.
            if (counts.size() == 1) {
                TWriter::PutI16(q, qint16(counts.first()));
                q.append(PointsParams(r.Points, 0, counts.first(), w));
                w.Record(META_POLYGON, q);
            } else {
                TWriter::PutU16(q, quint16(counts.size()));
                for (int c : counts)
                    TWriter::PutU16(q, quint16(c));
                q.append(PointsParams(r.Points, 0, total, w));
                w.Record(META_POLYPOLYGON, q);
            }
        } else if (r.Kind == TKolvexMetafileRecord::kmrText) {
            if (r.Points.isEmpty())
                continue;
            const QByteArray fontParams = FontParams(r, w);
            if (fontParams != fontNow) {
                w.Replace(META_CREATEFONTINDIRECT, fontParams, font);
                fontNow = fontParams;
            }
            // No other record changes the alignment, so once is enough for the whole metafile.
            if (!alignSet) {
                QByteArray q;
                TWriter::PutU16(q, 24);   // base line, left
                w.Record(META_SETTEXTALIGN, q);
                alignSet = true;
            }
            setColor(META_SETTEXTCOLOR, r.TextColor, textColor);
            setWord(META_SETBKMODE, 1, bkMode);
            QByteArray text = EncodeSystemCodePage(r.Text).left(kMaxPoints);
            QByteArray q;
            // The count is taken before the padding, so an odd text does not gain a zero
            // character.
            TWriter::PutI16(q, qint16(text.size()));
            if (text.size() % 2)
                text.append('\0');
            q.append(text);
            TWriter::PutI16(q, w.Clamp(r.Points.first().y()));
            TWriter::PutI16(q, w.Clamp(r.Points.first().x()));
            w.Record(META_TEXTOUT, q);
        } else if (r.Kind == TKolvexMetafileRecord::kmrImage) {
            // The source size is written as signed words, so larger pictures cannot be expressed
            // and are left out.
            if (r.Picture.isNull() || r.Picture.width() > kMaxCoordinate || r.Picture.height() > kMaxCoordinate)
                continue;
            w.Record(META_STRETCHDIB, ImageParams(r, w));
        }
    }
    // The end record counts towards the body, so it is written before the sizes are taken.
    w.Record(META_EOF, {});

    // The placeable header, the metafile header and the records.
    QByteArray placeable;
    TWriter::PutU32(placeable, 0x9AC6CDD7);
    TWriter::PutU16(placeable, 0);
    TWriter::PutI16(placeable, 0);
    TWriter::PutI16(placeable, 0);
    TWriter::PutI16(placeable, width);
    TWriter::PutI16(placeable, height);
    // Units per inch shrink with the page so that the printed size stays the same: 96 dpi at a
    // factor of 0.5 becomes 48. The limits keep the word from being 0 or overflowing.
    TWriter::PutU16(placeable, quint16(std::clamp(std::lround(Recording.Dpi * factor), 1L, 65535L)));
    TWriter::PutU32(placeable, 0);
    // The checksum is the exclusive or of the ten words before it, so it has to be computed after
    // all of them are in place and before it is appended itself.
    quint16 checksum = 0;
    for (qsizetype i = 0; i < placeable.size(); i += 2)
        checksum ^= qFromLittleEndian<quint16>(placeable.constData() + i);
    TWriter::PutU16(placeable, checksum);

    QByteArray header;
    TWriter::PutU16(header, 1);        // memory metafile
    TWriter::PutU16(header, 9);        // header words
    TWriter::PutU16(header, 0x0300);
    // The size in words covers this header and the records but not the placeable header in front.
    TWriter::PutU32(header, quint32(9 + w.FBody.size() / 2));
    TWriter::PutU16(header, quint16(std::max<qsizetype>(1, w.FUsed.size())));
    TWriter::PutU32(header, w.FMaxRecord);
    TWriter::PutU16(header, 0);
    return placeable + header + w.FBody;
}
