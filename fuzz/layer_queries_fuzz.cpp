// Feeds arbitrary bytes to the loader of a layer query ("Kolvex-KLQOBJECT", *.KLQ files). The
// first byte chooses the header: 0 the bytes as they are, 1 a header of the current version
// (9.0), 2 a header of the 8-bit version (8.0), 3 the record and header of a previous-version
// file (7.0), which the library's conversion turns into a query. EKolvexError, the stream errors
// and the conversion error of a previous-version id list are the only allowed failures, and the
// text mode is back afterwards. A query that loads
// answers its look-ups, checks and listings, makes the temporary operations of every run and the
// description rows of every operation; none of that changes what it saves. It is saved and
// loaded again; from the second load on a saved query loads to the same bytes.
#include "config/ClassIDRegistry.h"
#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_LayerQueries.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/NumberParsing.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "queries/layer/QueriesLayerStart.h"
#include "queries/layer/TK_SVQ_Calculation.h"
#include "queries/layer/TK_SVQ_Calculations.h"
#include "queries/layer/TK_SVQ_Classifications.h"
#include "queries/layer/TK_SVQ_Definitions.h"
#include "queries/layer/TK_SVQ_Execute.h"
#include "queries/layer/TK_SVQ_Folge.h"
#include "queries/layer/TK_SVQ_Folgen.h"
#include "queries/layer/TK_SVQ_Generalisations.h"
#include "queries/layer/TK_SVQ_Geothermics.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TK_SVQ_Layers.h"
#include "queries/layer/TK_SVQ_Operation.h"
#include "queries/layer/TK_SVQ_Paket.h"
#include "queries/layer/TK_SVQ_Pakete.h"
#include "queries/layer/TK_SVQ_ProfileTypes.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "fuzz/support/ClassFileFuzz.h"

#include <cstdint>
#include <exception>

namespace layer_queries_fuzz {
namespace {

constexpr const char* kTarget = "layer queries";
// Item ids looked up and checked, at most: a file may hold many.
constexpr qsizetype kItemsLooked = 64;

QByteArray header(quint8 major)
{
    return ClassFileHeader(OldStreamID_LayerQuery, QByteArrayLiteral("Kolvex-KLQOBJECT"), major, 0);
}

// A previous-version file starts with the record of its root (3613) before the header.
QByteArray previousHeader()
{
    return ClassFileHeader(3613, QByteArrayLiteral("Kolvex-KLQOBJECT"), 7, 0);
}

// The ids of the items of a collection (property 1), at most kItemsLooked of them.
QList<qint32> itemIDs(const TK_Kolvex& Collection)
{
    QList<qint32> ids;
    for (qsizetype i = 0; i < Collection.Count() && i < kItemsLooked; ++i) {
        if (const TK_Kolvex* item = Collection.CollectionItemClass(i))
            ids.append(item->GetPVWord16(1));
    }
    return ids;
}

void exercise(TKClass_SVQ_LayerQuery& query)
{
    const TKClass_SVQ_Definitions* definitions = query.Definitions();
    const TKClass_SVQ_Execute* execute = query.Execute();
    query.QueryK1BORLOG();
    query.QueryVOSK();
    QString text;
    for (const qint32 id : itemIDs(*definitions->Layers())) {
        query.FindLayer(id);
        query.CanDeleteThisLayerID(quint16(id));
        query.IsThisLayerIDInSubLayerDef(quint16(id), text);
    }
    for (const qint32 id : itemIDs(*definitions->Pakete()))
        query.CanDeleteThisPaketID(quint16(id));
    for (const qint32 id : itemIDs(*definitions->Folgen()))
        query.CanDeleteThisFolgeID(quint16(id));
    for (const qint32 id : itemIDs(*execute->Generalisations())) {
        query.CanDeleteThisGeneralID(quint16(id));
        const QString ids = query.FindGeneralisation(id)->IDs()->GetSeparatedIDs(u',');
        query.CheckPaketIDList(ids);
        query.CheckGeneralSchichtIDs(ids, text);
        query.CreateGeneralPaketeList(id);
        TSVQ_TempOperation classification = query.CreateTempGeneralClass(id);
    }
    for (const qint32 id : itemIDs(*execute->Classifications())) {
        const QString ids = query.FindClassification(id)->IDs()->GetSeparatedIDs(u',');
        query.CheckLayerIDList(ids);
        query.HasLayerWithSearchMain(ids, text);
    }
    TKOwned<TKClass_IDList> sequences = TK_Kolvex::CreateRoot<TKClass_IDList>();
    for (const qint32 id : itemIDs(*execute->ProfileTypes())) {
        query.CheckFolgeIDList(query.FindProfileType(id)->IDs()->GetSeparatedIDs(u','));
        TSVQ_TempOperation generalisation = query.CreateTempAbfolgeGeneral(id, *sequences);
    }
    TSVQ_TempOperation single = query.CreateTempSingleLayerClass(1);
    single.Release();

    TKOwned<TKClass_Table> descriptions = TKClass_Table::CreateFromSystemStructure(QStringLiteral("KLQDESC"));
    const TK_Kolvex* collections[] = {execute->Classifications(), execute->Generalisations(),
                                      execute->ProfileTypes(), execute->Calculations(), execute->Geothermics()};
    for (const TSVQ_LayerQueryOperation kind :
         {klqo_class, klqo_general, klqo_abfolge, klqo_calculation, klqo_geothermic}) {
        TStringList list;
        query.GetOperations(kind, list, qlcb_all);
        for (const qint32 id : itemIDs(*collections[kind])) {
            query.GetOperationID(kind, query.GetOperationName(kind, id));
            if (descriptions)
                query.GetResultDescriptions(kind, id, 1, *descriptions);
        }
    }
}

void run(const QByteArray& bytes)
{
    TKOwned<TKClass_SVQ_LayerQuery> query;
    try {
        query = LoadedClassFile<TKClass_SVQ_LayerQuery>(bytes);
    } catch (const EKolvexError&) {
        return;
    } catch (const EStreamError&) {
        return;
    } catch (const EConvertError&) {
        // A previous-version id list with a part that is no whole number fails the file.
        return;
    }
    const QByteArray before = SavedClassFile(*query);
    try {
        exercise(*query);
    } catch (const EConvertError&) {
        // A packet id list of text that is no number.
    }
    const QByteArray first = SavedClassFile(*query);
    if (first != before)
        ClassFileFuzzFail(kTarget, "the checks or a temporary operation changed what the query saves");
    TKOwned<TKClass_SVQ_LayerQuery> second = LoadedClassFile<TKClass_SVQ_LayerQuery>(first);
    const QByteArray secondBytes = SavedClassFile(*second);
    if (SavedClassFile(*LoadedClassFile<TKClass_SVQ_LayerQuery>(secondBytes)) != secondBytes)
        ClassFileFuzzFail(kTarget, "a saved query does not load to the same bytes");
}

} // namespace
} // namespace layer_queries_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitStreamClassRegistry();
    RegisterCollStreamClasses();
    RegisterOldStreamClasses();
    InitKolvexClassRegistry();
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterQueriesLayerClasses();
    LoadStringResources();
    CreateSystemStructures();
    SetSVQ_PreviousVersionConversion(&SVQ_ConvertPreviousVersion);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace layer_queries_fuzz;
    const auto header = [](quint8 selector) {
        switch (selector % 4) {
        case 1: return layer_queries_fuzz::header(9);
        case 2: return layer_queries_fuzz::header(8);
        case 3: return previousHeader();
        default: return QByteArray();
        }
    };
    return RunClassFileFuzzInput(kTarget, data, size, header, &run);
}
