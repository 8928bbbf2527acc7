/*
 * Edits the long and short name of a measurement unit and shows its GUID. The constructor connects
 * both edits to the bound unit, and SetupEdits fills them and the GUID label from it. A change to
 * either name is stored and then followed by a refresh of the class name.
 */
#include "foundation/frames/TKFRM_Pendra_Unit.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "foundation/TK_Pendra_Unit.h"
#include "foundation/frames/PendraFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

using namespace Qt::StringLiterals;

TKFRM_Pendra_Unit::TKFRM_Pendra_Unit(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    // Three rows are filled, 0 to 2, and the fourth is left free.
    SetDesignSize(kPendraFrameWidth, 4 * kPendraRow);
    QWidget* panel = FramePanel();
    EDLongName = PendraEditRow(panel, "EDLongName", GetResMessageColon(2051), 8);
    EDShortName = PendraEditRow(panel, "EDShortName", GetResMessageColon(16915), 8 + 1 * kPendraRow);
    LBGUID = PendraInfoRow(panel, "LBGUID", 8 + 2 * kPendraRow);
    connect(EDLongName, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Without a bound unit, or while the frame is being filled, the input is dropped and
        // nothing is refreshed.
        if (auto* object = PropertyObjectAs<TKClass_Pendra_Unit>(); object && !FInSetup) {
            object->SetLongName(TrimRightText(text));
            RefreshClassName();
        }
    });
    connect(EDShortName, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_Unit>(); object && !FInSetup) {
            object->SetShortName(TrimRightText(text));
            RefreshClassName();
        }
    });

}

void TKFRM_Pendra_Unit::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* unit = PropertyObjectAs<TKClass_Pendra_Unit>();
    if (!unit)
        return;
    EDLongName->SetText(unit->LongName());
    EDShortName->SetText(unit->ShortName());
    // The GUID is shown in a label, so the user can read it here but not change it.
    LBGUID->SetCaption(u"GUID: "_s + unit->GUID());
}

void TKFRM_Pendra_Unit::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    EDLongName->SetText(u"Metre"_s);
    EDShortName->SetText(u"m"_s);
    LBGUID->SetCaption(u"GUID: GUID"_s);
}
