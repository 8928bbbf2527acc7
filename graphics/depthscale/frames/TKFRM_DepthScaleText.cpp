#include "graphics/depthscale/frames/TKFRM_DepthScaleText.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/depthscale/TK_DepthScale.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/window/frames/FRM_FontBasic.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include <algorithm>

namespace TKFRM_DepthScaleText_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeRecalc = 202;

} // namespace
} // namespace TKFRM_DepthScaleText_impl

namespace dstext = TKFRM_DepthScaleText_impl;

TKFRM_DepthScaleText::TKFRM_DepthScaleText(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using T = TKClass_DepthScaleText;
    QWidget* panel = FramePanel();
    RBRight = MakeFrameRadioButton(panel, "RBRight", MessageText(1224), 8, 8, 100);
    RBLeft = MakeFrameRadioButton(panel, "RBLeft", MessageText(1225), 112, 8, 100);
    MakeFrameButtonGroup(this, {RBRight, RBLeft});
    MakeFrameLabel(panel, "LBKomma", GetResMessageColon(1226), 8, 36);
    EdKomma = MakeFrameFloatSpinEdit(panel, "EdKomma", 160, 33, 60, 0);
    EdKomma->SetSpinValueType(vtInteger);
    EdKomma->SetMinValue(0);
    EdKomma->SetMaxValue(5);
    LBFont = MakeFrameLabel(panel, "LBFont", GetResMessageColon(1022), 8, 62);
    SubFrameFont = AddSubFrame(FrameClassOf<TKFRM_FontBasic>(), QStringLiteral("SubFrameFont"), 0,
                               LBFont->y() + LBFont->height() + 4, [](TK_Kolvex* object) -> TK_Kolvex* {
                                   const auto* text = ObjectAs<TKClass_DepthScaleText>(object);
                                   return text ? text->Schriftart() : nullptr;
                               });
    SetPropertyTag(RBRight, T::PropTickOrientation);
    SetPropertyTag(RBLeft, T::PropTickOrientation);
    SetPropertyTag(EdKomma, T::PropAnzKomma);
    const auto side = [this](TKolvexRadioButton* button, TDepthScaleTickOrientation orientation) {
        connect(button, &QAbstractButton::toggled, this, [this, orientation](bool on) {
            if (on)
                Edit<T>(dstext::kChangeRedraw, [orientation](T& text) { text.SetTickOrientation(orientation); });
        });
    };
    side(RBRight, dsto_right);
    side(RBLeft, dsto_left);
    // The decimals as entered.
    connect(EdKomma, &QLineEdit::textChanged, this, [this] {
        Edit<T>(dstext::kChangeRecalc,
                [this](T& text) { text.SetAnzKomma(quint8(std::clamp<qint64>(EdKomma->IntValue(), 0, 255))); });
    });
    SetDesignSize(320, SubFrameFont ? SubFrameFont->BottomEnd() : LBFont->y() + LBFont->height() + 8);
}

void TKFRM_DepthScaleText::FillEdits()
{
    const auto* text = PropertyObjectAs<TKClass_DepthScaleText>();
    if (!text)
        return;
    (text->TickOrientation() == dsto_left ? RBLeft : RBRight)->setChecked(true);
    EdKomma->SetIntValue(text->AnzKomma());
}

void TKFRM_DepthScaleText::FillHelpValues()
{
    RBRight->setChecked(true);
    EdKomma->SetValue(1);
}
