// STORED FORMAT: the report element. A change needs a round-trip test.
#include "reports/TK_DrawReport.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_ColumnElements.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/FormatSettings.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/KolvexGraphicGroupData.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_Graphic_Convert.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/document/TK_LinkMap.h"
#include "graphics/document/TK_ReportColParams.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "projects/TK_KolvexObject.h"
#include "reports/ReportsClassIDs.h"
#include "reports/TK_Report.h"
#include "reports/TK_ReportDataSource.h"
#include "reports/TK_ReportParams.h"
#include "reports/grid/TK_GraphicCellDesign.h"
#include "reports/grid/TK_GraphicDrawReport.h"
#include "reports/grid/TK_KReportCell.h"
#include "reports/grid/TK_KReportCells.h"
#include "reports/grid/TK_KReportColumnDefault.h"
#include "reports/grid/TK_KReportColumnDefaults.h"
#include "reports/grid/TK_KReportHeader.h"
#include "reports/grid/TK_KReportLine.h"
#include "reports/grid/TK_KReportLines.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/grid/TK_ReportCols.h"
#include "reports/grid/TK_ReportFooter.h"
#include "reports/grid/TK_ReportLayout.h"
#include "reports/grid/TK_ReportFooterLine.h"
#include "reports/grid/TK_ReportFooterLines.h"
#include "reports/kinds/TK_ListComparison.h"
#include "reports/kinds/TK_ListComparisonAutoParams.h"
#include "reports/kinds/TK_ListComparisonManualParams.h"
#include "reports/kinds/TK_ReportGrainConfigA.h"
#include "reports/kinds/TK_ReportGrainConfigF.h"
#include "reports/kinds/TK_ReportGrainConfigMain.h"
#include "reports/kinds/TK_ReportLabor.h"
#include "reports/kinds/TK_ReportLaborLineText.h"
#include "reports/kinds/TK_ReportLaborLines.h"
#include "reports/kinds/TK_ReportStat.h"
#include "reports/kinds/TK_ReportStatParams.h"
#include "reports/kinds/TK_ReportYearStat.h"
#include "reports/kinds/TK_ReportYearStatConfig.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_TableSelection.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include <algorithm>

namespace TK_DrawReport_impl {
namespace {

// Message numbers: kMsgReport is turned into text by GetResMessage, the others are handed over as
// numbers in TKL_ProblemInfo.
constexpr quint16 kMsgReport = 3033;
constexpr quint16 kMsgTooManyPages = 1191;
constexpr quint16 kMsgIncreaseHeight = 1576;
constexpr quint16 kMsgCheckModule = 3549;
constexpr quint16 kMsgTableEmpty = 2719;
// Stands in TheProblem when the text itself is given in TheProblemStr.
constexpr quint16 kProblemText = 1;
// The narrowest calculated element.
constexpr qint32 kMinimumWidth = 50;
// The corner marks while the element is moved, in device pixels.
constexpr qint32 kCornerMark = 5;

// Text alignment words of the drawing layer (reference point of the text).
constexpr quint16 kAlignLeftTop = 0;
// A horizontal and a vertical word are combined with "|": centred at the bottom is 6 | 8 = 14. The
// word for centred already contains the bit of kAlignRight, so a text may get just one of the two.
constexpr quint16 kAlignRight = 2;
constexpr quint16 kAlignCenter = 6;
constexpr quint16 kAlignBottom = 8;

// Help topics of the element and its nested objects.
namespace help {
constexpr qint32 Element = 741;
constexpr qint32 Basic = 752;
constexpr qint32 Params = 753;
constexpr qint32 Report = 755;
constexpr qint32 DataSource = 758;
constexpr qint32 PreSelection = 912;
constexpr qint32 Selectors = 914;
constexpr qint32 TableSelection = 918;
constexpr qint32 ListComparison = 872;
constexpr qint32 ListComparisonManual = 901;
constexpr qint32 ListComparisonAuto = 2692;
constexpr qint32 Statistic = 875;
constexpr qint32 StatisticManual = 893;
constexpr qint32 YearStatistic = 3739;
constexpr qint32 YearStatisticConfig = 3742;
constexpr qint32 YearStatisticFont = 3743;
constexpr qint32 Columns = 761;
constexpr qint32 Footer = 7189;
constexpr qint32 FooterLines = 7191;
constexpr qint32 Header = 4010;
constexpr qint32 HeaderFont = 4011;
constexpr qint32 HeaderSign = 4013;
constexpr qint32 HeaderSignDefs = 4014;
constexpr qint32 HeaderSignColors = 4016;
constexpr qint32 HeaderOutLine = 4018;
constexpr qint32 HeaderLines = 4020;
constexpr qint32 Layout = 866;
constexpr qint32 LayoutBackGround = 4440;
constexpr qint32 LayoutSignDefs = 4442;
constexpr qint32 LayoutSignColors = 4444;
constexpr qint32 Boundaries = 863;
constexpr qint32 HorLines = 864;
constexpr qint32 VerLines = 865;
constexpr qint32 Labor = 5326;
constexpr qint32 LaborLines = 5327;
constexpr qint32 GrainMain = 6300;
constexpr qint32 GrainF = 6298;
constexpr qint32 GrainFFont = 6796;
constexpr qint32 GrainFBackGround = 6798;
constexpr qint32 GrainFFontHeader = 6797;
constexpr qint32 GrainA = 6299;
constexpr qint32 GrainAFont = 6806;
constexpr qint32 GrainABackGround = 6810;
constexpr qint32 GrainAFontHeader = 6808;
} // namespace help

// Data source descriptors, compared as a whole and ignoring case. kFrameQuery is the exception: it
// is a prefix, and its blank after the arrow keeps it from matching the other descriptors.
const QString kSamples = QStringLiteral("->SMPREP");
const QString kFilters = QStringLiteral("->FILREP");
const QString kObject = QStringLiteral("->LOCREP");
const QString kMeasuringPoint = QStringLiteral("->INVREP");
const QString kQuery = QStringLiteral("->UTQREP");
const QString kFrameQuery = QStringLiteral("-> ");

bool sameText(const QString& A, const QString& B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

} // namespace
} // namespace TK_DrawReport_impl

using namespace TK_DrawReport_impl;

// ---- Schema ----

void TKClass_DrawReport::InitProperties()
{
    TKClass_GraphicElementar::InitProperties();
    InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    InitKolvexClass(ClassOf<TKClass_ReportParams>(), ObjReportParams, 2);
}

void TKClass_DrawReport::InitRuntimeFields()
{
    // The grid, the page ranges and the plugin message are runtime state that starts empty. They
    // are filled again by loading and by CalcDraw.
    TKClass_GraphicElementar::InitRuntimeFields();
    FGraphicDrawReport.reset();
    FlexPages.Clear();
    LastPluginError.clear();
}

void TKClass_DrawReport::FreeRuntimeFields()
{
    // The grid refers to this element as its parent, so it goes before the base class frees its
    // own fields.
    FGraphicDrawReport.reset();
    FlexPages.Clear();
    TKClass_GraphicElementar::FreeRuntimeFields();
}

void TKClass_DrawReport::AfterInitProperties()
{
    TKClass_GraphicElementar::AfterInitProperties();
    // The base class call comes first, so that the nested objects are set up before the element
    // kind is written into Basic.
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetIdent(KLOT_ELTable);
}

void TKClass_DrawReport::InitHelpClassID()
{
    // The helper is also called with null for a missing object. The tests further down are there
    // for the parents whose children are read, so a new nested object needs a test just when
    // something is fetched through it.
    const auto set = [](TK_Kolvex* Object, qint32 Topic) { SetSubObjectHelpClassID(Object, Topic); };
    FHelpClassID = help::Element;
    set(Basic(), help::Basic);
    set(ReportParams(), help::Params);
    // Without a report definition the element, its basic data and its parameters still have their
    // topics.
    TKClass_Report* report = Report();
    if (!report)
        return;
    set(report, help::Report);
    if (TKClass_ReportDataSource* source = report->ReportDataSource()) {
        set(source, help::DataSource);
        if (TKClass_PreSelection* selection = source->PreSelection()) {
            set(selection, help::PreSelection);
            set(selection->Selectors(), help::Selectors);
        }
        set(source->TableSelection(), help::TableSelection);
    }
    if (TKClass_ListComparison* comparison = report->ListComparison()) {
        set(comparison, help::ListComparison);
        set(comparison->ManualParams(), help::ListComparisonManual);
        set(comparison->AutoParams(), help::ListComparisonAuto);
    }
    if (TKClass_ReportStat* stat = report->ReportStat()) {
        set(stat, help::Statistic);
        set(stat->ManuellParams(), help::StatisticManual);
    }
    if (TKClass_ReportYearStat* year = report->ReportYearStat()) {
        set(year, help::YearStatistic);
        if (TKClass_ReportYearStatConfig* config = year->Config()) {
            set(config, help::YearStatisticConfig);
            set(config->Font(), help::YearStatisticFont);
        }
    }
    set(report->ReportCols(), help::Columns);
    // The top and bottom footers share the same two topics.
    for (TKClass_ReportFooter* footer : {report->ReportTopFooter(), report->ReportBottomFooter()}) {
        set(footer, help::Footer);
        set(footer ? footer->FooterLines() : nullptr, help::FooterLines);
    }
    if (TKClass_KReportHeader* header = report->ReportHeader()) {
        set(header, help::Header);
        set(header->Font(), help::HeaderFont);
        if (TKClass_SignOutLine* design = header->Design()) {
            TKClass_GraphicSign* sign = design->Sign();
            set(sign, help::HeaderSign);
            set(sign ? sign->SignDefs() : nullptr, help::HeaderSignDefs);
            set(sign ? sign->Colors() : nullptr, help::HeaderSignColors);
            set(design->OutLine(), help::HeaderOutLine);
        }
        set(header->Lines(), help::HeaderLines);
    }
    if (TKClass_ReportLayout* layout = report->ReportLayout()) {
        set(layout, help::Layout);
        TKClass_GraphicSign* background = layout->BackGround();
        set(background, help::LayoutBackGround);
        set(background ? background->SignDefs() : nullptr, help::LayoutSignDefs);
        set(background ? background->Colors() : nullptr, help::LayoutSignColors);
        set(layout->Boundaries(), help::Boundaries);
        set(layout->HorLines(), help::HorLines);
        set(layout->VerLines(), help::VerLines);
    }
    if (TKClass_ReportLabor* labor = report->ReportLabor()) {
        set(labor, help::Labor);
        set(labor->LaborLines(), help::LaborLines);
    }
    set(report->ReportGrainConfigMain(), help::GrainMain);
    if (TKClass_ReportGrainConfigF* grain = report->ReportGrainConfigF()) {
        set(grain, help::GrainF);
        set(grain->Font(), help::GrainFFont);
        set(grain->BackGround(), help::GrainFBackGround);
        set(grain->FontHeader(), help::GrainFFontHeader);
    }
    if (TKClass_ReportGrainConfigA* grain = report->ReportGrainConfigA()) {
        set(grain, help::GrainA);
        set(grain->Font(), help::GrainAFont);
        set(grain->BackGround(), help::GrainABackGround);
        set(grain->FontHeader(), help::GrainAFontHeader);
    }
}

TKClass_ReportParams* TKClass_DrawReport::ReportParams() const
{
    return GetObjectAs<TKClass_ReportParams>(ObjReportParams);
}

TKClass_Report* TKClass_DrawReport::Report() const
{
    // Null when the parameters are missing; the callers test the result before they use it.
    const TKClass_ReportParams* params = ReportParams();
    return params ? params->Report() : nullptr;
}

void TKClass_DrawReport::SetGraphicDrawReport(TKOwned<TKClass_GraphicDrawReport> Grid)
{
    // Takes over the grid and frees the previous one; null just removes it. The page ranges still
    // describe the old lines afterwards, so CalcDraw has to run before the new grid is drawn.
    FGraphicDrawReport = std::move(Grid);
    if (FGraphicDrawReport)
        FGraphicDrawReport->ParentKolvex = this;
}

QString TKClass_DrawReport::UserClassName() const
{
    // A name given to the element wins over the general caption from the messages.
    const TKClass_GraphicBasic* basic = Basic();
    const QString name = basic ? basic->ElementName() : QString();
    return name.isEmpty() ? GetResMessage(kMsgReport) : name;
}

QString TKClass_DrawReport::GetObjName() { return GetResMessage(kMsgReport); }

void TKClass_DrawReport::LoadSgnSymTabs(const QString& DefaultSignLib)
{
    if (TKClass_ReportParams* params = ReportParams())
        params->LoadSgnSymTabs(DefaultSignLib);
}

// ---- Answers ----

bool TKClass_DrawReport::CanDrawReport() const
{
    // Both parts are needed: ClearElementPictures drops the grid but leaves CalcOK as the last
    // layout set it.
    return CalcOK && FGraphicDrawReport;
}

bool TKClass_DrawReport::DrawHeadersWithoutData() const
{
    const TKClass_Report* report = Report();
    return report && report->ReportHeader() && report->ReportHeader()->HeaderWithoutData();
}

bool TKClass_DrawReport::HasPict()
{
    // A grid without lines counts as no picture. CalcDraw then skips the line layout, and
    // GetProblemInfo reports the table as empty.
    return FGraphicDrawReport && FGraphicDrawReport->Lines()->Count() > 0;
}

bool TKClass_DrawReport::CheckDrawReportOnPage(qint32 GraphicPage, qint32& Page) const
{
    // Graphic page n shows table page n, counted from 1. Page is written just when the answer is
    // true.
    if (GraphicPage >= 1 && FlexPages.PageCount >= GraphicPage) {
        Page = GraphicPage;
        return true;
    }
    const TKClass_Report* report = Report();
    // A table of one page can be repeated on the other graphic pages: with PageCount 1 and the
    // option set, graphic page 3 shows table page 1. With PageCount 2 the same page 3 shows
    // nothing.
    if (FlexPages.PageCount == 1 && report && report->ReportLayout() && report->ReportLayout()->SinglePageContinue()) {
        Page = 1;
        return true;
    }
    return false;
}

bool TKClass_DrawReport::CheckDrawReport(qint32& Page) const
{
    return CheckDrawReportOnPage(GetGraphActPage(), Page);
}

qint32 TKClass_DrawReport::PageHeaderHeight(qint32 Page) const
{
    if (!FGraphicDrawReport)
        return 0;
    // Page 1 has its own heading height, and the following pages share the second one. Both are
    // filled by CalculateHeaderHeight during the layout.
    return Page == 1 ? FGraphicDrawReport->HeaderHeight1 : FGraphicDrawReport->HeaderHeight2;
}

// Returns the lower edge of the table on a page by adding up the heading and the lines of that
// page. With the top at 100, a heading of 20 and lines of 10, 10 and 15 the result is 155. If the
// page shows no table, the top edge itself comes back, so a caller sees a height of zero.
qint32 TKClass_DrawReport::GetPagePictEnd(qint32 Page)
{
    const TKClass_GraphicBasic* basic = Basic();
    const qint32 top = basic ? basic->YPos() : 0;
    qint32 page = 0;
    if (!FGraphicDrawReport || !CheckDrawReportOnPage(Page, page))
        return top;
    qint32 end = top + PageHeaderHeight(page);
    const TKClass_KReportLines* lines = FGraphicDrawReport->Lines();
    // EndPic names the last line of the page itself, hence "<=".
    for (qint32 i = FlexPages.BeginPic(page); i <= FlexPages.EndPic(page) && i < lines->Count(); ++i)
        end += lines->Line(i)->GraphicLineHeight;
    return end;
}

quint16 TKClass_DrawReport::TableTypeOfDescriptor(const QString& Descriptor)
{
    const TKClass_ObjectTypeDefinitions* definitions = INFO_GetOTD();
    const TKClass_TableStructure* structure =
        definitions ? definitions->TableStructureByDescriptor(Descriptor) : nullptr;
    // An unknown descriptor gives 0, the same answer as a structure without a description.
    return structure && structure->Description() ? structure->Description()->Tab_Type() : 0;
}

quint8 TKClass_DrawReport::GetDataSourceType()
{
    const TKClass_Report* report = Report();
    // Without a loaded frame object the descriptor is not resolved at all.
    if (!report || !GetLoadedFrameObject())
        return 0;
    // Comes before the descriptor tests: a grain report answers like a sample list whatever data
    // source it names.
    if (report->IsReportGrain())
        return 9;
    const QString descriptor = GetFinalLogDataSourceDesc(report->DataSourceDescriptor());
    if (sameText(descriptor, kSamples))
        return 9;
    if (sameText(descriptor, kFilters))
        return 8;
    if (sameText(descriptor, kObject) || sameText(descriptor, kMeasuringPoint))
        return 1;
    // Queries have no entry of their own among the table types, so they are answered before the
    // lookup in the definitions.
    if (sameText(descriptor, kQuery) || descriptor.startsWith(kFrameQuery))
        return 0;
    // Capped before the narrowing, so that a large type number does not wrap round to a small one:
    // 300 gives 255 and not 44.
    return quint8(std::min<quint16>(TableTypeOfDescriptor(descriptor), 255));
}

// Needs no loaded frame object and has no special case for grain reports. Whatever is neither
// samples nor filters gives 1, tables and queries included.
quint8 TKClass_DrawReport::GetDataSourceInvType()
{
    const TKClass_Report* report = Report();
    const QString descriptor = GetFinalLogDataSourceDesc(report ? report->DataSourceDescriptor() : QString());
    if (sameText(descriptor, kSamples))
        return 9;
    if (sameText(descriptor, kFilters))
        return 8;
    return 1;
}

bool TKClass_DrawReport::IsMergeAllMFrameObjectsStatistic()
{
    const TKClass_Report* report = Report();
    // The option alone is not enough: without frame objects in the list there is nothing to merge.
    return report && report->UseMergedMFrameStatistic() && MFrameObjectCount() > 0;
}

bool TKClass_DrawReport::DisableMFrameObjektListWork()
{
    const TKClass_Report* report = Report();
    // Holds for basic reports that are fed by a query; the other kinds keep working through the
    // list of frame objects.
    return report && report->IsReportBasic() && report->IsReportQuery() && MFrameObjectCount() > 0;
}

bool TKClass_DrawReport::GetMinElWide(qint32, qint32& Width, double& TopDepth, double& BottomDepth)
{
    const TKClass_GraphicBasic* basic = Basic();
    // The width is the one CalcDraw stored from the widest line, so the answer is meaningful after
    // a layout. A table has no depth range, and both depths are set to zero.
    Width = basic ? basic->XWide() : 0;
    TopDepth = 0;
    BottomDepth = 0;
    return CanDrawReport();
}

// ---- Reactions to edits ----

bool TKClass_DrawReport::NeedsNewGridFor(const TK_Kolvex* Sender) const
{
    // The search climbs from the changed object to this element, so a change deep inside counts
    // too, such as a font within a cell design. It stops before the element itself, and a null
    // sender gives false.
    for (const TK_Kolvex* object = Sender; object && object != this; object = object->ParentKolvex) {
        // ObjectAs takes a non-const pointer; the objects are just tested here and not changed.
        if (ObjectAs<TKClass_KReportCellDesign>(const_cast<TK_Kolvex*>(object)) ||
            ObjectAs<TKClass_ReportYearStat>(const_cast<TK_Kolvex*>(object)) ||
            ObjectAs<TKClass_ReportGrainConfigA>(const_cast<TK_Kolvex*>(object)) ||
            ObjectAs<TKClass_ReportGrainConfigF>(const_cast<TK_Kolvex*>(object)) ||
            ObjectAs<TKClass_ReportGrainConfigMain>(const_cast<TK_Kolvex*>(object)) ||
            ObjectAs<TKClass_ReportLaborLineText>(const_cast<TK_Kolvex*>(object)) ||
            ObjectAs<TKClass_ReportFooterLine>(const_cast<TK_Kolvex*>(object)))
            return true;
    }
    return false;
}

void TKClass_DrawReport::RefreshGridOptions()
{
    const TKClass_Report* report = Report();
    if (!FGraphicDrawReport || !report)
        return;
    // Carries the column and heading settings into the existing grid and leaves its lines alone.
    // This is enough for edits that NeedsNewGridFor does not name.
    FGraphicDrawReport->RefreshColumnDefaults(report->ReportCols());
    FGraphicDrawReport->RefreshHeader(report->ReportHeader());
}

void TKClass_DrawReport::PropertyChangeRedraw(TK_Kolvex* Sender)
{
    // The picture path replaces the plain redraw, so the base class is not called as well.
    if (NeedsNewGridFor(Sender)) {
        PropertyChangeCalcDrawPictDC();
        return;
    }
    // The grid holds its own copy of these settings. It must be refreshed before the base class
    // redraws, or the old widths and titles would appear again.
    RefreshGridOptions();
    TKClass_GraphicElementar::PropertyChangeRedraw(Sender);
}

void TKClass_DrawReport::PropertyChangeCalcDraw(TKolvexDC& CalcDC, TK_Kolvex* Sender)
{
    // The same choice as in PropertyChangeRedraw, with the refreshed settings going into a new
    // layout instead of a mere redraw.
    if (NeedsNewGridFor(Sender)) {
        PropertyChangeCalcDrawPictDC();
        return;
    }
    RefreshGridOptions();
    TKClass_GraphicElementar::PropertyChangeCalcDraw(CalcDC, Sender);
}

// ---- The grid ----

void TKClass_DrawReport::ClearElementPictures()
{
    // CalcOK and the page ranges stay behind, which is why the drawing code asks CanDrawReport and
    // not CalcOK alone.
    FGraphicDrawReport.reset();
    TKClass_GraphicElementar::ClearElementPictures();
}

void TKClass_DrawReport::DATA_DefineCols(const TStringList& Macros)
{
    TKClass_Report* report = Report();
    TKClass_ReportCols* columns = report ? report->ReportCols() : nullptr;
    if (!columns)
        return;
    // The old columns go first, so the report ends up with one column per macro in the order of
    // the list. An empty list leaves it without columns. A grid already built is not touched.
    columns->FreeAll();
    for (qsizetype i = 0; i < Macros.Count(); ++i)
        columns->AddCol()->TextParams()->SetText(Macros.Strings(i));
}

void TKClass_DrawReport::SetReportDataSourceDescriptor(const QString& Descriptor)
{
    if (TKClass_Report* report = Report())
        report->ReportDataSource()->SetDataSource(Descriptor);
}

QList<QStringList> TKClass_DrawReport::ReportContentRows()
{
    QList<QStringList> rows;
    if (!FGraphicDrawReport)
        return rows;
    // Goes over the grid and not over the source data. After a layout the rows therefore include
    // the caption copies that CalcDraw inserted at page starts, and the text of hidden cells is
    // included too.
    const TKClass_KReportLines* lines = FGraphicDrawReport->Lines();
    for (qsizetype n = 0; n < lines->Count(); ++n) {
        const TKClass_KReportCells* cells = lines->Line(n)->Cells();
        QStringList texts;
        for (qsizetype i = 0; i < cells->Count(); ++i)
            texts << cells->Cell(i)->CellText();
        rows << texts;
    }
    return rows;
}

QString TKClass_DrawReport::PORTAL_RenderText()
{
    if (!FGraphicDrawReport)
        return QString();
    // The cells are separated by the list separator of the format settings, so the text depends on
    // the regional setup. The lines are joined with CR LF, without one after the last line.
    TStringList lines;
    FGraphicDrawReport->GetContentSeparated(lines, FormatSettings().ListSeparator, false);
    return lines.ToQStringList().join(u"\r\n");
}

// ---- Layout over pages ----

bool TKClass_DrawReport::StartPage(qint32 FirstLine)
{
    // Needs an open page range, which CalcDraw appends before its loop. At the page limit the
    // ranges stay unchanged and the error code tells CalcDraw why it stopped.
    if (FlexPages.PageCount >= MaxPages) {
        CalcError = ErrorTooManyPages;
        return false;
    }
    FlexPages.PagePictures.last().EndPic = FirstLine - 1;
    ++FlexPages.PageCount;
    FlexPages.PagePictures.append(TPagePictRange{FirstLine, FirstLine});
    return true;
}

void TKClass_DrawReport::CalcDraw(TKolvexDC& CalcDC)
{
    // Reset before anything can return early, so a layout that is not carried out leaves the
    // element marked as not drawable.
    CalcOK = false;
    CalcError = 0;
    FlexPages.Clear();
    TKClass_Report* report = Report();
    TKClass_GraphicBasic* basic = Basic();
    if (!report || !basic) {
        TKClass_GraphicElementar::CalcDraw(CalcDC);
        return;
    }
    // The widths are prepared before the grid takes over the columns, since the lines are measured
    // with the grid's column data. DrawToDevice keeps the same order for its heading.
    report->PrepareColWide();
    TKClass_GraphicDrawReport* grid = FGraphicDrawReport.get();
    if (grid)
        grid->RefreshColumnDefaults(report->ReportCols());
    if (HasPict()) {
        // The sizes are measured in the coordinates of the graphic page and stored in the grid,
        // where DrawToDevice and the link map pick them up again.
        const TWO_System world = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
        TKOwned<TKClass_DrawText> measure = TK_Kolvex::CreateRoot<TKClass_DrawText>();
        measure->PrepareSimpleText(this, basic->Layer(), nullptr);
        const QMargins margins = report->ReportLayout()->CellMargins();
        grid->CalculateHeaderHeight(*measure, world, CalcDC, margins);

        TKClass_KReportLines* lines = grid->Lines();
        // The range of page 1 is opened here without touching PageCount; StartPage raises the
        // count together with each further range.
        FlexPages.PagePictures.append(TPagePictRange{0, 0});
        // Takes out the caption copies of the previous layout. Without this step every new
        // calculation would add another set, and the page breaks would shift.
        grid->RemoveInsertedDynCaptions();
        const qint32 pageHeight = basic->YWide();
        // y runs from the top of the element and includes the heading, so it can be compared
        // directly with the element height.
        qint32 y = grid->HeaderHeight1;
        // Index of the latest caption to be repeated, -1 before the first one. It stays valid when
        // copies are inserted, because they go in behind it.
        qint32 caption = -1;
        bool firstOfPage = true;
        qint32 widest = 0;
        qint32 i = 0;
        // A while loop, because the count grows with the inserted captions and a line that does
        // not fit is visited a second time.
        while (i < lines->Count()) {
            TKClass_KReportLine* line = grid->CalculateSizeOfLine(i, *measure, world, CalcDC, margins);
            widest = std::max(widest, line->GraphicLineWidth);
            if (line->IsRepeatDynCaption)
                caption = i;
            if (line->IsNewPageLine) {
                if (i < lines->Count() - 1) {
                    if (!StartPage(i))
                        break;
                    y = grid->HeaderHeight2;
                    firstOfPage = true;
                }
                ++i;
                continue;
            }
            if (firstOfPage && caption >= 0 && caption != i && !line->IsDynCaption) {
                const TKClass_KReportLine* source = lines->Line(caption);
                auto* copy = ObjectAs<TKClass_KReportLine>(lines->InsertClassCopyToCollection(i, source));
                // The first flag lets RemoveInsertedDynCaptions find the copy at the next layout.
                // With the second one cleared, the original remains the source for the following
                // pages.
                copy->InsertedDynCaption = true;
                copy->IsRepeatDynCaption = false;
                y += copy->GraphicLineHeight;
                // The insertion moved the current line one place on, so the index follows it and
                // the line is fetched again before its height is used.
                ++i;
                line = lines->Line(i);
            }
            // A line taller than the element would not fit on any page, so its height is cut to
            // the page height.
            line->GraphicLineHeight = std::min(line->GraphicLineHeight, pageHeight);
            y += line->GraphicLineHeight;
            // With a height of 100, a heading of 20 and lines of 30, y runs through 50, 80 and
            // 110, so the third line goes to the next page. The first line of a page is accepted
            // even when it is too high together with the heading; otherwise the same line would
            // start new pages until the limit is reached.
            if (y <= pageHeight || firstOfPage) {
                firstOfPage = false;
                ++i;
                continue;
            }
            if (!StartPage(i))
                break;
            // The index is not advanced: the same line is measured and placed again below the
            // heading of the new page.
            y = grid->HeaderHeight2;
            firstOfPage = true;
        }
        // Closes the last open range. After a stop at the page limit, line i was not placed, so
        // the page ends at i - 1, but not before its own first line.
        if (CalcError == 0)
            FlexPages.PagePictures.last().EndPic = qint32(lines->Count() - 1);
        else
            FlexPages.PagePictures.last().EndPic = std::max(FlexPages.PagePictures.last().BeginPic, i - 1);
        // A table with too many pages is not drawn in part: CalcOK stays false and GetProblemInfo
        // names the reason.
        CalcOK = CalcError == 0;
        basic->SetXWide(widest < 1 ? kMinimumWidth : widest);
    } else if (DrawHeadersWithoutData()) {
        // Without lines the width comes from the sum of the columns, so that the heading has its
        // room. CalcOK stays false, and DrawToDevice takes its path for the heading alone.
        const qint32 sum = report->ReportCols()->GetSumColWide(0);
        basic->SetXWide(sum < 1 ? kMinimumWidth : sum);
    }
    // Has to follow the change of the width, because the world coordinates are derived from the
    // element's position and size.
    CalcWorldCoord();
    TKClass_GraphicElementar::CalcDraw(CalcDC);
    // The new width may matter to the other elements of the group. While a parent is being updated
    // the message is held back.
    if (!ParentInUpdate()) {
        if (TKClass_GraphicGroup* group = INFO_GetGraphicGroup())
            group->ParentUpdate(this, KLPU_NoMaster);
    }
}

// ---- Drawing ----

void TKClass_DrawReport::DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup,
                                      const TKL_DrawOptions& DrawOptions, const TWO_System& World)
{
    TKClass_Report* report = Report();
    TKClass_GraphicBasic* basic = Basic();
    if (!report || !basic)
        return;
    // Three cases follow: the full table, the heading alone, or a placeholder for an element that
    // cannot be drawn.
    const bool canDraw = CanDrawReport();
    if (!canDraw && !DrawHeadersWithoutData()) {
        if (DC && DrawOptionsShowNoData(DrawOptions)) {
            // The placeholder tells the causes apart: no database, lines present but the layout
            // failed, or no lines at all.
            const quint32 color = !INFO_GetDatabase() ? ErrorNoDatabase : (HasPict() ? ErrorLayout : ErrorNoLines);
            DrawErrorFaks(*DC, World, color);
        }
        return;
    }
    qint32 page = 0;
    if (!CheckDrawReport(page))
        return;
    // The group stays null when nothing is exported. DC may be null in turn during a pure export,
    // so the drawing calls below receive both.
    TKClass_GrfExpGroup* group = ExportGroup ? CheckExportBlock(ExportGroup, basic->ElementName()) : nullptr;
    const quint8 layer = basic->Layer();
    const TKClass_ReportLayout* layout = report->ReportLayout();
    const QMargins margins = layout->CellMargins();
    const qint32 left = basic->XPos();
    const qint32 right = left + basic->XWide();
    const qint32 top = basic->YPos();

    // The heading comes from the grid, or from a grid made for it alone.
    TKOwned<TKClass_GraphicDrawReport> headingOnly;
    TKClass_GraphicDrawReport* grid = canDraw ? FGraphicDrawReport.get() : nullptr;
    TKOwned<TKClass_DrawText> text = TK_Kolvex::CreateRoot<TKClass_DrawText>();
    text->PrepareSimpleText(this, layer, nullptr);
    text->BuildExpGroup = false;
    if (!grid) {
        // Repeats the heading part of CalcDraw on a temporary grid. Its parent is set as for a
        // real grid, and headingOnly keeps it alive until the method ends, since grid is just a
        // plain pointer to it.
        report->PrepareColWide();
        headingOnly = TK_Kolvex::CreateRoot<TKClass_GraphicDrawReport>();
        headingOnly->ParentKolvex = this;
        headingOnly->RefreshColumnDefaults(report->ReportCols());
        headingOnly->RefreshHeader(report->ReportHeader());
        TKolvexReferenceDC reference;
        headingOnly->CalculateHeaderHeight(*text, TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY()),
                                           reference.DC(), margins);
        grid = headingOnly.get();
    }
    // The body lies between y0 and y1. For the heading alone both are equal, so neither background
    // nor boundaries are drawn.
    const qint32 y0 = top + (page == 1 ? grid->HeaderHeight1 : grid->HeaderHeight2);
    const qint32 y1 = canDraw ? GetPagePictEnd(page) : y0;

    // Drawn first, so that cell backgrounds, texts and lines come to lie on top of it. Style 0
    // switches the outline off, because the frame is drawn separately at the end.
    if (canDraw && y0 < y1 && layout->BackGround()) {
        TKOwned<TKClass_SignOutLine> fill = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
        fill->Sign()->AssignClass(layout->BackGround());
        fill->OutLine()->SetStyle(0);
        fill->DrawRectangle(DC, group, World, layer, left, y0, right, y1, true);
    }

    const TKClass_KReportHeader* header = grid->Header();
    const TKClass_KReportColumnDefaults* columns = grid->ColumnDefaults();
    // Page 1 shows the heading whenever it is switched on, later pages just with the repeat
    // option.
    if (header && header->DrawHeader() && (header->RepeatHeader() || page == 1)) {
        const qint32 bottom = top + grid->HeaderHeight1;
        if (TKClass_SignOutLine* design = header->Design())
            design->DrawRectangle(DC, group, World, layer, left, top, right, bottom, true);
        if (header->Font())
            text->Font()->AssignClass(header->Font());
        qint32 x = left;
        // Counts the visible columns, so that a separating line stands between two of them and not
        // before the first. Empty columns take no width and get no line.
        qint32 shown = 0;
        for (qsizetype c = 0; c < columns->Count(); ++c) {
            const TKClass_KReportColumnDefault* column = columns->ColumnDefault(c);
            const TKClass_ReportColParams* params = column ? column->ColParams() : nullptr;
            if (!params || params->IsEmptyColumn)
                continue;
            if (shown++ > 0 && header->Lines())
                header->Lines()->DrawWorld(DC, group, World, layer, x, top, x, bottom);
            // The right edge of this column is the left edge of the next: starting at 100 with
            // widths of 40 and 60, the edges are 140 and 200.
            const qint32 edge = x + params->ColWideDynamic;
            const QString title = params->FinalTitle();
            if (!title.isEmpty()) {
                // The switch is set for this title and taken back after it, because the same text
                // object also writes the body cells.
                text->TextParams()->SetAsRTF(params->UseRTFColumnTitle());
                text->RectangleTextOutFontAlign(
                    DC, group, World, DrawOptions, true,
                    TKRect{x + margins.left(), top + margins.top(), edge - margins.right(), bottom - margins.bottom()},
                    title);
                text->TextParams()->SetAsRTF(false);
            }
            x = edge;
        }
    }
    // From here on grid is the element's own laid-out grid, not the temporary one.
    if (!canDraw)
        return;

    const TKClass_KReportLines* lines = grid->Lines();
    const qint32 first = FlexPages.BeginPic(page);
    // The cap keeps the loop within the lines that exist, whatever the stored range says.
    const qint32 last = std::min<qint32>(FlexPages.EndPic(page), qint32(lines->Count() - 1));
    qint32 y = y0;
    // Remembers whose font the text object currently holds. It starts at null, so the first cell
    // with a font replaces the one used by the heading.
    const TKClass_Font* drawnFont = nullptr;
    for (qint32 n = first; n <= last; ++n) {
        const TKClass_KReportLine* line = lines->Line(n);
        const qint32 height = line->GraphicLineHeight;
        const TKClass_KReportCells* cells = line->Cells();
        qint32 x = left;
        for (qsizetype i = 0; i < cells->Count(); ++i) {
            const TKClass_KReportCell* cell = cells->Cell(i);
            // A hidden cell takes no width either, so the next cell moves up to its place.
            // ForEachPageCell does the same.
            if (!cell || grid->IsCellHidden(i, cell))
                continue;
            const qint32 width = grid->GetCellWide(i, cell);
            const TKClass_GraphicCellDesign* design = cell->CellDesign();
            const TKReportCellType type = cell->CellType();
            if (design && design->BackGround()) {
                TKRect area{x, y, x + width, y + height};
                if (type != rpct_SimpleBottomWide) {
                    const bool outlined = design->BackGround()->OutLine() && design->BackGround()->OutLine()->Style() != 0;
                    World.InflateRect(area, 1, 1, outlined ? -1 : 0, outlined ? -1 : 0);
                }
                design->BackGround()->DrawRectangle(DC, group, World, layer, area, true);
            }
            const QString content = cell->CellText();
            // A cell of type rpct_EmptyLine may have a background, but its text is not written.
            if (!content.isEmpty() && type != rpct_EmptyLine) {
                const TKClass_KReportColumnDefault* column = grid->GetColumnDefault(grid->GetCellColumn(i, cell));
                // A cell design takes precedence over the column. If the design brings no font,
                // the text object keeps the one it already holds.
                const TKClass_Font* font = design ? design->Font() : (column ? column->Font() : nullptr);
                // Consecutive cells mostly share their column's font: it is copied once.
                if (font && font != drawnFont) {
                    text->Font()->AssignClass(font);
                    drawnFont = font;
                }
                quint8 vertical = 0;
                quint8 horizontal = 0;
                // The alignment comes from the design's font if there is one, and otherwise from
                // the column parameters. With neither, the text stands at the upper left.
                if (design && design->Font()) {
                    vertical = design->Font()->SpecialVerAlign();
                    horizontal = design->Font()->SpecialHorAlign();
                } else if (const TKClass_ReportColParams* params = column ? column->ColParams() : nullptr) {
                    vertical = params->VerAlign();
                    horizontal = params->HorAlign();
                }
                // The link colour changes the text object's font directly. Forgetting the
                // remembered font makes the next cell copy its own again; without that the link
                // colour would carry over to it.
                if (cell->HasTrueLink) {
                    text->Font()->SetFontColor(cell->TrueLinkColor);
                    drawnFont = nullptr;
                }
                // Can become zero or negative in a narrow column with wide margins, so the text
                // width below is set to at least 1.
                const qint32 inner = width - margins.left() - margins.right();
                quint16 align = kAlignLeftTop;
                qint32 ty = y + margins.top();
                // Centring needs the height of the text: in a line of 40 a text of 16 starts 12
                // below the top. The width is set before measuring, so that measuring and output
                // work with the same one. During a pure export the reference device stands in for
                // the missing DC.
                if (vertical == 1) {
                    TKolvexReferenceDC reference;
                    text->Basic()->SetXWide(std::max(inner, 1));
                    const TKRect measured = text->CalcTextExtentionAligned(DC ? *DC : reference.DC(), World,
                                                                           kAlignLeftTop, true, 0, 0, content);
                    ty = y + (height - (measured.Bottom - measured.Top)) / 2;
                } else if (vertical == 2) {
                    // The reference point moves to the lower margin, and the bottom alignment lets
                    // the text stand on it, so no measuring is needed.
                    ty = y + height - margins.bottom();
                    align |= kAlignBottom;
                }
                qint32 tx = x + margins.left();
                // With x at 100, a width of 80 and margins of 5, a centred text is placed at 100 +
                // 5 + 35 = 140 and a right-aligned one at 175.
                if (horizontal == 1) {
                    tx = x + margins.left() + inner / 2;
                    align |= kAlignCenter;
                } else if (horizontal == 2) {
                    tx = x + width - margins.right();
                    align |= kAlignRight;
                }
                text->Basic()->SetXWide(std::max(inner, 1));
                text->AlignedTextOut(DC, group, World, DrawOptions, align, true, tx, ty, content, false);
            }
            // The cell type decides which lines follow: rpct_Simple has both, rpct_SimpleLeft the
            // vertical one, and the two bottom types the horizontal one. The last cell of a line
            // has no vertical line and the last line of the page no horizontal one, because the
            // boundaries run there.
            if ((type == rpct_Simple || type == rpct_SimpleLeft) && i < cells->Count() - 1 && layout->VerLines())
                layout->VerLines()->DrawWorld(DC, group, World, layer, x + width, y, x + width, y + height);
            if ((type == rpct_Simple || type == rpct_SimpleBottom || type == rpct_SimpleBottomWide) && n < last &&
                layout->HorLines())
                layout->HorLines()->DrawWorld(DC, group, World, layer, x, y + height, x + width, y + height);
            x += width;
        }
        y += height;
    }
    // Drawn last, so that the cell backgrounds do not cover the frame. The lower edge is the y the
    // loop has reached.
    if (y0 < y1 && layout->Boundaries()) {
        const TKClass_Line* boundary = layout->Boundaries();
        boundary->DrawWorld(DC, group, World, layer, left, y0, right, y0);
        boundary->DrawWorld(DC, group, World, layer, right, y0, right, y);
        boundary->DrawWorld(DC, group, World, layer, right, y, left, y);
        boundary->DrawWorld(DC, group, World, layer, left, y, left, y0);
    }
}

void TKClass_DrawReport::DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner,
                                  const TWO_System& World)
{
    const TKClass_GraphicBasic* basic = Basic();
    // Corner 0 stands for moving the whole element. Other corners, and an element without basic
    // data, are left to the base class.
    if (Corner != 0 || !basic) {
        TKClass_GraphicElementar::DrawFaks(DC, Mode, ByX, ByY, Corner, World);
        return;
    }
    // The shift is added in world coordinates before the conversion, while the arms of the marks
    // are added after it and so keep their length at any zoom.
    const qint32 x1 = World.ConWX(basic->XPos() + ByX);
    const qint32 y1 = World.ConWY(basic->YPos() + ByY);
    const qint32 x2 = World.ConWX(basic->XPos() + ByX + basic->XWide());
    const qint32 y2 = World.ConWY(basic->YPos() + ByY + basic->YWide());
    for (const QPoint corner : {QPoint(x1, y1), QPoint(x2, y1), QPoint(x1, y2), QPoint(x2, y2)}) {
        // The arms lead from one side towards the other: with edges at 100 and 300 they end at 105
        // and 295.
        const qint32 dx = corner.x() == x1 ? kCornerMark : -kCornerMark;
        const qint32 dy = corner.y() == y1 ? kCornerMark : -kCornerMark;
        DC.MoveTo(corner.x() + dx, corner.y());
        DC.LineTo(corner.x(), corner.y());
        DC.LineTo(corner.x(), corner.y() + dy);
    }
}

void TKClass_DrawReport::ForEachPageCell(
    qint32 Page, const std::function<void(const TKClass_KReportCell& Cell, const TKRect& Rect)>& Visit) const
{
    // Walks the cells with the same steps as DrawToDevice, so the rectangles match what was drawn.
    // A change to the placement in one of the two has to be made in the other as well. Page is a
    // table page as returned by CheckDrawReport, and the rectangles are in world coordinates.
    const TKClass_GraphicBasic* basic = Basic();
    if (!FGraphicDrawReport || !basic)
        return;
    const TKClass_GraphicDrawReport* grid = FGraphicDrawReport.get();
    const TKClass_KReportLines* lines = grid->Lines();
    qint32 y = basic->YPos() + PageHeaderHeight(Page);
    for (qint32 n = FlexPages.BeginPic(Page); n <= FlexPages.EndPic(Page) && n < lines->Count(); ++n) {
        const TKClass_KReportLine* line = lines->Line(n);
        const TKClass_KReportCells* cells = line->Cells();
        qint32 x = basic->XPos();
        for (qsizetype i = 0; i < cells->Count(); ++i) {
            const TKClass_KReportCell* cell = cells->Cell(i);
            if (!cell || grid->IsCellHidden(i, cell))
                continue;
            const qint32 width = grid->GetCellWide(i, cell);
            Visit(*cell, TKRect{x, y, x + width, y + line->GraphicLineHeight});
            x += width;
        }
        y += line->GraphicLineHeight;
    }
}

void TKClass_DrawReport::PORTAL_GetLinkMap(const TWO_System& World, TKClass_LinkMapItems& LinkMap)
{
    qint32 page = 0;
    if (!CanDrawReport() || !CheckDrawReport(page))
        return;
    ForEachPageCell(page, [&](const TKClass_KReportCell& Cell, const TKRect& Rect) {
        const TKClass_KLLinkParams* link = Cell.KLLinkParams();
        // Cells without link parameters give no area in the map.
        if (!link || link->URLParams().isEmpty())
            return;
        const TKRect device = World.ConWRect(Rect);
        TKClass_LinkMapItem* item = LinkMap.AddRectangle(
            QRect(QPoint(device.Left, std::min(device.Top, device.Bottom)),
                  QPoint(device.Right, std::max(device.Top, device.Bottom))),
            link->KolvexServiceAction(), link->URLParams());
        item->SetHREFMacro(link->HREFMacro());
        item->SetHintText(Cell.CellText());
        // The target field has 16 bits without a sign: -1 becomes 0 and 70000 becomes 65535
        // instead of wrapping round.
        item->SetClientJumpPageNumber(quint16(std::clamp(link->ClientJumpPageNumber, 0, 65535)));
    });
}

// ---- Information ----

void TKClass_DrawReport::GetRightInfo(TK_Kolvex* Page, const QPoint& Point, TKL_RightInfo& RightInfo)
{
    // The base class fills in the general part; what follows adds the data source and the line
    // under the point.
    TKClass_GraphicElementar::GetRightInfo(Page, Point, RightInfo);
    const TKClass_Report* report = Report();
    const TKClass_GraphicBasic* basic = Basic();
    const qint32 page = GetGraphActPage();
    if (!CalcOK || !FGraphicDrawReport || !report || !basic || !report->IsReportBasic() || page < 1 ||
        page > FlexPages.PageCount || !GetLoadedFrameObject())
        return;
    // Set before the type is tested, so the caller learns the data source even when no line is
    // looked up or hit.
    RightInfo.RightDParam = GetFinalLogDataSourceDesc(report->DataSourceDescriptor());
    const quint16 type = TableTypeOfDescriptor(RightInfo.RightDParam);
    if (type != 2 && type != 19)
        return;
    const TKClass_KReportLines* lines = FGraphicDrawReport->Lines();
    qint32 y = basic->YPos() + PageHeaderHeight(page);
    for (qint32 k = FlexPages.BeginPic(page); k <= FlexPages.EndPic(page); ++k) {
        const TKClass_KReportLine* line = lines->Line(k);
        if (!line)
            continue;
        const TKRect band{basic->XPos(), y, basic->XPos() + basic->XWide(), y + line->GraphicLineHeight};
        y = band.Bottom;
        // The lower edge belongs to the next line, so a point on the border of two lines hits just
        // one of them.
        if (Point.x() >= band.Left && Point.x() <= band.Right && Point.y() >= band.Top && Point.y() < band.Bottom) {
            // Counted from 1 over the lines of the whole grid, not of the page. Caption copies
            // inserted by the layout are counted too.
            RightInfo.RightIParam = k + 1;
            RightInfo.RightRect = band;
            return;
        }
    }
}

void TKClass_DrawReport::GetProblemInfo(TKL_ProblemInfo& ProblemInfo)
{
    // Called first, so a problem of the table itself found below replaces what was entered here.
    GetProblemInfoFrameObjects(ProblemInfo);
    const TKClass_Report* report = Report();
    // Without a database the missing table is not reported as a problem of the report.
    if (!report || !INFO_GetDatabase() || CalcOK)
        return;
    // Lines are present, so the layout must have failed. Just the page limit has a message, with a
    // greater element height as the remedy: fewer pages are needed then.
    if (HasPict()) {
        if (CalcError == ErrorTooManyPages) {
            ProblemInfo.TheProblem = kMsgTooManyPages;
            ProblemInfo.TheLoesung = kMsgIncreaseHeight;
        }
        return;
    }
    // Tested before the general message, because an empty plugin report is explained by the
    // plugin's own error text.
    if (report->IsReportPlugin()) {
        ProblemInfo.TheProblem = kProblemText;
        ProblemInfo.TheProblemStr = LastPluginError;
        ProblemInfo.TheLoesung = kMsgCheckModule;
        return;
    }
    ProblemInfo.TheProblem = kMsgTableEmpty;
    ProblemInfo.TheLoesung = 0;
}

// ---- Registration ----

void RegisterDrawReportClass()
{
    // The conversion is tied to the old element kind, and the function gets both elements as base
    // types. If one of them is not a report table, or the parameters are missing, the element
    // keeps its initial values.
    InstallOldElementConversion(KLOT_ELTable, [](TKClass_GraphicElementar& element, const TKLO_EBasis& old) {
        auto* report = ObjectAs<TKClass_DrawReport>(&element);
        auto* table = ObjectAs<TKLO_ELTable>(const_cast<TKLO_EBasis*>(&old));
        if (report && table && report->ReportParams())
            report->ReportParams()->CONV3TO5(table->DrawParam, element.INFO_GetINV());
    });
    RegisterModelClass<TKClass_DrawReport>(DrawReportClassID);
}
