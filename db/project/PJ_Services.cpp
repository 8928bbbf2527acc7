#include "db/project/PJ_Services.h"

#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "db/project/TK_KQResult.h"

#include <utility>

namespace PJ_Services_impl {
namespace {

// Finds nothing and loads nothing.
class TNoSystemQueries final : public IKolvexSystemQueries {
public:
    TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase&, TKQ_QueryResultType, const QString&) override { return nullptr; }
    TK_Kolvex* FindSystemQueryByFileName(const QString&) override { return nullptr; }
    TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString&) override { return nullptr; }
};

TNoSystemQueries& builtInSystemQueries()
{
    static TNoSystemQueries queries;
    return queries;
}

IKolvexSystemQueries*& installedSystemQueries()
{
    static IKolvexSystemQueries* queries = nullptr;
    return queries;
}

IKolvexReportPlugin*& installedReportPlugin()
{
    static IKolvexReportPlugin* plugin = nullptr;
    return plugin;
}

} // namespace
} // namespace PJ_Services_impl

IKolvexObjectQuery* ObjectQueryOf(TK_Kolvex* Object)
{
    return dynamic_cast<IKolvexObjectQuery*>(Object);
}

const IKolvexObjectQuery* ObjectQueryOf(const TK_Kolvex* Object)
{
    return dynamic_cast<const IKolvexObjectQuery*>(Object);
}

qint32 IKolvexObjectQuery::ObjectCount() const
{
    const TKClass_KQResult* result = GetQueryResult();
    return result ? qint32(result->GetObjects()->Count()) : 0;
}

TKClass_KQResultObject* IKolvexObjectQuery::ObjectAt(qint32 Index) const
{
    const TKClass_KQResult* result = GetQueryResult();
    return result ? result->GetObjects()->Object(Index) : nullptr;
}

TK_Kolvex* IKolvexObjectQuery::ProjektNeeded(const TKClass_KQResultObject& Hit) const
{
    const TKClass_KQResult* result = GetQueryResult();
    return result ? result->ProjektNeeded(Hit) : nullptr;
}

TK_Kolvex* IKolvexObjectQuery::GetParentSingleQuery(const TKClass_KQResultObject* Hit) const
{
    TK_Kolvex* parent = Hit ? Hit->ParentKolvex : nullptr;
    return dynamic_cast<IKolvexSingleQuery*>(parent) ? parent : nullptr;
}

TKOwned<TK_Kolvex> CreateObjectQuery()
{
    TKOwned<TK_Kolvex> query = CreateClassByID(KQQueryClassID);
    if (!ObjectQueryOf(query.get()))
        throw EKolvexError::CreateStrFmt(0, QStringLiteral("The class %s is no object query."),
                                         {query->ClassName()});
    return query;
}

IKolvexSystemQueries& KolvexSystemQueries()
{
    using namespace PJ_Services_impl;
    if (IKolvexSystemQueries* installed = installedSystemQueries())
        return *installed;
    return builtInSystemQueries();
}

IKolvexSystemQueries* InstallKolvexSystemQueries(IKolvexSystemQueries* SystemQueries)
{
    return std::exchange(PJ_Services_impl::installedSystemQueries(), SystemQueries);
}

IKolvexReportPlugin* KolvexReportPlugin()
{
    return PJ_Services_impl::installedReportPlugin();
}

IKolvexReportPlugin* InstallKolvexReportPlugin(IKolvexReportPlugin* Plugin)
{
    return std::exchange(PJ_Services_impl::installedReportPlugin(), Plugin);
}
