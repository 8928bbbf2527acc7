#pragma once

#include <QtCore/QString>

// The official 1:25,000 map sheets (TK25) that customers name their archive projects after; the
// sheet of a point is TK25SheetNumber (XCOORD the easting, YCOORD the northing).

// The sheet number of a project identifier: the first four-character piece starting at
// character 1, 2 or 3 that reads as a non-zero integer; 0 when there is none.
qint32 MapSheetOfProjectID(const QString& ProjectID);
