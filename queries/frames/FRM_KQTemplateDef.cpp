/*
 * Shows three switches of a template definition and fits the frame to their texts. The switches
 * are bound to properties by BindBoolean, while a separate label beside one box is watched through
 * eventFilter. SetupEdits loads all three under a TKFrameSetup.
 */
#include "queries/frames/FRM_KQTemplateDef.h"

#include "core/messages/MessageText.h"
#include "queries/object/TK_KQParts.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QEvent>

#include <algorithm>

TKFRM_KQTemplateDef::TKFRM_KQTemplateDef(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 80);
    CBKOMDistinct = MakeFrameCheckBox(FramePanel(), "CBKOMDistinct", MessageText(3585), 8, 8, 344);
    BindBoolean(CBKOMDistinct, TKClass_KQTemplateDef::PropKOMDistinct, 304);
    // The box has no text of its own: it is 20 wide from 8, and its label begins at 28.
    CBSHPDistinct = MakeFrameCheckBox(FramePanel(), "CBSHPDistinct", QString(), 8, 31, 20);
    BindBoolean(CBSHPDistinct, TKClass_KQTemplateDef::PropSHPDistinct, 304);
    LBSHPDistinct = MakeFrameLabel(FramePanel(), "LBSHPDistinct", MessageText(4907), 28, 32);
    LBSHPDistinct->installEventFilter(this);
    CBIgnoreSQLError = MakeFrameCheckBox(FramePanel(), "CBIgnoreSQLError", MessageText(3600), 8, 54, 344);
    BindBoolean(CBIgnoreSQLError, TKClass_KQTemplateDef::PropIgnoreSQLError, 303);
    // The switches take the width of their texts, and the frame the width of the widest.
    int right = LBSHPDistinct->geometry().right();
    for (TKolvexCheckBox* box : {CBKOMDistinct, CBIgnoreSQLError}) {
        box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
        right = std::max(right, box->geometry().right());
    }
    // Qt's right() is x + width - 1, so adding 9 leaves a margin of 8. A box at 8 with a width of
    // 400 has its right edge at 407 and gives a frame width of 416.
    SetDesignSize(std::max(360, right + 9), 80);
}

bool TKFRM_KQTemplateDef::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == LBSHPDistinct && Event->type() == QEvent::MouseButtonRelease) {
        auto* definition = PropertyObjectAs<TKClass_KQTemplateDef>();
        if (!FInSetup && definition) {
            definition->SetSHPDistinct(CBSHPDistinct->isChecked());
            PropertyChange(304);
        }
    }
    // The event is passed on in every case, so the label and the base class still get the clicks
    // handled above.
    return TK3PropertyFrame::eventFilter(Watched, Event);
}

void TKFRM_KQTemplateDef::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* definition = PropertyObjectAs<TKClass_KQTemplateDef>();
    if (!definition)
        return;
    CBKOMDistinct->setChecked(definition->KOMDistinct());
    CBSHPDistinct->setChecked(definition->SHPDistinct());
    CBIgnoreSQLError->setChecked(definition->IgnoreSQLError());
}
