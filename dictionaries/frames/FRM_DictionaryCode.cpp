/*
 * Shows a dictionary code in three edits and writes each change of text straight into the object,
 * with no separate apply step. SetupEdits fills the edits from the object, and the handlers made
 * in the constructor carry changes back, unless the frame is in setup or has no code object.
 */
#include "dictionaries/frames/FRM_DictionaryCode.h"

#include "core/messages/KolvexMessages.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/frames/DictionaryFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

TKFRM_DictionaryCode::TKFRM_DictionaryCode(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetAutoClassValid(true);
    SetDesignSize(360, 96);
    QWidget* panel = FramePanel();
    LBCode = MakeDictionaryFrameLabel(panel, "LBCode", GetResMessageColon(1778), 8, 11);
    LBCodeDB = MakeDictionaryFrameLabel(panel, "LBCodeDB", GetResMessageColon(1779), 8, 39);
    LBLong = MakeDictionaryFrameLabel(panel, "LBLong", GetResMessageColon(1160), 8, 67);
    EDCode = MakeDictionaryFrameEdit(panel, "EDCode", 120, 8, 230);
    EDCodeDB = MakeDictionaryFrameEdit(panel, "EDCodeDB", 120, 36, 230);
    EDLong = MakeDictionaryFrameEdit(panel, "EDLong", 120, 64, 230);
    SetPropertyTag(EDCode, TKClass_DictionaryCode::PropCode);
    SetPropertyTag(EDCodeDB, TKClass_DictionaryCode::PropCodeDB);

    // Connects one edit with its setter. The inner lambda copies edit, change and write because it
    // outlives the constructor, whose locals are gone when the signal arrives.
    auto bind = [this](TKolvexEdit* edit, quint16 change, auto write) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit, change, write] {
            auto* code = PropertyObjectAs<TKClass_DictionaryCode>();
            if (InSetup() || !code)
                return;
            // Typing " ab " stores "ab", while this handler leaves the field as typed. The value
            // is stored before the name refresh and the notification, so both find the new one.
            write(code, edit->text().trimmed());
            if (change == kDictionaryFrameChangeName)
                RefreshClassName();
            PropertyChange(change);
        });
    };
    bind(EDCode, kDictionaryFrameChangeName, [](TKClass_DictionaryCode* c, const QString& text) { c->SetCode(text); });
    bind(EDCodeDB, kDictionaryFrameChangeValue,
         [](TKClass_DictionaryCode* c, const QString& text) { c->SetCodeDB(text); });
    bind(EDLong, kDictionaryFrameChangeValue,
         [](TKClass_DictionaryCode* c, const QString& text) { c->SetDefaultLong(text); });
}

void TKFRM_DictionaryCode::SetupEdits()
{
    // Held to the end of the method, so that the handlers see InSetup and do not write the loaded
    // texts back.
    TKFrameSetup setup(this);
    const auto* code = PropertyObjectAs<TKClass_DictionaryCode>();
    if (!code)
        return;
    EDCode->SetText(code->Code());
    EDLong->SetText(code->DefaultLong());
    EDCodeDB->SetText(code->CodeDB());
}

void TKFRM_DictionaryCode::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample texts are set under the same guard and so do not end up in a connected code.
    TKFrameSetup setup(this);
    EDCode->SetText(QStringLiteral("fS"));
    EDLong->SetText(QStringLiteral("Sand"));
}
