#pragma once

#include "queries/object/TK_KQQuery.h"
#include "tests/exchange/commands/ObjectCommands_fixture.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class QAbstractButton;
class TMethBuildObjectQuery;

// The stored queries and groups of project P00001 ("Alpha", objects 1 and 2 of type BOHRUNG
// and 3 of type SONDE) on the main window: the stored-query nodes below the objects node, the
// stored definitions read back from the database, the builder run from a node as a user does.
class ObjectQueriesTest : public ObjectCommandsTest {
protected:
    void SetUp() override;

    // The stored query and group nodes below the objects node, in their order.
    QList<TKOM_Elementar*> StoredNodes();
    TKOM_Elementar* StoredNode(qint32 Ident);
    // The identifier of the node's stored definition; -1 for none.
    static qint32 IdentOf(const TKOM_Elementar* Node);
    // The node's query.
    static TKClass_KQQuery* QueryOf(TKOM_Elementar* Node);
    // The caption of the node's tree item.
    static QString Caption(const TKOM_Elementar& Node);

    // The stored definitions of the pool as "kind|name" lines, by identifier.
    QStringList StoredRows(const QString& Pool = QStringLiteral("P00001"));
    // The stored query of the definition, read from its record; none when it cannot be read.
    TKOwned<TKClass_KQQuery> Stored(qint32 Ident, const QString& Pool = QStringLiteral("P00001"));
    // The stored bytes of the definition's query.
    QByteArray StoredData(qint32 Ident, const QString& Pool = QStringLiteral("P00001"));

    // A stored query or group of the project made as the new-query function makes it, then
    // shaped by the call and written; the objects node lists it.
    qint32 AddStored(TKQ_QueryExecuteType Type, const QString& Name,
                     const std::function<void(TKClass_KQQuery&)>& Shape = nullptr);

    // The builder started by the caption (on the selected node, or posted by the function the
    // caption starts); the script drives the open builder and ends it. Message boxes the script
    // opens are driven by what it queues on the driver. False when no builder opened.
    using TBuilderScript = std::function<void(TMethBuildObjectQuery& Builder, TModalDialogDriver& Driver)>;
    bool Build(const QString& Caption, const TBuilderScript& Script);

    // What the user does in the builder.
    static void Click(QAbstractButton* Button);
    static QStringList TemplateCaptions(const TMethBuildObjectQuery& Builder, const QString& Heading);
    static bool ChooseTemplate(TMethBuildObjectQuery& Builder, const QString& Caption);
    // New, the template chosen, Next and, on the sub-query page, Ready.
    static bool AddTemplate(TMethBuildObjectQuery& Builder, const QString& Caption);
    static QStringList SubQueries(const TMethBuildObjectQuery& Builder);
    static void SelectSubQuery(TMethBuildObjectQuery& Builder, int Row);

    // Triggers the command of the caption in the tree's context menu; false when it is not there.
    bool StartFromPopup(const QString& Caption);
    QStringList PopupCaptions() const;
};
