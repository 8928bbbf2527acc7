// STORED FORMAT: the schema of the graphic document. A change needs a round-trip test.
#include "graphics/document/TK_Graphic.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexKept.h"
#include "documents/TADCObjects.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexGraphicDocumentState.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/document/TK_DrawEditDataType.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "graphics/document/TK_LinkMap.h"
#include "graphics/document/TK_MultiSelectedObjects.h"
#include "graphics/document/TK_QVConfigs.h"
#include "graphics/primitives/GraphicsClassIDs.h"

#include <algorithm>

namespace TK_Graphic_impl {
namespace {

constexpr quint16 kMsgLayout = 3032;
constexpr quint16 kMsgGraphic = 1169;
constexpr qint32 kImageLayout = 145;
constexpr qint32 kImageGraphic = 59;
constexpr qint32 kHelpGraphic = 33;
constexpr qint32 kHelpInLayoutList = 3728;

// A rectangle whose right edge lies left of its left edge counts as empty too, as does one of zero
// width or height, so callers need not normalise it first.
bool isEmptyRect(const TKRect& rect)
{
    return rect.Right <= rect.Left || rect.Bottom <= rect.Top;
}

// The area united with the rectangle; empty rectangles do not count.
void uniteInto(TKRect& area, const TKRect& rect)
{
    // Leaving early keeps the area as it was. An empty rectangle at 0,0 would otherwise pull the
    // left and top edges to the origin through std::min.
    if (isEmptyRect(rect))
        return;
    // The first real rectangle replaces an empty area instead of being united with it. With an
    // area of 0,0,0,0 and a rectangle 100,100,200,150 the result is that rectangle, not
    // 0,0,200,150.
    if (isEmptyRect(area)) {
        area = rect;
        return;
    }
    // The result is the smallest rectangle around both, so it can cover ground that neither did.
    // In the order left, top, right, bottom, 10,10,50,40 and 30,5,80,20 give 10,5,80,40.
    area = TKRect{std::min(area.Left, rect.Left), std::min(area.Top, rect.Top), std::max(area.Right, rect.Right),
                  std::max(area.Bottom, rect.Bottom)};
}

// The child gets a node unless it is a kept object, whose class this program does not know.
bool showsNode(const TK_Kolvex* child)
{
    // A null child gives false, so the result of a getter can be passed in without a check. The
    // const_cast serves only the type test; the child is not changed.
    return child && !ObjectAs<TK_KolvexKept>(const_cast<TK_Kolvex*>(child));
}

} // namespace
} // namespace TK_Graphic_impl

TKClass_Graphic::TKClass_Graphic() = default;
TKClass_Graphic::~TKClass_Graphic() = default;

// ---------------------------------------------------------------------------------------------
// Schema and life cycle

void TKClass_Graphic::InitProperties()
{
    // The base sets up its own slots first. Each call below ties a type to a slot id, and the
    // getters further down fetch the sub-object by the same id, so type and id must stay in step
    // with them.
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyWord16>(), PropLListID);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropGraphicOptions);
    InitProperty(ClassOf<TK_PropertyString>(), PropDescription);
    InitKolvexClassByID(GraphicLayersClassID, ObjGraphicLayers);
    InitKolvexClassByID(GraphicPageClassID, ObjGraphicPage);
    InitKolvexClass(ClassOf<TKClass_GraphicObjects>(), ObjGraphicObjects);
    InitProperty(ClassOf<TK_PropertyWord32>(), PropReferenzGraphicOptions);
    InitKolvexClassByID(SectionClassID, ObjMasterCross);
    InitKolvexClassByID(SitePlanClassID, ObjMasterSitePlan);
    InitKolvexClassByID(GraphicQVConfigClassID, ObjQVConfig);
    InitKolvexClassByID(GraphicExtConfigClassID, ObjGraphicExtConfig);
    InitKolvexClassByID(GraphicAttributesClassID, ObjGraphicAttributes);
    InitKolvexClassByID(SectionsClassID, ObjSubSections);
    InitKolvexClassByID(SiteplansClassID, ObjSubSiteplans);
}

// Builds the helpers that live only in memory, then puts the plain state to its start values.
// FreeRuntimeFields is the counterpart: an owned helper added here has to be released there.
void TKClass_Graphic::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    CreateEditorRuntimeObjects();
    ExceptionStack.clear();
    FSectionTool = std::make_unique<TKO_SectionTool>();
    FaksScreenBuffer = QImage();
    FADCObjectsCache = std::make_unique<TADCObjectsCache>();
    FLinkMapItems = CreateRoot<TKClass_LinkMapItems>();
    FBackSteps.reset();
    ThumbBitmap = QImage();
    TheSize = 0;
    // Must come before CreateSessionID, because it sets SessionID to 0 and would wipe an id made
    // earlier.
    ResetRuntimeState();
    CreateSessionID();
}

// The preview and the document's own helpers go first and the base's fields last, so the base is
// still intact while the helpers are released.
void TKClass_Graphic::FreeRuntimeFields()
{
    SIG_ReleasePreview();
    FreeEditorRuntimeObjects();
    FADCObjectsCache.reset();
    FLinkMapItems.reset();
    FSectionTool.reset();
    FBackSteps.reset();
    ThumbBitmap = QImage();
    FaksScreenBuffer = QImage();
    ExceptionStack.clear();
    TK_Kolvex::FreeRuntimeFields();
}

// Sets only plain values and pointers. The helper objects made by InitRuntimeFields, the
// multi-selection list among them, are left alone.
void TKClass_Graphic::ResetRuntimeState()
{
    CurrentElementName.clear();
    IsBadGraph = false;
    IsBadQVCGraph = false;
    IsChangedGraph = false;
    IsNewGraph = true;
    // Unlike its neighbours this goes through the graphic options, so a layout that passes through
    // here has to get the option again afterwards.
    SetGraphicOption(kgo_Layout, false);
    SessionID = 0;
    // The pointer is only dropped; nothing is freed here.
    QVLayoutList = nullptr;
    COM_SVVersionName.clear();
    COM_ASBVersionName.clear();
    K4_PrimaryCalc = false;
    K4_ActPrnPage = 1;
    FClassFileName.clear();
    K4_SingleSelectedGroup = nullptr;
    K4_PolyStarted = false;
    K4_LastPolyPointOK = false;
    K4_MouseLButtonOK = false;
    K4_FirstMouseMove = true;
    K4_SelectedElement = nullptr;
    K4_CountSelected = 0;
    PrintFrameResolution = 1000;
}

void TKClass_Graphic::AfterInitProperties()
{
    TK_Kolvex::AfterInitProperties();
    // The document starts on page 1 of 1. Both values are set together so that the active page
    // lies within the page count.
    if (TKClass_GraphicPage* page = GetGraphicPage()) {
        page->ActiveGraphPage = 1;
        page->PageInformation.PageCount = 1;
    }
    SetGraphicOption(kgo_QuickLayout, false);
}

void TKClass_Graphic::InitHelpClassID()
{
    FHelpClassID = TK_Graphic_impl::kHelpGraphic;
}

void TKClass_Graphic::CreateEditorRuntimeObjects()
{
    FMultiSelected = CreateRoot<TKClass_MultiSelectedObjects>();
    PositionAlignEdges = TKL_PositionAlignEdges();
}

void TKClass_Graphic::FreeEditorRuntimeObjects()
{
    // The list refers to elements of the document: it is emptied, never freed item by item.
    if (FMultiSelected)
        FMultiSelected->Clear();
    // Releases the list itself, after it has been emptied of the elements it does not own.
    FMultiSelected.reset();
}

// ---------------------------------------------------------------------------------------------
// Sub-objects

TKClass_GraphicLayers* TKClass_Graphic::GetGraphicLayers() const
{
    // This getter and the five after it look up their slot on each call instead of keeping a
    // pointer. Callers in this code test the result for null before they use it.
    return GetObjectAs<TKClass_GraphicLayers>(ObjGraphicLayers);
}

TKClass_GraphicPage* TKClass_Graphic::GetGraphicPage() const
{
    return GetObjectAs<TKClass_GraphicPage>(ObjGraphicPage);
}

TKClass_GraphicObjects* TKClass_Graphic::GetGraphicObjects() const
{
    return GetObjectAs<TKClass_GraphicObjects>(ObjGraphicObjects);
}

TKClass_GraphicQVConfig* TKClass_Graphic::GetQVConfig() const
{
    return GetObjectAs<TKClass_GraphicQVConfig>(ObjQVConfig);
}

TKClass_GraphicExtConfig* TKClass_Graphic::GetGraphicExtConfig() const
{
    return GetObjectAs<TKClass_GraphicExtConfig>(ObjGraphicExtConfig);
}

TKClass_GraphicAttributes* TKClass_Graphic::GetGraphicAttributes() const
{
    return GetObjectAs<TKClass_GraphicAttributes>(ObjGraphicAttributes);
}

// ---------------------------------------------------------------------------------------------
// Layers and page

quint8 TKClass_Graphic::ActLayer() const
{
    const TKClass_GraphicLayers* layers = GetGraphicLayers();
    // Layer 0 stands for the missing layer object.
    return layers ? layers->ActLayer() : 0;
}

bool TKClass_Graphic::UseAllLayers() const
{
    const TKClass_GraphicLayers* layers = GetGraphicLayers();
    return layers && layers->UseAllLayers();
}

qint32 TKClass_Graphic::GetActiveGraphPage() const
{
    const TKClass_GraphicPage* page = GetGraphicPage();
    // Falls back to page 1, the same page AfterInitProperties starts with, so callers get a usable
    // page number even without a page object.
    return page ? page->ActiveGraphPage : 1;
}

qint32 TKClass_Graphic::GetPageSizeX() const
{
    const TKClass_GraphicPage* page = GetGraphicPage();
    // Without a page or its parameters the width is 0, which a caller that divides by it has to
    // rule out. GetPageSizeY behaves the same way for the height.
    return page && page->PageParams() ? page->PageParams()->PageSizeX() : 0;
}

qint32 TKClass_Graphic::GetPageSizeY() const
{
    const TKClass_GraphicPage* page = GetGraphicPage();
    return page && page->PageParams() ? page->PageParams()->PageSizeY() : 0;
}

// Asks the elements whether they can follow a change of page size, and changes nothing itself. The
// page parameters must already hold the new size, with the old one still in the Prev values;
// SetNewPage then carries the change out.
bool TKClass_Graphic::CanSetNewPage()
{
    const TKClass_GraphicPage* page = GetGraphicPage();
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    // With no sizes to compare or no elements to ask, nothing can object, so the change is
    // allowed.
    if (!page || !page->PageParams() || !objects)
        return true;
    const TKClass_PageParams* params = page->PageParams();
    for (TK_Object* item : *objects) {
        auto* element = ObjectAs<TKClass_GraphicElementar>(item);
        // One refusal settles the answer and the remaining elements are not asked. Items that are
        // not graphic elements have no say.
        if (element
            && !element->PageSizeCanChange(params->PrevPageSizeX(), params->PrevPageSizeY(), params->PageSizeX(),
                                           params->PageSizeY()))
            return false;
    }
    return true;
}

// Carries a new page size through the document. The size in the parameters is the new one and the
// Prev size the one the elements are still laid out for; without page parameters nothing happens.
void TKClass_Graphic::SetNewPage()
{
    TKClass_GraphicPage* page = GetGraphicPage();
    if (!page || !page->PageParams())
        return;
    TKClass_PageParams* params = page->PageParams();
    // All four sizes are read before any element is told, so every receiver gets the same pair of
    // old and new sizes.
    const qint32 oldWidth = params->PrevPageSizeX();
    const qint32 oldHeight = params->PrevPageSizeY();
    const qint32 newWidth = params->PageSizeX();
    const qint32 newHeight = params->PageSizeY();
    if (TKClass_GraphicObjects* objects = GetGraphicObjects()) {
        for (TK_Object* item : *objects) {
            if (auto* element = ObjectAs<TKClass_GraphicElementar>(item))
                element->PageSizeChanged(oldWidth, oldHeight, newWidth, newHeight);
        }
    }
    // The web configuration of the portal has its own PageSizeChanged and is not among the graphic
    // objects, so it has to be told separately.
    if (const TKClass_GraphicExtConfig* extConfig = GetGraphicExtConfig()) {
        if (const TKClass_KLGraphicPortalConfig* portal = extConfig->KLGraphicPortalConfig()) {
            if (TKClass_KLGraphicWebConfig* web = portal->WebConfig())
                web->PageSizeChanged(oldWidth, oldHeight, newWidth, newHeight);
        }
    }
    // Only now does the new size become the previous one. After a change from 2000 by 3000 to 3000
    // by 2000 the Prev values are 3000 and 2000; left at the old pair, the next change would
    // report a wrong starting size to the elements.
    params->SetPrevPageSizeX(newWidth);
    params->SetPrevPageSizeY(newHeight);
    // Runs after the elements have been told, so the calculation works on their changed state.
    FullReCalculation(false);
    IsBadGraph = true;
    K4_CoordChangedUnknown();
}

// ---------------------------------------------------------------------------------------------
// Areas to repaint

void TKClass_Graphic::UniteUpdateRectOld(const TKRect& rect)
{
    // The old and the new area are gathered separately, each growing with every call until it is
    // reset elsewhere.
    TK_Graphic_impl::uniteInto(K4_UpdRectOld, rect);
}

void TKClass_Graphic::UniteUpdateRectNew(const TKRect& rect)
{
    TK_Graphic_impl::uniteInto(K4_UpdRectNew, rect);
}

// ---------------------------------------------------------------------------------------------
// Hooks of the later work on the document

bool TKClass_Graphic::AdHocSpecialFunctionDOSVGeothermic() const
{
    // The whole value has to match, in upper or lower case; a missing or longer value gives false.
    return QView_ExtParameter(QStringLiteral("SpecialFunction")).compare(u"DOSVGEOTHERMIE", Qt::CaseInsensitive) == 0;
}

// ---------------------------------------------------------------------------------------------
// Pointers into the document

void TKClass_Graphic::ElementDeleted(const TK_Kolvex* element, bool SitePlanElement)
{
    // Drops the references the document holds to an element that goes away. Pointers are compared
    // by address, so this works for a const element and leaves its content alone here.
    if (!element)
        return;
    // The listener is called first, while the selection pointers of the document still refer to
    // the element.
    if (OnElementDeleted)
        OnElementDeleted(element);
    // Pointer and count are reset together, so that no count stays behind for a selection that has
    // gone.
    if (K4_SelectedElement == element) {
        K4_SelectedElement = nullptr;
        K4_CountSelected = 0;
    }
    // The list may hold the element's children too; the next count fills it again.
    if (FMultiSelected)
        FMultiSelected->Clear();
    // Checked apart from the selected element, because the two pointers can refer to different
    // objects.
    if (K4_SingleSelectedGroup == element)
        K4_SingleSelectedGroup = nullptr;
    if (FSectionTool)
        FSectionTool->ElementDeleted(element);
    // The site plans' objects, and data-type markers bound to a log inside the freed element; a
    // site plan freeing its own labels (thousands at a time) spares both passes.
    if (SitePlanElement)
        return;
    // Reached only for elements that are not a site plan's own, since the model and each data-type
    // marker have to be gone through.
    SectionSitePlanModel().SitePlansElementDeleted(*this, element);
    if (const TKClass_GraphicObjects* objects = GetGraphicObjects())
        for (TKClass_GraphicElementar* item : objects->AllElements())
            if (auto* marker = ObjectAs<TKClass_DrawEdit_DataType>(item))
                marker->ElementDeleted(element);
}

// The counterpart of ElementDeleted for an exchange of the whole content: everything is cleared
// without comparing, because no pointer to an old element may remain. OnElementDeleted is not
// called.
void TKClass_Graphic::DocumentReplaced()
{
    K4_SelectedElement = nullptr;
    K4_SingleSelectedGroup = nullptr;
    K4_CountSelected = 0;
    if (FMultiSelected)
        FMultiSelected->Clear();
    if (FSectionTool)
        FSectionTool->DocumentReplaced();
}

// ---------------------------------------------------------------------------------------------
// Presentation

QString TKClass_Graphic::UserClassName() const
{
    using namespace TK_Graphic_impl;
    // The user's own description wins; the general name for a layout or a graphic appears only
    // when it is empty.
    const QString description = Description();
    if (!description.isEmpty())
        return description;
    return MessageText(IsLayout() ? kMsgLayout : kMsgGraphic);
}

qint32 TKClass_Graphic::ClassImageIndex() const
{
    using namespace TK_Graphic_impl;
    return IsLayout() ? kImageLayout : kImageGraphic;
}

QString TKClass_Graphic::GetDocumentType() const
{
    return IsLayout() ? QStringLiteral("KLO") : QStringLiteral("KGF");
}

void TKClass_Graphic::GetClipboardInfo(TK_KolvexClass, TTK_ClipboardInfo& info)
{
    // Fills the result with default values, so nothing a caller left in it survives; the class
    // asked for plays no part.
    info = TTK_ClipboardInfo();
}

void TKClass_Graphic::TreeViewUI_CreateChildNodes()
{
    using namespace TK_Graphic_impl;
    // A document that cannot be edited shows no child nodes. For the others the order of the calls
    // below sets the order of the nodes.
    if (!CanEdit())
        return;
    if (const TKClass_GraphicPage* page = GetGraphicPage(); page && page->PageParams())
        TreeViewUI_AddChildClass(page->PageParams());
    if (TKClass_GraphicLayers* layers = GetGraphicLayers())
        TreeViewUI_AddChildNode(layers);
    // The node stands for the quick-view classes, not for the configuration that holds them, so a
    // configuration without classes adds none.
    if (const TKClass_GraphicQVConfig* qvConfig = GetQVConfig(); qvConfig && qvConfig->GraphicQVClasses())
        TreeViewUI_AddChildClass(qvConfig->GraphicQVClasses());
    if (TK_Kolvex* sections = GetSubSections(); showsNode(sections))
        TreeViewUI_AddChildClass(sections);
    if (TK_Kolvex* sitePlans = GetSubSiteplans(); showsNode(sitePlans))
        TreeViewUI_AddChildClass(sitePlans);
    if (TKClass_GraphicExtConfig* extConfig = GetGraphicExtConfig())
        TreeViewUI_AddChildClass(extConfig);
    if (TKClass_GraphicObjects* objects = GetGraphicObjects())
        TreeViewUI_AddChildClass(objects);
}

TK_Kolvex* TKClass_Graphic::TreeViewUI_DefaultClass()
{
    // Null when the document has no layers object.
    return GetGraphicLayers();
}

qint32 TKClass_Graphic::GetHelpClassID(TK_Kolvex* referenceObject) const
{
    using namespace TK_Graphic_impl;
    // The same document has another help page when it is shown from within a layout list; a null
    // reference object gives the normal one.
    if (referenceObject && referenceObject->IsClassType(LayoutListClassID))
        return kHelpInLayoutList;
    return kHelpGraphic;
}

TK_KolvexClass TKClass_Graphic::GetFrameClass(TK_Kolvex* referenceObject) const
{
    // Tested before the layout list, so a document that cannot be edited gets the read-only frame
    // there too and not the preview.
    if (!CanEdit())
        return TK_KolvexClass::Of<TKFrame_GraphicReadOnly>();
    if (referenceObject && referenceObject->IsClassType(LayoutListClassID))
        return TK_KolvexClass::Of<TKFrame_GraphicPreview>();
    return TK_Kolvex::GetFrameClass(referenceObject);
}
