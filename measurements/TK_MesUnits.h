#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

// One measurement unit (class id 318): its name (property 1), the reference unit of its
// family (2) and the factor (3) that turns a value in this unit into the reference unit.
class TKClass_MesUnit : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MesUnit, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropBaseUnit = 2;
    static constexpr quint8 PropFactor = 3;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    QString BaseUnit() const { return GetPVString(PropBaseUnit); }
    void SetBaseUnit(const QString& value) { SetPVString(PropBaseUnit, value); }
    double Factor() const { return GetPVReal(PropFactor); }
    void SetFactor(double value) { SetPVReal(PropFactor, value); }

    QString UserClassName() const override { return Name(); }

protected:
    TKClass_MesUnit() = default;
    void InitProperties() override;
};

// The measurement units the program converts between (class id 317). Units convert by a
// factor within one family (mass concentrations, contents, lengths, pressures ...); names are
// compared ignoring case.
class TKClass_MesUnits : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MesUnits, TK_Kolvex)
public:
    TKClass_MesUnit* Unit(qsizetype index) const;
    // By name ignoring case (a Greek mu counts as the micro sign); none when unknown.
    TKClass_MesUnit* FindUnit(const QString& Name) const;
    TKClass_MesUnit* AddUnit(const QString& Name, const QString& BaseUnit, double Factor);
    // The factor from one unit to the other: the value in FromUnit times the factor gives the
    // value in ToUnit. 1 when both are equal (ignoring case, both empty included) or when no
    // conversion between them is known.
    double GetFactor(const QString& FromUnit, const QString& ToUnit) const;
    // The built-in units, replacing those held before.
    void InitStandardUnits();

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_MesUnits() = default;
    void InitProperties() override;
};

// The program's unit list (not owned), none before the start-up created it; Install returns the
// previous one.
TKClass_MesUnits* KolvexMesUnits();
TKClass_MesUnits* InstallKolvexMesUnits(TKClass_MesUnits* units);

constexpr quint16 MesUnitsClassID = 317;
constexpr quint16 MesUnitClassID = 318;
