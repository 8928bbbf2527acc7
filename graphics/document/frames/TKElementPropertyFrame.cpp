/*
 * Edits one object through its own fields and through sub frames placed on it. Each sub frame is
 * recorded with an optional function that picks the part of the object it edits, and with a flag
 * telling whether it takes part. SetPropertyClassObject hands the objects down and SetupEdits
 * fills the fields, both passing over inactive sub frames. Adding a sub frame does not bind it, so
 * frames are added before the object is set.
 */
#include "graphics/document/frames/TKElementPropertyFrame.h"

#include "core/util/FormatSettings.h"
#include "core/util/NumberParsing.h"
#include "ui/controls/KVEdit.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <algorithm>
#include <utility>

TKElementPropertyFrame::TKElementPropertyFrame(QWidget* owner)
    : TK3PropertyFrame(owner)
{
}

void TKElementPropertyFrame::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    // Must come first: BindSubFrame works from FPropKolvex and FParentFrameHandler, not from these
    // parameters.
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    for (const TSubFrame& sub : FSubFrameBindings)
        BindSubFrame(sub);
}

void TKElementPropertyFrame::BindSubFrame(const TSubFrame& sub)
{
    if (!sub.Active)
        return;
    // Without a selector the sub frame edits the same object as this frame. A selector is called
    // even when FPropKolvex is null.
    TK_Kolvex* object = sub.Select ? sub.Select(FPropKolvex) : FPropKolvex;
    sub.Frame->SetPropertyClassObject(object, FParentFrameHandler);
}

void TKElementPropertyFrame::SetupEdits()
{
    {
        // The inner block ends this frame's setup before the sub frames run their own SetupEdits.
        TKFrameSetup setup(this);
        FillEdits();
    }
    for (const TSubFrame& sub : FSubFrameBindings) {
        if (sub.Active)
            sub.Frame->SetupEdits();
    }
}

void TKElementPropertyFrame::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    FillHelpValues();
}

TK3PropertyFrame* TKElementPropertyFrame::AddSubFrame(TK3PropertyFrameClass FrameClass, const QString& AName,
                                                      qint32 ALeft, qint32 ATop, TSubObject Select)
{
    if (!FrameClass)
        return nullptr;
    return AddMadeSubFrame(MakeSubPropertyFrameOf(FrameClass, FramePanel(), this, AName, ALeft, ATop),
                           std::move(Select));
}

TK3PropertyFrame* TKElementPropertyFrame::AddSubFrameByName(const QString& FrameClassName, const QString& AName,
                                                            qint32 ALeft, qint32 ATop, TSubObject Select)
{
    // A class name that is not found gives a null class, and AddSubFrame then returns null.
    return AddSubFrame(FindFrameClassByName(FrameClassName), AName, ALeft, ATop, std::move(Select));
}

TK3PropertyFrame* TKElementPropertyFrame::AddMadeSubFrame(TK3PropertyFrame* frame, TSubObject Select)
{
    if (!frame)
        return nullptr;
    FSubFrameBindings.push_back({frame, std::move(Select), true});
    FSubFrames.push_back(frame);
    return frame;
}

std::vector<TK3PropertyFrame*> TKElementPropertyFrame::StackSubFrames(std::initializer_list<TStackedFrame> Frames)
{
    std::vector<TK3PropertyFrame*> made;
    qint32 top = 0;
    qint32 width = DesignWidth();
    for (const TStackedFrame& entry : Frames) {
        const QString name = QString::fromLatin1(entry.Name);
        TK3PropertyFrame* frame =
            entry.FrameClass ? AddSubFrame(entry.FrameClass, name, 0, top)
                             : AddSubFrameByName(QString::fromLatin1(entry.FrameClassName), name, 0, top);
        // Failed frames are kept as null, so the result has the same indexes as the input. They
        // take no height.
        made.push_back(frame);
        if (!frame)
            continue;
        // If the first frame ends at 80, the second starts at top 80. The width grows to the
        // widest frame but never falls below the design width.
        top = frame->BottomEnd();
        width = std::max(width, frame->width());
    }
    SetDesignSize(width, std::max(top, 1));
    return made;
}

void TKElementPropertyFrame::ShowSubFrame(TK3PropertyFrame* frame, bool visible)
{
    if (!frame)
        return;
    frame->setVisible(visible);
    for (TSubFrame& sub : FSubFrameBindings) {
        if (sub.Frame != frame)
            continue;
        // Set before binding, since BindSubFrame ignores inactive entries. Hiding takes the object
        // away, and later SetPropertyClassObject calls leave the frame without one until it is
        // shown again.
        sub.Active = visible;
        if (visible)
            BindSubFrame(sub);
        else
            frame->SetPropertyClassObject(nullptr, FParentFrameHandler);
    }
}

std::optional<double> TKElementPropertyFrame::TypedValue(const TKolvexSpin* spin)
{
    double value = 0;
    if (!spin || spin->text().trimmed().isEmpty() || !TryTextToFloat(spin->text().trimmed(), value))
        return std::nullopt;
    // Equal limits mean no limit. With limits 0 and 10, a typed 12 gives 10, while empty or
    // unreadable text gives no value at all.
    if (spin->MinValue() != spin->MaxValue())
        value = std::clamp(value, spin->MinValue(), spin->MaxValue());
    return value;
}

bool TKElementPropertyFrame::InsideClassNamed(const TK_Kolvex* object, const char* ClassName)
{
    const TK_KolvexClass key = FindFrameKeyClass(QString::fromLatin1(ClassName));
    if (!key)
        return false;
    // The search starts at the parent, so the object's own class does not count; a null object or
    // an unknown class name gives false.
    for (const TK_Kolvex* parent = object ? object->ParentKolvex : nullptr; parent; parent = parent->ParentKolvex) {
        if (parent->InheritsFrom(key.Descriptor()))
            return true;
    }
    return false;
}
