/*
 * Edits the labels on the four sides of a map grid, their decimals and their font. The eight check
 * boxes are created from a table and matched to consecutive property numbers by position alone,
 * and FillEdits repeats that matching through LabelBoxes. The order of the table, of LabelBoxes
 * and of the property numbers must therefore stay the same. The font is edited by an embedded
 * sub-frame bound to the label's font object.
 */
#include "graphics/siteplans/frames/FRM_SitePlanGridText.h"

#include "core/messages/MessageText.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/siteplans/TK_SitePlanFrame.h"
#include "graphics/window/frames/FRM_FontBasicOpaque.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <cmath>

TKFRM_SitePlanGridText::TKFRM_SitePlanGridText(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    using T = TKClass_SitePlanGridText;
    QWidget* panel = FramePanel();
    MakeFrameLabel(panel, "LBLabel", MessageText(2436) + u':', 8, 8);
    const QString rotated = MessageText(4693);
    // A row holds the address of the member pointer, so the loop can store the new box in the
    // right member.
    const struct {
        TKolvexCheckBox** Box;
        const char* Name;
        QString Caption;
        int Left;
        int Top;
    } boxes[] = {
        {&CBTop, "CBTop", MessageText(1020), 8, 28},       {&CBRTop, "CBRTop", rotated, 160, 28},
        {&CBBottom, "CBBottom", MessageText(1021), 8, 50}, {&CBRBottom, "CBRBottom", rotated, 160, 50},
        {&CBLeft, "CBLeft", MessageText(1017), 8, 72},     {&CBRLeft, "CBRLeft", rotated, 160, 72},
        {&CBRight, "CBRight", MessageText(1019), 8, 94},   {&CBRRight, "CBRRight", rotated, 160, 94},
    };
    // Counts up by one per row. The first row gets 7, so CBRBottom in the fourth row gets 10.
    quint8 ident = T::PropTopGridText;
    for (const auto& box : boxes) {
        *box.Box = MakeFrameCheckBox(panel, box.Name, box.Caption, box.Left, box.Top, 150);
        // The handler below captures ident by value; a reference would see the number after later
        // increments, and would dangle once the constructor returns.
        SetPropertyTag(*box.Box, ident);
        // The flag and its older pair are written together.
        connect(*box.Box, &QAbstractButton::clicked, this, [this, ident](bool checked) {
            Edit<T>(201, [&](T& t) {
                t.SetPVBoolean(ident, checked);
                // A result of zero means that the flag has no older pair, and the second write is
                // skipped.
                if (const quint8 older = T::OlderPairOf(ident))
                    t.SetPVBoolean(older, checked);
            });
        });
        ++ident;
    }
    MakeFrameLabel(panel, "LBKomma", MessageText(1226) + u':', 8, 123);
    EDKomma = new TKolvexSpinEdit(panel);
    EDKomma->setObjectName(QStringLiteral("EDKomma"));
    EDKomma->setGeometry(160, 120, 60, 21);
    EDKomma->SetMinValue(0);
    EDKomma->SetMaxValue(9);
    SetPropertyTag(EDKomma, T::PropDecimals);
    // The value is rounded to a whole number before it is narrowed; the limits of 0 and 9 fit the
    // 8-bit type.
    connect(EDKomma, &QLineEdit::textChanged, this,
            [this] { Edit<T>(201, [&](T& t) { t.SetDecimals(quint8(std::lround(EDKomma->CheckedValue()))); }); });
    TKolvexLabel* font = MakeFrameLabel(panel, "LBFont", MessageText(1022) + u':', 8, 150);
    // The sub-frame is placed below its caption and receives the font of the bound text object, or
    // null for an object of another class.
    SubFrameFont = AddSubFrame(FrameClassOf<TKFRM_FontBasicOpaque>(), QStringLiteral("SubFrameFont"), 0,
                               font->y() + font->height() + 4, [](TK_Kolvex* o) -> TK_Kolvex* {
                                   auto* text = dynamic_cast<T*>(o);
                                   return text ? text->Font() : nullptr;
                               });
    SetDesignSize(std::max(320, SubFrameFont ? SubFrameFont->width() : 0),
                  SubFrameFont ? SubFrameFont->BottomEnd() + 4 : 170);
}

QList<TKolvexCheckBox*> TKFRM_SitePlanGridText::LabelBoxes() const
{
    return {CBTop, CBRTop, CBBottom, CBRBottom, CBLeft, CBRLeft, CBRight, CBRRight};
}

void TKFRM_SitePlanGridText::FillEdits()
{
    const auto* text = PropertyObjectAs<TKClass_SitePlanGridText>();
    if (!text)
        return;
    // Starts at the same property as the constructor's loop and advances with the boxes, so a
    // reordered LabelBoxes would show flags in the wrong boxes.
    quint8 ident = TKClass_SitePlanGridText::PropTopGridText;
    for (TKolvexCheckBox* box : LabelBoxes())
        box->setChecked(text->GetPVBoolean(ident++));
    EDKomma->SetIntValue(text->Decimals());
}
