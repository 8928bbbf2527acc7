// Table services of the project object: macro table references, special tables, depths, code
// replacement, interval identifiers, grid columns, copies between objects and the preview
// object.

#include "projects/TK_KolvexObject.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexCollection.h"
#include "dictionaries/TDictionaryParseHelper.h"
#include "projects/KolvexObjectLayerServices.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_Tables_impl {
namespace {

// Message number for the error raised when no running number is left for an interval identifier.
constexpr quint16 kMsgInvidNumbersUsedUp = 10301;
// Highest value that fits the three-digit running number at the end of an interval identifier.
constexpr qint32 kLastRunningNumber = 999;
// Highest field index that TABLES_AssignDataByFieldName copies. Its index map has one entry more,
// so that 1024 itself is a valid position.
constexpr qint32 kLastCopiedField = 1024;

// Null until InstallKolvexObjectLayerServices sets it, so it has to be checked before use. The
// pointer is not owned; nothing here deletes it.
IKolvexObjectLayerServices* gLayerServices = nullptr;

// The text inside the bracket pair that opens at position open, nesting counted; the rest of the
// text when the bracket is not closed.
QString bracketText(const QString& text, qsizetype open)
{
    // The character at open must be the opening bracket, which raises depth to 1. In A(b(c)d) with
    // open at 1, the inner pair takes depth to 2 and back to 1, and the last bracket ends the
    // search with b(c)d.
    qint32 depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        if (text.at(i) == u'(') {
            ++depth;
        } else if (text.at(i) == u')') {
            if (--depth == 0)
                return text.mid(open + 1, i - open - 1);
        }
    }
    return text.mid(open + 1);
}

// The first letter of the type in upper case. A missing field or an empty type gives a null
// character, so two fields without a type compare as equal.
QChar fieldTypeChar(const TKClass_FieldDef* field)
{
    const QString type = field ? field->Field_Type() : QString();
    return type.isEmpty() ? QChar() : type.at(0).toUpper();
}

} // namespace
} // namespace TK_KolvexObject_Tables_impl

using namespace TK_KolvexObject_Tables_impl;

IKolvexObjectLayerServices* KolvexObjectLayerServices()
{
    return gLayerServices;
}

// Hands back the services installed before, so that a caller can restore them. The new object has
// to live as long as it is installed.
IKolvexObjectLayerServices* InstallKolvexObjectLayerServices(IKolvexObjectLayerServices* Services)
{
    IKolvexObjectLayerServices* previous = gLayerServices;
    gLayerServices = Services;
    return previous;
}

// =============================================================================================
// Macro references, special tables, depths

TKClass_TableStructure* TKClass_KolvexObject::TABLES_FindMacroTable(const QString& Macro,
                                                                    const QString& PredefinedINVID,
                                                                    QString& ATabName, qint32& RecordNo) const
{
    // -2 means that no record was selected. -1 comes from a selector that was evaluated but leads
    // to no record, such as ~ on an empty table or the number 0.
    RecordNo = -2;
    QString selector;
    const qsizetype open = Macro.indexOf(u'(');
    if (open >= 0) {
        // Blanks between the name and the bracket are dropped: TAB (3) gives the table name TAB
        // and the selector 3.
        qsizetype end = open;
        while (end > 0 && Macro.at(end - 1).isSpace())
            --end;
        ATabName = Macro.left(end);
        selector = bracketText(Macro, open);
    } else {
        ATabName = Macro;
    }
    TKClass_TableStructure* structure = TABLES_FindStructure(ATabName);
    const TKClass_Table* table = TABLES_FindTable(ATabName);
    // Empty brackets end here as well, so they act like a plain table name and RecordNo stays at
    // -2.
    if (selector.isEmpty())
        return structure;
    // The tilde selects the last record of the table.
    if (selector == u"~"_s) {
        if (table)
            RecordNo = qint32(table->GetTypeDependedRecordCount(-1)) - 1;
    } else if (selector.compare(u"%INVID"_s, Qt::CaseInsensitive) == 0) {
        // Without an identifier or a table RecordNo stays at -2. Otherwise index starts at -1,
        // which remains the result if the search does not set it.
        if (!PredefinedINVID.isEmpty() && table) {
            qsizetype index = -1;
            table->FindRecordByINVID(PredefinedINVID, index);
            RecordNo = qint32(index);
        }
    } else if (selector.startsWith(u"%Find:"_s, Qt::CaseInsensitive)) {
        if (structure && table) {
            // The prefix %Find: is six characters long. The rest is split at the first equals
            // sign, so the value may contain further ones; without an equals sign an empty value
            // is searched for.
            const QString condition = selector.mid(6);
            const qsizetype equals = condition.indexOf(u'=');
            const QString fieldName = equals >= 0 ? condition.left(equals) : condition;
            const qint32 field = table->GetFieldDefs()->FindFieldIndex(fieldName);
            if (field >= 0)
                RecordNo = qint32(table->GetTableData()->FindRecordIndexByFieldValue(
                    field, equals >= 0 ? condition.mid(equals + 1) : QString()));
        }
    } else {
        bool ok = false;
        const qint32 number = selector.trimmed().toInt(&ok);
        // Selectors count records from 1 and RecordNo from 0, so 3 gives 2. Text that is no number
        // gives -1. The result is not compared with the record count, so a caller has to expect an
        // index beyond the last record.
        RecordNo = (ok ? number : 0) - 1;
    }
    return structure;
}

void TKClass_KolvexObject::TABLES_CreateSpezialTables(quint16 WhatTab)
{
    const TKClass_ObjectTypeDefinitions* definitions = GetObjectTypeDefinitions();
    const TKClass_TableStructures* structures = definitions ? definitions->GetTableStructures() : nullptr;
    // The structures are collected first, so that no table is created while their list is being
    // walked. The pointer comparison accepts a structure only if this object resolves the
    // descriptor to that very one; another structure with the same descriptor is passed over.
    QList<const TKClass_TableStructure*> matching;
    for (qsizetype i = 0; structures && i < structures->Count(); ++i) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(i);
        if (structure && structure->ObjectTypeStructureOK(WhatTab)
            && TABLES_FindStructure(structure->Description()->Tab_Desc()) == structure)
            matching.append(structure);
    }
    for (const TKClass_TableStructure* structure : matching)
        TABLES_CreateObjectTable(structure);
}

void TKClass_KolvexObject::TABLES_DeleteSpezialTabs(quint16 WhatTab)
{
    TKClass_Tables* tables = GetDataTables();
    // Walking backwards keeps the indexes still to come valid when AtFree takes an entry out of
    // the list.
    for (qsizetype i = tables->Count() - 1; i >= 0; --i) {
        const TKClass_Table* table = tables->Table(i);
        if (table && table->GetTableType() == WhatTab)
            tables->AtFree(i);
    }
}

QString TKClass_KolvexObject::TABLES_GetFieldDictDesc(const QString& TableDescriptor, qint32 FldNr) const
{
    const TKClass_TableStructure* structure = TABLES_FindStructure(TableDescriptor);
    return structure ? structure->FieldDefs()->GetFieldDictionaryDesc(FldNr) : QString();
}

// The result 0 has several sources: a missing table, a table without records, a structure without
// a depth-to field, or a real depth of 0. Callers cannot tell them apart by the value.
double TKClass_KolvexObject::TABLES_GetMaxTableDepth(const TKClass_Table* Table) const
{
    if (!Table || Table->GetRecordCount() == 0)
        return 0.0;
    const TKClass_TableStructure* structure = Table->GetTableStructure();
    const qint32 bottom = structure ? structure->GetDepthToFldNr() : -1;
    if (bottom < 0)
        return 0.0;
    const quint16 type = Table->GetTableType();
    // For the table types 2 and 19 only the last record is read, so the result is the greatest
    // depth just as long as the records lie in depth order. Other tables are searched in full.
    if (type == 2 || type == 19) {
        const TKClass_Record* last = Table->FindTypeDependedRecord(Table->GetTypeDependedRecordCount(-1) - 1);
        return last ? last->GetValueReal(bottom) : 0.0;
    }
    // The search starts at 0, so a table with nothing but negative depths gives 0.
    double largest = 0.0;
    for (qsizetype i = 0; i < Table->GetRecordCount(); ++i)
        largest = std::max(largest, Table->GetRecord(i)->GetValueReal(bottom));
    return largest;
}

double TKClass_KolvexObject::TABLES_GetMaxTableDepth(const QString& TableDescriptor) const
{
    return TABLES_GetMaxTableDepth(TABLES_FindTable(TableDescriptor));
}

double TKClass_KolvexObject::TABLES_GetMaxTableDepth(quint16 TableType) const
{
    return TABLES_GetMaxTableDepth(TABLES_FindTableByType(TableType));
}

// =============================================================================================
// Class-data previews and field names

void TKClass_KolvexObject::TABLES_AddKolvexDrawClasses(TStringList& List) const
{
    const TKClass_Tables* tables = GetDataTables();
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        const TKClass_Table* table = tables->Table(i);
        const TK_Kolvex* classData = table ? table->GetTableClassData() : nullptr;
        // Lists a table under the same condition that TABLES_DrawKolvexClass tests before drawing,
        // so the listed tables are those it can draw.
        if (classData && classData->HasClassEditPreview())
            TK_Kolvex::TabList_AddListItem(List, table->GetTableStructure()->Description()->DisplayNameDesc(),
                                           classData->ClassImageIndex());
    }
}

// False means that nothing was painted, because the table, its class data or the edit preview is
// missing.
bool TKClass_KolvexObject::TABLES_DrawKolvexClass(const QString& Source, QPainter* DrawDC,
                                                  const QRect& DestinationRectangle) const
{
    const TKClass_Table* table = TABLES_FindTable(Source);
    TK_Kolvex* classData = table ? table->GetTableClassData() : nullptr;
    if (!classData || !classData->HasClassEditPreview())
        return false;
    classData->DrawClassEditPreview(DrawDC, DestinationRectangle, TTK_ClassPreviewOptions(tkcpro_Graphic));
    return true;
}

QString TKClass_KolvexObject::TABLES_GetINVTabFieldNames(quint16 InvTabType, TStringList& List,
                                                         TFieldListFormat ListFormat, qint32 StartField) const
{
    QString result;
    // Every path has to reach EndUpdate, so the branches below do not return early.
    List.BeginUpdate();
    // Type 1 takes its names from the definitions of the object type, types 8 and 9 from one
    // structure of this object. Only the latter return something: the long name of the first
    // primary sign field. Other types add no names.
    if (InvTabType == 1) {
        if (const TKClass_ObjectTypeDefinitions* definitions = GetObjectTypeDefinitions())
            definitions->GetFieldNames(List, MakeTableTypeSet({1}), GetObjectDescriptor(), StartField, ListFormat);
    } else if (InvTabType == 8 || InvTabType == 9) {
        if (const TKClass_TableStructure* structure = TABLES_FindStructure(InvTabType)) {
            structure->FieldDefs()->GetFieldNames(List, ListFormat, StartField);
            const qint32 signField = structure->FieldDefs()->GetFirstPrimarySignField();
            if (signField >= 0)
                result = structure->FieldDefs()->GetFieldLongName(signField);
        }
    }
    List.EndUpdate();
    return result;
}

// =============================================================================================
// Codes

void TKClass_KolvexObject::TABLES_RecodeInputCodes()
{
    TKClass_Tables* tables = GetDataTables();
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        TKClass_Table* table = tables->Table(i);
        // WasUpdateC marks tables whose data was changed, for instance by the assign methods
        // below; other tables are left as they are.
        if (table && table->GetTableData()->WasUpdateC)
            table->RecodeInputCodes();
    }
}

// Rebuilds the content cut by cut and swaps the codes or quoted texts that equal ToSearch; true
// means that at least one was replaced. NewFieldData is cleared at the start, so it must not be
// the same string as OldInh. It can hold rebuilt content even when the result is false, so callers
// have to go by the return value.
bool TKClass_KolvexObject::TABLES_ReplaceCodes(const QString& TabDef, qint32 FieldNr, const QString& OldInh,
                                               const QString& ToSearch, const QString& ToReplace,
                                               QString& NewFieldData) const
{
    NewFieldData.clear();
    if (OldInh.isEmpty() || ToSearch.isEmpty())
        return false;
    // Kind 1 is a code and kind 2 a text in apostrophes. For the replacement, 0 means that the
    // match is deleted.
    const quint8 searchKind = ToSearch.startsWith(u'\'') ? 2 : 1;
    const quint8 replaceKind = ToReplace.isEmpty() ? 0 : (ToReplace.startsWith(u'\'') ? 2 : 1);
    const TKClass_TableStructure* structure = TABLES_FindStructure(TabDef);
    const QString dictionary = structure ? structure->FieldDefs()->GetFieldDictionaryDesc(FieldNr) : QString();
    if (dictionary.isEmpty() || !GetDictionaryByDescriptor(dictionary)) {
        // Without a usable dictionary the search is literal and case-sensitive, and just the first
        // occurrence is replaced: b for a in aXa gives bXa.
        const qsizetype at = OldInh.indexOf(ToSearch);
        NewFieldData = OldInh;
        if (at < 0)
            return false;
        NewFieldData.replace(at, ToSearch.size(), ToReplace);
        return true;
    }

    bool replaced = false;
    TDictionaryParseHelper cutter(OldInh);
    // structure cannot be null here, since a null one leaves dictionary empty and the branch above
    // returns.
    const bool useSEP = structure->IsSEPCombat(FieldNr);
    const int sepDefWB = structure->GetSEPDefWB(FieldNr);
    while (true) {
        cutter.NextCut(dictionary, useSEP, sepDefWB);
        const quint8 kind = cutter.CutCode;
        if (kind == DictionaryCutCode::Exhausted)
            break;
        bool dropped = false;
        if (kind >= DictionaryCutCode::OwnCode) {
            // The code is put together again from prefix, text, number and FZ before it is
            // compared, and ToSearch has to equal the whole: a code fS with the number 2 is
            // compared as fS2 and is not hit by a search for fS.
            QString code = SEPFieldPrefix(cutter.SatzCode) + cutter.CutTeil;
            if (cutter.Zahl > 0)
                code += QString::number(cutter.Zahl);
            if (cutter.FZ != u' ')
                code += cutter.FZ;
            if (searchKind == 1 && code == ToSearch) {
                NewFieldData += ToReplace;
                dropped = replaceKind == 0;
                replaced = true;
            } else {
                NewFieldData += code;
            }
        } else if (kind == DictionaryCutCode::PlainText) {
            // The cut holds the text without its apostrophes. Both are put back for the comparison
            // and the output, so ToSearch has to carry both as well.
            const QString quoted = u"'"_s + cutter.CutTeil + u"'"_s;
            if (searchKind == 2 && quoted == ToSearch) {
                NewFieldData += ToReplace;
                dropped = replaceKind == 0;
                replaced = true;
            } else {
                NewFieldData += quoted;
            }
        } else {
            // The cut of an unterminated text holds its opening apostrophe already.
            NewFieldData += cutter.CutTeil.startsWith(u'\'') ? cutter.CutTeil : u"'"_s + cutter.CutTeil;
        }
        // A dropped code takes its delimiter with it.
        if (!dropped && !cutter.CutChar.isNull())
            NewFieldData += cutter.CutChar;
        // An unterminated text takes up the rest of the content, so no further cut follows.
        if (kind == DictionaryCutCode::OpenText)
            break;
    }
    return replaced;
}

// =============================================================================================
// Interval identifiers

QString TKClass_KolvexObject::TABLES_GetNewInvID(const TKClass_Table* Table, qint32 InvFieldNr) const
{
    const TKClass_TableDescription* description = Table ? Table->GetTableStructure()->Description() : nullptr;
    const QString invType =
        description && description->Tab_InvestigationType().size() >= 3 ? description->GetInvTypeDesc() : QString();
    // An object id of 12 is written as 0012 between the project id and the interval type. The type
    // is added only when the table's investigation type has at least three characters.
    const QString prefix = GetParams()->ProjectID() + u"%1"_s.arg(GetObjectID(), 4, 10, QChar(u'0')) + invType;
    // The running number follows the prefix, which is shorter without an interval type; an
    // identifier with another prefix cannot clash with the new one.
    qint32 largest = 0;
    for (qsizetype i = 0; Table && i < Table->GetRecordCount(); ++i) {
        const QStringView value = Table->GetRecord(i)->GetValueView(InvFieldNr);
        if (!value.startsWith(prefix))
            continue;
        bool ok = false;
        // Three characters behind the prefix are read as the running number, and anything that is
        // no number is ignored. The highest number counts, not the first gap: 001 and 007 lead to
        // 008.
        const qint32 number = value.mid(prefix.size(), 3).toInt(&ok);
        if (ok)
            largest = std::max(largest, number);
    }
    // A further number would need a fourth digit, so the method throws once 999 is taken, even if
    // lower numbers are free.
    if (largest >= kLastRunningNumber)
        throw EKolvexError::CreateResFmt(kMsgInvidNumbersUsedUp,
                                         {description ? description->DisplayNameDesc() : QString()});
    return prefix + u"%1"_s.arg(largest + 1, 3, 10, QChar(u'0'));
}

bool TKClass_KolvexObject::TABLES_GetInvIdByRecId(quint16 SpezTab, qint32 RecID, QString& ResInvID) const
{
    ResInvID.clear();
    const TKClass_Table* table = TABLES_FindTableByType(SpezTab);
    if (!table)
        return false;
    // The identifier belongs to the object as a whole here, so RecID plays no part.
    if (SpezTab == 1) {
        ResInvID = INVID_GetLocationINVID();
        return true;
    }
    // The table types 6, 8 and 9 keep the identifier in field 2, the others in field 0.
    const qint32 field = (SpezTab == 6 || SpezTab == 8 || SpezTab == 9) ? 2 : 0;
    const TKClass_Record* record = table->FindRecordByRecordID(RecID);
    if (!record)
        return false;
    ResInvID = record->GetValue(field);
    // Only a value of 16 characters counts as an identifier. A value of another length stays in
    // ResInvID although the result is false.
    return ResInvID.size() == 16;
}

bool TKClass_KolvexObject::TABLES_ObjectHasOnlyGeneralData(TPJO_ImportLOCOptions ImportLOCOptions)
{
    // Either of the two options is enough.
    return ImportLOCOptions.testAnyFlags(ilo_ObjectQueryEdit | ilo_ImportGeneralData);
}

void TKClass_KolvexObject::TABLES_ClearAutoCharIDs(const TKClass_TableStructure* TheStructure,
                                                   TKClass_Record* TheRecord) const
{
    const TKClass_ObjectType* type = GetObjectType();
    const TKClass_ObjectTypeVars* variables = type ? type->GetObjectTypeVars() : nullptr;
    if (!variables || !TheStructure || !TheRecord)
        return;
    const QString table = TheStructure->Description()->Tab_Desc();
    const TKClass_FieldDefs* fields = TheStructure->FieldDefs();
    // The variables of the object type decide by table and field name which fields hold automatic
    // identifiers. Those are emptied in the record passed in; its other fields keep their values.
    for (qint32 i = 0; i < fields->Count(); ++i) {
        if (variables->IsAutoCharIDField(table, fields->GetFieldName(i)))
            TheRecord->SetValue(i, QString());
    }
}

void TKClass_KolvexObject::TABLES_DeleteLastEmptyRecord(const QString& TableDesc, qint32 LayerID)
{
    TKClass_Table* table = TABLES_FindTable(TableDesc);
    if (!table || table->GetRecordCount() == 0)
        return;
    // Without depth numbering LayerID is ignored and the last record of the whole table is tested.
    if (!table->IsDepthNumbered()) {
        const qsizetype last = table->GetRecordCount() - 1;
        if (table->RecordEmpty(last))
            table->DeleteRecord(last);
        return;
    }
    // count is the number of records for LayerID, so count - 1 is a position within that layer and
    // not a record index. RecordIndex supplies the index where no layer services are installed.
    const qsizetype count = table->GetTypeDependedRecordCount(LayerID);
    const TKClass_Record* record = count > 0 ? TABLES_GetRecord(TableDesc, count - 1, LayerID) : nullptr;
    if (!record || !table->RecordEmpty(record))
        return;
    // The layer services count the position within the layer, as TABLES_GetRecord does.
    if (IKolvexObjectLayerServices* layers = KolvexObjectLayerServices())
        layers->LAYERS_DeleteRecord(*this, TableDesc, count - 1, LayerID);
    else
        table->DeleteRecord(record->RecordIndex());
}

void TKClass_KolvexObject::TABLES_SetGridFldIndexes(const TKClass_TableStructure* TableStructure,
                                                    TKClass_IDList* FldIndexes) const
{
    if (!FldIndexes)
        return;
    // Cleared before the structure is checked, so that a null structure leaves an empty list and
    // not the columns of the table shown before.
    FldIndexes->FreeAll();
    if (!TableStructure)
        return;
    const QString descriptor = TableStructure->Description()->Tab_Desc();
    const TKClass_FieldDefs* fields = TableStructure->FieldDefs();
    const qint32 fieldCount = qint32(fields->Count());
    // This table takes its columns from the fields of DesignProfile, starting at index 3. Without
    // a profile, or with three fields or fewer, the list stays empty, and the defaults further
    // down do not apply.
    if (descriptor.compare(u"$DPSTRUC"_s, Qt::CaseInsensitive) == 0) {
        const TKClass_FieldDefs* profile = DesignProfile ? DesignProfile->GetFieldDefs() : nullptr;
        for (qint32 i = 3; profile && profile->Count() > 3 && i < profile->Count(); ++i)
            FldIndexes->AddID(quint32(i));
        return;
    }
    const IKolvexObjectLayerServices* layers = KolvexObjectLayerServices();
    const qint32 length = fields->FindFieldIndex(u"INVLENGTH"_s);
    // If the layer services confirm it and the table has a field INVLENGTH, a fixed column order
    // applies: fields 3 and 4, the length, then the named fields in the order given. Names that
    // the table lacks are passed over.
    if (layers && length >= 0 && layers->SAMPLES_EditK12Sample(*this, descriptor)) {
        FldIndexes->AddID(3);
        FldIndexes->AddID(4);
        FldIndexes->AddID(quint32(length));
        for (const char16_t* name : {u"PENETR", u"INVPEN", u"BLOWCOUNT", u"RETFLUSH", u"TESTTYPE", u"SAMPCOND",
                                     u"SAMPDIAM", u"SAMPROBE", u"INVNAME", u"SMPDATE", u"COMMENTS"}) {
            const qint32 index = fields->FindFieldIndex(QString::fromUtf16(name));
            if (index >= 0)
                FldIndexes->AddID(quint32(index));
        }
    }
    const TKClass_ObjectType* type = GetObjectType();
    const TKClass_ObjectTypeVars* variables = type ? type->GetObjectTypeVars() : nullptr;
    for (qsizetype v = 0; variables && v < variables->Count(); ++v) {
        const TKClass_ObjectTypeVar* variable = variables->ObjectTypeVar(v);
        // A variable fits if its type is 16, its value is not empty and its long name equals the
        // table descriptor, ignoring case.
        if (!variable || variable->VarType() != 16 || variable->Value().isEmpty()
            || variable->LongName().compare(descriptor, Qt::CaseInsensitive) != 0)
            continue;
        // The value lists field numbers counted from 1, while the grid takes indexes from 0: 3,5,x
        // gives the indexes 2 and 4. Unreadable numbers, those below 3 and those above the field
        // count are dropped.
        for (const QString& part : variable->Value().split(u',')) {
            bool ok = false;
            const qint32 number = part.trimmed().toInt(&ok);
            if (ok && number > 2 && number <= fieldCount)
                FldIndexes->AddID(quint32(number - 1));
        }
        // Only the first variable that fits is evaluated, even if none of its numbers can be used.
        break;
    }
    // The defaults below apply only if neither the sample columns nor a variable supplied a
    // column.
    if (FldIndexes->Count() > 0)
        return;
    // The table type decides at which field the default columns start. Fields 0 and 1 are left out
    // in every case, and fields 2 and 3 for some types.
    qint32 first = 2;
    switch (TableStructure->Description()->Tab_Type()) {
    case 6:
    case 12:
    case 13:
    case 14:
        first = 4;
        break;
    case 9:
    case 11:
    case 23:
        first = 3;
        break;
    default:
        break;
    }
    for (qint32 i = first; i < fieldCount; ++i)
        FldIndexes->AddID(quint32(i));
}

void TKClass_KolvexObject::TABLES_SetGridFldIndexes(const QString& TableDesc, TKClass_IDList* FldIndexes) const
{
    if (!FldIndexes)
        return;
    // The profile brings its own structure for this descriptor. Without a profile the ordinary
    // lookup below is used.
    if (TableDesc.compare(u"$DPSTRUC"_s, Qt::CaseInsensitive) == 0 && DesignProfile) {
        TABLES_SetGridFldIndexes(DesignProfile->GetTableStructure(), FldIndexes);
        return;
    }
    // The other overload clears the list too, but an unknown table never gets there and would
    // leave the former columns standing.
    FldIndexes->FreeAll();
    if (const TKClass_TableStructure* structure = TABLES_FindStructure(TableDesc))
        TABLES_SetGridFldIndexes(structure, FldIndexes);
}

bool TKClass_KolvexObject::TABLES_RecordWasInserted(const QString& TableDesc, qsizetype RecordIndex) const
{
    const TKClass_Table* table = TABLES_FindTable(TableDesc);
    const TKClass_Record* record = table ? table->FindRecord(RecordIndex) : nullptr;
    // An unknown table or an index without a record gives false.
    return record && table->GetTableData()->RecordIDs_RecordWasInserted(record);
}

// =============================================================================================
// Copies from another object

void TKClass_KolvexObject::TABLES_AssignGENDATA(const TKClass_KolvexObject* SourceObject)
{
    const TKClass_ObjectTypeDefinitions* definitions = SourceObject ? SourceObject->GetObjectTypeDefinitions() : nullptr;
    const TKClass_TableStructures* structures = definitions ? definitions->GetTableStructures() : nullptr;
    for (qsizetype s = 0; structures && s < structures->Count(); ++s) {
        const TKClass_TableStructure* structure = structures->GetTableStructure(s);
        // Only structures that fit table type 1 are taken, and only if the source object itself
        // resolves the descriptor to that same structure.
        if (!structure || !structure->ObjectTypeStructureOK(1)
            || SourceObject->TABLES_FindStructure(structure->Description()->Tab_Desc()) != structure)
            continue;
        // Fields 0 and 1 are the system fields of the table, not general data.
        const TKClass_FieldDefs* fields = structure->FieldDefs();
        for (qint32 i = 2; i < fields->Count(); ++i) {
            const QString name = fields->GetFieldName(i);
            // The content goes by field name and not by index, so the two objects may order their
            // general data differently.
            GENDATA_SetFieldContent(name, SourceObject->GENDATA_GetFieldContent(name), true, false);
        }
        // Without this mark TABLES_RecodeInputCodes would pass over the table.
        if (TKClass_Table* own = TABLES_FindTable(structure->Description()->Tab_Desc()))
            own->GetTableData()->WasUpdateC = true;
    }
}

// Replaces the records of DTabDesc by those of STabDesc and matches the fields by name. A missing
// or empty source returns before the destination is cleared, so the records there stay.
void TKClass_KolvexObject::TABLES_AssignDataByFieldName(const TKClass_KolvexObject* SourceObject,
                                                        const QString& STabDesc, const QString& DTabDesc,
                                                        const TStringList* ChangeList)
{
    const TKClass_Table* source = SourceObject ? SourceObject->TABLES_FindTable(STabDesc) : nullptr;
    if (!source || source->GetRecordCount() == 0)
        return;
    TKClass_Table* destination = TABLES_TableNeeded(DTabDesc);
    // Both names can lead to the same table; clearing it would delete the records before they are
    // copied.
    if (!destination || destination == source)
        return;
    destination->GetTableData()->ClearRecords();

    const TKClass_FieldDefs* sourceFields = source->GetFieldDefs();
    const TKClass_FieldDefs* destinationFields = destination->GetFieldDefs();
    const qint32 lastField = std::min<qint32>(kLastCopiedField, qint32(sourceFields->Count()) - 1);
    // Leads from the source field index to the destination index, with -1 for a field that is not
    // copied. Entries 0 and 1 stay at -1 because the loop starts at 2.
    QList<qint32> map(kLastCopiedField + 1, -1);
    for (qint32 i = 2; i <= lastField; ++i) {
        const TKClass_FieldDef* from = sourceFields->GetFieldDef(i);
        QString name = from->Field_Name();
        // An item reads old|new. The first one whose left side equals the source name exactly,
        // case included, supplies the name to look for in the destination; items without a bar are
        // ignored.
        for (qsizetype c = 0; ChangeList && c < ChangeList->Count(); ++c) {
            const QString& item = (*ChangeList)[c];
            const qsizetype bar = item.indexOf(u'|');
            if (bar >= 0 && QStringView(item).left(bar) == QStringView(name)) {
                name = item.mid(bar + 1);
                break;
            }
        }
        const qint32 index = destinationFields->FindFieldIndex(name);
        const TKClass_FieldDef* to = index >= 0 ? destinationFields->GetFieldDef(index) : nullptr;
        if (!to || fieldTypeChar(to) != fieldTypeChar(from))
            continue;
        // Fields other than type C also need at least the length and the decimals of the source: a
        // number of length 8 does not go into one of length 6. C fields are mapped whatever their
        // length.
        if (fieldTypeChar(from) != u'C' && (to->Field_Len() < from->Field_Len() || to->Field_Dec() < from->Field_Dec()))
            continue;
        map[i] = index;
    }

    TKClass_TableData* data = destination->GetTableData();
    for (qsizetype r = 0; r < source->GetRecordCount(); ++r) {
        const TKClass_Record* record = source->GetRecord(r);
        if (record->IsEmpty())
            continue;
        // The record id goes along and empty records are left out. TABLES_CopiedRecordPairs relies
        // on both to find the pairs again.
        TKClass_Record* copy = data->AppendRecord(record->RecordID, true);
        const TMEMClass_RecordValues& values = record->MEMValues();
        for (qsizetype v = 0; v < values.Count(); ++v) {
            // The record may hold values for fields beyond the map, so the index is checked before
            // it is used there.
            const quint16 index = values.FieldIndexAt(v);
            if (index >= 2 && index <= kLastCopiedField && map[index] >= 0)
                copy->SetValue(map[index], values.ValueAt(v));
        }
    }
    data->WasUpdateC = true;
}

TKClass_KolvexObject::TCopiedRecordPairs TKClass_KolvexObject::TABLES_CopiedRecordPairs(const TKClass_Table* Source,
                                                                                      TKClass_Table* Destination)
{
    TCopiedRecordPairs pairs;
    if (!Source || !Destination)
        return pairs;
    // The copy keeps the record ids: a destination record for every source record with values.
    bool copied = true;
    // d moves on only for source records with values: the source ids 5, 6 and 7, with 6 empty,
    // pair up with a destination that holds 5 and 7.
    qsizetype d = 0;
    for (qsizetype s = 0; s < Source->GetRecordCount() && copied; ++s) {
        const TKClass_Record* record = Source->GetRecord(s);
        if (!record || record->IsEmpty())
            continue;
        TKClass_Record* copy = d < Destination->GetRecordCount() ? Destination->GetRecord(d++) : nullptr;
        // A missing record or another id ends the loop. The pair added next, possibly with a null
        // copy, is discarded by the clear below.
        copied = copy && copy->RecordID == record->RecordID;
        pairs.emplace_back(record, copy);
    }
    // Destination records left over also show that it is no copy, even if all pairs so far had
    // equal ids.
    if (copied && d == Destination->GetRecordCount())
        return pairs;
    // A destination that is no copy of the source: record i against record i.
    pairs.clear();
    for (qsizetype i = 0; i < Source->GetRecordCount() && i < Destination->GetRecordCount(); ++i)
        pairs.emplace_back(Source->GetRecord(i), Destination->GetRecord(i));
    return pairs;
}

// Gives each table its own copy of the source's class data, so the two objects do not share it.
// The result names the tables that this object could not provide.
QStringList TKClass_KolvexObject::TABLES_AssignClassData(const TKClass_KolvexObject* SourceObject)
{
    QStringList skipped;
    const TKClass_Tables* tables = SourceObject ? SourceObject->GetDataTables() : nullptr;
    for (qsizetype i = 0; tables && i < tables->Count(); ++i) {
        const TKClass_Table* source = tables->Table(i);
        if (!source || !source->GetTableStructure()->Description()->HasClassData())
            continue;
        const QString descriptor = source->GetDescriptor();
        TKClass_Table* own = TABLES_TableNeeded(descriptor);
        if (!own) {
            // This object's type lacks the table: skip it and go on with the others.
            skipped.append(descriptor);
            continue;
        }
        // The table of the same name can have another structure here; if that one has no class
        // data, there is nothing to fill.
        if (!own->GetTableStructure()->Description()->HasClassData())
            continue;
        own->GetTableData()->WasUpdateC = true;
        const TK_Kolvex* classData = source->GetTableClassData();
        // A source table without class data yields a fresh base object, so the former class data
        // of this object is replaced in that case too. release then passes the pointer on to the
        // table.
        TKOwned<TK_Kolvex> copy = classData ? classData->CreateCopy() : TK_Kolvex::CreateRoot(TK_KolvexClass::Of<TK_Kolvex>());
        own->SetTableClassData(copy.release());
    }
    return skipped;
}

QStringList TKClass_KolvexObject::TABLES_AssignMapObjectType(TKClass_KolvexObject& SourceObject,
                                                             bool ClearSourceTableData)
{
    TABLES_AssignGENDATA(&SourceObject);
    // The result covers the class data only; the record copies below add nothing to it.
    const QStringList skipped = TABLES_AssignClassData(&SourceObject);
    TKClass_Tables* tables = SourceObject.GetDataTables();
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        TKClass_Table* source = tables->Table(i);
        // Table type 1 is the general data, which TABLES_AssignGENDATA has handled above.
        if (!source || source->GetTableType() == 1)
            continue;
        const QString descriptor = source->GetDescriptor();
        TABLES_AssignDataByFieldName(&SourceObject, descriptor, descriptor, nullptr);
        if (ClearSourceTableData)
            source->GetTableData()->ClearRecords();
    }
    return skipped;
}

// Empties the object's tables and builds them anew with one record of sample values each, so it
// may only be called on an object whose data is no longer needed.
void TKClass_KolvexObject::TABLES_CreateDummyRecordWithData()
{
    GetDataTables()->FreeAll();
    const TKClass_ObjectTypeDefinitions* definitions = GetObjectTypeDefinitions();
    const TKClass_TableStructures* structures = definitions ? definitions->GetTableStructures() : nullptr;
    QStringList descriptors;
    for (qsizetype s = 0; structures && s < structures->Count(); ++s) {
        const QString descriptor = structures->GetTableStructure(s)->Description()->Tab_Desc();
        // Only descriptors that this object resolves to a structure are kept. They are gathered
        // before the first table is created, so the creation does not run inside the walk over the
        // structures.
        if (TABLES_FindStructure(descriptor))
            descriptors.append(descriptor);
    }
    for (const QString& descriptor : descriptors) {
        TKClass_Table* table = TABLES_CreateObjectTable(descriptor);
        if (!table)
            continue;
        TKClass_Record* record = table->AppendObjectRecord(false);
        const TKClass_FieldDefs* fields = table->GetFieldDefs();
        for (qint32 i = 0; i < fields->Count(); ++i) {
            // The type letter picks a sample value that can be read as that type. Fields with a
            // type other than C, D, M or N are left unset.
            switch (fieldTypeChar(fields->GetFieldDef(i)).unicode()) {
            case u'C':
                record->SetValue(i, u"A"_s);
                break;
            case u'D':
                record->SetValue(i, u"03.01.1964"_s);
                break;
            case u'M':
                record->SetValue(i, u"B"_s);
                break;
            case u'N':
                record->SetValue(i, u"1"_s);
                break;
            default:
                break;
            }
        }
    }
}
