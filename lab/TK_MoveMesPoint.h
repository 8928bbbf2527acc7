#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class TPJO_Database;

// Replacing one measuring point's data by another's within a project database: the target's
// measurement data and object rows are deleted, the source's rows moved onto the target and
// the source's measurement records given the target's INVID, all in one transaction. No
// window: the move command checks and confirms, this does the database steps.

// Register kinds of a measuring-point type.
enum TMoveMPRegType : qint32 { mmrt_Unknown = 0, mmrt_Object = 1, mmrt_Filter = 2, mmrt_Sample = 3 };

// One side of the move.
struct TMoveMPPoint {
    QString INVID;
    QString ObjectType;
    // The object tables holding the point's rows, in order (descriptors without "LOC_"): for a
    // filter the tables of table type 8 and 6 and "FILREG", for a sample the table of type 9
    // and "PRBREG".
    QStringList Tables;
    // The well-casing table (type 6) among them; empty for samples.
    QString CasingTable;

    QString PrjID() const { return INVID.left(6); }
    qint32 LocID() const;
};

// The steps 1 to 4 reported before each runs (a failure thrown from it rolls everything back).
using TMoveMPStep = std::function<void(qint32 Step)>;

// Runs the four steps in one transaction; any failure rolls back every step and passes on.
// Every condition binds its values.
void MoveMesPointData(TPJO_Database& Database, const TMoveMPPoint& Source, const TMoveMPPoint& Target,
                      const TMoveMPStep& BeforeStep = {});
