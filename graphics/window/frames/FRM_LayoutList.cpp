#include "graphics/window/frames/FRM_LayoutList.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_LayoutList.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtGui/QResizeEvent>

#include <algorithm>

namespace FRM_LayoutList_impl {
namespace {

constexpr quint16 kMsgHint = 3656;
constexpr quint16 kMsgStandardList = 1592;

const QString kKey = QStringLiteral("ChildWindows\\GRFMAIN");
const QString kSection = QStringLiteral("LayoutList");

} // namespace
} // namespace FRM_LayoutList_impl

TKFRM_LayoutList::TKFRM_LayoutList(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_LayoutList_impl;
    SetDesignSize(320, 100);
    LBHint = MakeFrameLabel(FramePanel(), "LBHint", MessageText(kMsgHint), 8, 8);
    LBHint->setWordWrap(true);
    LBHint->setGeometry(8, 8, 304, 56);
    CBDefault = MakeFrameCheckBox(FramePanel(), "CBDefault", MessageText(kMsgStandardList), 8, 72, 300);
    connect(CBDefault, &QAbstractButton::toggled, this, [this](bool checked) {
        const TKClass_LayoutList* list = LayoutList();
        if (FInSetup || !list || !checked)
            return;
        WriteSystemRegistryString(kKey, kSection, QStringLiteral("Default"), list->ClassFileName());
        WriteSystemRegistryInteger(kKey, kSection, QStringLiteral("Index"), list->ActLayoutNumb);
        CBDefault->setEnabled(false);
    });
}

void TKFRM_LayoutList::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    ArrangeControls();
}

void TKFRM_LayoutList::resizeEvent(QResizeEvent* event)
{
    TK3PropertyFrame::resizeEvent(event);
    if (event->oldSize().width() != width())
        ArrangeControls();
}

void TKFRM_LayoutList::ArrangeControls()
{
    const int textWidth = std::max(100, width() - 16);
    LBHint->setGeometry(8, 8, textWidth, LBHint->heightForWidth(textWidth));
    CBDefault->setGeometry(8, LBHint->geometry().bottom() + 9, textWidth, CBDefault->sizeHint().height());
    const int height = CBDefault->geometry().bottom() + 9;
    FramePanel()->resize(width(), height);
    resize(width(), height);
}

TKClass_LayoutList* TKFRM_LayoutList::LayoutList() const
{
    return PropertyObjectAs<TKClass_LayoutList>();
}

void TKFRM_LayoutList::SetupEdits()
{
    const TKFrameSetup setup(this);
    const TKClass_LayoutList* list = LayoutList();
    const bool standard = list && !list->ClassFileName().isEmpty() && IsDefaultLayoutList(list->ClassFileName());
    CBDefault->setChecked(standard);
    CBDefault->setEnabled(!standard);
}
