// The paint surface: change codes of the property frames.
#include "graphics/window/frames/Grform.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/charts/TK_DrawDataSequence.h"
#include "graphics/document/KolvexGraphicGroupData.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/document/TK_DrawPicture.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "graphics/document/TK_QVConfigs.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/logs/TK_DrawWell.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "graphics/window/KL_TC.h"
#include "graphics/window/TK_QVLayouts.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtGui/QBrush>
#include <QtGui/QPen>
#include <QtGui/QRegion>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <array>
#include <memory>

namespace Grform_Props_impl {
namespace {

using R = TKPropReaction;

// kMsgChange names the undo steps of element and frame changes. The other two belong to the
// progress display of the range recalculation.
constexpr quint16 kMsgChange = 1520;
constexpr quint16 kMsgProgressTitle = 1098;
constexpr quint16 kMsgRecalculation = 1494;

// Codes posted to the window.
constexpr quint16 kCodeCoordinates = 3;
constexpr quint16 kCodeDissolveGroup = 29;

// Each row holds a code, its reaction, then optionally the message of the undo step and an
// argument. Several codes may share one reaction, as 216 to 220 do, and the argument tells
// variants apart: 251 fixes the selection, 264 with argument 1 fixes the children of groups.
// FindPropChangeRow takes the first match, so a code must stand only once in a table.
constexpr std::array kGeneralTable{
    TKPropChangeRow{101, R::Highlight},
    TKPropChangeRow{102, R::Select},
    TKPropChangeRow{201, R::Redraw},
    TKPropChangeRow{202, R::CalcDraw},
    TKPropChangeRow{203, R::CalcPict},
    TKPropChangeRow{204, R::CalcPictSelectors},
    TKPropChangeRow{205, R::Selectors},
    TKPropChangeRow{206, R::Scale},
    TKPropChangeRow{207, R::Range},
    TKPropChangeRow{208, R::Name},
    TKPropChangeRow{209, R::FillPreview},
    TKPropChangeRow{210, R::LogWidth},
    TKPropChangeRow{211, R::LogDrawType},
    TKPropChangeRow{212, R::WellScale},
    TKPropChangeRow{213, R::ValueAxis},
    TKPropChangeRow{214, R::PictureScale},
    TKPropChangeRow{216, R::PictureEffects},
    TKPropChangeRow{217, R::PictureEffects},
    TKPropChangeRow{218, R::PictureEffects},
    TKPropChangeRow{219, R::PictureEffects},
    TKPropChangeRow{220, R::PictureEffects},
    TKPropChangeRow{250, R::PagePosition},
    TKPropChangeRow{251, R::FixSelection},
    TKPropChangeRow{252, R::ReleaseSelection},
    TKPropChangeRow{253, R::Coordinates},
    TKPropChangeRow{254, R::AnchorPoints},
    TKPropChangeRow{255, R::PositionMark},
    TKPropChangeRow{256, R::ArrangeForward},
    TKPropChangeRow{257, R::ArrangeBackward},
    TKPropChangeRow{258, R::ArrangeLayerForward},
    TKPropChangeRow{259, R::ArrangeLayerBackward},
    TKPropChangeRow{260, R::CreateGroup},
    TKPropChangeRow{261, R::DissolveGroup},
    TKPropChangeRow{262, R::JoinGroups},
    TKPropChangeRow{263, R::PageParameters, 1521},
    TKPropChangeRow{264, R::FixSelection, 0, 1},
    TKPropChangeRow{265, R::ReleaseSelection, 0, 1},
    TKPropChangeRow{270, R::NewLayer, 1088},
    TKPropChangeRow{271, R::LayersChanged, 3112},
    TKPropChangeRow{272, R::LayerRenamed, 3113},
    TKPropChangeRow{273, R::ShowAllLayers},
    TKPropChangeRow{274, R::ChangeLayer},
    TKPropChangeRow{275, R::SFrameObject, kMsgChange},
    TKPropChangeRow{276, R::MFrameObjects, kMsgChange},
    TKPropChangeRow{277, R::MFrameRefresh},
    TKPropChangeRow{278, R::MFrameSequences},
    TKPropChangeRow{290, R::ZoomToElement},
    TKPropChangeRow{291, R::MarkRepaint},
    TKPropChangeRow{292, R::FullRecalculation},
    TKPropChangeRow{293, R::MarkChanged},
    TKPropChangeRow{294, R::GroupChildDeleted, 1519},
    TKPropChangeRow{295, R::Texts},
    TKPropChangeRow{299, R::MarkChanged},
    TKPropChangeRow{302, R::MarkChanged},
    TKPropChangeRow{303, R::MarkChanged},
    TKPropChangeRow{304, R::MarkChanged},
};

// The same number can mean something else here than in the general table: 256 arranges the
// selection there, but moves layer elements here, with 3 as the argument handed to the model.
// Codes without a row are not lost, since ApplySectionRow passes them to the model.
constexpr std::array kSectionTable{
    TKPropChangeRow{36, R::SelectNode},
    TKPropChangeRow{225, R::SectionScenes},
    TKPropChangeRow{226, R::SectionScenesLoaded, 3652},
    TKPropChangeRow{227, R::SectionSceneObjects},
    TKPropChangeRow{228, R::SectionDimension},
    TKPropChangeRow{229, R::UndoMarkRepaint, 4301},
    TKPropChangeRow{230, R::UndoStep, 1539},
    TKPropChangeRow{231, R::UndoStep, 4309},
    TKPropChangeRow{232, R::SectionRefresh, 4615},
    TKPropChangeRow{256, R::LayerElementsForward, 0, 3},
    TKPropChangeRow{257, R::LayerElementsBackward, 0, 3},
    TKPropChangeRow{293, R::MarkChanged},
};

// Most rows end in the same model call, and the argument tells it what to check, so 201 and 209
// behave alike. Unlike in a section, a code without a row has no reaction here.
constexpr std::array kSitePlanTable{
    TKPropChangeRow{38, R::SelectNode},
    TKPropChangeRow{201, R::SitePlanObjects, 0, kspc_Properties},
    TKPropChangeRow{209, R::SitePlanObjects, 0, kspc_Properties},
    TKPropChangeRow{202, R::SitePlanObjects, 0, kspc_SceneProperties},
    TKPropChangeRow{203, R::SitePlanObjects, 0, kspc_SceneProperties},
    TKPropChangeRow{229, R::UndoMarkRepaint, 4489},
    TKPropChangeRow{235, R::SitePlanObjects, 0, kspc_Scale},
    TKPropChangeRow{236, R::UndoStep, 1540},
    TKPropChangeRow{237, R::UndoStep, 4493},
    TKPropChangeRow{238, R::SitePlanObjects, 0, kspc_Scenes},
    TKPropChangeRow{239, R::SitePlanPositions},
    TKPropChangeRow{240, R::SitePlanObjects, 0, kspc_OffsetObjects},
    TKPropChangeRow{241, R::SitePlanObjects, 0, kspc_SceneVisibility},
    TKPropChangeRow{243, R::SitePlanObjects, 0, kspc_CalculationOptions},
    TKPropChangeRow{256, R::LayerElementsForward, 0, 4},
    TKPropChangeRow{257, R::LayerElementsBackward, 0, 4},
    TKPropChangeRow{293, R::MarkChanged},
};

// The walk starts at the object itself and goes up through its parents, so any object below a
// configuration counts as well. A null object gives false. The const_cast only serves ObjectAs;
// nothing is changed.
bool isQuickViewConfiguration(const TK_Kolvex* Object)
{
    for (const TK_Kolvex* o = Object; o; o = o->ParentKolvex) {
        if (ObjectAs<TKClass_QVConfigs>(const_cast<TK_Kolvex*>(o)) ||
            ObjectAs<TKClass_GraphicQVConfig>(const_cast<TK_Kolvex*>(o)))
            return true;
    }
    return false;
}

// The error of a recalculation goes into the document's collected errors.
template <class F>
void collectErrors(TKClass_Graphic& Graphic, F&& Calculation)
{
    // The exception is swallowed, so the caller's marking and repainting still run after a failed
    // calculation. An EKolvexError without a list of errors contributes its single message.
    // Exceptions of other types that do not derive from std::exception pass through.
    try {
        Calculation();
    } catch (const EKolvexError& error) {
        Graphic.ExceptionStack.append(error.Errors().isEmpty() ? QStringList{error.Message()} : error.Errors());
    } catch (const std::exception& error) {
        Graphic.ExceptionStack.append(QString::fromUtf8(error.what()));
    }
}

// The search begins at the object's parent, so a group does not contain itself, but children at
// any depth of nesting count. A null object gives false.
bool groupContains(const TK_Kolvex* Group, const TK_Kolvex* Object)
{
    for (const TK_Kolvex* o = Object ? Object->ParentKolvex : nullptr; o; o = o->ParentKolvex) {
        if (o == Group)
            return true;
    }
    return false;
}

} // namespace
} // namespace Grform_Props_impl

// The span refers to a constant table of static lifetime, so the row pointers that
// FindPropChangeRow returns from it stay valid.
std::span<const TKPropChangeRow> TKGPaintForm::GeneralPropChangeTable()
{
    return Grform_Props_impl::kGeneralTable;
}

std::span<const TKPropChangeRow> TKGPaintForm::SectionPropChangeTable()
{
    return Grform_Props_impl::kSectionTable;
}

std::span<const TKPropChangeRow> TKGPaintForm::SitePlanPropChangeTable()
{
    return Grform_Props_impl::kSitePlanTable;
}

// Returns a pointer into the table, or null for an unknown code. The callers treat null
// differently: for a section it means passing the code to the model, elsewhere it means doing
// nothing.
const TKPropChangeRow* TKGPaintForm::FindPropChangeRow(std::span<const TKPropChangeRow> Table, quint16 Code)
{
    const auto it = std::find_if(Table.begin(), Table.end(), [Code](const TKPropChangeRow& Row) { return Row.Code == Code; });
    return it == Table.end() ? nullptr : &*it;
}

// IsChangedGraph stays set as a note that an undo step is still due. StoreStep clears it after
// storing one, and CheckClosePropsElementConnection turns what is left into a step.
void TKGPaintForm::PropMarkChanged()
{
    FGraphic->IsBadGraph = true;
    FGraphic->IsChangedGraph = true;
}

// Goes with K4_UpdRectNew, so the element's change call has to run before it. FLastPropRedraw
// records which kind of repaint the last change caused.
void TKGPaintForm::PropRepaintUpdate()
{
    FLastPropRedraw = TKPropRedraw::UpdateRect;
    GraphicUpdRectNewRedraw();
}

void TKGPaintForm::PropRepaintAll()
{
    FLastPropRedraw = TKPropRedraw::Everything;
    FullScreenRedraw();
}

// Common end of the reactions that recalculated something. It stores no undo step: IsChangedGraph
// stays set, and the step follows when the connection to the element is closed.
void TKGPaintForm::PropFinish()
{
    PropRepaintUpdate();
    PropMarkChanged();
    Post(Grform_Props_impl::kCodeCoordinates, 1);
    FGraphic->SetGRLPagesC();
    FGraphic->QView_PrepareClasses();
}

void TKGPaintForm::StoreStep(const QString& Prefix, quint16 MessageId)
{
    FGraphic->StoreToBackStream(Prefix, MessageId, false);
    // The step just stored covers the change. With the flag still set,
    // CheckClosePropsElementConnection would store a second step for the same change.
    FGraphic->IsChangedGraph = false;
}

// Entry point for the codes of the property frames. The object selected in the frame decides who
// handles the code, in this order: quick view configuration, section, site plan, then the general
// table. The first match ends the search, which is what lets the tables reuse numbers such as 256.
void TKGPaintForm::DoPropChange(quint16 TheAction, qintptr LParam)
{
    using namespace Grform_Props_impl;
    // Reset first, so that afterwards the field describes this change alone, even when the method
    // returns early. The old highlight is also cleared before any of the checks.
    FLastPropRedraw = TKPropRedraw::None;
    ClearHighlightElement();
    TK_Kolvex* din = PropertyFrameHandler ? PropertyFrameHandler->GetSelectedKolvexClass() : nullptr;
    if (!din || !FGraphic)
        return;
    if (isQuickViewConfiguration(din)) {
        DoQPropChange(TheAction);
        return;
    }
    const IKolvexSectionSitePlanModel& model = SectionSitePlanModel();
    if (TK_Kolvex* section = model.SectionOf(*FGraphic, din)) {
        // The row may be null here and is passed on as it is, because unlisted codes are the
        // model's business. The message with 8 follows in either case.
        ApplySectionRow(FindPropChangeRow(SectionPropChangeTable(), TheAction), TheAction, section, din, LParam);
        Post(kgpn_Changed, 8);
        return;
    }
    if (TK_Kolvex* sitePlan = model.SitePlanOf(*FGraphic, din)) {
        if (const TKPropChangeRow* row = FindPropChangeRow(SitePlanPropChangeTable(), TheAction))
            ApplySitePlanRow(*row, sitePlan, LParam);
        // Sent even when the code had no row, so the receiver hears about each code that reaches a
        // site plan.
        Post(kgpn_Changed, 9);
        return;
    }
    if (const TKPropChangeRow* row = FindPropChangeRow(GeneralPropChangeTable(), TheAction))
        ApplyGeneralRow(*row, din, LParam);
}

void TKGPaintForm::ApplyGeneralRow(const TKPropChangeRow& Row, TK_Kolvex* Din, qintptr LParam)
{
    using namespace Grform_Props_impl;
    // Two targets are kept apart: the object selected in the property frame and the element
    // selected in the document. They differ, for example, when the frame shows a child of a
    // selected group. Either is null when the object is not a graphic element.
    auto* dinElement = ObjectAs<TKClass_GraphicElementar>(Din);
    auto* selected = ObjectAs<TKClass_GraphicElementar>(FGraphic->K4_SelectedElement);
    // The sender is the object whose property changed. Din stands in when the handler names none,
    // and DoPropChange has already made sure that Din is not null.
    TK_Kolvex* sender = PropertyFrameHandler ? PropertyFrameHandler->PropertyChangeSender : nullptr;
    if (!sender)
        sender = Din;
    // Requires a selected element, which both callers check. The update rectangle is emptied
    // first, so that nothing from an earlier change remains in it when the repaint follows.
    const auto redraw = [&] {
        FGraphic->K4_UpdRectNew = TKRect();
        selected->PropertyChangeRedraw(sender);
        PropRepaintUpdate();
        PropMarkChanged();
    };
    const auto calcDraw = [&] {
        TKolvexReferenceDC dc;
        selected->PropertyChangeCalcDraw(dc.DC(), sender);
        PropFinish();
    };
    const auto recalcSelectors = [&] {
        if (TKClass_GraphicObjects* objects = FGraphic->GetGraphicObjects())
            objects->RecalcSelectorContentTextElements();
    };
    // Shared by the object frames after their content changed. A layout document is not marked as
    // bad. The step's message is kMsgChange from here; the message number in the table rows of 275
    // and 276 is not read.
    const auto refreshFrame = [&](TKClass_GraphicElementar* Frame, bool WithStep) {
        if (!FGraphic->IsLayout())
            FGraphic->IsBadGraph = true;
        FGraphic->SetGRLPagesC();
        if (WithStep)
            StoreStep(Frame->UserClassName() + QLatin1Char(' '), kMsgChange);
        FGraphic->K4_RefreshSelectedObjName();
        Post(kCodeCoordinates, 1);
        PropRepaintUpdate();
    };

    switch (Row.Reaction) {
    case R::Highlight:
        if (dinElement) {
            auto* group = ObjectAs<TKClass_GraphicGroup>(FGraphic->K4_SelectedElement);
            // With something selected, only elements inside the selected group are highlighted.
            // With nothing selected, any element may be. An LParam of 0 stands for the default 3.
            if (!FGraphic->K4_SelectedElement || (group && groupContains(group, dinElement)))
                SetHighlightElement(dinElement, LParam == 0 ? 3 : qint32(LParam));
        }
        return;
    case R::Select:
        if (dinElement)
            SetSelectionToThisElement(dinElement);
        return;
    case R::Redraw:
        if (selected)
            redraw();
        return;
    case R::FillPreview:
        if (selected) {
            FGraphic->SIG_Change();
            redraw();
        }
        return;
    case R::LogWidth:
        // The return value decides: when SetNewBSWide gives false, there is neither a repaint nor
        // a change mark.
        if (auto* log = ObjectAs<TKClass_DrawLog>(FGraphic->K4_SelectedElement); log && log->SetNewBSWide())
            PropFinish();
        return;
    case R::LogDrawType:
        if (auto* log = ObjectAs<TKClass_DrawLog>(FGraphic->K4_SelectedElement)) {
            // The type is switched first, because calcDraw recalculates the element with it.
            log->SwitchDrawType();
            calcDraw();
        }
        return;
    case R::WellScale:
        if (auto* well = ObjectAs<TKClass_DrawWell>(FGraphic->K4_SelectedElement)) {
            TKRect area;
            if (!well->SetNewHorScale(area))
                return;
            {
                TKolvexReferenceDC dc;
                well->PropertyChangeCalcDrawPict(dc.DC());
            }
            // The well's area is joined with the rectangle left by the recalculation. With 30, 10,
            // 80, 40 there (left, top, right, bottom) and an area of 10, 20, 50, 60, the result is
            // 10, 10, 80, 60. An empty rectangle is replaced instead, since its corners must not
            // take part in the minimum. All this must precede PropFinish, which repaints.
            TKRect& update = FGraphic->K4_UpdRectNew;
            update = update == TKRect() ? area
                                        : TKRect{std::min(update.Left, area.Left), std::min(update.Top, area.Top),
                                                 std::max(update.Right, area.Right), std::max(update.Bottom, area.Bottom)};
            PropFinish();
        }
        return;
    case R::CalcDraw:
    case R::ValueAxis:
        // Both codes recalculate the drawing. A changed value axis must first be announced to the
        // data sequence, so that the recalculation already works with it.
        if (Row.Reaction == R::ValueAxis)
            if (auto* dataSequence = ObjectAs<TKClass_DrawDataSequence>(selected))
                dataSequence->ParamAxisChange();
        if (selected)
            calcDraw();
        return;
    case R::CalcPict:
    case R::CalcPictSelectors:
        if (!selected)
            return;
        {
            TKolvexReferenceDC dc;
            selected->PropertyChangeCalcDrawPict(dc.DC());
        }
        // The selector texts are renewed after the picture and before PropFinish, so one repaint
        // shows both.
        if (Row.Reaction == R::CalcPictSelectors)
            recalcSelectors();
        PropFinish();
        return;
    case R::Selectors:
        recalcSelectors();
        PropFinish();
        return;
    case R::Scale:
        if (!selected)
            return;
        {
            TKolvexReferenceDC dc;
            selected->PropertyChangeScale(dc.DC());
        }
        PropFinish();
        Post(kgpn_Changed, 2);
        return;
    case R::Range:
        if (!selected)
            return;
        {
            // The block ends the progress action and releases the reference DC before PropFinish
            // repaints.
            TKActionScope progress(kMsgProgressTitle, 2);
            KolvexInteraction().SetActionRes(kMsgRecalculation);
            TKolvexReferenceDC dc;
            selected->PropertyChangeRange(dc.DC());
        }
        PropFinish();
        return;
    case R::Name:
        // A new name marks the document and refreshes the name shown, but causes no repaint.
        PropMarkChanged();
        FGraphic->K4_RefreshSelectedObjName();
        return;
    case R::PictureScale:
        if (auto* picture = ObjectAs<TKClass_DrawPicture>(FGraphic->K4_SelectedElement)) {
            picture->ScaleToPage();
            PropMarkChanged();
            Post(kCodeCoordinates, 1);
            PropRepaintAll();
        }
        return;
    case R::PictureEffects:
        if (auto* picture = ObjectAs<TKClass_DrawPicture>(FGraphic->K4_SelectedElement)) {
            picture->PictureEffectsChanged();
            PropMarkChanged();
            // Only the picture's own rectangle is repainted. As this goes past the PropRepaint
            // methods, the redraw kind and the dirty buffer are set by hand.
            FLastPropRedraw = TKPropRedraw::ElementRect;
            FBufferDirty = true;
            viewport()->update(WorldRectToScreen(picture->CalculateScreenRefreshRectangle()));
        }
        return;
    case R::PagePosition:
        if (!selected)
            return;
        if (TKClass_GraphicPage* page = FGraphic->GetGraphicPage()) {
            // The frame wrote the typed values into the page's record; the element's own values
            // are read back as the old ones.
            const TKL_ObjPKoord typed = page->ObjPosPoint;
            // The typed values were copied by value just above, because this call writes into the
            // same record. In the other order the user's input would be lost before ChangeObjKoord
            // could use it.
            selected->SetPosPoint(1, 0, 0, 0);
            QRegion region;
            if (FGraphic->ChangeObjKoord(CreateScreenWorld(), selected, region, typed)) {
                FGraphic->IsChangedGraph = true;
                FLastPropRedraw = TKPropRedraw::InvRect;
                FBufferDirty = true;
                viewport()->update(region);
            }
        }
        // Sent even when ChangeObjKoord reported no change, so that the receiver is told in either
        // case.
        Post(kgpn_Changed, 1);
        return;
    case R::FixSelection:
    case R::ReleaseSelection:
        if (Row.Argument == 1) {
            // Groups: their children locked or unlocked.
            Row.Reaction == R::FixSelection ? FixGroup() : UnFixGroup();
            return;
        }
        if (!selected)
            return;
        // Only the change flag is set here, so an undo step is still due, while IsBadGraph is left
        // as it is.
        FGraphic->IsChangedGraph = true;
        Row.Reaction == R::FixSelection ? Fixieren(false) : UnFixieren(false);
        PropRepaintAll();
        return;
    case R::Coordinates:
        PropMarkChanged();
        FGraphic->K4_CoordChangedUnknown();
        return;
    case R::AnchorPoints:
        PropMarkChanged();
        // With anchor points hidden, their change is not visible, so the document is marked
        // without a repaint.
        if (GraphicOptions().ShowAnchorPoint())
            PropRepaintAll();
        return;
    case R::PositionMark:
        if (TKClass_GraphicPage* page = FGraphic->GetGraphicPage(); selected && page) {
            FGraphic->CorrectPosChanging(selected);
            const TWO_System world = CreateScreenWorld();
            std::unique_ptr<TKolvexDC> dc = CreateOverlayDC();
            {
                // The mark is drawn on the overlay with an inverting pen, so drawing the same mark
                // again removes it. The guard's block ends before the DC is released, and the
                // release comes before OverlayChanged brings the result to the screen.
                TKolvexDCGuard guard(*dc);
                dc->SetMixMode(kmix_NotXorPen);
                dc->SelectPen(QPen(Qt::black, 0, Qt::DotLine));
                dc->SelectBrush(QBrush(Qt::NoBrush));
                selected->DrawPositionFaks(*dc, world);
            }
            dc.reset();
            page->ObjPosPoint.ChangeStatus = 1;
            OverlayChanged(viewport()->rect());
        }
        return;
    case R::ArrangeForward:
        ArangeForward();
        return;
    case R::ArrangeBackward:
        ArangeBackward();
        return;
    case R::ArrangeLayerForward:
        ArangeLayerForward();
        return;
    case R::ArrangeLayerBackward:
        ArangeLayerBackward();
        return;
    case R::CreateGroup:
        CreateGroup();
        return;
    case R::DissolveGroup:
        // Posted instead of called, so the group is not dissolved while the property frame's
        // change call is still working with it.
        Post(kCodeDissolveGroup, 0);
        return;
    case R::JoinGroups:
        JoinGroups();
        return;
    case R::PageParameters:
        // The new page is set before the zoom, which fits the view to it, and the undo step comes
        // last with the finished state.
        SetNewPage();
        ZoomToPage();
        StoreStep(QString(), Row.UndoMessage);
        return;
    case R::NewLayer:
        FGraphic->IsBadGraph = true;
        StoreStep(QString(), Row.UndoMessage);
        return;
    case R::LayersChanged:
        FGraphic->IsBadGraph = true;
        // Unlike a new layer, a change of the layers drops the selection and repaints everything.
        // StoreStep comes last, so the step is taken after all adjustments and clears the change
        // flag.
        ResetSelection();
        PropRepaintAll();
        FGraphic->K4_SelectionChangedSelectUnknown();
        FGraphic->SetGRLPagesC();
        Post(kgpn_LayerChanged, 0);
        StoreStep(QString(), Row.UndoMessage);
        return;
    case R::LayerRenamed:
        FGraphic->IsBadGraph = true;
        Post(kgpn_LayerChanged, 0);
        StoreStep(QString(), Row.UndoMessage);
        return;
    case R::ShowAllLayers:
        if (TKClass_GraphicLayers* layers = FGraphic->GetGraphicLayers())
            ChangeShowAllLayer(layers->UseAllLayers());
        return;
    case R::ChangeLayer:
        FGraphic->SetNewLayerForSelectedObjects();
        PropRepaintAll();
        return;
    case R::SFrameObject:
        if (auto* frame = ObjectAs<TKClass_SObjectFrame>(FGraphic->K4_SelectedElement)) {
            frame->RefreshData(false);
            refreshFrame(frame, true);
        }
        return;
    case R::MFrameObjects:
        if (auto* frame = ObjectAs<TKClass_MObjectFrame>(FGraphic->K4_SelectedElement)) {
            frame->ObjectsChanged();
            refreshFrame(frame, true);
        }
        return;
    case R::MFrameRefresh:
        if (auto* frame = ObjectAs<TKClass_MObjectFrame>(FGraphic->K4_SelectedElement)) {
            // Errors of the refresh are gathered and shown in one go instead of ending the
            // reaction. The frame is updated even after a failure, and no undo step is stored, in
            // contrast to 275 and 276.
            EXCEPTION_ClearStack();
            collectErrors(*FGraphic, [frame] { frame->RefreshData(true); });
            EXCEPTION_Show();
            refreshFrame(frame, false);
        }
        return;
    case R::MFrameSequences:
        if (auto* frame = ObjectAs<TKClass_MObjectFrame>(FGraphic->K4_SelectedElement)) {
            FGraphic->K4_UpdRectNew = TKRect();
            // Repaints only when a sequence was redrawn, and does not mark the document as
            // changed.
            if (frame->RedrawAllMFrameDataSequences())
                PropRepaintUpdate();
        }
        return;
    case R::ZoomToElement:
        if (dinElement) {
            // The 101 posted below is the code that kGeneralTable maps to Highlight.
            ZoomToElement(dinElement);
            // Posted after the pending messages: the frame handler's window highlights it.
            if (PropertyFrameHandler && PropertyFrameHandler->MsgHandler())
                PostKolvexMessage(PropertyFrameHandler->MsgHandler(), PropertyFrameHandler->MsgIdent(), 101, 0);
        }
        return;
    case R::MarkRepaint:
        PropMarkChanged();
        PropRepaintAll();
        return;
    case R::FullRecalculation:
        EXCEPTION_ClearStack();
        collectErrors(*FGraphic, [this] { FGraphic->FullReCalculation(false); });
        // The marking and the full repaint happen even if the recalculation failed part of the
        // way. The errors are shown last, over the repainted document.
        PropMarkChanged();
        PropRepaintAll();
        EXCEPTION_Show();
        return;
    case R::MarkChanged:
        PropMarkChanged();
        return;
    case R::GroupChildDeleted:
        // Elements deleted from a group's or the document's element list: the document is
        // changed and the deletion can be undone in either case.
        if (auto* group = ObjectAs<TKClass_GraphicGroup>(FGraphic->K4_SelectedElement);
            group && !group->CheckFrameElevationChange()) {
            // The group learns of the deletion before its redraw, so the rectangle is built
            // without the deleted child.
            if (dinElement)
                group->ParentUpdate(dinElement, KLPU_Delete);
            FGraphic->K4_UpdRectNew = TKRect();
            group->PropertyChangeRedraw(sender);
            PropRepaintUpdate();
        } else {
            // Reached when no group is selected, and also when the group's frame elevation
            // changed, so that the group's own rectangle would not be enough.
            PropRepaintAll();
        }
        FGraphic->IsBadGraph = true;
        StoreStep(QString(), Row.UndoMessage);
        return;
    case R::Texts:
        FGraphic->IsBadGraph = true;
        PropRepaintAll();
        return;
    default:
        return;
    }
}

void TKGPaintForm::ApplySectionRow(const TKPropChangeRow* Row, quint16 Code, TK_Kolvex* Section, TK_Kolvex* Din,
                                   qintptr LParam)
{
    using namespace Grform_Props_impl;
    const IKolvexSectionSitePlanModel& model = SectionSitePlanModel();
    // No row means that the section's model interprets the code itself. It gets the update
    // rectangle, so the repaint of that rectangle follows directly.
    if (!Row) {
        TK_Kolvex* sender = PropertyFrameHandler ? PropertyFrameHandler->PropertyChangeSender : nullptr;
        model.SectionPropChange(Section, sender ? sender : Din, Code, FGraphic->K4_UpdRectNew);
        PropRepaintUpdate();
        return;
    }
    switch (Row->Reaction) {
    case R::SelectNode:
        model.SelectSectionNode(Section, qint32(LParam));
        return;
    case R::SectionScenes:
        model.SectionObjectsChanged(Section, 0);
        return;
    case R::SectionScenesLoaded:
        // The second argument tells the model what changed: 0 for scenes, 1 for loaded scenes, 2
        // for scene objects. Of these three, only loading stores an undo step.
        model.SectionObjectsChanged(Section, 1);
        StoreStep(QString(), Row->UndoMessage);
        return;
    case R::SectionSceneObjects:
        model.SectionObjectsChanged(Section, 2);
        return;
    case R::SectionDimension:
        model.SectionDimensionChanged(Section);
        return;
    case R::SectionRefresh:
        model.RefreshSectionObjects(Section);
        StoreStep(QString(), Row->UndoMessage);
        return;
    default:
        // Reactions common to both kinds, such as undo steps and moving layer elements, are
        // handled once in ApplySitePlanRow, with the section in place of the site plan. SelectNode
        // must be caught above, because there it would call the site plan's selection.
        ApplySitePlanRow(*Row, Section, LParam);
        return;
    }
}

void TKGPaintForm::ApplySitePlanRow(const TKPropChangeRow& Row, TK_Kolvex* SitePlan, qintptr LParam)
{
    using namespace Grform_Props_impl;
    const IKolvexSectionSitePlanModel& model = SectionSitePlanModel();
    switch (Row.Reaction) {
    case R::SelectNode:
        model.SelectSitePlanNode(SitePlan, qint32(LParam));
        return;
    case R::SitePlanObjects:
        model.CheckSitePlanObjects(SitePlan, Row.Argument);
        return;
    case R::SitePlanPositions:
        model.CheckSitePlanPositions(SitePlan);
        return;
    case R::UndoMarkRepaint:
        StoreStep(QString(), Row.UndoMessage);
        // Marking after StoreStep sets IsChangedGraph again, so a further step remains due. A
        // plain UndoStep leaves the flag cleared.
        PropMarkChanged();
        PropRepaintAll();
        return;
    case R::UndoStep:
        StoreStep(QString(), Row.UndoMessage);
        return;
    case R::LayerElementsForward:
    case R::LayerElementsBackward:
        // Emptied first, so the model reports only the area of this move in it. RectRedraw then
        // repaints, and the redraw kind is noted by hand, as none of the PropRepaint methods is
        // involved.
        InvRect = TKRect();
        model.MoveLayerElements(*FGraphic, SitePlan, Row.Argument, Row.Reaction == R::LayerElementsForward, InvRect);
        FLastPropRedraw = TKPropRedraw::InvRect;
        RectRedraw();
        return;
    case R::MarkChanged:
        PropMarkChanged();
        return;
    default:
        return;
    }
}

void TKGPaintForm::DoQPropChange(quint16 TheAction)
{
    // Highlighting and selecting have no counterpart in a quick view configuration. A sender is
    // required as well: unlike in ApplyGeneralRow, the selected object does not stand in for it.
    if (TheAction == 101 || TheAction == 102 || !FGraphic || !PropertyFrameHandler)
        return;
    TK_Kolvex* sender = PropertyFrameHandler->PropertyChangeSender;
    if (!sender)
        return;
    FGraphic->QView_DoPropChange(sender, TheAction);
    PropRepaintAll();
    TK_Kolvex* selected = PropertyFrameHandler->GetSelectedKolvexClass();
    // The object selected in the frame decides which data count as outdated: a layout marks the
    // quick view configuration, anything else the document.
    if (ObjectAs<TKClass_QVLayout>(selected))
        FGraphic->IsBadQVCGraph = true;
    else
        FGraphic->IsBadGraph = true;
}

// Turns the pending changes of an element into one undo step named after its class. Two property
// changes in a row, each marked by PropMarkChanged, thus share a single step. For an object that
// is not a graphic element the flag is cleared without a step.
void TKGPaintForm::CheckClosePropsElementConnection(TK_Kolvex* AObject)
{
    if (!FGraphic)
        return;
    if (auto* element = ObjectAs<TKClass_GraphicElementar>(AObject); element && FGraphic->IsChangedGraph)
        FGraphic->StoreToBackStream(element->UserClassName() + QLatin1Char(' '), Grform_Props_impl::kMsgChange, false);
    FGraphic->IsChangedGraph = false;
}
