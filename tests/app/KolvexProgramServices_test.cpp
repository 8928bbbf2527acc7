/*
 * Checks what InstallKolvexProgramServices plugs into the process: the map-sheet text that the
 * table rules ask for, and the query interface returned by KolvexSystemQueries(). Every test
 * installs the services first and then works through that interface or the table rules. Two tests
 * also ask the interface before the program's query list or layer-query registry has been created,
 * to pin down the answers without one. Since the hooks, the list and the registry are shared by
 * the whole process, the fixtures take them down again, derived fixture before base. Query files
 * are written to temporary folders and loaded back through the same interface.
 */
#include "app/KolvexProgramServices.h"

#include "config/ClassIDRegistry.h"
#include "core/messages/MessageText.h"
#include "db/bas/KDO_BASE.h"
#include "db/project/PJ_Services.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "queries/layer/QueriesLayerStart.h"
#include "queries/layer/TK_SVQ_Calculation.h"
#include "queries/layer/TK_SVQ_Calculations.h"
#include "queries/layer/TK_SVQ_Classifications.h"
#include "queries/layer/TK_SVQ_Execute.h"
#include "queries/layer/TK_SVQ_Geothermic.h"
#include "queries/layer/TK_SVQ_Geothermics.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TK_SVQ_Operation.h"
#include "queries/layer/TSVQ_LayerQueries.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "queries/object/QueriesObjectStart.h"
#include "queries/object/TK_KQConfig.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQSystemQueries.h"
#include "queries/object/TK_Selector.h"
#include "core/model/TK_KolvexTree.h"
#include "measurements/TK_MeasurementDescription.h"
#include "tests/measurements/Measurements_fixture.h"
#include "core/model/TK_KolvexCollection.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_Table_Rules.h"
#include "tests/tables/Records_fixture.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace KolvexProgramServices_test {
namespace {

class ProgramServicesTest : public RecordsFixture {
protected:
    // Runs after every test of the derived fixtures too, including tests that never created the
    // system-query list, so freeing the list has to work when there is none.
    void TearDown() override
    {
        // Passing null takes the hooks out, so the next test does not start with the services of
        // this one.
        InstallKolvexTK25SheetText(nullptr);
        InstallKolvexSystemQueries(nullptr);
        FreeKolvexKQSystemQueries();
        RecordsFixture::TearDown();
    }
};

// The rule gets its expected value from the installed service: the coordinates in fields 0 and 1
// give sheet 3446, which is compared with the text in field 2.
TEST_F(ProgramServicesTest, TheMapSheetRuleOfTheTablesGetsTheSheetsOfThePoints)
{
    InstallKolvexProgramServices();
    // A point of sheet 3446 (north of Berlin), one outside every sheet.
    EXPECT_EQ(KolvexTK25SheetText(4595024, 5821156), QStringLiteral("3446"));
    // A point outside the sheets gives an empty text, not an error.
    EXPECT_EQ(KolvexTK25SheetText(1000000, 1000000), QString());

    TKOwned<TKClass_Table> table = MakeTable({QStringLiteral("XCOORD:C:20"), QStringLiteral("YCOORD:C:20"),
                                              QStringLiteral("TK25:C:20")},
                                             2, QStringLiteral("FUMIGEOA"));
    // The sheet field is left empty on purpose, so the first check has something to report.
    TKClass_Record* record = AddRow(*table, {QStringLiteral("4595024"), QStringLiteral("5821156"), QString()});
    // The IDs are field indexes: 0, 1 and 2 put both coordinates and the sheet field under the
    // check.
    TKOwned<TKClass_IDList> fields = TK_Kolvex::CreateRoot<TKClass_IDList>();
    for (quint32 i = 0; i < 3; ++i)
        fields->AddID(i);
    TTK_ValidInfo info;
    // The check fails on field 2, and its message carries the sheet that was expected, so the user
    // learns the right value.
    EXPECT_FALSE(TK_TableRules_CheckRecord(*table, record, fields.get(), info));
    EXPECT_EQ(info.FieldIndex, 2);
    EXPECT_EQ(info.ErrorMessage, FormatMessagePattern(MessageText(9011), {QStringLiteral("3446")}));
    record->SetValue(2, QStringLiteral("3446"));
    // A fresh result object keeps the field index and message of the failed check out of the
    // second one.
    TTK_ValidInfo valid;
    EXPECT_TRUE(TK_TableRules_CheckRecord(*table, record, fields.get(), valid));
}

// The stored classes of the object queries, for the system-query files.
class ProgramSystemQueriesTest : public ProgramServicesTest {
protected:
    // The base version is not called, so this list must name all the classes the tests of this
    // fixture create, copy, save or load.
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterProjectDatabaseClasses();
        RegisterQueriesObjectClasses();
    }
    // Builds a system query tied to one type of tree node. Callers that pass the result on with
    // get() hold it only until the end of that statement, so the receiver must have copied what it
    // needs by then.
    static TKOwned<TKClass_KQQuery> MakeQuery(const QString& Name, TKQ_QueryParentNodeType Node)
    {
        TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        query->SetQueryName(Name);
        query->SetQueryType(kqkqt_SysExecute);
        query->GetQueryConfig()->ConfigSysExecute()->SetParentNodeType(Node);
        return query;
    }

    // Serves only as the database argument of the lookups; no test here opens it.
    TKDOBASDatabase FDatabase{ADO_DataBase, u"QueryDB"_s};
};

TEST_F(ProgramSystemQueriesTest, TheInstalledSystemQueriesAnswerFromTheProgramList)
{
    InstallKolvexProgramServices();
    // The same reference is used before and after the list is created, so the interface has to
    // look the list up at each call and not remember that there was none.
    IKolvexSystemQueries& queries = KolvexSystemQueries();
    // Before the system files are loaded there is no list and nothing is found.
    EXPECT_EQ(queries.SystemQueryCount(), 0);
    EXPECT_EQ(queries.LoadedSystemQueries(), nullptr);
    EXPECT_TRUE(queries.LoadSysQueries().isEmpty());
    EXPECT_FALSE(queries.HasNodeQueries(kqqn_Database, FDatabase));

    TKClass_KQSystemQueries& list = CreateKolvexKQSystemQueries();
    // The addresses are compared: callers get the program's own list, and changes made through
    // either side are seen by the other.
    EXPECT_EQ(queries.LoadedSystemQueries(), &list);
    TKClass_KQSystemQuery* database = list.AddSystemQuery();
    database->SetFileName(u"/q/Database.KSQ"_s);
    database->Query()->AssignClass(MakeQuery(u"On databases"_s, kqqn_Database).get());
    TKClass_KQSystemQuery* replacing = list.AddSystemQuery();
    replacing->SetFileName(u"/q/sub/All.KSQ"_s);
    replacing->Query()->AssignClass(MakeQuery(u"Mine"_s, kqqn_ProjectQueries).get());
    // This query takes the place of a built-in one, which is named by its message number as text:
    // "2316" stands for the query titled MessageText(2316).
    replacing->Query()->SetReplaceDefaultKolvexQuery(true);
    replacing->Query()->SetDefaultKolvexQueryName(u"2316"_s);

    ASSERT_EQ(queries.SystemQueryCount(), 2);
    EXPECT_EQ(queries.SystemQueryAt(1)->FileName(), u"/q/sub/All.KSQ"_s);
    EXPECT_EQ(queries.SystemQueryAt(0)->GetKQQuery(), database->Query());
    // An index one past the end, 2 with two entries, gives null.
    EXPECT_EQ(queries.SystemQueryAt(2), nullptr);
    EXPECT_TRUE(queries.SystemQueryAt(0)->CheckAddQueryToKOM(kqqn_Database, FDatabase, QString(),
                                                             KQQueryResultTypeBit(kqqrt_loc)));
    EXPECT_TRUE(queries.HasNodeQueries(kqqn_Database, FDatabase));
    // Neither entry belongs to a location node: one was made for databases, the other for project
    // queries.
    EXPECT_FALSE(queries.HasNodeQueries(kqqn_Location, FDatabase));
    // File names are matched without regard to case, so "/Q/DATABASE.ksq" finds "/q/Database.KSQ".
    EXPECT_EQ(queries.FindSystemQueryByFileName(u"/Q/DATABASE.ksq"_s), database->Query());
    EXPECT_EQ(queries.FindSystemQueryByFileName(u"/q/Other.KSQ"_s), nullptr);
    // The caller passes the displayed title, and the entry storing "2316" is found. Afterwards
    // that query bears the title of the one it replaces and no longer "Mine".
    TK_Kolvex* found = queries.FindReplaceDefaultQuery(FDatabase, kqqrt_loc, MessageText(2316));
    EXPECT_EQ(found, replacing->Query());
    EXPECT_EQ(replacing->Query()->QueryName(), MessageText(2316));
    // The result type takes part in the match: the same title asked for with another type finds
    // nothing.
    EXPECT_EQ(queries.FindReplaceDefaultQuery(FDatabase, kqqrt_mes, MessageText(2316)), nullptr);

    // The editor's change reaches the list.
    queries.SysQueryChanged(*MakeQuery(u"Renamed"_s, kqqn_Database), u"/q/database.ksq"_s);
    // The pointer taken when the entry was added still shows the new name, so the change was
    // copied into the existing entry, found again by its file name in other case.
    EXPECT_EQ(database->Query()->QueryName(), u"Renamed"_s);
}

TEST_F(ProgramSystemQueriesTest, AComparedFolderIsLoadedAndTheChangedFilesAreSaved)
{
    InstallKolvexProgramServices();
    IKolvexSystemQueries& queries = KolvexSystemQueries();
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString folder = temp.path() + u"/other"_s;
    // The subfolder and the differing extensions, .KSQ and .ksq, make the load prove that it
    // descends into folders and ignores the case of the extension.
    ASSERT_TRUE(QDir().mkpath(folder + u"/sub"_s));
    MakeQuery(u"First"_s, kqqn_Database)->SaveKolvexClassToFile(folder + u"/first.KSQ"_s);
    MakeQuery(u"Second"_s, kqqn_Project)->SaveKolvexClassToFile(folder + u"/sub/second.ksq"_s);

    TKOwned<TK_Kolvex> loaded = queries.LoadSysQueriesOfFolder(folder);
    // The interface returns the general base class, so the list type has to be recovered by a cast
    // that gives null on a mismatch.
    const auto* other = dynamic_cast<const TKClass_KQSystemQueries*>(loaded.get());
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(other->Count(), 2);
    EXPECT_EQ(other->SystemQuery(1)->Query()->QueryName(), u"Second"_s);

    // The program's list, changed against its older copy, writes the changed files.
    TKClass_KQSystemQueries& list = CreateKolvexKQSystemQueries();
    list.AssignClass(other);
    // The copy must be taken before the rename below; it is the state the list is compared with.
    const TKOwned<TK_Kolvex> older = list.CreateCopy();
    list.SystemQuery(1)->Query()->SetQueryName(u"Second, changed"_s);
    const QStringList changed = queries.GetChangedQueryFiles(*older);
    // Only entry 1 differs from the copy, so only its file is named. The full path shows that the
    // file names came along with AssignClass.
    EXPECT_EQ(changed, QStringList{folder + u"/sub/second.ksq"_s});
    // With the subfolder gone, saving has to create it again. The first query's file lies outside
    // it and stays untouched, which is why two queries are read back.
    ASSERT_TRUE(QDir(folder + u"/sub"_s).removeRecursively());
    queries.SaveSysQueries(changed);
    TKOwned<TK_Kolvex> again = queries.LoadSysQueriesOfFolder(folder);
    const auto* reread = dynamic_cast<const TKClass_KQSystemQueries*>(again.get());
    ASSERT_NE(reread, nullptr);
    ASSERT_EQ(reread->Count(), 2);
    EXPECT_EQ(reread->SystemQuery(1)->Query()->QueryName(), u"Second, changed"_s);
}

// The layer-query members of the installed system queries answer from the program's registry
// of layer-query files.
class ProgramLayerQueriesTest : public ProgramServicesTest {
protected:
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterGraphicsPrimitivesClasses();
        RegisterQueriesLayerClasses();
    }
    void TearDown() override
    {
        // The registry is freed before the base fixture removes the interface that answers from
        // it; a test that created no registry passes here as well.
        FreeKolvexLayerQueries();
        ProgramServicesTest::TearDown();
    }
};

TEST_F(ProgramLayerQueriesTest, TheInstalledSystemQueriesShareTheRegistrysLayerQueries)
{
    InstallKolvexProgramServices();
    IKolvexSystemQueries& queries = KolvexSystemQueries();
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    TKOwned<TKClass_SVQ_LayerQuery> query = TK_Kolvex::CreateRoot<TKClass_SVQ_LayerQuery>();
    query->SetObjectTypeDesc(u"K1BORLOG"_s);
    TKClass_SVQ_Operation* classification = query->Execute()->Classifications()->AddOperation();
    classification->SetOperationID(4);
    classification->SetOperationName(u"Alle"_s);
    TKClass_SVQ_Geothermic* geothermic = query->Execute()->Geothermics()->AddGeothermic();
    geothermic->SetGeothermicID(2);
    geothermic->SetGeothermicName(u"Entzug"_s);
    const QString file = temp.path() + u"/Boden.KLQ"_s;
    query->SaveKolvexClassToFile(file);

    // Before the system files are loaded there is no registry: the built-in answers.
    EXPECT_EQ(queries.LoadLayerQueryIgnExc(file), nullptr);
    // The two loaders differ only in how they report failure: this one throws where
    // LoadLayerQueryIgnExc returns null.
    EXPECT_THROW(queries.LoadLayerQuery(file), EKolvexError);
    EXPECT_TRUE(queries.GetLayerQueryFileNames().isEmpty());
    EXPECT_EQ(queries.GetSyntaxOperationID(u"K1BORLOG"_s, u"LAYERS"_s), -1);

    TSVQ_LayerQueries& registry = CreateKolvexLayerQueries();
    registry.SearchFolders = temp.path();
    EXPECT_EQ(queries.GetLayerQueryFileNames(), QStringList{file});
    TStringList list;
    queries.GetLayerQueriesList(list);
    ASSERT_EQ(list.Count(), 1);
    // A list entry is the file's base name with a number in brackets, so Boden.KLQ becomes "Boden
    // [0]"; GetIndexFileName turns that text back into the path.
    EXPECT_EQ(list.Strings(0), u"Boden [0]"_s);
    EXPECT_EQ(queries.GetIndexFileName(u"Boden [0]"_s), file);
    TStringList operations;
    queries.GetOperations(u"Boden [0]"_s, klqo_class, operations, qlcb_all);
    ASSERT_EQ(operations.Count(), 1);
    // Operations are listed in the same form, but the bracket holds the operation's ID, here 4.
    EXPECT_EQ(operations.Strings(0), u"Alle [4]"_s);

    // The file is read once; each caller gets its own copy of the cached query.
    TKOwned<TK_Kolvex> first = queries.LoadLayerQuery(file);
    query->SetObjectTypeDesc(u"CHANGED"_s);
    query->SaveKolvexClassToFile(file);
    TKOwned<TK_Kolvex> second = queries.LoadLayerQueryIgnExc(file);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(registry.QueryCount(), 1);
    // The file on disk says CHANGED by now, so the old object type shows that the second load came
    // from the cache.
    EXPECT_EQ(queries.LayerQueryObjectType(*second), u"K1BORLOG"_s);
    EXPECT_TRUE(queries.HasLayerQueryOperation(*first, klqo_class, 4));
    EXPECT_FALSE(queries.HasLayerQueryOperation(*first, klqo_class, 5));
    // IDs count per kind of operation: 4 exists among the classifications but not among the
    // general operations.
    EXPECT_FALSE(queries.HasLayerQueryOperation(*first, klqo_general, 4));
    EXPECT_TRUE(queries.HasLayerQueryOperation(*first, klqo_geothermic, 2));
    ASSERT_NE(queries.FindGeothermic(*first, 2), nullptr);
    // The 2 passed to GetPVString selects the property that holds the name; it is not the
    // geothermic ID, which happens to be 2 as well.
    EXPECT_EQ(queries.FindGeothermic(*first, 2)->GetPVString(2), u"Entzug"_s);
    EXPECT_EQ(queries.FindGeothermic(*first, 3), nullptr);
    EXPECT_EQ(queries.LoadLayerQueryIgnExc(temp.path() + u"/missing.KLQ"_s), nullptr);
    EXPECT_THROW(queries.LoadLayerQuery(temp.path() + u"/missing.KLQ"_s), EKolvexError);

    // The one-condition query of logs and data checks.
    TKOwned<TK_Kolvex> single = queries.MakeSingleClausel(u"K1BORLOG"_s, u"S"_s, u"Sand"_s, u"PETRO"_s);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(queries.LayerQueryObjectType(*single), u"K1BORLOG"_s);
    EXPECT_TRUE(queries.HasLayerQueryOperation(*single, klqo_class, 1));

    queries.SetLayerQueriesNewSearch();
    // The call leaves a mark on the registry that asks for a new search.
    EXPECT_TRUE(registry.DoNewSearch);
    EXPECT_EQ(queries.LayerQuerySystemFolder(), TSVQ_LayerQueries::GetSystemFolder());
}

// The multi-classification list of a calculation, as the export over the hits of a query reads
// it: each id with the name of the classification the layer query has.
TEST_F(ProgramLayerQueriesTest, TheMultiClassificationListNamesTheClassificationsOfTheQuery)
{
    InstallKolvexProgramServices();
    IKolvexSystemQueries& queries = KolvexSystemQueries();
    TKOwned<TKClass_SVQ_LayerQuery> query = TK_Kolvex::CreateRoot<TKClass_SVQ_LayerQuery>();
    TKClass_SVQ_Operation* classification = query->Execute()->Classifications()->AddOperation();
    classification->SetOperationID(4);
    classification->SetOperationName(u"Soil"_s);
    TKClass_SVQ_Calculation* calculation = query->Execute()->Calculations()->AddCalculation();
    calculation->SetCalculationID(6);
    calculation->MultiClassification()->AddID(4);
    // No classification has ID 9, which gives the list one entry that cannot be resolved.
    calculation->MultiClassification()->AddID(9);

    QList<IKolvexSystemQueries::TMultiClassificationItem> items;
    ASSERT_TRUE(queries.GetMultiClassification(*query, 6, items));
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].ID, 4);
    EXPECT_TRUE(items[0].Exists);
    EXPECT_EQ(items[0].Name, u"Soil"_s);
    EXPECT_EQ(items[1].ID, 9);
    // An unresolved ID keeps its place in the result and is flagged, so the items still match the
    // calculation's list one to one.
    EXPECT_FALSE(items[1].Exists);
    EXPECT_FALSE(queries.GetMultiClassification(*query, 7, items));
    // An unknown calculation also empties the list, so the two items of the earlier call cannot be
    // taken for its result.
    EXPECT_TRUE(items.isEmpty());
}

// The object manager asks the installed system queries for a selector's parameter tree: a
// selector adds its data type with the parameter groups, any other object adds nothing.
class SelectorParametersTest : public MeasurementsFixture {
protected:
    void TearDown() override
    {
        InstallKolvexSystemQueries(nullptr);
        MeasurementsFixture::TearDown();
    }
};

TEST_F(SelectorParametersTest, TheInstalledSystemQueriesBuildTheTreeOfASelector)
{
    InstallKolvexProgramServices();
    TKOwned<TKClass_MeasurementDescription> description = TK_Kolvex::CreateRoot<TKClass_MeasurementDescription>();
    FillSampleDescription(*description);
    TKOwned<TKClass_Selector> selector = TK_Kolvex::CreateRoot<TKClass_Selector>();
    selector->SetSelectionObject(u"K79"_s);
    TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    ASSERT_TRUE(KolvexSystemQueries().BuildSelectorParameters(*selector, *tree, *description));
    const TKClass_KolvexTreeNode* root = tree->RootNode();
    ASSERT_NE(root, nullptr);
    // The root's text joins the name from the description with the selection object in brackets,
    // after three blanks.
    EXPECT_EQ(root->Text(), u"Sieve   [K79]"_s);
    ASSERT_NE(root->GetFirstChild(), nullptr);
    EXPECT_EQ(root->GetFirstChild()->Text(), u"Sieve"_s);

    TKOwned<TKClass_KolvexTree> other = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
    // The description is passed as an object that is not a selector. It gets a tree of its own,
    // because the first one already has a root.
    EXPECT_FALSE(KolvexSystemQueries().BuildSelectorParameters(*description, *other, *description));
    EXPECT_EQ(other->RootNode(), nullptr);
}

} // namespace
} // namespace KolvexProgramServices_test
