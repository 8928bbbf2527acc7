#pragma once

// The pieces of the ungenerate polyline import (TK_GraphicObjects_Ungenerate.cpp) that its tests
// and fuzz target reach: the line parser and the mapping of the ".DBF" side table.

#include <QtCore/QByteArrayView>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>

class TKClass_DrawPolyLine;

// The numbers of one line: every D (d) is read as E; a number starts with "-", a digit or "."
// and runs over "+", "-", digits, "D", "E" and "."; a text that is no number reads as 0. A line
// whose first character is not a blank, tab, "+", "-", digit, ";" or "." has none. At most
// UngenerateMaxLineNumbers numbers.
QList<double> UngenerateLineNumbers(QByteArrayView Line);

// One row of the side table.
struct TKL_UngSignDef {
    qint64 PolyID = 0;
    QString SignTab;
    qint64 SignID = 0;
    qint64 SignCol = 0;
    qint64 BkCol = 0;
    qint64 Transp = 0;
    qint64 SignPenW = 0;
    qint64 OutlPenID = 0;
    qint64 OutlPenCol = 0;
    qint64 OutlPenW = 0;
};

// The rows of the side table (values in the order POLYID, SIGNTAB, SIGNID, SIGNCOL, BKCOL,
// TRANSP, SIGNPENW, OUTLPENID, OUTLPENCOL, OUTLPENW), ordered by POLYID (stable).
QList<TKL_UngSignDef> UngenerateSignDefs(const QList<QVariantList>& Rows);
// Reads the side table beside the line file (its name with the extension ".DBF"); false when there
// is none, when its fields do not fit or when it holds no rows. OGR failing to open an existing
// file raises EKolvexError 1044 with the ".DBF" name.
bool ReadUngenerateSideTable(const QString& LineFileName, QList<TKL_UngSignDef>& Defs);
// The fill and outline of a polyline from its side-table row; nothing for an empty SIGNTAB.
void ApplyUngenerateSignDef(TKClass_DrawPolyLine& Polyline, const TKL_UngSignDef& Def);
