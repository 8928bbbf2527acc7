/*
 * Checks the message box functions by opening real modal dialogs and comparing what was shown and
 * returned with fixed expectations. A modal call blocks until its dialog closes, so a test first
 * queues clicks, a key press or a callback in a TModalDialogDriver and then makes the call. The
 * driver answers the dialog and keeps a record of its text, buttons, icon and geometry, which the
 * test reads afterwards. The cases run from text wrapping and button choice through Escape, help
 * and silent mode to placement on the desktop or main form.
 */
#include "ui/forms/KolvexMsgBox.h"

#include "core/messages/MessageText.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/UiContext.h"

#include <QtTest/QTest>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace KolvexMsgBox_test {
namespace {

class MsgBoxTest : public TKolvexUiTest {
protected:
    // Shows the question and returns what the driver saw; clicks the caption.
    TModalDialogRecord Ask(TMsgDlgButtons buttons, TMsgDlgBtn defaultButton, const QString& click,
                           TModalResult* result = nullptr)
    {
        TModalDialogDriver driver;
        // Must be queued before MsgBoxAsk, which returns only once the dialog has been answered.
        driver.ExpectClick(click);
        const TModalResult r = MsgBoxAsk(QStringLiteral("Delete the borehole?"), QStringLiteral("Question"), buttons,
                                         defaultButton, mtConfirmation);
        if (result)
            *result = r;
        // A fatal ASSERT needs a void function, so this is an EXPECT. If nothing was recorded,
        // value(0) still yields a default-constructed record instead of reading out of bounds.
        EXPECT_EQ(driver.Records().size(), 1);
        return driver.Records().value(0);
    }
};

TEST_F(MsgBoxTest, LongLinesAreWrappedAtSixtyCharactersAtBlanks)
{
    // The loop stops at 154 characters (22 times 7) and truncation leaves 150: 21 whole words with
    // their blanks plus "sam". A ninth word would end at character 62, so breaking after the
    // eighth blank gives lines of 56, 56 and 38.
    QString words;
    while (words.size() < 150)
        words += QStringLiteral("sample ");
    words.truncate(150);
    // Without a blank there is no place to break, so these 100 characters must stay on one line
    // although they exceed the limit.
    const QString noBreak(100, u'x');
    TModalDialogDriver driver;
    driver.ExpectClick(QStringLiteral("OK"));
    driver.ExpectClick(QStringLiteral("OK"));
    MsgBoxOK(words, QStringLiteral("Notice"), mtInformation);
    // The explicit CR LF must arrive as a single line feed, and the short second line must not be
    // merged with the first.
    MsgBoxOK(noBreak + QStringLiteral("\r\nshort"), QStringLiteral("Notice"), mtInformation);
    ASSERT_EQ(driver.Records().size(), 2);

    const QStringList lines = driver.Records()[0].Text.split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    for (const QString& line : lines) {
        EXPECT_LE(line.size(), 60);
        EXPECT_FALSE(line.isEmpty());
    }
    // Joining without a separator works only if the blank at each break is kept in one of the two
    // neighbouring lines.
    EXPECT_EQ(lines.join(QString()), words);   // broken at blanks, nothing lost
    EXPECT_EQ(driver.Records()[1].Text, noBreak + QStringLiteral("\nshort"));
}

TEST_F(MsgBoxTest, DefaultButtonIsTheGivenKindOrTheFirstShown)
{
    struct Row {
        const char* label;
        TMsgDlgButtons buttons;
        TMsgDlgBtn defaultKind;
        // The position counts from 1 among the shown buttons. Zero is kept for "no default given",
        // as the silent mode test uses it.
        quint8 ordinal;
        const char* defaultCaption;
    };
    // In the second row OK is not among the buttons, so the choice falls back to position 1, Yes.
    // In the "Yes to all" row the default is the last of five buttons, hence 5.
    const Row rows[] = {
        {"Cancel of Yes/No/Cancel", {mbYes, mbNo, mbCancel}, mbCancel, 3, "Cancel"},
        {"OK not shown", {mbYes, mbNo, mbCancel}, mbOK, 1, "&Yes"},
        {"No of Yes/No", {mbYes, mbNo}, mbNo, 2, "&No"},
        {"Cancel of OK/Cancel", {mbOK, mbCancel}, mbCancel, 2, "Cancel"},
        {"Retry of Abort/Retry/Ignore", {mbAbort, mbRetry, mbIgnore}, mbRetry, 2, "&Retry"},
        {"All", {mbYes, mbNo, mbAll}, mbAll, 3, "All"},
        {"Yes to all", {mbYes, mbNo, mbAll, mbNoToAll, mbYesToAll}, mbYesToAll, 5, "Yes to &All"},
        {"No to all", {mbYes, mbNoToAll}, mbNoToAll, 2, "N&o to All"},
    };
    for (const Row& row : rows) {
        // The number is checked on its own first, then the dialog, so a failure shows whether the
        // calculation or its use went wrong.
        EXPECT_EQ(MsgDlgDefaultButtonNo(row.buttons, row.defaultKind), row.ordinal) << row.label;
        const QString caption = QString::fromUtf8(row.defaultCaption);
        const TModalDialogRecord shown = Ask(row.buttons, row.defaultKind, caption);
        EXPECT_EQ(shown.DefaultButton, caption) << row.label;
        // Focus is checked as well as the default mark, because Qt tracks the two separately.
        EXPECT_EQ(shown.FocusButton, caption) << row.label;
    }
}

TEST_F(MsgBoxTest, ButtonCaptionsComeFromTheMessageTexts)
{
    const TModalDialogRecord shown = Ask({mbYes, mbNo, mbCancel}, mbCancel, QStringLiteral("Cancel"));
    EXPECT_EQ(shown.Buttons.size(), 3);
    for (const char* caption : {"&Yes", "&No", "Cancel"})
        EXPECT_TRUE(shown.Buttons.contains(QString::fromLatin1(caption))) << caption;
    EXPECT_EQ(shown.Title, QStringLiteral("Question"));
    EXPECT_EQ(shown.Text, QStringLiteral("Delete the borehole?"));
    EXPECT_EQ(shown.Icon, QStringLiteral("question"));

    // The language current at the call.
    RegisterFallbackMessageText(1729, QStringLiteral("&Ja"));
    RegisterFallbackMessageText(1730, QStringLiteral("&Nein"));
    TModalResult result = mrNone;
    // The texts were replaced after the first dialog had been shown, so finding the new captions
    // proves they are looked up per call and not kept. The answer is still mrNo, since it follows
    // the button kind and not its caption.
    const TModalDialogRecord german = Ask({mbYes, mbNo}, mbYes, QStringLiteral("&Nein"), &result);
    EXPECT_TRUE(german.Buttons.contains(QStringLiteral("&Ja")));
    EXPECT_EQ(result, mrNo);
}

TEST_F(MsgBoxTest, EveryButtonGivesItsModalResult)
{
    struct Row {
        TMsgDlgBtn kind;
        TModalResult result;
    };
    const Row rows[] = {{mbYes, mrYes},       {mbNo, mrNo},           {mbOK, mrOk},           {mbCancel, mrCancel},
                        {mbAbort, mrAbort},   {mbRetry, mrRetry},     {mbIgnore, mrIgnore},   {mbAll, mrAll},
                        {mbNoToAll, mrNoToAll}, {mbYesToAll, mrYesToAll}, {mbClose, mrClose}};
    // The set holds the eleven kinds of the table, and each pass shows all of them but clicks a
    // different one. Help is left out because it does not end the dialog.
    TMsgDlgButtons all;
    for (const Row& row : rows)
        all.Include(row.kind);
    for (const Row& row : rows) {
        TModalDialogDriver driver;
        driver.Expect([&row](QWidget* dialog, const TModalDialogRecord& record) {
            EXPECT_EQ(record.Buttons.size(), 11);
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            // The caption is empty for a kind without a message text of its own. The button is
            // then found through QMessageBox, whose text is what the driver has to match.
            QString caption = MsgDlgButtonCaption(row.kind);
            if (caption.isEmpty())
                caption = box->button(QMessageBox::Close)->text();   // Close keeps Qt's caption
            EXPECT_TRUE(TModalDialogDriver::ClickButton(dialog, caption)) << caption.toStdString();
        });
        EXPECT_EQ(MsgBoxShow(QStringLiteral("Choose"), QStringLiteral("All buttons"), mtCustom, all, 0, 0, -1, -1,
                             ewpt_Center),
                  row.result)
            << int(row.kind);
        // The mapping function must agree with what the dialog really returned for the same kind.
        EXPECT_EQ(MsgDlgButtonResult(row.kind), row.result);
    }
}

TEST_F(MsgBoxTest, HelpShowsTheHelpContextAndKeepsTheDialogOpen)
{
    TModalDialogDriver driver;
    driver.Expect([this](QWidget* dialog, const TModalDialogRecord&) {
        // Two clicks in one callback: after Help the dialog must still be visible and the topic
        // recorded exactly once, and the click on OK then lets the blocked call return.
        EXPECT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("&Help")));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(Help.Topics, QList<qint32>{4242});
        EXPECT_TRUE(TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK")));
    });
    EXPECT_EQ(MsgBoxShow(QStringLiteral("Text"), QStringLiteral("Caption"), mtInformation, {mbOK, mbHelp}, 0, 4242, -1,
                         -1, ewpt_Center),
              mrOk);
}

TEST_F(MsgBoxTest, DialogKindsChooseTheIcon)
{
    struct Row {
        TMsgDlgType type;
        const char* icon;
    };
    const Row rows[] = {{mtWarning, "warning"},
                        {mtError, "error"},
                        {mtInformation, "information"},
                        {mtConfirmation, "question"},
                        {mtCustom, "none"}};
    // The numeric values are pinned too, so reordering the enumeration fails here even if the
    // icons still match.
    EXPECT_EQ(int(mtWarning), 0);
    EXPECT_EQ(int(mtError), 1);
    EXPECT_EQ(int(mtInformation), 2);
    EXPECT_EQ(int(mtConfirmation), 3);
    for (const Row& row : rows) {
        TModalDialogDriver driver;
        driver.ExpectClick(QStringLiteral("OK"));
        MsgBoxOK(QStringLiteral("x"), QStringLiteral("y"), row.type);
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Icon, QString::fromLatin1(row.icon)) << int(row.type);
    }
}

TEST_F(MsgBoxTest, EscapeGivesTheNegativeAnswer)
{
    struct Row {
        TMsgDlgButtons buttons;
        TModalResult result;
    };
    // Cancel wins over No, No is taken when there is no Cancel, and a lone OK answers for itself.
    // The default passed below is Yes, so a result of mrYes would mean Escape had confirmed the
    // question.
    const Row rows[] = {{{mbYes, mbNo, mbCancel}, mrCancel}, {{mbYes, mbNo}, mrNo}, {{mbOK}, mrOk}};
    for (const Row& row : rows) {
        TModalDialogDriver driver;
        driver.ExpectKey(Qt::Key_Escape);
        EXPECT_EQ(MsgBoxAsk(QStringLiteral("?"), QStringLiteral("?"), row.buttons, mbYes, mtConfirmation), row.result);
    }
}

TEST_F(MsgBoxTest, SilentModeShowsNothingAndGivesTheNegativeAnswer)
{
    UiContext::Get().SetSilentMode(true);
    struct Row {
        const char* label;
        TMsgDlgButtons buttons;
        quint8 defaultButtonNo;
        TModalResult result;
    };
    // The first two rows name Yes as default and must still give Cancel or No. Without either,
    // position 2 of Abort, Retry, Ignore gives Retry. Position 0 names no default, so OK is taken,
    // else Yes, else the first button.
    const Row rows[] = {
        {"Cancel when shown", {mbYes, mbNo, mbCancel}, 1, mrCancel},
        {"else No", {mbYes, mbNo}, 1, mrNo},
        {"else the default button", {mbAbort, mbRetry, mbIgnore}, 2, mrRetry},
        {"Qt's default: OK", {mbOK, mbHelp}, 0, mrOk},
        {"Qt's default: Yes", {mbYes, mbAll}, 0, mrYes},
        {"Qt's default: the first", {mbAbort, mbIgnore}, 0, mrAbort},
    };
    // Nothing is queued, so a dialog that did open would have to appear in one of the two lists
    // checked at the end.
    TModalDialogDriver driver(200);
    for (const Row& row : rows) {
        EXPECT_EQ(MsgBoxShow(QStringLiteral("?"), QStringLiteral("?"), mtConfirmation, row.buttons, row.defaultButtonNo,
                             0, -1, -1, ewpt_Center),
                  row.result)
            << row.label;
    }
    MsgBoxResOK(1651, 1652, mtError);
    EXPECT_TRUE(driver.Records().isEmpty());
    EXPECT_TRUE(driver.Unexpected().isEmpty());
}

TEST_F(MsgBoxTest, TextIsShownAsPlainText)
{
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        // QMessageBox starts with Qt::AutoText, which would render these tags as markup. The
        // format is checked directly because the text property holds the same raw string either
        // way.
        EXPECT_EQ(qobject_cast<QMessageBox*>(dialog)->textFormat(), Qt::PlainText);
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("OK"));
    });
    MsgBoxOK(QStringLiteral("<b>Layer</b> & <i>depth</i>"), QStringLiteral("Caption"), mtWarning);
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_EQ(driver.Records()[0].Text, QStringLiteral("<b>Layer</b> & <i>depth</i>"));
}

TEST_F(MsgBoxTest, FormattedWrappersFormatTheMessageText)
{
    RegisterFallbackMessageText(9200, QStringLiteral("The file %s has %d layers"));
    RegisterFallbackMessageText(9201, QStringLiteral("Import"));
    TModalDialogDriver driver;
    driver.ExpectClick(QStringLiteral("OK"));
    driver.ExpectClick(QStringLiteral("&No"));
    driver.ExpectClick(QStringLiteral("OK"));
    // The arguments mix a string for %s and an integer for %d, and both the text and the title
    // come from message numbers.
    MsgBoxFmtResOK(9200, {QStringLiteral("B1.KLO"), 3}, 9201, mtInformation);
    EXPECT_EQ(MsgBoxFmtResAsk(9200, {QStringLiteral("B2.KLO"), 4}, 9201, {mbYes, mbNo}, mbYes, mtConfirmation), mrNo);
    MsgBoxFmtOK(QStringLiteral("%d of %d"), {1, 2}, QStringLiteral("Count"), mtInformation);
    ASSERT_EQ(driver.Records().size(), 3);
    EXPECT_EQ(driver.Records()[0].Text, QStringLiteral("The file B1.KLO has 3 layers"));
    EXPECT_EQ(driver.Records()[0].Title, QStringLiteral("Import"));
    EXPECT_EQ(driver.Records()[1].Text, QStringLiteral("The file B2.KLO has 4 layers"));
    EXPECT_EQ(driver.Records()[2].Text, QStringLiteral("1 of 2"));
}

TEST_F(MsgBoxTest, ADialogAtTheLowerRightCornerIsPulledOntoTheDesktop)
{
    const QRect desk = DesktopRectAt(QPoint(0, 0));
    TModalDialogDriver driver;
    driver.ExpectClick(QStringLiteral("OK"));
    // The requested point is the last pixel of the desktop, so nearly the whole dialog would lie
    // outside it.
    MsgBoxPosOK(QStringLiteral("Corner"), QStringLiteral("Caption"), mtInformation,
                QPoint(desk.width() - 1, desk.height() - 1));
    ASSERT_EQ(driver.Records().size(), 1);
    const QRect shown = driver.Records()[0].Geometry;
    // The sum of x and width is used because QRect::right() is one less. On a desktop of 1920 by
    // 1080 the dialog would end at 1920 across and, with the margin of 5, at 1075 down.
    EXPECT_EQ(shown.x() + shown.width(), desk.width());
    EXPECT_EQ(shown.y() + shown.height(), desk.height() - 5);

    // With a main form the bottom limit is the main form's bottom edge.
    TKolvexMainWindowStub* main = MainWindow();
    main->setGeometry(0, 0, 500, 400);
    ProcessEvents();
    // setGeometry places the client area, while the limit follows the outer frame, so the frame is
    // read back after the events have been processed.
    const QRect mainFrame = main->frameGeometry();
    driver.ExpectClick(QStringLiteral("OK"));
    MsgBoxResPosOK(1651, 1651, mtInformation, QPoint(desk.width() - 1, desk.height() - 1));
    ASSERT_EQ(driver.Records().size(), 2);
    const QRect above = driver.Records()[1].Geometry;
    EXPECT_EQ(above.y() + above.height(), mainFrame.y() + mainFrame.height() - 5);
}

TEST_F(MsgBoxTest, APointWithoutYCentresTheDialogOnTheMainForm)
{
    TKolvexMainWindowStub* main = MainWindow();
    main->setGeometry(40, 30, 600, 420);
    ProcessEvents();
    const QRect frame = main->frameGeometry();
    TModalDialogDriver driver;
    driver.ExpectClick(QStringLiteral("&Yes"));
    // A y of -1 marks the point as not given, so the x of 100 is ignored too.
    MsgBoxAskPos(QStringLiteral("Centre"), QStringLiteral("Caption"), {mbYes, mbNo}, mbYes, QPoint(100, -1),
                 mtConfirmation, ewpt_Center);
    ASSERT_EQ(driver.Records().size(), 1);
    const QRect shown = driver.Records()[0].Geometry;
    // One pixel of tolerance covers the integer rounding of QRect::center() for even and odd
    // sizes.
    EXPECT_LE(std::abs(shown.center().x() - frame.center().x()), 1);
    EXPECT_LE(std::abs(shown.center().y() - frame.center().y()), 1);
}

TEST_F(MsgBoxTest, TheDefaultPlaceIsTheDialogCentrePoint)
{
    TKolvexMainWindowStub* main = MainWindow();
    main->setGeometry(0, 0, 700, 500);
    main->activateWindow();
    // Activation is asynchronous, so the centre point is read only once the window is really
    // active, and before the message box opens.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    const QPoint centre = GetDialogCenterPoint();
    TModalDialogDriver driver;
    driver.ExpectClick(QStringLiteral("OK"));
    MsgBoxOK(QStringLiteral("Centred"), QStringLiteral("Caption"), mtInformation);
    ASSERT_EQ(driver.Records().size(), 1);
    const QRect shown = driver.Records()[0].Geometry;
    // The integer division must match the placement code: a width of 301 moves the dialog 150 to
    // the left.
    EXPECT_EQ(shown.x(), centre.x() - shown.width() / 2);
    EXPECT_EQ(shown.y(), centre.y() - shown.height() / 2);
}

} // namespace
} // namespace KolvexMsgBox_test
