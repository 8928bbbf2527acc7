#pragma once

// STORED FORMAT: the class ids of the class-id table are written into every class stream, class
// file and clipboard transfer. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <span>

// One row of the class-id table: a stored class id and the name of its class.
struct TKolvexClassIDRow {
    quint16 ID;
    const char16_t* ClassName;
};

// The class-id table, ordered by id. Ids the table names for classes this build lacks stay
// reserved: nothing else is ever stored under them.
std::span<const TKolvexClassIDRow> KolvexClassIDTable();
// The id of the class name (ignoring case); 0 when the table has no row for it.
quint16 KolvexClassIDOf(const QString& className);
// The persistent model classes of every library of the program, each library's list in turn.
QList<TK_KolvexClass> KolvexModelClasses();

// Registers every persistent model class of the program under the id its row in the class-id
// table gives its name (RegisterModelClass, one call per class found). Called once at start,
// after the object model's start (InitKolvexClassRegistry, which registers TK_Kolvex as 1) and
// before any class stream is read. A class id taken twice raises 3209 and stops the start.
void RegisterStreamClasses();
