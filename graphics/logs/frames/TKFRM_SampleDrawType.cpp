#include "graphics/logs/frames/TKFRM_SampleDrawType.h"

#include "core/messages/MessageText.h"
#include "graphics/logs/TK_DrawSamples.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

namespace TKFRM_SampleDrawType_impl {
namespace {

constexpr quint16 kChangeRecalc = 202;

} // namespace
} // namespace TKFRM_SampleDrawType_impl

TKFRM_SampleDrawType::TKFRM_SampleDrawType(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_SampleDrawType_impl;
    RBGraphic = MakeFrameRadioButton(FramePanel(), "RBGraphic", MessageText(3128), 8, 8, 200);
    RBTable = MakeFrameRadioButton(FramePanel(), "RBTable", MessageText(3129), 8, 29, 200);
    MakeFrameButtonGroup(this, {RBGraphic, RBTable});
    CBAutoX = MakeFrameCheckBox(FramePanel(), "CBAutoX", MessageText(1402), 8, 56, 300);
    SetPropertyTag(RBGraphic, TKClass_SampleDrawType::PropDrawType);
    SetPropertyTag(RBTable, TKClass_SampleDrawType::PropDrawType);
    SetPropertyTag(CBAutoX, TKClass_SampleDrawType::PropAutoXWide);
    connect(RBGraphic, &QAbstractButton::toggled, this, [this](bool on) {
        EditTree<TKClass_SampleDrawType>(kChangeRecalc, [&](TKClass_SampleDrawType& type) {
            type.SetDrawType(on ? dsmpdt_graphic : dsmpdt_table);
        });
    });
    connect(CBAutoX, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_SampleDrawType>(kChangeRecalc, [&](TKClass_SampleDrawType& type) { type.SetAutoXWide(on); });
    });
    SetDesignSize(320, 84);
}

void TKFRM_SampleDrawType::FillEdits()
{
    const auto* type = PropertyObjectAs<TKClass_SampleDrawType>();
    if (!type)
        return;
    (type->DrawType() == dsmpdt_graphic ? RBGraphic : RBTable)->setChecked(true);
    CBAutoX->setChecked(type->AutoXWide());
}

void TKFRM_SampleDrawType::FillHelpValues()
{
    RBGraphic->setChecked(true);
    CBAutoX->setChecked(true);
}
