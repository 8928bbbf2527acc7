// What the editor frames of a report's nested objects ask of the element: the object a property
// tree selects first, the choice lists (data sources, data types, tables, queries), the macro
// trees (fields, measured parameters, calculated values), the quick-view settings of the report,
// the object variables of a list comparison and the follow-up of a frame query's new name.
#include "reports/TK_DrawReport.h"

#include "config/TK_CalculatedLocTypeVars.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/TextUtils.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/document/TK_QVConfigs.h"
#include "graphics/document/TK_ReportColParams.h"
#include "measurements/TK_MeasurementDataType.h"
#include "measurements/TK_MeasurementDescription.h"
#include "measurements/TK_MeasurementInvType.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_Selector.h"
#include "queries/object/TK_TableSelection.h"
#include "reports/TK_Report.h"
#include "reports/TK_ReportColsDef.h"
#include "reports/TK_ReportDataSource.h"
#include "reports/grid/TK_ReportCols.h"
#include "reports/kinds/TK_ListComparison.h"
#include "reports/kinds/TK_ListComparisonBase.h"
#include "reports/kinds/TK_PlausiCalculator.h"
#include "reports/kinds/TK_QVC_ListComparison.h"
#include "reports/kinds/TK_QVC_MesProgram.h"
#include "reports/kinds/TK_ReportGrainConfigA.h"
#include "reports/kinds/TK_ReportGrainConfigF.h"
#include "reports/kinds/TK_ReportGrainConfigMain.h"
#include "reports/kinds/TK_ReportLabor.h"
#include "reports/kinds/TK_ReportLaborLine.h"
#include "reports/kinds/TK_ReportLaborLineMesProg.h"
#include "reports/kinds/TK_ReportLaborLineText.h"
#include "reports/kinds/TK_ReportLaborLines.h"
#include "reports/kinds/TK_ReportStat.h"
#include "reports/kinds/TK_ReportYearStat.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include <span>

using namespace Qt::StringLiterals;

namespace TK_DrawReport_Editor_impl {
namespace {

// The stream class ids of the nested objects the lists and trees are asked for.
constexpr quint16 kIdDataSource = 245;
constexpr quint16 kIdTableSelection = 338;
constexpr quint16 kIdSelector = 339;
constexpr quint16 kIdListComparison = 353;
constexpr quint16 kIdListComparisonParam = 354;
constexpr quint16 kIdReportStat = 357;
constexpr quint16 kIdReportStatParam = 359;
constexpr quint16 kIdColTextParams = 165;
constexpr quint16 kIdYearStat = 431;
constexpr quint16 kIdQVListComparison = 450;
constexpr quint16 kIdQVSelection = 500;
constexpr quint16 kIdLaborLineParam = 505;
constexpr quint16 kIdLayoutQVSetting = 524;
constexpr quint16 kIdGrainMain = 726;
constexpr quint16 kIdLaborLineMesProg = 730;
constexpr quint16 kIdQVMesProgram = 1070;
constexpr quint16 kIdLayoutQuery = 496;
constexpr quint16 kIdLayoutQueryParam = 494;
constexpr quint16 kIdPortalPageLink = 497;
constexpr quint16 kIdPortalDataLink = 998;
constexpr quint16 kIdPortalReportLink = 521;
constexpr quint16 kIdLayoutQVSettingParam = 522;
constexpr quint16 kIdConditionLink = 572;
constexpr quint16 kIdObjectIDLink = 610;
// The property of a data source whose choice list holds nothing but the frame query sources, in
// place of the full data source list.
constexpr qint32 kPropObjectIDQuery = 12;

// The images of the property pane the lists use.
constexpr qint32 PR_TreeLine = 110;
constexpr qint32 PR_Borehole = 126;
constexpr qint32 PR_SondSerie = 9;
constexpr qint32 PR_Piezo = 158;
constexpr qint32 PR_Query = 90;
constexpr qint32 PR_SingleInv = 245;
constexpr qint32 PR_DatTypes = 40;

constexpr quint16 kMsgNoValuesWithoutObject = 2715;
constexpr quint16 kMsgAutomatic = 1038;
constexpr quint16 kMsgNotChosen = 3343;
constexpr quint16 kMsgAllDataTypes = 3325;
constexpr quint16 kMsgPiezometerNumber = 3248;
constexpr quint16 kMsgDataSequenceSummary = 4363;
constexpr quint16 kMsgObjectManagerQuery = 5884;
constexpr quint16 kMsgCalculatedParameters = 3308;
constexpr quint16 kMsgRowNumber = 4662;

constexpr qint32 kImageCalcGroup = 46;
constexpr qint32 kImageRowNumber = 110;
constexpr qint32 kImageSummaryTable = 9;
constexpr qint32 kImageGrainParameter = 274;
// The value kind of calculated object variables in the object variables tree.
constexpr qint32 kVarTypeRuntime = 3;

// All group nodes of calculated macros carry this one descriptor, the grain groups as well as the
// group of the row number. It therefore doesn't tell the groups apart, only caption and image do.
const QString kCalcPars = u"CALCPARS"_s;
// The trailing blank belongs to the prefix. It keeps frame queries apart from the fixed
// descriptors below: "-> Wells" is a frame query named Wells, whereas "->INVREP" and "->UTQREP"
// have no blank and don't match.
const QString kFrameQueryPrefix = u"-> "_s;
const QString kSummaryTable = u"%DSSUMTAB"_s;
const QString kAllPoints = u"->INVREP"_s;
const QString kObjectQuery = u"->UTQREP"_s;

// For the first entry of a list, which stands for no particular source or data type. Entries that
// do stand for one carry a descriptor in square brackets instead, and these have none.
QString inParentheses(quint16 Message) { return u'(' + GetResMessage(Message) + u')'; }

// The measuring-point descriptors and their table types, in list order.
struct TPointDescriptor {
    // A plain UTF-16 literal rather than a QString, so that the table can be constexpr; it is
    // converted with QString::fromUtf16 where an entry is built.
    const char16_t* Descriptor;
    quint16 TableType;
};
constexpr TPointDescriptor kPointDescriptors[] = {{u"->SMPREP", 9}, {u"->FILREP", 8}, {u"->LOCREP", 1}};

// One calculated grain-size parameter: its macro and caption.
struct TGrainMacro {
    const char16_t* Macro;
    quint16 Caption;
};
// The span only refers to one of the constant arrays below and owns nothing. The arrays have
// static storage, so the view stays valid for the whole run.
struct TGrainGroup {
    quint16 Caption;
    qint32 Image;
    std::span<const TGrainMacro> Macros;
};

// The order of the entries is the order of the nodes in the tree, here and in the other macro
// arrays.
constexpr TGrainMacro kCalculatedMacros[] = {
    {u"%GRAININDICATORS", 5404}, {u"%GRAINKeyName", 5412},     {u"%GRAIN_U", 5405},
    {u"%GRAIN_C", 5411},         {u"%GRAINKf_Beyer", 5406},    {u"%GRAINKf_BeyerLagerung", 8378},
    {u"%GRAINKf_Hazen", 5407},   {u"%GRAINKf_Seelheim", 5409}, {u"%GRAINKf_USBR", 5408},
    {u"%GRAINExNr", 5319},       {u"%GRAINExType", 5321},      {u"%GRAINExPerson", 5322},
    {u"%GRAINAccDate", 5323},    {u"%GRAINExDate", 5324},      {u"%GRAINComment", 1825},
    {u"%GRAINSoilType", 1822},   {u"%GRAINd10", 5391},         {u"%GRAINd30", 5392},
    {u"%GRAINd50", 5602},        {u"%GRAINd60", 5393},         {u"%GRAINd90", 5603}};
// The presieve group; the sieve group repeats it.
constexpr TGrainMacro kPresieveMacros[] = {
    {u"%GRAINWetMassF", 5313},   {u"%GRAINWaterPercent", 5314}, {u"%GRAINSampleMassF", 4801},
    {u"%GRAINDryMassF", 5798},   {u"%GRAINRemainderF", 4803},   {u"%GRAINLossF", 4804},
    {u"%GRAINLargestGrainFPre", 4805}};
constexpr TGrainMacro kHydrometerMacros[] = {
    {u"%GRAINAreometerName", 5780},        {u"%GRAINAreometerVolume", 5787},
    {u"%GRAINAreometerSquare", 5789},      {u"%GRAINAreometerLengthBody", 5790},
    {u"%GRAINAreometerLengthScale", 5786}, {u"%GRAINAreometerDiffBodyScale", 5307},
    {u"%GRAINAreometerConst", 5783},       {u"%GRAINDispersion", 5797},
    {u"%GRAINDryMassA", 4813},             {u"%GRAINMuA", 5470},
    {u"%GRAINDensity", 4817}};
constexpr TGrainMacro kAdditionalMacros[] = {
    {u"%GRAINDg", 5678}, {u"%GRAINFg", 5679}, {u"%GRAINDs", 5680}, {u"%GRAINKorngrp", 5681}, {u"%GRAINDIN18196", 9245}};

// Two groups share kPresieveMacros, so a macro added there shows up under both captions, and a
// chosen macro doesn't reveal which of the two it was picked from. As it stands the tree gets 5
// groups with 21, 7, 7, 11 and 5 macros.
constexpr TGrainGroup kGrainGroups[] = {
    {3308, 307, kCalculatedMacros}, {5695, 288, kPresieveMacros}, {5413, 288, kPresieveMacros},
    {5427, 290, kHydrometerMacros}, {5674, 379, kAdditionalMacros},
};

// Works from the constant tables alone. The tree is thus the same for every report and needs
// neither a data source nor a measurement description.
void buildGrainParameters(TKClass_KolvexTree& Tree)
{
    for (const TGrainGroup& group : kGrainGroups) {
        // A null parent puts the group at the top level of the tree; its macros are then hung
        // below the returned node.
        TKClass_KolvexTreeNode* node = Tree.AddNameDescriptorNode(nullptr, group.Caption, kCalcPars, group.Image,
                                                                  nullptr);
        for (const TGrainMacro& macro : group.Macros)
            Tree.AddNameDescriptorNode(node, macro.Caption, QString::fromUtf16(macro.Macro), kImageGrainParameter,
                                       nullptr);
    }
}

// Looks at the prefix only, so it also holds for a query name that no longer exists.
bool isFrameQueryDescriptor(const QString& Descriptor) { return Descriptor.startsWith(kFrameQueryPrefix); }

} // namespace
} // namespace TK_DrawReport_Editor_impl

// ---------------------------------------------------------------------------------------------
// Object selected first

TK_Kolvex* TKClass_DrawReport::TreeViewUI_DefaultClass()
{
    // Maps the kind of report to the nested object that holds its main settings. Without a report
    // there is nothing to select and the result is null.
    TKClass_Report* report = Report();
    if (!report)
        return nullptr;
    switch (report->ReportType()) {
    case grfrp_basic:
        // The columns of a basic report hang below the node of the column properties.
        return report->ReportColsDef();
    // Calculated reports differ by their second type: the four kinds laid out in columns share one
    // columns object, while the year statistic and the grain reports each have a settings object
    // of their own.
    case grfrp_calculated:
        switch (report->CalcReportType()) {
        case grfcrp_ListCompare:
        case grfcrp_Statistic:
        case grfcrp_Labor:
        case grfcrp_Plausi:
            return report->ReportCols();
        case grfcrp_YearStatistic:
            return report->ReportYearStat();
        case grfcrp_GrainF:
            return report->ReportGrainConfigF();
        case grfcrp_GrainA:
            return report->ReportGrainConfigA();
        case grfcrp_GrainMain:
            return report->ReportGrainConfigMain();
        case grfcrp_GrainFPre:
            return report->ReportGrainConfigFPre();
        // A calculated type without a case above selects the report itself, as the outer default
        // does for the remaining report types. A new type with its own settings object needs a
        // case here to be opened on it.
        default:
            return report;
        }
    default:
        return report;
    }
}

// ---------------------------------------------------------------------------------------------
// Choice lists

QString TKClass_DrawReport::TabList_GetInfoHint(qint32) const
{
    // The same text that BuildParameterTree gives as its hint, so lists and trees explain an empty
    // result alike. The property id plays no part.
    return GetResMessage(TK_DrawReport_Editor_impl::kMsgNoValuesWithoutObject);
}

// Appends the tables of the loaded frame object, group by group in a fixed order. The calls that
// ask the object itself stand between the calls by table type, so the position of a call here is
// the position of its entries in the list. BasicReport decides about the data sequence summary and
// nothing else.
void TKClass_DrawReport::AddFrameObjectTables(TStringList& List, bool BasicReport)
{
    using namespace TK_DrawReport_Editor_impl;
    TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject();
    const TKClass_KolvexObject* object = loaded ? loaded->LoadedObject() : nullptr;
    const TKClass_ObjectTypeDefinitions* definitions = loaded ? loaded->ObjectTypeDefinitions() : nullptr;
    // This also covers a missing loaded object, since object is null whenever loaded is. The use
    // of loaded below relies on it.
    if (!object || !definitions)
        return;
    const QString objectType = loaded->ObjectDescriptor();
    // One type after the other: the list keeps the order of the types.
    const auto addTypes = [&](std::initializer_list<qint32> Types) {
        for (const qint32 type : Types)
            definitions->AddTableNamesImages(List, MakeTableTypeSet({type}));
    };
    addTypes({18});
    object->LAYERS_AddTableNamesLV(List);
    addTypes({1, 9, 8, 3, 4, 5, 6, 7, 15});
    if (definitions->HasTableStructureByType(6, false, objectType)) {
        // One structure of type 6 stands for nine numbered entries. The number is plain in the
        // caption and padded to four digits in the descriptor: 1 gives [ABRT0001] and 9 gives
        // [ABRT0009].
        for (int i = 1; i <= 9; ++i)
            TabList_AddListItem(List,
                                GetResMessage(kMsgPiezometerNumber) + u' ' + QString::number(i) + u" [ABRT"_s +
                                    QString::number(i).rightJustified(4, u'0') + u']',
                                PR_Piezo);
    }
    addTypes({16, 10});
    object->DATASEQ_AddTableNamesLV(List);
    // The summary is no table of the type definitions, so it has to be added by hand.
    // AddFinalDescParameters uses the same descriptor for the node with the summary's fields.
    if (BasicReport)
        TabList_AddListItem(List, GetResMessage(kMsgDataSequenceSummary) + u" ["_s + kSummaryTable + u']',
                            PR_SondSerie);
    addTypes({22});
    object->HNM_AddTableNamesLV(List);
    addTypes({12, 13, 14});
    object->DYNMESDATA_AddTableNames(List);
}

// Offers measured data by kind of measuring point. Up to three entries depend on the type of the
// frame object, and the automatic entry closes the list. Without a database nothing is added at
// all.
void TKClass_DrawReport::AddMeasuringPointDescriptors(TStringList& List)
{
    using namespace TK_DrawReport_Editor_impl;
    if (!INFO_GetDatabase())
        return;
    TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject();
    const TKClass_ObjectTypeDefinitions* definitions = loaded ? loaded->ObjectTypeDefinitions() : nullptr;
    const TKClass_MeasurementDescription* description = INFO_GetINV();
    const TKClass_MeasurementInvTypes* invTypes = description ? description->GetInvTypes() : nullptr;
    // The entries by kind need the whole chain from the loaded object to the investigation types.
    // If one link is missing, the list falls back to the automatic entry below.
    if (loaded && loaded->LoadedObject() && definitions && invTypes) {
        const QString objectType = loaded->ObjectDescriptor();
        for (const TPointDescriptor& point : kPointDescriptors) {
            // Leads from table type to structure, description and investigation type, whose name
            // becomes the caption. A gap anywhere skips this kind and leaves the others: an object
            // type without a structure of type 8 gets no ->FILREP entry but can still get ->SMPREP
            // and ->LOCREP.
            const TKClass_TableStructure* structure =
                definitions->TableStructureByType(point.TableType, false, -1, objectType);
            const TKClass_TableDescription* table = structure ? structure->Description() : nullptr;
            const TKClass_MeasurementInvType* invType = table ? invTypes->FindInvType(table->Tab_InvestigationType())
                                                              : nullptr;
            if (invType)
                TabList_AddListItem(List,
                                    u"-}  "_s + invType->Name() + u" ["_s + QString::fromUtf16(point.Descriptor) +
                                        u']',
                                    PR_SingleInv);
        }
    }
    // Stands outside the condition on purpose of the list's minimum: with a database this entry is
    // present even if no object is loaded.
    TabList_AddListItem(List, u"-}  "_s + GetResMessage(kMsgAutomatic) + u" ["_s + kAllPoints + u']', PR_SingleInv);
}

void TKClass_DrawReport::AddQueryItems(TStringList& List)
{
    using namespace TK_DrawReport_Editor_impl;
    // The entry with the fixed descriptor comes first, ahead of the frame queries, whose number
    // varies.
    TabList_AddListItem(List, GetResMessage(kMsgObjectManagerQuery) + u" ["_s + kObjectQuery + u']', PR_Query);
    INFO_AddFrameQueryDataSources(List);
}

// Builds one of two lists. The first starts with the automatic entry and has the object's tables
// before the measuring points; the calculated one starts with the "not chosen" entry and has the
// measuring points first. CalculatedList is a parameter of its own because the quick view of a
// list comparison asks for the calculated list without looking at the report type.
void TKClass_DrawReport::AddDataSourceItems(TStringList& List, bool CalculatedList)
{
    using namespace TK_DrawReport_Editor_impl;
    const TKClass_Report* report = Report();
    if (!CalculatedList) {
        TabList_AddListItem(List, inParentheses(kMsgAutomatic), PR_Borehole);
        AddFrameObjectTables(List, true);
        AddMeasuringPointDescriptors(List);
        AddQueryItems(List);
        return;
    }
    TabList_AddListItem(List, inParentheses(kMsgNotChosen), PR_TreeLine);
    AddMeasuringPointDescriptors(List);
    // Among the calculated lists only that of a statistic offers the object's tables, and it does
    // so without the data sequence summary, hence the false.
    if (report && report->IsReportStatistic())
        AddFrameObjectTables(List, false);
    AddQueryItems(List);
}

// Chooses the list by the class id of the nested object and, for some classes, by the property.
// The first matching class settles the matter; for a class without a branch the list stays as it
// was passed in.
void TKClass_DrawReport::TabList_AddListItems(TK_Kolvex* PropKolvex, qint32 PropID, TStringList& List)
{
    using namespace TK_DrawReport_Editor_impl;
    TKClass_Report* report = Report();
    // Nothing can be chosen without a frame object or a database.
    if (!PropKolvex || !report || !INFO_GetElementOrDataBaseSV())
        return;
    // A null description doubles as the sign that there is no database: addDataTypes then adds
    // nothing, and the branches that test description themselves leave out their first entry too.
    TKClass_MeasurementDescription* description = INFO_GetDatabase() ? INFO_GetINV() : nullptr;
    const auto addDataTypes = [&] {
        if (description)
            description->GUI_BuildDataTypesList(nullptr, QString(), List);
    };
    if (PropKolvex->IsClassType(kIdDataSource)) {
        // Tested before the plugin check, so that a plugin report still gets its frame queries for
        // this property.
        if (PropID == kPropObjectIDQuery) {
            INFO_AddFrameQueryDataSources(List);
            return;
        }
        // Apart from the query property above, a plugin report is offered no data sources.
        if (report->IsReportPlugin())
            return;
        AddDataSourceItems(List, report->IsReportCalculated());
        return;
    }
    if (PropKolvex->IsClassType(kIdReportStat)) {
        // Added without a look at the description, so a statistic shows this entry even when there
        // are no data types to follow it.
        TabList_AddListItem(List, inParentheses(kMsgNotChosen), PR_TreeLine);
        addDataTypes();
        return;
    }
    if (PropKolvex->IsClassType(kIdSelector)) {
        // For a selector no choice means all data types, so the first entry differs from the "not
        // chosen" entry of the other lists.
        TabList_AddListItem(List, inParentheses(kMsgAllDataTypes), PR_DatTypes);
        addDataTypes();
        TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject();
        // Layers are offered next to the data types, but they come from the loaded object and not
        // from the measurement description. They can therefore appear without a database.
        if (report->CanUseLayerSelections() && loaded && loaded->LoadedObject())
            loaded->LoadedObject()->LAYERS_AddTableNamesLV(List);
        return;
    }
    if (PropKolvex->IsClassType(kIdListComparison) || PropKolvex->IsClassType(kIdLaborLineMesProg)) {
        // Unlike the list of the statistic, this one stays completely empty without a description.
        if (description) {
            TabList_AddListItem(List, inParentheses(kMsgNotChosen), PR_TreeLine);
            addDataTypes();
        }
        return;
    }
    if (PropKolvex->IsClassType(kIdQVListComparison)) {
        // Property 1 asks for the data source and property 2 for the data type. Other properties
        // of this class get no entries.
        if (PropID == 1) {
            AddDataSourceItems(List, true);
        } else if (PropID == 2 && description) {
            TabList_AddListItem(List, inParentheses(kMsgNotChosen), PR_TreeLine);
            addDataTypes();
        }
        return;
    }
    if (PropKolvex->IsClassType(kIdLayoutQVSetting))
        PORTAL_AddLayoutQVCNames(PropKolvex, List);
}

// ---------------------------------------------------------------------------------------------
// Parameter trees

QString TKClass_DrawReport::GetParameterTVName(const QString& ParameterName)
{
    return GetMESParameterTVName(ParameterName);
}

// Adds the fields of the table that the report's data source stands for, followed by the head
// tables if AddHeadTables is set. TableOptions reaches only the general case of the switch; the
// summary and the table types 1, 11 and 37 ignore it.
void TKClass_DrawReport::AddFinalDescParameters(TKClass_KolvexTree& Tree, quint32 TableOptions, bool AppendTableDesc,
                                                bool AddHeadTables)
{
    using namespace TK_DrawReport_Editor_impl;
    const TKClass_ObjectTypeDefinitions* definitions = INFO_GetOTD();
    const TKClass_Report* report = Report();
    if (!definitions || !report)
        return;
    const QString objectType = INFO_GetLTPDesc();
    // Kept as a lambda because two paths end with it, the early return of the summary report and
    // the regular end of the method. In both, the head tables come after the report's own fields.
    const auto headTables = [&] {
        if (!AddHeadTables)
            return;
        TLTO_BuildTVOptions options = lbtvo_addallheadtables | lbtvo_addsummaryheadtable;
        if (AppendTableDesc)
            options |= lbtvo_AppendTabDesc;
        definitions->BuildParameters(&Tree, nullptr, QString(), options, -1, -1, QString(), objectType);
    };
    // Has to come before the table type is looked up: the summary's fields are read from a table
    // that the loaded object creates, not from the type definitions.
    if (report->IsDataSequenceSummaryReport()) {
        if (const TKClass_LoadedKolvexObject* loaded = INFO_GetElementOrDataBaseSV();
            loaded && loaded->LoadedObject()) {
            // The table is created just to read its field definitions and is held by a local owner
            // that ends with this block. If it can't be created, the node below is still added,
            // but without fields.
            const TKOwned<TKClass_Table> summary = loaded->LoadedObject()->DATASEQ_CreateSummaryTable(false);
            TKClass_KolvexTreeNode* node = Tree.AddNameDescriptorNode(nullptr, kMsgDataSequenceSummary, kSummaryTable,
                                                                      kImageSummaryTable, nullptr);
            if (summary && summary->GetFieldDefs())
                summary->GetFieldDefs()->AddFieldNamesToTree(&Tree, node, {}, QString());
        }
        headTables();
        return;
    }
    const QString descriptor = GetFinalLogDataSourceDesc(report->DataSourceDescriptor());
    quint16 tableType;
    // For these two kinds the report itself fixes the table type, and the descriptor of the data
    // source isn't consulted. Only the remaining reports are resolved through it.
    if (report->IsDataSequenceReport())
        tableType = 11;
    else if (report->IsDynamicMeasurementReport())
        tableType = 37;
    else
        tableType = definitions->TableStructureTypeByDescriptorExt(descriptor, objectType);
    switch (tableType) {
    // Adds no table of its own; the tree then consists of the head tables, if they are wanted.
    case 1:
        break;
    case 37:
        if (const TKClass_LoadedKolvexObject* loaded = GetLoadedFrameObject(); loaded && loaded->LoadedObject())
            loaded->LoadedObject()->DYNMESDATA_BuildParameters(&Tree, nullptr, {}, QString());
        break;
    case 11:
        // The description is fetched by type and not taken from descriptor, because a data
        // sequence report gets here by its kind, whatever its data source says.
        definitions->BuildParameters(&Tree, nullptr, QString(), lbtvo_addsingletable, -1, -1,
                                     definitions->TableStructureDescByType(11, false, -1, objectType), objectType);
        break;
    default: {
        // The two values narrow the variables by table type; -1 and 255 are the general setting.
        // Mind that varType2 is passed before varType1: table type 9 hands over -1 and 4, table
        // type 19 hands over 2 and 1.
        qint32 varType2 = -1;
        qint32 varType1 = 255;
        if (tableType == 2 || tableType == 19) {
            varType2 = 2;
            varType1 = 1;
        } else if (tableType == 8) {
            varType1 = 12;
        } else if (tableType == 9) {
            varType1 = 4;
        }
        definitions->BuildParameters(&Tree, nullptr, QString(), TLTO_BuildTVOptions(TableOptions) | lbtvo_addsingletable,
                                     varType2, varType1, descriptor, objectType);
        // Adds a second table that goes with the chosen one: 18 with 19, and 22 with 23. It always
        // uses lbtvo_AppendTabDesc, independent of TableOptions.
        const auto companion = [&](quint16 Type) {
            definitions->BuildParameters(&Tree, nullptr, QString(), lbtvo_addsingletable | lbtvo_AppendTabDesc, -1, -1,
                                         definitions->TableStructureDescByType(Type, false, -1, objectType), objectType);
        };
        if (tableType == 19)
            companion(18);
        if (tableType == 23)
            companion(22);
        break;
    }
    }
    headTables();
}

// Joins two sources in one tree: the fields of the report's table with the head tables, then the
// investigation tables with measured values and their header fields.
void TKClass_DrawReport::BuildPlausibilityParameters(TKClass_KolvexTree& Tree)
{
    AddFinalDescParameters(Tree, 0, true, true);
    BuildInvTypeParameters(Tree, GetDataSourceInvType(), lbtvo_AddInvTables | lbtvo_AddMesswerte |
                                                             lbtvo_AddMesswerteHeader);
}

// Adds the comparison lists for those data types that the program lines of a laboratory report
// use. It builds the complete lists first and then prunes them, so the tree must not be displayed
// or counted between the two steps.
void TKClass_DrawReport::AddProgramComparisonLists(TKClass_KolvexTree& Tree)
{
    const TKClass_Report* report = Report();
    const TKClass_ReportLaborLines* lines = report && report->ReportLabor() ? report->ReportLabor()->LaborLines()
                                                                           : nullptr;
    const TKClass_MeasurementDescription* description = INFO_GetINV();
    if (!lines || !description || !description->GetDataTypes())
        return;
    QStringList codes;
    for (qsizetype i = 0; i < lines->Count(); ++i) {
        const TKClass_ReportLaborLine* line = lines->Line(i);
        // Text lines and program lines without a data type contribute nothing. A data type used by
        // several lines may be collected repeatedly, which does no harm because the codes are only
        // searched.
        if (line && line->LineType() == rplb_MesProg && line->LineMesProg() && !line->LineMesProg()->DatType().isEmpty())
            codes << line->LineMesProg()->DatType();
    }
    // Without a code the pruning would remove every list again, so they aren't built in the first
    // place.
    if (codes.isEmpty())
        return;
    // The lists of every data type, then only the programs' data types kept.
    const qsizetype before = Tree.Items()->Count();
    description->GetDataTypes()->COMPLISTS_BuildParameters(&Tree, nullptr);
    // The old count is also the index of the first new node. An unchanged count means that nothing
    // was added, and there would be no node at that index.
    if (Tree.Items()->Count() == before)
        return;
    auto* root = ObjectAs<TKClass_KolvexTreeNode>(Tree.Items()->CollectionItemClass(before));
    for (TKClass_KolvexTreeNode* type = root->GetFirstChild(); type;) {
        // Fetched before the node may be freed, since the freed node can no longer be asked for
        // its successor.
        TKClass_KolvexTreeNode* next = root->GetNextChild(type);
        // The data type is recognised by the code in square brackets in the node's caption, in any
        // case: a node "Chloride [cl]" stays if a program line has the data type CL. Changing the
        // form of these captions would empty the lists.
        if (!codes.contains(ExtractBracketed(type->Text(), u'[', u']'), Qt::CaseInsensitive))
            type->FreeMySelf();
        type = next;
    }
    // If no data type was left, the heading goes as well and the tree has no empty group.
    if (!root->HasChildren())
        root->FreeMySelf();
}

// Collects the macros that can stand in a column. The order of the tests matters: query reports
// come first because they too can be list comparisons, statistics or laboratory reports, and they
// take their fields from the query template instead of the database tables. PropKolvex matters
// just for laboratory reports.
void TKClass_DrawReport::BuildColumnParameters(TKClass_KolvexTree& Tree, bool AddHeadTables, bool AppendTableDesc,
                                               const TK_Kolvex* PropKolvex)
{
    TKClass_Report* report = Report();
    if (!report)
        return;
    // With AddHeadTables false no extra options are passed on, which is the case for conditions,
    // links and layout parameters.
    const quint32 tableOptions = AddHeadTables ? quint32(lbtvo_AddHeadTablesForPRBAndFil | lbtvo_AddTableLocvars) : 0u;
    const QString source = report->DataSourceDescriptor();
    const quint16 invType = GetDataSourceInvType();
    // A statistic merged over all frame objects offers its own statistic parameters only. The
    // fields of the source are left out in both statistic branches below.
    const bool merged = IsMergeAllMFrameObjectsStatistic();
    if (report->IsReportQuery()) {
        // List comparison and statistic exclude the data type tables of the query and add their
        // own parameters. The laboratory report and the plain query keep those tables and have the
        // data type description appended.
        if (report->IsListComparison()) {
            AddQueryTemplateStructures(source, Tree, lbtvo_DatTypeTabsExcluse | lbtvo_AppendTabDesc);
            if (const TKClass_ListComparison* comparison = report->ListComparison())
                comparison->BuildListComparisonParameters(Tree);
        } else if (report->IsReportStatistic()) {
            if (!merged)
                AddQueryTemplateStructures(source, Tree, lbtvo_DatTypeTabsExcluse | lbtvo_AppendTabDesc);
            if (const TKClass_ReportStat* stat = report->ReportStat())
                stat->BuildReportStatParameters(Tree);
        } else if (report->IsLaborReport()) {
            AddQueryTemplateStructures(source, Tree, lbtvo_AppendTabDesc | lbtvo_AppendDatTypeDesc);
            if (TKClass_ReportLabor* labor = report->ReportLabor())
                labor->AddLaborParameters(Tree);
        } else {
            AddQueryTemplateStructures(source, Tree, lbtvo_AppendTabDesc | lbtvo_AppendDatTypeDesc);
        }
        return;
    }
    if (report->IsSVDataReport()) {
        AddFinalDescParameters(Tree, tableOptions, AppendTableDesc, AddHeadTables);
        return;
    }
    if (report->IsListComparison()) {
        // Asks for the header fields of the measurements but not for the measured values
        // themselves; the comparison adds its own parameters next.
        BuildInvTypeParameters(Tree, invType, tableOptions | lbtvo_AddInvTables | lbtvo_AddMesswerteHeader);
        if (const TKClass_ListComparison* comparison = report->ListComparison())
            comparison->BuildListComparisonParameters(Tree);
        return;
    }
    if (report->IsReportStatistic()) {
        const TKClass_ReportStat* stat = report->ReportStat();
        if (!merged) {
            // A statistic of this kind evaluates table fields and therefore gets the macros of the
            // table, the others those of the investigation type.
            if (stat && stat->IsReportBaseAndQueryStatistic())
                AddFinalDescParameters(Tree, tableOptions, AppendTableDesc, AddHeadTables);
            else
                BuildInvTypeParameters(Tree, invType, tableOptions | lbtvo_AddInvTables);
        }
        if (stat)
            stat->BuildReportStatParameters(Tree);
        return;
    }
    if (report->IsLaborReport()) {
        // Looks up the chain of owners for a text line. A null PropKolvex counts as not below one
        // and leads to the general laboratory macros.
        const bool belowText =
            PropKolvex && PropKolvex->GetParentClassSelf(TK_KolvexClass::Of<TKClass_ReportLaborLineText>());
        if (belowText) {
            // Inside a text line the measured values can be used directly, and neither the
            // laboratory parameters nor the comparison lists are added.
            BuildInvTypeParameters(Tree, invType, lbtvo_AddInvTables | lbtvo_AddHeadTablesForPRBAndFil |
                                                      lbtvo_AddMesswerte | lbtvo_AddMesswerteHeader);
            return;
        }
        BuildInvTypeParameters(Tree, invType, lbtvo_AddInvTables | lbtvo_AddHeadTablesForPRBAndFil);
        if (TKClass_ReportLabor* labor = report->ReportLabor())
            labor->AddLaborParameters(Tree);
        AddProgramComparisonLists(Tree);
        return;
    }
    // Reached by the calculated reports without a branch above, plausibility reports among them.
    // They get the measured values together with the header fields.
    BuildInvTypeParameters(Tree, invType, tableOptions | lbtvo_AddInvTables | lbtvo_AddMesswerte |
                                              lbtvo_AddMesswerteHeader);
    if (report->IsPlausiReport())
        if (const TKClass_PlausiCalculator* calculator = report->PlausiCalculator())
            calculator->BuildPlausiCalculatorParameters(Tree);
}

// Chooses the macro tree by the nested object being edited. Each branch fills the tree and
// returns, so the order of the tests decides; classes without a branch end at the column macros.
// The result is true on every path, also when nothing was added, so it doesn't tell whether the
// tree has entries.
bool TKClass_DrawReport::BuildParameterTree(TK_Kolvex* PropKolvex, qint32 PropID, TKClass_KolvexTree* Tree,
                                            QString& InfoHint)
{
    using namespace TK_DrawReport_Editor_impl;
    // Set before any check, so the caller has an explanation at hand when one of the checks below
    // leaves the tree empty.
    InfoHint = GetResMessage(kMsgNoValuesWithoutObject);
    TKClass_Report* report = Report();
    if (!Tree || !PropKolvex || !report || !INFO_GetElementOrDataBaseSV())
        return true;
    const QString source = report->DataSourceDescriptor();
    const bool query = report->IsReportQuery();
    const quint16 invType = GetDataSourceInvType();
    if (PropKolvex->IsClassType(kIdGrainMain)) {
        buildGrainParameters(*Tree);
        return true;
    }
    if (PropKolvex->IsClassType(kIdColTextParams)) {
        // The only call that asks for the head tables and for the appended table description. The
        // other nested objects get the shorter form of the same macros.
        BuildColumnParameters(*Tree, true, true, PropKolvex);
        TKClass_KolvexTreeNode* node = Tree->AddNameDescriptorNode(nullptr, kMsgCalculatedParameters, kCalcPars,
                                                                   kImageCalcGroup, nullptr);
        Tree->AddNameDescriptorNode(node, kMsgRowNumber, u"%ROWNUMBER"_s, kImageRowNumber, nullptr);
        return true;
    }
    if (PropKolvex->IsClassType(kIdTableSelection)) {
        // The same three-way choice returns for the selector: a query gives its template's fields,
        // a source with a measurement descriptor gives the investigation type, and anything else
        // gives the fields of the table.
        if (query)
            AddQueryTemplateStructures(source, *Tree, lbtvo_AppendTabDesc | lbtvo_AppendDatTypeDesc);
        else if (report->ReportDataSource() && report->ReportDataSource()->HasMessReportDesc())
            BuildInvTypeParameters(*Tree, invType, lbtvo_AddInvTables | lbtvo_AddMesswerte | lbtvo_AddMesswerteHeader);
        else
            AddFinalDescParameters(*Tree, 0, true, false);
        return true;
    }
    if (PropKolvex->IsClassType(kIdSelector)) {
        auto* selector = ObjectAs<TKClass_Selector>(PropKolvex);
        if (query) {
            AddQueryTemplateStructures(source, *Tree, lbtvo_AppendTabDesc | lbtvo_AppendDatTypeDesc);
        } else if (report->ReportDataSource() && report->ReportDataSource()->HasMessReportDesc()) {
            // For measured data the selector builds the tree itself, which needs both the database
            // and its measurement description. Without them this part adds nothing.
            if (selector && INFO_GetDatabase() && INFO_GetINV())
                selector->BuildParameters(Tree, nullptr, INFO_GetINV());
        } else {
            AddFinalDescParameters(*Tree, 0, false, false);
        }
        // A selector that picks something other than a data type gets the table of its selection
        // object in addition to the fields added above.
        if (selector && !selector->IsDataTypeSelection()) {
            if (const TKClass_ObjectTypeDefinitions* definitions = INFO_GetOTD())
                definitions->BuildParameters(Tree, nullptr, QString(), lbtvo_addsingletable, -1, -1,
                                             selector->SelectionObject(), INFO_GetLTPDesc());
        }
        return true;
    }
    if (PropKolvex->IsClassType(kIdListComparisonParam)) {
        if (query) {
            AddQueryTemplateStructures(source, *Tree, lbtvo_DatTypeTabsOnly | lbtvo_AppendDatTypeDesc |
                                                          lbtvo_NumberFieldsOnly);
        } else if (INFO_GetDatabase() && INFO_GetINV()) {
            // The parameters come from the data type of the comparison list, found by way of the
            // report's comparison and its base. If any of these is missing, the tree stays empty
            // and the hint applies.
            const TKClass_ListComparison* comparison = report->ListComparison();
            const TKClass_ListComparisonBase* base = comparison ? comparison->Base() : nullptr;
            if (const TKClass_MeasurementDataType* dataType =
                    base ? INFO_GetINV()->DATATYPE_COMPLEX_FindDataType(base->DataType()) : nullptr)
                dataType->BuildParameters(Tree, nullptr, kVarTypeRuntime, QString());
        }
        return true;
    }
    if (PropKolvex->IsClassType(kIdReportStatParam)) {
        const TKClass_ReportStat* stat = report->ReportStat();
        // Decides what a statistic value may refer to: fields of the table or query for this kind,
        // measured values for the other. Both query variants are limited to number fields.
        if (stat && stat->IsReportBaseAndQueryStatistic()) {
            if (query)
                AddQueryTemplateStructures(source, *Tree, lbtvo_AppendTabDesc | lbtvo_AppendDatTypeDesc |
                                                              lbtvo_NumberFieldsOnly);
            else
                AddFinalDescParameters(*Tree, 0, false, false);
        } else if (query) {
            AddQueryTemplateStructures(source, *Tree, lbtvo_DatTypeTabsOnly | lbtvo_AppendDatTypeDesc |
                                                          lbtvo_NumberFieldsOnly);
        } else {
            BuildInvTypeParameters(*Tree, invType, lbtvo_AddMesswerte);
        }
        return true;
    }
    if (PropKolvex->IsClassType(kIdLaborLineParam)) {
        if (query)
            AddQueryTemplateStructures(source, *Tree, lbtvo_DatTypeTabsOnly | lbtvo_AppendDatTypeDesc);
        else
            BuildInvTypeParameters(*Tree, invType, lbtvo_AddMesswerte | lbtvo_AddMesswerteHeader);
        return true;
    }
    if (PropKolvex->IsClassType(kIdYearStat)) {
        BuildInvTypeParameters(*Tree, invType, lbtvo_AddMesswerte);
        return true;
    }
    if (const auto* design = ObjectAs<TKClass_KReportCellDesign>(PropKolvex)) {
        // A record condition tests the data of the row, so it needs the column macros. For the
        // other conditions the design supplies the parameters itself.
        if (design->CellConditionType() != tcd_recordcondition)
            design->BuildCellTextParameters(*Tree);
        else
            BuildColumnParameters(*Tree, false, false, PropKolvex);
        return true;
    }
    if (const auto* condition = ObjectAs<TKClass_KLConditionLink>(PropKolvex)) {
        // The same distinction as for the cell design, with the branches the other way round.
        if (condition->ConditionLinkType() == tcl_recordcondition)
            BuildColumnParameters(*Tree, false, false, PropKolvex);
        else
            condition->BuildCellTextParameters(*Tree);
        return true;
    }
    // The object variables of the frame object's type (runtime values).
    const auto objectVariables = [&] {
        if (const TKClass_ObjectTypeDefinitions* definitions = INFO_GetOTD())
            definitions->BuildParameters(Tree, nullptr, QString(), lbtvo_locvars, -1, kVarTypeRuntime, QString(),
                                         INFO_GetLTPDesc());
    };
    if (PropKolvex->IsClassType(kIdLayoutQuery)) {
        PORTAL_AddLayoutQueryNames(PropKolvex, *Tree);
        return true;
    }
    if (PropKolvex->IsClassType(kIdLayoutQueryParam) || PropKolvex->IsClassType(kIdLayoutQVSettingParam)) {
        // The object variables go in ahead of the column macros and so stand at the top of the
        // tree.
        objectVariables();
        BuildColumnParameters(*Tree, false, false, PropKolvex);
        return true;
    }
    // The links and the other nested objects of a column take the column macros.
    BuildColumnParameters(*Tree, false, false, PropKolvex);
    // What follows is added to the column macros already in the tree. A class that matches none of
    // these tests keeps just those macros.
    if (PropKolvex->IsClassType(kIdPortalPageLink) || PropKolvex->IsClassType(kIdPortalDataLink)) {
        PORTAL_AddPortalInformation(*Tree, 1);
    } else if (PropKolvex->IsClassType(kIdPortalReportLink)) {
        // Property 1 gets the portal information; for the other properties the link itself lists
        // the report names.
        if (PropID == 1)
            PORTAL_AddPortalInformation(*Tree, 2);
        else if (const auto* request = ObjectAs<TKClass_KLGetPortalReport>(PropKolvex))
            request->AddReportNames(*Tree);
    } else if (PropKolvex->IsClassType(kIdObjectIDLink)) {
        objectVariables();
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Quick view

bool TKClass_DrawReport::QView_HasQVSelectors(TStringList* List)
{
    // Asks both places of the data source that can hold quick-view selectors, the preselection and
    // the table selection. List may be null if only the answer is wanted.
    const TKClass_Report* report = Report();
    const TKClass_ReportDataSource* source = report ? report->ReportDataSource() : nullptr;
    if (!source)
        return false;
    const TKClass_PreSelection* pre = source->PreSelection();
    const TKClass_TableSelection* table = source->TableSelection();
    // Both results are taken before they are joined. Written directly as an or-expression, a hit
    // in the preselection would skip the table selection, and its selectors would be missing from
    // List.
    const bool preHas = pre && pre->HasQVSelectors(List);
    const bool tableHas = table && table->HasQVSelector(List);
    return preHas || tableHas;
}

bool TKClass_DrawReport::QView_SelectorParamChange(const QString& SelectorName, const QString& Parameter)
{
    const TKClass_Report* report = Report();
    const TKClass_ReportDataSource* source = report ? report->ReportDataSource() : nullptr;
    if (!source)
        return false;
    TKClass_PreSelection* pre = source->PreSelection();
    TKClass_TableSelection* table = source->TableSelection();
    // Here too both are called in any case, because each of them takes over the new parameter
    // during the call. If both have a selector of this name, both have to change.
    const bool preTook = pre && pre->HasChangedQVSelectors(SelectorName, Parameter);
    const bool tableTook = table && table->HasChangedQVSelector(SelectorName, Parameter);
    return preTook || tableTook;
}

// Answers with this element if its report can serve the given quick-view setting, and with null
// otherwise. QView_DoPropChange uses the same answer as its check before it changes the report.
TKClass_GraphicElementar* TKClass_DrawReport::QView_IAmQVClassHandler(TK_Kolvex* QVSetting)
{
    using namespace TK_DrawReport_Editor_impl;
    const TKClass_Report* report = Report();
    if (!QVSetting || !report)
        return nullptr;
    if (QVSetting->IsClassType(kIdQVListComparison))
        return report->IsListComparison() ? this : nullptr;
    if (QVSetting->IsClassType(kIdQVMesProgram)) {
        QString dataType;
        QString program;
        bool withDataType = true;
        // Only the return value counts here; the three variables exist because the call demands
        // them.
        return report->GetMesProgram(dataType, program, withDataType) ? this : nullptr;
    }
    if (QVSetting->IsClassType(kIdQVSelection))
        return QView_HasQVSelectors(nullptr) ? this : nullptr;
    return nullptr;
}

// Copies the present state of the report into the setting, the opposite direction of
// QView_DoPropChange. True means that the class of the setting is known, not that values were
// found: without a comparison base the setting keeps what it had.
bool TKClass_DrawReport::QView_PrepareConfigClass(TK_Kolvex* QVSetting)
{
    const TKClass_Report* report = Report();
    if (!report)
        return false;
    if (auto* list = ObjectAs<TKClass_QVC_ListComparison>(QVSetting)) {
        const TKClass_ListComparison* comparison = report->ListComparison();
        const TKClass_ListComparisonBase* base = comparison ? comparison->Base() : nullptr;
        if (base) {
            list->DataType = base->DataType();
            list->SetListGroup(base->ListGroup());
            list->SetListname(base->Listname());
        }
        return true;
    }
    if (auto* program = ObjectAs<TKClass_QVC_MesProgram>(QVSetting)) {
        QString dataType;
        QString name;
        bool withDataType = true;
        // The return value isn't needed, since the variables already hold defaults. Whatever the
        // call doesn't set goes on as an empty text or, for the data type choice, as true.
        report->GetMesProgram(dataType, name, withDataType);
        program->SetDatType(dataType);
        program->SetMesProgram(name);
        program->WithDatTypeSelect = withDataType;
        return true;
    }
    return false;
}

void TKClass_DrawReport::QView_DoPropChange(TK_Kolvex* QVSetting, quint16)
{
    TKClass_Report* report = Report();
    // Settings this report can't serve end here, so the code below can count on a list comparison
    // or on a laboratory program being present.
    if (!report || QView_IAmQVClassHandler(QVSetting) != this)
        return;
    if (const auto* list = ObjectAs<TKClass_QVC_ListComparison>(QVSetting)) {
        const TKClass_ListComparison* comparison = report->ListComparison();
        TKClass_ListComparisonBase* base = comparison ? comparison->Base() : nullptr;
        if (!base)
            return;
        // Group and name are written back, but not the data type, although
        // QView_PrepareConfigClass hands it to the setting.
        base->SetListGroup(list->ListGroup());
        base->SetListname(list->Listname());
        CreateElementPicturesCalcDrawDC();
        return;
    }
    if (const auto* program = ObjectAs<TKClass_QVC_MesProgram>(QVSetting)) {
        // The pictures are rebuilt only if the report accepted the program. The list comparison
        // above rebuilds them after each call, without checking for a difference.
        if (report->SetMesProgram(program->DatType(), program->MesProgram()))
            CreateElementPicturesCalcDrawDC();
    }
}

// ---------------------------------------------------------------------------------------------
// Object variables and frame queries

bool TKClass_DrawReport::LOCVARS_AddInfoOK(qint32 VariableType, TLTO_CalculatedLocTypeVars& Variables)
{
    const TKClass_Report* report = Report();
    // VariableType arrives as a character code. Only the two parentheses are answered here, and
    // only for a list comparison; false means that nothing was added to Variables.
    if (!report || !report->IsListComparison() || (VariableType != u'(' && VariableType != u')'))
        return false;
    const TKClass_ListComparison* comparison = report->ListComparison();
    const TKClass_ListComparisonBase* base = comparison ? comparison->Base() : nullptr;
    if (!base)
        return false;
    // The numbers passed to Add are the character codes of the parentheses, 40 for the opening and
    // 41 for the closing one, so each value is filed under the VariableType that was asked for.
    // The first yields the list group, the second the list name.
    if (VariableType == u'(')
        Variables.Add(40, base->ListGroup());
    else
        Variables.Add(41, base->Listname());
    return true;
}

// Serves two purposes: it follows the renaming of a frame query and reports the query in use to
// List. An empty OldName skips the renaming, and a null List skips the reporting.
void TKClass_DrawReport::DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, TStringList* List)
{
    using namespace TK_DrawReport_Editor_impl;
    const TKClass_Report* report = Report();
    TKClass_ReportDataSource* source = report ? report->ReportDataSource() : nullptr;
    if (!source || !isFrameQueryDescriptor(source->DataSource()))
        return;
    // Compares the whole descriptor, case included. With OldName A and NewName B the source "-> A"
    // becomes "-> B", while "-> A2" stays as it is.
    if (!OldName.isEmpty() && source->DataSource() == kFrameQueryPrefix + OldName)
        source->SetDataSource(kFrameQueryPrefix + NewName);
    // Comes after the renaming, so List receives the descriptor with the new name. It is added
    // without a check for duplicates at this point.
    if (List)
        List->Add(source->DataSource());
}
