#pragma once

// STORED FORMAT (read only): object-type definitions ("Kolvex20-LTPDEF"), the input-mask
// registration ("Kolvex20-MSKREG") and the project records of the previous major version. A
// change needs a round-trip test against the legacy fixtures. These layouts have no version
// conditions.

#include "core/legacy/KL3_SClasses.h"

#include <QtCore/QChar>
#include <QtCore/QString>

#include <memory>

class TStringList;

// A field of a table structure (2070).
class TLTO_TblFldEntry : public TSObject {
    TK_DECLARE_CLASS(TLTO_TblFldEntry, TSObject)
public:
    void Load(TSReader& reader) override;
    // Copies every field of another TLTO_TblFldEntry; any other source (or none) cannot be
    // assigned and raises the program's error.
    void Assign(const TKBaseObject* source);

    QString FldName;
    QChar FldType;  // field type letter
    quint8 FldUnits1 = 0;  // length
    quint8 FldUnits2 = 0;  // decimals
    quint8 FldCnt = 0;
    qint32 FldOpt = 0;
    QString FldLong;
    QString FldDict;
    QString FldGroup;
    QString FldUnit;
    QString FldFormat;
    QString FldDefault;
};

// The fields of a table structure (2071).
class TLTO_StrEntrys : public TColl {
    TK_DECLARE_CLASS(TLTO_StrEntrys, TColl)
public:
    TKBaseObject* GetItem(TSReader& reader) override;
    TLTO_TblFldEntry* Item(qsizetype index) const { return static_cast<TLTO_TblFldEntry*>(At(index)); }
};

// A generic descriptor (2073).
class TLTO_GenericDes : public TSObject {
    TK_DECLARE_CLASS(TLTO_GenericDes, TSObject)
public:
    static TKOwned<TLTO_GenericDes> Create(const QString& descriptor, qint32 options, const QString& displayName);
    void Load(TSReader& reader) override;

    QString Descriptor;
    QString DisplayName;
    qint32 LT_Options = 0;
};

// A variable of an object type (2084).
class TLTO_LocTypeVar : public TSObject {
    TK_DECLARE_CLASS(TLTO_LocTypeVar, TSObject)
public:
    void Load(TSReader& reader) override;

    QString Descriptor;
    QString DisplayName;
    qint32 VarOptions = 0;
    QString VarValue;
};

// An object type (2076).
class TLTO_LocType : public TSObject {
    TK_DECLARE_CLASS(TLTO_LocType, TSObject)
public:
    TLTO_LocType();
    ~TLTO_LocType() override;
    void Load(TSReader& reader) override;
    qsizetype VarCount() const { return LocVars ? LocVars->Count() : 0; }
    TLTO_LocTypeVar* Var(qsizetype index) const { return static_cast<TLTO_LocTypeVar*>(LocVars->At(index)); }

    QString Descriptor;
    QString DisplayName;
    qint32 LTypeOptions = 0;
    std::unique_ptr<TStringList> LocTables;  // table descriptors
    TKOwned<TColl> LocVars;                  // of TLTO_LocTypeVar; none when stored as none
};

// A table structure (2080).
class TLTO_LocStrs : public TSObject {
    TK_DECLARE_CLASS(TLTO_LocStrs, TSObject)
public:
    void Load(TSReader& reader) override;
    // Bit 0 of LocStrOptions: the main table of its kind.
    bool IsMainTab() const { return (LocStrOptions & 1) != 0; }

    QString Descriptor;
    QString DisplayName;
    qint32 LocStrOptions = 0;
    qint32 LocStrTyp = 0;  // table kind
    quint8 LocStrTrc = 0;  // language
    QString LocStrInv;     // 3-character inventory suffix
    TKOwned<TLTO_StrEntrys> LocStrDes;  // none when stored as none
};

// The object-type definitions (2081, root of "Kolvex20-LTPDEF").
class TLTO_LTP : public TSObject {
    TK_DECLARE_CLASS(TLTO_LTP, TSObject)
public:
    void Load(TSReader& reader) override;
    // Among the structures of the kind, in stored order: the first when it is a main table,
    // else the last main table among them, else the first of them; none without one.
    TLTO_LocStrs* LTPTableStructureByType(qint32 kind) const;
    qsizetype LocTypeCount() const { return LTP_LocTypes ? LTP_LocTypes->Count() : 0; }
    TLTO_LocType* LocType(qsizetype index) const { return static_cast<TLTO_LocType*>(LTP_LocTypes->At(index)); }
    qsizetype LocStrsCount() const { return LTP_LocTabTy ? LTP_LocTabTy->Count() : 0; }
    TLTO_LocStrs* LocStrs(qsizetype index) const { return static_cast<TLTO_LocStrs*>(LTP_LocTabTy->At(index)); }

    TKOwned<TColl> LTP_LocTypes;  // of TLTO_LocType
    TKOwned<TColl> LTP_LocTabTy;  // of TLTO_LocStrs (the table structures)
};

// The masks of one mask type (2082).
class TLTO_MaskList : public TSObject {
    TK_DECLARE_CLASS(TLTO_MaskList, TSObject)
public:
    TLTO_MaskList();
    ~TLTO_MaskList() override;
    void Load(TSReader& reader) override;

    QString Gen_Desc;
    std::unique_ptr<TStringList> Masken;  // mask descriptors
};

// The input-mask registration (2083, root of "Kolvex20-MSKREG").
class TLTO_MaskReg : public TSObject {
    TK_DECLARE_CLASS(TLTO_MaskReg, TSObject)
public:
    void Load(TSReader& reader) override;

    TKOwned<TColl> LTP_MaskTypes;  // of TLTO_GenericDes
    TKOwned<TColl> LTP_MaskList;   // of TLTO_MaskList
};

// The parameters of a project (2085).
class TPJO_BasicPrjParam : public TSObject {
    TK_DECLARE_CLASS(TPJO_BasicPrjParam, TSObject)
public:
    void Load(TSReader& reader) override;
    // The database identification from the two stored texts A and C: A when C is empty; C when A
    // is empty; C when C contains "\" and A contains "LocDataBase" or "_PDB_" (case-sensitive);
    // A otherwise. Paths keep their stored Windows form.
    static QString ChooseDBIdent(const QString& a, const QString& c);

    QString PrjId;
    QString PrjName;
    QString PrjAlias;
    QChar PrjType;
    qint32 PrjOpt = 0;
    QString PrjAutor;
    double PrjDate = 0.0;  // day number
    QString DBIdent;
};

// A project record (2086).
class TPJO_PrjID : public TPJO_BasicPrjParam {
    TK_DECLARE_CLASS(TPJO_PrjID, TPJO_BasicPrjParam)
public:
    TPJO_PrjID();
    ~TPJO_PrjID() override;
    // An empty record with an empty ExtPrjInfo.
    static TKOwned<TPJO_PrjID> Create();
    void Load(TSReader& reader) override;
    // Copies PrjId, PrjName, PrjAlias, PrjType, PrjOpt, PrjAutor, PrjDate and DBIdent.
    void FillFromV2PrjParams(const TPJO_BasicPrjParam& record);

    std::unique_ptr<TStringList> ExtPrjInfo;
};
