// The manager of stored layer-query results on a project's objects node: the results listed
// with their state, the question before a delete, and a delete that removes the execution
// record, the result definition and the object-query node of the result.

#include "exchange/commands/TMeth_KLQ_Manager.h"

#include "core/messages/MessageText.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_TC.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TMeth_KLQ_Manager_test {
namespace {

// A project with the layer-query tables, the executions 12 ("Result") and 13 ("Other") with
// their result definitions, the definition of execution 14 without record, one whose name is
// no number, and the group "Result [12]" the execution 12 made.
class KLQManagerTest : public ObjectCommandsTest {
protected:
    // The order matters: the project comes first, then the layer-query tables, then the records
    // and definitions that go into them, and the refresh of the objects node last, so that the
    // tree shows the group made here.
    void SetUp() override
    {
        // A fatal failure in the base SetUp only returns from that function, so it is checked here
        // before anything uses the project or its database.
        ObjectCommandsTest::SetUp();
        if (HasFatalFailure())
            return;
        CreateProject(u"P00001"_s, u"Layers"_s);
        TPJO_Database* database = Database();
        ASSERT_NE(database, nullptr);
        database->LAYERQUERIES_PrepareTables(tddl_CheckOrCreate);
        ASSERT_TRUE(database->HasKLQTabs);
        // Only 12 and 13 get an execution record. The definitions made below for 14 and "old" have
        // none, which is what later sets their rows apart (image 93 instead of 90).
        for (const auto& [id, result] : {std::pair{12, "Result"}, std::pair{13, "Other"}})
            Scalar(u"INSERT INTO %1 (KLQ_ID, KLQ_NAME, OP_NAME, OP_COMMENT, OP_OPT, OP_TIME) "
                   u"VALUES (%2, 'sand.KLQ', 'Sand run', '%3', 1, '10:30')"_s.arg(Table(u"KLQ_EXECUTE"_s))
                       .arg(id)
                       .arg(QString::fromLatin1(result)));
        TKOMDB_Objects* objects = ObjectsNode();
        ASSERT_NE(objects, nullptr);
        QString pool;
        TPJO_PrjDefs* definitions = objects->GetObjectPrjDefs(pool);
        ASSERT_NE(definitions, nullptr);
        // The name ties a definition to its execution: "12" stands for the record with KLQ_ID 12,
        // while "14" and "old" match no record.
        for (const char* name : {"12", "13", "14", "old"}) {
            TKOwned<TPJO_PrjDefObj> definition(new TPJO_PrjDefObj());
            // Asked for anew on every pass, after the previous definition has been handed to the
            // database; one value taken before the loop would be shared by all four.
            definition->Obj_Ident = database->PRJDEF_GetFirstFreeID();
            definition->Obj_Desc = u"KLQEXEC"_s;
            definition->Obj_Name = QString::fromLatin1(name);
            // Ownership moves into the list here, so the code goes on with the returned pointer;
            // the moved-from owner must not be used again.
            TPJO_PrjDefObj* stored = definitions->Add(std::move(definition));
            database->PRJDEF_HandleData(1, pool, stored, nullptr);
        }
        ASSERT_NE(database->PRJDEF_AddQuery(kqqet_group, kqqrt_loc, u"Result [12]"_s, pool, *definitions), nullptr);
        objects->Refresh(true, false);
        ProcessEvents();
        ASSERT_TRUE(NodeNames().contains(u"Result [12]"_s)) << NodeNames().join(u',').toStdString();
    }

    QStringList NodeNames()
    {
        QStringList names;
        if (TKOMDB_Objects* objects = ObjectsNode())
            for (qsizetype i = 0; i < objects->Count(); ++i)
                names.append(objects->ChildNode(i)->UserClassName());
        return names;
    }

    int Executions(qint32 Id) { return Scalar(u"SELECT COUNT(*) FROM %1 WHERE KLQ_ID = %2"_s.arg(Table(u"KLQ_EXECUTE"_s)).arg(Id)); }

    // Counts by name alone, so it serves both for a result definition ("12") and for the object
    // query of a group ("Result [12]").
    int Definitions(const QString& Name)
    {
        return Scalar(u"SELECT COUNT(*) FROM %1 WHERE OBJ_NAME = '%2'"_s.arg(Table(u"SYS_PRJDEFS"_s), Name));
    }

    // The rows as "caption|image|sub-items".
    static QStringList Rows(const TKolvexListView& List)
    {
        QStringList rows;
        for (int i = 0; i < List.ItemsCount(); ++i) {
            TKListItemHandle item = List.ItemHandle(i);
            QStringList fields{List.ItemCaption(item), QString::number(List.ItemImageIndex(item))};
            // The sub-items are counted per row, so rows differ in length: a definition without
            // record ends after its image, as in "14|93", while an execution goes on as in
            // "12|90|Sand run|Result|...".
            for (int s = 0; s < List.ItemSubItemCount(item); ++s)
                fields.append(List.ItemSubItem(item, s));
            rows.append(fields.join(u'|'));
        }
        return rows;
    }

    static void SelectCaption(TMeth_KLQ_Manager& Form, const QString& Caption)
    {
        TKolvexListItem* item = Form.LVResults->FindItemByCaption(Caption, false);
        ASSERT_NE(item, nullptr) << Caption.toStdString();
        Form.LVResults->SelectItem(item, true);
    }

    // Starts the manager from the objects node; the action runs on it out of the driver's turn.
    void StartManager(TModalDialogDriver& Driver, std::function<void(TMeth_KLQ_Manager&)> Action)
    {
        TKOMDB_Objects* objects = ObjectsNode();
        ASSERT_NE(objects, nullptr);
        Select(*objects);
        // The expectation has to stand before the command starts, because the manager is modal and
        // the start returns only once it is closed. That also keeps the test's locals alive for an
        // action that captures them by reference.
        Driver.Expect([Action](QWidget* dialog, const TModalDialogRecord& record) {
            auto* form = qobject_cast<TMeth_KLQ_Manager*>(dialog);
            ASSERT_NE(form, nullptr) << record.ClassName.toStdString();
            // Runs from the dialog's own event loop after the handler has returned, so the driver
            // is free to answer the question that a delete raises. The action is copied again
            // because it outlives the handler's turn.
            QTimer::singleShot(0, form, [form, Action] {
                Action(*form);
                // Closes the manager after every action, even one left early by a failed
                // assertion; an action therefore must not close the form itself.
                QTest::mouseClick(form->ButtonClose, Qt::LeftButton);
            });
        });
        ASSERT_TRUE(StartOffered(MessageText(1145))) << OfferedCommands().join(u',').toStdString();
        ProcessEvents();
    }
};

TEST_F(KLQManagerTest, TheResultsAreListedWithTheirStateAndNoKeepsThem)
{
    QStringList rows;
    QStringList headers;
    QStringList legend;
    // Both flags start with the opposite of the expected value, so the checks fail if the action
    // never runs.
    bool deleteAtFirst = true;
    bool deleteSelected = false;
    TModalDialogDriver driver;
    StartManager(driver, [&](TMeth_KLQ_Manager& form) {
        rows = Rows(*form.LVResults);
        for (int c = 0; c < form.LVResults->columnCount(); ++c)
            headers.append(form.LVResults->headerItem()->text(c));
        for (QLabel* text : form.LegendTexts)
            legend.append(text->text());
        for (QLabel* icon : form.LegendIcons)
            EXPECT_FALSE(icon->pixmap().isNull());
        deleteAtFirst = form.ButtonDelete->isEnabled();
        SelectCaption(form, u"12"_s);
        deleteSelected = form.ButtonDelete->isEnabled();
        // Set before the click, which does not return until the question has been answered.
        driver.ExpectClick(MsgDlgButtonCaption(mbNo));
        QTest::mouseClick(form.ButtonDelete, Qt::LeftButton);
        EXPECT_EQ(Rows(*form.LVResults).size(), 4);
    });
    EXPECT_TRUE(driver.Unexpected().isEmpty());
    // The records follow the order of opening: the manager first, then the question.
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(driver.Records()[0].Title, MessageText(1145));
    EXPECT_EQ(driver.Records()[1].Title, MessageText(1732));
    EXPECT_EQ(driver.Records()[1].Text.simplified(), MessageText(4421).replace(u"%s"_s, u"12"_s));
    EXPECT_EQ(driver.Records()[1].DefaultButton, MsgDlgButtonCaption(mbNo));
    EXPECT_EQ(headers, (QStringList{u"ID"_s, MessageText(2051), MessageText(4435), MessageText(4420)}));
    EXPECT_EQ(legend, (QStringList{MessageText(2780), MessageText(2781), MessageText(2782), MessageText(2783)}));
    ASSERT_EQ(rows.size(), 4) << rows.join(u'\n').toStdString();
    // Compared by prefix; the value of the last column is left open.
    EXPECT_TRUE(rows[0].startsWith(u"12|90|Sand run|Result|"_s)) << rows[0].toStdString();
    EXPECT_TRUE(rows[1].startsWith(u"13|90|Sand run|Other|"_s)) << rows[1].toStdString();
    EXPECT_EQ(rows[2], u"14|93"_s);
    EXPECT_EQ(rows[3], u"old|93"_s);
    EXPECT_FALSE(deleteAtFirst);
    EXPECT_TRUE(deleteSelected);
    EXPECT_EQ(Executions(12), 1);
    EXPECT_EQ(Definitions(u"12"_s), 1);
    EXPECT_TRUE(NodeNames().contains(u"Result [12]"_s));
}

TEST_F(KLQManagerTest, DeletingEachKindOfRow)
{
    struct TCase {
        const char* Caption;
        qint32 Execution;        // its record goes; -1: none
        const char* Node;        // its object-query node goes; empty: none
    };
    const TCase cases[] = {
        {"12", 12, "Result [12]"},   // an execution with its result group
        {"14", -1, ""},              // a definition without execution record
        {"old", -1, ""},             // a caption that is no number deletes no record
    };
    // The cases share one project and run in order, each starting from what the one before has
    // left.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        const QString caption = QString::fromLatin1(c.Caption);
        // Read anew for each case, since the node removed with "12" stays away in the later ones.
        const QStringList nodesBefore = NodeNames();
        QStringList rowsAfter;
        TModalDialogDriver driver;
        StartManager(driver, [&](TMeth_KLQ_Manager& form) {
            SelectCaption(form, caption);
            driver.ExpectClick(MsgDlgButtonCaption(mbYes));
            QTest::mouseClick(form.ButtonDelete, Qt::LeftButton);
            // Read while the manager is still open, so the list itself must have dropped the row;
            // section 0 is the caption, "14" from "14|93".
            for (const QString& row : Rows(*form.LVResults))
                rowsAfter.append(row.section(u'|', 0, 0));
        });
        EXPECT_TRUE(driver.Unexpected().isEmpty());
        EXPECT_EQ(driver.Records().size(), 2);
        EXPECT_FALSE(rowsAfter.contains(caption)) << rowsAfter.join(u',').toStdString();
        EXPECT_EQ(Definitions(caption), 0);
        if (c.Execution >= 0)
            EXPECT_EQ(Executions(c.Execution), 0);
        // Without a node to remove, the tree must stay exactly as it was; for "12" just "Result
        // [12]" is taken out of the expected names.
        QStringList expectedNodes = nodesBefore;
        if (*c.Node) {
            expectedNodes.removeAll(QString::fromLatin1(c.Node));
            EXPECT_EQ(Definitions(QString::fromLatin1(c.Node)), 0);
        }
        EXPECT_EQ(NodeNames(), expectedNodes);
    }
    // The other execution and its definition stay.
    EXPECT_EQ(Executions(13), 1);
    // Execution 13 has the same KLQ_NAME and OP_NAME as 12, so a delete that went by either name
    // would have taken its record too.
    EXPECT_EQ(Definitions(u"13"_s), 1);
}

} // namespace
} // namespace TMeth_KLQ_Manager_test
