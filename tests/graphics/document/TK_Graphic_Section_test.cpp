// Section and site-plan documents through a recording section model: the page sized to the
// section or site plan, finishing, scene names, site plans, layer surfaces, the print frame of
// automated runs and the section tool with recording borehole logs.
#include "graphics/document/TK_Graphic.h"

#include "core/collections/TStringList.h"
#include "core/util/GeometryUtils.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/document/TK_DrawLine.h"
#include "graphics/document/TK_DrawPolyLine.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "tests/graphics/document/GraphicGroup_fixture.h"
#include "tests/graphics/document/TK_Graphic_fixture.h"

#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace TK_Graphic_Section_test {
namespace {

// KeepMaster and KeepSubs write the name under this property number and NameOf reads it back, so
// the two sides have to agree on it.
constexpr quint8 kSectionName = 1;

// The name the test gives a kept section or site plan (property 1).
QString NameOf(const TK_Kolvex* Object)
{
    // A null object gives an empty name instead of being dereferenced, so the model's callbacks
    // can look it up like an unnamed one.
    return Object ? Object->GetPropertyValueVariant(kSectionName).toString() : QString();
}

// What the model replies for one name. The defaults describe a section that asks for page sizing
// but has no size, needs no finishing and would finish if asked, so a test sets only the members
// it is about. Tests use designated initializers, which must follow the order of declaration here.
struct TSectionAnswers {
    bool KonfigurePage = true;
    qint32 Width = 0;
    qint32 Height = 0;
    qint32 X = 0;
    qint32 Y = 0;
    bool WorkStarted = false;
    bool NeedsFinish = false;
    bool Finishes = true;
    bool HasPlacedObjects = false;
    // Scene id to scene name.
    std::map<qint32, QString> Scenes;
};

// The section model's answers by the name of the section or site plan; every call is noted.
class RecordingSectionModel : public IKolvexSectionSitePlanModel {
public:
    // The index operator of std::map adds a default entry for a name no test has set, so an
    // unknown section gets the default answers. That insertion in a const method is why Answers is
    // mutable. The returned reference stays valid while other names are added.
    const TSectionAnswers& Of(const TK_Kolvex* Object) const { return Answers[NameOf(Object)]; }

    bool SectionKonfigurePage(const TK_Kolvex* Section) const override { return Of(Section).KonfigurePage; }
    bool SitePlanKonfigurePage(const TK_Kolvex* SitePlan) const override { return Of(SitePlan).KonfigurePage; }
    void SectionDrawnSize(const TK_Kolvex* Section, qint32& Width, qint32& Height) const override
    {
        Width = Of(Section).Width;
        Height = Of(Section).Height;
    }
    void SitePlanDrawnSize(const TK_Kolvex* SitePlan, qint32& Width, qint32& Height) const override
    {
        // Site plans share the Width and Height answers of sections; their position is answered
        // separately, and adding the two is left to the document.
        SectionDrawnSize(SitePlan, Width, Height);
    }
    void SitePlanPosition(const TK_Kolvex* SitePlan, qint32& X, qint32& Y) const override
    {
        X = Of(SitePlan).X;
        Y = Of(SitePlan).Y;
    }
    bool SectionWorkStarted(const TK_Kolvex* Section) const override { return Of(Section).WorkStarted; }
    bool SectionMustShowFinishDialog(const TK_Kolvex* Section) const override { return Of(Section).NeedsFinish; }
    bool FinishSection(TK_Kolvex* Section) const override
    {
        // Noted before the answer is given, so a section that refuses to finish still appears in
        // Calls.
        Calls << u"finish "_s + NameOf(Section);
        return Of(Section).Finishes;
    }
    bool FindSectionSceneName(const TK_Kolvex* Section, quint8 Layer, qint32 SceneID, QString& Name) const override
    {
        // Noted before the lookup, so an empty Calls proves that no section was asked, not merely
        // that none knew the scene.
        Calls << u"scene %1 %2 %3"_s.arg(NameOf(Section)).arg(Layer).arg(SceneID);
        const auto& scenes = Of(Section).Scenes;
        const auto it = scenes.find(SceneID);
        // Name is written on a hit only; a miss leaves the caller's text as it was.
        if (it == scenes.end())
            return false;
        Name = it->second;
        return true;
    }
    qint32 CalculatePaperX(const TK_Kolvex*, double X, double Y, bool& Ok) const override
    {
        Calls << u"paper %1 %2"_s.arg(X).arg(Y);
        // The return value is a tenth of X, cut to a whole number, even when Ok is false, so the
        // caller has to look at Ok. For the zoom test 1000 gives 100 and 30000 gives 3000.
        Ok = PaperXOk;
        return qint32(X / 10);
    }
    bool SectionHasPoints(const TK_Kolvex*) const override { return HasPoints; }
    // Every point becomes a page point (x, z) when it lies on the section line (y = 0).
    bool LoadTin(const TK_Kolvex*, const TKClass_ProjectionParams* Projection, const QList<TRealPoint3D>& Points,
                 TKClass_PolyPoints& PolyPoints) const override
    {
        // Counts the points handed in, before the filter below drops those off the section line,
        // and tells whether a projection came with them.
        Calls << u"tin %1 %2"_s.arg(Points.size()).arg(Projection ? u"projection"_s : u"none"_s);
        for (const TRealPoint3D& p : Points) {
            // The page coordinates are cut to whole numbers while the real ones keep their
            // fraction: z = 80.5 gives page y 80 and real value 80.5.
            if (p.y == 0)
                PolyPoints.AddPoint(qint32(p.x), qint32(p.z), p.x, p.z, false);
        }
        // False when no point had y = 0, as for LAYER_3 in the surface test, whose points have y =
        // 5. The document must then make no polyline.
        return PolyPoints.Count() > 0;
    }
    bool SectionHasPlacedObjects(const TK_Kolvex* Section) const override { return Of(Section).HasPlacedObjects; }
    bool SitePlanHasObjects(const TK_Kolvex* SitePlan) const override { return Of(SitePlan).HasPlacedObjects; }
    bool SectionLayerInfo(const TK_Kolvex*, qsizetype Index, QString& Name,
                          TKClass_SignOutLine& SignOutLine) const override
    {
        // With the default empty list each index is refused before Name and SignOutLine are
        // touched, which leaves the polyline its own name and fill.
        if (Index < 0 || Index >= LayerInfoColors.size())
            return false;
        // The index becomes part of the name so that a test can read from the polyline which index
        // the document passed.
        Name = u"info %1"_s.arg(Index);
        SignOutLine.SetSolidSingleColor(LayerInfoColors[Index]);
        return true;
    }

    // Keyed by name and not by pointer, because answers may be set before the section object
    // exists: the page tests fill the entry first and call KeepMaster afterwards.
    mutable std::map<QString, TSectionAnswers> Answers;
    bool PaperXOk = true;
    bool HasPoints = true;
    QList<qint32> LayerInfoColors;
    // Mutable because the interface's methods are const and still have to note their calls.
    mutable QStringList Calls;
};

// A borehole log that notes the picks it is asked for and, when it answers, adds its layer to
// the graphic's section tool.
class TKClass_RecordingLog : public TKClass_TestElement {
    TK_DECLARE_CLASS(TKClass_RecordingLog, TKClass_TestElement)
public:
    // The pick is noted before Picks is looked at, so logs that were asked and declined show up
    // too. Log is dereferenced without a check and must be set before the first pick; AddLog does
    // this, and the picking test does it by hand for its extra log.
    bool FindSectionToolLayer(TK_Kolvex* Page, const QPoint& Point, bool ShiftPress) override
    {
        (*Log) << u"%1 %2,%3%4%5"_s.arg(Caption)
                      .arg(Point.x())
                      .arg(Point.y())
                      .arg(ShiftPress ? u" shift"_s : QString())
                      .arg(Page ? QString() : u" no page"_s);
        if (!Picks)
            return false;
        // The new item goes into the section tool's collection and is not deleted here.
        auto* item = new TKO_SectionToolItem();
        item->GraphicElement = this;
        // The whole extent of the log serves as its picked layer. ExtR must therefore be up to
        // date, which is why AddLog calls SetExtention after placing the log.
        item->RightInfo.RightRect = ExtR;
        GetGraphSectionTool()->SectionToolItems().Insert(item);
        return true;
    }
    bool Picks = false;
    QStringList* Log = nullptr;   // not owned

protected:
    TKClass_RecordingLog() = default;
};

// An element that refuses every page size.
class TKClass_PageRefuser : public TKClass_TestElement {
    TK_DECLARE_CLASS(TKClass_PageRefuser, TKClass_TestElement)
public:
    // One element answering false is enough to keep the whole document at its page size, whatever
    // the others would accept.
    bool PageSizeCanChange(qint32, qint32, qint32, qint32) override { return false; }

protected:
    TKClass_PageRefuser() = default;
};

// Classes are registered under these numbers, so the two must differ from each other and from the
// ones the base fixture has registered.
constexpr quint16 RecordingLogClassID = 64173;
constexpr quint16 PageRefuserClassID = 64174;

class SectionOptions : public IKolvexDXFExportOptions {
public:
    // The overlay test looks one pixel inside a layer's corner, which a handle of this width has
    // to cover.
    qint32 MarkerWide() const override { return 3; }
    quint32 SectionToolColor() const override { return 0x0000FF; }
    // The outer edges of the first and the last picked layer.
    quint8 ConnectionBorder() const override { return 3; }
    qint32 UndoStepCount() const override { return 5; }
};

class GraphicSectionTest : public GraphicGroupFixture {
protected:
    void RegisterClasses() override
    {
        // The base classes come first because the two classes added here derive from
        // TKClass_TestElement and are used inside the base fixture's groups.
        GraphicGroupFixture::RegisterClasses();
        RegisterModelClass<TKClass_RecordingLog>(RecordingLogClassID);
        RegisterModelClass<TKClass_PageRefuser>(PageRefuserClassID);
    }
    void SetUp() override
    {
        GraphicGroupFixture::SetUp();
        // Model and options are installed before the document is created and its undo steps are
        // set up, so nothing in the document runs without them.
        InstallSectionSitePlanModel(&Model);
        InstallDXFExportOptions(&Options);
        Graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        // New elements land on the active layer; the surface test expects its polylines on layer 1
        // because of this.
        Graphic->GetGraphicLayers()->SetActLayer(1);
        Graphic->InitialisizeBackSteps();
        Overlay = QImage(800, 800, QImage::Format_RGB32);
        // A new QImage has undefined pixels. Filling it white gives OverlayBlank a known state to
        // compare with.
        Overlay.fill(Qt::white);
        DC = std::make_unique<TKolvexDC>(&Overlay);
    }
    void TearDown() override
    {
        // The DC paints on Overlay and goes first. The document goes before the options and the
        // model are taken out, so it can still reach them while it is destroyed.
        DC.reset();
        Graphic.reset();
        // The installed pointers refer to members of this fixture, which end with the test;
        // clearing them keeps later tests from reaching destroyed objects.
        InstallDXFExportOptions(nullptr);
        InstallSectionSitePlanModel(nullptr);
        GraphicGroupFixture::TearDown();
    }

    TKClass_GraphicObjects& Objects() { return *Graphic->GetGraphicObjects(); }
    TKClass_PageParams& Params() { return *Graphic->GetGraphicPage()->PageParams(); }
    // Sets the previous size along with the current one, so a test starts with no difference
    // between the two.
    void SetPage(qint32 Width, qint32 Height)
    {
        Params().SetPageSizeX(Width);
        Params().SetPageSizeY(Height);
        Params().SetPrevPageSizeX(Width);
        Params().SetPrevPageSizeY(Height);
    }
    QSize Page() const { return QSize(Graphic->GetPageSizeX(), Graphic->GetPageSizeY()); }

    // The master section (or site plan) of the name, as the document keeps it.
    void KeepMaster(quint8 Ident, const QString& Name)
    {
        // Anything other than ObjMasterCross is built as a site plan, so pass only the two master
        // idents.
        const quint16 classId = Ident == TKClass_Graphic::ObjMasterCross ? SectionClassID : SitePlanClassID;
        TKOwned<TK_Kolvex> kept =
            KeptRecord(StreamBytes().Object(Ident, classId, 1).Text(kSectionName, Name).Bytes(), Graphic.get());
        // SetObject takes the object over. release() gives up the test's ownership, without which
        // the object would be freed twice. The sizing loop calls this repeatedly for the same
        // ident, each time replacing the master.
        Graphic->SetObject(Ident, kept.release());
    }
    // The sub-sections (or sub-site plans) of the names.
    void KeepSubs(quint8 Ident, const QStringList& Names)
    {
        const bool sections = Ident == TKClass_Graphic::ObjSubSections;
        StreamBytes bytes;
        // The last argument of Object counts the entries that follow it: the number of names for
        // the collection, and 1 for each member, which carries just its name. A wrong count would
        // make the reader run out of step with the bytes.
        bytes.Object(Ident, sections ? SectionsClassID : SiteplansClassID, qint32(Names.size()));
        for (const QString& name : Names)
            bytes.Object(0, sections ? SectionClassID : SitePlanClassID, 1).Text(kSectionName, name);
        TKOwned<TK_Kolvex> kept = KeptRecord(bytes.Bytes(), Graphic.get());
        Graphic->SetObject(Ident, kept.release());
    }
    // A frame at (X, 0) with a recording log of 100 × 1000 in it.
    TKClass_RecordingLog* AddLog(const QString& Caption, qint32 X, bool Picks)
    {
        TKClass_GraphicGroup* group = AddPlainGroup(Objects(), X, 0, 100, 1000);
        auto* log = ObjectAs<TKClass_RecordingLog>(
            group->GroupObjects()->AddClassToCollection(ClassOf<TKClass_RecordingLog>()));
        // The section tool asks columns of this kind. The picking test changes the ident of one
        // log afterwards to show that it is then passed over.
        log->Basic()->SetIdent(KLOT_EDinCol);
        log->Basic()->SetXPos(X);
        log->Basic()->SetXWide(100);
        log->Basic()->SetYWide(1000);
        // Has to follow the position and size above, since the extent is worked out from them. For
        // X = 100 the log covers (100, 0, 200, 1000).
        log->SetExtention();
        log->Caption = Caption;
        log->Picks = Picks;
        // The logs of a test share one list, so the order in which they are asked can be seen
        // across groups.
        log->Log = &Picks_;
        return log;
    }
    // A picked layer of the rectangle.
    void Pick(const TKRect& Rect)
    {
        // The item has a rectangle but no graphic element, which is all the connection polygon
        // needs.
        auto* item = new TKO_SectionToolItem();
        item->RightInfo.RightRect = Rect;
        Graphic->SectionTool()->SectionToolItems().Insert(item);
    }
    bool OverlayBlank() const
    {
        // QImage compares size and pixels, so a single left-over pixel makes this false. Size and
        // format are taken from Overlay to leave colour as the only possible difference.
        QImage white(Overlay.size(), Overlay.format());
        white.fill(Qt::white);
        return Overlay == white;
    }

    // Declared before Graphic, and Overlay before DC. Members are destroyed in reverse order, so
    // the users go before what they use even apart from TearDown.
    RecordingSectionModel Model;
    SectionOptions Options;
    TKOwned<TKClass_Graphic> Graphic;
    QImage Overlay;
    std::unique_ptr<TKolvexDC> DC;
    TWO_System World = TWO_System::CreatePage(800, 800);
    QStringList Picks_;
};

// ---------------------------------------------------------------------------------------------
// Page sizing

TEST_F(GraphicSectionTest, SectionPageTakesTheFirstFormatWithStrictlyLargerSides)
{
    // Width and Height are the drawn size the model reports and Expected is the page afterwards,
    // in tenths of a millimetre (A4 is 2100 × 2970).
    struct Case {
        qint32 Width, Height;
        QSize Expected;
    };
    // Each format is tried upright and then turned before the next larger one. 1000 × 1000 fits A5
    // both ways and stays upright. 2500 × 2000 is too large for A5 and too wide for upright A4,
    // but lies below 2970 × 2100, so A4 is turned.
    const Case cases[] = {
        {1000, 1000, QSize(1480, 2100)},     // A5 upright
        {2000, 1400, QSize(2100, 1480)},     // A5 turned
        {2500, 2000, QSize(2970, 2100)},     // A4 turned
        {2100, 2970, QSize(2970, 4200)},     // A4 would need equal sides: A3
        {8400, 11000, QSize(8410, 11890)},   // A0
        {9000, 12000, QSize(9000, 12000)},   // only the last entry: its own size
    };
    for (const Case& c : cases) {
        // Puts the page back to A4 for each case, so the returned flag does not depend on the
        // format the previous case left.
        SetPage(2100, 2970);
        Model.Answers[u"S"_s] = {.Width = c.Width, .Height = c.Height};
        KeepMaster(TKClass_Graphic::ObjMasterCross, u"S"_s);
        const bool changed = Graphic->PrepareSectionPage();
        EXPECT_EQ(changed, c.Expected != QSize(2100, 2970)) << c.Width << " x " << c.Height;
        EXPECT_EQ(Page(), c.Expected) << c.Width << " x " << c.Height;
    }
}

TEST_F(GraphicSectionTest, SectionPageIsLeftWhenNothingFitsOrChangesOrAnElementRefuses)
{
    // The steps below build on each other: the page left by one is the starting point of the next.
    SetPage(2100, 2970);
    // Too large for the last entry.
    Model.Answers[u"S"_s] = {.Width = 100000, .Height = 500};
    KeepMaster(TKClass_Graphic::ObjMasterCross, u"S"_s);
    EXPECT_FALSE(Graphic->PrepareSectionPage());
    EXPECT_EQ(Page(), QSize(2100, 2970));

    // The matched format is the page already: no recalculation (the frames are not refreshed).
    TKClass_TestFrame* frame = AddFrame(Objects(), KLOT_SObjectFrame, 0, 0, 500, 500);
    // 2000 × 2900 lies strictly below 2100 × 2970, so upright A4 is matched, which is the page
    // already.
    Model.Answers[u"S"_s] = {.Width = 2000, .Height = 2900};
    EXPECT_FALSE(Graphic->PrepareSectionPage());
    EXPECT_EQ(Page(), QSize(2100, 2970));
    EXPECT_TRUE(frame->Calls.isEmpty()) << frame->Calls.join(u", "_s).toStdString();

    // A changed size is applied and the document recalculated.
    Model.Answers[u"S"_s] = {.Width = 2500, .Height = 2000};
    // The size fits A4 turned. The refreshed frame and the raised change flag are the visible
    // signs of the recalculation that the previous step did without.
    EXPECT_TRUE(Graphic->PrepareSectionPage());
    EXPECT_TRUE(frame->Calls.contains(u"RefreshData 0"_s)) << frame->Calls.join(u", "_s).toStdString();
    EXPECT_TRUE(Graphic->IsBadGraph);

    // A refusing element keeps the previous size.
    Objects().AddClassToCollection(ClassOf<TKClass_PageRefuser>());
    Model.Answers[u"S"_s] = {.Width = 3000, .Height = 4000};
    // 3000 × 4000 does not fit A3 (2970 × 4200) either way, so a larger page is really wanted and
    // the refusing element is what stops it. The page stays at the size applied last, not at the
    // A4 upright of the start.
    EXPECT_FALSE(Graphic->PrepareSectionPage());
    EXPECT_EQ(Page(), QSize(2970, 2100));

    // Parameters that do not ask for it.
    Model.Answers[u"S"_s] = {.KonfigurePage = false, .Width = 1000, .Height = 1000};
    EXPECT_FALSE(Graphic->PrepareSectionPage());
    EXPECT_EQ(Page(), QSize(2970, 2100));
}

TEST_F(GraphicSectionTest, SitePlanPageAddsThePositionToTheDrawnSize)
{
    SetPage(2100, 2970);
    // The drawn size alone, 2000 × 2000, would fit the present A4 page and change nothing. Ending
    // at A3 therefore proves that X and Y were added.
    Model.Answers[u"P"_s] = {.Width = 2000, .Height = 2000, .X = 200, .Y = 100};
    KeepMaster(TKClass_Graphic::ObjMasterSitePlan, u"P"_s);
    EXPECT_TRUE(Graphic->PrepareSitePlanPage());
    // 2200 × 2100 misses A4 both ways (2100 is not below 2100): A3.
    EXPECT_EQ(Page(), QSize(2970, 4200));
}

// ---------------------------------------------------------------------------------------------
// Finishing, running, sub-sections, scene names, site plans

TEST_F(GraphicSectionTest, FinishingRunsOverTheSectionsThatNeedItAndStopsAtARefusal)
{
    KeepMaster(TKClass_Graphic::ObjMasterCross, u"M"_s);
    KeepSubs(TKClass_Graphic::ObjSubSections, {u"A"_s, u"B"_s, u"C"_s});
    // No section needs finishing by default, which counts as success and leads to no call at all.
    EXPECT_FALSE(Graphic->MustShowFinishSectionDialog());
    EXPECT_TRUE(Graphic->FinishSections());
    EXPECT_TRUE(Model.Calls.isEmpty());

    // Two sub-sections need finishing while the master does not, so the dialog question has to
    // look beyond the master.
    Model.Answers[u"B"_s].NeedsFinish = true;
    Model.Answers[u"C"_s].NeedsFinish = true;
    EXPECT_TRUE(Graphic->MustShowFinishSectionDialog());
    Model.Answers[u"M"_s].NeedsFinish = true;
    Model.Answers[u"B"_s].Finishes = false;
    // The master comes first, A is skipped because it needs nothing, and B refuses. C needs
    // finishing as well but is no longer asked.
    EXPECT_FALSE(Graphic->FinishSections());
    EXPECT_EQ(Model.Calls, (QStringList{u"finish M"_s, u"finish B"_s}));

    EXPECT_FALSE(Graphic->SectionRunning());
    // Work started in a single sub-section, here the last one, is enough for the document to count
    // as running.
    Model.Answers[u"C"_s].WorkStarted = true;
    EXPECT_TRUE(Graphic->SectionRunning());
}

TEST_F(GraphicSectionTest, UsefulSubSectionsAndSubSitePlans)
{
    EXPECT_FALSE(Graphic->HasUseFullSubSections());
    EXPECT_FALSE(Graphic->HasUseFullSubSiteplans());
    KeepSubs(TKClass_Graphic::ObjSubSections, {u"A"_s, u"B"_s});
    KeepSubs(TKClass_Graphic::ObjSubSiteplans, {u"P"_s});
    // Sub-sections exist now but hold no placed objects, and existence alone does not make them
    // useful.
    EXPECT_FALSE(Graphic->HasUseFullSubSections());
    Model.Answers[u"B"_s].HasPlacedObjects = true;
    EXPECT_TRUE(Graphic->HasUseFullSubSections());
    EXPECT_FALSE(Graphic->HasUseFullSubSiteplans());
    Model.Answers[u"P"_s].HasPlacedObjects = true;
    EXPECT_TRUE(Graphic->HasUseFullSubSiteplans());
}

TEST_F(GraphicSectionTest, SceneNamesComeOnlyForSectionLayersMasterFirst)
{
    TKClass_Layers* layers = Graphic->GetGraphicLayers()->Layers();
    TKClass_Layer* sectionLayer = layers->AddNewLayer(u"Section"_s);
    sectionLayer->SetSectionObject(true);
    // The number depends on the layers the document already has, so it is looked up by name and
    // not written down.
    const quint8 number = quint8(layers->NumberByName(u"Section"_s));
    KeepMaster(TKClass_Graphic::ObjMasterCross, u"M"_s);
    KeepSubs(TKClass_Graphic::ObjSubSections, {u"A"_s, u"B"_s});
    // Scene 1 is known to both the master and B, which is what shows that the master is preferred.
    // Scene 2 is known to B alone.
    Model.Answers[u"M"_s].Scenes = {{1, u"master one"_s}};
    Model.Answers[u"B"_s].Scenes = {{1, u"b one"_s}, {2, u"b two"_s}};

    QString name = u"unchanged"_s;
    Graphic->CheckElementInSectionSceneName(1, 1, name);   // layer 1 is no section layer
    EXPECT_EQ(name, u"unchanged"_s);
    EXPECT_TRUE(Model.Calls.isEmpty());
    Graphic->CheckElementInSectionSceneName(number, 1, name);
    EXPECT_EQ(name, u"master one"_s);
    // Neither M nor A knows scene 2, so the search has to go on past two misses before B answers.
    Graphic->CheckElementInSectionSceneName(number, 2, name);
    EXPECT_EQ(name, u"b two"_s);
    name = u"unchanged"_s;
    Graphic->CheckElementInSectionSceneName(number, 3, name);
    EXPECT_EQ(name, u"unchanged"_s);
}

TEST_F(GraphicSectionTest, SitePlansAreFoundByNameIgnoringCase)
{
    InstallSectionSitePlanModel(nullptr);   // the names the document keeps (property 5)
    Graphic->SetObject(TKClass_Graphic::ObjMasterSitePlan,
                       KeptRecord(StreamBytes().Object(TKClass_Graphic::ObjMasterSitePlan, SitePlanClassID, 1)
                                      .Text(5, u"North"_s)
                                      .Bytes(),
                                  Graphic.get())
                           .release());
    Graphic->SetObject(TKClass_Graphic::ObjSubSiteplans,
                       KeptRecord(StreamBytes()
                                      .Object(TKClass_Graphic::ObjSubSiteplans, SiteplansClassID, 2)
                                      .Object(0, SitePlanClassID, 1)
                                      .Text(5, QString())
                                      .Object(0, SitePlanClassID, 1)
                                      .Text(5, u"south"_s)
                                      .Bytes(),
                                  Graphic.get())
                           .release());
    EXPECT_EQ(Graphic->FindSitePlan(u"NORTH"_s), Graphic->GetMasterSitePlan());
    // The sub-site plan without a name takes index 0, so "south" sits at index 1.
    EXPECT_EQ(Graphic->FindSitePlan(u"South"_s), Graphic->GetSubSiteplans()->CollectionItemClass(1));
    EXPECT_EQ(Graphic->FindSitePlan(u"west"_s), nullptr);
    TStringList names;
    // The master's name comes first. The unnamed sub-site plan adds no entry, and the names keep
    // their own spelling, whatever case they were searched by.
    Graphic->AddSitePlanNames(names);
    EXPECT_EQ(names.ToQStringList(), (QStringList{u"North"_s, u"south"_s}));
}

// ---------------------------------------------------------------------------------------------
// Section surfaces

TEST_F(GraphicSectionTest, LayerSectionsBecomeFixedPolylinesWithTheInfosAtTheirIndex)
{
    KeepMaster(TKClass_Graphic::ObjMasterCross, u"M"_s);
    // LAYER_1 takes info 1 and layer_2 takes info 2, so the colour at index 0 is not used here.
    Model.LayerInfoColors = {0x111111, 0x222222, 0x333333};
    // The data mixes the forms the loader has to accept: section names in differing case, commas
    // or semicolons between values, a decimal comma in the semicolon form, and a text line that is
    // skipped without ending its layer.
    const QString data = u"[General]\n"
                         "Name=Site\n"
                         "[LAYER_1]\n"
                         "100, 0, 50\n"
                         "200, 0, 60\n"
                         "no point here\n"
                         "300, 0, 70\n"
                         "[layer_2]\n"
                         "100;0;80,5\n"
                         "200;0;90\n"
                         "300;0;95\n"
                         "[LAYER_3]\n"
                         "100, 5, 10\n"   // off the section line: no polyline
                         "200, 5, 10\n"
                         "[Layer_4]\n"
                         "100, 0, 10\n"_s;   // a single line is no surface
    // Of the five sections two remain: [General] is no layer, LAYER_3 yields no page points and
    // Layer_4 has just one line.
    EXPECT_EQ(Graphic->LoadLayers(data, &Objects()), 2);
    ASSERT_EQ(Objects().Count(), 2);
    struct Expected {
        QString Name;
        qint32 Color;
        QList<QPoint> Points;
    };
    const Expected expected[] = {
        {u"info 1"_s, 0x222222, {{100, 50}, {200, 60}, {300, 70}}},
        {u"info 2"_s, 0x333333, {{100, 80}, {200, 90}, {300, 95}}},
    };
    for (qsizetype i = 0; i < 2; ++i) {
        auto* polyline = ObjectAs<TKClass_DrawPolyLine>(Objects().Element(i));
        ASSERT_NE(polyline, nullptr);
        EXPECT_EQ(polyline->Basic()->ElementName(), expected[i].Name);
        EXPECT_EQ(polyline->OutLine()->Color(), expected[i].Color);
        EXPECT_NE(polyline->Basic()->Style() & TKClass_GraphicBasic::gsb_Fixed, 0);
        EXPECT_EQ(polyline->Basic()->Layer(), 1);
        EXPECT_EQ(polyline->SortID, i + 1);
        QList<QPoint> points;
        for (qsizetype p = 0; p < polyline->PolyPoints()->Count(); ++p)
            points << QPoint(polyline->PolyPoints()->PointAt(p)->X(), polyline->PolyPoints()->PointAt(p)->Y());
        // The 80,5 of the data arrives as 80: it is read as 80.5 and the model cuts it to a whole
        // number.
        EXPECT_EQ(points, expected[i].Points);
        EXPECT_EQ(polyline->ExtR.Left, 100);
        EXPECT_EQ(polyline->ExtR.Right, 300);
    }
    // Three points in both cases, since the text line in LAYER_1 is not counted. LAYER_3 brings
    // two points and so does not match this entry.
    EXPECT_EQ(Model.Calls.count(u"tin 3 projection"_s), 2);
}

TEST_F(GraphicSectionTest, LayerDataAddsNothingWithoutSectionPointsOrLayerSections)
{
    const QString data = u"[LAYER_1]\n1, 0, 1\n2, 0, 2\n"_s;
    KeepMaster(TKClass_Graphic::ObjMasterCross, u"M"_s);
    Model.HasPoints = false;
    // The data itself is usable, as the last call of this test shows; the missing section points
    // alone stop it.
    EXPECT_EQ(Graphic->LoadLayers(data, nullptr), 0);
    Model.HasPoints = true;
    EXPECT_EQ(Graphic->LoadLayers(u"[Surface]\n1, 0, 1\n2, 0, 2\n"_s, nullptr), 0);
    EXPECT_EQ(Objects().Count(), 0);
    // Without infos the polyline keeps its own name and fill.
    EXPECT_EQ(Graphic->LoadLayers(data, nullptr), 1);
    // With no target list given, the polyline went into the document's own objects. The list of
    // infos is empty here, so the model refused to name it.
    EXPECT_TRUE(ObjectAs<TKClass_DrawPolyLine>(Objects().Element(0))->Basic()->ElementName().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// The print frame of automated runs

TEST_F(GraphicSectionTest, ZoomCrossSectionMakesTheSystemPrintFrameOverThePageHeight)
{
    SetPage(4200, 2970);
    KeepMaster(TKClass_Graphic::ObjMasterCross, u"M"_s);
    // The method name is in lower case here and in mixed case in the next test; both are accepted.
    // X1 and X2 become paper positions 100 and 3000, hence the width 2900. Y1 and Y2 only go into
    // the conversion, and the frame takes the page height of 2970.
    TKClass_GraphicElementar* element = Graphic->COM_OpenGraphicFile(
        u"[Method]\nName=zoomcrosssection\nX1=1000\nY1=5\nX2=30000\nY2=6\nResolution=300\n"_s);
    auto* frame = ObjectAs<TKClass_DrawRectangle>(element);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Basic()->ElementName(), u"system print frame"_s);
    EXPECT_EQ(frame->Basic()->XPos(), 100);
    EXPECT_EQ(frame->Basic()->YPos(), 0);
    EXPECT_EQ(frame->Basic()->XWide(), 2900);
    EXPECT_EQ(frame->Basic()->YWide(), 2970);
    EXPECT_EQ(frame->OutLine()->Color(), 255);
    EXPECT_EQ(frame->OutLine()->WidthHMM(), 100);
    EXPECT_TRUE(frame->OutLine()->ExtendedPen());
    EXPECT_EQ(Graphic->PrintFrameResolution, 300);
    EXPECT_TRUE(frame->Basic()->Selected());
    EXPECT_EQ(Graphic->K4_SelectedElement, frame);
    EXPECT_GE(Graphic->GetGraphicLayers()->Layers()->NumberByName(u"system print frame"_s), 1);
    // Each conversion gets a full pair, X1 with Y1 and X2 with Y2, left side first.
    EXPECT_EQ(Model.Calls, (QStringList{u"paper 1000 5"_s, u"paper 30000 6"_s}));
}

TEST_F(GraphicSectionTest, PrintFrameFollowsTheFrameLinesAndIsReused)
{
    SetPage(4200, 2970);
    KeepMaster(TKClass_Graphic::ObjMasterCross, u"M"_s);
    Model.PaperXOk = false;   // left 0, right the page width
    // The two lines mark the top and bottom of the frame by their names, which are matched
    // regardless of case. Top 300 and bottom 2500 give a height of 2200.
    TKClass_DrawLine* top = Objects().AddLine(0, 300, 4200, 0, 1, 0, 10);
    top->Basic()->SetElementName(u"System Print Frame Top"_s);
    TKClass_DrawLine* bottom = Objects().AddLine(0, 2500, 4200, 0, 1, 0, 10);
    bottom->Basic()->SetElementName(u"system print frame Bottom"_s);
    auto* first = ObjectAs<TKClass_DrawRectangle>(Graphic->COM_OpenGraphicFile(u"[Method]\nName=ZoomCrossSection\n"_s));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Basic()->XPos(), 0);
    EXPECT_EQ(first->Basic()->XWide(), 4200);
    EXPECT_EQ(first->Basic()->YPos(), 300);
    EXPECT_EQ(first->Basic()->YWide(), 2200);
    // The text names no resolution this time, so the default of 1000 applies.
    EXPECT_EQ(Graphic->PrintFrameResolution, 1000);
    // Again with a moved bottom line: the same rectangle, resized, and no second one.
    bottom->Basic()->SetYPos(2000);
    // Deselected so that the check at the end shows that reusing the frame selects it again. With
    // the bottom at 2000 the height becomes 2000 - 300 = 1700.
    first->Basic()->SetSelected(false);
    EXPECT_EQ(Graphic->COM_OpenGraphicFile(u"[Method]\nName=ZoomCrossSection\n"_s), first);
    EXPECT_EQ(first->Basic()->YWide(), 1700);
    // The two lines and the one rectangle.
    EXPECT_EQ(Objects().Count(), 3);
    EXPECT_TRUE(first->Basic()->Selected());
}

TEST_F(GraphicSectionTest, OtherMethodsPrepareNothing)
{
    // A different method, the right method name in the wrong section, and no text at all.
    for (const QString& text : {u"[Method]\nName=Print\n"_s, u"[Other]\nName=ZoomCrossSection\n"_s, QString()}) {
        EXPECT_EQ(Graphic->COM_OpenGraphicFile(text), nullptr) << text.toStdString();
    }
    EXPECT_EQ(Objects().Count(), 0);
    // -1 means that no layer has this name: a text that is turned down must not leave the print
    // frame's layer behind.
    EXPECT_EQ(Graphic->GetGraphicLayers()->Layers()->NumberByName(u"system print frame"_s), -1);
}

// ---------------------------------------------------------------------------------------------
// Section tool

TEST_F(GraphicSectionTest, PickingAsksTheLogsOfEachGroupUntilOnePicks)
{
    // A is asked and declines, so the search goes on to the next group.
    AddLog(u"A"_s, 0, false);
    TKClass_RecordingLog* b = AddLog(u"B"_s, 0, true);
    // A second log in B's group is not asked once B picked.
    auto* c = ObjectAs<TKClass_RecordingLog>(ObjectAs<TKClass_GraphicGroup>(Objects().Element(1))
                                                 ->GroupObjects()
                                                 ->AddClassToCollection(ClassOf<TKClass_RecordingLog>()));
    c->Basic()->SetIdent(KLOT_EDinCol);
    c->Caption = u"C"_s;
    c->Log = &Picks_;
    // A column of another kind is never asked.
    TKClass_RecordingLog* other = AddLog(u"D"_s, 500, true);
    // This log would pick if it were asked, so its absence from the notes is due to its kind.
    other->Basic()->SetIdent(KLOT_EProben);
    // Given a size beforehand so that the check below can see it being emptied by the pick.
    Graphic->K4_UpdRectNew = TKRect{1, 1, 5, 5};
    EXPECT_TRUE(Graphic->FindSectionToolLayer(QPoint(50, 60), true));
    EXPECT_EQ(Picks_, (QStringList{u"A 50,60 shift"_s, u"B 50,60 shift"_s}));
    EXPECT_EQ(Graphic->K4_UpdRectNew, TKRect());
    ASSERT_EQ(Graphic->SectionTool()->SectionToolItems().Count(), 1);
    EXPECT_EQ(Graphic->SectionTool()->SectionToolItems().Item(0)->GraphicElement, b);
}

TEST_F(GraphicSectionTest, ThePressOfTheSectionToolPicksAndDrawsTheHandlesOnTheOverlay)
{
    AddLog(u"A"_s, 100, true);
    // The tool has to be started before the button press below for the press to count as a pick.
    Graphic->SetSectionToolStarted(true);
    Graphic->K4_LButtonDown(*DC, World, false, false, false, QPoint(150, 100), KLOT_SectionTool);
    ASSERT_EQ(Graphic->SectionTool()->SectionToolItems().Count(), 1);
    EXPECT_FALSE(Graphic->K4_MouseLButtonOK);   // no drag starts
    // Handles in the section-tool colour at the corners of the layer (100, 0, 200, 1000).
    const QPoint corner(World.ConWX(100), World.ConWY(0));
    // One pixel inside the corner lies on the handle, while the middle of the layer, checked next,
    // stays white because the layer itself is not filled.
    EXPECT_NE(Overlay.pixel(corner + QPoint(1, 1)), qRgb(255, 255, 255));
    EXPECT_EQ(Overlay.pixel(QPoint(World.ConWX(150), World.ConWY(500))), qRgb(255, 255, 255));
    // Drawing them again takes them off.
    Graphic->ShowSelectedSectionToolLayers(*DC, World);
    // The handles cancel out when drawn twice, so calls that show them have to come in pairs to
    // leave the overlay as it was.
    EXPECT_TRUE(OverlayBlank());
}

TEST_F(GraphicSectionTest, ConnectionPolygonNeedsTwoPickedLayers)
{
    TKOwned<TKClass_SignOutLine> fill = TK_Kolvex::CreateRoot<TKClass_SignOutLine>();
    fill->SetSolidSingleColor(0x00FF00);
    // With one picked layer there is nothing to connect: no polygon, no change flag and no
    // drawing.
    Pick(TKRect{100, 200, 200, 300});
    EXPECT_EQ(Graphic->AddSectionToolPoly(*DC, World, *fill), nullptr);
    EXPECT_EQ(Objects().Count(), 0);
    EXPECT_FALSE(Graphic->IsBadGraph);
    EXPECT_TRUE(OverlayBlank());

    Pick(TKRect{400, 250, 500, 350});
    // Taken before the polygon is added, so that it is also the index of the undo step the call
    // appends.
    const qint32 steps = qint32(Graphic->BackSteps()->Count());
    TKClass_DrawPolyLine* polyline = Graphic->AddSectionToolPoly(*DC, World, *fill);
    ASSERT_NE(polyline, nullptr);
    EXPECT_EQ(Objects().Count(), 1);
    EXPECT_NE(polyline->Basic()->Style() & TKClass_GraphicBasic::gsb_Fixed, 0);
    EXPECT_EQ(polyline->OutLine()->Color(), 0x00FF00);
    EXPECT_GE(polyline->PolyPoints()->Count(), 4);
    // The polygon reaches from the left edge of the first layer, 100, to the right edge of the
    // last, 500, as ConnectionBorder 3 asks. Its four or more points take in the corners of both.
    EXPECT_EQ(polyline->ExtR.Left, 100);
    EXPECT_EQ(polyline->ExtR.Right, 500);
    EXPECT_EQ(Graphic->K4_SelectedElement, polyline);
    EXPECT_TRUE(Graphic->IsBadGraph);
    ASSERT_EQ(qint32(Graphic->BackSteps()->Count()), steps + 1);
    EXPECT_EQ(Graphic->BackSteps()->Step(steps)->StepName, polyline->UserClassName() + u" draw"_s);

    Graphic->SetSectionToolStarted(true);
    // Resetting both empties the list of picked layers and ends the tool.
    Graphic->ResetSectionTool();
    EXPECT_EQ(Graphic->SectionTool()->SectionToolItems().Count(), 0);
    EXPECT_FALSE(Graphic->SectionToolStarted());
}

// ---------------------------------------------------------------------------------------------
// Without the sections library

TEST_F(GraphicSectionTest, WithoutTheSectionModelNothingIsSizedFinishedOrLoaded)
{
    // Takes out the model SetUp installed; TearDown clearing it once more does no harm.
    InstallSectionSitePlanModel(nullptr);
    KeepMaster(TKClass_Graphic::ObjMasterCross, u"M"_s);
    KeepSubs(TKClass_Graphic::ObjSubSections, {u"A"_s});
    SetPage(2100, 2970);
    EXPECT_FALSE(Graphic->PrepareSectionPage());
    EXPECT_FALSE(Graphic->MustShowFinishSectionDialog());
    // True although nothing could be asked: having nothing to finish is not a refusal.
    EXPECT_TRUE(Graphic->FinishSections());
    EXPECT_FALSE(Graphic->SectionRunning());
    EXPECT_EQ(Graphic->LoadLayers(u"[LAYER_1]\n1, 0, 1\n2, 0, 2\n"_s, nullptr), 0);
    // The print frame spans the page without a paper position.
    auto* frame = ObjectAs<TKClass_DrawRectangle>(Graphic->COM_OpenGraphicFile(u"[Method]\nName=ZoomCrossSection\n"_s));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Basic()->XWide(), 2100);
    EXPECT_EQ(frame->Basic()->YWide(), 2970);
}

} // namespace
} // namespace TK_Graphic_Section_test
