#pragma once

// File format writer: a change of the written bytes needs a round-trip test.

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

// A spreadsheet workbook in the binary format of the older spreadsheet files (".xls": BIFF8
// records in a compound document file) with one worksheet of number, text and blank cells.
// Numbers may carry a date, date-time or time format, so that readers see date cells.
// Cells are collected in memory; WorkbookStream gives the record stream, CompoundFile the
// complete file.
class TKolvexBiff8Writer {
public:
    static constexpr qint32 MaxRows = 65536;
    static constexpr qint32 MaxColumns = 256;
    // The longest cell text the format holds; longer texts are cut.
    static constexpr qint32 MaxTextLength = 32767;

    enum TNumberFormat : quint8 { bnf_General, bnf_Date, bnf_DateTime, bnf_Time };

    explicit TKolvexBiff8Writer(const QString& sheetName = QStringLiteral("Sheet1"));

    // Row and column outside the format's limits raise EKolvexError.
    void AddNumber(qint32 row, qint32 column, double value, TNumberFormat format = bnf_General);
    void AddText(qint32 row, qint32 column, const QString& text);

    qint32 RowCount() const { return FRowEnd; }
    qint32 ColumnCount() const { return FColumnEnd; }

    // The "Workbook" stream: globals (fonts, formats, cell styles, the sheet and the shared
    // strings) followed by the worksheet.
    QByteArray WorkbookStream() const;
    // The compound document with the workbook stream (version 3, 512-byte sectors).
    QByteArray CompoundFile() const;

    // A compound document holding one stream under the name (at most 31 characters).
    static QByteArray BuildCompoundFile(const QString& streamName, const QByteArray& stream);

private:
    void CheckCell(qint32 row, qint32 column);

    QString FSheetName;
    QByteArray FCells;           // NUMBER and LABELSST records in the order added
    QList<QString> FStrings;     // the shared strings in order of first use
    QHash<QString, quint32> FStringIndex;
    quint32 FStringUses = 0;
    qint32 FRowEnd = 0;          // last used row + 1
    qint32 FColumnEnd = 0;       // last used column + 1
};
