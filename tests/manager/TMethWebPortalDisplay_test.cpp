// The page panel and the web windows on the real main window: the program's own pages, links
// that run commands (handed to a recording double of the database node's entry), links and
// map pages handed to a recording browser, the refresh button, the portal caption without the
// link's query, and the web map of a page node, a message node and a node without database.

#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_Property.h"
#include "manager/DatabaseTreeCommands.h"
#include "manager/MainForm.h"
#include "manager/TKolvexBrowseDisplay.h"
#include "manager/TMethWebPortalDisplay.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "tests/manager/nodes/KOMNodes_fixture.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

namespace TMethWebPortalDisplay_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// A node that answers with a map page and a picture file of the page.
class TMapTestNode : public TKOMTestNode {
    TK_DECLARE_CLASS(TMapTestNode, TKOMTestNode)
public:
    QString Page;
    QString Picture;
    // Clears ShowMessageOnly, so the returned text counts as a page to write and not as a message
    // to show. The file list is optional, and an empty Picture adds nothing to it.
    QString GetGoogleMapsHtml(bool& ShowMessageOnly, TStringList* ATempFileList) override
    {
        ShowMessageOnly = false;
        if (ATempFileList && !Picture.isEmpty())
            ATempFileList->Add(Picture);
        return Page;
    }

protected:
    TMapTestNode() = default;
};

// What the two hooks caught, in the order of arrival. The node of a call is null when the link was
// clicked in the bare panel of Display(), and is the database node when it came through a method
// window.
struct TRecorded {
    QList<QUrl> Opened;
    QList<std::pair<TKOMDB_Database*, QString>> Calls;
};

// Replaces two hooks that lie outside the fixture, the URL opener and the method caller of the
// database node, with lambdas that write to Seen. Each install call returns the hook it replaced,
// which is kept and put back after the test.
class WebDisplayTest : public KOMNodeTest {
protected:
    void SetUp() override
    {
        KOMNodeTest::SetUp();
        // Needs the main window, which the base SetUp has just started.
        RegisterDatabaseTreeMethods(Window->MethodHandler());
        // Returning true reports the URL as opened, so the panel goes on as after a successful
        // start of the browser while no browser runs.
        FPreviousOpener = TKolvexBrowseDisplay::InstallUrlOpener([this](const QUrl& url) {
            Seen.Opened.append(url);
            return true;
        });
        FPreviousCaller = InstallKOMDBURLMethodCaller([this](TKOMDB_Database& node, const QString& params) {
            Seen.Calls.append({&node, params});
        });
    }
    void TearDown() override
    {
        // The panel goes first, while the window and the hooks still stand. The lambdas hold this
        // fixture by pointer, so the former hooks must be back before it is destroyed.
        if (FDisplay)
            delete FDisplay;
        TKolvexBrowseDisplay::InstallUrlOpener(std::move(FPreviousOpener));
        InstallKOMDBURLMethodCaller(std::move(FPreviousCaller));
        KOMNodeTest::TearDown();
    }
    // Builds the panel on first use, so tests that open a whole method window get no second one.
    // It is shown at once because isVisible() of its child widgets is false as long as the panel
    // is hidden.
    TKolvexBrowseDisplay& Display()
    {
        if (!FDisplay) {
            FDisplay = new TKolvexBrowseDisplay();
            FDisplay->OnCallKolvexMethod = [this](TKolvexBrowseDisplay&, const QString& params) {
                Seen.Calls.append({nullptr, params});
            };
            FDisplay->resize(400, 300);
            FDisplay->show();
        }
        return *FDisplay;
    }
    // Expands the databases root and lets pending events run before the lookup by name. NodeDB is
    // the name that the default ini sections of KOMNodeTest configure. Callers assert the result
    // before they use it.
    TKOMDB_Database* DbNode()
    {
        TKOMDB_Databases* root = Window->KOMDB_Databases();
        root->TreeViewUI_ExpandNode(false);
        ProcessEvents();
        return root->FindDatabaseByName(Q("NodeDB"));
    }
    // The caller owns the property and must keep it alive during the call that receives
    // link.get().
    static TKOwned<TK_PropertyString> Link(const QString& URL)
    {
        TKOwned<TK_PropertyString> link = TK_Property::Create<TK_PropertyString>(0);
        link->Value = URL;
        return link;
    }
    // Emits the browser's own signal, so no mouse position or text layout is needed to follow a
    // link.
    static void Click(TKolvexBrowseDisplay& Display, const QString& URL)
    {
        Q_EMIT Display.WebBrowse->anchorClicked(QUrl(URL));
    }

    TRecorded Seen;

private:
    TKolvexBrowseDisplay* FDisplay = nullptr;
    TKolvexBrowseDisplay::TUrlOpener FPreviousOpener;
    TKOMDBURLMethodCaller FPreviousCaller;
};


TEST(KolvexBrowseDisplayLinks, RunKolvexMethodLinksGiveTheirParameters)
{
    // MethodLink is the expected value of the flag and Runs that of the return value. They differ
    // for "#RunKolvexMethod": it is recognised as a command link, but has no parameters and so
    // nothing to run.
    struct Row {
        const char* URL;
        bool MethodLink;
        bool Runs;
        const char* Params;
    };
    // The word is found in any case, and the parameters start after the separator that follows it.
    // In "kolvex:runkolvexmethod?a=1?b=2" only the first "?" cuts, so "a=1?b=2" remains with its
    // second one.
    const Row rows[] = {
        {"http://host/RunKolvexMethod?ObjectID=1&MethodID=2", true, true, "ObjectID=1&MethodID=2"},
        {"kolvex:runkolvexmethod?a=1?b=2", true, true, "a=1?b=2"},
        // A "?" before the word does not count: the first "&" of the link does.
        {"http://host/page?x=1&RUNKOLVEXMETHOD&ObjectID=5", true, true, "RUNKOLVEXMETHOD&ObjectID=5"},
        {"kolvex:RunKolvexMethod&ObjectID=3", true, true, "ObjectID=3"},
        {"#RunKolvexMethod", true, false, ""},
        {"http://host/page?x=1&y=2", false, false, ""},
    };
    for (const Row& row : rows) {
        // Both outputs start with a wrong value, the flag inverted and the text "stale", so a call
        // that leaves one of them untouched fails in every row.
        bool method = !row.MethodLink;
        QString params = QStringLiteral("stale");
        EXPECT_EQ(TKolvexBrowseDisplay::KolvexMethodParams(Q(row.URL), method, params), row.Runs) << row.URL;
        EXPECT_EQ(method, row.MethodLink) << row.URL;
        EXPECT_EQ(params, Q(row.Params)) << row.URL;
    }
}

TEST_F(WebDisplayTest, OwnPagesStayLinksRunCommandsOrGoToTheBrowser)
{
    TKolvexBrowseDisplay& display = Display();
    EXPECT_TRUE(display.WebBrowse->isVisible());
    EXPECT_EQ(display.WebBrowse->objectName(), Q("WebBrowser"));
    // With openLinks off QTextBrowser does not follow a link by itself. The click arrives only as
    // a signal, and the panel decides where it goes.
    EXPECT_FALSE(display.WebBrowse->openLinks());
    EXPECT_FALSE(display.ProgressPanel->isVisible());
    EXPECT_FALSE(display.BTRefresh->isEnabled());

    display.LoadDocumentFromString(Q("<html><body><p>Own page</p><a href=\"https://portal.example/x\">x</a></body></html>"));
    EXPECT_EQ(display.CurrentNavigationType, tcnt_Stream);
    EXPECT_TRUE(display.WebBrowse->toPlainText().contains(Q("Own page")));
    EXPECT_FALSE(display.BTRefresh->isVisible()) << "no refresh for an information page";

    // A method link runs nothing itself and navigates nowhere.
    Click(display, Q("kolvex:RunKolvexMethod?ObjectID=000001000001&MethodID=14"));
    Click(display, Q("kolvex:RunKolvexMethod"));
    // One call from two clicks: the second link has no parameters, so it is swallowed without a
    // call and without going to the browser.
    ASSERT_EQ(Seen.Calls.size(), 1);
    EXPECT_EQ(Seen.Calls[0].second, Q("ObjectID=000001000001&MethodID=14"));
    EXPECT_TRUE(Seen.Opened.isEmpty());
    EXPECT_EQ(display.CurrentNavigationType, tcnt_Stream);

    // Hover texts.
    Q_EMIT display.WebBrowse->highlighted(QUrl(Q("https://portal.example/x")));
    EXPECT_EQ(display.LinkLabel->text(), Q("https://portal.example/x"));
    // QTextBrowser sends an empty URL when the mouse leaves a link, and the label must be cleared
    // then.
    Q_EMIT display.WebBrowse->highlighted(QUrl());
    EXPECT_EQ(display.LinkLabel->text(), QString());

    // Any other link opens in the user's browser; the panel says so and can refresh.
    Click(display, Q("https://portal.example/x"));
    ASSERT_EQ(Seen.Opened.size(), 1);
    EXPECT_EQ(Seen.Opened[0], QUrl(Q("https://portal.example/x")));
    EXPECT_EQ(display.CurrentNavigationType, tcnt_URL);
    // Both sides are simplified because line breaks and runs of spaces can change when the message
    // passes through the HTML view.
    EXPECT_TRUE(display.WebBrowse->toPlainText().simplified().contains(MessageText(7692).simplified()));
    EXPECT_TRUE(display.BTRefresh->isVisible());
    EXPECT_TRUE(display.BTRefresh->isEnabled());

    // The URL shown last is not loaded again; the refresh button does load it again.
    display.NavigateToURL(Q("https://portal.example/x"));
    EXPECT_EQ(Seen.Opened.size(), 1);
    display.BTRefresh->click();
    EXPECT_EQ(Seen.Opened.size(), 2);
    display.NavigateToURL(Q("https://portal.example/y"));
    // The three are the click on x, the refresh of x and the first visit to y. The repeated call
    // for x added none.
    EXPECT_EQ(Seen.Opened.size(), 3);

    // A page file goes to the browser, its files to the list deleted at program end.
    const QString page = TestFolder + Q("page.htm");
    const QString picture = TestFolder + Q("pin.png");
    // Leaves two empty files on disk. Each QFile closes at the end of its pass, before the panel
    // gets the paths.
    for (const QString& name : {page, picture}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    display.NavigateToFile(page, {page, picture}, true);
    EXPECT_EQ(Seen.Opened.last(), QUrl::fromLocalFile(page));
    EXPECT_EQ(display.CurrentLoadedDocument, page);
    EXPECT_FALSE(display.BTRefresh->isVisible()) << "no refresh for a map file";
    // The browser reads the file in its own time after the call has returned, so the page must not
    // be deleted at once. The flag is down, and both paths wait in the list of temporary files
    // instead.
    EXPECT_FALSE(display.DeleteFileAfterNavigate);
    EXPECT_TRUE(TempFiles().contains(page));
    EXPECT_TRUE(TempFiles().contains(picture));

    display.NavigateToBlank();
    EXPECT_EQ(display.LastNavigatedURL, Q("about:blank"));
    EXPECT_EQ(display.CurrentNavigationType, tcnt_blank);
}

// The complete link must reach the browser, while caption and tooltip show only the part before
// the "?". Here the query holds a user name and a password, which must not appear on the screen.
TEST_F(WebDisplayTest, ThePortalShowsItsLinkWithoutTheQueryAndRoutesPageCommands)
{
    TKOMDB_Database* database = DbNode();
    ASSERT_NE(database, nullptr);
    const QString url = Q("https://portal.example/map?user=ann&password=s3cret");
    TKOwned<TK_PropertyString> link = Link(url);
    // The cast gives null both when no window was opened and when the window is of another class,
    // so the one assertion below covers both.
    auto* form = dynamic_cast<TMethWebPortalDisplay*>(
        Window->ShowKolvexMethod(CWT_WebPortalDisplay, -1, link.get(), {}, database, ewpt_Ignore, {}));
    ProcessEvents();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->DatabaseNode(), database);
    ASSERT_EQ(Seen.Opened.size(), 1);
    EXPECT_EQ(Seen.Opened[0], QUrl(url));
    EXPECT_EQ(form->CaptionPanel->text(),
              Q("  ") + MessageText(3035) + Q(":  NodeDB    ( https://portal.example/map )"));
    EXPECT_EQ(form->CaptionPanel->toolTip(), Q("https://portal.example/map"));
    EXPECT_FALSE(form->CaptionPanel->text().contains(Q("s3cret")));

    // The same link again does not reload; a new start parameter opens the new link.
    form->AssignStartParams(link.get());
    EXPECT_EQ(Seen.Opened.size(), 1);
    TKOwned<TK_PropertyString> other = Link(Q("https://portal.example/list"));
    form->AssignStartParams(other.get());
    // Only the second parameter object counts as a new link: the count goes from 1 to 2 for the
    // address ending in list.
    EXPECT_EQ(Seen.Opened.size(), 2);

    Q_EMIT form->BrowseDisplay->WebBrowse->anchorClicked(QUrl(Q("kolvex:RunKolvexMethod?ObjectID=7")));
    ASSERT_EQ(Seen.Calls.size(), 1);
    // The call carries the portal's database node, not the null that a bare panel records, so the
    // command runs against the database the window was opened for.
    EXPECT_EQ(Seen.Calls[0].first, database);
    EXPECT_EQ(Seen.Calls[0].second, Q("ObjectID=7"));
}

// Each row lacks just one of the two things the portal needs, so a refusal can be traced to that
// one. A refused change must also leave the form without a database node.
TEST_F(WebDisplayTest, ThePortalRefusesWithoutLinkOrDatabase)
{
    TKOMDB_Database* database = DbNode();
    ASSERT_NE(database, nullptr);
    // Inserted directly below the databases root, so no database node lies above it.
    TKOMTestNode* outside = TKOMTestNode::Add(*Window->KOMDB_Databases(), komnk_Other, Q("outside"));
    ASSERT_NE(outside, nullptr);
    struct Row {
        const char* Name;
        QString URL;
        TK_Kolvex* Node;
    };
    const Row rows[] = {{"no link", QString(), database}, {"no database", Q("https://portal.example/"), outside}};
    for (const Row& row : rows) {
        auto* form = TKolvexSubForm::Create<TMethWebPortalDisplay>(nullptr);
        // The form is created here and not by the main window's ShowKolvexMethod, so the test
        // hands it the databases root itself. The link must be assigned before TreeViewChange,
        // which decides on it.
        form->KOMDB_Databases = Window->KOMDB_Databases();
        TKOwned<TK_PropertyString> link = Link(row.URL);
        form->AssignStartParams(link.get());
        EXPECT_FALSE(form->TreeViewChange(row.Node)) << row.Name;
        EXPECT_EQ(form->DatabaseNode(), nullptr) << row.Name;
        form->Free();
    }
    EXPECT_TRUE(Seen.Opened.isEmpty());
}

TEST_F(WebDisplayTest, TheWebMapWritesThePageAsUTF8AndShowsItInTheBrowser)
{
    TKOMDB_Database* database = DbNode();
    ASSERT_NE(database, nullptr);
    // The node is created with the database as parent but joins the tree only with InsertChildNode
    // below. Its page and picture are set in between, before a window can ask for them.
    TKOwned<TMapTestNode> owned = TK_Kolvex::CreateChild<TMapTestNode>(database);
    owned->Caption = Q("map");
    owned->Page = Q("<html><head><title>Map</title></head><body>Grundwassermessstelle \u00fc</body></html>");
    owned->Picture = TestFolder + Q("marker.png");
    {
        // The picture must really exist, otherwise the check at the end that it is gone would hold
        // without any deletion.
        QFile picture(owned->Picture);
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    }
    // Rewraps the pointer because the insertion takes an owner of the base type. From here on the
    // tree owns the node and mapNode only borrows it.
    auto* mapNode = static_cast<TMapTestNode*>(database->InsertChildNode(TKOwned<TKOM_Elementar>(owned.release())));
    ASSERT_NE(mapNode, nullptr);
    auto* form = dynamic_cast<TMethGoogleMapDisplay*>(
        Window->ShowKolvexMethod(CWT_GoogleMapDisplay, -1, nullptr, {}, mapNode, ewpt_Ignore, {}));
    ProcessEvents();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), MessageText(4905));
    EXPECT_EQ(form->BTLoad->toolTip(), MessageText(1936));
    EXPECT_EQ(form->DatabaseNode(), database);
    ASSERT_EQ(Seen.Opened.size(), 1);
    const QString file = Seen.Opened[0].toLocalFile();
    EXPECT_EQ(QFileInfo(file).suffix(), Q("htm"));
    QFile page(file);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray bytes = page.readAll();
    // The generator's page names no character set. The form puts the meta tag directly behind the
    // opening head tag, ahead of the title.
    EXPECT_TRUE(bytes.startsWith("<html><head><meta charset=\"utf-8\"><title>"));
    EXPECT_TRUE(bytes.contains("\xc3\xbc"));
    EXPECT_TRUE(TempFiles().contains(file));
    EXPECT_TRUE(TempFiles().contains(mapNode->Picture));
    EXPECT_FALSE(form->BrowseDisplay->BTRefresh->isVisible());

    // Page links reach the database node.
    Q_EMIT form->BrowseDisplay->WebBrowse->anchorClicked(QUrl(Q("kolvex:RunKolvexMethod&ObjectID=1:2")));
    ASSERT_EQ(Seen.Calls.size(), 1);
    EXPECT_EQ(Seen.Calls[0].first, database);
    EXPECT_EQ(Seen.Calls[0].second, Q("ObjectID=1:2"));

    // Rebuilding takes the node selected in the tree; choosing the coordinate system asks the
    // generator to ask again.
    mapNode->TreeViewUI_SelectNode();
    ProcessEvents();
    Window->ShowKolvexMethod(CWT_RebuildGoogleMapDisplay, -1, nullptr, {}, mapNode, ewpt_Ignore, {});
    ProcessEvents();
    EXPECT_EQ(Seen.Opened.size(), 2);
    form->BT_ChooseCS->click();
    EXPECT_EQ(ReadSystemRegistryInteger(Q("ChildWindows"), Q("GoogleMaps"), Q("ShowCSDialog"), 0), 1);
    // Three pages by now: the first display, the rebuild from the tree and the one after the
    // choice of the coordinate system.
    EXPECT_EQ(Seen.Opened.size(), 3);

    // The files go at program end.
    const QString picture = mapNode->Picture;
    DeleteTempFiles();
    // Sets the list up again at once, because the teardown of the fixture still follows.
    InitTempFileList();
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(QFileInfo::exists(picture));
}

TEST_F(WebDisplayTest, TheWebMapShowsANodesMessageAndRefusesNodesWithoutDatabase)
{
    TKOMDB_Database* database = DbNode();
    ASSERT_NE(database, nullptr);
    TKOMTestNode* plain = TKOMTestNode::Add(*database, komnk_Other, Q("plain"));
    ASSERT_NE(plain, nullptr);
    TKOwned<TMapTestNode> owned = TK_Kolvex::CreateChild<TMapTestNode>(Window->KOMDB_Databases());
    owned->Page = Q("<html><body>map</body></html>");
    // This node does have a page, so only the lack of a database above it can be the reason for
    // the refusal.
    TKOM_Elementar* outside = Window->KOMDB_Databases()->InsertChildNode(TKOwned<TKOM_Elementar>(owned.release()));
    ASSERT_NE(outside, nullptr);

    auto* form = TKolvexSubForm::Create<TMethGoogleMapDisplay>(nullptr);
    form->KOMDB_Databases = Window->KOMDB_Databases();
    form->MShowType = CWS_NoModal;
    // The change is refused although the panel shows something: the message is put up as an
    // information page, and no file is written or opened.
    EXPECT_FALSE(form->TreeViewChange(plain));
    EXPECT_TRUE(form->BrowseDisplay->WebBrowse->toPlainText().simplified().contains(MessageText(1933).simplified()));
    EXPECT_EQ(form->BrowseDisplay->CurrentNavigationType, tcnt_Stream);
    EXPECT_EQ(form->DatabaseNode(), nullptr);
    EXPECT_FALSE(form->TreeViewChange(outside));
    EXPECT_EQ(form->DatabaseNode(), nullptr);
    EXPECT_TRUE(Seen.Opened.isEmpty()) << "no page is written without a database";
    form->CallHelp();
    // Comparing the whole list also proves that help was called just once.
    EXPECT_EQ(Help.Topics, QList<qint32>{6007});
    form->Free();
}

} // namespace
} // namespace TMethWebPortalDisplay_test
