/*
 * Holds the installed system queries and report plug-in and gives the query interfaces their
 * fallback behaviour. Until system queries are installed, a built-in set answers the lookups with
 * null; the report plug-in has no built-in form and is itself null. Counting, reaching and listing
 * hits build on GetQueryResult, so a query that overrides just that gets them. The batch functions
 * that need a layer-query engine raise before touching their arguments. Layer-query entries are
 * made and resolved through the same file list, whose order therefore matters.
 */
#include "db/project/PJ_Services.h"

#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "db/project/TK_KQResult.h"

#include <QtCore/QFileInfo>

#include <iterator>
#include <utility>

namespace PJ_Services_impl {
namespace {

// Finds nothing and loads nothing.
class TNoSystemQueries final : public IKolvexSystemQueries {
public:
    // These three are the pure methods of the interface; the other answers of the built-in set
    // come from the base class.
    TK_Kolvex* FindReplaceDefaultQuery(TKDODatabase&, TKQ_QueryResultType, const QString&) override { return nullptr; }
    TK_Kolvex* FindSystemQueryByFileName(const QString&) override { return nullptr; }
    TKOwned<TK_Kolvex> LoadLayerQueryIgnExc(const QString&) override { return nullptr; }
};

TNoSystemQueries& builtInSystemQueries()
{
    // The static is built on first use, so a call during the start-up of another source file
    // already finds it constructed.
    static TNoSystemQueries queries;
    return queries;
}

// Hands out the pointer by reference so that installing can exchange it in place; null stands for
// the built-in set.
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

// A cross cast that succeeds only when the object's class also derives from the interface. Null
// gives null, and the result stays valid only as long as the object, whose ownership does not
// change.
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

// Appends without clearing, so lines already in the list stay. A hit of project "P1" with object
// number 7 gives "P1,7"; hits of the other kind are passed over.
void IKolvexObjectQuery::GetObjectList(TKQ_QueryResultType ResultType, TStringList& List) const
{
    const qint32 count = ObjectCount();
    for (qint32 i = 0; i < count; ++i) {
        const TKClass_KQResultObject* hit = ObjectAt(i);
        if (!hit)
            continue;
        if (ResultType == kqqrt_loc && hit->IsLocation())
            List.Add(hit->GetPRJID() + u',' + QString::number(hit->GetLocationID()));
        else if (ResultType == kqqrt_mes && hit->IsMesPoint())
            List.Add(hit->GetINVID());
    }
}

TK_Kolvex* IKolvexObjectQuery::ProjektNeeded(const TKClass_KQResultObject& Hit) const
{
    const TKClass_KQResult* result = GetQueryResult();
    return result ? result->ProjektNeeded(Hit) : nullptr;
}

void IKolvexObjectQuery::CheckAllObjectDetailData(TPJO_Database& Database, TKQCheckDetails Checks)
{
    Q_UNUSED(Database);
    // An empty set ends here. Measurements alone make the set 1, archive documents alone 2 and
    // both together 3.
    if (Checks == 0)
        return;
    const qint32 count = ObjectCount();
    for (qint32 i = 0; i < count; ++i) {
        if (TKClass_KQResultObject* hit = ObjectAt(i))
            CheckObjectDetailData(*hit, Checks);
    }
}

void IKolvexObjectQuery::GetKOMObjectsDataTypes(TPJO_Database& Database, TStringList& List) const
{
    Q_UNUSED(Database);
    List.Clear();
}

// This base keeps no single queries, so without a hit it answers null; an override has to supply
// the first single query itself.
TK_Kolvex* IKolvexObjectQuery::GetParentSingleQuery(const TKClass_KQResultObject* Hit) const
{
    return Hit ? Hit->ParentSingleQuery : nullptr;
}

TKOwned<TK_Kolvex> CreateObjectQuery()
{
    TKOwned<TK_Kolvex> query = CreateClassByID(KQQueryClassID);
    // On the throw the local owner frees the new object. Past this check a caller can rely on
    // ObjectQueryOf giving a result for it.
    if (!ObjectQueryOf(query.get()))
        throw EKolvexError::CreateStrFmt(0, QStringLiteral("The class %s is no object query."),
                                         {query->ClassName()});
    return query;
}

// The choice is made on each call, so a reference kept across an installation still points at the
// earlier set.
IKolvexSystemQueries& KolvexSystemQueries()
{
    using namespace PJ_Services_impl;
    if (IKolvexSystemQueries* installed = installedSystemQueries())
        return *installed;
    return builtInSystemQueries();
}

// A null result means the built-in set was active, and passing that null back later restores it.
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

// ---- Layer queries: the built-in set has no registry and no classification.

namespace PJ_Services_impl {
namespace {

constexpr quint16 kMsgClassFile = 4402;

// The row number is the error value, so the rows follow the order of TSVQ_ClassError and a new
// value needs its row at the same place. A solution of 0 is written out as 0, unless KeepsSolution
// leaves the caller's number untouched.
struct TClassErrorMessages {
    quint16 Problem;
    quint16 Solution;
    quint16 SingleQuerySolution;
    bool KeepsSolution;
};

// By error value, klqce_OK to klqce_params.
constexpr TClassErrorMessages kClassErrorMessages[] = {
    {0, 0, 0, true},
    {4402, 4403, 4403, false},
    {4404, 4405, 4405, false},
    {4450, 0, 0, false},
    {1186, 0, 0, true},
    {4406, 4407, 4451, false},
    {2282, 0, 0, false},
};

} // namespace
} // namespace PJ_Services_impl

void IKolvexSystemQueries::GetLayerQueriesList(TStringList& List)
{
    const QStringList files = GetLayerQueryFileNames();
    // The files "/a/x.kls" and "/b/x.kls" become "x.kls [0]" and "x.kls [1]": the index separates
    // equal names once the folder is dropped.
    for (qsizetype i = 0; i < files.size(); ++i)
        List.Add(QFileInfo(files[i]).fileName() + QStringLiteral(" [") + QString::number(i) + QLatin1Char(']'));
}

QString IKolvexSystemQueries::GetIndexFileName(const QString& Entry)
{
    // Searching from the end lets a file name contain brackets itself: in "a[1].kls [2]" the last
    // pair gives 2.
    const qsizetype open = Entry.lastIndexOf(QLatin1Char('['));
    const qsizetype close = Entry.lastIndexOf(QLatin1Char(']'));
    if (open < 0 || close <= open + 1)
        return QString();
    bool ok = false;
    const qsizetype index = Entry.mid(open + 1, close - open - 1).toLongLong(&ok);
    // The index is applied to the list as it is now. An entry made before the list changed can
    // name another file or, past the end, give an empty name.
    const QStringList files = GetLayerQueryFileNames();
    return ok && index >= 0 && index < files.size() ? files[index] : QString();
}

TKOwned<TK_Kolvex> IKolvexSystemQueries::LoadLayerQuery(const QString& FileName)
{
    Q_UNUSED(FileName);
    throw EKolvexError::CreateRes(PJ_Services_impl::kMsgClassFile);
}

qint32 IKolvexSystemQueries::SVQ_CalcClassificationSign(TK_Kolvex& LayerQuery, TK_Kolvex& KolvexObject,
                                                        TKClass_Table& LayerTable, TSVQ_LayerQueryOperation Operation,
                                                        bool WithPictures, TSVO_LayerPics& Pictures)
{
    Q_UNUSED(LayerQuery);
    Q_UNUSED(KolvexObject);
    Q_UNUSED(LayerTable);
    Q_UNUSED(Operation);
    Q_UNUSED(WithPictures);
    Q_UNUSED(Pictures);
    throw EKolvexError::CreateRes(PJ_Services_impl::kMsgClassFile);
}

qint32 IKolvexSystemQueries::SVQ_CalcClassificationSign(TK_Kolvex&, TK_Kolvex&, TSVQ_LayerQueryOperation, TKClass_Table&,
                                                        double, double, bool, qint32, TKClass_InputPropertiesValues*,
                                                        TK_Kolvex*, TSVO_LayerPics&)
{
    throw EKolvexError::CreateRes(PJ_Services_impl::kMsgClassFile);
}

void IKolvexSystemQueries::GetClassErrorMessageIDs(qint32 ErrorValue, bool SingleQuery, quint16& ProblemID,
                                                   quint16& SolutionID) const
{
    using namespace PJ_Services_impl;
    // An error value of 0x85 becomes 5, klqce_calc, and gives problem 4406 with solution 4407, or
    // 4451 for a single query. Masking also rules out a negative row number.
    const qint32 value = ErrorValue & 0x7F;
    if (value == klqce_OK || value >= qint32(std::size(kClassErrorMessages)))
        return;
    const TClassErrorMessages& messages = kClassErrorMessages[value];
    ProblemID = messages.Problem;
    if (!messages.KeepsSolution)
        SolutionID = SingleQuery ? messages.SingleQuerySolution : messages.Solution;
}

// ---- Batch functions of the data checks: without the layer-query engine each refuses before
// anything is changed.

namespace PJ_Services_impl {
namespace {

constexpr quint16 kMsgLayerQueryEngineMissing = 10463;

[[noreturn]] void raiseLayerQueryEngineMissing()
{
    throw EKolvexError::CreateRes(kMsgLayerQueryEngineMissing);
}

} // namespace
} // namespace PJ_Services_impl

qint32 IKolvexObjectQuery::CheckSVZSyntax(TPJO_Database&, TK_Kolvex&)
{
    PJ_Services_impl::raiseLayerQueryEngineMissing();
}

// Neither the protocol nor the two counts are written, so after the exception they hold what the
// caller put there.
void IKolvexObjectQuery::DoSearchAndReplace(TPJO_Database&, const TSearchAndReplace&, TStringList&, qint32&, qint32&)
{
    PJ_Services_impl::raiseLayerQueryEngineMissing();
}

void IKolvexObjectQuery::DoCalcNEN(TPJO_Database&)
{
    PJ_Services_impl::raiseLayerQueryEngineMissing();
}

void IKolvexObjectQuery::CALCULATION_LAYERSUM(TPJO_Database&)
{
    PJ_Services_impl::raiseLayerQueryEngineMissing();
}

void IKolvexObjectQuery::CALCULATION_DSBlobConvert(TPJO_Database&)
{
    PJ_Services_impl::raiseLayerQueryEngineMissing();
}

void IKolvexObjectQuery::CALCULATION_ExportGroundDescriptions(TPJO_Database&, const QString&)
{
    PJ_Services_impl::raiseLayerQueryEngineMissing();
}

// KLQ_ID keeps its earlier value and ErrorGroup receives nothing, so neither says anything about
// this run.
qint32 IKolvexObjectQuery::DoKLQ(TPJO_Database&, const QString&, qint32, const QString&, TK_Kolvex*, qint32,
                                 TSVQ_LayerQueryOperation, TK_Kolvex&, TPJO_PrjDefs&, quint16&)
{
    PJ_Services_impl::raiseLayerQueryEngineMissing();
}

void IKolvexObjectQuery::DoKLQExportMultiClassification(TPJO_Database&, TK_Kolvex&, qint32, const QString&,
                                                        const QString&, bool)
{
    PJ_Services_impl::raiseLayerQueryEngineMissing();
}

void IKolvexObjectQuery::InitKLQQuery(quint16, bool)
{
    PJ_Services_impl::raiseLayerQueryEngineMissing();
}

TKOwned<TK_Kolvex> IKolvexSystemQueries::MakeSingleClausel(const QString&, const QString&, const QString&,
                                                          const QString&)
{
    PJ_Services_impl::raiseLayerQueryEngineMissing();
}

// The number of arguments selects this overload over the one with four texts. Its first five
// parameters share one type, so the compiler does not notice when two are swapped.
TKOwned<TK_Kolvex> IKolvexSystemQueries::MakeSingleClausel(const QString&, const QString&, const QString&,
                                                          const QString&, const QString&, quint16, qint32, qint32)
{
    PJ_Services_impl::raiseLayerQueryEngineMissing();
}

// Raises because false would claim that the layer query lacks the operation.
bool IKolvexSystemQueries::HasLayerQueryOperation(TK_Kolvex&, TSVQ_LayerQueryOperation, qint32)
{
    PJ_Services_impl::raiseLayerQueryEngineMissing();
}

QString IKolvexSystemQueries::LayerQueryObjectType(TK_Kolvex&)
{
    PJ_Services_impl::raiseLayerQueryEngineMissing();
}

void IKolvexSystemQueries::ShowDlgQueryCode(const QString&, const QString&)
{
    PJ_Services_impl::raiseLayerQueryEngineMissing();
}

qint32 IKolvexSystemQueries::AddKLQInfoToDatabase(TK_Kolvex&, TPJO_Database&, TSVQ_LayerQueryOperation, qint32,
                                                  const QString&, qint32)
{
    PJ_Services_impl::raiseLayerQueryEngineMissing();
}

bool IKolvexSystemQueries::SVQ_CalcOperationLayer(TK_Kolvex&, TK_Kolvex&, TSVQ_LayerQueryOperation,
                                                  const TKClass_Table&, qint32, const QString&, qint32,
                                                  TKClass_Table&, TSVQ_CalculationOptions, bool&)
{
    PJ_Services_impl::raiseLayerQueryEngineMissing();
}

// False is reserved for a layer query without that calculation, so this raises and leaves Items as
// it was.
bool IKolvexSystemQueries::GetMultiClassification(TK_Kolvex&, qint32, QList<TMultiClassificationItem>&)
{
    PJ_Services_impl::raiseLayerQueryEngineMissing();
}
