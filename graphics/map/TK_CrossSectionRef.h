#pragma once

// STORED FORMAT: cross-section references are stored in map documents (class id 1268). A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QDateTime>

class TKClass_EGIS_BufferedSectionPoints;

// One graphic document of the archive shown by a cross-section layer (class id 1268): its
// document id, the graphic's change date when its lines were buffered, and the lines.
class TKClass_CrossSectionRef : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CrossSectionRef, TK_Kolvex)
public:
    static constexpr quint8 PropADCID = 1;
    static constexpr quint8 PropCSTimeStamp = 2;
    static constexpr quint8 ObjBufferedSectionPoints = 3;

    quint32 ADCID() const { return GetPVWord32(PropADCID); }
    void SetADCID(quint32 Value) { SetPVWord32(PropADCID, Value); }
    // The date as a date-time value (days from 30 December 1899, local time); 0 before the first
    // buffering.
    double CSTimeStamp() const { return GetPVTDateTime(PropCSTimeStamp); }
    void SetCSTimeStamp(double Value) { SetPVTDateTime(PropCSTimeStamp, Value); }
    // A change date as such a value, to the millisecond; 0 for an invalid date.
    static double DateTimeValue(const QDateTime& Date);
    TKClass_EGIS_BufferedSectionPoints* BufferedSectionPoints() const;

protected:
    TKClass_CrossSectionRef() = default;
    void InitProperties() override;
};
