/*
 * Edits a unit system: its name, a comment and three switches for what it is valid for, with the
 * GUID shown below. The handlers made in the constructor store a change in the bound object as
 * soon as the user makes it. SetupEdits loads the object into the controls under a setup guard,
 * which matters for the check boxes because they report changes made by code too.
 */
#include "foundation/frames/TKFRM_Pendra_UnitSystem.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "foundation/TK_Pendra_UnitSystem.h"
#include "foundation/frames/PendraFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

using namespace Qt::StringLiterals;

TKFRM_Pendra_UnitSystem::TKFRM_Pendra_UnitSystem(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(kPendraFrameWidth, 7 * kPendraRow);
    QWidget* panel = FramePanel();
    EDName = PendraEditRow(panel, "EDName", GetResMessageColon(2051), 8);
    EDComment = PendraEditRow(panel, "EDComment", GetResMessageColon(2778), 8 + 1 * kPendraRow);
    // The caption shares row 2 with the first of the three check boxes and heads the whole group.
    LBValidFor = PendraInfoRow(panel, "LBValidFor", 8 + 2 * kPendraRow);
    LBValidFor->SetCaption(GetResMessageColon(16916));
    CBGroundmass = PendraCheckRow(panel, "CBGroundmass", GetResMessage(5065), 8 + 2 * kPendraRow);
    CBFoundation = PendraCheckRow(panel, "CBFoundation", GetResMessage(4938), 8 + 3 * kPendraRow);
    CBAnalysis = PendraCheckRow(panel, "CBAnalysis", GetResMessage(4974), 8 + 4 * kPendraRow);
    LBGUID = PendraInfoRow(panel, "LBGUID", 8 + 5 * kPendraRow);
    connect(EDName, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_UnitSystem>(); object && !FInSetup) {
            object->SetName(TrimRightText(text));
            RefreshClassName();
        }
    });
    // Unlike the name, the comment is stored without a refresh of the class name.
    connect(EDComment, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_UnitSystem>(); object && !FInSetup) {
            object->SetComment(TrimRightText(text));
        }
    });
    // The three switches are stored separately, so a system can be valid for several uses at once
    // or for none.
    connect(CBGroundmass, &QCheckBox::toggled, this, [this](bool checked) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_UnitSystem>(); object && !FInSetup)
            object->SetValidForGroundmass(checked);
    });
    connect(CBFoundation, &QCheckBox::toggled, this, [this](bool checked) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_UnitSystem>(); object && !FInSetup)
            object->SetValidForFoundation(checked);
    });
    connect(CBAnalysis, &QCheckBox::toggled, this, [this](bool checked) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_UnitSystem>(); object && !FInSetup)
            object->SetValidForAnalysis(checked);
    });

}

void TKFRM_Pendra_UnitSystem::SetupEdits()
{
    // Built before the controls are filled: setChecked runs the toggled handlers at once, and they
    // would otherwise write to the system while it is still being read.
    TKFrameSetup setup(this);
    const auto* system = PropertyObjectAs<TKClass_Pendra_UnitSystem>();
    // With no system bound, texts and check boxes stay as they were.
    if (!system)
        return;
    EDName->SetText(system->Name());
    EDComment->SetText(system->Comment());
    CBGroundmass->setChecked(system->ValidForGroundmass());
    CBFoundation->setChecked(system->ValidForFoundation());
    CBAnalysis->setChecked(system->ValidForAnalysis());
    LBGUID->SetCaption(u"GUID: "_s + system->GUID());
}

// Sets a sample name and GUID text; the comment and the switches are left alone.
void TKFRM_Pendra_UnitSystem::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    EDName->SetText(u"SI"_s);
    LBGUID->SetCaption(u"GUID: GUID"_s);
}
