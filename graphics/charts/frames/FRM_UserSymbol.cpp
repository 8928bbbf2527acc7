#include "graphics/charts/frames/FRM_UserSymbol.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/charts/element/TK_DrawKDChart.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/model/TK_KDChartDesign.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_UserSymbol_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;

} // namespace
} // namespace FRM_UserSymbol_impl

TKFRM_UserSymbol::TKFRM_UserSymbol(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_UserSymbol_impl;
    using Symbol = TKClass_UserSymbol;
    QWidget* panel = FramePanel();
    LBName = MakeFrameLabel(panel, "LBName", GetResMessageColon(2051), 8, 11);
    EDName = MakeFrameEdit(panel, "EDName", 100, 8, 220);
    LBX = MakeFrameLabel(panel, "LBX", QStringLiteral("X:"), 8, 40);
    REX = MakeChartSpin(panel, "REX", 30, 37, 110, 0, 0, 4);
    LBY = MakeFrameLabel(panel, "LBY", QStringLiteral("Y:"), 170, 40);
    REY = MakeChartSpin(panel, "REY", 192, 37, 110, 0, 0, 4);
    LBWidth = MakeFrameLabel(panel, "LBWidth", GetResMessageColon(1050), 8, 69);
    REXWide = MakeChartSpin(panel, "REXWide", 100, 66, 80, -2, 2, 3);
    LBHeight = MakeFrameLabel(panel, "LBHeight", GetResMessageColon(1051), 8, 96);
    REYWide = MakeChartSpin(panel, "REYWide", 100, 93, 80, -2, 2, 3);
    for (TKolvexSpinEdit* size : {REXWide, REYWide})
        size->SetIncrement(0.01);
    CBAbs = MakeFrameCheckBox(panel, "CBAbs", MessageText(4640), 8, 122, 312);
    CBClip = MakeFrameCheckBox(panel, "CBClip", MessageText(4643), 8, 144, 312);
    SetDesignSize(330, 170);
    SetChartDesignPositionSteps(REX, REY, false);

    SetPropertyTag(EDName, Symbol::PropName);
    connect(EDName, &QLineEdit::textChanged, this, [this](const QString& text) {
        Edit<Symbol>(kChangeRedraw, [&](Symbol& symbol) {
            symbol.SetName(TrimRightText(text));
            RefreshClassName();
        });
    });
    const std::pair<TKolvexSpinEdit*, quint8> reals[] = {
        {REX, Symbol::PropRXPos}, {REY, Symbol::PropRYPos}, {REXWide, Symbol::PropRXWide}, {REYWide, Symbol::PropRYWide}};
    for (const auto& [spin, ident] : reals) {
        SetPropertyTag(spin, ident);
        connect(spin, &QLineEdit::textChanged, this, [this, spin = spin, ident = ident] {
            const std::optional<double> value = TypedValue(spin);
            if (value)
                Edit<Symbol>(kChangeRedraw, [&](Symbol& symbol) { symbol.SetPVReal(ident, *value); });
        });
    }
    SetPropertyTag(CBAbs, Symbol::PropAbsoluteCoords);
    connect(CBAbs, &QAbstractButton::toggled, this, &TKFRM_UserSymbol::AbsoluteClick);
    BindBoolean(CBClip, Symbol::PropClipSymbol, kChangeRedraw);
}

void TKFRM_UserSymbol::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    FChart = ChartElementAbove(AProperty);
    TKElementPropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TKFRM_UserSymbol::FillEdits()
{
    const auto* symbol = PropertyObjectAs<TKClass_UserSymbol>();
    if (!symbol)
        return;
    EDName->SetText(symbol->Name());
    REX->SetValue(symbol->RXPos());
    REY->SetValue(symbol->RYPos());
    REXWide->SetValue(symbol->RXWide());
    REYWide->SetValue(symbol->RYWide());
    CBClip->setChecked(symbol->ClipSymbol());
    const bool allowed = FChart && FChart->AllowAbsoluteDesigns();
    CBAbs->setChecked(allowed && symbol->AbsoluteCoords());
    CBAbs->setEnabled(allowed);
    SetChartDesignPositionSteps(REX, REY, CBAbs->isChecked());
}

void TKFRM_UserSymbol::AbsoluteClick(bool Absolute)
{
    using namespace FRM_UserSymbol_impl;
    Edit<TKClass_UserSymbol>(kChangeRedraw, [&](TKClass_UserSymbol& symbol) {
        symbol.SetAbsoluteCoords(Absolute);
        if (FChart) {
            double x = symbol.RXPos();
            double y = symbol.RYPos();
            ConvertChartDesignPosition(*FChart, Absolute, x, y);
            symbol.SetRXPos(x);
            symbol.SetRYPos(y);
            TKFrameSetup setup(this);
            REX->SetValue(x);
            REY->SetValue(y);
        }
        SetChartDesignPositionSteps(REX, REY, Absolute);
    });
}
