/*
 * Builds the controls for a well's drawing options and keeps them in step with the loaded
 * TKClass_WellGraphicOptions. FillEdits copies the model into the controls; the signal handlers
 * carry a change back through the model's setters and report it with a change code. Qt also emits
 * these signals when code sets a control, so a handler must not take a fill for user input:
 * TRCChange tests FInSetup itself, while the other handlers go through Edit.
 */
#include "graphics/logs/frames/TKFRM_WellGraphic.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/logs/TK_Well.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

namespace TKFRM_WellGraphic_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangePicture = 203;
constexpr quint16 kChangePrintOnly = 293;

} // namespace
} // namespace TKFRM_WellGraphic_impl

TKFRM_WellGraphic::TKFRM_WellGraphic(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_WellGraphic_impl;
    LBNorm = MakeFrameLabel(FramePanel(), "LBNorm", GetResMessageColon(1127), 8, 8);
    CBL_TRC = new TKolvexCBDropDownList(FramePanel());
    CBL_TRC->setObjectName(QStringLiteral("CBL_TRC"));
    CBL_TRC->setGeometry(8, 26, 280, 21);
    LBSelNorm = MakeFrameLabel(FramePanel(), "LBSelNorm", QString(), 8, 51);
    CBDrawColors = MakeFrameCheckBox(FramePanel(), "CBDrawColors", MessageText(1125), 8, 74, 300);
    CBDrawCasingWall = MakeFrameCheckBox(FramePanel(), "CBDrawCasingWall", MessageText(1126), 8, 97, 300);
    CBDrawBorehole = MakeFrameCheckBox(FramePanel(), "CBDrawBorehole", MessageText(3021), 8, 120, 300);
    CBDrawSpecialCasing = MakeFrameCheckBox(FramePanel(), "CBDrawSpecialCasing", MessageText(3022), 8, 143, 300);
    WithLabel = MakeFrameLabel(FramePanel(), "WithLabel", GetResMessageColon(1512), 8, 171);
    EdWidth = MakeSpin("EdWidth", 8, 189, 60, 1, 50);
    LBDruck = MakeFrameLabel(FramePanel(), "LBDruck", MessageText(3092), 76, 192);
    SetPropertyTag(CBL_TRC, TKClass_WellGraphicOptions::PropWellTRC);
    SetPropertyTag(CBDrawColors, TKClass_WellGraphicOptions::PropDrawColors);
    SetPropertyTag(CBDrawCasingWall, TKClass_WellGraphicOptions::PropDrawCasingWall);
    SetPropertyTag(CBDrawBorehole, TKClass_WellGraphicOptions::PropDrawBorehole);
    SetPropertyTag(CBDrawSpecialCasing, TKClass_WellGraphicOptions::PropDrawSpecialCasing);
    SetPropertyTag(EdWidth, TKClass_WellGraphicOptions::PropSignPenWidth);
    connect(CBL_TRC, &QComboBox::currentIndexChanged, this, &TKFRM_WellGraphic::TRCChange);
    // Shared wiring for the four check boxes. The inner lambda captures code and set by value
    // because it outlives this constructor; set is a member pointer that is applied to whichever
    // options object is loaded when the box is toggled.
    const auto check = [this](TKolvexCheckBox* box, quint16 code, void (TKClass_WellGraphicOptions::*set)(bool)) {
        connect(box, &QAbstractButton::toggled, this, [this, code, set](bool on) {
            Edit<TKClass_WellGraphicOptions>(code, [&](TKClass_WellGraphicOptions& options) { (options.*set)(on); });
        });
    };
    check(CBDrawColors, kChangeRedraw, &TKClass_WellGraphicOptions::SetDrawColors);
    check(CBDrawCasingWall, kChangeRedraw, &TKClass_WellGraphicOptions::SetDrawCasingWall);
    check(CBDrawBorehole, kChangePicture, &TKClass_WellGraphicOptions::SetDrawBorehole);
    check(CBDrawSpecialCasing, kChangePicture, &TKClass_WellGraphicOptions::SetDrawSpecialCasing);
    connect(EdWidth, &QLineEdit::textChanged, this, [this] {
        // Text from which TypedValue gets no number, as can happen halfway through typing, leaves
        // the stored width as it was.
        if (const std::optional<double> value = TypedValue(EdWidth))
            Edit<TKClass_WellGraphicOptions>(kChangePrintOnly, [&](TKClass_WellGraphicOptions& options) {
                // The unit turns the shown width back into the stored one, which is one less: 1 in
                // the edit becomes 0 and 50 becomes 49, so the spin range fits a quint8 easily.
                options.SetSignPenWidth(quint8(kFrameUnitPenWidth.Stored(*value)));
            });
    });
    SetDesignSize(320, 218);
}

void TKFRM_WellGraphic::FillEdits()
{
    const auto* options = PropertyObjectAs<TKClass_WellGraphicOptions>();
    if (!options)
        return;
    // The list has to be filled before UpdateSelNorm runs, because that method hands the same list
    // to CurrentInfo.
    KolvexTranslationTypeList::Fill(CBL_TRC, options->WellTRC());
    UpdateSelNorm(options->WellTRC());
    CBDrawColors->setChecked(options->DrawColors());
    CBDrawCasingWall->setChecked(options->DrawCasingWall());
    CBDrawBorehole->setChecked(options->DrawBorehole());
    CBDrawSpecialCasing->setChecked(options->DrawSpecialCasing());
    EdWidth->SetValue(kFrameUnitPenWidth.Shown(options->SignPenWidth()));
}

void TKFRM_WellGraphic::FillHelpValues()
{
    KolvexTranslationTypeList::Fill(CBL_TRC, 0);
    LBSelNorm->SetCaption(QString());
    CBDrawColors->setChecked(true);
    CBDrawCasingWall->setChecked(false);
    CBDrawBorehole->setChecked(true);
    CBDrawSpecialCasing->setChecked(true);
    // Corresponds to a stored pen width of 0.
    EdWidth->SetValue(1);
}

void TKFRM_WellGraphic::UpdateSelNorm(quint8 Stored)
{
    // Number 0 gets a caption that tells what it currently amounts to for the loaded object's
    // language. For any other number, say 3, or with no object loaded, the caption is blanked so
    // that no earlier text remains.
    LBSelNorm->SetCaption(Stored == 0 && LoadedObject()
                              ? KolvexTranslationTypeList::CurrentInfo(CBL_TRC, ObjectLanguageID())
                              : QString());
}

void TKFRM_WellGraphic::TRCChange()
{
    using namespace TKFRM_WellGraphic_impl;
    auto* options = PropertyObjectAs<TKClass_WellGraphicOptions>();
    if (FInSetup || !options)
        return;
    const quint8 number = KolvexTranslationTypeList::SelectedNumber(CBL_TRC);
    // Loading comes before storing: if it returns false, the options keep their previous number,
    // the caption stays and no 203 is posted.
    if (!KolvexTranslationTypeList::LoadLibraries(CBL_TRC, number, this))
        return;
    options->SetWellTRC(number);
    UpdateSelNorm(number);
    PropertyChange(kChangePicture);
}
