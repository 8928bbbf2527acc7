#pragma once

#include "core/collections/TStringList.h"

#include <QtCore/QString>

// The counters, error texts and main-rock findings of one conversion run. The command that
// converts objects creates it and hands it to every converter of the run; the converters and
// the layer-table conversion read and write the fields directly.
class TLayerStatistic {
public:
    TLayerStatistic();

    // The last check of a main layer left an error.
    bool HasHauptError() const { return m_HSErrCode != 0; }

    qint32 m_LayerCnt = 0;          // layers read
    qint32 m_SubLayerCnt = 0;       // sub-layers found
    qint32 m_succLayerCnt = 0;      // layers converted without error
    qint32 m_ErrLayerCnt = 0;       // layers converted with error
    qint32 m_succSubLayerCnt = 0;   // sub-layers converted without error
    qint32 m_ErrSubLayerCnt = 0;    // sub-layers converted with error
    // The error number left by the last check of a main layer; 0 for none.
    qint32 m_HSErrCode = 0;
    // The error texts of the current layer (main layer and sub-layers).
    TStringList m_SubSchichtError;
    // The distinct codes of the converted petrography of the current layer (case-sensitive).
    TStringList m_PetCodes;
    // The main-rock text of the petrography of the current layer.
    QString m_MainRock;
    // The main-rock codes found in the petrography of the current layer.
    qint32 m_PethHCount = 0;
};
