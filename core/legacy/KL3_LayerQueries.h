/*
 * Holds a stored layer query in memory as a tree of objects that mirrors the stream.
 * TSVQ_Classification is the root: its Load reads the header and then fills typed lists, whose
 * items read their common id and name before their own fields. The version from that header
 * decides which fields and lists exist, so items depend on the root having been loaded first.
 * Values absent from older records get defaults or empty lists. Owners hold their children through
 * TKOwned, while the accessors hand out plain pointers that stay valid only as long as the owning
 * collection keeps the item.
 */
#pragma once

// STORED FORMAT (read only): layer queries ("Kolvex-KLQOBJECT") of the previous major version.
// A change needs a round-trip test against the legacy fixtures. Version tests read the version
// high byte of its record.

#include "core/legacy/KL3_SClasses.h"

#include <QtCore/QString>

// The part every item of a layer query begins with (no stream id of its own).
class TSVO_IDNameObj : public TSObject {
    TK_DECLARE_CLASS(TSVO_IDNameObj, TSObject)
public:
    void Load(TSReader& reader) override;
    quint16 ObjID = 0;
    QString ObjName;

protected:
    // Protected, so that only derived item classes can be created; a bare id and name is not a
    // stored object.
    TSVO_IDNameObj() = default;
};

// Items that collect the ids of other items (no stream id of its own).
class TSVQ_IDSammlung : public TSVO_IDNameObj {
    TK_DECLARE_CLASS(TSVQ_IDSammlung, TSVO_IDNameObj)
public:
    void Load(TSReader& reader) override;
    // Load keeps the text as stored; it neither splits it nor checks that the ids exist.
    QString IDList;  // separated ids of other items

protected:
    TSVQ_IDSammlung() = default;
};

// Adds no fields. The separate type matters because the stream id and the ItemClass() of its list
// tell it apart from the other id collections.
class TSVQ_Klass : public TSVQ_IDSammlung {
    TK_DECLARE_CLASS(TSVQ_Klass, TSVQ_IDSammlung)
};
// Has the same layout as TSVQ_Klass but its own stream id, so the two cannot stand in for each
// other in a list.
class TSVQ_General : public TSVQ_IDSammlung {
    TK_DECLARE_CLASS(TSVQ_General, TSVQ_IDSammlung)
};
class TSVQ_Abfolge : public TSVQ_IDSammlung {
    TK_DECLARE_CLASS(TSVQ_Abfolge, TSVQ_IDSammlung)
};

// A search definition (3607).
class TSVQ_SearchDef : public TSObject {
    TK_DECLARE_CLASS(TSVQ_SearchDef, TSObject)
public:
    void Load(TSReader& reader) override;
    QString SingleDef;
    QString SingleQuant;
    QString SingleFZ;
};

// In these enumerations the position of a name is the stored byte, so names may be appended but
// not reordered or inserted. Byte 2 read as TSVQ_CodePosMain is qcpm_can, for example. The loaders
// cast without a range check, so a switch over such a value needs a branch for unknown numbers.
enum TSVQ_CodePosTree : quint8 { qcpt_egal, qcpt_main, qcpt_attr };
enum TSVQ_CodePosMain : quint8 { qcpm_egal, qcpm_allein, qcpm_can, qcpm_must };
// There is no neutral value here: 0 already means qcp_only, so the default cannot be told from a
// stored choice.
enum TSVQ_CodePosOnlyExcl : quint8 { qcp_only, qcp_excl };
enum TSVQ_CodePosAttr : quint8 { qcpa_egal, qcpa_ohne, qcpa_can, qcpa_must };
enum TSVQ_LayerSearch : quint8 { qls_egal, qls_subonly, qls_mainonly };
enum TSVQ_LayerSub : quint8 { qsu_egal, qsu_ohne, qsu_can, qsu_must };
enum TSVQ_LayerSubOnlyExcl : quint8 { qsu_only, qsu_excl };
enum TSVQ_GrundWasser : quint8 { qlw_egal, qlw_oben, qlw_unten, qlw_zwischen };
enum TSVQ_FolgenTiefe : quint8 { qlf_begin, qlf_full, qlf_end };
enum TSVQ_CalcBasis : quint8 { qlc_layer, qlc_paket, qlc_geothermic, qlc_MultiClassification };

// A clause (3608). Enumerations keep the stored ordinal, also beyond the names.
class TSVQ_Clausel : public TSVO_IDNameObj {
    TK_DECLARE_CLASS(TSVQ_Clausel, TSVO_IDNameObj)
public:
    void Load(TSReader& reader) override;
    qint32 ClauselOpt = 0;
    QString ClauselField;
    // Null when the definition is stored as none, so test it before use; the same holds for the
    // other four definitions of the clause.
    TKOwned<TSVQ_SearchDef> ClauselDef;
    TSVQ_CodePosTree ClauselTree = qcpt_egal;
    TSVQ_CodePosMain ClauselMain = qcpm_egal;
    bool ClauselMainUeb = false;
    bool ClauselMainAuf = false;
    TKOwned<TSVQ_SearchDef> ClauselMainMust;
    TSVQ_CodePosOnlyExcl ClauselMainOE = qcp_only;
    TKOwned<TSVQ_SearchDef> ClauselMainOEDef;
    TSVQ_CodePosAttr ClauselAttr = qcpa_egal;
    TKOwned<TSVQ_SearchDef> ClauselAttrMust;
    TSVQ_CodePosOnlyExcl ClauselAttrOE = qcp_only;
    TKOwned<TSVQ_SearchDef> ClauselAttrOEDef;
};

// A layer (3610).
class TSVQ_Layer : public TSVO_IDNameObj {
    TK_DECLARE_CLASS(TSVQ_Layer, TSVO_IDNameObj)
public:
    void Load(TSReader& reader) override;
    qint32 LayerOpt = 0;
    QString LayerDef;
    TSVQ_LayerSearch LayerSearch = qls_egal;
    TSVQ_LayerSub LayerSub = qsu_egal;
    QString LayerSubMust;
    TSVQ_LayerSubOnlyExcl LayerSubOE = qsu_only;
    QString LayerSubOEDef;
    TSVQ_GrundWasser LayerWasser = qlw_egal;
    qint16 LayerSignIdx = 0;
    quint32 LayerSignCol = 0;
    quint32 LayerSignBCol = 0;
    // 0 for version 1 records, which carry neither this value nor LayerExpr.
    quint32 LayerGUID = 0;
    QString LayerExpr;
};

// A layer package (3615).
class TSVQ_Paket : public TSVO_IDNameObj {
    TK_DECLARE_CLASS(TSVQ_Paket, TSVO_IDNameObj)
public:
    void Load(TSReader& reader) override;
    QString LayerList;
    bool Dummy1 = false;
    bool UseMaechtEinzel = false;
    double MaechtEinzel = 0.0;
    bool UseMaechtSumme = false;
    double MaechtSumme = 0.0;
    bool UseAnzahlEinzel = false;
    qint16 AnzahlEinzel = 0;
    bool LegeMaechtFest = false;
    bool MaechtIncZw = false;
    // Load takes both limits as they are and does not check that MinMaecht is at most MaxMaecht.
    double MinMaecht = 0.0;
    double MaxMaecht = 0.0;
    bool MinGEDummy = false;
    bool MaxGEDummy = false;
    qint16 PaketSignIdx = 0;
    quint32 PaketSignCol = 0;
    quint32 PaketSignBCol = 0;
    QString StockNrList;
    QString PaketExpr;
    quint32 PaketGUID = 0;
};

// A layer sequence (3618).
class TSVQ_Folge : public TSVO_IDNameObj {
    TK_DECLARE_CLASS(TSVQ_Folge, TSVO_IDNameObj)
public:
    void Load(TSReader& reader) override;
    QString FolgeDef;
    qint16 FolgeSignIdx = 0;
    quint32 FolgeSignCol = 0;
    quint32 FolgeSignBCol = 0;
    quint32 FolgeGUID = 0;
    bool TiefenCheck = false;
    double TiefeMin = 0.0;
    double TiefeMax = 0.0;
    TSVQ_FolgenTiefe TiefenBereich = qlf_begin;
    TSVQ_GrundWasser FolgeWasser = qlw_egal;
    // Empty either because the stored text is empty or because the record is of version 5 or
    // lower; the two cases look the same here.
    QString StockNrList;
};

// A calculation (3626).
class TSVQ_Calculation : public TSVO_IDNameObj {
    TK_DECLARE_CLASS(TSVQ_Calculation, TSVO_IDNameObj)
public:
    void Load(TSReader& reader) override;
    TSVQ_CalcBasis CalcBasis = qlc_layer;
    quint16 BasisID = 0;
    // Records below version 7 do not store it, so 0 may mean absent as well as a stored 0.
    quint16 GeneralID = 0;
    QString Formel;
};

// The base of the eight item lists (no stream id of its own): obj Objekte, whose items must be
// of the list's item class.
class TSVQ_ObjColl : public TSObject {
    TK_DECLARE_CLASS(TSVQ_ObjColl, TSObject)
public:
    void Load(TSReader& reader) override;
    // Names the class that Load and the plain-collection reader demand of the items. Being pure
    // virtual, it also keeps this base from being created.
    virtual TKClass ItemClass() const = 0;
    // Gives 0 for a null collection, so a loop bounded by Count() does not reach At() on a list
    // without one.
    qsizetype Count() const { return Objekte ? Objekte->Count() : 0; }
    // Has no null test of its own: call it only with an index below Count().
    TKBaseObject* At(qsizetype index) const { return Objekte->At(index); }
    // An empty list of the class.
    template <class T>
    static TKOwned<T> Create()
    {
        // T must derive from TSVQ_ObjColl and be default constructible. The collection is set at
        // once, so the list differs from a freshly constructed one, whose Objekte is null.
        TKOwned<T> list(new T());
        list->Objekte = NewOldColl();
        return list;
    }

    TKOwned<TColl> Objekte;
};

// Generates a list class that differs from its siblings only in the item type. Item() casts
// without a check and relies on the collection having been read with ItemClass(); an object of
// another class put into Objekte would make the cast undefined.
#define KL3_SVQ_LIST(ListClass, ItemT)                                                         \
    class ListClass : public TSVQ_ObjColl {                                                    \
        TK_DECLARE_CLASS(ListClass, TSVQ_ObjColl)                                              \
    public:                                                                                    \
        TKClass ItemClass() const override { return ClassOf<ItemT>(); }                        \
        ItemT* Item(qsizetype index) const { return static_cast<ItemT*>(At(index)); }          \
    };

// The item type must be complete at this point, because the cast in Item() needs its base class.
// The ids noted at the right are reminders; RegisterOldLayerQueryClasses sets the real ones.
KL3_SVQ_LIST(TSVQ_Clausels, TSVQ_Clausel)          // 3609
KL3_SVQ_LIST(TSVQ_Layers, TSVQ_Layer)              // 3611
KL3_SVQ_LIST(TSVQ_Klassen, TSVQ_Klass)             // 3620
KL3_SVQ_LIST(TSVQ_Pakete, TSVQ_Paket)              // 3616
KL3_SVQ_LIST(TSVQ_Generals, TSVQ_General)          // 3621
KL3_SVQ_LIST(TSVQ_Folgen, TSVQ_Folge)              // 3619
KL3_SVQ_LIST(TSVQ_Abfolgen, TSVQ_Abfolge)          // 3622
KL3_SVQ_LIST(TSVQ_Calculations, TSVQ_Calculation)  // 3627
#undef KL3_SVQ_LIST

// A layer query (3613, root of "Kolvex-KLQOBJECT").
class TSVQ_Classification : public TSObject {
    TK_DECLARE_CLASS(TSVQ_Classification, TSObject)
public:
    void Load(TSReader& reader) override;
    QString Descriptor;
    QString SignDesc;  // sign table
    // Read directly in each version, so this pointer and CLLayers can be null if the list was
    // stored as none.
    TKOwned<TSVQ_Clausels> CLClausels;
    TKOwned<TSVQ_Layers> CLLayers;
    TKOwned<TSVQ_Klassen> CLKlassen;
    QString GUDicDesc;  // ground-description dictionary
    // Stays 0.0 for version 1 records, which do not store a time stamp.
    double ModiTimeStamp = 0.0;
    TKOwned<TSVQ_Pakete> CLPakete;
    TKOwned<TSVQ_Generals> CLGenerals;
    TKOwned<TSVQ_Folgen> CLFolgen;
    TKOwned<TSVQ_Abfolgen> CLAbfolgen;
    TKOwned<TSVQ_Calculations> CLCalculations;
};
