#pragma once

// STORED FORMAT: the unit system's class stream ("KOLVEX-UNITSYSTEM" 1.0). A change needs a
// round-trip test.

#include "Components/UnitSystemNodes.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"

class TKClass_KUnitSystem_BaseSIUnits;
class TKClass_KUnitSystem_Unit;
class TKClass_KUnitSystem_Units;
class TKClass_KUnitSystem_UnitsGroups;

// A measurement unit system (class id 1141): the SI base units and, grouped by kind of
// quantity, the units defined on them. It is the symbol source of the unit-expression engine:
// base units are symbols without a rule, every other unit is expanded into its definition.
//
// The run-time list Units holds copies of the units of all groups, sorted by symbol
// (case-sensitive). It is rebuilt when construction or loading completes the object and before
// an editor frame shows it, so edits reach FindUnit only after the next rebuild.
class TKClass_KUnitSystem : public TK_Kolvex, public IKolvexStream, public SymbolSource {
    TK_DECLARE_CLASS(TKClass_KUnitSystem, TK_Kolvex)
public:
    static constexpr quint8 ObjBaseSIUnits = 1;
    static constexpr quint8 ObjUnitsGroups = 2;

    TKClass_KUnitSystem_BaseSIUnits* BaseSIUnits() const;
    TKClass_KUnitSystem_UnitsGroups* UnitsGroups() const;
    // The run-time list of all units; owned by the unit system.
    TKClass_KUnitSystem_Units* Units() const { return FUnits.get(); }

    // Frees the entries of Units, appends copies of the units of each group in turn and sorts
    // them by symbol.
    void BuildUnits();
    // The unit with the symbol (case-sensitive binary search of Units), or none. Of two units
    // with the same symbol one is found.
    TKClass_KUnitSystem_Unit* FindUnit(const QString& symbol) const;

    // SymbolSource: a unit of Units or a base unit has the symbol; a unit of Units has a rule,
    // its definition.
    bool ExistsSymbol(const QString& symbol) const override;
    bool ExistsRule(const QString& rule) const override;
    QString GetResult(const QString& rule) const override;

    // The conversion from the source unit to the destination unit (expressions of the unit
    // system's symbols), owned by the caller; none when there is none, with factorFounded false
    // and the protocol telling why.
    TKOwned<TAffineConstant> GetConversionFactor(const QString& sourceUnit, const QString& destinationUnit,
                                                 bool& factorFounded, TUnitConversionProtocol& protocol) const;

    // Message 4586 "Measurement unit system".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    void AfterInitProperties() override;
    void BeforeConnectFrame() override;

protected:
    TKClass_KUnitSystem() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;

private:
    TKOwned<TKClass_KUnitSystem_Units> FUnits;
};
