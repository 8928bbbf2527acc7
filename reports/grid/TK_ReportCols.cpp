// STORED FORMAT: report columns. A change needs a round-trip test.
#include "reports/grid/TK_ReportCols.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/MacroTexts.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/document/TK_ReportColParams.h"
#include "graphics/primitives/TK_TextOut.h"
#include "reports/grid/TK_ReportCol.h"


namespace TK_ReportCols_impl {
namespace {

constexpr quint16 kMsgColumnProperties = 3224;
constexpr quint16 kMsgDoubleClickColumn = 3225;
constexpr quint16 kMsgColumn = 3596;
constexpr quint16 kFirstColumnWidth = 200;

} // namespace
} // namespace TK_ReportCols_impl

using namespace TK_ReportCols_impl;

void TKClass_ReportCols::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_ReportCol>());
}

// The base class goes first, so that CheckAfterInit sees the finished list and adds a default
// column only if it is really empty.
void TKClass_ReportCols::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    CheckAfterInit();
}

TKClass_ReportCol* TKClass_ReportCols::Col(qsizetype index) const
{
    return ObjectAs<TKClass_ReportCol>(CollectionItemClass(index));
}

TKClass_ReportCol* TKClass_ReportCols::AddCol()
{
    return ObjectAs<TKClass_ReportCol>(AddClassToCollection(ClassOf<TKClass_ReportCol>()));
}

// Guarantees at least one column, matching the MinItemCount of 1 in GetCollectionClassInfo. The
// added column shows $DEPTH$, is 200 wide and is titled with message 3596 followed by " 1".
void TKClass_ReportCols::CheckAfterInit()
{
    if (Count() == 0) {
        TKClass_ReportCol* column = AddCol();
        column->TextParams()->SetText(QStringLiteral("$DEPTH$"));
        column->ColParams()->SetColWide(kFirstColumnWidth);
        column->ColParams()->SetColumnTitle(GetResMessage(kMsgColumn) + QStringLiteral(" 1"));
    }
    // Runs for existing columns too: the sort ids follow the list order afterwards, and the
    // columns show them in their names.
    SetSortIDsByOrder();
}

qint32 TKClass_ReportCols::GetSumColWide(qint32 ColumnCount) const
{
    return SumWidths(ColumnCount, [](const TKClass_ReportColParams& params) { return qint32(params.ColWide()); });
}

qint32 TKClass_ReportCols::GetSumColWideDynamic(qint32 ColumnCount) const
{
    return SumWidths(ColumnCount, [](const TKClass_ReportColParams& params) { return params.ColWideDynamic; });
}

// Shared by both width sums, which differ only in the width they pick. With widths 200, 100 and
// 50, a ColumnCount of 2 gives 300, while 0, a negative count or 9 gives the full 350.
qint32 TKClass_ReportCols::SumWidths(qint32 ColumnCount,
                                     const std::function<qint32(const TKClass_ReportColParams&)>& Width) const
{
    qsizetype n = ColumnCount;
    if (n <= 0 || n > Count())
        n = Count();
    qint32 sum = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const TKClass_ReportCol* column = Col(i);
        const TKClass_ReportColParams* params = column ? column->ColParams() : nullptr;
        // An empty column adds no width but still uses up a place in ColumnCount: if the second of
        // those three is empty, a count of 2 gives 200.
        if (params && !params->IsEmptyColumn)
            sum += Width(*params);
    }
    return sum;
}

// Appends to the list without clearing it; empty and repeated macros are passed on as well.
void TKClass_ReportCols::GetColTextMacros(TStringList& List) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_ReportCol* column = Col(i))
            List.Add(column->TextMacro());
    }
}

void TKClass_ReportCols::GetUsedDatTypes(TStringList& List) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TKClass_ReportCol* column = Col(i))
            GetMacroPrefixes(column->TextMacro(), List);
    }
}

// Collects the names from everything that is later evaluated against the record: the text macro,
// the conditions of the cell designs and the condition links. The links count only with portal
// output, the same test that CalculateCellDesignAndURL applies. A new kind of condition on a
// column has to be added here too.
void TKClass_ReportCols::AddQueryFieldNames(TStringList& List) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_ReportCol* column = Col(i);
        if (!column)
            continue;
        GetMacroNamesDistinct(column->TextMacro(), List);
        if (const TKClass_KReportCellDesigns* designs = column->CellDesigns())
            designs->AddQueryFieldNames(List);
        if (column->PortalEnabled()) {
            if (const TKClass_KLConditionLinks* links = column->ConditionLinks())
                links->AddQueryFieldNames(List);
        }
    }
}

bool TKClass_ReportCols::RemoveDuplicateEntrysOnAllCols() const
{
    // An empty list answers false; the loop alone would answer true for it.
    if (Count() == 0)
        return false;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_ReportCol* column = Col(i);
        // One column without the option, or without parameters, is enough to make the answer
        // false.
        if (!column || !column->ColParams() || !column->ColParams()->RemoveDuplicateEntrys())
            return false;
    }
    return true;
}

// Afterwards RemoveDuplicateEntrysOnAllCols returns false.
void TKClass_ReportCols::DisableDuplicateEntrysOnAllCols()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_ReportCol* column = Col(i);
        if (column && column->ColParams())
            column->ColParams()->SetRemoveDuplicateEntrys(false);
    }
}

// Starts by releasing, so values and cell pointers of an earlier calculation cannot mix with the
// new ones. Each column then gets a fresh result object with the alpha and confidence statistics
// switched on; ColumnValues stays empty until the calculation fills it.
void TKClass_ReportCols::PrepareFootersCalculation()
{
    ReleaseFootersCalculation();
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TKClass_ReportCol* column = Col(i)) {
            column->SumStatisticResults = std::make_unique<TSummaryStatisticResults>();
            column->SumStatisticResults->StatisticOptions = tsumsto_alphastatistic | tsumsto_confidence_gost;
        }
    }
}

// Works without a preceding PrepareFootersCalculation and can be repeated. The cell pointers are
// dropped without freeing the cells.
void TKClass_ReportCols::ReleaseFootersCalculation()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TKClass_ReportCol* column = Col(i);
        if (!column)
            continue;
        column->ColumnValues.clear();
        column->ColumnValuesCells.clear();
        column->SumStatisticResults.reset();
    }
}

// Only the cell designs are passed the library name; columns without designs are skipped.
void TKClass_ReportCols::LoadSgnSymTabs(const QString& ChangeZOZAVAD)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_ReportCol* column = Col(i);
        if (TKClass_KReportCellDesigns* designs = column ? column->CellDesigns() : nullptr)
            designs->LoadSgnSymTabs(ChangeZOZAVAD);
    }
}

void TKClass_ReportCols::ResetTitleTranslation()
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_ReportCol* column = Col(i);
        if (column && column->ColParams())
            column->ColParams()->ResetTitleTranslation();
    }
}

QString TKClass_ReportCols::UserClassName() const
{
    return GetResMessage(kMsgColumnProperties);
}

// The base class fills the options first, so the values set here win.
void TKClass_ReportCols::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = ClassOf<TKClass_ReportCol>();
    options.CollectionFrameOption = tcfb_allbuttons;
    options.HintRes = kMsgDoubleClickColumn;
    options.PropsMsg = 203;
    options.MinItemCount = 1;
}

// Ties the footer state of the columns to a block. Only a reference is kept, so the columns must
// outlive the scope. Two scopes on the same columns must not overlap: the inner one would clear
// the values of the outer one, both when it starts and when it ends.
TKReportFootersCalculationScope::TKReportFootersCalculationScope(TKClass_ReportCols& ReportCols)
    : FReportCols(ReportCols)
{
    FReportCols.PrepareFootersCalculation();
}

// Runs on early returns and exceptions too, so no column keeps pointers to cells that may be freed
// after the calculation.
TKReportFootersCalculationScope::~TKReportFootersCalculationScope()
{
    FReportCols.ReleaseFootersCalculation();
}
