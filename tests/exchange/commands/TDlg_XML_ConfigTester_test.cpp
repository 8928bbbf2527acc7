// The XML template tester opened by "..." of the XML export on a query node: three boreholes, a
// template written by the test; the preview after set-up and after a burst of edits (the refresh
// timer driven through its own signal), a failing refresh, the German locale, and what closing
// writes.

#include "exchange/commands/TDlg_XML_ConfigTester.h"

#include "config/TK_KolvexConfig.h"
#include "config/TK_KolvexConfigSystem.h"
#include "core/collections/KolvexRegistry.h"
#include "core/messages/MessageText.h"
#include "core/util/FormatSettings.h"
#include "core/util/KolvexXml.h"
#include "exchange/xml/ExchangeXMLStart.h"
#include "exchange/xml/TK_XML_Document.h"
#include "exchange/xml/TK_XML_KeyListConfig.h"
#include "exchange/xml/TK_XML_Node.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "ui/forms/KolvexMessageChannel.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace TDlg_XML_ConfigTester_test {
namespace {

class XMLConfigTesterTest : public ObjectCommandsTest {
protected:
    void SetUp() override
    {
        ObjectCommandsTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        QFile::remove(RegistryStoreFileName());
        CreateProject(u"P00001"_s, u"Alpha"_s);
        for (int i = 0; i < 3; ++i)
            AddObject(u"BOHRUNG"_s);
        Scalar(u"UPDATE "_s + Table(u"LOC_BH_HEAD"_s) + u" SET XCOORD = 3512345.25"_s);
        File = ProgramConfig()->ConfigSystem()->XMLTemplateFile();
        WriteTemplates();
    }
    void RegisterMoreStartupSteps(TKStartupSteps& Steps) override { RegisterExchangeXMLStartupSteps(Steps); }
    void TearDown() override
    {
        QFile::remove(RegistryStoreFileName());
        ObjectCommandsTest::TearDown();
    }

    void WriteTemplates()
    {
        TKOwned<TKClass_XML_TemplateConfig> config = TK_Kolvex::CreateRoot<TKClass_XML_TemplateConfig>();
        TKClass_XML_Document* document = config->XML_Documents()->AddDocument(u"Boreholes"_s);
        document->SetOTDescriptor(u"BOHRUNG"_s);
        TKClass_XML_Node* root = document->RootNode();
        root->SetTagName(u"bml:Borehole"_s);
        root->Attributes()->AddAttribute(u"xmlns:bml"_s, u"http://www.example.org/bml"_s);
        root->XML_Nodes()->AddNode(u"bml:kind"_s, Transform_Macro)->TransformItem()->XML_TransformItem_Macro()->SetMacroText(
            u"Borehole"_s);
        root->XML_Nodes()->AddNode(u"bml:east"_s, Transform_Macro)->TransformItem()->XML_TransformItem_Macro()->SetMacroText(
            u"$XCOORD$"_s);
        QDir().mkpath(QFileInfo(File).path());
        config->SaveKolvexClassToFile(File);
    }
    QByteArray Bytes() const
    {
        QFile file(File);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Starts the XML export on the query node and clicks "..."; Inside runs with the tester, which
    // is then closed by the button.
    void OpenTester(const std::function<void(TDlg_XML_ConfigTester&)>& Inside, bool OK = false,
                    TKOM_Elementar* Node = nullptr, const std::function<void(TMethXMLExport&)>& Before = {})
    {
        TKOM_Elementar* node = Node ? Node : QueryNode();
        ASSERT_NE(node, nullptr);
        Select(*node);
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            QTimer::singleShot(0, dialog, [&, dialog] {
                auto* form = qobject_cast<TMethXMLExport*>(dialog);
                if (!form) {
                    ADD_FAILURE() << "not the export form";
                    return;
                }
                ButtonEnabled = form->Btn_OpenConfig->isEnabled();
                driver.Expect([&](QWidget* tester, const TModalDialogRecord&) {
                    auto* dlg = qobject_cast<TDlg_XML_ConfigTester*>(tester);
                    if (!dlg) {
                        ADD_FAILURE() << "not the tester";
                        return;
                    }
                    Opened = true;
                    Inside(*dlg);
                    QTest::mouseClick(OK ? dlg->ButtonOK : dlg->ButtonCancel, Qt::LeftButton);
                });
                if (Before)
                    Before(*form);
                form->Btn_OpenConfig->click();
                form->ButtonCancel->click();
            });
        });
        EXPECT_TRUE(StartOffered(u"XML export"_s));
        ProcessEvents();
    }

    // Posts the panel's change message with the parameters, as the frames do, and lets it arrive.
    static void Change(TDlg_XML_ConfigTester& Tester, qintptr First, qintptr Second)
    {
        PostKolvexMessage(&Tester, KolvexGClassPropertyChangeMessage(), First, Second);
        QCoreApplication::processEvents();
    }
    // The refresh timer fires through its own signal.
    static void Fire(TDlg_XML_ConfigTester& Tester)
    {
        QMetaObject::invokeMethod(Tester.RefreshTimer, "timeout", Qt::DirectConnection);
    }

    QString File;
    bool Opened = false;
    bool ButtonEnabled = false;
};

// The query set-up lists the hits and previews the first; the preview reads back as XML with the
// number written with "." under a German locale; a burst of three changes gives one preview, a
// change of another code none; closing without a change writes nothing.
TEST_F(XMLConfigTesterTest, QuerySetupPreviewsAndABurstOfEditsRefreshesOnce)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QChar separator = FormatSettings().DecimalSeparator;
    QChar separatorDuring;
    const QByteArray before = Bytes();
    QStringList names;
    QString preview;
    bool hintShown = false;
    qint32 afterSetup = -1, afterBurst = -1, afterOther = -1;
    bool activeAfterBurst = false, activeAfterOther = true, enabledAfter = false;
    OpenTester([&](TDlg_XML_ConfigTester& Tester) {
        for (int i = 0; i < Tester.Cbx_ObjectNames->count(); ++i)
            names << Tester.Cbx_ObjectNames->itemText(i);
        hintShown = !Tester.LBHint->isHidden() && !Tester.Cbx_ObjectNames->isHidden();
        preview = Tester.Preview->toPlainText();
        afterSetup = Tester.PreviewCount;
        separatorDuring = FormatSettings().DecimalSeparator;
        for (int i = 0; i < 3; ++i)
            Change(Tester, 100, 308);
        activeAfterBurst = Tester.RefreshTimer->isActive();
        EXPECT_EQ(Tester.PreviewCount, afterSetup) << "nothing before the timer fires";
        Fire(Tester);
        afterBurst = Tester.PreviewCount;
        Change(Tester, 100, 307);
        activeAfterOther = Tester.RefreshTimer->isActive();
        afterOther = Tester.PreviewCount;
        enabledAfter = Tester.Preview->isEnabled();
    });
    QLocale::setDefault(previous);
    ASSERT_TRUE(Opened);
    EXPECT_TRUE(ButtonEnabled);
    EXPECT_EQ(names.size(), 3);
    EXPECT_TRUE(hintShown);
    EXPECT_EQ(afterSetup, 1);
    EXPECT_NO_THROW(ParseXmlTextSafely(preview));
    EXPECT_TRUE(preview.contains(u"<bml:east>3512345.2500</bml:east>"_s)) << preview.toStdString();
    EXPECT_TRUE(preview.contains(u"\n  <bml:kind>"_s)) << "pretty-printed: " << preview.toStdString();
    EXPECT_TRUE(activeAfterBurst);
    EXPECT_EQ(afterBurst, 2) << "one preview for the burst";
    EXPECT_FALSE(activeAfterOther);
    EXPECT_EQ(afterOther, 2);
    EXPECT_TRUE(enabledAfter);
    EXPECT_EQ(Bytes(), before) << "no change, nothing written";
    EXPECT_EQ(separatorDuring, separator) << "the program's format settings stay";
    EXPECT_EQ(FormatSettings().DecimalSeparator, separator);
}

// A refresh whose preparation raises keeps the previous preview and enables the pane again; a
// change kept in the template is written even though the tester was cancelled.
TEST_F(XMLConfigTesterTest, AFailingRefreshKeepsThePreviewAndACancelledChangeIsWritten)
{
    QString first, afterFailure;
    bool enabled = false;
    OpenTester([&](TDlg_XML_ConfigTester& Tester) {
        first = Tester.Preview->toPlainText();
        // The template now reads a code list from a database file that does not exist.
        Tester.FTemplate->KeyListConfig()->SetDBFileName(TestFolder + u"missing.sqlite"_s);
        TKClass_XML_TransformItem_Simple* coded = Tester.FTemplate->RootNode()->XML_Nodes()
                                                      ->AddNode(u"bml:code"_s, Transform_Simple)
                                                      ->TransformItem()
                                                      ->XML_TransformItem_Simple();
        coded->SetItemListType(ilt_LinkedDBTable);
        coded->SetKeyListDescriptor(u"CODES"_s);
        Change(Tester, 100, 308);
        Fire(Tester);
        afterFailure = Tester.Preview->toPlainText();
        enabled = Tester.Preview->isEnabled();
    });
    ASSERT_TRUE(Opened);
    EXPECT_FALSE(Exceptions.isEmpty()) << "the failure reaches the error dialog";
    Exceptions.clear();
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(afterFailure, first);
    EXPECT_TRUE(enabled);
    TKOwned<TKClass_XML_TemplateConfig> saved = TK_Kolvex::CreateRoot<TKClass_XML_TemplateConfig>();
    saved->LoadKolvexClassFromFile(File, true);
    EXPECT_NE(saved->XML_Documents()->Document(0)->RootNode()->XML_Nodes()->FindNode(u"bml:code"_s), nullptr);
}

// A query without hits raises 8297 and opens no tester.
TEST_F(XMLConfigTesterTest, AQueryWithoutHitsOpensNoTester)
{
    CreateProject(u"P00002"_s, u"Empty"_s);
    TKOMDB_ObjectQuery* empty = QueryNode(QString(), u"P00002"_s);
    ASSERT_NE(empty, nullptr);
    OpenTester([](TDlg_XML_ConfigTester&) {}, false, empty);
    EXPECT_FALSE(Opened);
    ASSERT_EQ(Exceptions.size(), 1);
    EXPECT_EQ(Exceptions.at(0), MessageText(8297).replace(u"%s"_s, empty->GetQueryName()));
    Exceptions.clear();
}

// On an object node the tester previews that object; its object list, label and hint are hidden
// and both panes' header rows collapsed.
TEST_F(XMLConfigTesterTest, TheOneObjectSetupPreviewsTheObjectWithoutAList)
{
    bool listHidden = false;
    int headers = -1;
    qint32 previews = -1;
    QString preview;
    TKOMDB_Object* object = ObjectNode(2);
    ASSERT_NE(object, nullptr);
    OpenTester(
        [&](TDlg_XML_ConfigTester& Tester) {
            listHidden = Tester.Cbx_ObjectNames->isHidden() && Tester.LBObjects->isHidden() && Tester.LBHint->isHidden();
            headers = Tester.ConfigHeader->height() + Tester.PreviewHeader->height();
            previews = Tester.PreviewCount;
            preview = Tester.Preview->toPlainText();
        },
        false, object);
    ASSERT_TRUE(Opened);
    EXPECT_TRUE(listHidden);
    EXPECT_EQ(headers, 0);
    EXPECT_EQ(previews, 1);
    EXPECT_TRUE(preview.contains(u"<bml:kind>Borehole</bml:kind>"_s)) << preview.toStdString();
}

// A template name the collection does not know opens nothing.
TEST_F(XMLConfigTesterTest, ATemplateNameNotInTheCollectionOpensNothing)
{
    OpenTester([](TDlg_XML_ConfigTester&) {}, false, nullptr, [](TMethXMLExport& Form) {
        Form.Templates()->XML_Documents()->Document(0)->SetDisplayName(u"Renamed meanwhile"_s);
    });
    EXPECT_FALSE(Opened);
    EXPECT_TRUE(Exceptions.isEmpty()) << Exceptions.join(u"; "_s).toStdString();
}

} // namespace
} // namespace TDlg_XML_ConfigTester_test
