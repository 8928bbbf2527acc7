/*
 * Edits one displayed field of a query, with handlers that write each change to the object at
 * once. SetupEdits carries the values the other way, under a TKFrameSetup, and the handlers return
 * while FInSetup is set, so that loading is not taken for typing. Each handler stores first, then
 * refreshes the node, then posts the change.
 */
#include "queries/frames/FRM_KQVisual.h"

#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "queries/frames/QueriesFramesControls.h"
#include "queries/object/TK_KQParts.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <utility>

TKFRM_KQVisual::TKFRM_KQVisual(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    SetDesignSize(360, 150);
    LBField = MakeFrameLabel(FramePanel(), "LBField", FrameCaptionWithColon(3470), 8, 12);
    EDField = MakeFrameEdit(FramePanel(), "EDField", 130, 8, 222);
    SetPropertyTag(EDField, TKClass_KQVisual::PropFieldName);
    // The object is fetched on each change and not captured, so the handler writes to the one the
    // frame shows at that moment, or to none.
    connect(EDField, &QLineEdit::textChanged, this, [this] {
        auto* visual = PropertyObjectAs<TKClass_KQVisual>();
        if (FInSetup || !visual)
            return;
        visual->SetFieldName(TrimText(EDField->Text()));
        RefreshClassName();
        PropertyChange(304);
    });
    LBText = MakeFrameLabel(FramePanel(), "LBText", FrameCaptionWithColon(1958), 8, 39);
    EDText = MakeFrameEdit(FramePanel(), "EDText", 130, 35, 222);
    SetPropertyTag(EDText, TKClass_KQVisual::PropExtendText);
    connect(EDText, &QLineEdit::textChanged, this, [this] {
        auto* visual = PropertyObjectAs<TKClass_KQVisual>();
        if (FInSetup || !visual)
            return;
        // Blanks are kept here, unlike in the field name: " m" is stored with its leading blank.
        visual->SetExtendText(EDText->Text());
        RefreshClassName();
        PropertyChange(304);
    });
    GBSort = new TKolvexGroupBox(FramePanel());
    GBSort->setObjectName(QStringLiteral("GBSort"));
    GBSort->setTitle(MessageText(2042));
    GBSort->setGeometry(8, 64, 344, 80);
    SetPropertyTag(GBSort, TKClass_KQVisual::PropSortType);
    RBAsc = MakeFrameRadioButton(GBSort, "RBAsc", MessageText(1959), 8, 18, 320);
    RBDesc = MakeFrameRadioButton(GBSort, "RBDesc", MessageText(1960), 8, 37, 320);
    RBNone = MakeFrameRadioButton(GBSort, "RBNone", MessageText(3472), 8, 56, 320);
    MakeFrameButtonGroup(this, {RBAsc, RBDesc, RBNone});
    for (const auto& [button, sort] : {std::pair{RBAsc, kqvs_AscSort}, std::pair{RBDesc, kqvs_DescSort},
                                       std::pair{RBNone, kqvs_NoSort}}) {
        // A plain copy is captured because lambdas could not capture structured bindings before
        // C++20.
        const TKQ_VisualSort value = sort;
        connect(button, &QAbstractButton::toggled, this, [this, value](bool checked) {
            auto* visual = PropertyObjectAs<TKClass_KQVisual>();
            // A switch from RBAsc to RBDesc toggles both buttons. The checked test drops the
            // signal of the button going off, so one switch stores one sort type and posts one
            // change.
            if (FInSetup || !visual || !checked)
                return;
            visual->SetSortType(value);
            RefreshClassNameImage();
            PropertyChange(304);
        });
    }
}

void TKFRM_KQVisual::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* visual = PropertyObjectAs<TKClass_KQVisual>();
    if (!visual)
        return;
    EDField->SetText(visual->FieldName());
    EDText->SetText(visual->ExtendText());
    // The buttons exclude each other, so the line whose value matches moves the mark, whatever
    // order the three lines run in.
    RBAsc->setChecked(visual->GetSortType() == kqvs_AscSort);
    RBDesc->setChecked(visual->GetSortType() == kqvs_DescSort);
    RBNone->setChecked(visual->GetSortType() == kqvs_NoSort);
    // The cast gives null when there is no counterpart or it is of another class; nothing is
    // marked then.
    const auto* compared = dynamic_cast<const TKClass_KQVisual*>(ComparedObject(visual));
    if (compared && compared->GetSortType() != visual->GetSortType())
        DrawCompareDifference({RBAsc, RBDesc, RBNone});
}

void TKFRM_KQVisual::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    EDField->SetText(QStringLiteral("KOLVEX_LOC_LOCREG.ZCOORDE"));
    EDText->SetText(QStringLiteral("m"));
    RBAsc->setChecked(true);
}
