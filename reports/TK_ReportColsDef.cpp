// STORED FORMAT: the fixed table width of a report. A change needs a round-trip test.
#include "reports/TK_ReportColsDef.h"

#include "core/messages/KolvexMessages.h"
#include "reports/TK_Report.h"
#include "reports/grid/TK_ReportCols.h"

namespace TK_ReportColsDef_impl {
namespace {

// Sets up the stored table width of a report and fills the tree node that lists the report's
// columns. The node owns no columns; it reaches them through the enclosing report.
constexpr quint16 kMsgColumnProperties = 3224;
constexpr qint32 kDefaultReportWidth = 1000;

} // namespace
} // namespace TK_ReportColsDef_impl

void TKClass_ReportColsDef::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The default is written only when the property was newly created, so a stored width survives
    // loading; 1000 means 100 mm.
    if (InitProperty(ClassOf<TK_PropertyInt32>(), PropReportWidthFixed))
        SetReportWidthFixed(TK_ReportColsDef_impl::kDefaultReportWidth);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseReportWidthFixed);
}

QString TKClass_ReportColsDef::UserClassName() const
{
    return GetResMessage(TK_ReportColsDef_impl::kMsgColumnProperties);
}

void TKClass_ReportColsDef::TreeViewUI_CreateChildNodes()
{
    const auto* report = ObjectAs<TKClass_Report>(GetParentClass(ClassOf<TKClass_Report>()));
    const TKClass_ReportCols* columns = report ? report->ReportCols() : nullptr;
    // Without a report or its columns the condition fails before the first pass, and the node gets
    // no children.
    for (qsizetype i = 0; columns && i < columns->Count(); ++i)
        TreeViewUI_AddChildClass(columns->CollectionItemClass(i));
}
