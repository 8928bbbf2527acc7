// STORED FORMAT: the grain-size settings. A change needs a round-trip test.
#include "reports/kinds/TK_ReportGrainConfigF.h"

#include "core/messages/KolvexMessages.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"

// Sets up the stored properties and default captions of a table that serves as either sieve or
// presieve settings, the two being told apart only by the object's Ident.
void TKClass_ReportGrainConfigF::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjFont, 1);
    if (InitProperty(ClassOf<TK_PropertyWord16>(), PropBasicCellWide))
        SetBasicCellWide(190);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawHeader))
        SetDrawHeader(1);
    // Each default caption is stored as finished text, and only when InitProperty returns true.
    if (InitProperty(ClassOf<TK_PropertyString>(), PropRow1))
        SetRow1(GetResMessage(5433) + u' ' + GetResMessage(5303));
    if (InitProperty(ClassOf<TK_PropertyString>(), PropRow2))
        SetRow2(GetResMessage(4831));
    if (InitProperty(ClassOf<TK_PropertyString>(), PropRow3))
        SetRow3(GetResMessage(5311));
    if (InitProperty(ClassOf<TK_PropertyString>(), PropRow4))
        SetRow4(GetResMessage(5312));
    InitKolvexClass(ClassOf<TKClass_GraphicSign>(), ObjBackGround, 3);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjFontHeader, 2);
    // The fifth caption has property 10, behind the background (8) and the header font (9), so the
    // caption numbers are not consecutive and cannot be computed from the column number.
    if (InitProperty(ClassOf<TK_PropertyString>(), PropRow5))
        SetRow5(GetResMessage(4829));
}

TKClass_Font* TKClass_ReportGrainConfigF::Font() const
{
    return GetObjectAs<TKClass_Font>(ObjFont);
}

TKClass_GraphicSign* TKClass_ReportGrainConfigF::BackGround() const
{
    return GetObjectAs<TKClass_GraphicSign>(ObjBackGround);
}

TKClass_Font* TKClass_ReportGrainConfigF::FontHeader() const
{
    return GetObjectAs<TKClass_Font>(ObjFontHeader);
}

QString TKClass_ReportGrainConfigF::UserClassName() const
{
    // Any ident other than 14 gives the presieve name, not just PresieveIdent.
    return GetResMessage(Ident == SieveIdent ? 5794 : 5695);
}
