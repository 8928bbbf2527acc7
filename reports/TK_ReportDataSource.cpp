// STORED FORMAT: report data sources. A change needs a round-trip test.
#include "reports/TK_ReportDataSource.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_TableSelection.h"
#include "reports/TK_Report.h"
#include "reports/grid/TK_ReportCols.h"

namespace TK_ReportDataSource_impl {
namespace {

// Holds where a report's rows come from and answers questions about that source by matching the
// descriptor string and by asking the report that owns it. The owner is looked up on demand, and
// the lookups answer false or do nothing without one. After loading, a data source whose row-wise
// duplicate option was newly created may take that option over from the columns. The tree nodes
// depend on the owner's kind and on the descriptor, so a change of either changes which children
// fit.
constexpr quint16 kMsgDataSource = 3141;

} // namespace
} // namespace TK_ReportDataSource_impl

void TKClass_ReportDataSource::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropDataSource);
    InitProperty(ClassOf<TK_PropertyString>(), PropINVArtenField);
    InitProperty(ClassOf<TK_PropertyString>(), PropINVArten);
    InitProperty(ClassOf<TK_PropertyByte>(), PropINVArtenExcl);
    InitProperty(ClassOf<TK_PropertyByte>(), PropRemoveEmptyLines);
    InitProperty(ClassOf<TK_PropertyByte>(), PropEmptyCheckCol);
    InitKolvexClass(ClassOf<TKClass_PreSelection>(), ObjPreSelection);
    InitKolvexClass(ClassOf<TKClass_TableSelection>(), ObjTableSelection);
    // True is set only for a newly created property; a stored false therefore stays false after
    // loading.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropUseDistinctInQuery))
        SetUseDistinctInQuery(true);
    // The answer is kept because the matching step needs the report's columns, which belong to
    // another object; AfterInitProperties evaluates it.
    NewPropertyRemoveDuplicateLines = InitProperty(ClassOf<TK_PropertyByte>(), PropRemoveDuplicateLines);
    InitProperty(ClassOf<TK_PropertyByte>(), PropRemoveEmptyMeasurementLines);
    InitProperty(ClassOf<TK_PropertyString>(), PropObjectIDQuery);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseSequenceObjectIDs);
    InitProperty(ClassOf<TK_PropertyWord16>(), PropMFrameObjIndex);
    InitProperty(ClassOf<TK_PropertyByte>(), PropSampleGDConnect);
    InitProperty(ClassOf<TK_PropertyByte>(), PropPageBreakOnNewObject);
}

void TKClass_ReportDataSource::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    FReportLineOptions = CreateChild<TKClass_ReportLineOptions>(this);
}

void TKClass_ReportDataSource::FreeRuntimeFields()
{
    // Teardown mirrors InitRuntimeFields: the own child goes first, while the base part is still
    // set up.
    FReportLineOptions.reset();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_ReportDataSource::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // The flag is a plain member and not a stored property, so it is copied here by hand. A source
    // of another class leaves it unchanged.
    if (const auto* other = dynamic_cast<const TKClass_ReportDataSource*>(source))
        NewPropertyRemoveDuplicateLines = other->NewPropertyRemoveDuplicateLines;
}

void TKClass_ReportDataSource::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // A stored option, even a stored false, is the user's setting and ends the step here.
    if (!NewPropertyRemoveDuplicateLines)
        return;
    const TKClass_Report* report = OwnerReport();
    TKClass_ReportCols* columns = report ? report->ReportCols() : nullptr;
    if (!columns || !columns->RemoveDuplicateEntrysOnAllCols())
        return;
    // The duplicate removal moves from the columns to whole rows. For example, with the option
    // newly created and all columns removing duplicates, the columns' setting is switched off and
    // RemoveDuplicateLines becomes true; if the columns do not all remove them, both settings stay
    // as they are.
    columns->DisableDuplicateEntrysOnAllCols();
    SetRemoveDuplicateLines(true);
}

TKClass_PreSelection* TKClass_ReportDataSource::PreSelection() const
{
    return GetObjectAs<TKClass_PreSelection>(ObjPreSelection);
}

TKClass_TableSelection* TKClass_ReportDataSource::TableSelection() const
{
    return GetObjectAs<TKClass_TableSelection>(ObjTableSelection);
}

TKClass_Report* TKClass_ReportDataSource::OwnerReport() const
{
    // Null when no report encloses this object, so callers test the result before using it.
    return ObjectAs<TKClass_Report>(GetParentClass(ClassOf<TKClass_Report>()));
}

bool TKClass_ReportDataSource::HasMessReportDesc() const
{
    const QString source = DataSource();
    return source == u"->SMPREP" || source == u"->FILREP" || source == u"->LOCREP" || source == u"->INVREP";
}

bool TKClass_ReportDataSource::HasQueryReportDesc() const
{
    const QString source = DataSource();
    // The blank after the arrow separates frame queries from the fixed descriptors: "-> Wells"
    // matches, while "->SMPREP" does not.
    return source == u"->UTQREP" || source.startsWith(u"-> ");
}

bool TKClass_ReportDataSource::IsReportStatistic() const
{
    const TKClass_Report* report = OwnerReport();
    return report && report->IsReportStatistic();
}

bool TKClass_ReportDataSource::IsReportYearStatistic() const
{
    const TKClass_Report* report = OwnerReport();
    return report && report->IsReportYearStatistic();
}

bool TKClass_ReportDataSource::IsReportBaseAndQueryStatistic() const
{
    // Query descriptors count as well: in a statistics report "->UTQREP" gives true, "->LOCREP"
    // and an empty descriptor give false.
    return IsReportStatistic() && !HasMessReportDesc() && !DataSource().isEmpty();
}

bool TKClass_ReportDataSource::CanUseObjectIDQuery() const
{
    const TKClass_Report* report = OwnerReport();
    return report && report->IsReportBasic() && !HasQueryReportDesc();
}

void TKClass_ReportDataSource::CheckRefreshStatisticNodes()
{
    const TKClass_Report* report = OwnerReport();
    if (report && report->IsReportStatistic())
        ObjectAs<TK_Kolvex>(report->GetObject(TKClass_Report::ObjReportStat))->TreeViewUI_RefreshChildNodes(false);
}

void TKClass_ReportDataSource::GetUsedDatTypes(TStringList& List) const
{
    if (const TKClass_TableSelection* selection = TableSelection())
        selection->GetUsedDatTypes(List);
}

void TKClass_ReportDataSource::GetSummarySelectorList(TStringList& List) const
{
    if (const TKClass_TableSelection* selection = TableSelection()) {
        const QString expression = selection->GetExpression();
        // The table selection's expression comes first in the list, and an empty one adds no
        // entry.
        if (!expression.isEmpty())
            List.Add(expression);
    }
    if (const TKClass_PreSelection* selection = PreSelection())
        selection->AddSelectorsToList(List);
}

QString TKClass_ReportDataSource::UserClassName() const
{
    return GetResMessage(TK_ReportDataSource_impl::kMsgDataSource);
}

TK_Kolvex* TKClass_ReportDataSource::GetFrameInfoHandler()
{
    return GetParentGraphicElementar();
}

void TKClass_ReportDataSource::TreeViewUI_CreateChildNodes()
{
    // Leaves before any child is added, so the node of such a report has no children from here.
    if (IsReportYearStatistic())
        return;
    if (!Compare_HasCompareInfo())
        TreeViewUI_AddChildClass(ReportLineOptions());
    // A measurement descriptor shows the pre-selection as a node of its own; otherwise its
    // selectors hang directly below the data source. The cast gives both branches of the
    // conditional a common pointer type.
    if (TKClass_PreSelection* selection = PreSelection())
        TreeViewUI_AddChildClass(HasMessReportDesc() ? static_cast<TK_Kolvex*>(selection) : selection->Selectors());
    TreeViewUI_AddChildClass(TableSelection());
}
