/*
 * Checks how depth and value rows turn into pictures, the depth intervals a series draws, and what
 * later steps do with them. Rows go into an object's LoadedData, and optional second values into
 * LinkedData; CalcSONPic then builds SONPics with its range info. Cutting, colouring, stacking and
 * elevation shifts change those pictures in place, so they need a calculation first. Most
 * expectations compare the pictures as one line of text, which shows intervals, values and cut
 * edges together. The later tests do the same for a collection of series, where a series without
 * data must be skipped.
 */
#include "graphics/charts/TK_DataSeqSerie.h"

#include "core/util/KolvexInteraction.h"
#include "graphics/charts/TK_DataSeqGraphic.h"
#include "graphics/charts/TK_DataSeqParam.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/World.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tests/graphics/charts/GraphicsCharts_fixture.h"

#include <QtCore/QStringList>

using namespace Qt::StringLiterals;

namespace TK_DataSeqSerie_test {
namespace {

class DataSeqSerieTest : public GraphicsChartsFixture {
protected:
    // Appends rows "depth|value|macro|angle" (missing parts stay empty).
    static void AddRows(TKClass_Table& table, const QStringList& rows)
    {
        for (const QString& row : rows) {
            const QStringList parts = row.split(u'|');
            TKClass_Record* record = table.AppendRecord();
            for (qsizetype i = 0; i < parts.size(); ++i)
                record->SetValue(qint32(i), parts[i]);
        }
    }
    // The pictures as "HG..LG=value" ("-" for an invalid value), with "^" after a calculated top
    // and "v" after a calculated bottom.
    static QString Shape(const TSVO_DataSeqPics& pics)
    {
        // QString::number writes at most six significant digits here, enough to tell 3.999 from 4
        // while hiding floating point noise from the subtraction.
        QStringList parts;
        for (const TSVO_DataSeqPic& pic : pics) {
            QString part = QString::number(pic.HG) + u".."_s + QString::number(pic.LG) + u'=' +
                           (pic.WertOK ? QString::number(pic.Wert) : u"-"_s);
            if (pic.HGCalculated)
                part += u'^';
            if (pic.LGCalculated)
                part += u'v';
            parts << part;
        }
        return parts.join(u' ');
    }
    // The identifier is the same on each call, yet a second call on one series adds a further
    // entry instead of replacing the first. The returned pointer belongs to the series, so the
    // series must outlive its use.
    static TDataSequenceObjectData* AddObject(TKClass_DataSeqSerie& serie, const QStringList& rows,
                                              double elevation = 0.0)
    {
        TDataSequenceObjectData* data = serie.SeriesData()->AddObjectData(u"AB1234000700000000"_s, elevation);
        AddRows(*data->LoadedData, rows);
        return data;
    }
};

// The fixture of one series: numbers, a "<" value, a "," decimal, a text and an empty value.
const QStringList kRows = {u"2|4"_s, u"5|<0,5"_s, u"9|n.d."_s, u"12|7.25"_s, u"15|"_s, u"18|>3"_s};

TEST_F(DataSeqSerieTest, LoadedValuesBecomePicturesOverTheWholeDepth)
{
    TKOwned<TKClass_DataSeqSerie> serie = TK_Kolvex::CreateRoot<TKClass_DataSeqSerie>();
    TDataSequenceObjectData* data = AddObject(*serie, kRows);
    ASSERT_TRUE(serie->CalcSONPic(*data, 0, 0, true));
    // A record's depth is the bottom of its picture and the depth before it the top, starting at
    // 0: the record at 5 gives 2..5. Text without a number and an empty value still make a
    // picture, marked invalid, so the depth stays covered.
    EXPECT_EQ(Shape(data->SONPics), u"0..2=4 2..5=0.5 5..9=- 9..12=7.25 12..15=- 15..18=3"_s);
    // The sign stays in the text; the value is the number after it.
    EXPECT_EQ(data->SONPics.Item(1).TheText, u"<0,5"_s);
    EXPECT_EQ(data->SONPics.Item(2).TheText, u"n.d."_s);
    EXPECT_EQ(data->SONPics.Item(5).TheText, u">3"_s);
    // The invalid pictures stay out of the limits; counted as 0 they would pull the minimum below
    // 0.5.
    EXPECT_EQ(data->MinValue, 0.5);
    EXPECT_EQ(data->MaxValue, 7.25);
    EXPECT_TRUE(data->SONPics.RangeInfo.AutoRange);
    EXPECT_FALSE(serie->IsEmptySerie());

    // A second calculation replaces the pictures of the first.
    ASSERT_TRUE(serie->CalcSONPic(*data, 0, 0, true));
    EXPECT_EQ(data->SONPics.Count(), 6);

    // The three flags start at the opposite of what is expected, so the checks fail if the call
    // leaves one of them unwritten.
    double y = 0, value = 0, second = 0;
    bool ok = false, secondOk = true, calculated = true;
    QString text;
    quint32 color = 0;
    ASSERT_TRUE(data->GetSonYWert(3, y, value, second, ok, secondOk, calculated, text, color));
    EXPECT_EQ(y, 12.0);
    EXPECT_EQ(value, 7.25);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(secondOk);
    EXPECT_FALSE(calculated);
    EXPECT_EQ(text, u"7.25"_s);
    EXPECT_EQ(color, 0xFFFFFFu);
    // Six pictures have the indexes 0 to 5, so 6 and -1 are refused by the return value.
    EXPECT_FALSE(data->GetSonYWert(6, y, value, second, ok, secondOk, calculated, text, color));
    EXPECT_FALSE(data->GetSonYWert(-1, y, value, second, ok, secondOk, calculated, text, color));
    EXPECT_EQ(data->GetLastPic()->LG, 18.0);
}

TEST_F(DataSeqSerieTest, WindowCutsPicturesAndKeepsTheRecordsJustOutside)
{
    TKOwned<TKClass_DataSeqSerie> serie = TK_Kolvex::CreateRoot<TKClass_DataSeqSerie>();
    TDataSequenceObjectData* data = AddObject(*serie, {u"2|1"_s, u"5|2"_s, u"9|3"_s});
    AddRows(*data->LinkedData, {u"2|10"_s, u"9|30"_s});
    ASSERT_TRUE(serie->CalcSONPic(*data, 3, 8, false));
    // The record at 5 would span 2..5 and has its top cut to 3; the one at 9 would span 5..9 and
    // has its bottom cut to 8. The record at 2 ends above the window and makes no picture, but is
    // kept as the value before the range.
    EXPECT_EQ(Shape(data->SONPics), u"3..5=2^ 5..8=3v"_s);
    const TSVO_DataSeqRangeInfo& range = data->SONPics.RangeInfo;
    EXPECT_FALSE(range.AutoRange);
    EXPECT_EQ(range.BeforeRangeDepth, 2.0);
    EXPECT_EQ(range.BeforeRangeValue, 1.0);
    EXPECT_TRUE(range.BeforeRangeFnd);
    EXPECT_EQ(range.BeforeRangeSecValue, 10.0);
    EXPECT_TRUE(range.BeforeRangeSecFnd);
    EXPECT_EQ(range.AfterRangeDepth, 9.0);
    EXPECT_EQ(range.AfterRangeValue, 3.0);
    EXPECT_TRUE(range.AfterRangeFnd);
    EXPECT_EQ(range.AfterRangeSecValue, 30.0);
    // The pictures take the second values of their depths.
    EXPECT_FALSE(data->SONPics.Item(0).SecWertOK);
    // The match goes by the depth of the record, not by the cut edge: the second picture ends at 8
    // but finds the linked row at 9. Depth 5 has no linked row, so the first picture has no second
    // value.
    EXPECT_TRUE(data->SONPics.Item(1).SecWertOK);
    EXPECT_EQ(data->SONPics.Item(1).SecWert, 30.0);

    // A depth equal to the start is a picture of no thickness; a window without data none.
    ASSERT_TRUE(serie->CalcSONPic(*data, 5, 8, false));
    EXPECT_EQ(Shape(data->SONPics), u"5..5=2^ 5..8=3v"_s);
    EXPECT_FALSE(serie->CalcSONPic(*data, 20, 30, false));
    // A calculation that finds no picture still refreshes the range info, here with the last
    // record above the window, and sets the limits back to 0. A caller can't take false to mean
    // that nothing changed.
    EXPECT_EQ(data->SONPics.RangeInfo.BeforeRangeDepth, 9.0);
    EXPECT_TRUE(data->SONPics.RangeInfo.BeforeRangeSecFnd);
    EXPECT_EQ(data->SONPics.RangeInfo.BeforeRangeSecValue, 30.0);
    EXPECT_EQ(data->MinValue, 0.0);
    EXPECT_EQ(data->MaxValue, 0.0);

    // Of two records at the deepest depth above the window the later one counts.
    TDataSequenceObjectData* twice = AddObject(*serie, {u"1|7"_s, u"1|8"_s, u"6|9"_s});
    ASSERT_TRUE(serie->CalcSONPic(*twice, 3, 8, false));
    EXPECT_EQ(twice->SONPics.RangeInfo.BeforeRangeDepth, 1.0);
    EXPECT_EQ(twice->SONPics.RangeInfo.BeforeRangeValue, 8.0);
    EXPECT_FALSE(twice->SONPics.RangeInfo.BeforeRangeSecFnd);
}

TEST_F(DataSeqSerieTest, RecordsAtOneDepthTakeTheirLinkedRecordsInTurn)
{
    TKOwned<TKClass_DataSeqSerie> serie = TK_Kolvex::CreateRoot<TKClass_DataSeqSerie>();
    serie->Graphic()->SetDrawType(dsqdt_symbols);
    // With this macro set, the picture text is taken from the third column, such as P1, while the
    // value still comes from the second.
    serie->Graphic()->Tabelle()->SetOptionalMacro(u"$SMPNAME$"_s);
    TDataSequenceObjectData* data =
        AddObject(*serie, {u"4|1|P1|30"_s, u"4|2|P2|45"_s, u"x|9|bad"_s, u"6|3|P3"_s});
    // Linked rows of one depth are handed out in table order: the first record at 4 takes 11 and
    // the second takes 22, although the row for 6 lies between them. Giving both the first match
    // would lose 22.
    AddRows(*data->LinkedData, {u"4|11"_s, u"6|33"_s, u"4|22"_s});
    ASSERT_TRUE(serie->CalcSONPic(*data, 0, 0, true));
    // The row without a readable depth makes no picture.
    EXPECT_EQ(Shape(data->SONPics), u"0..4=1 4..4=2 4..6=3"_s);
    const struct {
        const char16_t* Text;
        double Angle;
        double Second;
    } expected[] = {{u"P1", 30, 11}, {u"P2", 45, 22}, {u"P3", 0, 33}};
    for (qsizetype i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TSVO_DataSeqPic& pic = data->SONPics.Item(i);
        EXPECT_EQ(pic.TheText, QString::fromUtf16(expected[i].Text));
        EXPECT_EQ(pic.Angle, expected[i].Angle);
        EXPECT_TRUE(pic.SecWertOK);
        EXPECT_EQ(pic.SecWert, expected[i].Second);
        // The start value -1 shows that the missing angle of P3 is really written as 0.
        double angle = -1;
        ASSERT_TRUE(data->GetSonAngle(i, angle));
        EXPECT_EQ(angle, expected[i].Angle);
    }
}

TEST_F(DataSeqSerieTest, ThickPicturesAreCutIntoAGapAndAThinValue)
{
    // The records give thicknesses of 4, 0.5 and 2. A cut picture keeps its value in the lowest
    // 0.001 and becomes a gap above it, so 0..4 turns into 0..3.999 and 3.999..4. The first case
    // cuts 4 and 2 but not 0.5; a distance of 3 in the third cuts just the 4. The other cases show
    // bar, table and symbols staying whole, the bar and the table even with both switches on.
    const struct {
        TDataSeqDrawType Type;
        bool CutCurve;
        bool CutAll;
        double AllDistance;
        const char16_t* Shape;
    } rows[] = {
        {dsqdt_Curve, true, false, 0, u"0..3.999=- 3.999..4=1 4..4.5=2 4.5..6.499=- 6.499..6.5=3"},
        {dsqdt_bar, false, false, 0, u"0..4=1 4..4.5=2 4.5..6.5=3"},
        {dsqdt_CurveSymbols, false, true, 3, u"0..3.999=- 3.999..4=1 4..4.5=2 4.5..6.5=3"},
        {dsqdt_bar, true, true, 0, u"0..4=1 4..4.5=2 4.5..6.5=3"},
        {dsqdt_table, true, true, 1, u"0..4=1 4..4.5=2 4.5..6.5=3"},
        {dsqdt_symbols, true, false, 0, u"0..4=1 4..4.5=2 4.5..6.5=3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.Type));
        TKOwned<TKClass_DataSeqSerie> serie = TK_Kolvex::CreateRoot<TKClass_DataSeqSerie>();
        serie->Graphic()->SetDrawType(row.Type);
        serie->Graphic()->Curve()->SetCutCurve(row.CutCurve);
        TDataSequenceObjectData* data = AddObject(*serie, {u"4|1"_s, u"4.5|2"_s, u"6.5|3"_s});
        ASSERT_TRUE(serie->CalcSONPic(*data, 0, 0, true));
        serie->SchneideLeerStellen(data->SONPics, row.CutAll, row.AllDistance);
        EXPECT_EQ(Shape(data->SONPics), QString::fromUtf16(row.Shape));
    }
}

TEST_F(DataSeqSerieTest, SourceRecordsBecomeValueRows)
{
    TKOwned<TKClass_DataSeqSerie> serie = TK_Kolvex::CreateRoot<TKClass_DataSeqSerie>();
    TKOwned<TKClass_Table> source = TK_Kolvex::CreateRoot<TKClass_Table>();
    for (const auto& [bottom, value] : {std::pair{u"0"_s, u"A"_s}, {u"1.5"_s, u"B"_s}, {u"3"_s, u""_s}}) {
        TKClass_Record* record = source->AppendRecord();
        record->SetValue(3, bottom);
        record->SetValue(4, value);
    }
    TKOwned<TKClass_Table> dest = TK_Kolvex::CreateRoot<TKClass_Table>();
    // With neither object nor pre-selection no record is rejected, so each source record gives one
    // row.
    serie->AddValuesFromSndTable(dest.get(), nullptr, source.get(), nullptr);
    QStringList rows;
    for (qsizetype i = 0; i < dest->GetRecordCount(); ++i)
        rows << dest->GetRecord(i)->GetValue(0) + u'|' + dest->GetRecord(i)->GetValue(1);
    // A bottom of 0 is moved to 0.0001, and a record without a value is still written, with its
    // depth.
    EXPECT_EQ(rows, (QStringList{u"0.0001|A"_s, u"1.5|B"_s, u"3|"_s}));
}

TEST_F(DataSeqSerieTest, BeforePageRecordAndGeneralDataDepth)
{
    TKOwned<TKClass_DataSeqSerie> serie = TK_Kolvex::CreateRoot<TKClass_DataSeqSerie>();
    TDataSequenceObjectData* data = AddObject(*serie, {u"2|1"_s, u"5|2"_s, u"9|3"_s});
    ASSERT_TRUE(serie->CalcSONPic(*data, 0, 0, true));
    TSVO_DataSeqRangeInfo info;
    info.Reset();
    // Of the pictures ending at 2, 5 and 9, the one at index 1 is the last to end above the page
    // start at 6.
    data->GetBeforePageRangeInfo(6, info);
    EXPECT_EQ(info.BeforeRangeDepth, 5.0);
    EXPECT_EQ(info.BeforeRangeValue, 2.0);
    EXPECT_TRUE(info.BeforeRangeFnd);
    EXPECT_EQ(info.BeforeBegPicture, 1);
    info.Reset();
    // The depth already in the info is deeper than the 5 the pictures offer, so it stays and the
    // picture index becomes -1: the record before the page is then not one of the pictures.
    info.BeforeRangeDepth = 7;
    data->GetBeforePageRangeInfo(6, info);
    EXPECT_EQ(info.BeforeBegPicture, -1);
    EXPECT_EQ(info.BeforeRangeDepth, 7.0);

    // No picture above the page: a window takes its own before-range record, automatic ranges
    // nothing.
    ASSERT_TRUE(serie->CalcSONPic(*data, 3, 9, false));
    info.Reset();
    info.BeforeBegPicture = 4;
    data->GetBeforePageRangeInfo(1, info);
    EXPECT_EQ(info.BeforeRangeDepth, 2.0);
    EXPECT_EQ(info.BeforeRangeValue, 1.0);
    EXPECT_EQ(info.BeforeBegPicture, -1);
    ASSERT_TRUE(serie->CalcSONPic(*data, 0, 0, true));
    info.Reset();
    info.BeforeBegPicture = 4;
    data->GetBeforePageRangeInfo(1, info);
    EXPECT_EQ(info.BeforeBegPicture, 4);
    EXPECT_FALSE(info.BeforeRangeFnd);

    TDataSequenceObjectData* general = AddObject(*serie, {u"0|12.5|m|7"_s});
    // The one record at depth 0 is copied to depth 30 with its value, macro and angle, so that the
    // value is also present at the greatest depth.
    general->SetGeneralDataMaxDepth(30);
    ASSERT_EQ(general->LoadedData->GetRecordCount(), 2);
    const TKClass_Record* copy = general->LoadedData->GetRecord(1);
    EXPECT_EQ(copy->GetValue(0), u"30"_s);
    EXPECT_EQ(copy->GetValue(1), u"12.5"_s);
    EXPECT_EQ(copy->GetValue(2), u"m"_s);
    EXPECT_EQ(copy->GetValue(3), u"7"_s);
    EXPECT_EQ(serie->SeriesData()->GetParamValueTab(1), general->LoadedData.get());
    EXPECT_EQ(serie->SeriesData()->GetParamValueTab(2), nullptr);
    // The object entries go too, not just their pictures, so data and general must not be used
    // after this call.
    serie->ClearPictures();
    EXPECT_TRUE(serie->SeriesData()->ObjectData.empty());
    EXPECT_TRUE(serie->IsEmptySerie());
}

// Cancels once the flag has been polled the given number of times.
class CancellingInteraction : public TKRecordingInteraction {
public:
    qint32 CancelAfterPolls = 1;
    qint32 Polls = 0;
    // The counter is compared before it is raised. With a limit of 1 the first poll still passes
    // and the second sets the flag, which lets the caller finish exactly one picture.
    TKActionFlags& Flags() override
    {
        TKActionFlags& flags = TKRecordingInteraction::Flags();
        if (Polls++ == CancelAfterPolls)
            flags.ActionCancelled = true;
        return flags;
    }
};

TEST_F(DataSeqSerieTest, LegendColoursComeFromTheTableUntilCancelled)
{
    TKOwned<TKClass_Table> legend = TK_Kolvex::CreateRoot<TKClass_Table>();
    for (const auto& [depth, color] : {std::pair{u"2"_s, u"255"_s}, {u"5"_s, u"red"_s}, {u"9"_s, u"65280.4"_s}}) {
        TKClass_Record* record = legend->AppendRecord();
        record->SetValue(3, depth);
        record->SetValue(4, color);
    }
    const auto coloured = [&](qint32 cancelAfter) {
        TKOwned<TKClass_DataSeqSerie> serie = TK_Kolvex::CreateRoot<TKClass_DataSeqSerie>();
        TDataSequenceObjectData* data = AddObject(*serie, {u"2|1"_s, u"5|2"_s, u"9|3"_s, u"12|4"_s});
        // EXPECT is needed here: ASSERT returns without a value, which does not compile in a
        // lambda that returns the colours.
        EXPECT_TRUE(serie->CalcSONPic(*data, 0, 0, true));
        for (qsizetype i = 0; i < data->SONPics.Count(); ++i)
            data->SONPics.Item(i).PicColor = 7;
        CancellingInteraction interaction;
        interaction.CancelAfterPolls = cancelAfter;
        // The installed interaction is a local of this lambda, so the previous one has to be put
        // back before the return, or a pointer to a dead object would stay installed.
        IKolvexInteraction* previous = InstallKolvexInteraction(&interaction);
        serie->ColorPicturesByTable(legend.get());
        InstallKolvexInteraction(previous);
        QList<quint32> colors;
        for (const TSVO_DataSeqPic& pic : data->SONPics)
            colors << pic.PicColor;
        return colors;
    };
    // The limit of 100 is beyond the polls that four pictures cause. The unreadable "red" and the
    // depth 12 without a row both give white, and 65280.4 loses its fraction.
    EXPECT_EQ(coloured(100), (QList<quint32>{255, 0xFFFFFF, 65280, 0xFFFFFF}));
    // Cancelled after the first picture: the others keep what they had.
    EXPECT_EQ(coloured(1), (QList<quint32>{255, 7, 7, 7}));
}

class DataSeqSeriesTest : public DataSeqSerieTest {
protected:
    // A collection of series, each with one object whose values are given as rows.
    static TKOwned<TKClass_DataSeqSeries> MakeSeries(const QList<QStringList>& values)
    {
        TKOwned<TKClass_DataSeqSeries> series = TK_Kolvex::CreateRoot<TKClass_DataSeqSeries>();
        // Counting up to the size, rather than adding one series per entry, allows for the one a
        // new collection already holds.
        while (series->Count() < values.size())
            series->AddClassToCollection(ClassOf<TKClass_DataSeqSerie>());
        for (qsizetype i = 0; i < values.size(); ++i) {
            TKClass_DataSeqSerie* serie = series->Serie(i);
            // An empty list leaves the series without any object data, not with an empty object.
            // Its master pictures are then null, which Values writes as "none".
            if (values[i].isEmpty())
                continue;
            TDataSequenceObjectData* data = AddObject(*serie, values[i], 100.0 - double(i));
            EXPECT_TRUE(serie->CalcSONPic(*data, 0, 0, true));
        }
        return series;
    }
    static QString Values(const TKClass_DataSeqSeries& series)
    {
        QStringList parts;
        for (qsizetype i = 0; i < series.Count(); ++i) {
            const TSVO_DataSeqPics* pics = series.Serie(i)->SeriesData()->GetMasterSONPics();
            parts << (pics ? Shape(*pics) : u"none"_s);
        }
        return parts.join(u" | ");
    }
};

TEST_F(DataSeqSeriesTest, StackingAddsTheSharesDepthByDepth)
{
    // Each series becomes its own value plus those of the series after it: 2, 3 and 5 give 10, 8
    // and 5, or 100, 80 and 50 as parts of the first sum. In the case with "x", depth 1 has 3 + 5
    // = 8 in the other two, so their shares 1 and 0.625 give 100 and 62.5. At depth 3 the same
    // shares give 0 and -1.5, which is (share - 1) times the sum 4 of depth 2.
    const struct {
        QList<QStringList> Values;
        bool Stapel100;
        const char16_t* Stacked;
    } rows[] = {
        {{{u"1|2"_s}, {u"1|3"_s}, {u"1|5"_s}}, false, u"0..1=10 | 0..1=8 | 0..1=5"},
        {{{u"1|2"_s}, {u"1|3"_s}, {u"1|5"_s}}, true, u"0..1=100 | 0..1=80 | 0..1=50"},
        {{{u"1|0"_s}, {u"1|0"_s}}, false, u"0..1=0 | 0..1=0"},
        // A depth some series lacks is dropped from all.
        {{{u"1|2"_s, u"2|2"_s}, {u"1|2"_s}, {u"1|4"_s, u"2|4"_s}}, false, u"0..1=8 | 0..1=6 | 0..1=4"},
        // A series without values takes no part.
        {{{u"1|1"_s}, {}, {u"1|3"_s}}, true, u"0..1=100 | none | 0..1=75"},
        // Where the master's value is not valid the others keep the share of the last valid
        // depth: 100 and 0 before the first, the whole sum after it.
        {{{u"1|x"_s, u"2|1"_s, u"3|x"_s}, {u"1|3"_s, u"2|1"_s, u"3|3"_s}, {u"1|5"_s, u"2|2"_s, u"3|5"_s}},
         false,
         u"0..1=- 1..2=4 2..3=- | 0..1=100 1..2=3 2..3=0 | 0..1=62.5 1..2=2 2..3=-1.5"},
        // Fewer than two series: nothing is stacked.
        {{{u"1|2"_s}}, true, u"0..1=2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QString::fromUtf16(row.Stacked).toStdString());
        TKOwned<TKClass_DataSeqSeries> series = MakeSeries(row.Values);
        // The stacked values replace those in SONPics, so the single values are gone afterwards;
        // StapelPics must be left empty.
        series->CalcStapel(row.Stapel100);
        EXPECT_EQ(Values(*series), QString::fromUtf16(row.Stacked));
        for (qsizetype i = 0; i < series->Count(); ++i)
            EXPECT_TRUE(series->Serie(i)->SeriesData()->StapelPics.IsEmpty());
    }
}

TEST_F(DataSeqSeriesTest, MasterRangesAndElevations)
{
    TKOwned<TKClass_DataSeqSeries> empty = MakeSeries({{}, {}});
    EXPECT_EQ(empty->GetMasterSerie(), nullptr);
    empty->CalcMinMaxValues();
    EXPECT_EQ(empty->MinSonValue, 0.0);
    EXPECT_EQ(empty->MaxSonValue, 0.0);
    EXPECT_EQ(empty->FirstSeriesElevation(), 0.0);
    double minDepth = 0, maxDepth = 0;
    empty->CalculateMinMaxDepth(minDepth, maxDepth);
    // Without data the limits come back inverted, the minimum above the maximum, while the value
    // limits above are plain zeros. Code that uses these depths has to expect that.
    EXPECT_EQ(minDepth, 1.7e38);
    EXPECT_EQ(maxDepth, -1.7e38);

    TKOwned<TKClass_DataSeqSeries> series = MakeSeries({{u"1|4"_s, u"6|-2"_s}, {}, {u"3|9"_s, u"8|1"_s}});
    TSVO_DataSeqPics* masterPics = nullptr;
    EXPECT_EQ(series->GetMasterSerie(masterPics), series->Serie(2));
    EXPECT_EQ(masterPics, series->Serie(2)->SeriesData()->GetMasterSONPics());
    series->CalcMinMaxValues();
    EXPECT_EQ(series->MinSonValue, -2.0);
    EXPECT_EQ(series->MaxSonValue, 9.0);
    // The common limits are kept on the collection; the limits of a single series stay its own.
    EXPECT_EQ(series->Serie(2)->SeriesData()->MinValue, 1.0);
    // The depths are picture bottoms, so the minimum is 1 and not the 0 where the first picture
    // starts.
    series->CalculateMinMaxDepth(minDepth, maxDepth);
    EXPECT_EQ(minDepth, 1.0);
    EXPECT_EQ(maxDepth, 8.0);

    // The first series stands at 100, the third at 98: its pictures move 2 down, those from the
    // surface keep their top.
    EXPECT_EQ(series->FirstSeriesElevation(), 100.0);
    series->CalcElevations(100.0);
    EXPECT_EQ(Values(*series), u"0..1=4 1..6=-2 | none | 0..5=9 5..10=1"_s);
    EXPECT_EQ(series->GetMasterSerie(), series->Serie(2));

    series->ClearSeriesPictures();
    EXPECT_TRUE(series->Serie(0)->IsEmptySerie());
    EXPECT_EQ(series->GetMasterSerie(), nullptr);
}

TEST_F(DataSeqSeriesTest, QuestionsOverAllSeries)
{
    TKOwned<TKClass_DataSeqSeries> series = MakeSeries({{}, {}});
    TKClass_DataSeqSerie* first = series->Serie(0);
    TKClass_DataSeqSerie* second = series->Serie(1);
    EXPECT_FALSE(series->AllSeriesAsTabelle());
    EXPECT_FALSE(series->HasGraphWithTab());
    EXPECT_FALSE(series->HasMeasurementSerie());
    EXPECT_FALSE(series->HasAllMFrameSeries());
    EXPECT_FALSE(series->IsLinkedTo(u"Chart 1"_s));

    first->Graphic()->SetDrawType(dsqdt_table);
    second->Graphic()->SetDrawType(dsqdt_table);
    EXPECT_TRUE(series->AllSeriesAsTabelle());
    second->Graphic()->SetDrawType(dsqdt_Curve);
    second->Graphic()->Tabelle()->SetDrawValues(true);
    EXPECT_TRUE(series->HasGraphWithTab());
    second->ParamDef()->SetParamName(u"-:  1234Nitrate"_s);
    EXPECT_TRUE(series->HasMeasurementSerie());
    // Index 0 on a single series is enough for a yes, although the second series is left as it
    // was.
    first->ParamDef()->SetMFrameObjIndex(0);
    EXPECT_TRUE(series->HasAllMFrameSeries());

    TKClass_DataSeqCurveLegend* legend = second->Graphic()->Curve()->CurveLegend();
    legend->SetUseLegend(true);
    legend->SetChartName(u"Chart 1"_s);
    EXPECT_TRUE(second->UseChartLegend());
    EXPECT_TRUE(series->IsLinkedTo(u"CHART 1"_s));
    EXPECT_FALSE(series->IsLinkedTo(u"Chart 2"_s));
    EXPECT_FALSE(second->UseSeriesLegend());
    legend->SetColorLegendType(tclt_serie);
    EXPECT_FALSE(second->UseSeriesLegend());
    // Both settings are needed, the legend type and a sequence name; the type alone was answered
    // with false just above.
    legend->SetDataSequenceParam(u"Colours"_s);
    EXPECT_TRUE(second->UseSeriesLegend());
    EXPECT_TRUE(second->HasColorLegend());
    // The chart name is still set, but once the legend type is the series the link no longer
    // counts.
    EXPECT_FALSE(series->IsLinkedTo(u"Chart 1"_s));
    second->Graphic()->SetDrawType(dsqdt_symbols);
    EXPECT_FALSE(second->HasColorLegend());

    EXPECT_FALSE(first->DrawSeparateParamAxis());
    first->ParamAxisSerie()->SetDrawAxis(true);
    // At this point the first series is drawn as a table, which gets no axis of its own even when
    // the axis is switched on. The change to a bar below makes the same setting count.
    EXPECT_FALSE(first->DrawSeparateParamAxis());
    first->Graphic()->SetDrawType(dsqdt_bar);
    EXPECT_TRUE(first->DrawSeparateParamAxis());
    EXPECT_FALSE(first->ShowAllMFrameObjects());

    TKOwned<TKClass_ValueAxisParams> master = TK_Kolvex::CreateRoot<TKClass_ValueAxisParams>();
    master->SetDrawAxis(false);
    master->SetUserVon(-5);
    // The axis settings given here reach both series, including the draw switch turned on for the
    // first one above.
    series->ParamAxisChange(master.get());
    EXPECT_FALSE(first->ParamAxisSerie()->DrawAxis());
    EXPECT_EQ(second->ParamAxisSerie()->UserVon(), -5.0);
}

TEST_F(DataSeqSeriesTest, TextWidthsOfTheLongestPictureText)
{
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    TKOwned<TKClass_DataSeqSeries> series = MakeSeries({{u"1|12.5"_s, u"2|<3"_s}, {u"1|1"_s}, {}});
    TKClass_DataSeqGraphic* graphic = series->Serie(0)->Graphic();
    graphic->Tabelle()->Schriftart()->SetFontSize(10);
    graphic->Ausreisser()->Schriftart()->SetFontSize(20);
    qint32 expectedValues = 0, expectedPeaks = 0, height = 0;
    // The longest text, "12.5", has four characters, and its expected width is that of four
    // eights. The two fonts differ in size so that swapped results would be noticed.
    graphic->Tabelle()->Schriftart()->GetTextExtend(world, u"8888"_s, expectedValues, height);
    graphic->Ausreisser()->Schriftart()->GetTextExtend(world, u"8888"_s, expectedPeaks, height);
    ASSERT_GT(expectedPeaks, expectedValues);

    qint32 values = -1, peaks = -1;
    series->Serie(0)->GetMaxTxtLen(world, values, peaks);
    EXPECT_EQ(values, expectedValues);
    EXPECT_EQ(peaks, expectedPeaks);
    // The earlier widths are still in the variables, so a series without pictures has to write the
    // zeros itself.
    series->Serie(2)->GetMaxTxtLen(world, values, peaks);
    EXPECT_EQ(values, 0);
    EXPECT_EQ(peaks, 0);
    // The collection answers the widest of its series.
    series->GetMaxTxtLen(world, values, peaks);
    EXPECT_EQ(values, expectedValues);
    EXPECT_EQ(peaks, expectedPeaks);
    // A table has no peak values.
    graphic->SetDrawType(dsqdt_table);
    series->Serie(0)->GetMaxTxtLen(world, values, peaks);
    EXPECT_EQ(values, expectedValues);
    EXPECT_EQ(peaks, 0);
}

} // namespace
} // namespace TK_DataSeqSerie_test
