#pragma once

// STORED FORMAT: a layer-query file (*.KLQ) is the class stream of this object under the header
// "Kolvex-KLQOBJECT" 9.0 (old stream class id 3627). Property ids and types are part of it. A
// change needs a round-trip test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"
#include "db/project/PJ_Services.h"
#include "queries/layer/KolvexLayerQueryServices.h"

#include <QtCore/QString>

#include <functional>

class TKClass_IDList;
class TKClass_InputPropertiesValues;
class TKClass_KolvexObject;
class TKClass_LogLayerQueryGeothermic;
class TKClass_KolvexTree;
class TKClass_Record;
class TKClass_SVQ_Calculation;
class TKClass_SVQ_Clausel;
class TKClass_SVQ_Definitions;
class TKClass_SVQ_Execute;
class TKClass_SVQ_Folge;
class TKClass_SVQ_Geothermic;
class TKClass_SVQ_Layer;
class TKClass_SVQ_Operation;
class TKClass_SVQ_Paket;
class TKClass_Table;
class TKClass_TableStructure;
class TPJO_Database;
class TSortedInt16Coll;
class TStringList;
class TSVO_LayerPics;
class TSVO_QSchichten;
class TSVO_QSSchicht;
class TSVQ_Classification;
struct TSVQ_GroundWaterLevels;

// A temporary operation of a run (a classification or generalisation the layer query added for
// it): when the guard ends, also when the run fails or raises, the operation is removed from its
// collection and freed, so it is never saved with the file. Empty when nothing was added. The
// guard must end before its layer query.
class TSVQ_TempOperation {
public:
    TSVQ_TempOperation() = default;
    // Takes charge of an operation that is an item of its collection.
    explicit TSVQ_TempOperation(TKClass_SVQ_Operation* Operation)
        : FOperation(Operation)
    {
    }
    ~TSVQ_TempOperation() { Release(); }
    TSVQ_TempOperation(TSVQ_TempOperation&& Other) noexcept;
    TSVQ_TempOperation& operator=(TSVQ_TempOperation&& Other) noexcept;
    TSVQ_TempOperation(const TSVQ_TempOperation&) = delete;
    TSVQ_TempOperation& operator=(const TSVQ_TempOperation&) = delete;

    // The operation, owned by its collection; none for an empty guard.
    TKClass_SVQ_Operation* Operation() const { return FOperation; }
    explicit operator bool() const { return FOperation != nullptr; }
    // Removes and frees the operation now; the guard is empty afterwards.
    void Release();

private:
    TKClass_SVQ_Operation* FOperation = nullptr;   // not owned: an item of its collection
};

// A layer query (class id 857), the root of a layer-query file: the object type whose layers it
// classifies, the sign library of its fill signs, the time of its last save, its definitions
// (conditions, layer definitions, packets, sequences) and its execute part (classifications,
// generalisations, profile types, calculations, geothermal operations). It answers the checks
// its parts ask of it, lists and finds its operations, creates the temporary operations of runs
// and records executions in the project database.
//
// Layer queries are shared, cached objects: the run-time members change with every run, so runs
// on one query never overlap.
class TKClass_SVQ_LayerQuery : public TK_Kolvex, public IKolvexStream, public IKolvexLayerQuery {
    TK_DECLARE_CLASS(TKClass_SVQ_LayerQuery, TK_Kolvex)
public:
    static constexpr quint8 PropObjectTypeDesc = 1;
    static constexpr quint8 PropSignDesc = 2;
    static constexpr quint8 PropModifyTimeStamp = 3;
    static constexpr quint8 ObjDefinitions = 4;
    static constexpr quint8 ObjExecute = 5;

    // The descriptor of the object type whose layers are classified ("K1BORLOG").
    QString ObjectTypeDesc() const override { return GetPVString(PropObjectTypeDesc); }
    void SetObjectTypeDesc(const QString& Value) { SetPVString(PropObjectTypeDesc, Value); }
    // The sign library of all fill signs of the query.
    QString SignDesc() const { return GetPVString(PropSignDesc); }
    void SetSignDesc(const QString& Value) { SetPVString(PropSignDesc, Value); }
    // The time of the last save (date-time value), set by the layer-query editor.
    double ModifyTimeStamp() const { return GetPVTDateTime(PropModifyTimeStamp); }
    void SetModifyTimeStamp(double Value) { SetPVTDateTime(PropModifyTimeStamp, Value); }
    TKClass_SVQ_Definitions* Definitions() const;
    TKClass_SVQ_Execute* Execute() const;

    // Run-time members, created with the object and freed with it: the file the query was
    // loaded from, the layer-definition ids of the current classification run and the packet ids
    // of the current generalisation run (ascending, no duplicates), the ground-water level of the
    // current object (GW in metres, 0 without one) and whether the query is a syntax check.
    QString SourceFile;
    TKOwned<TSortedInt16Coll> ClassLayers;
    TKOwned<TSortedInt16Coll> GeneralPakete;
    bool HasGW = false;
    double GW = 0.0;
    bool IsSyntax = false;

    // --- Look-ups by id (property 1 of the items); none for an unknown id.
    TKClass_SVQ_Clausel* FindClausel(qint32 ID) const;
    TKClass_SVQ_Layer* FindLayer(qint32 ID) const;
    TKClass_SVQ_Paket* FindPaket(qint32 ID) const;
    TKClass_SVQ_Folge* FindFolge(qint32 ID) const;
    TKClass_SVQ_Operation* FindClassification(qint32 ID) const;
    TKClass_SVQ_Operation* FindGeneralisation(qint32 ID) const;
    TKClass_SVQ_Operation* FindProfileType(qint32 ID) const;
    TKClass_SVQ_Calculation* FindCalculation(qint32 ID) const;
    TKClass_SVQ_Geothermic* FindGeothermic(qint32 ID) const;

    // The layer table that layer queries read for the object type (GetLayerQueryTableDescriptor
    // of the object-type definitions); empty without definitions or table.
    QString LayerTabDesc() const override;
    // Customer object types, compared ignoring case: "K1BORLOG"; "WRUISAG"; "PRADSTV2";
    // "ABDBVOSK" or "AWTHXVN".
    bool QueryK1BORLOG() const;
    bool QueryUIS() const;
    bool QueryDOSV() const;
    bool QueryVOSK() const;
    // Expands the tree nodes of the query, its definitions and its execute part.
    void ExpandNodesForEdit();

    // --- Consistency checks of the parts.
    // Some layer-definition or result formula refers to the condition (AddClassificationParams-
    // ToList of all definitions, condition references only).
    bool ClassificationParamsHasThisID(quint16 AnID) override;
    // The message of CheckLayerFormula's code: 4378 (the id is no number), 4379 (no condition of
    // the id) and 4380 (a variable the object type does not know), each naming the parameter;
    // 4381 (the formula does not build), 4382 (it does not calculate); empty when it is correct.
    QString GetLayerDefSyntaxMsg(const QString& Inhalt) override;
    bool CheckLayerIDList(const QString& IDs) override;
    bool CheckPaketIDList(const QString& IDs) override;
    bool CheckFolgeIDList(const QString& IDs) override;
    // Each part of the text (trimmed, empty ones dropped) must be an integer, else the
    // conversion error is raised; the packet of that id (none: skipped) is prepared and its layer
    // definitions join one set. False with PaketName the name of the packet that brings a
    // definition a second time; otherwise true with PaketName empty.
    bool CheckGeneralSchichtIDs(const QString& IDs, QString& PaketName) override;
    bool HasLayerWithSearchMain(const QString& IDs, QString& LayerID) override;
    bool IsThisLayerIDInSubLayerDef(quint16 AnID, QString& LayerID) override;
    // The reason codes, the first use found in the order of their numbers. A member list of the
    // single id 0 ("all") is no use.
    qint32 CanDeleteThisLayerID(quint16 AnID) override;
    qint32 CanDeleteThisGeneralID(quint16 AnID) override;
    qint32 CanDeleteThisPaketID(quint16 AnID) override;
    qint32 CanDeleteThisFolgeID(quint16 AnID) override;

    // --- Operation listings.
    // The name of the operation of the kind; empty for an unknown id.
    QString GetOperationName(TSVQ_LayerQueryOperation Kind, qint32 ID) const;
    // Appends "name [id]" of every operation of the kind (calculations of the filter; a kind
    // beyond the calculations lists the geothermal operations) between BeginUpdate and EndUpdate;
    // the list is not cleared.
    void GetOperations(TSVQ_LayerQueryOperation Kind, TStringList& List, TSVQ_CalculationBasis CalculationBasis) const;
    // The id of the first operation of the kind whose name equals the text ignoring case; -1
    // when there is none.
    qint32 GetOperationID(TSVQ_LayerQueryOperation Kind, const QString& Name) const;

    // --- Temporary operations of runs.
    // A classification of the layer definitions of the generalisation's packets (all packets
    // for the member list 0), ascending without duplicates; the packets are prepared and their
    // ExprParams hold the "$" names of their result formulas. Empty for an unknown id.
    TSVQ_TempOperation CreateTempGeneralClass(qint32 GeneralID);
    // A generalisation of the packets of the profile type's sequences (all sequences for the
    // member list 0), ascending without duplicates and without the indirect entry 0; each
    // sequence's id is appended to CalcFolgenList and its occurrence counter reset. Empty for an
    // unknown id.
    TSVQ_TempOperation CreateTempAbfolgeGeneral(qint32 ProfileTypeID, TKClass_IDList& CalcFolgenList);
    // A classification of the one layer definition.
    TSVQ_TempOperation CreateTempSingleLayerClass(quint16 LayerID);
    // GeneralPakete becomes the packet ids of the generalisation (all packets for the member
    // list 0); empty for an unknown id.
    void CreateGeneralPaketeList(qint32 GeneralID);

    // --- The one-condition query of logs and data checks.
    // Fills a new, empty query: the object type and sign library, condition 1 on the field with
    // the search codes, layer definition 1 "$1:" with the vector fill of the sign index (second
    // index 0) in the colours, and classification 1 of that definition, all named AName.
    void MakeSingleClausel(const QString& ADescriptor, const QString& ASignDesc, const QString& AFld,
                           const QString& AName, const QString& ADef, quint16 ALayerSignIdx, qint32 ALayerSignCol,
                           qint32 ALayerSignBCol);

    // --- Records of an execution.
    // Appends the description rows of the operation to the table (structure KLQDESC), each under
    // the execution id: one per layer definition of a classification, packet of a generalisation
    // or sequence of a profile type (RES_EXPR empty for sequences), one for a calculation with
    // RES_ID its BasisID and no RES_GUID, none for a geothermal operation.
    void GetResultDescriptions(TSVQ_LayerQueryOperation Kind, qint32 OperationID, qint32 AKLQID,
                               TKClass_Table& Table) const;
    // Records the execution in the project tables KLQ_EXECUTE (one row: id, SourceFile, the
    // kind, the operation's id and name, comment, options, today "dd.mm.yyyy" and now "hh:mm")
    // and KLQ_RESDESC (the description rows). FreeID, one above the largest id, is drawn in the
    // write transaction that inserts both; when another execution took it meanwhile the
    // transaction is rolled back and the next id tried. A table whose structure the database
    // does not offer is skipped; without either nothing is written and FreeID is 0.
    void AddKLQInfoToDatabase(TPJO_Database& ADatabase, TSVQ_LayerQueryOperation Kind, qint32 OperationID,
                              const QString& AComment, qint32 AOpt, qint32& FreeID) const;

    // --- Classification engine (TK_SVQ_LayerQueryEngine.cpp). A formula holds parameters:
    // condition references "$" + id + ":" (true as "(1=1)", false as "(1=0)"; id 0 is always
    // true), variables "$" + name + "$" (a field of the layer record or a variable of the object
    // type, as the object's macro translation reads it) and null-tolerant comparisons of a
    // numeric variable "$name[NULL>=5]$" (true when the value is empty or the comparison holds).
    //
    // The parameters of the formula, each once (ignoring case), appended in formula order; with
    // IDsOnly only condition references. A parameter runs from a "$" to the nearer of the next ":"
    // and the next "$".
    static void AddLayerParamsToList(const QString& Inhalt, TStringList& ParamList, bool IDsOnly);
    // The parameter begins with "$", holds no second "$" and ends with its first ":".
    static bool IsClauselID(const QString& S);
    // The integer between the first and the last character; -1 when that is no integer.
    static qint32 GetClauselID(const QString& S);
    // The syntax check against a dummy object of the query's object type: 1 a condition id that
    // is no number, 2 a condition that does not exist, 3 a variable the translation does not
    // know (ErrorParam names the first failing parameter), 4 the formula does not build, 5 it
    // does not calculate; 0 when it is correct, also when the object type has no layer table.
    qint32 CheckLayerFormula(const QString& Inhalt, QString& ErrorParam);
    // The parameters of the layer-definition and result formulas of the classification (0: of all
    // layer definitions, in collection order); each definition with a result formula learns
    // whether it reads the top or bottom depth (ExprHasDepthF, ExprHasDepthT).
    void AddClassificationParamsToList(qint32 AClassID, TStringList& ParamList, bool IDsOnly);
    // ClassLayers becomes the classification's layer definitions (all for the member list 0)
    // and the definitions their sub-layer rules name; empty for an unknown classification.
    void CreateClassLayerList(qint32 AClassID);
    // Prepares a run on the object: the ground-water level of the table (HasGW, GW), the
    // conditions and ClassLayers. Nothing while a run on the query is going on.
    void SVQ_PrepareClassification(TKClass_KolvexObject& SVObj, qint32 AClassID, const QString& TabDesc);
    // Appends the work record of the layer record (its range RangeHG to RangeLG with HasRange,
    // else its own depths) and, in a depth-numbered table, the work records of its sub-layers.
    void SVQ_AddSchichtToQSchichten(const TKClass_KolvexObject& SVObj, const TKClass_Table& LayerTable,
                                    TKClass_Record* TheDS, double RangeHG, double RangeLG, bool HasRange,
                                    TSVO_QSchichten& TheSchichten) const;
    // The classification run over the layer table of the object: klqce_opid for an unknown
    // classification, klqce_loctype for an object of another type, klqce_tabs for a table
    // without structure, klqce_calc when a record's evaluation failed (the work records are kept)
    // or when a run on the query is going on already (then nothing is touched). With RangeCheck
    // the main layers within Von to Bis (all with Auto) become work records with their part of
    // the window; without it LayerRecord alone, or every main layer. Appends to TheSchichten.
    TSVQ_ClassError SVQ_INT_CalcClassificationSchichten(TKClass_KolvexObject& SVObj, qint32 AClassID,
                                                        const TKClass_Table& LayerTable, TKClass_Record* LayerRecord,
                                                        bool RangeCheck, double Von, double Bis, bool Auto,
                                                        TSVO_QSchichten& TheSchichten);
    // Evaluates every work record of the prepared list, then the sub-layer rules and the
    // classification's member list. More than one main record shows the progress window. False
    // when a record's evaluation failed, or (touching nothing) while a run is going on.
    bool SVQ_CalcClassificationForSchichten(const TKClass_KolvexObject& SVObj, qint32 AClassID,
                                            const TKClass_TableStructure& TabStructure, TSVO_QSchichten& TheSchichten);
    // The parameter values of one work record: ParamList becomes "parameter" TAB value for every
    // parameter of the classification, the record's true conditions go to its TrueClausels.
    // SyntaxError stays set when a parameter could not be prepared (a condition id that is no
    // number, an unknown condition, or its field missing in the table); the entries after it
    // keep no value.
    void SVQ_INT_PrepareClassificationParamsForQSSchicht(const TKClass_KolvexObject& SVObj, qint32 AClassID,
                                                         const TKClass_TableStructure& TabStructure,
                                                         TStringList& ParamList, TSVO_QSSchicht& TheQS,
                                                         bool& SyntaxError);
    // Evaluates the run's layer definitions on the work record (its results replaced): one entry
    // each, fulfilled as its layer kind, ground-water rule and formula say, with its result
    // value. True when the preparation and every formula of the record evaluated.
    bool SVQ_INT_CalcClassificationForQSSchicht(const TKClass_KolvexObject& SVObj, qint32 AClassID,
                                                const TKClass_TableStructure& TabStructure, TSVO_QSSchicht& QSSchicht);
    // A classification run on the query is going on (the progress window's event processing may
    // ask for another one, which is refused).
    bool Running() const { return FRunning; }
    // The ground-water level of the current run (HasGW, GW) as the rules of layer definitions and
    // sequences read it.
    TSVQ_GroundWaterLevels RunGroundWaterLevels() const;

    // --- Operations on classified layers (TK_SVQ_LayerQueryOperations.cpp). Each starts with a
    // classification run and appends its work records to TheSchichten; the temporary operations
    // it creates are removed when it ends. klqce_opid for an unknown operation; a failed run
    // gives its result and stops, klqce_calc goes on.
    //
    // Generalisation: consecutive layers of one packet of the generalisation form one record
    // (PaketID, the layers' results as details), runs of a packet absorb enclosed packets as far
    // as its rules allow, numbered by occurrence (StockNr); a run breaking the thickness or storey
    // rules loses its packet. The packet values are computed. An unknown packet on a record
    // raises "IGECLPAKID".
    TSVQ_ClassError SVQ_INT_CalcGeneralSchichten(TKClass_KolvexObject& SVObj, qint32 AGeneralID,
                                                 const TKClass_Table& LayerTable, bool RangeCheck, double Von,
                                                 double Bis, bool Auto, TSVO_QSchichten& TheSchichten);
    // Profile type: over the records of the generalisation of its sequences' packets, each span
    // matching a sequence (the first in the listed order) becomes one record with FolgeID and
    // StockNr; storeys as for packets; neighbours without sequence merge. An unknown sequence on
    // a record raises "IGECLFLGID".
    TSVQ_ClassError SVQ_INT_CalcAbfolgeSchichten(TKClass_KolvexObject& SVObj, qint32 AAbfolgeID,
                                                 const TKClass_Table& LayerTable, bool RangeCheck, double Von,
                                                 double Bis, bool Auto, TSVO_QSchichten& TheSchichten);
    // Geothermal operation: the layers of its classification split at the ground-water level,
    // each part valued by the formula of its side (with the input values GeothermicValues); for
    // the interval and single-log displays of the options (none: per layer) the depth intervals
    // become the records, valued by the parts that cover them. klqce_params when no interval can
    // be prepared.
    TSVQ_ClassError SVQ_INT_CalcGeothermicSchichten(TKClass_KolvexObject& SVObj, qint32 AGeothermicID,
                                                    const TKClass_InputPropertiesValues* GeothermicValues,
                                                    TKClass_LogLayerQueryGeothermic* GeothermicOptions,
                                                    const TKClass_Table& LayerTable, TKClass_Record* LayerRecord,
                                                    bool RangeCheck, double Von, double Bis, bool Auto,
                                                    TSVO_QSchichten& TheSchichten);
    // Calculation over all layers of the table: one summary record whose details are the results
    // of the layers (layer basis) or packets (packet basis) and whose value is the formula over
    // the details of BasisID; for the geothermal basis the records of the geothermal operation
    // over the whole profile (down to 100 m), the first carrying the value. The
    // multi-classification basis is not computed here: klqce_opid.
    TSVQ_ClassError SVQ_INT_CalcCalculationSchichten(TKClass_KolvexObject& SVObj, qint32 ACalculationID,
                                                     const TKClass_Table& LayerTable, TSVO_QSchichten& TheSchichten);
    // The layer pictures of a classification, generalisation, profile type or geothermal
    // operation within the window (all with Auto), each with its fill sign; pictures of packets,
    // sequences and geothermal results carry their parameter record (KLQParams, also their
    // LayerRecord). klqce_opid for another kind; on an error (klqce_calc included) no picture is
    // added.
    TSVQ_ClassError SVQ_CalcClassificationSign(TKClass_KolvexObject& SVObj, TSVQ_LayerQueryOperation OpType,
                                               const TKClass_Table& LayerTable, double Von, double Bis, bool Auto,
                                               qint32 AOperationID,
                                               const TKClass_InputPropertiesValues* OperationParams,
                                               TKClass_LogLayerQueryGeothermic* GeothermicOptions,
                                               TSVO_LayerPics& ResDINPic);
    // Appends one row per record of the operation over all layers (a calculation for kinds
    // beyond the profile types) to ResTab in the layout of KLQLAYER: PRJ_ID (not with
    // qlcop_Memas), LOCID, RECID, KLQ_ID, the depths and thickness, RES_ID, RES_VALUE and RES_ERR
    // (1 when more than one result held, which sets HasNotUniqueIDS); sub-layers of a
    // classification get rows of their own unless qlcop_WithoutSubLayers. False without rows
    // when the run failed; true only when it gave klqce_OK.
    bool SVQ_CalcOperationLayer(TKClass_KolvexObject& SVObj, TSVQ_LayerQueryOperation OpType,
                                const TKClass_Table& LayerTable, qint32 AOperationID, const QString& PrjID,
                                qint32 KLQ_ID, TKClass_Table& ResTab, TSVQ_CalculationOptions Options,
                                bool& HasNotUniqueIDS);

    // The fields and variables offered to the formula editor, built by the object-type
    // definitions: the layer table, the object type's table of type 18, the head tables and the
    // layer variables (type 1).
    void FillFieldTreeView(TKClass_KolvexTree& Tree) const;

    // --- The preview of one layer (TK_SVQ_LayerQuery_Preview.cpp).
    // Prepares the classification for the object and its layer table, classifies the layer
    // record (counting from 1, with the layer id of the record lookup) and its sub-layers and
    // gives the sign table, the fill of the main layer's result and one result record per layer,
    // the main layer's first. False (Result empty) for an unknown classification, a missing
    // table or record, or while a run on the query is going on.
    bool ClassifyLayerWithSubLayers(TKClass_KolvexObject& SVObj, qint32 ClassificationID, const QString& LayerTableDesc,
                                    qint32 RecordNumber, qint32 LayerID,
                                    IKolvexSystemQueries::TLayerClassification& Result);

    // --- Previous version (TK_SVQ_LayerQuery_Conv.cpp).
    // Fills the new, empty query from the previous-version tree: the query, conditions, layer
    // definitions, packets, sequences, classifications, generalisations, profile types and
    // calculations, each item with its previous id, in its previous order. An id list with a
    // part that is no whole number raises the conversion error.
    void CONV3TO5(const TSVQ_Classification& V3);

    // --- Stream file.
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;
    // Checks the header (1633 another identifier, 1627 a newer version than 9.0): a version-9
    // file is read with Unicode texts whatever mode the caller reads in, a version-8 file with
    // 8-bit texts, an older file is converted by the installed conversion
    // (SetSVQ_PreviousVersionConversion; without one 10464). The caller's text mode is back
    // afterwards, also on failure.
    void LoadKolvexClassFromStream(QIODevice* stream) override;

    // Message 2099 "Layer query definition".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 22; }

protected:
    TKClass_SVQ_LayerQuery() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void FreeRuntimeFields() override;
    // A copy takes the file and the syntax flag along.
    void AssignRuntime(const TK_Kolvex* source) override;
    void InitHelpClassID() override;

private:
    // The operations collection of the kind; a kind beyond the calculations is the geothermal
    // operations. Classifications, generalisations and profile types only: none otherwise.
    TK_Kolvex* OperationCollection(TSVQ_LayerQueryOperation Kind) const;
    // Steps of the run without the running check.
    void PrepareRun(TKClass_KolvexObject& SVObj, qint32 AClassID, const QString& TabDesc);
    bool CalcForSchichten(const TKClass_KolvexObject& SVObj, qint32 AClassID, const TKClass_TableStructure& TabStructure,
                          TSVO_QSchichten& TheSchichten);
    void ApplySubLayerRules(TSVO_QSchichten& TheSchichten) const;
    void ApplyMemberList(qint32 AClassID, TSVO_QSchichten& TheSchichten) const;

    bool FRunning = false;
};

// The conversion of a previous-version layer query (the tree of a file below version 8) into
// the layer query, which holds its defaults when the conversion starts. The loader calls the
// installed one; none installed: such files are refused with 10464.
using TSVQ_PreviousVersionConversion =
    std::function<void(TKClass_SVQ_LayerQuery& Query, const TSVQ_Classification& Previous)>;
// The library's conversion: CONV3TO5 of the query.
void SVQ_ConvertPreviousVersion(TKClass_SVQ_LayerQuery& Query, const TSVQ_Classification& Previous);
// Installs the conversion (an empty one removes it) and returns the one installed before.
TSVQ_PreviousVersionConversion SetSVQ_PreviousVersionConversion(TSVQ_PreviousVersionConversion Conversion);
