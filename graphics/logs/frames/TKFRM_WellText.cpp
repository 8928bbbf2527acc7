/*
 * Edits the texts beside a well: depth, data, the translation type used for them and their font.
 * The loaded object is a TKClass_WellText, but the check boxes and the list belong to its options
 * object, so the methods reach that through OptionsOf, while the font goes to a sub-frame of its
 * own. Handlers store first, then refresh dependent controls and post the change last.
 * UpdateEnabled derives the state of the two depth details from the stored options, which is why
 * it must run after a setter or a fill.
 */
#include "graphics/logs/frames/TKFRM_WellText.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/logs/TK_Well.h"
#include "graphics/primitives/TK_Font.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

namespace TKFRM_WellText_impl {
namespace {

constexpr quint16 kChangeRecalc = 202;
constexpr quint16 kChangePicture = 203;

// Gets the options belonging to a loaded well text, or null if the object is of another type;
// callers have to test the result.
TKClass_WellTextOptions* OptionsOf(TK_Kolvex* object)
{
    const auto* text = ObjectAs<TKClass_WellText>(object);
    return text ? text->WellTextOptions() : nullptr;
}

} // namespace
} // namespace TKFRM_WellText_impl

TKFRM_WellText::TKFRM_WellText(QWidget* owner)
    : TKLogPropertyFrame(owner)
{
    using namespace TKFRM_WellText_impl;
    LBLeftText = MakeFrameLabel(FramePanel(), "LBLeftText", GetResMessageColon(1129), 8, 8);
    CBDepth = MakeFrameCheckBox(FramePanel(), "CBDepth", MessageText(1130), 16, 26, 280);
    CBDepthAbs = MakeFrameCheckBox(FramePanel(), "CBDepthAbs", MessageText(1131), 32, 47, 264);
    CBAngle = MakeFrameCheckBox(FramePanel(), "CBAngle", MessageText(5819), 32, 68, 264);
    CBData = MakeFrameCheckBox(FramePanel(), "CBData", MessageText(3247), 16, 89, 280);
    LBNorm = MakeFrameLabel(FramePanel(), "LBNorm", GetResMessageColon(1128), 8, 116);
    CBL_TRC = new TKolvexCBDropDownList(FramePanel());
    CBL_TRC->setObjectName(QStringLiteral("CBL_TRC"));
    CBL_TRC->setGeometry(8, 134, 280, 21);
    LBSelNorm = MakeFrameLabel(FramePanel(), "LBSelNorm", QString(), 8, 159);
    LBFont = MakeFrameLabel(FramePanel(), "LBFont", GetResMessageColon(1022), 8, 182);
    qint32 bottom = LBFont->BottomEnd() + 4;
    SubFrameFont = AddSubFrameByName(QStringLiteral("TKFRM_FontBasic"), QStringLiteral("SubFrameFont"), 0, bottom,
                                     [](TK_Kolvex* object) -> TK_Kolvex* {
                                         const auto* text = ObjectAs<TKClass_WellText>(object);
                                         return text ? text->Schriftart() : nullptr;
                                     });
    // If the font frame could not be created, the design height ends just below its label.
    if (SubFrameFont)
        bottom = SubFrameFont->BottomEnd();
    SetPropertyTag(CBDepth, TKClass_WellTextOptions::PropDrawDepth);
    SetPropertyTag(CBDepthAbs, TKClass_WellTextOptions::PropAbsoluteDepth);
    SetPropertyTag(CBAngle, TKClass_WellTextOptions::PropUseObjectAngle);
    SetPropertyTag(CBData, TKClass_WellTextOptions::PropDrawData);
    SetPropertyTag(CBL_TRC, TKClass_WellTextOptions::PropTextTRC);
    const auto check = [this](TKolvexCheckBox* box, quint16 code, void (TKClass_WellTextOptions::*set)(bool)) {
        connect(box, &QAbstractButton::toggled, this, [this, code, set](bool on) {
            // Fetched anew on each toggle, because the frame may have been loaded with another
            // object since the constructor ran.
            TKClass_WellTextOptions* options = OptionsOf(FPropKolvex);
            if (FInSetup || !options)
                return;
            (options->*set)(on);
            // Has to follow the setter, as it reads DrawDepth from the options: clearing CBDepth
            // stores false and then greys CBDepthAbs.
            UpdateEnabled();
            PropertyChange(code);
        });
    };
    check(CBDepth, kChangeRecalc, &TKClass_WellTextOptions::SetDrawDepth);
    check(CBDepthAbs, kChangeRecalc, &TKClass_WellTextOptions::SetAbsoluteDepth);
    check(CBAngle, kChangePicture, &TKClass_WellTextOptions::SetUseObjectAngle);
    check(CBData, kChangeRecalc, &TKClass_WellTextOptions::SetDrawData);
    connect(CBL_TRC, &QComboBox::currentIndexChanged, this, &TKFRM_WellText::TRCChange);
    SetDesignSize(320, bottom + 4);
}

void TKFRM_WellText::FillEdits()
{
    using namespace TKFRM_WellText_impl;
    const TKClass_WellTextOptions* options = OptionsOf(FPropKolvex);
    if (!options)
        return;
    CBDepth->setChecked(options->DrawDepth());
    CBDepthAbs->setChecked(options->AbsoluteDepth());
    CBAngle->setChecked(options->UseObjectAngle());
    CBData->setChecked(options->DrawData());
    KolvexTranslationTypeList::Fill(CBL_TRC, options->TextTRC());
    UpdateSelNorm(options->TextTRC());
    // Comes last so that an angle box forced on by the graphic element overrides the stored value
    // set above.
    UpdateEnabled();
}

void TKFRM_WellText::FillHelpValues()
{
    CBDepth->setChecked(true);
    CBDepthAbs->setChecked(false);
    CBAngle->setChecked(false);
    CBData->setChecked(true);
    KolvexTranslationTypeList::Fill(CBL_TRC, 0);
    LBSelNorm->SetCaption(QString());
}

void TKFRM_WellText::UpdateEnabled()
{
    using namespace TKFRM_WellText_impl;
    const TKClass_WellTextOptions* options = OptionsOf(FPropKolvex);
    // Absolute depth and angle only matter while a depth is drawn, so both depend on the depth box
    // being usable and its option being set.
    const bool depth = CBDepth->isEnabled() && options && options->DrawDepth();
    CBDepthAbs->setEnabled(depth);
    // Inclined depths of the group are shown as such and cannot be switched off here.
    TKClass_GraphicElementar* element = GraphicElement();
    if (element && element->UseAngleInGraphic()) {
        // The tick is for display only. Under the setup guard the toggled handler returns early,
        // so the stored UseObjectAngle keeps its own value and the handler does not call back into
        // this method.
        TKFrameSetup setup(this);
        CBAngle->setChecked(true);
        CBAngle->setEnabled(false);
    } else {
        CBAngle->setEnabled(depth);
    }
}

void TKFRM_WellText::UpdateSelNorm(quint8 Stored)
{
    // Number 0 alone gets an explanatory caption, and only with an object loaded, since the lookup
    // needs that object's language; otherwise the label is emptied.
    LBSelNorm->SetCaption(Stored == 0 && LoadedObject()
                              ? KolvexTranslationTypeList::CurrentInfo(CBL_TRC, ObjectLanguageID())
                              : QString());
}

void TKFRM_WellText::TRCChange()
{
    using namespace TKFRM_WellText_impl;
    TKClass_WellTextOptions* options = OptionsOf(FPropKolvex);
    if (FInSetup || !options)
        return;
    const quint8 number = KolvexTranslationTypeList::SelectedNumber(CBL_TRC);
    // The number is stored without any loading step that could refuse it, so each selection made
    // outside setup takes effect and posts 203.
    options->SetTextTRC(number);
    UpdateSelNorm(number);
    PropertyChange(kChangePicture);
}
