/*
 * Checks how a tree of help topics is shown in a tree view and in a list view: which topics
 * appear, under which caption and image, and how a full-text search fills the list while driving a
 * progress bar. Most tests build a small topic table, make a root from it and then pass that root,
 * or a single topic, to the view functions. Those functions write into the widgets and also leave
 * a node pointer in each topic shown, so tests look at both sides. One test uses the full built-in
 * topic tree instead of the small table.
 */
#include "help/frames/TK_KolvexHelpViews.h"

#include "help/TK_KolvexHelpRoot.h"
#include "tests/help/Help_fixture.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtGui/QTextDocument>
#include <QtWidgets/QProgressBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace TK_KolvexHelpViews_test {
namespace {

// Keeps the order of the list, so a comparison with the result checks sorting as well as content.
QStringList Captions(const TKolvexListView& list)
{
    QStringList captions;
    for (int i = 0; i < list.Count(); ++i)
        captions.append(list.Item(i)->Caption());
    return captions;
}

int NodeCount(const TKolvexTreeView& tree)
{
    int count = 0;
    // A std::function is used because the lambda has to call itself by name. It counts an item
    // before its children, so a lone top item gives 1 and an empty tree gives 0.
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        ++count;
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i));
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        walk(tree.topLevelItem(i));
    return count;
}

// The small tree: 56 with 1 (Line), 2 (Position, hidden, with 3 Position and 5 Line), 4 (Report)
// and 6 (the conditional Position); context titles make extended captions.
class HelpViewsTest : public HelpTest {
protected:
    // Has to run before Topic or Root is used, since both pointers start out null. The editUGL
    // flag decides whether topic 6, whose condition is the setting name, and topic 7 below it are
    // visible.
    void Build(bool editUGL)
    {
        Table = SmallTable({{56, 0, 3297},
                            {1, 56, 1027},
                            {2, 56, 1256, "0"},
                            {3, 2, 1256, "1", 1027},
                            {5, 2, 1027},
                            {4, 56, 3033},
                            {6, 56, 1256, "EditUGLConfig", 3033},
                            {7, 6, 3700}});
        Root = std::make_unique<TK_KolvexHelpRoot>(*Table, editUGL);
    }
    // Dereferences the lookup result directly, so pass only ids that the table in Build contains.
    TK_KolvexHelp& Topic(qint32 id) { return *Root->FindHelpClassByID(id); }
    // Members are destroyed in reverse order, so Root goes before the Table it was built from.
    std::unique_ptr<TKolvexHelpTopicTable> Table;
    std::unique_ptr<TK_KolvexHelpRoot> Root;
};

TEST_F(HelpViewsTest, AHiddenTopicHidesItsSubTree)
{
    for (const bool editUGL : {false, true}) {
        SCOPED_TRACE(editUGL);
        // Builds new topics on each pass, so node pointers from the previous pass cannot influence
        // the checks on HelpNode.
        Build(editUGL);
        TKolvexTreeView tree;
        // The return value is the node of the requested topic (4), not the top of the tree; -1
        // asks for no particular parent, so the whole tree from 56 is built.
        TKolvexTreeNode* node = CreateTree(*Root, &tree, nullptr, 4, -1);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->text(0), QStringLiteral("Report"));
        EXPECT_EQ(HelpOfNode(node), &Topic(4));
        EXPECT_EQ(tree.topLevelItemCount(), 1);
        // 56, 1, 4 and, with the setting, 6 and 7.
        EXPECT_EQ(NodeCount(tree), editUGL ? 5 : 3);
        // Topics 3 and 5 are not reached because their parent 2 is hidden, even though the
        // condition of 3 is "1" and 5 has none.
        for (const qint32 id : {2, 3, 5})
            EXPECT_EQ(Topic(id).HelpNode, nullptr) << id;
        EXPECT_EQ(Topic(6).HelpNode != nullptr, editUGL);
        EXPECT_EQ(Topic(7).HelpNode != nullptr, editUGL);
        EXPECT_EQ(CreateTree(*Root, &tree, nullptr, 3, -1), nullptr);
        // Plain titles, the topic's image.
        TKolvexTreeNode* top = tree.TopNode(0);
        EXPECT_EQ(top->text(0), QStringLiteral("Kolvex Help"));
        // The expected image is the id modulo 7. For 56 that is 0, for topic 6 further down it is
        // 6.
        EXPECT_EQ(top->ImageIndex(), 56 % 7);
        // Only direct children count here: 1, 4 and, with the setting, 6. Topic 7 hangs below 6.
        EXPECT_EQ(top->Count(), editUGL ? 3 : 2);

        TKolvexListView list;
        ListViewFill(*Root, &list, QString());
        // An empty search text lists every visible topic, sorted by caption. Topic 6 appears as
        // "Position (Report)" here, while its tree node is plain "Position".
        EXPECT_EQ(Captions(list), editUGL ? (QStringList{QStringLiteral("Kolvex Help"), QStringLiteral("Line"),
                                                         QStringLiteral("Parameter list"),
                                                         QStringLiteral("Position (Report)"), QStringLiteral("Report")})
                                          : (QStringList{QStringLiteral("Kolvex Help"), QStringLiteral("Line"),
                                                         QStringLiteral("Report")}));
        // The second fill replaces the first, and the filter ignores case. Without the setting
        // nothing matches, because the other Position topics are hidden.
        ListViewFill(*Root, &list, QStringLiteral("POSITION"));
        EXPECT_EQ(Captions(list), editUGL ? QStringList{QStringLiteral("Position (Report)")} : QStringList{});
        if (editUGL) {
            EXPECT_EQ(HelpOfItem(list.Item(0)), &Topic(6));
            EXPECT_EQ(list.Item(0)->ImageIndex(), 6 % 7);
        }
    }
}

TEST_F(HelpViewsTest, TheTreeOfAParentTopicAndTheNodeOfATopic)
{
    Build(true);
    TKolvexTreeView tree;
    // With parent id 6 that topic becomes the top node and 7 its child; the call still returns the
    // node of 7.
    TKolvexTreeNode* node = CreateTree(*Root, &tree, nullptr, 7, 6);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text(0), QStringLiteral("Parameter list"));
    EXPECT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(tree.TopNode(0)->text(0), QStringLiteral("Position"));
    // A topic outside that sub-tree has no node in it; an unknown parent id takes the whole tree.
    EXPECT_EQ(CreateTree(*Root, &tree, nullptr, 1, 6), nullptr);
    tree.clear();
    // Clearing the widget deletes its items, but the topics hold node pointers of their own. Both
    // are reset so that the next build starts from nothing.
    Root->ClearHelpNodes();
    EXPECT_NE(CreateTree(*Root, &tree, nullptr, 1, 99), nullptr);
    EXPECT_EQ(tree.TopNode(0)->text(0), QStringLiteral("Kolvex Help"));
}

TEST_F(HelpViewsTest, TheRealTreeAndIndex)
{
    const TK_KolvexHelpRoot root(false);
    TKolvexTreeView tree;
    TK_KolvexHelp& all = const_cast<TK_KolvexHelpRoot&>(root);
    ASSERT_NE(CreateTree(all, &tree, nullptr, 1942, -1), nullptr);
    EXPECT_EQ(tree.TopNode(0)->Count(), 16);   // the hidden Maps chapter has no node
    EXPECT_EQ(all.FindHelpClassByID(7826)->HelpNode, nullptr);
    TKolvexListView list;
    ListViewFill(all, &list, QStringLiteral("position"));
    const QStringList captions = Captions(list);
    EXPECT_TRUE(captions.contains(QStringLiteral("Position (Line)")));
    EXPECT_FALSE(captions.isEmpty());
    for (const QString& caption : captions)
        EXPECT_TRUE(caption.contains(QStringLiteral("Position"), Qt::CaseInsensitive)) << caption.toStdString();
    QStringList sorted = captions;
    // The order is locale aware, so a plain code-point sort would not be a valid yardstick here.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    EXPECT_EQ(captions, sorted);
}

TEST_F(HelpViewsTest, TheFullTextSearchFillsTheListWithItsProgress)
{
    Build(true);
    WriteChapter(QStringLiteral("ENGLISH"), 1, ChapterOf("Lines with abc"));
    WriteChapter(QStringLiteral("ENGLISH"), 3, ChapterOf("abc but hidden above"));
    WriteChapter(QStringLiteral("ENGLISH"), 7, ChapterOf("abc in a parameter list"));
    TKolvexListView list;
    // This entry must be gone after the search, which shows that the list is emptied first.
    list.AddItem(QStringLiteral("old"));
    QProgressBar progress;
    // The bar starts with a foreign maximum and value, so the search has to set its own range and
    // return the value to 0 afterwards.
    progress.setMaximum(3);
    progress.setValue(2);
    QTextDocument scratch;
    int maximumSeen = 0;
    int highest = 0;
    // The value is back at 0 once the search returns, so its peak and the maximum can only be
    // observed through the signal.
    QObject::connect(&progress, &QProgressBar::valueChanged, [&](int value) {
        maximumSeen = progress.maximum();
        highest = std::max(highest, value);
    });
    const bool cancelled = false;
    ListViewSearchRTF(*Root, &scratch, &list, &progress, stSearchDown, QStringLiteral("abc"), cancelled);
    EXPECT_EQ(Captions(list), (QStringList{QStringLiteral("Line"), QStringLiteral("Parameter list")}));
    EXPECT_EQ(maximumSeen, Root->SummaryCount());
    // 56, 1, 2, 4, 6 and 7 are reached.
    EXPECT_EQ(highest, 6);
    EXPECT_EQ(progress.value(), 0);

    // Stop pressed while the third topic is reached keeps what was found.
    bool stop = false;
    // The null arguments disconnect every receiver of the bar, including the first lambda, which
    // has no receiver object to name.
    QObject::disconnect(&progress, nullptr, nullptr, nullptr);
    QObject::connect(&progress, &QProgressBar::valueChanged, [&](int value) {
        if (value == 3)
            stop = true;
    });
    // The flag changes during the call, so the search must look at the variable itself and not at
    // a copy. Topics are reached in the order 56, 1, 2: "Line" is found at step 2, the stop comes
    // at step 3, and topic 7 is not searched.
    ListViewSearchRTF(*Root, &scratch, &list, &progress, stSearchDown, QStringLiteral("abc"), stop);
    EXPECT_EQ(Captions(list), QStringList{QStringLiteral("Line")});
    EXPECT_EQ(progress.value(), 0);

    // Without a bar.
    const bool no = false;
    // The search starts at the topic passed in, so from 6 it finds only 7 and not the match in
    // topic 1. A null bar is allowed.
    ListViewSearchRTF(Topic(6), &scratch, &list, nullptr, stSearchDown, QStringLiteral("abc"), no);
    EXPECT_EQ(Captions(list), QStringList{QStringLiteral("Parameter list")});
}

} // namespace
} // namespace TK_KolvexHelpViews_test
