// The layer tables and layer versions of an object as the pickers list them, the translation
// between version names, interpretation groups and version tables, the automatic table choice,
// and whether a table suits the coded-layer editor or the standard layer sheet.

#include "projects/TK_KolvexObject.h"

#include "projects/KolvexObjectClassData.h"

#include "projects/KolvexLayerVersionFields.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_LayerTables_impl {
namespace {

constexpr qint32 kUnknownGroupVersion = 9999;
constexpr qint32 kListViewImage = 23;

bool sameTableText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The default long text of a code of a loaded dictionary; empty when there is none.
QString defaultLongText(const QString& dictionary, const QString& code)
{
    QString text;
    if (IKolvexDictionary* loaded = GetDictionaryByDescriptor(dictionary))
        loaded->GetDefaultLongText(code, text);
    return text;
}

// "name [descriptor]" of a version table.
QString versionEntry(const TKClass_Table& table)
{
    return table.GetDisplayName() + u" ["_s + table.GetDescriptor() + u']';
}

bool isNamedHeader(const QString& descriptor)
{
    return sameTableText(descriptor, u"BOBISTYP"_s) || sameTableText(descriptor, u"BKBISTYP"_s);
}

} // namespace
} // namespace TK_KolvexObject_LayerTables_impl

using namespace TK_KolvexObject_LayerTables_impl;
namespace LayerTablesFields = KolvexLayerVersionFields;

QList<TKClass_TableStructure*> TKClass_KolvexObject::ObjectTypeStructures() const
{
    QList<TKClass_TableStructure*> result;
    const TKClass_ObjectTypeDefinitions* definitions = GetObjectTypeDefinitions();
    const TKClass_TableStructures* structures = definitions ? definitions->GetTableStructures() : nullptr;
    for (qsizetype i = 0; structures && i < structures->Count(); ++i) {
        TKClass_TableStructure* structure = structures->GetTableStructure(i);
        if (structure && structure->ObjectTypeStructureChecked
            && TABLES_FindStructure(structure->Description()->Tab_Desc()) == structure)
            result.append(structure);
    }
    return result;
}

void TKClass_KolvexObject::LAYERS_AddTableNames(TStringList& List) const
{
    if (const TKClass_ObjectTypeDefinitions* definitions = GetObjectTypeDefinitions())
        definitions->AddTableNames(List, MakeTableTypeSet({2}), GetObjectDescriptor(), {});
    const bool sep3 = GetIsSEP3();
    List.BeginUpdate();
    for (qsizetype i = 0; SVTabs && i < SVTabs->Count(); ++i) {
        const TKClass_Table* table = SVTabs->Table(i);
        if (!table)
            continue;
        if (!sep3) {
            List.Add(versionEntry(*table));
            continue;
        }
        const QString group = table->GetRecordCount() > 0 ? table->GetRecord(0)->GetValue(LayerTablesFields::RecordGroupField) : QString();
        const QString name = !group.isEmpty() && group != LayerTablesFields::FirstGroup() ? defaultLongText(u"S3INTGRP"_s, group)
                                                                      : table->GetDisplayName();
        if (name.isEmpty())
            List.Add(versionEntry(*table));
        else
            List.Add(name + u" ["_s + LayerTablesFields::Prefix() + group + u']');
    }
    List.EndUpdate();
}

void TKClass_KolvexObject::LAYERS_AddTableNamesLV(TStringList& List) const
{
    TStringList names;
    LAYERS_AddTableNames(names);
    names.Sort();
    for (qsizetype i = 0; i < names.Count(); ++i)
        List.Add(QString::number(kListViewImage) + u'\t' + names.Strings(i));
}

bool TKClass_KolvexObject::LAYERS_GetVersionByIntGruppe(const QString& GrpDesc, bool AutoTab, QString& VersDesc) const
{
    VersDesc.clear();
    if (!GetIsSEP3())
        return false;
    const QString requested = AutoTab ? LayerTablesFields::Prefix() + LayerTablesFields::FirstGroup() : GrpDesc;
    if (!requested.startsWith(LayerTablesFields::Prefix(), Qt::CaseInsensitive))
        return false;
    const TKClass_Table* titles = TABLES_FindTable(LayerTablesFields::SEP3TitleTable());
    if (!titles)
        return false;
    const QString group = requested.mid(LayerTablesFields::Prefix().size(), 4);
    const TKClass_TableData* data = titles->GetTableData();
    for (qsizetype i = 0; i < data->Count(); ++i) {
        const TKClass_Record* title = data->Record(i);
        if (sameTableText(title->GetValue(LayerTablesFields::TitleGroupField), group)) {
            VersDesc = TTABS_GetTempTabDesc(LayerTablesFields::Prefix(), title->GetValueInt(LayerTablesFields::VersionField));
            return true;
        }
    }
    if (AutoTab)
        return false;
    bool number = false;
    const qint32 version = group.toInt(&number);
    VersDesc = number && version > 0 ? requested : TTABS_GetTempTabDesc(LayerTablesFields::Prefix(), kUnknownGroupVersion);
    return true;
}

QString TKClass_KolvexObject::LAYERS_GetSVDescByVersionName(const QString& SVVersionName) const
{
    const TKClass_Table* header = TABLES_FindTableByType(18);
    if (!header || !isNamedHeader(header->GetDescriptor()))
        return QString();
    QString name = SVVersionName;
    while (!name.isEmpty() && name.back().isSpace())
        name.chop(1);
    const TKClass_TableData* data = header->GetTableData();
    for (qsizetype i = 0; i < data->Count(); ++i) {
        const TKClass_Record* record = data->Record(i);
        if (record->GetValue(LayerTablesFields::TitleNameField) == name)
            return TTABS_GetTempTabDesc(LayerTablesFields::Prefix(), record->GetValueInt(LayerTablesFields::VersionField));
    }
    return QString();
}

QString TKClass_KolvexObject::LAYERS_GetVersionNameBySVDesc(const QString& Descriptor) const
{
    const TKClass_Table* header = TABLES_FindTableByType(18);
    if (!header)
        return QString();
    const qint32 version = TTABS_GetTempTabID(Descriptor);
    const TKClass_Record* record = TTABS_GetGenRecordByVersion(vttps_Layer, version);
    if (!record)
        return QString();
    return isNamedHeader(header->GetDescriptor()) ? record->GetValue(LayerTablesFields::TitleNameField) : QString::number(version);
}

qsizetype TKClass_KolvexObject::LAYERS_GetSVVersionCount() const
{
    const TKClass_Table* header = TABLES_FindTableByType(18);
    return header ? header->GetRecordCount() : 1;
}

QString TKClass_KolvexObject::LAYERS_AutoFindTable() const
{
    // A table holds data when it has records or, for a configurable layer description, layers.
    auto holdsData = [this](const TKClass_Table* table) {
        if (!table)
            return false;
        if (table->GetRecordCount() > 0)
            return true;
        const IKolvexUGLDescription* description = TABLES_FindUGLDescription(table->GetDescriptor());
        const IKolvexUGLLayerList* layers = description ? description->LayerList() : nullptr;
        return layers && layers->LayerCount() > 0;
    };
    struct TFound {
        const TKClass_Table* Table;
        const TKClass_TableStructure* Structure;
    };
    QList<TFound> found;
    for (const TKClass_TableStructure* structure : ObjectTypeStructures()) {
        const quint16 type = structure->Description()->Tab_Type();
        if (type == 2) {
            const TKClass_Table* table = TABLES_FindTable(structure->Description()->Tab_Desc());
            if (holdsData(table))
                found.append({table, structure});
        } else if (type == 19) {
            for (qsizetype t = 0; SVTabs && t < SVTabs->Count(); ++t) {
                const TKClass_Table* version = SVTabs->Table(t);
                if (holdsData(version))
                    found.append({version, structure});
            }
        }
    }
    for (const TFound& entry : std::as_const(found)) {
        if (entry.Structure->Description()->IsMainTab())
            return entry.Table->GetDescriptor();
    }
    return found.isEmpty() ? QString() : found.first().Table->GetDescriptor();
}

qint32 TKClass_KolvexObject::LAYERS_CanUseFullEditor(const QString& TabDesc) const
{
    const TKClass_TableStructure* structure = TABLES_FindStructure(TabDesc);
    if (!structure)
        return 1;
    const TKClass_FieldDefs* fields = structure->FieldDefs();
    for (qsizetype i = 2; i < fields->Count(); ++i) {
        const TKClass_FieldDef* field = fields->GetFieldDef(i);
        if (field && field->IsReadOnly())
            return 6;
    }
    const TKClass_TableDescription* description = structure->Description();
    if (!description->AllowInsertRecord() || !description->AllowDeleteRecord())
        return 4;
    qsizetype checkedFields = fields->Count();
    if (description->IsDepthNumb()) {
        const QString descriptor = description->Tab_Desc();
        if (!sameTableText(descriptor, u"PMVSCHS3"_s) && !sameTableText(descriptor, u"S3SCHDAT"_s))
            return 5;
        const qint32 group = fields->FindFieldIndex(u"INTGRUPPE"_s);
        if (group >= 0)
            checkedFields = group;
    }
    if (const TKClass_Table* table = TABLES_FindTable(TabDesc)) {
        const TKClass_TableData* data = table->GetTableData();
        for (qsizetype r = 0; r < data->Count(); ++r) {
            const TKClass_Record* record = data->Record(r);
            for (qint32 f = 0; f < checkedFields; ++f) {
                if (record->GetValueView(f).contains(u'/'))
                    return 3;
            }
        }
    }
    return 0;
}

bool TKClass_KolvexObject::LAYERS_IsDINFormularTabDesc(const QString& ADesc) const
{
    const TKClass_TableStructure* structure = TABLES_FindStructure(ADesc);
    return structure && structure->Description()->CanPrintDIN4022();
}
