/*
 * Edits a font's special alignment with one or two button groups inside a shared group box. The
 * protected constructor does the building, and its flag decides whether the horizontal group
 * exists. Each group has its own handler and setter, so a click in one passes no value for the
 * other.
 */
#include "graphics/window/frames/FRM_FontSpecialAlign.h"

#include "graphics/primitives/TK_Font.h"
#include "graphics/window/frames/FRM_FontExtended.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtWidgets/QButtonGroup>

namespace FRM_FontSpecialAlign_impl {
namespace {

constexpr quint16 kMsgTextAlignment = 1818;
constexpr quint16 kMsgLeft = 1017;
constexpr quint16 kMsgCentre = 1018;
constexpr quint16 kMsgRight = 1019;
constexpr quint16 kMsgTop = 1020;
constexpr quint16 kMsgBottom = 1021;
constexpr quint16 kChangeRedraw = 201;

} // namespace
} // namespace FRM_FontSpecialAlign_impl

TKFRM_FontSpecialAlign::TKFRM_FontSpecialAlign(QWidget* owner)
    : TKFRM_FontSpecialAlign(owner, true)
{
}

TKFRM_FontSpecialAlign::TKFRM_FontSpecialAlign(QWidget* owner, bool WithHorizontal)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_FontSpecialAlign_impl;
    GBAlign = MakeFontAlignGroup(FramePanel(), kMsgTextAlignment);
    if (WithHorizontal) {
        // Centre is 1 here, not the 6 of KolvexTextAlign::Centre, so the two sets of values must
        // not be mixed.
        Horizontal = TKFontAlignButtons::Make(GBAlign, {"RBLeft", "RBHCenter", "RBRight"},
                                              {kMsgLeft, kMsgCentre, kMsgRight}, {0, 1, 2}, 8, 18);
        connect(Horizontal.Group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
            // The released button also signals; skipping it leaves one write per choice.
            if (checked)
                Edit<TKClass_Font>(kChangeRedraw,
                                   [&](TKClass_Font& font) { font.SetSpecialHorAlign(quint8(Horizontal.Value())); });
        });
    }
    // The vertical column moves from 104 to 8, the place of the horizontal one, when that is left
    // out.
    Vertical = TKFontAlignButtons::Make(GBAlign, {"RBTop", "RBVCenter", "RBBottom"}, {kMsgTop, kMsgCentre, kMsgBottom},
                                        {0, 1, 2}, WithHorizontal ? 104 : 8, 18);
    connect(Vertical.Group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            Edit<TKClass_Font>(kChangeRedraw,
                               [&](TKClass_Font& font) { font.SetSpecialVerAlign(quint8(Vertical.Value())); });
    });
    for (TKolvexRadioButton* button : Horizontal.Buttons + Vertical.Buttons)
        SetPropertyTag(button, TKClass_Font::PropTextAlign);
    SetDesignSize(320, 96);
}

// Values come through the special getters, matching the setters used by the handlers above.
void TKFRM_FontSpecialAlign::FillEdits()
{
    const auto* font = PropertyObjectAs<TKClass_Font>();
    if (!font)
        return;
    Horizontal.Check(font->SpecialHorAlign());
    Vertical.Check(font->SpecialVerAlign());
}

void TKFRM_FontSpecialAlign::FillHelpValues()
{
    Horizontal.Check(0);
    Vertical.Check(0);
}
