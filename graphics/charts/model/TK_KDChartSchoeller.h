#pragma once

// STORED FORMAT: Schoeller diagrams are stored in every chart of a graphic document. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_KDChartSchoeller;
class TKClass_ValueAxisParams;
class TStringList;

// One category of a Schoeller diagram (class id 899): the measurement macro of the parameter and
// the category caption.
class TKClass_SchoellerChartParam : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SchoellerChartParam, TK_Kolvex)
public:
    static constexpr quint8 PropFormula = 1;
    static constexpr quint8 PropTitle = 2;

    QString Formula() const { return GetPVString(PropFormula); }
    void SetFormula(const QString& value) { SetPVString(PropFormula, value); }
    QString Title() const { return GetPVString(PropTitle); }
    void SetTitle(const QString& value) { SetPVString(PropTitle, value); }

    // Run time: the value of the current sample.
    double RuntimeValue = 0.0;

    // SetXAxis of the diagram that holds the parameter, if any.
    void ChangeXAxis();

    // Title, else Formula, else message 3050 "Parameter".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 110; }
    void AfterAddCollectionItem() override;
    // The graphic element that holds it (itself without one).
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_SchoellerChartParam() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    // 7158.
    void InitHelpClassID() override;
};

// The ordered parameters of a Schoeller diagram (class id 900).
class TKClass_SchoellerChartParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SchoellerChartParams, TK_Kolvex)
public:
    TKClass_SchoellerChartParam* Param(qsizetype index) const;
    TKClass_SchoellerChartParam* AddParam();
    // Adds the distinct three-letter data-type prefixes of the macros of all formulas.
    void GetUsedDatTypes(TStringList& List) const;

    // Message 3700 "Parameter list".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 132; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // The x axis follows the new number of categories.
    void AfterUserDeleteCollectionItem() override;

protected:
    TKClass_SchoellerChartParams() = default;
    void InitProperties() override;
    // 7157.
    void InitHelpClassID() override;
};

// A Schoeller diagram (class id 901): one category per parameter on the x axis, a logarithmic
// y axis of concentrations.
class TKClass_KDChartSchoeller : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDChartSchoeller, TK_Kolvex)
public:
    static constexpr quint8 ObjSchoellerChartParams = 1;
    static constexpr quint8 ObjValueAxisParamsX = 2;
    static constexpr quint8 ObjValueAxisParamsY = 3;
    static constexpr quint8 PropStartOnAxis = 4;
    static constexpr quint8 PropEndOnAxis = 5;
    static constexpr quint8 PropXAxisLabel = 6;
    static constexpr quint8 PropYAxisLabel = 7;

    TKClass_SchoellerChartParams* SchoellerChartParams() const;
    TKClass_ValueAxisParams* ValueAxisParamsX() const;
    TKClass_ValueAxisParams* ValueAxisParamsY() const;
    // The first parameter sits on the left axis line; true.
    bool StartOnAxis() const { return GetPVBoolean(PropStartOnAxis); }
    void SetStartOnAxis(bool value);
    // The last parameter sits on the right axis line; true.
    bool EndOnAxis() const { return GetPVBoolean(PropEndOnAxis); }
    void SetEndOnAxis(bool value);
    QString XAxisLabel() const { return GetPVString(PropXAxisLabel); }
    void SetXAxisLabel(const QString& value) { SetPVString(PropXAxisLabel, value); }
    QString YAxisLabel() const { return GetPVString(PropYAxisLabel); }
    void SetYAxisLabel(const QString& value) { SetPVString(PropYAxisLabel, value); }

    // Run time: the calculation protocol of the measurement layer.
    QString Protokoll;

    // The x axis as a category axis of one category per parameter.
    void SetXAxis();
    // The category labels of the x axis: the titles at their categories, empty labels for an
    // end off the axis, and a second label when there would be only one.
    void PrepareCategoriesLabels();

    // Message 5610 "Schoeller diagram".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 355; }

protected:
    TKClass_KDChartSchoeller() = default;
    void InitProperties() override;
    // 7156.
    void InitHelpClassID() override;
};
