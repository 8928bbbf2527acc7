#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TKClass_KolvexObject;
class TKClass_ObjectTypeDefinitions;
class TKClass_Table;

// Object types of customers built in code, with only the fields their rules read.
//
// A field is given as "NAME" (text, 60 characters), "NAME:N" (number, 2 decimals) or "NAME:D"
// (date); "@n" after the name puts it at field index n (the indexes in between are filled with
// fields named "FILLn"). Every table starts with the prototype fields of its table type (of
// depth-numbered tables where the flags say so).
struct TCustomerTable {
    QString Descriptor;
    quint16 Type = 0;
    QStringList Fields;
    quint32 Flags = 0;
};

// The type TypeDesc with the general-data table "GD_" + TypeDesc (table type 1, main; not when
// the tables given hold one of type 1) and the tables given, each checked against its prototype.
void BuildCustomerType(TKClass_ObjectTypeDefinitions& Definitions, const QString& TypeDesc,
                       const QStringList& GenDataFields, const QList<TCustomerTable>& Tables = {});
// A new object of that type in project AB1234 with number 7; its general data record exists.
TKOwned<TKClass_KolvexObject> NewCustomerObject(const QString& TypeDesc, const QStringList& GenDataFields,
                                                const QList<TCustomerTable>& Tables = {});
// Appends a record with the values at the field indexes given (index, value, index, value...).
void AddValues(TKClass_Table& Table, const QList<QPair<qint32, QString>>& Values);
// Adds a variable to the object's own type: type, name ("TABLE.FIELD" or a general-data field),
// value.
void AddVariable(TKClass_KolvexObject& Object, qint32 VarType, const QString& Name, const QString& Value);
