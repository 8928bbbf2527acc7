#pragma once

// The pieces the template tree of the query builder is made of: the relations of the tables a
// template joins and the texts made from them.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

// How a table joins the tables before it: the object register and the general tables (Main),
// the table of the template (Level1), the measurement tables (Level2) and the measurement
// structures of long data (Level3).
enum class TJoinLevel { Main, Level1, Level2, Level3 };

// One table of a template's join: its key fields and the field the next level joins to.
struct TTableRelation {
    QString TableName;
    TJoinLevel JoinLevel = TJoinLevel::Main;
    QString PK1;
    QString PK2;
    QString FK1;
    QString FK2;

    bool HasFKField() const { return !FK1.isEmpty(); }
};
using TTableRelations = QList<TTableRelation>;

// The join text of the relations: the first table, then each further one joined to the relation
// before it (Main: LEFT JOIN on both keys; Level1: INNER JOIN on both keys of the first relation;
// Level2 and Level3: INNER JOIN of the foreign key of the relation before, for Level2 of the
// first relation when Redirect). Empty for no relation.
QString KQJoinText(const TTableRelations& Relations, bool Redirect);
// The table names of the relations, in order.
QStringList KQRelationTables(const TTableRelations& Relations);
// The description of a template: the heading, the line naming what it joins (message 3992 with
// the table and the object type; 3993 with the data type too when it is not empty) and the
// tables of the relations, one a line.
QString KQTemplateDescription(const QString& TableName, const QString& DataTypeName, const QString& ObjectTypeName,
                              const TTableRelations& Relations);
