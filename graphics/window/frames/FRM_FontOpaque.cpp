/*
 * Edits a font's background with the controls and change handlers of MakeFontOpaqueControls; the
 * class itself only tags the controls and fills them.
 */
#include "graphics/window/frames/FRM_FontOpaque.h"

#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/frames/SignBox.h"
#include "graphics/window/frames/FRM_FontExtended.h"
#include "ui/controls/KolvexVisComponents.h"

TKFRM_FontOpaque::TKFRM_FontOpaque(QWidget* owner)
    : TKElementPropertyFrame(owner)
{
    // Assigns both pointers, so it must run before the tags are set.
    MakeFontOpaqueControls(this, FramePanel(), 8, 6, CBOpaque, CBBackColor);
    SetPropertyTag(CBOpaque, TKClass_Font::PropTransparent);
    SetPropertyTag(CBBackColor, TKClass_Font::PropBackColor);
    SetDesignSize(320, 34);
}

void TKFRM_FontOpaque::FillEdits()
{
    const auto* font = PropertyObjectAs<TKClass_Font>();
    if (!font)
        return;
    // Inverted to match the handler, which stores the negated box state.
    CBOpaque->setChecked(!font->Transparent());
    CBBackColor->SetGDIColor(font->BackColor());
}

void TKFRM_FontOpaque::FillHelpValues()
{
    CBOpaque->setChecked(false);
    CBBackColor->SetGDIColor(0xFFFFFF);
}
