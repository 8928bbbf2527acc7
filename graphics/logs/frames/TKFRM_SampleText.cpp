/*
 * Builds the controls in the constructor and ties each one to a setter of the options object, so a
 * user's change is written at once and then announced with the code for redraw, recalculation or
 * picture. FillEdits goes the other way, from the options to the controls. Both directions fetch
 * the options anew through OptionsOf, so the frame keeps no pointer to them. While FInSetup is
 * set, the slots write nothing back.
 */
#include "graphics/logs/frames/TKFRM_SampleText.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/logs/TK_DrawSamples.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

namespace TKFRM_SampleText_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeRecalc = 202;
constexpr quint16 kChangePicture = 203;

// Callers must test the result: it is null when ObjectAs finds no TKClass_SampleText in the
// object.
TKClass_SampleTextOptions* OptionsOf(TK_Kolvex* object)
{
    const auto* text = ObjectAs<TKClass_SampleText>(object);
    return text ? text->SampleTextOptions() : nullptr;
}

} // namespace
} // namespace TKFRM_SampleText_impl

TKFRM_SampleText::TKFRM_SampleText(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_SampleText_impl;
    MakeFrameLabel(FramePanel(), "LBLeftText", GetResMessageColon(1129), 8, 8);
    CBData = MakeFrameCheckBox(FramePanel(), "CBData", MessageText(1210), 16, 26, 280);
    CBOverlapp = MakeFrameCheckBox(FramePanel(), "CBOverlapp", MessageText(1403), 16, 47, 280);
    LBNorm = MakeFrameLabel(FramePanel(), "LBNorm", GetResMessageColon(1128), 8, 74);
    CBL_TRC = new TKolvexCBDropDownList(FramePanel());
    CBL_TRC->setObjectName(QStringLiteral("CBL_TRC"));
    CBL_TRC->setGeometry(8, 92, 280, 21);
    LBSelNorm = MakeFrameLabel(FramePanel(), "LBSelNorm", QString(), 8, 117);
    MakeFrameLabel(FramePanel(), "LBAlign", GetResMessageColon(1168), 8, 140);
    RBTop = MakeFrameRadioButton(FramePanel(), "RBTop", MessageText(1020), 16, 158, 80);
    RBCenter = MakeFrameRadioButton(FramePanel(), "RBCenter", MessageText(1018), 100, 158, 80);
    RBBottom = MakeFrameRadioButton(FramePanel(), "RBBottom", MessageText(1021), 184, 158, 80);
    MakeFrameButtonGroup(this, {RBTop, RBCenter, RBBottom});
    SetPropertyTag(CBData, TKClass_SampleTextOptions::PropDrawData);
    SetPropertyTag(CBOverlapp, TKClass_SampleTextOptions::PropAllowOverlapping);
    SetPropertyTag(CBL_TRC, TKClass_SampleTextOptions::PropTextTRC);
    for (TKolvexRadioButton* button : {RBTop, RBCenter, RBBottom})
        SetPropertyTag(button, TKClass_SampleTextOptions::PropTextAlignTRC);
    // Copied into every slot below and run long after the constructor has ended, so it may capture
    // this but no local by reference. The value is written before PropertyChange, so whatever
    // reacts to the code finds the new state.
    const auto edit = [this](quint16 code, auto&& write) {
        TKClass_SampleTextOptions* options = OptionsOf(FPropKolvex);
        if (FInSetup || !options)
            return;
        write(*options);
        PropertyChange(code);
    };
    connect(CBData, &QAbstractButton::toggled, this, [edit](bool on) {
        edit(kChangeRecalc, [on](TKClass_SampleTextOptions& o) { o.SetDrawData(on); });
    });
    connect(CBOverlapp, &QAbstractButton::toggled, this, [edit](bool on) {
        edit(kChangeRedraw, [on](TKClass_SampleTextOptions& o) { o.SetAllowOverlapping(on); });
    });
    connect(CBL_TRC, &QComboBox::currentIndexChanged, this, [this, edit] {
        const quint8 number = KolvexTranslationTypeList::SelectedNumber(CBL_TRC);
        // Capturing number by reference is sound because edit runs the lambda before it returns.
        // UpdateSelNorm is part of the write, so it is skipped along with it during setup.
        edit(kChangePicture, [&](TKClass_SampleTextOptions& o) {
            o.SetTextTRC(number);
            UpdateSelNorm(number);
        });
    });
    // Counts along with the loop: RBTop stores 1, RBCenter 2 and RBBottom 3. FillEdits relies on
    // the same numbers.
    quint8 align = 1;
    for (TKolvexRadioButton* button : {RBTop, RBCenter, RBBottom}) {
        connect(button, &QAbstractButton::toggled, this, [edit, align](bool on) {
            // Choosing another button toggles two of them, the old one off and the new one on.
            // Only the one switched on writes, so one choice posts one code.
            if (on)
                edit(kChangeRecalc, [align](TKClass_SampleTextOptions& o) { o.SetTextAlignTRC(align); });
        });
        ++align;
    }
    SetDesignSize(320, 186);
}

void TKFRM_SampleText::FillEdits()
{
    using namespace TKFRM_SampleText_impl;
    const TKClass_SampleTextOptions* options = OptionsOf(FPropKolvex);
    if (!options)
        return;
    CBData->setChecked(options->DrawData());
    CBOverlapp->setChecked(options->AllowOverlapping());
    KolvexTranslationTypeList::Fill(CBL_TRC, options->TextTRC());
    // Comes after Fill because the text is taken from the list.
    UpdateSelNorm(options->TextTRC());
    // Only 1 and 2 are tested, so a stored 0 or 7 selects RBBottom just as 3 does.
    const quint8 align = options->TextAlignTRC();
    (align == 1 ? RBTop : align == 2 ? RBCenter : RBBottom)->setChecked(true);
}

void TKFRM_SampleText::FillHelpValues()
{
    CBData->setChecked(true);
    RBBottom->setChecked(true);
}

void TKFRM_SampleText::UpdateSelNorm(quint8 Stored)
{
    // A text appears only for the stored number 0 with an object loaded; otherwise the empty
    // string removes the text of an earlier choice.
    LBSelNorm->SetCaption(Stored == 0 && LoadedObject()
                              ? KolvexTranslationTypeList::CurrentInfo(CBL_TRC, ObjectLanguageID())
                              : QString());
}
