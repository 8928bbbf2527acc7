// The object query: its class stream (current, 8-bit and previous-version layouts, the form an
// older build of this program wrote, defects), results made from object ids, inspection,
// maintenance of groups, the standard constructors and the stored parts it holds.
#include "queries/object/TK_KQQuery.h"

#include "config/TK_FavouredLayout.h"
#include "config/TK_FavouredURL.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/model/TK_Stream.h"
#include "core/util/CodePages.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/TK_EGIS_LayerConfig.h"
#include "queries/object/TK_EGIS_ObjectMethod.h"
#include "queries/object/TK_KQConfig.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQWhere.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_PreSelections.h"
#include "queries/object/TK_Selector.h"
#include "tables/TK_Record.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/queries/object/KQQuery_testsupport.h"
#include "tests/queries/object/QueriesObject_fixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>

#include <gtest/gtest.h>

namespace TK_KQQuery_test {
namespace {

QString Q(const char* Text)
{
    return QString::fromUtf8(Text);
}

// Fixture for all tests of the object query. The static helpers turn a query into bytes and back
// and render hits and projects as short texts, so that a test can compare whole lists in one
// expectation.
class KQQueryTest : public QueriesObjectFixture {
protected:
    void RegisterClasses() override
    {
        // The base fixture registers its classes first; the collection, older-stream and
        // project-object classes come on top. The class stream names its records by class id, so a
        // test that loads stored parts depends on these registrations.
        QueriesObjectFixture::RegisterClasses();
        RegisterCollStreamClasses();
        RegisterOldStreamClasses();
        RegisterKolvexObjectClasses();
    }
    void SetUp() override
    {
        QueriesObjectFixture::SetUp();
        CreateSystemStructures();
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp: the system structures go before the base
        // fixture is taken down. The state of the older stream reader is reset in between, so that
        // a load in one test leaves nothing behind for the next.
        FreeSystemStructures();
        InitOldStreamState();
        QueriesObjectFixture::TearDown();
    }

    static QByteArray Stored(TK_Kolvex& Object)
    {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        Object.SaveKolvexClassToStream(&buffer);
        // data() returns the whole buffer wherever its position stands after the save, so no seek
        // is needed here.
        return buffer.data();
    }
    static TKOwned<TKClass_KQQuery> Loaded(const QByteArray& Bytes)
    {
        // Loads into a fresh root query and also requires that the reader consumed every byte. A
        // reader that stops early therefore fails each test that goes through this helper, even
        // when the loaded values look right. An exception from the load passes through to the
        // caller.
        TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        TKolvexStream stream(Bytes);
        query->LoadKolvexClassFromStream(&stream);
        EXPECT_EQ(stream.Position(), stream.Size());
        return query;
    }
    static QByteArray File(const QString& Relative)
    {
        QFile file(TestDataPath(Relative));
        // A missing file is reported but does not stop the test, because a function that returns a
        // value can't use ASSERT. The caller then gets an empty array, so a test that expects an
        // exception has to check for empty bytes itself.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << Relative.toStdString();
        return file.readAll();
    }
    // The message id a load of the bytes raises (0 for none).
    static quint16 LoadError(const QByteArray& Bytes)
    {
        // Three results are possible: 0 when the load succeeds, the message id of an EKolvexError,
        // and 1 for any other standard exception. The 1 is a marker of this helper, which the
        // table of cases reads as "some error".
        TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        query->SetQueryName(Q("Kept"));
        TKolvexStream stream(Bytes);
        quint16 id = 0;
        try {
            query->LoadKolvexClassFromStream(&stream);
        } catch (const EKolvexError& e) {
            id = e.KDError();
        } catch (const std::exception&) {
            id = 1;
        }
        // Checked after success and failure alike: a load switches the text mode for the stream it
        // reads, and a mode left behind would change how later streams are read.
        EXPECT_EQ(StreamTextMode(), 3);
        return id;
    }
    // "identifier=name" of every hit.
    static QStringList Hits(const TKClass_KQQuery& Query)
    {
        QStringList hits;
        for (qint32 i = 0; i < Query.ObjectCount(); ++i)
            hits.append(Query.ObjectAt(i)->ObjectIdent() + u'=' + Query.ObjectAt(i)->VisName());
        return hits;
    }
    static QStringList Projects(const TKClass_KQQuery& Query)
    {
        QStringList ids;
        // Each entry is the project id, an @ and the database name. A project without a database
        // name gives "PRJ001@", which is why many expected lists end in a bare @.
        const TKClass_ProjectList* projects = Query.GetQueryResult()->GetProjects();
        for (qsizetype i = 0; i < projects->Count(); ++i)
            ids.append(projects->ProjectParams(i)->PrjID() + u'@' + projects->ProjectParams(i)->PrjDatabaseName());
        return ids;
    }
};

// A query whose every stored part differs from its defaults.
TKOwned<TKClass_KQQuery> FilledQuery()
{
    // The values here are read back one by one in the round-trip test and serve the header test as
    // a valid stream. When a stored property is added to the query, set it here to something other
    // than its default; otherwise losing it in the stream would go unnoticed.
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    query->SetQueryName(Q("Bohrungen S\u00FCd"));
    query->SetQueryType(kqkqt_SysExecute);
    query->SetQueryResultType(kqqrt_mes);
    query->SetAllowForeignObjects(true);
    query->SetReplaceDefaultKolvexQuery(true);
    query->SetDefaultKolvexQueryName(Q("2316"));
    TKClass_KQConfig* config = query->GetQueryConfig();
    config->QueryConditions()->AddString(Q("LOCTYPE=BH"));
    config->ConfigSysExecute()->SetParentNodeType(kqqn_Location);
    config->ConfigSysExecute()->NodeConditions()->AddString(Q("LOCTYPE=BH"));
    config->ConfigSysExecute()->SetOnlyIfResultsExists(true);
    config->ConfigSysExecute()->SetOrderID(12);
    config->ConfigKOM()->SetAllowOpenChildNodes(false);
    config->ConfigKOM()->SetDetailsForChildsNodes(false);
    config->ConfigKOM()->MethodListQuery()->AddID(5);
    config->ConfigKOM()->MethodListResultObjects()->AddID(9);
    // Builds a measuring-point single query, while the query type stays kqkqt_SysExecute from
    // above. This mix is wanted: the round-trip test expects GetInvDesc() to be empty for it.
    query->InitInvTypeQuery(Q("GWM"), 2, nullptr);
    query->GetQueries()->SetSortType(kqsqs_AscSort);
    TKClass_PreSelection* selection = query->GetQuerySelections()->AddPreSelection();
    selection->SetSelectionName(Q("Nitrate"));
    TKClass_Selector* selector = selection->Selectors()->AddSelector();
    selector->SetSelectorName(Q("NO3"));
    selector->SetSelectionObject(Q("WAS"));
    // %NUMERICPARAM is a placeholder for the selector's parameter. With the default parameter "10"
    // set below, SelectorExpression() gives "$NO3$ > 10", while the macro itself is what gets
    // stored.
    selector->SetExpressionMacro(Q("$NO3$ > %NUMERICPARAM"));
    selector->SetOptions(3);
    selector->SetSelectorDefaultParam(Q("10"));
    selector->SetAllowQuickConfig(true);
    selector->SetSelectorDictionary(Q("DIC"));
    // The second selector differs from the first in its HAS %ANY condition, so ContainsHasAny()
    // can be tested for both answers.
    selection->Selectors()->AddSelector()->SetExpressionMacro(Q("$CL$ HAS %ANY"));
    TKClass_FavouredLayout* layout = query->GetFavouredQueryLayoutsChild()->ResultLayouts()->AddLayout();
    layout->SetFavLayoutFile(Q("$%KOLVEXROOT$/LAYOUT/A.KLL"));
    layout->SetFavLayoutName(Q("REPORT:Logs"));
    layout->SetIsStartLayout(true);
    query->GetEGIS_LayerConfig()->SetLayerConfigString(Q("[TatukGIS Layer]\r\nArea.Color=GRAY"));
    query->GetEGIS_LayerConfig()->MultiObjectMethods()->AddMethod(3);
    query->GetFavouredQueryURLs()->QueryURLs()->AddURL()->SetURLMacro(Q("https://portal/$%INVID$"));
    return query;
}

// The comparison with the source covers the whole tree. The single expectations after it go
// through the reading methods other code uses, which could be wrong even if the stored data match.
TEST_F(KQQueryTest, EveryStoredPartSurvivesTheClassStream)
{
    TKOwned<TKClass_KQQuery> query = FilledQuery();
    const QByteArray bytes = Stored(*query);
    EXPECT_EQ(TKolvexStream(bytes).CheckStream(STMIdf_ObjectQuery), (TSTMVersion{4, 0}));
    // The class id is written low byte first: 3606 is 0x0E16, so the stream starts with the bytes
    // 16 and 0E.
    EXPECT_EQ(bytes.left(2), QByteArray::fromHex("160e")) << "old stream class id 3606";
    TKOwned<TKClass_KQQuery> loaded = Loaded(bytes);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(query.get()));
    EXPECT_EQ(loaded->GetInvDesc(), QString()) << "only a measuring-point-type query names its type";
    EXPECT_FALSE(loaded->KOMAllowChildren());
    EXPECT_FALSE(loaded->KOMCheckDetails());
    EXPECT_TRUE(loaded->SysExecuteNotEmpty());
    EXPECT_EQ(loaded->SysExecuteSortNumber(), 12);
    EXPECT_TRUE(loaded->ReplaceDefaultKolvexQuery());
    EXPECT_TRUE(loaded->IsDatabaseWide());
    // ASSERT rather than EXPECT, since the next line takes element 0 and must not run on an empty
    // list.
    ASSERT_EQ(loaded->QuerySelectionCount(), 1);
    const IKolvexPreSelection* selection = loaded->QuerySelectionAt(0);
    EXPECT_EQ(selection->SelectionName(), Q("Nitrate"));
    ASSERT_EQ(selection->SelectorCount(), 2);
    EXPECT_EQ(selection->SelectorAt(0)->SelectorTableDesc(), Q("WAS"));
    // The layer services read the condition with the stored parameter in place.
    EXPECT_EQ(selection->SelectorAt(0)->SelectorExpression(), Q("$NO3$ > 10"));
    // The selection object "WAS" has three characters, which makes this a data-type selection.
    EXPECT_TRUE(selection->SelectorAt(0)->IsDataTypeSelection());
    EXPECT_FALSE(selection->SelectorAt(0)->ContainsHasAny());
    EXPECT_TRUE(selection->SelectorAt(1)->ContainsHasAny());
    // The argument decides whether the layout added through GetFavouredQueryLayoutsChild() is
    // seen: true finds it, false gives an empty list.
    EXPECT_EQ(loaded->GetFavouredQueryLayouts(true)->Count(), 1);
    EXPECT_EQ(loaded->GetFavouredQueryLayouts(false)->Count(), 0);
    EXPECT_EQ(loaded->GetFavouredQueryURLs()->QueryURLs()->Count(), 1);
    // A copy of the selectors stands alone.
    TKOwned<TK_Kolvex> selectors = selection->CopySelectors();
    // The copy has to be a real TKClass_Selectors and not just some base object. It has no parent,
    // so its lifetime hangs on the owning pointer here and not on the query it was taken from.
    ASSERT_NE(ObjectAs<TKClass_Selectors>(selectors.get()), nullptr);
    EXPECT_EQ(selectors->ParentKolvex, nullptr);
    EXPECT_EQ(selectors->Count(), 2);
}

// Whether hits are stored depends on the execute type. The first half uses the type a new query
// has, the second sets kqqet_group on the same object, so the same hits are once left out and once
// kept.
TEST_F(KQQueryTest, AnSQLQueryIsStoredWithoutItsHitsAndAGroupWithThem)
{
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    AddGroupHit(query.get(), Q("PRJ001"), 3);
    AddGroupHit(query.get(), Q("PRJ002"), 1);
    TKOwned<TKClass_KQQuery> loaded = Loaded(Stored(*query));
    EXPECT_EQ(loaded->ObjectCount(), 0);
    EXPECT_EQ(loaded->GetQueryResult()->GetProjects()->Count(), 0);
    // The result is back in its place after storing.
    EXPECT_EQ(query->GetObject(TKClass_KQQuery::ObjQueryResult), query->GetQueryResult());
    // Saving takes the result out of the children for an SQL query. It must come back at its old
    // index 6 and not at the end, because the order of the children is part of the object's
    // structure.
    EXPECT_EQ(query->IndexOf(query->GetQueryResult()), 6);
    EXPECT_EQ(GroupHitsText(query.get()), Q("PRJ001,3\r\nPRJ002,1\r\n"));

    query->SetQueryExecuteType(kqqet_group);
    // The third hit belongs to a project the group has already. Hits are kept in the order they
    // were added, so the list has three lines, while the project list stays at two entries.
    AddGroupHit(query.get(), Q("PRJ001"), 1);
    loaded = Loaded(Stored(*query));
    EXPECT_EQ(GroupHitsText(loaded.get()), Q("PRJ001,3\r\nPRJ002,1\r\nPRJ001,1\r\n"));
    EXPECT_EQ(Projects(*loaded), (QStringList{Q("PRJ001@"), Q("PRJ002@")}));
    // A group that has just been loaded counts as executed, because its stored hits are its result
    // and no SQL has to run first.
    EXPECT_TRUE(loaded->IsExecuted());
    EXPECT_FALSE(loaded->HasParams());
    // The stream left the database names of both projects empty. This call fills in the given name
    // for each of them.
    loaded->HandleGroupDBName(Q("DB2"));
    EXPECT_EQ(Projects(*loaded), (QStringList{Q("PRJ001@DB2"), Q("PRJ002@DB2")}));
}

// Without hits to store, the result is taken out of the query while the stream is written. An
// exception on the way must not leave it out: the query would lose its result and the children
// after it would move up by one.
TEST_F(KQQueryTest, AFailedStoreStillPutsTheResultBack)
{
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    AddGroupHit(query.get(), Q("PRJ001"), 3);
    TK_Kolvex* result = query->GetQueryResult();
    QBuffer refusing;
    // A buffer opened for reading only refuses the first write, so the save fails after it has
    // begun.
    refusing.open(QIODevice::ReadOnly);
    EXPECT_ANY_THROW(query->SaveKolvexClassToStream(&refusing));
    EXPECT_EQ(query->GetObject(TKClass_KQQuery::ObjQueryResult), result);
    EXPECT_EQ(query->IndexOf(result), 6);
    EXPECT_EQ(query->ObjectCount(), 1);
}

TEST_F(KQQueryTest, TheHeaderIsCheckedFirstAndTheTextModeRestoredOnEveryPath)
{
    TKOwned<TKClass_KQQuery> query = FilledQuery();
    const QByteArray good = Stored(*query);
    QByteArray newer = good;
    // The header has 26 bytes: two for the class id, two for the length of the identifier, its 20
    // characters, and the major and minor version at offsets 24 and 25. A major version of 5 is
    // above the current 4.
    newer[24] = 5;   // major version byte after the 20 characters of the identifier
    QByteArray foreign = good;
    // Offset 4 is the first character of the identifier, right after the class id and the length.
    foreign[4] = 'X';
    // In the Error column 0 means that the load succeeds and 1 that any error will do, since a
    // stream that breaks off in its records may fail in different places. The other numbers must
    // match exactly. A stream cut to 10 bytes ends inside the identifier and gives the same 1633
    // as a foreign one; cut to 26 bytes it has a valid header and no record.
    const struct {
        const char* Name;
        QByteArray Bytes;
        quint16 Error;
    } cases[] = {
        {"good", good, 0},
        {"newer version", newer, 1627},
        {"another identifier", foreign, 1633},
        {"shorter than its header", good.left(10), 1633},
        {"truncated records", good.left(good.size() - 7), 1},
        {"only the header", good.left(26), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const quint16 error = LoadError(c.Bytes);
        if (c.Error == 1)
            EXPECT_NE(error, 0);
        else
            EXPECT_EQ(error, c.Error);
    }
    // A refused query keeps what it was.
    TKOwned<TKClass_KQQuery> kept = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    kept->SetQueryName(Q("Kept"));
    TKolvexStream stream(foreign);
    // The header is checked before anything in the query is cleared or set. That order is what
    // keeps the name: a reader that emptied the query first would leave it blank after refusing
    // the stream.
    EXPECT_THROW(kept->LoadKolvexClassFromStream(&stream), EKolvexError);
    EXPECT_EQ(kept->QueryName(), Q("Kept"));
    // The outer mode of a caller that reads 8-bit texts is back as well.
    {
        // The guard sets mode 0 for this block only and puts the former mode back at its end. The
        // load nested in it must return to 0 and not to a fixed value, so that both levels unwind
        // to the 3 checked below.
        const TStreamTextModeGuard mode(0);
        TKolvexStream again(good);
        kept->LoadKolvexClassFromStream(&again);
    }
    EXPECT_EQ(StreamTextMode(), 3);
}

// The stream is written by hand, since saving gives only the current version. It shows that
// version 3 has the same record structure as the current one and differs in how texts are encoded.
TEST_F(KQQueryTest, VersionThreeReadsTheCurrentLayoutInEightBitTexts)
{
    // Header 3.0, then the query record with a name in the system code page, the type and one
    // single query of an alternative SQL.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TSWriter w(&buffer);
    w.WriteWord16(3606);
    w.WriteAnsiString("Kolvex30-LOCMESQUERY");
    w.WriteByte(3);
    w.WriteByte(0);
    // A record starts with tag 1, then its ident within the parent, its class id and the number of
    // entries that follow. The count has to match what is written after it, otherwise the reader
    // takes later bytes for the wrong entry.
    const auto record = [&w](quint8 ident, quint16 classId, qint32 count) {
        w.WriteByte(1);
        w.WriteByte(ident);
        w.WriteWord16(classId);
        w.WriteInt32(count);
    };
    // A text entry has tag 2, its ident and the text in 8-bit form. Encoding it in the system code
    // page is the point of the test: the umlauts come back right only if the reader decodes with
    // the same code page.
    const auto text = [&w](quint8 ident, const QString& value) {
        w.WriteByte(2);
        w.WriteByte(ident);
        w.WriteAnsiString(EncodeSystemCodePage(value));
    };
    // The query record holds three entries: the name, the query type and the record with ident 6.
    record(0, 416, 3);
    text(1, Q("Bohrung S\u00FCd 3"));
    // Tag 3 is an entry with a one-byte value; here ident 2 carries the query type.
    w.WriteByte(3);
    w.WriteByte(2);
    w.WriteByte(kqkqt_UserSys);
    // These records are nested, each one the single entry of the one before: 415 holds 414, which
    // holds 413. The last has two entries, the name and record 429 with the SQL text.
    record(6, 415, 1);
    record(1, 414, 1);
    record(0, 413, 2);
    text(1, Q("Teil \u00C4"));
    record(7, 429, 1);
    text(1, Q("SELECT 'Gr\u00FCn'"));
    // Flush before the buffer is read, so that no bytes still held by the writer are missing from
    // the stream.
    w.Flush();
    TKOwned<TKClass_KQQuery> loaded = Loaded(buffer.data());
    EXPECT_EQ(loaded->QueryName(), Q("Bohrung S\u00FCd 3"));
    EXPECT_EQ(loaded->GetQueryType(), kqkqt_UserSys);
    ASSERT_NE(loaded->FirstSingleQuery(), nullptr);
    EXPECT_EQ(loaded->FirstSingleQuery()->QueryName(), Q("Teil \u00C4"));
    EXPECT_EQ(loaded->FirstSingleQuery()->GetUserSQL()->SQL(), Q("SELECT 'Gr\u00FCn'"));
    EXPECT_EQ(StreamTextMode(), 3);
    // Saved again it is the current version with Unicode texts.
    TKOwned<TKClass_KQQuery> again = Loaded(Stored(*loaded));
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(loaded.get()));
}

// The first file holds a query with conditions and sorted fields, the second a group with hits.
// Together they cover both execute types of the previous layouts and the conversion of their sort
// values.
TEST_F(KQQueryTest, APreviousVersionQueryIsConverted)
{
    TKOwned<TKClass_KQQuery> plain = Loaded(File(Q("legacy/locmesquery_1_0.kqy")));
    EXPECT_EQ(StreamTextMode(), 3);
    EXPECT_EQ(plain->QueryName(), Q("Abfrage"));
    // The previous layouts are mapped onto the current kinds: the query type, the execute type and
    // the result type each have to be set by the conversion.
    EXPECT_EQ(plain->GetQueryType(), kqkqt_InvTypes);
    EXPECT_EQ(plain->GetQueryExecuteType(), kqqet_sqlselect);
    EXPECT_EQ(plain->GetQueryResultType(), kqqrt_mes);
    ASSERT_EQ(plain->GetQueries()->GetSingleQueries()->Count(), 1);
    const TKClass_KQSingleQuery* single = plain->FirstSingleQuery();
    EXPECT_EQ(single->QueryName(), Q("Q1"));
    EXPECT_TRUE(single->PreviewTableValues());
    EXPECT_EQ(single->GetQueryType(), kqsqt_UserSQL);
    EXPECT_EQ(single->GetUserSQL()->SQL(), Q("SELECT 1"));
    const TKClass_KQAnd* condition = single->GetWhere()->Group(0)->GetAnds()->Condition(0);
    EXPECT_EQ(condition->FieldName(), Q("K1.X"));
    EXPECT_EQ(condition->Condition(), Q("=1"));
    // Old sorts 0 ascending, 1 descending, 2 none.
    ASSERT_EQ(single->GetVisuals()->Count(), 2);
    EXPECT_EQ(single->GetVisuals()->Visual(0)->GetSortType(), kqvs_NoSort);
    EXPECT_EQ(single->GetVisuals()->Visual(1)->GetSortType(), kqvs_DescSort);
    EXPECT_EQ(plain->GetQueries()->GetSortType(), kqsqs_NoSort);

    TKOwned<TKClass_KQQuery> group = Loaded(File(Q("legacy/locmesquery_2_0_group.kqy")));
    EXPECT_EQ(group->GetQueryExecuteType(), kqqet_group);
    EXPECT_EQ(group->GetQueries()->GetSortType(), kqsqs_DescSort);
    EXPECT_EQ(Projects(*group).size(), 1);
    // Only the part up to the @ is compared, so the test does not depend on the database name.
    EXPECT_TRUE(Projects(*group).first().startsWith(Q("PRJ01@")));
    const QStringList hits = Hits(*group);
    // The size is asserted first because the two elements are read by index below; the message
    // prints the hits found.
    ASSERT_EQ(hits.size(), 2) << hits.join(u' ').toStdString();
    // The old project ids of the fixture have five characters.
    EXPECT_TRUE(hits[0].startsWith(Q("PRJ010042???000="))) << hits[0].toStdString();
    EXPECT_EQ(group->ObjectAt(0)->ObjectType(), tmofot_location);
    EXPECT_EQ(hits[1], Q("PRJ010042GWS001=M1"));
    EXPECT_EQ(group->ObjectAt(1)->ObjectType(), tmofot_mespoint);
    // Stored again it keeps all of it in the current form.
    TKOwned<TKClass_KQQuery> again = Loaded(Stored(*group));
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(group.get()));
}

// A flag of the older form that holds a text instead of a truth value (the file is damaged)
// reads as not set; the query still loads and stores. It used to end the load with a
// conversion error that no reader expected.
TEST_F(KQQueryTest, ADamagedFlagOfTheOlderFormReadsAsNotSet)
{
    TKOwned<TKClass_KQQuery> query;
    // The query is declared outside the macro so that it can still be used after the check. ASSERT
    // is needed because the lines below dereference it.
    ASSERT_NO_THROW(query = Loaded(File(Q("queries/standin_damaged_flag.kqy"))));
    EXPECT_FALSE(query->SysExecuteNotEmpty());
    // Storing writes the flag as a proper truth value, so the second load yields an identical
    // query.
    TKOwned<TKClass_KQQuery> again = Loaded(Stored(*query));
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(query.get()));
}

// A text of the older form stored as a date that is no finite number or lies outside the
// calendar: the reader raises the stream's error, which every caller of a class reader
// expects, instead of the conversion error.
TEST_F(KQQueryTest, ADateWithoutATextInTheOlderFormIsAStreamError)
{
    for (const char* name : {"queries/standin_nan_date.kqy", "queries/standin_date_out_of_range.kqy"}) {
        SCOPED_TRACE(name);
        const QByteArray bytes = File(QString::fromLatin1(name));
        // An empty array would also make the load fail and could hide that the file was not found,
        // so the bytes are checked before the exception is.
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_THROW(Loaded(bytes), EStreamError);
        // The exception leaves the reader in the middle of the data, and the text mode still has
        // to be back to 3.
        EXPECT_EQ(StreamTextMode(), 3);
    }
}

// Queries and groups an older build of this program wrote held their type and hits in
// properties of their own; they load into the model.
TEST_F(KQQueryTest, TheOlderFormOfThisProgramIsRebuilt)
{
    // Three files cover the three kinds of that form: an object-type query, a measuring-point-type
    // query and a group. For the first two the single query with its tables has to be built from
    // the stored type, for the group the hits and projects are taken over.
    TKOwned<TKClass_KQQuery> types = Loaded(File(Q("queries/standin_loctype.kqy")));
    EXPECT_EQ(types->QueryName(), Q("Bohrungen"));
    EXPECT_EQ(types->GetQueryType(), kqkqt_LocTypes);
    EXPECT_EQ(types->GetLocDesc(), Q("BH"));
    EXPECT_TRUE(types->SysExecuteNotEmpty());
    ASSERT_NE(types->FirstSingleQuery(), nullptr);
    EXPECT_EQ(types->FirstSingleQuery()->GetTables()->Table(0)->TableName(), Q("KOLVEX_LOC_LOCREG"));
    // Exactly one single query: the rebuilding must not add a second beside one that is there
    // already.
    EXPECT_EQ(types->GetQueries()->GetSingleQueries()->Count(), 1);

    TKOwned<TKClass_KQQuery> points = Loaded(File(Q("queries/standin_invtype.kqy")));
    EXPECT_EQ(points->GetQueryType(), kqkqt_InvTypes);
    EXPECT_EQ(points->GetQueryResultType(), kqqrt_mes);
    EXPECT_EQ(points->GetInvDesc(), Q("GWM"));
    TStringList tables;
    points->FirstSingleQuery()->GetTables()->GetTableNames(tables);
    // The measuring-point query joins two tables, and their names come back in this order. The
    // names here start with an underscore, without the prefix seen in the object-type query above.
    EXPECT_EQ(tables.ToQStringList(), (QStringList{Q("_LOC_FILREG"), Q("_LOC_LOCREG")}));

    TKOwned<TKClass_KQQuery> group = Loaded(File(Q("queries/standin_group.kqy")));
    EXPECT_EQ(group->GetQueryExecuteType(), kqqet_group);
    // The visible name equals the identifier, and the hits keep the order of the file: object 12
    // comes before object 3.
    EXPECT_EQ(Hits(*group), (QStringList{Q("PRJ0010012???000=PRJ0010012???000"), Q("PRJ0010003???000=PRJ0010003???000"),
                                         Q("PRJ0030007???000=PRJ0030007???000")}));
    // PRJ002 is listed although no hit belongs to it. The projects are therefore taken from the
    // file and not collected from the hits.
    EXPECT_EQ(Projects(*group), (QStringList{Q("PRJ001@"), Q("PRJ002@"), Q("PRJ003@")}));

    // Stored again, the older properties are gone and nothing is rebuilt twice.
    for (TKClass_KQQuery* converted : {types.get(), points.get(), group.get()}) {
        SCOPED_TRACE(converted->QueryName().toStdString());
        const QByteArray bytes = Stored(*converted);
        TKOwned<TKClass_KQQuery> again = Loaded(bytes);
        EXPECT_TRUE(again->Compare_ClassIdenticalWith(converted));
        // Idents 200 to 206 belong to the older properties. If one were stored again, the next
        // load would take it for the older form and rebuild the query once more.
        for (quint8 ident = 200; ident <= 206; ++ident)
            EXPECT_EQ(again->GetObject(ident), nullptr) << int(ident);
    }
}

TEST_F(KQQueryTest, ObjectIdsBecomeHitsOfTheirKind)
{
    // A valid id has 16 characters: six for the project, four for the object, three for the type
    // and three for the number. The number decides the kind: 000 is a location even when a type
    // such as BRG is given, while 001 and 00A are measuring points. Ids of 14 or 17 characters, an
    // empty one and one with $ in the type are refused with 5931.
    const struct {
        const char* ID;
        quint16 Error;
        TKQResultObjectType Type;
        TKQ_QueryResultType ResultType;
    } cases[] = {
        {"P000010012???000", 0, tmofot_location, kqqrt_loc},
        {"P000010012BRG000", 0, tmofot_location, kqqrt_loc},
        {"P000010012BRG001", 0, tmofot_mespoint, kqqrt_mes},
        {"P000010012BRG00A", 0, tmofot_mespoint, kqqrt_mes},
        {"P000010012BRG0", 5931, tmofot_location, kqqrt_loc},
        {"P000010012BRG0001", 5931, tmofot_location, kqqrt_loc},
        {"P000010012$RG000", 5931, tmofot_location, kqqrt_loc},
        {"", 5931, tmofot_location, kqqrt_loc},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ID);
        TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        // The old hit is there to show that the result is cleared. If it survived, the count below
        // would be 1 after an error and 2 after success.
        AddGroupHit(query.get(), Q("OLD001"), 1);
        if (c.Error) {
            try {
                query->MakeResultFromObjectID(FDatabase, Q(c.ID), true);
                // Reached only if the call returns normally, which would otherwise let a missing
                // error pass unnoticed.
                ADD_FAILURE() << "no error";
            } catch (const EKolvexError& e) {
                EXPECT_EQ(e.KDError(), c.Error);
                EXPECT_EQ(QString::fromUtf8(e.what()), GetResMessageFmt(5931, {Q(c.ID)}));
            }
            // The result stays as it was after clearing; the query is not executed.
            EXPECT_EQ(query->ObjectCount(), 0);
            EXPECT_FALSE(query->IsExecuted());
            continue;
        }
        query->MakeResultFromObjectID(FDatabase, Q(c.ID), true);
        EXPECT_TRUE(query->IsExecuted());
        ASSERT_EQ(query->ObjectCount(), 1);
        EXPECT_EQ(query->ObjectAt(0)->ObjectType(), c.Type);
        EXPECT_EQ(query->ObjectAt(0)->ObjectIdent(), Q(c.ID));
        EXPECT_EQ(query->ObjectAt(0)->VisName(), Q(c.ID));
        EXPECT_EQ(query->GetQueryResultType(), c.ResultType);
        // The project is the first six characters of the id, and its database name comes from the
        // database passed in.
        EXPECT_EQ(Projects(*query), QStringList{Q("P00001@QueryDB")});
    }
    // A list clears once; a second id of the project adds no second project.
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    AddGroupHit(query.get(), Q("OLD001"), 1);
    // All three hits must remain. If the result were cleared for each id, just the last one would
    // be left. The first two ids share the project P00001, so there are two projects.
    query->MakeResultFromObjectIDs(FDatabase, TStringList(QStringList{Q("P000010001???000"), Q("P000010002???000"),
                                                                      Q("P000020001???000")}));
    EXPECT_EQ(query->ObjectCount(), 3);
    EXPECT_EQ(Projects(*query), (QStringList{Q("P00001@QueryDB"), Q("P00002@QueryDB")}));
}

// Creating depends on the type alone in these rows, while duplicating also looks at the execute
// type: the all-objects query may do both, but as a group it may create and not duplicate.
TEST_F(KQQueryTest, KindsDecideWhatTheCommandsMayDo)
{
    const struct {
        TKQ_QueryType Type;
        TKQ_QueryExecuteType Execute;
        bool Create;
        bool Duplicate;
    } cases[] = {
        {kqkqt_AllObjects, kqqet_sqlselect, true, true},      {kqkqt_AllObjectsReplace, kqqet_sqlselect, true, true},
        {kqkqt_AllObjects, kqqet_group, true, false},          {kqkqt_User, kqqet_sqlselect, false, true},
        {kqkqt_UserSys, kqqet_sqlselect, false, true},         {kqkqt_SysExecute, kqqet_sqlselect, false, true},
        {kqkqt_InvTypes, kqqet_sqlselect, false, false},       {kqkqt_ExtObj, kqqet_sqlselect, false, false},
        {kqkqt_SysTemplate, kqqet_sqlselect, false, false},    {kqkqt_VirtualProjekt, kqqet_sqlselect, false, false},
        {kqkqt_LocTypes, kqqet_sqlselect, false, true},
    };
    for (const auto& c : cases) {
        // Type times ten plus execute type gives a number that tells the rows apart, since the
        // same type occurs with both execute types.
        SCOPED_TRACE(int(c.Type) * 10 + int(c.Execute));
        TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        query->SetQueryType(c.Type);
        query->SetQueryExecuteType(c.Execute);
        EXPECT_EQ(query->CanCreateLoc(), c.Create);
        EXPECT_EQ(query->CanDuplicateLoc(), c.Duplicate);
    }
}

// The Init methods fall into two groups: InitSimpleLocQuery replaces the single queries,
// InitKLQQuery appends to them. They also differ in whether they set the query type, so a caller
// has to know which one it uses.
TEST_F(KQQueryTest, ConstructorsBuildTheStandardSingleQueries)
{
    TKOwned<TKClass_KQQuery> all = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    // An empty object type means all objects, so no condition group is created at all.
    all->InitLocTypeQuery(QString(), Q("P"));
    EXPECT_EQ(all->FirstSingleQuery()->GetWhere()->GroupCount(), 0);
    EXPECT_EQ(all->GetQueryType(), kqkqt_User) << "the caller names the kind";

    TKOwned<TKClass_KQQuery> boreholes = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    boreholes->InitLocTypeQuery(Q("BH"), Q("P"));
    // InitLocTypeQuery leaves the type as it was, so the caller sets it here before asking for the
    // description.
    boreholes->SetQueryType(kqkqt_LocTypes);
    const TKClass_KQSingleQuery* single = boreholes->FirstSingleQuery();
    ASSERT_EQ(single->GetWhere()->GroupCount(), 1);
    ASSERT_EQ(single->GetWhere()->Group(0)->GetAnds()->ConditionCount(), 1);
    const TKClass_KQAnd* condition = single->GetWhere()->Group(0)->GetAnds()->Condition(0);
    // The second argument is the table prefix: "P" gives P_LOC_LOCREG, and the field name is
    // qualified with that table.
    EXPECT_EQ(condition->FieldName(), Q("P_LOC_LOCREG.LOCTYPE"));
    EXPECT_EQ(condition->Condition(), Q("= 'BH'"));
    EXPECT_EQ(single->GetVisuals()->GetFieldList(), Q("P_LOC_LOCREG.LONGNAME"));
    EXPECT_EQ(single->GetResultFields()->ResultField(0)->FieldName(), Q("P_LOC_LOCREG.LONGNAME"));
    EXPECT_EQ(single->GetTemplateDef()->GetTemplateJoin()->From(), Q("P_LOC_LOCREG"));
    EXPECT_EQ(boreholes->GetLocDesc(), Q("BH"));
    // The type is compared without regard to case but as a whole: "bh" matches BH, while BHX does
    // not match just because it starts with it.
    EXPECT_TRUE(boreholes->CanLocTypeExport(Q("bh")));
    EXPECT_FALSE(boreholes->CanLocTypeExport(Q("BHX")));
    // An object type with a quote stays one value.
    TKOwned<TKClass_KQQuery> quoted = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    quoted->InitLocTypeQuery(Q("O'T"), Q("P"));
    quoted->SetQueryType(kqkqt_LocTypes);
    // The quote is doubled to form a valid SQL literal, O'T becoming 'O''T'. GetLocDesc() reads
    // the type back out of this condition and has to undo the doubling, as the next line checks.
    EXPECT_EQ(quoted->FirstSingleQuery()->GetWhere()->Group(0)->GetAnds()->Condition(0)->Condition(), Q("= 'O''T'"));
    EXPECT_EQ(quoted->GetLocDesc(), Q("O'T"));

    // The sample register shows the bottom depth with "m)" without the borehole-log type.
    TKOwned<TKClass_KQQuery> samples = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    samples->InitInvTypeQuery(Q("PRB"), 3, &FDatabase);
    samples->SetQueryType(kqkqt_InvTypes);
    // This pointer belongs to the single query that InitSimpleLocQuery replaces further down, so
    // it is not used beyond that call and the later lines fetch the single query anew.
    const TKClass_KQVisuals* visuals = samples->FirstSingleQuery()->GetVisuals();
    EXPECT_EQ(visuals->Visual(3)->ExtendText(), Q("m)"));
    EXPECT_EQ(visuals->Visual(0)->ExtendText(), Q(" : "));
    EXPECT_EQ(samples->GetInvDesc(), Q("PRB"));
    EXPECT_EQ(samples->FirstSingleQuery()->GetTemplateDef()->GetTemplateDestFields()->DestOIDField(),
              Q("KOLVEX_LOC_PRBREG.INVID"));

    // The simple query replaces what was there.
    samples->InitSimpleLocQuery(Q("T"), Q("T.X"), Q("= 1"));
    EXPECT_EQ(samples->GetQueries()->GetSingleQueries()->Count(), 1);
    EXPECT_EQ(samples->GetQueryResultType(), kqqrt_loc);
    EXPECT_EQ(samples->FirstSingleQuery()->GetTemplateDef()->GetTemplateDestFields()->DestLOCIDField(), Q("T.LOCID"));

    // Appending constructors keep the single queries there.
    TKOwned<TKClass_KQQuery> layers = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    layers->InitKLQQuery(7, false);
    layers->InitKLQQuery(8, true);
    EXPECT_EQ(layers->GetQueries()->GetSingleQueries()->Count(), 2);
    // The second call adds a single query of its own and leaves the condition of the first one
    // alone.
    EXPECT_EQ(layers->FirstSingleQuery()->GetWhere()->Group(0)->GetAnds()->ConditionCount(), 1);

    TKOwned<TKClass_KQQuery> customer = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    // The field is passed with its leading dot and is appended to the table name as it stands,
    // giving P_MIRT_PRJLOC.LONGNAME. Unlike InitLocTypeQuery, this method sets the query type
    // itself.
    customer->InitMIRTProjectQuery(12, Q("P"), Q(".LONGNAME"));
    EXPECT_EQ(customer->GetQueryType(), kqkqt_VirtualProjekt);
    EXPECT_EQ(customer->FirstSingleQuery()->GetVisuals()->GetFieldList(), Q("P_MIRT_PRJLOC.LONGNAME"));
}

// The new visible name of a changed object is put together from the fields its single query
// displays, so that the hit can be renamed without running the SQL again.
TEST_F(KQQueryTest, ChangedNamesComeFromTheDisplayedFields)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    TKClass_Record* head = object->GENDATA_FindRecord(Q("GD_MAIN"));
    ASSERT_NE(head, nullptr);
    // The value is addressed by index, which is looked up by name in the structure of the same
    // table the record belongs to.
    head->SetValue(object->TABLES_FindStructure(Q("GD_MAIN"))->FieldDefs()->FindFieldIndex(Q("LONGNAME")),
                   Q("Bohrung 7"));
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    TKClass_KQSingleQuery* single = query->AddSingleQuery();
    // The hit supplies the project id AB1234 and the number 7, the object supplies LONGNAME. The
    // name "old" must not appear in any result below.
    TKClass_KQResultObject* hit = query->GetQueryResult()->GetObjects()->AddLocationObject(Q("AB1234"), 7, Q("old"));
    QString name;
    // Found by no single query: no name.
    EXPECT_FALSE(query->GetChangedObjectName(*hit, *object, name));
    // A hit only refers to the single query that found it. For a null hit GetParentSingleQuery()
    // gives the first single query, as the second check shows.
    hit->ParentSingleQuery = single;
    EXPECT_EQ(query->GetParentSingleQuery(hit), single);
    EXPECT_EQ(query->GetParentSingleQuery(nullptr), single);
    EXPECT_FALSE(query->GetChangedObjectName(*hit, *object, name)) << "no displayed fields";

    // Each displayed field adds its value followed by its extension text. LONGNAME with " : " and
    // then LOCID give "Bohrung 7 : 7". The table name may be left out. An unknown field adds no
    // value but still its extension, as in "7 !" and "-Bohrung 7". In these rows the result is
    // false when the last field is the unknown one and true when an earlier one is.
    const struct {
        QList<std::pair<const char*, const char*>> Fields;
        const char* Name;
        bool Found;
    } cases[] = {
        {{{"LOCREG.LONGNAME", " : "}, {"LOCREG.LOCID", ""}}, "Bohrung 7 : 7", true},
        {{{"LOCREG.PRJ_ID", "/"}, {"LOCID", ""}}, "AB1234/7", true},
        {{{"LOCREG.LOCID", " "}, {"LOCREG.NOSUCH", "!"}}, "7 !", false},
        {{{"LOCREG.NOSUCH", "-"}, {"LONGNAME", ""}}, "-Bohrung 7", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The fields of the row before have to go first, or the name would start with them.
        single->GetVisuals()->FreeAll();
        for (const auto& [field, extension] : c.Fields)
            single->GetVisuals()->AddVisual(Q(field), Q(extension));
        EXPECT_EQ(query->GetChangedObjectName(*hit, *object, name), c.Found);
        EXPECT_EQ(name, Q(c.Name));
    }
}

// Project ids are compared without regard to case here, both when moving and when deleting. The
// project list has to follow the hits: a merge or the deletion of a whole project must leave
// neither a double entry nor one without hits.
TEST_F(KQQueryTest, GroupsMoveTheirFirstProjectAndLoseTheHitsOfDeletedObjects)
{
    TKOwned<TKClass_ProjectParams> moved = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    moved->SetPrjID(Q("NEW001"));
    moved->SetPrjDatabaseName(Q("DB9"));
    // A group of one project moves whole.
    TKOwned<TKClass_KQQuery> single = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    single->SetQueryExecuteType(kqqet_group);
    AddGroupHit(single.get(), Q("PRJ001"), 3);
    AddGroupHit(single.get(), Q("PRJ001"), 4);
    single->ChangeGroupProjectParams(*moved);
    EXPECT_EQ(GroupHitsText(single.get()), Q("NEW001,3\r\nNEW001,4\r\n"));
    EXPECT_EQ(Projects(*single), QStringList{Q("NEW001@DB9")});
    // Of several projects only the first one's hits move; the others keep theirs.
    TKOwned<TKClass_KQQuery> several = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    several->SetQueryExecuteType(kqqet_group);
    AddGroupHit(several.get(), Q("PRJ001"), 3);
    AddGroupHit(several.get(), Q("PRJ002"), 1);
    // Written in lower case, this hit still belongs to PRJ001: it moves along with the first one
    // and adds no project of its own.
    AddGroupHit(several.get(), Q("prj001"), 5);
    several->ChangeGroupProjectParams(*moved);
    EXPECT_EQ(GroupHitsText(several.get()), Q("NEW001,3\r\nPRJ002,1\r\nNEW001,5\r\n"));
    EXPECT_EQ(Projects(*several), (QStringList{Q("NEW001@DB9"), Q("PRJ002@")}));
    // Moving onto a project the group has already merges the two.
    moved->SetPrjID(Q("PRJ002"));
    several->ChangeGroupProjectParams(*moved);
    EXPECT_EQ(GroupHitsText(several.get()), Q("PRJ002,3\r\nPRJ002,1\r\nPRJ002,5\r\n"));
    EXPECT_EQ(Projects(*several), QStringList{Q("PRJ002@")});

    // Deleting: one object, then every object of a project, whose project goes too.
    TKOwned<TKClass_KQQuery> group = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    group->SetQueryExecuteType(kqqet_group);
    AddGroupHit(group.get(), Q("PRJ001"), 4);
    AddGroupHit(group.get(), Q("PRJ001"), 5);
    AddGroupHit(group.get(), Q("PRJ002"), 4);
    // A measuring point of object 4 in PRJ001. Once that object is deleted, the text below has no
    // line left for PRJ001 and 4, while object 4 of PRJ002 stays.
    group->GetQueryResult()->GetObjects()->AddMesPointObject(Q("PRJ0010004GWM001"), Q("M"));
    // The number -1 stands for every object of the project. The result is false if nothing in the
    // group matched.
    EXPECT_FALSE(group->DeleteResultObj(Q("PRJ003"), -1));
    EXPECT_TRUE(group->DeleteResultObj(Q("prj001"), 4));
    EXPECT_EQ(GroupHitsText(group.get()), Q("PRJ001,5\r\nPRJ002,4\r\n"));
    EXPECT_TRUE(group->DeleteResultObj(Q("PRJ001"), -1));
    EXPECT_EQ(GroupHitsText(group.get()), Q("PRJ002,4\r\n"));
    // With its last hits gone, PRJ001 has left the project list as well.
    EXPECT_EQ(Projects(*group), QStringList{Q("PRJ002@")});
}

// Captions, images, change messages and help ids are what menus and trees show or send for a part,
// so a changed number here means a visible change elsewhere.
TEST_F(KQQueryTest, StoredPartsNameThemselves)
{
    TKOwned<TKClass_KQQuery> query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
    // With an empty name the query falls back to a general caption.
    query->SetQueryName(QString());
    EXPECT_EQ(query->UserClassName(), Q("Query"));
    EXPECT_EQ(query->ClassImageIndex(), 90);
    EXPECT_EQ(query->HelpClassID(), 7798);
    TKClass_KQConfig* config = query->GetQueryConfig();
    TKClass_PreSelection* selection = query->GetQuerySelections()->AddPreSelection();
    TKClass_Selector* selector = selection->Selectors()->AddSelector();
    // A pre-selection without a parent. Its caption differs from that of one inside a query, so
    // the table needs both; this object has to live until the loop below is done.
    TKOwned<TKClass_PreSelection> loose = TK_Kolvex::CreateRoot<TKClass_PreSelection>();
    const TKClass_EGIS_LayerConfig* layer = query->GetEGIS_LayerConfig();
    // The rows hold plain pointers into the query and to the loose pre-selection and own nothing.
    // The selection and the selector are still unnamed at this point, which is why the fallback
    // captions are expected.
    const struct {
        const char* Name;
        const TK_Kolvex* Object;
        QString Caption;
        qint32 Image;
        quint16 Change;
        qint32 Help;
    } rows[] = {
        {"configuration", config, GetResMessage(3477), 25, 303, 7802},
        {"display conditions", config->ConfigSysExecute(), GetResMessage(3488), 127, 303, 7806},
        {"display options", config->ConfigKOM(), GetResMessage(5814), 96, 303, 7808},
        {"pre-selections", query->GetQuerySelections(), GetResMessage(3322), -1, 203, -1},
        {"pre-selection in a query", selection, GetResMessageAngled(1042), 119, 203, -1},
        {"pre-selection elsewhere", loose.get(), GetResMessage(3320), 119, 203, -1},
        {"selectors", selection->Selectors(), GetResMessage(3322), 121, 203, -1},
        {"selector", selector, GetResMessage(3321), 119, 203, -1},
        {"layer settings", layer, GetResMessage(3167), 116, 0, 7820},
        {"single-object methods", layer->SingleObjectMethods(), GetResMessage(2472), 178, 0, 7826},
        {"multi-object methods", layer->MultiObjectMethods(), GetResMessage(2472), 181, 0, 7826},
        {"a method", layer->SingleObjectMethods()->Method(2), GetResMessage(2315), 70, 0, 7826},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(row.Object->UserClassName(), row.Caption);
        EXPECT_EQ(row.Object->ClassImageIndex(), row.Image);
        EXPECT_EQ(row.Object->ClassChangeMsg(), row.Change);
        EXPECT_EQ(row.Object->HelpClassID(), row.Help);
    }
    // As soon as a name is set, it takes the place of the fallback caption.
    selection->SetSelectionName(Q("Nitrate"));
    selector->SetSelectorName(Q("NO3"));
    EXPECT_EQ(selection->UserClassName(), Q("Nitrate"));
    EXPECT_EQ(selector->UserClassName(), Q("NO3"));
    // Data-type selections: empty or three characters once trimmed.
    for (const auto& [object, expected] : {std::pair{"", true}, std::pair{" WAS ", true}, std::pair{"BOHRUNG", false}}) {
        // " WAS " counts as three characters because the blanks are trimmed before the length is
        // taken; "BOHRUNG" has seven and is no data-type selection.
        selector->SetSelectionObject(Q(object));
        EXPECT_EQ(selector->IsDataTypeSelection(), expected) << object;
    }
    // A command hidden by a non-empty list; an empty list hides nothing.
    config->ConfigKOM()->MethodListQuery()->AddID(5);
    config->ConfigKOM()->MethodListQuery()->AddID(7);
    EXPECT_TRUE(query->IsHiddenQueryMethod(6));
    EXPECT_FALSE(query->IsHiddenQueryMethod(5));
    EXPECT_FALSE(query->IsHiddenQueryMethod(7));
    EXPECT_FALSE(query->IsHiddenResultObjectsMethod(6));
}

// The default commands are put in when the configuration is created and not when it is loaded.
// This lets a user remove all of them and still find the list empty after loading.
TEST_F(KQQueryTest, ANewLayerConfigurationOffersTheDefaultCommands)
{
    TKOwned<TKClass_EGIS_LayerConfig> config = TK_Kolvex::CreateRoot<TKClass_EGIS_LayerConfig>();
    const TKClass_EGIS_SingleObjectMethods* methods = config->SingleObjectMethods();
    QList<int> ids;
    QList<int> cursors;
    for (qsizetype i = 0; i < methods->Count(); ++i) {
        ids.append(methods->Method(i)->MethodID());
        cursors.append(methods->Method(i)->CursorID());
    }
    // The order matters as well as the ids, and the cursor of each command is compared at the same
    // position in the list below.
    EXPECT_EQ(ids, (QList<int>{18, 1, 2, 3, 8}));
    EXPECT_EQ(cursors, (QList<int>{3431, 3432, 3434, 3433, 3438}));
    EXPECT_EQ(config->MultiObjectMethods()->Count(), 0);
    // An id outside the table has no name and -1 for its values.
    TKClass_EGIS_ObjectMethod* unknown = config->MultiObjectMethods()->AddMethod(99);
    EXPECT_EQ(unknown->UserClassName(), QString());
    EXPECT_EQ(unknown->SmallMethodIcon(), -1);
    EXPECT_EQ(unknown->Tag(), -1);
    EXPECT_EQ(unknown->CursorID(), -1);
    // Index 2 is the command with id 2 and index 4 the one with id 8: positions in the list are
    // not method ids.
    EXPECT_EQ(methods->Method(2)->SmallMethodIcon(), 59);
    EXPECT_EQ(methods->Method(4)->Tag(), 1127);
    // A loaded configuration keeps its commands, even none.
    config->SingleObjectMethods()->FreeAll();
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    config->SaveKolvexClassToStream(&buffer);
    // After saving, the buffer stands at its end. Without the seek the load would find nothing to
    // read.
    buffer.seek(0);
    // The new object starts with the five default commands, so the zero below proves that loading
    // replaces them and does not add to them.
    TKOwned<TKClass_EGIS_LayerConfig> loaded = TK_Kolvex::CreateRoot<TKClass_EGIS_LayerConfig>();
    loaded->LoadKolvexClassFromStream(&buffer);
    EXPECT_EQ(loaded->SingleObjectMethods()->Count(), 0);
    // The one multi-object method is the unknown id 99 added above: it survives storing although
    // the table has no entry for it.
    EXPECT_EQ(loaded->MultiObjectMethods()->Count(), 1);
}

} // namespace
} // namespace TK_KQQuery_test
