/*
 * Checks the favourite layout entries, the lists that hold them and the pair of lists kept for a
 * query. An entry stores a file, a name and a start mark, and from these it derives its caption,
 * its image and the key by which a list finds it again. File names may begin with a placeholder
 * for the program data folder, so the fixture installs a configuration with a fixed folder for
 * each test. The entry tree is supplied by a global hook, which the fixture clears after each
 * test.
 */
#include "config/TK_FavouredLayout.h"

#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexTree.h"
#include "db/connection/KDO_SystemConfig.h"
#include "tests/support/MessagesFixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

namespace TK_FavouredLayout_test {
namespace {

QString Q(const char* Text)
{
    return QString::fromUtf8(Text);
}

// Favoured layouts with the program data folder /data/kolvex.
class FavouredLayoutTest : public MessagesFixture {
protected:
    void RegisterClasses() override { RegisterStreamClasses(); }
    void SetUp() override
    {
        MessagesFixture::SetUp();
        // From here on the placeholder in file names resolves to the folder of FConfig, until
        // TearDown releases the guard.
        FGuard = std::make_unique<TKDOSystemConfigGuard>(FConfig);
    }
    void TearDown() override
    {
        FGuard.reset();
        // The hook outlives a test unless it is removed, and the one set below refers to a local
        // variable of its test.
        SetFavouredLayoutEntryTreeHook({});
        MessagesFixture::TearDown();
    }
    static TKClass_FavouredLayout* Add(TKClass_FavouredLayouts& Layouts, const char* File, const char* Name,
                                       bool Start = false)
    {
        TKClass_FavouredLayout* layout = Layouts.AddLayout();
        layout->SetFavLayoutFile(Q(File));
        layout->SetFavLayoutName(Q(Name));
        layout->SetIsStartLayout(Start);
        return layout;
    }

    // Members are destroyed in reverse order, so declaring the configuration before the guard
    // keeps it alive for as long as the guard can use it.
    TKDOFolderSystemConfig FConfig{Q("/data/kolvex/"), Q("/data/kolvex/KOLVEX.INI")};
    std::unique_ptr<TKDOSystemConfigGuard> FGuard;
};

TEST_F(FavouredLayoutTest, TheEntryShowsItsFileAndNameAndKeysTheOverview)
{
    TKOwned<TKClass_FavouredLayouts> layouts = TK_Kolvex::CreateRoot<TKClass_FavouredLayouts>();
    // In the second case the caption drops folder and extension, giving "A / REPORT:Logs", and the
    // parameter is the name, a bar and the resolved path. Without a name both the slash and the
    // bar disappear, as the third case shows; its lower-case placeholder is resolved as well. The
    // last case has a drive path with backslashes, which is cut correctly for the caption but kept
    // unchanged in the parameter. Only the name beginning with REPORT: leads to image 266.
    const struct {
        const char* File;
        const char* Name;
        const char* Caption;
        qint32 Image;
        const char* COMParameter;
    } cases[] = {
        {"", "", "not defined", 145, ""},
        {"$%KOLVEXROOT$/LAYOUT/A.KLL", "REPORT:Logs", "A / REPORT:Logs", 266, "REPORT:Logs|/data/kolvex/LAYOUT/A.KLL"},
        {"$%kolvexroot$/Profile.KLO", "", "Profile", 145, "/data/kolvex/Profile.KLO"},
        {"C:\\Kolvex\\Layouts\\Well Sheet.KLL", "LAYOUT:Sheet 1", "Well Sheet / LAYOUT:Sheet 1", 145,
         "LAYOUT:Sheet 1|C:\\Kolvex\\Layouts\\Well Sheet.KLL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        TKClass_FavouredLayout* layout = Add(*layouts, c.File, c.Name);
        EXPECT_EQ(layout->UserClassName(), Q(c.Caption));
        EXPECT_EQ(layout->ClassImageIndex(), c.Image);
        EXPECT_EQ(layout->GetCOMParameter(), Q(c.COMParameter));
        EXPECT_EQ(layout->HelpClassID(), 7816);
    }
    // The ident joins file and name of all entries in list order, in upper case and without
    // separators. The placeholder stays unresolved, and the empty first entry adds nothing.
    EXPECT_EQ(layouts->GetFullIdent(),
              Q("$%KOLVEXROOT$/LAYOUT/A.KLLREPORT:LOGS$%KOLVEXROOT$/PROFILE.KLOC:\\KOLVEX\\LAYOUTS\\WELL "
                "SHEET.KLLLAYOUT:SHEET 1"));
    // The lookup compares the whole parameter with its resolved path and ignores case. It finds
    // index 1, because the undefined entry holds index 0; the name alone is not enough.
    EXPECT_EQ(layouts->HasLayout(Q("report:logs|/DATA/KOLVEX/layout/a.kll")), layouts->Layout(1));
    EXPECT_EQ(layouts->HasLayout(Q("REPORT:Logs")), nullptr);
}

TEST_F(FavouredLayoutTest, TheStartLayoutIsTheMarkedOneElseTheFirst)
{
    TKOwned<TKClass_FavouredLayouts> layouts = TK_Kolvex::CreateRoot<TKClass_FavouredLayouts>();
    // An empty list has no start layout and gives null, so callers have to expect that.
    EXPECT_EQ(layouts->FindStartLayout(), nullptr);
    TKClass_FavouredLayout* first = Add(*layouts, "/a.KLO", "");
    Add(*layouts, "/b.KLO", "");
    EXPECT_EQ(layouts->FindStartLayout(), first);
    // Two entries are marked from here on, and the earlier one wins. It stands third in the list,
    // so the mark also beats the first place.
    TKClass_FavouredLayout* marked = Add(*layouts, "/c.KLO", "", true);
    Add(*layouts, "/d.KLO", "", true);
    EXPECT_EQ(layouts->FindStartLayout(), marked);
}

TEST_F(FavouredLayoutTest, ListsNameThemselvesByTheirPlaceInAQuery)
{
    TKOwned<TKClass_FavouredQueryLayouts> query = TK_Kolvex::CreateRoot<TKClass_FavouredQueryLayouts>();
    TKOwned<TKClass_FavouredLayouts> loose = TK_Kolvex::CreateRoot<TKClass_FavouredLayouts>();
    EXPECT_EQ(query->UserClassName(), Q("Favourite layouts"));
    EXPECT_EQ(query->ClassImageIndex(), 291);
    // Both inner lists exist as soon as the query object is created. They have the same class as
    // the loose list below, and only their place in the query changes the caption.
    EXPECT_EQ(query->QueryLayouts()->UserClassName(), Q("For query"));
    EXPECT_EQ(query->ResultLayouts()->UserClassName(), Q("For results of the query"));
    EXPECT_EQ(loose->UserClassName(), Q("Favourite layouts"));
    EXPECT_EQ(loose->ClassImageIndex(), 144);
    EXPECT_EQ(KolvexClassIDOf(Q("TKClass_FavouredLayout")), 630);
    EXPECT_EQ(GetKolvexClass(631), TK_KolvexClass::Of<TKClass_FavouredLayouts>());
    EXPECT_EQ(GetKolvexClass(632), TK_KolvexClass::Of<TKClass_FavouredQueryLayouts>());

    // The entry goes into the result list only, so a load that mixed up the two lists would show
    // in the checks below.
    Add(*query->ResultLayouts(), "$%KOLVEXROOT$/LAYOUT/A.KLL", "REPORT:Logs", true);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    query->SaveKolvexClassToStream(&buffer);
    // A QBuffer has one position for reading and writing. After saving it stands at the end, and
    // loading without the seek would find no data.
    buffer.seek(0);
    TKOwned<TKClass_FavouredQueryLayouts> loaded = TK_Kolvex::CreateRoot<TKClass_FavouredQueryLayouts>();
    loaded->LoadKolvexClassFromStream(&buffer);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(query.get()));
    EXPECT_TRUE(loaded->ResultLayouts()->Layout(0)->IsStartLayout());
}

TEST_F(FavouredLayoutTest, TheEntryTreeComesThroughTheInstalledHook)
{
    TKOwned<TKClass_FavouredLayouts> layouts = TK_Kolvex::CreateRoot<TKClass_FavouredLayouts>();
    TKClass_FavouredLayout* layout = Add(*layouts, "$%KOLVEXROOT$/LAYOUT/A.KLL", "");
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // The hint starts with a text so that the check can tell a cleared hint from one never
    // touched.
    QString hint = Q("old");
    // The call reports success even without a hook; the missing tree shows only in the empty root
    // node.
    EXPECT_TRUE(layout->BuildParameterTree(layout, TKClass_FavouredLayout::PropFavLayoutName, tree.get(), hint));
    EXPECT_EQ(hint, QString());
    EXPECT_EQ(tree->RootNode(), nullptr) << "no hook: no entry tree";

    QString asked;
    SetFavouredLayoutEntryTreeHook([&asked](TKClass_KolvexTree& Tree, const QString& FileName, bool WithLayouts,
                                            bool WithPrefixes, bool WithReports) {
        // The three switches are written as digits, so "111" below means that layouts, prefixes
        // and reports were all asked for.
        asked = FileName + QStringLiteral(" %1%2%3").arg(WithLayouts).arg(WithPrefixes).arg(WithReports);
        Tree.AddNameDescriptorNode(nullptr, Q("Layout list"), FileName, 144, nullptr);
    });
    hint = Q("old");
    EXPECT_TRUE(layout->BuildParameterTree(layout, TKClass_FavouredLayout::PropFavLayoutName, tree.get(), hint));
    // The hook receives the path with the placeholder already resolved, not the file text stored
    // in the entry.
    EXPECT_EQ(asked, Q("/data/kolvex/LAYOUT/A.KLL 111"));
    // This has to be an assertion that ends the test, because the next line reads through the
    // pointer.
    ASSERT_NE(tree->RootNode(), nullptr);
    EXPECT_EQ(tree->RootNode()->Text(), Q("Layout list   [/data/kolvex/LAYOUT/A.KLL]"));
    EXPECT_EQ(hint, QString());
}

} // namespace
} // namespace TK_FavouredLayout_test
