#pragma once

// STORED FORMAT: typed input parameters are stored in the foundation-analysis configuration and
// in every analysis that refers to them. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

class TKClass_InputProperties;
class TKClass_InputPropertyDependencies;
class TKClass_InputPropertyFileName;
class TKClass_InputPropertyNumeric;
class TKClass_InputPropertyNumerics;
class TKClass_InputPropertyString;
class TStringList;

// The kind of value a parameter takes.
enum TInputPropertyType : quint8 { iptp_numeric, iptp_text, iptp_date, iptp_filename };

// The input variants of a value: one constant, a list, an increment series, a statistic, no
// value, an automatic value; the last asks for all possible pick items.
enum TInputPropertyVariationType : quint8 {
    ipnt_constant,
    ipnt_list,
    ipnt_increment,
    ipnt_statistic,
    ipnt_novalue,
    ipnt_auto,
    ipnt_listAllButton,
};

enum TInputPropertyDependenceType : quint8 { iptdt_hide };

// One typed input parameter (class id 864): a value that a user supplies to an external
// calculation, with its definitions per kind and its dependencies. A parameter gets a fresh
// braced GUID when it is created and again when it is added to a list, so a duplicate made in
// the editor never shares the GUID of its source.
class TKClass_InputProperty : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_InputProperty, TK_Kolvex)
public:
    static constexpr quint8 PropPropertyGUID = 1;
    static constexpr quint8 PropMacroName = 2;
    static constexpr quint8 PropDescription = 3;
    static constexpr quint8 PropPropertyType = 4;
    static constexpr quint8 ObjNumericDefinitions = 5;
    static constexpr quint8 ObjStringDefinitions = 6;
    static constexpr quint8 PropXMLName = 7;
    static constexpr quint8 ObjFileNameDefinitions = 8;
    static constexpr quint8 ObjNumericsDefinitions = 9;
    static constexpr quint8 PropEditParameterGroup = 10;
    static constexpr quint8 PropParameterGroupParams = 11;
    static constexpr quint8 PropParameterGroupName = 12;
    static constexpr quint8 ObjDependencies = 13;
    static constexpr quint8 PropHint = 14;

    QString PropertyGUID() const { return GetPVString(PropPropertyGUID); }
    void SetPropertyGUID(const QString& value) { SetPVString(PropPropertyGUID, value); }
    // The name used in formulas and shown as the parameter's name.
    QString MacroName() const { return GetPVString(PropMacroName); }
    void SetMacroName(const QString& value) { SetPVString(PropMacroName, value); }
    QString Description() const { return GetPVString(PropDescription); }
    void SetDescription(const QString& value) { SetPVString(PropDescription, value); }
    TInputPropertyType PropertyType() const { return static_cast<TInputPropertyType>(GetPVByte(PropPropertyType)); }
    void SetPropertyType(TInputPropertyType value) { SetPVByte(PropPropertyType, value); }
    // The numeric definition of the first unit.
    TKClass_InputPropertyNumeric* NumericDefinitions() const;
    TKClass_InputPropertyString* StringDefinitions() const;
    QString XMLName() const { return GetPVString(PropXMLName); }
    void SetXMLName(const QString& value) { SetPVString(PropXMLName, value); }
    TKClass_InputPropertyFileName* FileNameDefinitions() const;
    // Further numeric definitions, one per further unit.
    TKClass_InputPropertyNumerics* NumericsDefinitions() const;
    bool EditParameterGroup() const { return GetPVBoolean(PropEditParameterGroup); }
    void SetEditParameterGroup(bool value) { SetPVBoolean(PropEditParameterGroup, value); }
    // The PropertyGUIDs of the group members joined by ",".
    QString ParameterGroupParams() const { return GetPVString(PropParameterGroupParams); }
    void SetParameterGroupParams(const QString& value) { SetPVString(PropParameterGroupParams, value); }
    QString ParameterGroupName() const { return GetPVString(PropParameterGroupName); }
    void SetParameterGroupName(const QString& value) { SetPVString(PropParameterGroupName, value); }
    TKClass_InputPropertyDependencies* Dependencies() const;
    QString Hint() const { return GetPVString(PropHint); }
    void SetHint(const QString& value) { SetPVString(PropHint, value); }
    // A numeric parameter whose numeric definition has EditProfile.
    bool ProfileInput() const;

    // Makes the parameter a text parameter with an enumeration: kind text, the text
    // definition's kind tipt_Enum, the constant variant allowed, the list variant as given.
    void PrepareStringEnumInput(bool allowList);
    // A numeric parameter whose numeric definition names a unit GUID.
    bool HasNumericUnit() const;
    // The numeric definition of the unit (GUIDs compared ignoring case): NumericDefinitions, else
    // the first of NumericsDefinitions, else NumericDefinitions.
    TKClass_InputPropertyNumeric* PendraNumericDef(const QString& unitGUID) const;
    // The unit GUID of the first numeric definition (NumericDefinitions first) that serves the
    // unit system; else that of NumericDefinitions.
    QString FindUnitGUID(const QString& unitSystemGUID) const;

    // Parameter groups. The items collection is emptied first and receives copies of
    // parameters of this parameter's list: all others, or the group's members in the order of
    // ParameterGroupParams (GUIDs compared ignoring case, GUIDs of no parameter skipped).
    void GetPossibleParameterGroupParams(TK_Kolvex* items) const;
    void GetCurrentParameterGroupParams(TK_Kolvex* items) const;
    // ParameterGroupParams := the PropertyGUIDs of the parameters among the items, joined by ",".
    void SetCurrentParameterGroupParams(const TK_Kolvex* items);
    // The MacroNames of the current group members joined by ",".
    QString GetCurrentParameterGroupParamsNames() const;

    // MacroName, or message 3469 "not defined".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // A new GUID.
    void AfterAddCollectionItem() override;
    // The definition of the parameter's kind (none for a date), then the dependencies.
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_InputProperty() = default;
    void InitProperties() override;
    void InitHelpClassID() override;

private:
    QList<TKClass_InputProperty*> CurrentGroupMembers() const;
};

// The input parameters of a configuration (class id 865).
class TKClass_InputProperties : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_InputProperties, TK_Kolvex)
public:
    TKClass_InputProperty* InputProperty(qsizetype index) const;
    // A new parameter at the end of the list.
    TKClass_InputProperty* AddInputProperty();
    // The parameter with the GUID, compared ignoring case; none when no parameter has it.
    TKClass_InputProperty* FindInputPropertyByGUID(const QString& propertyGUID) const;

    // Message 2235 "Input parameters".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    // Items of TKClass_InputProperty, all buttons but the work button, MacroName unique.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_InputProperties() = default;
    void InitProperties() override;
};

// One dependency of a parameter (class id 1005): a condition under which it is hidden.
class TKClass_InputPropertyDependence : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_InputPropertyDependence, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropPropertyDependenceType = 2;
    static constexpr quint8 PropExpression = 3;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    TInputPropertyDependenceType PropertyDependenceType() const
    {
        return static_cast<TInputPropertyDependenceType>(GetPVByte(PropPropertyDependenceType));
    }
    void SetPropertyDependenceType(TInputPropertyDependenceType value) { SetPVByte(PropPropertyDependenceType, value); }
    QString Expression() const { return GetPVString(PropExpression); }
    void SetExpression(const QString& value) { SetPVString(PropExpression, value); }

    // Name, or message 1042 "untitled".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;

protected:
    TKClass_InputPropertyDependence() = default;
    void InitProperties() override;
};

// The dependencies of a parameter (class id 1006).
class TKClass_InputPropertyDependencies : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_InputPropertyDependencies, TK_Kolvex)
public:
    TKClass_InputPropertyDependence* Dependence(qsizetype index) const;

    // Message 4129 "Dependencies".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_InputPropertyDependencies() = default;
    void InitProperties() override;
};

// The foundation-analysis configuration that encloses the object (the nearest ancestor of the
// class registered as PendraConfigClassID), none when it lies in none.
TK_Kolvex* PendraEnclosingConfiguration(const TK_Kolvex* object);
// The input parameters of a foundation-analysis configuration (its first child of that class);
// none without a configuration.
TKClass_InputProperties* PendraConfigurationInputProperties(const TK_Kolvex* configuration);
