#pragma once

// STORED FORMAT: the report element is stored in graphic documents and layouts. A change needs a
// round-trip test.

#include "graphics/document/KL_OBJ.h"   // TFlexPages
#include "graphics/document/KolvexReportElement.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "reports/grid/TK_GraphicDrawReport.h"   // owned by the element
#include "tables/K3_TC.h"   // TSVO_InterpretationTypes

#include <QtCore/QString>

#include <functional>

class TKClass_KQSingleQuery;
class TKClass_KReport;
class TKClass_KolvexObject;
class TKClass_LoadedKolvexObject;
class TKClass_ReportDataSource;
class TKClass_Table;
class TKClass_KReportCell;
class TKClass_Report;
class TKClass_ReportParams;

// Where a measurement table builder is called from (the interpretation options differ).
enum TReportInterpretationUse : quint8 {
    riu_BasicMeasuredValues,
    riu_BasicQuery,
    riu_LaborQuery,
    riu_LaborMeasuredValues,
    riu_Plausibility,
    riu_MergedMeasuredValues,
    riu_MergedQuery
};

// The report element (class id 250, element kind KLOT_ELTable): the placement (1) and the report
// definition (2). It computes a drawn grid from the data of its group, lays the grid's lines out
// over at most 1000 pages (repeating dynamic captions at the top of each page) and draws one
// page at a time under a heading row. Lengths are 1/10 mm of the page.
class TKClass_DrawReport : public TKClass_GraphicElementar, public IKolvexReportElement {
    TK_DECLARE_CLASS(TKClass_DrawReport, TKClass_GraphicElementar)
public:
    static constexpr quint8 ObjReportParams = 2;
    // The most pages one report is laid out over.
    static constexpr qint32 MaxPages = 1000;
    // CalcError when more pages would be needed.
    static constexpr quint8 ErrorTooManyPages = 4;
    // Placeholder colours (Windows colour values, red in the low byte): no project database, a
    // grid that failed to lay out, no lines.
    static constexpr quint32 ErrorNoDatabase = 0xFF0000;
    static constexpr quint32 ErrorLayout = 0x0000FF;
    static constexpr quint32 ErrorNoLines = 0xFF00FF;

    TKClass_ReportParams* ReportParams() const;
    // The report definition of the parameters; none.
    TKClass_Report* Report() const;

    // ---- Run time ----
    // The computed grid; none.
    TKClass_GraphicDrawReport* GraphicDrawReport() const { return FGraphicDrawReport.get(); }
    // Replaces the computed grid (a grid made elsewhere, or none); its parent becomes the element.
    void SetGraphicDrawReport(TKOwned<TKClass_GraphicDrawReport> Grid);
    TFlexPages FlexPages;
    QString LastPluginError;

    // CalcOK and a grid exists.
    bool CanDrawReport() const;
    // The heading is drawn even without a grid.
    bool DrawHeadersWithoutData() const;
    // The report page shown on the graphic's page: the active page itself within PageCount, page 1
    // on every page for a single page with SinglePageContinue; false when none is.
    bool CheckDrawReport(qint32& Page) const;
    bool CheckDrawReportOnPage(qint32 GraphicPage, qint32& Page) const;
    // The heading height of a report page.
    qint32 PageHeaderHeight(qint32 Page) const;
    // The measuring-point type for parameter trees: 9 samples, 8 filters, else 1.
    quint8 GetDataSourceInvType();
    // The element lies in a multi-object frame and merges all its objects into one statistic.
    bool IsMergeAllMFrameObjectsStatistic();

    // ---- IKolvexReportElement ----
    void DATA_DefineCols(const TStringList& Macros) override;
    void SetReportDataSourceDescriptor(const QString& Descriptor) override;
    QList<QStringList> ReportContentRows() override;
    // The AGS lines of the grid (nothing without one). With ColumnCount 0 the lines of the first
    // column's final title come first and its second line (the group's heading) sets the count
    // of comma-separated fields. The content lines follow, line breaks in cells giving lines of
    // their own; AGS 3 lines of 230 characters or more continue their last field on "<CONT>"
    // lines.
    void IntExportToAGS(TStringList& Lines, qint32& ColumnCount, bool AGS4) override;
    // The headings and the grid into the sheet (headings only from line 0); LineIndex becomes
    // the row after the last one written. Unchanged without a grid.
    void IntExportToExcel(TEXO_Excel& Workbook, qint32 SheetIndex, qint32& LineIndex) override;

    // ---- Exports of the grid (TK_DrawReport_Export.cpp) ----
    // One heading per report column: its column name, else (without final title) its text macro
    // with "$" as blanks, else its final title (as plain text for an RTF title); line breaks
    // become blanks. Empty headings are left out.
    void ProduceHeader(TStringList& List);
    // The heading line and the content lines (line breaks in cells as blanks, lines without text
    // left out), fields holding the separator, a quote or a line break quoted.
    void GetAsCSV(TStringList& List, QChar Separator);
    // Asks for a file (4690, recent folder "ExportCSVReports") and writes the CSV lines with the
    // list separator in the system code page, lines ended by CR LF. Nothing without a grid or
    // when the dialog is cancelled.
    void ExportToCSV() override;
    // CalcOK and the grid has lines.
    bool CanExportToExcel() override;

    // ---- Plug-in reports (TK_DrawReport_Plugin.cpp) ----
    // The grid of the plug-in the report names, from its service over the installed report
    // plug-in caller: the request (the database's plug-in parameters of the group's objects and
    // the frame query, or without a database, when the plug-in allows it, the module and the
    // solution) goes to the service, whose class XML becomes the grid. None without a name, for
    // an unknown plug-in, without a database unless the plug-in runs without data, and when the
    // service answers nothing; failures leave 3548 with the name (and the failure's message) in
    // LastPluginError. The request is passed to the caller only, never kept.
    TKOwned<TKClass_GraphicDrawReport> CalcPluginReport();
    // Asks for a file (4704, recent folder "ExportExcelReports") and saves a workbook of the
    // report on sheet 1, then offers to open it. Nothing without a grid or when cancelled.
    void ExportToExcel() override;
    // YPos plus the page's heading height and the heights of its lines; YPos for a page not drawn.
    qint32 GetPagePictEnd(qint32 Page) override;

    // ---- Computation per report kind ----
    // The interpretation options the measurement table builders get for the use.
    static TSVO_InterpretationTypes InterpretationOptions(TReportInterpretationUse Use,
                                                          const TKClass_ReportDataSource& Source);
    // A report grid of one column per report column, computed by the group's measurement data
    // list from the table's rows (of the listed points), then cleaned as the data source asks;
    // none without table, for an ordinary table without records, without the group's
    // measurement data list, scale properties or project database.
    TKOwned<TKClass_KReport> CreateKReportFromTable(TKClass_KolvexObject* Object, const TKClass_Table* Table,
                                                   const TStringList* INVIDs, quint16 TRC);
    // The grid of one object: an object-data report from its data table, data sequence, data-
    // sequence summary or dynamic measurement table (filtered by the data source's selections);
    // none for the other reports.
    TKOwned<TKClass_KReport> CalcSingleObjectReport(TKClass_LoadedKolvexObject* Object, const TStringList& INVIDs,
                                                   const QString& FrameObjectID, qint32 FrameObjectType,
                                                   TKClass_KQSingleQuery* SourceQuery);
    // The list comparison of the measured values of the INVIDs (or of the source query's result
    // for a query report) against the list of the report's settings; the automatic parameter
    // set is generated first.
    TKOwned<TKClass_KReport> CalcListComparisonReport(TKClass_KolvexObject* Object, const TStringList& INVIDs,
                                                      const QString& FrameObjectID, qint32 FrameObjectType,
                                                      TKClass_KQSingleQuery* SourceQuery);
    // The laboratory-control report of the measured values of the INVIDs (laboratory options)
    // or of the source query's result: its grid, or, for several analyses in a multi-object
    // frame, no grid while the values are collected for the frame's one grid (an object whose
    // fields differ from the first object's is named in the graphic's error list).
    TKOwned<TKClass_KReport> CalcLaborReport(TKClass_KolvexObject* Object, const TStringList& INVIDs,
                                             const QString& FrameObjectID, qint32 FrameObjectType,
                                             TKClass_KQSingleQuery* SourceQuery);
    // The plausibility report of the measured values of the INVIDs or of the source query's
    // result (plausibility options): the table with the rules' messages, the records the
    // presentation keeps.
    TKOwned<TKClass_KReport> CalcPlausiReport(TKClass_KolvexObject* Object, const TStringList& INVIDs,
                                              const QString& FrameObjectID, qint32 FrameObjectType,
                                              TKClass_KQSingleQuery* SourceQuery);
    // The values of a laboratory or plausibility report: the source query's result for the frame
    // object (a query report; a failing query goes to the graphic's error list) or the summary
    // table of the INVIDs' measured values, with the interpretation options of the use.
    TKOwned<TKClass_Table> KindValues(TKClass_KolvexObject* Object, const TStringList& INVIDs,
                                      const QString& FrameObjectID, qint32 FrameObjectType,
                                      TKClass_KQSingleQuery* SourceQuery, TReportInterpretationUse Use);
    // The table the calculated kinds compute from: the source query's result for the frame
    // object (a query report) or the summary table of the INVIDs' measured values.
    TKOwned<TKClass_Table> CalculationValues(TKClass_KolvexObject* Object, const TStringList& INVIDs,
                                             const QString& FrameObjectID, qint32 FrameObjectType,
                                             TKClass_KQSingleQuery* SourceQuery);
    // The statistics of the measured values of the INVIDs (or of the source query's result):
    // one block of result records per measuring point, or one for the object when the points
    // are merged; statistics of object data or a query go to CalcStammdatenStatisticReport.
    TKOwned<TKClass_KReport> CalcStatisticReport(TKClass_KolvexObject* Object, const TStringList& INVIDs,
                                                 const QString& FrameObjectID, qint32 FrameObjectType,
                                                 TKClass_KQSingleQuery* SourceQuery);
    // Measured values or a query result of one object: a basic report from the summary table of
    // the points' measured values (loaded into the group first) or from the source query's
    // result for the frame object (a failing query goes to the graphic's error list); none
    // without project database or the group's measurement data list, for a query report without
    // source query, and for the calculated kinds other than the list comparison and statistics.
    TKOwned<TKClass_KReport> CalcMeasuredValuesReport(TKClass_KolvexObject* Object, const TStringList& INVIDs,
                                                     const QString& FrameObjectID, qint32 FrameObjectType,
                                                     TKClass_KQSingleQuery* SourceQuery);
    // The INVIDs the data source's object-id query (a frame query of the group, run with
    // DISTINCT for its template's INVID destination field) delivers for the frame object, in
    // delivery order; false when no object-id query applies or no result was loaded.
    bool CheckObjectIDQuery(qint32 FrameObjectType, const QString& FrameObjectID, TStringList& INVIDs);
    // A query report computed once for the whole query, for the frame object or the database's
    // description object; none without source query or such an object.
    TKOwned<TKClass_KReport> CalcMultiObjectReportOneStep();
    // Statistics over object data or a query of one object: the object's data table of the final
    // descriptor or its data sequence (an empty one when missing) filtered for the INVIDs and the
    // data source's selections, or the source query's result for the frame object.
    TKOwned<TKClass_KReport> CalcStammdatenStatisticReport(TKClass_KolvexObject* Object, const TStringList& INVIDs,
                                                          const QString& FrameObjectID, qint32 FrameObjectType,
                                                          TKClass_KQSingleQuery* SourceQuery);
    // The filtered copy of the object's statistics source table (never none for an object).
    TKOwned<TKClass_Table> StatisticSourceTable(TKClass_KolvexObject* Object, const TStringList& INVIDs);
    // One statistics grid over the measured values of all objects of the multi-object frame
    // (merged options, the tables of every object collected before the results are written;
    // a cancel keeps what was collected), for a new empty object in the first object's language.
    TKOwned<TKClass_KReport> CalculateCompleteMFrameStatistic();
    // One statistics grid over the object data of all objects of the multi-object frame, or
    // over the source query run once for all objects; none without parameters or objects.
    TKOwned<TKClass_KReport> CalculateMFrameStammdatenStatistic();
    // The group's measurement data list after loading the grain-size data type "K78" for the
    // points; none when loading fails.
    TKClass_MesdataInvidList* LoadGrainData(const TStringList& INVIDs);
    // A new drawn grid of the grain-size analyses stored for the points, after loading them, in
    // the order of the points: the sieve, pre-sieving or hydrometer table or the line of grain
    // parameters the kind names (empty without any analysis).
    TKOwned<TKClass_GraphicDrawReport> CalcGrainReport(const TStringList& INVIDs, quint8 Kind);
    // The annual statistics of the measured values of the points (loaded into the group before)
    // computed by the group's measurement data list within the settings' date window and laid
    // out as the annual table; none without settings, project database or measurement data list.
    TKOwned<TKClass_GraphicDrawReport> CalcYearStatistic(const TStringList& INVIDs);
    // Of the frame object's points, after loading their measured values.
    TKOwned<TKClass_GraphicDrawReport> CalcSFrameYearStatistic();
    // Of the points of all objects of the multi-object frame (a cancel keeps those gathered).
    TKOwned<TKClass_GraphicDrawReport> CalcMFrameYearStatistic();
    // Object by object in a multi-object frame (only MFrameObjIndex when set; cancel between
    // objects keeps what was computed; page breaks between objects with PageBreakOnNewObject),
    // else for the frame object.
    TKOwned<TKClass_KReport> CalcObjectReport();

    // ---- Editor support (TK_DrawReport_Editor.cpp) ----
    // The nested object a property tree selects first: the columns (below the column properties
    // of a basic report), the annual statistics or the grain-size configuration of the kind; the
    // report definition for an unknown or plug-in kind.
    TK_Kolvex* TreeViewUI_DefaultClass() override;
    // Message 2715.
    QString TabList_GetInfoHint(qint32 PropID) const override;
    // The choice lists of the nested objects (data sources, data types, tables, queries).
    void TabList_AddListItems(TK_Kolvex* PropKolvex, qint32 PropID, TStringList& List) override;
    // The macro trees of the nested objects; the hint is message 2715; true.
    bool BuildParameterTree(TK_Kolvex* PropKolvex, qint32 PropID, TKClass_KolvexTree* Tree, QString& InfoHint) override;
    // The fields of the data source's table (AddHeadTables adds the head tables,
    // AppendTableDesc appends the table descriptions).
    void AddFinalDescParameters(TKClass_KolvexTree& Tree, quint32 TableOptions, bool AppendTableDesc,
                                bool AddHeadTables);
    // The tree of a plausibility rule: the data-source table with both flags, then the
    // measuring-point parameters with their measured values.
    void BuildPlausibilityParameters(TKClass_KolvexTree& Tree);
    QString GetParameterTVName(const QString& ParameterName) override;
    // The selectors of the pre-selection and the table selection of the data source.
    bool QView_HasQVSelectors(TStringList* List) override;
    bool QView_SelectorParamChange(const QString& SelectorName, const QString& Parameter) override;
    // The element serves the list comparison (450) of a list-comparison report, the measurement
    // program (1070) when the report has one, and the selection (500) when it has selectors.
    TKClass_GraphicElementar* QView_IAmQVClassHandler(TK_Kolvex* QVSetting) override;
    bool QView_PrepareConfigClass(TK_Kolvex* QVSetting) override;
    // The comparison list or the program taken over; the element recomputed on the screen (a
    // program only when the report accepts it).
    void QView_DoPropChange(TK_Kolvex* QVSetting, quint16 ChangeCode) override;
    // A list comparison adds its group (kind 40) or list (kind 41).
    bool LOCVARS_AddInfoOK(qint32 VariableType, TLTO_CalculatedLocTypeVars& Variables) override;
    // "-> old" becomes "-> new"; a frame-query descriptor is listed (after the change).
    void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, TStringList* List) override;

    // ---- Element operations ----
    // The element name, else message 3033 "Report".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 71; }
    QString GetObjName() override;
    void LoadSgnSymTabs(const QString& DefaultSignLib) override;
    // An edit below a column's conditional cell design, the annual statistics, a grain-size
    // configuration, a laboratory text line or a footer line computes the grid again; any other
    // refreshes the grid's column defaults and heading, then the base redraws or recalculates.
    void PropertyChangeRedraw(TK_Kolvex* Sender) override;
    void PropertyChangeCalcDraw(TKolvexDC& CalcDC, TK_Kolvex* Sender) override;
    void DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                      const TWO_System& World) override;
    // A plain move: corner marks of 5 pixels at the shifted rectangle; else the base's rubber band.
    void DrawFaks(TKolvexDC& DC, qint32 Mode, qint32 ByX, qint32 ByY, qint32 Corner, const TWO_System& World) override;
    // Width XWide, no depth range; CanDrawReport.
    bool GetMinElWide(qint32 UserWidth, qint32& Width, double& TopDepth, double& BottomDepth) override;
    using TKClass_GraphicElementar::GetMinElWide;
    // Lays the grid's lines out over pages.
    void CalcDraw(TKolvexDC& CalcDC) override;
    qint32 GetPageC() override { return FlexPages.PageCount; }
    bool KeepInSectionBreakOff() override { return CalcOK; }
    // On a layer table: the 1-based index in the whole grid of the line under the point.
    void GetRightInfo(TK_Kolvex* Page, const QPoint& Point, TKL_RightInfo& RightInfo) override;
    void GetProblemInfo(TKL_ProblemInfo& ProblemInfo) override;
    quint8 GetDataSourceType() override;
    bool DisableMFrameObjektListWork() override;
    // The grid again from the data of the group (none without its measurement data list), the
    // report grid turned into the drawn grid with the footers of basic and statistics reports;
    // with a loop selector first in the pre-selection once per loop value, the lines of the
    // later grids appended to the first.
    void CreateElementPictures() override;
    void ClearElementPictures() override;
    // A grid with at least one line.
    bool HasPict() override;
    // The grid's cells, separated by the list separator, one text line per grid line.
    QString PORTAL_RenderText() override;
    // One area per cell of the drawn page whose link parameters carry a request.
    void PORTAL_GetLinkMap(const TWO_System& World, TKClass_LinkMapItems& LinkMap) override;
    void AfterInitProperties() override;

protected:
    TKClass_DrawReport() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    void InitHelpClassID() override;

private:
    // Starts a new page at the line; false when the page limit is reached.
    bool StartPage(qint32 FirstLine);
    // The cells of the page's lines with their rectangles, columns marked empty left out.
    void ForEachPageCell(qint32 Page,
                         const std::function<void(const TKClass_KReportCell& Cell, const TKRect& Rect)>& Visit) const;
    // The drawn grid computed once by the routes of the report kind and frame; none.
    TKOwned<TKClass_GraphicDrawReport> ComputeGrid();
    // The first grid is the result; a later one with lines is appended (after a page break
    // when the data source asks for it).
    void AppendObjectGrid(TKOwned<TKClass_KReport>& Result, TKOwned<TKClass_KReport> Grid) const;
    // The single step of one object: its data sequences loaded when the report needs them, then
    // CalcSingleObjectReport, the grid appended to the result.
    void CalcSingleStep(TKOwned<TKClass_KReport>& Result, TKClass_LoadedKolvexObject* Loaded,
                        const TStringList& INVIDs, const QString& FrameObjectID, qint32 FrameObjectType,
                        TKClass_KQSingleQuery* SourceQuery);
    // A grain-size report of a single-object frame: the data source's points of the frame object,
    // with the grain-size data type and its result field in the database; none otherwise.
    TKOwned<TKClass_GraphicDrawReport> CalcSingleFrameGrainReport();
    void CalcObjectStep(TKOwned<TKClass_KReport>& Result, TKClass_LoadedKolvexObject* Loaded, TStringList& INVIDs,
                        const QString& FrameObjectID, qint32 FrameObjectType, TKClass_KQSingleQuery* SourceQuery);
    bool NeedsNewGridFor(const TK_Kolvex* Sender) const;
    void RefreshGridOptions();
    // The report's column macros: the data-source table, measuring-point or query fields and the
    // calculated fields of the kind (AddHeadTables: the head tables; AppendTableDesc: the table
    // descriptions).
    void BuildColumnParameters(TKClass_KolvexTree& Tree, bool AddHeadTables, bool AppendTableDesc,
                               const TK_Kolvex* PropKolvex);
    // The data-source list of a basic or calculated report.
    void AddDataSourceItems(TStringList& List, bool CalculatedList);
    void AddFrameObjectTables(TStringList& List, bool BasicReport);
    void AddMeasuringPointDescriptors(TStringList& List);
    void AddQueryItems(TStringList& List);
    // The comparison lists ("%LCVALUE:" macros) of the data types the laboratory report's program
    // lines name.
    void AddProgramComparisonLists(TKClass_KolvexTree& Tree);
    // The table type of a descriptor in the frame object's object types; 0.
    quint16 TableTypeOfDescriptor(const QString& Descriptor);

    TKOwned<TKClass_GraphicDrawReport> FGraphicDrawReport;
};

// The element's class and the conversion of old report tables.
void RegisterDrawReportClass();
