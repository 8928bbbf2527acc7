/*
 * Edits one pair of texts: the XML name of a parameter and the name displayed for it. Changes by
 * the user go directly to the bound translation, and SetupEdits loads both texts from it. Both
 * edits refresh the class name after storing.
 */
#include "foundation/frames/TKFRM_Pendra_ParameterTranslation.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "foundation/TK_Pendra_ParameterTranslation.h"
#include "foundation/frames/PendraFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

using namespace Qt::StringLiterals;

TKFRM_Pendra_ParameterTranslation::TKFRM_Pendra_ParameterTranslation(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(kPendraFrameWidth, 3 * kPendraRow);
    QWidget* panel = FramePanel();
    EDXMLName = PendraEditRow(panel, "EDXMLName", GetResMessageColon(5066), 8);
    EDDisplayName = PendraEditRow(panel, "EDDisplayName", GetResMessageColon(2237), 8 + 1 * kPendraRow);
    connect(EDXMLName, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_ParameterTranslation>(); object && !FInSetup) {
            // TrimText is used here where the name edits of other frames use TrimRightText, so
            // blanks in front of an XML name are dropped as well: " zBot" is stored as "zBot".
            object->SetXMLName(TrimText(text));
            RefreshClassName();
        }
    });
    connect(EDDisplayName, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (auto* object = PropertyObjectAs<TKClass_Pendra_ParameterTranslation>(); object && !FInSetup) {
            object->SetDisplayName(TrimText(text));
            // Comes after the setter, so the refresh already finds the new text in the object.
            RefreshClassName();
        }
    });

}

void TKFRM_Pendra_ParameterTranslation::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* translation = PropertyObjectAs<TKClass_Pendra_ParameterTranslation>();
    // Without a translation both boxes keep their present text.
    if (!translation)
        return;
    EDXMLName->SetText(translation->XMLName());
    EDDisplayName->SetText(translation->DisplayName());
}

// Shows one sample pair, an XML name and a readable text for it.
void TKFRM_Pendra_ParameterTranslation::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    EDXMLName->SetText(u"zBot"_s);
    EDDisplayName->SetText(u"Depth to"_s);
}
