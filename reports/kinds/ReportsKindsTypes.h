#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QtGlobal>

// Where the parameters of a list comparison or a statistics report come from (stored as one
// byte): generated from a data type and measurement program, or kept by hand.
enum TParameterSourceType : quint8 { pms_Auto, pms_Manuell };

// The collection options of the lists of the report settings: all buttons, the item class, hint
// 3256 "Double-click on an entry to edit properties", no minimum, change 203.
inline void ReportKindsListOptions(TCollectionOptions& Options, TK_KolvexClass ItemClass)
{
    Options.CollectionClass = ItemClass;
    Options.CollectionFrameOption = tcfb_allbuttons;
    Options.HintRes = 3256;
    Options.PropsMsg = 203;
    Options.MinItemCount = 0;
}
