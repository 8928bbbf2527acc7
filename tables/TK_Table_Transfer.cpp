// Delimited text transfer of tables: reading lines into text fields, writing lines, the simple
// CSV and matrix files, and the transforms of imported source tables.
#include "tables/TK_Table.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/TextFiles.h"
#include "tables/KolvexLDMImportOptions.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_MesValueExtension.h"
#include "tables/TK_TableData.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>

#include <algorithm>
#include <limits>
#include <vector>

namespace TK_Table_Transfer_impl {
namespace {

// Opens and closes a quoted part; inside one, two in a row stand for a single quote in the text.
constexpr QChar Quote = u'"';
// Record values are addressed by 16-bit field numbers; later columns cannot be stored.
constexpr qsizetype MaxFieldCount = 0x10000;

bool IsTrimChar(QChar c)
{
    // Takes the blank and the control characters below it, so tab, CR and LF are trimmed as well,
    // while a no-break space (0xA0) stays.
    return c.unicode() <= 0x20;
}

QString TrimText(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && IsTrimChar(text[start]))
        ++start;
    while (end > start && IsTrimChar(text[end - 1]))
        --end;
    return text.mid(start, end - start).toString();
}

QString TrimRightText(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && IsTrimChar(text[end - 1]))
        --end;
    return text.left(end).toString();
}

// Splits delimited lines into parts. A blank delimiter takes runs of blanks as one; parts are
// trimmed and empty parts kept; an empty line has no parts. A part beginning with a double
// quote is read up to its closing quote (doubled quotes stand for one, the text may run over
// line ends, joined by CR LF); without a closing quote the part is the rest of its line as it
// stands.
class TDelimitedLineReader {
public:
    // With the double quote as delimiter quoting is off, since one character cannot both separate
    // parts and enclose them. The reader keeps a reference to the lines, so they must outlive it.
    TDelimitedLineReader(const TStringList& lines, QChar delimiter)
        : FLines(lines), FDelimiter(delimiter), FQuoting(delimiter != Quote)
    {
    }

    // Reads one row, which may span several lines, and returns false once the lines are used up.
    // An empty line gives true with no parts, so callers must go by the result and not by an empty
    // list.
    bool Next(QStringList& parts)
    {
        parts.clear();
        if (FLine >= FLines.Count())
            return false;
        // FLine moves on at once and then names the line after the current one; HasClosingQuote
        // and the reading of multi-line parts both count on this.
        const QString* line = &FLines.Strings(FLine++);
        if (line->isEmpty())
            return true;
        qsizetype pos = 0;
        for (;;) {
            // The delimiter is tested first because a tab or blank delimiter is itself a trim
            // character; skipping it here would lose empty parts.
            while (pos < line->size() && line->at(pos) != FDelimiter && IsTrimChar(line->at(pos)))
                ++pos;
            QString part;
            if (FQuoting && pos < line->size() && line->at(pos) == Quote) {
                // The closing quote is looked up before anything is consumed. Its presence is what
                // lets the loop below step on to further lines without testing for the end of the
                // list.
                if (HasClosingQuote(*line, pos + 1)) {
                    ++pos;
                    for (;;) {
                        if (pos >= line->size()) {
                            part += QStringLiteral("\r\n");
                            line = &FLines.Strings(FLine++);
                            pos = 0;
                            continue;
                        }
                        const QChar c = line->at(pos++);
                        if (c != Quote) {
                            part += c;
                        } else if (pos < line->size() && line->at(pos) == Quote) {
                            part += Quote;
                            ++pos;
                        } else {
                            break;
                        }
                    }
                    // Text between the closing quote and the next delimiter still belongs to the
                    // part: with ; as delimiter, "a" b;c gives ab and c.
                    const qsizetype start = pos;
                    while (pos < line->size() && line->at(pos) != FDelimiter)
                        ++pos;
                    part += TrimText(QStringView(*line).mid(start, pos - start));
                } else {
                    // The opening quote and later delimiters stay in the text: x;"a;b gives x and
                    // "a;b. Nothing is left of the line, so the row ends here.
                    parts.append(TrimText(QStringView(*line).mid(pos)));
                    return true;
                }
            } else {
                const qsizetype start = pos;
                while (pos < line->size() && line->at(pos) != FDelimiter)
                    ++pos;
                part = TrimText(QStringView(*line).mid(start, pos - start));
            }
            parts.append(part);
            // A line ending with the delimiter passes this test and gets an empty last part on the
            // next round: a; gives a and an empty part.
            if (pos >= line->size())
                return true;
            ++pos;
            if (FDelimiter == u' ')
                while (pos < line->size() && line->at(pos) == u' ')
                    ++pos;
        }
    }

private:
    // Whether a quoted text starting at pos of the line is closed on this line or a later one.
    bool HasClosingQuote(const QString& line, qsizetype pos)
    {
        if (ClosesIn(line, pos))
            return true;
        // An earlier search found no closing quote from FNoCloseFrom to the end, so none can
        // follow a later line either. This keeps a text with many unclosed quotes from being
        // scanned to its end for each of them.
        if (FLine >= FNoCloseFrom)
            return false;
        for (qsizetype i = FLine; i < FLines.Count(); ++i)
            if (ClosesIn(FLines.Strings(i), 0))
                return true;
        // No line from here on closes a quote begun before it.
        FNoCloseFrom = FLine;
        return false;
    }

    static bool ClosesIn(const QString& line, qsizetype pos)
    {
        // Steps over doubled quotes in pairs: in a""b" the pair at index 1 is passed and the quote
        // at index 4 closes the part.
        while ((pos = line.indexOf(Quote, pos)) >= 0) {
            if (pos + 1 < line.size() && line.at(pos + 1) == Quote)
                pos += 2;
            else
                return true;
        }
        return false;
    }

    const TStringList& FLines;
    QChar FDelimiter;
    bool FQuoting = true;
    qsizetype FLine = 0;
    // The largest value means that no search has failed yet.
    qsizetype FNoCloseFrom = std::numeric_limits<qsizetype>::max();
};

// Counterpart of the reader: quotes a value only if it holds the delimiter, a quote or a line
// break, and doubles the quotes inside, so a"b becomes "a""b". With the quote as delimiter the
// value goes out as it is, because the reader does not unquote then.
QString DelimitedValue(const QString& value, QChar delimiter)
{
    if (delimiter == Quote)
        return value;
    bool needsQuotes = false;
    for (const QChar c : value)
        if (c == delimiter || c == Quote || c == u'\r' || c == u'\n') {
            needsQuotes = true;
            break;
        }
    if (!needsQuotes)
        return value;
    QString quoted = value;
    quoted.replace(Quote, QStringLiteral("\"\""));
    return Quote + quoted + Quote;
}

TStringList LoadLines(const QString& fileName)
{
    TStringList lines;
    lines.SetText(LoadTextFile(fileName));
    return lines;
}

int CompareIgnoringCase(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

// The distinct texts (case ignored, the first spelling kept), sorted ignoring case.
class TCaseInsensitiveNames {
public:
    void Add(const QString& name)
    {
        const QString key = name.toCaseFolded();
        if (!FIndex.contains(key)) {
            // The position is not known until Sort has run; until then IndexOf gives -1, the same
            // as for an unknown name.
            FIndex.insert(key, -1);
            FNames.append(name);
        }
    }
    void Sort()
    {
        std::stable_sort(FNames.begin(), FNames.end(),
                         [](const QString& a, const QString& b) { return CompareIgnoringCase(a, b) < 0; });
        // Positions are entered only after sorting, because callers turn them into column numbers.
        // A name added later would need another Sort.
        for (qsizetype i = 0; i < FNames.size(); ++i)
            FIndex[FNames.at(i).toCaseFolded()] = i;
    }
    qsizetype IndexOf(const QString& name) const { return FIndex.value(name.toCaseFolded(), -1); }
    const QStringList& Names() const { return FNames; }

private:
    QStringList FNames;
    QHash<QString, qsizetype> FIndex;
};

// Records hold their values by field number, so they are dropped together with the definitions
// that give those numbers a meaning.
void ClearTable(TKClass_Table& table)
{
    table.GetTableData()->ClearRecords();
    table.GetFieldDefs()->Clear();
}

}  // namespace
}  // namespace TK_Table_Transfer_impl

void TKClass_Table::ReadFromASCII(const TStringList& ASCIIData, QChar Delimiter, bool HasHeader)
{
    using namespace TK_Table_Transfer_impl;
    TDelimitedLineReader reader(ASCIIData, Delimiter);
    QStringList header;
    QStringList parts;
    qsizetype maxParts = 0;
    bool first = true;
    while (reader.Next(parts)) {
        // The header counts too, so the number of columns is that of the widest row, header or
        // data.
        maxParts = std::max(maxParts, parts.size());
        if (first && HasHeader) {
            header = parts;
        } else {
            // An empty line also becomes a record, one without values.
            TKClass_Record* record = AppendRecord();
            // Empty parts are not stored; the record simply has no value set for that column.
            for (qsizetype i = 0; i < parts.size() && i < MaxFieldCount; ++i)
                if (!parts.at(i).isEmpty())
                    record->SetValue(qint32(i), parts.at(i));
        }
        first = false;
    }
    TKClass_FieldDefs* fieldDefs = GetFieldDefs();
    // The fields come after the lines because the widest row is known only now. Together with
    // fields already present they may not exceed MaxFieldCount.
    const qsizetype columns = std::min(maxParts, std::max<qsizetype>(MaxFieldCount - fieldDefs->Count(), 0));
    for (qsizetype i = 0; i < columns; ++i) {
        // value() gives an empty text past the end of the header, so columns without a heading are
        // named by position: header a;b and a row with three parts give a, b and Col 3.
        QString name = header.value(i);
        if (name.isEmpty())
            name = QStringLiteral("Col ") + QString::number(i + 1);
        fieldDefs->AddField(name, QStringLiteral("C"), 255, 0);
    }
}

void TKClass_Table::ReadFromASCII(const QString& FileName, QChar Delimiter, bool HasHeader)
{
    ReadFromASCII(TK_Table_Transfer_impl::LoadLines(FileName), Delimiter, HasHeader);
}

// Appends to Destination without clearing it: one entry for the names if wanted, then one for each
// record. A value with a line break stays inside its quotes, so an entry can span several lines of
// the later file.
void TKClass_Table::CreateASCII(TStringList& Destination, QChar Delimiter, bool IncludeFieldNames) const
{
    using namespace TK_Table_Transfer_impl;
    const TKClass_FieldDefs* fieldDefs = GetFieldDefs();
    const qint32 fieldCount = qint32(fieldDefs->Count());
    if (IncludeFieldNames) {
        QString line;
        for (qint32 i = 0; i < fieldCount; ++i) {
            if (i > 0)
                line += Delimiter;
            line += DelimitedValue(fieldDefs->GetFieldName(i), Delimiter);
        }
        Destination.Add(line);
    }
    for (qsizetype r = 0; r < GetRecordCount(); ++r) {
        const TKClass_Record* record = GetRecord(r);
        QString line;
        for (qint32 i = 0; i < fieldCount; ++i) {
            if (i > 0)
                line += Delimiter;
            line += DelimitedValue(record->GetValue(i), Delimiter);
        }
        Destination.Add(line);
    }
}

void TKClass_Table::SaveToSimpleCSV(const QString& AFileName, bool WithHeader) const
{
    TStringList lines;
    CreateASCII(lines, u';', WithHeader);
    // UTF-8 with byte-order mark, so that spreadsheet programs take the encoding.
    SaveTextFileUTF8(AFileName, QChar(0xFEFF) + lines.Text());
}

// Writes the records as bracketed rows without a heading. Two records 1,2 and 3,4 give [1,2], and
// [3,4] on separate lines; the last row gets no comma, since the closing bracket follows.
void TKClass_Table::SaveMaximaMatrix(const QString& AFileName) const
{
    TStringList lines;
    CreateASCII(lines, u',', false);
    QString text = QStringLiteral("M : matrix(\r\n");
    for (qsizetype i = 0; i < lines.Count(); ++i) {
        text += u'[' + lines.Strings(i) + u']';
        if (i + 1 < lines.Count())
            text += u',';
        text += QStringLiteral("\r\n");
    }
    text += QStringLiteral(");\r\n");
    SaveTextFileUTF8(AFileName, text);
}

// Turns a list with one value per row into a table with one record per group and one column per
// parameter. The field order is the group fields, then the sorted parameters, and the target
// numbers below depend on it. Returns false if a needed field is not found or no record results.
bool TKClass_Table::TransformLDMTable(const TKClass_Table* SourceTable, const IKMesImportDataSourceLDM& Options)
{
    using namespace TK_Table_Transfer_impl;
    TKBusyCursorScope busy;
    // Happens before the options are checked, so the old content is gone even when the result is
    // false. SourceTable must be another table than this one.
    ClearTable(*this);
    const TKClass_FieldDefs* sourceFields = SourceTable->GetFieldDefs();
    const TStringList& groupNames = Options.GetGroupFields();
    const qint32 paramField = sourceFields->FindFieldIndex(Options.GetParameterField());
    const qint32 valueField = sourceFields->FindFieldIndex(Options.GetValueField());
    if (groupNames.IsEmpty() || paramField < 0 || valueField < 0)
        return false;

    TKClass_FieldDefs* fieldDefs = GetFieldDefs();
    std::vector<qint32> groupFields;
    for (qsizetype i = 0; i < groupNames.Count(); ++i) {
        const qint32 index = sourceFields->FindFieldIndex(groupNames.Strings(i));
        if (index < 0)
            return false;
        // Keeps the source number; the position in groupFields is the field number in this table.
        groupFields.push_back(index);
        fieldDefs->AppendFields(sourceFields, index, index, {}, QString());
    }
    const qint32 groupCount = qint32(groupFields.size());

    TCaseInsensitiveNames parameters;
    for (qsizetype r = 0; r < SourceTable->GetRecordCount(); ++r) {
        // A first pass over all rows fixes the columns before values are written. Parameters As,
        // pH and PH give two columns, As and pH.
        const QString parameter = TrimText(SourceTable->GetRecord(r)->GetValueView(paramField));
        if (!parameter.isEmpty())
            parameters.Add(parameter);
    }
    parameters.Sort();
    for (const QString& parameter : parameters.Names())
        fieldDefs->AddField(parameter, QStringLiteral("C"), 255, 0);

    TKOwned<TKClass_FieldDefs> remarkDefs = TK_Kolvex::CreateChild<TKClass_FieldDefs>(this);
    std::vector<qint32> remarkFields;
    for (qint32 i = 0; i < qint32(sourceFields->Count()); ++i) {
        if (i == paramField || i == valueField)
            continue;
        // Compared by name and not by number, so a second source field named like a group field is
        // left out of the remarks too.
        const QString name = sourceFields->GetFieldName(i);
        bool isGroup = false;
        for (qsizetype g = 0; g < groupNames.Count() && !isGroup; ++g)
            isGroup = CompareIgnoringCase(name, groupNames.Strings(g)) == 0;
        if (isGroup)
            continue;
        remarkDefs->AppendFields(sourceFields, i, i, {}, QString());
        remarkFields.push_back(i);
    }
    // The source fields that are neither group, parameter nor value get no column here; their
    // definitions are handed over as class data of the table.
    SetTableClassData(remarkDefs.release());

    QHash<QString, TKClass_Record*> rows;
    for (qsizetype r = 0; r < SourceTable->GetRecordCount(); ++r) {
        const TKClass_Record* source = SourceTable->GetRecord(r);
        const qsizetype parameter = parameters.IndexOf(TrimText(source->GetValueView(paramField)));
        const QString value = TrimText(source->GetValueView(valueField));
        // Skipped before a record is looked up, so a group whose rows all lack a parameter or
        // value gets no record.
        if (parameter < 0 || value.isEmpty())
            continue;
        QString key;
        for (const qint32 g : groupFields)
            key += source->GetValueView(g);
        key = key.toCaseFolded();
        // The lookup inserts a null pointer for a new key; as row is a reference, assigning it
        // below also enters the record in the hash.
        TKClass_Record*& row = rows[key];
        if (!row) {
            row = AppendRecord();
            // The group values are taken as spelled in the first row of the group; the folded key
            // serves only for comparing.
            for (qint32 g = 0; g < groupCount; ++g)
                row->SetValue(g, source->GetValue(groupFields[size_t(g)]));
        }
        // With two group fields, the parameter at sorted position 1 goes to field 3. If a group
        // has the same parameter twice, the later row replaces the value.
        const qint32 target = groupCount + qint32(parameter);
        row->SetValue(target, value);
        if (!remarkFields.empty()) {
            QStringList remarks;
            // One line Name:value for each remaining source field, empty ones included, attached
            // to this value and not to the whole record.
            for (const qint32 f : remarkFields)
                remarks.append(sourceFields->GetFieldName(f) + u':' + source->GetValue(f));
            row->ValueNeeded(target).MesValueExtensionNeed()->SetMesComment(remarks.join(QStringLiteral("\r\n")));
        }
    }
    return GetRecordCount() > 0;
}

// Builds one record per OCT> line and fills it from the EST> and PPA> lines that follow. Each
// distinct PPA> name becomes a column.
bool TKClass_Table::TransformOctowareTable(const QString& FileName)
{
    using namespace TK_Table_Transfer_impl;
    TKBusyCursorScope busy;
    ClearTable(*this);
    const TStringList lines = LoadLines(FileName);

    // The lines split as ReadFromASCII splits them, with "\" as delimiter.
    std::vector<QStringList> rows;
    {
        // The rows are kept because they are gone through twice: first for the band names, then
        // for the records.
        TDelimitedLineReader reader(lines, u'\\');
        QStringList parts;
        while (reader.Next(parts))
            rows.push_back(parts);
    }
    const QString bandPrefix = QStringLiteral("PPA>");
    // The text behind the first >, with only its right end trimmed. Band names are trimmed on the
    // left as well, both when collected and when looked up, or the lookup would not find them.
    const auto tailOf = [](const QString& column) {
        return TrimRightText(QStringView(column).mid(column.indexOf(u'>') + 1));
    };
    TCaseInsensitiveNames bands;
    for (const QStringList& row : rows)
        if (row.value(0).startsWith(bandPrefix))
            bands.Add(TrimText(tailOf(row.value(0))));
    bands.Sort();

    TKClass_FieldDefs* fieldDefs = GetFieldDefs();
    // These five fields take the numbers 0 to 4 and the bands start at 5. The numbers are written
    // out below, so a field added or moved here must be changed there too.
    fieldDefs->AddField(QStringLiteral("ID"), QStringLiteral("C"), 0, 0);
    fieldDefs->AddField(MessageText(6211), QStringLiteral("C"), 100, 0);
    fieldDefs->AddField(QStringLiteral("SMPNAME"), QStringLiteral("C"), 50, 0);
    fieldDefs->AddField(QStringLiteral("SMPDATE"), QStringLiteral("D"), 10, 0);
    fieldDefs->AddField(QStringLiteral("SMPTIME"), QStringLiteral("C"), 5, 0);
    for (const QString& band : bands.Names())
        fieldDefs->AddField(band, QStringLiteral("C"), 255, 0);

    // Stays null up to the first OCT> line; rows before it belong to no record and are skipped.
    TKClass_Record* current = nullptr;
    for (const QStringList& row : rows) {
        const QString column1 = row.value(0);
        if (column1.startsWith(QStringLiteral("OCT>"))) {
            current = AppendRecord();
            current->SetValue(0, tailOf(column1));
            const QString column2 = row.value(1);
            // Splits at the first blank: the text before it goes to SMPDATE, the rest to SMPTIME.
            // Without a blank all of it is the date and the time stays unset.
            const qsizetype blank = column2.indexOf(u' ');
            if (blank < 0) {
                current->SetValue(3, TrimRightText(column2));
            } else {
                current->SetValue(3, TrimRightText(QStringView(column2).left(blank)));
                current->SetValue(4, TrimRightText(QStringView(column2).mid(blank + 1)));
            }
            current->SetValue(2, row.value(6));
        } else if (!current) {
            continue;
        } else if (column1.startsWith(QStringLiteral("EST>"))) {
            current->SetValue(1, tailOf(column1));
        } else if (column1.startsWith(bandPrefix)) {
            const qsizetype band = bands.IndexOf(TrimText(tailOf(column1)));
            // Columns 3 and 4 are joined without a blank, so < and 0.5 give <0.5. The bound keeps
            // the number within 16 bits.
            if (band >= 0 && 5 + band < MaxFieldCount)
                current->SetValue(qint32(5 + band), TrimText(row.value(2)) + TrimText(row.value(3)));
        }
    }
    return GetRecordCount() > 0;
}
