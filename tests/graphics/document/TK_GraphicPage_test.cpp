/*
 * Exercises the page of a graphics document through its public calls: paper size, projection,
 * coordinate texts, zoom history and storage. The fixture builds a fresh page before a test, and
 * the tests change it through the parameter, view and unit objects the page hands out. Lengths on
 * the page are whole 1/10 mm, while the paper size behind them is in centimetres, so many
 * expectations check the step between the two. Storage is checked by writing an object to bytes
 * and reading those into a new root object, which also lets a stream of an older class be read as
 * the current one.
 */
#include "graphics/document/TK_GraphicPage.h"

#include "config/TK_PaperSizes.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexClipboard.h"
#include "core/util/FormatSettings.h"
#include "graphics/document/GraphicsDocumentClassIDs.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

namespace TK_GraphicPage_test {
namespace {

// The page parameters of an older file: properties 1 to 4 only, no paper size.
class TKClass_OldPageParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_OldPageParams, TK_Kolvex)
protected:
    TKClass_OldPageParams() = default;
    // The identifiers are those of TKClass_PageParams itself, so the values written under them
    // meet the matching properties when that class reads the stream. The base class sets up its
    // own properties first.
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyByte>(), TKClass_PageParams::PropOldPageFormat);
        InitProperty(ClassOf<TK_PropertyByte>(), TKClass_PageParams::PropOldPageLandscape);
        InitProperty(ClassOf<TK_PropertyInt32>(), TKClass_PageParams::PropPrevPageSizeX);
        InitProperty(ClassOf<TK_PropertyInt32>(), TKClass_PageParams::PropPrevPageSizeY);
    }
};

// Has to stay free among the class IDs the base fixture registers, because SetUp adds the older
// class under it.
constexpr quint16 OldPageParamsClassID = 64111;

// Owns the page under test and offers helpers that turn objects into plain bytes, lists and pairs,
// so that one comparison covers both content and order.
class GraphicPageTest : public GraphicsDocumentFixture {
protected:
    // The base fixture comes first; the older class is then registered, and the page is created
    // last.
    void SetUp() override
    {
        GraphicsDocumentFixture::SetUp();
        RegisterModelClass<TKClass_OldPageParams>(OldPageParamsClassID);
        Page = TK_Kolvex::CreateRoot<TKClass_GraphicPage>();
    }
    // Runs in the reverse order of SetUp: the page goes while the base fixture is still standing.
    // The format settings are reset here too, so a decimal separator installed by a test can't
    // reach the next one.
    void TearDown() override
    {
        Page.reset();
        ResetFormatSettings();
        GraphicsDocumentFixture::TearDown();
    }
    // Takes a non-const object because storing may change it: the page parameters refresh their
    // fields for older readers when they are written.
    static QByteArray Stored(TK_Kolvex& Object)
    {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        Object.SaveKolvexClassToStream(&buffer);
        return buffer.data();
    }
    // The type to create is the caller's choice and isn't tied to the object that wrote the bytes.
    // The test for older streams depends on this when it reads the bytes of TKClass_OldPageParams
    // as TKClass_PageParams.
    template <class T>
    static TKOwned<T> Loaded(const QByteArray& Bytes)
    {
        QBuffer buffer;
        // QBuffer accepts new data only while it is closed, so this has to come before open.
        buffer.setData(Bytes);
        buffer.open(QIODevice::ReadOnly);
        TKOwned<T> loaded = TK_Kolvex::CreateRoot<T>();
        loaded->LoadKolvexClassFromStream(&buffer);
        return loaded;
    }
    static std::vector<std::pair<QString, double>> Units(const TKClass_ProjectionUnits& Units)
    {
        std::vector<std::pair<QString, double>> result;
        for (qsizetype i = 0; i < Units.Count(); ++i)
            result.emplace_back(Units.Unit(i)->ProjectionUnitName(), Units.Unit(i)->ProjectionUnitFactor());
        return result;
    }
    // Leaves the zoom out: two views that differ only in zoom give the same pair, as the first two
    // entries expected in ZoomHistory do.
    std::vector<std::pair<qint32, qint32>> Centres() const
    {
        std::vector<std::pair<qint32, qint32>> result;
        for (qsizetype i = 0; i < Page->PageViews()->Count(); ++i)
            result.emplace_back(Page->PageViews()->View(i)->CenterX(), Page->PageViews()->View(i)->CenterY());
        return result;
    }

    // Pointers such as the one from PageParams() are borrowed from this page and are used only
    // while it lives.
    TKOwned<TKClass_GraphicPage> Page;
};

using UnitList = std::vector<std::pair<QString, double>>;

// Pins the defaults that other tests here start from. The view centre is half the page, 2100 / 2 =
// 1050 and 2970 / 2 = 1485.
TEST_F(GraphicPageTest, ANewPageIsA4PortraitWithOneViewAtItsCentre)
{
    TKClass_PageParams* params = Page->PageParams();
    EXPECT_EQ(params->PageSizeX(), 2100);
    EXPECT_EQ(params->PageSizeY(), 2970);
    EXPECT_EQ(params->OldPageFormat(), 1);
    EXPECT_EQ(params->PrevPageSizeX(), 2100);
    EXPECT_EQ(params->DefaultPageFormat(), 1);
    EXPECT_FALSE(params->IsLandscape());
    EXPECT_EQ(params->PaperSize()->Ident(), QStringLiteral("21000+29700"));
    ASSERT_EQ(Page->PageViews()->Count(), 1);
    EXPECT_EQ(Page->PageViews()->View(0)->CenterX(), 1050);
    EXPECT_EQ(Page->PageViews()->View(0)->CenterY(), 1485);
    EXPECT_EQ(Page->PageViews()->View(0)->Zoom(), 1.0);
    EXPECT_EQ(Page->ActivePageView(), 0);
    EXPECT_EQ(Units(*Page->PositionUnits()), (UnitList{{QString(), 100.0}}));
    EXPECT_EQ(Units(*Page->SizeUnits()),
              (UnitList{{QStringLiteral("km"), 100000.0}, {QStringLiteral("m"), 100.0}, {QStringLiteral("cm"), 1.0}}));
    EXPECT_EQ(Page->DefaultUnitFactor(), 100.0);
    EXPECT_EQ(Page->DefaultUnitName(), QStringLiteral("cm"));
    const TKClass_ProjectionParams* projection = Page->ProjectionParams();
    EXPECT_EQ(projection->ScaleX(), 0.01);
    EXPECT_EQ(projection->ScaleY(), 0.01);
    EXPECT_TRUE(projection->XDirectionRight());
    EXPECT_TRUE(projection->YDirectionDown());
    EXPECT_FALSE(projection->UseProjection());
    EXPECT_EQ(params->UserClassName(), QStringLiteral("Page layout"));
    EXPECT_EQ(params->HelpClassID(), 1895);
    EXPECT_EQ(Page->ActiveGraphPage, 1);
    EXPECT_EQ(Page->PageInformation.PageCount, 1);

    // A size set in 1/10 mm reads back unchanged.
    params->SetPageSizeX(2101);
    EXPECT_EQ(params->PageSizeX(), 2101);
    // The paper size counts in centimetres, so 2101 units of 1/10 mm are 21.01.
    EXPECT_EQ(params->PaperSize()->Width(), 21.01);
}

// 2101 / 2 is 1050.5 and becomes 1050; 2971 / 2 is 1485.5 and becomes 1485. The height tells
// truncation from rounding, since rounding to nearest, even with halves to the even neighbour,
// would give 1486.
TEST_F(GraphicPageTest, TheFreshViewOfAnOddPageTruncatesTheHalves)
{
    // The views are made after the page parameters: a stream holding only an odd page gets its
    // centre by integer halving.
    auto params = TK_Kolvex::CreateRoot<TKClass_PageParams>();
    params->SetPageSizeX(2101);
    params->SetPageSizeY(2971);
    auto holder = TK_Kolvex::CreateRoot<TKClass_GraphicPage>();
    holder->PageParams()->AssignClass(params.get());
    // Both the views and the active index are taken out before storing, so the stream carries the
    // page parameters but no view.
    holder->FreeObject(TKClass_GraphicPage::ObjPageViews);
    holder->FreeObject(TKClass_GraphicPage::PropActivePageView);
    const auto page = Loaded<TKClass_GraphicPage>(Stored(*holder));
    ASSERT_EQ(page->PageViews()->Count(), 1);
    EXPECT_EQ(page->PageViews()->View(0)->CenterX(), 1050);
    EXPECT_EQ(page->PageViews()->View(0)->CenterY(), 1485);
}

// With projection the world value counts: the first unit whose factor lies below its magnitude is
// used, and the last unit if none does. So 500 skips km and gives 500 / 100 = 5.00 m, while 50
// with only m listed still gives 0.50 m. An empty list shows the world value undivided in cm.
// Without projection the unit list is ignored and the page value is divided by 100, so 2100
// becomes 21.00 cm.
TEST_F(GraphicPageTest, CoordinateTexts)
{
    const UnitList sizes = {{QStringLiteral("km"), 100000.0}, {QStringLiteral("m"), 100.0}, {QStringLiteral("cm"), 1.0}};
    const struct {
        const char* Name;
        bool Projection;
        UnitList Units;
        qint32 PageValue;
        double WorldValue;
        QChar Decimal;
        const char* Expected;
    } rows[] = {
        {"kilometres", true, sizes, 0, 150000.0, u'.', ": 1.50 km"},
        {"negative kilometres", true, sizes, 0, -150000.0, u'.', ": -1.50 km"},
        {"metres", true, sizes, 0, 500.0, u'.', ": 5.00 m"},
        {"a factor equal to the value is not below it", true, sizes, 0, 100.0, u'.', ": 100.00 cm"},
        {"below the smallest factor", true, sizes, 0, 0.5, u'.', ": 0.50 cm"},
        {"one unit, value below it", true, {{QStringLiteral("m"), 100.0}}, 0, 50.0, u'.', ": 0.50 m"},
        {"empty list", true, {}, 2100, 12.5, u'.', ": 12.50 cm"},
        {"without projection", false, sizes, 2100, 150000.0, u'.', ": 21.00 cm"},
        {"without projection, negative", false, {}, -55, 0.0, u'.', ": -0.55 cm"},
        {"German separator", true, sizes, 0, 1235.0, u',', ": 12,35 m"},
        {"German separator without projection", false, sizes, 2100, 0.0, u',', ": 21,00 cm"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Starts from the current settings and changes only the separator; the reset at the end of
        // the loop gives the next row the defaults again.
        TFormatSettings settings = FormatSettings();
        settings.DecimalSeparator = row.Decimal;
        InstallFormatSettings(settings);
        Page->ProjectionParams()->SetUseProjection(row.Projection);
        auto units = TK_Kolvex::CreateRoot<TKClass_ProjectionUnits>();
        for (const auto& [name, factor] : row.Units)
            units->AddProjectionUnit(name, factor);
        EXPECT_EQ(Page->GetKoordTxt(row.PageValue, units.get(), row.WorldValue), QString::fromUtf8(row.Expected));
        ResetFormatSettings();
    }
}

// World value = world reference ± (page value − paper reference) × scale. For X that is 3500000 +
// (300 − 100) × 0.5 = 3500100, and with the direction reversed 3499900. GetPX and GetPY undo the
// same step.
TEST_F(GraphicPageTest, ProjectionBothWaysAndTheUnusableScale)
{
    TKClass_ProjectionParams* p = Page->ProjectionParams();
    p->SetPaperPosX(100);
    p->SetPaperPosY(200);
    p->SetWorldPosX(3500000.0);
    p->SetWorldPosY(5700000.0);
    p->SetScaleX(0.5);
    p->SetScaleY(0.25);
    EXPECT_EQ(Page->GetWX(300), 3500100.0);
    EXPECT_EQ(Page->GetPX(3500100.0), 300);
    p->SetXDirectionRight(false);
    EXPECT_EQ(Page->GetWX(300), 3499900.0);
    EXPECT_EQ(Page->GetPX(3499900.0), 300);
    p->SetYDirectionDown(false);
    // Y has its own references, scale and direction: 5700000 − (600 − 200) × 0.25 = 5699900.
    EXPECT_EQ(Page->GetWY(600), 5699900.0);
    EXPECT_EQ(Page->GetPY(5699900.0), 600);

    // Halves go to the even neighbour.
    p->SetXDirectionRight(true);
    p->SetScaleX(1.0);
    p->SetWorldPosX(0.0);
    p->SetPaperPosX(0);
    // With scale 1 and both references at 0, the page value is the world value after rounding,
    // which leaves the rounding rule alone to be seen.
    EXPECT_EQ(Page->GetPX(2.5), 2);
    EXPECT_EQ(Page->GetPX(3.5), 4);
    EXPECT_EQ(Page->GetPX(-2.5), -2);

    // A scale of 0, a result that is not finite or beyond 32 bits gives the reference point.
    p->SetPaperPosX(100);
    p->SetScaleX(0.0);
    EXPECT_EQ(Page->GetPX(12345.0), 100);
    p->SetScaleX(1e-320);
    // The scale isn't 0 here, but it is so small that the division overflows to infinity; a check
    // for a zero scale alone would miss it.
    EXPECT_EQ(Page->GetPX(1e300), 100);
    p->SetScaleX(1.0);
    EXPECT_EQ(Page->GetPX(std::numeric_limits<double>::quiet_NaN()), 100);
    // 1e12 is finite but far above 2147483647, the largest 32-bit value.
    EXPECT_EQ(Page->GetPX(1e12), 100);
    p->SetScaleY(0.0);
    // The Y reference of 200 still stands from the start of the test.
    EXPECT_EQ(Page->GetPY(5.0), 200);
}

// The point type selects the labels and the meaning of the second point: 1 shows it as an end, 2
// as width and height, 3 as a radius taken from X alone. Type 0 has no second part, so both wide
// texts are empty.
TEST_F(GraphicPageTest, StatusBarTextsFollowThePointType)
{
    Page->ObjPosPoint.ObjPointX1 = 1000;
    Page->ObjPosPoint.ObjPointY1 = 500;
    Page->ObjPosPoint.ObjPointX2 = 300;
    Page->ObjPosPoint.ObjPointY2 = 250;
    const struct {
        quint8 Type;
        const char* PosX;
        const char* PosY;
        const char* WideX;
        const char* WideY;
    } rows[] = {
        {0, " Cur X: 10.00 cm", " Cur Y: 5.00 cm", "", ""},
        {1, " Pos X: 10.00 cm", " Pos Y: 5.00 cm", " End X: 3.00 cm", " End Y: 2.50 cm"},
        {3, " Pos X: 10.00 cm", " Pos Y: 5.00 cm", " Radius: 3.00 cm", ""},
        {2, " Pos X: 10.00 cm", " Pos Y: 5.00 cm", " Width: 3.00 cm", " Height: 2.50 cm"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(int(row.Type));
        Page->ObjPosPoint.ObjPointType = row.Type;
        EXPECT_EQ(Page->GetPosXTxt(), QString::fromUtf8(row.PosX));
        EXPECT_EQ(Page->GetPosYTxt(), QString::fromUtf8(row.PosY));
        EXPECT_EQ(Page->GetWideXTxt(), QString::fromUtf8(row.WideX));
        EXPECT_EQ(Page->GetWideYTxt(), QString::fromUtf8(row.WideY));
    }
    // With projection: positions in the position units (one nameless unit of 100), sizes in
    // the size units, from the world values of the points.
    Page->ProjectionParams()->SetUseProjection(true);
    Page->ObjPosPoint.ObjPointType = 2;
    Page->ObjPosPoint.ObjPointWX1 = 3500000.0;
    Page->ObjPosPoint.ObjPointWX2 = 250.0;
    // 3500000 / 100 = 35000.00. The blank at the end stays because the unit has an empty name.
    EXPECT_EQ(Page->GetPosXTxt(), QStringLiteral(" Pos X: 35000.00 "));
    // 250 lies above the factor 100 of m but below that of km, hence 2.50 m.
    EXPECT_EQ(Page->GetWideXTxt(), QStringLiteral(" Width: 2.50 m"));
    // Page positions and sizes go through GetWX and GetWY.
    EXPECT_EQ(Page->GetPagePosXTxt(50000), QStringLiteral(" Pos X: 5.00 "));
    // 20000 × 0.01 gives a world size of 200, shown as 2.00 with no unit name. Page sizes
    // therefore use the nameless position unit; the size units would have added m.
    EXPECT_EQ(Page->GetPageSizeYTxt(20000), QStringLiteral(" Height: 2.00 "));
    Page->ProjectionParams()->SetUseProjection(false);
    EXPECT_EQ(Page->GetPagePosYTxt(2970), QStringLiteral(" Pos Y: 29.70 cm"));
    EXPECT_EQ(Page->GetPageSizeXTxt(2100), QStringLiteral(" Width: 21.00 cm"));
}

// Indexes 0 to 5 run from A5 up to A0, and landscape swaps width and height. The rows share one
// set of parameters and depend on their order: the refused indexes 6 and -1 must leave the A0
// portrait of the row before them, even where landscape is asked for.
TEST_F(GraphicPageTest, PaperFormatsAndTheFieldsWrittenForOlderReaders)
{
    TKClass_PageParams* params = Page->PageParams();
    const struct {
        qint32 Index;
        bool Landscape;
        bool Set;
        qint32 X;   // the page afterwards
        qint32 Y;
        quint8 OldFormat;   // written by BeforeTKStore
        bool OldLandscape;
    } rows[] = {
        {0, false, true, 1480, 2100, 0, false},
        {1, true, true, 2970, 2100, 1, true},
        {2, false, true, 2970, 4200, 2, false},
        {3, true, true, 5940, 4200, 3, true},
        {4, false, true, 5940, 8410, 4, false},
        {5, false, true, 8410, 11890, 5, false},
        {6, false, false, 8410, 11890, 5, false},
        {-1, true, false, 8410, 11890, 5, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Index);
        EXPECT_EQ(params->SetDefaultPageSizes(row.Index, row.Landscape), row.Set);
        EXPECT_EQ(params->PageSizeX(), row.X);
        EXPECT_EQ(params->PageSizeY(), row.Y);
        // The fields for older readers don't have to follow a size change at once; this call
        // derives format, orientation and previous size from the current paper.
        params->BeforeTKStore();
        EXPECT_EQ(params->OldPageFormat(), row.OldFormat);
        EXPECT_EQ(params->OldPageLandscape(), row.OldLandscape);
        EXPECT_EQ(params->PrevPageSizeX(), row.X);
        EXPECT_EQ(params->PrevPageSizeY(), row.Y);
        EXPECT_EQ(params->DefaultPageFormat(), row.OldFormat);
    }
    // Not a standard size: format 6; writing the stream refreshes the fields.
    params->SetPageSizeX(2000);
    params->SetPageSizeY(2000);
    const auto stored = Loaded<TKClass_PageParams>(Stored(*params));
    EXPECT_EQ(stored->OldPageFormat(), 6);
    // A square page counts as portrait.
    EXPECT_FALSE(stored->OldPageLandscape());
    EXPECT_EQ(stored->PrevPageSizeX(), 2000);
    params->SetPageSizeX(2970);
    params->SetPageSizeY(2100);
    const auto turned = Loaded<TKClass_PageParams>(Stored(*params));
    // The format is recognised in either orientation: 2970 × 2100 is format 1, with the turn kept
    // in the landscape flag.
    EXPECT_EQ(turned->OldPageFormat(), 1);
    EXPECT_TRUE(turned->OldPageLandscape());
}

TEST_F(GraphicPageTest, PaperCopiesAndTheInterfaceOfThePaperFrame)
{
    TKClass_PageParams* params = Page->PageParams();
    IKolvexPageParams& frameSide = *params;
    EXPECT_EQ(frameSide.PagePaperSize(), params->PaperSize());
    params->PaperSize()->SetName(QStringLiteral("Mein A4"));
    // The identifier comes from the dimensions, so a new name doesn't change it.
    EXPECT_EQ(frameSide.PaperSizeIdent(params->PaperSize()), QStringLiteral("21000+29700"));
    // Keeps the size and a copy of the paper, which RestorePaperSize brings back. It has to happen
    // before the page is turned, or the turned paper would be the one remembered.
    frameSide.SetOldPaperSize(frameSide.PageSizeX(), frameSide.PageSizeY(), params->PaperSize());
    EXPECT_EQ(params->OldPageSizeX, 2100);
    EXPECT_EQ(params->OldPageSizeY, 2970);
    EXPECT_TRUE(frameSide.SetPageAlign(true));
    EXPECT_TRUE(frameSide.IsLandscape());
    // The result tells whether the page was turned; it already lies in landscape, so nothing
    // changes.
    EXPECT_FALSE(frameSide.SetPageAlign(true));
    EXPECT_EQ(params->PageSizeX(), 2970);
    params->RestorePaperSize();
    EXPECT_EQ(params->PageSizeX(), 2100);
    EXPECT_EQ(params->PaperSize()->Name(), QStringLiteral("Mein A4"));
    // The paper list under the page parameters finds them as its owner.
    EXPECT_EQ(FindOwningPageParams(params->PaperSizes()), &frameSide);
    // The list is a tree child only while the layout offers quick settings.
    TTK_ClipboardInfo info;
    // The set starts with an entry so that finding it empty afterwards shows the call removed it.
    info.ClipboardInfo = {tclpo_CopyClass};
    params->GetClipboardInfo(ClassOf<TKClass_PageParams>(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
    Page->GetClipboardInfo(ClassOf<TKClass_GraphicPage>(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());
}

// IsQVC switches the list to another frame class, and AllowQuickConfig decides whether the list
// appears below the page parameters in the tree.
TEST_F(GraphicPageTest, TheQuickSettingSizesUnderThePageParameters)
{
    TKClass_PageParams* params = Page->PageParams();
    TKClass_PaperSizes* sizes = params->PaperSizes();
    EXPECT_EQ(sizes->GetFrameClass(nullptr).Descriptor(), ClassOf<TKFrame_Graphic_PaperSizes>());
    sizes->IsQVC = true;
    EXPECT_EQ(sizes->GetFrameClass(nullptr).Descriptor(), ClassOf<TKFrame_QVC_PaperSizes>());
    EXPECT_EQ(sizes->GetHelpClassID(nullptr), 8754);

    RecordingTreeViewHandler handler;
    params->SetTreeViewUI_Handler(&handler);
    params->TreeViewUI_AddRootClassTree();
    EXPECT_EQ(handler.Shape(), QStringLiteral("Page layout"));
    params->TreeViewUI_ClearConnection();
    handler.Reset();
    params->SetAllowQuickConfig(true);
    params->SetTreeViewUI_Handler(&handler);
    params->TreeViewUI_AddRootClassTree();
    EXPECT_EQ(handler.Shape(), QStringLiteral("Page layout(Paper formats)"));
    // The handler is local to this test while the parameters live until TearDown, so the
    // connection is cut before the handler goes away.
    params->TreeViewUI_ClearConnection();
}

// The views form a list with an active index, and AddView cuts off what lies behind that index
// before it compares and appends. Centre and zoom both count in the comparison: the same centre
// with zoom 2.0 is a new view. GetViewPrev and GetViewNext move the index and return false at
// either end.
TEST_F(GraphicPageTest, ZoomHistory)
{
    qint32 x = 0;
    qint32 y = 0;
    double zoom = 0;
    // Equal to the last view: nothing added.
    Page->AddView(1050, 1485, 1.0);
    EXPECT_EQ(Page->PageViews()->Count(), 1);
    EXPECT_FALSE(Page->GetViewPrev(x, y, zoom));
    EXPECT_FALSE(Page->GetViewNext(x, y, zoom));
    Page->AddView(1050, 1485, 2.0);
    Page->AddView(100, 200, 2.0);
    Page->AddView(300, 400, 4.0);
    EXPECT_EQ(Page->ActivePageView(), 3);
    ASSERT_TRUE(Page->GetViewPrev(x, y, zoom));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(100, 200));
    ASSERT_TRUE(Page->GetViewPrev(x, y, zoom));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(1050, 1485));
    EXPECT_EQ(zoom, 2.0);
    ASSERT_TRUE(Page->GetViewNext(x, y, zoom));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(100, 200));
    ASSERT_TRUE(Page->GetViewPrev(x, y, zoom));
    EXPECT_EQ(Page->ActivePageView(), 1);
    // A new view after two steps back replaces the two newer views.
    Page->AddView(700, 800, 1.5);
    EXPECT_EQ(Centres(), (std::vector<std::pair<qint32, qint32>>{{1050, 1485}, {1050, 1485}, {700, 800}}));
    EXPECT_EQ(Page->ActivePageView(), 2);
    EXPECT_FALSE(Page->GetViewNext(x, y, zoom));
    // Going back to a view and adding that same view again only drops the newer ones.
    ASSERT_TRUE(Page->GetViewPrev(x, y, zoom));
    Page->AddView(1050, 1485, 2.0);
    EXPECT_EQ(Page->PageViews()->Count(), 2);
    EXPECT_EQ(Page->ActivePageView(), 1);

    // At most 16 views: the oldest go.
    for (qint32 i = 1; i <= 17; ++i)
        Page->AddView(i, i, 1.0);
    // Two views were left and 17 are added, 19 in all, so the three oldest go: the two earlier
    // ones and the one with centre 1. The active index stays on the newest view.
    ASSERT_EQ(Page->PageViews()->Count(), 16);
    EXPECT_EQ(Page->PageViews()->View(0)->CenterX(), 2);
    EXPECT_EQ(Page->PageViews()->View(15)->CenterX(), 17);
    EXPECT_EQ(Page->ActivePageView(), 15);
}

// Nearly all values are moved away from their defaults first, so a property lost in the stream
// can't hide behind the default of the new object.
TEST_F(GraphicPageTest, ThePageRoundTripsThroughItsClassStream)
{
    EXPECT_EQ(GetKolvexClass(GraphicPageClassID).Descriptor(), ClassOf<TKClass_GraphicPage>());
    EXPECT_EQ(GetKolvexClass(PageViewsClassID).Descriptor(), ClassOf<TKClass_PageViews>());
    TKClass_PageParams* params = Page->PageParams();
    params->SetPageSizeX(4200);
    params->SetPageSizeY(2970);
    params->SetAllowQuickConfig(true);
    params->PaperSizes()->AddPaperSize(QStringLiteral("A3"), 29.7, 42.0);
    TKClass_ProjectionParams* p = Page->ProjectionParams();
    p->SetPaperPosX(-10);
    p->SetWorldPosY(5712345.25);
    p->SetScaleX(0.02);
    p->SetYDirectionDown(false);
    p->SetUseProjection(true);
    Page->SizeUnits()->AddProjectionUnit(QStringLiteral("dm"), 10.0);
    Page->SetDefaultUnitName(QStringLiteral("mm"));
    Page->SetDefaultUnitFactor(10.0);
    Page->AddView(10, 20, 3.0);
    Page->AddView(30, 40, 6.0);
    qint32 x = 0;
    qint32 y = 0;
    double zoom = 0;
    // Steps back to view 1 of 0 to 2, so the stored index is neither the first view nor the last.
    Page->GetViewPrev(x, y, zoom);

    const auto loaded = Loaded<TKClass_GraphicPage>(Stored(*Page));
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(Page.get()));
    EXPECT_EQ(loaded->PageParams()->PageSizeX(), 4200);
    EXPECT_EQ(loaded->PageParams()->OldPageFormat(), 2);
    EXPECT_TRUE(loaded->PageParams()->OldPageLandscape());
    EXPECT_EQ(loaded->ActivePageView(), 1);
    // The unit dm was added last but stands at index 2, between m with 100 and cm with 1. The list
    // is ordered by falling factor, which the search for a fitting unit in GetKoordTxt relies on.
    EXPECT_EQ(Units(*loaded->SizeUnits())[2], (std::pair<QString, double>(QStringLiteral("dm"), 10.0)));

    // A stored active view beyond the last one becomes the last view.
    Page->SetActivePageView(9);
    // The page has three views, so the stored index 9 comes back as 2.
    EXPECT_EQ(Loaded<TKClass_GraphicPage>(Stored(*Page))->ActivePageView(), 2);
}

// Format 2 in landscape and 4200 × 2970 describe the same sheet, and the paper size is made from
// them in centimetres: 42.0 × 29.7.
TEST_F(GraphicPageTest, AnOlderStreamWithoutPaperSizeGivesThePaperOfItsOldFields)
{
    auto old = TK_Kolvex::CreateRoot<TKClass_OldPageParams>();
    old->SetPVByte(TKClass_PageParams::PropOldPageFormat, 2);
    old->SetPVBoolean(TKClass_PageParams::PropOldPageLandscape, true);
    old->SetPVInt32(TKClass_PageParams::PropPrevPageSizeX, 4200);
    old->SetPVInt32(TKClass_PageParams::PropPrevPageSizeY, 2970);
    const auto params = Loaded<TKClass_PageParams>(Stored(*old));
    EXPECT_EQ(params->PaperSize()->Width(), 42.0);
    EXPECT_EQ(params->PaperSize()->Height(), 29.7);
    EXPECT_EQ(params->PageSizeX(), 4200);
    EXPECT_EQ(params->PageSizeY(), 2970);
    EXPECT_TRUE(params->IsLandscape());
    EXPECT_EQ(params->DefaultPageFormat(), 2);
    // What the older stream doesn't hold keeps its default: quick settings are off and the list of
    // paper sizes is empty.
    EXPECT_FALSE(params->AllowQuickConfig());
    EXPECT_EQ(params->PaperSizes()->Count(), 0);
}

} // namespace
} // namespace TK_GraphicPage_test
