// Editing on the paint surface: the tools and their cursors, the selection commands, the
// keyboard move and the drops of object-manager nodes onto object frames. The geometry is the
// document's; the surface says when, repaints and reports.

#include "graphics/window/frames/Grform.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexGraphicNotificationSink.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LinkMap.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMNodeDrag.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDragMoveEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QRegion>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTreeWidget>

namespace Grform_Edit_impl {
namespace {

// The kMsg numbers name texts, for the message box or for undo steps and progress; the kCode
// numbers are the codes handed to Post.
constexpr quint16 kMsgEditPolygon = 1526;
constexpr quint16 kMsgChange = 1520;
constexpr quint16 kMsgRecalculation = 1494;
constexpr quint16 kCodeNodeDropped = 14;
constexpr quint16 kCodeLayer = kgpn_LayerChanged;
constexpr quint16 kCodeDataInput = 8;
constexpr quint16 kCodeShowDocument = 17;
constexpr quint16 kCodeSectionToolEnd = 23;
constexpr quint16 kCodeConvertFrame = 24;
constexpr quint16 kCodeSelection = kgpn_SelectionChanged;
constexpr quint16 kMsgMultiFrame = 2998;
constexpr quint16 kMsgSingleFrame = 1032;
constexpr quint16 kMsgConvertFrame = 4003;
constexpr quint16 kMsgConvertQuestion = 4004;
constexpr quint16 kMsgConvertNote = 4006;

// The pop-up menu's items in their order, with the messages of their captions.
struct TPopupItem {
    // The name becomes the action's object name. BuildPopupMenu, LanguageChanged and
    // PreparePopupMenu find the actions by it, so it must be unique within the menu.
    const char* Name;
    quint16 Caption;
};
// PreparePopupMenu holds one visibility flag per entry in this same order. An item added, removed
// or moved here needs the same change there.
constexpr TPopupItem kPopupItems[] = {
    {"PopCmdRefresh", 2043},     {"PopCmdInput", 1429},     {"PopCmdLayerSelEnd", 3277},
    {"PopCmdExcel", 7480},       {"PopCmdExplorer", 2890},  {"PopCmdToSFrame", 4003},
    {"PopCmdPrintSystemFrame", 5875}, {"PopCmdCSV", 4971},
};

// The element kind of a graphic element; KLOT_Null for none.
quint16 KindOf(const TKClass_GraphicElementar* Element)
{
    return Element ? ElementKindOf(*Element) : quint16(KLOT_Null);
}

// The node is the current item of the tree view that shows it; Tree is that view.
bool SelectedInItsTree(const TKOM_Elementar& Node, const QObject*& Tree)
{
    auto* item = TKolvexTreeNode::FromHandle(Node.TreeNodeUI());
    QTreeWidget* view = item ? item->treeWidget() : nullptr;
    // The view is reported even if the node is not its current item, and is null if the node has
    // no tree item.
    Tree = view;
    return view && view->currentItem() == item;
}

} // namespace
} // namespace Grform_Edit_impl

// ---------------------------------------------------------------------------------------------
// Tools

std::optional<qint32> TKGPaintForm::ToolCursor(TKL_OType Tool)
{
    // 0 stands for the plain arrow. An empty result means that the type has no cursor of its own,
    // and SetToolCursor then leaves the present cursor alone.
    switch (Tool) {
    case KLOT_Null: return 0;
    case KLOT_ZoomIn: return 3401;
    case KLOT_ZoomOut: return 3402;
    case KLOT_Line: return 3403;
    case KLOT_PolyLine: return 3404;
    case KLOT_PolyEdit: return 3405;
    case KLOT_Rectangle: return 3406;
    case KLOT_Circle: return 3407;
    case KLOT_Ellipse: return 3408;
    case KLOT_Text: return 3409;
    case KLOT_Picture: return 3410;
    case KLOT_Symbol: return 3411;
    case KLOT_SObjectFrame: return 3412;
    case KLOT_DinCol: return 3413;
    case KLOT_Ausbau: return 3414;
    case KLOT_Proben: return 3415;
    case KLOT_SCText: return 3416;
    case KLOT_MSkala: return 3417;
    case KLOT_GrundW: return 3418;
    case KLOT_Sondi: return 3419;
    case KLOT_Sonder: return 3420;
    case KLOT_VarPict: return 3421;
    case KLOT_LTable: return 3422;
    case KLOT_KGL: return 3423;
    case KLOT_PAN: return 3424;
    case KLOT_MObjectFrame: return 3425;
    case KLOT_SectionTool: return 3427;
    case KLOT_Legend: return 3428;
    default: return std::nullopt;
    }
}

void TKGPaintForm::SetToolCursor(TKL_OType Tool)
{
    const std::optional<qint32> number = ToolCursor(Tool);
    if (!number)
        return;
    FToolCursor = *number;
    // The arrow also stands in when there is no UI context or when the context lacks this cursor.
    // FToolCursor keeps the wanted number in either case.
    if (FToolCursor == 0 || !UiContext::Exists() || !UiContext::Get().HasCursor(FToolCursor))
        viewport()->setCursor(Qt::ArrowCursor);
    else
        viewport()->setCursor(UiContext::Get().Cursor(FToolCursor));
}

void TKGPaintForm::SetObjectType(TKL_OType AObjType)
{
    using namespace Grform_Edit_impl;
    // The same tool again only sets its cursor.
    if (AObjType == KLObjType) {
        SetToolCursor(AObjType);
        return;
    }
    // The old tool is wound up while KLObjType still names it. Only then is the type changed, the
    // new tool set up and the cursor set.
    if (FGraphic) {
        if (KLObjType == KLOT_PolyEdit && AObjType != KLOT_PolyEdit) {
            // The points' handles go; the edited polygon becomes an undo step.
            FullScreenRedraw();
            FGraphic->StoreToBackStream(QString(), kMsgEditPolygon, false);
        }
        // Zooming and panning are exempt, so that the picked layers survive a change of view in
        // the middle of the work. Changing to any other tool resets the picks.
        if (KLObjType == KLOT_SectionTool && AObjType != KLOT_SectionTool && AObjType != KLOT_ZoomIn
            && AObjType != KLOT_ZoomOut && AObjType != KLOT_PAN) {
            if (TKO_SectionTool* tool = FGraphic->SectionTool())
                tool->Reset();
            FGraphic->SetSectionToolStarted(false);
            FullScreenRedraw();
        }
    }
    KLObjType = AObjType;
    if (FGraphic) {
        if (AObjType == KLOT_Null) {
            SelectionChangedSelectUnknown();
        } else if (AObjType == KLOT_PolyEdit) {
            FullScreenRedraw();
        } else if (AObjType == KLOT_SectionTool) {
            // The section tool starts with nothing selected. Both the document's flag and the
            // tool's own flag are set, and the tool may be missing.
            UnSelectAll();
            FGraphic->SetSectionToolStarted(true);
            if (TKO_SectionTool* tool = FGraphic->SectionTool())
                tool->ToolStarted = true;
        }
    }
    SetToolCursor(AObjType);
}

// ---------------------------------------------------------------------------------------------
// Selection

void TKGPaintForm::SelectAll()
{
    if (!FGraphic)
        return;
    // The flags are set first and the document is told of the new selection afterwards, so that
    // what it derives from the selection matches the flags.
    FGraphic->SetAllSelectionFlag(true);
    FGraphic->K4_SelectionChangedSelectUnknown();
    FullScreenRedraw();
}

void TKGPaintForm::UnSelectAll()
{
    if (!FGraphic)
        return;
    FGraphic->K4_DoUnselectAll(nullptr, CreateScreenWorld());
    FullScreenRedraw();
}

void TKGPaintForm::SelectionChangedSelectUnknown()
{
    if (FGraphic)
        FGraphic->K4_SelectionChangedSelectUnknown();
}

void TKGPaintForm::SetSelectionToThisElement(TKClass_GraphicElementar* AElement)
{
    using namespace Grform_Edit_impl;
    // The old selection goes before the element is looked at, so calling this with null simply
    // clears the selection.
    UnSelectAll();
    if (!AElement || !FGraphic)
        return;
    TKClass_GraphicLayers* layers = FGraphic->GetGraphicLayers();
    const TKClass_GraphicBasic* basic = AElement->Basic();
    // Selection is asked for by active layer unless all layers are in use. With layer 1 active and
    // the element on layer 3, layer 3 is made active before the element is selected, and the
    // change is posted.
    if (layers && basic && !FGraphic->UseAllLayers() && basic->Layer() != layers->ActLayer()) {
        layers->SetActLayer(basic->Layer());
        FullScreenRedraw();
        Post(kCodeLayer, 0);
    }
    FGraphic->SetSelectionToThis(nullptr, CreateScreenWorld(), AElement);
    FullScreenRedraw();
}

void TKGPaintForm::PropUpper(bool GoHome)
{
    // The highlight is removed even if there is no document or nothing is selected.
    ClearHighlightElement();
    if (!FGraphic)
        return;
    if (GoHome) {
        UnSelectAll();
        GotToLayers();
        return;
    }
    // The way up goes from the selected element to a group that contains it, which then becomes
    // the selection. Without such a group the selection stays and the property tree goes to the
    // element itself.
    auto* element = ObjectAs<TKClass_GraphicElementar>(FGraphic->K4_SelectedElement);
    if (!element)
        return;
    auto* group = ObjectAs<TKClass_GraphicGroup>(element->GetParentClass(ClassOf<TKClass_GraphicGroup>()));
    TKClass_GraphicElementar* target = group ? static_cast<TKClass_GraphicElementar*>(group) : element;
    if (group)
        SetSelectionToThisElement(group);
    if (PropertyFrameHandler)
        PropertyFrameHandler->DoTVSelectNodeByObject(target);
}

bool TKGPaintForm::TVPropCanGoHome() const
{
    const TKolvexTreeView* tree = PropertyFrameHandler ? PropertyFrameHandler->PropertyTreeView() : nullptr;
    const auto* first = tree && tree->topLevelItemCount() > 0 ? static_cast<TKolvexTreeNode*>(tree->topLevelItem(0)) : nullptr;
    // The document pointer is converted to TK_Kolvex before it becomes void, because a base class
    // may lie at another address and the bare pointers would then differ. The result is true when
    // the tree's first node stands for something other than the document; an empty tree gives
    // false.
    return first && first->Data() != static_cast<void*>(static_cast<TK_Kolvex*>(FGraphic));
}

bool TKGPaintForm::TVPropCanGoUp() const
{
    return FGraphic && FGraphic->K4_SelectedElement;
}

void TKGPaintForm::GotToLayers()
{
    if (PropertyFrameHandler && FGraphic && FGraphic->GetGraphicLayers())
        PropertyFrameHandler->DoTVSelectNodeByObject(FGraphic->GetGraphicLayers());
}

void TKGPaintForm::GotToPageParams()
{
    // The page, its parameters and the property frame may each be missing; the call then does
    // nothing.
    TKClass_GraphicPage* page = GraphicPage();
    if (PropertyFrameHandler && page && page->PageParams())
        PropertyFrameHandler->DoTVSelectNodeByObject(page->PageParams());
}

bool TKGPaintForm::SelectedElementHasType(quint16 WhatType) const
{
    return FGraphic && FGraphic->K4_SelectedElementHasType(WhatType);
}

bool TKGPaintForm::SelectedElementIsFrame() const
{
    return SelectedElementHasType(KLOT_SObjectFrame) || SelectedElementHasType(KLOT_MObjectFrame);
}

bool TKGPaintForm::GraphicHasElements() const
{
    const TKClass_GraphicObjects* objects = FGraphic ? FGraphic->GetGraphicObjects() : nullptr;
    return objects && objects->Count() > 0;
}

bool TKGPaintForm::GraphicHasReports() const
{
    // Elements of the kind KLOT_ELTable are what counts as a report here.
    return FGraphic && FGraphic->K4_CountElementsByType(KLOT_ELTable) > 0;
}

bool TKGPaintForm::GraphicHasSectionLine() const
{
    // A master section alone is not enough; the model must also report points for it.
    TK_Kolvex* section = FGraphic ? FGraphic->GetMasterCross() : nullptr;
    return section && SectionSitePlanModel().SectionHasPoints(section);
}

bool TKGPaintForm::AllowFuncForSel() const
{
    // This is the common gate of Duplicate and the fixing commands. It includes the test for a
    // document, so those that call it may use FGraphic without a further check.
    return FGraphic && FGraphic->CanEdit() && FGraphic->K4_CountSelected > 0;
}

bool TKGPaintForm::CanSelectEqual() const
{
    return FGraphic && FGraphic->CanSelectEqual();
}

void TKGPaintForm::SelectEqualObj()
{
    if (!FGraphic)
        return;
    // The document names the kind by which the selection can be extended. 0 means there is none,
    // and the selection stays as it is.
    const quint16 kind = FGraphic->K4_GetEqualSelectedObjects();
    if (kind == 0)
        return;
    FGraphic->K4_SelectEqualObjects(nullptr, CreateScreenWorld(), kind);
    FullScreenRedraw();
}

// ---------------------------------------------------------------------------------------------
// Keyboard

void TKGPaintForm::KeyboardMoveSelected(qint32 X, qint32 Y)
{
    if (!FGraphic)
        return;
    // One world serves the move, the alignment check and the drawing, so that all three work with
    // the same scale and scroll position.
    const TWO_System world = CreateScreenWorld();
    QRegion region;
    // False means that nothing was moved; there is then no area to repaint.
    if (!FGraphic->KeyboardMoveSelectedObjects(world, X, region, Y))
        return;
    // The flag must be set before repaint, which runs the paint event at once and not later as
    // update does. The alignment marks drawn next therefore go over a picture that already shows
    // the new position.
    FBufferDirty = true;
    viewport()->repaint(region);
    if (FGraphic->CheckShowPositionAligns(world)) {
        std::unique_ptr<TKolvexDC> dc = CreateOverlayDC();
        FGraphic->DrawPositionAligns(world, *dc);
        // The overlay's device context is released before the update is requested, so its drawing
        // is finished by then.
        dc.reset();
        viewport()->update();
    }
}

void TKGPaintForm::UnDrawPositionAligns()
{
    // Without marks on the overlay there is nothing to take away, and no device context is
    // created.
    if (!FGraphic || !FGraphic->HasDrawPositionAligns())
        return;
    const TWO_System world = CreateScreenWorld();
    std::unique_ptr<TKolvexDC> dc = CreateOverlayDC();
    FGraphic->UnDrawPositionAligns(world, *dc);
    dc.reset();
    viewport()->update();
}

void TKGPaintForm::DeleteKnoten()
{
    // A point can be deleted only while the polygon tool is active and the selected element is a
    // polyline; otherwise the pointer stays null and the method returns.
    auto* polyline = FGraphic && InPolyEdit() ? ObjectAs<TKClass_DrawPolyLine>(FGraphic->K4_SelectedElement) : nullptr;
    TKRect changed;
    if (!polyline || !polyline->DeleteActKnoten(changed))
        return;
    FGraphic->IsBadGraph = true;
    // RectRedraw takes no argument. The area has to be in InvRect before the call.
    InvRect = changed;
    RectRedraw();
}

// ---------------------------------------------------------------------------------------------
// Commands on the selection

void TKGPaintForm::ArangeForward()
{
    if (!FGraphic)
        return;
    // The document writes the area it changed into InvRect, and RectRedraw repaints just that. The
    // other arranging, grouping and deleting commands below work in the same way.
    FGraphic->ArangeForward(InvRect);
    RectRedraw();
}

void TKGPaintForm::ArangeBackward()
{
    if (!FGraphic)
        return;
    FGraphic->ArangeBackward(InvRect);
    RectRedraw();
}

void TKGPaintForm::ArangeLayerForward()
{
    if (!FGraphic)
        return;
    FGraphic->ArangeLayerForward(InvRect);
    RectRedraw();
}

void TKGPaintForm::ArangeLayerBackward()
{
    if (!FGraphic)
        return;
    FGraphic->ArangeLayerBackward(InvRect);
    RectRedraw();
}

// Arranging needs at least two selected single frames among the top-level elements. The search
// stops at the second one, since more would not change the answer.
bool TKGPaintForm::AllowArangeNN() const
{
    if (!FGraphic || !FGraphic->CanEdit())
        return false;
    const TKClass_GraphicObjects* objects = FGraphic->GetGraphicObjects();
    const quint8 layer = FGraphic->ActLayer();
    const bool allLayers = FGraphic->UseAllLayers();
    qint32 frames = 0;
    for (qsizetype i = 0; objects && i < objects->Count() && frames < 2; ++i) {
        const auto* frame = ObjectAs<TKClass_SObjectFrame>(objects->Element(i));
        if (frame && frame->IsSelected(layer, allLayers))
            ++frames;
    }
    return frames > 1;
}

void TKGPaintForm::ArangeNN()
{
    // The condition is checked again here, so a call with fewer than two frames has no effect. The
    // repaint follows only if the document reports success.
    if (AllowArangeNN() && FGraphic->DoArangeNN())
        FullScreenRedraw();
}

bool TKGPaintForm::CanCreateGroup() const
{
    return FGraphic && FGraphic->CanCreateGroup();
}

void TKGPaintForm::CreateGroup()
{
    // The query is false without a document, so it also covers the use of FGraphic below.
    // DestroyGroup and JoinGroups rely on their queries in the same way.
    if (!CanCreateGroup())
        return;
    FGraphic->CreateGroup(InvRect);
    RectRedraw();
}

bool TKGPaintForm::CanDestroyGroup() const
{
    return FGraphic && FGraphic->CanDestroyGroup();
}

void TKGPaintForm::DestroyGroup()
{
    if (!CanDestroyGroup())
        return;
    FGraphic->DestroyGroup(InvRect);
    RectRedraw();
}

bool TKGPaintForm::CanJoinGroups() const
{
    return FGraphic && FGraphic->CanJoinGroups();
}

void TKGPaintForm::JoinGroups()
{
    if (!CanJoinGroups())
        return;
    FGraphic->JoinGroups(InvRect);
    RectRedraw();
}

void TKGPaintForm::FixGroup()
{
    if (!AllowFuncForSel())
        return;
    // Fixing and unfixing share one document method: false disables the group's elements, true in
    // UnFixGroup enables them.
    FGraphic->EnableDisableGroupElements(false, InvRect);
    RectRedraw();
}

void TKGPaintForm::UnFixGroup()
{
    if (!AllowFuncForSel())
        return;
    FGraphic->EnableDisableGroupElements(true, InvRect);
    RectRedraw();
}

void TKGPaintForm::Fixieren(bool DoBackStreaming)
{
    if (!AllowFuncForSel())
        return;
    // This call gives back no area, unlike the group commands, so the whole surface is redrawn.
    FGraphic->FixSelectedObjects(DoBackStreaming);
    FullScreenRedraw();
}

void TKGPaintForm::UnFixieren(bool DoBackStreaming)
{
    if (!AllowFuncForSel())
        return;
    FGraphic->UnFixSelectedObjects(DoBackStreaming);
    FullScreenRedraw();
}

bool TKGPaintForm::AllowEditCutDelete() const
{
    if (!FGraphic || !FGraphic->CanEdit())
        return false;
    const TKClass_GraphicObjects* objects = FGraphic->GetGraphicObjects();
    const quint8 layer = FGraphic->ActLayer();
    const bool allLayers = FGraphic->UseAllLayers();
    // What the document's delete takes: selected top-level elements and the selected children
    // of unselected groups that allow it.
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        TKClass_GraphicElementar* element = objects->Element(i);
        if (!element)
            continue;
        if (element->IsSelected(layer, allLayers))
            return true;
        // Only a group that is not selected itself gets here. Its direct children are examined,
        // but not those of a group nested in it. A selected child makes deleting possible only if
        // it also allows deletion inside a group.
        const auto* group = ObjectAs<TKClass_GraphicGroup>(element);
        const TKClass_GraphicObjects* children = group ? group->GroupObjects() : nullptr;
        for (qsizetype c = 0; children && c < children->Count(); ++c) {
            const TKClass_GraphicElementar* child = children->Element(c);
            if (child && child->IsSelected(layer, allLayers) && child->CanDeleteInGroup())
                return true;
        }
    }
    return false;
}

void TKGPaintForm::DeleteSelected(bool FromCut)
{
    using namespace Grform_Edit_impl;
    // Nothing is deleted while a polyline is being drawn. The remaining condition is the one that
    // enables the menu command.
    if (!FGraphic || KLObjType == KLOT_PolyLine || !AllowEditCutDelete())
        return;
    // The document announces each element before it frees it (OnElementDeleted), so the
    // highlight, the right-click target and the drop target never outlive it.
    FGraphic->DeleteSelected(FromCut, InvRect);
    RectRedraw();
    // The deleted elements were the selection, so the change is posted once they are gone and the
    // area is repainted.
    Post(kCodeSelection, 0);
}

void TKGPaintForm::Duplicate()
{
    using namespace Grform_Edit_impl;
    // AllowFuncForSel looks only at the count of selected elements, whereas deleting also searches
    // the groups' children.
    if (!FGraphic || KLObjType == KLOT_PolyLine || !AllowFuncForSel())
        return;
    {
        // The inner block ends the busy cursor before the repaint and the message.
        TKBusyCursorScope busy;
        FGraphic->Clone(CreateScreenWorld(), InvRect);
    }
    RectRedraw();
    Post(kCodeSelection, 0);
}

bool TKGPaintForm::AssignPropsFromPalette()
{
    if (!FGraphic)
        return false;
    // The elements' places before and after the change are repainted.
    FGraphic->ClearUpdateRectNew();
    // The elements are remembered so that the same ones are measured twice. An element that grows
    // from a width of 100 to 150 adds both extents; one that shrinks still has its former edge
    // repainted.
    QList<const TKClass_GraphicElementar*> selected;
    if (const TKClass_GraphicObjects* objects = FGraphic->GetGraphicObjects()) {
        for (const TKClass_GraphicElementar* element : objects->AllElements())
            if (element->IsSelected(FGraphic->ActLayer(), FGraphic->UseAllLayers()))
                selected.append(element);
    }
    for (const TKClass_GraphicElementar* element : selected)
        FGraphic->UniteUpdateRectNew(element->ExtR);
    // If no property was assigned, the method ends here without a repaint.
    if (!FGraphic->AssignPropsFromPalette())
        return false;
    for (const TKClass_GraphicElementar* element : selected)
        FGraphic->UniteUpdateRectNew(element->ExtR);
    GraphicUpdRectNewRedraw();
    return true;
}

bool TKGPaintForm::ChangeFrameType()
{
    using namespace Grform_Edit_impl;
    // The frame is the element of the last right click. KindOf accepts null, so the check for a
    // missing frame can follow together with the others.
    auto* frame = ObjectAs<TKClass_GraphicGroup>(RightInfo.RightElement);
    const quint16 kind = KindOf(frame);
    if (!FGraphic || !frame || !IsObjectFrameKind(kind))
        return false;
    const bool fromMulti = kind == KLOT_MObjectFrame;
    // The question names the present type first and the new one second, so a multi frame is asked
    // about as multi to single.
    const QString question =
        FormatMessagePattern(MessageText(kMsgConvertQuestion),
                             {MessageText(fromMulti ? kMsgMultiFrame : kMsgSingleFrame),
                              MessageText(fromMulti ? kMsgSingleFrame : kMsgMultiFrame)})
        + QStringLiteral("\n\n") + MessageText(kMsgConvertNote);
    // Any answer other than Yes leaves the frame unchanged and returns false.
    if (MsgBoxAsk(question, MessageText(kMsgConvertFrame), {mbYes, mbNo}, mbYes, mtConfirmation) != mrYes)
        return false;
    // The old frame is announced before it is freed: the right-click target goes with it.
    FGraphic->ChangeFrame(frame, InvRect);
    RectRedraw();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Drops from the object manager

TKOM_Elementar* TKGPaintForm::AcceptedDragNode(const QMimeData* Data, const QObject* Source) const
{
    using namespace Grform_Edit_impl;
    // Pages that show a layout list, documents that belong to one and quick layouts take no drops
    // at all.
    if (!FGraphic || IsLayoutListPage() || FGraphic->IsInLayoutList() || FGraphic->IsQuickLayout())
        return nullptr;
    // An explicitly set root comes first. Otherwise the parents are searched upwards for the
    // nearest method form that has a database tree; a form without one does not end the search.
    TKOM_Elementar* root = DragNodeRoot;
    if (!root) {
        for (QWidget* w = parentWidget(); w && !root; w = w->parentWidget())
            if (auto* form = qobject_cast<TKolvexMethodForm*>(w))
                root = form->KOMDB_Databases;
    }
    TKOM_Elementar* node = root ? KOMNodeOfMimeData(Data, *root) : nullptr;
    const QObject* tree = nullptr;
    // The dragged data only name a node. It is accepted only as the current item of the tree that
    // shows it, which ties the data to what the user is dragging.
    if (!node || !SelectedInItsTree(*node, tree))
        return nullptr;
    // If Qt knows the source widget, it must be the node's own tree. Qt gives no source for a drag
    // from another application, and this comparison is then skipped.
    if (Source && Source != tree)
        return nullptr;
    return node;
}

TKClass_GraphicElementar* TKGPaintForm::DragOverNode(TKOM_Elementar* Node, const QPoint& Pos) const
{
    if (!Node || !FGraphic)
        return nullptr;
    // The node decides which frame kinds may take it. One that permits only tkomdd_SingleFrame
    // makes the document look for KLOT_SObjectFrame alone, and a node that permits neither is
    // refused before the search.
    TKL_OTypeSet kinds;
    if (Node->CanDragDrop(tkomdd_SingleFrame))
        kinds.set(KLOT_SObjectFrame);
    if (Node->CanDragDrop(tkomdd_MultiFrame))
        kinds.set(KLOT_MObjectFrame);
    if (kinds.none())
        return nullptr;
    bool accept = false;
    TKClass_GraphicElementar* frame = FGraphic->DragOver(CreateScreenWorld(), Pos, accept, kinds);
    // The frame counts only if the document accepts it as well.
    return accept ? frame : nullptr;
}

bool TKGPaintForm::DropNode(const QMimeData* Data, const QObject* Source, const QPoint& Pos,
                            Qt::KeyboardModifiers Modifiers)
{
    using namespace Grform_Edit_impl;
    // The drop only records its target and announces it; the data are set later through the
    // SetKOMObjectToDragDrop methods. The drag event can thus end before any data are loaded.
    TKOM_Elementar* node = AcceptedDragNode(Data, Source);
    // A failed drop also overwrites the former target with null, so no earlier frame remains as
    // the destination.
    DragDropDest = DragOverNode(node, Pos);
    if (!DragDropDest)
        return false;
    // The serial number is kept and not the pointer, because the tree may change before the posted
    // message is handled. DroppedNode looks the node up again.
    FDropSerial = node->NodeSerial();
    FDropCtrl = Modifiers.testFlag(Qt::ControlModifier);
    Post(kCodeNodeDropped, 0);
    return true;
}

TKOM_Elementar* TKGPaintForm::DroppedNode() const
{
    // The root is found in the same order as in AcceptedDragNode, so the serial number is looked
    // up in the tree it came from. Null means there is no root or the node is gone.
    TKOM_Elementar* root = DragNodeRoot;
    if (!root) {
        for (QWidget* w = parentWidget(); w && !root; w = w->parentWidget())
            if (auto* form = qobject_cast<TKolvexMethodForm*>(w))
                root = form->KOMDB_Databases;
    }
    return root ? KOMFindNodeBySerial(*root, FDropSerial) : nullptr;
}

void TKGPaintForm::dragEnterEvent(QDragEnterEvent* event)
{
    // Entering only asks whether the data are a node that may go here; the frame is found on
    // each move.
    if (AcceptedDragNode(event->mimeData(), event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TKGPaintForm::dragMoveEvent(QDragMoveEvent* event)
{
    TKOM_Elementar* node = AcceptedDragNode(event->mimeData(), event->source());
    // The answer is worked out anew for each position, so the drop cursor follows the frames. A
    // refused node arrives as null and finds no frame.
    if (DragOverNode(node, event->position().toPoint()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TKGPaintForm::dropEvent(QDropEvent* event)
{
    // Accepting means that the target was recorded and the message posted, not that the frame
    // already has its data.
    if (DropNode(event->mimeData(), event->source(), event->position().toPoint(), event->modifiers()))
        event->acceptProposedAction();
    else
        event->ignore();
}

bool TKGPaintForm::DragDropDestIsSingleFrame() const
{
    return ObjectAs<TKClass_SObjectFrame>(DragDropDest) != nullptr;
}

bool TKGPaintForm::DragDropDestIsMultiFrame() const
{
    return ObjectAs<TKClass_MObjectFrame>(DragDropDest) != nullptr;
}

void TKGPaintForm::RefreshAfterDrop()
{
    if (!FGraphic)
        return;
    FGraphic->K4_RefreshSelectedObjName();
    FGraphic->K4_CoordChangedUnknown();
    FGraphic->SetGRLPagesC();
    // Layouts are left out of this flag; all other documents are marked after a drop.
    if (!FGraphic->IsLayout())
        FGraphic->IsBadGraph = true;
    FullScreenRedraw();
}

void TKGPaintForm::SetKOMObjectToDragDropSFrame(IKolvexGraphicDataNode* KOMObject)
{
    using namespace Grform_Edit_impl;
    auto* frame = ObjectAs<TKClass_SObjectFrame>(DragDropDest);
    // A target of another kind ends the call without a change, since ObjectAs then gives null. The
    // same holds for multi frames below.
    if (!frame || !FGraphic)
        return;
    try {
        frame->JoinedObjectFromKOM(KOMObject);
        const TKClass_GraphicBasic* basic = frame->Basic();
        FGraphic->StoreToBackStream((basic ? basic->ElementName() : QString()) + QLatin1Char(' '), kMsgChange, false);
    } catch (...) {
        // Loading may fail after part of the frame has changed, so the names, coordinates, pages
        // and picture are refreshed before the exception goes on. No undo step is stored if the
        // loading itself failed.
        RefreshAfterDrop();
        throw;
    }
    RefreshAfterDrop();
}

void TKGPaintForm::SetKOMObjectToDragDropMFrame(IKolvexGraphicDataNode* KOMObject, bool AppendData)
{
    using namespace Grform_Edit_impl;
    auto* frame = ObjectAs<TKClass_MObjectFrame>(DragDropDest);
    if (!frame || !FGraphic)
        return;
    try {
        frame->HandleDataFromNode(KOMObject, AppendData);
        // The frame is told of its new objects before the undo step is stored, so the step holds
        // the finished state.
        frame->ObjectsChanged();
        const TKClass_GraphicBasic* basic = frame->Basic();
        FGraphic->StoreToBackStream((basic ? basic->ElementName() : QString()) + QLatin1Char(' '), kMsgChange, false);
        // The link map's service query is emptied so that nothing from before the new data stays
        // in it. There may be no link map.
        if (TKClass_LinkMapItems* links = FGraphic->LinkMapItems())
            links->ServiceQuery.clear();
    } catch (...) {
        RefreshAfterDrop();
        throw;
    }
    RefreshAfterDrop();
}

bool TKGPaintForm::DragDropCheckSetToSingleFrame()
{
    DragDropDest = nullptr;
    // The document's first single frame becomes the target as if a node had been dropped on it, so
    // SetKOMObjectToDragDropSFrame can follow without a mouse drop. The former target is cleared
    // first, and false means there is no such frame.
    if (FGraphic)
        DragDropDest = FGraphic->K4_GetFirstGroupByType(OTypeSet({KLOT_SObjectFrame}));
    return DragDropDest != nullptr;
}

void TKGPaintForm::SetObjectToFirstFrame(IKolvexGraphicDataNode* KOMClass, bool ShowProgress)
{
    using namespace Grform_Edit_impl;
    if (!FGraphic)
        return;
    // The progress scope is created only on request. As a local object it ends with the method,
    // also when an exception leaves it.
    std::optional<TKActionScope> action;
    if (ShowProgress)
        action.emplace(kMsgRecalculation, 1, kdaOpt_AllowCancel);
    try {
        FGraphic->SetObjectToFirstFrame(KOMClass);
    } catch (...) {
        // The surface is redrawn after a failure too, since the frame may have changed before the
        // exception.
        FullScreenRedraw();
        throw;
    }
    FullScreenRedraw();
}

// ---------------------------------------------------------------------------------------------
// Pop-up menu

void TKGPaintForm::BuildPopupMenu()
{
    using namespace Grform_Edit_impl;
    // The surface is the menu's parent, so Qt deletes the menu together with it.
    FPopupMenu = new QMenu(this);
    FPopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    for (const TPopupItem& item : kPopupItems) {
        QAction* action = FPopupMenu->addAction(MessageText(item.Caption));
        action->setObjectName(QString::fromLatin1(item.Name));
    }
    // A failing action reaches the program's error display, never the menu's own code.
    const auto on = [this](const char* Name, auto Slot) {
        // The action is found by name, so each name used below must match one in kPopupItems. With
        // the surface as context object, Qt drops the connection when the surface is destroyed.
        connect(FPopupMenu->findChild<QAction*>(QString::fromLatin1(Name)), &QAction::triggered, this, [this, Slot] {
            try {
                Slot();
            } catch (...) {
                HandleCurrentException(this);
            }
        });
    };
    // The element is read when an action runs, not when the menu is built. It is therefore the
    // target of the latest right click, or null if that has gone.
    const auto element = [this] { return ObjectAs<TKClass_GraphicElementar>(RightInfo.RightElement); };
    on("PopCmdRefresh", [this] { PopCmdRefresh(); });
    // The kind of the clicked element travels with the message; without an element it is
    // KLOT_Null.
    on("PopCmdInput", [this, element] { Post(kCodeDataInput, KindOf(element())); });
    on("PopCmdLayerSelEnd", [this] { Post(kCodeSectionToolEnd, 0); });
    on("PopCmdExcel", [element] {
        if (TKClass_GraphicElementar* e = element())
            e->ExportToExcel();
    });
    on("PopCmdExplorer", [this] { Post(kCodeShowDocument, 0); });
    on("PopCmdToSFrame", [this] { Post(kCodeConvertFrame, 0); });
    on("PopCmdCSV", [element] {
        if (TKClass_GraphicElementar* e = element())
            e->ExportToCSV();
    });
    // "Copy frame" has no action: it is never shown.
}

void TKGPaintForm::LanguageChanged()
{
    using namespace Grform_Edit_impl;
    // Only the captions change. The object names stay, so the connections and the search by name
    // keep working. The menu must have been built before.
    for (const TPopupItem& item : kPopupItems)
        if (QAction* action = FPopupMenu->findChild<QAction*>(QString::fromLatin1(item.Name)))
            action->setText(MessageText(item.Caption));
}

qint32 TKGPaintForm::PreparePopupMenu()
{
    using namespace Grform_Edit_impl;
    auto* element = ObjectAs<TKClass_GraphicElementar>(RightInfo.RightElement);
    const quint16 kind = KindOf(element);
    // A missing document is treated like a quick layout, which hides the commands for refreshing
    // and for data input.
    const bool quick = !FGraphic || FGraphic->IsQuickLayout();
    const bool frame = element && IsObjectFrameKind(kind);
    // A value of -1 means that the click carries no parameter, and commands that need one stay
    // hidden.
    const bool param = element && RightInfo.RightIParam != -1;
    const TKO_SectionTool* tool = FGraphic ? FGraphic->SectionTool() : nullptr;
    const bool exports = element && element->CanExportToExcel();
    // The flags follow the order of kPopupItems. A right click on an exportable frame of a normal
    // document shows refresh, both exports and the conversion, so the count is 4; on a quick
    // layout refresh is missing and it is 3.
    const bool shown[] = {
        frame && !quick,
        !quick && IsLayoutListPage() && param
            && (kind == KLOT_EDinCol || kind == KLOT_EAusbau || kind == KLOT_EProben || kind == KLOT_ESondi
                || kind == KLOT_ELTable),
        KLObjType == KLOT_SectionTool && tool && tool->SectionToolItems().Count() > 1,
        exports,
        kind == KLOT_EVarPict && param,
        frame,
        false,
        exports,
    };
    qint32 count = 0;
    for (size_t i = 0; i < std::size(kPopupItems); ++i) {
        QAction* action = FPopupMenu->findChild<QAction*>(QString::fromLatin1(kPopupItems[i].Name));
        // Every action is set on each call, so nothing remains visible from the previous right
        // click.
        action->setVisible(shown[i]);
        count += shown[i] ? 1 : 0;
    }
    return count;
}

void TKGPaintForm::ShowPopupMenu(const QPoint& ScreenPos)
{
    // Without a visible item no empty menu opens, and the element is not highlighted either.
    if (PreparePopupMenu() == 0)
        return;
    if (auto* element = ObjectAs<TKClass_GraphicElementar>(RightInfo.RightElement))
        SetHighlightElement(element, 1);
    // The call returns at once while the menu is still open, so the highlight cannot be removed
    // here.
    FPopupMenu->popup(ScreenPos);
}

void TKGPaintForm::PopCmdRefresh()
{
    auto* frame = ObjectAs<TKClass_GraphicGroup>(RightInfo.RightElement);
    if (!frame || !FGraphic)
        return;
    // Errors of earlier actions are cleared first, so the display at the end shows only those of
    // this refresh.
    EXCEPTION_ClearStack();
    try {
        frame->RefreshData(true);
    } catch (const EKolvexError& error) {
        // An error that carries a list adds all of its entries; one with an empty list adds its
        // single message.
        FGraphic->ExceptionStack.append(error.Errors().isEmpty() ? QStringList{error.Message()} : error.Errors());
    } catch (const std::exception& error) {
        FGraphic->ExceptionStack.append(QString::fromUtf8(error.what()));
    }
    // These steps also run after a caught error, because the frame may have been refreshed in
    // part. The errors are shown last, over the redrawn surface.
    FGraphic->K4_RefreshSelectedObjName();
    FGraphic->K4_CoordChangedUnknown();
    FGraphic->SetGRLPagesC();
    FullScreenRedraw();
    EXCEPTION_Show();
}

// ---------------------------------------------------------------------------------------------
// Section tool

void TKGPaintForm::SectionToolEnd()
{
    constexpr quint16 kCodeSectionTool = 22;
    TKO_SectionTool* tool = FGraphic ? FGraphic->SectionTool() : nullptr;
    if (!tool)
        return;
    TKOwned<TKClass_SignOutLine> sign = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
    // The connection is prepared in a local object, which the document gets by reference. If it
    // cannot be prepared, nothing is added and the tool is only reset.
    if (tool->PrepareConnection(*sign)) {
        // The automatic fill adds the polygon without a question. Otherwise the dialog decides,
        // and without a dialog nothing is added.
        bool add = tool->AutoFillOK;
        if (!add && SectionToolDialog) {
            const QScreen* screen = QGuiApplication::primaryScreen();
            add = SectionToolDialog(*FGraphic, *sign, screen ? screen->geometry().center() : QPoint());
        }
        if (add) {
            const TWO_System world = CreateScreenWorld();
            std::unique_ptr<TKolvexDC> dc = CreateOverlayDC();
            // The update area is emptied first so that it covers only the new polygon. The device
            // context is released before that area is redrawn.
            FGraphic->ClearUpdateRectNew();
            FGraphic->AddSectionToolPoly(*dc, world, *sign);
            dc.reset();
            GraphicUpdRectNewRedraw();
        }
    }
    // The picked layers' handles go with the repaint of the overlay.
    FGraphic->ResetSectionTool();
    // Resetting is followed by a new start, whether or not a polygon was added, so the user can
    // pick the next layers without choosing the tool again.
    FGraphic->SetSectionToolStarted(true);
    FullScreenRedraw();
    Post(kCodeSectionTool, 0);
}

void TKGPaintForm::COM_OpenGraphicFile(const QString& Parameters)
{
    if (!FGraphic)
        return;
    // If the document names an element, the view zooms to it; otherwise the whole surface is
    // redrawn.
    if (const TKClass_GraphicElementar* element = FGraphic->COM_OpenGraphicFile(Parameters))
        ZoomToElement(element);
    else
        FullScreenRedraw();
}
