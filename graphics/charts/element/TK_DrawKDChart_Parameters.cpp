// The property pane's pickers of the chart element: the parameter trees of the objects of its
// chart (fields, measurement parameters, query structures and macros for the bound frame object)
// and the tab lists of data types, data sources and quick-view settings.
#include "graphics/charts/element/TK_DrawKDChart_Parameters.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexTree.h"
#include "graphics/charts/TK_KDChartDataSource.h"
#include "graphics/charts/element/TK_DrawKDChart.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/charts/regression/TK_KDTimeLineRegression.h"
#include "graphics/charts/timelines/TK_KDTimeLineSerie.h"
#include "graphics/charts/timelines/TK_KDTimeLineSeries.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/charts/TK_ExtValueAxisRange.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_KLLink.h"
#include "measurements/TK_MeasurementDescription.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_Selector.h"
#include "tables/TK_FieldDefs.h"

#include <array>

using namespace Qt::StringLiterals;

namespace TK_DrawKDChart_Parameters_impl {
namespace {

using namespace KDChartEditedClass;

// Ties each class number used in the IsClassType tests below to its class name. The array size is
// fixed at 43: a surplus row does not compile, but a removed row leaves an empty entry at the end
// unless the size is lowered too.
constexpr std::array<TKDChartEditedClassRow, 43> kEditedClasses{{
    {KDChartDataSource, "TKClass_KDChartDataSource"},
    {KDChartParameter, "TKClass_KDChartParameter"},
    {KDChartPointLabel, "TKClass_KDChartPointLabel"},
    {TableSelection, "TKClass_TableSelection"},
    {Selector, "TKClass_Selector"},
    {DiagParam, "TKClass_DiagParam"},
    {KDTimeLineDataSource, "TKClass_KDTimeLineDataSource"},
    {KDTimeLineSpecial, "TKClass_KDTimeLineSpecial"},
    {QVC_TimeLineStartRelative, "TKClass_QVC_TimeLineStartRelative"},
    {QVC_TimeLineAxisRange, "TKClass_QVC_TimeLineAxisRange"},
    {QVC_XAxisParam, "TKClass_QVC_XAxisParam"},
    {QVC_YAxisParam, "TKClass_QVC_YAxisParam"},
    {QVC_TimeLineLeftAxisParam, "TKClass_QVC_TimeLineLeftAxisParam"},
    {LegendMacro, "TKClass_LegendMacro"},
    {QVC_TimeLineRightAxisParam, "TKClass_QVC_TimeLineRightAxisParam"},
    {KLQueryParam, "TKClass_KLQueryParam"},
    {KLQuery, "TKClass_KLQuery"},
    {KLGetPortalPage, "TKClass_KLGetPortalPage"},
    {KLLink, "TKClass_KLLink"},
    {QVC_SelectionSelElement, "TKClass_QVC_SelectionSelElement"},
    {KLGetPortalReport, "TKClass_KLGetPortalReport"},
    {KLQLSettingParam, "TKClass_KLQLSettingParam"},
    {KLQLSetting, "TKClass_KLQLSetting"},
    {KLGoToURL, "TKClass_KLGoToURL"},
    {KDChartLineConnection, "TKClass_KDChartLineConnection"},
    {QVC_XAxisRange, "TKClass_QVC_XAxisRange"},
    {QVC_YAxisRange, "TKClass_QVC_YAxisRange"},
    {SingleChartParam, "TKClass_SingleChartParam"},
    {QVC_TimeLine_Wizzard, "TKClass_QVC_TimeLine_Wizzard"},
    {ExtValueAxisRange, "TKClass_ExtValueAxisRange"},
    {KLShowDocument, "TKClass_KLShowDocument"},
    {SchoellerChartParam, "TKClass_SchoellerChartParam"},
    {KDChartXYSeriesParameters, "TKClass_KDChartXYSeriesParameters"},
    {KLGetPortalData, "TKClass_KLGetPortalData"},
    {AngleParam, "TKClass_AngleParam"},
    {ValueParam, "TKClass_ValueParam"},
    {QVC_XAxisScale, "TKClass_QVC_XAxisScale"},
    {QVC_YAxisScale, "TKClass_QVC_YAxisScale"},
    {KDTimeLineRegression, "TKClass_KDTimeLineRegression"},
    {KDChartAxisCircle, "TKClass_KDChartAxisCircle"},
    {QVC_TimeLineYAxisScaleLeft, "TKClass_QVC_TimeLineYAxisScaleLeft"},
    {QVC_TimeLineYAxisScaleRight, "TKClass_QVC_TimeLineYAxisScaleRight"},
    {QVC_TimeLineTimeAxisScale, "TKClass_QVC_TimeLineTimeAxisScale"},
}};

// The axis messages form the first half of a macro caption; the long, short and unit messages form
// the second half.
constexpr quint16 kMsgXAxis = 1279;
constexpr quint16 kMsgYAxis = 1275;
constexpr quint16 kMsgParameterLong = 3712;
constexpr quint16 kMsgParameterShort = 3713;
constexpr quint16 kMsgUnit = 7090;

// Each row holds the macro, the first message and the second one; 0 as second message means that
// the caption consists of the first alone.
constexpr std::array<TKDChartMacroNode, 1> kFixedLineMacros{{{"%FIXEDLINEVALUE", 3426, 0}}};
// Offered for XY charts of data sequences, where only the long parameter names are available.
constexpr std::array<TKDChartMacroNode, 2> kShortXYMacros{{
    {"%XAXISPARAMLONG", kMsgXAxis, kMsgParameterLong},
    {"%YAXISPARAMLONG", kMsgYAxis, kMsgParameterLong},
}};
// Extends the short list by the short name and the unit of both axes.
constexpr std::array<TKDChartMacroNode, 6> kFullXYMacros{{
    {"%XAXISPARAMLONG", kMsgXAxis, kMsgParameterLong},
    {"%XAXISPARAMSHORT", kMsgXAxis, kMsgParameterShort},
    {"%XAXISPARAMUNIT", kMsgXAxis, kMsgUnit},
    {"%YAXISPARAMLONG", kMsgYAxis, kMsgParameterLong},
    {"%YAXISPARAMSHORT", kMsgYAxis, kMsgParameterShort},
    {"%YAXISPARAMUNIT", kMsgYAxis, kMsgUnit},
}};
// The results of a grain-size analysis.
constexpr std::array<TKDChartMacroNode, 26> kGrainMacros{{
    {"%GRAININDICATORS", 5404, 0},
    {"%GRAINKeyName", 5412, 0},
    {"%GRAIN_U", 5405, 0},
    {"%GRAIN_C", 5411, 0},
    {"%GRAINKf_Beyer", 5406, 0},
    {"%GRAINKf_BeyerLagerung", 8378, 0},
    {"%GRAINKf_Hazen", 5407, 0},
    {"%GRAINKf_Seelheim", 5409, 0},
    {"%GRAINKf_USBR", 5408, 0},
    {"%GRAINExNr", 5319, 0},
    {"%GRAINExType", 5321, 0},
    {"%GRAINExPerson", 5322, 0},
    {"%GRAINAccDate", 5323, 0},
    {"%GRAINExDate", 5324, 0},
    {"%GRAINComment", 1825, 0},
    {"%GRAINSoilType", 1822, 0},
    {"%GRAINd10", 5391, 0},
    {"%GRAINd30", 5392, 0},
    {"%GRAINd50", 5602, 0},
    {"%GRAINd60", 5393, 0},
    {"%GRAINd90", 5603, 0},
    {"%GRAINDg", 5678, 0},
    {"%GRAINFg", 5679, 0},
    {"%GRAINDs", 5681, 0},
    {"%GRAINKorngrp", 5680, 0},
    {"%GRAINDIN18196", 9245, 0},
}};

// Serves both as the hint of the tab lists and as the starting hint of every parameter tree.
constexpr quint16 kMsgNoObjectHint = 2715;
constexpr quint16 kMsgSeriesParameter = 3598;
constexpr quint16 kMsgAllDataTypes = 3325;
constexpr quint16 kMsgObjectManagerQuery = 5884;
// Image numbers of the nodes and list entries, passed on to the tree and list helpers.
constexpr qint32 kImageSeriesParameter = 125;
constexpr qint32 kImageMacro = 110;
constexpr qint32 kImageDataTypes = 40;
constexpr qint32 kImageQuery = 90;
// Measurement parameters: numeric fields only (2), with the sample fields (3), with the
// structure of the sub data types (6).
constexpr quint32 kParametersNumeric = 2;
constexpr quint32 kParametersSamples = 3;
constexpr quint32 kParametersStructure = 6;
// The chart parameter's property of the category labels.
constexpr qint32 kPropCategoriesLabel = 6;
// The report request's property of the layout list.
constexpr qint32 kPropPortalReportList = 1;
// The portal information of pages and data requests (1) and of report lists (2).
constexpr qint32 kPortalLayouts = 1;
constexpr qint32 kPortalLayoutLists = 2;

// Used for queries where fields of every type may be picked.
constexpr quint32 kTabAndTypeDesc = lbtvo_AppendTabDesc | lbtvo_AppendDatTypeDesc;
// The same with numeric fields only, for pickers whose value is drawn along an axis.
constexpr quint32 kNumericQuery = kTabAndTypeDesc | lbtvo_NumberFieldsOnly;
// Measurement tables together with their measured values, for point labels, and for legend macros
// outside time lines.
constexpr quint32 kInvTablesWithValues =
    lbtvo_AddInvTables | lbtvo_AddHeadTablesForPRBAndFil | lbtvo_AddMesswerte | lbtvo_AddMesswerteHeader;
// The same tables without the measured values, for the legend macros and axis ranges of time
// lines.
constexpr quint32 kInvTables = lbtvo_AddInvTables | lbtvo_AddHeadTablesForPRBAndFil;

// True as soon as the object matches one of the class numbers; an empty list matches nothing.
bool isOneOf(const TK_Kolvex& Object, std::initializer_list<quint16> ClassIDs)
{
    for (const quint16 id : ClassIDs)
        if (Object.IsClassType(id))
            return true;
    return false;
}

// Joins the two messages with a blank: "%XAXISPARAMLONG" is shown as message 1279 followed by
// message 3712, while "%GRAIN_U" is message 5405 alone.
QString caption(const TKDChartMacroNode& Node)
{
    return Node.Second == 0 ? MessageText(Node.First) : MessageText(Node.First) + u' ' + MessageText(Node.Second);
}

// Puts the macros below one new top-level node. Every call creates its own parent, so a branch of
// BuildParameterTree calls this once at most, or the group would show up twice.
void addMacroNodes(TKClass_KolvexTree& Tree, std::span<const TKDChartMacroNode> Nodes)
{
    TKClass_KolvexTreeNode* parent =
        Tree.AddNameDescriptorNode(nullptr, kMsgSeriesParameter, u"CALCPARS"_s, kImageSeriesParameter, nullptr);
    // The caption is what the user sees, the macro string is the descriptor stored with the node.
    for (const TKDChartMacroNode& node : Nodes)
        Tree.AddNameDescriptorNode(parent, caption(node), QString::fromLatin1(node.Macro), kImageMacro, nullptr);
}

} // namespace
} // namespace TK_DrawKDChart_Parameters_impl

// The spans returned here and by the next four functions point to constant arrays of static
// storage, so callers may keep them without copying.
std::span<const TKDChartEditedClassRow> KDChartEditedClasses()
{
    return TK_DrawKDChart_Parameters_impl::kEditedClasses;
}

std::span<const TKDChartMacroNode> KDChartFixedLineMacros()
{
    return TK_DrawKDChart_Parameters_impl::kFixedLineMacros;
}

std::span<const TKDChartMacroNode> KDChartShortXYMacros()
{
    return TK_DrawKDChart_Parameters_impl::kShortXYMacros;
}

std::span<const TKDChartMacroNode> KDChartFullXYMacros()
{
    return TK_DrawKDChart_Parameters_impl::kFullXYMacros;
}

std::span<const TKDChartMacroNode> KDChartGrainMacros()
{
    return TK_DrawKDChart_Parameters_impl::kGrainMacros;
}

QString TKClass_DrawKDChart::TabList_GetInfoHint(qint32) const
{
    return MessageText(TK_DrawKDChart_Parameters_impl::kMsgNoObjectHint);
}

// Fills the flat pick list for the edited object, chosen by its class. Classes without a list of
// their own, and a missing object, are left to the base class.
void TKClass_DrawKDChart::TabList_AddListItems(TK_Kolvex* PropKolvex, qint32 PropID, TStringList& List)
{
    using namespace TK_DrawKDChart_Parameters_impl;
    // Must come first, since all tests below call the object.
    if (!PropKolvex) {
        TKClass_GraphicElementar::TabList_AddListItems(PropKolvex, PropID, List);
        return;
    }
    if (PropKolvex->IsClassType(Selector)) {
        // The entry for all data types is set in brackets and placed ahead of the single types and
        // tables.
        TabList_AddListItem(List, u'(' + MessageText(kMsgAllDataTypes) + u')', kImageDataTypes);
        // The data types need an open database and its measurement description; without them the
        // list still gets the first entry and the tables of the loaded object.
        if (INFO_GetDatabase())
            if (const TKClass_MeasurementDescription* description = INFO_GetINV())
                description->GUI_BuildDataTypesList(nullptr, QString(), List);
        if (const TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject())
            if (const TKClass_KolvexObject* object = loaded->LoadedObject())
                object->LAYERS_AddTableNamesLV(List);
        return;
    }
    if (isOneOf(*PropKolvex, {KDTimeLineDataSource, KDChartDataSource})) {
        // The entry for the object manager's query carries its marker in the text itself, as
        // message 5884 followed by " [->UTQREP]". The queries of the frame come after it.
        TabList_AddListItem(List, MessageText(kMsgObjectManagerQuery) + u" ["_s + u"->UTQREP"_s + u']', kImageQuery);
        INFO_AddFrameQueryDataSources(List);
        return;
    }
    if (PropKolvex->IsClassType(KLQLSetting)) {
        PORTAL_AddLayoutQVCNames(PropKolvex, List);
        return;
    }
    TKClass_GraphicElementar::TabList_AddListItems(PropKolvex, PropID, List);
}

// Fills the tree with everything that can be picked for the property of the edited object. The
// class of PropKolvex selects one branch, some of which look at the chart kind or PropID as well.
// The result is true on every path, so it does not tell whether nodes were added.
bool TKClass_DrawKDChart::BuildParameterTree(TK_Kolvex* PropKolvex, qint32 PropID, TKClass_KolvexTree* Tree,
                                             QString& InfoHint)
{
    using namespace TK_DrawKDChart_Parameters_impl;
    // Set before any check, so the caller has a hint to show when the tree stays empty.
    InfoHint = MessageText(kMsgNoObjectHint);
    const TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject();
    const TKClass_KolvexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    const TKClass_KDChartParams* params = KDChartParams();
    const TKClass_KDChart* chart = KDChart();
    // The branches and helpers below use object, Tree, PropKolvex, params and chart without
    // testing them again. Checks for definitions and description are left to the places that use
    // them, as both may be missing.
    if (!object || !Tree || !PropKolvex || !params || !chart)
        return true;
    const QString objectType = loaded->ObjectDescriptor();
    const TKClass_ObjectTypeDefinitions* definitions = loaded->ObjectTypeDefinitions();
    // Stays null without a database; the parameters helper then adds nothing, while queries and
    // object tables are still offered.
    const TKClass_MeasurementDescription* description = INFO_GetDatabase() ? INFO_GetINV() : nullptr;
    const TCTO_DiagrammTyp type = chart->GetChartType();
    const bool xy = type == kdtXY;

    // This and the following helpers capture local variables by reference, so they must not
    // outlive the call.
    const auto parameters = [&](quint32 Kind, const QString& MeasurementType = QString()) {
        if (description)
            description->GUI_COMPLEX_BuildParameters(Tree, nullptr, Kind, QString(), MeasurementType);
    };
    const auto query = [&](const QString& Name, quint32 Options) { AddQueryTemplateStructures(Name, *Tree, Options); };
    // VarType2 stands before VarType1, in the order BuildParameters expects; -1 is passed for both
    // when a caller gives no variable types.
    const auto objectTables = [&](TLTO_BuildTVOptions Options, qint32 VarType2 = -1, qint32 VarType1 = -1) {
        if (definitions)
            definitions->BuildParameters(Tree, nullptr, QString(), Options, VarType2, VarType1, QString(), objectType);
    };
    const auto headTables = [&] {
        objectTables(lbtvo_addallheadtables | lbtvo_addsummaryheadtable | lbtvo_AppendTabDesc);
    };
    const auto dataSequences = [&] { object->DATASEQ_BuildParameters(Tree, nullptr, lbtvo_SndForXY | lbtvo_SndAddDepth); };
    // Called for XY charts only; the options decide whether all fields or just numeric ones are
    // offered.
    const auto dynamicData = [&](TLTO_BuildTVOptions Options) {
        object->DYNMESDATA_BuildParameters(Tree, nullptr, Options, QString());
    };
    // The parameters of a data-source kind, or the numeric fields of the named query.
    const auto sourceTree = [&](quint8 DataSourceType, const QString& QueryName) {
        // Data source type 0 means that the data comes from a query. Any other value is translated
        // into the measurement type whose parameters are listed.
        if (DataSourceType != 0)
            parameters(kParametersSamples, object->INVID_GetTableInvType(DataSourceType));
        else
            query(QueryName, kNumericQuery);
    };
    // The query of the chart series that holds the edited object.
    const auto seriesQuery = [&] {
        // The edited object lies somewhere below its series, so the series is looked up through
        // the parent classes. Without a series, a data source or a query name nothing is added.
        const auto* serie = ObjectAs<TKClass_KDChartSerie>(PropKolvex->GetParentClass(ClassOf<TKClass_KDChartSerie>()));
        const TKClass_KDChartDataSource* source = serie ? serie->DataSource() : nullptr;
        if (source && !source->QueryName().isEmpty())
            query(source->QueryName(), kTabAndTypeDesc);
    };
    // Null when the edited object does not belong to a time-line series; the callers test for
    // that.
    const auto timeLineSerie = [&] {
        return ObjectAs<TKClass_KDTimeLineSerie>(PropKolvex->GetParentClass(ClassOf<TKClass_KDTimeLineSerie>()));
    };
    // The tables of the measurement kind of a time-line series, or the structures of its query.
    const auto timeLineSource = [&](const TKClass_KDTimeLineSerie& Serie, quint32 Options) {
        const TKClass_KDTimeLineDataSource* source = Serie.DataSource();
        if (!source)
            return;
        // Options count only for measurement tables. With type 0 the query is listed with its
        // fixed option set, whatever the caller passed.
        if (source->DataSourceType() != 0)
            BuildInvTypeParameters(*Tree, source->DataSourceType(), Options);
        else
            query(source->QueryName(), kTabAndTypeDesc);
    };
    const QString frameQuery = params->GetFrameQueryName();

    if (PropKolvex->IsClassType(Selector)) {
        const auto* selector = ObjectAs<TKClass_Selector>(PropKolvex);
        if (!selector)
            return true;
        // Adds the selector's own parameters, which depend on the measurement description.
        if (description)
            selector->BuildParameters(Tree, nullptr, description);
        // A selector that does not pick a data type refers to a table, so the fields of that
        // single table, named by SelectionObject, are added.
        if (!selector->IsDataTypeSelection() && definitions)
            definitions->BuildParameters(Tree, nullptr, QString(), lbtvo_addsingletable, -1, -1,
                                         selector->SelectionObject(), objectType);
        return true;
    }
    // Axis and value parameters of the various chart kinds share one tree, because they all need
    // numbers to plot.
    if (isOneOf(*PropKolvex, {KDChartParameter, SingleChartParam, SchoellerChartParam, QVC_XAxisParam, QVC_YAxisParam,
                              KDChartAxisCircle, AngleParam, ValueParam, KDChartXYSeriesParameters})) {
        // Category labels are the exception: they are text on the axis, so fields of every type
        // and the structure of the sub data types are offered.
        if (PropKolvex->IsClassType(KDChartParameter) && PropID == kPropCategoriesLabel) {
            parameters(kParametersStructure);
            query(frameQuery, kTabAndTypeDesc);
        } else {
            parameters(kParametersNumeric);
            query(frameQuery, kNumericQuery);
        }
        // XY charts can also draw data sequences and dynamic measurement data, so both are
        // appended to the parameters and the query above.
        if (xy) {
            dataSequences();
            dynamicData(lbtvo_DynForXY | lbtvo_NumberFieldsOnly);
        }
        return true;
    }
    if (PropKolvex->IsClassType(KDTimeLineSpecial)) {
        // Lists the head tables without the summary table and without table descriptions, which is
        // why headTables is not used here.
        objectTables(lbtvo_addallheadtables);
        return true;
    }
    // Same sources as for the axis parameters, but without the additions for XY charts.
    if (PropKolvex->IsClassType(DiagParam)) {
        parameters(kParametersNumeric);
        query(frameQuery, kNumericQuery);
        return true;
    }
    if (PropKolvex->IsClassType(KDTimeLineDataSource)) {
        // The edited object is itself the data source, so its own type and query are used and not
        // those of a parent series.
        if (const auto* source = ObjectAs<TKClass_KDTimeLineDataSource>(PropKolvex))
            sourceTree(source->DataSourceType(), source->QueryName());
        return true;
    }
    if (PropKolvex->IsClassType(KDTimeLineRegression)) {
        const auto* regression = ObjectAs<TKClass_KDTimeLineRegression>(PropKolvex);
        // -1 stands for a missing regression object and is sorted out by the next test, before the
        // cast to quint16 would turn it into 65535.
        const qint32 destination = regression ? regression->DestDataSourceType() : -1;
        if (description && destination >= 0)
            parameters(kParametersNumeric, object->INVID_GetTableInvType(quint16(destination)));
        return true;
    }
    if (isOneOf(*PropKolvex, {QVC_TimeLineLeftAxisParam, QVC_TimeLineRightAxisParam})) {
        const TKClass_KDTimeLineDrawSeries* series = params->TimeLineDrawSeries();
        // The class of the edited object tells the side of the axis; the second class of the test
        // above is the right one.
        const Ttlca_axis side = PropKolvex->IsClassType(QVC_TimeLineLeftAxisParam) ? tlca_aLeft : tlca_aRight;
        // The data source type is searched among the series drawn on that side. If it is 0, the
        // numeric fields of the frame query of the time-line series are listed.
        if (series)
            sourceTree(series->FindDataSourceType(side), series->GetFrameQueryName());
        return true;
    }
    // Point labels may show any field, so values and head tables are offered. The two special XY
    // kinds are tested before the chart type; an ordinary XY chart ends up in the last branch.
    if (PropKolvex->IsClassType(KDChartPointLabel)) {
        if (chart->IsDataSeqXYChart()) {
            dataSequences();
            headTables();
        } else if (chart->IsDynamicMeasurementDataXYChart()) {
            dynamicData(lbtvo_DynForXY);
            headTables();
        } else if (type == kdtTimeLine) {
            if (const TKClass_KDTimeLineSerie* serie = timeLineSerie())
                timeLineSource(*serie, kInvTablesWithValues);
        } else {
            // Both calls are made: the first covers a series fed by measurements, the second adds
            // the query if the series names one.
            BuildInvTypeParameters(*Tree, TKClass_KDChartParams::GetSerieDataSourceType(PropKolvex),
                                   kInvTablesWithValues);
            seriesQuery();
        }
        return true;
    }
    // Follows the same order of chart kinds as the point labels, and adds the macros that fit the
    // kind after the tables.
    if (PropKolvex->IsClassType(LegendMacro)) {
        if (chart->IsDataSeqXYChart()) {
            headTables();
            addMacroNodes(*Tree, KDChartShortXYMacros());
        } else if (chart->IsDynamicMeasurementDataXYChart()) {
            headTables();
            dynamicData(lbtvo_DynForXY);
            addMacroNodes(*Tree, KDChartFullXYMacros());
        } else if (type == kdtTimeLine) {
            const TKClass_KDTimeLineSerie* serie = timeLineSerie();
            // A data series offers its tables without measured values plus the measurement
            // parameters, a fixed line only its value macro. For aggregations and regressions the
            // tree stays empty.
            if (serie && serie->SerieType() == kdtlsData) {
                timeLineSource(*serie, kInvTables);
                AddMesParam(*Tree);
            } else if (serie && serie->SerieType() == kdtlsFixedLine) {
                addMacroNodes(*Tree, KDChartFixedLineMacros());
            }
        } else {
            BuildInvTypeParameters(*Tree, TKClass_KDChartParams::GetSerieDataSourceType(PropKolvex),
                                   kInvTablesWithValues);
            seriesQuery();
            // Only ordinary XY charts get here, as those of data sequences and dynamic data were
            // handled above; grain charts get their analysis results instead.
            if (xy)
                addMacroNodes(*Tree, KDChartFullXYMacros());
            else if (type == kdtGrain)
                addMacroNodes(*Tree, KDChartGrainMacros());
        }
        return true;
    }
    if (PropKolvex->IsClassType(ExtValueAxisRange)) {
        const auto* range = ObjectAs<TKClass_ExtValueAxisRange>(PropKolvex);
        const TKClass_KDTimeLineDrawSeries* drawSeries = params->TimeLineDrawSeries();
        const TKClass_KDTimeLineSeries* series = drawSeries ? drawSeries->Series() : nullptr;
        // The range names its series by a number counted from 1, with 0 used when there is no
        // range. Number 3 reads Item(2); 0 or a number above Count gives no series and leaves the
        // tree empty.
        const qint32 number = range ? qint32(range->RangeDataSerie()) : 0;
        const TKClass_KDTimeLineSerie* serie =
            series && number >= 1 && number <= series->Count() ? series->Item(number - 1) : nullptr;
        // Limited to data series, the only type whose source is read here.
        if (serie && serie->SerieType() == kdtlsData)
            timeLineSource(*serie, kInvTables);
        return true;
    }
    if (PropKolvex->IsClassType(TableSelection)) {
        // Offers only the measured values and their header, without the measurement tables that
        // labels and macros get.
        BuildInvTypeParameters(*Tree, TKClass_KDChartParams::GetSerieDataSourceType(PropKolvex),
                               lbtvo_AddMesswerte | lbtvo_AddMesswerteHeader);
        seriesQuery();
        // Without the numeric filter used for the axis parameters, so fields of every type can be
        // chosen.
        if (xy)
            dynamicData(lbtvo_DynForXY);
        return true;
    }
    if (PropKolvex->IsClassType(KDChartLineConnection)) {
        // The structure of the sub data types is listed for all measurement types, as no type is
        // passed here.
        parameters(kParametersStructure);
        seriesQuery();
        if (xy)
            dynamicData(lbtvo_DynForXY);
        return true;
    }
    // Pages and data requests choose from the same layouts, so one branch serves both.
    if (isOneOf(*PropKolvex, {KLGetPortalPage, KLGetPortalData})) {
        PORTAL_AddPortalInformation(*Tree, kPortalLayouts);
        return true;
    }
    if (PropKolvex->IsClassType(KLGetPortalReport)) {
        const auto* report = ObjectAs<TKClass_KLGetPortalReport>(PropKolvex);
        // The list property takes its entries from the portal's layout lists. For other properties
        // the report object adds the names itself, because they depend on its own settings.
        if (PropID == kPropPortalReportList)
            PORTAL_AddPortalInformation(*Tree, kPortalLayoutLists);
        else if (report)
            report->AddReportNames(*Tree);
        return true;
    }
    if (PropKolvex->IsClassType(KLQuery)) {
        PORTAL_AddLayoutQueryNames(PropKolvex, *Tree);
        return true;
    }
    // These portal and link objects take variables rather than fields. TypePortalValue is passed
    // as VarType2 and TypeRuntimeValue as VarType1; swapping them would still compile, since both
    // are plain integers.
    if (isOneOf(*PropKolvex, {KLQueryParam, KLQLSettingParam, KLGoToURL, KLLink, KLShowDocument}))
        objectTables(lbtvo_locvars, TKClass_ObjectTypeVar::TypePortalValue, TKClass_ObjectTypeVar::TypeRuntimeValue);
    // Reached by the portal objects above and by classes without a branch, whose tree stays empty
    // with the hint already set.
    return true;
}
