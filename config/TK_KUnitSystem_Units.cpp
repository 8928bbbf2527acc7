// STORED FORMAT: part of the unit system's class stream. A change needs a round-trip test.
#include "config/TK_KUnitSystem_Units.h"

#include "config/TK_KUnitSystem_Unit.h"
#include "core/messages/KolvexMessages.h"

void TKClass_KUnitSystem_Units::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_KUnitSystem_Unit>());
}

TKClass_KUnitSystem_Unit* TKClass_KUnitSystem_Units::Unit(qsizetype index) const
{
    return ObjectAs<TKClass_KUnitSystem_Unit>(CollectionItemClass(index));
}

TKClass_KUnitSystem_Unit* TKClass_KUnitSystem_Units::AddUnit(quint32 nameID, const QString& symbol,
                                                            const QString& definition)
{
    auto* unit = ObjectAs<TKClass_KUnitSystem_Unit>(AddClassToCollection(ClassOf<TKClass_KUnitSystem_Unit>()));
    unit->SetNameID(nameID);
    unit->SetSymbol(symbol);
    unit->SetDefinition(definition);
    return unit;
}

QString TKClass_KUnitSystem_Units::UserClassName() const
{
    return GetResMessage(9414);
}

qint32 TKClass_KUnitSystem_Units::ClassImageIndex() const
{
    return 110;
}

void TKClass_KUnitSystem_Units::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_KUnitSystem_Unit>();
    options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    options.PropsMsg = 0;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}
