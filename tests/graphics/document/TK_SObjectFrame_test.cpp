// The single-object frame without a project database: its connection through store and load in
// graphics and layouts, the object copy of a data frame (also one that cannot be read), icons and
// counts, the data answers, the source query, clearing and binding from nodes that need no
// project, the link changes of copied graphics, reloading with an error, and the first
// calculation of a linked frame without a user.
#include "graphics/document/TK_SObjectFrame.h"

#include "core/messages/EKolvexError.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexApplication.h"
#include "core/model/TK_KolvexStream.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/PJ_TC.h"
#include "db/project/ProjectDatabaseClasses.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/document/KolvexGraphicDataNode.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/TKolvexDC.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/QueriesObjectStart.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "tests/graphics/document/GraphicDataNode_fixture.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_SObjectFrame_test {
namespace {

// Builds object frames in memory, binds them by hand, and checks them directly or after a round
// trip through a file in a temporary folder. Link writes the connection into a frame's parameters,
// GiveObject adds a loaded object, and the two are independent, so a test can pair a connection
// with or without data. Save stores a graphic; Reread loads it without calculating and Open takes
// the loading path with the recording sink. The interaction, application root and database handler
// are installed outside the fixture, so SetUp and TearDown have to mirror each other. Several
// tests run a table of rows and name the failing row through SCOPED_TRACE.
class SObjectFrameTest : public GraphicGroupFixture {
protected:
    // The base fixture registers its classes first; the query part and project database classes
    // come on top, because the tests create queries, query results and project parameters through
    // CreateRoot.
    void RegisterClasses() override
    {
        GraphicGroupFixture::RegisterClasses();
        RegisterQueryPartClasses();
        RegisterProjectDatabaseClasses();
    }
    void SetUp() override
    {
        GraphicGroupFixture::SetUp();
        // Saving needs this folder, so the set-up stops without it. GoogleTest then skips the test
        // body but still runs TearDown, which therefore has to work with a Root that was never
        // created.
        ASSERT_TRUE(Folder.isValid());
        InstallKolvexInteraction(&Interaction);
        Root = TK_Kolvex::CreateRoot<TKClass_KolvexApplication>();
        // The application gets a plain pointer while Root keeps the ownership, so Root must live
        // as long as it is installed.
        SetKolvexApplicationRoot(Root.get());
        GetDatabases()->AddAnDB(ADO_DataBase, u"MyDB"_s, QString(), false);
    }
    void TearDown() override
    {
        // The handler can be a lambda that holds references to locals of a test. It is removed
        // here so that a later test cannot call into a list that no longer exists.
        SetChooseDatabaseHandler({});
        // The installed pointer is withdrawn before Root is reset; in the other order it would
        // point to a destroyed application for a moment.
        SetKolvexApplicationRoot(nullptr);
        Root.reset();
        InstallKolvexInteraction(nullptr);
        GraphicGroupFixture::TearDown();
    }

    // Sets the parameters only and loads nothing, so a frame can claim a link to a database that
    // is not listed. Every call writes all five values, and leaving out INVID empties it, so a
    // second call on the same frame leaves nothing of the first.
    static void Link(TKClass_SObjectFrame& Frame, TKL_SFrameConType Type, const QString& PrjID,
                     const QString& Database, qint16 LocationID, const QString& INVID = QString())
    {
        TKClass_SObjectFrameParams* params = Frame.FrameParams();
        params->SetConnectionType(Type);
        params->ProjectParams()->SetPrjID(PrjID);
        params->ProjectParams()->SetPrjDatabaseName(Database);
        params->SetLocationID(LocationID);
        params->SetINVID(INVID);
    }
    // The frame object of project AB1234, number 7, entered as the frame's loaded object.
    static TKClass_LoadedKolvexObject* GiveObject(TKClass_SObjectFrame& Frame)
    {
        // The frame's parameters are not touched here. A test in which link and object should
        // agree passes AB1234 and 7 to Link itself.
        return Frame.LoadedSVs()->AddLoadedKolvexObject(NewFrameObject(u"200"_s, QString()), false);
    }
    // Returns the full path so that the call can stand inside Reread or Open. Callers choose the
    // extension to suit the document, KLO for layouts and KGF for graphics.
    QString Save(TKClass_Graphic& Graphic, const QString& Name)
    {
        const QString path = Folder.filePath(Name);
        Graphic.SaveToFile(path);
        return path;
    }
    // The file read back as it is stored (no calculation).
    static TKOwned<TKClass_Graphic> Reread(const QString& Path)
    {
        TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        QFile file(Path);
        // EXPECT is used because a fatal assertion needs a function that returns void. A file that
        // cannot be opened is reported, and the load is still tried afterwards.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        graphic->LoadKolvexClassFromStream(&file);
        return graphic;
    }
    // The file opened as the window opens it (first calculation included).
    TKOwned<TKClass_Graphic> Open(const QString& Path)
    {
        TKOwned<TKClass_Graphic> graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        // The sink is a member of the fixture, so it outlives the graphics that a test opens and
        // holds in local variables.
        graphic->LoadFromFileExt(Path, &Sink);
        return graphic;
    }
    static QString ShortName(const TKClass_SObjectFrame& Frame)
    {
        // The getter is not const, hence the cast. An empty result stands for no loaded entry as
        // well as for an entry without object, which lets a test check for absence by comparing
        // with an empty string.
        const TKClass_LoadedKolvexObject* loaded = const_cast<TKClass_SObjectFrame&>(Frame).GetFirstFrameObject();
        return loaded && loaded->LoadedObject() ? loaded->LoadedObject()->GENDATA_GetFieldContent(u"SHORTNAME"_s)
                                                : QString();
    }

    // Deleted with its files when the fixture goes. Each test has its own fixture, so file names
    // cannot clash between tests.
    QTemporaryDir Folder;
    TKRecordingInteraction Interaction;
    RecordingGraphicSink Sink;
    TKOwned<TKClass_KolvexApplication> Root;
};

// ---------------------------------------------------------------------------------------------
// Store and load

TEST_F(SObjectFrameTest, StoredConnectionDependsOnTheDocumentAndTheObject)
{
    // Object says whether the frame holds a loaded object; Stored and Copy say what the file must
    // contain. A graphic keeps its type, except that a data frame without object falls back to
    // KLSCon_Empty. A layout stores KLSCon_Empty for all the types listed, and no copy even where
    // an object is loaded. The copy is written in one case alone, a data frame with an object in a
    // graphic.
    const struct {
        const char* Name;
        bool Layout;
        TKL_SFrameConType Type;
        bool Object;
        TKL_SFrameConType Stored;
        bool Copy;
    } rows[] = {
        {"graphic empty", false, KLSCon_Empty, false, KLSCon_Empty, false},
        {"graphic data", false, KLSCon_Data, true, KLSCon_Data, true},
        {"graphic data without object", false, KLSCon_Data, false, KLSCon_Empty, false},
        {"graphic link", false, KLSCon_Link, true, KLSCon_Link, false},
        {"graphic project", false, KLSCon_Project, false, KLSCon_Project, false},
        {"graphic database", false, KLSCon_Database, false, KLSCon_Database, false},
        {"layout data", true, KLSCon_Data, true, KLSCon_Empty, false},
        {"layout link", true, KLSCon_Link, true, KLSCon_Empty, false},
        {"layout project", true, KLSCon_Project, false, KLSCon_Empty, false},
        {"layout database", true, KLSCon_Database, false, KLSCon_Empty, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_Graphic> graphic = NewGraphic(row.Layout);
        TKClass_SObjectFrame* frame = AddSFrame(*graphic);
        Link(*frame, row.Type, u"AB1234"_s, u"MyDB"_s, 7);
        if (row.Object)
            GiveObject(*frame);
        const QString path = Save(*graphic, row.Layout ? u"frame.KLO"_s : u"frame.KGF"_s);
        // The document in memory keeps its connection.
        EXPECT_EQ(frame->ConnectionType(), row.Type);

        // Read back without the first calculation, so the checks see what was stored and not what
        // a calculation made of it.
        TKOwned<TKClass_Graphic> stored = Reread(path);
        TKClass_SObjectFrame* read = FirstFrame(*stored);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->ConnectionType(), row.Stored);
        // Project and location come back in every row, also where the type was stored as
        // KLSCon_Empty. Storing gives up the connection type, not the identifiers beside it.
        EXPECT_EQ(read->FrameParams()->ProjectParams()->PrjID(), u"AB1234"_s);
        EXPECT_EQ(read->FrameParams()->LocationID(), 7);
        const TKolvexStream* copy = read->FrameProperties()->BorholeData();
        // A missing stream and a stream of size zero both count as no copy.
        EXPECT_EQ(copy && copy->Size() > 0, row.Copy);
        // The copy is the object again, read while the document loads.
        EXPECT_EQ(ShortName(*read), row.Copy ? u"B 7"_s : QString());
        EXPECT_EQ(ElementKindOf(*read), KLOT_SObjectFrame);
    }
}

TEST_F(SObjectFrameTest, DataFrameShowsItsObjectAfterOpeningWithoutDatabase)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    TKClass_SObjectFrame* frame = AddSFrame(*graphic);
    Link(*frame, KLSCon_Data, u"AB1234"_s, u"MyDB"_s, 7);
    GiveObject(*frame);
    const QString path = Save(*graphic, u"data.KGF"_s);
    // No database is listed when the file is opened.
    GetDatabases()->FreeAll();

    // The database list is empty by now, so the object can only come from the copy in the file.
    // The empty ExceptionStack below shows that the first calculation did not report a missing
    // database either.
    TKOwned<TKClass_Graphic> opened = Open(path);
    TKClass_SObjectFrame* read = FirstFrame(*opened);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->ConnectionType(), KLSCon_Data);
    EXPECT_EQ(ShortName(*read), u"B 7"_s);
    // Link was called without INVID, so the group answers with the ID of the loaded object itself.
    EXPECT_EQ(read->GetGroupObjectINVID(), read->GetFirstFrameObject()->ObjectINVID());
    EXPECT_EQ(read->GetIconImageIndex(), 97);
    EXPECT_TRUE(opened->ExceptionStack.isEmpty()) << opened->ExceptionStack.join(u'\n').toStdString();
    // The first calculation laid the children out.
    EXPECT_GE(Column(*read)->Calculations, 1);
}

TEST_F(SObjectFrameTest, LinkedFrameOfALayoutOpensEmptyWithoutCopy)
{
    TKOwned<TKClass_Graphic> layout = NewGraphic(true);
    TKClass_SObjectFrame* frame = AddSFrame(*layout);
    Link(*frame, KLSCon_Link, u"AB1234"_s, u"MyDB"_s, 7);
    GiveObject(*frame);
    // The frame holds an object while it is saved. That it has none after opening shows that the
    // layout left it out, not that it was never there.
    TKOwned<TKClass_Graphic> opened = Open(Save(*layout, u"linked.KLO"_s));
    TKClass_SObjectFrame* read = FirstFrame(*opened);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->ConnectionType(), KLSCon_Empty);
    EXPECT_EQ(read->GetFirstFrameObject(), nullptr);
    const TKolvexStream* copy = read->FrameProperties()->BorholeData();
    EXPECT_TRUE(copy == nullptr || copy->Size() == 0);
    // The same icon as for a frame that was never bound.
    EXPECT_EQ(read->GetIconImageIndex(), 247);
    EXPECT_EQ(read->GetGroupObjectCount(), 0);
    EXPECT_TRUE(opened->ExceptionStack.isEmpty());
}

TEST_F(SObjectFrameTest, UnreadableObjectCopyIsKeptAndReported)
{
    // The two rows fail at different points: the first bytes are not recognised as an object at
    // all, the second have a header that is recognised but belongs to a later version. Each must
    // produce its own message.
    const struct {
        const char* Name;
        QByteArray Bytes;
        QString Message;
    } rows[] = {
        {"damaged", QByteArrayLiteral("\x01\x02 not an object"), u"The object type is not"_s},
        {"newer version", StreamBytes().Header("Kolvex20-LOCOBJ", 9, 0).Raw(QByteArray(40, '\x07')).Bytes(),
         u"newer program version"_s},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
        TKClass_SObjectFrame* frame = AddSFrame(*graphic);
        Link(*frame, KLSCon_Data, u"AB1234"_s, u"MyDB"_s, 7);
        // The copy is read when the document loads; here it is what an unknown version wrote.
        frame->FrameProperties()->PrepareStreamProperty(TKClass_SObjectFrameProperties::PropBorholeData);
        // The stream has to be prepared before this write, since BorholeData may be null on a
        // frame that has no copy yet.
        frame->FrameProperties()->BorholeData()->write(row.Bytes);
        // Marks the bytes as a copy that could not be read. The frame has no loaded object, and
        // without an unread copy a data frame in that state would be stored as KLSCon_Empty, as
        // the first test shows.
        frame->FrameProperties()->SetUnreadObjectCopy(
            std::make_exception_ptr(EKolvexError::CreateStr(u"written by another version"_s)));
        const QString path = Save(*graphic, u"unread.KGF"_s);

        // Loading tries the bytes again and raises its own error. The message looked for below
        // comes from this attempt, because the text of the exception set by hand contains neither
        // expected message.
        TKOwned<TKClass_Graphic> opened = Open(path);
        TKClass_SObjectFrame* read = FirstFrame(*opened);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetFirstFrameObject(), nullptr);
        EXPECT_TRUE(read->FrameProperties()->HasUnreadObjectCopy());
        EXPECT_EQ(read->ConnectionType(), KLSCon_Data);
        // The read error is among the notes of the opened document.
        EXPECT_TRUE(opened->ExceptionStack.join(u'\n').contains(row.Message))
            << opened->ExceptionStack.join(u'\n').toStdString();

        // Saved again, the bytes and the connection go back unchanged.
        const QString again = Save(*opened, u"again.KGF"_s);
        // Checked on the frame in memory: saving must not change its type, whatever goes into the
        // file.
        EXPECT_EQ(read->ConnectionType(), KLSCon_Data);
        TKOwned<TKClass_Graphic> stored = Reread(again);
        EXPECT_EQ(FirstFrame(*stored)->ConnectionType(), KLSCon_Data);
        // The comparison is byte for byte, so a program version that can read the copy still finds
        // it complete.
        EXPECT_EQ(FirstFrame(*stored)->FrameProperties()->BorholeData()->Bytes(), row.Bytes);
        // A copy of the frame keeps them too.
        TKOwned<TKClass_Graphic> copy = opened->GetCopy(false, false);
        EXPECT_TRUE(FirstFrame(*copy)->FrameProperties()->HasUnreadObjectCopy());
        EXPECT_EQ(FirstFrame(*copy)->FrameProperties()->BorholeData()->Bytes(), row.Bytes);

        // Bound anew, the frame drops them.
        read->ClearData(nullptr, false);
        // ClearData has removed the unread copy, so the frame is now an ordinary one without data
        // and is stored as KLSCon_Empty with no bytes.
        TKOwned<TKClass_Graphic> cleared = Reread(Save(*opened, u"cleared.KGF"_s));
        EXPECT_EQ(FirstFrame(*cleared)->ConnectionType(), KLSCon_Empty);
        const TKolvexStream* kept = FirstFrame(*cleared)->FrameProperties()->BorholeData();
        EXPECT_TRUE(kept == nullptr || kept->Size() == 0);
    }
}

TEST_F(SObjectFrameTest, FailedStoreRestoresTheConnection)
{
    // A layout is used because its linked frames are written as KLSCon_Empty. The frame in memory
    // must be KLSCon_Link afterwards even though the save breaks off.
    TKOwned<TKClass_Graphic> layout = NewGraphic(true);
    TKClass_SObjectFrame* frame = AddSFrame(*layout);
    Link(*frame, KLSCon_Link, u"AB1234"_s, u"MyDB"_s, 7);
    TKClass_ProbeElement::Refuse = true;
    layout->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_ProbeElement>());
    EXPECT_ANY_THROW(layout->SaveToFile(Folder.filePath(u"refused.KLO"_s)));
    // Refuse is static and would make stores in later tests fail too. EXPECT_ANY_THROW does not
    // leave the test when nothing is thrown, so this reset is reached in either case.
    TKClass_ProbeElement::Refuse = false;
    EXPECT_EQ(frame->ConnectionType(), KLSCon_Link);
}

// ---------------------------------------------------------------------------------------------
// Answers

TEST_F(SObjectFrameTest, IconsAndObjectCountFollowTheConnection)
{
    // The icon follows the type and, for data and link frames, also whether an INVID is set: 97
    // becomes 98, and 249 becomes 250. The count is 1 for each bound type although no object is
    // ever loaded here, so it tells of the connection and not of the data.
    const struct {
        TKL_SFrameConType Type;
        const char* INVID;
        qint32 Icon;
        qint32 Count;
    } rows[] = {
        {KLSCon_Empty, "", 247, 0},           {KLSCon_Data, "", 97, 1},   {KLSCon_Data, "AB12340007BOR001", 98, 1},
        {KLSCon_Link, "", 249, 1},            {KLSCon_Link, "AB12340007BOR001", 250, 1},
        {KLSCon_Project, "", 330, 1},         {KLSCon_Database, "", 147, 1},
    };
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    // One frame serves all rows. This works because Link overwrites every value, including the
    // INVID of the row before.
    TKClass_SObjectFrame* frame = AddSFrame(*graphic);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Icon);
        Link(*frame, row.Type, u"AB1234"_s, u"MyDB"_s, 7, QString::fromLatin1(row.INVID));
        EXPECT_EQ(frame->GetIconImageIndex(), row.Icon);
        EXPECT_FALSE(FrameIconImage(row.Icon).isNull());
        EXPECT_EQ(frame->GetGroupObjectCount(), row.Count);
        // The project ID is set in every row, yet an empty frame leaves it out of its name.
        EXPECT_EQ(frame->GetObjName(), row.Type == KLSCon_Empty ? u"Object frame"_s : u"Object frame AB1234"_s);
    }
    EXPECT_EQ(frame->UserClassName(), u"Object frame"_s);
    EXPECT_EQ(frame->ClassImageIndex(), 36);
    // These compare addresses: the general accessors must hand out the frame's own properties and
    // parameters, so that edits made through them reach the frame.
    EXPECT_EQ(frame->GraphicProperties(), frame->FrameProperties());
    EXPECT_EQ(frame->TreeViewUI_DefaultClass(), frame->FrameParams());
    EXPECT_EQ(frame->GroupObjects()->SortID, 3);
    EXPECT_EQ(frame->FrameProperties()->HelpClassID(), 2476);
    EXPECT_EQ(frame->FrameParams()->HelpClassID(), 2490);
    EXPECT_EQ(frame->GroupObjects()->HelpClassID(), 2491);
    EXPECT_EQ(frame->GetGraphicBasicFrameClass(), ClassOf<TKFrame_ComplexGroupPos>());
}

TEST_F(SObjectFrameTest, MeasurementPointStandsForTheObject)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    TKClass_SObjectFrame* frame = AddSFrame(*graphic);
    Link(*frame, KLSCon_Link, u"AB1234"_s, u"MyDB"_s, 7);
    // Start values that no answer uses. They show that a refused request leaves the type alone and
    // does not report 0, which is a valid answer.
    qint32 type = -1;
    QString id = u"unset"_s;
    TStringList ids;
    // Without object nothing is answered.
    EXPECT_FALSE(frame->GetGroupINVIDList(1, ids, QString(), QString(), false, type, id));
    EXPECT_EQ(type, -1);
    EXPECT_EQ(frame->GetGroupObjectINVID(), QString());
    EXPECT_EQ(frame->GetInvObjectNameHint(0, 0, 0), u"current:no object"_s);

    const QString objectID = GiveObject(*frame)->ObjectINVID();
    ASSERT_FALSE(objectID.isEmpty());
    EXPECT_EQ(frame->GetGroupObjectINVID(), objectID);
    EXPECT_TRUE(frame->GetGroupINVIDList(1, ids, QString(), QString(), false, type, id));
    // Type 0 goes with the ID of the loaded object; further down, type 1 goes with the INVID from
    // the parameters.
    EXPECT_EQ(type, 0);
    EXPECT_EQ(id, objectID);

    // The object stays loaded, but from here on the INVID takes its place in every answer about
    // the group.
    frame->FrameParams()->SetINVID(u"AB12340007BOR001"_s);
    EXPECT_EQ(frame->GetGroupINVID(), u"AB12340007BOR001"_s);
    EXPECT_EQ(frame->GetGroupObjectINVID(), u"AB12340007BOR001"_s);
    TStringList items;
    frame->GetGroupObjectIDs(items);
    EXPECT_EQ(items.ToQStringList(), QStringList{u"AB12340007BOR001"_s});
    frame->SFrameGetFrameInfo(type, id);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(id, u"AB12340007BOR001"_s);
    // The children ask through the element base.
    EXPECT_EQ(Column(*frame)->GetObjectINVIDFromGroup(), u"AB12340007BOR001"_s);
    EXPECT_EQ(Column(*frame)->GetGroupScaleProperties(), frame->FrameParams()->ScaleParams());
}

TEST_F(SObjectFrameTest, SourceQueryOfTheBindingAndFrameQueriesByName)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    TKClass_SObjectFrame* frame = AddSFrame(*graphic);
    auto* named = ObjectAs<TKClass_KQSingleQuery>(frame->GetFrameQueries()->AddSingleQuery());
    ASSERT_NE(named, nullptr);
    named->SetQueryName(u"Levels"_s);

    // A node under a query result, of a kind that binds nothing: its query is still the source.
    TKOwned<TKClass_KQSingleQuery> resultQuery = TK_Kolvex::CreateRoot<TKClass_KQSingleQuery>();
    resultQuery->SetQueryName(u"Boreholes"_s);
    TRecordingGraphicDataNode node;
    node.SingleQuery = resultQuery.get();
    // The qualified call bypasses virtual dispatch and runs the group's own version, even if the
    // frame class overrides it.
    frame->TKClass_GraphicGroup::DATA_DataFromKOM(&node, false);
    // Both spellings must find the query, since the name is compared without regard to case. The
    // pointer differs from resultQuery, which means that the frame holds a copy of its own.
    for (const QString& name : {u"->UTQREP"_s, u"->utqrep"_s}) {
        TKClass_KQSingleQuery* source = frame->GetGroupSourceQuery(name);
        ASSERT_NE(source, nullptr);
        EXPECT_NE(source, resultQuery.get());
        EXPECT_EQ(source->QueryName(), u"Boreholes"_s);
    }
    // The copy stays when the result goes.
    resultQuery.reset();
    EXPECT_EQ(frame->GetGroupSourceQuery(u"->UTQREP"_s)->QueryName(), u"Boreholes"_s);
    // The arrow marks a reference to one of the frame's own queries. The blank after it and the
    // case of the name do not matter, so "-> levels" finds Levels, while the bare name below finds
    // nothing.
    EXPECT_EQ(frame->GetGroupSourceQuery(u"-> levels"_s), named);
    EXPECT_EQ(Column(*frame)->GetSourceQueryFromGroup(u"-> Levels"_s), named);
    EXPECT_EQ(frame->GetGroupSourceQuery(u"Levels"_s), nullptr);
    TStringList sources;
    frame->GetFrameQueryDataSources(sources);
    // The one source is Levels. The query taken over from the node is held by the frame at this
    // point but is not counted.
    EXPECT_EQ(sources.Count(), 1);

    frame->ClearData(nullptr, false);
    EXPECT_EQ(frame->GetGroupSourceQuery(u"->UTQREP"_s), nullptr);
}

TEST_F(SObjectFrameTest, EmptyQueryResultClearsTheFrameAndKeepsTheQueryParameters)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    TKClass_SObjectFrame* frame = AddSFrame(*graphic);
    auto* query = ObjectAs<TKClass_KQSingleQuery>(frame->GetFrameQueries()->AddSingleQuery());
    TKClass_KQAnd* condition = query->GetWhere()->AddOr()->AddAnd(u"LOCREG.SHORTNAME"_s, u"= :?"_s);
    // The value for the placeholder in the condition. It belongs to the query and not to the
    // object shown, so the test follows it separately from the connection.
    condition->RuntimeParam = u"'B 7'"_s;
    Link(*frame, KLSCon_Link, u"AB1234"_s, u"MyDB"_s, 7, u"AB12340007BOR001"_s);
    GiveObject(*frame);
    // Earlier steps may already have calculated the column, so the test compares with this count
    // and expects no fixed number.
    const qint32 before = Column(*frame)->Calculations;

    TKOwned<TKClass_KQResult> empty = TK_Kolvex::CreateRoot<TKClass_KQResult>();
    frame->DATA_DataFromKQResult(empty.get());
    EXPECT_EQ(frame->ConnectionType(), KLSCon_Empty);
    EXPECT_EQ(frame->GetIconImageIndex(), 247);
    EXPECT_EQ(frame->GetFirstFrameObject(), nullptr);
    EXPECT_EQ(frame->GetGroupINVID(), QString());
    EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjID(), QString());
    EXPECT_EQ(condition->RuntimeParam, u"'B 7'"_s);
    // Clearing must also calculate the children again, otherwise they would go on showing the
    // layout of the object that is gone.
    EXPECT_GT(Column(*frame)->Calculations, before);

    // Clearing with the parameters drops them; the location number stays.
    frame->ClearData(nullptr, true);
    // The second argument makes the difference: with true the runtime value goes, while the query
    // result without rows left it in place.
    EXPECT_EQ(condition->RuntimeParam, QString());
    EXPECT_EQ(frame->FrameParams()->LocationID(), 7);
}

TEST_F(SObjectFrameTest, DatabaseNodeBindsOnlyWithItsLinkOption)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    TKClass_SObjectFrame* frame = AddSFrame(*graphic);
    Link(*frame, KLSCon_Link, u"AB1234"_s, u"MyDB"_s, 7);
    GiveObject(*frame);
    TPJO_Database closed(ADO_DataBase, u"Closed"_s);
    TRecordingGraphicDataNode node;
    node.Kind = kgdnk_Database;
    node.Database = &closed;

    // Without the link option the node is refused and the frame stays as it was, with its object
    // still loaded.
    EXPECT_FALSE(frame->CheckAssignKOMDB(&node));
    EXPECT_NE(frame->GetFirstFrameObject(), nullptr);
    // Falling through to the object binding, the node binds nothing: the frame is cleared.
    frame->TKClass_GraphicGroup::DATA_DataFromKOM(&node, false);
    EXPECT_EQ(frame->ConnectionType(), KLSCon_Empty);
    EXPECT_EQ(frame->GetFirstFrameObject(), nullptr);
    EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjDatabaseName(), QString());

    // With the option the node takes the frame; a closed database gives no connection.
    frame->DATA_AllowAllLinkTypes();
    EXPECT_TRUE(frame->FrameParams()->ObjectFrameLinkOptions()->LinkDatabase());
    EXPECT_TRUE(frame->FrameParams()->ObjectFrameLinkOptions()->LinkProject());
    // True means that the node was accepted, not that a connection exists. The database name is
    // taken over, while the type stays KLSCon_Empty because the database is not open.
    EXPECT_TRUE(frame->CheckAssignKOMDB(&node));
    EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjDatabaseName(), u"Closed"_s);
    EXPECT_EQ(frame->ConnectionType(), KLSCon_Empty);
    // A node of another kind never does.
    node.Kind = kgdnk_Object;
    // The link options are still on, so the refusal comes from the node's kind alone.
    EXPECT_FALSE(frame->CheckAssignKOMDB(&node));
    frame->DATA_SetDatabaseConnection(&closed);
    EXPECT_EQ(frame->ConnectionType(), KLSCon_Empty);
}

// ---------------------------------------------------------------------------------------------
// Copies of graphics to other data

TEST_F(SObjectFrameTest, ExchangeGraphicLinksMovesLinkedFramesOfTheSourceProject)
{
    // The source names no database although the frames are bound to MyDB, so the database name
    // plays no part in deciding which frames move.
    TKOwned<TKClass_ProjectParams> source = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    source->SetPrjID(u"PRJ001"_s);
    TKOwned<TKClass_ProjectParams> destination = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
    destination->SetPrjID(u"PRJ002"_s);
    destination->SetPrjDatabaseName(u"OtherDB"_s);
    // A frame moves if it is linked and has the source project. Its location changes only if it
    // equals OldLoc, and the INVID follows both: "PRJ001", "0005", "BOR001" becomes "PRJ002",
    // "0009", "BOR001" for 5 to 9. With OldLoc -1, or location 6 against OldLoc 5, only the
    // project part is replaced. An empty INVID stays empty.
    const struct {
        const char* Name;
        TKL_SFrameConType Type;
        const char* PrjID;
        qint16 Location;
        const char* INVID;
        qint32 OldLoc;
        const char* ExpPrjID;
        qint16 ExpLocation;
        const char* ExpINVID;
    } rows[] = {
        {"renumbered", KLSCon_Link, "PRJ001", 5, "PRJ0010005BOR001", 5, "PRJ002", 9, "PRJ0020009BOR001"},
        {"other location", KLSCon_Link, "PRJ001", 6, "PRJ0010006BOR001", 5, "PRJ002", 6, "PRJ0020006BOR001"},
        {"no renumbering", KLSCon_Link, "PRJ001", 5, "PRJ0010005BOR001", -1, "PRJ002", 5, "PRJ0020005BOR001"},
        {"without measurement point", KLSCon_Link, "PRJ001", 5, "", 5, "PRJ002", 9, ""},
        {"other project", KLSCon_Link, "PRJ003", 5, "PRJ0030005BOR001", 5, "PRJ003", 5, "PRJ0030005BOR001"},
        {"project frame", KLSCon_Project, "PRJ001", 5, "", 5, "PRJ001", 5, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
        TKClass_SObjectFrame* frame = AddSFrame(*graphic);
        Link(*frame, row.Type, QString::fromLatin1(row.PrjID), u"MyDB"_s, row.Location,
             QString::fromLatin1(row.INVID));
        frame->ExchangeGraphicLinks(*source, *destination, row.OldLoc, 9);
        EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjID(), QString::fromLatin1(row.ExpPrjID));
        EXPECT_EQ(frame->FrameParams()->LocationID(), row.ExpLocation);
        EXPECT_EQ(frame->FrameParams()->INVID(), QString::fromLatin1(row.ExpINVID));
        const bool moved = QByteArray(row.ExpPrjID) == "PRJ002";
        // The database name goes with the project: a moved frame takes it from the destination,
        // the others keep MyDB.
        EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjDatabaseName(), moved ? u"OtherDB"_s : u"MyDB"_s);
        // Matching project and location are not enough. The project frame has both and still does
        // not count as joined to the location.
        EXPECT_EQ(frame->HasJoinedLoc(QString::fromLatin1(row.ExpPrjID), row.ExpLocation), row.Type == KLSCon_Link);
    }
}

TEST_F(SObjectFrameTest, DatabaseNameOfLinkedFramesIsRepaired)
{
    // MyDB is the one name listed by SetUp. A listed name is kept as it is spelled, so "mydb"
    // counts as found and is not rewritten. A name that is not listed is replaced, and Force
    // replaces a listed one too. Frames that are not linked keep their name, even with Force.
    const struct {
        const char* Name;
        TKL_SFrameConType Type;
        const char* Database;
        bool Force;
        const char* Expected;
    } rows[] = {
        {"configured", KLSCon_Link, "MyDB", false, "MyDB"},
        {"configured, in another case", KLSCon_Link, "mydb", false, "mydb"},
        {"missing", KLSCon_Link, "GoneDB", false, "NewDB"},
        {"forced", KLSCon_Link, "MyDB", true, "NewDB"},
        {"database frame", KLSCon_Database, "GoneDB", true, "GoneDB"},
        {"empty frame", KLSCon_Empty, "GoneDB", false, "GoneDB"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
        TKClass_SObjectFrame* frame = AddSFrame(*graphic);
        Link(*frame, row.Type, u"PRJ001"_s, QString::fromLatin1(row.Database), 5);
        frame->CheckExchangeDataBaseLinks(u"NewDB"_s, row.Force);
        EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjDatabaseName(), QString::fromLatin1(row.Expected));
    }
}

// ---------------------------------------------------------------------------------------------
// Loading errors and the choice of another database

TEST_F(SObjectFrameTest, ReadANewLocPassesTheLoadingErrorOnAfterCalculating)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    TKClass_SObjectFrame* frame = AddSFrame(*graphic);
    // GoneDB is not in the list, so loading is bound to fail. The object given next stands for the
    // data of an earlier location.
    Link(*frame, KLSCon_Link, u"PRJ001"_s, u"GoneDB"_s, 5);
    GiveObject(*frame);
    const qint32 before = Column(*frame)->Calculations;
    QImage image(10, 10, QImage::Format_ARGB32);
    TKolvexDC context(&image);
    // Written out as try and catch because the text of the error is checked too: it has to name
    // the database that is missing.
    try {
        frame->ReadANewLoc(context);
        ADD_FAILURE() << "no loading error";
    } catch (const std::exception& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(u"GoneDB"_s)) << error.what();
    }
    // The old object must not survive the failed load, or the frame would show data that does not
    // belong to its link.
    EXPECT_EQ(frame->GetFirstFrameObject(), nullptr);
    // The count has risen although the call ended in an exception, so the calculation ran before
    // the error was passed on.
    EXPECT_GT(Column(*frame)->Calculations, before);

    // Without a location nothing is loaded and nothing raised.
    frame->FrameParams()->SetLocationID(0);
    // Location 0 counts as no location. The link still names GoneDB, so the missing exception
    // shows that no load was tried.
    EXPECT_NO_THROW(frame->ReadANewLoc(context));
}

TEST_F(SObjectFrameTest, MissingDatabaseIsReplacedOnlyWithAUser)
{
    QStringList asked;
    // Stands in for the user's dialog: it notes which name was asked for and accepts MyDB in its
    // place.
    SetChooseDatabaseHandler([&](const QString&, const QString& Missing, QString& Chosen) {
        asked << Missing;
        Chosen = u"MyDB"_s;
        return true;
    });
    const struct {
        const char* Name;
        TKL_SFrameConType Type;
        bool User;
    } rows[] = {
        {"linked, with user", KLSCon_Link, true},
        {"linked, background", KLSCon_Link, false},
        {"database, with user", KLSCon_Database, true},
        {"database, background", KLSCon_Database, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        asked.clear();
        // Each row has to start without the choice made in the row before; a remembered answer for
        // GoneDB would leave the asked list empty.
        GetDatabases()->ResetChooseRenameDatabases();
        Interaction.SetActionWindowEnabled(row.User);
        TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
        TKClass_SObjectFrame* frame = AddSFrame(*graphic);
        // A database frame is bound to no single project, so its row passes an empty project ID.
        Link(*frame, row.Type, row.Type == KLSCon_Link ? u"PRJ001"_s : QString(), u"GoneDB"_s, 5);
        const QString path = Save(*graphic, u"gone.KGF"_s);
        TKOwned<TKClass_Graphic> opened = Open(path);
        TKClass_SObjectFrame* read = FirstFrame(*opened);
        if (row.User) {
            // The exact list also checks that the question comes once and is not repeated during
            // the same opening.
            EXPECT_EQ(asked, QStringList{u"GoneDB"_s});
            EXPECT_EQ(read->FrameParams()->ProjectParams()->PrjDatabaseName(), u"MyDB"_s);
            // IsBadGraph goes with the replaced name: the document in memory now says MyDB while
            // its file still says GoneDB. In the background nothing is replaced and the flag stays
            // off.
            EXPECT_TRUE(opened->IsBadGraph);
        } else {
            EXPECT_TRUE(asked.isEmpty());
            EXPECT_EQ(read->FrameParams()->ProjectParams()->PrjDatabaseName(), u"GoneDB"_s);
            EXPECT_FALSE(opened->IsBadGraph);
            // The frame stays without data and says why.
            EXPECT_TRUE(opened->ExceptionStack.join(u'\n').contains(u"GoneDB"_s))
                << opened->ExceptionStack.join(u'\n').toStdString();
        }
        // MyDB is listed but cannot be opened here: the frame has no object either way.
        EXPECT_EQ(read->GetFirstFrameObject(), nullptr);
        EXPECT_FALSE(opened->ExceptionStack.isEmpty());
    }
    Interaction.SetActionWindowEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// Children and elevations

TEST_F(SObjectFrameTest, NewDepthColumnBecomesMasterAndElevationsComeFromIt)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    TKClass_SObjectFrame* frame = AddSFrame(*graphic);
    qint32 gok = 0;
    double nn = 0;
    EXPECT_FALSE(frame->GetNNGOK(gok, nn));
    TKClass_KindColumn* column = Column(*frame);
    QStringList log;
    // The column writes its calls into this local list, which shows what SetUpNewElementar asks of
    // it.
    column->Log = &log;
    frame->SetUpNewElementar(column);
    EXPECT_EQ(log, QStringList{u"Log"_s});
    EXPECT_TRUE(column->IsMaster);
    EXPECT_EQ(frame->GetGroupMasterElement(), column);
    // Without an object there are no elevations.
    EXPECT_FALSE(frame->GetNNGOK(gok, nn));
    GiveObject(*frame);
    // The same call failed just before with the master column in place, so the object is what was
    // lacking. The two results have different origins: nn is the elevation that comes with the
    // object, and gok is the position at which the master column begins.
    ASSERT_TRUE(frame->GetNNGOK(gok, nn));
    EXPECT_DOUBLE_EQ(nn, 112.5);
    EXPECT_EQ(gok, column->Basic()->BeginPY());
}

} // namespace
} // namespace TK_SObjectFrame_test
