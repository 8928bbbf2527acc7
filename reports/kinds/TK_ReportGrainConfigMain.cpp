// STORED FORMAT: the grain-size settings. A change needs a round-trip test.
#include "reports/kinds/TK_ReportGrainConfigMain.h"

#include "core/messages/KolvexMessages.h"
#include "graphics/primitives/TK_Font.h"

// Registers the font, the macro text and the cell width of the parameter line; the text gets no
// default here, while the width starts at 350 when InitProperty returns true.
void TKClass_ReportGrainConfigMain::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjFont, 1);
    InitProperty(ClassOf<TK_PropertyString>(), PropParams);
    if (InitProperty(ClassOf<TK_PropertyWord32>(), PropWide))
        SetWide(350);
}

TKClass_Font* TKClass_ReportGrainConfigMain::Font() const
{
    return GetObjectAs<TKClass_Font>(ObjFont);
}

QString TKClass_ReportGrainConfigMain::UserClassName() const
{
    return GetResMessage(5389);
}

TK_Kolvex* TKClass_ReportGrainConfigMain::GetFrameInfoHandler()
{
    // Redirects frame information to the owning graphic element instead of these settings.
    return GetParentGraphicElementar();
}
