#include "graphics/document/DocumentDisplay.h"

#include "core/messages/EKolvexError.h"
#include "documents/ADCDocumentOpener.h"
#include "documents/TADCObject.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

namespace DocumentDisplay_test {
namespace {

// The opener and the browser record what reaches them; no program is started.
class DocumentDisplayTest : public GraphicFixture {
protected:
    void SetUp() override
    {
        GraphicFixture::SetUp();
        FPreviousOpen = SetADCOpenProc([this](const QString& Target, bool IsLink) {
            Opened << (IsLink ? QStringLiteral("link ") : QStringLiteral("file ")) + Target;
        });
        FPreviousBrowse = SetADCBrowseProc([this](const TADCObject& Document, const QString& FileName) {
            Browsed << Document.ADC_NAME + u' ' + FileName;
        });
    }
    void TearDown() override
    {
        SetADCOpenProc(FPreviousOpen);
        SetADCBrowseProc(FPreviousBrowse);
        GraphicFixture::TearDown();
    }
    static std::unique_ptr<TADCObject> Document(const char* Type, const char* Name = "Doc")
    {
        auto document = std::make_unique<TADCObject>();
        document->ADC_TYPE = QString::fromLatin1(Type);
        document->ADC_NAME = QString::fromLatin1(Name);
        return document;
    }
    QString File(const QString& Name, QFileDevice::Permissions Extra = {})
    {
        const QString path = FilePath(Name);
        WriteFile(path, QByteArrayLiteral("content"));
        QFile(path).setPermissions(QFile(path).permissions() | Extra);
        return path;
    }

    QStringList Opened;
    QStringList Browsed;

private:
    TADCOpenProc FPreviousOpen;
    TADCBrowseProc FPreviousBrowse;
};

TEST_F(DocumentDisplayTest, ShowADCDocumentDispatchesByKind)
{
    EXPECT_FALSE(ShowADCDocument(nullptr, QStringLiteral("x")));
    EXPECT_FALSE(ShowADCDocument(Document("NULL").get(), QStringLiteral("x")));
    EXPECT_FALSE(ShowADCDocument(Document("ADCL").get(), QStringLiteral("x")));
    EXPECT_TRUE(Opened.isEmpty());

    EXPECT_FALSE(ShowADCDocument(Document("URL").get(), QStringLiteral("https://example.org/log")));
    EXPECT_EQ(Opened, QStringList{QStringLiteral("link https://example.org/log")});

    // A PDF document: the file alone, the page instruction of its name left out.
    Opened.clear();
    const QString pdf = File(QStringLiteral("report.pdf"));
    EXPECT_TRUE(ShowADCDocument(Document("pdf", "Report|page=3").get(), pdf));
    EXPECT_EQ(Opened, QStringList{QStringLiteral("file ") + pdf});

    // Media and other documents go to the player, which hands them over.
    Opened.clear();
    const QString video = File(QStringLiteral("drilling.mp4"));
    EXPECT_FALSE(ShowADCDocument(Document("MP4").get(), video));
    EXPECT_EQ(Opened, QStringList{QStringLiteral("file ") + video});
    EXPECT_TRUE(Browsed.isEmpty());

    // What the opener refuses goes to the browser.
    Opened.clear();
    const QString script = File(QStringLiteral("setup.sh"), QFileDevice::ExeOwner);
    EXPECT_FALSE(ShowADCDocument(Document("SH", "Setup").get(), script));
    EXPECT_TRUE(Opened.isEmpty());
    EXPECT_EQ(Browsed, QStringList{QStringLiteral("Setup ") + script});

    // A refused PDF file raises the opener's error.
    const QString badPdf = File(QStringLiteral("bad.pdf"), QFileDevice::ExeOwner);
    EXPECT_THROW(ShowADCDocument(Document("PDF").get(), badPdf), EKolvexError);
    EXPECT_TRUE(Opened.isEmpty());
}

// An installed media player plays what a backend can play; what it cannot goes to the opener,
// and what the opener refuses to the browser.
TEST_F(DocumentDisplayTest, MediaGoesToThePlayerFirst)
{
    QStringList played;
    bool plays = true;
    const TADCMediaPlayProc previous = SetADCMediaPlayProc([&](const QString& FileName) {
        played << FileName;
        return plays;
    });
    const QString sound = File(QStringLiteral("drilling.wav"));
    EXPECT_FALSE(ShowADCDocument(Document("WAV").get(), sound));
    EXPECT_EQ(played, QStringList{sound});
    EXPECT_TRUE(Opened.isEmpty());

    plays = false;
    played.clear();
    EXPECT_FALSE(ShowADCDocument(Document("MP4").get(), sound));
    EXPECT_EQ(played, QStringList{sound});
    EXPECT_EQ(Opened, QStringList{QStringLiteral("file ") + sound});
    EXPECT_TRUE(Browsed.isEmpty());

    Opened.clear();
    const QString script = File(QStringLiteral("run.sh"), QFileDevice::ExeOwner);
    EXPECT_FALSE(ShowADCDocument(Document("SH", "Run").get(), script));
    EXPECT_TRUE(Opened.isEmpty());
    EXPECT_EQ(Browsed, QStringList{QStringLiteral("Run ") + script});
    SetADCMediaPlayProc(previous);
}

} // namespace
} // namespace DocumentDisplay_test
