// The document browser: installed by the frames' start as the place of documents no program
// takes, and showing HTML, plain text and pictures only.
#include "graphics/document/frames/TDlgBrowseADC.h"

#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "documents/ADCDocumentOpener.h"
#include "documents/TADCObject.h"
#include "graphics/document/DocumentDisplay.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/frames/GraphicsDocumentFrames.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QTextBrowser>

#include <gtest/gtest.h>

namespace TDlgBrowseADC_test {
namespace {

// Given to the constructor of the base fixture by address. No log or query classes are listed, as
// the browser tests create no such objects.
void RegisterBrowseTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
}

class DocumentBrowserTest : public GraphicsFramesFixture {
protected:
    DocumentBrowserTest() : GraphicsFramesFixture(&RegisterBrowseTestClasses) {}
    // Installs the browser that ShowADCDocument opens; the base fixture supplies the place where
    // this is called.
    void StartFrames() override { StartGraphicsDocumentFrames(); }
    void TearDown() override
    {
        // The opener is global and the one set in a test refers to a local list of that test. Left
        // in place, it would write to a list that no longer exists.
        SetADCOpenProc({});
        GraphicsFramesFixture::TearDown();
    }
    // Extra is added to the permissions the file already has, so reading and writing stay
    // possible. With the default nothing is added.
    QString File(const QString& Name, const QByteArray& Bytes, QFileDevice::Permissions Extra = {})
    {
        const QString path = Folder.filePath(Name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
        // Closed so that the content is on disk before another reader opens the path.
        file.close();
        file.setPermissions(file.permissions() | Extra);
        return path;
    }
    // The browser shown (not modally) with the document and file; freed by the caller.
    TDlgBrowseADC* Shown(const TADCObject& Document, const QString& FileName)
    {
        auto* dialog = TKolvexSubForm::Create<TDlgBrowseADC>();
        // The dialog keeps the address, so the document has to outlive it. Object and file name
        // are set before the dialog is shown, because the first showing loads the content; until
        // then the title has no document name and the top panel is hidden.
        dialog->ADCObject = &Document;
        dialog->AFileName = FileName;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Show document"));
        EXPECT_TRUE(dialog->TopPanel->isHidden());
        dialog->show();
        // Lets the events of the showing run, so the caller finds the content loaded.
        ProcessEvents();
        return dialog;
    }

    QTemporaryDir Folder;
};

// A document the opener refuses reaches the browser through ShowADCDocument, modally; the
// close button ends it.
TEST_F(DocumentBrowserTest, RefusedDocumentsShowInTheBrowser)
{
    QStringList opened;
    // Records what is passed to the opener instead of starting a program. The list has to stay
    // empty for the refused script.
    SetADCOpenProc([&opened](const QString& Target, bool) { opened << Target; });
    TADCObject document;
    document.ADC_TYPE = QStringLiteral("SH");
    document.ADC_NAME = QStringLiteral("Setup");
    // Gets the execute permission in addition, which makes it a script that could be run and not
    // just a text file.
    const QString script = File(QStringLiteral("setup.sh"), "echo installed\n", QFileDevice::ExeOwner);

    QString shown;
    QString caption;
    TModalDialogDriver driver;
    // Set before the call below, since that call does not return until the modal dialog is closed.
    // The click at the end of the handler is what closes it.
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* browser = qobject_cast<TDlgBrowseADC*>(dialog);
        ASSERT_NE(browser, nullptr);
        // Title and text are copied out here, as the dialog need not exist any more once the call
        // has returned.
        caption = browser->windowTitle();
        shown = browser->WebBrowse->toPlainText();
        EXPECT_TRUE(browser->TopPanel->isVisible());
        QTest::mouseClick(browser->BTClose, Qt::LeftButton);
    });
    // The result is false although the document was shown, so it does not tell whether the browser
    // was used; the record of the driver does.
    EXPECT_FALSE(ShowADCDocument(&document, script));
    ASSERT_EQ(driver.Records().size(), 1);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(caption, QStringLiteral("Show document : Setup"));
    EXPECT_EQ(shown, QStringLiteral("echo installed\n"));
}

TEST_F(DocumentBrowserTest, ShowsHtmlTextAndPicturesOnly)
{
    TADCObject document;
    document.ADC_NAME = QStringLiteral("Notes");

    TDlgBrowseADC* dialog = Shown(document, File(QStringLiteral("notes.html"), "<html><body><h1>Core</h1><p>Sand</p></body></html>"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Show document : Notes"));
    EXPECT_FALSE(dialog->TopPanel->isHidden());
    EXPECT_EQ(dialog->BTClose->text(), QStringLiteral("Close"));
    // Only the text is left of the markup: heading and paragraph come out as two lines.
    EXPECT_EQ(dialog->WebBrowse->toPlainText(), QStringLiteral("Core\nSand"));
    // The flag is down after the first showing. That is why the other file name set below has no
    // effect when the dialog is shown again.
    EXPECT_FALSE(dialog->FirstActivate);
    // Shown again it keeps what it shows.
    dialog->hide();
    dialog->AFileName = File(QStringLiteral("other.txt"), "other");
    dialog->show();
    ProcessEvents();
    EXPECT_EQ(dialog->WebBrowse->toPlainText(), QStringLiteral("Core\nSand"));
    // The content is loaded once per dialog, so each further document needs a new one and the old
    // one is freed here.
    dialog->Free();

    dialog = Shown(document, File(QStringLiteral("log.txt"), "depth 1.5 m"));
    EXPECT_EQ(dialog->WebBrowse->toPlainText(), QStringLiteral("depth 1.5 m"));
    dialog->Free();

    // Width and height differ, so swapped sides would be noticed in the size check.
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString png = Folder.filePath(QStringLiteral("core.png"));
    ASSERT_TRUE(picture.save(png, "PNG"));
    dialog = Shown(document, png);
    EXPECT_TRUE(dialog->WebBrowse->toHtml().contains(QStringLiteral("<img")));
    // The picture is held in the text document as an image resource under a fixed name, and the
    // img tag alone would not prove that it was loaded. The size of the resource does.
    const QVariant resource =
        dialog->WebBrowse->document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("kolvex-document-picture")));
    EXPECT_EQ(resource.value<QImage>().size(), QSize(8, 4));
    dialog->Free();

    // The length 4 is given because the first byte is zero; without it the array would end there
    // and be empty. The second path names a file that is not created. Both have to leave the
    // browser empty and raise no error.
    for (const QString& other : {File(QStringLiteral("data.bin"), QByteArray("\x00\x01\x02\x7F", 4)),
                                 Folder.filePath(QStringLiteral("missing.txt"))}) {
        dialog = Shown(document, other);
        EXPECT_TRUE(dialog->WebBrowse->toPlainText().isEmpty()) << other.toStdString();
        dialog->Free();
    }
}

} // namespace
} // namespace TDlgBrowseADC_test
