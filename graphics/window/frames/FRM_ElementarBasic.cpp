/*
 * Edits an element's name and hosts two sub-frames for its layer and drawing order.
 * SetPropertyClassObject and SetupEdits are passed on to both sub-frames, so the three always work
 * on the same object. Typed text goes straight to the element's basic object, unless the edit is
 * read-only or the frame is being set up. When the user enters a read-only name, the event filter
 * queues ShowReferringElements, which explains the lock and moves the focus away.
 */
#include "graphics/window/frames/FRM_ElementarBasic.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/TextUtils.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/window/frames/FRM_OtherLayer.h"
#include "graphics/window/frames/FRM_ZReihenfolge.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/frames/KolvexFrameControls.h"

#include <QtGui/QFocusEvent>

namespace FRM_ElementarBasic_impl {
namespace {
constexpr quint16 kMsgElementName = 3117;
constexpr quint16 kMsgReferences = 3455;
constexpr quint16 kCodeName = 208;
} // namespace
} // namespace FRM_ElementarBasic_impl

TKFRM_ElementarBasic::TKFRM_ElementarBasic(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using namespace FRM_ElementarBasic_impl;
    constexpr int kWidth = 360;
    SetDesignSize(kWidth, 40);
    LBName = MakeFrameLabel(FramePanel(), "LBName", MessageText(kMsgElementName) + u':', 8, 11);
    EDName = MakeFrameEdit(FramePanel(), "EDName", 110, 8, 242);
    EDName->installEventFilter(this);
    Separator = new TKolvexBevel(FramePanel());
    Separator->setObjectName(QStringLiteral("Separator"));
    Separator->PlaceComponent(FramePanel(), 8, 36, kWidth - 16, 2, TKolvexBevel::bsTopLine, TKolvexBevel::bsLowered,
                              false);
    SubFrameLayer = static_cast<TKFRM_OtherLayer*>(MakeSubPropertyFrameOf(
        FrameClassOf<TKFRM_OtherLayer>(), FramePanel(), this, QStringLiteral("SubFrameLayer"), 0, 40));
    // The sub-frames are stacked by their real heights: the second starts where the first ends,
    // and the final design height is taken from the bottom of the second. The height of 40 set
    // earlier covers just the name row.
    const int zTop = SubFrameLayer->y() + SubFrameLayer->height();
    SubFrameZReihe = static_cast<TKFRM_ZReihenfolge*>(MakeSubPropertyFrameOf(
        FrameClassOf<TKFRM_ZReihenfolge>(), FramePanel(), this, QStringLiteral("SubFrameZReihe"), 0, zTop));
    SetDesignSize(kWidth, SubFrameZReihe->y() + SubFrameZReihe->height());

    // textChanged also fires for setText, hence the FInSetup test. Only the stored name is
    // trimmed; the edit keeps its trailing blank, so a user can type "Wall " and go on with a
    // second word.
    connect(EDName, &QLineEdit::textChanged, this, [this] {
        auto* element = PropertyObjectAs<TKClass_GraphicElementar>();
        TKClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
        if (FInSetup || !basic || EDName->isReadOnly())
            return;
        basic->SetElementName(TrimRightText(EDName->text()));
        RefreshClassName();
        PropertyChange(kCodeName);
    });
}

void TKFRM_ElementarBasic::SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler)
{
    TK3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    SubFrameLayer->SetPropertyClassObject(AProperty, AParentFrameHandler);
    SubFrameZReihe->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TKFRM_ElementarBasic::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* element = PropertyObjectAs<TKClass_GraphicElementar>();
    const TKClass_GraphicBasic* basic = element ? element->Basic() : nullptr;
    EDName->setText(basic ? basic->ElementName() : QString());
    // With a null list the call serves as a plain yes or no; ShowReferringElements passes a list
    // to collect the names.
    EDName->setReadOnly(element && element->HasDependingElements(nullptr));
    SubFrameLayer->SetupEdits();
    SubFrameZReihe->SetupEdits();
}

void TKFRM_ElementarBasic::ShowReferringElements()
{
    using namespace FRM_ElementarBasic_impl;
    const auto* element = PropertyObjectAs<TKClass_GraphicElementar>();
    if (!element || FExplaining)
        return;
    TStringList referring;
    element->HasDependingElements(&referring);
    // Two referring elements A and B give "\n\nA\nB\n": a blank line after the message text, then
    // one name per line.
    QString names = QStringLiteral("\n\n");
    for (qsizetype i = 0; i < referring.Count(); ++i)
        names += referring.Strings(i) + u'\n';
    // The message box runs its own event loop, in which another queued call can arrive; the flag
    // makes that call return at once. It is cleared only after the focus has been moved.
    FExplaining = true;
    MsgBoxPosOK(FormatMessagePattern(MessageText(kMsgReferences), {names}), MessageText(kMsgElementName),
                mtInformation, GetCenterPos());
    SetFocusToTreeView();
    // If the edit still has the focus, it is dropped here, so that the next click into the edit is
    // a new FocusIn and explains again.
    if (EDName->hasFocus())
        EDName->clearFocus();
    FExplaining = false;
}

bool TKFRM_ElementarBasic::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EDName && event->type() == QEvent::FocusIn && EDName->isReadOnly() && !FInSetup) {
        // Focus coming back when a window or pop-up closes is no user entering the edit.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Queued, so the message box opens after the focus change has been handled and not in the
        // middle of it. The event itself still goes on to the base class.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QMetaObject::invokeMethod(this, &TKFRM_ElementarBasic::ShowReferringElements, Qt::QueuedConnection);
    }
    return TK3PropertyFrame::eventFilter(watched, event);
}
