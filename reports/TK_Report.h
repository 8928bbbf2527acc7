#pragma once

// STORED FORMAT: the report definition is stored in every report element of graphic documents
// and layouts. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_KReportHeader;
class TKClass_KolvexObject;
class TKClass_ListComparison;
class TKClass_PlausiCalculator;
class TKClass_ReportColsDef;
class TKClass_ReportCols;
class TKClass_ReportDataSource;
class TKClass_ReportFooter;
class TKClass_ReportGrainConfigA;
class TKClass_ReportGrainConfigF;
class TKClass_ReportGrainConfigMain;
class TKClass_ReportLabor;
class TKClass_ReportLayout;
class TKClass_ReportStat;
class TKClass_ReportYearStat;
class TStringList;

// The kind of report (one byte).
enum TGrfReportType : quint8 { grfrp_basic, grfrp_calculated, grfrp_plugin };

// The kind of calculated report (one byte); each has its settings object in the definition.
enum TGrfCalcReportType : quint8 {
    grfcrp_unknown,
    grfcrp_ListCompare,
    grfcrp_Statistic,
    grfcrp_YearStatistic,
    grfcrp_Labor,
    grfcrp_Plausi,
    grfcrp_GrainF,
    grfcrp_GrainA,
    grfcrp_GrainMain,
    grfcrp_GrainFPre
};

// The report definition of a report element (class id 249): the kind of report, its columns,
// layout, data source, heading and footers, and one settings object per calculated kind. Every
// sub-object exists in every report; only the one the kind selects is used.
class TKClass_Report : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Report, TK_Kolvex)
public:
    static constexpr quint8 PropReportType = 1;
    static constexpr quint8 ObjReportCols = 2;
    static constexpr quint8 ObjReportLayout = 3;
    static constexpr quint8 ObjReportDataSource = 4;
    static constexpr quint8 PropCalcReportType = 5;
    static constexpr quint8 ObjListComparison = 6;
    static constexpr quint8 ObjReportStat = 7;
    static constexpr quint8 ObjReportYearStat = 8;
    static constexpr quint8 PropPluginName = 9;
    static constexpr quint8 ObjReportHeader = 10;
    static constexpr quint8 ObjReportLabor = 11;
    static constexpr quint8 ObjPlausiCalculator = 12;
    static constexpr quint8 ObjReportGrainConfigA = 13;
    static constexpr quint8 ObjReportGrainConfigF = 14;
    static constexpr quint8 ObjReportGrainConfigMain = 15;
    static constexpr quint8 ObjReportBottomFooter = 16;
    static constexpr quint8 ObjReportTopFooter = 17;
    static constexpr quint8 ObjReportGrainConfigFPre = 18;
    static constexpr quint8 ObjReportColsDef = 19;

    TGrfReportType ReportType() const { return TGrfReportType(GetPVByte(PropReportType)); }
    void SetReportType(TGrfReportType value) { SetPVByte(PropReportType, value); }
    TKClass_ReportCols* ReportCols() const;
    TKClass_ReportLayout* ReportLayout() const;
    TKClass_ReportDataSource* ReportDataSource() const;
    TGrfCalcReportType CalcReportType() const { return TGrfCalcReportType(GetPVByte(PropCalcReportType)); }
    void SetCalcReportType(TGrfCalcReportType value) { SetPVByte(PropCalcReportType, value); }
    TKClass_ListComparison* ListComparison() const;
    TKClass_ReportStat* ReportStat() const;
    TKClass_ReportYearStat* ReportYearStat() const;
    QString PluginName() const { return GetPVString(PropPluginName); }
    void SetPluginName(const QString& value) { SetPVString(PropPluginName, value); }
    TKClass_KReportHeader* ReportHeader() const;
    TKClass_ReportLabor* ReportLabor() const;
    TKClass_PlausiCalculator* PlausiCalculator() const;
    TKClass_ReportGrainConfigA* ReportGrainConfigA() const;
    TKClass_ReportGrainConfigF* ReportGrainConfigF() const;
    TKClass_ReportGrainConfigMain* ReportGrainConfigMain() const;
    TKClass_ReportFooter* ReportBottomFooter() const;
    TKClass_ReportFooter* ReportTopFooter() const;
    TKClass_ReportGrainConfigF* ReportGrainConfigFPre() const;
    TKClass_ReportColsDef* ReportColsDef() const;

    // The descriptor of the data source (empty without one).
    QString DataSourceDescriptor() const;

    // ---- The kind of report, read from the definition and its data source.
    bool IsReportPlugin() const { return ReportType() == grfrp_plugin; }
    bool IsReportCalculated() const { return ReportType() == grfrp_calculated; }
    bool IsReportBasic() const { return ReportType() == grfrp_basic; }
    bool IsListComparison() const { return IsCalculatedKind(grfcrp_ListCompare); }
    bool IsReportStatistic() const { return IsCalculatedKind(grfcrp_Statistic); }
    // A statistics report whose settings merge all objects of a multi-object frame (two names,
    // one rule).
    bool IsReportGesamtStatistic() const;
    bool UseMergedMFrameStatistic() const { return IsReportGesamtStatistic(); }
    bool IsReportYearStatistic() const { return IsCalculatedKind(grfcrp_YearStatistic); }
    bool IsLaborReport() const { return IsCalculatedKind(grfcrp_Labor); }
    // A laboratory report with several analyses per sample.
    bool IsLaborReportMultiAnalyses() const;
    bool IsPlausiReport() const { return IsCalculatedKind(grfcrp_Plausi); }
    // One of the four grain-size kinds.
    bool IsReportGrain() const;
    // The data source is a query descriptor.
    bool IsReportQuery() const;
    // The data source is a measurement descriptor.
    bool CanUseLayerSelections() const;
    // Calculated, or the data source is a measurement descriptor.
    bool IsMessReport() const;
    // Basic, and the data source is a measurement descriptor.
    bool IsBasicMessReport() const;
    // Basic, and the data source is neither a measurement nor a query descriptor.
    bool IsSVDataReport() const;
    // The data source begins with ">DS:".
    bool IsDataSequenceReport() const;
    // Basic, and the data source is "%DSSUMTAB" (letter case ignored).
    bool IsDataSequenceSummaryReport() const;
    // The data source begins with ">DYM:".
    bool IsDynamicMeasurementReport() const;
    bool HandleDataSequences() const { return IsDataSequenceReport() || IsDataSequenceSummaryReport(); }

    // The data-sequence name of a data-sequence report (the descriptor after ">DS:"); empty.
    QString GetReportDataSourceSequenceName() const;
    // The same, a name "$..." longer than one character translated as a macro of the object's
    // general data (as it is without an object).
    QString GetDataSequenceName(const TKClass_KolvexObject* Object) const;
    // DataSource is set; otherwise message 3729 under caption 3730 is shown and the answer is
    // false.
    bool HasSelectedDataSource() const;
    // Adds the measurement data types the report reads: those of the table selection, then the
    // columns' for a basic report or the calculated kind's.
    void GetUsedDatTypes(TStringList& List) const;
    // Adds the field names a query must deliver: the columns' for a basic or statistics report,
    // the statistics parameters' for a statistics report, then the table selection's.
    void AddQueryFieldNames(TStringList& List) const;
    // The data type and measurement program of a laboratory report, a list comparison or a
    // statistics report, with WithDatTypeSelect; the answer of the settings object, false for
    // every other kind.
    bool GetMesProgram(QString& DatType, QString& MesProgName, bool& WithDatTypeSelect) const;
    // Stores them in the laboratory settings, in the list comparison's ParameterSource only (the
    // data type stays; true), or in the statistics settings; false for every other kind.
    bool SetMesProgram(const QString& DatType, const QString& MesProgName);
    // The dynamic width of every column: its ColWide, or with UseReportWidthFixed the share of
    // ReportWidthFixed by ColWide among the columns not flagged empty (rounded half to even; 0
    // when their widths add up to 0).
    void PrepareColWide();
    // The sign tables of the columns, the layout, the heading and the laboratory lines.
    void LoadSgnSymTabs(const QString& DefaultSignLib);

    // Message 3220 "Report type".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 70; }
    // The children of the report kind (data source, the kind's settings, columns, heading,
    // footers, layout); none for a plug-in report or an unknown calculated kind.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_Report() = default;
    void InitProperties() override;

private:
    bool IsCalculatedKind(TGrfCalcReportType Kind) const
    {
        return ReportType() == grfrp_calculated && CalcReportType() == Kind;
    }
};
