/*
 * Edits a foundation type: four names, an optional name for its sections and the way it is drawn.
 * User input is written to the bound type at once, and SetupEdits loads the controls from it. The
 * section name depends on the check box above it, so its enabled state is worked out in three
 * places: when the box toggles, when an object is loaded and when the edit mode changes. The
 * drawing is a choice between two radio buttons, of which only one is connected.
 */
#include "foundation/frames/TKFRM_Pendra_FoundationType.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "foundation/TK_Pendra_FoundationType.h"
#include "foundation/frames/PendraFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

using namespace Qt::StringLiterals;

TKFRM_Pendra_FoundationType::TKFRM_Pendra_FoundationType(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(kPendraFrameWidth, 9 * kPendraRow);
    QWidget* panel = FramePanel();
    EDName = PendraEditRow(panel, "EDName", GetResMessageColon(2051), 8);
    EDGeneratorName = PendraEditRow(panel, "EDGeneratorName", GetResMessageColon(16911), 8 + 1 * kPendraRow);
    EDXMLParameterName = PendraEditRow(panel, "EDXMLParameterName", GetResMessageColon(16912), 8 + 2 * kPendraRow);
    EDXMLName = PendraEditRow(panel, "EDXMLName", GetResMessageColon(5066), 8 + 3 * kPendraRow);
    CBHasSections = PendraCheckRow(panel, "CBHasSections", GetResMessage(16913), 8 + 4 * kPendraRow);
    EDSectionsName = PendraEditRow(panel, "EDSectionsName", GetResMessageColon(16914), 8 + 5 * kPendraRow);
    // The label stands in row 6 beside the first radio button; the second button follows in row 7.
    LBDrawType = PendraInfoRow(panel, "LBDrawType", 8 + 6 * kPendraRow);
    LBDrawType->SetCaption(GetResMessageColon(1152));
    RBDrawNone = MakeFrameRadioButton(panel, "RBDrawNone", GetResMessage(1326), kPendraFieldLeft, 8 + 6 * kPendraRow, 120);
    RBDrawSpudcan = MakeFrameRadioButton(panel, "RBDrawSpudcan", GetResMessage(4320), kPendraFieldLeft, 8 + 7 * kPendraRow, 120);
    // The group makes the buttons exclude each other, which the single handler on RBDrawSpudcan
    // relies on.
    MakeFrameButtonGroup(this, {RBDrawNone, RBDrawSpudcan});
    connect(EDName, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_FoundationType>(); object && !FInSetup) {
            object->SetName(TrimRightText(text));
            RefreshClassName();
        }
    });
    connect(EDGeneratorName, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_FoundationType>(); object && !FInSetup) {
            object->SetGeneratorName(TrimRightText(text));
        }
    });
    connect(EDXMLParameterName, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_FoundationType>(); object && !FInSetup) {
            object->SetXMLParameterName(TrimRightText(text));
        }
    });
    connect(EDXMLName, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_FoundationType>(); object && !FInSetup) {
            object->SetXMLName(TrimRightText(text));
        }
    });
    connect(CBHasSections, &QCheckBox::toggled, this, [this](bool checked) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_FoundationType>(); object && !FInSetup)
            object->SetHasSections(checked);
        // Stands outside the test above, so the edit follows the box even when no type is bound or
        // the frame is being filled. A checked box still leaves the edit disabled if ShowEnabled()
        // is false.
        EDSectionsName->setEnabled(checked && ShowEnabled());
    });
    connect(EDSectionsName, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (auto* type = PropertyObjectAs<TKClass_Pendra_FoundationType>(); type && !FInSetup)
            type->SetSectionsName(text);
    });
    // One connection covers both choices: picking RBDrawNone unchecks this button, and
    // toggled(false) then stores pendfddt_none. Picking this one stores pendfddt_spudcan.
    connect(RBDrawSpudcan, &QRadioButton::toggled, this, [this](bool checked) {
        if (auto* type = PropertyObjectAs<TKClass_Pendra_FoundationType>(); type && !FInSetup)
            type->SetDrawType(checked ? pendfddt_spudcan : pendfddt_none);
    });
}

void TKFRM_Pendra_FoundationType::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* type = PropertyObjectAs<TKClass_Pendra_FoundationType>();
    if (!type)
        return;
    EDName->SetText(type->Name());
    EDGeneratorName->SetText(type->GeneratorName());
    EDXMLParameterName->SetText(type->XMLParameterName());
    EDXMLName->SetText(type->XMLName());
    CBHasSections->setChecked(type->HasSections());
    EDSectionsName->SetText(type->SectionsName());
    // Needed besides the toggled handler, because setChecked emits nothing when the state stays
    // the same. If the last type had sections and this one has them too, only this line sets the
    // edit.
    EDSectionsName->setEnabled(type->HasSections() && ShowEnabled());
    RBDrawNone->setChecked(type->DrawType() == pendfddt_none);
    RBDrawSpudcan->setChecked(type->DrawType() == pendfddt_spudcan);
}

// Only the name gets a sample, taken from the same message as the caption of the spudcan button.
void TKFRM_Pendra_FoundationType::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    EDName->SetText(GetResMessage(4320));
}

// The base class goes first so that the narrower rule for the section name has the last word. The
// edit is enabled only if edit mode is on, the box is checked and ShowEnabled() agrees; in edit
// mode with the box unchecked it stays disabled.
void TKFRM_Pendra_FoundationType::SetFrameEditMode(bool EditMode)
{
    TK3PropertyFrame::SetFrameEditMode(EditMode);
    EDSectionsName->setEnabled(EditMode && CBHasSections->isChecked() && ShowEnabled());
}
