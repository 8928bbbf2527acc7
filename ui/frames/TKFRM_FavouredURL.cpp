/*
 * Edits the address of a favoured object and, in an embedded sub-frame, its method name.
 * SetPropertyClassObject binds both parts and SetupEdits loads them; after that, a change in
 * EDMacro is written straight to the object. The macro dialog puts its result into EDMacro, so it
 * takes the same path as typed text.
 */
#include "ui/frames/TKFRM_FavouredURL.h"

#include "core/messages/MessageText.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_FrameModelAccess.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKFRM_DLG_EditMakro.h"
#include "ui/frames/TKFRM_StringResourceEntry.h"

namespace TKFRM_FavouredURL_impl {
namespace {

constexpr quint16 kMsgAddress = 5920;
constexpr quint16 kMsgMethodName = 3820;
constexpr quint16 kMsgCalculatedParameters = 3308;
constexpr int kWidth = 360;

} // namespace
} // namespace TKFRM_FavouredURL_impl

TKFRM_FavouredURL::TKFRM_FavouredURL(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_FavouredURL_impl;
    LB1 = new TKolvexLabel(FramePanel());
    LB1->setObjectName(QStringLiteral("LB1"));
    LB1->SetCaption(MessageText(kMsgAddress) + u':');
    LB1->move(8, 8);
    EDMacro = new TKolvexBtnEdit(FramePanel());
    EDMacro->setObjectName(QStringLiteral("EDMacro"));
    EDMacro->SetBtnType(bt_3Dots);
    EDMacro->setGeometry(8, 26, kWidth - 16, 21);
    SetPropertyTag(EDMacro, PropAddress);
    LB2 = new TKolvexLabel(FramePanel());
    LB2->setObjectName(QStringLiteral("LB2"));
    LB2->SetCaption(MessageText(kMsgMethodName) + u':');
    LB2->move(8, 56);
    // The sub-frame is placed at y 74, right below this area; the second call adds its height, so
    // one 100 high gives 174.
    SetDesignSize(kWidth, 74);
    ResourceFrame = static_cast<TKFRM_StringResourceEntry*>(MakeSubPropertyFrameOf(
        FrameClassOf<TKFRM_StringResourceEntry>(), FramePanel(), this, QStringLiteral("SubFrameRes"), 0, 74));
    SetDesignSize(kWidth, 74 + ResourceFrame->height());

    // The FInSetup check keeps loading from being stored as an edit. The object gets the trimmed
    // text, while the edit keeps the spaces typed.
    connect(EDMacro, &QLineEdit::textChanged, this, [this] {
        if (FInSetup || !FPropKolvex)
            return;
        FPropKolvex->SetPVString(PropAddress, EDMacro->Text().trimmed());
        RefreshClassName();
    });
    EDMacro->OnBtnClick = [this](QObject*) { EDMacroBtnClick(); };
}

// The interface takes precedence and its answer is final, even if null; the child object is used
// only when the interface is absent.
TK_Kolvex* TKFRM_FavouredURL::MethodNameEntry(TK_Kolvex* favourite)
{
    if (!favourite)
        return nullptr;
    if (auto* access = dynamic_cast<IKolvexWebPortalMethodName*>(favourite))
        return access->GetWebPortalMethodName();
    return favourite->GetObjectAs<TKClass_StringResourceEntry>(ObjMethodName);
}

void TKFRM_FavouredURL::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    ResourceFrame->SetPropertyClassObject(MethodNameEntry(AProperty), AParentFrameHandler);
}

void TKFRM_FavouredURL::SetupEdits()
{
    // Lives to the end of the method, so it also spans the sub-frame's setup.
    TKFrameSetup setup(this);
    EDMacro->SetText(FPropKolvex ? FPropKolvex->GetPVString(PropAddress) : QString());
    ResourceFrame->SetupEdits();
}

void TKFRM_FavouredURL::EDMacroBtnClick()
{
    using namespace TKFRM_FavouredURL_impl;
    if (FInSetup || !FPropKolvex)
        return;
    // The dialog works on a local copy, so cancelling leaves the edit unchanged.
    QString macro = EDMacro->Text();
    if (EditMakroDialogCaption(FPropKolvex, PropAddress, FPropKolvex->UserClassName(), GetCenterPos(), macro,
                               tedmt_makro, MessageText(kMsgCalculatedParameters) + u':'))
        EDMacro->SetText(macro);
}
