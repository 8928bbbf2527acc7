/*
 * Exercises a report made of text lines: building it up, showing it in a modal dialog and writing
 * it to disk. A modal call returns only after its dialog has closed, so the tests queue handlers
 * on a TModalDialogDriver first and then open the dialog. The handlers copy what they see into
 * locals captured by reference and press a button. The expectations on those locals come after the
 * call has returned.
 */
#include "ui/forms/KolvexProtokoll.h"

#include "core/messages/EKolvexError.h"
#include "core/collections/TStringList.h"
#include "tests/support/ModalDialogDriver.h"
#include "tests/ui/forms/UiMessages_fixture.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

namespace KolvexProtokoll_test {
namespace {

void Click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

TStringList Lines(const QStringList& lines)
{
    return TStringList(lines);
}

class ProtokollTest : public TKolvexUiMessagesTest {};

TEST_F(ProtokollTest, UnderlinesFollowTheLastLineUpToFifty)
{
    struct Row {
        int Length;
        int Expected;
    };
    // The underline copies the length of the last line but stops at 50 characters: 80 gives 50, 7
    // gives 7. A line of length 0 still gets an underline entry, an empty one, so the count is 2
    // in every row.
    for (const Row row : {Row{80, 50}, Row{7, 7}, Row{50, 50}, Row{0, 0}}) {
        TPTO_Protokoll protocol;
        protocol.Add(QString(row.Length, u'x'));
        protocol.AddUnderline(u'=');
        ASSERT_EQ(protocol.GetCount(), 2);
        EXPECT_EQ(protocol.Protokoll->Strings(1), QString(row.Expected, u'=')) << row.Length;
    }
    TPTO_Protokoll empty;
    empty.AddUnderline(u'-');
    EXPECT_EQ(empty.Protokoll->ToQStringList(), QStringList{QString()}) << "an empty protocol gets an empty line";
}

TEST_F(ProtokollTest, BuildingAndInserting)
{
    TPTO_Protokoll protocol;
    // The quint16 overload looks up a message text by number; the "Report:" expected below depends
    // on the texts that the fixture loads.
    protocol.Add(quint16(1654));
    protocol.AddUnderEmptyLine(u'-');
    protocol.AddList(Lines({QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("  - "));
    protocol.AddListDown(Lines({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}), QString());
    protocol.AddEmptyLines(2);
    // Index 2 is right behind the dashes. The flag true adds an empty line below the stars, which
    // joins the one left by AddUnderEmptyLine, so two empty lines follow the heading. With false,
    // as for "Top", none is added.
    protocol.InsertWithUnderline(2, u'*', QStringLiteral("Heading"), true);
    protocol.InsertWithUnderline(0, u'#', QStringLiteral("Top"), false);
    protocol.InserList(0, Lines({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}));
    EXPECT_EQ(protocol.Protokoll->ToQStringList(),
              (QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), QStringLiteral("Top"),
                           QStringLiteral("###"), QStringLiteral("Report:"), QStringLiteral("-------"),
                           QStringLiteral("Heading"), QStringLiteral("*******"), QString(), QString(),
                           QStringLiteral("  - a"), QStringLiteral("  - b"), QStringLiteral("3"), QStringLiteral("2"),
                           QStringLiteral("1"), QString(), QString()}));
    EXPECT_EQ(protocol.GetCount(), 18);
    // An index past the end appends: 1000 with 18 lines puts "end" at index 18.
    protocol.InserList(1000, Lines({QStringLiteral("end")}));
    EXPECT_EQ(protocol.Protokoll->Strings(protocol.GetCount() - 1), QStringLiteral("end"));
}

TEST_F(ProtokollTest, LineFeedsAreConvertedOncePerFilling)
{
    TPTO_Protokoll protocol;
    protocol.Add(QStringLiteral("a\nb"));
    protocol.Add(QStringLiteral("c\r\nd"));
    TModalDialogDriver driver;
    QString memo;
    driver.Expect([&](QWidget* d, const TModalDialogRecord&) {
        memo = d->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
        Click(d->findChild<QPushButton*>(QStringLiteral("ButtonOK")));
    });
    driver.ExpectKey(Qt::Key_Escape);
    // The first Show converts the entries and sets ConvCRLF; the second finds the flag set. The
    // two handlers are used in the order queued, so the OK click gives true and Escape false.
    EXPECT_TRUE(protocol.Show(QStringLiteral("Import"), QStringLiteral("Done"), false));
    EXPECT_TRUE(protocol.ConvCRLF);
    EXPECT_FALSE(protocol.Show(QStringLiteral("Import"), QStringLiteral("Done"), false)) << "Escape is no OK";
    EXPECT_EQ(protocol.Protokoll->ToQStringList(), (QStringList{QStringLiteral("a\r\nb"), QStringLiteral("c\r\nd")}));
    // QPlainTextEdit reports a paragraph break as a plain line feed, so the two entries with CR LF
    // read back as four lines.
    EXPECT_EQ(memo, QStringLiteral("a\nb\nc\nd"));

    // Written into a line after the conversion, a line feed stays until the next filling.
    protocol.Add(QStringLiteral("e\nf"));
    // ConvCRLF is still true here, so this call leaves the new entry alone. Clear resets the flag
    // along with the lines, and only then does a call convert again.
    protocol.ChangeCRLF();
    EXPECT_EQ(protocol.Protokoll->Strings(2), QStringLiteral("e\nf"));
    protocol.Clear();
    EXPECT_FALSE(protocol.ConvCRLF);
    EXPECT_EQ(protocol.GetCount(), 0);
    protocol.Add(QStringLiteral("g\nh"));
    protocol.ChangeCRLF();
    EXPECT_EQ(protocol.Protokoll->Strings(0), QStringLiteral("g\r\nh"));
}

TEST_F(ProtokollTest, SaveToFileWritesUtf8WithCRLF)
{
    TPTO_Protokoll protocol;
    protocol.Add(QStringLiteral("Bohrung B1 geprüft"));
    protocol.Add(QStringLiteral("two\nparts"));
    protocol.SetSaveName(Path(QStringLiteral("protocol.txt")));
    protocol.SaveToFile();
    // Saving converts line feeds without a prior Show, ends each entry with CR LF, the last one
    // included, and puts no byte order mark in front.
    EXPECT_EQ(Read(Path(QStringLiteral("protocol.txt"))),
              QStringLiteral("Bohrung B1 geprüft\r\ntwo\r\nparts\r\n").toUtf8());

    protocol.SetSaveName(Path(QStringLiteral("missing/folder/protocol.txt")));
    EXPECT_THROW(protocol.SaveToFile(), EKolvexError);
}

TEST_F(ProtokollTest, WithSaveNeedCloseSavesFirstAndCancellingKeepsTheDialog)
{
    const TStringList lines = Lines({QStringLiteral("checked 3 objects"), QStringLiteral("no errors")});
    TModalDialogDriver driver;
    QPointer<QWidget> protocolDialog;
    bool visibleAfterCancel = false;
    QString header;
    QSize size;
    bool saveVisible = false;
    driver.Expect([&](QWidget* d, const TModalDialogRecord&) {
        protocolDialog = d;
        header = d->findChild<QLabel*>(QStringLiteral("Label2"))->text();
        size = d->size();
        saveVisible = d->findChild<QPushButton*>(QStringLiteral("ButtonCancel"))->isVisible();
        // The click opens the save dialog in a nested event loop and would not return before that
        // closes. Posting it lets this handler finish before the next one starts.
        QTimer::singleShot(0, d, [d] { Click(d->findChild<QPushButton*>(QStringLiteral("ButtonOK"))); });
    });
    driver.Expect([&](QWidget* d, const TModalDialogRecord&) {
        qobject_cast<QDialog*>(d)->reject();   // the user cancels the save dialog
        // The pause lets the rejected save dialog unwind, so that the check sees whether the
        // protocol dialog survived the cancel. The second click then asks for a file again and
        // leads to the third handler.
        QTimer::singleShot(50, protocolDialog, [&] {
            visibleAfterCancel = protocolDialog && protocolDialog->isVisible();
            Click(protocolDialog->findChild<QPushButton*>(QStringLiteral("ButtonOK")));
        });
    });
    driver.Expect([&](QWidget* d, const TModalDialogRecord&) {
        auto* dialog = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(Dir.path());
        // The name has no suffix; the file expected below is check.txt, so the suffix comes from
        // the filter "Text|*.txt". Both object names belong to Qt's own file dialog; a native one
        // has no such children.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("check"));
        Click(dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Save));
    });
    EXPECT_TRUE(ShowProtocolDialog(lines, QStringLiteral("Check"), QStringLiteral("Result of the check"),
                                   QStringLiteral("Text|*.txt"), true, 600, 400, true));
    EXPECT_EQ(driver.Records().size(), 3);
    EXPECT_EQ(driver.Records()[0].Title, QStringLiteral("Check"));
    EXPECT_EQ(driver.Records()[0].Buttons, (QStringList{QStringLiteral("&Save"), QStringLiteral("&Close")}));
    EXPECT_EQ(header, QStringLiteral("Result of the check"));
    EXPECT_EQ(size, QSize(600, 400));
    EXPECT_TRUE(saveVisible);
    EXPECT_TRUE(visibleAfterCancel);
    EXPECT_EQ(Read(Path(QStringLiteral("check.txt"))), QByteArray("checked 3 objects\r\nno errors\r\n"));
}

TEST_F(ProtokollTest, ListAsProtocolAndTheSaveButton)
{
    TModalDialogDriver driver;
    // Starts at the opposite of the expected value, so a handler that did not run would fail the
    // test.
    bool saveVisible = true;
    driver.Expect([&](QWidget* d, const TModalDialogRecord&) {
        saveVisible = d->findChild<QPushButton*>(QStringLiteral("ButtonCancel"))->isVisible();
        Click(d->findChild<QPushButton*>(QStringLiteral("ButtonOK")));
    });
    TPTO_Protokoll protocol;
    protocol.Add(QStringLiteral("one"));
    EXPECT_TRUE(protocol.Show(QStringLiteral("T"), QStringLiteral("H"), false));
    EXPECT_FALSE(saveVisible);

    QString memo;
    driver.Expect([&](QWidget* d, const TModalDialogRecord&) {
        memo = d->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
        Click(d->findChild<QPushButton*>(QStringLiteral("ButtonOK")));
    });
    EXPECT_TRUE(ShowListAsProtocol(Lines({QStringLiteral("l1"), QStringLiteral("l2")}), QStringLiteral("List"),
                                   QString(), QStringLiteral("Text|*.txt"), -1, -1));
    EXPECT_EQ(memo, QStringLiteral("l1\nl2"));
}

// A design size beyond the screen shrinks so that the dialog, frame and all, opens inside it.
TEST_F(ProtokollTest, ASizeBeyondTheScreenShrinksToIt)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    TModalDialogDriver driver;
    QRect frame;
    driver.Expect([&](QWidget* d, const TModalDialogRecord& record) {
        frame = record.Geometry;
        Click(d->findChild<QPushButton*>(QStringLiteral("ButtonOK")));
    });
    EXPECT_TRUE(ShowListAsProtocol(Lines({QStringLiteral("l1")}), QStringLiteral("List"), QString(),
                                   QStringLiteral("Text|*.txt"), 400, area.height() + 300));
    EXPECT_TRUE(area.contains(frame)) << frame.y() << " " << frame.height() << " in " << area.height();
    // 400 is the width asked for and the window frame may add borders, hence at least 400. It is
    // the height, 300 above the available area, that has to shrink.
    EXPECT_GE(frame.width(), 400);
}

} // namespace
} // namespace KolvexProtokoll_test
