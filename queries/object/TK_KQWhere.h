#pragma once

// STORED FORMAT: the condition tree is stored inside every single query (object queries, frame
// queries of graphic documents, map layers, reports). Property ids, types and defaults are part
// of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QChar>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

class TKDOBASDatabase;
class TStringList;
class TKClass_KQWhere;
class TKClass_KQOr;
class TKClass_KQAnds;
class TKClass_KQAnd;

// The condition tree of a single query: groups (TKClass_KQOr), each a list of conditions
// (TKClass_KQAnd) on one field each. The owning single query's AndTree chooses the reading:
// false joins the groups by OR and the conditions of a group by AND, true the other way round.

// The forms of the WHERE text.
struct TKQWhereTextForm {
    // The stored conditions instead of the final ones (for showing).
    bool AsPreview = false;
    // The text goes to the database: a tree with an INTREE condition gives none, since such a
    // tree is applied to the rows after reading.
    bool ForSQLExecute = false;
    // Field names as "$" + name + "$", for filtering rows already read.
    bool FieldNamesInDollars = false;
};

// The WHERE text of the tree under the reading and in the form: each used condition in its
// own parentheses, the conditions of a group joined and, for more than one, parenthesised, the
// groups joined and, for more than one used group, parenthesised. Empty when no condition is
// used. A tolerance term whose run-time value is no number raises 2511, except in the preview,
// which shows its stored condition.
QString KQWhereText(const TKClass_KQWhere& Where, bool AndTree, const TKQWhereTextForm& Form);

// The reading of the tree the part belongs to: AndTree of the nearest single query above it;
// false without one.
bool KQOwningAndTree(const TK_Kolvex& Part);

// A value list for the operator IN rebuilt for SQL: the items (separated by commas outside
// quotes, the whole optionally in parentheses, each quoted or not) each formatted by the field
// type with the database's FormatParamValue, joined by "," in parentheses. A number item that
// is no number raises the database's conversion error.
QString FormatParamInList(const QString& List, QChar FieldType, const TKDOBASDatabase& Database);

// The condition tree (class id 412): a collection of groups.
class TKClass_KQWhere : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQWhere, TK_Kolvex)
public:
    TKClass_KQOr* Group(qsizetype Index) const;
    qsizetype GroupCount() const { return Count(); }
    TKClass_KQOr* AddOr();

    // The WHERE text in the form, under the owning single query's reading.
    QString GetWhereClausel(bool AsPreview, bool ForSQLExecute, bool FieldNamesInDollars) const;
    // Prepares every condition for the text: a non-parameter gets its stored condition as final
    // condition. True when some parameter condition still has an empty final condition.
    bool CheckFinalConditions();
    bool HasParams() const;
    // Some required parameter has an empty final condition.
    bool HasEmptyParams() const;
    // Empties the run-time value, the final condition and the tolerance input of every
    // condition; the operator chosen at run time stays.
    void ClearParams();
    // Some defined condition's field belongs to the table (the part before the first ".",
    // ignoring case; a name without "." counts whole).
    bool HasTable(const QString& TableName) const;
    bool UseExtendedSyntax() const;
    // The fields of the defined conditions, sorted, each once (ignoring case), joined by ", ".
    QString GetFieldList() const;
    // Appends each field of a defined condition that the list does not hold yet.
    void AddToSelectList(TStringList& List) const;

    // Message 1948 "Condition", image 92.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 92; }
    quint16 ClassChangeMsg() const override { return 304; }
    // All buttons, groups as items, hint 3256.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // Calls the procedure for every condition of every group, in order.
    template <class F>
    void ForEachCondition(F&& Proc) const;

protected:
    TKClass_KQWhere() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// One group of conditions (class id 411); its conditions are child 1. The tree shows the
// conditions directly under the group.
class TKClass_KQOr : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQOr, TK_Kolvex)
public:
    static constexpr quint8 ObjAnds = 1;

    TKClass_KQAnds* GetAnds() const;
    TKClass_KQAnd* AddAnd();
    TKClass_KQAnd* AddAnd(const QString& FieldName, const QString& Condition);
    bool UseExtendedSyntax() const;

    // "If" (2400) for the first group, else "And" (2402) under an AndTree query and "Or" (2401)
    // otherwise; with conditions followed by two blanks, the first one's caption and "  ...".
    QString UserClassName() const override;
    // 154 under an AndTree query, else 155.
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override { return 304; }
    void TreeViewUI_CreateChildNodes() override;

protected:
    TKClass_KQOr() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The conditions of a group (class id 410).
class TKClass_KQAnds : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQAnds, TK_Kolvex)
public:
    TKClass_KQAnd* Condition(qsizetype Index) const;
    qsizetype ConditionCount() const { return Count(); }
    TKClass_KQAnd* AddAnd();

    // Message 3471 "List of sub-conditions".
    QString UserClassName() const override;
    quint16 ClassChangeMsg() const override { return 304; }
    // All buttons, conditions as items, hint 3256.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_KQAnds() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// One condition (class id 409): a field, an operator-and-value text that may hold the
// run-time parameter ":?", and the parameter's default, last value and tolerance.
class TKClass_KQAnd : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_KQAnd, TK_Kolvex)
public:
    static constexpr quint8 PropFieldName = 1;
    static constexpr quint8 PropCondition = 2;
    static constexpr quint8 PropDefaultValue = 3;
    static constexpr quint8 PropParamRequired = 4;
    static constexpr quint8 PropLastParamValue = 5;
    static constexpr quint8 PropLastOperator = 6;
    static constexpr quint8 PropAddDistanceValue = 7;
    static constexpr quint8 PropDistanceValue = 8;

    // Table name, "." and field name (a function call around it is allowed).
    QString FieldName() const { return GetPVString(PropFieldName); }
    void SetFieldName(const QString& Value) { SetPVString(PropFieldName, Value); }
    // Operator and value as SQL text; ":?" marks the run-time parameter.
    QString Condition() const { return GetPVString(PropCondition); }
    void SetCondition(const QString& Value) { SetPVString(PropCondition, Value); }
    // May hold "$%SYSDATE$".
    QString DefaultValue() const { return GetPVString(PropDefaultValue); }
    void SetDefaultValue(const QString& Value) { SetPVString(PropDefaultValue, Value); }
    bool ParamRequired() const { return GetPVBoolean(PropParamRequired); }
    void SetParamRequired(bool Value) { SetPVBoolean(PropParamRequired, Value); }
    QString LastParamValue() const { return GetPVString(PropLastParamValue); }
    void SetLastParamValue(const QString& Value) { SetPVString(PropLastParamValue, Value); }
    QString LastOperator() const { return GetPVString(PropLastOperator); }
    void SetLastOperator(const QString& Value) { SetPVString(PropLastOperator, Value); }
    // The parameter is a number matched with a tolerance of plus or minus DistanceValue.
    bool AddDistanceValue() const { return GetPVBoolean(PropAddDistanceValue); }
    void SetAddDistanceValue(bool Value) { SetPVBoolean(PropAddDistanceValue, Value); }
    double DistanceValue() const { return GetPVReal(PropDistanceValue); }
    void SetDistanceValue(double Value) { SetPVReal(PropDistanceValue, Value); }

    // Run-time members of one run, not stored; the copy takes the first three along.
    // The parameter value as entered (or taken from the default or last value).
    QString RuntimeParam;
    // The operator-and-value text that goes into the WHERE text.
    QString FinalCondition;
    // The operator chosen at run time; empty when the stored one stands.
    QString FinalOperator;
    // The tolerance input the parameter dialog made for the condition; not owned.
    QPointer<QObject> DistanceEdit;

    // Field and condition are both non-empty.
    bool IsDefined() const;
    // Defined, and the condition holds ":?".
    bool IsParam() const;
    // Defined, and the condition holds "INTREE" (in any case).
    bool UseExtendedSyntax() const;
    // Defined, and no parameter, or required, or with a run-time value: an optional parameter
    // left empty drops out of the WHERE text.
    bool UseInWhere() const;

    // FinalOperator and LastOperator become S.
    void SetFinalOperatorParam(const QString& S);
    // FinalCondition := FinalOperator + S; without a run-time operator the stored condition up
    // to ":?" followed by S (what stood after ":?" is dropped); nothing without ":?".
    void SetFinalConditionParam(const QString& S);
    // Fills the run-time value from the default (today, or a formula over today, for
    // "$%SYSDATE$" in any case) when it has none, and from it the final condition: the value
    // formatted by the field type, a list for the operator IN item by item.
    void AssignDefaultValue(const QString& UsedDefault, QChar FieldType, const TKDOBASDatabase& Database);
    // The database's parameter formatting by field type.
    QString FormatParamValue(const QString& Value, QChar FieldType, const TKDOBASDatabase& Database) const;
    // Clears the list, then the codes of the condition: the comma-separated items inside its
    // last pair of parentheses without their quotes; without parentheses the text between its
    // last two single quotes (none when empty).
    void GetCodeList(TStringList& List) const;

    // The field and "(not defined)" (3469) for an undefined condition; else the field, a blank
    // and the condition, after the first of a group prefixed by "Or" (2401) under an AndTree
    // query and "And" (2402) otherwise, and a blank.
    QString UserClassName() const override;
    // 155 under an AndTree query, else 154.
    qint32 ClassImageIndex() const override;
    quint16 ClassChangeMsg() const override { return 304; }
    // The caption identifies a condition among its siblings.
    bool CollectionCompareItemID(QString& id) const override;

protected:
    TKClass_KQAnd() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
    void InitHelpClassID() override;
};

template <class F>
void TKClass_KQWhere::ForEachCondition(F&& Proc) const
{
    for (qsizetype g = 0; g < GroupCount(); ++g) {
        const TKClass_KQOr* group = Group(g);
        const TKClass_KQAnds* ands = group ? group->GetAnds() : nullptr;
        if (!ands)
            continue;
        for (qsizetype c = 0; c < ands->ConditionCount(); ++c) {
            if (TKClass_KQAnd* condition = ands->Condition(c))
                Proc(*condition);
        }
    }
}
