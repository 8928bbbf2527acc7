// The report data source: a new one, the stream with the migration of reports stored before
// duplicate rows were removed as a whole, the children its tree shows, the selections it
// gathers, the selectors that show their object choice by its descriptor, and the line-options
// frame that edits it.
#include "reports/TK_ReportDataSource.h"

#include "core/collections/TStringList.h"
#include "core/messages/KolvexMessages.h"
#include "graphics/primitives/frames/FRM_ReportLineOptions.h"
#include "graphics/primitives/frames/GraphicsPrimitivesFrames.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_TableSelection.h"
#include "reports/TK_Report.h"
#include "reports/TK_ReportParams.h"
#include "reports/grid/TK_ReportCol.h"
#include "reports/grid/TK_ReportCols.h"
#include "tests/reports/Reports_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_ReportDataSource_test {
namespace {

class ReportDataSourceTest : public ReportsFixture {
protected:
    // A report whose columns remove duplicate entries as asked, with the data source stored
    // without RemoveDuplicateLines, read back.
    TKOwned<TK_Kolvex> StoredBeforeDuplicateLines(const QList<bool>& RemoveDuplicates)
    {
        TKClass_Report* report = NewReport();
        TKClass_ReportCols* columns = report->ReportCols();
        // A new report already has one column, so the first option goes to that one and each
        // further option adds a column: {true, false, true} ends with three. An empty list would
        // leave the single column as it was made.
        for (qsizetype i = 0; i < RemoveDuplicates.size(); ++i)
            (i == 0 ? columns->Col(0) : columns->AddCol())->ColParams()->SetRemoveDuplicateEntrys(RemoveDuplicates[i]);
        // Taking the property's object out before saving makes the record look like one written
        // without it, which is the state the load has to recognise and migrate.
        report->ReportDataSource()->FreeObject(TKClass_ReportDataSource::PropRemoveDuplicateLines);
        return FromRecord(Record(*report), nullptr, false);
    }
    static QList<bool> DuplicateOptions(const TKClass_Report& Report)
    {
        // Gathered into a list so that one comparison covers the number of columns, their order
        // and their options.
        QList<bool> options;
        for (qsizetype i = 0; i < Report.ReportCols()->Count(); ++i)
            options << Report.ReportCols()->Col(i)->ColParams()->RemoveDuplicateEntrys();
        return options;
    }
};

TEST_F(ReportDataSourceTest, ANewDataSource)
{
    const TKClass_ReportDataSource* source = NewReport()->ReportDataSource();
    EXPECT_TRUE(source->UseDistinctInQuery());
    EXPECT_EQ(source->SampleGDConnect(), sgdc_all);
    EXPECT_FALSE(source->INVArtenExcl());
    EXPECT_FALSE(source->RemoveEmptyLines());
    EXPECT_FALSE(source->RemoveDuplicateLines());
    EXPECT_FALSE(source->RemoveEmptyMeasurementLines());
    EXPECT_FALSE(source->UseSequenceObjectIDs());
    EXPECT_FALSE(source->PageBreakOnNewObject());
    EXPECT_EQ(source->MFrameObjIndex(), 0);
    EXPECT_EQ(source->EmptyCheckCol(), 0);
    // This flag tells whether RemoveDuplicateLines is still as newly made. It is true here and
    // after loading a record without the property, and false once a stored value has been read;
    // the migration tests below depend on that difference.
    EXPECT_TRUE(source->NewPropertyRemoveDuplicateLines);
    ASSERT_NE(source->ReportLineOptions(), nullptr);
    // The line options know the data source as their parent although they are not among its
    // indexed children, which keeps them out of the stream.
    EXPECT_EQ(source->ReportLineOptions()->ParentKolvex, source);
    EXPECT_EQ(source->ReportLineOptions()->UserClassName(), u"Line options"_s);
    EXPECT_EQ(source->IndexOf(source->ReportLineOptions()), -1) << "the line options are never stored";
}

TEST_F(ReportDataSourceTest, EverySettingThroughTheStream)
{
    TKClass_ReportDataSource* source = NewReport()->ReportDataSource();
    // Settings whose defaults the test above checks get other values here, so a setting the stream
    // drops would fall back to its default and make the second record differ. That is why
    // UseDistinctInQuery, true at first, is set to false.
    source->SetDataSource(u"->FILREP"_s);
    source->SetINVArtenField(u"KIND"_s);
    source->SetINVArten(u"A,B"_s);
    source->SetINVArtenExcl(true);
    source->SetRemoveEmptyLines(true);
    source->SetEmptyCheckCol(3);
    source->PreSelection()->SetSelectionName(u"Dry"_s);
    source->TableSelection()->SetExpressionMacro(u"$WAS:PH$>7"_s);
    source->SetUseDistinctInQuery(false);
    source->SetRemoveDuplicateLines(true);
    source->SetRemoveEmptyMeasurementLines(true);
    source->SetObjectIDQuery(u"Points"_s);
    source->SetUseSequenceObjectIDs(true);
    source->SetMFrameObjIndex(4);
    source->SetSampleGDConnect(sgdc_top);
    source->SetPageBreakOnNewObject(true);
    const QByteArray record = Record(*source);
    TKOwned<TK_Kolvex> loaded = RoundTrip(*source);
    // The first two bytes hold the ident, which may differ between the two objects. All bytes
    // after it must match, so this single comparison covers the settings not checked one by one
    // below.
    EXPECT_EQ(Record(*loaded).mid(2), record.mid(2)) << "the same record but for its ident";
    const auto* copy = ObjectAs<TKClass_ReportDataSource>(loaded.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->NewPropertyRemoveDuplicateLines);
    EXPECT_EQ(copy->SampleGDConnect(), sgdc_top);
    EXPECT_EQ(copy->MFrameObjIndex(), 4);
    EXPECT_EQ(copy->TableSelection()->ExpressionMacro(), u"$WAS:PH$>7"_s);
    // Since the line options are not in the record, the loaded source has to make its own.
    EXPECT_NE(copy->ReportLineOptions(), nullptr);
}

TEST_F(ReportDataSourceTest, ReportsThatRemovedDuplicatesInEveryColumnRemoveDuplicateRows)
{
    // With every column removing duplicates, the load turns this into removal of whole duplicate
    // rows and clears the option in each column, so {true, true, true} ends as three times false.
    TKOwned<TK_Kolvex> all = StoredBeforeDuplicateLines({true, true, true});
    const auto* report = ObjectAs<TKClass_Report>(all.get());
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->ReportDataSource()->NewPropertyRemoveDuplicateLines);
    EXPECT_TRUE(report->ReportDataSource()->RemoveDuplicateLines());
    EXPECT_EQ(DuplicateOptions(*report), (QList<bool>{false, false, false}));

    // One column without the option is enough to stop the migration: {true, false, true} comes
    // back unchanged and rows are not removed as a whole.
    TKOwned<TK_Kolvex> two = StoredBeforeDuplicateLines({true, false, true});
    report = ObjectAs<TKClass_Report>(two.get());
    EXPECT_FALSE(report->ReportDataSource()->RemoveDuplicateLines());
    EXPECT_EQ(DuplicateOptions(*report), (QList<bool>{true, false, true}));

    // A stored RemoveDuplicateLines is left as stored, whatever the columns do.
    TKClass_Report* current = NewReport();
    // The only column has the option set, so this report would qualify for migration. The stored
    // value false still wins, because the record holds the property.
    current->ReportCols()->Col(0)->ColParams()->SetRemoveDuplicateEntrys(true);
    TKOwned<TK_Kolvex> kept = RoundTrip(*current);
    report = ObjectAs<TKClass_Report>(kept.get());
    EXPECT_FALSE(report->ReportDataSource()->RemoveDuplicateLines());
    EXPECT_EQ(DuplicateOptions(*report), QList<bool>{true});
}

TEST_F(ReportDataSourceTest, TheTreeByDescriptorAndKind)
{
    TKClass_Report* report = NewReport();
    TKClass_ReportDataSource* source = report->ReportDataSource();
    // The name makes the selector recognisable in the tree: it appears under LAYERS, while for
    // ->SMPREP the pre-selection is shown without anything below it.
    source->PreSelection()->Selectors()->AddSelector()->SetSelectorName(u"Dry"_s);
    source->SetDataSource(u"->SMPREP"_s);
    EXPECT_EQ(TreeShape(*source), u"Data source(Line options Pre-selection Post-selection)"_s);
    source->SetDataSource(u"LAYERS"_s);
    EXPECT_EQ(TreeShape(*source), u"Data source(Line options Selectors(Dry) Post-selection)"_s);
    // The descriptor is still LAYERS, so the loss of all child nodes comes from the report type
    // and calculation type alone.
    report->SetReportType(grfrp_calculated);
    report->SetCalcReportType(grfcrp_YearStatistic);
    EXPECT_EQ(TreeShape(*source), u"Data source"_s);
}

TEST_F(ReportDataSourceTest, SelectionsTheReportApplies)
{
    TKClass_ReportDataSource* source = NewReport()->ReportDataSource();
    TStringList list;
    source->GetSummarySelectorList(list);
    EXPECT_TRUE(list.ToQStringList().isEmpty());
    // WAS is used twice and BOD once, so that the list of types further down can show that repeats
    // are dropped.
    source->TableSelection()->SetExpressionMacro(u"$WAS:PH$>7 AND $WAS:NO3$<50 AND $BOD:KF$>0"_s);
    source->PreSelection()->Selectors()->AddSelector()->SetExpressionMacro(u"$SMPNAME$='B1'"_s);
    // This selector has no expression and must leave no empty entry in the list.
    source->PreSelection()->Selectors()->AddSelector();
    source->GetSummarySelectorList(list);
    // The post-selection's expression comes first and the selectors' expressions follow, so the
    // order matters to callers that read the list by position.
    EXPECT_EQ(list.ToQStringList(),
              (QStringList{u"$WAS:PH$>7 AND $WAS:NO3$<50 AND $BOD:KF$>0"_s, u"$SMPNAME$='B1'"_s}));
    TStringList types;
    source->GetUsedDatTypes(types);
    // A type is the part of a field name before the colon. $WAS:PH$ and $WAS:NO3$ together give
    // WAS once, $BOD:KF$ gives BOD, and $SMPNAME$ has no colon and adds nothing. The types stand
    // in the order of their first use, not sorted.
    EXPECT_EQ(types.ToQStringList(), (QStringList{u"WAS"_s, u"BOD"_s}));
}

// A selector shows its object choice only where the report reads measured values.
TEST_F(ReportDataSourceTest, SelectorsAskTheDataSourceThatHoldsThem)
{
    TKClass_ReportDataSource* source = NewReport()->ReportDataSource();
    TKClass_Selector* selector = source->PreSelection()->Selectors()->AddSelector();
    // The descriptor is compared with regard to case, so ->smprep does not count as ->SMPREP. The
    // arrow alone is not enough either, as ->UTQREP shows.
    const struct {
        const char16_t* Descriptor;
        bool Shown;
    } rows[] = {{u"->SMPREP", true}, {u"->FILREP", true}, {u"->LOCREP", true}, {u"->INVREP", true},
                {u"->smprep", false}, {u"LAYERS", false}, {u"->UTQREP", false}, {u"", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.Descriptor).toStdString());
        source->SetDataSource(QString::fromUtf16(row.Descriptor));
        // The selector is made once and never touched again, so it has to ask the data source anew
        // each time instead of remembering an earlier answer.
        EXPECT_EQ(selector->ShowSelectionObject(), row.Shown);
    }
}

// The line-options frame of the graphics primitives on the line-options node of a new data
// source, as the property editor binds it.
class ReportLineOptionsFrameTest : public TKolvexUiTest {
protected:
    // Keeps the second value of each message that carries its own ident and 100 as the first
    // value; other messages are dropped without a trace.
    class TChangeRecorder : public QObject, public IKolvexMessageReceiver {
    public:
        void HandleKolvexMessage(quint16 ident, qintptr first, qintptr second) override
        {
            if (ident == Ident && first == 100)
                Codes.append(qint32(second));
        }
        quint16 Ident = 0;
        QList<qint32> Codes;
    };

    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        // This fixture has the user-interface base and not ReportsFixture, so the classes are
        // registered through the free function. They have to be known before Params is made below.
        StartTestMessages(&RegisterReportsTestClasses);
        Recorder.Ident = RegisterKolvexMessage(QStringLiteral("Kolvex-ReportDataSourceFrameTest"));
        Handler = std::make_unique<TKolvexFrameHandler>();
        Handler->SetMsgHandler(&Recorder);
        // Handler and recorder must use the same ident, or the recorder would discard each change
        // and the test would see none.
        Handler->SetMsgIdent(Recorder.Ident);
        Params = TK_Kolvex::CreateRoot<TKClass_ReportParams>();
    }
    void TearDown() override
    {
        // Waiting events are handled while the frame handler and the report still exist. The
        // handler goes before Params, because its frames edit nodes that Params owns, and messages
        // stop only after both are gone.
        ProcessEvents();
        Handler.reset();
        Params.reset();
        StopTestMessages();
        TKolvexUiTest::TearDown();
    }
    static void Click(QAbstractButton* button)
    {
        // Qt's check boxes and radio buttons react only to clicks on their indicator or label. A
        // click in the middle of a wide button could miss both, so this one lands near the left
        // edge at half height.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        ProcessEvents();
    }

    // Declared before Handler, which is given its address, so the recorder is destroyed after the
    // handler.
    TChangeRecorder Recorder;
    std::unique_ptr<TKolvexFrameHandler> Handler;
    TKOwned<TKClass_ReportParams> Params;
};

// The frame is found for the line-options node through the frame-class registry the program
// fills at start, and made by the frame handler as the property editor makes it.
TEST_F(ReportLineOptionsFrameTest, EachControlChangesItsProperty)
{
    // The registry has to exist before the frames are registered in it, and the count must be
    // above zero or the search below would have nothing to find.
    InitFrameClassRegistry();
    StartGraphicsPrimitivesFrames();
    ASSERT_GT(RegisterFrameClasses(), 0);
    TKClass_ReportDataSource* source = Params->Report()->ReportDataSource();
    ASSERT_EQ(FrameClassRegistry()->FindClass(source->ReportLineOptions(), nullptr),
              FrameClassOf<TKFRM_ReportLineOptions>());
    QWidget host;
    host.resize(600, 400);
    qint32 height = 0;
    Handler->MakePropertyFrame(&host, source->ReportLineOptions(), nullptr, height);
    host.show();
    ProcessEvents();
    // The handler puts the frame somewhere below the host, so it is looked up by its type.
    auto* frame = host.findChild<TKFRM_ReportLineOptions*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_GT(height, 0);
    ASSERT_EQ(frame->DataSource(), source);
    EXPECT_TRUE(frame->RBAll->isChecked());
    // Filling the controls from the data source must not count as a change; only what the user
    // does may send a message.
    EXPECT_TRUE(Recorder.Codes.isEmpty());

    Click(frame->CBCheckEmpty);
    EXPECT_TRUE(source->RemoveEmptyLines());
    // Selecting the old text lets the typed 4 replace it. The field counts columns from 1 and the
    // property from 0, so 4 is stored as 3.
    frame->EDCheckCol->selectAll();
    QTest::keyClicks(frame->EDCheckCol, QStringLiteral("4"));
    ProcessEvents();
    EXPECT_EQ(source->EmptyCheckCol(), 3) << "shown from 1, stored from 0";
    Click(frame->CBRemIL);
    EXPECT_TRUE(source->RemoveDuplicateLines());
    Click(frame->CBRemWMes);
    EXPECT_TRUE(source->RemoveEmptyMeasurementLines());
    // RBAll is checked from the start, so clicking it first would change nothing. Going to RBTop
    // and back shows that both buttons write their value.
    Click(frame->RBTop);
    EXPECT_EQ(source->SampleGDConnect(), sgdc_top);
    Click(frame->RBAll);
    EXPECT_EQ(source->SampleGDConnect(), sgdc_all);
    // The loop below would pass on an empty list, so at least one recorded change is required
    // first.
    ASSERT_FALSE(Recorder.Codes.isEmpty());
    for (const qint32 code : std::as_const(Recorder.Codes))
        EXPECT_EQ(code, 203);
    // The host is a local and is destroyed when this function ends, before TearDown releases the
    // handler. The frames are therefore cleared while their parent still exists, and the registry
    // they came from is freed after them.
    Handler->ClearFrames();
    FreeFrameClassRegistry();
}

} // namespace
} // namespace TK_ReportDataSource_test
