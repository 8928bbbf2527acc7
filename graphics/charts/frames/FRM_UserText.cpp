#include "graphics/charts/frames/FRM_UserText.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/charts/TK_UserText.h"
#include "graphics/charts/element/TK_DrawKDChart.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/window/frames/FRM_RTFSimpleText.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_UserText_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;

} // namespace
} // namespace FRM_UserText_impl

TKFRM_UserText::TKFRM_UserText(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_UserText_impl;
    using Text = TKClass_UserText;
    QWidget* panel = FramePanel();
    LBName = MakeFrameLabel(panel, "LBName", GetResMessageColon(2051), 8, 11);
    EDName = MakeFrameEdit(panel, "EDName", 100, 8, 220);
    LBX = MakeFrameLabel(panel, "LBX", QStringLiteral("X:"), 8, 40);
    REX = MakeChartSpin(panel, "REX", 30, 37, 110, 0, 0, 4);
    LBY = MakeFrameLabel(panel, "LBY", QStringLiteral("Y:"), 170, 40);
    REY = MakeChartSpin(panel, "REY", 192, 37, 110, 0, 0, 4);
    LBText = MakeFrameLabel(panel, "LBText", GetResMessageColon(1118), 8, 66);
    TextMemo = new TKolvexMemo(panel);
    TextMemo->setObjectName(QStringLiteral("TextMemo"));
    TextMemo->setGeometry(8, 84, 312, 70);
    CBAbs = MakeFrameCheckBox(panel, "CBAbs", MessageText(4640), 8, 160, 312);
    CBClip = MakeFrameCheckBox(panel, "CBClip", MessageText(4642), 8, 182, 312);
    SetDesignSize(330, 208);
    SetChartDesignPositionSteps(REX, REY, false);

    SetPropertyTag(EDName, Text::PropName);
    connect(EDName, &QLineEdit::textChanged, this, [this](const QString& text) {
        Edit<Text>(kChangeRedraw, [&](Text& userText) {
            userText.SetName(TrimRightText(text));
            UpdateMemoEnabling();
            RefreshClassName();
        });
    });
    const std::pair<TKolvexSpinEdit*, quint8> positions[] = {{REX, Text::PropRXPos}, {REY, Text::PropRYPos}};
    for (const auto& [spin, ident] : positions) {
        SetPropertyTag(spin, ident);
        connect(spin, &QLineEdit::textChanged, this, [this, spin = spin, ident = ident] {
            const std::optional<double> value = TypedValue(spin);
            if (value)
                Edit<Text>(kChangeRedraw, [&](Text& userText) { userText.SetPVReal(ident, *value); });
        });
    }
    SetPropertyTag(TextMemo, Text::PropText);
    connect(TextMemo, &QPlainTextEdit::textChanged, this, [this] {
        Edit<Text>(kChangeRedraw,
                   [&](Text& userText) { userText.SetText(TKFRM_RTFSimpleText::StoredText(TextMemo->toPlainText())); });
    });
    SetPropertyTag(CBAbs, Text::PropAbsoluteCoords);
    connect(CBAbs, &QAbstractButton::toggled, this, &TKFRM_UserText::AbsoluteClick);
    BindBoolean(CBClip, Text::PropClipText, kChangeRedraw);
}

void TKFRM_UserText::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    FChart = ChartElementAbove(AProperty);
    TKElementPropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TKFRM_UserText::FillEdits()
{
    const auto* text = PropertyObjectAs<TKClass_UserText>();
    if (!text)
        return;
    EDName->SetText(text->Name());
    REX->SetValue(text->RXPos());
    REY->SetValue(text->RYPos());
    TextMemo->setPlainText(TKFRM_RTFSimpleText::MemoText(text->Text()));
    const bool allowed = FChart && FChart->AllowAbsoluteDesigns();
    CBAbs->setChecked(allowed && text->AbsoluteCoords());
    CBAbs->setEnabled(allowed);
    CBClip->setChecked(text->ClipText());
    SetChartDesignPositionSteps(REX, REY, CBAbs->isChecked());
    UpdateMemoEnabling();
}

void TKFRM_UserText::UpdateMemoEnabling()
{
    TextMemo->setEnabled(!EDName->text().toUpper().contains(QStringLiteral("%LEG:")));
}

void TKFRM_UserText::AbsoluteClick(bool Absolute)
{
    using namespace FRM_UserText_impl;
    Edit<TKClass_UserText>(kChangeRedraw, [&](TKClass_UserText& text) {
        text.SetAbsoluteCoords(Absolute);
        if (FChart) {
            double x = text.RXPos();
            double y = text.RYPos();
            ConvertChartDesignPosition(*FChart, Absolute, x, y);
            text.SetRXPos(x);
            text.SetRYPos(y);
            TKFrameSetup setup(this);
            REX->SetValue(x);
            REY->SetValue(y);
        }
        SetChartDesignPositionSteps(REX, REY, Absolute);
    });
}
