// STORED FORMAT: report cells. A change needs a round-trip test.
#include "reports/grid/TK_KReportCell.h"

#include "graphics/document/TK_KLLink.h"
#include "reports/grid/TK_GraphicCellDesign.h"

namespace TK_KReportCell_impl {
namespace {

// One value per thread: a guard set on one thread does not affect cells being loaded on another.
thread_local bool gCellDesignFromXML = false;

} // namespace
} // namespace TK_KReportCell_impl

using namespace TK_KReportCell_impl;

bool KReportCellDesignFromXML()
{
    return gCellDesignFromXML;
}

// The previous state is saved in the initialiser list, before the body overwrites it.
TKReportCellDesignFromXMLGuard::TKReportCellDesignFromXMLGuard()
    : FPrevious(gCellDesignFromXML)
{
    gCellDesignFromXML = true;
}

// Restoring the saved state instead of false makes guards nest: when an inner one ends, the switch
// stays on for the outer one.
TKReportCellDesignFromXMLGuard::~TKReportCellDesignFromXMLGuard()
{
    gCellDesignFromXML = FPrevious;
}

void TKClass_KReportCell::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropCellType);
    InitProperty(ClassOf<TK_PropertyString>(), PropCellText);
    // Design and link exist only when asked for; of stored data only the link is taken over,
    // and the design only while a plug-in result is read.
    if (LoaderHasClass(ObjCellDesign) && KReportCellDesignFromXML())
        InitKolvexClass(ClassOf<TKClass_GraphicCellDesign>(), ObjCellDesign);
    if (LoaderHasClass(ObjKLLinkParams))
        InitKolvexClass(ClassOf<TKClass_KLLinkParams>(), ObjKLLinkParams);
}

// The starting flag is a plain parameter line, so IsDynCaption is false until a caller marks the
// cell. A new run-time field belongs both here and in AssignRuntime, or copies lose it.
void TKClass_KReportCell::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    HasTrueLink = false;
    TrueLinkColor = 0;
    LaborCellFlag = krcf_ReportLaborParameterLine;
    RepeatDynCaption = false;
}

// A source of another class hands over only what the base class copies; the cell's own fields then
// keep their values.
void TKClass_KReportCell::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    if (const auto* cell = dynamic_cast<const TKClass_KReportCell*>(source)) {
        HasTrueLink = cell->HasTrueLink;
        TrueLinkColor = cell->TrueLinkColor;
        LaborCellFlag = cell->LaborCellFlag;
        RepeatDynCaption = cell->RepeatDynCaption;
    }
}

TKClass_GraphicCellDesign* TKClass_KReportCell::CellDesign() const
{
    return GetObjectAs<TKClass_GraphicCellDesign>(ObjCellDesign);
}

TKClass_KLLinkParams* TKClass_KReportCell::KLLinkParams() const
{
    return GetObjectAs<TKClass_KLLinkParams>(ObjKLLinkParams);
}

// The owning pointer is released into the object slot, so the cell holds the design from then on
// and the caller must not free the returned pointer. Later calls return the same object.
TKClass_GraphicCellDesign* TKClass_KReportCell::CellDesignNeeded()
{
    if (TKClass_GraphicCellDesign* design = CellDesign())
        return design;
    TKOwned<TKClass_GraphicCellDesign> design = CreateChild<TKClass_GraphicCellDesign>(this);
    TKClass_GraphicCellDesign* result = design.get();
    SetObject(ObjCellDesign, design.release());
    return result;
}

TKClass_KLLinkParams* TKClass_KReportCell::KLLinkParamsNeeded()
{
    if (TKClass_KLLinkParams* params = KLLinkParams())
        return params;
    TKOwned<TKClass_KLLinkParams> params = CreateChild<TKClass_KLLinkParams>(this);
    TKClass_KLLinkParams* result = params.get();
    SetObject(ObjKLLinkParams, params.release());
    return result;
}

// Pointers obtained earlier from KLLinkParams or KLLinkParamsNeeded must not be used after this.
// HasTrueLink and TrueLinkColor are left as they are.
void TKClass_KReportCell::RemoveKLLinkParams()
{
    FreeObject(ObjKLLinkParams);
}

// The fixed and the removable caption both count; IsRepeatDynCaption builds on this test.
bool TKClass_KReportCell::IsDynCaption() const
{
    return LaborCellFlag == krcf_ReportLaborDynCaptionFixed || LaborCellFlag == krcf_ReportLaborDynCaptionRemove;
}
