// Feeds arbitrary bytes to the loader of an object query ("Kolvex30-LOCMESQUERY", stored
// queries, groups and system query files). The first byte chooses the header: 0 the bytes as
// they are, 1 a header of the current version (4.0), 2 a header of the 8-bit version (3.0), 3 a
// header of the previous major version (2.0). EKolvexError and the stream errors are the only
// allowed failures, and the text mode is back afterwards. A query that loads is looked at
// through its inspection and its single queries' texts, saved and loaded again; from the second
// load on a saved query loads to the same bytes.
#include "config/ClassIDRegistry.h"
#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/util/NumberParsing.h"
#include "db/project/PJ_TC.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "queries/object/QueriesObjectStart.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "fuzz/support/ClassFileFuzz.h"

#include <cstdint>
#include <exception>
#include <memory>

namespace object_queries_fuzz {
namespace {

constexpr const char* kTarget = "object queries";

QByteArray header(quint8 major)
{
    return ClassFileHeader(OldStreamID_ObjectQuery, QByteArrayLiteral("Kolvex30-LOCMESQUERY"), major, 0);
}

TPJO_Database& database()
{
    static std::unique_ptr<TPJO_Database> db = std::make_unique<TPJO_Database>(ADO_DataBase, QStringLiteral("Fuzz"));
    return *db;
}

void exercise(TKClass_KQQuery& query)
{
    query.GetLocDesc();
    query.GetInvDesc();
    query.HasParams();
    query.IsExecuted();
    query.KOMAllowChildren();
    query.SysExecuteSortNumber();
    query.QuerySelectionCount();
    query.LastSQueryPluginParams(database());
    const TKClass_KQSingleQueries* singles = query.GetQueries()->GetSingleQueries();
    for (qsizetype i = 0; i < singles->Count(); ++i) {
        auto* single = dynamic_cast<TKClass_KQSingleQuery*>(singles->SingleQuery(i));
        if (!single)
            continue;
        for (const TKQ_QueryResultType type : {kqqrt_loc, kqqrt_mes}) {
            try {
                single->GetWhere()->CheckFinalConditions();
                single->GetProjektSQL(database(), QStringLiteral("P00001"), type, false, true, true);
                single->GetDatabaseSQL(database(), type, true, true, true);
            } catch (const EKolvexError&) {
            } catch (const EConvertError&) {
            }
        }
    }
    for (qint32 i = 0; i < query.ObjectCount(); ++i) {
        const TKClass_KQResultObject* hit = query.ObjectAt(i);
        hit->GetPRJID();
        hit->INVTYPE();
    }
}

void run(const QByteArray& bytes)
{
    TKOwned<TKClass_KQQuery> query;
    try {
        query = LoadedClassFile<TKClass_KQQuery>(bytes);
    } catch (const EKolvexError&) {
        return;
    } catch (const EStreamError&) {
        return;
    }
    exercise(*query);
    const QByteArray first = SavedClassFile(*query);
    TKOwned<TKClass_KQQuery> second = LoadedClassFile<TKClass_KQQuery>(first);
    const QByteArray secondBytes = SavedClassFile(*second);
    if (SavedClassFile(*LoadedClassFile<TKClass_KQQuery>(secondBytes)) != secondBytes)
        ClassFileFuzzFail(kTarget, "a saved query does not load to the same bytes");
}

} // namespace
} // namespace object_queries_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitStreamClassRegistry();
    RegisterCollStreamClasses();
    RegisterOldStreamClasses();
    InitKolvexClassRegistry();
    RegisterStreamClasses();
    RegisterProjectDatabaseClasses();
    RegisterQueriesObjectClasses();
    LoadStringResources();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace object_queries_fuzz;
    const auto header = [](quint8 selector) {
        switch (selector % 4) {
        case 1: return object_queries_fuzz::header(4);
        case 2: return object_queries_fuzz::header(3);
        case 3: return object_queries_fuzz::header(2);
        default: return QByteArray();
        }
    };
    return RunClassFileFuzzInput(kTarget, data, size, header, &run);
}
