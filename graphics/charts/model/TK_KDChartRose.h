#pragma once

// STORED FORMAT: rose charts, their value parameter and value legend. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"
#include "tables/TK_Table.h"
#include "graphics/primitives/TK_WorldPoints3D.h"
#include "tables/TK_Tables.h"

#include <QtCore/QList>

class TKClass_AngleParam;
class TKClass_Font;
class TKClass_KDChartDataSource;
class TKClass_KolvexObject;
class TKClass_SegmentDef;
class TStringList;

// The measured value of a rose chart (class id 1021) with its colour classes.
class TKClass_ValueParam : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ValueParam, TK_Kolvex)
public:
    static constexpr quint8 PropFormula = 1;
    static constexpr quint8 PropTitle = 2;
    static constexpr quint8 ObjSegmentDef = 3;

    QString Formula() const { return GetPVString(PropFormula); }
    void SetFormula(const QString& value) { SetPVString(PropFormula, value); }
    QString Title() const { return GetPVString(PropTitle); }
    void SetTitle(const QString& value) { SetPVString(PropTitle, value); }
    TKClass_SegmentDef* SegmentDef() const;

    // Message 3683 "Measurement parameter".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 110; }
    // The coloured segment definition.
    void TreeViewUI_CreateChildNodes() override;
    // The graphic element that holds it (itself without one).
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_ValueParam() = default;
    void InitProperties() override;
};

// The legend of the value classes (class id 1023).
class TKClass_Chart_ValueLegend : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Chart_ValueLegend, TK_Kolvex)
public:
    static constexpr quint8 PropDrawLegend = 1;
    static constexpr quint8 PropXOffset = 2;
    static constexpr quint8 PropYOffset = 3;
    static constexpr quint8 PropXWidth = 4;
    static constexpr quint8 PropYHeight = 5;
    static constexpr quint8 PropDecimals = 6;
    static constexpr quint8 PropAlign = 7;
    static constexpr quint8 ObjLegendText = 8;

    bool DrawLegend() const { return GetPVBoolean(PropDrawLegend); }
    void SetDrawLegend(bool value) { SetPVBoolean(PropDrawLegend, value); }
    qint16 XOffset() const { return GetPVInt16(PropXOffset); }
    void SetXOffset(qint16 value) { SetPVInt16(PropXOffset, value); }
    qint16 YOffset() const { return GetPVInt16(PropYOffset); }
    void SetYOffset(qint16 value) { SetPVInt16(PropYOffset, value); }
    qint16 XWidth() const { return GetPVInt16(PropXWidth); }
    void SetXWidth(qint16 value) { SetPVInt16(PropXWidth, value); }
    qint16 YHeight() const { return GetPVInt16(PropYHeight); }
    void SetYHeight(qint16 value) { SetPVInt16(PropYHeight, value); }
    quint8 Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(quint8 value) { SetPVByte(PropDecimals, value); }
    quint8 Align() const { return GetPVByte(PropAlign); }
    void SetAlign(quint8 value) { SetPVByte(PropAlign, value); }
    TKClass_Font* LegendText() const;

    // Message 1335 "Legend".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 400; }

protected:
    TKClass_Chart_ValueLegend() = default;
    void InitProperties() override;
    void InitHelpClassID() override {}
};

// A rose chart (class id 964): values counted by angle segment and value class into petal parts
// with percentage circles. Nothing runs on its own: a caller connects the input table and
// calls Calculate.
class TKClass_KDChartRose : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDChartRose, TK_Kolvex)
public:
    static constexpr quint8 ObjDataSource = 1;
    static constexpr quint8 ObjAngleParam = 2;
    static constexpr quint8 ObjValueParam = 3;
    static constexpr quint8 ObjLegend = 4;

    // Fields of the segment tables and of the result table.
    static constexpr qint32 FieldTranslatedValue = 0;
    static constexpr qint32 FieldValueSegment = 1;
    static constexpr qint32 FieldColor = 8;

    TKClass_KDChartDataSource* DataSource() const;
    TKClass_AngleParam* AngleParam() const;
    TKClass_ValueParam* ValueParam() const;
    TKClass_Chart_ValueLegend* Legend() const;

    // SegmentCount of the angle parameter's simple segment definition.
    quint8 AngleSegmentCount() const;
    // SegmentCount of the value parameter's coloured segment definition.
    qint32 ValueSegmentCount() const;
    // The petal parts: X1, Y1 ... X4, Y4 (corners) and Color. Owned.
    TKClass_Table* ResultTable() const { return FResultTable.get(); }
    quint8 CircleCount() const { return FCircleCount; }

    // Run time results of Calculate.
    double FMin = 0.0;
    double FMax = 0.0;
    double FMaxPercent = 0.0;
    double FEchtMaxPercent = 0.0;
    quint8 FCircleCount = 0;
    qint32 FValue_MESCount = 0;
    // One count per angle segment while Calculate runs.
    QList<qint32> FValueCountsPerValRange;

    // Remembers the input table (not owned).
    void ConnectInputData(TKClass_Table* Table) { FInputTable = Table; }
    // Classifies the input records of the object into the petal parts of the result table.
    void Calculate(const TKClass_KolvexObject& Object);
    void ClearResults();
    // AngleSegmentCount points: (X, Y) turned counter-clockwise by i × 360 / count degrees.
    void CalcSegmentPoints(double X, double Y);
    TKClass_WorldPoint3D* GetAngleSemgentPoint(qsizetype Index) const;
    TKClass_WorldPoints3D* SegmentPoints() const { return FSegmentPoints.get(); }
    TKClass_Table* SegmentTable(qsizetype Index) const;
    // The normalised radius of percentage circle K.
    double GetCircleRadius(qint32 K) const;
    // Its percentage as a whole number followed by "%".
    QString GetCircleRadiusName(qint32 K) const;
    // The lower border of value class K.
    double GetBorderValue(qint32 K) const;
    // Empties the list, then adds the data types of the angle and the value formula.
    void GetUsedDatTypes(TStringList& List) const;
    // The first segment that holds the angle (0 to 360 degrees); -1 for none.
    qint32 AngleSegmentOf(double Angle) const;
    // The smallest class K with Value <= FMin + (FMax - FMin) / count × (K + 1); -1 for none.
    qint32 ValueClassOf(double Value) const;

    // Message 8191 "Rosechart".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 386; }

protected:
    TKClass_KDChartRose() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    TKOwned<TKClass_WorldPoints3D> FSegmentPoints;
    TKClass_Table* FInputTable = nullptr;   // not owned
    TKOwned<TKClass_Table> FResultTable;
    TKOwned<TKClass_Tables> FSegmentTables;
};
