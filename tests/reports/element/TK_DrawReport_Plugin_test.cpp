// Plug-in reports on the SQLite fixture's borehole 7: the request a report plug-in caller
// receives, the grid it answers as class XML, and the problem texts of an unknown plug-in, a
// failing or malformed answer; without a database the server is called only when the plug-in
// runs without data.
#include "reports/TK_DrawReport.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "db/project/PJ_Services.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "reports/ReportsStart.h"
#include "reports/TK_Report.h"
#include "reports/TK_ReportParams.h"
#include "reports/grid/ReportsGridStart.h"
#include "reports/grid/TK_GraphicDrawReport.h"
#include "reports/grid/TK_KReportCell.h"
#include "reports/grid/TK_KReportCells.h"
#include "reports/grid/TK_KReportLine.h"
#include "reports/grid/TK_KReportLines.h"
#include "reports/kinds/ReportsKindsStart.h"
#include "reports/output/TK_ReportPlugin.h"
#include "reports/output/TK_ReportPlugins.h"
#include "tests/graphics/document/FrameDatabase_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace TK_DrawReport_Plugin_test {
namespace {

using namespace FrameDatabase_fixture;

// Records the calls and answers as the test says.
class TRecordingPluginCaller : public IKolvexReportPlugin {
public:
    // The call is recorded before Answer runs, so a call whose answer throws is still counted; the
    // row for a failing service expects one request because of that.
    QString CallReportPlugin(const QString& PluginServer, const QString& Request) override
    {
        Servers.append(PluginServer);
        Requests.append(Request);
        return Answer(Request);
    }
    QStringList Servers;
    QStringList Requests;
    // Until a test sets its own function the answer is an empty string, which the report takes as
    // no grid and not as an error.
    std::function<QString(const QString&)> Answer = [](const QString&) { return QString(); };
};

// Holds a plug-in list with two entries that differ in one rule: Strata needs data, Offline may
// run without it. Caller replaces the installed plug-in caller for the length of a test, so no
// real server is reached.
class DrawReportPluginTest : public FrameDatabaseFixture {
protected:
    void RegisterClasses() override
    {
        FrameDatabaseFixture::RegisterClasses();
        RegisterReportsGridClasses();
        RegisterReportsKindsClasses();
        RegisterReportsClasses();
    }
    void SetUp() override
    {
        FrameDatabaseFixture::SetUp();
        // A fatal failure in the base set-up only leaves that function, so it has to be asked for
        // here before anything is built on the database.
        if (HasFatalFailure())
            return;
        FPrevious = InstallKolvexReportPlugin(&Caller);
        CreateReportPlugins(QString());
        TKClass_ReportPlugin* plugin = ReportPluginList()->AddPlugin();
        plugin->SetPluginName(u"Strata"_s);
        plugin->SetPluginServer(u"org.example.Strata"_s);
        plugin->SetPluginModul(u"LOGS"_s);
        TKClass_ReportPlugin* offline = ReportPluginList()->AddPlugin();
        offline->SetPluginName(u"Offline"_s);
        offline->SetPluginServer(u"org.example.Offline"_s);
        offline->SetPluginModul(u"OFF"_s);
        offline->SetExecuteWithoutData(true);
    }
    void TearDown() override
    {
        // The earlier caller goes back first, because Caller is a member and the installed pointer
        // must not outlast it. Graphic and Loose are released before the base tear-down; as
        // members they would otherwise live on after it.
        InstallKolvexReportPlugin(FPrevious);
        FreeReportPlugins();
        Graphic.reset();
        Loose.reset();
        FrameDatabaseFixture::TearDown();
    }
    // A plug-in report in a single-object frame bound to borehole 7.
    TKClass_DrawReport* PlaceReport(const QString& PluginName)
    {
        // One graphic serves all calls within a test: the failure cases place four reports, each
        // in a new frame of the same graphic.
        if (!Graphic)
            Graphic = NewGraphic(false);
        TKClass_SObjectFrame* frame = AddSFrame(*Graphic);
        TRecordingGraphicDataNode node = Node(kgdnk_Object, 7);
        frame->JoinedObjectFromKOM(&node);
        auto* report =
            ObjectAs<TKClass_DrawReport>(frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawReport>()));
        report->Report()->SetReportType(grfrp_plugin);
        report->Report()->SetPluginName(PluginName);
        return report;
    }
    // Makes one line with a single cell for each text. It is static so that the answer lambdas,
    // which capture nothing, can call it.
    static QString GridXML(const QStringList& Texts)
    {
        TKOwned<TKClass_GraphicDrawReport> grid = TK_Kolvex::CreateRoot<TKClass_GraphicDrawReport>();
        for (const QString& text : Texts)
            grid->Lines()->AddLine()->Cells()->AddCell()->SetCellText(text);
        return grid->SaveToClassXMLString();
    }

    TRecordingPluginCaller Caller;
    TKOwned<TKClass_Graphic> Graphic;
    TKOwned<TKClass_DrawReport> Loose;

private:
    IKolvexReportPlugin* FPrevious = nullptr;
};

TEST_F(DrawReportPluginTest, TheServiceGetsTheRequestAndItsClassXMLBecomesTheGrid)
{
    // The name is given in lower case while the list holds "Strata"; the expected server below
    // shows that the search ignores case.
    TKClass_DrawReport* report = PlaceReport(u"strata"_s);
    Caller.Answer = [](const QString&) { return GridXML({u"0.50 Sand"_s, u"1.20 Clay"_s}); };
    report->CreateElementPictures();
    ASSERT_EQ(Caller.Requests.size(), 1);
    EXPECT_EQ(Caller.Servers, QStringList{u"org.example.Strata"_s});
    // The request ends with a line break, so the last entry of the split is an empty string.
    const QStringList lines = Caller.Requests[0].split(u"\r\n"_s);
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], u"[Params]"_s);
    EXPECT_TRUE(lines[1].startsWith(u"Database="_s)) << lines[1].toStdString();
    EXPECT_TRUE(lines.contains(u"Module=LOGS"_s));
    const qsizetype objects = lines.indexOf(u"[Objects]"_s);
    // indexOf gives -1 when the section is absent; the assertion stops the test before the
    // neighbouring lines are read with a wrong index. The line before the section must be blank,
    // the line after it filled.
    ASSERT_GT(objects, 0);
    EXPECT_EQ(lines[objects - 1], QString());
    EXPECT_FALSE(lines[objects + 1].isEmpty()) << "the group's object";
    EXPECT_FALSE(lines.contains(u"[Query]"_s)) << "no user-template query";
    EXPECT_TRUE(Caller.Requests[0].endsWith(u"\r\n"_s));
    TKClass_GraphicDrawReport* grid = report->GraphicDrawReport();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->Lines()->Count(), 2);
    EXPECT_EQ(grid->Lines()->Line(1)->Cells()->Cell(0)->CellText(), u"1.20 Clay"_s);
    EXPECT_TRUE(report->LastPluginError.isEmpty());
    EXPECT_FALSE(KReportCellDesignFromXML()) << "the switch is off again";
}

TEST_F(DrawReportPluginTest, FailuresLeaveNoGridAndTheirProblemText)
{
    // This text opens two of the expected errors. A known plug-in adds a colon, a blank line and
    // the cause, while the unknown plug-in gets the message alone, with its own name.
    const QString failed = GetResMessageFmt(3548, {u"Strata"_s});
    const struct {
        const char* Name;
        QString Plugin;
        std::function<QString(const QString&)> Answer;
        int Calls;
        QString Error;   // "*" + text: starts with it
    } cases[] = {
        {"unknown plug-in", u"Gone"_s, {}, 0, GetResMessageFmt(3548, {u"Gone"_s})},
        {"no grid", u"Strata"_s, [](const QString&) { return QString(); }, 1, QString()},
        {"the service fails", u"Strata"_s,
         [](const QString&) -> QString { throw EKolvexError::CreateStr(u"Service unknown"_s); }, 1,
         failed + u":\r\n\r\nService unknown"_s},
        {"malformed answer", u"Strata"_s, [](const QString&) { return u"<KolvexClass><broken"_s; }, 1,
         u"*"_s + failed + u":\r\n\r\n"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Caller is shared by the rows, so the requests are cleared to let the size count this
        // row's calls alone.
        Caller.Requests.clear();
        // An empty function counts as false, so the row of the unknown plug-in keeps the default
        // answer; with zero expected calls it is not used.
        if (c.Answer)
            Caller.Answer = c.Answer;
        TKClass_DrawReport* report = PlaceReport(c.Plugin);
        report->CreateElementPictures();
        EXPECT_EQ(Caller.Requests.size(), c.Calls);
        EXPECT_EQ(report->GraphicDrawReport(), nullptr);
        if (c.Error.startsWith(u'*')) {
            // Without the star the expected text is only a beginning, since the wording of the XML
            // error is left open.
            EXPECT_TRUE(report->LastPluginError.startsWith(c.Error.mid(1)))
                << report->LastPluginError.toStdString();
            // The size less the star is the length of the prefix, so at least one character of the
            // cause has to follow it.
            EXPECT_GT(report->LastPluginError.size(), c.Error.size() - 1);
        } else {
            EXPECT_EQ(report->LastPluginError, c.Error);
        }
        // The switch is global, so it must be off after a thrown error and a malformed answer as
        // well, or later cells would be read under it.
        EXPECT_FALSE(KReportCellDesignFromXML());
    }
}

TEST_F(DrawReportPluginTest, WithoutADatabaseOnlyAPluginRunningWithoutDataIsCalled)
{
    // The report is created as a root without a frame, which is why it finds no database. It is
    // kept in a member so that TearDown releases it in the right order.
    Loose = TK_Kolvex::CreateRoot<TKClass_DrawReport>();
    ASSERT_EQ(Loose->INFO_GetDatabase(), nullptr);
    Loose->Report()->SetReportType(grfrp_plugin);
    Loose->Report()->SetPluginName(u"Strata"_s);
    // Strata is known but not marked to run without data, so the calculation ends before the
    // server is called and leaves no problem text.
    EXPECT_EQ(Loose->CalcPluginReport(), nullptr);
    EXPECT_TRUE(Caller.Requests.isEmpty());
    EXPECT_TRUE(Loose->LastPluginError.isEmpty());

    Loose->Report()->SetPluginName(u"Offline"_s);
    Caller.Answer = [](const QString&) { return GridXML({u"offline"_s}); };
    TKOwned<TKClass_GraphicDrawReport> grid = Loose->CalcPluginReport();
    ASSERT_EQ(Caller.Requests.size(), 1);
    // The whole request is compared: without a database there is neither a Database line nor an
    // [Objects] section, just the module.
    EXPECT_EQ(Caller.Requests[0], u"[Params]\r\nModule=OFF\r\n"_s);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Lines()->Count(), 1);
    // No name: nothing at all.
    Loose->Report()->SetPluginName(QString());
    // The count stays at the one request made for Offline, so the empty name ends the calculation
    // before a call.
    EXPECT_EQ(Loose->CalcPluginReport(), nullptr);
    EXPECT_EQ(Caller.Requests.size(), 1);
}

} // namespace
} // namespace TK_DrawReport_Plugin_test
