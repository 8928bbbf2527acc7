#pragma once

// STORED FORMAT: the reference lists of analyses, foundation types and ground behaviours. A
// change needs a round-trip test.

#include "config/TK_InputProperty.h"

// How a series of values of the referenced parameter must run.
enum TPropRefSeriesValueCheck : quint8 {
    prrsvch_none,
    prrsvch_increase,
    prrsvch_decrease,
    prrsvch_increase_equal,
    prrsvch_decrease_equal,
};

// Whether the references to one parameter allow an automatic value: none, all, some.
enum TPropAutomaticType : quint8 { prautot_without, prautot_all, prautot_mixed };

// A reference to a parameter of the enclosing foundation-analysis configuration (class id 786).
class TKClass_InputPropertyRef : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_InputPropertyRef, TK_Kolvex)
public:
    static constexpr quint8 PropGUID = 1;
    static constexpr quint8 PropSeriesValueCheck = 2;
    static constexpr quint8 PropAllowAutomaticValue = 3;
    static constexpr quint8 PropAutomaticValueIsDefault = 4;

    // The PropertyGUID of the referenced parameter.
    QString GUID() const { return GetPVString(PropGUID); }
    void SetGUID(const QString& value) { SetPVString(PropGUID, value); }
    TPropRefSeriesValueCheck SeriesValueCheck() const
    {
        return static_cast<TPropRefSeriesValueCheck>(GetPVByte(PropSeriesValueCheck));
    }
    void SetSeriesValueCheck(TPropRefSeriesValueCheck value) { SetPVByte(PropSeriesValueCheck, value); }
    bool AllowAutomaticValue() const { return GetPVBoolean(PropAllowAutomaticValue); }
    void SetAllowAutomaticValue(bool value) { SetPVBoolean(PropAllowAutomaticValue, value); }
    bool AutomaticValueIsDefault() const { return GetPVBoolean(PropAutomaticValueIsDefault); }
    void SetAutomaticValueIsDefault(bool value) { SetPVBoolean(PropAutomaticValueIsDefault, value); }

    // Run time: what the references to the same parameter allow (CalculateAutomaticType).
    TPropAutomaticType CurrentAutomaticType = prautot_without;

    // The parameter of the enclosing configuration whose PropertyGUID is GUID (ignoring case);
    // none outside a configuration or when none has it.
    TKClass_InputProperty* GetInputProperty() const;
    // Names and objects of the parameters of the enclosing configuration (emptied first).
    void GetPendraParameters(TStringList& list) const;
    // The user-visible name of the object that holds the reference list; empty without one.
    QString ParentUserClassName() const;

    // The MacroName of the referenced parameter; empty when it is not found.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_InputPropertyRef() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};

// The references of an analysis, a foundation type or a ground behaviour (class id 787).
class TKClass_InputPropertyRefs : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_InputPropertyRefs, TK_Kolvex)
public:
    TKClass_InputPropertyRef* Ref(qsizetype index) const;
    TKClass_InputPropertyRef* AddRef(const QString& propertyGUID);

    // Run time: some reference of the list has another automatic type than prautot_without.
    bool ShouldShowAutoCheckBox = false;

    // For each reference of this list: the references of the summary with the same GUID
    // (exact comparison) all without AllowAutomaticValue (also when there is none) give
    // prautot_without, all with it prautot_all, a mixture prautot_mixed; stored in its
    // CurrentAutomaticType.
    void CalculateAutomaticType(const TK_Kolvex* summaryRefs);

    // Message 3772 "linked input parameters", preceded by the context and a blank: 4938
    // "Foundation" (sort id 1) or 4353 "Foundation section" in a foundation type, 5984 "Ground
    // unit" in a ground behaviour, 5065 "Ground model" in a ground model, 4974 "Analysis" in a
    // norm or an analysis.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_InputPropertyRefs() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};
