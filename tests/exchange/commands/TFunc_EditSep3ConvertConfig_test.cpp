// "Configure SEP3 conversion" on the object-types node: a missing configuration is offered for
// download from a local HTTPS server (the box ticked or not, a good archive, one with a "../"
// entry, a failing download); an existing one is edited in the property dialog and saved on
// OK; one that cannot be loaded raises 6100.

#include "exchange/commands/TFunc_EditSep3ConvertConfig.h"
#include "exchange/commands/TDlgCbxLink.h"

#include "config/TK_HTTP.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/messages/KolvexMessages.h"
#include "layers/convert/LayersConvertStart.h"
#include "layers/convert/TK_ObjectConvertConfig.h"
#include "manager/nodes/TKOMSY_System.h"
#include "tests/exchange/commands/HttpsServer_fixture.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/ui/forms/files/Zip_fixture.h"
#include "ui/forms/KolvexApplication.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>
#include <QtNetwork/QSslServer>
#include <QtNetwork/QSslSocket>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace TFunc_EditSep3ConvertConfig_test {
namespace {


class Sep3ConvertConfigTest : public ObjectCommandsTest {
protected:
    // The conversion classes, as the program registers them at start.
    void RegisterMoreStartupSteps(TKStartupSteps& Steps) override { RegisterLayersConvertStartupSteps(Steps); }
    void SetUp() override
    {
        ObjectCommandsTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        // The function is offered where the system knows the SEP3 layer-log type.
        TKClass_ObjectTypeDefinitions* types = ObjectTypeDefinitions();
        ASSERT_NE(types, nullptr);
        if (!types->HasObjectType(u"ABDBSEP3"_s))
            types->AppendObjectType({u"ABDBSEP3"_s, u"Layer log DIN"_s, 0, {u"SO_HEAD"_s}});
        FFile = TKClass_ObjectConvertConfig::StandardFileName();
        ASSERT_FALSE(FFile.isEmpty());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(FFile).absolutePath()));
        // A valid configuration as the program writes it, kept as the archive's entry.
        TKOwned<TKClass_ObjectConvertConfig> configuration = TK_Kolvex::CreateRoot<TKClass_ObjectConvertConfig>();
        configuration->Initialize();
        configuration->SaveStandard();
        QFile written(FFile);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        FConfiguration = written.readAll();
        written.close();
        QFile::remove(FFile);
        FPreviousServer = ReadSystemRegistryString(u"UserSettings\\"_s, u"Download"_s, u"ObjectTypeServer"_s, QString());
        WriteSystemRegistryString(u"UserSettings\\"_s, u"Download"_s, u"ObjectTypeServer"_s, FServer.BaseUrl());
        KolvexHTTP().SetExtraCaCertificatesFile(THttpsServer::CertificateFile());
    }
    void TearDown() override
    {
        KolvexHTTP().SetExtraCaCertificatesFile(QString());
        WriteSystemRegistryString(u"UserSettings\\"_s, u"Download"_s, u"ObjectTypeServer"_s, FPreviousServer);
        QFile::remove(FFile);
        ObjectCommandsTest::TearDown();
    }
    // Starts the function from the node; the script answers the dialogs. The errors that reach
    // the error dialog are returned.
    QStringList Start(TModalDialogDriver& Driver)
    {
        QStringList errors;
        TKExceptionHandlerGuard guard([&](QObject*, const std::exception& e) { errors << ExceptionMessage(e); });
        TKOMSY_ObjectTypes* node = ObjectTypesNode();
        EXPECT_NE(node, nullptr);
        if (!node)
            return errors;
        Select(*node);
        EXPECT_TRUE(StartOffered(MessageText(6077))) << OfferedCommands().join(u',').toStdString();
        ProcessEvents();
        EXPECT_TRUE(Driver.Unexpected().isEmpty());
        return errors;
    }
    // The download dialog answered with the box ticked or not.
    static void AnswerDownload(TModalDialogDriver& Driver, bool Tick, QString* Text = nullptr)
    {
        Driver.Expect([Tick, Text](QWidget* dialog, const TModalDialogRecord& record) {
            EXPECT_EQ(record.Title, MessageText(6077));
            auto* question = qobject_cast<TDlgCbxLink*>(dialog);
            ASSERT_NE(question, nullptr);
            if (Text)
                *Text = question->LBText->text();
            EXPECT_FALSE(question->CBx->isChecked()) << "unticked at start";
            EXPECT_EQ(question->CBx->text(), MessageText(5500));
            EXPECT_EQ(question->LBLink->text().contains(MessageText(5499)), true);
            if (Tick)
                QTest::mouseClick(question->CBx, Qt::LeftButton, {}, QPoint(8, question->CBx->height() / 2));
            QTest::mouseClick(question->ButtonOK, Qt::LeftButton);
        });
    }
    static void AnswerProperties(TModalDialogDriver& Driver, QString& Title, const QString& Button = u"OK"_s)
    {
        Driver.Expect([&Title, Button](QWidget* dialog, const TModalDialogRecord& record) {
            Title = record.Title;
            QTimer::singleShot(0, dialog, [dialog, Button] { TModalDialogDriver::ClickButton(dialog, Button); });
        });
    }

    THttpsServer FServer;
    QString FFile;
    QByteArray FConfiguration;
    QString FPreviousServer;
};

TEST_F(Sep3ConvertConfigTest, AMissingConfigurationIsOfferedForDownload)
{
    const QString folder = QFileInfo(FFile).absolutePath();
    const QString outside = QDir(folder).absoluteFilePath(u"../evil.txt"_s);
    const struct {
        const char* Name;
        bool Tick;
        int Status;
        QByteArray Archive;
        bool Errors;
        bool Downloaded;
    } cases[] = {
        {"unticked", false, 200, MakeArchiveBytes({{u"ABDBSEP3.CNV"_s, FConfiguration}}), false, false},
        {"a failing download", true, 404, {}, true, false},
        {"an archive with a parent entry", true, 200,
         MakeArchiveBytes({{u"ABDBSEP3.CNV"_s, FConfiguration}, {u"../evil.txt"_s, "x"}}), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FServer.Status = c.Status;
        FServer.Body = c.Archive;
        FServer.Targets.clear();
        TModalDialogDriver driver;
        QString text;
        AnswerDownload(driver, c.Tick, &text);
        const QStringList errors = Start(driver);
        EXPECT_EQ(driver.Records().size(), 1) << "no property dialog";
        EXPECT_EQ(QString(text).remove(u'\n'), GetResMessageFmt(5498, {FFile}).remove(u'\n'));
        EXPECT_EQ(!errors.isEmpty(), c.Errors) << errors.join(u'\n').toStdString();
        EXPECT_EQ(FServer.Targets.isEmpty(), !c.Tick);
        if (c.Tick)
            EXPECT_EQ(FServer.Targets.value(0), u"/ObjectTypes/Convert/ABDBSEP3.zip"_s);
        EXPECT_FALSE(QFile::exists(FFile));
        EXPECT_FALSE(QFile::exists(outside));
    }

    // A good archive: unpacked into the configuration folder, then edited and saved on OK.
    FServer.Status = 200;
    FServer.Body = MakeArchiveBytes({{u"ABDBSEP3.CNV"_s, FConfiguration}});
    TModalDialogDriver driver;
    AnswerDownload(driver, true);
    QString title;
    AnswerProperties(driver, title);
    EXPECT_TRUE(Start(driver).isEmpty());
    EXPECT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(title, MessageText(6077));
    ASSERT_TRUE(QFile::exists(FFile));
    TKOwned<TKClass_ObjectConvertConfig> loaded = TK_Kolvex::CreateRoot<TKClass_ObjectConvertConfig>();
    EXPECT_NO_THROW(loaded->LoadStandard());
}

// With the file there the property dialog opens at once; Cancel keeps the file as it was;
// a file that cannot be loaded is reported with 6100.
TEST_F(Sep3ConvertConfigTest, AnExistingConfigurationIsEditedOrReported)
{
    {
        QFile file(FFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(FConfiguration);
    }
    const QDateTime before = QFileInfo(FFile).lastModified();
    {
        TModalDialogDriver driver;
        QString title;
        AnswerProperties(driver, title, u"Cancel"_s);
        EXPECT_TRUE(Start(driver).isEmpty());
        EXPECT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(title, MessageText(6077));
        EXPECT_TRUE(FServer.Targets.isEmpty()) << "nothing downloaded";
    }
    EXPECT_EQ(QFileInfo(FFile).lastModified(), before);
    {
        QFile file(FFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no configuration");
    }
    TModalDialogDriver driver;
    const QStringList errors = Start(driver);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(MessageText(6100))) << errors[0].toStdString();
    EXPECT_TRUE(driver.Records().isEmpty());
}

} // namespace
} // namespace TFunc_EditSep3ConvertConfig_test
