#pragma once

// STORED FORMAT: single charts are stored in every chart of a graphic document. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"
#include "tables/TK_Table.h"

class TKClass_FieldDefs;
class TKClass_KDChartDataSource;
class TKClass_Line;
class TKClass_Record;
class TKClass_SignOutLine;
class TStringList;

// The kind of a single chart. Stored as a byte.
enum TKDChartType : quint8 {
    kdbar,
    kdpie,
};

// The frame and background of a pie (class id 679).
class TKClass_KDChartTemplateSingleCharts : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDChartTemplateSingleCharts, TK_Kolvex)
public:
    static constexpr quint8 ObjContour = 1;
    static constexpr quint8 PropBackGroundOpaque = 2;

    TKClass_Line* Contour() const;
    bool BackGroundOpaque() const { return GetPVBoolean(PropBackGroundOpaque); }
    void SetBackGroundOpaque(bool value) { SetPVBoolean(PropBackGroundOpaque, value); }

    // Message 3312 "Diagram layout".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 116; }
    quint16 ClassChangeMsg() const override { return 202; }

protected:
    TKClass_KDChartTemplateSingleCharts() = default;
    void InitProperties() override;
};

// One parameter of a single chart (class id 667): its formula over the fields of a record or a
// statistic macro ("$name@FUNCTION(arguments)$"), its title and its fill.
class TKClass_SingleChartParam : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SingleChartParam, TK_Kolvex)
public:
    static constexpr quint8 PropFormula = 1;
    static constexpr quint8 PropTitle = 2;
    static constexpr quint8 ObjSignOutLine = 3;

    QString Formula() const { return GetPVString(PropFormula); }
    void SetFormula(const QString& value) { SetPVString(PropFormula, value); }
    QString Title() const { return GetPVString(PropTitle); }
    void SetTitle(const QString& value) { SetPVString(PropTitle, value); }
    TKClass_SignOutLine* SignOutLine() const;

    // Run time: the value, its share in percent, its angle in whole degrees and the device
    // coordinates of the slice's start and end point (or of the bar's corners).
    double Value = 0.0;
    double PercentValue = 0.0;
    double Angle = 0.0;
    qint32 xp1 = 0;
    qint32 yp1 = 0;
    qint32 xp2 = 0;
    qint32 yp2 = 0;

    // Title, else Formula, else message 3050 "Parameter".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 110; }
    // The default fill colour by the position in the list, from the global colour palette.
    void AfterAddCollectionItem() override;
    // The fill.
    void TreeViewUI_CreateChildNodes() override;
    // The graphic element that holds it (itself without one).
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_SingleChartParam() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    // Parameter 5484, its fill 5470.
    void InitHelpClassID() override;
};

// The parameters of a single chart (class id 668) and the calculation of percentages, angles
// and drawing coordinates.
class TKClass_SingleChartParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SingleChartParams, TK_Kolvex)
public:
    TKClass_SingleChartParam* Param(qsizetype index) const;
    TKClass_SingleChartParam* AddParam();

    // Value of every parameter: its formula on the record (the value is taken also when the
    // evaluation fails); then the percentages and angles.
    void SetValuesFromRecord(const TKClass_Record& Record, const TKClass_FieldDefs& FieldDefs);
    // Statistics of the statistic macros over the whole input table into one record appended
    // to the output table; false (nothing computed) when the first parameter carries no
    // statistic function.
    bool PrepareStatisticTable(const TKClass_Table& InputTable, TKClass_Table& OutputTable);
    // The Angle of parameter i into field i, with 4 decimals.
    void AttachResultsToRecord(TKClass_Record& Record) const;
    // Slices of a pie from the top of the circle, counter-clockwise on the screen.
    void RecalcCoordinatesPie(const TKClass_Record& ResultRecord, qint32 CenterX, qint32 CenterY, qint32 Radius);
    // Bars side by side from LeftX; heights relative to the largest value (0 when no value is
    // above 0).
    void RecalcCoordinatesBar(const TKClass_Record& ResultRecord, qint32 LeftX, qint32 BaseY, qint32 TotalWidth,
                              qint32 FullHeight);
    // Adds the distinct three-letter data-type prefixes of the macros of all formulas.
    void GetUsedDatTypes(TStringList& List) const;
    // Percentages and angles of the current values, with the one-degree correction of the
    // largest slice.
    void CalculatePercentAndAngles();

    // Message 3700 "Parameter list".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 132; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_SingleChartParams() = default;
    void InitProperties() override;
};

// Pie and bar charts of a few parameters of one sample or object (class id 666).
class TKClass_KDSingleCharts : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDSingleCharts, TK_Kolvex)
public:
    static constexpr quint8 ObjKDChartDataSource = 1;
    static constexpr quint8 ObjSingleChartParams = 2;
    static constexpr quint8 PropChartType = 3;
    static constexpr quint8 ObjChartTemplateSingleCharts = 4;

    TKClass_KDChartDataSource* KDChartDataSource() const;
    TKClass_SingleChartParams* SingleChartParams() const;
    TKDChartType GetChartType() const;
    void SetChartType(TKDChartType value);
    TKClass_KDChartTemplateSingleCharts* ChartTemplateSingleCharts() const;
    // Run time: one record per chart to draw, field i the angle of parameter i. Owned.
    TKClass_Table* ResultTable() const { return FResultTable.get(); }

    // Message 5753 "Pie/Bar chart".
    QString UserClassName() const override;
    // 261 for a pie, 262 for bars.
    qint32 ClassImageIndex() const override;
    qint32 GetImageIndex() const { return ClassImageIndex(); }
    // The data source, the parameters and, for a pie only, the template.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_KDSingleCharts() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    // 5465.
    void InitHelpClassID() override;

private:
    TKOwned<TKClass_Table> FResultTable;
};
