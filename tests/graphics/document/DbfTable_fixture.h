/*
 * Builds a complete dBASE III table in memory, so that tests need no binary file on disk. DbfTable
 * appends header, field descriptors, records and end mark in file order to one byte array, and
 * kSideTableFields gives a ready field list for it. The header states sizes that the later bytes
 * must match exactly.
 */
#pragma once
// Side tables of ungenerate line files for tests: a dBASE III table written byte by byte.
#include <QtCore/QByteArray>
#include <QtCore/QList>

namespace KolvexDbfFixture {

// A dBASE III table written byte by byte: fields (name, type, length) and rows of texts.
struct TDbfField {
    QByteArray Name;
    char Type;
    quint8 Length;
};

inline QByteArray DbfTable(const QList<TDbfField>& fields, const QList<QList<QByteArray>>& rows)
{
    QByteArray bytes;
    const auto u16 = [&](quint16 v) { bytes.append(char(v & 0xFF)).append(char(v >> 8)); };
    const auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            bytes.append(char((v >> (8 * i)) & 0xFF));
    };
    // Starts at 1 for the deletion flag in front of each record. With kSideTableFields the lengths
    // add up to 68, so a record takes 69 bytes.
    quint16 recordSize = 1;
    for (const TDbfField& field : fields)
        recordSize += field.Length;
    bytes.append(char(0x03)).append(char(124)).append(char(1)).append(char(1));
    u32(quint32(rows.size()));
    // Offset of the first record: 32 bytes of header, 32 per field and the 0x0D terminator. Ten
    // fields give 353, written low byte first as 0x61 0x01.
    u16(quint16(32 + 32 * fields.size() + 1));
    u16(recordSize);
    bytes.append(QByteArray(20, '\0'));
    for (const TDbfField& field : fields) {
        // Cutting at 10 characters leaves at least one zero byte in the 11-byte name slot.
        QByteArray name = field.Name.left(10);
        name.append(QByteArray(11 - name.size(), '\0'));
        bytes.append(name).append(field.Type).append(QByteArray(4, '\0'));
        bytes.append(char(field.Length)).append(char(0)).append(QByteArray(14, '\0'));
    }
    bytes.append(char(0x0D));
    for (const QList<QByteArray>& row : rows) {
        bytes.append(' ');
        for (qsizetype i = 0; i < fields.size(); ++i) {
            // A row shorter than the field list yields empty, blank-filled cells. Longer texts are
            // cut to the field length, which keeps the pad size from going negative.
            const QByteArray value = row.value(i).left(fields[i].Length);
            const QByteArray pad(fields[i].Length - value.size(), ' ');
            // Numbers are right-aligned, other types left-aligned: "12" in an N field of length 3
            // becomes " 12".
            bytes.append(fields[i].Type == 'N' ? pad + value : value + pad);
        }
    }
    bytes.append(char(0x1A));
    return bytes;
}

inline const QList<TDbfField> kSideTableFields = {
    {"POLYID", 'N', 10},   {"SIGNTAB", 'C', 8},   {"SIGNID", 'N', 10},    {"SIGNCOL", 'N', 10},
    {"BKCOL", 'N', 10},    {"TRANSP", 'N', 1},    {"SIGNPENW", 'N', 3},   {"OUTLPENID", 'N', 3},
    {"OUTLPENCOL", 'N', 10}, {"OUTLPENW", 'N', 3},
};

} // namespace KolvexDbfFixture
