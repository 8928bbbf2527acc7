#include "config/TK_Updates.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/util/DateTimeText.h"
#include "tests/config/Config_fixture.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace TK_Updates_test {
namespace {

double DayValue(int year, int month, int day, int hour = 12)
{
    double date = 0, time = 0;
    TryEncodeDate(year, month, day, date);
    TryEncodeTime(hour, 0, 0, 0, time);
    return CombineDateAndTime(date, time);
}

// A program data folder with the standard folders; the download folder is UPDATEVANDREL/.
class UpdatesTest : public KolvexConfigTest {
protected:
    void SetUp() override
    {
        KolvexConfigTest::SetUp();
        Create(IniText({{"System", {}}}));
        System = ProgramConfig()->ConfigSystem();
        Updates = TK_Kolvex::CreateRoot<TKClass_Updates>();
        Build = TK_Kolvex::CreateRoot<TKClass_BuildUpdate>();
        Backup = Path(QStringLiteral("BACKUP/"));
    }

    TKClass_UpdateAction* Action(const QString& file, quint8 mode)
    {
        TKClass_UpdateAction* action = Build->UpdateActions()->AddAction();
        action->SetFileName(file);
        action->SetUpdatemode(mode);
        return action;
    }
    // A download file and a target with the given contents and dates (none: missing).
    void Files(const QString& file, const char* source, double sourceDate, const char* target, double targetDate,
               TKClass_UpdateAction* action)
    {
        if (source) {
            Write(QStringLiteral("UPDATEVANDREL/") + file, source);
            EFO_SetFileDate(Path(QStringLiteral("UPDATEVANDREL/") + file), sourceDate);
        }
        if (target) {
            QFile::remove(action->GetDestFile());
            Write(action->GetDestFile().mid(Root().size()), target);
            EFO_SetFileDate(action->GetDestFile(), targetDate);
        }
    }
    QByteArray Content(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    const TKClass_KolvexConfigSystem* System = nullptr;
    TKOwned<TKClass_Updates> Updates;
    TKOwned<TKClass_BuildUpdate> Build;
    QString Backup;
};

TEST_F(UpdatesTest, DestinationOfEveryFolderKind)
{
    struct TCase {
        const char* File;
        QString Expected;
    };
    const QString data = Root();
    const QString syslib = System->SyslibFolder();
    const TCase cases[] = {
        {"BIN\\x.dll", data + "BIN/x.dll"},
        {"bin\\sub\\y.dat", data + "BIN/sub/y.dat"},
        {"plain.txt", data + "plain.txt"},
        {"OTHER\\z.txt", data + "z.txt"},
        {"SYSLIB\\LTPDEF.SYS", QDir::cleanPath(syslib + "LTPDEF.SYS")},
        {"Config\\a.ini", QDir::cleanPath(System->ConfigFolder() + "a.ini")},
        {"SOURCE\\s.txt", QDir::cleanPath(System->SourceFolder() + "s.txt")},
        {"VANDREL\\helper.so", QCoreApplication::applicationDirPath() + "/helper.so"},
        {"kolvex.exe", QCoreApplication::applicationFilePath()},
        {"VANDREL\\kvandrel.exe", QCoreApplication::applicationFilePath()},
    };
    for (const TCase& c : cases) {
        TKClass_UpdateAction* action = Action(QString::fromLatin1(c.File), 2);
        EXPECT_EQ(action->GetDestFile(), c.Expected) << c.File;
    }
    EXPECT_TRUE(Action(QStringLiteral("kolvex.exe"), 2)->IsProgramFile());
    EXPECT_FALSE(Action(QStringLiteral("Kolvex.exe"), 2)->IsProgramFile()) << "the names are case-sensitive";

    for (const char* unsafe : {"..\\x", "BIN\\..\\..\\x", "\\etc\\passwd", "/etc/passwd", "C:\\x", "c:x", "BIN\\\\x", ""}) {
        TKClass_UpdateAction* action = Action(QString::fromLatin1(unsafe), 2);
        EXPECT_THROW(action->GetDestFile(), EKolvexError) << unsafe;
        EXPECT_THROW(action->DoAction(Backup), EKolvexError) << unsafe;
    }
}

TEST_F(UpdatesTest, DoActionByModeWithFixedDates)
{
    const double older = DayValue(2020, 1, 1);
    const double newer = DayValue(2021, 1, 1);
    struct TCase {
        quint8 Mode;
        double Source;
        double Target;   // 0: no target
        bool Copies;
        bool Done;
    };
    const TCase cases[] = {
        {3, newer, older, false, true},  // never, existing target: done without copy
        {3, newer, 0, true, true},       // never, missing target: copied
        {1, older, older, false, true},  // only new, same date: done without copy
        {0, older, older, true, true},   // same or newer, same date: copied
        {0, older, newer, false, true},  // same or newer, older source: done without copy
        {1, newer, older, true, true},
        {2, older, newer, true, true},   // always
    };
    int n = 0;
    for (const TCase& c : cases) {
        const QString file = QStringLiteral("BIN\\f%1.dat").arg(n++);
        TKClass_UpdateAction* action = Action(file, c.Mode);
        Files(QStringLiteral("BIN/f%1.dat").arg(n - 1), "source", c.Source, c.Target > 0 ? "target" : nullptr,
              c.Target, action);
        action->DoAction(Backup);
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(Content(action->GetDestFile()), c.Copies ? QByteArray("source") : QByteArray("target"));
        EXPECT_EQ(action->Done(), c.Done);
        EXPECT_EQ(action->ErrorMsg(), QString());
        if (c.Copies)
            EXPECT_EQ(qRound64(EFO_GetFileDate(action->GetDestFile()) * 86400), qRound64(c.Source * 86400))
                << "the copy keeps the source's date";
        // The previous target went to the backup folder under the action's path.
        EXPECT_EQ(QFileInfo::exists(Backup + QStringLiteral("BIN/f%1.dat").arg(n - 1)), c.Target > 0);
    }
}

TEST_F(UpdatesTest, DoActionReportsMissingSourcesAndProgramFiles)
{
    TKClass_UpdateAction* missing = Action(QStringLiteral("BIN\\none.dat"), 2);
    missing->DoAction(Backup);
    EXPECT_FALSE(missing->Done());
    EXPECT_EQ(missing->ErrorMsg(), MessageText(3692).replace(QStringLiteral("%s"), missing->GetSourceFile()));

    // The program and the updater come from the system's package: reported, not copied.
    TKClass_UpdateAction* program = Action(QStringLiteral("kolvex.exe"), 2);
    Write(QStringLiteral("UPDATEVANDREL/kolvex.exe"), "new program");
    const QByteArray before = Content(QCoreApplication::applicationFilePath());
    program->DoAction(Backup);
    EXPECT_FALSE(program->Done());
    EXPECT_EQ(program->ErrorMsg(), MessageText(10210).replace(QStringLiteral("%s"), QStringLiteral("kolvex.exe")));
    EXPECT_EQ(Content(QCoreApplication::applicationFilePath()), before);

    // A done action with its target in place is left alone.
    TKClass_UpdateAction* done = Action(QStringLiteral("kept.txt"), 2);
    Files(QStringLiteral("kept.txt"), "source", DayValue(2022, 1, 1), "target", DayValue(2020, 1, 1), done);
    done->SetDone(true);
    done->DoAction(Backup);
    EXPECT_EQ(Content(done->GetDestFile()), QByteArray("target"));
}

TEST_F(UpdatesTest, BackupThatCannotBeMadeRaises5659)
{
    TKClass_UpdateAction* action = Action(QStringLiteral("BIN\\b.dat"), 2);
    Files(QStringLiteral("BIN/b.dat"), "source", DayValue(2021, 1, 1), "target", DayValue(2020, 1, 1), action);
    const QString blocked = Write(QStringLiteral("blocked"), "a file where the backup folder should be");
    try {
        action->DoAction(blocked + u'/');
        FAIL() << "the backup must fail";
    } catch (const EKolvexError& error) {
        EXPECT_EQ(error.Message(), MessageText(5659));
    }
    EXPECT_EQ(Content(action->GetDestFile()), QByteArray("target")) << "nothing replaced without a backup";
}

TEST_F(UpdatesTest, IsDoneFollowsTheFilesAndTheUpdaterBuild)
{
    Build->SetBuildNr(QStringLiteral("K2421000"));
    TKClass_UpdateAction* updater = Action(QStringLiteral("VANDREL\\KVANDREL.EXE"), 2);
    bool changed = false;
    EXPECT_TRUE(Build->IsDone(false, changed)) << "an updater build older than the own one counts as applied";
    EXPECT_TRUE(changed);
    EXPECT_TRUE(updater->Done());

    // A newer build makes it not done again.
    Build->SetBuildNr(QStringLiteral("K2421214"));
    EXPECT_FALSE(Build->IsDone(false, changed));
    EXPECT_TRUE(changed);
    EXPECT_FALSE(updater->Done());
    // The own build with a later time is newer; with the same time it is applied.
    Build->SetBuildNr(QStringLiteral("k2421213"));
    Build->SetBuildTime(KolvexOwnBuildTime() + 0.5);
    EXPECT_FALSE(Build->IsDone(false, changed));
    Build->SetBuildTime(KolvexOwnBuildTime());
    EXPECT_TRUE(Build->IsDone(false, changed));
    Build->UpdateActions()->FreeAll();

    // Other files: done when both exist with equal dates, undone when the dates differ.
    TKClass_UpdateAction* file = Action(QStringLiteral("data.txt"), 2);
    file->SetErrorMsg(QStringLiteral("earlier failure"));
    Files(QStringLiteral("data.txt"), "x", DayValue(2021, 5, 5), "x", DayValue(2021, 5, 5), file);
    EXPECT_TRUE(Build->IsDone(false, changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(file->ErrorMsg(), QString());
    EXPECT_TRUE(Build->IsDone(false, changed));
    EXPECT_FALSE(changed);
    EFO_SetFileDate(file->GetDestFile(), DayValue(2020, 5, 5));
    EXPECT_FALSE(Build->IsDone(true, changed));
    EXPECT_TRUE(changed);
    EXPECT_TRUE(QFileInfo::exists(System->UpdateVandrelFolder())) << "kept while the build is incomplete";
    EFO_SetFileDate(file->GetDestFile(), DayValue(2021, 5, 5));
    EXPECT_TRUE(Build->IsDone(true, changed));
    EXPECT_FALSE(QFileInfo::exists(System->UpdateVandrelFolder())) << "the download folder goes when complete";
}

TEST_F(UpdatesTest, BuildIdentifiersCompareNumerically)
{
    EXPECT_LT(CompareBuildNr(QStringLiteral("K999"), QStringLiteral("K1000")), 0);
    EXPECT_GT(CompareBuildNr(QStringLiteral("K1000"), QStringLiteral("K999")), 0);
    EXPECT_EQ(CompareBuildNr(QStringLiteral("k0123"), QStringLiteral("K123")), 0);
    EXPECT_LT(CompareBuildNr(QStringLiteral("J9999"), QStringLiteral("K1")), 0);
    EXPECT_LT(CompareBuildNr(QStringLiteral("K2421213"), QStringLiteral("K12421213")), 0);

    // IsDone uses the same order: a nine-digit updater build is newer than the own one.
    Build->SetBuildNr(QStringLiteral("K100000000"));
    Action(QStringLiteral("kvandrel.exe"), 2);
    bool changed = false;
    EXPECT_FALSE(Build->IsDone(false, changed));
}

TEST_F(UpdatesTest, AddBuildUpdateKeepsOneCopyPerBuildAndTheFileRoundTrips)
{
    Build->SetVersion(QStringLiteral("8.1"));
    Build->SetBuildNr(QStringLiteral("K2500000"));
    Build->SetBuildTime(DayValue(2024, 3, 1));
    Build->UpdateActions()->AddAction()->SetFileName(QStringLiteral("kolvex.exe"));
    Build->UpdateActions()->AddAction()->SetFileName(QStringLiteral("VANDREL\\kvandrel.exe"));
    Updates->AddBuildUpdate(Build.get());
    Updates->AddBuildUpdate(Build.get());
    ASSERT_EQ(Updates->Count(), 1);
    EXPECT_EQ(Updates->Update(0)->MajorVersion(), 8);
    EXPECT_EQ(Updates->Update(0)->BuildUpdates()->Count(), 1) << "an equal build is not added twice";
    Build->SetBuildNr(QStringLiteral("K2500001"));
    Updates->AddBuildUpdate(Build.get());
    EXPECT_EQ(Updates->Update(0)->BuildUpdates()->Count(), 2);
    EXPECT_EQ(Updates->GetLastBuildUpdate()->BuildNr(), QStringLiteral("K2500001"));
    EXPECT_EQ(Updates->Update(0)->GetLastUpdateByUpdateFile(QStringLiteral("kvandrel.exe"), 1)->BuildNr(),
              QStringLiteral("K2500000"));
    EXPECT_EQ(Updates->Update(0)->GetLastUpdateByUpdateFile(QStringLiteral("kvandrel.exe"), 2), nullptr);

    Build->SetVersion(QStringLiteral("x.1"));
    EXPECT_THROW(Updates->AddBuildUpdate(Build.get()), EKolvexError);
    EXPECT_EQ(Updates->Count(), 1);

    const QString file = TKClass_Updates::LocalFileName();
    EXPECT_EQ(file, Root() + QStringLiteral("builds.kol"));
    Updates->SaveKolvexClassToFile(file);
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray bytes = stored.readAll();
    EXPECT_TRUE(bytes.contains("KOLVEX-UPDATES"));
    TKOwned<TKClass_Updates> holder;
    TKClass_BuildUpdate* last = TKClass_Updates::GetLastUpdateFromFileByUpdateFile(file, QStringLiteral("kolvex.exe"),
                                                                                   0, 8, holder);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->BuildNr(), QStringLiteral("K2500001"));
    EXPECT_TRUE(last->IsEqual(Updates->GetLastBuildUpdate()));
    EXPECT_EQ(TKClass_Updates::GetLastUpdateFromFileByUpdateFile(Path(QStringLiteral("none.kol")),
                                                                 QStringLiteral("kolvex.exe"), 0, 8, holder),
              nullptr);

    // A file of another kind is refused.
    const QString other = Write(QStringLiteral("other.kol"), bytes.left(2) + QByteArray("\x0e\x00KOLVEX-OTHERS!\x02\x00", 18));
    EXPECT_THROW(TK_Kolvex::CreateRoot<TKClass_Updates>()->LoadKolvexClassFromFile(other, true), EKolvexError);
}

TEST_F(UpdatesTest, FileListsAndDates)
{
    TStringList files;
    files.Add(QStringLiteral("BIN\\a.dat"));
    files.Add(QStringLiteral("b.txt"));
    Build->UpdateActions()->FillUpdateActionsFiles(files);
    TStringList back;
    back.Add(QStringLiteral("stale"));
    Build->UpdateActions()->GetFileList(back);
    EXPECT_EQ(back.ToQStringList(), files.ToQStringList());
    EXPECT_TRUE(Build->HasUpdateFile(QStringLiteral("a.dat")));
    EXPECT_FALSE(Build->HasUpdateFile(QStringLiteral("A.DAT")));

    Write(QStringLiteral("root/BIN/a.dat"), "a");
    EFO_SetFileDate(Path(QStringLiteral("root/BIN/a.dat")), DayValue(2019, 9, 9));
    Build->SetClassFileDates(Path(QStringLiteral("root/")));
    EXPECT_EQ(qRound64(Build->UpdateActions()->Action(0)->FileDate() * 86400), qRound64(DayValue(2019, 9, 9) * 86400));
    EXPECT_EQ(Build->UpdateActions()->Action(1)->FileDate(), 0.0);
}

TEST_F(UpdatesTest, StartCheckSavesTheListWhenTheUpdaterBuildChanged)
{
    EXPECT_FALSE(CheckLocalUpdaterBuild()) << "no list";
    Build->SetVersion(QStringLiteral("8.0"));
    Build->SetBuildNr(QStringLiteral("K2000000"));
    Action(QStringLiteral("VANDREL\\kvandrel.exe"), 2);
    Updates->AddBuildUpdate(Build.get());
    Updates->SaveKolvexClassToFile(TKClass_Updates::LocalFileName());
    MakeFolder(QStringLiteral("UPDATEVANDREL"));
    EXPECT_TRUE(CheckLocalUpdaterBuild());
    EXPECT_FALSE(QFileInfo::exists(System->UpdateVandrelFolder()));
    TKOwned<TKClass_Updates> holder;
    const TKClass_BuildUpdate* saved = TKClass_Updates::GetLastUpdateFromFileByUpdateFile(
        TKClass_Updates::LocalFileName(), QStringLiteral("kvandrel.exe"), 0, 8, holder);
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->UpdateActions()->Action(0)->Done()) << "the changed state was saved";
}

} // namespace
} // namespace TK_Updates_test
