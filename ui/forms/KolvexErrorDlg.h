#pragma once

#include "ui/forms/KolvexApplication.h"

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

#include <deque>
#include <exception>
#include <memory>

class QLabel;
class QPlainTextEdit;
class TKolvexBevel;
class TKolvexButton;
class TKolvexLabel;
class TKolvexPanel;
class TKolvexSpeedButton;
class TStringList;

// The error report dialog: every exception that escapes an event handler ends here. It shows
// the exception's report lines one at a time (newest first), saves the report as a text file,
// opens the help topic of the failure and hands the report to the user's mail program for
// the support.
//
// One instance, KolvexErrorDlg(), created at program start (CreateKolvexErrorDlg) and kept in
// the UiContext. Creating it installs ShowException as the application's exception handler,
// keeping the earlier handler; freeing it puts the earlier one back.
//
// An exception raised while the dialog is showing (from a timer or a queued call) does not
// open it a second time: its report waits (at most MaxQueuedReports; later ones are counted
// and dropped) and is shown when the current one is closed. The SQL trace and the error log
// get every report at once. Under SilentMode nothing is shown.
class TKolvexErrorDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int MaxQueuedReports = 20;

    explicit TKolvexErrorDlg(QWidget* parent = nullptr);
    ~TKolvexErrorDlg() override;

    // Components.
    QLabel* Label1 = nullptr;
    TKolvexPanel* Panel1 = nullptr;
    QPlainTextEdit* KolvexMsgMemo = nullptr;
    TKolvexSpeedButton* Prev = nullptr;
    TKolvexSpeedButton* Next = nullptr;
    TKolvexSpeedButton* btn_SendSupport = nullptr;
    TKolvexLabel* lbl_SendSupport = nullptr;
    TKolvexBevel* Bevel1 = nullptr;
    TKolvexButton* BTSave = nullptr;
    TKolvexButton* BtnHelp = nullptr;
    TKolvexButton* OKBtn = nullptr;

    // Index of the shown report line, 0 = the newest.
    qint32 CurItem = 0;
    // The exception being shown; not owned. Null while nothing is shown.
    const std::exception* TheException = nullptr;
    TKExceptionHandler FPrevOnException;

    // The application's exception handler.
    void ShowException(QObject* Sender, const std::exception& E);
    // Centres the dialog on the point (kept on the desktop).
    void DefineErrorDlgPos(const QPoint& APos);
    void SetResources();

    // The report lines of the shown exception, newest first, line feeds as CR LF.
    QStringList ReportLines() const;
    // The reports waiting behind the shown one, and those dropped beyond MaxQueuedReports.
    int QueuedReports() const { return int(FQueue.size()); }
    int DroppedReports() const { return FDroppedReports; }
    bool Showing() const { return FShowing; }

    // The buttons.
    void PrevClick();
    void NextClick();
    void SaveClick();
    void SendSupportClick();
    void HelpClick();

    // Installs the dialog as the application's exception handler, keeping the earlier one.
    void InstallExceptionHandler();
    void RemoveExceptionHandler();

private:
    void CreateDesign();
    void Display();
    // The work of showing one report: position, trace and log (unless done when it was
    // queued), the first line, the action window reset; then the modal loop.
    void RunReport(const std::exception& E, bool logged);

    std::deque<std::shared_ptr<const std::exception>> FQueue;
    int FDroppedReports = 0;
    bool FShowing = false;
    bool FHandlerInstalled = false;
};

// The instance; null before CreateKolvexErrorDlg (and without a UiContext).
TKolvexErrorDlg* KolvexErrorDlg();
// Creates the dialog in the UiContext (once), installs its handler and its position hook.
TKolvexErrorDlg* CreateKolvexErrorDlg();
void FreeKolvexErrorDlg();

// The lines of a report as a text file: each line with its line feeds as CR LF, followed by CR
// LF.
QString ErrorReportText(const QStringList& Lines);
// The address the support mails go to: the per-user setting "System\Support" "MailAddress"
// when it is not blank, else the address the build was configured with.
QString KolvexSupportMailAddress();
// "Build number: <build id> from: <build time>" (message 5632).
QString KolvexSupportMailSubject();

// Hands an e-mail with attachments to the user's mail program and reports a failure as an
// error captioned message 2787 at Point; an empty text leaves the part out. Sender and
// display names cannot be handed over. Returns the result code (KolvexMailHandOver.h).
qint32 SendMailMAPI(const QString& Subject, const QString& Body, const QString& SenderName,
                    const QString& SenderAddress, const QString& RecipientName, const QString& RecipientAddress,
                    const TStringList& Files, const QPoint& Point);
// SendMailMAPI with the one file (none when FileName is empty).
qint32 SendMailTo(const QString& Subject, const QString& Body, const QString& SenderName, const QString& SenderAddress,
                  const QString& RecipientName, const QString& RecipientAddress, const QString& FileName,
                  const QPoint& Point);
