#pragma once

#include <QtCore/QPoint>
#include <QtCore/QtGlobal>

class TKClass_FieldDefs;
class TKClass_MeasurementDataType;

// The parameter choice of a data type in the dual-list dialog: its parameters, led by the entry
// 6568 "<all parameters>", are offered, the fields of the list are the chosen ones at first. On
// OK the list is cleared and receives a copy of each chosen parameter in the chosen order (every
// parameter of the data type when "<all parameters>" is among them); true on OK, and the list
// stays as it was on Cancel. The dialog's top-left corner is At and its width Width (0: its own).
bool SelectDataTypeParameters(const TKClass_MeasurementDataType& DataType, TKClass_FieldDefs& Fields,
                              const QPoint& At = QPoint(), qint32 Width = 0);
