/*
 * Turns a layer table into text with one line per record and "/" between the columns, writes
 * edited lines back into the records, and checks the field values of a table.
 * LAYERS_CreateFullText is the shared writer behind the editor and SEP export entry points; it
 * hangs each record on its line as the line's object. LAYERS_UpdateFullTextComponents reads those
 * objects back, so fields that the text does not show survive an edit, and it expects the column
 * definitions that the writer filled. LAYERS_UpdateFullText goes by line position alone.
 * LAYERS_CheckSyntax changes no record and takes layer depths from LAYERS_GetLayerBegEnd.
 */
#include "projects/TK_KolvexObject.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"
#include "core/util/UserLocale.h"
#include "core/util/ValueFormats.h"
#include "db/project/PJ_Services.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

#include <QtCore/QHash>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A match makes fullTextLayout end the columns before INTGRUPPE and leave SART out of the main
// lines.
bool isSEP3LayerDescriptor(const QString& descriptor)
{
    return descriptor.compare(u"PMVSCHS3"_s, Qt::CaseInsensitive) == 0
        || descriptor.compare(u"S3SCHDAT"_s, Qt::CaseInsensitive) == 0;
}

// An index without a field definition counts as not numeric, so its value is handled as plain
// text.
bool isNumberField(const TKClass_FieldDefs& fields, qint32 index)
{
    const TKClass_FieldDef* field = fields.GetFieldDef(index);
    return field && field->Field_TypeC() == u'N';
}

// The value text with "." as decimal separator.
QString dottedNumberText(QString text)
{
    // Brings an edited number into the form with "." before it is compared with the stored text
    // and written to the record.
    const QChar separator = UserLocaleDecimalSeparator();
    if (separator != u'.')
        text.replace(separator, u'.');
    return text;
}

// Numbers compare as numbers (an empty text against a filled one is a change), other values as
// exact texts.
bool sameFieldValue(bool numeric, const QString& stored, const QString& edited)
{
    // With one side empty the texts are compared exactly, so "" against "0" is a change, while two
    // filled numbers go to SameRealText.
    if (!numeric || stored.isEmpty() || edited.isEmpty())
        return stored == edited;
    return SameRealText(stored, edited);
}

// Empty parts are kept because a part's position selects its column: "1.5//x" gives "1.5", "" and
// "x", so "x" stays in the third column.
QStringList splitTrimmed(QStringView text)
{
    QStringList parts;
    for (QStringView part : text.split(u'/'))
        parts.append(part.trimmed().toString());
    return parts;
}

// Keeps the value list sparse: an empty text removes the entry instead of storing an empty one. A
// field index of -1, meaning the table lacks the field, is ignored, so callers can pass looked-up
// indexes unchecked.
void setValue(TMEMClass_RecordValues& values, qint32 fieldIndex, const QString& text)
{
    if (fieldIndex < 0 || fieldIndex > 0xFFFF)
        return;
    const qsizetype position = values.Find(fieldIndex);
    if (position >= 0) {
        if (text.isEmpty())
            values.RemoveAt(position);
        else
            values.SetValueAt(position, text);
    } else if (!text.isEmpty()) {
        // The range check at the top makes this narrowing to 16 bits lossless.
        values.Append(quint16(fieldIndex), text);
    }
}

// The layout of a layer table as the full text walks it.
struct TFullTextLayout {
    const TKClass_TableStructure* Structure = nullptr;
    const TKClass_FieldDefs* Fields = nullptr;
    qint32 DepthTo = -1;
    qint32 DepthFrom = -1;
    qint32 LayerID = -1;
    qint32 Counter = -1;
    // Inclusive; when it lies before the first column of a line, the column loop writes nothing.
    qint32 LastColumn = -1;
    qint32 SkippedMainField = -1; // "SART" of SEP3 layer tables
    bool DepthNumbered = false;
};

// Works out which columns a line covers. They start at DepthTo for a main record and at DepthFrom
// for a component, and end at LastColumn for both.
TFullTextLayout fullTextLayout(const TKClass_TableStructure& structure, qint32 MaxFields, bool SEP3)
{
    TFullTextLayout layout;
    layout.Structure = &structure;
    layout.Fields = structure.FieldDefs();
    layout.DepthTo = structure.GetDepthToFldNr();
    layout.DepthFrom = structure.GetDepthFromFldNr();
    layout.LayerID = structure.GetDepthLayerIDFld();
    layout.Counter = structure.GetDepthLayerCntFld();
    layout.DepthNumbered = structure.Description()->IsDepthNumb();
    const qint32 last = qint32(layout.Fields->Count()) - 1;
    // MaxFields counts from the DepthTo column, and a negative value means no limit. With DepthTo
    // 2 and MaxFields 6 the last column is 2 + 6 - 1 = 7, or the table's last field if that comes
    // earlier.
    layout.LastColumn = MaxFields < 0 ? last : std::min(last, layout.DepthTo + MaxFields - 1);
    if (SEP3) {
        const qint32 group = layout.Fields->FindFieldIndex(u"INTGRUPPE"_s);
        // INTGRUPPE and the columns after it stay out of the text; LAYERS_UpdateFullTextComponents
        // sets the group field itself.
        if (group >= 0)
            layout.LastColumn = std::min(layout.LastColumn, group - 1);
        layout.SkippedMainField = layout.Fields->FindFieldIndex(u"SART"_s);
    }
    return layout;
}

// Appends an added SEP value to a column: written only when not empty, after "," when the
// column holds something already.
void addSEPValue(QString& line, bool& columnFilled, const QString& value)
{
    if (value.isEmpty())
        return;
    // The flag belongs to one column and is shared by successive calls, so a comma appears only
    // between values: an empty column that receives "a" and then "b" reads "a,b".
    if (columnFilled)
        line += u',';
    line += value;
    columnFilled = true;
}

// An empty value stays empty instead of becoming a pair of quotes, so that addSEPValue still
// leaves it out.
QString quoted(const QString& value)
{
    return value.isEmpty() ? value : u'\'' + value + u'\'';
}

} // namespace

// --- Full text.

void TKClass_KolvexObject::LAYERS_CreateFullText(const QString& TabDesc, TStringList& TheText, qint32 MaxFields,
                                                 bool ForSEP, QChar DecSep, bool& HasComponents,
                                                 TKClass_TableStructure* MainTabDef,
                                                 TKClass_TableStructure* SubTabDef) const
{
    HasComponents = false;
    const TKClass_Table* table = TABLES_FindTable(TabDesc);
    // Without a table the structure is looked up by descriptor, so a caller still gets its column
    // definitions for a table that does not exist yet.
    const TKClass_TableStructure* structure = table ? table->GetTableStructure() : TABLES_FindStructure(TabDesc);
    if (!structure || !structure->Description() || !structure->FieldDefs())
        return;
    // A layer version table is a copy of the type's version structure under its own descriptor.
    const TKClass_TableStructure* named = structure;
    // Only the descriptor for the SEP3 test comes from this structure; the columns are still those
    // of the table's own structure.
    if (structure->Description()->Tab_Type() == 19)
        if (const TKClass_TableStructure* versions = TABLES_FindStructure(quint16(19)))
            named = versions;
    const TFullTextLayout layout =
        fullTextLayout(*structure, MaxFields, isSEP3LayerDescriptor(named->Description()->Tab_Desc()));
    // Says that the table kind can hold components, not that it has any at the moment.
    HasComponents = layout.DepthNumbered;
    if (layout.DepthTo < 0)
        return;

    // Both definitions start at DepthTo although a component line starts at DepthFrom. The two
    // depths of a component are joined by "-" into one part, so with DepthFrom directly before
    // DepthTo, part k of a line belongs to column k of its definition.
    // LAYERS_UpdateFullTextComponents relies on this.
    if (MainTabDef && SubTabDef) {
        MainTabDef->Description()->AssignClass(structure->Description());
        SubTabDef->Description()->AssignClass(structure->Description());
        MainTabDef->FieldDefs()->AppendFields(layout.Fields, layout.DepthTo, layout.LastColumn, {}, QString());
        SubTabDef->FieldDefs()->AppendFields(layout.Fields, layout.DepthTo, layout.LastColumn, {}, QString());
        // Must match the column that addLine skips in main lines; otherwise the parts after it
        // would be read back into the wrong fields.
        if (layout.SkippedMainField >= 0)
            MainTabDef->FieldDefs()->RemoveField(u"SART"_s);
    }
    // From here on records are needed; without a table the caller keeps the filled definitions and
    // gets no lines.
    if (!table)
        return;

    const TKClass_TableData* data = table->GetTableData();
    // The last record in table order, which may be a component; the SEP text marks its line with
    // "et".
    const TKClass_Record* lastRecord = data->Count() > 0 ? data->Record(data->Count() - 1) : nullptr;
    IKolvexDictionary* additions = ForSEP ? GetDictionaryByDescriptor(u"SGZUSA"_s) : nullptr;

    // The display decimals of the numeric fields (-1: not numeric), read once.
    QList<qint32> decimals(std::max(layout.LastColumn + 1, 0), -1);
    for (qint32 f = 0; f <= layout.LastColumn; ++f) {
        if (isNumberField(*layout.Fields, f))
            decimals[f] = layout.Fields->GetDisplayDecimals(f);
    }
    // Builds the line of one record. A main record with the texts 1.5 and "x" gives "1.5/x"; a
    // component with depths 0.5 and 1.0 starts as "  >0.5-1.0/". If the table has no DepthFrom
    // field, the loop ends at once and a component line is just its marker.
    const auto addLine = [&](TKClass_Record* record, bool component) {
        QString line = component ? u"  >"_s : QString();
        const qint32 first = component ? layout.DepthFrom : layout.DepthTo;
        qsizetype written = 0;
        for (qint32 f = first; f >= 0 && f <= layout.LastColumn; ++f) {
            if (!component && f == layout.SkippedMainField)
                continue;
            // The separator depends on the number of columns written, not on the field number, so
            // a skipped field leaves no empty part behind. Only the gap after a component's first
            // column takes "-".
            if (written > 0)
                line += (component && written == 1) ? u'-' : u'/';
            ++written;
            const QStringView view = record->GetValueView(f);
            bool columnFilled = !view.isEmpty();
            if (columnFilled && decimals[f] >= 0) {
                QString value = FormatSignedNumberText(view.toString(), decimals[f], false);
                // The SEP text keeps "." whatever DecSep says.
                if (!ForSEP && DecSep != u'.')
                    value.replace(u'.', DecSep);
                line += value;
            } else {
                line += view;
            }
            if (!ForSEP)
                continue;
            // The extra values are read from the record by field number, whether or not LastColumn
            // reaches those fields. With "a" in field 4, "b" in field 12 and "c" in field 8 the
            // column reads a,b,'c'; with field 4 empty it reads b,'c'.
            if (f == 4) {
                addSEPValue(line, columnFilled, record->GetValue(12));
                addSEPValue(line, columnFilled, quoted(record->GetValue(8)));
            } else if (f == 7) {
                const QString ownValue = record->GetValue(7);
                addSEPValue(line, columnFilled, record->GetValue(9));
                addSEPValue(line, columnFilled, record->GetValue(10));
                addSEPValue(line, columnFilled, quoted(record->GetValue(13)));
                // A text that the dictionary can resolve is replaced by its code; without the
                // dictionary or a match the text itself is written.
                QString addition = record->GetValue(11);
                QString code;
                if (additions && !addition.isEmpty() && additions->SEARCH_SearchCodeByDefaultNormText(addition, code))
                    addition = code;
                addSEPValue(line, columnFilled, addition);
                // Looks at field 7 alone, case-sensitively and anywhere in its text, so an "et"
                // already entered there is not doubled. One that came in through the added fields
                // does not count.
                if (record == lastRecord && !ownValue.contains(u"et"_s))
                    addSEPValue(line, columnFilled, u"et"_s);
            }
        }
        // Empty columns at the end are dropped, "1.5/x//" becoming "1.5/x". The readers take a
        // missing part as empty, so nothing is lost. This has to happen before "$" is added, or
        // the slashes would no longer be at the end.
        while (line.endsWith(u'/'))
            line.chop(1);
        if (ForSEP)
            line += u'$';
        // The record travels with its line. If lines are moved or inserted later, the object still
        // tells which record a line came from.
        TheText.AddObject(line, record);
    };

    // The components of every layer as LAYERS_GetLayerComponents gives them (the records of the
    // layer id with a counter other than 0, in table order), gathered in one walk.
    QHash<qint32, QList<TKClass_Record*>> components;
    // In a table without depth numbering the map stays empty, and the records are written one by
    // one in table order.
    if (layout.DepthNumbered) {
        for (qsizetype i = 0; i < data->Count(); ++i) {
            TKClass_Record* record = data->Record(i);
            if (record->GetValueInt(layout.Counter) != 0)
                components[record->GetValueInt(layout.LayerID)].append(record);
        }
    }
    for (qsizetype i = 0; i < data->Count(); ++i) {
        TKClass_Record* record = data->Record(i);
        // Components are written below their main record, wherever they stand in the table, so the
        // order of lines can differ from the order of records.
        if (layout.DepthNumbered && record->GetValueInt(layout.Counter) != 0)
            continue;
        addLine(record, false);
        if (!layout.DepthNumbered)
            continue;
        const auto found = components.constFind(record->GetValueInt(layout.LayerID));
        if (found == components.constEnd())
            continue;
        for (TKClass_Record* component : found.value())
            addLine(component, true);
    }
}

void TKClass_KolvexObject::LAYERS_CreateFullTextEditor(const QString& TabDesc, TStringList& TheText, QChar DecSep,
                                                       bool& HasComponents, TKClass_TableStructure* MainTabDef,
                                                       TKClass_TableStructure* SubTabDef) const
{
    // -1 lifts the column limit, and the number format follows the caller's DecSep.
    LAYERS_CreateFullText(TabDesc, TheText, -1, false, DecSep, HasComponents, MainTabDef, SubTabDef);
}

void TKClass_KolvexObject::LAYERS_CreateFullTextSEPExport(const QString& TabDesc, TStringList& TheText) const
{
    bool hasComponents = false;
    // Six columns counted from DepthTo. The two null definitions skip the block that fills them,
    // and the component flag is of no interest here.
    LAYERS_CreateFullText(TabDesc, TheText, 6, true, u'.', hasComponents, nullptr, nullptr);
}

// --- Writing back.

void TKClass_KolvexObject::LAYERS_UpdateFullText(const QString& TabDesc, const TStringList& TheText)
{
    TKClass_Table* table = TABLES_TableNeeded(TabDesc);
    const TKClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
    if (!structure || !structure->FieldDefs())
        return;
    const TKClass_FieldDefs* fields = structure->FieldDefs();
    const qint32 depthTo = structure->GetDepthToFldNr();
    if (depthTo < 0)
        return;
    const qint32 last = qint32(fields->Count()) - 1;
    TKClass_TableData* data = table->GetTableData();
    for (qsizetype i = 0; i < TheText.Count(); ++i) {
        // Line i belongs to record i; lines beyond the existing records append new ones.
        TKClass_Record* record = i < data->Count() ? data->Record(i) : table->AppendObjectRecord(true);
        const QStringList parts = splitTrimmed(TheText.Strings(i));
        // Runs to the last field of the table, not to the last part, so a short line clears the
        // rest. With depthTo 2 the line "1.5/x" sets fields 2 and 3 and empties field 4 onwards.
        for (qint32 f = depthTo; f <= last; ++f) {
            const qsizetype part = f - depthTo;
            const bool numeric = isNumberField(*fields, f);
            QString value = part < parts.size() ? parts.at(part) : QString();
            if (numeric)
                value = dottedNumberText(value);
            // An unchanged field is passed over, so a record without any change keeps its state
            // and is not marked for update.
            if (sameFieldValue(numeric, record->GetValue(f), value))
                continue;
            record->SetValue(f, value);
            record->SetRecordState(trst_update);
        }
    }
    if (data->Count() > TheText.Count()) {
        // Deletes from the end, which leaves the positions of the records just written untouched.
        while (data->Count() > TheText.Count())
            data->DeleteRecord(data->Count() - 1);
        // A deleted record can no longer carry an update state, so the change is noted on the
        // table data.
        data->WasUpdateC = true;
    }
}

// Rebuilds the records from edited lines in two passes: first a complete value set for each line,
// then the assignment to records by position. Layer ids and counters are renumbered from the order
// of the lines, whatever the records held before.
void TKClass_KolvexObject::LAYERS_UpdateFullTextComponents(const QString& TabDesc,
                                                           const TKClass_TableStructure* MainTabDef,
                                                           const TKClass_TableStructure* SubTabDef,
                                                           const TStringList& TheText, TStringList* MemoLines)
{
    TKClass_Table* table = TABLES_FindTable(TabDesc);
    // An existing table is judged by its type; without one only the descriptor's prefix can tell,
    // in upper or lower case.
    const bool versionTable = table ? table->GetTableType() == 19
                                    : TabDesc.left(4).compare(u"SV_V"_s, Qt::CaseInsensitive) == 0;
    QString group = u"ERST"_s;
    qint32 versionID = -1;
    if (versionTable) {
        // A version table that does not exist yet is created from the type 19 structure. If that
        // structure is not found either, table stays null and the method returns before anything
        // is written.
        if (!table) {
            const TKClass_TableStructure* versionStructure = TABLES_FindStructure(quint16(19));
            if (versionStructure)
                table = TTABS_CreateNewVersionTable(SVTabs, versionStructure->Description()->Tab_Desc(), TabDesc);
        }
        versionID = TTABS_GetTempTabID(TabDesc);
        qint32 groupField = -1;
        // The header record of the version supplies the group; without a header or a group field
        // the default set above stays.
        const TKClass_Record* header = TTABS_GetGenRecordByVersion(vttps_Layer, versionID, groupField);
        if (header && groupField >= 0)
            group = header->GetValue(groupField);
    } else {
        table = TABLES_TableNeeded(TabDesc);
    }
    const TKClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
    if (!structure || !structure->FieldDefs())
        return;
    const TKClass_FieldDefs* fields = structure->FieldDefs();
    const qint32 depthTo = structure->GetDepthToFldNr();
    const qint32 depthFrom = structure->GetDepthFromFldNr();
    const qint32 layerField = structure->GetDepthLayerIDFld();
    const qint32 counterField = structure->GetDepthLayerCntFld();
    const qint32 groupField = fields->FindFieldIndex(u"INTGRUPPE"_s);
    const QChar separator = UserLocaleDecimalSeparator();

    // The columns of a line's definitions as field indexes of the table (-1: not in the table).
    const auto columnsOf = [&](const TKClass_TableStructure* definitions) {
        // Fields are matched by name, since a definition holds only part of the table's columns
        // and its positions differ from the table's field numbers. Without a definition the list
        // is empty, and only depths, numbering and group are set from the line.
        QList<qint32> columns;
        const TKClass_FieldDefs* defs = definitions ? definitions->FieldDefs() : nullptr;
        for (qsizetype k = 0; defs && k < defs->Count(); ++k)
            columns.append(fields->FindFieldIndex(defs->GetFieldName(qint32(k))));
        return columns;
    };
    const QList<qint32> mainColumns = columnsOf(MainTabDef);
    const QList<qint32> subColumns = columnsOf(SubTabDef);
    const auto depthText = [&](qint32 field, double value) {
        return FloatToStrFixedDot(value, fields->GetDisplayDecimals(field));
    };

    std::vector<std::unique_ptr<TMEMClass_RecordValues>> built;
    built.reserve(size_t(TheText.Count()));
    // Starts at -1 so that the first main line gets layer id 0. A main line, two components and
    // another main line receive id/counter 0/0, 0/1, 0/2 and 1/0.
    qint32 layerID = -1;
    qint32 counter = 0;
    for (qsizetype i = 0; i < TheText.Count(); ++i) {
        auto values = std::make_unique<TMEMClass_RecordValues>();
        // Starting from the source record's values keeps the fields that have no column in the
        // text. A line without an object, such as a newly typed one, starts empty.
        if (const auto* source = static_cast<const TKClass_Record*>(TheText.Objects(i)))
            values->AssignClass(source->MEMValues());
        QStringView text = TheText.Strings(i);
        const QStringView trimmed = text.trimmed();
        const bool component = trimmed.startsWith(u'>');
        if (component) {
            // Cuts off the marker and any blanks before it, so that the first part is the bare
            // depth range.
            text = text.mid(text.indexOf(u'>') + 1);
            ++counter;
        } else {
            ++layerID;
            counter = 0;
        }
        setValue(*values, layerField, QString::number(layerID));
        setValue(*values, counterField, QString::number(counter));
        if (groupField >= 0)
            setValue(*values, groupField, group);

        const QStringList parts = splitTrimmed(text);
        QString depth = parts.value(0);
        if (separator != u'.')
            depth.replace(separator, u'.');
        if (component) {
            double from = 0;
            double to = 0;
            bool hasFrom = false;
            bool hasTo = false;
            // The first part of a component holds both depths, for example "0.5-1.0". A bound that
            // is not given clears its field, and LAYERS_GetLayerBegEnd then takes that bound from
            // the main layer and reports it as calculated.
            ParseRangeText(depth, from, to, hasFrom, hasTo);
            setValue(*values, depthFrom, hasFrom ? depthText(depthFrom, from) : QString());
            setValue(*values, depthTo, hasTo ? depthText(depthTo, to) : QString());
        } else {
            double to = 0;
            // A depth that cannot be read as a number is stored as 0 rather than rejecting the
            // line.
            if (!TryTextToFloat(QStringView(depth), u'.', to))
                to = 0;
            // A main layer stores no top of its own: its top is the bottom of the main layer
            // before it.
            setValue(*values, depthFrom, QString());
            setValue(*values, depthTo, depthText(depthTo, to));
        }
        // Every column of the definitions takes its part; a missing part clears the field, so
        // a column removed in the text is removed from the record.
        const QList<qint32>& columns = component ? subColumns : mainColumns;
        // Starts at 1 because part 0, the depth, has been dealt with above.
        for (qsizetype k = 1; k < columns.size(); ++k) {
            const qint32 field = columns.at(k);
            // A column unknown to the table still uses up its part, so the columns after it stay
            // aligned.
            if (field < 0)
                continue;
            QString value = parts.value(k);
            if (isNumberField(*fields, field) && separator != u'.')
                value.replace(separator, u'.');
            setValue(*values, field, value);
        }
        built.push_back(std::move(values));
    }

    TKClass_TableData* data = table->GetTableData();
    for (qsizetype i = 0; i < qsizetype(built.size()); ++i) {
        TKClass_Record* record = i < data->Count() ? data->Record(i) : table->AppendObjectRecord(false);
        // Replaces the whole value set of the record, so the version id has to be set afterwards
        // or it would be overwritten.
        record->MEMValues().AssignClass(*built[size_t(i)]);
        if (versionTable)
            record->SetValue(2, QString::number(versionID));
        // Unlike LAYERS_UpdateFullText, this marks each written record as updated without
        // comparing old and new values.
        record->SetRecordState(trst_update);
    }
    if (data->Count() > TheText.Count()) {
        while (data->Count() > TheText.Count())
            data->DeleteRecord(data->Count() - 1);
    }
    data->WasUpdateC = true;
    if (MemoLines) {
        // Points the lines at the records that now hold their values, ready for the next
        // write-back. The earlier objects may name records that were deleted above or that now
        // carry another line's values; lines beyond the last record get null.
        for (qsizetype i = 0; i < MemoLines->Count(); ++i)
            MemoLines->SetObjects(i, i < data->Count() ? data->Record(i) : nullptr);
    }
}

// --- Syntax check.

qint32 TKClass_KolvexObject::SVQ_GetSyntaxKLS(const QString& ADesc) const
{
    // LAYERS_CheckSyntax takes -1 as "no layer query for this table" and then skips the query for
    // all records.
    return KolvexSystemQueries().GetSyntaxOperationID(GetObjectDescriptor(), ADesc);
}

QString TKClass_KolvexObject::SVQ_CheckSchichtSyntaxKLS(const QString& ADesc, const TKClass_Table* TheTab,
                                                       const TKClass_Record* TheDS) const
{
    // An empty text means no error, so a missing table or record is reported as nothing found.
    if (!TheTab || !TheDS)
        return QString();
    return KolvexSystemQueries().CheckSchichtSyntaxKLS(GetObjectDescriptor(), ADesc, *TheTab, *TheDS);
}

// Returns the position of a faulty record, or -1 when none is found or there is nothing to check.
// Without ErrorLog it stops at the first error; with a log it goes through the whole table and
// returns the last faulty position. With faults in records 2 and 5 that is 2 without a log and 5
// with one.
qsizetype TKClass_KolvexObject::LAYERS_CheckSyntax(const QString& TabDesc, TStringList* ErrorLog) const
{
    const TKClass_Table* table = TABLES_FindTable(TabDesc);
    const TKClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
    if (!structure || !structure->FieldDefs() || table->GetRecordCount() == 0)
        return -1;
    const TKClass_FieldDefs* fields = structure->FieldDefs();
    const qint32 depthTo = structure->GetDepthToFldNr();
    const qint32 layerField = structure->GetDepthLayerIDFld();
    const qint32 counterField = structure->GetDepthLayerCntFld();
    const bool depthNumbered = structure->Description()->IsDepthNumb();
    const bool layerQuery = SVQ_GetSyntaxKLS(TabDesc) != -1;
    IKolvexDictionaryRegistration* registration = KolvexDictionaryRegistration();
    const QChar separator = UserLocaleDecimalSeparator();
    const QString objectID = QString::number(GetLocID()).rightJustified(4, u'0');

    TKOwned<TKClass_IDList> depthFields = TK_Kolvex::CreateRoot<TKClass_IDList>();
    // Clamped because -1 would turn into a huge unsigned field number.
    depthFields->AddID(quint32(std::max(depthTo, 0)));

    // Writes one tab-separated line per error. An error numbered -1 is left out of the log,
    // although the record still counts in the result.
    const auto logLine = [&](const TKClass_Record& record, qint32 field, const TTK_ValidInfo& info) {
        if (!ErrorLog || info.ErrorNumber == -1)
            return;
        QString bottom = FloatToStrFixedDot(record.GetValueReal(depthTo), 2);
        if (separator != u'.')
            bottom.replace(u'.', separator);
        const QString value = record.GetValue(field);
        // The second to last columns include the faulty piece cut from the value: start 2 and
        // length 3 in "abcdef" give "cde". Negative positions are raised to 0, since a negative
        // length would make mid() return the whole rest.
        const QStringList columns{GetProjectID(),
                                  objectID,
                                  TabDesc,
                                  bottom,
                                  fields->GetFieldLongName(field),
                                  QString::number(info.ErrorNumber).rightJustified(4, u'0'),
                                  value,
                                  value.mid(std::max(info.ErrorStart, 0), std::max(info.ErrorLength, 0)),
                                  info.ErrorMessage};
        ErrorLog->Add(columns.join(u'\t'));
    };

    qsizetype result = -1;
    const TKClass_TableData* data = table->GetTableData();
    for (qsizetype i = 0; i < data->Count(); ++i) {
        const TKClass_Record* record = data->Record(i);
        for (qint32 f = 2; f < fields->Count(); ++f) {
            // Empty fields are not checked, so a missing value is never reported by the field
            // checks.
            if (record->GetValueEmpty(f))
                continue;
            const TKClass_FieldDef* field = fields->GetFieldDef(f);
            TTK_ValidInfo info;
            info.FieldIndex = f;
            if (f == depthTo) {
                Edit_ValidateLayerDepths(structure, record, depthFields.get(), info);
                // 0 instead of -1 lets the depth error pass the filter in logLine.
                if (!info.IsValid)
                    info.ErrorNumber = 0;
            } else if (QString dictionaryDesc; registration && field && field->DICT_HasLoadedDictionary(dictionaryDesc)) {
                info.FieldDictionary = dictionaryDesc;
                info.MaxFieldLen = field->Field_Len();
                info.FieldLongName = field->Field_Long();
                info.LayerSEPCombat = structure->IsSEPCombat(f);
                info.LayerSepDefWB = structure->GetSEPDefWB(f);
                const auto* dictionary = dynamic_cast<const TKClass_Dictionary*>(GetDictionaryByDescriptor(dictionaryDesc));
                if (dictionary && dictionary->Description() && dictionary->Description()->IsSEP3()) {
                    // The layer's range and its main or component role are worked out for SEP3
                    // dictionaries alone; for others these members of info keep their initial
                    // values.
                    LAYERS_GetLayerBegEnd(table, record, info.LayerTop, info.LayerBottom);
                    info.LayerSubLayer = depthNumbered && layerField >= 0 && record->GetValueInt(counterField) != 0;
                }
                info.IsValid = registration->ValidateDictionary(TVQC_Multi, record->GetValue(f), info);
            } else {
                // A field that is neither the depth nor tied to a loaded dictionary has nothing to
                // be checked against.
                continue;
            }
            if (info.IsValid)
                continue;
            result = i;
            if (!ErrorLog)
                return result;
            logLine(*record, f, info);
        }
        // The query covers a whole layer, so in a depth-numbered table it runs for main records
        // and not again for their components.
        if (layerQuery && (!depthNumbered || record->GetValueInt(counterField) == 0)) {
            const QString error = SVQ_CheckSchichtSyntaxKLS(TabDesc, table, record);
            if (!error.isEmpty()) {
                result = i;
                if (!ErrorLog)
                    return result;
                // The query's text goes into the log as it is, without the columns that logLine
                // puts together.
                ErrorLog->Add(error);
            }
        }
    }
    return result;
}
