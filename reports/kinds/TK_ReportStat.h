#pragma once

// STORED FORMAT: statistics settings are stored with every report definition. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"
#include "reports/kinds/ReportsKindsTypes.h"

#include <QtCore/QString>

class TKClass_FieldDefs;
class TKClass_KolvexTree;
class TKClass_Record;
class TKClass_ReportStatParam;
class TKClass_Table;
class TKClass_ReportStatAutoParams;
class TKClass_ReportStatBlankDataOption;
class TKClass_ReportStatParams;
class TStringList;

// The grouping of values by time (one byte).
enum TMESTimePeriod : quint8 { repStat_none, repStat_monthly, repStat_annually };
// Each measuring point by itself, or all measuring points of one object together (one byte).
enum TMESMergeMethod : quint8 { repStat_NoMerge, repStat_MergeINVsOfLocation };

// What the statistics report asks of the data source of its report definition (ident 4 of the
// report definition, class id 249); the reports library's data source implements it.
class IKolvexReportStatDataSource {
public:
    // A statistics report over object data or a query: the data source is no measurement
    // descriptor and not empty.
    virtual bool IsReportBaseAndQueryStatistic() const = 0;

protected:
    ~IKolvexReportStatDataSource() = default;
};

// The frame key of the statistics report over object data or a query: the frame-class registry
// maps it to the location-data frame, which edits MergeAllMFrameObjects (property 1) only. No
// properties, no stream id.
class TKFrame_ReportStatLocData : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_ReportStatLocData, TK_Kolvex)
protected:
    TKFrame_ReportStatLocData() = default;
};

// The settings of the statistics report (class id 357): its parameters, the grouping by time,
// the merging of measuring points and the treatment of missing data.
class TKClass_ReportStat : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ReportStat, TK_Kolvex)
public:
    static constexpr quint8 PropMergeAllMFrameObjects = 1;
    static constexpr quint8 PropTimePeriod = 2;
    static constexpr quint8 ObjManuellParams = 3;
    static constexpr quint8 PropMergeMethod = 4;
    static constexpr quint8 PropParameterSourceType = 5;
    static constexpr quint8 PropParameterSource = 6;
    static constexpr quint8 PropDatType = 7;
    static constexpr quint8 ObjAutoParams = 8;
    static constexpr quint8 ObjBlankDataOption = 9;
    // The report definition's ident of its data source.
    static constexpr quint8 ReportDataSourceIdent = 4;

    // All measuring points of a multi-object frame are evaluated together.
    bool MergeAllMFrameObjects() const { return GetPVBoolean(PropMergeAllMFrameObjects); }
    void SetMergeAllMFrameObjects(bool value) { SetPVBoolean(PropMergeAllMFrameObjects, value); }
    TMESTimePeriod TimePeriod() const { return TMESTimePeriod(GetPVByte(PropTimePeriod)); }
    void SetTimePeriod(TMESTimePeriod value) { SetPVByte(PropTimePeriod, value); }
    TKClass_ReportStatParams* ManuellParams() const;
    TMESMergeMethod MergeMethod() const { return TMESMergeMethod(GetPVByte(PropMergeMethod)); }
    void SetMergeMethod(TMESMergeMethod value) { SetPVByte(PropMergeMethod, value); }
    // pms_Auto for a new report; a stored report with property 1 but without this one keeps its
    // hand-made list (pms_Manuell).
    TParameterSourceType ParameterSourceType() const { return TParameterSourceType(GetPVByte(PropParameterSourceType)); }
    void SetParameterSourceType(TParameterSourceType value) { SetPVByte(PropParameterSourceType, value); }
    // The measurement program and data type of the automatic parameters.
    QString ParameterSource() const { return GetPVString(PropParameterSource); }
    void SetParameterSource(const QString& value) { SetPVString(PropParameterSource, value); }
    QString DatType() const { return GetPVString(PropDatType); }
    void SetDatType(const QString& value) { SetPVString(PropDatType, value); }
    TKClass_ReportStatAutoParams* AutoParams() const;
    TKClass_ReportStatBlankDataOption* BlankDataOption() const;

    // The parameters in force: the hand-made list for a report over object data or a query or
    // for pms_Manuell, else the generated set.
    TKClass_ReportStatParams* Params() const;
    // The data source of the report definition is no measurement descriptor (false outside a
    // report definition, or before one answers).
    bool IsReportBaseAndQueryStatistic() const;

    // ---- Run time: the earliest and latest date of the values collected since the last clear
    double FMinDateTime = 0;
    double FMaxDateTime = 0;

    // ClearStatValues on every parameter in force.
    void ClearParameterRunTimeValues();
    // Every parameter resolved against the fields: its field, its data type's "SMPDATE" and
    // "SMPTIME" fields, decimals, negatives, names and unit (a parameter without field keeps -1).
    void PrepareStatParams(const TKClass_FieldDefs& FieldDefs);
    // The values of every record collected; the date range (FMinDateTime, FMaxDateTime) starts
    // again at 0.
    void AppendValuesFromTable(const TKClass_Table& DataTable);
    // Widens the range by the record's date for the parameter (0, none, without date field).
    void CalcMinMaxDate(const TKClass_ReportStatParam& AParam, const TKClass_Record& ASourceDS,
                        double& AStartDateTime, double& AEndDateTime) const;
    // The "SMPDATE" (D 10) and "SMPTIME" (C 5) fields of every data type used, then the 24
    // statistic fields; the index of the first statistic field.
    qint32 PrepareStatisticFields(TKClass_Table& AResultTable) const;
    // AppendCalcResults of every resolved parameter with the date range.
    void WriteResults(TKClass_Table& AResultTable, const TKClass_Table* ASourceTable, const TKClass_Record* AStammDS,
                      qint32 AStatStart);
    // The automatic parameter set generated again while it is in force.
    void CheckAutoParams();
    // "Statistical results" (3722, "CALCPARS", image 133) with the 24 statistic fields (image 46)
    // ordered by caption in the user's language.
    void BuildReportStatParameters(TKClass_KolvexTree& Tree) const;
    // Appends the 24 statistic fields (the run-time calculated parameters of measurement
    // statistics).
    void AppendCalculatedFields(TKClass_FieldDefs& FieldDefs) const;
    // The text before the first ":" of each parameter name, each non-empty one once.
    void AddUsedDataTypes(TStringList& AList) const;
    // Each parameter name with every ":" as ".", each once.
    void AddQueryFieldNames(TStringList& List) const;
    // DatType and ParameterSource; true for the automatic source.
    bool GetMesProgram(QString& ADatType, QString& AMesProgName) const;
    // Stores both; true.
    bool SetMesProgram(const QString& ADatType, const QString& AMesProgName);

    // Message 6687 "Statistic".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 133; }
    // The parameters while the hand-made list is in force, and the blank-data options.
    void TreeViewUI_CreateChildNodes() override;
    // TKFrame_ReportStatLocData for a report over object data or a query, else its own class.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_ReportStat() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};
