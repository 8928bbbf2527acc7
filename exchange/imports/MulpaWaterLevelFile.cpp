/*
 * Reads water-level readings from a text file or a dBASE table and appends them to the caller's
 * TKWaterLevelFile, which is never cleared here. Text goes from ReadWaterLevelTextFile through
 * line-end cleanup into ReadWaterLevelLines, which counts unusable lines in Skipped.
 * ReadWaterLevelDBase finds its columns by name, converts each row and sorts before it appends; a
 * cell that is no number leaves its depth or level empty and the row stays. Both paths share
 * scaled, so depths come out as the same kind of metre text.
 */
#include "exchange/imports/MulpaWaterLevelFile.h"

#include "core/messages/EKolvexError.h"
#include "core/util/TextFiles.h"
#include "db/connection/KDO_DBaseTable.h"

#include <QtCore/QDate>
#include <QtCore/QTime>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace MulpaWaterLevelFile_impl {
namespace {

constexpr quint16 kMsgInvalidStructure = 7587;

// Only the ASCII digits 0 to 9 pass, and an empty text fails, so callers need no separate check
// for it.
bool allDigits(const QString& Text)
{
    return !Text.isEmpty() && std::all_of(Text.begin(), Text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A number of hundredths or tenths as a storage text.
QString scaled(qint64 Value, int Divisor)
{
    // Fifteen significant digits hide the binary rounding of the division: 1234 with divisor 100
    // gives "12.34". Trailing zeros are not written, so 1230 gives "12.3".
    return QString::number(double(Value) / Divisor, 'g', 15);
}

// dd.mm.yyyy of a dBASE date as OGR gives it ("yyyy/mm/dd" or "yyyy-mm-dd"); the text as it
// is otherwise.
QString dbaseDate(const QString& Text)
{
    const QString text = Text.trimmed();
    for (const QString& format : {u"yyyy/MM/dd"_s, u"yyyy-MM-dd"_s, u"yyyyMMdd"_s, u"dd.MM.yyyy"_s}) {
        // Only as many characters as the format has are parsed, so a time after the date does no
        // harm: "2024/03/05 00:00:00" is cut to ten characters and gives "05.03.2024".
        const QDate date = QDate::fromString(text.left(format.size()), format);
        if (date.isValid())
            return date.toString(u"dd.MM.yyyy"_s);
    }
    return text;
}

// hh:mm of a time column ("0830", "830", "08:30"); the text as it is otherwise.
QString dbaseTime(const QString& Text)
{
    const QString text = Text.trimmed();
    if (allDigits(text) && text.size() <= 4) {
        // Padding on the left restores lost leading zeros: "830" becomes "0830" and then "08:30",
        // "5" becomes "00:05". "2400" is no valid time and is returned unchanged.
        const QTime time = QTime::fromString(text.rightJustified(4, u'0'), u"hhmm"_s);
        if (time.isValid())
            return time.toString(u"hh:mm"_s);
    }
    return text;
}

// A whole number of a dBASE numeric text; false for no number.
bool dbaseInteger(const QString& Text, qint64& Value)
{
    bool ok = false;
    const double number = Text.trimmed().toDouble(&ok);
    // The limit stays below 2^53, where a double still holds every whole number exactly, and keeps
    // llround within qint64. On false, Value is left as it was.
    if (!ok || !std::isfinite(number) || std::fabs(number) > 9e15)
        return false;
    Value = qint64(std::llround(number));
    return true;
}

} // namespace
} // namespace MulpaWaterLevelFile_impl

void ReadWaterLevelLines(QStringList Lines, TKWaterLevelFile& File)
{
    using namespace MulpaWaterLevelFile_impl;
    // Sorting brings equal lines together, which the comparison with the previous line relies on.
    // It also sets the order of the readings, by text and not by number: point 10 comes before
    // point 9.
    Lines.sort();
    QString previous;
    bool first = true;
    for (const QString& raw : std::as_const(Lines)) {
        // The raw lines are compared, so two lines that differ only in their blanks both count. A
        // repeated line that does not parse is counted as skipped once.
        const bool repeated = !first && raw == previous;
        first = false;
        previous = raw;
        const QString line = raw.simplified();
        if (line.isEmpty() || line.startsWith(u'#') || repeated)
            continue;
        const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
        bool pointOK = false;
        const qint64 point = parts.isEmpty() ? 0 : parts.at(0).toLongLong(&pointOK);
        if (parts.size() < 4 || !pointOK) {
            ++File.Skipped;
            continue;
        }
        const QString& dateText = parts.at(1);
        const QString& timeText = parts.at(2);
        const QDate date = dateText.size() == 8 && allDigits(dateText) ? QDate::fromString(dateText, u"ddMMyyyy"_s) : QDate();
        const QTime time = timeText.size() == 4 && allDigits(timeText) ? QTime::fromString(timeText, u"hhmm"_s) : QTime();
        if (!date.isValid() || !time.isValid()) {
            ++File.Skipped;
            continue;
        }
        TKWaterLevelReading reading;
        // Going through the integer drops leading zeros, "0012" becomes "12", as in the dBASE
        // path.
        reading.Point = QString::number(point);
        reading.Date = date.toString(u"dd.MM.yyyy"_s);
        reading.Time = time.toString(u"hh:mm"_s);
        bool depthOK = false;
        // A depth that is no integer, such as "12.5", leaves Depth empty but keeps the reading.
        const qint64 depth = parts.at(3).toLongLong(&depthOK);
        if (depthOK)
            reading.Depth = scaled(depth, 100);
        if (parts.size() > 4) {
            bool temperatureOK = false;
            const qint64 temperature = parts.at(4).toLongLong(&temperatureOK);
            if (temperatureOK && temperature != 0)
                reading.Temperature = scaled(temperature, 10);
        }
        File.Readings.append(reading);
    }
}

void ReadWaterLevelTextFile(const QString& FileName, TKWaterLevelFile& File)
{
    QString text = LoadTextFile(FileName);
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    ReadWaterLevelLines(text.split(u'\n'), File);
}

void ReadWaterLevelDBase(const QString& FileName, TKWaterLevelFile& File)
{
    using namespace MulpaWaterLevelFile_impl;
    TKDOTableFile table(u"IMPORTMULPA"_s, FileName, TKDOTableFileKind::DBase, true);
    const QStringList names = table.TableNames();
    QStringList columns;
    QList<QStringList> rows;
    // Without a table the column list stays empty, so the column check below raises the structure
    // error.
    if (!names.isEmpty())
        table.ReadTable(names.first(), columns, rows);
    const auto column = [&columns](const QString& Name) -> qsizetype {
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (columns.at(i).trimmed().compare(Name, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    };
    const qsizetype point = column(u"MUL"_s);
    const qsizetype date = column(u"DATUM"_s);
    const qsizetype depth = column(u"ABSTICH"_s);
    const qsizetype level = column(u"MNN"_s);
    const qsizetype time = column(u"ZEIT"_s);
    if (point < 0 || date < 0 || depth < 0 || level < 0)
        throw EKolvexError::CreateResFmt(kMsgInvalidStructure, {u"MUL,ABSTICH,DATUM,MNN"_s});
    // A row shorter than the column list yields empty texts instead of an access past its end.
    const auto cell = [](const QStringList& Row, qsizetype Index) { return Index < Row.size() ? Row.at(Index) : QString(); };
    struct TRow {
        double Point = 0;
        QDate Date;
        TKWaterLevelReading Reading;
    };
    QList<TRow> readings;
    for (const QStringList& row : std::as_const(rows)) {
        TRow entry;
        qint64 number = 0;
        entry.Reading.Point = cell(row, point).trimmed();
        // A point that is no number keeps its text and sorts as 0.
        if (dbaseInteger(entry.Reading.Point, number)) {
            entry.Point = double(number);
            entry.Reading.Point = QString::number(number);
        }
        entry.Reading.Date = dbaseDate(cell(row, date));
        // A date that could not be normalised gives an invalid QDate, which sorts before the valid
        // ones of its point.
        entry.Date = QDate::fromString(entry.Reading.Date, u"dd.MM.yyyy"_s);
        if (time >= 0)
            entry.Reading.Time = dbaseTime(cell(row, time));
        if (dbaseInteger(cell(row, depth), number))
            entry.Reading.Depth = scaled(number, 100);
        if (dbaseInteger(cell(row, level), number))
            entry.Reading.Level = scaled(number, 100);
        readings.append(entry);
    }
    // The time is not compared; the stable sort keeps readings of one point and day in table
    // order.
    std::stable_sort(readings.begin(), readings.end(), [](const TRow& a, const TRow& b) {
        if (a.Point != b.Point)
            return a.Point < b.Point;
        return a.Date < b.Date;
    });
    for (const TRow& entry : std::as_const(readings))
        File.Readings.append(entry.Reading);
}
