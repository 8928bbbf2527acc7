#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class QComboBox;
class TK_Kolvex;

// What the link's frames share.

// The unit systems valid for the purpose (1 ground models, 2 foundations, 3 analysis runs) of
// the object's configuration (its enclosing one, else the program's) into the combo box, their
// GUIDs into Guids in the same order; the one of the GUID selected, none when it is unknown.
void FillPendraUnitSystems(QComboBox* Combo, QStringList& Guids, const TK_Kolvex& Object, const QString& UnitSystemGUID,
                           qint32 Purpose);
