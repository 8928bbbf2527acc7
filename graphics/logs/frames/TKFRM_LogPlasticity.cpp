/*
 * Edits whether the plasticity marks of a TKClass_LogPlasticity object are drawn and embeds a line
 * frame for their line type. The check box writes straight to the object, while the sub-frame
 * reaches its line through a lambda that starts from the page's object.
 */
#include "graphics/logs/frames/TKFRM_LogPlasticity.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/primitives/TK_Line.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_LogPlasticity::TKFRM_LogPlasticity(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    CBDrawPlasticity = MakeFrameCheckBox(FramePanel(), "CBDrawPlasticity", MessageText(1179), 8, 8, 260);
    LBLineType = MakeFrameLabel(FramePanel(), "LBLineType", GetResMessageColon(1025), 8, 36);
    SetPropertyTag(CBDrawPlasticity, TKClass_LogPlasticity::PropDrawPlasticity);
    connect(CBDrawPlasticity, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_LogPlasticity>(201, [&](TKClass_LogPlasticity& marks) { marks.SetDrawPlasticity(on); });
    });
    qint32 bottom = LBLineType->BottomEnd() + 4;
    // The lambda gives null when the page's object is of another class, so LineType is not called
    // on a null pointer.
    SubFrameType = AddSubFrameByName(QStringLiteral("TKFRM_BasicLineHorz"), QStringLiteral("SubFrameType"), 0, bottom,
                                     [](TK_Kolvex* object) -> TK_Kolvex* {
                                         const auto* marks = ObjectAs<TKClass_LogPlasticity>(object);
                                         return marks ? marks->LineType() : nullptr;
                                     });
    // The page height follows the sub-frame if there is one; otherwise the page ends 8 pixels
    // below the label, 4 from the first gap and 4 from the last.
    if (SubFrameType)
        bottom = SubFrameType->BottomEnd();
    SetDesignSize(320, bottom + 4);
}

void TKFRM_LogPlasticity::FillEdits()
{
    if (const auto* marks = PropertyObjectAs<TKClass_LogPlasticity>())
        CBDrawPlasticity->setChecked(marks->DrawPlasticity());
}

void TKFRM_LogPlasticity::FillHelpValues() { CBDrawPlasticity->setChecked(true); }
