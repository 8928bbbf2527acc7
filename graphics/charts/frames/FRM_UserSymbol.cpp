/*
 * Adds a name and a size to the shared position frame. The base receives the four property numbers
 * it has to edit and creates its own controls when MakePositionEdits and MakeCoordinateBoxes are
 * called; this class builds the rest around them. Filling is divided the same way, with
 * FillPosition covering the base's part.
 */
#include "graphics/charts/frames/FRM_UserSymbol.h"

#include "core/messages/KolvexMessages.h"
#include "core/util/TextUtils.h"
#include "graphics/charts/frames/ChartFrameControls.h"
#include "graphics/charts/model/TK_KDChartDesign.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_UserSymbol_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kMsgClip = 4643;

} // namespace
} // namespace FRM_UserSymbol_impl

TKFRM_UserSymbol::TKFRM_UserSymbol(QWidget* owner)
    : TKChartDesignPositionFrame(owner, {TKClass_UserSymbol::PropRXPos, TKClass_UserSymbol::PropRYPos,
                                         TKClass_UserSymbol::PropAbsoluteCoords, TKClass_UserSymbol::PropClipSymbol})
{
    using namespace FRM_UserSymbol_impl;
    using Symbol = TKClass_UserSymbol;
    QWidget* panel = FramePanel();
    LBName = MakeFrameLabel(panel, "LBName", GetResMessageColon(2051), 8, 11);
    EDName = MakeFrameEdit(panel, "EDName", 100, 8, 220);
    // The rows depend on each other: the base's edits start at 37, the size edits stand at 66 and
    // 93 and the boxes start at 122. Moving one means moving those below it.
    MakePositionEdits(37);
    LBWidth = MakeFrameLabel(panel, "LBWidth", GetResMessageColon(1050), 8, 69);
    REXWide = MakeChartFrameSpin(panel, "REXWide", 100, 66, 80, -2, 2, 1, 3);
    LBHeight = MakeFrameLabel(panel, "LBHeight", GetResMessageColon(1051), 8, 96);
    REYWide = MakeChartFrameSpin(panel, "REYWide", 100, 93, 80, -2, 2, 1, 3);
    MakeCoordinateBoxes(122, kMsgClip);
    SetDesignSize(330, 170);

    SetPropertyTag(EDName, Symbol::PropName);
    connect(EDName, &QLineEdit::textChanged, this, [this](const QString& text) {
        Edit<Symbol>(kChangeRedraw, [&](Symbol& symbol) {
            symbol.SetName(TrimRightText(text));
            RefreshClassName();
        });
    });
    // Width and height differ only in control and property, so one loop connects both and
    // SetPVReal writes by property number. The handler captures copies of spin and ident, because
    // it runs long after the loop variables are gone.
    for (const auto& [spin, ident] : {std::pair{REXWide, Symbol::PropRXWide}, std::pair{REYWide, Symbol::PropRYWide}}) {
        // Steps by a hundredth, for example from 0.25 to 0.26.
        spin->SetIncrement(0.01);
        SetPropertyTag(spin, ident);
        connect(spin, &QLineEdit::textChanged, this, [this, spin = spin, ident = ident] {
            // An entry that is no number yet, such as an emptied edit, leaves the stored size
            // alone.
            const std::optional<double> value = TypedValue(spin);
            if (value)
                Edit<Symbol>(kChangeRedraw, [&](Symbol& symbol) { symbol.SetPVReal(ident, *value); });
        });
    }
}

void TKFRM_UserSymbol::FillEdits()
{
    const auto* symbol = PropertyObjectAs<TKClass_UserSymbol>();
    if (!symbol)
        return;
    EDName->SetText(symbol->Name());
    REXWide->SetValue(symbol->RXWide());
    REYWide->SetValue(symbol->RYWide());
    FillPosition();
}
