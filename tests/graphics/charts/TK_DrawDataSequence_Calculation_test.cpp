// The data-sequence element in a frame of its own over a project object with data sequences,
// samples, layers and general data: loading, widths, result codes, problems, pages, legend items
// and the pick lists of its property editor.
#include "graphics/charts/TK_DrawDataSequence.h"

#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/legacy/KL3_ElementKinds.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/charts/GraphicsChartsStart.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/charts/TK_DataSeqLayout.h"
#include "graphics/charts/TK_DataSeqParam.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/TK_LegendMacros.h"
#include "graphics/charts/TK_QVC_DataSeqRangeSelElement.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexGraphicDocumentData.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_LegendItems.h"
#include "graphics/document/TK_LoadedKolvexObjects.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_AngleParam.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "projects/TK_KolvexObject.h"
#include "db/project/PJ_TC.h"
#include "measurements/TK_MesdataInvidList.h"
#include "measurements/data/TK_MesdataData.h"
#include "queries/object/QueriesObjectStart.h"
#include "queries/object/TK_KQSingleQuery.h"
#include "queries/object/TK_PreSelection.h"
#include "queries/object/TK_Selector.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"
#include "tests/measurements/Measurements_fixture.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/Layers_fixture.h"
#include "tests/projects/TempTabs_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace TK_DrawDataSequence_Calculation_test {

// A frame of the tests: scale parameters (3), a page split, the frame object and, as a
// multi-object frame (placement kind KLOT_MObjectFrame), the objects of the list.
class TKClass_DataSeqTestFrame : public TKClass_GraphicGroup {
    // The frame does no work of its own: a test sets the public members, and the overrides hand
    // them to the element when it asks. A null Database or Query is how a test says there is none.
    TK_DECLARE_CLASS(TKClass_DataSeqTestFrame, TKClass_GraphicGroup)
public:
    // The scale parameters are the child with ID 3. InitProperties below has to create it under
    // the same number, or this returns nothing.
    TKClass_ScaleParams* ScaleParams() const { return GetObjectAs<TKClass_ScaleParams>(3); }
    TKClass_ScaleParams* GetGroupScaleProperties() override { return ScaleParams(); }
    TKClass_LoadedKolvexObject* GetFirstFrameObject() override
    {
        // An object set by itself wins over the list. Without either the element sees a frame with
        // no object bound to it.
        return FrameObject ? FrameObject : (Objects.isEmpty() ? nullptr : Objects.first());
    }
    TFlexPages* GetGroupFlexPages() override { return &FlexPages; }
    qint32 GetMFrameObjectCount() override { return qint32(Objects.size()); }
    TKClass_LoadedKolvexObject* GetObjectFromMFrame(qint32 ObjectIndex, QString&, qint32&, QString&) override
    {
        // QList::value returns null for an index outside the list, so an element may ask past the
        // end. The name, type and identifier parameters are left as the caller set them.
        return Objects.value(ObjectIndex);
    }
    TPJO_Database* GetGroupDataBase() override { return Database; }
    TKClass_KQSingleQuery* GetGroupSourceQuery(const QString& SourceName) override
    {
        // Q1 is the one query name the frame knows; another name, such as the "Samples" used in
        // some tests, finds nothing.
        return SourceName == u"Q1" ? Query : nullptr;
    }
    void SFrameGetFrameInfo(qint32& ObjectType, QString& ObjectID) override
    {
        // The identifier belongs to the object with number 7 that SetFrameObject builds. It comes
        // back in AskedFor, where the query test checks it.
        ObjectType = 3;
        ObjectID = u"AB1234000007"_s;
    }
    // Notes what is asked for; the data are the test's.
    void LoadGroupMessData(const TStringList& AInvidList, const TStringList& ADatTypList) override
    {
        // One call adds one entry of the form "identifiers / data types", such as
        // "AB1234000007FIL001 / L01,K78". The order within both lists is kept, so the tests can
        // check it.
        QStringList invids;
        QStringList types;
        for (qsizetype i = 0; i < AInvidList.Count(); ++i)
            invids << AInvidList[i];
        for (qsizetype i = 0; i < ADatTypList.Count(); ++i)
            types << ADatTypList[i];
        MessLoads << invids.join(u',') + u" / " + types.join(u',');
    }
    TKClass_MesdataInvidList* GetGroupMessData() override { return MessData; }
    // The result, or the failure of the query, noting the object it was asked for.
    TKClass_Table* GetGroupSourceQueryResult(TKClass_KQSingleQuery&, TPJO_Database&, qint32 ObjectType,
                                             const QString& ObjectID) override
    {
        // The request is noted before the failure is thrown, so AskedFor is also set for a query
        // that fails.
        AskedFor = QString::number(ObjectType) + u' ' + ObjectID;
        if (Fail)
            throw std::runtime_error("The query failed.");
        return Result;
    }

    // The frame lives until TearDown and so outlasts what a test creates locally. Tests that set
    // Database to a local object therefore set it back to null before they end.
    TKClass_LoadedKolvexObject* FrameObject = nullptr;   // not owned
    QList<TKClass_LoadedKolvexObject*> Objects;          // not owned
    TPJO_Database* Database = nullptr;                    // not owned
    TKClass_KQSingleQuery* Query = nullptr;               // not owned
    TKClass_Table* Result = nullptr;                      // not owned
    bool Fail = false;
    QString AskedFor;
    TKClass_MesdataInvidList* MessData = nullptr;   // not owned
    // Entries pile up over several loadings; a test that loads more than once has to clear the
    // list in between.
    QStringList MessLoads;
    TFlexPages FlexPages;

protected:
    TKClass_DataSeqTestFrame() = default;
    void InitProperties() override
    {
        TKClass_GraphicGroup::InitProperties();
        // The base class sets up its own properties first, then the scale parameters are added
        // under the ID that ScaleParams reads.
        InitKolvexClass(ClassOf<TKClass_ScaleParams>(), 3, 3);
    }
};
// Class IDs have to be unique among the registered classes, so the two test classes use different
// ones. Both are registered in RegisterClasses.
constexpr quint16 DataSeqTestFrameClassID = 64260;

// An element of a given kind that notes the chart legends it is asked to compute.
class TKClass_DataSeqTestChart : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_DataSeqTestChart, TKClass_GraphicElementar)
public:
    void CalculateLegend(qint32 SeriesNumber, TK_Kolvex* SeriesPictures) override
    {
        // The series is kept as a plain pointer to be compared with the expected one; no legend is
        // computed here.
        Asked << qMakePair(SeriesNumber, SeriesPictures);
    }
    QList<QPair<qint32, TK_Kolvex*>> Asked;

protected:
    TKClass_DataSeqTestChart() = default;
    void InitProperties() override
    {
        TKClass_GraphicElementar::InitProperties();
        // Basic is needed because the tests give the chart a name and a placement kind through it.
        InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    }
};
constexpr quint16 DataSeqTestChartClassID = 64261;

// Cancels the action after its first step.
class TCancelAfterFirstStep : public TKRecordingInteraction {
public:
    void IncProgressPosition() override
    {
        // The step is counted as usual and the cancellation set afterwards, so the step under way
        // is finished and the action can notice only from then on.
        TKRecordingInteraction::IncProgressPosition();
        SetActionCancelled(true);
    }
};

namespace {

// The object type TESTDSQ: general data WGD (1, "BOR", with SHORTNAME), data sequences SNDREG
// (10) and SNDVAL (11), samples SAMPLES (9, "PRB", INVID 2, top 3, bottom 4, then KF
// "Permeability" in "m/s") and layers LAYERS (2, then DENS "Density" in "t/m3").
TKOwned<TKClass_KolvexObject> NewSequenceObject(quint32 Number)
{
    TKOwned<TKClass_KolvexObject> object = TK_Kolvex::CreateRoot<TKClass_KolvexObject>();
    // The definitions belong to the object, so each test object has its own set and can be
    // extended without touching another.
    TKClass_ObjectTypeDefinitions& definitions = *object->GetObjectTypeDefinitions();
    TKClass_FieldDefs* general = AddFixtureTable(definitions, u"WGD"_s, 1, u"BRG"_s)->FieldDefs();
    general->AddField(u"SHORTNAME"_s, u"C"_s, 20, 0);
    general->AddField(u"ELEV"_s, u"N"_s, 10, 2);
    AddFixtureTable(definitions, u"SNDREG"_s, 10);
    AddFixtureTable(definitions, u"SNDVAL"_s, 11);
    // The long name and unit set on KF, and on DENS below, are what the legend macros put into
    // their texts.
    TKClass_FieldDef* kf = AddFixtureTable(definitions, u"SAMPLES"_s, 9, u"PRB"_s)->FieldDefs()->AddField(u"KF"_s, u"N"_s, 12, 4);
    kf->SetField_Long(u"Permeability"_s);
    kf->SetField_Unit(u"m/s"_s);
    AddFixtureTable(definitions, u"FILTERS"_s, 8, u"FIL"_s);
    TKClass_FieldDef* dens = AddFixtureTable(definitions, u"LAYERS"_s, 2)->FieldDefs()->AddField(u"DENS"_s, u"N"_s, 8, 2);
    dens->SetField_Long(u"Density"_s);
    dens->SetField_Unit(u"t/m3"_s);
    // The object type refers to its tables by name, so it is added after the tables, and the check
    // of the structures comes last.
    definitions.AppendObjectType({u"TESTDSQ"_s, u"Test sequences"_s, 0, {u"WGD"_s, u"SNDREG"_s, u"SNDVAL"_s, u"SAMPLES"_s, u"FILTERS"_s, u"LAYERS"_s}});
    definitions.CheckObjectTypeStructures();
    // Project and number correspond to the identifiers written out in the tests: number 7 goes
    // with AB1234, 000007 and then PRB001 for the first sample.
    object->GetParams()->SetProjectID(u"AB1234"_s);
    object->GetParams()->SetLOCID(Number);
    return object;
}

void AddSequence(TKClass_KolvexObject& Object, const QString& Name, const QList<QPair<double, double>>& Values)
{
    TKClass_Table* table = Object.DATASEQ_CreateNew(Name);
    // An ASSERT in a helper leaves only the helper, not the test that called it. The sequence name
    // is printed to show which one could not be created.
    ASSERT_NE(table, nullptr) << Name.toStdString();
    for (const auto& [depth, value] : Values) {
        TKClass_Record* record = table->GetTableData()->AppendRecord();
        // In the stored table the depth is field 3 and the value field 4. After loading into a
        // series they are fields 0 and 1, which is where Rows reads them.
        record->SetValue(3, QString::number(depth));
        record->SetValue(4, QString::number(value));
    }
}

void AddSample(TKClass_KolvexObject& Object, const QString& INVID, const QString& Top, const QString& Bottom,
               const QString& KF)
{
    TKClass_Table* table = Object.TABLES_TableNeeded(u"SAMPLES"_s);
    AddInterval(*table, INVID, Top, Bottom, INVID);
    // AddInterval fills the common fields and adds the record at the end, so the last record is
    // the new sample. The place of KF is looked up by name because it follows the fields of the
    // fixture.
    TKClass_Record* record = table->GetRecord(table->GetRecordCount() - 1);
    record->SetValue(table->GetFieldDefs()->FindFieldIndex(u"KF"_s), KF);
}

QStringList Rows(const TKClass_Table& Table, qint32 Field = 1)
{
    // A record becomes "depth=value", so one string comparison covers count, order, depths and
    // number format, and a failure shows the whole table.
    QStringList rows;
    for (qsizetype i = 0; i < Table.GetRecordCount(); ++i)
        rows << Table.GetRecord(i)->GetValue(0) + u'=' + Table.GetRecord(i)->GetValue(Field);
    return rows;
}

class DrawDataSequenceCalcTest : public KolvexObjectFixture {
protected:
    void RegisterClasses() override
    {
        // The base registers its classes first. The two test classes have to be known before SetUp
        // asks a collection to create a frame.
        KolvexObjectFixture::RegisterClasses();
        RegisterGraphicsPrimitivesClasses();
        RegisterGraphicsDocumentClasses();
        RegisterGraphicsChartsClasses();
        RegisterQueriesObjectClasses();
        RegisterModelClass<TKClass_DataSeqTestFrame>(DataSeqTestFrameClassID);
        RegisterModelClass<TKClass_DataSeqTestChart>(DataSeqTestChartClassID);
    }

    void SetUp() override
    {
        KolvexObjectFixture::SetUp();
        Loaded = TK_Kolvex::CreateRoot<TKClass_LoadedKolvexObjects>();
        Document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        Frame = ObjectAs<TKClass_DataSeqTestFrame>(
            Document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DataSeqTestFrame>()));
        // A frame for a single object is the starting point; tests of several objects change the
        // kind themselves.
        Frame->Basic()->SetIdent(KLOT_SObjectFrame);
        Frame->Basic()->SetLayer(1);
        Frame->SetElementRectangle(QRect(100, 100, 1800, 2700));
        // Scale and fitting are fixed so that sizes depend on the data and the rectangles given
        // here. The depth range stays automatic until a test switches it off.
        TKClass_ScaleParams* scale = Frame->ScaleParams();
        scale->SetScale(100);
        scale->SetAutoScale(false);
        scale->SetFitToPage(false);
        scale->SetAutoRange(true);
        Element = AddElement();
    }

    void TearDown() override
    {
        // The document goes before the loaded objects, because its frame holds plain pointers to
        // them. The base is taken down last, in the reverse order of SetUp.
        Document.reset();
        Loaded.reset();
        KolvexObjectFixture::TearDown();
    }

    TKClass_DrawDataSequence* AddElement(qint32 X = 200)
    {
        // The frame's collection owns the element, and the tests keep a plain pointer. A second
        // element is placed at 1100, next to the first, which spans 200 to 1000.
        auto* element = ObjectAs<TKClass_DrawDataSequence>(
            Frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawDataSequence>()));
        element->Basic()->SetLayer(1);
        element->SetElementRectangle(QRect(X, 200, 800, 2500));
        element->CalculateScreenRefreshRectangle();
        return element;
    }

    // The frame object: data sequences Cone (2.5 .. 14) and Friction, two samples and layers.
    TKClass_KolvexObject* SetFrameObject()
    {
        TKOwned<TKClass_KolvexObject> object = NewSequenceObject(7);
        // Many expected numbers come from these values: the depths 2.5, 6 and 14 of Cone, the two
        // records of Friction, and the sample intervals 1 to 2 and 4 to 6.
        AddSequence(*object, u"Cone"_s, {{2.5, 4}, {6, 12}, {14, 8}});
        AddSequence(*object, u"Friction"_s, {{3, 0.5}, {9, 1.5}});
        AddSample(*object, u"AB1234000007PRB001"_s, u"1"_s, u"2"_s, u"0.25"_s);
        AddSample(*object, u"AB1234000007PRB002"_s, u"4"_s, u"6"_s, u"0.75"_s);
        TKClass_Table* layers = object->TABLES_TableNeeded(u"LAYERS"_s);
        const qint32 dens = layers->GetFieldDefs()->FindFieldIndex(u"DENS"_s);
        AddDepth(*layers, u"3"_s, {{dens, u"1.8"_s}});
        AddDepth(*layers, u"10"_s, {{dens, u"2.1"_s}});
        TKClass_Table* general = object->TABLES_TableNeeded(u"WGD"_s);
        // A new object may or may not have its general record yet. Either way the values go into
        // record 0.
        TKClass_Record* head = general->GetRecordCount() > 0 ? general->GetRecord(0) : general->GetTableData()->AppendRecord();
        head->SetValue(general->GetFieldDefs()->FindFieldIndex(u"SHORTNAME"_s), u"B7"_s);
        head->SetValue(general->GetFieldDefs()->FindFieldIndex(u"ELEV"_s), u"312.5"_s);
        // Loaded takes over the object, so the local pointer is empty afterwards. The pointer
        // returned stays valid until Loaded is reset in TearDown.
        Frame->FrameObject = Loaded->AddLoadedKolvexObject(std::move(object), false);
        return Frame->FrameObject->LoadedObject();
    }

    TKClass_DataSeqSerie* Serie(TKClass_DrawDataSequence* E, qsizetype Index)
    {
        TKClass_DataSeqSeries* series = E->Series();
        // The list grows to the index asked for: index 1 on an empty list adds two series. It
        // never shrinks here, so a test that needs fewer has to remove them.
        while (series->Count() <= Index)
            series->AddClassToCollection(ClassOf<TKClass_DataSeqSerie>());
        return series->Serie(Index);
    }
    TKClass_DataSeqSerie* Serie(qsizetype Index) { return Serie(Element, Index); }

    void SetSerie(qsizetype Index, const QString& Name, TDataSeqDrawType Type = dsqdt_Curve)
    {
        TKClass_DataSeqSerie* serie = Serie(Index);
        serie->ParamDef()->SetParamName(Name);
        serie->Graphic()->SetDrawType(Type);
    }

    // A default argument cannot refer to the member Element, so null stands for it.
    void Calculate(TKClass_DrawDataSequence* E = nullptr) { (E ? E : Element)->PropertyChangeCalcDrawPictDC(); }

    TKL_ProblemInfo Problem()
    {
        TKL_ProblemInfo info;
        Element->GetProblemInfo(info);
        return info;
    }

    TKOwned<TKClass_LoadedKolvexObjects> Loaded;
    TKOwned<TKClass_Graphic> Document;
    TKClass_DataSeqTestFrame* Frame = nullptr;
    TKClass_DrawDataSequence* Element = nullptr;
};

// ---- Calculation ----

TEST_F(DrawDataSequenceCalcTest, WidthsOffsetsAndResultCodes)
{
    SetFrameObject();
    const TWO_System world = Element->CalculationPageWorld();
    // FixedStep 0 leaves the value axis automatic. Code is the error code of the calculation,
    // while Problem and Solution are what the element reports to the user.
    const struct {
        const char* Name;
        bool SideBySide;
        bool AutoWide;
        QStringList Params;
        TDataSeqDrawType Type;
        qint16 FixedStep;
        qint32 XWide;   // -1: unchanged
        quint8 Code;
        quint16 Problem;
        quint16 Solution;
    } rows[] = {
        // A calculated element reports the frame's problem: no database here.
        {"overlaid curve", false, true, {u"Cone"_s}, dsqdt_Curve, 0, -1, 0, 1184, 3253},
        {"table only", false, true, {u"Cone"_s}, dsqdt_table, 0, -1, 0, 1184, 3253},
        {"side by side, 300 each", true, false, {u"Cone"_s, u"Friction"_s, u"-> KF"_s}, dsqdt_Curve, 0, 900, 0, 1184, 3253},
        {"side by side, automatic width", true, true, {u"Cone"_s, u"Friction"_s}, dsqdt_Curve, 0, -1, 0, 1184, 3253},
        {"fixed step beyond 10000", false, true, {u"Cone"_s}, dsqdt_Curve, 5000, -1, 9, 1310, 1311},
        {"no values", false, true, {u"Missing"_s}, dsqdt_Curve, 0, -1, 0, 1306, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // The previous row may have widened the element to 900 and left its offsets behind.
        // Rectangle and offsets are reset so that each row starts alike.
        Element->SetElementRectangle(QRect(200, 200, 800, 2500));
        Element->Basic()->SetBasePX(0);
        Element->Basic()->SetBasePY(0);
        TKClass_DataSeq* params = Element->SOParams();
        // Series from a longer row are dropped; the one that remains is renamed by SetSerie below.
        while (params->Serien()->Count() > 1)
            params->Serien()->AtFree(params->Serien()->Count() - 1);
        params->SeriesOptions()->SetArangeHorizontal(row.SideBySide);
        params->SeriesOptions()->SetAutoHorizontalWide(row.AutoWide);
        // With the automatic width off, three series at 300 each make the element 900 wide instead
        // of its 800.
        params->SeriesOptions()->SetUserHorizontalWide(300);
        TKClass_ValueAxisParams* axis = params->ParameterAchse()->Skala();
        axis->SetUserAbstCMM(row.FixedStep);
        // A fixed length per step over a user range of 0 to 1000.
        axis->SetUserRange(row.FixedStep != 0);
        axis->SetUserVon(0);
        axis->SetUserBis(1000);
        for (qsizetype i = 0; i < row.Params.size(); ++i)
            SetSerie(i, row.Params[i], row.Type);
        Element->ParamAxisChange();
        Calculate();

        const TKClass_GraphicBasic* basic = Element->Basic();
        EXPECT_EQ(Element->CalcError, row.Code);
        // Code 0 alone does not mean success: without values the code is 0 as well, yet CalcOK is
        // false.
        EXPECT_EQ(Element->CalcOK, row.Code == 0 && row.Problem != 1306);
        if (row.XWide >= 0) {
            EXPECT_EQ(basic->XWide(), row.XWide);
            EXPECT_EQ(Element->UsedArangedSeriesCount, 3);
        }
        const TKL_ProblemInfo info = Problem();
        EXPECT_EQ(info.TheProblem, row.Problem);
        EXPECT_EQ(info.TheLoesung, row.Solution);
        // Without values there are no pictures, so the checks of the geometry that follow do not
        // apply.
        if (row.Problem == 1306) {
            EXPECT_FALSE(Element->HasPict());
            continue;
        }
        // A table needs no depth axis at its left and no value area: the offset is 0 and the
        // content reaches the full width.
        if (row.Type == dsqdt_table) {
            EXPECT_EQ(Element->CalculateBasePX(world), 0);
            EXPECT_EQ(basic->BasePX(), 0);
            EXPECT_EQ(Element->WertWide, 0);
            EXPECT_EQ(Element->InnerRight, basic->XWide());
        } else if (row.Code == 0) {
            // A curve leaves room for the depth axis at the left and for at least 50 at the right,
            // so an 800 wide element ends its value area at 750 or before. Asking for the offset
            // again has to give the one stored.
            EXPECT_GT(basic->BasePX(), 10);
            EXPECT_EQ(basic->BasePX(), Element->CalculateBasePX(world));
            EXPECT_EQ(Element->InnerRight, basic->XWide() - Element->MinRightPlace);
            EXPECT_GE(Element->MinRightPlace, 50);
        }
        if (row.Code == 0) {
            // The value area starts below the captions, with more than 20 to spare.
            EXPECT_GT(basic->BasePY(), Element->CaptionPlaceHigh + 20);
        }
    }
}

TEST_F(DrawDataSequenceCalcTest, MinimalWidthAndDepthRange)
{
    qint32 width = 0;
    double top = -1;
    double bottom = -1;
    SetFrameObject();
    SetSerie(0, u"Missing"_s);
    Calculate();
    // The width is set even when the call fails: -1 asks for the default of 500, and 20 is raised
    // to the minimum of 50.
    EXPECT_FALSE(Element->GetMinElWide(-1, width, top, bottom)) << "no pictures";
    EXPECT_EQ(width, 500);
    EXPECT_FALSE(Element->GetMinElWide(20, width, top, bottom));
    EXPECT_EQ(width, 50);

    SetSerie(0, u"Cone"_s);
    Calculate();
    ASSERT_TRUE(Element->GetMinElWide(700, width, top, bottom));
    EXPECT_EQ(width, 700);
    // The automatic range starts at 0 and not at the first value at 2.5; it ends at the deepest
    // value, 14.
    EXPECT_EQ(top, 0);
    EXPECT_EQ(bottom, 14);
    EXPECT_EQ(Element->GetMaxTiefe(), 14);
    EXPECT_EQ(Element->GetMaxTiefeParams(), 14);
    // A range set by the user is returned as it is, although the data end at 14.
    Frame->ScaleParams()->SetAutoRange(false);
    Frame->ScaleParams()->SetRangeFrom(1);
    Frame->ScaleParams()->SetRangeTo(30);
    ASSERT_TRUE(Element->GetMinElWide(700, width, top, bottom));
    EXPECT_EQ(top, 1);
    EXPECT_EQ(bottom, 30);
}

TEST_F(DrawDataSequenceCalcTest, StartOnDataSequenceTakesTheLoadedDepths)
{
    TKClass_KolvexObject* object = SetFrameObject();
    AddSequence(*object, u"Negative"_s, {{-1, 3}, {5, 4}});
    TKClass_ScaleParams* scale = Frame->ScaleParams();
    // With this option the calculation writes the loaded depths into the frame's scale parameters
    // and turns the automatic range off, so a later calculation starts from changed settings.
    scale->SetStartOnDataSequence(true);
    SetSerie(0, u"Cone"_s);
    Calculate();
    EXPECT_EQ(scale->RangeFrom(), 2.5);
    EXPECT_EQ(scale->RangeTo(), 14);
    EXPECT_FALSE(scale->AutoRange());

    // The range is set to values that neither sequence would give, so 0 and 50 afterwards can only
    // mean that it was left alone. The smallest depth of Negative is -1.
    scale->SetRangeFrom(0);
    scale->SetRangeTo(50);
    SetSerie(0, u"Negative"_s);
    Calculate();
    EXPECT_EQ(scale->RangeFrom(), 0) << "a negative smallest depth keeps the range";
    EXPECT_EQ(scale->RangeTo(), 50);
}

TEST_F(DrawDataSequenceCalcTest, PlaceholdersOfElementsThatAreNotCalculated)
{
    quint32 color = 0;
    // The colour is stored in the order blue, green, red: 0xFF0000 is the blue and 0xFF00FF the
    // magenta that the image test counts, and 0x0000FF is red.
    ASSERT_TRUE(Element->ErrorFrameColor(color));
    EXPECT_EQ(color, 0xFF0000u) << "no frame object";
    SetFrameObject();
    SetSerie(0, u"Missing"_s);
    Calculate();
    EXPECT_FALSE(Element->CalcOK);
    ASSERT_TRUE(Element->ErrorFrameColor(color));
    EXPECT_EQ(color, 0xFF00FFu) << "no data";

    // Pictures but a failed calculation.
    SetSerie(0, u"Cone"_s);
    // The series has data this time, but the fixed step makes the calculation fail with code 9, so
    // the third colour is expected and not the one for missing data.
    Element->SOParams()->ParameterAchse()->Skala()->SetUserAbstCMM(5000);
    Element->SOParams()->ParameterAchse()->Skala()->SetUserRange(true);
    Element->SOParams()->ParameterAchse()->Skala()->SetUserBis(1000);
    Element->ParamAxisChange();
    Calculate();
    EXPECT_EQ(Element->CalcError, 9);
    ASSERT_TRUE(Element->ErrorFrameColor(color));
    EXPECT_EQ(color, 0x0000FFu);
}

// The placeholder on a screen image: the dotted extent in the colour of the element's state.
TEST_F(DrawDataSequenceCalcTest, PlaceholderIsTheDottedExtent)
{
    using namespace DrawImage_fixture;
    TKL_DrawOptions options;
    InitDrawOptions(1, options);
    const TWO_System world = Element->CalculationPageWorld();
    // The lambda holds options by reference, so switching NoDataScreen off further down affects
    // the next drawing.
    const auto draw = [&] {
        return Drawn(800, 1130, [&](TKolvexDC& DC) { Element->DrawToDevice(&DC, nullptr, options, world); });
    };
    // ExtR is in document units and has to be converted with the page's world before it can be
    // compared with pixels.
    const TKRect extent = world.ConWRect(Element->ExtR);
    const QRgb blue = 0xFF0000FF;
    const QRgb magenta = 0xFFFF00FF;
    QImage image = draw();
    // The line is dotted, so the test asks for more than 100 pixels instead of an exact count. The
    // ink has to begin at the corner of the extent.
    EXPECT_GT(CountPixels(image, blue), 100) << "no frame object";
    EXPECT_EQ(InkBounds(image).left(), extent.Left);
    EXPECT_EQ(InkBounds(image).top(), extent.Top);

    SetFrameObject();
    SetSerie(0, u"Missing"_s);
    Calculate();
    image = draw();
    // Once an object is bound, no pixel of the first colour may be left, which separates the two
    // states.
    EXPECT_EQ(CountPixels(image, blue), 0);
    EXPECT_GT(CountPixels(image, magenta), 100) << "no data";
    options.NoDataScreen = false;
    EXPECT_TRUE(InkPixels(draw()).isEmpty()) << "placeholders off";
}

TEST_F(DrawDataSequenceCalcTest, EmptyElementDrawsItsFrameWhenAskedTo)
{
    SetFrameObject();
    TKClass_DrawDataSequence* master = Element;
    SetSerie(0, u"Cone"_s);
    TKClass_DrawDataSequence* empty = AddElement(1100);
    Serie(empty, 0)->ParamDef()->SetParamName(u"Missing"_s);
    // The option sits on the grid of the element's layout. It lets an element without pictures
    // count as calculated, so that its frame can be drawn.
    empty->SOParams()->Layout()->Gitter()->SetDrawWithOutData(true);
    // The element with data is calculated first and becomes the master; the empty one follows it.
    Calculate(master);
    Calculate(empty);
    ASSERT_TRUE(master->IsMaster);
    EXPECT_FALSE(empty->HasPict());
    EXPECT_TRUE(empty->CheckDrawWithOutData());
    EXPECT_TRUE(empty->CalcOK);

    // Side by side without series to draw: code 12, reported as no data.
    empty->SOParams()->SeriesOptions()->SetArangeHorizontal(true);
    empty->SOParams()->SeriesOptions()->SetDrawEmptySeries(false);
    Calculate(empty);
    EXPECT_FALSE(empty->CalcOK);
    EXPECT_EQ(empty->CalcError, 12);
    TKL_ProblemInfo info;
    empty->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 1306);
}

TEST_F(DrawDataSequenceCalcTest, MasterAndSlavePages)
{
    SetFrameObject();
    SetSerie(0, u"Cone"_s);
    TKClass_DrawDataSequence* slave = AddElement(1100);
    Serie(slave, 0)->ParamDef()->SetParamName(u"Friction"_s);
    TKClass_ScaleParams* scale = Frame->ScaleParams();
    // A break every 5 splits the 14 of depth into the pages 0 to 5, 5 to 10 and 10 to 15.
    scale->SetUserBreak(true);
    scale->SetUserBreakBy(5);
    // The master is calculated before the slave, because the slave takes over its pages.
    Calculate(Element);
    Calculate(slave);
    ASSERT_TRUE(Element->IsMaster);
    ASSERT_FALSE(slave->IsMaster);
    EXPECT_TRUE(Element->CalcOK);
    EXPECT_TRUE(slave->CalcOK);
    EXPECT_EQ(Element->GetObjName(), u"Data sequence (Master)"_s);
    EXPECT_EQ(slave->GetObjName(), u"Data sequence"_s);
    for (qint32 page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        // Page 2 runs from 5 to 10 in both elements. The slave follows the master although its own
        // values lie between 3 and 9.
        EXPECT_EQ(Element->GetPageBeg(page), 5.0 * (page - 1));
        EXPECT_EQ(Element->GetPageEnd(page), 5.0 * page);
        EXPECT_EQ(slave->GetPageBeg(page), Element->GetPageBeg(page));
        EXPECT_EQ(slave->GetPageEnd(page), Element->GetPageEnd(page));
    }
    // The height below BasePY is the same in both, so equal depths lie side by side. A slave with
    // higher captions becomes higher by just that difference.
    EXPECT_EQ(slave->Basic()->YWide(),
              Element->Basic()->YWide() + slave->Basic()->BasePY() - Element->Basic()->BasePY());

    // Sum and largest thickness of the master pictures from the first page's begin.
    double sum = 0;
    double largest = 0;
    // From the page begin at 0 the depths 2.5, 6 and 14 give steps of 2.5, 3.5 and 8, which add up
    // to 14 with 8 as the largest.
    Element->GetSumAndMae(sum, largest);
    EXPECT_EQ(sum, 14);
    EXPECT_EQ(largest, 8);
}

TEST_F(DrawDataSequenceCalcTest, UsedObjectsOfAMultiObjectFrame)
{
    Frame->Basic()->SetIdent(KLOT_MObjectFrame);
    const struct {
        QList<quint16> Indexes;
        QList<quint32> Used;
    } rows[] = {
        {{2, 2, 1}, {2, 1}},
        {{0, 2, 1}, {0}},
        {{3, 0, 1}, {3, 0}},
    };
    for (const auto& row : rows) {
        // Index 0 stands for all objects of the frame. The series are gone through in order and a
        // repeated index is reported once; after a 0 nothing more is added, so 3, 0, 1 gives 3 and
        // 0.
        for (qsizetype i = 0; i < row.Indexes.size(); ++i)
            Serie(i)->ParamDef()->SetMFrameObjIndex(row.Indexes[i]);
        TKOwned<TKClass_IDList> ids = TK_Kolvex::CreateRoot<TKClass_IDList>();
        Element->MFrameGetUsedObjects(*ids);
        QList<quint32> used;
        for (qsizetype i = 0; i < ids->Count(); ++i)
            used << ids->GetID(i);
        EXPECT_EQ(used, row.Used);
    }
    // Outside a multi-object frame nothing is reported.
    Frame->Basic()->SetIdent(KLOT_SObjectFrame);
    TKOwned<TKClass_IDList> ids = TK_Kolvex::CreateRoot<TKClass_IDList>();
    Element->MFrameGetUsedObjects(*ids);
    EXPECT_EQ(ids->Count(), 0);
}

// ---- Loading ----

TEST_F(DrawDataSequenceCalcTest, LoadingBySourceKind)
{
    SetFrameObject();
    // The start of the name chooses the source: "->" samples, "-|" layers, "-+" general data,
    // "-}", "-:" and "-;" measurements of samples, of the measuring point and of filters. A name
    // without such a start is a data sequence, and an empty one takes the first sequence, here
    // Cone.
    const struct {
        QString Param;
        QStringList Rows;
    } rows[] = {
        {u"Friction"_s, {u"3=0.5"_s, u"9=1.5"_s}},
        {u""_s, {u"2.5=4"_s, u"6=12"_s, u"14=8"_s}},
        // Over the sample's interval: an empty value at its top, the value at its bottom.
        {u"-> KF"_s, {u"1="_s, u"2=0.25"_s, u"4="_s, u"6=0.75"_s}},
        {u"-|  LAYERS:DENS"_s, {u"3=1.8000"_s, u"10=2.1000"_s}},
        // The general-data value, repeated at the deepest loaded depth (here 0 as well).
        {u"-+  WGD:ELEV"_s, {u"0=312.5000"_s, u"0=312.5000"_s}},
        // Measurements and queries need a project database: without one nothing is loaded.
        {u"-}  PRB: KF"_s, {}},
        {u"-:  GWM: LEVEL"_s, {}},
        {u"-;  FIL: PH"_s, {}},
        {u"Unknown"_s, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Param.toStdString());
        SetSerie(0, row.Param);
        // This loads the data and builds the pictures without the full calculation of the element,
        // which is enough to look at the loaded tables.
        Element->CreateElementPictures();
        const TDataSequenceSeriesData* data = Serie(0)->SeriesData();
        // One entry per object exists even when nothing was loaded, so an empty source shows as an
        // empty table and not as a missing entry.
        ASSERT_EQ(data->ObjectData.size(), 1u);
        EXPECT_EQ(Rows(*data->ObjectData[0]->LoadedData).join(u' ').toStdString(), row.Rows.join(u' ').toStdString());
    }
    // A query series without database loads nothing either.
    Serie(0)->ParamDef()->SetQueryName(u"Samples"_s);
    Element->CreateElementPictures();
    EXPECT_EQ(Serie(0)->SeriesData()->ObjectData[0]->LoadedData->GetRecordCount(), 0);
}

// Measurements of samples, of the measuring point and of filters: the identifiers and data types
// asked of the group, in order, and the values built from what the group holds.
TEST_F(DrawDataSequenceCalcTest, MeasurementSeriesAskTheGroupForTheirData)
{
    TKClass_KolvexObject* object = SetFrameObject();
    AddInterval(*object->TABLES_TableNeeded(u"FILTERS"_s), u"AB1234000007FIL001"_s, u"8"_s, u"10"_s, u"F1"_s);
    // The identifier of the measuring point is taken from the object, because the third row of the
    // table and the expected request both have to use it.
    const QString location = object->INVID_GetLocationINVID();
    TPJO_Database database{ADO_DataBase, u"MyDB"_s};
    FillSampleDescription(database.DatabaseINV());
    Frame->Database = &database;
    TKOwned<TKClass_MesdataInvidList> data = TK_Kolvex::CreateRoot<TKClass_MesdataInvidList>();
    TKOwned<TKClass_Table> table = TK_Kolvex::CreateRoot<TKClass_Table>();
    table->GetTableStructure()->Description()->SetTab_Desc(u"L01"_s);
    table->GetFieldDefs()->AddField(u"INVID"_s, u"C"_s, 20, 0);
    table->GetFieldDefs()->AddField(u"PH"_s, u"N"_s, 10, 2);
    table->GetFieldDefs()->AddField(u"DEPTH"_s, u"N"_s, 10, 2);
    // Only the measuring point has a depth of its own, 12. Samples and filters leave DEPTH empty,
    // and their depth has to come from their interval.
    for (const QStringList& row : {QStringList{u"AB1234000007PRB001"_s, u"7.1"_s, u""_s},
                                   QStringList{u"AB1234000007PRB002"_s, u"7.4"_s, u""_s},
                                   QStringList{location, u"6.5"_s, u"12"_s},
                                   QStringList{u"AB1234000007FIL001"_s, u"8.0"_s, u""_s}}) {
        TKClass_Record* record = table->AppendRecord();
        for (qint32 i = 0; i < row.size(); ++i)
            record->SetValue(i, row[i]);
    }
    data->AddDataTable(*table);
    Frame->MessData = data.get();
    InstallMesdataLoader();
    // The destructor removes the loader even when an ASSERT leaves the test early, so the next
    // test starts without it.
    struct TUninstall {
        ~TUninstall() { UninstallMesdataLoader(); }
    } uninstall;

    // The expected rows have one point per sample or filter at its top: 1 and 4 for the samples, 8
    // for the filter. The unknown data type XYZ leads to no request at all, not even for the K78
    // of the macro.
    const struct {
        QString Param;
        QString Asked;
        QString Rows;
    } rows[] = {
        {u"-}  L01: PH"_s, u"AB1234000007PRB001,AB1234000007PRB002 / L01,K78"_s, u"1.0000=7.1 4.0000=7.4"_s},
        {u"-:  L01: PH"_s, location + u" / L01,K78"_s, u"12.0000=6.5"_s},
        {u"-;  L01: PH"_s, u"AB1234000007FIL001 / L01,K78"_s, u"8.0000=8.0"_s},
        {u"-}  XYZ: PH"_s, QString(), QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Param.toStdString());
        // The frame adds to its notes, so they are cleared to compare only the request of the
        // current row.
        Frame->MessLoads.clear();
        SetSerie(0, row.Param);
        Serie(0)->ParamDef()->SetPunktDarstellung(2);
        Serie(0)->ParamDef()->SetDepthFieldName(u"DEPTH"_s);
        // The macro in the table settings names a second data type, which has to be requested
        // together with that of the parameter.
        Serie(0)->Graphic()->Tabelle()->SetOptionalMacro(u"$K78:P01$"_s);
        Element->CreateElementPictures();
        EXPECT_EQ(Frame->MessLoads.join(u'|').toStdString(), row.Asked.toStdString());
        EXPECT_EQ(Rows(*Serie(0)->SeriesData()->ObjectData[0]->LoadedData).join(u' ').toStdString(),
                  row.Rows.toStdString());
    }
    Frame->Database = nullptr;
}

TEST_F(DrawDataSequenceCalcTest, TableNameWinsOverPrefixAndEmptyLinkStaysEmpty)
{
    TKClass_KolvexObject* object = SetFrameObject();
    // This sequence is literally named like the sample parameter. Its single value 99 at depth 7
    // tells it apart from the four rows the samples would give.
    AddSequence(*object, u"-> KF"_s, {{7, 99}});
    SetSerie(0, u"-> KF"_s);
    TKClass_DataSeqLink* link = Serie(0)->Graphic()->Link();
    // The link is switched on but has no name yet. For a series an empty name means the first
    // sequence; for a link it has to mean nothing.
    link->SetUseLink(true);
    Element->CreateElementPictures();
    const TDataSequenceObjectData& data = *Serie(0)->SeriesData()->ObjectData[0];
    ASSERT_EQ(data.LoadedData->GetRecordCount(), 1);
    EXPECT_EQ(data.LoadedData->GetRecord(0)->GetValue(1).toDouble(), 99);
    EXPECT_EQ(data.LinkedData->GetRecordCount(), 0) << "an empty link parameter names nothing";

    link->ParamDef()->SetParamName(u"Friction"_s);
    Element->CreateElementPictures();
    // The data are fetched anew through the series, because loading again rebuilds the entries and
    // the reference above must not be used any more.
    EXPECT_EQ(Serie(0)->SeriesData()->ObjectData[0]->LinkedData->GetRecordCount(), 2);
}

TEST_F(DrawDataSequenceCalcTest, FormulaRecomputesTheValues)
{
    SetFrameObject();
    SetSerie(0, u"Friction"_s);
    // $PARAM$ stands for the loaded value, so 0.5 and 1.5 become 5 and 15.
    Serie(0)->ParamDef()->SetFormel(u"$PARAM$ * 10"_s);
    Element->CreateElementPictures();
    const TKClass_Table& loaded = *Serie(0)->SeriesData()->ObjectData[0]->LoadedData;
    ASSERT_EQ(loaded.GetRecordCount(), 2);
    EXPECT_DOUBLE_EQ(loaded.GetRecord(0)->GetValue(1).toDouble(), 5);
    EXPECT_DOUBLE_EQ(loaded.GetRecord(1)->GetValue(1).toDouble(), 15);
    // Maximum and value range have to follow the recomputed values; with the stored ones they
    // would be 1.5 and 0.5 to 1.5.
    EXPECT_DOUBLE_EQ(Element->Series()->MaxSonValue, 15);
    double from = 0;
    double to = 0;
    Element->GetDataSeqValueRange(from, to);
    EXPECT_DOUBLE_EQ(from, 5);
    EXPECT_DOUBLE_EQ(to, 15);
}

TEST_F(DrawDataSequenceCalcTest, AllFrameObjectsUntilCancelled)
{
    Frame->Basic()->SetIdent(KLOT_MObjectFrame);
    for (quint32 number : {3u, 4u, 5u}) {
        TKOwned<TKClass_KolvexObject> object = NewSequenceObject(number);
        // The value equals the object's number, so the later checks can tell which object an entry
        // came from.
        AddSequence(*object, u"Cone"_s, {{1, double(number)}});
        Frame->Objects << Loaded->AddLoadedKolvexObject(std::move(object), false);
    }
    SetSerie(0, u"Cone"_s);
    // Index 0 makes the one series load from each object of the frame, which gives three entries.
    Serie(0)->ParamDef()->SetMFrameObjIndex(0);
    ASSERT_TRUE(Serie(0)->ShowAllMFrameObjects());
    Element->CreateElementPictures();
    ASSERT_EQ(Serie(0)->SeriesData()->ObjectData.size(), 3u);
    EXPECT_EQ(Serie(0)->SeriesData()->ObjectData[2]->LoadedData->GetRecord(0)->GetValue(1), u"5"_s);
    EXPECT_TRUE(Element->INFO_ElementDrawAllMFrameSeries());

    TCancelAfterFirstStep interaction;
    // The guard puts the cancelling interaction in place for the rest of the test, so only the
    // second loading is affected.
    TKInteractionGuard guard(interaction);
    Element->CreateElementPictures();
    ASSERT_EQ(Serie(0)->SeriesData()->ObjectData.size(), 1u) << "the object loaded before cancelling stays";
    EXPECT_EQ(Serie(0)->SeriesData()->ObjectData[0]->LoadedData->GetRecord(0)->GetValue(1), u"3"_s);
}

TEST_F(DrawDataSequenceCalcTest, StatisticMasterIsTheFrameObject)
{
    TKOwned<TKClass_Table> values = TK_Kolvex::CreateRoot<TKClass_Table>();
    TKOwned<TKClass_Table> depths = TK_Kolvex::CreateRoot<TKClass_Table>();
    double top = -1;
    double bottom = -1;
    // Without an object the depths are not touched and keep the -1 they were given.
    Element->GetSVMinMaxDepth(top, bottom);
    EXPECT_EQ(Element->StatisticMasterSV, nullptr) << "nothing without an object";
    EXPECT_EQ(top, -1);
    TKClass_KolvexObject* object = SetFrameObject();
    Element->AddGroundUnitData(*values, *depths, u"$K1GROUND.GROUNDUNIT$"_s);
    // The object is looked up when a function first needs it and is then kept. Loading empties the
    // pointer, so the next call has to find it again.
    EXPECT_EQ(Element->StatisticMasterSV, object);
    SetSerie(0, u"Cone"_s);
    Element->CreateElementPictures();
    EXPECT_EQ(Element->StatisticMasterSV, nullptr) << "emptied by the loading";
    Element->GetSVMinMaxDepth(top, bottom);
    EXPECT_EQ(Element->StatisticMasterSV, object);
}

TEST_F(DrawDataSequenceCalcTest, QueryResultsAndQueryFailures)
{
    SetFrameObject();
    TPJO_Database database{ADO_DataBase, u"MyDB"_s};
    TKOwned<TKClass_KQSingleQuery> query = TK_Kolvex::CreateRoot<TKClass_KQSingleQuery>();
    TKOwned<TKClass_Table> result = TK_Kolvex::CreateRoot<TKClass_Table>();
    result->GetFieldDefs()->AddField(u"DEPTH"_s, u"N"_s, 10, 2);
    result->GetFieldDefs()->AddField(u"PH"_s, u"N"_s, 10, 2);
    result->GetFieldDefs()->AddField(u"LAB"_s, u"C"_s, 10, 0);
    // The records are deliberately out of order: the series has to be sorted by depth, 3 before 8.
    for (const QStringList& row : {QStringList{u"8"_s, u"7.2"_s, u"North"_s}, QStringList{u"3"_s, u"6.9"_s, u"South"_s}}) {
        TKClass_Record* record = result->AppendRecord();
        for (qint32 i = 0; i < row.size(); ++i)
            record->SetValue(i, row[i]);
    }
    Frame->Database = &database;
    Frame->Query = query.get();
    Frame->Result = result.get();
    InstallMesdataLoader();
    // As in the measurement test, the destructor makes sure the loader is gone even after an early
    // return.
    struct TUninstall {
        ~TUninstall() { UninstallMesdataLoader(); }
    } uninstall;

    SetSerie(0, u"PH"_s);
    Serie(0)->ParamDef()->SetQueryName(u"Q1"_s);
    Serie(0)->ParamDef()->SetDepthFieldName(u"DEPTH"_s);
    ObjectAs<TKClass_LegendMacro>(Serie(0)->LegendMacros()->AddClassToCollection(ClassOf<TKClass_LegendMacro>()))
        ->SetMacro(u"pH ($LAB$)"_s);
    // A second series that needs no query shows later that a failing one does not stop the
    // loading.
    SetSerie(1, u"Cone"_s);
    Element->CreateElementPictures();
    EXPECT_EQ(Frame->AskedFor, u"3 AB1234000007"_s) << "the single-object frame's current object";
    EXPECT_EQ(Rows(*Serie(0)->SeriesData()->ObjectData[0]->LoadedData).join(u' ').toStdString(), "3.0000=6.9 8.0000=7.2");
    ASSERT_GE(Element->LegendItems()->Count(), 1);
    // The text comes from the first record of the query result, North at depth 8, and not from the
    // first record after sorting, which is South.
    EXPECT_EQ(Element->LegendItems()->Item(0)->Text().toStdString(), "pH (North)") << "the query's own legend text";

    // A failing query goes to the graphic's error list and the next series still loads.
    Frame->Fail = true;
    // The exception must not leave this call. The first series ends empty, the second has its
    // three values, and the message is found in the document's list.
    Element->CreateElementPictures();
    EXPECT_EQ(Serie(0)->SeriesData()->ObjectData[0]->LoadedData->GetRecordCount(), 0);
    EXPECT_EQ(Serie(1)->SeriesData()->ObjectData[0]->LoadedData->GetRecordCount(), 3);
    EXPECT_TRUE(Document->ExceptionStack.contains(u"The query failed."_s));
    Frame->Database = nullptr;
}

// ---- Legend items ----

TEST_F(DrawDataSequenceCalcTest, LegendItemsWithResolvedMacros)
{
    SetFrameObject();
    // Upper and lower case make no difference in the macro names, and a field can be given by its
    // long name or its short one. Cone is no table field, so it is its own long name and its unit
    // is empty, which gives "Cone[]". $SHORTNAME$ comes from the general data. A curve with
    // symbols needs two legend symbols, the other types one.
    const struct {
        QString Param;
        QString Query;
        QString Macro;
        QString Text;
        TDataSeqDrawType Type;
        qsizetype Symbols;
    } rows[] = {
        {u"-> Permeability"_s, {}, u"$%MESPARAMLONG$ ($%mesparamunit$)"_s, u"Permeability (m/s)"_s, dsqdt_Curve, 1},
        {u"-> KF"_s, {}, u"$%MesParamShort$ / $%MESPARAMUNIT$"_s, u"KF / m/s"_s, dsqdt_CurveSymbols, 2},
        {u"-|  LAYERS: DENS"_s, {}, u"$%MESPARAMLONG$"_s, u"Density"_s, dsqdt_bar, 1},
        {u"Cone"_s, {}, u"$%MESPARAMLONG$[$%MESPARAMUNIT$] of $SHORTNAME$"_s, u"Cone[] of B7"_s, dsqdt_table, 1},
        // A query parameter keeps the texts its builder gave.
        {u"-> KF"_s, u"Samples"_s, u"$%MESPARAMLONG$"_s, u"from the query"_s, dsqdt_symbols, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Macro.toStdString());
        SetSerie(0, row.Param, row.Type);
        Serie(0)->ParamDef()->SetQueryName(row.Query);
        TKClass_LegendMacros* macros = Serie(0)->LegendMacros();
        // Macros of the row before are removed, because each one would add its own item and
        // exactly one is expected.
        macros->FreeAll();
        ObjectAs<TKClass_LegendMacro>(macros->AddClassToCollection(ClassOf<TKClass_LegendMacro>()))->SetMacro(row.Macro);
        // Values to draw (a query series without database has none of its own).
        if (!row.Query.isEmpty()) {
            // Loading would leave this series empty and without an item. The test therefore fills
            // in two values by hand, builds the pictures, sets the text a query would give and
            // runs only the last step of the legend.
            Serie(0)->ClearPictures();
            TDataSequenceObjectData* data = Serie(0)->SeriesData()->AddObjectData(QString(), 0);
            for (double depth : {1.0, 2.0}) {
                TKClass_Record* r = data->LoadedData->AppendRecord();
                r->SetValue(0, QString::number(depth));
                r->SetValue(1, u"3"_s);
            }
            ASSERT_TRUE(Serie(0)->CalcSONPic(*data, 0, 0, true));
            macros->Item(0)->LegendText = u"from the query"_s;
            Element->FinalLegendCalculation();
        } else {
            Element->CreateElementPictures();
        }
        const TKClass_LegendItems* items = Element->LegendItems();
        ASSERT_EQ(items->Count(), 1);
        EXPECT_EQ(items->Item(0)->Text().toStdString(), row.Text.toStdString());
        EXPECT_EQ(items->Item(0)->LegendSymbols()->Count(), row.Symbols);
        macros->Item(0)->LegendText.clear();
    }
    // A series without master pictures gets no item.
    SetSerie(0, u"Missing"_s);
    // The last row left a query name on the series; it is cleared so that the parameter is looked
    // up as a data sequence.
    Serie(0)->ParamDef()->SetQueryName(QString());
    Element->CreateElementPictures();
    EXPECT_EQ(Element->LegendItems()->Count(), 0);
    EXPECT_EQ(Element->GetLegendItems(), Element->LegendItems());
}

// A curve coloured by a chart legend asks the embedded chart of that name (kind 43) for the
// legend of its series number; a chart element of another kind is not asked.
TEST_F(DrawDataSequenceCalcTest, ChartLegendOfTheLinkedEmbeddedChart)
{
    SetFrameObject();
    auto* chart = ObjectAs<TKClass_DataSeqTestChart>(
        Frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DataSeqTestChart>()));
    chart->Basic()->SetElementName(u"Chart 1"_s);
    chart->Basic()->SetIdent(KLOT_EKGL);
    SetSerie(0, u"Cone"_s);
    TKClass_DataSeqCurveLegend* legend = Serie(0)->Graphic()->Curve()->CurveLegend();
    legend->SetUseLegend(true);
    legend->SetColorLegendType(tclt_chart);
    // The case differs from the element name on purpose: the chart has to be found all the same.
    // An empty name links to nothing.
    legend->SetChartName(u"chart 1"_s);
    legend->SetChartSerie(2);
    EXPECT_TRUE(Element->IsLinkedTo(u"Chart 1"_s));
    EXPECT_FALSE(Element->IsLinkedTo(QString()));
    Element->CreateElementPictures();
    ASSERT_EQ(chart->Asked.size(), 1);
    // The setting counts series from 1, the chart from 0, so series 2 is asked for as 1. The
    // second value is the series that is to receive the colours.
    EXPECT_EQ(chart->Asked[0].first, 1);
    EXPECT_EQ(chart->Asked[0].second, Serie(0));

    chart->Asked.clear();
    // Name and link stay as they are, so the missing request is due to the placement kind alone.
    chart->Basic()->SetIdent(KLOT_KGL);
    Element->CreateElementPictures();
    EXPECT_TRUE(chart->Asked.isEmpty());
}

// Moving: corner marks at the extent and the outline of the value area from the end of the
// depth axis to the right edge.
TEST_F(DrawDataSequenceCalcTest, MovingOutlineShowsTheValueArea)
{
    using namespace DrawImage_fixture;
    SetFrameObject();
    SetSerie(0, u"Cone"_s);
    Calculate();
    ASSERT_TRUE(Element->CalcOK);
    const TWO_System world = Element->CalculationPageWorld();
    const TKClass_GraphicBasic* basic = Element->Basic();
    ASSERT_GT(basic->BasePX(), 0);
    // The shift of 40 is in document units and is added before the conversion to pixels, as the
    // expected columns below do too.
    const QImage image = Drawn(800, 1130, [&](TKolvexDC& DC) { Element->DrawFaks(DC, 0, 40, 0, 0, world); });
    const TKRect extent = world.ConWRect(Element->ExtR);
    // Halfway down there are no corner marks, so this pixel row crosses only the left and the
    // right line of the outline.
    const int middle = (extent.Top + extent.Bottom) / 2;
    EXPECT_EQ(InkColumns(image, middle), (QList<int>{world.ConWX(basic->XPos() + basic->BasePX() + 40),
                                                     world.ConWX(basic->XPos() + basic->XWide() + 40)}));
    EXPECT_FALSE(InkColumns(image, extent.Top).isEmpty()) << "the corner marks";

    // The position point is the begin of the value area below the captions; PosPoint2XY goes
    // back to the placement's corner.
    TKClass_GraphicPage* page = GraphicDocumentPageOf(Element);
    ASSERT_NE(page, nullptr);
    // The point is written to the page and not returned, which is why the page is needed here.
    // PosPoint2XY takes off the same offsets, BasePX and BasePY, that were added.
    Element->SetPosPoint(1, 0, 0, 0);
    EXPECT_EQ(page->ObjPosPoint.ObjPointX1, basic->XPos() + basic->BasePX());
    EXPECT_EQ(page->ObjPosPoint.ObjPointY1, basic->YPos() + basic->BasePY());
    qint32 x = 0;
    qint32 y = 0;
    Element->PosPoint2XY(page->ObjPosPoint.ObjPointX1, page->ObjPosPoint.ObjPointY1, x, y);
    EXPECT_EQ(x, basic->XPos());
    EXPECT_EQ(y, basic->YPos());
}

// ---- Pick lists and parameter trees ----

TEST_F(DrawDataSequenceCalcTest, PickListsAndParameterTrees)
{
    EXPECT_EQ(Element->TabList_GetInfoHint(1),
              u"This list contains no values, when the current graphic element is not linked to an object."_s);
    TKClass_DataSeqParam* param = Serie(0)->ParamDef();
    auto* preSelection = ObjectAs<TKClass_PreSelection>(param->PreSelection());
    ASSERT_NE(preSelection, nullptr);
    // The selector belongs to the preselection of the parameter, so its choices depend on the
    // parameter's name: the steps below change the name and ask the same selector again.
    auto* selector = ObjectAs<TKClass_Selector>(
        preSelection->Selectors()->AddClassToCollection(ClassOf<TKClass_Selector>()));
    ASSERT_NE(selector, nullptr);

    // Entries consist of a number, a tab and the text, and the checks compare them in that form.
    const auto list = [&](TK_Kolvex* Owner) {
        TStringList entries;
        Element->TabList_AddListItems(Owner, 1, entries);
        QStringList texts;
        for (qsizetype i = 0; i < entries.Count(); ++i)
            texts << entries[i];
        return texts;
    };
    const auto tree = [&](TK_Kolvex* Owner, qint32 Property) {
        TKOwned<TKClass_KolvexTree> t = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
        QString hint;
        // Every call also checks that the tree can be built and that its hint is the general one;
        // the count shows whether there is anything to choose.
        EXPECT_TRUE(Element->BuildParameterTree(Owner, Property, t.get(), hint));
        EXPECT_EQ(hint, Element->TabList_GetInfoHint(0));
        return t->Items()->Count();
    };

    // Without a bound object.
    param->SetParamName(u"-}  PRB: KF"_s);
    // For a measurement parameter the choice of all data types is offered even without an object.
    // A data sequence has nothing to select from.
    EXPECT_EQ(list(selector), QStringList{u"40\t(All data types)"_s});
    param->SetParamName(u"Cone"_s);
    EXPECT_EQ(list(selector), QStringList());
    EXPECT_EQ(list(param), QStringList{u"110\tnone"_s});
    EXPECT_EQ(tree(param, 1), 0);
    EXPECT_EQ(tree(selector, 1), 0);

    SetFrameObject();
    // With an object, a data sequence offers its tables after an entry for no choice. A
    // measurement parameter starts with all data types instead and has no such entry.
    EXPECT_EQ(list(selector).value(0), u"110\t(not chosen)"_s);
    EXPECT_TRUE(list(selector).join(u'|').contains(u"LAYERS"_s));
    param->SetParamName(u"-}  PRB: KF"_s);
    EXPECT_EQ(list(selector).value(0), u"40\t(All data types)"_s);
    EXPECT_FALSE(list(selector).join(u'|').contains(u"(not chosen)"_s));
    EXPECT_GT(tree(param, 1), 0) << "the data sequences, samples and layers";
    EXPECT_GT(tree(param, 10), 0) << "the field names of the samples";
    EXPECT_GT(tree(Serie(0)->Graphic()->Curve()->CurveLegend(), 1), 0);
    // The link is compared with the series' own parameter and not with a number, so the check
    // holds when the choices grow.
    EXPECT_EQ(tree(Serie(0)->Graphic()->Link()->ParamDef(), 1), tree(param, 1)) << "a link's parameter offers the same";
    EXPECT_EQ(list(Serie(0)->Graphic()->Link()->ParamDef()), QStringList{u"110\tnone"_s});
    EXPECT_GT(tree(ObjectAs<TKClass_LegendMacro>(Serie(0)->LegendMacros()->AddClassToCollection(
                       ClassOf<TKClass_LegendMacro>())),
                   1),
              0)
        << "the head tables and the measurement macros";
}

// With a project database: the data types in the selector list, the measurement parameters of
// the angle's data type, and the measurement parameters among a parameter's choices.
TEST_F(DrawDataSequenceCalcTest, PickListsWithADatabase)
{
    SetFrameObject();
    TPJO_Database database{ADO_DataBase, u"MyDB"_s};
    FillSampleDescription(database.DatabaseINV());
    TKClass_DataSeqParam* param = Serie(0)->ParamDef();
    // The data type L01 in this name decides which measurement parameters the angle offers further
    // down.
    param->SetParamName(u"-}  L01: PH"_s);
    auto* selector = ObjectAs<TKClass_Selector>(ObjectAs<TKClass_PreSelection>(param->PreSelection())
                                                    ->Selectors()
                                                    ->AddClassToCollection(ClassOf<TKClass_Selector>()));
    const auto tree = [&](TK_Kolvex* Owner, qint32 Property) {
        TKOwned<TKClass_KolvexTree> t = TK_Kolvex::CreateRoot<TKClass_KolvexTree>();
        QString hint;
        Element->BuildParameterTree(Owner, Property, t.get(), hint);
        return t->Items()->Count();
    };
    TK_Kolvex* angle = Serie(0)->Graphic()->AngleParam();
    // The number of choices without a database is kept for comparison, because with one there have
    // to be more and not merely some.
    const qsizetype parameterChoices = tree(param, 1);
    EXPECT_EQ(tree(angle, 1), 0) << "without database";

    Frame->Database = &database;
    TStringList entries;
    Element->TabList_AddListItems(selector, 1, entries);
    ASSERT_GE(entries.Count(), 2);
    EXPECT_EQ(entries[0], u"40\t(All data types)"_s);
    EXPECT_TRUE(entries[1].contains(u"[L01]"_s)) << entries[1].toStdString();
    EXPECT_GT(tree(angle, 1), 0) << "the parameters of L01";
    EXPECT_GT(tree(param, 1), parameterChoices) << "with the measurement parameters";
    // The database is local to the test and ends before the frame does.
    Frame->Database = nullptr;
}

// ---- Quick view ----

TEST_F(DrawDataSequenceCalcTest, QuickViewRangeOfTheValueAxis)
{
    SetFrameObject();
    SetSerie(0, u"Cone"_s);
    TKOwned<TKClass_QVC_DataSeqRangeSelElement> setting = TK_Kolvex::CreateRoot<TKClass_QVC_DataSeqRangeSelElement>();
    TKClass_ValueAxis* axis = Element->SOParams()->ParameterAchse();
    // The element takes part in the quick view only while its value axis allows it; otherwise it
    // returns null as the handler.
    axis->SetAllowQuickConfig(false);
    EXPECT_EQ(Element->QView_IAmQVClassHandler(setting.get()), nullptr);
    axis->SetAllowQuickConfig(true);
    ASSERT_EQ(Element->QView_IAmQVClassHandler(setting.get()), Element);
    axis->Skala()->SetUserVon(2);
    axis->Skala()->SetUserBis(40);
    // The setting has not been tied to an element yet, so it must not be filled. Setting Elementar
    // is what makes the next call succeed.
    EXPECT_FALSE(Element->QView_PrepareConfigClass(setting.get())) << "a setting of another element";
    setting->Elementar = Element;
    ASSERT_TRUE(Element->QView_PrepareConfigClass(setting.get()));
    // Preparing copies the range of the axis into the setting; the change below goes the opposite
    // way.
    EXPECT_EQ(setting->UserFrom(), 2);
    EXPECT_EQ(setting->UserTo(), 40);
    setting->SetUserFrom(5);
    setting->SetUserTo(25);
    Element->QView_DoPropChange(setting.get(), 213);
    // Taking over the range also switches the user range on, since the axis would otherwise stay
    // automatic and ignore 5 and 25.
    EXPECT_TRUE(axis->Skala()->UserRange());
    EXPECT_EQ(axis->Skala()->UserVon(), 5);
    EXPECT_EQ(Serie(0)->ParamAxisSerie()->UserBis(), 25) << "passed to the series sharing the scale";
}

} // namespace
} // namespace TK_DrawDataSequence_Calculation_test
