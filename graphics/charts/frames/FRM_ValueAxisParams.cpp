/*
 * Extends the common value-axis frame with a user-defined spacing of the main divisions. One
 * stored number holds both the switch and the value: 0 means automatic, anything above it is the
 * spacing in tenths of a millimetre. The check box therefore has no property of its own;
 * SpacingClick writes a start value or 0, and the number box overwrites it as the user types.
 */
#include "graphics/charts/frames/FRM_ValueAxisParams.h"

#include "core/messages/MessageText.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/document/frames/KolvexFrameUnits.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

namespace FRM_ValueAxisParams_impl {
namespace {

constexpr quint16 kChangeScale = 213;
// A spacing switched on starts at 10 mm.
constexpr qint16 kDefaultSpacing = 100;

} // namespace
} // namespace FRM_ValueAxisParams_impl

TKFRM_ValueAxisParams::TKFRM_ValueAxisParams(QWidget* owner)
    : TKValueAxisFrame(owner)
{
    using namespace FRM_ValueAxisParams_impl;
    // Each Make call returns the lower edge of its rows, and the next row starts from it. A new
    // row has to carry bottom on in the same way, or the later ones overlap it.
    qint32 bottom = MakeDivisionControls(8);
    bottom = MakeRangeControls(bottom + 4, true);
    CBAbstand = MakeFrameCheckBox(FramePanel(), "CBAbstand", MessageText(1284), 8, bottom, 220);
    REAbstand = MakeFrameFloatSpinEdit(FramePanel(), "REAbstand", 230, bottom - 1, 60, 1);
    // The box works in millimetres: its limit of 100 is stored as 1000, well within qint16.
    REAbstand->SetMaxValue(100);
    LBAbstandUnit = MakeFrameLabel(FramePanel(), "LBAbstandUnit", QStringLiteral("mm"), 296, bottom + 2);
    SetPropertyTag(CBAbstand, TKClass_ValueAxisParams::PropUserAbstCMM);
    SetPropertyTag(REAbstand, TKClass_ValueAxisParams::PropUserAbstCMM);
    connect(CBAbstand, &QAbstractButton::toggled, this, &TKFRM_ValueAxisParams::SpacingClick);
    connect(REAbstand, &QLineEdit::textChanged, this, [this] {
        if (const std::optional<double> value = TypedValue(REAbstand))
            Edit<TKClass_ValueAxisParams>(kChangeScale, [&](TKClass_ValueAxisParams& p) {
                // Converts the typed millimetres to the stored unit, so 12.5 becomes 125. Without
                // a typed value the handler writes nothing and the last spacing stays.
                p.SetUserAbstCMM(qint16(kFrameUnitTenthsMM.Stored(*value)));
            });
    });
    bottom = MakeNumberFormatPanel(bottom + 26);
    FinishDesign(bottom);
}

void TKFRM_ValueAxisParams::FillEdits()
{
    TKValueAxisFrame::FillEdits();
    const TKClass_ValueAxisParams* params = Params();
    if (!params)
        return;
    CBAbstand->setChecked(params->UserAbstCMM() > 0);
    // ShowSpacing sets the lower limit before the value is shown: an automatic spacing needs the
    // limit 0 for its 0 to fit.
    ShowSpacing(params->UserAbstCMM() > 0);
    REAbstand->SetValue(kFrameUnitTenthsMM.Shown(params->UserAbstCMM()));
}

void TKFRM_ValueAxisParams::FillHelpValues()
{
    TKValueAxisFrame::FillHelpValues();
    CBAbstand->setChecked(false);
    ShowSpacing(false);
    REAbstand->SetValue(0);
}

void TKFRM_ValueAxisParams::ShowSpacing(bool On)
{
    REAbstand->SetMinValue(On ? 1 : 0);
    REAbstand->setEnabled(On);
}

void TKFRM_ValueAxisParams::SpacingClick(bool On)
{
    using namespace FRM_ValueAxisParams_impl;
    Edit<TKClass_ValueAxisParams>(kChangeScale, [&](TKClass_ValueAxisParams& p) {
        // Switching on stores 100, which the box then shows as 10; switching off stores 0, and any
        // spacing typed before is not kept.
        p.SetUserAbstCMM(On ? kDefaultSpacing : 0);
        ShowSpacing(On);
        // The setup object lives to the end of the callback and so spans SetValue, whose
        // textChanged signal reaches the handler that edits this same property.
        TKFrameSetup setup(this);
        REAbstand->SetValue(kFrameUnitTenthsMM.Shown(p.UserAbstCMM()));
    });
}
