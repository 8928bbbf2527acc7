#pragma once

#include "core/model/TK_Kolvex.h"
#include "tables/K3_TC.h"   // TSVO_InterpretationTypes

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <map>
#include <set>
#include <utility>

class IKolvexPreSelection;
class TKClass_KolvexObject;
class TKClass_MeasurementDataType;
class TKClass_FieldDefs;
class TKClass_MeasurementDescription;
class TKClass_Record;
class TKClass_Table;
class TKClass_Tables;
class TPJO_Database;
class TStringList;

class TKClass_MesdataInvidList;

// What MakeMesSondi builds a data sequence from (the loaded measurements of the list).
struct TKMesSondiRequest {
    const TKClass_MeasurementDescription* Description = nullptr;
    const TKClass_KolvexObject* Object = nullptr;
    // 0 over the sample's interval, 1 at its middle, 2 at its top.
    quint8 PointDisplay = 0;
    const IKolvexPreSelection* PreSelection = nullptr;
    // The data type's descriptor, then the prefixes of the optional macro.
    QStringList DataTypes;
    QStringList INVIDs;
    // 4 samples, 5 measuring point, 6 filters.
    quint8 SourceKind = 0;
    QString OptionalMacro;
    QString AngleField;
    QString EndDepthField;
    QString MesField;
};

// What MakeQuerySondi builds a data sequence from: the frame result of a query.
struct TKQuerySondiRequest {
    const TKClass_KolvexObject* Object = nullptr;
    const TKClass_Table* QueryResult = nullptr;
    // The legend macro templates of the series; their resolved texts come back in LegendTexts
    // (empty for a link parameter).
    QStringList LegendMacros;
    QStringList* LegendTexts = nullptr;
    const IKolvexPreSelection* PreSelection = nullptr;
    quint8 SourceKind = 7;
    QString OptionalMacro;
    QString DepthField;
    QString ParamName;
    QString ObjectID;
    qint32 ObjectType = 0;
};

// What CalcDataTimeLine builds the points of a time-line series from.
struct TKDataTimeLineRequest {
    const TKClass_MeasurementDescription* Description = nullptr;
    const TKClass_KolvexObject* Object = nullptr;
    // The sample id goes to field 5 of each point.
    bool UseSMPIds = false;
    bool SortByTime = true;
    // The special macros and the legend macros of the series (templates); their resolved texts
    // come back, one per template, in SpecialTexts and LegendTexts when given.
    QStringList SpecialMacros;
    QStringList* SpecialTexts = nullptr;
    QStringList LegendMacros;
    QStringList* LegendTexts = nullptr;
    // An empty numeric value counts as 0.
    bool NULLNumericToZero = false;
    // The point-label macro; empty for no label.
    QString TextMacro;
    // The parameter formula, its references "$CODE:FIELD$".
    QString Formula;
    double SerieEnd = 0;
    double SerieStart = 0;
    bool UseSerieRange = false;
    const IKolvexPreSelection* PreSelection = nullptr;
    // The data types of the formula; the first one's samples give the points.
    QStringList DataTypes;
    // The measuring point's id, or the frame object's id for a query.
    QString ObjectID;
    // 0: the points come from the query result, otherwise from the loaded measurements.
    quint8 DataSourceType = 1;
    qint32 FrameObjectType = 0;
    // The query's result for the frame object, its fields named "CODE.FIELD".
    const TKClass_Table* QueryResult = nullptr;
};

// What every chart-series builder reads: the records of the selected objects (the loaded
// measurements of the object ids, or the frame result of a query), the record selection, the
// legend macros and the point-label macro.
struct TKChartSerieRequest {
    const TKClass_MeasurementDescription* Description = nullptr;
    const TKClass_KolvexObject* Object = nullptr;
    // The legend macro templates of the series; their resolved texts come back in LegendTexts
    // when given (for the first object id, or the query's first record).
    QStringList LegendMacros;
    QStringList* LegendTexts = nullptr;
    // The condition every record must meet, its fields "$CODE:FIELD$"; empty for all records.
    QString TableSelection;
    const IKolvexPreSelection* PreSelection = nullptr;
    // The data types of the formulas; the first one's samples are the records.
    QStringList DataTypes;
    QStringList INVIDs;
    // 0: the records come from the query result, otherwise from the loaded measurements.
    quint8 DataSourceType = 1;
    QString FrameObjectID;
    qint32 FrameObjectType = 0;
    // The query's result for the frame object, its fields named "CODE.FIELD".
    const TKClass_Table* QueryResult = nullptr;
    // The point-label macro (column 2); empty for no label.
    QString TextMacro;
};

// The triangle: the formulas of the right, upper and left edge.
struct TKTriangleSerieRequest : TKChartSerieRequest {
    QString RightFormula;
    QString UpperFormula;
    QString LeftFormula;
};

// The XY chart: the formulas of both axes, the x axis' categories and where the values come from.
struct TKXYSerieRequest : TKChartSerieRequest {
    // The field (or "$field$" reference) the points are ordered by; empty keeps the record order.
    QString SortField;
    QString YFormula;
    QString XFormula;
    // The records are the categories of the x axis: column 7 takes the label macro, column 0 the
    // distance formula's value when there is one (else the record's position).
    bool RecordsBuildXCategories = false;
    QString CategoriesLabel;
    QString DistanceFormula;
    // The values come from the object's dynamic measurement data (">DYM:") or from its data
    // sequences (">DS:", those named), not from measurements.
    bool DynamicMeasurementData = false;
    bool DataSequenceData = false;
    QStringList DataSequenceNames;
};

// The hydrochemical diagrams of the chart kinds.
enum TKHydroChemDiagram : quint8 { khcd_Piper, khcd_Durov, khcd_Genese };

// The Piper, Durov and formation diagrams: the kind's parameter list (not owned), evaluated per
// record by the installed hydrochemical evaluation, which leaves its protocol with the list.
struct TKHydroChemSerieRequest : TKChartSerieRequest {
    TKHydroChemDiagram Diagram = khcd_Piper;
    TK_Kolvex* DiagParams = nullptr;
};

// The Schoeller diagram: one formula per category, in order.
struct TKSchoellerSerieRequest : TKChartSerieRequest {
    QStringList Formulas;
    // The first parameter sits on the axis: parameter a is category a, else a + 1.
    bool StartOnAxis = true;
    // The calculation protocol, one entry per formula that could not be computed.
    QString* Protokoll = nullptr;
};

// The circle chart: the formulas of the radius (the axis parameter) and of the angle.
struct TKCircleSerieRequest : TKChartSerieRequest {
    QString SortField;
    QString RadiusFormula;
    QString AngleFormula;
};

// The grain-size chart: the sum curve (else the distribution curve) of the grain-size analyses
// of the samples.
struct TKGrainSerieRequest : TKChartSerieRequest {
    bool DrawSum = true;
};

// The single charts' parameter list as CalculateSingleChartsValues uses it (the charts implement
// it over their parameter list).
class IKolvexSingleChartValues {
public:
    // Statistics over the whole input table into one output record; false when the first
    // parameter carries no statistic function.
    virtual bool PrepareStatisticTable(const TKClass_Table& Input, TKClass_Table& Output) = 0;
    virtual void SetValuesFromRecord(const TKClass_Record& Record, const TKClass_FieldDefs& FieldDefs) = 0;
    virtual void AttachResultsToRecord(TKClass_Record& Record) const = 0;

protected:
    ~IKolvexSingleChartValues() = default;
};

struct TKSingleChartsRequest : TKChartSerieRequest {
    IKolvexSingleChartValues* Params = nullptr;
};

// One column of a report grid from an object's data table: the cells of the rows of the points
// listed (all rows without a list), each the report column's text macro translated with the
// row in the translation number, with its conditional design and link. The report column and
// the grid column are classes of the reports (the report builder reads them); the cells are
// appended to the grid column.
struct TKReportColumnRequest {
    TKClass_KolvexObject* Object = nullptr;   // not owned
    const TKClass_Table* Table = nullptr;
    double AngleFactor = 1;
    quint16 TRC = 0;
    const TK_Kolvex* ReportCol = nullptr;
    QStringList INVIDs;
    TK_Kolvex* Column = nullptr;
};

// What MakeSummaryTable builds one result table from: the loaded values of the listed measuring
// points and data types (the first data type's records are the samples, the others joined to
// them), filtered by the pre-selection and the table selection, shaped by the interpretation
// options.
struct TKSummaryTableRequest {
    const TKClass_MeasurementDescription* Description = nullptr;
    const TKClass_KolvexObject* Object = nullptr;
    QStringList INVIDs;
    QStringList DataTypes;
    const IKolvexPreSelection* PreSelection = nullptr;
    // The condition every record must meet (fields "CODE:FIELD"); empty for all records.
    QString TableSelection;
    TSVO_InterpretationTypes Options;
};

// What the report calculators (CalcLV, CalcStatistic, CalcStammdatenStatistic,
// CalcYearStatistic) compute a result table from. The settings are the report kind's
// (the list comparison, statistics or annual statistics settings of the reports); the report
// builder reads them.
struct TKReportCalcRequest {
    const TKClass_MeasurementDescription* Description = nullptr;
    const TKClass_KolvexObject* Object = nullptr;
    TK_Kolvex* Settings = nullptr;   // not owned
    // The values: the summary table of the points' measured values or the query's result
    // (list comparison, statistics), or the object tables (statistics of object data, one per
    // object of a merged frame). The annual statistics read the list's loaded values instead.
    QList<const TKClass_Table*> Sources;
    QStringList INVIDs;
    QStringList DataTypes;
    const IKolvexPreSelection* PreSelection = nullptr;
    // The statistics: all measuring points (or all objects) as one; otherwise one block per
    // point (measured values) or the last source's first record as master data (object data).
    bool Merged = false;
};

// Where the measurements of a project database are read and copied. The loaded-measurement
// holders (library measurements_data, above the project database) implement it and install it at
// start (KolvexMeasurementDataLoader of db/project/PJ_MeasurementDataLoader.h gives the one of a
// database); tests give their own rows.
class IKolvexMeasurementDataLoader {
public:
    virtual ~IKolvexMeasurementDataLoader() = default;
    // The measurement description the data types are looked up in.
    virtual TKClass_MeasurementDescription& MeasurementDescription() = 0;
    // The records of the data type for the measurement points into the table (the point's id in
    // field 0, the table named by the data type's code), filtered by the pre-selection when one
    // is given; false when the user cancelled.
    virtual bool LoadMeasurementDataType(const QStringList& INVIDs, TKClass_MeasurementDataType& DataType,
                                         TKClass_Table& Table, const IKolvexPreSelection* PreSelection) = 0;
    // Copies the samples of a complex data type (its root records with all their sub records)
    // whose measuring-point ids match the pattern into the destination, each root's new id the
    // prefix followed by the rest of its old id (from character 11), DestinationType being
    // the data type of the destination database; false when the user cancelled.
    virtual bool CopyComplexDataType(TKClass_MeasurementDataType& SourceType, TPJO_Database& Destination,
                                     TKClass_MeasurementDataType& DestinationType, const QString& Pattern,
                                     const QString& Prefix) = 0;
    // Writes carried measurements of a complex data type under the measuring-point id into the
    // loader's database: Tables holds a table per data type of SourceType's tree (named by its
    // code, the records in that data type's complete field list, sub records pointing to their
    // parents' sample ids). The values are matched by field name to the data types of the same
    // codes below DestinationType (a data type of the loader's database); each root record is
    // written with its sub records under new sample ids, the links following the new parents.
    virtual void InsertComplexDataType(TKClass_MeasurementDataType& SourceType, const TKClass_Tables& Tables,
                                       TKClass_MeasurementDataType& DestinationType, const QString& INVID) = 0;
    // The builders of data-sequence values from measurements (TKClass_MesdataInvidList's
    // MakeMesSondi and MakeQuerySondi pass to them); the loaders of the measurement data
    // implement them, nothing is built here.
    virtual void BuildMesSondi(const TKClass_MesdataInvidList& Data, const TKMesSondiRequest& Request,
                               TKClass_Table& Target)
    {
        Q_UNUSED(Data);
        Q_UNUSED(Request);
        Q_UNUSED(Target);
    }
    virtual void BuildQuerySondi(const TKQuerySondiRequest& Request, TKClass_Table& Target)
    {
        Q_UNUSED(Request);
        Q_UNUSED(Target);
    }
    // The builder of time-line points (TKClass_MesdataInvidList's CalcDataTimeLine passes to it).
    virtual void BuildDataTimeLine(const TKClass_MesdataInvidList& Data, const TKDataTimeLineRequest& Request,
                                   TKClass_Table& Target)
    {
        Q_UNUSED(Data);
        Q_UNUSED(Request);
        Q_UNUSED(Target);
    }
    // The builders of chart series (TKClass_MesdataInvidList's Make...Serie and
    // CalculateSingleChartsValues pass to them).
    virtual void BuildTriangleSerie(const TKClass_MesdataInvidList& Data, const TKTriangleSerieRequest& Request,
                                    TKClass_Table& Target)
    {
        Q_UNUSED(Data);
        Q_UNUSED(Request);
        Q_UNUSED(Target);
    }
    virtual void BuildXYSerie(const TKClass_MesdataInvidList& Data, const TKXYSerieRequest& Request,
                              TKClass_Table& Target)
    {
        Q_UNUSED(Data);
        Q_UNUSED(Request);
        Q_UNUSED(Target);
    }
    virtual void BuildHydroChemSerie(const TKClass_MesdataInvidList& Data, const TKHydroChemSerieRequest& Request,
                                     TKClass_Table& Target)
    {
        Q_UNUSED(Data);
        Q_UNUSED(Request);
        Q_UNUSED(Target);
    }
    virtual void BuildSchoellerSerie(const TKClass_MesdataInvidList& Data, const TKSchoellerSerieRequest& Request,
                                     TKClass_Table& Target)
    {
        Q_UNUSED(Data);
        Q_UNUSED(Request);
        Q_UNUSED(Target);
    }
    virtual void BuildCircleSerie(const TKClass_MesdataInvidList& Data, const TKCircleSerieRequest& Request,
                                  TKClass_Table& Target)
    {
        Q_UNUSED(Data);
        Q_UNUSED(Request);
        Q_UNUSED(Target);
    }
    virtual void BuildGrainSerie(const TKClass_MesdataInvidList& Data, const TKGrainSerieRequest& Request,
                                 TKClass_Table& Target)
    {
        Q_UNUSED(Data);
        Q_UNUSED(Request);
        Q_UNUSED(Target);
    }
    virtual void BuildSingleChartsValues(const TKClass_MesdataInvidList& Data, const TKSingleChartsRequest& Request,
                                         TKClass_Table& ResultTable)
    {
        Q_UNUSED(Data);
        Q_UNUSED(Request);
        Q_UNUSED(ResultTable);
    }
    // The summary table of measured values (TKClass_MesdataInvidList's MakeSummaryTable).
    virtual void BuildSummaryTable(const TKClass_MesdataInvidList& Data, const TKSummaryTableRequest& Request,
                                   TKClass_Table& Target)
    {
        Q_UNUSED(Data);
        Q_UNUSED(Request);
        Q_UNUSED(Target);
    }
    // The report builders: nothing here.
    virtual void BuildKReportColumn(const TKClass_MesdataInvidList& Data, const TKReportColumnRequest& Request)
    {
        Q_UNUSED(Data);
        Q_UNUSED(Request);
    }
    // The report calculators: nothing here.
    virtual void BuildCalcLV(const TKClass_MesdataInvidList& Data, const TKReportCalcRequest& Request,
                         TKClass_Table& Result)
    {
        Q_UNUSED(Data);
        Q_UNUSED(Request);
        Q_UNUSED(Result);
    }
    virtual void BuildCalcStatistic(const TKClass_MesdataInvidList& Data, const TKReportCalcRequest& Request,
                         TKClass_Table& Result)
    {
        Q_UNUSED(Data);
        Q_UNUSED(Request);
        Q_UNUSED(Result);
    }
    virtual void BuildCalcStammdatenStatistic(const TKClass_MesdataInvidList& Data, const TKReportCalcRequest& Request,
                         TKClass_Table& Result)
    {
        Q_UNUSED(Data);
        Q_UNUSED(Request);
        Q_UNUSED(Result);
    }
    virtual void BuildCalcYearStatistic(const TKClass_MesdataInvidList& Data, const TKReportCalcRequest& Request,
                         TKClass_Table& Result)
    {
        Q_UNUSED(Data);
        Q_UNUSED(Request);
        Q_UNUSED(Result);
    }
};

// The options of LoadDataGraphic (a set).
enum TKInvidListLoadOption : quint8 {
    // The sub data types of a complex data type are loaded with it.
    ivllo_LoadComplexSubDatTypes = 1 << 0,
    // The tables of the points need no structures of their own (graphics read the values only).
    ivllo_WithoutTableStructures = 1 << 1,
};
using TKInvidListLoadOptions = quint8;

// The object stored as class XML in the text (its first element names the class), read through
// the hardened reader; none for an empty text, an unregistered class or a text that does not
// read.
TKOwned<TK_Kolvex> KolvexClassFromXMLText(const QString& Text);

// The id the class-id table gives the list.
constexpr quint16 MesdataInvidListClassID = 1104;

// Measurement data loaded for the intervals of one object (class id 1104): per interval id
// (INVID) a list of data tables, one per data type, each named by the data type's code. A
// run-time list: it holds no stored properties.
class TKClass_MesdataInvidList : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MesdataInvidList, TK_Kolvex)
public:
    // Distributes the rows of a loaded data table (interval id in field 0) over the intervals:
    // each interval gets, under the table's descriptor, a table with a copy of its structure and
    // copies of its rows (appended to what it holds already).
    void AddDataTable(const TKClass_Table& Table);
    // The data tables of the interval (not owned), none when nothing was loaded for it.
    TKClass_Tables* FindInvid(const QString& INVID) const;
    TKClass_Tables* GetInvid(const QString& INVID) const { return FindInvid(INVID); }
    // The interval ids with data, ascending.
    QStringList Invids() const;
    void ClearData();

    // Loads the records of the data types (codes, at any level of the description; unknown
    // codes are passed over) for the measurement points into the list. A point and data type
    // loaded before is not read again, so that several elements may ask for the same data.
    // False when the user cancelled: the reads completed until then stay, the cancelled one is
    // dropped.
    // Each data type's records pass the pre-selection when one is given.
    bool LoadDataGraphic(IKolvexMeasurementDataLoader& Loader, const TStringList& INVIDs,
                         const TStringList& DataTypes, TKInvidListLoadOptions Options,
                         const IKolvexPreSelection* PreSelection = nullptr);
    // Everything loaded is dropped (ClearData).
    void UnloadData();
    // Fills the measurement-data macros "$CODE:FIELD$" of a text for the location id INVID:
    // the field of the first record of data type CODE (the given data table's first row of the
    // interval when it is of that data type, else the loaded data), numbers and dates as shown,
    // escaped for RTF when AsRTF. A data type without record gives an empty text; a code that is
    // neither loaded nor in the description, or a field the data type lacks, leaves the macro.
    void MakeGrfText(const TKClass_MeasurementDescription* Description, const TKClass_KolvexObject* Object,
                     QString& Text, bool AsRTF, const QString& INVID, const TKClass_Table* DataTable) const;
    // The grain-size analysis of the point: the class stored in the field "GRZRESULT" of the
    // first record of its loaded "K78" data; none when there is none or its class is unknown.
    TKOwned<TK_Kolvex> GetGrainMain(const QString& INVID) const;
    // Data-sequence values (field 0 depth, 1 value text, 2 macro text, 3 angle) appended to the
    // target from the loaded measurements, by the loader's builder.
    void MakeMesSondi(IKolvexMeasurementDataLoader& Loader, const TKMesSondiRequest& Request,
                      TKClass_Table& Target) const;
    // The same from the frame result of a query, sorted by depth.
    static void MakeQuerySondi(IKolvexMeasurementDataLoader& Loader, const TKQuerySondiRequest& Request,
                               TKClass_Table& Target);
    // Time-line points appended to the target by the loader's builder: field 0 the sample's date
    // and time in days, 1 the formula's value (both with 8 decimals), 2 the point-label text,
    // 5 the sample id when asked; the resolved legend and special macros come back in the
    // request's lists.
    void CalcDataTimeLine(IKolvexMeasurementDataLoader& Loader, const TKDataTimeLineRequest& Request,
                          TKClass_Table& Target) const;
    // The points of chart series, appended to the target by the loader's builders: column 0 x,
    // 1 y (fixed decimals with "."), 2 the point-label text, further columns by kind; the resolved
    // legend macros come back in the request's list.
    // Triangle: x = r / s + (u / s) / 2 and y = 0.866 u / s with s = l + u + r, 6 decimals.
    void MakeTriangleSerie(IKolvexMeasurementDataLoader& Loader, const TKTriangleSerieRequest& Request,
                           TKClass_Table& Target) const;
    void MakeXYSerie(IKolvexMeasurementDataLoader& Loader, const TKXYSerieRequest& Request,
                     TKClass_Table& Target) const;
    // The three diagrams (the request's Diagram is set by each).
    void MakeGeneseSerie(IKolvexMeasurementDataLoader& Loader, TKHydroChemSerieRequest Request,
                         TKClass_Table& Target) const;
    void MakePiperSerie(IKolvexMeasurementDataLoader& Loader, TKHydroChemSerieRequest Request,
                        TKClass_Table& Target) const;
    void MakeDurovSerie(IKolvexMeasurementDataLoader& Loader, TKHydroChemSerieRequest Request,
                        TKClass_Table& Target) const;
    void MakeSchoellerSerie(IKolvexMeasurementDataLoader& Loader, const TKSchoellerSerieRequest& Request,
                            TKClass_Table& Target) const;
    void MakeCircleSerie(IKolvexMeasurementDataLoader& Loader, const TKCircleSerieRequest& Request,
                         TKClass_Table& Target) const;
    void MakeGrainSerie(IKolvexMeasurementDataLoader& Loader, const TKGrainSerieRequest& Request,
                        TKClass_Table& Target) const;
    // The single charts' result table: one record of statistics over all records, or, when the
    // parameters carry no statistic, one record per record.
    void CalculateSingleChartsValues(IKolvexMeasurementDataLoader& Loader, const TKSingleChartsRequest& Request,
                                     TKClass_Table& ResultTable) const;
    // One column of a report grid, by the loader's report builder.
    void CalcKReportColumn(IKolvexMeasurementDataLoader& Loader, const TKReportColumnRequest& Request) const;
    // The report calculators, by the loader's report builder: the list comparison's result
    // lines, the statistics of measured values, the statistics of object data or a query, and
    // the annual statistics (per record field 0 the year label, 1-12 the months, 13-15 the
    // half-years and the year, 16/17 the minimum and its date, 18/19 the maximum and its date).
    void CalcLV(IKolvexMeasurementDataLoader& Loader, const TKReportCalcRequest& Request, TKClass_Table& Result) const;
    void CalcStatistic(IKolvexMeasurementDataLoader& Loader, const TKReportCalcRequest& Request,
                       TKClass_Table& Result) const;
    void CalcStammdatenStatistic(IKolvexMeasurementDataLoader& Loader, const TKReportCalcRequest& Request,
                                 TKClass_Table& Result) const;
    void CalcYearStatistic(IKolvexMeasurementDataLoader& Loader, const TKReportCalcRequest& Request,
                           TKClass_Table& Result) const;
    // One result table of the loaded measured values, by the loader's summary builder.
    void MakeSummaryTable(IKolvexMeasurementDataLoader& Loader, const TKSummaryTableRequest& Request,
                          TKClass_Table& Target) const;

protected:
    TKClass_MesdataInvidList() = default;
    void FreeRuntimeFields() override;

private:
    std::map<QString, TKOwned<TK_Kolvex>> FData;   // INVID -> TKClass_Tables
    // The (INVID, data-type code) pairs LoadDataGraphic read, both in upper case.
    std::set<std::pair<QString, QString>> FLoaded;
};
