#include "tests/support/ModalDialogDriver.h"

#include "tests/support/DialogWidgets.h"

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

TModalDialogDriver::TModalDialogDriver(int timeoutMs)
    : FTimeoutMs(timeoutMs)
{
    FTimer.setInterval(10);
    connect(&FTimer, &QTimer::timeout, this, &TModalDialogDriver::Poll);
    FTimer.start();
}

TModalDialogDriver::~TModalDialogDriver()
{
    FTimer.stop();
}

void TModalDialogDriver::Expect(TAction action)
{
    FActions.append(std::move(action));
}

void TModalDialogDriver::ExpectClick(const QString& buttonCaption)
{
    Expect([buttonCaption](QWidget* dialog, const TModalDialogRecord& record) {
        if (!ClickButton(dialog, buttonCaption)) {
            ADD_FAILURE() << "No button \"" << buttonCaption.toStdString() << "\" in the dialog \""
                          << record.Title.toStdString() << "\" (" << record.Buttons.join(u'|').toStdString() << ")";
            if (auto* d = qobject_cast<QDialog*>(dialog))
                d->reject();
        }
    });
}

void TModalDialogDriver::ExpectKey(int key, Qt::KeyboardModifiers modifiers)
{
    Expect([key, modifiers](QWidget* dialog, const TModalDialogRecord&) {
        QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(target, Qt::Key(key), modifiers);
    });
}

void TModalDialogDriver::ExpectOnly()
{
    Expect([](QWidget*, const TModalDialogRecord&) {});
}

TModalDialogRecord TModalDialogDriver::Describe(QWidget* dialog)
{
    TModalDialogRecord record;
    record.ClassName = QString::fromLatin1(dialog->metaObject()->className());
    record.ObjectName = dialog->objectName();
    record.Title = dialog->windowTitle();
    record.Geometry = dialog->frameGeometry();
    record.Icon = QStringLiteral("none");
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        record.Text = box->text();
        switch (box->icon()) {
        case QMessageBox::Warning: record.Icon = QStringLiteral("warning"); break;
        case QMessageBox::Critical: record.Icon = QStringLiteral("error"); break;
        case QMessageBox::Information: record.Icon = QStringLiteral("information"); break;
        case QMessageBox::Question: record.Icon = QStringLiteral("question"); break;
        default: break;
        }
    }
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (!button->isVisible())
            continue;
        record.Buttons.append(button->text());
        if (button->isDefault())
            record.DefaultButton = button->text();
    }
    if (auto* focused = qobject_cast<QAbstractButton*>(dialog->focusWidget()))
        record.FocusButton = focused->text();
    return record;
}

QAbstractButton* TModalDialogDriver::FindButton(QWidget* dialog, const QString& caption)
{
    return FindVisibleButton(dialog, caption);
}

bool TModalDialogDriver::ClickButton(QWidget* dialog, const QString& caption)
{
    QAbstractButton* button = FindButton(dialog, caption);
    if (!button)
        return false;
    ClickInTheMiddle(button);
    return true;
}

void TModalDialogDriver::MarkHandled(QWidget* dialog)
{
    FHandled.append(THandled{dialog, QDateTime::currentMSecsSinceEpoch(), false});
    dialog->installEventFilter(this);
}

bool TModalDialogDriver::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide) {
        FHandled.removeIf([watched](const THandled& h) { return !h.Dialog || h.Dialog == watched; });
        if (FUnexpectedDialog == watched)
            FUnexpectedDialog = nullptr;
        watched->removeEventFilter(this);
    }
    return false;
}

void TModalDialogDriver::Poll()
{
    QWidget* dialog = ActiveModalDialog();
    if (!dialog)
        return;
    for (THandled& handled : FHandled) {
        if (handled.Dialog != dialog)
            continue;
        // An action that left its dialog open would hang the modal loop: close it after the
        // timeout and fail the test.
        if (!handled.Rejected && QDateTime::currentMSecsSinceEpoch() - handled.Since > 4 * qint64(FTimeoutMs)) {
            handled.Rejected = true;
            ADD_FAILURE() << "The dialog \"" << dialog->windowTitle().toStdString()
                          << "\" stayed open after its queued action; rejected after the timeout";
            if (auto* d = qobject_cast<QDialog*>(dialog))
                d->reject();
            else
                dialog->close();
        }
        return;
    }
    if (FActions.isEmpty()) {
        // Nothing queued: record it once and reject it after the timeout.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (FUnexpectedDialog != dialog) {
            FUnexpectedDialog = dialog;
            FUnexpectedSince = now;
            FUnexpected.append(Describe(dialog));
            dialog->installEventFilter(this);
        } else if (now - FUnexpectedSince > FTimeoutMs) {
            MarkHandled(dialog);
            if (auto* d = qobject_cast<QDialog*>(dialog))
                d->reject();
            else
                dialog->close();
        }
        return;
    }
    // Focus and keys go to the active window: under load a dialog may activate a few polls
    // after it shows, so the action waits for that (one timeout at most).
    if (!dialog->isActiveWindow()) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (FActivatingDialog != dialog) {
            FActivatingDialog = dialog;
            FActivatingSince = now;
            return;
        }
        if (now - FActivatingSince < FTimeoutMs)
            return;
    }
    FActivatingDialog = nullptr;
    MarkHandled(dialog);
    const TModalDialogRecord record = Describe(dialog);
    FRecords.append(record);
    const TAction action = FActions.takeFirst();
    action(dialog, record);
}

void TModalDialogDriver::ChooseFile(QWidget* dialog, const QString& path)
{
    auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(fileDialog, nullptr) << dialog->metaObject()->className();
    const QFileInfo info(path);
    fileDialog->setDirectory(info.path());
    auto* edit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(info.fileName());
    QTest::keyClick(edit, Qt::Key_Return);
}
