// STORED FORMAT: footer lines. A change needs a round-trip test.
#include "reports/grid/TK_ReportFooterLine.h"

#include "graphics/primitives/TK_Font.h"

void TKClass_ReportFooterLine::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropFooterLineName);
    // The default is set only when InitProperty returns true. An unconditional setter call would
    // replace a value that is already there with trfoolt_count. Decimals, cell join and
    // probability follow the same pattern.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropFooterLineType))
        SetFooterLineType(trfoolt_count);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropDecimals))
        SetDecimals(2);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropCellJoin))
        SetCellJoin(1);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjFont, 1);
    InitProperty(ClassOf<TK_PropertyByte>(), PropUseConfidenceInterval);
    if (InitProperty(ClassOf<TK_PropertyReal>(), PropProbability_Alpha))
        SetProbability_Alpha(0.95);
}

void TKClass_ReportFooterLine::InitHelpClassID()
{
    FHelpClassID = 7193;
    // The font carries a help id of its own, given by the line that owns it; without a font only
    // the line's id is set.
    if (TKClass_Font* font = Font())
        font->SetHelpClassID(7195);
}

void TKClass_ReportFooterLine::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    if (const TKClass_Font* font = Font())
        font->CheckCyrillicProperty(this, PropFooterLineName);
}

TKClass_Font* TKClass_ReportFooterLine::Font() const
{
    return GetObjectAs<TKClass_Font>(ObjFont);
}

QString TKClass_ReportFooterLine::UserClassName() const
{
    // Sort id 3 and the name "Mean" give "3: Mean"; with an empty name the number and the colon
    // remain.
    return QString::number(SortID) + QStringLiteral(": ") + FooterLineName();
}

qint32 TKClass_ReportFooterLine::ClassImageIndex() const
{
    return FooterLineType() == trfoolt_text ? 21 : 46;
}

void TKClass_ReportFooterLine::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(Font());
}
