#pragma once

// A graphic to add to the document archive, as the graphics window describes the active page
// for the archive: its kind, a copy of the document and the dates and flags of the store.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

// The kind of a graphics-window page as the archive sees it.
enum TGRFADCAddType : quint8 {
    grfad_unknown = 0,           // no active page
    grfad_layout = 1,
    grfad_grafik = 2,
    grfad_layoutlist = 3,
    grfad_dblayout = 4,          // from the archive
    grfad_dbgrafik = 5,
    grfad_dblayoutlist = 6,
    grfad_AssistentRunning = 7,  // a cross section is being constructed
};

// Kinds 1 and 4 are added as layouts.
inline bool ADCAddTypeIsLayout(TGRFADCAddType Type)
{
    return Type == grfad_layout || Type == grfad_dblayout;
}

struct TADCAddGraphic {
    TGRFADCAddType AddType = grfad_unknown;
    TKOwned<TK_Kolvex> GraphicData;  // the copy of the document; freed before refilling
    QString FileName;
    bool WasNewGraphic = false;
    QDateTime ADCStoreDate;
    bool MustSaveIfLink = false;
    // Copied from the page's archive object.
    qint32 ADC_ID = 0;
    QString ADC_PRJID;
    bool StoredInDB = false;
};
