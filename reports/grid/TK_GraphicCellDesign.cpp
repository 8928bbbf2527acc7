// STORED FORMAT: cell designs. A change needs a round-trip test.
#include "reports/grid/TK_GraphicCellDesign.h"

#include "graphics/document/TK_ReportColParams.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"

void TKClass_GraphicCellDesign::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Stored as 16 bits, so a wider sum of columns has to be limited before it is set.
    InitProperty(ClassOf<TK_PropertyWord16>(), PropCellWide);
    InitKolvexClass(ClassOf<TKClass_Font>(), ObjFont, 1);
    if (InitKolvexClass(ClassOf<TKClass_SignOutLine>(), ObjBackGround, 2)) {
        if (TKClass_Line* outline = BackGround()->OutLine())
            outline->SetStyle(0);
    }
}

// With these values a design counts as an ordinary cell: GetCellWide of the drawn report then uses
// CellWide or the column at the cell's position.
void TKClass_GraphicCellDesign::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    IsFooterCell = false;
    FooterColumn = -1;
    FooterColumnCount = 0;
}

// The footer marks are plain members outside the property list, so they are copied by hand. A
// source of another class leaves them as they are.
void TKClass_GraphicCellDesign::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    if (const auto* design = dynamic_cast<const TKClass_GraphicCellDesign*>(source)) {
        IsFooterCell = design->IsFooterCell;
        FooterColumn = design->FooterColumn;
        FooterColumnCount = design->FooterColumnCount;
    }
}

TKClass_Font* TKClass_GraphicCellDesign::Font() const
{
    return GetObjectAs<TKClass_Font>(ObjFont);
}

TKClass_SignOutLine* TKClass_GraphicCellDesign::BackGround() const
{
    return GetObjectAs<TKClass_SignOutLine>(ObjBackGround);
}

// Width and footer marks stay untouched, so a condition can change the look of a cell without
// moving it. Null changes nothing.
void TKClass_GraphicCellDesign::AssignFromConditionCellDesign(const TKClass_KReportCellDesign* ConditionCellDesign)
{
    if (!ConditionCellDesign)
        return;
    if (TKClass_Font* font = Font())
        font->AssignClass(ConditionCellDesign->Font());
    if (TKClass_SignOutLine* background = BackGround())
        background->AssignClass(ConditionCellDesign->BackGround());
}
