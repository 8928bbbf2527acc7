#include "ui/forms/KolvexErrorDlg.h"

#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/TextFiles.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KAction.h"
#include "ui/forms/KolvexBaseForms.h"
#include "core/util/KolvexBuildInfo.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/UiContext.h"
#include "ui/forms/files/KolvexFileUtils.h"
#include "ui/forms/files/KolvexMailHandOver.h"
#include "ui/forms/files/KolvexTraceHook.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QVBoxLayout>

#include <stdexcept>

namespace KolvexErrorDlg_impl {
namespace {

constexpr quint16 ActionStoppedByUser = 3014;
constexpr int GlyphPrev = 48;
constexpr int GlyphNext = 49;
constexpr int GlyphSendSupport = 160;

// The handler the dialog installs; recognisable, so that the dialog only removes its own.
struct TErrorDlgExceptionHandler {
    TKolvexErrorDlg* Dialog = nullptr;
    void operator()(QObject* sender, const std::exception& e) const { Dialog->ShowException(sender, e); }
};

QString WithCRLF(const QString& line)
{
    QString text = line;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

QString ForDisplay(const QString& line)
{
    QString text = line;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// A copy that outlives the handler call: the program's exception as it is, any other as a
// plain exception with its message.
std::shared_ptr<const std::exception> CopyOf(const std::exception& e)
{
    if (const auto* kolvex = dynamic_cast<const EKolvexError*>(&e))
        return std::make_shared<EKolvexError>(*kolvex);
    return std::make_shared<std::runtime_error>(e.what());
}

void ApplyPlatformOptions(QFileDialog& dialog)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
}

int Scaled(int value)
{
    return qRound(value * DPIFactor());
}

} // namespace
} // namespace KolvexErrorDlg_impl

TKolvexErrorDlg::TKolvexErrorDlg(QWidget* parent)
    : QDialog(parent)
{
    CreateDesign();
    SetResources();
}

TKolvexErrorDlg::~TKolvexErrorDlg()
{
    RemoveExceptionHandler();
}

void TKolvexErrorDlg::CreateDesign()
{
    using KolvexErrorDlg_impl::Scaled;
    setObjectName(QStringLiteral("KolvexErrorDlg"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Scaled(381), Scaled(264));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Scaled(8), Scaled(6), Scaled(365), Scaled(18));

    Panel1 = new TKolvexPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(Scaled(8), Scaled(26), Scaled(365), Scaled(150));
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    KolvexMsgMemo = new QPlainTextEdit(Panel1);
    KolvexMsgMemo->setObjectName(QStringLiteral("KolvexMsgMemo"));
    KolvexMsgMemo->setReadOnly(true);
    KolvexMsgMemo->setFrameShape(QFrame::NoFrame);
    KolvexMsgMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    panelLayout->addWidget(KolvexMsgMemo);

    Prev = new TKolvexSpeedButton(this);
    Prev->setObjectName(QStringLiteral("Prev"));
    Prev->setGeometry(Scaled(8), Scaled(182), Scaled(24), Scaled(24));
    Prev->SetGlyphs(KolvexErrorDlg_impl::GlyphPrev);
    connect(Prev, &QToolButton::clicked, this, [this] { PrevClick(); });
    Next = new TKolvexSpeedButton(this);
    Next->setObjectName(QStringLiteral("Next"));
    Next->setGeometry(Scaled(36), Scaled(182), Scaled(24), Scaled(24));
    Next->SetGlyphs(KolvexErrorDlg_impl::GlyphNext);
    connect(Next, &QToolButton::clicked, this, [this] { NextClick(); });

    btn_SendSupport = new TKolvexSpeedButton(this);
    btn_SendSupport->setObjectName(QStringLiteral("btn_SendSupport"));
    btn_SendSupport->setGeometry(Scaled(170), Scaled(182), Scaled(24), Scaled(24));
    btn_SendSupport->SetGlyphs(KolvexErrorDlg_impl::GlyphSendSupport);
    connect(btn_SendSupport, &QToolButton::clicked, this, [this] { SendSupportClick(); });
    lbl_SendSupport = new TKolvexLabel(this);
    lbl_SendSupport->setObjectName(QStringLiteral("lbl_SendSupport"));
    lbl_SendSupport->SetAutoSize(false);
    lbl_SendSupport->setGeometry(Scaled(198), Scaled(186), Scaled(175), Scaled(16));

    Bevel1 = new TKolvexBevel(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->SetShape(TKolvexBevel::bsTopLine);
    Bevel1->setGeometry(Scaled(8), Scaled(214), Scaled(365), Scaled(2));

    BTSave = new TKolvexButton(this);
    BTSave->setObjectName(QStringLiteral("BTSave"));
    BTSave->setAutoDefault(false);
    BTSave->setGeometry(Scaled(8), Scaled(226), Scaled(85), Scaled(28));
    connect(BTSave, &QPushButton::clicked, this, [this] { SaveClick(); });
    BtnHelp = new TKolvexButton(this);
    BtnHelp->setObjectName(QStringLiteral("BtnHelp"));
    BtnHelp->setAutoDefault(false);
    BtnHelp->setGeometry(Scaled(196), Scaled(226), Scaled(85), Scaled(28));
    BtnHelp->hide();
    connect(BtnHelp, &QPushButton::clicked, this, [this] { HelpClick(); });
    OKBtn = new TKolvexButton(this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    OKBtn->setGeometry(Scaled(288), Scaled(226), Scaled(85), Scaled(28));
    // The cancel button: it closes the dialog with the result Cancel, as Escape does.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TKolvexErrorDlg::SetResources()
{
    setWindowTitle(MessageText(1653));
    Label1->setText(MessageText(1654));
    OKBtn->setText(MessageText(1651));
    BTSave->setText(MessageText(2428));
    Prev->setToolTip(MessageText(1655));
    Next->setToolTip(MessageText(1656));
    BtnHelp->setText(MessageText(3005));
    lbl_SendSupport->SetCaption(MessageText(5358));
    btn_SendSupport->setToolTip(MessageText(5358));
}

void TKolvexErrorDlg::InstallExceptionHandler()
{
    TKolvexApplication* app = TKolvexApplication::Instance();
    if (!app || FHandlerInstalled)
        return;
    FPrevOnException = app->OnException();
    app->SetOnException(KolvexErrorDlg_impl::TErrorDlgExceptionHandler{this});
    FHandlerInstalled = true;
}

void TKolvexErrorDlg::RemoveExceptionHandler()
{
    if (!FHandlerInstalled)
        return;
    FHandlerInstalled = false;
    TKolvexApplication* app = TKolvexApplication::Instance();
    if (!app)
        return;
    // Only the dialog's own handler is replaced: a handler installed after it stays.
    const auto* installed = app->OnException().target<KolvexErrorDlg_impl::TErrorDlgExceptionHandler>();
    if (installed && installed->Dialog == this)
        app->SetOnException(FPrevOnException);
}

void TKolvexErrorDlg::ShowException(QObject* Sender, const std::exception& E)
{
    const bool own = dynamic_cast<const EKolvexError*>(&E) != nullptr;
    if (!own && FPrevOnException) {
        FPrevOnException(Sender, E);
        return;
    }
    if (FShowing) {
        // Raised while a report is showing: it waits for the current one.
        KDO_TraceException(E);
        LogErrorLines(E);
        if (int(FQueue.size()) < MaxQueuedReports)
            FQueue.push_back(KolvexErrorDlg_impl::CopyOf(E));
        else
            ++FDroppedReports;
        return;
    }
    FShowing = true;
    struct TShowingGuard {
        TKolvexErrorDlg* Dialog;
        ~TShowingGuard()
        {
            Dialog->FShowing = false;
            Dialog->TheException = nullptr;
        }
    } guard{this};
    RunReport(E, false);
    while (!FQueue.empty()) {
        const std::shared_ptr<const std::exception> next = FQueue.front();
        FQueue.pop_front();
        RunReport(*next, true);
    }
    if (FDroppedReports > 0) {
        qWarning("%d further error reports were not shown.", FDroppedReports);
        FDroppedReports = 0;
    }
}

void TKolvexErrorDlg::RunReport(const std::exception& E, bool logged)
{
    TheException = &E;
    DefineErrorDlgPos(GetDialogCenterPoint());
    if (!logged) {
        KDO_TraceException(E);
        LogErrorLines(E);
    }
    CurItem = 0;
    SetResources();
    Display();
    // The interrupted action is over: its window closes and the object manager takes node
    // changes again.
    ResetActionWindow();
    if (UiContext::Exists()) {
        UiContext::Get().ActionFlags().ActionRunning = false;
        if (UiContext::Get().SilentMode()) {
            TheException = nullptr;
            return;
        }
    }
    exec();
    TheException = nullptr;
}

void TKolvexErrorDlg::DefineErrorDlgPos(const QPoint& APos)
{
    QPoint place;
    if (KeepPointOnDesktop(APos, ewpt_Center, width(), height(), place))
        move(place);
}

void TKolvexErrorDlg::Display()
{
    using namespace KolvexErrorDlg_impl;
    BtnHelp->hide();
    if (!TheException) {
        KolvexMsgMemo->clear();
        Prev->setEnabled(false);
        Next->setEnabled(false);
        return;
    }
    const auto* error = dynamic_cast<const EKolvexError*>(TheException);
    if (!error || error->KDError() == ActionStoppedByUser || error->Errors().isEmpty()) {
        Prev->setEnabled(false);
        Next->setEnabled(false);
        KolvexMsgMemo->setPlainText(ForDisplay(ExceptionMessage(*TheException)));
    } else {
        const qint32 count = qint32(error->Errors().size());
        CurItem = qBound(0, CurItem, count - 1);
        Prev->setEnabled(CurItem > 0);
        Next->setEnabled(CurItem < count - 1);
        KolvexMsgMemo->setPlainText(ForDisplay(error->Errors().at(count - 1 - CurItem)));
    }
    if (error && error->ErrorHelpClassID() > 0)
        BtnHelp->show();
}

QStringList TKolvexErrorDlg::ReportLines() const
{
    QStringList lines;
    if (!TheException)
        return lines;
    GetErrorLinesReversed(*TheException, lines);
    for (QString& line : lines)
        line = KolvexErrorDlg_impl::WithCRLF(line);
    return lines;
}

void TKolvexErrorDlg::PrevClick()
{
    --CurItem;
    Display();
}

void TKolvexErrorDlg::NextClick()
{
    ++CurItem;
    Display();
}

void TKolvexErrorDlg::SaveClick()
{
    QFileDialog dialog(this);
    KolvexErrorDlg_impl::ApplyPlatformOptions(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("*.txt"));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    SaveTextFileUTF8(dialog.selectedFiles().constFirst(), ErrorReportText(ReportLines()));
}

void TKolvexErrorDlg::SendSupportClick()
{
    // The mail program reads the attachment after the hand-over returns: the file stays in
    // the temporary-file list, which deletes it at program end.
    const QString report = EFO_GetTempFileName(QStringLiteral(".txt"));
    SaveTextFileUTF8(report, ErrorReportText(ReportLines()));
    SendMailTo(KolvexSupportMailSubject(), QString(), QString(), QString(), QStringLiteral("KolvexSupport"),
               KolvexSupportMailAddress(), report, mapToGlobal(QPoint(0, 0)));
}

void TKolvexErrorDlg::HelpClick()
{
    if (const auto* error = dynamic_cast<const EKolvexError*>(TheException))
        ShowHelpTopic(error->ErrorHelpClassID());
}

// ---- Instance ----

TKolvexErrorDlg* KolvexErrorDlg()
{
    return UiContext::Exists() ? UiContext::Get().ErrorDlg() : nullptr;
}

TKolvexErrorDlg* CreateKolvexErrorDlg()
{
    if (TKolvexErrorDlg* existing = KolvexErrorDlg())
        return existing;
    UiContext& context = UiContext::Get();
    auto dialog = std::make_unique<TKolvexErrorDlg>();
    TKolvexErrorDlg* result = dialog.get();
    result->InstallExceptionHandler();
    context.SetErrorDlgPosHook([result](const QPoint& center) { result->DefineErrorDlgPos(center); });
    context.SetErrorDlg(std::move(dialog));
    return result;
}

void FreeKolvexErrorDlg()
{
    if (!UiContext::Exists() || !UiContext::Get().ErrorDlg())
        return;
    UiContext& context = UiContext::Get();
    context.SetErrorDlgPosHook({});
    context.SetErrorDlg(nullptr);
}

// ---- Report texts and mail ----

QString ErrorReportText(const QStringList& Lines)
{
    QString text;
    for (const QString& line : Lines)
        text += KolvexErrorDlg_impl::WithCRLF(line) + QStringLiteral("\r\n");
    return text;
}

QString KolvexSupportMailAddress()
{
    const QString configured = ReadRegistryString(QStringLiteral("System"), QStringLiteral("Support"),
                                                  QStringLiteral("MailAddress"), QString())
                                   .trimmed();
    return configured.isEmpty() ? KolvexDefaultSupportMailAddress() : configured;
}

QString KolvexSupportMailSubject()
{
    return FormatMessagePattern(MessageText(5632),
                                {KolvexBuildId(), KolvexBuildTime()});
}

qint32 SendMailMAPI(const QString& Subject, const QString& Body, const QString& SenderName,
                    const QString& SenderAddress, const QString& RecipientName, const QString& RecipientAddress,
                    const TStringList& Files, const QPoint& Point)
{
    const qint32 result = HandOverMail(Subject, Body, RecipientAddress, Files);
    // A handed-over mail is answered by the mail program's compose window.
    if (result != kmail_Success)
        MsgBoxPosOK(MailResultText(result), MessageText(2787), mtError, Point);
    return result;
}

qint32 SendMailTo(const QString& Subject, const QString& Body, const QString& SenderName, const QString& SenderAddress,
                  const QString& RecipientName, const QString& RecipientAddress, const QString& FileName,
                  const QPoint& Point)
{
    TStringList files;
    if (!FileName.isEmpty())
        files.Add(FileName);
    return SendMailMAPI(Subject, Body, SenderName, SenderAddress, RecipientName, RecipientAddress, files, Point);
}
