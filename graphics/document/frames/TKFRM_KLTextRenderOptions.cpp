/*
 * Lets the user choose between image and HTML output for a text through two radio buttons.
 * SetupEdits carries the bound object's render type into the buttons, and the toggled handlers
 * built in the constructor carry a user's choice back. Both directions meet in FInSetup, which
 * keeps filling the controls from counting as an edit.
 */
#include "graphics/document/frames/TKFRM_KLTextRenderOptions.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace TKFRM_KLTextRenderOptions_impl {
namespace {

constexpr quint16 kMsgOutputAs = 4205;
constexpr quint16 kMsgImage = 1200;
constexpr quint16 kMsgHTMLText = 4206;
constexpr quint16 kChangeRenderType = 293;

} // namespace
} // namespace TKFRM_KLTextRenderOptions_impl

TKFRM_KLTextRenderOptions::TKFRM_KLTextRenderOptions(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_KLTextRenderOptions_impl;
    SetDesignSize(320, 76);
    LBOutput = MakeFrameLabel(FramePanel(), "LBOutput", MessageText(kMsgOutputAs) + u':', 8, 8);
    RBImage = new TKolvexRadioButton(FramePanel());
    RBImage->setObjectName(QStringLiteral("RBImage"));
    RBImage->SetCaption(MessageText(kMsgImage));
    RBImage->setGeometry(16, 28, 250, 19);
    RBHTML = new TKolvexRadioButton(FramePanel());
    RBHTML->setObjectName(QStringLiteral("RBHTML"));
    RBHTML->SetCaption(MessageText(kMsgHTMLText));
    RBHTML->setGeometry(16, 50, 250, 19);
    SetPropertyTag(RBImage, TKClass_KLTextRenderOptions::PropTextRenderType);
    SetPropertyTag(RBHTML, TKClass_KLTextRenderOptions::PropTextRenderType);
    const auto choice = [this](TKolvexRadioButton* button, TTextRenderType type) {
        connect(button, &QAbstractButton::toggled, this, [this, type](bool checked) {
            // Switching the choice toggles both buttons, so only the one becoming checked goes on;
            // otherwise one click would report twice.
            if (!checked || FInSetup || !FPropKolvex)
                return;
            // Stored before the report, so whoever reacts to 293 already finds the new type in the
            // object.
            FPropKolvex->SetPVByte(TKClass_KLTextRenderOptions::PropTextRenderType, type);
            PropertyChange(kChangeRenderType);
        });
    };
    choice(RBImage, ptro_image);
    choice(RBHTML, ptro_html);
}

void TKFRM_KLTextRenderOptions::SetupEdits()
{
    TKFrameSetup setup(this);
    // Without an object, or with a type other than ptro_html, the image button is checked.
    const auto* options = PropertyObjectAs<TKClass_KLTextRenderOptions>();
    (options && options->TextRenderType() == ptro_html ? RBHTML : RBImage)->setChecked(true);
}

void TKFRM_KLTextRenderOptions::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    // Shows a default choice without reading or writing the bound object.
    RBImage->setChecked(true);
}
