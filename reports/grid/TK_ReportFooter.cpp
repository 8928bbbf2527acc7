// STORED FORMAT: report footers. A change needs a round-trip test.
#include "reports/grid/TK_ReportFooter.h"

#include "core/messages/KolvexMessages.h"
#include "reports/grid/TK_ReportFooterLines.h"

// Neither grouping property gets a start value here; both are left as InitProperty creates them.
void TKClass_ReportFooter::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_ReportFooterLines>(), ObjFooterLines, 1);
    InitProperty(ClassOf<TK_PropertyByte>(), PropGroupRecords);
    InitProperty(ClassOf<TK_PropertyInt16>(), PropGroupColumn);
}

TKClass_ReportFooterLines* TKClass_ReportFooter::FooterLines() const
{
    return GetObjectAs<TKClass_ReportFooterLines>(ObjFooterLines);
}

QString TKClass_ReportFooter::UserClassName() const
{
    // No property of this class tells a header from a footer. The ident is the only difference, so
    // a further position in the report definition would get the empty name until it has its own
    // branch here.
    if (Ident == ReportBottomFooterIdent)
        return GetResMessage(4164);
    if (Ident == ReportTopFooterIdent)
        return GetResMessage(4224);
    return QString();
}

void TKClass_ReportFooter::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(FooterLines());
}
