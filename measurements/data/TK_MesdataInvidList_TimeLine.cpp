/*
 * Turns measurement records or a query result into time and value points appended to a table. One
 * builder lives for a single call: it joins the records of one of the two sources, resolves the
 * request's macros against them, then walks the records by index. A record becomes a point only
 * after its moment, the optional range and the formula have all been checked. Sorting comes last,
 * when the points of the call are in the table.
 */
#include "measurements/data/TK_MesdataInvidList_TimeLine.h"
#include "measurements/data/TK_MesdataInvidList_Records.h"

#include "db/project/PJ_Services.h"
#include "measurements/TK_MesdataInvidList.h"
#include "projects/KolvexObjectCalcServices.h"
#include "projects/TK_KolvexObject.h"
#include "tables/KolvexRecordFormula.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace TK_MesdataInvidList_TimeLine_impl {
namespace {

// Field positions in a point record, as laid out in the header. Positions 3 and 4 are not filled
// here, so the sample ID stays at 5 and the numbers must not be closed up.
constexpr qint32 kPointTime = 0;
constexpr qint32 kPointValue = 1;
constexpr qint32 kPointLabel = 2;
constexpr qint32 kPointSampleID = 5;

// Times and values of the points: 8 decimals.
constexpr qint32 kPointDecimals = 8;

class TTimeLineBuilder {
public:
    TTimeLineBuilder(const TKClass_MesdataInvidList& Data, const TKDataTimeLineRequest& Request)
        : FRequest(Request)
        , FRecords(Data, Request.Description, Request.Object, Request.NULLNumericToZero)
    {
    }

    void Build(TKClass_Table& Target)
    {
        // An empty list gives an empty code, because first() must not be called on a list without
        // elements.
        const QString firstCode = FRequest.DataTypes.isEmpty() ? QString() : FRequest.DataTypes.first();
        if (FRequest.DataSourceType == 0)
            FRecords.JoinQuery(FRequest.QueryResult, firstCode);
        else
            FRecords.JoinMeasurements(FRequest.ObjectID, FRequest.DataTypes, FRequest.PreSelection);
        // Runs after the join, since a query's macros are resolved from its first record.
        FRecords.ResolveMacros(FRequest.LegendMacros, FRequest.LegendTexts);
        FRecords.ResolveMacros(FRequest.SpecialMacros, FRequest.SpecialTexts);
        // A query's labels are filled from its records; a point's only with an object.
        const bool labels = !FRequest.TextMacro.isEmpty() && (FRequest.DataSourceType == 0 || FRequest.Object);
        for (qsizetype i = 0; i < FRecords.Count(); ++i)
            AppendPoint(Target, i, labels ? FRecords.RecordText(FRequest.TextMacro, i) : QString());
        if (FRequest.SortByTime)
            Target.SortByField(kPointTime, u'N');
    }

private:
    // The point of sample Index; false when it gives none.
    bool AppendPoint(TKClass_Table& Target, qsizetype Index, const QString& Label)
    {
        double moment = 0;
        if (!FRecords.SampleMoment(Index, moment))
            return false;
        // Both ends belong to the range: with 10 to 20, a moment of 20.0 stays and 20.5 is
        // dropped.
        if (FRequest.UseSerieRange && (moment < FRequest.SerieStart || moment > FRequest.SerieEnd))
            return false;
        bool ok = false;
        const TKClass_Record& joined = FRecords.Record(Index);
        const double value = CalculateFormulaForRecord(FRequest.Formula, joined, FRecords.FieldDefs(), 0, ok);
        // Checked before the append, so a failed formula or a NaN or infinite result leaves no
        // half-filled record in the table.
        if (!ok || !std::isfinite(value))
            return false;
        TKClass_Record* point = Target.AppendRecord();
        point->SetValueReal(kPointTime, kPointDecimals, moment);
        point->SetValueReal(kPointValue, kPointDecimals, value);
        point->SetValue(kPointLabel, Label);
        if (FRequest.UseSMPIds && FRecords.HasSampleIDField())
            point->SetValue(kPointSampleID, FRecords.SampleID(Index));
        return true;
    }

    // Held by reference, so the request must outlive the builder.
    const TKDataTimeLineRequest& FRequest;
    TMesdataJoinedRecords FRecords;
};

} // namespace
} // namespace TK_MesdataInvidList_TimeLine_impl

void MESDATA_BuildDataTimeLine(const TKClass_MesdataInvidList& Data, const TKDataTimeLineRequest& Request,
                               TKClass_Table& Target)
{
    TK_MesdataInvidList_TimeLine_impl::TTimeLineBuilder(Data, Request).Build(Target);
}
