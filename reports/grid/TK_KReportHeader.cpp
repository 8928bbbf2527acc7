// STORED FORMAT: heading options. A change needs a round-trip test.
#include "reports/grid/TK_KReportHeader.h"

#include "core/messages/KolvexMessages.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "reports/grid/TK_ReportLayout.h"

void TKClass_KReportHeader::InitProperties()
{
    TK_Kolvex::InitProperties();
    // True is written only when InitProperty returns true; otherwise the property keeps the value
    // it already holds, which may be false.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDrawHeader))
        SetDrawHeader(true);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropRepeatHeader))
        SetRepeatHeader(true);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjFont, 1);
    InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjDesign, 2);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjLines, 3);
    // This option gets no default of its own here, unlike the two above.
    InitProperty(ClassOf<TK_PropertyByte>(), PropHeaderWithoutData);
}

TKClass_Font* TKClass_KReportHeader::Font() const
{
    return GetObjectAs<TKClass_Font>(ObjFont);
}

TKClass_SignOutLine* TKClass_KReportHeader::Design() const
{
    return GetObjectAs<TKClass_SignOutLine>(ObjDesign);
}

TKClass_Line* TKClass_KReportHeader::Lines() const
{
    return GetObjectAs<TKClass_Line>(ObjLines);
}

// Only the fill of the design has a sign library to load; the outline, the font and the lines are
// not involved, and without a design nothing happens.
void TKClass_KReportHeader::LoadSgnSymTabs(const QString& ChangeZOZAVAD)
{
    if (const TKClass_SignOutLine* design = Design())
        LoadReportFillSignLib(design->Sign(), ChangeZOZAVAD);
}

QString TKClass_KReportHeader::UserClassName() const
{
    return GetResMessage(3590);
}

// The design gets no node of its own: its fill and its outline appear directly below the heading,
// which is why it alone has to be checked before use.
void TKClass_KReportHeader::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(Font());
    if (TKClass_SignOutLine* design = Design()) {
        TreeViewUI_AddChildClass(design->Sign());
        TreeViewUI_AddChildClass(design->OutLine());
    }
    TreeViewUI_AddChildClass(Lines());
}
