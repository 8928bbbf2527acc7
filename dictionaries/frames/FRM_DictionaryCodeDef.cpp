/*
 * Edits the long text of a code definition in one field, storing it trimmed on each change of
 * text. SetupEdits fills the field under a TKFrameSetup, which keeps the handler from storing what
 * was just loaded.
 */
#include "dictionaries/frames/FRM_DictionaryCodeDef.h"

#include "core/messages/KolvexMessages.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/frames/DictionaryFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

TKFRM_DictionaryCodeDef::TKFRM_DictionaryCodeDef(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 40);
    LBLong = MakeDictionaryFrameLabel(FramePanel(), "LBLong", GetResMessageColon(1160), 8, 11);
    EDLong = MakeDictionaryFrameEdit(FramePanel(), "EDLong", 120, 8, 230);
    SetPropertyTag(EDLong, TKClass_DictionaryCodeDef::PropLong);
    connect(EDLong, &QLineEdit::textChanged, this, [this] {
        // The object is fetched at each change, not captured, so the handler writes to the one the
        // frame holds at that moment.
        auto* definition = PropertyObjectAs<TKClass_DictionaryCodeDef>();
        if (InSetup() || !definition)
            return;
        definition->SetLong(EDLong->text().trimmed());
        PropertyChange(kDictionaryFrameChangeValue);
    });
}

void TKFRM_DictionaryCodeDef::SetupEdits()
{
    TKFrameSetup setup(this);
    // Without a definition the field keeps its text.
    if (const auto* definition = PropertyObjectAs<TKClass_DictionaryCodeDef>())
        EDLong->SetText(definition->Long());
}

void TKFRM_DictionaryCodeDef::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The guard keeps the sample text out of a connected definition.
    TKFrameSetup setup(this);
    EDLong->SetText(QStringLiteral("Sand"));
}
