#include "foundation/frames/PendraFrameControls.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_Kolvex.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/TK_Pendra_UnitConfig.h"
#include "foundation/TK_Pendra_UnitSystem.h"
#include "foundation/TK_Pendra_UnitSystems.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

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

TKolvexEdit* PendraEditRow(QWidget* Parent, const char* Name, const QString& Caption, int Top)
{
    TKolvexEdit* edit = MakeFrameEdit(Parent, Name, kPendraFieldLeft, Top, kPendraFrameWidth - kPendraFieldLeft - 8);
    TKolvexLabel* label = MakeFrameLabel(Parent, QByteArray(QByteArray("LB") + Name).constData(), Caption, 8, Top + 3);
    label->setBuddy(edit);
    return edit;
}

QComboBox* PendraComboRow(QWidget* Parent, const char* Name, const QString& Caption, int Top)
{
    auto* combo = new QComboBox(Parent);
    combo->setObjectName(QString::fromLatin1(Name));
    combo->setGeometry(kPendraFieldLeft, Top, kPendraFrameWidth - kPendraFieldLeft - 8, 21);
    TKolvexLabel* label = MakeFrameLabel(Parent, QByteArray(QByteArray("LB") + Name).constData(), Caption, 8, Top + 3);
    label->setBuddy(combo);
    return combo;
}

TKolvexCheckBox* PendraCheckRow(QWidget* Parent, const char* Name, const QString& Caption, int Top, int Left)
{
    return MakeFrameCheckBox(Parent, Name, Caption, Left, Top, kPendraFrameWidth - Left - 8);
}

TKolvexLabel* PendraInfoRow(QWidget* Parent, const char* Name, int Top)
{
    TKolvexLabel* label = MakeFrameLabel(Parent, Name, QString(), 8, Top + 3);
    label->resize(kPendraFrameWidth - 16, 16);
    return label;
}

void SelectPendraGUID(QComboBox* Combo, const QString& GUID)
{
    const QSignalBlocker blocker(Combo);
    Combo->setCurrentIndex(GUID.isEmpty() ? -1 : Combo->findData(GUID));
}
