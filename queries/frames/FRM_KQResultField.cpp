/*
 * Edits the field name of a result field: SetupEdits loads it under a TKFrameSetup, and each
 * change of the text stores the trimmed name in the object.
 */
#include "queries/frames/FRM_KQResultField.h"

#include "core/util/TextUtils.h"
#include "queries/frames/QueriesFramesControls.h"
#include "queries/object/TK_KQParts.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_KQResultField::TKFRM_KQResultField(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 40);
    LBField = MakeFrameLabel(FramePanel(), "LBField", FrameCaptionWithColon(3470), 8, 12);
    EDField = MakeFrameEdit(FramePanel(), "EDField", 130, 8, 222);
    SetPropertyTag(EDField, TKClass_KQResultField::PropFieldName);
    connect(EDField, &QLineEdit::textChanged, this, [this] {
        auto* field = PropertyObjectAs<TKClass_KQResultField>();
        if (FInSetup || !field)
            return;
        field->SetFieldName(TrimText(EDField->Text()));
        // Comes after the setter, so that the node is renamed from the new field name; it runs at
        // every keystroke, as the store does.
        RefreshClassName();
        PropertyChange(304);
    });
}

void TKFRM_KQResultField::SetupEdits()
{
    TKFrameSetup setup(this);
    if (const auto* field = PropertyObjectAs<TKClass_KQResultField>())
        EDField->SetText(field->FieldName());
}
