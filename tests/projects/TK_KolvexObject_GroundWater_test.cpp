/*
 * Checks how groundwater levels from differently shaped tables become one list of pictures, each
 * with a depth, a type, up to two texts and a series number. Each test builds an object of a
 * certain type, appends records by field name, runs GWATER_CalculatePictures and compares the rows
 * in order. The object type decides which tables and fields are read, and whether the calculation
 * goes on to levels coded in the layer text. Number and date formats come from settings shared by
 * the whole process, so a test that switches them affects what follows until they are reset.
 */
#include "projects/SV_GraphicPics.h"
#include "projects/TK_KolvexObject.h"

#include "core/util/FormatSettings.h"
#include "core/util/NumberParsing.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"

#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/Pictures_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace Qt::StringLiterals;

namespace GroundWaterTest {
namespace {

// The part of a picture that most tests compare. Depths are compared exactly, without tolerance.
// Type text and colour are left out and are checked directly on the picture in the layer text
// test.
struct PicRow {
    double LG;
    int Type;
    QString Txt;
    QString Txt2;
    int Series;
    bool operator==(const PicRow&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of PicRow.
// The texts are copied because replace works in place, and carriage returns are made visible so
// that a failure message stays readable.
void PrintTo(const PicRow& r, std::ostream* os)
{
    QString txt = r.Txt;
    QString txt2 = r.Txt2;
    *os << "{" << r.LG << ", type " << r.Type << ", '" << txt.replace(QChar(13), u"\\r"_s).toStdString() << "', '"
        << txt2.replace(QChar(13), u"\\r"_s).toStdString() << "', " << r.Series << "}";
}
// Keeps the order of the list, so comparing two vectors also checks how the pictures are sorted.
std::vector<PicRow> rows(const TSVO_GWaterPics& pics)
{
    std::vector<PicRow> result;
    for (const TSVO_GWaterPic& p : pics)
        result.push_back({p.LG, p.GWType, p.Txt, p.Txt2, p.SNumb});
    return result;
}

// Separates the lines within a picture's text. A leading one leaves the first line empty, so
// expected texts must include it even where no date follows.
const QString CR(QChar(13));

class GroundWaterTest : public PicturesFixture {
protected:
    // Runs even when an assertion ends a test early, so German settings cannot leak into the next
    // test.
    void TearDown() override
    {
        ResetFormatSettings();
        PicturesFixture::TearDown();
    }
    // Appends a record with values by field name.
    static TKClass_Record* Add(TKClass_KolvexObject& object, const QString& table,
                               const QList<QPair<QString, QString>>& values)
    {
        TKClass_Table* t = object.TABLES_TableNeeded(table);
        // Numbers the new record one above the current count, so the first record gets 1. Series
        // numbers in the expected rows count from 0 instead.
        TKClass_Record* record = t->GetTableData()->AppendRecord(qint32(t->GetRecordCount() + 1), false);
        for (const auto& [name, value] : values)
            record->SetValue(t->GetFieldDefs()->FindFieldIndex(name), value);
        return record;
    }
    // Changes a copy of the current settings and installs it, so everything but the two separators
    // stays as it was. It applies to all formatting until ResetFormatSettings.
    static void German()
    {
        TFormatSettings settings = FormatSettings();
        settings.DecimalSeparator = u',';
        settings.DateSeparator = u'.';
        InstallFormatSettings(settings);
    }
    // Each call fills a fresh list, so calls can be repeated on one object. Pass a result pointer
    // when the return value matters, since an empty list and a false result are separate things.
    static std::vector<PicRow> Pictures(TKClass_KolvexObject& object, const QString& tab,
                                        const TKClass_KolvexObject::TGWaterTypeSet& remove = {}, bool* result = nullptr)
    {
        TSVO_GWaterPics pics;
        const bool ok = object.GWATER_CalculatePictures(tab, pics, remove);
        if (result)
            *result = ok;
        return rows(pics);
    }
};

// Shared by S3GRUNDW, PMVGRWS3 and PRA2GRDW. The part after the colon belongs to the declaration,
// and records address the field by the bare name, such as GW.
const QStringList kSEP3Fields{u"GW:N"_s, u"GWF:N"_s, u"GWS:N"_s, u"GWV:N"_s, u"GWR:N"_s, u"GWDATUM:D"_s, u"GWZEIT"_s};

// Here GW gives type 1, GWF 2, GWS 3, GWR 4 and GWV 7. The series is the record's index, and the
// rows are sorted by depth across records.
TEST_F(GroundWaterTest, SEP3LevelsCarryTheDateOnce)
{
    TKOwned<TKClass_KolvexObject> object = NewPictureObject(u"ABDBSEP3"_s, {{u"S3GRUNDW"_s, 16, kSEP3Fields}});
    Add(*object, u"S3GRUNDW"_s, {{u"GWF"_s, u"3.2"_s}, {u"GW"_s, u"2.5"_s}, {u"GWDATUM"_s, u"15/03/2024"_s},
                                 {u"GWZEIT"_s, u"14:30"_s}});
    // The level "1,5" is written with a comma and must still give 1.5 under the default settings.
    Add(*object, u"S3GRUNDW"_s, {{u"GWS"_s, u"1,5"_s}, {u"GW"_s, u"1.8"_s}, {u"GWV"_s, u"0.5"_s},
                                 {u"GWZEIT"_s, u"08:00"_s}});
    Add(*object, u"S3GRUNDW"_s, {{u"GWR"_s, u"4"_s}});
    bool ok = false;
    // Where a record has other levels besides GW, the GW row stays without text: the first record
    // shows its date at 3.2 and not at 2.5. Without a date the line for it stays empty, hence two
    // carriage returns before 08:00h.
    const std::vector<PicRow> expected{
        {0.5, 7, CR + CR + u"08:00h"_s, {}, 1},
        {1.5, 3, CR + CR + u"08:00h"_s, {}, 1},
        {1.8, 1, {}, {}, 1},
        {2.5, 1, {}, {}, 0},
        {3.2, 2, CR + u"15/03/2024  14:30h"_s, {}, 0},
        {4.0, 4, CR, {}, 2},
    };
    EXPECT_EQ(Pictures(*object, u"LAY"_s, {}, &ok), expected);
    EXPECT_TRUE(ok);

    // The same records are calculated again. The date text must follow the new separator, and
    // levels stored with a point must still be read.
    German();
    const std::vector<PicRow> german = Pictures(*object, u"LAY"_s);
    ASSERT_EQ(german.size(), 6u);
    EXPECT_EQ(german[4].Txt, CR + u"15.03.2024  14:30h"_s);
}

TEST_F(GroundWaterTest, HighestValuePrefersLevelsOfType1)
{
    TKOwned<TKClass_KolvexObject> object = NewPictureObject(u"ABDBSEP3"_s, {{u"S3GRUNDW"_s, 16, kSEP3Fields}});
    // Starts at -1 to show that a call without a result sets the value to 0.
    double gw = -1;
    EXPECT_FALSE(object->GWATER_GetHighestValue(u"LAY"_s, gw));
    EXPECT_EQ(gw, 0.0);
    Add(*object, u"S3GRUNDW"_s, {{u"GWR"_s, u"2.0"_s}});
    Add(*object, u"S3GRUNDW"_s, {{u"GWR"_s, u"1.5"_s}});
    ASSERT_TRUE(object->GWATER_GetHighestValue(u"LAY"_s, gw));
    // Highest means the smallest number: of 2.0 and 1.5 the result is 1.5.
    EXPECT_DOUBLE_EQ(gw, 1.5);
    Add(*object, u"S3GRUNDW"_s, {{u"GW"_s, u"3.0"_s}});
    ASSERT_TRUE(object->GWATER_GetHighestValue(u"LAY"_s, gw));
    // The new GW level wins although 3.0 is a larger number than 1.5, because levels of type 1 are
    // preferred over the others.
    EXPECT_DOUBLE_EQ(gw, 3.0);
}

// The code in GWART decides the types of both depths: 7 gives types 7 and 3, 2 gives 1 and 2, and
// 13 gives 13 and 2 for GWTIEFEA and GWTIEFEZ.
TEST_F(GroundWaterTest, OENORMKindsDecideTheTypes)
{
    TKOwned<TKClass_KolvexObject> object = NewPictureObject(
        u"OENBGLOC"_s,
        {{u"ONGRUNDW"_s, 16, {u"GWART"_s, u"GWTIEFEA:N"_s, u"GWTIEFEZ:N"_s, u"GWDATUMA:D"_s, u"GWDATUMZ:D"_s}}});
    SetSignField(*object, u"ONGRUNDW"_s, u"GWART"_s, u"GWKIND"_s, 0);
    Add(*object, u"ONGRUNDW"_s, {{u"GWART"_s, u"7"_s}, {u"GWTIEFEA"_s, u"4.0"_s}, {u"GWTIEFEZ"_s, u"3.5"_s}});
    Add(*object, u"ONGRUNDW"_s, {{u"GWART"_s, u"2"_s}, {u"GWTIEFEA"_s, u"1.0"_s}, {u"GWTIEFEZ"_s, u"1.5"_s},
                                 {u"GWDATUMA"_s, u"01/02/2024"_s}, {u"GWDATUMZ"_s, u"03/02/2024"_s}});
    Add(*object, u"ONGRUNDW"_s, {{u"GWART"_s, u"13"_s}, {u"GWTIEFEA"_s, u"5.0"_s}, {u"GWTIEFEZ"_s, u"6.0"_s}});
    Add(*object, u"ONGRUNDW"_s, {{u"GWART"_s, u"4"_s}, {u"GWTIEFEA"_s, u"2.0"_s}});
    // Code 9 yields no picture, so 2.2 is missing from the expected rows.
    Add(*object, u"ONGRUNDW"_s, {{u"GWART"_s, u"9"_s}, {u"GWTIEFEA"_s, u"2.2"_s}});
    // With code 2 each depth carries its own date. Code 4 has no date but still gets the carriage
    // return, while codes 7 and 13 leave the text empty.
    const std::vector<PicRow> expected{
        {1.0, 1, CR + u"01/02/2024"_s, {}, 1}, {1.5, 2, CR + u"03/02/2024"_s, {}, 1}, {2.0, 4, CR, {}, 3},
        {3.5, 3, {}, {}, 0}, {4.0, 7, {}, {}, 0}, {5.0, 13, {}, {}, 2}, {6.0, 2, {}, {}, 2},
    };
    EXPECT_EQ(Pictures(*object, u"LAY"_s), expected);
}

TEST_F(GroundWaterTest, DrillingProgressOfK1Tables)
{
    TKOwned<TKClass_KolvexObject> object = NewPictureObject(
        u"K1BORLOG"_s, {{u"K1WATLEV"_s, 16, {u"DRILLDATE:D"_s, u"WLSTART:N"_s, u"WLEND:N"_s, u"BHDEPTH:N"_s}}});
    Add(*object, u"K1WATLEV"_s, {{u"DRILLDATE"_s, u"01/02/2024"_s}, {u"WLSTART"_s, u"1.5"_s},
                                 {u"WLEND"_s, u"2.25"_s}, {u"BHDEPTH"_s, u"6"_s}});
    Add(*object, u"K1WATLEV"_s, {{u"DRILLDATE"_s, u"02/02/2024"_s}, {u"WLSTART"_s, u"2"_s}});
    // Has a level but no drilling date, and adds nothing to the expected rows.
    Add(*object, u"K1WATLEV"_s, {{u"WLSTART"_s, u"9"_s}});
    // Switched after the records are stored, since the texts are formatted during the calculation.
    German();
    // The depth is the drilling progress, and the water level appears as the second text with two
    // decimals. The first record starts at 0.0 and ends at its BHDEPTH of 6, where a type 9 row is
    // added. The second record starts at that 6 and, having no end values, gives one row.
    const std::vector<PicRow> expected{
        {0.0, 8, CR + u"01.02"_s, u"1,50"_s, 0},
        {6.0, 8, CR + u"02.02"_s, u"2,00"_s, 1},
        {6.0, 9, {}, {}, 0},
        {6.0, 8, {}, u"2,25"_s, 0},
    };
    EXPECT_EQ(Pictures(*object, u"LAY"_s), expected);
}

TEST_F(GroundWaterTest, R1LevelsAndCodedReadings)
{
    TKOwned<TKClass_KolvexObject> object = NewPictureObject(
        u"R1BORLOG"_s, {{u"R1WATLEV"_s, 16, {u"DRILLDATE"_s, u"WLSTART:N"_s, u"WLUP:N"_s, u"WLDOWN:N"_s, u"WLEND:N"_s}},
                        {u"R1WATREG"_s, 16, {u"WATLEVEL"_s, u"WLSTART:N"_s, u"WATDATE"_s}}});
    // Ties the codes in WATLEVEL to the GWKIND list, so that a code such as 7 can be turned into a
    // type and a text.
    SetSignField(*object, u"R1WATREG"_s, u"WATLEVEL"_s, u"GWKIND"_s, 0);
    Add(*object, u"R1WATLEV"_s, {{u"DRILLDATE"_s, u"01/02/2024"_s}, {u"WLSTART"_s, u"1"_s}, {u"WLEND"_s, u"2"_s}});
    Add(*object, u"R1WATLEV"_s, {{u"WLDOWN"_s, u"2.5"_s}});
    Add(*object, u"R1WATREG"_s, {{u"WATLEVEL"_s, u"7"_s}, {u"WLSTART"_s, u"3"_s}, {u"WATDATE"_s, u"05/02/2024"_s}});
    Add(*object, u"R1WATREG"_s, {{u"WATLEVEL"_s, u"99"_s}, {u"WLSTART"_s, u"4"_s}});
    // The series starts again at 0 for the second table. The known code 7 becomes type 7 with the
    // text "struck", while the unknown code 99 becomes type 0 and shows the code itself. For these
    // readings the date goes into the second text.
    const std::vector<PicRow> expected{
        {1.0, 1, CR + u"01/02/2024"_s, {}, 0}, {2.0, 4, CR + u"01/02/2024"_s, {}, 0}, {2.5, 2, {}, {}, 1},
        {3.0, 7, u"struck"_s, CR + u"05/02/2024"_s, 0}, {4.0, 0, u"99"_s, CR, 1},
    };
    EXPECT_EQ(Pictures(*object, u"LAY"_s), expected);
}

// Each block uses its own object type, because the type selects the fields to read. The blocks
// share nothing but the format settings.
TEST_F(GroundWaterTest, FurtherVariantsByObjectType)
{
    TKOwned<TKClass_KolvexObject> z1 =
        NewPictureObject(u"Z1BORLOG"_s, {{u"Z1WATLEV"_s, 16, {u"WLSTART:N"_s, u"DRILLDATE"_s}}});
    Add(*z1, u"Z1WATLEV"_s, {{u"WLSTART"_s, u"1.5"_s}, {u"DRILLDATE"_s, u"01/02/2024"_s}});
    EXPECT_EQ(Pictures(*z1, u"LAY"_s), (std::vector<PicRow>{{1.5, 1, CR + u"01/02/2024"_s, {}, 0}}));

    TKOwned<TKClass_KolvexObject> k3 = NewPictureObject(
        u"K3BORLOG"_s,
        {{u"K3WATLEV"_s, 16, {u"GW:N"_s, u"GWF:N"_s, u"GWS:N"_s, u"GWR:N"_s, u"GWDATUM:D"_s, u"GWZEIT"_s, u"GWCOMS"_s}}});
    Add(*k3, u"K3WATLEV"_s, {{u"GWF"_s, u"3"_s}, {u"GW"_s, u"2"_s}, {u"GWR"_s, u"4"_s}, {u"GWDATUM"_s, u"01/02/2024"_s},
                             {u"GWCOMS"_s, u"pumped"_s}});
    // The field names match the SEP3 ones but the types differ: GW gives 16, GWF 18 and GWR 15.
    // Date and comment are repeated at every level except GW.
    EXPECT_EQ(Pictures(*k3, u"LAY"_s), (std::vector<PicRow>{{2, 16, {}, {}, 0},
                                                            {3, 18, CR + u"01/02/2024"_s, CR + u"pumped"_s, 0},
                                                            {4, 15, CR + u"01/02/2024"_s, CR + u"pumped"_s, 0}}));

    TKOwned<TKClass_KolvexObject> vp = NewPictureObject(
        u"VPBORLOG"_s, {{u"VPAQUDET"_s, 16, {u"WATSTRUCK:N"_s, u"WATLEVEL:N"_s, u"EYIELD:N"_s, u"TDS:N"_s}}});
    Add(*vp, u"VPAQUDET"_s, {{u"WATSTRUCK"_s, u"12"_s}, {u"TDS"_s, u"350.5"_s}, {u"WATLEVEL"_s, u"8"_s}});
    German();
    // The TDS value is written with the decimal comma of the installed settings. The yield label
    // stays even though EYIELD is empty.
    EXPECT_EQ(Pictures(*vp, u"LAY"_s),
              (std::vector<PicRow>{{8, 1, {}, {}, 0}, {12, 10, CR + u"TDS: 350,5 mg/l"_s + CR + u"Yield: "_s, {}, 0}}));
    // Back to the defaults, so that the blocks below do not depend on the German separators.
    ResetFormatSettings();

    TKOwned<TKClass_KolvexObject> homv = NewPictureObject(
        u"UXBORSND"_s, {{u"UXWATER"_s, 16, {u"GWTYPE"_s, u"WDSTGW:N"_s, u"WDTGW"_s, u"WTMGW"_s}}});
    SetSignField(*homv, u"UXWATER"_s, u"GWTYPE"_s, u"GWKIND"_s, 0);
    Add(*homv, u"UXWATER"_s, {{u"GWTYPE"_s, u"4"_s}, {u"WDSTGW"_s, u"3"_s}, {u"WDTGW"_s, u"01/02/2024"_s},
                              {u"WTMGW"_s, u"10:00"_s}});
    Add(*homv, u"UXWATER"_s, {{u"GWTYPE"_s, u"99"_s}, {u"WDSTGW"_s, u"4"_s}});
    // Unlike the R1 readings, an unknown code gives type 0 without showing the code as text.
    EXPECT_EQ(Pictures(*homv, u"LAY"_s),
              (std::vector<PicRow>{{3, 4, CR + u"01/02/2024 10:00"_s, {}, 0}, {4, 0, {}, {}, 1}}));

    TKOwned<TKClass_KolvexObject> bml = NewPictureObject(
        u"BMLLOCAT"_s,
        {{u"BMLWATLV"_s, 16, {u"ENTRYDEPTH:N"_s, u"ENTRYDATE:D"_s, u"WLEND:N"_s, u"WLENDDATE:D"_s}}});
    Add(*bml, u"BMLWATLV"_s, {{u"ENTRYDEPTH"_s, u"2,0"_s}, {u"ENTRYDATE"_s, u"01/02/2024"_s}, {u"WLEND"_s, u"1"_s}});
    // These rows carry series -1 instead of a record index. WLEND has no date here, so its text is
    // empty, without even a carriage return.
    EXPECT_EQ(Pictures(*bml, u"LAY"_s),
              (std::vector<PicRow>{{1, 6, {}, {}, -1}, {2, 1, CR + u"01/02/2024"_s, {}, -1}}));

    // This type takes its levels from the general data, so no water table is declared. The date is
    // free text: "spring" is passed on as it stands.
    TKOwned<TKClass_KolvexObject> biswen =
        NewPictureObject(u"BOBISWEN"_s, {}, {u"GWEIN:N"_s, u"GWEINDAT"_s, u"GWEND:N"_s, u"GWENDDAT"_s});
    biswen->GENDATA_SetFieldContent(u"GWEIN"_s, u"2.5"_s, true, false);
    biswen->GENDATA_SetFieldContent(u"GWEINDAT"_s, u"spring"_s, true, false);
    biswen->GENDATA_SetFieldContent(u"GWEND"_s, u"3"_s, true, false);
    EXPECT_EQ(Pictures(*biswen, u"LAY"_s),
              (std::vector<PicRow>{{2.5, 1, CR + u"spring"_s, {}, -1}, {3, 4, {}, {}, -1}}));

    // A conversion error ends the variant quietly.
    TKOwned<TKClass_KolvexObject> tq =
        NewPictureObject(u"TQBORLOG"_s, {}, {u"WASTATIC"_s, u"TESTDATE"_s, u"WASUPMAIN"_s});
    tq->GENDATA_SetFieldContent(u"WASTATIC"_s, u"4.5"_s, true, false);
    tq->GENDATA_SetFieldContent(u"WASUPMAIN"_s, u"bad"_s, true, false);
    // The level read before the bad value is kept, so one row remains and no exception reaches the
    // caller.
    EXPECT_EQ(Pictures(*tq, u"LAY"_s), (std::vector<PicRow>{{4.5, 4, {}, {}, -1}}));
}

// Levels are written into the layer text as a letter with the depth in brackets. The number in the
// brackets counts, not the depth of the layer: W(2.5) in the layer at 3 is drawn at 2.5.
TEST_F(GroundWaterTest, CodedLevelsOfTheLayerTextAndTheirRemoval)
{
    TKOwned<TKClass_KolvexObject> object = NewPictureObject(u"TESTGW"_s);
    TKClass_Table* lay = object->TABLES_TableNeeded(u"LAY"_s);
    TKClass_Record* middle = AddDepth(*lay, u"3"_s, {{3, u"G,W(2.5),S"_s}});
    TKClass_Record* first = AddDepth(*lay, u"5"_s, {{3, u"W(4.0),G"_s}});
    TKClass_Record* kept = AddDepth(*lay, u"7"_s, {{3, u"G,V(1.2 seeping),S"_s}});
    TSVO_GWaterPics pics;
    ASSERT_TRUE(object->GWATER_CalculatePictures(u"LAY"_s, pics, {}));
    // Must hold before Item(0) is read below. That item is the shallowest level, 1.2, although its
    // record was added last.
    ASSERT_EQ(pics.Count(), 3);
    EXPECT_EQ(pics.Item(0).GWType, 3);
    EXPECT_EQ(pics.Item(0).Txt, u"seeping"_s);
    EXPECT_EQ(pics.Item(0).GWTypeText, u"rest water"_s);
    EXPECT_EQ(pics.Item(0).GWColor, 0x0000FF);
    EXPECT_EQ(pics.Item(0).SNumb, 2);
    // With an empty removal set the calculation only reads and leaves the record's state alone.
    EXPECT_EQ(middle->RecordState(), trst_read);

    TKClass_KolvexObject::TGWaterTypeSet remove;
    // The bit position is the picture type, so this asks for the removal of type 5, the W levels.
    remove.set(5);
    // The removed levels are still returned by the call that removes them, so the caller can draw
    // them or store them elsewhere.
    const std::vector<PicRow> expected{{1.2, 3, u"seeping"_s, {}, 2}, {2.5, 5, {}, {}, 0}, {4.0, 5, {}, {}, 1}};
    EXPECT_EQ(Pictures(*object, u"LAY"_s, remove), expected);
    // The separating comma goes with the entry, whether it stood in the middle, as here, or at the
    // start, as in "W(4.0),G".
    EXPECT_EQ(middle->GetValue(3), u"G,S"_s);
    EXPECT_EQ(middle->RecordState(), trst_update);
    EXPECT_EQ(first->GetValue(3), u"G"_s);
    EXPECT_EQ(kept->GetValue(3), u"G,V(1.2 seeping),S"_s);
    // A text without a matching level keeps its state, so it is not marked for an update.
    EXPECT_EQ(kept->RecordState(), trst_read);
}

TEST_F(GroundWaterTest, DispatchByObjectType)
{
    // PMVNHA without levels of its own goes on to the coded levels of the drawn table.
    TKOwned<TKClass_KolvexObject> pmv = NewPictureObject(u"PMVNHA"_s, {{u"PMVGRWS3"_s, 16, kSEP3Fields}});
    AddDepth(*pmv->TABLES_TableNeeded(u"LAY"_s), u"3"_s, {{3, u"G,W(2.5)"_s}});
    EXPECT_EQ(Pictures(*pmv, u"LAY"_s), (std::vector<PicRow>{{2.5, 5, {}, {}, 0}}));
    Add(*pmv, u"PMVGRWS3"_s, {{u"GW"_s, u"1"_s}});
    // Once the type's own table gives a level, the coded 2.5 in LAY is no longer used.
    EXPECT_EQ(Pictures(*pmv, u"LAY"_s), (std::vector<PicRow>{{1.0, 1, CR, {}, 0}}));

    // PRADSTV2 always goes on; without the drawn table its result is false.
    TKOwned<TKClass_KolvexObject> prad = NewPictureObject(u"pradstv2"_s, {{u"PRA2GRDW"_s, 16, kSEP3Fields}});
    Add(*prad, u"PRA2GRDW"_s, {{u"GW"_s, u"1"_s}});
    AddDepth(*prad->TABLES_TableNeeded(u"LAY"_s), u"3"_s, {{3, u"W(2.5)"_s}});
    // Starts as true so that the false result must come from the call, although PRA2GRDW does hold
    // a level.
    bool ok = true;
    Pictures(*prad, u"NONE"_s, {}, &ok);
    EXPECT_FALSE(ok);
    // With the drawn table present, levels from both sources end up in one list.
    EXPECT_EQ(Pictures(*prad, u"LAY"_s, {}, &ok), (std::vector<PicRow>{{1.0, 1, CR, {}, 0}, {2.5, 5, {}, {}, 0}}));
    EXPECT_TRUE(ok);

    // ABDBSEP3 does not go on.
    TKOwned<TKClass_KolvexObject> sep3 = NewPictureObject(u"ABDBSEP3"_s, {{u"S3GRUNDW"_s, 16, kSEP3Fields}});
    AddDepth(*sep3->TABLES_TableNeeded(u"LAY"_s), u"3"_s, {{3, u"W(2.5)"_s}});
    // The coded level in LAY is ignored and S3GRUNDW is empty, so the result is false. The flag
    // was true before this call.
    Pictures(*sep3, u"LAY"_s, {}, &ok);
    EXPECT_FALSE(ok);
}

TEST_F(GroundWaterTest, GeneralDataSources)
{
    TKOwned<TKClass_KolvexObject> object =
        NewPictureObject(u"TESTGW"_s, {}, {u"GWX"_s, u"GWMARK:N"_s, u"GWMARK2:N"_s});
    // Each set bit asks for one type, counted from the lowest: 0b010 gives type 2, and 0b101 gives
    // types 1 and 3 for the same value.
    SetSignField(*object, u"GD_TESTGW"_s, u"GWMARK"_s, QString(), 0b010);
    SetSignField(*object, u"GD_TESTGW"_s, u"GWMARK2"_s, QString(), 0b101);
    bool ok = true;
    // A name between dollar signs reads that one field of the general data instead of a table. An
    // empty field gives no picture and a false result.
    EXPECT_TRUE(Pictures(*object, u"$GWX$"_s, {}, &ok).empty());
    EXPECT_FALSE(ok);
    object->GENDATA_SetFieldContent(u"GWX"_s, u"1,5"_s, true, false);
    EXPECT_EQ(Pictures(*object, u"$GWX$"_s), (std::vector<PicRow>{{1.5, 1, {}, {}, -1}}));
    object->GENDATA_SetFieldContent(u"GWX"_s, u"deep"_s, true, false);
    TSVO_GWaterPics pics;
    // Text that is no number throws here, unlike the TQBORLOG variant, where the error is
    // swallowed.
    EXPECT_THROW(object->GWATER_CalculatePictures(u"$GWX$"_s, pics, {}), EConvertError);

    // The marks of the general data come first in the generic mechanism, kinds 1 to 3 in turn.
    object->GENDATA_SetFieldContent(u"GWMARK"_s, u"2.5"_s, true, false);
    object->GENDATA_SetFieldContent(u"GWMARK2"_s, u"0.5"_s, true, false);
    // The drawn table must exist for a true result, but its text holds no coded level, so all rows
    // come from the general data.
    AddDepth(*object->TABLES_TableNeeded(u"LAY"_s), u"3"_s, {{3, u"G"_s}});
    // The value 0.5 appears twice, once for each bit of its mask. At equal depth type 3 stands
    // before type 1, and the comparison fixes that order too.
    EXPECT_EQ(Pictures(*object, u"LAY"_s, {}, &ok),
              (std::vector<PicRow>{{0.5, 3, {}, {}, -1}, {0.5, 1, {}, {}, -1}, {2.5, 2, {}, {}, -1}}));
    EXPECT_TRUE(ok);
    // Without the drawn table: false, whatever the general data gave.
    Pictures(*object, u"NONE"_s, {}, &ok);
    EXPECT_FALSE(ok);
}

} // namespace
} // namespace GroundWaterTest
