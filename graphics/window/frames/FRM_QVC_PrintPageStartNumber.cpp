/*
 * Edits the first page number in one spin field. SetupEdits loads it from the bound setting, and
 * each later text change stores it and reports the change. Both filling methods hold a
 * TKFrameSetup guard, which the handler respects by testing FInSetup.
 */
#include "graphics/window/frames/FRM_QVC_PrintPageStartNumber.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_DrawVarText.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_QVC_PrintPageStartNumber_impl {
namespace {

constexpr quint16 kMsgStartWithPage = 3616;
constexpr quint16 kCodeChanged = 202;

} // namespace
} // namespace FRM_QVC_PrintPageStartNumber_impl

TKFRM_QVC_PrintPageStartNumber::TKFRM_QVC_PrintPageStartNumber(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_QVC_PrintPageStartNumber_impl;
    SetDesignSize(320, 37);
    LBCaption = MakeFrameLabel(FramePanel(), "LBCaption", MessageText(kMsgStartWithPage) + u':', 8, 11);
    REStartPage = new TKolvexSpinEdit(FramePanel());
    REStartPage->setObjectName(QStringLiteral("REStartPage"));
    REStartPage->setGeometry(200, 8, 80, 21);
    REStartPage->SetMinValue(1);
    // The largest quint16, the type the handler casts to; five digits are enough for it.
    REStartPage->SetMaxValue(65535);
    REStartPage->setMaxLength(5);
    SetPropertyTag(REStartPage, TKClass_QVC_PrintPageStartNumber::PropStartNumber);
    // Runs for each change of the text, so typing 12 into an empty field stores 1 and then 12,
    // with a message for each.
    connect(REStartPage, &QLineEdit::textChanged, this, [this] {
        auto* setting = PropertyObjectAs<TKClass_QVC_PrintPageStartNumber>();
        if (FInSetup || !setting)
            return;
        // The cast needs a value within 0 to 65535: 65536 would turn into 0.
        setting->SetStartNumber(static_cast<quint16>(REStartPage->CheckedIntValue()));
        PropertyChange(kCodeChanged);
    });
}

void TKFRM_QVC_PrintPageStartNumber::SetupEdits()
{
    const TKFrameSetup setup(this);
    if (const auto* setting = PropertyObjectAs<TKClass_QVC_PrintPageStartNumber>())
        REStartPage->SetIntValue(setting->StartNumber());
}

void TKFRM_QVC_PrintPageStartNumber::SetHelpCtrlClassMode(quint8)
{
    const TKFrameSetup setup(this);
    // The lowest number allowed serves as the sample; no bound setting is needed.
    REStartPage->SetIntValue(1);
}
