// STORED FORMAT: report definitions. A change needs a round-trip test.
#include "reports/TK_Report.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/document/TK_ReportColParams.h"
#include "measurements/TK_Plausibility.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_TableSelection.h"
#include "reports/TK_ReportColsDef.h"
#include "reports/TK_ReportDataSource.h"
#include "reports/grid/TK_KReportHeader.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/grid/TK_ReportCols.h"
#include "reports/grid/TK_ReportFooter.h"
#include "reports/grid/TK_ReportLayout.h"
#include "reports/kinds/TK_ListComparison.h"
#include "reports/kinds/TK_ListComparisonBase.h"
#include "reports/kinds/TK_PlausiCalculator.h"
#include "reports/kinds/TK_ReportGrainConfigA.h"
#include "reports/kinds/TK_ReportGrainConfigF.h"
#include "reports/kinds/TK_ReportGrainConfigMain.h"
#include "reports/kinds/TK_ReportLabor.h"
#include "reports/kinds/TK_ReportLaborLines.h"
#include "reports/kinds/TK_ReportStat.h"
#include "reports/kinds/TK_ReportYearStat.h"

#include <cmath>

namespace TK_Report_impl {
namespace {

// The report definition creates its properties and sub-objects, hands the latter out through typed
// getters and decides from report type, calculation type and data source descriptor what kind of
// report it is. The remaining methods branch on that kind to collect data types and query fields,
// to pass the measuring program on and to build the tree nodes. InitProperties has to run first,
// since the getters merely look up what it registered. It registers the sub-objects of all kinds
// whatever the type, so the presence of one says nothing about the kind of the report.
constexpr quint16 kMsgReportType = 3220;
constexpr quint16 kMsgChooseDataTypeFirst = 3729;
constexpr quint16 kMsgUnknownDataSource = 3730;

// The colon belongs to the prefix; the text after it is the sequence name.
const QString kDataSequencePrefix = QStringLiteral(">DS:");
// Compared with the whole descriptor and regardless of case, unlike the two prefixes, which are
// matched case-sensitively at the start.
const QString kDataSequenceSummary = QStringLiteral("%DSSUMTAB");
const QString kDynamicMeasurementPrefix = QStringLiteral(">DYM:");

// Shared by InitProperties and IsReportGrain, so a further grain kind has to be added here as well
// as to the switch that builds the tree nodes.
bool isGrainKind(TGrfCalcReportType Kind)
{
    return Kind == grfcrp_GrainF || Kind == grfcrp_GrainA || Kind == grfcrp_GrainMain || Kind == grfcrp_GrainFPre;
}

// Keeps the list free of empty entries and repeats, so a comparison without a data type adds
// nothing.
void addDistinct(TStringList& List, const QString& Text)
{
    if (!Text.isEmpty() && List.IndexOf(Text) < 0)
        List.Add(Text);
}

} // namespace
} // namespace TK_Report_impl

using namespace TK_Report_impl;

void TKClass_Report::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropReportType);
    // InitKolvexClass reports whether it had to create the object. False means the columns were
    // already there, which marks a stored report as opposed to a new one.
    const bool columnsStored = !InitKolvexClass(ClassOf<TKClass_ReportCols>(), ObjReportCols);
    InitKolvexClass(ClassOf<TKClass_ReportLayout>(), ObjReportLayout);
    InitKolvexClass(ClassOf<TKClass_ReportDataSource>(), ObjReportDataSource);
    // Has to be set up before the heading is handled below, because CalcReportType is read there.
    InitProperty(ClassOf<TK_PropertyByte>(), PropCalcReportType);
    InitKolvexClass(ClassOf<TKClass_ListComparison>(), ObjListComparison);
    InitKolvexClass(ClassOf<TKClass_ReportStat>(), ObjReportStat);
    InitKolvexClass(ClassOf<TKClass_ReportYearStat>(), ObjReportYearStat);
    InitProperty(ClassOf<TK_PropertyString>(), PropPluginName);
    // Reports stored before the heading existed draw no heading row; grain-size tables never
    // draw the report's own.
    const bool headerNew = InitKolvexClass(ClassOf<TKClass_KReportHeader>(), ObjReportHeader);
    // A new report has neither columns nor heading beforehand, so the heading keeps its default.
    // An older stored one has columns but no heading, and it is switched off. If both were stored,
    // the saved choice stands, except for grain kinds, where it is switched off on each
    // initialisation.
    if ((headerNew && columnsStored) || isGrainKind(CalcReportType()))
        ReportHeader()->SetDrawHeader(false);
    InitKolvexClass(ClassOf<TKClass_ReportLabor>(), ObjReportLabor);
    InitKolvexClass(ClassOf<TKClass_PlausiCalculator>(), ObjPlausiCalculator);
    InitKolvexClass(ClassOf<TKClass_ReportGrainConfigA>(), ObjReportGrainConfigA);
    InitKolvexClass(ClassOf<TKClass_ReportGrainConfigF>(), ObjReportGrainConfigF);
    InitKolvexClass(ClassOf<TKClass_ReportGrainConfigMain>(), ObjReportGrainConfigMain);
    InitKolvexClass(ClassOf<TKClass_ReportFooter>(), ObjReportBottomFooter);
    InitKolvexClass(ClassOf<TKClass_ReportFooter>(), ObjReportTopFooter);
    // Same class as the F configuration but under its own key, so both keep separate settings.
    InitKolvexClass(ClassOf<TKClass_ReportGrainConfigF>(), ObjReportGrainConfigFPre);
    InitKolvexClass(ClassOf<TKClass_ReportColsDef>(), ObjReportColsDef);
}

// This getter and those that follow are plain lookups; key and class have to match the
// registration in InitProperties.
TKClass_ReportCols* TKClass_Report::ReportCols() const
{
    return GetObjectAs<TKClass_ReportCols>(ObjReportCols);
}

TKClass_ReportLayout* TKClass_Report::ReportLayout() const
{
    return GetObjectAs<TKClass_ReportLayout>(ObjReportLayout);
}

TKClass_ReportDataSource* TKClass_Report::ReportDataSource() const
{
    return GetObjectAs<TKClass_ReportDataSource>(ObjReportDataSource);
}

TKClass_ListComparison* TKClass_Report::ListComparison() const
{
    return GetObjectAs<TKClass_ListComparison>(ObjListComparison);
}

TKClass_ReportStat* TKClass_Report::ReportStat() const
{
    return GetObjectAs<TKClass_ReportStat>(ObjReportStat);
}

TKClass_ReportYearStat* TKClass_Report::ReportYearStat() const
{
    return GetObjectAs<TKClass_ReportYearStat>(ObjReportYearStat);
}

TKClass_KReportHeader* TKClass_Report::ReportHeader() const
{
    return GetObjectAs<TKClass_KReportHeader>(ObjReportHeader);
}

TKClass_ReportLabor* TKClass_Report::ReportLabor() const
{
    return GetObjectAs<TKClass_ReportLabor>(ObjReportLabor);
}

TKClass_PlausiCalculator* TKClass_Report::PlausiCalculator() const
{
    return GetObjectAs<TKClass_PlausiCalculator>(ObjPlausiCalculator);
}

TKClass_ReportGrainConfigA* TKClass_Report::ReportGrainConfigA() const
{
    return GetObjectAs<TKClass_ReportGrainConfigA>(ObjReportGrainConfigA);
}

TKClass_ReportGrainConfigF* TKClass_Report::ReportGrainConfigF() const
{
    return GetObjectAs<TKClass_ReportGrainConfigF>(ObjReportGrainConfigF);
}

TKClass_ReportGrainConfigMain* TKClass_Report::ReportGrainConfigMain() const
{
    return GetObjectAs<TKClass_ReportGrainConfigMain>(ObjReportGrainConfigMain);
}

TKClass_ReportFooter* TKClass_Report::ReportBottomFooter() const
{
    return GetObjectAs<TKClass_ReportFooter>(ObjReportBottomFooter);
}

TKClass_ReportFooter* TKClass_Report::ReportTopFooter() const
{
    return GetObjectAs<TKClass_ReportFooter>(ObjReportTopFooter);
}

TKClass_ReportGrainConfigF* TKClass_Report::ReportGrainConfigFPre() const
{
    return GetObjectAs<TKClass_ReportGrainConfigF>(ObjReportGrainConfigFPre);
}

TKClass_ReportColsDef* TKClass_Report::ReportColsDef() const
{
    return GetObjectAs<TKClass_ReportColsDef>(ObjReportColsDef);
}

// An absent data source object and an unset source both give an empty string, so the descriptor
// checks below need no null test and simply answer false.
QString TKClass_Report::DataSourceDescriptor() const
{
    const TKClass_ReportDataSource* source = ReportDataSource();
    return source ? source->DataSource() : QString();
}

// The kind is tested as well as the flag, because the statistic settings also exist in reports of
// other kinds and may hold a leftover value.
bool TKClass_Report::IsReportGesamtStatistic() const
{
    const TKClass_ReportStat* stat = ReportStat();
    return IsReportStatistic() && stat && stat->MergeAllMFrameObjects();
}

// As with the merged statistic, the laboratory flag counts only while the report really is a
// laboratory report.
bool TKClass_Report::IsLaborReportMultiAnalyses() const
{
    const TKClass_ReportLabor* labor = ReportLabor();
    return IsLaborReport() && labor && labor->UseMultiAnalyses();
}

// The calculation type is a property of basic reports too, so it means something only together
// with IsReportCalculated.
bool TKClass_Report::IsReportGrain() const
{
    return IsReportCalculated() && isGrainKind(CalcReportType());
}

bool TKClass_Report::IsReportQuery() const
{
    const TKClass_ReportDataSource* source = ReportDataSource();
    return source && source->HasQueryReportDesc();
}

bool TKClass_Report::CanUseLayerSelections() const
{
    const TKClass_ReportDataSource* source = ReportDataSource();
    return source && source->HasMessReportDesc();
}

// A calculated report counts whatever its source; a basic one needs a source with a measurement
// description.
bool TKClass_Report::IsMessReport() const
{
    return IsReportCalculated() || CanUseLayerSelections();
}

bool TKClass_Report::IsBasicMessReport() const
{
    return IsReportBasic() && CanUseLayerSelections();
}

// What remains of the basic reports once measurement and query sources are excluded, so it never
// overlaps with IsBasicMessReport.
bool TKClass_Report::IsSVDataReport() const
{
    return IsReportBasic() && !CanUseLayerSelections() && !IsReportQuery();
}

bool TKClass_Report::IsDataSequenceReport() const
{
    return DataSourceDescriptor().startsWith(kDataSequencePrefix);
}

bool TKClass_Report::IsDataSequenceSummaryReport() const
{
    return IsReportBasic() && DataSourceDescriptor().compare(kDataSequenceSummary, Qt::CaseInsensitive) == 0;
}

bool TKClass_Report::IsDynamicMeasurementReport() const
{
    return DataSourceDescriptor().startsWith(kDynamicMeasurementPrefix);
}

// For example, ">DS:Depth" gives "Depth"; a descriptor without the prefix gives an empty string.
QString TKClass_Report::GetReportDataSourceSequenceName() const
{
    return IsDataSequenceReport() ? DataSourceDescriptor().mid(kDataSequencePrefix.size()) : QString();
}

// A name such as "$X" is a placeholder resolved through the object's general data. A lone "$", a
// plain name or a call without an object returns the name unchanged.
QString TKClass_Report::GetDataSequenceName(const TKClass_KolvexObject* Object) const
{
    const QString name = GetReportDataSourceSequenceName();
    if (Object && name.size() > 1 && name.startsWith(u'$'))
        return Object->TRANSLATE_GeneralData(name, {}, 0);
    return name;
}

// Not a silent query: if nothing is chosen, the user gets a message before false is returned.
bool TKClass_Report::HasSelectedDataSource() const
{
    if (!DataSourceDescriptor().isEmpty())
        return true;
    KolvexInteraction().Inform(GetResMessage(kMsgChooseDataTypeFirst), GetResMessage(kMsgUnknownDataSource),
                               mtInformation);
    return false;
}

// The data source contributes for every kind of report. A basic report then adds its columns and
// is finished, while a calculated one adds the types of the settings that belong to its
// calculation type.
void TKClass_Report::GetUsedDatTypes(TStringList& List) const
{
    if (const TKClass_ReportDataSource* source = ReportDataSource())
        source->GetUsedDatTypes(List);
    if (IsReportBasic()) {
        if (const TKClass_ReportCols* columns = ReportCols())
            columns->GetUsedDatTypes(List);
        return;
    }
    if (!IsReportCalculated())
        return;
    switch (CalcReportType()) {
    case grfcrp_ListCompare:
        // The data type sits in the nested base object, so both levels are tested before it is
        // read.
        if (const TKClass_ListComparison* comparison = ListComparison(); comparison && comparison->Base())
            addDistinct(List, comparison->Base()->DataType());
        break;
    case grfcrp_Statistic:
        if (const TKClass_ReportStat* stat = ReportStat())
            stat->AddUsedDataTypes(List);
        break;
    case grfcrp_YearStatistic:
        if (const TKClass_ReportYearStat* year = ReportYearStat())
            year->GetUsedDatTypes(List);
        break;
    case grfcrp_Labor:
        if (const TKClass_ReportLabor* labor = ReportLabor())
            labor->GetUsedDatTypes(List);
        break;
    case grfcrp_Plausi:
        if (const TKClass_PlausiCalculator* plausi = PlausiCalculator(); plausi && plausi->GetPlausibilities())
            plausi->GetPlausibilities()->GetUsedDataTypes(List);
        break;
    // Grain kinds and the unknown kind add nothing beyond the types of the data source.
    default:
        break;
    }
}

// Columns count for basic and statistic reports, the statistic settings for the latter alone, and
// the table selection for every kind.
void TKClass_Report::AddQueryFieldNames(TStringList& List) const
{
    const bool statistic = IsReportStatistic();
    if (IsReportBasic() || statistic) {
        if (const TKClass_ReportCols* columns = ReportCols())
            columns->AddQueryFieldNames(List);
    }
    if (statistic) {
        if (const TKClass_ReportStat* stat = ReportStat())
            stat->AddQueryFieldNames(List);
    }
    const TKClass_ReportDataSource* source = ReportDataSource();
    // The selection is optional, and the conditional also covers a missing data source, so neither
    // case adds a field.
    if (const TKClass_TableSelection* selection = source ? source->TableSelection() : nullptr)
        selection->AddQueryFieldNames(List);
}

// The kind decides which sub-object answers. WithDatTypeSelect is true where the data type belongs
// to the choice and false for a list comparison. For any other kind the result is false and all
// three outputs stay untouched, so callers have to check the result before reading them.
bool TKClass_Report::GetMesProgram(QString& DatType, QString& MesProgName, bool& WithDatTypeSelect) const
{
    if (IsLaborReport()) {
        WithDatTypeSelect = true;
        return ReportLabor()->GetMesProgram(DatType, MesProgName);
    }
    if (IsListComparison()) {
        WithDatTypeSelect = false;
        return ListComparison()->Base()->GetMesProgram(DatType, MesProgName);
    }
    if (IsReportStatistic()) {
        WithDatTypeSelect = true;
        return ReportStat()->GetMesProgram(DatType, MesProgName);
    }
    return false;
}

// Counterpart of GetMesProgram with the same order of kinds; false means the report has no place
// for a measuring program.
bool TKClass_Report::SetMesProgram(const QString& DatType, const QString& MesProgName)
{
    if (IsLaborReport())
        return ReportLabor()->SetMesProgram(DatType, MesProgName);
    if (IsListComparison()) {
        // Only the program name is stored and DatType is ignored, in line with the false
        // WithDatTypeSelect reported for this kind.
        ListComparison()->Base()->SetParameterSource(MesProgName);
        return true;
    }
    if (IsReportStatistic())
        return ReportStat()->SetMesProgram(DatType, MesProgName);
    return false;
}

// Derives the dynamic width of each column and leaves the defined width alone, so repeated calls
// do not add up. It has to run again after a change to the defined widths or the fixed report
// width.
void TKClass_Report::PrepareColWide()
{
    TKClass_ReportCols* columns = ReportCols();
    const TKClass_ReportColsDef* fixed = ReportColsDef();
    if (!columns)
        return;
    const bool useFixed = fixed && fixed->UseReportWidthFixed();
    // The sum is the divisor for the scaling and is needed only with a fixed report width.
    const qint32 sum = useFixed ? columns->GetSumColWide(0) : 0;
    for (qsizetype i = 0; i < columns->Count(); ++i) {
        TKClass_ReportColParams* params = columns->Col(i) ? columns->Col(i)->ColParams() : nullptr;
        if (!params)
            continue;
        // Without a fixed width the defined one is copied. Otherwise columns share it in
        // proportion: widths 20, 30 and 50 in a report of 180 become 36, 54 and 90. A zero sum
        // gives 0 and avoids the division. Each column is rounded by itself, so the total can miss
        // the target slightly: three equal columns in 100 become 33 each, together 99.
        if (!useFixed)
            params->ColWideDynamic = params->ColWide();
        else if (sum == 0)
            params->ColWideDynamic = 0;
        else
            params->ColWideDynamic =
                qint32(std::nearbyint(double(fixed->ReportWidthFixed()) * double(params->ColWide()) / double(sum)));
    }
}

// Passes the default sign library on to those parts of the report that load sign tables, skipping
// parts that are absent.
void TKClass_Report::LoadSgnSymTabs(const QString& DefaultSignLib)
{
    if (TKClass_ReportCols* columns = ReportCols())
        columns->LoadSgnSymTabs(DefaultSignLib);
    if (TKClass_ReportLayout* layout = ReportLayout())
        layout->LoadSgnSymTabs(DefaultSignLib);
    if (TKClass_KReportHeader* header = ReportHeader())
        header->LoadSgnSymTabs(DefaultSignLib);
    // The laboratory settings hold their signs in the nested lines object, hence the second test.
    if (TKClass_ReportLabor* labor = ReportLabor(); labor && labor->LaborLines())
        labor->LaborLines()->LoadSgnSymTabs(DefaultSignLib);
}

QString TKClass_Report::UserClassName() const
{
    return GetResMessage(kMsgReportType);
}

// Shows only the sub-objects that matter for the current kind, although those of the other kinds
// exist too. The nodes appear in the order of the lists, so reordering a list reorders the tree.
void TKClass_Report::TreeViewUI_CreateChildNodes()
{
    const auto add = [this](std::initializer_list<TK_Kolvex*> children) {
        for (TK_Kolvex* child : children)
            TreeViewUI_AddChildClass(child);
    };
    if (IsReportBasic()) {
        // Basic reports offer the column definition object here, whereas calculated kinds with
        // free columns list ReportCols itself.
        add({ReportDataSource(), ReportColsDef(), ReportHeader(), ReportTopFooter(), ReportBottomFooter(),
             ReportLayout()});
        return;
    }
    if (!IsReportCalculated())
        return;
    switch (CalcReportType()) {
    case grfcrp_ListCompare:
        add({ReportDataSource(), ListComparison(), ReportCols(), ReportHeader(), ReportLayout()});
        break;
    case grfcrp_Statistic:
        add({ReportDataSource(), ReportStat(), ReportCols(), ReportHeader(), ReportTopFooter(), ReportBottomFooter(),
             ReportLayout()});
        break;
    case grfcrp_Plausi:
        add({ReportDataSource(), PlausiCalculator(), ReportCols(), ReportHeader(), ReportLayout()});
        break;
    case grfcrp_YearStatistic:
        // The annual table has a fixed layout, so neither columns nor heading are offered for
        // editing.
        add({ReportDataSource(), ReportYearStat(), ReportLayout()});
        break;
    case grfcrp_Labor:
        add({ReportDataSource(), ReportLabor(), ReportCols(), ReportHeader(), ReportLayout()});
        break;
    // Grain kinds show just their own configuration and the layout; their heading was switched off
    // in InitProperties.
    case grfcrp_GrainF:
        add({ReportGrainConfigF(), ReportLayout()});
        break;
    case grfcrp_GrainA:
        add({ReportGrainConfigA(), ReportLayout()});
        break;
    case grfcrp_GrainMain:
        add({ReportGrainConfigMain(), ReportLayout()});
        break;
    case grfcrp_GrainFPre:
        add({ReportGrainConfigFPre(), ReportLayout()});
        break;
    // As long as no calculation type is chosen, the node stays without children.
    case grfcrp_unknown:
        break;
    }
}
