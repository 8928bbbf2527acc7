// STORED FORMAT: builds.kol and the server's update list. A change needs a round-trip test.
#include "config/TK_Updates.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_Stream.h"
#include "core/util/DateTimeText.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

#include <cmath>

namespace TK_Updates_impl {
namespace {

// CheckLocalUpdaterBuild and TKClass_Updates::GetLastBuildUpdate look only at the builds stored
// under this major version.
constexpr quint8 kCurrentMajorVersion = 8;
// Streams up to this major version are read in text mode 0, see LoadKolvexClassFromStream.
constexpr quint8 kLastEightBitMajorVersion = 1;
constexpr quint16 kUnsafeNameMessage = 1631;

// Null while there is no program configuration, so each caller tests the result.
const TKClass_KolvexConfigSystem* configSystem()
{
    const TKClass_KolvexConfig* config = ProgramConfig();
    return config ? config->ConfigSystem() : nullptr;
}

// The trailing delimiter lets callers append a name directly, as LocalFileName does. Without a
// configuration the result is empty.
QString programDataFolder()
{
    const TKClass_KolvexConfigSystem* system = configSystem();
    return system ? EFO_IncludeTrailingDelimiter(system->GetProgramDataFolder()) : QString();
}

// The parts of a stored relative name ("\" or "/" separated); raises for "..", absolute and
// drive-qualified names.
QStringList relativeParts(const QString& name)
{
    // Stored names may use either separator: "BIN\tool.dll" and "BIN/tool.dll" both give the parts
    // "BIN" and "tool.dll".
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    const auto unsafe = [&name] {
        EKolvexError error = EKolvexError::CreateRes(kUnsafeNameMessage);
        error.AddErrorLine(name);
        return error;
    };
    // A drive prefix is refused even without a separator behind it, as in "C:tool.dll", because
    // such a name is not relative to the folder it will be joined to.
    if (name.isEmpty() || name.startsWith(u'\\') || name.startsWith(u'/') || drive.match(name).hasMatch())
        throw unsafe();
    const QStringList parts = name.split(separators);
    // An empty part comes from a doubled or trailing separator, so "a//b" and "a/" raise as well.
    for (const QString& part : parts)
        if (part == QStringLiteral("..") || part.isEmpty())
            throw unsafe();
    return parts;
}

// Root + the parts; raises when the cleaned path leaves the root.
QString joinUnder(const QString& root, const QStringList& parts, const QString& name)
{
    const QString base = QDir::cleanPath(root);
    const QString path = QDir::cleanPath(base + u'/' + parts.join(u'/'));
    // The slash belongs to the comparison: with the base "/data/kv", a path "/data/kv2/a" must not
    // count as inside. The empty root needs its own test, because its base is empty too and every
    // path starting with "/" would pass.
    if (root.isEmpty() || !path.startsWith(base + u'/')) {
        EKolvexError error = EKolvexError::CreateRes(kUnsafeNameMessage);
        error.AddErrorLine(name);
        throw error;
    }
    return path;
}

// The last folder name of a folder, without delimiter.
QString lastFolderName(const QString& folder)
{
    // The delimiter has to go first, since fileName() of a path ending in one is empty.
    // "/data/Syslib/" gives "Syslib".
    return QFileInfo(EFO_ExcludeTrailingDelimiter(folder)).fileName();
}

// File dates count in days, so 1.5 becomes 129600 seconds. Whole seconds let two dates be compared
// for equality without floating-point noise.
qint64 fileSeconds(double date)
{
    return std::llround(date * 86400.0);
}

// Build times are compared at this coarser step: 41681.531 and 41681.534 both give 4168153 and
// count as equal.
qint64 buildHundredths(double time)
{
    return std::llround(time * 100.0);
}

bool isUpdaterFile(const TKClass_UpdateAction& action)
{
    return action.UpdateFileName().compare(KolvexUpdaterUpdateFile(), Qt::CaseInsensitive) == 0;
}

// The build is older than the running program's: a lower identifier, or the same one with a
// build time not later than the own.
bool buildNotNewerThanOwn(const TKClass_BuildUpdate& build)
{
    // With the own number K2421213, a build K2421212 gives true and K2421214 gives false whatever
    // their times; the build time matters only when the numbers are equal.
    const int order = CompareBuildNr(build.BuildNr(), KolvexOwnBuildNr());
    if (order != 0)
        return order < 0;
    return buildHundredths(build.BuildTime()) <= buildHundredths(KolvexOwnBuildTime());
}

} // namespace
} // namespace TK_Updates_impl

// Together with KolvexOwnBuildTime this identifies the running build. IsDone measures an updater
// entry against the pair, so both values have to describe the same build.
QString KolvexOwnBuildNr()
{
    return QStringLiteral("K2421213");
}

double KolvexOwnBuildTime()
{
    double date = 0;
    double time = 0;
    TryEncodeDate(2014, 2, 11, date);
    TryEncodeTime(12, 56, 13, 0, time);
    return CombineDateAndTime(date, time);
}

// Splits each number at its first digit, so "K2421213" becomes "K" and "2421213". The prefix
// decides first, ignoring case; only equal prefixes let the number count. "K999" is below "K1000",
// which a plain text comparison would reverse, and "K007" equals "K7". The result is -1, 0 or 1.
int CompareBuildNr(const QString& a, const QString& b)
{
    const auto split = [](const QString& text, QString& prefix, QString& digits) {
        qsizetype i = 0;
        while (i < text.size() && !text.at(i).isDigit())
            ++i;
        prefix = text.left(i);
        digits = text.mid(i);
    };
    QString prefixA, digitsA, prefixB, digitsB;
    split(a.trimmed(), prefixA, digitsA);
    split(b.trimmed(), prefixB, digitsB);
    if (const int order = prefixA.compare(prefixB, Qt::CaseInsensitive); order != 0)
        return order < 0 ? -1 : 1;
    // Numbers of any length: without leading zeros the longer is larger, else digit by digit.
    const auto strip = [](QString digits) {
        // Stopping one character before the end keeps a single zero, so "000" becomes "0" and not
        // an empty text.
        qsizetype i = 0;
        while (i + 1 < digits.size() && digits.at(i) == u'0')
            ++i;
        return digits.mid(i);
    };
    const QString numberA = strip(digitsA);
    const QString numberB = strip(digitsB);
    if (numberA.size() != numberB.size())
        return numberA.size() < numberB.size() ? -1 : 1;
    const int order = numberA.compare(numberB);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// TKClass_Update::GetLastBuildUpdate searches the stored file names for this text to find the
// builds that carry the program.
QString KolvexProgramUpdateFile()
{
    return QStringLiteral("kolvex.exe");
}

QString KolvexUpdaterUpdateFile()
{
    return QStringLiteral("kvandrel.exe");
}

// ---- TKClass_UpdateAction ----

void TKClass_UpdateAction::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropFileName);
    InitProperty(ClassOf<TK_PropertyString>(), PropStatus);
    InitProperty(ClassOf<TK_PropertyString>(), PropErrorMsg);
    InitProperty(ClassOf<TK_PropertyDateTime>(), PropFileDate);
    // A new action replaces its target whatever the file dates say, until another mode is set.
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropUpdatemode))
        SetPVByte(PropUpdatemode, ModeAlways);
    InitProperty(ClassOf<TK_PropertyByte>(), PropDone);
    InitProperty(ClassOf<TK_PropertyString>(), PropNameGerman);
    InitProperty(ClassOf<TK_PropertyString>(), PropNameEnglish);
}

QString TKClass_UpdateAction::UserClassName() const
{
    return NameGerman();
}

qint32 TKClass_UpdateAction::ClassImageIndex() const
{
    return 203;
}

// Without a separator both searches give -1, so mid(0) returns the whole name. With mixed
// separators the last of either kind counts.
QString TKClass_UpdateAction::UpdateFileName() const
{
    const QString name = FileName();
    const qsizetype slash = qMax(name.lastIndexOf(u'\\'), name.lastIndexOf(u'/'));
    return name.mid(slash + 1);
}

bool TKClass_UpdateAction::IsProgramFile() const
{
    const QString file = UpdateFileName();
    return file == KolvexProgramUpdateFile() || file == KolvexUpdaterUpdateFile();
}

// The first folder in the stored name selects the destination root, and only the rest is joined to
// it. With a system library folder "/data/Syslib", the name "syslib\a.sys" leads to
// "/data/Syslib/a.sys".
QString TKClass_UpdateAction::GetDestFile() const
{
    using namespace TK_Updates_impl;
    const QString name = FileName();
    // Done before the program-file shortcut, so a name that is not properly relative raises in
    // that case too.
    const QStringList parts = relativeParts(name);
    if (IsProgramFile())
        return QCoreApplication::applicationFilePath();
    const QString dataFolder = programDataFolder();
    if (parts.size() > 1) {
        const QString first = parts.first();
        const QStringList rest = parts.mid(1);
        if (const TKClass_KolvexConfigSystem* system = configSystem()) {
            // The order matters twice: index 3 below means the updater's folder, and when two
            // folders share their last name the earlier one wins. A folder that is not set has an
            // empty last name and matches nothing, as no part is empty.
            const QString folders[] = {system->SyslibFolder(), system->ConfigFolder(), system->SourceFolder(),
                                       system->VandrelFolder()};
            for (qsizetype i = 0; i < 4; ++i) {
                if (first.compare(lastFolderName(folders[i]), Qt::CaseInsensitive) != 0)
                    continue;
                // The updater's folder is the running program's.
                const QString root = i == 3 ? QCoreApplication::applicationDirPath() : folders[i];
                return joinUnder(root, rest, name);
            }
        }
        if (first.compare(QStringLiteral("BIN"), Qt::CaseInsensitive) == 0)
            return joinUnder(dataFolder + QStringLiteral("BIN/"), rest, name);
        // An unknown first folder is dropped: "Other\a.txt" goes directly into the program data
        // folder as "a.txt".
        return joinUnder(dataFolder, rest, name);
    }
    return joinUnder(dataFolder, parts, name);
}

// Unlike the destination, the source keeps the complete stored path, so "BIN\a.dll" is expected in
// a BIN folder below the download folder. Without a configuration the root is empty and joinUnder
// raises.
QString TKClass_UpdateAction::GetSourceFile() const
{
    using namespace TK_Updates_impl;
    const TKClass_KolvexConfigSystem* system = configSystem();
    const QString downloadFolder = system ? system->UpdateVandrelFolder() : QString();
    return joinUnder(downloadFolder, relativeParts(FileName()), FileName());
}

// Carries out one file update: it resolves both paths, backs up an existing target, lets the mode
// and the file dates decide, and copies. A program file or a missing source is reported through
// ErrorMsg, leaving Done as it was; a name that is not properly relative or a failed backup
// raises.
void TKClass_UpdateAction::DoAction(const QString& backupFolder)
{
    using namespace TK_Updates_impl;
    if (IsProgramFile()) {
        // The program and its updater come from the system's package.
        SetErrorMsg(FormatMessagePattern(MessageText(10210), {FileName()}));
        return;
    }
    const QString source = GetSourceFile();
    const QString target = GetDestFile();
    const bool targetExists = QFileInfo(target).isFile();
    // Done alone is not enough: if the target has disappeared since, the file is copied again.
    if (Done() && targetExists)
        return;
    if (!QFileInfo(source).isFile()) {
        SetErrorMsg(FormatMessagePattern(MessageText(3692), {source}));
        return;
    }
    // The backup is made before the mode is looked at, so it exists even when the target is then
    // left alone.
    if (targetExists) {
        try {
            const QString backup = joinUnder(backupFolder, relativeParts(FileName()), FileName());
            if (!QDir().mkpath(QFileInfo(backup).absolutePath()))
                throw EKolvexError::CreateRes(5659);
            EFO_CopyFile(target, backup);
        } catch (const EKolvexError&) {
            // Whatever Kolvex error occurs in the block, the caller sees message 5659. Leaving
            // here also ensures that the target is not overwritten after a failed backup.
            throw EKolvexError::CreateRes(5659);
        }
    }
    const qint64 sourceDate = fileSeconds(EFO_GetFileDate(source));
    // The 0 for a missing target is never compared, because copy is already true in that case.
    const qint64 targetDate = targetExists ? fileSeconds(EFO_GetFileDate(target)) : 0;
    bool copy = !targetExists;
    bool done = false;
    if (!copy) {
        // For source and target dates within the same second, ModeSameOrNewer copies and
        // ModeOnlyNew does not. When the dates rule out a copy, the action still counts as done,
        // since the target is already recent enough.
        switch (Updatemode()) {
        case ModeSameOrNewer:
            copy = sourceDate >= targetDate;
            done = !copy;
            break;
        case ModeOnlyNew:
            copy = sourceDate > targetDate;
            done = !copy;
            break;
        case ModeAlways:
            copy = true;
            break;
        // A mode value outside the known ones leaves the target untouched and closes the action.
        default:
            done = true;
            break;
        }
    }
    if (copy) {
        // The target's folder may not exist yet when the file is new.
        QDir().mkpath(QFileInfo(target).absolutePath());
        EFO_CopyFile(source, target);
        done = true;
    }
    // A finished action also loses the message left by an earlier attempt.
    SetDone(done);
    SetErrorMsg(done ? QString() : FormatMessagePattern(MessageText(5637), {source}));
}

// ---- TKClass_UpdateActions ----

void TKClass_UpdateActions::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_UpdateAction>());
}

TKClass_UpdateAction* TKClass_UpdateActions::Action(qsizetype index) const
{
    return ObjectAs<TKClass_UpdateAction>(CollectionItemClass(index));
}

TKClass_UpdateAction* TKClass_UpdateActions::AddAction()
{
    return ObjectAs<TKClass_UpdateAction>(AddClassToCollection(ClassOf<TKClass_UpdateAction>()));
}

// Appends to the existing actions without looking for duplicates, whereas GetFileList empties its
// list first.
void TKClass_UpdateActions::FillUpdateActionsFiles(const TStringList& files)
{
    for (qsizetype i = 0; i < files.Count(); ++i)
        AddAction()->SetFileName(files.Strings(i));
}

void TKClass_UpdateActions::GetFileList(TStringList& files) const
{
    files.Clear();
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TKClass_UpdateAction* action = Action(i))
            files.Add(action->FileName());
}

QString TKClass_UpdateActions::UserClassName() const
{
    return MessageText(5655);
}

qint32 TKClass_UpdateActions::ClassImageIndex() const
{
    return 180;
}

void TKClass_UpdateActions::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_UpdateAction>();
    options.CollectionFrameOption = tcfb_allbuttons;
}

// ---- TKClass_BuildUpdate ----

void TKClass_BuildUpdate::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropVersion);
    InitProperty(ClassOf<TK_PropertyString>(), PropBuildNr);
    InitProperty(ClassOf<TK_PropertyDateTime>(), PropBuildTime);
    InitKolvexClass(ClassOf<TKClass_UpdateActions>(), ObjUpdateActions);
    InitProperty(ClassOf<TK_PropertyString>(), PropBackupFolder);
}

TKClass_UpdateActions* TKClass_BuildUpdate::UpdateActions() const
{
    return GetObjectAs<TKClass_UpdateActions>(ObjUpdateActions);
}

QString TKClass_BuildUpdate::UserClassName() const
{
    return BuildNr();
}

qint32 TKClass_BuildUpdate::ClassImageIndex() const
{
    return 129;
}

// The text may stand anywhere in the stored name, so a folder in front of the file name does not
// matter. Letter case does.
bool TKClass_BuildUpdate::HasUpdateFile(const QString& file) const
{
    const TKClass_UpdateActions* actions = UpdateActions();
    for (qsizetype i = 0; actions && i < actions->Count(); ++i)
        if (const TKClass_UpdateAction* action = actions->Action(i); action && action->FileName().contains(file))
            return true;
    return false;
}

// The backup folder is not compared directly. The build time must match exactly here, unlike the
// rounded comparison in buildNotNewerThanOwn.
bool TKClass_BuildUpdate::IsEqual(const TKClass_BuildUpdate* other) const
{
    if (!other)
        return false;
    return Version() == other->Version() && BuildNr() == other->BuildNr() && BuildTime() == other->BuildTime() &&
           UpdateActions()->Compare_ClassIdenticalWith(other->UpdateActions());
}

// Looks the files up under the given root by their full stored names, not at their update
// destinations. A file that is not there gets the date 0.
void TKClass_BuildUpdate::SetClassFileDates(const QString& rootFolder)
{
    using namespace TK_Updates_impl;
    TKClass_UpdateActions* actions = UpdateActions();
    for (qsizetype i = 0; i < actions->Count(); ++i) {
        TKClass_UpdateAction* action = actions->Action(i);
        if (!action)
            continue;
        const QString file = joinUnder(rootFolder, relativeParts(action->FileName()), action->FileName());
        action->SetFileDate(QFileInfo(file).isFile() ? EFO_GetFileDate(file) : 0);
    }
}

// Works in three passes: open actions that turn out to be finished are marked, marked ones that no
// longer hold are reopened, and the last pass forms the result. changed tells the caller whether
// any Done flag was altered and the list needs saving. A build without actions gives true.
bool TKClass_BuildUpdate::IsDone(bool deleteFilesWhenDone, bool& changed)
{
    using namespace TK_Updates_impl;
    bool result = true;
    changed = false;
    TKClass_UpdateActions* actions = UpdateActions();
    // The dates of the download file and of its destination, when both exist.
    const auto datesOf = [](const TKClass_UpdateAction& action, qint64& source, qint64& target) {
        const QString sourceFile = action.GetSourceFile();
        const QString targetFile = action.GetDestFile();
        if (!QFileInfo(sourceFile).isFile() || !QFileInfo(targetFile).isFile())
            return false;
        source = fileSeconds(EFO_GetFileDate(sourceFile));
        target = fileSeconds(EFO_GetFileDate(targetFile));
        // A source date of 0 counts as unknown, so the action keeps its present state.
        return source > 0;
    };
    for (qsizetype i = 0; i < actions->Count(); ++i) {
        TKClass_UpdateAction* action = actions->Action(i);
        if (!action || action->Done())
            continue;
        qint64 source = 0, target = 0;
        // Other files count as done when download and destination carry the same second. The
        // updater is judged by build number and time instead, because its destination resolves to
        // the running executable.
        const bool nowDone = isUpdaterFile(*action) ? buildNotNewerThanOwn(*this)
                                                    : (datesOf(*action, source, target) && source == target);
        if (nowDone) {
            action->SetDone(true);
            changed = true;
        }
    }
    for (qsizetype i = 0; i < actions->Count(); ++i) {
        TKClass_UpdateAction* action = actions->Action(i);
        if (!action || !action->Done())
            continue;
        qint64 source = 0, target = 0;
        // If either file is missing, datesOf returns false and a done action stays done. An
        // updater entry of build K2421214 is reopened while the running program is still K2421213.
        const bool undone = isUpdaterFile(*action) ? !buildNotNewerThanOwn(*this)
                                                   : (datesOf(*action, source, target) && source != target);
        if (undone) {
            action->SetDone(false);
            changed = true;
            result = false;
        }
    }
    for (qsizetype i = 0; i < actions->Count(); ++i) {
        TKClass_UpdateAction* action = actions->Action(i);
        if (!action)
            continue;
        if (!action->Done())
            result = false;
        else if (!action->ErrorMsg().isEmpty())
            action->SetErrorMsg(QString());
    }
    // Has to come last, because the passes above read the dates of the downloaded files that are
    // deleted here.
    if (result && deleteFilesWhenDone)
        if (const TKClass_KolvexConfigSystem* system = configSystem())
            EFO_DeleteFolder(system->UpdateVandrelFolder());
    return result;
}

// ---- TKClass_BuildUpdates ----

void TKClass_BuildUpdates::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_BuildUpdate>());
}

TKClass_BuildUpdate* TKClass_BuildUpdates::Build(qsizetype index) const
{
    return ObjectAs<TKClass_BuildUpdate>(CollectionItemClass(index));
}

TKClass_BuildUpdate* TKClass_BuildUpdates::AddBuild()
{
    return ObjectAs<TKClass_BuildUpdate>(AddClassToCollection(ClassOf<TKClass_BuildUpdate>()));
}

// "Last" refers to the position in the list, not to the build number. Only builds containing the
// file are counted: if the first and third of three builds have it, countBack 0 gives the third, 1
// the first and 2 null. Negative counts act like 0.
TKClass_BuildUpdate* TKClass_BuildUpdates::GetLastUpdateByUpdateFile(const QString& updateFile, qint32 countBack) const
{
    for (qsizetype i = Count() - 1; i >= 0; --i) {
        TKClass_BuildUpdate* build = Build(i);
        if (!build || !build->HasUpdateFile(updateFile))
            continue;
        if (countBack <= 0)
            return build;
        --countBack;
    }
    return nullptr;
}

QString TKClass_BuildUpdates::UserClassName() const
{
    return MessageText(5654);
}

void TKClass_BuildUpdates::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TK_Kolvex::GetCollectionClassInfo(options);
    options.CollectionClass = TK_KolvexClass::Of<TKClass_BuildUpdate>();
    options.CollectionFrameButton = tcfbtn_Duplicate | tcfbtn_Delete | tcfbtn_Up | tcfbtn_Down;
}

// ---- TKClass_Update ----

void TKClass_Update::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyByte>(), PropMajorVersion);
    InitKolvexClass(ClassOf<TKClass_BuildUpdates>(), ObjBuildUpdates);
}

TKClass_BuildUpdates* TKClass_Update::BuildUpdates() const
{
    return GetObjectAs<TKClass_BuildUpdates>(ObjBuildUpdates);
}

// Goes by the program file, while the method of the same name in TKClass_Updates goes by the
// updater file.
TKClass_BuildUpdate* TKClass_Update::GetLastBuildUpdate() const
{
    return BuildUpdates()->GetLastUpdateByUpdateFile(KolvexProgramUpdateFile(), 0);
}

TKClass_BuildUpdate* TKClass_Update::GetLastUpdateByUpdateFile(const QString& updateFile, qint32 countBack) const
{
    return BuildUpdates()->GetLastUpdateByUpdateFile(updateFile, countBack);
}

QString TKClass_Update::UserClassName() const
{
    return QString::number(MajorVersion());
}

// ---- TKClass_Updates ----

void TKClass_Updates::InitProperties()
{
    TK_Kolvex::InitProperties();
    LoadClassCollection(ClassOf<TKClass_Update>());
}

QString TKClass_Updates::LocalFileName()
{
    return TK_Updates_impl::programDataFolder() + QStringLiteral("builds.kol");
}

TKClass_Update* TKClass_Updates::Update(qsizetype index) const
{
    return ObjectAs<TKClass_Update>(CollectionItemClass(index));
}

TKClass_Update* TKClass_Updates::FindUpdate(quint8 majorVersion) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TKClass_Update* update = Update(i); update && update->MajorVersion() == majorVersion)
            return update;
    return nullptr;
}

// The returned build lives inside holder, so the caller must keep holder as long as it uses the
// pointer. A missing file leaves holder empty; if the file was loaded but has no matching build,
// holder still has the list.
TKClass_BuildUpdate* TKClass_Updates::GetLastUpdateFromFileByUpdateFile(const QString& fileName,
                                                                        const QString& updateFile, qint32 countBack,
                                                                        quint8 majorVersion,
                                                                        TKOwned<TKClass_Updates>& holder)
{
    holder.reset();
    if (!QFileInfo(fileName).isFile())
        return nullptr;
    holder = TK_Kolvex::CreateRoot<TKClass_Updates>();
    holder->LoadKolvexClassFromFile(fileName, true);
    const TKClass_Update* update = holder->FindUpdate(majorVersion);
    return update ? update->GetLastUpdateByUpdateFile(updateFile, countBack) : nullptr;
}

TKClass_BuildUpdate* TKClass_Updates::GetLastBuildUpdate() const
{
    const TKClass_Update* update = FindUpdate(TK_Updates_impl::kCurrentMajorVersion);
    return update ? update->GetLastUpdateByUpdateFile(KolvexUpdaterUpdateFile(), 0) : nullptr;
}

void TKClass_Updates::AddBuildUpdate(const TKClass_BuildUpdate* build)
{
    if (!build)
        return;
    const QString version = build->Version();
    // The text before the first dot is the major version: "8.3.1" and "8" both give 8.
    const qsizetype dot = version.indexOf(u'.');
    bool ok = false;
    const int major = (dot < 0 ? version : version.left(dot)).trimmed().toInt(&ok);
    // The major version is stored in one byte, so "300.1" raises just like a text without a
    // number. This happens before the list is changed.
    if (!ok || major < 0 || major > 255)
        throw EKolvexError::CreateStr(QStringLiteral("'%1' is not a valid integer value").arg(version));
    TKClass_Update* update = FindUpdate(quint8(major));
    if (!update) {
        update = ObjectAs<TKClass_Update>(AddClassToCollection(ClassOf<TKClass_Update>()));
        update->SetMajorVersion(quint8(major));
    }
    // Only the newest program build of this major version is compared, so an equal build further
    // back does not prevent adding. When there is none yet, IsEqual receives null and returns
    // false.
    if (build->IsEqual(update->GetLastBuildUpdate()))
        return;
    // The caller keeps its build: the list receives a new entry filled from a temporary copy,
    // which is freed at the end of the method.
    TKOwned<TK_Kolvex> copy = build->CreateCopy();
    TKClass_BuildUpdates* builds = update->BuildUpdates();
    TKClass_BuildUpdate* added = builds->AddBuild();
    added->AssignClass(copy.get());
}

// The identifier must be the one LoadKolvexClassFromStream checks, otherwise a saved file could
// not be read back.
void TKClass_Updates::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = 0;
    identifier = STMIdf_Updates;
}

void TKClass_Updates::LoadKolvexClassFromStream(QIODevice* stream)
{
    LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
        const TSTMVersion version = memory.CheckStream(STMIdf_Updates);
        if (version.VHi <= TK_Updates_impl::kLastEightBitMajorVersion) {
            // The guard applies until the end of this block, so the load has to stay inside it;
            // newer streams are read without it.
            const TStreamTextModeGuard mode(0);
            TK_Kolvex::LoadKolvexClassFromStream(&memory);
        } else {
            TK_Kolvex::LoadKolvexClassFromStream(&memory);
        }
    });
}

QString TKClass_Updates::UserClassName() const
{
    return MessageText(5653);
}

// Checks whether the newest local build containing the updater is completely installed. Without a
// builds file or such a build the answer is false.
bool CheckLocalUpdaterBuild()
{
    const QString file = TKClass_Updates::LocalFileName();
    // Owns the loaded list to which build points, and is needed again for saving, so it has to
    // outlive both uses.
    TKOwned<TKClass_Updates> updates;
    TKClass_BuildUpdate* build = TKClass_Updates::GetLastUpdateFromFileByUpdateFile(
        file, KolvexUpdaterUpdateFile(), 0, TK_Updates_impl::kCurrentMajorVersion, updates);
    if (!build)
        return false;
    bool changed = false;
    // Passing true also removes the download folder once every action is done.
    const bool done = build->IsDone(true, changed);
    // The whole list is written back, not just this build, and only when a Done flag was altered.
    if (changed)
        updates->SaveKolvexClassToFile(file);
    return done;
}
