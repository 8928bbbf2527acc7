/*
 * Supplies what the link's frames share: filled unit-system combo boxes, selection by GUID and
 * labelled rows in a fixed layout. FillPendraUnitSystems goes from the object's configuration to
 * its unit systems and lets SetupSelectionCB choose the entries and the selection. The row
 * builders create controls under the given parent and return the field, while
 * BuildPendraObjectHead returns all its controls and leaves the captions unset.
 */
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

using namespace Qt::StringLiterals;

void FillPendraUnitSystems(QComboBox* Combo, QStringList& Guids, const TK_Kolvex& Object, const QString& UnitSystemGUID,
                           qint32 Purpose)
{
    // Refilling and selecting would otherwise emit index changes, which a frame could take for
    // input by the user.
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
        // An empty GUID is appended where the object is no unit system, so that an index means the
        // same entry in Guids and in the combo box.
        Guids.append(unitSystem ? unitSystem->GUID() : QString());
    }
    // Needed even for -1, because a QComboBox that is not editable selects its first entry by
    // itself when items are added to an empty one.
    Combo->setCurrentIndex(int(selected));
}

TKolvexEdit* PendraEditRow(QWidget* Parent, const char* Name, const QString& Caption, int Top)
{
    TKolvexEdit* edit = MakeFrameEdit(Parent, Name, kPendraFieldLeft, Top, kPendraFrameWidth - kPendraFieldLeft - 8);
    // The label of a field "Edit_X" is named "LBEdit_X". The byte array lives until the end of
    // this statement, so the pointer is valid only during the call.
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
    // The default Left of 190 gives a width of 262, a Left of 8 gives 444.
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
    // An empty GUID clears the selection without a search; findData gives -1 when nothing matches.
    // Boxes filled by FillPendraUnitSystems have no entry data, their GUIDs are in its Guids list.
    Combo->setCurrentIndex(GUID.isEmpty() ? -1 : Combo->findData(GUID));
}

TKPendraObjectHead BuildPendraObjectHead(QWidget* Panel, int InputLeft, int Width, int TopName, int TopUnitSystem)
{
    TKPendraObjectHead head;
    head.LBName = new TKolvexLabel(Panel);
    head.LBName->setObjectName(u"LBName"_s);
    // The caption starts at 8 and ends 4 pixels before the field: an InputLeft of 120 gives a
    // width of 108, up to 116.
    head.LBName->setGeometry(8, TopName + 3, InputLeft - 12, 16);
    head.Edit_Name = new TKolvexEdit(Panel);
    head.Edit_Name->setObjectName(u"Edit_Name"_s);
    head.Edit_Name->setGeometry(InputLeft, TopName, Width - InputLeft - 8, 21);
    head.LBName->setBuddy(head.Edit_Name);
    head.LBUnitSystem = new TKolvexLabel(Panel);
    head.LBUnitSystem->setObjectName(u"LBUnitSystem"_s);
    head.LBUnitSystem->setGeometry(8, TopUnitSystem + 3, InputLeft - 12, 16);
    head.CBUnitSystem = new QComboBox(Panel);
    head.CBUnitSystem->setObjectName(u"CBUnitSystem"_s);
    head.CBUnitSystem->setGeometry(InputLeft, TopUnitSystem, Width - InputLeft - 8, 21);
    head.LBUnitSystem->setBuddy(head.CBUnitSystem);
    head.LBComment = new TKolvexLabel(Panel);
    head.LBComment->setObjectName(u"LBComment"_s);
    head.Memo_Comment = new TKolvexMemo(Panel);
    head.Memo_Comment->setObjectName(u"Memo_Comment"_s);
    head.LBComment->setBuddy(head.Memo_Comment);
    return head;
}
