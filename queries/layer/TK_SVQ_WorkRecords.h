#pragma once

#include <QtCore/QList>
#include <QtCore/QtGlobal>

#include <memory>
#include <vector>

class TKClass_IDList;
class TKClass_Record;
class TKClass_SVQ_Layer;
class TKClass_SVQ_LayerQuery;

// The work records of a layer-query run: plain objects made by the classification run for the
// layers of one object and kept in a list the caller owns. Every collection here owns its items.

// The classification result of one record: the layer record, its depths, the first fulfilled
// layer definition, packet or sequence (0 none), whether it was the only one, and its value.
struct TSVO_KLQExecuteResult {
    TKClass_Record* PLayerRecord = nullptr;   // not owned
    double SHG = 0.0;
    double SLG = 0.0;
    quint16 MainID = 0;
    bool Unique = false;
    double ExprValue = 0.0;
    bool ExprError = false;
};

// One result as an item of a detail list: all zero, unique and without value.
struct TSVO_KLQExeResult {
    TSVO_KLQExecuteResult KLQExecuteResult{nullptr, 0.0, 0.0, 0, true, 0.0, true};
};

// The result of one layer definition on a record: preparation or evaluation failed (LayerErr),
// the record fulfils it (LayerTrue), and the value of its result formula (none: ExprErr).
struct TSVQ_CalculatedSingleLayer {
    quint16 LayerID = 0;
    bool LayerErr = false;
    bool LayerTrue = false;
    bool ExprErr = true;
    double ExprValue = 0.0;
};

// The conditions found true on a record (in evaluation order; 0 for the reference to condition
// id 0) and one result per layer definition evaluated, in the order of the run's definitions.
class TSVQ_CalculatedLayers {
public:
    QList<qint32> TrueClausels;
    std::vector<TSVQ_CalculatedSingleLayer> CalculatedLayers;

    // The number of fulfilled entries.
    qsizetype TrueCount() const;
    // Empties both lists.
    void Clear();
};

// One layer of an object (or, after the operations on classified layers, one merged run of
// layers) with its depths, the part inside the requested depth window and its results.
class TSVO_QSSchicht {
public:
    TKClass_Record* PLayerRecord = nullptr;   // not owned
    qint32 RECID = 0;
    double HG = 0.0;
    double LG = 0.0;
    double RangeHG = 0.0;
    double RangeLG = 0.0;
    bool IsSub = false;
    // A sub-layer record without a top (bottom) of its own: the main layer's is used.
    bool HGTCalc = false;
    bool LGTCalc = false;
    TSVQ_CalculatedLayers CalcLay;
    // Set by the operations on classified layers: packet, details, occurrence number, value of
    // the packet or calculation, sequence and geothermal values.
    quint16 PaketID = 0;
    std::vector<TSVO_KLQExeResult> GenDetails;
    qint32 StockNr = 0;
    double PaketExprValue = 0.0;
    bool PaketExprError = true;
    quint16 FolgeID = 0;
    double GeothermicValue = 0.0;
    double GeothermicValueText = 0.0;
    bool GeothermicValueError = true;

    // LG minus HG.
    double Thickness() const { return LG - HG; }
    // Some fulfilled entry has its id in the list.
    bool IsOneTrueLayerIDInList(const TKClass_IDList& IDs) const;
    // At least one entry is fulfilled and every fulfilled entry has its id in the list.
    bool AllTrueLayerIDsInList(const TKClass_IDList& IDs) const;
    // The layer definition of the first fulfilled entry; none when no entry is fulfilled or the
    // query has no definition of its id. Not owned.
    TKClass_SVQ_Layer* FirstTrueLayer(const TKClass_SVQ_LayerQuery& Query) const;
    // The record, its depths and the first fulfilled entry: its id, whether it is the only one,
    // and its value; without one MainID 0, unique and without value.
    void GetExecuteResult(TSVO_KLQExecuteResult& Result) const;
};

// A main layer with its sub-layers in table order.
class TSVO_QMSchicht {
public:
    TSVO_QMSchicht();

    std::unique_ptr<TSVO_QSSchicht> MSchicht;
    std::vector<std::unique_ptr<TSVO_QSSchicht>> SubSchichten;

    // HG and RangeHG of the main layer become the top, LG and RangeLG the bottom.
    void SetHGLG(double Top, double Bottom);
    // RangeLG minus RangeHG of the main layer.
    double RangeMaecht() const;
};

// The work records of one object, top down in the order of the layer table.
class TSVO_QSchichten {
public:
    std::vector<std::unique_ptr<TSVO_QMSchicht>> Schichten;

    qsizetype Count() const { return qsizetype(Schichten.size()); }
    TSVO_QMSchicht* Item(qsizetype Index) const { return Schichten.at(size_t(Index)).get(); }
    // Appends the record and returns it (owned by the list).
    TSVO_QMSchicht* Add(std::unique_ptr<TSVO_QMSchicht> Record);
    // Moves every record of the other list to the end of this one; the other list is empty
    // afterwards.
    void AddFrom(TSVO_QSchichten& Other);
};
