/*
 * Edits the name of a table: SetupEdits loads it under a TKFrameSetup, and each change of the text
 * stores the name without trailing blanks, unless FInSetup is set.
 */
#include "queries/frames/FRM_KQTable.h"

#include "core/util/TextUtils.h"
#include "queries/frames/QueriesFramesControls.h"
#include "queries/object/TK_KQParts.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_KQTable::TKFRM_KQTable(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 40);
    LBName = MakeFrameLabel(FramePanel(), "LBName", FrameCaptionWithColon(2051), 8, 12);
    EDName = MakeFrameEdit(FramePanel(), "EDName", 100, 8, 252);
    SetPropertyTag(EDName, TKClass_KQTable::PropTableName);
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        auto* table = PropertyObjectAs<TKClass_KQTable>();
        if (FInSetup || !table)
            return;
        // The edit itself keeps the trailing blanks, so names of several words can be typed.
        // RefreshClassName follows the store because the node takes the new name.
        table->SetTableName(TrimRightText(EDName->Text()));
        RefreshClassName();
        PropertyChange(304);
    });
}

void TKFRM_KQTable::SetupEdits()
{
    TKFrameSetup setup(this);
    if (const auto* table = PropertyObjectAs<TKClass_KQTable>())
        EDName->SetText(table->TableName());
}
