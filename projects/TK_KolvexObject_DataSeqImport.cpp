// Data-sequence imports of the project object: column files (plain and CSV), Uniplot files with
// their column descriptions, and laser-fluorescence soundings (a header file with its standard
// waveform, total intensity and waveform files), with the recalculation of the latter's basis.
#include "projects/TK_KolvexObject.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextFiles.h"
#include "core/util/TextUtils.h"
#include "measurements/TK_DataSeqImportFilter.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <array>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_DataSeqImport_impl {
namespace {

constexpr quint16 kRegisterType = 10;
// The depth field of this structure sets how many decimals imported depths are written with;
// without the structure or the field, DATASEQ_ImportASCII uses 2.
constexpr quint16 kValueType = 11;
constexpr qint32 kFieldSequenceID = 2;
constexpr qint32 kFieldDepth = 3;
constexpr qint32 kFieldValue = 4;
constexpr qint32 kProgressMax = 1000;
constexpr qsizetype kMaxUniplotSeries = 128;
constexpr qint32 kTirnColumns = 300;
const QString kTirnFilterName = u"TIRNSOND"_s;
// Marks the one series that takes text. Its name is compared without SeriesNamePrefix, since the
// prefix goes into the table name only and the series keeps its own name.
const QString kTestNameSeries = u"TestName"_s;

// Reads a whole file: 1686 when it cannot be opened, the device's error when a read fails.
QByteArray readFileBytes(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EKolvexError::CreateResFmt(1686, {fileName});
    QByteArray bytes;
    std::array<char, 65536> buffer{};
    // Reads block by block because a negative count reveals a read error halfway through the file,
    // which QFile::readAll could not tell apart from a short file.
    for (;;) {
        const qint64 count = file.read(buffer.data(), qint64(buffer.size()));
        if (count < 0)
            throw EKolvexError::CreateStr(file.errorString());
        if (count == 0)
            break;
        bytes.append(buffer.data(), qsizetype(count));
    }
    return bytes;
}

// Splits decoded text into lines without their line ends, so "a\r\nb\r\n" gives "a" and "b". Empty
// lines inside the text stay in the list, which keeps index + 1 equal to the line number used in
// messages.
QStringList textLines(const QByteArray& bytes)
{
    QStringList lines = DecodeTextFileBytes(bytes).split(u'\n');
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    // The split leaves an empty piece after a final line feed, and one empty string for empty
    // text. Just one such piece is dropped, so an empty file gives an empty list.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

void showLine(qsizetype lineNumber, qsizetype done, qsizetype total)
{
    if (lineNumber % 50 != 1)
        return;
    IKolvexInteraction& interaction = KolvexInteraction();
    interaction.SetActionTxt(GetResMessage(2079) + u' ' + QString::number(lineNumber));
    // Scales to the range the action scope was opened with: 500 of 2000 lines done gives position
    // 250. The product is formed in 64 bits because done * 1000 could overflow a 32-bit size.
    if (total > 0)
        interaction.SetPosition(qint32(qint64(done) * kProgressMax / total));
}

// Rejects infinities and NaN as well as unreadable text. Callers use value only after a true
// result, as it may have been overwritten before the check fails.
bool finiteNumber(const QString& text, double& value)
{
    return StrToRealChecked(text, value) && std::isfinite(value);
}

// A field of a data line as a number: left-trimmed, the decimal delimiter and the alternative
// one turned into "."; a number written with an exponent keeps its text.
bool fieldNumber(const QString& field, QChar decimal, QChar alternative, double& value, QString& exponentText)
{
    // With a comma as decimal delimiter, "1,5E-3" gives the value 0.0015 and the exponent text
    // "1.5E-3". writePoint stores that text as it is, because two fixed decimals would leave
    // nothing of such a number.
    QString text = TrimLeftText(field);
    exponentText.clear();
    if (text.isEmpty())
        return false;
    text.replace(decimal, u'.');
    // A blank as the alternative delimiter means that there is none.
    if (alternative != u' ')
        text.replace(alternative, u'.');
    if (!finiteNumber(text, value))
        return false;
    if (text.contains(u'E', Qt::CaseInsensitive))
        exponentText = text.trimmed();
    return true;
}

qint32 sequenceID(const TKClass_Table* table)
{
    return TKClass_KolvexObject::TTABS_GetTempTabID(table->GetDescriptor());
}

// Common way into a value table for imported points, gaps and calculated values. The sequence
// field ties the record to its table; the caller supplies the record number and has to keep it
// running.
TKClass_Record* appendValue(TKClass_Table* table, qint32 recordID, const QString& depth, const QString& value)
{
    TKClass_Record* record = table->GetTableData()->AppendRecord(recordID, true);
    record->SetValue(kFieldSequenceID, QString::number(sequenceID(table)));
    record->SetValue(kFieldDepth, depth);
    record->SetValue(kFieldValue, value);
    return record;
}

// Reads the data rows of one import into the series of the filter.
class TDataRowReader {
public:
    // The decimal delimiter is taken from the filter here, so the filter must be fully set up
    // first. A block holds twice the reduction because flushBlock writes up to two points for it:
    // a reduction of 5 collects 10 readings and keeps their minimum and maximum.
    TDataRowReader(TKClass_DataSeqImportFilter& filter, qint32 depthDecimals)
        : FFilter(filter), FDepthDecimals(depthDecimals), FDecimal(filter.GetDecimalDelimiterC()),
          FBlockSize(2 * std::max(filter.UsedReduction, 1))
    {
        // A filter serves many imports: nothing written or read by an earlier one counts.
        for (qsizetype i = 0; i < filter.GetSeriesCount(); ++i) {
            // A leftover last point could make writePoint drop the first row of this import as a
            // repeat, and a leftover latest point could be written by finish() although it came
            // from another file.
            filter.GetSerie(i)->HasLastWritten = false;
            filter.GetSerie(i)->HasLatest = false;
        }
    }

    // False when the row is rejected (its depth is not a number).
    template <typename Fields>
    bool processRow(const Fields& fields)
    {
        // The depth is checked before any series is touched, so a rejected row leaves no records
        // behind in some series and none in others.
        double depth = 0;
        QString depthExponent;
        const qint32 depthField = FFilter.DepthField();
        if (depthField < 0 || depthField >= qint32(fields.size()) ||
            !fieldNumber(fields[size_t(depthField)], FDecimal, FFilter.AlternatDecChar, depth, depthExponent))
            return false;
        for (qsizetype i = 0; i < FFilter.GetSeriesCount(); ++i) {
            TKClass_DataSeqImportSerie* serie = FFilter.GetSerie(i);
            // A series without a table is passed over but still occupies its column, because the
            // column follows from the index i.
            if (!serie->DataTable)
                continue;
            // Series i reads column FirstSeriesField + i. A row that is too short gives empty
            // text, which is handled like an unreadable value.
            const qint64 field = qint64(FFilter.FirstSeriesField()) + i;
            const QString text = field >= 0 && field < qint64(fields.size()) ? fields[size_t(field)] : QString();
            double value = 0;
            QString exponent;
            // What is not a number becomes text in the test name series and a gap elsewhere.
            // Several unreadable values in a row give a single gap, since addGap does nothing once
            // the last record has no value.
            if (!fieldNumber(text, FDecimal, FFilter.AlternatDecChar, value, exponent)) {
                if (serie->Name() == kTestNameSeries)
                    writeText(*serie, depth, text.trimmed());
                else
                    addGap(*serie, 0.01);
                continue;
            }
            if (FFilter.UsedReduction <= 1) {
                writePoint(*serie, depth, value, exponent);
                continue;
            }
            ++serie->CurrentReduction;
            // Strict comparisons here and for the maximum keep the first of several equal
            // readings, so in a block of identical values both extremes are the same point.
            if (value < serie->RedMinValue) {
                serie->RedMinValue = value;
                serie->RedMinDepth = depth;
                serie->RedMinText = exponent;
            }
            if (value > serie->RedMaxValue) {
                serie->RedMaxValue = value;
                serie->RedMaxDepth = depth;
                serie->RedMaxText = exponent;
            }
            // The first reading is written at once so that the curve starts at its true beginning,
            // even when the extremes of the first block lie deeper. It still takes part in that
            // block.
            if (serie->FirstValue) {
                writePoint(*serie, depth, value, exponent);
                serie->FirstValue = false;
            }
            serie->HasLatest = true;
            serie->LatestDepth = depth;
            serie->LatestValue = value;
            serie->LatestText = exponent;
            if (serie->CurrentReduction >= FBlockSize)
                flushBlock(*serie);
        }
        return true;
    }

    // With reduction: the unfinished blocks and the last point read of every series.
    void finish()
    {
        if (FFilter.UsedReduction <= 1)
            return;
        for (qsizetype i = 0; i < FFilter.GetSeriesCount(); ++i) {
            TKClass_DataSeqImportSerie* serie = FFilter.GetSerie(i);
            if (!serie->DataTable)
                continue;
            if (serie->CurrentReduction > 0)
                flushBlock(*serie);
            // The latest point closes the curve at its true end. If the flush has just written
            // this very point, writePoint drops the repeat.
            if (serie->HasLatest)
                writePoint(*serie, serie->LatestDepth, serie->LatestValue, serie->LatestText);
        }
    }

    // A record without value Step below the series' last record, when that one has a value;
    // its depth, -1 when none was added.
    double addGap(TKClass_DataSeqImportSerie& serie, double step)
    {
        TKClass_Table* table = serie.DataTable;
        const qsizetype count = table ? table->GetRecordCount() : 0;
        // A gap needs a value above it: an empty table and a table that already ends in a gap get
        // none.
        if (count == 0 || table->GetRecord(count - 1)->GetValueEmpty(kFieldValue))
            return -1;
        double last = 0;
        if (!finiteNumber(table->GetRecord(count - 1)->GetValue(kFieldDepth), last))
            return -1;
        // The last depth is read back from the table, so the series' depth offset is already taken
        // off and must not be subtracted again as store() does. After 12.50 a step of 0.01 gives a
        // gap at 12.51.
        const double gap = last + step;
        // The stored depth is rounded to the depth decimals, while the depth returned to the
        // caller is not.
        appendValue(table, serie.RecordCount++, FloatToStrFixedDot(gap, FDepthDecimals), QString());
        return gap;
    }

private:
    // Reduces the collected readings to their extremes, written in order of depth. Readings of 3
    // at 1.0, 9 at 1.1 and 1 at 1.2 leave 9 at 1.1 followed by 1 at 1.2.
    void flushBlock(TKClass_DataSeqImportSerie& serie)
    {
        // With a single reading the minimum and the maximum are the same point, so one write is
        // enough. An empty block writes nothing.
        if (serie.CurrentReduction == 1) {
            writePoint(serie, serie.RedMinDepth, serie.RedMinValue, serie.RedMinText);
        } else if (serie.CurrentReduction > 1) {
            const bool minFirst = serie.RedMinDepth <= serie.RedMaxDepth;
            if (minFirst) {
                writePoint(serie, serie.RedMinDepth, serie.RedMinValue, serie.RedMinText);
                writePoint(serie, serie.RedMaxDepth, serie.RedMaxValue, serie.RedMaxText);
            } else {
                writePoint(serie, serie.RedMaxDepth, serie.RedMaxValue, serie.RedMaxText);
                writePoint(serie, serie.RedMinDepth, serie.RedMinValue, serie.RedMinText);
            }
        }
        // The next block starts with limits far outside ordinary readings, so that its first
        // reading replaces both the minimum and the maximum.
        serie.CurrentReduction = 0;
        serie.RedMinValue = 1.7e38;
        serie.RedMaxValue = -1.7e38;
    }

    // Stores a number as text, with the decimal delimiter of the import file when that is a comma.
    void writePoint(TKClass_DataSeqImportSerie& serie, double depth, double value, const QString& exponent)
    {
        QString text = exponent.isEmpty() ? FloatToStrFixedDot(value, serie.Decimals()) : exponent;
        if (FDecimal == u',')
            text.replace(u'.', u',');
        // Compares the text as it would be stored, so two readings at one depth that differ only
        // beyond the series' decimals count as the same. Different values at one depth are both
        // kept.
        if (serie.HasLastWritten && serie.LastWrittenDepth == depth && serie.LastWrittenValue == text)
            return;
        store(serie, depth, text);
    }

    // Keeps one text per depth: a second text at the depth just written is dropped even if it
    // differs, unlike numbers in writePoint.
    void writeText(TKClass_DataSeqImportSerie& serie, double depth, const QString& text)
    {
        if (serie.HasLastWritten && serie.LastWrittenDepth == depth)
            return;
        store(serie, depth, text);
    }

    void store(TKClass_DataSeqImportSerie& serie, double depth, const QString& text)
    {
        // RecordCount holds the number of the next record, starting at 1 from
        // DATASEQ_PrepareImport.
        appendValue(serie.DataTable, serie.RecordCount++, FloatToStrFixedDot(depth - serie.DepthOffset, FDepthDecimals),
                    text);
        serie.HasLastWritten = true;
        // Remembers the depth as read, before the offset is taken off, because writePoint and
        // writeText compare it with depths straight from the file.
        serie.LastWrittenDepth = depth;
        serie.LastWrittenValue = text;
    }

    TKClass_DataSeqImportFilter& FFilter;
    qint32 FDepthDecimals;
    QChar FDecimal;
    qint32 FBlockSize;
};

// The fixed columns of a Uniplot data line: characters 1-5, 6-14, 15-24, then 11 each.
TNumberFields uniplotColumns(const QString& line)
{
    TNumberFields columns;
    columns[0] = line.mid(0, 5);
    columns[1] = line.mid(5, 9);
    columns[2] = line.mid(14, 10);
    for (qsizetype k = 3; k < qsizetype(columns.size()); ++k) {
        // Zero-based start of column k: 24 for k = 3, 35 for k = 4. Columns that begin beyond the
        // end of the line stay empty.
        const qsizetype start = 11 * k - 9;
        if (start >= line.size())
            break;
        columns[size_t(k)] = line.mid(start, 11);
    }
    return columns;
}

// Cuts at the first colon only, so "Test Name: A:1" gives "A:1"; a line without a colon gives an
// empty string.
QString textAfterColon(const QString& line)
{
    const qsizetype colon = line.indexOf(u':');
    return colon < 0 ? QString() : line.mid(colon + 1).trimmed();
}

[[noreturn]] void invalidLine(const QString& text, qsizetype lineNumber)
{
    throw EKolvexError::CreateResFmt(1618, {text, qint64(lineNumber)});
}

QString withExtension(const QString& fileName, const QString& extension)
{
    // Only the last suffix is exchanged: "data/S1.a.HDR" with ".PST" becomes "data/S1.a.PST". The
    // folder is cut from the given name itself, so a relative path stays relative.
    const QFileInfo info(fileName);
    const QString base = info.completeBaseName();
    const QString folder = fileName.left(fileName.size() - info.fileName().size());
    return EFO_FindPathNoCase(folder + base + extension);
}

// The basis is part of the table name with one decimal, so bases that round to the same tenth
// share a name.
QString wvName(const QString& sign, double basis)
{
    return GetResMessage(9096) + sign + u" ("_s + FloatToStrFixedDot(basis, 1) + u')';
}

} // namespace
} // namespace TK_KolvexObject_DataSeqImport_impl

namespace dsi = TK_KolvexObject_DataSeqImport_impl;

// ---------------------------------------------------------------------------------------------
// Entry point and finishing steps

void TKClass_KolvexObject::DATASEQ_Import(TKClass_DataSeqImportFilter& ImportFilter)
{
    DATASEQ_Import(ImportFilter, &dsi::readFileBytes);
}

// The reader supplies the bytes of a file by name, which allows data from other sources than the
// disk. One filter name selects the fluorescence sounding; any other filter is treated as a column
// file or Uniplot file.
void TKClass_KolvexObject::DATASEQ_Import(TKClass_DataSeqImportFilter& ImportFilter, const TDataSeqFileReader& Reader)
{
    if (ImportFilter.Name().compare(dsi::kTirnFilterName, Qt::CaseInsensitive) == 0)
        DATASEQ_ImportTIRN(ImportFilter, Reader);
    else
        DATASEQ_ImportASCII(ImportFilter, Reader);
}

void TKClass_KolvexObject::DATASEQ_FinishImport(bool DeleteEmpty)
{
    KolvexInteraction().SetActionTxt(GetResMessage(2080));
    if (DeleteEmpty)
        DATASEQ_DeleteEmptySndTables();
    // The imported tables are reported as updated before the recalculation is started, and empty
    // ones are removed before both.
    DATASEQ_UpdatedTempTables();
    TABLES_CalculateUpdated();
}

// ---------------------------------------------------------------------------------------------
// Column files

void TKClass_KolvexObject::DATASEQ_PrepareImport(TKClass_DataSeqImportFilter& ImportFilter)
{
    TKClass_DataSeqImportSeries* series = ImportFilter.GetImportSeries();
    // Import into one existing table: only the first series is given a table here, and one is
    // added if the filter has none.
    if (ImportFilter.ImportOneMR) {
        if (series->Count() == 0)
            series->AddSerie(QString(), 2);
        TKClass_DataSeqImportSerie* serie = series->Serie(0);
        serie->DataTable = DATASEQ_GetTable(ImportFilter.ImportOneDesc);
        if (!serie->DataTable)
            throw EKolvexError::CreateStr(u"internal Error: 4A44/191109"_s);
        // The old records are replaced, not extended, which is why the numbering restarts at 1.
        serie->DataTable->GetTableData()->ClearRecords();
        serie->RecordCount = 1;
        return;
    }
    const TKClass_TableStructure* regStructure = TABLES_FindStructure(dsi::kRegisterType);
    // Parameter descriptions are written only if the register table has a field to hold them.
    const bool withDescription = ImportFilter.IsUniplot() && regStructure &&
                                 regStructure->FieldDefs()->HasField(u"PARDESC"_s);
    for (qsizetype i = 0; i < series->Count(); ++i) {
        TKClass_DataSeqImportSerie* serie = series->Serie(i);
        if (serie->Name().isEmpty())
            serie->SetName(GetResMessage(1746) + u' ' + QString::number(i + 1));
        const QString name = ImportFilter.SeriesNamePrefix + serie->Name();
        // An existing name stops the import instead of a second table being created under it.
        if (DATASEQ_IsRegistered(name))
            throw EKolvexError::CreateResFmt(2081, {name});
        const QString descriptor = DATASEQ_ReturnFreeSndDesc();
        serie->DataTable = DATASEQ_CreateDataTable(descriptor, name);
        serie->RecordCount = 1;
        if (withDescription && serie->DataTable)
            DATASEQ_SetUniplotParamDescription(descriptor, serie->UniplotParamDescription);
    }
}

void TKClass_KolvexObject::DATASEQ_ImportASCII(TKClass_DataSeqImportFilter& ImpFilter)
{
    DATASEQ_ImportASCII(ImpFilter, &dsi::readFileBytes);
}

void TKClass_KolvexObject::DATASEQ_ImportASCII(TKClass_DataSeqImportFilter& ImpFilter, const TDataSeqFileReader& Reader)
{
    const QString fileName = ImpFilter.ImportFileName;
    qint32 depthDecimals = 2;
    if (const TKClass_TableStructure* values = TABLES_FindStructure(dsi::kValueType)) {
        if (const TKClass_FieldDef* depth = values->FieldDefs()->GetFieldDef(dsi::kFieldDepth))
            depthDecimals = depth->Field_Dec();
    }
    TKActionScope progress(quint16(2238), dsi::kProgressMax, kdaOpt_AllowCancel);
    try {
        if (ImpFilter.IsUniplot())
            importUniplot(ImpFilter, Reader, depthDecimals);
        else
            importColumns(ImpFilter, Reader, depthDecimals);
    } catch (const EKolvexError& error) {
        // An error that already carries 2082 passes unchanged, so the file is not reported twice.
        // The handler for EKolvexError has to stand first because that class is itself a
        // std::exception.
        if (error.KDError() == 2082)
            throw;
        throw EKolvexError::CreateEResFmt(error, 2082, {fileName});
    } catch (const std::exception& error) {
        throw EKolvexError::CreateEResFmt(WrapException(error), 2082, {fileName});
    }
}

// Reads the file before DATASEQ_PrepareImport, so a read failure neither creates tables nor clears
// the records of an existing target table.
void TKClass_KolvexObject::importColumns(TKClass_DataSeqImportFilter& ImpFilter, const TDataSeqFileReader& Reader,
                                         qint32 DepthDecimals)
{
    const QString fileName = ImpFilter.ImportFileName;
    const bool csv = QFileInfo(fileName).suffix().compare(u"CSV"_s, Qt::CaseInsensitive) == 0;
    QByteArray bytes;
    try {
        bytes = Reader(fileName);
    } catch (const EKolvexError& error) {
        // A file that cannot be read is not imported: nothing of it is taken over.
        if (error.KDError() == 1686)
            throw;
        EKolvexError failure = EKolvexError::CreateResFmt(2082, {fileName});
        failure.AddErrorLine(error.Message());
        throw failure;
    }
    DATASEQ_PrepareImport(ImpFilter);
    // Clears the block state of the series; the row reader built below resets only its marks for
    // the last written and latest points.
    ImpFilter.ResetReduction();
    const QStringList lines = dsi::textLines(bytes);
    dsi::TDataRowReader reader(ImpFilter, DepthDecimals);
    const QChar decimal = ImpFilter.GetDecimalDelimiterC();
    TNumberFields fields;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        dsi::showLine(i + 1, i, lines.size());
        // Cancelling ends the reading but not the import: the rows read so far are still completed
        // and calculated below.
        if (KolvexInteraction().ActionCancelled())
            break;
        const QString& line = lines.at(i);
        if (line.isEmpty())
            continue;
        SplitNumberFields(line, decimal, fields, csv);
        // The result is not needed here: heading lines and other rows without a numeric depth are
        // simply passed over.
        reader.processRow(fields);
    }
    reader.finish();
    DATASEQ_FinishImport(!ImpFilter.ImportOneMR);
}

// Builds its own filter from the column descriptions in the file. The caller's filter contributes
// the file name, the name prefix and the choice of a single target table, and its own series are
// not used.
void TKClass_KolvexObject::importUniplot(TKClass_DataSeqImportFilter& ImpFilter, const TDataSeqFileReader& Reader,
                                         qint32 DepthDecimals)
{
    const QString fileName = ImpFilter.ImportFileName;
    try {
        const QStringList lines = dsi::textLines(Reader(fileName));
        TKOwned<TKClass_DataSeqImportFilter> filter = TK_Kolvex::CreateRoot<TKClass_DataSeqImportFilter>();
        filter->SetName(u"DUNIPLOT"_s);
        filter->SetDescription(GetResMessage(9140));
        filter->PrepareBasicUniplot();
        filter->AlternatDecChar = u',';
        // Without reduction the points are written directly, so this import does not need to call
        // finish() on the row reader.
        filter->UsedReduction = 1;
        filter->ImportFileName = fileName;
        TKClass_DataSeqImportSeries* series = filter->GetImportSeries();

        bool isUniplot = false;
        bool inDescription = false;
        bool dataTable = false;
        QString testName;
        qsizetype next = 0;
        // Reads the head up to the "DATA TABLE" line. The increment still runs after that line, so
        // next then points to the first line of the table.
        for (; next < lines.size() && !dataTable; ++next) {
            const QString& line = lines.at(next);
            if (line.trimmed().isEmpty())
                continue;
            if (line.contains(u"UNIPLOT"_s, Qt::CaseInsensitive)) {
                isUniplot = true;
                continue;
            }
            if (line.contains(u"Test Name"_s)) {
                testName = dsi::textAfterColon(line);
                continue;
            }
            if (line.contains(u"TABLE DESCRIPTION"_s)) {
                inDescription = true;
                continue;
            }
            if (line.contains(u"DATA TABLE"_s)) {
                dataTable = true;
                // The test name series is added last, behind the described columns, and only if
                // the head named a test. The column calculation further down relies on this
                // position.
                if (!testName.isEmpty())
                    series->AddSerie(dsi::kTestNameSeries, 4);
                continue;
            }
            if (!inDescription || !isUniplot)
                continue;
            const qsizetype colon = line.indexOf(u':');
            const QString key = colon < 0 ? QString() : line.left(colon).trimmed();
            if (key.isEmpty())
                continue;
            // These keys describe the fixed columns at the start of a data line, which are not
            // imported as series of their own.
            static const QStringList skipped{u"COLUMN ID"_s, u"REC"_s, u"DEPTH"_s, u"TIME"_s};
            if (skipped.contains(key, Qt::CaseInsensitive))
                continue;
            if (series->Count() >= dsi::kMaxUniplotSeries)
                throw EKolvexError::CreateResFmt(1787, {fileName, qint64(dsi::kMaxUniplotSeries)});
            // A line such as "CH1: Conductivity" gives a series named "Conductivity" and keeps the
            // whole line as its parameter description.
            series->AddSerie(dsi::textAfterColon(line), 4)->UniplotParamDescription = line.trimmed();
        }
        if (!isUniplot)
            throw EKolvexError::CreateResFmt(1938, {u"UNIPLOT"_s});
        filter->CheckUniplotParamDescription();
        // A file with descriptions but no data table ends here, before any table has been created.
        if (!dataTable)
            return;
        filter->SeriesNamePrefix = ImpFilter.SeriesNamePrefix;
        filter->ImportOneMR = ImpFilter.ImportOneMR;
        filter->ImportOneDesc = ImpFilter.ImportOneDesc;
        DATASEQ_PrepareImport(*filter);

        dsi::TDataRowReader reader(*filter, DepthDecimals);
        // Column of the last series, which is the test name series if there is one. With 5 series
        // starting at column 3 this is column 7.
        const qsizetype testColumn = filter->FirstSeriesField() + series->Count() - 1;
        QString currentTest = testName;
        bool blockOpen = false;
        double depthLimit = -std::numeric_limits<double>::infinity();
        for (qsizetype i = next; i < lines.size(); ++i) {
            dsi::showLine(i + 1, i, lines.size());
            if (KolvexInteraction().ActionCancelled())
                break;
            const QString& line = lines.at(i);
            double number = 0;
            const bool hasTestName = line.contains(u"Test Name"_s);
            // A line without a number in its first five characters ends the current block of data;
            // a "Test Name" line also sets the name for the rows that follow.
            if (line.isEmpty() || hasTestName || !dsi::finiteNumber(line.left(5), number)) {
                if (hasTestName)
                    currentTest = dsi::textAfterColon(line);
                blockOpen = false;
                continue;
            }
            // The first row of a block separates it from the block before by a gap in the series.
            // If two series end at 12.50 and 12.40, the gaps are at 12.501 and 12.401 and the
            // limit becomes 12.501, so rows of the new block that repeat depths down to there are
            // skipped.
            if (!blockOpen) {
                double deepest = -std::numeric_limits<double>::infinity();
                for (qsizetype s = 0; s < series->Count(); ++s)
                    deepest = std::max(deepest, reader.addGap(*series->Serie(s), 0.001));
                if (std::isfinite(deepest))
                    depthLimit = deepest;
                blockOpen = true;
            }
            TNumberFields columns = dsi::uniplotColumns(line);
            // The data lines do not carry the current test name, so it is placed in the column
            // from which processRow reads the last series.
            if (!currentTest.isEmpty() && series->Count() > 0 && testColumn >= 0 &&
                testColumn < qsizetype(columns.size()) && series->Serie(series->Count() - 1)->Name() == dsi::kTestNameSeries)
                columns[size_t(testColumn)] = currentTest;
            double depth = 0;
            if (!dsi::finiteNumber(columns[2], depth))
                break;
            // Depths have to increase strictly; a repeated or smaller depth is skipped and leaves
            // the limit as it was.
            if (depth <= depthLimit)
                continue;
            depthLimit = depth;
            if (!reader.processRow(columns))
                break;
        }
        // A gap separates two stretches of values, so one left at the end of a series, with
        // nothing below it, is removed again.
        for (qsizetype s = 0; s < series->Count(); ++s) {
            TKClass_Table* table = series->Serie(s)->DataTable;
            const qsizetype count = table ? table->GetRecordCount() : 0;
            if (count > 0 && table->GetRecord(count - 1)->GetValueEmpty(dsi::kFieldValue))
                table->DeleteRecord(count - 1);
        }
        DATASEQ_FinishImport(true);
    } catch (const std::exception& error) {
        const EKolvexError inner = dynamic_cast<const EKolvexError*>(&error) ? *static_cast<const EKolvexError*>(&error)
                                                                             : WrapException(error);
        throw EKolvexError::CreateEResFmt(inner, 1686, {fileName});
    }
}

// ---------------------------------------------------------------------------------------------
// Fluorescence soundings

void TKClass_KolvexObject::DATASEQ_ImportTIRN(TKClass_DataSeqImportFilter& ImpFilter)
{
    DATASEQ_ImportTIRN(ImpFilter, &dsi::readFileBytes);
}

void TKClass_KolvexObject::DATASEQ_ImportTIRN(TKClass_DataSeqImportFilter& ImpFilter, const TDataSeqFileReader& Reader)
{
    // Kept separately because readLines below puts the name of the file being read into the
    // filter.
    const QString headerName = ImpFilter.ImportFileName;
    TKActionScope progress(quint16(2238), dsi::kProgressMax, kdaOpt_AllowCancel);
    // Reads one file of the sounding; failures other than opening name the file.
    const auto readLines = [&](const QString& fileName, const std::function<void(const QStringList&)>& body) {
        ImpFilter.ImportFileName = fileName;
        QStringList lines;
        try {
            lines = dsi::textLines(Reader(fileName));
        } catch (const EKolvexError& error) {
            // A file that cannot be opened keeps its own error 1686; other failures are wrapped in
            // 1629 with the file name.
            if (error.KDError() == 1686)
                throw;
            throw EKolvexError::CreateEResFmt(error, 1629, {fileName});
        }
        try {
            body(lines);
        } catch (const EKolvexError& error) {
            throw EKolvexError::CreateEResFmt(error, 1629, {fileName});
        } catch (const std::exception& error) {
            throw EKolvexError::CreateEResFmt(WrapException(error), 1629, {fileName});
        }
    };

    // These results pass from file to file, which fixes the order of reading: the header gives the
    // area and the limits, the standard waveform gives the total, and both later files are scaled
    // by that total.
    double standardArea = 0;
    qint32 limitA = 0, limitB = 0, limitC = 0;
    readLines(headerName, [&](const QStringList& lines) {
        if (lines.size() < 10)
            dsi::invalidLine(QString(), 10);
        const QString area = lines.at(9).section(u',', 0, 0);
        if (!dsi::finiteNumber(area, standardArea))
            dsi::invalidLine(lines.at(9), 10);
        if (lines.size() < 15)
            dsi::invalidLine(QString(), 15);
        // At least four fields are required though only the first three are used as limits.
        // "100,180,240,300" gives 100, 180 and 240; the loop stops at the first field that is not
        // a whole number.
        const QStringList parts = lines.at(14).split(u',');
        std::array<qint32, 3> limits{};
        bool ok = parts.size() >= 4;
        for (size_t i = 0; ok && i < limits.size(); ++i)
            limits[i] = parts.at(qsizetype(i)).trimmed().toInt(&ok);
        // Channel limits outside the 300 columns of a waveform give no column ranges.
        if (!ok || limits[0] < 0 || limits[0] > limits[1] || limits[1] > limits[2] || limits[2] > dsi::kTirnColumns)
            dsi::invalidLine(lines.at(14), 15);
        limitA = limits[0];
        limitB = limits[1];
        limitC = limits[2];
    });

    double total = 0;
    readLines(dsi::withExtension(headerName, u".PST"_s), [&](const QStringList& lines) {
        std::array<double, 4> sums{};
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString line = lines.at(i).trimmed();
            if (line.isEmpty())
                continue;
            const qsizetype blank = line.indexOf(u' ');
            bool ok = false;
            const qint32 index = line.left(blank < 0 ? line.size() : blank).toInt(&ok);
            if (!ok)
                dsi::invalidLine(lines.at(i), i + 1);
            double value = 0;
            if (blank < 0 || !dsi::finiteNumber(line.mid(blank + 1), value))
                continue;
            // Each limit belongs to the channel it closes: with limits 100, 180 and 240, index 100
            // counts for the first channel and 101 for the second.
            sums[index <= limitA ? 0 : index <= limitB ? 1 : index <= limitC ? 2 : 3] += value;
        }
        total = sums[0] + sums[1] + sums[2] + sums[3];
        // The area in the header must agree with the file to within 0.1, with a tiny allowance for
        // rounding. A total of 5 gives 10000, so a header value of 10000.1 passes and 10000.2 does
        // not.
        const double calculated = 2000.0 * total;
        // A waveform without intensity would divide every value by zero.
        if (calculated == 0.0 || !std::isfinite(calculated) || std::abs(standardArea - calculated) - 0.1 > 1e-9)
            throw EKolvexError::CreateResFmt(2644, {FloatToStrShort(calculated), FloatToStrShort(standardArea)});
    });

    TKClass_Table* totals = nullptr;
    readLines(dsi::withExtension(headerName, u".AVD"_s), [&](const QStringList& lines) {
        totals = DATASEQ_CreateNew(GetResMessage(9097));
        qint32 recordID = 1;
        // The first line is not data. Blank lines take no record number, so the records stay in
        // step with the non-blank rows of the waveform file read next.
        for (qsizetype i = 1; i < lines.size(); ++i) {
            dsi::showLine(i + 1, i, lines.size());
            const QString head = lines.at(i).left(20).trimmed();
            if (head.isEmpty())
                continue;
            const qsizetype blank = head.indexOf(u' ');
            const QString depth = blank < 0 ? head : head.left(blank);
            const QString number = blank < 0 ? QString() : head.mid(blank + 1).trimmed().section(u' ', 0, 0);
            // Intensity as a percentage of the standard area: with a total of 5, a reading of 2500
            // gives 2500 / 10000 * 100 = 25.
            const double value = StrToRealDef0(number) / (2000.0 * total) * 100.0;
            dsi::appendValue(totals, recordID++, depth, FloatToStrFixedDot(std::isfinite(value) ? value : 0.0, 5));
        }
    });

    const QString fvdName = dsi::withExtension(headerName, u".FVD"_s);
    readLines(fvdName, [&](const QStringList& lines) {
        std::array<TKClass_Table*, 4> channels{};
        for (size_t k = 0; k < channels.size(); ++k)
            channels[k] = DATASEQ_CreateNew(GetResMessage(quint16(9092 + k)));
        const double basis = ImpFilter.TirnBaseLine;
        TKClass_Table* plus = DATASEQ_CreateNew(dsi::wvName(u"+"_s, basis));
        TKClass_Table* minus = DATASEQ_CreateNew(dsi::wvName(u"-"_s, basis));
        // Column ranges of the four channels: first column and count.
        const std::array<qint32, 4> counts{limitA / 2 + 1, (limitB - limitA) / 2, (limitC - limitB) / 2,
                                           (dsi::kTirnColumns - limitC) / 2};
        TNumberFields fields;
        qint32 n = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            dsi::showLine(i + 1, i, lines.size());
            if (KolvexInteraction().ActionCancelled())
                break;
            if (lines.at(i).trimmed().isEmpty())
                continue;
            SplitNumberFields(lines.at(i), u'.', fields, false);
            const QString depth = fields[0];
            std::array<double, 4> values{};
            // The channels take consecutive columns from index 2. Limits 100, 180 and 240 give
            // counts of 51, 40, 30 and 30, hence columns 2-52, 53-92, 93-122 and 123-152. The
            // header check keeps the counts from going negative and the last column at 152 or
            // below.
            qint32 column = 2;
            for (size_t k = 0; k < channels.size(); ++k) {
                double sum = 0;
                for (qint32 c = 0; c < counts[k]; ++c, ++column)
                    sum += StrToRealDef0(fields[size_t(column)]);
                values[k] = sum / total * 100.0;
                dsi::appendValue(channels[k], n + 1, depth, FloatToStrFixedDot(values[k], 5));
            }
            // Rows are matched to the total intensities by position, not by depth, so a row
            // without a counterpart ends the import with an error.
            if (!totals || n >= totals->GetRecordCount())
                throw EKolvexError::CreateRes(2649);
            const double u = StrToRealDef0(totals->GetRecord(n)->GetValue(dsi::kFieldValue));
            // Upper two channels minus lower two, relative to the total intensity. Values 10, 15,
            // 20 and 30 with u = 50 give (20 + 30 - 10 - 15) / 50 = 0.5. Below the basis the
            // result is 0, and the test u > 0 prevents a division by zero when the basis is zero
            // or negative.
            const double wv = u >= basis && u > 0 ? (values[2] + values[3] - values[0] - values[1]) / u : 0.0;
            dsi::appendValue(plus, n + 1, depth, FloatToStrFixedDot(wv, 5));
            // Zero is written explicitly because negating 0.0 gives a negative zero, which could
            // show up as a minus sign in the text.
            dsi::appendValue(minus, n + 1, depth, FloatToStrFixedDot(wv == 0.0 ? 0.0 : -wv, 5));
            ++n;
        }
    });
    // After the import the filter names the waveform file, not the header file it was called with.
    ImpFilter.ImportFileName = fvdName;
    DATASEQ_FinishImport(true);
}

bool TKClass_KolvexObject::DATASEQ_CanChangeTirnBasis() const
{
    // Looks for the first channel table only. DATASEQ_ChangeTirnBasis needs five tables and
    // reports the first one it cannot find.
    return DATASEQ_IsRegistered(GetResMessage(9092));
}

// Recalculates the ratio from the stored channel and total tables, without the import files. The
// results go into two new tables named after the new basis.
void TKClass_KolvexObject::DATASEQ_ChangeTirnBasis(double NewBasis)
{
    std::array<const TKClass_Table*, 5> tables{};   // 340, 390, 440, 490 nm, total
    for (size_t k = 0; k < tables.size(); ++k) {
        // Indexes 0 to 3 give resources 9092 to 9095, the channels; index 4 gives 9097, the total.
        // 9096 is left out because it is the name stem of the calculated tables.
        const QString name = GetResMessage(quint16(9092 + (k < 4 ? k : 5)));
        tables[k] = DATASEQ_FindTableByName(name);
        // The search is completed before the result tables are created, so a lacking table leaves
        // nothing half done.
        if (!tables[k])
            throw EKolvexError::CreateResFmt(2648, {name});
    }
    TKClass_Table* plus = DATASEQ_CreateNew(dsi::wvName(u"+"_s, NewBasis));
    TKClass_Table* minus = DATASEQ_CreateNew(dsi::wvName(u"-"_s, NewBasis));
    const TKClass_Table* totals = tables[4];
    for (qsizetype i = 0; i < totals->GetRecordCount(); ++i) {
        const TKClass_Record* record = totals->GetRecord(i);
        const double u = StrToRealDef0(record->GetValue(dsi::kFieldValue));
        std::array<double, 4> values{};
        for (size_t k = 0; k < values.size(); ++k) {
            // The total table sets the number of rows, and each channel must have a record at the
            // same position.
            if (i >= tables[k]->GetRecordCount())
                throw EKolvexError::CreateRes(2649);
            values[k] = StrToRealDef0(tables[k]->GetRecord(i)->GetValue(dsi::kFieldValue));
        }
        // A total intensity of zero or below has no ratio.
        const double wv = NewBasis <= u && u > 0 ? (values[2] + values[3] - values[1] - values[0]) / u : 0.0;
        const QString depth = record->GetValue(dsi::kFieldDepth);
        dsi::appendValue(plus, qint32(i + 1), depth, FloatToStrFixedDot(wv, 5));
        dsi::appendValue(minus, qint32(i + 1), depth, FloatToStrFixedDot(wv == 0.0 ? 0.0 : -wv, 5));
    }
}
