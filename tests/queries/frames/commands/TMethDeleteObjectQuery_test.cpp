// Deleting a stored query or group from its node on the main window: the form's texts, Yes
// removing the definition and the node (never an object), No changing nothing.

#include "queries/frames/TMethDeleteObjectGroup.h"
#include "queries/frames/TMethDeleteObjectQuery.h"

#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "queries/frames/TMethBuildObjectGroup.h"
#include "queries/frames/TMethDuplicateObjectQuery.h"
#include "tests/queries/frames/commands/QueryCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QTimer>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TMethDeleteObjectQuery_test {
namespace {

class DeleteObjectQueryTest : public QueryCommandsTest {};

TEST_F(DeleteObjectQueryTest, TheStartRegistersTheFourFormClasses)
{
    const TKolvexMethodHandler& handler = Window->MethodHandler();
    // Pairs each command with the form class it has to open. A mix-up, such as the group command
    // opening the query form, fails here and names the command's number.
    for (const auto& [ident, form] : {std::pair{CWT_BuildLocGroup, MethodClassOf<TMethBuildObjectGroup>()},
                                      std::pair{CWT_DelLocQuery, MethodClassOf<TMethDeleteObjectQuery>()},
                                      std::pair{CWT_DelLocGroup, MethodClassOf<TMethDeleteObjectGroup>()},
                                      std::pair{CWT_DuplQGProjekt, MethodClassOf<TMethDuplicateObjectQuery>()}}) {
        const TKolvexMethodRegistration* registration = handler.Registration(ident);
        // Asserted before the pointer is used, and the two lookups after the loop rely on it as
        // well.
        ASSERT_NE(registration, nullptr) << int(ident);
        EXPECT_EQ(registration->MethodClass, form) << int(ident);
    }
    // The editor does not block the main window, so nodes can be dragged from the tree while it is
    // open. The delete form is modal, so a test has to prepare its answer before starting the
    // command.
    EXPECT_EQ(handler.Registration(CWT_BuildLocGroup)->ShowType, CWS_NoModalObj);
    EXPECT_EQ(handler.Registration(CWT_DelLocQuery)->ShowType, CWS_Modal);
}

// One run of the delete form. Command is the offered command and also the expected title of the
// form; Answer is the button's caption with its & mark.
struct TDeleteCase {
    TKQ_QueryExecuteType Type;
    const char16_t* Command;
    const char16_t* Question;
    const char16_t* Answer;
    bool Deleted;
};

TEST_F(DeleteObjectQueryTest, YesDeletesTheQueryOrGroupAndItsNodeButNoObjectNoKeepsIt)
{
    const TDeleteCase cases[] = {
        {kqqet_sqlselect, u"Delete query", u"Do you really want to delete the query:", u"&Yes", true},
        {kqqet_sqlselect, u"Delete query", u"Do you really want to delete the query:", u"&No", false},
        {kqqet_group, u"Delete group", u"Do you really want to delete the group:", u"&Yes", true},
        {kqqet_group, u"Delete group", u"Do you really want to delete the group:", u"&No", false},
    };
    // Stored once before the loop and never deleted, so each case also shows that only the chosen
    // definition goes.
    const qint32 other = AddStored(kqqet_sqlselect, u"Other"_s);
    for (const TDeleteCase& c : cases) {
        const QString command = QString::fromUtf16(c.Command);
        SCOPED_TRACE(command.toStdString() + " " + QString::fromUtf16(c.Answer).toStdString());
        // The group holds objects 1 and 3, so deleting it would show in the object count if its
        // hits were deleted along with it.
        const qint32 ident = c.Type == kqqet_group ? AddGroup(u"Team"_s, {1, 3}) : AddStored(c.Type, u"Wells"_s);
        // Taken after the new definition is stored, so it contains that row. After No the rows
        // must equal this list, after Yes the list without the one row.
        const QStringList before = StoredRows();
        TKOM_Elementar* node = StoredNode(ident);
        ASSERT_NE(node, nullptr);
        Select(*node);
        ASSERT_TRUE(OfferedCommands().contains(command)) << OfferedCommands().join(u',').toStdString();
        // The driver has to be ready before StartOffered, because a modal form runs its own event
        // loop and the call comes back only after the form has closed.
        TModalDialogDriver driver;
        QString question;
        QString name;
        QString note;
        const QString answer = QString::fromUtf16(c.Answer);
        driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
            // The cast has to succeed for the group form too, so one script reads the texts of
            // both forms.
            auto* form = qobject_cast<TMethDeleteObjectQuery*>(dialog);
            ASSERT_NE(form, nullptr);
            // The texts are copied into locals because they are compared only after the form has
            // closed.
            question = form->LBHelp->text();
            name = form->QueryName->text();
            note = form->LB3->text();
            // The click waits for the form's event loop, so the script has finished before the
            // form closes. The button text is captured by value because the timer fires after the
            // script has returned, and the timer lapses if the dialog is destroyed first.
            QTimer::singleShot(0, dialog, [dialog, answer] { TModalDialogDriver::ClickButton(dialog, answer); });
        });
        ASSERT_TRUE(StartOffered(command));
        ProcessEvents();
        ASSERT_EQ(driver.Records().size(), 1);
        EXPECT_EQ(driver.Records()[0].Title, command);
        EXPECT_EQ(question, QString::fromUtf16(c.Question));
        EXPECT_EQ(name, c.Type == kqqet_group ? u"Team"_s : u"Wells"_s);
        EXPECT_TRUE(note.startsWith(u"Note: You do not delete the objects"_s)) << note.toStdString();
        if (c.Deleted) {
            QStringList expected = before;
            // Takes out one matching row and keeps the order of the rest: with Other and Wells
            // stored, only the row of Other is left.
            expected.removeOne(c.Type == kqqet_group ? u"LOCGROUP|Team"_s : u"LOCQUERY|Wells"_s);
            EXPECT_EQ(StoredRows(), expected);
            EXPECT_EQ(StoredNode(ident), nullptr);
            EXPECT_TRUE(ObjectsNode()->TreeViewUI_NodeIsSelected()) << "the parent is selected";
        } else {
            EXPECT_EQ(StoredRows(), before);
            EXPECT_NE(StoredNode(ident), nullptr);
        }
        EXPECT_NE(StoredNode(other), nullptr);
        EXPECT_EQ(ObjectCount(), 3) << "the objects stay in the project";
        // The next case starts without the kept query or group.
        if (!c.Deleted) {
            // Deletes with the same command, now answered with Yes. Without this the kept "Team"
            // or "Wells" would still be stored when a later case adds its own.
            Select(*StoredNode(ident));
            TModalDialogDriver yes;
            yes.Expect([](QWidget* dialog, const TModalDialogRecord&) {
                QTimer::singleShot(0, dialog, [dialog] { TModalDialogDriver::ClickButton(dialog, u"&Yes"_s); });
            });
            ASSERT_TRUE(StartOffered(command));
            ProcessEvents();
        }
    }
}

} // namespace
} // namespace TMethDeleteObjectQuery_test
