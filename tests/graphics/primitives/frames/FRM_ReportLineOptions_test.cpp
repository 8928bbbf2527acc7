/*
 * Tests the frame for the line options of a report, whose values live not in the bound node but in
 * the data source above it. The fixture builds that source with its child node, binds the frame to
 * the child and records the change messages. The tests click and type, then read the numbered
 * properties of the source and compare the reported codes. A last check binds the frame to an
 * object without such a parent.
 */
#include "graphics/primitives/frames/FRM_ReportLineOptions.h"

#include "core/messages/KolvexMessages.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

// The report data source and its line-options node as the report subsystem stores them.
class TKStandIn_ReportDataSource : public TK_Kolvex {
    TK_DECLARE_CLASS(TKStandIn_ReportDataSource, TK_Kolvex)
protected:
    TKStandIn_ReportDataSource() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // The numbers are the slots the tests read: 5 for removing empty lines, 6 for the column
        // to check, 10 and 11 for two further ticks, 15 for the choice between RBAll and RBTop.
        // The ticks are byte properties too, accessed through the Boolean calls.
        InitProperty(ClassOf<TK_PropertyByte>(), 5);
        InitProperty(ClassOf<TK_PropertyByte>(), 6);
        InitProperty(ClassOf<TK_PropertyByte>(), 10);
        InitProperty(ClassOf<TK_PropertyByte>(), 11);
        InitProperty(ClassOf<TK_PropertyByte>(), 15);
        // The node the frame is bound to; it sits below the source, so the frame has to go up one
        // level to find the values.
        InitKolvexClass(ClassOf<TK_Kolvex>(), 17);
    }
};

namespace FRM_ReportLineOptions_test {
namespace {

class TChangeRecorder : public QObject, public IKolvexMessageReceiver {
public:
    void HandleKolvexMessage(quint16 ident, qintptr first, qintptr second) override
    {
        // Lets through just this fixture's change reports, so the exact lists compared below are
        // not upset by other messages.
        if (ident == Ident && first == 100)
            Codes.append(qint32(second));
    }
    quint16 Ident = 0;
    QList<qint32> Codes;
};

class ReportLineOptionsTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        StartTestMessages([] {
            RegisterMessageClasses();
            RegisterGraphicsPrimitivesClasses();
            // Has to run before CreateRoot below can build the source.
            RegisterModelClass<TKStandIn_ReportDataSource>(245);
        });
        Recorder.Ident = RegisterKolvexMessage(QStringLiteral("Kolvex-ReportLineOptionsTest"));
        Handler = std::make_unique<TKolvexFrameHandler>();
        Handler->SetMsgHandler(&Recorder);
        Handler->SetMsgIdent(Recorder.Ident);
        Source = TK_Kolvex::CreateRoot<TKStandIn_ReportDataSource>();
    }
    void TearDown() override
    {
        ProcessEvents();
        // The handler is released before the source, once pending events have been delivered.
        Handler.reset();
        Source.reset();
        StopTestMessages();
        TKolvexUiTest::TearDown();
    }
    std::unique_ptr<TKFRM_ReportLineOptions> Shown()
    {
        auto frame = std::make_unique<TKFRM_ReportLineOptions>(nullptr);
        // Bound to the line-options node below the data source.
        frame->SetPropertyClassObject(Source->GetObjectAs<TK_Kolvex>(17), Handler.get());
        frame->SetupEdits();
        frame->show();
        ProcessEvents();
        // Setting controls from code must not look like a user's change.
        EXPECT_TRUE(Recorder.Codes.isEmpty()) << "filling the controls reports nothing";
        return frame;
    }

    TChangeRecorder Recorder;
    std::unique_ptr<TKolvexFrameHandler> Handler;
    TKOwned<TKStandIn_ReportDataSource> Source;
};

TEST_F(ReportLineOptionsTest, ColumnShownFromOneAndStoredFromZero)
{
    // Set before the frame is filled, as SetupEdits reads it to decide whether the column edit is
    // enabled.
    Source->SetPVBoolean(5, true);
    auto frame = Shown();
    ASSERT_EQ(frame->DataSource(), Source.get());
    EXPECT_EQ(frame->CBCheckEmpty->text(), QStringLiteral("Remove empty lines"));
    // The stored column is still 0 and is shown as 1.
    EXPECT_EQ(frame->EDCheckCol->text(), QStringLiteral("1"));
    EXPECT_TRUE(frame->EDCheckCol->isEnabled());
    EXPECT_TRUE(frame->RBAll->isChecked());

    frame->EDCheckCol->selectAll();
    QTest::keyClicks(frame->EDCheckCol, QStringLiteral("3"));
    ProcessEvents();
    // Typed 3 is stored as 3 - 1 = 2.
    EXPECT_EQ(Source->GetPVByte(6), 2);
    ASSERT_FALSE(Recorder.Codes.isEmpty());
    EXPECT_EQ(Recorder.Codes.last(), 203);

    // Unticking disables the edit and its label; the column stays.
    Recorder.Codes.clear();
    // Clicks near the left edge, where the box is drawn. The default point is the centre of the
    // widget, which can lie outside the clickable part when the control is wider than its text.
    QTest::mouseClick(frame->CBCheckEmpty, Qt::LeftButton, {}, QPoint(6, frame->CBCheckEmpty->height() / 2));
    ProcessEvents();
    EXPECT_FALSE(Source->GetPVBoolean(5));
    EXPECT_FALSE(frame->EDCheckCol->isEnabled());
    EXPECT_FALSE(frame->LBEmpty->isEnabled());
    // Unticking keeps the column, so ticking again can bring back the earlier choice.
    EXPECT_EQ(Source->GetPVByte(6), 2);
    EXPECT_EQ(Recorder.Codes, QList<qint32>({203}));
}

TEST_F(ReportLineOptionsTest, ChecksAndSampleDescriptions)
{
    auto frame = Shown();
    EXPECT_FALSE(frame->EDCheckCol->isEnabled()) << "not ticked";
    QTest::mouseClick(frame->CBRemIL, Qt::LeftButton, {}, QPoint(6, frame->CBRemIL->height() / 2));
    QTest::mouseClick(frame->CBRemWMes, Qt::LeftButton, {}, QPoint(6, frame->CBRemWMes->height() / 2));
    QTest::mouseClick(frame->RBTop, Qt::LeftButton, {}, QPoint(6, frame->RBTop->height() / 2));
    ProcessEvents();
    EXPECT_TRUE(Source->GetPVBoolean(10));
    EXPECT_TRUE(Source->GetPVBoolean(11));
    // RBTop is stored as 1 and RBAll as 0, the value a new source starts with.
    EXPECT_EQ(Source->GetPVByte(15), 1);
    QTest::mouseClick(frame->RBAll, Qt::LeftButton, {}, QPoint(6, frame->RBAll->height() / 2));
    ProcessEvents();
    EXPECT_EQ(Source->GetPVByte(15), 0);
    // One report per click, four in total, so no click is reported twice, not even when one radio
    // button releases the other.
    EXPECT_EQ(Recorder.Codes, QList<qint32>({203, 203, 203, 203}));

    // Without a data source above the object nothing is edited.
    TKOwned<TK_Kolvex> lonely = TK_Kolvex::CreateRoot<TK_Kolvex>();
    // Declared after lonely, so the frame is destroyed before the object it is bound to.
    TKFRM_ReportLineOptions other(nullptr);
    other.SetPropertyClassObject(lonely.get(), Handler.get());
    // Has to cope with a missing source: DataSource() is null, and there is nothing to fill the
    // controls from.
    other.SetupEdits();
    EXPECT_EQ(other.DataSource(), nullptr);
}

} // namespace
} // namespace FRM_ReportLineOptions_test
