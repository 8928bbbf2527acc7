// The single-object frame over a project database: the first calculation of each stored
// connection when a graphic or a layout is opened, binding from the nodes of the object manager
// (a recording node double) and from query results, reloading the object, the measurement data
// of the frame and the parameter tree of a frame query. One SQLite database "DB1" of the
// program's database list holds the project PRJ001 with the objects 7 "B 7" and 8 "B 8" of the
// object type TESTBOR, and a groundwater measurement of object 7.
#include "graphics/document/TK_SObjectFrame.h"

#include "tests/graphics/document/FrameDatabase_fixture.h"
#include "db/commands/KDO_CommandObjects.h"
#include "documents/TADCGraphicADCs.h"
#include "documents/TADCObjects.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

using namespace Qt::StringLiterals;

namespace TK_SObjectFrame_Database_test {
namespace {

using namespace FrameDatabase_fixture;

// Three tests change the database itself: one saves object 7 under a new short name, one closes
// the database and one creates the document tables. The others expect names such as "B 7" and a
// database without document tables, so these changes must not carry over from test to test.
class SObjectFrameDatabaseTest : public FrameDatabaseFixture {};

// ---------------------------------------------------------------------------------------------
// The first calculation of the stored connection

TEST_F(SObjectFrameDatabaseTest, OpeningUsesTheStoredConnection)
{
    // The fields up to INVID say what is stored in the frame, the rest what it must show once the
    // graphic is opened again. For location 99 the link, the project and the database survive, but
    // there is no object and a problem is listed. The two layout rows store the same links as
    // their graphic counterparts and come back as KLSCon_Empty, without a problem.
    const struct {
        const char* Name;
        bool Layout;
        TKL_SFrameConType Type;
        const char* PrjID;
        qint16 Location;
        const char* INVID;
        TKL_SFrameConType Opened;
        const char* Object;
        bool Project;
        bool Database;
        bool Problem;
    } rows[] = {
        {"linked object", false, KLSCon_Link, "PRJ001", 8, "", KLSCon_Link, "B 8", true, true, false},
        {"linked measuring point", false, KLSCon_Link, "PRJ001", 7, "PRJ0010007FIL001", KLSCon_Link, "B 7", true, true,
         false},
        {"linked object the project lacks", false, KLSCon_Link, "PRJ001", 99, "", KLSCon_Link, "", true, true, true},
        {"project", false, KLSCon_Project, "PRJ001", 0, "", KLSCon_Project, "", true, true, false},
        {"database", false, KLSCon_Database, "", 0, "", KLSCon_Database, "", false, true, false},
        {"object copy", false, KLSCon_Data, "PRJ001", 7, "", KLSCon_Data, "B 7", true, true, false},
        {"nothing", false, KLSCon_Empty, "PRJ001", 7, "", KLSCon_Empty, "", false, false, false},
        {"linked object of a layout", true, KLSCon_Link, "PRJ001", 8, "", KLSCon_Empty, "", false, false, false},
        {"project of a layout", true, KLSCon_Project, "PRJ001", 0, "", KLSCon_Empty, "", false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_Graphic> graphic = NewGraphic(row.Layout);
        TKClass_SObjectFrame* frame = AddSFrame(*graphic);
        Link(*frame, row.Type, kDatabase, row.Location, QString::fromLatin1(row.INVID), QString::fromLatin1(row.PrjID));
        // A data connection carries its object inside the graphic, so a copy is read from the
        // project and given to the frame before saving. The link rows need nothing of the kind, as
        // opening reads their object from the project.
        if (row.Type == KLSCon_Data) {
            TKOwned<TKClass_KolvexObject> copy = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
            Project->OBJECT_LoadByID(*copy, 7, {}, {});
            frame->LoadedSVs()->AddLoadedKolvexObject(std::move(copy), false);
        }
        // Opening gives a second graphic with frames of its own; the expectations below look at
        // that one and not at the frame prepared above.
        TKOwned<TKClass_Graphic> opened = SaveAndOpen(*graphic);
        TKClass_SObjectFrame* read = FirstFrame(*opened);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->ConnectionType(), row.Opened);
        EXPECT_EQ(ShortName(*read), QString::fromLatin1(row.Object));
        EXPECT_EQ(read->GetGroupProject() != nullptr, row.Project);
        EXPECT_EQ(read->GetGroupDataBase(), row.Database ? Db : nullptr);
        // Having data depends on the database and not on an object: the project row and the row
        // with the missing object have data but no short name.
        EXPECT_EQ(read->HasData(), row.Database);
        // A missing object does not stop the graphic from opening; it leaves an entry in this list
        // instead.
        EXPECT_EQ(opened->ExceptionStack.isEmpty(), !row.Problem)
            << opened->ExceptionStack.join(u'\n').toStdString();
        // Nothing was chosen instead, so the document is unchanged; its children were laid out.
        EXPECT_FALSE(opened->IsBadGraph);
        // This holds for rows without a connection too, because an empty frame is laid out as
        // well.
        EXPECT_GE(Column(*read)->Calculations, 1);
        // A stored measuring point is itself the identifier of the group; without one, the
        // identifier is that of the object at the location. Rows with neither a point nor an
        // object are not checked here. The star reads the first character, which is zero for an
        // empty string.
        if (*row.INVID) {
            EXPECT_EQ(read->GetGroupObjectINVID(), QString::fromLatin1(row.INVID));
        } else if (*row.Object) {
            EXPECT_EQ(read->GetGroupObjectINVID(), ObjectINVID(row.Location));
        }
    }
}

TEST_F(SObjectFrameDatabaseTest, AnotherDatabaseChosenForAMissingOneIsStored)
{
    // The handler gets the name that could not be found, writes its replacement into Chosen and
    // returns true to have it used.
    SetChooseDatabaseHandler([&](const QString&, const QString& Missing, QString& Chosen) {
        EXPECT_EQ(Missing, u"GoneDB"_s);
        Chosen = kDatabase;
        return true;
    });
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    Link(*AddSFrame(*graphic), KLSCon_Link, u"GoneDB"_s, 8);
    TKOwned<TKClass_Graphic> opened = SaveAndOpen(*graphic);
    TKClass_SObjectFrame* read = FirstFrame(*opened);
    EXPECT_EQ(ShortName(*read), u"B 8"_s);
    // The replacement is written into the frame's own parameters, so the link no longer names
    // GoneDB.
    EXPECT_EQ(read->FrameParams()->ProjectParams()->PrjDatabaseName(), kDatabase);
    // The parameters now differ from what was stored, so the document counts as changed, unlike
    // the graphics of the test above, which opened with their own database.
    EXPECT_TRUE(opened->IsBadGraph);
    EXPECT_TRUE(opened->ExceptionStack.isEmpty()) << opened->ExceptionStack.join(u'\n').toStdString();
}

// ---------------------------------------------------------------------------------------------
// Binding from the object manager

TEST_F(SObjectFrameDatabaseTest, NodesOfTheObjectManagerBindTheFrame)
{
    // Type, Object, SourceQuery and Icon describe the frame after a node has been chosen. For a
    // dropped node they hold as well, except in the rows with KLSCon_Empty, which are handled
    // apart in the loop.
    const struct {
        const char* Name;
        TKGraphicDataNodeKind Kind;
        qint32 Location;
        const char* INVID;
        bool LinkOptions;
        TKL_SFrameConType Type;
        const char* Object;
        bool SourceQuery;
        qint32 Icon;
    } rows[] = {
        {"object", kgdnk_Object, 8, "", false, KLSCon_Link, "B 8", true, 249},
        {"measuring point", kgdnk_MesPoint, 7, "PRJ0010007FIL001", false, KLSCon_Link, "B 7", true, 250},
        // An object node gives no measuring point even when it names one.
        {"object naming a point", kgdnk_Object, 7, "PRJ0010007FIL001", false, KLSCon_Link, "B 7", true, 249},
        {"project with its link option", kgdnk_Project, 0, "", true, KLSCon_Project, "", false, 330},
        {"database with its link option", kgdnk_Database, 0, "", true, KLSCon_Database, "", false, 147},
        {"project without its link option", kgdnk_Project, 0, "", false, KLSCon_Empty, "", false, 247},
        {"database without its link option", kgdnk_Database, 0, "", false, KLSCon_Empty, "", false, 247},
        {"another node", kgdnk_Other, 0, "", true, KLSCon_Empty, "", false, 247},
    };
    // Each node is tried both ways, because the two differ when the node binds nothing: a drop
    // keeps the old binding, a choice clears it.
    for (const bool fromDrop : {true, false}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << row.Name << (fromDrop ? " dropped" : " chosen"));
            TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
            TKClass_SObjectFrame* frame = AddSFrame(*graphic);
            // Bound before to object 7.
            TRecordingGraphicDataNode before = Node(kgdnk_Object, 7);
            frame->JoinedObjectFromKOM(&before);
            ASSERT_EQ(ShortName(*frame), u"B 7"_s);
            // The further link types are allowed after the first binding and before the node under
            // test, so they affect the second binding alone.
            if (row.LinkOptions)
                frame->DATA_AllowAllLinkTypes();
            TRecordingGraphicDataNode node = Node(row.Kind, row.Location, QString::fromLatin1(row.INVID));
            // Read right before the second binding, so that the strict comparison further down
            // counts its calculation and not that of object 7.
            const qint32 calculations = Column(*frame)->Calculations;
            // The second branch names the base class in the call, which in C++ runs the version of
            // TKClass_GraphicGroup even if the frame's class overrides it.
            if (fromDrop)
                frame->JoinedObjectFromKOM(&node);
            else
                frame->TKClass_GraphicGroup::DATA_DataFromKOM(&node, false);
            if (fromDrop && row.Type == KLSCon_Empty) {
                // Dropped, a node that binds nothing leaves the frame as it was.
                EXPECT_EQ(frame->ConnectionType(), KLSCon_Link);
                EXPECT_EQ(ShortName(*frame), u"B 7"_s);
                // The frame still holds object 7 here, so the remaining expectations, which are
                // written for the new node, do not apply.
                continue;
            }
            EXPECT_EQ(frame->ConnectionType(), row.Type);
            EXPECT_EQ(ShortName(*frame), QString::fromLatin1(row.Object));
            EXPECT_EQ(frame->GetIconImageIndex(), row.Icon);
            // The identifier is taken from measuring point nodes alone. The object node that names
            // PRJ0010007FIL001 therefore leaves it empty, although the object is the same "B 7".
            EXPECT_EQ(frame->GetGroupINVID(), row.Kind == kgdnk_MesPoint ? QString::fromLatin1(row.INVID) : QString());
            // Chosen, a node the link options do not take still names the query it lies under.
            EXPECT_EQ(frame->GetGroupSourceQuery(u"->UTQREP"_s) != nullptr, row.SourceQuery || row.Type == KLSCon_Empty);
            // A frame without a connection answers null even though the node came from an open
            // database.
            EXPECT_EQ(frame->GetGroupDataBase(), row.Type == KLSCon_Empty ? nullptr : Db);
            EXPECT_GT(Column(*frame)->Calculations, calculations);
            if (*row.Object) {
                EXPECT_EQ(frame->FrameParams()->LocationID(), row.Location);
                // The joined object is looked up by project and number together.
                EXPECT_TRUE(frame->HasJoinedLoc(kProject, row.Location));
            }
        }
    }
}

TEST_F(SObjectFrameDatabaseTest, QueryResultsBindTheFrameToTheirFirstHit)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    TKClass_SObjectFrame* frame = AddSFrame(*graphic);
    auto* frameQuery = ObjectAs<TKClass_KQSingleQuery>(frame->GetFrameQueries()->AddSingleQuery());
    TKClass_KQAnd* condition = frameQuery->GetWhere()->AddOr()->AddAnd(u"LOCREG.SHORTNAME"_s, u"= :?"_s);
    // The placeholder in the condition gets its value here, before any result is bound, so the
    // loop can show that binding leaves it in place.
    condition->RuntimeParam = u"'B 8'"_s;

    const struct {
        const char* Name;
        QList<std::pair<bool, QString>> Hits;   // measuring point, identifier
        const char* Object;
        const char* INVID;
        qint32 Icon;
    } rows[] = {
        {"object hit", {{false, u"PRJ0010008"_s}, {false, u"PRJ0010007"_s}}, "B 8", "", 249},
        {"measuring point hit", {{true, u"PRJ0010007FIL001"_s}}, "B 7", "PRJ0010007FIL001", 250},
        {"no hits", {}, "", "", 247},
    };
    // All rows use the same frame, so the empty result of the last row also shows that the
    // measuring point and the object of the row before are cleared.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        TKOwned<TKClass_KQResult> result = TK_Kolvex::CreateRoot<TKClass_KQResult>();
        // The result has to name the project as well as its hits. The hit identifiers begin with
        // the project id, as in PRJ0010008 for object 8.
        result->CheckAddProject(*Params());
        // The flag decides which kind of hit is added, and with it whether the frame gets a
        // measuring point identifier or just an object.
        for (const auto& [mesPoint, ident] : row.Hits) {
            if (mesPoint)
                result->GetObjects()->AddMesPointObject(ident, u"F1"_s);
            else
                result->GetObjects()->AddLocationObject(ident, u"B"_s);
        }
        frame->DATA_DataFromKQResult(result.get());
        EXPECT_EQ(ShortName(*frame), QString::fromLatin1(row.Object));
        EXPECT_EQ(frame->GetGroupINVID(), QString::fromLatin1(row.INVID));
        EXPECT_EQ(frame->GetIconImageIndex(), row.Icon);
        // The first row holds two hits, but the frame takes one. Object 8 is listed before object
        // 7, so "B 8" shows that the order of the hits decides and not the lower number.
        EXPECT_EQ(frame->GetGroupObjectCount(), row.Hits.isEmpty() ? 0 : 1);
        // A result binds without a query of its own; the frame queries keep their parameters.
        EXPECT_EQ(frame->GetGroupSourceQuery(u"->UTQREP"_s), nullptr);
        EXPECT_EQ(condition->RuntimeParam, u"'B 8'"_s);
        if (!row.Hits.isEmpty()) {
            // The fixed 8 fits because the row with object hits is the one row here without a
            // measuring point.
            EXPECT_EQ(frame->GetGroupObjectINVID(), *row.INVID ? QString::fromLatin1(row.INVID) : ObjectINVID(8));
        }
    }
}

TEST_F(SObjectFrameDatabaseTest, EditorBindsAnObjectInMemoryOrFromTheProject)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    TKClass_SObjectFrame* frame = AddSFrame(*graphic);
    // An object in memory: its own number counts, not the one given.
    TKOwned<TKClass_KolvexObject> edited = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    Project->OBJECT_LoadByID(*edited, 8, {}, {});
    // The change is made in memory and not saved, so the project still has "B 8" and the short
    // name tells which of the two the frame shows.
    edited->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B 8 (edited)"_s, true, false);
    // The number 3 is wrong on purpose, as the object passed in is number 8. The object is moved
    // into the call, so the local pointer must not be used afterwards.
    frame->SetNewSV(KLSCon_Data, Project, 3, std::move(edited), NodeQuery.get(), QString(), true, true);
    EXPECT_EQ(frame->ConnectionType(), KLSCon_Data);
    EXPECT_EQ(frame->FrameParams()->LocationID(), 8);
    EXPECT_EQ(ShortName(*frame), u"B 8 (edited)"_s);
    EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjID(), kProject);
    ASSERT_NE(frame->SQuery(), nullptr);
    // The frame holds a query object of its own with the same name, so it does not depend on the
    // one passed in.
    EXPECT_NE(frame->SQuery(), NodeQuery.get());
    EXPECT_EQ(frame->SQuery()->QueryName(), u"All boreholes"_s);

    // Stored in the graphic, the data frame comes back as it was edited, not as the project has it.
    TKOwned<TKClass_Graphic> opened = SaveAndOpen(*graphic);
    EXPECT_EQ(FirstFrame(*opened)->ConnectionType(), KLSCon_Data);
    // The fields the object got for drawing are not stored: an object read back refuses them.
    EXPECT_TRUE(opened->ExceptionStack.isEmpty()) << opened->ExceptionStack.join(u'\n').toStdString();
    EXPECT_EQ(ShortName(*FirstFrame(*opened)), u"B 8 (edited)"_s);
    // The object in the frame keeps them.
    EXPECT_EQ(frame->GetFirstFrameObject()->LoadedObject()->GENDATA_GetFieldContent(u"%Project_PRJ_ID"_s), kProject);

    // From the project by its number; another kind of connection binds nothing.
    frame->SetNewSV(KLSCon_Link, Project, 7, nullptr, nullptr, u"PRJ0010007FIL001"_s, true, true);
    EXPECT_EQ(ShortName(*frame), u"B 7"_s);
    EXPECT_EQ(frame->GetGroupINVID(), u"PRJ0010007FIL001"_s);
    EXPECT_EQ(frame->SQuery(), nullptr);
    frame->SetNewSV(KLSCon_Project, Project, 7, nullptr, nullptr, QString(), true, true);
    // A project connection is not accepted on this route. The frame does not keep object 7 but
    // ends up empty.
    EXPECT_EQ(frame->ConnectionType(), KLSCon_Empty);
    EXPECT_EQ(frame->GetFirstFrameObject(), nullptr);
}

TEST_F(SObjectFrameDatabaseTest, ReloadingReadsTheObjectAsItIsNowStored)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    TKClass_SObjectFrame* frame = AddSFrame(*graphic);
    TRecordingGraphicDataNode node = Node(kgdnk_Object, 7);
    frame->JoinedObjectFromKOM(&node);
    ASSERT_EQ(ShortName(*frame), u"B 7"_s);

    // A second object is read, changed and saved, so the object in the frame is not touched by
    // this and can be compared before and after reloading.
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    Project->OBJECT_LoadByID(*object, 7, {}, {});
    object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"B 7a"_s, true, false);
    object->TABLES_CalculateUpdated();
    Project->OBJECT_Save(*object, {});
    // Saving to the project does not reach the frame; it shows the object as it was read until it
    // is told to read again.
    EXPECT_EQ(ShortName(*frame), u"B 7"_s);
    TKolvexReferenceDC context;
    frame->ReadANewLoc(context.DC());
    EXPECT_EQ(ShortName(*frame), u"B 7a"_s);
    EXPECT_EQ(frame->ConnectionType(), KLSCon_Link);

    // An object that is gone: the frame is calculated without it, then the error passes on.
    frame->FrameParams()->SetLocationID(42);
    const qint32 before = Column(*frame)->Calculations;
    // Unlike opening a graphic, where a missing object is noted in ExceptionStack, reloading
    // throws, so a caller has to be ready for it. The lines below show that the frame is already
    // consistent by then: the old object is gone and the children were calculated again.
    EXPECT_ANY_THROW(frame->ReadANewLoc(context.DC()));
    EXPECT_EQ(frame->GetFirstFrameObject(), nullptr);
    EXPECT_GT(Column(*frame)->Calculations, before);
}

// ---------------------------------------------------------------------------------------------
// Data of the children

TEST_F(SObjectFrameDatabaseTest, MeasurementDataOfTheFrameObjectAreLoadedOnce)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    TKClass_SObjectFrame* frame = AddSFrame(*graphic);
    TRecordingGraphicDataNode node = Node(kgdnk_Object, 7);
    frame->JoinedObjectFromKOM(&node);
    TStringList points;
    points.Add(ObjectINVID(7));
    TStringList types;
    types.Add(u"GWS"_s);
    types.Add(u"XYZ"_s);   // unknown: passed over
    // The child is asked, but the data is kept by the frame: the pointer the child returns is the
    // same as that of MessData. This is how the children of a frame share one set of measurements.
    Column(*frame)->LoadMessDataToGroup(points, types);
    TKClass_MesdataInvidList* data = Column(*frame)->GetMessDataFromGroup();
    ASSERT_EQ(data, frame->MessData());
    EXPECT_EQ(data->Invids(), QStringList{ObjectINVID(7)});
    // Looks the table up afresh on each call and gives null when the object or its table is
    // missing, so no pointer into the data is kept across a refresh.
    const auto levels = [&]() -> const TKClass_Table* {
        const TKClass_Tables* tables = data->FindInvid(ObjectINVID(7));
        return tables ? tables->FindTableByDescriptor(u"GWS"_s) : nullptr;
    };
    ASSERT_NE(levels(), nullptr);
    ASSERT_EQ(levels()->GetRecordCount(), 1);
    EXPECT_EQ(levels()->GetRecord(0)->GetValue(u"NOTE"_s), u"dry"_s);

    // Asked again (by another child), nothing is read twice.
    frame->LoadGroupMessData(points, types);
    EXPECT_EQ(levels()->GetRecordCount(), 1);

    // Refreshing drops the data but keeps the object.
    frame->RefreshData(false);
    // The pointer taken earlier is used again, so the frame has to empty its data in place and
    // must not replace it with another list.
    EXPECT_TRUE(data->Invids().isEmpty());
    EXPECT_EQ(ShortName(*frame), u"B 7"_s);
    // Without a database nothing is loaded.
    frame->ClearData(nullptr, true);
    frame->LoadGroupMessData(points, types);
    EXPECT_TRUE(data->Invids().isEmpty());
}

TEST_F(SObjectFrameDatabaseTest, DataSourceQueryParametersListTheQueryTables)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    TKClass_SObjectFrame* frame = AddSFrame(*graphic);
    auto* levels = ObjectAs<TKClass_KQSingleQuery>(frame->GetFrameQueries()->AddSingleQuery());
    levels->SetQueryName(u"Levels"_s);
    levels->SetQueryType(kqsqt_UserTemplate);
    levels->GetTables()->AddTable(u"KOLVEX_LOC_GD_MAIN"_s);
    TKClass_GraphicElementar* child = Column(*frame);
    // Turns the tree into plain lines: the caption of each top node, then those of its fields that
    // contain SHORTNAME, indented by two blanks. Two lines therefore mean one table with one such
    // field, however many other fields it has.
    const auto captions = [&](const QString& Source, bool Described) {
        // Each call fills a new tree, so nothing from an earlier call can appear in the lines.
        const TKOwned<TKClass_KolvexTree> tree = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
        if (Described)
            child->AddDataSourceQueryParams(Source, *tree);
        else
            child->AddQueryTemplateStructures(Source, *tree, 0);
        QStringList lines;
        for (const TKClass_KolvexTreeNode* node = tree->Items()->GetFirstNode(); node; node = node->GetNextSibling()) {
            lines << node->Text();
            for (const TKClass_KolvexTreeNode* field = node->GetFirstChild(); field; field = field->GetNextSibling()) {
                if (field->Text().contains(u"SHORTNAME"_s))
                    lines << u"  "_s + field->Text();
            }
        }
        return lines;
    };
    // Without a database the frame offers nothing.
    EXPECT_TRUE(captions(u"-> Levels"_s, true).isEmpty());

    TRecordingGraphicDataNode node = Node(kgdnk_Object, 7);
    frame->JoinedObjectFromKOM(&node);
    // The text after the arrow is the name of the frame query. In this form a field is shown
    // together with its table.
    const QStringList described = captions(u"-> Levels"_s, true);
    ASSERT_EQ(described.size(), 2) << described.join(u'\n').toStdString();
    EXPECT_TRUE(described[1].contains(u"[KOLVEX_LOC_GD_MAIN: SHORTNAME]"_s)) << described[1].toStdString();
    // The query is found without regard to case. This form gives the field name alone, without the
    // table.
    const QStringList plain = captions(u"-> levels"_s, false);
    ASSERT_EQ(plain.size(), 2);
    EXPECT_TRUE(plain[1].contains(u"[SHORTNAME]"_s)) << plain[1].toStdString();
    // An unknown source and the binding query without tables give nothing.
    EXPECT_TRUE(captions(u"-> Other"_s, true).isEmpty());
    EXPECT_TRUE(captions(u"->UTQREP"_s, true).isEmpty());
}

TEST_F(SObjectFrameDatabaseTest, DatabaseConnectionNeedsAnOpenDatabase)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    TKClass_SObjectFrame* frame = AddSFrame(*graphic);
    frame->DATA_SetDatabaseConnection(Db);
    EXPECT_EQ(frame->ConnectionType(), KLSCon_Database);
    EXPECT_EQ(frame->GetGroupDataBase(), Db);
    EXPECT_EQ(frame->GetGroupProject(), nullptr);
    EXPECT_EQ(frame->GetIconImageIndex(), 147);
    EXPECT_EQ(Column(*frame)->INFO_GetDatabase(), Db);

    // The frame stays connected but checks the state of the database on each question, so it
    // answers null as soon as the database is closed.
    Db->KDO_CloseDataBase();
    EXPECT_EQ(frame->GetGroupDataBase(), nullptr);
    EXPECT_FALSE(frame->HasData());
    // Cleared first, since the frame still counted as connected; the expected KLSCon_Empty then
    // shows that the second attempt was refused.
    frame->ClearData(nullptr, false);
    frame->DATA_SetDatabaseConnection(Db);
    EXPECT_EQ(frame->ConnectionType(), KLSCon_Empty);
    // The name stays in the parameters although there is no connection, so a null database does
    // not mean that no name is stored.
    EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjDatabaseName(), kDatabase);
}

TEST_F(SObjectFrameDatabaseTest, ElementDocumentsNeedTheDocumentTablesOfTheDatabase)
{
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    TKClass_SObjectFrame* frame = AddSFrame(*graphic);
    frame->DATA_SetDatabaseConnection(Db);
    ASSERT_EQ(Column(*frame)->INFO_GetDatabase(), Db);
    ASSERT_NE(graphic->ADCObjectsCache(), nullptr);
    TADCGraphicADCs documents;
    // The answer is false and the reason is put into the object passed in, as a message number and
    // a text.
    EXPECT_FALSE(Column(*frame)->DOCUMENTS_PrepareADCObjects(0, u"AB1234"_s, documents));
    EXPECT_EQ(documents.ActProblemMsgID, 2955);
    EXPECT_EQ(documents.ActProblem, u"The database linked to the object frame does not contain document data."_s);
    // A refused request leaves no empty list behind in the cache of the graphic.
    EXPECT_EQ(graphic->ADCObjectsCache()->Count(), 0);
}

TEST_F(SObjectFrameDatabaseTest, ElementDocumentListsAreMadeOncePerProjectAndLink)
{
    // The tables have to exist before the row can be inserted, and the check that follows the
    // insert confirms that the database now counts as one with documents.
    Db->DOCUMENTS_CheckOrCreateADCTables(tddl_CheckOrCreate);
    QSqlQuery insert(Db->ADOConnection()->Database());
    ASSERT_TRUE(insert.exec(u"INSERT INTO %1 (ADC_ID, PRJ_ID, INVID) VALUES (1, 'PRJ001', 'DATABASE')"_s.arg(
        Db->KDO_GetPrjTabName(u"ADC_ADCLINK"_s))))
        << insert.lastError().text().toStdString();
    ASSERT_TRUE(Db->INFO_DataBaseHasADC());
    TKOwned<TKClass_Graphic> graphic = NewGraphic(false);
    TKClass_SObjectFrame* frame = AddSFrame(*graphic);
    // A second column gives the frame two children with the same binding, which is what makes both
    // ask for the same list.
    AddColumn(*frame, KLOT_EDinCol, 350, 150, 500, 1000, 10.0, u"Second"_s);
    frame->DATA_SetDatabaseConnection(Db);
    TKClass_GraphicObjects* children = TKClass_GraphicObjects::GroupObjectsOf(frame);
    // Stops here if a child is missing, because both are reached by index below.
    ASSERT_EQ(children->Count(), 2);
    TADCGraphicADCs first;
    TADCGraphicADCs second;
    EXPECT_TRUE(children->Element(0)->DOCUMENTS_PrepareADCObjects(0, u"AB1234"_s, first));
    ASSERT_EQ(graphic->ADCObjectsCache()->Count(), 1);
    // The project id and the identifier that the call wrote into its result are together the key
    // of the list in the cache.
    const TADCObjects* list = graphic->ADCObjectsCache()->FindADCObjects(first.ADCObjectsPRJID, first.ADCObjectsINVID);
    ASSERT_NE(list, nullptr);
    // The second element with the same pair finds the list made for the first.
    EXPECT_TRUE(children->Element(1)->DOCUMENTS_PrepareADCObjects(0, u"AB1234"_s, second));
    EXPECT_EQ(second.ADCObjectsPRJID, first.ADCObjectsPRJID);
    EXPECT_EQ(second.ADCObjectsINVID, first.ADCObjectsINVID);
    EXPECT_EQ(graphic->ADCObjectsCache()->Count(), 1);
    // The same pointer as before shows that the list was found again; a count of 1 alone would
    // also fit a list that had been replaced.
    EXPECT_EQ(graphic->ADCObjectsCache()->FindADCObjects(second.ADCObjectsPRJID, second.ADCObjectsINVID), list);
    // The problem text stays that of the last check passed.
    EXPECT_EQ(second.ActProblemMsgID, 2955);
}

} // namespace
} // namespace TK_SObjectFrame_Database_test
