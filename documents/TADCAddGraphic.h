#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

// What kind of graphic is being added to the archive: a layout, a graphic or a layout list from
// a file, the same three from the database, or the add-document wizard is running.
enum TGRFADCAddType : quint8 {
    grfad_unknown,
    grfad_layout,
    grfad_grafik,
    grfad_layoutlist,
    grfad_dblayout,
    grfad_dbgrafik,
    grfad_dblayoutlist,
    grfad_AssistentRunning,
};

// The descriptor of a graphic document that is being added to the archive, filled by the
// graphics window from its active page.
class TADCAddGraphic {
public:
    TGRFADCAddType AddType = grfad_unknown;
    // The graphic or layout; freed with the descriptor and before it is filled again.
    TKOwned<TK_Kolvex> GraphicData;
    QDateTime ADCStoreDate = QDateTime::currentDateTime();
    bool MustSaveIfLink = false;
    bool WasNewGraphic = false;
    // Taken from the archive document the page shows: its project and its link key.
    QString ADC_PRJID;
    QString ADC_INVID;

    // Add types 1 and 4 add the graphic as a layout.
    bool AddsLayout() const { return AddType == grfad_layout || AddType == grfad_dblayout; }
};
