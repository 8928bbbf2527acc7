// Special uses of the document: the bare layer preview of the object data editor, the pen
// sub-elements and boundary markers of sample-description layouts, and the customer geothermal
// search that computes the frame's object.
#include "graphics/document/TK_Graphic.h"

#include "core/collections/TStringList.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStringList.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_DOSVGeothermic.h"
#include "graphics/document/KolvexGraphicNotificationSink.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/World.h"
#include "projects/TK_KolvexObject.h"

#include <QtCore/QList>

#include <exception>
#include <utility>

// Builds a small preview page, rebuilds and selects markers in sample-description layouts, and
// runs a geothermic search whose result is loaded into a frame. The preview starts from an emptied
// collection and ends with a full calculation. The marker selection finds only what an earlier
// build of the sub-elements has put into the collection. The search replaces the frame's loaded
// objects, recalculates the drawing and then passes the result on to the site plan. A flag shared
// by the whole program is held by a scope object and can be queried from outside.
const QString TKClass_Graphic::AdHocTemplateFileName = QStringLiteral("LAYERPREVIEW.KLO");

namespace TK_Graphic_AdHoc_impl {
namespace {

constexpr quint16 kDrawLogClassID = 178;
constexpr quint16 kLayerBoundaryClassID = 876;
constexpr quint16 kNotifyRedraw = 16;

// Preview geometry, 1/10 mm.
constexpr qint32 kPreviewWidth = 200;
constexpr qint32 kPreviewHeight = 700;
constexpr qint32 kLogX = 30;
constexpr qint32 kLogY = 50;
// Both lines run from x 10 to 190 on a page 200 wide, leaving 10 on either side. At y 150 and 550
// they keep the same distance of 150 to the top and bottom of the 700 high page.
constexpr qint32 kLineX = 10;
constexpr qint32 kLineLength = 180;
constexpr qint32 kUpperLineY = 150;
constexpr qint32 kLowerLineY = 550;
constexpr qint32 kLineColor = 255;
constexpr quint8 kLineWidth = 3;

// The run-time object of the customer search.
const QString kSearchProject = QStringLiteral("030164");
constexpr qint32 kSearchObjectID = 9999;
const QString kSearchObjectType = QStringLiteral("PRADSTV2");
// The table of the objects the search found.
const QString kSearchResultTable = QStringLiteral("%SEARCHRESULT");

// Changed by TKAdHocLayerUpdateScope alone and read from outside through KolvexAdHocLayerUpdate().
bool adHocUpdate = false;

// The element must have a Basic(). SetExtention() comes last so that it works with the new
// position and size.
void placeElement(TKClass_GraphicElementar& element, quint8 layer, qint32 x, qint32 y, qint32 width, qint32 height)
{
    TKClass_GraphicBasic* basic = element.Basic();
    basic->SetLayer(layer);
    basic->SetElementPosition(x, y, width, height);
    element.SetExtention();
}

void addPreviewLine(TKClass_GraphicObjects& objects, quint8 layer, qint32 y)
{
    auto* line = ObjectAs<TKClass_DrawLine>(objects.AddClassToCollection(ClassOf<TKClass_DrawLine>()));
    placeElement(*line, layer, kLineX, y, kLineLength, 0);
    if (TKClass_Line* style = line->OutLine()) {
        style->SetColor(kLineColor);
        style->SetExtendedPen(false);
        style->SetWidth(kLineWidth);
    }
}

// The elements of the collection itself, not the sub-elements built for drawing.
template <class F>
void forTopLevel(const TKClass_GraphicObjects* objects, F&& call)
{
    // A null collection ends the loop at once, so callers may pass the result of a lookup
    // unchecked.
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        TKClass_GraphicElementar* element = objects->Element(i);
        if (element && element->ParentKolvex == objects)
            call(element);
    }
}

} // namespace
} // namespace TK_Graphic_AdHoc_impl

bool KolvexAdHocLayerUpdate()
{
    return TK_Graphic_AdHoc_impl::adHocUpdate;
}

TKAdHocLayerUpdateScope::TKAdHocLayerUpdateScope()
    : FPrevious(TK_Graphic_AdHoc_impl::adHocUpdate)
{
    TK_Graphic_AdHoc_impl::adHocUpdate = true;
}

TKAdHocLayerUpdateScope::~TKAdHocLayerUpdateScope()
{
    // Putting back the earlier value instead of false lets scopes nest: the end of an inner scope
    // leaves the flag true until the outer one ends too.
    TK_Graphic_AdHoc_impl::adHocUpdate = FPrevious;
}

TKClass_GraphicElementar* TKClass_Graphic::FirstSingleObjectFrame() const
{
    TKClass_GraphicElementar* frame = nullptr;
    TK_Graphic_AdHoc_impl::forTopLevel(GetGraphicObjects(), [&](TKClass_GraphicElementar* element) {
        // The walk cannot be stopped early, so the test for an empty frame is what keeps the first
        // hit.
        if (!frame && ObjectAs<TKClass_SObjectFrame>(element))
            frame = element;
    });
    return frame;
}

void TKClass_Graphic::AdHocLayerEdit_Prepare()
{
    using namespace TK_Graphic_AdHoc_impl;
    // Runs while the elements still exist: it clears their flags and drops the pointers in
    // K4_SelectedElement and FMultiSelected, which would otherwise outlive the FreeAll() below.
    K4_ResetAllSelection();
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    objects->FreeAll();
    if (TKClass_PageParams* page = GetGraphicPage() ? GetGraphicPage()->PageParams() : nullptr) {
        page->SetPageSizeX(kPreviewWidth);
        page->SetPageSizeY(kPreviewHeight);
    }
    const quint8 layer = ActLayer();
    auto* frame = ObjectAs<TKClass_SObjectFrame>(objects->AddClassToCollection(ClassOf<TKClass_SObjectFrame>()));
    placeElement(*frame, layer, 0, 0, kPreviewWidth, kPreviewHeight);
    // The borehole log belongs to the log library, which registers its class at start.
    if (const TK_KolvexClass logClass = GetKolvexClass(kDrawLogClassID)) {
        // The log goes into the frame's own collection and not beside it. If its class is not
        // registered, the preview consists of the frame and the two lines.
        TKClass_GraphicObjects* children = TKClass_GraphicObjects::GroupObjectsOf(frame);
        if (auto* log = ObjectAs<TKClass_GraphicElementar>(children->AddClassToCollection(logClass))) {
            placeElement(*log, layer, kLogX, kLogY, kPreviewWidth, kPreviewHeight);
            frame->SetUpNewElementar(log);
        }
    }
    addPreviewLine(*objects, layer, kUpperLineY);
    addPreviewLine(*objects, layer, kLowerLineY);
    // Called once everything is in place, so the calculation covers the frame, the log and both
    // lines.
    CalcAllDraw();
}

void TKClass_Graphic::PEN_BuildGraphicSubElements()
{
    if (!IsSampleDescriptionLayout())
        return;
    TKClass_GraphicObjects* objects = GetGraphicObjects();
    if (!objects)
        return;
    // Removes the results of an earlier build; without this each call would add another set to the
    // collection.
    objects->DeleteGraphicSubElements();
    // The built sub-elements join the collection: the elements are visited as they stood.
    QList<TKClass_GraphicElementar*> elements;
    // Takes each element followed by the children of its group, two levels in all. An element
    // without a group collection simply adds no children.
    TK_Graphic_AdHoc_impl::forTopLevel(objects, [&](TKClass_GraphicElementar* element) {
        elements << element;
        TK_Graphic_AdHoc_impl::forTopLevel(TKClass_GraphicObjects::GroupObjectsOf(element),
                                           [&](TKClass_GraphicElementar* child) { elements << child; });
    });
    for (TKClass_GraphicElementar* element : std::as_const(elements))
        element->BuildGraphicSubElements();
}

// LayerIndex counts the markers from 0 in collection order. An index that matches none, negative
// or too large, selects the lowest marker instead.
void TKClass_Graphic::PEN_SelectUGLLayer(qint32 LayerIndex)
{
    using namespace TK_Graphic_AdHoc_impl;
    const TKClass_GraphicObjects* objects = GetGraphicObjects();
    TKClass_GraphicElementar* chosen = nullptr;
    TKClass_GraphicElementar* deepest = nullptr;
    qint32 index = 0;
    // The markers are built into the collection as sub-elements of their log.
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        TKClass_GraphicElementar* element = objects->Element(i);
        if (!element || element->StreamClassID() != kLayerBoundaryClassID)
            continue;
        // The index advances on each marker, even after the choice, and the loop goes on because
        // the lowest marker is determined in the same pass.
        if (index++ == LayerIndex && !chosen)
            chosen = element;
        const TKClass_GraphicBasic* basic = element->Basic();
        const TKClass_GraphicBasic* deepestBasic = deepest ? deepest->Basic() : nullptr;
        // Compares lower edges, not starting points: a marker at 90 with height 50 ends at 140 and
        // so lies deeper than one at 100 with height 20. On a tie the earlier one stays.
        if (!deepest
            || basic->YPos() + basic->YWide() > deepestBasic->YPos() + deepestBasic->YWide())
            deepest = element;
    }
    if (!chosen)
        chosen = deepest;
    if (chosen) {
        const TWO_System world = TWO_System::CreatePage(GetPageSizeX(), GetPageSizeY());
        // Without a DC this changes flags and bookkeeping but draws nothing; the redraw posted
        // below makes the choice visible.
        SetSelectionToThis(nullptr, world, chosen);
    }
    if (MsgWinHandle)
        MsgWinHandle->PostGraphicNotification(kNotifyRedraw, 0);
}

void TKClass_Graphic::AdHocDOSVGeothermic(TPJO_Database& database)
{
    using namespace TK_Graphic_AdHoc_impl;
    auto* frame = ObjectAs<TKClass_SObjectFrame>(FirstSingleObjectFrame());
    if (!frame)
        return;
    TKOwned<TKClass_DOSVGeothermic> parameters = TK_Kolvex::CreateRoot<TKClass_DOSVGeothermic>();
    TStringList lines;
    if (const TKClass_GraphicExtConfig* config = GetGraphicExtConfig()) {
        if (const TKClass_StringList* extra = config->GraphicExtParameters())
            extra->GetItems(lines, false);
    }
    parameters->InitParameters(lines);
    // Saved because loading and calculating may change IsBadGraph. It is put back on success and
    // on failure, so the search alone does not alter the document's state.
    const bool wasChanged = IsBadGraph;
    frame->LoadedSVs()->FreeAll();
    const TKClass_LoadedKolvexObject* result = nullptr;
    try {
        TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
        object->RUNTIME_Initialisation(kSearchProject, kSearchObjectID, database.DatabaseOTD(), kSearchObjectType);
        database.DOSV_CalculateGeothermic(*parameters, *object);
        // The object is handed over to the frame, and result is merely a pointer to the frame's
        // entry for it.
        result = frame->LoadedSVs()->AddLoadedKolvexObject(std::move(object), false);
        // As a data frame for the set-up, so that it does not search again.
        frame->FrameParams()->SetConnectionType(KLSCon_Data);
        frame->SetElementParams();
        frame->FrameParams()->SetConnectionType(KLSCon_Database);
    } catch (...) {
        // A failed search leaves no partly loaded objects behind and returns the frame to the
        // database connection before the exception goes on to the caller.
        frame->LoadedSVs()->FreeAll();
        frame->FrameParams()->SetConnectionType(KLSCon_Database);
        IsBadGraph = wasChanged;
        throw;
    }
    // The search runs inside the frame's first calculation, whose mark must outlive this one.
    const bool primary = K4_PrimaryCalc;
    CalcAllDraw();
    K4_PrimaryCalc = primary;
    // The result as long as the frame still holds it after the calculation.
    const TKClass_LoadedKolvexObjects* loaded = frame->LoadedSVs();
    // The calculation may have removed the entry, so result is first compared as a bare address
    // with the entries still present and dereferenced only after a match.
    for (qsizetype i = 0; result && i < loaded->Count(); ++i)
        if (loaded->Entry(i) == result && result->LoadedObject())
            AdHocDOSVGeothermicSitePlan(*parameters, *result->LoadedObject(), database.DatabaseName());
    IsBadGraph = wasChanged;
}

void TKClass_Graphic::AdHocDOSVGeothermicSitePlan(const TKClass_DOSVGeothermic& parameters,
                                                  const TKClass_KolvexObject& result,
                                                  const QString& DatabaseName)
{
    using namespace TK_Graphic_AdHoc_impl;
    TK_Kolvex* plan = GetMasterSitePlan();
    const TKClass_Table* table = result.TABLES_FindTable(kSearchResultTable);
    // The site plan is optional: if it is not wanted, or the result table or the plan is missing,
    // the search result simply stays in the frame.
    if (parameters.CreateSitePlan() == 0 || !table || !plan)
        return;
    const IKolvexSectionSitePlanModel& model = SectionSitePlanModel();
    model.SetSitePlanCoordFieldNames(plan, parameters.SearchXField(), parameters.SearchYField());
    model.SitePlanObjectsFromTable(plan, DatabaseName, *table);
    // The range is a square around the search point with the distance as half its side: SearchX
    // 5000 and distance 200 give 4800 to 5200.
    const double distance = parameters.GetMaxDistance();
    model.SetSitePlanRange(plan, parameters.SearchX() - distance, parameters.SearchX() + distance,
                           parameters.SearchY() - distance, parameters.SearchY() + distance);
    // Reported once field names, objects and range are all set. The check that adds objects comes
    // last and so works on the finished plan.
    model.SitePlanFrameChanged(plan);
    model.CheckSitePlanObjects(plan, kspc_AddObjects);
}
