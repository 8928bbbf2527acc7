// Units and unit systems of the link: display names, the unit systems offered per purpose, the
// selection of a drop-down list, and the new GUID of every item added as a copy.

#include "foundation/TK_Pendra_UnitSystems.h"

#include "core/collections/TStringList.h"
#include "core/messages/MessageText.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyse_Model.h"
#include "foundation/TK_Pendra_Analyse_Models.h"
#include "foundation/TK_Pendra_Analyse_Norm.h"
#include "foundation/TK_Pendra_Analyse_Norms.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/TK_Pendra_Unit.h"
#include "foundation/TK_Pendra_UnitConfig.h"
#include "foundation/TK_Pendra_UnitSystem.h"
#include "foundation/TK_Pendra_Units.h"
#include "tests/db/project/PJ_TestListView.h"
#include "tests/foundation/Foundation_fixture.h"

#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

namespace TK_Pendra_UnitSystems_test {
namespace {

// The anonymous namespace keeps this helper local to the file, so it doesn't clash with functions
// of the same name in other tests.
QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

using UnitSystemsTest = FoundationTest;

TEST_F(UnitSystemsTest, DisplayNamesFallBackToNotDefined)
{
    struct Row {
        const char* LongName;
        const char* ShortName;
        QString Expected;
    };
    const QString undefined = MessageText(3469);
    // The expected names below are built from this text, so the test stops here if the message is
    // another one.
    ASSERT_EQ(undefined, Q("not defined"));
    for (const Row& row : {Row{"", "", undefined + Q(" [???]")}, Row{"Metre", "", Q("Metre [???]")},
                           Row{"", "m", undefined + Q(" [m]")}, Row{"Kilonewton", "kN", Q("Kilonewton [kN]")}}) {
        SCOPED_TRACE(row.LongName);
        TKOwned<TKClass_Pendra_Unit> unit = TK_Kolvex::CreateRoot<TKClass_Pendra_Unit>();
        unit->SetLongName(Q(row.LongName));
        unit->SetShortName(Q(row.ShortName));
        EXPECT_EQ(unit->UserClassName(), row.Expected);
    }
    TKOwned<TKClass_Pendra_UnitSystem> system = TK_Kolvex::CreateRoot<TKClass_Pendra_UnitSystem>();
    EXPECT_EQ(system->UserClassName(), undefined);
    system->SetName(Q("SI"));
    EXPECT_EQ(system->UserClassName(), Q("SI"));
}

TEST_F(UnitSystemsTest, NewItemsHaveAnUpperCaseGUIDInBracesAndNoFlags)
{
    TKOwned<TKClass_Pendra_UnitSystem> system = TK_Kolvex::CreateRoot<TKClass_Pendra_UnitSystem>();
    // Eight, four, four, four and twelve hex digits in braces, 38 characters in all. The anchors
    // rule out extra text, and lower-case digits fail, which matters because unit systems are
    // looked up by exact comparison.
    const QRegularExpression braced(Q("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
    EXPECT_TRUE(braced.match(system->GUID()).hasMatch()) << system->GUID().toStdString();
    // One expression for three flags: the check fails as soon as one of them is set.
    EXPECT_FALSE(system->ValidForGroundmass() || system->ValidForFoundation() || system->ValidForAnalysis());
    TKOwned<TKClass_Pendra_Unit> unit = TK_Kolvex::CreateRoot<TKClass_Pendra_Unit>();
    EXPECT_TRUE(braced.match(unit->GUID()).hasMatch()) << unit->GUID().toStdString();
    EXPECT_NE(unit->GUID(), system->GUID());
}

TEST_F(UnitSystemsTest, ValidUnitSystemsAreListedByPurposeInCollectionOrder)
{
    TKOwned<TKClass_Pendra_Config> config = MakeFullConfiguration();
    const TKClass_Pendra_UnitSystems* systems = config->Pendra_UnitConfig()->PendraUnitSystems();
    struct Row {
        qint32 Purpose;
        QStringList Names;
    };
    // Purposes 1 to 3 each select by a validity of their own; "All" is in all three lists. The
    // numbers just outside that range, 0 and 4, and a negative one must add nothing and not fail.
    for (const Row& row : {Row{1, {Q("Metric"), Q("All")}}, Row{2, {Q("Imperial"), Q("All")}},
                           Row{3, {Q("Metric"), Q("All")}}, Row{0, {}}, Row{4, {}}, Row{-1, {}}}) {
        SCOPED_TRACE(row.Purpose);
        // The list is not cleared first.
        TStringList list;
        // An entry that is there beforehand shows that the method appends: it has to be still in
        // front afterwards.
        list.Add(Q("before"));
        systems->GetValidUnitSystems(list, row.Purpose);
        EXPECT_EQ(list.ToQStringList(), QStringList{Q("before")} + row.Names);
        // A count of 0 shows that the method has left no update of the list open.
        EXPECT_EQ(list.UpdateCount(), 0);
        // Starts at 1 because entry 0 is the text added above, which has no unit system attached.
        for (qsizetype i = 1; i < list.Count(); ++i) {
            // The cast is unchecked, as the list holds plain object pointers. Comparing the name
            // with the entry's text then shows that text and object belong together.
            const auto* system = static_cast<TKClass_Pendra_UnitSystem*>(list.Objects(i));
            ASSERT_NE(system, nullptr);
            EXPECT_EQ(system->Name(), list[i]);
            EXPECT_TRUE(system->ValidFor(row.Purpose));
        }
    }
}

TEST_F(UnitSystemsTest, TheSelectionIsTheUnitSystemOfTheGUIDAndNeverAFallBack)
{
    TKOwned<TKClass_Pendra_Config> config = MakeFullConfiguration();
    const TKClass_Pendra_UnitSystems* systems = config->Pendra_UnitConfig()->PendraUnitSystems();
    struct Row {
        const char* GUID;
        qint32 Purpose;
        qsizetype Selected;
    };
    // The result is an index into the filled list, not into the collection. For purpose 2 the list
    // is "Imperial", "All", so {S-ALL} gives 1 and {S-IMPERIAL} 0; for purpose 1 it starts with
    // "Metric", so {S-METRIC} gives 0. Everything that isn't in the list gives -1, and no other
    // entry is chosen in its place.
    for (const Row& row : {Row{"{S-ALL}", 2, 1}, Row{"{S-IMPERIAL}", 2, 0}, Row{"{S-METRIC}", 1, 0},
                           // Not valid for foundations: not in the list.
                           Row{"{S-METRIC}", 2, -1},
                           // No unit system has the GUID; lookups compare exactly.
                           Row{"{S-UNKNOWN}", 2, -1}, Row{"{s-all}", 2, -1}, Row{"", 1, -1}}) {
        SCOPED_TRACE(row.GUID);
        TStringList items;
        // Must be gone afterwards: unlike GetValidUnitSystems, this method clears the list before
        // filling it.
        items.Add(Q("stale"));
        EXPECT_EQ(systems->SetupSelectionCB(items, Q(row.GUID), row.Purpose), row.Selected);
        TStringList expected;
        systems->GetValidUnitSystems(expected, row.Purpose);
        // The list is filled in the cases that return -1 too, so the user can still choose from
        // it.
        EXPECT_EQ(items.ToQStringList(), expected.ToQStringList());
    }
}

TEST_F(UnitSystemsTest, UnitCollectionsKeepTheGUIDUnique)
{
    TKOwned<TKClass_Pendra_Config> config = MakeFullConfiguration();
    // The casts give both collections the same pointer type, which the braced list needs.
    for (const TK_Kolvex* collection : {static_cast<TK_Kolvex*>(config->Pendra_UnitConfig()->PendraUnits()),
                                        static_cast<TK_Kolvex*>(config->Pendra_UnitConfig()->PendraUnitSystems())}) {
        TCollectionOptions options;
        collection->GetCollectionClassInfo(options);
        // The same number that GetPVString takes in the copy test below to read an item's GUID.
        EXPECT_EQ(options.CheckUniqueProperty, 1);
        // Compared as a whole, so a missing flag fails as much as an additional one.
        EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton);
        EXPECT_EQ(options.MinItemCount, 0);
    }
    EXPECT_EQ(config->Pendra_UnitConfig()->PendraUnits()->UserClassName(), Q("Measurement units"));
    EXPECT_EQ(config->Pendra_UnitConfig()->PendraUnitSystems()->UserClassName(), Q("Measurement unit systems"));
    EXPECT_EQ(config->Pendra_UnitConfig()->UserClassName(), Q("Configuration of measurement units"));
}

// A copy added through the collection editor (as a new item from a source, or as a duplicate)
// gets a new GUID: two items never share one.
TEST_F(UnitSystemsTest, ACopyAddedToACollectionGetsANewGUID)
{
    TKOwned<TKClass_Pendra_Config> config = MakeFullConfiguration();
    TKClass_Pendra_Analyse* bearing = config->Pendra_Analyses()->FindAnalyse(Q("{A-BEARING}"));
    ASSERT_NE(bearing, nullptr);
    TKClass_Pendra_Analyse_Model* model = bearing->Models()->Model(0);
    struct Row {
        const char* Name;
        TK_Kolvex* Collection;
        TK_Kolvex* Source;
    };
    // Every source is already a member of the collection it is added to, so a copy that kept its
    // GUID would collide straight away. The rows go from units and unit systems down to the norms
    // of a model, as each kind of item has to renew its own GUID.
    for (const Row& row : {Row{"unit", config->Pendra_UnitConfig()->PendraUnits(),
                               config->Pendra_UnitConfig()->PendraUnits()->Unit(0)},
                           Row{"unit system", config->Pendra_UnitConfig()->PendraUnitSystems(),
                               config->Pendra_UnitConfig()->PendraUnitSystems()->UnitSystem(0)},
                           Row{"analysis", config->Pendra_Analyses(), bearing}, Row{"model", bearing->Models(), model},
                           Row{"norm", model->Pendra_Norms(), model->Pendra_Norms()->Norm(0)}}) {
        SCOPED_TRACE(row.Name);
        ASSERT_NE(row.Source, nullptr);
        // Taken before the copy is made, so the later comparison can show that the source has kept
        // its GUID and that the new one went to the copy.
        const QString sourceGUID = row.Source->GetPVString(1);
        TestListView view;
        TK_Kolvex* copy = row.Collection->ListViewUI_AddItem(&view, row.Source->ClassType(), -1, row.Source);
        ASSERT_NE(copy, nullptr);
        // The display name does come along from the source, which tells a real copy from an empty
        // new item.
        EXPECT_EQ(copy->UserClassName(), row.Source->UserClassName());
        EXPECT_NE(copy->GetPVString(1), sourceGUID);
        EXPECT_EQ(row.Source->GetPVString(1), sourceGUID);
        // An empty GUID would also differ from the source's and pass the check above, so it is
        // ruled out separately.
        EXPECT_FALSE(copy->GetPVString(1).isEmpty());
        // The duplicate of the selected copy too.
        TK_Kolvex* duplicate = row.Collection->ListViewUI_DuplicateItem(&view, row.Source->ClassType(), true);
        ASSERT_NE(duplicate, nullptr);
        // Compared with the copy and with the source, since a repeat of either GUID would leave
        // two items sharing one.
        EXPECT_NE(duplicate->GetPVString(1), copy->GetPVString(1));
        EXPECT_NE(duplicate->GetPVString(1), sourceGUID);
    }
}

} // namespace
} // namespace TK_Pendra_UnitSystems_test
