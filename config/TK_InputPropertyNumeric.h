#pragma once

// STORED FORMAT: part of the typed input parameters. A change needs a round-trip test.

#include "config/TK_InputProperty.h"

// The numeric definition of a parameter for one unit (class id 868): unit, decimals, error and
// warning ranges, the allowed input variants and the depth-profile option.
class TKClass_InputPropertyNumeric : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_InputPropertyNumeric, TK_Kolvex)
public:
    static constexpr quint8 PropPropertyUnit = 1;
    static constexpr quint8 PropDecimals = 2;
    static constexpr quint8 PropMinValue = 3;
    static constexpr quint8 PropMaxValue = 4;
    static constexpr quint8 PropMinValueWarning = 5;
    static constexpr quint8 PropMaxValueWarning = 6;
    static constexpr quint8 PropDefaultValue = 7;
    static constexpr quint8 PropSpinIncrement = 8;
    static constexpr quint8 PropEnumeration = 9;
    static constexpr quint8 PropDefaultInputType = 10;
    static constexpr quint8 PropAllowInputTypeConstant = 11;
    static constexpr quint8 PropAllowInputTypeList = 12;
    static constexpr quint8 PropAllowInputTypeIncrement = 13;
    static constexpr quint8 PropAllowInputTypeStatistic = 14;
    static constexpr quint8 PropStatisticTypes = 15;
    static constexpr quint8 PropEditProfile = 16;
    static constexpr quint8 PropProfileParam = 17;
    static constexpr quint8 PropWithoutDefaultValue = 18;
    static constexpr quint8 PropPropertyUnitGUID = 19;
    static constexpr quint8 PropPropertyUnitSystemGUIDs = 20;
    static constexpr quint8 PropAllowInputTypeNoValue = 21;
    static constexpr quint8 PropDoNotCountVariations = 22;
    static constexpr quint8 PropDefaultValueList = 23;
    static constexpr quint8 PropAllowInputTypeAuto = 24;
    static constexpr quint8 PropMinValueExclude = 25;
    static constexpr quint8 PropMaxValueExclude = 26;
    static constexpr quint8 PropMinValueWarningExclude = 27;
    static constexpr quint8 PropMaxValueWarningExclude = 28;

    QString PropertyUnit() const { return GetPVString(PropPropertyUnit); }
    void SetPropertyUnit(const QString& value) { SetPVString(PropPropertyUnit, value); }
    quint8 Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(quint8 value) { SetPVByte(PropDecimals, value); }
    double MinValue() const { return GetPVReal(PropMinValue); }
    void SetMinValue(double value) { SetPVReal(PropMinValue, value); }
    double MaxValue() const { return GetPVReal(PropMaxValue); }
    void SetMaxValue(double value) { SetPVReal(PropMaxValue, value); }
    double MinValueWarning() const { return GetPVReal(PropMinValueWarning); }
    void SetMinValueWarning(double value) { SetPVReal(PropMinValueWarning, value); }
    double MaxValueWarning() const { return GetPVReal(PropMaxValueWarning); }
    void SetMaxValueWarning(double value) { SetPVReal(PropMaxValueWarning, value); }
    double DefaultValue() const { return GetPVReal(PropDefaultValue); }
    void SetDefaultValue(double value) { SetPVReal(PropDefaultValue, value); }
    double SpinIncrement() const { return GetPVReal(PropSpinIncrement); }
    void SetSpinIncrement(double value) { SetPVReal(PropSpinIncrement, value); }
    // The allowed values, one per line.
    QString Enumeration() const { return GetPVString(PropEnumeration); }
    void SetEnumeration(const QString& value) { SetPVString(PropEnumeration, value); }
    TInputPropertyVariationType DefaultInputType() const
    {
        return static_cast<TInputPropertyVariationType>(GetPVByte(PropDefaultInputType));
    }
    void SetDefaultInputType(TInputPropertyVariationType value) { SetPVByte(PropDefaultInputType, value); }
    bool AllowInputTypeConstant() const { return GetPVBoolean(PropAllowInputTypeConstant); }
    void SetAllowInputTypeConstant(bool value) { SetPVBoolean(PropAllowInputTypeConstant, value); }
    bool AllowInputTypeList() const { return GetPVBoolean(PropAllowInputTypeList); }
    void SetAllowInputTypeList(bool value) { SetPVBoolean(PropAllowInputTypeList, value); }
    bool AllowInputTypeIncrement() const { return GetPVBoolean(PropAllowInputTypeIncrement); }
    void SetAllowInputTypeIncrement(bool value) { SetPVBoolean(PropAllowInputTypeIncrement, value); }
    bool AllowInputTypeStatistic() const { return GetPVBoolean(PropAllowInputTypeStatistic); }
    void SetAllowInputTypeStatistic(bool value) { SetPVBoolean(PropAllowInputTypeStatistic, value); }
    QString StatisticTypes() const { return GetPVString(PropStatisticTypes); }
    void SetStatisticTypes(const QString& value) { SetPVString(PropStatisticTypes, value); }
    // The value may be given as a depth profile.
    bool EditProfile() const { return GetPVBoolean(PropEditProfile); }
    void SetEditProfile(bool value) { SetPVBoolean(PropEditProfile, value); }
    // The PropertyGUID of the depth-profile parameter.
    QString ProfileParam() const { return GetPVString(PropProfileParam); }
    void SetProfileParam(const QString& value) { SetPVString(PropProfileParam, value); }
    bool WithoutDefaultValue() const { return GetPVBoolean(PropWithoutDefaultValue); }
    void SetWithoutDefaultValue(bool value) { SetPVBoolean(PropWithoutDefaultValue, value); }
    // The GUID of the unit in the analysis unit configuration.
    QString PropertyUnitGUID() const { return GetPVString(PropPropertyUnitGUID); }
    void SetPropertyUnitGUID(const QString& value) { SetPVString(PropPropertyUnitGUID, value); }
    // The GUIDs of the unit systems this definition serves, joined by ",".
    QString PropertyUnitSystemGUIDs() const { return GetPVString(PropPropertyUnitSystemGUIDs); }
    void SetPropertyUnitSystemGUIDs(const QString& value) { SetPVString(PropPropertyUnitSystemGUIDs, value); }
    bool AllowInputTypeNoValue() const { return GetPVBoolean(PropAllowInputTypeNoValue); }
    void SetAllowInputTypeNoValue(bool value) { SetPVBoolean(PropAllowInputTypeNoValue, value); }
    bool DoNotCountVariations() const { return GetPVBoolean(PropDoNotCountVariations); }
    void SetDoNotCountVariations(bool value) { SetPVBoolean(PropDoNotCountVariations, value); }
    QString DefaultValueList() const { return GetPVString(PropDefaultValueList); }
    void SetDefaultValueList(const QString& value) { SetPVString(PropDefaultValueList, value); }
    bool AllowInputTypeAuto() const { return GetPVBoolean(PropAllowInputTypeAuto); }
    void SetAllowInputTypeAuto(bool value) { SetPVBoolean(PropAllowInputTypeAuto, value); }
    bool MinValueExclude() const { return GetPVBoolean(PropMinValueExclude); }
    void SetMinValueExclude(bool value) { SetPVBoolean(PropMinValueExclude, value); }
    bool MaxValueExclude() const { return GetPVBoolean(PropMaxValueExclude); }
    void SetMaxValueExclude(bool value) { SetPVBoolean(PropMaxValueExclude, value); }
    bool MinValueWarningExclude() const { return GetPVBoolean(PropMinValueWarningExclude); }
    void SetMinValueWarningExclude(bool value) { SetPVBoolean(PropMinValueWarningExclude, value); }
    bool MaxValueWarningExclude() const { return GetPVBoolean(PropMaxValueWarningExclude); }
    void SetMaxValueWarningExclude(bool value) { SetPVBoolean(PropMaxValueWarningExclude, value); }

    // At least one line of Enumeration is not empty after trimming; the list, when given, is
    // emptied and receives those trimmed lines.
    bool HasEnumerations(TStringList* list = nullptr) const;
    // MinValue or MaxValue is not 0.
    bool HasErrorRange() const;
    // A warning range inside the error range: there is an error range, the warning bounds
    // differ, they are not the error bounds themselves, and neither lies outside the error
    // range.
    bool HasWarningRange() const;
    // Inside a numeric parameter the rules of kNumericRules in their order; the first that
    // fails puts its message into the info. Anywhere else valid.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;
    // The default variant is allowed (ipnt_listAllButton always is).
    bool DefaultInputTypeAllowed() const;

    // The unit of PropertyUnitGUID in the unit configuration of the enclosing configuration, or
    // of the global one outside any (through the unit catalog); none when not found.
    TK_Kolvex* GetPendraUnit() const;
    // Names and objects of the parameters of the enclosing configuration (the list is emptied
    // first); nothing outside one.
    void GetPendraParameters(TStringList& list) const;
    // The parameter of the enclosing configuration whose PropertyGUID is ProfileParam; none
    // outside a configuration.
    TKClass_InputProperty* GetProfileInputProperty() const;

    // Unit systems. The list receives PropertyUnitSystemGUIDs split at ",", trimmed, empty
    // parts dropped (emptied first).
    void GetPendraUnitSystemGUIDsList(TStringList& guidList) const;
    // The GUID is in that list, ignoring case.
    bool HasPendraUnitSystemGUID(const QString& unitSystemGUID) const;
    // The items collection is emptied and receives copies of the unit systems of the enclosing
    // (else the global) configuration: the listed ones in list order, unknown GUIDs skipped, or
    // all of them.
    void GetCurrentPendraUnitSystems(TK_Kolvex* items) const;
    void GetPossiblePendraUnitSystems(TK_Kolvex* items) const;
    // The names of the current unit systems joined by ",".
    QString GetCurrentPendraUnitSystemsNames() const;
    // PropertyUnitSystemGUIDs := the GUIDs of the unit systems among the items joined by ",".
    void SetCurrentPendraUnitSystems(const TK_Kolvex* items);

    // Message 3444 "Numeric", followed by "[" + the unit's short name + "]" when the unit is
    // found.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_InputPropertyNumeric() = default;
    void InitProperties() override;
    void InitHelpClassID() override;

private:
    // The configuration whose units the definition uses: the enclosing one; none for the
    // global one.
    const TK_Kolvex* UnitConfiguration() const;
    QList<TK_Kolvex*> CurrentPendraUnitSystems() const;
};

// The further numeric definitions of a parameter, one per further unit (class id 996). Trees
// and lists show the parameter's own NumericDefinitions first, then the items.
class TKClass_InputPropertyNumerics : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_InputPropertyNumerics, TK_Kolvex)
public:
    TKClass_InputPropertyNumeric* Numeric(qsizetype index) const;
    TKClass_InputPropertyNumeric* AddNumeric();

    // Message 3444 "Numeric".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // Add, Duplicate and Delete, one item selected at a time, the first item kept.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void TreeViewUI_CreateChildNodes() override;
    void ListViewUI_AddClasses(TColl* listViewClasses) override;

protected:
    TKClass_InputPropertyNumerics() = default;
    void InitProperties() override;

private:
    // The NumericDefinitions of the parameter that holds the list; none outside one.
    TKClass_InputPropertyNumeric* OwnerNumericDefinitions() const;
};
