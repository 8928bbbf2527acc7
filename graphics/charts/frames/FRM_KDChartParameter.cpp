/*
 * Edits the title, the formula and the drawing sides of a chart parameter on panels stacked from
 * top to bottom. An axis may be passed instead of a parameter: SetPropertyClassObject swaps it for
 * the parameter it refers to and then chooses the panels that apply. ArrangePanels does the
 * stacking and sets the page height, also for panels that AddPanel appends below the built-in
 * ones.
 */
#include "graphics/charts/frames/FRM_KDChartParameter.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_KDChartAxis.h"
#include "graphics/charts/TK_KDChartParameter.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/model/TK_KDChartCircle.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_KDChartParameter_impl {
namespace {

constexpr quint16 kChangeRecalculate = 202;
constexpr quint16 kChangePicture = 203;
constexpr int kWidth = 330;

// The position is provisional, since ArrangePanels moves the panel; the height given here is what
// the stacking adds up.
TKolvexPanel* MakePanel(QWidget* parent, const char* name, int height)
{
    auto* panel = new TKolvexPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(0, 0, kWidth, height);
    return panel;
}

} // namespace
} // namespace FRM_KDChartParameter_impl

TKFRM_KDChartParameter::TKFRM_KDChartParameter(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_KDChartParameter_impl;
    PNName = MakePanel(FramePanel(), "PNName", 34);
    LBName = MakeFrameLabel(PNName, "LBName", GetResMessageLabel(6380), 8, 11);
    EDName = MakeFrameEdit(PNName, "EDName", 100, 8, 220);
    SetPropertyTag(EDName, TKClass_KDChartParameter::PropTitle);
    connect(EDName, &QLineEdit::textChanged, this, [this](const QString& text) {
        Edit<TKClass_KDChartParameter>(kChangeRecalculate, [&](TKClass_KDChartParameter& parameter) {
            parameter.SetTitle(text);
            // Comes after SetTitle, so that the refresh finds the new title.
            RefreshClassName();
        });
    });

    PNFormula = MakePanel(FramePanel(), "PNFormula", 64);
    LBFormula = MakeFrameLabel(PNFormula, "LBFormula", GetResMessageLabel(3050), 8, 11);
    // Unlike the title, the formula gets no text handler here: the callback leads to EditFormula,
    // which passes change code 203 along.
    EDFormula = MakeChartFormulaField(PNFormula, "EDFormula", 100, 8, 220, [this] { EditFormula(); });
    SetPropertyTag(EDFormula, TKClass_KDChartParameter::PropFormula);
    LBHint = MakeFrameLabel(PNFormula, "LBHint", MessageText(3366), 8, 34);
    LBHint->SetAutoSize(false);
    LBHint->setWordWrap(true);
    LBHint->setGeometry(8, 32, 312, 30);

    PNDraw = MakePanel(FramePanel(), "PNDraw", 28);
    LBDraw = MakeFrameLabel(PNDraw, "LBDraw", GetResMessageColon(1179), 8, 6);
    CBLeftBottom = MakeFrameCheckBox(PNDraw, "CBLeftBottom", MessageText(1017), 100, 4, 100);
    CBRightTop = MakeFrameCheckBox(PNDraw, "CBRightTop", MessageText(1019), 210, 4, 100);
    BindBoolean(CBLeftBottom, TKClass_KDChartParameter::PropDrawLeftBottom, kChangeRecalculate);
    BindBoolean(CBRightTop, TKClass_KDChartParameter::PropDrawRightTop, kChangeRecalculate);
    ArrangePanels(true, true);
}

void TKFRM_KDChartParameter::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK_Kolvex* edited = AProperty;
    // Both axis classes are replaced by their parameter. Any other object passes through
    // unchanged, and so does null, for which both casts give null.
    if (const auto* axis = dynamic_cast<const TKClass_KDChartAxis*>(AProperty))
        edited = axis->ChartParameter();
    else if (const auto* circleAxis = dynamic_cast<const TKClass_KDChartAxisCircle*>(AProperty))
        edited = circleAxis->ChartParameter();
    TKElementPropertyFrame::SetPropertyClassObject(edited, AParentFrameHandler);
    const TKClass_KDChartParameter* parameter = Parameter();
    // Must follow the base call, because Parameter() reads the property set there. A circle
    // parameter has no name panel; without a parameter the name panel is shown and the sides panel
    // is not.
    ArrangePanels(!parameter || !parameter->IsCircle(), parameter && parameter->HasAxisDrawOption());
}

TKClass_KDChartParameter* TKFRM_KDChartParameter::Parameter() const
{
    return PropertyObjectAs<TKClass_KDChartParameter>();
}

void TKFRM_KDChartParameter::AddPanel(TKolvexPanel* Panel)
{
    FExtraPanels.push_back(Panel);
    // The current choice is read back with isHidden, which tells the panel's own state. isVisible
    // would be false as long as the page itself is not on screen, and both panels would then be
    // switched off.
    ArrangePanels(!PNName->isHidden(), !PNDraw->isHidden());
}

// Hidden panels take no room. With heights 34, 64 and 28 and no extra panels, the tops are 0, 34
// and 98 and the page is 130 high; with only the formula it moves to 0 and the page is 68 high.
void TKFRM_KDChartParameter::ArrangePanels(bool ShowName, bool ShowDraw)
{
    using namespace FRM_KDChartParameter_impl;
    PNName->setVisible(ShowName);
    PNDraw->setVisible(ShowDraw);
    int top = 0;
    std::vector<TKolvexPanel*> panels{PNName, PNFormula, PNDraw};
    panels.insert(panels.end(), FExtraPanels.begin(), FExtraPanels.end());
    for (TKolvexPanel* panel : panels) {
        if (panel->isHidden())
            continue;
        panel->move(0, top);
        top += panel->height();
    }
    SetDesignSize(kWidth, top + 4);
}

void TKFRM_KDChartParameter::FillEdits()
{
    const TKClass_KDChartParameter* parameter = Parameter();
    if (!parameter)
        return;
    EDName->SetText(parameter->Title());
    EDFormula->SetText(parameter->Formula());
    // The captions are set at each fill because the same page serves x axes and others, whose two
    // sides are named differently.
    const bool xAxis = parameter->IsXAxis();
    CBLeftBottom->SetCaption(MessageText(xAxis ? 1021 : 1017));
    CBRightTop->SetCaption(MessageText(xAxis ? 1020 : 1019));
    CBLeftBottom->setChecked(parameter->DrawLeftBottom());
    CBRightTop->setChecked(parameter->DrawRightTop());
}

// Shows a sample formula and title without reading a parameter.
void TKFRM_KDChartParameter::FillHelpValues()
{
    EDFormula->SetText(QStringLiteral("$WAS:NO3$"));
    EDName->SetText(QStringLiteral("Nitrat"));
}

// The prompt is built from the parameter, so nothing opens without one.
void TKFRM_KDChartParameter::EditFormula()
{
    using namespace FRM_KDChartParameter_impl;
    const TKClass_KDChartParameter* parameter = Parameter();
    if (!parameter)
        return;
    EditChartFormulaField(this, EDFormula, TKClass_KDChartParameter::PropFormula,
                          ChartParameterPrompt(*parameter, QStringLiteral(":  ")), tedmt_formel, kChangePicture);
}
