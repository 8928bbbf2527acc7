/*
 * Compares the program's build with the update server's list and brings the installation's data
 * files up to date. A check fetches that list and sets FToUpdate, which enables the execute
 * button. Executing goes through RunUpdate, which fetches, verifies and unpacks the package when
 * asked, reloads the local list and applies the file actions of its last build. The local list on
 * disk carries the state between these steps, and FLocalBuildUpdate points into its loaded copy,
 * so the two are replaced together. The check, execute and portal handlers may throw, because the
 * constructor wraps them in a handler that deals with the error.
 */
#include "exchange/commands/meth_OnlineUpdate.h"

#include "config/TK_HTTP.h"
#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "config/TK_Updates.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/TK_StringResources.h"
#include "core/util/DateTimeText.h"
#include "core/util/FormatSettings.h"
#include "documents/ADCDocumentOpener.h"
#include "exchange/commands/ExchangeCommandsWidgets.h"
#include "exchange/commands/meth_OnlineSupport.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexMethodWindows.h"
#include "ui/forms/KolvexMsgBox.h"
#include "ui/forms/KolvexServices.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/files/KolvexZipUtils.h"

#include <QtCore/QBuffer>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace meth_OnlineUpdate_impl {
namespace {

const QString kSettingsKey = u"UserSettings\\"_s;
const QString kSettingsSection = u"Download"_s;
const QString kServerPath = u"OnlineUpdate/International/80/"_s;
const QString kListName = u"buildsvandrel.kol"_s;
const QString kPackageName = u"kvandrel.zip"_s;
constexpr qint64 kListLimit = 1024 * 1024;
constexpr qint32 kHelpTopic = 7202;
constexpr quint16 kMsgCaption = 5626;
constexpr quint16 kMsgNotVerified = 17201;
constexpr quint16 kMsgInstalled = 17202;

// Reads the setting at each call, falls back to Default when it is blank, and ensures a trailing
// slash so that callers can append a path directly. A value ending in "/updates" comes back ending
// in "/updates/"; one that already has the slash is unchanged.
QString settingUrl(const QString& Name, const QString& Default)
{
    QString url = ReadSystemRegistryString(kSettingsKey, kSettingsSection, Name, QString()).trimmed();
    if (url.isEmpty())
        url = Default;
    if (!url.endsWith(u'/'))
        url += u'/';
    return url;
}

// The text follows the current format settings, so it may hold dots, colons, slashes or spaces;
// RunUpdate replaces these before using it in a folder name.
QString dateText(double Date)
{
    const TFormatSettings& settings = FormatSettings();
    return FormatDateTimeText(settings.ShortDateFormat + u' ' + settings.LongTimeFormat, Date, settings);
}

// The transfer cap for one download, restored afterwards.
class TTransferLimit {
public:
    // The cap belongs to the object KolvexHTTP() hands out and not to one request, so the former
    // value is remembered before the new one is set.
    explicit TTransferLimit(qint64 Limit) : FPrevious(KolvexHTTP().MaxTransferBytes())
    {
        KolvexHTTP().SetMaxTransferBytes(Limit);
    }
    // Runs on the throwing path too. Otherwise a later transfer could be held to the 4096 bytes
    // allowed for a checksum file.
    ~TTransferLimit() { KolvexHTTP().SetMaxTransferBytes(FPrevious); }
    // A copy would put the remembered cap back a second time, perhaps over a newer one.
    TTransferLimit(const TTransferLimit&) = delete;
    TTransferLimit& operator=(const TTransferLimit&) = delete;

private:
    qint64 FPrevious;
};

// The bytes of the address; a failure raises with the message added.
QByteArray download(quint16 Caption, const QString& Url, qint64 Limit, quint16 FailureMessage, bool& Completed)
{
    TTransferLimit limit(Limit);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    try {
        // Callers test Completed before they use the bytes. When Get throws, it keeps the value it
        // had before the call.
        Completed = KolvexHTTP().Get(Caption, Url, &buffer);
    } catch (const EKolvexError& e) {
        // The extra line goes onto a new exception built from the caught one. Exceptions of other
        // types pass through without it.
        EKolvexError error = EKolvexError::CreateE(e);
        error.AddErrorLine(GetResMessage(FailureMessage));
        throw error;
    }
    return buffer.data();
}

} // namespace
} // namespace meth_OnlineUpdate_impl

namespace ouimpl = meth_OnlineUpdate_impl;

QString OnlineUpdateServerBaseUrl()
{
    return ouimpl::settingUrl(u"UpdateServer"_s, u"https://update.kolvex-system.com/"_s);
}

QString BuildPortalBaseUrl()
{
    return ouimpl::settingUrl(u"BuildPortal"_s, u"https://builds.kolvex-system.com/"_s);
}

qint64 OnlineUpdatePackageLimit()
{
    bool ok = false;
    const qint64 value = ReadSystemRegistryString(ouimpl::kSettingsKey, ouimpl::kSettingsSection,
                                                  u"UpdatePackageMaxBytes"_s, QString())
                             .trimmed()
                             .toLongLong(&ok);
    // Blank, non-numeric, zero and negative settings give the unpacker's default: "5000000" yields
    // 5000000, while "0" and "5 MB" do not count. DownloadPackage uses the result both for the
    // transfer and for the unpacker's limit, so one setting moves both.
    return ok && value > 0 ? value : TKolvexUnzipLimits().MaxBytes;
}

QString BuildPortalReportUrl(bool German)
{
    // The base address ends in a slash, so the page name follows directly; the build number is
    // appended bare after the ampersand, without a parameter name.
    return BuildPortalBaseUrl() + u"builds8?"_s + (German ? u"ReportByBuild&"_s : u"ReportByBuildEng&"_s) +
           KolvexOwnBuildNr();
}

bool ServerBuildIsNewer(const QString& ServerBuild, double ServerDate, const QString& OwnBuild, double OwnDate)
{
    // A server entry without a build number or with no positive date cannot be ranked and counts
    // as not newer.
    if (ServerBuild.trimmed().isEmpty() || ServerDate <= 0)
        return false;
    // With differing identifiers the dates play no part, so a later date does not make a lower
    // build number newer.
    if (ServerBuild.compare(OwnBuild, Qt::CaseInsensitive) != 0)
        return CompareBuildNr(ServerBuild, OwnBuild) > 0;
    // One hundredth of a day is 14.4 minutes, and differences inside the same hundredth are
    // ignored. Against an own date of 45000.123 (4500012), a server date of 45000.129 also gives
    // 4500012 and is not newer, while 45000.131 gives 4500013 and is.
    return std::trunc(ServerDate * 100) > std::trunc(OwnDate * 100);
}

bool UpdatePackageVerified(const QByteArray& Package, const QByteArray& ChecksumFile)
{
    // Takes the text up to the first space or tab, so a line of hash, blanks and file name works
    // as well as a bare hash. Lower case is needed because toHex() writes lower-case digits.
    const QByteArray expected = ChecksumFile.trimmed().split(' ').value(0).split('\t').value(0).trimmed().toLower();
    // SHA-256 has 32 bytes, hence 64 hex digits. An empty file or an error page in place of the
    // checksum usually ends here and counts as not verified.
    if (expected.size() != 64)
        return false;
    return QCryptographicHash::hash(Package, QCryptographicHash::Sha256).toHex() == expected;
}

TMethOnlineUpdate::TMethOnlineUpdate(QWidget* owner)
    : TKolvexMethodForm(owner)
{
    setObjectName(u"MethOnlineUpdate"_s);
    resize(518, 228);
    TracingLabel = NamedChild<QLabel>(this, "TracingLabel");
    LBHelp = NamedChild<QLabel>(this, "LBHelp");
    LBHelp->setWordWrap(true);
    Panel_Step1 = NamedChild<QWidget>(this, "Panel_Step1");
    lbl_VersionInfo = NamedChild<QLabel>(Panel_Step1, "lbl_VersionInfo");
    spd_DLCheckVersion = NamedButton(Panel_Step1, "spd_DLCheckVersion");
    lbl_UpdateCheck = NamedChild<QLabel>(Panel_Step1, "lbl_UpdateCheck");
    lbl_NewVersion = NamedChild<QLabel>(Panel_Step1, "lbl_NewVersion");
    lbl_NewVersionInfo = NamedChild<QLabel>(Panel_Step1, "lbl_NewVersionInfo");
    auto* step = new QVBoxLayout(Panel_Step1);
    step->addWidget(lbl_VersionInfo);
    auto* check = new QHBoxLayout;
    check->addWidget(spd_DLCheckVersion);
    check->addWidget(lbl_UpdateCheck, 1);
    step->addLayout(check);
    step->addWidget(lbl_NewVersion);
    step->addWidget(lbl_NewVersionInfo);
    lbl_LinkBuildPortal = NamedChild<QLabel>(this, "lbl_LinkBuildPortal");
    // The label reports a clicked link through linkActivated and does not open it itself, so
    // PortalClick decides what is opened.
    lbl_LinkBuildPortal->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    ButtonExecute = NamedButton(this, "ButtonExecute", true);
    // Stays off until a check finds something to install or InitAfterShow finds an unfinished
    // update.
    ButtonExecute->setEnabled(false);
    ButtonCancel = NamedButton(this, "ButtonCancel");
    ButtonHelp = NamedButton(this, "ButtonHelp");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TracingLabel);
    layout->addWidget(LBHelp);
    layout->addWidget(Panel_Step1, 1);
    layout->addLayout(ButtonRow({ButtonExecute, ButtonCancel, ButtonHelp}, {lbl_LinkBuildPortal}));
    // Wraps a member function for use as a slot. Qt does not support exceptions leaving a slot, so
    // each one is handled here, with this window as its owner.
    const auto guarded = [this](void (TMethOnlineUpdate::*Click)()) {
        return [this, Click] {
            try {
                (this->*Click)();
            } catch (...) {
                HandleCurrentException(this);
            }
        };
    };
    connect(spd_DLCheckVersion, &QPushButton::clicked, this, guarded(&TMethOnlineUpdate::CheckClick));
    connect(ButtonExecute, &QPushButton::clicked, this, guarded(&TMethOnlineUpdate::ExecuteClick));
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(lbl_LinkBuildPortal, &QLabel::linkActivated, this, guarded(&TMethOnlineUpdate::PortalClick));
}

TMethOnlineUpdate::~TMethOnlineUpdate() = default;

void TMethOnlineUpdate::SetControlResources()
{
    setWindowTitle(GetResMessage(ouimpl::kMsgCaption));
    TracingLabel->setText(GetResMessage(ouimpl::kMsgCaption));
    LBHelp->setText(GetResMessage(5627));
    ButtonExecute->setText(GetResMessage(1718));
    ButtonCancel->setText(GetResMessage(1659));
    ButtonHelp->setText(GetResMessage(2684));
    spd_DLCheckVersion->setText(GetResMessage(5634));
    lbl_VersionInfo->setText(GetResMessageFmt(5632, {KolvexOwnBuildNr(), ouimpl::dateText(KolvexOwnBuildTime())}));
    // The href is a mere token, since PortalClick builds the real address itself. The message is
    // escaped because the label renders it as rich text.
    lbl_LinkBuildPortal->setText(u"<a href=\"portal\">"_s + GetResMessage(5630).toHtmlEscaped() + u"</a>"_s);
    lbl_LinkBuildPortal->setToolTip(BuildPortalReportUrl(UserLanguageIndex() == 0));
    lbl_UpdateCheck->setText(GetResMessage(5634));
    lbl_NewVersion->clear();
    lbl_NewVersionInfo->clear();
}

void TMethOnlineUpdate::CallHelp()
{
    ShowHelpTopic(ouimpl::kHelpTopic);
}

bool TMethOnlineUpdate::LoadObjToMethod()
{
    // Only alone: every other method window closed first.
    if (const TKolvexMethods* methods = KOMRunningMethods(); methods && methods->ActiveMethodCount() > 1) {
        // Only a count above 1 refuses the window: a count of 1 opens it, a count of 2 shows the
        // message. Without a methods object there is nothing to count and it opens.
        MsgBoxResOK(2570, 5853, mtInformation);
        return false;
    }
    return true;
}

void TMethOnlineUpdate::ReadLocalList()
{
    // Starts from an empty list, so a missing file is no error and simply leaves no local build.
    // Replacing FUpdates ends the former list, so a build pointer taken from it must not be used
    // after this call.
    FUpdates = TK_Kolvex::CreateRoot<TKClass_Updates>();
    const QString file = TKClass_Updates::LocalFileName();
    if (QFileInfo::exists(file))
        FUpdates->LoadKolvexClassFromFile(file, true);
    FLocalBuildUpdate = FUpdates->GetLastBuildUpdate();
}

void TMethOnlineUpdate::SaveLocalList()
{
    if (FUpdates)
        FUpdates->SaveKolvexClassToFile(TKClass_Updates::LocalFileName());
}

void TMethOnlineUpdate::InitAfterShow()
{
    // An error during an automatic run is handled here and the window stays open, so the user can
    // still check or execute by hand.
    try {
        ReadLocalList();
        // The full run wins when both flags are set. Finishing also needs a build in the local
        // list; without one the window opens in its normal state.
        if (DoOnlineUpdate) {
            RunUpdate(true);
        } else if (DoFinishOnlineUpdate && FLocalBuildUpdate) {
            // Offers the pending build without asking the server. DoFinishOnlineUpdate stays set,
            // and ExecuteClick relies on it to decide whether a download is needed.
            ButtonExecute->setEnabled(true);
            setWindowTitle(GetResMessage(5639));
            TracingLabel->setText(GetResMessage(ouimpl::kMsgCaption));
            LBHelp->setText(GetResMessage(5638));
            lbl_NewVersionInfo->setText(GetResMessageFmt(
                5647, {FLocalBuildUpdate->BuildNr(), ouimpl::dateText(FLocalBuildUpdate->BuildTime())}));
        }
    } catch (...) {
        HandleCurrentException(this);
    }
}

// Has three outcomes: null when the transfer did not complete, an exception when the list cannot
// be read or holds no build, and otherwise a build that is valid as long as Holder keeps its list.
TKClass_BuildUpdate* TMethOnlineUpdate::DownloadServerBuild(TKOwned<TKClass_Updates>& Holder)
{
    bool completed = false;
    const QByteArray list = ouimpl::download(5634, OnlineUpdateServerBaseUrl() + ouimpl::kServerPath + ouimpl::kListName,
                                             ouimpl::kListLimit, 5650, completed);
    if (!completed)
        return nullptr;
    Holder = TK_Kolvex::CreateRoot<TKClass_Updates>();
    QBuffer stream;
    // The data must be set before opening, as an open QBuffer refuses setData.
    stream.setData(list);
    stream.open(QIODevice::ReadOnly);
    try {
        Holder->LoadKolvexClassFromStream(&stream);
    } catch (const std::exception&) {
        // Parser details are replaced by the one message about an unusable list, the same one an
        // empty list gives.
        throw EKolvexError::CreateRes(5648);
    }
    TKClass_BuildUpdate* build = Holder->GetLastBuildUpdate();
    if (!build)
        throw EKolvexError::CreateRes(5648);
    return build;
}

void TMethOnlineUpdate::ShowNewVersion(const QString& Build, double Date)
{
    // CheckClick reads this flag at its end to enable the execute button.
    FToUpdate = true;
    lbl_NewVersion->setText(GetResMessage(5635));
    lbl_NewVersion->setStyleSheet(u"color: red;"_s);
    lbl_NewVersionInfo->setText(GetResMessageFmt(5647, {Build, ouimpl::dateText(Date)}));
    TracingLabel->setText(GetResMessage(1269));
}

void TMethOnlineUpdate::ShowUpToDate()
{
    lbl_NewVersion->setText(GetResMessage(5631));
    lbl_NewVersion->setStyleSheet(u"color: green;"_s);
}

void TMethOnlineUpdate::CheckClick()
{
    // Reset first, because ShowUpToDate does not clear it and the button state at the end depends
    // on it.
    FToUpdate = false;
    // Must outlive every use of build, which points into this list.
    TKOwned<TKClass_Updates> server;
    TKClass_BuildUpdate* build = DownloadServerBuild(server);
    if (!build)
        return;
    // The server's newest build is already the last one in the local list, so what matters is
    // whether its actions were carried out, not how it compares with the program's build.
    if (FLocalBuildUpdate && build->IsEqual(FLocalBuildUpdate)) {
        bool changed = false;
        if (FLocalBuildUpdate->IsDone(false, changed)) {
            ShowUpToDate();
            if (changed) {
                // A failed save is reported on its own and does not undo the result already shown.
                try {
                    SaveLocalList();
                } catch (...) {
                    HandleCurrentException(this);
                }
            }
        } else {
            try {
                SaveLocalList();
            } catch (...) {
                HandleCurrentException(this);
            }
            ShowNewVersion(FLocalBuildUpdate->BuildNr(), FLocalBuildUpdate->BuildTime());
            LBHelp->setText(GetResMessage(5638));
            // From now on ExecuteClick looks at the files already present instead of fetching the
            // package unconditionally.
            DoFinishOnlineUpdate = true;
        }
    } else {
        // The server offers another build than the local list, so finishing mode ends. If it
        // stayed on, ExecuteClick could find the old build's files complete and skip the download
        // of the new package.
        if (DoFinishOnlineUpdate) {
            setWindowTitle(GetResMessage(ouimpl::kMsgCaption));
            TracingLabel->setText(GetResMessage(ouimpl::kMsgCaption));
            LBHelp->setText(GetResMessage(5627));
            DoFinishOnlineUpdate = false;
        }
        // The comparison is with the running program and not with the local list, which may be
        // empty here.
        if (ServerBuildIsNewer(build->BuildNr(), build->BuildTime(), KolvexOwnBuildNr(), KolvexOwnBuildTime())) {
            ShowNewVersion(build->BuildNr(), build->BuildTime());
            LBHelp->setText(GetResMessage(5627));
        } else {
            ShowUpToDate();
        }
    }
    ButtonExecute->setEnabled(FToUpdate);
}

void TMethOnlineUpdate::DownloadPackage()
{
    const QString base = OnlineUpdateServerBaseUrl() + ouimpl::kServerPath + ouimpl::kPackageName;
    bool completed = false;
    // The whole package is held in memory, so it can be hashed before a byte of it reaches the
    // disk.
    const QByteArray package = ouimpl::download(ouimpl::kMsgCaption, base, OnlineUpdatePackageLimit(), 5661, completed);
    if (!completed)
        return;
    // The checksum lies beside the package under its name plus ".sha256", so renaming the package
    // on the server means renaming both.
    const QByteArray checksum = ouimpl::download(ouimpl::kMsgCaption, base + u".sha256"_s, 4096, 5661, completed);
    if (!completed)
        return;
    // Nothing is unpacked unless the package is the one published.
    if (!UpdatePackageVerified(package, checksum))
        throw EKolvexError::CreateRes(ouimpl::kMsgNotVerified);
    // The directory and the package in it are removed when this method ends, by return or by
    // exception.
    QTemporaryDir temporary;
    const QString file = temporary.filePath(ouimpl::kPackageName);
    QFile out(file);
    // A short write, as on a full disk, counts as a failure just like a file that cannot be
    // opened.
    if (!out.open(QIODevice::WriteOnly) || out.write(package) != package.size())
        throw EKolvexError::CreateResFmt(1709, {file});
    // Flushes the buffered bytes; the unpacker opens the file by name and could otherwise see it
    // incomplete.
    out.close();
    const TKClass_KolvexConfig* config = ProgramConfig();
    const QString folder = config && config->ConfigSystem() ? config->ConfigSystem()->UpdateVandrelFolder() : QString();
    if (folder.isEmpty())
        return;
    TKolvexUnzipLimits limits;
    limits.MaxBytes = OnlineUpdatePackageLimit();
    UnzipFileToFolder(file, folder, 0, limits);
    // The server's build joins the local list.
    TKOwned<TKClass_Updates> server;
    // The list is updated after unpacking, so a failed unpack does not leave a new build recorded
    // locally.
    if (TKClass_BuildUpdate* build = DownloadServerBuild(server)) {
        if (!QFileInfo::exists(TKClass_Updates::LocalFileName())) {
            // With no local file yet, the server's whole list becomes the local one. Otherwise
            // just its last build is added and the existing entries stay.
            server->SaveKolvexClassToFile(TKClass_Updates::LocalFileName());
        } else {
            // Reloaded from disk so that the build is added to the list as it was last saved.
            ReadLocalList();
            FUpdates->AddBuildUpdate(build);
            SaveLocalList();
        }
    }
}

void TMethOnlineUpdate::ExecuteClick()
{
    // Outside finishing mode the package is fetched unconditionally.
    bool download = true;
    if (DoFinishOnlineUpdate && FLocalBuildUpdate) {
        // Only a file of the build missing from the update folder needs the package again.
        download = false;
        const TKClass_UpdateActions* actions = FLocalBuildUpdate->UpdateActions();
        for (qsizetype i = 0; actions && i < actions->Count(); ++i) {
            const TKClass_UpdateAction* action = actions->Action(i);
            // Program files are left out because RunUpdate skips them as well; a missing one must
            // not force a download. With three data files of which one is missing, the search
            // stops at that one and the whole package is fetched.
            if (action && !action->IsProgramFile() && !QFileInfo::exists(action->GetSourceFile())) {
                download = true;
                break;
            }
        }
    }
    RunUpdate(download);
}

void TMethOnlineUpdate::RunUpdate(bool Download)
{
    // 1.
    if (Download)
        DownloadPackage();
    // 2.
    ReadLocalList();
    // Taken after the reload, since DownloadPackage may have changed the saved list and the
    // earlier pointer belonged to the former copy.
    TKClass_BuildUpdate* build = FLocalBuildUpdate;
    if (!build)
        throw EKolvexError::CreateRes(5648);
    // 3.
    if (build->BackupFolder().isEmpty()) {
        const TKClass_KolvexConfig* config = ProgramConfig();
        const QString data = config && config->ConfigSystem() ? config->ConfigSystem()->GetProgramDataFolder() : QString();
        // The stamp becomes part of a folder name, so everything but letters, digits and hyphens
        // turns into an underscore: "24.12.2024 10:05:30" gives "BACKUP_24_12_2024_10_05_30/". A
        // build that already names a backup folder keeps it.
        QString stamp = ouimpl::dateText(CurrentDateTimeValue());
        for (QChar& c : stamp) {
            if (!c.isLetterOrNumber() && c != u'-')
                c = u'_';
        }
        build->SetBackupFolder(QDir(data).filePath(u"BACKUP_"_s + stamp) + u'/');
    }
    // 4. The program and the updater are the system package's.
    TKClass_UpdateActions* actions = build->UpdateActions();
    for (qsizetype i = 0; actions && i < actions->Count(); ++i) {
        TKClass_UpdateAction* action = actions->Action(i);
        if (!action || action->IsProgramFile())
            continue;
        // Repeats the same action until it is done or the user gives up; later actions do not
        // start before it succeeds.
        while (true) {
            action->DoAction(build->BackupFolder());
            if (action->Done())
                break;
            // Any answer other than Retry ends the run. The list is saved first so that the state
            // reached so far is kept, and the execute button is left as it was for another try.
            if (MsgBoxAsk(action->ErrorMsg(), GetResMessage(2787), {mbAbort, mbRetry}, mbRetry, mtError) != mrRetry) {
                SaveLocalList();
                return;
            }
        }
    }
    // 5. and 6.
    SaveLocalList();
    // Shown after the save, so a list that cannot be written raises an error and no success is
    // announced.
    MsgBoxResOK(ouimpl::kMsgInstalled, 1732, mtInformation);
    FToUpdate = false;
    ButtonExecute->setEnabled(false);
}

void TMethOnlineUpdate::PortalClick()
{
    // Language index 0 selects the German report, as in the link's tooltip.
    ADC_OpenDocumentTarget(BuildPortalReportUrl(UserLanguageIndex() == 0));
}

void InstallOnlineSupportWindow(bool Install)
{
    // Passing an empty function takes the hook out again.
    if (Install)
        InstallKolvexOnlineSupport([] { ShowOnlineSupportWindow(); });
    else
        InstallKolvexOnlineSupport({});
}
