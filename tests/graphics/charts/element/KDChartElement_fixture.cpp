/*
 * Lets a chart element collect its data from answers the test has set, and notes what it asked
 * for. The test frame answers from its public fields, and the recording loader stands in for the
 * measurement layer: each builder turns its request into a plain call record, appends the points
 * the test chose and stores the record. Loaders and fixture meet through one static recorder
 * pointer, so only one fixture can record at a time. Set-up installs recorder and loader before it
 * builds the document; tear-down takes the document apart first and then puts the earlier loader
 * back.
 */
#include "tests/graphics/charts/element/KDChartElement_fixture.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/messages/EKolvexError.h"
#include "db/project/PJ_MeasurementDataLoader.h"
#include "graphics/charts/GraphicsChartsStart.h"
#include "graphics/charts/model/TK_KDChartParams.h"
#include "graphics/charts/model/TK_KDChartSerie.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "lab/TK_GrainConfiguration.h"
#include "projects/TK_KolvexObject.h"
#include "queries/object/QueriesObjectStart.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/measurements/Measurements_fixture.h"

using namespace Qt::StringLiterals;

namespace KDChartElement_fixture_impl {
namespace {

constexpr quint16 kChartTestFrameClassID = 64280;

QStringList toList(const TStringList& List)
{
    QStringList result;
    for (qsizetype i = 0; i < List.Count(); ++i)
        result << List.Strings(i);
    return result;
}

void fill(TStringList& List, const QStringList& Items)
{
    // Emptied first, so ids left by an earlier request do not mix with the new ones.
    List.Clear();
    for (const QString& item : Items)
        List.Add(item);
}

// The builders of the measurement layer, noting each call in the current recorder.
class TRecordingChartLoader final : public TKNullMeasurementDataLoader {
public:
    // A builder not overridden below keeps the behaviour of the null loader and leaves no call in
    // the recorder.
    explicit TRecordingChartLoader(TPJO_Database& Database)
        : TKNullMeasurementDataLoader(&Database.DatabaseINV())
    {
    }

    void BuildTriangleSerie(const TKClass_MesdataInvidList&, const TKTriangleSerieRequest& R,
                            TKClass_Table& Target) override
    {
        Note(u"triangle"_s, R, {R.RightFormula, R.UpperFormula, R.LeftFormula}, Target);
    }
    void BuildXYSerie(const TKClass_MesdataInvidList&, const TKXYSerieRequest& R, TKClass_Table& Target) override
    {
        // Seven fixed places: a flag that is off leaves an empty text, so later ones keep their
        // index. With the data sequences A and B the entry at index 6 is "ds A,B".
        Note(u"xy"_s, R,
             {R.XFormula, R.YFormula, R.SortField, R.RecordsBuildXCategories ? u"categories"_s : QString(),
              R.DistanceFormula, R.DynamicMeasurementData ? u"dym"_s : QString(),
              R.DataSequenceData ? u"ds "_s + R.DataSequenceNames.join(u',') : QString()},
             Target);
    }
    void BuildHydroChemSerie(const TKClass_MesdataInvidList&, const TKHydroChemSerieRequest& R,
                             TKClass_Table& Target) override
    {
        // Indexed by the request's diagram value, so the order has to follow that enumeration, and
        // a further diagram needs an entry here.
        static const char* const kinds[] = {"piper", "durov", "genese"};
        Note(QString::fromLatin1(kinds[R.Diagram]), R, {R.DiagParams ? u"params"_s : QString()}, Target);
    }
    void BuildSchoellerSerie(const TKClass_MesdataInvidList&, const TKSchoellerSerieRequest& R,
                             TKClass_Table& Target) override
    {
        QStringList texts = R.Formulas;
        // The number of formulas varies, so the axis text goes last and is found at the end of the
        // list.
        texts << (R.StartOnAxis ? u"on axis"_s : u"off axis"_s);
        Note(u"schoeller"_s, R, texts, Target);
    }
    void BuildCircleSerie(const TKClass_MesdataInvidList&, const TKCircleSerieRequest& R,
                          TKClass_Table& Target) override
    {
        Note(u"circle"_s, R, {R.RadiusFormula, R.AngleFormula, R.SortField}, Target);
    }
    void BuildGrainSerie(const TKClass_MesdataInvidList&, const TKGrainSerieRequest& R, TKClass_Table& Target) override
    {
        Note(u"grain"_s, R, {R.DrawSum ? u"sum"_s : u"distribution"_s}, Target);
    }
    void BuildSingleChartsValues(const TKClass_MesdataInvidList&, const TKSingleChartsRequest& R,
                                 TKClass_Table& ResultTable) override
    {
        Note(u"single"_s, R, {R.Params ? u"params"_s : QString()}, ResultTable);
    }
    void BuildDataTimeLine(const TKClass_MesdataInvidList&, const TKDataTimeLineRequest& R,
                           TKClass_Table& Target) override
    {
        // This request names one object instead of a list, so the call is put together here and
        // not in Note: the id becomes the only entry of INVIDs, the frame object stays empty and
        // no legend texts are written.
        TChartBuilderCall call{u"timeline"_s, {R.ObjectID}, R.DataTypes, R.DataSourceType, QString(),
                               R.QueryResult != nullptr, R.TextMacro, {R.Formula}};
        Append(call, Target);
    }

private:
    void Note(const QString& Kind, const TKChartSerieRequest& R, const QStringList& Texts, TKClass_Table& Target)
    {
        TChartBuilderCall call{Kind, R.INVIDs, R.DataTypes, R.DataSourceType, R.FrameObjectID,
                               R.QueryResult != nullptr, R.TextMacro, Texts};
        // Legend texts are optional. One is written per macro with the first object id: macro M
        // and ids P1, P2 give "M of P1"; without ids the text ends after "of ". This happens even
        // when no recorder is set.
        if (R.LegendTexts) {
            R.LegendTexts->clear();
            for (const QString& macro : R.LegendMacros)
                *R.LegendTexts << macro + u" of " + R.INVIDs.value(0);
        }
        Append(call, Target);
    }
    static void Append(const TChartBuilderCall& Call, TKClass_Table& Target)
    {
        // Without a current recorder the target table stays as it is and nothing is noted.
        TChartBuilderRecorder* recorder = TChartBuilderRecorder::Current;
        if (!recorder)
            return;
        // An unset function means no points, but the call is still noted. The call is stored only
        // afterwards, so inside the function Calls holds the earlier calls and its size is the
        // 0-based number of this one.
        if (recorder->PointsPerCall)
            KDChartElementFixture::SetPoints(Target, recorder->PointsPerCall(Call));
        recorder->Calls.push_back(Call);
    }
};

std::unique_ptr<IKolvexMeasurementDataLoader> recordingLoader(TPJO_Database& Database)
{
    // A loader keeps no calls itself; they go to the current recorder, so it does not matter how
    // many loaders are made.
    return std::make_unique<TRecordingChartLoader>(Database);
}

} // namespace
} // namespace KDChartElement_fixture_impl

TChartBuilderRecorder* TChartBuilderRecorder::Current = nullptr;

// ---- The test frame ----

bool TKClass_ChartTestFrame::GetGroupINVIDList(quint16 INVIDType, TStringList& INVIDList, const QString&,
                                               const QString&, bool, qint32& ActFrameObjectType,
                                               QString& ActFrameObjectID)
{
    Calls << u"ids "_s + QString::number(INVIDType);
    KDChartElement_fixture_impl::fill(INVIDList, INVIDs);
    // Type and id are fixed, so a test can recognise them in the noted calls. They are set even if
    // there are no ids; only the return value tells that case. The filter arguments have no
    // influence.
    ActFrameObjectType = 3;
    ActFrameObjectID = u"AB1234000007"_s;
    return !INVIDs.isEmpty();
}

void TKClass_ChartTestFrame::LoadGroupMessData(const TStringList& AInvidList, const TStringList& ADatTypList)
{
    using KDChartElement_fixture_impl::toList;
    // Nothing is loaded: GetGroupMessData goes on returning the list the fixture or test has set.
    Calls << u"load "_s + toList(AInvidList).join(u'|') + u' ' + toList(ADatTypList).join(u'|');
}

TKClass_KQSingleQuery* TKClass_ChartTestFrame::GetGroupSourceQuery(const QString& SourceName)
{
    Calls << u"query "_s + SourceName;
    // "Q1" is the one known name, and it too gives null until the test sets SourceQuery. The
    // request is noted in either case.
    return SourceName == u"Q1" ? SourceQuery : nullptr;
}

TKClass_Table* TKClass_ChartTestFrame::GetGroupSourceQueryResult(TKClass_KQSingleQuery&, TPJO_Database&, qint32,
                                                                 const QString&)
{
    // The error takes precedence over a result that is also set. This request is not noted in
    // Calls.
    if (QueryError)
        throw EKolvexError::CreateStr(QStringLiteral("The query could not be run."));
    return QueryResult;
}

TKClass_LoadedKolvexObject* TKClass_ChartTestFrame::GetObjectFromMFrame(qint32 ObjectIndex, quint16 INVIDType,
                                                                        TStringList& INVIDList, const QString&,
                                                                        const QString&, bool,
                                                                        qint32& ActFrameObjectType,
                                                                        QString& ActFrameObjectID)
{
    Calls << u"mframe "_s + QString::number(ObjectIndex) + u' ' + QString::number(INVIDType);
    // QList::value gives an empty list, and below a null object, for an index out of range, so the
    // two lists may differ in length.
    KDChartElement_fixture_impl::fill(INVIDList, MFrameINVIDs.value(ObjectIndex));
    ActFrameObjectType = 3;
    // The id counts from 1 while the noted call counts from 0: index 2 gives "M3" but "mframe 2".
    ActFrameObjectID = u"M"_s + QString::number(ObjectIndex + 1);
    return MFrameObjects.value(ObjectIndex);
}

// ---- The fixture ----

void KDChartElementFixture::RegisterClasses()
{
    KolvexObjectFixture::RegisterClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
    RegisterGraphicsChartsClasses();
    RegisterQueriesObjectClasses();
    RegisterGrainConfigurationClasses();
    RegisterModelClass<TKClass_ChartTestFrame>(KDChartElement_fixture_impl::kChartTestFrameClassID);
}

void KDChartElementFixture::SetUp()
{
    KolvexObjectFixture::SetUp();
    TChartBuilderRecorder::Current = &Recorder;
    // Read before the next line replaces it, as TearDown has to put this factory back.
    FPreviousLoader = KolvexMeasurementDataLoaderFactory();
    InstallKolvexMeasurementDataLoader(&KDChartElement_fixture_impl::recordingLoader);
    MessData = TK_Kolvex::CreateRoot<TKClass_MesdataInvidList>();
    Document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    Frame = ObjectAs<TKClass_ChartTestFrame>(
        Document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_ChartTestFrame>()));
    Frame->Basic()->SetIdent(KLOT_SObjectFrame);
    Frame->SetElementRectangle(QRect(100, 100, 1800, 2700));
    // The frame gets bare pointers to the fixture's database and measurement data, so both have to
    // outlive the document.
    Frame->Database = &Database;
    Frame->MessData = MessData.get();
    Chart = ObjectAs<TKClass_DrawKDChart>(Frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawKDChart>()));
    Chart->SetElementRectangle(QRect(200, 200, 1200, 900));
}

void KDChartElementFixture::TearDown()
{
    // The document goes first because its frame holds bare pointers to the loaded objects and the
    // measurement data released next. Frame and Chart point into the document and must not be used
    // from here on.
    Document.reset();
    Objects.clear();
    MessData.reset();
    InstallKolvexMeasurementDataLoader(FPreviousLoader);
    // The recorder is a member of the fixture and ends with it, so the static pointer must not
    // keep its address.
    TChartBuilderRecorder::Current = nullptr;
    KolvexObjectFixture::TearDown();
}

TKClass_LoadedKolvexObject* KDChartElementFixture::AddObject(const QString& LongName)
{
    TKOwned<TKClass_KolvexObject> object = NewTestObject();
    // The name is set before the object is moved into its loaded wrapper, which leaves this
    // variable empty.
    object->GENDATA_SetLongName(LongName);
    TKOwned<TKClass_LoadedKolvexObject> loaded = TK_Kolvex::CreateRoot<TKClass_LoadedKolvexObject>();
    loaded->Initialize(std::move(object), false);
    Objects.push_back(std::move(loaded));
    // The vector holds owners, so the returned pointer stays valid when more objects are added,
    // until TearDown clears them.
    return Objects.back().get();
}

TKClass_KDChartSerie* KDChartElementFixture::AddSerie(const QString& Caption)
{
    TKClass_KDChartSerie* serie = Chart->KDChartParams()->DrawSeries()->Series()->AddSerie();
    serie->SetUserCaption(Caption);
    return serie;
}

void KDChartElementFixture::MakeMultiFrame(const QList<QStringList>& ObjectINVIDs)
{
    Frame->Basic()->SetIdent(KLOT_MObjectFrame);
    Frame->MFrameINVIDs = ObjectINVIDs;
    // Only the frame's list is emptied; objects of an earlier call live on in Objects until
    // TearDown. Two id lists give "Object 1" and "Object 2", with the ids at the same index; an
    // empty list gives an object without ids.
    Frame->MFrameObjects.clear();
    for (qsizetype i = 0; i < ObjectINVIDs.size(); ++i)
        Frame->MFrameObjects << AddObject(u"Object "_s + QString::number(i + 1));
}

void KDChartElementFixture::SetPoints(TKClass_Table& Table, const QList<QStringList>& Rows)
{
    // Appends to what the table holds. The recording loader uses this method as well, so a change
    // here also alters the points that builders deliver.
    for (const QStringList& row : Rows) {
        TKClass_Record* record = Table.AppendRecord();
        for (qsizetype i = 0; i < row.size(); ++i)
            record->SetValue(qint32(i), row[i]);
    }
}

QString KDChartElementFixture::XY(const TKClass_Table& Table)
{
    QStringList rows;
    // Further columns are left out, and a table without records gives an empty text. Records (1,
    // 2) and (3, 4) give "1|2, 3|4".
    for (qsizetype i = 0; i < Table.GetRecordCount(); ++i)
        rows << Table.GetRecord(i)->GetValue(0) + u'|' + Table.GetRecord(i)->GetValue(1);
    return rows.join(u", ");
}
