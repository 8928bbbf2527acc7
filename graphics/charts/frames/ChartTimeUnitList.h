#pragma once

#include "graphics/charts/TK_KDTimeAxisRange.h"

class QComboBox;

// The time-unit list of the time-line, time-axis and regression frames: "Minutes", "Hours",
// "Days", "Months" and "Years", entry i standing for the unit i.
void FillTimeUnitList(QComboBox* List);
// Selects the unit's entry; a unit the list cannot show selects "Months".
void SelectTimeUnit(QComboBox* List, TTimeRange Unit);
// The unit of the selected entry; any other selection (none among them) gives tiaxrt_months.
TTimeRange SelectedTimeUnit(const QComboBox* List);
