/*
 * Shows a font's angle as whole degrees in a spin edit limited to 0 to 360 and writes each edit
 * back in tenths of a degree. SetupEdits fills the edit inside a TKFrameSetup scope, and
 * EdAngleChange ignores text changes while FInSetup is set or no font is bound.
 */
#include "graphics/primitives/frames/TKFRM_FontAngle.h"

#include "core/messages/MessageText.h"
#include "core/util/NumberUtils.h"
#include "graphics/primitives/TK_Font.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <algorithm>

namespace TKFRM_FontAngle_impl {
namespace {

constexpr quint16 kMsgAngle = 1202;
constexpr quint16 kChangeRecalculate = 202;

} // namespace
} // namespace TKFRM_FontAngle_impl

TKFRM_FontAngle::TKFRM_FontAngle(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace TKFRM_FontAngle_impl;
    LBAngle = new TKolvexLabel(FramePanel());
    LBAngle->setObjectName(QStringLiteral("LBAngle"));
    LBAngle->SetCaption(MessageText(kMsgAngle) + u':');
    LBAngle->move(8, 11);
    EdAngle = new TKolvexSpinEdit(FramePanel());
    EdAngle->setObjectName(QStringLiteral("EdAngle"));
    EdAngle->setGeometry(100, 8, 65, 21);
    EdAngle->SetMinValue(0);
    EdAngle->SetMaxValue(360);
    SetPropertyTag(EdAngle, TKClass_Font::PropFontAngle);
    SetDesignSize(320, 37);
    connect(EdAngle, &QLineEdit::textChanged, this, &TKFRM_FontAngle::EdAngleChange);
}

void TKFRM_FontAngle::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* font = PropertyObjectAs<TKClass_Font>();
    // Integer division: an angle of 455 shows as 45. Without a font the edit shows 0.
    EdAngle->SetIntValue(font ? font->FontAngle() / 10 : 0);
}

void TKFRM_FontAngle::EdAngleChange()
{
    using namespace TKFRM_FontAngle_impl;
    auto* font = PropertyObjectAs<TKClass_Font>();
    if (FInSetup || !font)
        return;
    // The clamp works on 64 bits before the narrowing to quint16, so 70000 would become 65535
    // instead of wrapping to 4464.
    font->SetFontAngle(quint16(std::clamp<qint64>(RoundHalfEven(EdAngle->Value() * 10), 0, 0xFFFF)));
    PropertyChange(kChangeRecalculate);
}
