#pragma once

// STORED FORMAT: selectors are stored inside pre-selections of object queries and of graphic
// documents. Property ids and types are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "db/project/PJ_Services.h"

#include <QtCore/QPoint>
#include <QtCore/QString>

class TKClass_KolvexTree;
class TKClass_KolvexTreeNode;
class TKClass_MeasurementDescription;

// The type of a selector's parameter, found in its expression macro.
enum TSelectorParamType : quint8 {
    tspt_without = 0,
    tspt_string = 1,
    tspt_numeric = 2,
    tspt_date = 3,
};

// What a selector asks of the report data source that holds it (the report element implements
// it beside its data-source class): whether the source reads measurement data. A selector
// outside a report data source shows its object choice.
class IKolvexSelectorReportSource {
public:
    virtual bool HasMessReportDesc() const = 0;

protected:
    ~IKolvexSelectorReportSource() = default;
};

// A named condition on the records of one measurement data type, or of every data type, with
// at most one parameter (class id 339). The expression macro holds at most one placeholder,
// "%NUMERICPARAM", "%STRINGPARAM" or "%DATEPARAM" (searched in that order, ignoring case); the
// stored parameter (SelectorDefaultParam) replaces it in Expression. Stored forms of the
// parameter: a text as typed, a number with "." in the shortest general form, a date as
// yyyymmdd.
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

    // ---- Parameter ----
    TSelectorParamType ParamType() const;
    bool HasParam() const { return ParamType() != tspt_without; }
    // The macro with every placeholder of its type replaced (ignoring case): a text or date in
    // single quotes, each quote inside it doubled, a number as stored; the macro unchanged
    // without a parameter.
    QString GetExpression() const;
    QString Expression() const { return GetExpression(); }
    // The stored yyyymmdd date (optionally in single quotes); 0 when it is no date. Writing
    // stores the date as yyyymmdd.
    double ParamAsDate() const;
    void SetParamAsDate(double Value);
    // The stored number read with "." whatever the user's settings; 0 when it is no number.
    // Writing stores the shortest general text with ".".
    double ParamAsNumber() const;
    void SetParamAsNumber(double Value);
    // The parameter as the user reads it: a number with the user's decimal separator, a date in
    // the configured day, month and year order with the user's date separator; a text, or the
    // stored text without a parameter, as stored.
    QString GetParamFrameText() const;

    // ---- Selection object ----
    // The trimmed selection object is empty.
    bool UndefinedObject() const;
    // False only under a report data source that reads no measurement data.
    bool ShowSelectionObject() const;
    // The upper-cased expression holds "HASLOOP".
    bool ContainsHasLoop() const;

    // The parameter nodes of a data-type selection under ParentNode (none: the tree's root):
    // those of the data type SelectionObject (at any level of the nested data types), or with an
    // empty SelectionObject those of every data type of all object types; each data type adds
    // its node, its parameter groups and its sub data types (mbpo_Structure). Nothing for other
    // selectors, without a tree or a description.
    void BuildParameters(TKClass_KolvexTree* Tree, TKClass_KolvexTreeNode* ParentNode,
                         const TKClass_MeasurementDescription* MeasurementDescription) const;

    // Lets the user change the parameter in the value-input dialog of its type (the macro itself
    // without a parameter; a text with its dictionary when that is loaded), opened at the
    // position with the caption. Whether a value was taken.
    bool DoChangeDefaultParamDialog(const QString& DlgCaption, const QPoint& ALeftTopPos);

    // IKolvexQuerySelector
    // The expression with the parameter inserted.
    QString SelectorExpression() const override { return GetExpression(); }
    QString SelectorTableDesc() const override { return SelectionObject(); }
    // The trimmed selection object is empty or three characters long.
    bool IsDataTypeSelection() const override;
    // The upper-cased expression holds "HAS" and "%ANY".
    bool ContainsHasAny() const override;

    // The name; message 3321 "Selector" when it is empty.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 119; }
    quint16 ClassChangeMsg() const override { return 203; }
    // By the nearest holder: a chart series 654, a time-line series 529, a report data source
    // 916, a data-sequence parameter 4283; else the class's topic.
    qint32 GetHelpClassID(TK_Kolvex* referenceObject) const override;
    // The graphic element that holds the selector, else the object-manager node that holds it;
    // the selector itself outside both.
    TK_Kolvex* GetFrameInfoHandler() override;
    // TKFrame_GraphicSelector inside a graphic element, else the class's own frame.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;
    // The selector name.
    bool CollectionCompareItemID(QString& id) const override;
    // For the data-type code (SelectionObject): the data types of the system measurement
    // description, each "Name [CODE]".
    void TabList_AddListItems(TK_Kolvex* propKolvex, qint32 propId, TStringList& list) override;

protected:
    TKClass_Selector() = default;
    void InitProperties() override;
};

// The frame key of a selector inside a graphic element (an empty model class).
class TKFrame_GraphicSelector : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_GraphicSelector, TK_Kolvex)
protected:
    TKFrame_GraphicSelector() = default;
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
