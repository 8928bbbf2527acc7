/*
 * Offers a button for keeping changed quick settings, with a hint above it. Binding a layout reads
 * from its working copy whether saving is forbidden, then ArrangeControls sizes the frame or
 * collapses it. SetupEdits enables the button from the working copy's state, and
 * RefreshPropertyFrameData repeats that on request. The click itself only posts a code.
 */
#include "graphics/window/frames/FRM_QVC_SaveSettings.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "graphics/window/TK_QVLayouts.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtGui/QResizeEvent>

#include <algorithm>

namespace FRM_QVC_SaveSettings_impl {
namespace {

constexpr quint16 kMsgHint = 3660;
constexpr quint16 kMsgSave = 2274;
constexpr quint16 kCodeStoreWork = 284;
constexpr qint32 kRefreshSaveState = 4;
constexpr int kHeight = 70;

} // namespace
} // namespace FRM_QVC_SaveSettings_impl

TFRM_QVC_SaveSettings::TFRM_QVC_SaveSettings(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_QVC_SaveSettings_impl;
    SetDesignSize(320, kHeight);
    PNHint = MakeFrameLabel(FramePanel(), "PNHint", MessageText(kMsgHint), 8, 6);
    // Wrapping makes the height of the hint depend on the width, which ArrangeControls relies on.
    PNHint->setWordWrap(true);
    BTSave = new TKolvexButton(FramePanel());
    BTSave->setObjectName(QStringLiteral("BTSave"));
    BTSave->setText(MessageText(kMsgSave));
    BTSave->resize(100, 25);
    connect(BTSave, &QPushButton::clicked, this, [this] { PropertyChange(kCodeStoreWork); });
}

TKClass_Graphic* TFRM_QVC_SaveSettings::WorkingCopy() const
{
    const auto* layout = PropertyObjectAs<TKClass_QVLayout>();
    return layout ? layout->GGraphic.get() : nullptr;
}

void TFRM_QVC_SaveSettings::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    using namespace FRM_QVC_SaveSettings_impl;
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TKClass_Graphic* graphic = WorkingCopy();
    const TKClass_GraphicQVConfig* config = graphic ? graphic->GetQVConfig() : nullptr;
    // A missing working copy or configuration counts as saving allowed. The flag must be set
    // before ArrangeControls reads it.
    FNoSaving = config && config->SaveQVWriteProtect();
    ArrangeControls();
}

void TFRM_QVC_SaveSettings::resizeEvent(QResizeEvent* event)
{
    TK3PropertyFrame::resizeEvent(event);
    // ArrangeControls resizes the frame and so leads back here; reacting to a new width alone ends
    // that loop.
    if (event->oldSize().width() != width())
        ArrangeControls();
}

void TFRM_QVC_SaveSettings::ArrangeControls()
{
    int height = 0;
    if (!FNoSaving) {
        // A frame 320 wide gives the text 304; below 116 the text stays at 100.
        const int textWidth = std::max(100, width() - 16);
        PNHint->setGeometry(8, 6, textWidth, PNHint->heightForWidth(textWidth));
        BTSave->move(8, PNHint->geometry().bottom() + 3);
        // With a hint 30 high, its bottom is 35, the button starts at 38 and ends at 62, and the
        // frame becomes 68 high.
        height = BTSave->geometry().bottom() + 6;
    }
    resize(width(), height);
    FramePanel()->resize(FramePanel()->width(), height);
}

void TFRM_QVC_SaveSettings::SetupEdits()
{
    const TKFrameSetup setup(this);
    const TKClass_Graphic* graphic = WorkingCopy();
    // Without a working copy the button is disabled.
    BTSave->setEnabled(graphic && graphic->IsBadQVCGraph);
}

void TFRM_QVC_SaveSettings::RefreshPropertyFrameData(qint32 Param)
{
    using namespace FRM_QVC_SaveSettings_impl;
    if (Param == kRefreshSaveState)
        SetupEdits();
}
