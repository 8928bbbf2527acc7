// Plug-ins on the database tree: reading [Plugins] of the main ini file, offering them on the
// nodes their conditions name, the argument and ini texts and object paths the nodes hand over,
// the argument list a plug-in program gets (recorded, and through a real program), and the page
// method command.

#include "core/collections/KolvexRegistry.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexObjectPath.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_TC.h"
#include "db/project/TK_ProjectParams.h"
#include "core/messages/TK_SolutionDesign.h"
#include "documents/TADCDocumentTree.h"
#include "documents/TADCObject.h"
#include "documents/TADCObjects.h"
#include "manager/KolvexPlugins.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Documents.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "tests/manager/nodes/KOMNodes_fixture.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/files/KolvexFileUtils.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>

#include <gtest/gtest.h>

namespace TKOMDB_PluginAnswers_test {
namespace {

// Both the ini texts written out with toUtf8 and the expected strings go through this one UTF-8
// decoding, so a comparison cannot fail over the encoding of a literal.
QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

// Turns a thrown EKolvexError into its number so a test can compare it, with 0 standing for an
// action that ended normally. Any other exception type is not caught here and passes on to the
// test framework.
quint16 ErrorIdOf(const std::function<void()>& Action)
{
    try {
        Action();
    } catch (const EKolvexError& e) {
        return e.KDError();
    }
    return 0;
}

// SetUp leaves an expanded database list, the node of NodeDB, a program file and a starter that
// records instead of running. A test then calls ReadPlugins to fill the window's method references
// and either asks a node through Offered and the GetPlugin functions, or runs a plug-in through
// ShowKolvexMethod and looks at Starts.
class PluginTest : public KOMNodeTest {
protected:
    void SetUp() override
    {
        KOMNodeTest::SetUp();
        // Has to come before AddQueryNode, which creates its node through KOMDBChildKinds.
        // TearDown removes the kinds again while the base fixture is still up.
        InstallKOMDBObjectNodes();
        Root = Window->KOMDB_Databases();
        // The list is expanded and the pending events are run before the lookup, because
        // FindDatabaseByName searches the nodes of the tree.
        Root->TreeViewUI_ExpandNode(false);
        ProcessEvents();
        DatabaseNode = Root->FindDatabaseByName(Q("NodeDB"));
        // A fatal failure here makes gtest skip the test body, so the tests can use DatabaseNode
        // without a null check of their own.
        ASSERT_NE(DatabaseNode, nullptr);
        Program = AppFolder + Q("plugin.sh");
        // The file must exist before a configuration is read: a section whose Execute names an
        // absent file yields no plug-in, as the [Missing] section of the first test shows.
        WriteProgram(Program, Q("#!/bin/sh\nexit 0\n"));
        // The list is static and outlives the fixture object, so starts recorded by an earlier
        // test have to be dropped.
        Starts.clear();
        // Starts is static, so the lambda can record into it without capturing the fixture. The
        // former starter is kept for TearDown and for the one test that runs a real program.
        PreviousStarter = SetKolvexPluginStarter([](const TKolvexPluginStart& Start) { Starts.append(Start); });
    }
    void TearDown() override
    {
        // Without this, plug-ins started by later tests of the same process would still end in the
        // recorder.
        SetKolvexPluginStarter(PreviousStarter);
        RemoveKOMDBObjectNodes();
        KOMNodeTest::TearDown();
    }

    static void WriteProgram(const QString& FileName, const QString& Text)
    {
        QFile file(FileName);
        // The assertion only leaves this function. The caller goes on, but gtest has marked the
        // test as failed.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(Text.toUtf8());
        file.close();
        // The script is run as a program by the waiting test, so its owner needs the execute bit.
        // setPermissions replaces the whole set, which leaves group and others without access.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Reads the sections (after [Plugins]) into the window's method references; the plug-ins
    // read, in registry order.
    QList<TK3_PluginReferenz*> ReadPlugins(const QString& Sections)
    {
        // The same file is overwritten by each call, so it holds just the sections passed last.
        const QString ini = TestFolder + Q("PLUGINS.INI");
        QFile file(ini);
        // A fatal assertion needs a function returning void, and this one returns the plug-ins,
        // hence the expectation.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(Sections.toUtf8());
        // Closing writes the buffered text to disk before the reader opens the file by its name.
        file.close();
        // AppFolder is what $%KOLVEXROOT$ in a section is replaced with. The expected program path
        // shows that nothing is put in between: $%KOLVEXROOT$plugin.sh becomes AppFolder followed
        // by plugin.sh, so the folder has to end with its separator. Pictures named by Icon are
        // added to Images.
        PLUGINS_ReadFromConfig(*KOMMethodHandler(), ini, AppFolder, &Images);
        return Plugins();
    }
    // Method references without a plug-in are skipped, so a position in this result is not the
    // global method index. Tests that run a plug-in walk MethodReferenzes themselves to get that
    // index. The pointers stay owned by the references.
    QList<TK3_PluginReferenz*> Plugins()
    {
        QList<TK3_PluginReferenz*> plugins;
        for (qsizetype i = 0; i < Methods().MethodReferenzes.Count(); ++i) {
            if (TK3_PluginReferenz* plugin = Methods().MethodReferenzes.Item(i)->MethodPlugin.get())
                plugins.append(plugin);
        }
        return plugins;
    }
    // The method list of the node: its own methods (none here) and its plug-ins, as
    // "caption/image/call type/visible".
    QStringList Offered(TKOM_Elementar& Node)
    {
        // The node adds to the window's shared method list, so rows of an earlier call would
        // otherwise show up again. The new entries stay in the list after the return, and a test
        // may look at them there.
        Methods().MethodList.Clear();
        Node.GetPluginMethodList();
        QStringList rows;
        for (qsizetype i = 0; i < Methods().MethodList.Count(); ++i) {
            const TK3_Method* method = Methods().MethodList.Item(i);
            // A visible entry leaves the fourth part empty and reads like First/73/icon, a hidden
            // one reads Hidden/0/popup/hidden. The caption is the part before the first slash.
            rows.append(QStringLiteral("%1/%2/%3%4")
                            .arg(method->MethodName)
                            .arg(method->MethodImage)
                            .arg(method->MethodCallType == MCT_Popup ? Q("popup") : Q("icon"))
                            .arg(method->MethodKOMVisible ? QString() : Q("/hidden")));
        }
        return rows;
    }
    // A query node below the database node with the hits of P00001, and its first object.
    TKOMDB_ObjectQuery* AddQueryNode(qint32 Hits, bool Executable = true)
    {
        // The definition carries the query in Obj_TKData and stays reachable as ThePrjDefObj of
        // the finished node, which is how tests get back to the query to change it later.
        auto* definition = new TPJO_PrjDefObj();
        definition->Obj_Name = Q("Boreholes");
        definition->Obj_EnhDesc = Q("BOREHOLES");
        definition->Obj_Ident = 7;
        definition->Obj_Desc = Q("LOCQUERY");
        TKOwned<TKOMTestQuery> query = TK_Kolvex::CreateRoot<TKOMTestQuery>();
        query->SetQueryName(Q("Boreholes"));
        query->DatabaseWide = true;
        query->CheckDetails = false;
        // The object number is the position plus 2: hit 1 is B1 with number 3, hit 2 is B2 with
        // number 4. A position handed over in place of the object number therefore fails the
        // expected texts.
        for (int i = 1; i <= Hits; ++i)
            query->AddLocation(Q("P00001"), i + 2, Q("B%1").arg(i));
        // A group is never run by the node.
        if (!Executable)
            query->SetQueryExecuteType(kqqet_group);
        // release gives up the ownership held by query and reset takes it over for the definition,
        // so the query has one owner throughout.
        definition->Obj_TKData.reset(query.release());
        TKOwned<TKOM_Elementar> node = KOMDBChildKinds().CreateObjectQueryNode(*DatabaseNode, definition, true, 90);
        // The tree owns the node from here on and the result is a borrowed pointer. The cast is
        // unchecked and relies on CreateObjectQueryNode having made a TKOMDB_ObjectQuery.
        return static_cast<TKOMDB_ObjectQuery*>(DatabaseNode->InsertChildNode(std::move(node)));
    }
    // Sends the node its expanding event, lets pending events run and takes child 0, so the query
    // must have its hits before the call. Callers compare the result with null before they use it.
    TKOMDB_Object* FirstObject(TKOMDB_ObjectQuery* QueryNode)
    {
        // The event wants a variable for its answer, but the answer is not looked at here.
        bool allowed = false;
        QueryNode->ExpandingEvent(allowed);
        ProcessEvents();
        return ObjectAs<TKOMDB_Object>(QueryNode->CollectionItemClass(0));
    }
    // A measurement query below the parent with GWM points at objects 1, 2, ... of P00001 (a
    // group, never run, when not executable).
    TKOMDB_MesQuery* AddMesQueryNode(TKOM_Elementar& Parent, qint32 Hits, bool Executable = true)
    {
        // Works like AddQueryNode, but the parent can be chosen, so the query may also sit below a
        // project. The measurement node kinds have to be installed first, which the tests do with
        // a MesNodesInstalled at their start. With 0 hits the query stays empty for the test to
        // fill.
        auto* definition = new TPJO_PrjDefObj();
        definition->Obj_Name = Q("Wells");
        // GWMWELLS is what the object path gives for the query, while the name Wells above becomes
        // the QueryName of the ini text.
        definition->Obj_EnhDesc = Q("GWMWELLS");
        definition->Obj_Ident = 8;
        definition->Obj_Desc = Q("MESQUERY");
        TKOwned<TKOMTestQuery> query = TK_Kolvex::CreateRoot<TKOMTestQuery>();
        query->SetQueryName(Q("Wells"));
        query->SetQueryResultType(kqqrt_mes);
        query->DatabaseWide = true;
        query->CheckDetails = false;
        // The identifier is made of the project id, the object number padded to four digits, the
        // point type and a point number: i = 2 gives P000010002GWM001. Conditions on the point
        // type are matched against such points.
        for (int i = 1; i <= Hits; ++i)
            query->AddMesPoint(Q("P00001"), Q("P00001%1GWM001").arg(i, 4, 10, QLatin1Char('0')), Q("M%1").arg(i));
        if (!Executable)
            query->SetQueryExecuteType(kqqet_group);
        definition->Obj_TKData.reset(query.release());
        TKOwned<TKOM_Elementar> node = KOMDBChildKinds().CreateMesQueryNode(Parent, definition, true, 90);
        return ObjectAs<TKOMDB_MesQuery>(Parent.InsertChildNode(std::move(node)));
    }
    TKOMDB_MesPoint* FirstPoint(TKOMDB_MesQuery* QueryNode)
    {
        // As with FirstObject, expanding is what brings the points into the tree, so a point added
        // to the query afterwards would not be found here.
        bool allowed = false;
        QueryNode->ExpandingEvent(allowed);
        ProcessEvents();
        return ObjectAs<TKOMDB_MesPoint>(QueryNode->CollectionItemClass(0));
    }
    // The expected connection string of NodeDB while the database is closed. For an open database
    // the tests compare with FADOConStr from its definitions instead.
    QString ConnectionString() const
    {
        return Q("Provider=OLESQLite.SQLiteSource.1;Data Source=") + TestFolder + Q("NodeDB.sqlite");
    }

    // Root and DatabaseNode are borrowed from the window's tree and must not be deleted here.
    TKOMDB_Databases* Root = nullptr;
    TKOMDB_Database* DatabaseNode = nullptr;
    QString Program;
    // A new list for each test, since gtest builds a new fixture object each time, so the picture
    // indexes of one test do not depend on another.
    TKolvexImageList Images{48, 48, true};
    TKolvexPluginStarter PreviousStarter;
    static inline QList<TKolvexPluginStart> Starts;
};


// The tests stay in the namespace: a unity batch holds other files' helpers of the same names.

// ---------------------------------------------------------------------------------------------
// Reading the configuration

TEST_F(PluginTest, TheConfigurationMakesOnePluginPerSectionInFileOrder)
{
    // The icon is smaller than the 48 by 48 list and has a single colour, so after sizing a pixel
    // can still be compared by value.
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    ASSERT_TRUE(icon.save(AppFolder + Q("icon.png")));
    // Longer than the 1024 characters that are kept of a condition, so the cut has to show in the
    // result.
    const QString longParam(1100, u'x');
    // The sections mix in odd input. The line Lonely has no key and still names a section, DBNode1
    // occurs twice and both conditions count, and DBNodeX=x,1 has no number as its node kind and
    // adds nothing, which leaves Report with the kinds 6, 4 and 3. TRUE, True and true all switch
    // an option on.
    const QList<TK3_PluginReferenz*> plugins = ReadPlugins(
        Q("[Plugins]\r\nP1=Report\r\nP2=NoProgram\r\nP3=Missing\r\nP4=Server\r\nP5=Report\r\nLonely\r\n"
          "P6=Empty\r\n\r\n"
          "[Report]\r\nName=Report\r\nExecute=$%KOLVEXROOT$plugin.sh\r\nModule=Rep\r\nIcon=$%KOLVEXROOT$icon.png\r\n"
          "Wait=TRUE\r\nHide=false\r\nDBNode1=6,NodeDB,,P00001,2\r\nDBNode1=4\r\nDBNodeX=x,1\r\n"
          "DBNode2=3,") +
        longParam + Q("\r\n\r\n[NoProgram]\r\nName=Nothing\r\n\r\n[Missing]\r\nExecute=$%KOLVEXROOT$missing.sh\r\n\r\n"
                      "[Server]\r\nServer=org.example.Plugin\r\nCallType=api\r\nPopup=true\r\n"
                      "ExecuteAfterExpanding=True\r\n\r\n[Lonely]\r\nServer=org.example.Lonely\r\nCallType=MESEDIT\r\n"
                      "\r\n[Empty]\r\n"));
    // Report twice (its line twice), Server, Lonely; the program-less, missing and empty
    // sections are dropped.
    ASSERT_EQ(plugins.size(), 4);
    struct Row {
        const char* Section;
        const char* Name;
        bool Program;
        QString Server;
        qint32 Image;   // -2: a new picture of the list
        bool Wait, Hide, AfterExpanding, API, MesEdit;
        QList<qint32> Nodes;
    };
    // The order is that of the lines in [Plugins], not of the sections. Neither Server nor Lonely
    // names an icon: with Popup=true the image is -1, without it the standard picture 73.
    // CallType=api sets CallAPI and CallType=MESEDIT sets CallMesEdit.
    const QList<Row> rows{
        {"Report", "Report", true, QString(), -2, true, false, false, false, false, {6, 4, 3}},
        {"Server", "", false, Q("org.example.Plugin"), -1, false, false, true, true, false, {}},
        {"Report", "Report", true, QString(), -2, true, false, false, false, false, {6, 4, 3}},
        {"Lonely", "", false, Q("org.example.Lonely"), 73, false, false, false, false, true, {}},
    };
    const QList<TK3_PluginReferenz*>& ordered = plugins;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].Section);
        const TK3_PluginReferenz& plugin = *ordered[i];
        EXPECT_EQ(plugin.SectionName, Q(rows[i].Section));
        EXPECT_EQ(plugin.VisibleName, Q(rows[i].Name));
        EXPECT_EQ(plugin.EXEFileName, rows[i].Program ? Program : QString());
        EXPECT_EQ(plugin.COMServerName, rows[i].Server);
        // The index of an added picture depends on what the list holds already, so for the marker
        // -2 only its range is checked.
        if (rows[i].Image == -2)
            EXPECT_TRUE(plugin.ImIndex >= 0 && plugin.ImIndex < Images.Count()) << plugin.ImIndex;
        else
            EXPECT_EQ(plugin.ImIndex, rows[i].Image);
        EXPECT_EQ(plugin.Waiting, rows[i].Wait);
        EXPECT_EQ(plugin.KOMHide, rows[i].Hide);
        EXPECT_EQ(plugin.ExecuteAfterExpanding, rows[i].AfterExpanding);
        EXPECT_EQ(plugin.CallAPI, rows[i].API);
        EXPECT_EQ(plugin.CallMesEdit, rows[i].MesEdit);
        QList<qint32> nodes;
        for (const auto& node : plugin.DBNodes)
            nodes.append(node->NodeID);
        EXPECT_EQ(nodes, rows[i].Nodes);
    }
    // Each picture is the icon file's, sized to the list; the two Report plug-ins have one each.
    EXPECT_NE(ordered[0]->ImIndex, ordered[2]->ImIndex);
    // The point 10,10 lies inside the picture both before and after the sizing, and a missing or
    // blank picture would not be red there.
    EXPECT_EQ(Images.Image(ordered[0]->ImIndex).pixel(10, 10), QColor(Qt::red).rgb());
    // The parameters of the first condition by position; the long one is cut to 1024 characters
    // with its node kind.
    const TK3_PluginNodeDesc& first = *ordered[0]->DBNodes[0];
    // The condition 6,NodeDB,,P00001,2 is read field by field: node kind, database, state, project
    // id, insert position. The empty third field means the database need not be open, and the
    // absent sixth field gives an empty text.
    EXPECT_EQ(first.GetDBParam(), Q("NodeDB"));
    EXPECT_FALSE(first.GetMustBeOpen());
    EXPECT_EQ(first.GetPRJID(), Q("P00001"));
    EXPECT_EQ(first.GetInsertIndex(), 2);
    EXPECT_EQ(first.GetADCParam(), QString());
    // The condition text is "3," plus 1100 characters, 1102 in all. Cut to 1024, it keeps the two
    // characters of the kind and comma and 1022 of the parameter.
    EXPECT_EQ(ordered[0]->DBNodes[2]->GetDBParam(), longParam.left(1022));
    // Every plug-in is started by the plug-in function.
    EXPECT_TRUE(KOMMethodHandler()->MethodVCLForms().FindMethodVCLForm(CWT_ExecutePIFunc));
}

// ---------------------------------------------------------------------------------------------
// Offering

TEST_F(PluginTest, ConditionsOfferPluginsByKindDatabaseStateAndPosition)
{
    // All conditions are for kind 2, the database node. The second field is a database name,
    // compared without regard to case, or the filter 2, which asks for a single table set. In the
    // third field 1 asks for an open and 2 for a closed database. ByName and Closed hold here,
    // Other and Open do not.
    ReadPlugins(Q("[Plugins]\r\nA=Any\r\nB=ByName\r\nC=Other\r\nD=OneSet\r\nE=Open\r\nF=Closed\r\nG=First\r\n"
                  "H=Hidden\r\n\r\n"
                  "[Any]\r\nName=Any\r\nExecute=$%KOLVEXROOT$plugin.sh\r\nPopup=True\r\nDBNode=2\r\nDBNode=2,0\r\n\r\n"
                  "[ByName]\r\nName=ByName\r\nServer=s\r\nPopup=True\r\nDBNode=2,nodedb\r\n\r\n"
                  "[Other]\r\nName=Other\r\nServer=s\r\nPopup=True\r\nDBNode=2,Second\r\n\r\n"
                  "[OneSet]\r\nName=OneSet\r\nServer=s\r\nPopup=True\r\nDBNode=2,2\r\n\r\n"
                  "[Open]\r\nName=Open\r\nServer=s\r\nPopup=True\r\nDBNode=2,,1\r\n\r\n"
                  "[Closed]\r\nName=Closed\r\nServer=s\r\nPopup=True\r\nDBNode=2,,2\r\n\r\n"
                  "[First]\r\nName=First\r\nServer=s\r\nDBNode=2,,,,1\r\n\r\n"
                  "[Hidden]\r\nName=Hidden\r\nServer=s\r\nPopup=True\r\nHide=True\r\nDBNode=2,,,,0\r\n"));
    // A plug-in without picture is a pop-up entry with image 0, one with the standard picture an
    // icon entry; position 1 goes first, the others follow in registry and condition order (Any
    // twice: both its conditions hold).
    TPJO_Database* database = DatabaseNode->GetPPJO_Database();
    ASSERT_NE(database, nullptr);
    // Makes the filter 2 of OneSet hold. Clearing it below takes just that entry away, which shows
    // that the 2 is not read as a database name.
    database->SetOneTableSet(true);
    EXPECT_EQ(Offered(*DatabaseNode), (QStringList{Q("First/73/icon"), Q("Any/0/popup"), Q("Any/0/popup"),
                                                    Q("ByName/0/popup"), Q("OneSet/0/popup"), Q("Closed/0/popup"),
                                                    Q("Hidden/0/popup/hidden")}));
    database->SetOneTableSet(false);
    EXPECT_FALSE(Offered(*DatabaseNode).contains(Q("OneSet/0/popup")));
    // The global index leads the runner to the plug-in.
    const TK3_Method* first = Methods().MethodList.Item(0);
    // The entry belongs to the list filled by the latest Offered call. The next such call clears
    // the list, so the checks on it have to come before the one for Root.
    EXPECT_EQ(first->MethodIdent, CWT_ExecutePIFunc);
    EXPECT_EQ(first->PopupImage, 259);
    // The global index counts in MethodReferenzes, the same numbering ShowKolvexMethod takes when
    // a plug-in is run.
    EXPECT_EQ(Methods().MethodReferenzes.Item(first->GlobalMethodIndex)->MethodPlugin->SectionName, Q("First"));
    // No other node kind takes a database condition.
    EXPECT_TRUE(Offered(*Root).isEmpty());
}

TEST_F(PluginTest, InsertPositionsBeyondTheListOrNotPositiveAppend)
{
    ReadPlugins(Q("[Plugins]\r\nA=Zero\r\nB=Far\r\nC=Second\r\nD=Minus\r\n\r\n"
                  "[Zero]\r\nName=Zero\r\nServer=s\r\nDBNode=1,,,,0\r\n\r\n"
                  "[Far]\r\nName=Far\r\nServer=s\r\nDBNode=1,,,,9\r\n\r\n"
                  "[Second]\r\nName=Second\r\nServer=s\r\nDBNode=1,,,,2\r\n\r\n"
                  "[Minus]\r\nName=Minus\r\nServer=s\r\nDBNode=1,,,,-3\r\n"));
    // Cuts the rows down to their captions, so that Zero/73/icon becomes Zero and the check is
    // about the order alone.
    const auto names = [this] {
        QStringList list;
        for (const QString& row : Offered(*Root))
            list.append(row.section(u'/', 0, 0));
        return list;
    };
    // Positions count from 1 and apply to the list as it stands at that moment. Zero is appended,
    // Far asks for 9 in a list of one and is appended, Second goes to position 2 ahead of Far, and
    // Minus is appended at the end.
    EXPECT_EQ(names(), (QStringList{Q("Zero"), Q("Second"), Q("Far"), Q("Minus")}));
}

TEST_F(PluginTest, TheDatabaseListTakesFilterOneOnlyWhileItIsEmpty)
{
    // For kind 1 the second field is not a database name: 1 asks for a list without databases.
    // Always leaves the field out and so is offered in both cases.
    ReadPlugins(Q("[Plugins]\r\nA=Empty\r\nB=Always\r\n\r\n[Empty]\r\nName=Empty\r\nServer=s\r\nPopup=true\r\n"
                  "DBNode=1,1\r\n\r\n[Always]\r\nName=Always\r\nServer=s\r\nPopup=true\r\nDBNode=1\r\n"));
    ASSERT_GT(Root->Count(), 0);
    EXPECT_EQ(Offered(*Root), QStringList{Q("Always/0/popup")});
    // A list created on its own, outside the window's tree, has no databases. It still sees the
    // same plug-ins, because these belong to the window's method references and not to a node.
    TKOwned<TKOMDB_Databases> empty = TK_Kolvex::CreateRoot<TKOMDB_Databases>();
    EXPECT_EQ(Offered(*empty), (QStringList{Q("Empty/0/popup"), Q("Always/0/popup")}));
}

TEST_F(PluginTest, ProjectsAndObjectsFollowStateAndProjectId)
{
    // For kind 3 the third field is about the project: 1 asks for a loaded and 2 for an unloaded
    // one. The fourth is a project id, and p00001 matches P00001. The plug-in Objects has three
    // conditions, of which an object of NodeDB meets only the first and an object query only the
    // last.
    ReadPlugins(Q("[Plugins]\r\nA=Loaded\r\nB=Unloaded\r\nC=ThisProject\r\nD=OtherProject\r\nE=Objects\r\n\r\n"
                  "[Loaded]\r\nName=Loaded\r\nServer=s\r\nPopup=true\r\nDBNode=3,,1\r\n\r\n"
                  "[Unloaded]\r\nName=Unloaded\r\nServer=s\r\nPopup=true\r\nDBNode=3,,2\r\n\r\n"
                  "[ThisProject]\r\nName=ThisProject\r\nServer=s\r\nPopup=true\r\nDBNode=3,,,p00001\r\n\r\n"
                  "[OtherProject]\r\nName=OtherProject\r\nServer=s\r\nPopup=true\r\nDBNode=3,,,P00002\r\n\r\n"
                  "[Objects]\r\nName=Objects\r\nServer=s\r\nPopup=true\r\nDBNode=6,NodeDB\r\nDBNode=6,Second\r\n"
                  "DBNode=4\r\n"));
    TPJO_Database* database = OpenDatabase(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    database->PRJMAN_Prepare();
    TKOwned<TKClass_ProjectParams> params = CreateProject(*database, Q("P00001"), Q("Alpha"));
    // The node is added while the project is not loaded yet. The same node is asked again after
    // LoadProject, so the state is taken when the list is built and not when the node is created.
    TKOMDB_Project* project = DatabaseNode->AddProjektNode(*params, true);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(Offered(*project), (QStringList{Q("Unloaded/0/popup"), Q("ThisProject/0/popup")}));
    ASSERT_NE(LoadProject(*params), nullptr);
    EXPECT_EQ(Offered(*project), (QStringList{Q("Loaded/0/popup"), Q("ThisProject/0/popup")}));

    TKOMDB_ObjectQuery* query = AddQueryNode(1);
    TKOMDB_Object* object = FirstObject(query);
    ASSERT_NE(object, nullptr);
    // One entry each for object and query, as just one of the three conditions holds for either. A
    // plug-in gets an entry per condition that holds, not one per plug-in.
    EXPECT_EQ(Offered(*object), QStringList{Q("Objects/0/popup")});
    EXPECT_EQ(Offered(*query), QStringList{Q("Objects/0/popup")});
}

// ---------------------------------------------------------------------------------------------
// The texts

TEST_F(PluginTest, AnObjectHandsOverItsDatabaseUserPlaceholderProjectAndNumber)
{
    TKOMDB_Object* object = FirstObject(AddQueryNode(1));
    ASSERT_NE(object, nullptr);
    TPJO_Database* database = DatabaseNode->GetPPJO_Database();
    // A precondition for the text below: once open, the database would give its own connection
    // string.
    ASSERT_FALSE(database->IsOpen());
    // Closed: the connection string comes from the main ini file; no user gives " ".
    EXPECT_EQ(object->GetPluginExecuteParams(10, 20),
              Q(" 10 20 6 \"NodeDB:ADOConnection=") + ConnectionString() + Q("\" \" \" \" \" \"P00001\" 3"));
    // A user is quoted; the password never reaches the text, only the password operation.
    database->SetUserName(Q("alice"));
    database->SetPassword(Q("s3cret"));
    // The parts are left, top, node kind, database, user, the placeholder for the password,
    // project id and object number. With a user set, the first blank behind the connection string
    // becomes "alice" and the second stays a blank.
    const QString text = object->GetPluginExecuteParams(1, 2);
    EXPECT_TRUE(text.endsWith(Q("\" \"alice\" \" \" \"P00001\" 3"))) << text.toStdString();
    EXPECT_FALSE(text.contains(Q("s3cret")));
    EXPECT_EQ(object->GetPluginPassword(), Q("s3cret"));
    EXPECT_EQ(object->GetPluginObjects(), Q("P00001,3\r\n"));
    // A database node stops after the password placeholder, since it has neither a project nor an
    // object to name.
    EXPECT_EQ(DatabaseNode->GetPluginExecuteParams(0, 0),
              Q(" 0 0 2 \"NodeDB:ADOConnection=") + ConnectionString() + Q("\" \"alice\" \" \""));
    EXPECT_EQ(Root->GetPluginExecuteParams(5, 6), Q(" 5 6 1 "));
}

TEST_F(PluginTest, TheIniTextListsParamsDatabaseProjectAndObjectsInOrder)
{
    TKOMDB_Object* object = FirstObject(AddQueryNode(1));
    ASSERT_NE(object, nullptr);
    TPJO_Database* database = DatabaseNode->GetPPJO_Database();
    database->SetUserName(Q("alice"));
    database->SetPassword(Q("pw"));
    // Unlike the argument text, the ini text does carry the password. PRJID is DB although the
    // object lies in P00001, whose id appears with the object number under [Objects], and
    // QueryName comes from the query above the object.
    EXPECT_EQ(object->GetPluginServerParams(10, 20, Q("Report"), Q("Rep")),
              Q("[Params]\r\nLeft=10\r\nTop=20\r\nPluginName=Report\r\nModule=Rep\r\nDBNode=6\r\n"
                "Database=NodeDB:ADOConnection=") +
                  ConnectionString() +
                  Q("\r\nUsername=alice\r\nPassword=pw\r\nOwner=\r\nPRJID=DB\r\nQueryName=Boreholes\r\n\r\n"
                    "[Objects]\r\nP00001,3\r\n\r\n"));
}

TEST_F(PluginTest, AQueryHandsItsObjectsOverInAFileOrRefusesWhenItCannotRun)
{
    TKOMDB_ObjectQuery* query = AddQueryNode(2);
    const QString text = query->GetPluginExecuteParams(1, 2);
    const QString prefix = Q(" 1 2 4 \"NodeDB:ADOConnection=") + ConnectionString() + Q("\" \" \" \" \" \"DB\" \"");
    ASSERT_TRUE(text.startsWith(prefix)) << text.toStdString();
    // Behind the prefix, which ends with the opening quote, only the file name and the closing
    // quote remain. chopped removes that quote.
    const QString file = text.mid(prefix.size()).chopped(1);
    QFile list(file);
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(list.readAll()), Q("P00001,3\r\nP00001,4\r\n"));
    // Being on this list is what gets the file deleted later, when nobody waits for the program.
    EXPECT_TRUE(TempFiles().contains(file));
    EXPECT_EQ(query->GetPluginObjects(), Q("P00001,3\r\nP00001,4\r\n"));

    // A group cannot be run, so there are no objects to hand over. Both the argument text and the
    // ini text refuse with error 3229 instead of giving an empty list.
    TKOMDB_ObjectQuery* broken = AddQueryNode(1, false);
    EXPECT_EQ(ErrorIdOf([broken] { broken->GetPluginExecuteParams(0, 0); }), 3229);
    EXPECT_EQ(ErrorIdOf([broken] { broken->GetPluginServerParams(0, 0, Q("x"), Q("y")); }), 3229);
}

TEST_F(PluginTest, TheObjectPathNamesTheDatabaseProjectAndObject)
{
    TKOMDB_Object* object = FirstObject(AddQueryNode(1));
    ASSERT_NE(object, nullptr);
    // The expected text is built with the path class itself, so the test is about which items are
    // named and in which order and not about how the XML is laid out.
    const auto expected = [](bool WithProject) {
        TKOwned<TKClass_KolvexObjectPath> path = TK_Kolvex::CreateRoot<TKClass_KolvexObjectPath>();
        path->AddPathItem(Q("KolvexApplication"));
        path->AddPathItem(Q("Databases"));
        path->AddPathItem(Q("Database"), Q("NodeDB"), false);
        if (WithProject) {
            path->AddPathItem(Q("DatabaseProjects"));
            path->AddPathItem(Q("DatabaseProject"), Q("P00001"), false);
        }
        // An object's identifier: project, number, type placeholder and level.
        path->AddPathItem(Q("DatabaseObject"), Q("P000010003???000"), false);
        return path->SaveToClassXMLString();
    };
    TPJO_Database* database = DatabaseNode->GetPPJO_Database();
    // When object ids are unique only within a project, the path has to name the project. When
    // they are unique in the whole database, the two project items are left out.
    database->SetUniqueLocationID(false);
    EXPECT_EQ(object->GetAPIPluginServerParams(0, 0, Q("n"), Q("m")), expected(true));
    database->SetUniqueLocationID(true);
    EXPECT_EQ(object->GetAPIPluginServerParams(0, 0, Q("n"), Q("m")), expected(false));
}

// ---------------------------------------------------------------------------------------------
// Measurement queries and points

namespace {
// The measurement nodes for one test.
struct MesNodesInstalled {
    // Installing in the constructor and removing in the destructor also covers a test that a fatal
    // assertion leaves early. Make it the first local, ahead of the calls that create measurement
    // nodes.
    MesNodesInstalled() { InstallKOMDBMesPointNodes(); }
    ~MesNodesInstalled() { RemoveKOMDBMesPointNodes(); }
};
} // namespace

TEST_F(PluginTest, MeasurementNodesOfferByKindDatabaseAndPointType)
{
    MesNodesInstalled installed;
    // Kind 5 is a measurement query and kind 7 a point. The sixth field filters by point type
    // without regard to case, so gwm fits the GWM point and PEG does not. Kinds 4 and 6 are for
    // object queries and objects and must not fit here.
    ReadPlugins(Q("[Plugins]\r\nA=Queries\r\nB=Points\r\nC=Wells\r\nD=Gauges\r\nE=Elsewhere\r\nF=Objects\r\n\r\n"
                  "[Queries]\r\nName=Queries\r\nServer=s\r\nPopup=true\r\nDBNode=5\r\n\r\n"
                  "[Points]\r\nName=Points\r\nServer=s\r\nPopup=true\r\nDBNode=7,NodeDB\r\n\r\n"
                  "[Wells]\r\nName=Wells\r\nServer=s\r\nPopup=true\r\nDBNode=7,,,,,gwm\r\n\r\n"
                  "[Gauges]\r\nName=Gauges\r\nServer=s\r\nPopup=true\r\nDBNode=7,,,,,PEG\r\n\r\n"
                  "[Elsewhere]\r\nName=Elsewhere\r\nServer=s\r\nPopup=true\r\nDBNode=7,Second\r\nDBNode=5,Second\r\n\r\n"
                  "[Objects]\r\nName=Objects\r\nServer=s\r\nPopup=true\r\nDBNode=4\r\nDBNode=6\r\n"));
    TKOMDB_MesQuery* query = AddMesQueryNode(*DatabaseNode, 1);
    ASSERT_NE(query, nullptr);
    TKOMDB_MesPoint* point = FirstPoint(query);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(query->PluginNodeID(), 5);
    EXPECT_EQ(point->PluginNodeID(), 7);
    EXPECT_EQ(Offered(*query), QStringList{Q("Queries/0/popup")});
    EXPECT_EQ(Offered(*point), (QStringList{Q("Points/0/popup"), Q("Wells/0/popup")}));
    // Neither the measurement-points node nor a selection offers plug-ins.
    TKOwned<TKOM_Elementar> points = KOMDBChildKinds().CreateMesPointsNode(*DatabaseNode);
    TKOM_Elementar* pointsNode = DatabaseNode->InsertChildNode(std::move(points));
    ASSERT_NE(pointsNode, nullptr);
    // The kind 0 matches none of the conditions read above, which is why the list stays empty.
    EXPECT_EQ(pointsNode->PluginNodeID(), 0);
    EXPECT_TRUE(Offered(*pointsNode).isEmpty());
}

TEST_F(PluginTest, AMeasurementPointHandsOverProjectAndInvid)
{
    MesNodesInstalled installed;
    TKOMDB_MesPoint* point = FirstPoint(AddMesQueryNode(*DatabaseNode, 1));
    ASSERT_NE(point, nullptr);
    DatabaseNode->GetPPJO_Database()->SetUserName(Q("alice"));
    // In place of the bare object number, a point gives its identifier as a quoted text.
    EXPECT_EQ(point->GetPluginExecuteParams(3, 4), Q(" 3 4 7 \"NodeDB:ADOConnection=") + ConnectionString() +
                                                       Q("\" \"alice\" \" \" \"P00001\" \"P000010001GWM001\""));
    EXPECT_EQ(point->GetPluginObjects(), Q("P000010001GWM001\r\n"));
    const QString ini = point->GetPluginServerParams(0, 0, Q("n"), Q("m"));
    // The line breaks on both sides pin down the whole line, so a value such as 70 would not pass.
    EXPECT_TRUE(ini.contains(Q("\r\nDBNode=7\r\n"))) << ini.toStdString();
    EXPECT_TRUE(ini.endsWith(Q("[Objects]\r\nP000010001GWM001\r\n\r\n"))) << ini.toStdString();
}

TEST_F(PluginTest, AMeasurementQueryHandsItsPointsOverInAFileOrRefusesWhenItCannotRun)
{
    MesNodesInstalled installed;
    TKOMDB_MesQuery* query = AddMesQueryNode(*DatabaseNode, 2);
    ASSERT_NE(query, nullptr);
    const QString text = query->GetPluginExecuteParams(1, 2);
    // Same layout as for an object query, with kind 5 and a file whose lines are point identifiers
    // without a separate project id.
    const QString prefix = Q(" 1 2 5 \"NodeDB:ADOConnection=") + ConnectionString() + Q("\" \" \" \" \" \"DB\" \"");
    ASSERT_TRUE(text.startsWith(prefix)) << text.toStdString();
    const QString file = text.mid(prefix.size()).chopped(1);
    QFile list(file);
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(list.readAll()), Q("P000010001GWM001\r\nP000010002GWM001\r\n"));
    EXPECT_TRUE(TempFiles().contains(file));
    EXPECT_EQ(query->GetPluginObjects(), Q("P000010001GWM001\r\nP000010002GWM001\r\n"));
    const QString ini = query->GetPluginServerParams(0, 0, Q("n"), Q("m"));
    EXPECT_TRUE(ini.contains(Q("\r\nDBNode=5\r\n"))) << ini.toStdString();
    EXPECT_TRUE(ini.contains(Q("\r\nQueryName=Wells\r\n"))) << ini.toStdString();
    EXPECT_TRUE(ini.endsWith(Q("[Objects]\r\nP000010001GWM001\r\nP000010002GWM001\r\n\r\n"))) << ini.toStdString();

    TKOMDB_MesQuery* broken = AddMesQueryNode(*DatabaseNode, 1, false);
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(ErrorIdOf([broken] { broken->GetPluginExecuteParams(0, 0); }), 3229);
    EXPECT_EQ(ErrorIdOf([broken] { broken->GetPluginServerParams(0, 0, Q("x"), Q("y")); }), 3229);
}

TEST_F(PluginTest, TheMeasurementQueryPathNamesItsProjectAndDefinition)
{
    MesNodesInstalled installed;
    // The path ends with the query's own item and names no single object. The project items appear
    // only for a query below a project node.
    const auto expected = [](bool WithProject) {
        TKOwned<TKClass_KolvexObjectPath> path = TK_Kolvex::CreateRoot<TKClass_KolvexObjectPath>();
        path->AddPathItem(Q("KolvexApplication"));
        path->AddPathItem(Q("Databases"));
        path->AddPathItem(Q("Database"), Q("NodeDB"), false);
        if (WithProject) {
            path->AddPathItem(Q("DatabaseProjects"));
            path->AddPathItem(Q("DatabaseProject"), Q("P00001"), false);
        }
        path->AddPathItem(Q("KQQUERY"), Q("GWMWELLS"), false);
        return path->SaveToClassXMLString();
    };
    TKOMDB_MesQuery* query = AddMesQueryNode(*DatabaseNode, 1);
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->GetAPIPluginServerParams(0, 0, Q("n"), Q("m")), expected(false));

    TPJO_Database* database = OpenDatabase(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    database->PRJMAN_Prepare();
    TKOwned<TKClass_ProjectParams> params = CreateProject(*database, Q("P00001"), Q("Alpha"));
    TKOMDB_Project* project = DatabaseNode->AddProjektNode(*params, true);
    ASSERT_NE(project, nullptr);
    // Same definition and also database-wide, but with the project node as parent. The project in
    // the path therefore comes from the place in the tree and not from the query.
    TKOMDB_MesQuery* inProject = AddMesQueryNode(*project, 1);
    ASSERT_NE(inProject, nullptr);
    EXPECT_EQ(inProject->GetAPIPluginServerParams(0, 0, Q("n"), Q("m")), expected(true));
}

TEST_F(PluginTest, TheIniTextCarriesTheSolutionAndTheQuerysTemplateParameters)
{
    TKOMDB_ObjectQuery* node = AddQueryNode(1);
    auto* query = ObjectAs<TKOMTestQuery>(node->ThePrjDefObj->Obj_TKData.get());
    ASSERT_NE(query, nullptr);
    // The text has no line break at its end. The expected ini text has one, so it is added when
    // the parameters are appended.
    query->PluginParams = Q("[TemplateParams]\r\nDepth=10");
    // The expected text is split at the point where the solution's two lines are put in, between
    // DBNode and Database.
    const QString head = Q("[Params]\r\nLeft=1\r\nTop=2\r\nPluginName=n\r\nModule=m\r\nDBNode=4\r\n");
    const QString rest = Q("Database=NodeDB:ADOConnection=") + ConnectionString() +
                         Q("\r\nUsername=alice\r\nPassword=pw\r\nOwner=\r\nPRJID=DB\r\nQueryName=Boreholes\r\n\r\n"
                           "[Objects]\r\nP00001,3\r\n\r\n");
    DatabaseNode->GetPPJO_Database()->SetUserName(Q("alice"));
    DatabaseNode->GetPPJO_Database()->SetPassword(Q("pw"));
    // Without a user template the parameters stay out.
    EXPECT_EQ(node->GetPluginServerParams(1, 2, Q("n"), Q("m")), head + rest);
    // This flag is what lets the template parameters into the text. The solution's lines depend on
    // the solution design created below.
    query->SysTemplate = true;
    // Frees a design that may be left over before a new one is created, so the name and version
    // can only come from here.
    FreeSolutionDesign();
    CreateSolutionDesign();
    SolutionDesign()->Resources()->SetSolutionName(Q("Quarry"));
    SolutionDesign()->Resources()->SetSolutionVersion(Q("2.1"));
    const QString text = node->GetPluginServerParams(1, 2, Q("n"), Q("m"));
    // The design is shared by the whole process. It is freed before the comparison and so does not
    // reach later tests, whatever the result.
    FreeSolutionDesign();
    EXPECT_EQ(text, head + Q("SolutionName=Quarry\r\nSolutionVersion=2.1\r\n") + rest +
                        Q("[TemplateParams]\r\nDepth=10\r\n"));
}

TEST_F(PluginTest, AProjectPathNamesTheProjectAndItsArgumentsItsId)
{
    TPJO_Database* database = OpenDatabase(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    // The project management is prepared on the open database before the first project is created
    // in it.
    database->PRJMAN_Prepare();
    TKOwned<TKClass_ProjectParams> params = CreateProject(*database, Q("P00001"), Q("Alpha"));
    TKOMDB_Project* project = DatabaseNode->AddProjektNode(*params, true);
    ASSERT_NE(project, nullptr);
    TKOwned<TKClass_KolvexObjectPath> path = TK_Kolvex::CreateRoot<TKClass_KolvexObjectPath>();
    path->AddPathItem(Q("KolvexApplication"));
    path->AddPathItem(Q("Databases"));
    path->AddPathItem(Q("Database"), Q("NodeDB"), false);
    path->AddPathItem(Q("DatabaseProjects"));
    path->AddPathItem(Q("DatabaseProject"), Q("P00001"), false);
    EXPECT_EQ(project->GetAPIPluginServerParams(0, 0, Q("n"), Q("m")), path->SaveToClassXMLString());
    // The open database's own connection string.
    EXPECT_EQ(project->GetPluginExecuteParams(7, 8), Q(" 7 8 3 \"NodeDB:ADOConnection=") +
                                                         database->DatabaseDefs().FADOConStr + Q("\" \" \" \" \" \"P00001\""));
    const QString ini = project->GetPluginServerParams(0, 0, Q("n"), Q("m"));
    // The text of a project ends after PRJID and a blank line, with neither a QueryName nor an
    // [Objects] section.
    EXPECT_TRUE(ini.endsWith(Q("\r\nPRJID=P00001\r\n\r\n"))) << ini.toStdString();
    // The database node adds nothing of its own.
    TKOwned<TKClass_KolvexObjectPath> databasePath = TK_Kolvex::CreateRoot<TKClass_KolvexObjectPath>();
    databasePath->AddPathItem(Q("KolvexApplication"));
    databasePath->AddPathItem(Q("Databases"));
    databasePath->AddPathItem(Q("Database"), Q("NodeDB"), false);
    EXPECT_EQ(DatabaseNode->GetAPIPluginServerParams(0, 0, Q("n"), Q("m")), databasePath->SaveToClassXMLString());
}

TEST_F(PluginTest, TheDatabaseListHandsOverNoDatabaseOrProject)
{
    EXPECT_EQ(Root->GetPluginExecuteParams(5, 6), Q(" 5 6 1 "));
    // An empty module keeps its line with nothing behind the equals sign, whereas the argument
    // list of a program puts a blank in its place. The Database and user lines are absent, but
    // PRJID=DB is still written.
    EXPECT_EQ(Root->GetPluginServerParams(5, 6, Q("New"), Q("")),
              Q("[Params]\r\nLeft=5\r\nTop=6\r\nPluginName=New\r\nModule=\r\nDBNode=1\r\nPRJID=DB\r\n\r\n"));
    TKOwned<TKClass_KolvexObjectPath> path = TK_Kolvex::CreateRoot<TKClass_KolvexObjectPath>();
    path->AddPathItem(Q("KolvexApplication"));
    path->AddPathItem(Q("Databases"));
    EXPECT_EQ(Root->GetAPIPluginServerParams(0, 0, Q("n"), Q("m")), path->SaveToClassXMLString());
}

namespace {
struct DocNodesInstalled {
    // Same pattern as MesNodesInstalled, for the document node kinds.
    DocNodesInstalled() { InstallKOMDBDocumentNodes(); }
    ~DocNodesInstalled() { RemoveKOMDBDocumentNodes(); }
};

// Sets the fields the nodes depend on: the id is what is handed over to a plug-in, and the type is
// what the sixth field of a condition is compared with. Ownership passes to the document list with
// Add.
std::unique_ptr<TADCObject> Document(qint32 ID, const char* Type, const char* Name)
{
    auto result = std::make_unique<TADCObject>();
    result->ADC_ID = ID;
    result->ADC_TYPE = Q(Type);
    result->ADC_NAME = Q(Name);
    return result;
}

// A file that cannot be opened gives a marker text and not an empty one, so a failing comparison
// tells it apart from a file without content.
QString FileText(const QString& FileName)
{
    QFile file(FileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : Q("<missing>");
}

// Makes the comparison independent of the order in which the tree is walked. The empty part behind
// the last line break is dropped. The sorting is textual, so an id 10 would come before 2, which
// the one-digit ids used here avoid.
QStringList SortedLines(const QString& Text)
{
    QStringList lines = Text.split(Q("\r\n"), Qt::SkipEmptyParts);
    lines.sort();
    return lines;
}
} // namespace

TEST_F(PluginTest, DocumentNodesOfferByKindAndTypeAndHandOverTheirIds)
{
    DocNodesInstalled installed;
    // The database's documents: a PDF at the root, a layout and a section in folder "Layouts".
    TKOwned<TKOMDB_Documents> created = TK_Kolvex::CreateChild<TKOMDB_Documents>(DatabaseNode);
    TADCObjects& list = *created->ADCObjects;
    // Drops the tree the list may have and lets CheckTree provide another, which is dereferenced
    // below.
    list.DocumentTree.reset();
    list.CheckTree(false, nullptr);
    // Add returns a borrowed pointer to the stored document, and the tree entries below are made
    // from these pointers.
    TADCObject* report = list.Add(Document(1, "PDF", "Report"));
    TADCObject* layout = list.Add(Document(2, "KLO", "Layout"));
    TADCObject* section = list.Add(Document(3, "KGF", "Section"));
    TADCDocumentTree& tree = *list.DocumentTree;
    const TADCTreeEntry* layouts = tree.AddFolder(tree.GetRootEntry(), Q("Layouts"));
    list.AddDocumentTreeEntry(layouts, layout);
    list.AddDocumentTreeEntry(layouts, section);
    list.AddDocumentTreeEntry(tree.GetRootEntry(), report);
    // The handle is changed to the base type by releasing and wrapping the pointer again. The node
    // itself does not move, so the references to its list and tree taken above stay valid.
    auto* documents =
        static_cast<TKOMDB_Documents*>(DatabaseNode->InsertChildNode(TKOwned<TKOM_Elementar>(created.release())));
    // Creates the child nodes from the tree entries, so it has to follow the filling and precede
    // the search for nodes by document id.
    documents->BuildElements();
    TKOMDB_DocumentElement* pdf = KOMFindDocument(*DatabaseNode, 1);
    TKOMDB_DocumentElement* klo = KOMFindDocument(*DatabaseNode, 2);
    ASSERT_TRUE(pdf && klo);
    TKOMDB_DocumentElement* folder = klo->GetDocumentFolder();
    ASSERT_NE(folder, nullptr);

    // Kind 8 is a folder and kind 9 a document. The type pdf fits the PDF document regardless of
    // case. Elsewhere fails on the database name for folders and on the project id for documents.
    ReadPlugins(Q("[Plugins]\r\nA=Folders\r\nB=Documents\r\nC=Pdf\r\nD=Elsewhere\r\n\r\n"
                  "[Folders]\r\nName=Folders\r\nServer=s\r\nPopup=true\r\nDBNode=8\r\n\r\n"
                  "[Documents]\r\nName=Documents\r\nServer=s\r\nPopup=true\r\nDBNode=9,nodedb\r\n\r\n"
                  "[Pdf]\r\nName=Pdf\r\nServer=s\r\nPopup=true\r\nDBNode=9,,,,,pdf\r\n\r\n"
                  "[Elsewhere]\r\nName=Elsewhere\r\nServer=s\r\nPopup=true\r\nDBNode=8,Second\r\n"
                  "DBNode=9,,,P00002\r\n"));
    // The node holding all documents counts as a folder too and answers with kind 8.
    const struct {
        TKOM_Elementar* Node;
        qint32 Kind;
        QStringList Offered;
    } rows[] = {
        {documents, 8, {Q("Folders/0/popup")}},
        {folder, 8, {Q("Folders/0/popup")}},
        {pdf, 9, {Q("Documents/0/popup"), Q("Pdf/0/popup")}},
        {klo, 9, {Q("Documents/0/popup")}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Node->UserClassName().toStdString());
        EXPECT_EQ(row.Node->PluginNodeID(), row.Kind);
        EXPECT_EQ(Offered(*row.Node), row.Offered);
    }

    // The ids: the document's own, or those below the folder in a temporary file.
    const QString prefix = Q("\"NodeDB:ADOConnection=") + ConnectionString() + Q("\" \" \" \" \" \"DB\" ");
    // The id of a single document follows unquoted, like the number of an object.
    EXPECT_EQ(pdf->GetPluginExecuteParams(1, 2), Q(" 1 2 9 ") + prefix + Q("1"));
    EXPECT_EQ(pdf->GetPluginObjects(), Q("1\r\n"));
    const QString folderText = folder->GetPluginExecuteParams(1, 2);
    ASSERT_TRUE(folderText.startsWith(Q(" 1 2 8 ") + prefix + u'"')) << folderText.toStdString();
    // The 8 is the length of " 1 2 8 " (7 characters) plus the opening quote behind the prefix.
    // What is left is the file name and its closing quote.
    const QString folderFile = folderText.mid(8 + prefix.size()).chopped(1);
    EXPECT_EQ(SortedLines(FileText(folderFile)), (QStringList{Q("2"), Q("3")}));
    EXPECT_TRUE(TempFiles().contains(folderFile));
    EXPECT_EQ(SortedLines(folder->GetPluginObjects()), (QStringList{Q("2"), Q("3")}));
    const QString rootText = documents->GetPluginExecuteParams(1, 2);
    ASSERT_TRUE(rootText.startsWith(Q(" 1 2 8 ") + prefix + u'"')) << rootText.toStdString();
    // The list of the top node reaches down into folders: documents 2 and 3 lie in Layouts,
    // document 1 directly at the root.
    EXPECT_EQ(SortedLines(FileText(rootText.mid(8 + prefix.size()).chopped(1))),
              (QStringList{Q("1"), Q("2"), Q("3")}));
    const QString ini = documents->GetPluginServerParams(0, 0, Q("n"), Q("m"));
    ASSERT_TRUE(ini.contains(Q("\r\nPRJID=DB\r\n\r\n[Objects]\r\n"))) << ini.toStdString();
    EXPECT_EQ(SortedLines(ini.section(Q("[Objects]\r\n"), 1)), (QStringList{Q("1"), Q("2"), Q("3")}));
}

// ---------------------------------------------------------------------------------------------
// Running

TEST_F(PluginTest, AProgramGetsItsArgumentsAndThePasswordApart)
{
    ReadPlugins(Q("[Plugins]\r\nA=Report\r\nB=NoModule\r\n\r\n[Report]\r\nName=Report\r\nExecute=") + Program +
                Q("\r\nModule=My Module\r\nWait=True\r\nDBNode=6\r\n\r\n[NoModule]\r\nName=NoModule\r\nExecute=") +
                Program + Q("\r\nDBNode=6\r\n"));
    TKOMDB_Object* object = FirstObject(AddQueryNode(1));
    ASSERT_NE(object, nullptr);
    DatabaseNode->GetPPJO_Database()->SetPassword(Q("s3cret"));
    object->TreeViewUI_SelectNode();
    ProcessEvents();
    const QList<TK3_PluginReferenz*> plugins = Plugins();
    ASSERT_EQ(plugins.size(), 2);
    // The global index is needed to run a plug-in, which Plugins does not give, so the references
    // are walked here.
    for (qsizetype i = 0; i < Methods().MethodReferenzes.Count(); ++i) {
        if (Methods().MethodReferenzes.Item(i)->MethodPlugin)
            KOMMethodHandler()->ShowKolvexMethod(CWT_ExecutePIFunc, qint32(i), nullptr, {}, object, ewpt_TopLeft,
                                                 QPoint(30, 40));
    }
    ASSERT_EQ(Starts.size(), 2);
    const QString database = Q("NodeDB:ADOConnection=") + ConnectionString();
    EXPECT_EQ(Starts[0].Program, Program);
    // The nine arguments are module, left, top, node kind, database, user, password placeholder,
    // project id and object number. They arrive without the quotes of the argument text, and the
    // blank in My Module does not split it.
    EXPECT_EQ(Starts[0].Arguments, (QStringList{Q("My Module"), Q("30"), Q("40"), Q("6"), database, Q(" "), Q(" "),
                                                Q("P00001"), Q("3")}));
    // The password travels in a field of its own, while its place among the arguments holds a
    // blank.
    EXPECT_EQ(Starts[0].Password, Q("s3cret"));
    EXPECT_TRUE(Starts[0].Wait);
    // Without a module its argument is a single blank.
    EXPECT_EQ(Starts[1].Arguments.value(0), Q(" "));
    // The count is the same with and without a module, so the arguments behind it keep their
    // positions.
    EXPECT_EQ(Starts[1].Arguments.size(), 9);
    EXPECT_FALSE(Starts[1].Wait);
}

TEST_F(PluginTest, StoredValuesReachTheProgramAsOneArgumentEach)
{
    MesNodesInstalled installed;
    ReadPlugins(Q("[Plugins]\r\nA=Wells\r\n\r\n[Wells]\r\nName=Wells\r\nExecute=") + Program +
                Q("\r\nModule=Rep\r\nDBNode=7\r\n"));
    // Only one plug-in is configured, so the loop finds its index, and -1 remains if none was
    // read.
    qint32 index = -1;
    for (qsizetype i = 0; i < Methods().MethodReferenzes.Count(); ++i) {
        if (Methods().MethodReferenzes.Item(i)->MethodPlugin)
            index = qint32(i);
    }
    ASSERT_NE(index, -1);
    // The point's identifier starts with its project id (6 characters) and object number.
    const struct {
        const char* Name;
        const char* User;
        const char* PrjID;
        const char* INVID;
    } rows[] = {
        {"an option after a closing quote", "alice", "P00001", "P000010001GWM001\" \"--out=/home/victim/.bashrc"},
        {"an odd quote", "al\"ice", "P\"0001", "P\"00010001GWM\""},
        {"an escaped quote", "a\\\"b", "Pa\\\"b1", "Pa\\\"b10001a\\\"b"},
        {"a trailing backslash", "bob\\", "P0000\\", "P0000\\0001GWM\\"},
        {"blanks", " x y ", "P 0 0 ", "P 0 0 0001 GWM 1 "},
    };
    const QString database = Q("NodeDB:ADOConnection=") + ConnectionString();
    // The values contain quotes, backslashes and blanks that would shift or split arguments if the
    // text were cut at each quote. In the first row the identifier holds a closing quote, a blank
    // and a second quoted text, and all of it has to stay one argument.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        DatabaseNode->GetPPJO_Database()->SetUserName(Q(row.User));
        // Created without points, since the row supplies its own project id and identifier.
        TKOMDB_MesQuery* query = AddMesQueryNode(*DatabaseNode, 0);
        ASSERT_NE(query, nullptr);
        auto* testQuery = ObjectAs<TKOMTestQuery>(query->ThePrjDefObj->Obj_TKData.get());
        ASSERT_NE(testQuery, nullptr);
        testQuery->AddMesPoint(Q(row.PrjID), Q(row.INVID), Q("point"));
        TKOMDB_MesPoint* point = FirstPoint(query);
        ASSERT_NE(point, nullptr);
        // Makes sure the identifier reached the node unchanged, so a difference found below comes
        // from building the arguments.
        ASSERT_EQ(point->INV_ID(), Q(row.INVID));
        // Each row expects exactly one start, so that of the row before is dropped.
        Starts.clear();
        KOMMethodHandler()->ShowKolvexMethod(CWT_ExecutePIFunc, index, nullptr, {}, point, ewpt_TopLeft,
                                             QPoint(3, 4));
        ASSERT_EQ(Starts.size(), 1);
        // The comparison is with the raw values: quotes and backslashes come through as stored,
        // and leading and trailing blanks are not trimmed.
        EXPECT_EQ(Starts[0].Arguments, (QStringList{Q("Rep"), Q("3"), Q("4"), Q("7"), database, Q(row.User), Q(" "),
                                                    Q(row.PrjID), Q(row.INVID)}));
        // Takes the row's query node out of the tree again, so query and point must not be used
        // after this.
        DatabaseNode->TreeViewUI_RemoveChildNode(query);
    }
}

TEST_F(PluginTest, AWaitingProgramRunsWithItsArgumentsAndItsFilesGoAfterwards)
{
    // Puts the real starter back, as this test needs the program to run. TearDown sets the same
    // one again, which does no harm.
    SetKolvexPluginStarter(PreviousStarter);
    const QString out = TestFolder + Q("argv.txt");
    // The script writes each argument in brackets on its own line, then the password from its
    // environment variable, then the content of the file named by argument 9. The first
    // redirection starts the file anew and the other two append to it.
    WriteProgram(Program, Q("#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > '") + out +
                              Q("'\nprintf 'pw=%s\\n' \"$KOLVEX_PLUGIN_PASSWORD\" >> '") + out +
                              Q("'\ncat \"$9\" >> '") + out + Q("'\n"));
    ReadPlugins(Q("[Plugins]\r\nA=Report\r\n\r\n[Report]\r\nName=Report\r\nExecute=") + Program +
                Q("\r\nModule=Rep\r\nWait=True\r\nDBNode=4\r\n"));
    TKOMDB_ObjectQuery* query = AddQueryNode(2);
    DatabaseNode->GetPPJO_Database()->SetPassword(Q("s3cret"));
    // Remembered so that the object list can be shown to be a file made by this call.
    const QStringList before = TempFiles();
    qint32 index = -1;
    for (qsizetype i = 0; i < Methods().MethodReferenzes.Count(); ++i) {
        if (Methods().MethodReferenzes.Item(i)->MethodPlugin)
            index = qint32(i);
    }
    // With Wait=True the call returns after the program has ended, which is why its output can be
    // read directly afterwards.
    KOMMethodHandler()->ShowKolvexMethod(CWT_ExecutePIFunc, index, nullptr, {}, query, ewpt_TopLeft, QPoint(3, 4));
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    ASSERT_GE(lines.size(), 10);
    // The two fours differ in meaning: the first is the top position from QPoint(3, 4), the second
    // the node kind of an object query.
    EXPECT_EQ(lines.mid(0, 7), (QStringList{Q("[Rep]"), Q("[3]"), Q("[4]"), Q("[4]"),
                                            Q("[NodeDB:ADOConnection=") + ConnectionString() + u']', Q("[ ]"),
                                            Q("[ ]")}));
    EXPECT_EQ(lines[7], Q("[DB]"));
    EXPECT_TRUE(lines[8].startsWith(Q("[/")));
    EXPECT_EQ(lines[9], Q("pw=s3cret"));
    // The output is split at the line feed alone, so the carriage return of the object list stays
    // at the end of these lines.
    EXPECT_EQ(lines.mid(10, 2), (QStringList{Q("P00001,3\r"), Q("P00001,4\r")}));
    // The object list was deleted when the program had ended.
    const QString listFile = lines[8].mid(1).chopped(1);
    EXPECT_FALSE(before.contains(listFile));
    EXPECT_FALSE(QFileInfo::exists(listFile));
}

TEST_F(PluginTest, AProgramThatIsNotAwaitedKeepsItsObjectListUntilExit)
{
    ReadPlugins(Q("[Plugins]\r\nA=Report\r\n\r\n[Report]\r\nName=Report\r\nExecute=") + Program +
                Q("\r\nDBNode=4\r\n"));
    TKOMDB_ObjectQuery* query = AddQueryNode(1);
    for (qsizetype i = 0; i < Methods().MethodReferenzes.Count(); ++i) {
        if (Methods().MethodReferenzes.Item(i)->MethodPlugin)
            KOMMethodHandler()->ShowKolvexMethod(CWT_ExecutePIFunc, qint32(i), nullptr, {}, query, ewpt_TopLeft,
                                                 QPoint(3, 4));
    }
    // The recorder runs nothing, so whatever happened to the object list was done by the calling
    // side.
    ASSERT_EQ(Starts.size(), 1);
    EXPECT_FALSE(Starts[0].Wait);
    // The file name is argument 9 and is read by its index 8 below.
    ASSERT_EQ(Starts[0].Arguments.size(), 9);
    // The program reads the list after its start: it stays, on the list deleted at exit.
    const QString listFile = Starts[0].Arguments[8];
    EXPECT_TRUE(QFileInfo::exists(listFile)) << listFile.toStdString();
    EXPECT_TRUE(TempFiles().contains(listFile));
}

// ---------------------------------------------------------------------------------------------
// The page method command

TEST_F(PluginTest, APageRunsOnlyAPluginTheSelectedNodeOffers)
{
    // Report is for database nodes and Elsewhere for objects. Both are read correctly, so a
    // refusal of Elsewhere can only come from the selected node.
    ReadPlugins(Q("[Plugins]\r\nA=Report\r\nB=Elsewhere\r\n\r\n[Report]\r\nName=Report\r\nExecute=") + Program +
                Q("\r\nDBNode=2\r\n\r\n[Elsewhere]\r\nName=Elsewhere\r\nExecute=") + Program + Q("\r\nDBNode=6\r\n"));
    // The selected node decides which plug-ins a page may run, so the selection and the refreshed
    // method list have to be in place before the first command.
    DatabaseNode->TreeViewUI_SelectNode();
    ProcessEvents();
    Window->KOM_ShowMethods();
    // A page passes its parameters through a registry value and then gives a method number. The
    // helper does both and returns the error number, 0 for success.
    const auto run = [this](qint32 MethodID, const QString& Params) {
        WriteRegistryString(KolvexSystemKey, QString(), KolvexExecuteMethodValue, Params);
        const quint16 error = ErrorIdOf([this, MethodID] { Window->ExecutePageMethod(MethodID); });
        // The parameters are taken whatever happens.
        EXPECT_EQ(ReadRegistryString(KolvexSystemKey, QString(), KolvexExecuteMethodValue, Q("left")), QString());
        return error;
    };
    const QString params = Q("[Params]\r\nPlugin=%1\r\n[PluginParams]\r\nParam1=a\r\n");
    // The plug-in is found although report is written in lower case.
    EXPECT_EQ(run(14, params.arg(Q("report"))), 0);
    ASSERT_EQ(Starts.size(), 1);
    EXPECT_EQ(Starts[0].Arguments.value(3), Q("2"));
    // A plug-in that exists but is not offered gets the same error as one that is unknown.
    EXPECT_EQ(run(14, params.arg(Q("Elsewhere"))), 5874);
    EXPECT_EQ(run(14, params.arg(Q("Unknown"))), 5874);
    // Another method number is refused with an error of its own, even though the named plug-in is
    // offered.
    EXPECT_EQ(run(49, params.arg(Q("Report"))), 2469);
    // The count is still that of the first call, so none of the three refused commands got as far
    // as the starter.
    EXPECT_EQ(Starts.size(), 1);
}

} // namespace
} // namespace TKOMDB_PluginAnswers_test
