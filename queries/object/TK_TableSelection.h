#pragma once

// STORED FORMAT: table selections are stored inside the data sources of sample columns, reports
// and charts. Property ids and types are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "queries/object/TK_Selector.h"

#include <QtCore/QPoint>
#include <QtCore/QString>

class TStringList;

// A post-selection: one condition over the records of a result table (fields written as "$"
// data type ":" parameter "$"), with at most one parameter placeholder (class id 338). A
// selector mirrors the object (its name, condition, parameter and quick-setting flag) and gives
// it the selector's parameter handling: the mirror is brought up to date from properties 1 to 4
// whenever it is used, copied on assignment and freed with the object.
class TKClass_TableSelection : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TableSelection, TK_Kolvex)
public:
    static constexpr quint8 PropExpressionMacro = 1;
    static constexpr quint8 PropSelectionName = 2;
    static constexpr quint8 PropSelectorDefaultParam = 3;
    static constexpr quint8 PropAllowQuickConfig = 4;

    QString ExpressionMacro() const { return GetPVString(PropExpressionMacro); }
    void SetExpressionMacro(const QString& Value) { SetPVString(PropExpressionMacro, Value); }
    QString SelectionName() const { return GetPVString(PropSelectionName); }
    void SetSelectionName(const QString& Value) { SetPVString(PropSelectionName, Value); }
    QString SelectorDefaultParam() const { return GetPVString(PropSelectorDefaultParam); }
    void SetSelectorDefaultParam(const QString& Value) { SetPVString(PropSelectorDefaultParam, Value); }
    bool AllowQuickConfig() const { return GetPVBoolean(PropAllowQuickConfig); }
    void SetAllowQuickConfig(bool Value) { SetPVBoolean(PropAllowQuickConfig, Value); }

    // The mirror, up to date with properties 1 to 4.
    TKClass_Selector* Selector() const;

    // The condition: the mirror's effective expression (placeholder "%NUMERICPARAM", else
    // "%STRINGPARAM", else "%DATEPARAM", ignoring case, replaced by the parameter: a text or
    // date in single quotes, a number as stored); the macro as it is without one.
    QString GetExpression() const;
    QString Expression() const { return GetExpression(); }

    TSelectorParamType ParamType() const;
    bool HasParam() const;
    // Through the mirror; writing stores the mirror's parameter text as SelectorDefaultParam.
    double ParamAsDate() const;
    void SetParamAsDate(double Value);
    double ParamAsNumber() const;
    void SetParamAsNumber(double Value);
    // The mirror's display text of the parameter.
    QString GetParamFrameText() const;
    // The mirror's parameter dialog; on OK the condition and the parameter are taken from it.
    bool DoChangeDefaultParamDialog(const QString& DlgCaption, const QPoint& Position);

    // With AllowQuickConfig the name is appended with the mirror as object; true then.
    bool HasQVSelector(TStringList* List) const;
    // With AllowQuickConfig and a name equal to SelectorName (ignoring case) the value becomes
    // the parameter when the condition has a placeholder, else the condition; true then.
    bool HasChangedQVSelector(const QString& SelectorName, const QString& SelectorParam);
    // The distinct three-letter data-type prefixes of the field references "$ABC:NAME$".
    void GetUsedDatTypes(TStringList& List) const;
    // The distinct field names of the condition, "$ABC:NAME$" written "ABC.NAME".
    void AddQueryFieldNames(TStringList& List) const;

    // Inside a sample data source (class id 260) "Selection" (7550), elsewhere "Post-selection"
    // (3323).
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 120; }
    quint16 ClassChangeMsg() const override { return 203; }
    // The graphic element above the object; the object itself outside one.
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_TableSelection() = default;
    void InitProperties() override;
    void AssignRuntime(const TK_Kolvex* source) override;
    void FreeRuntimeFields() override;

private:
    mutable TKOwned<TKClass_Selector> FSelector;
};
