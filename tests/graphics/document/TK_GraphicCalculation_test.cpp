// The document's calculation after loading and on demand, its page count and active page, the
// page-size change asked of every element, the drawing of the whole page stretched into a
// rectangle of a 96-dpi image, the page geometry as tables, the version names of its frames and
// its drawing as a model object.
#include "graphics/document/TK_Graphic.h"

#include "graphics/document/KolvexDrawOptions.h"
#include "graphics/document/KolvexGraphicOutput.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_SObjectFrame.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/document/DocumentOutput_fixture.h"
#include "tests/graphics/document/ElementCalculation_fixture.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"
#include "tests/graphics/primitives/DrawImage_fixture.h"

#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace TK_GraphicCalculation_test {
namespace {

using namespace DrawImage_fixture;

// A column that notes whether its document was in its first calculation while it calculated,
// and answers the version names of the data it draws.
class TKClass_CalcProbeColumn : public TKClass_KindColumn {
    TK_DECLARE_CLASS(TKClass_CalcProbeColumn, TKClass_KindColumn)
public:
    // InPrimaryCalc is noted before the inherited calculation, which throws when Fail is set, so a
    // failing run still leaves an entry. FirstCalculationShowsTheActiveLayerAlsoWhenItFails counts
    // on this: it expects three entries after a good, a failing and another good run.
    void CalcDraw(TKolvexDC& CalcDC) override
    {
        SawPrimary.append(InPrimaryCalc());
        TKClass_KindColumn::CalcDraw(CalcDC);
    }
    QString GetBoreholeVersionName() override { return BoreholeVersion; }
    QString GetWellVersionName() override { return WellVersion; }
    void LoadSgnSymTabs(const QString& DefaultSignLib) override { LoadedTables.append(DefaultSignLib); }

    // Both lists grow over the column's life and the tests do not clear them, so a later
    // expectation has to include the earlier entries too.
    QList<bool> SawPrimary;
    QStringList LoadedTables;
    QString BoreholeVersion;
    QString WellVersion;

protected:
    // Protected, so a test cannot build the column directly; AddProbe and AddProbeTo obtain it
    // from a collection by its class, which RegisterClasses has registered.
    TKClass_CalcProbeColumn() = default;
};

constexpr quint16 CalcProbeColumnClassID = 64150;

// Gives every test a new document, Graphic, whose window messages end up in Sink. Graphic is
// separate from the inherited Document, which serves here as the outer document when Graphic is
// placed inside an element.
class GraphicCalculationTest : public GraphicGroupFixture {
protected:
    // The inherited registration runs as well, since the tests also use the test frames and
    // elements of the base fixture beside the two classes added here.
    void RegisterClasses() override
    {
        GraphicGroupFixture::RegisterClasses();
        RegisterModelClass<TKClass_CalcProbeColumn>(CalcProbeColumnClassID);
        RegisterModelClass<TKClass_PaintedElement>(PaintedElementClassID);
    }
    void SetUp() override
    {
        // The inherited set-up comes first: the document and its elements are created through the
        // class system that it prepares.
        GraphicGroupFixture::SetUp();
        Graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        Graphic->SetMsgWinHandle(&Sink);
    }
    void TearDown() override
    {
        // Released in the reverse order of SetUp, while the inherited fixture is still in place.
        Graphic.reset();
        GraphicGroupFixture::TearDown();
    }

    TKClass_GraphicObjects& Objects() { return *Graphic->GetGraphicObjects(); }
    TPageInformation& Info() { return Graphic->GetGraphicPage()->PageInformation; }
    // A top-level column of the kind with its page count.
    TKClass_CalcProbeColumn* AddProbe(qint32 Pages, quint16 Kind = KLOT_EDinCol)
    {
        // The collection creates the column and keeps it. The tests do not delete it and must not
        // use the pointer after Objects().FreeAll().
        auto* column = ObjectAs<TKClass_CalcProbeColumn>(Objects().AddClassToCollection(ClassOf<TKClass_CalcProbeColumn>()));
        column->Basic()->SetIdent(Kind);
        column->Basic()->SetLayer(1);
        column->SetElementRectangle(QRect(100, 100, 300, 1000));
        column->PageCount = Pages;
        return column;
    }
    // The column goes into the group's own collection, not the document's, so the document reaches
    // it only through the group. PageCount is left alone; a caller that needs a count sets it on
    // the returned column.
    static TKClass_CalcProbeColumn* AddProbeTo(TKClass_GraphicGroup& Group, quint16 Kind)
    {
        auto* column = ObjectAs<TKClass_CalcProbeColumn>(
            Group.GroupObjects()->AddClassToCollection(ClassOf<TKClass_CalcProbeColumn>()));
        column->Basic()->SetIdent(Kind);
        column->SetElementRectangle(QRect(150, 150, 300, 1000));
        return column;
    }
    // A painted element of the size at (X, Y).
    TKClass_PaintedElement* AddPainted(qint32 X, qint32 Y, qint32 Width, qint32 Height)
    {
        auto* element = ObjectAs<TKClass_PaintedElement>(Objects().AddClassToCollection(ClassOf<TKClass_PaintedElement>()));
        element->Basic()->SetLayer(1);
        element->SetElementRectangle(QRect(X, Y, Width, Height));
        return element;
    }
    // Sets the current page size and asks no element for its consent. A test of the size change
    // has to call CanSetNewPage and SetNewPage itself.
    void SetPageSize(qint32 Width, qint32 Height)
    {
        Graphic->GetGraphicPage()->PageParams()->SetPageSizeX(Width);
        Graphic->GetGraphicPage()->PageParams()->SetPageSizeY(Height);
    }

    // Declared before Graphic because the document is given its address: members are destroyed in
    // reverse order, so the sink outlives the document even if TearDown did not release it.
    RecordingGraphicSink Sink;
    TKOwned<TKClass_Graphic> Graphic;
};

// ---------------------------------------------------------------------------------------------
// Calculation

TEST_F(GraphicCalculationTest, CalculationMarksTheFirstCalculationOnlyForItsDuration)
{
    TKClass_CalcProbeColumn* first = AddProbe(2);
    TKClass_CalcProbeColumn* second = AddProbe(3);
    TKolvexReferenceDC context;
    Graphic->CalcAllDraw(context.DC(), true);
    EXPECT_EQ(first->SawPrimary, QList<bool>{true});
    EXPECT_EQ(second->SawPrimary, QList<bool>{true});
    EXPECT_FALSE(Graphic->K4_PrimaryCalc);
    // The larger of the two columns' counts, 2 and 3.
    EXPECT_EQ(Info().PageCount, 3);
    // One message for the whole calculation, not one per element. It is the message that
    // SetGRLPagesC posts for the page count.
    EXPECT_EQ(Sink.Calls, QStringList{u"post 4 0"_s});

    // The call without arguments calculates again but is not a first calculation, so the probe
    // appends false.
    Graphic->CalcAllDraw();
    EXPECT_EQ(first->SawPrimary, (QList<bool>{true, false}));

    // A failing element passes its error on; the flag is cleared and the pages counted anyway.
    Sink.Calls.clear();
    first->Fail = true;
    // Raised from 3 so that the count shows whether the pages were counted again: if the failure
    // skipped the counting, PageCount would still be 3.
    second->PageCount = 4;
    EXPECT_THROW(Graphic->CalcAllDraw(context.DC(), true), std::runtime_error);
    EXPECT_FALSE(Graphic->K4_PrimaryCalc);
    EXPECT_EQ(Info().PageCount, 4);
    EXPECT_EQ(Sink.Calls, QStringList{u"post 4 0"_s});
}

// The selection is reset (status text sent, coordinates cleared) and the active layer shown.
TEST_F(GraphicCalculationTest, FirstCalculationShowsTheActiveLayerAlsoWhenItFails)
{
    TKClass_CalcProbeColumn* column = AddProbe(1);
    Graphic->DoFirstCalc();
    EXPECT_EQ(column->SawPrimary, QList<bool>{true});
    // The page count message comes first because the pages are counted as part of the calculation;
    // resetting the selection and showing the layer follow it. The same list is expected below
    // after a failure, so neither step may depend on the calculation succeeding.
    EXPECT_EQ(Sink.Calls, (QStringList{u"post 4 0"_s, u"send 1 0"_s, u"post 3 0"_s, u"post 5 0"_s}));

    Sink.Calls.clear();
    column->Fail = true;
    EXPECT_THROW(Graphic->DoFirstCalc(), std::runtime_error);
    EXPECT_EQ(Sink.Calls, (QStringList{u"post 4 0"_s, u"send 1 0"_s, u"post 3 0"_s, u"post 5 0"_s}));

    // As a model object the document prepares its drawing with the first calculation.
    Sink.Calls.clear();
    column->Fail = false;
    Graphic->PrepareDrawKolvexClass(nullptr);
    // The good run, the failing run and this one.
    EXPECT_EQ(column->SawPrimary.size(), 3);
    EXPECT_EQ(column->SawPrimary.last(), true);
    EXPECT_EQ(Sink.Calls, (QStringList{u"post 4 0"_s, u"send 1 0"_s, u"post 3 0"_s, u"post 5 0"_s}));
}

// The first calculation on the user-interface thread loads the sign tables of every top-level
// element with its default library; the layout loader's call may name another library.
TEST_F(GraphicCalculationTest, UsedSignTablesAreLoadedByEveryTopLevelElement)
{
    TKClass_CalcProbeColumn* first = AddProbe(1);
    TKClass_CalcProbeColumn* second = AddProbe(2);
    Graphic->DoFirstCalc();
    EXPECT_EQ(first->LoadedTables, QStringList{QString()});
    EXPECT_EQ(second->LoadedTables, QStringList{QString()});
    Graphic->LoadUsedSgnTabs(u"GEOLOGY"_s);
    EXPECT_EQ(first->LoadedTables, (QStringList{QString(), u"GEOLOGY"_s}));
    EXPECT_EQ(second->LoadedTables, (QStringList{QString(), u"GEOLOGY"_s}));
}

TEST_F(GraphicCalculationTest, FullRecalculationRefreshesTheTopLevelGroupsWithTheFlag)
{
    TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 100, 100, 1000, 1000);
    TKClass_TestFrame* group = AddFrame(Objects(), KLOT_EGroup, 100, 1200, 500, 500);
    TKClass_CalcProbeColumn* column = AddProbe(6);
    // The flag travels unchanged to the groups' RefreshData and appears in their call lists as 1
    // or 0.
    Graphic->FullReCalculation(true);
    EXPECT_EQ(frame->Calls, QStringList{u"RefreshData 1"_s});
    EXPECT_EQ(group->Calls, QStringList{u"RefreshData 1"_s});
    // Plain elements are not recalculated, but they count for the pages.
    EXPECT_TRUE(column->SawPrimary.isEmpty());
    EXPECT_EQ(Info().PageCount, 6);
    Graphic->FullReCalculation(false);
    // The list was not cleared, so it holds the calls of both recalculations in order.
    EXPECT_EQ(frame->Calls, (QStringList{u"RefreshData 1"_s, u"RefreshData 0"_s}));
}

// ---------------------------------------------------------------------------------------------
// Page count and active page

TEST_F(GraphicCalculationTest, PageCountIsTheLargestOfTheTopLevelElements)
{
    // Pages are the counts of the top-level columns, Active the page set before counting. With
    // counts 2 and 4 and page 7 active, the document gets 4 pages and page 4 becomes active; with
    // counts 0 and 0 it still has one page.
    const struct {
        const char* Name;
        QList<qint32> Pages;
        qint32 Active;
        qint32 Count;
        qint32 ActiveAfter;
    } rows[] = {
        {"no elements", {}, 1, 1, 1},
        {"largest", {3, 5, 2}, 2, 5, 2},
        {"at least one", {0, 0}, 1, 1, 1},
        {"active beyond the count becomes the last", {2, 4}, 7, 4, 4},
        {"active on the last stays", {4}, 4, 4, 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Removes the columns of the previous row, which would otherwise take part in the maximum.
        // The sink is cleared afterwards, so only messages of this row's counting are compared.
        Objects().FreeAll();
        Sink.Calls.clear();
        for (qint32 pages : row.Pages)
            AddProbe(pages);
        // Written to the field directly. SetActiveGraphPage would turn a page beyond the count
        // into page 1, and the correction to the last page could not be observed.
        Graphic->GetGraphicPage()->ActiveGraphPage = row.Active;
        Graphic->SetGRLPagesC();
        EXPECT_EQ(Info().PageCount, row.Count);
        EXPECT_EQ(Graphic->GetActiveGraphPage(), row.ActiveAfter);
        // Posted even if the count is the same as before: the last two rows both give 4 pages and
        // each expects the message.
        EXPECT_EQ(Sink.Calls, QStringList{u"post 4 0"_s});
    }
    // A frame answers for its children.
    Objects().FreeAll();
    TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 100, 100, 1000, 1000);
    // The frame is the only top-level element now, so the 9 can only come from its child.
    AddProbeTo(*frame, KLOT_EDinCol)->PageCount = 9;
    Graphic->SetGRLPagesC();
    EXPECT_EQ(Info().PageCount, 9);
}

TEST_F(GraphicCalculationTest, DocumentInsideAnElementPostsNoPageCount)
{
    AddProbe(3);
    TKClass_TestElement* holder = AddElement(*Document->Objects(), 0, 0, 100, 100);
    // A parent makes the document an inserted picture. The element belongs to the other document,
    // so the link is cut again right after the counting, before either document is torn down.
    Graphic->ParentKolvex = holder;
    ASSERT_TRUE(Graphic->IsInsertedPicture());
    Graphic->SetGRLPagesC();
    Graphic->ParentKolvex = nullptr;
    // The count itself is still updated; only the message is left out.
    EXPECT_EQ(Info().PageCount, 3);
    EXPECT_TRUE(Sink.Calls.isEmpty());
}

TEST_F(GraphicCalculationTest, ActivePageOutsideThePagesBecomesTheFirst)
{
    AddProbe(3);
    Graphic->SetGRLPagesC();
    TKClass_TestElement* element = AddElement(Objects(), 100, 100, 200, 200);
    // Pages 2 and 3 are inside the three pages and stay. Everything outside goes to page 1, also a
    // page that is too high, unlike SetGRLPagesC, which moves such a page to the last one.
    const std::pair<qint32, qint32> cases[] = {{2, 2}, {3, 3}, {0, 1}, {-1, 1}, {4, 1}, {99, 1}};
    for (const auto& [page, expected] : cases) {
        SCOPED_TRACE(page);
        // Filled anew for every case, since the previous change dropped it. From -1 on, the active
        // page is already 1 and stays 1, and the drawing is still expected to go.
        element->FillScreenBuffer();
        Graphic->SetActiveGraphPage(page);
        EXPECT_EQ(Graphic->GetActiveGraphPage(), expected);
        EXPECT_EQ(Info().LinkMapItemsPageNumber, quint32(expected));
        // The screen drawings of the old page are gone.
        EXPECT_EQ(element->ScreenBuffer(), nullptr);
    }
}

// ---------------------------------------------------------------------------------------------
// Page-size changes

TEST_F(GraphicCalculationTest, NewPageSizeNeedsTheConsentOfEveryElement)
{
    TKClass_CalcProbeColumn* agreeing = AddProbe(1);
    // Two columns, so that a refusal is tried from either place: first only the later column
    // refuses, then only the earlier one. An answer taken from just the first or the last element
    // would fail one of the checks.
    TKClass_CalcProbeColumn* refusing = AddProbe(1);
    TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 100, 100, 1000, 1000);
    TKClass_PageParams* params = Graphic->GetGraphicPage()->PageParams();
    ASSERT_EQ(params->PrevPageSizeX(), 2100);
    SetPageSize(2970, 2100);
    EXPECT_TRUE(Graphic->CanSetNewPage());
    refusing->RefusePageSize = true;
    EXPECT_FALSE(Graphic->CanSetNewPage());
    agreeing->RefusePageSize = true;
    refusing->RefusePageSize = false;
    EXPECT_FALSE(Graphic->CanSetNewPage());
    agreeing->RefusePageSize = false;

    // Cleared so that the true expected below must come from SetNewPage.
    Graphic->IsBadGraph = false;
    Graphic->SetNewPage();
    EXPECT_EQ(params->PrevPageSizeX(), 2970);
    EXPECT_EQ(params->PrevPageSizeY(), 2100);
    EXPECT_TRUE(Graphic->IsBadGraph);
    // A single entry also shows that the three CanSetNewPage calls only asked and refreshed
    // nothing.
    EXPECT_EQ(frame->Calls, QStringList{u"RefreshData 0"_s});
}

// ---------------------------------------------------------------------------------------------
// Stretched drawing

TEST_F(GraphicCalculationTest, StretchedDrawingFillsOrFitsTheRectangle)
{
    // The upper left quarter of a 2000 × 1000 page, painted black.
    SetPageSize(2000, 1000);
    AddPainted(0, 0, 1000, 500);
    TKL_DrawOptions options;
    InitDrawOptions(1, options);
    // Unfitted, the scales are 100 / 2000 across and 100 / 1000 down, so the 1000 × 500 element
    // covers 50 × 50 pixels. Fitted into the moved 60 × 60 rectangle, the scale is 60 / 2000 =
    // 0.03: the page is 60 × 30, starts (60 - 30) / 2 = 15 below the top at 10, and the element
    // covers 30 × 15 from y 25.
    const struct {
        const char* Name;
        bool Fit;
        QRect Destination;
        QRect Ink;
    } rows[] = {
        // Each axis on its own: the quarter of the whole image.
        {"unfitted", false, QRect(0, 0, 100, 100), QRect(0, 0, 50, 50)},
        // One scale: the page 100 × 50 centred, 25 pixels above and below.
        {"fitted", true, QRect(0, 0, 100, 100), QRect(0, 25, 50, 25)},
        {"fitted into a moved rectangle", true, QRect(20, 10, 60, 60), QRect(20, 25, 30, 15)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const QImage image = Drawn(100, 100, [&](TKolvexDC& dc) {
            const QRect& d = row.Destination;
            // QRect's right() and bottom() name the last pixel inside, while TKRect takes the edge
            // after it, hence the + 1: left 20 and width 60 give right() 79 and an edge of 80.
            Graphic->StretchDraw(dc, options, row.Fit, TKRect{d.left(), d.top(), d.right() + 1, d.bottom() + 1});
        });
        const QRect ink = InkBounds(image);
        // One pixel of tolerance on each value, since rounding a scaled edge may move it to the
        // neighbouring pixel.
        EXPECT_LE(std::abs(ink.left() - row.Ink.left()), 1) << ink.left();
        EXPECT_LE(std::abs(ink.top() - row.Ink.top()), 1) << ink.top();
        EXPECT_LE(std::abs(ink.width() - row.Ink.width()), 1) << ink.width();
        EXPECT_LE(std::abs(ink.height() - row.Ink.height()), 1) << ink.height();
    }
}

TEST_F(GraphicCalculationTest, StretchedDrawingClipsToTheWholePage)
{
    SetPageSize(1000, 1000);
    TKClass_PaintedElement* element = AddPainted(0, 0, 500, 500);
    TKL_DrawOptions options;
    InitDrawOptions(1, options);
    // A clip rectangle of the caller's window (the upper left corner only) gives way to the page.
    options.ClipRect = TKRect{0, 0, 10, 10};
    TKRect seen;
    // The hook runs while the element is drawn and keeps the clip rectangle that reaches it, which
    // is in page units and not in pixels of the image.
    element->OnCheckDraw = [&](TKL_DrawOptions& Options) { seen = Options.ClipRect; };
    const QImage image = Drawn(100, 100, [&](TKolvexDC& dc) { Graphic->StretchDraw(dc, options, false, {0, 0, 100, 100}); });
    EXPECT_EQ(seen, (TKRect{0, 0, 1000, 1000}));
    // The element covers half of each axis, 50 × 50 pixels; 45 × 45 leaves room for its edges.
    EXPECT_GE(CountPixels(image, kBlack), 45 * 45);
    // The caller's options stay as they were.
    EXPECT_EQ(options.ClipRect, (TKRect{0, 0, 10, 10}));
}

TEST_F(GraphicCalculationTest, AsAModelObjectItDrawsOnlyWithExtendedOptions)
{
    SetPageSize(2000, 1000);
    AddPainted(0, 0, 1000, 500);
    // KeepAspect plays the part of the fit argument of StretchDraw: the 2000 × 1000 page becomes
    // 100 × 50 and starts at y 25, or fills the square from y 0. InkTop is not looked at where
    // nothing is drawn.
    const struct {
        const char* Name;
        bool Extended;
        bool KeepAspect;
        bool Drawn;
        qint32 InkTop;
    } rows[] = {
        {"without extended options", false, false, false, -1},
        {"keeping the aspect", true, true, true, 25},
        {"filling the rectangle", true, false, true, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        QImage image = WhiteImage(100, 100);
        bool drawn = false;
        {
            // The painter lives in an inner block so that it has finished with the image before
            // the pixels are read.
            QPainter painter(&image);
            TKL_ExtendedDrawOptions extended;
            InitDrawOptions(1, extended.DrawOptions);
            extended.KeepAspect = row.KeepAspect;
            TKL_ExtendedDrawOptionsObject argument(extended);
            drawn = Graphic->DrawKolvexClass(&painter, 96, QRect(0, 0, 100, 100), QRect(0, 0, 100, 100),
                                              row.Extended ? &argument : nullptr);
        }
        EXPECT_EQ(drawn, row.Drawn);
        if (row.Drawn) {
            EXPECT_LE(std::abs(InkBounds(image).top() - row.InkTop), 1) << InkBounds(image).top();
        } else {
            EXPECT_EQ(CountPixels(image, kBlack), 0);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Page geometry

TEST(GraphicPageGeometryTest, FittedRectangleCentresThePage)
{
    // The smaller of the two scales counts and the spare room is halved: 2000 × 1000 in 200 × 200
    // gives 200 × 100 with 50 above and below. In the third row the proportions agree and the
    // rectangle stays as it is.
    const struct {
        qint32 Width;
        qint32 Height;
        TKRect Rect;
        TKRect Fitted;
    } rows[] = {
        {2000, 1000, {0, 0, 200, 200}, {0, 50, 200, 150}},
        {1000, 2000, {0, 0, 200, 200}, {50, 0, 150, 200}},
        {1000, 2000, {10, 10, 110, 210}, {10, 10, 110, 210}},
        {1000, 1000, {0, 0, 300, 100}, {100, 0, 200, 100}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.Width << " x " << row.Height);
        EXPECT_EQ(FittedPageRect(row.Width, row.Height, row.Rect), row.Fitted);
    }
}

TEST(GraphicPageGeometryTest, LargestSideGivesTheSizeAndThePixelsPerMetre)
{
    // The pixels per metre follow from the rounded width, with page units of a tenth of a
    // millimetre: 71 pixels on 0.21 m give 338, and 22 pixels on 0.1 m give 220, not the 225 of
    // the unrounded 22.5. A zero side or size gives zero for all three results.
    const struct {
        qint32 Width;
        qint32 Height;
        qint32 Largest;
        qint32 ExpWidth;
        qint32 ExpPerMetre;
        qint32 ExpHeight;
    } rows[] = {
        {2100, 2970, 297, 210, 1000, 297},
        {2970, 2100, 297, 297, 1000, 210},
        {4000, 1000, 500, 500, 1250, 125},
        {1000, 1000, 100, 100, 1000, 100},
        // Halves go to the even neighbour: 2100 / 2970 × 100 = 70.7, 1000 / 2000 × 45 = 22.5.
        {2100, 2970, 100, 71, 338, 100},
        {1000, 2000, 45, 22, 220, 45},
        {2100, 2970, 0, 0, 0, 0},
        {0, 2970, 297, 0, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.Width << " x " << row.Height << " at " << row.Largest);
        // Preset to -1 so that the rows expecting 0 show that the function really writes its
        // results. Width, pixels per metre and height are three references of one type, so a
        // swapped order would compile unnoticed.
        qint32 width = -1;
        qint32 perMetre = -1;
        qint32 height = -1;
        MaxExtendSize(row.Width, row.Height, row.Largest, width, perMetre, height);
        EXPECT_EQ(width, row.ExpWidth);
        EXPECT_EQ(perMetre, row.ExpPerMetre);
        EXPECT_EQ(height, row.ExpHeight);
    }
}

TEST(GraphicPageGeometryTest, OriginalWorldMapsThePageOneToOne)
{
    const TWO_System world = PageOriginalWorld(2100, 2970);
    const std::pair<qint32, qint32> points[] = {{0, 0}, {100, 200}, {2100, 2970}, {1050, 10}};
    for (const auto& [x, y] : points) {
        EXPECT_EQ(world.ConWX(x), x);
        EXPECT_EQ(world.ConWY(y), y);
    }
}

TEST_F(GraphicCalculationTest, PageRectanglesOfTheDocument)
{
    SetPageSize(2100, 2970);
    EXPECT_EQ(Graphic->GetFullPageRect(), (TKRect{0, 0, 2100, 2970}));
    EXPECT_EQ(Graphic->GetMaxExtend(), 2970);
    // The rectangle in front is the caller's, the page size the document's own; the result must be
    // that of the free function for the same numbers.
    EXPECT_EQ(Graphic->GetFittedGraphicRect(0, 0, 297, 297), FittedPageRect(2100, 2970, TKRect{0, 0, 297, 297}));
    qint32 width = 0;
    qint32 perMetre = 0;
    qint32 height = 0;
    Graphic->GetMaxExtendSize(297, width, perMetre, height);
    EXPECT_EQ(width, 210);
    EXPECT_EQ(height, 297);
    EXPECT_EQ(perMetre, 1000);
    EXPECT_EQ(Graphic->CreateVertMirrorOriginalWorld().ConWY(2970), 2970);
}

// ---------------------------------------------------------------------------------------------
// Version names

TEST_F(GraphicCalculationTest, VersionNamesComeFromTheFirstFrameUnlessSetFromOutside)
{
    // Without a frame, or with a frame without log and well, there is no name.
    EXPECT_EQ(Graphic->BoreholeVersionName(), QString());
    // A log outside any frame does not count.
    AddProbe(1)->BoreholeVersion = u"outside"_s;
    auto* group = ObjectAs<TKClass_GraphicGroup>(Objects().AddClassToCollection(ClassOf<TKClass_GraphicGroup>()));
    AddProbeTo(*group, KLOT_EDinCol)->BoreholeVersion = u"in a plain group"_s;
    EXPECT_EQ(Graphic->BoreholeVersionName(), QString());

    // Both frames exist before either has a matching column. The empty first frame then hides the
    // name in the second: the search does not go on to another frame.
    auto* first = ObjectAs<TKClass_SObjectFrame>(Objects().AddClassToCollection(ClassOf<TKClass_SObjectFrame>()));
    auto* second = ObjectAs<TKClass_SObjectFrame>(Objects().AddClassToCollection(ClassOf<TKClass_SObjectFrame>()));
    AddProbeTo(*second, KLOT_EDinCol)->BoreholeVersion = u"second frame"_s;
    EXPECT_EQ(Graphic->BoreholeVersionName(), QString()) << "only the first frame is asked";

    AddProbeTo(*first, KLOT_EAusbau)->WellVersion = u"W-2"_s;
    AddProbeTo(*first, KLOT_EDinCol)->BoreholeVersion = u"B-1"_s;
    // A second log in the same frame, to show that the first one gives the name.
    AddProbeTo(*first, KLOT_EDinCol)->BoreholeVersion = u"B-other"_s;
    EXPECT_EQ(Graphic->BoreholeVersionName(), u"B-1"_s);
    EXPECT_EQ(Graphic->WellVersionName(), u"W-2"_s);

    // A tab separates the borehole name from the well name. Names set this way win over those of
    // the frame. Text without a tab replaces only the borehole name, so the well name of the
    // earlier call stays.
    Graphic->SetCOM_VersionName(u"Automation B\tAutomation W"_s);
    EXPECT_EQ(Graphic->BoreholeVersionName(), u"Automation B"_s);
    EXPECT_EQ(Graphic->WellVersionName(), u"Automation W"_s);
    Graphic->SetCOM_VersionName(u"Only B"_s);
    EXPECT_EQ(Graphic->BoreholeVersionName(), u"Only B"_s);
    EXPECT_EQ(Graphic->WellVersionName(), u"Automation W"_s);
}

} // namespace
} // namespace TK_GraphicCalculation_test
