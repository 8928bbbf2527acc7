#include "ui/frames/TKFRM_NamedCollection.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKFRM_Collection.h"

namespace TKFRM_NamedCollection_impl {
namespace {

constexpr quint16 kMsgName = 2051;
constexpr quint16 kChangeName = 208;
constexpr int kTopHeight = 40;

} // namespace
} // namespace TKFRM_NamedCollection_impl

TKFRM_NamedCollection::TKFRM_NamedCollection(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_NamedCollection_impl;
    pan_Top = new TKolvexPanel(FramePanel());
    pan_Top->setObjectName(QStringLiteral("pan_Top"));
    pan_Top->resize(320, kTopHeight);
    BV1 = new TKolvexBevel(pan_Top);
    BV1->setObjectName(QStringLiteral("BV1"));
    BV1->PlaceComponent(pan_Top, 0, kTopHeight - 2, 320, 2, TKolvexBevel::bsBottomLine, TKolvexBevel::bsLowered, false);
    LBName = new TKolvexLabel(pan_Top);
    LBName->setObjectName(QStringLiteral("LBName"));
    LBName->SetCaption(MessageText(kMsgName) + u':');
    LBName->move(8, 11);
    EDName = new TKolvexEdit(pan_Top);
    EDName->setObjectName(QStringLiteral("EDName"));
    EDName->setGeometry(80, 8, 232, 21);
    pan_Top->AlignMargins(alTop, 0, 0, 0, 0);
    pan_Bottom = new TKolvexPanel(FramePanel());
    pan_Bottom->setObjectName(QStringLiteral("pan_Bottom"));
    pan_Bottom->resize(320, 200);
    pan_Bottom->AlignMargins(alClient, 0, 0, 0, 0);
    CollectionFrame = static_cast<TKFRM_Collection*>(MakeSubPropertyFrameOf(
        FrameClassOf<TKFRM_Collection>(), pan_Bottom, this, QStringLiteral("CollectionFrame"), 0, 0));
    FCollectionHeight = CollectionFrame->height();
    CollectionFrame->ClientAlignFramePanel();
    SetDesignSize(320, kTopHeight + FCollectionHeight);

    connect(EDName, &QLineEdit::textChanged, this, [this] {
        if (FInSetup || !FPropKolvex)
            return;
        FPropKolvex->SetUserClassName(TrimRightText(EDName->Text()));
        RefreshClassName();
        PropertyChange(kChangeName);
    });
}

void TKFRM_NamedCollection::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    using namespace TKFRM_NamedCollection_impl;
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TK_Kolvex* items = AProperty ? AProperty->NamedCollectionItems() : nullptr;
    bool hideName = false;
    if (items) {
        CollectionFrame->SetPropertyClassObject(items, AParentFrameHandler);
        TCollectionOptions options;
        items->GetCollectionClassInfo(options);
        hideName = options.CollectionFrameOption.testFlag(tcfb_HideNameInput);
    }
    CollectionFrame->setVisible(items != nullptr);
    pan_Top->setVisible(!hideName);
    SetDesignSize(320, (hideName ? 0 : kTopHeight) + FCollectionHeight);
}

void TKFRM_NamedCollection::SetupEdits()
{
    TKFrameSetup setup(this);
    EDName->SetText(FPropKolvex ? FPropKolvex->UserClassName() : QString());
    if (CollectionFrame->GetPropertyClassObject())
        CollectionFrame->SetupEdits();
}
