#include "app/KolvexProgramServices.h"

#include "core/model/TK_Kolvex.h"
#include "db/project/PJ_Services.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQSystemQueries.h"
#include "queries/object/TK_Selector.h"
#include "tables/KolvexTableServices.h"
#include "ui/forms/coordinates/GaussKrueger.h"

namespace KolvexProgramServices_impl {
namespace {

// The program's system queries as the project database and the object manager ask for them:
// the list of the object-query library (loaded with the system files). The layer-query members
// keep the built-in answers of the interface.
class TKolvexProgramSystemQueries final : public IKolvexSystemQueries {
public:
    bool BuildSelectorParameters(TK_Kolvex& Selector, TKClass_KolvexTree& Tree,
                                 const TKClass_MeasurementDescription& Description) override
    {
        const auto* selector = ObjectAs<TKClass_Selector>(&Selector);
        if (!selector)
            return false;
        selector->BuildParameters(&Tree, nullptr, &Description);
        return true;
    }
    qsizetype SystemQueryCount() override
    {
        const TKClass_KQSystemQueries* list = KolvexKQSystemQueries();
        return list ? list->Count() : 0;
    }
    IKolvexSystemQuery* SystemQueryAt(qsizetype Index) override
    {
        const TKClass_KQSystemQueries* list = KolvexKQSystemQueries();
        return list && Index >= 0 && Index < list->Count() ? list->SystemQuery(Index) : nullptr;
    }
    TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase& Database, TKQ_QueryResultType ResultType,
                                       const QString& Name) override
    {
        const TKClass_KQSystemQueries* list = KolvexKQSystemQueries();
        TKClass_KQSystemQuery* found =
            list ? list->FindReplaceDefaultQuery(Database, KQQueryResultTypeBit(ResultType), Name) : nullptr;
        return found ? found->Query() : nullptr;
    }
    TK_Kolvex* FindSystemQueryByFileName(const QString& FileName) override
    {
        const TKClass_KQSystemQueries* list = KolvexKQSystemQueries();
        TKClass_KQSystemQuery* found = list ? list->FindSystemQueryByFileName(FileName) : nullptr;
        return found ? found->Query() : nullptr;
    }
    TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString&) override { return nullptr; }
    bool HasNodeQueries(TKQ_QueryParentNodeType NodeType, TKDODatabase& Database) override
    {
        const TKClass_KQSystemQueries* list = KolvexKQSystemQueries();
        return list && list->HasNodeQueries(NodeType, Database);
    }
    QList<TLoadedSystemQuery> LoadSysQueries() override
    {
        QList<TLoadedSystemQuery> loaded;
        TKClass_KQSystemQueries* list = KolvexKQSystemQueries();
        if (!list)
            return loaded;
        list->LoadSysQueries(QString());
        for (qsizetype i = 0; i < list->Count(); ++i) {
            const TKClass_KQSystemQuery* item = list->SystemQuery(i);
            if (item && item->Query())
                loaded.append({item->FileName(), item->Query()->GetQueryType()});
        }
        return loaded;
    }
    TK_Kolvex* LoadedSystemQueries() override { return KolvexKQSystemQueries(); }
    TKOwned<TK_Kolvex> LoadSysQueriesOfFolder(const QString& Folder) override
    {
        TKOwned<TKClass_KQSystemQueries> list = TK_Kolvex::CreateRoot<TKClass_KQSystemQueries>();
        list->LoadSysQueries(Folder);
        return TKOwned<TK_Kolvex>(list.release());
    }
    void SysQueryChanged(const TK_Kolvex& Query, const QString& FileName) override
    {
        TKClass_KQSystemQueries* list = KolvexKQSystemQueries();
        if (const auto* query = dynamic_cast<const TKClass_KQQuery*>(&Query); list && query)
            list->SysQueryChanged(*query, FileName);
    }
    QStringList GetChangedQueryFiles(const TK_Kolvex& OlderCopy) override
    {
        QStringList files;
        TKClass_KQSystemQueries* list = KolvexKQSystemQueries();
        if (const auto* older = dynamic_cast<const TKClass_KQSystemQueries*>(&OlderCopy); list && older)
            list->GetChangedQueryFiles(files, *older);
        return files;
    }
    void SaveSysQueries(const QStringList& FileNames) override
    {
        if (const TKClass_KQSystemQueries* list = KolvexKQSystemQueries())
            list->SaveSysQueries(FileNames);
    }
};

TKolvexProgramSystemQueries& programSystemQueries()
{
    static TKolvexProgramSystemQueries queries;
    return queries;
}

} // namespace
} // namespace KolvexProgramServices_impl

void InstallKolvexProgramServices()
{
    InstallKolvexTK25SheetText(&GK_TK25SheetText);
    InstallKolvexSystemQueries(&KolvexProgramServices_impl::programSystemQueries());
}
