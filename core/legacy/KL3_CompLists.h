#pragma once

// STORED FORMAT (read only): the comparison lists ("Kolvex20-CompListObj", "COMPLIST.SYS") of
// the previous major version. A change needs a round-trip test against the legacy fixtures.
// Version tests read the version low byte of its record.

#include "core/legacy/KL3_LocTypes.h"

#include <QtCore/QString>

#include <memory>

class TStringList;

// An entry of a comparison list (2105).
class TBWO_CompListEntry : public TSObject {
    TK_DECLARE_CLASS(TBWO_CompListEntry, TSObject)
public:
    TBWO_CompListEntry();
    ~TBWO_CompListEntry() override;
    void Load(TSReader& reader) override;
    TKOwned<TLTO_TblFldEntry> Field;
    double Value = 0.0;
    std::unique_ptr<TStringList> Faktoren;
    qint32 Options = 0;
    QString Formula;
};

// A comparison list (2106).
class TBWO_CompList : public TSObject {
    TK_DECLARE_CLASS(TBWO_CompList, TSObject)
public:
    TBWO_CompList();
    ~TBWO_CompList() override;
    void Load(TSReader& reader) override;
    qsizetype EntryCount() const { return CompListEntry ? CompListEntry->Count() : 0; }
    TBWO_CompListEntry* Entry(qsizetype index) const { return static_cast<TBWO_CompListEntry*>(CompListEntry->At(index)); }
    QString ListName;
    QString Short;
    QString Stand;
    TKOwned<TColl> CompListEntry;  // of TBWO_CompListEntry
    std::unique_ptr<TStringList> Formeln;
    qint32 Options = 0;
};

// A group of comparison lists (2107).
class TBWO_CompListGroup : public TSObject {
    TK_DECLARE_CLASS(TBWO_CompListGroup, TSObject)
public:
    TBWO_CompListGroup();
    ~TBWO_CompListGroup() override;
    void Load(TSReader& reader) override;
    qsizetype ListCount() const { return Group ? Group->Count() : 0; }
    TBWO_CompList* List(qsizetype index) const { return static_cast<TBWO_CompList*>(Group->At(index)); }
    QString GroupName;
    QString Short;
    TKOwned<TColl> Group;  // of TBWO_CompList
    std::unique_ptr<TStringList> Formeln;
    qint32 Options = 0;
};

// The comparison lists of one data type (2108).
class TBWO_DatTypListen : public TSObject {
    TK_DECLARE_CLASS(TBWO_DatTypListen, TSObject)
public:
    void Load(TSReader& reader) override;
    qsizetype GroupCount() const { return Listen ? Listen->Count() : 0; }
    TBWO_CompListGroup* GroupAt(qsizetype index) const { return static_cast<TBWO_CompListGroup*>(Listen->At(index)); }
    QString DatTyp;
    TKOwned<TColl> Listen;  // of TBWO_CompListGroup
    qint32 Options = 0;
};

// The comparison lists (2109, root of "Kolvex20-CompListObj").
class TBWO_CompListObj : public TSObject {
    TK_DECLARE_CLASS(TBWO_CompListObj, TSObject)
public:
    void Load(TSReader& reader) override;
    qsizetype DatTypeCount() const { return CompObj ? CompObj->Count() : 0; }
    TBWO_DatTypListen* DatType(qsizetype index) const { return static_cast<TBWO_DatTypListen*>(CompObj->At(index)); }
    TKOwned<TColl> CompObj;  // of TBWO_DatTypListen
};
