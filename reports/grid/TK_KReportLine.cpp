// STORED FORMAT: drawn lines. A change needs a round-trip test.
#include "reports/grid/TK_KReportLine.h"

#include "reports/grid/TK_KReportCells.h"

void TKClass_KReportLine::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(ClassOf<TKClass_KReportCells>(), ObjCells);
}

// With all flags cleared, a new line counts as a data line in IsDataLine until the drawing or the
// paging marks it otherwise.
void TKClass_KReportLine::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    GraphicLineHeight = 0;
    GraphicLineWidth = 0;
    IsNewPageLine = false;
    IsRepeatDynCaption = false;
    IsDynCaption = false;
    InsertedDynCaption = false;
    IsFooterLine = false;
}

void TKClass_KReportLine::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // A source of another class leaves these fields as they are. A new run-time field needs a line
    // here as well as in InitRuntimeFields, or copies lose it.
    if (const auto* line = dynamic_cast<const TKClass_KReportLine*>(source)) {
        GraphicLineHeight = line->GraphicLineHeight;
        GraphicLineWidth = line->GraphicLineWidth;
        IsNewPageLine = line->IsNewPageLine;
        IsRepeatDynCaption = line->IsRepeatDynCaption;
        IsDynCaption = line->IsDynCaption;
        IsFooterLine = line->IsFooterLine;
        // A copy is no inserted caption of its own.
        InsertedDynCaption = false;
    }
}

TKClass_KReportCells* TKClass_KReportLine::Cells() const
{
    return GetObjectAs<TKClass_KReportCells>(ObjCells);
}

// IsRepeatDynCaption is not consulted: that flag alone does not take a line out of the data lines.
bool TKClass_KReportLine::IsDataLine() const
{
    return !IsDynCaption && !InsertedDynCaption && !IsNewPageLine && !IsFooterLine;
}
