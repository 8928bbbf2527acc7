#pragma once

#include "tests/exchange/commands/ObjectQueries_fixture.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QWidget;
class TMethBuildObjectGroup;

// The query commands on the main window, registered by the query library's start-up steps:
// project P00001 "Alpha" of "ObjDB" with objects 1 and 2 (BOHRUNG) and 3 (SONDE).
class QueryCommandsTest : public ObjectQueriesTest {
protected:
    void RegisterMoreStartupSteps(TKStartupSteps& Steps) override;

    // A stored group of the project with the objects as its hits.
    qint32 AddGroup(const QString& Name, const QList<qint32>& Objects);
    // The hits of the query as "project,number" texts, in order.
    static QStringList HitIDs(const TKClass_KQQuery& Query);
    // The open group editor; none when it is not open.
    TMethBuildObjectGroup* GroupEditor() const;
    // Selects the node and drops it onto the editor's list as the tree drags it: whether the list
    // took it.
    bool DropNode(TMethBuildObjectGroup& Editor, TKOM_Elementar& Node);
};
