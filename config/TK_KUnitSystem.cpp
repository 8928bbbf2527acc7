// STORED FORMAT: the unit system's class stream. A change needs a round-trip test.
#include "config/TK_KUnitSystem.h"

#include "config/TK_KUnitSystem_BaseSIUnits.h"
#include "config/TK_KUnitSystem_Unit.h"
#include "config/TK_KUnitSystem_Units.h"
#include "config/TK_KUnitSystem_UnitsGroup.h"
#include "config/TK_KUnitSystem_UnitsGroups.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexClassStream.h"

void TKClass_KUnitSystem::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KUnitSystem_BaseSIUnits>(), ObjBaseSIUnits);
    InitKolvexClass(ClassOf<TKClass_KUnitSystem_UnitsGroups>(), ObjUnitsGroups);
}

void TKClass_KUnitSystem::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    if (!FUnits)
        FUnits = CreateRoot<TKClass_KUnitSystem_Units>();
}

void TKClass_KUnitSystem::FreeRuntimeFields()
{
    FUnits.reset();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_KUnitSystem::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    BuildUnits();
}

void TKClass_KUnitSystem::BeforeConnectFrame()
{
    TK_Kolvex::BeforeConnectFrame();
    BuildUnits();
}

TKClass_KUnitSystem_BaseSIUnits* TKClass_KUnitSystem::BaseSIUnits() const
{
    return GetObjectAs<TKClass_KUnitSystem_BaseSIUnits>(ObjBaseSIUnits);
}

TKClass_KUnitSystem_UnitsGroups* TKClass_KUnitSystem::UnitsGroups() const
{
    return GetObjectAs<TKClass_KUnitSystem_UnitsGroups>(ObjUnitsGroups);
}

void TKClass_KUnitSystem::BuildUnits()
{
    if (!FUnits)
        return;
    FUnits->FreeAll();
    if (const TKClass_KUnitSystem_UnitsGroups* groups = UnitsGroups()) {
        for (qsizetype g = 0; g < groups->Count(); ++g) {
            const TKClass_KUnitSystem_UnitsGroup* group = groups->UnitsGroup(g);
            const TKClass_KUnitSystem_Units* units = group ? group->Units() : nullptr;
            for (qsizetype u = 0; units && u < units->Count(); ++u) {
                if (const TKClass_KUnitSystem_Unit* unit = units->Unit(u))
                    FUnits->AddClassCopyToCollection(unit);
            }
        }
    }
    FUnits->SortUp(false);
}

TKClass_KUnitSystem_Unit* TKClass_KUnitSystem::FindUnit(const QString& symbol) const
{
    qsizetype index = 0;
    if (!FUnits || !FUnits->Search(QVariant(symbol), false, index))
        return nullptr;
    return FUnits->Unit(index);
}

bool TKClass_KUnitSystem::ExistsRule(const QString& rule) const
{
    return FindUnit(rule) != nullptr;
}

bool TKClass_KUnitSystem::ExistsSymbol(const QString& symbol) const
{
    if (ExistsRule(symbol))
        return true;
    const TKClass_KUnitSystem_BaseSIUnits* baseUnits = BaseSIUnits();
    return baseUnits && baseUnits->FindBaseSIUnit(symbol);
}

QString TKClass_KUnitSystem::GetResult(const QString& rule) const
{
    const TKClass_KUnitSystem_Unit* unit = FindUnit(rule);
    return unit ? unit->Definition() : QString();
}

TKOwned<TAffineConstant> TKClass_KUnitSystem::GetConversionFactor(const QString& sourceUnit,
                                                                  const QString& destinationUnit, bool& factorFounded,
                                                                  TUnitConversionProtocol& protocol) const
{
    TKOwned<TAffineConstant> conversion;
    factorFounded = FindUnitConversion(this, sourceUnit, destinationUnit, protocol, conversion);
    if (!factorFounded)
        conversion.reset();
    return conversion;
}

QString TKClass_KUnitSystem::UserClassName() const
{
    return GetResMessage(4586);
}

qint32 TKClass_KUnitSystem::ClassImageIndex() const
{
    return 385;
}

void TKClass_KUnitSystem::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = 0;
    identifier = STMIdf_UnitSystem;
}
