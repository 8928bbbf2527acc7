#pragma once

// Helpers shared by the measurement families of the project database.

#include "db/commands/KDO_CommandObjects.h"
#include "db/connection/KDO_ADOConnection.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <initializer_list>
#include <utility>

class IKolvexObjectTypeDefinitions;

// The table type of the data tables of measurement data types.
inline constexpr quint16 kMesDataTableType = 17;

// Appends a statement with one parameter row: the values bind to ":P0", ":P1" ... as columns
// of the given type letters. Returns the command.
TKDO_DF_ExecuteCommand* MesAddStatement(TKDO_DF_ExecuteCommandSet& Set, const QString& SQL,
                                        std::initializer_list<std::pair<QChar, QString>> Values);
// The same for a list of values built at run time.
TKDO_DF_ExecuteCommand* MesAddStatement(TKDO_DF_ExecuteCommandSet& Set, const QString& SQL,
                                        const QList<std::pair<QChar, QString>>& Values);
// Text for a LIKE pattern that matches itself only: where the wildcards are "%" and "_", their
// own occurrences and the escape character "!" are escaped (the condition then needs the clause
// of MesLikeEscapeClause). Other wildcards ("*", "?") leave "%" and "_" literal already.
QString MesEscapeLikeText(const QString& Text, QChar MultiJoker);
// " ESCAPE '!'" where MesEscapeLikeText escapes, else empty.
QString MesLikeEscapeClause(QChar MultiJoker);
// A condition "Column LIKE Param" matching the texts that begin with Prefix; Pattern receives
// the value to bind. Where the wildcards are "%" and "_", the prefix's own "%", "_" and the
// escape character are escaped, so that a prefix "A_1" does not also match "AB1".
QString MesLikePrefixCondition(const QString& Column, const QString& Prefix, const QString& Param, QChar MultiJoker,
                               QString& Pattern);
// The object type of the definitions whose tables hold the measuring-point type; empty when none.
QString MesObjectTypeForInvType(const IKolvexObjectTypeDefinitions& Definitions, const QString& InvType);
// Asks for the installation of an object type the data types' dictionaries belong to.
bool MesObjectTypeNeeded(const QString& Descriptor, const IKolvexObjectTypeDefinitions* Definitions);

// One level of a write transaction on the connection (a savepoint inside an open one): rolled
// back unless committed. Without a connection it does nothing.
class TMesTransaction {
public:
    explicit TMesTransaction(TKDO_ADOConnection* Connection)
        : FConnection(Connection)
    {
        if (FConnection)
            FConnection->BeginTransaction(true);
    }
    ~TMesTransaction()
    {
        if (FConnection && !FDone)
            FConnection->Rollback();
    }
    TMesTransaction(const TMesTransaction&) = delete;
    TMesTransaction& operator=(const TMesTransaction&) = delete;
    void Commit()
    {
        if (FConnection && !FDone)
            FConnection->Commit();
        FDone = true;
    }

private:
    TKDO_ADOConnection* FConnection;
    bool FDone = false;
};

// A LIKE condition for the measuring points of one object: the prefix (project id and object
// number) escaped as by MesLikePrefixCondition, followed by six one-character wildcards.
QString MesLikeObjectCondition(const QString& Column, const QString& Prefix, const QString& Param, QChar SingleJoker,
                               QChar MultiJoker, QString& Pattern);
