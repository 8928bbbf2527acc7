/*
 * Shows the system's modal message boxes and turns the pressed button into a modal result. The
 * public functions look up texts by id, fill message patterns and translate a default button kind
 * into an ordinal; their calls all end in showBox, through MsgBoxShow or MsgBoxAskCaptions. There
 * silent mode is answered by SilentResult without any window, and otherwise a TKolvexMessageBox is
 * built, run and read. No state is kept between calls. MsgDlgDefaultButtonNo, NthShownKind and the
 * button loop in showBox must count the shown kinds in the same order, or a different button
 * becomes the default.
 */
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QHash>

#include "core/messages/MessageText.h"
#include "core/util/TextConversions.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/UiContext.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <array>

namespace KolvexMsgBox_impl {
namespace {

// What a button kind becomes in the box: the Qt button that represents it and the message id of
// its caption.
struct TButtonKind {
    QMessageBox::StandardButton Standard;
    quint16 CaptionId;   // 0: Qt's own caption
};

// Indexed directly by TMsgDlgBtn, so the rows must stay in the order of that enum; a new kind
// needs its row at the matching position.
const std::array<TButtonKind, mbCount> ButtonKinds{{
    {QMessageBox::Yes, 1729},
    {QMessageBox::No, 1730},
    {QMessageBox::Ok, 1651},
    {QMessageBox::Cancel, 1652},
    {QMessageBox::Abort, 3006},
    {QMessageBox::Retry, 3007},
    {QMessageBox::Ignore, 3008},
    {QMessageBox::NoButton, 1733},     // no standard button: a push button of our own
    {QMessageBox::NoToAll, 3009},
    {QMessageBox::YesToAll, 3010},
    {QMessageBox::Help, 2684},
    {QMessageBox::Close, 0},
}};

QMessageBox::Icon IconOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    // Any other type shows the box without an icon.
    default: return QMessageBox::NoIcon;
    }
}

// The shown kind with the 1-based ordinal among the shown kinds; mbCount when none.
TMsgDlgBtn NthShownKind(TMsgDlgButtons buttons, int ordinal)
{
    int n = 0;
    for (int kind = 0; kind < mbCount; ++kind) {
        // The short circuit counts only shown kinds. With Yes, No and Cancel shown, ordinal 3
        // skips nothing and gives Cancel; with only No and Cancel shown, ordinal 2 gives Cancel.
        // Ordinal 0 never matches, since n is at least 1 when compared.
        if (buttons.Contains(TMsgDlgBtn(kind)) && ++n == ordinal)
            return TMsgDlgBtn(kind);
    }
    return mbCount;
}

// Answers for a box that is not shown. A refusal wins over the default button: Yes and No with Yes
// as default still gives mrNo.
TModalResult SilentResult(TMsgDlgButtons buttons, quint8 defaultButtonNo)
{
    if (buttons.Contains(mbCancel))
        return mrCancel;
    if (buttons.Contains(mbNo))
        return mrNo;
    // Reached only when neither Cancel nor No is offered. Abort, Retry and Ignore with ordinal 2
    // gives Retry's result; an ordinal of 0 or beyond the shown kinds falls through to OK, then
    // Yes, then the first shown kind.
    TMsgDlgBtn kind = defaultButtonNo > 0 ? NthShownKind(buttons, defaultButtonNo) : mbCount;
    if (kind == mbCount) {
        if (buttons.Contains(mbOK))
            kind = mbOK;
        else if (buttons.Contains(mbYes))
            kind = mbYes;
        else
            kind = NthShownKind(buttons, 1);
    }
    // mrNone remains for an empty set only; showBox prevents that by adding OK beforehand.
    return kind == mbCount ? mrNone : MsgDlgButtonResult(kind);
}

// The platform's message box, placed when it is shown (only then its size is final).
class TKolvexMessageBox : public QMessageBox {
public:
    TKolvexMessageBox(QWidget* parent, QPoint point, TEW_PosType posType, qint32 helpCtx)
        : QMessageBox(parent)
        , FPoint(point)
        , FPosType(posType)
        , FHelpCtx(helpCtx)
    {
        setObjectName(QStringLiteral("KolvexMessageBox"));
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        // The base class must run first, because it lays out the box and the size read next would
        // otherwise be outdated.
        QMessageBox::showEvent(event);
        const QSize size = frameGeometry().size();
        // One coordinate of -1 is enough to centre on the main form. With the form at left 100 and
        // 1000 wide, a box 300 wide goes to 100 + (1000 - 300) / 2 = 450. Without a main form the
        // box stays where Qt put it.
        if (FPoint.x() == -1 || FPoint.y() == -1) {
            if (const std::optional<QRect> main = MainFormGeometry()) {
                move(main->left() + (main->width() - size.width()) / 2, main->top() + (main->height() - size.height()) / 2);
            }
            return;
        }
        QPoint place;
        // The size is passed along so that the place can be computed for the whole box; when the
        // call gives false, Qt's own placement stands.
        if (KeepPointOnDesktop(FPoint, FPosType, size.width(), size.height(), place))
            move(place);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Without a positive help context F1 goes on to Qt like any other key.
        if (event->key() == Qt::Key_F1 && FHelpCtx > 0) {
            ShowHelpTopic(FHelpCtx);
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

private:
    QPoint FPoint;
    TEW_PosType FPosType;
    qint32 FHelpCtx;
};

} // namespace
} // namespace KolvexMsgBox_impl

QString MsgDlgButtonCaption(TMsgDlgBtn button)
{
    // The range check must come first, as mbCount and above would index past the end of the table.
    if (button >= mbCount || KolvexMsgBox_impl::ButtonKinds[button].CaptionId == 0)
        return {};
    return MessageText(KolvexMsgBox_impl::ButtonKinds[button].CaptionId);
}

namespace KolvexMsgBox_impl {
namespace {

// Declared ahead because MsgBoxShow and MsgBoxAskCaptions call it before its definition.
TModalResult showBox(const QString& Msg, const QString& Caption, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                     quint8 DefaultButtonNo, qint32 HelpCtx, qint32 X, qint32 Y, TEW_PosType PosType,
                     const QHash<int, QString>& Captions);

} // namespace
} // namespace KolvexMsgBox_impl

TModalResult MsgBoxShow(const QString& Msg, const QString& Caption, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                        quint8 DefaultButtonNo, qint32 HelpCtx, qint32 X, qint32 Y, TEW_PosType PosType)
{
    // The empty hash means that no caption is overridden.
    return KolvexMsgBox_impl::showBox(Msg, Caption, DlgType, Buttons, DefaultButtonNo, HelpCtx, X, Y, PosType, {});
}

TModalResult MsgBoxAskCaptions(const QString& Msg, const QString& Caption, TMsgDlgButtons Buttons,
                               TMsgDlgBtn DefaultButton, TMsgDlgType DlgType, const QHash<int, QString>& Captions)
{
    // Help context 0 leaves F1 to Qt, and X = -1 selects the dialog centre point.
    return KolvexMsgBox_impl::showBox(Msg, Caption, DlgType, Buttons, MsgDlgDefaultButtonNo(Buttons, DefaultButton), 0,
                                      -1, -1, ewpt_Center, Captions);
}

namespace KolvexMsgBox_impl {
namespace {

TModalResult showBox(const QString& Msg, const QString& Caption, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                     quint8 DefaultButtonNo, qint32 HelpCtx, qint32 X, qint32 Y, TEW_PosType PosType,
                     const QHash<int, QString>& Captions)
{
    // Comes before the silent check, so an empty set counts as a plain OK box there too.
    if (Buttons.IsEmpty())
        Buttons.Include(mbOK);
    // Decided before any widget exists. Exists is asked first so that Get is called only with a
    // context present.
    if (UiContext::Exists() && UiContext::Get().SilentMode())
        return SilentResult(Buttons, DefaultButtonNo);

    // 1. Lines wrapped at 60 characters (the label takes line feeds).
    QString text = WrapLines(Msg, 60);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    // 3. The point.
    QPoint point(X, Y);
    // Only X is tested: with X = -1 the value of Y is ignored. X = 200 with Y = -1 passes
    // unchanged and is centred on the main form in showEvent.
    if (X == -1)
        point = GetDialogCenterPoint();

    // 2. The dialog; 4. placed when shown; 5. the title.
    QWidget* parent = GetDialogParentForm();
    // The parent is the top-level window of the form, not a nested widget; with no form the box
    // has no parent.
    TKolvexMessageBox box(parent ? parent->window() : nullptr, point, PosType, HelpCtx);
    box.setIcon(IconOf(DlgType));
    // Plain text keeps characters such as < in a message literal instead of letting Qt detect
    // markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setWindowTitle(Caption);

    // 6. One button per shown kind, in kind order; captions in the current language.
    std::array<QAbstractButton*, mbCount> buttons{};
    int n = 0;
    for (int k = 0; k < mbCount; ++k) {
        const auto kind = TMsgDlgBtn(k);
        if (!Buttons.Contains(kind))
            continue;
        // Counts shown kinds only, to match the 1-based DefaultButtonNo: for Yes, No and Cancel,
        // number 2 is No.
        ++n;
        const TButtonKind& info = ButtonKinds[kind];
        QPushButton* button = info.Standard == QMessageBox::NoButton
                                  ? box.addButton(MessageText(info.CaptionId), QMessageBox::YesRole)
                                  : box.addButton(info.Standard);
        buttons[kind] = button;
        if (info.CaptionId != 0) {
            // The message text replaces Qt's caption; an empty one leaves Qt's caption in place.
            const QString caption = MessageText(info.CaptionId);
            if (!caption.isEmpty())
                button->setText(caption);
        }
        // Applied last, so the caller's caption wins over both Qt's and the message text.
        if (const auto own = Captions.constFind(kind); own != Captions.constEnd())
            button->setText(*own);
        if (kind == mbHelp) {
            // Help shows the help topic and keeps the dialog open.
            QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
            QObject::connect(button, &QAbstractButton::clicked, &box, [HelpCtx]() { ShowHelpTopic(HelpCtx); });
        }
        if (DefaultButtonNo != 0 && n == DefaultButtonNo) {
            box.setDefaultButton(button);
            button->setFocus();
        }
    }
    // Escape and the window's close button count as a press of Cancel, else No, else OK. Thus
    // Escape in a Yes and No box returns No's result. For sets without these three, Qt's own rule
    // applies.
    if (buttons[mbCancel])
        box.setEscapeButton(buttons[mbCancel]);
    else if (buttons[mbNo])
        box.setEscapeButton(buttons[mbNo]);
    else if (buttons[mbOK])
        box.setEscapeButton(buttons[mbOK]);

    // 7. Modal; the box is freed when it goes out of scope, also on an exception.
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // Maps the pressed button back to its kind through the pointers stored above.
    for (int k = 0; k < mbCount; ++k) {
        if (clicked && buttons[k] == clicked)
            return MsgDlgButtonResult(TMsgDlgBtn(k));
    }
    // Reached when the box ended with no known button pressed.
    return mrCancel;
}

} // namespace
} // namespace KolvexMsgBox_impl

// Turns a kind into the ordinal that showBox expects: for Yes, No and Cancel, mbNo gives 2.
quint8 MsgDlgDefaultButtonNo(TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton)
{
    quint8 n = 0;
    for (int k = 0; k < mbCount; ++k) {
        if (!Buttons.Contains(TMsgDlgBtn(k)))
            continue;
        ++n;
        if (k == DefaultButton)
            return n;
    }
    // A default that is not shown falls back to the first button. This also suits an empty set,
    // where the OK added by showBox is number 1.
    return 1;
}

TModalResult MsgBoxButtons(const QString& Msg, const QString& Caption, TMsgDlgButtons Buttons,
                           TMsgDlgBtn DefaultButton, TMsgDlgType DlgType, qint32 X, qint32 Y, TEW_PosType PosType)
{
    return MsgBoxShow(Msg, Caption, DlgType, Buttons, MsgDlgDefaultButtonNo(Buttons, DefaultButton), 0, X, Y, PosType);
}

TModalResult MsgBoxOK(const QString& Msg, const QString& Caption, TMsgDlgType DlgType)
{
    // Ordinal 0 names no default; OK is the only button, so Qt's choice is enough.
    return MsgBoxShow(Msg, Caption, DlgType, {mbOK}, 0, 0, -1, -1, ewpt_Center);
}

void MsgBoxResOK(quint16 MsgId, quint16 CaptionId, TMsgDlgType DlgType)
{
    MsgBoxOK(MessageText(MsgId), MessageText(CaptionId), DlgType);
}

void MsgBoxFmtResOK(quint16 MsgId, const QVariantList& Args, quint16 CaptionId, TMsgDlgType DlgType)
{
    // The pattern is looked up first and its arguments filled in afterwards; the caption is used
    // as it is.
    MsgBoxOK(FormatMessagePattern(MessageText(MsgId), Args), MessageText(CaptionId), DlgType);
}

void MsgBoxFmtOK(const QString& Format, const QVariantList& Args, const QString& Caption, TMsgDlgType DlgType)
{
    MsgBoxOK(FormatMessagePattern(Format, Args), Caption, DlgType);
}

TModalResult MsgBoxPosOK(const QString& Msg, const QString& Caption, TMsgDlgType DlgType, const QPoint& Pos)
{
    // The coordinates keep their special meaning: an X of -1 selects the dialog centre point here
    // as well.
    return MsgBoxShow(Msg, Caption, DlgType, {mbOK}, 0, 0, Pos.x(), Pos.y(), ewpt_Center);
}

void MsgBoxResPosOK(quint16 MsgId, quint16 CaptionId, TMsgDlgType DlgType, const QPoint& Pos)
{
    MsgBoxPosOK(MessageText(MsgId), MessageText(CaptionId), DlgType, Pos);
}

TModalResult MsgBoxAsk(const QString& Msg, const QString& Caption, TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton,
                       TMsgDlgType DlgType)
{
    // The variant without a position; X = -1 leaves the place to the dialog centre point.
    return MsgBoxButtons(Msg, Caption, Buttons, DefaultButton, DlgType, -1, -1, ewpt_Center);
}

TModalResult MsgBoxResAsk(quint16 MsgId, quint16 CaptionId, TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton,
                          TMsgDlgType DlgType)
{
    return MsgBoxAsk(MessageText(MsgId), MessageText(CaptionId), Buttons, DefaultButton, DlgType);
}

TModalResult MsgBoxFmtResAsk(quint16 MsgId, const QVariantList& Args, quint16 CaptionId, TMsgDlgButtons Buttons,
                             TMsgDlgBtn DefaultButton, TMsgDlgType DlgType)
{
    return MsgBoxAsk(FormatMessagePattern(MessageText(MsgId), Args), MessageText(CaptionId), Buttons, DefaultButton,
                     DlgType);
}

TModalResult MsgBoxAskPos(const QString& Msg, const QString& Caption, TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton,
                          const QPoint& Pos, TMsgDlgType DlgType, TEW_PosType PosType)
{
    // The position reaches showBox unchanged, and PosType tells how the box is laid against that
    // point.
    return MsgBoxButtons(Msg, Caption, Buttons, DefaultButton, DlgType, Pos.x(), Pos.y(), PosType);
}

TModalResult MsgBoxResAskPos(quint16 MsgId, quint16 CaptionId, TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton,
                             const QPoint& Pos, TMsgDlgType DlgType, TEW_PosType PosType)
{
    return MsgBoxAskPos(MessageText(MsgId), MessageText(CaptionId), Buttons, DefaultButton, Pos, DlgType, PosType);
}

TModalResult MsgBoxFmtResAskPos(quint16 MsgId, const QVariantList& Args, quint16 CaptionId, TMsgDlgButtons Buttons,
                                TMsgDlgBtn DefaultButton, const QPoint& Pos, TMsgDlgType DlgType, TEW_PosType PosType)
{
    // The arguments go into the message only, and the rest follows the same path as MsgBoxAskPos.
    return MsgBoxAskPos(FormatMessagePattern(MessageText(MsgId), Args), MessageText(CaptionId), Buttons, DefaultButton,
                        Pos, DlgType, PosType);
}
