// STORED FORMAT: layer-query files. A change needs a round-trip test.
#include "queries/layer/TK_SVQ_LayerQuery.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_LayerQueries.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/DateTimeText.h"
#include "core/util/DateUtils.h"
#include "core/util/MacroTexts.h"
#include "core/util/NumberParsing.h"
#include "core/util/TextLists.h"
#include "core/util/TextUtils.h"
#include "db/commands/KDO_DateTimeTexts.h"
#include "db/project/PJ_TC.h"
#include "db/project/PJ_TC_MesShared.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "queries/layer/TK_SVQ_Calculation.h"
#include "queries/layer/TK_SVQ_Calculations.h"
#include "queries/layer/TK_SVQ_Classifications.h"
#include "queries/layer/TK_SVQ_Clausel.h"
#include "queries/layer/TK_SVQ_Clausels.h"
#include "queries/layer/TK_SVQ_Definitions.h"
#include "queries/layer/TK_SVQ_Execute.h"
#include "queries/layer/TK_SVQ_Folge.h"
#include "queries/layer/TK_SVQ_Folgen.h"
#include "queries/layer/TK_SVQ_Generalisations.h"
#include "queries/layer/TK_SVQ_Geothermic.h"
#include "queries/layer/TK_SVQ_Geothermics.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerSearch.h"
#include "queries/layer/TK_SVQ_Layers.h"
#include "queries/layer/TK_SVQ_Operation.h"
#include "queries/layer/TK_SVQ_Paket.h"
#include "queries/layer/TK_SVQ_Pakete.h"
#include "queries/layer/TK_SVQ_ProfileTypes.h"
#include "queries/layer/TK_SVQ_ResultParams.h"
#include "queries/layer/TK_SVQ_SearchDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"

#include <QtCore/QVariant>

#include <algorithm>
#include <set>
#include <type_traits>
#include <utility>

using namespace Qt::StringLiterals;

namespace TK_SVQ_LayerQuery_impl {
namespace {

// Holds a whole layer query: the definitions, the operations that work on them and the services
// around both. Look-ups by id lead through itemByID into the collections below Definitions() and
// Execute(). AddKLQInfoToDatabase records an execution: it draws an id, writes the execution row
// and has GetResultDescriptions fill the description rows under the same id. Temporary operations
// are ordinary items of the execute part until Release takes them out again. Loading reads either
// the current layout or an older one, which needs a conversion registered beforehand.
constexpr quint16 kMsgLayerQueryDefinition = 2099;
constexpr quint16 kMsgPreviousVersionNotConvertible = 10464;
constexpr quint16 kMsgExecutionIDTaken = 10465;
constexpr qint32 kHelpLayerQuery = 6358;
// The object type's table whose fields the formula editor offers beside the layer table.
constexpr quint16 kTableTypeLayerExtra = 18;
// How often an execution id is drawn anew when another execution took it meanwhile.
constexpr int kExecutionIDTries = 10;
// The one condition and layer definition of a one-condition query refer to each other by id 1.
constexpr quint16 kSingleID = 1;

// One conversion serves the whole process. As a static inside the function it is created at the
// first call, so it is ready even when another static object registers a conversion during
// start-up.
TSVQ_PreviousVersionConversion& previousVersionConversion()
{
    static TSVQ_PreviousVersionConversion conversion;
    return conversion;
}

// The item of the collection whose property 1 holds the id; none for ids no item can hold.
TK_Kolvex* itemByID(const TK_Kolvex* Collection, qint32 ID)
{
    // The range is tested before the cast, because 65537 would otherwise wrap to 1 and find a
    // different item. The -1 that GetOperationID returns for an unknown name ends here too.
    if (!Collection || ID < 0 || ID > 0xFFFF)
        return nullptr;
    // Each class looked up this way must keep its id in property 1, as PropLayerID and
    // PropGeothermicID do.
    return Collection->CollectionClassItemByValue(1, QVariant::fromValue(quint16(ID)));
}

bool sameType(const QString& ObjectType, const char16_t* Type)
{
    return ObjectType.compare(QString::fromUtf16(Type), Qt::CaseInsensitive) == 0;
}

// "ID: 3 - name": how the checks name a layer definition.
QString layerDescription(const TKClass_SVQ_Layer& Layer)
{
    return u"ID: "_s + QString::number(Layer.LayerID()) + u" - "_s + Layer.LayerName();
}

// The member list holds the id; the single id 0 ("all") is no use of it.
bool listsID(const TKClass_SVQ_Operation& Operation, quint16 AnID)
{
    // An operation over all items names none in particular, so it does not block the deletion of a
    // single one.
    return !Operation.OperationID0() && Operation.IDs()->HasID(AnID);
}

bool someOperationListsID(const TKClass_SVQ_Classifications& Operations, quint16 AnID)
{
    for (qsizetype i = 0; i < Operations.Count(); ++i) {
        const TKClass_SVQ_Operation* operation = Operations.Operation(i);
        if (operation && listsID(*operation, AnID))
            return true;
    }
    return false;
}

// Some calculation of the basis has the id in the property (BasisID or GeneralID).
bool someCalculationUses(const TKClass_SVQ_Calculations& Calculations, TSVQ_CalcBasis Basis, quint8 Ident,
                         quint16 AnID)
{
    for (qsizetype i = 0; i < Calculations.Count(); ++i) {
        const TKClass_SVQ_Calculation* calculation = Calculations.Calculation(i);
        // The basis has to match too, because BasisID is a layer id with qlc_layer and a packet id
        // with qlc_paket: layer 3 and packet 3 are different things. Ident must name a 16-bit
        // property.
        if (calculation && calculation->CalculationBasis() == Basis && calculation->GetPVWord16(Ident) == AnID)
            return true;
    }
    return false;
}

// The items of the collection an operation names: all for the member list 0, else those of its
// ids that exist, in list order.
template <class T>
QList<T*> operationItems(const TKClass_SVQ_Operation& Operation, const TK_Kolvex& Collection)
{
    QList<T*> items;
    if (Operation.OperationID0()) {
        for (qsizetype i = 0; i < Collection.Count(); ++i) {
            if (T* item = ObjectAs<T>(Collection.CollectionItemClass(i)))
                items.append(item);
        }
        return items;
    }
    const TKClass_IDList* ids = Operation.IDs();
    for (qsizetype i = 0; i < ids->Count(); ++i) {
        // Ids without an item are dropped and not kept as null, so callers can use the pointers
        // untested, as appendResultRows does. With the ids 4, 9 and 2 and no item 9 the result is
        // the items 4 and 2.
        if (T* item = ObjectAs<T>(itemByID(&Collection, qint32(ids->GetID(i)))))
            items.append(item);
    }
    return items;
}

// A new operation of the collection with the ids as its member list, ascending.
TKClass_SVQ_Operation* addTempOperation(TKClass_SVQ_Classifications& Collection, const std::set<quint32>& IDs)
{
    TKClass_SVQ_Operation* operation = Collection.AddOperation();
    // The set has already removed duplicates and sorted the ids, so a layer shared by two packets
    // is added once.
    for (const quint32 id : IDs)
        operation->IDs()->AddID(id);
    return operation;
}

// One row of a description table; fields the table lacks are skipped, a null value stays empty.
struct TDescriptionRow {
    qint32 ResID = 0;
    QString Name;
    QString Expression;
    QVariant GUID;
};

void appendDescription(TKClass_Table& Table, qint32 KLQID, const TDescriptionRow& Row)
{
    const TKClass_FieldDefs* fields = Table.GetFieldDefs();
    TKClass_Record* record = Table.GetTableData()->AppendRecord();
    const auto set = [&](const QString& Field, const QString& Value) {
        const qint32 index = fields->FindFieldIndex(Field);
        if (index >= 0)
            record->SetValue(index, Value);
    };
    set(u"KLQ_ID"_s, QString::number(KLQID));
    set(u"RES_ID"_s, QString::number(Row.ResID));
    set(u"RES_NAME"_s, Row.Name);
    set(u"RES_EXPR"_s, Row.Expression);
    // The description of a calculation brings no GUID; its field then stays as AppendRecord left
    // it.
    if (Row.GUID.isValid())
        set(u"RES_GUID"_s, Row.GUID.toString());
}

template <class T>
void appendResultRows(TKClass_Table& Table, qint32 KLQID, const QList<T*>& Items, bool WithExpression)
{
    for (const T* item : Items) {
        const TKClass_SVQ_ResultParams* result = nullptr;
        TDescriptionRow row;
        // The branch is chosen at compile time, so T needs only the accessors of its own branch.
        // The last one takes every type that is neither a layer nor a packet and expects the
        // accessors of a sequence.
        if constexpr (std::is_same_v<T, TKClass_SVQ_Layer>) {
            row.ResID = item->LayerID();
            row.Name = item->LayerName();
            result = item->LayerResult();
        } else if constexpr (std::is_same_v<T, TKClass_SVQ_Paket>) {
            row.ResID = item->PaketID();
            row.Name = item->PaketName();
            result = item->PaketResult();
        } else {
            row.ResID = item->FolgeID();
            row.Name = item->FolgeName();
            result = item->FolgeResult();
        }
        // Sequences are listed without their expression; RES_EXPR then receives an empty text.
        if (WithExpression)
            row.Expression = result->ResultExpression();
        row.GUID = QVariant::fromValue(result->ResultGUID());
        appendDescription(Table, KLQID, row);
    }
}

} // namespace
} // namespace TK_SVQ_LayerQuery_impl

// ---- Temporary operations ----

TSVQ_TempOperation::TSVQ_TempOperation(TSVQ_TempOperation&& Other) noexcept
    : FOperation(std::exchange(Other.FOperation, nullptr))
{
}

TSVQ_TempOperation& TSVQ_TempOperation::operator=(TSVQ_TempOperation&& Other) noexcept
{
    // The operation held so far is removed before the pointer is overwritten, otherwise it would
    // stay in its collection with no holder left to remove it. The comparison keeps an assignment
    // to itself from releasing the operation.
    if (this != &Other) {
        Release();
        FOperation = std::exchange(Other.FOperation, nullptr);
    }
    return *this;
}

void TSVQ_TempOperation::Release()
{
    // The pointer is cleared before the removal, so a second call finds null and does nothing.
    if (TKClass_SVQ_Operation* operation = std::exchange(FOperation, nullptr))
        operation->RemoveFromCollection();
}

TSVQ_PreviousVersionConversion SetSVQ_PreviousVersionConversion(TSVQ_PreviousVersionConversion Conversion)
{
    // The former conversion is handed back, so a caller that replaces it for a while can restore
    // it.
    return std::exchange(TK_SVQ_LayerQuery_impl::previousVersionConversion(), std::move(Conversion));
}

// ---- Schema and life cycle ----

void TKClass_SVQ_LayerQuery::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropObjectTypeDesc);
    InitProperty(ClassOf<TK_PropertyString>(), PropSignDesc);
    InitProperty(ClassOf<TK_PropertyDateTime>(), PropModifyTimeStamp);
    InitKolvexClass(ClassOf<TKClass_SVQ_Definitions>(), ObjDefinitions, 1);
    InitKolvexClass(ClassOf<TKClass_SVQ_Execute>(), ObjExecute, 2);
}

void TKClass_SVQ_LayerQuery::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    SourceFile.clear();
    ClassLayers.reset(new TSortedInt16Coll(false));
    GeneralPakete.reset(new TSortedInt16Coll(false));
    HasGW = false;
    GW = 0.0;
    IsSyntax = false;
}

void TKClass_SVQ_LayerQuery::FreeRuntimeFields()
{
    // The lists go before the base class frees its fields, the reverse of the order in
    // InitRuntimeFields.
    GeneralPakete.reset();
    ClassLayers.reset();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_SVQ_LayerQuery::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // Of the fields set in InitRuntimeFields, a copy takes over the source file and the syntax
    // flag. ClassLayers, GeneralPakete, HasGW and GW stay the target's own, so a packet list built
    // for one query does not reach its copy.
    if (const auto* query = dynamic_cast<const TKClass_SVQ_LayerQuery*>(source)) {
        SourceFile = query->SourceFile;
        IsSyntax = query->IsSyntax;
    }
}

void TKClass_SVQ_LayerQuery::InitHelpClassID()
{
    FHelpClassID = TK_SVQ_LayerQuery_impl::kHelpLayerQuery;
}

QString TKClass_SVQ_LayerQuery::UserClassName() const
{
    return GetResMessage(TK_SVQ_LayerQuery_impl::kMsgLayerQueryDefinition);
}

TKClass_SVQ_Definitions* TKClass_SVQ_LayerQuery::Definitions() const
{
    return GetObjectAs<TKClass_SVQ_Definitions>(ObjDefinitions);
}

TKClass_SVQ_Execute* TKClass_SVQ_LayerQuery::Execute() const
{
    return GetObjectAs<TKClass_SVQ_Execute>(ObjExecute);
}

// ---- Look-ups ----

TKClass_SVQ_Clausel* TKClass_SVQ_LayerQuery::FindClausel(qint32 ID) const
{
    // This look-up and those after it accept any qint32. An id outside 0 to 65535 gives null, as
    // does one without an item, so the result has to be tested.
    return ObjectAs<TKClass_SVQ_Clausel>(TK_SVQ_LayerQuery_impl::itemByID(Definitions()->Clausels(), ID));
}

TKClass_SVQ_Layer* TKClass_SVQ_LayerQuery::FindLayer(qint32 ID) const
{
    return ObjectAs<TKClass_SVQ_Layer>(TK_SVQ_LayerQuery_impl::itemByID(Definitions()->Layers(), ID));
}

TKClass_SVQ_Paket* TKClass_SVQ_LayerQuery::FindPaket(qint32 ID) const
{
    return ObjectAs<TKClass_SVQ_Paket>(TK_SVQ_LayerQuery_impl::itemByID(Definitions()->Pakete(), ID));
}

TKClass_SVQ_Folge* TKClass_SVQ_LayerQuery::FindFolge(qint32 ID) const
{
    return ObjectAs<TKClass_SVQ_Folge>(TK_SVQ_LayerQuery_impl::itemByID(Definitions()->Folgen(), ID));
}

// Classifications, generalisations and profile types share one item class but have separate
// collections. An id therefore means something only together with its kind: 1 may exist in all
// three.
TKClass_SVQ_Operation* TKClass_SVQ_LayerQuery::FindClassification(qint32 ID) const
{
    return ObjectAs<TKClass_SVQ_Operation>(TK_SVQ_LayerQuery_impl::itemByID(Execute()->Classifications(), ID));
}

TKClass_SVQ_Operation* TKClass_SVQ_LayerQuery::FindGeneralisation(qint32 ID) const
{
    return ObjectAs<TKClass_SVQ_Operation>(TK_SVQ_LayerQuery_impl::itemByID(Execute()->Generalisations(), ID));
}

TKClass_SVQ_Operation* TKClass_SVQ_LayerQuery::FindProfileType(qint32 ID) const
{
    return ObjectAs<TKClass_SVQ_Operation>(TK_SVQ_LayerQuery_impl::itemByID(Execute()->ProfileTypes(), ID));
}

TKClass_SVQ_Calculation* TKClass_SVQ_LayerQuery::FindCalculation(qint32 ID) const
{
    return ObjectAs<TKClass_SVQ_Calculation>(TK_SVQ_LayerQuery_impl::itemByID(Execute()->Calculations(), ID));
}

TKClass_SVQ_Geothermic* TKClass_SVQ_LayerQuery::FindGeothermic(qint32 ID) const
{
    return ObjectAs<TKClass_SVQ_Geothermic>(TK_SVQ_LayerQuery_impl::itemByID(Execute()->Geothermics(), ID));
}

// ---- The object type ----

QString TKClass_SVQ_LayerQuery::LayerTabDesc() const
{
    QString table;
    // Without object type definitions the descriptor stays empty.
    if (const TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions())
        definitions->GetLayerQueryTableDescriptor(ObjectTypeDesc(), table);
    return table;
}

bool TKClass_SVQ_LayerQuery::QueryK1BORLOG() const
{
    return TK_SVQ_LayerQuery_impl::sameType(ObjectTypeDesc(), u"K1BORLOG");
}

bool TKClass_SVQ_LayerQuery::QueryUIS() const
{
    return TK_SVQ_LayerQuery_impl::sameType(ObjectTypeDesc(), u"WRUISAG");
}

bool TKClass_SVQ_LayerQuery::QueryDOSV() const
{
    return TK_SVQ_LayerQuery_impl::sameType(ObjectTypeDesc(), u"PRADSTV2");
}

bool TKClass_SVQ_LayerQuery::QueryVOSK() const
{
    using TK_SVQ_LayerQuery_impl::sameType;
    return sameType(ObjectTypeDesc(), u"ABDBVOSK") || sameType(ObjectTypeDesc(), u"AWTHXVN");
}

void TKClass_SVQ_LayerQuery::ExpandNodesForEdit()
{
    TreeViewUI_ExpandNode(false);
    Definitions()->TreeViewUI_ExpandNode(false);
    Execute()->TreeViewUI_ExpandNode(false);
}

// ---- Consistency checks ----

// ClassificationParamsHasThisID and GetLayerDefSyntaxMsg answer with the classification engine.

bool TKClass_SVQ_LayerQuery::CheckLayerIDList(const QString& IDs)
{
    return Definitions()->Layers()->CheckCollectionItemIDs(TKClass_SVQ_Layer::PropLayerID, IDs);
}

bool TKClass_SVQ_LayerQuery::CheckPaketIDList(const QString& IDs)
{
    return Definitions()->Pakete()->CheckCollectionItemIDs(TKClass_SVQ_Paket::PropPaketID, IDs);
}

bool TKClass_SVQ_LayerQuery::CheckFolgeIDList(const QString& IDs)
{
    return Definitions()->Folgen()->CheckCollectionItemIDs(TKClass_SVQ_Folge::PropFolgeID, IDs);
}

// Tests whether a layer occurs more than once in the listed packets. All packets fill one common
// set: if packet 1 has the layers 2 and 5 and packet 2 has 5 and 7, the second 5 cannot be
// inserted, and PaketName becomes the name of packet 2, the later of the two.
bool TKClass_SVQ_LayerQuery::CheckGeneralSchichtIDs(const QString& IDs, QString& PaketName)
{
    PaketName.clear();
    TStringList parts;
    SplitToStrings(IDs, u',', parts, true, true);
    std::set<quint32> layers;
    for (qsizetype i = 0; i < parts.Count(); ++i) {
        TKClass_SVQ_Paket* packet = FindPaket(TextToInt32(parts.Strings(i)));
        // Entries that lead to no packet are passed over; they do not make the check fail.
        if (!packet)
            continue;
        // LayerList is read only after Prepare, here and in CreateTempGeneralClass; keep this
        // order.
        packet->Prepare();
        const TKClass_IDList* ids = packet->LayerList();
        for (qsizetype k = 0; k < ids->Count(); ++k) {
            if (!layers.insert(ids->GetID(k)).second) {
                PaketName = packet->PaketName();
                return false;
            }
        }
    }
    // A list that names no packet ends here too and counts as free of duplicates.
    return true;
}

bool TKClass_SVQ_LayerQuery::HasLayerWithSearchMain(const QString& IDs, QString& LayerID)
{
    LayerID = u"?"_s;
    TStringList parts;
    SplitToStrings(IDs, u',', parts, true, true);
    for (qsizetype i = 0; i < parts.Count(); ++i) {
        qint32 id = 0;
        // An entry that is not a number is skipped and leaves the description unchanged.
        if (!TryTextToInt32(parts.Strings(i), id))
            continue;
        const TKClass_SVQ_Layer* layer = FindLayer(id);
        if (!layer)
            continue;
        // The description is written before the test. After true it names the layer found; after
        // false it names the last existing layer of the list, or is still "?" when there was none,
        // so callers should use it only after true.
        LayerID = TK_SVQ_LayerQuery_impl::layerDescription(*layer);
        if (layer->LayerSearch()->LayerSearch() == qls_mainonly)
            return true;
    }
    return false;
}

bool TKClass_SVQ_LayerQuery::IsThisLayerIDInSubLayerDef(quint16 AnID, QString& LayerID)
{
    const TKClass_SVQ_Layers* layers = Definitions()->Layers();
    for (qsizetype i = 0; i < layers->Count(); ++i) {
        const TKClass_SVQ_Layer* layer = layers->Layer(i);
        if (!layer)
            continue;
        // LayerID is not reset at the start: with no layer definitions the caller's text stays,
        // and after false it describes the last one looked at.
        LayerID = TK_SVQ_LayerQuery_impl::layerDescription(*layer);
        if (layer->HasLinkToThisLayerID(AnID))
            return true;
    }
    return false;
}

// The result says which use was found first: 1 a link among the layer definitions, 2 a
// classification, 3 a packet, 4 a calculation, and 0 when there is none. The search stops at the
// first hit, so 1 does not rule out a calculation as well.
qint32 TKClass_SVQ_LayerQuery::CanDeleteThisLayerID(quint16 AnID)
{
    using namespace TK_SVQ_LayerQuery_impl;
    if (Definitions()->Layers()->HasLinkToThisLayerID(AnID))
        return 1;
    if (someOperationListsID(*Execute()->Classifications(), AnID))
        return 2;
    if (Definitions()->Pakete()->HasLinkToThisLayerID(AnID))
        return 3;
    if (someCalculationUses(*Execute()->Calculations(), qlc_layer, TKClass_SVQ_Calculation::PropBasisID, AnID))
        return 4;
    return 0;
}

qint32 TKClass_SVQ_LayerQuery::CanDeleteThisGeneralID(quint16 AnID)
{
    using namespace TK_SVQ_LayerQuery_impl;
    // GeneralID counts only for calculations based on packets; a value left there under another
    // basis does not block the deletion.
    return someCalculationUses(*Execute()->Calculations(), qlc_paket, TKClass_SVQ_Calculation::PropGeneralID, AnID)
               ? 1
               : 0;
}

// The result is 1 when a generalisation lists the packet, 2 when a sequence does, 3 when a
// calculation is based on it and 0 otherwise. As with layers, only the first use is reported.
qint32 TKClass_SVQ_LayerQuery::CanDeleteThisPaketID(quint16 AnID)
{
    using namespace TK_SVQ_LayerQuery_impl;
    if (someOperationListsID(*Execute()->Generalisations(), AnID))
        return 1;
    const TKClass_SVQ_Folgen* sequences = Definitions()->Folgen();
    for (qsizetype i = 0; i < sequences->Count(); ++i) {
        const TKClass_SVQ_Folge* sequence = sequences->Folge(i);
        if (sequence && sequence->PaketList()->HasID(AnID))
            return 2;
    }
    if (someCalculationUses(*Execute()->Calculations(), qlc_paket, TKClass_SVQ_Calculation::PropBasisID, AnID))
        return 3;
    return 0;
}

qint32 TKClass_SVQ_LayerQuery::CanDeleteThisFolgeID(quint16 AnID)
{
    return TK_SVQ_LayerQuery_impl::someOperationListsID(*Execute()->ProfileTypes(), AnID) ? 1 : 0;
}

// ---- Operation listings ----

TK_Kolvex* TKClass_SVQ_LayerQuery::OperationCollection(TSVQ_LayerQueryOperation Kind) const
{
    switch (Kind) {
    case klqo_class:
        return Execute()->Classifications();
    case klqo_general:
        return Execute()->Generalisations();
    case klqo_abfolge:
        return Execute()->ProfileTypes();
    // Null is the expected answer for calculations and geothermal operations. GetOperations relies
    // on it to reach its own branches for them.
    default:
        return nullptr;
    }
}

QString TKClass_SVQ_LayerQuery::GetOperationName(TSVQ_LayerQueryOperation Kind, qint32 ID) const
{
    switch (Kind) {
    case klqo_class:
    case klqo_general:
    case klqo_abfolge:
        if (const auto* operation =
                ObjectAs<TKClass_SVQ_Operation>(TK_SVQ_LayerQuery_impl::itemByID(OperationCollection(Kind), ID)))
            return operation->OperationName();
        return QString();
    case klqo_calculation:
        if (const TKClass_SVQ_Calculation* calculation = FindCalculation(ID))
            return calculation->CalculationName();
        return QString();
    case klqo_geothermic:
        if (const TKClass_SVQ_Geothermic* geothermic = FindGeothermic(ID))
            return geothermic->GeothermicName();
        return QString();
    }
    // Reached only with a value outside the cases above, since each of them returns by itself.
    return QString();
}

void TKClass_SVQ_LayerQuery::GetOperations(TSVQ_LayerQueryOperation Kind, TStringList& List,
                                           TSVQ_CalculationBasis CalculationBasis) const
{
    List.BeginUpdate();
    // Kinds without a collection of this class give null here and fall through to the later
    // branches. The last branch has no test of its own, so any kind not handled before it lists
    // the geothermal operations. CalculationBasis matters for calculations alone.
    if (const auto* operations = ObjectAs<TKClass_SVQ_Classifications>(OperationCollection(Kind)))
        operations->GetOperationList(List);
    else if (Kind == klqo_calculation)
        Execute()->Calculations()->GetOperationList(List, CalculationBasis);
    else
        Execute()->Geothermics()->GetOperationList(List);
    List.EndUpdate();
}

qint32 TKClass_SVQ_LayerQuery::GetOperationID(TSVQ_LayerQueryOperation Kind, const QString& Name) const
{
    TStringList list;
    GetOperations(Kind, list, qlcb_all);
    // The id is taken from the list text: for an entry "Sand [12]" the name "Sand" gives 12. The
    // format of the entries and this reading must therefore change together. Passing qlcb_all
    // keeps calculations of every basis in the search.
    const qsizetype index = IndexOfNamePart(list, Name, false);
    return index < 0 ? -1 : BracketedInt(list.Strings(index), u'[', u']');
}

// ---- Temporary operations ----

TSVQ_TempOperation TKClass_SVQ_LayerQuery::CreateTempGeneralClass(qint32 GeneralID)
{
    const TKClass_SVQ_Operation* generalisation = FindGeneralisation(GeneralID);
    // An unknown id gives an empty holder, and nothing is added to the classifications.
    if (!generalisation)
        return TSVQ_TempOperation();
    // Gathers the layers of all packets of the generalisation for one temporary classification.
    // Packets with the layers 1, 3 and 3, 4 give the member list 1, 3, 4.
    std::set<quint32> layers;
    const QList<TKClass_SVQ_Paket*> packets =
        TK_SVQ_LayerQuery_impl::operationItems<TKClass_SVQ_Paket>(*generalisation, *Definitions()->Pakete());
    for (TKClass_SVQ_Paket* packet : packets) {
        packet->Prepare();
        const TKClass_IDList* ids = packet->LayerList();
        for (qsizetype i = 0; i < ids->Count(); ++i)
            layers.insert(ids->GetID(i));
        const QString formula = packet->PaketResult()->ResultExpression();
        // This changes the packet itself: the macro names of its result formula go into
        // ExprParams, and releasing the temporary operation does not take them back. With an empty
        // formula ExprParams is left as it was.
        if (!formula.isEmpty())
            GetMacroNamesAll(formula, packet->ExprParams);
    }
    return TSVQ_TempOperation(TK_SVQ_LayerQuery_impl::addTempOperation(*Execute()->Classifications(), layers));
}

TSVQ_TempOperation TKClass_SVQ_LayerQuery::CreateTempAbfolgeGeneral(qint32 ProfileTypeID,
                                                                    TKClass_IDList& CalcFolgenList)
{
    const TKClass_SVQ_Operation* profileType = FindProfileType(ProfileTypeID);
    if (!profileType)
        return TSVQ_TempOperation();
    std::set<quint32> packets;
    const QList<TKClass_SVQ_Folge*> sequences =
        TK_SVQ_LayerQuery_impl::operationItems<TKClass_SVQ_Folge>(*profileType, *Definitions()->Folgen());
    for (TKClass_SVQ_Folge* sequence : sequences) {
        // The caller's list is extended and not cleared, so it should arrive empty if it is to
        // hold the sequences of this profile type alone. The next line sets the counter of the
        // sequence back to 0.
        CalcFolgenList.AddID(sequence->FolgeID());
        sequence->ActStockNr = 0;
        const TKClass_IDList* ids = sequence->PaketList();
        for (qsizetype i = 0; i < ids->Count(); ++i) {
            // The indirect entry stands for other packets; it names none.
            if (ids->GetID(i) != 0)
                packets.insert(ids->GetID(i));
        }
    }
    // Sequences with the entries 2, 0, 5 and 5, 6 give the packets 2, 5, 6. A 0 left in could end
    // up as the single id that stands for all packets.
    return TSVQ_TempOperation(TK_SVQ_LayerQuery_impl::addTempOperation(*Execute()->Generalisations(), packets));
}

TSVQ_TempOperation TKClass_SVQ_LayerQuery::CreateTempSingleLayerClass(quint16 LayerID)
{
    // The id is not looked up, so it is listed even when no such layer exists; operationItems
    // would skip it later.
    return TSVQ_TempOperation(TK_SVQ_LayerQuery_impl::addTempOperation(*Execute()->Classifications(), {LayerID}));
}

void TKClass_SVQ_LayerQuery::CreateGeneralPaketeList(qint32 GeneralID)
{
    // Emptying comes before the look-up, so an unknown generalisation leaves an empty list and not
    // the packets of an earlier call.
    GeneralPakete->FreeAll();
    const TKClass_SVQ_Operation* generalisation = FindGeneralisation(GeneralID);
    if (!generalisation)
        return;
    if (generalisation->OperationID0()) {
        const TKClass_SVQ_Pakete* packets = Definitions()->Pakete();
        for (qsizetype i = 0; i < packets->Count(); ++i) {
            // The list holds signed 16-bit numbers: id 40000 is kept as -25536, so a search in it
            // has to cast the id the same way.
            if (const TKClass_SVQ_Paket* packet = packets->Paket(i))
                GeneralPakete->Insert(new TInt16Obj(qint16(packet->PaketID())));
        }
        return;
    }
    const TKClass_IDList* ids = generalisation->IDs();
    // The listed ids are taken over as they are, without a look at whether the packet exists.
    for (qsizetype i = 0; i < ids->Count(); ++i)
        GeneralPakete->Insert(new TInt16Obj(qint16(ids->GetID(i))));
}

// ---- One-condition query ----

void TKClass_SVQ_LayerQuery::MakeSingleClausel(const QString& ADescriptor, const QString& ASignDesc,
                                               const QString& AFld, const QString& AName, const QString& ADef,
                                               quint16 ALayerSignIdx, qint32 ALayerSignCol, qint32 ALayerSignBCol)
{
    using TK_SVQ_LayerQuery_impl::kSingleID;
    // Builds a chain of one condition, one layer definition and one classification. The query must
    // not have such items yet: each link refers to id 1, and an item that already held it would
    // make the reference ambiguous.
    SetObjectTypeDesc(ADescriptor);
    SetSignDesc(ASignDesc);

    TKClass_SVQ_Clausel* condition = Definitions()->Clausels()->AddClausel();
    condition->SetClauselID(kSingleID);
    condition->SetClauselName(AName);
    condition->SetClauselField(AFld);
    condition->ClauselDef()->SetSingleDef(ADef);

    TKClass_SVQ_Layer* layer = Definitions()->Layers()->AddLayer();
    // AddLayer has already drawn a free id for the new definition. It is overwritten because the
    // classification below lists the layer by this fixed id.
    layer->SetLayerID(kSingleID);
    layer->SetLayerName(AName);
    // The result is "$1:", the reference to the condition above; it has to follow the id given
    // there.
    layer->SetLayerDef(u"$"_s + QString::number(kSingleID) + u':');
    // SignDesc() returns the text set at the start of this method, so that call has to come first.
    layer->LayerSign()->SetVectorSign(SignDesc(), ALayerSignIdx, ALayerSignCol, ALayerSignBCol, 0);

    TKClass_SVQ_Operation* classification = Execute()->Classifications()->AddOperation();
    classification->SetOperationID(kSingleID);
    classification->SetOperationName(AName);
    classification->IDs()->AddID(kSingleID);
}

// ---- Records of an execution ----

void TKClass_SVQ_LayerQuery::GetResultDescriptions(TSVQ_LayerQueryOperation Kind, qint32 OperationID, qint32 AKLQID,
                                                   TKClass_Table& Table) const
{
    using namespace TK_SVQ_LayerQuery_impl;
    // An operation that is not found adds no row. AddKLQInfoToDatabase sees the empty table and
    // leaves out the insert.
    switch (Kind) {
    case klqo_class:
        if (const TKClass_SVQ_Operation* operation = FindClassification(OperationID))
            appendResultRows(Table, AKLQID, operationItems<TKClass_SVQ_Layer>(*operation, *Definitions()->Layers()),
                             true);
        break;
    case klqo_general:
        if (const TKClass_SVQ_Operation* operation = FindGeneralisation(OperationID))
            appendResultRows(Table, AKLQID, operationItems<TKClass_SVQ_Paket>(*operation, *Definitions()->Pakete()),
                             true);
        break;
    case klqo_abfolge:
        if (const TKClass_SVQ_Operation* operation = FindProfileType(OperationID))
            appendResultRows(Table, AKLQID, operationItems<TKClass_SVQ_Folge>(*operation, *Definitions()->Folgen()),
                             false);
        break;
    case klqo_calculation:
        // The row is keyed by the definition or packet the calculation is based on, while the
        // result rows of a calculation run carry result id 0.
        if (const TKClass_SVQ_Calculation* calculation = FindCalculation(OperationID))
            appendDescription(Table, AKLQID,
                              {calculation->BasisID(), calculation->CalculationName(), calculation->Expression(), {}});
        break;
    // Geothermal operations add no description rows, so only the execution row records such a run.
    case klqo_geothermic:
        break;
    }
}

void TKClass_SVQ_LayerQuery::AddKLQInfoToDatabase(TPJO_Database& ADatabase, TSVQ_LayerQueryOperation Kind,
                                                  qint32 OperationID, const QString& AComment, qint32 AOpt,
                                                  qint32& FreeID) const
{
    using namespace TK_SVQ_LayerQuery_impl;
    // The 0 stays when the database offers neither table, and also when an error ends the method.
    // The real id is assigned only after the commit, so a caller does not receive one whose rows
    // were rolled back.
    FreeID = 0;
    const QString executeTable = ADatabase.KDO_GetPrjTabName(u"KLQ_EXECUTE"_s);
    const QString descriptionTable = ADatabase.KDO_GetPrjTabName(u"KLQ_RESDESC"_s);
    // This table and the next are created only to learn whether the database offers them. Each
    // attempt below makes fresh ones, so rows with a rejected id are not inserted again.
    const bool withExecute = ADatabase.CreateTableFromDatabaseStr(u"KLQEXEC"_s) != nullptr;
    const bool withDescriptions = ADatabase.CreateTableFromDatabaseStr(u"KLQDESC"_s) != nullptr;
    if (!withExecute && !withDescriptions)
        return;
    // The execution table comes first because the test for a duplicate id counts its rows; the
    // description table serves only when the other is lacking.
    const QString idTable = withExecute ? executeTable : descriptionTable;

    // Read once, before the loop, so that date and time belong to the same moment even if midnight
    // passes or an attempt is repeated.
    const double now = CurrentDateTimeValue();
    qint32 lastTried = 0;
    for (int attempt = 0; attempt < kExecutionIDTries; ++attempt) {
        // Each attempt has its own transaction, which ends with the pass of the loop. Rows written
        // in a pass that does not reach the commit are not kept.
        TMesTransaction transaction(ADatabase.ADOConnection());
        // A copy is passed, so lastTried keeps its value whatever GetFreeID does with the
        // argument. If the first attempt drew 12 and lost it, lastTried is 12; should GetFreeID
        // offer 12 again, the maximum with lastTried + 1 gives 13.
        qint32 lastID = lastTried;
        // Past an id another execution holds, even when its row cannot be seen yet.
        const qint32 id = std::max(ADatabase.GetFreeID(idTable, u"KLQ_ID"_s, QString(), lastID), lastTried + 1);
        if (withExecute) {
            TKOwned<TKClass_Table> table = ADatabase.CreateTableFromDatabaseStr(u"KLQEXEC"_s);
            TKClass_Record* row = table->GetTableData()->AppendRecord();
            const QStringList values = {QString::number(id),
                                        SourceFile,
                                        SVQ_OperationKindText(Kind),
                                        QString::number(OperationID),
                                        GetOperationName(Kind, OperationID),
                                        AComment,
                                        QString::number(AOpt),
                                        DateToStrDMY(DatePartOf(now)),
                                        KDO_TimeToText(TimePartOf(now))};
            const TKClass_FieldDefs* fields = table->GetFieldDefs();
            // Names and values belong together by position, so a new column needs an entry at the
            // same place in both lists. Fields the table lacks are skipped.
            const char16_t* const names[] = {u"KLQ_ID",     u"KLQ_NAME", u"OP_TYPE", u"OP_ID",  u"OP_NAME",
                                             u"OP_COMMENT", u"OP_OPT",   u"OP_DATE", u"OP_TIME"};
            for (qsizetype i = 0; i < values.size(); ++i) {
                const qint32 index = fields->FindFieldIndex(QString::fromUtf16(names[i]));
                if (index >= 0)
                    row->SetValue(index, values.at(i));
            }
            ADatabase.InsertTableData(executeTable, *table, true);
        }
        if (withDescriptions) {
            TKOwned<TKClass_Table> table = ADatabase.CreateTableFromDatabaseStr(u"KLQDESC"_s);
            GetResultDescriptions(Kind, OperationID, id, *table);
            if (table->GetTableData()->RecordCount() > 0)
                ADatabase.InsertTableData(descriptionTable, *table, true);
        }
        // Another execution that drew the same id and committed first: roll back, try the next.
        if (withExecute &&
            ADatabase.GetRecordCount(executeTable, u"KLQ_ID"_s, u"KLQ_ID = "_s + QString::number(id), kod_nodistinct) > 1) {
            // The row just inserted accounts for a count of 1, so only a higher count means that
            // the id is shared. Without the execution table this test is left out and the first
            // attempt is committed.
            lastTried = id;
            continue;
        }
        transaction.Commit();
        FreeID = id;
        return;
    }
    // Reached when every attempt met an id already taken. Nothing has been committed by then, and
    // FreeID is still 0.
    throw EKolvexError::CreateRes(kMsgExecutionIDTaken);
}

// ---- Field tree ----

void TKClass_SVQ_LayerQuery::FillFieldTreeView(TKClass_KolvexTree& Tree) const
{
    const TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
    if (!definitions)
        return;
    const QString objectType = ObjectTypeDesc();
    definitions->BuildParameters(&Tree, nullptr, QString(), lbtvo_addsingletable, -1, -1, LayerTabDesc(), objectType);
    const QString extraTable =
        definitions->TableStructureDescByType(TK_SVQ_LayerQuery_impl::kTableTypeLayerExtra, false, -1, objectType);
    // An object type may lack the extra table; the test keeps an empty descriptor from being
    // passed on as a table.
    if (!extraTable.isEmpty())
        definitions->BuildParameters(&Tree, nullptr, QString(), lbtvo_addsingletable, -1, -1, extraTable, objectType);
    definitions->BuildParameters(&Tree, nullptr, QString(), lbtvo_addallheadtables, -1, -1, QString(), objectType);
    definitions->BuildParameters(&Tree, nullptr, QString(), lbtvo_locvars, -1, TKClass_ObjectTypeVar::TypeLayerValue,
                                 QString(), objectType);
}

// ---- Stream file ----

void TKClass_SVQ_LayerQuery::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = OldStreamID_LayerQuery;
    identifier = STMIdf_LayerQuery;
}

void TKClass_SVQ_LayerQuery::LoadKolvexClassFromStream(QIODevice* stream)
{
    // The work is done inside this callback, on the memory stream that LoadFromStreamStart
    // supplies: first the version check, then one of the two ways of reading.
    LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
        // The current layout reads Unicode texts whatever mode the caller reads in; the older
        // ones set their own.
        const TStreamTextModeGuard mode(memory.CheckStream(STMIdf_LayerQuery).VHi >= 9 ? 3 : StreamTextMode());
        // The guard above lives until the callback ends, so its text mode covers both ways of
        // reading. A stream with VHi 9 is read in mode 3; one with VHi 8 starts in the mode
        // already set.
        LoadOldOrClassStream(
            memory, osf_LayerQuery, ClassOf<TSVQ_Classification>(), 0,
            [this](TSObject& root) {
                const TSVQ_PreviousVersionConversion& conversion =
                    TK_SVQ_LayerQuery_impl::previousVersionConversion();
                // Tested before the reset, so a query that cannot be converted keeps its contents
                // when the exception is thrown.
                if (!conversion)
                    throw EKolvexError::CreateRes(TK_SVQ_LayerQuery_impl::kMsgPreviousVersionNotConvertible);
                // The conversion starts from an emptied query; values from before would otherwise
                // mix with the converted ones.
                ResetProperties();
                // The cast relies on the root class named in the call above. Changing the class
                // there means changing it here.
                conversion(*this, static_cast<const TSVQ_Classification&>(root));
            },
            [this, &memory] { TK_Kolvex::LoadKolvexClassFromStream(&memory); });
    });
}
