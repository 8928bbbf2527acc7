// Data sequences for charts: name lists, parameter trees, curves derived from samples, layers
// and general data, summary tables by depth and sequences computed from a formula.
#include "projects/TK_KolvexObject.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/NumberUtils.h"
#include "db/project/PJ_TC.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "projects/TK_DatabaseProject.h"
#include "tables/KolvexRecordFormula.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace DataSeqDerived {

// Column indexes count from 0 and belong to different tables. Column 2 holds the sequence ID in
// the register table (type 10) as well as in the value table (type 11), but column 3 is the name
// in the register and the depth in the value table.
constexpr qint32 kFieldSequenceID = 2;
constexpr qint32 kFieldDepth = 3;
constexpr qint32 kFieldValue = 4;
constexpr qint32 kFieldRegisterName = 3;
constexpr quint16 kRegisterType = 10;
constexpr quint16 kValueType = 11;
constexpr quint16 kSampleType = 9;
constexpr qint32 kSampleInvid = 2;
constexpr qint32 kSampleTop = 3;
constexpr qint32 kSampleBottom = 4;
constexpr qint32 kFirstParameterField = 2;
constexpr qint32 kParameterImage = 110;
constexpr qint32 kDerivedDecimals = 4;

// Descriptors of sequence tables are built from this prefix and the sequence ID. The macro below
// it marks a sequence by name instead, in summary field names and in formulas.
const QString kSequencePrefix = u"SOND"_s;
const QString kSequenceMacro = u">DS:"_s;
// The builders of the parameter trees put these prefixes in front, and the DATASEQ_CreateFrom...
// methods cut them off again by length without comparing the text. The blanks therefore count: 3
// characters for samples, 4 for layers and general data.
const QString kSamplePrefix = u"-> "_s;
const QString kLayerPrefix = u"-|  "_s;
const QString kGenDataPrefix = u"-+  "_s;

bool startsWithNoCase(const QString& text, QStringView prefix)
{
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

// A field named in a chart parameter: by its long name (as stored or as displayed), else by its
// field name, ignoring case.
qint32 fieldByParameterName(const TKClass_FieldDefs* fields, const QString& name)
{
    const QString wanted = name.trimmed();
    if (!fields || wanted.isEmpty())
        return -1;
    // Two passes, so that a matching long name further back wins over a field name that matches
    // earlier in the list.
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        const TKClass_FieldDef* field = fields->GetFieldDef(i);
        if (field && (field->Field_Long().compare(wanted, Qt::CaseInsensitive) == 0 ||
                      field->Field_LongDisplay().compare(wanted, Qt::CaseInsensitive) == 0))
            return qint32(i);
    }
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        const TKClass_FieldDef* field = fields->GetFieldDef(i);
        if (field && field->Field_Name().compare(wanted, Qt::CaseInsensitive) == 0)
            return qint32(i);
    }
    return -1;
}

// "table:field" behind the prefix, both parts trimmed; false without a ":".
bool splitTableField(const QString& parameter, qsizetype prefixLength, QString& table, QString& field)
{
    // Cuts by length alone, so the caller must know which prefix the parameter carries. "-|
    // LAY:Width" with length 4 gives table "LAY" and field "Width". The first colon separates, so
    // a field name may contain further colons.
    const QString rest = parameter.mid(prefixLength);
    const qsizetype colon = rest.indexOf(u':');
    if (colon < 0)
        return false;
    table = rest.left(colon).trimmed();
    field = rest.mid(colon + 1).trimmed();
    // An empty table or field part counts as failure too, although both outputs have been written
    // by then.
    return !table.isEmpty() && !field.isEmpty();
}

// A number with "," or "." as decimal separator; 0 when the text is none.
double numberOrZero(const QString& text)
{
    // The comma is turned into a point before parsing, so "2,5" gives 2.5. Callers cannot tell a
    // text that is no number from a real 0.
    double value = 0;
    if (!StrToRealChecked(text.trimmed().replace(u',', u'.'), value))
        return 0;
    return value;
}

// Curve tables hold the depth in column 0 and the value in column 1, both as text. Records are
// appended in call order with no check for equal depths, so sorting is left to the caller.
void appendDepthValue(TKClass_Table& table, const QString& depth, const QString& value)
{
    TKClass_Record* record = table.GetTableData()->AppendRecord();
    record->SetValue(0, depth);
    record->SetValue(1, value);
}

// Fields from the third on, sorted by their captions, as tree children with Prefix + field name.
void addParameterFields(TKClass_KolvexTree* tree, TKClass_KolvexTreeNode* parent, const TKClass_FieldDefs* fields,
                        const QString& prefix)
{
    // The sorted list does the ordering by caption and carries the field pointer along as its
    // object. Duplicates must be accepted, or a second field with the same caption would be
    // missing from the tree.
    TStringList entries;
    entries.SetSorted(true);
    entries.SetDuplicates(TStringList::dupAccept);
    // The first two columns are not offered as parameters. A null field list ends the loop at once
    // and leaves the parent without children.
    for (qsizetype i = kFirstParameterField; fields && i < fields->Count(); ++i) {
        TKClass_FieldDef* field = fields->GetFieldDef(i);
        if (field)
            entries.AddObject(field->Field_LongDisplay(), field);
    }
    for (qsizetype i = 0; i < entries.Count(); ++i) {
        auto* field = static_cast<TKClass_FieldDef*>(entries.Objects(i));
        tree->AddNameDescriptorNode(parent, entries.Strings(i), prefix + field->Field_Name(), kParameterImage, field);
    }
}

TKClass_KolvexTreeNode* addTableNode(TKClass_KolvexTree* tree, TKClass_KolvexTreeNode* parent,
                                     TKClass_TableStructure* structure, const QString& descriptor, const QString& name)
{
    return tree->AddNameDescriptorNode(parent, name, descriptor, structure->ClassImageIndex(), structure);
}

// The text before the first tab or "[", trimmed.
QString entryName(const QString& entry)
{
    // The end moves to whichever delimiter comes first, so "Tip [X]" and "Tip\t[X]" both give
    // "Tip". A text with neither delimiter is returned whole apart from trimming.
    qsizetype end = entry.size();
    for (const QChar c : {QChar(u'\t'), QChar(u'[')}) {
        const qsizetype at = entry.indexOf(c);
        if (at >= 0)
            end = std::min(end, at);
    }
    return entry.left(end).trimmed();
}

// The decimals and separator of a formula target's format: digits alone, or a separator
// followed by digits; "." and 2 when absent or not a number.
void formulaFormat(const QString& format, QChar& separator, qint32& decimals)
{
    // The defaults are set first and replaced piece by piece: "3" gives "." and 3 decimals, ",3"
    // gives "," and 3, while ",x" keeps the comma but stays at 2 decimals.
    separator = u'.';
    decimals = 2;
    if (format.isEmpty())
        return;
    QString digits = format;
    if (!format.at(0).isDigit()) {
        separator = format.at(0);
        digits = format.mid(1);
    }
    bool ok = false;
    const qint32 value = digits.trimmed().toInt(&ok);
    // A count outside 0 to 15 is ignored rather than clamped, so "16" leaves 2 decimals.
    if (ok && value >= 0 && value <= 15)
        decimals = value;
}

} // namespace DataSeqDerived

namespace dsd = DataSeqDerived;

// ---------------------------------------------------------------------------------------------
// Name lists

void TKClass_KolvexObject::DATASEQ_AddNames(TStringList& List, bool WithTabs, bool NamesOnly, bool AddNewName,
                                            bool ReduceNames, TSVO_SndListType SndListType) const
{
    List.BeginUpdate();
    // Earlier content of the list is dropped. The later test for an empty list relies on this,
    // because it must see just what the register contributed.
    List.Clear();
    const QString separator = WithTabs ? u"\t"_s : u" "_s;
    // With names only, the entry is the bare name. Otherwise the descriptor follows in brackets
    // after a tab or blank, a form that entryName takes apart again.
    const auto entryOf = [&](const QString& name, const QString& descriptor) {
        return NamesOnly ? name : name + separator + u'[' + descriptor + u']';
    };
    const TKClass_Table* reg = TABLES_FindTableByType(dsd::kRegisterType);
    for (qsizetype i = 0; reg && i < reg->GetRecordCount(); ++i) {
        const TKClass_Record* record = reg->GetRecord(i);
        QString name = record->GetValue(dsd::kFieldRegisterName);
        const bool profile = name.startsWith(u"_DP");
        const bool kds = name.startsWith(u"_KDS");
        // Inside this switch "continue" moves on to the next register record, while "break" leads
        // to the code below that adds the entry. The prefixes "_DP" and "_KDS" are compared with
        // case.
        switch (SndListType) {
        case sdnlt_all:
            break;
        case sndlt_pcpt:
            if (profile || kds)
                continue;
            break;
        case sndlt_dp:
            if (!profile)
                continue;
            if (ReduceNames) {
                // Removes "_DP" and the three characters after it, so "_DP01_Speed" becomes
                // "Speed". Several profiles can shrink to the same name this way.
                name = name.mid(6);
                bool listed = false;
                // A reduced name is listed once, and the first register record with it supplies
                // the descriptor. The comparison goes through entryName because the entries
                // already in the list may carry a separator and descriptor.
                for (qsizetype e = 0; e < List.Count() && !listed; ++e)
                    listed = dsd::entryName(List.Strings(e)).compare(name.trimmed(), Qt::CaseInsensitive) == 0;
                if (listed)
                    continue;
            }
            break;
        case sndlt_kds:
            if (!kds)
                continue;
            // Removes "_KDS" and one more character, so "_KDS_Flow" becomes "Flow".
            if (ReduceNames)
                name = name.mid(5);
            break;
        }
        // An ID text that is not an integer becomes 0, and the descriptor is then built from 0.
        const qint32 id = record->GetValue(dsd::kFieldSequenceID).trimmed().toInt();
        List.Add(entryOf(name, TTABS_GetTempTabDesc(dsd::kSequencePrefix, id)));
    }
    // The placeholder appears when no sequence passed the filter, not just when the register is
    // empty. Its descriptor comes from DATASEQ_ReturnFreeSndDesc instead of a register record.
    if (List.IsEmpty() && AddNewName)
        List.Add(entryOf(GetResMessage(2173), DATASEQ_ReturnFreeSndDesc()));
    List.EndUpdate();
}

// Appends to the list without clearing it, unlike DATASEQ_AddNames, which therefore works on a
// local list here. A sequence "Tip" gives the entry "9\tTip [>DS:Tip]", which refers to it by name
// and not by table descriptor.
void TKClass_KolvexObject::DATASEQ_AddTableNamesLV(TStringList& List) const
{
    TStringList names;
    DATASEQ_AddNames(names, false, true, false, false, sdnlt_all);
    names.Sort();
    for (qsizetype i = 0; i < names.Count(); ++i)
        List.Add(u"9\t"_s + names.Strings(i) + u" ["_s + dsd::kSequenceMacro + names.Strings(i) + u']');
}

// ---------------------------------------------------------------------------------------------
// Parameter trees

void TKClass_KolvexObject::DATASEQ_BuildParameters(TKClass_KolvexTree* Tree, TKClass_KolvexTreeNode* ParentNode,
                                                   TLTO_BuildTVOptions BuildTVOptions) const
{
    TKClass_TableStructure* structure = TABLES_FindStructure(dsd::kValueType);
    if (!Tree || !structure)
        return;
    const TKClass_TableDescription* description = structure->Description();
    TKClass_KolvexTreeNode* node =
        dsd::addTableNode(Tree, ParentNode, structure, description->Tab_Desc(), description->Tab_Name());
    // The entries for automatic choice and for none are plain name nodes without a descriptor,
    // which sets them apart from the sequence nodes below.
    if (BuildTVOptions.testFlag(lbtvo_AddAuto))
        Tree->AddNameNode(node, QChar(u'(') + GetResMessage(1038) + u") "_s + DATASEQ_GetFirstName(),
                          dsd::kParameterImage, nullptr);
    if (BuildTVOptions.testFlag(lbtvo_AddKein))
        Tree->AddNameNode(node, GetResMessage(1810), dsd::kParameterImage, nullptr);
    // The depth is offered under the sequence macro plus its field name, the same form
    // DATASEQ_CreateSummaryTable gives the leading columns of a summary table.
    if (BuildTVOptions.testFlag(lbtvo_SndAddDepth)) {
        const TKClass_FieldDef* depth = structure->FieldDefs()->GetFieldDef(structure->GetDepthToFldNr());
        if (structure->GetDepthToFldNr() >= 0 && depth)
            Tree->AddNameDescriptorNode(node, depth->Field_LongDisplay(), dsd::kSequenceMacro + depth->Field_Name(),
                                        dsd::kParameterImage, nullptr);
    }
    // Every sequence, sorted by name.
    QList<std::pair<QString, qint32>> sequences;
    // Without a register table the list stays empty, and the tree still gets the table node and
    // the optional entries above.
    if (const TKClass_Table* reg = TABLES_FindTableByType(dsd::kRegisterType)) {
        for (qsizetype i = 0; i < reg->GetRecordCount(); ++i) {
            const TKClass_Record* record = reg->GetRecord(i);
            sequences.append(
                {record->GetValue(dsd::kFieldRegisterName), record->GetValue(dsd::kFieldSequenceID).trimmed().toInt()});
        }
    }
    // Case is ignored when sorting, and the stable sort keeps names that differ in nothing but
    // case in register order.
    std::stable_sort(sequences.begin(), sequences.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    for (const auto& [name, id] : sequences) {
        // For XY charts a node refers to its sequence by name, as the summary table columns do.
        // Otherwise it refers to the sequence's own table through a descriptor made from the ID.
        const QString descriptor = BuildTVOptions.testFlag(lbtvo_SndForXY)
                                       ? dsd::kSequenceMacro + name
                                       : TTABS_GetTempTabDesc(dsd::kSequencePrefix, id);
        Tree->AddNameDescriptorNode(node, name, descriptor, dsd::kParameterImage, nullptr);
    }
}

void TKClass_KolvexObject::DATASEQ_BuildSampleParameters(TKClass_KolvexTree* Tree, TKClass_KolvexTreeNode* ParentNode,
                                                         QString& PrbInvTypeDesc) const
{
    // Cleared first, so the caller gets an empty text when there is no sample structure.
    PrbInvTypeDesc.clear();
    TKClass_TableStructure* structure = TABLES_FindStructure(dsd::kSampleType);
    if (!structure)
        return;
    const TKClass_TableDescription* description = structure->Description();
    // Set before the tree is checked, so a caller can pass a null tree to obtain the investigation
    // type alone.
    PrbInvTypeDesc = description->Tab_InvestigationType();
    if (!Tree)
        return;
    TKClass_KolvexTreeNode* node =
        dsd::addTableNode(Tree, ParentNode, structure, description->Tab_Desc(), description->Tab_Name());
    dsd::addParameterFields(Tree, node, structure->FieldDefs(), dsd::kSamplePrefix);
}

void TKClass_KolvexObject::DATASEQ_BuildLayerParameters(TKClass_KolvexTree* Tree,
                                                        TKClass_KolvexTreeNode* ParentNode) const
{
    if (!Tree)
        return;
    TStringList tables;
    LAYERS_AddTableNames(tables);
    for (qsizetype i = 0; i < tables.Count(); ++i) {
        const QString& entry = tables.Strings(i);
        // The last bracket is searched because the table name in front may itself contain one. For
        // "Soil [LAY]" the bracket is at 5, and the text behind it, "LAY]", loses its last
        // character to give "LAY".
        const qsizetype open = entry.lastIndexOf(u'[');
        const QString descriptor = open < 0 ? QString() : entry.mid(open + 1).chopped(1);
        TKClass_TableStructure* structure = descriptor.isEmpty() ? nullptr : TABLES_FindStructure(descriptor);
        if (!structure)
            return;
        TKClass_KolvexTreeNode* node =
            dsd::addTableNode(Tree, ParentNode, structure, descriptor, entry.left(open).trimmed());
        // The children get descriptors such as "-|  LAY:Width", exactly the form that
        // DATASEQ_CreateFromLayers splits into table and field.
        dsd::addParameterFields(Tree, node, structure->FieldDefs(), dsd::kLayerPrefix + descriptor + u':');
    }
}

void TKClass_KolvexObject::TABLES_AddFieldNames(const QString& TableDescriptor, TKClass_KolvexTree* Tree,
                                                TKClass_KolvexTreeNode* ParentNode, TLTO_BuildTVOptions BuildTVOptions,
                                                const QString& Prefix) const
{
    TKClass_TableStructure* structure = TABLES_FindStructure(TableDescriptor);
    if (!Tree || !structure)
        return;
    const TKClass_TableDescription* description = structure->Description();
    TKClass_KolvexTreeNode* node =
        dsd::addTableNode(Tree, ParentNode, structure, description->Tab_Desc(), description->Tab_Name());
    structure->FieldDefs()->AddFieldNamesToTree(Tree, node, BuildTVOptions, Prefix);
}

void TKClass_KolvexObject::TABLES_AddFieldNames(quint16 TableType, TKClass_KolvexTree* Tree,
                                                TKClass_KolvexTreeNode* ParentNode, TLTO_BuildTVOptions BuildTVOptions,
                                                const QString& Prefix) const
{
    // Resolves the type to a descriptor and hands over to the overload above. An unknown type adds
    // nothing.
    if (const TKClass_TableStructure* structure = TABLES_FindStructure(TableType))
        TABLES_AddFieldNames(structure->Description()->Tab_Desc(), Tree, ParentNode, BuildTVOptions, Prefix);
}

// ---------------------------------------------------------------------------------------------
// Derived curves

void TKClass_KolvexObject::DATASEQ_CreateFromSamples(const QString& GraphicParamName, const TStringList& INVIDList,
                                                     quint8 DisplayMode, TKClass_Table& DestTable) const
{
    const TKClass_Table* samples = TABLES_FindTableByType(dsd::kSampleType);
    if (!samples || samples->GetRecordCount() == 0)
        return;
    // The sample prefix is cut off by its length. What remains names a field of the sample table
    // directly, with no table part as for layers.
    const qint32 field =
        dsd::fieldByParameterName(samples->GetFieldDefs(), GraphicParamName.mid(dsd::kSamplePrefix.size()));
    if (field < 0)
        return;
    // Both sides are trimmed before comparing, so padding in the list or in the records does not
    // hide a sample. An empty list selects nothing, not everything.
    QSet<QString> invids;
    for (qsizetype i = 0; i < INVIDList.Count(); ++i)
        invids.insert(INVIDList.Strings(i).trimmed());
    for (qsizetype i = 0; i < samples->GetRecordCount(); ++i) {
        const TKClass_Record* sample = samples->GetRecord(i);
        if (!invids.contains(sample->GetValue(dsd::kSampleInvid).trimmed()))
            continue;
        const QString top = sample->GetValue(dsd::kSampleTop).trimmed();
        const QString bottom = sample->GetValue(dsd::kSampleBottom).trimmed();
        const QString value = sample->GetValue(field);
        double dTop = 0, dBottom = 0;
        // Parsing works on copies because replace changes a string in place, and the original
        // depth texts are still written out below. The two numbers may be used just when both
        // conversions succeeded.
        const bool numbers = StrToRealChecked(QString(top).replace(u',', u'.'), dTop) &&
                             StrToRealChecked(QString(bottom).replace(u',', u'.'), dBottom);
        if (top.isEmpty())
            continue;
        // A sample without a bottom is taken at its top.
        if (bottom.isEmpty() || top == bottom || (numbers && dTop == dBottom)) {
            // Equality is tested as text and as number, so "2" and "2,0" also count as one depth.
            // Such a sample gives a single point in every display mode.
            dsd::appendDepthValue(DestTable, top, value);
        } else if (DisplayMode == 1) {
            // For a sample from 2 to 3 with value 7, mode 1 gives 7 at 2.5000 and mode 2 gives 7
            // at 2.0000. Both modes drop a sample whose depths are not numbers.
            if (numbers)
                dsd::appendDepthValue(DestTable, FloatToStrFixedDot(dTop + (dBottom - dTop) / 2, dsd::kDerivedDecimals),
                                      value);
        } else if (DisplayMode == 2) {
            if (numbers)
                dsd::appendDepthValue(DestTable, FloatToStrFixedDot(dTop, dsd::kDerivedDecimals), value);
        } else {
            // In the remaining modes the sample spans its interval with two records: an empty
            // value at the top and the value at the bottom. From 2 to 3 with value 7 this gives
            // (2, empty) and (3, 7), with the depth texts left as they were entered.
            dsd::appendDepthValue(DestTable, top, QString());
            dsd::appendDepthValue(DestTable, bottom, value);
        }
    }
    // Samples are read in table order, so the curve has to be put in depth order at the end.
    DestTable.SortByField(0, u'N');
}

void TKClass_KolvexObject::DATASEQ_CreateFromLayers(const QString& GraphicParamName,
                                                    TKClass_Table& FinalParamValues) const
{
    QString descriptor, fieldName;
    if (!dsd::splitTableField(GraphicParamName, dsd::kLayerPrefix.size(), descriptor, fieldName))
        return;
    const TKClass_Table* layers = TABLES_FindTable(descriptor);
    const TKClass_TableStructure* structure = layers ? layers->GetTableStructure() : nullptr;
    // A missing table, structure or field all end up as -1, so one test covers them and the
    // destination stays untouched.
    const qint32 field = structure ? dsd::fieldByParameterName(structure->FieldDefs(), fieldName) : -1;
    if (field < 0)
        return;
    const qint32 bottomField = structure->GetDepthToFldNr();
    const TKClass_FieldDef* def = structure->FieldDefs()->GetFieldDef(field);
    const QString dictionaryName = def->Field_Dic();
    const TKClass_Dictionary* dictionary = nullptr;
    // A descriptor beginning with "@" names a user button, not a dictionary.
    if (!dictionaryName.isEmpty() && !dictionaryName.startsWith(u'@')) {
        if (TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration()) {
            // An already loaded dictionary is preferred, and loading is tried just when there is
            // none. The result may still be null, which the code lookup below allows for.
            dictionary = registration->FindLoadedDictionary(dictionaryName);
            if (!dictionary)
                dictionary =
                    registration->LoadDictionary(dictionaryName, ParentProject ? ParentProject->Database() : nullptr);
        }
    }
    const qsizetype count = layers->GetTypeDependedRecordCount(-1);
    for (qsizetype i = 0; i < count; ++i) {
        const TKClass_Record* layer = layers->FindTypeDependedRecord(i);
        if (!layer)
            continue;
        const QString text = layer->GetValue(field);
        double value = 0;
        // A layer with an empty field still gives a point with value 0, so the curve keeps a
        // record at that layer's bottom.
        if (text.trimmed().isEmpty()) {
            value = 0;
        } else if (!dictionaryName.isEmpty()) {
            qint32 codes = 0;
            double sum = 0;
            // A coded field may hold several codes, separated by commas or hyphens. Their bar
            // widths are averaged: widths 10 and 20 give 15.
            for (const QString& part : QString(text).replace(u'-', u',').split(u',')) {
                const QString code = part.trimmed();
                if (code.isEmpty())
                    continue;
                // Counted before the lookup, so a code without a definition or sign adds 0 to the
                // sum but still lowers the average: one width of 10 and one unknown code give 5.
                ++codes;
                const TKClass_DictionaryCodeDef* definition =
                    dictionary ? dictionary->SEARCH_CodeDef(code, 0) : nullptr;
                if (const TKClass_DictionaryCodeSign* sign = definition ? definition->GetSign() : nullptr)
                    sum += sign->BarWide();
            }
            value = codes > 0 ? sum / codes : 0;
        } else {
            value = dsd::numberOrZero(text);
        }
        // The value is placed at the bottom depth of the layer, whose text is passed on unchanged.
        // Points follow the order of the layer records, as nothing is sorted here.
        dsd::appendDepthValue(FinalParamValues, layer->GetValue(bottomField),
                              FloatToStrFixedDot(value, dsd::kDerivedDecimals));
    }
}

void TKClass_KolvexObject::DATASEQ_CreateFromGenData(const QString& GraphicParamName,
                                                     TKClass_Table& FinalParamValues) const
{
    QString descriptor, fieldName;
    if (!dsd::splitTableField(GraphicParamName, dsd::kGenDataPrefix.size(), descriptor, fieldName))
        return;
    const TKClass_Table* table = TABLES_FindTable(descriptor);
    if (!table || table->GetRecordCount() == 0)
        return;
    const qint32 field = dsd::fieldByParameterName(table->GetFieldDefs(), fieldName);
    if (field < 0)
        return;
    // General data has no depth, so the first record alone supplies one point at depth 0. A field
    // text of "2,5" is written as "2.5000", and a text that is no number as zero.
    dsd::appendDepthValue(
        FinalParamValues, u"0"_s,
        FloatToStrFixedDot(dsd::numberOrZero(table->GetRecord(0)->GetValue(field)), dsd::kDerivedDecimals));
}

// ---------------------------------------------------------------------------------------------
// Summary tables

TKOwned<TKClass_Table> TKClass_KolvexObject::DATASEQ_CreateSummaryTable(const QStringList& SndNames) const
{
    TKOwned<TKClass_Table> summary = TK_Kolvex::CreateRoot<TKClass_Table>();
    TKClass_TableStructure* structure = summary->GetTableStructure();
    structure->ObjectTypeStructureChecked = true;
    // Without a value structure or without names the caller still receives a table, but one with
    // no fields added here.
    const TKClass_TableStructure* valueStructure = TABLES_FindStructure(dsd::kValueType);
    if (!valueStructure || SndNames.isEmpty())
        return summary;
    structure->Description()->SetTab_Type(dsd::kValueType);
    const TKClass_FieldDefs* source = valueStructure->FieldDefs();
    const TKClass_FieldDef* valueField = source->GetFieldDef(dsd::kFieldValue);
    if (!valueField)
        return summary;
    TKClass_FieldDefs* fields = structure->FieldDefs();
    // The new definition is created by the target collection and then filled from the source, so
    // renaming it does not alter the fields of the project's own value table.
    const auto addCopy = [&](const TKClass_FieldDef* from) {
        auto* copy =
            static_cast<TKClass_FieldDef*>(fields->AddClassToCollection(TK_KolvexClass::Of<TKClass_FieldDef>()));
        copy->AssignClass(from);
        return copy;
    };
    // The columns before the value are taken over with the macro in front of their names. Their
    // positions stay the same, so the depth index 3 holds in summary tables too.
    for (qint32 i = 0; i < dsd::kFieldValue; ++i) {
        TKClass_FieldDef* copy = addCopy(source->GetFieldDef(i));
        copy->SetField_Name(dsd::kSequenceMacro + copy->Field_Name());
    }
    // One value column per name, in list order, starting at column 4: for "A" and "B" these are
    // columns 4 and 5. The field name is in upper case, while the long name keeps the spelling
    // given.
    for (const QString& name : SndNames) {
        TKClass_FieldDef* copy = addCopy(valueField);
        copy->SetField_Name(dsd::kSequenceMacro + name.toUpper());
        copy->SetField_Long(name);
        copy->SetMesParamNegativeAllowed(true);
    }
    return summary;
}

TKOwned<TKClass_Table> TKClass_KolvexObject::DATASEQ_CreateSummaryTable(bool WithData) const
{
    TStringList names;
    // Full names of all sequences are needed, not reduced ones, because they are looked up again
    // as table names when filling. The same list must serve both steps, since its order decides
    // the columns.
    DATASEQ_AddNames(names, false, true, false, false, sdnlt_all);
    const QStringList list = names.ToQStringList();
    TKOwned<TKClass_Table> summary = DATASEQ_CreateSummaryTable(list);
    if (WithData)
        DATASEQ_FillSummaryTable(list, *summary);
    return summary;
}

// The table must have been created from the same names in the same order, because the column is
// computed from the position in the list. Existing records are removed, so the method can be
// repeated on one table.
void TKClass_KolvexObject::DATASEQ_FillSummaryTable(const QStringList& SndNames, TKClass_Table& SummaryTable) const
{
    SummaryTable.GetTableData()->ClearRecords();
    for (qsizetype i = 0; i < SndNames.size(); ++i) {
        // A name without a table is passed over, but its column stays reserved and empty, so the
        // later sequences keep their places.
        if (const TKClass_Table* sequence = DATASEQ_FindTableByName(SndNames.at(i)))
            DATASEQ_AddSNDToSummaryTable(*sequence, SummaryTable, qint32(i) + dsd::kFieldValue);
    }
    // Depths new to the summary are appended at its end during merging, so the sort has to follow
    // the last sequence.
    SummaryTable.SortByField(dsd::kFieldDepth, u'N');
}

// Merges one sequence into its own column: values at a known depth join the existing record, other
// depths get a new one. Depths are compared as text, so "2.0" and "2.00" remain two records.
void TKClass_KolvexObject::DATASEQ_AddSNDToSummaryTable(const TKClass_Table& OriginalTable, TKClass_Table& SummaryTable,
                                                        qint32 SummaryFldIndex)
{
    TKClass_TableData* summary = SummaryTable.GetTableData();
    // The first summary record of each depth text.
    QHash<QString, TKClass_Record*> byDepth;
    byDepth.reserve(summary->RecordCount() + OriginalTable.GetRecordCount());
    for (qsizetype i = 0; i < summary->RecordCount(); ++i) {
        TKClass_Record* record = summary->Record(i);
        // The check is needed because inserting into a QHash replaces an existing entry, and the
        // last record of a depth would win instead of the first.
        if (!byDepth.contains(record->GetValue(dsd::kFieldDepth)))
            byDepth.insert(record->GetValue(dsd::kFieldDepth), record);
    }
    const qsizetype count = OriginalTable.GetRecordCount();
    for (qsizetype i = 0; i < count; ++i) {
        const TKClass_Record* record = OriginalTable.GetRecord(i);
        const QString depth = record->GetValue(dsd::kFieldDepth);
        // A missing key yields a null pointer and leads to the append below. If the sequence
        // repeats a depth, the later value overwrites the earlier one.
        if (TKClass_Record* found = byDepth.value(depth)) {
            found->SetValue(SummaryFldIndex, record->GetValue(dsd::kFieldValue));
            continue;
        }
        TKClass_Record* added = summary->AppendRecord();
        added->AssignClass(record);
        // The assigned copy carries its value in column 4, which belongs to the first sequence.
        // For another one, say column 5, the value is written there and column 4 is emptied, or it
        // would show up under the wrong sequence.
        if (SummaryFldIndex != dsd::kFieldValue) {
            added->SetValue(SummaryFldIndex, record->GetValue(dsd::kFieldValue));
            added->SetValue(dsd::kFieldValue, QString());
        }
        // Registered at once, so that a repeated depth in the same sequence finds this record and
        // does not add another.
        byDepth.insert(depth, added);
    }
}

// ---------------------------------------------------------------------------------------------
// Formulas

void TKClass_KolvexObject::DATASEQ_CalculateFormula(const QString& Formula)
{
    // The first equals sign separates target and expression, so the expression may contain further
    // ones. In "$Tip[,3]$ = $A$ + $B$" the target is "Tip[,3]" and the expression is "$A$ + $B$".
    const qsizetype equals = Formula.indexOf(u'=');
    if (equals < 0)
        return;
    const QString targetPart = Formula.left(equals);
    const qsizetype close = targetPart.lastIndexOf(u'$');
    // The test for a position above 0 matters: with 0 the search would start at -1, which Qt takes
    // as the last character, and the same sign could be found again as the opening one.
    const qsizetype open = close > 0 ? targetPart.lastIndexOf(u'$', close - 1) : -1;
    if (open < 0)
        return;
    const QString target = targetPart.mid(open + 1, close - open - 1);
    const qsizetype bracket = target.indexOf(u'[');
    const QString targetName = (bracket < 0 ? target : target.left(bracket)).trimmed();
    if (targetName.isEmpty())
        return;
    QString format;
    if (bracket >= 0) {
        const qsizetype end = target.indexOf(u']', bracket + 1);
        // A missing "]" is tolerated and the rest of the target is taken as the format. For
        // "Tip[,3]" the format is ",3", so a result of 2.5 is later written as "2,500".
        format = target.mid(bracket + 1, end < 0 ? -1 : end - bracket - 1).trimmed();
    }
    QChar separator;
    qint32 decimals = 2;
    dsd::formulaFormat(format, separator, decimals);
    const QString expression = Formula.mid(equals + 1).trimmed();
    if (expression.isEmpty())
        return;

    // The sequences the macros name, each once, in order of appearance.
    QStringList names;
    // The scan continues behind the closing sign, so that one is not taken as the start of the
    // next macro, and an unpaired sign ends it. "$A$ + $>DS:b$ * $a$" gives the names "A" and "b".
    for (qsizetype from = 0;;) {
        const qsizetype a = expression.indexOf(u'$', from);
        const qsizetype b = a < 0 ? -1 : expression.indexOf(u'$', a + 1);
        if (b < 0)
            break;
        QString name = expression.mid(a + 1, b - a - 1).trimmed();
        if (dsd::startsWithNoCase(name, dsd::kSequenceMacro))
            name = name.mid(dsd::kSequenceMacro.size()).trimmed();
        if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
            names.append(name);
        from = b + 1;
    }
    // Blobs not read yet would count as empty sequences, and the target read later would
    // replace the computed values.
    DATASEQ_CheckLoadGraphicData(false, QStringList(names) << targetName);
    TKOwned<TKClass_Table> summary = DATASEQ_CreateSummaryTable(names);
    DATASEQ_FillSummaryTable(names, *summary);
    // Sequence values are numbers although the value field holds text: bound as text, "+" would
    // join them.
    TKClass_FieldDefs* fields = summary->GetFieldDefs();
    // The change affects just the summary's copies of the value field. The project's value
    // structure keeps its own type.
    for (qsizetype i = dsd::kFieldValue; i < fields->Count(); ++i)
        fields->GetFieldDef(i)->SetField_Type(u"N"_s);

    TKClass_Table* sequence = DATASEQ_TableNeeded(targetName);
    if (!sequence)
        return;
    const qint32 id = TTABS_GetTempTabID(sequence->GetDescriptor());
    const QString idText = QString::number(id);
    TKClass_TableData* data = sequence->GetTableData();
    // Cleared after the summary has been filled with copies of the source values, so a sequence
    // may appear in its own formula, as in "$A$ = $A$ * 2". The order of these steps must be kept.
    data->ClearRecords();
    const TKClass_TableData* rows = summary->GetTableData();
    for (qsizetype i = 0; i < rows->RecordCount(); ++i) {
        const TKClass_Record* row = rows->Record(i);
        TKClass_Record* record = data->AppendRecord();
        record->SetValue(dsd::kFieldSequenceID, idText);
        record->SetValue(dsd::kFieldDepth, row->GetValue(dsd::kFieldDepth));
        bool ok = false;
        const double value = CalculateFormulaForRecord(expression, *row, *fields, 0, ok);
        // The record has been appended with its depth already, so a depth where the formula fails
        // stays in the sequence with no value set.
        if (!ok)
            continue;
        QString text = FloatToStrFixedDot(value, decimals);
        if (separator != u'.')
            text.replace(u'.', separator);
        record->SetValue(dsd::kFieldValue, text);
    }
    // Marks the target as loaded, so that a later check for unread blobs does not fetch its stored
    // data over the values just computed.
    DataSeqBlobsLoaded.insert(id);
    if (DATASEQ_HasBlobs()) {
        // With blobs in use, the register record is set to the update state because the sequence's
        // values have changed.
        if (TKClass_Record* reg = DATASEQ_ReturnSndRegRecord(sequence->GetDescriptor()))
            reg->SetRecordState(trst_update);
    }
}
