// Creating a project from the database node on the main window: the checks of OK in their
// order (identifier, name, author, an alias format's mask), an identifier the database holds,
// and the new project registered, its node selected and opened.

#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "db/connection/KDO_Database.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "exchange/commands/TMethProjectCreate.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "tests/exchange/commands/ExchangeCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

#include <functional>

namespace TMethProjectCreate_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

const QString kDB = QStringLiteral("NodeDB");

struct TEntries {
    const char* ID = nullptr;   // none: the generated id
    const char* Name = "";
    const char* Author = "";
    const char* Alias = "";
};

class ProjectCreateTest : public ExchangeCommandsTest {
protected:
    // NodeDB with P00001 "Alpha", opened through the tree; the alias format is set first.
    TKOMDB_Database* Database()
    {
        TPJO_Database* database = OpenDatabase(kDB);
        if (!database)
            return nullptr;
        CreateProject(*database, Q("P00001"), Q("Alpha"));
        database->KDO_CloseDataBase();
        return OpenDatabaseNode(kDB);
    }
    QStringList Registered()
    {
        return Rows(kDB, Q("SELECT PRJ_ID, PRJ_NAME, PRJ_ALIAS, PRJ_USER, PRJ_OPT FROM LOCPRMGR ORDER BY PRJ_ID"));
    }
    static void Fill(TMethProjectCreate& Form, const TEntries& Entries)
    {
        if (Entries.ID) {
            ClickIndicator(Form.CBUserID);
            Form.EDID->SetText(Q(Entries.ID));
        }
        Form.EDName->SetText(Q(Entries.Name));
        Form.EDAuthor->SetText(Q(Entries.Author));
        Form.EDAlias->SetText(Q(Entries.Alias));
    }
    // Runs the form with the entries and clicks OK. With a message queued (Box) the box is
    // answered with OK and the form cancelled afterwards; its focused field is noted.
    void Run(TKOMDB_Database& Node, const TEntries& Entries, bool Box, QString* Focus = nullptr,
             QList<TModalDialogRecord>* Records = nullptr, bool* StayedOpen = nullptr)
    {
        Select(&Node);
        TModalDialogDriver driver(2000);
        QPointer<TMethProjectCreate> form;
        const auto noteAndCancel = [&] {
            if (Focus && form && form->focusWidget())
                *Focus = form->focusWidget()->objectName();
            if (StayedOpen)
                *StayedOpen = form && form->isVisible();
            if (form)
                QTest::mouseClick(form->ButtonCancel, Qt::LeftButton);
        };
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            form = qobject_cast<TMethProjectCreate*>(dialog);
            ASSERT_NE(form, nullptr);
            Fill(*form, Entries);
            RunLater(form, [&] {
                QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
                if (!Box && form && form->isVisible())
                    noteAndCancel();
            });
        });
        if (Box) {
            driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
                ASSERT_TRUE(TModalDialogDriver::ClickButton(dialog, MsgDlgButtonCaption(mbOK)));
                RunLater(form, noteAndCancel);
            });
        }
        ASSERT_TRUE(StartFromList(MessageText(2313)));
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        if (Records)
            *Records = driver.Records();
    }
};

TEST_F(ProjectCreateTest, RefusedEntriesKeepTheWindowOpenWithTheirWarning)
{
    TKOMDB_Database* node = Database();
    ASSERT_NE(node, nullptr);
    const QStringList before = Registered();
    const struct {
        TEntries Entries;
        quint16 Message;
    } cases[] = {
        {{"ab1234", "Beta", "Bea"}, 2005},
        {{"AB12", "Beta", "Bea"}, 2005},
        {{"AB-123", "Beta", "Bea"}, 2005},
        // The identifier comes first, then the name, then the author.
        {{"ab1234", "", ""}, 2005},
        {{"AB1234", "  ", ""}, 2007},
        {{nullptr, "Beta", " "}, 2008},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Entries.ID ? c.Entries.ID : "generated") + " " + c.Entries.Name);
        QList<TModalDialogRecord> records;
        bool stayedOpen = false;
        Run(*node, c.Entries, true, nullptr, &records, &stayedOpen);
        ASSERT_EQ(records.size(), 2);
        EXPECT_EQ(FlatText(records.at(1).Text), FlatText(MessageText(c.Message)));
        EXPECT_EQ(records.at(1).Title, MessageText(2006));
        EXPECT_EQ(records.at(1).Icon, Q("warning"));
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(Registered(), before);
    }
}

TEST_F(ProjectCreateTest, NewProjectIsRegisteredAndItsNodeSelectedAndOpened)
{
    TKOMDB_Database* node = Database();
    ASSERT_NE(node, nullptr);
    // A user-specified id in capitals, then a generated one.
    QList<TModalDialogRecord> records;
    Run(*node, {"AB1234", " Beta ", "Bea"}, false, nullptr, &records);
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records.at(0).Title, GetResMessageColon(2324) + Q(" ") + kDB);
    EXPECT_TRUE(Registered().contains(Q("AB1234|Beta||Bea|0")));
    TKOMDB_Project* project = ProjectNode(*node, Q("AB1234"));
    ASSERT_NE(project, nullptr);
    EXPECT_TRUE(project->TreeViewUI_NodeIsSelected());
    EXPECT_TRUE(project->IsOpen());
    EXPECT_TRUE(project->TreeViewUI_NodeIsExpanded());

    Select(node);
    TModalDialogDriver driver(2000);
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TMethProjectCreate*>(dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(form->EDID->isEnabled());
        Fill(*form, {nullptr, "Gamma", "Cid"});
        ClickIndicator(form->RBEnglish);
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    });
    ASSERT_TRUE(StartFromList(MessageText(2313)));
    const QString id = Scalar(kDB, Q("SELECT PRJ_ID FROM LOCPRMGR WHERE PRJ_NAME = 'Gamma'")).toString();
    ASSERT_EQ(id.size(), 6);
    EXPECT_EQ(Scalar(kDB, Q("SELECT PRJ_OPT FROM LOCPRMGR WHERE PRJ_ID = ?"), {id}).toInt(),
              int(TKClass_ProjectParams::PrjOptCreateObjectImperialUnit));
    ASSERT_NE(ProjectNode(*node, id), nullptr);
    EXPECT_TRUE(ProjectNode(*node, id)->TreeViewUI_NodeIsSelected());
}

TEST_F(ProjectCreateTest, AnIdentifierTheDatabaseHoldsFailsWhenItIsRegistered)
{
    TKOMDB_Database* node = Database();
    ASSERT_NE(node, nullptr);
    Select(node);
    TModalDialogDriver driver(2000);
    QStringList errors;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TMethProjectCreate*>(dialog);
        ASSERT_NE(form, nullptr);
        Fill(*form, {"P00001", "Copy", "Bea"});
        try {
            form->ButtonOKClick();
        } catch (const std::exception& e) {
            GetErrorLines(e, errors);
        }
        EXPECT_TRUE(form->isVisible());
        QTest::mouseClick(form->ButtonCancel, Qt::LeftButton);
    });
    ASSERT_TRUE(StartFromList(MessageText(2313)));
    ASSERT_GE(errors.size(), 2);
    EXPECT_EQ(errors.last(), GetResMessageFmt(1990, {Q("P00001"), Q("Copy")}));
    EXPECT_TRUE(errors.contains(GetResMessageFmt(1986, {Q("P00001")})));
    EXPECT_EQ(Scalar(kDB, Q("SELECT COUNT(*) FROM LOCPRMGR")).toInt(), 1);
}

// A database whose definition gives an alias format and its caption.
class ProjectCreateAliasTest : public ProjectCreateTest {
protected:
    QString DatabaseLines(const QString& Name) const override
    {
        return Name == kDB ? Q("ProjectAliasFormat=LL-000\r\nProjectAliasDesc=Site code\r\n") : QString();
    }
};

TEST_F(ProjectCreateAliasTest, AnAliasFormatMasksTheAliasAndAsksForOneThatFits)
{
    TKOMDB_Database* node = Database();
    ASSERT_NE(node, nullptr);
    // Empty: 1637 titled with the alias label, the focus on the alias.
    QString focus;
    QList<TModalDialogRecord> records;
    bool stayedOpen = false;
    Run(*node, {nullptr, "Beta", "Bea", ""}, true, &focus, &records, &stayedOpen);
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(FlatText(records.at(1).Text), FlatText(MessageText(1637)));
    EXPECT_EQ(records.at(1).Title, Q("Site code"));
    EXPECT_EQ(records.at(1).Icon, Q("error"));
    EXPECT_EQ(focus, Q("EDAlias"));
    EXPECT_TRUE(stayedOpen);
    // Not fitting the mask: no message, the focus on the alias.
    focus.clear();
    records.clear();
    Run(*node, {nullptr, "Beta", "Bea", "AB-1"}, false, &focus, &records, &stayedOpen);
    EXPECT_EQ(records.size(), 1);
    EXPECT_EQ(focus, Q("EDAlias"));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(Scalar(kDB, Q("SELECT COUNT(*) FROM LOCPRMGR")).toInt(), 1);
    // Fitting: created with the alias, the mask and its label as the database gives them.
    Select(node);
    TModalDialogDriver driver(2000);
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* form = qobject_cast<TMethProjectCreate*>(dialog);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->EDAlias->EditMask(), Q("LL-000;1; "));
        EXPECT_EQ(form->LBAlias->text(), Q("Site code:"));
        Fill(*form, {nullptr, "Beta", "Bea", "AB-123"});
        QTest::mouseClick(form->ButtonOK, Qt::LeftButton);
    });
    ASSERT_TRUE(StartFromList(MessageText(2313)));
    EXPECT_EQ(Scalar(kDB, Q("SELECT PRJ_ALIAS FROM LOCPRMGR WHERE PRJ_NAME = 'Beta'")).toString(), Q("AB-123"));
}

} // namespace
} // namespace TMethProjectCreate_test
