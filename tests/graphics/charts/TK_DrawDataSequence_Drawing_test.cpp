// Drawing the data-sequence element: the point tables of a series (without painting), the texts
// of its value table, the frame of a track drawn into a DXF export group (ticks, labels, grid
// lines, mirrored axis) and a whole page drawn onto a 96-dpi image.
#include "graphics/charts/TK_DrawDataSequence.h"
#include "graphics/charts/TK_DrawDataSequence_Frame.h"
#include "graphics/charts/TK_DrawDataSequence_Series.h"

#include "core/legacy/KL3_ElementKinds.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/FormatSettings.h"
#include "graphics/charts/GraphicsChartsStart.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/charts/TK_DataSeqLayout.h"
#include "graphics/charts/TK_DataSeqParam.h"
#include "graphics/charts/TK_DataSeqSerie.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_Axis.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/World.h"
#include "projects/SV_GraphicPics.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "tests/support/MessagesFixture.h"

#include <gtest/gtest.h>

#include <QtCore/QRect>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>

using namespace Qt::StringLiterals;

namespace TK_DrawDataSequence_Drawing_test {

// ---- Point tables ----

// The pictures of one object: depth, value (none: no value) and text.
struct TTestPic {
    TTestPic(double ADepth, std::optional<double> AValue = {}, const QString& AText = {}, bool ACalculated = false)
        : Depth(ADepth), Value(AValue), Text(AText), Calculated(ACalculated)
    {
    }
    double Depth = 0;
    std::optional<double> Value;
    QString Text;
    bool Calculated = false;
};

void FillObject(TDataSequenceObjectData& Object, const std::vector<TTestPic>& Pics)
{
    for (const TTestPic& p : Pics) {
        TSVO_DataSeqPic pic = TSVO_DataSeqPic::Create(p.Depth, p.Depth, p.Value.value_or(0), p.Value.has_value(),
                                                      p.Text.isEmpty() && p.Value ? QString::number(*p.Value) : p.Text,
                                                      0);
        pic.LGCalculated = p.Calculated;
        Object.SONPics.Insert(pic);
    }
}

// Track 100 .. 600 wide from y 50, one metre 100 layout units, 0.1 value units per layout unit.
TDataSeqPointSettings Settings(TDataSeqDrawType Type, double PageBeg = 0, double PageEnd = 10)
{
    TDataSeqPointSettings s;
    s.Track = TKRect{100, 50, 600, 50 + qint32((PageEnd - PageBeg) * 100)};
    s.PageBeg = PageBeg;
    s.PageEnd = PageEnd;
    s.OutScale = 0.01;
    s.DrawType = Type;
    s.HorScale = 0.1;
    s.ElementBottom = 2000;
    return s;
}

std::vector<QPoint> Xy(const TDataSeqPointResult& R)
{
    std::vector<QPoint> points;
    for (const TDataSeqDrawPoint& p : R.Points)
        points.emplace_back(p.X, p.Y);
    return points;
}

std::vector<bool> Gaps(const TDataSeqPointResult& R)
{
    std::vector<bool> gaps;
    for (const TDataSeqDrawPoint& p : R.Points)
        gaps.push_back(p.Gap);
    return gaps;
}

TDataSeqPointResult Build(const TDataSeqPointSettings& S, const std::vector<TTestPic>& Pics)
{
    TDataSequenceObjectData object;
    FillObject(object, Pics);
    return BuildDataSeqPoints(S, object);
}

TEST(DataSeqPointStage, PointsOfCurvesBarsTablesAndSymbols)
{
    const struct {
        const char* Name;
        TDataSeqPointSettings S;
        std::vector<TTestPic> Pics;
        std::vector<QPoint> Points;
        std::vector<bool> Gaps;
    } rows[] = {
        // A picture without value gives a point with the gap marker.
        {"gap", Settings(dsqdt_Curve), {{1, 5.0}, {2, {}}, {3, 7.0}},
         {{150, 150}, {100, 250}, {170, 350}}, {false, true, false}},
        // Bars: a point at the page begin with the first value, then a step at each previous depth.
        {"bar steps", Settings(dsqdt_bar), {{2, 3.0}, {5, 8.0}},
         {{130, 50}, {130, 50}, {130, 250}, {180, 250}, {180, 550}}, {false, false, false, false, false}},
        // The line continues across the page begin (interpolated at 2 between 1 and 3) and ends at
        // the page end (interpolated at 4 between 3 and 5).
        {"page edges", Settings(dsqdt_Curve, 2, 4), {{1, 2.0}, {3, 6.0}, {5, 10.0}},
         {{140, 50}, {160, 150}, {180, 250}}, {false, false, false}},
        // Tables and symbols leave out calculated depths; symbols draw nothing without a value.
        {"table", Settings(dsqdt_table), {{1, 5.0, {}, false}, {2, 6.0, {}, true}}, {{150, 150}}, {false}},
        {"symbols", Settings(dsqdt_symbols), {{1, 5.0}, {2, {}}, {3, 1.0}}, {{150, 150}, {110, 350}},
         {false, false}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const TDataSeqPointResult r = Build(row.S, row.Pics);
        EXPECT_EQ(Xy(r), row.Points);
        EXPECT_EQ(Gaps(r), row.Gaps);
    }
}

TEST(DataSeqPointStage, ValueToX)
{
    TDataSeqPointSettings s = Settings(dsqdt_Curve);
    const struct {
        const char* Name;
        bool TableValues;
        bool UseNullValues;
        bool Log;
        double MinValue;
        double HorScale;
        double Value;
        qint32 X;
    } rows[] = {
        {"linear", false, false, false, 0, 0.1, 5, 150},
        // A 0 on a zero-based axis with table values and without UseNullValues stands at -0.1.
        {"zero moved", true, false, false, 0, 0.1, 0, 99},
        {"zero kept", true, true, false, 0, 0.1, 0, 100},
        {"zero on a negative axis", true, false, false, -1, 0.1, 0, 110},
        // Logarithmic: one decade per 100 units; below the lower bound x is -1.
        {"log", false, false, true, 1, 0.01, 100, 300},
        {"log below", false, false, true, 1, 0.01, 0.5, -1},
        // Far beyond the track the value is clamped before it becomes a pixel.
        {"clamped", false, false, false, 0, 1e-9, 1e9, kDataSeqCoordinateLimit},
        {"clamped low", false, false, false, 0, 1e-9, -1e9, -kDataSeqCoordinateLimit},
        // Halves round to the even neighbour.
        {"half to even", false, false, false, 0, 0.5, 1.25, 102},
        {"half to even up", false, false, false, 0, 0.5, 1.75, 104},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        s.TableValues = row.TableValues;
        s.UseNullValues = row.UseNullValues;
        s.LogScale = row.Log;
        s.MinValue = row.MinValue;
        s.HorScale = row.HorScale;
        EXPECT_EQ(DataSeqValueToX(s, row.Value), row.X);
    }
}

TEST(DataSeqPointStage, MarkersBeyondTheRightEdgeStackAndStopAtTheBottom)
{
    TDataSeqPointSettings s = Settings(dsqdt_Curve);
    s.PeakValues = true;
    s.PeakTextHeight = 20;
    s.PeakOffset = 15;
    s.ElementBottom = 185;
    // Values 100 lie at x 1100, beyond the right edge 600; the rows 150, 155 and 160 stack to
    // 150, 170 and 190, the last below the element's bottom. A value within the track has none.
    const TDataSeqPointResult r = Build(s, {{1.0, 100.0, u"100"_s}, {1.05, 100.0, u"101"_s}, {1.1, 5.0},
                                            {1.15, 100.0, u"102"_s}});
    ASSERT_EQ(r.Marks.size(), 2u);
    EXPECT_EQ(r.Marks[0], (TDataSeqPeakMark{{QPoint(600, 150), QPoint(615, 150), QPoint(635, 150), QPoint(645, 150)},
                                            u"100"_s, 655}));
    EXPECT_EQ(r.Marks[1], (TDataSeqPeakMark{{QPoint(600, 155), QPoint(615, 155), QPoint(635, 170), QPoint(645, 170)},
                                            u"101"_s, 655}));

    // Tables and the symbol pass of a curve-and-symbols series draw no markers.
    s.DrawType = dsqdt_table;
    EXPECT_TRUE(Build(s, {{1.0, 100.0}}).Marks.empty());
    s.DrawType = dsqdt_symbols;
    s.CurveSymbolsSerie = true;
    EXPECT_TRUE(Build(s, {{1.0, 100.0}}).Marks.empty());
    s.CurveSymbolsSerie = false;
    EXPECT_EQ(Build(s, {{1.0, 100.0}}).Marks.size(), 1u);
}

class DataSeqTableTextTest : public MessagesFixture {
protected:
    void SetUp() override
    {
        MessagesFixture::SetUp();
        TFormatSettings comma = FormatSettings();
        comma.DecimalSeparator = u',';
        InstallFormatSettings(comma);
    }
    void TearDown() override
    {
        ResetFormatSettings();
        MessagesFixture::TearDown();
    }
};

TEST_F(DataSeqTableTextTest, InterpretedAndBelowLimitValuesUnderACommaLocale)
{
    TDataSeqPointSettings s = Settings(dsqdt_Curve);
    s.TableValues = true;
    s.InterpretValues = true;
    s.UseNullValues = true;
    const struct {
        bool WertOK;
        double Wert;
        QString Text;
        QString Expected;
    } rows[] = {
        {true, 0, u"0"_s, u"n.i."_s},
        {true, -88, u"-88"_s, u"n.t."_s},
        {true, -99, u"-99"_s, u"n.f."_s},
        {true, -0.5, u"-0.5"_s, u"<0,5"_s},
        {true, 2.25, u"2.25"_s, u"2,25"_s},
        {false, 0, u"dry"_s, u"dry"_s},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Text.toStdString());
        EXPECT_EQ(DataSeqTableValueText(s, row.WertOK, row.Wert, row.Text), row.Expected);
    }
    // Without UseNullValues a 0 gets no text, and the point of a 0 on a zero-based axis moves to
    // -0.1 (x 99) without a table text.
    s.UseNullValues = false;
    s.InterpretValues = false;
    EXPECT_EQ(DataSeqTableValueText(s, true, 0, u"0"_s), QString());
    s.TableTextHeight = 20;
    const TDataSeqPointResult r = Build(s, {{1, 0.0, u"0"_s}, {2, 2.5, u"2.5"_s}});
    EXPECT_EQ(Xy(r), (std::vector<QPoint>{{99, 150}, {125, 250}}));
    ASSERT_EQ(r.Texts.size(), 1u);
    EXPECT_EQ(r.Texts[0].Text, u"2,5"_s);
    // Right-aligned left of the track, centred between the previous row and this one.
    EXPECT_EQ(r.Texts[0], (TDataSeqTableText{90, 250 + 10 - 50, 10, u"2,5"_s}));
    EXPECT_EQ(r.SeparatorYs, (std::vector<qint32>{150, 250}));
}

// ---- Frame and page ----

// A frame with scale parameters (3) as the group of the element.
class TKClass_DataSeqDrawTestFrame : public TKClass_GraphicGroup {
    TK_DECLARE_CLASS(TKClass_DataSeqDrawTestFrame, TKClass_GraphicGroup)
public:
    TKClass_ScaleParams* ScaleParams() const { return GetObjectAs<TKClass_ScaleParams>(3); }
    TKClass_ScaleParams* GetGroupScaleProperties() override { return ScaleParams(); }

protected:
    TKClass_DataSeqDrawTestFrame() = default;
    void InitProperties() override
    {
        TKClass_GraphicGroup::InitProperties();
        InitKolvexClass(ClassOf<TKClass_ScaleParams>(), 3, 3);
    }
};
constexpr quint16 DataSeqDrawTestFrameClassID = 64270;

struct TExpLine {
    QPoint P1;
    QPoint P2;
    bool operator==(const TExpLine&) const = default;
};
void PrintTo(const TExpLine& L, std::ostream* os)
{
    *os << '(' << L.P1.x() << ',' << L.P1.y() << ")-(" << L.P2.x() << ',' << L.P2.y() << ')';
}

struct TExported {
    std::vector<TExpLine> Lines;
    QStringList Texts;
    QStringList Groups;
};

void Collect(const TKClass_GrfExpGroup& Group, TExported& Out)
{
    for (qsizetype i = 0; i < Group.Elements()->Count(); ++i) {
        TK_Kolvex* item = Group.Elements()->CollectionItemClass(i);
        if (const auto* group = ObjectAs<TKClass_GrfExpGroup>(item)) {
            Out.Groups << group->GrfExpBaseInfo()->Name();
            Collect(*group, Out);
        } else if (const auto* text = ObjectAs<TKClass_GrfExpText>(item)) {
            Out.Texts << text->Text();
        } else if (const auto* line = ObjectAs<TKClass_GrfExpOutLine>(item)) {
            if (line->OutLineType() == exolt_linepoly && line->GrfExpBaseInfo()->XYPointsCount() == 2 && !line->Closed)
                Out.Lines.push_back({QPoint(line->PointValue(0), line->PointValue(1)),
                                     QPoint(line->PointValue(2), line->PointValue(3))});
        }
    }
}

bool HasLine(const TExported& E, TExpLine L)
{
    return std::find(E.Lines.begin(), E.Lines.end(), L) != E.Lines.end();
}

void SolidTick(TKClass_Axis* Axis, quint8 Length)
{
    Axis->GetMainTick()->SetTickLength(Length);
    Axis->GetMainTick()->Line()->SetStyle(1);
    Axis->GetHelpTick()->SetTickLength(0);
    Axis->GetAxisLine()->SetStyle(1);
}

class DrawDataSequenceDrawingTest : public KolvexObjectFixture {
protected:
    void RegisterClasses() override
    {
        KolvexObjectFixture::RegisterClasses();
        RegisterGraphicsPrimitivesClasses();
        RegisterGraphicsDocumentClasses();
        RegisterGraphicsChartsClasses();
        RegisterModelClass<TKClass_DataSeqDrawTestFrame>(DataSeqDrawTestFrameClassID);
    }

    void SetUp() override
    {
        KolvexObjectFixture::SetUp();
        Document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        Frame = ObjectAs<TKClass_DataSeqDrawTestFrame>(
            Document->GetGraphicObjects()->AddClassToCollection(ClassOf<TKClass_DataSeqDrawTestFrame>()));
        Frame->Basic()->SetIdent(KLOT_SObjectFrame);
        Frame->Basic()->SetLayer(1);
        Frame->SetElementRectangle(QRect(100, 100, 1800, 2700));
        TKClass_ScaleParams* scale = Frame->ScaleParams();
        scale->SetScale(100);
        scale->SetAutoScale(false);
        scale->SetFitToPage(false);
        Element = ObjectAs<TKClass_DrawDataSequence>(
            Frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_DrawDataSequence>()));
        Element->Basic()->SetLayer(1);
        Element->SetElementRectangle(QRect(200, 200, 800, 2500));
        S = scale->GraphicOutScale();

        TKClass_DataSeq* params = Element->SOParams();
        TKClass_DepthAxis* depth = params->TiefenAchse();
        depth->Skala()->SetStep(1);
        depth->Skala()->SetAnzahlTeil(0);
        depth->Skala()->SetUseAnzahlHaupt(false);
        depth->Beschriftung()->SetDrawText(true);
        depth->Beschriftung()->SetAnzKomma(0);
        depth->Beschriftung()->SetAbsTiefe(false);
        SolidTick(depth->Darstellung()->GetTopLeft(), 20);
        SolidTick(depth->Darstellung()->GetBottomRight(), 0);
        TKClass_ValueAxis* value = params->ParameterAchse();
        value->Beschriftung()->SetDrawText(true);
        value->Beschriftung()->SetAnzKomma(0);
        SolidTick(value->Darstellung()->GetTopLeft(), 15);
        SolidTick(value->Darstellung()->GetBottomRight(), 0);
        TKClass_ValueAxisParams* axis = value->Skala();
        axis->SetUserRange(false);
        axis->SetLogScale(false);
        axis->SetUseAnzahlHaupt(false);
        axis->SetStep(2);
        axis->SetAnzahlTeil(0);
        TKClass_DataSeqGrid* grid = params->Layout()->Gitter();
        grid->GridHor()->MainLine()->SetStyle(1);
        grid->GridVer()->MainLine()->SetStyle(1);
    }

    void TearDown() override
    {
        Document.reset();
        KolvexObjectFixture::TearDown();
    }

    // The frame parts of the track 300 .. 800 from y 200 for the page PageBeg .. PageEnd and the
    // values 0 .. 10.
    TExported Rahmen(quint8 Parts, double PageBeg, double PageEnd)
    {
        TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        const TKRect track{300, 200, 800, Y(PageEnd - PageBeg)};
        TKL_DrawOptions options;
        InitDrawOptions(1, options);
        DrawRahmen(*Element, TWO_System::CreatePage(2100, 2970), nullptr, Parts, 0, PageEnd, PageBeg, 10, 0,
                   *Element->SOParams()->ParameterAchse()->Skala(), track, options, root.get());
        TExported out;
        Collect(*root, out);
        return out;
    }
    qint32 Y(double Depth) const { return 200 + qint32(std::lround(Depth / S)); }

    TKOwned<TKClass_Graphic> Document;
    TKClass_DataSeqDrawTestFrame* Frame = nullptr;
    TKClass_DrawDataSequence* Element = nullptr;
    double S = 1;
};

TEST_F(DrawDataSequenceDrawingTest, DepthAxisTicksLabelsAndGridLines)
{
    const quint8 all = dsfrpt_DepthAxis | dsfrpt_AxisTicks | dsfrpt_AxisGrid;
    const TExported e = Rahmen(all, 0, 5);
    for (qint32 m = 0; m <= 5; ++m) {
        SCOPED_TRACE(m);
        const qint32 y = Y(m);
        EXPECT_TRUE(HasLine(e, {{280, y}, {300, y}})) << "tick";
        // Grid lines inside the track only, never on its top or bottom edge.
        EXPECT_EQ(HasLine(e, {{300, y}, {800, y}}), m > 0 && m < 5);
    }
    // The label at the top edge lies within the label height and is left out; its tick is drawn.
    EXPECT_EQ(e.Texts, (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));

    // A page beginning just above a tick: the tick 10 units below the top keeps no label.
    const TExported near = Rahmen(all, 0.9, 3.9);
    EXPECT_TRUE(HasLine(near, {{280, 210}, {300, 210}}));
    EXPECT_EQ(near.Texts, (QStringList{u"2"_s, u"3"_s}));

    // Step 0 with a number of intervals: no depth ticks, labels or horizontal grid lines.
    Element->SOParams()->TiefenAchse()->Skala()->SetStep(0);
    Element->SOParams()->TiefenAchse()->Skala()->SetUseAnzahlHaupt(true);
    Element->SOParams()->TiefenAchse()->Skala()->SetAnzahlHaupt(5);
    const TExported none = Rahmen(all, 0, 5);
    EXPECT_TRUE(none.Lines.empty());
    EXPECT_TRUE(none.Texts.isEmpty());
}

TEST_F(DrawDataSequenceDrawingTest, ValueAxisTicksLabelsAndMirroring)
{
    const quint8 all = dsfrpt_ValueAxis | dsfrpt_AxisTicks | dsfrpt_AxisGrid;
    // 0 .. 10 over 500 units: a main tick every 100 units at the top, grid lines inside only.
    const TExported e = Rahmen(all, 0, 5);
    for (qint32 i = 0; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const qint32 x = 300 + 100 * i;
        EXPECT_TRUE(HasLine(e, {{x, 185}, {x, 200}})) << "tick";
        EXPECT_EQ(HasLine(e, {{x, 200}, {x, Y(5)}}), i > 0 && i < 5);
    }
    EXPECT_EQ(e.Texts, (QStringList{u"0"_s, u"2"_s, u"4"_s, u"6"_s, u"8"_s, u"10"_s}));

    // Mirrored: the smallest value stands at the right edge. Labels go out from left to right of
    // the index order, so the first one (0) now belongs to the tick at x 800.
    Element->SOParams()->ParameterAchse()->Skala()->SetSpiegel(true);
    Element->SOParams()->ParameterAchse()->Skala()->SetStep(4);
    const TExported m = Rahmen(dsfrpt_ValueAxis | dsfrpt_AxisTicks, 0, 5);
    EXPECT_EQ(m.Lines, (std::vector<TExpLine>{{{800, 185}, {800, 200}}, {{600, 185}, {600, 200}},
                                             {{400, 185}, {400, 200}}}));
    EXPECT_EQ(m.Texts, (QStringList{u"0"_s, u"4"_s, u"8"_s}));
}

// In a multi-object frame the series shows every object; the selected one (matched by project id
// and location number) is drawn last with a red outline, the others in their own colour.
TEST_F(DrawDataSequenceDrawingTest, SelectedObjectOfAMultiObjectFrameIsDrawnLastInRed)
{
    Frame->Basic()->SetIdent(KLOT_MObjectFrame);
    TKClass_DataSeqSerie* serie =
        ObjectAs<TKClass_DataSeqSerie>(Element->Series()->AddClassToCollection(ClassOf<TKClass_DataSeqSerie>()));
    serie->ParamDef()->SetMFrameObjIndex(0);
    ASSERT_TRUE(serie->ShowAllMFrameObjects());
    serie->Graphic()->SetDrawType(dsqdt_Curve);
    TKClass_Line* outline = serie->Graphic()->Curve()->SignOutLine()->OutLine();
    outline->SetStyle(1);
    outline->SetColor(0x00FF00);
    Element->SOParams()->ParameterAchse()->SetUseMasterSkala(false);
    serie->ParamAxisSerie()->SetUserRange(false);
    serie->ParamAxisSerie()->SetLogScale(false);
    const QStringList ids{u"AB12340001???000"_s, u"ab12340002SMP001"_s, u"AB12340003???000"_s};
    for (const QString& id : ids) {
        TDataSequenceObjectData* data = serie->SeriesData()->AddObjectData(id, 0);
        FillObject(*data, {{1, 2.0}, {2, 4.0 + ids.indexOf(id)}});
    }
    serie->SeriesData()->MinValue = 0;
    serie->SeriesData()->MaxValue = 10;
    Element->SelectedMFrameObjectID = u"AB12340002???000"_s;

    TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
    TKL_DrawOptions options;
    InitDrawOptions(1, options);
    const TKRect track{300, 200, 800, Y(5)};
    DrawGraphic(*Element, TWO_System::CreatePage(2100, 2970), nullptr, dsqdt_Curve, *serie, 0, 5, 0, track, options,
                root.get());
    // The open outlines in drawing order: their rightmost point tells the object (x of 4, 6 or 5).
    std::vector<std::pair<qint32, qint32>> drawn;
    for (qsizetype i = 0; i < root->Elements()->Count(); ++i) {
        const auto* line = ObjectAs<TKClass_GrfExpOutLine>(root->Elements()->CollectionItemClass(i));
        if (!line || line->OutLineType() != exolt_linepoly || line->Closed)
            continue;
        qint32 right = 0;
        for (qsizetype p = 0; p < line->GrfExpBaseInfo()->XYPointsCount(); ++p)
            right = std::max(right, line->PointValue(2 * p));
        drawn.emplace_back(right, line->Line()->Color());
    }
    EXPECT_EQ(drawn, (std::vector<std::pair<qint32, qint32>>{{500, 0x00FF00}, {600, 0x00FF00}, {550, 255}}));
    EXPECT_EQ(outline->Color(), 0x00FF00) << "the colour is restored";
}

// A table series: a separator line across the track at each value, the values centred in it;
// the same values as symbols carry their texts without separators.
TEST_F(DrawDataSequenceDrawingTest, TableAndSymbolSeries)
{
    TKClass_DataSeqSerie* serie =
        ObjectAs<TKClass_DataSeqSerie>(Element->Series()->AddClassToCollection(ClassOf<TKClass_DataSeqSerie>()));
    Element->SOParams()->ParameterAchse()->SetUseMasterSkala(false);
    serie->Graphic()->SetDrawType(dsqdt_table);
    TKClass_DataSeqTable* table = serie->Graphic()->Tabelle();
    table->SetDrawValues(true);
    table->SetUseNullValues(true);
    table->SetInterpretValues(false);
    table->SetUseDecimals(false);
    table->Zwischenlinie()->SetStyle(1);
    serie->ParamAxisSerie()->SetUserRange(false);
    serie->ParamAxisSerie()->SetLogScale(false);
    TDataSequenceObjectData* data = serie->SeriesData()->AddObjectData(u"AB12340001???000"_s, 0);
    FillObject(*data, {{1, 2.0, u"2"_s}, {3, 4.0, u"4"_s}});
    serie->SeriesData()->MinValue = 0;
    serie->SeriesData()->MaxValue = 10;
    const auto draw = [&](TDataSeqDrawType Type) {
        TKOwned<TKClass_GrfExpGroup> root = TK_Kolvex::CreateRoot<TKClass_GrfExpGroup>();
        TKL_DrawOptions options;
        InitDrawOptions(1, options);
        DrawGraphic(*Element, TWO_System::CreatePage(2100, 2970), nullptr, Type, *serie, 0, 5, 0,
                    TKRect{300, 200, 800, Y(5)}, options, root.get());
        TExported out;
        Collect(*root, out);
        return out;
    };
    const TExported t = draw(dsqdt_table);
    EXPECT_EQ(t.Lines, (std::vector<TExpLine>{{{300, Y(1)}, {800, Y(1)}}, {{300, Y(3)}, {800, Y(3)}}}));
    EXPECT_EQ(t.Texts, (QStringList{u"2"_s, u"4"_s}));
    const TExported s = draw(dsqdt_symbols);
    EXPECT_TRUE(s.Lines.empty());
    EXPECT_EQ(s.Texts, (QStringList{u"2"_s, u"4"_s}));
}

// Elevations as depth labels: the base is the elevation cut to whole steps, the ticks stand where
// the elevations lie below the object's top.
TEST_F(DrawDataSequenceDrawingTest, DepthLabelsAsElevations)
{
    auto* serie =
        ObjectAs<TKClass_DataSeqSerie>(Element->Series()->AddClassToCollection(ClassOf<TKClass_DataSeqSerie>()));
    serie->SeriesData()->AddObjectData(u"AB12340001???000"_s, 312.5);
    ASSERT_EQ(Element->Series()->FirstSeriesElevation(), 312.5);
    Element->SOParams()->TiefenAchse()->Beschriftung()->SetAbsTiefe(true);
    const TExported e = Rahmen(dsfrpt_DepthAxis | dsfrpt_AxisTicks, 0, 4);
    // 312 lies 0.5 below the top, 309 at 3.5.
    for (double below : {0.5, 1.5, 2.5, 3.5})
        EXPECT_TRUE(HasLine(e, {{280, Y(below)}, {300, Y(below)}})) << below;
    EXPECT_FALSE(HasLine(e, {{280, Y(1)}, {300, Y(1)}}));
    for (const QString& label : {u"311"_s, u"310"_s, u"309"_s})
        EXPECT_TRUE(e.Texts.contains(label)) << label.toStdString();
    EXPECT_FALSE(e.Texts.contains(u"1"_s));
}

class DrawDataSequenceExponentTest : public DrawDataSequenceDrawingTest {
protected:
    void SetUp() override
    {
        DrawDataSequenceDrawingTest::SetUp();
        TFormatSettings comma = FormatSettings();
        comma.DecimalSeparator = u',';
        InstallFormatSettings(comma);
    }
    void TearDown() override
    {
        ResetFormatSettings();
        DrawDataSequenceDrawingTest::TearDown();
    }
};

TEST_F(DrawDataSequenceExponentTest, ValueLabelsInExponentFormAndWithCutDecimals)
{
    TKClass_ValueAxisText* labels = Element->SOParams()->ParameterAchse()->Beschriftung();
    Element->SOParams()->ParameterAchse()->Skala()->SetStep(5);
    labels->SetUseExponent(true);
    EXPECT_EQ(Rahmen(dsfrpt_ValueAxis | dsfrpt_AxisTicks, 0, 5).Texts,
              (QStringList{u"0,0E+000"_s, u"5,0E+000"_s, u"1,0E+001"_s}));
    labels->SetUseExponent(false);
    labels->SetAnzKomma(2);
    EXPECT_EQ(Rahmen(dsfrpt_ValueAxis | dsfrpt_AxisTicks, 0, 5).Texts,
              (QStringList{u"0,00"_s, u"5,00"_s, u"10,00"_s}));
    labels->SetCutDec(true);
    EXPECT_EQ(Rahmen(dsfrpt_ValueAxis | dsfrpt_AxisTicks, 0, 5).Texts, (QStringList{u"0"_s, u"5"_s, u"10"_s}));
}

} // namespace TK_DrawDataSequence_Drawing_test
