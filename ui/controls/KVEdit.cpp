/*
 * Implements a family of Qt line edits, spin fields and combo boxes with overridable key, change,
 * enter and exit hooks. A key event first goes through KeyDown, then as a character through
 * KeyPress, and reaches the Qt base class only if neither hook consumed it; a key of 0 or a null
 * character means consumed. Focus events become DoEnter and DoExit, filtered by reason and by the
 * focus guard. The validated controls check their text in DoExit, and an invalid entry shows a
 * warning and queues the focus back. The guard is state shared by all these controls, so it has to
 * be ended on every path.
 */
#include "ui/controls/KVEdit.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/util/DateUtils.h"
#include "core/util/FloatText.h"
#include "core/util/FormatSettings.h"
#include "core/util/KolvexInteraction.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"
#include "core/util/TextLists.h"
#include "core/util/TextUtils.h"
#include "core/util/UserLocale.h"
#include "db/commands/KDO_DateTimeTexts.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QKeySequence>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyleOptionToolButton>
#include <QtWidgets/QStylePainter>

#include <cmath>

namespace KVEdit_impl {
namespace {

// While a control runs its leave check, and from then on until a control that takes the focus
// back after an invalid entry has it again, the focus passes other controls (the warning box,
// the control that the user went to); they run neither their enter nor their leave handling.
QPointer<QWidget> GuardTarget;
// Kept apart from GuardTarget because the pointer turns null when the target is destroyed; the
// guard still has to hold until EndFocusGuard runs.
bool GuardActive = false;

void EndFocusGuard()
{
    GuardActive = false;
    GuardTarget = nullptr;
}

// Needs both values: a null GuardTarget alone does not say whether a guard is running.
bool IsGuardTarget(const QWidget* widget)
{
    return GuardActive && GuardTarget == widget;
}

// The leave check of a validated control: true when the entry was invalid and the control
// takes the focus back (the exit event must not fire). The box is shown here, in the focus-out
// handler; the focus comes back with a queued call, so nothing fights the focus change that is
// going on.
bool FocusTakenBack(QWidget* control, const std::function<bool()>& isValid)
{
    // Set before isValid() is called, because the warning box opens inside that call and moves the
    // focus while this function is still running.
    GuardActive = true;
    GuardTarget = control;
    // Ends the guard on every way out, an exception from isValid() included, unless Keep hands
    // that duty to the queued call below. A guard left active would stop enter and exit handling
    // in all these controls.
    struct TEndUnlessKept {
        bool Keep = false;
        ~TEndUnlessKept()
        {
            if (!Keep)
                EndFocusGuard();
        }
    } end;
    if (isValid())
        return false;
    // A control that cannot take the focus, or has it already, is not waited for. The result is
    // then false although the entry was invalid, so the caller goes on with its normal exit.
    if (!control->isEnabled() || !control->isVisible() || !(control->focusPolicy() & Qt::TabFocus)
        || control->hasFocus())
        return false;
    end.Keep = true;
    // The application object is the receiver, so the call also runs when the control is destroyed
    // in the meantime. The QPointer is then null, the focus step is skipped and the guard still
    // ends.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [target = QPointer<QWidget>(control)] {
            if (target && target->isEnabled() && target->isVisible()) {
                target->activateWindow();
                // The guard is still active here, so the focus-in handler sees its own control as
                // the guard target and skips DoEnter. Ending the guard first would fire the enter
                // event a second time.
                target->setFocus(Qt::OtherFocusReason);
            }
            EndFocusGuard();
        },
        Qt::QueuedConnection);
    return true;
}

// Whether a focus change enters the control: not while the focus guard runs, not for a pop-up
// or menu, and for the activation of the window only when the control was not entered before
// (the first control of a window that opens).
bool IsEntering(const QWidget* control, const QFocusEvent* event, bool entered)
{
    // A guard target also gets false here; the focus-in handlers test IsGuardTarget before they
    // ask this function.
    if (GuardActive || !control->window()->isVisible())
        return false;
    switch (event->reason()) {
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return false;
    case Qt::ActiveWindowFocusReason:
        // Coming back to a window whose control is still marked as entered must not fire the enter
        // event again; the matching focus loss was not treated as leaving either.
        return !entered;
    default:
        return true;
    }
}

// Whether a focus change leaves the control: not while the focus guard runs, not when another
// window becomes active or a pop-up opens, and not while the control's window is hidden.
bool IsLeaving(const QWidget* control, const QFocusEvent* event)
{
    if (GuardActive || !control->window()->isVisible())
        return false;
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return false;
    default:
        return true;
    }
}

void ShowInputWarning(const QString& message)
{
    MsgBoxOK(message, MessageText(1635), mtWarning);
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The platform's rounding: halves to the even neighbour.
qint64 RoundToInteger(double value)
{
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value);
    // Written as a negated range test so that NaN, which fails every comparison, also ends in 0.
    // The limits lie just inside the qint64 range, so the cast below cannot overflow.
    if (!(rounded >= -9.2e18 && rounded <= 9.2e18))
        return 0;
    return qint64(rounded);
}

// True for Tab and Shift+Tab presses, which Qt reports as Key_Backtab. Combinations with Ctrl or
// Alt stay with Qt and the window system.
bool WantsTab(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
           && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// The enabled (left) or disabled (right) half of a two-picture button bitmap.
QPixmap GlyphHalf(const QPixmap& glyph, bool enabled)
{
    if (glyph.isNull())
        return {};
    // The column at index half belongs to neither picture: a bitmap 31 pixels wide gives columns 0
    // to 14 for the enabled picture and 16 to 30 for the disabled one.
    const int half = glyph.width() / 2;
    if (enabled)
        return glyph.copy(0, 0, half, glyph.height());
    return glyph.copy(half + 1, 0, glyph.width() - half - 1, glyph.height());
}

constexpr int SpinButtonWidth = 15;
constexpr int SpinButtonHeight = 17;
constexpr int BtnEditButtonSize = 17;

} // namespace
} // namespace KVEdit_impl

// ---------------------------------------------------------------------------------------------
// TTimerSpeedButton

TTimerSpeedButton::TTimerSpeedButton(QWidget* parent)
    : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoRepeatDelay(RepeatDelay);
    setAutoRepeatInterval(RepeatInterval);
}

// The state drives both behaviour and painting: tbAllowTimer turns Qt's auto-repeat on,
// tbFocusRect adds the focus frame in paintEvent.
void TTimerSpeedButton::SetTimeBtnState(TTimeBtnStates state)
{
    FTimeBtnState = state;
    setAutoRepeat(state.testFlag(tbAllowTimer));
    update();
}

// Ends a running repeat while the mouse button is still held. Switching auto-repeat off stops it,
// and the last line restores the setting from the state so that the next press repeats again.
void TTimerSpeedButton::StopRepeat()
{
    setDown(false);
    setAutoRepeat(false);
    setAutoRepeat(FTimeBtnState.testFlag(tbAllowTimer));
}

void TTimerSpeedButton::SetGlyph(const QPixmap& glyph)
{
    FGlyph = glyph;
    update();
}

void TTimerSpeedButton::SetNumGlyphs(int count)
{
    FNumGlyphs = count < 1 ? 1 : count;
    update();
}

void TTimerSpeedButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Icon and text are cleared so that the style draws the bare button; the picture is painted
    // separately below, stretched to the button less a border of 2 pixels.
    option.icon = QIcon();
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    const QPixmap half = KVEdit_impl::GlyphHalf(FGlyph, isEnabled());
    if (!half.isNull()) {
        QRect target = rect().adjusted(2, 2, -2, -2);
        // A pressed button shows its picture one pixel further right and down.
        if (isDown())
            target.translate(1, 1);
        painter.drawPixmap(target, half);
    }
    if (FTimeBtnState.testFlag(tbFocusRect)) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// ---------------------------------------------------------------------------------------------
// TSpinButton

TSpinButton::TSpinButton(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    FUpButton = new TTimerSpeedButton(this);
    FUpButton->setObjectName(QStringLiteral("UpButton"));
    FDownButton = new TTimerSpeedButton(this);
    FDownButton->setObjectName(QStringLiteral("DownButton"));
    for (TTimerSpeedButton* button : {FUpButton, FDownButton}) {
        button->SetTimeBtnState(tbAllowTimer);
        // Qt emits both signals again for each automatic repeat, so a held button keeps stepping
        // through BtnClick, and BtnPressed must tolerate being called repeatedly.
        connect(button, &QToolButton::pressed, this, [this, button] { BtnPressed(button); });
        connect(button, &QToolButton::clicked, this, [this, button] { BtnClick(button); });
    }
    FUpButton->SetGlyph(ProgramBitmap(QStringLiteral("BTNSPINUP")));
    FDownButton->SetGlyph(ProgramBitmap(QStringLiteral("BTNSPINDOWN")));
    FFocusedButton = FUpButton;
    resize(20, 25);
    // Called directly because Qt holds back the resize event of a widget that is not shown yet,
    // and the buttons need their places before that.
    AdjustSize();
}

// A null picture brings back the built-in arrow.
void TSpinButton::SetUpGlyph(const QPixmap& glyph)
{
    FUpButton->SetGlyph(glyph.isNull() ? ProgramBitmap(QStringLiteral("BTNSPINUP")) : glyph);
    if (glyph.isNull())
        FUpButton->SetNumGlyphs(1);
}

void TSpinButton::SetDownGlyph(const QPixmap& glyph)
{
    FDownButton->SetGlyph(glyph.isNull() ? ProgramBitmap(QStringLiteral("BTNSPINDOWN")) : glyph);
    if (glyph.isNull())
        FDownButton->SetNumGlyphs(1);
}

// Stacks the two buttons with one free pixel at the top. For a height of 25 the upper one is 12
// high from y = 1 and the lower one 12 high from y = 13. The width does not go below 15, even if
// the widget is narrower.
void TSpinButton::AdjustSize()
{
    const int w = qMax(width(), 15);
    const int h = height();
    const int upHeight = h / 2;
    FUpButton->setGeometry(0, 1, w, upHeight);
    FDownButton->setGeometry(0, upHeight + 1, w, qMax(h - upHeight - 1, 0));
}

void TSpinButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    AdjustSize();
}

// Moves the mark for the button that Space triggers. The frame is taken off the old button before
// FFocusedButton changes and put on the new one afterwards, both only while this widget has the
// focus.
void TSpinButton::SetFocusBtn(TTimerSpeedButton* button)
{
    if (button == FFocusedButton)
        return;
    if (hasFocus())
        FFocusedButton->SetTimeBtnState(FFocusedButton->TimeBtnState() & ~TTimeBtnStates(tbFocusRect));
    FFocusedButton = button;
    if (hasFocus())
        FFocusedButton->SetTimeBtnState(FFocusedButton->TimeBtnState() | tbFocusRect);
}

// A press gives the focus to the linked control, such as the edit that holds this button, if that
// can take it and does not have it. Otherwise the button pair itself takes it when it is a tab
// stop. The hasFocus() tests keep repeated presses from setting the focus again.
void TSpinButton::BtnPressed(TTimerSpeedButton* button)
{
    SetFocusBtn(button);
    QWidget* control = FFocusControl;
    if (control && control->isEnabled() && control->isVisible() && (control->focusPolicy() & Qt::TabFocus)
        && !control->hasFocus())
        control->setFocus(Qt::MouseFocusReason);
    else if (TabStop() && !hasFocus())
        setFocus(Qt::MouseFocusReason);
}

void TSpinButton::BtnClick(TTimerSpeedButton* button)
{
    const TKNotifyEvent& handler = button == FUpButton ? OnUpClick : OnDownClick;
    if (!handler)
        return;
    // A handler that throws must not be called again by the repeat timer while the mouse button is
    // held, so the repeat is stopped before the exception goes on.
    try {
        handler(this);
    } catch (...) {
        button->StopRepeat();
        throw;
    }
}

// Space repeats the marked button, while Up and Down first move the mark and then click. Other
// keys go to QWidget, which passes unhandled ones on to the parent.
void TSpinButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        BtnClick(FFocusedButton);
        event->accept();
        return;
    case Qt::Key_Up:
        SetFocusBtn(FUpButton);
        BtnClick(FUpButton);
        event->accept();
        return;
    case Qt::Key_Down:
        SetFocusBtn(FDownButton);
        BtnClick(FDownButton);
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TSpinButton::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    FFocusedButton->SetTimeBtnState(FFocusedButton->TimeBtnState() | tbFocusRect);
}

void TSpinButton::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    FFocusedButton->SetTimeBtnState(FFocusedButton->TimeBtnState() & ~TTimeBtnStates(tbFocusRect));
}

// ---------------------------------------------------------------------------------------------
// TKolvexCustomEdit

TKolvexCustomEdit::TKolvexCustomEdit(QWidget* parent)
    : QLineEdit(parent)
{
    // textChanged also fires for changes made by code, so OnChange runs for setText() as well as
    // for typing.
    connect(this, &QLineEdit::textChanged, this, [this] { Change(); });
}

// Converts the text already present; later typing is converted in keyPressEvent. The other case
// setting leaves the existing text alone.
void TKolvexCustomEdit::SetCharCase(TEditCharCase charCase)
{
    FCharCase = charCase;
    if (charCase == ecUpperCase)
        setText(text().toUpper());
    else if (charCase == ecLowerCase)
        setText(text().toLower());
}

// The character serves as a switch: null shows plain text, anything else selects Qt's password
// echo, whose dot or star comes from the style.
void TKolvexCustomEdit::SetPasswordChar(QChar passwordChar)
{
    FPasswordChar = passwordChar;
    setEchoMode(passwordChar.isNull() ? QLineEdit::Normal : QLineEdit::Password);
}

// Zero or less means no special limit and selects QLineEdit's default of 32767. Passed on
// unchanged, 0 would allow no text at all.
void TKolvexCustomEdit::SetMaxLength(int length)
{
    setMaxLength(length <= 0 ? 32767 : length);
}

void TKolvexCustomEdit::SetText(const QString& value)
{
    setText(value);
}

// With a selection this is its left end, whichever end the caret is at.
int TKolvexCustomEdit::SelStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

// Moving the caret drops any selection, so set the start first and the length after it.
void TKolvexCustomEdit::SetSelStart(int start)
{
    setCursorPosition(start);
}

int TKolvexCustomEdit::SelLength() const
{
    return hasSelectedText() ? int(selectionLength()) : 0;
}

// The start is read before the selection changes, and the selection grows to the right from there.
// A length of 0 or less just leaves the caret at the start.
void TKolvexCustomEdit::SetSelLength(int length)
{
    const int start = SelStart();
    if (length <= 0)
        setCursorPosition(start);
    else
        setSelection(start, length);
}

// Translates a Qt key event into the single character that the KeyPress hooks work with. Null
// means that the key has no character, and KeyPress is then not called for it. Control keys give
// their control codes, so hooks can test for Enter, Tab, Backspace, Escape and the clipboard keys.
QChar TKolvexCustomEdit::KeyChar(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return u'\r';
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return u'\t';
    case Qt::Key_Backspace:
        return u'\b';
    case Qt::Key_Escape:
        return QChar(0x1b);
    case Qt::Key_Delete:
    case Qt::Key_Insert:
        return {};
    default:
        break;
    }
    // The platform's clipboard shortcuts are mapped to fixed codes whatever text the event
    // carries: 0x03 for copy, 0x18 for cut, 0x16 for paste.
    if (event->matches(QKeySequence::Copy))
        return QChar(0x03);
    if (event->matches(QKeySequence::Cut))
        return QChar(0x18);
    if (event->matches(QKeySequence::Paste))
        return QChar(0x16);
    const QString text = event->text();
    if (text.isEmpty() || text.at(0).unicode() == 0x7f)
        return {};
    // Only the first UTF-16 unit of the event's text is looked at.
    const QChar c = text.at(0);
    // A shortcut with Ctrl types only its control character.
    if ((event->modifiers() & Qt::ControlModifier) && !(event->modifiers() & Qt::AltModifier) && c.unicode() >= 32)
        return {};
    return c;
}

void TKolvexCustomEdit::KeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
}

void TKolvexCustomEdit::KeyUp(int& Key, Qt::KeyboardModifiers Shift)
{
    if (OnKeyUp)
        OnKeyUp(this, Key, Shift);
}

void TKolvexCustomEdit::KeyPress(QChar& Key)
{
    if (OnKeyPress)
        OnKeyPress(this, Key);
}

void TKolvexCustomEdit::DoEnter()
{
    if (OnEnter)
        OnEnter(this);
}

void TKolvexCustomEdit::DoExit()
{
    if (OnExit)
        OnExit(this);
}

void TKolvexCustomEdit::Change()
{
    if (OnChange)
        OnChange(this);
}

void TKolvexCustomEdit::Beep()
{
    QApplication::beep();
}

// QWidget::event() would use Tab to move the focus before keyPressEvent sees it, so a control that
// wants the key has to take it here.
bool TKolvexCustomEdit::event(QEvent* event)
{
    if (FWantTabKey && KVEdit_impl::WantsTab(event)) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QLineEdit::event(event);
}

// Runs the hooks before QLineEdit does anything. KeyDown may set the key to 0 to swallow it; any
// other new value is not passed on, since the original event is used from there. KeyPress may
// clear the character or replace it.
void TKolvexCustomEdit::keyPressEvent(QKeyEvent* event)
{
    int key = event->key();
    KeyDown(key, event->modifiers());
    if (key == 0) {
        event->accept();
        return;
    }
    QChar typed = KeyChar(event);
    if (!typed.isNull()) {
        // Kept to tell afterwards whether the hook or the case conversion changed the character,
        // and which key was cleared.
        const QChar original = typed;
        KeyPress(typed);
        if (typed.isNull()) {
            // Enter and Escape still belong to the dialog.
            if (original == u'\r' || original == QChar(0x1b))
                event->ignore();
            else
                event->accept();
            return;
        }
        // Only printable characters are converted; control codes must keep their value.
        if (typed.unicode() >= 32) {
            if (FCharCase == ecUpperCase)
                typed = typed.toUpper();
            else if (FCharCase == ecLowerCase)
                typed = typed.toLower();
        }
        if (typed != original) {
            // QLineEdit takes its input from the event's text, so a replaced character needs a new
            // event. The accepted flag is copied back because Qt looks at the original event.
            QKeyEvent changed(event->type(), event->key(), event->modifiers(), QString(typed), event->isAutoRepeat(),
                              event->count());
            QLineEdit::keyPressEvent(&changed);
            event->setAccepted(changed.isAccepted());
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TKolvexCustomEdit::keyReleaseEvent(QKeyEvent* event)
{
    int key = event->key();
    KeyUp(key, event->modifiers());
    if (key == 0) {
        event->accept();
        return;
    }
    QLineEdit::keyReleaseEvent(event);
}

void TKolvexCustomEdit::focusInEvent(QFocusEvent* event)
{
    using namespace KVEdit_impl;
    QLineEdit::focusInEvent(event);
    // The guard is still active when the focus is handed back, and IsEntering would refuse it. The
    // target is therefore tested first.
    const bool target = IsGuardTarget(this);
    if (!target && !IsEntering(this, event, FEntered))
        return;
    // A mouse click keeps the caret where the user clicked. Without auto-select, the selection
    // that QLineEdit makes itself on Tab is removed again.
    if (FAutoSelect && event->reason() != Qt::MouseFocusReason)
        selectAll();
    else if (!FAutoSelect && hasSelectedText())
        deselect();
    // Set for a guard target too, because focusOutEvent cleared it before the leave check ran.
    FEntered = true;
    if (!target)   // a control that takes the focus back never left
        DoEnter();
}

// FEntered is cleared before DoExit. If the leave check takes the focus back, focusInEvent sets it
// again without firing the enter event.
void TKolvexCustomEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!KVEdit_impl::IsLeaving(this, event))
        return;
    FEntered = false;
    DoExit();
}

// Counts as a click only when the left button is released inside the control, so dragging out of
// it cancels the click.
void TKolvexCustomEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (OnClick && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        OnClick(this);
}

// ---------------------------------------------------------------------------------------------
// TKolvexEdit

TKolvexEdit::TKolvexEdit(QWidget* parent)
    : TKolvexCustomEdit(parent)
{
}

// The OnKeyPress handler sees Enter and Tab first, then both are dropped. A dropped Enter is
// ignored in keyPressEvent, so it still reaches the dialog.
void TKolvexEdit::KeyPress(QChar& Key)
{
    TKolvexCustomEdit::KeyPress(Key);
    if (Key == u'\r' || Key == u'\t')
        Key = QChar();
}

// ---------------------------------------------------------------------------------------------
// TKolvexSpin

TKolvexSpin::TKolvexSpin(QWidget* parent)
    : TKolvexCustomEdit(parent)
{
    FButton = new TSpinButton(this);
    FButton->setObjectName(QStringLiteral("SpinButton"));
    FButton->resize(KVEdit_impl::SpinButtonWidth, KVEdit_impl::SpinButtonHeight);
    // Lets a press on the spin button put the focus into this edit.
    FButton->SetFocusControl(this);
    FButton->OnUpClick = [this](QObject*) { UpClick(); };
    FButton->OnDownClick = [this](QObject*) { DownClick(); };
    setTextMargins(0, 0, KVEdit_impl::SpinButtonWidth + 2, 0);
    setText(QStringLiteral("0"));
    UpdateMinimumHeight();
}

// With the editor disabled, typing, Backspace, cutting, pasting and dropping are shut out, while
// the arrow keys and the spin button still change the value.
void TKolvexSpin::SetEditorEnabled(bool enabled)
{
    FEditorEnabled = enabled;
    setAcceptDrops(enabled);
}

// Rewrites the text at once with the new number of decimals.
void TKolvexSpin::SetDecimal(quint8 decimals)
{
    FDecimal = decimals;
    DecimalsChanged();
}

// Only stores the type; the text keeps its form until the next SetValue.
void TKolvexSpin::SetValueType(TKolvexSpinValueType type)
{
    FValueType = type;
}

void TKolvexSpin::SetEditGeneral(bool general)
{
    FEditGeneral = general;
}

bool TKolvexSpin::IsValidChar(QChar Key)
{
    const QChar separator = FormatSettings().DecimalSeparator;
    QString allowed = QStringLiteral("+-0123456789");
    if (FValueType == vtFloat)
        allowed += separator;
    if (FEditGeneral)
        allowed += QStringLiteral("Ee");
    // Control characters pass so that editing and clipboard keys work. Enter does not; KeyPress
    // clears it, which hands it to the dialog.
    bool result = allowed.contains(Key) || (Key.unicode() < 32 && Key != u'\r');
    if (!FEditorEnabled && (Key.unicode() >= 32 || Key == u'\b'))
        result = false;
    if (result && FValueType == vtFloat) {
        // The typed key replaces a selection: it is checked against the text without it, at the
        // place where the selection starts (a selection that holds the only separator allows a
        // new one).
        QString remaining = text();
        int caret = cursorPosition();
        if (hasSelectedText()) {
            caret = selectionStart();
            remaining.remove(caret, selectedText().size());
        }
        const qsizetype p = remaining.indexOf(separator);
        if (p >= 0) {
            // The left side is the decimal place that the digit would take. In "1.25" with two
            // decimals, a digit at the end (caret 4) would be place 3 and is refused; left of the
            // separator the result is zero or negative and passes.
            if (KVEdit_impl::IsAsciiDigit(Key) && caret + 1 - int(p + 1) > int(FDecimal))
                result = false;
            if (Key == separator)
                result = false;
        }
    }
    return result;
}

// Steps from the value that the text shows at this moment, so a typed but not yet checked entry
// counts. SetValue keeps the result in range, so a step at the limit stays there.
void TKolvexSpin::UpClick()
{
    if (isReadOnly())
        Beep();
    else
        SetValue(Value() + FIncrement);
}

void TKolvexSpin::DownClick()
{
    if (isReadOnly())
        Beep();
    else
        SetValue(Value() - FIncrement);
}

// The text is the only store of the value. Text that does not parse counts as the minimum, so a
// step from such an entry starts there.
double TKolvexSpin::Value() const
{
    double value = 0;
    return TryTextToFloat(text(), value) ? value : FMinValue;
}

// Brings the value into range first and then writes it in the form of the current type. An integer
// field rounds halves to even, so 2.5 becomes 2. Setting the text fires OnChange if it differs and
// moves the caret to the end.
void TKolvexSpin::SetValue(double value)
{
    const double checked = CheckValue(value);
    const QChar separator = FormatSettings().DecimalSeparator;
    if (FValueType == vtInteger)
        setText(QString::number(KVEdit_impl::RoundToInteger(checked)));
    else if (FEditGeneral)
        setText(FloatToTextGeneral(checked, 16, 0, separator));
    else
        setText(FloatToTextFixed(checked, FDecimal, separator, 15));
}

qint64 TKolvexSpin::IntValue() const
{
    return KVEdit_impl::RoundToInteger(Value());
}

void TKolvexSpin::DecimalsChanged()
{
    SetValue(Value());
}

double TKolvexSpin::CheckValue(double value) const
{
    // Equal limits mean that there is no range at all, not a range of one value.
    if (FMinValue == FMaxValue)
        return value;
    if (value < FMinValue)
        return FMinValue;
    if (value > FMaxValue)
        return FMaxValue;
    return value;
}

void TKolvexSpin::KeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    const int key = Key;
    if (key == Qt::Key_Up)
        UpClick();
    else if (key == Qt::Key_Down)
        DownClick();
    // The handler runs after the step and so reads the new value. If it changes the key itself,
    // its choice stands.
    TKolvexCustomEdit::KeyDown(Key, Shift);
    // The step is done; the line edit's own handling must not move the caret as well.
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && Key == key)
        Key = 0;
}

void TKolvexSpin::KeyPress(QChar& Key)
{
    // Cut and paste are dropped without a beep when the text may not be edited; copying still
    // works.
    if ((Key == QChar(0x16) || Key == QChar(0x18)) && (!FEditorEnabled || isReadOnly())) {
        Key = QChar();
        return;
    }
    if (!IsValidChar(Key)) {
        Key = QChar();
        Beep();
        return;
    }
    TKolvexCustomEdit::KeyPress(Key);
}

// Rewrites the text only when the value is out of range, so an entry within it keeps the form in
// which it was typed.
void TKolvexSpin::CheckRangeOnExit()
{
    const double value = Value();
    const double checked = CheckValue(value);
    if (checked != value) {
        Beep();
        SetValue(checked);
    }
}

void TKolvexSpin::DoExit()
{
    // Comes before the exit handler, which therefore reads a value already brought into range.
    CheckRangeOnExit();
    TKolvexCustomEdit::DoExit();
}

void TKolvexSpin::resizeEvent(QResizeEvent* event)
{
    TKolvexCustomEdit::resizeEvent(event);
    // Keeps the button at the right edge and reserves text space for it. For a field of 100 by 24
    // with a button 15 wide, the button goes to x = 82 with height 19, and the right text margin
    // is 17.
    const int buttonWidth = FButton->width();
    FButton->setGeometry(width() - buttonWidth - 3, 2, buttonWidth, qMax(height() - 5, 1));
    setTextMargins(0, 0, buttonWidth + 2, 0);
}

void TKolvexSpin::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu belongs to the caller. exec() blocks until it closes, so it can be deleted right
    // after.
    QMenu* menu = createStandardContextMenu();
    if (!FEditorEnabled || isReadOnly()) {
        // The entries are found by the object names that Qt gives its standard actions; the
        // visible texts depend on the language.
        for (QAction* action : menu->actions()) {
            if (action->objectName() == QLatin1String("edit-paste") || action->objectName() == QLatin1String("edit-cut"))
                action->setEnabled(false);
        }
    }
    menu->exec(event->globalPos());
    delete menu;
}

void TKolvexSpin::changeEvent(QEvent* event)
{
    TKolvexCustomEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        UpdateMinimumHeight();
}

void TKolvexSpin::UpdateMinimumHeight()
{
    const int fontHeight = fontMetrics().height();
    const int systemHeight = QFontMetrics(QApplication::font()).height();
    // Adds a quarter of the smaller font height and 6 pixels of border. With a field font 20 high
    // and a system font 13 high this is 20 + 3 + 6 = 29.
    setMinimumHeight(fontHeight + qMin(systemHeight, fontHeight) / 4 + 4 + 2);
}

// ---------------------------------------------------------------------------------------------
// TKolvexSpinEdit

TKolvexSpinEdit::TKolvexSpinEdit(QWidget* parent)
    : TKolvexSpin(parent)
{
}

void TKolvexSpinEdit::SetFloatDecimals(quint8 decimals)
{
    FFloatDecimals = decimals;
    SetDecimal(decimals);
}

void TKolvexSpinEdit::SetSpinValueType(TKolvexSpinValueType type)
{
    FSpinValueType = type;
    SetValueType(type);
}

void TKolvexSpinEdit::SetUseAutoSpinIncrement(bool use)
{
    FUseAutoSpinIncrement = use;
    // Replaces the plain stepping of the base class with AutoStep, which also keeps the caret and
    // reports the change.
    if (use) {
        Button()->OnUpClick = [this](QObject*) { AutoStep(1); };
        Button()->OnDownClick = [this](QObject*) { AutoStep(-1); };
    } else {
        Button()->OnUpClick = nullptr;
        Button()->OnDownClick = nullptr;
    }
}

double TKolvexSpinEdit::CheckedValue() const
{
    const double value = Value();
    // Here only a range of 0 to 0 means no limits, whereas CheckValue treats every equal pair that
    // way: with 5 and 5 this function returns 5.
    if (MinValue() == 0 && MaxValue() == 0)
        return value;
    if (value < MinValue())
        return MinValue();
    if (value > MaxValue())
        return MaxValue();
    return value;
}

qint64 TKolvexSpinEdit::CheckedIntValue() const
{
    return KVEdit_impl::RoundToInteger(CheckedValue());
}

// Gives the place value of the digit to the right of the caret. In "125.50" caret 0 gives 100,
// caret 2 gives 1 and caret 4 gives 0.1; in the integer "125" caret 0 gives 100 and the end gives
// 1.
double TKolvexSpinEdit::AutoSpinIncrement(const QString& text, int caretIndex, TKolvexSpinValueType type,
                                          QChar decimalSeparator)
{
    // Caret and separator index count from 0; c and p below count from 1.
    const int c = caretIndex + 1;
    const qsizetype separator = type == vtFloat ? text.indexOf(decimalSeparator) : -1;
    if (separator >= 0) {
        const int p = int(separator) + 1;
        // Left of the separator the exponent is the number of digits between the caret's digit and
        // the separator. The lower bound of 0 covers the caret directly before the separator,
        // where the step is 1.
        if (p >= c)
            return std::pow(10.0, qMax(p - c - 1, 0));
        return std::pow(10.0, p - c);
    }
    return std::pow(10.0, qMax(int(text.size()) - c, 0));
}

// Called after the caret was moved by key or mouse. Stepping puts the caret back, so repeated
// steps keep the same increment.
void TKolvexSpinEdit::RecalculateIncrement()
{
    SetIncrement(AutoSpinIncrement(text(), cursorPosition(), ValueType(), FormatSettings().DecimalSeparator));
}

void TKolvexSpinEdit::ScaleValueChanged()
{
    if (OnScaleValueChanged)
        OnScaleValueChanged(this);
}

void TKolvexSpinEdit::AutoStep(int direction)
{
    // Stepping changes the text and runs handlers, which may cause another step; that inner call
    // is dropped. The guard clears the flag even when a handler throws.
    if (FInSpinValueChange)
        return;
    FInSpinValueChange = true;
    struct TGuard {
        bool& Flag;
        ~TGuard() { Flag = false; }
    } guard{FInSpinValueChange};
    const int caret = cursorPosition();
    if (direction > 0)
        UpClick();
    else
        DownClick();
    // SetValue has moved the caret to the end. It goes back to its old place, or to the end if the
    // text got shorter: from "100" with caret 3 to "99" with caret 2.
    setCursorPosition(qMin(caret, int(text().size())));
    ScaleValueChanged();
}

void TKolvexSpinEdit::KeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    const int key = Key;
    if (key != Qt::Key_Up && key != Qt::Key_Down) {
        TKolvexSpin::KeyDown(Key, Shift);
        return;
    }
    const int caret = cursorPosition();
    if (key == Qt::Key_Up)
        UpClick();
    else
        DownClick();
    setCursorPosition(qMin(caret, int(text().size())));
    ScaleValueChanged();
    // Skips TKolvexSpin::KeyDown on purpose, since that would step a second time.
    TKolvexCustomEdit::KeyDown(Key, Shift);
    if (Key == key)
        Key = 0;
}

// The increment follows the caret here, on release, because the line edit has moved the caret by
// then. The flag drops a nested call made by a handler.
void TKolvexSpinEdit::KeyUp(int& Key, Qt::KeyboardModifiers Shift)
{
    if (FInKeyUp)
        return;
    FInKeyUp = true;
    struct TGuard {
        bool& Flag;
        ~TGuard() { Flag = false; }
    } guard{FInKeyUp};
    switch (Key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (FUseAutoSpinIncrement) {
            RecalculateIncrement();
            // Marks the key as handled. The OnKeyUp handler called below receives 0, and
            // keyReleaseEvent stops there.
            Key = 0;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ScaleValueChanged();
        break;
    default:
        break;
    }
    TKolvexSpin::KeyUp(Key, Shift);
}

// Runs the range check itself and then goes straight to TKolvexCustomEdit, so the check does not
// happen twice. The scale event comes before the exit event, and both see the corrected value.
void TKolvexSpinEdit::DoExit()
{
    CheckRangeOnExit();
    if (FUseAutoSpinIncrement)
        ScaleValueChanged();
    TKolvexCustomEdit::DoExit();
}

// The base class has already placed the caret by the click, so the increment fits the clicked
// digit.
void TKolvexSpinEdit::mouseReleaseEvent(QMouseEvent* event)
{
    TKolvexSpin::mouseReleaseEvent(event);
    if (FUseAutoSpinIncrement)
        RecalculateIncrement();
}

// ---------------------------------------------------------------------------------------------
// Drop-down boxes

TKolvexCBDropDown::TKolvexCBDropDown(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    // Typed text is not added to the list when the user presses Enter.
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::currentTextChanged, this, [this] {
        if (OnChange)
            OnChange(this);
    });
}

void TKolvexCBDropDown::SetText(const QString& value)
{
    // A box without an edit field can only show its entries; a value that is not in the list
    // clears the selection.
    if (isEditable())
        setEditText(value);
    else
        setCurrentIndex(findText(value));
}

// Turns the box into a pure selection list that shows its first entry. That is Value only if the
// list was empty before.
void TKolvexCBDropDown::SetKolvexHelpText(const QString& Value)
{
    setEditable(false);
    addItem(Value);
    setCurrentIndex(0);
}

void TKolvexCBDropDown::KeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
}

void TKolvexCBDropDown::KeyPress(QChar& Key)
{
    if (OnKeyPress)
        OnKeyPress(this, Key);
}

void TKolvexCBDropDown::DoEnter()
{
    if (OnEnter)
        OnEnter(this);
}

void TKolvexCBDropDown::DoExit()
{
    if (OnExit)
        OnExit(this);
}

bool TKolvexCBDropDown::event(QEvent* event)
{
    if (FWantTabKey && KVEdit_impl::WantsTab(event)) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QComboBox::event(event);
}

// Same order of hooks as in TKolvexCustomEdit, but KeyPress can only drop a character here. A
// replaced one has no effect, because the original event goes on to QComboBox.
void TKolvexCBDropDown::keyPressEvent(QKeyEvent* event)
{
    int key = event->key();
    KeyDown(key, event->modifiers());
    if (key == 0) {
        event->accept();
        return;
    }
    QChar typed = TKolvexCustomEdit::KeyChar(event);
    if (!typed.isNull()) {
        const QChar original = typed;
        KeyPress(typed);
        if (typed.isNull()) {
            // Enter and Escape stay unaccepted so that the dialog can act on them even when
            // KeyPress dropped them.
            if (original == u'\r' || original == QChar(0x1b))
                event->ignore();
            else
                event->accept();
            return;
        }
    }
    QComboBox::keyPressEvent(event);
}

void TKolvexCBDropDown::focusInEvent(QFocusEvent* event)
{
    using namespace KVEdit_impl;
    QComboBox::focusInEvent(event);
    // As in TKolvexCustomEdit, the guard target is let in while the guard runs, but without an
    // enter event.
    const bool target = IsGuardTarget(this);
    if (!target && !IsEntering(this, event, FEntered))
        return;
    FEntered = true;
    if (!target)
        DoEnter();
}

void TKolvexCBDropDown::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    if (!KVEdit_impl::IsLeaving(this, event))
        return;
    FEntered = false;
    DoExit();
}

TKolvexCBDropDownList::TKolvexCBDropDownList(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(false);
}

void TKolvexCBDropDownList::SetKolvexHelpText(const QString& Value)
{
    addItem(Value);
    setCurrentIndex(0);
}

// Selects the entry that equals Value, case included. The result is true only when the first entry
// was chosen as a substitute; an exact match returns false, and so does an empty list.
bool TKolvexCBDropDownList::SetTextExt(const QString& Value, bool SelectFirstWhenNotFounded)
{
    setCurrentIndex(findText(Value, Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (currentIndex() < 0 && SelectFirstWhenNotFounded && count() > 0) {
        setCurrentIndex(0);
        return true;
    }
    return false;
}

void TKolvexCBDropDownList::SelectByDescriptor(const QString& Desc)
{
    TStringList items;
    for (int i = 0; i < count(); ++i)
        items.Add(itemText(i));
    const qsizetype index = IndexOfBracketTag(items, Desc);
    // Without a match the first entry is selected, or none in an empty list.
    setCurrentIndex(index >= 0 ? int(index) : (count() > 0 ? 0 : -1));
}

// Returns 0 when there is no descriptor or it is not a 32-bit number, which a caller cannot tell
// from a real descriptor of 0.
qint32 TKolvexCBDropDownList::SelectedNumericDescriptor() const
{
    const QString descriptor = ExtractBracketed(currentText(), u'[', u']');
    qint32 value = 0;
    return !descriptor.isEmpty() && TryTextToInt32(descriptor, value) ? value : 0;
}

// ---------------------------------------------------------------------------------------------
// TRequEdit

TRequEdit::TRequEdit(QWidget* parent)
    : TKolvexEdit(parent)
{
}

void TRequEdit::SetWantTab(bool want)
{
    FWantTab = want;
    SetWantTabKey(want);
}

// Only an empty text can fail here, and only if the field is required, checking is on and the
// program does not suppress the check. Derived controls call this first and then add their own
// rules.
bool TRequEdit::TextValidMsg(const QString& AText, QString& ErrMsg)
{
    ErrMsg.clear();
    if (FAutoCheckValid && FRequired && !KolvexInteraction().SuppressRequiredCheck() && AText.isEmpty()) {
        ErrMsg = MessageText(1637);
        return false;
    }
    return true;
}

// The variant with a message box; use TextValidMsg to check without disturbing the user.
bool TRequEdit::TextValid(const QString& AText)
{
    QString message;
    if (TextValidMsg(AText, message))
        return true;
    KVEdit_impl::ShowInputWarning(message);
    return false;
}

// Inserts at the caret, or at the start of a selection, whose text stays. CursorOffset counts from
// the insertion point: "()" with offset 1 put into "ab" at caret 1 gives "a()b" with the caret
// between the brackets.
void TRequEdit::InsertText(const QString& AText, int CursorOffset)
{
    const int caret = SelStart();
    QString value = text();
    value.insert(qBound(0, caret, int(value.size())), AText);
    setText(value);
    setCursorPosition(qBound(0, caret + CursorOffset, int(text().size())));
}

void TRequEdit::DoExit()
{
    // When the focus is taken back the user has not left the field, so the exit event is held
    // back.
    if (KVEdit_impl::FocusTakenBack(this, [this] { return IsValid(); }))
        return;
    TKolvexEdit::DoExit();
}

// ---------------------------------------------------------------------------------------------
// TKolvexBtnEdit

TKolvexBtnEdit::TKolvexBtnEdit(QWidget* parent)
    : TRequEdit(parent)
{
    FButton = new QToolButton(this);
    FButton->setObjectName(QStringLiteral("EditButton"));
    FButton->setFocusPolicy(Qt::NoFocus);
    FButton->setCursor(Qt::ArrowCursor);
    FButton->resize(KVEdit_impl::BtnEditButtonSize, KVEdit_impl::BtnEditButtonSize);
    connect(FButton, &QToolButton::clicked, this, [this] { BtnClick(); });
    LoadGlyph(QStringLiteral("BTNDICT"));
    setTextMargins(0, 0, KVEdit_impl::BtnEditButtonSize + 2, 0);
}

void TKolvexBtnEdit::LoadGlyph(const QString& name)
{
    const QPixmap glyph = ProgramBitmap(name);
    // An unknown picture leaves the present icon in place.
    if (glyph.isNull())
        return;
    const int half = glyph.width() / 2;
    QIcon icon;
    icon.addPixmap(glyph.copy(0, 0, half, glyph.height()), QIcon::Normal);
    // Unlike GlyphHalf, this split skips no column: 32 pixels give 0 to 15 for normal and 16 to 31
    // for disabled.
    icon.addPixmap(glyph.copy(half, 0, glyph.width() - half, glyph.height()), QIcon::Disabled);
    FButton->setIcon(icon);
    FButton->setIconSize(QSize(half, glyph.height()));
}

void TKolvexBtnEdit::SetBtnType(TKolvexBtnEditType type)
{
    if (type == FBtnType)
        return;
    FBtnType = type;
    switch (type) {
    case bt_Dictionar: LoadGlyph(QStringLiteral("BTNDICT")); break;
    case bt_3Dots: LoadGlyph(QStringLiteral("BTN3DOTS")); break;
    case bt_calc: LoadGlyph(QStringLiteral("BTNCALC")); break;
    }
}

void TKolvexBtnEdit::BtnClick()
{
    if (OnBtnClick)
        OnBtnClick(this);
}

// Page Down is swallowed, and the OnKeyDown handler receives 0 for it. F2 works like a click on
// the button and then still reaches the handler.
void TKolvexBtnEdit::KeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_PageDown)
        Key = 0;
    else if (Key == Qt::Key_F2)
        BtnClick();
    TRequEdit::KeyDown(Key, Shift);
}

void TKolvexBtnEdit::KeyPress(QChar& Key)
{
    // Tab is dropped before the OnKeyPress handler can see it; the base class would drop it only
    // afterwards.
    if (Key == u'\t') {
        Key = QChar();
        return;
    }
    TRequEdit::KeyPress(Key);
}

void TKolvexBtnEdit::resizeEvent(QResizeEvent* event)
{
    TRequEdit::resizeEvent(event);
    const int buttonWidth = FButton->width();
    int buttonHeight = height() - 4;
    // Very low fields, up to 8 pixels high, still get a button 5 pixels high.
    if (buttonHeight <= 4)
        buttonHeight = 5;
    FButton->setGeometry(width() - buttonWidth - 2, 2, buttonWidth, buttonHeight);
    setTextMargins(0, 0, buttonWidth + 2, 0);
}

// ---------------------------------------------------------------------------------------------
// TKolvexDictEdit

TKolvexDictEdit::TKolvexDictEdit(QWidget* parent)
    : TKolvexBtnEdit(parent)
{
}

void TKolvexDictEdit::BtnClick()
{
    if (!OnQueryDict)
        return;
    // The change is reported only if the query returned true and the edit has a parent. It is
    // queued, so OnChange runs after this click is finished, and not at all if the edit is
    // destroyed before that.
    if (OnQueryDict(this, FDict) && parentWidget()) {
        // The edit-change notification goes to the parent and comes back as the change event.
        QMetaObject::invokeMethod(
            this, [this] { Change(); }, Qt::QueuedConnection);
    }
}

void TKolvexDictEdit::KeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // The general handler comes first and can suppress F6 by setting the key to 0. Otherwise F6 is
    // consumed here, with or without an OnShowTree handler.
    TKolvexBtnEdit::KeyDown(Key, Shift);
    if (Key == Qt::Key_F6) {
        if (OnShowTree)
            OnShowTree(this, FDict);
        Key = 0;
    }
}

// ---------------------------------------------------------------------------------------------
// TRangeEdit

TRangeEdit::TRangeEdit(QWidget* parent)
    : TRequEdit(parent)
{
}

// A filter for single keys only: control characters pass for editing and the clipboard, and the
// place of a sign is not checked. TextValidMsg judges the whole text later.
bool TRangeEdit::IsAllowedChar(QChar Key) const
{
    return Key.unicode() < 32 || Key == u'+' || Key == u'-' || KVEdit_impl::IsAsciiDigit(Key);
}

void TRangeEdit::KeyPress(QChar& Key)
{
    if (!IsAllowedChar(Key)) {
        Key = QChar();
        return;
    }
    TRequEdit::KeyPress(Key);
}

// The required check comes first and supplies its own message for an empty field. An empty field
// that is not required is valid and is not compared with the range.
bool TRangeEdit::TextValidMsg(const QString& AText, QString& ErrMsg)
{
    ErrMsg.clear();
    if (!AutoCheckValid())
        return true;
    if (!TRequEdit::TextValidMsg(AText, ErrMsg))
        return false;
    if (AText.isEmpty())
        return true;
    qint32 value = 0;
    if (TryTextToInt32(AText, value) && value >= FMin && value <= FMax)
        return true;
    ErrMsg = FormatMessagePattern(MessageText(1639), {FMin, FMax});
    return false;
}

// Text that is not a number reads as the lower limit.
qint32 TRangeEdit::Value() const
{
    qint32 value = 0;
    return TryTextToInt32(text(), value) ? value : FMin;
}

void TRangeEdit::SetValue(qint32 value)
{
    const qint32 clamped = value < FMin ? FMin : value > FMax ? FMax : value;
    // If the limits are reversed, the lower limit wins for every value; with 1 to 10 a value of 15
    // is written as 10.
    setText(QString::number(FMax < FMin ? FMin : clamped));
}

// ---------------------------------------------------------------------------------------------
// TRealEdit

TRealEdit::TRealEdit(QWidget* parent)
    : TRequEdit(parent)
{
}

bool TRealEdit::IsAllowedChar(QChar Key) const
{
    if (Key.unicode() < 32)
        return true;
    const QChar separator = FormatSettings().DecimalSeparator;
    if (KVEdit_impl::IsAsciiDigit(Key))
        return true;
    // In the exponent and general forms signs and separators may occur in several places, so the
    // characters pass freely and only the finished text is checked.
    if (FEditExponent || FEditGeneral)
        return Key == u'+' || Key == u'-' || Key == u'E' || Key == u'e' || Key == separator;
    if (Key == u'+' || Key == u'-')
        return FSigned;
    // A separator is accepted once, and only if decimals are allowed at all.
    return Key == separator && FMaxDec > 0 && !text().contains(separator);
}

void TRealEdit::KeyPress(QChar& Key)
{
    if (!IsAllowedChar(Key)) {
        Key = QChar();
        return;
    }
    TRequEdit::KeyPress(Key);
}

bool TRealEdit::TextValidMsg(const QString& AText, QString& ErrMsg)
{
    ErrMsg.clear();
    if (!AutoCheckValid())
        return true;
    if (!TRequEdit::TextValidMsg(AText, ErrMsg))
        return false;
    if (AText.isEmpty())
        return true;
    // The checks below work with a point, whatever separator the user types: with a comma as
    // separator, "12,5" becomes "12.5".
    QString dotText = AText;
    dotText.replace(FormatSettings().DecimalSeparator, u'.');
    double value = 0;
    bool valid = TryTextToFloat(dotText, u'.', value);
    // The digit limits apply to plain numbers only. "12.5" has 2 digits before the point and 1
    // after it, so it needs FMinVor to FMaxVor to include 2 and FMinDec to FMaxDec to include 1.
    if (valid && !FEditExponent && !FEditGeneral) {
        int before = 0;
        int after = 0;
        CountDigits(ExpandExponentText(dotText), before, after);
        valid = before >= FMinVor && before <= FMaxVor && after >= FMinDec && after <= FMaxDec;
    }
    if (valid)
        return true;
    ErrMsg = FormatMessagePattern(MessageText(1640), {FMinVor, FMaxVor, FMinDec, FMaxDec});
    return false;
}

// Text that does not parse, an empty field included, reads as 0.
double TRealEdit::Value() const
{
    QString dotText = text();
    dotText.replace(FormatSettings().DecimalSeparator, u'.');
    double value = 0;
    return TryTextToFloat(dotText, u'.', value) ? value : 0;
}

void TRealEdit::SetValue(double value)
{
    // Infinity and NaN have no text that the field could read back, so the field is emptied.
    if (!std::isfinite(value)) {
        setText(QString());
        return;
    }
    const QChar separator = FormatSettings().DecimalSeparator;
    // The general form takes precedence when both flags are set.
    if (FEditGeneral)
        setText(FloatToTextGeneral(value, 16, 0, separator));
    else if (FEditExponent)
        setText(FloatToExpTextLocal(value));
    else
        setText(FloatToTextFixed(value, qBound(0, int(FMaxDec), 18), separator));
}

void TRealEdit::changeEvent(QEvent* event)
{
    TRequEdit::changeEvent(event);
    if (event->type() != QEvent::LocaleChange)
        return;
    // The swap depends on the format settings still holding the old separator when the event
    // arrives. If they already match the user's locale, the text stays as it is.
    const QChar current = FormatSettings().DecimalSeparator;
    const QChar locale = UserLocaleDecimalSeparator();
    if (locale != current && text().contains(current)) {
        QString value = text();
        value.replace(current, locale);
        setText(value);
    }
}

// ---------------------------------------------------------------------------------------------
// TKolvexLookupCombo

TKolvexLookupCombo::TKolvexLookupCombo(QWidget* parent)
    : TKolvexCBDropDown(parent)
{
}

void TKolvexLookupCombo::SetWantTab(bool want)
{
    FWantTab = want;
    SetWantTabKey(want);
}

bool TKolvexLookupCombo::TextValidMsg(const QString& AText, QString& ErrMsg)
{
    ErrMsg.clear();
    if (!FAutoCheckValid)
        return true;
    if (FRequired && !KolvexInteraction().SuppressRequiredCheck() && AText.isEmpty()) {
        ErrMsg = MessageText(1637);
        return false;
    }
    // With free editing any text is valid, and so is an empty one that passed the required check.
    // Otherwise the text must equal an entry exactly, case included.
    if (FAllowEdit || AText.isEmpty())
        return true;
    for (int i = 0; i < count(); ++i) {
        if (itemText(i) == AText)
            return true;
    }
    ErrMsg = GetNotInListHint(true);
    return false;
}

bool TKolvexLookupCombo::TextValid(const QString& AText)
{
    QString message;
    if (TextValidMsg(AText, message))
        return true;
    KVEdit_impl::ShowInputWarning(message);
    return false;
}

// The handler sees Enter and Tab before they are dropped. The dropped Enter is ignored in
// keyPressEvent and so reaches the dialog.
void TKolvexLookupCombo::KeyPress(QChar& Key)
{
    TKolvexCBDropDown::KeyPress(Key);
    if (Key == u'\r' || Key == u'\t')
        Key = QChar();
}

void TKolvexLookupCombo::DoExit()
{
    if (KVEdit_impl::FocusTakenBack(this, [this] { return IsValid(); }))
        return;
    TKolvexCBDropDown::DoExit();
}

// ---------------------------------------------------------------------------------------------
// TPictureEdit

QString QtInputMaskOf(const QString& EditMask)
{
    // Translates the edit mask character by character into Qt's mask language. For the part
    // "00/00" with the slash as a locale separator, a date separator of "." and the blank "_", the
    // result is "99\.99;_".
    const QString proper = MaskProper(EditMask);
    if (proper.isEmpty())
        return {};
    const QChar dateSeparator = FormatSettings().DateSeparator;
    const QChar timeSeparator = FormatSettings().TimeSeparator;
    QString result;
    for (int i = 1; i <= proper.size(); ++i) {
        const QChar c = proper.at(i - 1);
        // The type is asked with a position counted from 1, which is why the loop starts at 1 and
        // reads proper at i - 1.
        switch (MaskGetCharType(EditMask, i)) {
        case mcLiteral:
            // Each literal is escaped, because Qt would read characters such as 9 or A as mask
            // characters.
            result += u'\\';
            result += c;
            break;
        case mcIntlLiteral:
            result += u'\\';
            result += c == u'/' ? dateSeparator : timeSeparator;
            break;
        case mcDirective:
            if (c == u'>')
                result += i > 1 && proper.at(i - 2) == u'<' ? u'!' : u'>';
            else if (c == u'<')
                result += u'<';
            break;
        case mcMask:
        case mcMaskOpt:
            switch (c.unicode()) {
            // The two digit codes swap their meaning: "0" is a required digit here and an optional
            // one in Qt, and "9" is the reverse. For letters, upper case means required in both
            // languages.
            case u'0': result += u'9'; break;
            case u'9': result += u'0'; break;
            case u'#': result += u'#'; break;
            case u'L': result += u'A'; break;
            case u'l': result += u'a'; break;
            case u'A': result += u'N'; break;
            case u'a': result += u'n'; break;
            case u'C': result += u'X'; break;
            case u'c': result += u'x'; break;
            default: break;
            }
            break;
        default:
            break;
        }
    }
    // Qt takes the character after the semicolon as the blank for unfilled places.
    result += u';';
    result += MaskBlank(EditMask);
    return result;
}

TPictureEdit::TPictureEdit(QWidget* parent)
    : TKolvexCustomEdit(parent)
{
}

void TPictureEdit::SetEditMask(const QString& mask)
{
    FEditMask = mask;
    setInputMask(QtInputMaskOf(mask));
}

void TPictureEdit::SetWantTab(bool want)
{
    FWantTab = want;
    SetWantTabKey(want);
}

// With a mask, Qt's text() leaves out the blanks, so the displayed text is used. Without one,
// text() is right, since the displayed text would show dots under password echo.
QString TPictureEdit::EditText() const
{
    return MaskProper(FEditMask).isEmpty() ? text() : displayText();
}

// The value for storing. Depending on the mask it comes without the literals, or with them and
// with spaces for the unfilled places: "12.__" becomes "12." followed by two spaces.
QString TPictureEdit::Text() const
{
    if (MaskProper(FEditMask).isEmpty())
        return text();
    const QString shown = EditText();
    if (!MaskSaveLiterals(FEditMask))
        return ::RemoveEditFormat(FEditMask, shown);
    QString result = shown;
    const QChar blank = MaskBlank(FEditMask);
    if (blank != u' ')
        result.replace(blank, u' ');
    return result;
}

QString TPictureEdit::RemoveEditFormat(const QString& Value) const
{
    return ::RemoveEditFormat(FEditMask, Value);
}

bool TPictureEdit::CheckValid(const QString& AText) const
{
    return CheckMaskValid(FEditMask, AText, FormatSettings().DateSeparator, FormatSettings().TimeSeparator);
}

double TPictureEdit::GetDate() const
{
    return StrToDateByOrder(EditText());
}

// Collects the settings into a plain record, so that the check in PictureTextValidMsg works
// without the control.
TPictureEditRules TPictureEdit::Rules() const
{
    TPictureEditRules rules;
    rules.EditMask = FEditMask;
    rules.Required = FRequired;
    rules.InputDate = FInputDate;
    rules.InputTime = FInputTime;
    rules.InputDateTime = FInputDateTime;
    rules.AutoCheckValid = FAutoCheckValid;
    return rules;
}

bool TPictureEdit::TextValidMsg(const QString& AText, QString& ErrMsg)
{
    return PictureTextValidMsg(Rules(), AText, ErrMsg, &KDO_IsTimeText);
}

bool TPictureEdit::TextValid(const QString& AText)
{
    QString message;
    if (TextValidMsg(AText, message))
        return true;
    KVEdit_impl::ShowInputWarning(message);
    return false;
}

void TPictureEdit::KeyPress(QChar& Key)
{
    // Dropped before the OnKeyPress handler runs, unlike in TKolvexEdit, where the handler still
    // sees both keys.
    if (Key == u'\r' || Key == u'\t') {
        Key = QChar();
        return;
    }
    // With a mask the clipboard keys are carried out here and then cleared. Otherwise the line
    // edit would do them a second time, and the handler would see them as characters.
    if (!MaskProper(FEditMask).isEmpty()) {
        switch (Key.unicode()) {
        case 0x03:
            copy();
            Key = QChar();
            return;
        case 0x18:
            cut();
            Key = QChar();
            return;
        case 0x16:
            paste();
            Key = QChar();
            return;
        default:
            break;
        }
    }
    TKolvexCustomEdit::KeyPress(Key);
}

void TPictureEdit::DoExit()
{
    // Goes to the exit handler only when the entry is valid or the focus cannot be taken back.
    if (KVEdit_impl::FocusTakenBack(this, [this] { return IsValid(); }))
        return;
    TKolvexCustomEdit::DoExit();
}
