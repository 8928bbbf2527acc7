#pragma once

// STORED FORMAT: pre-selections are stored inside object queries, charts, data sequences and
// reports. Property ids and types are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "db/project/PJ_Services.h"

#include <QtCore/QString>

class TKClass_Selectors;

// A pre-selection: selectors that filter the measurement records of each data type before the
// data types are combined (class id 341). Here the stored part, its names and what the object
// manager's measurement nodes read of it; applying the selectors, the loop form and the quick
// settings come with the pre-selection's behaviour.
class TKClass_PreSelection : public TK_Kolvex, public IKolvexPreSelection {
    TK_DECLARE_CLASS(TKClass_PreSelection, TK_Kolvex)
public:
    static constexpr quint8 ObjSelectors = 1;
    static constexpr quint8 PropSelectionName = 2;

    TKClass_Selectors* Selectors() const;
    TKClass_Selectors* GetSelectors() const { return Selectors(); }
    void SetSelectionName(const QString& Value) { SetPVString(PropSelectionName, Value); }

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

protected:
    TKClass_PreSelection() = default;
    void InitProperties() override;
};
