/*
 * Binds one text element of the document to the setting and lets its text be edited, plain or
 * rich. SetupEdits lists the elements and selects the stored one; ChooseElement puts name and
 * element into the setting, and ShowText then fills the editor that suits the text's form. Typing
 * goes the other way, through TextChanged into the setting, and posts the change. Both editors
 * fire their change signal when filled by code too, so filling must happen inside a TKFrameSetup
 * scope.
 */
#include "graphics/window/frames/FRM_QVC_TextSelElement.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexRtf.h"
#include "core/util/TextUtils.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_DrawText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKFRM_BasicRTF.h"

#include <QtCore/QVariant>

namespace FRM_QVC_TextSelElement_impl {
namespace {

constexpr quint16 kMsgTextFor = 3621;
constexpr quint16 kMsgBoreholeName = 1360;
constexpr quint16 kCodeText = 202;

// The stored form keeps a carriage return per line end; the memo shows lines.
QString StoredToMemo(const QString& Text)
{
    // The pairs go first: if single returns were replaced before them, "A\r\nB" would become
    // "A\n\nB" and gain an empty line. In this order "A\r\nB\rC" becomes three lines, A, B and C.
    QString text = Text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QString MemoToStored(const QString& Text)
{
    // The text is trimmed at its right end before the line ends are converted, so "A\nB\n" is
    // stored as "A\rB", without a last empty line.
    QString text = TrimRightText(Text);
    text.replace(u'\n', u'\r');
    return text;
}

} // namespace
} // namespace FRM_QVC_TextSelElement_impl

TKFRM_QVC_TextSelElement::TKFRM_QVC_TextSelElement(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_QVC_TextSelElement_impl;
    SetDesignSize(320, 150);
    QWidget* panel = FramePanel();
    LBLinkTo = MakeFrameLabel(panel, "LBLinkTo", MessageText(kMsgTextFor) + u':', 8, 11);
    CBLinkTo = new TKolvexCBDropDownList(panel);
    CBLinkTo->setObjectName(QStringLiteral("CBLinkTo"));
    CBLinkTo->setGeometry(96, 8, 216, 21);
    TextMemo = new TKolvexMemo(panel);
    TextMemo->setObjectName(QStringLiteral("TextMemo"));
    TextMemo->setGeometry(8, 36, 304, 106);
    SetPropertyTag(TextMemo, 2);
    RTFBorder = new TKolvexPanel(panel);
    RTFBorder->setObjectName(QStringLiteral("RTFBorder"));
    // The panel covers the same rectangle as the memo, so exactly one of the two may be visible;
    // ShowText switches them together. The rich editor sits one pixel inside the panel on each
    // side, 302 by 104 in 304 by 106.
    RTFBorder->setGeometry(8, 36, 304, 106);
    LMDRE = new TKolvexRichEdit(RTFBorder);
    LMDRE->setObjectName(QStringLiteral("LMDRE"));
    LMDRE->setGeometry(1, 1, 302, 104);
    RTFBorder->hide();
    // The activated signal comes from user choices and not from setCurrentIndex, which is why
    // SetupEdits calls ChooseElement itself.
    connect(CBLinkTo, &QComboBox::activated, this, [this] {
        if (!FInSetup)
            ChooseElement();
    });
    connect(TextMemo, &QPlainTextEdit::textChanged, this, &TKFRM_QVC_TextSelElement::TextChanged);
    connect(LMDRE, &QTextEdit::textChanged, this, &TKFRM_QVC_TextSelElement::TextChanged);
}

TKClass_QVC_TextSelElement* TKFRM_QVC_TextSelElement::Setting() const
{
    return PropertyObjectAs<TKClass_QVC_TextSelElement>();
}

TKClass_Graphic* TKFRM_QVC_TextSelElement::Graphic() const
{
    const TK_Kolvex* setting = GetPropertyClassObject();
    return setting ? static_cast<TKClass_Graphic*>(setting->GetParentClass(TK_KolvexClass::Of<TKClass_Graphic>()))
                   : nullptr;
}

void TKFRM_QVC_TextSelElement::SetupEdits()
{
    const TKFrameSetup setup(this);
    CBLinkTo->clear();
    TKClass_QVC_TextSelElement* setting = Setting();
    TKClass_Graphic* graphic = Graphic();
    if (setting && graphic) {
        TStringList names;
        graphic->QView_GetQVClassHandlerNames(setting, OTypeSet({KLOT_ESCText, KLOT_Text}), names);
        // Each entry carries its element's pointer as item data, so ChooseElement need not search
        // by name. The pointers are as old as this list: it has to be filled again when the
        // document's elements change.
        for (qsizetype i = 0; i < names.Count(); ++i)
            CBLinkTo->addItem(names.Strings(i), QVariant::fromValue(names.Objects(i)));
        graphic->QView_PrepareClass(setting);
    }
    const int found = setting ? CBLinkTo->findText(setting->ElementName()) : -1;
    CBLinkTo->setCurrentIndex(found);
    // A stored element that is still offered is bound anew through ChooseElement, which also shows
    // it. Otherwise ShowText alone shows the setting's text, with both editors disabled.
    if (found >= 0)
        ChooseElement();
    else
        ShowText();
}

void TKFRM_QVC_TextSelElement::ChooseElement()
{
    TKClass_QVC_TextSelElement* setting = Setting();
    const int index = CBLinkTo->currentIndex();
    if (!setting || index < 0)
        return;
    // The list carries the elements as the document entered them.
    auto* element = static_cast<TKClass_GraphicElementar*>(CBLinkTo->itemData(index).value<void*>());
    // Name and element are set before QView_PrepareClass, which works on the setting as it is
    // then; ShowText comes last because it reads the prepared text.
    setting->SetElementName(CBLinkTo->itemText(index));
    setting->Elementar = ObjectAs<TKClass_DrawText>(element);
    if (TKClass_Graphic* graphic = Graphic())
        graphic->QView_PrepareClass(setting);
    const TKFrameSetup setup(this);
    ShowText();
}

// Callers hold a TKFrameSetup, as the fill would otherwise run TextChanged, store the text again
// and post 202. Without a setting the memo is shown empty.
void TKFRM_QVC_TextSelElement::ShowText()
{
    using namespace FRM_QVC_TextSelElement_impl;
    const TKClass_QVC_TextSelElement* setting = Setting();
    const bool asRTF = setting && setting->AsRTF();
    RTFBorder->setVisible(asRTF);
    TextMemo->setVisible(!asRTF);
    if (asRTF)
        SetRichEditRTFString(setting->Text(), LMDRE->document());
    else
        TextMemo->setPlainText(setting ? StoredToMemo(setting->Text()) : QString());
    const bool selected = CBLinkTo->currentIndex() >= 0;
    TextMemo->setEnabled(selected);
    LMDRE->setEnabled(selected);
}

void TKFRM_QVC_TextSelElement::TextChanged()
{
    using namespace FRM_QVC_TextSelElement_impl;
    TKClass_QVC_TextSelElement* setting = Setting();
    // Text set by the frame itself stops here. For the user's typing, each change is stored at
    // once, from the editor that matches AsRTF, before the code is posted.
    if (FInSetup || !setting)
        return;
    setting->SetText(setting->AsRTF() ? GetRichEditRTFString(LMDRE->document())
                                      : MemoToStored(TextMemo->toPlainText()));
    PropertyChange(kCodeText);
}

void TKFRM_QVC_TextSelElement::SetHelpCtrlClassMode(quint8)
{
    using namespace FRM_QVC_TextSelElement_impl;
    const TKFrameSetup setup(this);
    CBLinkTo->clear();
    CBLinkTo->addItem(QStringLiteral("Text 1"));
    CBLinkTo->setCurrentIndex(0);
    // The sample is plain text, so the memo is shown whatever the last element used.
    RTFBorder->hide();
    TextMemo->show();
    TextMemo->setPlainText(MessageText(kMsgBoreholeName));
}
