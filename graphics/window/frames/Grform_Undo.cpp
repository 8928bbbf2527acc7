// The paint surface: undo and redo over the document's snapshots.
#include "graphics/window/frames/Grform.h"

#include "core/model/TK_KolvexStream.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/primitives/TKolvexDC.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QScopedValueRollback>
#include <QtWidgets/QWidget>

#include <exception>

namespace Grform_Undo_impl {
namespace {

constexpr quint16 kCodeLayoutListChanged = 15;

// The program-wide frame handler may show an object of another window.
bool liesIn(const TK_Kolvex* Object, const TK_Kolvex* Root)
{
    // The walk starts at Object itself, so Root counts as lying in Root, and a null Object yields
    // false.
    for (const TK_Kolvex* o = Object; o; o = o->ParentKolvex) {
        if (o == Root)
            return true;
    }
    return false;
}

} // namespace
} // namespace Grform_Undo_impl

void TKGPaintForm::EnableBackSteps()
{
    AllowBackStep = true;
    if (FGraphic)
        FGraphic->PrepareBackFunction();
}

bool TKGPaintForm::CanDoBackStep() const
{
    return FGraphic && FGraphic->AllowBack();
}

bool TKGPaintForm::CanDoRecall() const
{
    return FGraphic && FGraphic->AllowRecall();
}

QString TKGPaintForm::GetBackStepMenuName() const
{
    return FGraphic ? FGraphic->GetBackStepMenuName() : QString();
}

bool TKGPaintForm::RestoreFromBackStream()
{
    if (!FGraphic)
        return false;
    // The pending property edit becomes a step of its own first.
    TK_Kolvex* connected = PropertyFrameHandler ? PropertyFrameHandler->PropertyObject() : nullptr;
    // A connected object inside this document is closed and then dropped from the frames, since
    // the restore replaces the document it belongs to. For an object elsewhere, only this
    // document's selected element is closed and the handler's property object is not reset here.
    if (connected && Grform_Undo_impl::liesIn(connected, FGraphic)) {
        CheckClosePropsElementConnection(connected);
        PropertyFrameHandler->SetPropertyObject(nullptr);
    } else {
        CheckClosePropsElementConnection(FGraphic->K4_SelectedElement);
    }
    // Fetched only now, because closing the edit above can add a step and move ActStep.
    TKLO_BackSteps* steps = FGraphic->BackSteps();
    if (!steps || InBackRestore || steps->ActStep < 2)
        return false;
    // ActStep is one past the index of the snapshot on show. With ActStep 3 the surface shows
    // index 2, so undo loads index 1 and leaves ActStep at 2. At ActStep 1 the first snapshot is
    // shown and nothing lies before it.
    const qint32 act = steps->ActStep;
    if (!GetFromBackStream(act - 2))
        return false;
    // The restored document holds the same store.
    FGraphic->BackSteps()->ActStep = act - 1;
    return true;
}

bool TKGPaintForm::RecallFromBackStream()
{
    TKLO_BackSteps* steps = FGraphic ? FGraphic->BackSteps() : nullptr;
    if (!steps || InBackRestore || steps->ActStep >= steps->Count())
        return false;
    // After an undo, ActStep equals the index of the next newer snapshot: at ActStep 2 of 3, index
    // 2 is loaded and ActStep becomes 3, which equals Count and ends redo.
    const qint32 act = steps->ActStep;
    if (!GetFromBackStream(act))
        return false;
    // FGraphic is by now the restored document, so a steps pointer is fetched from it afresh.
    FGraphic->BackSteps()->ActStep = act + 1;
    return true;
}

bool TKGPaintForm::GetFromBackStream(qint32 FromPos)
{
    using namespace Grform_Undo_impl;
    if (InBackRestore || !FGraphic || FGraphic->IsQuickLayout())
        return false;
    // The rollback resets the flag on every way out; until then a nested undo or redo set off by
    // the exchange is refused.
    QScopedValueRollback<bool> restoring(InBackRestore, true);
    TKBusyCursor busy;
    TKClass_Graphic* old = FGraphic;
    TKLO_BackSteps* steps = old->BackSteps();
    if (!steps || FromPos < 0 || FromPos >= steps->Count())
        return false;
    TKolvexStream* stream = steps->Step(FromPos)->TheStream();
    TKOwned<TKClass_Graphic> restored = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    try {
        // The stream stays with its step and may have been read before, so each load starts from
        // its beginning.
        stream->seek(0);
        restored->LoadKolvexClassFromStream(stream);
        restored->TheSize = stream->size();
    } catch (const std::exception&) {
        return false;
    }
    const bool layout = old->IsLayout();
    // The old document's file name, session and layout state override whatever the load put into
    // the new one, so a restore changes the content but not which document is open.
    const auto takeOver = [old, layout, this](TKClass_Graphic& Target) {
        Target.SetClassFileName(old->ClassFileName());
        Target.IsBadGraph = old->IsBadGraph;
        Target.IsNewGraph = old->IsNewGraph;
        Target.SetIsLayout(layout);
        Target.SessionID = old->SessionID;
        Target.QVLayoutList = old->QVLayoutList;
        Target.IsChangedGraph = false;
        Target.SetMsgWinHandle(FMsgWinHandle);
    };
    bool exchanged = false;
    try {
        takeOver(*restored);
        restored->QView_CreateClasses();
        if (FOwnership == TKGraphicOwnership::LayoutList) {
            TKClass_LayoutList* list = LayoutList();
            const qsizetype index = list ? list->IndexOfLayout(old) : -1;
            // Checked before the step store moves, so on this way out the old document keeps its
            // history.
            if (index < 0)
                return false;
            restored->AdoptBackSteps(old->TakeBackSteps());
            TKClass_Graphic* copy = restored.get();
            // The old layout gives up its object before it goes.
            SetObjectToFirstFrame(nullptr, false);
            DocumentReplaced();
            // The surface lets go of the old layout before the list frees it. Inserting at the
            // same index keeps the layout's place in the list.
            GraphToNull();
            list->AtFreeLayout(index);
            list->AtInsertLayout(index, std::move(restored));
            ReplaceGraphic(copy, TKGraphicOwnership::LayoutList);
            exchanged = true;
        } else {
            restored->AdoptBackSteps(old->TakeBackSteps());
            // The surface and the old document drop every pointer before it is freed.
            ReplaceGraphic(restored.release(), TKGraphicOwnership::Owned);
            exchanged = true;
        }
        // A standard exception from here on still returns true, so the callers move ActStep to
        // match the document now shown.
        TKolvexReferenceDC dc;
        FGraphic->CalcAllDraw(dc.DC(), false);
        FullScreenRedraw();
        FGraphic->K4_SelectionChangedSelectUnknown();
        Post(kgpn_LayerChanged, 0);
        Post(kgpn_SelectionChanged, 0);
        if (FOwnership == TKGraphicOwnership::LayoutList)
            Post(kCodeLayoutListChanged, 0);
    } catch (const std::exception&) {
        // A failure after the exchange keeps the restored document.
        return exchanged;
    }
    return true;
}

void TKGPaintForm::FreezeBackStream()
{
    if (FGraphic)
        FGraphic->FreezeBackStream();
}

qint32 TKGPaintForm::GetBackStepCount() const
{
    return FGraphic ? FGraphic->GetBackStepCount() : 0;
}

qint64 TKGPaintForm::GetBackStepMemory() const
{
    return FGraphic ? FGraphic->GetBackStepMemory() : 0;
}
