/*
 * Checks how the records of a well are turned into picture lists for backfill, pipes and special
 * elements, with the labels and depth marks that belong to them. The fixture registers small code
 * dictionaries, the helpers build wells from them, and the tests call either the whole calculation
 * or one of its parts. Pipe pictures work on temporary tables per string, so these must be
 * prepared after the last record is added and before the calculation. Results come back through
 * output parameters, which are flattened into plain rows so that a whole list can be compared at
 * once.
 */
#include "projects/TK_KolvexObject.h"

#include "projects/KolvexObjectCalcServices.h"
#include "projects/SV_GraphicPics.h"
#include "projects/KolvexWellText.h"

#include "config/TK_CalculatedLocTypeVars.h"
#include "dictionaries/DictionaryClasses.h"
#include "dictionaries/TK_Dictionary.h"
#include "dictionaries/TK_DictionaryCode.h"
#include "dictionaries/TK_DictionaryCodeDef.h"
#include "dictionaries/TK_DictionaryCodeDefs.h"
#include "dictionaries/TK_DictionaryCodeGraphic.h"
#include "dictionaries/TK_DictionaryCodeSign.h"
#include "dictionaries/TK_DictionaryCodes.h"
#include "dictionaries/TK_DictionaryRegistration.h"
#include "tables/TK_FieldDef.h"
#include "tables/TK_FieldDefs.h"
#include "tables/TK_Record.h"
#include "tables/TK_Table.h"
#include "tables/TK_TableData.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_Tables.h"

#include "tests/projects/KolvexObject_fixture.h"
#include "tests/projects/Well_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace Qt::StringLiterals;

namespace WellPicsTest {

using namespace WellFixture;

// ---------------------------------------------------------------------------------------------
// Rows that show every field of a picture record.

struct PicRow {
    // Folge is the number of the pipe string, HG and LG are top and bottom, Dum is the diameter
    // and HGBLDum that of the borehole at the top. Ws is the wall thickness, where a negative
    // value is a line width used in its place.
    int Folge;
    double HG, LG;
    int Dum, HGBLDum;
    double Ws;
    int Sign, DrawType, DrawOrder, LineType, SymbolNr;
    // Compares member by member, doubles included and without a tolerance. Expected depths
    // therefore have to be numbers the calculation hits exactly.
    bool operator==(const PicRow&) const = default;
};
// GoogleTest finds this function by the type of its argument, so it must stay in the namespace of
// PicRow. Without it a failed comparison would print raw bytes.
void PrintTo(const PicRow& r, std::ostream* os)
{
    *os << "{" << r.Folge << ", " << r.HG << "-" << r.LG << ", dum " << r.Dum << ", bl " << r.HGBLDum << ", ws "
        << r.Ws << ", sign " << r.Sign << ", type " << r.DrawType << ", order " << r.DrawOrder << ", line "
        << r.LineType << ", symbol " << r.SymbolNr << "}";
}
// Keeps the order of the list, which is part of what the tests check. Of the fill sign only the
// index of the first main sign is taken.
std::vector<PicRow> rows(const TSVO_WellPics& pics)
{
    std::vector<PicRow> result;
    for (const TSVO_WellPic& p : pics)
        result.push_back({p.Folge, p.HG, p.LG, p.Dum, p.HGBLDum, p.Ws, p.FillSign.MainSign[0].SIdx, p.DrawType,
                          p.DrawOrder, p.LineType, p.SymbolNr});
    return result;
}

// LineType is -1 for a piece that takes the borehole's diameter and 0 for one with its own width
// or outside the borehole.
struct FillRow {
    double HG, LG;
    int Dum, LineType, Sign;
    bool operator==(const FillRow&) const = default;
};
void PrintTo(const FillRow& r, std::ostream* os)
{
    *os << "{" << r.HG << "-" << r.LG << ", dum " << r.Dum << ", line " << r.LineType << ", sign " << r.Sign << "}";
}
std::vector<FillRow> rows(const TSVO_BackFillPics& pics)
{
    std::vector<FillRow> result;
    for (const TSVO_BackFillPic& p : pics)
        result.push_back({p.HG, p.LG, p.Dum, p.LineType, p.FillSign.MainSign[0].SIdx});
    return result;
}

// Teufe is the depth of the label. FolgDum holds a diameter for borehole, backfill and special
// element labels on side 0, 1 for labels of pipe string 1, and -1 where there is none. HalfDum is
// half the pipe diameter for labels on side 2 of a pipe, otherwise -1.
struct TextRow {
    double Teufe;
    int Align, FolgDum, HalfDum;
    QString Text;
    bool Murmel;
    bool operator==(const TextRow&) const = default;
};
void PrintTo(const TextRow& r, std::ostream* os)
{
    *os << "{" << r.Teufe << ", align " << r.Align << ", folgdum " << r.FolgDum << ", half " << r.HalfDum << ", \""
        << r.Text.toStdString() << "\", " << (r.Murmel ? "dot" : "no dot") << "}";
}
std::vector<TextRow> rows(const TSVO_WellTextPics& pics)
{
    std::vector<TextRow> result;
    for (const TSVO_WellTextPic& p : pics)
        result.push_back({p.Teufe, p.Align, p.FolgDum, p.HalfDum, p.Beschrift, p.DrawMurmel});
    return result;
}

// The depth list already holds plain doubles, so this overload only copies them into a vector the
// tests can compare.
std::vector<double> rows(const TSVO_WellDepthPics& depths)
{
    return {depths.begin(), depths.end()};
}

// ---------------------------------------------------------------------------------------------
// Dictionaries of the well codes (language 1), built through the code classes.

struct CodeSpec {
    // One dictionary code with its drawing settings, in the order of the braces in SetUp.
    // LineWidth is stored as the sign's intensity, and LabelSide is the side used when the text
    // parameters leave the choice to the code.
    const char16_t* Code;
    quint16 Sign;
    quint8 LineWidth;
    quint16 DrawType;
    quint16 Symbol;
    quint8 LineType;
    quint8 DrawOrder;
    quint8 LabelSide;
    // Filter marks the code as a measuring point, which makes it a filter pipe. TopOnly makes it a
    // point element, drawn at its top depth without length or diameter.
    bool Filter;
    bool TopOnly;
};

// Works in two steps: the dictionary is made from text lines, which creates the codes, and each
// code is then looked up again to get its drawing settings. The assertions leave only this
// function, not the SetUp that calls it.
void addDictionary(const QString& descriptor, std::initializer_list<CodeSpec> specs)
{
    QStringList lines;
    // Code and text are separated by a tab, for example "vr", tab, "vr text".
    for (const CodeSpec& spec : specs)
        lines << QString::fromUtf16(spec.Code) + u"\t"_s + QString::fromUtf16(spec.Code) + u" text"_s;
    TKClass_Dictionary* dictionary = SystemDictionaryRegistration()->CreateInMemDic(descriptor, descriptor, &lines, 1);
    ASSERT_NE(dictionary, nullptr);
    for (const CodeSpec& spec : specs) {
        TKClass_DictionaryCode* code = dictionary->Codes()->SEARCH_SearchCode(QString::fromUtf16(spec.Code), false);
        ASSERT_NE(code, nullptr);
        // Makes sure there is a default definition before the next line fetches it and writes to
        // it.
        code->GetCodeDefs()->CheckDefaultItem();
        TKClass_DictionaryCodeDef* definition = code->GetCodeDefs()->DefaultCodeDef();
        definition->GetSign()->SetSign1(spec.Sign);
        definition->GetSign()->SetIntensity(spec.LineWidth);
        TKClass_DictionaryCodeGraphic* graphic = definition->GetGraphic();
        graphic->SetGraphicType(spec.DrawType);
        graphic->SetSymbolNumber(spec.Symbol);
        graphic->SetLineStyle(spec.LineType);
        graphic->SetDrawOrder(spec.DrawOrder);
        graphic->SetTextAlign(spec.LabelSide);
        code->SetSyntaxOptionMeasurementPoint(spec.Filter);
        code->SetTranslateOptionTopDepthOnly(spec.TopOnly);
    }
    // Comes after the loop, because the codes were changed after the dictionary had been created
    // and their runtime data has to be renewed.
    dictionary->REFRESH_CodesRuntimes();
}

class WellPicsTest : public KolvexObjectFixture {
protected:
    // The dictionary classes come on top of those of the base fixture and are needed before SetUp
    // creates the first dictionary.
    void RegisterClasses() override
    {
        KolvexObjectFixture::RegisterClasses();
        RegisterDictionaryClasses();
    }
    void SetUp() override
    {
        KolvexObjectFixture::SetUp();
        // The registration has to exist first, since addDictionary creates its dictionaries
        // through it.
        CreateSystemDictionaryRegistration();
        // Elements: "vr" plain pipe (label side 2), "fir" filter pipe, "pt" point element (top
        // depth only), "red" reducer, "ws" keeps its wall thickness; "xx" has no definition.
        addDictionary(u"ASBEL"_s, {{u"vr", 20, 3, 1, 0, 0, 2, 2, false, false},
                                   {u"fir", 21, 4, 2, 0, 1, 3, 0, true, false},
                                   {u"pt", 23, 2, 4, 9, 0, 5, 1, false, true},
                                   {u"red", 22, 1, 5, 0, 0, 1, 1, false, false},
                                   {u"ws", 24, 3, 18, 0, 2, 1, 1, false, false}});
        // Special elements: "pk" packer, "sr" reducer.
        addDictionary(u"ASBSE"_s, {{u"pk", 30, 1, 3, 0, 0, 4, 0, false, false},
                                   {u"sr", 31, 1, 5, 0, 0, 4, 3, false, false}});
        // Backfill: "fik" gravel, "ts" clay seal.
        addDictionary(u"ASBVF"_s, {{u"fik", 11, 0, 0, 0, 0, 0, 0, false, false},
                                   {u"ts", 12, 0, 0, 0, 0, 0, 0, false, false}});
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the dictionaries go while the base fixture is
        // still there.
        FreeSystemDictionaryRegistration();
        KolvexObjectFixture::TearDown();
    }
};

// Each option changes the table structures, so it must be known when the well is built and cannot
// be switched on later for tables that exist.
struct WellOptions {
    bool Width = false;        // the backfill has VFWIDE
    bool Texts = false;        // ELTYP and ELMAT on elements
    bool Groundwater = false;  // the filter table is "UXSPDATA" with SPDSTGW
};

// The well type of the fixture with the code dictionaries on the code fields and an elevation.
TKOwned<TKClass_KolvexObject> picWell(WellOptions options = {})
{
    TKOwned<TKClass_KolvexObject> well = newWell(options.Texts);
    // Field 2 is the code field in both tables. The dictionary name on it is what links a record's
    // code to its sign and graphic.
    well->TABLES_FindStructure(u"FILL"_s)->FieldDefs()->GetFieldDef(2)->SetField_Dic(u"ASBVF"_s);
    well->TABLES_FindStructure(u"SPEC"_s)->FieldDefs()->GetFieldDef(2)->SetField_Dic(u"ASBSE"_s);
    well->TABLES_FindStructure(u"WGD"_s)->FieldDefs()->AddField(u"ZCOORDB"_s, u"N"_s, 8, 2);
    if (options.Width)
        well->TABLES_FindStructure(u"FILL"_s)->FieldDefs()->AddField(u"VFWIDE"_s, u"N"_s, 4, 0);
    if (options.Groundwater) {
        // The field is added while the table can still be found as FILT, and only then is the
        // table renamed.
        well->TABLES_FindStructure(u"FILT"_s)->FieldDefs()->AddField(u"SPDSTGW"_s, u"N"_s, 8, 2);
        RenameTable(*well, u"FILT"_s, u"UXSPDATA"_s);
    }
    return well;
}

// Depths and diameter are texts, as in the records, so an empty string can stand for a missing
// bottom.
struct Bore {
    QString Top, Bottom, Diameter;
};
// Writes top, bottom and diameter to fields 2, 3 and 4 of BORE. Records are appended, so several
// calls add up to one borehole.
void addBorehole(TKClass_KolvexObject& well, std::initializer_list<Bore> intervals)
{
    for (const Bore& b : intervals)
        addRecord(table(well, u"BORE"_s), {{2, b.Top}, {3, b.Bottom}, {4, b.Diameter}});
}

// Everything one whole-well calculation returns.
struct WellPictures {
    TSVO_BackFillPics Backfill;
    TSVO_WellPics Pipes;
    TSVO_WellPics Special;
    TSVO_WellDepthPics Depths;
    TSVO_WellTextPics Labels;
    double MinT = 0, MaxT = 0;
    qint32 MaxDum = 0, RohrAbst = 0, RohrBeg = 0;
    bool NeedKorr = false, HasVFDum = false, Result = false;

    // Runs the calculation with nothing hidden except the strings in hideRT and with a factor of
    // 1.0. The lists are passed in as they are, so use a new object for each call.
    void Calc(const TKClass_KolvexObject& well, qint32 korr, const TWellTextParams& text = {},
              std::bitset<9> hideRT = {})
    {
        Result = well.WELL_CalcPictures(1, 1, korr, text, false, false, hideRT, 1.0, Backfill, Pipes, Special, Depths,
                                        Labels, MinT, MaxT, MaxDum, RohrAbst, RohrBeg, NeedKorr, HasVFDum);
    }
};

// ---------------------------------------------------------------------------------------------
// Records and lists

TEST_F(WellPicsTest, PictureListsKeepTheirOrder)
{
    // Pictures are sorted by string first and by top within the string. The diameters 1 to 4 only
    // serve to recognise the items, so the result 3, 4, 2, 1 shows where each one ended up.
    TSVO_WellPics pipes;
    const TDrawSign none;
    pipes.Insert(TSVO_WellPic::Create(2, 1.0, 2.0, 1, 0, 0, none, 0, 0, 0, 0));
    pipes.Insert(TSVO_WellPic::Create(1, 5.0, 6.0, 2, 0, 0, none, 0, 0, 0, 0));
    pipes.Insert(TSVO_WellPic::Create(1, 0.0, 5.0, 3, 0, 0, none, 0, 0, 0, 0));
    // An equal key goes before the items already there.
    pipes.Insert(TSVO_WellPic::Create(1, 5.0, 4.0, 4, 0, 0, none, 0, 0, 0, 0));
    std::vector<int> order;
    for (const TSVO_WellPic& pic : pipes)
        order.push_back(pic.Dum);
    EXPECT_EQ(order, (std::vector<int>{3, 4, 2, 1}));
    // A bottom above the top is raised to the top.
    EXPECT_EQ(pipes.Item(1).LG, 5.0);
    EXPECT_EQ(pipes.Item(0).DrawElType, svowpdt_draw);

    // A groundwater mark is a picture without height: top and bottom are both 4.5. It gets draw
    // type 4 and draw order 7 on its own, without a dictionary code.
    const TSVO_WellPic water = TSVO_WellPic::CreateGW(3, 4.5, 250);
    EXPECT_EQ(rows(TSVO_WellPics{}).size(), 0u);
    TSVO_WellPics marks;
    marks.Insert(water);
    EXPECT_EQ(rows(marks), (std::vector<PicRow>{{3, 4.5, 4.5, 0, 250, 0.0, 0, 4, 7, 0, 0}}));

    TSVO_WellDepthPics depths;
    // Depth marks are kept in ascending order and each depth only once, so five inserts leave
    // three entries.
    for (const double d : {5.0, 1.0, 5.0, 3.0, 1.0})
        depths.Insert(d);
    EXPECT_EQ(rows(depths), (std::vector<double>{1.0, 3.0, 5.0}));

    TSVO_WellTextPics labels;
    // Labels are inserted here with the deeper one first, and the list sorts them by depth.
    labels.Insert(TSVO_WellTextPic::Create(7.0, 1, 2, -1, u"b"_s, false));
    labels.Insert(TSVO_WellTextPic::Create(3.0, 0, -1, -1, u"a"_s, true));
    EXPECT_EQ(rows(labels), (std::vector<TextRow>{{3.0, 0, -1, -1, u"a"_s, true}, {7.0, 1, 2, -1, u"b"_s, false}}));

    TSVO_BackFillPics fills;
    // Backfill is sorted by its top as well, so the piece from 0 to 4 moves in front of the one
    // from 4 to 10.
    fills.Insert(TSVO_BackFillPic::Create(4.0, 10.0, 300, none, -1));
    fills.Insert(TSVO_BackFillPic::Create(0.0, 4.0, 400, none, 0));
    EXPECT_EQ(rows(fills), (std::vector<FillRow>{{0.0, 4.0, 400, 0, 0}, {4.0, 10.0, 300, -1, 0}}));
}

// ---------------------------------------------------------------------------------------------
// The whole well: largest diameter and horizontal layout

TEST_F(WellPicsTest, LayoutOfThePipeStrings)
{
    // MaxDum is the largest diameter, RohrAbst the distance between the strings and RohrBeg the
    // start of the first pipe. Korr widens or narrows the borehole by a percentage, for the layout
    // only.
    struct Case {
        const char* Name;
        QString Borehole;             // diameter of a borehole 0-10; empty: none
        std::vector<QString> Strings; // one pipe 0-10 per string
        QString Special;              // diameter of a special element 0-1; empty: none
        qint32 Korr;
        qint32 MaxDum, RohrAbst, RohrBeg;
        bool NeedKorr;
    };
    // In the first case the distance is (300 + 100) / 2 = 200 and the pipe starts at 200 - 100 / 2
    // = 150. With 50 percent more, 300 counts as 450, so the distance is (450 + 100) / 2 = 275,
    // while MaxDum stays 300. Two strings divide by three: (300 + 100) / 3 gives 133. With unequal
    // pipes the wider one counts, so 60 and 100 give the same result as 100 and 100. NeedKorr is
    // set only where the strings do not fit into the borehole.
    const Case cases[] = {
        {"one string in a 300 mm borehole", u"300"_s, {u"100"_s}, {}, 0, 300, 200, 150, false},
        {"two strings without borehole", {}, {u"100"_s, u"100"_s}, {}, 0, 300, 133, 83, false},
        {"two strings too wide for the borehole", u"150"_s, {u"100"_s, u"100"_s}, {}, 0, 150, 84, 34, true},
        {"borehole widened by 50 percent", u"300"_s, {u"100"_s}, {}, 50, 300, 275, 225, false},
        {"borehole narrowed by 10 percent", u"301"_s, {u"100"_s}, {}, -10, 301, 185, 135, false},
        {"special element wider than the borehole", u"300"_s, {u"100"_s}, u"400"_s, 0, 400, 200, 200, false},
        {"strings of two diameters", {}, {u"60"_s, u"100"_s}, {}, 0, 300, 133, 83, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_KolvexObject> well = picWell();
        if (!c.Borehole.isEmpty())
            addBorehole(*well, {{u"0"_s, u"10"_s, c.Borehole}});
        // Strings are numbered from 1 in the records, while the vector starts at 0. All pipes run
        // side by side over the same depths.
        for (size_t s = 0; s < c.Strings.size(); ++s)
            addElement(table(*well, u"PIPE"_s), {}, QString::number(s + 1), u"vr"_s, u"0"_s, u"10"_s, c.Strings[s]);
        if (!c.Special.isEmpty())
            addRecord(table(*well, u"SPEC"_s), {{2, u"pk"_s}, {3, u"0"_s}, {4, u"1"_s}, {5, c.Special}});
        // Has to follow the last added record, since the pipe pictures are taken from the
        // temporary tables and not from PIPE itself.
        well->RUNTIME_PrepareTempTables();
        WellPictures result;
        result.Calc(*well, c.Korr);
        EXPECT_EQ(result.MaxDum, c.MaxDum);
        EXPECT_EQ(result.RohrAbst, c.RohrAbst);
        EXPECT_EQ(result.RohrBeg, c.RohrBeg);
        EXPECT_EQ(result.NeedKorr, c.NeedKorr);
        EXPECT_EQ(result.MinT, 0.0);
        EXPECT_EQ(result.MaxT, 10.0);
        EXPECT_TRUE(result.Result);
    }
}

TEST_F(WellPicsTest, DrawingStartsAtDepthZero)
{
    TKOwned<TKClass_KolvexObject> well = picWell();
    // The borehole begins at 2 and the pipe at 3, so neither of them reaches the surface.
    addBorehole(*well, {{u"2"_s, u"10"_s, u"300"_s}});
    addElement(table(*well, u"PIPE"_s), {}, u"1"_s, u"xx"_s, u"3"_s, u"10"_s, u"100"_s);
    well->RUNTIME_PrepareTempTables();
    WellPictures result;
    result.Calc(*well, 0);
    // An empty picture fills the space from 0 to the shallowest depth, which is the borehole's top
    // at 2 and not the pipe's at 3. It has no diameter and no sign, and it adds no depth mark at
    // 0.
    EXPECT_EQ(rows(result.Pipes), (std::vector<PicRow>{{1, 0.0, 2.0, 0, 0, 0.0, 0, 0, 0, 0, 0},
                                                       {1, 3.0, 10.0, 100, 300, 0.0, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(result.MinT, 0.0);
    EXPECT_EQ(result.MaxT, 10.0);
    EXPECT_EQ(rows(result.Depths), (std::vector<double>{2.0, 3.0, 10.0}));

    // Without any well data there are no depth marks.
    TKOwned<TKClass_KolvexObject> empty = picWell();
    // Structures without records lead to the result false and a largest diameter of 0, not to an
    // error or to leftover values.
    WellPictures none;
    none.Calc(*empty, 0);
    EXPECT_FALSE(none.Result);
    EXPECT_EQ(none.MaxDum, 0);
    EXPECT_FALSE(none.NeedKorr);
    EXPECT_TRUE(none.Backfill.IsEmpty());
    EXPECT_TRUE(none.Labels.IsEmpty());
}

// ---------------------------------------------------------------------------------------------
// Backfill

TEST_F(WellPicsTest, BackfillPicturesTakeTheBoreholeDiameters)
{
    struct Fill {
        QString Code, Top, Bottom, Width;
    };
    // WithWidth adds the field VFWIDE to the table, and HideBL hides borehole and backfill. The
    // rest is what the call must return.
    struct Case {
        const char* Name;
        std::vector<Bore> Borehole;
        std::vector<Fill> Backfill;
        bool WithWidth;
        bool HideBL;
        std::vector<FillRow> Pictures;
        std::vector<TextRow> Labels;
        std::vector<double> Depths;
        qint32 MaxBlDum;
        bool HasVFDum;
        double MinT, MaxT;
    };
    // The diameter changes at 4, inside most of the backfills below, so these have to be cut
    // there.
    const std::vector<Bore> twoIntervals{{u"0"_s, u"4"_s, u"400"_s}, {u"4"_s, u"10"_s, u"300"_s}};
    // A backfill is cut at the borehole's intervals and each piece takes the diameter found there.
    // The one from 0 to 10 becomes 0-4 with 400 and 4-10 with 300, but keeps a single label in its
    // middle at 5. Below the borehole the diameter is 0. A width of its own replaces all this, so
    // that backfill stays in one piece. The interval from 4 to 4 gives no piece, yet its 999
    // counts as the largest diameter. When hidden, the width of 500 still counts, but the range
    // ends with the borehole at 10 and not with the backfill at 12.
    const Case cases[] = {
        {"a backfill over two borehole intervals",
         twoIntervals,
         {{u"fik"_s, u"0"_s, u"10"_s, {}}},
         false,
         false,
         {{0, 4, 400, -1, 11}, {4, 10, 300, -1, 11}},
         {{5.0, 0, 300, -1, u"fik"_s, true}},
         {0, 4, 10},
         400,
         false,
         0,
         10},
        {"a backfill reaching below the borehole",
         twoIntervals,
         {{u"ts"_s, u"2"_s, u"12"_s, {}}},
         false,
         false,
         {{2, 4, 400, -1, 12}, {4, 10, 300, -1, 12}, {10, 12, 0, 0, 12}},
         {{7.0, 0, 300, -1, u"ts"_s, true}},
         {0, 2, 4, 10, 12},
         400,
         false,
         0,
         12},
        {"intervals that touch or have no length do not overlap",
         {{u"0"_s, u"4"_s, u"400"_s}, {u"4"_s, u"4"_s, u"999"_s}, {u"4"_s, u"10"_s, u"300"_s}},
         {{u"fik"_s, u"4"_s, u"10"_s, {}}},
         false,
         false,
         {{4, 10, 300, -1, 11}},
         {{7.0, 0, 300, -1, u"fik"_s, true}},
         {0, 4, 10},
         999,
         false,
         0,
         10},
        {"a backfill with its own width",
         twoIntervals,
         {{u"fik"_s, u"0"_s, u"10"_s, u"250"_s}},
         true,
         false,
         {{0, 10, 250, 0, 11}},
         {{5.0, 0, 250, -1, u"fik"_s, true}},
         {0, 4, 10},
         400,
         true,
         0,
         10},
        {"records in a row label only a change of the text",
         twoIntervals,
         {{u"fik"_s, u"0"_s, u"4"_s, {}}, {u"ts"_s, u"4"_s, u"6"_s, {}}, {u"ts"_s, u"6"_s, u"10"_s, {}}},
         false,
         false,
         {{0, 4, 400, -1, 11}, {4, 6, 300, -1, 12}, {6, 10, 300, -1, 12}},
         {{2.0, 0, 400, -1, u"fik"_s, true}, {5.0, 0, 300, -1, u"ts"_s, true}},
         {0, 4, 6, 10},
         400,
         false,
         0,
         10},
        {"hidden borehole and backfill",
         twoIntervals,
         {{u"fik"_s, u"0"_s, u"12"_s, u"500"_s}},
         true,
         true,
         {},
         {},
         {},
         500,
         true,
         0,
         10},
    };
    TWellTextParams text;
    // Only the backfill text is switched on, so no borehole label gets mixed into the expected
    // lists.
    text.TextBackfill.UseText = true;
    text.TextBackfill.LabelMacro = u"$VFCODE$"_s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TKOwned<TKClass_KolvexObject> well = picWell({.Width = c.WithWidth});
        for (const Bore& b : c.Borehole)
            addBorehole(*well, {b});
        // Negative when the well was built without VFWIDE. The loop below then leaves the width
        // out, as there is no field to write it to.
        const qint32 widthField = well->TABLES_FindStructure(u"FILL"_s)->FieldDefs()->FindFieldIndex(u"VFWIDE"_s);
        for (const Fill& f : c.Backfill) {
            TKClass_Record* record = addRecord(table(*well, u"FILL"_s), {{2, f.Code}, {3, f.Top}, {4, f.Bottom}});
            if (widthField >= 0)
                record->SetValue(widthField, f.Width);
        }
        TSVO_BackFillPics pictures;
        TSVO_WellDepthPics depths;
        TSVO_WellTextPics labels;
        // The start values are ones the call must not leave behind: -1 is no diameter, and the
        // limits lie so far apart that the first depth replaces both.
        qint32 maxBlDum = -1;
        double minT = 1.7e38, maxT = -1.7e38;
        // Starts with the opposite of what is expected, so the test fails if the call does not
        // write the flag at all.
        bool hasVFDum = !c.HasVFDum;
        // Backfill is calculated straight from the records, which is why no temporary tables are
        // prepared for this test.
        well->WELL_CalcBackFillPics(1, 1, text, c.HideBL, 1.0, pictures, depths, labels, maxBlDum, minT, maxT,
                                    hasVFDum);
        EXPECT_EQ(rows(pictures), c.Pictures);
        EXPECT_EQ(rows(labels), c.Labels);
        EXPECT_EQ(rows(depths), c.Depths);
        EXPECT_EQ(maxBlDum, c.MaxBlDum);
        EXPECT_EQ(hasVFDum, c.HasVFDum);
        EXPECT_EQ(minT, c.MinT);
        EXPECT_EQ(maxT, c.MaxT);
    }
}

TEST_F(WellPicsTest, BoreholeLabelsAndTheirAlignment)
{
    TKOwned<TKClass_KolvexObject> well = picWell();
    // The third interval has a top but no bottom. It gets neither a label nor a depth mark at 12.
    addBorehole(*well, {{u"0"_s, u"4"_s, u"400"_s}, {u"4"_s, u"10"_s, u"300"_s}, {u"12"_s, QString(), u"200"_s}});
    struct Case {
        quint8 Alignment;
        std::vector<TextRow> Labels;
    };
    // Alignments 0 and 2 give the same result: side 0 with the diameter of the interval. Alignment
    // 1 puts the label on side 1, where no diameter is passed on. The depth is the middle of the
    // interval, 2 for 0-4 and 7 for 4-10.
    const Case cases[] = {{0, {{2.0, 0, 400, -1, u"D 400"_s, true}, {7.0, 0, 300, -1, u"D 300"_s, true}}},
                          {1, {{2.0, 1, -1, -1, u"D 400"_s, true}, {7.0, 1, -1, -1, u"D 300"_s, true}}},
                          {2, {{2.0, 0, 400, -1, u"D 400"_s, true}, {7.0, 0, 300, -1, u"D 300"_s, true}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Alignment));
        TWellTextParams text;
        // The label macro is filled with the diameter of each interval, so 400 gives "D 400".
        text.TextBorehole = {4, true, u"D $BLWIDE$"_s, c.Alignment};
        TSVO_BackFillPics pictures;
        TSVO_WellDepthPics depths;
        TSVO_WellTextPics labels;
        qint32 maxBlDum = 0;
        double minT = 1.7e38, maxT = -1.7e38;
        bool hasVFDum = false;
        well->WELL_CalcBackFillPics(1, 1, text, false, 1.0, pictures, depths, labels, maxBlDum, minT, maxT, hasVFDum);
        // The interval without a bottom is left out.
        EXPECT_EQ(rows(labels), c.Labels);
        EXPECT_EQ(rows(depths), (std::vector<double>{0, 4, 10}));
        EXPECT_EQ(maxBlDum, 400);
        // A well without backfill records gives no backfill pictures, even though the borehole
        // itself is evaluated.
        EXPECT_TRUE(pictures.IsEmpty());
    }
}

// ---------------------------------------------------------------------------------------------
// Pipes and filters

// Borehole 0-10 (300 mm). String 1: plain pipe 0-6 (wall 60), filter pipe 6-9 (FIL001, wall 5),
// point element 9-9.5. String 2: reducer 0-2 (120 mm), a pipe keeping its wall 2-5 (80 mm, wall
// 60), a pipe without code definition 5-4 (bottom above top).
TKOwned<TKClass_KolvexObject> twoStringWell(WellOptions options = {})
{
    TKOwned<TKClass_KolvexObject> well = picWell(options);
    addBorehole(*well, {{u"0"_s, u"10"_s, u"300"_s}});
    TKClass_Table& pipes = table(*well, u"PIPE"_s);
    // Field 8 is the wall thickness. Two walls of 60 need 120 and do not fit into a diameter of
    // 100, which is the case the test is after.
    addElement(pipes, {}, u"1"_s, u"vr"_s, u"0"_s, u"6"_s, u"100"_s)->SetValue(8, u"60"_s);
    // The identifier in the first argument is what ties this element to its record in the filter
    // table.
    addElement(pipes, u"AB12340005FIL001"_s, u"1"_s, u"fir"_s, u"6"_s, u"9"_s, u"100"_s)->SetValue(8, u"5"_s);
    addElement(pipes, {}, u"1"_s, u"pt"_s, u"9"_s, u"9.5"_s, u"100"_s);
    addElement(pipes, {}, u"2"_s, u"red"_s, u"0"_s, u"2"_s, u"120"_s)->SetValue(8, u"10"_s);
    addElement(pipes, {}, u"2"_s, u"ws"_s, u"2"_s, u"5"_s, u"80"_s)->SetValue(8, u"60"_s);
    // Entered with its bottom at 4 above its top at 5, so that the correction of reversed depths
    // is covered for whole wells too.
    addElement(pipes, {}, u"2"_s, u"xx"_s, u"5"_s, u"4"_s, u"100"_s)->SetValue(8, u"60"_s);
    return well;
}

TEST_F(WellPicsTest, PipePicturesOfTwoStrings)
{
    TKOwned<TKClass_KolvexObject> well = twoStringWell();
    addRecord(table(*well, u"FILT"_s), {{2, u"AB12340005FIL001"_s}, {3, u"6"_s}, {4, u"9"_s}});
    well->RUNTIME_PrepareTempTables();
    // A wall that cannot be drawn is replaced by the line width of the sign with a minus: -3 for
    // "vr", and -2 for the point element, which has no wall at all. The filter's wall of 5 fits
    // and is kept.
    const std::vector<PicRow> first{
        // The wall does not fit the diameter: the sign's line width instead.
        {1, 0, 6, 100, 300, -3.0, 20, 1, 2, 0, 0},
        {1, 6, 9, 100, 300, 5.0, 21, 2, 3, 1, 0},
        // A point element: no diameter, no length.
        {1, 9, 9, 0, 300, -2.0, 23, 4, 5, 0, 9},
    };
    // The pipe "ws" keeps its wall of 60 although twice that is more than its 80, because its draw
    // type is 18. The element "xx" has no definition, so its wall of 60 is dropped and sign, type
    // and order are 0. Its bottom is raised from 4 to 5.
    const std::vector<PicRow> second{
        // The reducer's wall is the diameter of the pipe below it.
        {2, 0, 2, 120, 300, 80.0, 22, 5, 1, 0, 0},
        {2, 2, 5, 80, 300, 60.0, 24, 18, 1, 2, 0},
        {2, 5, 5, 100, 300, 0.0, 0, 0, 0, 0, 0},
    };
    struct Case {
        const char* Name;
        std::bitset<9> Hidden;
        std::vector<PicRow> Pictures;
        std::vector<double> Depths;
    };
    // The list is sorted by string first, so the expectation for both strings is simply one after
    // the other.
    std::vector<PicRow> both = first;
    both.insert(both.end(), second.begin(), second.end());
    // Bit 0 belongs to string 1. 0x1FE has bits 1 to 8 set, which hides strings 2 to 9. A hidden
    // string takes its depth marks with it.
    const Case cases[] = {{"all drawn", {}, both, {0, 2, 5, 6, 9}},
                          {"string 1 hidden", std::bitset<9>(1), second, {0, 2, 5}},
                          {"strings 2 to 9 hidden", std::bitset<9>(0x1FE), first, {0, 6, 9}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TSVO_WellPics pictures;
        TSVO_WellDepthPics depths;
        TSVO_WellTextPics labels;
        qint32 maxRTDum = -1;
        double minT = 1.7e38, maxT = -1.7e38;
        // Returns the number of strings, and counts the hidden ones as well: it is 2 in all three
        // cases.
        EXPECT_EQ(well->WELL_CalcWellPictures(1, 1, TWellTextParams{}, c.Hidden, 1.0, pictures, depths, labels,
                                              maxRTDum, minT, maxT),
                  2);
        EXPECT_EQ(rows(pictures), c.Pictures);
        EXPECT_EQ(rows(depths), c.Depths);
        // Hidden strings still count for the diameter and the depth range.
        EXPECT_EQ(maxRTDum, 120);
        EXPECT_EQ(minT, 0.0);
        // The point element is drawn at 9 only, but its bottom of 9.5 still extends the depth
        // range without getting a mark.
        EXPECT_EQ(maxT, 9.5);
        EXPECT_TRUE(labels.IsEmpty());
    }

    TSVO_WellPics filters;
    // The filter pictures come without string number, diameters or wall. Depths are those of the
    // filter record, while sign and line settings are those of the code "fir" on the pipe element.
    EXPECT_TRUE(well->WELL_CalcFILPics(1, filters));
    EXPECT_EQ(rows(filters), (std::vector<PicRow>{{0, 6, 9, 0, 0, 0.0, 21, 2, 3, 1, 0}}));
    TKOwned<TKClass_KolvexObject> noElements = picWell();
    // Makes the PIPE table without any record, so that the case is an empty table and not a
    // missing one.
    table(*noElements, u"PIPE"_s);
    noElements->RUNTIME_PrepareTempTables();
    EXPECT_FALSE(noElements->WELL_CalcFILPics(1, filters));
    // Starts at -1 to show that a well without pipes still sets the diameter to 0.
    qint32 maxRTDum = -1;
    double minT = 0, maxT = 0;
    TSVO_WellPics pictures;
    TSVO_WellDepthPics depths;
    TSVO_WellTextPics labels;
    EXPECT_EQ(noElements->WELL_CalcWellPictures(1, 1, {}, {}, 1.0, pictures, depths, labels, maxRTDum, minT, maxT), 0);
    EXPECT_EQ(maxRTDum, 0);
    EXPECT_TRUE(pictures.IsEmpty());
}

TEST_F(WellPicsTest, TenthPipeStringIsAlwaysDrawn)
{
    TKOwned<TKClass_KolvexObject> well = picWell();
    TKClass_Table& pipes = table(*well, u"PIPE"_s);
    // Each pipe has its string's number as its bottom, which tells the strings apart in the
    // result.
    QList<quint16> ids;
    for (int s = 1; s <= 10; ++s) {
        addElement(pipes, {}, QString::number(s), u"xx"_s, u"0"_s, QString::number(s), u"50"_s);
        ids << quint16(s);
    }
    // The temporary tables are made directly for the ten string numbers listed here, in place of
    // the usual preparation. The count is asserted because the rest of the test makes no sense
    // with fewer strings.
    well->TTABS_CreateTempTables(6, ids, well->RTTabs);
    ASSERT_EQ(well->RTTabs->Count(), 10);
    TSVO_WellPics pictures;
    TSVO_WellDepthPics depths;
    TSVO_WellTextPics labels;
    qint32 maxRTDum = 0;
    double minT = 1.7e38, maxT = -1.7e38;
    // All nine bits are set, which covers strings 1 to 9. The tenth has no bit of its own, so
    // there is no way to hide it and it is the only one left.
    EXPECT_EQ(well->WELL_CalcWellPictures(1, 1, {}, std::bitset<9>().set(), 1.0, pictures, depths, labels, maxRTDum,
                                          minT, maxT),
              10);
    EXPECT_EQ(rows(pictures), (std::vector<PicRow>{{10, 0, 10, 50, 0, 0.0, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(maxT, 10.0);
}

TEST_F(WellPicsTest, LabelsOfPipesFiltersAndGroundwater)
{
    TKOwned<TKClass_KolvexObject> well = twoStringWell({.Texts = true, .Groundwater = true});
    TKClass_Table& pipes = table(*well, u"PIPE"_s);
    // Records 0 and 1 are the plain pipe and the filter pipe, in the order twoStringWell adds
    // them. The other elements get no ELTYP and therefore no label.
    pipes.GetRecord(0)->SetValueByFieldName(u"ELTYP"_s, u"Blank"_s);
    pipes.GetRecord(1)->SetValueByFieldName(u"ELTYP"_s, u"Screen"_s);
    // The groundwater level of 4.5 lies above the filter itself, inside the plain pipe from 0 to
    // 6.
    addRecord(table(*well, u"UXSPDATA"_s), {{2, u"AB12340005FIL001"_s}, {3, u"6"_s}, {4, u"9"_s}, {5, u"F1"_s}})
        ->SetValueByFieldName(u"SPDSTGW"_s, u"4.5"_s);
    well->RUNTIME_PrepareTempTables();
    // Design and Filter switch the two texts on and off separately. DesignAlignment 0 leaves the
    // side to the code.
    struct Case {
        const char* Name;
        bool Design;
        quint8 DesignAlignment;
        bool Filter;
        std::vector<TextRow> Labels;
    };
    // Labels sit in the middle of their element: 3 for 0-6 and 7.5 for 6-9. With alignment 0 "vr"
    // uses its own side 2, and "fir", whose side is 0, ends up on side 1. On side 2 half the pipe
    // diameter of 100 is passed on as 50. When a filter has both texts they are joined with a
    // comma into one label, not set as two.
    const Case cases[] = {
        {"element and filter texts",
         true,
         0,
         true,
         {{3.0, 2, 1, 50, u"Blank"_s, true}, {7.5, 1, 1, -1, u"Screen, F1"_s, true}}},
        {"all on side 2",
         true,
         2,
         true,
         {{3.0, 2, 1, 50, u"Blank"_s, true}, {7.5, 2, 1, 50, u"Screen, F1"_s, true}}},
        {"all on side 1", true, 1, false, {{3.0, 1, 1, -1, u"Blank"_s, true}, {7.5, 1, 1, -1, u"Screen"_s, true}}},
        {"filter text only", false, 0, true, {{7.5, 1, 1, -1, u"F1"_s, true}}},
        {"no texts", false, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TWellTextParams text;
        text.TextWellDesign = {6, c.Design, u"$ELTYP$"_s, c.DesignAlignment};
        text.TextFilter = {8, c.Filter, u"$INVNAME$"_s, 0};
        TSVO_WellPics pictures;
        TSVO_WellDepthPics depths;
        TSVO_WellTextPics labels;
        qint32 maxRTDum = 0;
        double minT = 1.7e38, maxT = -1.7e38;
        // Bit 1 hides string 2, so that only string 1 gives pictures and labels.
        well->WELL_CalcWellPictures(1, 1, text, std::bitset<9>(0x2), 1.0, pictures, depths, labels, maxRTDum, minT,
                                    maxT);
        EXPECT_EQ(rows(labels), c.Labels);
        // The groundwater level of the filter record is marked in its pipe string.
        ASSERT_EQ(pictures.Count(), 4);
        // String 1 has three elements and the mark makes four. Sorted by top the order is 0, 4.5,
        // 6, 9, so the mark is at index 1.
        EXPECT_EQ(rows(pictures)[1], (PicRow{1, 4.5, 4.5, 0, 300, 0.0, 0, 4, 7, 0, 0}));
    }
}

TEST_F(WellPicsTest, NoGroundwaterMarkOutsideTheMeasuringPointTable)
{
    TKOwned<TKClass_KolvexObject> well = twoStringWell();
    // The level field is there and filled, but the table is still called FILT. Only the name
    // differs from the test before.
    well->TABLES_FindStructure(u"FILT"_s)->FieldDefs()->AddField(u"SPDSTGW"_s, u"N"_s, 8, 2);
    addRecord(table(*well, u"FILT"_s), {{2, u"AB12340005FIL001"_s}, {3, u"6"_s}, {4, u"9"_s}})
        ->SetValueByFieldName(u"SPDSTGW"_s, u"4.5"_s);
    well->RUNTIME_PrepareTempTables();
    TSVO_WellPics pictures;
    TSVO_WellDepthPics depths;
    TSVO_WellTextPics labels;
    qint32 maxRTDum = 0;
    double minT = 0, maxT = 0;
    well->WELL_CalcWellPictures(1, 1, {}, std::bitset<9>(0x2), 1.0, pictures, depths, labels, maxRTDum, minT, maxT);
    // The three elements of string 1 and nothing else.
    EXPECT_EQ(pictures.Count(), 3);
}

// ---------------------------------------------------------------------------------------------
// Special elements

TEST_F(WellPicsTest, SpecialElementPictures)
{
    TKOwned<TKClass_KolvexObject> well = picWell();
    // A gap in the borehole from 4 to 6.
    addBorehole(*well, {{u"0"_s, u"4"_s, u"300"_s}, {u"6"_s, u"10"_s, u"250"_s}});
    TKClass_Table& special = table(*well, u"SPEC"_s);
    // Fields 2 to 6 are code, top, bottom, diameter and wall thickness. The wall of the third
    // element, 80 at a diameter of 120, does not fit.
    addRecord(special, {{2, u"pk"_s}, {3, u"1"_s}, {4, u"2"_s}, {5, u"150"_s}, {6, u"10"_s}});
    addRecord(special, {{2, u"sr"_s}, {3, u"5"_s}, {4, u"5.5"_s}, {5, u"200"_s}});
    addRecord(special, {{2, u"pk"_s}, {3, u"5.5"_s}, {4, u"7"_s}, {5, u"120"_s}, {6, u"80"_s}});
    // The borehole is looked up at the top of an element. The last one begins at 5.5 in the gap
    // and gets 0, although it reaches into the interval that starts at 6. Its wall is replaced by
    // the line width 1 with a minus, as with pipes.
    const std::vector<PicRow> expected{
        {1, 1, 2, 150, 300, 10.0, 30, 3, 4, 0, 0},
        // The reducer takes the diameter of the special element below it; no borehole at 5.
        {1, 5, 5.5, 200, 0, 120.0, 31, 5, 4, 0, 0},
        {1, 5.5, 7, 120, 0, -1.0, 30, 3, 4, 0, 0},
    };
    struct Case {
        const char* Name;
        bool HideSE;
        quint8 Alignment;
        std::vector<PicRow> Pictures;
        std::vector<TextRow> Labels;
    };
    // Labels on side 0 carry the element's diameter, those on side 1 carry -1. Alignment 3 leaves
    // the side to the code: "pk" has 0 and "sr" has 3, and both come out on side 1.
    const Case cases[] = {
        {"alignment 0",
         false,
         0,
         expected,
         {{1.5, 0, 150, -1, u"pk"_s, true}, {5.25, 0, 200, -1, u"sr"_s, true}, {6.25, 0, 120, -1, u"pk"_s, true}}},
        {"alignment 1",
         false,
         1,
         expected,
         {{1.5, 1, -1, -1, u"pk"_s, true}, {5.25, 1, -1, -1, u"sr"_s, true}, {6.25, 1, -1, -1, u"pk"_s, true}}},
        {"alignment of the code graphic",
         false,
         3,
         expected,
         {{1.5, 1, -1, -1, u"pk"_s, true}, {5.25, 1, -1, -1, u"sr"_s, true}, {6.25, 1, -1, -1, u"pk"_s, true}}},
        {"hidden", true, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TWellTextParams text;
        text.TextSpecial = {7, true, u"$ELCODE$"_s, c.Alignment};
        TSVO_WellPics pictures;
        TSVO_WellDepthPics depths;
        TSVO_WellTextPics labels;
        qint32 maxSEDum = 0;
        double minT = 1.7e38, maxT = -1.7e38;
        // Special elements are read straight from their records, in the same way as backfill, so
        // nothing has to be prepared first.
        well->WELL_CalcSpecialPictures(1, 1, text, c.HideSE, 1.0, pictures, depths, labels, maxSEDum, minT, maxT);
        EXPECT_EQ(rows(pictures), c.Pictures);
        EXPECT_EQ(rows(labels), c.Labels);
        // Diameter and depth range are the same for all cases, so a hidden element still has its
        // influence on the layout.
        EXPECT_EQ(maxSEDum, 200);
        EXPECT_EQ(minT, 1.0);
        EXPECT_EQ(maxT, 7.0);
        // Depth marks belong to what is drawn and disappear with it. The depth 5.5 ends one
        // element and begins the next, but is listed once.
        const std::vector<double> marks = c.HideSE ? std::vector<double>() : std::vector<double>({1, 2, 5, 5.5, 7});
        EXPECT_EQ(rows(depths), marks);
    }
}

// ---------------------------------------------------------------------------------------------
// Labels

TEST_F(WellPicsTest, LabelsMoveAwayFromTheirNeighbours)
{
    TKOwned<TKClass_KolvexObject> well = picWell();
    // Between 10 and 12 there is no borehole, which the fifth case needs.
    addBorehole(*well, {{u"0"_s, u"4"_s, u"400"_s}, {u"4"_s, u"10"_s, u"300"_s}, {u"12"_s, u"15"_s, u"200"_s}});
    // Von and Bis are the interval to be labelled. A FolgDum of -1 asks for the diameter to be
    // looked up in the borehole.
    struct Case {
        double Von, Bis;
        quint8 Align;
        qint32 FolgDum;
        TextRow Expected;
    };
    // The label goes to the middle of its interval unless another one is closer than 0.5. For 1.6
    // to 2.8 the middle is 2.2, only 0.2 from the label at 2.0, so it moves to (2.2 + 2.8) / 2 =
    // 2.5. The diameter is looked up only on side 0 and at the final depth. In the last case 77 is
    // given and is kept, although the borehole there has 200.
    const Case cases[] = {
        {0, 4, 0, -1, {2.0, 0, 400, -1, u"1"_s, true}},
        // 0.2 from the label above: halfway towards the bottom.
        {1.6, 2.8, 0, -1, {2.5, 0, 400, -1, u"2"_s, true}},
        // The borehole interval that holds the depth at its top.
        {3, 5, 0, -1, {4.0, 0, 300, -1, u"3"_s, true}},
        // Exactly 0.5 away stays.
        {4, 5, 1, -1, {4.5, 1, -1, -1, u"4"_s, true}},
        // In the gap of the borehole.
        {10, 12, 0, -1, {11.0, 0, -1, -1, u"5"_s, true}},
        {14, 15, 0, 77, {14.5, 0, 77, -1, u"6"_s, true}},
    };
    // One list is used for all cases, so each label meets those placed before it. Changing the
    // order of the cases changes the results.
    TSVO_WellTextPics labels;
    int n = 0;
    for (const Case& c : cases) {
        // The running number is the text of the label and is used to find it again, because its
        // place in the sorted list is not known beforehand.
        const QString text = QString::number(++n);
        EXPECT_EQ(well->WELL_InsertWellText(labels, c.Von, c.Bis, c.Align, c.FolgDum, -1, text, true), text);
        const auto all = rows(labels);
        const auto found = std::find_if(all.begin(), all.end(), [&](const TextRow& r) { return r.Text == text; });
        ASSERT_NE(found, all.end());
        EXPECT_EQ(*found, c.Expected);
    }
}

// Records what the label translation is asked and answers with the macro and the language.
class RecordingLayerFunctions : public IKolvexObjectLayerFunctions {
public:
    // Installs itself and remembers the functions that were there before. The destructor puts them
    // back, so the object must live until the last calculation that is to be recorded, and such
    // objects have to be destroyed in reverse order.
    RecordingLayerFunctions() { FPrevious = InstallKolvexObjectLayerFunctions(this); }
    ~RecordingLayerFunctions() { InstallKolvexObjectLayerFunctions(FPrevious); }
    void LAYERS_CalulateFieldSignParts(const TKClass_KolvexObject&, const TKClass_Record&, const TKClass_TableStructure&,
                                       qint32, TWBO_GAnteile&, TDIN_Kons&, const QString&, quint16) override
    {
    }
    void LAYERS_GetFUMISchichtInfo(const TKClass_KolvexObject&, const TKClass_Record*, const TKClass_TableStructure*,
                                   bool&, bool&, bool&, bool&) override
    {
    }
    QString TRANSLATE_RecordData(const TKClass_KolvexObject&, const QString&, const TKClass_Record&,
                                 const TKClass_TableStructure&) override
    {
        // A fixed answer that differs from the extended one, so a label made through the wrong
        // method would be noticed.
        return u"plain"_s;
    }
    QString TRANSLATE_GeneralData(const TKClass_KolvexObject&, const QString&) override { return {}; }
    QString TRANSLATE_GeneralDataExtended(const TKClass_KolvexObject&, const QString&,
                                          const QList<QPair<qint32, QString>>&) override
    {
        return {};
    }
    QString TRANSLATE_RecordDataExtended(const TKClass_KolvexObject&, const QString& TextMacro,
                                         const TKClass_Record&, const TKClass_TableStructure&,
                                         const QList<QPair<qint32, QString>>& TheValueList, quint16 ATRC) override
    {
        // Keeps the variable lists in the order of the calls, which is not the order of the labels
        // by depth.
        Values.push_back(TheValueList);
        return TextMacro + u"/"_s + QString::number(ATRC);
    }

    std::vector<QList<QPair<qint32, QString>>> Values;

private:
    IKolvexObjectLayerFunctions* FPrevious = nullptr;
};

TEST_F(WellPicsTest, LabelVariablesComeFromTheIntervalAndTheElevation)
{
    // Created before the well is calculated, so that all label texts go through it.
    RecordingLayerFunctions functions;
    TKOwned<TKClass_KolvexObject> well = picWell();
    // The elevation is part of the general data, where the calculation finds it to turn depths
    // into levels.
    well->GENDATA_SetFieldContentReal(u"ZCOORDB"_s, 100.0, true);
    addBorehole(*well, {{u"1.5"_s, u"4"_s, u"400"_s}});
    addElement(table(*well, u"PIPE"_s), {}, u"1"_s, u"xx"_s, u"0"_s, u"3"_s, u"100"_s);
    well->RUNTIME_PrepareTempTables();
    TWellTextParams text;
    text.TextBorehole = {4, true, u"B"_s, 0};
    text.TextWellDesign = {6, true, u"E"_s, 0};
    TSVO_BackFillPics fills;
    TSVO_WellPics pipes, special;
    TSVO_WellDepthPics depths;
    TSVO_WellTextPics labels;
    double minT = 0, maxT = 0;
    qint32 maxDum = 0, abst = 0, beg = 0;
    bool needKorr = false, hasVFDum = false;
    // The second argument, 3, is the language and comes back as "/3" in the texts. The factor 0.5
    // goes into the label variables and leaves the depths of the labels as they are.
    well->WELL_CalcPictures(1, 3, 0, text, false, false, {}, 0.5, fills, pipes, special, depths, labels, minT, maxT,
                            maxDum, abst, beg, needKorr, hasVFDum);
    // The texts in the language of the labels.
    EXPECT_EQ(rows(labels), (std::vector<TextRow>{{1.5, 1, 1, -1, u"E/3"_s, true}, {2.75, 0, 400, -1, u"B/3"_s, true}}));
    ASSERT_EQ(functions.Values.size(), 2u);
    // The borehole is labelled before the pipe, so its interval comes first here, whereas in the
    // sorted label list the pipe at 1.5 is ahead of the borehole at 2.75.
    const std::pair<double, double> intervals[] = {{1.5, 4.0}, {0.0, 3.0}};
    for (size_t i = 0; i < 2; ++i) {
        // The expected variables are made by the class that defines them, so the comparison covers
        // identifiers, values and their order without listing them.
        TLTO_CalculatedLocTypeVars expected;
        expected.SetFILInfo(2, intervals[i].first, intervals[i].second, 100.0, 0.5);
        QList<QPair<qint32, QString>> values;
        for (qsizetype v = 0; v < expected.Count(); ++v)
            values.append({expected.Item(v).ID, expected.Item(v).Value});
        EXPECT_EQ(functions.Values[i], values) << i;
    }
    // Elevation minus the top of the borehole interval.
    const QPair<qint32, QString> topLevel{21, u"98.50"_s};
    // 100.0 - 1.5 = 98.50. The loop only compares with what SetFILInfo produces, so this fixed
    // text guards against an error in that method itself.
    EXPECT_TRUE(functions.Values[0].contains(topLevel));
}

} // namespace WellPicsTest
