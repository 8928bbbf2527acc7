#pragma once

// STORED FORMAT: layer packets are stored in every layer-query file. Property ids, types and
// defaults are part of it. A change needs a round-trip test.

#include "core/collections/TStringList.h"
#include "core/model/TK_Kolvex.h"

#include <QtCore/QString>

class TKClass_GraphicSign;
class TKClass_IDList;
class TKClass_SVQ_PaketGeneral;
class TKClass_SVQ_PaketThickness;
class TKClass_SVQ_ResultParams;
class TKClass_SVQ_Stockwerk;

// A layer packet (class id 762): consecutive layers classified by the layer definitions of
// LayerList form one unit, with a thickness rule, a rule for combining occurrences across
// enclosed packets, a storey restriction, a fill sign and a result. The parts are shown in the
// editor's tree in this order.
//
// Layer queries are shared, cached objects: the engine sets the run-time members for each object
// it classifies (Prepare), and the rules read the stored values without changing them.
class TKClass_SVQ_Paket : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SVQ_Paket, TK_Kolvex)
public:
    static constexpr quint8 PropPaketID = 1;
    static constexpr quint8 PropPaketName = 2;
    static constexpr quint8 ObjLayerList = 3;
    static constexpr quint8 ObjPaketThickness = 4;
    static constexpr quint8 ObjPaketGeneral = 5;
    static constexpr quint8 ObjPaketStockwerk = 6;
    static constexpr quint8 ObjPaketSign = 7;
    static constexpr quint8 ObjPaketResult = 8;

    quint16 PaketID() const { return GetPVWord16(PropPaketID); }
    void SetPaketID(quint16 Value) { SetPVWord16(PropPaketID, Value); }
    QString PaketName() const { return GetPVString(PropPaketName); }
    void SetPaketName(const QString& Value) { SetPVString(PropPaketName, Value); }
    // The ids of the layer definitions the packet combines.
    TKClass_IDList* LayerList() const;
    TKClass_SVQ_PaketThickness* PaketThickness() const;
    TKClass_SVQ_PaketGeneral* PaketGeneral() const;
    TKClass_SVQ_Stockwerk* PaketStockwerk() const;
    TKClass_GraphicSign* PaketSign() const;
    TKClass_SVQ_ResultParams* PaketResult() const;

    // Run-time members, set by the engine: the names in "$" of the result formula, and the
    // occurrences found so far in the current object.
    TStringList ExprParams;
    qint32 ActStockNr = 0;

    // --- The rules the engine applies to a run of layers of the packet.
    // Clears ExprParams and the occurrence counter; before each object.
    void Prepare();
    // Without LegeMaechtFest every thickness passes; with it the thickness (metres) must be at
    // most MaxMaecht, or at least MinMaecht. A sum of depths that equals the bound but for the
    // rounding of binary fractions (SameRealValue) passes.
    bool IsPaketMaxMaechtOK(double Thickness) const;
    bool IsPaketMinMaechtOK(double Thickness) const;
    // Some limit of the combination rule is active: enclosed packets of other ids may be
    // absorbed into a run of this packet.
    bool AllowEinSchalt() const;

    // An empty name gives 1643, an empty LayerList 4463; inside a layer query an id of LayerList
    // that is no layer definition gives 4395.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;
    // A new item of a collection receives the first free id of the collection.
    void AfterAddCollectionItem() override;
    // The sign's topic for the sign, else the packet's.
    qint32 GetHelpClassID(TK_Kolvex* referenceObject) const override;
    // The name, or message 3469 "not defined" when empty.
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 327; }
    // The two parts of the sign are no nodes of the editor's tree (sort id 0).
    void AfterInitProperties() override;

protected:
    TKClass_SVQ_Paket() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    // A copy takes the run-time members along.
    void AssignRuntime(const TK_Kolvex* source) override;
    void InitHelpClassID() override;
};
