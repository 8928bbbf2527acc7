#pragma once

// STORED FORMAT: list-comparison settings are stored with every report definition. A change
// needs a round-trip test.

#include "core/model/TK_Kolvex.h"

// For parameters the list contains: show every value, or only exceeding values (one byte).
enum TLCmP_ViewOptListParam : quint8 { lcmpAll, lcmpExceeding_only };
// For parameters the list does not contain: show them or not (one byte).
enum TLCmp_ViewOptNILParam : quint8 { lcmpDisplayNILParam, lcmpNoDisplayNILParam };

class TKClass_CompListField;

// One compared parameter (class id 354).
class TKClass_ListComparisonParam : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ListComparisonParam, TK_Kolvex)
public:
    static constexpr quint8 PropParameterName = 1;
    static constexpr quint8 PropSensitivity = 2;
    static constexpr quint8 PropViewOptListParam = 3;
    static constexpr quint8 PropViewOptNILParam = 4;

    // The data-type descriptor, ":" and the parameter's field name.
    QString ParameterName() const { return GetPVString(PropParameterName); }
    void SetParameterName(const QString& value) { SetPVString(PropParameterName, value); }
    // Percent of the limit value from which a value exceeds; default 100.
    quint8 Sensitivity() const { return GetPVByte(PropSensitivity); }
    void SetSensitivity(quint8 value) { SetPVByte(PropSensitivity, value); }
    TLCmP_ViewOptListParam ViewOptListParam() const { return TLCmP_ViewOptListParam(GetPVByte(PropViewOptListParam)); }
    void SetViewOptListParam(TLCmP_ViewOptListParam value) { SetPVByte(PropViewOptListParam, value); }
    TLCmp_ViewOptNILParam ViewOptNILParam() const { return TLCmp_ViewOptNILParam(GetPVByte(PropViewOptNILParam)); }
    void SetViewOptNILParam(TLCmp_ViewOptNILParam value) { SetPVByte(PropViewOptNILParam, value); }

    // ---- Run time: the state of the last comparison ----
    // The limit value of the chosen list, -1 when the list lacks the parameter; its unit.
    double ListValue = -1;
    QString ListValueUnit;

    // Message 6157 "Parameter" without a name; else the owning element's name of the
    // parameter, or the name itself outside an element.
    // The entry of the field AName in the comparison list AList of group AListgroup of data type
    // ADataType in the system's measurement description; none.
    static TKClass_CompListField* GetCompListEntry(const QString& ADataType, const QString& AListgroup,
                                                   const QString& AName, const QString& AList);

    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 203; }
    qint32 ClassImageIndex() const override { return 110; }
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_ListComparisonParam() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
    // 903.
    void InitHelpClassID() override;
};

// The display name of a measurement parameter of report settings: message 6157 "Parameter"
// for an empty name, else the name as the owning graphic element shows it in its parameter
// trees, or the name itself outside an element.
QString ReportParameterDisplayName(const TK_Kolvex& Owner, const QString& ParameterName);
