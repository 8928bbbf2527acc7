/*
 * Edits one norm: its names, two general switches and three switches for exclusive use. The
 * constructor lays out the rows and connects the controls to the setters of the bound norm, so a
 * change takes effect at once, without an apply step. SetupEdits goes the other way and reads the
 * norm into the controls. FInSetup separates the two directions: while it is set, the handlers
 * store nothing.
 */
#include "foundation/frames/TKFRM_Pendra_Analyse_Norm.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "foundation/TK_Pendra_Analyse_Norm.h"
#include "foundation/frames/PendraFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

using namespace Qt::StringLiterals;

TKFRM_Pendra_Analyse_Norm::TKFRM_Pendra_Analyse_Norm(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    // Rows 0 to 7 are used; the height of nine rows leaves one row free below the last check box.
    SetDesignSize(kPendraFrameWidth, 9 * kPendraRow);
    QWidget* panel = FramePanel();
    LBGUID = PendraInfoRow(panel, "LBGUID", 8);
    EDName = PendraEditRow(panel, "EDName", GetResMessageColon(2051), 8 + 1 * kPendraRow);
    EDXMLName = PendraEditRow(panel, "EDXMLName", GetResMessageColon(5066), 8 + 2 * kPendraRow);
    CBUseAsDefault = PendraCheckRow(panel, "CBUseAsDefault", GetResMessage(16906), 8 + 3 * kPendraRow);
    CBActive = PendraCheckRow(panel, "CBActive", GetResMessage(1102), 8 + 4 * kPendraRow);
    // The caption and the first exclusive check box share row 5, and the other two boxes follow in
    // rows 6 and 7, so the label reads as the heading of all three.
    LBExclusive = PendraInfoRow(panel, "LBExclusive", 8 + 5 * kPendraRow);
    LBExclusive->SetCaption(GetResMessageColon(16907));
    CBExclusiveAnalysis = PendraCheckRow(panel, "CBExclusiveAnalysis", GetResMessage(4974), 8 + 5 * kPendraRow);
    CBExclusiveGroundModel = PendraCheckRow(panel, "CBExclusiveGroundModel", GetResMessage(5065), 8 + 6 * kPendraRow);
    CBExclusiveFoundation = PendraCheckRow(panel, "CBExclusiveFoundation", GetResMessage(4938), 8 + 7 * kPendraRow);
    connect(EDName, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_Analyse_Norm>(); object && !FInSetup) {
            // The name is stored without trailing blanks, but the box keeps them, so a name of
            // several words can be typed without the cursor losing its space.
            object->SetName(TrimRightText(text));
            RefreshClassName();
        }
    });
    connect(EDXMLName, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_Analyse_Norm>(); object && !FInSetup) {
            object->SetXMLName(TrimRightText(text));
        }
    });
    // QCheckBox emits toggled for setChecked as well as for a click, unlike textEdited, which
    // comes from user input only. The FInSetup test is therefore what keeps SetupEdits from
    // writing values back into the norm.
    connect(CBUseAsDefault, &QCheckBox::toggled, this, [this](bool checked) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_Analyse_Norm>(); object && !FInSetup)
            object->SetUseAsDefault(checked);
    });
    connect(CBActive, &QCheckBox::toggled, this, [this](bool checked) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_Analyse_Norm>(); object && !FInSetup)
            object->SetIsActive(checked);
    });
    connect(CBExclusiveAnalysis, &QCheckBox::toggled, this, [this](bool checked) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_Analyse_Norm>(); object && !FInSetup)
            object->SetUseForExclusiveAnalysis(checked);
    });
    connect(CBExclusiveGroundModel, &QCheckBox::toggled, this, [this](bool checked) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_Analyse_Norm>(); object && !FInSetup)
            object->SetUseForExclusiveGroundModel(checked);
    });
    connect(CBExclusiveFoundation, &QCheckBox::toggled, this, [this](bool checked) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_Analyse_Norm>(); object && !FInSetup)
            object->SetUseForExclusiveFoundation(checked);
    });

}

void TKFRM_Pendra_Analyse_Norm::SetupEdits()
{
    // Has to stand before the first setChecked call, since each call that changes a box runs its
    // handler at once.
    TKFrameSetup setup(this);
    const auto* norm = PropertyObjectAs<TKClass_Pendra_Analyse_Norm>();
    // With no norm bound the controls keep what they last showed.
    if (!norm)
        return;
    LBGUID->SetCaption(u"GUID: "_s + norm->GUID());
    EDName->SetText(norm->Name());
    EDXMLName->SetText(norm->XMLName());
    CBUseAsDefault->setChecked(norm->UseAsDefault());
    CBActive->setChecked(norm->IsActive());
    CBExclusiveAnalysis->setChecked(norm->UseForExclusiveAnalysis());
    CBExclusiveGroundModel->setChecked(norm->UseForExclusiveGroundModel());
    CBExclusiveFoundation->setChecked(norm->UseForExclusiveFoundation());
}

// Shows a sample name and GUID text; the check boxes and the XML name stay as they are.
void TKFRM_Pendra_Analyse_Norm::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    EDName->SetText(u"EC7"_s);
    LBGUID->SetCaption(u"GUID: GUID"_s);
}
