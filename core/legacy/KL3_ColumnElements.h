#pragma once

// STORED FORMAT (read only): the column elements of the previous major version's borehole logs
// (layer column, well, samples, groundwater, data sequence, depth scale, symbol column, table),
// their parameter records, which are also the column defaults of section and site-plan scenes
// (KL3_Sections), and the object frame. A change needs a round-trip test against the legacy
// fixtures. Version tests read the graph version (KL3_GraphicElements.h).
//
// Each record holds the scale pair DlgScaleP and DlgExtScaleP where it has one; the pair is never
// stored and always takes the scale default (KL3_DrawRecords.h).

#include "core/legacy/KL3_GraphicElements.h"
#include "core/legacy/KL3_LocObj.h"
#include "core/legacy/KL3_Selections.h"

#include <QtCore/QString>

// The layer column.
struct TKLPG_EDinColDP {
    QString ActTabDesc;  // data table
    bool ActTabAuto = false;
    QString ActQBEDesc;  // query
    bool NullBased = false;  // not stored
    quint8 ColDrawType = 0;
    TKLPG_ScaleP DlgScaleP;
    TKLPG_ExtScaleP DlgExtScaleP;
    quint8 TrcDrvBS = 0;     // language of the layer signs
    quint8 TrcDrvBSArt = 0;  // their kind; above 2 becomes 0 before graph version 0.9
    qint16 TrcDrvBSWide = 0;
    bool BSColDraw = false;
    quint8 TrcDrvTxArt = 0;
    quint8 TrcDrvTxAlign = 0;
    TWB_WhatText TXWhat = TWB_WhatText::DIN;
    QString TXFormel;
    bool TXReducEqual = false;
    bool TXTeufe = false;
    bool TXTeufeNN = false;
    bool TXGeologie = false;
    TLogFont TXFont;
    quint32 TXFontC = 0;
    bool TXFontOpaque = false;
    TKLBT_BaseLineParam LNRand;
    TKLBT_BaseLineParam LNGrenze;
    TKLBT_BaseLineParam LNAnstrich;
    quint8 TabUmrType = 0;
    TKLBT_RasterFillParam TabUmrFill;
    bool KSDraw = false;
    quint32 KSColor = 0;
    bool BSDrawFilter = false;
    quint8 SignLineWide = 0;
    quint8 WhatSignUse = 0;
    bool NoDrawCol = false;
    bool DrawVertLine = false;
    bool BSTransparent = false;
    bool DepthRelSubs = false;
    bool IgnDBBS = false;
    // Layer-query signs, stored from graph version 0.15 on.
    bool SignSVQuery = false;
    quint8 SVQueryType = 0;
    QString SVQueryField;
    QString SVQueryDef;
    TEdSign SVQuerySign;
    QString SVQueryFile;
    qint16 SVQueryID = 0;
    quint8 Dummy[9] = {};
};

// The well construction.
struct TKLPG_EAusbauDP {
    static constexpr int DistanceCount = 9;
    TKLPG_ScaleP DlgScaleP;
    TKLPG_ExtScaleP DlgExtScaleP;
    quint16 ASBHorScale = 0;
    quint8 ASBHorScaleKorr = 0;
    bool ASBHorAutoScale = false;
    quint8 TrcDrvASB = 0;
    quint8 TrcDrvASArt = 0;
    bool ASBColDraw = false;
    bool ASBDrawWand = false;
    quint32 ASBWandColor = 0;
    qint16 ASBLineWide = 0;
    quint8 TrcDrvTxArt = 0;
    bool TXTeufe = false;
    bool TXTeufeNN = false;
    bool TXDummy = false;  // read, then false
    TKOwned<TColl> TXTransOpt;  // of TWBO_DSTransOpt; none when stored as none
    TLogFont TXFont;
    quint32 TXFontC = 0;
    quint8 ASBHorConst = 0;
    quint8 SignLineWide = 0;
    bool ASBAutoDist = false;  // stored from graph version 0.8 on, else automatic
    qint16 ASBDistanzen[DistanceCount] = {};
    QString DrawVersion;  // not stored
    bool HideBohrl = false;
    bool HideSEinb = false;
    bool HideRT[DistanceCount] = {};
    quint8 Dummy[3] = {};
};

// The samples. A stored width of 0 becomes 20, a stored text alignment of 0 becomes 3.
struct TKLPG_EProbenDP {
    quint8 PrbDrawType = 0;
    TKLPG_ScaleP DlgScaleP;
    TKLPG_ExtScaleP DlgExtScaleP;
    quint8 TrcDrvPB = 0;
    quint8 TrcDrvPBArt = 0;
    qint16 TrcDrvPBWide = 0;
    qint16 TrcDrvPBHigh = 0;
    bool PBColDraw = false;
    bool PBDrawInt = false;
    QString PBArten;  // sample kinds
    quint8 TrcDrvTxArt = 0;
    quint8 TrcDrvTxAlign = 0;
    bool TXText = false;
    QString TXFormel;
    bool TXTeufeNN = false;
    bool TXAnstrich = false;
    TLogFont TXFont;
    quint32 TXFontC = 0;
    TKLBT_BaseLineParam LNGrenze;
    TKLBT_BaseLineParam LNAnstrich;
    TKLBT_BaseLineParam LNRand;
    bool PBCorrBreite = false;
    bool PBIgnoreLapp = false;
    bool PBArtenAsExcl = false;
    quint8 Dummy[13] = {};
};

// The groundwater.
struct TKLPG_EGrundwDP {
    QString ActTabDesc;
    bool ActTabAuto = false;
    quint8 GWTrc = 0;
    TLogFont TXFont;
    quint32 TXFontC = 0;
    bool GWTiefe = false;
    bool GWNN = false;
    bool GWText = false;
    quint8 TXKomma = 0;
    bool GWAnstriche = false;
    quint32 GWASColor = 0;
    quint32 GWDRColor = 0;
    bool GWCorrBreite = false;
    bool TXFontOpaque = false;
    bool GWText2 = false;
    quint8 Dummy[13] = {};
};

// The data sequence (sounding curve). Before graph version 0.11 the grid fill, the symbol, the
// caption font and the texts after it are not stored and take their defaults; the caption colour
// is the grid font's in every version. Both selection collections hold at least one selection.
struct TKLPG_ESondiDP {
    QString SondiName;
    bool ActTabAuto = false;
    TKLPG_ScaleP DlgScaleP;
    TKLPG_ExtScaleP DlgExtScaleP;
    // vertical grid
    double SOVerStep = 0.0;
    quint8 SOVerTeil = 0;
    bool SOVerText = false;
    bool SOVerNN = false;
    quint8 SOVerKomma = 0;
    TKLBT_BaseLineParam SOVerMainLine;
    TKLBT_BaseLineParam SOVerHelpLine;
    // horizontal grid
    double SOHorStep = 0.0;
    quint8 SOHorTeil = 0;
    bool SOHorLogScale = false;
    bool SOHorSpiegel = false;
    bool SOHorUser = false;
    double SOHorUserVon = 0.0;
    double SOHorUserBis = 0.0;
    qint16 SOHorAbstand = 0;
    bool SOHorText = false;
    quint8 SOHorKomma = 0;
    TKLBT_BaseLineParam SOHorMainLine;
    TKLBT_BaseLineParam SOHorHelpLine;
    bool SOGittVorder = false;
    TLogFont SOGittFont;
    quint32 SOGittFontC = 0;
    bool SOHeaderDraw = false;
    TLogFont SOWertFont;
    quint32 SOWertFontC = 0;
    bool SOWertWHor = false;
    bool SOWertOverX = false;
    bool SOWertCenter = false;
    bool SOWertDNull = false;
    bool SOWertINull = false;
    TKLBT_BaseLineParam SOWertLine;
    quint8 SOTypVerb = 0;
    qint16 SOPointWideX = 0;  // 0 or less becomes 10
    quint32 SOCaptFontC = 0;
    qint16 SOPointWideY = 0;
    TKLBT_RasterFillParam SOFill;
    bool SOLineToNull = false;
    bool SOGittEndLen = false;
    TKLBT_RasterFillParam GittFill;
    TKLBT_SymbolParam SymbParam;
    TLogFont SOCaptFont;
    QString PBArten;
    QString SecSondiName;
    QString SecPBArten;
    quint8 SODiffKomma = 0;
    bool PBArtenAsExcl = false;
    bool SecPBArtenAsExcl = false;
    TKOwned<TIVO_Selections> MessSelections;
    TKOwned<TIVO_Selections> SecMessSelections;
    quint8 Dummy[13] = {};
};

// The depth scale. A factor that is not above 0 becomes 1.0.
struct TKLPG_EMSkalaDP {
    quint8 MSTyp = 0;
    quint8 MSOrient = 0;
    bool MSMess = false;
    quint32 MSColSk = 0;
    quint32 MSColAn = 0;
    double MSStep = 0.0;
    bool MSUseO = false;
    double MSBeg = 0.0;
    double MSEnd = 0.0;
    quint8 MSTeil = 0;
    TLogFont TXFont;
    quint32 TXFontC = 0;
    quint8 TXKomma = 0;
    double MSFact = 0.0;
    quint8 Dummy[10] = {};
};

// The symbol column.
struct TKLPG_ESonderDP {
    QString ActTabDesc;
    bool ActTabAuto = false;
    qint16 SpezCode = 0;
    quint32 DrawColor = 0;
    bool DrawText = false;
    TLogFont TXFont;
    quint32 TXFontC = 0;
    quint8 Dummy[15] = {};
};

// The table. Before graph version 0.13 one margin is stored and all four take it; the selection
// collection holds at least one selection.
struct TKLPG_LTableParam {
    QString ActTabDesc;
    bool ActTabAuto = false;
    qint16 TopMargin = 0;
    qint16 BottomMargin = 0;
    qint16 LeftMargin = 0;
    qint16 RightMargin = 0;
    TKLBT_BaseLineParam LNRand;
    TKLBT_BaseLineParam LNHorLines;
    TKLBT_BaseLineParam LNVerLines;
    TKOwned<TColl> ColDefs;  // of TKLPG_LTableCol; none when stored as none
    QString PBArten;
    TKOwned<TSObject> ReportDefs;  // any old object, or none
    bool PBArtenAsExcl = false;
    bool CheckEmptyLines = false;
    quint8 CheckColBeg = 0;
    TKOwned<TIVO_Selections> MessSelections;
    quint8 Dummy[13] = {};
};

// A table column (3072).
class TKLPG_LTableCol : public TSObject {
    TK_DECLARE_CLASS(TKLPG_LTableCol, TSObject)
public:
    void Load(TSReader& reader) override;
    QString TextMakro;
    quint8 TrcNumb = 0;
    TLogFont TXFont;
    quint32 TXFontC = 0;
    quint8 HorAlign = 0;
    quint8 VerAlign = 0;
    qint16 ColWide = 0;
    bool IgnDBBS = false;
    bool RemoveDups = false;
    bool ReplBS = false;
    quint8 Dummy[5] = {};
};

// Readers of the records in their layout order; the scale pair takes its default. The scene
// readers of KL3_Sections call them too.
void ReadDinColParam(TSReader& reader, TKLPG_EDinColDP& param);
void ReadAusbauParam(TSReader& reader, TKLPG_EAusbauDP& param);
void ReadProbenParam(TSReader& reader, TKLPG_EProbenDP& param);
void ReadGrundwParam(TSReader& reader, TKLPG_EGrundwDP& param);
void ReadSondiParam(TSReader& reader, TKLPG_ESondiDP& param);
void ReadMSkalaParam(TSReader& reader, TKLPG_EMSkalaDP& param);
void ReadSonderParam(TSReader& reader, TKLPG_ESonderDP& param);
void ReadLTableParam(TSReader& reader, TKLPG_LTableParam& param);

// The symbol-column default of scene lists of version 0.4 and older: automatic table, special
// code 16, the default font with weight 200.
void SetSonderParamDefault(TKLPG_ESonderDP& param);

// ---------------------------------------------------------------------------------------------
// Column elements (base TKLO_PGElement, one record each)

#define KL3_COLUMN_ELEMENT(Name, Record)             \
    class Name : public TKLO_PGElement {             \
        TK_DECLARE_CLASS(Name, TKLO_PGElement)       \
    public:                                          \
        void Load(TSReader& reader) override;        \
        Record DrawParam;                            \
    };
KL3_COLUMN_ELEMENT(TKLO_EDinCol, TKLPG_EDinColDP)    // 3051, layer column
KL3_COLUMN_ELEMENT(TKLO_EAusbau, TKLPG_EAusbauDP)    // 3054, well construction
KL3_COLUMN_ELEMENT(TKLO_EProben, TKLPG_EProbenDP)    // 3056, samples
KL3_COLUMN_ELEMENT(TKLO_EGrundW, TKLPG_EGrundwDP)    // 3062, groundwater
KL3_COLUMN_ELEMENT(TKLO_ESondi, TKLPG_ESondiDP)      // 3064, data sequence
KL3_COLUMN_ELEMENT(TKLO_EMSkala, TKLPG_EMSkalaDP)    // 3060, depth scale
KL3_COLUMN_ELEMENT(TKLO_ESonder, TKLPG_ESonderDP)    // 3066, symbol column
KL3_COLUMN_ELEMENT(TKLO_ELTable, TKLPG_LTableParam)  // 3073, table
#undef KL3_COLUMN_ELEMENT

// ---------------------------------------------------------------------------------------------
// Object frame

// How a frame is bound to its object (JoinTyp): 1 to an object with stored data, 2 to a
// database object, anything else unbound.
struct TKLPG_ProfilDP {
    quint8 JoinTyp = 0;
    TKOwned<TPJO_PrjID> ThePrjID;  // read inline, never none once read
    qint16 ActLocID = 0;
    QString ActINVID;
    TKLPG_ScaleP ScaleP;
    QString ScaleVon;
    bool VertAlign = false;
    bool UserBreak = false;
    double UserBreakD = 0.0;
    TKOwned<TSObject> FrameDefs;  // any old object, or none
};

// The object frame (3053, Ident KLOT_SObjectFrame): a group of columns bound to one object.
// The conversion takes TheSV over (the frame then no longer refers to it).
class TKLO_Profil : public TKLO_EGroup {
    TK_DECLARE_CLASS(TKLO_Profil, TKLO_EGroup)
public:
    void Load(TSReader& reader) override;
    TKLPG_ProfilDP PGParams;
    TKOwned<TSVO_LOCOBJ> TheSV;  // the data of the frame's object, or none
};

// 3051, 3053, 3054, 3056, 3060, 3062, 3064, 3066, 3072 and 3073; called by
// RegisterOldGraphicClasses.
void RegisterOldColumnElementClasses();
