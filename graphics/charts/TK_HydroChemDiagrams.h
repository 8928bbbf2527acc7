#pragma once

// STORED FORMAT: the hydrochemical diagram kinds are stored in the charts of graphic documents.
// A change needs a round-trip test.
//
// The points of the Piper, Durov and formation (genesis) diagrams, computed from an evaluated
// analysis (ion values in mmol(eq)/l), and the three chart kinds that own a parameter list.

#include "core/model/TK_Kolvex.h"

class TKClass_DiagParams;
class TStringList;
struct Datensatz;

// Each result record says whether its values belong to the last computed analysis: an analysis
// whose denominators sum to zero has no point and leaves Computed false.
struct Piper_Parameter {
    double x_Kation = 0, y_Kation = 0;
    double x_Anion = 0, y_Anion = 0;
    double x_Vierstoff = 0, y_Vierstoff = 0;
    bool Computed = false;
};

struct Durov_Parameter {
    double x_Kation = 0, y_Kation = 0;
    double x_Anion = 0, y_Anion = 0;
    bool Computed = false;
};

struct Valjasko_Parameter {
    double x = 0, y = 0;
    qint32 Typ = 0;             // water type 1 to 4
    qint32 Interpretation = 0;  // 1 exact enough for an interpretation
    qint32 Genese_typ = -1;     // last genesis rule that held, -1 none
    bool Computed = false;
    // Run time: the two ratios of the water type and all rules that held, joined with ", ".
    double t1 = 0, t2 = 0;
    QString GenesisText;
};

// The computations. Each returns false, sets Computed false and appends the reason to the
// protocol when a denominator is zero; the other result values are then left as they were.
bool CalcPiperValues(const Datensatz& Daten, Piper_Parameter& Result, TStringList& Protokoll);
bool CalcDurovValues(const Datensatz& Daten, Durov_Parameter& Result, TStringList& Protokoll);
// Also appends the lines of the water type, the genesis and the interpretation certainty.
bool CalcValjaskoGenesis(const Datensatz& Daten, Valjasko_Parameter& Result, TStringList& Protokoll);
// The limit of |Fehler| for an interpretation at the total of dissolved ions.
double InterpretationLimit(double TDS);

// The common part of the three kinds: the parameter list as fixed child 1.
class TKClass_KDChartHydroChem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KDChartHydroChem, TK_Kolvex)
public:
    static constexpr quint8 ObjParams = 1;
    TKClass_DiagParams* Params() const;
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_KDChartHydroChem() = default;
    void InitProperties() override;
};

// The Piper diagram (class id 362).
class TKClass_KDChartPiper : public TKClass_KDChartHydroChem {
    TK_DECLARE_CLASS(TKClass_KDChartPiper, TKClass_KDChartHydroChem)
public:
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 136; }

protected:
    TKClass_KDChartPiper() = default;
};

// The Durov diagram (class id 363).
class TKClass_KDChartDurov : public TKClass_KDChartHydroChem {
    TK_DECLARE_CLASS(TKClass_KDChartDurov, TKClass_KDChartHydroChem)
public:
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 137; }

protected:
    TKClass_KDChartDurov() = default;
};

// The formation diagram after Valjasko/Rechlin with the genesis type (class id 364).
class TKClass_KDChartGenese : public TKClass_KDChartHydroChem {
    TK_DECLARE_CLASS(TKClass_KDChartGenese, TKClass_KDChartHydroChem)
public:
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 138; }

protected:
    TKClass_KDChartGenese() = default;
};
