#pragma once

#include "graphics/primitives/GDI_KTC.h"   // TSignStyle

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TKolvexDC;

// One cell of a picker for every kind of style: entry SgnIdx of the style SgnStyle drawn into
// ARect (device pixels) on white. TheSgnTable, TheSymTable and TheColTable name the sign library,
// the symbol library and the colour table (a sign library; the standard colours when it is not
// loaded) of the styles that need one; the user styles show the active user palette's entries.
// A negative index or one beyond the style's entries leaves the cell white. Failures leave the
// cell as far as it was drawn and are logged.
void DrawCell(TKolvexDC& Cnvs, TSignStyle SgnStyle, const QString& TheSgnTable, const QString& TheSymTable,
              const QString& TheColTable, qint32 SgnIdx, bool UseDefaultVectorColor, const QRect& ARect);

// The number of entries of a style: brush and pen styles, the signs of the sign library, the
// symbols of the symbol library, the colours (or distinct colours) of the colour table, the
// entries of the active user palette; -1 for a list that is not available (a library that is
// not loaded, no active palette) and for the styles without entries (none, fonts, character
// sets).
qint32 SignStyleEntryCount(TSignStyle SgnStyle, const QString& TheSgnTable, const QString& TheSymTable,
                           const QString& TheColTable);
// The name of an entry of a style; empty outside the list.
QString SignStyleEntryName(TSignStyle SgnStyle, const QString& TheSgnTable, const QString& TheSymTable,
                           const QString& TheColTable, qint32 Index);
// The names of every entry, in list order.
QStringList SignStyleEntryNames(TSignStyle SgnStyle, const QString& TheSgnTable, const QString& TheSymTable,
                                const QString& TheColTable);
// The position of a name in the style's list: pen and brush styles and the libraries ignoring
// case, user-palette entries exactly; -1 when it is not there.
qint32 SignStyleEntryIndex(TSignStyle SgnStyle, const QString& TheSgnTable, const QString& TheSymTable,
                           const QString& TheColTable, const QString& Name);
