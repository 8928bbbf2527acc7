// Layer records created, inserted and deleted by their position within a layer, copies of a
// layer-description version, the end-depth check of a layer table and the choice of the best
// layer version.

#include "projects/TK_KolvexObject.h"

#include "projects/KolvexLayerVersionFields.h"

#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

using namespace Qt::StringLiterals;

namespace LayerRecordsFields = KolvexLayerVersionFields;

namespace TK_KolvexObject_LayerRecords_impl {
namespace {

bool isTableDescriptor(const QString& descriptor, const QString& name)
{
    return descriptor.compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace
} // namespace TK_KolvexObject_LayerRecords_impl

using namespace TK_KolvexObject_LayerRecords_impl;

bool TKClass_KolvexObject::LAYERS_RecordNeeded(const QString& TabDesc, qsizetype RecordIndex, qint32 LayerID,
                                               bool DoInsert, bool UseDefs)
{
    TKClass_Table* table = TABLES_TableNeeded(TabDesc);
    const TKClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
    if (!structure)
        return false;
    if (!structure->Description()->IsDepthNumb())
        return table->ObjectRecordNeeded(RecordIndex, DoInsert, UseDefs);

    // A new record of the layer; in a SEP3 layer version it takes the group of its title.
    const TKClass_TableStructure* typeStructure = TABLES_FindStructure(TabDesc);
    const TKClass_Record* title =
        typeStructure && isTableDescriptor(typeStructure->Description()->Tab_Desc(), u"S3SCHDAT"_s)
            ? TTABS_GetGenRecordByVersion(vttps_Layer, TTABS_GetTempTabID(TabDesc))
            : nullptr;
    const QString group = title ? title->GetValue(LayerRecordsFields::TitleGroupField) : QString();
    TKClass_TableData* data = table->GetTableData();
    const auto newRecord = [&]() {
        TKOwned<TKClass_Record> record = table->CreateObjectRecord(UseDefs, LayerID);
        if (title)
            record->SetValue(LayerRecordsFields::RecordGroupField, group);
        return record;
    };

    const qsizetype count = table->GetTypeDependedRecordCount(LayerID);
    if (RecordIndex >= count) {
        // One at a time: each new record counts for the next free layer id and counter.
        for (qsizetype i = count; i <= RecordIndex; ++i)
            data->Insert(newRecord().release());
        return true;
    }
    if (!DoInsert || RecordIndex < 0)
        return false;
    const TKClass_Record* before = table->FindRecord(RecordIndex, LayerID, structure->GetDepthLayerCntFld(),
                                                     structure->GetDepthLayerIDFld());
    const qsizetype position = before ? data->IndexOf(before) : -1;
    if (position >= 0)
        data->AtInsert(position, newRecord().release());
    else
        data->Insert(newRecord().release());
    return true;
}

void TKClass_KolvexObject::LAYERS_DeleteRecord(const QString& TabDesc, qsizetype RecordIndex, qint32 LayerID)
{
    TKClass_Table* table = TABLES_FindTable(TabDesc);
    const TKClass_TableStructure* structure = table ? table->GetTableStructure() : nullptr;
    if (!structure)
        return;
    TKClass_TableData* data = table->GetTableData();
    if (!structure->Description()->IsDepthNumb()) {
        if (RecordIndex >= 0 && RecordIndex < data->Count())
            table->DeleteRecord(RecordIndex);
        return;
    }
    const TKClass_Record* record = TABLES_GetRecord(TabDesc, RecordIndex, LayerID);
    const qsizetype position = record ? data->IndexOf(record) : -1;
    if (position < 0)
        return;
    const qint32 layerField = structure->GetDepthLayerIDFld();
    const qint32 counterField = structure->GetDepthLayerCntFld();
    const bool withComponents = LayerID == -1 && !record->GetValueEmpty(layerField);
    const qint32 layer = record->GetValueInt(layerField);
    table->DeleteRecord(position);
    if (!withComponents)
        return;
    // The components of the main layer: the records of its layer id that are no main layers.
    for (qsizetype i = data->Count() - 1; i >= 0; --i) {
        const TKClass_Record* component = data->Record(i);
        if (!component->GetValueEmpty(layerField) && component->GetValueInt(layerField) == layer
            && component->GetValueInt(counterField) != 0)
            table->DeleteRecord(i);
    }
}

bool TKClass_KolvexObject::LAYERS_SEP3SchichtVersionIsERST(qint32 AVersion) const
{
    const TKClass_Record* title = TTABS_GetGenRecordByVersion(vttps_Layer, AVersion);
    return title && title->GetValue(LayerRecordsFields::TitleGroupField) == LayerRecordsFields::FirstGroup();
}

qint32 TKClass_KolvexObject::LAYERS_CopyVersion(qint32 ActVersion, const QString& TheSchichtDesc)
{
    QString titleDesc;
    if (!TTABS_GetTITDesc(vttps_Layer, titleDesc))
        return -1;
    TKClass_Table* titles = TABLES_TableNeeded(titleDesc);
    const TKClass_Record* oldTitle = titles ? TTABS_GetGenRecordByVersion(vttps_Layer, ActVersion) : nullptr;
    const qint32 newVersion = oldTitle ? TTABS_GetNewVersionNumber(vttps_Layer) : -1;
    if (newVersion < 0)
        return -1;
    // Whether the detail table can be made is known before anything changes, so a copy that
    // fails leaves no title record behind.
    const TKClass_Table* oldLayers = TTABS_FindTempTable(SVTabs.get(), ActVersion);
    const bool withLayers = oldLayers && oldLayers->GetRecordCount() > 0;
    TKClass_Table* newLayers = TTABS_FindTempTable(SVTabs.get(), newVersion);
    if (withLayers && !newLayers && !TABLES_FindStructure(TheSchichtDesc))
        return -1;

    TKClass_Record* title = titles->AppendObjectRecord(false);
    title->AssignValues(oldTitle);
    if (isTableDescriptor(titleDesc, LayerRecordsFields::SEP3TitleTable())) {
        title->SetValue(LayerRecordsFields::TitleGroupField, QString());
        title->SetValue(LayerRecordsFields::TitleKindField, u"2"_s);
        title->SetValue(LayerRecordsFields::TitleStateField, u"0"_s);
    }
    title->SetValue(LayerRecordsFields::VersionField, QString::number(newVersion));
    if (!withLayers)
        return newVersion;

    if (!newLayers)
        newLayers = TTABS_CreateNewVersionTable(SVTabs, TheSchichtDesc, TTABS_GetTempTabDesc(LayerRecordsFields::Prefix(), newVersion));
    if (!newLayers)
        return -1;
    TKClass_TableData* layers = newLayers->GetTableData();
    layers->ClearRecords();
    const TKClass_TableData* source = oldLayers->GetTableData();
    for (qsizetype i = 0; i < source->Count(); ++i) {
        TKClass_Record* copy = layers->AppendRecord();
        copy->AssignValues(source->Record(i));
        copy->SetValue(LayerRecordsFields::VersionField, QString::number(newVersion));
        copy->SetRecordState(trst_update);
    }
    qint32 editedRecordID = -1;
    TTABS_UpdateTempTables(19, SVTabs, -1, -1, editedRecordID);
    return newVersion;
}

bool TKClass_KolvexObject::LAYERS_CheckLastDepth(const QString& TabDesc) const
{
    if (LastLayerDepthChecked)
        return true;
    const double deepest = TABLES_GetMaxTableDepth(TabDesc);
    return deepest == 0 || deepest >= GENDATA_GetEndDepth();
}

QString TKClass_KolvexObject::LAYERS_GetBestPRAD2() const
{
    QString result = LAYERS_GetSEPTabDesc();
    QString titleDesc;
    if (!TTABS_GetTITDesc(vttps_Layer, titleDesc))
        return result;
    const TKClass_Table* titles = TABLES_FindTable(titleDesc);
    if (!titles || titles->GetRecordCount() == 0)
        return result;
    const TKClass_TableData* data = titles->GetTableData();
    const TKClass_Record* best = data->Record(0);
    double bestRating = 0;
    for (qsizetype i = 0; i < data->Count(); ++i) {
        const double rating = data->Record(i)->GetValueReal(LayerRecordsFields::TitleRatingField);
        if (rating > bestRating) {
            bestRating = rating;
            best = data->Record(i);
        }
    }
    return TTABS_GetTempTabDesc(LayerRecordsFields::Prefix(), best->GetValueInt(LayerRecordsFields::VersionField));
}
