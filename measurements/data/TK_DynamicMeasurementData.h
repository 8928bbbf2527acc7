#pragma once

#include "core/model/TK_Kolvex.h"
#include "projects/KolvexObjectClassData.h"

class TKClass_Tables;

constexpr quint16 DynamicMeasurementDataClassID = 897;

// The class data of the table "K1GRDYDA" (class id 897): the dynamic result tables of an object
// (child 1), each with its table description; frames address them as ">DYM:" data sources.
class TKClass_DynamicMeasurementData : public TK_Kolvex, public IKolvexDynamicMeasurementData {
    TK_DECLARE_CLASS(TKClass_DynamicMeasurementData, TK_Kolvex)
public:
    static constexpr quint8 ObjDataTables = 1;

    TKClass_Tables* GetDataTables() const override;

protected:
    TKClass_DynamicMeasurementData() = default;
    void InitProperties() override;
};
