/*
 * Ties three labelled edits to the description of the bound dictionary and keeps both in step
 * while the user types. The constructor gives each edit a handler that writes its text straight
 * into the description and then reports the change. SetupEdits carries the values the other way,
 * and SetHelpCtrlClassMode fills in sample texts. Both hold a TKFrameSetup while they fill the
 * edits, since the handlers write nothing as long as InSetup() is true.
 */
#include "dictionaries/frames/FRM_DictionaryDescription.h"

#include "core/messages/KolvexMessages.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryDescription.h"
#include "dictionaries/frames/DictionaryFrameControls.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

TKFRM_DictionaryDescription::TKFRM_DictionaryDescription(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 96);
    QWidget* panel = FramePanel();
    LBDesc = MakeDictionaryFrameLabel(panel, "LBDesc", GetResMessageColon(5832), 8, 11);
    LBName = MakeDictionaryFrameLabel(panel, "LBName", GetResMessageColon(2051), 8, 39);
    LBDelis = MakeDictionaryFrameLabel(panel, "LBDelis", GetResMessageColon(1791), 8, 67);
    EDDesc = MakeDictionaryFrameEdit(panel, "EDDesc", 120, 8, 230);
    EDName = MakeDictionaryFrameEdit(panel, "EDName", 120, 36, 230);
    EDDelis = MakeDictionaryFrameEdit(panel, "EDDelis", 120, 64, 230);
    SetPropertyTag(EDDesc, TKClass_DictionaryDescription::PropDescriptor);
    SetPropertyTag(EDName, TKClass_DictionaryDescription::PropDisplayName);
    SetPropertyTag(EDDelis, TKClass_DictionaryDescription::PropDelimiters);

    // Each edit writes its property at once: the descriptor and the delimiters trimmed, the
    // display name as typed.
    auto bind = [this](TKolvexEdit* edit, quint16 change, auto write) {
        // textChanged also fires when code sets the text, not just on typing, so the handler has
        // to leave early in setup or while no dictionary is bound.
        connect(edit, &QLineEdit::textChanged, this, [this, edit, change, write] {
            auto* dictionary = PropertyObjectAs<TKClass_Dictionary>();
            if (InSetup() || !dictionary)
                return;
            write(dictionary->Description(), edit->text());
            // The refresh comes after the write so that it finds the new name. Only EDName passes
            // the name change; the other two edits skip this step.
            if (change == kDictionaryFrameChangeName)
                RefreshClassName();
            PropertyChange(change);
        });
    };
    bind(EDDesc, kDictionaryFrameChangeValue, [](TKClass_DictionaryDescription* d, const QString& text) {
        // Only the stored value is trimmed: typing " AB " stores "AB", and the edit keeps its
        // blanks until SetupEdits fills it again.
        d->SetDescriptor(text.trimmed());
    });
    bind(EDName, kDictionaryFrameChangeName, [](TKClass_DictionaryDescription* d, const QString& text) {
        d->SetDisplayName(text);
    });
    bind(EDDelis, kDictionaryFrameChangeValue, [](TKClass_DictionaryDescription* d, const QString& text) {
        d->SetDelimiters(text.trimmed());
        // The delimiter sets follow at once, so the codes are cut with the new delimiters.
        d->PrepareDelimiters();
    });
}

void TKFRM_DictionaryDescription::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* dictionary = PropertyObjectAs<TKClass_Dictionary>();
    if (!dictionary)
        return;
    const TKClass_DictionaryDescription* description = dictionary->Description();
    EDDesc->SetText(description->Descriptor());
    EDName->SetText(description->DisplayName());
    EDDelis->SetText(description->Delimiters());
}

void TKFRM_DictionaryDescription::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    // The samples reach the edits only; the setup scope above keeps the handlers from writing them
    // into a bound dictionary.
    EDDesc->SetText(QStringLiteral("BRSTPSTY"));
    EDName->SetText(QStringLiteral("Principal Soil Type"));
    EDDelis->SetText(QStringLiteral(",-()"));
}
