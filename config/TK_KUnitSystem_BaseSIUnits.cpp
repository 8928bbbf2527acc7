// STORED FORMAT: part of the unit system's class stream. A change needs a round-trip test.
#include "config/TK_KUnitSystem_BaseSIUnits.h"

#include "config/TK_KUnitSystem_BaseSIUnit.h"
#include "core/messages/KolvexMessages.h"

void TKClass_KUnitSystem_BaseSIUnits::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KUnitSystem_BaseSIUnit>());
}

TKClass_KUnitSystem_BaseSIUnit* TKClass_KUnitSystem_BaseSIUnits::BaseSIUnit(qsizetype index) const
{
    return ObjectAs<TKClass_KUnitSystem_BaseSIUnit>(CollectionItemClass(index));
}

TKClass_KUnitSystem_BaseSIUnit* TKClass_KUnitSystem_BaseSIUnits::AddBaseSIUnit(quint32 nameID, const QString& symbol)
{
    auto* unit = ObjectAs<TKClass_KUnitSystem_BaseSIUnit>(AddClassToCollection(ClassOf<TKClass_KUnitSystem_BaseSIUnit>()));
    unit->SetNameID(nameID);
    unit->SetSymbol(symbol);
    return unit;
}

TKClass_KUnitSystem_BaseSIUnit* TKClass_KUnitSystem_BaseSIUnits::FindBaseSIUnit(const QString& symbol) const
{
    return ObjectAs<TKClass_KUnitSystem_BaseSIUnit>(
        CollectionClassItemByStringValue(TKClass_KUnitSystem_BaseSIUnit::PropSymbol, symbol, stst_CaseSensitive));
}

QString TKClass_KUnitSystem_BaseSIUnits::UserClassName() const
{
    return GetResMessage(9401);
}

qint32 TKClass_KUnitSystem_BaseSIUnits::ClassImageIndex() const
{
    return 110;
}

void TKClass_KUnitSystem_BaseSIUnits::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_KUnitSystem_BaseSIUnit>();
    options.CollectionFrameOption = tcfb_hidebuttons;
    options.PropsMsg = 0;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}
