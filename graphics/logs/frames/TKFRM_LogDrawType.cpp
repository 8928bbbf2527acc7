/*
 * Two radio buttons stand for one value, the draw type of a TKClass_LogGraphic. FillEdits checks
 * the button of the stored type, and a button that turns on passes its own type to TypeClick,
 * which writes it to the object.
 */
#include "graphics/logs/frames/TKFRM_LogDrawType.h"

#include "core/messages/MessageText.h"
#include "graphics/logs/TK_Log.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_LogDrawType::TKFRM_LogDrawType(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    RBGraphic = MakeFrameRadioButton(FramePanel(), "RBGraphic", MessageText(3128), 8, 8, 240);
    RBTable = MakeFrameRadioButton(FramePanel(), "RBTable", MessageText(3129), 8, 31, 240);
    MakeFrameButtonGroup(this, {RBGraphic, RBTable});
    SetPropertyTag(RBGraphic, TKClass_LogGraphic::PropDrawType);
    SetPropertyTag(RBTable, TKClass_LogGraphic::PropDrawType);
    // A switch toggles both buttons, one off and one on; testing the flag keeps the one going off
    // from writing its type.
    connect(RBGraphic, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            TypeClick(dlogdt_Borhole);
    });
    connect(RBTable, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            TypeClick(dlogdt_table);
    });
    SetDesignSize(320, 58);
}

void TKFRM_LogDrawType::FillEdits()
{
    // A type other than dlogdt_table shows as RBGraphic.
    if (const auto* graphic = PropertyObjectAs<TKClass_LogGraphic>())
        (graphic->DrawType() == dlogdt_table ? RBTable : RBGraphic)->setChecked(true);
}

void TKFRM_LogDrawType::FillHelpValues() { RBGraphic->setChecked(true); }

void TKFRM_LogDrawType::TypeClick(quint8 type)
{
    EditTree<TKClass_LogGraphic>(211, [&](TKClass_LogGraphic& graphic) { graphic.SetDrawType(TLogDrawType(type)); });
}
