// The report columns: the default column of a new report, names, tree and help, the width sums,
// the conditional designs and links of one cell, the footer-calculation state, the lists the
// columns give, storing and the conversion of the previous version's columns.
#include "reports/grid/TK_ReportCol.h"

#include "core/collections/TStringList.h"
#include "core/legacy/KL3_ColumnElements.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexKept.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/document/TK_ReportColParams.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_TextOut.h"
#include "reports/grid/TK_GraphicCellDesign.h"
#include "reports/grid/TK_KReportCell.h"
#include "reports/grid/TK_ReportCols.h"
#include "tables/TK_Table.h"
#include "tests/reports/grid/ReportsGrid_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace TK_ReportCol_test {
namespace {

// A holder of model objects of any class under a test id, as a document holds the records of
// classes a build may lack.
class TKTest_Holder : public TK_Kolvex {
    // The holder's own class entry lets RegisterClasses put it under a test id and lets a record
    // that contains a holder be read back by that id.
    TK_DECLARE_CLASS(TKTest_Holder, TK_Kolvex)
protected:
    TKTest_Holder() = default;
    // The base properties come first, then the collection is opened for the root class TK_Kolvex.
    // That wide item class is what lets StoredAndKeptColumns insert a kept record, which is not a
    // report column list, and later find a real column list in the same place.
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        LoadClassCollection(TK_KolvexClass::Of<TK_Kolvex>());
    }
};
// The id has to stay clear of the ids the base fixture registers, because both sets share one
// registry in RegisterClasses.
constexpr quint16 kHolderClassID = 64244;

class ReportColTest : public ReportsGridFixture {
protected:
    // The base fixture registers its classes first and the holder is added to them, so the tests
    // below can create report columns and holders side by side.
    void RegisterClasses() override
    {
        ReportsGridFixture::RegisterClasses();
        RegisterModelClass<TKTest_Holder>(kHolderClassID);
    }
    // A column inside an element of a document, whose portal switch the test sets.
    TKClass_ReportCol* ColumnInDocument()
    {
        // The document is kept in the member because the portal switch is reached through it
        // later, after the column exists. The element between document and column is needed too: a
        // column without one reports the portal as disabled.
        Document = Make<TKStandIn_GraphicDocument>();
        auto* element = Hang<TKClass_TestElement>(Document, 20);
        return Hang<TKClass_ReportCol>(element, 30);
    }
    // Appends a design behind those already present. The order of the calls matters, since the
    // first matching design wins. The default format 2 suits the cases that compare the cell text
    // as a number; the text cases pass 0 and the date case passes 4.
    static void AddDesign(TKClass_ReportCol& column, Tcdtype type, const QString& condition, qint32 color,
                          quint8 format = 2)
    {
        TKClass_KReportCellDesign* design = column.CellDesigns()->AddCellDesign();
        design->SetCellConditionType(type);
        design->SetCondition(condition);
        design->SetCellTextFormat(format);
        design->Font()->SetFontColor(color);
    }

    // Stays null in the tests that build columns without a document, so only a test that has set
    // it may use it.
    TKStandIn_GraphicDocument* Document = nullptr;
};

TEST_F(ReportColTest, ANewReportHasOneDepthColumn)
{
    // Nothing is added here: a new collection already contains its first column, which is why the
    // other tests use Col(0) at once and need only two AddCol calls to get three columns.
    auto* cols = Make<TKClass_ReportCols>();
    ASSERT_EQ(cols->Count(), 1);
    const TKClass_ReportCol* column = cols->Col(0);
    EXPECT_EQ(column->TextMacro(), u"$DEPTH$"_s);
    EXPECT_EQ(column->ColParams()->ColWide(), 200);
    EXPECT_EQ(column->ColParams()->ColumnTitle(), u"Column 1"_s);
    EXPECT_EQ(column->SortID, 1);
    EXPECT_EQ(cols->AddCol()->ColParams()->ColWide(), 400) << "a column added in the editor keeps 400";

    EXPECT_EQ(cols->UserClassName(), u"Column properties"_s);
    EXPECT_EQ(cols->ClassImageIndex(), 58);
    EXPECT_EQ(cols->ClassChangeMsg(), 203);
    TCollectionOptions options;
    cols->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionClass, TK_KolvexClass::Of<TKClass_ReportCol>());
    EXPECT_EQ(options.CollectionFrameOption, tcfb_allbuttons);
    EXPECT_EQ(options.HintRes, 3225);
    // The minimum is only reported to the caller. FreeAll can still empty the list, as
    // ListsOfTheColumns does.
    EXPECT_EQ(options.MinItemCount, 1);

    // The sort ids follow the list order, also after loading.
    cols->AddCol();
    // The list now has three columns, and the ids 7 and 0 contradict their places on purpose.
    // After the round trip each id must again be its index plus one: 1, 2, 3.
    cols->Col(0)->SortID = 7;
    cols->Col(2)->SortID = 0;
    const TKOwned<TK_Kolvex> read = RoundTrip(*cols);
    auto* loaded = ObjectAs<TKClass_ReportCols>(read.get());
    ASSERT_EQ(loaded->Count(), 3);
    for (qsizetype i = 0; i < 3; ++i)
        EXPECT_EQ(loaded->Col(i)->SortID, i + 1);
    // The original list still carries the id 7, since the round trip only corrected the copy.
    // CheckAfterInit renumbers in place, and the count shows that it adds no further default
    // column to a list that has some.
    cols->CheckAfterInit();
    EXPECT_EQ(cols->Col(0)->SortID, 1);
    EXPECT_EQ(cols->Count(), 3);
}

TEST_F(ReportColTest, NameTreeAndHelp)
{
    TKClass_ReportCol* column = ColumnInDocument();
    EXPECT_EQ(column->ClassImageIndex(), 34);
    EXPECT_EQ(column->ClassChangeMsg(), 203);
    EXPECT_EQ(column->HelpClassID(), 763);
    EXPECT_EQ(column->Font()->HelpClassID(), 767);
    EXPECT_EQ(column->ColParams()->HelpClassID(), 765);
    EXPECT_EQ(column->CellDesigns()->HelpClassID(), 769);

    // This column hangs on an element and not in a column list, so the test gives it the id that
    // forms the prefix of its name.
    column->SortID = 2;
    // With neither a column name nor a text the name is just the prefix, including its trailing
    // blank.
    column->TextParams()->SetText(QString());
    EXPECT_EQ(column->UserClassName(), u"2: "_s);
    // The text is 47 characters long, so the name keeps the first 40, which end inside the last
    // macro at "$G", and adds three dots.
    const QString macro = u"$DEPTH$ $SOIL$ $COLOUR$ $CONSISTENCY$ $GEOLOGY$"_s;
    column->TextParams()->SetText(macro);
    EXPECT_EQ(column->UserClassName(), u"2: "_s + macro.left(40) + u"..."_s);
    // Exactly 40 characters is the upper bound that still appears whole and without dots.
    column->TextParams()->SetText(macro.left(40));
    EXPECT_EQ(column->UserClassName(), u"2: "_s + macro.left(40));
    // A column name takes precedence over the text macro, which is still set at this point.
    column->ColParams()->SetColumnName(u"Layer"_s);
    EXPECT_EQ(column->UserClassName(), u"2: Layer"_s);

    // The children are listed in tree order, separated by blanks, and some names contain blanks
    // themselves. The portal links come last, so the same string serves as the beginning of both
    // expected trees.
    const QString children = u"Column heading Column properties Font Presentation conditions"_s;
    EXPECT_EQ(TreeShape(*column), u"2: Layer("_s + children + u")"_s);
    // The switch is read from the document on each request: the same column gains its portal child
    // without being built again.
    Document->ExtConfig()->SetEnablePortalFunctions(true);
    EXPECT_TRUE(column->PortalEnabled());
    EXPECT_EQ(TreeShape(*column), u"2: Layer("_s + children + u" Portal links)"_s);
    EXPECT_FALSE(Make<TKClass_ReportCol>()->PortalEnabled()) << "outside an element";
}

TEST_F(ReportColTest, WidthSumsSkipEmptyColumns)
{
    // One default column plus two added ones gives the three that the widths below are meant for.
    auto* cols = Make<TKClass_ReportCols>();
    cols->AddCol();
    cols->AddCol();
    const quint16 widths[] = {100, 200, 300};
    for (qsizetype i = 0; i < 3; ++i) {
        cols->Col(i)->ColParams()->SetColWide(widths[i]);
        // Each dynamic width is a tenth of the fixed one (10, 20, 30), so one table of expected
        // sums serves both functions.
        cols->Col(i)->ColParams()->ColWideDynamic = widths[i] / 10;
    }
    cols->Col(1)->ColParams()->IsEmptyColumn = true;
    struct TCase {
        qint32 Count;
        qint32 Sum;
    };
    // The argument is a number of leading columns, and 0, a negative number or one beyond the end
    // means all of them. The empty second column counts as a place but adds no width: 2 gives 100
    // + 0 = 100, and 3 gives 100 + 0 + 300 = 400.
    for (const TCase& c : {TCase{0, 400}, {1, 100}, {2, 100}, {3, 400}, {4, 400}, {-1, 400}}) {
        EXPECT_EQ(cols->GetSumColWide(c.Count), c.Sum) << c.Count;
        EXPECT_EQ(cols->GetSumColWideDynamic(c.Count), c.Sum / 10) << c.Count;
    }
}

// Each case: the designs in order (type, condition, colour, format), the cell text and whether a
// design applies, with its colour.
TEST_F(ReportColTest, ConditionalDesignOfACell)
{
    struct TDesign {
        Tcdtype Type;
        const char16_t* Condition;
        qint32 Color;
        quint8 Format;
    };
    struct TCase {
        const char* Name;
        QList<TDesign> Designs;
        const char16_t* Text;
        qint32 Color;   // -1: no design
        // False passes a null table structure while the record itself is still given, which is
        // enough to keep a record condition from being applied.
        bool WithStructure = true;
    };
    // Record conditions see the fields of the one record, DEPTH 2.5 and SOIL Sand; result
    // conditions see the cell text. In the first case both conditions hold and colour 1 wins by
    // position. In the third, the incomplete expression is passed over and 8 > 7 selects colour 2.
    // The format of a design decides how the text is read, so "1,5" equals 1.5 under format 2 and
    // "05.01.2024" equals '20240105' under format 4.
    const QList<TCase> cases = {
        {"the first of two matching record conditions", {{tcd_recordcondition, u"$DEPTH$ > 1", 1, 2},
                                                         {tcd_recordcondition, u"$SOIL$ = 'Sand'", 2, 2}},
         u"x", 1},
        {"a record condition that does not hold", {{tcd_recordcondition, u"$DEPTH$ > 10", 1, 2}}, u"x", -1},
        {"a condition that fails to evaluate tries the next", {{tcd_recordcondition, u"$DEPTH$ >", 1, 2},
                                                               {tcd_resultcondition, u"$%CELLTEXT$ > 7", 2, 2}},
         u"8", 2},
        {"an empty condition is skipped", {{tcd_recordcondition, u"", 1, 2}, {tcd_resultcondition, u"$%CELLTEXT$ LIKE 'S%'", 2, 0}},
         u"Sand", 2},
        {"a numeric result reads the comma", {{tcd_resultcondition, u"$%CELLTEXT$ = 1.5", 3, 2}}, u"1,5", 3},
        {"a numeric result reads the point", {{tcd_resultcondition, u"$%CELLTEXT$ = 1.5", 3, 2}}, u"1.5", 3},
        {"a date result reads the user's date", {{tcd_resultcondition, u"$%CELLTEXT$ = '20240105'", 4, 4}},
         u"05.01.2024", 4},
        {"an empty cell never matches a result condition", {{tcd_resultcondition, u"$%CELLTEXT$ =NULL", 4, 0}}, u"",
         -1},
        {"a confidence design never applies here", {{tcd_ConfidenceCondition, u"1 = 1", 5, 2}}, u"9", -1},
        {"record conditions need a table structure", {{tcd_recordcondition, u"1 = 1", 6, 2}}, u"9", -1, false},
    };
    const TKOwned<TKClass_Table> table = TableOf({u"DEPTH:N:10:2"_s, u"SOIL:C:20"_s}, {u"2.5"_s, u"Sand"_s});
    for (const TCase& c : cases) {
        // Every case gets a new column and cell, otherwise designs of earlier cases would stay in
        // the list and match first.
        auto* column = Make<TKClass_ReportCol>();
        for (const TDesign& d : c.Designs)
            AddDesign(*column, d.Type, QString::fromUtf16(d.Condition), d.Color, d.Format);
        auto* cell = Make<TKClass_KReportCell>();
        cell->SetCellText(QString::fromUtf16(c.Text));
        column->CalculateCellDesignAndURL(cell, nullptr, table->GetRecord(0),
                                          c.WithStructure ? table->GetTableStructure() : nullptr, false);
        if (c.Color < 0) {
            EXPECT_EQ(cell->CellDesign(), nullptr) << c.Name;
        } else {
            // A missing design has to end the test here, because the next line reads its font.
            ASSERT_NE(cell->CellDesign(), nullptr) << c.Name;
            EXPECT_EQ(cell->CellDesign()->Font()->FontColor(), c.Color) << c.Name;
        }
    }

    // Only CalculateCellConfidence applies a confidence design: the first of that type.
    auto* column = Make<TKClass_ReportCol>();
    // This condition would always hold, yet the design must be passed over because of its type. Of
    // the two confidence designs the first, with colour 7, is taken although both have empty
    // conditions: the type alone decides.
    AddDesign(*column, tcd_recordcondition, u"1 = 1"_s, 1);
    AddDesign(*column, tcd_ConfidenceCondition, QString(), 7);
    AddDesign(*column, tcd_ConfidenceCondition, QString(), 8);
    auto* cell = Make<TKClass_KReportCell>();
    column->CalculateCellConfidence(cell);
    ASSERT_NE(cell->CellDesign(), nullptr);
    EXPECT_EQ(cell->CellDesign()->Font()->FontColor(), 7);
    auto* plain = Make<TKClass_KReportCell>();
    // Without a confidence design the call leaves the cell as it was, with no design.
    Make<TKClass_ReportCol>()->CalculateCellConfidence(plain);
    EXPECT_EQ(plain->CellDesign(), nullptr);
}

TEST_F(ReportColTest, ConditionalLinkOfACell)
{
    // The column needs a document around it, since links are evaluated only while the portal
    // switch of that document is on.
    TKClass_ReportCol* column = ColumnInDocument();
    const TKOwned<TKClass_Table> table = TableOf({u"DEPTH:N:10:2"_s}, {u"2.5"_s});
    TKClass_KLConditionLink* link = column->ConditionLinks()->AddConditionLink();
    link->SetConditionLinkType(tcl_recordcondition);
    link->SetCondition(u"$DEPTH$ > 1"_s);
    // This colour is what a linked cell receives as TrueLinkColor.
    link->SetFontColor(0x00FF00);
    link->KLLink()->SetLinkType(klinkt_GoToURL);
    link->KLLink()->LinkGoToURL()->SetURLMacro(u"https://example.org/logs"_s);

    struct TCase {
        const char* Name;
        bool Portal;
        const char16_t* URL;
        const char16_t* Condition;
        bool Linked;
    };
    // Each of the other rows differs from the second, linked one in a single value: the switch,
    // the condition or the URL. A cell is therefore linked only if the portal is on, the condition
    // holds for DEPTH 2.5 and the request can be built.
    const TCase cases[] = {
        {"without portal output", false, u"https://example.org/logs", u"$DEPTH$ > 1", false},
        {"a link that holds", true, u"https://example.org/logs", u"$DEPTH$ > 1", true},
        {"a condition that does not hold", true, u"https://example.org/logs", u"$DEPTH$ > 9", false},
        {"a link whose request cannot be built", true, u"javascript:alert(1)", u"$DEPTH$ > 1", false},
    };
    for (const TCase& c : cases) {
        // Column and link are shared by all cases, so switch, URL and condition are set anew each
        // time and nothing carries over from the previous row.
        Document->ExtConfig()->SetEnablePortalFunctions(c.Portal);
        link->KLLink()->LinkGoToURL()->SetURLMacro(QString::fromUtf16(c.URL));
        link->SetCondition(QString::fromUtf16(c.Condition));
        auto* cell = Make<TKClass_KReportCell>();
        // The cell starts with leftover link values. The unlinked cases must reset them to false
        // and 0, even when the portal is off and no link is looked at.
        cell->HasTrueLink = true;
        cell->TrueLinkColor = 0x123456;
        column->CalculateCellDesignAndURL(cell, nullptr, table->GetRecord(0), table->GetTableStructure(), false);
        EXPECT_EQ(cell->HasTrueLink, c.Linked) << c.Name;
        EXPECT_EQ(cell->TrueLinkColor, c.Linked ? 0x00FF00 : 0) << c.Name << ": cleared on every call";
        EXPECT_EQ(cell->KLLinkParams() != nullptr, c.Linked) << c.Name;
        if (c.Linked) {
            // The link parameters are null for an unlinked cell and may be read only inside this
            // branch.
            EXPECT_EQ(cell->KLLinkParams()->URLParams(), u"https://example.org/logs"_s) << c.Name;
        }
    }
}

TEST_F(ReportColTest, FooterCalculationState)
{
    auto* cols = Make<TKClass_ReportCols>();
    cols->AddCol();
    auto* cell = Make<TKClass_KReportCell>();
    // Leftovers in the second column show that the preparation empties the lists of every column
    // and not just the first.
    cols->Col(1)->ColumnValues << 1.5;
    cols->Col(1)->ColumnValuesCells << cell;
    cols->PrepareFootersCalculation();
    for (qsizetype i = 0; i < 2; ++i) {
        const TKClass_ReportCol* column = cols->Col(i);
        EXPECT_TRUE(column->ColumnValues.isEmpty());
        EXPECT_TRUE(column->ColumnValuesCells.isEmpty());
        ASSERT_NE(column->SumStatisticResults, nullptr);
        // Equality with the combined flags also rules out any further option being set.
        EXPECT_EQ(column->SumStatisticResults->StatisticOptions, tsumsto_alphastatistic | tsumsto_confidence_gost);
    }
    try {
        // The scope must be a local object inside the try block: the throw destroys it before the
        // handler runs, and its destructor clears the lists and releases the results. Code that
        // needs the results therefore has to finish within the scope.
        TKReportFootersCalculationScope scope(*cols);
        cols->Col(0)->ColumnValues << 2.0;
        cols->Col(0)->ColumnValuesCells << cell;
        ASSERT_NE(cols->Col(0)->SumStatisticResults, nullptr);
        throw std::runtime_error("footer failed");
    } catch (const std::runtime_error&) {
    }
    for (qsizetype i = 0; i < 2; ++i) {
        EXPECT_TRUE(cols->Col(i)->ColumnValues.isEmpty());
        EXPECT_TRUE(cols->Col(i)->ColumnValuesCells.isEmpty());
        EXPECT_EQ(cols->Col(i)->SumStatisticResults, nullptr) << "released on failure";
    }
    // The columns only refer to the cells. Emptying their lists must not destroy the cell, whose
    // text was never set and so is still empty.
    EXPECT_EQ(cell->CellText(), QString()) << "the cells stay";
}

TEST_F(ReportColTest, ListsOfTheColumns)
{
    Document = Make<TKStandIn_GraphicDocument>();
    auto* cols = Hang<TKClass_ReportCols>(Hang<TKClass_TestElement>(Document, 20), 30);
    // The first and third macro name the same field in different case, which must count once in
    // the type and field lists.
    cols->Col(0)->TextParams()->SetText(u"$WAS:PH$ $DEPTH$ $was:pH$ $LAB:CA$"_s);
    TKClass_ReportCol* second = cols->AddCol();
    second->TextParams()->SetText(u"$SOIL$"_s);
    AddDesign(*second, tcd_recordcondition, u"$COLOUR$ = 'red'"_s, 1);
    TKClass_KLConditionLink* link = second->ConditionLinks()->AddConditionLink();
    link->SetConditionLinkType(tcl_recordcondition);
    link->SetCondition(u"$STRAT$ = 1"_s);

    TStringList macros;
    cols->GetColTextMacros(macros);
    // The texts are handed out unchanged, one entry for each column in list order, with the
    // repeated macro still inside.
    EXPECT_EQ(macros.ToQStringList(), (QStringList{u"$WAS:PH$ $DEPTH$ $was:pH$ $LAB:CA$"_s, u"$SOIL$"_s}));
    TStringList types;
    cols->GetUsedDatTypes(types);
    // A type is the part before the colon. DEPTH and SOIL have none and add nothing, and WAS
    // appears once in the spelling met first.
    EXPECT_EQ(types.ToQStringList(), (QStringList{u"WAS"_s, u"LAB"_s}));
    // The order is column by column, and within a column the text before the design conditions.
    // The colon of a macro becomes a point, so $WAS:PH$ gives WAS.PH.
    const QStringList fields = {u"WAS.PH"_s, u"DEPTH"_s, u"LAB.CA"_s, u"SOIL"_s, u"COLOUR"_s};
    TStringList names;
    cols->AddQueryFieldNames(names);
    EXPECT_EQ(names.ToQStringList(), fields) << "the links only with portal output";
    Document->ExtConfig()->SetEnablePortalFunctions(true);
    // The list is emptied first, so the second result holds only what the call with the portal on
    // adds.
    names.Clear();
    cols->AddQueryFieldNames(names);
    EXPECT_EQ(names.ToQStringList(), fields + QStringList{u"STRAT"_s});

    // True needs the flag on every column: one of two is not enough, and an empty list gives false
    // as well.
    EXPECT_FALSE(cols->RemoveDuplicateEntrysOnAllCols());
    cols->Col(0)->ColParams()->SetRemoveDuplicateEntrys(true);
    EXPECT_FALSE(cols->RemoveDuplicateEntrysOnAllCols());
    second->ColParams()->SetRemoveDuplicateEntrys(true);
    EXPECT_TRUE(cols->RemoveDuplicateEntrysOnAllCols());
    cols->DisableDuplicateEntrysOnAllCols();
    EXPECT_FALSE(cols->Col(0)->ColParams()->RemoveDuplicateEntrys());
    EXPECT_FALSE(second->ColParams()->RemoveDuplicateEntrys());
    // The columns obtained earlier, including second, no longer belong to the list after this, so
    // the lines below work with a newly added one.
    cols->FreeAll();
    EXPECT_FALSE(cols->RemoveDuplicateEntrysOnAllCols()) << "an empty collection";

    cols->AddCol()->ColParams()->TitleTranslated = true;
    cols->ResetTitleTranslation();
    EXPECT_FALSE(cols->Col(0)->ColParams()->TitleTranslated);
}

TEST_F(ReportColTest, StoredAndKeptColumns)
{
    auto* cols = Make<TKClass_ReportCols>();
    // The column gets a value in its text, its parameters, its font, its designs and its links, so
    // a part lost in storing shows up in the comparison.
    TKClass_ReportCol* column = cols->Col(0);
    column->TextParams()->SetText(u"$SOIL$"_s);
    column->TextParams()->SetTranslation(3);
    column->ColParams()->SetColumnTitle(u"Soil"_s);
    column->ColParams()->SetVisible(false);
    column->Font()->SetFontBold(true);
    AddDesign(*column, tcd_resultcondition, u"$%CELLTEXT$ LIKE 'S%'"_s, 0xFF, 0);
    TKClass_KLConditionLink* link = column->ConditionLinks()->AddConditionLink();
    link->KLLink()->SetLinkType(klinkt_GoToURL);
    link->KLLink()->LinkGoToURL()->SetURLMacro(u"https://example.org/$SOIL$"_s);
    cols->AddCol()->TextParams()->SetText(u"$DEPTH$"_s);
    EXPECT_TRUE(RoundTrip(*cols)->Compare_ClassIdenticalWith(cols));

    // A document of a build without the report columns kept their record; it loads into the
    // real classes and saves the same bytes.
    const QByteArray record = Record(*cols);
    auto* old = Make<TKTest_Holder>();
    // Reading with true yields a TK_KolvexKept in place of the column list, although the real
    // class is registered; the read of the whole file below passes false and gets the real
    // classes.
    TKOwned<TK_Kolvex> kept = FromRecord(record, old, true);
    ASSERT_NE(ObjectAs<TK_KolvexKept>(kept.get()), nullptr);
    // The release hands the kept object over to the holder, so kept must not be used afterwards.
    old->Insert(kept.release());
    const QByteArray file = Record(*old);
    // The first byte of the record is left out of the comparison; everything after it must appear
    // unchanged inside the holder's record.
    ASSERT_TRUE(file.contains(record.mid(1)));
    const TKOwned<TK_Kolvex> loaded = FromRecord(file, nullptr, false);
    auto* real = ObjectAs<TKClass_ReportCols>(loaded->CollectionItemClass(0));
    ASSERT_NE(real, nullptr);
    ASSERT_EQ(real->Count(), 2);
    EXPECT_EQ(real->Col(0)->ColParams()->ColumnTitle(), u"Soil"_s);
    EXPECT_EQ(real->Col(0)->CellDesigns()->Count(), 1);
    EXPECT_EQ(real->Col(0)->ConditionLinks()->Count(), 1);
    // Comparing the whole file again shows that the real classes write exactly what the kept
    // record wrote.
    EXPECT_EQ(Record(*loaded), file);
}

TEST_F(ReportColTest, ConversionOfAPreviousVersionColumn)
{
    auto old = TKOwned<TKLPG_LTableCol>(new TKLPG_LTableCol);
    old->TextMakro = u"$DEPTH$ m"_s;
    old->TrcNumb = 4;
    // A negative lfHeight is a character height in pixels. At 96 pixels per inch, 16 pixels are 16
    // * 72 / 96 = 12 points, the font size expected below; weight 700 is the usual value for bold.
    old->TXFont.lfHeight = -16;
    old->TXFont.lfWeight = 700;
    old->TXFont.lfItalic = 1;
    old->TXFont.lfFaceName = u"Arial"_s;
    old->TXFontC = 0x0000FF;
    old->HorAlign = 2;
    old->VerAlign = 1;
    old->ColWide = 350;
    // The two backslash options end up in the text parameters, while the flag for duplicates goes
    // to the column parameters.
    old->IgnDBBS = true;
    old->RemoveDups = true;
    old->ReplBS = true;

    auto* column = Make<TKClass_ReportCol>();
    column->CONV3TO5(*old);
    EXPECT_EQ(column->TextMacro(), u"$DEPTH$ m"_s);
    EXPECT_EQ(column->TextParams()->Translation(), 4);
    EXPECT_TRUE(column->TextParams()->IgnoreDBBackSlash());
    EXPECT_TRUE(column->TextParams()->ReplaceDBBackSlash());
    EXPECT_EQ(column->ColParams()->ColWide(), 350);
    EXPECT_EQ(column->ColParams()->HorAlign(), 2);
    EXPECT_EQ(column->ColParams()->VerAlign(), 1);
    EXPECT_TRUE(column->ColParams()->RemoveDuplicateEntrys());
    EXPECT_EQ(column->Font()->FontName(), u"Arial"_s);
    EXPECT_EQ(column->Font()->FontSize(), 12);
    EXPECT_TRUE(column->Font()->FontBold());
    EXPECT_TRUE(column->Font()->FontItalic());
    EXPECT_EQ(column->Font()->FontColor(), 0x0000FF);

    // As an unsigned 16-bit number -40 would turn into 65496, so the conversion has to limit it to
    // 0 first. The same column is converted a second time, which must overwrite the width 350 from
    // the first run.
    old->ColWide = -40;
    column->CONV3TO5(*old);
    EXPECT_EQ(column->ColParams()->ColWide(), 0) << "a negative old width does not wrap";
}

} // namespace
} // namespace TK_ReportCol_test
