#include "graphics/charts/frames/FRM_KDTimeLineStackGraphic.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/timelines/TK_KDTimeLineSettings.h"
#include "graphics/document/frames/KolvexFrameUnits.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_KDTimeLineStackGraphic_impl {
namespace {

constexpr quint16 kMsgStack = 5746;
constexpr quint16 kMsgDraw = 1179;
constexpr quint16 kMsgColumns = 5749;
constexpr quint16 kMsgAreas = 3457;
constexpr quint16 kMsgPercent = 5747;
constexpr quint16 kMsgReal = 5750;
constexpr quint16 kMsgColumnWidth = 3431;
constexpr quint16 kMsgMM = 5303;
constexpr quint16 kMsgFrameFull = 5751;
constexpr quint16 kCodeRedraw = 201;

// Column widths: 1/10 mm shown in millimetres, 0 to 100 mm.
constexpr TKFrameUnit kColumnWidth{10, 0, 0, 1000};

} // namespace
} // namespace FRM_KDTimeLineStackGraphic_impl

TKFRM_KDTimeLineStackGraphic::TKFRM_KDTimeLineStackGraphic(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_KDTimeLineStackGraphic_impl;
    using TStack = TKClass_KDTimeLineStackGraphic;
    GBStack = MakeChartGroup(FramePanel(), "GBStack", MessageText(kMsgStack), QRect(8, 4, 302, 168));
    CBDrawStack = MakeFrameCheckBox(GBStack, "CBDrawStack", MessageText(kMsgDraw), 10, 20, 280);
    LBColumns = MakeFrameLabel(GBStack, "LBColumns", MessageText(kMsgColumns), 10, 46);
    RBColumnsPercent = MakeFrameRadioButton(GBStack, "RBColumnsPercent", MessageText(kMsgPercent), 10, 64, 130);
    RBColumnsReal = MakeFrameRadioButton(GBStack, "RBColumnsReal", MessageText(kMsgReal), 10, 84, 130);
    LBAreas = MakeFrameLabel(GBStack, "LBAreas", MessageText(kMsgAreas), 150, 46);
    RBAreasPercent = MakeFrameRadioButton(GBStack, "RBAreasPercent", MessageText(kMsgPercent), 150, 64, 140);
    RBAreasReal = MakeFrameRadioButton(GBStack, "RBAreasReal", MessageText(kMsgReal), 150, 84, 140);
    MakeFrameButtonGroup(this, {RBColumnsPercent, RBColumnsReal, RBAreasPercent, RBAreasReal});
    LBStackWide = MakeFrameLabel(GBStack, "LBStackWide",
                                 MessageText(kMsgColumnWidth) + u' ' + MessageText(kMsgMM) + u':', 10, 114);
    EDStackWide = MakeFrameFloatSpinEdit(GBStack, "EDStackWide", 200, 110, 70, 1);
    EDStackWide->SetMinValue(0);
    EDStackWide->SetMaxValue(100);
    EDStackWide->SetIncrement(1);
    CBStackComplete = MakeFrameCheckBox(GBStack, "CBStackComplete", MessageText(kMsgFrameFull), 10, 140, 280);
    for (QWidget* button : std::initializer_list<QWidget*>{RBColumnsPercent, RBColumnsReal, RBAreasPercent, RBAreasReal})
        SetPropertyTag(button, TStack::PropStackGraphicType);
    SetPropertyTag(CBDrawStack, TStack::PropDrawStack);
    SetPropertyTag(EDStackWide, TStack::PropStackWide);
    BindBoolean(CBStackComplete, TStack::PropStackComplete, kCodeRedraw);
    SetDesignSize(320, 176);

    connect(CBDrawStack, &QAbstractButton::toggled, this, [this](bool on) {
        if (Edit<TStack>(kCodeRedraw, [on](TStack& stack) {
                stack.SetDrawStack(on);
                stack.TreeViewUI_RefreshChildNodes(true);
            }))
            UpdateEnabling();
    });
    const std::pair<TKolvexRadioButton*, TKDTimeLineStackGraphicType> types[] = {
        {RBColumnsPercent, kdtsPercent}, {RBColumnsReal, kdtsStack}, {RBAreasPercent, kdtsPercentTrend},
        {RBAreasReal, kdtsStackTrend}};
    for (const auto& [button, type] : types) {
        connect(button, &QAbstractButton::toggled, this, [this, type = type](bool on) {
            if (on)
                TypeClick(type);
        });
    }
    connect(EDStackWide, &QLineEdit::textChanged, this, [this] {
        if (const auto value = TypedValue(EDStackWide))
            Edit<TStack>(kCodeRedraw, [&](TStack& stack) { stack.SetStackWide(quint16(kColumnWidth.Stored(*value))); });
    });
}

void TKFRM_KDTimeLineStackGraphic::FillEdits()
{
    using namespace FRM_KDTimeLineStackGraphic_impl;
    if (const auto* stack = PropertyObjectAs<TKClass_KDTimeLineStackGraphic>()) {
        CBDrawStack->setChecked(stack->DrawStack());
        switch (stack->StackGraphicType()) {
        case kdtsPercent: RBColumnsPercent->setChecked(true); break;
        case kdtsStack: RBColumnsReal->setChecked(true); break;
        case kdtsPercentTrend: RBAreasPercent->setChecked(true); break;
        default: RBAreasReal->setChecked(true); break;
        }
        EDStackWide->SetValue(kColumnWidth.Shown(stack->StackWide()));
        CBStackComplete->setChecked(stack->StackComplete());
    }
    UpdateEnabling();
}

void TKFRM_KDTimeLineStackGraphic::FillHelpValues()
{
    CBDrawStack->setChecked(true);
    RBColumnsPercent->setChecked(true);
    EDStackWide->SetValue(4);
    CBStackComplete->setChecked(false);
    UpdateEnabling();
}

void TKFRM_KDTimeLineStackGraphic::UpdateEnabling()
{
    const bool drawn = CBDrawStack->isChecked();
    const bool columns = RBColumnsPercent->isChecked() || RBColumnsReal->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{LBColumns, RBColumnsPercent, RBColumnsReal, LBAreas,
                                                            RBAreasPercent, RBAreasReal, CBStackComplete})
        control->setEnabled(drawn);
    LBStackWide->setEnabled(drawn && columns);
    EDStackWide->setEnabled(drawn && columns);
}

void TKFRM_KDTimeLineStackGraphic::TypeClick(quint8 Type)
{
    using namespace FRM_KDTimeLineStackGraphic_impl;
    if (Edit<TKClass_KDTimeLineStackGraphic>(kCodeRedraw, [Type](TKClass_KDTimeLineStackGraphic& stack) {
            stack.SetStackGraphicType(TKDTimeLineStackGraphicType(Type));
        }))
        UpdateEnabling();
}
