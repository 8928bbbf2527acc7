// The generated elements of a cross section: each placed object's frame, the object it holds
// and one element per scene that applies to it, with the depth cut of the elevation options.
#include "graphics/sections/TK_Section.h"

#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/depthscale/TK_DepthScale.h"
#include "graphics/depthscale/TK_DrawDepthScale.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyCurve.h"
#include "graphics/sections/TK_SectionObjectInfo.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionParams.h"
#include "graphics/sections/TK_SectionScene.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"

#include <QtCore/QList>

namespace TK_Section_Elements_impl {
namespace {

// A failed object load reaches the user under this message; the cause's own text follows as detail
// lines, put together in ObjectNotLoaded.
constexpr quint16 kMsgObjectNotLoaded = 4300;
// The style bit of the generated frames and elements.
constexpr quint16 kStyleSectionElement = 32;
// The size of a new element before it is placed.
constexpr qint32 kNewElementSize = 100;
// BasePX of a new log drawn as a table.
constexpr qint32 kTableLogBasePX = 50;

// Layer numbers count from 1 to 255 here; the caller stores the number in a quint8. An object with
// another number, or a graphic without a layer list, gives none, and CheckSceneGraphicObjects then
// leaves the object as it was.
TKClass_Layer* SectionObjectLayer(const TKClass_Graphic& Graphic, const TKClass_SectionObject& Object)
{
    const TKClass_GraphicLayers* layers = Graphic.GetGraphicLayers();
    TKClass_Layers* list = layers ? layers->Layers() : nullptr;
    return list && Object.GraphicLayerID() > 0 && Object.GraphicLayerID() <= 255 ? list->ByNumber(Object.GraphicLayerID())
                                                                                  : nullptr;
}

// The child of the frame of the kind and name (the frame's own children only).
TKClass_GraphicElementar* FrameElement(const TKClass_GraphicObjects& Elements, quint16 Kind, const QString& Name)
{
    // Kind and name must both match. A scene with id 7 and a borehole-log template is found as
    // Ident 14 with name "7"; once its template is of another kind, the old element no longer
    // matches and is rebuilt. With duplicates the first one wins.
    for (qsizetype i = 0; i < Elements.Count(); ++i) {
        TKClass_GraphicElementar* element = Elements.Element(i);
        const TKClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
        if (basic && basic->Ident() == Kind && basic->ElementName() == Name)
            return element;
    }
    return nullptr;
}

// Scenes that name a freed element as their frame-info handler forget it.
void ForgetHandler(const TKClass_SectionScenes* Scenes, const TK_Kolvex* Element)
{
    // FrameInfoHandler is a plain pointer without ownership, so it would dangle once its element
    // is freed. A null scene list ends the loop at once.
    for (qsizetype i = 0; Scenes && i < Scenes->Count(); ++i)
        if (TKClass_SectionScene* scene = Scenes->Scene(i); scene && scene->FrameInfoHandler == Element)
            scene->FrameInfoHandler = nullptr;
}

// The handlers are cleared before the element goes, so no scene in the list points to freed memory
// at any moment.
void FreeElement(TK_Kolvex& Collection, TKClass_GraphicElementar* Element, const TKClass_SectionScenes* Scenes)
{
    ForgetHandler(Scenes, Element);
    Collection.FreeItem(Element);
}

// The new error of a failed load: message 4300 with the cause's lines as detail.
EKolvexError ObjectNotLoaded(const std::exception& Cause)
{
    // The error is returned, not thrown, so that the caller can release its half-loaded object
    // first and then throw. A cause without lines of its own still contributes its message text.
    EKolvexError error = EKolvexError::CreateRes(kMsgObjectNotLoaded);
    QStringList lines;
    GetErrorLines(Cause, lines);
    if (lines.isEmpty())
        lines.append(ExceptionMessage(Cause));
    for (const QString& line : std::as_const(lines))
        error.AddErrorLine(line);
    return error;
}

} // namespace
} // namespace TK_Section_Elements_impl

using namespace TK_Section_Elements_impl;

void ApplySectionSceneTemplate(TKClass_GraphicElementar& Element, const TKSectionElementClass& Row,
                               const TK_Kolvex& Template, bool PropertiesOnly)
{
    switch (Row.Copy) {
    case sttc_Parameters:
        // Only the first child whose class is exactly the template's is overwritten; a derived
        // class does not match. If the element has no such child it keeps its defaults, without an
        // error.
        for (qsizetype i = 0; i < Element.Count(); ++i) {
            auto* child = ObjectAs<TK_Kolvex>(Element.At(i));
            if (child && child->ClassType() == Template.ClassType()) {
                if (PropertiesOnly)
                    child->AssignProperties(&Template);
                else
                    child->AssignClass(&Template);
                return;
            }
        }
        return;
    case sttc_Symbol: {
        // The const_cast only serves the class test; the template is read as a source and stays
        // unchanged.
        const auto* symbol = ObjectAs<TKClass_SectionSymbol>(const_cast<TK_Kolvex*>(&Template));
        TKClass_GraphicSymbol* own = Element.Symbol();
        // A template without a symbol definition leaves the element's own symbol as it is.
        if (symbol && own && symbol->SymbolDefinition())
            own->AssignClass(symbol->SymbolDefinition());
        return;
    }
    case sttc_GroundLevel: {
        const auto* ground = ObjectAs<TKClass_SectionGroundLevel>(const_cast<TK_Kolvex*>(&Template));
        auto* polyline = ObjectAs<TKClass_DrawPolyLine>(&Element);
        if (!ground || !polyline)
            return;
        // Outline and curve are copied independently of each other: a template that has only one
        // of them changes just that one.
        if (TKClass_Line* outline = polyline->OutLine(); outline && ground->GetLineStyle())
            outline->AssignClass(ground->GetLineStyle());
        if (TKClass_PolyCurve* curve = polyline->PolyCurve(); curve && ground->GroundLevelCurve())
            curve->AssignClass(ground->GroundLevelCurve());
        return;
    }
    }
}


// Looks the element up by the scene's id text, so it works only while the frame's elements still
// carry that name. A break-off renames them to the scene name, after which this finds none unless
// the two texts happen to be equal.
TKClass_GraphicElementar* TKClass_Section::SceneElement(const TKClass_SectionObject& Object,
                                                       const TKClass_SectionScene& Scene) const
{
    const TKClass_GraphicObjects* children = Object.ObjectFrame ? Object.ObjectFrame->GroupObjects() : nullptr;
    return children ? FrameElement(*children, Scene.SceneObjectType(), Scene.SceneElementNameIdent()) : nullptr;
}

// Brings the object's stored coordinates, elevation and end depth into line with freshly loaded
// data, and moves the section vertex along with a directly placed object.
void TKClass_Section::CheckObjectCoordinates(TKClass_SectionObject& Object, const TKClass_KolvexObject& Loaded)
{
    // The vertex is searched before the parameters are set, because it is found by the object's
    // old calculated coordinates. Searched afterwards, a moved object would no longer match its
    // own vertex.
    TKClass_SectionPoints* points = SectionPoints();
    TKClass_SectionPoint* vertex = points ? points->FindSectionPoint(Object.XCalcCoord(), Object.YCalcCoord()) : nullptr;
    const bool changed = SetSectionObjectParams(Object, Loaded.GENDATA_GetX(), Loaded.GENDATA_GetY(),
                                                Loaded.GENDATA_GetElevation(), Loaded.GENDATA_GetEndDepth());
    if (!changed)
        return;
    // This method only raises the flag and does not clear it, so one moved object is enough to
    // mark the whole pass.
    CoordinatesChanged = true;
    // Only an object with spt_direct takes its vertex along; with another position type the
    // section line stays where it is.
    if (vertex && Object.PositionType() == spt_direct) {
        vertex->SetXCoord(Object.XCalcCoord());
        vertex->SetYCoord(Object.YCalcCoord());
    }
}

// Brings one object's frame up to date in a fixed order: find or make the frame, load the data,
// match the elements to the scenes, set the depth range, then pass the parameters on. Later steps
// read what earlier ones stored, for example the depth cut needs the loaded object.
void TKClass_Section::CheckSceneGraphicObjects(TKClass_SectionObject& Object, TSectionObjectsChangeFlag Flag)
{
    TKClass_Graphic* graphic = ParentGraphic();
    TKClass_GraphicObjects* graphicElements = graphic ? graphic->GetGraphicObjects() : nullptr;
    const TKClass_Layer* layer = graphic ? SectionObjectLayer(*graphic, Object) : nullptr;
    if (!graphicElements || !layer)
        return;
    const quint8 layerNumber = layer->Number();
    // A break-off loads no data and builds no scene elements. It works on those already there,
    // giving them the scene's name in place of its id and removing those that cannot stay.
    const bool breakOff = Flag == socfl_BreakOff;
    const TKClass_SectionParams* params = SectionParams();
    // Linked means that the frame refers to the project's object; otherwise the frame holds the
    // data itself. Missing parameters count as not linked.
    const bool linked = params && params->LinkToObjects();
    // Collects every reason to hand the parameters to the group again; it is evaluated once at the
    // very end, when elements and range are final.
    bool renew = false;

    // 1. The one object frame of the layer.
    {
        // The layer must hold exactly one object frame. With none, or with two or more, the layer
        // is cleared and a single new frame is made, so that ObjectFrame is unambiguous.
        TObjPointerColl frames;
        graphicElements->CollectObjects(frames, KLOT_SObjectFrame, layerNumber);
        auto* single = frames.Count() == 1 ? dynamic_cast<TKClass_SObjectFrame*>(frames.At(0)) : nullptr;
        if (single) {
            Object.ObjectFrame = single;
        } else {
            graphic->DeleteByLayer(layerNumber);
            auto* frame = ObjectAs<TKClass_SObjectFrame>(
                graphicElements->AddClassToCollection(ClassOf<TKClass_SObjectFrame>()));
            if (TKClass_GraphicBasic* basic = frame->Basic()) {
                // The new frame covers the page width and twice the page height: a page of 2100 by
                // 2970 gives 2100 by 5940.
                basic->SetElementPosition(0, 0, graphic->GetPageSizeX(), 2 * graphic->GetPageSizeY());
                basic->SetLayer(layerNumber);
            }
            frame->AddStyle(kStyleSectionElement);
            Object.ObjectFrame = frame;
            renew = true;
        }
    }
    TKClass_SObjectFrame* frame = Object.ObjectFrame;
    TKClass_SObjectFrameParams* frameParams = frame->FrameParams();
    TKClass_LoadedKolvexObjects* loaded = frame->LoadedSVs();

    // 2. The object's data.
    if (!breakOff && frameParams && loaded) {
        // Settles a changed link option. Data held by the frame is dropped when the section now
        // links, which makes the count below differ from 1 and forces a load. In the other
        // direction the object already loaded stays and only the connection type changes.
        if (frameParams->ConnectionType() == KLSCon_Data) {
            if (linked)
                loaded->FreeAll();
        } else if (!linked) {
            frameParams->SetConnectionType(KLSCon_Data);
        }
        TKClass_ProjectList* projects = ProjectList();
        TKClass_ProjectParams* project = projects ? projects->FindProjectParams(Object.ProjectID()) : nullptr;
        TKClass_Databases* databases = GetDatabases();
        if (project) {
            // Emptying the list is what forces the reload, since an entry count of 1 otherwise
            // means that nothing has to be fetched.
            if (Flag == socfl_RefreshObjectData)
                loaded->FreeAll();
            if (loaded->Count() != 1) {
                // A frame with several objects is emptied first, so that it holds the object alone.
                loaded->FreeAll();
                // The object is owned locally until it is complete, so a failed load adds nothing
                // to the frame. The frame is then empty and the next call tries again.
                TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
                try {
                    bool databaseChanged = false;
                    auto* prj = databases ? ObjectAs<TKClass_DatabaseProject>(
                                                databases->ProjectNeededAllowChooseDB(*project, databaseChanged))
                                          : nullptr;
                    // The mark is set before the project is tested, so a moved database is noted
                    // even if no project comes back.
                    if (databaseChanged)
                        graphic->IsBadGraph = true;
                    // The project's id becomes the detail line, because the catch below wraps this
                    // error like one from the load itself.
                    if (!prj)
                        throw EKolvexError::CreateStr(project->PrjID());
                    prj->OBJECT_LoadByID(*object, Object.LocationID(), TLTO_TabSet(), TLTO_TabSet());
                } catch (const std::exception& e) {
                    object.reset();
                    throw ObjectNotLoaded(e);
                }
                // The frame stores where its object came from: connection type, a copy of the
                // project parameters and the location id.
                frameParams->SetConnectionType(linked ? KLSCon_Link : KLSCon_Data);
                if (TKClass_ProjectParams* own = frameParams->ProjectParams())
                    own->AssignClass(project);
                frameParams->SetLocationID(Object.LocationID());
                TKClass_LoadedKolvexObject* entry = loaded->AddLoadedKolvexObject(std::move(object), true);
                // Coordinates are compared only on an explicit refresh. An ordinary first load
                // leaves the positions of the section untouched.
                if (Flag == socfl_RefreshObjectData && entry && entry->LoadedObject())
                    CheckObjectCoordinates(Object, *entry->LoadedObject());
                renew = true;
            } else if (databases) {
                // Only to notice a database that moved; the frame keeps its object either way.
                try {
                    bool databaseChanged = false;
                    databases->ProjectNeededAllowChooseDB(*project, databaseChanged);
                    if (databaseChanged)
                        graphic->IsBadGraph = true;
                } catch (const std::exception&) {
                }
            }
        }
    }

    // 3.
    if (Flag == socfl_RecalcAllObjects || Flag == socfl_ScenesChanged || Flag == socfl_ScenesLoaded)
        renew = true;

    // 4. The elements.
    TKClass_ScaleParams* frameScale = frame->GetGroupScaleProperties();
    // The frame works on its own copy of the section's scale, and automatic scaling is switched
    // off so that this scale stays in force for each object.
    if (const TKClass_ScaleParams* scale = params ? params->GetScaleParams() : nullptr; scale && frameScale) {
        frameScale->AssignClass(scale);
        frameScale->SetAutoScale(false);
    }
    TKClass_GraphicObjects* children = frame->GroupObjects();
    const TKClass_SectionScenes* scenes = Scenes();
    // Elements still wanted are parked here in scene order, what remains in the frame is freed,
    // and then the parked ones move back. With scenes 3, 1 and frame elements "1", "3", "4", the
    // frame ends with "3", "1" and "4" is gone.
    TKOwned<TKClass_GraphicObjects> keep = TK_Kolvex::CreateRoot<TKClass_GraphicObjects>();
    for (qsizetype i = 0; scenes && children && i < scenes->Count(); ++i) {
        TKClass_SectionScene* scene = scenes->Scene(i);
        if (!scene || !scene->AppliesToObject(Object))
            continue;
        const quint8 kind = scene->SceneObjectType();
        if (TKClass_GraphicElementar* found = FrameElement(*children, kind, scene->SceneElementNameIdent())) {
            keep->MoveCollectionItemFrom(children, found);
            // Set only while empty, so across the objects handled one after another the scene
            // keeps the first matching element.
            if (!scene->FrameInfoHandler)
                scene->FrameInfoHandler = found;
            if (breakOff)
                found->Basic()->SetElementName(scene->SceneName());
            continue;
        }
        if (breakOff)
            continue;
        renew = true;
        const TKSectionElementClass* row = FindSectionElementClass(kind);
        const TK_KolvexClass cls = row ? GetKolvexClass(row->ElementClassID) : nullptr;
        const TK_Kolvex* sceneTemplate = scene->GetSceneObject();
        if (!cls || !sceneTemplate)
            continue;
        // The class comes from the registry by id, so the type is checked after creation. An item
        // that is not a graphic element is taken out again before it can reach the frame.
        auto* element = ObjectAs<TKClass_GraphicElementar>(keep->AddClassToCollection(cls));
        if (!element) {
            keep->FreeItem(keep->GetLastCollectionItem());
            continue;
        }
        ApplySectionSceneTemplate(*element, *row, *sceneTemplate);
        if (auto* log = ObjectAs<TKClass_DrawLog>(element)) {
            // In column form the base is half of TRCBSWide, for example 60 gives 30; a table gets
            // the fixed value.
            log->Basic()->SetBasePX(log->IsColumnForm() ? log->TRCBSWide / 2 : kTableLogBasePX);
            // The borehole width follows the section's extent: a MaxExtend of 25000 gives 250.
            log->BoreHoleWide = MaxExtend / 100;
        }
        TKClass_GraphicBasic* basic = element->Basic();
        // This name is the key by which the next run recognises the element. Without it the
        // element would be freed and rebuilt each time.
        basic->SetElementName(scene->SceneElementNameIdent());
        basic->SetElementPosition(0, 0, kNewElementSize, kNewElementSize);
        if (!scene->FrameInfoHandler)
            scene->FrameInfoHandler = element;
        // Only elements made in this run are given the layer here. The scene keeps ownership; the
        // element receives just the pointer.
        if (scene->GISLayerPointer)
            element->VIEW3D_InitRenderer(scene->GISLayerPointer.get());
    }
    // The elements of scenes that no longer apply.
    while (children && children->Count() > 0) {
        // Runs from the end and looks at the count anew, so removal does not disturb the indices.
        // Handlers are cleared before the element is freed.
        auto* rest = ObjectAs<TKClass_GraphicElementar>(children->At(children->Count() - 1));
        if (rest)
            ForgetHandler(scenes, rest);
        children->AtFree(children->Count() - 1);
    }
    while (children && keep->Count() > 0) {
        // Index 0 is right on every pass, because each branch takes that item out of keep, by
        // freeing or by moving it.
        auto* element = ObjectAs<TKClass_GraphicElementar>(keep->At(0));
        if (!element) {
            keep->AtFree(0);
            continue;
        }
        if (breakOff && !element->KeepInSectionBreakOff()) {
            FreeElement(*keep, element, scenes);
            continue;
        }
        // Taking from the front preserves the scene order in the frame. From here on the element
        // belongs to children, so a later removal must go through that collection and not through
        // keep.
        children->MoveCollectionItemFrom(keep.get(), qsizetype(0));
        element->Basic()->SetLayer(layerNumber);
        element->AddStyle(kStyleSectionElement);
        if (!breakOff)
            continue;
        // A broken-off depth scale stays in the frame, but its axis no longer uses the
        // cross-section height.
        if (auto* depthScale = ObjectAs<TKClass_DrawDepthScale>(element)) {
            if (TKClass_DepthScale* scaleParams = depthScale->DrawParam(); scaleParams && scaleParams->Axis())
                scaleParams->Axis()->SetCrossSectionHeight(false);
        } else if (auto* ruler = ObjectAs<TKClass_DrawSectionObjectInfo>(element)) {
            // The ruler is broken off while it is still in the frame and only then removed, this
            // time from children.
            ruler->BreakOff();
            FreeElement(*children, ruler, scenes);
        }
    }
    // The sort ids are renewed after the last move or removal, so that they reflect the final
    // order.
    if (children)
        children->SetSortIDsByOrder();

    // 5. The depth range.
    if (params && frameScale) {
        // A ground cut counts only with a depth above 0, which lets 0 stand for "no ground cut"
        // further down.
        const bool cutGround = params->CutGOK() && params->CutGOKValue() > 0;
        // Without a cut the range is determined automatically again, which also undoes a limit
        // left by an earlier cut.
        if (!params->CutAbsolute() && !cutGround) {
            frameScale->SetRangeTo(0);
            frameScale->SetAutoRange(true);
        } else if (const TKClass_LoadedKolvexObject* entry = frame->GetFirstFrameObject();
                   entry && entry->LoadedObject()) {
            // The shallower of the two cuts wins. With a ground cut of 10, an elevation of 120 and
            // an absolute cut at 115, the second depth is 5 and is used; with the absolute cut at
            // 100 it is 20 and the 10 stays.
            double rangeTo = cutGround ? params->CutGOKValue() : 0.0;
            if (params->CutAbsolute()) {
                const double cut = CalcNN(*entry->LoadedObject()) - params->CutAbsoluteValue();
                if (rangeTo == 0 || cut < rangeTo)
                    rangeTo = cut;
            }
            // An object lying below the absolute cut would get a negative depth: elevation 90 and
            // cut 100 give -10. The end is then set just behind the start, with start 0 to 0.01,
            // so the range does not become empty or reversed.
            if (frameScale->RangeFrom() >= rangeTo)
                rangeTo = frameScale->RangeFrom() + 0.01;
            frameScale->SetRangeTo(rangeTo);
            frameScale->SetAutoRange(false);
        }
    }

    // 6.
    frame->CheckScaleField();
    // Comes after the range and the scale field are set, because the group's elements are to
    // receive the final values.
    if (renew)
        frame->SetGroupElementParams();
    if (breakOff)
        frame->Basic()->SetElementName(layer->Name());
}
