#pragma once

// STORED FORMAT: parameter groups are stored with every data type. A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_FieldDefs;
class TKDO_DF_DataRecord;

// One parameter group of a measurement data type (class id 576): group code (property 1),
// name (2), options (3) and its parameters (child 4, field definitions whose property 13 is
// the parameter id).
class TKClass_MeasurementParameterGroup : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MeasurementParameterGroup, TK_Kolvex)
public:
    static constexpr quint8 PropCode = 1;
    static constexpr quint8 PropName = 2;
    static constexpr quint8 PropOptions = 3;
    static constexpr quint8 ObjParamDefs = 4;

    QString Code() const { return GetPVString(PropCode); }
    void SetCode(const QString& value) { SetPVString(PropCode, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    quint32 Options() const { return GetPVWord32(PropOptions); }
    void SetOptions(quint32 value) { SetPVWord32(PropOptions, value); }
    TKClass_FieldDefs* GetParamDefs() const;

    // The SYS_STFGRP row of the group in the column order of the STFGRP structure: DAT_TYPE the
    // code, FIELD_GRP, GRP_NAME, GRP_CNT (position + 1), GRP_OPT and TAB_DESC (code + "TAB01").
    void DATRECORD_Get(TKDO_DF_DataRecord& Record, const QString& DataTypeCode) const;
    // From an old parameter group (TIVO_STFGRP): code, name, options and the parameters, each
    // placed in this group (its group code becomes the group's).
    void ConvertFromObject(TKBaseObject* source) override;

    QString UserClassName() const override { return Name(); }

protected:
    TKClass_MeasurementParameterGroup() = default;
    void InitProperties() override;
};

// The parameter groups of a data type, in order (class id 577).
class TKClass_MeasurementParameterGroups : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MeasurementParameterGroups, TK_Kolvex)
public:
    TKClass_MeasurementParameterGroup* Group(qsizetype index) const;
    // The group of the code (ignoring case), none when there is none.
    TKClass_MeasurementParameterGroup* FindGroup(const QString& Code) const;
    TKClass_MeasurementParameterGroup* AddGroup(const QString& Code, const QString& Name, quint32 Options);

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_MeasurementParameterGroups() = default;
    void InitProperties() override;
};
