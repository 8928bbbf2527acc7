/*
 * Checks the topic tree and the way from a topic to the text a user reads. The tests build a root,
 * look topics up by id, load their chapters from the language folder or the installed source, and
 * then turn link markers into links or mark search hits in the loaded document. Language and
 * chapter source are global and are read at each load, so a test switches them between calls on
 * the same topic. The last tests walk a five-row tree to pin down which topics a full-text search
 * reaches and when it stops.
 */
#include "help/TK_KolvexHelp.h"

#include "core/messages/EKolvexError.h"
#include "help/TK_KolvexHelpRoot.h"
#include "tests/help/Help_fixture.h"

#include <QtGui/QColor>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

#include <gtest/gtest.h>

#include <vector>

namespace TK_KolvexHelp_test {
namespace {

using TopicTest = HelpTest;

// Takes the direct children only, in their order in the tree; deeper topics are not included.
std::vector<qint32> ChildIds(const TK_KolvexHelp& topic)
{
    std::vector<qint32> ids;
    for (int i = 0; i < topic.Count(); ++i)
        ids.push_back(topic.At(i)->HelpClassID);
    return ids;
}

// A node handle for topics that a tree would show (the tree views are the frames' part).
TKTreeNodeHandle FakeNode()
{
    // The address of a static gives a handle that is not null and stays valid for the whole run.
    // All topics share it, so it says that a topic has a node, not which one.
    static int node = 0;
    return reinterpret_cast<TKTreeNodeHandle>(&node);
}

void GiveNodes(TK_KolvexHelp& topic)
{
    // The walk passes over hidden topics and what lies below them, so these get no node here.
    topic.ForEachVisible([](TK_KolvexHelp& t) { t.HelpNode = FakeNode(); });
}

TEST_F(TopicTest, TheRootBuildsTheWholeTree)
{
    const TK_KolvexHelpRoot root(false);
    // The count includes the topic itself, as the 1 for the leaf 1942 below shows: the root plus
    // 1011 topics under it, hidden ones among them.
    EXPECT_EQ(root.SummaryCount(), 1012);
    EXPECT_EQ(root.HelpClassID, 56);
    EXPECT_EQ(root.ClassName(), QStringLiteral("TK_KolvexHelpRoot"));
    EXPECT_EQ(root.HelpClassName(), QStringLiteral("Kolvex Help"));
    EXPECT_EQ(root.ExtendedHelpClassName(), QStringLiteral("Kolvex Help"));
    EXPECT_EQ(root.ParentKolvex, nullptr);
    // The hidden topic 5928 is in this list: hiding a topic changes its flag, not its place among
    // the children.
    EXPECT_EQ(ChildIds(root), (std::vector<qint32>{2999, 3001, 569, 67, 141, 3752, 33, 1684, 1722, 1995, 1744, 2942,
                                                   5283, 5642, 5928, 7758, 7789}));
    const TK_KolvexHelp* position = root.FindHelpClassByID(1942);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->ClassName(), QStringLiteral("TK_HLPITEM1942"));
    EXPECT_EQ(position->HelpClassName(), QStringLiteral("Position"));
    // The extended name puts a context in parentheses behind the title. The root has none, so its
    // two names above are equal.
    EXPECT_EQ(position->ExtendedHelpClassName(), QStringLiteral("Position (Line)"));
    EXPECT_EQ(position->SummaryCount(), 1);
    EXPECT_EQ(position->ParentKolvex->HelpClassID, 1940);
    EXPECT_EQ(position->HelpCtrlClass, QStringLiteral("TKFRM_BasicRectPos"));
    EXPECT_EQ(position->HelpCtrlClassMode, 1);
    EXPECT_EQ(position->ImageIndex, 24);
    const TK_KolvexHelp* list = root.FindHelpClassByID(901);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ExtendedHelpClassName(), QStringLiteral("Parameter list (List comparison - Report)"));
    // A topic below a hidden one is found all the same; it keeps its own flag.
    const TK_KolvexHelp* methods = root.FindHelpClassByID(7826);
    ASSERT_NE(methods, nullptr);
    EXPECT_FALSE(methods->Visible);
    EXPECT_FALSE(root.FindHelpClassByID(5928)->Visible);
    // A lookup begins with the topic it is called on, so a topic finds itself by its own id.
    EXPECT_TRUE(root.FindHelpClassByID(5928)->FindHelpClassByID(5928) != nullptr);
    EXPECT_EQ(root.FindHelpClassByID(12345), nullptr);
    EXPECT_EQ(root.FindHelpClassByID(5642)->HelpClassName(), QStringLiteral("Server editions"));
    EXPECT_EQ(root.FindHelpClassByID(7219)->HelpClassName(), QStringLiteral("Modules"));
}

TEST_F(TopicTest, TheConditionalTopicFollowsTheSetting)
{
    // The constructor argument decides the flag alone: name and number of children are the same in
    // both rounds, so the topic stays in the tree when it is hidden.
    for (const bool edit : {false, true}) {
        const TK_KolvexHelpRoot root(edit);
        const TK_KolvexHelp* standards = root.FindHelpClassByID(5349);
        ASSERT_NE(standards, nullptr);
        EXPECT_EQ(standards->Visible, edit);
        EXPECT_EQ(standards->ExtendedHelpClassName(), QStringLiteral("Ground descriptions standards (Configuration)"));
        EXPECT_EQ(standards->Count(), 5);
    }
    // The program configuration says no unless the system configuration allows the editing.
    EXPECT_FALSE(TK_KolvexHelpRoot::ConfiguredEditUGLConfig());
}

TEST_F(TopicTest, TitlesComeFromMessagesOrTheirOwnText)
{
    const TK_KolvexHelpRoot root(false);
    // The walk leaves hidden topics out, so the checks hold for the visible ones; the id is
    // streamed to tell which topic failed.
    root.FindHelpClassByID(56)->ForEachVisible([](TK_KolvexHelp& topic) {
        EXPECT_NE(topic.HelpClassNameID, 0) << topic.HelpClassID;
        EXPECT_FALSE(topic.HelpClassName().isEmpty()) << topic.HelpClassID;
    });
    // A row whose title has no message shows its own text.
    TKolvexHelpTopicRow row;
    row.Id = 4711;
    row.Title = 0;
    row.TitleText = QStringLiteral("Topic of its own");
    const TK_KolvexHelp topic(&row);
    EXPECT_EQ(topic.HelpClassName(), QStringLiteral("Topic of its own"));
    // TitleText is still set from above, so this also shows that a message id other than 0 wins
    // over the row's own text.
    row.Title = 3297;
    const TK_KolvexHelp messageTopic(&row);
    EXPECT_EQ(messageTopic.HelpClassName(), QStringLiteral("Kolvex Help"));
}

TEST_F(TopicTest, ChapterFilesAndFolders)
{
    const TK_KolvexHelpRoot root(false);
    EXPECT_EQ(root.ChapterFileName(), QStringLiteral("H0000000056.RTF"));
    TK_KolvexHelp other;
    // The name is made from the id at the time of the call, so a topic outside any tree will do.
    // Ids are filled up with zeros to ten digits.
    other.HelpClassID = 10347;
    EXPECT_EQ(other.ChapterFileName(), QStringLiteral("H0000010347.RTF"));
    other.HelpClassID = 7;
    EXPECT_EQ(other.ChapterFileName(), QStringLiteral("H0000000007.RTF"));
    // Three languages have a folder of their own. The indexes 3 and 5 have none and end up in
    // ENGLISH, like index 1.
    const struct {
        quint8 Language;
        const char* Folder;
    } languages[] = {{1, "ENGLISH/"}, {0, "GERMAN/"}, {4, "RUSSIAN/"}, {3, "ENGLISH/"}, {5, "ENGLISH/"}};
    for (const auto& l : languages) {
        // The root was built before the switch: the path is worked out on each call, not kept from
        // construction.
        SetLanguage(l.Language);
        EXPECT_EQ(root.GetFinalLanguagePath(), LocalRTF() + QString::fromLatin1(l.Folder)) << int(l.Language);
    }
}

// The text for a chapter missing from the folder. It names the full path that was tried, and it
// begins with a line break, so its first paragraph is empty.
QString ExpectedNotFound(const QString& path)
{
    return QStringLiteral("\nNo help was found for this chapter.\n\nThe file %1 could not be opened.\n\n"
                          "The help is not yet (fully) installed.\n\nIf you have an internet connection you can "
                          "easily update your Kolvex help files with the latest contents. Just click on the "
                          "'Online update' button in this window.")
        .arg(path);
}

TEST_F(TopicTest, ChaptersLoadFromTheLanguageFolder)
{
    const TK_KolvexHelpRoot root(false);
    const TK_KolvexHelp* project = root.FindHelpClassByID(69);
    WriteChapter(QStringLiteral("ENGLISH"), 69, ChapterOf("Creating a project"));
    WriteChapter(QStringLiteral("GERMAN"), 69, ChapterOf("Ein Projekt anlegen"));
    QTextDocument document;
    // Text left from before must be gone after the load: a chapter replaces the content of the
    // document and is not appended to it.
    document.setPlainText(QStringLiteral("old text"));
    project->RTFGetDocument(&document);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Creating a project"));
    SetLanguage(0);
    project->RTFGetDocument(&document);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Ein Projekt anlegen"));

    // No fall-back from the language folder to another: a Russian user sees the not-found text.
    SetLanguage(4);
    project->RTFGetDocument(&document);
    EXPECT_TRUE(document.toPlainText().startsWith(QStringLiteral("\nNo help was found for this chapter.")));
    SetLanguage(1);
    const TK_KolvexHelp* missing = root.FindHelpClassByID(85);
    missing->RTFGetDocument(&document);
    EXPECT_EQ(document.toPlainText(), ExpectedNotFound(LocalRTF() + QStringLiteral("ENGLISH/H0000000085.RTF")));
    QTextCursor cursor(&document);
    // A cursor reports the format of the character before it. Position 0 holds the line break and
    // 1 to 3 hold "No ", so position 5 reads the "h" of "help", well inside the visible text.
    cursor.setPosition(5);
    EXPECT_EQ(cursor.charFormat().fontFamilies().toStringList(), QStringList{QStringLiteral("Verdana")});
    EXPECT_EQ(cursor.charFormat().fontPointSize(), 10.0);
}

TEST_F(TopicTest, ChaptersLoadFromTheOpenHelpZip)
{
    const TK_KolvexHelpRoot root(false);
    const TK_KolvexHelp* project = root.FindHelpClassByID(69);
    // The same chapter lies in the folder with another text, so the text that is loaded tells
    // which of the two places was read.
    WriteChapter(QStringLiteral("ENGLISH"), 69, ChapterOf("From the folder"));
    TFakeHelpZip zip;
    zip.Entries[QStringLiteral("ENGLISH/H0000000069.RTF")] = ChapterOf("From the zip");
    zip.Entries[QStringLiteral("FRENCH/H0000000085.RTF")] = ChapterOf("Ouvrir un projet");
    SetKolvexHelpChapterSource(&zip);
    QTextDocument document;

    project->RTFGetDocument(&document);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("From the zip"));
    // A French user reads the French entry where there is one, else the English one.
    SetLanguage(3);
    root.FindHelpClassByID(85)->RTFGetDocument(&document);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Ouvrir un projet"));
    project->RTFGetDocument(&document);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("From the zip"));
    // The order shows the steps of the lookup: 69 in English is found at once, so is 85 in French,
    // while 69 in French misses and is asked for again in English. The second load of 69 goes to
    // the source again, so nothing was kept from the first.
    EXPECT_EQ(zip.Asked, (QStringList{QStringLiteral("ENGLISH/H0000000069.RTF"), QStringLiteral("FRENCH/H0000000085.RTF"),
                                      QStringLiteral("FRENCH/H0000000069.RTF"), QStringLiteral("ENGLISH/H0000000069.RTF")}));

    // A missing entry gives the shorter text, the folder is not asked.
    SetLanguage(1);
    root.FindHelpClassByID(87)->RTFGetDocument(&document);
    EXPECT_EQ(document.toPlainText(),
              QStringLiteral("\nNo help was found for this chapter.\n\nIf you have an internet connection you can easily "
                             "update your Kolvex help files with the latest contents. Just click on the 'Online "
                             "update' button in this window."));

    // A source without an open zip leaves the folder in charge.
    zip.Name.clear();
    // The entries are still there; the empty zip name alone takes the source out of use.
    project->RTFGetDocument(&document);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("From the folder"));
}

// Text is the document before the call and Shown the one after it. The starts in Links count in
// Shown, where the markers are already gone.
struct LinkCase {
    const char* Name;
    QString Text;
    QString Shown;
    QList<TKolvexHelpLink> Links;
};

TEST_F(TopicTest, HelpLinkMarkersBecomeLinks)
{
    TK_KolvexHelpRoot root(false);
    // Visible topics get a node, as if a tree showed them. The hidden 5928 gets none, and a marker
    // that points to it leaves plain text without a link.
    GiveNodes(root);
    // Takes the length from the shown text, so a case states just where the link starts.
    const auto link = [](int start, const char* text, const char* target) {
        return TKolvexHelpLink{start, int(qstrlen(text)), QString::fromLatin1(target)};
    };
    // A marker runs up to its closing "#" and is replaced by the text before ">", without the
    // leading blank or "|". In the first case "Go " takes positions 0 to 2, so "here" becomes a
    // link at 3 with length 4. A target that is no number, such as "abc", is taken as it is, while
    // a number must belong to a shown topic. Without ">" the whole marker goes, which leaves two
    // blanks; without a closing "#" the text stays untouched.
    const LinkCase cases[] = {
        {"a text target", QStringLiteral("Go #KolvexHelpLink: here>abc# now"), QStringLiteral("Go here now"),
         {link(3, "here", "abc")}},
        {"a shown topic", QStringLiteral("#KolvexHelpLink:|Projects>67#."), QStringLiteral("Projects."),
         {link(0, "Projects", "67")}},
        {"the marker in other case", QStringLiteral("#kolvexhelplink: x>67#"), QStringLiteral("x"), {link(0, "x", "67")}},
        {"a missing topic", QStringLiteral("Go #KolvexHelpLink: here>99999# now"), QStringLiteral("Go here now"), {}},
        {"a hidden topic", QStringLiteral("Go #KolvexHelpLink: maps>5928# now"), QStringLiteral("Go maps now"), {}},
        {"no \">\"", QStringLiteral("Go #KolvexHelpLink: here# now"), QStringLiteral("Go  now"), {}},
        {"no closing \"#\"", QStringLiteral("A #KolvexHelpLink: b>67# and #KolvexHelpLink: c>67 d"),
         QStringLiteral("A b and #KolvexHelpLink: c>67 d"), {link(2, "b", "67")}},
        {"two markers", QStringLiteral("#KolvexHelpLink: one>67# and #KolvexHelpLink: two>abc#"),
         QStringLiteral("one and two"), {link(0, "one", "67"), link(8, "two", "abc")}},
        {"two markers side by side", QStringLiteral("#KolvexHelpLink: a>67##KolvexHelpLink: b>69#"),
         QStringLiteral("ab"), {link(0, "a", "67"), link(1, "b", "69")}},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QTextDocument document;
        document.setPlainText(c.Text);
        TKolvexHelpHyperTextStorage storage(&document);
        // A link from an earlier text, which must be gone after the call. The cases that expect no
        // links would fail if new links were merely added to the old ones.
        storage.AddLink(0, 1, QStringLiteral("stale"));
        root.RTFReplaceKolvexHelpLinks(&document, storage, false);
        EXPECT_EQ(document.toPlainText(), c.Shown);
        EXPECT_EQ(storage.Items(), c.Links);
    }
    QTextDocument document;
    document.setPlainText(QStringLiteral("#KolvexHelpLink: x>67#"));
    TKolvexHelpHyperTextStorage storage(&document);
    root.RTFReplaceKolvexHelpLinks(&document, storage, false);
    EXPECT_EQ(storage.TargetAt(0), QStringLiteral("67"));
    // The link covers position 0 alone: its end, start plus length, is already outside and gives
    // an empty target.
    EXPECT_EQ(storage.TargetAt(1), QString());
}

TEST_F(TopicTest, WithBadLinksShownABadMarkerRaises)
{
    TK_KolvexHelpRoot root(false);
    // The two malformed shapes: no ">" before the closing "#", and no closing "#" at all. With
    // false as the last argument the same shapes are passed over without an exception.
    for (const QString& text : {QStringLiteral("#KolvexHelpLink: here# now"), QStringLiteral("#KolvexHelpLink: here>6")}) {
        QTextDocument document;
        document.setPlainText(text);
        TKolvexHelpHyperTextStorage storage(&document);
        EXPECT_THROW(root.RTFReplaceKolvexHelpLinks(&document, storage, true), EKolvexError) << text.toStdString();
    }
    // Shown bad links are links: a missing topic too.
    QTextDocument document;
    document.setPlainText(QStringLiteral("#KolvexHelpLink: x>99999#"));
    TKolvexHelpHyperTextStorage storage(&document);
    root.RTFReplaceKolvexHelpLinks(&document, storage, true);
    // No topic was given a node in this test, and 99999 is not in the tree, yet the link is
    // stored: with true the target is not held back.
    EXPECT_EQ(storage.Items(), (QList<TKolvexHelpLink>{{0, 1, QStringLiteral("99999")}}));
}

bool Marked(QTextDocument& document, int position)
{
    QTextCursor cursor(&document);
    // The cursor has to stand behind the character, since its format is that of the character
    // before it.
    cursor.setPosition(position + 1);
    return cursor.charFormat().background().color() == QColor(Qt::yellow);
}

TEST_F(TopicTest, HitsAreMarkedAndTheSearchResumesBehindAHit)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("abab xx AB"));
    // The first hit covers 0 and 1 and ends at 2, so the search goes on at 3 and misses the "ab"
    // at 2. The next one is "AB" at 8, found because the case is ignored unless stMatchCase is
    // given.
    TK_KolvexHelp::RTFShowFullTextResults(&document, QStringLiteral("ab"), stSearchDown);
    EXPECT_TRUE(Marked(document, 0));
    EXPECT_TRUE(Marked(document, 1));
    // Resuming one character behind the end of a hit skips the hit that follows it directly.
    EXPECT_FALSE(Marked(document, 2));
    EXPECT_FALSE(Marked(document, 5));
    EXPECT_TRUE(Marked(document, 8));
    EXPECT_TRUE(Marked(document, 9));
    EXPECT_EQ(KolvexHelpFindText(&document, QStringLiteral("ab"), 0, document.characterCount(), stSearchDown), 0);
    // With the case respected, the "ab" at 2 is passed over. The result counts from the start of
    // the document, not from where the search began: 8, not 7.
    EXPECT_EQ(KolvexHelpFindText(&document, QStringLiteral("AB"), 1, document.characterCount() - 1,
                                 stSearchDown | stMatchCase), 8);
    EXPECT_EQ(KolvexHelpFindText(&document, QStringLiteral("zz"), 0, document.characterCount(), stSearchDown), -1);
}

// The full-text walk over a small tree: 56 with 1, 2 (hidden, with 3) and 4 (no chapter).
class FullTextTest : public HelpTest {
protected:
    // The base comes first, since it makes the folder and the language that WriteChapter relies
    // on. Topics 2 and 4 get no chapter, and 3 gets one that holds the same word as 1, so a walk
    // that went below the hidden topic would show in the results.
    void SetUp() override
    {
        HelpTest::SetUp();
        Table = SmallTable({{56, 0, 3297}, {1, 56, 1027}, {2, 56, 1256, "0"}, {3, 2, 3700}, {4, 56, 3033}});
        Root = std::make_unique<TK_KolvexHelpRoot>(*Table, false);
        WriteChapter(QStringLiteral("ENGLISH"), 56, ChapterOf("The root"));
        WriteChapter(QStringLiteral("ENGLISH"), 1, ChapterOf("abc at the start"));
        WriteChapter(QStringLiteral("ENGLISH"), 3, ChapterOf("abc below a hidden topic"));
    }
    // Returns the ids of the hits in the order of the walk. Steps starts again at 0 for each
    // search and counts from 1, so the default of -1 does not match any step and the walk runs to
    // its end.
    std::vector<qint32> Search(const QString& text, int cancelAtStep = -1)
    {
        std::vector<qint32> results;
        bool cancelled = false;
        Steps = 0;
        QTextDocument scratch;
        Root->FullTextSearch(
            &scratch, stSearchDown, text, cancelled,
            [&] {
                if (++Steps == cancelAtStep)
                    cancelled = true;
            },
            [&](TK_KolvexHelp& topic) { results.push_back(topic.HelpClassID); });
        return results;
    }
    // Declared before Root, so it is destroyed after the root that was built from it.
    std::unique_ptr<TKolvexHelpTopicTable> Table;
    std::unique_ptr<TK_KolvexHelpRoot> Root;
    int Steps = 0;
};

TEST_F(FullTextTest, WalksVisibleTopicsOnly)
{
    // The count takes in the hidden topic and its child, unlike the walk below, which takes four
    // steps.
    EXPECT_EQ(Root->SummaryCount(), 5);
    EXPECT_EQ(Search(QStringLiteral("ABC")), std::vector<qint32>{1});
    // 56, 1, 2 and 4: the hidden topic is reached, its child is not.
    EXPECT_EQ(Steps, 4);
    // The word is in "The root" and in "abc at the start", and the parent is reported before its
    // child.
    EXPECT_EQ(Search(QStringLiteral("the")), (std::vector<qint32>{56, 1}));
    // The not-found text of a missing chapter is no hit.
    EXPECT_EQ(Search(QStringLiteral("chapter")), std::vector<qint32>{});
    EXPECT_EQ(Search(QStringLiteral("nowhere")), std::vector<qint32>{});
}

TEST_F(FullTextTest, TheCancelFlagEndsTheWalkAtTheNextTopic)
{
    // Set while the second topic is reached: that topic and the rest are left.
    EXPECT_EQ(Search(QStringLiteral("the"), 2), std::vector<qint32>{56});
    EXPECT_EQ(Steps, 2);
    // Even the root, which holds the word, is not searched: the step is reported before the
    // topic's chapter is looked at, and the flag is tested in between.
    EXPECT_EQ(Search(QStringLiteral("the"), 1), std::vector<qint32>{});
    EXPECT_EQ(Steps, 1);
}

} // namespace
} // namespace TK_KolvexHelp_test
