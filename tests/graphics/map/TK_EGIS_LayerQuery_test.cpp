// The query layer over a SQLite project database with two projects: boreholes with coordinates
// (no class data) and routes whose class-data table holds a line and a polygon, queried by the
// program's object queries (object type, sequence, group, template, user join) and built in a
// map document through its loader thread, completely, or with a database of one request at a
// time; its attributes, selection marks, identifier index, errors and stream.
#include "graphics/map/TK_EGIS_LayerQuery.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/KolvexMessages.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexApplication.h"
#include "db/project/KOMNodeQueries.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjectTypeDefs.h"
#include "documents/TADC_EGISMapInfo.h"
#include "graphics/document/TK_Picture.h"
#include "db/project/TK_Databases.h"
#include "db/project/TK_KQResult.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/coordinates/TEGISFormatConverter.h"
#include "graphics/map/GisHierarchy.h"
#include "graphics/map/GraphicsMapStart.h"
#include "graphics/map/TEGISKitLayer.h"
#include "graphics/map/TEGISViewer.h"
#include "graphics/map/TK_EGIS_Layers.h"
#include "graphics/map/TK_EGIS_Map.h"
#include "graphics/map/TK_EGIS_MapSettings.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/TK_WorldPoints3D.h"
#include "projects/TK_KolvexObject.h"
#include "projects/ProjectsStart.h"
#include "queries/object/QueriesObjectStart.h"
#include "queries/object/TK_EGIS_LayerConfig.h"
#include "queries/object/TK_EGIS_ObjectMethod.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_KQQuery.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_KQWhere.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "core/util/DateUtils.h"
#include "db/connection/KDO_ADOConnection.h"
#include "tests/projects/TK_DatabaseProject_fixture.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_EGIS_LayerQuery_test {
namespace {

// A stored object of the class data: object type (property 1) and 3-D point list (2).
class TKTest_ShapeObject : public TK_Kolvex {
    TK_DECLARE_CLASS(TKTest_ShapeObject, TK_Kolvex)
public:
    // The id under which RegisterClasses registers this class. It has to differ from the 9021 of
    // the node class below, since both are registered in the same fixture.
    static constexpr quint16 TestClassID = 9020;
    // The index 2 is the property number that InitProperties gives the point list, so the two have
    // to change together.
    TKClass_WorldPoints3D* Points() const { return GetObjectAs<TKClass_WorldPoints3D>(2); }

protected:
    TKTest_ShapeObject() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // The numbers 1 and 2 are a contract inside this document: AddShape writes the object kind
        // into property 1, and Points() reads property 2. Renumbering one side alone would store
        // shapes whose kind or points are looked for in the wrong place.
        InitProperty(ClassOf<TK_PropertyWord16>(), 1);
        InitKolvexClass(ClassOf<TKClass_WorldPoints3D>(), 2);
    }
};

// An object-manager node of the tests: its caption; the installed handler gives its query.
class TKTest_QueryNode : public TK_Kolvex {
    TK_DECLARE_CLASS(TKTest_QueryNode, TK_Kolvex)
public:
    static constexpr quint16 TestClassID = 9021;
    // The map takes the name of a new layer from here: the node test expects a layer called "All
    // boreholes", which is the caption, and not "Two parts", which is the name of the query.
    QString UserClassName() const override { return Caption; }
    QString Caption;
    // The node owns the query, and the handler installed by the test hands out a plain pointer to
    // it. Assigning a new query destroys the former one, so a pointer got earlier must not be used
    // after that.
    TKOwned<TKClass_KQQuery> Query;

protected:
    TKTest_QueryNode() = default;
};

// Adds a table structure whose description and name are both the given descriptor. Type decides
// whether the table counts as class data: DefineTypes passes TypeEGISClassData for tables with
// drawn shapes and 1 for an ordinary one.
TKClass_TableStructure* addStructure(IKolvexObjectTypeDefinitions& Types, const QString& Descriptor, quint16 Type)
{
    auto* structure = static_cast<TKClass_TableStructure*>(
        Types.GetTableStructures()->AddClassToCollection(TK_KolvexClass::Of<TKClass_TableStructure>()));
    structure->Description()->SetTab_Desc(Descriptor);
    structure->Description()->SetTab_Name(Descriptor);
    structure->Description()->SetTab_Type(Type);
    // LOCID is the one field defined here, and it is also one of the two columns by which the
    // class-data join connects the table with the register of objects.
    structure->FieldDefs()->AddField(u"LOCID"_s, u"N"_s, 4, 0, 1, 3, u"Object"_s);
    return structure;
}

// Fixture with a fresh database, an application root, a map and a viewer for each test.
// SetUpDatabase fills the data, AddLayer makes a query layer in the map, Build runs it to its end,
// and Shapes reads what was drawn. Counts in the tests rest on this data: two boreholes and two
// routes in PRJ001, and one borehole in PRJ002.
class QueryLayerTest : public DatabaseProjectFixture {
protected:
    void RegisterClasses() override
    {
        DatabaseProjectFixture::RegisterClasses();
        // The class ids may already be taken by the registration of the base fixture or of the
        // graphics map, so they are looked up first and registered only when absent.
        if (!GetKolvexClass(EGISClassDataClassID))
            RegisterModelClass<TKClass_EGISClassData>(EGISClassDataClassID);
        RegisterGraphicsMapClasses();
        // The list class stands for both: if it is known, the class of the single point is taken
        // as registered too.
        if (!GetKolvexClass(WorldPoints3DClassID)) {
            RegisterModelClass<TKClass_WorldPoint3D>(WorldPoint3DClassID);
            RegisterModelClass<TKClass_WorldPoints3D>(WorldPoints3DClassID);
        }
        RegisterModelClass<TKTest_ShapeObject>(TKTest_ShapeObject::TestClassID);
        RegisterModelClass<TKTest_QueryNode>(TKTest_QueryNode::TestClassID);
    }
    void SetUp() override
    {
        // An exception of the database layer carries a stack of messages. Catching it here turns
        // the whole stack into the text of a fatal failure, where the test framework by itself
        // would not print those lines.
        try {
            SetUpDatabase();
        } catch (const std::exception& e) {
            QStringList lines;
            GetErrorLines(e, lines);
            FAIL() << lines.join(u"\n"_s).toStdString();
        }
    }
    void SetUpDatabase()
    {
        // The object-type services are installed before the base fixture opens its database, and
        // TearDown removes them after the base fixture has closed it, so they outlive the database
        // on both sides.
        InstallObjectTypeServices();
        DatabaseProjectFixture::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function only. Without
        // this check the code below would go on with a database that may not be open.
        if (IsSkipped() || HasFatalFailure())
            return;
        Db().PRJMAN_Prepare();
        Db().PRJMAN_HandleProjectParams(2, *Project().ProjectParams());
        // The second project lets the tests tell a layer restricted to one project from one over
        // the whole database: boreholes of PRJ001 give two shapes, those of both projects three.
        TKOwned<TKClass_ProjectParams> second = TK_Kolvex::Create<TKClass_ProjectParams>();
        second->SetPrjID(u"PRJ002"_s);
        second->SetPrjName(u"Second"_s);
        Db().PRJMAN_HandleProjectParams(2, *second);
        DefineTypes();
        // The numbers 1 to 4 are the LOCIDs within the project, and the last two arguments are the
        // coordinates. The routes are added without coordinates, so their geometry can come from
        // the class-data table alone.
        AddObject(u"PRJ001"_s, 1, u"BOHRUNG"_s, u"PRJ0010001BRG000"_s, u"B1"_s, 0, 3500100, 5800100);
        AddObject(u"PRJ001"_s, 2, u"BOHRUNG"_s, u"PRJ0010002BRG000"_s, u"B2"_s, 0, 3500200, 5800250);
        AddObject(u"PRJ001"_s, 3, u"TRASSE"_s, u"PRJ0010003TRS000"_s, u"Road"_s);
        AddObject(u"PRJ001"_s, 4, u"TRASSE"_s, u"PRJ0010004TRS000"_s, u"Field"_s);
        AddObject(u"PRJ002"_s, 1, u"BOHRUNG"_s, u"PRJ0020001BRG000"_s, u"C1"_s, 0, 10, 20);
        // The class-data table is created by hand with the columns the layer needs: PRJ_ID and
        // LOCID for the join and EGISCLSDAT for the stored shape.
        Run(u"CREATE TABLE %1 (PRJ_ID VARCHAR(6), LOCID INTEGER, INVID VARCHAR(16), EGISCLSDAT BLOB)"_s.arg(
            T(u"LOC_GISDATA"_s)));
        // The LOCIDs 3 and 4 repeat those of Road and Field above; a different number would find
        // no partner in the join and the shape would be missing from the layer.
        AddShape(3, u"PRJ0010003TRS000"_s, KLOT_ELine, {{0, 0}, {100, 0}, {100, 50}});
        AddShape(4, u"PRJ0010004TRS000"_s, KLOT_EPolyLine, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        InstallProjectsServices();
        // The application root is set before the list of databases is used in the next step, and
        // TearDown clears the root before it destroys the application, so the root does not point
        // to a destroyed object.
        FApplication = TK_Kolvex::CreateRoot<TKClass_KolvexApplication>();
        SetKolvexApplicationRoot(FApplication.get());
        // Layers find their source database by name in this list. Without the entry a build ends
        // with message 2729, which the failure test brings about by deleting it.
        GetDatabases()->AddAnDB(ADO_DataBase, Db().DatabaseName(), QString(), false);
        Map = TK_Kolvex::CreateRoot<TKClass_EGIS_Map>();
        // The map holds plain pointers to the database and the viewer and owns neither. That is
        // why TearDown destroys the map before anything else.
        Map->CurrentDB = &Db();
        Map->GISView = &Viewer;
        QObject::connect(Map->Events(), &TEGISMapEvents::OnMapLoaded, Map->Events(), [this] { ++MapLoaded; });
    }
    void TearDown() override
    {
        // The map goes first, while the database, the viewer and the application it refers to
        // still exist. Objects it left for deferred deletion are then deleted at once, before the
        // application root and the services are taken away. The rest follows in the reverse order
        // of SetUpDatabase.
        Map.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetKolvexApplicationRoot(nullptr);
        FApplication.reset();
        RemoveProjectsServices();
        DatabaseProjectFixture::TearDown();
        UninstallObjectTypeServices();
    }

    void DefineTypes()
    {
        // The definitions belong to the open database, so a test that opens it anew calls this
        // again. The last entry of a type names its table structure: BHHEAD is an ordinary table,
        // GISDATA holds class data, and the third name contains a blank and a quote to provoke the
        // refusal of names that are no SQL names.
        IKolvexObjectTypeDefinitions& types = Db().DatabaseOTD();
        types.AppendObjectType({u"BOHRUNG"_s, u"Borehole"_s, 4, {u"BHHEAD"_s}});
        types.AppendObjectType({u"TRASSE"_s, u"Route"_s, 4, {u"GISDATA"_s}});
        types.AppendObjectType({u"BAD"_s, u"Bad"_s, 4, {u"GIS X'"_s}});
        addStructure(types, u"BHHEAD"_s, 1);
        addStructure(types, u"GISDATA"_s, TKClass_TableDescription::TypeEGISClassData);
        addStructure(types, u"GIS X'"_s, TKClass_TableDescription::TypeEGISClassData);
    }
    // Writes a shape object into its stream form and inserts the bytes as the blob of one row,
    // always for project PRJ001. A failed assertion leaves this function only; the caller
    // continues, with the fatal failure recorded for the test.
    void AddShape(int LocID, const QString& InvID, quint16 Kind, const QList<QPointF>& Points)
    {
        TKOwned<TKTest_ShapeObject> shape = TK_Kolvex::CreateRoot<TKTest_ShapeObject>();
        // The kind decides what the layer draws from the points: KLOT_ELine comes back as gst_Arc
        // and KLOT_EPolyLine as gst_Polygon.
        shape->SetPVWord16(1, Kind);
        for (const QPointF& p : Points)
            shape->Points()->AddPoint(p.x(), p.y(), 0);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        shape->SaveKolvexClassToStream(&buffer);
        QSqlQuery insert(FDb->ADOConnection()->Database());
        // Just the table name is put into the text, because a name cannot be bound. The blob and
        // the identifiers are bound as values, in the order of the question marks.
        ASSERT_TRUE(insert.prepare(
            u"INSERT INTO %1 (PRJ_ID, LOCID, INVID, EGISCLSDAT) VALUES ('PRJ001', ?, ?, ?)"_s.arg(T(u"LOC_GISDATA"_s))));
        insert.addBindValue(LocID);
        insert.addBindValue(InvID);
        insert.addBindValue(bytes);
        ASSERT_TRUE(insert.exec());
    }

    // A query layer of the map over a new object-type query of the type (empty: every object).
    TKClass_EGIS_LayerQuery* AddLayer(const QString& Name, const QString& ObjectType,
                                      const QString& TemplateID = u"PRJ0010000XXXXXX"_s)
    {
        // The layer lives in the layer collection of the map, so the pointer returned is borrowed
        // and ends with EGIS_Layers()->Clear() or with the map.
        auto* layer = ObjectAs<TKClass_EGIS_LayerQuery>(
            Map->EGIS_Layers()->AddLayer(TK_KolvexClass::Of<TKClass_EGIS_LayerQuery>()));
        layer->SetDisplayName(Name);
        // The first six characters name the project: the default PRJ0010000XXXXXX restricts the
        // layer to PRJ001. An empty id makes the layer read the whole database.
        layer->SetTemplateObjID(TemplateID);
        TKClass_KQQuery* query = layer->KQQuery();
        query->InitLocTypeQuery(ObjectType, Db().OneTableSetPrefix());
        query->SetQueryType(ObjectType.isEmpty() ? kqkqt_AllObjects : kqkqt_LocTypes);
        return layer;
    }
    // Builds the layer and waits (bounded) for its one end of building; the count of ends.
    int Build(TKClass_EGIS_LayerQuery* Layer, TEGIS_LoadMode Mode)
    {
        // Counts the ends of building, so that a caller can assert exactly 1. A result of 0 means
        // that the wait ran out.
        int built = 0;
        QEventLoop loop;
        // The connection has to exist before BuildLayer, since complete loading ends inside that
        // call and its signal would otherwise be missed.
        const QMetaObject::Connection connection =
            QObject::connect(Layer->Events(), &TEGISLayerEvents::OnLayerLoaded, &loop, [&] {
                ++built;
                loop.quit();
            });
        Layer->GIS = &Viewer;
        Layer->BuildLayer(Mode);
        // Quitting a loop that has not started has no lasting effect. If the end already came
        // inside BuildLayer, starting the loop now would wait the full 30 seconds for a second
        // one.
        if (built == 0) {
            // The bound turns a build that never ends into a failed count instead of a hanging
            // test run. The timer is tied to the loop and goes with it.
            QTimer::singleShot(30000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        // The lambda refers to local variables, so it is disconnected before further events are
        // delivered and before the function returns.
        QObject::disconnect(connection);
        QCoreApplication::sendPostedEvents();
        // Deferred deletions are not handled by the plain call above in this place; they need
        // their own event type to run now rather than in some later event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return built;
    }
    static QList<TEGISShape> Shapes(const TKClass_EGIS_LayerQuery& Layer)
    {
        QList<TEGISShape> shapes;
        // A layer without a vector layer gives an empty list, the same as a layer without hits.
        // Tests that expect zero shapes therefore also check that TatukLayer() is not null. The
        // callback returns true after appending so that the walk goes on.
        if (TEGISLayerVector* vector = Layer.TatukVectorLayer())
            vector->ForEachShape([&](TEGISShape& shape) { return shapes.append(shape), true; });
        return shapes;
    }
    // Attributes of an object-type query carry table and column: LOCREG and INVID give the plain
    // name of LOC_LOCREG followed by ".INVID". Group layers name their attributes by the column
    // alone, so this helper does not fit them.
    QString Field(const QString& Table, const QString& Name) const { return Plain(u"LOC_"_s + Table) + u'.' + Name; }

    // Declared before the map, because members are destroyed in reverse order and the map points
    // to the viewer.
    TEGISViewer Viewer;
    TKOwned<TKClass_EGIS_Map> Map;
    int MapLoaded = 0;
    TKOwned<TKClass_KolvexApplication> FApplication;
};

// ---- Object-type queries, the three ways of waiting

TEST_P(QueryLayerTest, ObjectTypeQueryGivesPointsWithAttributesAndIndexInEveryLoadingWay)
{
    // The build is driven by hand here and not through Build(), because the test has to see
    // whether the end came inside the call or later in the event loop. The last case asks for
    // thread loading too, yet ends inside the call, as a database of one request at a time makes
    // the calling thread wait.
    ASSERT_FALSE(HasFatalFailure());
    const struct {
        const char* Name;
        TEGIS_LoadMode Mode;
        bool OneRequest;
        bool EndsInsideBuild;
    } cases[] = {
        {"thread", UseThreadLoading, false, false},
        {"complete", UseCompleteLoading, false, true},
        {"one request at a time", UseThreadLoading, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.OneRequest) {
            // Opening the database anew drops what hung on the former connection, so the project,
            // the type definitions and the current database of the map are set again. The setting
            // also holds for what follows, which is why this case stands last.
            Define({u"UseMultiRequest=0"_s});
            Open();
            ASSERT_FALSE(Db().UseMultiRequest());
            Project().SetDatabase(&Db());
            DefineTypes();
            Map->CurrentDB = &Db();
        }
        TKClass_EGIS_LayerQuery* layer = AddLayer(u"Boreholes"_s, u"BOHRUNG"_s);
        int ends = 0;
        // Counts for the whole case and is connected before the build, so that ends inside the
        // call are seen as well.
        QObject::connect(layer->Events(), &TEGISLayerEvents::OnLayerLoaded, layer->Events(), [&] { ++ends; });
        layer->GIS = &Viewer;
        layer->BuildLayer(c.Mode);
        EXPECT_EQ(ends, c.EndsInsideBuild ? 1 : 0) << "ended inside the call";
        // With thread loading the call returns while the query is still to be answered; the state
        // shows this until the event loop delivers the end.
        if (!c.EndsInsideBuild)
            EXPECT_EQ(layer->LoadingState, ls_RunningSQL);
        QEventLoop loop;
        QObject::connect(layer->Events(), &TEGISLayerEvents::OnLayerLoaded, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        // If the layer is already built, the loop must not start, since no further signal would
        // come to leave it before the timer does.
        if (ends == 0)
            loop.exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(ends, 1);
        EXPECT_EQ(layer->LoadingState, ls_Ready);
        EXPECT_EQ(layer->ErrorStack, QStringList());
        ASSERT_NE(layer->TatukLayer(), nullptr);
        EXPECT_EQ(Viewer.IndexOf(layer->TatukLayer()), Viewer.Items() - 1) << "added to the viewer";
        const QList<TEGISShape> shapes = Shapes(*layer);
        ASSERT_EQ(shapes.size(), 2) << "the project's boreholes only";
        // Three boreholes are stored, and C1 of PRJ002 must stay out. The shapes come in the order
        // of the objects, so index 1 is B2 with its coordinates 3500200 and 5800250.
        const QString id = Field(u"LOCREG"_s, u"INVID"_s);
        EXPECT_EQ(layer->GetObjIDFieldname(), id);
        EXPECT_EQ(shapes[1].ShapeType(), gst_Point);
        EXPECT_EQ(shapes[1].GetPoint3D(0, 0).X, 3500200);
        EXPECT_EQ(shapes[1].GetPoint3D(0, 0).Y, 5800250);
        EXPECT_EQ(shapes[1].GetField(Field(u"LOCREG"_s, u"LONGNAME"_s)).toString(), u"B2"_s);
        EXPECT_EQ(layer->INVIDIndex.IDs(), (QStringList{u"PRJ0010001BRG000"_s, u"PRJ0010002BRG000"_s}));
        // The index leads from an object identifier to the shape in the layer; equal Uids show
        // that it refers to the very shape that was drawn for B2.
        EXPECT_EQ(layer->INVIDIndex.Find(u"PRJ0010002BRG000"_s).Uid(), shapes[1].Uid());
        EXPECT_FALSE(layer->ContainsClassBlob);
        // Default looks for a layer without stored settings and configuration.
        const GisLayerParams& params = layer->TatukLayer()->Params();
        EXPECT_EQ(params.Value(u"Layer"_s, u"Marker.Style"_s), u"Circle"_s);
        EXPECT_EQ(params.Value(u"Layer"_s, u"Marker.Size"_s), u"-8"_s);
        EXPECT_EQ(params.Value(u"Layer"_s, u"Line.Width"_s), u"-5"_s);
        EXPECT_EQ(layer->TatukLayer()->Caption(), u"Boreholes"_s);
        // The next case has to begin with an empty map and viewer.
        Map->EGIS_Layers()->Clear();
        Viewer.Clear();
    }
}

// The map loads its layers: the one-request database makes the user-interface thread wait; the
// map reports once, after the layer was built.
TEST_P(QueryLayerTest, MapWithAQueryLayerOnAOneRequestDatabaseReportsOnceAfterTheLayer)
{
    ASSERT_FALSE(HasFatalFailure());
    Define({u"UseMultiRequest=0"_s});
    Open();
    Project().SetDatabase(&Db());
    DefineTypes();
    Map->CurrentDB = &Db();
    TKClass_EGIS_LayerQuery* layer = AddLayer(u"Boreholes"_s, u"BOHRUNG"_s);
    bool builtBeforeReport = false;
    // The state is recorded at the moment of the report. Checked after the call it would show a
    // built layer even if the map had reported too early.
    QObject::connect(Map->Events(), &TEGISMapEvents::OnMapLoaded, Map->Events(),
                     [&] { builtBeforeReport = layer->LoadingState == ls_Ready && layer->TatukLayer(); });
    Map->LoadMapSettings(&Viewer, nullptr, UseThreadLoading);
    // Read without running an event loop: despite thread loading, the report has to come inside
    // LoadMapSettings.
    EXPECT_EQ(MapLoaded, 1);
    EXPECT_TRUE(builtBeforeReport);
    EXPECT_EQ(Shapes(*layer).size(), 2);
    // Delivers anything still posted, so that a second report would raise the count to 2.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(MapLoaded, 1);
}

// ---- Class data

TEST_P(QueryLayerTest, ObjectTypeWithClassDataJoinsItsTableAndDrawsItsShapes)
{
    ASSERT_FALSE(HasFatalFailure());
    TKClass_EGIS_LayerQuery* layer = AddLayer(u"Routes"_s, u"TRASSE"_s);
    TKClass_KQSingleQuery* single = layer->KQQuery()->FirstSingleQuery();
    // No coordinates are needed for shapes of class data.
    single->GetTemplateDef()->GetTemplateDestFields()->SetDestXCOORDField(QString());
    single->GetTemplateDef()->GetTemplateDestFields()->SetDestYCOORDField(QString());
    // Kept as text before any build, to be compared after both runs below. A join written into the
    // stored query would otherwise grow with each build.
    const QString storedJoin = single->GetTemplateDef()->GetTemplateJoin()->From();
    // The join, made on a copy of the query: both names as the database quotes them.
    TKOwned<TK_Kolvex> copy = layer->KQQuery()->CreateCopy();
    TKClass_KQSingleQuery* copied = ObjectAs<TKClass_KQQuery>(copy.get())->FirstSingleQuery();
    ASSERT_TRUE(layer->AddClassDataJoin(*copied, Db()));
    // The join text and the result field use the quoted names, while the list of tables further
    // down is asked with the plain name.
    const QString t = u"\"%1\""_s.arg(Plain(u"LOC_LOCREG"_s));
    const QString c = u"\"%1\""_s.arg(Plain(u"LOC_GISDATA"_s));
    EXPECT_EQ(copied->GetTemplateDef()->GetTemplateJoin()->From(),
              t + u" INNER JOIN "_s + c + u" ON ("_s + t + u".LOCID = "_s + c + u".LOCID) AND ("_s + t +
                  u".PRJ_ID = "_s + c + u".PRJ_ID)"_s);
    // The class-data column is expected at index 1 of the result fields, directly behind the first
    // one.
    ASSERT_NE(copied->GetResultFields()->ResultField(1), nullptr);
    EXPECT_EQ(copied->GetResultFields()->ResultField(1)->FieldName(), c + u".EGISCLSDAT"_s);
    EXPECT_TRUE(copied->GetTables()->HasTable(Plain(u"LOC_GISDATA"_s)));
    // An object type without class data joins nothing.
    TKClass_EGIS_LayerQuery* points = AddLayer(u"Boreholes"_s, u"BOHRUNG"_s);
    // False means that nothing was joined. For boreholes this is no error: their type has no table
    // of class data, and their points come from coordinates.
    EXPECT_FALSE(points->AddClassDataJoin(*points->KQQuery()->FirstSingleQuery(), Db()));

    // The second run builds the same layer again. The shape count checked after the loop is still
    // two, so a rebuild replaces the shapes and does not add to them.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_EQ(Build(layer, UseCompleteLoading), 1);
        EXPECT_EQ(layer->ErrorStack, QStringList());
        EXPECT_EQ(single->GetTemplateDef()->GetTemplateJoin()->From(), storedJoin) << "the stored query stays";
    }
    EXPECT_TRUE(layer->ContainsClassBlob);
    EXPECT_EQ(layer->GetBlobTableName(), Plain(u"LOC_GISDATA"_s));
    const QList<TEGISShape> shapes = Shapes(*layer);
    ASSERT_EQ(shapes.size(), 2);
    // Road was stored with three points and comes back as one part of size 3. Field was stored as
    // (0,0), (10,0), (10,10), (0,10), so its point with index 2 has X = 10.
    EXPECT_EQ(shapes[0].ShapeType(), gst_Arc);
    EXPECT_EQ(shapes[0].GetPartSize(0), 3);
    EXPECT_EQ(shapes[1].ShapeType(), gst_Polygon);
    EXPECT_EQ(shapes[1].GetPoint3D(0, 2).X, 10);
    EXPECT_EQ(layer->INVIDIndex.Find(u"PRJ0010004TRS000"_s).Uid(), shapes[1].Uid());
}

// A class-data structure whose description is no SQL name is refused before any SQL runs.
TEST_P(QueryLayerTest, ClassDataNameWithQuoteOrBlankIsRefused)
{
    ASSERT_FALSE(HasFatalFailure());
    TKClass_EGIS_LayerQuery* layer = AddLayer(u"Bad"_s, u"BAD"_s);
    // The trace starts anew directly before the build, so the count of INNER JOIN below covers
    // this build alone and not the statements of the setup.
    RestartTrace();
    ASSERT_EQ(Build(layer, UseCompleteLoading), 1);
    // At least two entries: the first is the general message with the name of the layer, the
    // reason follows behind it and contains the refused name.
    ASSERT_GE(layer->ErrorStack.size(), 2);
    EXPECT_EQ(layer->ErrorStack[0], GetResMessageFmt(4876, {u"Bad"_s}));
    EXPECT_TRUE(layer->ErrorStack.join(u'\n').contains(u"GIS X'"_s)) << layer->ErrorText().toStdString();
    EXPECT_EQ(TraceCount(u"INNER JOIN"_s), 0);
    EXPECT_EQ(layer->TatukLayer(), nullptr);
}

// ---- Query sequences and selection

TEST_P(QueryLayerTest, SequenceShowsTheFirstResultAndMarksWhatTheSecondDoesNotFind)
{
    ASSERT_FALSE(HasFatalFailure());
    TKClass_EGIS_LayerQuery* layer = AddLayer(u"Sequence"_s, u"BOHRUNG"_s);
    TKClass_KQQuery* query = layer->KQQuery();
    // From here on the layer is built from the sequence queries added below and not from the
    // single query that AddLayer has set up.
    query->GetQueries()->SetExecuteSequence(true);
    TKClass_KQSingleQueries* sequence = query->GetQueries()->GetSequenceQueries();
    const QString reg = Plain(u"LOC_LOCREG"_s);
    // The empty name adds no condition on LONGNAME, so the first query finds B1 and B2. The second
    // finds B1 alone, and thus B2 is the shape that gets marked out.
    for (const char* name : {"", "B1"}) {
        auto* single = ObjectAs<TKClass_KQSingleQuery>(sequence->AddSingleQuery());
        query->InitLocRegQuery(*single, Db().OneTableSetPrefix());
        // Both conditions go into the same group and hold together: type BOHRUNG and, in the
        // second query, the name B1.
        TKClass_KQOr* group = single->GetWhere()->AddOr();
        group->AddAnd(reg + u".LOCTYPE"_s, u"= 'BOHRUNG'"_s);
        if (*name)
            group->AddAnd(reg + u".LONGNAME"_s, u"= '%1'"_s.arg(QString::fromLatin1(name)));
    }
    // The second query reads another table first: its identifier is looked up by its own name.
    ObjectAs<TKClass_KQSingleQuery>(sequence->SingleQuery(1))->GetTemplateDef()->GetTemplateDestFields()->SetDestINVIDField(
        reg + u".INVID"_s);
    ASSERT_EQ(Build(layer, UseCompleteLoading), 1);
    ASSERT_EQ(layer->ErrorStack, QStringList());
    const QList<TEGISShape> shapes = Shapes(*layer);
    ASSERT_EQ(shapes.size(), 2);
    // The attribute is 1 for an object found by the last query and 0 for one it leaves out: B1
    // gets 1 and B2 gets 0.
    EXPECT_EQ(shapes[0].GetField(EGISSelectionAttribute).toInt(), 1);
    EXPECT_EQ(shapes[1].GetField(EGISSelectionAttribute).toInt(), 0);
    // The marked-out object cannot be selected; the other is selected by its identifier.
    for (TEGISShape shape : shapes) {
        // The layer's own handle is fetched by Uid, because selecting works on a shape of the
        // layer and not on the copy in the list.
        TEGISShape* handle = layer->TatukLayer()->ShapeHandle(shape.Uid());
        layer->SelectShape(*handle, true);
        // SelectedObjectIDs is checked after this report, which follows the selection both here
        // and when the shape is deselected below.
        layer->ShapeSelectionChanged(*handle);
    }
    // The shapes were listed before the selection, yet they show it: a TEGISShape refers to the
    // data in the layer and does not hold its own state.
    EXPECT_TRUE(shapes[0].IsSelected());
    EXPECT_FALSE(shapes[1].IsSelected());
    EXPECT_EQ(layer->SelectedObjectIDs, QStringList{u"PRJ0010001BRG000"_s});
    layer->SelectShape(*layer->TatukLayer()->ShapeHandle(shapes[0].Uid()), false);
    layer->ShapeSelectionChanged(*layer->TatukLayer()->ShapeHandle(shapes[0].Uid()));
    EXPECT_EQ(layer->SelectedObjectIDs, QStringList());
}

// ---- Groups

TEST_P(QueryLayerTest, GroupsGiveTheirObjectsFromTheRegisterAndNoHitsAnEmptyLayer)
{
    ASSERT_FALSE(HasFatalFailure());
    TKClass_EGIS_LayerQuery* empty = AddLayer(u"Empty group"_s, u"BOHRUNG"_s);
    // A group without a result is no error: the layer is built and goes into the map, just without
    // shapes.
    empty->KQQuery()->SetQueryExecuteType(kqqet_group);
    ASSERT_EQ(Build(empty, UseCompleteLoading), 1);
    EXPECT_EQ(empty->ErrorStack, QStringList());
    ASSERT_NE(empty->TatukLayer(), nullptr);
    EXPECT_EQ(Shapes(*empty).size(), 0);

    TKClass_EGIS_LayerQuery* group = AddLayer(u"Group"_s, u"BOHRUNG"_s);
    TKClass_KQQuery* query = group->KQQuery();
    query->SetQueryExecuteType(kqqet_group);
    // Puts B2 into the result of the group by its identifier. The layer then reads the objects of
    // that result and not those of the type, so one of the two boreholes is drawn.
    query->MakeResultFromObjectID(Db(), u"PRJ0010002BRG000"_s, true);
    ASSERT_EQ(Build(group, UseCompleteLoading), 1);
    EXPECT_EQ(group->ErrorStack, QStringList());
    const QList<TEGISShape> shapes = Shapes(*group);
    ASSERT_EQ(shapes.size(), 1);
    EXPECT_EQ(shapes[0].GetPoint3D(0, 0).X, 3500200);
    // Attributes of a group carry bare column names, unlike those of an object-type query, and the
    // name of the identifier field follows the same form.
    EXPECT_EQ(shapes[0].GetField(u"LONGNAME"_s).toString(), u"B2"_s);
    EXPECT_EQ(group->GetObjIDFieldname(), u"INVID"_s);
    EXPECT_EQ(group->INVIDIndex.IDs(), QStringList{u"PRJ0010002BRG000"_s});
}

// ---- Projects

TEST_P(QueryLayerTest, TemplateObjectIdNamesTheProjectAndAShortOneAGeneratedProject)
{
    ASSERT_FALSE(HasFatalFailure());
    const struct {
        const char* TemplateID;
        const char* Project;   // empty: a generated id
    } cases[] = {
        {"PRJ0010001BRG000", "PRJ001"},
        {"PRJ002", "PRJ002"},
        {"PRJ", ""},
        {"", ""},
    };
    // Six characters are needed to name a project. PRJ0010001BRG000 gives PRJ001 and PRJ002 is
    // just long enough, while PRJ and the empty id are too short and lead to a generated project.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.TemplateID);
        TKClass_EGIS_LayerQuery* layer = AddLayer(u"L"_s, u"BOHRUNG"_s, QString::fromLatin1(c.TemplateID));
        TPJO_Database* database = nullptr;
        TK_Kolvex* project = nullptr;
        // Database and project come back through the reference parameters and are looked at only
        // if the call returned true.
        ASSERT_TRUE(layer->ResolveSourceProject(database, project));
        EXPECT_EQ(database, &Db());
        ASSERT_NE(project, nullptr);
        if (*c.Project) {
            EXPECT_EQ(layer->SourcePrjID(), QString::fromLatin1(c.Project));
        } else {
            // A generated id has the full length of six as well, so it is compared with the
            // template to show that the short text was not simply taken over.
            EXPECT_EQ(layer->SourcePrjID().size(), 6);
            EXPECT_NE(layer->SourcePrjID(), QString::fromLatin1(c.TemplateID).left(6));
        }
        // The project is also entered in the list of databases, where it is found again under the
        // id of the layer.
        EXPECT_EQ(GetDatabases()->FindProject(Db().DatabaseName(), layer->SourcePrjID()), project);
    }
    // The whole database for a layer without template object: the second project's borehole too.
    TKClass_EGIS_LayerQuery* all = AddLayer(u"All"_s, u"BOHRUNG"_s, QString());
    // B1 and B2 of PRJ001 and C1 of PRJ002 make three.
    ASSERT_EQ(Build(all, UseCompleteLoading), 1);
    EXPECT_EQ(all->ErrorStack, QStringList());
    EXPECT_EQ(Shapes(*all).size(), 3);
}

// ---- Errors: every exit ends in one end of building with the error stack

TEST_P(QueryLayerTest, FailuresEndInOneLayerBuiltWithTheirMessages)
{
    ASSERT_FALSE(HasFatalFailure());
    const QString reg = Plain(u"LOC_LOCREG"_s);
    // Prepare spoils one thing in a layer that would otherwise build. Expected lists texts that
    // must occur behind the first message; an empty list means that just the first message and the
    // single end are checked.
    const struct {
        const char* Name;
        std::function<void(TKClass_EGIS_LayerQuery&)> Prepare;
        QStringList Expected;   // after 4876
    } cases[] = {
        {"no database", [this](TKClass_EGIS_LayerQuery&) { Map->CurrentDB = nullptr; },
         {GetResMessageFmt(2729, {QString()})}},
        {"no single query",
         [](TKClass_EGIS_LayerQuery& l) { l.KQQuery()->GetQueries()->GetSingleQueries()->Clear(); },
         {}},
        {"template without OID",
         [](TKClass_EGIS_LayerQuery& l) {
             l.KQQuery()->FirstSingleQuery()->GetTemplateDef()->GetTemplateDestFields()->SetDestOIDField(QString());
         },
         {GetResMessageFmt(4875, {u"OID"_s})}},
        {"template without Y",
         [](TKClass_EGIS_LayerQuery& l) {
             l.KQQuery()->FirstSingleQuery()->GetTemplateDef()->GetTemplateDestFields()->SetDestYCOORDField(QString());
         },
         {GetResMessageFmt(4875, {u"YCOORD"_s})}},
        {"user join without X",
         [](TKClass_EGIS_LayerQuery& l) {
             // A user join without the X column is reported by a message of its own, 3762, where
             // the plain template cases above get 4875 with the name of the missing column.
             TKClass_KQSingleQuery* single = l.KQQuery()->FirstSingleQuery();
             single->SetQueryType(kqsqt_UserJoin);
             single->GetTemplateDef()->GetTemplateDestFields()->SetDestXCOORDField(QString());
         },
         {GetResMessage(3762)}},
        {"parameter without value",
         [reg](TKClass_EGIS_LayerQuery& l) {
             // The marker :? stands for a parameter to be given a value before the query runs;
             // here none is given.
             l.KQQuery()->FirstSingleQuery()->GetWhere()->AddOr()->AddAnd(reg + u".LOCID"_s, u"= :?"_s);
         },
         {GetResMessage(2511)}},
        {"database not in the list",
         [](TKClass_EGIS_LayerQuery&) { GetDatabases()->DeleteDataBase(u"MyDB"_s); },
         {GetResMessageFmt(2729, {u"MyDB"_s})}},
    };
    // The order matters: the last case deletes the database from the list and nothing restores it,
    // so any case behind it would fail for that reason instead of its own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Undoes the first case, which takes the current database away from the map.
        Map->CurrentDB = &Db();
        const QString name = QString::fromLatin1(c.Name);
        TKClass_EGIS_LayerQuery* layer = AddLayer(name, u"BOHRUNG"_s);
        c.Prepare(*layer);
        // Layers of earlier cases may still be in the map, so the number before the build is
        // compared with the one after it rather than with zero.
        const qsizetype viewerLayers = Viewer.Items();
        ASSERT_EQ(Build(layer, UseThreadLoading), 1);
        ASSERT_FALSE(layer->ErrorStack.isEmpty());
        EXPECT_EQ(layer->ErrorStack[0], GetResMessageFmt(4876, {name}));
        // The expected text may stand in any entry behind the first, therefore the rest is joined
        // before the search.
        for (const QString& expected : c.Expected)
            EXPECT_TRUE(layer->ErrorStack.mid(1).join(u"\r\n"_s).contains(expected))
                << layer->ErrorText().toStdString();
        EXPECT_EQ(layer->TatukLayer(), nullptr);
        EXPECT_EQ(Viewer.Items(), viewerLayers);
    }
}

// A failure inside the thread (the query reads a table that does not exist): the kit layer
// leaves the viewer again, the error stack gets 4876 with the database's text, one end.
TEST_P(QueryLayerTest, QueryFailingInTheThreadRemovesItsKitLayerAndReportsOnce)
{
    ASSERT_FALSE(HasFatalFailure());
    for (TEGIS_LoadMode mode : {UseThreadLoading, UseCompleteLoading}) {
        SCOPED_TRACE(int(mode));
        Map->EGIS_Layers()->Clear();
        TKClass_EGIS_LayerQuery* layer = AddLayer(u"Broken"_s, u"BOHRUNG"_s);
        // The template is complete, so the checks before the query pass and the error comes from
        // the database itself.
        layer->KQQuery()->FirstSingleQuery()->GetTemplateDef()->GetTemplateJoin()->SetFrom(u"NO_SUCH_TABLE"_s);
        ASSERT_EQ(Build(layer, mode), 1);
        // One entry here, unlike the failures found before the query runs: message, blank line and
        // the database's text are joined in a single string.
        ASSERT_EQ(layer->ErrorStack.size(), 1);
        EXPECT_TRUE(layer->ErrorStack[0].startsWith(GetResMessageFmt(4876, {u"Broken"_s}) + u"\r\n\r\n"_s))
            << layer->ErrorText().toStdString();
        // The 4 is the length of the two line breaks of two characters each. A longer entry proves
        // that the database's own text follows them.
        EXPECT_GT(layer->ErrorStack[0].size(), GetResMessageFmt(4876, {u"Broken"_s}).size() + 4);
        EXPECT_EQ(layer->TatukLayer(), nullptr);
        EXPECT_EQ(Viewer.Items(), 0);
    }
}

// ---- Attributes of one record

TEST_P(QueryLayerTest, AttributesSkipEmptyValuesAndReportValuesThatCannotBeAssigned)
{
    ASSERT_FALSE(HasFatalFailure());
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    TKClass_FieldDefs* defs = table->GetFieldDefs();
    // INVID is field 0, the number handed to FillShapeAttributes below as the column of the
    // identifier.
    defs->AddField(u"INVID"_s, u"C"_s, 16, 0, 1, 0, u"Id"_s);
    defs->AddField(u"DRILLED"_s, u"D"_s, 10, 0, 2, 0, u"Drilled"_s);
    defs->AddField(u"NAME"_s, u"C"_s, 20, 0, 3, 0, u"Name"_s);
    defs->AddField(u"NOTE"_s, u"M"_s, 0, 0, 4, 0, u"Note"_s);
    TEGISLayerVector vector(u"L"_s);
    TEGISFormatConverter().CreateStructureFromTable(table.get(), vector);
    // The selection mark is no field of the table, so it does not come with the structure and has
    // to be added before shapes are filled.
    vector.AddField(EGISSelectionAttribute, gft_Number, 1, 0);
    const struct {
        const char* Date;
        // A date that exists, an empty one, and 31 February, which has the right form but cannot
        // be converted.
        bool Valid;
    } rows[] = {{"15.03.2024", true}, {"", true}, {"31.02.2024", false}};
    TEGISINVIDIndex index;
    QString errors;
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Date);
        TKClass_Record* record = table->AppendRecord();
        const QString id = u"ID%1"_s.arg(++n);
        record->SetValue(0, id);
        record->SetValue(1, QString::fromLatin1(row.Date));
        record->SetValue(2, u"N%1"_s.arg(n));
        record->SetValue(3, u"long text"_s);
        // The first record alone is selected, so the mark has to be 1 for ID1 and 0 for ID2 and
        // ID3.
        record->RecordSelected = n == 1;
        TEGISShape shape = vector.CreateShape(gst_Point);
        shape.AddPart();
        shape.AddPoint(n, n);
        // Emptied for each record, so that the comparison below sees the messages of this record
        // alone.
        errors.clear();
        TEGISLayerLoaderQuery::FillShapeAttributes(*table, record, shape, 0, &index, true, errors);
        EXPECT_EQ(shape.GetField(u"NAME"_s).toString(), u"N%1"_s.arg(n)) << "the other attributes are set";
        EXPECT_EQ(shape.GetField(EGISSelectionAttribute).toInt(), n == 1 ? 1 : 0);
        // An attribute without value may come back either as an invalid or as a null variant; both
        // count as not set.
        if (!*row.Date)
            EXPECT_FALSE(shape.GetField(u"DRILLED"_s).isValid() && !shape.GetField(u"DRILLED"_s).isNull());
        if (row.Valid) {
            EXPECT_EQ(errors, QString());
        } else {
            // The message names the object, the field and the text that was refused. A bad value
            // costs that one attribute: the name is still set, and the shape still enters the
            // index.
            EXPECT_EQ(errors, FormatMessagePattern(GetResMessage(8425), {id, u"DRILLED"_s, u"DRILLED"_s,
                                                                         QString::fromLatin1(row.Date)}));
        }
        EXPECT_EQ(index.Find(id).Uid(), shape.Uid());
    }
    // The date is kept in the attribute as a number, equal to what StrDMYToDate gives for the same
    // text.
    EXPECT_EQ(vector.GetShape(1).GetField(u"DRILLED"_s).toDouble(), StrDMYToDate(u"15.03.2024"_s));
    // A second shape of the same identifier keeps the first in the index.
    TEGISShape again = vector.CreateShape(gst_Point);
    // Record 0 is filled in a second time under ID1. The index keeps Uid 1 and its count of 3, so
    // a duplicate identifier neither replaces nor adds an entry.
    TEGISLayerLoaderQuery::FillShapeAttributes(*table, table->GetRecord(0), again, 0, &index, false, errors);
    EXPECT_EQ(index.Find(u"ID1"_s).Uid(), 1);
    EXPECT_EQ(index.Count(), 3);
}

// ---- Parameters, stored form and old maps

TEST_P(QueryLayerTest, StoredLayerKeepsQueryTemplateAndEPSGAndTakesTheKitsBack)
{
    ASSERT_FALSE(HasFatalFailure());
    TKClass_EGIS_LayerQuery* layer = AddLayer(u"Boreholes"_s, u"BOHRUNG"_s);
    // The configuration sets the marker size and nothing else. It comes through as 12, and the
    // style stays empty, since defaults are given just to layers without a configuration.
    layer->KQQuery()->GetEGIS_LayerConfig()->SetLayerConfigString(u"[Layer]\r\nMarker.Size=12\r\n"_s);
    layer->KQQuery()->GetEGIS_LayerConfig()->SingleObjectMethods()->Clear();
    // The order counts: 2 is added before 3 and is therefore expected as the hotlink command of
    // the loaded layer.
    layer->KQQuery()->GetEGIS_LayerConfig()->SingleObjectMethods()->AddMethod(2);
    layer->KQQuery()->GetEGIS_LayerConfig()->SingleObjectMethods()->AddMethod(3);
    ASSERT_EQ(Build(layer, UseCompleteLoading), 1);
    EXPECT_EQ(layer->TatukLayer()->Params().Value(u"Layer"_s, u"Marker.Size"_s), u"12"_s)
        << "the query's configuration, no default looks";
    EXPECT_EQ(layer->TatukLayer()->Params().Value(u"Layer"_s, u"Marker.Style"_s), QString());
    // Changes made in the kit layer do not reach the stored layer by themselves.
    // GetLayerParamsFromGIS carries them over, and the 14 set here then replaces the 12 in the
    // configuration of the query.
    layer->TatukLayer()->Layer()->SetCS(31467);
    layer->TatukLayer()->SetParamsText(u"[Layer]\r\nMarker.Size=14\r\n"_s);
    layer->GetLayerParamsFromGIS();
    EXPECT_EQ(layer->EPSGCode(), 31467u);
    EXPECT_EQ(layer->KQQuery()->GetEGIS_LayerConfig()->LayerConfigString(), u"[Layer]\r\nMarker.Size=14\r\n"_s);

    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    // The whole map is written and read, not the layer alone, so the layer is restored through the
    // collection of the map as it would be from a file.
    Map->SaveKolvexClassToStream(&out);
    TKOwned<TKClass_EGIS_Map> loaded = TK_Kolvex::CreateRoot<TKClass_EGIS_Map>();
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    loaded->LoadKolvexClassFromStream(&in);
    auto* copy = ObjectAs<TKClass_EGIS_LayerQuery>(loaded->Layer(0));
    // The cast gives null if the stored layer came back as another class, which has to stop the
    // test before the checks below.
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->LoadedFromStream());
    EXPECT_EQ(copy->TemplateObjID(), u"PRJ0010000XXXXXX"_s);
    EXPECT_EQ(copy->EPSGCode(), 31467u);
    EXPECT_EQ(copy->LayerBasic()->LayerType(), lt_KolvexQuery);
    EXPECT_EQ(copy->KQQuery()->GetLocDesc(), u"BOHRUNG"_s);
    EXPECT_EQ(copy->KQQuery()->GetEGIS_LayerConfig()->LayerConfigString(), u"[Layer]\r\nMarker.Size=14\r\n"_s);
    // The first command for one object becomes the hotlink command after loading.
    EXPECT_EQ(copy->CurrentHotlinkMethodID(), 2);
    EXPECT_EQ(copy->CurrentHotlinkCursorID, 3434);
}

// Needs no fixture, as the function is static and works on two texts without a database.
TEST(QueryLayerFieldReferences, OldMapsNameFieldsByTheFirstFieldContainingTheWord)
{
    // The order decides: "name" occurs in both LONGNAME and NAME2, and the first match in the list
    // wins, whatever the case of the letters. Words found in no field, such as DEPTH or the value
    // B1, stay as they are.
    const QStringList fields = {u"KOLVEX_LOC_LOCREG.INVID"_s, u"KOLVEX_LOC_LOCREG.LONGNAME"_s, u"NAME2"_s};
    const struct {
        const char* Text;
        const char* Rewritten;
    } cases[] = {
        {"LONGNAME = 'B1'", "KOLVEX_LOC_LOCREG.LONGNAME = 'B1'"},
        {"invid", "KOLVEX_LOC_LOCREG.INVID"},
        {"DEPTH > 10", "DEPTH > 10"},
        {"FieldOK 12 name", "FieldOK 12 KOLVEX_LOC_LOCREG.LONGNAME"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(TKClass_EGIS_LayerQuery::RewriteFieldReferences(QString::fromLatin1(c.Text), fields),
                  QString::fromLatin1(c.Rewritten));
    }
}

// ---- The map adds a query layer for an object-manager node

TEST_P(QueryLayerTest, MapAddsAQueryLayerForANodeOnlyForOneSingleQueryOrASequence)
{
    ASSERT_FALSE(HasFatalFailure());
    // The handler is global for the program, so the former one is kept and put back at the end of
    // the test.
    const TKOMNodeQueryHandler previous = SetKOMNodeQueryHandler([](TK_Kolvex* Node) -> IKolvexObjectQuery* {
        // A node of another class gives null after the cast and so counts as a node without a
        // query.
        auto* node = ObjectAs<TKTest_QueryNode>(Node);
        return node ? node->Query.get() : nullptr;
    });
    TKOwned<TKTest_QueryNode> node = TK_Kolvex::CreateRoot<TKTest_QueryNode>();
    node->Caption = u"All boreholes"_s;
    EXPECT_EQ(Map->PrepareKolvexQueryLayerFromKOMNode(node.get()), nullptr) << "a node without query";

    // Replaces the query of the node by a fresh one with a single query for each type: two types
    // give the query of two parts that the map refuses, one type gives a query it accepts.
    const auto makeQuery = [&](const QStringList& Types) {
        node->Query = TK_Kolvex::CreateRoot<TKClass_KQQuery>();
        node->Query->SetQueryName(u"Two parts"_s);
        for (const QString& type : Types)
            node->Query->InitLocTypeQuery(type, Db().OneTableSetPrefix());
        node->Query->SetQueryType(kqkqt_LocTypes);
        node->Query->SetTemplateObjID(u"PRJ0010000XXXXXX"_s);
    };
    makeQuery({u"BOHRUNG"_s, u"TRASSE"_s});
    // The refusal comes as an exception and names the query, not the node. It leaves no half-made
    // layer behind in the map.
    EXPECT_EQ(ErrorLines([&] { Map->PrepareKolvexQueryLayerFromKOMNode(node.get()); }),
              QStringList{GetResMessageFmt(4858, {u"Two parts"_s})});
    EXPECT_EQ(Map->LayerCount(), 0);
    // As a sequence it may be shown (this one, without sequence queries, asks for them and goes).
    node->Query->GetQueries()->SetExecuteSequence(true);
    EXPECT_EQ(ErrorLines([&] { Map->PrepareKolvexQueryLayerFromKOMNode(node.get()); }), QStringList());
    EXPECT_EQ(Map->LayerCount(), 0);

    makeQuery({u"BOHRUNG"_s});
    // The layer comes back already built, so its shapes can be counted without waiting for an
    // event loop.
    TKClass_EGIS_LayerQuery* layer = Map->PrepareKolvexQueryLayerFromKOMNode(node.get());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->DisplayName(), u"All boreholes"_s);
    EXPECT_EQ(layer->TemplateObjID(), u"PRJ0010000XXXXXX"_s);
    EXPECT_EQ(layer->LayerBasic()->LayerType(), lt_KolvexQuery);
    EXPECT_EQ(layer->KQQuery()->GetLocDesc(), u"BOHRUNG"_s);
    ASSERT_NE(layer->TatukLayer(), nullptr);
    EXPECT_EQ(Shapes(*layer).size(), 2);
    // The new layer is also entered into the tree of the viewer, in a group whose name is message
    // 4998.
    const QString all = GetResMessage(4998);
    EXPECT_TRUE(Viewer.Hierarchy().Groups().size() == 1 && Viewer.Hierarchy().Groups()[0].Name == all);
    EXPECT_TRUE(Viewer.Hierarchy().Groups()[0].Layers.contains(layer->TatukLayer()->Name()));

    // A layer that cannot be built shows its errors and goes.
    node->Query->FirstSingleQuery()->GetTemplateDef()->GetTemplateJoin()->SetFrom(u"NO_SUCH_TABLE"_s);
    node->Caption = u"Broken"_s;
    // Earlier notices are dropped, so the one counted below belongs to this call.
    FInteraction.Notices.clear();
    EXPECT_EQ(Map->PrepareKolvexQueryLayerFromKOMNode(node.get()), nullptr);
    // The layer that remains is the one added before; the broken one has been taken out again.
    EXPECT_EQ(Map->LayerCount(), 1);
    ASSERT_EQ(FInteraction.Notices.size(), 1);
    EXPECT_TRUE(FInteraction.Notices[0].Msg.contains(GetResMessageFmt(4876, {u"Broken"_s})));
    SetKOMNodeQueryHandler(previous);
}

// ---- A stored map document of the archive drawn into graphics

TEST_P(QueryLayerTest, StoredMapDocumentIsPreparedOnceAndDrawsItsObjectsWhereTheyLie)
{
    ASSERT_FALSE(HasFatalFailure());
    TKClass_EGIS_LayerQuery* layer = AddLayer(u"Boreholes"_s, u"BOHRUNG"_s);
    layer->LayerBasic()->SetLayerConfigString(
        u"[Layer]\r\nMarker.Style=Box\r\nMarker.Size=-6\r\nMarker.Color=red\r\nMarker.OutlineColor=red\r\n"_s);
    // The coordinate system of the map is stored with it and gives the unit metre that the
    // prepared document reports below.
    Map->MapSettings()->SetEPSGCode(31467);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"site.kgm"_s);
    {
        // The inner block closes the file, so its content is complete on disk before the document
        // is prepared from it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        Map->SaveKolvexClassToStream(&file);
    }
    TADCObject document;
    document.ADC_TYPE = u"KGM"_s;
    document.ADC_NAME = u"Site"_s;
    document.ADC_FILE = path;
    document.ADC_DB = &Db();
    Db().DOCUMENTS_ADCPrepare(document, {});
    ASSERT_TRUE(document.IsPreparedEGISMap());
    TADC_EGISMapInfo* info = document.ADC_EGISMapInfo.get();
    ASSERT_NE(info, nullptr);
    // The extent comes from the drawn objects: the smallest X is that of B1, 3500100, and the
    // largest Y that of B2, 5800250.
    EXPECT_EQ(info->MapExtentXMin, 3500100);
    EXPECT_EQ(info->MapExtentYMax, 5800250);
    EXPECT_EQ(info->MapUnits, u"metre"_s);

    // 400 x 400 metres on 200 x 200 pixels: B1 at (50, 150), B2 at (100, 75).
    info->SetMapUserExtent(true, 3500000, 5800000, 3500400, 5800400, false, 0, 0, 0, 0, false, 0);
    // Drawing through the screen buffer and drawing directly have to give the same picture, so
    // both take the same checks on a fresh white image.
    for (bool buffer : {true, false}) {
        SCOPED_TRACE(buffer);
        info->UseScreenBuffer = buffer;
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The painter lives in its own block and has finished with the image before pixels are
            // read.
            QPainter painter(&image);
            TKRect destination{0, 0, 200, 200};
            EXPECT_TRUE(ADCObjectStrBltOnPainter(document, painter, destination, TKRect{}, true, false, 96));
        }
        // One pixel covers 2 metres, and Y runs downwards from 5800400. For B1 this gives 100 / 2
        // = 50 and 300 / 2 = 150, for B2 200 / 2 = 100 and 150 / 2 = 75. The third pixel, (150,
        // 150), lies at X 3500300, where no borehole is, and stays white.
        EXPECT_EQ(image.pixelColor(50, 150), QColor(255, 0, 0));
        EXPECT_EQ(image.pixelColor(100, 75), QColor(255, 0, 0));
        EXPECT_EQ(image.pixelColor(150, 150), QColor(255, 255, 255));
    }

    // Data that are no map: the information text, an error only when asked for.
    const QString broken = folder.filePath(u"broken.kgm"_s);
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no map at all");
    }
    TADCObject bad;
    bad.ADC_TYPE = u"KGM"_s;
    bad.ADC_NAME = u"Bad"_s;
    bad.ADC_ID = 7;
    bad.ADC_FILE = broken;
    // Without the option to raise, unreadable data leave an information object in place of the
    // map. It carries the message number and a text with the name and id of the document, so a
    // caller can show it where the map would be.
    EXPECT_NO_THROW(Db().DOCUMENTS_ADCPrepare(bad, {}));
    const auto* text = dynamic_cast<const TADCInfo*>(bad.ADC_PRDATA.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->ADC_MsgID, 2859);
    EXPECT_TRUE(text->ADC_Info.startsWith(GetResMessageFmt(2859, {u"Bad"_s, 7})));
    TADCObject asked;
    asked.ADC_TYPE = u"KGM"_s;
    asked.ADC_FILE = broken;
    // The same data, now with the option to raise: the failure reaches the caller as an exception.
    EXPECT_THROW(Db().DOCUMENTS_ADCPrepare(asked, AdcPo_RaiseException), std::exception);
}

// The tests take the backend as their parameter, and SQLite is the one value given, so each runs
// once.
INSTANTIATE_TEST_SUITE_P(Backends, QueryLayerTest, ::testing::Values(KDOTestBackend::SQLite), KDOTestBackendName);

} // namespace
} // namespace TK_EGIS_LayerQuery_test
