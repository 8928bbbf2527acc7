/*
 * Shows a site plan as a column of work steps and carries out the actions behind them. Edits of
 * the name and the page layout go straight to the plan and are then reported with a change code,
 * while the buttons run the plan's start, stop or break-off and refill the controls from its new
 * state. Object changes and refills are passed on to the embedded drawing-order frame, which works
 * on the same plan. The column is stacked again on each resize, because the wrapped captions
 * change height with the width.
 */
#include "graphics/siteplans/frames/FRM_SitePlan.h"

#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/siteplans/TK_SitePlan.h"
#include "graphics/siteplans/TK_SitePlanObject.h"
#include "graphics/siteplans/TK_SitePlanParams.h"
#include "graphics/window/frames/FRM_ZReihenfolge.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/frames/KolvexFrameControls.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QPointer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

namespace {

constexpr quint16 kPlanChangeBreakOff = 229;
constexpr quint16 kPlanChangeScale = 235;
constexpr quint16 kPlanChangeStarted = 236;
constexpr quint16 kPlanChangeStopped = 237;
constexpr quint16 kPlanChangeMarked = 293;
// Serves both as the design width and as the smallest width that ArrangeCaptions lays out for.
constexpr int kPlanFrameWidth = 340;

// Auto size is off and word wrap on because ArrangeCaptions dictates the width and derives the
// height from the wrapped text; the label gets no geometry here.
TKolvexLabel* MakeStepCaption(QWidget* parent, const char* name, quint16 caption)
{
    auto* label = new TKolvexLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->SetAutoSize(false);
    label->setWordWrap(true);
    label->SetCaption(MessageText(caption));
    return label;
}

TKolvexButton* MakePlanButton(QWidget* parent, const char* name, quint16 caption)
{
    auto* button = new TKolvexButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(MessageText(caption));
    return button;
}

// Cuts white space at the end only: "Plan A  " becomes "Plan A", leading and inner blanks stay,
// and a text of nothing but blanks becomes empty.
QString PlanNameWithoutTrailingBlanks(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}

} // namespace

TKFRM_SitePlan::TKFRM_SitePlan(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    FAlignClient = true;
    MakeFrameLabel(FramePanel(), "LBName", MessageText(2051), 8, 11);
    EDName = MakeFrameEdit(FramePanel(), "EDName", 80, 8, kPlanFrameWidth - 88);
    LBStep1 = MakeStepCaption(FramePanel(), "LBStep1", 1439);
    BTS = MakePlanButton(FramePanel(), "BTS", 4299);
    LBStep2 = MakeStepCaption(FramePanel(), "LBStep2", 1449);
    LBStep3 = MakeStepCaption(FramePanel(), "LBStep3", 4419);
    CBKPage = MakeFrameCheckBox(FramePanel(), "CBKPage", MessageText(1368), 8, 0, kPlanFrameWidth - 16);
    LBStep4 = MakeStepCaption(FramePanel(), "LBStep4", 1453);
    CBUseInLayoutOverview =
        MakeFrameCheckBox(FramePanel(), "CBUseInLayoutOverview", MessageText(4709), 8, 0, kPlanFrameWidth - 16);
    BTA = MakePlanButton(FramePanel(), "BTA", 4489);
    auto* bevel = new TKolvexBevel(FramePanel());
    // ArrangeCaptions finds the bevel by this name, as no member holds it; the two strings must
    // stay equal, or the lookup there yields null.
    bevel->setObjectName(QStringLiteral("Bevel1"));
    SubFrameZReihe = static_cast<TKFRM_ZReihenfolge*>(MakeSubPropertyFrameOf(
        FrameClassOf<TKFRM_ZReihenfolge>(), FramePanel(), this, QStringLiteral("SubFrameZReihe"), 0, 0));

    SetPropertyTag(EDName, TKClass_SitePlan::PropName);
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        TKClass_SitePlan* plan = Plan();
        if (FInSetup || !plan)
            return;
        // Only the stored name is trimmed; the handler leaves the field's own text alone, so "Plan
        // A" can be typed by way of "Plan ". The layers are checked once the new name is in place.
        plan->SetName(PlanNameWithoutTrailingBlanks(EDName->Text()));
        plan->CheckSitePlanLayers(nullptr);
        RefreshClassName();
        PropertyChange(kPlanChangeMarked);
    });
    connect(BTS, &QAbstractButton::clicked, this, [this] { StartStop(); });
    connect(BTA, &QAbstractButton::clicked, this, [this] { BreakOff(); });
    SetPropertyTag(CBKPage, TKClass_SitePlanParams::PropAutoPageLayout);
    connect(CBKPage, &QAbstractButton::toggled, this, [this](bool on) {
        TKClass_SitePlan* plan = Plan();
        if (FInSetup || !plan || !plan->SitePlanParams())
            return;
        plan->SitePlanParams()->SetAutoPageLayout(on);
        // The condition covers both operands of &&: switching on with objects present reports 235,
        // while switching off, or switching on for an empty plan, reports 293.
        PropertyChange(on && plan->SitePlanHasObjects() ? kPlanChangeScale : kPlanChangeMarked);
    });
    BindBoolean(CBUseInLayoutOverview, TKClass_SitePlan::PropUseInLayoutOverview, kPlanChangeMarked);
    // The height of 400 is provisional: the final one depends on how the captions wrap, so the
    // controls are arranged first and the size is then set to end 8 below the drawing-order frame.
    // All controls must exist by now, since a resize also leads to ArrangeCaptions.
    SetDesignSize(kPlanFrameWidth, 400);
    ArrangeCaptions();
    SetDesignSize(kPlanFrameWidth, SubFrameZReihe->y() + SubFrameZReihe->height() + 8);
}

TKClass_SitePlan* TKFRM_SitePlan::Plan() const
{
    return PropertyObjectAs<TKClass_SitePlan>();
}

void TKFRM_SitePlan::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    SubFrameZReihe->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TKFRM_SitePlan::SetupEdits()
{
    // Lives until the function returns, so it spans the signals raised by filling the controls.
    // The name and page layout handlers do nothing while FInSetup is set.
    TKFrameSetup setup(this);
    SubFrameZReihe->SetupEdits();
    const TKClass_SitePlan* plan = Plan();
    if (!plan)
        return;
    EDName->SetText(plan->Name());
    BTS->setText(MessageText(plan->WorkStarted ? 2730 : 4299));
    BTA->setEnabled(plan->CanBreakoff());
    const TKClass_SitePlanParams* params = plan->SitePlanParams();
    // A plan without parameters shows the box unchecked.
    CBKPage->setChecked(params && params->AutoPageLayout());
    CBKPage->setEnabled(plan->AllowPreparePage());
    CBUseInLayoutOverview->setChecked(plan->UseInLayoutOverview());
}

void TKFRM_SitePlan::StartStop()
{
    TKClass_SitePlan* plan = Plan();
    if (!plan)
        return;
    // The plan's tree nodes are rebuilt, which may replace this frame in the pane.
    const QPointer<TKFRM_SitePlan> self(this);
    // Copied before the call, because the members can't be read any more if the frame is deleted
    // during it. The plan is used afterwards without a check, so it has to outlive
    // SitePlanStartStop.
    TKolvexFrameHandler* handler = FParentFrameHandler;
    const bool post = FPostPropertyChange;
    plan->SitePlanStartStop();
    if (self)
        SetupEdits();
    const bool started = plan->WorkStarted;
    // A plan just started with no objects yet moves the tree selection to its object collection.
    // The pointer is tested afresh below, which also covers a frame deleted by this selection.
    if (started && !plan->SitePlanHasObjects() && handler && plan->SitePlanObjects())
        handler->DoTVSelectNodeByObject(plan->SitePlanObjects());
    const quint16 code = started ? kPlanChangeStarted : kPlanChangeStopped;
    if (self)
        PropertyChange(code);
    else if (post && handler) {
        // Stands in for PropertyChange when the frame is gone. The sender is set before posting,
        // since the message itself carries just the code.
        handler->PropertyChangeSender = plan;
        PostKolvexMessage(handler->MsgHandler(), handler->MsgIdent(), 100, code);
    }
}

void TKFRM_SitePlan::BreakOff()
{
    TKClass_SitePlan* plan = Plan();
    if (!plan)
        return;
    const QString text = MessageText(4569) + QStringLiteral("\n\n") + MessageText(4570) + QStringLiteral("\n\n") +
                         MessageText(5839);
    // Anything other than Yes, such as a closed dialog, leaves the plan untouched.
    if (KolvexInteraction().Ask(text, MessageText(4489), TMsgDlgButtons{mbYes, mbNo}, mbNo, mtConfirmation) != mrYes)
        return;
    plan->ExecuteBreakOff();
    SetupEdits();
    PropertyChange(kPlanChangeBreakOff);
}

void TKFRM_SitePlan::ArrangeCaptions()
{
    // A panel 300 wide is laid out for 340, giving rows of 324; one 500 wide gives rows of 484.
    // The variable top then runs down the column, so the order of the calls below is the order on
    // screen.
    const int width = qMax(FramePanel()->width(), kPlanFrameWidth) - 16;
    int top = 36;
    const auto caption = [&](TKolvexLabel* label) {
        // The minimum of 15 keeps a row's height when the label reports less, or reports -1 for no
        // preferred height.
        label->setGeometry(8, top, width, qMax(label->heightForWidth(width), 15));
        top += label->height() + 4;
    };
    const auto row = [&](QWidget* widget, int height) {
        widget->setGeometry(8, top, widget == BTS || widget == BTA ? 150 : width, height);
        top += height + 6;
    };
    caption(LBStep1);
    row(BTS, 25);
    caption(LBStep2);
    caption(LBStep3);
    row(CBKPage, 19);
    caption(LBStep4);
    row(CBUseInLayoutOverview, 19);
    row(BTA, 25);
    auto* bevel = FramePanel()->findChild<TKolvexBevel*>(QStringLiteral("Bevel1"), Qt::FindDirectChildrenOnly);
    bevel->PlaceComponent(FramePanel(), 8, top, width, 2, TKolvexBevel::bsTopLine, TKolvexBevel::bsLowered, false);
    SubFrameZReihe->move(0, top + 5);
}

void TKFRM_SitePlan::resizeEvent(QResizeEvent* event)
{
    TK3PropertyFrame::resizeEvent(event);
    ArrangeCaptions();
}

// Fills in sample content without needing a plan; the name field borrows the caption of the start
// button.
void TKFRM_SitePlan::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    EDName->SetText(MessageText(4299));
    CBKPage->setChecked(true);
}
