// The stored results a post-processing run evaluates: the counts and the check against the
// result types of its analysis, deleting an entry, and, in a SQLite project, the relation table
// K1PCAREL and the dropping of results whose objects are gone.

#include "foundation/TK_PendraO_Analyse_ExeResults.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "foundation/TK_PendraO_AnalyseExecute.h"
#include "foundation/TK_PendraO_Analyse_ExeResult.h"
#include "foundation/TK_Pendra_Analyse.h"
#include "foundation/TK_Pendra_Analyse_ExeResultType.h"
#include "foundation/TK_Pendra_Analyse_ExeResultTypes.h"
#include "foundation/TK_Pendra_Analyses.h"
#include "foundation/TK_Pendra_Config.h"
#include "projects/TK_DatabaseProject.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tests/foundation/Analyses_fixture.h"
#include "tests/foundation/FoundationProject_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_PendraO_Analyse_ExeResults_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// Entries are appended in call order, so the tests can read them back by index with Result(i). A
// GUID that is already in the collection is accepted again; CountsAndDeletingAnEntry relies on
// that.
void AddResult(TKClass_PendraO_Analyse_ExeResults& results, const char* guid, const char* type)
{
    TKClass_PendraO_Analyse_ExeResult* result = results.AddResult();
    result->SetResultAnalysisGUID(Q(guid));
    result->SetResultAnalysisTypeGUID(Q(type));
}

using ExeResultsTest = AnalysesTest;

TEST_F(ExeResultsTest, TheNeededResultsFollowTheTypesLimits)
{
    const QString blankLine = Q("\r\n\r\n");
    const QString heading = GetResMessageColon(5284) + blankLine;
    // Builds the block expected for one result type: its name, then both limits on one line, then
    // an empty line. The message is compared character by character, so the CR LF line ends and
    // the double spaces around the dash matter.
    auto listed = [&](const char* name, int min, int max) -> QString {
        return Q(name) + Q(": \r\n") + GetResMessageColon(5934) + u' ' + QString::number(min) + Q("  -  ") +
               GetResMessageColon(4082) + u' ' + QString::number(max) + blankLine;
    };
    // BaseMin and BaseMax are written into the first result type of "{A-5}" before the check.
    // Types holds one type GUID for each stored result, so its length is the number of results.
    struct Case {
        const char* Name;
        const char* Analyse;
        int BaseMin, BaseMax;
        QList<const char*> Types;
        bool Valid;
    };
    // "{A-5}" asks for "Base" {A-1} within the limits and "Other" {A-4} within 0 to 0;
    // "{A-1}" has no result types.
    const Case cases[] = {
        {"no result types, nothing selected", "{A-1}", 0, 0, {}, true},
        {"no result types, results selected", "{A-1}", 0, 0, {"{A-1}", "{A-4}"}, true},
        {"one of one, none", "{A-5}", 1, 1, {}, false},
        {"one of one, one", "{A-5}", 1, 1, {"{A-1}"}, true},
        {"one of one, two", "{A-5}", 1, 1, {"{A-1}", "{A-1}"}, false},
        {"type compared without case", "{A-5}", 1, 1, {"{a-1}"}, true},
        {"a result of a type allowed none", "{A-5}", 1, 2, {"{A-1}", "{A-4}"}, false},
        {"another type does not count", "{A-5}", 1, 2, {"{A-9}"}, false},
    };
    TKClass_Pendra_Analyse* review = Config().Pendra_Analyses()->FindAnalyse(Q("{A-5}"));
    ASSERT_NE(review, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The catalogue entry is shared by all cases and keeps what the previous case wrote, so
        // both limits are set again each time. The "{A-1}" cases are unaffected, as the limits
        // belong to "{A-5}".
        review->ExeResultTypes()->ResultType(0)->SetMinSelectedResults(c.BaseMin);
        review->ExeResultTypes()->ResultType(0)->SetMaxSelectedResults(c.BaseMax);
        TKOwned<TKClass_PendraO_Analyse_ExeResults> results = TK_Kolvex::CreateRoot<TKClass_PendraO_Analyse_ExeResults>();
        int n = 0;
        // The results get the GUIDs {R-1}, {R-2} and so on, so two results of one type are still
        // different objects. The temporary byte array lives until the call returns, and AddResult
        // has made a QString of it by then.
        for (const char* type : c.Types)
            AddResult(*results, QByteArray("{R-" + QByteArray::number(++n) + "}").constData(), type);
        QString message;
        // With limits 1 to 2, the types {A-1} and {A-4} give one "Base", which fits, but also one
        // "Other" where 0 is the maximum, so the check fails. A lone {A-9} counts for neither type
        // and leaves "Base" at 0, below its minimum of 1.
        EXPECT_EQ(results->HasNeededResultObjects(Config().Pendra_Analyses()->FindAnalyse(Q(c.Analyse)), message),
                  c.Valid);
        // Every type is listed, also after the first failure.
        const QString expected = Q(c.Analyse) == Q("{A-1}")
                                     ? heading
                                     : heading + listed("Base", c.BaseMin, c.BaseMax) + listed("Other", 0, 0);
        // The message is filled for valid selections too, so a caller can't take a non-empty text
        // as a sign of failure; only the return value tells.
        EXPECT_EQ(message, expected);
    }
    QString message;
    TKOwned<TKClass_PendraO_Analyse_ExeResults> results = TK_Kolvex::CreateRoot<TKClass_PendraO_Analyse_ExeResults>();
    // A null analysis is an accepted input: the check returns false and gives a message of its own
    // instead of the list of types.
    EXPECT_FALSE(results->HasNeededResultObjects(nullptr, message));
    EXPECT_EQ(message, MessageText(4356));
}

TEST_F(ExeResultsTest, CountsAndDeletingAnEntry)
{
    TKOwned<TKClass_PendraO_Analyse_ExeResults> results = TK_Kolvex::CreateRoot<TKClass_PendraO_Analyse_ExeResults>();
    AddResult(*results, "{R-1}", "{A-1}");
    AddResult(*results, "{R-2}", "{a-1}");
    AddResult(*results, "{R-1}", "{A-4}");
    // The type GUID is compared without case, so {A-1} and {a-1} together make 2.
    EXPECT_EQ(results->CountResultType(Q("{A-1}")), 2);
    EXPECT_EQ(results->CountResultType(Q("{A-4}")), 1);
    EXPECT_EQ(results->CountResultType(Q("{A-9}")), 0);
    EXPECT_EQ(results->CountSelected(), 0);
    // A StateIndex of 1 counts as selected and 0 does not. Entries just added are not counted
    // either, as the 0 before these lines shows.
    results->Result(0)->StateIndex = 1;
    results->Result(2)->StateIndex = 1;
    results->Result(1)->StateIndex = 0;
    EXPECT_EQ(results->CountSelected(), 2);

    // Only the first entry of the GUID goes; an unknown GUID changes nothing.
    results->DeleteResult(Q("{R-9}"));
    ASSERT_EQ(results->Count(), 3);
    results->DeleteResult(Q("{R-1}"));
    ASSERT_EQ(results->Count(), 2);
    // {R-1} stood at index 0 and index 2. Its type {A-4} shows that the later entry is the one
    // that survived, now moved up to index 1.
    EXPECT_EQ(results->Result(0)->ResultAnalysisGUID(), Q("{R-2}"));
    EXPECT_EQ(results->Result(1)->ResultAnalysisGUID(), Q("{R-1}"));
    EXPECT_EQ(results->Result(1)->ResultAnalysisTypeGUID(), Q("{A-4}"));
}

class StoredResultsTest : public FoundationProjectTest {
protected:
    // The records of the object's K1PCAREL as "result|type".
    static QStringList Relations(TKClass_KolvexObject& object)
    {
        // An object without the table gives the same empty list as a table without records. A test
        // that must tell the two apart has to look for the table itself.
        QStringList rows;
        const TKClass_Table* table = object.TABLES_FindTable(u"K1PCAREL"_s);
        if (!table)
            return rows;
        const TKClass_FieldDefs* fields = table->GetFieldDefs();
        const qint32 result = fields->FindFieldIndex(u"CONSANGUID"_s);
        const qint32 type = fields->FindFieldIndex(u"ANTYPEGUID"_s);
        const TKClass_TableData* data = table->GetTableData();
        // The rows keep the record order, so comparing with a list also checks that the records
        // follow the order of the entries.
        for (qsizetype i = 0; i < data->RecordCount(); ++i)
            rows += data->Record(i)->GetValue(result) + u'|' + data->Record(i)->GetValue(type);
        return rows;
    }
};

TEST_P(StoredResultsTest, TheRelationTableFollowsTheEntries)
{
    TKOwned<TKClass_KolvexObject> object = Create(u"K1GRPANL"_s, 20);
    auto* run = static_cast<TKClass_PendraO_AnalyseExecute*>(ClassData(*object));
    ASSERT_NE(run, nullptr);
    TKClass_PendraO_Analyse_ExeResults* results = run->PostProcExeResults();
    AddResult(*results, "{R-1}", "{A-1}");
    AddResult(*results, "{R-2}", "{A-4}");
    // Entries added in code do not reach the table by themselves; this call writes them. The next
    // test shows the table still empty after four additions without it.
    run->RefreshPostProcsOnSVObject();
    EXPECT_EQ(Relations(*object), (QStringList{u"{R-1}|{A-1}"_s, u"{R-2}|{A-4}"_s}));
    const TKClass_Table* table = object->TABLES_FindTable(u"K1PCAREL"_s);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->GetTableData()->WasUpdateC);
    // Each record needs an ID of its own, even though both are written in the same refresh.
    EXPECT_NE(table->GetTableData()->Record(0)->RecordID, table->GetTableData()->Record(1)->RecordID);

    // The user deletes an entry in the collection editor: the table is rewritten, not appended.
    results->AtFree(0);
    // No editor runs here, so its handler is called by hand. It has to come after the removal,
    // because it writes the entries that are left. Appending instead would give three rows below.
    results->AfterUserDeleteCollectionItem();
    EXPECT_EQ(Relations(*object), (QStringList{u"{R-2}|{A-4}"_s}));
}

TEST_P(StoredResultsTest, ResultsWhoseObjectsAreGoneAreDropped)
{
    const QString kept = AddStored(u"K1GRANLY"_s, 10, u"Base 1"_s, 2, {});
    // This object is stored under a different project, PRJ002. Its result must survive the check
    // as well, so an object counts as gone only if it isn't found there either.
    const QString other = AddStored(u"K1GRANLY"_s, 11, u"Base 2"_s, 2, {}, u"PRJ002"_s);
    ASSERT_FALSE(kept.isEmpty());
    TKOwned<TKClass_KolvexObject> object = Create(u"K1GRPANL"_s, 20);
    auto* run = static_cast<TKClass_PendraO_AnalyseExecute*>(ClassData(*object));
    ASSERT_NE(run, nullptr);
    TKClass_PendraO_Analyse_ExeResults* results = run->PostProcExeResults();
    // Missing and existing objects alternate, so a removal shifts the entries still to be checked:
    // once index 0 goes, the kept one moves there and must not be skipped or dropped in its place.
    AddResult(*results, "{GONE-1}", "{A-1}");
    AddResult(*results, kept.toUtf8().constData(), "{A-1}");
    AddResult(*results, "{GONE-2}", "{A-4}");
    AddResult(*results, other.toUtf8().constData(), "{A-4}");
    // Without a current project nothing is checked.
    run->CheckExistingPostProcExeResults();
    EXPECT_EQ(results->Count(), 4);
    EXPECT_TRUE(Relations(*object).isEmpty());

    // The check needs a project in which to look up the GUIDs; until this is set it leaves entries
    // and table alone.
    run->CurrentProject = &Project();
    run->CheckExistingPostProcExeResults();
    ASSERT_EQ(results->Count(), 2);
    EXPECT_EQ(results->Result(0)->ResultAnalysisGUID(), kept);
    EXPECT_EQ(results->Result(1)->ResultAnalysisGUID(), other);
    // Dropping entries also rewrites the table, without a separate RefreshPostProcsOnSVObject.
    EXPECT_EQ(Relations(*object), (QStringList{kept + u"|{A-1}"_s, other + u"|{A-4}"_s}));

    // Nothing gone: the table is left as it is.
    object->TABLES_FindTable(u"K1PCAREL"_s)->GetTableData()->ClearRecords();
    // The records were cleared by hand to make a rewrite visible: if the check wrote the table
    // again, the two rows would be back.
    run->CheckExistingPostProcExeResults();
    EXPECT_EQ(results->Count(), 2);
    EXPECT_TRUE(Relations(*object).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, StoredResultsTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_PendraO_Analyse_ExeResults_test
