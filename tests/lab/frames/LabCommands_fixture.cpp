/*
 * Finds the tree nodes the laboratory command tests work on, and stores and reads back measurement
 * queries. The lookups build on each other: a query node is searched under the measurement-points
 * node, a data type under the data types node. The parent nodes are expanded when they have no
 * children, with the event loop run afterwards, and a node that isn't found gives null.
 * AddMesQuery stores a query in project P00001 and refreshes the tree, while StoredSelections
 * loads it again from the database without using the tree.
 */
#include "tests/lab/frames/LabCommands_fixture.h"

#include "core/model/TK_KolvexClassStream.h"
#include "db/project/PJ_PrjDefObj.h"
#include "db/project/PJ_PrjDefs.h"
#include "db/project/PJ_TC.h"
#include "lab/frames/LabFramesStart.h"
#include "manager/MainForm.h"
#include "manager/nodes/TKOMDB_MesPoints.h"
#include "manager/nodes/TKOMDB_Project.h"
#include "manager/nodes/TKOMNodeTrail.h"
#include "manager/nodes/TKOMSY_System.h"
#include "projects/TK_DatabaseProject.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_PreSelections.h"

#include <QtWidgets/QTabWidget>

using namespace Qt::StringLiterals;

void LabCommandsTest::RegisterMoreStartupSteps(TKStartupSteps& Steps)
{
    RegisterLabFramesStartupSteps(Steps);
}

TKOMDB_MesPoints* LabCommandsTest::MesPointsNode(const QString& PrjID)
{
    TKOMDB_Project* project = ProjectNode(PrjID);
    // Without a project node the loop doesn't start and the result is null.
    for (qsizetype i = 0; project && i < project->Count(); ++i) {
        if (auto* node = ObjectAs<TKOMDB_MesPoints>(project->ChildNode(i))) {
            // A node that already has children is left as it is, so entries stored later show up
            // only after a Refresh, as in AddMesQuery.
            if (node->Count() == 0) {
                KOMExpandNode(*node);
                ProcessEvents();
            }
            return node;
        }
    }
    return nullptr;
}

TKOMDB_MesQuery* LabCommandsTest::MesQueryNode(const QString& Name)
{
    TKOMDB_MesPoints* points = MesPointsNode();
    for (qsizetype i = 0; points && i < points->Count(); ++i) {
        auto* node = ObjectAs<TKOMDB_MesQuery>(points->ChildNode(i));
        // The caption decides, and of two queries with the same name the first is returned.
        if (node && node->UserClassName() == Name) {
            if (node->Count() == 0) {
                KOMExpandNode(*node);
                ProcessEvents();
            }
            return node;
        }
    }
    return nullptr;
}

TKOMDB_MesQuery* LabCommandsTest::AddMesQuery(const QString& Name, const QStringList& Selections, qint32& Ident)
{
    // Callers see -1 whenever the function returns before the query is stored.
    Ident = -1;
    TKClass_DatabaseProject* project = Project();
    // ASSERT can't be used in a function that returns a value, so EXPECT is followed by a return.
    EXPECT_NE(project, nullptr);
    if (!project)
        return nullptr;
    TPJO_PrjDefObj* definition = project->QUERREL_AddProjectQuery(kqqet_sqlselect, kqqrt_mes, Name);
    EXPECT_NE(definition, nullptr);
    if (!definition)
        return nullptr;
    // This relies on AddProjectQuery having put a TKClass_KQQuery into Obj_TKData for this kind of
    // query.
    auto* query = static_cast<TKClass_KQQuery*>(definition->Obj_TKData.get());
    query->SetQueryType(kqkqt_User);
    for (const QString& selection : Selections)
        query->GetQuerySelections()->AddPreSelection()->SetSelectionName(selection);
    // The selections are filled in before the definition is handed to the database, and its
    // identifier is read only afterwards.
    Database()->PRJDEF_HandleData(2, u"P00001"_s, definition, nullptr);
    Ident = definition->Obj_Ident;
    if (TKOMDB_MesPoints* points = MesPointsNode()) {
        points->Refresh(true, false);
        ProcessEvents();
    }
    return MesQueryNode(Name);
}

QStringList LabCommandsTest::SelectionNodes(const TKOMDB_MesQuery& Node)
{
    QStringList names;
    for (qsizetype i = 0; i < Node.Count(); ++i) {
        if (auto* selection = ObjectAs<TKOMDB_MesSelection>(Node.ChildNode(i)))
            names.append(selection->UserClassName());
    }
    return names;
}

TKOMDB_MesSelection* LabCommandsTest::SelectionNode(const TKOMDB_MesQuery& Node, const QString& Name)
{
    for (qsizetype i = 0; i < Node.Count(); ++i) {
        auto* selection = ObjectAs<TKOMDB_MesSelection>(Node.ChildNode(i));
        if (selection && selection->UserClassName() == Name)
            return selection;
    }
    return nullptr;
}

QStringList LabCommandsTest::StoredSelections(qint32 Ident)
{
    TKOwned<TPJO_PrjDefs> definitions(new TPJO_PrjDefs());
    Database()->PRJDEF_LoadInfo(u"P00001"_s, QString(), true, *definitions);
    TPJO_PrjDefObj* definition = definitions->GetDefObjByIdent(Ident, QString());
    // The marker texts keep a missing definition or query apart from a query without selections,
    // which gives an empty list.
    if (!definition)
        return {u"<no definition>"_s};
    Database()->PRJDEF_LoadData(u"P00001"_s, *definition, STMIdf_ObjectQuery);
    auto* query = dynamic_cast<TKClass_KQQuery*>(definition->Obj_TKData.get());
    if (!query || !query->GetQuerySelections())
        return {u"<no query>"_s};
    QStringList names;
    const TKClass_PreSelections* selections = query->GetQuerySelections();
    for (qsizetype i = 0; i < selections->Count(); ++i)
        names.append(selections->PreSelection(i)->SelectionName());
    return names;
}

TKOMSY_DataTypes* LabCommandsTest::DataTypesNode()
{
    Window->MainPageControl->setCurrentIndex(1);
    ProcessEvents();
    auto* root = ObjectAs<TKOMSY_System>(Window->KOMSY_System());
    if (!root)
        return nullptr;
    if (root->Count() == 0) {
        KOMExpandNode(*root);
        ProcessEvents();
    }
    auto* types = root->GetSystemClass<TKOMSY_DataTypes>();
    if (types && types->Count() == 0) {
        KOMExpandNode(*types);
        ProcessEvents();
        // The pointer is fetched anew, because the node may have been replaced while events were
        // processed.
        types = root->GetSystemClass<TKOMSY_DataTypes>();
    }
    return types;
}

TKOMSY_DataType* LabCommandsTest::DataTypeNode(const QString& Descriptor)
{
    TKOMSY_DataTypes* types = DataTypesNode();
    for (qsizetype i = 0; types && i < types->Count(); ++i) {
        auto* node = ObjectAs<TKOMSY_DataType>(types->ChildNode(i));
        // The descriptor is compared, not the caption, so L01 is still found after it was renamed.
        if (node && node->DataTypeDesc == Descriptor)
            return node;
    }
    return nullptr;
}
