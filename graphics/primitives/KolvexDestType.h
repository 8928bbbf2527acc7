#pragma once

#include <QtCore/QtGlobal>

// The output destination a drawing pass serves; regions, pens and exports differ by it.
enum TKL_DestType : quint8 {
    KLDT_Screen,
    KLDT_Printer,
    KLDT_DXF,
    KLDT_HTML,
};
