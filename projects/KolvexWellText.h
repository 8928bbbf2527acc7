#pragma once
// The label settings of one well table kind in a well drawing. The well graphics subsystem owns
// the persistent well parameter classes; until it takes this type over, the project object fills
// this plain form.

#include <QtCore/QString>
#include <QtCore/QtGlobal>

struct TKClass_WellTableText {
    // 4 borehole, 5 backfill, 6 construction elements, 7 special elements, 8 filters.
    quint8 TabType = 0;
    bool UseText = false;
    // The label macro, filled from a record by the record translation.
    QString LabelMacro;
    quint8 LabelAlignment = 0;
};

// The label settings of a well drawing, one per well table kind.
struct TKClass_WellText {
    TKClass_WellTableText TextBorehole{4, false, QString(), 0};
    TKClass_WellTableText TextBackfill{5, false, QString(), 0};
    TKClass_WellTableText TextWellDesign{6, false, QString(), 0};
    TKClass_WellTableText TextSpecial{7, false, QString(), 0};
    TKClass_WellTableText TextFilter{8, false, QString(), 0};
};
