/*
 * Edits how geothermal results are displayed: the display mode, the interval list, the end depth
 * and the kind of value text. FillEdits loads all four from the object, and each control writes
 * its own property back as it changes. The mode also decides, through UpdateEnabling, whether the
 * interval edit or the depth edit can be used. EditIntervalls only changes the text of EDI; the
 * textChanged handler does the storing.
 */
#include "graphics/logs/frames/TKFRM_LogLayerQueryGeothermic.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "queries/layer/TK_LogLayerQueryGeothermic.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexValueDialogs.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace TKFRM_LogLayerQueryGeothermic_impl {
namespace {

constexpr quint16 kChangePicture = 203;

} // namespace
} // namespace TKFRM_LogLayerQueryGeothermic_impl

TKFRM_LogLayerQueryGeothermic::TKFRM_LogLayerQueryGeothermic(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_LogLayerQueryGeothermic_impl;
    RBLayers = MakeFrameRadioButton(FramePanel(), "RBLayers", MessageText(2283), 8, 8, 290);
    RBIntervalls = MakeFrameRadioButton(FramePanel(), "RBIntervalls", MessageText(2284), 8, 28, 290);
    LBI = MakeFrameLabel(FramePanel(), "LBI", MessageText(2264), 26, 50);
    EDI = new TKolvexBtnEdit(FramePanel());
    EDI->setObjectName(QStringLiteral("EDI"));
    EDI->SetBtnType(bt_3Dots);
    EDI->setGeometry(26, 68, 282, 21);
    SetPropertyTag(EDI, TKClass_LogLayerQueryGeothermic::PropIntervalls);
    EDI->OnBtnClick = [this](QObject*) { EditIntervalls(); };
    // Entering the edit opens the same pop-up as its button, so the list is normally typed there
    // and not in the line itself.
    EDI->OnEnter = [this](QObject*) { EditIntervalls(); };
    connect(EDI, &QLineEdit::textChanged, this, [this](const QString& text) {
        Edit<TKClass_LogLayerQueryGeothermic>(kChangePicture, [&](TKClass_LogLayerQueryGeothermic& geothermic) {
            geothermic.SetIntervalls(TrimText(text));
        });
    });
    RBSingleLog = MakeFrameRadioButton(FramePanel(), "RBSingleLog", MessageText(2290), 8, 96, 290);
    LBB = MakeFrameLabel(FramePanel(), "LBB", GetResMessageColon(2293), 26, 120);
    EDMaxDepth = MakeSpin("EDMaxDepth", 160, 117, 100, 0, 100000, 2);
    EDMaxDepth->SetIncrement(10);
    SetPropertyTag(EDMaxDepth, TKClass_LogLayerQueryGeothermic::PropEndDepth);
    connect(EDMaxDepth, &QLineEdit::textChanged, this, [this] {
        // Text that yields no value is not written, so the object keeps its last end depth while
        // the user is still typing.
        if (const std::optional<double> value = TypedValue(EDMaxDepth))
            Edit<TKClass_LogLayerQueryGeothermic>(
                kChangePicture, [&](TKClass_LogLayerQueryGeothermic& geothermic) { geothermic.SetEndDepth(*value); });
    });
    MakeFrameButtonGroup(this, {RBLayers, RBIntervalls, RBSingleLog});
    const struct {
        TKolvexRadioButton* Button;
        TLayerQueryGeothermicDisplay Display;
    } displays[] = {{RBLayers, lqgtd_Layers}, {RBIntervalls, lqgtd_Intervalls}, {RBSingleLog, lqgtd_SingleLog}};
    for (const auto& display : displays) {
        SetPropertyTag(display.Button, TKClass_LogLayerQueryGeothermic::PropGeothermicDisplay);
        // Copied out because the handler runs after the constructor has ended, when the displays
        // array no longer exists.
        const TLayerQueryGeothermicDisplay value = display.Display;
        connect(display.Button, &QAbstractButton::toggled, this, [this, value](bool on) {
            if (on)
                DisplayClick(value);
        });
    }
    LBT = MakeFrameLabel(FramePanel(), "LBT", GetResMessageColon(1118), 8, 150);
    RBSpecific = MakeFrameRadioButton(FramePanel(), "RBSpecific", MessageText(2294), 16, 168, 280);
    RBSum = MakeFrameRadioButton(FramePanel(), "RBSum", MessageText(2332), 16, 188, 280);
    MakeFrameButtonGroup(this, {RBSpecific, RBSum});
    for (TKolvexRadioButton* button : {RBSpecific, RBSum}) {
        SetPropertyTag(button, TKClass_LogLayerQueryGeothermic::PropGeothermicText);
        // Also captured by value below, for the same reason: each button keeps its own text kind.
        const TLayerQueryGeothermicText text = button == RBSum ? lqgtv_sum : lqgtv_specific;
        connect(button, &QAbstractButton::toggled, this, [this, text](bool on) {
            if (on)
                Edit<TKClass_LogLayerQueryGeothermic>(kChangePicture, [&](TKClass_LogLayerQueryGeothermic& geothermic) {
                    geothermic.SetGeothermicText(text);
                });
        });
    }
    SetDesignSize(316, 212);
}

void TKFRM_LogLayerQueryGeothermic::FillEdits()
{
    const auto* geothermic = PropertyObjectAs<TKClass_LogLayerQueryGeothermic>();
    if (!geothermic)
        return;
    // The chain below falls back to RBLayers for a mode that is neither intervals nor single log;
    // the text kind falls back to RBSpecific in the same way.
    const TLayerQueryGeothermicDisplay display = geothermic->GeothermicDisplay();
    (display == lqgtd_Intervalls ? RBIntervalls : display == lqgtd_SingleLog ? RBSingleLog : RBLayers)
        ->setChecked(true);
    EDI->SetText(geothermic->Intervalls());
    EDMaxDepth->SetValue(geothermic->EndDepth());
    (geothermic->GeothermicText() == lqgtv_sum ? RBSum : RBSpecific)->setChecked(true);
    // Called directly because toggled fires only on a change: if the right button was already
    // checked, no handler would run to set the enabling.
    UpdateEnabling(display);
}

void TKFRM_LogLayerQueryGeothermic::FillHelpValues()
{
    RBLayers->setChecked(true);
    // A sample list of interval bottoms in the expected form, ascending and separated by commas.
    // It stays disabled, as the help view shows the layer mode.
    EDI->SetText(QStringLiteral("40,50,60,70,80,90,100,130"));
    RBSpecific->setChecked(true);
    UpdateEnabling(lqgtd_Layers);
}

// At most one pair is enabled: lqgtd_Intervalls gives LBI and EDI, lqgtd_SingleLog gives LBB and
// EDMaxDepth, and lqgtd_Layers disables all four.
void TKFRM_LogLayerQueryGeothermic::UpdateEnabling(quint8 Display)
{
    LBI->setEnabled(Display == lqgtd_Intervalls);
    EDI->setEnabled(Display == lqgtd_Intervalls);
    LBB->setEnabled(Display == lqgtd_SingleLog);
    EDMaxDepth->setEnabled(Display == lqgtd_SingleLog);
}

void TKFRM_LogLayerQueryGeothermic::DisplayClick(quint8 Display)
{
    using namespace TKFRM_LogLayerQueryGeothermic_impl;
    Edit<TKClass_LogLayerQueryGeothermic>(kChangePicture, [&](TKClass_LogLayerQueryGeothermic& geothermic) {
        geothermic.SetGeothermicDisplay(TLayerQueryGeothermicDisplay(Display));
        // Kept inside the callback so that the enabling changes only together with the stored
        // mode.
        UpdateEnabling(Display);
    });
}

void TKFRM_LogLayerQueryGeothermic::EditIntervalls()
{
    // EDI must be enabled too, so the pop-up opens only in interval mode.
    if (FInSetup || !PropertyObjectAs<TKClass_LogLayerQueryGeothermic>() || !EDI->isEnabled())
        return;
    QString text = EDI->Text();
    if (InputStringDialog(text, MessageText(2284), true, EDI->mapToGlobal(QPoint(0, 0)), 0))
        EDI->SetText(TrimRightText(text));
    // Runs after a cancelled pop-up as well. Entering EDI opens the pop-up, so leaving the focus
    // there would invite it to open again.
    SetFocusToTreeView();
}
