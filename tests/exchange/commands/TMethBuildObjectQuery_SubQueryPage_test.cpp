// The sub-query page of the object query builder, installed at start: the builder started by
// "Edit query" on a stored query node, page 3 driven as a user does (nodes selected, text
// typed, fields and values dragged with the page's drag sources, message boxes and the code
// search driven by the modal-dialog driver).

#include "exchange/commands/TMethBuildObjectQuery_SubQueryPage.h"

#include "config/KolvexStartupSteps.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "dictionaries/frames/DLG_SearchCode.h"
#include "core/messages/KolvexMessages.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableStructure.h"
#include "db/connection/KDO_ADOConnection.h"
#include "exchange/commands/ExchangeCommandsStart.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_KQResult.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "tests/exchange/commands/ObjectQueries_fixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "tests/support/KolvexUiFixture.h"
#include "ui/forms/KolvexMsgBox.h"

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QHelpEvent>
#include <QtGui/QTextCursor>
#include <QtSql/QSqlError>
#include <QtTest/QTest>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace TMethBuildObjectQuery_SubQueryPage_test {
namespace {

// The name AddAllObjectsQuery gives its sub-query. A later test compares it with the page's name
// edit, so both sides have to come from this constant.
const QString kAll = u"All objects"_s;
// The table name serves twice: as the prefix F() puts before a field name, and as the identifier
// in brackets by which SelectField finds the table's own node, so that DragField(Page, kTab, ...)
// drags the whole table.
const QString kTab = u"KOLVEX_LOC_LOCREG"_s;
// What the preview of the sub-query of all objects reads before its WHERE text.
const QString kSelect = u"SELECT DISTINCT KOLVEX_LOC_LOCREG.LOCID, KOLVEX_LOC_LOCREG.LONGNAME FROM KOLVEX_LOC_LOCREG "
                        "WHERE (KOLVEX_LOC_LOCREG.PRJ_ID = '$PRJID')"_s;

// Builds the qualified name the query parts hold: F("LOCID") gives "KOLVEX_LOC_LOCREG.LOCID". The
// name is read as Latin-1, which is enough for the plain ASCII field names used here.
QString F(const char* Field)
{
    return kTab + u'.' + QString::fromLatin1(Field);
}

// The tree node of a part of the sub-query.
TKolvexTreeNode* NodeOf(const TK_Kolvex* Part)
{
    // The node is looked up afresh on each call and not kept, because drops, moves and deletions
    // change the tree between two checks. A null part gives nullptr, which ClickNode and
    // DropOnNode report as a failure instead of using it.
    return Part ? TKolvexTreeNode::FromHandle(Part->TreeNodeUI()) : nullptr;
}

// Tests store a query with AddAllObjectsQuery, open it with EditSubQuery and do their work in the
// script passed along, which runs while the builder is open. The static helpers turn parts of the
// query into tree nodes and send the page the drag events a user would cause. Expected values are
// then read from the query objects as well as from the widgets, so both sides of an edit are
// checked.
class SubQueryPageTest : public ObjectQueriesTest {
protected:
    // A stored query of one sub-query of all objects of the project (shaped further by the call).
    qint32 AddAllObjectsQuery(const std::function<void(TKClass_KQSingleQuery&)>& Shape = nullptr)
    {
        // Shape runs last, on a sub-query that InitLocRegQuery has already filled. That is why
        // callers can reach Visual(0), the LONGNAME display field, without adding it first. A
        // Shape that sets the query name replaces kAll.
        return AddStored(kqqet_sqlselect, u"Stored"_s, [&](TKClass_KQQuery& Query) {
            TKClass_KQSingleQuery* single = Query.AddSingleQuery();
            Query.InitLocRegQuery(*single, Database()->OneTableSetPrefix());
            single->SetQueryName(kAll);
            if (Shape)
                Shape(*single);
        });
    }
    // The builder on the stored query with its first sub-query on page 3.
    bool EditSubQuery(qint32 Ident, const std::function<void(TMethBuildObjectQuery&, TMethBuildObjectQuery_SubQueryPage&,
                                                             TModalDialogDriver&)>& Script)
    {
        // EXPECT with a return of false is used because the ASSERT macros need a function
        // returning void, and this one returns bool. The caller's ASSERT_TRUE then ends the test.
        TKOM_Elementar* node = StoredNode(Ident);
        EXPECT_NE(node, nullptr);
        if (!node)
            return false;
        // The command works on the selected node, so the selection has to come before Build.
        Select(*node);
        // The lambda returns void, so ASSERT is allowed in it and in the scripts. A failing ASSERT
        // leaves just the lambda it stands in, not the test body, so code after EditSubQuery must
        // not rely on the script having run to its end.
        return Build(u"Edit query"_s, [&](TMethBuildObjectQuery& Builder, TModalDialogDriver& Driver) {
            SelectSubQuery(Builder, 0);
            Click(Builder.S1BT_Edit);
            ASSERT_EQ(Builder.ActivePage(), 3);
            auto* page = Page(Builder);
            ASSERT_NE(page, nullptr);
            Script(Builder, *page, Driver);
        });
    }
    static TMethBuildObjectQuery_SubQueryPage* Page(TMethBuildObjectQuery& Builder)
    {
        // Finds the page by its type among the builder's children. The result is nullptr when no
        // such page was created, so callers check it before use.
        return Builder.findChild<TMethBuildObjectQuery_SubQueryPage*>();
    }
    // Every caption of the tree in tree order, indented by depth.
    static QStringList Captions(const TKolvexTreeView& Tree)
    {
        QStringList captions;
        for (TKolvexTreeNode* node : Tree.AllNodes()) {
            int depth = 0;
            // Counts the ancestors: a top node has depth 0 and gets no blanks, while a display
            // field below the "display fields" node of the sub-query has two ancestors and gets
            // four. Tests that compare captions must include these blanks.
            for (const TKolvexTreeNode* parent = node->Parent(); parent; parent = parent->Parent())
                ++depth;
            captions.append(QString(depth * 2, u' ') + node->Text());
        }
        return captions;
    }

    // The node of the fields tree whose identifier is the text in brackets; selected.
    static TKolvexTreeNode* SelectField(TMethBuildObjectQuery_SubQueryPage& Page, const QString& Identifier)
    {
        for (TKolvexTreeNode* node : Page.S3TV_Fields->AllNodes()) {
            // The opening bracket belongs to the comparison. "[LOCID]" must match as a whole, so a
            // field whose name merely ends in LOCID is not taken. The first match in tree order
            // wins, and it also becomes the current node, because the values list depends on the
            // selected field.
            if (node->Text().endsWith(u'[' + Identifier + u']')) {
                Page.S3TV_Fields->setCurrentItem(node);
                return node;
            }
        }
        ADD_FAILURE() << "no field " << Identifier.toStdString();
        return nullptr;
    }
    // The node of the condition tree with the caption (leading and trailing blanks ignored);
    // the index-th of several.
    static TKolvexTreeNode* WhereNode(TMethBuildObjectQuery_SubQueryPage& Page, const QString& Caption, int Index = 0)
    {
        for (TKolvexTreeNode* node : Page.S3TV_Where->AllNodes()) {
            if (node->Text().trimmed() == Caption && Index-- == 0)
                return node;
        }
        return nullptr;
    }
    static void ClickNode(TMethBuildObjectQuery_SubQueryPage& Page, TKolvexTreeNode* Node)
    {
        // A failing ASSERT here returns from this helper alone. The script goes on with the node
        // selected before, so further failures after this one may just follow from it.
        ASSERT_NE(Node, nullptr);
        Page.S3TV_Where->setCurrentItem(Node);
    }
    // The data dropped on the widget (a tree's viewport at the node) with synthesised drag
    // events; true when the drop was taken.
    static bool SendDrop(QWidget* Target, const QPoint& Position, const QMimeData& Data)
    {
        // The three events go out in the order Qt itself uses: enter, move, drop. The events keep
        // a pointer to the data without owning it, so the caller's QMimeData has to live until the
        // function returns.
        QDragEnterEvent enter(Position, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Target, &enter);
        // A widget that refuses the enter event would get neither move nor drop from Qt, so the
        // simulated drag ends here too and counts as refused.
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(Position, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Target, &move);
        QDropEvent drop(QPointF(Position), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Target, &drop);
        // The answer of the drop event decides. Acceptance of the move is not looked at, so a
        // target refused while moving has to be refused at the drop as well for this to return
        // false.
        return drop.isAccepted();
    }
    static bool DropOnNode(TMethBuildObjectQuery_SubQueryPage& Page, const QMimeData& Data, TKolvexTreeNode* Target)
    {
        EXPECT_NE(Target, nullptr);
        if (!Target)
            return false;
        // visualItemRect gives coordinates relative to the visible part of the tree. Without
        // scrolling first, the centre of a node further down would lie outside the viewport and
        // the drop would miss it.
        Page.S3TV_Where->scrollToItem(Target);
        return SendDrop(Page.S3TV_Where->viewport(), Page.S3TV_Where->visualItemRect(Target).center(), Data);
    }
    // The field (by its identifier, or a table by its caption's identifier) dragged from the
    // fields tree onto the node of the condition tree.
    static bool DragField(TMethBuildObjectQuery_SubQueryPage& Page, const QString& Identifier, TKolvexTreeNode* Target)
    {
        // The field is selected before the drag, as a mouse press would do. The unique_ptr takes
        // over the data made by NodeDragData. A node that gives no data and a target that refuses
        // the drop both end in false, so a test expecting false does not tell the two apart.
        TKolvexTreeNode* field = SelectField(Page, Identifier);
        const std::unique_ptr<QMimeData> data(Page.S3TV_Fields->NodeDragData(field));
        return data && DropOnNode(Page, *data, Target);
    }
    // A node of the condition tree dragged onto another.
    static bool DragPart(TMethBuildObjectQuery_SubQueryPage& Page, TKolvexTreeNode* Node, TKolvexTreeNode* Target)
    {
        const std::unique_ptr<QMimeData> data(Page.S3TV_Where->NodeDragData(Node));
        return data && DropOnNode(Page, *data, Target);
    }
    // The value of the values list dragged onto the edit.
    static bool DragValue(TMethBuildObjectQuery_SubQueryPage& Page, const QString& Value, QWidget* Edit)
    {
        // Exactly one entry must match. With none there is nothing to drag, and with two the test
        // could not say which value it had dropped.
        const QList<QListWidgetItem*> items = Page.S3BO_Werte->findItems(Value, Qt::MatchExactly);
        EXPECT_EQ(items.size(), 1) << Value.toStdString();
        if (items.size() != 1)
            return false;
        Page.S3BO_Werte->setCurrentItem(items.constFirst());
        const std::unique_ptr<QMimeData> data(Page.ValueDragData(items.constFirst()));
        // A plain text edit is a scroll area and gets its drag events through its viewport, while
        // a line edit takes them itself. The drop position is the centre of whichever widget is
        // the target.
        QWidget* target = Edit == Page.MEAltSQL ? Page.MEAltSQL->viewport() : Edit;
        return SendDrop(target, target->rect().center(), *data);
    }
    static QStringList Values(const TMethBuildObjectQuery_SubQueryPage& Page)
    {
        QStringList values;
        for (int i = 0; i < Page.S3BO_Werte->count(); ++i)
            values.append(Page.S3BO_Werte->item(i)->text());
        return values;
    }
    static QStringList TestHits(const TMethBuildObjectQuery_SubQueryPage& Page)
    {
        QStringList hits;
        for (int i = 0; i < Page.LBTestRes->count(); ++i)
            hits.append(Page.LBTestRes->item(i)->text());
        return hits;
    }
    // The register rows of the project get the names (object name = short name), one row per
    // name, made from the first row's copy.
    void SetRegisterNames(const QStringList& Names)
    {
        // Works on the builder's own database connection, so the new rows are seen by the next
        // reading of the register. The row with LOCID 1 must exist as the pattern. Since the names
        // are numbered from 1, such a row exists again afterwards and the helper can be called
        // repeatedly, but not after a call with an empty list, which leaves nothing to copy.
        QSqlQuery query(Database()->ADOConnection()->Database());
        const QString table = Table(u"LOC_LOCREG"_s);
        // A temporary table lives as long as its connection. If an earlier call stopped at a
        // failed ASSERT, the table may still be there, and the CREATE that follows would fail.
        ASSERT_TRUE(query.exec(u"DROP TABLE IF EXISTS ROWCOPY"_s));
        ASSERT_TRUE(query.exec(u"CREATE TEMP TABLE ROWCOPY AS SELECT * FROM "_s + table + u" WHERE LOCID = 1"_s));
        ASSERT_TRUE(query.exec(u"DELETE FROM "_s + table));
        for (qsizetype i = 0; i < Names.size(); ++i) {
            // The single row of ROWCOPY is rewritten for each name and then inserted. Characters 7
            // to 10 of INVID are replaced by the four-digit row number: the first row gets 0001,
            // the twelfth 0012. This keeps the INVID values apart for up to 9999 names while the
            // rest of the pattern row stays unchanged.
            query.prepare(u"UPDATE ROWCOPY SET LOCID = ?, LONGNAME = ?, SHORTNAME = ?, "
                          "INVID = substr(INVID, 1, 6) || printf('%04d', ?) || substr(INVID, 11)"_s);
            query.addBindValue(qint32(i + 1));
            query.addBindValue(Names[i]);
            // The short name is cut to 15 characters. Names that differ only after the fifteenth
            // would show up as one and the same short name, so tests reading SHORTNAME should use
            // short texts.
            query.addBindValue(Names[i].left(15));
            query.addBindValue(qint32(i + 1));
            ASSERT_TRUE(query.exec());
            ASSERT_TRUE(query.exec(u"INSERT INTO "_s + table + u" SELECT * FROM ROWCOPY"_s))
                << query.lastError().text().toStdString();
        }
        ASSERT_TRUE(query.exec(u"DROP TABLE ROWCOPY"_s));
    }
    void SetRegisterText(const QString& Field, qint32 LocID, const QString& Value)
    {
        QSqlQuery query(Database()->ADOConnection()->Database());
        // A column name cannot be a bound parameter, so Field is joined into the statement, while
        // the value is bound and may hold quotes. An UPDATE that matches no row still succeeds, so
        // a LOCID that does not exist goes unnoticed here and shows later as a missing value.
        query.prepare(u"UPDATE "_s + Table(u"LOC_LOCREG"_s) + u" SET "_s + Field + u" = ? WHERE LOCID = ?"_s);
        query.addBindValue(Value);
        query.addBindValue(LocID);
        ASSERT_TRUE(query.exec());
    }
};

// One long session in which each step builds on the state left by the one before: the counts and
// indices checked further down follow from all earlier drops. Inserting or removing a drop
// therefore means tracing the later numbers again.
TEST_F(SubQueryPageTest, FieldsDroppedOnTheConditionTreeBuildGroupsConditionsAndFieldLists)
{
    const qint32 ident = AddAllObjectsQuery();
    ASSERT_TRUE(EditSubQuery(ident, [&](TMethBuildObjectQuery& Builder, TMethBuildObjectQuery_SubQueryPage& Page,
                                        TModalDialogDriver&) {
        TKClass_KQSingleQuery* single = Builder.SingleQuery;
        ASSERT_NE(single, nullptr);
        TKClass_KQWhere* where = single->GetWhere();
        // The root twice: two groups of one condition each; the new condition is selected and
        // its edit has the focus.
        ASSERT_TRUE(DragField(Page, u"LOCTYPE"_s, NodeOf(where)));
        ASSERT_TRUE(DragField(Page, u"XCOORD"_s, NodeOf(where)));
        // A drop on the root opens a new group each time instead of adding to the last one, so two
        // drops give two groups with one condition each.
        ASSERT_EQ(where->GroupCount(), 2);
        EXPECT_EQ(where->Group(0)->GetAnds()->ConditionCount(), 1);
        EXPECT_EQ(where->Group(1)->GetAnds()->ConditionCount(), 1);
        TKClass_KQAnd* second = where->Group(1)->GetAnds()->Condition(0);
        EXPECT_EQ(second->FieldName(), F("XCOORD"));
        EXPECT_EQ(Page.S3TV_Where->Selected(), NodeOf(second));
        // QWidget::focusWidget tells which child of the builder was last given the focus, even if
        // the window is not the active one. The check therefore does not depend on the window
        // system handing over the keyboard focus.
        EXPECT_EQ(Builder.focusWidget(), Page.S3ED_Clausel);
        EXPECT_EQ(NodeOf(second)->Text(), F("XCOORD") + u" (not defined)"_s);
        EXPECT_TRUE(Builder.QueryChanged);
        // A condition or a group: a further condition of that group.
        ASSERT_TRUE(DragField(Page, u"SHORTNAME"_s, NodeOf(where->Group(0)->GetAnds()->Condition(0))));
        ASSERT_TRUE(DragField(Page, u"LONGNAME"_s, NodeOf(where->Group(1))));
        // The two further drops went into existing groups, one by way of a condition and one by
        // way of the group itself. The number of groups must stay at 2, and each new condition
        // stands at index 1 of its group.
        ASSERT_EQ(where->GroupCount(), 2);
        EXPECT_EQ(where->Group(0)->GetAnds()->Condition(1)->FieldName(), F("SHORTNAME"));
        EXPECT_EQ(where->Group(1)->GetAnds()->Condition(1)->FieldName(), F("LONGNAME"));
        // Refused: a field on the sub-query itself, a table anywhere but the result fields.
        ASSERT_NE(SelectField(Page, u"KOLVEX_LOC_LOCREG"_s), nullptr);
        EXPECT_FALSE(DragField(Page, u"LOCTYPE"_s, NodeOf(single)));
        EXPECT_FALSE(DragField(Page, kTab, NodeOf(where)));
        EXPECT_FALSE(DragField(Page, kTab, NodeOf(single->GetVisuals())));
        // A refused drop must also leave no trace: still two groups, and still the one display
        // field the sub-query started with.
        EXPECT_EQ(where->GroupCount(), 2);
        EXPECT_EQ(single->GetVisuals()->Count(), 1);
        // Display and sort fields: appended and selected.
        ASSERT_TRUE(DragField(Page, u"SHORTNAME"_s, NodeOf(single->GetVisuals())));
        ASSERT_TRUE(DragField(Page, u"XCOORD"_s, NodeOf(single->GetVisuals()->Visual(0))));
        ASSERT_EQ(single->GetVisuals()->Count(), 3);
        // XCOORD was dropped on the first display field but lands at index 2, at the end of the
        // list. A new field is appended wherever in the list it is dropped; moving an existing
        // one, tested below, works differently.
        EXPECT_EQ(single->GetVisuals()->Visual(2)->FieldName(), F("XCOORD"));
        EXPECT_EQ(Page.S3TV_Where->Selected(), NodeOf(single->GetVisuals()->Visual(2)));
        ASSERT_TRUE(DragField(Page, u"LOCID"_s, NodeOf(single->GetOrders())));
        ASSERT_EQ(single->GetOrders()->Count(), 1);
        EXPECT_EQ(single->GetOrders()->Order(0)->FieldName(), F("LOCID"));
        // Result fields: a field once, whatever its case; a table adds only its missing fields.
        TKClass_KQResultFields* results = single->GetResultFields();
        // The list starts with LONGNAME. Dropping it again adds nothing, nor does it after the
        // entry is renamed to lower case, and LOCTYPE counts once for two drops, so the count goes
        // 1, 1, 1, 2, 2. The drops are still reported as taken, which is why each stands in
        // ASSERT_TRUE.
        ASSERT_EQ(results->Count(), 1);
        ASSERT_TRUE(DragField(Page, u"LONGNAME"_s, NodeOf(results)));
        results->ResultField(0)->SetFieldName(F("longname"));
        ASSERT_TRUE(DragField(Page, u"LONGNAME"_s, NodeOf(results->ResultField(0))));
        ASSERT_TRUE(DragField(Page, u"LOCTYPE"_s, NodeOf(results)));
        ASSERT_TRUE(DragField(Page, u"LOCTYPE"_s, NodeOf(results)));
        ASSERT_EQ(results->Count(), 2);
        // The number of fields below the table node. Two of them are already result fields, so the
        // table drop has to add the remaining ones and end at exactly this count. The two existing
        // entries keep their places, and the first new one, PRJ_ID, follows at index 2.
        const int fields = Page.S3TV_Fields->TopNode(0)->Count();
        ASSERT_TRUE(DragField(Page, kTab, NodeOf(results->ResultField(1))));
        ASSERT_EQ(results->Count(), fields);
        EXPECT_EQ(results->ResultField(0)->FieldName(), F("longname"));
        EXPECT_EQ(results->ResultField(1)->FieldName(), F("LOCTYPE"));
        EXPECT_EQ(results->ResultField(2)->FieldName(), F("PRJ_ID"));
        EXPECT_EQ(Page.S3TV_Where->Selected(), NodeOf(results));

        // Moving a display field in front of another renumbers the list in tree order.
        TKClass_KQVisuals* visuals = single->GetVisuals();
        // Before the move the order is LONGNAME, SHORTNAME, XCOORD. The third entry is dropped on
        // the first and takes its place, while the others move down by one. SortID must then run
        // 1, 2, 3 without gaps, starting at 1 and not at 0.
        ASSERT_TRUE(DragPart(Page, NodeOf(visuals->Visual(2)), NodeOf(visuals->Visual(0))));
        QStringList order;
        QList<qint32> sortIDs;
        for (qsizetype i = 0; i < visuals->Count(); ++i) {
            order.append(visuals->Visual(i)->FieldName());
            sortIDs.append(visuals->Visual(i)->SortID);
        }
        EXPECT_EQ(order, (QStringList{F("XCOORD"), F("LONGNAME"), F("SHORTNAME")}));
        EXPECT_EQ(sortIDs, (QList<qint32>{1, 2, 3}));
        const QStringList tree = Captions(*Page.S3TV_Where);
        // Four blanks stand for two levels below the top node. A condition on the same field sits
        // one level deeper and carries its condition text, so its line cannot be mistaken for this
        // one.
        const qsizetype at = tree.indexOf(u"    "_s + F("XCOORD"));
        ASSERT_GE(at, 0) << tree.join(u'\n').toStdString();
        EXPECT_EQ(tree.mid(at, 3), (QStringList{u"    "_s + F("XCOORD"), u"    "_s + F("LONGNAME"),
                                                u"    "_s + F("SHORTNAME")}));
        // Not across kinds: a display field onto a sort field stays where it is.
        EXPECT_FALSE(DragPart(Page, NodeOf(visuals->Visual(0)), NodeOf(single->GetOrders()->Order(0))));
        EXPECT_EQ(visuals->Visual(0)->FieldName(), F("XCOORD"));

        // Deleting: the last condition of a group takes the group along.
        ClickNode(Page, NodeOf(where->Group(1)->GetAnds()->Condition(1)));
        // The second group holds XCOORD and LONGNAME. Deleting LONGNAME leaves the group with one
        // condition, so the group count stays at 2; deleting XCOORD then empties the group and
        // brings the count to 1.
        Click(Page.S3BT_Delete);
        ASSERT_EQ(where->GroupCount(), 2);
        ClickNode(Page, NodeOf(where->Group(1)->GetAnds()->Condition(0)));
        Click(Page.S3BT_Delete);
        ASSERT_EQ(where->GroupCount(), 1);
        EXPECT_EQ(where->Group(0)->GetAnds()->ConditionCount(), 2);
        ClickNode(Page, NodeOf(where->Group(0)));
        // Deleting a group node removes it together with its two conditions. With no group left,
        // the selection goes to the condition root, so the page still has a selected node to work
        // on.
        Click(Page.S3BT_Delete);
        EXPECT_EQ(where->GroupCount(), 0);
        EXPECT_EQ(Page.S3TV_Where->Selected(), NodeOf(where));
        ClickNode(Page, NodeOf(visuals->Visual(1)));
        Click(Page.S3BT_Delete);
        ASSERT_EQ(visuals->Count(), 2);
        EXPECT_EQ(visuals->Visual(1)->FieldName(), F("SHORTNAME"));
        // Assign leaves page 3 and returns to the list of sub-queries; Cancel then closes the
        // builder without storing. Most scripts here end with this pair.
        Click(Builder.BtnAssign);
        Click(Builder.ButtonCancel);
    }));
}

// The first half runs through the kinds of node and compares the whole condition area for each.
// The second half changes values through the widgets and reads them back from the query parts.
TEST_F(SubQueryPageTest, ClickingANodeSetsTheConditionArea)
{
    const qint32 ident = AddAllObjectsQuery([](TKClass_KQSingleQuery& Single) {
        Single.GetWhere()->AddOr()->AddAnd(F("LOCTYPE"), u"= 'BOHRUNG'"_s);
        Single.GetVisuals()->Visual(0)->SetExtendText(u" m"_s);
        TKClass_KQOrder* order = Single.GetOrders()->AddOrder(F("LOCID"));
        // The two switches are set to different values so that the check boxes read later cannot
        // pass by showing one and the same default.
        order->SetUseKOM(true);
        order->SetUseDB(false);
    });
    ASSERT_TRUE(EditSubQuery(ident, [&](TMethBuildObjectQuery& Builder, TMethBuildObjectQuery_SubQueryPage& Page,
                                        TModalDialogDriver&) {
        TKClass_KQSingleQuery* single = Builder.SingleQuery;
        // One row for each kind of node. Group names the one group box that must be shown, and
        // nullptr means that all three must be hidden. The part pointers are taken once, which
        // holds because the loop merely selects nodes and changes nothing in the query.
        const struct {
            const char* Name;
            TK_Kolvex* Part;
            QString Label;
            bool LabelEnabled;
            QString Text;
            bool EditEnabled;
            bool DeleteEnabled;
            QString DeleteHint;
            QGroupBox* Group;
        } rows[] = {
            {"condition", single->GetWhere()->Group(0)->GetAnds()->Condition(0), u"Restriction:"_s, true,
             u"= 'BOHRUNG'"_s, true, true, u"Delete condition"_s, Page.S3GB_Param},
            {"group", single->GetWhere()->Group(0), u"Restriction:"_s, false, QString(), false, true,
             u"Delete condition"_s, nullptr},
            {"display field", single->GetVisuals()->Visual(0), u"Additional text:"_s, true, u" m"_s, true, true,
             u"Delete display field"_s, nullptr},
            {"sort field", single->GetOrders()->Order(0), u"Restriction:"_s, false, QString(), false, true,
             u"Delete sorting field"_s, Page.S3GB_UseBy},
            {"result field", single->GetResultFields()->ResultField(0), u"Restriction:"_s, false, QString(), false,
             true, u"Delete result field"_s, nullptr},
            {"condition tree root", single->GetWhere(), u"Restriction:"_s, false, QString(), false, false, QString(),
             Page.S3GB_Combine},
            {"sub-query", single, u"Restriction:"_s, false, QString(), false, false, QString(), nullptr},
            {"display fields", single->GetVisuals(), u"Restriction:"_s, false, QString(), false, false, QString(),
             nullptr},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.Name);
            ClickNode(Page, NodeOf(row.Part));
            EXPECT_EQ(Page.S3LB_Bed->text(), row.Label);
            EXPECT_EQ(Page.S3LB_Bed->isEnabled(), row.LabelEnabled);
            EXPECT_EQ(Page.S3ED_Clausel->text(), row.Text);
            EXPECT_EQ(Page.S3ED_Clausel->isEnabled(), row.EditEnabled);
            EXPECT_FALSE(Page.S3BT_Dict->isEnabled()) << "the register fields have no dictionary";
            EXPECT_EQ(Page.S3BT_Delete->isEnabled(), row.DeleteEnabled);
            EXPECT_EQ(Page.S3BT_Delete->toolTip(), row.DeleteHint);
            // isHidden tells the state set on the box itself. isVisible would also depend on the
            // page and window around it and could say false for a box that was meant to be shown.
            for (QGroupBox* group : {Page.S3GB_Param, Page.S3GB_UseBy, Page.S3GB_Combine})
                EXPECT_EQ(!group->isHidden(), group == row.Group) << group->objectName().toStdString();
        }
        EXPECT_EQ(Page.S3BT_Dict->toolTip(), u"Dictionary search"_s);
        // The groups show the selected part.
        ClickNode(Page, NodeOf(single->GetOrders()->Order(0)));
        EXPECT_TRUE(Page.S3CB_UseKOM->isChecked());
        EXPECT_FALSE(Page.S3CB_UseDB->isChecked());
        // The box was unchecked, so one click turns it on, and the sort field has to follow at
        // once, without leaving the node.
        Click(Page.S3CB_UseDB);
        EXPECT_TRUE(single->GetOrders()->Order(0)->UseDB());
        ClickNode(Page, NodeOf(single->GetWhere()));
        // The sub-query was stored without setting the And reading, so Or is expected as the
        // starting state.
        EXPECT_TRUE(Page.S3RB_Or->isChecked());
        // A condition without ":?" has no parameter to prefer; a text field no interval.
        TKClass_KQAnd* condition = single->GetWhere()->Group(0)->GetAnds()->Condition(0);
        ClickNode(Page, NodeOf(condition));
        EXPECT_FALSE(Page.S3PN_ParamValue->isEnabled());
        EXPECT_FALSE(Page.S3CB_Interval->isEnabled());
        EXPECT_FALSE(Page.S3SE_Interval->isEnabled());
        // Typing ":?" asks for a value at run time: the preferences open and are written back.
        Page.S3ED_Clausel->setText(u"= :?   "_s);
        // Blanks at the end are cut from the text stored in the condition: "= :?   " becomes "=
        // :?". The node caption shows the cut text too.
        EXPECT_EQ(condition->Condition(), u"= :?"_s);
        EXPECT_EQ(NodeOf(condition)->Text(), F("LOCTYPE") + u" = :?"_s);
        EXPECT_TRUE(Page.S3PN_ParamValue->isEnabled());
        Click(Page.S3CB_ParamRequired);
        Page.S3ED_Default->setText(u"SONDE  "_s);
        EXPECT_TRUE(condition->ParamRequired());
        EXPECT_EQ(condition->DefaultValue(), u"SONDE"_s);
        // A number field offers the interval.
        ASSERT_TRUE(DragField(Page, u"XCOORD"_s, NodeOf(single->GetWhere()->Group(0))));
        // The drop went onto the group, which already had one condition, so the new one has index
        // 1. It is selected at once, and for this reason the text set next goes to XCOORD and not
        // to LOCTYPE.
        TKClass_KQAnd* number = single->GetWhere()->Group(0)->GetAnds()->Condition(1);
        EXPECT_EQ(Page.S3TV_Where->Selected(), NodeOf(number));
        Page.S3ED_Clausel->setText(u"= :?"_s);
        EXPECT_TRUE(Page.S3CB_Interval->isEnabled());
        Click(Page.S3CB_Interval);
        Page.S3SE_Interval->setValue(2.5);
        EXPECT_TRUE(number->AddDistanceValue());
        EXPECT_DOUBLE_EQ(number->DistanceValue(), 2.5);
        // The display field's text is kept untrimmed.
        ClickNode(Page, NodeOf(single->GetVisuals()->Visual(0)));
        Page.S3ED_Clausel->setText(u" m "_s);
        // Here the blanks carry meaning: the caption is the field name followed directly by the
        // text, so " m " has to keep its leading blank to stay apart from the name. Trimming it as
        // for conditions would change what the user sees.
        EXPECT_EQ(single->GetVisuals()->Visual(0)->ExtendText(), u" m "_s);
        EXPECT_EQ(NodeOf(single->GetVisuals()->Visual(0))->Text(), F("LONGNAME") + u" m "_s);
        Click(Builder.BtnAssign);
        Click(Builder.ButtonCancel);
    }));
}

// The condition tree with the groups of conditions (field, text; ":?" texts optional unless
// marked "!").
using TGroups = QList<QList<std::pair<const char*, QString>>>;

// Each inner list becomes one group, and each pair in it one condition of that group. The field is
// given without its table, which F() adds.
void AddGroups(TKClass_KQSingleQuery& Single, const TGroups& Groups)
{
    for (const auto& conditions : Groups) {
        TKClass_KQOr* group = Single.GetWhere()->AddOr();
        for (const auto& [field, text] : conditions) {
            QString condition = text;
            // The mark is removed before the condition is added: "!= :?" gives the text "= :?"
            // with a required parameter. A condition that should really begin with the SQL
            // operator != cannot be written this way, since its first character would be read as
            // the mark.
            const bool required = condition.startsWith(u'!');
            if (required)
                condition.remove(0, 1);
            TKClass_KQAnd* added = group->AddAnd(F(field), condition);
            // The flag is set in both cases, so the result does not depend on what AddAnd starts
            // with.
            added->SetParamRequired(required);
        }
    }
}

// Each row stores a query, opens it and compares the complete preview text. Since the text is
// compared character by character, blanks, brackets and the order of the parts are all part of
// what is checked.
TEST_F(SubQueryPageTest, ThePreviewShowsTheWhereAndOrderByTheTreeMakes)
{
    const QString a = u"(KOLVEX_LOC_LOCREG.LOCTYPE = 'BOHRUNG')"_s;
    const QString b = u"(KOLVEX_LOC_LOCREG.LOCID > 1)"_s;
    const QString c = u"(KOLVEX_LOC_LOCREG.SHORTNAME LIKE 'B%')"_s;
    // The capital letters are what goes into the tree, the small ones the bracketed text each must
    // produce in the preview.
    const std::pair<const char*, QString> A{"LOCTYPE", u"= 'BOHRUNG'"_s};
    const std::pair<const char*, QString> B{"LOCID", u"> 1"_s};
    const std::pair<const char*, QString> C{"SHORTNAME", u"LIKE 'B%'"_s};
    // AndTree turns both connectors round. When false, groups are joined by OR and the conditions
    // inside a group by AND; when true it is the reverse, so {{A, B}} reads (a AND b) or (a OR b).
    // Select falls back to kSelect, and a row gives its own text just where further columns are
    // expected. With INTREE the condition A disappears from the text too, and the LOCTYPE column
    // is added instead.
    const struct {
        const char* Name;
        TGroups Groups;
        bool AndTree;
        std::function<void(TKClass_KQSingleQuery&)> Sorts;
        QString Where;
        QString OrderBy;
        QString Select = kSelect;
    } rows[] = {
        {"nothing", {}, false, nullptr, QString(), F("LONGNAME")},
        {"one condition", {{A}}, false, nullptr, a, F("LONGNAME")},
        {"two groups with Or", {{A}, {B}}, false, nullptr, u"("_s + a + u" OR "_s + b + u')', F("LONGNAME")},
        {"two groups with And", {{A}, {B}}, true, nullptr, u"("_s + a + u" AND "_s + b + u')', F("LONGNAME")},
        {"two conditions of a group with Or", {{A, B}}, false, nullptr, u"("_s + a + u" AND "_s + b + u')',
         F("LONGNAME")},
        {"two conditions of a group with And", {{A, B}}, true, nullptr, u"("_s + a + u" OR "_s + b + u')',
         F("LONGNAME")},
        {"a group of two and one of one", {{A, B}, {C}}, false, nullptr,
         u"(("_s + a + u" AND "_s + b + u") OR "_s + c + u')', F("LONGNAME")},
        {"an undefined condition counts not", {{A}, {{"LOCID", QString()}}}, false, nullptr, a, F("LONGNAME")},
        {"an optional parameter without value counts not", {{A}, {{"XCOORD", u"= :?"_s}}}, false, nullptr, a,
         F("LONGNAME")},
        {"a required parameter shows as entered", {{A}, {{"XCOORD", u"!= :?"_s}}}, false, nullptr,
         u"("_s + a + u" OR (KOLVEX_LOC_LOCREG.XCOORD = :?))"_s, F("LONGNAME")},
        {"a required parameter with an interval shows as entered",
         {{{"XCOORD", u"!= :?"_s}}},
         false,
         [](TKClass_KQSingleQuery& Single) {
             // The interval of 0.5 must not show: the expected text stays "XCOORD = :?", exactly
             // as without an interval.
             TKClass_KQAnd* condition = Single.GetWhere()->Group(0)->GetAnds()->Condition(0);
             condition->SetAddDistanceValue(true);
             condition->SetDistanceValue(0.5);
         },
         u"(KOLVEX_LOC_LOCREG.XCOORD = :?)"_s, F("LONGNAME")},
        {"the extended syntax leaves the tree to the rows read", {{A}, {{"LOCTYPE", u"INTREE 'B'"_s}}}, false,
         nullptr, QString(), F("LONGNAME"), QString(kSelect).replace(u" FROM"_s, u", "_s + F("LOCTYPE") + u" FROM"_s)},
        {"sorted display fields then the sort fields of the object manager",
         {},
         false,
         [](TKClass_KQSingleQuery& Single) {
             // SHORTNAME has no sorting, so it appears among the columns but not in ORDER BY.
             // YCOORD is used for the data alone and appears in neither. LOCID is already a column
             // and is not added again, while ZCOORDB is sorted by and therefore has to be added.
             // Display fields come first in ORDER BY, then the sort fields.
             Single.GetVisuals()->Visual(0)->SetSortType(kqvs_DescSort);
             Single.GetVisuals()->AddVisual(F("SHORTNAME"), QString(), kqvs_NoSort);
             Single.GetVisuals()->AddVisual(F("XCOORD"), QString(), kqvs_AscSort);
             TKClass_KQOrder* first = Single.GetOrders()->AddOrder(F("LOCID"));
             first->SetUseKOM(true);
             first->SetSortType(kqvo_DescSort);
             TKClass_KQOrder* data = Single.GetOrders()->AddOrder(F("YCOORD"));
             data->SetUseKOM(false);
             data->SetUseDB(true);
             TKClass_KQOrder* last = Single.GetOrders()->AddOrder(F("ZCOORDB"));
             last->SetUseKOM(true);
         },
         QString(), F("LONGNAME") + u" DESC, "_s + F("XCOORD") + u", "_s + F("LOCID") + u" DESC, "_s + F("ZCOORDB"),
         QString(kSelect).replace(u" FROM"_s, u", "_s + F("SHORTNAME") + u", "_s + F("XCOORD") + u", "_s +
                                                  F("ZCOORDB") + u" FROM"_s)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const qint32 ident = AddAllObjectsQuery([&](TKClass_KQSingleQuery& Single) {
            AddGroups(Single, row.Groups);
            Single.SetAndTree(row.AndTree);
            if (row.Sorts)
                row.Sorts(Single);
        });
        ASSERT_TRUE(EditSubQuery(ident, [&](TMethBuildObjectQuery& Builder, TMethBuildObjectQuery_SubQueryPage& Page,
                                            TModalDialogDriver&) {
            EXPECT_TRUE(Page.S3RB_Where->isChecked());
            EXPECT_EQ(Page.S3PN_Pages->currentWidget(), Page.S3PN_Where);
            // The preview text is made when the radio button is chosen, not when the page opens,
            // so it has to be empty before the click.
            EXPECT_TRUE(Page.MEPreview->toPlainText().isEmpty()) << "built only when chosen";
            Click(Page.S3RB_SQL);
            EXPECT_EQ(Page.S3PN_Pages->currentWidget(), Page.MEPreview);
            EXPECT_TRUE(Page.MEPreview->isReadOnly());
            // The fixed part already ends in a WHERE with the project, so further conditions are
            // joined by AND, and without any the AND is left out. Two blanks stand before ORDER
            // BY.
            EXPECT_EQ(Page.MEPreview->toPlainText(), row.Select + (row.Where.isEmpty() ? QString() : u" AND "_s + row.Where) +
                                                         u"  ORDER BY "_s + row.OrderBy);
            Click(Builder.BtnAssign);
            Click(Builder.ButtonCancel);
        }));
    }
}

// Starts from the Or reading and switches it on the page, then checks the captions, the preview,
// the stored query and the number of objects found.
TEST_F(SubQueryPageTest, CombineConditionsWithSwitchesTheReadingOfTheTree)
{
    const qint32 ident = AddAllObjectsQuery([](TKClass_KQSingleQuery& Single) {
        AddGroups(Single, {{{"LOCTYPE", u"= 'BOHRUNG'"_s}}, {{"LOCID", u"> 1"_s}, {"LOCID", u"> 5"_s}}});
    });
    ASSERT_TRUE(EditSubQuery(ident, [&](TMethBuildObjectQuery& Builder, TMethBuildObjectQuery_SubQueryPage& Page,
                                        TModalDialogDriver&) {
        TKClass_KQSingleQuery* single = Builder.SingleQuery;
        TKClass_KQWhere* where = single->GetWhere();
        // A group caption has two blanks after its connector, a condition caption one. Both belong
        // to the expected text. The group reads "Or" and its second condition "And", the opposite
        // pair of what is expected after the switch.
        EXPECT_TRUE(NodeOf(where->Group(1))->Text().startsWith(u"Or  "_s)) << NodeOf(where->Group(1))->Text().toStdString();
        EXPECT_EQ(NodeOf(where->Group(1)->GetAnds()->Condition(1))->Text(), u"And "_s + F("LOCID") + u" > 5"_s);
        // The box with the two radio buttons is shown for the condition root alone, so that node
        // has to be selected before the click.
        ClickNode(Page, NodeOf(where));
        ASSERT_FALSE(Page.S3GB_Combine->isHidden());
        Click(Page.S3RB_And);
        EXPECT_TRUE(single->AndTree());
        EXPECT_TRUE(Builder.QueryChanged);
        // The tree reads the new way at once and stays expanded.
        EXPECT_TRUE(NodeOf(where->Group(1))->Text().startsWith(u"And  "_s));
        EXPECT_EQ(NodeOf(where->Group(1)->GetAnds()->Condition(1))->Text(), u"Or "_s + F("LOCID") + u" > 5"_s);
        EXPECT_TRUE(NodeOf(where->Group(1))->isExpanded());
        Click(Page.S3RB_SQL);
        EXPECT_EQ(Page.MEPreview->toPlainText(),
                  kSelect + u" AND ((KOLVEX_LOC_LOCREG.LOCTYPE = 'BOHRUNG') AND ((KOLVEX_LOC_LOCREG.LOCID > 1) OR "
                            "(KOLVEX_LOC_LOCREG.LOCID > 5)))  ORDER BY KOLVEX_LOC_LOCREG.LONGNAME"_s);
        Click(Builder.BtnAssign);
        // OK, unlike Cancel, stores the working query. The checks after the script read it back
        // and would see the old setting otherwise.
        Click(Builder.ButtonOK);
    }));
    TKOwned<TKClass_KQQuery> stored = Stored(ident);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->FirstSingleQuery()->AndTree());
    // Of the BOHRUNG objects 1 and 2 only 2 lies above 1; with "Or" both were hits.
    EXPECT_EQ(QueryOf(StoredNode(ident))->ObjectCount(), 1);
}

TEST_F(SubQueryPageTest, TheValuesListShowsTheFirstSortedValuesAndDroppedValuesAreQuotedAndChecked)
{
    // The names are created in falling order, so the row with LOCID 1 holds "Name 299". A list in
    // row order would begin with that one, and getting "Name 000" first shows that the values are
    // sorted. The padding to three digits makes text order equal to number order.
    QStringList names;
    for (int i = 299; i >= 0; --i)
        names.append(u"Name %1"_s.arg(i, 3, 10, QChar(u'0')));
    SetRegisterNames(names);
    const qint32 ident = AddAllObjectsQuery();
    ASSERT_TRUE(EditSubQuery(ident, [&](TMethBuildObjectQuery& Builder, TMethBuildObjectQuery_SubQueryPage& Page,
                                        TModalDialogDriver&) {
        EXPECT_FALSE(Page.S3CB_Auto->isChecked());
        SelectField(Page, u"LONGNAME"_s);
        EXPECT_TRUE(Values(Page).isEmpty());
        Click(Page.S3BT_Werte);
        const QStringList values = Values(Page);
        // 300 different names against a limit of 256: the list has to stop at "Name 255".
        ASSERT_EQ(values.size(), 256);
        EXPECT_EQ(values.constFirst(), u"Name 000"_s);
        EXPECT_EQ(values.constLast(), u"Name 255"_s);
        // The page remembers which field the list was read for. This is what lets the next click
        // on the button skip the reading.
        EXPECT_EQ(Page.OldFldList, F("LONGNAME"));
        // The same field is not read again.
        SetRegisterNames({u"Clay"_s, u"O'Brien"_s, u"Sand"_s});
        // The register holds just three names by now. That the list still shows 256 proves that no
        // new reading took place.
        Click(Page.S3BT_Werte);
        EXPECT_EQ(Values(Page).size(), 256);
        // Another field clears the list; "automatic" reads at once and on every field change.
        SelectField(Page, u"SHORTNAME"_s);
        EXPECT_TRUE(Values(Page).isEmpty());
        EXPECT_TRUE(Page.OldFldList.isEmpty());
        Click(Page.S3CB_Auto);
        // The choice of automatic reading is kept in the sub-query and not just in the check box,
        // so it is part of what gets stored.
        EXPECT_TRUE(Builder.SingleQuery->PreviewTableValues());
        EXPECT_EQ(Values(Page), (QStringList{u"Clay"_s, u"O'Brien"_s, u"Sand"_s}));
        SelectField(Page, u"LONGNAME"_s);
        EXPECT_EQ(Values(Page), (QStringList{u"Clay"_s, u"O'Brien"_s, u"Sand"_s}));

        // A text value goes into the condition in quotes, its own quotes doubled.
        TKClass_KQWhere* where = Builder.SingleQuery->GetWhere();
        ASSERT_TRUE(DragField(Page, u"LONGNAME"_s, NodeOf(where)));
        // The value is appended to the text already in the edit, with a blank between: "=" becomes
        // "= 'O''Brien'". The doubled quote is how SQL writes one quote inside a text.
        Page.S3ED_Clausel->setText(u"="_s);
        ASSERT_TRUE(DragValue(Page, u"O'Brien"_s, Page.S3ED_Clausel));
        EXPECT_EQ(Page.S3ED_Clausel->text(), u"= 'O''Brien'"_s);
        TKClass_KQAnd* condition = where->Group(0)->GetAnds()->Condition(0);
        EXPECT_EQ(condition->Condition(), u"= 'O''Brien'"_s);
        // Not onto the text of a display field.
        ClickNode(Page, NodeOf(Builder.SingleQuery->GetVisuals()->Visual(0)));
        // The same edit holds the condition text or the additional text, depending on the selected
        // node. With a display field selected a quoted value makes no sense, so the drop is
        // refused and the text stays empty.
        EXPECT_FALSE(DragValue(Page, u"Sand"_s, Page.S3ED_Clausel));
        EXPECT_EQ(Builder.SingleQuery->GetVisuals()->Visual(0)->ExtendText(), QString());
        Click(Builder.BtnAssign);
        Click(Builder.ButtonOK);
    }));
    // The stored query finds the object of that name.
    TKOM_Elementar* node = StoredNode(ident);
    ASSERT_NE(node, nullptr);
    // Three objects exist and one has this name. Finding exactly that one shows that the quoted
    // text also works when the stored query runs, not just in the edit.
    ASSERT_EQ(QueryOf(node)->ObjectCount(), 1);
    EXPECT_EQ(QueryOf(node)->GetQueryResult()->GetObjects()->Object(0)->VisName(), u"O'Brien"_s);
}

TEST_F(SubQueryPageTest, NumberValuesAreWrittenWithAPointAndNoNumberIsRefused)
{
    // A decimal comma, a text that is no number and a whole number. The first two are needed
    // below: one to see the comma turned into a point, the other to see the refusal.
    SetRegisterText(u"XCOORD"_s, 1, u"1,5"_s);
    SetRegisterText(u"XCOORD"_s, 2, u"abc"_s);
    SetRegisterText(u"XCOORD"_s, 3, u"2"_s);
    const qint32 ident = AddAllObjectsQuery([](TKClass_KQSingleQuery& Single) {
        // The condition needs ":?" because the default value can be entered for a parameter and
        // nothing else.
        AddGroups(Single, {{{"XCOORD", u"= :?"_s}}});
    });
    ASSERT_TRUE(EditSubQuery(ident, [&](TMethBuildObjectQuery& Builder, TMethBuildObjectQuery_SubQueryPage& Page,
                                        TModalDialogDriver& Driver) {
        TKClass_KQAnd* condition = Builder.SingleQuery->GetWhere()->Group(0)->GetAnds()->Condition(0);
        SelectField(Page, u"XCOORD"_s);
        Click(Page.S3BT_Werte);
        ASSERT_TRUE(Values(Page).contains(u"1,5"_s)) << Values(Page).join(u'|').toStdString();
        ClickNode(Page, NodeOf(condition));
        // On the default value: the text with a decimal point, unquoted.
        ASSERT_TRUE(DragValue(Page, u"1,5"_s, Page.S3ED_Default));
        EXPECT_EQ(Page.S3ED_Default->text(), u"1.5"_s);
        EXPECT_EQ(condition->DefaultValue(), u"1.5"_s);
        // Replaces "= :?" by ">", so the value dropped next is joined to it as "> 1.5". Number
        // fields get no quotes, in contrast to the text values of LONGNAME.
        Page.S3ED_Clausel->setText(u">"_s);
        ASSERT_TRUE(DragValue(Page, u"1,5"_s, Page.S3ED_Clausel));
        EXPECT_EQ(condition->Condition(), u"> 1.5"_s);
        // No number: the conversion message goes to the error dialog, the condition stays.
        EXPECT_FALSE(DragValue(Page, u"abc"_s, Page.S3ED_Clausel));
        EXPECT_EQ(Exceptions, QStringList{u"The value abc is not a number."_s});
        Exceptions.clear();
        EXPECT_EQ(condition->Condition(), u"> 1.5"_s);
        Click(Builder.BtnAssign);
        Click(Builder.ButtonCancel);
    }));
}

// Runs once above and once below the limit of 50, so that both the cut list and the full count in
// the message are checked: 70 found with 50 listed, and 3 found with 3 listed.
TEST_F(SubQueryPageTest, TheTestRunListsAtMostFiftyHitsAndTellsHowManyItFound)
{
    const struct {
        const char* Name;
        int Objects;
        int Listed;
    } rows[] = {
        {"seventy hits", 70, 50},
        {"three hits", 3, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        QStringList names;
        for (int i = 0; i < row.Objects; ++i)
            names.append(u"Hit %1"_s.arg(i, 2, 10, QChar(u'0')));
        // One object that the condition LIKE 'Hit%' does not meet. Without it a test run ignoring
        // the condition would give the same numbers.
        names.append(u"Other"_s);
        SetRegisterNames(names);
        const qint32 ident = AddAllObjectsQuery([](TKClass_KQSingleQuery& Single) {
            AddGroups(Single, {{{"LONGNAME", u"LIKE 'Hit%'"_s}}});
        });
        const QByteArray before = StoredData(ident);
        ASSERT_TRUE(EditSubQuery(ident, [&](TMethBuildObjectQuery& Builder, TMethBuildObjectQuery_SubQueryPage& Page,
                                            TModalDialogDriver& Driver) {
            TKClass_KQAnd* condition = Builder.SingleQuery->GetWhere()->Group(0)->GetAnds()->Condition(0);
            // A value left from an earlier run is simulated. The test run has to clear it, which
            // is checked after the hits, as it would otherwise stay behind in the working query.
            condition->RuntimeParam = u"left over"_s;
            // The answer has to be arranged before the click: the message box is modal, and Click
            // returns only after the box has been closed.
            Driver.ExpectClick(MsgDlgButtonCaption(mbOK));
            Click(Page.S3Bt_SQLTest);
            // The size is asserted before index 1 is read, so a missing message ends the script
            // instead of reading past the end of the records.
            ASSERT_EQ(Driver.Records().size(), 2);
            const TModalDialogRecord& message = Driver.Records()[1];
            EXPECT_EQ(message.Title, u"Make query"_s);
            EXPECT_EQ(message.Icon, u"information"_s);
            EXPECT_EQ(TModalDialogDriver::Compact(message.Text),
                      TModalDialogDriver::Compact(
                          u"The sub-query was sucessful! Currently %1 records meet the query. The first %2 records are "
                          "shown in the list."_s.arg(row.Objects)
                              .arg(row.Listed)));
            const QStringList hits = TestHits(Page);
            ASSERT_EQ(hits.size(), row.Listed);
            EXPECT_EQ(hits.constFirst(), u"Hit 00"_s);
            EXPECT_FALSE(hits.contains(u"Other"_s));
            EXPECT_TRUE(condition->RuntimeParam.isEmpty());
            // Only the working query holds the hits; Cancel leaves the stored query.
            EXPECT_EQ(Builder.WorkQuery->ObjectCount(), row.Objects);
            Click(Builder.BtnAssign);
            Click(Builder.ButtonCancel);
        }));
        EXPECT_EQ(StoredData(ident), before);
    }
}

// Many kinds of edit are made, and the stored data is compared after the edits, after Assign and
// after Cancel. The three places differ: if one of them fails, it tells which step wrote too
// early.
TEST_F(SubQueryPageTest, TheNameAndEveryEditStayInTheWorkingQueryUntilItIsStored)
{
    const qint32 ident = AddAllObjectsQuery();
    TKOM_Elementar* node = StoredNode(ident);
    ASSERT_NE(node, nullptr);
    const QByteArray before = StoredData(ident);
    // Two snapshots are needed. The bytes show that the stored record did not change, the copy
    // that the query object at the tree node did not change either. The copy must be made before
    // the builder opens.
    const TKOwned<TK_Kolvex> query = QueryOf(node)->CreateCopy();
    ASSERT_TRUE(EditSubQuery(ident, [&](TMethBuildObjectQuery& Builder, TMethBuildObjectQuery_SubQueryPage& Page,
                                        TModalDialogDriver&) {
        EXPECT_EQ(Page.S3ED_TeilName->text(), kAll);
        EXPECT_EQ(Page.S3ED_TeilName->maxLength(), 100);
        EXPECT_EQ(Page.S3LB_TeilName->text(), u"Sub-query name:"_s);
        const qsizetype hits = node->Count();
        Page.S3ED_TeilName->setText(u"Boreholes  "_s);
        // The name is taken over with each change of the text, without leaving the edit. Blanks at
        // the end are cut, and the tree caption follows at once.
        EXPECT_EQ(Builder.SingleQuery->QueryName(), u"Boreholes"_s);
        EXPECT_EQ(NodeOf(Builder.SingleQuery)->Text(), u"Boreholes"_s);
        Page.S3ED_TeilName->setText(u"   "_s);
        // A name of nothing but blanks is empty after trimming and is replaced by "Unnamed", so
        // the sub-query stays recognisable in both trees and lists.
        EXPECT_EQ(Builder.SingleQuery->QueryName(), u"Unnamed"_s);
        EXPECT_EQ(NodeOf(Builder.SingleQuery)->Text(), u"Unnamed"_s);
        ASSERT_TRUE(DragField(Page, u"LOCTYPE"_s, NodeOf(Builder.SingleQuery->GetWhere())));
        Page.S3ED_Clausel->setText(u"= 'SONDE'"_s);
        ASSERT_TRUE(DragField(Page, u"LOCTYPE"_s, NodeOf(Builder.SingleQuery->GetResultFields())));
        Click(Page.S3CB_Auto);
        EXPECT_EQ(StoredData(ident), before);
        Click(Builder.BtnAssign);
        // Assign goes back to page 1, where the list shows the new name, yet the stored bytes are
        // still the old ones: Assign writes to the working query alone.
        ASSERT_EQ(Builder.ActivePage(), 1);
        EXPECT_EQ(SubQueries(Builder), QStringList{u"Unnamed"_s});
        EXPECT_EQ(StoredData(ident), before);
        Click(Builder.ButtonCancel);
        // The hits shown below the node in the object tree must also be as many as before the
        // edit.
        EXPECT_EQ(node->Count(), hits);
    }));
    EXPECT_EQ(StoredData(ident), before);
    EXPECT_TRUE(QueryOf(node)->Compare_ClassIdenticalWith(query.get()));
}

// Goes through the page twice in one session, first after choosing the template and then by
// editing the sub-query just made. Between the two visits the SQL entered has become the source of
// the fields tree.
TEST_F(SubQueryPageTest, TheBuilderOffersEveryTemplateAndEditsAnAlternativeSQL)
{
    Select(*ObjectsNode());
    ASSERT_TRUE(Build(u"New query"_s, [&](TMethBuildObjectQuery& Builder, TModalDialogDriver&) {
        Click(Builder.S1BT_New);
        const QStringList standard = TemplateCaptions(Builder, u"Standard templates"_s);
        EXPECT_TRUE(standard.contains(u"User-defined table links"_s)) << standard.join(u'|').toStdString();
        EXPECT_TRUE(standard.contains(u"Alternative SQL-Command"_s)) << standard.join(u'|').toStdString();
        ASSERT_TRUE(ChooseTemplate(Builder, u"Alternative SQL-Command"_s));
        Click(Builder.BtnAssign);
        ASSERT_EQ(Builder.ActivePage(), 3);
        // The pointer is used again after the return to page 1 and the second edit, so the test
        // relies on the same page widget serving both visits.
        TMethBuildObjectQuery_SubQueryPage* page = Page(Builder);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->S3RB_Where->text(), u"View fields"_s);
        EXPECT_EQ(page->S3RB_SQL->text(), u"Alternative SQL-Command"_s);
        EXPECT_TRUE(page->S3RB_SQL->isChecked());
        EXPECT_EQ(page->S3PN_Pages->currentWidget(), page->MEAltSQL);
        EXPECT_FALSE(page->MEAltSQL->isReadOnly());
        // Only the display fields below the sub-query.
        EXPECT_EQ(Captions(*page->S3TV_Where).size(), 1 + 1 + Builder.SingleQuery->GetVisuals()->Count());
        // Emptied so that the list holds just what the following click on the help button asks
        // for.
        Help.Topics.clear();
        Click(Builder.ButtonHelp);
        EXPECT_EQ(Help.Topics, QList<qint32>{2966});
        page->MEAltSQL->setPlainText(u"SELECT LOCID, LONGNAME FROM KOLVEX_LOC_LOCREG WHERE PRJ_ID = '$PRJID$'"_s);
        Click(Builder.BtnAssign);
        ASSERT_EQ(Builder.ActivePage(), 1);
        // Assign has to write the text of the edit into the sub-query's own SQL part unchanged,
        // including the $PRJID$ placeholder, which is not filled in at this point.
        EXPECT_EQ(Builder.SingleQuery->GetUserSQL()->SQL(),
                  u"SELECT LOCID, LONGNAME FROM KOLVEX_LOC_LOCREG WHERE PRJ_ID = '$PRJID$'"_s);
        EXPECT_TRUE(Builder.S1BT_Edit->isEnabled());
        // Edited again the fields tree holds the columns of the SQL's result; a field
        // dragged onto the SQL goes in at the cursor.
        Click(Builder.S1BT_Edit);
        ASSERT_EQ(Builder.ActivePage(), 3);
        const QStringList fields = Captions(*page->S3TV_Fields);
        ASSERT_FALSE(fields.isEmpty());
        // The SQL names LOCID and LONGNAME in this order, so the last node of the tree has to be
        // the second column.
        EXPECT_TRUE(fields.constLast().endsWith(u"[LONGNAME]"_s)) << fields.join(u'|').toStdString();
        page->MEAltSQL->setPlainText(u"SELECT LOCID, LONGNAME FROM KOLVEX_LOC_LOCREG WHERE =X"_s);
        QTextCursor cursor = page->MEAltSQL->textCursor();
        // The cursor is placed just before the "=", while the drop goes to the middle of the edit.
        // The text must appear at the cursor, which shows that the drop position does not decide.
        // The path is inserted with a blank on either side, hence the two blanks after WHERE in
        // the expected text.
        cursor.setPosition(int(page->MEAltSQL->toPlainText().indexOf(u'=')));
        page->MEAltSQL->setTextCursor(cursor);
        TKolvexTreeNode* field = SelectField(*page, u"LONGNAME"_s);
        const std::unique_ptr<QMimeData> data(page->S3TV_Fields->NodeDragData(field));
        ASSERT_TRUE(data);
        ASSERT_TRUE(SendDrop(page->MEAltSQL->viewport(), page->MEAltSQL->viewport()->rect().center(), *data));
        // The field path: the result's node (the sub-query's name) and the column.
        EXPECT_EQ(TMethBuildObjectQuery_SubQueryPage::FieldPath(field), u"Alternative SQL-Command.LONGNAME"_s);
        EXPECT_EQ(page->MEAltSQL->toPlainText(),
                  u"SELECT LOCID, LONGNAME FROM KOLVEX_LOC_LOCREG WHERE  Alternative SQL-Command.LONGNAME =X"_s);
        EXPECT_EQ(Builder.focusWidget(), page->MEAltSQL);
        // Its columns name no table: no values to list.
        Click(page->S3BT_Werte);
        EXPECT_TRUE(Values(*page).isEmpty());
        Click(Builder.BtnAssign);
        Click(Builder.ButtonCancel);
    }));
}

TEST_F(SubQueryPageTest, AFieldWithADictionaryOffersItsCodesAndExplainsThem)
{
    // The object type field of the register reads its codes from a dictionary in memory.
    TKClass_DictionaryRegistration* registration = SystemDictionaryRegistration();
    ASSERT_NE(registration, nullptr);
    // The registration belongs to the whole program and not to this test, so the entry may exist
    // already. It is added only when absent.
    if (!registration->HasRegistrationItem(u"K1GEOZON"_s))
        registration->AddRegistrationItem(u"K1GEOZON"_s, u"Geographic zones"_s, false, 0, 0, QString());
    // Each entry is a code and its text with a tab between them: "S" is what goes into conditions,
    // "South" what the user reads and searches for.
    const QStringList items = {u"N\tNorth"_s, u"S\tSouth"_s};
    ASSERT_NE(registration->CreateInMemDic(u"K1GEOZON"_s, u"Geographic zones"_s, &items, 0), nullptr);
    TKClass_TableStructure* structure = GetSystemStructure(u"LOCREG"_s);
    ASSERT_NE(structure, nullptr);
    TKClass_FieldDef* field = structure->FieldDefs()->FindFieldDef(u"LOCTYPE"_s);
    ASSERT_NE(field, nullptr);
    field->SetField_Dic(u"K1GEOZON"_s);
    // The field definition is shared by everything that uses the register. The destructor takes
    // the dictionary away again on each way out, also when an ASSERT ends the test early; other
    // tests expect LOCTYPE to have no dictionary.
    struct TRestore {
        TKClass_FieldDef* Field;
        ~TRestore() { Field->SetField_Dic(QString()); }
    } restore{field};
    SetRegisterText(u"LOCTYPE"_s, 1, u"N"_s);
    const qint32 ident = AddAllObjectsQuery([](TKClass_KQSingleQuery& Single) {
        // One condition with codes to explain, one with a parameter for the second dictionary
        // button, and one on a field without dictionary as the counter-example.
        AddGroups(Single, {{{"LOCTYPE", u"IN ('N','S')"_s}, {"LOCTYPE", u"= :?"_s}, {"LONGNAME", u"= 'x'"_s}}});
    });
    ASSERT_TRUE(EditSubQuery(ident, [&](TMethBuildObjectQuery& Builder, TMethBuildObjectQuery_SubQueryPage& Page,
                                        TModalDialogDriver& Driver) {
        TKClass_KQAnds* ands = Builder.SingleQuery->GetWhere()->Group(0)->GetAnds();
        // The codes of the condition by their default long texts, one a line.
        TKolvexTreeNode* coded = NodeOf(ands->Condition(0));
        Page.S3TV_Where->scrollToItem(coded);
        const QPoint at = Page.S3TV_Where->visualItemRect(coded).center();
        // The tool tip event goes to the viewport, with the position in its coordinates and again
        // in screen coordinates, as Qt sends it when the mouse rests there. The page then notes
        // the node in LastWhereHint, which shows that the hover was handled for this very node.
        QHelpEvent hover(QEvent::ToolTip, at, Page.S3TV_Where->viewport()->mapToGlobal(at));
        QApplication::sendEvent(Page.S3TV_Where->viewport(), &hover);
        EXPECT_EQ(Page.LastWhereHint, coded);
        EXPECT_EQ(Page.WhereHint(coded), u"North\r\nSouth"_s);
        EXPECT_EQ(Page.WhereHint(NodeOf(ands->Condition(2))), QString()) << "a field without dictionary";
        // The dictionary buttons: the condition's, and the parameter's only for a parameter.
        ClickNode(Page, coded);
        EXPECT_TRUE(Page.S3BT_Dict->isEnabled());
        EXPECT_FALSE(Page.S3BT_DictParam->isEnabled());
        // Runs while the search dialog is open. The cast proves that the expected dialog came up;
        // the text is typed key by key so that the dialog reacts as to a user. The ASSERT leaves
        // just this lambda.
        const auto chooseSouth = [](QWidget* Dialog, const TModalDialogRecord&) {
            auto* search = qobject_cast<TDlgSearchCode*>(Dialog);
            ASSERT_NE(search, nullptr);
            QTest::keyClicks(search->LBEdit, u"South"_s);
            TModalDialogDriver::ClickButton(Dialog, GetResMessage(1750));
        };
        // The chosen code goes quoted straight behind the condition text.
        Page.S3ED_Clausel->setText(u"="_s);
        // Set before the click, since the modal search dialog holds Click until it is closed. The
        // code follows the "=" without a blank, giving "='S'", whereas a value dragged from the
        // list is set apart by one.
        Driver.Expect(chooseSouth);
        Click(Page.S3BT_Dict);
        EXPECT_EQ(ands->Condition(0)->Condition(), u"='S'"_s);
        ClickNode(Page, NodeOf(ands->Condition(1)));
        EXPECT_TRUE(Page.S3BT_Dict->isEnabled());
        EXPECT_TRUE(Page.S3BT_DictParam->isEnabled());
        // Unquoted into the default value.
        Driver.Expect(chooseSouth);
        Click(Page.S3BT_DictParam);
        EXPECT_EQ(Page.S3ED_Default->text(), u"S"_s);
        EXPECT_EQ(ands->Condition(1)->DefaultValue(), u"S"_s);
        // No dialog may have opened beyond those announced with Expect.
        EXPECT_TRUE(Driver.Unexpected().isEmpty());
        ClickNode(Page, NodeOf(ands->Condition(2)));
        EXPECT_FALSE(Page.S3BT_Dict->isEnabled());
        // A value of the list explains itself by its plain text.
        SelectField(Page, u"LOCTYPE"_s);
        Click(Page.S3BT_Werte);
        // The value "N" is there because object 1 was given it above. The row is looked up and not
        // assumed, since the other objects bring values of their own into the list.
        const int row = int(Values(Page).indexOf(u"N"_s));
        ASSERT_GE(row, 0) << Values(Page).join(u'|').toStdString();
        EXPECT_EQ(Page.ValueHint(row).trimmed(), u"North"_s);
        Click(Builder.BtnAssign);
        Click(Builder.ButtonCancel);
    }));
}

TEST_F(SubQueryPageTest, ADateValueOnTheDefaultValueIsWrittenAsADateOrNotAtAll)
{
    // The file field of the register taken as a date field.
    TKClass_FieldDef* field = GetSystemStructure(u"LOCREG"_s)->FieldDefs()->FindFieldDef(u"PHYSFILE"_s);
    ASSERT_NE(field, nullptr);
    // The type is read before it is changed, so that the restoring object can put back the real
    // one. The definition is shared, and a date type left behind would change how later tests
    // write PHYSFILE values.
    const QString type = field->Field_Type();
    field->SetField_Type(u"D"_s);
    struct TRestore {
        TKClass_FieldDef* Field;
        QString Type;
        ~TRestore() { Field->SetField_Type(Type); }
    } restore{field, type};
    SetRegisterText(u"PHYSFILE"_s, 1, u"05.05.2014"_s);
    // A text that is no date, in a field taken as a date field, to see what becomes of it on the
    // default value.
    SetRegisterText(u"PHYSFILE"_s, 2, u"soon"_s);
    const qint32 ident = AddAllObjectsQuery([](TKClass_KQSingleQuery& Single) {
        AddGroups(Single, {{{"PHYSFILE", u"= :?"_s}}});
    });
    ASSERT_TRUE(EditSubQuery(ident, [&](TMethBuildObjectQuery& Builder, TMethBuildObjectQuery_SubQueryPage& Page,
                                        TModalDialogDriver&) {
        TKClass_KQAnd* condition = Builder.SingleQuery->GetWhere()->Group(0)->GetAnds()->Condition(0);
        SelectField(Page, u"PHYSFILE"_s);
        Click(Page.S3BT_Werte);
        ClickNode(Page, NodeOf(condition));
        // A date (one that reads alike in either configured order) stays a date, unquoted.
        ASSERT_TRUE(DragValue(Page, u"05.05.2014"_s, Page.S3ED_Default));
        EXPECT_EQ(Page.S3ED_Default->text(), u"05.05.2014"_s);
        EXPECT_EQ(condition->DefaultValue(), u"05.05.2014"_s);
        ASSERT_TRUE(DragValue(Page, u"soon"_s, Page.S3ED_Default));
        // The drop is taken here, but the default value ends up empty. A number field behaves
        // otherwise: there the drop is refused with a message and the old text stays.
        EXPECT_EQ(condition->DefaultValue(), QString());
        // On the condition the value is a quoted text.
        ASSERT_TRUE(DragValue(Page, u"05.05.2014"_s, Page.S3ED_Clausel));
        // The condition still reads "= :?", and the value is appended to it in quotes, so the
        // parameter mark remains in front of it.
        EXPECT_EQ(condition->Condition(), u"= :? '05.05.2014'"_s);
        Click(Builder.BtnAssign);
        Click(Builder.ButtonCancel);
    }));
}

class SubQueryPageStartTest : public TKolvexUiTest {};

TEST_F(SubQueryPageStartTest, TheStartStepInstallsThePageAndStoppingRemovesIt)
{
    // Installing hands back the factory that was there before, and nullptr empties the place. The
    // call thus both saves the present state, put back at the end, and makes sure that the start
    // step finds nothing installed.
    const TKolvexSubQueryPageFactory before = TMethBuildObjectQuery::InstallSubQueryPage(nullptr);
    {
        TKStartupStepsScope scope;
        RegisterExchangeCommandsStartupSteps(scope.Steps());
        scope.Steps().Start(kstp_UserInterface);
        // The factory can be read just by exchanging it, so this call takes it out again. It has
        // to be put back before Stop, or the check after stopping would pass on a place emptied by
        // the test itself.
        const TKolvexSubQueryPageFactory installed = TMethBuildObjectQuery::InstallSubQueryPage(nullptr);
        ASSERT_TRUE(installed);
        QWidget parent;
        // The page has a parent widget and is also held by a unique_ptr. It is declared after the
        // parent and so destroyed first, which removes it from the parent's children before the
        // parent deletes those that are left.
        const std::unique_ptr<IKolvexSubQueryPage> page = installed(&parent);
        EXPECT_NE(dynamic_cast<TMethBuildObjectQuery_SubQueryPage*>(page.get()), nullptr);
        EXPECT_EQ(page->PageWidget()->parentWidget(), &parent);
        TMethBuildObjectQuery::InstallSubQueryPage(installed);
        scope.Steps().Stop();
    }
    // Restores the state found at the beginning and, with the same call, gets what Stop left
    // behind. That must be empty.
    EXPECT_FALSE(TMethBuildObjectQuery::InstallSubQueryPage(before));
}

} // namespace
} // namespace TMethBuildObjectQuery_SubQueryPage_test
