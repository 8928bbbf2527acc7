// The report frames: a column's title typed as simple or formatted text on the column
// parameters above the heading node, and the statistic location data inside and outside a
// multi-object frame.
#include "graphics/charts/frames/FRM_ReportColHeaderText.h"
#include "graphics/charts/frames/FRM_ReportStatLocData.h"

#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_ReportColParams.h"
#include "tests/graphics/charts/frames/AxisFrames_fixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKFRM_BasicRTF.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ReportFrames_test {
namespace {

// Drives the two report frames with key presses and clicks, then compares what the widgets show,
// what the model object stores and which change codes were reported. TakeCodes hands over the
// codes collected so far and empties the list, so a step has to consume its own codes before the
// next one is judged. SelectHeading fills Columns and has to run before a test reads it; the tests
// that need no tree open their frame directly on an object.
class ReportFramesTest : public AxisFramesFixture {
protected:
    // A column list shown in the tree and the frame of its column's heading node.
    TKFRM_ReportColHeaderText* SelectHeading()
    {
        // Keep takes over the new root and hands it back under a general type, hence the cast.
        // Columns itself owns nothing.
        Columns = static_cast<TKClass_TestReportColumns*>(Keep(TK_Kolvex::CreateRoot<TKClass_TestReportColumns>()));
        // The cast gives nullptr when the selected node shows no frame or one of another kind, so
        // callers check the result before using it.
        return dynamic_cast<TKFRM_ReportColHeaderText*>(SelectNode(Columns->Column()->ReportColHeaderText(), Columns));
    }
    // Types the lines into the memo as a user does, Enter between them.
    static void TypeLines(QWidget* memo, const QStringList& lines)
    {
        memo->setFocus();
        // Empties the memo first. Without this the second row would type behind the first row's
        // text.
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_Delete);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Enter goes before each line but the first, so n lines get n - 1 breaks. An empty
            // entry types no characters: "A", "", "B" becomes A, Enter, Enter, B and is expected
            // as "A\r\rB".
            if (i > 0)
                QTest::keyClick(memo, Qt::Key_Return);
            QTest::keyClicks(memo, lines.at(i));
        }
    }

    TKClass_TestReportColumns* Columns = nullptr;
};

TEST_F(ReportFramesTest, ATypedTitleIsStoredWithOneCRBetweenItsLines)
{
    struct TRow {
        const char* Name;
        QStringList Typed;
        QString Stored;
    };
    // Breaks and blanks at the end are dropped, those inside are kept: "Depth  ", an empty line
    // and "  " are stored as plain "Depth", while the empty line between A and B survives as two
    // CRs.
    const TRow rows[] = {
        {"one line", {u"Depth"_s}, u"Depth"_s},
        {"two lines", {u"Depth"_s, u"in m"_s}, u"Depth\rin m"_s},
        {"three lines", {u"Sample"_s, u"depth"_s, u"[m]"_s}, u"Sample\rdepth\r[m]"_s},
        {"trailing blanks and line breaks", {u"Depth  "_s, u""_s, u"  "_s}, u"Depth"_s},
        {"a blank line inside", {u"A"_s, u""_s, u"B"_s}, u"A\r\rB"_s},
    };
    TKFRM_ReportColHeaderText* frame = SelectHeading();
    ASSERT_NE(frame, nullptr) << "the heading node shows its frame in the properties panel";
    TKClass_ReportColParams* column = Columns->Column();
    EXPECT_EQ(frame->ColumnParams(), column);
    // isVisibleTo asks whether the panel would show if the frame did, so the check does not depend
    // on the window being on screen.
    EXPECT_TRUE(frame->pan_Simple->isVisibleTo(frame));
    EXPECT_FALSE(frame->pan_RTF->isVisibleTo(frame));
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // Set again for each row, because the row before has cleared it and the check after typing
        // would otherwise prove nothing.
        column->TitleTranslated = true;
        TypeLines(frame->TextMemo, row.Typed);
        EXPECT_EQ(column->ColumnTitle(), row.Stored);
        EXPECT_FALSE(column->TitleTranslated) << "the translated title is forgotten";
        ExpectOnly(202);
        // Shown again: one memo line per stored line.
        frame->SetupEdits();
        // replace works in place, so it runs on a copy and the row's stored text stays as it was
        // for the other checks.
        EXPECT_EQ(frame->TextMemo->toPlainText(), QString(row.Stored).replace(u'\r', u'\n'));
        EXPECT_TRUE(TakeCodes().isEmpty());
    }
}

TEST_F(ReportFramesTest, StoredTitlesShowOneMemoLinePerLineBreak)
{
    struct TRow {
        const char* Name;
        QString Stored;
        QString Shown;
    };
    const TRow rows[] = {
        {"lone CR", u"Depth\rin m"_s, u"Depth\nin m"_s},
        {"CR LF", u"Depth\r\nin m"_s, u"Depth\nin m"_s},
        {"three lines", u"a\rb\rc"_s, u"a\nb\nc"_s},
    };
    TKOwned<TKClass_ReportColParams> column = TK_Kolvex::CreateRoot<TKClass_ReportColParams>();
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // The rows share one column, so the title is stored first and the frame opened afterwards
        // to read it.
        column->SetColumnTitle(row.Stored);
        auto* frame = Open<TKFRM_ReportColHeaderText>(column->ReportColHeaderText());
        EXPECT_EQ(frame->TextMemo->toPlainText(), row.Shown);
        // For "CR LF" the model keeps both characters although the memo shows a single break;
        // opening a frame must not normalise the stored text.
        EXPECT_EQ(column->ColumnTitle(), row.Stored) << "showing changes nothing";
        EXPECT_TRUE(TakeCodes().isEmpty());
    }
}

TEST_F(ReportFramesTest, SimpleOrFormattedTitleSwapsThePanels)
{
    TKFRM_ReportColHeaderText* frame = SelectHeading();
    ASSERT_NE(frame, nullptr);
    TKClass_ReportColParams* column = Columns->Column();
    EXPECT_EQ(frame->SubFrameRTF->GetPropertyClassObject(), column) << "the rich text edits the column";
    // Raised by hand so that the click below can be seen to clear it.
    column->TitleTranslated = true;

    Click(frame->RBRTF);
    EXPECT_TRUE(column->UseRTFColumnTitle());
    EXPECT_TRUE(frame->pan_RTF->isVisibleTo(frame));
    EXPECT_FALSE(frame->pan_Simple->isVisibleTo(frame));
    EXPECT_FALSE(column->TitleTranslated);
    // Comparing the whole list also proves that the click reports once and not twice.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});

    frame->SubFrameRTF->LMDRE->setFocus();
    QTest::keyClicks(frame->SubFrameRTF->LMDRE, u"Depth"_s);
    // The RTF source wraps the typed word in control words, so the test looks for the word and
    // does not compare the whole text.
    EXPECT_TRUE(column->GetColumnTitleRTF().contains(u"Depth"_s));
    ExpectOnly(202);

    Click(frame->RBSimple);
    EXPECT_FALSE(column->UseRTFColumnTitle());
    EXPECT_TRUE(frame->pan_Simple->isVisibleTo(frame));
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});

    // Filled again the stored kind decides.
    column->SetUseRTFColumnTitle(true);
    // The kind was changed in the model behind the frame's back. SetupEdits has to move the button
    // and the panel to it without treating its own changes as input from the user.
    frame->SetupEdits();
    EXPECT_TRUE(frame->RBRTF->isChecked());
    EXPECT_TRUE(frame->pan_RTF->isVisibleTo(frame));
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(ReportFramesTest, AHeadingWithoutColumnShowsAndChangesNothing)
{
    // Created as a root, the heading has no column above it, which is the case ColumnParams
    // answers with nullptr.
    TK_Kolvex* lone = Keep(TK_Kolvex::CreateRoot<TKClass_ReportColHeaderText>());
    auto* frame = Open<TKFRM_ReportColHeaderText>(lone);
    EXPECT_EQ(frame->ColumnParams(), nullptr);
    EXPECT_FALSE(frame->RBRTF->isEnabled());
    EXPECT_FALSE(frame->pan_Simple->isVisibleTo(frame));
    EXPECT_FALSE(frame->pan_RTF->isVisibleTo(frame));
    // A disabled button ignores the mouse, but setChecked and setPlainText still change the
    // widgets and emit their signals. The frame has to get through both without a column to write
    // to.
    frame->RBRTF->setChecked(true);
    frame->TextMemo->setPlainText(u"Depth"_s);
    EXPECT_TRUE(TakeCodes().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Statistic location data

TEST_F(ReportFramesTest, OnlyAReportInAMultiObjectFrameMayCombineItsPoints)
{
    struct TRow {
        const char* Name;
        quint16 GroupKind;
        bool Enabled;
    };
    const TRow rows[] = {
        {"multi-object frame", KLOT_MObjectFrame, true},
        {"single-object frame", KLOT_SObjectFrame, false},
        {"plain group", KLOT_EGroup, false},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        auto* group = static_cast<TKClass_TestGroup*>(Keep(TK_Kolvex::CreateRoot<TKClass_TestGroup>()));
        // The kind is set before the report is added and shown, because the frame judges the
        // surrounding group when it is filled.
        group->Basic()->SetIdent(row.GroupKind);
        auto* report = ObjectAs<TKClass_TestReport>(
            group->GroupObjects()->AddClassToCollection(ClassOf<TKClass_TestReport>()));
        ASSERT_NE(report, nullptr);
        TKClass_TestReportStat* stat = report->Stat();
        // Switched on in every row, so a false value further down can only come from the frame
        // having switched it off.
        stat->SetMergeAllMFrameObjects(true);
        auto* frame = dynamic_cast<TKFRM_ReportStatLocData*>(SelectNode(stat, report));
        ASSERT_NE(frame, nullptr) << "the statistic parameters show their frame in the properties panel";
        EXPECT_EQ(frame->GR1->title(), u"Combine all measurement points"_s);
        EXPECT_EQ(frame->LB1->text(), u"All measurement points of a multi object frame"_s);
        EXPECT_EQ(frame->CB1->isEnabled(), row.Enabled);
        EXPECT_EQ(frame->CB1->isChecked(), row.Enabled);
        EXPECT_EQ(stat->MergeAllMFrameObjects(), row.Enabled) << "outside a multi-object frame it is switched off";
        EXPECT_TRUE(TakeCodes().isEmpty()) << "without a change report";
        // Only the multi-object row has an enabled box. It starts checked, so one click clears the
        // flag and reports 203.
        if (row.Enabled) {
            Click(frame->CB1);
            EXPECT_FALSE(stat->MergeAllMFrameObjects());
            EXPECT_EQ(TakeCodes(), QList<qintptr>{203});
        }
        // Takes the node out of the properties panel before the next row builds and selects its
        // own report.
        Handler->SetPropertyObject(nullptr);
    }
}

} // namespace
} // namespace ReportFrames_test
