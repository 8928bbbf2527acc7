// STORED FORMAT: layout options. A change needs a round-trip test.
#include "reports/grid/TK_ReportLayout.h"

#include "core/messages/KolvexMessages.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "reports/grid/ReportsGridClassIDs.h"

namespace TK_ReportLayout_impl {
namespace {

// In tenths of a millimetre, so 2 mm on each side of a cell.
constexpr quint16 kDefaultMargin = 20;
// The report definition's report type (1) and calculated kind (5): the grain-size-parameter
// report is calculated (1) of kind 8.
constexpr quint8 kReportTypeIdent = 1;
constexpr quint8 kCalcReportTypeIdent = 5;
constexpr quint8 kCalculatedReport = 1;
constexpr quint8 kGrainMainReport = 8;

} // namespace
} // namespace TK_ReportLayout_impl

using namespace TK_ReportLayout_impl;

void LoadReportFillSignLib(TKClass_GraphicSign* Fill, const QString& ChangeZOZAVAD)
{
    // A fill without a sign definition is treated like no fill, since the library name is kept in
    // that definition.
    TKClass_MergedSign* defs = Fill ? Fill->SignDefs() : nullptr;
    if (!defs)
        return;
    // The name has to be set before the load, which reads it back from the definition. An empty
    // name keeps the stored table and only loads it. Without a registry the new name is still
    // kept.
    if (!ChangeZOZAVAD.isEmpty())
        defs->SetSignTab(ChangeZOZAVAD);
    if (TSGN_SgnReg* registry = SignRegistry())
        registry->LoadSignLib(defs->SignTab(), true);
}

void TKClass_ReportLayout::InitProperties()
{
    TK_Kolvex::InitProperties();
    // The four margins share type and default. A margin for which InitProperty returns false keeps
    // its value, so a stored margin of 0 is not turned into 20.
    for (const quint8 ident : {PropTopMargin, PropBottomMargin, PropLeftMargin, PropRightMargin}) {
        if (InitProperty(ClassOf<TK_PropertyWord16>(), ident))
            SetPVWord16(ident, kDefaultMargin);
    }
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjBoundaries, 1);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjHorLines, 2);
    InitKolvexClass(ClassOf<TKClass_Line>(), ObjVerLines, 3);
    InitProperty(ClassOf<TK_PropertyByte>(), PropSinglePageContinue);
    InitKolvexClass(ClassOf<TKClass_GraphicSign>(), ObjBackGround);
}

TKClass_Line* TKClass_ReportLayout::Boundaries() const
{
    return GetObjectAs<TKClass_Line>(ObjBoundaries);
}

TKClass_Line* TKClass_ReportLayout::HorLines() const
{
    return GetObjectAs<TKClass_Line>(ObjHorLines);
}

TKClass_Line* TKClass_ReportLayout::VerLines() const
{
    return GetObjectAs<TKClass_Line>(ObjVerLines);
}

TKClass_GraphicSign* TKClass_ReportLayout::BackGround() const
{
    return GetObjectAs<TKClass_GraphicSign>(ObjBackGround);
}

QMargins TKClass_ReportLayout::CellMargins() const
{
    // QMargins expects left, top, right, bottom, while the idents run top, bottom, left, right.
    // All four are plain integers, so the compiler would not notice a swap.
    return QMargins(LeftMargin(), TopMargin(), RightMargin(), BottomMargin());
}

void TKClass_ReportLayout::LoadSgnSymTabs(const QString& ChangeZOZAVAD)
{
    LoadReportFillSignLib(BackGround(), ChangeZOZAVAD);
}

QString TKClass_ReportLayout::UserClassName() const
{
    return GetResMessage(3167);
}

void TKClass_ReportLayout::TreeViewUI_CreateChildNodes()
{
    // Without a report above this object grainMain is false and all four nodes appear.
    const TK_Kolvex* report = GetParentClass(ReportClassID);
    // Type and kind both have to match: a report with kind 8 whose type is not 1 still gets the
    // nodes of the grid lines.
    const bool grainMain = report && report->GetPVByte(kReportTypeIdent) == kCalculatedReport
                           && report->GetPVByte(kCalcReportTypeIdent) == kGrainMainReport;
    TreeViewUI_AddChildClass(BackGround());
    TreeViewUI_AddChildClass(Boundaries());
    // Only the tree nodes are left out; the line objects exist for this report too, as
    // InitProperties creates them in every case.
    if (grainMain)
        return;
    TreeViewUI_AddChildClass(HorLines());
    TreeViewUI_AddChildClass(VerLines());
}
