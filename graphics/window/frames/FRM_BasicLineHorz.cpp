/*
 * Puts a style box and a colour box in front of the width row that the base class builds, all
 * editing one line object. Filling runs the base class first and then the two boxes; a change in a
 * box goes back through Edit with code 201.
 */
#include "graphics/window/frames/FRM_BasicLineHorz.h"

#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/frames/SignBox.h"

namespace FRM_BasicLineHorz_impl {
namespace {

// The two boxes end at 112 + 100 = 212, so the width row starts 4 pixels after them.
constexpr qint32 kWidthRowLeft = 216;
constexpr quint16 kChangeRedraw = 201;

} // namespace
} // namespace FRM_BasicLineHorz_impl

TKFRM_BasicLineHorz::TKFRM_BasicLineHorz(QWidget* owner)
    : TKFRM_BasicLineWide(owner, FRM_BasicLineHorz_impl::kWidthRowLeft)
{
    // The base constructor has already built the width row and sized the frame to 216 + 232 = 448,
    // so no size is set here.
    TypeBox = MakeFrameGDIComboBox(FramePanel(), "TypeBox", sbsLine, 8, 14, 100);
    ColorBox = MakeFrameGDIComboBox(FramePanel(), "ColorBox", sbsColor, 112, 14, 100);
    ColorBox->SetCustomColorStyle(true);
    SetPropertyTag(TypeBox, TKClass_Line::PropStyle);
    SetPropertyTag(ColorBox, TKClass_Line::PropColor);
    connect(TypeBox, &TKolvexGDIComboBox::GDIChanged, this, &TKFRM_BasicLineHorz::TypeChange);
    connect(ColorBox, &TKolvexGDIComboBox::GDIChanged, this, &TKFRM_BasicLineHorz::ColorChange);
}

void TKFRM_BasicLineHorz::FillEdits()
{
    TKFRM_BasicLineWide::FillEdits();
    const auto* line = PropertyObjectAs<TKClass_Line>();
    if (!line)
        return;
    TypeBox->SetGDIIndex(line->Style());
    ColorBox->SetGDIColor(line->Color());
}

void TKFRM_BasicLineHorz::FillHelpValues()
{
    TKFRM_BasicLineWide::FillHelpValues();
    TypeBox->SetGDIIndex(1);
    ColorBox->SetGDIColor(0);
}

void TKFRM_BasicLineHorz::TypeChange()
{
    using namespace FRM_BasicLineHorz_impl;
    Edit<TKClass_Line>(kChangeRedraw, [&](TKClass_Line& line) { line.SetStyle(quint8(TypeBox->GDIIndex())); });
}

void TKFRM_BasicLineHorz::ColorChange()
{
    using namespace FRM_BasicLineHorz_impl;
    Edit<TKClass_Line>(kChangeRedraw, [&](TKClass_Line& line) { line.SetColor(ColorBox->GDIColor()); });
}
