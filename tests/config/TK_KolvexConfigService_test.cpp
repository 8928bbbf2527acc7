/*
 * Checks that the web service settings survive the way from the ini files into objects and back.
 * The KolvexWebService section of KOLVEX.INI gives the ports and the site folders, and the
 * website.ini in each folder gives that site's values and layouts; SaveAllConfig goes the same way
 * in reverse. The tests lay out folders and files, build a configuration with Service(), and reach
 * the sites through Sites(). After a save they read the files themselves or call Recreate() to see
 * what a fresh start would find. The last test needs no files and works on a layout list of its
 * own.
 */
#include "config/TK_KolvexConfigService.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigWebLayout.h"
#include "config/TK_KolvexConfigWebLayouts.h"
#include "config/TK_KolvexConfigWebSite.h"
#include "config/TK_KolvexConfigWebSites.h"
#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "tests/config/Config_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace TK_KolvexConfigService_test {
namespace {

class ConfigServiceTest : public KolvexConfigTest {
protected:
    // Creating the configuration already reads the site folders, so a test has to make the folders
    // and their website.ini files before it calls this.
    TKClass_KolvexConfigService* Service(const QByteArray& ini) { return Create(ini)->GetConfigService(); }
    // Looks the list up anew at each call, so it can still be used after Recreate() or a second
    // read, when a pointer kept from before might be stale.
    TKClass_KolvexConfigWebSites* Sites() { return ProgramConfig()->GetConfigService()->ConfigWebSites(); }
    // The lines of a section of an ini file below the installation folder, as name=value.
    QStringList Section(const QString& file, const QString& section) const
    {
        // A new ini object reads the file from disk, so the tests see what a save really wrote and
        // not what the configuration holds in memory. The lines come in file order, which the
        // exact list comparisons rely on.
        TExtMemIniFile ini(Path(file));
        TStringList lines;
        ini.ReadSectionValues(section, lines);
        return lines.ToQStringList();
    }
    QString SiteFile(const QString& site) const { return site + QStringLiteral("/website.ini"); }
};

// The values hold several cases at once: a temporary folder that does not exist, a start layout
// written "overview" while its key is "Overview", and a layout "Start" that has no entry under
// HTMLTemplates and so gets an empty wrapper.
QByteArray SiteIni(const QString& logFolder = QStringLiteral("LOGS"))
{
    return IniText({
        {"WEBSITE",
         {QStringLiteral("Name=Portal North"), QStringLiteral("DB=NorthDB"),
          QStringLiteral("TmpFileFolder=/nonexistent/tmp"), QStringLiteral("LogFileFolder=") + logFolder,
          QStringLiteral("LAYOUT=overview"), QStringLiteral("GetImageToolsHTML=<div>tools</div>")}},
        {"Layouts",
         {QStringLiteral("Start=start.klo"), QStringLiteral("Overview=over.klo"), QStringLiteral("Detail=detail.klo")}},
        {"HTMLTemplates", {QStringLiteral("Overview=wrap.html"), QStringLiteral("Detail=detail.html")}},
    });
}

TEST_F(ConfigServiceTest, WithoutTheSectionTheServiceKeepsItsDefaults)
{
    TKClass_KolvexConfigService* service = Service(IniText({{"System", {}}}));
    EXPECT_EQ(service->Port(), 80u);
    EXPECT_EQ(service->Adminport(), 9099u);
    EXPECT_EQ(Sites()->Count(), 0);
    // The ini object is held only when the section was there at reading; BadPortsKeepTheirValues
    // shows the other side, where the section exists and the pointer is set.
    EXPECT_EQ(service->FConfigIni, nullptr);
    EXPECT_EQ(service->UserClassName(), QStringLiteral("Kolvex WebService"));
    EXPECT_EQ(Sites()->UserClassName(), QStringLiteral("Websites"));
}

TEST_F(ConfigServiceTest, PortsAndSitesOfTheSectionAndTheirSave)
{
    const QString north = MakeFolder(QStringLiteral("sites/North"));
    Write(QStringLiteral("sites/North/website.ini"), SiteIni());
    const QString south = MakeFolder(QStringLiteral("sites/South"));
    // The port keys are recognised in any letter case and the remaining keys are site folders,
    // whatever their names: "adminport" sets the port and "First" and "Second" give two sites, not
    // three. The second path is written with a backslash and in the wrong case on purpose.
    TKClass_KolvexConfigService* service = Service(
        IniText({{"KolvexWebService",
                  {QStringLiteral("Port=8080"), QStringLiteral("First=") + north, QStringLiteral("adminport=9100"),
                   QStringLiteral("Second=") + Root() + QStringLiteral("SITES\\south")}}}));
    EXPECT_EQ(service->Port(), 8080u);
    EXPECT_EQ(service->Adminport(), 9100u);
    ASSERT_EQ(Sites()->Count(), 2);
    TKClass_KolvexConfigWebSite* first = Sites()->WebSite(0);
    // The section holds the folder without a final separator; the site root gets one, so file
    // names can be appended directly.
    EXPECT_EQ(first->WebSiteRoot(), north + u'/');
    EXPECT_TRUE(first->DirectoryValid);
    EXPECT_TRUE(first->IniExists);
    EXPECT_EQ(first->Name(), QStringLiteral("Portal North"));
    EXPECT_EQ(first->UserClassName(), QStringLiteral("Portal North"));
    EXPECT_EQ(first->DBAlias(), QStringLiteral("NorthDB"));
    EXPECT_FALSE(first->TmpFileFolderExists);
    EXPECT_EQ(first->ImageToolsTemplate(), QStringLiteral("<div>tools</div>"));
    TKClass_KolvexConfigWebSite* second = Sites()->WebSite(1);
    EXPECT_EQ(second->WebSiteRoot(), south + u'/') << "stored separators converted, found in any case";
    EXPECT_TRUE(second->DirectoryValid);
    // A folder without website.ini is still a valid site; its name simply stays empty until one is
    // set.
    EXPECT_FALSE(second->IniExists);
    EXPECT_EQ(second->Name(), QString());

    // Reading the main ini file again replaces the sites and layouts, it does not add to them.
    ProgramConfig()->ReadKolvexIni();
    ASSERT_EQ(Sites()->Count(), 2);
    // Adding instead of replacing would give 6 layouts here and 4 sites above.
    EXPECT_EQ(Sites()->WebSite(0)->Layouts()->Count(), 3);
    // Fetched again after the second read, so the test does not depend on the old service object
    // still being the current one.
    service = ProgramConfig()->GetConfigService();

    service->SaveAllConfig();
    // The whole section is compared, which also proves that the old keys "First", "Second" and
    // "adminport" are gone: sites are renumbered from WEBSITE0 in list order and the ports come
    // first.
    EXPECT_EQ(Section(QStringLiteral("KOLVEX.INI"), QStringLiteral("KolvexWebService")),
              QStringList({QStringLiteral("Port=8080"), QStringLiteral("AdminPort=9100"),
                           QStringLiteral("WEBSITE0=") + north + u'/', QStringLiteral("WEBSITE1=") + south + u'/'}));
    EXPECT_TRUE(QFileInfo(south + QStringLiteral("/website.ini")).isFile()) << "the second site's file is written";

    // Read again: the same sites under the new key names.
    service = Recreate()->GetConfigService();
    ASSERT_EQ(Sites()->Count(), 2);
    EXPECT_EQ(Sites()->WebSite(0)->Name(), QStringLiteral("Portal North"));
    EXPECT_EQ(Sites()->WebSite(1)->WebSiteRoot(), south + u'/');
}

TEST_F(ConfigServiceTest, SitesAddedWithoutTheSectionAtStartAreSaved)
{
    // There is no KolvexWebService section at the start, so the save has to create it and must
    // leave the System section as it is.
    TKClass_KolvexConfigService* service = Service(IniText({{"System", {QStringLiteral("SysGLL=x.kll")}}}));
    TKClass_KolvexConfigWebSite* site = Sites()->AddWebSite();
    site->SetWebSiteRoot(Path(QStringLiteral("new/site/")));
    site->SetName(QStringLiteral("New"));
    // The login is set so that the save has something to hold back; the loop further down searches
    // the written file for it.
    site->SetDBUser(QStringLiteral("web"));
    site->SetDBPassWD(QStringLiteral("secret"));
    service->SetPort(8081);
    service->SaveAllConfig();

    EXPECT_EQ(Section(QStringLiteral("KOLVEX.INI"), QStringLiteral("KolvexWebService")),
              QStringList({QStringLiteral("Port=8081"), QStringLiteral("AdminPort=9099"),
                           QStringLiteral("WEBSITE0=") + Path(QStringLiteral("new/site/"))}));
    EXPECT_EQ(Section(QStringLiteral("KOLVEX.INI"), QStringLiteral("System")),
              QStringList({QStringLiteral("SysGLL=x.kll")}));
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("new/site/website.ini"))).isFile()) << "the site folder is created";
    const QStringList written = Lines(QStringLiteral("new/site/website.ini"));
    EXPECT_TRUE(written.contains(QStringLiteral("Name=New")));
    // Two separate checks: the password text must not occur in any line under any key, and no line
    // may begin with the key DBUser in any letter case.
    for (const QString& line : written) {
        EXPECT_FALSE(line.contains(QStringLiteral("secret"))) << "the database login stays out: " << line.toStdString();
        EXPECT_FALSE(line.startsWith(QStringLiteral("DBUser"), Qt::CaseInsensitive)) << line.toStdString();
    }

    service = Recreate()->GetConfigService();
    EXPECT_EQ(service->Port(), 8081u);
    ASSERT_EQ(Sites()->Count(), 1);
    EXPECT_EQ(Sites()->WebSite(0)->Name(), QStringLiteral("New"));
}

TEST_F(ConfigServiceTest, ASiteWhoseFolderIsMissingKeepsItsFolder)
{
    // The folder "offline" is never made before the read, so the site stands for a place that
    // cannot be reached just now. Its entry must not get lost when the configuration is saved.
    TKClass_KolvexConfigService* service =
        Service(IniText({{"KolvexWebService", {QStringLiteral("S=") + Path(QStringLiteral("offline"))}}}));
    ASSERT_EQ(Sites()->Count(), 1);
    EXPECT_FALSE(Sites()->WebSite(0)->DirectoryValid);
    EXPECT_FALSE(Sites()->WebSite(0)->IniExists);
    service->SaveAllConfig();
    // Sites follow the two port lines, so the last line belongs to the last site.
    EXPECT_EQ(Section(QStringLiteral("KOLVEX.INI"), QStringLiteral("KolvexWebService")).last(),
              QStringLiteral("WEBSITE0=") + Path(QStringLiteral("offline/")));

    // A site without any folder is written as such and gets no file.
    Sites()->AddWebSite();
    service->SaveAllConfig();
    EXPECT_EQ(Section(QStringLiteral("KOLVEX.INI"), QStringLiteral("KolvexWebService")).last(),
              QStringLiteral("WEBSITE1="));
    // With an empty root the file name would be the bare "website.ini", which means the current
    // folder; the save must not leave a file there.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("website.ini")));
}

TEST_F(ConfigServiceTest, BadPortsKeepTheirValues)
{
    // One value is no number and the other is negative, which an unsigned port cannot hold. Both
    // fall back to the defaults 80 and 9099, and neither key is mistaken for a site folder.
    TKClass_KolvexConfigService* service =
        Service(IniText({{"KolvexWebService", {QStringLiteral("Port=eighty"), QStringLiteral("AdminPort=-5")}}}));
    EXPECT_EQ(service->Port(), 80u);
    EXPECT_EQ(service->Adminport(), 9099u);
    EXPECT_NE(service->FConfigIni, nullptr);
    EXPECT_EQ(Sites()->Count(), 0);
}

TEST_F(ConfigServiceTest, WebSiteFileWithLayouts)
{
    const QString north = MakeFolder(QStringLiteral("North"));
    MakeFolder(QStringLiteral("North/Logs"));
    // The file name and the log folder differ in letter case from what the program looks for and
    // from what exists on disk (North/Logs against NORTH/LOGS), so both need a search that ignores
    // case.
    Write(QStringLiteral("North/WebSite.INI"), SiteIni(Path(QStringLiteral("NORTH/LOGS"))));
    Service(IniText({{"KolvexWebService", {QStringLiteral("A=") + north}}}));
    TKClass_KolvexConfigWebSite* site = Sites()->WebSite(0);
    ASSERT_NE(site, nullptr);
    EXPECT_TRUE(site->IniExists) << "found in any letter case";
    EXPECT_TRUE(site->LogFileFolderExists) << "found in any letter case";
    EXPECT_EQ(site->LogFileFolder(), Path(QStringLiteral("NORTH/LOGS"))) << "kept as written";
    TKClass_KolvexConfigWebLayouts* layouts = site->Layouts();
    ASSERT_EQ(layouts->Count(), 3);
    // Expected in the order of the Layouts section. The layout called "Start" is not the start
    // layout: that choice comes from the LAYOUT value alone, here "overview".
    const struct {
        const char* URLName;
        const char* FileName;
        bool Start;
        const char* Wrapper;
    } expected[] = {
        {"Start", "start.klo", false, ""},
        {"Overview", "over.klo", true, "wrap.html"},
        {"Detail", "detail.klo", false, "detail.html"},
    };
    for (qsizetype i = 0; i < 3; ++i) {
        const TKClass_KolvexConfigWebLayout* layout = layouts->Layout(i);
        EXPECT_EQ(layout->URLName(), QString::fromLatin1(expected[i].URLName));
        EXPECT_EQ(layout->FileName(), QString::fromLatin1(expected[i].FileName));
        EXPECT_EQ(layout->IsStartLayout(), expected[i].Start) << expected[i].URLName;
        EXPECT_EQ(layout->WrapperTemplate(), QString::fromLatin1(expected[i].Wrapper));
        // The image depends on the start flag, so it has to change together with it.
        EXPECT_EQ(layout->ClassImageIndex(), expected[i].Start ? 464 : 287);
    }
    EXPECT_EQ(site->StartLayout(), layouts->Layout(1)) << "start layout named in another letter case";
}

// Relative folders of "website.ini" mean the current folder at start, which later changes.
TEST_F(ConfigServiceTest, RelativeTemporaryAndLogFoldersAreMadeAbsoluteWhenRead)
{
    const QString north = MakeFolder(QStringLiteral("North"));
    const QString start = MakeFolder(QStringLiteral("start"));
    MakeFolder(QStringLiteral("start/tmp"));
    MakeFolder(QStringLiteral("start/logs/web"));
    Write(QStringLiteral("North/website.ini"),
          IniText({{"WEBSITE", {QStringLiteral("TmpFileFolder=tmp/"), QStringLiteral("LogFileFolder=logs\\web")}}}));
    const QString previous = QDir::currentPath();
    // An ASSERT leaves the test function at once, so the restore sits in a destructor; otherwise a
    // failed assertion would leave later tests running in this test's folder.
    struct TCurrentFolderGuard {
        QString Folder;
        ~TCurrentFolderGuard() { QDir::setCurrent(Folder); }
    } guard{previous};
    ASSERT_TRUE(QDir::setCurrent(start));
    TKClass_KolvexConfigService* service = Service(IniText({{"KolvexWebService", {QStringLiteral("A=") + north}}}));
    // Moving away before the getters are asked tells the two behaviours apart: a path resolved
    // late would begin with the North folder, not with "start".
    ASSERT_TRUE(QDir::setCurrent(north)) << "the current folder changes after the start";
    TKClass_KolvexConfigWebSite* site = Sites()->WebSite(0);
    // The system may report the current folder with symbolic links resolved, so the plain path
    // from MakeFolder could differ in text while naming the same folder.
    const QString current = QDir(start).canonicalPath();   // as the current folder gives it
    // The final separator of "tmp/" is kept, "logs\web" gets none, and its backslash is converted.
    EXPECT_EQ(site->TmpFileFolder(), current + QStringLiteral("/tmp/"));
    EXPECT_EQ(site->LogFileFolder(), current + QStringLiteral("/logs/web"));
    EXPECT_TRUE(site->TmpFileFolderExists);
    EXPECT_TRUE(site->LogFileFolderExists);
    // The current folder is still North during the second start. A relative "logs/web" in the
    // saved file would now resolve below North and fail the checks after Recreate().
    service->SaveAllConfig();
    Recreate();
    EXPECT_EQ(Sites()->WebSite(0)->LogFileFolder(), current + QStringLiteral("/logs/web"));
    EXPECT_TRUE(Sites()->WebSite(0)->LogFileFolderExists) << "found again from another current folder";
}

TEST_F(ConfigServiceTest, WritingASiteDropsRemovedLayoutsAndTheirTemplates)
{
    const QString north = MakeFolder(QStringLiteral("North"));
    Write(QStringLiteral("North/website.ini"), SiteIni());
    TKClass_KolvexConfigService* service = Service(IniText({{"KolvexWebService", {QStringLiteral("A=") + north}}}));
    TKClass_KolvexConfigWebSite* site = Sites()->WebSite(0);
    TKClass_KolvexConfigWebLayouts* layouts = site->Layouts();
    // Remove the start layout "Overview" (with its template), rename "Detail" and add one.
    layouts->FreeCollectionItem(layouts->Layout(1));
    // The two left are "Start" and "Detail", so the new layout becomes the third, at index 2.
    ASSERT_EQ(layouts->Count(), 2);
    // The new layout takes the name of the removed one but gets no template. If the save left the
    // old entry Overview=wrap.html in the file, the next read would hand it to this layout.
    TKClass_KolvexConfigWebLayout* added = layouts->AddLayout();
    added->SetURLName(QStringLiteral("Overview"));
    added->SetFileName(QStringLiteral("new-over.klo"));
    service->SaveAllConfig();

    const QString file = QStringLiteral("North/website.ini");
    // The new "Overview" stands last, as sections are written in list order and not in the order
    // the file had.
    EXPECT_EQ(Section(file, QStringLiteral("Layouts")),
              QStringList({QStringLiteral("Start=start.klo"), QStringLiteral("Detail=detail.klo"),
                           QStringLiteral("Overview=new-over.klo")}));
    EXPECT_EQ(Section(file, QStringLiteral("HTMLTemplates")), QStringList({QStringLiteral("Detail=detail.html")}))
        << "the removed layout's template does not stick to the new layout of the same name";
    TExtMemIniFile written(Path(file));
    // The default "?" separates two cases: a missing key would return "?", so an empty result
    // means the key is there with an empty value.
    EXPECT_EQ(written.ReadString(QStringLiteral("WEBSITE"), QStringLiteral("LAYOUT"), QStringLiteral("?")), QString())
        << "the removed start layout leaves no start layout";
    EXPECT_EQ(written.ReadString(QStringLiteral("WEBSITE"), QStringLiteral("GetImageToolsHTML"), QString()),
              QStringLiteral("<div>tools</div>"))
        << "a key that is not written stays";
    EXPECT_EQ(written.ReadString(QStringLiteral("WEBSITE"), QStringLiteral("Name"), QString()),
              QStringLiteral("Portal North"));

    // A new start layout is written and read back.
    layouts->Layout(0)->SetIsStartLayout(true);
    service->SaveAllConfig();
    Recreate();
    // "Start" is now the start layout because it was marked, not because of its name.
    EXPECT_EQ(Sites()->WebSite(0)->StartLayout()->URLName(), QStringLiteral("Start"));
    // Index 2 is the re-added "Overview"; it still has no template after a second save and a
    // second read.
    EXPECT_EQ(Sites()->WebSite(0)->Layouts()->Layout(2)->WrapperTemplate(), QString());
}

// A layout name that cannot be a key of "website.ini" (or would be one key with another
// layout's) is refused by the editor's check and by the save, which then writes no file.
TEST_F(ConfigServiceTest, LayoutNamesThatCannotBeKeysAreRefusedAndNothingIsWritten)
{
    const QString north = MakeFolder(QStringLiteral("North"));
    Write(QStringLiteral("North/website.ini"), SiteIni());
    const QString south = MakeFolder(QStringLiteral("South"));
    Write(QStringLiteral("South/website.ini"), SiteIni());
    // Two sites are needed here: the bad layout goes into the second one, so a save that checked
    // each site just before writing it would already have touched North/website.ini.
    TKClass_KolvexConfigService* service = Service(IniText(
        {{"KolvexWebService", {QStringLiteral("Port=8080"), QStringLiteral("A=") + north, QStringLiteral("B=") + south}}}));
    ASSERT_EQ(Sites()->Count(), 2);
    const QStringList files = {QStringLiteral("KOLVEX.INI"), QStringLiteral("North/website.ini"),
                               QStringLiteral("South/website.ini")};
    // Reads the raw bytes, so even a changed line order or line end counts as a difference. The
    // marker makes a file that has disappeared differ from an empty one.
    const auto contents = [&] {
        QList<QByteArray> bytes;
        for (const QString& file : files) {
            QFile f(Path(file));
            bytes.append(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>"));
        }
        return bytes;
    };
    const QList<QByteArray> before = contents();
    const QString keyRule = QStringLiteral(" must not contain \"=\" or a line break, nor begin with \"[\" or \";\".");
    // The first four names break the syntax of an ini key. The last two collide with the existing
    // "Detail", since case is ignored and blanks around a name are trimmed; the message for "
    // detail " therefore shows the name without its blanks.
    const struct {
        const char* Name;
        QString Error;
    } cases[] = {
        {"Map=North", QStringLiteral("The layout name 'Map=North'") + keyRule},
        {"[Maps]", QStringLiteral("The layout name '[Maps]'") + keyRule},
        {";Maps", QStringLiteral("The layout name ';Maps'") + keyRule},
        {"Two\nlines", QStringLiteral("The layout name 'Two\nlines'") + keyRule},
        {"DETAIL", QStringLiteral("The name 'DETAIL' is already in use.")},
        {" detail ", QStringLiteral("The name 'detail' is already in use.")},
    };
    TKClass_KolvexConfigWebLayouts* layouts = Sites()->WebSite(1)->Layouts();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case adds its own layout and removes it at the end of the loop; one left behind
        // would be reported in the next case in place of the new one.
        TKClass_KolvexConfigWebLayout* bad = layouts->AddLayout();
        bad->SetURLName(QString::fromUtf8(c.Name));
        bad->SetFileName(QStringLiteral("bad.klo"));
        TTK_ValidInfo info;
        EXPECT_FALSE(Sites()->CheckClassValid(info, true));
        // The check also hands back the offending object, so a caller can lead the user to the
        // layout and not only show a text.
        EXPECT_EQ(info.InvalidClass, bad);
        EXPECT_EQ(info.ErrorMessage, c.Error);
        // The exception is caught by hand because its text matters too: the save must report the
        // same message as the check above.
        try {
            service->SaveAllConfig();
            ADD_FAILURE() << "saved";
        } catch (const EKolvexError& error) {
            EXPECT_EQ(error.Message(), c.Error);
        }
        EXPECT_EQ(contents(), before) << "no file is touched";
        layouts->FreeCollectionItem(bad);
    }
    TTK_ValidInfo info;
    // With the bad layouts gone the same objects pass, so the refusals left nothing behind, and
    // the save below goes through.
    EXPECT_TRUE(Sites()->CheckClassValid(info, true)) << info.ErrorMessage.toStdString();
    service->SaveAllConfig();
    EXPECT_EQ(Section(QStringLiteral("KOLVEX.INI"), QStringLiteral("KolvexWebService")),
              QStringList({QStringLiteral("Port=8080"), QStringLiteral("AdminPort=9099"),
                           QStringLiteral("WEBSITE0=") + north + u'/', QStringLiteral("WEBSITE1=") + south + u'/'}));
    // Three layouts as at the start; none of the refused names has reached the file.
    EXPECT_EQ(Section(QStringLiteral("South/website.ini"), QStringLiteral("Layouts")).size(), 3);
}

// The site's file is written once: a failure on the way leaves it as it was.
TEST_F(ConfigServiceTest, ASiteFileIsReplacedOnlyWhenComplete)
{
    const QString north = MakeFolder(QStringLiteral("North"));
    Write(QStringLiteral("North/website.ini"), SiteIni());
    Service(IniText({{"KolvexWebService", {QStringLiteral("A=") + north}}}));
    TKClass_KolvexConfigWebSite* site = Sites()->WebSite(0);
    // Called on the spot, so the QFile is closed again before the site is written; an open handle
    // could hinder replacing the file on some systems.
    const QByteArray before = [&] {
        QFile f(Path(QStringLiteral("North/website.ini")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // A wrapper template cannot hold a line break in an ini value; the layouts before it were
    // already on their way.
    site->Layouts()->Layout(2)->SetWrapperTemplate(QStringLiteral("<div>\n</div>"));
    // The bad template belongs to the last of the three layouts, so the failure comes late in the
    // work. The site is written directly, which keeps the test to this one file.
    EXPECT_THROW(site->WriteConfig(), EKolvexError);
    QFile after(Path(QStringLiteral("North/website.ini")));
    // Asserted, because a file that cannot be opened would read as empty and the comparison would
    // say little about its content.
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
}

TEST_F(ConfigServiceTest, SiteFolderThatCannotBeMadeRaises)
{
    // "blocker" is an ordinary file, so no folder can be created below it, whatever rights the
    // test runs with. The save has to report this and not skip the site silently.
    Write(QStringLiteral("blocker"), "a file where the folder should be");
    TKClass_KolvexConfigService* service = Service(IniText({{"System", {}}}));
    TKClass_KolvexConfigWebSite* site = Sites()->AddWebSite();
    site->SetWebSiteRoot(Path(QStringLiteral("blocker/site/")));
    EXPECT_THROW(service->SaveAllConfig(), EKolvexError);
}

TEST(WebLayouts, OneStartLayoutPerList)
{
    // A list without a site or configuration around it: the rule of one start layout is kept by
    // the list and its layouts alone.
    TKOwned<TKClass_KolvexConfigWebLayouts> layouts = TK_Kolvex::CreateRoot<TKClass_KolvexConfigWebLayouts>();
    TKClass_KolvexConfigWebLayout* a = layouts->AddLayout();
    TKClass_KolvexConfigWebLayout* b = layouts->AddLayout();
    TKClass_KolvexConfigWebLayout* c = layouts->AddLayout();
    // A stored list may hold two marked layouts.
    a->SetPVBoolean(TKClass_KolvexConfigWebLayout::PropIsStartLayout, true);
    b->SetPVBoolean(TKClass_KolvexConfigWebLayout::PropIsStartLayout, true);
    // Writing the property directly skips the clearing that SetIsStartLayout does, so both marks
    // remain and the first marked layout in list order wins.
    EXPECT_EQ(layouts->StartLayout(), a);
    // Marking c clears the other marks in the list, a and b alike, and not just the one
    // StartLayout() had returned.
    c->SetIsStartLayout(true);
    EXPECT_FALSE(a->IsStartLayout());
    EXPECT_FALSE(b->IsStartLayout());
    EXPECT_TRUE(c->IsStartLayout());
    EXPECT_EQ(layouts->StartLayout(), c);
    b->SetIsStartLayout(false);
    EXPECT_TRUE(c->IsStartLayout()) << "clearing another layout leaves the start layout";
    c->SetIsStartLayout(false);
    // Having no start layout is a valid state, so callers of StartLayout() must expect a null
    // pointer.
    EXPECT_EQ(layouts->StartLayout(), nullptr);

    TCollectionOptions options;
    layouts->GetCollectionClassInfo(options);
    // Compares addresses: the list has to name the very class descriptor of its element type.
    EXPECT_EQ(options.CollectionClass.Descriptor(), &TKClass_KolvexConfigWebLayout::StaticClass());
    EXPECT_TRUE(options.CollectionFrameOption.testFlag(tcfb_allbuttons));
}

} // namespace
} // namespace TK_KolvexConfigService_test
