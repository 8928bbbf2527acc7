#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QStringList>
#include <QtCore/QTimer>

#include <functional>

class QAbstractButton;
class QWidget;

// What the driver saw of a modal dialog when it found it.
struct TModalDialogRecord {
    QString ClassName;       // the meta-object class name ("TKolvexMessageBox" is a QMessageBox)
    QString ObjectName;
    QString Title;
    QString Text;            // the text of a message box; empty for other dialogs
    QStringList Buttons;     // captions of the push buttons, in creation order
    QString DefaultButton;   // caption of the default push button; empty when none
    QString FocusButton;     // caption of the button that has the focus; empty when none
    QRect Geometry;          // the outer geometry on the screen
    QString Icon;            // "warning", "error", "information", "question" or "none"
};

// Drives modal dialogs from a timer, as a user would: a test queues what to do with each
// dialog that opens, then calls the code that shows them. While the modal loop runs the driver
// finds the active modal widget, waits (one timeout at most) until it is the active window,
// records it and runs the queued action (usually a click on a button by its caption). A dialog that opens with nothing queued is recorded as unexpected
// and rejected after the timeout, so a test never hangs; so is a dialog that an action left
// open (a click or an accept the dialog ignored) four timeouts long, which also fails the test.
// A dialog counts as a new one each time it is shown again.
//
//     TModalDialogDriver driver;
//     driver.ExpectClick(QStringLiteral("&No"));
//     EXPECT_EQ(MsgBoxAsk(...), mrNo);
//     ASSERT_EQ(driver.Records().size(), 1);
//     EXPECT_EQ(driver.Records()[0].DefaultButton, QStringLiteral("Cancel"));
//
// Captions are compared as shown, with their "&".
class TModalDialogDriver : public QObject {
public:
    using TAction = std::function<void(QWidget* dialog, const TModalDialogRecord& record)>;

    explicit TModalDialogDriver(int timeoutMs = 5000);
    ~TModalDialogDriver() override;

    // Queues the action for the next modal dialog.
    void Expect(TAction action);
    // Clicks the push button with the caption (fails the test when there is none).
    void ExpectClick(const QString& buttonCaption);
    // Presses the key on the focused widget of the dialog.
    void ExpectKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Records the dialog and leaves it open: the test's own code closes it.
    void ExpectOnly();

    const QList<TModalDialogRecord>& Records() const { return FRecords; }
    // Dialogs that opened with nothing queued.
    const QList<TModalDialogRecord>& Unexpected() const { return FUnexpected; }
    int PendingActions() const { return int(FActions.size()); }

    static TModalDialogRecord Describe(QWidget* dialog);
    static QAbstractButton* FindButton(QWidget* dialog, const QString& caption);
    // A left click in the middle of the button.
    // The text without its blanks and line breaks. A message box wraps at blanks and inside
    // words longer than a line (a long path), so only this form of a wrapped text compares
    // exactly with the text the box was given.
    static QString Compact(const QString& text)
    {
        QString compact;
        for (const QChar c : text)
            if (!c.isSpace())
                compact.append(c);
        return compact;
    }
    static bool ClickButton(QWidget* dialog, const QString& caption);
    // Answers the file dialog with the path as a user would: in the path's folder the name typed
    // into the name field, then Return (fails the test when the dialog is no file dialog).
    static void ChooseFile(QWidget* dialog, const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Poll();
    void MarkHandled(QWidget* dialog);

    QTimer FTimer;
    int FTimeoutMs;
    QList<TAction> FActions;
    QList<TModalDialogRecord> FRecords;
    QList<TModalDialogRecord> FUnexpected;
    struct THandled {
        QPointer<QWidget> Dialog;
        qint64 Since = 0;
        bool Rejected = false;
    };
    QList<THandled> FHandled;
    QPointer<QWidget> FUnexpectedDialog;
    qint64 FUnexpectedSince = 0;
    QPointer<QWidget> FActivatingDialog;
    qint64 FActivatingSince = 0;
};
