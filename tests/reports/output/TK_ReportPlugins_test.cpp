// The report plug-in list: read from the main ini file, filled into its start-up slot, offered
// by name.
#include "reports/output/TK_ReportPlugins.h"

#include "config/KolvexStartupSteps.h"
#include "core/collections/TStringList.h"
#include "db/connection/KDO_SystemConfig.h"
#include "reports/output/ReportsOutputStart.h"
#include "reports/output/TK_ReportPlugin.h"
#include "tests/reports/grid/ReportsGrid_fixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_ReportPlugins_test {
namespace {

// Writes a small ini file for each test, in which the section [ReportPlugins] lists the names of
// further sections and each of those describes one plug-in.
class ReportPluginsTest : public ReportsGridFixture {
protected:
    void RegisterClasses() override
    {
        // The override replaces the base version, so that one has to be called for its classes to
        // be registered too.
        ReportsGridFixture::RegisterClasses();
        RegisterReportsOutputClasses();
    }
    void SetUp() override
    {
        ReportsGridFixture::SetUp();
        ASSERT_TRUE(Dir.isValid());
        IniFile = Dir.filePath(u"KOLVEX.INI"_s);
        QFile file(IniFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // "NoServer" and "NoName" each lack one required key, and "Missing" has no section at all.
        // The data reaches the disk when the file object is destroyed at the end of SetUp, before
        // a test reads it.
        file.write("[ReportPlugins]\r\n"
                   "1=NoServer\r\n"
                   "2=Upper\r\n"
                   "3=Lower\r\n"
                   "4=Digit\r\n"
                   "5=Missing\r\n"
                   "x=NoName\r\n"
                   "[NoServer]\r\nName=Alone\r\n"
                   "[Upper]\r\nName=Borehole sheet\r\nServer=org.example.Sheet\r\nModule=BS\r\nExecuteWithoutData=TRUE\r\n"
                   "[Lower]\r\nName=Profile\r\nServer=org.example.Profile\r\nExecuteWithoutData=true\r\n"
                   "[Digit]\r\nName=Wells\r\nServer=org.example.Wells\r\nExecuteWithoutData=1\r\n"
                   "[NoName]\r\nServer=org.example.None\r\n");
    }
    // One line per plug-in, as in "Borehole sheet|org.example.Sheet|BS|1"; without a module the
    // third field is empty, which leaves two bars side by side.
    QStringList Described(const TKClass_ReportPlugins& List) const
    {
        QStringList texts;
        for (qsizetype i = 0; i < List.Count(); ++i) {
            const TKClass_ReportPlugin* p = List.Plugin(i);
            texts << p->PluginName() + u'|' + p->PluginServer() + u'|' + p->PluginModul() + u'|'
                         + (p->ExecuteWithoutData() ? u"1"_s : u"0"_s);
        }
        return texts;
    }
    QTemporaryDir Dir;
    QString IniFile;
};

TEST_F(ReportPluginsTest, TheListComesFromTheSectionsTheIniFileNames)
{
    auto* list = Make<TKClass_ReportPlugins>();
    // Must be gone after reading: ReadFromConfig replaces the contents of the list and does not
    // add to them.
    list->AddPlugin()->SetPluginName(u"old"_s);
    list->ReadFromConfig(IniFile);
    // The value is compared without regard to case, so "TRUE" and "true" give 1, while "1" gives
    // 0.
    EXPECT_EQ(Described(*list), (QStringList{u"Borehole sheet|org.example.Sheet|BS|1"_s,
                                             u"Profile|org.example.Profile||1"_s, u"Wells|org.example.Wells||0"_s}))
        << "sections without Name or Server and missing sections are skipped; only \"true\" enables";
    TStringList items;
    list->GetItems(items);
    // The leading "not chosen" puts each item one place behind its plug-in: "Profile" is item 2
    // but Plugin(1).
    EXPECT_EQ(items.ToQStringList(), (QStringList{u"not chosen"_s, u"Borehole sheet"_s, u"Profile"_s, u"Wells"_s}));
    // The name is found in any letter case, and a section that was skipped is not found at all.
    EXPECT_EQ(list->FindPlugin(u"profile"_s), list->Plugin(1));
    EXPECT_EQ(list->FindPlugin(u"Alone"_s), nullptr);
    EXPECT_EQ(list->Plugin(1)->UserClassName(), u"Profile"_s);
}

TEST_F(ReportPluginsTest, TheStartupSlotReadsTheMainIniFile)
{
    TKStartupStepsScope scope;
    RegisterReportsOutputStartupSteps(KolvexStartupSteps());
    const TKSystemFileProcs& procs = KolvexStartupSteps().SystemFileSlot(ksfs_ReportPlugins);
    // Both procedures are called below, so an empty slot must end the test here.
    ASSERT_TRUE(procs.Load && procs.Free);
    TKDOFolderSystemConfig config(Dir.path(), IniFile);
    TKDOSystemConfigGuard guard(config);
    // The procedure is given only the folder; which ini file is read follows from the
    // configuration in force, as the second half shows with the same folder.
    procs.Load(Dir.path());
    ASSERT_NE(ReportPluginList(), nullptr);
    EXPECT_EQ(ReportPluginList()->Count(), 3);
    procs.Free();
    // After Free there is no list at all, which differs from the empty list that a missing ini
    // file gives.
    EXPECT_EQ(ReportPluginList(), nullptr);

    // Without an ini file the list is empty, and the start goes on.
    TKDOFolderSystemConfig none(Dir.path(), Dir.filePath(u"NONE.INI"_s));
    TKDOSystemConfigGuard noneGuard(none);
    procs.Load(Dir.path());
    ASSERT_NE(ReportPluginList(), nullptr);
    EXPECT_EQ(ReportPluginList()->Count(), 0);
    // The list is global, so it is released here and does not outlast the test.
    procs.Free();
}

} // namespace
} // namespace TK_ReportPlugins_test
