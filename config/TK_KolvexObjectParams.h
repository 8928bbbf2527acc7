#pragma once

// STORED FORMAT: the parameters are stored with every project object. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

// The unit system an object's values are held in.
enum TKolvexObjectTypeUnits : quint8 {
    tkotu_metric = 0,
    tkotu_imperial = 1,
};

// The parameters of one loaded object (class id 347): project id, object id, the object's
// investigation id and its unit system.
class TKClass_KolvexObjectParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KolvexObjectParams, TK_Kolvex)
public:
    static constexpr quint8 PropProjectID = 1;
    static constexpr quint8 PropLOCID = 2;
    static constexpr quint8 PropINVID = 3;
    static constexpr quint8 PropObjectTypeUnits = 4;

    QString ProjectID() const { return GetPVString(PropProjectID); }
    void SetProjectID(const QString& value) { SetPVString(PropProjectID, value); }
    quint32 LOCID() const { return GetPVWord32(PropLOCID); }
    void SetLOCID(quint32 value) { SetPVWord32(PropLOCID, value); }
    QString INVID() const { return GetPVString(PropINVID); }
    void SetINVID(const QString& value) { SetPVString(PropINVID, value); }
    TKolvexObjectTypeUnits GetObjectTypeUnits() const;
    void SetObjectTypeUnits(TKolvexObjectTypeUnits value);

protected:
    TKClass_KolvexObjectParams() = default;
    void InitProperties() override;
};
