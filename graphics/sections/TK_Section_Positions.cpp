// Placing a cross section's generated elements on paper: each object's elements at its distance
// and elevation, the ground-level lines and distance rulers across the objects, and the edits of
// a scene reaching its elements.
#include "graphics/sections/TK_Section.h"

#include "core/legacy/KL3_ElementKinds.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/NumberUtils.h"
#include "graphics/charts/TK_DrawDataSequence.h"
#include "graphics/depthscale/TK_DepthScale.h"
#include "graphics/depthscale/TK_DrawDepthScale.h"
#include "graphics/document/KolvexReportElement.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_DrawVarText.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/logs/TK_DrawWell.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/sections/TK_SectionObjectInfo.h"
#include "graphics/sections/TK_SectionObjects.h"
#include "graphics/sections/TK_SectionParams.h"
#include "graphics/sections/TK_SectionScene.h"
#include "projects/TK_KolvexObject.h"

#include <algorithm>
#include <limits>

namespace TK_Section_Positions_impl {
namespace {

// The distance between two placed objects in the ruler's text macros.
constexpr qint32 kCalcDistance = 74;
// The paper allowance below the deepest element.
constexpr qint32 kPapYWideAllowance = 50;
// The smallest paper distance of a ruler.
constexpr qint32 kMinRulerLength = 10;
// A vertical text's font angles (tenths of a degree).
constexpr quint16 kAngle90 = 900;
constexpr quint16 kAngle270 = 2700;

// Turns metres into 1/10 mm on paper. At a scale of 1:500, 25 m become 25 / 0.05 = 500 units, or
// 50 mm. A scale of 0 gives 0 instead of a division by zero.
qint32 PaperOf(double Metres, double Scale)
{
    return Scale != 0 ? qint32(RoundHalfEven(Metres / (Scale / 10000.0))) : 0;
}

// Names the kinds that follow the vertical part of an object's own scene offset; the horizontal
// part applies to every kind placed in the first pass.
bool OffsetsApply(quint8 Kind)
{
    return Kind == KLOT_ESCText || Kind == KLOT_Symbol || Kind == KLOT_EKGL || Kind == KLOT_ELTable ||
           Kind == KLOT_SectionObjectInfo;
}

// Names the kinds that count for MinElementY and MaxElementY. Other kinds widen just the
// horizontal extent, although they are given a height as well.
bool ExtendsVertically(quint8 Kind)
{
    return Kind == KLOT_EDinCol || Kind == KLOT_EAusbau || Kind == KLOT_EProben || Kind == KLOT_ESCText ||
           Kind == KLOT_ESondi || Kind == KLOT_Symbol || Kind == KLOT_EKGL || Kind == KLOT_ELTable;
}

bool IsVerticalText(quint16 Angle)
{
    return Angle == kAngle90 || Angle == kAngle270;
}

// The element's position and size (Basic, then its extent and world coordinates).
void Place(TKClass_GraphicElementar& Element, qint32 X, qint32 Y, qint32 Width, qint32 Height)
{
    Element.SetElementRectangle(QRect(X, Y, Width, Height));
}

// CanUsedForConstruction is asked before ObjectFrame is followed. A frame without a loaded object
// gives null, which the ruler turns into an empty text.
const TKClass_KolvexObject* RulerObjectOf(const TKClass_SectionObject& Object)
{
    if (!Object.CanUsedForConstruction())
        return nullptr;
    const TKClass_LoadedKolvexObject* loaded = Object.ObjectFrame->GetFirstFrameObject();
    return loaded ? loaded->LoadedObject() : nullptr;
}

} // namespace
} // namespace TK_Section_Positions_impl

using namespace TK_Section_Positions_impl;

// Places one object's elements in two passes with the frame's drawing calculation in between,
// because alignment needs sizes that are known only after it. Abstand, NNHoehe and the section's
// MinNN and MaxNN must already be calculated. The section's extents are widened on the way.
void TKClass_Section::CheckSceneGraphicObjectsPositions(TKClass_SectionObject& Object)
{
    TKClass_Graphic* graphic = ParentGraphic();
    const TKClass_SectionParams* params = SectionParams();
    const TKClass_ScaleParams* scale = params ? params->GetScaleParams() : nullptr;
    const TKClass_SectionScenes* scenes = Scenes();
    if (!graphic || !params || !scale || !Object.CanUsedForConstruction())
        return;
    TKClass_SObjectFrame* frame = Object.ObjectFrame;
    // The frame takes over the section's scale before anything is measured, so its elements are
    // calculated with the scale used for placing them.
    if (TKClass_ScaleParams* frameScale = frame->GetGroupScaleProperties())
        frameScale->SetScale(scale->Scale());
    frame->CheckScaleField();

    const double verticalScale = scale->Scale();
    // Ground level may have its own scale. It affects where an object begins on paper, while the
    // object's depth below keeps the ordinary vertical scale.
    const double placementScale = params->UseGroundLevelScale() ? double(params->GroundLevelScale()) : verticalScale;
    // PapX is the object's axis on paper, to which the elements' horizontal offsets are added.
    // PapY grows downwards from MaxNN: with MaxNN 120, NNHoehe 115 and a scale of 200, the object
    // begins 5 / 0.02 = 250 units below YPosition.
    Object.PapX = PaperOf(Object.Abstand, params->HorizontalScale()) + params->XPosition();
    // BegT never moves an object: it is 0 or positive only when no element begins above ground.
    Object.PapY = PaperOf(MaxNN - Object.NNHoehe, placementScale) + params->YPosition();
    // The depth of the object on paper plus a fixed allowance; bottom-aligned texts are set below
    // it, and it serves as the default lower edge for the cut height.
    Object.PapYWide = PaperOf(Object.MaxYWide, verticalScale) + kPapYWideAllowance;
    const qint32 pageHeight = graphic->GetPageSizeY();
    Place(*frame, 0, 0, graphic->GetPageSizeX(), 2 * pageHeight);

    struct TPlaced {
        TKClass_SectionScene* Scene;
        TKClass_GraphicElementar* Element;
        QPoint Offset;
    };
    QList<TPlaced> placed;
    const TKClass_IDList* ids = Object.SceneIDs();
    for (qsizetype i = 0; scenes && ids && i < scenes->Count(); ++i) {
        TKClass_SectionScene* scene = scenes->Scene(i);
        const quint8 kind = scene->SceneObjectType();
        // Distance rulers and ground-level lines span several objects, so CalculateDistanceRulers
        // and CalculateGroundLevelLines place them once all objects have their positions.
        if (!ids->HasID(scene->ID()) || kind == KLOT_SectionObjectInfo || kind == KLOT_PolyLine)
            continue;
        TKClass_GraphicElementar* element = SceneElement(Object, *scene);
        if (!element)
            continue;
        // An object may shift a scene just for itself; without stored positions the shift is zero.
        const QPoint offset = Object.ScenePositions() ? Object.ScenePositions()->GetPosition(scene->ID()) : QPoint();
        placed.append({scene, element, offset});
        // First pass: the element at its offsets.
        const qint32 width = element->GetSceneWide(scene->UserWide());
        // Held by the scene and not by the object, so the last object placed with this scene
        // determines it.
        scene->DefaultUserWide = element->GetSceneWide(-1);
        const qint32 height = 2 * pageHeight;
        const qint32 x = scene->OffsetX() + Object.PapX + offset.x();
        const qint32 y = scene->OffsetY() + Object.PapY + (OffsetsApply(kind) ? offset.y() : 0);
        TKClass_GraphicBasic* basic = element->Basic();
        if (auto* log = ObjectAs<TKClass_DrawLog>(element)) {
            // In column form the middle of the column is to lie on x, not the element's left edge.
            // With BasePX 30 and TRCBSWide 40 the element therefore starts 50 units further left.
            const qint32 d = log->IsColumnForm() ? basic->BasePX() + log->TRCBSWide / 2 : 0;
            Place(*element, x - d, y, width, height);
        } else if (auto* text = ObjectAs<TKClass_DrawVarText>(element)) {
            const TKClass_TextOut* out = text->TextO();
            const bool rich = out && out->TextParams() && out->TextParams()->AsRTF();
            // Rich text keeps the scene's width, while plain text starts with width 0. Both start
            // with height 0, and the second pass reads the size they have after the frame's
            // calculation.
            Place(*element, x, y, rich ? width : 0, 0);
        } else if (ObjectAs<TKClass_DrawDataSequence>(element) || ObjectAs<TKClass_DrawWell>(element)) {
            // Subtracting BasePX puts the element's base line, not its left edge, on the object's
            // position.
            Place(*element, x - basic->BasePX(), y, width, height);
        } else if (auto* depthScale = ObjectAs<TKClass_DrawDepthScale>(element)) {
            auto* sceneScale = ObjectAs<TKClass_DepthScale>(scene->GetSceneObject());
            TKClass_DepthScaleAxis* templateAxis = sceneScale ? sceneScale->Axis() : nullptr;
            TKClass_DepthScaleAxis* ownAxis = depthScale->DrawParam() ? depthScale->DrawParam()->Axis() : nullptr;
            // When the axis covers the height of the whole section, the scene's template is fitted
            // to MinNN and MaxNN and its range is copied to the element. All objects then share
            // one range instead of using their own depth.
            if (templateAxis && templateAxis->CrossSectionHeight()) {
                templateAxis->CheckCrossSectionHeight(MinNN, MaxNN);
                if (ownAxis) {
                    ownAxis->SetRangeFrom(templateAxis->RangeFrom());
                    ownAxis->SetRangeTo(templateAxis->RangeTo());
                }
            }
            Place(*element, x, y, width, height);
        } else if (kind == KLOT_EKGL || kind == KLOT_Symbol) {
            // These kinds take both width and height as set in the scene, not a calculated size.
            Place(*element, x, y, scene->UserWide(), scene->UserHeight());
        } else {
            Place(*element, x, y, width, height);
        }
    }
    const TKClass_GraphicObjects* children = frame->GroupObjects();
    // Calculates the elements while they are still at their first-pass positions. The second pass
    // depends on the resulting XWide, YWide and BasePY.
    if (children && children->Count() > 0) {
        frame->CalcDrawDC();
        frame->Explose(0);
    }

    // Second pass: vertical alignment, the plan size and the element extent.
    for (const TPlaced& entry : std::as_const(placed)) {
        TKClass_GraphicElementar* element = entry.Element;
        TKClass_GraphicBasic* basic = element->Basic();
        const quint8 kind = entry.Scene->SceneObjectType();
        if (auto* text = ObjectAs<TKClass_DrawVarText>(element)) {
            const TKClass_Font* font = text->Font();
            const quint16 angle = font ? font->FontAngle() : 0;
            const bool bottom = font && font->TextAlignBottom();
            const qint32 width = basic->XWide();
            // Rotated text that is not bottom-aligned is moved up by its own height, so that its
            // lower edge rests on the object's start. Unrotated text keeps its first-pass
            // position.
            if (!bottom && angle != 0) {
                basic->SetYPos(entry.Scene->OffsetY() + Object.PapY + entry.Offset.y() - basic->YWide());
                if (IsVerticalText(angle)) {
                    // For vertical text the alignment acts across the paper: centred text moves
                    // left by half its width and right-aligned text by all of it. With a width of
                    // 40 that is 20 or 40 units.
                    if (font->TextAlignCenter())
                        basic->SetXPos(basic->XPos() - width / 2);
                    else if (font->TextAlignRight())
                        basic->SetXPos(basic->XPos() - width);
                }
            } else if (bottom) {
                // Bottom-aligned text begins below the object's depth, allowance included,
                // whatever its angle.
                basic->SetYPos(entry.Scene->OffsetY() + Object.PapY + entry.Offset.y() + Object.PapYWide);
                if (IsVerticalText(angle)) {
                    // Here the shift goes to the right, the opposite of the text above the object.
                    if (font->TextAlignCenter())
                        basic->SetXPos(basic->XPos() + width / 2);
                    else if (font->TextAlignRight())
                        basic->SetXPos(basic->XPos() + width);
                }
            }
            // The position was set directly on Basic, so the element's extent has to be brought up
            // to date afterwards.
            element->SetExtention();
        } else if (kind == KLOT_ESondi || kind == KLOT_EDinCol || kind == KLOT_EAusbau || kind == KLOT_EProben) {
            // BasePY is where the element's own zero depth lies below its top edge. Subtracting it
            // brings that zero depth to PapY, so a header above it moves up: with PapY 400 and
            // BasePY 120 the element starts at 280.
            basic->SetYPos(entry.Scene->OffsetY() + Object.PapY - basic->BasePY());
            element->SetExtention();
        }
        const qint32 right = basic->XPos() + basic->XWide();
        const qint32 bottomEdge = basic->YPos() + basic->YWide();
        // The cut size covers the elements that remain when the section is broken off; the others
        // count only for the general extent below.
        if (element->KeepInSectionBreakOff()) {
            SchnittLCMM = std::max(SchnittLCMM, right);
            // The lower edge is the object's depth by default. Texts and KLOT_EKGL elements use
            // their real bottom edge, and report elements the end of their picture.
            qint32 lowest = basic->YPos() + Object.PapYWide;
            if (kind == KLOT_ESCText || kind == KLOT_EKGL)
                lowest = bottomEdge;
            else if (IKolvexReportElement* report = KolvexReportElementOf(element))
                lowest = report->GetPagePictEnd(1);
            SchnittHCMM = std::max(SchnittHCMM, lowest);
        }
        // The extents are shared by all objects of one recalculation; CheckSectionObjectsPositions
        // resets them beforehand, and rulers at the top are set from MinElementY.
        MinElementX = std::min(MinElementX, basic->XPos());
        MaxElementX = std::max(MaxElementX, right);
        if (ExtendsVertically(kind)) {
            MinElementY = std::min(MinElementY, basic->YPos());
            MaxElementY = std::max(MaxElementY, bottomEdge);
        }
    }
}

// Rebuilds each visible line from the objects' paper positions. A scene has one polyline for the
// whole section, which belongs to one object's frame but receives points from the others too.
void TKClass_Section::CalculateGroundLevelLines()
{
    const TKClass_SectionScenes* scenes = Scenes();
    const TKClass_SectionObjects* objects = SectionObjects();
    for (qsizetype s = 0; scenes && objects && s < scenes->Count(); ++s) {
        const TKClass_SectionScene* scene = scenes->Scene(s);
        if (!scene->Visible() || scene->SceneObjectType() != KLOT_PolyLine)
            continue;
        TKClass_DrawPolyLine* polyline = nullptr;
        for (qsizetype i = objects->Count() - 1; i >= 0; --i) {
            const TKClass_SectionObject* object = objects->Object(i);
            if (!object->CanUsedForConstruction())
                continue;
            if (!polyline) {
                polyline = ObjectAs<TKClass_DrawPolyLine>(SceneElement(*object, *scene));
                if (!polyline)
                    continue;
                // Emptied once, when the polyline is found, so that points from an earlier run do
                // not remain in the line.
                if (polyline->PolyPoints())
                    polyline->PolyPoints()->FreeAll();
            }
            if (TKClass_PolyPoints* points = polyline->PolyPoints())
                points->AddPoint(object->PapX, object->PapY, 0, 0, false);
        }
        // Calculated after the last point was added; doing it inside the loop would repeat the
        // work for each object.
        if (polyline)
            polyline->CalcDrawDC();
    }
}

// Fills one ruler per visible scene with a text for each usable object. It relies on SchnittHCMM
// and MinElementY, so the objects have to be placed first.
void TKClass_Section::CalculateDistanceRulers()
{
    const TKClass_SectionScenes* scenes = Scenes();
    TKClass_SectionObjects* objects = SectionObjects();
    if (!scenes || !objects)
        return;
    qint32 start = 0;
    qint32 end = 0;
    objects->GetObjectsStartEnd(start, end);
    // With a single object, start and end coincide; the ruler then gets a length of 10 units, or 1
    // mm, instead of none.
    if (start == end)
        end = start + kMinRulerLength;
    for (qsizetype s = 0; s < scenes->Count(); ++s) {
        const TKClass_SectionScene* scene = scenes->Scene(s);
        if (!scene->Visible() || scene->SceneObjectType() != KLOT_SectionObjectInfo)
            continue;
        TKClass_DrawSectionObjectInfo* ruler = nullptr;
        const TKClass_SectionObjectInfoOptions* options = nullptr;
        TKClass_SectionObjectTexts* texts = nullptr;
        for (qsizetype i = objects->Count() - 1; i >= 0; --i) {
            TKClass_SectionObject* object = objects->Object(i);
            if (!object->CanUsedForConstruction())
                continue;
            if (!ruler) {
                ruler = ObjectAs<TKClass_DrawSectionObjectInfo>(SceneElement(*object, *scene));
                TKClass_SectionObjectInfo* info = ruler ? ruler->SectionObjectInfo() : nullptr;
                // An incomplete ruler is given up again, so the search goes on with the next
                // object, and the code below can rely on options and texts being there.
                if (!info || !info->SectionObjectInfoOptions() || !info->SectionObjectTexts()) {
                    ruler = nullptr;
                    continue;
                }
                options = info->SectionObjectInfoOptions();
                texts = info->SectionObjectTexts();
                // Old texts are dropped when the ruler is found; the loop then adds the current
                // ones.
                texts->FreeAll();
                TKClass_GraphicBasic* basic = ruler->Basic();
                // The width is measured from the shifted left end. With start 500, end 1500 and
                // offsets of -50 and 50, the ruler begins at 450 and is 1550 - 450 = 1100 wide.
                const qint32 left = start + options->TextLineStartOffsetX();
                basic->SetXPos(left);
                basic->SetXWide(end + options->TextLineEndOffsetX() - left);
                // A bottom ruler hangs below the cut height. Any other sits above the highest
                // element: with MinElementY 300, a height of 80 and no offset it starts at 220 and
                // ends at 300.
                if (scene->SectionSceneYPosition() == ssyp_bottom)
                    basic->SetYPos(scene->OffsetY() + SchnittHCMM);
                else
                    basic->SetYPos(MinElementY + scene->OffsetY() - scene->UserHeight());
                basic->SetYWide(scene->UserHeight());
            }
            QString distance;
            // The first object has no predecessor, so its distance stays empty. Otherwise it is
            // the difference along the section: 62.5 after 40 gives 22.5.
            if (const TKClass_SectionObject* previous = objects->FindPreviousObjectInSection(i))
                distance = FloatToStrShortLocal(object->Abstand - previous->Abstand);
            const TKClass_KolvexObject* frameObject = RulerObjectOf(*object);
            // Hands the distance to the text macro as an additional value, because it belongs to a
            // pair of neighbours and not to the loaded object.
            const TKClass_KolvexObject::TTranslateValueList values{{kCalcDistance, distance}};
            const QString text =
                frameObject ? frameObject->TRANSLATE_GeneralData(options->TextMacro(), &values, {}, options->TranslateTRC())
                            : QString();
            // Added even when the text is empty, so an object without loaded data still has its
            // place on the ruler.
            texts->AddText(object->PapX, text);
        }
        if (ruler)
            ruler->CalcDrawDC();
    }
}

// Carries an edit in a scene over to the elements already generated from it, without rebuilding
// them. Codes outside the listed ranges are ignored, and 293 just marks the graphic for redrawing.
void TKClass_Section::SectionPropChange(TK_Kolvex* Sender, quint16 Code)
{
    TKClass_Graphic* graphic = ParentGraphic();
    if (!Sender || !graphic)
        return;
    // The sender may be nested deep inside the scene, such as a font or an axis, so the scene is
    // looked for among its parents.
    auto* scene = ObjectAs<TKClass_SectionScene>(Sender->GetParentClassSelf(ClassOf<TKClass_SectionScene>()));
    const bool applies = (Code >= 201 && Code <= 204) || (Code >= 209 && Code <= 213) || Code == 233;
    if (applies && scene) {
        graphic->ClearUpdateRectNew();
        // Gives the elements a device context to measure with, independent of any window; it lives
        // until the end of this block.
        TKolvexReferenceDC context;
        ScenePropertiesToGraphicObjects(*scene, Sender, Code, context.DC());
        graphic->SetGRLPagesC();
        graphic->IsBadGraph = true;
        graphic->IsChangedGraph = true;
    } else if (Code == 293) {
        graphic->IsBadGraph = true;
        graphic->IsChangedGraph = true;
    }
}

// Copies the scene's template to the matching element of each usable object, then recalculates as
// much as the code calls for and places the object again. Without a template or an entry for the
// scene's kind nothing is changed.
void TKClass_Section::ScenePropertiesToGraphicObjects(TKClass_SectionScene& Scene, TK_Kolvex* Sender, quint16 Code,
                                                      TKolvexDC& DC)
{
    TKClass_SectionObjects* objects = SectionObjects();
    const TK_Kolvex* sceneTemplate = Scene.GetSceneObject();
    const quint8 kind = Scene.SceneObjectType();
    const TKSectionElementClass* row = FindSectionElementClass(kind);
    if (!objects || !sceneTemplate || !row)
        return;
    if (kind == KLOT_SectionObjectInfo) {
        const auto* source = ObjectAs<TKClass_SectionObjectInfo>(const_cast<TK_Kolvex*>(sceneTemplate));
        for (qsizetype i = 0; source && i < objects->Count(); ++i) {
            const TKClass_SectionObject* object = objects->Object(i);
            if (!object->CanUsedForConstruction())
                continue;
            auto* ruler = ObjectAs<TKClass_DrawSectionObjectInfo>(SceneElement(*object, Scene));
            TKClass_SectionObjectInfo* info = ruler ? ruler->SectionObjectInfo() : nullptr;
            if (!info)
                continue;
            // Each part is copied only if both sides have it, so a missing option block, frame
            // style or font leaves the ruler's own in place.
            if (info->SectionObjectInfoOptions() && source->SectionObjectInfoOptions())
                info->SectionObjectInfoOptions()->AssignClass(source->SectionObjectInfoOptions());
            if (info->FrameStyle() && source->FrameStyle())
                info->FrameStyle()->AssignClass(source->FrameStyle());
            if (info->ObjectsFont() && source->ObjectsFont())
                info->ObjectsFont()->AssignClass(source->ObjectsFont());
            // The section has one ruler per scene, so the search ends with the first object that
            // holds it.
            break;
        }
        // Texts, width and height of the ruler depend on the copied options, so the rulers are
        // laid out anew instead of the objects.
        CalculateDistanceRulers();
        return;
    }
    for (qsizetype i = 0; i < objects->Count(); ++i) {
        TKClass_SectionObject* object = objects->Object(i);
        if (!object->CanUsedForConstruction())
            continue;
        TKClass_GraphicElementar* element = SceneElement(*object, Scene);
        if (!element)
            continue;
        // For these two kinds the full template is applied only with codes 203 and 204; the other
        // codes ask for a partial copy. The remaining kinds get the full template every time.
        const bool partial = (kind == KLOT_EKGL || kind == KLOT_ESondi) && Code != 203 && Code != 204;
        ApplySectionSceneTemplate(*element, *row, *sceneTemplate, partial);
        // These follow-ups come after the template was applied, because they derive further state
        // of the element from its new properties.
        if (auto* log = ObjectAs<TKClass_DrawLog>(element)) {
            if (Code == 210)
                log->SetNewBSWide();
            else if (Code == 211)
                log->SwitchDrawType();
        } else if (auto* well = ObjectAs<TKClass_DrawWell>(element)) {
            if (Code == 212)
                well->SetNewHorScale();
        } else if (auto* text = ObjectAs<TKClass_DrawVarText>(element)) {
            text->VIEW3D_HandlePropertyChange(Code);
        } else if (auto* sequence = ObjectAs<TKClass_DrawDataSequence>(element)) {
            sequence->ParamAxisChange();
        }
        // The codes fall into three grades of effort: a redraw, a calculation with the device
        // context, and a recalculation of the whole picture. Codes such as 210 and 233 call none
        // of them and rely on the steps before and after.
        switch (Code) {
        case 201:
        case 209:
            element->PropertyChangeRedraw(Sender);
            break;
        case 202:
        case 211:
        case 213:
            element->PropertyChangeCalcDraw(DC, Sender);
            break;
        case 203:
        case 204:
        case 212:
            element->PropertyChangeCalcDrawPict(DC);
            break;
        default:
            break;
        }
        // An edit can change an element's size or alignment, so the whole object goes through both
        // placing passes again with its stored distance and elevation.
        CheckSceneGraphicObjectsPositions(*object);
    }
}
