/*
 * Lets the user choose between one shared value axis and one per series, and keeps the hint and
 * the tree in step with that choice. FillEdits shows the state of the axis; the radio buttons lead
 * to MasterScaleClick, which stores the flag and refreshes the nodes that depend on it. The
 * quick-setting box writes its own flag under a separate change code.
 */
#include "graphics/charts/frames/FRM_ValueAxis.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/charts/TK_DataSeqSerie.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

namespace FRM_ValueAxis_impl {
namespace {

constexpr quint16 kChangeScale = 213;
constexpr quint16 kChangeMarkChanged = 293;

QString HintText()
{
    return GetResMessageColon(3189) + u'\n' + MessageText(3187) + u' ' + MessageText(3188);
}

} // namespace
} // namespace FRM_ValueAxis_impl

TKFRM_ValueAxis::TKFRM_ValueAxis(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_ValueAxis_impl;
    QWidget* panel = FramePanel();
    RB1 = MakeFrameRadioButton(panel, "RB1", MessageText(3173), 8, 8, 300);
    RB2 = MakeFrameRadioButton(panel, "RB2", MessageText(3174), 8, 31, 300);
    MakeFrameButtonGroup(this, {RB1, RB2});
    LBHint = new TKolvexLabel(panel);
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LBHint->SetAutoSize(false);
    LBHint->setWordWrap(true);
    LBHint->SetCaption(HintText());
    LBHint->setGeometry(26, 54, 286, 92);
    LBHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CBAllowQV = MakeFrameCheckBox(panel, "CBAllowQV", MessageText(3623), 8, 152, 300);
    SetPropertyTag(RB1, TKClass_ValueAxis::PropUseMasterSkala);
    SetPropertyTag(RB2, TKClass_ValueAxis::PropUseMasterSkala);
    SetPropertyTag(CBAllowQV, TKClass_ValueAxis::PropAllowQuickConfig);
    // When the choice moves, one button toggles off and the other on. Both handlers ignore the off
    // signal, so a switch calls MasterScaleClick once, with true from RB1 or false from RB2.
    connect(RB1, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            MasterScaleClick(true);
    });
    connect(RB2, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            MasterScaleClick(false);
    });
    connect(CBAllowQV, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_ValueAxis>(kChangeMarkChanged, [&](TKClass_ValueAxis& axis) { axis.SetAllowQuickConfig(on); });
    });
    SetDesignSize(320, 178);
}

void TKFRM_ValueAxis::FillEdits()
{
    const auto* axis = PropertyObjectAs<TKClass_ValueAxis>();
    if (!axis)
        return;
    (axis->UseMasterSkala() ? RB1 : RB2)->setChecked(true);
    // The hint follows RB2 as just set above, so this line must stay after the setChecked call.
    LBHint->setEnabled(RB2->isChecked());
    CBAllowQV->setChecked(axis->AllowQuickConfig());
}

void TKFRM_ValueAxis::FillHelpValues()
{
    // The help picture has no axis to read, so it shows fixed values: the shared axis, hence a
    // disabled hint, and the quick setting on.
    RB1->setChecked(true);
    LBHint->setEnabled(false);
    CBAllowQV->setChecked(true);
}

void TKFRM_ValueAxis::MasterScaleClick(bool Shared)
{
    using namespace FRM_ValueAxis_impl;
    // Set outside the Edit callback, so the hint follows the buttons whether or not the callback
    // runs.
    LBHint->setEnabled(!Shared);
    Edit<TKClass_ValueAxis>(kChangeScale, [&](TKClass_ValueAxis& axis) {
        axis.SetUseMasterSkala(Shared);
        // The flag is stored first, so the nodes refreshed here and in the loop below already see
        // the new choice.
        axis.TreeViewUI_RefreshChildNodes(true);
        const TKClass_DataSeq* dataSeq = DataSeqOf(&axis);
        // An axis without a data sequence leaves series null; the loop condition tests that before
        // Count, so no series is refreshed then.
        TKClass_DataSeqSeries* series = dataSeq ? dataSeq->Serien() : nullptr;
        for (qsizetype i = 0; series && i < series->Count(); ++i)
            series->Serie(i)->TreeViewUI_RefreshChildNodes(false);
    });
}
