/*
 * Edits the name and active switch of a foundation class and offers a button that prepares the
 * predefined foundations of its types again. Name and switch are written to the bound object as
 * they change, and SetupEdits reads them back into the controls. The button does not touch the
 * controls; it walks from the class to its types and lets each of them do the work.
 */
#include "foundation/frames/TKFRM_Pendra_FoundationClass.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "foundation/TK_Pendra_FoundationClass.h"
#include "foundation/TK_Pendra_FoundationType.h"
#include "foundation/TK_Pendra_FoundationTypes.h"
#include "foundation/frames/PendraFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

using namespace Qt::StringLiterals;

TKFRM_Pendra_FoundationClass::TKFRM_Pendra_FoundationClass(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(kPendraFrameWidth, 4 * kPendraRow);
    QWidget* panel = FramePanel();
    EDName = PendraEditRow(panel, "EDName", GetResMessageColon(2051), 8);
    CBActive = PendraCheckRow(panel, "CBActive", GetResMessage(1102), 8 + 1 * kPendraRow);
    // The panel is the Qt parent, so it deletes the button along with itself.
    BTRefresh = new TKolvexButton(panel);
    BTRefresh->setObjectName(u"BTRefresh"_s);
    BTRefresh->setGeometry(kPendraFieldLeft, 8 + 2 * kPendraRow, 230, 25);
    BTRefresh->setText(GetResMessage(16910));
    connect(EDName, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_FoundationClass>(); object && !FInSetup) {
            object->SetName(TrimRightText(text));
            // The name is stored first, so that the refresh works with the new text.
            RefreshClassName();
        }
    });
    connect(CBActive, &QCheckBox::toggled, this, [this](bool checked) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_FoundationClass>(); object && !FInSetup)
            object->SetIsActive(checked);
    });
    connect(BTRefresh, &QPushButton::clicked, this, [this] {
        const auto* foundationClass = PropertyObjectAs<TKClass_Pendra_FoundationClass>();
        // Stays null when no class is bound, which the loop below takes as nothing to do.
        const TKClass_Pendra_FoundationTypes* types = foundationClass ? foundationClass->FoundationTypes() : nullptr;
        // The test of types comes before Count(), so a missing collection ends the loop before its
        // first pass, just as an empty one does. Null entries are skipped.
        for (qsizetype i = 0; types && i < types->Count(); ++i) {
            if (TKClass_Pendra_FoundationType* type = types->FoundationType(i))
                type->PreparePreDefinedFoundations();
        }
    });
}

void TKFRM_Pendra_FoundationClass::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* foundationClass = PropertyObjectAs<TKClass_Pendra_FoundationClass>();
    if (!foundationClass)
        return;
    EDName->SetText(foundationClass->Name());
    // Emits toggled if the state changes; the handler then stores nothing because of its FInSetup
    // test.
    CBActive->setChecked(foundationClass->IsActive());
}

void TKFRM_Pendra_FoundationClass::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    EDName->SetText(u"Shallow foundations"_s);
}
