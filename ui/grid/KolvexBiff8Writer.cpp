/*
 * Builds an XLS workbook with one worksheet in memory, as BIFF8 records inside a compound
 * document. AddNumber and AddText check the cell position and append a finished cell record to a
 * shared buffer; texts go into a table without duplicates, and the cell stores an index.
 * WorkbookStream writes the global records, the string table and then the sheet around the
 * buffered cells, and CompoundFile wraps that stream in sectors. Cells appear in the order they
 * were added, and the output holds those added before the call.
 */
#include "ui/grid/KolvexBiff8Writer.h"

#include "core/messages/EKolvexError.h"

#include <QtCore/QtEndian>

#include <cstring>

namespace KolvexBiff8Writer_impl {
namespace {

// Record types.
constexpr quint16 recBOF = 0x0809;
constexpr quint16 recEOF = 0x000A;
constexpr quint16 recCodePage = 0x0042;
constexpr quint16 recWindow1 = 0x003D;
constexpr quint16 recDateMode = 0x0022;
constexpr quint16 recFont = 0x0031;
constexpr quint16 recXF = 0x00E0;
constexpr quint16 recStyle = 0x0293;
constexpr quint16 recBoundSheet = 0x0085;
constexpr quint16 recSST = 0x00FC;
constexpr quint16 recContinue = 0x003C;
constexpr quint16 recExtSST = 0x00FF;
constexpr quint16 recDimensions = 0x0200;
constexpr quint16 recWindow2 = 0x023E;
constexpr quint16 recNumber = 0x0203;
constexpr quint16 recLabelSST = 0x00FD;

// The largest record body of the format.
constexpr int MaxRecordData = 8224;

// Cell styles: 15 style entries, then the general cell style and the number formats.
constexpr quint16 xfGeneral = 15;
// These indexes are positions in the sequence of XF records that WorkbookStream writes: the style
// entries take 0 to 14, general is 15 and the formats follow. Reordering those records would
// change the format of cells.
constexpr quint16 xfDate = 16;
constexpr quint16 xfDateTime = 17;
constexpr quint16 xfTime = 18;

// Built-in number formats: "m/d/yy", "m/d/yy h:mm", "h:mm".
constexpr quint16 fmtDate = 14;
constexpr quint16 fmtDateTime = 22;
constexpr quint16 fmtTime = 20;

void putU8(QByteArray& out, quint8 v)
{
    out.append(char(v));
}
void putU16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}
void putU32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}
void putU64(QByteArray& out, quint64 v)
{
    char b[8];
    qToLittleEndian(v, b);
    out.append(b, 8);
}
// Copies the bits of the double into an integer so that the bytes come out little-endian on any
// host.
void putDouble(QByteArray& out, double v)
{
    quint64 bits = 0;
    static_assert(sizeof(bits) == sizeof(v));
    std::memcpy(&bits, &v, sizeof(v));
    putU64(out, bits);
}
// Overwrites two bytes already in the buffer, for fields whose value is known later; pos must lie
// within the written data.
void setU16(QByteArray& out, qsizetype pos, quint16 v)
{
    qToLittleEndian(v, out.data() + pos);
}
void setU32(QByteArray& out, qsizetype pos, quint32 v)
{
    qToLittleEndian(v, out.data() + pos);
}
// Writes UTF-16 code units with neither length nor terminator. A character outside the basic plane
// takes two units, which matches the counts taken from QString::size().
void putUtf16(QByteArray& out, const QString& text)
{
    for (const QChar c : text)
        putU16(out, c.unicode());
}

// The length field has 16 bits and the body is not split here, so callers must pass a body within
// MaxRecordData. The string table can grow beyond that and therefore writes its own records.
void putRecord(QByteArray& out, quint16 type, const QByteArray& data)
{
    putU16(out, type);
    putU16(out, quint16(data.size()));
    out.append(data);
}

QByteArray bof(quint16 substreamType)
{
    QByteArray d;
    putU16(d, 0x0600);          // BIFF8
    putU16(d, substreamType);   // 0x0005 workbook globals, 0x0010 worksheet
    putU16(d, 0x0DBB);          // build
    putU16(d, 0x07CC);          // year
    putU32(d, 0x00000000);      // file history
    putU32(d, 0x00000006);      // lowest version that can read the file
    return d;
}

QByteArray font()
{
    QByteArray d;
    putU16(d, 200);      // height in twips (10 pt)
    putU16(d, 0);        // attributes
    putU16(d, 0x7FFF);   // colour: automatic
    putU16(d, 400);      // weight: normal
    putU16(d, 0);        // escapement
    putU8(d, 0);         // underline
    putU8(d, 0);         // family
    putU8(d, 0);         // character set
    putU8(d, 0);
    const QString name = QStringLiteral("Arial");
    putU8(d, quint8(name.size()));
    putU8(d, 1);         // UTF-16
    putUtf16(d, name);
    return d;
}

// Gives the 20-byte body of a cell format. For example, xf(14, false) writes type 0x0001 and the
// flag 0x04, so its date format applies instead of the one of the parent style.
QByteArray xf(quint16 formatIndex, bool style)
{
    QByteArray d;
    putU16(d, 0);                              // font 0
    putU16(d, formatIndex);
    putU16(d, style ? 0xFFF5 : 0x0001);        // locked; style entries: style bit, no parent
    putU8(d, 0x20);                            // aligned at the bottom
    putU8(d, 0);                               // rotation
    putU8(d, 0);                               // indent
    putU8(d, (!style && formatIndex != 0) ? 0x04 : 0x00); // the cell style sets its format
    putU32(d, 0);                              // borders
    putU32(d, 0);
    putU16(d, 0x20C0);                         // pattern colours: automatic
    return d;
}

// The shared string table with its continuation records and the index of every eighth (or
// more) string that readers use to find strings quickly.
void putSharedStrings(QByteArray& out, const QList<QString>& strings, quint32 uses)
{
    const quint32 unique = quint32(strings.size());
    // Keeps the index at 128 buckets or fewer, so it fits one record. 1023 strings give 8 per
    // bucket and 128 buckets; 1024 give 9 per bucket and 114 buckets.
    const quint16 perBucket = quint16(std::max<quint32>(8, unique / 128 + 1));
    struct TBucket {
        quint32 StreamPos;
        quint16 RecordOffset;
    };
    // Bucket positions are offsets in out, so out must hold the workbook stream from its first
    // byte.
    QList<TBucket> buckets;

    qsizetype recordStart = out.size();
    // Writes the header with length 0; endRecord fills in the length once the body is complete. A
    // record must be ended before the next begins, because recordStart is overwritten here.
    auto beginRecord = [&](quint16 type) {
        recordStart = out.size();
        putU16(out, type);
        putU16(out, 0);
    };
    auto endRecord = [&]() { setU16(out, recordStart + 2, quint16(out.size() - recordStart - 4)); };
    // Body bytes still free in the current record; the 4 header bytes do not count.
    auto space = [&]() { return MaxRecordData - int(out.size() - recordStart - 4); };

    beginRecord(recSST);
    // First the number of text cells, then the number of distinct strings.
    putU32(out, uses);
    putU32(out, unique);
    for (quint32 i = 0; i < unique; ++i) {
        const QString& text = strings[qsizetype(i)];
        // The string header never splits; the first character goes with it.
        if (space() < 3 + (text.isEmpty() ? 0 : 2)) {
            endRecord();
            beginRecord(recContinue);
        }
        // Taken after a possible change of record, so the position is where the string really
        // starts. The record offset includes the header: the first string has offset 12, from 4
        // header bytes and the two counts.
        if (i % perBucket == 0)
            buckets.append({quint32(out.size()), quint16(out.size() - recordStart)});
        putU16(out, quint16(text.size()));
        putU8(out, 1);   // UTF-16 characters
        qsizetype done = 0;
        while (done < text.size()) {
            // Whole characters only; an odd byte at the end stays unused. A first string of 5000
            // characters finds 8213 bytes free and writes 4106 characters, and the other 894 go
            // into the continuation record.
            qsizetype n = std::min<qsizetype>(text.size() - done, space() / 2);
            if (n == 0) {
                // The characters go on in a continuation record that repeats the flag byte.
                endRecord();
                beginRecord(recContinue);
                putU8(out, 1);
                continue;
            }
            putUtf16(out, text.mid(done, n));
            done += n;
        }
    }
    endRecord();

    QByteArray ext;
    putU16(ext, perBucket);
    for (const TBucket& b : buckets) {
        putU32(ext, b.StreamPos);
        putU16(ext, b.RecordOffset);
        putU16(ext, 0);
    }
    putRecord(out, recExtSST, ext);
}

// Compound document constants.
constexpr quint32 FreeSect = 0xFFFFFFFF;
constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 FatSect = 0xFFFFFFFD;
constexpr quint32 DifSect = 0xFFFFFFFC;
constexpr quint32 NoStream = 0xFFFFFFFF;
constexpr int SectorSize = 512;
// 128 sector numbers of 4 bytes each.
constexpr int EntriesPerSector = SectorSize / 4;
// The allocation table sectors that the header itself can list: 76 bytes of fields and 109 entries
// of 4 bytes fill its 512 bytes.
constexpr int HeaderDifat = 109;
// Streams below this size would belong into the mini stream; the workbook is padded to it.
constexpr int MiniStreamCutoff = 4096;

// Each entry is 128 bytes, so four fill a directory sector. The name field has 64 bytes: cutting
// at 31 characters leaves room for the terminating zero, which the stored length includes
// ("Workbook" gives 18). An empty name has length 0 and marks an unused entry.
QByteArray directoryEntry(const QString& name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    QByteArray d;
    QByteArray nameBytes;
    putUtf16(nameBytes, name.left(31));
    if (!name.isEmpty())
        putU16(nameBytes, 0);
    const quint16 nameLength = quint16(nameBytes.size());
    nameBytes.append(QByteArray(64 - nameBytes.size(), '\0'));
    d.append(nameBytes);
    putU16(d, nameLength);
    putU8(d, type);
    putU8(d, type == 0 ? 0 : 1);  // black
    putU32(d, NoStream);          // left sibling
    putU32(d, NoStream);          // right sibling
    putU32(d, child);
    d.append(QByteArray(16, '\0')); // class id
    putU32(d, 0);                 // state bits
    putU64(d, 0);                 // created
    putU64(d, 0);                 // modified
    putU32(d, start);
    putU64(d, size);
    return d;
}

} // namespace
} // namespace KolvexBiff8Writer_impl

TKolvexBiff8Writer::TKolvexBiff8Writer(const QString& sheetName)
    : FSheetName(sheetName.left(31))
{
}

// Throws before the caller has stored anything, so a rejected cell leaves the writer unchanged.
// The message counts rows and columns from 1, the parameters from 0.
void TKolvexBiff8Writer::CheckCell(qint32 row, qint32 column)
{
    if (row < 0 || row >= MaxRows || column < 0 || column >= MaxColumns) {
        EKolvexError e = EKolvexError::CreateStr(
            QStringLiteral("The cell (%1, %2) lies outside the %3 rows and %4 columns of the XLS format.")
                .arg(row + 1)
                .arg(column + 1)
                .arg(MaxRows)
                .arg(MaxColumns));
        throw e;
    }
    // The ends lie one past the last used row and column, as the dimensions record needs them: a
    // single cell (4, 2) gives 5 and 3.
    FRowEnd = std::max(FRowEnd, row + 1);
    FColumnEnd = std::max(FColumnEnd, column + 1);
}

// The value is written as it is and the format only selects the cell style. Dates and times must
// therefore arrive as serial day numbers, with the time as the fraction of a day.
void TKolvexBiff8Writer::AddNumber(qint32 row, qint32 column, double value, TNumberFormat format)
{
    using namespace KolvexBiff8Writer_impl;
    CheckCell(row, column);
    quint16 xfIndex = xfGeneral;
    switch (format) {
    case bnf_General: xfIndex = xfGeneral; break;
    case bnf_Date: xfIndex = xfDate; break;
    case bnf_DateTime: xfIndex = xfDateTime; break;
    case bnf_Time: xfIndex = xfTime; break;
    }
    putU16(FCells, recNumber);
    // Body length: row, column and style with 2 bytes each, and 8 for the double.
    putU16(FCells, 14);
    putU16(FCells, quint16(row));
    putU16(FCells, quint16(column));
    putU16(FCells, xfIndex);
    putDouble(FCells, value);
}

void TKolvexBiff8Writer::AddText(qint32 row, qint32 column, const QString& text)
{
    using namespace KolvexBiff8Writer_impl;
    CheckCell(row, column);
    // Cut before the lookup, so that texts equal up to the limit share one table entry.
    const QString cut = text.left(MaxTextLength);
    // Adding "A", "B", "A" stores the indexes 0, 1, 0, with two strings in the table and a use
    // count of three.
    auto it = FStringIndex.constFind(cut);
    quint32 index = 0;
    if (it == FStringIndex.constEnd()) {
        index = quint32(FStrings.size());
        FStrings.append(cut);
        FStringIndex.insert(cut, index);
    } else {
        index = *it;
    }
    ++FStringUses;
    putU16(FCells, recLabelSST);
    putU16(FCells, 10);
    putU16(FCells, quint16(row));
    putU16(FCells, quint16(column));
    putU16(FCells, xfGeneral);
    putU32(FCells, index);
}

// The record order is part of the format: the globals with fonts, cell formats, sheet entry and
// strings come first, then the sheet as a substream of its own. Both substreams run from BOF to
// EOF.
QByteArray TKolvexBiff8Writer::WorkbookStream() const
{
    using namespace KolvexBiff8Writer_impl;
    QByteArray out;
    putRecord(out, recBOF, bof(0x0005));
    {
        QByteArray d;
        putU16(d, 1200);   // UTF-16
        putRecord(out, recCodePage, d);
    }
    {
        QByteArray d;
        putU16(d, 0);        // position
        putU16(d, 0);
        putU16(d, 0x4000);   // size
        putU16(d, 0x2000);
        putU16(d, 0x0038);   // scroll bars and sheet tabs shown
        putU16(d, 0);        // active sheet
        putU16(d, 0);        // first visible tab
        putU16(d, 1);        // selected sheets
        putU16(d, 0x0258);   // tab bar ratio
        putRecord(out, recWindow1, d);
    }
    {
        QByteArray d;
        putU16(d, 0);        // dates count from 1900
        putRecord(out, recDateMode, d);
    }
    // Font index 4 does not exist in the format: five records give the indexes 0 to 3 and 5.
    for (int i = 0; i < 5; ++i)
        putRecord(out, recFont, font());
    for (int i = 0; i < 15; ++i)
        putRecord(out, recXF, xf(0, true));
    putRecord(out, recXF, xf(0, false));
    putRecord(out, recXF, xf(fmtDate, false));
    putRecord(out, recXF, xf(fmtDateTime, false));
    putRecord(out, recXF, xf(fmtTime, false));
    {
        QByteArray d;
        putU16(d, 0x8000);   // built-in style of entry 0
        putU8(d, 0);         // "Normal"
        putU8(d, 0xFF);
        putRecord(out, recStyle, d);
    }
    qsizetype sheetPosField = 0;
    {
        QByteArray d;
        putU32(d, 0);        // stream position of the sheet, set below
        putU8(d, 0);         // visible
        putU8(d, 0);         // worksheet
        putU8(d, quint8(FSheetName.size()));
        putU8(d, 1);
        putUtf16(d, FSheetName);
        // Skips the 4-byte record header, since the position is the first field of the body. It
        // must be taken before the record is appended.
        sheetPosField = out.size() + 4;
        putRecord(out, recBoundSheet, d);
    }
    putSharedStrings(out, FStrings, FStringUses);
    putRecord(out, recEOF, QByteArray());

    // The size of the stream at this point is the offset of the sheet's BOF, so this has to run
    // before that record is written.
    setU32(out, sheetPosField, quint32(out.size()));
    putRecord(out, recBOF, bof(0x0010));
    {
        QByteArray d;
        putU32(d, 0);
        putU32(d, quint32(FRowEnd));
        putU16(d, 0);
        putU16(d, quint16(FColumnEnd));
        putU16(d, 0);
        putRecord(out, recDimensions, d);
    }
    {
        QByteArray d;
        putU16(d, 0x06B6);   // grid lines, headers, zeros, outline symbols, selected, active
        putU16(d, 0);        // top row
        putU16(d, 0);        // left column
        putU32(d, 0x40);     // grid line colour: automatic
        putU16(d, 0);        // zoom in page break preview
        putU16(d, 0);        // zoom in normal view
        putU32(d, 0);
        putRecord(out, recWindow2, d);
    }
    // The buffer already holds complete records with headers and is copied in unchanged.
    out.append(FCells);
    putRecord(out, recEOF, QByteArray());
    return out;
}

QByteArray TKolvexBiff8Writer::CompoundFile() const
{
    return BuildCompoundFile(QStringLiteral("Workbook"), WorkbookStream());
}

// Lays out a header, the stream, one directory sector, the allocation table and, if needed, its
// extension sectors. The sector numbers computed first must match the order in which the parts are
// appended below.
QByteArray TKolvexBiff8Writer::BuildCompoundFile(const QString& streamName, const QByteArray& stream)
{
    using namespace KolvexBiff8Writer_impl;
    QByteArray data = stream;
    if (data.size() < MiniStreamCutoff)
        data.append(QByteArray(MiniStreamCutoff - data.size(), '\0'));
    // Taken before the padding to whole sectors: a stream of 5000 bytes is recorded as 5000 but
    // occupies 10 sectors, or 5120 bytes.
    const quint32 streamSize = quint32(data.size());
    const qsizetype padded = (data.size() + SectorSize - 1) / SectorSize * SectorSize;
    data.append(QByteArray(padded - data.size(), '\0'));

    // Sectors: the stream, one directory sector, the allocation table, its extension.
    const quint32 streamSectors = quint32(padded / SectorSize);
    const quint32 dirSector = streamSectors;
    quint32 fatSectors = 0;
    quint32 difatSectors = 0;
    // The allocation table also has to cover its own sectors, so the counts are repeated until
    // they settle. With 127 stream sectors, the first pass needs 1 table sector, the second needs
    // 2 for a total of 129, and the third confirms 2.
    for (;;) {
        const quint32 total = streamSectors + 1 + fatSectors + difatSectors;
        const quint32 needFat = (total + EntriesPerSector - 1) / EntriesPerSector;
        // An extension sector lists 127 table sectors and uses its last slot as a link. 110 table
        // sectors need one extension sector, 237 need two.
        const quint32 needDifat = needFat > quint32(HeaderDifat)
            ? (needFat - HeaderDifat + EntriesPerSector - 2) / (EntriesPerSector - 1)
            : 0;
        if (needFat == fatSectors && needDifat == difatSectors)
            break;
        fatSectors = needFat;
        difatSectors = needDifat;
    }
    // Sector numbers leave out the header, so sector n starts at byte (n + 1) * 512.
    const quint32 firstFat = dirSector + 1;
    const quint32 firstDifat = firstFat + fatSectors;

    // Entries past the last sector in use keep FreeSect and fill the table to whole sectors.
    QList<quint32> fat(qsizetype(fatSectors) * EntriesPerSector, FreeSect);
    for (quint32 i = 0; i < streamSectors; ++i)
        fat[i] = (i + 1 < streamSectors) ? i + 1 : EndOfChain;
    fat[dirSector] = EndOfChain;
    for (quint32 i = 0; i < fatSectors; ++i)
        fat[firstFat + i] = FatSect;
    for (quint32 i = 0; i < difatSectors; ++i)
        fat[firstDifat + i] = DifSect;

    QByteArray out;
    out.reserve(SectorSize * qsizetype(1 + firstDifat + difatSectors));
    // Header.
    out.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    out.append(QByteArray(16, '\0'));
    putU16(out, 0x003E);
    putU16(out, 0x0003);
    putU16(out, 0xFFFE);
    putU16(out, 9);       // 512-byte sectors
    putU16(out, 6);       // 64-byte mini sectors
    out.append(QByteArray(6, '\0'));
    putU32(out, 0);       // directory sectors (version 3: 0)
    putU32(out, fatSectors);
    putU32(out, dirSector);
    putU32(out, 0);       // transaction
    putU32(out, MiniStreamCutoff);
    putU32(out, EndOfChain); // no mini allocation table
    putU32(out, 0);
    putU32(out, difatSectors ? firstDifat : EndOfChain);
    putU32(out, difatSectors);
    for (int i = 0; i < HeaderDifat; ++i)
        putU32(out, quint32(i) < fatSectors ? firstFat + quint32(i) : FreeSect);

    out.append(data);

    QByteArray dir;
    // The child number 1 is the index of the stream entry that follows, so these entries must keep
    // their order. The root has no start sector and size 0 because there is no mini stream.
    dir.append(directoryEntry(QStringLiteral("Root Entry"), 5, 1, EndOfChain, 0));
    dir.append(directoryEntry(streamName, 2, NoStream, 0, streamSize));
    // Two unused entries fill the directory sector to 512 bytes.
    dir.append(directoryEntry(QString(), 0, NoStream, 0, 0));
    dir.append(directoryEntry(QString(), 0, NoStream, 0, 0));
    out.append(dir);

    for (const quint32 entry : fat)
        putU32(out, entry);

    // Goes on where the header's list ended, at table sector 109. Slots beyond the last table
    // sector are written as free.
    quint32 nextFat = HeaderDifat;
    for (quint32 s = 0; s < difatSectors; ++s) {
        for (int i = 0; i < EntriesPerSector - 1; ++i) {
            putU32(out, nextFat < fatSectors ? firstFat + nextFat : FreeSect);
            ++nextFat;
        }
        // The last slot of each extension sector names the next one, or ends the chain.
        putU32(out, s + 1 < difatSectors ? firstDifat + s + 1 : EndOfChain);
    }
    return out;
}
