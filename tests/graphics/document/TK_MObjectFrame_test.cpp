// The multi-object frame over a project database: objects loaded on first use and the frame
// elevation from the objects the children use, names, icons and object indexes, storing as a
// graphic and as a layout, binding from object-manager nodes (a node double that adds its hits),
// results and databases, link changes of copied graphics, the master frame query with a
// recording object-query double, the portal check of the frame queries and the frame's
// quick-view settings. The project PRJ001 holds 7 "B 7" (101.5 m), 8 "B 8" (120.25 m), 9 "B 9"
// without a given height (9999) and 10 "B 10" (95 m).
#include "graphics/document/TK_MObjectFrame.h"

#include "graphics/document/KL_OBJ.h"
#include "graphics/document/TK_ScaleParams.h"
#include "core/model/TK_Property.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "graphics/document/TK_QVC_FrameSettings.h"
#include "tests/graphics/document/FrameDatabase_fixture.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace TK_MObjectFrame_test {
namespace {

using namespace FrameDatabase_fixture;

// The object query the master frame query makes: records what it is run with, finds the hits of
// Found (location numbers of PRJ001) and counts its live instances.
class TKRecordingKQQuery : public TKClass_KQQuery {
    TK_DECLARE_CLASS(TKRecordingKQQuery, TKClass_KQQuery)
public:
    void ExecuteQuery(TPJO_Database&, TK_Kolvex*, quint8 ParamsSourceOptions) override
    {
        // Null when the query holds no single query; the line then shows "-" for the name.
        const TKClass_KQSingleQuery* first = FirstSingleQuery();
        Runs << u"type %1, queries %2, first %3, options %4"_s.arg(GetQueryResultType())
                    .arg(GetQueries()->GetSingleQueries()->Count())
                    .arg(first ? first->QueryName() : u"-"_s)
                    .arg(ParamsSourceOptions);
        // The failure comes after the run was noted, so a test can tell a query that failed from
        // one that was never started.
        if (Fail)
            throw std::runtime_error("query failed");
        TKClass_KQResult* result = GetQueryResult();
        TKOwned<TKClass_ProjectParams> project = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
        project->SetPrjID(kProject);
        project->SetPrjDatabaseName(kDatabase);
        // The project must be listed in the result along with the hits: a hit whose project is
        // missing there can't be loaded, as AHitOfAnUnlistedProjectDrawsNothing shows.
        result->CheckAddProject(*project);
        for (const qint32 id : std::as_const(Found))
            result->GetObjects()->AddLocationObject(kProject, id, u"B %1"_s.arg(id));
    }

    // Static, because the frame creates and frees the query itself and a test never holds the
    // instance. The values outlive a test, so SetUp has to reset them.
    static inline QStringList Runs;
    static inline QList<qint32> Found;
    static inline bool Fail = false;
    // Raised by the constructor and lowered by the destructor. It isn't reset between tests, since
    // the fixture keeps instances of its own; tests compare it with LiveQueries instead.
    static inline int Live = 0;

protected:
    TKRecordingKQQuery() { ++Live; }
    ~TKRecordingKQQuery() override { --Live; }
};

// A node of the object manager that adds the hits of its location numbers to a result.
class TAddingNode : public TRecordingGraphicDataNode {
public:
    bool GraphicDataNodeAddObjectsToQueryResult(TKClass_KQResult* Result, bool Append) override
    {
        // Counts the call before anything else, so a test also sees that a node without hits was
        // asked.
        ++Adds;
        // The caller decides whether the old hits stay. The node itself has to empty the result
        // when nothing is to be appended.
        if (!Append)
            Result->Clear();
        TKOwned<TKClass_ProjectParams> project = TK_Kolvex::CreateRoot<TKClass_ProjectParams>();
        project->SetPrjID(kProject);
        project->SetPrjDatabaseName(kDatabase);
        Result->CheckAddProject(*project);
        for (const qint32 id : std::as_const(Hits))
            Result->GetObjects()->AddLocationObject(kProject, id, u"B %1"_s.arg(id));
        // Reports whether this node had hits to give, not whether the result holds any afterwards.
        return !Hits.isEmpty();
    }
    QList<qint32> Hits;
    int Adds = 0;
};

constexpr quint16 RecordingKQQueryClassID = 416;

// The depth axis of a data sequence as the charts store it (class id 122): its elevation
// options under their property ids.
class TKStandIn_DepthAxis : public TK_Kolvex {
    TK_DECLARE_CLASS(TKStandIn_DepthAxis, TK_Kolvex)
protected:
    TKStandIn_DepthAxis() = default;
    // The properties of the base class come first, then the two flags, 4 for aligning and 5 for
    // the user's own start, and 6 for the start elevation itself. AddDataSequence writes them
    // under the same numbers.
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyByte>(), 4);
        InitProperty(ClassOf<TK_PropertyByte>(), 5);
        InitProperty(ClassOf<TK_PropertyReal>(), 6);
    }
};

// A data sequence of the tests: a kind column with a depth axis (sub-object 20).
class TKStandIn_DataSequence : public TKClass_KindColumn {
    TK_DECLARE_CLASS(TKStandIn_DataSequence, TKClass_KindColumn)
public:
    TK_Kolvex* Axis() const { return GetObjectAs<TK_Kolvex>(20); }
    // Draws the series of every object of its multi-object frame.
    bool DrawsAllSeries = false;
    // Lets a test switch the answer while the graphic exists, so the same sequence can be passed
    // over first and redrawn afterwards.
    bool INFO_ElementDrawAllMFrameSeries() override { return DrawsAllSeries; }

protected:
    TKStandIn_DataSequence() = default;
    void InitProperties() override
    {
        TKClass_KindColumn::InitProperties();
        InitKolvexClass(ClassOf<TKStandIn_DepthAxis>(), 20);
    }
};
constexpr quint16 DataSequenceTestClassID = 64180;

class MObjectFrameTest : public FrameDatabaseFixture {
protected:
    // Filled in the constructor, so the list is complete before SetUp of the base class runs. The
    // heights are given as text; 9999 stands for no given height and must never win as the highest
    // level.
    MObjectFrameTest()
    {
        FixtureObjects = {{7, u"B 7"_s, u"101.5"_s},
                          {8, u"B 8"_s, u"120.25"_s},
                          {9, u"B 9"_s, u"9999"_s},
                          {10, u"B 10"_s, u"95"_s}};
    }
    // Puts the recording class in the place of the object query, so that a master query started by
    // a frame ends up in TKRecordingKQQuery::ExecuteQuery.
    void RegisterObjectQueryClass() override { RegisterModelClass<TKRecordingKQQuery>(RecordingKQQueryClassID); }
    void RegisterClasses() override
    {
        FrameDatabaseFixture::RegisterClasses();
        RegisterModelClass<TKStandIn_DepthAxis>(DepthAxisClassID);
        RegisterModelClass<TKStandIn_DataSequence>(DataSequenceTestClassID);
    }
    // A data sequence in the frame whose depth axis has the elevation options.
    static void AddDataSequence(TKClass_MObjectFrame& Frame, bool Align, bool User, double Start)
    {
        // Created through the collection of the frame, so the sequence is stored and opened
        // together with the frame.
        auto* sequence = ObjectAs<TKStandIn_DataSequence>(
            Frame.GroupObjects()->AddClassToCollection(ClassOf<TKStandIn_DataSequence>()));
        sequence->Basic()->SetIdent(KLOT_EKGL);
        sequence->SetElementRectangle(QRect(200, 200, 300, 300));
        sequence->Axis()->SetPVBoolean(4, Align);
        sequence->Axis()->SetPVBoolean(5, User);
        sequence->Axis()->SetPVReal(6, Start);
    }
    void SetUp() override
    {
        // These are static and would otherwise carry runs, hits or a failure over from the test
        // before.
        TKRecordingKQQuery::Runs.clear();
        TKRecordingKQQuery::Found.clear();
        TKRecordingKQQuery::Fail = false;
        FrameDatabaseFixture::SetUp();
        // Taken after the base class has set up the database and the classes, as their queries
        // count as alive too. A test that ends with the same number has freed every query that it
        // caused.
        LiveQueries = TKRecordingKQQuery::Live;
    }
    // The object queries alive before the test (those of the database and the registry).
    int LiveQueries = 0;

    static TKClass_MObjectFrame* AddMFrame(TKClass_Graphic& Graphic)
    {
        auto* frame = ObjectAs<TKClass_MObjectFrame>(
            Graphic.GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_MObjectFrame>()));
        frame->SetElementRectangle(QRect(100, 100, 1500, 1500));
        return frame;
    }
    // Looks at the first element only, so a test that opens a stored graphic must have added the
    // frame before any other element.
    static TKClass_MObjectFrame* FirstMFrame(const TKClass_Graphic& Graphic)
    {
        return ObjectAs<TKClass_MObjectFrame>(Graphic.GetGraphicObjects()->Element(0));
    }
    // Hits of PRJ001 by location number, a negative number standing for measurement point
    // "FIL001" of that object.
    static void SetHits(TKClass_MObjectFrame& Frame, const QList<qint32>& Hits)
    {
        // Emptied first, so each call replaces the hits; the project is then listed again, because
        // clearing the result would leave the new hits without one.
        TKClass_KQResult* result = Frame.FrameElements();
        result->Clear();
        result->CheckAddProject(*Params());
        for (const qint32 hit : Hits) {
            // The number 8 gives the location 8 of PRJ001. The number -8 gives the measurement
            // point "PRJ0010008FIL001", with the positive number filled up to four digits.
            if (hit > 0)
                result->GetObjects()->AddLocationObject(kProject, hit, u"B %1"_s.arg(hit));
            else
                result->GetObjects()->AddMesPointObject(kProject + u"%1FIL001"_s.arg(-hit, 4, 10, QChar(u'0')),
                                                        u"F %1"_s.arg(-hit));
        }
    }
    // A depth column that uses the given hits of the frame. The numbers count from 1, and 0 means
    // all hits. Which objects get loaded and which count for the elevation depends on this list.
    static TKClass_KindColumn* AddUser(TKClass_MObjectFrame& Frame, const QList<quint32>& Used)
    {
        TKClass_KindColumn* column = AddColumn(Frame, KLOT_EDinCol, 150, 150, 300, 1000, 10.0, u"Log"_s);
        column->UsedObjects = Used;
        return column;
    }
    // Looks into the loaded objects without causing a load, so it can also prove that an object
    // was not loaded.
    static bool Loaded(TKClass_MObjectFrame& Frame, qint32 LocID)
    {
        return Frame.LoadedSVs()->FindKolvexObject(kProject, LocID) != nullptr;
    }
    static TKClass_KQSingleQuery* AddFrameQuery(TKClass_MObjectFrame& Frame, const QString& Name)
    {
        auto* query = ObjectAs<TKClass_KQSingleQuery>(Frame.GetFrameQueries()->AddSingleQuery());
        query->SetQueryName(Name);
        return query;
    }
    static QStringList HitIdents(TKClass_MObjectFrame& Frame)
    {
        TStringList ids;
        Frame.GetGroupObjectIDs(ids);
        return ids.ToQStringList();
    }
};

// ---------------------------------------------------------------------------------------------
// Objects on first use and the frame elevation

TEST_F(MObjectFrameTest, ElevationComesFromTheObjectsTheChildrenUse)
{
    const struct {
        const char* Name;
        QList<qint32> Hits;
        // One list for each child, with hit positions counted from 1, not location numbers. In the
        // first row the positions 1 and 3 of {7, 8, 10} mean the objects 7 and 10. Their heights
        // are 101.5 and 95, so the result is 101.5, although the unused object 8 lies higher at
        // 120.25.
        QList<QList<quint32>> Children;
        // Kept apart from the return value: the calculation counts as done even when no used
        // object has a height. Then this is false and the elevation is 0.
        bool Found;
        double Elevation;
        QList<qint32> LoadedObjects;
        QList<qint32> UnloadedObjects;
    } rows[] = {
        {"indexes 1 and 3", {7, 8, 10}, {{1}, {3}}, true, 101.5, {7, 10}, {8}},
        {"index 0 counts every object", {7, 8, 10}, {{1}, {0}}, true, 120.25, {7, 8, 10}, {}},
        {"an index beyond the hits is left out", {7, 8}, {{2, 5}}, true, 120.25, {8}, {7}},
        {"no given height is left out", {9, 10}, {{0}}, true, 95.0, {9, 10}, {}},
        {"only objects without height", {9}, {{1}}, false, 0.0, {9}, {}},
        {"a measurement point loads its object", {-8, 10}, {{1}}, true, 120.25, {8}, {10}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
        TKClass_MObjectFrame* frame = AddMFrame(*graphic);
        SetHits(*frame, row.Hits);
        for (const QList<quint32>& used : row.Children)
            AddUser(*frame, used);
        frame->FrameElevation()->SetAlignElevation(true);
        // A value that no row expects, so a calculation that leaves the variable untouched is
        // noticed.
        double elevation = -1;
        EXPECT_TRUE(frame->CalcFrameElevation(elevation));
        EXPECT_EQ(frame->ElevationFound, row.Found);
        EXPECT_DOUBLE_EQ(elevation, row.Elevation);
        // Objects are loaded on first use. Loading one that no child uses would cost a database
        // access for nothing, so the second list must stay unloaded.
        for (const qint32 id : row.LoadedObjects)
            EXPECT_TRUE(Loaded(*frame, id)) << id;
        for (const qint32 id : row.UnloadedObjects)
            EXPECT_FALSE(Loaded(*frame, id)) << id;
    }
}

TEST_F(MObjectFrameTest, FrameElevationOptions)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    TKClass_MObjectFrame* frame = AddMFrame(*graphic);
    AddUser(*frame, {0});
    double elevation = -1;
    // Without hits or without alignment nothing is computed.
    frame->FrameElevation()->SetAlignElevation(true);
    // The option is on but the frame has no hits yet. False means that nothing was calculated,
    // unlike a calculation that finds no height.
    EXPECT_FALSE(frame->CalcFrameElevation(elevation));
    SetHits(*frame, {9});
    frame->FrameElevation()->SetAlignElevation(false);
    EXPECT_FALSE(frame->CalcFrameElevation(elevation));
    EXPECT_FALSE(frame->MFrameElevation(elevation));

    // No object has an elevation: 0 and no alignment.
    frame->FrameElevation()->SetAlignElevation(true);
    // Object 9 is the only hit and has no given height, so the highest level becomes 0. That 0
    // must not be taken for a real elevation, hence the false from MFrameElevation.
    frame->SetElementParams();
    EXPECT_DOUBLE_EQ(frame->MaxElevation, 0.0);
    EXPECT_FALSE(frame->MFrameElevation(elevation));

    // The user's start elevation holds whatever the objects.
    frame->FrameElevation()->SetUserStartElevation(true);
    frame->FrameElevation()->SetStartElevation(125.5);
    // The object still has no height, so the value can come only from the user's start elevation.
    EXPECT_TRUE(frame->MFrameElevation(elevation));
    EXPECT_DOUBLE_EQ(elevation, 125.5);

    // With objects the highest ground level is renewed by the element parameters, and a change
    // of the objects is noticed once.
    frame->FrameElevation()->SetUserStartElevation(false);
    // New hits alone don't change the stored level. It is calculated again by SetElementParams,
    // which gives 120.25 from object 8.
    SetHits(*frame, {7, 8});
    frame->SetElementParams();
    EXPECT_TRUE(frame->MFrameElevation(elevation));
    EXPECT_DOUBLE_EQ(elevation, 120.25);
    SetHits(*frame, {7, 10});
    // Object 8 has left the hits, so the level falls from 120.25 to 101.5. The check stores the
    // new level itself, and for that reason the second call reports no change.
    EXPECT_TRUE(frame->CheckFrameElevationChange());
    EXPECT_DOUBLE_EQ(frame->MaxElevation, 101.5);
    EXPECT_FALSE(frame->CheckFrameElevationChange());
}

TEST_F(MObjectFrameTest, ObjectIndexesNamesAndIcons)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    TKClass_MObjectFrame* frame = AddMFrame(*graphic);
    // Without hits the icon follows the type of connection: result objects, project, database.
    EXPECT_EQ(frame->GetIconImageIndex(), 248);
    frame->FrameParams()->SetConnectionType(KLMCon_Project);
    EXPECT_EQ(frame->GetIconImageIndex(), 330);
    frame->FrameParams()->SetConnectionType(KLMCon_Database);
    EXPECT_EQ(frame->GetIconImageIndex(), 147);
    EXPECT_FALSE(frame->HasData());
    // Names are asked for by a position that counts from 1. Anything outside gives "no object",
    // and 0 is kept for all objects.
    EXPECT_EQ(frame->GetMFrameObjectName(1), u"no object"_s);
    EXPECT_EQ(frame->GetFirstFrameObject(), nullptr);

    SetHits(*frame, {7, 8, -10});
    // The connection is still the database, but as soon as there are hits they decide on the icon.
    // Locations and measurement points together have one of their own; further down, only points
    // give 158 and only locations 126.
    EXPECT_EQ(frame->GetIconImageIndex(), 240);
    EXPECT_TRUE(frame->HasData());
    EXPECT_EQ(frame->GetMFrameObjectCount(), 3);
    EXPECT_EQ(frame->GetGroupObjectCount(), 3);
    EXPECT_EQ(frame->GetMFrameObjectName(0), u"All objects"_s);
    EXPECT_EQ(frame->GetMFrameObjectName(2), u"B 8"_s);
    EXPECT_EQ(frame->GetMFrameObjectName(4), u"no object"_s);
    EXPECT_EQ(frame->GetMFrameObjectName(-1), u"no object"_s);
    EXPECT_EQ(frame->GetMFrameObjectNameHint(1), u"current: B 7"_s);
    EXPECT_EQ(frame->GetGroupObjectINVID(), u"PRJ0010007???000"_s);
    EXPECT_EQ(HitIdents(*frame), (QStringList{u"PRJ0010007???000"_s, u"PRJ0010008???000"_s, u"PRJ0010010FIL001"_s}));

    // GetObjectFromMFrame takes the 0-based position: 1 is the second hit, named by index 2.
    QString mesPoint = u"x"_s;
    qint32 type = -1;
    QString id;
    // All three outputs were given other values before, so the test sees that each one is written.
    // For a location the measurement point is emptied and the identifier is that of the loaded
    // object.
    TKClass_LoadedKolvexObject* second = frame->GetObjectFromMFrame(1, mesPoint, type, id);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->LoadedObject()->GENDATA_GetShortName(), u"B 8"_s);
    EXPECT_TRUE(mesPoint.isEmpty());
    EXPECT_EQ(type, qint32(tmofot_location));
    EXPECT_EQ(id, second->ObjectINVID());
    // A measurement point loads the object that it belongs to. The returned entry is the location
    // 10, while the identifier and the measurement point name the point itself.
    TKClass_LoadedKolvexObject* third = frame->GetObjectFromMFrame(2, mesPoint, type, id);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->LoadedObject()->GENDATA_GetShortName(), u"B 10"_s);
    EXPECT_EQ(mesPoint, u"PRJ0010010FIL001"_s);
    EXPECT_EQ(id, u"PRJ0010010FIL001"_s);
    EXPECT_EQ(type, qint32(tmofot_mespoint));
    // Three hits have the positions 0 to 2, so 3 and -1 are outside and give null.
    EXPECT_EQ(frame->GetObjectFromMFrame(3, mesPoint, type, id), nullptr);
    EXPECT_EQ(frame->GetObjectFromMFrame(-1, mesPoint, type, id), nullptr);
    // The first hit is not loaded yet.
    EXPECT_EQ(frame->GetFirstFrameObject(), nullptr);
    // The middle argument is the position counted from 1: 4 lies behind the three hits, and 2 is
    // the second hit, "B 8", which was loaded above.
    EXPECT_EQ(frame->GetInvObjectNameHint(0, 4, 0), u"current: no object"_s);
    EXPECT_TRUE(frame->GetInvObjectNameHint(0, 2, 0).startsWith(u"current: B 8 - "_s));

    SetHits(*frame, {-7, -8});
    EXPECT_EQ(frame->GetIconImageIndex(), 158);
    SetHits(*frame, {7});
    EXPECT_EQ(frame->GetIconImageIndex(), 126);
}

TEST_F(MObjectFrameTest, AHitOfAnUnlistedProjectDrawsNothing)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    TKClass_MObjectFrame* frame = AddMFrame(*graphic);
    // Added directly to the objects, without listing the project PRJ999. With no project
    // parameters to open a database by, the load ends with null and leaves no entry behind.
    frame->FrameElements()->GetObjects()->AddLocationObject(u"PRJ999"_s, 7, u"elsewhere"_s);
    EXPECT_EQ(frame->CheckLoadFrameObject(0), nullptr);
    EXPECT_EQ(frame->LoadedSVs()->Count(), 0);
}

// ---------------------------------------------------------------------------------------------
// Storing

TEST_F(MObjectFrameTest, ALayoutNeverStoresTheHitsAGraphicDoes)
{
    // Both documents start with the same frame, so every difference after opening comes from the
    // kind of document.
    for (const bool layout : {false, true}) {
        SCOPED_TRACE(layout ? "layout" : "graphic");
        TKOwned<TKClass_Graphic> graphic = NewGraphic(layout);
        TKClass_MObjectFrame* frame = AddMFrame(*graphic);
        AddUser(*frame, {1});
        SetHits(*frame, {7, 8, 10});
        frame->FrameParams()->SetConnectionType(KLMCon_Project);
        frame->FrameParams()->ProjectParams()->AssignClass(Params().get());
        frame->FrameParams()->CurrentSelectedObjectINVID = u"PRJ0010008???000"_s;
        frame->FrameElevation()->SetAlignElevation(true);

        // Storing a layout must leave out the data links without taking them from the frame on the
        // screen. The checks that follow look at the original frame, in both rows.
        TKOwned<TKClass_Graphic> opened = SaveAndOpen(*graphic);
        // The running editor keeps everything.
        EXPECT_EQ(frame->GetMFrameObjectCount(), 3);
        EXPECT_EQ(frame->ConnectionType(), KLMCon_Project);
        EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjID(), kProject);
        EXPECT_EQ(frame->MFrameCurrentSelectedObjectINVID(), u"PRJ0010008???000"_s);

        TKClass_MObjectFrame* read = FirstMFrame(*opened);
        ASSERT_NE(read, nullptr);
        // The elevation options belong to the design of the frame and are kept in both kinds.
        // Hits, connection and project are data, and a layout loses them.
        EXPECT_TRUE(read->FrameElevation()->AlignElevation());
        if (layout) {
            EXPECT_EQ(read->GetMFrameObjectCount(), 0);
            EXPECT_EQ(read->ConnectionType(), KLMCon_ResultObjects);
            EXPECT_TRUE(read->FrameParams()->ProjectParams()->PrjID().isEmpty());
        } else {
            EXPECT_EQ(HitIdents(*read), HitIdents(*frame));
            EXPECT_EQ(read->ConnectionType(), KLMCon_Project);
            // The first calculation loaded the first object.
            EXPECT_TRUE(Loaded(*read, 7));
            EXPECT_EQ(read->GetGroupProject(), Project);
        }
        EXPECT_TRUE(opened->ExceptionStack.isEmpty()) << opened->ExceptionStack.join(u'\n').toStdString();
    }
}

TEST_F(MObjectFrameTest, ElevationOptionsOfOlderDocumentsComeFromTheirDataSequence)
{
    const struct {
        const char* Name;
        bool StoredOptions;
        // Each sequence with its align flag, its flag for the user's start and its start
        // elevation, in the order in which they lie in the frame.
        QList<std::tuple<bool, bool, double>> Sequences;
        bool Align;
        bool User;
        double Start;
    } rows[] = {
        {"stored options stay", true, {{true, true, 42.0}}, false, false, 0.0},
        {"the first aligning sequence", false, {{false, true, 7.0}, {true, true, 42.0}, {true, false, 3.0}}, true, true,
         42.0},
        {"no sequence aligns", false, {{false, true, 7.0}}, false, false, 0.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
        TKClass_MObjectFrame* frame = AddMFrame(*graphic);
        // A new frame made its options by the schema.
        EXPECT_TRUE(frame->FrameProperties()->CheckGetOldElevation);
        for (const auto& [align, user, start] : row.Sequences)
            AddDataSequence(*frame, align, user, start);
        // Removes the options that the new frame made for itself, so the stored document has none,
        // as one from before these options existed.
        if (!row.StoredOptions)
            frame->FrameProperties()->FreeObject(TKClass_MObjectFrameProperties::ObjFrameElevation);
        TKOwned<TKClass_Graphic> opened = SaveAndOpen(*graphic);
        TKClass_MObjectFrame* read = FirstMFrame(*opened);
        ASSERT_NE(read, nullptr);
        // Tells after opening whether the options came from the document. When it is false, they
        // had to be taken from a data sequence.
        EXPECT_EQ(read->FrameProperties()->CheckGetOldElevation, !row.StoredOptions);
        const TKClass_MObjectFrameElevation* options = read->FrameElevation();
        EXPECT_EQ(options->AlignElevation(), row.Align);
        EXPECT_EQ(options->UserStartElevation(), row.User);
        EXPECT_DOUBLE_EQ(options->StartElevation(), row.Start);
    }
}

TEST_F(MObjectFrameTest, PassesOverTheObjectFramesOfAGraphic)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    TKClass_GraphicObjects* objects = graphic->GetGraphicObjects();
    TKClass_MObjectFrame* first = AddMFrame(*graphic);
    TKClass_MObjectFrame* second = AddMFrame(*graphic);
    TKClass_GraphicGroup* plain = AddPlainGroup(*objects, 0, 0, 500, 500);
    TKClass_KindColumn* text = AddColumn(*first, KLOT_ESCText, 10, 10, 100, 100);
    text->HasSelectorContent = true;
    TKClass_KindColumn* plainText = AddColumn(*first, KLOT_ESCText, 10, 10, 100, 100);
    TKClass_KindColumn* picture1 = AddColumn(*first, KLOT_EVarPict, 10, 10, 100, 100);
    TKClass_KindColumn* picture2 = AddColumn(*second, KLOT_EVarPict, 10, 10, 100, 100);
    TKClass_KindColumn* outside = AddColumn(*plain, KLOT_EVarPict, 10, 10, 100, 100);
    // Ready to take a map, but it lies in a plain group. If the graphic asked groups that are no
    // object frames, this column would answer and be counted.
    outside->MapAnswer = true;

    const qint32 texts = text->Calculations;
    const qint32 plainTexts = plainText->Calculations;
    objects->RecalcSelectorContentTextElements();
    // Only the text that shows selector content is calculated again; the other text in the same
    // frame keeps its count.
    EXPECT_GT(text->Calculations, texts);
    EXPECT_EQ(plainText->Calculations, plainTexts);

    // Both pictures are asked and neither takes the map, so the result is false. After the switch
    // below the second one answers, which is enough for true.
    EXPECT_FALSE(objects->EGIS_RefreshMapADC(nullptr, 3, false));
    picture2->MapAnswer = true;
    EXPECT_TRUE(objects->EGIS_RefreshMapADC(nullptr, 3, false));
    EXPECT_EQ(outside->MapCalls, 0);

    // The second frame's picture takes the map: that frame and the later ones are loaded from the
    // node with every link type allowed; the first keeps its hits.
    SetHits(*first, {7});
    TAddingNode node;
    // Copies only the base part of the node. The hits and the counter of the double aren't touched
    // by it, so the hits can be set before or after.
    static_cast<TRecordingGraphicDataNode&>(node) = Node(kgdnk_Object);
    node.Hits = {8, 10};
    EXPECT_TRUE(objects->EGIS_AssignMapADC(nullptr, 1, &node));
    // The first picture is asked again on each of the three calls, as it never takes the map and
    // the search goes on to the second frame.
    EXPECT_EQ(picture1->MapCalls, 3);   // two refreshes and the assignment
    // The node is asked once, for the second frame only. The first lies in front of the picture
    // that took the map, so it keeps hit 7 and its link options.
    EXPECT_EQ(node.Adds, 1);
    EXPECT_EQ(HitIdents(*first), (QStringList{u"PRJ0010007???000"_s}));
    EXPECT_EQ(HitIdents(*second), (QStringList{u"PRJ0010008???000"_s, u"PRJ0010010???000"_s}));
    EXPECT_TRUE(second->FrameParams()->ObjectFrameLinkOptions()->LinkProject());
    EXPECT_FALSE(first->FrameParams()->ObjectFrameLinkOptions()->LinkProject());
}

TEST_F(MObjectFrameTest, QuickLayoutsSelectTheObjectOfEveryTopLevelMultiObjectFrame)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    TKClass_MObjectFrame* first = AddMFrame(*graphic);
    TKClass_MObjectFrame* second = AddMFrame(*graphic);
    // A group without a selected object among the top-level elements, to show that the pass over
    // the graphic copes with other kinds of elements.
    AddPlainGroup(*graphic->GetGraphicObjects(), 0, 0, 500, 500);
    graphic->QView_SetSelectedObjectIDsToMFrames(u"PRJ0010008???000"_s);
    EXPECT_EQ(first->MFrameCurrentSelectedObjectINVID(), u"PRJ0010008???000"_s);
    EXPECT_EQ(second->MFrameCurrentSelectedObjectINVID(), u"PRJ0010008???000"_s);
    // An empty identifier is passed on as well and takes the selection back.
    graphic->QView_SetSelectedObjectIDsToMFrames(QString());
    EXPECT_EQ(first->MFrameCurrentSelectedObjectINVID(), QString());

    // Only a data sequence drawing the series of all objects is redrawn.
    AddDataSequence(*second, false, false, 0);
    auto* sequence = ObjectAs<TKStandIn_DataSequence>(second->GroupObjects()->Element(0));
    ASSERT_NE(sequence, nullptr);
    // The data sequence is there but doesn't draw all series, so nothing is redrawn and the answer
    // is false. The count taken below shows that the second call really calculates it.
    EXPECT_FALSE(graphic->QView_RedrawAllMFrameDataSequences());
    sequence->DrawsAllSeries = true;
    const qint32 before = sequence->Calculations;
    EXPECT_TRUE(graphic->QView_RedrawAllMFrameDataSequences());
    EXPECT_GT(sequence->Calculations, before);
}

// ---------------------------------------------------------------------------------------------
// Binding

TEST_F(MObjectFrameTest, NodesOfTheObjectManagerBindTheFrame)
{
    const struct {
        const char* Name;
        TKGraphicDataNodeKind Kind;
        // The two link options decide whether a project or a database node may bind the frame.
        // Without permission the frame ends with no hits and no database, connected to result
        // objects. Object and query nodes bring hits and don't need either option.
        bool LinkProject;
        bool LinkDatabase;
        QList<qint32> NodeHits;
        TKL_MFrameConType Connection;
        qint32 Count;
        bool HasDatabase;
    } rows[] = {
        {"object node", kgdnk_Object, false, false, {8}, KLMCon_ResultObjects, 1, true},
        {"query node", kgdnk_Other, false, false, {7, 8, 10}, KLMCon_ResultObjects, 3, true},
        {"project node with link", kgdnk_Project, true, false, {}, KLMCon_Project, 0, true},
        {"project node without link", kgdnk_Project, false, false, {}, KLMCon_ResultObjects, 0, false},
        {"database node with link", kgdnk_Database, false, true, {}, KLMCon_Database, 0, true},
        {"database node without link", kgdnk_Database, false, false, {}, KLMCon_ResultObjects, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
        TKClass_MObjectFrame* frame = AddMFrame(*graphic);
        TKClass_KindColumn* column = AddUser(*frame, {1});
        // An old hit that no row brings back. It must be gone after the binding, as the node is
        // not appended.
        SetHits(*frame, {9});
        frame->FrameParams()->ObjectFrameLinkOptions()->SetLinkProject(row.LinkProject);
        frame->FrameParams()->ObjectFrameLinkOptions()->SetLinkDatabase(row.LinkDatabase);
        TAddingNode node;
        static_cast<TRecordingGraphicDataNode&>(node) = Node(row.Kind);
        node.Hits = row.NodeHits;
        const qint32 before = column->Calculations;
        frame->DATA_DataFromKOM(&node, false);
        // The node is asked for hits whatever its kind; a project or database node simply has none
        // to give.
        EXPECT_EQ(node.Adds, 1);
        EXPECT_EQ(frame->ConnectionType(), row.Connection);
        EXPECT_EQ(frame->GetMFrameObjectCount(), row.Count);
        EXPECT_FALSE(Loaded(*frame, 9));
        EXPECT_EQ(frame->GetGroupDataBase() != nullptr, row.HasDatabase);
        // Even when the node leaves the frame empty the children are calculated anew, or they
        // would go on showing the old object.
        EXPECT_GT(column->Calculations, before);
        ASSERT_NE(frame->SQuery(), nullptr);
        EXPECT_EQ(frame->SQuery()->QueryName(), u"All boreholes"_s);
        // The children name the source query by this text, and it leads to the query that the node
        // brought along.
        EXPECT_EQ(frame->GetGroupSourceQuery(u"->utqrep"_s), frame->SQuery());
    }

    // Appending keeps the hits.
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    TKClass_MObjectFrame* frame = AddMFrame(*graphic);
    SetHits(*frame, {7});
    TAddingNode node;
    static_cast<TRecordingGraphicDataNode&>(node) = Node(kgdnk_Object);
    node.Hits = {8};
    // With appending the hit 8 is placed behind the existing 7, and the order of the hits is kept.
    frame->DATA_DataFromKOM(&node, true);
    EXPECT_EQ(HitIdents(*frame), (QStringList{u"PRJ0010007???000"_s, u"PRJ0010008???000"_s}));
}

TEST_F(MObjectFrameTest, ResultsAndDatabasesBindTheFrame)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    TKClass_MObjectFrame* frame = AddMFrame(*graphic);
    AddUser(*frame, {0});
    frame->FrameElevation()->SetAlignElevation(true);
    TKOwned<TKClass_KQResult> result = TK_Kolvex::CreateRoot<TKClass_KQResult>();
    result->CheckAddProject(*Params());
    result->GetObjects()->AddLocationObject(kProject, 8, u"B 8"_s);
    result->GetObjects()->AddLocationObject(kProject, 10, u"B 10"_s);
    // Passes a result and its query without any node. The fourth argument is the one for
    // appending, here off and further down on.
    frame->DATA_DataFromKQResult(result.get(), NodeQuery.get(), nullptr, false, true);
    EXPECT_EQ(frame->GetMFrameObjectCount(), 2);
    EXPECT_EQ(frame->ConnectionType(), KLMCon_ResultObjects);
    ASSERT_NE(frame->SQuery(), nullptr);
    // Only the pointer differs from the query passed in: the frame holds a query of its own and
    // doesn't depend on the life of the other.
    EXPECT_NE(frame->SQuery(), NodeQuery.get());
    // The column uses all hits, so the level is the higher one of object 8 with 120.25 and object
    // 10 with 95.
    EXPECT_DOUBLE_EQ(frame->MaxElevation, 120.25);
    EXPECT_EQ(frame->GetGroupProject(), Project);
    EXPECT_EQ(frame->GetGroupDataBase(), Db);
    // The frame keeps its own copy.
    result->Clear();
    EXPECT_EQ(frame->GetMFrameObjectCount(), 2);

    // Appending adds only what is missing.
    TKOwned<TKClass_KQResult> more = TK_Kolvex::CreateRoot<TKClass_KQResult>();
    more->CheckAddProject(*Params());
    more->GetObjects()->AddLocationObject(kProject, 10, u"B 10"_s);
    more->GetObjects()->AddLocationObject(kProject, 7, u"B 7"_s);
    // Object 10 is already there and is not added twice; 7 is new, so two hits become three. The
    // missing query leaves the one from the first binding in place.
    frame->DATA_DataFromKQResult(more.get(), nullptr, nullptr, true, false);
    EXPECT_EQ(frame->GetMFrameObjectCount(), 3);
    EXPECT_NE(frame->SQuery(), nullptr);

    // Refreshing reloads what is used; clearing drops everything.
    frame->RefreshData(false);
    EXPECT_TRUE(Loaded(*frame, 7));
    // Takes away hits, source query, loaded objects and the database, so the following connection
    // starts from an empty frame.
    frame->ClearData(nullptr, true);
    EXPECT_EQ(frame->GetMFrameObjectCount(), 0);
    EXPECT_EQ(frame->SQuery(), nullptr);
    EXPECT_EQ(frame->LoadedSVs()->Count(), 0);
    EXPECT_EQ(frame->GetGroupDataBase(), nullptr);

    frame->DATA_SetDatabaseConnection(Db);
    EXPECT_EQ(frame->ConnectionType(), KLMCon_Database);
    EXPECT_EQ(frame->GetGroupDataBase(), Db);
    EXPECT_EQ(frame->GetIconImageIndex(), 147);
}

TEST_F(MObjectFrameTest, CopiedGraphicsRenumberTheHitsOfTheCopiedObject)
{
    // The hits are the location 7 and a measurement point of 8 in PRJ001, and the location 9 in
    // OTHER1. With the old number -1 only the project changes. With 8 and 12 the point moves along
    // with its object, to "PRJ0020012FIL001". In the last row the 9 does match, but in another
    // project than the copied one, so it stays.
    const struct {
        const char* Name;
        qint32 OldLocID;
        qint32 NewLocID;
        QStringList Idents;
    } rows[] = {
        {"another project", -1, 0, {u"PRJ0020007???000"_s, u"PRJ0020008FIL001"_s, u"OTHER10009???000"_s}},
        {"the copied object", 8, 12, {u"PRJ0020007???000"_s, u"PRJ0020012FIL001"_s, u"OTHER10009???000"_s}},
        {"an object of another project", 9, 12, {u"PRJ0020007???000"_s, u"PRJ0020008FIL001"_s, u"OTHER10009???000"_s}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
        TKClass_MObjectFrame* frame = AddMFrame(*graphic);
        SetHits(*frame, {7, -8});
        TKOwned<TKClass_ProjectParams> other = Params();
        other->SetPrjID(u"OTHER1"_s);
        frame->FrameElements()->CheckAddProject(*other);
        frame->FrameElements()->GetObjects()->AddLocationObject(u"OTHER1"_s, 9, u"O 9"_s);
        TKOwned<TKClass_ProjectParams> destination = Params(u"DB2"_s);
        destination->SetPrjID(u"PRJ002"_s);
        // Source and destination are compared by project. Hits of PRJ001 go to PRJ002, while those
        // of OTHER1 keep their project, whatever the location numbers say.
        frame->ExchangeGraphicLinks(*Params(), *destination, row.OldLocID, row.NewLocID);
        EXPECT_EQ(HitIdents(*frame), row.Idents);
        const TKClass_ProjectList* projects = frame->FrameElements()->GetProjects();
        // The list of projects has to follow the hits: the new project stands there with the
        // database DB2, and the old one is gone.
        ASSERT_NE(projects->FindProjectParams(u"PRJ002"_s), nullptr);
        EXPECT_EQ(projects->FindProjectParams(u"PRJ002"_s)->PrjDatabaseName(), u"DB2"_s);
        EXPECT_EQ(projects->FindProjectParams(kProject), nullptr);
    }

    // The database names: forced, or only where the stored one is not configured.
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    TKClass_MObjectFrame* frame = AddMFrame(*graphic);
    SetHits(*frame, {7});
    TKOwned<TKClass_ProjectParams> gone = Params(u"GoneDB"_s);
    gone->SetPrjID(u"PRJ005"_s);
    frame->FrameElements()->CheckAddProject(*gone);
    // Not forced: PRJ001 lies in a configured database and keeps it, while PRJ005 refers to
    // "GoneDB", which isn't configured, and gets "ADC". The forced call below changes PRJ001 too.
    frame->CheckExchangeDataBaseLinks(u"ADC"_s, false);
    const TKClass_ProjectList* projects = frame->FrameElements()->GetProjects();
    EXPECT_EQ(projects->FindProjectParams(kProject)->PrjDatabaseName(), kDatabase);
    EXPECT_EQ(projects->FindProjectParams(u"PRJ005"_s)->PrjDatabaseName(), u"ADC"_s);
    frame->CheckExchangeDataBaseLinks(u"ADC"_s, true);
    EXPECT_EQ(projects->FindProjectParams(kProject)->PrjDatabaseName(), u"ADC"_s);
}

// ---------------------------------------------------------------------------------------------
// The master frame query

TEST_F(MObjectFrameTest, MasterFrameQueryOfASingleObjectFrame)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    auto* frame = ObjectAs<TKClass_SObjectFrame>(
        graphic->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_SObjectFrame>()));
    TKO_PortalData request;
    request.ObjectIDs.Add(u"PRJ0010008BOR000"_s);
    // An identifier in the request settles the object at once, so no query runs. The type "BOR000"
    // plays no part in finding the location 8.
    frame->DATA_ExecuteMasterFrameQuery(Db, &request);
    EXPECT_EQ(frame->ConnectionType(), KLSCon_Link);
    EXPECT_EQ(frame->FrameParams()->LocationID(), 8);
    ASSERT_NE(frame->GetFirstFrameObject(), nullptr);
    EXPECT_EQ(frame->GetFirstFrameObject()->LoadedObject()->GENDATA_GetShortName(), u"B 8"_s);
    EXPECT_TRUE(TKRecordingKQQuery::Runs.isEmpty());
    EXPECT_EQ(TKRecordingKQQuery::Live, LiveQueries);

    // Identifiers of another form are dropped with a line; without identifiers and frame query
    // the frame is bound to the database alone.
    TKO_PortalData invalid;
    // The first identifier has letters where the four digits of the number belong. The second
    // begins like a valid one but goes on behind it, so the form must be checked over the whole
    // text and not just at its start.
    invalid.ObjectIDs.Add(u"PRJ001ABCDBOR000"_s);
    invalid.ObjectIDs.Add(u"PRJ0010008BOR000' OR '1'='1"_s);
    frame->DATA_ExecuteMasterFrameQuery(Db, &invalid);
    EXPECT_EQ(frame->ConnectionType(), KLSCon_Database);
    EXPECT_EQ(frame->GetGroupDataBase(), Db);
    // One line for each refused identifier; the run itself goes on and ends with the plain
    // database connection.
    ASSERT_EQ(graphic->ExceptionStack.size(), 2);
    EXPECT_TRUE(graphic->ExceptionStack.at(0).contains(u"PRJ001ABCDBOR000 is not a valid Object-ID."_s));

    // A frame query with a runnable template: its first hit.
    TKRecordingKQQuery::Found = {10, 7};
    auto* query = ObjectAs<TKClass_KQSingleQuery>(frame->GetFrameQueries()->AddSingleQuery());
    query->SetQueryName(u"Deep"_s);
    frame->DATA_ExecuteMasterFrameQuery(Db, nullptr);
    EXPECT_EQ(frame->ConnectionType(), KLSCon_Link);
    EXPECT_EQ(frame->FrameParams()->LocationID(), 10);
    EXPECT_EQ(TKRecordingKQQuery::Runs, (QStringList{u"type 1, queries 1, first Deep, options 4"_s}));
    // The query created for the run has been freed again, after its result was taken over.
    EXPECT_EQ(TKRecordingKQQuery::Live, LiveQueries);
}

TEST_F(MObjectFrameTest, MasterFrameQueryOfAMultiObjectFrame)
{
    const struct {
        const char* Name;
        QStringList ObjectIDs;
        // Adds two frame queries, of which only the first, "Deep", may run. The recorded line
        // proves it by name and by the count of one query.
        bool FrameQuery;
        const char* PrjIDField;
        const char* LocIDField;
        const char* INVIDField;
        QStringList Runs;
        QStringList Hits;
        TKL_MFrameConType Connection;
    } rows[] = {
        {"identifiers", {u"PRJ0010007BOR000"_s, u"bad"_s, u"PRJ0010010FIL001"_s}, true, "", "", "INVID", {},
         {u"PRJ0010007BOR000"_s, u"PRJ0010010FIL001"_s}, KLMCon_ResultObjects},
        {"objects template", {}, true, "T.PRJ_ID", "T.LOCID", "", {u"type 0, queries 1, first Deep, options 4"_s},
         {u"PRJ0010008???000"_s, u"PRJ0010010???000"_s}, KLMCon_ResultObjects},
        {"measurement-point template", {}, true, "", "", "T.INVID", {u"type 1, queries 1, first Deep, options 4"_s},
         {u"PRJ0010008???000"_s, u"PRJ0010010???000"_s}, KLMCon_ResultObjects},
        {"template without result fields", {}, true, "", "", "", {}, {}, KLMCon_Database},
        {"no frame query", {}, false, "", "", "", {}, {}, KLMCon_Database},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKRecordingKQQuery::Runs.clear();
        // Set in every row, also where no query may run. Hits 8 and 10 in a frame would therefore
        // give away an unexpected run.
        TKRecordingKQQuery::Found = {8, 10};
        TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
        TKClass_MObjectFrame* frame = AddMFrame(*graphic);
        // The frame starts with a project connection, so each row also shows that the master query
        // replaces it.
        frame->FrameParams()->SetConnectionType(KLMCon_Project);
        frame->FrameParams()->ProjectParams()->AssignClass(Params().get());
        if (row.FrameQuery) {
            TKClass_KQTemplateDestFields* dest = AddFrameQuery(*frame, u"Deep"_s)->GetTemplateDef()->GetTemplateDestFields();
            dest->SetDestPRJIDField(QString::fromLatin1(row.PrjIDField));
            dest->SetDestLOCIDField(QString::fromLatin1(row.LocIDField));
            dest->SetDestINVIDField(QString::fromLatin1(row.INVIDField));
            AddFrameQuery(*frame, u"Shallow"_s);
        }
        TKO_PortalData request;
        for (const QString& id : row.ObjectIDs)
            request.ObjectIDs.Add(id);
        frame->DATA_ExecuteMasterFrameQuery(Db, &request);
        EXPECT_EQ(TKRecordingKQQuery::Runs, row.Runs);
        EXPECT_EQ(TKRecordingKQQuery::Live, LiveQueries);
        EXPECT_EQ(HitIdents(*frame), row.Hits);
        EXPECT_EQ(frame->ConnectionType(), row.Connection);
        EXPECT_EQ(frame->GetGroupDataBase(), Db);
    }
}

TEST_F(MObjectFrameTest, TheMasterQueryIsFreedWhenItFails)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    TKClass_MObjectFrame* frame = AddMFrame(*graphic);
    AddFrameQuery(*frame, u"Deep"_s);
    TKRecordingKQQuery::Fail = true;
    // The error must reach the caller. The count of live queries below shows that the query was
    // freed on the way out and not only after a good run.
    EXPECT_THROW(frame->DATA_ExecuteMasterFrameQuery(Db, nullptr), std::runtime_error);
    EXPECT_EQ(TKRecordingKQQuery::Runs.size(), 1);
    EXPECT_EQ(TKRecordingKQQuery::Live, LiveQueries);
    // A plain group has no master query.
    TKClass_GraphicGroup* group = AddPlainGroup(*graphic->GetGraphicObjects(), 0, 0, 100, 100);
    // The double would still throw here, so a call that returns and leaves the count of runs at 1
    // has started no query.
    group->DATA_ExecuteMasterFrameQuery(Db, nullptr);
    EXPECT_EQ(TKRecordingKQQuery::Runs.size(), 1);
}

TEST_F(MObjectFrameTest, AProjectNodeRunsTheMasterQuery)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    TKClass_MObjectFrame* frame = AddMFrame(*graphic);
    // Without this a new frame doesn't take a project node, as the rows without link in
    // NodesOfTheObjectManagerBindTheFrame show.
    frame->DATA_AllowAllLinkTypes();
    AddFrameQuery(*frame, u"Deep"_s);
    TKRecordingKQQuery::Found = {7, 8};
    // The node gets no hits of its own, so the two objects below can come only from the frame
    // query.
    TAddingNode node;
    static_cast<TRecordingGraphicDataNode&>(node) = Node(kgdnk_Project);
    frame->DATA_DataFromKOM(&node, false);
    EXPECT_EQ(TKRecordingKQQuery::Runs.size(), 1);
    EXPECT_EQ(HitIdents(*frame), (QStringList{u"PRJ0010007???000"_s, u"PRJ0010008???000"_s}));
    // The hits of the query replace the project connection.
    EXPECT_EQ(frame->ConnectionType(), KLMCon_ResultObjects);
}

// ---------------------------------------------------------------------------------------------
// The portal check

TEST_F(MObjectFrameTest, PortalCheckOfTheFrameQueries)
{
    const struct {
        const char* Name;
        QStringList Sources;
        // The sources that each child uses, one list for each child. A child names a source with
        // an arrow in front, "-> A" for the frame query "A".
        QList<QStringList> Children;
        QStringList Protocol;
    } rows[] = {
        {"unused and missing",
         {u"A"_s, u"B"_s, u"C"_s},
         {{u"-> A"_s}, {u"-> D"_s, u"-> A"_s}},
         {u"- The frame query '-> B' is not used as data source."_s,
          u"- The frame query '-> C' is not used as data source."_s,
          u"- The data source of the frame query '-> D' used in the graphic element does not exist."_s}},
        {"the first source is never reported", {u"A"_s, u"B"_s}, {{u"-> B"_s}}, {}},
        {"a single source", {u"A"_s}, {{}}, {}},
        {"no source", {}, {{u"-> X"_s}, {u"-> X"_s}},
         {u"- The data source of the frame query '-> X' used in the graphic element does not exist."_s}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
        TKClass_MObjectFrame* frame = AddMFrame(*graphic);
        for (const QString& source : row.Sources)
            AddFrameQuery(*frame, source);
        for (const QStringList& names : row.Children)
            AddUser(*frame, {1})->UsedDataSources = names;
        TStringList protocol;
        // Works on the stored names alone; neither hits nor a database connection are set up for
        // it.
        frame->PORTAL_CheckGraphic(protocol);
        EXPECT_EQ(protocol.ToQStringList(), row.Protocol);
    }
}

// ---------------------------------------------------------------------------------------------
// Quick-view settings of the frame

TEST_F(MObjectFrameTest, VerticalScaleSetting)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(true);
    TKClass_MObjectFrame* frame = AddMFrame(*graphic);
    TKOwned<TKClass_QVC_ScaleParamsVerScale> setting = TK_Kolvex::CreateRoot<TKClass_QVC_ScaleParamsVerScale>();
    EXPECT_EQ(setting->Scale(), 100u);
    // Without depth columns no frame handles it, nor does a plain group.
    EXPECT_EQ(frame->QView_IAmQVClassHandler(setting.get()), nullptr);
    TKClass_GraphicGroup* group = AddPlainGroup(*graphic->GetGraphicObjects(), 0, 0, 500, 500);
    // The group now has a depth column but is no multi-object frame, so it still refuses the
    // setting. The frame refuses it above for the opposite reason, as it has no such column yet.
    AddColumn(*group, KLOT_EDinCol, 10, 10, 100, 100);
    EXPECT_EQ(group->QView_IAmQVClassHandler(setting.get()), nullptr);
    EXPECT_FALSE(group->QView_PrepareConfigClass(setting.get()));

    TKClass_KindColumn* column = AddUser(*frame, {1});
    ASSERT_EQ(frame->QView_IAmQVClassHandler(setting.get()), frame);
    TKClass_ScaleParams* scale = frame->GetGroupScaleProperties();
    // The setting has a scale of 100 by itself, so the copied unit name is the better proof that
    // it was filled from the frame.
    scale->SetScale(100);
    scale->SetScaleUnitFactor(scuf_cmft);
    scale->SetUserBreak(true);
    scale->SetUserBreakBy(10);
    ASSERT_TRUE(frame->QView_PrepareConfigClass(setting.get()));
    EXPECT_EQ(setting->Scale(), 100u);
    EXPECT_EQ(setting->ScaleUnitFactorName, u"cm/ft"_s);
    setting->SetScale(200);
    const qint32 before = column->Calculations;
    // The scale goes from 100 to 200, and the user's break is changed in the same proportion, from
    // 10 to 20. The column is calculated again at once, as its drawing depends on both.
    frame->QView_DoPropChange(setting.get(), 206);
    EXPECT_EQ(scale->Scale(), 200u);
    EXPECT_DOUBLE_EQ(scale->UserBreakBy(), 20.0);
    EXPECT_GT(column->Calculations, before);
}

TEST_F(MObjectFrameTest, StartElevationSettingNeedsBothOptions)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(true);
    TKClass_MObjectFrame* frame = AddMFrame(*graphic);
    TKOwned<TKClass_QVC_MFrameStartElevation> setting = TK_Kolvex::CreateRoot<TKClass_QVC_MFrameStartElevation>();
    TKClass_MObjectFrameElevation* options = frame->FrameElevation();
    options->SetStartElevation(80);
    // Every combination except both options on. In each of them the frame is no handler, fills
    // nothing in and ignores a change.
    for (const auto& [align, user] : {std::pair{false, false}, std::pair{true, false}, std::pair{false, true}}) {
        options->SetAlignElevation(align);
        options->SetUserStartElevation(user);
        EXPECT_EQ(frame->QView_IAmQVClassHandler(setting.get()), nullptr);
        EXPECT_FALSE(frame->QView_PrepareConfigClass(setting.get()));
        // A value different from the stored 80. If the frame took the change without checking its
        // options, 55 would show up in them.
        setting->SetStartElevation(55);
        frame->QView_DoPropChange(setting.get(), 203);
        EXPECT_DOUBLE_EQ(options->StartElevation(), 80.0);
    }
    options->SetAlignElevation(true);
    options->SetUserStartElevation(true);
    EXPECT_EQ(frame->QView_IAmQVClassHandler(setting.get()), frame);
    EXPECT_TRUE(frame->QView_PrepareConfigClass(setting.get()));
    // The setting still held 55 from the loop, so 80 proves that preparing it copies the value of
    // the frame.
    EXPECT_DOUBLE_EQ(setting->StartElevation(), 80.0);
    setting->SetStartElevation(125.5);
    frame->QView_DoPropChange(setting.get(), 203);
    double elevation = 0;
    // The frame has no hits at all, and the user's start elevation still holds.
    EXPECT_TRUE(frame->MFrameElevation(elevation));
    EXPECT_DOUBLE_EQ(elevation, 125.5);
}

} // namespace
} // namespace TK_MObjectFrame_test
