// The well's frames: opened from the well element's property tree as a user reaches them,
// filled from the parameter tree, edited through their controls, the tree afterwards and the
// change codes posted.
#include "graphics/logs/frames/GraphicsLogsFrames.h"
#include "graphics/logs/frames/TKFRM_WellDataSource.h"
#include "graphics/logs/frames/TKFRM_WellGraphic.h"
#include "graphics/logs/frames/TKFRM_WellGraphicLines.h"
#include "graphics/logs/frames/TKFRM_WellHorScale.h"
#include "graphics/logs/frames/TKFRM_WellPiezo.h"
#include "graphics/logs/frames/TKFRM_WellPiezometers.h"
#include "graphics/logs/frames/TKFRM_WellTableText.h"
#include "graphics/logs/frames/TKFRM_WellText.h"

#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/TK_DrawWell.h"
#include "graphics/logs/TK_Well.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/window/frames/FRM_BasicLineHorz.h"
#include "graphics/window/frames/FRM_BasicLineWide.h"
#include "graphics/window/frames/FRM_FontBasic.h"
#include "projects/SV_GraphicPics.h"
#include "tests/graphics/logs/frames/LogFrames_fixture.h"
#include "tests/graphics/window/frames/FrameRegistration_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace WellFrames_test {
namespace {

// A well element whose loaded frame object and group scale are the ones the test enters.
class TKClass_WellFramesTestElement : public TKClass_DrawWell {
    TK_DECLARE_CLASS(TKClass_WellFramesTestElement, TKClass_DrawWell)
public:
    // Answers with whatever the test entered, so a test can give the well a loaded object without
    // a full project behind it. Null, the initial value, stands for no loaded object.
    TKClass_LoadedKolvexObject* GetLoadedFrameObject() override { return FrameObject; }
    TKClass_ScaleParams* GetGroupScaleProperties() override { return Scale; }

    TKClass_LoadedKolvexObject* FrameObject = nullptr;   // not owned
    // A test that enters a local object must set this back to null before that object is
    // destroyed, because the element lives on until TearDown.
    TKClass_ScaleParams* Scale = nullptr;                // not owned

protected:
    TKClass_WellFramesTestElement() = default;
};
// Used for the registration in SetUp only; it has to fit into 16 bits, so 65535 is the upper
// limit.
constexpr quint16 WellFramesTestElementClassID = 64317;

class WellFramesTest : public LogFramesFixture {
protected:
    // The test class is registered before the first element is created from it. Each test gets its
    // own element, so values set in one test do not reach the next.
    void SetUp() override
    {
        LogFramesFixture::SetUp();
        RegisterModelClass<TKClass_WellFramesTestElement>(WellFramesTestElementClassID);
        FWell = TK_Kolvex::CreateRoot<TKClass_WellFramesTestElement>();
        // Both raw pointers refer to objects kept alive by FWell. A fatal failure in the check
        // below keeps the test body from running with a null Well.
        WellElement = FWell.get();
        Well = WellElement->WellParams();
        ASSERT_NE(Well, nullptr);
    }
    void TearDown() override
    {
        // The frame is bound to parts of the well, so it is deleted and the handler released
        // before the element goes. Events still pending are handled while the element exists.
        delete Frame;
        Frame = nullptr;
        Handler->SetPropertyObject(nullptr);
        ProcessEvents();
        FWell.reset();
        LogFramesFixture::TearDown();
    }
    // Every code posted since the last call is the code, and there was one.
    void ExpectOnly(qintptr code)
    {
        const QList<qintptr> codes = TakeCodes();
        ASSERT_FALSE(codes.isEmpty());
        // The expected list is as long as the received one: three posts are compared with the code
        // three times. The number is left open because typing may post once per key, while tests
        // of a single click compare the exact list.
        EXPECT_EQ(codes, QList<qintptr>(codes.size(), code));
    }
    // Opens the frame by way of the well's property tree, as a user does, whereas Open builds it
    // directly for the object. The result may be null or of another class, so callers cast it
    // dynamically and check.
    TK3PropertyFrame* SelectWellNode(TK_Kolvex* object) { return SelectNode(object, WellElement); }
    TKClass_WellTableText* TableText(qsizetype i) const { return Well->WellText()->TableTexts().at(size_t(i)); }

    TKClass_WellFramesTestElement* WellElement = nullptr;
    TKClass_Well* Well = nullptr;

private:
    TKOwned<TKClass_WellFramesTestElement> FWell;
};

// Checks that the start-up path fills the registry. The registry is initialised first, the start
// function is called next, and RegisterFrameClasses then has to register at least one class before
// the pairs are compared.
TEST_F(WellFramesTest, TheStartRegistersEveryWellFrameForItsModelClass)
{
    InitFrameClassRegistry();
    StartGraphicsLogsFrames();
    ASSERT_GT(RegisterFrameClasses(), 0);
    FrameRegistrationFixture::ExpectFramesRegistered(
        {
            {"TKClass_WellSourceOptions", FrameClassOf<TKFRM_WellDataSource>()},
            {"TKClass_WellGraphicOptions", FrameClassOf<TKFRM_WellGraphic>()},
            {"TKClass_WellGraphicLines", FrameClassOf<TKFRM_WellGraphicLines>()},
            {"TKClass_WellHorScale", FrameClassOf<TKFRM_WellHorScale>()},
            {"TKClass_Piezometers", FrameClassOf<TKFRM_WellPiezometers>()},
            {"TKClass_Piezometer", FrameClassOf<TKFRM_WellPiezo>()},
            {"TKClass_WellTableText", FrameClassOf<TKFRM_WellTableText>()},
            {"TKClass_WellText", FrameClassOf<TKFRM_WellText>()},
        },
        {FrameClassOf<TKFRM_WellHorScale>(), FrameClassOf<TKFRM_WellText>()});
}

// Nothing but the horizontal scale's run-time copies changes when a frame is filled.
TEST_F(WellFramesTest, OpeningAWellFrameWritesNothingAndReportsNothing)
{
    SetLoadedObject(5);
    // SetLoadedObject works on the fixture's own element, so its object is handed on to the well
    // element, which the well's frames ask.
    WellElement->FrameObject = Element->FrameObject;
    // These values cannot be shown as they are: a version the object may lack, a type and an
    // alignment not on offer, and a macro with trailing blanks. A frame that tidied its input
    // while filling would change the stream.
    Well->WellSourceOptions()->SetVersion(u"Ausbau 2"_s);
    Well->WellGraphicOptions()->SetWellTRC(99);
    TableText(1)->SetTextMacro(u"$A$\r$B$  "_s);
    TableText(1)->SetTickAlign(9);
    struct TRow {
        TK3PropertyFrameClass Frame;
        TK_Kolvex* Object;
    };
    const TRow rows[] = {
        {FrameClassOf<TKFRM_WellDataSource>(), Well->WellSourceOptions()},
        {FrameClassOf<TKFRM_WellGraphic>(), Well->WellGraphicOptions()},
        {FrameClassOf<TKFRM_WellGraphicLines>(), Well->WellGraphicOptions()->Lines()},
        {FrameClassOf<TKFRM_WellHorScale>(), Well->WellHorScale()},
        {FrameClassOf<TKFRM_WellPiezometers>(), Well->Piezometers()},
        {FrameClassOf<TKFRM_WellPiezo>(), Well->Piezometers()->Piezometer(3)},
        {FrameClassOf<TKFRM_WellTableText>(), TableText(1)},
        {FrameClassOf<TKFRM_WellText>(), Well->WellText()},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Frame->Name);
        // Taken anew for each row, so a difference points to the one frame just opened.
        const QByteArray before = Stream(*Well);
        OpenFrame(row.Frame, row.Object);
        // Filling again through the refresh must be as free of side effects as the first opening.
        Frame->RefreshPropertyFrameData(0);
        EXPECT_EQ(Stream(*Well), before);
        EXPECT_TRUE(TakeCodes().isEmpty());
    }
}

// ---------------------------------------------------------------------------------------------
// Horizontal scale

TEST_F(WellFramesTest, HorizontalScaleFromThePropertyTreeInWholeMillimetres)
{
    // The constant width is stored in tenths of a millimetre and shown in whole millimetres, so
    // 200 appears as "20". The scale and the percentage are shown as stored.
    TKClass_WellHorScale* scale = Well->WellHorScale();
    scale->SetScale(50);
    scale->SetUseConstantWide(false);
    scale->SetConstantWide(200);
    scale->SetBoreHolePercent(0);
    auto* frame = dynamic_cast<TKFRM_WellHorScale*>(SelectWellNode(scale));
    ASSERT_NE(frame, nullptr);
    // Also empties the list of codes, so the checks below see only what the edits post.
    EXPECT_TRUE(TakeCodes().isEmpty());
    EXPECT_EQ(frame->REScale->Text(), u"50"_s);
    EXPECT_EQ(frame->REConstWide->Text(), u"20"_s);
    EXPECT_TRUE(frame->REScale->isEnabled());

    Click(frame->CBConst);
    EXPECT_TRUE(scale->UseConstantWide());
    EXPECT_FALSE(frame->REScale->isEnabled()) << "a constant width leaves the scale unused";
    EXPECT_FALSE(frame->LBScale->isEnabled());
    ExpectOnly(212);

    // 12.6 mm is rounded to 13 mm and stored as 13 * 10 = 130.
    TypeInto(frame->REConstWide, u"12.6"_s);
    EXPECT_EQ(scale->ConstantWide(), 130) << "rounded to whole millimetres, stored in tenths";
    ExpectOnly(212);
    TypeInto(frame->EdPerc, u"-40"_s);
    EXPECT_EQ(scale->BoreHolePercent(), -40);
    ExpectOnly(212);

    // Refilling replaces the typed "12.6" with the stored value, "13", and must not count as an
    // edit.
    frame->SetupEdits();
    EXPECT_EQ(frame->REConstWide->Text(), u"13"_s);
    EXPECT_EQ(frame->EdPerc->Text(), u"-40"_s);
    EXPECT_TRUE(TakeCodes().isEmpty());

    // The scale field was disabled by the constant width, so the switch is turned off before
    // typing into it.
    Click(frame->CBConst);
    EXPECT_TRUE(frame->REScale->isEnabled());
    TypeInto(frame->REScale, u"2000"_s);
    EXPECT_EQ(scale->Scale(), 1000) << "bounded to the edit's range";
}

// The well element compares the Old copies with the stored values on 212: the frame copies them
// when it is filled, and only then.
TEST_F(WellFramesTest, HorizontalScaleKeepsTheValuesOfItsLastFillUntilItIsFilledAgain)
{
    TKClass_WellHorScale* scale = Well->WellHorScale();
    scale->SetScale(25);
    scale->SetUseConstantWide(true);
    scale->SetConstantWide(150);
    scale->SetBoreHolePercent(30);
    auto* frame = Open<TKFRM_WellHorScale>(scale);
    // Fills the frame explicitly, so the Old copies are certain to hold the four values set above.
    frame->SetupEdits();
    EXPECT_EQ(scale->OldScale, 25);
    EXPECT_TRUE(scale->OldUseConstantWide);
    EXPECT_EQ(scale->OldConstantWide, 150);
    EXPECT_EQ(scale->OldBoreHolePercent, 30);
    // Directly after a fill the copies equal the stored values, so the element finds no
    // difference.
    EXPECT_FALSE(WellElement->SetNewHorScale()) << "an unchanged scale needs no repaint";

    // 40 mm becomes 400 in the model while the copy stays at 150. If the edit moved the copy
    // along, the element would compare 400 with 400 and miss the change.
    TypeInto(frame->REConstWide, u"40"_s);
    EXPECT_EQ(scale->ConstantWide(), 400);
    EXPECT_EQ(scale->OldConstantWide, 150) << "the edit keeps the values the element compares with";
    Click(frame->CBConst);
    EXPECT_EQ(scale->OldUseConstantWide, true);
    TakeCodes();

    // The next fill takes over the edited values: the width of 400 and the switch that the click
    // turned off.
    frame->SetupEdits();
    EXPECT_EQ(scale->OldConstantWide, 400);
    EXPECT_FALSE(scale->OldUseConstantWide);
}

// ---------------------------------------------------------------------------------------------
// Graphics, lines and piezometers

TEST_F(WellFramesTest, GraphicOptionsWriteTheirSwitchesWithTheirCodes)
{
    // Every switch starts off, so a single click has to turn it on and the getter must then return
    // true.
    TKClass_WellGraphicOptions* options = Well->WellGraphicOptions();
    options->SetDrawColors(false);
    options->SetDrawCasingWall(false);
    options->SetDrawBorehole(false);
    options->SetDrawSpecialCasing(false);
    auto* frame = dynamic_cast<TKFRM_WellGraphic*>(SelectWellNode(options));
    ASSERT_NE(frame, nullptr);
    struct TRow {
        TKolvexCheckBox* Box;
        // A pointer to the getter lets one loop check four different properties, each row tying a
        // box to the value it must write.
        bool (TKClass_WellGraphicOptions::*Value)() const;
        qintptr Code;
    };
    const TRow rows[] = {
        {frame->CBDrawColors, &TKClass_WellGraphicOptions::DrawColors, 201},
        {frame->CBDrawCasingWall, &TKClass_WellGraphicOptions::DrawCasingWall, 201},
        {frame->CBDrawBorehole, &TKClass_WellGraphicOptions::DrawBorehole, 203},
        {frame->CBDrawSpecialCasing, &TKClass_WellGraphicOptions::DrawSpecialCasing, 203},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Box->objectName().toStdString());
        Click(row.Box);
        EXPECT_TRUE((options->*row.Value)());
        // One click posts one code, so the exact list is compared here.
        EXPECT_EQ(TakeCodes(), QList<qintptr>{row.Code});
    }

    // The shown and stored widths differ by one in both samples: a stored 0 appears as 1, and a
    // typed 50 is stored as 49.
    options->SetSignPenWidth(0);
    frame->SetupEdits();
    EXPECT_EQ(frame->EdWidth->Text(), u"1"_s);
    TypeInto(frame->EdWidth, u"50"_s);
    EXPECT_EQ(options->SignPenWidth(), 49);
    ExpectOnly(293);
}

// Choosing a type needs its libraries. When loading them fails, the stored type, the list
// selection and the codes must stay as if nothing had been chosen.
TEST_F(WellFramesTest, WellTranslationTypeIsStoredOnlyWhenItsLibrariesLoad)
{
    SetLoadedObject(2);
    WellElement->FrameObject = Element->FrameObject;
    TKClass_WellGraphicOptions* options = Well->WellGraphicOptions();
    options->SetWellTRC(0);
    auto* frame = Open<TKFRM_WellGraphic>(options);
    EXPECT_EQ(frame->CBL_TRC->currentIndex(), 0);
    // With type 0, the automatic entry, the label names the type currently in effect, here the one
    // of the loaded object 2.
    EXPECT_EQ(frame->LBSelNorm->Caption(), u"current:  NEN (nederlands) [2]"_s);

    Choose(frame->CBL_TRC, u"ÖNORM (österreichisch) [4]"_s);
    // The fixture collects the exception raised by the failed choice. The list is cleared, so that
    // this expected one is not mixed with later ones.
    ASSERT_EQ(Exceptions.size(), 1);
    Exceptions.clear();
    EXPECT_EQ(options->WellTRC(), 0);
    EXPECT_EQ(frame->CBL_TRC->currentIndex(), 0);
    EXPECT_TRUE(TakeCodes().isEmpty());

    Choose(frame->CBL_TRC, u"INT (english) [5]"_s);
    EXPECT_EQ(options->WellTRC(), 5);
    // An explicit choice makes the label empty, as there is no automatic type to name.
    EXPECT_EQ(frame->LBSelNorm->Caption(), QString());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203});

    // 99 is set directly in the model, past the check made when a user chooses. Refilling must
    // cope with it without replacing it.
    options->SetWellTRC(99);
    frame->SetupEdits();
    EXPECT_EQ(frame->CBL_TRC->currentIndex(), 0) << "a type not in the list shows the automatic entry";
    EXPECT_EQ(options->WellTRC(), 99) << "and is not overwritten";
}

// The outline frame holds two embedded line frames of different classes. Each must be bound to its
// own line object, since swapping the two would edit the wrong line while looking right.
TEST_F(WellFramesTest, OutlineLinesAreEmbeddedByNameAndBoundToTheirLines)
{
    TKClass_WellGraphicLines* lines = Well->WellGraphicOptions()->Lines();
    auto* frame = dynamic_cast<TKFRM_WellGraphicLines*>(SelectWellNode(lines));
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->SubFrameBLine, nullptr);
    ASSERT_NE(frame->SubFrameRLine, nullptr);
    EXPECT_EQ(frame->SubFrameBLine->FrameClassType(), FrameClassOf<TKFRM_BasicLineHorz>());
    EXPECT_EQ(frame->SubFrameRLine->FrameClassType(), FrameClassOf<TKFRM_BasicLineWide>());
    EXPECT_EQ(frame->SubFrameBLine->objectName(), u"SubFrameBLine"_s);
    EXPECT_EQ(frame->SubFrameRLine->objectName(), u"SubFrameRLine"_s);
    EXPECT_EQ(frame->SubFrameBLine->GetPropertyClassObject(), lines->BoreholeLineOptions());
    EXPECT_EQ(frame->SubFrameRLine->GetPropertyClassObject(), lines->CasingLineOptions());
    // The second label is placed from the real lower end of the first embedded frame, so the two
    // do not overlap whatever height that frame has.
    EXPECT_GT(frame->LBRLine->y(), frame->SubFrameBLine->BottomEnd()) << "the second line below the first frame";
}

TEST_F(WellFramesTest, PiezometerOffsetInMillimetresWithOneDecimal)
{
    TKClass_Piezometer* piezometer = Well->Piezometers()->Piezometer(2);
    ASSERT_NE(piezometer, nullptr);
    // The offset is stored in tenths of a millimetre: 15 appears as "1.5", and "-12.3" is stored
    // as -123.
    piezometer->SetPiezometerOffset(15);
    piezometer->SetDrawPiezometer(false);
    auto* frame = dynamic_cast<TKFRM_WellPiezo*>(SelectWellNode(piezometer));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EDAbst->Text(), u"1.5"_s);
    // Typing the text already shown must end at the same stored value, with nothing lost in
    // converting to a decimal and back.
    TypeInto(frame->EDAbst, u"1.5"_s);
    EXPECT_EQ(piezometer->PiezometerOffset(), 15);
    TypeInto(frame->EDAbst, u"-12.3"_s);
    EXPECT_EQ(piezometer->PiezometerOffset(), -123);
    ExpectOnly(201);
    // -300 mm would be -3000 tenths; the value is held at -2000, which is -200 mm.
    TypeInto(frame->EDAbst, u"-300"_s);
    EXPECT_EQ(piezometer->PiezometerOffset(), -2000) << "bounded to the edit's range";
    TakeCodes();
    Click(frame->CBDrawRT);
    EXPECT_TRUE(piezometer->DrawPiezometer());
    const QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    // The click takes the focus from the edit, which may post codes of its own first. Hence only
    // the last code is tied to the check box.
    EXPECT_EQ(codes.last(), 203);
    EXPECT_EQ(piezometer->PiezometerOffset(), -2000) << "leaving the edit keeps the bounded value";

    // Turned off first, so the click on the collection's frame has to turn it on.
    Well->Piezometers()->SetAutoOffsets(false);
    auto* all = dynamic_cast<TKFRM_WellPiezometers*>(SelectWellNode(Well->Piezometers()));
    ASSERT_NE(all, nullptr);
    Click(all->CBAutoRTDist);
    EXPECT_TRUE(Well->Piezometers()->AutoOffsets());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{201});
}

// ---------------------------------------------------------------------------------------------
// Data source

TEST_F(WellFramesTest, VersionTheObjectLacksIsShownAndKeptAndAutomaticClearsIt)
{
    // No loaded object is entered, so no versions are on offer. The list then holds the automatic
    // entry and the stored version, which is kept as an entry of its own.
    TKClass_WellSourceOptions* source = Well->WellSourceOptions();
    source->SetVersion(u"Ausbau 2"_s);
    auto* frame = dynamic_cast<TKFRM_WellDataSource*>(SelectWellNode(source));
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->CBSources->count(), 2);
    EXPECT_EQ(frame->CBSources->itemText(0), u"(Automatic)"_s);
    EXPECT_EQ(frame->CBSources->currentText(), u"Ausbau 2"_s);
    EXPECT_EQ(source->Version(), u"Ausbau 2"_s);
    EXPECT_FALSE(frame->Index.Spin->isEnabled()) << "not inside a multi-object frame";
    EXPECT_FALSE(frame->Index.Group->isEnabled());

    // The automatic choice is stored as an empty version name, not as the caption of the entry.
    Choose(frame->CBSources, u"(Automatic)"_s);
    EXPECT_EQ(source->Version(), QString());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203});
    // The entry must survive the automatic choice, otherwise the user could not return to the
    // earlier version.
    Choose(frame->CBSources, u"Ausbau 2"_s);
    EXPECT_EQ(source->Version(), u"Ausbau 2"_s) << "the kept entry names its version again";
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203});
}

// A list entry is a version name followed by an index in brackets. Only the last bracket is
// dropped, so "Messstelle [neu] [12]" gives "Messstelle [neu]". Text from a tab onwards is cut,
// and an entry without an index just loses its trailing blanks.
TEST(WellDataSourceEntryTest, VersionNameOfAListEntry)
{
    const struct {
        QString Entry;
        QString Name;
    } rows[] = {
        {u"Ausbau [3]"_s, u"Ausbau"_s},
        {u"Messstelle [neu] [12]"_s, u"Messstelle [neu]"_s},
        {u"Pegel\tbeschreibung [4]"_s, u"Pegel"_s},
        {u"Ohne Schluessel  "_s, u"Ohne Schluessel"_s},
    };
    for (const auto& row : rows)
        EXPECT_EQ(TKFRM_WellDataSource::EntryName(row.Entry), row.Name) << row.Entry.toStdString();
}

// ---------------------------------------------------------------------------------------------
// Table texts and texts

TEST_F(WellFramesTest, TextTagAlignmentIsOfferedForEveryTableButTheFilter)
{
    for (qsizetype i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        TKClass_WellTableText* text = TableText(i);
        auto* frame = dynamic_cast<TKFRM_WellTableText*>(SelectWellNode(text));
        ASSERT_NE(frame, nullptr);
        // The filter is recognised by its identity and not by its position, so the check does not
        // depend on the order of the tables.
        const bool filter = text == Well->WellText()->TextFilter();
        EXPECT_EQ(frame->GBAlign->isEnabled(), !filter);
        EXPECT_EQ(frame->RBARand->isEnabled(), !filter);
    }
    TKClass_WellTableText* text = TableText(0);
    // 7 is none of the offered alignments, so the frame falls back to the automatic button.
    text->SetTickAlign(7);
    auto* frame = Open<TKFRM_WellTableText>(text);
    EXPECT_TRUE(frame->RBAAuto->isChecked()) << "an unknown alignment shows automatic";
    // The two buttons store 2 and 1. The codes of both clicks are checked together at the end.
    Click(frame->RBARand);
    EXPECT_EQ(text->TickAlign(), 2);
    Click(frame->RBAMitte);
    EXPECT_EQ(text->TickAlign(), 1);
    ExpectOnly(203);
}

// The model separates macro lines with a carriage return, the memo with a line feed. The frame
// converts in both directions, and opening it must not rewrite the stored form.
TEST_F(WellFramesTest, TableTextMacroKeepsItsCarriageReturnsAndStandardReplacesIt)
{
    TKClass_WellTableText* text = TableText(1);
    // The user type is what makes the memo and the create button available; with the default type
    // both are disabled.
    text->SetTextType(wtmt_user);
    text->SetTextMacro(u"$TIEFE$\r$ART$"_s);
    auto* frame = Open<TKFRM_WellTableText>(text);
    EXPECT_EQ(frame->TextMemo->blockCount(), 2);
    EXPECT_EQ(frame->TextMemo->toPlainText(), u"$TIEFE$\n$ART$"_s);
    EXPECT_TRUE(frame->TextMemo->isEnabled());
    EXPECT_TRUE(frame->BTCreate->isEnabled());
    EXPECT_EQ(text->TextMacro(), u"$TIEFE$\r$ART$"_s);

    frame->TextMemo->setFocus();
    // The cursor goes to the end first, so that Return opens a third line after "$ART$" and does
    // not split an existing one.
    frame->TextMemo->moveCursor(QTextCursor::End);
    QTest::keyClick(frame->TextMemo, Qt::Key_Return);
    QTest::keyClicks(frame->TextMemo, u"$FILTER$  "_s);
    // The three memo lines are joined by one carriage return each, and the two blanks typed at the
    // end are dropped.
    EXPECT_EQ(text->TextMacro(), u"$TIEFE$\r$ART$\r$FILTER$"_s) << "single carriage returns, no trailing blanks";
    ExpectOnly(203);

    // Without a loaded object the standard macro is empty.
    Click(frame->RBDefault);
    EXPECT_EQ(text->TextType(), wtmt_default);
    EXPECT_EQ(text->TextMacro(), QString());
    EXPECT_EQ(frame->TextMemo->toPlainText(), QString());
    EXPECT_FALSE(frame->TextMemo->isEnabled());
    EXPECT_FALSE(frame->BTCreate->isEnabled());
    // Emptying the memo from code changes its text too. A single code shows that this change was
    // not handled as a user's edit.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203}) << "the memo shown under the in-setup flag";

    Click(frame->RBUser);
    EXPECT_EQ(text->TextType(), wtmt_user);
    EXPECT_TRUE(frame->TextMemo->isEnabled());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203});
    Click(frame->CBDrawText);
    // The starting state is not set by the test, so the model is compared with the box and not
    // with a fixed value.
    EXPECT_EQ(text->DrawText(), frame->CBDrawText->isChecked());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203});
}

// The absolute depth and angle switches depend on the depth being drawn, and the angle also on the
// group's scale. Code 203 is expected where the picture is recalculated, 202 for the other
// switches.
TEST_F(WellFramesTest, WellTextSwitchesFollowTheDepthAndTheGroupsInclination)
{
    TKClass_WellText* text = Well->WellText();
    TKClass_WellTextOptions* options = text->WellTextOptions();
    options->SetDrawDepth(false);
    options->SetUseObjectAngle(false);
    auto* frame = dynamic_cast<TKFRM_WellText*>(SelectWellNode(text));
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->SubFrameFont, nullptr);
    EXPECT_EQ(frame->SubFrameFont->FrameClassType(), FrameClassOf<TKFRM_FontBasic>());
    EXPECT_EQ(frame->SubFrameFont->GetPropertyClassObject(), text->Schriftart());
    // With the depth off, both switches that refine it are disabled; the next click has to enable
    // them at once, without a refill.
    EXPECT_FALSE(frame->CBDepthAbs->isEnabled());
    EXPECT_FALSE(frame->CBAngle->isEnabled());

    Click(frame->CBDepth);
    EXPECT_TRUE(options->DrawDepth());
    EXPECT_TRUE(frame->CBDepthAbs->isEnabled());
    EXPECT_TRUE(frame->CBAngle->isEnabled());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});
    Click(frame->CBAngle);
    EXPECT_TRUE(options->UseObjectAngle());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203}) << "the well's inclination recalculates the picture";
    Click(frame->CBDepthAbs);
    EXPECT_TRUE(options->AbsoluteDepth());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});
    Click(frame->CBData);
    EXPECT_EQ(options->DrawData(), frame->CBData->isChecked());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202});

    // A type that cannot be loaded is stored all the same: texts need no libraries.
    Choose(frame->CBL_TRC, u"ÖNORM (österreichisch) [4]"_s);
    // The same entry is refused by the graphic frame when its libraries fail to load; here the 4
    // is stored and no exception is raised.
    EXPECT_EQ(options->TextTRC(), 4);
    EXPECT_TRUE(Exceptions.isEmpty());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203});

    // The group draws inclined depths: the switch is shown on and cannot be changed.
    options->SetUseObjectAngle(false);
    TKOwned<TKClass_ScaleParams> scale = TK_Kolvex::CreateRoot<TKClass_ScaleParams>();
    scale->SetUseAngleInGraphic(true);
    WellElement->Scale = scale.get();
    // The scale was entered behind the frame's back, so the frame has to be filled again to take
    // notice of it.
    frame->SetupEdits();
    EXPECT_TRUE(frame->CBAngle->isChecked());
    EXPECT_FALSE(frame->CBAngle->isEnabled());
    EXPECT_FALSE(options->UseObjectAngle()) << "showing it writes nothing";
    EXPECT_TRUE(TakeCodes().isEmpty());
    // The scale is a local object and ends with this test, while the element is still used in
    // TearDown. The pointer is therefore cleared first.
    WellElement->Scale = nullptr;
}

TEST_F(WellFramesTest, HelpPicturesShowTheSampleValuesWithoutAModel)
{
    // The frames are opened without an object, so filling must cope with null, and the values
    // compared come from the help mode. The static cast relies on OpenFrame creating the class it
    // is given.
    auto* scale = static_cast<TKFRM_WellHorScale*>(OpenFrame(FrameClassOf<TKFRM_WellHorScale>(), nullptr));
    scale->SetHelpCtrlClassMode(1);
    EXPECT_EQ(scale->REScale->Text(), u"10"_s);
    EXPECT_EQ(scale->REConstWide->Text(), u"20"_s);
    EXPECT_EQ(scale->EdPerc->Text(), u"0"_s);

    auto* text = static_cast<TKFRM_WellTableText*>(OpenFrame(FrameClassOf<TKFRM_WellTableText>(), nullptr));
    text->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(text->CBDrawText->isChecked());
    EXPECT_TRUE(text->RBDefault->isChecked());
    EXPECT_EQ(text->TextMemo->toPlainText(), u"$MACRO$"_s);
    // The sample shows the default type, so the memo is disabled just as it is with a real object
    // of that type.
    EXPECT_FALSE(text->TextMemo->isEnabled());
    EXPECT_TRUE(text->RBAAuto->isChecked());

    auto* graphic = static_cast<TKFRM_WellGraphic*>(OpenFrame(FrameClassOf<TKFRM_WellGraphic>(), nullptr));
    graphic->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(graphic->CBDrawColors->isChecked());
    EXPECT_TRUE(graphic->CBDrawBorehole->isChecked());
    EXPECT_TRUE(graphic->CBDrawSpecialCasing->isChecked());
    EXPECT_FALSE(graphic->CBDrawCasingWall->isChecked());
    // Taken once at the end, so it covers the opening and the help mode of the three frames
    // together.
    EXPECT_TRUE(TakeCodes().isEmpty());
}

} // namespace
} // namespace WellFrames_test
