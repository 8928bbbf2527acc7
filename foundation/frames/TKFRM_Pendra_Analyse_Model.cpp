/*
 * Lets the user edit the name and XML tag name of an analysis model and read its GUID. The
 * constructor builds the rows and connects the edits, SetupEdits copies the bound object into
 * them, and each edit by the user goes straight back to the object. The object is looked up again
 * on each use, so the frame keeps no copy of its values.
 */
#include "foundation/frames/TKFRM_Pendra_Analyse_Model.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "foundation/TK_Pendra_Analyse_Model.h"
#include "foundation/frames/PendraFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

using namespace Qt::StringLiterals;

TKFRM_Pendra_Analyse_Model::TKFRM_Pendra_Analyse_Model(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(kPendraFrameWidth, 5 * kPendraRow);
    QWidget* panel = FramePanel();
    EDName = PendraEditRow(panel, "EDName", GetResMessageColon(2051), 8);
    EDXMLName = PendraEditRow(panel, "EDXMLName", GetResMessageColon(5066), 8 + 1 * kPendraRow);
    LBInformation = PendraInfoRow(panel, "LBInformation", 8 + 2 * kPendraRow);
    LBInformation->SetCaption(GetResMessageColon(3876));
    LBGUID = PendraInfoRow(panel, "LBGUID", 8 + 3 * kPendraRow);
    connect(EDName, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_Analyse_Model>(); object && !FInSetup) {
            // Only the stored value is trimmed, not the box: after typing "Bearing " the object
            // holds "Bearing", while the space stays on screen so that the next word can follow.
            object->SetModelName(TrimRightText(text));
            RefreshClassName();
        }
    });
    connect(EDXMLName, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_Analyse_Model>(); object && !FInSetup) {
            object->SetModelXMLTagName(TrimRightText(text));
        }
    });

}

void TKFRM_Pendra_Analyse_Model::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* model = PropertyObjectAs<TKClass_Pendra_Analyse_Model>();
    if (!model)
        return;
    EDName->SetText(model->ModelName());
    EDXMLName->SetText(model->ModelXMLTagName());
    LBGUID->SetCaption(u"GUID: "_s + model->GUID());
}

// Fills in sample texts after the base class has switched mode. No bound object is needed, and the
// tag name gets no sample.
void TKFRM_Pendra_Analyse_Model::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    EDName->SetText(u"Bearing capacity"_s);
    LBGUID->SetCaption(u"GUID: GUID"_s);
}
