/*
 * Sets up project P00001 with three objects and lets a test reach its stored queries from three
 * sides: the nodes below the objects node, the rows of SYS_PRJDEFS and the builder dialog. The
 * definition's Obj_Ident links them: AddStored returns it, StoredNode finds a node by it, and
 * Stored and StoredData read the record by it. Build queues its script on the dialog driver before
 * it starts the command, and the click and template helpers are meant to be called from that
 * script while the builder is open.
 */
#include "tests/exchange/commands/ObjectQueries_fixture.h"

#include "core/model/TK_KolvexClassStream.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_TC.h"
#include "exchange/commands/TMethBuildObjectQuery.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "projects/TK_DatabaseProject.h"
#include "tests/exchange/commands/ExchangeCommands_fixture.h"
#include "tests/manager/nodes/KOMNodes_fixture.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

void ObjectQueriesTest::SetUp()
{
    ObjectCommandsTest::SetUp();
    // A fatal assertion in the base SetUp ends only that function, so without this check the
    // project would be created on a half-built fixture.
    ASSERT_FALSE(HasFatalFailure());
    CreateProject(u"P00001"_s, u"Alpha"_s);
    AddObject(u"BOHRUNG"_s);
    AddObject(u"BOHRUNG"_s);
    AddObject(u"SONDE"_s);
    ASSERT_EQ(ObjectCount(), 3);
}

QList<TKOM_Elementar*> ObjectQueriesTest::StoredNodes()
{
    QList<TKOM_Elementar*> nodes;
    TKOMDB_Objects* objects = ObjectsNode();
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        TKOM_Elementar* node = objects->ChildNode(i);
        // Query nodes without a project definition have the same kind; IdentOf gives -1 for them,
        // which keeps them out of the list.
        if (node && node->IsKOMNodeKind(komnk_ObjectQuery) && IdentOf(node) != -1)
            nodes.append(node);
    }
    return nodes;
}

// StoredNodes has already dropped the nodes with -1, so the -1 of a failed AddStored finds nothing
// here instead of some unrelated node.
TKOM_Elementar* ObjectQueriesTest::StoredNode(qint32 Ident)
{
    for (TKOM_Elementar* node : StoredNodes()) {
        if (IdentOf(node) == Ident)
            return node;
    }
    return nullptr;
}

qint32 ObjectQueriesTest::IdentOf(const TKOM_Elementar* Node)
{
    const TPJO_PrjDefObj* definition = Node ? Node->GetObjectPrjDef() : nullptr;
    return definition ? definition->Obj_Ident : -1;
}

TKClass_KQQuery* ObjectQueriesTest::QueryOf(TKOM_Elementar* Node)
{
    // A null node, a node without a query and a query of another class all end as null.
    return Node ? dynamic_cast<TKClass_KQQuery*>(Node->ObjectQueryNeeded()) : nullptr;
}

QString ObjectQueriesTest::Caption(const TKOM_Elementar& Node)
{
    const TKolvexTreeNode* item = TKOMTestTree::Item(Node);
    return item ? item->text(0) : QString();
}

QStringList ObjectQueriesTest::StoredRows(const QString& Pool)
{
    QStringList rows;
    QSqlQuery query(Database()->ADOConnection()->Database());
    EXPECT_TRUE(query.exec(u"SELECT OBJ_DESC, OBJ_NAME FROM "_s + Table(u"SYS_PRJDEFS"_s) + u" WHERE PRJ_ID = '"_s +
                           Pool + u"' ORDER BY OBJ_ID"_s))
        << query.lastError().text().toStdString();
    while (query.next())
        rows.append(query.value(0).toString().trimmed() + u'|' + query.value(1).toString());
    return rows;
}

TKOwned<TKClass_KQQuery> ObjectQueriesTest::Stored(qint32 Ident, const QString& Pool)
{
    TKOwned<TPJO_PrjDefs> definitions(new TPJO_PrjDefs());
    // The list is loaded first and the data then only for the definition found, so the query comes
    // from the database and not from the project held in memory.
    Database()->PRJDEF_LoadInfo(Pool, QString(), true, *definitions);
    TPJO_PrjDefObj* definition = definitions->GetDefObjByIdent(Ident, QString());
    if (!definition)
        return {};
    Database()->PRJDEF_LoadData(Pool, *definition, STMIdf_ObjectQuery);
    auto* query = dynamic_cast<TKClass_KQQuery*>(definition->Obj_TKData.get());
    if (!query)
        return {};
    // The definition must let go of the query before the new owner takes it, or both would delete
    // it when the list goes out of scope. A failed cast returns earlier and leaves the ownership
    // unchanged.
    definition->Obj_TKData.release();
    return TKOwned<TKClass_KQQuery>(query);
}

QByteArray ObjectQueriesTest::StoredData(qint32 Ident, const QString& Pool)
{
    QSqlQuery query(Database()->ADOConnection()->Database());
    EXPECT_TRUE(query.exec(u"SELECT OBJ_DATA FROM "_s + Table(u"SYS_PRJDEFS"_s) + u" WHERE PRJ_ID = '"_s + Pool +
                           u"' AND OBJ_ID = "_s + QString::number(Ident)))
        << query.lastError().text().toStdString();
    // An empty result means either no row or a row with empty data.
    return query.next() ? query.value(0).toByteArray() : QByteArray();
}

qint32 ObjectQueriesTest::AddStored(TKQ_QueryExecuteType Type, const QString& Name,
                                    const std::function<void(TKClass_KQQuery&)>& Shape)
{
    TKClass_DatabaseProject* project = Project();
    // The function returns a value, so it cannot use ASSERT; each check is therefore followed by
    // its own return of -1.
    EXPECT_NE(project, nullptr);
    if (!project)
        return -1;
    TPJO_PrjDefObj* definition = project->QUERREL_AddProjectQuery(Type, kqqrt_loc, Name);
    EXPECT_NE(definition, nullptr);
    if (!definition)
        return -1;
    if (Shape) {
        // The cast is unchecked and relies on the new definition already holding a query, for
        // groups as well.
        Shape(*static_cast<TKClass_KQQuery*>(definition->Obj_TKData.get()));
        // Shape changes only the query in memory; this call writes it to the record, so it has to
        // follow Shape.
        Database()->PRJDEF_HandleData(2, u"P00001"_s, definition, nullptr);
    }
    // The identifier is copied before the refresh, so the result does not depend on the definition
    // outliving it.
    const qint32 ident = definition->Obj_Ident;
    ObjectsNode()->Refresh(true, false);
    ProcessEvents();
    return ident;
}

bool ObjectQueriesTest::Build(const QString& Caption, const TBuilderScript& Script)
{
    TModalDialogDriver driver(10000);
    bool opened = false;
    driver.Expect([&](QWidget* dialog, const TModalDialogRecord&) {
        QPointer<TMethBuildObjectQuery> builder = qobject_cast<TMethBuildObjectQuery*>(dialog);
        if (!builder) {
            // A wrong dialog is closed at once so that its modal loop ends, and opened stays
            // false.
            ADD_FAILURE() << "not the builder: " << dialog->metaObject()->className();
            dialog->close();
            return;
        }
        opened = true;
        // The script runs outside the driver's own call, so that the message boxes it opens
        // are driven too.
        QTimer::singleShot(0, builder, [&, builder] {
            Script(*builder, driver);
            // The script may have ended the builder itself; the guarded pointer is then null or
            // the window hidden. A script that leaves it open would otherwise block the modal
            // call.
            if (builder && builder->isVisible())
                builder->close();
        });
    });
    if (!StartOffered(Caption))
        return false;
    ProcessEvents();
    // The streamed text is evaluated only when the check fails, so constFirst is not called on an
    // empty list.
    EXPECT_TRUE(driver.Unexpected().isEmpty()) << driver.Unexpected().constFirst().Title.toStdString();
    // A message box the script queued for but that did not appear leaves its action pending and
    // fails here.
    EXPECT_EQ(driver.PendingActions(), 0);
    return opened;
}

void ObjectQueriesTest::Click(QAbstractButton* Button)
{
    ASSERT_NE(Button, nullptr);
    ASSERT_TRUE(Button->isVisible()) << Button->objectName().toStdString();
    ASSERT_TRUE(Button->isEnabled()) << Button->objectName().toStdString();
    // A plain click hits the centre of the widget, which on a radio button wider than its label
    // can lie outside the area that reacts.
    if (qobject_cast<QRadioButton*>(Button))
        ClickIndicator(Button);
    else
        QTest::mouseClick(Button, Qt::LeftButton);
}

QStringList ObjectQueriesTest::TemplateCaptions(const TMethBuildObjectQuery& Builder, const QString& Heading)
{
    QStringList captions;
    // Without MatchRecursive only top-level items are searched, so a template with the same
    // caption is not taken for a heading.
    const QList<QTreeWidgetItem*> headings = Builder.TemplateTV->findItems(Heading, Qt::MatchExactly);
    // The marker tells a missing heading from one without templates, which gives an empty list.
    if (headings.isEmpty())
        return {u"<no heading>"_s};
    for (int i = 0; i < headings.constFirst()->childCount(); ++i)
        captions.append(headings.constFirst()->child(i)->text(0));
    return captions;
}

bool ObjectQueriesTest::ChooseTemplate(TMethBuildObjectQuery& Builder, const QString& Caption)
{
    const QList<QTreeWidgetItem*> items =
        Builder.TemplateTV->findItems(Caption, Qt::MatchExactly | Qt::MatchRecursive);
    if (items.isEmpty())
        return false;
    Builder.TemplateTV->setCurrentItem(items.constFirst());
    return true;
}

bool ObjectQueriesTest::AddTemplate(TMethBuildObjectQuery& Builder, const QString& Caption)
{
    if (Builder.ActivePage() != 1 || !Builder.S1BT_New->isEnabled())
        return false;
    QTest::mouseClick(Builder.S1BT_New, Qt::LeftButton);
    // The order of the tests matters: the template is chosen only on page 2, and the button is
    // looked at only after the choice. On false the builder stays on the page it had reached.
    if (Builder.ActivePage() != 2 || !ChooseTemplate(Builder, Caption) || !Builder.BtnAssign->isEnabled())
        return false;
    QTest::mouseClick(Builder.BtnAssign, Qt::LeftButton);
    // Next opens the new sub-query's page; Ready takes it as it came from the template.
    if (Builder.ActivePage() == 3)
        QTest::mouseClick(Builder.BtnAssign, Qt::LeftButton);
    return Builder.ActivePage() == 1;
}

QStringList ObjectQueriesTest::SubQueries(const TMethBuildObjectQuery& Builder)
{
    QStringList names;
    for (int i = 0; i < Builder.S1LI_TeilAbfragen->count(); ++i)
        names.append(Builder.S1LI_TeilAbfragen->item(i)->text());
    return names;
}

void ObjectQueriesTest::SelectSubQuery(TMethBuildObjectQuery& Builder, int Row)
{
    Builder.S1LI_TeilAbfragen->setCurrentRow(Row);
}

bool ObjectQueriesTest::StartFromPopup(const QString& Caption)
{
    const bool started = StartFromTreePopup(*Window, Caption);
    ProcessEvents();
    return started;
}

QStringList ObjectQueriesTest::PopupCaptions() const
{
    return TreePopupCaptions(*Window);
}
