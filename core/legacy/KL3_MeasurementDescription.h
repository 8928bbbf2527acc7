#pragma once

// STORED FORMAT (read only): the measurement description ("Kolvex20-INVDEF") of the previous
// major version, with the process-wide list of Cyrillic data types. A change needs a round-trip
// test against the legacy fixtures. Version tests read the version low byte of its record.

#include "core/legacy/KL3_LocTypes.h"

#include <QtCore/QString>

#include <memory>

class TStringList;

// The object-type definitions as the measurement-description reader asks them. Subsystem 5
// implements and installs the service; the default knows no definitions.
class IKolvexInvTypeLanguages {
public:
    virtual ~IKolvexInvTypeLanguages() = default;
    // The object-type definitions are loaded.
    virtual bool ObjectTypeDefinitionsLoaded() const;
    // The language number of the inventory type's table (TKClass_ObjectTypeDefinitions.
    // FindInvTypeLanguage); -1 when there is none.
    virtual int FindInvTypeLanguage(const QString& invTypeDescriptor) const;
};
IKolvexInvTypeLanguages& KolvexInvTypeLanguages();
// Installs the service (not owned; nullptr restores the default).
void InstallKolvexInvTypeLanguages(IKolvexInvTypeLanguages* service);

// CyrillicDataTypes: the data-type descriptors whose texts are in code page 1251, a sorted list
// without duplicates that exists only while the measurement description of a system folder is
// loaded (the description loader creates it before reading "INVDEF.SYS" and frees it after the
// options and comparison lists, also on failure).
TStringList* CyrillicDataTypes();  // none while it does not exist
void CreateCyrillicDataTypes();    // an empty list (a held one is emptied)
void FreeCyrillicDataTypes();
// The list exists and holds the descriptor.
bool IsCyrillicDataType(const QString& descriptor);

// Creates the list for its lifetime and frees it on every exit.
class TCyrillicDataTypesScope {
public:
    TCyrillicDataTypesScope() { CreateCyrillicDataTypes(); }
    ~TCyrillicDataTypesScope() { FreeCyrillicDataTypes(); }
    TCyrillicDataTypesScope(const TCyrillicDataTypesScope&) = delete;
    TCyrillicDataTypesScope& operator=(const TCyrillicDataTypesScope&) = delete;
};

// A shortcut key (2150).
class TBAO_ShortCut : public TSObject {
    TK_DECLARE_CLASS(TBAO_ShortCut, TSObject)
public:
    static TKOwned<TBAO_ShortCut> Create(bool shift, const QString& letter, bool alt, bool ctrl);
    void Load(TSReader& reader) override;

    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    QString Letter;
};

// The base of the descriptors (2100): desc4, name and options.
class TIVO_GenericDes : public TSObject {
    TK_DECLARE_CLASS(TIVO_GenericDes, TSObject)
public:
    void Load(TSReader& reader) override;

    QString IV_Desc;  // 3-character descriptor
    QString IV_Name;
    qint32 IV_Options = 0;

protected:
    void LoadGenericPart(TSReader& reader);
};

// An inventory type (2103).
class TIVO_INVTYP : public TIVO_GenericDes {
    TK_DECLARE_CLASS(TIVO_INVTYP, TIVO_GenericDes)
public:
    TIVO_INVTYP();
    ~TIVO_INVTYP() override;
    void Load(TSReader& reader) override;
    std::unique_ptr<TStringList> DatTypes;  // descriptors of its data types
};

// A parameter (2118).
class TIVO_ExtField : public TSObject {
    TK_DECLARE_CLASS(TIVO_ExtField, TSObject)
public:
    TIVO_ExtField();
    ~TIVO_ExtField() override;
    // An empty parameter with a new empty FieldObj.
    static TKOwned<TIVO_ExtField> Create();
    void Load(TSReader& reader) override;

    QString OrgName;
    QString OrgUnit;
    QString ExtTabName;
    QString ExtTabField;  // not stored
    QString ExtTabUnit;
    std::unique_ptr<TStringList> Properties;
    qint32 Param_ID = 0;
    TKOwned<TLTO_TblFldEntry> FieldObj;  // none when stored as none
};

// A parameter group (2101).
class TIVO_STFGRP : public TIVO_GenericDes {
    TK_DECLARE_CLASS(TIVO_STFGRP, TIVO_GenericDes)
public:
    void Load(TSReader& reader) override;
    qsizetype FieldCount() const { return STF_Fields ? STF_Fields->Count() : 0; }
    TIVO_ExtField* Field(qsizetype index) const { return static_cast<TIVO_ExtField*>(STF_Fields->At(index)); }

    QString STF_Tab;  // table
    qint16 STF_CNT = 0;
    TKOwned<TColl> STF_Fields;  // of TIVO_ExtField
};

// A data type (2102).
class TIVO_DATTYP : public TIVO_GenericDes {
    TK_DECLARE_CLASS(TIVO_DATTYP, TIVO_GenericDes)
public:
    void Load(TSReader& reader) override;
    qsizetype GroupCount() const { return STF_GRPS ? STF_GRPS->Count() : 0; }
    TIVO_STFGRP* Group(qsizetype index) const { return static_cast<TIVO_STFGRP*>(STF_GRPS->At(index)); }

    TKOwned<TColl> STF_GRPS;  // of TIVO_STFGRP
    TKOwned<TBAO_ShortCut> ShortCut;
};

// The measurement description (2104, root of "Kolvex20-INVDEF").
class TIVO_INV : public TSObject {
    TK_DECLARE_CLASS(TIVO_INV, TSObject)
public:
    void Load(TSReader& reader) override;
    qsizetype InvTypeCount() const { return INV_InvTypes ? INV_InvTypes->Count() : 0; }
    TIVO_INVTYP* InvType(qsizetype index) const { return static_cast<TIVO_INVTYP*>(INV_InvTypes->At(index)); }
    qsizetype DatTypeCount() const { return INV_DatTypes ? INV_DatTypes->Count() : 0; }
    TIVO_DATTYP* DatType(qsizetype index) const { return static_cast<TIVO_DATTYP*>(INV_DatTypes->At(index)); }

    TKOwned<TColl> INV_InvTypes;  // of TIVO_INVTYP
    TKOwned<TColl> INV_DatTypes;  // of TIVO_DATTYP
};
