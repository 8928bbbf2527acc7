/*
 * Gives the command tests stored groups, their hits as text, the open editor and drags from the
 * tree. AddGroup puts each object number in as a hit of project P00001, so a group from it never
 * spans projects. DropNode selects the node, takes the drag data the tree makes for it and lets
 * sendDrop play the drag on the viewport of the editor's list. The events are sent directly, so
 * each has been handled when its sendEvent returns.
 */
#include "tests/queries/frames/commands/QueryCommands_fixture.h"

#include "db/project/TK_KQResult.h"
#include "manager/MainForm.h"
#include "queries/frames/QueriesFrames.h"
#include "queries/frames/TMethBuildObjectGroup.h"
#include "tests/queries/object/KQQuery_testsupport.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMethods.h"

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>

#include <memory>

using namespace Qt::StringLiterals;

void QueryCommandsTest::RegisterMoreStartupSteps(TKStartupSteps& Steps)
{
    RegisterQueriesFramesStartupSteps(Steps);
}

qint32 QueryCommandsTest::AddGroup(const QString& Name, const QList<qint32>& Objects)
{
    return AddStored(kqqet_group, Name, [&](TKClass_KQQuery& Query) {
        for (qint32 object : Objects)
            AddGroupHit(&Query, u"P00001"_s, object);
    });
}

QStringList QueryCommandsTest::HitIDs(const TKClass_KQQuery& Query)
{
    QStringList ids;
    const TKClass_KQResultObjects* hits = Query.GetQueryResult()->GetObjects();
    for (qsizetype i = 0; i < hits->Count(); ++i)
        ids.append(hits->Object(i)->GetPRJID() + u',' + QString::number(hits->Object(i)->GetLocationID()));
    return ids;
}

TMethBuildObjectGroup* QueryCommandsTest::GroupEditor() const
{
    return qobject_cast<TMethBuildObjectGroup*>(Window->Methods().FindMethodForm(CWT_BuildLocGroup));
}

namespace QueryCommands_fixture_impl {
namespace {

bool sendDrop(QWidget* Viewport, const QPoint& Position, QMimeData* Data, Qt::DropAction Action)
{
    QDragEnterEvent enter(Position, Action, Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Viewport, &enter);
    if (!enter.isAccepted())
        return false;
    // An enter that is refused ends the drag here. After it, the drop is sent even if the move was
    // refused, and true needs all three events accepted.
    QDragMoveEvent move(Position, Action, Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Viewport, &move);
    QDropEvent drop(QPointF(Position), Action, Data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Viewport, &drop);
    return move.isAccepted() && drop.isAccepted();
}

} // namespace
} // namespace QueryCommands_fixture_impl

bool QueryCommandsTest::DropNode(TMethBuildObjectGroup& Editor, TKOM_Elementar& Node)
{
    Select(Node);
    TKolvexTreeNode* item = TKolvexTreeNode::FromHandle(Node.TreeNodeUI());
    if (!item)
        return false;
    // The events only point to the drag data, so it is owned here until the last of them is
    // handled. A node without a tree item or without drag data counts as not taken.
    const std::unique_ptr<QMimeData> data(Window->DB_TreeView->NodeDragData(item));
    if (!data)
        return false;
    QWidget* viewport = Editor.ObjectListView->viewport();
    const bool taken =
        QueryCommands_fixture_impl::sendDrop(viewport, viewport->rect().center(), data.get(), Qt::CopyAction);
    ProcessEvents();
    return taken;
}
