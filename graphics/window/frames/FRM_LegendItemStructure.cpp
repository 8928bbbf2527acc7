/*
 * Edits a TKClass_LegendItemStructure by writing each change straight to it: the constructor
 * connects the controls to the setters through Edit with change code 202, and FillEdits goes the
 * other way. The four radio buttons form one group whose id is the stored TextAlign value. Sizes
 * are stored in 1/10 mm and shown in mm, with kLength converting in both directions.
 */
#include "graphics/window/frames/FRM_LegendItemStructure.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/document/TK_GraphicLegend.h"
#include "graphics/document/frames/KolvexFrameUnits.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtCore/QRect>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>

#include <limits>
#include <optional>
#include <utility>

namespace FRM_LegendItemStructure_impl {
namespace {

constexpr quint16 kChangeRecalc = 202;
constexpr quint16 kMsgTextAlign = 1818;
constexpr quint16 kMsgLeft = 1017;
constexpr quint16 kMsgRight = 1019;
constexpr quint16 kMsgTop = 1020;
constexpr quint16 kMsgBottom = 1021;
constexpr quint16 kMsgSymbolSize = 3864;
constexpr quint16 kMsgWidth = 1050;
constexpr quint16 kMsgHeight = 1051;

// The symbol sizes: 32-bit, 1/10 mm.
constexpr TKFrameUnit kLength{10, 0, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};

// Starting at 8 with a width of 304, a group leaves 8 free at the right of the 320 wide design.
TKolvexGroupBox* makeGroup(QWidget* parent, const char* name, quint16 caption, int top, int height)
{
    return MakeFrameGroupBox(parent, name, MessageText(caption), QRect(8, top, 304, height));
}

} // namespace
} // namespace FRM_LegendItemStructure_impl

TKFRM_LegendItemStructure::TKFRM_LegendItemStructure(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_LegendItemStructure_impl;
    using S = TKClass_LegendItemStructure;
    QWidget* panel = FramePanel();
    // The buttons stand around the symbol's place, each with its label beside it.
    GBAlign = makeGroup(panel, "GBAlign", kMsgTextAlign, 6, 112);
    RB_Top = MakeFrameRadioButton(GBAlign, "RB_Top", QString(), 144, 22, 17);
    LBTop = MakeFrameLabel(GBAlign, "LBTop", MessageText(kMsgTop), 164, 23);
    RB_Left = MakeFrameRadioButton(GBAlign, "RB_Left", QString(), 84, 52, 17);
    LBLeft = MakeFrameLabel(GBAlign, "LBLeft", MessageText(kMsgLeft), 12, 53);
    // The label ends at 82, just before the button at 84, and is aligned right, so that a short
    // caption also stands next to its button.
    LBLeft->setGeometry(12, 53, 70, LBLeft->height());
    LBLeft->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    RB_Right = MakeFrameRadioButton(GBAlign, "RB_Right", QString(), 204, 52, 17);
    LBRight = MakeFrameLabel(GBAlign, "LBRight", MessageText(kMsgRight), 224, 53);
    RB_Bottom = MakeFrameRadioButton(GBAlign, "RB_Bottom", QString(), 144, 82, 17);
    LBBottom = MakeFrameLabel(GBAlign, "LBBottom", MessageText(kMsgBottom), 164, 83);
    // TextAlign: 0 left, 1 right, 2 top, 3 bottom.
    QButtonGroup* align = MakeFrameChoiceGroup(this, {RB_Left, RB_Right, RB_Top, RB_Bottom});
    for (QAbstractButton* button : align->buttons())
        SetPropertyTag(button, S::PropTextAlign);
    // A new choice toggles two buttons, the old one off and the new one on; only the second is
    // stored.
    connect(align, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            Edit<S>(kChangeRecalc, [&](S& structure) { structure.SetTextAlign(quint8(id)); });
    });
    for (const auto& pair : {std::pair{LBLeft, RB_Left}, std::pair{LBRight, RB_Right}, std::pair{LBTop, RB_Top},
                             std::pair{LBBottom, RB_Bottom}}) {
        // The pointer is copied out because the handler outlives the loop's pair. Checking the
        // button raises idToggled above, so a click on a label is stored the same way as one on
        // the button. The handler tests isEnabled because a disabled button does not stop its
        // label from being clicked.
        TKolvexRadioButton* button = pair.second;
        connect(pair.first, &TKolvexLabel::Clicked, button, [button] {
            if (button->isEnabled())
                button->setChecked(true);
        });
    }

    GBSize = makeGroup(panel, "GBSize", kMsgSymbolSize, 124, 76);
    // Builds one row of label, edit and unit and connects the edit to the given setter. The
    // handler takes edit and write by value, because it is called long after this lambda has
    // returned.
    const auto size = [this](const char* labelName, quint16 caption, const char* name, int top, quint8 ident,
                             void (S::*write)(qint32)) {
        MakeFrameLabel(GBSize, labelName, GetResMessageColon(caption), 12, top + 3);
        TKolvexSpinEdit* edit = MakeFrameFloatSpinEdit(GBSize, name, 150, top, 80, 1);
        edit->SetMinValue(1);
        edit->SetMaxValue(500);
        edit->SetIncrement(1);
        MakeFrameLabel(GBSize, "LBUnit", QStringLiteral("mm"), 236, top + 3);
        SetPropertyTag(edit, ident);
        connect(edit, &QLineEdit::textChanged, this, [this, edit, write] {
            // Text that gives no value is not stored; 12.5 is stored as 125.
            if (const std::optional<double> value = TypedValue(edit))
                Edit<S>(kChangeRecalc, [&](S& structure) { (structure.*write)(qint32(kLength.Stored(*value))); });
        });
        return edit;
    };
    EDWideX = size("LBWidth", kMsgWidth, "EDWideX", 21, S::PropSymbolWidth, &S::SetSymbolWidth);
    EDWideY = size("LBHeight", kMsgHeight, "EDWideY", 47, S::PropSymbolHeight, &S::SetSymbolHeight);
    SetDesignSize(320, 208);
}

void TKFRM_LegendItemStructure::FillEdits()
{
    using namespace FRM_LegendItemStructure_impl;
    const auto* structure = PropertyObjectAs<TKClass_LegendItemStructure>();
    if (!structure)
        return;
    SetFrameChoice(RB_Left->group(), structure->TextAlign());
    // A stored 125 is shown as 12.5.
    EDWideX->SetValue(kLength.Shown(structure->SymbolWidth()));
    EDWideY->SetValue(kLength.Shown(structure->SymbolHeight()));
}

// Sample values for display, given directly in mm and therefore not passed through kLength.
void TKFRM_LegendItemStructure::FillHelpValues()
{
    RB_Right->setChecked(true);
    EDWideX->SetValue(5);
    EDWideY->SetValue(5);
}
