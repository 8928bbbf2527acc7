/*
 * Checks the path from a soil code in a layer record to what the column graphics draw. The first
 * tests fill the lists of shares, components, water levels and layers by hand to pin down their
 * sorting, merging and scaling. The SignPartsTest cases then put codes into table LAY and compare
 * the resulting shares, texts, fill signs and layer pictures. The ComponentsTest cases build
 * objects of particular types, because the handling of sub-records depends on the object type.
 * Expected sign numbers come from the dictionary codes, so both must be changed together.
 */
#include "projects/SV_GraphicPics.h"
#include "projects/TK_KolvexObject.h"

#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeVars.h"
#include "graphics/primitives/GDI_KTC.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"

#include "tests/projects/CustomerObject_fixture.h"
#include "tests/projects/Pictures_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace Qt::StringLiterals;

namespace LayerPicturesTest {
namespace {

// ---- Records of the column graphics.

struct ShareRow {
    QString Code;
    int OriZahl;
    int Proz;
    // EXPECT_EQ on whole vectors needs this comparison, so one check covers the values, their
    // number and their order.
    bool operator==(const ShareRow&) const = default;
};
// GoogleTest finds this printer by argument-dependent lookup, so it must stay in the namespace of
// ShareRow. Without it a failure would print raw bytes.
void PrintTo(const ShareRow& r, std::ostream* os)
{
    *os << "{" << r.Code.toStdString() << ", " << r.OriZahl << ", " << r.Proz << "}";
}
std::vector<ShareRow> shareRows(const TWBO_GAnteile& shares)
{
    std::vector<ShareRow> rows;
    for (const TWBO_GA& share : shares.Anteile)
        rows.push_back({share.SignCode, share.OriZahl, share.SignProz});
    return rows;
}

TEST(GraphicPicsTest, AddAnteilOrdersByRankMergesSameSignsAndIgnoresEmptyShares)
{
    TWBO_GAnteile shares;
    shares.AddAnteil(u"u"_s, {}, {}, 3, false, 3, 40, 100, 0, 21, 0, 0, 0xFFFFFF);
    // Added second but expected first: rank 10 goes ahead of rank 3. Shares of equal rank keep the
    // order in which they were added.
    shares.AddAnteil(u"G"_s, {}, {}, 10, false, 10, 100, 100, 0, 11, 0, 0, 0xFFFFFF);
    shares.AddAnteil(u"t"_s, {}, {}, 3, false, 3, 40, 100, 0, 22, 0, 0, 0xFFFFFF);
    // The same code and signs: a lower rank changes nothing, a higher one takes its percentage.
    shares.AddAnteil(u"u"_s, {}, {}, 3, false, 1, 30, 100, 0, 21, 0, 0, 0xFFFFFF);
    // The merged share takes rank 5 and 50 percent but keeps its place: it still follows u of rank
    // 3, so merging does not sort again.
    shares.AddAnteil(u"t"_s, {}, {}, 3, false, 5, 50, 100, 0, 22, 0, 0, 0xFFFFFF);
    // The same code with other signs is a share of its own.
    shares.AddAnteil(u"u"_s, {}, {}, 3, false, 3, 40, 100, 0, 29, 0, 0, 0xFFFFFF);
    // Empty: intensity 10, no signs, black on white.
    shares.AddAnteil(u"E"_s, {}, {}, 10, false, 10, 100, 100, 0, 0, 0, 0, 0xFFFFFF);
    const std::vector<ShareRow> expected{{u"G"_s, 10, 100}, {u"u"_s, 3, 40}, {u"t"_s, 5, 50}, {u"u"_s, 3, 40}};
    EXPECT_EQ(shareRows(shares), expected);
}

TEST(GraphicPicsTest, SharesOfComponentsAreThinnedAndNormalised)
{
    TSVO_ComponentPicsWeight weights;
    // A share of -1 stands for an unknown percentage.
    for (qint32 share : {50, -1, -1}) {
        TSVO_ComponentPic pic;
        pic.Anteil = share;
        weights.Insert(pic);
    }
    EXPECT_EQ(weights.Item(0).Anteil, 50);
    // The results follow if each unknown share counts as 100/3. The total is then 50 + 33.3 + 33.3
    // = 116.7, and 50 becomes 42.9 and 33.3 becomes 28.6. Each is rounded by itself, so the sum
    // can miss 100: here it is 101.
    weights.NormiereZu100();
    EXPECT_EQ(weights.Item(0).Anteil, 43);
    EXPECT_EQ(weights.Item(1).Anteil, 29);
    EXPECT_EQ(weights.Item(2).Anteil, 29);

    TSVO_ComponentPicsWeight thinned;
    for (qint32 share : {8, -1, 40}) {
        TSVO_ComponentPic pic;
        pic.Anteil = share;
        thinned.Insert(pic);
    }
    // The share of 8 lies below the limit of 10 and goes, while the unknown one stays. The return
    // value is the number that remain. The list then runs from the largest share to the unknown
    // one, although 40 was inserted last.
    EXPECT_EQ(thinned.EntferneAnteile(10), 2);
    EXPECT_EQ(thinned.Item(0).Anteil, 40);
    EXPECT_EQ(thinned.Item(1).Anteil, -1);

    // Only known shares of 0 left: no division by zero, the shares stay.
    TSVO_ComponentPicsWeight zero;
    TSVO_ComponentPic pic;
    pic.Anteil = 0;
    zero.Insert(pic);
    zero.NormiereZu100();
    EXPECT_EQ(zero.Item(0).Anteil, 0);
}

TEST(GraphicPicsTest, FindSecondGWPairsLevelsOfOneSeries)
{
    TSVO_GWaterPics pics;
    const auto add = [&pics](double lg, quint8 type, qint32 series) {
        TSVO_GWaterPic pic;
        pic.LG = lg;
        pic.GWType = type;
        pic.SNumb = series;
        pics.Insert(pic);
    };
    add(2.0, 1, 0);  // rest level of series 0
    add(3.5, 2, 0);  // fell: pairs with the shallower level of its series
    add(1.0, 3, 1);  // rose, series 1: the deeper level of series 1 is of type 7, so none
    add(4.0, 7, 1);
    add(5.0, 3, 2);  // rose, last item, no partner
    // Looks a level up by its depth, which works because all depths added above differ. A null
    // result can also mean that no level has this depth, so ask only for depths that were added.
    const auto find = [&pics](double lg) -> const TSVO_GWaterPic* {
        for (const TSVO_GWaterPic& pic : pics)
            if (pic.LG == lg)
                return pics.FindSecondGW(pic);
        return nullptr;
    };
    ASSERT_NE(find(3.5), nullptr);
    EXPECT_DOUBLE_EQ(find(3.5)->LG, 2.0);
    // Pairing is not symmetric: the level at 1.0 finds no partner in the one at 4.0, yet the one
    // at 4.0 finds the level at 1.0 below.
    EXPECT_EQ(find(1.0), nullptr);
    ASSERT_NE(find(4.0), nullptr);
    EXPECT_DOUBLE_EQ(find(4.0)->LG, 1.0);
    EXPECT_EQ(find(5.0), nullptr);
    // The rest level is a partner for the level at 3.5 but has none itself.
    EXPECT_EQ(find(2.0), nullptr);
}

TEST(GraphicPicsTest, SortUpReversesEqualBottomsAndAdjustHGCloses)
{
    TSVO_LayerPics pics;
    TDIN_Sign sign;
    InitDINSign(sign);
    TDIN_Kons kons;
    pics.Add(TSVO_LayerPic(4, 6, sign, kons));
    pics.Add(TSVO_LayerPic(1, 2, sign, kons));
    pics.Add(TSVO_LayerPic(3, 6, sign, kons));
    pics.SortUp();
    // Must follow SortUp, since each top is replaced by the bottom of the picture before it, and
    // the first top by 0. The tops passed in above do not survive. The second of the two bottoms
    // at 6 ends up with no thickness, from 6 to 6.
    pics.AdjustHG();
    ASSERT_EQ(pics.Count(), 3);
    EXPECT_DOUBLE_EQ(pics.Item(0).LG, 2);
    EXPECT_DOUBLE_EQ(pics.Item(1).HG, 2);
    EXPECT_DOUBLE_EQ(pics.Item(0).HG, 0);
    // Of the equal bottoms the later one comes first.
    EXPECT_DOUBLE_EQ(pics.Item(2).HG, 6);
    // A picture made from a top and a bottom alone has no sign and is marked as not to be drawn.
    TSVO_LayerPic gap(0, 2.5);
    EXPECT_EQ(gap.DrawType, svoldt_nodraw);
}

// ---- Sign parts, norm and special texts.

class SignPartsTest : public PicturesFixture {
protected:
    void SetUp() override
    {
        PicturesFixture::SetUp();
        Object = NewPictureObject(u"TESTPIC"_s);
        Lay = Object->TABLES_TableNeeded(u"LAY"_s);
    }
    // Puts the soil text into field 3 of a layer with bottom 2. Further fields come through more,
    // such as 5 and 6 for the width rules.
    const TKClass_Record& Layer(const QString& soil, const QList<QPair<qint32, QString>>& more = {})
    {
        QList<QPair<qint32, QString>> values{{3, soil}};
        values += more;
        return *AddDepth(*Lay, u"2"_s, values);
    }
    // Consistency marks are written to kons if the caller passes one, which the caller must have
    // initialised. Otherwise they go to a local that is dropped.
    TWBO_GAnteile Shares(const QString& soil, TDIN_Kons* kons = nullptr,
                         const QList<QPair<qint32, QString>>& more = {})
    {
        TWBO_GAnteile shares;
        TDIN_Kons own;
        InitDINKons(own);
        Object->LAYERS_CalulateRecordSignParts(Layer(soil, more), *Lay->GetTableStructure(), 1, 0, shares,
                                               kons ? *kons : own);
        return shares;
    }
    TDIN_Sign Picture(const QString& soil, quint8 mode)
    {
        TDIN_Sign sign;
        TDIN_Kons kons;
        Object->LAYERS_CalculateRecordPicture(Layer(soil), *Lay->GetTableStructure(), 1, 0, mode, sign, kons);
        return sign;
    }

    TKOwned<TKClass_KolvexObject> Object;
    // Points to a table obtained from Object, so it must not be used once Object is reset.
    TKClass_Table* Lay = nullptr;
};

TEST_F(SignPartsTest, LayerTextsGiveTheirShares)
{
    struct Case {
        const char16_t* Soil;
        std::vector<ShareRow> Expected;
    };
    // Order follows the intensity and not the percentage: in G,t2,u1 the t of intensity 2 and 15
    // percent stands before the u of intensity 1 and 30 percent. In G,u1,u3 the two u merge into
    // one share with intensity 3 and its 40 percent.
    const Case cases[] = {
        // Without quantifier the intensity is the digit: 10 gives 100 %, ahead of the minor ones.
        {u"u,G", {{u"G"_s, 10, 100}, {u"u"_s, 3, 40}}},
        // Quantifiers through the dictionary's percentages; one share of u with the higher one.
        {u"G,u1,u3", {{u"G"_s, 10, 100}, {u"u"_s, 3, 40}}},
        {u"G,t2,u1", {{u"G"_s, 10, 100}, {u"t"_s, 2, 15}, {u"u"_s, 1, 30}}},
        // What a bracket holds contributes nothing; the code before it counts.
        {u"G(u),S", {{u"G"_s, 10, 100}, {u"S"_s, 10, 100}}},
        // A code that draws no sign takes what belongs to it along (a hyphen is no end).
        {u"X-u,S", {{u"S"_s, 10, 100}}},
        {u"X,u", {{u"u"_s, 3, 40}}},
        // Consistencies are no shares.
        {u"K1,G", {{u"G"_s, 10, 100}}},
        // After the main delimiter only minor shares count.
        {u"G;S,u", {{u"G"_s, 10, 100}, {u"u"_s, 3, 40}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shareRows(Shares(QString::fromUtf16(c.Soil))), c.Expected) << QString::fromUtf16(c.Soil).toStdString();
}

TEST_F(SignPartsTest, WidthRulesSetWidthAndStart)
{
    // The midpoint of GRBMIN and GRBMAX, halves to even.
    TWBO_GAnteile shares = Shares(u"B"_s, nullptr, {{5, u"20"_s}, {6, u"45"_s}});
    ASSERT_EQ(shares.Count(), 1);
    // The midpoint of 20 and 45 is 32.5, which rounds to the even 32.
    EXPECT_EQ(shares.Item(0).RelWide, 32);
    shares = Shares(u"B"_s, nullptr, {{5, u"20"_s}, {6, u"300"_s}});
    // The midpoint would be 160; the width is limited to 100.
    EXPECT_EQ(shares.Item(0).RelWide, 100);
    shares = Shares(u"P"_s);
    ASSERT_EQ(shares.Count(), 1);
    // Fields 5 and 6 are empty here, so start and width come from the code alone.
    EXPECT_EQ(shares.Item(0).RelStart, 20);
    EXPECT_EQ(shares.Item(0).RelWide, 50);
    // A list of codes: each with its own sign, the code as written.
    shares = Shares(u"L"_s);
    ASSERT_EQ(shares.Count(), 2);
    EXPECT_EQ(shares.Item(0).SignNo1, 11);
    EXPECT_EQ(shares.Item(0).RelWide, 40);
    EXPECT_EQ(shares.Item(0).SignCode, u"L"_s);
    EXPECT_EQ(shares.Item(1).SignNo1, 12);
    EXPECT_EQ(shares.Item(1).RelWide, 100);
}

TEST_F(SignPartsTest, ConsistencyMarksFillTwoEntries)
{
    TDIN_Kons kons;
    // The marks must be reset first, because the call fills them in place.
    InitDINKons(kons);
    // Only the marks matter here, so the returned shares are ignored. K1 takes the first entry and
    // K2 the second; K3 shows up in neither.
    Shares(u"K1,K2,K3,G"_s, &kons);
    EXPECT_EQ(kons.Marks[0].DrType, 4);
    EXPECT_EQ(kons.Marks[0].SymbolNr, 41);
    EXPECT_EQ(kons.Marks[0].FillSign.MainSign[0].SIdx, 51);
    EXPECT_EQ(kons.Marks[1].DrType, 5);
    EXPECT_EQ(kons.Marks[1].SymbolNr, 42);
}

TEST_F(SignPartsTest, NormTextsJoinByIntensityAndCommaOption)
{
    const TKClass_TableStructure& structure = *Lay->GetTableStructure();
    struct Case {
        const char16_t* Soil;
        QString Expected;
    };
    // Main components are joined with a plus, and minor ones follow after a comma. A main
    // component that comes after a minor one is left out, as the second G in G,u,G. X draws no
    // sign and leaves no separator behind.
    const Case cases[] = {
        {u"G,S,u", u"G+S, u"_s},
        {u"G,u,G", u"G, u"_s},
        // Quantifier 2 puts a macron over a single character.
        {u"G,u2", u"G, u\u0304"_s},
        {u"X,G", u"G"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Object->LAYERS_CalculateRecordNormText(Layer(QString::fromUtf16(c.Soil)), structure, 1, 0),
                  c.Expected)
            << QString::fromUtf16(c.Soil).toStdString();
}

TEST_F(SignPartsTest, SpecialTextsTakeTheCodesOfTheGroup)
{
    const TKClass_TableStructure& structure = *Lay->GetTableStructure();
    const TKClass_Record& record = Layer(u"G,u-t3,o"_s);
    // The last argument selects the form: 0 gives the codes without digits, 1 the codes as written
    // and 2 the long text. Any form the function does not know, such as 3, gives an empty text,
    // and so does a group with no codes in the record.
    EXPECT_EQ(Object->LAYERS_CalculateRecordSpecialText(record, structure, 1, 1, 0), u"u-t"_s);
    EXPECT_EQ(Object->LAYERS_CalculateRecordSpecialText(record, structure, 1, 1, 1), u"u-t3"_s);
    // Long texts with the dictionary's "-"; the digit has no translation here.
    EXPECT_EQ(Object->LAYERS_CalculateRecordSpecialText(record, structure, 1, 1, 2), u"silty to clayey"_s);
    EXPECT_EQ(Object->LAYERS_CalculateRecordSpecialText(record, structure, 1, 1, 3), QString());
    EXPECT_EQ(Object->LAYERS_CalculateRecordSpecialText(record, structure, 1, 2, 0), QString());
}

TEST_F(SignPartsTest, TextMacrosFillNormAndSpecialTexts)
{
    TKClass_ObjectTypeVars& vars = *Object->GetObjectType()->GetObjectTypeVars();
    // The first number selects the kind of text, 1 for the norm text and 2 for the special text.
    // FAR asks for 33, which lies outside the groups and yields nothing.
    vars.AddRuntimeObjectTypeVar(1, 1, u"NORM"_s, u"norm text"_s);
    vars.AddRuntimeObjectTypeVar(2, 1, u"SPEC"_s, u"special text"_s);
    vars.AddRuntimeObjectTypeVar(2, 33, u"FAR"_s, u"beyond the groups"_s);
    const TKClass_Record& record = Layer(u"G,S,u-t3,o"_s);
    quint32 spez = 0;
    // The suffix @C matches form 1 of the special text, @r form 0, and no suffix the long text.
    // FAR is replaced by nothing, which leaves the bar at the end.
    EXPECT_EQ(Object->TRANSLATE_Core(u"$%NORM$|$%SPEC@C$|$%SPEC@r$|$%SPEC$|$%FAR$"_s, &record,
                                     Lay->GetTableStructure(), 1, nullptr, {}, spez, {}),
              u"G+S, u, t, o|u-t3|u-t|silty to clayey|"_s);
    // Without a record both are empty.
    EXPECT_EQ(Object->TRANSLATE_Core(u"<$%NORM$$%SPEC$>"_s, nullptr, nullptr, 1, nullptr, {}, spez, {}), u"<>"_s);
}

TEST_F(SignPartsTest, SignLevelFieldNamesListAFieldPerLevel)
{
    // Level 0 asks for all levels and joins the names with a carriage return. The same field
    // serves two levels and is therefore listed twice. A level without a field or an unknown table
    // gives an empty text.
    EXPECT_EQ(Object->LAYERS_GetSignLevelFieldNames(u"LAY"_s, 0), u"soil\rsoil"_s);
    EXPECT_EQ(Object->LAYERS_GetSignLevelFieldNames(u"LAY"_s, 2), u"soil"_s);
    EXPECT_EQ(Object->LAYERS_GetSignLevelFieldNames(u"LAY"_s, 3), QString());
    EXPECT_EQ(Object->LAYERS_GetSignLevelFieldNames(u"NONE"_s, 0), QString());
}

// ---- Fill signs.

struct ItemRow {
    int Sign;
    int Quality;
    bool operator==(const ItemRow&) const = default;
};
void PrintTo(const ItemRow& r, std::ostream* os) { *os << "{" << r.Sign << ", " << r.Quality << "}"; }
std::vector<ItemRow> itemRows(const TDIN_Sign& sign)
{
    std::vector<ItemRow> rows;
    // Only the first SignCount entries are valid, so the number of rows also checks the count.
    for (int i = 0; i < sign.SignCount; ++i)
        rows.push_back({sign.SignArray[i].SIdx, sign.SignArray[i].SQu});
    return rows;
}

TEST_F(SignPartsTest, FillSignsByDrawMode)
{
    struct Case {
        const char16_t* Soil;
        quint8 Mode;
        // The first four entries belong to the main components, and unused ones are 0. Minor
        // components start at the fifth entry, where Quality holds their percentage, as in {22,
        // 15} for t2.
        std::vector<ItemRow> Expected;
    };
    // In mode 0, G,S,H has the signs 11, 12 and 14 but is laid out as 14, 12, 11. With P as a
    // fourth component the second and third change places instead, giving 11, 14, 12, 18. Mode 3
    // keeps the written order. In the case with seven minor components mg is lost, since six
    // places follow the four main ones.
    const Case cases[] = {
        // One main component, minor ones of 15 and 30 % in share order.
        {u"G,t2,u1", 0, {{11, 1}, {0, 0}, {0, 0}, {0, 0}, {22, 15}, {21, 30}}},
        // The second main component has a quantifier of at least 10.
        {u"G,S", 0, {{11, 3}, {12, 3}, {0, 0}, {0, 0}}},
        // Three main components: the first and third change places outside modes 3 and 5.
        {u"G,S,H", 0, {{14, 4}, {12, 4}, {11, 3}, {0, 0}}},
        {u"G,S,H", 3, {{11, 3}, {12, 4}, {14, 4}, {0, 0}}},
        // Four main components; a fifth is ignored.
        {u"G,S,H,P,B", 0, {{11, 4}, {14, 4}, {12, 4}, {18, 4}}},
        {u"G,S,H,P,B", 3, {{11, 4}, {12, 4}, {14, 4}, {18, 4}}},
        // More than six minor shares fill the entries up to the tenth.
        {u"G,ma,mb,mc,md,me,mf,mg", 0,
         {{11, 1}, {0, 0}, {0, 0}, {0, 0}, {61, 40}, {62, 40}, {63, 40}, {64, 40}, {65, 40}, {66, 40}}},
        // Intensity 12 ends the main components and suppresses the minor ones.
        {u"Y,G,u", 0, {{13, 1}, {0, 0}, {0, 0}, {0, 0}}},
        {u"Y,G,u", 5, {{13, 3}, {11, 3}, {0, 0}, {0, 0}}},
        // Quantifier 13 lays out from the second entry.
        {u"M,G", 0, {{16, 5}, {11, 1}, {0, 0}, {0, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(itemRows(Picture(QString::fromUtf16(c.Soil), c.Mode)), c.Expected)
            << QString::fromUtf16(c.Soil).toStdString() << " mode " << int(c.Mode);
}

TEST_F(SignPartsTest, FillSignsEmptyEntriesAndAdditionalPatterns)
{
    const TDIN_Sign sign = Picture(u"G,t2,u1"_s, 0);
    // The unused main places are not left undefined: they carry sign 0 on a white background.
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(sign.SignArray[i].SIdx, 0);
        EXPECT_EQ(sign.SignArray[i].BackC, 0xFFFFFFu);
    }
    // A goes into the list of additional patterns and takes no main place, so G is laid out as if
    // it stood alone.
    const TDIN_Sign shells = Picture(u"G,A"_s, 0);
    EXPECT_EQ(itemRows(shells), (std::vector<ItemRow>{{11, 1}, {0, 0}, {0, 0}, {0, 0}}));
    ASSERT_EQ(shells.AddSignC, 1);
    EXPECT_EQ(shells.AddSigns[0], 90);
    // No shares: an empty sign.
    EXPECT_EQ(Picture(u"K1"_s, 0).SignCount, 0);
}

// ---- Layer, component and consistency pictures.

struct RangeRow {
    double HG;
    double LG;
    // Exact comparison of doubles is fine here, because the expected depths are small whole
    // numbers.
    bool operator==(const RangeRow&) const = default;
};
void PrintTo(const RangeRow& r, std::ostream* os) { *os << "{" << r.HG << "-" << r.LG << "}"; }

TEST_F(SignPartsTest, TablePicturesClipToTheWindow)
{
    AddDepth(*Lay, u"3"_s, {{3, u"G"_s}});
    AddDepth(*Lay, u"8"_s, {{3, u"S"_s}});
    TSVO_LayerPics pics;
    // Von and Bis count only with the automatic range off. The layers 0 to 3 and 3 to 8 are then
    // cut to 2 to 3 and 3 to 5.
    pics.AutoRange = false;
    pics.Von = 2.0;
    pics.Bis = 5.0;
    qint32 breakProz = 0;
    ASSERT_TRUE(Object->LAYERS_CalculateTablePictures(u"LAY"_s, 0, pics, breakProz));
    std::vector<RangeRow> rows;
    for (const TSVO_LayerPic& pic : pics.Items)
        rows.push_back({pic.HG, pic.LG});
    EXPECT_EQ(rows, (std::vector<RangeRow>{{2, 3}, {3, 5}}));
    EXPECT_EQ(pics.Item(1).FillSign.SignArray[0].SIdx, 12);
    EXPECT_EQ(breakProz, 60);

    // With the default range both layers keep their full extent.
    TSVO_LayerPics all;
    ASSERT_TRUE(Object->LAYERS_CalculateTablePictures(u"LAY"_s, 0, all, breakProz));
    rows.clear();
    for (const TSVO_LayerPic& pic : all.Items)
        rows.push_back({pic.HG, pic.LG});
    EXPECT_EQ(rows, (std::vector<RangeRow>{{0, 3}, {3, 8}}));
    EXPECT_FALSE(Object->LAYERS_CalculateTablePictures(u"NONE"_s, 0, all, breakProz));
}

TEST_F(SignPartsTest, MergedPicturesTakeTheBackgroundOfTheColourLevel)
{
    AddDepth(*Lay, u"3"_s, {{3, u"G"_s}});
    TSVO_LayerPics pics;
    pics.DoMerge = true;
    // The sign comes from level 1 and the background from level 3, so the two can differ within
    // one picture.
    pics.SignLevel = 1;
    pics.BackColorLevel = 3;
    ASSERT_TRUE(Object->LAYERS_CalculateMergedTablePictures(u"LAY"_s, pics));
    ASSERT_EQ(pics.Count(), 1);
    // Level 3 gives no sign: white.
    EXPECT_EQ(pics.Item(0).FillSign.SignArray[0].SIdx, 11);
    EXPECT_EQ(pics.Item(0).FillSign.SignArray[0].BackC, 0xFFFFFFu);
    TSVO_LayerPics plain;
    // Level 3 has no sign field. The call still succeeds and returns the layer, with an empty
    // sign.
    plain.MergeLevel = 3;
    EXPECT_TRUE(Object->LAYERS_CalculateMergedTablePictures(u"LAY"_s, plain));
    EXPECT_EQ(plain.Item(0).FillSign.SignCount, 0);
}

TEST_F(SignPartsTest, ConsistencyColumnsWithAndWithoutComponents)
{
    TKClass_Table* numb = Object->TABLES_TableNeeded(u"NUMB"_s);
    AddNumbered(*numb, u"1"_s, u"0"_s, QString(), u"10"_s, {{7, u"K1"_s}});
    // The sub-record from 2 to 4 lies inside the main layer from 0 to 10. With components the main
    // layer is cut around it, and its mark 41 returns from 4 to 10. Without them it stays one
    // piece.
    AddNumbered(*numb, u"1"_s, u"1"_s, u"2"_s, u"4"_s, {{7, u"K2"_s}});
    struct Row {
        double HG, LG;
        int Mark;
        bool operator==(const Row&) const = default;
    };
    const auto rows = [](const TSVO_SpecialPics& pics) {
        std::vector<Row> result;
        for (const TSVO_SpecialPic& pic : pics)
            result.push_back({pic.HG, pic.LG, pic.Konsistenz.Marks[0].SymbolNr});
        return result;
    };
    TSVO_SpecialPics with;
    ASSERT_TRUE(Object->LAYERS_CalcSpezialPictures(u"NUMB"_s, 16, true, with));
    EXPECT_EQ(rows(with), (std::vector<Row>{{0, 2, 41}, {2, 4, 42}, {4, 10, 41}}));
    TSVO_SpecialPics without;
    ASSERT_TRUE(Object->LAYERS_CalcSpezialPictures(u"NUMB"_s, 16, false, without));
    EXPECT_EQ(rows(without), (std::vector<Row>{{0, 10, 41}}));
    TSVO_SpecialPics otherKind;
    // The table has no field of kind 17, which is reported as false.
    EXPECT_FALSE(Object->LAYERS_CalcSpezialPictures(u"NUMB"_s, 17, true, otherKind));
}

TEST_F(SignPartsTest, ComponentsK1OnlyForItsObjectTypes)
{
    TSVO_ComponentPics pics;
    TSVO_ComponentPic kept;
    kept.Anteil = 77;
    // A picture put in beforehand shows that a refused call leaves the list as it was and does not
    // clear it.
    pics.Add(kept);
    EXPECT_FALSE(Object->LAYERS_ComponentsK1(u"NUMB"_s, pics));
    ASSERT_EQ(pics.Count(), 1);
    EXPECT_EQ(pics.Item(0).Anteil, 77);
}

// There is no shared object: each test needs its own object type, table and sign fields.
class ComponentsTest : public PicturesFixture {};

TEST_F(ComponentsTest, BISWENLayersCarryWeightedSubPictures)
{
    // The last two numbers of a code are its draw type and symbol number: MIX has draw type 3, SY
    // draws symbol 7 with type 1, and FI is a fill of type 2.
    AddCodes(u"BKIND"_s, u","_s,
             {{u"MIX", u"mixed", u"", 10, 0, 0, 0, 3, 0}, {u"SY", u"symbol", u"", 10, 0, 0, 0, 1, 7},
              {u"FI", u"fill", u"", 10, 0, 0, 0, 2, 0}});
    TKOwned<TKClass_KolvexObject> object = NewPictureObject(
        u"BOBISWEN"_s, {{u"BIS"_s, 2, {u"KIND"_s, u"SOIL"_s, u"SBESTPROZ:N"_s, u"SBESTFOLGE:N"_s},
                         1u << TKClass_TableDescription::OptDepthNumb}});
    SetSignField(*object, u"BIS"_s, u"KIND"_s, u"BKIND"_s, 0);
    // The pictures are asked for at level 1 and take their signs from SOIL; KIND supplies only the
    // draw type.
    SetSignField(*object, u"BIS"_s, u"SOIL"_s, u"SOILS"_s, 0b001);
    TKClass_Table* table = object->TABLES_TableNeeded(u"BIS"_s);
    AddNumbered(*table, u"1"_s, u"0"_s, QString(), u"5"_s, {{6, u"MIX"_s}, {7, u"G"_s}});
    AddNumbered(*table, u"1"_s, u"1"_s, QString(), QString(), {{6, u"FI"_s}, {7, u"S"_s}, {8, u"60"_s}, {9, u"2"_s}});
    AddNumbered(*table, u"1"_s, u"2"_s, QString(), QString(), {{6, u"SY"_s}, {8, u"5"_s}});
    // The percentage is not a number, so this share counts as unknown and is not treated as 0.
    AddNumbered(*table, u"1"_s, u"3"_s, QString(), QString(), {{6, u"FI"_s}, {7, u"H"_s}, {8, u"many"_s}});
    AddNumbered(*table, u"2"_s, u"0"_s, QString(), u"8"_s, {{6, u"FI"_s}, {7, u"S"_s}});
    TSVO_LayerPics pics;
    qint32 breakProz = 0;
    ASSERT_TRUE(object->LAYERS_CalculateTablePictures(u"BIS"_s, 1, pics, breakProz));
    ASSERT_EQ(pics.Count(), 2);
    const TSVO_LayerPic& mixed = pics.Item(0);
    EXPECT_EQ(int(mixed.DrawType), 3);
    // Stops the test before SubPics is dereferenced if there are no sub-pictures.
    ASSERT_TRUE(mixed.HasSubPics());
    // The symbol of 5 % is dropped; 60 and an unknown share are normalised to 55 and 45.
    ASSERT_EQ(mixed.SubPics->Count(), 2);
    // The 5 percent symbol must go before the scaling. With two shares left the unknown one counts
    // as 100/2 = 50, the total is 110, and 60 becomes 54.5 and 50 becomes 45.5, rounded to 55 and
    // 45.
    EXPECT_EQ(mixed.SubPics->Item(0).Anteil, 55);
    EXPECT_EQ(mixed.SubPics->Item(0).Folge, 2);
    EXPECT_EQ(mixed.SubPics->Item(0).DrawType, svocdt_layer);
    EXPECT_EQ(mixed.SubPics->Item(0).FillSign.SignArray[0].SIdx, 12);
    // The sub-record has no depths of its own and takes the bottom of its layer.
    EXPECT_DOUBLE_EQ(mixed.SubPics->Item(0).LG, 5);
    EXPECT_EQ(mixed.SubPics->Item(1).Anteil, 45);
    EXPECT_EQ(mixed.SubPics->Item(1).FillSign.SignArray[0].SIdx, 14);
    // A layer of draw type 2 is drawn as such but has no sub-pictures without companions.
    EXPECT_EQ(int(pics.Item(1).DrawType), 2);
    EXPECT_FALSE(pics.Item(1).HasSubPics());
}

TEST_F(ComponentsTest, K1ComponentsAreThePlottedSubRecords)
{
    TKOwned<TKClass_KolvexObject> object = NewPictureObject(
        u"R1BORLOG"_s, {{u"R1SRCLAS"_s, 2, {u"SOIL"_s, u"PLOTLAYER"_s}, 1u << TKClass_TableDescription::OptDepthNumb}});
    SetSignField(*object, u"R1SRCLAS"_s, u"SOIL"_s, u"SOILS"_s, 0b001);
    TKClass_Table* table = object->TABLES_TableNeeded(u"R1SRCLAS"_s);
    const qint32 plot = table->GetTableStructure()->GetPlotLayerFld();
    // The number is used as a field index in the records below, so the field must exist.
    ASSERT_GE(plot, 0);
    AddNumbered(*table, u"1"_s, u"0"_s, QString(), u"6"_s, {{6, u"G"_s}});
    AddNumbered(*table, u"1"_s, u"1"_s, u"2"_s, u"3"_s, {{6, u"S"_s}, {plot, u"1"_s}});
    AddNumbered(*table, u"1"_s, u"2"_s, QString(), u"5"_s, {{6, u"H"_s}, {plot, u"1"_s}});
    // Without the plot mark this sub-record gives no picture, and neither does the main layer. Two
    // pictures remain.
    AddNumbered(*table, u"1"_s, u"3"_s, u"1"_s, u"2"_s, {{6, u"H"_s}});
    TSVO_ComponentPics pics;
    pics.SignLevel = 1;
    pics.MergeLevel = 1;
    ASSERT_TRUE(object->LAYERS_ComponentsK1(u"R1SRCLAS"_s, pics));
    ASSERT_EQ(pics.Count(), 2);
    EXPECT_DOUBLE_EQ(pics.Item(0).HG, 2);
    EXPECT_DOUBLE_EQ(pics.Item(0).LG, 3);
    // The top of 2 was entered and not calculated, so this picture is opaque.
    EXPECT_FALSE(pics.Item(0).Transparent);
    EXPECT_EQ(pics.Item(0).FillSign.SignArray[0].SIdx, 12);
    // R1: a calculated top makes it transparent.
    EXPECT_TRUE(pics.Item(1).Transparent);
    EXPECT_EQ(pics.Item(1).DrawType, svocdt_layer);
}

TEST_F(ComponentsTest, Z1SymbolsSitAtTheirDepthAndFillsNeedASign)
{
    // NO has the draw type of a symbol but symbol number 0, so there is nothing to draw.
    AddCodes(u"LTYPE"_s, u","_s,
             {{u"SY", u"symbol", u"", 10, 0, 0, 0, 1, 33}, {u"FI", u"fill", u"", 10, 0, 0, 0, 2, 0},
              {u"NO", u"none", u"", 10, 0, 0, 0, 1, 0}});
    TKOwned<TKClass_KolvexObject> object = NewPictureObject(
        u"Z1BORLOG"_s, {{u"Z1LAY"_s, 2, {u"SOIL"_s, u"LTYP"_s}, 1u << TKClass_TableDescription::OptDepthNumb}});
    SetSignField(*object, u"Z1LAY"_s, u"SOIL"_s, u"SOILS"_s, 0b001);
    SetSignField(*object, u"Z1LAY"_s, u"LTYP"_s, u"LTYPE"_s, 0);
    TKClass_Table* table = object->TABLES_TableNeeded(u"Z1LAY"_s);
    AddNumbered(*table, u"1"_s, u"0"_s, QString(), u"6"_s, {{6, u"G"_s}});
    AddNumbered(*table, u"1"_s, u"1"_s, QString(), u"4"_s, {{7, u"SY"_s}});
    AddNumbered(*table, u"1"_s, u"2"_s, u"1"_s, u"3"_s, {{6, u"S"_s}, {7, u"FI"_s}});
    AddNumbered(*table, u"1"_s, u"3"_s, u"1"_s, u"3"_s, {{7, u"FI"_s}});
    AddNumbered(*table, u"1"_s, u"4"_s, u"1"_s, u"3"_s, {{7, u"NO"_s}});
    TSVO_ComponentPics pics;
    pics.MergeLevel = 1;
    ASSERT_TRUE(object->LAYERS_ComponentsVOSK_Z1(u"Z1LAY"_s, u"LTYP"_s, pics));
    // Of the four sub-records two remain: the symbol at 4 and the fill with soil S. The fill
    // without a soil has no sign, and NO has no symbol.
    ASSERT_EQ(pics.Count(), 2);
    EXPECT_EQ(pics.Item(0).DrawType, svocdt_symbol);
    // The top was calculated: the symbol sits at the bottom.
    EXPECT_DOUBLE_EQ(pics.Item(0).Mitte, 4);
    EXPECT_EQ(pics.Item(0).SymbolNr, 33);
    EXPECT_EQ(pics.Item(1).DrawType, svocdt_layer);
    EXPECT_EQ(pics.Item(1).FillSign.SignArray[0].SIdx, 12);
    // Outside the window the symbol is skipped.
    TSVO_ComponentPics window;
    window.MergeLevel = 1;
    window.AutoRange = false;
    window.Von = 0;
    // The symbol at 4 lies below this end, while the fill from 1 to 3 is fully inside.
    window.Bis = 3.5;
    ASSERT_TRUE(object->LAYERS_ComponentsVOSK_Z1(u"Z1LAY"_s, u"LTYP"_s, window));
    ASSERT_EQ(window.Count(), 1);
    EXPECT_EQ(window.Item(0).DrawType, svocdt_layer);
    // The table has no field SOILX, so the call returns false.
    EXPECT_FALSE(object->LAYERS_ComponentsVOSK_Z1(u"Z1LAY"_s, u"SOILX"_s, window));
}

} // namespace
} // namespace LayerPicturesTest
