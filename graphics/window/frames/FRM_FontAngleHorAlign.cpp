#include "graphics/window/frames/FRM_FontAngleHorAlign.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/window/frames/FRM_FontExtended.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QButtonGroup>

namespace FRM_FontAngleHorAlign_impl {
namespace {

constexpr quint16 kMsgAlignment = 1048;
constexpr quint16 kMsgLeft = 1017;
constexpr quint16 kMsgCentre = 1018;
constexpr quint16 kMsgRight = 1019;
constexpr quint16 kMsgAngle = 1202;
constexpr quint16 kChangeRecalculate = 202;

} // namespace
} // namespace FRM_FontAngleHorAlign_impl

TKFRM_FontAngleHorAlign::TKFRM_FontAngleHorAlign(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_FontAngleHorAlign_impl;
    GBAlign = new TKolvexGroupBox(FramePanel());
    GBAlign->setObjectName(QStringLiteral("GBAlign"));
    GBAlign->setTitle(MessageText(kMsgAlignment));
    GBAlign->setGeometry(8, 4, 304, 88);
    Horizontal = TKFontAlignButtons::Make(GBAlign, {"RBLeft", "RBCenter", "RBRight"}, {kMsgLeft, kMsgCentre, kMsgRight},
                                          {KolvexTextAlign::Left, KolvexTextAlign::Centre, KolvexTextAlign::Right}, 8,
                                          18);
    LBAngle = MakeFrameLabel(FramePanel(), "LBAngle", MessageText(kMsgAngle) + u':', 8, 103);
    EdAngle = MakeFontAngleEdit(FramePanel(), 100, 100);
    SetPropertyTag(EdAngle, TKClass_Font::PropFontAngle);
    for (TKolvexRadioButton* button : Horizontal.Buttons)
        SetPropertyTag(button, TKClass_Font::PropTextAlign);
    SetDesignSize(320, 128);
    connect(Horizontal.Group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            AlignClick();
    });
    connect(EdAngle, &QLineEdit::textChanged, this, [this] {
        if (const std::optional<quint16> angle = TypedFontAngle(EdAngle))
            Edit<TKClass_Font>(FRM_FontAngleHorAlign_impl::kChangeRecalculate,
                               [&](TKClass_Font& font) { font.SetFontAngle(*angle); });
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
        const quint16 vertical = font.TextAlignBottom() ? KolvexTextAlign::Bottom : 0;
        font.SetTextAlign(quint16(vertical | Horizontal.Value(KolvexTextAlign::Left)));
    });
}
