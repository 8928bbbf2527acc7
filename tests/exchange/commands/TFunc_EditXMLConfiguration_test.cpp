// "XML configuration" on the system tree's XML configuration node: the template collection of the
// configuration in the property dialog, editable and written with the right to edit the system
// configuration, view-only and never written without it.

#include "exchange/commands/TFunc_EditXMLConfiguration.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/messages/MessageText.h"
#include "exchange/xml/ExchangeXMLStart.h"
#include "exchange/xml/TK_XML_Document.h"
#include "exchange/xml/TK_XML_ExportOptions.h"
#include "exchange/xml/TK_XML_Node.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMNodeTrail.h"
#include "manager/nodes/TKOMSY_System.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "ui/frames/TKolvexClassEditPanel.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QTabWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TFunc_EditXMLConfiguration_test {
namespace {

class EditXMLConfigurationTest : public ObjectCommandsTest {
protected:
    void RegisterMoreStartupSteps(TKStartupSteps& Steps) override { RegisterExchangeXMLStartupSteps(Steps); }
    void SetUp() override
    {
        ObjectCommandsTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        File = ProgramConfig()->ConfigSystem()->XMLTemplateFile();
    }

    void WriteTemplates()
    {
        TKOwned<TKClass_XML_TemplateConfig> config = TK_Kolvex::CreateRoot<TKClass_XML_TemplateConfig>();
        config->XML_Documents()->AddDocument(u"Boreholes"_s)->RootNode()->SetTagName(u"bml:Borehole"_s);
        QDir().mkpath(QFileInfo(File).path());
        config->SaveKolvexClassToFile(File);
    }
    QByteArray Bytes() const
    {
        QFile file(File);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TKOMSY_XMLConfiguration* XMLNode()
    {
        Window->MainPageControl->setCurrentIndex(1);
        ProcessEvents();
        auto* root = ObjectAs<TKOMSY_System>(Window->KOMSY_System());
        if (!root)
            return nullptr;
        if (root->Count() == 0) {
            KOMExpandNode(*root);
            ProcessEvents();
        }
        return root->GetSystemClass<TKOMSY_XMLConfiguration>();
    }

    struct TShown {
        QString Title;
        bool OKVisible = false;
        QStringList Documents;
    };
    // Starts the function from the node's method list; the dialog is read and closed by the
    // button (OK, or Cancel/Close).
    TShown Run(bool OK, const QString& Rename = QString())
    {
        TShown shown;
        TKOMSY_XMLConfiguration* node = XMLNode();
        EXPECT_NE(node, nullptr);
        if (!node)
            return shown;
        Select(*node);
        TModalDialogDriver driver;
        driver.Expect([&shown, OK, Rename](QWidget* dialog, const TModalDialogRecord& record) {
            auto* properties = qobject_cast<TDlg_TKProp*>(dialog);
            if (!properties) {
                ADD_FAILURE() << "not the property dialog: " << record.ClassName.toStdString();
                return;
            }
            shown.Title = record.Title;
            shown.OKVisible = properties->ButtonOK->isVisible();
            if (auto* templates = ObjectAs<TKClass_XML_TemplateConfig>(properties->WorkParams))
                for (qsizetype i = 0; i < templates->XML_Documents()->Count(); ++i)
                    shown.Documents << templates->XML_Documents()->Document(i)->DisplayName();
            // An edit of the collection in place, as the panel's frames make it.
            if (auto* templates = ObjectAs<TKClass_XML_TemplateConfig>(properties->WorkParams);
                templates && !Rename.isEmpty() && templates->XML_Documents()->Count() > 0)
                templates->XML_Documents()->Document(0)->SetDisplayName(Rename);
            QTest::mouseClick(OK ? properties->ButtonOK : properties->ButtonCancel, Qt::LeftButton);
        });
        EXPECT_TRUE(OfferedCommands().contains(MessageText(3981))) << OfferedCommands().join(u", "_s).toStdString();
        EXPECT_TRUE(StartOffered(MessageText(3981)));
        ProcessEvents();
        return shown;
    }

    QString File;
};

// With the right: "Configure XML", the collection shown; Cancel leaves the file as it was, OK
// writes it again (its folder made when it went).
TEST_F(EditXMLConfigurationTest, WithTheRightOKWritesTheCollectionAndCancelLeavesIt)
{
    WriteTemplates();
    const QByteArray before = Bytes();
    const QDateTime written = QFileInfo(File).lastModified();
    TShown shown = Run(false);
    EXPECT_EQ(shown.Title, MessageText(4883));
    EXPECT_TRUE(shown.OKVisible);
    EXPECT_EQ(shown.Documents, QStringList{u"Boreholes"_s});
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(QFileInfo(File).lastModified(), written);

    // An edit and OK: the collection is written.
    shown = Run(true, u"Renamed"_s);
    TKOwned<TKClass_XML_TemplateConfig> saved = TK_Kolvex::CreateRoot<TKClass_XML_TemplateConfig>();
    saved->LoadKolvexClassFromFile(File, true);
    ASSERT_EQ(saved->XML_Documents()->Count(), 1);
    EXPECT_EQ(saved->XML_Documents()->Document(0)->DisplayName(), u"Renamed"_s);

    // The folder went: OK makes it again and writes the (empty) collection it showed.
    ASSERT_TRUE(QDir(QFileInfo(File).path()).removeRecursively());
    shown = Run(true);
    EXPECT_TRUE(shown.Documents.isEmpty());
    EXPECT_TRUE(QFileInfo(File).isFile());
}

// Without the right: "View XML configuration:", no OK, and the file is not touched.
TEST_F(EditXMLConfigurationTest, WithoutTheRightTheCollectionIsOnlyShown)
{
    WriteTemplates();
    RereadIni(u"SysObjChange=0\r\n"_s);
    ASSERT_FALSE(ProgramConfig()->ConfigSystem()->SystemEdit());
    const QByteArray before = Bytes();
    const QDateTime written = QFileInfo(File).lastModified();
    const TShown shown = Run(false);
    EXPECT_EQ(shown.Title, MessageText(4884) + u':');
    EXPECT_FALSE(shown.OKVisible);
    EXPECT_EQ(shown.Documents, QStringList{u"Boreholes"_s});
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(QFileInfo(File).lastModified(), written);
}

} // namespace
} // namespace TFunc_EditXMLConfiguration_test
