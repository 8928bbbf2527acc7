/*
 * Shows one check box for drawing the lines of a TKClass_LogLines object and embeds a line frame
 * for its centre line and another for its bottom line. The constructor stacks everything from top
 * to bottom, carrying the next free position in a local variable, so each part must be placed
 * before the one below it. FillEdits sets the check box alone; the sub-frames get their objects
 * through the lambdas given to AddSubFrameByName.
 */
#include "graphics/logs/frames/TKFRM_LogLines.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/primitives/TK_Line.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace TKFRM_LogLines_impl {
namespace {

constexpr auto kLineFrame = "TKFRM_BasicLineHorz";

} // namespace
} // namespace TKFRM_LogLines_impl

TKFRM_LogLines::TKFRM_LogLines(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_LogLines_impl;
    CBDrawLines = MakeFrameCheckBox(FramePanel(), "CBDrawLines", MessageText(3154), 8, 8, 260);
    SetPropertyTag(CBDrawLines, TKClass_LogLines::PropDrawLines);
    connect(CBDrawLines, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_LogLines>(201, [&](TKClass_LogLines& lines) { lines.SetDrawLines(on); });
    });
    LBCenter = MakeFrameLabel(FramePanel(), "LBCenter", GetResMessageColon(3151), 8, 36);
    qint32 bottom = LBCenter->BottomEnd() + 4;
    // The lambda turns the page's object into the line the sub-frame edits, or null if the object
    // is not a TKClass_LogLines.
    SubFrameCenter = AddSubFrameByName(QString::fromLatin1(kLineFrame), QStringLiteral("SubFrameCenter"), 0, bottom,
                                       [](TK_Kolvex* object) -> TK_Kolvex* {
                                           const auto* lines = ObjectAs<TKClass_LogLines>(object);
                                           return lines ? lines->CenterLine() : nullptr;
                                       });
    // Without a sub-frame the position stays just below the label and the rest moves up: if the
    // label ends at 50, bottom is 54, the separator sits at 58 and LBBottom at 70.
    if (SubFrameCenter)
        bottom = SubFrameCenter->BottomEnd();
    // The separator and the second label below the first sub-frame.
    Separator = new TKolvexBevel(FramePanel());
    Separator->setObjectName(QStringLiteral("Separator"));
    Separator->setGeometry(8, bottom + 4, 300, 2);
    // The separator's height of 2 plus a gap of 10.
    LBBottom = MakeFrameLabel(FramePanel(), "LBBottom", GetResMessageColon(3152), 8, Separator->y() + 2 + 10);
    bottom = LBBottom->BottomEnd() + 4;
    SubFrameBottom = AddSubFrameByName(QString::fromLatin1(kLineFrame), QStringLiteral("SubFrameBottom"), 0, bottom,
                                       [](TK_Kolvex* object) -> TK_Kolvex* {
                                           const auto* lines = ObjectAs<TKClass_LogLines>(object);
                                           return lines ? lines->BottomLine() : nullptr;
                                       });
    if (SubFrameBottom)
        bottom = SubFrameBottom->BottomEnd();
    SetDesignSize(320, bottom + 4);
}

void TKFRM_LogLines::FillEdits()
{
    if (const auto* lines = PropertyObjectAs<TKClass_LogLines>())
        CBDrawLines->setChecked(lines->DrawLines());
}
