#include "foundation/frames/PendraFrameControls.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_Kolvex.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/TK_Pendra_UnitConfig.h"
#include "foundation/TK_Pendra_UnitSystem.h"
#include "foundation/TK_Pendra_UnitSystems.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QComboBox>

void FillPendraUnitSystems(QComboBox* Combo, QStringList& Guids, const TK_Kolvex& Object, const QString& UnitSystemGUID,
                           qint32 Purpose)
{
    const QSignalBlocker blocker(Combo);
    Combo->clear();
    Guids.clear();
    const TKClass_Pendra_Config* config = ObjectAs<TKClass_Pendra_Config>(Object.GetParentClass(TK_KolvexClass::Of<TKClass_Pendra_Config>()));
    if (!config)
        config = PendraGlobalConfig();
    const TKClass_Pendra_UnitConfig* units = config ? config->Pendra_UnitConfig() : nullptr;
    const TKClass_Pendra_UnitSystems* systems = units ? units->PendraUnitSystems() : nullptr;
    if (!systems)
        return;
    TStringList items;
    const qsizetype selected = systems->SetupSelectionCB(items, UnitSystemGUID, Purpose);
    for (qsizetype i = 0; i < items.Count(); ++i) {
        const auto* system = static_cast<const TK_Kolvex*>(items.Objects(i));
        const auto* unitSystem = dynamic_cast<const TKClass_Pendra_UnitSystem*>(system);
        Combo->addItem(items.Strings(i));
        Guids.append(unitSystem ? unitSystem->GUID() : QString());
    }
    Combo->setCurrentIndex(int(selected));
}
