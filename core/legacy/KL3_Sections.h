#pragma once

// STORED FORMAT (read only): the master cross section and master site plan of the previous
// major version's graphic documents, their object lists, section line and scene lists, and the
// scene files of their own ("Kolvex20-SSCENE", "Kolvex20-PSCENE"). A change needs a round-trip
// test against the legacy fixtures. Version tests read the graph version (KL3_GraphicElements.h);
// while SceneFileLoading is set, a scene list substitutes its own version for the graph version
// until it is read (TSceneVersionSubstitution), so the column readers inside its scenes follow
// the scene file.

#include "core/legacy/KL3_ColumnElements.h"

#include <QtCore/QList>
#include <QtCore/QString>

// ---------------------------------------------------------------------------------------------
// Section

// An object in the section (3102).
class TKLO_PSBrg : public TSObject {
    TK_DECLARE_CLASS(TKLO_PSBrg, TSObject)
public:
    static constexpr int SceneCount = 50;
    void Load(TSReader& reader) override;
    // Scene n (1 to 50) applies to this object.
    bool UsesScene(int scene) const { return scene >= 1 && scene <= SceneCount && ScUse[scene - 1]; }
    // The numbers of the scenes that apply, ascending.
    QList<int> SceneIds() const;

    QString PrjID;  // 6 characters
    qint16 LocID = 0;
    double XCoord = 0.0;
    double YCoord = 0.0;
    double XCoordKorr = 0.0;
    double YCoordKorr = 0.0;
    double VIXCoord = 0.0;
    double VIYCoord = 0.0;
    qint16 Abschnitt = 0;  // section segment
    QString ShortName;
    QString LongName;
    double ZBeg = 0.0;
    double ZEnd = 0.0;
    quint8 PosArt = 0;  // position kind: 1 and 2 kinds of their own, anything else the default
    bool ScUse[SceneCount] = {};  // ScUse[n - 1]: scene n
};

// The objects of a section (3103), sorted by descending XCoord: the larger coordinate first,
// equal ones compare equal. The 10-byte coordinates compare as the doubles they convert to.
class TKLO_SchnittBrg : public TSortedColl {
    TK_DECLARE_CLASS(TKLO_SchnittBrg, TSortedColl)
public:
    int Compare(TSortKey key1, TSortKey key2) const override;
    TKBaseObject* GetItem(TSReader& reader) override;
    TSortKey KeyOf(TKBaseObject* item) const override;
    TKLO_PSBrg* Item(qsizetype index) const { return static_cast<TKLO_PSBrg*>(At(index)); }
};

// A point of the section line (3104).
class TKLO_SLinePoint : public TSObject {
    TK_DECLARE_CLASS(TKLO_SLinePoint, TSObject)
public:
    void Load(TSReader& reader) override;
    double RX = 0.0;  // world position
    double RY = 0.0;
    QString PrjID;  // 6 characters
    qint16 LocID = 0;
};

// A section scene (3100). SonderP is stored from scene-list version 0.5 on, else the symbol-column
// default (SetSonderParamDefault).
class TKLO_SScene : public TSObject {
    TK_DECLARE_CLASS(TKLO_SScene, TSObject)
public:
    void Load(TSReader& reader) override;
    QString ScName;
    TKL_OType ScType = KLOT_Null;
    qint16 UsrWide = 0;
    qint16 OffX = 0;
    qint16 OffY = 0;
    TKLPG_EDinColDP DinColP;
    TKLPG_EAusbauDP AusbauP;
    TKLPG_ESondiDP SondiP;
    TKLPG_EProbenDP ProbenP;
    TKLPG_EGrundwDP GrundwP;
    TKLPG_EMSkalaDP MSkalaP;
    TKLBT_TextParam VTextP;
    TKLPG_ESonderDP SonderP;
    quint8 Dummy[16] = {};
};

// A section scene list (3101, root of "Kolvex20-SSCENE" files and embedded in sections).
class TKLO_SScenen : public TSObject {
    TK_DECLARE_CLASS(TKLO_SScenen, TSObject)
public:
    void Load(TSReader& reader) override;
    qsizetype SceneCount() const { return SceneList ? SceneList->Count() : 0; }
    TKLO_SScene* Scene(qsizetype index) const { return static_cast<TKLO_SScene*>(SceneList->At(index)); }
    TKOwned<TColl> SceneList;  // of TKLO_SScene; none when stored as none
    TKLPG_ScaleP SaveScaleP;
};

// The master section (3105). An empty one (all fields zero or none) stands in graphics of
// version 0.1.
class TKLO_Schnitt : public TSObject {
    TK_DECLARE_CLASS(TKLO_Schnitt, TSObject)
public:
    void Load(TSReader& reader) override;
    TKOwned<TKLO_SchnittBrg> BrgList;  // the objects; none when stored as none
    TKOwned<TColl> PrjList;  // of TPJO_BasicPrjParam: the projects used
    TKOwned<TColl> SchnittL;  // of TKLO_SLinePoint: the section line
    TKOwned<TKLO_SScenen> Scenen;
    double Meridian = 0.0;
    TKLPG_ScaleP ScaleP;
    double HorScale = 0.0;
    qint32 PosX = 0;
    qint32 PosY = 0;
    bool KonfPage = false;
    bool KonfPrj = false;
    bool KonfLay = false;
    bool CutNN = false;  // cut at an elevation, stored from graph version 0.9 on
    double CutNNValue = 0.0;
    bool Sueden = false;
    QString CalcNNVar;  // stored from graph version 0.11 on
};

// ---------------------------------------------------------------------------------------------
// Site plan

// An object in the plan (3106).
class TKLO_LPBrg : public TSObject {
    TK_DECLARE_CLASS(TKLO_LPBrg, TSObject)
public:
    void Load(TSReader& reader) override;
    QString PrjID;  // 6 characters
    qint16 LocID = 0;
    double XCoord = 0.0;
    double YCoord = 0.0;
    double XCoordKorr = 0.0;
    double YCoordKorr = 0.0;
    QString ShortName;
    QString LongName;
};

// The objects of a plan (3107), sorted by descending XCoord.
class TKLO_LPBrgL : public TSortedColl {
    TK_DECLARE_CLASS(TKLO_LPBrgL, TSortedColl)
public:
    int Compare(TSortKey key1, TSortKey key2) const override;
    TKBaseObject* GetItem(TSReader& reader) override;
    TSortKey KeyOf(TKBaseObject* item) const override;
    TKLO_LPBrg* Item(qsizetype index) const { return static_cast<TKLO_LPBrg*>(At(index)); }
};

// The plan frame.
struct TKLP_LPRahmDef {
    TKLBT_BaseLineParam RahmLineP;
    bool RahmDraw[4] = {};  // frame sides drawn
    TKLBT_BaseLineParam GittLineP;
    bool GittDraw[2] = {};  // grid lines in the two directions
    double GittStep = 0.0;
    TLogFont TextFontP;
    quint32 TextFontC = 0;
    bool TextDraw[2] = {};  // grid labels in the two directions
    quint8 TextKomma = 0;   // decimals
};

// The object symbol.
struct TKLP_LPSymDef {
    TKLBT_SymbolParam SymbolP;
    quint8 SymType = 0;
    QString SymFld;  // symbol from a field
    quint8 ColType = 0;
    QString ColFld;  // colour from a field
    quint8 WidType = 0;
    QString WidFld;  // size from a field
    qint16 SWide = 0;
    quint8 PenType = 0;
};

// A site-plan scene (3108).
class TKLO_PScene : public TSObject {
    TK_DECLARE_CLASS(TKLO_PScene, TSObject)
public:
    void Load(TSReader& reader) override;
    QString ScName;
    TKL_OType ScType = KLOT_Null;
    qint16 UsrWide = 0;
    qint16 OffX = 0;
    qint16 OffY = 0;
    TKLP_LPRahmDef LPRahmP;
    TKLP_LPSymDef LPSymP;
    TKLBT_BaseLineParam AnstrichP;
    TKLBT_TextParam VTextP;
    TKLPG_EDinColDP DinColP;
    TKLPG_EAusbauDP AusbauP;
    TKLPG_ESondiDP SondiP;
    TKLPG_EProbenDP ProbenP;
    TKLPG_EGrundwDP GrundwP;
    TKLPG_EMSkalaDP MSkalaP;
    quint8 Dummy[16] = {};
};

// A site-plan scene list (3109, root of "Kolvex20-PSCENE" files and embedded in plans).
class TKLO_PScenen : public TSObject {
    TK_DECLARE_CLASS(TKLO_PScenen, TSObject)
public:
    void Load(TSReader& reader) override;
    qsizetype SceneCount() const { return SceneList ? SceneList->Count() : 0; }
    TKLO_PScene* Scene(qsizetype index) const { return static_cast<TKLO_PScene*>(SceneList->At(index)); }
    TKOwned<TColl> SceneList;  // of TKLO_PScene; none when stored as none
    TKLPG_ScaleP SaveScaleP;
};

// The master site plan (3110). An empty one stands in graphics of version 0.3 and older.
class TKLO_Plan : public TSObject {
    TK_DECLARE_CLASS(TKLO_Plan, TSObject)
public:
    void Load(TSReader& reader) override;
    TKOwned<TKLO_LPBrgL> BrgList;
    TKOwned<TColl> PrjList;  // of TPJO_BasicPrjParam
    TKOwned<TKLO_PScenen> Scenen;
    double Meridian = 0.0;
    TKLPG_ScaleP ScaleP;
    bool RoundEcken = false;
    double StepWide = 0.0;
    double MapScale = 0.0;
    qint32 PosX = 0;
    qint32 PosY = 0;
    bool KonfPage = false;
    bool KonfPrj = false;
    bool DPBZIgnLimit = false;
    qint16 DPBZAnWide = 0;
    bool DPBZOver = false;
    bool DPBZCenter = false;
    bool Sueden = false;  // stored from graph version 0.9 on
};

// 3100-3110; called by RegisterOldGraphicClasses.
void RegisterOldSectionClasses();
