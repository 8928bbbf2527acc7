// The object query builder on the main window: started by "New query" on the objects node and
// by "Edit query" on a stored query, page 1 with its name, sub-queries, order and combination,
// page 2 with the templates, the sub-query page when one is installed, and what Apply, OK,
// Cancel and the window's close button leave in the node and in the stored definition.

#include "exchange/commands/TMethBuildObjectQuery.h"

#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_TC.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "tests/exchange/commands/ObjectQueries_fixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexFormTypes.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace TMethBuildObjectQuery_test {
namespace {

// Serves both as the caption looked up in the template tree and as the name expected of the
// sub-query made from it, because a new sub-query takes over its template's caption.
const QString kAll = u"All objects"_s;
// The template of the general table of the object type BOHRUNG.
const QString kBorehole = u"bh_head table"_s;

// The record count the label shows.
QString Records(const QString& Count)
{
    // Count is appended as it stands, so the caller supplies the leading blanks: "  3" gives
    // "Number of records:  3", and " ?" gives the text shown while there is no result to count.
    return u"Number of records:"_s + Count;
}

// Adds the two ways into the builder to the shared fixture. NewQueryWith makes a query through the
// user interface and returns its identifier, and Edit opens the builder on that identifier again,
// so a test can check the node and the stored definition after each round.
class QueryBuilderTest : public ObjectQueriesTest {
protected:
    // A stored query with the sub-queries of the templates, made and applied in the builder
    // started by "New query"; its identifier.
    qint32 NewQueryWith(const QStringList& Templates)
    {
        // The builder does not report which node it made, so the nodes are noted beforehand and
        // the one missing from this list afterwards is the new one. This also works when a test
        // calls the helper several times and older queries remain.
        const QList<TKOM_Elementar*> before = StoredNodes();
        Select(*ObjectsNode());
        const bool opened = Build(u"New query"_s, [&](TMethBuildObjectQuery& Builder, TModalDialogDriver&) {
            // A failed ASSERT leaves just this lambda. OK is then not clicked, and the helper
            // itself goes on to look for a new node.
            for (const QString& caption : Templates)
                ASSERT_TRUE(AddTemplate(Builder, caption)) << caption.toStdString();
            Click(Builder.ButtonOK);
        });
        // EXPECT and not ASSERT, because the ASSERT macros need a function returning void and this
        // one returns the identifier.
        EXPECT_TRUE(opened);
        for (TKOM_Elementar* node : StoredNodes()) {
            if (!before.contains(node))
                return IdentOf(node);
        }
        // Stands for "no new node"; callers test for it before they use the identifier.
        return -1;
    }
    // The builder started by "Edit query" on the stored query's node.
    bool Edit(qint32 Ident, const TBuilderScript& Script)
    {
        TKOM_Elementar* node = StoredNode(Ident);
        // Since ASSERT cannot be used in a function returning bool, the missing node is reported
        // here and the next line leaves before the pointer is dereferenced.
        EXPECT_NE(node, nullptr);
        if (!node)
            return false;
        // Build is given the command's caption but no node, so the node has to be selected first.
        Select(*node);
        return Build(u"Edit query"_s, Script);
    }
};

// Follows a new query through its whole life: the state of an empty builder, one sub-query added,
// Apply, help and OK, then the node and the definition that remain.
TEST_F(QueryBuilderTest, NewQueryOpensTheBuilderAndAllObjectsListsTheProjectsObjects)
{
    Select(*ObjectsNode());
    ASSERT_TRUE(OfferedCommands().contains(u"New query"_s)) << OfferedCommands().join(u',').toStdString();
    // Filled inside the script and compared after the builder has closed, to show that the node it
    // worked on is the very one that stays in the tree.
    TKOM_Elementar* added = nullptr;
    const bool opened = Build(u"New query"_s, [&](TMethBuildObjectQuery& Builder, TModalDialogDriver&) {
        EXPECT_EQ(Builder.windowTitle(), u"Edit query"_s);
        EXPECT_EQ(Builder.minimumSize(), QSize(600, 650));
        EXPECT_EQ(Builder.toolTipDuration(), 5000);
        EXPECT_EQ(Builder.S1BT_New->toolTipDuration(), 5000);
        // The builder works on the node the function added and selected.
        added = static_cast<TKOM_Elementar*>(Builder.KOMClass());
        EXPECT_EQ(Builder.ActivePage(), 1);
        EXPECT_EQ(Builder.S1ED_QueryName->text(), u"New query"_s);
        EXPECT_EQ(Builder.BtnAssign->text(), u"&Apply"_s);
        EXPECT_TRUE(SubQueries(Builder).isEmpty());
        EXPECT_FALSE(Builder.S1BT_Edit->isEnabled());
        EXPECT_FALSE(Builder.S1BT_Delete->isEnabled());
        // Nothing has run yet, so the label shows the question mark; after Apply further down it
        // shows the three objects of the project.
        EXPECT_EQ(Builder.LBDS->text(), Records(u" ?"_s));

        ASSERT_TRUE(AddTemplate(Builder, kAll));
        EXPECT_EQ(SubQueries(Builder), QStringList{kAll});
        // The added sub-query is selected and can be edited on the sub-query page.
        EXPECT_EQ(Builder.S1LI_TeilAbfragen->currentRow(), 0);
        EXPECT_TRUE(Builder.S1BT_Delete->isEnabled());
        EXPECT_TRUE(Builder.S1BT_Edit->isEnabled());
        // A template query explains itself by its description, which this one has not.
        EXPECT_EQ(Builder.S1ME_Info->toPlainText(), QString());
        Click(Builder.BtnAssign);
        EXPECT_EQ(Builder.LBDS->text(), Records(u"  3"_s));
        // Drops topics recorded earlier, so that the list compared below holds what this one click
        // asked for.
        Help.Topics.clear();
        Click(Builder.ButtonHelp);
        EXPECT_EQ(Help.Topics, QList<qint32>{2951});
        Click(Builder.ButtonOK);
        EXPECT_FALSE(Builder.isVisible());
    });
    ASSERT_TRUE(opened);
    const QList<TKOM_Elementar*> stored = StoredNodes();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.constFirst(), added);
    TKOM_Elementar* node = stored.constFirst();
    EXPECT_EQ(node->Count(), 3) << "the node lists the objects";
    EXPECT_EQ(QueryOf(node)->ObjectCount(), 3);
    EXPECT_EQ(StoredRows(), QStringList{u"LOCQUERY|New query"_s});
    // The definition is checked apart from the node, since a node that shows the right hits does
    // not prove that the right query was stored.
    TKOwned<TKClass_KQQuery> query = Stored(IdentOf(node));
    ASSERT_TRUE(query);
    EXPECT_EQ(query->GetQueryExecuteType(), kqqet_sqlselect);
    EXPECT_EQ(query->GetQueryResultType(), kqqrt_loc);
    ASSERT_EQ(query->GetQueries()->GetSingleQueries()->Count(), 1);
    EXPECT_EQ(query->FirstSingleQuery()->QueryName(), kAll);
}

// Walks through page 2 without adding anything, leaves it by Cancel, and then adds a table
// template for real. The name typed on page 1 at the start has to survive both visits.
TEST_F(QueryBuilderTest, TheTemplatePageOffersTheStandardTemplatesWithTheirHints)
{
    Select(*ObjectsNode());
    ASSERT_TRUE(Build(u"New query"_s, [&](TMethBuildObjectQuery& Builder, TModalDialogDriver&) {
        Builder.S1ED_QueryName->setText(u"Boreholes"_s);
        Click(Builder.S1BT_New);
        ASSERT_EQ(Builder.ActivePage(), 2);
        EXPECT_FALSE(Builder.ButtonOK->isVisible());
        EXPECT_TRUE(Builder.ButtonCancel->isVisible());
        EXPECT_EQ(Builder.BtnAssign->text(), u"&Next >"_s);
        EXPECT_FALSE(Builder.BtnAssign->isEnabled());
        QStringList headings;
        for (int i = 0; i < Builder.TemplateTV->topLevelItemCount(); ++i)
            headings.append(Builder.TemplateTV->topLevelItem(i)->text(0));
        EXPECT_EQ(headings, (QStringList{u"Standard templates"_s, u"Templates of the system configuration"_s}));
        // "All objects", a node per object type of the database with the templates of its
        // tables, the user-defined links and the alternative SQL.
        const QStringList standard = TemplateCaptions(Builder, u"Standard templates"_s);
        // "bh_head table" is not in this list although it can be chosen below: TemplateCaptions
        // gives the level directly under the heading, while the table templates sit one level
        // deeper under their object type.
        EXPECT_EQ(standard, (QStringList{kAll, u"bohrung type"_s, u"sonde type"_s, u"User-defined table links"_s,
                                         u"Alternative SQL-Command"_s}));
        EXPECT_TRUE(TemplateCaptions(Builder, u"Templates of the system configuration"_s).isEmpty());
        // Headings and object-type nodes carry no template.
        for (const QString& caption : {u"Standard templates"_s, u"bohrung type"_s}) {
            // ChooseTemplate succeeds for entries without a template as well. Its result tells
            // that the entry was found, so the disabled button and the empty hint have to be
            // checked separately.
            ASSERT_TRUE(ChooseTemplate(Builder, caption));
            EXPECT_FALSE(Builder.BtnAssign->isEnabled());
            EXPECT_TRUE(Builder.S2ME_Info->toPlainText().isEmpty());
        }
        ASSERT_TRUE(ChooseTemplate(Builder, kAll));
        EXPECT_TRUE(Builder.BtnAssign->isEnabled());
        EXPECT_EQ(Builder.S2ME_Info->toPlainText(), QString()) << "a template without description";
        // A table template tells what it joins.
        ASSERT_TRUE(ChooseTemplate(Builder, kBorehole));
        EXPECT_TRUE(Builder.BtnAssign->isEnabled());
        // Compares the first line of the hint and leaves the lines after it open.
        EXPECT_EQ(Builder.S2ME_Info->toPlainText().split(u'\n').value(0),
                  u"For this selection the following data are interrelated."_s);
        // Cancel returns to page 1 with nothing added; the name typed before was kept.
        Click(Builder.ButtonCancel);
        EXPECT_EQ(Builder.ActivePage(), 1);
        EXPECT_TRUE(SubQueries(Builder).isEmpty());
        // Neither Apply nor OK has been clicked so far, so the name must have gone from the edit
        // into WorkQuery on the way to page 2 and back.
        EXPECT_EQ(Builder.WorkQuery->QueryName(), u"Boreholes"_s);
        ASSERT_TRUE(AddTemplate(Builder, kBorehole));
        EXPECT_EQ(SubQueries(Builder), QStringList{kBorehole});
        Click(Builder.ButtonOK);
    }));
    const QList<TKOM_Elementar*> stored = StoredNodes();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(StoredRows(), QStringList{u"LOCQUERY|Boreholes"_s});
    EXPECT_EQ(Caption(*stored.constFirst()), u"Boreholes"_s);
    // The general table joins the register with LEFT JOINs: every object of the project is a hit.
    EXPECT_EQ(QueryOf(stored.constFirst())->ObjectCount(), 3);
}

// Each row stores a definition, opens the builder on it and compares the radio buttons. What the
// page shows may differ from what is stored, as in the last two rows, but looking at a query and
// cancelling must not write that difference back.
TEST_F(QueryBuilderTest, Page1ShowsTheStoredOrderAndCombination)
{
    const struct {
        const char* Name;
        int Sort;
        bool Sequence;
        const char* Checked;
        bool SortsEnabled;
    } rows[] = {
        {"no order", kqsqs_NoSort, false, "RBSortNone", true},
        {"ascending", kqsqs_AscSort, false, "RBSortAsc", true},
        {"descending", kqsqs_DescSort, false, "RBSortDesc", true},
        {"an unknown order is descending", 7, false, "RBSortDesc", true},
        {"a sequence has no order", kqsqs_AscSort, true, "RBSortNone", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // The definition is stored without the builder, which allows combinations that its page
        // does not produce, such as the order 7 or an ascending order together with a sequence.
        const qint32 ident = AddStored(kqqet_sqlselect, QString::fromLatin1(row.Name), [&](TKClass_KQQuery& Query) {
            // Two sub-queries are needed: with a single one the sort buttons are disabled whatever
            // is stored, and the rows could not be told apart by SortsEnabled.
            for (int i = 0; i < 2; ++i)
                Query.InitLocRegQuery(*Query.AddSingleQuery(), Database()->OneTableSetPrefix());
            // The cast lets a number through that matches none of the named orders. With 7 the
            // page has to fall back to RBSortDesc.
            Query.GetQueries()->SetSortType(TKQ_SingleQueriesSort(row.Sort));
            Query.GetQueries()->SetExecuteSequence(row.Sequence);
        });
        const QByteArray before = StoredData(ident);
        ASSERT_TRUE(Edit(ident, [&](TMethBuildObjectQuery& Builder, TModalDialogDriver&) {
            // The table holds the button's object name, because the button exists only while the
            // builder is open. An unknown name gives null, hence the check that follows.
            auto* checked = Builder.findChild<QRadioButton*>(QString::fromLatin1(row.Checked));
            ASSERT_NE(checked, nullptr);
            EXPECT_TRUE(checked->isChecked());
            EXPECT_EQ(Builder.RBSortAsc->isEnabled(), row.SortsEnabled);
            EXPECT_EQ(Builder.RBSequence->isChecked(), row.Sequence);
            EXPECT_EQ(Builder.RBUnion->isChecked(), !row.Sequence);
            EXPECT_EQ(SubQueries(Builder).size(), 2);
            Click(Builder.ButtonCancel);
        }));
        EXPECT_EQ(StoredData(ident), before);
    }
}

// Makes a query per row, changes its order or combination in a second builder, applies, and
// compares the stored definition with the query in the node. The queries of earlier rows stay in
// the tree, which the check after the loop uses.
TEST_F(QueryBuilderTest, TheOrderAppliesOnlyToAUnionOfTwoOrMoreSubQueries)
{
    // The sequence dialog refuses: a sequence is not run.
    int sequenceDialogs = 0;
    // A local object, so the handler stays in place for all rows; rows without a sequence are not
    // expected to reach it.
    TKDialogGuard refuse(kdlg_QuerySequence, [&](TKDialogArguments&) {
        ++sequenceDialogs;
        return mrCancel;
    });
    const struct {
        const char* Name;
        QStringList Templates;
        const char* Sort;      // the sort button clicked, when enabled
        bool Sequence;         // "sequence" clicked
        bool SortsEnabled;
        TKQ_SingleQueriesSort Stored;
        const char* Label;
        int Hits;              // -1: the run did not end, nothing to count
    } rows[] = {
        {"one sub-query", {kAll}, "RBSortDesc", false, false, kqsqs_NoSort, "  3", 3},
        {"two sub-queries descending", {kBorehole, kAll}, "RBSortDesc", false, true, kqsqs_DescSort, "  3", 3},
        {"two sub-queries ascending", {kBorehole, kAll}, "RBSortAsc", false, true, kqsqs_AscSort, "  3", 3},
        {"a sequence", {kBorehole, kAll}, "RBSortAsc", true, false, kqsqs_NoSort, " ?", -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // The counter belongs to the row, so that the check at its end cannot be met by dialogs of
        // an earlier one.
        sequenceDialogs = 0;
        const qint32 ident = NewQueryWith(row.Templates);
        ASSERT_NE(ident, -1);
        ASSERT_TRUE(Edit(ident, [&](TMethBuildObjectQuery& Builder, TModalDialogDriver&) {
            EXPECT_EQ(SubQueries(Builder), row.Templates);
            if (row.Sequence)
                Click(Builder.RBSequence);
            EXPECT_EQ(Builder.RBSortAsc->isEnabled(), row.SortsEnabled);
            EXPECT_EQ(Builder.RBSortDesc->isEnabled(), row.SortsEnabled);
            auto* sort = Builder.findChild<QRadioButton*>(QString::fromLatin1(row.Sort));
            // A disabled button ignores the click, so in that case the page must already show "no
            // order". For the row "one sub-query" RBSortDesc is disabled, RBSortNone is checked,
            // and kqsqs_NoSort is what gets stored.
            if (sort->isEnabled()) {
                Click(sort);
            } else {
                EXPECT_TRUE(Builder.RBSortNone->isChecked());
            }
            Click(Builder.BtnAssign);
            EXPECT_EQ(Builder.LBDS->text(), Records(QString::fromLatin1(row.Label)));
            // Cancel after Apply closes the builder but takes nothing back: the checks below
            // expect the applied order and combination in the definition and in the node.
            Click(Builder.ButtonCancel);
        }));
        TKOwned<TKClass_KQQuery> stored = Stored(ident);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->GetQueries()->GetSortType(), row.Stored);
        EXPECT_EQ(stored->GetQueries()->ExecuteSequence(), row.Sequence);
        TKOM_Elementar* node = StoredNode(ident);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(QueryOf(node)->GetQueries()->GetSortType(), row.Stored);
        // The refused dialog ends the run of a sequence. The definition is stored all the same,
        // but the query counts as not executed and its label shows the question mark.
        EXPECT_EQ(QueryOf(node)->IsExecuted(), !row.Sequence);
        if (row.Hits >= 0) {
            EXPECT_EQ(QueryOf(node)->ObjectCount(), row.Hits);
        }
        if (row.Sequence) {
            // At least one, since the number of times the dialog is asked for is not part of what
            // is tested.
            EXPECT_GE(sequenceDialogs, 1);
        }
    }
    // The hits of the descending union follow their names downwards.
    TKOM_Elementar* descending = StoredNodes().value(1);
    ASSERT_NE(descending, nullptr);
    ASSERT_EQ(descending->Count(), 3);
    QStringList names;
    for (qsizetype i = 0; i < descending->Count(); ++i)
        names.append(Caption(*descending->ChildNode(i)));
    QStringList sorted = names;
    // Sorts downwards without regard to case. The comparison has to be strict, as std::sort
    // requires that equal names do not count as less than each other.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) > 0;
    });
    EXPECT_EQ(names, sorted);
}

// Answers the question first with No and then with Yes, in the same builder, and checks after each
// answer the list, the selection, the order buttons and the changed flag.
TEST_F(QueryBuilderTest, DeletingASubQueryAsksFirst)
{
    const qint32 ident = NewQueryWith({kAll, kBorehole});
    ASSERT_NE(ident, -1);
    const QByteArray before = StoredData(ident);
    ASSERT_TRUE(Edit(ident, [&](TMethBuildObjectQuery& Builder, TModalDialogDriver& Driver) {
        EXPECT_TRUE(Builder.RBSortAsc->isEnabled());
        Click(Builder.RBSortAsc);
        SelectSubQuery(Builder, 0);
        EXPECT_TRUE(Builder.S1BT_Delete->isEnabled());
        // The answer is set before the click, because the question is modal and Click returns only
        // once it has been closed. Its texts are therefore read from the record afterwards.
        Driver.ExpectClick(u"&No"_s);
        Click(Builder.S1BT_Delete);
        // The question is the second record, at index 1; the builder itself was opened before it.
        ASSERT_EQ(Driver.Records().size(), 2);
        const TModalDialogRecord& question = Driver.Records()[1];
        EXPECT_EQ(question.Text, u"Do you really want to delete the sub-query 'All objects' ?"_s);
        EXPECT_EQ(question.Title, u"Delete sub-query"_s);
        EXPECT_EQ(question.Buttons, (QStringList{u"&Yes"_s, u"&No"_s}));
        EXPECT_EQ(question.DefaultButton, u"&No"_s);
        EXPECT_EQ(SubQueries(Builder), (QStringList{kAll, kBorehole}));
        // The click on RBSortAsc above has not set the flag either. It becomes true below, when
        // the sub-query is really removed.
        EXPECT_FALSE(Builder.QueryChanged);

        Driver.ExpectClick(u"&Yes"_s);
        Click(Builder.S1BT_Delete);
        EXPECT_EQ(SubQueries(Builder), QStringList{kBorehole});
        // No neighbour is selected after the removal, which is why the delete button is disabled
        // although one sub-query is left.
        EXPECT_EQ(Builder.S1LI_TeilAbfragen->currentRow(), -1);
        EXPECT_FALSE(Builder.S1BT_Delete->isEnabled());
        EXPECT_TRUE(Builder.QueryChanged);
        // One sub-query left: no order.
        EXPECT_TRUE(Builder.RBSortNone->isChecked());
        EXPECT_FALSE(Builder.RBSortAsc->isEnabled());
        EXPECT_EQ(StoredData(ident), before) << "nothing is stored before Apply";
        Click(Builder.ButtonOK);
    }));
    TKOwned<TKClass_KQQuery> stored = Stored(ident);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->GetQueries()->GetSingleQueries()->Count(), 1);
    EXPECT_EQ(stored->FirstSingleQuery()->QueryName(), kBorehole);
    EXPECT_EQ(QueryOf(StoredNode(ident))->ObjectCount(), 3);
    EXPECT_EQ(StoredNode(ident)->Count(), 3);
}

// Changes name, sub-queries, order and combination, then leaves the builder in three ways. As
// nothing may remain, all rows can use the same stored query and the same values to compare with.
TEST_F(QueryBuilderTest, CancelAndTheCloseButtonLeaveTheNodeAndTheDefinition)
{
    const qint32 ident = NewQueryWith({kBorehole});
    ASSERT_NE(ident, -1);
    TKOM_Elementar* node = StoredNode(ident);
    ASSERT_NE(node, nullptr);
    const QByteArray before = StoredData(ident);
    // A copy of its own, because the node's query compared with itself would be equal even after a
    // change.
    const TKOwned<TK_Kolvex> query = QueryOf(node)->CreateCopy();
    const QString caption = Caption(*node);
    const struct {
        const char* Name;
        std::function<void(TMethBuildObjectQuery&)> End;
    } rows[] = {
        {"Cancel on page 1", [](TMethBuildObjectQuery& Builder) { Click(Builder.ButtonCancel); }},
        {"the close button on page 1", [](TMethBuildObjectQuery& Builder) { Builder.close(); }},
        {"the close button on page 2",
         [](TMethBuildObjectQuery& Builder) {
             // On page 2 Cancel would merely go back to page 1, whereas the close button ends the
             // whole builder, even with a template chosen.
             Click(Builder.S1BT_New);
             ASSERT_EQ(Builder.ActivePage(), 2);
             ASSERT_TRUE(ChooseTemplate(Builder, kAll));
             Builder.close();
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        ASSERT_TRUE(Edit(ident, [&](TMethBuildObjectQuery& Builder, TModalDialogDriver&) {
            Builder.S1ED_QueryName->setText(u"Changed"_s);
            // Brings the query to two sub-queries, without which RBSortDesc in the next line would
            // be disabled and the order would stay unchanged.
            ASSERT_TRUE(AddTemplate(Builder, kAll));
            Click(Builder.RBSortDesc);
            Click(Builder.RBSequence);
            row.End(Builder);
            EXPECT_FALSE(Builder.isVisible());
        }));
        EXPECT_EQ(StoredData(ident), before);
        EXPECT_EQ(StoredRows(), QStringList{u"LOCQUERY|New query"_s});
        // Compares the pointers: the node has to be the same object, not a new one with equal
        // content.
        ASSERT_EQ(StoredNode(ident), node);
        EXPECT_TRUE(QueryOf(node)->Compare_ClassIdenticalWith(query.get()));
        EXPECT_EQ(Caption(*node), caption);
        EXPECT_EQ(node->Count(), 3);
    }
}

// Shows that a changed name alone reaches the definition and the caption, while the hits stay
// those of the earlier run.
TEST_F(QueryBuilderTest, RenamingOnlyWritesTheDefinitionWithoutRunningTheQueryAgain)
{
    const qint32 ident = NewQueryWith({kAll});
    ASSERT_NE(ident, -1);
    TKOM_Elementar* node = StoredNode(ident);
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(QueryOf(node)->ObjectCount(), 3);
    // Kept only to compare addresses at the end; if the hits had been built again, the first child
    // would be a different node.
    const TK_Kolvex* firstHit = node->ChildNode(0);
    // An object the executed query does not know yet: a run would find it.
    AddObject(u"SONDE"_s);
    ASSERT_TRUE(Edit(ident, [&](TMethBuildObjectQuery& Builder, TModalDialogDriver&) {
        EXPECT_EQ(Builder.LBDS->text(), Records(u"  3"_s));
        // The two trailing blanks must be gone from the stored name and the caption.
        Builder.S1ED_QueryName->setText(u"Renamed  "_s);
        Click(Builder.BtnAssign);
        EXPECT_EQ(StoredRows(), QStringList{u"LOCQUERY|Renamed"_s}) << "Apply writes the definition";
        EXPECT_EQ(Caption(*node), u"Renamed"_s);
        EXPECT_EQ(Builder.LBDS->text(), Records(u"  3"_s));
        // An empty name is stored as "Unnamed".
        Builder.S1ED_QueryName->clear();
        Click(Builder.ButtonOK);
    }));
    EXPECT_EQ(StoredRows(), QStringList{u"LOCQUERY|Unnamed"_s});
    EXPECT_EQ(Stored(ident)->QueryName(), u"Unnamed"_s);
    EXPECT_EQ(Caption(*node), u"Unnamed"_s);
    EXPECT_EQ(QueryOf(node)->QueryName(), u"Unnamed"_s);
    EXPECT_EQ(QueryOf(node)->ObjectCount(), 3) << "the query did not run again";
    EXPECT_EQ(node->Count(), 3);
    EXPECT_EQ(node->ChildNode(0), firstHit) << "its hit nodes were not rebuilt";
}

TEST_F(QueryBuilderTest, TheBuilderTakesOnlyAQueryNodeWithItsDefinition)
{
    // The generated query of all objects is not the user's to edit.
    TKOM_Elementar* all = QueryNode();
    ASSERT_NE(all, nullptr);
    Select(*all);
    EXPECT_FALSE(OfferedCommands().contains(u"Edit query"_s));
    // Started on the objects node or on a hit node it does not open.
    const qint32 ident = NewQueryWith({kAll});
    TKOM_Elementar* node = StoredNode(ident);
    ASSERT_NE(node, nullptr);
    // The casts bring both nodes to one pointer type, which the braced list needs. Neither is a
    // stored query: one is the parent of the queries, the other a hit below one.
    for (TK_Kolvex* other : {static_cast<TK_Kolvex*>(ObjectsNode()), static_cast<TK_Kolvex*>(node->ChildNode(0))}) {
        TModalDialogDriver driver(500);
        // Called directly and not through the offered commands, so that it is the method itself
        // that has to turn the node down, by returning null.
        EXPECT_EQ(Window->ShowKolvexMethod(CWT_BuildLocQuery, -1, nullptr, {}, other, ewpt_Ignore, {}), nullptr);
        // Lets a dialog that opens with a delay appear before the driver's records are checked.
        ProcessEvents();
        EXPECT_TRUE(driver.Records().isEmpty());
        EXPECT_TRUE(driver.Unexpected().isEmpty());
    }
}

// The sub-query page of the tests: the sub-query's name in an edit.
class TTestSubQueryPage : public IKolvexSubQueryPage {
public:
    // The widget belongs to Parent, and the layout takes the edit into the widget. The page keeps
    // plain pointers and deletes nothing itself.
    explicit TTestSubQueryPage(QWidget* Parent)
        : FWidget(new QWidget(Parent))
        , FName(new QLineEdit(FWidget))
    {
        // The test finds the edit inside the builder by this name.
        FName->setObjectName(u"PageName"_s);
        (new QVBoxLayout(FWidget))->addWidget(FName);
    }
    QWidget* PageWidget() override { return FWidget; }
    void FillPage(TKClass_KQSingleQuery& SingleQuery, TPJO_Database&, bool) override
    {
        // The counterpart of StorePage: the name goes into the edit when the page is opened and
        // back into the sub-query when it is left by "Ready".
        FName->setText(SingleQuery.QueryName());
        ++Fills;
    }
    void StorePage(TKClass_KQSingleQuery& SingleQuery) override { SingleQuery.SetQueryName(FName->text()); }
    // Differs from the 2951 of page 1, so the test can tell whose topic the help button asked for.
    qint32 HelpTopic(const TKClass_KQSingleQuery&) const override { return 2955; }

    // Static, because the builder creates the page through the factory and the test has no access
    // to that object.
    static inline int Fills = 0;

private:
    QWidget* FWidget;
    QLineEdit* FName;
};

// With a page installed, "Next" goes on to page 3 instead of back to page 1. The test enters page
// 3 in three ways, changes the name twice, and expects the last name in the stored definition.
TEST_F(QueryBuilderTest, AnInstalledSubQueryPageEditsTheSubQueryOnPage3)
{
    TTestSubQueryPage::Fills = 0;
    // The factory applies to the class, not to one builder, so it is set before the builder opens
    // and the previous one is kept to be put back.
    const TKolvexSubQueryPageFactory previous = TMethBuildObjectQuery::InstallSubQueryPage(
        [](QWidget* Parent) { return std::make_unique<TTestSubQueryPage>(Parent); });
    Select(*ObjectsNode());
    ASSERT_TRUE(Build(u"New query"_s, [&](TMethBuildObjectQuery& Builder, TModalDialogDriver&) {
        Click(Builder.S1BT_New);
        ASSERT_TRUE(ChooseTemplate(Builder, kBorehole));
        Click(Builder.BtnAssign);
        // Next leads to the page of the new sub-query.
        ASSERT_EQ(Builder.ActivePage(), 3);
        EXPECT_FALSE(Builder.ButtonOK->isVisible());
        EXPECT_FALSE(Builder.ButtonCancel->isVisible());
        EXPECT_EQ(Builder.BtnAssign->text(), u"&Ready"_s);
        // Looked up once and used on the later visits too, which relies on the builder keeping the
        // same page widget from visit to visit.
        auto* name = Builder.findChild<QLineEdit*>(u"PageName"_s);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), kBorehole);
        // The page names the help of its sub-query.
        Help.Topics.clear();
        Click(Builder.ButtonHelp);
        EXPECT_EQ(Help.Topics, QList<qint32>{2955});
        name->setText(u"Deep ones"_s);
        Click(Builder.BtnAssign);
        ASSERT_EQ(Builder.ActivePage(), 1);
        EXPECT_EQ(SubQueries(Builder), QStringList{u"Deep ones"_s});
        EXPECT_EQ(Builder.S1LI_TeilAbfragen->currentRow(), 0);
        // Edit, and a double click, open the selected one.
        EXPECT_TRUE(Builder.S1BT_Edit->isEnabled());
        Click(Builder.S1BT_Edit);
        EXPECT_EQ(Builder.ActivePage(), 3);
        name->setText(u"Deeper ones"_s);
        Click(Builder.BtnAssign);
        // Emits the list's signal in place of real mouse events; the handler gets the same item as
        // from a double click on the first row.
        Q_EMIT Builder.S1LI_TeilAbfragen->itemDoubleClicked(Builder.S1LI_TeilAbfragen->item(0));
        EXPECT_EQ(Builder.ActivePage(), 3);
        EXPECT_EQ(name->text(), u"Deeper ones"_s);
        Click(Builder.BtnAssign);
        Click(Builder.ButtonOK);
    }));
    // Puts the earlier factory back, so that tests running later do not get the test page.
    TMethBuildObjectQuery::InstallSubQueryPage(previous);
    // One fill per visit: after "Next", after the edit button and after the double click.
    EXPECT_EQ(TTestSubQueryPage::Fills, 3);
    const QList<TKOM_Elementar*> stored = StoredNodes();
    ASSERT_EQ(stored.size(), 1);
    TKOwned<TKClass_KQQuery> query = Stored(IdentOf(stored.constFirst()));
    ASSERT_TRUE(query);
    EXPECT_EQ(query->FirstSingleQuery()->QueryName(), u"Deeper ones"_s);
}

} // namespace
} // namespace TMethBuildObjectQuery_test
