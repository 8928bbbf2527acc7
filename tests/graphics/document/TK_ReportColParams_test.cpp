// Report columns: their defaults, headings and run-time values, and the conditional cell designs
// with their captions, field names and sign tables.
#include "graphics/document/TK_ReportColParams.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/model/TK_KolvexTree.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "tests/graphics/document/DocumentConfig_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TK_ReportColParams_test {
namespace {

class ReportColParamsTest : public DocumentConfigFixture {};

TEST_F(ReportColParamsTest, NewColumn)
{
    auto* column = Make<TKClass_ReportColParams>();
    // These are the values of a column nobody has changed; the round trip further down depends on
    // choosing others.
    EXPECT_EQ(column->ColWide(), 400);
    EXPECT_TRUE(column->Visible());
    EXPECT_TRUE(column->UseInFooter());
    EXPECT_FALSE(column->UseRTFColumnTitle());
    EXPECT_EQ(column->CellTextFormat(), 0);
    EXPECT_FALSE(column->RemoveDuplicateEntrys());
    EXPECT_FALSE(column->RemoveEmptyColumn());
    EXPECT_EQ(column->ColWideDynamic, 0);
    EXPECT_FALSE(column->IsEmptyColumn);
    ASSERT_NE(column->ReportColHeaderText(), nullptr);
    // The heading is a node whose parent is the column, although the tree shape below shows the
    // column without children.
    EXPECT_EQ(column->ReportColHeaderText()->ParentKolvex, column);
    EXPECT_EQ(column->UserClassName(), u"Column properties"_s);
    EXPECT_EQ(column->ClassImageIndex(), 33);
    EXPECT_EQ(column->ClassChangeMsg(), 203);
    EXPECT_EQ(TreeShape(*column), u"Column properties"_s) << "no child nodes";

    // The values differ from the defaults, such as 250 against 400 and hidden against visible. A
    // field lost in the stream would come back at its default, and the comparison at the end would
    // then notice it.
    column->SetColumnName(u"DEPTH"_s);
    column->SetColWide(250);
    column->SetVisible(false);
    column->SetColumnTitleRTF(u"{\\rtf1 Depth}"_s);
    TKOwned<TK_Kolvex> read = RoundTrip(*column);
    EXPECT_TRUE(read->Compare_ClassIdenticalWith(column));
}

// The title is chosen in a fixed order: a translation if the flag is set, otherwise the RTF
// heading if it is switched on, otherwise the plain title.
TEST_F(ReportColParamsTest, FinalTitle)
{
    auto* column = Make<TKClass_ReportColParams>();
    column->SetColumnTitle(u"Depth"_s);
    column->SetColumnTitleRTF(u"{\\rtf1 \\b Depth}"_s);
    // The RTF heading is already set but has no effect until it is switched on.
    EXPECT_EQ(column->FinalTitle(), u"Depth"_s);
    column->SetUseRTFColumnTitle(true);
    EXPECT_EQ(column->FinalTitle(), u"{\\rtf1 \\b Depth}"_s);
    EXPECT_EQ(column->RTFText(), u"{\\rtf1 \\b Depth}"_s);
    // The flag and the text are two separate fields and both have to be set, because the flag is
    // what makes the title use the text.
    column->TitleTranslated = true;
    column->TranslatedTitle = u"Tiefe"_s;
    EXPECT_EQ(column->FinalTitle(), u"Tiefe"_s);
    // The translation belongs to the heading it was made from, so setting a new heading clears
    // both the flag and the text.
    column->SetRTFText(u"{\\rtf1 Teufe}"_s);
    EXPECT_FALSE(column->TitleTranslated) << "a new heading forgets the translation";
    EXPECT_EQ(column->TranslatedTitle, QString());
    EXPECT_EQ(column->FinalTitle(), u"{\\rtf1 Teufe}"_s);
    // The flag is set again while the translated text is still empty from the step before. After
    // the reset the title comes from the RTF heading, not from that empty text.
    column->TitleTranslated = true;
    column->ResetTitleTranslation();
    EXPECT_EQ(column->FinalTitle(), u"{\\rtf1 Teufe}"_s);
}

TEST_F(ReportColParamsTest, CopyKeepsTheRuntimeValues)
{
    auto* column = Make<TKClass_ReportColParams>();
    column->SetColumnTitle(u"Soil"_s);
    // These are plain fields and not set through setters like the title, so the copy has to carry
    // each of them over as well.
    column->TitleTranslated = true;
    column->TranslatedTitle = u"Boden"_s;
    column->IsEmptyColumn = true;
    column->ColWideDynamic = 321;
    TKOwned<TK_Kolvex> copy = column->CreateCopy();
    auto* kept = ObjectAs<TKClass_ReportColParams>(copy.get());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->ColumnTitle(), u"Soil"_s);
    EXPECT_TRUE(kept->TitleTranslated);
    EXPECT_EQ(kept->TranslatedTitle, u"Boden"_s);
    EXPECT_TRUE(kept->IsEmptyColumn);
    EXPECT_EQ(kept->ColWideDynamic, 321);
    ASSERT_NE(kept->ReportColHeaderText(), nullptr);
    // A heading shared with the source would still name the source column as its parent.
    EXPECT_EQ(kept->ReportColHeaderText()->ParentKolvex, kept) << "its own heading node";
}

TEST_F(ReportColParamsTest, CellDesigns)
{
    auto* designs = Make<TKClass_KReportCellDesigns>();
    EXPECT_EQ(designs->UserClassName(), u"Presentation conditions"_s);
    EXPECT_EQ(designs->ClassImageIndex(), 143);
    EXPECT_EQ(designs->HelpClassID(), 771);
    TCollectionOptions options;
    designs->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionFrameOption, tcfb_allbuttons);
    EXPECT_EQ(options.HintRes, 3256);
    EXPECT_EQ(options.PropsMsg, 203);
    EXPECT_EQ(options.MinItemCount, 0);

    TKClass_KReportCellDesign* design = designs->AddCellDesign();
    EXPECT_EQ(design->CellConditionType(), tcd_recordcondition);
    EXPECT_EQ(design->CellTextFormat(), 2);
    EXPECT_EQ(design->BackGround()->OutLine()->Style(), 0) << "a new background has no outline";
    // With neither a name nor a condition the caption is the bare number, without the ".) " that
    // follows it otherwise.
    EXPECT_EQ(design->UserClassName(), u"1"_s);
    design->SetCondition(u"$DEPTH$ > 10 and $SOIL$ = 'S'"_s);
    // A long condition is cut after 15 characters, here "$DEPTH$ > 10 an", and three dots are
    // added. The condition "$DEPTH$ > 10" set next has 12 characters and is shown whole.
    EXPECT_EQ(design->UserClassName(), u"1.) $DEPTH$ > 10 an..."_s);
    design->SetCondition(u"$DEPTH$ > 10"_s);
    EXPECT_EQ(design->UserClassName(), u"1.) $DEPTH$ > 10"_s);
    design->SetCellDesignName(u"Deep"_s);
    // The name takes the place of the condition in the caption, although the condition is still
    // set.
    EXPECT_EQ(design->UserClassName(), u"1.) Deep"_s);
    EXPECT_EQ(design->HelpClassID(), 771);
    // The design answers for its parts: asked with one of its nodes it gives that node's own help
    // id, while 771 is the id of the design itself.
    EXPECT_EQ(design->GetHelpClassID(design->Font()), 854);
    EXPECT_EQ(design->GetHelpClassID(design->BackGround()->Sign()), 842);
    EXPECT_EQ(design->GetHelpClassID(design->BackGround()->Sign()->SignDefs()), 844);
    EXPECT_EQ(design->GetHelpClassID(design->BackGround()->Sign()->Colors()), 846);
    EXPECT_EQ(design->GetHelpClassID(design->BackGround()->OutLine()), 848);
    EXPECT_EQ(TreeShape(*design), u"1.) Deep(Font Fill(Fill pattern Color / Transparency) Outline)"_s)
        << "the font, the fill sign and the outline";

    TKOwned<TK_Kolvex> read = RoundTrip(*designs);
    EXPECT_TRUE(read->Compare_ClassIdenticalWith(designs));
}

TEST_F(ReportColParamsTest, QueryFieldNamesOfRecordConditionsOnly)
{
    auto* designs = Make<TKClass_KReportCellDesigns>();
    // Each call adds one more design with its own type and condition; the type has to be set
    // because a new design starts as a record condition.
    const auto add = [designs](Tcdtype type, const QString& condition) {
        TKClass_KReportCellDesign* design = designs->AddCellDesign();
        design->SetCellConditionType(type);
        design->SetCondition(condition);
    };
    add(tcd_recordcondition, u"$DEPTH$ > 1 and $layer:soil$ = 'S'"_s);
    // LIMIT and CONF look like field names but must not appear in the result, since they stand in
    // a result condition and a confidence condition.
    add(tcd_resultcondition, u"$%CELLTEXT$ > $LIMIT$"_s);
    add(tcd_ConfidenceCondition, u"$CONF$ < 2"_s);
    // Differs from the first condition's field in case alone, so it must not add a second DEPTH.
    add(tcd_recordcondition, u"$depth$ < 9"_s);
    TStringList names;
    designs->AddQueryFieldNames(names);
    // Names come back in upper case and with the colon turned into a dot: "layer:soil" gives
    // "LAYER.SOIL".
    EXPECT_EQ(names.ToQStringList(), (QStringList{u"DEPTH"_s, u"LAYER.SOIL"_s}));
}

TEST_F(ReportColParamsTest, CellTextParameters)
{
    auto* tree = Make<TKClass_KolvexTree>();
    // A design without any condition is enough, because the nodes built into the given tree are
    // the same two regardless.
    Make<TKClass_KReportCellDesign>()->BuildCellTextParameters(*tree);
    TKClass_KolvexTreeNode* root = tree->RootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Text(), u"Calculated parameters   [CALCPARS]"_s);
    ASSERT_NE(root->GetFirstChild(), nullptr);
    EXPECT_EQ(root->GetFirstChild()->Text(), u"Cell contents   [%CELLTEXT]"_s);
    // The cell contents are the single child of the root.
    EXPECT_EQ(root->GetNextChild(root->GetFirstChild()), nullptr);
}

// The sign tables go through the registry: a given name becomes every design's table; a name
// outside the library-name rule opens no file and raises nothing.
TEST_F(ReportColParamsTest, LoadSgnSymTabs)
{
    // A failure here is expected where there is no system folder and is passed over; the assertion
    // after the block makes sure that a registry exists all the same.
    try {
        InitSignRegistry(QString());
    } catch (const std::exception&) {
        // No system folder: the registry keeps its built-in library.
    }
    ASSERT_NE(SignRegistry(), nullptr);
    TKOwned<TKClass_SignLib> library = TK_Kolvex::CreateRoot<TKClass_SignLib>();
    // The library is moved into the registry under the name TST, so the later lookup of that name
    // needs no library file.
    SignRegistry()->RefreshSignLib(u"TST"_s, std::move(library));
    auto* designs = Make<TKClass_KReportCellDesigns>();
    TKClass_KReportCellDesign* first = designs->AddCellDesign();
    TKClass_KReportCellDesign* second = designs->AddCellDesign();
    const auto table = [](TKClass_KReportCellDesign* design) {
        return design->BackGround()->Sign()->SignDefs()->SignTab();
    };
    // Only the first design gets a table of its own, which shows below that an empty name leaves
    // it and that a given name replaces it.
    first->BackGround()->Sign()->SignDefs()->SetSignTab(u"OWN"_s);
    EXPECT_NO_THROW(designs->LoadSgnSymTabs(QString()));
    EXPECT_EQ(table(first), u"OWN"_s) << "kept without a name";
    designs->LoadSgnSymTabs(u"TST"_s);
    EXPECT_EQ(table(first), u"TST"_s);
    EXPECT_EQ(table(second), u"TST"_s);
    EXPECT_NE(SignRegistry()->FindSignLib(u"TST"_s), nullptr);
    EXPECT_NO_THROW(designs->LoadSgnSymTabs(u"../x"_s));
    // The design takes the name even though the registry refuses it, so a table name in a design
    // does not mean that a library can be found for it.
    EXPECT_EQ(table(second), u"../x"_s);
    EXPECT_EQ(SignRegistry()->FindSignLib(u"../x"_s), nullptr) << "refused by the name rule";
    // The registry was created by this test through a free function, so the test also has to free
    // it; otherwise the library TST would outlive it.
    FreeSignRegistry();
}

TEST_F(ReportColParamsTest, EditorNodes)
{
    auto* lines = Make<TKClass_ReportLineOptions>();
    EXPECT_EQ(lines->UserClassName(), u"Line options"_s);
    EXPECT_EQ(lines->ClassImageIndex(), 206);
    EXPECT_EQ(lines->GetHelpClassID(nullptr), 758);
    TTK_ClipboardInfo info;
    // The set and the message id start with values, so that the empty set and the 0 afterwards
    // must have been written by the call.
    info.ClipboardInfo = {tclpo_PasteClass, tclpo_DeleteElement};
    info.ClassChangeMsg = 7;
    lines->GetClipboardInfo(ClassOf<TKClass_ReportLineOptions>(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty()) << "no clipboard operation";
    EXPECT_EQ(info.ClassChangeMsg, 0);
    auto* heading = Make<TKClass_ReportColHeaderText>();
    EXPECT_EQ(heading->UserClassName(), u"Column heading"_s);
    EXPECT_EQ(heading->ClassImageIndex(), 188);
    EXPECT_EQ(heading->GetHelpClassID(nullptr), 8725);
}

} // namespace
} // namespace TK_ReportColParams_test
