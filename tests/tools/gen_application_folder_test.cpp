// The build's folder step (kolvex_gen_application_folder) run as the build runs it: the system
// library of a new folder gets the K1BORLOG package, a second run without a change touches
// nothing, a changed package is installed again.
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/model/TK_KolvexCollection.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicQVConfig.h"
#include "graphics/document/TK_LayoutList.h"
#include "tables/TK_FieldDef.h"
#include "tests/support/TestEnvironment.h"
#include "tests/tools/ObjectTypePackage_fixture.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace gen_application_folder_test {
namespace {

using namespace Qt::StringLiterals;

// The modification time and bytes of every file of a folder, by name.
QMap<QString, QPair<QDateTime, QByteArray>> snapshot(const QString& folder)
{
    QMap<QString, QPair<QDateTime, QByteArray>> files;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
        files.insert(file.fileName(), {file.lastModified(), FileBytes(file.absoluteFilePath())});
    return files;
}

// The compiler's steps for reading the folders the generator writes; the package a test may
// change is a copy compiled here.
class FolderStepTest : public PackageCompilerTest {
protected:
    void SetUp() override
    {
        Package = CompiledK1BORLOGPackage();
        ASSERT_FALSE(Package.isEmpty());
        PackageCompilerTest::SetUp();
        App = Root + u"app/"_s;
    }
    TGeneratorRun Run(const QString& package)
    {
        return RunApplicationFolderGenerator(
            {App, u"--install-source"_s, Root + u"build"_s, u"--package"_s, package});
    }
    TKOwned<TKClass_ObjectTypeDefinitions> Installed() const
    {
        TKOwned<TKClass_ObjectTypeDefinitions> definitions = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        definitions->LoadFromFolder(App + u"SYSLIB/"_s);
        return definitions;
    }
    // The package compiled from a copy of the sources that the change was made to.
    QString ChangedPackage(const QString& file, const QString& text, const QString& replacement)
    {
        const QString sources = CopySources(u"changed"_s);
        QFile source(sources + file);
        EXPECT_TRUE(source.open(QIODevice::ReadOnly));
        QByteArray bytes = source.readAll();
        source.close();
        EXPECT_TRUE(bytes.contains(text.toUtf8()));
        bytes.replace(text.toUtf8(), replacement.toUtf8());
        EXPECT_TRUE(source.open(QIODevice::WriteOnly | QIODevice::Truncate));
        source.write(bytes);
        source.close();
        const QString package = Root + u"changed-package/ENGLISH/K1BORLOG/"_s;
        EXPECT_EQ(CompileError(sources, package), QString());
        return package;
    }

    QString Package;
    QString App;
};

TEST_F(FolderStepTest, NewFolderGetsTheTypeAndTheInstallSource)
{
    const TGeneratorRun run = Run(Package);
    ASSERT_EQ(run.ExitCode, 0) << run.Output.toStdString();
    const QString ini = QString::fromUtf8(FileBytes(App + u"KOLVEX.INI"_s));
    EXPECT_TRUE(ini.contains(u"\r\nInstallSource="_s + Root + u"build/\r\n"_s)) << ini.toStdString();
    EXPECT_TRUE(ini.contains(u"[SystemDataBases]\r\nDB1=Kolvex\r\n"_s));
    EXPECT_TRUE(ini.contains(u"\r\n[Help]\r\nLocalRTF=$%KOLVEXROOT$HELP\r\n"_s)) << ini.toStdString();

    const QStringList files = QDir(App + u"SYSLIB"_s).entryList(QDir::Files, QDir::Name);
    for (const QString& name : {u"LTPDEF.SYS"_s, u"DICREG.SYS"_s, u"MSKREG.SYS"_s, u"K1GROUND.UGL"_s, u"K1BORGEN.KBM"_s,
                                u"GEOT1ENG.SGN"_s, u"K1SOIL.KSD"_s, u"K1MINOR.KSD"_s, u"K1COLOUR.KSD"_s, u"K1CONSIS.KSD"_s,
                                u"K1MOIST.KSD"_s, u"K1TESTTY.KSD"_s, u"K1WDMETH.KSD"_s, u"K1BORLOG.STAMP"_s,
                                u"IMEXFLTR.SYS"_s, u"ZOZAVAD.SGN"_s, u"ZOZAVAD.SYM"_s, u"ZOZAVAD.KLL"_s})
        EXPECT_TRUE(files.contains(name)) << name.toStdString();
    const TKOwned<TKClass_ObjectTypeDefinitions> installed = Installed();
    ASSERT_EQ(installed->ObjectTypeCount(), 1) << "the first start finds a type and opens no object-type manager";
    EXPECT_NE(installed->FindObjectType(u"K1BORLOG"_s, true), nullptr);
}

TEST_F(FolderStepTest, SecondRunWithoutChangeTouchesNothing)
{
    ASSERT_EQ(Run(Package).ExitCode, 0);
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    for (const QString& name : QDir(App + u"SYSLIB"_s).entryList(QDir::Files))
        ASSERT_TRUE(SetTestFileTime(App + u"SYSLIB/"_s + name, old));
    const auto before = snapshot(App + u"SYSLIB"_s);
    const QByteArray ini = FileBytes(App + u"KOLVEX.INI"_s);

    const TGeneratorRun run = Run(Package);
    ASSERT_EQ(run.ExitCode, 0) << run.Output.toStdString();
    EXPECT_TRUE(snapshot(App + u"SYSLIB"_s) == before);
    EXPECT_EQ(FileBytes(App + u"KOLVEX.INI"_s), ini);
}

// A changed package, a missing stamp or a type removed from the system library install again;
// the type is replaced, other installed types stay.
TEST_F(FolderStepTest, ChangedPackageInstallsAgainAndReplacesTheType)
{
    ASSERT_EQ(Run(Package).ExitCode, 0);
    const QByteArray stamp = FileBytes(App + u"SYSLIB/K1BORLOG.STAMP"_s);
    EXPECT_EQ(stamp.trimmed().size(), 64) << "a SHA-256 in hexadecimal";

    const QString changed = ChangedPackage(u"LOCSTRS.tsv"_s, u"\tDrilling contractor\t"_s, u"\tDriller\t"_s);
    TGeneratorRun run = Run(changed);
    ASSERT_EQ(run.ExitCode, 0) << run.Output.toStdString();
    EXPECT_NE(FileBytes(App + u"SYSLIB/K1BORLOG.STAMP"_s), stamp);
    {
        const TKOwned<TKClass_ObjectTypeDefinitions> installed = Installed();
        ASSERT_EQ(installed->ObjectTypeCount(), 1);
        EXPECT_EQ(installed->FindGeneralDataField(u"K1BORLOG"_s, u"CONTRACTR"_s)->Field_Long(), u"Driller"_s);
    }

    // Another type in the system library stays when K1BORLOG is installed again.
    {
        TKOwned<TKClass_ObjectTypeDefinitions> installed = Installed();
        TKOwned<TKClass_ObjectTypeDefinitions> other = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinitions>();
        other->LoadFromFolder(Package);
        TKClass_ObjectType* copy = other->FindObjectType(u"K1BORLOG"_s);
        copy->SetDescriptor(u"K1OTHER"_s);
        installed->AddObjectType(*other, u"K1OTHER"_s, false);
        installed->SaveUpdates(App + u"SYSLIB/"_s);
    }
    run = Run(Package);
    ASSERT_EQ(run.ExitCode, 0) << run.Output.toStdString();
    EXPECT_EQ(FileBytes(App + u"SYSLIB/K1BORLOG.STAMP"_s), stamp);
    {
        const TKOwned<TKClass_ObjectTypeDefinitions> installed = Installed();
        EXPECT_EQ(installed->ObjectTypeCount(), 2);
        EXPECT_NE(installed->FindObjectType(u"K1OTHER"_s), nullptr);
        EXPECT_EQ(installed->FindGeneralDataField(u"K1BORLOG"_s, u"CONTRACTR"_s)->Field_Long(), u"Drilling contractor"_s);
    }

    // The type removed from the system library (its stamp still there) comes back.
    {
        TKOwned<TKClass_ObjectTypeDefinitions> installed = Installed();
        installed->RemoveObjectType(u"K1BORLOG"_s);
        installed->SaveUpdates(App + u"SYSLIB/"_s);
    }
    ASSERT_EQ(Run(Package).ExitCode, 0);
    EXPECT_NE(Installed()->FindObjectType(u"K1BORLOG"_s, true), nullptr);
}

// The standard layout list holds the package's layouts in name order; a list that exists stays as
// it is, and a missing one is written again.
TEST_F(FolderStepTest, StandardLayoutListHoldsThePackagesLayoutAndIsKept)
{
    ASSERT_EQ(Run(Package).ExitCode, 0);
    const QString listFile = App + u"SYSLIB/ZOZAVAD.KLL"_s;
    {
        TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
        list->LoadKolvexClassFromFile(listFile, true);
        ASSERT_EQ(list->LayoutCount(), 3);
        EXPECT_EQ(list->Layout(0)->Description(), u"Borehole log"_s);
        EXPECT_EQ(list->GetLListIDByName(u"Borehole log"_s), 1);
        EXPECT_EQ(list->Layout(1)->Description(), u"pH time line"_s);
        EXPECT_EQ(list->Layout(2)->Description(), u"Layer report"_s);
        EXPECT_EQ(list->Layout(0)->SingleFrameCount(), 1);
    }
    EXPECT_TRUE(QDir(App + u"SYSLIB"_s).entryList({u"*.tmp"_s, u"*.TMP"_s}, QDir::Files).isEmpty());

    // A list of the user's own (here an empty list) is kept.
    {
        TKOwned<TKClass_LayoutList> own = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
        own->SaveToFileExt(listFile);
    }
    const QByteArray own = FileBytes(listFile);
    ASSERT_EQ(Run(Package).ExitCode, 0);
    EXPECT_EQ(FileBytes(listFile), own);

    ASSERT_TRUE(QFile::remove(listFile));
    ASSERT_EQ(Run(Package).ExitCode, 0);
    TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
    list->LoadKolvexClassFromFile(listFile, true);
    EXPECT_EQ(list->LayoutCount(), 3);
}

// The configuration folder gets the AGS export's default definition: its report "AGSExport"
// lists the layout that asks for the layer groups.
TEST_F(FolderStepTest, DefaultAGSExportDefinitionListsTheLayerLayout)
{
    ASSERT_EQ(Run(Package).ExitCode, 0);
    TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
    list->LoadKolvexClassFromFile(App + u"CONFIG/AGSExport.AED"_s, true);
    const TKClass_LayoutReport* report = list->Reports()->GetReportByName(u"AGSExport"_s);
    ASSERT_NE(report, nullptr);
    ASSERT_EQ(report->LayoutIDs()->Count(), 1);
    const TKClass_Graphic* layout = list->GetLayoutByLListID(qint32(report->LayoutIDs()->GetID(0)), false);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->GetQVConfig()->GetCommentParam(u"AGSEXPORT"_s), u"GEOL"_s);
}

// A folder's own main ini file stays as it is; a package that cannot be installed fails the
// step and leaves no stamp, so the next run tries again.
TEST_F(FolderStepTest, ExistingIniStaysAndAFailedInstallLeavesNoStamp)
{
    QDir().mkpath(App);
    QFile ini(App + u"KOLVEX.INI"_s);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[System]\r\nSysObjChange=0\r\n");
    ini.close();
    const QString broken = Root + u"broken/ENGLISH/K1BORLOG/"_s;
    ASSERT_TRUE(CopyTestFolder(Package, broken));
    ASSERT_TRUE(QFile::remove(broken + u"MSKREG.SYS"_s));

    const TGeneratorRun run = Run(broken);
    EXPECT_NE(run.ExitCode, 0);
    EXPECT_TRUE(run.Output.contains(u"MSKREG.SYS"_s)) << run.Output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(App + u"SYSLIB/K1BORLOG.STAMP"_s));
    EXPECT_EQ(FileBytes(App + u"KOLVEX.INI"_s), "[System]\r\nSysObjChange=0\r\n");

    ASSERT_EQ(Run(Package).ExitCode, 0);
    EXPECT_TRUE(QFileInfo::exists(App + u"SYSLIB/K1BORLOG.STAMP"_s));
    EXPECT_NE(Installed()->FindObjectType(u"K1BORLOG"_s, true), nullptr);
}

} // namespace
} // namespace gen_application_folder_test
