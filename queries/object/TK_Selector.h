#pragma once

// STORED FORMAT: selectors are stored inside pre-selections of object queries and of graphic
// documents. Property ids and types are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "db/project/PJ_Services.h"

#include <QtCore/QString>

// A named condition on the records of one measurement data type, or of every data type, with
// at most one parameter (class id 339). Here the stored part: the expression is the stored
// condition as it stands; inserting the parameter value, the parameter dialog and the
// parameter tree come with the selector's behaviour.
class TKClass_Selector : public TK_Kolvex, public IKolvexQuerySelector {
    TK_DECLARE_CLASS(TKClass_Selector, TK_Kolvex)
public:
    static constexpr quint8 PropSelectorName = 1;
    static constexpr quint8 PropSelectionObject = 2;
    static constexpr quint8 PropExpressionMacro = 3;
    static constexpr quint8 PropOptions = 4;
    static constexpr quint8 PropSelectorDefaultParam = 5;
    static constexpr quint8 PropAllowQuickConfig = 6;
    static constexpr quint8 PropSelectorDictionary = 7;

    QString SelectorName() const { return GetPVString(PropSelectorName); }
    void SetSelectorName(const QString& Value) { SetPVString(PropSelectorName, Value); }
    // The data-type code (or object-type code) the condition applies to; empty for all.
    QString SelectionObject() const { return GetPVString(PropSelectionObject); }
    void SetSelectionObject(const QString& Value) { SetPVString(PropSelectionObject, Value); }
    QString ExpressionMacro() const { return GetPVString(PropExpressionMacro); }
    void SetExpressionMacro(const QString& Value) { SetPVString(PropExpressionMacro, Value); }
    quint32 Options() const { return GetPVWord32(PropOptions); }
    void SetOptions(quint32 Value) { SetPVWord32(PropOptions, Value); }
    QString SelectorDefaultParam() const { return GetPVString(PropSelectorDefaultParam); }
    void SetSelectorDefaultParam(const QString& Value) { SetPVString(PropSelectorDefaultParam, Value); }
    bool AllowQuickConfig() const { return GetPVBoolean(PropAllowQuickConfig); }
    void SetAllowQuickConfig(bool Value) { SetPVBoolean(PropAllowQuickConfig, Value); }
    QString SelectorDictionary() const { return GetPVString(PropSelectorDictionary); }
    void SetSelectorDictionary(const QString& Value) { SetPVString(PropSelectorDictionary, Value); }

    // IKolvexQuerySelector
    // The stored expression.
    QString SelectorExpression() const override { return ExpressionMacro(); }
    QString SelectorTableDesc() const override { return SelectionObject(); }
    // The trimmed selection object is empty or three characters long.
    bool IsDataTypeSelection() const override;
    // The upper-cased expression holds "HAS" and "%ANY".
    bool ContainsHasAny() const override;

    // The name; message 3321 "Selector" when it is empty.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 119; }
    quint16 ClassChangeMsg() const override { return 203; }

protected:
    TKClass_Selector() = default;
    void InitProperties() override;
};

// A list of selectors (class id 340).
class TKClass_Selectors : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_Selectors, TK_Kolvex)
public:
    TKClass_Selector* Selector(qsizetype Index) const;
    TKClass_Selector* AddSelector();

    // Message 3322 "Selectors".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 121; }
    quint16 ClassChangeMsg() const override { return 203; }
    // All buttons, selectors as items, change message 203, hint 3256, no minimum.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_Selectors() = default;
    void InitProperties() override;
};
