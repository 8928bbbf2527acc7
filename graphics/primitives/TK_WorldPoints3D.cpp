// STORED FORMAT: world points. A change needs a round-trip test.
#include "graphics/primitives/TK_WorldPoints3D.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_Property.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"

#include <QtCore/QFile>
#include <QtCore/QStringDecoder>

#include <cmath>
#include <optional>

// Stores 3D points and moves them in and out of text. AddFromASCII takes lines of x, y, z from a
// list, LoadFromUngenerateTin streams a file whose lines start with an id, and SaveToUngenerateTin
// writes lines with or without one. Both readers split lines into number fields and pass over
// those that do not parse, then store points through AddPoint. The file reader gets its lines from
// TLineReader, which limits the memory used and deals with the encoding.
void TKClass_WorldPoint3D::InitProperties()
{
    TK_Kolvex::InitProperties();
    for (const quint8 ident : {PropX, PropY, PropZ})
        InitProperty(ClassOf<TK_PropertyReal>(), ident);
}

void TKClass_WorldPoints3D::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_WorldPoint3D>());
}

TKClass_WorldPoint3D* TKClass_WorldPoints3D::Point(qsizetype Index) const
{
    return ObjectAs<TKClass_WorldPoint3D>(CollectionItemClass(Index));
}

TKClass_WorldPoint3D* TKClass_WorldPoints3D::AddPoint(double AX, double AY, double AZ)
{
    auto* point = ObjectAs<TKClass_WorldPoint3D>(AddClassToCollection(ClassOf<TKClass_WorldPoint3D>()));
    point->SetX(AX);
    point->SetY(AY);
    point->SetZ(AZ);
    return point;
}

void TKClass_WorldPoints3D::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_WorldPoint3D>();
    options.MinItemCount = 0;
}

namespace TK_WorldPoints3D_impl {
namespace {

constexpr quint16 kMsgUnableToOpen = 1686;
// 65536 bytes per read. Lines may cross the border between two chunks, which Next handles by
// appending piece by piece.
constexpr qint64 kChunkSize = 64 * 1024;

qsizetype FieldCount(const TNumberFields& fields)
{
    qsizetype count = 0;
    // Stops at the first empty field, so only leading filled fields count: "7", "", "9" gives 1.
    while (count < qsizetype(fields.size()) && !fields[size_t(count)].isEmpty())
        ++count;
    return count;
}

bool ToNumber(const QString& field, double& value)
{
    // Infinite and NaN values are refused too, as they would spoil the bounds kept by
    // LoadFromUngenerateTin.
    return TryTextToFloat(field, u'.', value) && std::isfinite(value);
}

QString FixedText(double value) { return QString::number(value, 'f', 5); }

// The lines of a text file, one at a time and at most TinMaxLineLength bytes each, so that
// neither a huge file nor a huge line is held in memory. Numbers are ASCII in UTF-8 and in the
// system code page alike, and no other byte can start or continue a number field, so those
// files are taken as bytes (a UTF-8 byte-order mark dropped); a UTF-16 file (by its
// byte-order mark) is decoded, its characters beyond Latin-1 read as "?".
class TLineReader {
public:
    explicit TLineReader(QFile& file) : FFile(file) {}

    // The next line without its end; false at the end of the file. Overlong is set for a line
    // longer than the cap, whose text is then dropped.
    bool Next(QByteArray& line, bool& overlong)
    {
        line.clear();
        overlong = false;
        // Tells a last line without a line end from the end of the file: "a\nb" gives "a", then
        // "b", then false, and a closing "\n" adds no empty line.
        bool any = false;
        for (;;) {
            if (FPos >= FBuffer.size() && !Fill()) {
                if (line.endsWith('\r'))
                    line.chop(1);
                return any;
            }
            any = true;
            const qsizetype end = FBuffer.indexOf('\n', FPos);
            const qsizetype stop = end < 0 ? FBuffer.size() : end;
            if (!overlong) {
                // The length is tested before appending, so line never grows past the cap. A
                // carriage return counts towards it.
                if (line.size() + (stop - FPos) > TinMaxLineLength) {
                    // The flag stays set while the rest of the line is skipped, so the next call
                    // starts at a true line start.
                    overlong = true;
                    line.clear();
                } else {
                    line.append(FBuffer.constData() + FPos, stop - FPos);
                }
            }
            FPos = stop;
            if (end >= 0) {
                ++FPos;
                // Removed only once the line is complete, since "\r" may close one chunk and "\n"
                // open the next.
                if (line.endsWith('\r'))
                    line.chop(1);
                return true;
            }
        }
    }

private:
    bool Fill()
    {
        FBuffer = FFile.read(kChunkSize);
        FPos = 0;
        // A byte-order mark counts only at the very start of the file, so later chunks skip this
        // test.
        if (FFirst) {
            FFirst = false;
            if (FBuffer.startsWith("\xEF\xBB\xBF"))
                FPos = 3;
            else if (FBuffer.startsWith("\xFF\xFE"))
                FDecoder.emplace(QStringConverter::Utf16LE);
            else if (FBuffer.startsWith("\xFE\xFF"))
                FDecoder.emplace(QStringConverter::Utf16BE);
            if (FDecoder)
                FPos = 2;
        }
        if (FDecoder) {
            // The decoder is kept between chunks because a character may be split across two of
            // them.
            const QString text = FDecoder->decode(QByteArrayView(FBuffer).sliced(FPos));
            FBuffer = text.toLatin1();
            FPos = 0;
            // A chunk can decode to nothing, for example one that holds only the mark. Returning
            // false then would look like the end of the file.
            if (FBuffer.isEmpty() && !FFile.atEnd())
                return Fill();
        }
        return FPos < FBuffer.size();
    }

    // Not owned: the file must be open and outlive the reader.
    QFile& FFile;
    QByteArray FBuffer;
    qsizetype FPos = 0;
    bool FFirst = true;
    std::optional<QStringDecoder> FDecoder;
};

} // namespace
} // namespace TK_WorldPoints3D_impl

void TKClass_WorldPoints3D::AddFromASCII(const TStringList& AList)
{
    using namespace TK_WorldPoints3D_impl;
    TNumberFields fields;
    for (qsizetype i = 0; i < AList.Count(); ++i) {
        // Points are added to those already there, unlike in LoadFromUngenerateTin, which clears
        // them first.
        SplitNumberFields(AList.Strings(i), u'.', fields, false);
        if (FieldCount(fields) < 3)
            continue;
        double x = 0;
        double y = 0;
        double z = 0;
        if (ToNumber(fields[0], x) && ToNumber(fields[1], y) && ToNumber(fields[2], z))
            AddPoint(x, y, z);
    }
}

void TKClass_WorldPoints3D::LoadFromUngenerateTin(const QString& FileName, TKLU_UngResult& UngResult)
{
    using namespace TK_WorldPoints3D_impl;
    FreeAll();
    UngResult = TKLU_UngResult();
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EKolvexError::CreateResFmt(kMsgUnableToOpen, {FileName});
    IKolvexInteraction& interaction = KolvexInteraction();
    TLineReader reader(file);
    TNumberFields fields;
    QByteArray bytes;
    bool overlong = false;
    while (reader.Next(bytes, overlong)) {
        interaction.IncProgressPosition();
        if (interaction.ActionCancelled()) {
            UngResult.Cancelled = true;
            break;
        }
        if (UngResult.PntC >= TinMaxPoints) {
            UngResult.OverMaxPP = true;
            // The remaining lines are still read, though not parsed, so progress and cancelling
            // keep working to the end of the file.
            continue;
        }
        if (overlong)
            continue;
        // Exponents may be written with D, which the number parser is not given: "1.5D+03" becomes
        // "1.5E+03", that is 1500.
        bytes.replace('D', 'E');
        SplitNumberFields(QString::fromLatin1(bytes), u'.', fields, false);
        if (FieldCount(fields) < 4)
            continue;
        // Field 0 is the id, which is neither checked nor stored; the fields 7, 10, 20, 5 give the
        // point (10, 20, 5).
        double x = 0;
        double y = 0;
        double z = 0;
        if (!ToNumber(fields[1], x) || !ToNumber(fields[2], y) || !ToNumber(fields[3], z))
            continue;
        // All three numbers have parsed by now, so a rejected line changes neither bounds nor
        // count. Z has no bounds.
        UngResult.MinX = qMin(UngResult.MinX, x);
        UngResult.MaxX = qMax(UngResult.MaxX, x);
        UngResult.MinY = qMin(UngResult.MinY, y);
        UngResult.MaxY = qMax(UngResult.MaxY, y);
        ++UngResult.PntC;
        AddPoint(x, y, z);
    }
    file.close();
    // A cancelled load leaves no points, while UngResult still holds the count and bounds reached
    // so far.
    if (UngResult.Cancelled)
        FreeAll();
}

void TKClass_WorldPoints3D::SaveToUngenerateTin(TStringList& List, bool WriteID) const
{
    using namespace TK_WorldPoints3D_impl;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_WorldPoint3D* point = Point(i);
        if (!point)
            continue;
        // Ids are the index plus 1. Without them a line has three fields, which AddFromASCII takes
        // but LoadFromUngenerateTin passes over. Coordinates are rounded to five decimals, so
        // 0.000004 is written as 0.00000.
        QString line = WriteID ? QString::number(i + 1) + u' ' : QString();
        line += FixedText(point->X()) + u' ' + FixedText(point->Y()) + u' ' + FixedText(point->Z());
        List.Add(line);
    }
    List.Add(QStringLiteral("END"));
}
