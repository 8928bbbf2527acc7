#pragma once

// The operations of a layer query on classified layers: generalisations into packets, packet
// sequences, calculations and geothermal values, the fill signs of the work records and the two
// entry points, the layer pictures of logs and the result rows of the batch job. The runs are
// members of the layer query and the work-record operations members of the work records
// (TK_SVQ_LayerQuery.h, TK_SVQ_WorkRecords.h, implemented in TK_SVQ_LayerQueryOperations.cpp);
// this header declares their steps, in the order the runs call them.

#include <QtCore/QString>

class TKClass_IDList;
class TKClass_InputPropertiesValues;
class TKClass_KolvexObject;
class TKClass_LogLayerQueryGeothermic;
class TKClass_SVQ_Geothermic;
class TKClass_SVQ_LayerQuery;
class TKClass_TableStructure;
class TSVO_QSchichten;

// The error texts of a work record that refers to a packet or sequence the query does not hold.
QString SVQ_UnknownPaketText();
QString SVQ_UnknownFolgeText();

// --- Generalisation, on the work records of the classification of its packets.
// Each record belongs to the first packet of the generalisation (ascending ids) whose layer
// definitions hold its first fulfilled one: PaketID, and its classification result as the
// first detail. Fills GeneralPakete.
void SVQ_GeneralAssignPakete(TKClass_SVQ_LayerQuery& Query, qint32 AGeneralID, TSVO_QSchichten& Records);
// A record of the same packet (or none) as the record kept before it is merged into that one:
// its bottom, range bottom and details.
void SVQ_GeneralMergeNeighbours(TSVO_QSchichten& Records);
// From the top, the longest run of a packet's records (with the enclosed records of other
// packets) that the packet's thickness and enclosure rules allow is merged into its first
// record, which gets the next occurrence number; a run the rules or the minimum thickness
// refuse leaves its first record without packet. Raises SVQ_UnknownPaketText for a packet the
// query does not hold.
void SVQ_GeneralPaketRuns(TKClass_SVQ_LayerQuery& Query, TSVO_QSchichten& Records);
// A record whose occurrence number is not in its packet's storey list loses its packet.
void SVQ_GeneralStoreys(const TKClass_SVQ_LayerQuery& Query, TSVO_QSchichten& Records);
// The packet values of the records of packets with a result formula.
void SVQ_GeneralPaketValues(const TKClass_SVQ_LayerQuery& Query, const TKClass_TableStructure* TabStructure,
                            const TKClass_KolvexObject& SVObj, TSVO_QSchichten& Records);

// --- Profile type, on the work records of the generalisation of its sequences' packets.
// From the top, the first sequence of the list (ids in CalcFolgenList) matching the records
// from a record of a packet on, within its depth and ground-water rules, merges its span into
// the first record (FolgeID, the next occurrence number; the others' details are dropped).
void SVQ_AbfolgeMatch(TKClass_SVQ_LayerQuery& Query, const TKClass_IDList& CalcFolgenList, TSVO_QSchichten& Records);
// A record whose occurrence number is not in its sequence's storey list loses its sequence.
// Raises SVQ_UnknownFolgeText for a sequence the query does not hold.
void SVQ_AbfolgeStoreys(const TKClass_SVQ_LayerQuery& Query, TSVO_QSchichten& Records);
// Neighbours that both have no sequence are merged (bottom and range bottom).
void SVQ_AbfolgeMergeNeighbours(TSVO_QSchichten& Records);

// --- Geothermal operation, on the work records of its classification.
// The records become their parts above (0 to GW) and below (GW on) the ground-water level of
// the run, or the whole range without one, each valued by the formula of its side through the
// first fulfilled layer definition (none: without value).
void SVQ_GeothermicParts(const TKClass_SVQ_LayerQuery& Query, const TKClass_SVQ_Geothermic& Geothermic,
                         const TKClass_InputPropertiesValues* GeothermicValues,
                         const TKClass_LogLayerQueryGeothermic* GeothermicOptions, TSVO_QSchichten& Records);
// For the interval and single-log displays the parts become the depth intervals of the options
// down to the last part's bottom, each valued by the parts covering it (without
// IgnoreUnknownLayers only when they cover it all with values). False, the records dropped,
// when no interval can be prepared.
bool SVQ_GeothermicIntervalls(TKClass_LogLayerQueryGeothermic* GeothermicOptions, TSVO_QSchichten& Records);
