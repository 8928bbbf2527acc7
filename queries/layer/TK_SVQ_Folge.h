#pragma once

// STORED FORMAT: packet sequences are stored in every layer-query file. Property ids, types and
// defaults are part of it. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_GraphicSign;
class TKClass_IDList;
class TKClass_SVQ_FolgeDepth;
class TKClass_SVQ_GroundWater;
class TKClass_SVQ_ResultParams;
class TKClass_SVQ_Stockwerk;
struct TSVQ_GroundWaterLevels;

// A packet sequence (class id 768): the ordered packet ids of PaketList (0 an indirect entry
// standing for any run of packets the sequence does not contain), with a depth rule, a
// ground-water rule, a restriction to series numbers, a fill sign and a result of which only
// the result code is used. The editor's tree shows the parts but the result.
class TKClass_SVQ_Folge : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_Folge, TK_Kolvex)
public:
    static constexpr quint8 PropFolgeID = 1;
    static constexpr quint8 PropFolgeName = 2;
    static constexpr quint8 ObjPaketList = 3;
    static constexpr quint8 ObjFolgeDepth = 4;
    static constexpr quint8 ObjFolgeGroundWater = 5;
    static constexpr quint8 ObjFolgeStockwerk = 6;
    static constexpr quint8 ObjFolgeSign = 7;
    static constexpr quint8 ObjFolgeResult = 8;

    quint16 FolgeID() const { return GetPVWord16(PropFolgeID); }
    void SetFolgeID(quint16 Value) { SetPVWord16(PropFolgeID, Value); }
    QString FolgeName() const { return GetPVString(PropFolgeName); }
    void SetFolgeName(const QString& Value) { SetPVString(PropFolgeName, Value); }
    TKClass_IDList* PaketList() const;
    TKClass_SVQ_FolgeDepth* FolgeDepth() const;
    TKClass_SVQ_GroundWater* FolgeGroundWater() const;
    TKClass_SVQ_Stockwerk* FolgeStockwerk() const;
    TKClass_GraphicSign* FolgeSign() const;
    TKClass_SVQ_ResultParams* FolgeResult() const;

    // Run-time member, set by the engine: the occurrences found so far in the current object.
    qint32 ActStockNr = 0;

    // --- The rules the engine applies to a span of packets from Top to Bottom (metres).
    // The depth rule of FolgeDepth.
    bool DepthOK(double Top, double Bottom) const;
    // The ground-water rule: true with qlw_egal; otherwise against the object's level
    // (TSVQ_GroundWaterLevels::HighestLevel, 0 when the object has none): qlw_oben the bottom at
    // most the level, qlw_unten the top at least the level, qlw_zwischen the level within the
    // span, bounds included.
    bool GroundWaterOK(const TSVQ_GroundWaterLevels& Levels, double Top, double Bottom) const;

    // An empty name gives 1643, fewer than two entries 4513, an indirect entry (0) first or last
    // 4514; inside a layer query an entry that is no packet gives 4515 with its id.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;
    // A new item of a collection receives the first free id of the collection.
    void AfterAddCollectionItem() override;
    // The sign's topic for the sign, else the sequence's.
    qint32 GetHelpClassID(TK_Kolvex* referenceObject) const override;
    // The name, or message 3469 "not defined" when empty.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 252; }
    // The two parts of the sign are no nodes of the editor's tree (sort id 0).
    void AfterInitProperties() override;

protected:
    TKClass_SVQ_Folge() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    // A copy takes the run-time member along.
    void AssignRuntime(const TK_Kolvex* source) override;
    void InitHelpClassID() override;
};
