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
    void InitHelpClassID() override;
};
