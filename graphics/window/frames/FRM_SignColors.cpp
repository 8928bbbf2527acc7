/*
 * Shows and changes the colours held by a TKClass_SignColors object. The constructor builds the
 * controls and wires each signal to an Edit call that names the target type, a change code and the
 * setter to run; FillEdits carries the stored values back into the controls. Two facts steer what
 * is offered: whether the pattern has its own colours, and whether the sign that owns the colours
 * is a vector pattern. The second is found by going one step up from the colours object, so the
 * frame depends on that parent as well as on its own property object.
 */
#include "graphics/window/frames/FRM_SignColors.h"

#include "core/messages/MessageText.h"
#include "graphics/document/frames/KolvexFrameUnits.h"
#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/frames/SignBox.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

namespace FRM_SignColors_impl {
namespace {

constexpr quint16 kMsgStandard = 3088;
constexpr quint16 kMsgUser = 1219;
constexpr quint16 kMsgBack = 3089;
constexpr quint16 kMsgFore = 3090;
constexpr quint16 kMsgTransparent = 3091;
constexpr quint16 kMsgLineWidth = 1512;
constexpr quint16 kMsgPrintOnly = 3092;
constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeMarkChanged = 293;

} // namespace
} // namespace FRM_SignColors_impl

TKFRM_SignColors::TKFRM_SignColors(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_SignColors_impl;
    QWidget* panel = FramePanel();
    RBDefault = MakeFrameRadioButton(panel, "RBDefault", MessageText(kMsgStandard), 8, 8, 300);
    RBUser = MakeFrameRadioButton(panel, "RBUser", MessageText(kMsgUser), 8, 30, 300);
    MakeFrameButtonGroup(this, {RBDefault, RBUser});
    LBBack = MakeFrameLabel(panel, "LBBack", MessageText(kMsgBack) + u':', 24, 58);
    CBBackColor = MakeFrameGDIComboBox(panel, "CBBackColor", sbsColor, 160, 55, 150);
    LBFore = MakeFrameLabel(panel, "LBFore", MessageText(kMsgFore) + u':', 24, 86);
    CBForeColor = MakeFrameGDIComboBox(panel, "CBForeColor", sbsColor, 160, 83, 150);
    CBTrans = MakeFrameCheckBox(panel, "CBTrans", MessageText(kMsgTransparent), 8, 112, 300);
    LBWidth = MakeFrameLabel(panel, "LBWidth", MessageText(kMsgLineWidth) + u':', 8, 141);
    EdWidth = new TKolvexSpinEdit(panel);
    EdWidth->setObjectName(QStringLiteral("EdWidth"));
    EdWidth->setGeometry(200, 138, 50, 21);
    // The range applies to the shown width. With the stored value one lower, 1 to 50 becomes 0 to
    // 49, which fits the quint8 it is cast to.
    EdWidth->SetMinValue(1);
    EdWidth->SetMaxValue(50);
    LBNote = MakeFrameLabel(panel, "LBNote", MessageText(kMsgPrintOnly), 8, 162);
    // Both buttons carry the same tag because they are the two states of one property.
    SetPropertyTag(RBDefault, TKClass_SignColors::PropOwnColors);
    SetPropertyTag(RBUser, TKClass_SignColors::PropOwnColors);
    SetPropertyTag(CBBackColor, TKClass_SignColors::PropBackColor);
    SetPropertyTag(CBForeColor, TKClass_SignColors::PropSignColor);
    SetPropertyTag(CBTrans, TKClass_SignColors::PropTransparent);
    SetPropertyTag(EdWidth, TKClass_SignColors::PropSignPenWidth);
    SetDesignSize(320, 184);
    // Switching the pair toggles both buttons, one off and one on. Acting only on checked runs one
    // handler per switch, not both.
    connect(RBDefault, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            StandardClick();
    });
    connect(RBUser, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            UserClick();
    });
    connect(CBBackColor, &TKolvexGDIComboBox::GDIChanged, this, [this] {
        Edit<TKClass_SignColors>(kChangeRedraw, [&](TKClass_SignColors& c) { c.SetBackColor(CBBackColor->GDIColor()); });
    });
    connect(CBForeColor, &TKolvexGDIComboBox::GDIChanged, this, [this] {
        Edit<TKClass_SignColors>(kChangeRedraw, [&](TKClass_SignColors& c) { c.SetSignColor(CBForeColor->GDIColor()); });
    });
    connect(CBTrans, &QAbstractButton::toggled, this, [this](bool checked) {
        Edit<TKClass_SignColors>(kChangeRedraw, [&](TKClass_SignColors& c) { c.SetTransparent(checked); });
    });
    connect(EdWidth, &QLineEdit::textChanged, this, [this] {
        // Text that yields no value, for instance while the field is being retyped, causes no edit
        // and the stored width stays.
        if (const std::optional<double> value = TypedValue(EdWidth))
            Edit<TKClass_SignColors>(kChangeMarkChanged, [&](TKClass_SignColors& c) {
                // A typed width of 5 is stored as 4; FillEdits turns it back with Shown.
                c.SetSignPenWidth(quint8(kFrameUnitLinePixels.Stored(*value)));
            });
    });
}

// Returns the sign that owns the colours, or null when there is no colours object or its parent is
// of another type. Callers have to test the result.
TKClass_GraphicSign* TKFRM_SignColors::GraphicSign() const
{
    const auto* colors = PropertyObjectAs<TKClass_SignColors>();
    return colors ? dynamic_cast<TKClass_GraphicSign*>(colors->ParentKolvex) : nullptr;
}

// Answers false as soon as the sign or its definitions are absent, so a true result also
// guarantees that both exist.
bool TKFRM_SignColors::VectorPattern() const
{
    const TKClass_GraphicSign* sign = GraphicSign();
    return sign && sign->SignDefs() && sign->SignDefs()->SignType() == FTGL_Vector;
}

void TKFRM_SignColors::FillEdits()
{
    const auto* colors = PropertyObjectAs<TKClass_SignColors>();
    if (!colors)
        return;
    const TKClass_GraphicSign* sign = GraphicSign();
    if (VectorPattern()) {
        // The sign needs no null test here, since VectorPattern has just proved it and its
        // definitions. The table and style are set before the colour further down, so that the
        // colour meets the list it belongs to.
        CBBackColor->SetColTab(sign->SignDefs()->SignTab());
        CBBackColor->SetGDIStyle(sbsUniqueColor);
    } else {
        // This branch also serves colours whose parent is not a graphic sign.
        CBBackColor->SetColTab(QString());
        CBBackColor->SetGDIStyle(sbsColor);
    }
    (colors->OwnColors() ? RBUser : RBDefault)->setChecked(true);
    CBBackColor->SetGDIColor(colors->BackColor());
    CBForeColor->SetGDIColor(colors->SignColor());
    CBTrans->setChecked(colors->Transparent());
    EdWidth->SetValue(kFrameUnitLinePixels.Shown(colors->SignPenWidth()));
    // Must follow the radio button setting, because the enabling is read from RBUser and not from
    // the object.
    UpdateEnabling();
}

// Shows fixed sample values without reading the object: standard colours, white background, black
// foreground, opaque, and the smallest width the edit accepts.
void TKFRM_SignColors::FillHelpValues()
{
    RBDefault->setChecked(true);
    CBBackColor->SetGDIColor(0xFFFFFF);
    CBForeColor->SetGDIColor(0);
    CBTrans->setChecked(false);
    EdWidth->SetIntValue(1);
    UpdateEnabling();
}

// Applies two independent conditions: the colour controls follow the user-defined button, the
// width controls follow the pattern type. A bitmap pattern with user colours therefore has its
// colours enabled and its width disabled. Transparency is left alone, as it applies to both colour
// modes.
void TKFRM_SignColors::UpdateEnabling()
{
    const bool user = RBUser->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{LBBack, CBBackColor, LBFore, CBForeColor})
        control->setEnabled(user);
    const bool vector = VectorPattern();
    for (QWidget* control : std::initializer_list<QWidget*>{LBWidth, EdWidth, LBNote})
        control->setEnabled(vector);
}

// Turns own colours off and overwrites the stored colours with the sign's defaults, so the
// previous user colours are not kept. Without a sign above, only the switch changes and the stored
// colours remain.
void TKFRM_SignColors::StandardClick()
{
    using namespace FRM_SignColors_impl;
    Edit<TKClass_SignColors>(kChangeRedraw, [&](TKClass_SignColors& colors) {
        colors.SetOwnColors(false);
        if (const TKClass_GraphicSign* sign = GraphicSign()) {
            // White and black are starting values for the two reference arguments; the casts below
            // only adapt the unsigned results to the signed setters.
            quint32 back = 0xFFFFFF;
            quint32 fore = 0;
            sign->GetDefaultColors(back, fore);
            colors.SetBackColor(qint32(back));
            colors.SetSignColor(qint32(fore));
        }
        // The setup object has to exist before the boxes are written, because their change signals
        // are wired to edits of the same object.
        TKFrameSetup setup(this);
        CBBackColor->SetGDIColor(colors.BackColor());
        CBForeColor->SetGDIColor(colors.SignColor());
        UpdateEnabling();
    });
}

// Writes no colours, so after a switch from standard the user starts with the defaults that
// StandardClick copied.
void TKFRM_SignColors::UserClick()
{
    using namespace FRM_SignColors_impl;
    // The switch alone changes the document: it is marked changed.
    Edit<TKClass_SignColors>(kChangeMarkChanged, [&](TKClass_SignColors& colors) {
        colors.SetOwnColors(true);
        UpdateEnabling();
    });
}
