/*
 * Edits two settings of a font, its vertical alignment and its opaque background, through two
 * radio buttons and a check box. SetupEdits copies the font's state into the controls. The click
 * handlers write the font first and then report the change, doing nothing during setup or without
 * a font.
 */
#include "graphics/primitives/frames/TKFRM_FontRTFOptions.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_Font.h"
#include "ui/controls/KolvexVisComponents.h"

namespace TKFRM_FontRTFOptions_impl {
namespace {

constexpr quint16 kMsgAlignment = 1048;
constexpr quint16 kMsgTop = 1020;
constexpr quint16 kMsgBottom = 1021;
constexpr quint16 kMsgBackground = 1009;
constexpr quint16 kMsgOpaque = 1012;
constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeRecalculate = 202;

} // namespace
} // namespace TKFRM_FontRTFOptions_impl

TKFRM_FontRTFOptions::TKFRM_FontRTFOptions(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_FontRTFOptions_impl;
    GBOptions = new TKolvexGroupBox(FramePanel());
    GBOptions->setObjectName(QStringLiteral("GBOptions"));
    GBOptions->setGeometry(8, 4, 304, 72);
    LBAlign = new TKolvexLabel(GBOptions);
    LBAlign->setObjectName(QStringLiteral("LBAlign"));
    LBAlign->SetCaption(MessageText(kMsgAlignment) + u':');
    LBAlign->move(8, 16);
    RB4 = new TKolvexRadioButton(GBOptions);
    RB4->setObjectName(QStringLiteral("RB4"));
    RB4->SetCaption(MessageText(kMsgTop));
    RB4->setGeometry(110, 14, 90, 19);
    RB5 = new TKolvexRadioButton(GBOptions);
    RB5->setObjectName(QStringLiteral("RB5"));
    RB5->SetCaption(MessageText(kMsgBottom));
    RB5->setGeometry(205, 14, 90, 19);
    // Both buttons carry the same property tag because they are two choices for one value.
    SetPropertyTag(RB4, TKClass_Font::PropTextAlign);
    SetPropertyTag(RB5, TKClass_Font::PropTextAlign);
    LBBack = new TKolvexLabel(GBOptions);
    LBBack->setObjectName(QStringLiteral("LBBack"));
    LBBack->SetCaption(MessageText(kMsgBackground) + u':');
    LBBack->move(8, 44);
    CBOpaque = new TKolvexCheckBox(GBOptions);
    CBOpaque->setObjectName(QStringLiteral("CBOpaque"));
    CBOpaque->SetCaption(MessageText(kMsgOpaque));
    CBOpaque->setGeometry(110, 42, 180, 19);
    SetPropertyTag(CBOpaque, TKClass_Font::PropTransparent);
    SetDesignSize(320, 80);
    // Clicks only: filling the controls sends none.
    connect(RB4, &QAbstractButton::clicked, this, [this] { AlignClick(0); });
    // The captured number is the alignment the font receives, 0 from RB4 and 8 from RB5, so it
    // must stay matched to the button's caption.
    connect(RB5, &QAbstractButton::clicked, this, [this] { AlignClick(8); });
    connect(CBOpaque, &QAbstractButton::clicked, this, &TKFRM_FontRTFOptions::CBOpaqueClick);
}

void TKFRM_FontRTFOptions::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* font = PropertyObjectAs<TKClass_Font>();
    // Without a font the controls keep the state they had.
    if (!font)
        return;
    (font->TextAlignTop() ? RB4 : RB5)->setChecked(true);
    // The box shows the opposite of the property: a font with Transparent false gets a checked
    // box. CBOpaqueClick inverts it again when writing, so both places must change together.
    CBOpaque->setChecked(!font->Transparent());
}

void TKFRM_FontRTFOptions::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    // Sets a fixed choice without reading the font. setChecked sends no clicked signal, so
    // AlignClick does not run and the font keeps its alignment.
    RB4->setChecked(true);
}

void TKFRM_FontRTFOptions::AlignClick(quint16 Align)
{
    auto* font = PropertyObjectAs<TKClass_Font>();
    if (FInSetup || !font)
        return;
    font->SetTextAlign(Align);
    PropertyChange(TKFRM_FontRTFOptions_impl::kChangeRecalculate);
}

void TKFRM_FontRTFOptions::CBOpaqueClick()
{
    auto* font = PropertyObjectAs<TKClass_Font>();
    if (FInSetup || !font)
        return;
    font->SetTransparent(!CBOpaque->isChecked());
    PropertyChange(TKFRM_FontRTFOptions_impl::kChangeRedraw);
}
