// STORED FORMAT: report parameters and the conversion of old report tables. A change needs a
// round-trip test.
#include "reports/TK_ReportParams.h"

#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_ColumnElements.h"
#include "core/legacy/KL3_Selections.h"
#include "core/messages/KolvexMessages.h"
#include "graphics/primitives/TK_Line.h"
#include "queries/object/TK_PreSelection.h"
#include "reports/TK_Report.h"
#include "reports/TK_ReportDataSource.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/grid/TK_ReportCols.h"
#include "reports/grid/TK_ReportLayout.h"

#include <algorithm>

namespace TK_ReportParams_impl {
namespace {

// Holds the report definition of a report element and converts an old report table into it. The
// conversion writes into the existing definition in place: first the kind and the columns, then
// the layout, then the data source with its pre-selection.
constexpr quint16 kMsgProperties = 2494;

// An old margin below 0 becomes 0 (it would wrap into a huge margin).
quint16 margin(qint16 Old)
{
    // For example, 25 stays 25 and -1 becomes 0, where a bare conversion would give 65535. The
    // template argument is spelled out because the literal 0 is an int and std::max needs both
    // arguments of one type.
    return quint16(std::max<qint16>(Old, 0));
}

} // namespace
} // namespace TK_ReportParams_impl

using namespace TK_ReportParams_impl;

void TKClass_ReportParams::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_Report>(), ObjReport, 1);
}

TKClass_Report* TKClass_ReportParams::Report() const
{
    return GetObjectAs<TKClass_Report>(ObjReport);
}

void TKClass_ReportParams::CONV3TO5(const TKLPG_LTableParam& OldParams,
                                    const TKClass_MeasurementDescription* Description)
{
    TKClass_Report* report = Report();
    if (!report)
        return;
    report->SetReportType(grfrp_basic);
    TKClass_ReportCols* columns = report->ReportCols();
    // The columns are emptied first, so the result holds only the old table's columns and not
    // those already present.
    columns->FreeAll();
    for (qsizetype i = 0; OldParams.ColDefs && i < OldParams.ColDefs->Count(); ++i) {
        // Entries of another class are skipped; the remaining ones keep their order. A missing
        // column list leaves the report without converted columns.
        if (const auto* old = dynamic_cast<const TKLPG_LTableCol*>(OldParams.ColDefs->At(i)))
            columns->AddCol()->CONV3TO5(*old);
    }
    // Called once after the loop, when the full set of columns is in place.
    columns->CheckAfterInit();

    TKClass_ReportLayout* layout = report->ReportLayout();
    layout->SetTopMargin(margin(OldParams.TopMargin));
    layout->SetBottomMargin(margin(OldParams.BottomMargin));
    layout->SetLeftMargin(margin(OldParams.LeftMargin));
    layout->SetRightMargin(margin(OldParams.RightMargin));
    layout->Boundaries()->CONV3TO5(OldParams.LNRand);
    layout->HorLines()->CONV3TO5(OldParams.LNHorLines);
    layout->VerLines()->CONV3TO5(OldParams.LNVerLines);

    TKClass_ReportDataSource* source = report->ReportDataSource();
    // The automatic choice wins: even if the old table still carries a descriptor, an empty one is
    // stored.
    source->SetDataSource(OldParams.ActTabAuto ? QString() : OldParams.ActTabDesc);
    source->SetINVArten(OldParams.PBArten);
    source->SetINVArtenExcl(OldParams.PBArtenAsExcl);
    source->SetRemoveEmptyLines(OldParams.CheckEmptyLines);
    source->SetEmptyCheckCol(OldParams.CheckColBeg);
    // Only the first selection is converted; without one the pre-selection is left as it is.
    if (OldParams.MessSelections && OldParams.MessSelections->Count() > 0)
        source->PreSelection()->CONV3TO5(OldParams.MessSelections->Item(0), Description);
}

void TKClass_ReportParams::LoadSgnSymTabs(const QString& DefaultSignLib)
{
    if (TKClass_Report* report = Report())
        report->LoadSgnSymTabs(DefaultSignLib);
}

QString TKClass_ReportParams::UserClassName() const
{
    return GetResMessage(kMsgProperties);
}
