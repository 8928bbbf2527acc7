#pragma once

// STORED FORMAT: pre-selections are stored inside object queries, charts, data sequences and
// reports. Property ids and types are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "db/project/PJ_Services.h"

#include <QtCore/QString>

class TIVO_DatSelection;
class TKClass_MeasurementDescription;
class TKClass_Selector;
class TKClass_Selectors;
class TKClass_Table;
class TStringList;

// The frame key of a pre-selection edited from the object manager (an empty model class): the
// frame that edits the selection's name.
class TKFrame_NamedPreSelection : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_NamedPreSelection, TK_Kolvex)
protected:
    TKFrame_NamedPreSelection() = default;
};

// A pre-selection: selectors that filter the measurement records of each data type before the
// data types are combined (class id 341). Each selector holds a condition of the record
// condition language (tables/KolvexSelections.h) over one data type, or over every data type
// when its data-type code is empty.
class TKClass_PreSelection : public TK_Kolvex, public IKolvexPreSelection {
    TK_DECLARE_CLASS(TKClass_PreSelection, TK_Kolvex)
public:
    static constexpr quint8 ObjSelectors = 1;
    static constexpr quint8 PropSelectionName = 2;

    TKClass_Selectors* Selectors() const;
    TKClass_Selectors* GetSelectors() const { return Selectors(); }
    void SetSelectionName(const QString& Value) { SetPVString(PropSelectionName, Value); }

    // Appends the effective expression of every selector whose expression is not empty.
    void AddSelectorsToList(TStringList& List) const;
    // Any selector is a quick setting. With a list each such selector's name is appended with
    // the selector as object; without one the search stops at the first.
    bool HasQVSelectors(TStringList* List) const;
    // Every quick-setting selector named SelectorName (ignoring case) takes the value as its
    // parameter when its expression has a placeholder, else as its expression. Any matched.
    bool HasChangedQVSelectors(const QString& SelectorName, const QString& SelectorParam);
    // Any selector applies to all data types or to the data type Relation (ignoring case).
    bool HasRelatedSelection(const QString& Relation) const;

    // The loop form of the first selector: when its effective expression holds "HASLOOP"
    // (ignoring case), one entry per value of the list in parentheses after the word: the
    // expression before the word, " HAS %STRINGPARAM", a tab and the value. The first selector;
    // none without selectors or without "HASLOOP". A list that cannot be read gives no entries.
    TKClass_Selector* GetLOOPSelection(TStringList& LoopList) const;
    // One loop entry into the first selector: the part before the tab (right-trimmed) as its
    // expression, the part after it as its parameter.
    void SetLOOPSelection(const QString& S);

    // Filters the records of one data type: when the selection relates to the data type, every
    // selector for all data types or for this one removes, in selector order, the records that
    // do not satisfy its effective expression ("%" any text, "_" one character). A condition
    // error ends the filtering of the data type without a message; false then.
    bool FilterDataTypeTable(TKClass_Table* Table, const QString& DataType) const override;

    // A selection of the previous major version. The name is taken over and the selectors are
    // replaced: for all data types only the first old selector (empty data-type code), else
    // every old selector with a filter under its data type. Conditions on fields that neither
    // the data type's parameters (Description; none: the system one) nor "DATTABS" know are
    // dropped; a selector whose data type the description does not know is dropped with a
    // warning. "IS NULL" and "IS NOT NULL" become the condition language's "=NULL" and
    // "<>NULL".
    void CONV3TO5(const TIVO_DatSelection* DatSelection, const TKClass_MeasurementDescription* Description = nullptr);

    // IKolvexPreSelection
    qsizetype SelectorCount() const override;
    const IKolvexQuerySelector* SelectorAt(qsizetype Index) const override;
    QString SelectionName() const override { return GetPVString(PropSelectionName); }
    // A copy of the selector list (TKClass_Selectors) for the caller.
    TKOwned<TK_Kolvex> CopySelectors() const override;

    // Inside an object query (class id 416) the name, "<untitled>" (1042) when it is empty;
    // elsewhere "Pre-selection" (3320).
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 119; }
    quint16 ClassChangeMsg() const override { return 203; }
    // The name.
    bool CollectionCompareItemID(QString& id) const override;
    // TKFrame_NamedPreSelection when an object-manager node is among the parents (or is the
    // reference object's), else the class's frame.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;

protected:
    TKClass_PreSelection() = default;
    void InitProperties() override;
};

// Keeps a copy of a pre-selection and restores it when it ends, also when a run raised: a
// caller that runs once per loop entry (SetLOOPSelection) leaves the stored "HASLOOP" form.
class TKPreSelectionLoopGuard {
public:
    explicit TKPreSelectionLoopGuard(TKClass_PreSelection* Selection);
    ~TKPreSelectionLoopGuard();
    TKPreSelectionLoopGuard(const TKPreSelectionLoopGuard&) = delete;
    TKPreSelectionLoopGuard& operator=(const TKPreSelectionLoopGuard&) = delete;

private:
    TKClass_PreSelection* FSelection;
    TKOwned<TK_Kolvex> FCopy;
};
