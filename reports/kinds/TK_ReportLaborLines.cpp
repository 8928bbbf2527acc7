// STORED FORMAT: laboratory-control lines. A change needs a round-trip test.
#include "reports/kinds/TK_ReportLaborLines.h"

#include "core/messages/KolvexMessages.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "reports/grid/TK_ReportLayout.h"
#include "reports/kinds/ReportsKindsTypes.h"
#include "reports/kinds/TK_ReportLaborLine.h"
#include "reports/kinds/TK_ReportLaborLineText.h"

void TKClass_ReportLaborLines::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_ReportLaborLine>());
}

TKClass_ReportLaborLine* TKClass_ReportLaborLines::Line(qsizetype index) const
{
    return ObjectAs<TKClass_ReportLaborLine>(CollectionItemClass(index));
}

TKClass_ReportLaborLine* TKClass_ReportLaborLines::AddLine()
{
    return ObjectAs<TKClass_ReportLaborLine>(AddClassToCollection(ClassOf<TKClass_ReportLaborLine>()));
}

void TKClass_ReportLaborLines::LoadSgnSymTabs(const QString& ChangeZOZAVAD)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TKClass_ReportLaborLine* line = Line(i);
        const TKClass_ReportLaborLineText* text = line ? line->LineText() : nullptr;
        if (const TKClass_SignOutLine* background = text ? text->BackGround() : nullptr)
            LoadReportFillSignLib(background->Sign(), ChangeZOZAVAD);
    }
}

QString TKClass_ReportLaborLines::UserClassName() const
{
    return GetResMessage(3684);
}

void TKClass_ReportLaborLines::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    ReportKindsListOptions(options, ClassOf<TKClass_ReportLaborLine>());
}
