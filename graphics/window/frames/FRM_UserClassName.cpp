/*
 * Ties one edit field to the object's user class name and stores it at each change of the text.
 */
#include "graphics/window/frames/FRM_UserClassName.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_UserClassName::TKFRM_UserClassName(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    LBName = MakeFrameLabel(FramePanel(), "LBName", MessageText(2051) + u':', 8, 11);
    EDName = MakeFrameEdit(FramePanel(), "EDName", 100, 8, 212);
    SetDesignSize(320, 37);
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        if (FInSetup || !FPropKolvex)
            return;
        // Only the stored name is trimmed; the field keeps its blank, so typing "A B" passes
        // through "A " without losing the space.
        FPropKolvex->SetUserClassName(TrimRightText(EDName->text()));
        RefreshClassName();
        PropertyChange(208);
    });
}

void TKFRM_UserClassName::FillEdits()
{
    EDName->setText(FPropKolvex ? FPropKolvex->UserClassName() : QString());
}
