/*
 * Edits a font's text alignment, angle and background, and supplies builders for these controls
 * that other font frames share. FillEdits carries values from the font to the controls. User
 * changes travel back by AlignClick for the alignment, and by handlers connected inside the Make
 * functions for angle and background. Those handlers fetch the font anew on each signal, so they
 * follow whichever object the frame currently shows.
 */
#include "graphics/window/frames/FRM_FontExtended.h"

#include "core/messages/MessageText.h"
#include "graphics/document/frames/KolvexFrameUnits.h"
#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/frames/SignBox.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QButtonGroup>

namespace FRM_FontExtended_impl {
namespace {

constexpr quint16 kMsgAlignment = 1048;
constexpr quint16 kMsgLeft = 1017;
constexpr quint16 kMsgCentre = 1018;
constexpr quint16 kMsgRight = 1019;
constexpr quint16 kMsgTop = 1020;
constexpr quint16 kMsgBottom = 1021;
constexpr quint16 kMsgAngle = 1202;
constexpr quint16 kMsgOpaque = 1012;
constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeRecalculate = 202;

} // namespace
} // namespace FRM_FontExtended_impl

// Masks out the two horizontal flags, so the bottom flag has no influence: 10 (8 + 2) gives 2 and
// reads as right, 14 (8 + 6) gives 6 and reads as centre. A masked value of 4 also reads as
// centre, and the result is then 6, not 4.
quint16 KolvexTextAlign::Horizontal(quint16 align)
{
    if ((align & 6) == 0)
        return Left;
    if ((align & 6) == 2)
        return Right;
    return Centre;
}

TKolvexSpinEdit* MakeFontAngleEdit(QWidget* parent, int left, int top)
{
    auto* edit = new TKolvexSpinEdit(parent);
    edit->setObjectName(QStringLiteral("EdAngle"));
    edit->setGeometry(left, top, 60, 21);
    edit->SetMinValue(0);
    edit->SetMaxValue(359);
    edit->SetIncrement(5);
    return edit;
}

void FillFontAngleEdit(TKolvexSpinEdit* edit, quint16 FontAngle)
{
    edit->SetIntValue(kFrameUnitAngle.ShownWhole(FontAngle));
}

// Passes on the missing value instead of turning it into 0, so a caller can tell an edit without a
// number from a typed angle of 0.
std::optional<quint16> TypedFontAngle(const TKolvexSpinEdit* edit)
{
    const std::optional<double> value = TKElementPropertyFrame::TypedValue(edit);
    if (!value)
        return std::nullopt;
    return quint16(kFrameUnitAngle.Stored(*value));
}

TKolvexGroupBox* MakeFontAlignGroup(QWidget* parent, quint16 caption)
{
    auto* group = new TKolvexGroupBox(parent);
    group->setObjectName(QStringLiteral("GBAlign"));
    group->setTitle(MessageText(caption));
    group->setGeometry(8, 4, 304, 88);
    return group;
}

TKFontAlignButtons MakeFontHorizontalButtons(QWidget* parent)
{
    using namespace FRM_FontExtended_impl;
    return TKFontAlignButtons::Make(parent, {"RBLeft", "RBCenter", "RBRight"}, {kMsgLeft, kMsgCentre, kMsgRight},
                                    {KolvexTextAlign::Left, KolvexTextAlign::Centre, KolvexTextAlign::Right}, 8, 18);
}

void MakeFontAngleControls(TKElementPropertyFrame* frame, QWidget* parent, TKolvexLabel*& LBAngle,
                           TKolvexSpinEdit*& EdAngle)
{
    using namespace FRM_FontExtended_impl;
    LBAngle = MakeFrameLabel(parent, "LBAngle", MessageText(kMsgAngle) + u':', 8, 103);
    EdAngle = MakeFontAngleEdit(parent, 100, 100);
    // The handler copies the edit pointer, because EdAngle is a reference to the caller's
    // variable. With the frame as context object, Qt drops the connection when the frame is
    // destroyed.
    QObject::connect(EdAngle, &QLineEdit::textChanged, frame, [frame, edit = EdAngle] {
        const std::optional<quint16> angle = TypedFontAngle(edit);
        // Without a value the font keeps its last angle, for instance while the user clears the
        // field to type a new one. Changes during setup come from the program and are not written
        // back.
        if (!angle || frame->InSetup())
            return;
        if (auto* font = frame->PropertyObjectAs<TKClass_Font>()) {
            font->SetFontAngle(*angle);
            frame->PropertyChange(kChangeRecalculate);
        }
    });
}

void MakeFontOpaqueControls(TKElementPropertyFrame* frame, QWidget* parent, int left, int top,
                            TKolvexCheckBox*& CBOpaque, TKolvexGDIComboBox*& CBBackColor)
{
    using namespace FRM_FontExtended_impl;
    CBOpaque = MakeFrameCheckBox(parent, "CBOpaque", MessageText(kMsgOpaque), left, top + 2, 90);
    CBBackColor = MakeFrameGDIComboBox(parent, "CBBackColor", sbsColor, left + 96, top, 160);
    CBBackColor->SetCustomColorStyle(true);
    QObject::connect(CBOpaque, &QAbstractButton::toggled, frame, [frame, box = CBOpaque](bool) {
        if (frame->InSetup())
            return;
        if (auto* font = frame->PropertyObjectAs<TKClass_Font>()) {
            // The box says opaque and the font stores transparent, so the state is inverted here
            // and again when the controls are filled.
            font->SetTransparent(!box->isChecked());
            frame->PropertyChange(kChangeRedraw);
        }
    });
    // The colour is written whether or not the opaque box is checked, so it can be chosen before
    // the background is switched on.
    QObject::connect(CBBackColor, &TKolvexGDIComboBox::GDIChanged, frame, [frame, box = CBBackColor] {
        if (frame->InSetup())
            return;
        if (auto* font = frame->PropertyObjectAs<TKClass_Font>()) {
            font->SetBackColor(box->GDIColor());
            frame->PropertyChange(kChangeRedraw);
        }
    });
}

TKFRM_FontExtended::TKFRM_FontExtended(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_FontExtended_impl;
    GBAlign = MakeFontAlignGroup(FramePanel(), kMsgAlignment);
    Horizontal = MakeFontHorizontalButtons(GBAlign);
    // These values use only flag 8, apart from the horizontal flags 2 and 4, so one value from
    // each group can be combined with a bitwise or.
    Vertical = TKFontAlignButtons::Make(GBAlign, {"RBTop", "RBBottom"}, {kMsgTop, kMsgBottom},
                                        {0, KolvexTextAlign::Bottom}, 104, 18);
    MakeFontAngleControls(this, FramePanel(), LBAngle, EdAngle);
    MakeFontOpaqueControls(this, FramePanel(), 8, 128, CBOpaque, CBBackColor);
    // The tags need the controls, so they follow the Make calls that assign these pointers.
    SetPropertyTag(EdAngle, TKClass_Font::PropFontAngle);
    SetPropertyTag(CBOpaque, TKClass_Font::PropTransparent);
    SetPropertyTag(CBBackColor, TKClass_Font::PropBackColor);
    // Both groups edit the same alignment word, hence one property tag for all their buttons.
    for (TKolvexRadioButton* button : Horizontal.Buttons + Vertical.Buttons)
        SetPropertyTag(button, TKClass_Font::PropTextAlign);
    SetDesignSize(320, 158);
    // A switch toggles two buttons, the one released and the one pressed. Acting only on the
    // checked one gives a single write per choice, made when the group already holds the new
    // value.
    for (QButtonGroup* group : {Horizontal.Group, Vertical.Group})
        connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
            if (checked)
                AlignClick();
        });
}

// Without a font the controls keep what they show.
void TKFRM_FontExtended::FillEdits()
{
    const auto* font = PropertyObjectAs<TKClass_Font>();
    if (!font)
        return;
    Horizontal.Check(KolvexTextAlign::Horizontal(font->TextAlign()));
    Vertical.Check(font->TextAlignBottom() ? KolvexTextAlign::Bottom : 0);
    FillFontAngleEdit(EdAngle, font->FontAngle());
    CBOpaque->setChecked(!font->Transparent());
    CBBackColor->SetGDIColor(font->BackColor());
}

// Sample values that need no font: left, top, angle 0, not opaque, white.
void TKFRM_FontExtended::FillHelpValues()
{
    Horizontal.Check(KolvexTextAlign::Left);
    Vertical.Check(0);
    EdAngle->SetIntValue(0);
    CBOpaque->setChecked(false);
    CBBackColor->SetGDIColor(0xFFFFFF);
}

// Builds the whole word from both groups, whichever was clicked: right with bottom gives 2 | 8 =
// 10. A font whose word is 4 shows as centre, and choosing bottom then passes 6 | 8 = 14, so the
// centre flags are normalised on the way.
void TKFRM_FontExtended::AlignClick()
{
    using namespace FRM_FontExtended_impl;
    Edit<TKClass_Font>(kChangeRecalculate, [&](TKClass_Font& font) {
        font.SetTextAlign(quint16(Horizontal.Value(KolvexTextAlign::Left) | Vertical.Value(0)));
    });
}
