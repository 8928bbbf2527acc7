#pragma once

// STORED FORMAT (read only): measurement selections ("Kolvex30-Selection", embedded in graphics
// and queries) and measuring-point ids of the previous major version. A change needs a
// round-trip test against the legacy fixtures.

#include "core/legacy/KL3_MeasurementDescription.h"

#include <QtCore/QString>

#include <memory>

class TStringList;

// A selector (2130).
class TIVO_Selector : public TIVO_GenericDes {
    TK_DECLARE_CLASS(TIVO_Selector, TIVO_GenericDes)
public:
    TIVO_Selector();
    ~TIVO_Selector() override;
    void Load(TSReader& reader) override;
    // The lines of Filter joined in order without separator.
    QString GetFilterString() const;

    std::unique_ptr<TStringList> Filter;
    std::unique_ptr<TStringList> Fields;
    QString StartDate;
    QString EndDate;
    QString StartTime;
    QString EndTime;
    QString SmpName;
};

// The selection of one data type (2131).
class TIVO_DatSelection : public TIVO_GenericDes {
    TK_DECLARE_CLASS(TIVO_DatSelection, TIVO_GenericDes)
public:
    void Load(TSReader& reader) override;
    // Bit 0 of IV_Options.
    bool IsForAllDatTypes() const { return (IV_Options & 1) != 0; }
    qsizetype SelectorCount() const { return Selectors ? Selectors->Count() : 0; }
    TIVO_Selector* Selector(qsizetype index) const { return static_cast<TIVO_Selector*>(Selectors->At(index)); }

    TKOwned<TColl> Selectors;  // of TIVO_Selector
};

// The selections (2132): the family header, then the collection of TIVO_DatSelection.
class TIVO_Selections : public TColl {
    TK_DECLARE_CLASS(TIVO_Selections, TColl)
public:
    TKBaseObject* GetItem(TSReader& reader) override;
    void Load(TSReader& reader) override;
    TIVO_DatSelection* Item(qsizetype index) const { return static_cast<TIVO_DatSelection*>(At(index)); }
};

// A measuring point's inventory id (2133).
class TSVO_InvID : public TSObject {
    TK_DECLARE_CLASS(TSVO_InvID, TSObject)
public:
    static TKOwned<TSVO_InvID> Create(const QString& id);
    void Load(TSReader& reader) override;
    QString GetInvIDAsString() const { return FInvID; }
    QString FInvID;
};
