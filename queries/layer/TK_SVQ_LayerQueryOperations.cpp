// The operations of a layer query on classified layers: generalisation, packet sequences,
// calculations and geothermal values over the work records of a classification run, the values
// and fill signs of the work records, and the layer pictures and result rows of one object.
#include "queries/layer/TK_SVQ_LayerQueryOperations.h"

#include "config/TK_InputPropertiesValues.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "config/TK_ObjectTypeVars.h"
#include "core/collections/TK_Coll.h"
#include "core/collections/TStringList.h"
#include "core/messages/EKolvexError.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/util/FloatText.h"
#include "core/util/GeometryUtils.h"
#include "core/util/MacroTexts.h"
#include "core/util/NumberParsing.h"
#include "core/util/NumberUtils.h"
#include "core/util/TKolvex_FormelTree.h"
#include "graphics/primitives/GDI_KTC.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "projects/KolvexObjectClassData.h"
#include "projects/SV_GraphicPics.h"
#include "projects/TK_KolvexObject.h"
#include "queries/layer/TK_LogLayerQueryGeothermic.h"
#include "queries/layer/TK_RangeLegendItems.h"
#include "queries/layer/TK_SVQ_Calculation.h"
#include "queries/layer/TK_SVQ_Folge.h"
#include "queries/layer/TK_SVQ_Geothermic.h"
#include "queries/layer/TK_SVQ_GroundWater.h"
#include "queries/layer/TK_SVQ_Layer.h"
#include "queries/layer/TK_SVQ_LayerQuery.h"
#include "queries/layer/TK_SVQ_Operation.h"
#include "queries/layer/TK_SVQ_Paket.h"
#include "queries/layer/TK_SVQ_PaketGeneral.h"
#include "queries/layer/TK_SVQ_PaketThickness.h"
#include "queries/layer/TK_SVQ_ResultParams.h"
#include "queries/layer/TK_SVQ_Stockwerk.h"
#include "queries/layer/TK_SVQ_WorkRecords.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace TK_SVQ_LayerQueryOperations_impl {
namespace {

using TRecords = std::vector<std::unique_ptr<TSVO_QMSchicht>>;

// Matched without regard to case. For this name the number of detail values is the result, so
// CalcPaketExpression takes the list size and applies no aggregation.
const QString kCount = u"COUNT"_s;
const QString kListSeparator = u"; "_s;
// The value codes of the layer variables a packet or calculation formula reads.
constexpr qint32 kCodeThickness = 2;
// Codes 15 and 16 give depths, 17 and 18 the matching levels as elevation minus depth: with an
// elevation of 120 and a top at 3.5, code 15 yields 3.5 and code 17 yields 116.5.
constexpr qint32 kCodeTop = 15;
constexpr qint32 kCodeBottom = 16;
constexpr qint32 kCodeTopLevel = 17;
constexpr qint32 kCodeBottomLevel = 18;
constexpr qint32 kCodeResult = 38;
// The bottom of the part below the ground-water level.
constexpr double kBelowWater = 1000000.0;
// Bounds the index into SignArray in AddOneStyle, and is the count up to which MakeResultSign
// fills a sign.
constexpr int kMaxStyles = 4;
constexpr quint32 kWhite = 0xFFFFFF;
// The depths of geothermal calculations: the single log down to 100 m.
constexpr double kCalculationEndDepth = 100.0;
// The decimals of result values and of the depths of parameter records.
constexpr int kValueDecimals = 4;
constexpr int kDepthDecimals = 2;
// The positions of a parameter record.
constexpr qint32 kParamID = 0;
// Positions 0 to 2 are written by the sign methods where a result exists, positions 3 to 7 by
// SetParamDepths for each record.
constexpr qint32 kParamName = 1;
constexpr qint32 kParamValue = 2;
constexpr qint32 kParamTop = 3;
constexpr qint32 kParamBottom = 4;
constexpr qint32 kParamTopLevel = 5;
constexpr qint32 kParamBottomLevel = 6;
constexpr qint32 kParamThickness = 7;

// Tells whether the records of a run may be processed further. klqce_calc passes as well as
// klqce_OK, and the stages hand the code on unchanged, so the final caller can still tell the two
// apart.
bool okOrCalc(TSVQ_ClassError Result)
{
    return Result == klqce_OK || Result == klqce_calc;
}

QString fixed(double Value, int Decimals)
{
    return FloatToTextFixed(Value, Decimals, u'.');
}

// The kept record takes the bottom, the range bottom and (WithDetails) the details of the other.
void takeBottom(TSVO_QSSchicht& Kept, TSVO_QSSchicht& Other, bool WithDetails)
{
    // The tops of Kept stay as they are, so Other must be the record that follows below: 0 to 2
    // and 2 to 5 become 0 to 5.
    Kept.LG = Other.LG;
    Kept.RangeLG = Other.RangeLG;
    // The details are taken out of Other, which is why it is not const. Callers drop Other
    // afterwards.
    if (WithDetails)
        Kept.MoveGenDetails(Other);
}

// For places where a missing packet must not pass unnoticed: it throws where FindPaket would give
// null. Code that tolerates unknown ids calls FindPaket itself.
TKClass_SVQ_Paket& paketOf(const TKClass_SVQ_LayerQuery& Query, quint16 ID)
{
    TKClass_SVQ_Paket* packet = Query.FindPaket(ID);
    if (!packet)
        throw EKolvexError::CreateStr(SVQ_UnknownPaketText());
    return *packet;
}

TKClass_SVQ_Folge& folgeOf(const TKClass_SVQ_LayerQuery& Query, quint16 ID)
{
    TKClass_SVQ_Folge* sequence = Query.FindFolge(ID);
    if (!sequence)
        throw EKolvexError::CreateStr(SVQ_UnknownFolgeText());
    return *sequence;
}

// A style of the fill: main sign 1, the sign colour and the background colour.
void addSignStyle(const TKClass_GraphicSign* Fill, TDIN_Sign& Sign, int& StyleCount)
{
    // Without a fill no style is added. MakeResultSign then fills the free place with white.
    if (!Fill)
        return;
    const TKClass_SignColors* colors = Fill->Colors();
    TSVO_QSSchicht::AddOneStyle(Fill->MainSignIndex(), quint32(colors->SignColor()), quint32(colors->BackColor()), Sign,
                                StyleCount);
}

// ---- Packet runs ----

// The thickness of the records First to Last counted for the packet: all of them when the packet
// counts enclosed layers, else its own.
double runThickness(const TKClass_SVQ_Paket& Packet, const TRecords& Records, size_t First, size_t Last)
{
    const quint16 id = Packet.PaketID();
    // Decides whether records of other packets inside the run count. For 2 m of the packet, 0.5 m
    // of another and 3 m of the packet the result is 5.5 when set and 5 when not.
    const bool all = Packet.PaketThickness()->MaechtIncZw();
    double thickness = 0.0;
    // Last is included, so both positions must be valid indexes into Records.
    for (size_t i = First; i <= Last; ++i) {
        const TSVO_QSSchicht& record = *Records[i]->MSchicht;
        if (all || record.PaketID == id)
            thickness += record.Thickness();
    }
    return thickness;
}

// The rules of the packet for the run of records First to Last: its maximum thickness, and the
// records of other packets between as enclosed packets (none without enclosure rules).
bool runHolds(const TKClass_SVQ_Paket& Packet, const TRecords& Records, size_t First, size_t Last)
{
    // Checked first, so even a single record that is too thick is refused.
    if (!Packet.IsPaketMaxMaechtOK(runThickness(Packet, Records, First, Last)))
        return false;
    if (Last == First)
        return true;
    // In SVQ_GeneralPaketRuns equal neighbours are already merged, so a run of several records has
    // a foreign record inside it and needs the enclosure rules.
    if (!Packet.AllowEinSchalt())
        return false;
    const quint16 id = Packet.PaketID();
    double largest = 0.0;
    double summed = 0.0;
    qint32 count = 0;
    // Both ends belong to the packet itself, so the search for enclosed records leaves them out.
    for (size_t i = First + 1; i < Last; ++i) {
        const TSVO_QSSchicht& record = *Records[i]->MSchicht;
        // Further records of the same packet within the run are part of it and no enclosure.
        if (record.PaketID == id)
            continue;
        largest = std::max(largest, record.Thickness());
        summed += record.Thickness();
        ++count;
    }
    // The rules get the thickest enclosed record, the sum and the number: enclosures of 0.5 m and
    // 0.3 m are passed as 0.5, 0.8 and 2.
    return Packet.PaketGeneral()->EnclosedPaketsOK(largest, summed, count);
}

// ---- Sequences ----

// The sequence matches from the record First on; End becomes the position after its span.
bool sequenceMatches(const TKClass_SVQ_Folge& Sequence, const TRecords& Records, size_t First, size_t& End)
{
    // The entries are packet ids in order from the top; an entry 0 is the indirect one. Each other
    // entry takes exactly one record, so neighbours of the same packet have to be merged before.
    const TKClass_IDList& entries = *Sequence.PaketList();
    const qsizetype count = entries.Count();
    size_t r = First;
    for (qsizetype k = 0; k < count; ++k) {
        // With entries left but no records, there is no match. This holds for an indirect entry at
        // the end of the list too.
        if (r >= Records.size())
            return false;
        const quint32 entry = entries.GetID(k);
        if (entry != 0) {
            if (Records[r]->MSchicht->PaketID != entry)
                return false;
            ++r;
            continue;
        }
        // The indirect entry: nothing when the next entry stands here, else past the packets the
        // sequence does not name (a record without packet stops it).
        if (k + 1 < count && entries.GetID(k + 1) == Records[r]->MSchicht->PaketID)
            continue;
        // The list holds the 0 of the indirect entry itself, which is why a record without packet
        // ends the skipping. For entries 1, 0, 3 and records 1, 5, 6, 3 this passes 5 and 6, then
        // entry 3 takes the last record and End becomes First + 4.
        while (r < Records.size() && !entries.HasID(Records[r]->MSchicht->PaketID))
            ++r;
    }
    End = r;
    // A span without records is no match. SVQ_AbfolgeMatch reads the record at End - 1 and goes on
    // from End, so it needs at least one record taken.
    return r > First;
}

// ---- Result rows ----

struct TRowContext {
    // Table and HasNotUniqueIDS refer to objects of the caller, so a context must not outlive the
    // call it is built in.
    TKClass_Table& Table;
    bool WithPrjID;
    QString PrjID;
    QString LocID;
    QString KLQID;
    bool& HasNotUniqueIDS;
};

void appendRow(TRowContext& Context, const TSVO_QSSchicht& Record, const TSVO_KLQExecuteResult& Result)
{
    TKClass_Record* row = Context.Table.AppendRecord();
    // Counted up because the project column is optional: without it the columns after it move one
    // place to the left.
    qint32 field = 0;
    if (Context.WithPrjID)
        row->SetValue(field++, Context.PrjID);
    row->SetValue(field++, Context.LocID);
    row->SetValue(field++, QString::number(Record.RECID));
    row->SetValue(field++, Context.KLQID);
    // Depths are written just for records tied to a row of the layer table. For the others the
    // three cells stay unset.
    if (Record.PLayerRecord) {
        row->SetValue(field, fixed(Record.HG, kValueDecimals));
        row->SetValue(field + 1, fixed(Record.LG, kValueDecimals));
        // A sub-layer gets no thickness as soon as one of its two depths carries the flag HGTCalc
        // or LGTCalc; its depths themselves are still written.
        if (!Record.IsSub || (!Record.HGTCalc && !Record.LGTCalc))
            row->SetValue(field + 2, fixed(Record.Thickness(), kValueDecimals));
    }
    // Skips the three depth columns whether they were written or not, so the columns behind them
    // keep their places.
    field += 3;
    row->SetValue(field++, QString::number(Result.MainID));
    // After an expression error the cell stays unset instead of showing a number.
    if (!Result.ExprError)
        row->SetValue(field, fixed(Result.ExprValue, kValueDecimals));
    ++field;
    // The column is the reverse of the flag: 1 marks a result that is not unique. The summary flag
    // of the caller is just set here and not cleared, as SVQ_CalcOperationLayer resets it before
    // the first row.
    row->SetValue(field, Result.Unique ? u"0"_s : u"1"_s);
    if (!Result.Unique)
        Context.HasNotUniqueIDS = true;
}

} // namespace
} // namespace TK_SVQ_LayerQueryOperations_impl

using namespace TK_SVQ_LayerQueryOperations_impl;

QString SVQ_UnknownPaketText()
{
    return u"IGECLPAKID"_s;
}

QString SVQ_UnknownFolgeText()
{
    return u"IGECLFLGID"_s;
}

// ---- Generalisation ----

void SVQ_GeneralAssignPakete(TKClass_SVQ_LayerQuery& Query, qint32 AGeneralID, TSVO_QSchichten& Records)
{
    // Has to come first, since it prepares the list GeneralPakete that is read next.
    Query.CreateGeneralPaketeList(AGeneralID);
    const TSortedInt16Coll& packets = *Query.GeneralPakete;
    for (const std::unique_ptr<TSVO_QMSchicht>& record : Records.Schichten) {
        TSVO_QSSchicht& main = *record->MSchicht;
        TSVO_KLQExecuteResult result;
        main.GetExecuteResult(result);
        // Without a main result the record keeps its packet id and gets no detail entry.
        if (result.MainID == 0)
            continue;
        // The order of the list decides: the first packet that holds the layer takes the record,
        // even if later ones hold it as well.
        for (qsizetype i = 0; i < packets.Count(); ++i) {
            const TKClass_SVQ_Paket* packet = Query.FindPaket(quint16(packets.Item(i)->Wert));
            if (!packet || !packet->LayerList()->HasID(result.MainID))
                continue;
            // The id is set before the detail is added, and the record adds its own result to its
            // own list. When records merge later, takeBottom moves these entries along, so a
            // merged record still knows the single layers it was made from.
            main.PaketID = packet->PaketID();
            main.AddExecuteResultToGenDetails(main);
            break;
        }
    }
}

// Joins neighbours with equal PaketID, including those without packet: the ids 1, 1, 0, 0, 2
// become 1, 0, 2. The storey number is not compared; a joined record keeps that of its upper part.
void SVQ_GeneralMergeNeighbours(TSVO_QSchichten& Records)
{
    TRecords kept;
    for (std::unique_ptr<TSVO_QMSchicht>& record : Records.Schichten) {
        if (!kept.empty() && kept.back()->MSchicht->PaketID == record->MSchicht->PaketID) {
            takeBottom(*kept.back()->MSchicht, *record->MSchicht, true);
            continue;
        }
        // Moving leaves a null pointer in the source list, so that list must not be read again
        // before it is replaced below.
        kept.push_back(std::move(record));
    }
    // The merged records are freed with their sub-layers.
    Records.Schichten = std::move(kept);
}

// Walks down the records and joins each packet's record with later ones of the same packet, across
// enclosed foreign records, as far as the packet's rules allow. Needs neighbours merged before and
// assigns the storey numbers that SVQ_GeneralStoreys checks.
void SVQ_GeneralPaketRuns(TKClass_SVQ_LayerQuery& Query, TSVO_QSchichten& Records)
{
    TRecords& list = Records.Schichten;
    TRecords result;
    size_t start = 0;
    while (start < list.size()) {
        // Refers to the record object itself, so it stays valid when the owning pointer is moved
        // to the result.
        TSVO_QSSchicht& first = *list[start]->MSchicht;
        if (first.PaketID == 0) {
            result.push_back(std::move(list[start]));
            ++start;
            continue;
        }
        TKClass_SVQ_Paket& packet = paketOf(Query, first.PaketID);
        // The candidate ends are the records of the packet from the start on; the search stops
        // at the first the rules refuse.
        size_t last = start;
        // Stays false when the rules refuse even the start record alone.
        bool holds = false;
        for (size_t end = start; end < list.size(); ++end) {
            // A run ends on a record of its own packet, so foreign records below the last one stay
            // outside the run.
            if (list[end]->MSchicht->PaketID != first.PaketID)
                continue;
            // Example with a maximum of 5 m that counts own layers and allowed enclosures: packet
            // records of 2, 2 and 3 m with foreign ones between. The sums are 2, 4 and 7, so the
            // run ends at the second, and the foreign record after it is the next start.
            if (!runHolds(packet, list, start, end))
                break;
            last = end;
            holds = true;
        }
        // The minimum is tested once the run has its full length, because a thin record may reach
        // it together with later ones.
        if (holds && packet.IsPaketMinMaechtOK(runThickness(packet, list, start, last))) {
            // Numbers the accepted runs of a packet in the order of the records; refused runs use
            // up no number.
            ++packet.ActStockNr;
            first.StockNr = packet.ActStockNr;
            // Enclosed foreign records are taken in too, with their details. They vanish as
            // records of their own when the list is replaced.
            for (size_t i = start + 1; i <= last; ++i)
                takeBottom(first, *list[i]->MSchicht, true);
            result.push_back(std::move(list[start]));
            start = last + 1;
        } else {
            // A refused run costs just its first record the packet. The search starts again at the
            // next record, so a later record of the same packet can still begin a run of its own.
            first.PaketID = 0;
            result.push_back(std::move(list[start]));
            ++start;
        }
    }
    list = std::move(result);
}

// A storey that is not wanted loses its packet but stays as a record, so the depths have no gap.
// The merge that follows joins it with neighbours without packet.
void SVQ_GeneralStoreys(const TKClass_SVQ_LayerQuery& Query, TSVO_QSchichten& Records)
{
    for (const std::unique_ptr<TSVO_QMSchicht>& record : Records.Schichten) {
        TSVO_QSSchicht& main = *record->MSchicht;
        // StockNr is meaningful here because SVQ_GeneralPaketRuns numbered each record that still
        // has a packet.
        if (main.PaketID != 0 && !paketOf(Query, main.PaketID).PaketStockwerk()->StockNrOK(main.StockNr))
            main.PaketID = 0;
    }
}

// Has to run after the last merge, because the formulas read the detail entries and these are
// complete only then. Packets without a formula leave the value fields of the record untouched.
void SVQ_GeneralPaketValues(const TKClass_SVQ_LayerQuery& Query, const TKClass_TableStructure* TabStructure,
                            const TKClass_KolvexObject& SVObj, TSVO_QSchichten& Records)
{
    for (const std::unique_ptr<TSVO_QMSchicht>& record : Records.Schichten) {
        TSVO_QSSchicht& main = *record->MSchicht;
        const TKClass_SVQ_Paket* packet = main.PaketID != 0 ? Query.FindPaket(main.PaketID) : nullptr;
        if (packet && !packet->PaketResult()->ResultExpression().isEmpty())
            main.CalcPaketExpression(Query, TabStructure, SVObj, *packet);
    }
}

TSVQ_ClassError TKClass_SVQ_LayerQuery::SVQ_INT_CalcGeneralSchichten(TKClass_KolvexObject& SVObj, qint32 AGeneralID,
                                                                     const TKClass_Table& LayerTable, bool RangeCheck,
                                                                     double Von, double Bis, bool Auto,
                                                                     TSVO_QSchichten& TheSchichten)
{
    // Collected locally, so TheSchichten stays unchanged on each early return.
    TSVO_QSchichten records;
    TSVQ_ClassError result = klqce_opid;
    {
        // The temporary operation lives to the end of this block; the classification that uses its
        // id has to run inside it.
        const TSVQ_TempOperation classification = CreateTempGeneralClass(AGeneralID);
        if (!classification)
            return klqce_opid;
        result = SVQ_INT_CalcClassificationSchichten(SVObj, classification.Operation()->OperationID(), LayerTable,
                                                     nullptr, RangeCheck, Von, Bis, Auto, records);
    }
    // A failed or empty run returns here with the code of the classification. klqce_calc goes on
    // and is returned at the end.
    if (!okOrCalc(result) || records.Count() == 0)
        return result;
    // The order matters: runs need merged neighbours, storeys need the numbers of the runs,
    // records refused there need a second merge, and formulas need the final records.
    SVQ_GeneralAssignPakete(*this, AGeneralID, records);
    SVQ_GeneralMergeNeighbours(records);
    SVQ_GeneralPaketRuns(*this, records);
    SVQ_GeneralStoreys(*this, records);
    SVQ_GeneralMergeNeighbours(records);
    SVQ_GeneralPaketValues(*this, LayerTable.GetTableStructure(), SVObj, records);
    TheSchichten.AddFrom(records);
    return result;
}

// ---- Packet values ----

bool TSVO_QSSchicht::GetGenDetailValues(const TKClass_SVQ_LayerQuery& Query, const TKClass_TableStructure* TabStructure,
                                        const TKClass_KolvexObject& SVObj, const TKClass_SVQ_Paket& Paket,
                                        const QString& Name, bool IsVariable, QList<double>& Values) const
{
    // Cleared first and filled only on the successful paths, so a false return leaves the list
    // empty.
    Values.clear();
    // The details of a run also hold those of enclosed foreign layers. Only entries whose main
    // layer belongs to the packet are used for its values.
    const TKClass_IDList& members = *Paket.LayerList();
    std::vector<const TSVO_KLQExecuteResult*> details;
    for (const TSVO_KLQExeResult& detail : GenDetails) {
        if (members.HasID(detail.KLQExecuteResult.MainID))
            details.push_back(&detail.KLQExecuteResult);
    }
    if (IsVariable) {
        // The values added for the count have no meaning of their own; their number is what the
        // caller uses.
        if (Name.compare(kCount, Qt::CaseInsensitive) == 0) {
            for (const TSVO_KLQExecuteResult* detail : details)
                Values.append(detail->SLG);
            return true;
        }
        const TKClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
        QString value;
        qint32 varType = 0;
        qint32 code = 0;
        // The text stored for the variable is its numeric code. An unknown name, another kind of
        // variable or a text that is no whole number gives false.
        if (!definitions || !definitions->FindObjectTypeVarDefs(Query.ObjectTypeDesc(), Name, value, varType) ||
            varType != TKClass_ObjectTypeVar::TypeLayerValue || !TryTextToInt32(value.trimmed(), code))
            return false;
        const double elevation = SVObj.GENDATA_GetElevation();
        for (const TSVO_KLQExecuteResult* detail : details) {
            switch (code) {
            case kCodeThickness:
                // Bottom minus top of the single layer, so a merged record of 0 to 2 and 2 to 5
                // yields 2 and 3 and not 5.
                Values.append(detail->SLG - detail->SHG);
                break;
            case kCodeTop:
                Values.append(detail->SHG);
                break;
            case kCodeBottom:
                Values.append(detail->SLG);
                break;
            case kCodeTopLevel:
                Values.append(elevation - detail->SHG);
                break;
            case kCodeBottomLevel:
                Values.append(elevation - detail->SLG);
                break;
            case kCodeResult:
                Values.append(detail->ExprValue);
                break;
            // The code is the same for all details, so an unsupported one leaves at the first
            // detail, before anything is added.
            default:
                return false;
            }
        }
        return true;
    }
    if (!TabStructure)
        return false;
    const TKClass_FieldDefs* fields = TabStructure->FieldDefs();
    const qint32 field = fields->FindFieldIndex(Name);
    const TKClass_FieldDef* definition = field >= 0 ? fields->GetFieldDef(field) : nullptr;
    // Readable are just fields behind the column of the lower depth, and only those of type N. The
    // depths themselves are reached through the variables above.
    if (!definition || field <= TabStructure->GetDepthToFldNr() || definition->Field_Type() != u"N"_s)
        return false;
    // Details without a table row are left out, so a mean counts only the layers that have one.
    for (const TSVO_KLQExecuteResult* detail : details) {
        if (detail->PLayerRecord)
            Values.append(detail->PLayerRecord->GetValueReal(field));
    }
    return true;
}

// Joins the detail values to one number. For 2, 3 and 7: MEAN gives 4, MIN 2, MAX 7 and SUM 12;
// any other or an empty name gives the first value, 2. An empty list gives 0.
double TSVO_QSSchicht::CalcGenDetailValue(const QList<double>& Values, const QString& Aggregation)
{
    if (Values.isEmpty())
        return 0.0;
    const auto is = [&Aggregation](const char16_t* Name) {
        return Aggregation.compare(QString::fromUtf16(Name), Qt::CaseInsensitive) == 0;
    };
    double sum = 0.0;
    for (const double value : Values)
        sum += value;
    if (is(u"MEAN"))
        return sum / double(Values.size());
    if (is(u"MIN")) {
        double minimum = 1.7e38;
        for (const double value : Values)
            minimum = std::min(minimum, value);
        return minimum;
    }
    if (is(u"MAX")) {
        double maximum = -1.7e38;
        for (const double value : Values)
            maximum = std::max(maximum, value);
        return maximum;
    }
    if (is(u"SUM"))
        return sum;
    return Values.first();
}

void TSVO_QSSchicht::CalcPaketExpression(const TKClass_SVQ_LayerQuery& Query, const TKClass_TableStructure* TabStructure,
                                         const TKClass_KolvexObject& SVObj, const TKClass_SVQ_Paket& Paket)
{
    // Value 0 and the error flag are set first, so each early end leaves the record marked as
    // without result.
    PaketExprValue = 0.0;
    PaketExprError = true;
    QString formula = Paket.PaketResult()->ResultExpression();
    if (formula.isEmpty())
        return;
    // The macros come from ExprParams and not from the formula text, so that list has to be filled
    // from the same formula before.
    for (qsizetype i = 0; i < Paket.ExprParams.Count(); ++i) {
        const QString macro = Paket.ExprParams.Strings(i);
        QString name;
        QString lead;
        QString trail;
        QString aggregation;
        QString condition;
        bool variable = false;
        // A macro that cannot be read or has no values stays in the formula as it is;
        // CalculateFormula then decides whether a value results.
        if (!ParseMacroSpec(macro, name, lead, trail, aggregation, condition, variable))
            continue;
        QList<double> values;
        if (!GetGenDetailValues(Query, TabStructure, SVObj, Paket, name, variable, values) || values.isEmpty())
            continue;
        const bool count = variable && name.compare(kCount, Qt::CaseInsensitive) == 0;
        const double aggregate = count ? double(values.size()) : CalcGenDetailValue(values, aggregation);
        // Replaces all places of the macro at once, without regard to case. The number is written
        // by FloatToStrDot before the formula is calculated as text.
        formula.replace(macro, FloatToStrDot(aggregate), Qt::CaseInsensitive);
    }
    double value = 0.0;
    if (CalculateFormula(formula, value)) {
        PaketExprValue = value;
        PaketExprError = false;
    }
}

// ---- Sequences ----

void SVQ_AbfolgeMatch(TKClass_SVQ_LayerQuery& Query, const TKClass_IDList& CalcFolgenList, TSVO_QSchichten& Records)
{
    // Read once per run, as the levels are the same for all sequences and records.
    const TSVQ_GroundWaterLevels levels = Query.RunGroundWaterLevels();
    TRecords& list = Records.Schichten;
    TRecords result;
    size_t start = 0;
    while (start < list.size()) {
        TSVO_QSSchicht& first = *list[start]->MSchicht;
        TKClass_SVQ_Folge* matched = nullptr;
        // The default span is the record itself, so a record without match is passed on unchanged.
        size_t end = start + 1;
        // A record without packet starts no sequence. Otherwise the first sequence of the list
        // that fits wins, not the longest one, so the order of CalcFolgenList sets the priority.
        for (qsizetype i = 0; first.PaketID != 0 && !matched && i < CalcFolgenList.Count(); ++i) {
            TKClass_SVQ_Folge* sequence = Query.FindFolge(qint32(CalcFolgenList.GetID(i)));
            size_t spanEnd = start;
            if (!sequence || !sequenceMatches(*sequence, list, start, spanEnd))
                continue;
            const double top = first.HG;
            const double bottom = list[spanEnd - 1]->MSchicht->LG;
            // The conditions apply to the whole span, from the top of its first to the bottom of
            // its last record. If they fail, the next sequence of the list is tried at the same
            // start.
            if (sequence->DepthOK(top, bottom) && sequence->GroundWaterOK(levels, top, bottom)) {
                matched = sequence;
                end = spanEnd;
            }
        }
        if (matched) {
            first.FolgeID = matched->FolgeID();
            ++matched->ActStockNr;
            // Replaces the storey number of the packet by that of the sequence. The packet storeys
            // were checked during the generalisation, so the old number is no longer needed.
            first.StockNr = matched->ActStockNr;
            // The other records of the span are freed with their details and sub-layers.
            for (size_t i = start + 1; i < end; ++i)
                takeBottom(first, *list[i]->MSchicht, false);
        }
        result.push_back(std::move(list[start]));
        start = end;
    }
    list = std::move(result);
}

void SVQ_AbfolgeStoreys(const TKClass_SVQ_LayerQuery& Query, TSVO_QSchichten& Records)
{
    for (const std::unique_ptr<TSVO_QMSchicht>& record : Records.Schichten) {
        TSVO_QSSchicht& main = *record->MSchicht;
        // As with packets, the record stays and loses just its id. An id without a sequence throws
        // in folgeOf.
        if (main.FolgeID != 0 && !folgeOf(Query, main.FolgeID).FolgeStockwerk()->StockNrOK(main.StockNr))
            main.FolgeID = 0;
    }
}

void SVQ_AbfolgeMergeNeighbours(TSVO_QSchichten& Records)
{
    TRecords kept;
    for (std::unique_ptr<TSVO_QMSchicht>& record : Records.Schichten) {
        // Unlike with packets, only records without sequence are joined. Two spans of the same
        // sequence that follow each other stay apart, each with its own number.
        if (!kept.empty() && kept.back()->MSchicht->FolgeID == 0 && record->MSchicht->FolgeID == 0) {
            takeBottom(*kept.back()->MSchicht, *record->MSchicht, false);
            continue;
        }
        kept.push_back(std::move(record));
    }
    Records.Schichten = std::move(kept);
}

TSVQ_ClassError TKClass_SVQ_LayerQuery::SVQ_INT_CalcAbfolgeSchichten(TKClass_KolvexObject& SVObj, qint32 AAbfolgeID,
                                                                     const TKClass_Table& LayerTable, bool RangeCheck,
                                                                     double Von, double Bis, bool Auto,
                                                                     TSVO_QSchichten& TheSchichten)
{
    if (!FindProfileType(AAbfolgeID))
        return klqce_opid;
    // Filled by CreateTempAbfolgeGeneral with the sequences to look for. It is declared outside
    // the block because the matching needs it after the temporary generalisation has ended.
    const TKOwned<TKClass_IDList> sequences = TK_Kolvex::CreateRoot<TKClass_IDList>();
    TSVO_QSchichten records;
    TSVQ_ClassError result = klqce_opid;
    {
        const TSVQ_TempOperation generalisation = CreateTempAbfolgeGeneral(AAbfolgeID, *sequences);
        if (!generalisation)
            return klqce_opid;
        result = SVQ_INT_CalcGeneralSchichten(SVObj, generalisation.Operation()->OperationID(), LayerTable, RangeCheck,
                                              Von, Bis, Auto, records);
    }
    if (!okOrCalc(result) || records.Count() == 0)
        return result;
    // Matching gives the numbers the storey check reads, and that check frees records which the
    // merge then joins.
    SVQ_AbfolgeMatch(*this, *sequences, records);
    SVQ_AbfolgeStoreys(*this, records);
    SVQ_AbfolgeMergeNeighbours(records);
    TheSchichten.AddFrom(records);
    return result;
}

// ---- Geothermal values ----

void SVQ_GeothermicParts(const TKClass_SVQ_LayerQuery& Query, const TKClass_SVQ_Geothermic& Geothermic,
                         const TKClass_InputPropertiesValues* GeothermicValues,
                         const TKClass_LogLayerQueryGeothermic* GeothermicOptions, TSVO_QSchichten& Records)
{
    // Without options the text shows the plain value, as with every setting other than the sum.
    const bool sums = GeothermicOptions && GeothermicOptions->GeothermicText() == lqgtv_sum;
    TRecords parts;
    // Builds one part with its own depths. It shares the table row and RECID of its layer, so two
    // parts of one layer point to the same row.
    const auto addPart = [&](const TSVO_QSSchicht& Layer, const TKClass_SVQ_Layer* Definition, double Top,
                             double Bottom, const QString& Formula) {
        auto record = std::make_unique<TSVO_QMSchicht>();
        record->SetHGLG(Top, Bottom);
        TSVO_QSSchicht& part = *record->MSchicht;
        part.PLayerRecord = Layer.PLayerRecord;
        part.RECID = Layer.RECID;
        // Without a true layer no formula is calculated, and the part keeps the initial geothermal
        // fields of a new record.
        if (Definition) {
            bool error = true;
            part.GeothermicValue = Definition->CalculateFormel(Formula, GeothermicValues, error);
            part.GeothermicValueError = error;
            // The sum is the value times the thickness: 50 over 4 m shows 200. GeothermicValue
            // itself stays 50, which the intervals and the legend need.
            part.GeothermicValueText = sums && !error ? part.GeothermicValue * part.Thickness() : part.GeothermicValue;
        }
        parts.push_back(std::move(record));
    };
    for (const std::unique_ptr<TSVO_QMSchicht>& record : Records.Schichten) {
        const TSVO_QSSchicht& layer = *record->MSchicht;
        const TKClass_SVQ_Layer* definition = layer.FirstTrueLayer(Query);
        // Without a known water level the layer is not split, and the formula for unknown water
        // applies to its whole range.
        if (!Query.HasGW) {
            addPart(layer, definition, layer.RangeHG, layer.RangeLG, Geothermic.ExpressionUnknownWater());
            continue;
        }
        double top = 0.0;
        double bottom = 0.0;
        // A layer from 2 to 8 with water at 5 gives the parts 2 to 5 and 5 to 8, each with its own
        // formula. A layer wholly on one side gives one part.
        if (IntervalOverlap(top, bottom, layer.RangeHG, layer.RangeLG, 0.0, Query.GW))
            addPart(layer, definition, top, bottom, Geothermic.ExpressionWithoutWater());
        if (IntervalOverlap(top, bottom, layer.RangeHG, layer.RangeLG, Query.GW, kBelowWater))
            addPart(layer, definition, top, bottom, Geothermic.ExpressionWithWater());
    }
    // The layers are replaced only after the loop, since the parts are made from them.
    Records.Schichten = std::move(parts);
}

// Replaces the parts by evenly treated depth intervals with mean values. True also means that
// there was nothing to do; false is returned just when the intervals cannot be prepared, and then
// no records are left.
bool SVQ_GeothermicIntervalls(TKClass_LogLayerQueryGeothermic* GeothermicOptions, TSVO_QSchichten& Records)
{
    if (!GeothermicOptions || Records.Count() == 0)
        return true;
    const TLayerQueryGeothermicDisplay display = GeothermicOptions->GeothermicDisplay();
    // Taken as the bottom of the whole profile, so the parts must be in order of depth.
    const double lastBottom = Records.Schichten.back()->MSchicht->LG;
    if (lastBottom == 0.0 || (display != lqgtd_Intervalls && display != lqgtd_SingleLog))
        return true;
    if (!GeothermicOptions->PrepareIntervalls()) {
        Records.Schichten.clear();
        return false;
    }
    const bool ignore = GeothermicOptions->IgnoreUnknownLayers();
    const bool sums = GeothermicOptions->GeothermicText() == lqgtv_sum;
    // A reference: the sums are collected in the intervals of the options object and are still
    // there after the call.
    QList<TGeothermicIntervall>& intervals = GeothermicOptions->CalcIntervalls();
    for (TGeothermicIntervall& interval : intervals) {
        for (const std::unique_ptr<TSVO_QMSchicht>& record : Records.Schichten) {
            const TSVO_QSSchicht& part = *record->MSchicht;
            double top = 0.0;
            double bottom = 0.0;
            if (!IntervalOverlap(top, bottom, part.HG, part.LG, interval.HG, interval.LG))
                continue;
            // A value of 0 counts as unknown, just like a failed formula.
            if (part.GeothermicValueError || part.GeothermicValue == 0.0) {
                interval.HasErrors = true;
                // Without the ignore option one unknown part ends the work on this interval, which
                // then gets no value.
                if (!ignore)
                    break;
            }
            // With the ignore option a part of value 0 still adds its thickness and so lowers the
            // mean: 6 m at 50 and 4 m at 0 give 300 over 10 m, which is 30.
            interval.SummeMaecht += bottom - top;
            interval.SummeEntzug += part.GeothermicValue * (bottom - top);
        }
    }
    TRecords result;
    for (const TGeothermicIntervall& interval : std::as_const(intervals)) {
        double top = 0.0;
        double bottom = 0.0;
        // Cuts the intervals at the end of the profile. With a last bottom of 32 the interval 20
        // to 40 becomes 20 to 32, and one from 40 on is dropped.
        if (!IntervalOverlap(top, bottom, interval.HG, interval.LG, 0.0, lastBottom))
            continue;
        auto record = std::make_unique<TSVO_QMSchicht>();
        record->SetHGLG(top, bottom);
        TSVO_QSSchicht& main = *record->MSchicht;
        // The covered thickness is a sum of overlaps: it equals the record's thickness within
        // the tolerance of reals.
        const bool covered = ignore || (!interval.HasErrors && SameRealValue(interval.SummeMaecht, main.Thickness()));
        // The second test keeps the division below from a thickness of 0, which is possible when
        // no part overlaps the interval.
        if (covered && interval.SummeMaecht != 0.0) {
            // A mean weighted by thickness: 4 m at 50 and 6 m at 30 give 380 over 10 m, so 38. The
            // text shows 380 when sums are wanted.
            main.GeothermicValue = interval.SummeEntzug / interval.SummeMaecht;
            main.GeothermicValueError = false;
            main.GeothermicValueText = sums ? interval.SummeEntzug : main.GeothermicValue;
        }
        // Intervals without a value are kept as well, so the picture has no gap in depth.
        result.push_back(std::move(record));
    }
    Records.Schichten = std::move(result);
    return true;
}

TSVQ_ClassError TKClass_SVQ_LayerQuery::SVQ_INT_CalcGeothermicSchichten(
    TKClass_KolvexObject& SVObj, qint32 AGeothermicID, const TKClass_InputPropertiesValues* GeothermicValues,
    TKClass_LogLayerQueryGeothermic* GeothermicOptions, const TKClass_Table& LayerTable, TKClass_Record* LayerRecord,
    bool RangeCheck, double Von, double Bis, bool Auto, TSVO_QSchichten& TheSchichten)
{
    const TKClass_SVQ_Geothermic* geothermic = FindGeothermic(AGeothermicID);
    // Both the geothermal definition and the classification it builds on must exist before
    // anything is calculated.
    if (!geothermic || !FindClassification(geothermic->BasisID()))
        return klqce_opid;
    TSVO_QSchichten records;
    const TSVQ_ClassError result = SVQ_INT_CalcClassificationSchichten(SVObj, geothermic->BasisID(), LayerTable,
                                                                       LayerRecord, RangeCheck, Von, Bis, Auto, records);
    if (!okOrCalc(result) || records.Count() == 0)
        return result;
    // The split at the water level comes first, because the intervals average the values of the
    // parts.
    SVQ_GeothermicParts(*this, *geothermic, GeothermicValues, GeothermicOptions, records);
    if (!SVQ_GeothermicIntervalls(GeothermicOptions, records))
        return klqce_params;
    TheSchichten.AddFrom(records);
    return result;
}

// ---- Calculations ----

TSVQ_ClassError TKClass_SVQ_LayerQuery::SVQ_INT_CalcCalculationSchichten(TKClass_KolvexObject& SVObj,
                                                                         qint32 ACalculationID,
                                                                         const TKClass_Table& LayerTable,
                                                                         TSVO_QSchichten& TheSchichten)
{
    const TKClass_SVQ_Calculation* calculation = FindCalculation(ACalculationID);
    if (!calculation)
        return klqce_opid;
    const quint16 basisID = calculation->BasisID();
    TSVO_QSchichten records;
    TSVQ_ClassError result = klqce_opid;
    switch (calculation->CalculationBasis()) {
    case qlc_layer: {
        const TSVQ_TempOperation classification = CreateTempSingleLayerClass(basisID);
        result = SVQ_INT_CalcClassificationSchichten(SVObj, classification.Operation()->OperationID(), LayerTable,
                                                     nullptr, false, 0.0, 0.0, true, records);
        break;
    }
    // Like the other cases it runs without a range check, so a calculation covers the whole
    // profile.
    case qlc_paket:
        result = SVQ_INT_CalcGeneralSchichten(SVObj, calculation->GeneralID(), LayerTable, false, 0.0, 0.0, true, records);
        break;
    case qlc_geothermic: {
        // The whole profile down to 100 m, also where parts have no value.
        const TKOwned<TKClass_LogLayerQueryGeothermic> options = TK_Kolvex::CreateRoot<TKClass_LogLayerQueryGeothermic>();
        options->SetGeothermicDisplay(lqgtd_SingleLog);
        options->SetEndDepth(kCalculationEndDepth);
        options->SetIgnoreUnknownLayers(true);
        result = SVQ_INT_CalcGeothermicSchichten(SVObj, basisID, nullptr, options.get(), LayerTable, nullptr, false, 0.0,
                                                 0.0, true, records);
        // The value is copied to the packet fields because SVQ_CalcOperationLayer reads
        // calculations through GetGeneralResult.
        if (records.Count() > 0) {
            TSVO_QSSchicht& first = *records.Item(0)->MSchicht;
            first.PaketExprValue = first.GeothermicValue;
            first.PaketExprError = first.GeothermicValueError;
        }
        // Returns past the summary below: the geothermal run has already made its mean, and there
        // are no details to collect.
        TheSchichten.AddFrom(records);
        return result;
    }
    default:
        // Multi-classifications are exported by the batch job.
        return klqce_opid;
    }
    if (!okOrCalc(result) || records.Count() == 0)
        return result;

    // Decides which result of a record becomes the detail: that of its layer classification or
    // that of its packet.
    const bool layerBasis = calculation->CalculationBasis() == qlc_layer;
    auto summary = std::make_unique<TSVO_QMSchicht>();
    TSVO_QSSchicht& total = *summary->MSchicht;
    bool withRecID = false;
    // All records go as details into one summary record, and the formula picks the fitting ones by
    // id.
    for (const std::unique_ptr<TSVO_QMSchicht>& record : records.Schichten) {
        const TSVO_QSSchicht& main = *record->MSchicht;
        if (layerBasis)
            total.AddExecuteResultToGenDetails(main);
        else
            total.AddGeneralResultToGenDetails(main);
        // Looks at the detail just added. The first record whose result is the basis gives the
        // summary its RECID; without such a record the initial RECID stays.
        if (!withRecID && total.GenDetails.back().KLQExecuteResult.MainID == basisID) {
            total.RECID = main.RECID;
            withRecID = true;
        }
    }
    records.Schichten.clear();
    const QString expression = calculation->Expression();
    if (!expression.isEmpty()) {
        // CalcPaketExpression works on a packet, so a temporary one is made with the basis id as
        // its sole member. Details with other ids are thereby left out of the formula.
        const TKOwned<TKClass_SVQ_Paket> packet = TK_Kolvex::CreateRoot<TKClass_SVQ_Paket>();
        packet->LayerList()->AddID(basisID);
        packet->PaketResult()->SetResultExpression(expression);
        // Has to be done by hand for this packet: without the macro names nothing in the formula
        // would be replaced.
        GetMacroNamesAll(expression, packet->ExprParams);
        total.CalcPaketExpression(*this, LayerTable.GetTableStructure(), SVObj, *packet);
    }
    // The summary is added without a formula too, then with no calculated value.
    TheSchichten.Add(std::move(summary));
    return result;
}

// ---- Fill signs and parameter records ----

void TSVO_QSSchicht::AddOneStyle(qint32 SignNo, quint32 SignColor, quint32 BackColor, TDIN_Sign& Sign, int& StyleCount)
{
    // A fifth style is dropped silently, so a sign shows the first four.
    if (StyleCount >= kMaxStyles || StyleCount < 0)
        return;
    TDIN_SignItem& item = Sign.SignArray[StyleCount];
    item.SIdx = qint16(SignNo);
    // A starting value; MakeResultSign sets the final one when there are two to four styles.
    item.SQu = 1;
    item.SignC = SignColor;
    item.BackC = BackColor;
    // StyleCount and SignCount go up together, so the caller's counter must start at 0 on a sign
    // fresh from InitDINSign.
    ++StyleCount;
    ++Sign.SignCount;
}

// Completes a sign as the last step. Calling it twice on one sign would take the white fillers of
// the first call for real styles.
void TSVO_QSSchicht::MakeResultSign(TDIN_Sign& Sign)
{
    int styles = std::min(int(Sign.SignCount), kMaxStyles);
    const auto qualities = [&Sign](std::initializer_list<quint8> Values) {
        int index = 0;
        for (const quint8 quality : Values)
            Sign.SignArray[index++].SQu = quality;
    };
    // The values depend on the number of real styles, so they are set before the fillers raise
    // SignCount. A sign with one style keeps the 1 from AddOneStyle.
    switch (styles) {
    case 2:
        qualities({3, 3});
        break;
    case 3:
        qualities({3, 4, 4});
        break;
    case 4:
        qualities({4, 4, 4, 4});
        break;
    default:
        break;
    }
    // Fills up to four entries with white: one real style gets three fillers, no style gives a
    // sign that is white throughout.
    while (styles < kMaxStyles)
        AddOneStyle(0, 0, kWhite, Sign, styles);
}

// Besides the sign it writes ids, names and value of the true layers to the table row and its
// layer description, although the method is const.
void TSVO_QSSchicht::GetClassSign(const TKClass_SVQ_LayerQuery& Query, const TKClass_TableStructure* TabStructure,
                                  TDIN_Sign& Sign) const
{
    InitDINSign(Sign);
    int styles = 0;
    QStringList ids;
    QStringList names;
    QString value;
    for (const TSVQ_CalculatedSingleLayer& entry : CalcLay.CalculatedLayers) {
        if (!entry.LayerTrue)
            continue;
        const TKClass_SVQ_Layer* layer = Query.FindLayer(entry.LayerID);
        if (!layer)
            continue;
        // The value shown is that of the first true layer; the lists take all of them. The test
        // must stand before the id is appended.
        if (ids.isEmpty())
            value = fixed(entry.ExprValue, kValueDecimals);
        // Layers after the fourth add no style but still appear in the ids and names.
        addSignStyle(layer->LayerSign(), Sign, styles);
        ids.append(QString::number(entry.LayerID));
        names.append(layer->LayerName());
    }
    if (PLayerRecord) {
        const QString idText = ids.join(kListSeparator);
        const QString nameText = names.join(kListSeparator);
        if (TabStructure) {
            // The texts go behind the fields of the structure: with 12 fields, at 0 to 11, they
            // are written to 12, 13 and 14.
            const qint32 first = qint32(TabStructure->FieldDefs()->Count());
            PLayerRecord->SetValue(first, idText);
            PLayerRecord->SetValue(first + 1, nameText);
            PLayerRecord->SetValue(first + 2, value);
        }
        // Rows whose tag is not such a description, or that have none, are passed over here.
        if (auto* description = dynamic_cast<IKolvexUGLLayerDescription*>(PLayerRecord->KolvexTag)) {
            description->SetClassIds(idText);
            description->SetClassNames(nameText);
            description->SetClassValue(value);
        }
    }
    MakeResultSign(Sign);
}

void TSVO_QSSchicht::SetParamDepths(double AbsAnsatz, TKClass_Record& Params) const
{
    // Empties the record, so this method must be called before id, name or value are set.
    Params.Clear();
    Params.SetValue(kParamTop, fixed(HG, kDepthDecimals));
    Params.SetValue(kParamBottom, fixed(LG, kDepthDecimals));
    Params.SetValue(kParamTopLevel, fixed(AbsAnsatz - HG, kDepthDecimals));
    Params.SetValue(kParamBottomLevel, fixed(AbsAnsatz - LG, kDepthDecimals));
    Params.SetValue(kParamThickness, fixed(Thickness(), kDepthDecimals));
}

void TSVO_QSSchicht::GetGeneralSign(const TKClass_SVQ_LayerQuery& Query, TDIN_Sign& Sign, double AbsAnsatz,
                                    TKClass_Record& Params) const
{
    InitDINSign(Sign);
    int styles = 0;
    SetParamDepths(AbsAnsatz, Params);
    // Without a packet the parameters hold just the depths, and the sign becomes white.
    if (const TKClass_SVQ_Paket* packet = PaketID != 0 ? Query.FindPaket(PaketID) : nullptr) {
        addSignStyle(packet->PaketSign(), Sign, styles);
        Params.SetValue(kParamID, QString::number(PaketID));
        Params.SetValue(kParamName, packet->PaketName());
        // After a failed formula this writes 0.0000, since CalcPaketExpression leaves the value at
        // 0.
        Params.SetValue(kParamValue, fixed(PaketExprValue, kValueDecimals));
    }
    MakeResultSign(Sign);
}

void TSVO_QSSchicht::GetFolgeSign(const TKClass_SVQ_LayerQuery& Query, TDIN_Sign& Sign, double AbsAnsatz,
                                  TKClass_Record& Params) const
{
    InitDINSign(Sign);
    int styles = 0;
    SetParamDepths(AbsAnsatz, Params);
    if (const TKClass_SVQ_Folge* sequence = FolgeID != 0 ? Query.FindFolge(FolgeID) : nullptr) {
        addSignStyle(sequence->FolgeSign(), Sign, styles);
        Params.SetValue(kParamID, QString::number(FolgeID));
        Params.SetValue(kParamName, sequence->FolgeName());
    }
    MakeResultSign(Sign);
}

void TSVO_QSSchicht::GetGeothermicSign(const TKClass_SVQ_Geothermic& Geothermic, TDIN_Sign& Sign, double AbsAnsatz,
                                       TKClass_Record& Params) const
{
    InitDINSign(Sign);
    int styles = 0;
    SetParamDepths(AbsAnsatz, Params);
    Params.SetValue(kParamValue, fixed(GeothermicValueText, kValueDecimals));
    // The legend is searched with GeothermicValue, not with the text value, so the colour does not
    // depend on the thickness when sums are shown. With an error the sign stays white.
    if (!GeothermicValueError)
        addSignStyle(Geothermic.Legend()->FindLegendSign(GeothermicValue), Sign, styles);
    MakeResultSign(Sign);
}

// ---- Entry points ----

TSVQ_ClassError TKClass_SVQ_LayerQuery::SVQ_CalcClassificationSign(
    TKClass_KolvexObject& SVObj, TSVQ_LayerQueryOperation OpType, const TKClass_Table& LayerTable, double Von,
    double Bis, bool Auto, qint32 AOperationID, const TKClass_InputPropertiesValues* OperationParams,
    TKClass_LogLayerQueryGeothermic* GeothermicOptions, TSVO_LayerPics& ResDINPic)
{
    TSVO_QSchichten records;
    TSVQ_ClassError result = klqce_opid;
    switch (OpType) {
    case klqo_class:
        result = SVQ_INT_CalcClassificationSchichten(SVObj, AOperationID, LayerTable, nullptr, true, Von, Bis, Auto,
                                                     records);
        break;
    case klqo_general:
        result = SVQ_INT_CalcGeneralSchichten(SVObj, AOperationID, LayerTable, true, Von, Bis, Auto, records);
        break;
    case klqo_abfolge:
        result = SVQ_INT_CalcAbfolgeSchichten(SVObj, AOperationID, LayerTable, true, Von, Bis, Auto, records);
        break;
    case klqo_geothermic:
        result = SVQ_INT_CalcGeothermicSchichten(SVObj, AOperationID, OperationParams, GeothermicOptions, LayerTable,
                                                 nullptr, true, Von, Bis, Auto, records);
        break;
    // Other kinds, such as calculations, have no pictures.
    default:
        return klqce_opid;
    }
    // Stricter than the stages before: klqce_calc also ends here, so pictures are made just from a
    // run without remarks.
    if (result != klqce_OK)
        return result;

    const TKClass_TableStructure* structure = LayerTable.GetTableStructure();
    const TKClass_SVQ_Geothermic* geothermic = OpType == klqo_geothermic ? FindGeothermic(AOperationID) : nullptr;
    const double elevation = SVObj.GENDATA_GetElevation();
    TDIN_Kons consistency;
    InitDINKons(consistency);
    for (const std::unique_ptr<TSVO_QMSchicht>& record : records.Schichten) {
        const TSVO_QSSchicht& main = *record->MSchicht;
        TDIN_Sign sign;
        if (OpType == klqo_class) {
            main.GetClassSign(*this, structure, sign);
            for (const std::unique_ptr<TSVO_QSSchicht>& sub : record->SubSchichten) {
                // This sign is not used. The call is made for the class texts that GetClassSign
                // writes to the row of the sub-layer.
                TDIN_Sign subSign;
                sub->GetClassSign(*this, structure, subSign);
            }
            // Pictures use the range depths, which can be narrower than the layer when the run is
            // limited to Von and Bis.
            ResDINPic.Add(TSVO_LayerPic(main.RangeHG, main.RangeLG, sign, consistency));
            continue;
        }
        TKOwned<TKClass_Record> params = TK_Kolvex::CreateRoot<TKClass_Record>();
        if (OpType == klqo_general)
            main.GetGeneralSign(*this, sign, elevation, *params);
        else if (OpType == klqo_abfolge)
            main.GetFolgeSign(*this, sign, elevation, *params);
        else if (geothermic)
            main.GetGeothermicSign(*geothermic, sign, elevation, *params);
        TSVO_LayerPic picture(main.RangeHG, main.RangeLG, sign, consistency);
        // The parameter record is also the record the layer texts of the log are made from.
        picture.LayerRecord = params.get();
        // The raw pointer is taken before this move. It stays valid because the picture then owns
        // the record it points to.
        picture.KLQParams = std::move(params);
        ResDINPic.Add(std::move(picture));
    }
    return klqce_OK;
}

bool TKClass_SVQ_LayerQuery::SVQ_CalcOperationLayer(TKClass_KolvexObject& SVObj, TSVQ_LayerQueryOperation OpType,
                                                    const TKClass_Table& LayerTable, qint32 AOperationID,
                                                    const QString& PrjID, qint32 KLQ_ID, TKClass_Table& ResTab,
                                                    TSVQ_CalculationOptions Options, bool& HasNotUniqueIDS)
{
    // Cleared first, so the flag is also defined when the run fails and no row is written.
    HasNotUniqueIDS = false;
    TSVO_QSchichten records;
    TSVQ_ClassError result = klqce_opid;
    switch (OpType) {
    case klqo_class:
        result = SVQ_INT_CalcClassificationSchichten(SVObj, AOperationID, LayerTable, nullptr, false, 0.0, 0.0, true,
                                                     records);
        break;
    case klqo_general:
        result = SVQ_INT_CalcGeneralSchichten(SVObj, AOperationID, LayerTable, false, 0.0, 0.0, true, records);
        break;
    case klqo_abfolge:
        result = SVQ_INT_CalcAbfolgeSchichten(SVObj, AOperationID, LayerTable, false, 0.0, 0.0, true, records);
        break;
    // Each kind not named above is run as a calculation, with AOperationID looked up among the
    // calculations.
    default:
        result = SVQ_INT_CalcCalculationSchichten(SVObj, AOperationID, LayerTable, records);
        break;
    }
    if (!okOrCalc(result))
        return false;

    // With qlcop_Memas the rows have no project column, and the structure of ResTab has to fit
    // that.
    TRowContext context{ResTab,
                        !Options.testFlag(qlcop_Memas),
                        PrjID,
                        QString::number(SVObj.GetObjectID()),
                        QString::number(KLQ_ID),
                        HasNotUniqueIDS};
    // Sub-layers get rows just for classifications; the other kinds report the main records alone.
    const bool withSubLayers = OpType == klqo_class && !Options.testFlag(qlcop_WithoutSubLayers);
    for (const std::unique_ptr<TSVO_QMSchicht>& record : records.Schichten) {
        const TSVO_QSSchicht& main = *record->MSchicht;
        TSVO_KLQExecuteResult outcome;
        // Calculations (and any kind run as one) give packet results.
        if (OpType == klqo_class)
            main.GetExecuteResult(outcome);
        else if (OpType == klqo_abfolge)
            main.GetFolgeResult(outcome);
        else
            main.GetGeneralResult(outcome);
        appendRow(context, main, outcome);
        if (!withSubLayers)
            continue;
        // The rows of the sub-layers follow directly after that of their main layer, with outcome
        // filled anew for each.
        for (const std::unique_ptr<TSVO_QSSchicht>& sub : record->SubSchichten) {
            sub->GetExecuteResult(outcome);
            appendRow(context, *sub, outcome);
        }
    }
    // For klqce_calc the rows have been written, yet the result is false. A caller must not
    // conclude from false that ResTab is unchanged.
    return result == klqce_OK;
}
