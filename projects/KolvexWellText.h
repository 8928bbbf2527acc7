#pragma once
// The label settings of one well table kind in a well drawing, as the project object's well
// calculation reads them. The well element fills them from its stored text settings
// (graphics/logs/TK_Well.h) before each calculation.

#include <QtCore/QString>
#include <QtCore/QtGlobal>

struct TWellTableTextParams {
    // 4 borehole, 5 backfill, 6 construction elements, 7 special elements, 8 filters.
    quint8 TabType = 0;
    bool UseText = false;
    // The label macro, filled from a record by the record translation.
    QString LabelMacro;
    quint8 LabelAlignment = 0;
};

// The label settings of a well drawing, one per well table kind.
struct TWellTextParams {
    TWellTableTextParams TextBorehole{4, false, QString(), 0};
    TWellTableTextParams TextBackfill{5, false, QString(), 0};
    TWellTableTextParams TextWellDesign{6, false, QString(), 0};
    TWellTableTextParams TextSpecial{7, false, QString(), 0};
    TWellTableTextParams TextFilter{8, false, QString(), 0};
};
