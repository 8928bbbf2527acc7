/*
 * Edits one TKClass_KQOrder sort entry: field name, direction and the two places where the order
 * applies. Handlers write each change into the object, refresh the node's display where it depends
 * on the value, and then report. SetupEdits loads the controls from the object under the setup
 * guard, which makes the handlers for the field and the direction return at once.
 */
#include "queries/frames/FRM_KQOrder.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "queries/frames/QueriesFramesControls.h"
#include "queries/object/TK_KQParts.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <utility>

TKFRM_KQOrder::TKFRM_KQOrder(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 176);
    LBField = MakeFrameLabel(FramePanel(), "LBField", FrameCaptionWithColon(3470), 8, 12);
    EDField = MakeFrameEdit(FramePanel(), "EDField", 130, 8, 222);
    SetPropertyTag(EDField, TKClass_KQOrder::PropFieldName);
    connect(EDField, &QLineEdit::textChanged, this, [this] {
        auto* order = PropertyObjectAs<TKClass_KQOrder>();
        if (FInSetup || !order)
            return;
        // The trimmed name is stored before RefreshClassName, which needs the new value; the edit
        // itself keeps the blanks the user typed.
        order->SetFieldName(TrimText(EDField->Text()));
        RefreshClassName();
        PropertyChange(304);
    });
    GBSort = new TKolvexGroupBox(FramePanel());
    GBSort->setObjectName(QStringLiteral("GBSort"));
    GBSort->setTitle(MessageText(2042));
    GBSort->setGeometry(8, 37, 344, 62);
    SetPropertyTag(GBSort, TKClass_KQOrder::PropSortType);
    RBAsc = MakeFrameRadioButton(GBSort, "RBAsc", MessageText(1959), 8, 18, 320);
    RBDesc = MakeFrameRadioButton(GBSort, "RBDesc", MessageText(1960), 8, 38, 320);
    MakeFrameButtonGroup(this, {RBAsc, RBDesc});
    // Connects both buttons with one handler body; value is copied for each pass, so each lambda
    // keeps its own direction after the loop has ended.
    for (const auto& [button, sort] : {std::pair{RBAsc, kqvo_AscSort}, std::pair{RBDesc, kqvo_DescSort}}) {
        const TKQ_OrderSort value = sort;
        connect(button, &QAbstractButton::toggled, this, [this, value](bool checked) {
            auto* order = PropertyObjectAs<TKClass_KQOrder>();
            // Going from ascending to descending toggles both buttons. The !checked test drops the
            // one being released, so the direction is stored and reported once.
            if (FInSetup || !order || !checked)
                return;
            order->SetSortType(value);
            // The direction affects the node's image, hence this call instead of the
            // RefreshClassName used for the field.
            RefreshClassNameImage();
            PropertyChange(304);
        });
    }
    GBUse = new TKolvexGroupBox(FramePanel());
    GBUse->setObjectName(QStringLiteral("GBUse"));
    GBUse->setTitle(MessageText(3586));
    GBUse->setGeometry(8, 105, 344, 64);
    CBUseKOM = MakeFrameCheckBox(GBUse, "CBUseKOM", MessageText(3587), 8, 18, 320);
    CBUseDB = MakeFrameCheckBox(GBUse, "CBUseDB", MessageText(3588), 8, 40, 320);
    BindBoolean(CBUseKOM, TKClass_KQOrder::PropUseKOM, 304);
    BindBoolean(CBUseDB, TKClass_KQOrder::PropUseDB, 304);
}

void TKFRM_KQOrder::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* order = PropertyObjectAs<TKClass_KQOrder>();
    if (!order)
        return;
    EDField->SetText(order->FieldName());
    // Both buttons are set from the same value, so at most one is asked to be checked, and the
    // group releases the other.
    RBAsc->setChecked(order->GetSortType() == kqvo_AscSort);
    RBDesc->setChecked(order->GetSortType() == kqvo_DescSort);
    CBUseKOM->setChecked(order->UseKOM());
    CBUseDB->setChecked(order->UseDB());
}
