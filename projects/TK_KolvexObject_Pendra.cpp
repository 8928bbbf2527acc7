// What the project object knows of the foundation-analysis objects it may be, and the lists of
// its dynamic measurement tables and pumping-test version tables for reports, charts and
// parameter trees.
#include "projects/TK_KolvexObject.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/TextConversions.h"
#include "projects/KolvexObjectCalcServices.h"
#include "projects/KolvexObjectClassData.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

#include <QtCore/QVariant>

using namespace Qt::StringLiterals;

namespace TK_KolvexObject_Pendra_impl {
namespace {

// Table type and class id are used together to find the class data that holds the dynamic tables.
constexpr quint16 kDynamicDataTableType = 37;
constexpr quint16 kDynamicDataClassID = 897;
constexpr qint32 kDynamicTableImage = 71;
constexpr qint32 kPumpingTableImage = 44;
// Put in front of a table's descriptor, this forms the reference under which a dynamic table is
// listed and found again.
const QString kDynamicReference = u">DYM:"_s;

// The class of the class data and the property with the configuration version it was saved
// with.
struct TVersionProperty {
    quint16 ClassID;
    quint8 Property;
};
// PENDRA_InvalidConfigFile takes the first entry whose class matches. Class data that matches no
// entry is not checked for its version.
constexpr TVersionProperty kVersionProperties[] = {
    {804, 11},   // ground model
    {810, 13},   // action
    {811, 21},   // analysis run
};

// The text of a string property; empty when the class has no such property.
QString propertyText(const TK_Kolvex& classData, quint8 ident)
{
    const QVariant value = classData.GetPropertyValueVariant(ident);
    return value.isValid() ? value.toString() : QString();
}

TKClass_Tables* dynamicDataTables(const TKClass_KolvexObject& object)
{
    // The cast also covers missing class data: a null pointer stays null, and data without the
    // measurement interface becomes null, so callers have one case to test.
    const auto* data = dynamic_cast<const IKolvexDynamicMeasurementData*>(
        object.TABLES_FindTableClassData(kDynamicDataTableType, kDynamicDataClassID));
    return data ? data->GetDataTables() : nullptr;
}

const TKClass_TableDescription* descriptionOf(const TKClass_Table* table)
{
    // A missing table, structure or description all end in null. Callers may pass a table
    // unchecked and, once they have a description, know that the table exists.
    const TKClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
    return structure ? structure->Description() : nullptr;
}

QString dynamicReference(const TKClass_TableDescription& description)
{
    // Descriptor ABC gives ">DYM:ABC". Tree, name list and search all build the reference here, so
    // a change to its form reaches them together.
    return kDynamicReference + description.Tab_Desc();
}

} // namespace
} // namespace TK_KolvexObject_Pendra_impl

using namespace TK_KolvexObject_Pendra_impl;

// ---------------------------------------------------------------------------------------------
// Foundation-analysis objects

bool TKClass_KolvexObject::PENDRA_IsResultObject() const
{
    static const QStringList kTypes = {u"K1GRACTN"_s, u"K1GRANLY"_s, u"K1GRPANL"_s, u"K1GRGRM"_s};
    if (!kTypes.contains(GetObjectDescriptor(), Qt::CaseInsensitive))
        return false;
    // The descriptor alone is not enough: an object of these types counts as a result object just
    // when its OBJECTOPT field holds 2. For other types the field is not read.
    return GENDATA_GetFieldContentInteger(u"OBJECTOPT"_s) == 2;
}

// Copies values from the first record of the source table into the general data field of the same
// name; further records are ignored. Fields take part if their definition carries the last-value
// default mark.
void TKClass_KolvexObject::PENDRA_SetCoords(const TKClass_Table* SourceTable)
{
    if (!SourceTable || SourceTable->GetRecordCount() == 0)
        return;
    const TKClass_Record* record = SourceTable->GetRecord(0);
    const TKClass_FieldDefs* fields = SourceTable->GetFieldDefs();
    // Record and field list are tested in the loop condition, so the loop does not start if either
    // is missing.
    for (qsizetype i = 0; record && fields && i < fields->Count(); ++i) {
        const TKClass_FieldDef* field = fields->GetFieldDef(i);
        if (field && field->MesParamLastValueDefault())
            GENDATA_SetFieldContent(field->Field_Name(), record->GetValue(qint32(i)), true, false);
    }
}

// Compares the configuration version saved in the class data with the one now loaded. Without
// class data, a listed class or a saved version there is nothing to compare, and the answer is
// false.
bool TKClass_KolvexObject::PENDRA_InvalidConfigFile() const
{
    const TKClass_Table* classTable = GENDATA_GetKolvexClassTable();
    const TK_Kolvex* classData = classTable ? classTable->GetTableClassData() : nullptr;
    if (!classData)
        return false;
    QString stored;
    bool known = false;
    for (const TVersionProperty& entry : kVersionProperties) {
        if (classData->IsClassType(entry.ClassID)) {
            stored = propertyText(*classData, entry.Property);
            known = true;
            break;
        }
    }
    if (!known || stored.isEmpty())
        return false;
    const IKolvexFoundationAnalysis* analysis = KolvexFoundationAnalysis();
    // Without an analysis service the saved version is compared with an empty text.
    const QString loaded = analysis ? analysis->ConfigVersion() : QString();
    return CompareVersionTexts(stored, loaded) > 0;
}

// ---------------------------------------------------------------------------------------------
// Dynamic measurement tables

void TKClass_KolvexObject::DYNMESDATA_BuildParameters(TKClass_KolvexTree* Tree, TKClass_KolvexTreeNode* ParentNode,
                                                      TLTO_BuildTVOptions BuildTVOptions,
                                                      const QString& DataTableDesc) const
{
    // Adds a node per dynamic table below ParentNode, with the table's fields under it. An empty
    // DataTableDesc lets all tables through; otherwise it must be the full reference with its
    // prefix, in any case.
    const TKClass_Tables* tables = dynamicDataTables(*this);
    if (!Tree || !tables)
        return;
    for (qsizetype i = 0; i < tables->Count(); ++i) {
        const TKClass_Table* table = tables->Table(i);
        const TKClass_TableDescription* description = descriptionOf(table);
        if (!description)
            continue;
        const QString reference = dynamicReference(*description);
        if (!DataTableDesc.isEmpty() && reference.compare(DataTableDesc, Qt::CaseInsensitive) != 0)
            continue;
        TKClass_KolvexTreeNode* node = Tree->AddNameDescriptorNode(ParentNode, description->Tab_Name(),
                                                                   description->Tab_Desc(), kDynamicTableImage,
                                                                   nullptr);
        // The fields receive the table reference just when the XY option is set; otherwise they
        // get an empty text.
        if (const TKClass_FieldDefs* fields = table->GetFieldDefs())
            fields->AddFieldNamesToTree(Tree, node, BuildTVOptions,
                                        BuildTVOptions.testFlag(lbtvo_DynForXY) ? reference : QString());
    }
}

void TKClass_KolvexObject::DYNMESDATA_AddTableNames(TStringList& List) const
{
    const TKClass_Tables* tables = dynamicDataTables(*this);
    for (qsizetype i = 0; tables && i < tables->Count(); ++i) {
        const TKClass_TableDescription* description = descriptionOf(tables->Table(i));
        // An entry reads like "71", a tab, then "Name [>DYM:ABC]": image number first, then the
        // text. The part in brackets is what DYNMESDATA_FindTable accepts.
        if (description)
            List.Add(QString::number(kDynamicTableImage) + u'\t' + description->Tab_Name() + u" ["_s +
                     dynamicReference(*description) + u']');
    }
}

// Expects the reference with its prefix; the bare descriptor finds nothing. The first match is
// returned, or null if there is none.
TKClass_Table* TKClass_KolvexObject::DYNMESDATA_FindTable(const QString& DataTableDesc) const
{
    const TKClass_Tables* tables = dynamicDataTables(*this);
    for (qsizetype i = 0; tables && i < tables->Count(); ++i) {
        TKClass_Table* table = tables->Table(i);
        const TKClass_TableDescription* description = descriptionOf(table);
        if (description && dynamicReference(*description).compare(DataTableDesc, Qt::CaseInsensitive) == 0)
            return table;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Pumping-test version tables

void TKClass_KolvexObject::HNM_AddTableNames(TStringList& List) const
{
    if (!NMTabs)
        return;
    // BeginUpdate and EndUpdate must stay paired, so the test for missing tables returns before
    // them and the loop has no early exit.
    List.BeginUpdate();
    for (qsizetype i = 0; i < NMTabs->Count(); ++i) {
        if (const TKClass_TableDescription* description = descriptionOf(NMTabs->Table(i)))
            List.Add(description->DisplayNameDesc());
    }
    List.EndUpdate();
}

void TKClass_KolvexObject::HNM_AddTableNamesLV(TStringList& List) const
{
    TStringList names;
    // The names are sorted in a list of their own before the image number and the tab are put in
    // front, and they reach List in that order. What List already holds takes no part in this
    // sorting.
    names.SetSorted(true);
    HNM_AddTableNames(names);
    for (qsizetype i = 0; i < names.Count(); ++i)
        List.Add(QString::number(kPumpingTableImage) + u'\t' + names.Strings(i));
}
