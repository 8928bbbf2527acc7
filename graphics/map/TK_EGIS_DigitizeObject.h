#pragma once

// STORED FORMAT: the digitizing of a map layer is stored in its settings. A change needs a
// round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_EGIS_DigitizeFields;

// How a shape digitized on a layer becomes a database object.
class TKClass_EGIS_DigitizeObject : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_EGIS_DigitizeObject, TK_Kolvex)
public:
    static constexpr quint8 PropCreateKolvexDBObject = 1;
    static constexpr quint8 PropObjectTypeDescriptor = 2;
    static constexpr quint8 ObjEGIS_DigitizeFields = 3;

    bool CreateKolvexDBObject() const { return GetPVBoolean(PropCreateKolvexDBObject); }
    void SetCreateKolvexDBObject(bool Value) { SetPVBoolean(PropCreateKolvexDBObject, Value); }
    QString ObjectTypeDescriptor() const { return GetPVString(PropObjectTypeDescriptor); }
    void SetObjectTypeDescriptor(const QString& Value) { SetPVString(PropObjectTypeDescriptor, Value); }
    TKClass_EGIS_DigitizeFields* EGIS_DigitizeFields() const;

    // The fields only when a digitized shape creates a database object.
    void TreeViewUI_CreateChildNodes() override;
    // Message 5049 "Digitizer options".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 150; }

protected:
    TKClass_EGIS_DigitizeObject() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};
