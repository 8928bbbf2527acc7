#pragma once

// STORED FORMAT (read only): object data files ("Kolvex20-LOCOBJ", also embedded in object
// frames) of the previous major version. A change needs a round-trip test against the legacy
// fixtures.

#include "core/legacy/KL3_LocTypes.h"

#include <QtCore/QString>

// A value of a row (2001).
class TSVO_ListEntry : public TSObject {
    TK_DECLARE_CLASS(TSVO_ListEntry, TSObject)
public:
    void Load(TSReader& reader) override;
    qint16 Idx = 0;  // field index
    QString HDat;    // value
};

// A row (2002).
class TSVO_Liste : public TSObject {
    TK_DECLARE_CLASS(TSVO_Liste, TSObject)
public:
    void Load(TSReader& reader) override;
    qsizetype EntryCount() const { return Data ? Data->Count() : 0; }
    TSVO_ListEntry* Entry(qsizetype index) const { return static_cast<TSVO_ListEntry*>(Data->At(index)); }
    TKOwned<TColl> Data;  // of TSVO_ListEntry
};

// One table of the object (2003).
class TSVO_ListData : public TSObject {
    TK_DECLARE_CLASS(TSVO_ListData, TSObject)
public:
    void Load(TSReader& reader) override;
    qsizetype RowCount() const { return TabData ? TabData->Count() : 0; }
    TSVO_Liste* Row(qsizetype index) const { return static_cast<TSVO_Liste*>(TabData->At(index)); }

    QString Descriptor;
    QString DisplayName;
    qint32 LocStrOptions = 0;
    qint32 LocStrTyp = 0;
    quint8 LocStrTrc = 0;
    QString LocStrInv;
    TKOwned<TColl> TabData;  // of TSVO_Liste
};

// The data of one object (2000, root of "Kolvex20-LOCOBJ").
class TSVO_LOCOBJ : public TSObject {
    TK_DECLARE_CLASS(TSVO_LOCOBJ, TSObject)
public:
    void Load(TSReader& reader) override;
    qsizetype TableCount() const { return AllTables ? AllTables->Count() : 0; }
    TSVO_ListData* Table(qsizetype index) const { return static_cast<TSVO_ListData*>(AllTables->At(index)); }

    quint16 LocOptions = 0;  // bit 0: imperial units
    QString PrjIDCreate;     // project id
    qint16 LOCID = 0;        // object number
    TKOwned<TLTO_GenericDes> GenLTP;  // the object type
    TKOwned<TColl> AllTables;         // of TSVO_ListData
    TKOwned<TLTO_LTP> SVLTP;          // the object type's definition, or none
    // Computed: project id, the number padded to 4 digits, the inventory suffix of the table
    // structure of kind 1 ("???" without one) and "000".
    QString LoadedINVID;
    bool ImperialUnits = false;  // computed from LocOptions
};
