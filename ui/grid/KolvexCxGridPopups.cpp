/*
 * Builds the calendar and memo drop-downs of the grid's button edits as pop-up frames that are
 * children of the edit and delete themselves on close. A pick in the calendar or a button click
 * turns into a text and goes through TakeText, which makes the editor look as if the user had
 * typed it. The memo has no accept button: an event filter on its frame writes the text back when
 * the frame hides.
 */
#include "ui/grid/KolvexCxGridPopups.h"

#include "ui/grid/KolvexCxGridEditors.h"
#include "ui/grid/KolvexCxGridTexts.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QFrame>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include <cmath>

namespace KolvexCxGridPopups_impl {
namespace {

QFrame* NewPopup(TKolvexCxButtonEdit* edit, const char* name)
{
    auto* popup = new QFrame(edit, Qt::Popup);
    popup->setObjectName(QString::fromLatin1(name));
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameShape(QFrame::StyledPanel);
    return popup;
}

void ShowBelow(QFrame* popup, TKolvexCxButtonEdit* edit)
{
    popup->adjustSize();
    popup->move(edit->mapToGlobal(QPoint(0, edit->height())));
    popup->show();
}

// Writes a picked text into the editor as the user's input.
void TakeText(TKolvexCxButtonEdit* edit, const QString& text)
{
    // Picking the value already shown is not an edit: no modified flag, no signal.
    if (edit->text() == text)
        return;
    // In Qt line edits setText clears the modified flag and does not emit textEdited, so both
    // follow it by hand.
    edit->setText(text);
    edit->setModified(true);
    Q_EMIT edit->textEdited(text);
}

// The time part of a date-time editor text (midnight when there is none).
QTime TimeOfText(const QString& text)
{
    double value = 0;
    if (!KolvexCxParseCellDate(text, VPxDateTime, value))
        return QTime(0, 0);
    const double fraction = value - std::floor(value);
    // Rounds to milliseconds, as the fraction is rarely exact: 0.75 gives 64800000, which is
    // 18:00. The remainder turns a fraction rounded up to a full day into midnight, since QTime
    // takes less than a day.
    return QTime::fromMSecsSinceStartOfDay(int(std::lround(fraction * 86400000.0)) % 86400000);
}

QDate DateOfText(const QString& text)
{
    double value = 0;
    if (!KolvexCxParseCellDate(text, VPxDateTime, value))
        return QDate();
    // Floor, not truncation, so that day numbers before 30 Dec 1899 with a time part stay on their
    // own day: -0.25 belongs to day -1.
    return QDate(1899, 12, 30).addDays(qint64(std::floor(value)));
}

// Writes the memo back when its pop-up closes.
class TMemoCloseFilter : public QObject {
public:
    TMemoCloseFilter(QFrame* popup, QPlainTextEdit* memo, TKolvexCxButtonEdit* edit)
        : QObject(popup), FMemo(memo), FEdit(edit) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Hide comes before the deferred deletion of the frame, so the memo still holds its text.
        if (event->type() == QEvent::Hide && FEdit && FMemo && !FMemo->isReadOnly()) {
            QString text = FMemo->toPlainText();
            // Existing CR LF pairs are reduced to LF first; otherwise the second step would double
            // their CR.
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
            TakeText(FEdit, text);
        }
        return false;
    }

private:
    QPointer<QPlainTextEdit> FMemo;
    QPointer<TKolvexCxButtonEdit> FEdit;
};

} // namespace
} // namespace KolvexCxGridPopups_impl

QString GridDatePopupText(const QDateTime& Value, bool WithTime)
{
    return Value.toString(WithTime ? QStringLiteral("dd.MM.yyyy HH:mm:ss") : QStringLiteral("dd.MM.yyyy"));
}

QFrame* ShowGridDatePopup(TKolvexCxButtonEdit* Edit, bool WithTime)
{
    using namespace KolvexCxGridPopups_impl;
    if (!Edit || Edit->isReadOnly())
        return nullptr;
    QFrame* popup = NewPopup(Edit, "KolvexCxDatePopup");
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* calendar = new QCalendarWidget(popup);
    calendar->setObjectName(QStringLiteral("Calendar"));
    const QDate current = DateOfText(Edit->text());
    if (current.isValid())
        calendar->setSelectedDate(current);
    layout->addWidget(calendar);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    QPointer<TKolvexCxButtonEdit> edit(Edit);
    // Common end of each pick: an invalid value clears the text. The frame is closed last, which
    // also schedules its deletion.
    auto take = [popup, edit, WithTime](const QDateTime& value) {
        if (edit)
            TakeText(edit, value.isValid() ? GridDatePopupText(value, WithTime) : QString());
        popup->close();
    };
    auto addButton = [&](const char* name, TKolvexCxGridText caption, std::function<void()> action) {
        auto* button = new QPushButton(KolvexCxGridText(caption), popup);
        button->setObjectName(QString::fromLatin1(name));
        QObject::connect(button, &QPushButton::clicked, popup, std::move(action));
        buttons->addWidget(button);
    };
    addButton("Clear", kcgt_DatePopupClear, [take] { take(QDateTime()); });
    if (WithTime)
        addButton("Now", kcgt_DatePopupNow, [take] {
            // Drops the milliseconds, which the written text has no place for.
            const QDateTime now = QDateTime::currentDateTime();
            take(QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second())));
        });
    addButton("Today", kcgt_DatePopupToday, [take] { take(QDateTime(QDate::currentDate(), QTime(0, 0))); });
    QObject::connect(calendar, &QCalendarWidget::clicked, popup, [take, edit](QDate date) {
        // The old time is read from the editor before its text is replaced; without WithTime the
        // format leaves it out.
        take(QDateTime(date, edit ? TimeOfText(edit->text()) : QTime(0, 0)));
    });
    QObject::connect(calendar, &QCalendarWidget::activated, popup, [take, edit](QDate date) {
        take(QDateTime(date, edit ? TimeOfText(edit->text()) : QTime(0, 0)));
    });
    ShowBelow(popup, Edit);
    calendar->setFocus();
    return popup;
}

QFrame* ShowGridMemoPopup(TKolvexCxButtonEdit* Edit)
{
    using namespace KolvexCxGridPopups_impl;
    if (!Edit)
        return nullptr;
    QFrame* popup = NewPopup(Edit, "KolvexCxMemoPopup");
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* memo = new QPlainTextEdit(popup);
    memo->setObjectName(QStringLiteral("Memo"));
    // The memo works with bare LF; the filter restores the CR on closing.
    memo->setPlainText(QString(Edit->text()).remove(u'\r'));
    memo->setReadOnly(Edit->isReadOnly());
    layout->addWidget(memo);
    // At least 250 wide, so a 120 wide column still gets a usable memo. ShowBelow is not used here
    // because its adjustSize would discard this size.
    popup->resize(std::max(Edit->width(), 250), 150);
    popup->installEventFilter(new TMemoCloseFilter(popup, memo, Edit));
    popup->move(Edit->mapToGlobal(QPoint(0, Edit->height())));
    popup->show();
    memo->setFocus();
    return popup;
}
