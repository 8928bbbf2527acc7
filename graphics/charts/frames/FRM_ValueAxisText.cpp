/*
 * Edits how the labels of a value axis are drawn: visibility, number format and font. The controls
 * for the first two write straight to the label object, all under the recalculation code, while
 * the font is left to a sub-frame that is found by name and bound to the font object of the
 * labels. FillEdits also decides whether the number format may be edited here at all.
 */
#include "graphics/charts/frames/FRM_ValueAxisText.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/primitives/TK_Font.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QAbstractButton>

#include <cmath>

namespace FRM_ValueAxisText_impl {
namespace {

constexpr quint16 kChangeRecalc = 202;

} // namespace
} // namespace FRM_ValueAxisText_impl

TKFRM_ValueAxisText::TKFRM_ValueAxisText(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using namespace FRM_ValueAxisText_impl;
    QWidget* panel = FramePanel();
    CBDrawText = MakeFrameCheckBox(panel, "CBDrawText", MessageText(1276), 8, 8, 300);
    LBKomma = MakeFrameLabel(panel, "LBKomma", GetResMessageColon(1226), 8, 37);
    EdKomma = new TKolvexSpinEdit(panel);
    EdKomma->setObjectName(QStringLiteral("EdKomma"));
    EdKomma->setGeometry(200, 34, 60, 21);
    EdKomma->SetMinValue(0);
    EdKomma->SetMaxValue(10);
    CBCutDec = MakeFrameCheckBox(panel, "CBCutDec", MessageText(1193), 8, 60, 300);
    CBExp = MakeFrameCheckBox(panel, "CBExp", MessageText(1790), 8, 83, 300);
    LBFont = MakeFrameLabel(panel, "LBFont", GetResMessageColon(1022), 8, 110);
    SetPropertyTag(CBDrawText, TKClass_ValueAxisText::PropDrawText);
    SetPropertyTag(EdKomma, TKClass_ValueAxisText::PropAnzKomma);
    SetPropertyTag(CBCutDec, TKClass_ValueAxisText::PropCutDec);
    SetPropertyTag(CBExp, TKClass_ValueAxisText::PropUseExponent);
    connect(CBDrawText, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_ValueAxisText>(kChangeRecalc, [&](TKClass_ValueAxisText& text) { text.SetDrawText(on); });
    });
    connect(EdKomma, &QLineEdit::textChanged, this, [this] {
        if (const std::optional<double> value = TypedValue(EdKomma))
            Edit<TKClass_ValueAxisText>(kChangeRecalc, [&](TKClass_ValueAxisText& text) {
                // Rounding before the cast gives the nearest whole number: 2.9999 is stored as 3,
                // where a bare cast would cut it to 2. The box's limits of 0 to 10 fit easily into
                // a quint8.
                text.SetAnzKomma(quint8(std::lround(*value)));
            });
    });
    connect(CBCutDec, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_ValueAxisText>(kChangeRecalc, [&](TKClass_ValueAxisText& text) { text.SetCutDec(on); });
    });
    connect(CBExp, &QAbstractButton::toggled, this, [this](bool on) {
        Edit<TKClass_ValueAxisText>(kChangeRecalc, [&](TKClass_ValueAxisText& text) { text.SetUseExponent(on); });
    });
    // The font sub-frame starts 4 pixels below its label; bottom then holds the height the design
    // needs.
    qint32 bottom = LBFont->BottomEnd() + 4;
    // The callback maps the object of this frame to the one the sub-frame edits. It yields null
    // when the object is not an axis text, so the sub-frame must cope with having no font.
    SubFrameFont = AddSubFrameByName(QStringLiteral("TKFRM_FontBasic"), QStringLiteral("SubFrameFont"), 0, bottom,
                                     [](TK_Kolvex* object) -> TK_Kolvex* {
                                         const auto* text = ObjectAs<TKClass_ValueAxisText>(object);
                                         return text ? text->Schriftart() : nullptr;
                                     });
    // Without the registered font frame there is no sub-frame, and the design ends just below the
    // font label.
    if (SubFrameFont)
        bottom = SubFrameFont->BottomEnd();
    SetDesignSize(320, bottom);
}

void TKFRM_ValueAxisText::FillEdits()
{
    const auto* text = PropertyObjectAs<TKClass_ValueAxisText>();
    if (!text)
        return;
    CBDrawText->setChecked(text->DrawText());
    EdKomma->SetValue(text->AnzKomma());
    CBCutDec->setChecked(text->CutDec());
    CBExp->setChecked(text->UseExponent());
    // With separate axes on the series the four number-format controls are greyed but still show
    // the stored values. The visibility box and the font stay usable.
    EnableNumberFormat(!text->SeparateAxisOnSeries());
}

void TKFRM_ValueAxisText::FillHelpValues()
{
    CBDrawText->setChecked(true);
    // The help picture shows labels with one decimal and an enabled number format, independent of
    // any object.
    EdKomma->SetValue(1);
    CBCutDec->setChecked(false);
    CBExp->setChecked(false);
    EnableNumberFormat(true);
}

void TKFRM_ValueAxisText::EnableNumberFormat(bool Enabled)
{
    // The list type is spelled out because the four controls have different classes; a plain
    // braced list would not deduce a common pointer type. A further number-format control has to
    // be added here to be disabled with the others.
    for (QWidget* control : std::initializer_list<QWidget*>{LBKomma, EdKomma, CBCutDec, CBExp})
        control->setEnabled(Enabled);
}
