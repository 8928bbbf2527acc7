// The layers of objects of soil-information-system databases, built from the system's own
// type and layer tables after the load, and the layer export for a GIS (one text line per
// layer).
#include "projects/TK_DatabaseProject.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/messages/EKolvexError.h"
#include "core/util/CodePages.h"
#include "core/util/FloatText.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/UserLocale.h"
#include "db/project/PJ_TC.h"
#include "projects/KolvexObjectExchangeServices.h"
#include "projects/SV_GraphicPics.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "tables/TK_Tables.h"

#include <QtCore/QSaveFile>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace TK_DatabaseProject_BISWEN_impl {

constexpr quint16 kMsgProfiles = 1942;
constexpr quint16 kMsgFileNotCreated = 1709;
// The field index under which a layer record carries the source's layer key while the layers
// of one type are put together; no field has it.
constexpr qint32 kLayerKeyTag = 4711;

// The source columns of a layer row.
constexpr qint32 kColLayerKey = 0;
constexpr qint32 kColTop = 4;
constexpr qint32 kColBottom = 5;
constexpr qint32 kColMainLayer = 6;
// The source column of a type's key, and the first of its further data.
constexpr qint32 kColTypeKey = 0;
constexpr qint32 kColTypeData = 2;
// The fields of a type record: its number and its key, then the type data.
constexpr qint32 kFldTypeNumber = 2;
constexpr qint32 kFldTypeKey = 3;
constexpr qint32 kFldTypeData = 4;
// The version field of a versioned layer record.
constexpr qint32 kFldLayerVersion = 2;
// The fields up to the bottom depth of a depth-numbered versioned layer table.
constexpr qint32 kLayerFixedFields = 7;

// How one kind of object keeps its layers.
struct LayerLayout {
    QString TypeTable;
    QString LayerTable;
    QString SourceTable;
    QString SourceOrder;
    double DepthDivisor;
    int Decimals;
    bool HasSequenceField;
};

LayerLayout layoutOf(const QString& objectType)
{
    if (objectType.compare(u"BOBISWEN"_s, Qt::CaseInsensitive) == 0)
        return {u"BOBISTYP"_s, u"BOBISSCH"_s, u"BIS_BOSCH"_s, u"TEUFE_BIS, SBESTFOLGE"_s, 1.0, 2, true};
    // Every other type holds its source depths in centimetres.
    return {u"BKBISTYP"_s, u"BKBISSCH"_s, u"BIS_BKSCH"_s, u"TEUFE_BIS"_s, 100.0, 3, false};
}

double sourceNumber(const QString& text)
{
    bool ok = false;
    const double value = QString(text).trimmed().replace(u',', u'.').toDouble(&ok);
    return ok ? value : 0.0;
}

// Type keys compare as numbers when both are numbers, else as texts.
bool keyLess(const QString& a, const QString& b)
{
    bool aNumber = false;
    bool bNumber = false;
    const double x = a.trimmed().toDouble(&aNumber);
    const double y = b.trimmed().toDouble(&bNumber);
    if (aNumber && bNumber)
        return x < y;
    return a < b;
}

// Takes the project-id field out of the structures of the definitions that begin with it, for
// the lifetime of the guard, and puts it back into exactly those structures on every path:
// the definitions are shared, and a field list that had no such field must not get one.
class TPrjIDFieldOutGuard {
public:
    explicit TPrjIDFieldOutGuard(const TKClass_TableStructures& structures)
    {
        for (qsizetype i = 0; i < structures.Count(); ++i) {
            TKClass_TableStructure* structure = structures.GetTableStructure(i);
            if (!structure)
                continue;
            TKClass_FieldDefs* fields = structure->FieldDefs();
            const TKClass_FieldDef* first = fields->Count() > 0 ? fields->GetFieldDef(0) : nullptr;
            if (!first || !first->IsField(u"PRJ_ID"_s))
                continue;
            Taken taken{structure, fields->Count() > 1 && fields->GetFieldDef(1)->HasUniqueIndex()};
            fields->RemoveFieldPrjID();
            FTaken.push_back(taken);
        }
    }
    ~TPrjIDFieldOutGuard()
    {
        for (const Taken& taken : FTaken) {
            TKClass_FieldDefs* fields = taken.Structure->FieldDefs();
            fields->AddFieldPrjID();
            if (fields->Count() > 1)
                fields->GetFieldDef(1)->SetHasUniqueIndex(taken.SecondUnique);
        }
    }
    TPrjIDFieldOutGuard(const TPrjIDFieldOutGuard&) = delete;
    TPrjIDFieldOutGuard& operator=(const TPrjIDFieldOutGuard&) = delete;

private:
    struct Taken {
        TKClass_TableStructure* Structure;
        bool SecondUnique;
    };
    std::vector<Taken> FTaken;
};

// A layer record of the version table from one source row, not yet in the table.
TKOwned<TKClass_Record> makeLayerRecord(TKClass_Table& versionTable, const TKClass_Record& row, qint32 layerID,
                                        qint32 fromField, qint32 toField, const LayerLayout& layout)
{
    TKOwned<TKClass_Record> record = versionTable.CreateObjectRecord(false, layerID);
    if (fromField >= 0)
        record->SetValueReal(fromField, layout.Decimals, sourceNumber(row.GetValue(kColTop)) / layout.DepthDivisor);
    if (toField >= 0)
        record->SetValueReal(toField, layout.Decimals, sourceNumber(row.GetValue(kColBottom)) / layout.DepthDivisor);
    const qint32 extra = qint32(versionTable.GetFieldDefs()->Count()) - kLayerFixedFields;
    for (qint32 e = 1; e <= extra && toField >= 0; ++e)
        record->SetValue(toField + e, row.GetValue(kColMainLayer + e));
    return record;
}

// The layer text as a field of the line: in double quotes, inner quotes doubled, when it holds
// the separator, a quote or a line break; otherwise as it is.
QString lineField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
}

} // namespace TK_DatabaseProject_BISWEN_impl

void TKClass_DatabaseProject::OBJECT_LoadBISWENSchichten(TKClass_KolvexObject& KolvexObject)
{
    using namespace TK_DatabaseProject_BISWEN_impl;
    const QString masterKey = KolvexObject.GENDATA_GetFieldContent(u"PKEY"_s);
    if (masterKey.isEmpty())
        return;
    TPrjIDFieldOutGuard prjIDOut(*KolvexObject.GetObjectTypeDefinitions()->GetTableStructures());

    // 2. The target tables.
    const LayerLayout layout = layoutOf(KolvexObject.GetObjectDescriptor());
    KolvexObject.TABLES_DeleteTable(layout.TypeTable);
    KolvexObject.TABLES_DeleteTable(layout.LayerTable);
    TKClass_Table* typeTable = KolvexObject.TABLES_CreateObjectTable(layout.TypeTable);
    TKClass_Table* layerTable = typeTable ? KolvexObject.TABLES_CreateObjectTable(layout.LayerTable) : nullptr;
    if (!typeTable || !layerTable)
        return;
    const TKClass_TableStructure* layerStructure = layerTable->GetTableStructure();
    const qint32 layerIDField = layerStructure->GetDepthLayerIDFld();
    const qint32 fromField = layerStructure->GetDepthFromFldNr();
    const qint32 toField = layerStructure->GetDepthToFldNr();
    const qint32 sequenceField =
        layout.HasSequenceField ? layerTable->GetFieldDefs()->FindFieldIndex(u"SBESTFOLGE"_s) : -1;

    // 3. The types, in the order of their keys (the database gives them in no order).
    TKOwned<TKClass_Table> types = SQL_ReadTable(u"SELECT * FROM "_s + SQL_GetTableName(u"BIS_TYP"_s) +
                                                     u" WHERE MASTERKEY = "_s + TPJO_SQLCondition::Param(0),
                                                 QString(), -1, {masterKey});
    QList<const TKClass_Record*> typeRows;
    for (qsizetype i = 0; i < types->GetRecordCount(); ++i)
        typeRows.append(types->GetRecord(i));
    std::stable_sort(typeRows.begin(), typeRows.end(), [](const TKClass_Record* a, const TKClass_Record* b) {
        return keyLess(a->GetValue(kColTypeKey), b->GetValue(kColTypeKey));
    });
    const qint32 typeFields = qint32(typeTable->GetFieldDefs()->Count());
    const qint32 typeColumns = qint32(types->GetFieldDefs()->Count());
    for (qsizetype i = 0; i < typeRows.size(); ++i) {
        TKClass_Record* record = typeTable->AppendObjectRecord(false);
        record->SetValueInt(kFldTypeNumber, i + 1);
        record->SetValue(kFldTypeKey, typeRows.at(i)->GetValue(kColTypeKey));
        for (qint32 f = kFldTypeData, c = kColTypeData; f < typeFields && c < typeColumns; ++f, ++c)
            record->SetValue(f, typeRows.at(i)->GetValue(c));
    }
    if (typeRows.isEmpty())
        return;

    // 4. One layer version per type.
    const QString layerSQL = u"SELECT * FROM "_s + SQL_GetTableName(layout.SourceTable) + u" WHERE FKEY = "_s +
                             TPJO_SQLCondition::Param(0) + u" ORDER BY "_s + layout.SourceOrder;
    for (qint32 v = 1; v <= qint32(typeRows.size()); ++v) {
        qsizetype titleIndex = -1;
        TKClass_Table* versionTable = KolvexObject.TTABS_CreateNewVersion(vttps_Layer, v, titleIndex);
        const TKClass_Record* typeRecord = versionTable ? typeTable->GetTableData()->FindRecord(titleIndex) : nullptr;
        if (!typeRecord)
            continue;
        TKOwned<TKClass_Table> rows = SQL_ReadTable(layerSQL, QString(), -1, {typeRecord->GetValue(kFldTypeKey)});
        TKClass_TableData* versionData = versionTable->GetTableData();
        // Main layers first, each with a new layer id and its key as tag; then the sub-layers
        // under the layer id of their main layer. A sub-layer without its main layer is dropped.
        for (qsizetype r = 0; r < rows->GetRecordCount(); ++r) {
            const TKClass_Record* row = rows->GetRecord(r);
            if (row->GetValue(kColMainLayer).trimmed() != u"0"_s)
                continue;
            TKOwned<TKClass_Record> record = makeLayerRecord(*versionTable, *row, -1, fromField, toField, layout);
            record->SetValue(kLayerKeyTag, row->GetValue(kColLayerKey));
            versionData->Insert(record.release());
        }
        for (qsizetype r = 0; r < rows->GetRecordCount(); ++r) {
            const TKClass_Record* row = rows->GetRecord(r);
            const QString mainKey = row->GetValue(kColMainLayer).trimmed();
            if (mainKey == u"0"_s)
                continue;
            const TKClass_Record* main = versionData->FindRecordByFieldValue(kLayerKeyTag, mainKey);
            if (!main || layerIDField < 0)
                continue;
            versionData->Insert(
                makeLayerRecord(*versionTable, *row, main->GetValueInt(layerIDField), fromField, toField, layout)
                    .release());
        }
        TKClass_TableData* layers = layerTable->GetTableData();
        for (qsizetype r = 0; r < versionData->RecordCount(); ++r) {
            const TKClass_Record* source = versionData->Record(r);
            TKClass_Record* record = layers->AppendRecord();
            record->AssignValues(source);
            record->SetRecordState(trst_update);
            if (const qsizetype tag = record->MEMValues().Find(kLayerKeyTag); tag >= 0)
                record->MEMValues().RemoveAt(tag);
            record->SetValueInt(kFldLayerVersion, v);
            if (sequenceField >= 0)
                record->SetValueInt(sequenceField, r + 1);
        }
        versionData->ClearRecords();
    }

    // 5. Record ids in order; the version tables were only the workbench.
    TKClass_TableData* layers = layerTable->GetTableData();
    for (qsizetype r = 0; r < layers->RecordCount(); ++r)
        layers->Record(r)->RecordID = qint32(r + 1);
    KolvexObject.SVTabs.reset();
}

void TKClass_DatabaseProject::OBJECT_ExportArcView(const QString& LTPDesc, const QString& SVTabDesc,
                                                   const QString& TxMakro, const QString& AOutFileName)
{
    using namespace TK_DatabaseProject_BISWEN_impl;
    TPJO_Database& database = DatabaseNeeded();
    DatabaseOTD().LoadObjectTypeDictionaries(&database, LTPDesc, false);

    // Written next to the target and renamed over it when complete: a failure keeps the
    // previous file.
    QSaveFile file(AOutFileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EKolvexError::CreateResFmt(kMsgFileNotCreated, {AOutFileName});

    TKActionScope action(kMsgProfiles, 0, kdaOpt_AllowCancel);
    TKOwned<TKClass_Table> list;
    LOCREG_GetLocationList(list, TPJO_SQLCondition(), QString());
    KolvexInteraction().SetMax(qint32(list->GetRecordCount()) + 1);
    // The fields are separated by ",": depths are written with "." whatever the user's locale.
    const QChar separator = u'.';
    for (qsizetype i = 0; i < list->GetRecordCount(); ++i) {
        const TKClass_Record* entry = list->GetRecord(i);
        KolvexInteraction().SetActionTxtInc(entry->GetValue(2));
        if (KolvexInteraction().ActionCancelled())
            break;
        if (entry->GetValue(1).compare(LTPDesc, Qt::CaseInsensitive) != 0)
            continue;
        const qint32 locID = entry->GetValueInt(0);
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        OBJECT_Load(*object, qint16(locID), entry->GetValue(1), entry->GetValue(3), entry->GetValueInt(4), tuc_metric,
                    TLTO_TabSet(), TLTO_TabSet(), lim_NoCheck);

        IKolvexLayerPictureServices& layers = KolvexLayerPictureServices();
        QString table = SVTabDesc;
        const QString type = object->GetObjectDescriptor();
        if (type.compare(u"ABDBSEP3"_s, Qt::CaseInsensitive) == 0) {
            if (!layers.LAYERS_GetVersionByIntGruppe(*object, SVTabDesc, false, table))
                continue;
        } else if (type.compare(u"ABDBVOSK"_s, Qt::CaseInsensitive) == 0 ||
                   type.compare(u"AWTHXVN"_s, Qt::CaseInsensitive) == 0) {
            const qint32 version = object->TTABS_GetFirstVersion(vttps_Layer);
            if (version < 0)
                continue;
            table = TKClass_KolvexObject::TTABS_GetTempTabDesc(u"SV_V"_s, version);
        }
        const quint16 translation = object->TRC_GetDrvNumb(SVTabDesc);
        TSVO_LayerPics pictures;
        pictures.ATRCDrv = quint8(translation);
        qint32 breakProz = 0;
        if (!layers.LAYERS_CalculateTablePictures(*object, table, 0, pictures, breakProz))
            continue;
        TSVO_LayerTexts texts;
        layers.LAYERS_CalculateMacro(*object, nullptr, table, translation, 0.0, 0.0, true, to_UseChar13, TxMakro, 1.0,
                                     texts, nullptr);
        QString lines;
        for (qsizetype p = 0; p < pictures.Count(); ++p) {
            const TSVO_LayerPic& picture = pictures.Item(p);
            lines += QString::number(locID) + u',' + FloatToTextFixed(picture.LG, 1, separator) + u',' +
                     QString::number(picture.FillSign.SignCount == 0 ? 0 : picture.FillSign.SignArray[0].SIdx) + u',' +
                     lineField(p < texts.Count() ? texts.Item(p).TheText : QString()) + u"\r\n"_s;
        }
        const QByteArray bytes = EncodeSystemCodePage(lines);
        if (file.write(bytes) != bytes.size())
            throw EKolvexError::CreateResFmt(kMsgFileNotCreated, {AOutFileName});
    }
    if (!file.commit())
        throw EKolvexError::CreateResFmt(kMsgFileNotCreated, {AOutFileName});
}
