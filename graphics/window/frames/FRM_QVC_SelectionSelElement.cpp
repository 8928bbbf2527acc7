/*
 * Lets the user pick a selector by name for the property object and change that selector's
 * parameter in its own dialog. SetupEdits fills the list from the document and selects the stored
 * name; a user's choice goes through ChooseSelector, and both end in RefreshParam, which shows the
 * parameter and also writes it into the setting. Entering the read-only edit leads through the
 * event filter to EditParam. FInSetup keeps the frame's own updates from counting as user input,
 * and FInParamDialog keeps the dialog from opening twice.
 */
#include "graphics/window/frames/FRM_QVC_SelectionSelElement.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_QVConfigs.h"
#include "queries/object/TK_Selector.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QEvent>

namespace FRM_QVC_SelectionSelElement_impl {
namespace {

constexpr quint16 kMsgSelectionName = 3665;
constexpr quint16 kMsgParameter = 3050;
constexpr quint16 kMsgSelection = 7550;
constexpr quint16 kCodeParameter = 203;

} // namespace
} // namespace FRM_QVC_SelectionSelElement_impl

TKFRM_QVC_SelectionSelElement::TKFRM_QVC_SelectionSelElement(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_QVC_SelectionSelElement_impl;
    SetDesignSize(320, 64);
    QWidget* panel = FramePanel();
    LBLinkTo = MakeFrameLabel(panel, "LBLinkTo", MessageText(kMsgSelectionName) + u':', 8, 11);
    CBLinkTo = new TKolvexCBDropDownList(panel);
    CBLinkTo->setObjectName(QStringLiteral("CBLinkTo"));
    CBLinkTo->setGeometry(140, 8, 172, 21);
    LBParam = MakeFrameLabel(panel, "LBParam", MessageText(kMsgParameter) + u':', 8, 38);
    EDParam = MakeFrameEdit(panel, "EDParam", 140, 35, 172);
    EDParam->setReadOnly(true);
    // The edit is read-only and serves as a button: the filter sees its focus event and opens the
    // dialog.
    EDParam->installEventFilter(this);
    connect(CBLinkTo, &QComboBox::activated, this, [this] {
        if (!FInSetup)
            ChooseSelector();
    });
}

TKClass_QVC_SelectionSelElement* TKFRM_QVC_SelectionSelElement::Setting() const
{
    return PropertyObjectAs<TKClass_QVC_SelectionSelElement>();
}

TKClass_Graphic* TKFRM_QVC_SelectionSelElement::Graphic() const
{
    const TK_Kolvex* setting = GetPropertyClassObject();
    return setting ? static_cast<TKClass_Graphic*>(setting->GetParentClass(TK_KolvexClass::Of<TKClass_Graphic>()))
                   : nullptr;
}

TKClass_Selector* TKFRM_QVC_SelectionSelElement::Selector() const
{
    const TKClass_QVC_SelectionSelElement* setting = Setting();
    return setting ? ObjectAs<TKClass_Selector>(setting->SelectorInstance) : nullptr;
}

void TKFRM_QVC_SelectionSelElement::SetupEdits()
{
    const TKFrameSetup setup(this);
    CBLinkTo->clear();
    TKClass_QVC_SelectionSelElement* setting = Setting();
    if (TKClass_Graphic* graphic = Graphic(); graphic && setting) {
        TStringList names;
        // The names are asked for with the setting, so without a document or a setting the list
        // stays empty.
        graphic->QView_GetQVSelectorNames(setting, names);
        for (qsizetype i = 0; i < names.Count(); ++i)
            CBLinkTo->addItem(names.Strings(i));
    }
    // A stored name that is not offered gives -1 here: nothing is selected and RefreshParam
    // disables the edit.
    CBLinkTo->setCurrentIndex(setting ? CBLinkTo->findText(setting->SelectorName()) : -1);
    RefreshParam();
}

void TKFRM_QVC_SelectionSelElement::RefreshParam()
{
    // Writes to the setting as well as the edit, even when called from SetupEdits, but posts
    // nothing. Without a selector the edit is emptied and the setting keeps the parameter it had.
    TKClass_QVC_SelectionSelElement* setting = Setting();
    const TKClass_Selector* selector = Selector();
    if (setting && selector) {
        if (selector->HasParam()) {
            EDParam->setText(selector->GetParamFrameText());
            setting->SetParam(selector->SelectorDefaultParam());
        } else {
            EDParam->setText(selector->ExpressionMacro());
            setting->SetParam(selector->ExpressionMacro());
        }
    } else {
        EDParam->clear();
    }
    EDParam->setEnabled(CBLinkTo->currentIndex() >= 0);
}

void TKFRM_QVC_SelectionSelElement::ChooseSelector()
{
    TKClass_QVC_SelectionSelElement* setting = Setting();
    const int index = CBLinkTo->currentIndex();
    if (!setting || index < 0)
        return;
    setting->SetSelectorName(CBLinkTo->itemText(index));
    // The names are thrown away; the call is made for its effect on the setting, which holds a new
    // name by now. It must come before RefreshParam, which reads the selector instance.
    if (TKClass_Graphic* graphic = Graphic()) {
        TStringList names;
        graphic->QView_GetQVSelectorNames(setting, names);
    }
    const TKFrameSetup setup(this);
    RefreshParam();
}

void TKFRM_QVC_SelectionSelElement::EditParam()
{
    using namespace FRM_QVC_SelectionSelElement_impl;
    TKClass_Selector* selector = Selector();
    if (FInSetup || FInParamDialog || !selector)
        return;
    // Set before the dialog opens, because focus coming back to the edit while it closes would
    // otherwise start it again.
    FInParamDialog = true;
    const bool changed =
        selector->DoChangeDefaultParamDialog(MessageText(kMsgParameter) + u':', EDParam->mapToGlobal(QPoint(0, 0)));
    if (changed) {
        {
            const TKFrameSetup setup(this);
            RefreshParam();
        }
        PropertyChange(kCodeParameter);
    }
    // Focus leaves the edit while the flag is still set, so a later click into the edit is a new
    // focus event and opens the dialog again.
    if (CBLinkTo->isEnabled())
        CBLinkTo->setFocus();
    FInParamDialog = false;
}

bool TKFRM_QVC_SelectionSelElement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EDParam && event->type() == QEvent::FocusIn && EDParam->isEnabled())
        EditParam();
    // The focus event is passed on after the dialog, so the edit still handles it as usual.
    return TK3PropertyFrame::eventFilter(watched, event);
}

// Fills the frame with sample values that need no setting or document; nothing is written or
// posted.
void TKFRM_QVC_SelectionSelElement::SetHelpCtrlClassMode(quint8)
{
    using namespace FRM_QVC_SelectionSelElement_impl;
    const TKFrameSetup setup(this);
    CBLinkTo->clear();
    CBLinkTo->addItem(MessageText(kMsgSelection) + QStringLiteral(" 1"));
    CBLinkTo->setCurrentIndex(0);
    EDParam->setText(QStringLiteral("20"));
}
