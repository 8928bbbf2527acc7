// The undo store of the document: every editing step keeps the whole class stream.
#include "graphics/document/TK_Graphic.h"

#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_GraphicElementar.h"

#include <exception>
#include <memory>

namespace TK_Graphic_Undo_impl {
namespace {

// Keeps the undo history of a document as complete written copies of it. PrepareBackFunction
// creates the store and writes the starting state as its first step; StoreToBackStream then adds a
// copy per edit, and both write through WriteStep. ActStep counts from 1, so going back needs a
// value above 1 or a property change still pending on the selected element. The store may be
// absent: the counts then read 0, and AllowBack and AllowRecall answer false.
constexpr quint16 kMsgUndoAction = 1547;
constexpr quint16 kMsgUndoStepText = 3252;
constexpr quint16 kMsgUndoCaption = 1667;
constexpr quint16 kMsgChange = 1520;
// Documents above this size show the progress while their step is written.
constexpr qint64 kProgressSize = 1024000;

// The document's class stream with the layout bit cleared, so that the step reads as a graphic;
// the bit comes back on every path.
std::unique_ptr<TKolvexStream> WriteStep(TKClass_Graphic& graphic)
{
    auto stream = std::make_unique<TKolvexStream>();
    // Must be built before the bit is cleared, because it reads the old value. Its destructor also
    // runs when writing throws; the callers swallow that exception, so the document would
    // otherwise stay a plain graphic.
    struct RestoreLayoutBit {
        TKClass_Graphic& Source;
        bool WasLayout;
        ~RestoreLayoutBit() { Source.SetGraphicOption(kgo_Layout, WasLayout); }
    } restore{graphic, graphic.GraphicOption(kgo_Layout)};
    graphic.SetGraphicOption(kgo_Layout, false);
    graphic.SaveKolvexClassToStream(stream.get());
    return stream;
}

} // namespace
} // namespace TK_Graphic_Undo_impl

void TKClass_Graphic::InitialisizeBackSteps()
{
    FBackSteps = std::make_unique<TKLO_BackSteps>();
}

// The change is signalled before the tests for undo, so it counts as a change even when no step is
// stored.
void TKClass_Graphic::StoreToBackStream(const QString& NamePrefix, quint16 MessageId, bool NoProgress)
{
    using namespace TK_Graphic_Undo_impl;
    SIG_Change();
    // The first step is the starting state, so a limit of one step leaves nothing to go back to.
    if (!FBackSteps || TKLO_BackSteps::MaxStepCount() <= 1)
        return;
    // With at most one step held, a document that would exceed the memory limit gets no further
    // step; with two or more the step is still handed to the store.
    if (FBackSteps->Memory(true) + TheSize > TKLO_BackSteps::MaxMemory() && FBackSteps->Count() <= 1)
        return;
    try {
        std::unique_ptr<TKolvexStream> stream;
        if (TheSize > kProgressSize && !NoProgress) {
            TKActionScope action(kMsgUndoAction, 0);
            KolvexInteraction().SetActionRes(kMsgUndoStepText);
            stream = WriteStep(*this);
        } else {
            stream = WriteStep(*this);
        }
        FBackSteps->StoreStep(NamePrefix + MessageText(MessageId), std::move(stream));
    } catch (const std::exception&) {
        // The change simply has no undo step.
    }
}

// Leaves ActStep at 1 after a successful write and at 0 after a failed one; either way it equals
// the count, so nothing can be recalled.
void TKClass_Graphic::ResetBackStream()
{
    if (!FBackSteps)
        return;
    FBackSteps->Clear();
    try {
        FBackSteps->StoreStep(QString(), TK_Graphic_Undo_impl::WriteStep(*this));
    } catch (const std::exception&) {
        // Without a first step there is nothing to undo to.
    }
    FBackSteps->ActStep = qint32(FBackSteps->Count());
}

void TKClass_Graphic::PrepareBackFunction()
{
    InitialisizeBackSteps();
    ResetBackStream();
}

void TKClass_Graphic::FreezeBackStream()
{
    if (FBackSteps)
        FBackSteps->Freeze(false);
}

qint32 TKClass_Graphic::GetActBackStep() const
{
    return FBackSteps ? FBackSteps->ActStep : 0;
}

qint32 TKClass_Graphic::GetBackStepCount() const
{
    return FBackSteps ? qint32(FBackSteps->Count()) : 0;
}

qint64 TKClass_Graphic::GetBackStepMemory() const
{
    return FBackSteps ? FBackSteps->Memory(false) : 0;
}

bool TKClass_Graphic::BackStepInProps() const
{
    return IsChangedGraph && K4_SelectedElement;
}

bool TKClass_Graphic::AllowBack() const
{
    if (!CanEdit() || !FBackSteps)
        return false;
    // At step 1 only a pending property change can be undone; from step 2 on there is an earlier
    // copy.
    return FBackSteps->ActStep > 1 || (FBackSteps->ActStep > 0 && BackStepInProps());
}

bool TKClass_Graphic::AllowRecall() const
{
    return CanEdit() && FBackSteps && FBackSteps->ActStep < FBackSteps->Count();
}

QString TKClass_Graphic::GetBackStepMenuName() const
{
    using namespace TK_Graphic_Undo_impl;
    QString caption = MessageText(kMsgUndoCaption);
    if (!FBackSteps)
        return caption;
    QString name;
    if (BackStepInProps()) {
        const auto* element = ObjectAs<TKClass_GraphicElementar>(K4_SelectedElement);
        name = (element ? element->UserClassName() : QString()) + QLatin1Char(' ') + MessageText(kMsgChange);
    } else if (const TKLO_BackStep* step = FBackSteps->Step(FBackSteps->ActStep - 1)) {
        name = step->StepName;
    } else {
        return caption;
    }
    // The name goes before the tab that separates the shortcut: "Undo", tab, "Ctrl+Z" with the
    // name "Move" becomes "Undo: Move", tab, "Ctrl+Z".
    const qsizetype tab = caption.indexOf(QLatin1Char('\t'));
    const QString inserted = QStringLiteral(": ") + name;
    if (tab < 0)
        return caption + inserted;
    return caption.insert(tab, inserted);
}

// Leaves the document without a store, so edits record no steps until AdoptBackSteps or
// PrepareBackFunction supplies one.
std::unique_ptr<TKLO_BackSteps> TKClass_Graphic::TakeBackSteps()
{
    return std::move(FBackSteps);
}

void TKClass_Graphic::AdoptBackSteps(std::unique_ptr<TKLO_BackSteps> Steps)
{
    FBackSteps = std::move(Steps);
}
