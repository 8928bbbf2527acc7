#pragma once

#include <QtCore/QList>
#include <QtCore/QtGlobal>

#include <memory>
#include <vector>

class TKClass_IDList;
class TKClass_KolvexObject;
class TKClass_Record;
class TKClass_SVQ_Geothermic;
class TKClass_SVQ_Layer;
class TKClass_SVQ_LayerQuery;
class TKClass_SVQ_Paket;
class TKClass_TableStructure;
class TStringList;
struct TDIN_Sign;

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
    // The packet result: the packet, the depths, unique unless some detail is not, and the packet
    // or calculation value. No layer record.
    void GetGeneralResult(TSVO_KLQExecuteResult& Result) const;
    // The sequence result: the sequence, the depths, for a record with a sequence unique unless
    // some detail is not (else unique), and no value. No layer record.
    void GetFolgeResult(TSVO_KLQExecuteResult& Result) const;

    // --- Details (operations on classified layers).
    // Appends the classification result (the packet result) of the other record as a detail.
    void AddExecuteResultToGenDetails(const TSVO_QSSchicht& Other);
    void AddGeneralResultToGenDetails(const TSVO_QSSchicht& Other);
    // Moves every detail of the other record to the end of this record's details.
    void MoveGenDetails(TSVO_QSSchicht& Other);

    // --- Packet and calculation values (TK_SVQ_LayerQueryOperations.cpp).
    // The value of the packet's result formula over the details: PaketExprValue and
    // PaketExprError, set from 0 and with error; each "$" name of the packet's ExprParams becomes
    // the aggregate of its detail values ("$%MAECHT@SUM$": the summed thickness), a name without
    // values or unknown stays. TabStructure is the structure of the layer records (none: no
    // field names).
    void CalcPaketExpression(const TKClass_SVQ_LayerQuery& Query, const TKClass_TableStructure* TabStructure,
                             const TKClass_KolvexObject& SVObj, const TKClass_SVQ_Paket& Paket);
    // The values of the name over the details of the packet's layer definitions (or packets):
    // the variable COUNT the bottom of each, a layer variable of the object type its value code
    // (2 thickness, 15 top, 16 bottom, 17 and 18 top and bottom as level, 38 the result value),
    // a numeric field after the bottom-depth field its value in the detail's layer record.
    // False when the name is none of these.
    bool GetGenDetailValues(const TKClass_SVQ_LayerQuery& Query, const TKClass_TableStructure* TabStructure,
                            const TKClass_KolvexObject& SVObj, const TKClass_SVQ_Paket& Paket, const QString& Name,
                            bool IsVariable, QList<double>& Values) const;
    // The aggregation (ignoring case) of the values: MEAN, MIN, MAX, SUM, anything else the
    // first value. The values must not be empty.
    static double CalcGenDetailValue(const QList<double>& Values, const QString& Aggregation);

    // --- Fill signs (TK_SVQ_LayerQueryOperations.cpp); each ends with MakeResultSign.
    // A style per fulfilled layer definition (at most four); the layer record's three values
    // after the fields of the structure become the ids and the names of the fulfilled
    // definitions (joined by "; ") and the first one's result value (4 decimals), also in the
    // record's layer-description tag.
    void GetClassSign(const TKClass_SVQ_LayerQuery& Query, const TKClass_TableStructure* TabStructure,
                      TDIN_Sign& Sign) const;
    // The packet's (sequence's) style; the parameter record becomes 0 the id, 1 the name, 2 the
    // packet value (4 decimals; empty for sequences), 3 and 4 top and bottom, 5 and 6 both as
    // level below the elevation AbsAnsatz, 7 the thickness (2 decimals each).
    void GetGeneralSign(const TKClass_SVQ_LayerQuery& Query, TDIN_Sign& Sign, double AbsAnsatz,
                        TKClass_Record& Params) const;
    void GetFolgeSign(const TKClass_SVQ_LayerQuery& Query, TDIN_Sign& Sign, double AbsAnsatz,
                      TKClass_Record& Params) const;
    // The legend's style for the geothermal value; position 2 of the parameter record is
    // GeothermicValueText, position 1 empty.
    void GetGeothermicSign(const TKClass_SVQ_Geothermic& Geothermic, TDIN_Sign& Sign, double AbsAnsatz,
                           TKClass_Record& Params) const;
    // The next style (quality 1) unless StyleCount is 4 already; StyleCount and SignCount grow.
    static void AddOneStyle(qint32 SignNo, quint32 SignColor, quint32 BackColor, TDIN_Sign& Sign, int& StyleCount);
    // Qualities 3, 3 for two styles, 3, 4, 4 for three, 4, 4, 4, 4 for four; then empty styles
    // (no sign, white background) up to four.
    static void MakeResultSign(TDIN_Sign& Sign);

private:
    // Clears the record and writes positions 3 to 7.
    void SetParamDepths(double AbsAnsatz, TKClass_Record& Params) const;
    bool SomeDetailNotUnique() const;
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
