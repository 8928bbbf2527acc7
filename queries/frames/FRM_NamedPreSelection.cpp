/*
 * Edits the name of a pre-selection: SetupEdits loads it under a guard, and the change handler
 * stores each edit and refreshes the node.
 */
#include "queries/frames/FRM_NamedPreSelection.h"

#include "core/util/TextUtils.h"
#include "queries/frames/QueriesFramesControls.h"
#include "queries/object/TK_PreSelection.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_NamedPreSelection::TKFRM_NamedPreSelection(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 37);
    LBName = MakeFrameLabel(FramePanel(), "LBName", FrameCaptionWithColon(2051), 8, 12);
    EDName = MakeFrameEdit(FramePanel(), "EDName", 100, 8, 252);
    SetPropertyTag(EDName, TKClass_PreSelection::PropSelectionName);
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        auto* selection = PropertyObjectAs<TKClass_PreSelection>();
        if (FInSetup || !selection)
            return;
        // The handler does not write the trimmed text back to the edit. Typing "Sand " stores
        // "Sand", while the blank stays in the edit so that a second word can follow.
        selection->SetSelectionName(TrimRightText(EDName->Text()));
        RefreshClassName();
    });
}

void TKFRM_NamedPreSelection::SetupEdits()
{
    TKFrameSetup setup(this);
    if (const auto* selection = PropertyObjectAs<TKClass_PreSelection>())
        EDName->SetText(selection->SelectionName());
}
