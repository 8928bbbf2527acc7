#pragma once

#include "queries/object/TK_KQQuery.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class TKOMDB_MesPoints;
class TKOMDB_MesQuery;
class TKOMDB_MesSelection;
class TKOMSY_DataType;
class TKOMSY_DataTypes;

// The laboratory commands on the program's main window: the object fixture of the exchange
// commands with the laboratory commands' start-up step registered beside the program's own.
class LabCommandsTest : public ObjectCommandsTest {
protected:
    void RegisterMoreStartupSteps(TKStartupSteps& Steps) override;

    // The measurement-points node of the project, expanded.
    TKOMDB_MesPoints* MesPointsNode(const QString& PrjID = QStringLiteral("P00001"));
    // A stored user measurement query of project P00001 with selections of the names; its node
    // expanded. Ident receives the definition's identifier.
    TKOMDB_MesQuery* AddMesQuery(const QString& Name, const QStringList& Selections, qint32& Ident);
    TKOMDB_MesQuery* MesQueryNode(const QString& Name);
    // The selection nodes of the query node, by caption.
    static QStringList SelectionNodes(const TKOMDB_MesQuery& Node);
    static TKOMDB_MesSelection* SelectionNode(const TKOMDB_MesQuery& Node, const QString& Name);
    // The names of the selections of the stored query, read back from its record.
    QStringList StoredSelections(qint32 Ident);

    // The system page's data types node and the node of one data type, expanded.
    TKOMSY_DataTypes* DataTypesNode();
    TKOMSY_DataType* DataTypeNode(const QString& Descriptor);
};
