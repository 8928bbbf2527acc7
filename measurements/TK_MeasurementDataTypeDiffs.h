#pragma once

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

// The differences of measurement data types between a source and a destination description,
// as the data-type comparison shows them before measured values are copied.

enum TMeasurementDataTypeDiffType : quint8 {
    measdtdt_DataTypeMissing,        // the destination lacks the data type
    measdtdt_ParameterMissing,       // the destination's data type lacks the parameter
    measdtdt_ParameterUnitDiff,      // the parameter has another unit in the destination
    measdtdt_ParameterLongNameDiff,  // the parameter has another long name in the destination
};

// The ids the class-id table gives the two classes.
constexpr quint16 MeasurementDataTypeDiffClassID = 1007;
constexpr quint16 MeasurementDataTypeDiffsClassID = 1008;

// One difference (class id 1007): kind (property 1), data type code (2), parameter name (3,
// empty for a missing data type) and the text of the difference (4).
class TKClass_MeasurementDataTypeDiff : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MeasurementDataTypeDiff, TK_Kolvex)
public:
    static constexpr quint8 PropDiffType = 1;
    static constexpr quint8 PropDataType = 2;
    static constexpr quint8 PropParameter = 3;
    static constexpr quint8 PropText = 4;

    TMeasurementDataTypeDiffType DiffType() const { return TMeasurementDataTypeDiffType(GetPVByte(PropDiffType)); }
    void SetDiffType(TMeasurementDataTypeDiffType value) { SetPVByte(PropDiffType, quint8(value)); }
    QString DataType() const { return GetPVString(PropDataType); }
    void SetDataType(const QString& value) { SetPVString(PropDataType, value); }
    QString Parameter() const { return GetPVString(PropParameter); }
    void SetParameter(const QString& value) { SetPVString(PropParameter, value); }
    QString Text() const { return GetPVString(PropText); }
    void SetText(const QString& value) { SetPVString(PropText, value); }

protected:
    TKClass_MeasurementDataTypeDiff() = default;
    void InitProperties() override;
};

// The differences of one comparison, in the order found (class id 1008).
class TKClass_MeasurementDataTypeDiffs : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MeasurementDataTypeDiffs, TK_Kolvex)
public:
    TKClass_MeasurementDataTypeDiff* Diff(qsizetype index) const;
    TKClass_MeasurementDataTypeDiff* AddDiff(TMeasurementDataTypeDiffType Kind, const QString& DataType,
                                             const QString& Parameter, const QString& Text);
    // The entries of the kind.
    qsizetype CountOf(TMeasurementDataTypeDiffType Kind) const;

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_MeasurementDataTypeDiffs() = default;
    void InitProperties() override;
};
