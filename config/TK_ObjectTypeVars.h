#pragma once

// STORED FORMAT: object-type variables are stored in the object type definitions (LTPDEF.SYS)
// and in the object types a project database keeps. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

// The calculated default of a field macro value.
enum TLocVarCalcMacroType : quint8 {
    cmt_macro = 0,        // any other text: a macro
    cmt_autocharid = 1,   // "$%AUTOCHARID$"
    cmt_dbusername = 2,   // "$%DBUSERNAME$"
    cmt_now = 3,          // "$%NOW$"
};

// The kind of calculated default a value text names (compared ignoring case).
TLocVarCalcMacroType GetCalcMacroType(const QString& value);

// A variable of an object type (class id 816): texts refer to it as "%" + descriptor. The value
// is a macro text, a format, an SQL fragment or the decimal number of a calculated value,
// depending on the variable type.
class TKClass_ObjectTypeVar : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ObjectTypeVar, TK_Kolvex)
public:
    static constexpr quint8 PropVarDescriptor = 1;
    static constexpr quint8 PropVarLongName = 2;
    static constexpr quint8 PropVarType = 3;
    static constexpr quint8 PropVarValue = 4;

    // Variable types with a fixed meaning.
    static constexpr qint32 TypeLayerValue = 1;         // value: a calculated layer value
    static constexpr qint32 TypeRuntimeValue = 3;       // value: an object-wide run-time value
    static constexpr qint32 TypeSampleValue = 4;        // value: a calculated sample value
    static constexpr qint32 TypeLayerTextFormat = 5;
    static constexpr qint32 TypeLayerTextFormat2 = 6;
    static constexpr qint32 TypeFilterValue = 12;       // value: a calculated filter value
    static constexpr qint32 TypeLayerTextFormat3 = 14;
    static constexpr qint32 TypeFieldMacro = 15;        // long name: "table.field" the value goes to
    static constexpr qint32 TypeFieldMacro2 = 24;
    static constexpr qint32 TypeObjectRegisterName = 19;
    static constexpr qint32 TypeFilterRegisterName = 20;
    static constexpr qint32 TypeSampleRegisterName = 21;
    static constexpr qint32 TypePortalValue = 26;       // value: a run-time value of web-portal links
    static constexpr qint32 TypeSQLOrder = 27;          // long name: a table; value: its sort clause

    QString Descriptor() const { return GetPVString(PropVarDescriptor); }
    void SetDescriptor(const QString& value) { SetPVString(PropVarDescriptor, value); }
    QString LongName() const { return GetPVString(PropVarLongName); }
    void SetLongName(const QString& value) { SetPVString(PropVarLongName, value); }
    qint32 VarType() const { return GetPVInt32(PropVarType); }
    void SetVarType(qint32 value) { SetPVInt32(PropVarType, value); }
    QString Value() const { return GetPVString(PropVarValue); }
    void SetValue(const QString& value) { SetPVString(PropVarValue, value); }

    // The value read as an integer; 0 when it is no number.
    qint32 ValueAsInteger() const;
    TLocVarCalcMacroType CalcMacroType() const { return GetCalcMacroType(Value()); }
    // Field macros (types 15 and 24): the target field "table.field" in the long name.
    bool IsFieldMacro() const;
    // Long name + " [%" + descriptor + "]".
    QString ParameterListName() const;

    // The long name.
    QString UserClassName() const override;
    void SetUserClassName(const QString& value) override;
    // The descriptor.
    QString ObjectPathCollectionItemIdentifier() const override;
    // Takes over a previous-version variable (TLTO_LocTypeVar): descriptor, long name, type and
    // value.
    void ConvertFromObject(TKBaseObject* source) override;

protected:
    TKClass_ObjectTypeVar() = default;
    void InitProperties() override;
};

// The variables of one object type (class id 817).
class TKClass_ObjectTypeVars : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_ObjectTypeVars, TK_Kolvex)
public:
    TKClass_ObjectTypeVar* ObjectTypeVar(qsizetype index) const;

    // The first variable of the type whose value, read as an integer (0 when it is no number),
    // equals the value; none when there is none.
    TKClass_ObjectTypeVar* FindObjectTypeVar(qint32 varType, qint32 value) const;
    // Removes every variable that FindObjectTypeVar's test matches.
    void DeleteObjectTypeVar(qint32 varType, qint32 value);
    // Removes the variables matching (type, value) and appends a new one with the descriptor,
    // long name, type and the value as decimal text. Returns the new variable.
    TKClass_ObjectTypeVar* AddRuntimeObjectTypeVar(qint32 varType, qint32 value, const QString& descriptor,
                                                   const QString& longName);
    // The layer-query variables (type 1, values 36 to 38) get their long names in the current
    // language.
    void ChangeLongNames();
    // A field macro whose calculated default is "$%AUTOCHARID$" targets table.field (both
    // compared ignoring case).
    bool IsAutoCharIDField(const QString& table, const QString& field) const;
    // The first field macro whose target equals the text (ignoring case); none when none.
    TKClass_ObjectTypeVar* FindFLDMACROVar(const QString& targetField) const;
    // Frees all variables and converts each variable of a previous-version list (a TColl of
    // TLTO_LocTypeVar) in order.
    void ConvertFromObject(TKBaseObject* source) override;

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_ObjectTypeVars() = default;
    void InitProperties() override;
};
