/*
 * Checks the portal links of the configuration: the tree of parameters a link may use, the names
 * and help topics the link classes report, and a save and reload through a class stream. A
 * TKClass_FavouredQueryURLs holds two TKClass_FavouredURLs lists, one for the query and one for
 * its results, and AddURL on a list makes the TKClass_FavouredURL that the tests fill. The
 * parameter tree also draws on the global users configuration, which has to exist before the build
 * and is freed again so that it does not reach the next test.
 */
#include "config/TK_FavouredURL.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_KolvexUsers.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/model/TK_KolvexTree.h"
#include "core/model/TK_Stream.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QBuffer>

namespace TK_FavouredURL_test {
namespace {

class FavouredURLTest : public MessagesFixture {
protected:
    void RegisterClasses() override { RegisterStreamClasses(); }
    void TearDown() override
    {
        // Goes before the base class teardown. It also runs for tests that made no users
        // configuration or have freed it already, so the call has to cope with nothing being
        // there.
        FreeKolvexUsersConfig();
        MessagesFixture::TearDown();
    }

    // The captions of the root's children, and the root's, as "caption" lines.
    static QStringList Captions(const TKClass_KolvexTree& tree)
    {
        QStringList lines;
        // Follows GetNext from the root through the whole tree; a node at level 1 gets one dash in
        // front, the root at level 0 none.
        for (TKClass_KolvexTreeNode* node = tree.RootNode(); node; node = node->GetNext())
            lines.append(QString(node->Level(), u'-') + node->Text());
        return lines;
    }
};

TEST_F(FavouredURLTest, ParameterTreeHoldsTheFixedMacrosThenTheUsersParameters)
{
    CreateKolvexUsersConfig();
    TKClass_KolvexUsers* users = KolvexUsersConfig()->KolvexUsers();
    // The five lines hold ID twice in different case and one line without a name. The tree keeps
    // ID once, in the spelling that came first, drops the nameless line and sorts the rest to
    // Area, ID, Zone.
    for (const QStringList& params : {QStringList{QStringLiteral("Zone=1"), QStringLiteral("ID=2")},
                                      QStringList{QStringLiteral("id=3"), QStringLiteral("Area=4"), QStringLiteral("=5")}}) {
        TKClass_KolvexUser* user = users->AddUser();
        for (const QString& param : params)
            user->WGISConfig()->WGISParams()->AddString(param);
    }
    TKOwned<TKClass_FavouredURL> url = TK_Kolvex::CreateRoot<TKClass_FavouredURL>();
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // Filled beforehand to show that the build empties the hint and does not just leave it alone.
    QString hint = QStringLiteral("old");
    ASSERT_TRUE(url->BuildParameterTree(url.get(), TKClass_FavouredURL::PropURLMacro, tree.get(), hint));
    EXPECT_EQ(hint, QString());
    // The root, eight fixed macros in their own order, then the users' names. The value is dropped
    // and the name serves twice: "Zone=1" becomes "-Zone   [%Zone]".
    EXPECT_EQ(Captions(*tree), (QStringList{
                                   QStringLiteral("Calculated parameters   [CALCPARS]"),
                                   QStringLiteral("-Object ID   [%INVID]"),
                                   QStringLiteral("-Object ID Object registration   [%LOCREGINVID]"),
                                   QStringLiteral("-Kolvex Project ID   [%PRJ_ID]"),
                                   QStringLiteral("-X co-ordinate   [%XCOORD]"),
                                   QStringLiteral("-Y co-ordinate   [%YCOORD]"),
                                   QStringLiteral("-Short name   [%SHORTNAME]"),
                                   QStringLiteral("-Basic URL for objects   [%WebPortalObjects]"),
                                   QStringLiteral("-Web portal Password   [%WebPortalPassword]"),
                                   QStringLiteral("-Area   [%Area]"),
                                   QStringLiteral("-ID   [%ID]"),
                                   QStringLiteral("-Zone   [%Zone]"),
                               }));
    EXPECT_EQ(tree->Items()->Count(), 1);

    // Without the users configuration only the fixed macros.
    FreeKolvexUsersConfig();
    TKOwned<TKClass_KolvexTree> plain = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // Neither an object nor a property is needed for the fixed part: null and 0 still give the
    // eight macros.
    ASSERT_TRUE(url->BuildParameterTree(nullptr, 0, plain.get(), hint));
    EXPECT_EQ(plain->RootNode()->Items()->Count(), 8);
}

TEST_F(FavouredURLTest, DisplayNamesHelpTopicsAndMethodName)
{
    TKOwned<TKClass_FavouredQueryURLs> links = TK_Kolvex::CreateRoot<TKClass_FavouredQueryURLs>();
    EXPECT_EQ(links->UserClassName(), QStringLiteral("Portal links"));
    ASSERT_NE(links->QueryURLs(), nullptr);
    ASSERT_NE(links->ResultURLs(), nullptr);
    EXPECT_EQ(links->QueryURLs()->UserClassName(), QStringLiteral("For query"));
    EXPECT_EQ(links->ResultURLs()->UserClassName(), QStringLiteral("For results of the query"));
    TKOwned<TKClass_FavouredURLs> alone = TK_Kolvex::CreateRoot<TKClass_FavouredURLs>();
    EXPECT_EQ(alone->UserClassName(), QStringLiteral("Portal links"));
    EXPECT_EQ(alone->HelpClassID(), 7818);

    TKClass_FavouredURL* url = links->QueryURLs()->AddURL();
    ASSERT_NE(url, nullptr);
    EXPECT_EQ(url->UserClassName(), QStringLiteral("not defined"));
    url->SetURLMacro(QStringLiteral("https://portal/?id=$%INVID$"));
    EXPECT_EQ(url->UserClassName(), QStringLiteral("https://portal/?id=$%INVID$"));
    EXPECT_EQ(url->HelpClassID(), 7818);
    IKolvexWebPortalMethodName* access = url;
    ASSERT_NE(access->GetWebPortalMethodName(), nullptr);
    // The interface, the getter and the lookup by object index must all lead to the same object,
    // or an editor using one of them would change a different name.
    EXPECT_EQ(access->GetWebPortalMethodName(), url->WebPortalMethodName());
    EXPECT_EQ(url->WebPortalMethodName(), url->GetObject(TKClass_FavouredURL::ObjWebPortalMethodName));

    TCollectionOptions options;
    links->QueryURLs()->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, TK_KolvexClass::Of<TKClass_FavouredURL>());
    EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons));
    EXPECT_EQ(options.HintRes, 3256);
}

TEST_F(FavouredURLTest, LinksSurviveAClassStream)
{
    TKOwned<TKClass_FavouredQueryURLs> links = TK_Kolvex::CreateRoot<TKClass_FavouredQueryURLs>();
    TKClass_FavouredURL* url = links->ResultURLs()->AddURL();
    url->SetURLMacro(QStringLiteral("https://portal/obj?id=$%INVID$&pw=$%WebPortalPassword$"));
    url->WebPortalMethodName()->SetResourceStringDEU(QStringLiteral("Im Portal \u00F6ffnen"));
    url->WebPortalMethodName()->SetResourceStringENG(QStringLiteral("Open in portal"));
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    links->SaveKolvexClassToStream(&buffer);
    // Saving leaves the buffer's single position at the end, so loading has to start from 0 again.
    buffer.seek(0);
    TKOwned<TKClass_FavouredQueryURLs> loaded = TK_Kolvex::CreateRoot<TKClass_FavouredQueryURLs>();
    loaded->LoadKolvexClassFromStream(&buffer);
    // Both lists have the same class; the link must come back in the result list and not slip into
    // the query list.
    EXPECT_EQ(loaded->QueryURLs()->Count(), 0);
    ASSERT_EQ(loaded->ResultURLs()->Count(), 1);
    const TKClass_FavouredURL* back = loaded->ResultURLs()->URL(0);
    EXPECT_EQ(back->URLMacro(), url->URLMacro());
    EXPECT_EQ(back->WebPortalMethodName()->ResourceStringDEU(), QStringLiteral("Im Portal \u00F6ffnen"));
    EXPECT_EQ(back->WebPortalMethodName()->ResourceStringENG(), QStringLiteral("Open in portal"));
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(links.get()));
}

} // namespace
} // namespace TK_FavouredURL_test
