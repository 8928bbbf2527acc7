// Map frames: their defaults and the label flags that follow their older pairs, the previous
// version's frame, the frame class by place, and the frames they make through the element
// collection's frame drawing: borders, grid steps, series limits, label sides, alignments and
// hemispheres.
#include "graphics/siteplans/TK_SitePlanFrame.h"

#include "core/legacy/KL3_Sections.h"
#include "core/messages/EKolvexError.h"
#include "graphics/document/TK_DrawVarPicture.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicObjects_Factory.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/siteplans/GraphicsSitePlansStart.h"
#include "graphics/siteplans/TK_EGIS_MapLayout.h"
#include "tests/graphics/siteplans/SitePlans_fixture.h"

#include <QtCore/QRegularExpression>

#include <array>

namespace TK_SitePlanFrame_test {
namespace {

using Qt::StringLiterals::operator""_s;

// Checks map frames in two ways: by reading the properties of a frame object, and by drawing the
// frame and comparing the resulting elements as short text lines. A drawing test calls PlainFrame
// to switch everything off, turns on what it wants to see, then calls Draw. Draw turns the frame
// into a settings record through the installed hook and hands that record to the element
// collection, so a wrong line can come from either step. The expected lists fix the order of the
// elements as well as their positions: what belongs to y values comes before what belongs to x
// values.
class SitePlanFrameTest : public SitePlansFixture {
protected:
    void SetUp() override
    {
        // The base runs first because it registers the site-plan classes and installs the hook
        // that the two objects below and Draw rely on.
        SitePlansFixture::SetUp();
        Objects = TK_Kolvex::CreateRoot<TKClass_GraphicObjects>();
        Frame = TK_Kolvex::CreateRoot<TKClass_SitePlanFrame>();
    }
    void TearDown() override
    {
        // Both objects go before the base tears down, the reverse of the order in SetUp.
        Frame.reset();
        Objects.reset();
        SitePlansFixture::TearDown();
    }
    // Borders off, no grid lines, no labels, distance 1000, decimals 0.
    void PlainFrame()
    {
        // Distance, decimals, offsets and the division settings are not touched here, so a test
        // that changed them and calls this again still has its own values.
        TKClass_SitePlanBorders* borders = Frame->Borders();
        borders->SetDrawLeft(false);
        borders->SetDrawRight(false);
        borders->SetDrawTop(false);
        borders->SetDrawBottom(false);
        Frame->Grid()->SetDrawHorizontal(false);
        Frame->Grid()->SetDrawVertical(false);
        TKClass_SitePlanGridText* texts = Frame->GridText();
        // Idents 1 to 14 cover the older pairs as well as the single flags 7 to 14. The two
        // skipped idents are the decimals and the font, which are not booleans.
        for (quint8 ident = 1; ident <= 14; ++ident)
            if (ident != TKClass_SitePlanGridText::PropDecimals && ident != TKClass_SitePlanGridText::ObjFont)
                texts->SetPVBoolean(ident, false);
    }
    // The frame drawn through the installed record over the extent, at scale 10000, factor 1,
    // on a map of width x height at (x, y).
    QStringList Draw(double minX, double maxX, double minY, double maxY, bool south = false, qint32 x = 0,
                     qint32 y = 0, qint32 width = 1000, qint32 height = 1000)
    {
        // Draw can run several times in one test; without this the elements of the previous
        // drawing would stay in the returned list.
        Objects->FreeAll();
        TKL_SitePlanFrameSettings settings;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns a list.
        EXPECT_TRUE(GetSitePlanFrameSettings(Frame.get(), settings));
        Objects->AddSitePlanFrame(settings, 3, minX, maxX, minY, maxY, 10000, 1.0, south, x, y, width, height,
                                  settings.FrameOffsetX, settings.FrameOffsetY);
        return Shapes(*Objects);
    }

    // Keeps the elements of the last Draw, so a test can still inspect them after the call, as the
    // anchor check does.
    TKOwned<TKClass_GraphicObjects> Objects;
    TKOwned<TKClass_SitePlanFrame> Frame;
};

TEST_F(SitePlanFrameTest, NewFrameDefaults)
{
    const TKClass_SitePlanBorders* borders = Frame->Borders();
    EXPECT_TRUE(borders->DrawLeft() && borders->DrawRight() && borders->DrawTop() && borders->DrawBottom());
    // Checked before the comparison below, which two null pointers would also pass.
    ASSERT_NE(Frame->BorderLine(), nullptr);
    // The frame's accessor gives the very object the borders part holds, so a change through one
    // is seen through the other.
    EXPECT_EQ(Frame->BorderLine(), borders->BorderLine());
    const TKClass_SitePlanGrid* grid = Frame->Grid();
    EXPECT_TRUE(grid->DrawHorizontal());
    EXPECT_TRUE(grid->DrawVertical());
    EXPECT_EQ(grid->Distance(), 1000.0);
    EXPECT_FALSE(grid->FixedDivisions());
    EXPECT_EQ(grid->Divisions(), 5);
    EXPECT_EQ(Frame->GridLine(), grid->GridLine());
    const TKClass_SitePlanGridText* texts = Frame->GridText();
    EXPECT_TRUE(texts->SideTexts());
    EXPECT_TRUE(texts->TopBottomTexts());
    EXPECT_EQ(texts->Decimals(), 0);
    EXPECT_FALSE(texts->SideRotate());
    EXPECT_FALSE(texts->TopBottomRotate());
    EXPECT_EQ(Frame->Font(), texts->Font());
    EXPECT_EQ(Frame->OffsetX(), 0);
    EXPECT_EQ(Frame->OffsetY(), 0);
    // Sort ids 1 to 3 and the names of the parts.
    EXPECT_EQ(borders->SortID, 1);
    EXPECT_EQ(grid->SortID, 2);
    EXPECT_EQ(texts->SortID, 3);
    EXPECT_EQ(Frame->UserClassName(), u"Map frame"_s);
    EXPECT_EQ(borders->UserClassName(), u"Outline"_s);
    EXPECT_EQ(grid->UserClassName(), u"Grid"_s);
    EXPECT_EQ(texts->UserClassName(), u"Text"_s);
    // The frames collection: all buttons, change 201, no minimum.
    const TKOwned<TKClass_SitePlanFrames> frames = TK_Kolvex::CreateRoot<TKClass_SitePlanFrames>();
    // Filled in by the collection itself, which describes here what it may hold and how it is
    // edited.
    TCollectionOptions options;
    frames->GetCollectionClassInfo(options);
    EXPECT_EQ(options.CollectionFrameOption, TCollectionFrameOptions(tcfb_allbuttons));
    EXPECT_EQ(options.CollectionClass, ClassOf<TKClass_SitePlanFrame>());
    EXPECT_EQ(options.PropsMsg, 201);
    EXPECT_EQ(options.MinItemCount, 0);
    EXPECT_EQ(frames->Count(), 0);
}

// Properties 7 to 14 take their older pair's value when newly declared, and keep a stored value.
TEST_F(SitePlanFrameTest, LabelFlagsFollowTheirOlderPairsOnlyWhenNewlyDeclared)
{
    using GT = TKClass_SitePlanGridText;
    // One ident from each of the four groups: top and bottom labels, their rotation, side labels,
    // their rotation. The 0 for the decimals means that a property has no older pair.
    EXPECT_EQ(GT::OlderPairOf(GT::PropTopGridText), GT::PropTopBottomTexts);
    EXPECT_EQ(GT::OlderPairOf(GT::PropBottomGridTextRotate), GT::PropTopBottomRotate);
    EXPECT_EQ(GT::OlderPairOf(GT::PropLeftGridText), GT::PropSideTexts);
    EXPECT_EQ(GT::OlderPairOf(GT::PropRightGridTextRotate), GT::PropSideRotate);
    EXPECT_EQ(GT::OlderPairOf(GT::PropDecimals), 0);
    struct Row {
        const char* Name;
        bool DropNewFlags;   // the stream was written before 7 to 14 existed
        // The values given to the four older pairs before the object is written.
        bool Sides, TopBottom, SideRotate, TopBottomRotate;
        bool NewFlagsInverted;   // the stored 7 to 14 differ from their pairs
        // 7 to 14 after loading.
        std::array<bool, 8> Expected;
    };
    // Expected starts at property 7, with label and rotation alternating for top, bottom, left and
    // right. In the first row the top and bottom labels are on and the rest off, so only 7 and 9
    // come out true. In the last row the same pairs are stored with inverted flags: 7 is the
    // opposite of true, 8 the opposite of false, and so on. A load that copied the pairs again
    // would fail there.
    const Row rows[] = {
        {"old stream, sides off", true, false, true, false, false, false,
         {true, false, true, false, false, false, false, false}},
        {"old stream, rotations on", true, true, false, true, true, false,
         {false, true, false, true, true, true, true, true}},
        {"stream with every flag", false, false, true, false, false, true,
         {false, true, false, true, true, true, true, true}},
    };
    for (const Row& row : rows) {
        TKOwned<GT> texts = TK_Kolvex::CreateRoot<GT>();
        texts->SetSideTexts(row.Sides);
        texts->SetTopBottomTexts(row.TopBottom);
        texts->SetSideRotate(row.SideRotate);
        texts->SetTopBottomRotate(row.TopBottomRotate);
        // Runs after the pairs are set, since each flag is derived from the current value of its
        // pair.
        for (quint8 ident = GT::PropTopGridText; ident <= GT::PropRightGridTextRotate; ++ident) {
            const bool pair = texts->GetPVBoolean(GT::OlderPairOf(ident));
            texts->SetPVBoolean(ident, row.NewFlagsInverted ? !pair : pair);
            // A freed property is left out of the record, so loading has to declare it anew, and
            // that is when it takes its pair's value.
            if (row.DropNewFlags)
                texts->FreeObject(ident);
        }
        // With keep false the record is taken by the registered class, whose loading rules are
        // under test; a kept object would not apply them.
        TKOwned<TK_Kolvex> loaded = FromRecord(Record(*texts), nullptr, false);
        for (quint8 ident = GT::PropTopGridText; ident <= GT::PropRightGridTextRotate; ++ident)
            EXPECT_EQ(loaded->GetPVBoolean(ident), row.Expected[ident - GT::PropTopGridText])
                << row.Name << " property " << int(ident);
    }
    // A new object: 7, 9, 11, 13 from the labels on, 8, 10, 12, 14 from the rotations off.
    const TKOwned<GT> fresh = TK_Kolvex::CreateRoot<GT>();
    // Odd idents are the labels and even ones the rotations, so the parity alone gives the
    // expected default.
    for (quint8 ident = GT::PropTopGridText; ident <= GT::PropRightGridTextRotate; ++ident)
        EXPECT_EQ(fresh->GetPVBoolean(ident), ident % 2 == 1) << int(ident);
}

TEST_F(SitePlanFrameTest, PreviousVersionFrame)
{
    TKLP_LPRahmDef old;
    // Index 0 is left and index 2 is top, in the order left, right, top, bottom. Right and bottom
    // are not set and are expected to come out off.
    old.RahmDraw[0] = true;
    old.RahmDraw[2] = true;
    old.RahmLineP.PenInd = 2;
    old.RahmLineP.PenColor = 0x0000FF;
    // Index 1 is the vertical grid; index 0, the horizontal one, is expected off.
    old.GittDraw[1] = true;
    old.GittStep = 250.0;
    old.GittLineP.PenInd = 3;
    old.GittLineP.PenWidth = 2;
    // Index 0 stands for both sides, index 1 for top and bottom. Each must reach the older pair
    // and also its two single flags.
    old.TextDraw[0] = false;
    old.TextDraw[1] = true;
    old.TextKomma = 2;
    // A height of -16 is expected as font size 12, which is 16 * 72 / 96. The weight of 700 below
    // is expected as bold.
    old.TextFontP.lfHeight = -16;
    old.TextFontP.lfWeight = 700;
    old.TextFontC = 0x00FF00;
    // The target is a new frame with borders, grid and labels on, so the values expected false
    // below prove that the conversion overwrites the defaults.
    Frame->CONV3TO5(old);
    const TKClass_SitePlanBorders* borders = Frame->Borders();
    EXPECT_TRUE(borders->DrawLeft());
    EXPECT_FALSE(borders->DrawRight());
    EXPECT_TRUE(borders->DrawTop());
    EXPECT_FALSE(borders->DrawBottom());
    EXPECT_EQ(Frame->BorderLine()->Style(), 2);
    EXPECT_EQ(Frame->BorderLine()->Color(), 0x0000FF);
    EXPECT_FALSE(Frame->Grid()->DrawHorizontal());
    EXPECT_TRUE(Frame->Grid()->DrawVertical());
    EXPECT_EQ(Frame->Grid()->Distance(), 250.0);
    EXPECT_EQ(Frame->GridLine()->Style(), 3);
    EXPECT_EQ(Frame->GridLine()->Width(), 2);
    const TKClass_SitePlanGridText* texts = Frame->GridText();
    EXPECT_FALSE(texts->SideTexts());
    EXPECT_FALSE(texts->LeftGridText());
    EXPECT_FALSE(texts->RightGridText());
    EXPECT_TRUE(texts->TopBottomTexts());
    EXPECT_TRUE(texts->TopGridText());
    EXPECT_TRUE(texts->BottomGridText());
    EXPECT_EQ(texts->Decimals(), 2);
    EXPECT_EQ(Frame->Font()->FontSize(), 12);
    EXPECT_TRUE(Frame->Font()->FontBold());
    EXPECT_EQ(Frame->Font()->FontColor(), 0x00FF00);
}

TEST_F(SitePlanFrameTest, FrameClassInsideAndOutsideAMapLayout)
{
    // Both checks pass a null argument, so the different answers come from where the frame sits:
    // this one has no parent, the one below is inside a layout's frames.
    EXPECT_EQ(Frame->GetFrameClass(nullptr), ClassOf<TKClass_SitePlanFrame>());
    const TKOwned<TKClass_EGIS_MapLayout> layout = TK_Kolvex::CreateRoot<TKClass_EGIS_MapLayout>();
    TKClass_SitePlanFrame* inLayout =
        ObjectAs<TKClass_SitePlanFrame>(layout->Frames()->AddClassToCollection(ClassOf<TKClass_SitePlanFrame>()));
    ASSERT_NE(inLayout, nullptr);
    EXPECT_EQ(inLayout->GetFrameClass(nullptr), ClassOf<TKFrame_SitePlanFrameOffset>());
}

// The record the element collection's drawing receives, and the hook's answers.
TEST_F(SitePlanFrameTest, FrameRecordFromTheFrame)
{
    // The values differ from a new frame's defaults, so a setting that is not carried over into
    // the record shows up.
    Frame->SetOffsetX(30);
    Frame->SetOffsetY(-4);
    Frame->Borders()->SetDrawRight(false);
    Frame->Grid()->SetFixedDivisions(true);
    Frame->Grid()->SetDivisions(7);
    Frame->Grid()->SetDistance(250);
    Frame->GridText()->SetDecimals(2);
    // Only the single flag is cleared while the older pair for the sides stays on. The record must
    // therefore take its label settings from the single flags, leaving the right label on.
    Frame->GridText()->SetLeftGridText(false);
    Frame->GridText()->SetBottomGridTextRotate(true);
    TKL_SitePlanFrameSettings settings;
    ASSERT_TRUE(GetSitePlanFrameSettings(Frame.get(), settings));
    EXPECT_TRUE(settings.DrawLeftBorder && settings.DrawTopBorder && settings.DrawBottomBorder);
    EXPECT_FALSE(settings.DrawRightBorder);
    // The record points at the frame's own line, and likewise at its grid line and font, so the
    // frame must outlive any use of the record.
    EXPECT_EQ(settings.BorderLine, Frame->BorderLine());
    EXPECT_TRUE(settings.DrawHorizontalGrid && settings.DrawVerticalGrid);
    EXPECT_EQ(settings.GridStep, 250.0);
    EXPECT_EQ(settings.GridLine, Frame->GridLine());
    // The record carries both the step of 250 and the count of 7; this flag tells the drawing to
    // use the count.
    EXPECT_TRUE(settings.UseStepCount);
    EXPECT_EQ(settings.StepCount, 7);
    EXPECT_EQ(settings.TextDecimals, 2);
    EXPECT_EQ(settings.Font, Frame->Font());
    EXPECT_TRUE(settings.TopGridText && settings.BottomGridText && settings.RightGridText);
    EXPECT_FALSE(settings.LeftGridText);
    EXPECT_TRUE(settings.BottomGridTextRotate);
    EXPECT_FALSE(settings.TopGridTextRotate || settings.LeftGridTextRotate || settings.RightGridTextRotate);
    EXPECT_EQ(settings.FrameOffsetX, 30);
    EXPECT_EQ(settings.FrameOffsetY, -4);
    // Another object, or nothing installed: no record, the given one unchanged.
    const TKOwned<TKClass_Line> line = TK_Kolvex::CreateRoot<TKClass_Line>();
    TKL_SitePlanFrameSettings untouched;
    // A marker value: if a refused call wrote into the record, it would no longer be 77.
    untouched.GridStep = 77;
    EXPECT_FALSE(GetSitePlanFrameSettings(line.get(), untouched));
    EXPECT_EQ(untouched.GridStep, 77);
    // From here until the install below, even a real frame gets no record. The checks between are
    // EXPECT, so a failure does not skip the reinstall.
    RemoveGraphicsSitePlansServices();
    EXPECT_FALSE(GetSitePlanFrameSettings(Frame.get(), untouched));
    EXPECT_EQ(untouched.GridStep, 77);
    InstallGraphicsSitePlansServices();
}

// The grid step, the series limits and the grid line and label rules.
TEST_F(SitePlanFrameTest, GridStepsAndSeries)
{
    PlainFrame();
    TKClass_SitePlanGrid* grid = Frame->Grid();
    // Four fixed divisions over 0..1000 x 0..600: g = min(250, 150) = 150.
    grid->SetDrawHorizontal(true);
    grid->SetDrawVertical(true);
    grid->SetFixedDivisions(true);
    grid->SetDivisions(4);
    // The map is 1000 x 600 for an extent of the same size, so one unit is one paper unit, but
    // paper y runs downwards: value 150 lies at 600 - 150 = 450. Values on the limits 0 and 600
    // get no line.
    EXPECT_EQ(Draw(0, 1000, 0, 600, false, 0, 0, 1000, 600),
              (QStringList{u"L 0 450 1000 0"_s, u"L 0 300 1000 0"_s, u"L 0 150 1000 0"_s, u"L 150 0 0 600"_s,
                           u"L 300 0 0 600"_s, u"L 450 0 0 600"_s, u"L 600 0 0 600"_s, u"L 750 0 0 600"_s,
                           u"L 900 0 0 600"_s}));
    // No divisions: the borders only, whatever the labels say.
    grid->SetDivisions(0);
    // Borders are turned on so that the result is not empty, and labels are turned on to show that
    // they vanish together with the grid.
    Frame->Borders()->SetDrawTop(true);
    Frame->Borders()->SetDrawLeft(true);
    Frame->GridText()->SetLeftGridText(true);
    Frame->GridText()->SetBottomGridText(true);
    EXPECT_EQ(Draw(0, 1000, 0, 600, false, 0, 0, 1000, 600), (QStringList{u"L 0 0 1000 0"_s, u"L 0 0 0 600"_s}));
    PlainFrame();
    // A distance of 1 over 1000 (1000 steps) draws nothing that way; 400 steps north still do.
    grid->SetFixedDivisions(false);
    // The step now comes from the distance, so fixed divisions had to be switched off first;
    // PlainFrame does not do it.
    grid->SetDistance(1);
    grid->SetDrawHorizontal(true);
    grid->SetDrawVertical(true);
    Frame->GridText()->SetBottomGridText(true);
    const QStringList many = Draw(0, 1000, 0, 400, false, 0, 0, 1000, 400);
    // Vertical lines would start at the top edge and be 400 long. Bottom labels are on too, so the
    // next check shows that an overlong series loses its labels as well as its lines.
    EXPECT_EQ(many.filter(QRegularExpression(u"^L \\d+ 0 0 400$"_s)).size(), 0);
    EXPECT_EQ(many.filter(QRegularExpression(u"^T "_s)).size(), 0);
    // Values 1 to 399 get a line, while 0 and 400 lie on the limits.
    EXPECT_EQ(many.filter(QRegularExpression(u"^L 0 \\d+ 1000 0$"_s)).size(), 399);
    // A value on min y gets its label and tick but no grid line; so does the one on max y.
    PlainFrame();
    grid->SetDistance(500);
    grid->SetDrawHorizontal(true);
    Frame->GridText()->SetLeftGridText(true);
    Frame->SetOffsetX(10);
    Frame->SetOffsetY(10);
    // The map starts at 100 and the frame offset is 10, so a tick of length 20 runs from 100 - 10
    // - 20 = 70 to 90, leaving a gap of 10 before the map. Only the value 500 has a grid line, and
    // it comes before its tick and label.
    EXPECT_EQ(Draw(0, 1000, 0, 1000, false, 100, 100),
              (QStringList{u"L 70 1100 20 0"_s, u"T 10 0 '0'"_s, u"L 100 600 1000 0"_s, u"L 70 600 20 0"_s,
                           u"T 2 0 '500'"_s, u"L 70 100 20 0"_s, u"T 2 0 '1000'"_s}));
}

// Every side's ticks and alignment words, upright and rotated; labels with grid lines off.
TEST_F(SitePlanFrameTest, LabelSidesAlignmentsAndRotation)
{
    // The distance is still the default 1000, so each side has just the values 0 and 1000. Each y
    // value gives its left tick and label, then the right ones; each x value gives the top ones,
    // then the bottom ones. Ticks are 20 long and lie outside the map.
    const QStringList upright = {
        u"L -20 1000 20 0"_s, u"T 10 0 '0'"_s,    u"L 1000 1000 20 0"_s, u"T 8 0 '0'"_s,
        u"L -20 0 20 0"_s,    u"T 2 0 '1000'"_s,  u"L 1000 0 20 0"_s,    u"T 0 0 '1000'"_s,
        u"L 0 -20 0 20"_s,    u"T 14 0 '0'"_s,    u"L 0 1000 0 20"_s,    u"T 6 0 '0'"_s,
        u"L 1000 -20 0 20"_s, u"T 14 0 '1000'"_s, u"L 1000 1000 0 20"_s, u"T 6 0 '1000'"_s,
    };
    // Rotation leaves the ticks where they are and changes only the alignment word and the angle.
    // The lowest side labels no longer have a word of their own: both left labels have 14, where
    // the upright ones have 10 and 2.
    const QStringList rotated = {
        u"L -20 1000 20 0"_s, u"T 14 900 '0'"_s,    u"L 1000 1000 20 0"_s, u"T 6 900 '0'"_s,
        u"L -20 0 20 0"_s,    u"T 14 900 '1000'"_s, u"L 1000 0 20 0"_s,    u"T 6 900 '1000'"_s,
        u"L 0 -20 0 20"_s,    u"T 8 900 '0'"_s,     u"L 0 1000 0 20"_s,    u"T 10 900 '0'"_s,
        u"L 1000 -20 0 20"_s, u"T 8 900 '1000'"_s,  u"L 1000 1000 0 20"_s, u"T 10 900 '1000'"_s,
    };
    for (const bool rotate : {false, true}) {
        PlainFrame();
        TKClass_SitePlanGridText* texts = Frame->GridText();
        // Labels (odd idents) are on in both rounds; rotations (even idents) follow the loop
        // variable.
        for (quint8 ident = TKClass_SitePlanGridText::PropTopGridText;
             ident <= TKClass_SitePlanGridText::PropRightGridTextRotate; ++ident)
            texts->SetPVBoolean(ident, ident % 2 == 1 || rotate);
        EXPECT_EQ(Draw(0, 1000, 0, 1000), rotate ? rotated : upright) << rotate;
    }
    // The upright labels stand at the outer ends of their ticks.
    PlainFrame();
    // Steps by two to reach only the labels; PlainFrame has just switched the rotations off.
    for (quint8 ident = TKClass_SitePlanGridText::PropTopGridText;
         ident <= TKClass_SitePlanGridText::PropRightGridTextRotate; ident += 2)
        Frame->GridText()->SetPVBoolean(ident, true);
    // The returned list is not needed here; the anchors are read from the elements left in
    // Objects.
    Draw(0, 1000, 0, 1000);
    // In drawing order: left and right for y 0, the same for y 1000, then top and bottom for x 0
    // and for x 1000.
    const QPoint anchors[] = {{-20, 1000}, {1020, 1000}, {-20, 0}, {1020, 0},
                              {0, -20},    {0, 1020},    {1000, -20}, {1000, 1020}};
    for (qsizetype i = 0; i < 8; ++i) {
        // Each label follows its tick, so label i is element 2 * i + 1.
        const QPoint anchor = TextAnchor(*Objects, 2 * i + 1);
        EXPECT_LE(qAbs(anchor.x() - anchors[i].x()), 1) << i;
        EXPECT_LE(qAbs(anchor.y() - anchors[i].y()), 1) << i;
    }
}

// In the southern hemisphere the side labels count down from max y; x labels never mirror.
TEST_F(SitePlanFrameTest, SouthernHemisphereMirrorsTheSideLabels)
{
    PlainFrame();
    Frame->Grid()->SetDistance(500);
    Frame->GridText()->SetLeftGridText(true);
    Frame->GridText()->SetBottomGridText(true);
    // Only the text is mirrored: the point for y 0 stays at the bottom of the map but reads 1000 -
    // 0 = 1000, and 500 stays 500. The alignment word goes with the position, so the lowest label
    // keeps 10.
    const QStringList expected = {
        u"L -20 1000 20 0"_s, u"T 10 0 '1000'"_s, u"L -20 500 20 0"_s, u"T 2 0 '500'"_s,
        u"L -20 0 20 0"_s,    u"T 2 0 '0'"_s,     u"L 0 1000 0 20"_s,  u"T 6 0 '0'"_s,
        u"L 500 1000 0 20"_s, u"T 6 0 '500'"_s,   u"L 1000 1000 0 20"_s, u"T 6 0 '1000'"_s,
    };
    EXPECT_EQ(Draw(0, 1000, 0, 1000, true), expected);
}

// A variable picture's map layout gets a frame without grid lines and labels.
TEST_F(SitePlanFrameTest, SingleFrameOfAVariablePicture)
{
    const TKOwned<TKClass_DrawVarPicture> picture = TK_Kolvex::CreateRoot<TKClass_DrawVarPicture>();
    auto* layout = picture->GetObjectAs<TKClass_EGIS_MapLayout>(TKClass_DrawVarPicture::ObjEGISMapLayout);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->Frames()->Count(), 0);
    picture->EGIS_AddSingleFrame();
    // Fatal, because the frame at index 0 is read next.
    ASSERT_EQ(layout->Frames()->Count(), 1);
    const TKClass_SitePlanFrame* frame = layout->Frames()->Frame(0);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->Borders()->DrawLeft() && frame->Borders()->DrawBottom());
    EXPECT_FALSE(frame->Grid()->DrawHorizontal());
    EXPECT_FALSE(frame->Grid()->DrawVertical());
    const TKClass_SitePlanGridText* texts = frame->GridText();
    EXPECT_FALSE(texts->TopGridText() || texts->BottomGridText() || texts->LeftGridText() || texts->RightGridText());
    // The older pairs are off too, not just the single flags that the drawing uses.
    EXPECT_FALSE(texts->SideTexts() || texts->TopBottomTexts());
    EXPECT_EQ(frame->GetFrameClass(nullptr), ClassOf<TKFrame_SitePlanFrameOffset>());
}

// A map layout document: the page, its frame, the picture with its archive source and extent
// mode, and the frame of the map.
TEST_F(SitePlanFrameTest, PrepareFormatLayout)
{
    // Both modes are built from scratch, as only the user centre setting may differ between them.
    for (const bool userCenter : {false, true}) {
        const TKOwned<TKClass_Graphic> document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        TKClass_GraphicElementar* element =
            document->EGIS_PrepareFormatLayout(2970, 2100, userCenter, u"Site map A4"_s);
        auto* picture = ObjectAs<TKClass_DrawVarPicture>(element);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(document->GetPageSizeX(), 2970);
        EXPECT_EQ(document->GetPageSizeY(), 2100);
        EXPECT_EQ(document->Description(), u"Site map A4"_s);
        ASSERT_EQ(document->GetGraphicObjects()->Count(), 1);
        auto* frame = ObjectAs<TKClass_SObjectFrame>(document->GetGraphicObjects()->Element(0));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->Basic()->XWide(), 2970);
        EXPECT_EQ(frame->Basic()->YWide(), 2100);
        // The picture is not a direct element of the document: it sits in the group of the outer
        // frame, which is the document's single element.
        EXPECT_EQ(picture->ParentKolvex, frame->GroupObjects());
        EXPECT_EQ(picture->Basic()->XPos(), 200);
        EXPECT_EQ(picture->Basic()->YPos(), 200);
        // The picture keeps a margin of 200 on every side: 2970 - 2 * 200 = 2570 wide and 2100 - 2
        // * 200 = 1700 high.
        EXPECT_EQ(picture->Basic()->XWide(), 2570);
        EXPECT_EQ(picture->Basic()->YWide(), 1700);
        const TKClass_PictureDataSource* source = picture->GetPicture()->PictureDataSource();
        EXPECT_EQ(source->PictureType(), gpt_adc);
        EXPECT_EQ(source->VarPictureSource(), gvps_adc);
        EXPECT_EQ(source->PictureSourceMacro(), u"Map"_s);
        auto* layout = picture->GetObjectAs<TKClass_EGIS_MapLayout>(TKClass_DrawVarPicture::ObjEGISMapLayout);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->Extent()->UserCenter(), userCenter);
        // The extent mode stays off in both rounds; the argument only reaches the centre mode.
        EXPECT_FALSE(layout->Extent()->UserExtent());
        EXPECT_EQ(layout->Frames()->Count(), 1);
    }
}

} // namespace
} // namespace TK_SitePlanFrame_test
