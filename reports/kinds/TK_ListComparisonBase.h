#pragma once

// STORED FORMAT: list-comparison settings are stored with every report definition. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "reports/kinds/ReportsKindsTypes.h"

// The data type and limit-value list a list comparison compares with, and where its parameters
// come from (class id 355).
class TKClass_ListComparisonBase : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ListComparisonBase, TK_Kolvex)
public:
    static constexpr quint8 PropDataType = 1;
    static constexpr quint8 PropListGroup = 2;
    static constexpr quint8 PropListname = 3;
    static constexpr quint8 PropParameterSourceType = 4;
    static constexpr quint8 PropParameterSource = 5;

    QString DataType() const { return GetPVString(PropDataType); }
    void SetDataType(const QString& value) { SetPVString(PropDataType, value); }
    // The comparison-list group of the data type and the list in it.
    QString ListGroup() const { return GetPVString(PropListGroup); }
    void SetListGroup(const QString& value) { SetPVString(PropListGroup, value); }
    QString Listname() const { return GetPVString(PropListname); }
    void SetListname(const QString& value) { SetPVString(PropListname, value); }
    // pms_Auto for a new base; a stored base with a data type but without this property keeps
    // its hand-made list (pms_Manuell).
    TParameterSourceType ParameterSourceType() const { return TParameterSourceType(GetPVByte(PropParameterSourceType)); }
    void SetParameterSourceType(TParameterSourceType value) { SetPVByte(PropParameterSourceType, value); }
    // The measurement program of the automatic set; empty: all numeric parameters.
    QString ParameterSource() const { return GetPVString(PropParameterSource); }
    void SetParameterSource(const QString& value) { SetPVString(PropParameterSource, value); }

    // Data type, group and list are all named.
    bool BaseDefined() const;
    // DataType and ParameterSource; true for the automatic source.
    bool GetMesProgram(QString& DatType, QString& MesProgName) const;

    // Message 3701 "List options".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_ListComparisonBase() = default;
    void InitProperties() override;
};
