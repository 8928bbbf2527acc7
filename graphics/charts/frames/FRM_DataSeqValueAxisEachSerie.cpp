/*
 * Extends the common value axis frame with a switch for drawing the axis and a vertical offset.
 * The constructor places its own controls between the blocks built by the base class, each block
 * returning the position where the next can start. Both fill methods call the base version first
 * and then set the two added controls.
 */
#include "graphics/charts/frames/FRM_DataSeqValueAxisEachSerie.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/document/frames/KolvexFrameUnits.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

namespace FRM_DataSeqValueAxisEachSerie_impl {
namespace {

constexpr quint16 kChangeRecalc = 202;

} // namespace
} // namespace FRM_DataSeqValueAxisEachSerie_impl

TKFRM_DataSeqValueAxisEachSerie::TKFRM_DataSeqValueAxisEachSerie(QWidget* owner)
    : TKValueAxisFrame(owner)
{
    using namespace FRM_DataSeqValueAxisEachSerie_impl;
    CBDraw = MakeFrameCheckBox(FramePanel(), "CBDraw", MessageText(4664), 8, 8, 280);
    qint32 bottom = MakeDivisionControls(34);
    bottom = MakeRangeControls(bottom + 4, true);
    // The label sits 3 lower than the field so that their texts line up; the unit label does the
    // same.
    LBYOff = MakeFrameLabel(FramePanel(), "LBYOff", MessageText(2471) + QStringLiteral(" Y:"), 8, bottom + 3);
    EDOffY = MakeFrameFloatSpinEdit(FramePanel(), "EDOffY", 200, bottom, 80, 1);
    EDOffY->SetMinValue(-500);
    EDOffY->SetMaxValue(500);
    LBYOffUnit = MakeFrameLabel(FramePanel(), "LBYOffUnit", QStringLiteral("mm"), 286, bottom + 3);
    SetPropertyTag(CBDraw, TKClass_ValueAxisParams::PropDrawAxis);
    SetPropertyTag(EDOffY, TKClass_ValueAxisParams::PropYDrawOffset);
    connect(CBDraw, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_ValueAxisParams>(kChangeRecalc, [&](TKClass_ValueAxisParams& p) { p.SetDrawAxis(on); });
    });
    connect(EDOffY, &QLineEdit::textChanged, this, [this] {
        // Qt emits textChanged at each change of the text, including half-typed input. When
        // TypedValue finds no number, the stored offset stays as it was.
        if (const std::optional<double> value = TypedValue(EDOffY))
            Edit<TKClass_ValueAxisParams>(kChangeRecalc, [&](TKClass_ValueAxisParams& p) {
                p.SetYDrawOffset(qint16(kFrameUnitTenthsMM.Stored(*value)));
            });
    });
    // FinishDesign needs the bottom of the last block, so the number format panel has to be made
    // before it.
    bottom = MakeNumberFormatPanel(bottom + 28);
    FinishDesign(bottom);
}

void TKFRM_DataSeqValueAxisEachSerie::FillEdits()
{
    TKValueAxisFrame::FillEdits();
    const TKClass_ValueAxisParams* params = Params();
    // The base fill has already run by now; without parameters only the two added controls are
    // left untouched.
    if (!params)
        return;
    CBDraw->setChecked(params->DrawAxis());
    EDOffY->SetValue(kFrameUnitTenthsMM.Shown(params->YDrawOffset()));
}

void TKFRM_DataSeqValueAxisEachSerie::FillHelpValues()
{
    TKValueAxisFrame::FillHelpValues();
    CBDraw->setChecked(true);
    EDOffY->SetValue(0);
}
