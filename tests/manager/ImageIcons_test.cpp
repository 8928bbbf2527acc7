// The pictures the main window shows come from the theme: every image index that the nodes,
// their method lists, the method table and the menus use has a row and no placeholder, and a
// screenshot of the main window shows none.

#include "db/project/PJ_TC.h"
#include "manager/KolvexMethodTable.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOMDB_Documents.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "manager/nodes/TKOMDB_Objects.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "tests/manager/nodes/SystemTree_fixture.h"
#include "tests/ui/forms/IconTheme_fixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexImageList.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtCore/QDir>
#include <QtGui/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

namespace ImageIcons_test {
namespace {

QString Q(const char* Text)
{
    return QString::fromUtf8(Text);
}

// The real main window over a SQLite database with a project, two objects and their register
// rows, the system tree with three object types, and the node kinds the program installs.
class ImageIconsWalkTest : public SystemTreeTest {
protected:
    void SetUp() override
    {
        InstallKOMDBObjectNodes();
        InstallKOMDBDocumentNodes();
        InstallKOMDBMesPointNodes();
        SystemTreeTest::SetUp();
        ASSERT_EQ(QIcon::themeName(), KolvexIconTheme);
        Database = OpenDatabase(Q("NodeDB"));
        ASSERT_NE(Database, nullptr);
        CreateProject(*Database, Q("P00001"), Q("Wells"));
        AddRegisterRow(*Database, Q("P00001"), 1, Q("BOHRUNG"), Q("P000010001"), 3500000, 5600000, Q("B1"));
        AddRegisterRow(*Database, Q("P00001"), 2, Q("PEGEL"), Q("P000010002"), 3500010, 5600010, Q("G2"));
        Database->KDO_CloseDataBase();
    }
    void TearDown() override
    {
        SystemTreeTest::TearDown();
        RemoveKOMDBMesPointNodes();
        RemoveKOMDBDocumentNodes();
        RemoveKOMDBObjectNodes();
    }

    // Binds a stub form to every entry of the method table that no library has bound, so that
    // the nodes offer their commands whether they are built yet or not.
    void BindEveryTableEntry()
    {
        TKolvexMethodHandler& handler = Window->MethodHandler();
        for (const TKolvexMethodTableEntry& entry : KolvexMethodTable()) {
            if (!handler.Registration(entry.Ident))
                handler.RegisterMethod(entry.Ident, {MethodClassOf<TKOMTestMethod>(), CWS_NoModal, MPS_None});
        }
    }

    // A stored measurement query with one measuring point below the project's measuring points,
    // the database, the project and the measuring points opened on the tree to get there.
    void AddMeasurementQuery()
    {
        ExpandItem(Window->DB_TreeView->topLevelItem(0));
        TKOMDB_Database* database = Window->KOMDB_Databases()->FindDatabaseByName(Q("NodeDB"));
        ASSERT_NE(database, nullptr);
        ExpandItem(TKOMTestTree::Item(*database));
        TKOMDB_Project* project = database->SearchProjektKnoten(Q("P00001"));
        ASSERT_NE(project, nullptr);
        ExpandItem(TKOMTestTree::Item(*project));
        TKOM_Elementar* points = project->FindChildOfKind(komnk_MesPoints);
        ASSERT_NE(points, nullptr);
        ExpandItem(TKOMTestTree::Item(*points));
        TKOwned<TKOMTestQuery> query = TK_Kolvex::CreateRoot<TKOMTestQuery>();
        query->SetQueryName(Q("Gauges"));
        query->SetQueryType(kqkqt_InvTypes);
        query->SetQueryResultType(kqqrt_mes);
        query->CheckDetails = false;
        query->AddMesPoint(Q("P00001"), Q("P000010002GWM001"), Q("M1"));
        TKOwned<TPJO_PrjDefObj> definition(new TPJO_PrjDefObj());
        definition->Obj_Name = Q("Gauges");
        definition->Obj_Ident = 7;
        definition->Obj_Desc = Q("MESQUERY");
        definition->Obj_TKData.reset(query.release());
        TKOwned<TKOM_Elementar> node = KOMDBChildKinds().CreateMesQueryNode(*points, definition.release(), true, -1);
        ASSERT_NE(points->InsertChildNode(std::move(node)), nullptr);
        ProcessEvents();
    }

    // Expands the tree item as the user does.
    void ExpandItem(QTreeWidgetItem* Item)
    {
        Item->setExpanded(true);
        ProcessEvents();
    }

    // The pictures of the selected node's method list and context menu.
    void CollectMethods(const QString& Who, QList<TImageUse>& Uses)
    {
        TKolvexMethods& methods = Methods();
        for (qsizetype i = 0; i < methods.MethodList.Count(); ++i) {
            const TK3_Method* method = methods.MethodList.Item(i);
            if (!method->MethodKOMVisible)
                continue;
            const QString user = QStringLiteral("method %1 \"%2\" of %3").arg(int(method->MethodIdent)).arg(method->MethodName, Who);
            if (method->MethodCallType == MCT_Icon)
                Uses.append({kil_MethodImages, method->MethodImage, user});
            qint32 popup = method->PopupImage;
            if (popup == -1) {
                const TK3_MethodReferenz* reference = methods.FindMethodReferenz(method->MethodIdent);
                popup = reference ? reference->PopupImage : -1;
            }
            Uses.append({kil_PropertyImages, popup, QStringLiteral("pop-up of ") + user});
        }
    }

    // Every node down to the depth below the item, selected as the user does before and after
    // its expansion (which opens databases and projects): its picture and those of its methods.
    void Walk(TKolvexTreeView* Tree, QTreeWidgetItem* Item, int Depth, QList<TImageUse>& Uses)
    {
        auto* item = dynamic_cast<TKolvexTreeNode*>(Item);
        auto* node = item ? dynamic_cast<TKOM_Elementar*>(item->Object()) : nullptr;
        if (!node)
            return;
        const QString who = node->ClassName() + u' ' + Item->text(0);
        Tree->setCurrentItem(Item);
        ProcessEvents();
        Uses.append({kil_PropertyImages, node->ClassImageIndex(), who});
        CollectMethods(who, Uses);
        if (Depth == 0)
            return;
        ExpandItem(Item);
        Tree->setCurrentItem(nullptr);
        Tree->setCurrentItem(Item);
        ProcessEvents();
        Uses.append({kil_PropertyImages, node->ClassImageIndex(), who});
        CollectMethods(who, Uses);
        for (int child = 0; child < Item->childCount(); ++child)
            Walk(Tree, Item->child(child), Depth - 1, Uses);
    }

    // The walk over both trees, the method table's pictures and the file and info menus.
    QList<TImageUse> CollectUses()
    {
        QList<TImageUse> uses;
        Window->MainPageControl->setCurrentIndex(0);
        Walk(Window->DB_TreeView, Window->DB_TreeView->topLevelItem(0), 5, uses);
        Window->MainPageControl->setCurrentIndex(1);
        Walk(Window->SY_TreeView, Window->SY_TreeView->topLevelItem(0), 2, uses);
        for (const TKolvexMethodTableEntry& entry : KolvexMethodTable()) {
            const TK3_MethodReferenz* reference = Methods().FindMethodReferenz(entry.Ident);
            if (!reference)
                continue;
            const QString user = QStringLiteral("method table entry %1").arg(int(entry.Ident));
            uses.append({kil_MethodImages, reference->MethodImage, user});
            uses.append({kil_PropertyImages, reference->PopupImage, QStringLiteral("pop-up of ") + user});
        }
        // The menu pictures: recent project, languages, help, exit, info, protocol, support.
        for (const int index : {99, 369, 370, 371, 372, 373, 383, 177, 256, 95, 163, 334, 197})
            uses.append({kil_PropertyImages, index, QStringLiteral("menu picture")});
        return uses;
    }

    TPJO_Database* Database = nullptr;
};

TEST_F(ImageIconsWalkTest, TheNodesAndTheirMethodListsUseIndicesWithThemeIcons)
{
    // First with everything closed, then with the measurement query in the opened project.
    QList<TImageUse> uses = CollectUses();
    AddMeasurementQuery();
    uses += CollectUses();
    // The walk reached the nodes it is for: a database, its project, objects and the system tree.
    QStringList users;
    for (const TImageUse& use : uses)
        users.append(use.User);
    const QString all = users.join(u'\n');
    for (const char* node : {"TKOMDB_Database", "TKOMDB_Project", "TKOMDB_Objects", "TKOMDB_ObjectQuery",
                             "TKOMDB_Object ", "TKOMDB_MesPoints", "TKOMDB_MesQuery", "TKOMDB_MesPoint ",
                             "TKOMSY_ObjectTypes", "TKOMSY_ObjectType "})
        EXPECT_TRUE(all.contains(Q(node))) << node << " not reached";
    EXPECT_EQ(UnresolvedImageUses(uses), QStringList());
}

TEST_F(ImageIconsWalkTest, CommandsNotBuiltYetFindTheirPicturesToo)
{
    // Every customer network on, so that the table registers all its entries and the nodes
    // offer their customer commands.
    RereadIni(Q("SysObjChange=1\r\n"),
              Q("NetworkMulpa=1\r\nNetworkVRIM=1\r\nNetworkDULP=1\r\nNetworkDOSVB=1\r\nNetworkOrlaKessel=1\r\n"
                "NetworkWTHXVN=1\r\nNetworkVOSK=1\r\nNetworkCalvores=1\r\nNetworkQZ=1\r\nImportMobileSDF=1\r\n"
                "LaborSolution=1\r\n"));
    Window->Init_RebuildMethodClasses();
    ProcessEvents();
    for (const TKolvexMethodTableEntry& entry : KolvexMethodTable())
        EXPECT_NE(Methods().FindMethodReferenz(entry.Ident), nullptr) << int(entry.Ident);
    BindEveryTableEntry();
    // First with everything closed, then with the measurement query in the opened project.
    QList<TImageUse> uses = CollectUses();
    AddMeasurementQuery();
    uses += CollectUses();
    QStringList users;
    for (const TImageUse& use : uses)
        users.append(use.User);
    // Commands of the database and the project that no library of this test binds.
    for (const TMethodIdent ident : {CWT_OpenDatabase, CWT_CloseDatabase, CWT_ProjectOpen, CWT_ProjectClose,
                                     CWT_ProjectDelete, CWT_MESEditor, CWT_MesExport})
        EXPECT_TRUE(users.join(u'\n').contains(QStringLiteral("method %1 \"").arg(int(ident)))) << int(ident);
    EXPECT_EQ(UnresolvedImageUses(uses), QStringList());
}

TEST_F(ImageIconsWalkTest, TheProjectAndTheObjectTypeTreeShowTheirMeanings)
{
    struct Case {
        const char* List;
        int Index;
        const char* Meaning;   // part of the row's meaning
    };
    const Case cases[] = {
        {"method", 3, "Close project (2320)"},  {"method", 2, "Open project (2319)"},
        {"method", 20, "Add objects (2393)"},   {"method", 4, "Delete project (2321)"},
        {"property", 170, "Object types (1982)"}, {"property", 129, "Folder"},
        {"property", 171, "Object type"},
    };
    for (const Case& c : cases) {
        const TKolvexImageIconRow* found = ImageIconRowOf(Q(c.List), c.Index);
        ASSERT_NE(found, nullptr) << c.List << ' ' << c.Index;
        EXPECT_TRUE(found->Meaning.contains(Q(c.Meaning))) << found->Meaning.toStdString();
        const TKolvexImageList* list = GlobalImageList(Q(c.List) == Q("method") ? kil_MethodImages : kil_PropertyImages);
        EXPECT_FALSE(list->IsPlaceholder(c.Index)) << c.List << ' ' << c.Index;
    }
    // The nodes themselves: the object-type tree and the project, closed and open.
    TKOMSY_ObjectTypes& types = Branch<TKOMSY_ObjectTypes>();
    EXPECT_EQ(types.ClassImageIndex(), 170);
    Expand(types);
    ASSERT_GT(types.Count(), 0);
    EXPECT_EQ(types.ChildNode(0)->ClassImageIndex(), 171);
    Window->DB_TreeView->topLevelItem(0)->setExpanded(true);
    ProcessEvents();
    TKOMDB_Database* database = Window->KOMDB_Databases()->FindDatabaseByName(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    TKOMTestTree::Item(*database)->setExpanded(true);
    ProcessEvents();
    TKOMDB_Project* project = database->SearchProjektKnoten(Q("P00001"));
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->ClassImageIndex(), 99);
    TKOMTestTree::Item(*project)->setExpanded(true);
    ProcessEvents();
    EXPECT_EQ(project->ClassImageIndex(), 101);
}

// The main window as the user sees it, grabbed and saved; every icon and pixmap it shows is
// checked against the placeholders of the lists.
TEST_F(ImageIconsWalkTest, ScreenshotOfTheMainWindowShowsNoPlaceholder)
{
    BindEveryTableEntry();
    Window->resize(1200, 800);
    ProcessEvents();
    // Both trees one level open, the database and the project selected with its methods.
    for (TKolvexTreeView* tree : {Window->SY_TreeView, Window->DB_TreeView})
        ExpandItem(tree->topLevelItem(0));
    Window->MainPageControl->setCurrentIndex(0);
    TKOMDB_Database* database = Window->KOMDB_Databases()->FindDatabaseByName(Q("NodeDB"));
    ASSERT_NE(database, nullptr);
    ExpandItem(TKOMTestTree::Item(*database));
    TKOMDB_Project* project = database->SearchProjektKnoten(Q("P00001"));
    ASSERT_NE(project, nullptr);
    Window->DB_TreeView->setCurrentItem(TKOMTestTree::Item(*project));
    ProcessEvents();
    ASSERT_GT(Window->MethodListView->count(), 0);
    Window->KOM_FileMenuPopup();
    ProcessEvents();
    const QPixmap shot = Window->grab();
    Window->KOM_InfoMenuPopup();
    ProcessEvents();
    ASSERT_TRUE(Window->FilePopup->isVisible() || Window->InfoPopup->isVisible());
    const QString folder = Q(KOLVEX_TEST_ARTEFACTS);
    QDir().mkpath(folder);
    EXPECT_TRUE(shot.save(folder + Q("/main-window.png")));
    EXPECT_TRUE(Window->FilePopup->grab().save(folder + Q("/main-window-file-menu.png")));
    EXPECT_TRUE(Window->InfoPopup->grab().save(folder + Q("/main-window-info-menu.png")));

    const auto placeholders = PlaceholderKeys();
    QStringList found;
    int icons = 0;
    const auto check = [&](const QString& widget, qint64 key, bool isNull) {
        if (isNull)
            return;
        ++icons;
        const auto hit = placeholders.constFind(key);
        if (hit != placeholders.constEnd())
            found.append(widget + QStringLiteral(": ") + ImageIconListName(hit->first) + u' ' +
                         QString::number(hit->second));
    };
    for (TKolvexTreeView* tree : {Window->DB_TreeView, Window->SY_TreeView}) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            bool shown = true;
            for (QTreeWidgetItem* parent = (*it)->parent(); parent; parent = parent->parent())
                shown = shown && parent->isExpanded();
            if (shown)
                check(tree->objectName() + u'/' + (*it)->text(0), (*it)->icon(0).cacheKey(), (*it)->icon(0).isNull());
        }
    }
    for (int row = 0; row < Window->MethodListView->count(); ++row) {
        const QListWidgetItem* item = Window->MethodListView->item(row);
        check(QStringLiteral("MethodListView/") + item->text(), item->icon().cacheKey(), item->icon().isNull());
    }
    for (const QToolButton* button : Window->findChildren<QToolButton*>())
        check(button->objectName(), button->icon().cacheKey(), button->icon().isNull());
    for (const QLabel* label : Window->findChildren<QLabel*>())
        check(label->objectName(), label->pixmap().cacheKey(), label->pixmap().isNull());
    QList<QWidget*> bars;
    for (QToolBar* bar : Window->findChildren<QToolBar*>())
        bars.append(bar);
    bars << Window->FilePopup << Window->InfoPopup << Window->DB_TreePopup;
    for (QWidget* bar : bars) {
        for (const QAction* action : bar->actions()) {
            check(bar->objectName() + u'/' + action->objectName(), action->icon().cacheKey(), action->icon().isNull());
            if (QMenu* sub = action->menu()) {
                for (const QAction* item : sub->actions())
                    check(sub->objectName() + u'/' + item->objectName(), item->icon().cacheKey(), item->icon().isNull());
            }
        }
    }
    Window->FilePopup->hide();
    Window->InfoPopup->hide();
    EXPECT_GT(icons, 10) << "the walk saw the icons of the trees, the method list and the menus";
    EXPECT_EQ(found, QStringList());
}

} // namespace
} // namespace ImageIcons_test
