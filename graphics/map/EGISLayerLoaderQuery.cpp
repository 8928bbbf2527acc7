/*
 * Runs a query and turns its result into a vector layer of the viewer. run() adds an empty kit
 * layer to the viewer under the lock, has FillResultTable executed on the thread this object lives
 * on, and then builds the shapes from the table on the worker thread. FillResultTable leaves the
 * table, the names of the coordinate and identifier columns and the class data in members that
 * BuildFromTable reads, so this order is fixed. The layer and the error text are meant to be read
 * after the thread has ended; a text can be present together with a layer.
 */
#include "graphics/map/EGISLayerLoaderQuery.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "core/model/TK_KolvexStringList.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "graphics/coordinates/TEGISFormatConverter.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TEGISViewer.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_EGIS_LayerConfig.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"

#include <QtCore/QMutexLocker>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace EGISLayerLoaderQuery_impl {
namespace {

constexpr quint16 kMsgLayerNotCreated = 4876;
constexpr quint16 kMsgNoAttributeTable = 4860;
constexpr quint16 kMsgAttributeNotAssigned = 8425;
const QString kClassDataField = u"EGISCLSDAT"_s;

// The column of the table for a field name: the name itself, else the column whose part after
// its table name is the name ("XCOORD" finds "LOCREG.XCOORD"); empty when none.
QString tableField(const TKClass_Table& Table, const QString& Name)
{
    // Tries the name as given, then the wider search, then only the part after the last point:
    // "LOCREG.XCOORD" finds a column "XCOORD". Without a match, or without field definitions, the
    // name comes back unchanged, so a caller that needs to know whether the column exists has to
    // use fieldIndex.
    const TKClass_FieldDefs* defs = Table.GetFieldDefs();
    if (!defs || Name.isEmpty())
        return Name;
    qint32 index = defs->FindFieldIndex(Name);
    if (index < 0)
        index = defs->FindAnyFieldIndex(Name);
    if (index < 0) {
        // "T.FIELD" of the query against a column named FIELD.
        const QString field = Name.section(u'.', -1);
        index = defs->FindFieldIndex(field);
    }
    return index >= 0 ? defs->GetFieldDef(index)->Field_Name() : Name;
}

qint32 fieldIndex(const TKClass_Table& Table, const QString& Name)
{
    const TKClass_FieldDefs* defs = Table.GetFieldDefs();
    // Gives -1 for an empty name, a table without definitions or a column that is not found;
    // callers test for a negative index.
    return defs && !Name.isEmpty() ? defs->FindFieldIndex(tableField(Table, Name)) : -1;
}

// The table holds the class-data column (under any table prefix or quoting).
bool hasClassDataField(const TKClass_Table& Table)
{
    const TKClass_FieldDefs* defs = Table.GetFieldDefs();
    for (qsizetype i = 0; defs && i < defs->Count(); ++i) {
        // Reduces a column name such as "T"."EGISCLSDAT" to its last part and removes the quotes
        // before comparing, without regard to case.
        QString name = defs->GetFieldDef(i)->Field_Name().section(u'.', -1);
        name.remove(u'"');
        if (name.compare(kClassDataField, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

TKClass_KQSingleQuery* sequenceQuery(const TKClass_KQQuery& Query, qsizetype Index)
{
    // Null when there is no sequence list or the entry is not a single query, so callers test the
    // result.
    const TKClass_KQSingleQueries* list = Query.GetQueries()->GetSequenceQueries();
    return list ? ObjectAs<TKClass_KQSingleQuery>(list->SingleQuery(Index)) : nullptr;
}

qsizetype sequenceCount(const TKClass_KQQuery& Query)
{
    const TKClass_KQSingleQueries* list = Query.GetQueries()->GetSequenceQueries();
    return list ? list->Count() : 0;
}

QString errorText(const std::exception& e)
{
    QStringList lines;
    GetErrorLines(e, lines);
    return lines.join(u"\r\n"_s);
}

} // namespace
} // namespace EGISLayerLoaderQuery_impl

bool TEGISINVIDIndex::Add(const QString& ID, const TEGISShape& Shape)
{
    // The first shape of an identifier wins. A duplicate leaves the index unchanged and gives
    // false.
    if (FShapes.contains(ID))
        return false;
    FShapes.insert(ID, Shape);
    return true;
}

QStringList TEGISINVIDIndex::IDs() const
{
    QStringList ids = FShapes.keys();
    // Sorted so that the order of the result does not depend on how the container keeps its keys.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The query is moved into FQuery, so FDefaultLooks has to read the member and not the emptied
// parameter; FQuery must therefore be declared before it. Default looks apply only to a layer that
// was not loaded before and whose query has an empty layer configuration.
TEGISLayerLoaderQuery::TEGISLayerLoaderQuery(const QString& ADisplayName, const QString& ATemplateObjID,
                                             TEGISViewer* AGISView, TPJO_Database* ASourceDB,
                                             const TKClass_ProjectParams* ASourcePrj, TKOwned<TKClass_KQQuery> AQuery,
                                             TEGISINVIDIndex* AINVIDIndex, bool AWasLoaded, QMutex* ALock,
                                             qint32 AEPSGCode, QObject* AParent)
    : QThread(AParent),
      FDisplayName(ADisplayName),
      FTemplateObjID(ATemplateObjID),
      FGISView(AGISView),
      FSourceDB(ASourceDB),
      FSourcePrj(ASourcePrj),
      FQuery(std::move(AQuery)),
      FINVIDIndex(AINVIDIndex),
      FWasLoaded(AWasLoaded),
      FLock(ALock),
      FEPSGCode(AEPSGCode),
      FDefaultLooks(!AWasLoaded && FQuery && FQuery->GetEGIS_LayerConfig()->LayerConfigString().isEmpty())
{
    // Identifiers of an earlier run are dropped here, before the thread starts to add new ones.
    if (FINVIDIndex)
        FINVIDIndex->Clear();
}

TEGISLayerLoaderQuery::~TEGISLayerLoaderQuery()
{
    // A kit layer never taken leaves the viewer under the lock.
    if (FTatukLayer && FTatukLayer->Viewer()) {
        // The viewer holds a plain pointer to the kit layer, which would dangle if the layer were
        // destroyed without being removed first.
        QMutexLocker locker(FLock);
        FTatukLayer->Viewer()->Remove(FTatukLayer.get());
    }
}

bool TEGISLayerLoaderQuery::IsSequenceQuery() const
{
    return FQuery && FQuery->GetQueries()->ExecuteSequence();
}

std::unique_ptr<TEGISKitLayer> TEGISLayerLoaderQuery::TakeTatukLayer()
{
    // Ownership moves to the caller; the destructor then finds no layer and leaves the viewer
    // alone.
    return std::move(FTatukLayer);
}

// Runs the step on the thread this object lives on and blocks the worker until it is done. That
// thread must be processing events: if it waited for the worker meanwhile, both would hang.
// Calling this from that same thread would deadlock too.
void TEGISLayerLoaderQuery::Synchronised(const std::function<void()>& Step)
{
    std::exception_ptr failure;
    QMetaObject::invokeMethod(
        this,
        [&] {
            try {
                Step();
            } catch (...) {
                // An exception must not pass through the event loop of the other thread, so it is
                // stored there and thrown again in the worker, where run() handles it.
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
}

void TEGISLayerLoaderQuery::run()
{
    using namespace EGISLayerLoaderQuery_impl;
    FErrorDescription.clear();
    auto kit = std::make_unique<TEGISKitLayer>(std::make_unique<TEGISLayerVector>(FDisplayName));
    try {
        // Written before the layer is added to the viewer, so it already has these looks when it
        // first appears there.
        if (FDefaultLooks) {
            kit->Params().SetValue(GisLayerParams::MainSection, u"Marker.Style"_s, u"Circle"_s);
            kit->Params().SetValue(GisLayerParams::MainSection, u"Marker.Size"_s, u"-8"_s);
            kit->Params().SetValue(GisLayerParams::MainSection, u"Line.Width"_s, u"-5"_s);
        }
        kit->SetCaption(FDisplayName);
        // Code 0 means that no coordinate system is set.
        if (FEPSGCode)
            kit->Layer()->SetCS(FEPSGCode);
        if (FGISView) {
            // The lock covers only the Add call. It has to be free again before Synchronised,
            // because the worker then waits for the other thread, which would hang if it needed
            // the same lock.
            QMutexLocker locker(FLock);
            FGISView->Add(kit.get());
        }
        try {
            Synchronised([this] { FillResultTable(); });
            BuildFromTable(*kit);
        } catch (...) {
            // A new layer that fails is removed from the viewer and destroyed. One that was loaded
            // before stays, with whatever was filled so far, and is handed over together with the
            // error text.
            if (!FWasLoaded) {
                if (kit->Viewer()) {
                    QMutexLocker locker(FLock);
                    kit->Viewer()->Remove(kit.get());
                }
                kit.reset();
            }
            // Passed on to the outer handlers, which write the text; this handler only deals with
            // the layer.
            throw;
        }
    } catch (const std::exception& e) {
        // Replaces the text, including notes on single attributes that FillShapeAttributes may
        // have added before the failure.
        FErrorDescription = FormatMessagePattern(MessageText(kMsgLayerNotCreated), {FDisplayName}) + u"\r\n\r\n"_s +
                            errorText(e);
    } catch (...) {
        FErrorDescription = FormatMessagePattern(MessageText(kMsgLayerNotCreated), {FDisplayName});
    }
    FTatukLayer = std::move(kit);
}

// Chooses one of three sources: a sequence of queries, a single SQL selection, or the list of
// objects the query has found. Each one fills FResultTable and sets the three column names. An
// empty sequence is no error and gives a table without records.
void TEGISLayerLoaderQuery::FillResultTable()
{
    using namespace EGISLayerLoaderQuery_impl;
    FResultTable = TK_Kolvex::CreateRoot<TKClass_Table>();
    FClassData = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    FQuery->SetTemplateObjID(FTemplateObjID);
    if (IsSequenceQuery()) {
        if (sequenceCount(*FQuery) > 0)
            ExecuteSequence();
    } else if (FQuery->GetQueryExecuteType() == kqqet_sqlselect) {
        TKClass_KQSingleQuery* single = FQuery->FirstSingleQuery();
        if (!single)
            throw EKolvexError::CreateResFmt(kMsgNoAttributeTable, {FDisplayName});
        const TKClass_KQTemplateDestFields* dest = single->GetTemplateDef()->GetTemplateDestFields();
        FXField = dest->DestXCOORDField();
        FYField = dest->DestYCOORDField();
        FINVIDField = dest->DestINVIDField();
        // An empty template object identifier is passed on as true, the same condition
        // ExecuteSequence calls wholeDatabase.
        if (!single->GetGISResultTable(*FSourceDB, FSourcePrj, *FResultTable, FClassData.get(), FTemplateObjID.isEmpty(),
                                       false))
            throw EKolvexError::CreateResFmt(kMsgNoAttributeTable, {FDisplayName});
    } else {
        ExecuteObjectList();
    }
    // The names can be matched only now, because the columns of the table are known after the
    // query has run. PrepareClassData depends on the filled table as well.
    FXField = tableField(*FResultTable, FXField);
    FYField = tableField(*FResultTable, FYField);
    FINVIDField = tableField(*FResultTable, FINVIDField);
    PrepareClassData();
}

// The first query supplies the records; the further ones only change which of them are selected.
// Records are not removed, so unselected ones become shapes too and differ in the selection
// attribute that FillShapeAttributes writes.
void TEGISLayerLoaderQuery::ExecuteSequence()
{
    using namespace EGISLayerLoaderQuery_impl;
    TKClass_KQSingleQuery* first = sequenceQuery(*FQuery, 0);
    if (!first)
        return;
    const TKClass_KQTemplateDestFields* dest = first->GetTemplateDef()->GetTemplateDestFields();
    FXField = dest->DestXCOORDField();
    FYField = dest->DestYCOORDField();
    FINVIDField = dest->DestINVIDField();
    const bool wholeDatabase = FTemplateObjID.isEmpty();
    if (!first->GetGISResultTable(*FSourceDB, FSourcePrj, *FResultTable, FClassData.get(), wholeDatabase, false))
        throw EKolvexError::CreateResFmt(kMsgNoAttributeTable, {FDisplayName});
    // Starts with all records selected. The loop below calls only methods that unselect, so a
    // record once unselected stays so.
    FResultTable->GetTableData()->SelectAll();
    const qint32 idField = fieldIndex(*FResultTable, FINVIDField);
    for (qsizetype i = 1; i < sequenceCount(*FQuery); ++i) {
        TKClass_KQSingleQuery* further = sequenceQuery(*FQuery, i);
        if (!further)
            continue;
        TKOwned<TKClass_Table> found = TK_Kolvex::CreateRoot<TKClass_Table>();
        if (!further->GetGISResultTable(*FSourceDB, FSourcePrj, *found, nullptr, wholeDatabase, true))
            throw EKolvexError::CreateResFmt(kMsgNoAttributeTable, {FDisplayName});
        // Each table's identifier column by its own name: the structures of the two differ.
        const qint32 foundField =
            fieldIndex(*found, further->GetTemplateDef()->GetTemplateDestFields()->DestINVIDField());
        if (idField < 0 || foundField < 0) {
            // Without an identifier column on both sides the records cannot be compared, so none
            // stays selected. The loop still goes on, and a later query that fails is still
            // reported.
            FResultTable->GetTableData()->UnSelectAll();
            continue;
        }
        FResultTable->GetTableData()->UnselectRecordsByContent(found->GetTableData(), idField, foundField);
    }
}

// Builds the table from the found objects instead of an SQL result, in the structure of the system
// table LOCREG, which is why the column names are fixed here.
void TEGISLayerLoaderQuery::ExecuteObjectList()
{
    FXField = u"XCOORD"_s;
    FYField = u"YCOORD"_s;
    FINVIDField = u"INVID"_s;
    FResultTable = TKClass_Table::CreateFromSystemStructure(u"LOCREG"_s);
    const TKClass_KQResultObjects* hits = FQuery->GetQueryResult()->GetObjects();
    const TKClass_FieldDefs* defs = FResultTable->GetFieldDefs();
    // Gives -1 for a column the structure lacks; the two setters below skip negative indexes, so
    // such a value is left out without an error.
    const auto field = [defs](const char16_t* Name) { return defs ? defs->FindFieldIndex(QString::fromUtf16(Name)) : -1; };
    const qint32 invid = field(u"INVID"), x = field(u"XCOORD"), y = field(u"YCOORD"), top = field(u"ZCOORDB"),
                 bottom = field(u"ZCOORDE"), shortName = field(u"SHORTNAME"), longName = field(u"LONGNAME"),
                 type = field(u"LOCTYPE"), file = field(u"PHYSFILE");
    for (qsizetype i = 0; hits && i < hits->Count(); ++i) {
        const auto* hit = ObjectAs<TKClass_KQResultObject>(hits->At(i));
        if (!hit)
            continue;
        const TPJO_LOCRegInfo* info = nullptr;
        try {
            info = FQuery->ReadLOCREGInfo(*hit, lrlLOC, tuc_metric);
        } catch (const std::exception&) {
            // An object whose data cannot be read is skipped, and the others still reach the map.
            info = nullptr;
        }
        if (!info)
            continue;
        TKClass_Record* record = FResultTable->AppendRecord();
        const auto text = [record](qint32 Index, const QString& Value) {
            if (Index >= 0)
                record->SetValue(Index, Value);
        };
        const auto number = [record](qint32 Index, double Value) {
            if (Index >= 0)
                record->SetValueReal(Index, Value);
        };
        // The identifier of the found object stands in when the data read for it has none.
        text(invid, info->InvID.isEmpty() ? hit->GetINVID() : info->InvID);
        number(x, info->XCOORD);
        number(y, info->YCOORD);
        number(top, info->ZCOORDB);
        number(bottom, info->ZCOORDE);
        text(shortName, info->ShortName);
        text(longName, info->LongName);
        text(type, info->LocType);
        text(file, info->PhysFile);
    }
}

void TEGISLayerLoaderQuery::PrepareClassData()
{
    using namespace EGISLayerLoaderQuery_impl;
    // Without the class-data column FShapeSources is not created, and BuildFromTable makes points
    // from the coordinate columns instead.
    FHasClassBlob = hasClassDataField(*FResultTable);
    if (!FHasClassBlob)
        return;
    // A kept class record ("1", ident, class id little-endian) of a registered class becomes
    // that object, so that its point list gives the shape.
    FShapeSources = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    // Every item of the class data gets exactly one source, an empty collection where nothing
    // usable exists, so both collections keep the same number of entries.
    for (qsizetype i = 0; i < FClassData->Count(); ++i) {
        auto* item = ObjectAs<TK_Kolvex>(FClassData->At(i));
        TKOwned<TK_Kolvex> source;
        if (auto* kept = dynamic_cast<TKClass_EGISClassData*>(item)) {
            const QByteArray bytes = kept->KeptBytes();
            // The size is tested first because the bytes at index 0, 2 and 3 are read.
            if (bytes.size() >= 4 && quint8(bytes[0]) == 1) {
                // The low byte comes first: 0x34 followed by 0x12 gives 0x1234. The casts to
                // quint8 prevent a byte from 0x80 on from being extended as a negative number.
                const quint16 classID = quint16(quint8(bytes[2]) | (quint8(bytes[3]) << 8));
                // The wrapper's own class is excluded, as it would again be a container of kept
                // bytes and not the object inside. Unregistered classes cannot be created and get
                // the empty collection.
                if (classID != EGISClassDataClassID && GetKolvexClass(classID)) {
                    source = CreateClassByID(classID);
                    TKolvexStream stream(bytes);
                    try {
                        source->LoadKolvexClassFromStream(&stream);
                    } catch (const std::exception&) {
                        // An object that was loaded only in part is discarded in favour of the
                        // empty collection.
                        source = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
                    }
                }
            }
        } else if (item) {
            // A copy is taken because FClassData keeps its own item, while the source is released
            // into the second collection.
            source = item->CreateCopy();
        }
        if (!source)
            source = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
        FShapeSources->Insert(source.release());
    }
}

void TEGISLayerLoaderQuery::BuildFromTable(TEGISKitLayer& Kit)
{
    TEGISLayerVector* vector = Kit.AsVector();
    TEGISFormatConverter converter;
    // The structure comes first: FillShapeAttributes skips columns that have no field in the
    // layer.
    converter.CreateStructureFromTable(FResultTable.get(), *vector);
    if (IsSequenceQuery())
        vector->AddField(EGISSelectionAttribute, gft_Number, 1, 0);
    // Has to be set before one of the calls below adds shapes, since the attributes and the
    // identifier index are filled through it.
    converter.OnShapeAdded = [this](TKClass_Record* Rec, TEGISShape& Shape, qint32 InvIDFldIdx) {
        FillShapeAttributes(*FResultTable, Rec, Shape, InvIDFldIdx, FINVIDIndex, IsSequenceQuery(), FErrorDescription);
    };
    // The shapes go in one pass; the extent is computed once at the end.
    if (FResultTable->GetRecordCount() == 0)
        return;
    if (FHasClassBlob)
        converter.AddObjectsToLayer(FResultTable.get(), *vector, FShapeSources.get(), FINVIDField);
    else
        converter.AddPointsToLayer(FResultTable.get(), *vector, FXField, FYField, FINVIDField);
    vector->Extent();
}

// Copies one record into the attributes of its shape. Everything it works on comes in as
// parameters. A value that cannot be assigned adds a message to Errors and does not stop the other
// columns.
void TEGISLayerLoaderQuery::FillShapeAttributes(const TKClass_Table& Table, TKClass_Record* Rec, TEGISShape& Shape,
                                                qint32 InvIDFldIdx, TEGISINVIDIndex* Index, bool Sequence,
                                                QString& Errors)
{
    using namespace EGISLayerLoaderQuery_impl;
    TEGISLayerVector* vector = Shape.Layer();
    if (!Rec || !vector)
        return;
    const TKClass_FieldDefs* defs = Table.GetFieldDefs();
    // Used in the messages only, to tell which record a rejected value belongs to.
    const QString id = InvIDFldIdx >= 0 ? Rec->GetValue(InvIDFldIdx) : QString();
    for (qsizetype i = 0; defs && i < defs->Count(); ++i) {
        const QString value = Rec->GetValue(qint32(i));
        // An empty value leaves the attribute unset; for the identifier column it also means that
        // the shape is not entered in the index.
        if (value.isEmpty())
            continue;
        const TKClass_FieldDef* def = defs->GetFieldDef(i);
        const QString name = def->Field_Name();
        if (vector->FindField(name) < 0)
            continue;   // memo and binary columns have no attribute
        try {
            const QString type = def->Field_Type().trimmed().toUpper();
            if (type == u"D"_s || type == u"S"_s) {
                const double day = type == u"D"_s ? Rec->GetValueDate(qint32(i)) : Rec->GetValueTimeStamp(qint32(i));
                // A result of 0 counts as unreadable. The exception ends in the handler below,
                // which reports the original text with the record's identifier.
                if (day == 0)
                    throw EKolvexError::CreateStr(value);
                Shape.SetField(name, day);
            } else {
                Shape.SetField(name, value);
            }
        } catch (const std::exception&) {
            Errors += FormatMessagePattern(MessageText(kMsgAttributeNotAssigned), {id, name, name, value});
        }
        // Reached even if the assignment failed, so the shape can still be found by its
        // identifier. If several records share one, Add keeps the first shape.
        if (qint32(i) == InvIDFldIdx && Index)
            Index->Add(value, Shape);
    }
    // The field exists because BuildFromTable adds it under the same condition. It holds 1 for a
    // record still selected after all queries of the sequence, otherwise 0.
    if (Sequence)
        Shape.SetField(EGISSelectionAttribute, Rec->RecordSelected ? 1 : 0);
}
