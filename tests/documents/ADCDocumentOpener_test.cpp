/*
 * Checks which document targets may be opened and what reaches the system when they are. The
 * fixture swaps the open procedure for one that records its calls, and the interaction guard
 * supplies queued answers, so no program is started and no dialog waits. Each test first asks
 * ADC_OpenDecision for the verdict, then runs ADC_OpenDocumentTarget and compares the recorded
 * targets.
 */
#include "documents/ADCDocumentOpener.h"

#include "core/messages/EKolvexError.h"
#include "core/util/KolvexInteraction.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>

#include <gtest/gtest.h>

namespace ADCDocumentOpener_test {
namespace {

class DocumentOpenerTest : public MessagesFixture {
protected:
    void SetUp() override
    {
        MessagesFixture::SetUp();
        ASSERT_TRUE(FTemp.isValid());
        // The returned procedure is kept for TearDown, because the recording lambda captures this
        // fixture and must not stay installed after it is gone.
        FPrevious = SetADCOpenProc([this](const QString& target, bool link) {
            Opened.append((link ? QStringLiteral("link ") : QStringLiteral("file ")) + target);
        });
        FGuard = std::make_unique<TKInteractionGuard>(FInteraction);
    }
    void TearDown() override
    {
        FGuard.reset();
        SetADCOpenProc(std::move(FPrevious));
        MessagesFixture::TearDown();
    }
    // Writes a real file, so the decision can look at content and permissions as well as the name.
    // setPermissions replaces the whole set, so the owner's execute bit is there only when asked
    // for.
    QString Make(const QString& name, const QByteArray& content, bool executable = false)
    {
        const QString path = FTemp.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            permissions |= QFile::ExeOwner;
        QFile::setPermissions(path, permissions);
        return path;
    }

    QTemporaryDir FTemp;
    TADCOpenProc FPrevious;
    TKRecordingInteraction FInteraction;
    std::unique_ptr<TKInteractionGuard> FGuard;
    QStringList Opened;
};

TEST_F(DocumentOpenerTest, FilesOpenOnlyWhenViewable)
{
    const QByteArray pdf = "%PDF-1.4\n1 0 obj\n<<>>\nendobj\ntrailer\n<<>>\n%%EOF\n";
    const QByteArray script = "#!/bin/sh\nrm -rf \"$HOME\"\n";
    struct Case {
        QString File;
        TADCOpenDecision Expected;
    };
    const Case cases[] = {
        {Make(QStringLiteral("report.pdf"), pdf), adcod_Open},
        {Make(QStringLiteral("notes.txt"), "sand and gravel\n"), adcod_Open},
        {Make(QStringLiteral("run.sh"), script), adcod_Refuse},
        {Make(QStringLiteral("report2.pdf"), script), adcod_Refuse},             // a script behind a viewable name
        {Make(QStringLiteral("viewer.desktop"), "[Desktop Entry]\nExec=sh\n"), adcod_Refuse},
        {Make(QStringLiteral("plain.pdf"), pdf, true), adcod_Refuse},            // exec bit
        {Make(QStringLiteral("tool.exe"), "MZ\x90\x00"), adcod_Refuse},
        {FTemp.filePath(QStringLiteral("missing.pdf")), adcod_Refuse},
    };
    for (const Case& c : cases) {
        QString reason;
        EXPECT_EQ(ADC_OpenDecision(c.File, &reason), c.Expected) << c.File.toStdString();
        // A reason is given exactly when the target is refused; for an opened file the string
        // stays empty.
        EXPECT_EQ(reason.isEmpty(), c.Expected != adcod_Refuse) << c.File.toStdString();
    }
    // A file URL is judged like the path it names, so the URL form of run.sh is refused too.
    EXPECT_EQ(ADC_OpenDecision(QUrl::fromLocalFile(cases[2].File).toString()), adcod_Refuse);

    EXPECT_TRUE(ADC_OpenDocumentTarget(cases[0].File));
    EXPECT_EQ(Opened, QStringList{QStringLiteral("file ") + cases[0].File});
    try {
        ADC_OpenDocumentTarget(cases[2].File);
        FAIL() << "a script was handed over";
    } catch (const EKolvexError& e) {
        // Refusal is reported by an exception that names the file, not by a false result.
        EXPECT_EQ(e.KDError(), 1044);
        EXPECT_TRUE(e.Message().contains(cases[2].File));
    }
    // Still one entry: the refused script did not reach the open procedure.
    EXPECT_EQ(Opened.size(), 1);
}

TEST_F(DocumentOpenerTest, WebLinksOpenOtherSchemesAfterConfirmation)
{
    EXPECT_EQ(ADC_OpenDecision(QStringLiteral("https://example.org/log.pdf")), adcod_Open);
    EXPECT_EQ(ADC_OpenDecision(QStringLiteral("HTTP://example.org")), adcod_Open);
    EXPECT_EQ(ADC_OpenDecision(QStringLiteral("smb://server/share/x.pdf")), adcod_Confirm);

    EXPECT_TRUE(ADC_OpenDocumentTarget(QStringLiteral("https://example.org/log.pdf")));
    EXPECT_TRUE(FInteraction.Questions.isEmpty());

    FInteraction.QueueAnswer(mrNo);
    // A declined question gives false without an exception, unlike a refused file.
    EXPECT_FALSE(ADC_OpenDocumentTarget(QStringLiteral("myapp://run?cmd=x")));
    ASSERT_EQ(FInteraction.Questions.size(), 1);
    EXPECT_TRUE(FInteraction.Questions[0].Msg.contains(QStringLiteral("myapp://run?cmd=x")));
    EXPECT_EQ(FInteraction.Questions[0].DefaultButton, mbNo);

    FInteraction.QueueAnswer(mrYes);
    EXPECT_TRUE(ADC_OpenDocumentTarget(QStringLiteral("myapp://run?cmd=x")));
    // The declined call left no record, otherwise myapp would be listed twice.
    EXPECT_EQ(Opened, (QStringList{QStringLiteral("link https://example.org/log.pdf"),
                                   QStringLiteral("link myapp://run?cmd=x")}));
}

} // namespace
} // namespace ADCDocumentOpener_test
