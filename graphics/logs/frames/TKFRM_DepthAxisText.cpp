/*
 * Edits the labels of a depth axis and embeds a font frame that works on the font of the same
 * object. FillEdits loads the controls, and their handlers write single properties back through
 * Edit with a redraw or recalculation code. UpdateEnabling ties the dependent check boxes to
 * CBDrawText and lets the surrounding graphic element override the angle box.
 */
#include "graphics/logs/frames/TKFRM_DepthAxisText.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/primitives/TK_Font.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <cmath>

namespace TKFRM_DepthAxisText_impl {
namespace {

constexpr quint16 kChangeRedraw = 201;
constexpr quint16 kChangeRecalc = 202;

} // namespace
} // namespace TKFRM_DepthAxisText_impl

TKFRM_DepthAxisText::TKFRM_DepthAxisText(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace TKFRM_DepthAxisText_impl;
    CBDrawText = MakeFrameCheckBox(FramePanel(), "CBDrawText", MessageText(1276), 8, 8, 260);
    CBAbsTiefe = MakeFrameCheckBox(FramePanel(), "CBAbsTiefe", MessageText(1131), 24, 31, 240);
    CBAngle = MakeFrameCheckBox(FramePanel(), "CBAngle", MessageText(5819), 24, 54, 240);
    LBKomma = MakeFrameLabel(FramePanel(), "LBKomma", GetResMessageColon(1226), 8, 84);
    EdKomma = new TKolvexSpinEdit(FramePanel());
    EdKomma->setObjectName(QStringLiteral("EdKomma"));
    EdKomma->setGeometry(200, 81, 60, 21);
    EdKomma->SetMinValue(0);
    EdKomma->SetMaxValue(5);
    LBFont = MakeFrameLabel(FramePanel(), "LBFont", GetResMessageColon(1022), 8, 112);
    SetPropertyTag(CBDrawText, TKClass_DepthAxisText::PropDrawText);
    SetPropertyTag(CBAbsTiefe, TKClass_DepthAxisText::PropAbsTiefe);
    SetPropertyTag(CBAngle, TKClass_DepthAxisText::PropUseObjectAngle);
    SetPropertyTag(EdKomma, TKClass_DepthAxisText::PropAnzKomma);
    connect(CBDrawText, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_DepthAxisText>(kChangeRecalc, [&](TKClass_DepthAxisText& text) {
            text.SetDrawText(on);
            // Runs inside the callback, so the dependent boxes are updated only when Edit really
            // calls it with an object.
            UpdateEnabling();
        });
    });
    connect(CBAbsTiefe, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_DepthAxisText>(kChangeRecalc, [&](TKClass_DepthAxisText& text) { text.SetAbsTiefe(on); });
    });
    connect(CBAngle, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_DepthAxisText>(kChangeRedraw, [&](TKClass_DepthAxisText& text) { text.SetUseObjectAngle(on); });
    });
    connect(EdKomma, &QLineEdit::textChanged, this, [this] {
        if (const std::optional<double> value = TypedValue(EdKomma))
            Edit<TKClass_DepthAxisText>(kChangeRecalc, [&](TKClass_DepthAxisText& text) {
                // Rounds to a whole number of decimals; the box limits of 0 to 5 fit easily into a
                // quint8.
                text.SetAnzKomma(quint8(std::lround(*value)));
            });
    });
    qint32 bottom = LBFont->BottomEnd() + 4;
    // The lambda leads the sub-frame from the axis text to its font, and gives null when the
    // object is of another class. The frame starts 4 pixels below the font label.
    SubFrameFont = AddSubFrameByName(QStringLiteral("TKFRM_FontBasic"), QStringLiteral("SubFrameFont"), 0, bottom,
                                     [](TK_Kolvex* object) -> TK_Kolvex* {
                                         const auto* text = ObjectAs<TKClass_DepthAxisText>(object);
                                         return text ? text->Schriftart() : nullptr;
                                     });
    // Without a sub-frame, bottom stays just under the label and the design height ends there.
    if (SubFrameFont)
        bottom = SubFrameFont->BottomEnd();
    SetDesignSize(320, bottom);
}

// Goes from the edited object up to its graphic element and asks that for the angle setting. No
// object, no parent or a parent of another class counts as false.
bool TKFRM_DepthAxisText::ElementUsesAngle() const
{
    const TK_Kolvex* object = GetPropertyClassObject();
    auto* element = object ? dynamic_cast<TKClass_GraphicElementar*>(object->GetParentGraphicElementar()) : nullptr;
    return element && element->UseAngleInGraphic();
}

void TKFRM_DepthAxisText::FillEdits()
{
    const auto* text = PropertyObjectAs<TKClass_DepthAxisText>();
    if (!text)
        return;
    CBDrawText->setChecked(text->DrawText());
    CBAbsTiefe->setChecked(text->AbsTiefe());
    CBAngle->setChecked(text->UseObjectAngle());
    EdKomma->SetValue(text->AnzKomma());
    // Comes last because it may tick CBAngle over the stored value just loaded. It is also needed
    // when CBDrawText did not change, as toggled is then not emitted.
    UpdateEnabling();
}

// Fills in a sample without an object: labels drawn with one decimal, neither as elevations nor
// inclined.
void TKFRM_DepthAxisText::FillHelpValues()
{
    CBDrawText->setChecked(true);
    CBAbsTiefe->setChecked(false);
    CBAngle->setChecked(false);
    EdKomma->SetValue(1);
}

// Reads the state of CBDrawText and not the object. EdKomma is left alone, so the decimals can be
// edited while the labels are off.
void TKFRM_DepthAxisText::UpdateEnabling()
{
    const bool drawn = CBDrawText->isChecked();
    CBAbsTiefe->setEnabled(drawn);
    if (ElementUsesAngle()) {
        // This method also runs from the CBDrawText handler, outside a fill, so the forced tick
        // gets a setup of its own.
        TKFrameSetup setup(this);
        CBAngle->setChecked(true);
        // The element's setting outranks CBDrawText: the box is locked even when the labels are
        // drawn.
        CBAngle->setEnabled(false);
    } else {
        CBAngle->setEnabled(drawn);
    }
}
