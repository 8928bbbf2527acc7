#pragma once

// STORED FORMAT (read only): dictionaries ("Kolvex20-DICSTM") and the dictionary registration
// ("Kolvex20-DICREG") of the previous major version. A change needs a round-trip test against
// the legacy fixtures. Version tests read the version low byte of the dictionary record, for
// TWBO_DicType that of the registration record.

#include "core/legacy/KL3_SClasses.h"

#include <QtCore/QString>

#include <memory>

class TStringList;
class TWBO_CodeDIN;
class TWBO_SortedTreeEntries;

// A code (stream id 2040).
class TWBO_CItem : public TSObject {
    TK_DECLARE_CLASS(TWBO_CItem, TSObject)
public:
    void Load(TSReader& reader) override;

    QString Code_Inp;  // the code as typed
    QString Code_Db;   // the code as stored
    qint32 Code_Opt = 0;
    qint16 LongIdx = 0;  // position of its long text in LongTab
};

// A long text (2041).
class TWBO_LItem : public TSObject {
    TK_DECLARE_CLASS(TWBO_LItem, TSObject)
public:
    void Load(TSReader& reader) override;

    QString Code_Txt;
    qint16 KurzIdx = 0;  // code index
};

// The codes (2042), sorted by Code_Inp (case-sensitive, ordinal). A code's position is its
// code index.
class TWBO_CodeC : public TSortedByStringColl {
    TK_DECLARE_CLASS(TWBO_CodeC, TSortedByStringColl)
public:
    int Compare(const QString& key1, const QString& key2) const override;
    QString KeyOf(TKBaseObject* item) const override;
    TKBaseObject* GetItem(TSReader& reader) override;
    TWBO_CItem* Item(qsizetype index) const { return static_cast<TWBO_CItem*>(At(index)); }
};

// The long texts of the default language (2043), sorted by Code_Txt (case-sensitive).
class TWBO_LongC : public TSortedByStringColl {
    TK_DECLARE_CLASS(TWBO_LongC, TSortedByStringColl)
public:
    int Compare(const QString& key1, const QString& key2) const override;
    QString KeyOf(TKBaseObject* item) const override;
    TKBaseObject* GetItem(TSReader& reader) override;
    TWBO_LItem* Item(qsizetype index) const { return static_cast<TWBO_LItem*>(At(index)); }
};

// The texts of one language by code index (2044), sorted by KurzIdx (signed).
class TWBO_LongIdx : public TSortedColl {
    TK_DECLARE_CLASS(TWBO_LongIdx, TSortedColl)
public:
    int Compare(TSortKey key1, TSortKey key2) const override;
    TSortKey KeyOf(TKBaseObject* item) const override;
    TKBaseObject* GetItem(TSReader& reader) override;
    TWBO_LItem* Item(qsizetype index) const { return static_cast<TWBO_LItem*>(At(index)); }
    // The text of the code index, none when the table has no entry for it.
    TWBO_LItem* FindByCodeIndex(qint16 codeIndex) const;
};

// A sign definition of a code in one language.
struct TWBO_SignDefR {
    quint8 TrcDrv = 0;  // language
    qint32 Opt1 = 0;
    qint32 Opt2 = 0;
    qint32 Opt3 = 0;
    QString DinKurz;  // DIN short text
    qint16 SignNr1 = 0;
    qint16 SignNr2 = 0;
    quint32 SignC = 0;  // sign colour
    quint32 BackC = 0;  // background colour
    quint32 LineC = 0;  // line colour
    quint8 RelWide = 0; // relative width in percent
    QString RelFormel;
    quint8 Quanti = 0;  // never stored
    quint8 RelStart = 0;
};

// (2046)
class TWBO_SignDef : public TSObject {
    TK_DECLARE_CLASS(TWBO_SignDef, TSObject)
public:
    // A sign definition with LineC 0 and an empty RelFormel.
    static TKOwned<TWBO_SignDef> Create(quint8 language, qint32 opt1, qint32 opt2, qint32 opt3,
                                        const QString& shortText, qint16 signNr1, qint16 signNr2, quint32 signColor,
                                        quint32 backColor, quint8 relWide, quint8 relStart);
    void Load(TSReader& reader) override;
    // No short text, sign numbers 0, sign colour 0, background white, width 100 or 0, no formula
    // and the three option words 0.
    bool IsEmpty() const;

    TWBO_SignDefR TheSignDef;
};

// The DIN entry of a code (2047).
class TWBO_CodeDIN : public TSObject {
    TK_DECLARE_CLASS(TWBO_CodeDIN, TSObject)
public:
    TWBO_CodeDIN();
    ~TWBO_CodeDIN() override;
    // An entry with empty type lists; signDefs (may be none) is taken over.
    static TKOwned<TWBO_CodeDIN> Create(const QString& code, TKOwned<TColl> signDefs);
    void Load(TSReader& reader) override;
    // The first sign definition of the language, none when there is none.
    TWBO_SignDef* ReturnSignDef(int language) const;
    qsizetype SignDefCount() const { return SignDefs ? SignDefs->Count() : 0; }
    TWBO_SignDef* SignDef(qsizetype index) const { return static_cast<TWBO_SignDef*>(SignDefs->At(index)); }

    QString SignCode;
    TKOwned<TColl> SignDefs;  // of TWBO_SignDef; none when stored as none
    std::unique_ptr<TStringList> S3Types;
    std::unique_ptr<TStringList> S3Transitions;
    std::unique_ptr<TStringList> S3Attributes;
};

// The DIN entries (2048), sorted by SignCode (case-sensitive).
class TWBO_DINTAB : public TSortedByStringColl {
    TK_DECLARE_CLASS(TWBO_DINTAB, TSortedByStringColl)
public:
    int Compare(const QString& key1, const QString& key2) const override;
    QString KeyOf(TKBaseObject* item) const override;
    TKBaseObject* GetItem(TSReader& reader) override;
    TWBO_CodeDIN* Item(qsizetype index) const { return static_cast<TWBO_CodeDIN*>(At(index)); }
    // An empty code is not found. With a number other than 0 the code followed by the number
    // is searched first; then the code itself. index is the position found.
    bool SearchCode(const QString& code, qsizetype& index, int number) const;
};

// A parameter (2045).
class TWBO_DicPar : public TSObject {
    TK_DECLARE_CLASS(TWBO_DicPar, TSObject)
public:
    void Load(TSReader& reader) override;
    // The first four characters of the name are "$TYP" (ignoring case).
    bool IsTYP() const;
    // For a "$TYP" parameter the number formed by at most 10 characters from the fifth on; 0
    // otherwise or when they are not a number.
    int GetTypeNumber() const;

    QString ParamName;
    quint8 ParamTrc = 0;  // language
    QString ParamTxt;
    TKOwned<TWBO_CodeDIN> ParamDIN;
};

// A node of the classification tree (2055).
enum TWBO_TreeEntryType : quint8 { DicTet_Unknown, DicTet_Class, DicTet_Code };

class TWBO_TreeEntry : public TSObject {
    TK_DECLARE_CLASS(TWBO_TreeEntry, TSObject)
public:
    void Load(TSReader& reader) override;

    quint32 EntryID = 0;
    quint32 ParentID = 0;
    quint32 SortID = 0;
    TWBO_TreeEntryType EntryType = DicTet_Unknown;  // the stored ordinal, also beyond the names
    quint16 EntryIdx = 0;
    quint32 AbsoluteIdx = 0;
};

// Tree entries sorted by EntryID (2056, unsigned).
class TWBO_SortedTreeEntries : public TSortedColl {
    TK_DECLARE_CLASS(TWBO_SortedTreeEntries, TSortedColl)
public:
    int Compare(TSortKey key1, TSortKey key2) const override;
    TSortKey KeyOf(TKBaseObject* item) const override;
    TKBaseObject* GetItem(TSReader& reader) override;
    TWBO_TreeEntry* Item(qsizetype index) const { return static_cast<TWBO_TreeEntry*>(At(index)); }
};

// Tree entries ordered by SortID (unsigned); not streamed and never owning: it refers to the
// entries of a TWBO_TreeEntries. Entries with equal SortID are all kept.
class TWBO_SortIDTreeEntries : public TSortedColl {
    TK_DECLARE_CLASS(TWBO_SortIDTreeEntries, TSortedColl)
public:
    TWBO_SortIDTreeEntries()
        : TSortedColl(true)
    {
    }
    int Compare(TSortKey key1, TSortKey key2) const override;
    TSortKey KeyOf(TKBaseObject* item) const override;
    void FreeItem(TKBaseObject* item) override;
    TWBO_TreeEntry* Item(qsizetype index) const { return static_cast<TWBO_TreeEntry*>(At(index)); }
};

// The classification tree (2057).
class TWBO_TreeEntries : public TSObject {
    TK_DECLARE_CLASS(TWBO_TreeEntries, TSObject)
public:
    static TKOwned<TWBO_TreeEntries> Create();
    void Load(TSReader& reader) override;
    // Binary search by EntryID; none when absent.
    TWBO_TreeEntry* GetByEntryID(quint32 id) const;
    // Inserts every entry whose ParentID equals parent into the list (ordered by SortID).
    void GetSortedChildEntries(quint32 parent, TWBO_SortIDTreeEntries& list) const;

    TKOwned<TWBO_SortedTreeEntries> TreeEntries;  // none when stored as none
};

// A tree class (2053).
class TWBO_TreeClassEntry : public TSObject {
    TK_DECLARE_CLASS(TWBO_TreeClassEntry, TSObject)
public:
    void Load(TSReader& reader) override;

    QString TreeClassName;
    quint16 TreeClassOpt = 0;
    QString TreeClassData;
};

// The tree classes (2054).
class TWBO_TreeClassEntries : public TSObject {
    TK_DECLARE_CLASS(TWBO_TreeClassEntries, TSObject)
public:
    static TKOwned<TWBO_TreeClassEntries> Create();
    void Load(TSReader& reader) override;

    TKOwned<TColl> TreeClassEntries;  // of TWBO_TreeClassEntry; none when stored as none
};

// A text option of a well column (2052).
class TWBO_DSTransOpt : public TSObject {
    TK_DECLARE_CLASS(TWBO_DSTransOpt, TSObject)
public:
    void Load(TSReader& reader) override;

    quint8 TabType = 0;
    bool UseText = false;
    QString TransKey;
    quint8 TxAlign = 0;
};

// A dictionary (2049, root of "Kolvex20-DICSTM").
class TWBO_DIC : public TSObject {
    TK_DECLARE_CLASS(TWBO_DIC, TSObject)
public:
    static constexpr int LanguageTableCount = 32;
    // Tables of FindSysVar.
    static constexpr int DicVarTab = 0;
    static constexpr int DinVarTab = 1;

    TWBO_DIC();
    ~TWBO_DIC() override;
    void Load(TSReader& reader) override;

    // The language table of language 1 to 32; none when absent or out of range.
    TWBO_LongIdx* LngTab(int language) const;
    // The DIN entry of the code; none when the code is empty or there is no DIN table.
    TWBO_CodeDIN* CODE_GetSignDefs(const QString& code) const;
    // A parameter of Dic_Params (table 0) or Din_Params (table 1) whose name equals the name
    // ignoring case, in the language; with language 0 the default language (low byte of
    // Dic_DefTrc) first, then language 0. None otherwise.
    TWBO_DicPar* FindSysVar(int table, const QString& name, int language) const;
    QString FindSysVarText(int table, const QString& name, int language) const;
    // 0 for an empty type; else the DIN parameter "$TYP" + type (default language as in
    // FindSysVar) read as an integer, 0 when it is not one.
    int GetNormTypeOfType(const QString& type) const;
    qsizetype ParamCount(int table) const;
    TWBO_DicPar* Param(int table, qsizetype index) const;

    QString Descriptor;
    QString DisplayName;
    qint32 DicOptions = 0;
    qint16 Dic_DefTrc = 0;  // default language
    QString Dic_Char;       // delimiter characters
    TKOwned<TWBO_CodeC> CodeTab;
    TKOwned<TWBO_LongC> LongTab;
    TKOwned<TWBO_LongIdx> LngTabs[LanguageTableCount];  // languages 1 to 32
    TKOwned<TColl> Dic_Params;  // of TWBO_DicPar
    TKOwned<TWBO_DINTAB> Dic_DinTab;
    TKOwned<TColl> Din_Params;  // of TWBO_DicPar
    std::unique_ptr<TStringList> ExtIntCode;
    TKOwned<TWBO_TreeEntries> Dic_Tree;
    TKOwned<TWBO_TreeClassEntries> Dic_TCE;

private:
    const TColl* ParamTable(int table) const;
};

// One registered dictionary (2050).
class TWBO_DicType : public TSObject {
    TK_DECLARE_CLASS(TWBO_DicType, TSObject)
public:
    void Load(TSReader& reader) override;

    QString Descriptor;
    QString DisplayName;
    qint32 DicOptions = 0;
    quint8 Dic_DefLng = 0;  // default language
    QString Dic_Char;
    bool Dic_ExtWB = false;  // external dictionary
    QString Dic_ExtTab;
    QString Dic_ExtTabCode;
    QString Dic_ExtTabLong;
    QString Dic_ExtTabNorm;
};

// The dictionary registration (2051, root of "Kolvex20-DICREG").
class TWBO_DicReg : public TSObject {
    TK_DECLARE_CLASS(TWBO_DicReg, TSObject)
public:
    void Load(TSReader& reader) override;
    qsizetype DicTypeCount() const { return WBO_DicTypes ? WBO_DicTypes->Count() : 0; }
    TWBO_DicType* DicType(qsizetype index) const { return static_cast<TWBO_DicType*>(WBO_DicTypes->At(index)); }

    TKOwned<TColl> WBO_DicTypes;  // of TWBO_DicType; none when stored as none
};
