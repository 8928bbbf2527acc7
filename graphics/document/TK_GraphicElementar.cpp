// STORED FORMAT: the element base. A change needs a round-trip test.
#include "graphics/document/TK_GraphicElementar.h"

#include "core/collections/TK_Coll.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClipboard.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/KolvexGraphicGroupData.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LinkMap.h"
#include "graphics/document/TK_View3DRenderer.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"

#include <QtGui/QPicture>

namespace TK_GraphicElementar_impl {
namespace {

// The colour the graphics window gives highlighted elements, and its form on fixed elements.
constexpr quint32 kHighlightColor = 0xFF6060;
constexpr quint32 kFixedHighlightColor = 0xFF0000;

// Moving and scaling on an axis are switched together. The vertical mask is 4 + 16 = 20, the
// horizontal one 2 + 8 = 10; clearing a mask fixes the element on that axis.
constexpr quint16 kStyleFixedVertical = TKClass_GraphicBasic::gsb_MoveV | TKClass_GraphicBasic::gsb_ScaleV;
constexpr quint16 kStyleFixedHorizontal = TKClass_GraphicBasic::gsb_MoveH | TKClass_GraphicBasic::gsb_ScaleH;

} // namespace
} // namespace TK_GraphicElementar_impl

TKClass_GraphicElementar::TKClass_GraphicElementar() = default;
TKClass_GraphicElementar::~TKClass_GraphicElementar() = default;

void TKClass_GraphicElementar::InitRuntimeFields()
{
    // The base class goes first, then this class puts its own runtime values into a known state.
    // None of them is taken from the stored properties here.
    TK_Kolvex::InitRuntimeFields();
    FScreenBuffer.reset();
    // Starting with the default colour matters to SelectionColor, which recognises an element
    // without a colour of its own by comparing with exactly this value.
    FSelectionColor = DXFExportOptions().DefaultSelectionColor();
    // Empty only for now: AfterInitProperties fills it from the placement.
    ExtR = TKRect();
    ScreenRefreshRectangle = TKRect();
    WasVertMoved = false;
    IsMaster = false;
    CalcOK = false;
    InnerRight = 0;
    InnerBottom = 0;
    CalcError = 0;
    ScreenRealPictureBegin = 0;
    ScreenActTextBegin = 0;
    ScreenActTextEnd = 0;
    ScreenTextBlockHigh = 0;
    AlignedTextBlockTop = 0;
    RealMLineTextXWide = 0;
    HasSelectorContent = false;
}

void TKClass_GraphicElementar::FreeRuntimeFields()
{
    // The buffer is dropped while the base class part is still intact.
    ClearScreenBuffer();
    TK_Kolvex::FreeRuntimeFields();
}

void TKClass_GraphicElementar::SetSubObjectHelpClassID(TK_Kolvex* Object, qint32 HelpID)
{
    if (Object)
        Object->SetHelpClassID(HelpID);
}

void TKClass_GraphicElementar::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // The extent is read from the placement, so this has to follow the base class step.
    SetExtention();
}

TKClass_GraphicElementar* TKClass_GraphicElementar::EnclosingGroup() const
{
    // Null if there is no group above the element, as for elements that lie directly in the
    // document. Callers have to test for it.
    return ObjectAs<TKClass_GraphicElementar>(GetParentClass(GraphicGroupClassID));
}

// ---- Properties ----

quint8 TKClass_GraphicElementar::CalculationLevel() const { return 0; }

TKClass_GraphicBasic* TKClass_GraphicElementar::Basic() const
{
    return GetObjectAs<TKClass_GraphicBasic>(ObjBasic);
}

bool TKClass_GraphicElementar::FixedVertical() const
{
    const TKClass_GraphicBasic* basic = Basic();
    // Only the move bit decides. A style with gsb_ScaleV but without gsb_MoveV still counts as
    // fixed, and an element without placement counts as not fixed.
    return basic && (basic->Style() & TKClass_GraphicBasic::gsb_MoveV) == 0;
}

void TKClass_GraphicElementar::SetFixedVertical(bool Value)
{
    using namespace TK_GraphicElementar_impl;
    if (TKClass_GraphicBasic* basic = Basic()) {
        const quint16 style = basic->Style();
        // Style 31 allows everything; fixing it gives 31 & ~20 = 11, and releasing it gives 31
        // again. Releasing sets both bits, even if only one of them was set before the element was
        // fixed.
        basic->SetStyle(Value ? quint16(style & ~kStyleFixedVertical) : quint16(style | kStyleFixedVertical));
    }
    // Called after the bits are written, so that a check made there sees the new style. It also
    // runs if the element has no placement.
    CheckStyle();
}

bool TKClass_GraphicElementar::FixedHorizontal() const
{
    const TKClass_GraphicBasic* basic = Basic();
    return basic && (basic->Style() & TKClass_GraphicBasic::gsb_MoveH) == 0;
}

void TKClass_GraphicElementar::SetFixedHorizontal(bool Value)
{
    using namespace TK_GraphicElementar_impl;
    if (TKClass_GraphicBasic* basic = Basic()) {
        const quint16 style = basic->Style();
        // The counterpart with mask 10: style 31 becomes 21 when fixed, and the vertical bits keep
        // their values.
        basic->SetStyle(Value ? quint16(style & ~kStyleFixedHorizontal) : quint16(style | kStyleFixedHorizontal));
    }
    CheckStyle();
}

// The base element has no attributes. Like the part accessors further down, it answers null, so
// code that works with elements of unknown kind has to test the result.
TKClass_GraphicElementAttributes* TKClass_GraphicElementar::Attributes() const { return nullptr; }

void TKClass_GraphicElementar::SetElementRectangle(const QRect& Value)
{
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetElementRectangle(Value);
    // The extent is renewed before the world values are calculated, so that both follow from the
    // new rectangle. ExtR is a separate copy and would otherwise keep the old edges.
    SetExtention();
    CalcWorldCoord();
}

TKClass_SignOutLine* TKClass_GraphicElementar::SignOutLine() const { return nullptr; }
TKClass_Line* TKClass_GraphicElementar::OutLine() const { return nullptr; }
TKClass_Font* TKClass_GraphicElementar::Font() const { return nullptr; }
TKClass_GraphicSymbol* TKClass_GraphicElementar::Symbol() const { return nullptr; }
TKClass_GraphicObjectLink* TKClass_GraphicElementar::GraphicObjectLink() const { return nullptr; }
TKClass_KLConditionLinks* TKClass_GraphicElementar::ConditionLinks() const { return nullptr; }
TKClass_EGIS_MapLayout* TKClass_GraphicElementar::EGISMapLayout() const { return nullptr; }

QRect TKClass_GraphicElementar::ElementRectangle() const
{
    const TKClass_GraphicBasic* basic = Basic();
    // An element without placement answers with a null rectangle, which is not the same as one at
    // 0, 0 with a size.
    return basic ? basic->ElementRectangle() : QRect();
}

QString TKClass_GraphicElementar::LinkCompareName() const
{
    const TKClass_GraphicBasic* basic = Basic();
    // Links find their target by this name, so renaming the element in its placement changes what
    // they match.
    return basic ? basic->ElementName() : QString();
}

quint32 TKClass_GraphicElementar::SelectionColor() const
{
    using namespace TK_GraphicElementar_impl;
    const TKClass_GraphicBasic* basic = Basic();
    const bool fixed = basic && (basic->Style() & TKClass_GraphicBasic::gsb_Fixed) != 0;
    // A fixed element shows a different colour only where it would have shown the default or the
    // highlight colour. Any other colour set for it is kept. FSelectionColor itself is not
    // changed, so the usual colour returns once gsb_Fixed is cleared.
    if (fixed && FSelectionColor == DXFExportOptions().DefaultSelectionColor())
        return DXFExportOptions().FixedSelectionColor();
    if (fixed && FSelectionColor == kHighlightColor)
        return kFixedHighlightColor;
    return FSelectionColor;
}

// ---- Virtual operations ----

TKRect TKClass_GraphicElementar::CalculateScreenRefreshRectangle()
{
    // The plain element needs no more than its own extent redrawn. The result is only as current
    // as ExtR, so SetExtention has to come first after a change of place.
    ScreenRefreshRectangle = ExtR;
    return ScreenRefreshRectangle;
}

TK_KolvexClass TKClass_GraphicElementar::GetGraphicBasicFrameClass() const
{
    return ClassOf<TKFrame_BasicRectPos>();
}

TK_Kolvex* TKClass_GraphicElementar::GraphicProperties() const
{
    return GetObjectAs<TK_Kolvex>(ObjGraphicProperties);
}

void TKClass_GraphicElementar::ClearScreenBuffer()
{
    // Only the picture held for the screen is dropped; placement and extent stay.
    FScreenBuffer.reset();
}

bool TKClass_GraphicElementar::IsLinkedTo(const QString&) { return false; }

void TKClass_GraphicElementar::ShowProperties() {}


void TKClass_GraphicElementar::SetSelectionFlag(bool Value)
{
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetSelected(Value);
}


// The plain element has no drawing of its own: the outline, hatch and draw calls have empty
// bodies, so an element kind shows only what it draws itself.
void TKClass_GraphicElementar::DrawObjectContureToDevice(TKolvexDC&, const TWO_System&, TKL_DrawFillOptions) {}
void TKClass_GraphicElementar::DrawObjectContureToIO(TKClass_GrfExpGroup&, TKL_DrawFillOptions) {}
void TKClass_GraphicElementar::DrawObjectHatchToIO(TKClass_GrfExpGroup&) {}
void TKClass_GraphicElementar::IntDrawToDevice(TKolvexDC*, TKClass_GrfExpGroup*, const TKL_DrawOptions&,
                                               const TWO_System&)
{
}



void TKClass_GraphicElementar::CreateOutPutCollection(const TKL_DrawOptions& DrawOptions, TObjPointerColl& Collection)
{
    // The element enters itself as a pointer, and only if the options let it through. The
    // collection is filled further and not cleared, so one collection can gather the elements of a
    // whole document.
    if (CheckOutPutOptions(DrawOptions))
        Collection.Insert(this);
}

void TKClass_GraphicElementar::FindElementsByName(const QString& Name, TObjPointerColl& Collection)
{
    const TKClass_GraphicBasic* basic = Basic();
    // The whole name has to match, without regard to case: "Map" finds "MAP" but not "Map 1".
    // Elements without placement are never found.
    if (basic && basic->ElementName().compare(Name, Qt::CaseInsensitive) == 0)
        Collection.Insert(this);
}

void TKClass_GraphicElementar::SetExtention()
{
    const TKClass_GraphicBasic* basic = Basic();
    // Right and bottom are position plus size: XPos 100 and XWide 500 give 100 to 600. Without
    // placement the extent is empty. ExtR is a copy, so code that writes the placement directly
    // has to call this afterwards.
    ExtR = basic ? TKRect{basic->XPos(), basic->YPos(), basic->XRight(), basic->YBottom()} : TKRect();
}


void TKClass_GraphicElementar::ResetMoveStatus()
{
    WasVertMoved = false;
}


void TKClass_GraphicElementar::GetMinXY(qint32& MinX, qint32& MinY)
{
    const TKClass_GraphicBasic* basic = Basic();
    // Without placement the answer is -1, the same value that stands for no limit in the
    // placement.
    MinX = basic ? basic->MinXWide() : -1;
    MinY = basic ? basic->MinYWide() : -1;
}

bool TKClass_GraphicElementar::GetMinElWide(qint32, qint32& Width, double& TopDepth, double& BottomDepth)
{
    // The results are set even though the answer is false, so a caller that ignores the return
    // value still reads zeros.
    Width = 0;
    TopDepth = 0.0;
    BottomDepth = 0.0;
    return false;
}

bool TKClass_GraphicElementar::GetMinElWide(double& TopDepth, double& BottomDepth)
{
    qint32 width = 0;
    // The short form passes -1 as the first argument and discards the width. It goes through the
    // full form, so an element kind has to supply only that one.
    return GetMinElWide(-1, width, TopDepth, BottomDepth);
}

void TKClass_GraphicElementar::BuildGraphicSubElements() {}


bool TKClass_GraphicElementar::KeepInSectionBreakOff() { return true; }


bool TKClass_GraphicElementar::POSITION_CanChangeAxisLength() { return false; }

void TKClass_GraphicElementar::POSITION_GetAxisLenghts(qint32& XLength, qint32& YLength)
{
    XLength = 0;
    YLength = 0;
}

void TKClass_GraphicElementar::POSITION_SetAxisLenghts(qint32, qint32) {}

void TKClass_GraphicElementar::GetRightInfo(TK_Kolvex*, const QPoint&, TKL_RightInfo& RightInfo)
{
    // All three fields are reset, so a caller that asks several elements with one object does not
    // carry over the answer of the element before.
    RightInfo.RightIParam = -1;
    RightInfo.RightDParam.clear();
    RightInfo.RightRect = TKRect();
}

bool TKClass_GraphicElementar::FindSectionToolLayer(TK_Kolvex*, const QPoint&, bool)
{
    return false;
}

void TKClass_GraphicElementar::ChangeLayer(quint8 NewLayer, bool OnlySelected)
{
    TKClass_GraphicBasic* basic = Basic();
    // With OnlySelected an unselected element keeps its layer. Without it the selection plays no
    // part.
    if (basic && (!OnlySelected || basic->Selected()))
        basic->SetLayer(NewLayer);
}

void TKClass_GraphicElementar::AddStyleIncludeChilds(quint16 Style)
{
    // The base element has no children and changes only itself. Bits already set stay set. Adding
    // gsb_Fixed or gsb_NotSelectable takes a possibility away, since these two forbid.
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetStyle(quint16(basic->Style() | Style));
}

void TKClass_GraphicElementar::RemoveStyleIncludeChilds(quint16 Style)
{
    // Bits that are not set are ignored: taking 2 from style 31 gives 29, and taking it again
    // changes nothing.
    if (TKClass_GraphicBasic* basic = Basic())
        basic->SetStyle(quint16(basic->Style() & ~Style));
}

// Does nothing here, but SetFixedVertical and SetFixedHorizontal call it after each change, so it
// is the place to correct a style the element kind cannot accept.
void TKClass_GraphicElementar::CheckStyle() {}
QString TKClass_GraphicElementar::GetObjName() { return {}; }

void TKClass_GraphicElementar::GetProblemInfo(TKL_ProblemInfo& ProblemInfo)
{
    ProblemInfo = TKL_ProblemInfo();
}

void TKClass_GraphicElementar::GetProtokoll(QString& Text)
{
    Text.clear();
}

quint8 TKClass_GraphicElementar::GetDataSourceType() { return 0; }
bool TKClass_GraphicElementar::CanExportToExcel() { return false; }
void TKClass_GraphicElementar::ExportToExcel() {}
void TKClass_GraphicElementar::ExportToCSV() {}
bool TKClass_GraphicElementar::DisableMFrameObjektListWork() { return false; }

TKClass_LoadedKolvexObject* TKClass_GraphicElementar::GetLoadedFrameObject()
{
    // A group answers for itself. Going straight to GetParentClass would skip it and look for a
    // group around it.
    TK_Kolvex* group = IsClassType(GraphicGroupClassID) ? this : GetParentClass(GraphicGroupClassID);
    // The cast reaches the group through its data interface. It gives null if there is no group or
    // if the group does not offer the interface, and the result is then null too.
    auto* data = dynamic_cast<IKolvexGraphicGroupData*>(group);
    return data ? data->GetFirstFrameObject() : nullptr;
}

TKClass_ScaleParams* TKClass_GraphicElementar::GetGroupScaleProperties()
{
    TKClass_GraphicElementar* group = EnclosingGroup();
    // The question is handed up to the group. A group that does not answer it itself hands it to
    // the group around it, and the last one without a group gives null.
    return group ? group->GetGroupScaleProperties() : nullptr;
}

void TKClass_GraphicElementar::CreateAllPictures()
{
    // Also handed upwards: the group is asked to build its pictures, and an element outside any
    // group does nothing.
    if (TKClass_GraphicElementar* group = EnclosingGroup())
        group->CreateAllPictures();
}

void TKClass_GraphicElementar::SetParams()
{
    // The calculation is marked invalid first, so it does not count as done if building the
    // pictures fails. The old pictures go before the new ones are made, as both would otherwise
    // exist side by side.
    CalcOK = false;
    ClearElementPictures();
    CreateElementPictures();
}

void TKClass_GraphicElementar::ClearElementPictures() {}
void TKClass_GraphicElementar::CreateElementPictures() {}
double TKClass_GraphicElementar::GetMinTiefe() { return 0.0; }
double TKClass_GraphicElementar::GetMaxTiefe() { return 0.0; }
double TKClass_GraphicElementar::GetMaxTiefeParams() { return 0.0; }
bool TKClass_GraphicElementar::HasPict() { return false; }
// With a count of 0 there is no valid index; PictLG and PictHG ignore theirs and answer 0.
qint32 TKClass_GraphicElementar::PictCount() { return 0; }
double TKClass_GraphicElementar::PictLG(qint32) { return 0.0; }
double TKClass_GraphicElementar::PictHG(qint32) { return 0.0; }

void TKClass_GraphicElementar::GetSumAndMae(double& Sum, double& Mae)
{
    Sum = 0.0;
    Mae = 0.0;
}

bool TKClass_GraphicElementar::UseAbsoluteTiefenText() { return false; }
bool TKClass_GraphicElementar::UseAngleTiefenText() { return false; }
qint32 TKClass_GraphicElementar::GetDefaultBasePX() { return 0; }
qint32 TKClass_GraphicElementar::CalculateBasePX(const TWO_System&) { return 0; }
qint32 TKClass_GraphicElementar::CalculateBasePY(const TWO_System&) { return 0; }
quint8 TKClass_GraphicElementar::PrepareCalculation(const TWO_System&) { return 0; }
void TKClass_GraphicElementar::ReleaseCalculation() {}

bool TKClass_GraphicElementar::CalculatePlace(TKolvexDC&, const TWO_System&, QString&, double, qint32)
{
    // The text passed by reference is left as it is, so a caller may use it only after an answer
    // of true.
    return false;
}

bool TKClass_GraphicElementar::MOUSE_DblClickHandled(const QPoint&) { return false; }
bool TKClass_GraphicElementar::DOCUMENTS_ADCDataChanged(TPJO_Database*) { return false; }
bool TKClass_GraphicElementar::INFO_ElementDrawAllMFrameSeries() { return false; }

TKClass_GraphicElementar* TKClass_GraphicElementar::QView_IAmQVClassHandler(TK_Kolvex*) { return nullptr; }
bool TKClass_GraphicElementar::QView_PrepareConfigClass(TK_Kolvex*) { return false; }
void TKClass_GraphicElementar::QView_DoPropChange(TK_Kolvex*, quint16) {}
bool TKClass_GraphicElementar::QView_HasQVSelectors(TStringList*) { return false; }
bool TKClass_GraphicElementar::QView_SelectorParamChange(const QString&, const QString&) { return false; }
bool TKClass_GraphicElementar::LOCVARS_AddInfoOK(qint32, TLTO_CalculatedLocTypeVars&) { return false; }

bool TKClass_GraphicElementar::PortalEnabled() const
{
    // Without a configuration the portal functions count as switched off.
    const TKClass_GraphicExtConfig* config = GraphicExtConfigOf(this);
    return config && config->EnablePortalFunctions();
}

bool TKClass_GraphicElementar::PORTAL_GetGraphicPageInfo(TPageInformation& Info)
{
    TKClass_Graphic* graphic = GetParentGraphic();
    const TKClass_GraphicPage* page = graphic ? graphic->GetGraphicPage() : nullptr;
    // Info is left untouched when there is no document or no page, so its contents count only
    // after an answer of true.
    if (!page)
        return false;
    // The page's values are copied first and then partly overwritten; in the other order the copy
    // would wipe out the document's values.
    Info = page->PageInformation;
    Info.IsTiledQuickLayout = graphic->IsTiledQuickLayout();
    if (const TKClass_LinkMapItems* map = graphic->LinkMapItems()) {
        // The number in the link map takes precedence over the one SetActiveGraphPage stored with
        // the page. Without a link map the page's number stands.
        Info.LinkMapItemsPageNumber = map->PageNumber;
        Info.PortalServiceQuery = map->ServiceQuery;
    }
    return true;
}

void TKClass_GraphicElementar::PORTAL_ResetServiceQuery()
{
    // Clears the query in the document's link map, the place PORTAL_GetGraphicPageInfo reads it
    // from. The map itself and its page number remain.
    if (TKClass_Graphic* graphic = GetParentGraphic(); graphic && graphic->LinkMapItems())
        graphic->LinkMapItems()->ServiceQuery.clear();
}

void TKClass_GraphicElementar::PORTAL_GetLinkMap(const TWO_System&, TKClass_LinkMapItems&) {}
QString TKClass_GraphicElementar::PORTAL_RenderDiv(const TWO_System&) { return {}; }
QString TKClass_GraphicElementar::PORTAL_RenderText() { return {}; }
void TKClass_GraphicElementar::PORTAL_CheckGraphic(TStringList&) {}
void TKClass_GraphicElementar::FinalLegendCalculation() {}
void TKClass_GraphicElementar::RefreshDependingElements() {}
TK_Kolvex* TKClass_GraphicElementar::GetLegendItems() { return nullptr; }
void TKClass_GraphicElementar::CalculateLegend(qint32, TK_Kolvex*) {}
qint32 TKClass_GraphicElementar::ATTRIBUTES_GetType() { return 0; }
void TKClass_GraphicElementar::DATA_HandleFrameQueryNames(const QString&, const QString&, TStringList*) {}
bool TKClass_GraphicElementar::EGIS_AssignMap(TK_Kolvex*, qint32) { return false; }
bool TKClass_GraphicElementar::EGIS_RefreshMap(TK_Kolvex*, qint32, bool) { return false; }
TADC_EGISMapInfo* TKClass_GraphicElementar::EGIS_GetMapInfo() { return nullptr; }
void TKClass_GraphicElementar::MFrameGetUsedObjects(TKClass_IDList&) {}
bool TKClass_GraphicElementar::MFrameElevation(double&) { return false; }
QString TKClass_GraphicElementar::MFrameCurrentSelectedObjectINVID() { return {}; }
void TKClass_GraphicElementar::SFrameGetFrameInfo(qint32&, QString&) {}
void TKClass_GraphicElementar::VIEW3D_InitRenderer(IKolvexVectorLayer3D*) {}
TKClass_View3DRenderer* TKClass_GraphicElementar::VIEW3D_GetRenderer() { return nullptr; }

void TKClass_GraphicElementar::VIEW3D_ClearRenderer()
{
    // Takes only the shapes out of the layer; the renderer is not deleted. The base element has
    // none, so nothing happens for it.
    if (TKClass_View3DRenderer* renderer = VIEW3D_GetRenderer())
        renderer->RemoveShapesFromLayer();
}
QString TKClass_GraphicElementar::GetBoreholeVersionName() { return {}; }
QString TKClass_GraphicElementar::GetWellVersionName() { return {}; }

// ---- Class-level answers ----

TK_KolvexClass TKClass_GraphicElementar::GetFrameClass(TK_Kolvex* referenceObject) const
{
    // Asked on behalf of another object, the element answers with the hint class. Asked for
    // itself, or with null, it answers with the element class.
    if (referenceObject && referenceObject != this)
        return ClassOf<TKHint_DblClickSelect>();
    return ClassOf<TKClass_GraphicElementar>();
}

void TKClass_GraphicElementar::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    // The whole structure is overwritten with its defaults, whatever the caller had put in and
    // whichever clipboard class is asked about.
    info = TTK_ClipboardInfo();
}

bool TKClass_GraphicElementar::CollectionCompareItemID(QString& id) const
{
    // The id is the class's display name, not the element's own name, so two elements with the
    // same class name get the same id.
    id = UserClassName();
    return true;
}
