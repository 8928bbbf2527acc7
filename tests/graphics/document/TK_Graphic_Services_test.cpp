// The document's services with recording report elements: the AGS and spreadsheet exports, the
// report results with their quoting, filling the frames and the forwarding services.
#include "graphics/document/TK_Graphic.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/TK_KQResult.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "projects/TK_DatabaseProject.h"
#include "projects/TK_KolvexObject.h"
#include "graphics/document/TK_GraphicPage.h"
#include "queries/object/QueriesObjectStart.h"
#include "graphics/document/KolvexReportElement.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/document/TEXO_Excel.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_Graphic_Services_test {
namespace {

// A report element that answers what the test sets and notes what it was given.
class TKClass_RecordingReport : public TKClass_TestElement, public IKolvexReportElement {
    TK_DECLARE_CLASS(TKClass_RecordingReport, TKClass_TestElement)
public:
    void DATA_DefineCols(const TStringList& Macros) override
    {
        // Appends to what is there, so a second definition on the same report would show up as
        // extra columns.
        for (qsizetype i = 0; i < Macros.Count(); ++i)
            DefinedColumns << Macros[i];
    }
    void SetReportDataSourceDescriptor(const QString& Descriptor) override { DataSource = Descriptor; }
    // The report's own rows win. NextRows steps in for reports the document creates itself, which
    // the test cannot reach before their content is asked for.
    QList<QStringList> ReportContentRows() override { return Rows.isEmpty() ? NextRows : Rows; }
    void IntExportToAGS(TStringList& Lines, qint32& ColumnCount, bool AGS4) override
    {
        SawAGS4 = AGS4;
        // The count is passed by reference from report to report. Adding one here lets a later
        // report see how many came before it.
        ColumnCount += 1;
        SawColumnCount = ColumnCount;
        Lines.AddStrings(AGSLines);
    }
    qint32 GetPagePictEnd(qint32) override { return 0; }
    void IntExportToExcel(TEXO_Excel& Workbook, qint32 SheetIndex, qint32& LineIndex) override
    {
        // Writes at the line it is given and moves LineIndex on by one for each row, so the next
        // report on the same sheet continues below.
        for (const QStringList& row : std::as_const(Rows)) {
            for (qsizetype c = 0; c < row.size(); ++c)
                Workbook.SetCell(SheetIndex, LineIndex, qint32(c), row[c]);
            ++LineIndex;
        }
    }

    QStringList AGSLines;
    QList<QStringList> Rows;
    QStringList DefinedColumns;
    QString DataSource;
    bool SawAGS4 = false;
    qint32 SawColumnCount = 0;
    // The content of reports without rows of their own (made inside the document).
    inline static QList<QStringList> NextRows;

protected:
    TKClass_RecordingReport() = default;
};

// A chart element that notes the objects it calculated for.
class TKClass_RecordingChart : public TKClass_TestElement, public IKolvexChartElement {
    TK_DECLARE_CLASS(TKClass_RecordingChart, TKClass_TestElement)
public:
    bool CalculateDataSequence(TK_Kolvex* Object) override
    {
        // Noted before the answer, so a chart that reports failure still shows that it was asked.
        Objects << Object;
        return Answer;
    }
    QList<TK_Kolvex*> Objects;
    bool Answer = true;

protected:
    TKClass_RecordingChart() = default;
};

constexpr quint16 RecordingChartClassID = 64171;

// Notes which data services reached the sections and site plans.
class RecordingSitePlanModel : public IKolvexSectionSitePlanModel {
public:
    void SitePlansObjectsFromLayoutOverview(TKClass_Graphic&, TKClass_KQResult* Result) const override
    {
        // A missing result is noted under a different text, so a test can tell it from a real one.
        Calls << (Result ? u"overview"_s : u"overview none"_s);
    }
    void SitePlansClearLayoutOverviewObjects(TKClass_Graphic&) const override { Calls << u"clear"_s; }
    void CheckExchangeDataBaseLinks(TKClass_Graphic&, const QString& Name, bool Force) const override
    {
        Calls << u"database %1 %2"_s.arg(Name).arg(Force);
    }
    mutable QStringList Calls;
};

class GraphicServicesTest : public GraphicGroupFixture {
protected:
    void RegisterClasses() override
    {
        GraphicGroupFixture::RegisterClasses();
        RegisterQueryPartClasses();
        RegisterProjectDatabaseClasses();
        RegisterModelClass<TKClass_RecordingChart>(RecordingChartClassID);
        // Registered only while number 250 is free, so a class already held there is not
        // registered twice. The report that REPORT_CalculateResults makes is expected to be of
        // this class.
        if (!GetKolvexClass(250))
            RegisterModelClass<TKClass_RecordingReport>(250);
    }
    void SetUp() override
    {
        GraphicGroupFixture::SetUp();
        Graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        Graphic->GetGraphicLayers()->SetActLayer(1);
    }
    void TearDown() override
    {
        // The document goes before the base fixture is taken down, as its elements belong to
        // classes that fixture set up.
        Graphic.reset();
        GraphicGroupFixture::TearDown();
    }
    TKClass_GraphicObjects& Objects() { return *Graphic->GetGraphicObjects(); }
    // A report in a new frame (or, without a frame, at the top level).
    TKClass_RecordingReport* Report(bool InFrame = true)
    {
        TKClass_GraphicObjects* list = &Objects();
        if (InFrame) {
            // Each call makes a frame of its own, so two reports never share one.
            auto* frame =
                ObjectAs<TKClass_MObjectFrame>(Objects().AddClassToCollection(ClassOf<TKClass_MObjectFrame>()));
            list = frame->GroupObjects();
        }
        return ObjectAs<TKClass_RecordingReport>(list->AddClassToCollection(ClassOf<TKClass_RecordingReport>()));
    }
    static TStringList Lines(const QStringList& lines)
    {
        TStringList list;
        list.AddStrings(lines);
        return list;
    }
    static QStringList Texts(const TStringList& list)
    {
        QStringList texts;
        for (qsizetype i = 0; i < list.Count(); ++i)
            texts << list[i];
        return texts;
    }

    TKClass_SObjectFrame* FirstSFrame()
    {
        // Looks at the top level only, in list order, and gives null when there is no such frame.
        for (qsizetype i = 0; i < Objects().Count(); ++i)
            if (auto* frame = ObjectAs<TKClass_SObjectFrame>(Objects().Element(i)))
                return frame;
        return nullptr;
    }

    TKOwned<TKClass_Graphic> Graphic;
};

TEST_F(GraphicServicesTest, AGSBlocksOfHeadersOnlyAreLeftOut)
{
    const QStringList header3{u"\"**PROJ\""_s, u"\"*PROJ_ID\""_s, u"\"<UNITS>\""_s};
    struct Case {
        const char* Name;
        QStringList Target;
        QList<QStringList> Reports;
        bool AGS4;
        QStringList Expected;
    };
    // A header takes three lines in AGS 3 and four in AGS 4, and a block that is no longer than
    // its header is dropped. So the same number of lines, four, is exported in the second case and
    // left out in the last. The lines of the reports are judged together: in the third case 3 + 1
    // lines make a block with data.
    const Case cases[] = {
        {"only the AGS 3 header", {u"old"_s}, {header3}, false, {u"old"_s}},
        {"a data line after a non-empty list", {u"old"_s}, {header3 + QStringList{u"\"1\""_s}}, false,
         QStringList{u"old"_s, QString()} + header3 + QStringList{u"\"1\""_s}},
        {"an empty list takes no empty line", {}, {header3, {u"\"2\""_s}}, false, header3 + QStringList{u"\"2\""_s}},
        {"four lines are only the AGS 4 header", {u"old"_s}, {header3 + QStringList{u"\"TYPE\""_s}}, true,
         {u"old"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one document, so the frames of the previous case have to go first.
        Objects().FreeAll();
        for (const QStringList& lines : c.Reports)
            Report()->AGSLines = lines;
        Report(false)->AGSLines = {u"top level"_s};   // not inside a group: no export
        TStringList target = Lines(c.Target);
        Graphic->ExportAGS(target, c.AGS4);
        EXPECT_EQ(Texts(target), c.Expected);
    }
    // The column count runs through all reports.
    Objects().FreeAll();
    // Neither report has lines; only the running count matters. The first raises it to 1 and the
    // second sees 2.
    Report();
    TKClass_RecordingReport* second = Report();
    TStringList target;
    Graphic->ExportAGS(target, true);
    EXPECT_EQ(second->SawColumnCount, 2);
    EXPECT_TRUE(second->SawAGS4);
}

TEST_F(GraphicServicesTest, SpreadsheetExportBySheetOrLine)
{
    TKClass_RecordingReport* first = Report();
    first->Rows = {{u"a"_s, u"1"_s}, {u"b"_s, u"2"_s}};
    TKClass_RecordingReport* second = Report();
    second->Rows = {{u"c"_s}};

    TEXO_Excel sheets;
    EXPECT_EQ(Graphic->ExportExcel(1, &sheets, false, QString(), u"0"_s), u"1"_s);
    EXPECT_EQ(sheets.Sheets(), (QList<qint32>{1, 2}));
    EXPECT_EQ(sheets.Cell(1, 1, 0).toString(), u"b"_s);
    EXPECT_EQ(sheets.Cell(2, 0, 0).toString(), u"c"_s);

    TEXO_Excel lines;
    EXPECT_EQ(Graphic->ExportExcel(2, &lines, false, QString(), u"5"_s), u"8"_s);
    EXPECT_EQ(lines.Cell(1, 5, 0).toString(), u"a"_s);
    EXPECT_EQ(lines.Cell(1, 7, 0).toString(), u"c"_s);

    TEXO_Excel appended;
    appended.SetCell(1, 0, 0, u"head"_s);
    EXPECT_EQ(Graphic->ExportExcel(3, &appended, false, QString(), u"9"_s), u"4"_s);
    EXPECT_EQ(appended.Cell(1, 1, 0).toString(), u"a"_s);
    EXPECT_EQ(appended.Cell(1, 3, 0).toString(), u"c"_s);

    // Without a master workbook the file is written.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(u"reports.xlsx"_s);
    Graphic->ExportExcel(1, nullptr, false, path, u"0"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // An xlsx file is a zip archive, and these begin with the letters PK.
    EXPECT_TRUE(file.read(2) == "PK");
    // A folder that does not exist: the error names the file, nothing is left behind.
    EXPECT_THROW(Graphic->ExportExcel(1, nullptr, false, folder.filePath(u"no/such.xlsx"_s), u"0"_s),
                 std::exception);
}

TEST_F(GraphicServicesTest, ReportResultsQuoteTextsAndKeepNumbers)
{
    struct Case {
        QStringList Cells;
        QString Line;
    };
    // Numbers stay unquoted and get a decimal point: 1,5 becomes 1.5, and even 12, counts as a
    // number and becomes 12. with a trailing point. Text is quoted when it holds a comma or a
    // quote, and inner quotes are doubled. A semicolon needs no quoting, and an empty cell stays
    // empty.
    const Case cases[] = {
        {{u"1,5"_s, u"2"_s}, u"1.5,2"_s},
        {{u"Sand, gravel"_s, u"a;b"_s}, u"\"Sand, gravel\",a;b"_s},
        {{u"say \"x\""_s, u"-3,25e2"_s}, u"\"say \"\"x\"\"\",-3.25e2"_s},
        {{QString(), u"1.5"_s, u"12,"_s}, u",1.5,12."_s},
    };
    const TStringList macros = Lines({u"$SHORTNAME$"_s, u"$DEPTH$"_s});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line.toStdString());
        Objects().FreeAll();
        Graphic->IsBadGraph = false;
        // A second row of one cell shows that each row becomes a line of its own. NextRows has to
        // be set before the call, which creates the report and reads it at once.
        TKClass_RecordingReport::NextRows = {c.Cells, {u"x"_s}};
        TStringList results;
        auto* report = ObjectAs<TKClass_RecordingReport>(
            Graphic->REPORT_CalculateResults(nullptr, u"LAYERS"_s, results, macros));
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(Texts(results), (QStringList{c.Line, u"x"_s}));
        EXPECT_EQ(report->DataSource, u"LAYERS"_s);
        EXPECT_EQ(report->DefinedColumns, (QStringList{u"$SHORTNAME$"_s, u"$DEPTH$"_s}));
        // The frame stays; filling it is no edit.
        ASSERT_EQ(Objects().Count(), 1);
        EXPECT_NE(ObjectAs<TKClass_MObjectFrame>(Objects().Element(0)), nullptr);
        EXPECT_FALSE(Graphic->IsBadGraph);
        // The table form gives the cells unchanged.
        QList<QStringList> table;
        Graphic->REPORT_CalculateResults(nullptr, u"LAYERS"_s, table, macros);
        EXPECT_EQ(table.value(0), c.Cells);
    }
    // NextRows is static and would otherwise carry the last case's rows into later tests.
    TKClass_RecordingReport::NextRows.clear();
}

TEST_F(GraphicServicesTest, ForwardingServices)
{
    TKClass_GraphicGroup* group = AddPlainGroup(Objects(), 0, 0, 500, 500);
    TKClass_KindColumn* legend = AddColumn(*group, KLOT_Legend, 10, 10, 100, 100);
    legend->LinkedTo = u"Plan"_s;
    EXPECT_EQ(Graphic->LEGEND_FindLinkedTo(u"plan"_s), legend);
    EXPECT_EQ(Graphic->LEGEND_FindLinkedTo(u"Other"_s), nullptr);

    TKClass_KindColumn* column = AddColumn(*group, KLOT_EDinCol, 10, 200, 100, 100);
    column->UsedDataSources = {u"Q1"_s};
    TStringList names;
    Graphic->IsBadGraph = false;
    // The frames use Q1, which is to be replaced by Q2. The list collects the name that was found,
    // and the document counts as changed.
    Graphic->DATA_HandleFrameQueryNames(u"Q1"_s, u"Q2"_s, &names);
    EXPECT_EQ(Texts(names), QStringList{u"Q1"_s});
    EXPECT_TRUE(Graphic->IsBadGraph);

    EXPECT_FALSE(Graphic->DisableMFrameObjektListWork());
    // One element at the top level that disables the list is enough to turn the answer round.
    auto* top = ObjectAs<TKClass_KindColumn>(Objects().AddClassToCollection(ClassOf<TKClass_KindColumn>()));
    top->DisableList = true;
    EXPECT_TRUE(Graphic->DisableMFrameObjektListWork());

    // Filling the frames keeps the change flag, also when there is nothing to fill.
    Graphic->IsBadGraph = true;
    Graphic->SetObjectToFirstFrame(nullptr);
    Graphic->DATA_ClearObjects();
    EXPECT_TRUE(Graphic->IsBadGraph);
    Graphic->IsBadGraph = false;
    AddSFrame(*Graphic);
    Graphic->DATA_ClearObjects();
    // Clearing a real frame would raise the flag, so the value it had before has to be put back:
    // false here, true in the step above.
    EXPECT_FALSE(Graphic->IsBadGraph);
    EXPECT_EQ(Graphic->DATA_GetLocationFirstFrame(), nullptr);
    EXPECT_EQ(Graphic->FIND_SFrameElementByIdent(KLOT_EDinCol, QString()), Column(*FirstSFrame()));
    EXPECT_FALSE(Graphic->HasJoinedLoc(u"AB1234"_s, 7));

    // The sections and site plans follow through their model.
    RecordingSitePlanModel model;
    // Installed only now, so the clearing calls made earlier in this test are not in its notes.
    InstallSectionSitePlanModel(&model);
    Graphic->DATA_ClearObjects();
    Graphic->CheckExchangeDataBaseLinks(u"Archive"_s, true);
    Objects().AddClassToCollection(ClassOf<TKClass_MObjectFrame>());
    TKOwned<TKClass_KQResult> result = TK_Kolvex::CreateRoot<TKClass_KQResult>();
    QString text;
    Graphic->SetDescription(u"Overview"_s);
    Graphic->AssignKOMObjects(nullptr, result.get(), text, false, 0, nullptr);
    // The model is a local variable and has to be taken out before it goes out of scope.
    InstallSectionSitePlanModel(nullptr);
    EXPECT_EQ(model.Calls, (QStringList{u"clear"_s, u"database Archive 1"_s, u"overview"_s}));
    // The text was empty on entry and comes back holding the document's description.
    EXPECT_EQ(text, u"Overview"_s);
}

TEST_F(GraphicServicesTest, SpreadingObjectsOverSingleFramePages)
{
    for (qint32 i = 0; i < 3; ++i)
        AddSFrame(*Graphic);
    // Seven objects on three frames a page need three pages, the last with a single object.
    TKOwned<TKClass_KQResult> result = TK_Kolvex::CreateRoot<TKClass_KQResult>();
    for (qint32 i = 1; i <= 7; ++i)
        result->GetObjects()->AddLocationObject(u"AB1234"_s, i, u"B %1"_s.arg(i));
    // The current page is StartIndex / 3 + 1, so index 3 is on page 2 and index 6 on page 3.
    // Checked counts the objects from the start index to the end, 7 - 3 = 4, or just one when
    // StartOnly is set.
    struct Case {
        qint32 StartIndex;
        bool StartOnly;
        qint32 CurrentPage;
        qint32 Checked;
    };
    // The result lists no project: no object is valid and every frame is emptied.
    for (const Case c : {Case{3, false, 2, 4}, Case{0, false, 1, 7}, Case{6, false, 3, 1}, Case{0, true, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.StartIndex << " " << c.StartOnly);
        Graphic->IsBadGraph = false;
        QString text = u"start"_s;
        Graphic->AssignKOMObjects(nullptr, result.get(), text, c.StartOnly, c.StartIndex, nullptr);
        const TPageInformation& info = Graphic->GetGraphicPage()->PageInformation;
        EXPECT_EQ(info.Tiled_SingleFrameCount, 3);
        EXPECT_EQ(info.Tiled_KOMObjectCount, 7);
        EXPECT_EQ(info.Tiled_ObjectStartIndex, c.StartIndex);
        EXPECT_EQ(info.Tiled_MaxPageCount, 3);
        EXPECT_EQ(info.Tiled_CurrentPage, c.CurrentPage);
        EXPECT_EQ(info.QVPrint_CheckedKOMObjects, c.Checked);
        EXPECT_EQ(info.QVPrint_ValidKOMObjects, 0);
        // -1 stands for no valid object, which 0 could not, being the index of the first one.
        EXPECT_EQ(info.QVPrint_FirstValidKOMObject, -1);
        EXPECT_EQ(text, u"start"_s);
        EXPECT_EQ(Graphic->DATA_GetLocationFirstFrame(), nullptr);
    }
    // One object gives one page.
    TKOwned<TKClass_KQResult> single = TK_Kolvex::CreateRoot<TKClass_KQResult>();
    single->GetObjects()->AddLocationObject(u"AB1234"_s, 1, u"B 1"_s);
    QString text;
    Graphic->AssignKOMObjects(nullptr, single.get(), text, false, 0, nullptr);
    EXPECT_EQ(Graphic->GetGraphicPage()->PageInformation.Tiled_MaxPageCount, 1);
}

TEST_F(GraphicServicesTest, SeriesAreCalculatedForALentObject)
{
    TKOwned<TKClass_DatabaseProject> project = TK_Kolvex::CreateRoot<TKClass_DatabaseProject>();
    // The test owns the object and only lends it to the document for each calculation.
    TKOwned<TKClass_KolvexObject> object = NewFrameObject(u"200"_s, QString());
    // Without a frame nothing is calculated.
    EXPECT_FALSE(Graphic->DataSeq_CalculateSeries(project.get(), object.get()));

    TKClass_SObjectFrame* frame = AddSFrame(*Graphic);
    auto* chart = ObjectAs<TKClass_RecordingChart>(
        frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_RecordingChart>()));
    // The first chart fails and the second succeeds. The call still returns true, and the failure
    // does not keep the second chart from being asked.
    chart->Answer = false;
    auto* second = ObjectAs<TKClass_RecordingChart>(
        frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_RecordingChart>()));
    EXPECT_TRUE(Graphic->DataSeq_CalculateSeries(project.get(), object.get()));
    EXPECT_EQ(chart->Objects, QList<TK_Kolvex*>{object.get()});
    EXPECT_EQ(second->Objects, QList<TK_Kolvex*>{object.get()});
    // The frame let the object go: it is still the caller's (freed once, below).
    EXPECT_EQ(frame->LoadedSVs()->Count(), 0);
    // Reading the object after the call shows that it is still alive and kept its content.
    EXPECT_EQ(object->GENDATA_GetShortName(), u"B 7"_s);
    // Now both charts fail, and only then is the result false.
    second->Answer = false;
    EXPECT_FALSE(Graphic->DataSeq_CalculateSeries(project.get(), object.get()));
    // Without a project the object is not lent at all.
    EXPECT_FALSE(Graphic->DataSeq_CalculateSeries(nullptr, object.get()));
}

} // namespace
} // namespace TK_Graphic_Services_test
