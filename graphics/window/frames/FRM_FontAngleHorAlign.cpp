/*
 * Edits a font's horizontal alignment and angle. Loading checks the button that matches the
 * horizontal part of the alignment word, and a click builds a new word from the checked button and
 * the font's present vertical part.
 */
#include "graphics/window/frames/FRM_FontAngleHorAlign.h"

#include "graphics/primitives/TK_Font.h"
#include "graphics/window/frames/FRM_FontExtended.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtWidgets/QButtonGroup>

namespace FRM_FontAngleHorAlign_impl {
namespace {

constexpr quint16 kMsgAlignment = 1048;
constexpr quint16 kChangeRecalculate = 202;

} // namespace
} // namespace FRM_FontAngleHorAlign_impl

TKFRM_FontAngleHorAlign::TKFRM_FontAngleHorAlign(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_FontAngleHorAlign_impl;
    GBAlign = MakeFontAlignGroup(FramePanel(), kMsgAlignment);
    Horizontal = MakeFontHorizontalButtons(GBAlign);
    MakeFontAngleControls(this, FramePanel(), LBAngle, EdAngle);
    SetPropertyTag(EdAngle, TKClass_Font::PropFontAngle);
    for (TKolvexRadioButton* button : Horizontal.Buttons)
        SetPropertyTag(button, TKClass_Font::PropTextAlign);
    SetDesignSize(320, 128);
    // Changing the selection toggles two buttons, the old one off and the new one on; only the
    // second is handled, so one click makes one edit.
    connect(Horizontal.Group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            AlignClick();
    });
}

void TKFRM_FontAngleHorAlign::FillEdits()
{
    const auto* font = PropertyObjectAs<TKClass_Font>();
    if (!font)
        return;
    Horizontal.Check(KolvexTextAlign::Horizontal(font->TextAlign()));
    FillFontAngleEdit(EdAngle, font->FontAngle());
}

void TKFRM_FontAngleHorAlign::FillHelpValues()
{
    Horizontal.Check(KolvexTextAlign::Left);
    EdAngle->SetIntValue(0);
}

void TKFRM_FontAngleHorAlign::AlignClick()
{
    using namespace FRM_FontAngleHorAlign_impl;
    Edit<TKClass_Font>(kChangeRecalculate, [&](TKClass_Font& font) {
        // SetTextAlign replaces the whole word, so the bottom flag is read from the font first and
        // combined again; otherwise choosing a horizontal button would lose it.
        const quint16 vertical = font.TextAlignBottom() ? KolvexTextAlign::Bottom : 0;
        font.SetTextAlign(quint16(vertical | Horizontal.Value(KolvexTextAlign::Left)));
    });
}
