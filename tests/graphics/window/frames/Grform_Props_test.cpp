/*
 * Drives a paint surface's DoPropChange with numeric property codes and checks the resulting
 * recalculation, repaint, undo steps and posted notifications, then exercises the undo history and
 * the clipboard. The main fixture starts a window, takes its active surface and shows the property
 * panel. A typical test adds elements, calls Prepare for a known starting state, selects an
 * element with SelectShown and then sends a code. That order matters, because the reaction goes to
 * the object whose node is selected in the tree. Probe elements record the reactions they receive,
 * a recording sink can take the place of the window's own, and a fake model answers for sections
 * and site plans.
 */
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "core/model/TK_StreamClipboard.h"
#include "graphics/charts/GraphicsChartsStart.h"
#include "graphics/charts/TK_DataSeq.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/charts/TK_DataSeqSeries.h"
#include "graphics/charts/TK_DrawDataSequence.h"
#include "graphics/charts/TK_ValueAxisParams.h"
#include "graphics/document/KL_OBJ.h"
#include "graphics/document/KolvexSectionSitePlanModel.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/TK_GraphicPage.h"
#include "graphics/document/TK_LayoutList.h"
#include "graphics/document/TK_MObjectFrame.h"
#include "graphics/logs/GraphicsLogsStart.h"
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/logs/TK_DrawWell.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/TK_Well.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/World.h"
#include "graphics/window/KL_TC.h"
#include "graphics/window/frames/Grform.h"
#include "tests/graphics/window/frames/GraphicsMainWindow_fixture.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QBuffer>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace Grform_Props_test {
namespace {

// An element that records the change reactions it was asked for.
class TKClass_ChangeProbe : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_ChangeProbe, TKClass_GraphicElementar)
public:
    void PropertyChangeRedraw(TK_Kolvex* Sender) override
    {
        // Recorded before the inherited reaction runs, so an override reached from inside it would
        // add a second entry. The tests compare the whole list, for example just "redraw" for code
        // 201, and would notice that.
        Calls.append(u"redraw"_s);
        TKClass_GraphicElementar::PropertyChangeRedraw(Sender);
    }
    void PropertyChangeCalcDraw(TKolvexDC& CalcDC, TK_Kolvex* Sender) override
    {
        Calls.append(u"calcdraw"_s);
        TKClass_GraphicElementar::PropertyChangeCalcDraw(CalcDC, Sender);
    }
    void PropertyChangeCalcDrawPict(TKolvexDC& CalcDC) override
    {
        Calls.append(u"pict"_s);
        TKClass_GraphicElementar::PropertyChangeCalcDrawPict(CalcDC);
    }
    void PropertyChangeRange(TKolvexDC& CalcDC) override
    {
        Calls.append(u"range"_s);
        TKClass_GraphicElementar::PropertyChangeRange(CalcDC);
    }
    void PropertyChangeScale(TKolvexDC& CalcDC) override
    {
        Calls.append(u"scale"_s);
        TKClass_GraphicElementar::PropertyChangeScale(CalcDC);
    }
    // Counted apart from Calls, because pictures may also be made while the document is
    // calculated. The Calls lists then hold nothing but property reactions, and tests compare the
    // counter before and after a code.
    void CreateElementPictures() override
    {
        ++Pictures;
        TKClass_GraphicElementar::CreateElementPictures();
    }
    QStringList Calls;   // run-time
    qint32 Pictures = 0;

protected:
    TKClass_ChangeProbe() = default;
    // The helpers and the fake model reach the name, layer and ident through Basic(), so the probe
    // sets up ObjBasic as soon as the inherited properties exist.
    void InitProperties() override
    {
        TKClass_GraphicElementar::InitProperties();
        InitKolvexClass(ClassOf<TKClass_GraphicBasic>(), ObjBasic, 1);
    }
};

// Handed to RegisterModelClass in SetUp before any probe is added. It must differ from the ID of
// the other probe class below.
constexpr quint16 ChangeProbeClassID = 64182;

// A frame group whose refresh fails.
class TFailingRefreshProbe : public TKClass_GraphicGroup {
    TK_DECLARE_CLASS(TFailingRefreshProbe, TKClass_GraphicGroup)
public:
    // Throws whatever the flag says. One such group in a document is enough for a full
    // recalculation with code 292 to collect an error.
    void RefreshData(bool) override { throw EKolvexError::CreateStr(u"The frame query failed."_s); }

protected:
    TFailingRefreshProbe() = default;
};
constexpr quint16 FailingRefreshProbeClassID = 64183;

// A section library standing in: every object named "in section" (or "in site plan") lies in
// the first top-level element named "section" ("site plan"); the calls are recorded.
class TFakeSectionModel : public IKolvexSectionSitePlanModel {
public:
    // Answers with the pointer the test stored in Section and doesn't search the document, so the
    // test must set it before selecting anything. The section element itself is named "section",
    // not "in section", and therefore counts as outside.
    TK_Kolvex* SectionOf(const TKClass_Graphic&, const TK_Kolvex* Object) const override
    {
        return Inside(Object, u"in section"_s) ? Section : nullptr;
    }
    TK_Kolvex* SitePlanOf(const TKClass_Graphic&, const TK_Kolvex* Object) const override
    {
        return Inside(Object, u"in site plan"_s) ? SitePlan : nullptr;
    }
    void SelectSectionNode(TK_Kolvex*, qint32 Node) const override { Record(u"section node %1"_s.arg(Node)); }
    void SelectSitePlanNode(TK_Kolvex*, qint32 Node) const override { Record(u"site plan node %1"_s.arg(Node)); }
    void SectionObjectsChanged(TK_Kolvex*, qint32 Kind) const override { Record(u"objects %1"_s.arg(Kind)); }
    void SectionDimensionChanged(TK_Kolvex*) const override { Record(u"dimension"_s); }
    void RefreshSectionObjects(TK_Kolvex*) const override { Record(u"refresh"_s); }
    // Codes the section table leaves to the section arrive here: 202 on an object in a section is
    // recorded as "own 202". The rectangle passed by reference stays as the caller set it.
    void SectionPropChange(TK_Kolvex*, TK_Kolvex*, quint16 Code, TKRect&) const override
    {
        Record(u"own %1"_s.arg(Code));
    }
    void CheckSitePlanObjects(TK_Kolvex*, qint32 Check) const override { Record(u"check %1"_s.arg(Check)); }
    void CheckSitePlanPositions(TK_Kolvex*) const override { Record(u"positions"_s); }
    // Kind and direction both go into the text, so code 256 in a section reads "layer 3 forward"
    // and code 257 in a site plan reads "layer 4 backward".
    void MoveLayerElements(TKClass_Graphic&, TK_Kolvex*, qint32 Kind, bool Forward, TKRect&) const override
    {
        Record(u"layer %1 %2"_s.arg(Kind).arg(Forward ? u"forward"_s : u"backward"_s));
    }
    // An object that is not a graphic element gives false. The const_cast is there for ObjectAs;
    // the element is read and not changed.
    bool Inside(const TK_Kolvex* Object, const QString& Name) const
    {
        const auto* element = ObjectAs<TKClass_GraphicElementar>(const_cast<TK_Kolvex*>(Object));
        return element && element->Basic()->ElementName() == Name;
    }
    // Const because the interface methods that call it are const, which is why Calls is mutable.
    void Record(const QString& Call) const { Calls.append(Call); }
    TK_Kolvex* Section = nullptr;
    TK_Kolvex* SitePlan = nullptr;
    mutable QStringList Calls;
};

class PaintSurfacePropsTest : public GraphicsMainWindowFixture::GraphicsMainWindowTest {
protected:
    // The asserts here are fatal: when one fails, GoogleTest skips the test body but still runs
    // TearDown, which must therefore cope with a null Surface.
    void SetUp() override
    {
        GraphicsMainWindowTest::SetUp();
        // Both probe classes are registered before the window starts and before any test adds or
        // streams them. The undo test for a pending edit relies on a probe being read back from a
        // snapshot.
        RegisterModelClass<TKClass_ChangeProbe>(ChangeProbeClassID);
        RegisterModelClass<TFailingRefreshProbe>(FailingRefreshProbeClassID);
        Window = Start();
        ASSERT_NE(Window, nullptr);
        Window->resize(900, 700);
        Window->show();
        ProcessEvents();
        Surface = Window->ActiveSurface();
        ASSERT_NE(Surface, nullptr);
        Window->SendGraphicNotification(25, 0);   // the property panel
        ProcessEvents();
        // Remembered because UseSink replaces the surface's sink, and TearDown has to put this one
        // back.
        WindowSink = Surface->MsgWinHandle();
    }
    void TearDown() override
    {
        // A test's fake model is a local variable and is already destroyed when TearDown runs. The
        // installed pointer is cleared first, so the inherited teardown can't reach it.
        InstallSectionSitePlanModel(nullptr);
        // Surface is null when SetUp stopped early. Otherwise the window's sink is put back before
        // the inherited teardown, whichever sink the test left installed.
        if (Surface)
            Surface->SetMsgWinHandle(WindowSink);
        GraphicsMainWindowTest::TearDown();
    }

    // The returned pointer refers to an element in the current document. A successful undo or redo
    // puts another document in its place, so the pointer must not be used after one; fetch the
    // element again through Objects().
    TKClass_ChangeProbe* AddChangeProbe(const QRect& R, const QString& Name)
    {
        auto* probe = ObjectAs<TKClass_ChangeProbe>(Objects()->AddClassToCollection(ClassOf<TKClass_ChangeProbe>()));
        // The probe goes on the active layer, the same one AddRect uses, so elements start out on
        // a common layer unless a test moves them.
        probe->Basic()->SetLayer(Document().ActLayer());
        probe->Basic()->SetElementName(Name);
        probe->SetElementRectangle(R);
        return probe;
    }
    // Adds a real rectangle where a test needs actual geometry, drawing or streaming instead of
    // recorded reactions.
    TKClass_DrawRectangle* AddRect(const QRect& R, const QString& Name)
    {
        auto* rect = ObjectAs<TKClass_DrawRectangle>(Objects()->AddClassToCollection(ClassOf<TKClass_DrawRectangle>()));
        rect->Basic()->SetLayer(Document().ActLayer());
        rect->Basic()->SetElementName(Name);
        rect->SetElementRectangle(R);
        return rect;
    }
    // Calculated, undo prepared on the surface, unchanged.
    void Prepare()
    {
        // Add the elements of the starting state before this call. Enabling the back steps leaves
        // one snapshot as the base, so two later stores make a count of 3, and the last possible
        // undo returns to what existed here.
        Document().CalcAllDraw();
        Surface->EnableBackSteps();
        // Cleared after the calculation and the enabling of undo, so a flag found set later comes
        // from the action under test.
        Document().IsBadGraph = false;
        Document().IsChangedGraph = false;
        Surface->ZoomToPage();
        ProcessEvents();
    }
    // The element selected and shown in the property panel, its node the tree's selection.
    void SelectShown(TKClass_GraphicElementar* Element)
    {
        // The steps build on each other: the selection, the notification that updates the panel,
        // the pending events, and last the tree node. Picking the node at the end matters because
        // DoPropChange acts on the object the tree reports.
        Surface->SetSelectionToThisElement(Element);
        Window->SendGraphicNotification(1, 0);
        ProcessEvents();
        GraphicFrameHandler()->DoTVSelectNodeByObject(Element);
    }
    // Call this right before the action under test. Both lists start empty, so notifications
    // caused by selecting an element don't enter the counts. From here on the surface reports to
    // the recorder and not to the window.
    void UseSink()
    {
        Surface->SetMsgWinHandle(&Sink);
        Sink.Posted.clear();
        Sink.Sent.clear();
    }
    // Fetched from the surface on each call, since undo and redo replace the document. A reference
    // kept across either would point at the old one.
    TKClass_Graphic& Document() const { return *Surface->GGraphic(); }
    TKClass_GraphicObjects* Objects() const { return Document().GetGraphicObjects(); }
    // Names the newest stored step, not the current one. After an undo the redo steps are still in
    // the list, so this can name a step that lies ahead of the shown state. Without a history or
    // steps it is empty.
    QString LastStepName() const
    {
        TKLO_BackSteps* steps = Document().BackSteps();
        return steps && steps->Count() > 0 ? steps->Step(steps->Count() - 1)->StepName : QString();
    }
    qsizetype StepCount() const { return Document().BackSteps() ? Document().BackSteps()->Count() : 0; }
    // In collection order, which lets the undo tests compare a whole document state with one list
    // such as A, B, C.
    QStringList Names() const
    {
        QStringList names;
        for (qsizetype i = 0; i < Objects()->Count(); ++i)
            names.append(Objects()->Element(i)->Basic()->ElementName());
        return names;
    }

    TGRF_MAIN* Window = nullptr;
    TKGPaintForm* Surface = nullptr;
    TRecordingGraphicSink Sink;
    // The sink the surface had when SetUp finished.
    IKolvexGraphicNotificationSink* WindowSink = nullptr;
};

// ---------------------------------------------------------------------------------------------
// The change tables

TEST(PaintSurfacePropTables, EveryCodeHasOneRowAndTheUndoNamesAreTheSystemsMessages)
{
    struct TTable {
        const char* Name;
        std::span<const TKPropChangeRow> Rows;
        // The exact number of rows expected, so a row added to or dropped from a table fails here
        // until the count is changed with it.
        size_t Count;
    };
    const TTable tables[] = {
        {"general", TKGPaintForm::GeneralPropChangeTable(), 56},
        {"section", TKGPaintForm::SectionPropChangeTable(), 12},
        {"site plan", TKGPaintForm::SitePlanPropChangeTable(), 17},
    };
    for (const TTable& t : tables) {
        SCOPED_TRACE(t.Name);
        EXPECT_EQ(t.Rows.size(), t.Count);
        std::set<quint16> codes;
        for (const TKPropChangeRow& row : t.Rows) {
            // insert reports false in second for a code already seen. FindPropChangeRow returns a
            // single row per code, so of two rows with the same code one could never take effect.
            EXPECT_TRUE(codes.insert(row.Code).second) << "code " << row.Code << " twice";
            EXPECT_NE(row.Reaction, TKPropReaction::None) << row.Code;
        }
    }
    struct TRow {
        std::span<const TKPropChangeRow> Table;
        quint16 Code;
        TKPropReaction Reaction;
        quint16 Undo;
    };
    // Samples from each table, with an undo message of 0 for rows that store no step. Codes have a
    // meaning per table: 229 carries message 4489 for site plans, while the section test further
    // down expects 4301 for the same number.
    const TRow rows[] = {
        {TKGPaintForm::GeneralPropChangeTable(), 210, TKPropReaction::LogWidth, 0},
        {TKGPaintForm::GeneralPropChangeTable(), 211, TKPropReaction::LogDrawType, 0},
        {TKGPaintForm::GeneralPropChangeTable(), 212, TKPropReaction::WellScale, 0},
        {TKGPaintForm::GeneralPropChangeTable(), 213, TKPropReaction::ValueAxis, 0},
        {TKGPaintForm::GeneralPropChangeTable(), 263, TKPropReaction::PageParameters, 1521},
        {TKGPaintForm::GeneralPropChangeTable(), 271, TKPropReaction::LayersChanged, 3112},
        {TKGPaintForm::GeneralPropChangeTable(), 294, TKPropReaction::GroupChildDeleted, 1519},
        {TKGPaintForm::SectionPropChangeTable(), 232, TKPropReaction::SectionRefresh, 4615},
        {TKGPaintForm::SitePlanPropChangeTable(), 229, TKPropReaction::UndoMarkRepaint, 4489},
    };
    for (const TRow& r : rows) {
        const TKPropChangeRow* row = TKGPaintForm::FindPropChangeRow(r.Table, r.Code);
        // Fatal, because the next lines dereference the row.
        ASSERT_NE(row, nullptr) << r.Code;
        EXPECT_EQ(row->Reaction, r.Reaction) << r.Code;
        EXPECT_EQ(row->UndoMessage, r.Undo) << r.Code;
    }
    // Codes without a row give null and not a default row. In the later tests 215 has no effect on
    // an ordinary element, and 228 on a site plan object still posts its notification but does
    // nothing else.
    EXPECT_EQ(TKGPaintForm::FindPropChangeRow(TKGPaintForm::GeneralPropChangeTable(), 215), nullptr);
    EXPECT_EQ(TKGPaintForm::FindPropChangeRow(TKGPaintForm::SitePlanPropChangeTable(), 228), nullptr);
}

TEST_F(PaintSurfacePropsTest, FillPatternCodeRefreshesThePreviewOfAPatternGraphic)
{
    QTemporaryDir libraries;
    ASSERT_TRUE(libraries.isValid());
    try {
        InitSignRegistry(libraries.path());
    } catch (const std::exception&) {
        // The empty folder has no default library; the registry stays.
    }
    // Frees the registry on each way out of the test, including the early return of a failed
    // ASSERT. It is declared after the temporary folder and so runs before that folder is removed.
    struct TRegistryGuard {
        ~TRegistryGuard() { FreeSignRegistry(); }
    } guard;
    TKClass_GraphicLayers* layers = Document().GetGraphicLayers();
    // The cell, symbol and preview layers are looked up under the names the document class
    // defines, so the test doesn't depend on layer numbers.
    const quint8 cell = layers->LayerNeeded(TKClass_Graphic::SignRectangleLayerName, true, false)->Number();
    layers->LayerNeeded(TKClass_Graphic::SignSymbolsLayerName, true, false);
    const quint8 preview = layers->LayerNeeded(TKClass_Graphic::SignPreviewLayerName, true, false)->Number();
    // AddRect puts the element on the active layer first; it is then moved to the cell layer. The
    // sample below goes to the preview layer in the same way.
    AddRect(QRect(1000, 1000, 200, 200), u"cell"_s)->Basic()->SetLayer(cell);
    TKClass_DrawRectangle* sample = AddRect(QRect(100, 100, 400, 300), u"sample"_s);
    sample->Basic()->SetLayer(preview);
    auto* probe = AddChangeProbe(QRect(700, 100, 400, 300), u"probe"_s);
    Prepare();
    // The selected element is the probe, not the sample. The sample's new sign must therefore come
    // from the preview refresh, while the probe gets the plain redraw of code 209.
    SelectShown(probe);
    const QString library = Document().SignPreviewLibName();
    // The preview library must not exist yet, otherwise finding it after the code would prove
    // nothing.
    EXPECT_EQ(SignRegistry()->FindSignLib(library), nullptr);
    Surface->DoPropChange(209, 0);
    EXPECT_NE(SignRegistry()->FindSignLib(library), nullptr);
    EXPECT_EQ(sample->SignOutLine()->Sign()->SignDefs()->SignTab(), library);
    EXPECT_EQ(probe->Calls, QStringList{u"redraw"_s});
}

// 213 on a data sequence: while its value axis shares the scale, every series takes a copy of
// it; then the element is recalculated as for 202.
TEST_F(PaintSurfacePropsTest, AValueAxisChangeCopiesTheSharedScaleIntoEverySeries)
{
    // The chart classes have to be registered before one of them can be added to the collection.
    RegisterGraphicsChartsClasses();
    auto* element = ObjectAs<TKClass_DrawDataSequence>(Objects()->AddClassToCollection(ClassOf<TKClass_DrawDataSequence>()));
    ASSERT_NE(element, nullptr);
    element->Basic()->SetLayer(Document().ActLayer());
    element->SetElementRectangle(QRect(100, 100, 400, 600));
    TKClass_DataSeq* params = element->SOParams();
    params->Serien()->AddClassToCollection(ClassOf<TKClass_DataSeqSerie>());
    // One series is added and two are expected, so the new element already brings one. With two,
    // the loop below shows that the scale reaches more than the first series.
    ASSERT_EQ(params->Serien()->Count(), 2);
    TKClass_ValueAxis* axis = params->ParameterAchse();
    const double before = params->Serien()->Serie(0)->ParamAxisSerie()->Step();
    Prepare();
    SelectShown(element);
    // The unshared row runs first. With a starting step s, the axis goes to s + 5 while the series
    // stay at s; once shared, the axis goes to s + 7 and each series must follow to s + 7.
    const struct {
        bool Shared;
        double AxisStep;
        double SeriesStep;
    } rows[] = {{false, before + 5, before}, {true, before + 7, before + 7}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Shared);
        axis->SetUseMasterSkala(row.Shared);
        axis->Skala()->SetStep(row.AxisStep);
        // Cleared for each row, so the check at the end of the loop belongs to this change and not
        // to the previous one.
        Document().IsBadGraph = false;
        Surface->DoPropChange(213, 0);
        for (qsizetype i = 0; i < params->Serien()->Count(); ++i)
            EXPECT_DOUBLE_EQ(params->Serien()->Serie(i)->ParamAxisSerie()->Step(), row.SeriesStep) << i;
        EXPECT_TRUE(Document().IsBadGraph) << "recalculated as for 202";
    }
}

TEST_F(PaintSurfacePropsTest, GeneralCodesRecalculateRepaintStoreAndReport)
{
    struct TCase {
        quint16 Code;
        QStringList Calls;
        TKPropRedraw Redraw;
        bool Bad, Changed;
        // Pairs of notification code and parameter. A filled list names notifications that must
        // each arrive exactly once; an empty list means that nothing at all may be posted.
        QList<QPair<quint16, qintptr>> Posted;
        quint16 Step;   // 0 none
    };
    // The last rows are codes meant for other kinds of element: on a probe they must leave the
    // flags, the repaint, the sink and the history alone. Code 213 is different, since on anything
    // but a data sequence it behaves like 202.
    const TCase cases[] = {
        {201, {u"redraw"_s}, TKPropRedraw::UpdateRect, true, true, {}, 0},
        {202, {u"calcdraw"_s}, TKPropRedraw::UpdateRect, true, true, {{3, 1}}, 0},
        {213, {u"calcdraw"_s}, TKPropRedraw::UpdateRect, true, true, {{3, 1}}, 0},
        {203, {u"pict"_s}, TKPropRedraw::UpdateRect, true, true, {{3, 1}}, 0},
        {204, {u"pict"_s}, TKPropRedraw::UpdateRect, true, true, {{3, 1}}, 0},
        {205, {}, TKPropRedraw::UpdateRect, true, true, {{3, 1}}, 0},
        {206, {u"scale"_s}, TKPropRedraw::UpdateRect, true, true, {{3, 1}, {26, 2}}, 0},
        {207, {u"range"_s}, TKPropRedraw::UpdateRect, true, true, {{3, 1}}, 0},
        {209, {u"redraw"_s}, TKPropRedraw::UpdateRect, true, true, {}, 0},
        {261, {}, TKPropRedraw::None, false, false, {{29, 0}}, 0},
        {270, {}, TKPropRedraw::None, true, false, {}, 1088},
        {272, {}, TKPropRedraw::None, true, false, {{5, 0}}, 3113},
        {291, {}, TKPropRedraw::Everything, true, true, {}, 0},
        {293, {}, TKPropRedraw::None, true, true, {}, 0},
        {304, {}, TKPropRedraw::None, true, true, {}, 0},
        {295, {}, TKPropRedraw::Everything, true, false, {}, 0},
        {215, {}, TKPropRedraw::None, false, false, {}, 0},
        {214, {}, TKPropRedraw::None, false, false, {}, 0},   // not a picture
        {277, {}, TKPropRedraw::None, false, false, {}, 0},   // not a frame
        {210, {}, TKPropRedraw::None, false, false, {}, 0},   // not a borehole log
        {211, {}, TKPropRedraw::None, false, false, {}, 0},
        {212, {}, TKPropRedraw::None, false, false, {}, 0},   // not a well
    };
    auto* probe = AddChangeProbe(QRect(100, 100, 400, 300), u"probe"_s);
    Prepare();
    SelectShown(probe);
    // If the tree reported another object, the cases would test the wrong element, so the test
    // stops here.
    ASSERT_EQ(GraphicFrameHandler()->GetSelectedKolvexClass(), probe);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        probe->Calls.clear();
        // Both flags are reset because the same probe and document serve all cases. Without this a
        // flag set by 201 would still be seen at 261, which expects neither.
        Document().IsBadGraph = false;
        Document().IsChangedGraph = false;
        const qsizetype steps = StepCount();
        UseSink();
        Surface->DoPropChange(c.Code, 0);
        EXPECT_EQ(probe->Calls, c.Calls);
        EXPECT_EQ(Surface->LastPropRedraw(), c.Redraw);
        EXPECT_EQ(Document().IsBadGraph, c.Bad);
        // In this table a code that stores a step leaves the document unchanged: 270 adds one step
        // named by message 1088 and the flag stays false. 201 stores nothing and leaves the flag
        // set, so the edit is still pending.
        EXPECT_EQ(Document().IsChangedGraph, c.Changed);
        for (const auto& posted : c.Posted)
            EXPECT_EQ(Sink.Count(posted.first, posted.second), 1) << posted.first << "/" << posted.second;
        if (c.Posted.isEmpty()) {
            EXPECT_TRUE(Sink.Posted.isEmpty()) << Sink.PostedCodes().size();
        }
        if (c.Step) {
            EXPECT_EQ(StepCount(), steps + 1);
            EXPECT_EQ(LastStepName(), MessageText(c.Step));
        } else {
            EXPECT_EQ(StepCount(), steps) << "no undo step";
        }
    }
}

TEST_F(PaintSurfacePropsTest, HighlightAndSelectFollowTheTreesObject)
{
    auto* a = AddChangeProbe(QRect(100, 100, 400, 300), u"a"_s);
    auto* b = AddChangeProbe(QRect(700, 100, 400, 300), u"b"_s);
    Prepare();
    SelectShown(a);
    GraphicFrameHandler()->DoTVSelectNodeByObject(a);
    // The tree shows a, but a is also the document's selection, and in that state 101 highlights
    // nothing.
    Surface->DoPropChange(101, 0);
    EXPECT_EQ(Surface->HighlightElement(), nullptr) << "another element is selected";
    // Without a selection the panel shows the document; the user picks the element's node there.
    Surface->UnSelectAll();
    ProcessEvents();
    // Picks the node again, because clearing the selection took the panel back to the document.
    ASSERT_NE(GraphicFrameHandler()->DoTVSelectNodeByObject(a), nullptr);
    ASSERT_EQ(GraphicFrameHandler()->GetSelectedKolvexClass(), a);
    Surface->DoPropChange(101, 0);
    EXPECT_EQ(Surface->HighlightElement(), a);
    EXPECT_EQ(Surface->HighlightLoopStop, 3) << "loop stop 3 for argument 0";
    // A nonzero argument is used as the loop stop unchanged, so 7 stays 7, while 0 above became 3.
    Surface->DoPropChange(101, 7);
    EXPECT_EQ(Surface->HighlightLoopStop, 7);
    Surface->DoPropChange(102, 0);
    EXPECT_EQ(Document().K4_SelectedElement, a);
    EXPECT_EQ(Surface->HighlightElement(), nullptr) << "every change clears the highlight first";

    // A child of the selected group is highlighted.
    Document().SetAllSelectionFlag(false);
    // The flags are set directly on the elements, so SelectionChangedSelectUnknown has to follow
    // before CreateGroup can work with the new selection.
    a->SetSelectionFlag(true);
    b->SetSelectionFlag(true);
    Surface->SelectionChangedSelectUnknown();
    Surface->CreateGroup();
    auto* group = ObjectAs<TKClass_GraphicGroup>(Objects()->Element(0));
    ASSERT_NE(group, nullptr);
    SelectShown(group);
    // The tree now points at the child b while the document's selected element is still the group.
    // That is the one case here where 101 highlights something despite a selection.
    ASSERT_NE(GraphicFrameHandler()->DoTVSelectNodeByObject(b), nullptr);
    ASSERT_EQ(Document().K4_SelectedElement, group);
    Surface->DoPropChange(101, 5);
    EXPECT_EQ(Surface->HighlightElement(), b);
    EXPECT_EQ(Surface->HighlightLoopStop, 5);
}

TEST_F(PaintSurfacePropsTest, TheWindowHandsTheFramesCodesToTheSurface)
{
    auto* probe = AddChangeProbe(QRect(100, 100, 400, 300), u"probe"_s);
    Prepare();
    SelectShown(probe);
    probe->Calls.clear();
    // Posted and not sent, so the code reaches the surface when the events are processed. The last
    // argument, 202, is the property code, and the probe shows the same reaction as for a direct
    // DoPropChange call.
    PostKolvexMessage(Window, KolvexGClassPropertyChangeMessage(), 100, 202);
    ProcessEvents();
    EXPECT_EQ(probe->Calls, QStringList{u"calcdraw"_s});
    EXPECT_TRUE(Document().IsChangedGraph);
    // Leaving the element stores its pending edit as a step named after it.
    const qsizetype steps = StepCount();
    // Code 202 stores no step of its own, so the edit stays pending until the element is left.
    // Unselecting and telling the window adds one step, named by the class's user name and message
    // 1520, and clears the changed flag.
    Surface->UnSelectAll();
    Window->SendGraphicNotification(1, 0);
    ProcessEvents();
    EXPECT_EQ(StepCount(), steps + 1);
    EXPECT_EQ(LastStepName(), probe->UserClassName() + u" "_s + MessageText(1520));
    EXPECT_FALSE(Document().IsChangedGraph);
}

TEST_F(PaintSurfacePropsTest, SectionAndSitePlanObjectsGoThroughTheirTables)
{
    TFakeSectionModel model;
    // The two containers are probes as well, but their names keep them out of the fake model's
    // answers. The objects named "in section" and "in site plan" are the ones sent through the
    // tables.
    auto* section = AddChangeProbe(QRect(100, 100, 400, 300), u"section"_s);
    auto* inSection = AddChangeProbe(QRect(100, 500, 400, 300), u"in section"_s);
    auto* sitePlan = AddChangeProbe(QRect(700, 100, 400, 300), u"site plan"_s);
    auto* inSitePlan = AddChangeProbe(QRect(700, 500, 400, 300), u"in site plan"_s);
    model.Section = section;
    model.SitePlan = sitePlan;
    InstallSectionSitePlanModel(&model);
    Prepare();
    struct TCase {
        TKClass_ChangeProbe* Din;
        quint16 Code;
        qintptr LParam;
        QStringList Calls;
        quint16 Step;
        // The parameter of the changed notification tells where the object lies: 8 for a section,
        // 9 for a site plan. It is posted once for each code, even for 228 on a site plan object,
        // which has no row.
        qintptr Posted;
    };
    // Step 0 means that no undo step may be added. Codes 225 and 226 both report changed objects,
    // as kinds 0 and 1, but 226 also stores a step named by message 3652.
    const TCase cases[] = {
        {inSection, 36, 2, {u"section node 2"_s}, 0, 8},
        {inSection, 225, 0, {u"objects 0"_s}, 0, 8},
        {inSection, 226, 0, {u"objects 1"_s}, 3652, 8},
        {inSection, 228, 0, {u"dimension"_s}, 0, 8},
        {inSection, 229, 0, {}, 4301, 8},
        {inSection, 232, 0, {u"refresh"_s}, 4615, 8},
        {inSection, 256, 0, {u"layer 3 forward"_s}, 0, 8},
        {inSection, 202, 0, {u"own 202"_s}, 0, 8},
        {inSitePlan, 38, 1, {u"site plan node 1"_s}, 0, 9},
        {inSitePlan, 209, 0, {u"check 0"_s}, 0, 9},
        {inSitePlan, 203, 0, {u"check 1"_s}, 0, 9},
        {inSitePlan, 239, 0, {u"positions"_s}, 0, 9},
        {inSitePlan, 257, 0, {u"layer 4 backward"_s}, 0, 9},
        {inSitePlan, 236, 0, {}, 1540, 9},
        {inSitePlan, 228, 0, {}, 0, 9},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        SelectShown(c.Din);
        ASSERT_EQ(GraphicFrameHandler()->GetSelectedKolvexClass(), c.Din);
        model.Calls.clear();
        c.Din->Calls.clear();
        const qsizetype steps = StepCount();
        // Placed after SelectShown, so the notifications of selecting the next object are cleared
        // and not counted for the code.
        UseSink();
        Surface->DoPropChange(c.Code, c.LParam);
        EXPECT_EQ(model.Calls, c.Calls);
        // In the general table 202 would reach the probe as "calcdraw". An empty list shows that
        // the section or site plan table handled the code instead.
        EXPECT_TRUE(c.Din->Calls.isEmpty()) << "the general table stays out";
        EXPECT_EQ(Sink.Count(kgpn_Changed, c.Posted), 1);
        if (c.Step) {
            EXPECT_EQ(LastStepName(), MessageText(c.Step));
        } else {
            EXPECT_EQ(StepCount(), steps);
        }
    }
}


TEST_F(PaintSurfacePropsTest, TypedPositionMovesTheElementAndThePreviewMarkComesAndGoes)
{
    auto* rect = AddRect(QRect(100, 100, 400, 300), u"A"_s);
    auto* other = AddRect(QRect(1500, 1500, 200, 200), u"B"_s);
    Prepare();
    SelectShown(rect);
    ProcessEvents();
    TKClass_GraphicPage* page = Document().GetGraphicPage();
    ASSERT_NE(page, nullptr);
    // Counts the pixels where the overlay differs from the buffer. Marks drawn on the overlay
    // alone raise the count, and since other marks may already be there, the test compares with an
    // earlier count and not with zero.
    const auto differing = [this] {
        const QImage& buffer = Surface->BufferImage();
        const QImage& overlay = Surface->OverlayImage();
        qint64 n = 0;
        for (int y = 0; y < buffer.height(); ++y)
            for (int x = 0; x < buffer.width(); ++x)
                n += buffer.pixel(x, y) != overlay.pixel(x, y);
        return n;
    };

    // The preview of typed values: drawn, corrected as the element allows, the element untouched.
    rect->SetPosPoint(1, 0, 0, 0);
    // A reference into the page, so the values written here are the ones code 255 and code 250
    // read. SetPosPoint goes first, because the new points are worked out from the record's object
    // points.
    TKL_ObjPKoord& record = page->ObjPosPoint;
    // As used here, 0 asks for the preview to be drawn and the code answers with 1, and 2 asks for
    // it to be removed. The field must be set before each 255.
    record.ChangeStatus = 0;
    record.NewPointX1 = record.ObjPointX1 + 300;
    record.NewPointY1 = record.ObjPointY1 + 200;
    record.NewPointX2 = record.ObjPointX2;
    record.NewPointY2 = record.ObjPointY2;
    ProcessEvents();
    // Taken after the pending events, so a late repaint of the selection can't change the count
    // between the two measurements.
    const qint64 before = differing();
    Surface->DoPropChange(255, 0);
    EXPECT_EQ(record.ChangeStatus, 1) << "flagged as shown";
    EXPECT_GT(differing(), before) << "the dotted mark is on the overlay";
    EXPECT_EQ(rect->ElementRectangle(), QRect(100, 100, 400, 300));
    // Removing it (the dialog closes): the mark drawn again in exclusive-or mode is gone.
    record.OldNewPointX1 = record.NewPointX1;
    // Removal draws the mark a second time, and in exclusive-or mode two identical drawings cancel
    // out. The old points must therefore match the points that were drawn; otherwise the first
    // mark would stay and another would appear.
    record.OldNewPointY1 = record.NewPointY1;
    record.OldNewPointX2 = record.NewPointX2;
    record.OldNewPointY2 = record.NewPointY2;
    record.ChangeStatus = 2;
    Surface->DoPropChange(255, 0);
    EXPECT_EQ(differing(), before);
    // An element that may not move sideways gets its preview corrected.
    other->Basic()->SetStyle(other->Basic()->Style() & ~(2 | 8));
    SelectShown(other);
    other->SetPosPoint(1, 0, 0, 0);
    record.ChangeStatus = 0;
    record.NewPointX1 = record.ObjPointX1 + 50;
    record.NewPointY1 = record.ObjPointY1 + 50;
    record.NewPointX2 = record.ObjPointX2;
    record.NewPointY2 = record.ObjPointY2;
    Surface->DoPropChange(255, 0);
    EXPECT_EQ(record.NewPointX1, record.ObjPointX1);
    EXPECT_EQ(record.NewPointY1, record.ObjPointY1 + 50);

    // The typed values applied: the frame wrote them into the page's record.
    SelectShown(rect);
    rect->SetPosPoint(1, 0, 0, 0);
    // The first point is the position and the second pair acts as width and height. Adding 200 to
    // X1 moves the left edge from 100 to 300 with the width still 400, and adding 100 to Y2 makes
    // the height 400 with the top still 100.
    record.ObjPointX1 += 200;
    record.ObjPointY2 += 100;
    Document().IsChangedGraph = false;
    UseSink();
    Surface->DoPropChange(250, 0);
    EXPECT_EQ(rect->ElementRectangle(), QRect(300, 100, 400, 400));
    EXPECT_TRUE(Document().IsChangedGraph);
    EXPECT_EQ(Surface->LastPropRedraw(), TKPropRedraw::InvRect);
    EXPECT_EQ(Sink.Count(kgpn_Changed, 1), 1);
    // The same values again: nothing moves, the window is still told.
    rect->SetPosPoint(1, 0, 0, 0);
    Document().IsChangedGraph = false;
    Sink.Posted.clear();
    Surface->DoPropChange(250, 0);
    EXPECT_EQ(rect->ElementRectangle(), QRect(300, 100, 400, 400));
    EXPECT_FALSE(Document().IsChangedGraph);
    EXPECT_EQ(Surface->LastPropRedraw(), TKPropRedraw::None);
    EXPECT_EQ(Sink.Count(kgpn_Changed, 1), 1);
}

TEST_F(PaintSurfacePropsTest, TheSelectionMovesToTheChosenLayer)
{
    auto* a = AddRect(QRect(100, 100, 400, 300), u"A"_s);
    auto* b = AddRect(QRect(700, 100, 400, 300), u"B"_s);
    TKClass_GraphicLayers* layers = Document().GetGraphicLayers();
    ASSERT_NE(layers, nullptr);
    const quint8 first = a->Basic()->Layer();
    const quint8 second = layers->Layers()->AddNewLayer(u"Second"_s)->Number();
    ASSERT_NE(second, first);
    Prepare();
    SelectShown(a);
    // The target layer travels in this field and not in the argument of 274, so it has to be set
    // before the code is sent.
    layers->Layers()->ChgLayer = second;
    const qsizetype steps = StepCount();
    Surface->DoPropChange(274, 0);
    EXPECT_EQ(a->Basic()->Layer(), second);
    // The unselected element must keep its layer; the code moves the selection and not everything
    // on the old layer.
    EXPECT_EQ(b->Basic()->Layer(), first);
    EXPECT_TRUE(Document().IsBadGraph);
    EXPECT_EQ(Surface->LastPropRedraw(), TKPropRedraw::Everything);
    EXPECT_EQ(StepCount(), steps + 1);
    EXPECT_EQ(LastStepName(), MessageText(1610));
}

TEST_F(PaintSurfacePropsTest, SelectorTextsOfTheObjectFramesAreRecalculated)
{
    auto* probe = AddChangeProbe(QRect(100, 100, 400, 300), u"probe"_s);
    auto* frame = ObjectAs<TKClass_MObjectFrame>(Objects()->AddClassToCollection(ClassOf<TKClass_MObjectFrame>()));
    ASSERT_NE(frame, nullptr);
    frame->SetElementRectangle(QRect(1000, 1000, 1500, 1500));
    // Adds a text to the frame's own group and not to the document's top level. The two texts
    // differ in HasSelectorContent alone, so a difference in their counts comes from that flag.
    const auto addText = [frame](bool Selector) {
        auto* text =
            ObjectAs<TKClass_ChangeProbe>(frame->GroupObjects()->AddClassToCollection(ClassOf<TKClass_ChangeProbe>()));
        text->SetElementRectangle(QRect(1100, 1100, 200, 100));
        text->Basic()->SetIdent(KLOT_ESCText);
        text->HasSelectorContent = Selector;
        return text;
    };
    TKClass_ChangeProbe* selectorText = addText(true);
    TKClass_ChangeProbe* plainText = addText(false);
    Prepare();
    SelectShown(probe);
    struct TCase {
        quint16 Code;
        qint32 SelectorTexts;
        QStringList Calls;
    };
    // Code 203 makes the probe's pictures and leaves the selector text alone, 204 does both, and
    // 205 renews the selector text without touching the selected probe.
    const TCase cases[] = {
        {203, 0, {u"pict"_s}},
        {204, 1, {u"pict"_s}},
        {205, 1, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Code);
        // Preparing the document may already have made pictures, so the difference is checked and
        // not the total.
        const qint32 selectorBefore = selectorText->Pictures;
        const qint32 plainBefore = plainText->Pictures;
        probe->Calls.clear();
        Document().IsBadGraph = false;
        Surface->DoPropChange(c.Code, 0);
        EXPECT_EQ(selectorText->Pictures - selectorBefore, c.SelectorTexts);
        EXPECT_EQ(plainText->Pictures, plainBefore) << "only texts showing selector contents";
        EXPECT_EQ(probe->Calls, c.Calls);
        EXPECT_TRUE(Document().IsBadGraph);
    }
}

TEST_F(PaintSurfacePropsTest, BoreholeLogsAndWellsTakeTheirNewWidthAndScale)
{
    // The log and well classes are registered here because the fixture's SetUp registers just the
    // two probes.
    RegisterGraphicsLogsClasses();
    auto* log = ObjectAs<TKClass_DrawLog>(Objects()->AddClassToCollection(ClassOf<TKClass_DrawLog>()));
    ASSERT_NE(log, nullptr);
    log->Basic()->SetLayer(Document().ActLayer());
    log->SetElementRectangle(QRect(100, 100, 600, 2000));
    auto* well = ObjectAs<TKClass_DrawWell>(Objects()->AddClassToCollection(ClassOf<TKClass_DrawWell>()));
    ASSERT_NE(well, nullptr);
    well->Basic()->SetLayer(Document().ActLayer());
    well->SetElementRectangle(QRect(1000, 100, 600, 2000));
    Prepare();

    // The column width: kept centred; an unchanged width does nothing.
    SelectShown(log);
    ASSERT_EQ(Document().K4_SelectedElement, log);
    TKClass_LogLayers* layers = log->LogParams()->LogLayers();
    ASSERT_NE(layers, nullptr);
    // Writes back the width the log already has. Code 210 compares the two and must then neither
    // mark the document nor post anything.
    layers->SetLogWidth(qint16(log->TRCBSWide));
    Document().IsBadGraph = false;
    UseSink();
    Surface->DoPropChange(210, 0);
    EXPECT_FALSE(Document().IsBadGraph);
    EXPECT_TRUE(Sink.Posted.isEmpty());
    const qint32 x = log->Basic()->XPos();
    layers->SetLogWidth(qint16(log->TRCBSWide + 60));
    Surface->DoPropChange(210, 0);
    // With the width 60 larger, the test expects XPos to go the full 60 to the left.
    EXPECT_EQ(log->Basic()->XPos(), x - 60);
    EXPECT_EQ(log->TRCBSWide, layers->LogWidth());
    EXPECT_TRUE(Document().IsBadGraph);
    EXPECT_EQ(Sink.Count(3, 1), 1);

    // The drawing type: the column's start and right edge stay, then recalculated.
    const qint32 start = log->Basic()->BeginPX();
    // The right edge is computed from position and width, so the check after the change holds even
    // if both move, as long as their sum stays the same.
    const qint32 right = log->Basic()->XPos() + log->Basic()->XWide();
    const qint32 columnBase = log->Basic()->BasePX();
    log->LogParams()->LogGraphic()->SetDrawType(dlogdt_table);
    Document().IsBadGraph = false;
    Sink.Posted.clear();
    Surface->DoPropChange(211, 0);
    // The base has to differ, which proves that the new drawing type took effect. Without it, the
    // two checks for an unmoved start and right edge would also pass if nothing had happened.
    EXPECT_NE(log->Basic()->BasePX(), columnBase) << "the table's base";
    EXPECT_EQ(log->Basic()->BeginPX(), start);
    EXPECT_EQ(log->Basic()->XPos() + log->Basic()->XWide(), right);
    EXPECT_TRUE(Document().IsBadGraph);
    EXPECT_EQ(Sink.Count(3, 1), 1);

    // The well's horizontal scale (no data: the width stays): applied once, the right edge kept,
    // the old and new area repainted.
    SelectShown(well);
    ASSERT_EQ(Document().K4_SelectedElement, well);
    well->CalcOK = true;
    TKClass_WellHorScale& scale = *well->WellParams()->WellHorScale();
    scale.SetUseConstantWide(false);
    scale.SetScale(10);
    // The Old fields hold what was last applied. Copying all the current values into them makes
    // code 212 find no difference, so the first call must do nothing.
    scale.OldScale = scale.Scale();
    scale.OldUseConstantWide = scale.UseConstantWide();
    scale.OldConstantWide = scale.ConstantWide();
    scale.OldBoreHolePercent = scale.BoreHolePercent();
    Document().IsBadGraph = false;
    Sink.Posted.clear();
    Surface->DoPropChange(212, 0);
    EXPECT_FALSE(Document().IsBadGraph) << "nothing changed since last applied";
    // Copied before the scale changes, because the extent may be recalculated by the code. The
    // update rectangle must reach at least as far left as this, so that the old area is repainted
    // too.
    const TKRect oldExtent = well->ExtR;
    const qint32 wellRight = well->Basic()->XPos() + well->Basic()->XWide();
    scale.SetScale(20);
    Surface->DoPropChange(212, 0);
    EXPECT_EQ(well->Basic()->XPos() + well->Basic()->XWide(), wellRight);
    EXPECT_EQ(scale.OldScale, scale.Scale());
    EXPECT_LE(Document().K4_UpdRectNew.Left, oldExtent.Left);
    EXPECT_TRUE(Document().IsBadGraph);
    EXPECT_EQ(Surface->LastPropRedraw(), TKPropRedraw::UpdateRect);
    // The list was cleared before the call that changed nothing, so a count of 1 over both calls
    // shows that the first one didn't post this notification.
    EXPECT_EQ(Sink.Count(3, 1), 1);
}

TEST_F(PaintSurfacePropsTest, FullRecalculationRaisesTheCollectedErrorsAfterTheRepaint)
{
    auto* probe = AddChangeProbe(QRect(100, 100, 400, 300), u"probe"_s);
    // Added but not selected. The error must come from recalculating the whole document and not
    // from the probe that the code is sent for.
    Objects()->AddClassToCollection(ClassOf<TFailingRefreshProbe>());
    Prepare();
    SelectShown(probe);
    Document().IsBadGraph = false;
    try {
        Surface->DoPropChange(292, 0);
        // Reached when no exception is thrown. Without this line the test would pass silently if
        // the error were swallowed.
        ADD_FAILURE() << "the failed refresh is raised";
    } catch (const EKolvexError& error) {
        // The text may be the message itself or one of the collected errors, and either place is
        // accepted.
        EXPECT_TRUE(error.Message().contains(u"The frame query failed."_s) ||
                    error.Errors().join(u"\n"_s).contains(u"The frame query failed."_s));
    }
    EXPECT_TRUE(Document().IsBadGraph) << "marked before the error is raised";
    // Still checked after the exception, which shows that the repaint request was made before the
    // error left DoPropChange.
    EXPECT_EQ(Surface->LastPropRedraw(), TKPropRedraw::Everything);
}

TEST_F(PaintSurfacePropsTest, ZoomingToAnElementHighlightsItOncePendingEventsRan)
{
    auto* a = AddChangeProbe(QRect(3000, 2000, 200, 200), u"a"_s);
    Prepare();
    SelectShown(a);
    // With a selected element the surface refuses the highlight, as the test of code 101 shows, so
    // the selection is cleared and the node picked again in the tree.
    Surface->UnSelectAll();
    ProcessEvents();
    ASSERT_NE(GraphicFrameHandler()->DoTVSelectNodeByObject(a), nullptr);
    const double zoom = Surface->ZoomFactor;
    Surface->DoPropChange(290, 0);
    EXPECT_GT(Surface->ZoomFactor, zoom);
    EXPECT_EQ(Surface->HighlightElement(), nullptr) << "not before the pending events";
    ProcessEvents();
    EXPECT_EQ(Surface->HighlightElement(), a);
}

// ---------------------------------------------------------------------------------------------
// Undo

TEST_F(PaintSurfacePropsTest, TheStepCountAndMemoryLimitsBoundTheSnapshots)
{
    struct TCase {
        qint32 UndoSteps;   // the option plus one
        qint64 MemoryBytes;
        int Edits;
        qsizetype Snapshots;
        qint32 Undos;
    };
    // The base snapshot counts towards the limit. With a limit of 6 and 7 edits there would be 8
    // snapshots; the oldest two go, 6 remain, and they allow 5 undos. With a limit of 1 the base
    // is all there is and no undo is possible.
    const TCase cases[] = {
        {1, 5000 * 1024, 3, 1, 0},
        {6, 5000 * 1024, 7, 6, 5},
        {21, 5000 * 1024, 25, 21, 20},
        {6, 1, 3, 1, 0},   // above the memory limit with one snapshot: nothing stored
    };
    AddRect(QRect(100, 100, 400, 300), u"A"_s);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.UndoSteps);
        GraphicOptions().UndoSteps = c.UndoSteps;
        GraphicOptions().UndoMemoryBytes = c.MemoryBytes;
        Prepare();
        Document().TheSize = 100;
        for (int i = 0; i < c.Edits; ++i) {
            // Fetched from the collection on each pass, because the undos of the previous case
            // have replaced the document and the pointer from AddRect is no longer valid.
            Objects()->Element(0)->Basic()->SetElementName(u"A%1"_s.arg(i));
            Document().StoreToBackStream(QString(), 1518, true);
        }
        EXPECT_EQ(Surface->GetBackStepCount(), c.Snapshots);
        qint32 undos = 0;
        // Ends as soon as a restore fails too, so a broken snapshot leads to a wrong count and not
        // to an endless loop.
        while (Surface->CanDoBackStep() && Surface->RestoreFromBackStream())
            ++undos;
        EXPECT_EQ(undos, c.Undos);
        EXPECT_EQ(Surface->CanDoBackStep(), false);
    }
}

TEST_F(PaintSurfacePropsTest, AboveTheMemoryLimitTheOldestGoUntilTheRestFit)
{
    // Large enough for limits counted in KB.
    for (int i = 0; i < 60; ++i)
        AddRect(QRect(100 + 30 * i, 100, 400, 300), u"A%1"_s.arg(i));
    Prepare();
    Document().TheSize = 100;
    Document().StoreToBackStream(QString(), 1518, true);
    Document().StoreToBackStream(QString(), 1518, true);
    // The base from Prepare plus the two stores.
    ASSERT_EQ(Surface->GetBackStepCount(), 3);
    const qint64 one = Document().BackSteps()->Step(0)->TheStream()->size();
    // Room for just over one snapshot: with two or more a store succeeds after dropping.
    ASSERT_GT(one, 4 * 1024);
    // For example, a snapshot of 6000 bytes gives 9000, rounded down to 8192: one fits, two don't.
    // The next store then drops the oldest two of the three and adds the new one, which leaves 2.
    GraphicOptions().UndoMemoryBytes = qint32((one + one / 2) / 1024 * 1024);
    Document().StoreToBackStream(QString(), 1519, true);
    EXPECT_EQ(Surface->GetBackStepCount(), 2);
    EXPECT_EQ(LastStepName(), MessageText(1519));
    EXPECT_EQ(Document().BackSteps()->ActStep, 2);
    // The options changed: freezing trims to the count.
    GraphicOptions().UndoMemoryBytes = 5000 * 1024;
    GraphicOptions().UndoSteps = 1;
    Surface->FreezeBackStream();
    EXPECT_LE(Surface->GetBackStepCount(), 2);
    EXPECT_GE(Document().BackSteps()->ActStep, 1);
}

TEST_F(PaintSurfacePropsTest, UndoRedoRestoreTheSnapshotsAndDropOldPointers)
{
    auto* a = AddRect(QRect(100, 100, 400, 300), u"A"_s);
    Prepare();
    AddRect(QRect(700, 100, 400, 300), u"B"_s);
    Document().StoreToBackStream(QString(), 1527, true);
    AddRect(QRect(1300, 100, 400, 300), u"C"_s);
    Document().StoreToBackStream(QString(), 1527, true);
    ASSERT_EQ(Names(), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    // The highlight and the drop target both point into the document that the undo is about to
    // replace. If they were kept, the surface would hold pointers to an element of the old
    // document.
    Surface->SetHighlightElement(a, 3);
    Surface->DragDropDest = a;
    TKClass_Graphic* before = Surface->GGraphic();
    // Set by hand to see that the flag is carried over to the restored document and isn't reset by
    // loading it.
    Document().IsBadGraph = true;
    UseSink();

    // The menu text has a tab between caption and shortcut, and the step name goes in front of it:
    // "Undo<tab>key" would become "Undo: name<tab>key".
    EXPECT_EQ(Surface->GetBackStepMenuName(), MessageText(1667).replace(u"\t"_s, u": "_s + MessageText(1527) + u"\t"_s));
    ASSERT_TRUE(Surface->RestoreFromBackStream());
    EXPECT_NE(Surface->GGraphic(), before) << "a new document";
    EXPECT_EQ(Names(), (QStringList{u"A"_s, u"B"_s}));
    EXPECT_EQ(Surface->HighlightElement(), nullptr);
    EXPECT_EQ(Surface->DragDropDest, nullptr);
    EXPECT_TRUE(Document().IsBadGraph) << "taken over";
    EXPECT_FALSE(Document().IsChangedGraph);
    // Three snapshots are stored and ActStep counts from 1, so one undo takes it from 3 to 2. The
    // step that was left remains in the list for the redo.
    EXPECT_EQ(Document().BackSteps()->ActStep, 2);
    EXPECT_GE(Sink.Count(kgpn_LayerChanged, 0), 1);
    EXPECT_GE(Sink.Count(kgpn_SelectionChanged, 0), 1);
    ASSERT_TRUE(Surface->RestoreFromBackStream());
    EXPECT_EQ(Names(), QStringList{u"A"_s});
    EXPECT_FALSE(Surface->RestoreFromBackStream()) << "nothing before the first";
    EXPECT_TRUE(Surface->CanDoRecall());
    ASSERT_TRUE(Surface->RecallFromBackStream());
    ASSERT_TRUE(Surface->RecallFromBackStream());
    EXPECT_EQ(Names(), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    EXPECT_FALSE(Surface->RecallFromBackStream());
    // A new edit after undo discards every redo step.
    ASSERT_TRUE(Surface->RestoreFromBackStream());
    AddRect(QRect(100, 600, 400, 300), u"D"_s);
    Document().StoreToBackStream(QString(), 1527, true);
    EXPECT_EQ(Surface->GetBackStepCount(), 3);
    EXPECT_FALSE(Surface->CanDoRecall());
}

TEST_F(PaintSurfacePropsTest, AFailingRestoreLeavesHistoryAndDocumentAsTheyWere)
{
    AddRect(QRect(100, 100, 400, 300), u"A"_s);
    Prepare();
    AddRect(QRect(700, 100, 400, 300), u"B"_s);
    Document().StoreToBackStream(QString(), 1527, true);
    AddRect(QRect(1300, 100, 400, 300), u"C"_s);
    Document().StoreToBackStream(QString(), 1527, true);
    // The snapshot to undo to is damaged.
    TKolvexStream* damaged = Document().BackSteps()->Step(1)->TheStream();
    damaged->Clear();
    damaged->write("not a document");
    TKClass_Graphic* before = Surface->GGraphic();
    EXPECT_FALSE(Surface->RestoreFromBackStream());
    EXPECT_EQ(Surface->GGraphic(), before);
    // The position may move only once the new document has loaded. If it moved first, the history
    // would stand at 2 while the surface still showed the state of step 3.
    EXPECT_EQ(Document().BackSteps()->ActStep, 3) << "the history stays with the document";
    EXPECT_EQ(Names(), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    // The flag has to be reset on the failing path as well, otherwise the surface would go on
    // believing that a restore is running.
    EXPECT_FALSE(Surface->InBackRestore);
}

TEST_F(PaintSurfacePropsTest, UndoAfterAPropertyEditStoresTheEditFirst)
{
    auto* probe = AddChangeProbe(QRect(100, 100, 400, 300), u"probe"_s);
    Prepare();
    SelectShown(probe);
    probe->Basic()->SetElementName(u"renamed"_s);
    // Code 293 marks the document as changed without storing a step, which leaves the rename
    // pending.
    Surface->DoPropChange(293, 0);
    // Built before the undo, because the probe belongs to the document that the undo replaces.
    const QString pending = probe->UserClassName() + u" "_s + MessageText(1520);
    EXPECT_TRUE(Surface->CanDoBackStep()) << "an unstored edit of the selected element";
    EXPECT_EQ(Surface->GetBackStepMenuName(), MessageText(1667).replace(u"\t"_s, u": "_s + pending + u"\t"_s));
    ASSERT_TRUE(Surface->RestoreFromBackStream());
    EXPECT_EQ(Names(), QStringList{u"probe"_s}) << "the state before the edit";
    // The base and the edit. The undo first stored the rename as a second step and then went back
    // to the first, and this is why the redo below can bring "renamed" back.
    EXPECT_EQ(Surface->GetBackStepCount(), 2) << "the edit was stored as its own step";
    ASSERT_TRUE(Surface->RecallFromBackStream());
    EXPECT_EQ(Names(), QStringList{u"renamed"_s});
}


// Uses the plainer window fixture, since the test builds its own surface and sink and needs no
// property panel.
class LayoutListUndoTest : public GraphicsWindowTest {};

TEST_F(LayoutListUndoTest, UndoOnALayoutListPageKeepsTheLayoutsPlace)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(u"Field.KLL"_s);
    {
        // Lives in its own block, so the list is written to the file and destroyed before the
        // surface opens that file.
        TKOwned<TKClass_LayoutList> list = TK_Kolvex::CreateRoot<TKClass_LayoutList>();
        for (quint16 id : {1, 2, 3}) {
            TKOwned<TKClass_Graphic> layout = TK_Kolvex::CreateRoot<TKClass_Graphic>();
            layout->SetDescription(u"L%1"_s.arg(id));
            layout->SetLListID(id);
            list->AtInsertLayout(list->LayoutCount(), std::move(layout));
        }
        list->SaveToFileExt(file);
    }
    // Declared before the surface and so destroyed after it, because the surface keeps a pointer
    // to the sink.
    TRecordingGraphicSink sink;
    TKGPaintForm surface;
    surface.resize(400, 300);
    surface.EnableBackSteps();
    surface.InitLayoutListPage(file, nullptr, 2, &sink);
    ASSERT_EQ(surface.GraphicOwnership(), TKGraphicOwnership::LayoutList);
    TKClass_Graphic* shown = surface.GGraphic();
    ASSERT_EQ(shown->LListID(), 2);
    ASSERT_NE(shown->BackSteps(), nullptr) << "a layout gets its snapshots when shown";
    // Added after the layout got its first snapshot, so the undo must lead to 0 objects and the
    // redo back to 1.
    AddProbe(*shown, QRect(100, 100, 200, 200));
    shown->StoreToBackStream(QString(), 1527, true);
    sink.Posted.clear();

    ASSERT_TRUE(surface.RestoreFromBackStream());
    TKClass_LayoutList* list = surface.LayoutList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->LayoutCount(), 3);
    // The layouts have the IDs 1, 2 and 3, so ID 2 sits at index 1. The restored document must
    // take the place of the old one there; appended at the end, it would have another index.
    EXPECT_EQ(list->IndexOfLayout(surface.GGraphic()), 1) << "the same place in the list";
    EXPECT_EQ(surface.GGraphic()->LListID(), 2);
    EXPECT_TRUE(surface.GGraphic()->IsLayout());
    EXPECT_EQ(surface.GGraphic()->GetGraphicObjects()->Count(), 0);
    EXPECT_EQ(sink.Count(15, 0), 1);
    ASSERT_TRUE(surface.RecallFromBackStream());
    EXPECT_EQ(surface.GGraphic()->GetGraphicObjects()->Count(), 1);
    EXPECT_EQ(list->IndexOfLayout(surface.GGraphic()), 1);
}

// ---------------------------------------------------------------------------------------------
// Clipboard

TEST_F(PaintSurfacePropsTest, CopyAndPasteElementsThroughTheClipboard)
{
    TKMemoryClipboard clipboard;
    // Declared after the clipboard, so the scope ends while the clipboard it refers to still
    // exists.
    TKClipboardBackendScope scope(&clipboard);
    auto* a = AddRect(QRect(100, 100, 400, 300), u"A"_s);
    auto* b = AddRect(QRect(700, 100, 400, 300), u"B"_s);
    Prepare();
    // The three copy flags start opposite to the values expected once elements are selected, so a
    // flag the call failed to write would show up.
    bool canCopy = false, canDuplicate = false, imageOnly = true, pasteImageOnly = false;
    EXPECT_FALSE(Surface->AllowEditCopyDuplicate(canCopy, canDuplicate, imageOnly));
    Document().SetAllSelectionFlag(false);
    a->SetSelectionFlag(true);
    b->SetSelectionFlag(true);
    Surface->SelectionChangedSelectUnknown();
    EXPECT_TRUE(Surface->AllowEditCopyDuplicate(canCopy, canDuplicate, imageOnly));
    EXPECT_TRUE(canCopy);
    EXPECT_TRUE(canDuplicate);
    EXPECT_FALSE(imageOnly);
    EXPECT_FALSE(Surface->AllowEditPaste(pasteImageOnly)) << "an empty clipboard";
    EXPECT_TRUE(Surface->AllowEditAll());

    Surface->DoCopyToClipboard(true, false, false);
    ASSERT_TRUE(Surface->AllowEditPaste(pasteImageOnly));
    EXPECT_FALSE(pasteImageOnly);
    // The selection is offered as pictures too: 96 pixels per inch over the two elements' extent.
    const QMimeData* copied = clipboard.MimeData();
    ASSERT_NE(copied, nullptr);
    QImage png;
    ASSERT_TRUE(png.loadFromData(copied->data(u"image/png"_s), "PNG"));
    // Spans both elements because a lies to the left and the two have the same top and height.
    const TKRect extent{a->ExtR.Left, a->ExtR.Top, b->ExtR.Right, b->ExtR.Bottom};
    // One inch is 254 document units, so an extent 1000 units wide gives 1000 * 96 / 254 = 377.95,
    // rounded to 378 pixels.
    EXPECT_EQ(png.width(), qint32(std::lround((extent.Right - extent.Left) * 96.0 / 254.0)));
    EXPECT_EQ(png.height(), qint32(std::lround((extent.Bottom - extent.Top) * 96.0 / 254.0)));
    qint32 drawn = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            drawn += qAlpha(png.pixel(x, y)) != 0;
    EXPECT_GT(drawn, 0) << "the elements are drawn";
    // The first rectangle ends at 500 and the second starts at 700, so 600 is the middle of the
    // gap. The pixel there must be fully transparent, which shows that no background is painted
    // into the picture.
    const qint32 gapX = qint32(std::lround((600 - extent.Left) * 96.0 / 254.0));
    EXPECT_EQ(qAlpha(png.pixel(gapX, png.height() / 2)), 0) << "nothing between the two";
    const QByteArray svg = copied->data(u"image/svg+xml"_s);
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).constData();
    // The distance of 7 screen pixels in document units at the current zoom, taken without its
    // sign and rounded to a whole unit to compare with the extents.
    const qint32 offset = qint32(std::lround(std::fabs(Surface->CreateScreenWorld().ConToW(7))));
    const qsizetype steps = StepCount();
    ASSERT_TRUE(Surface->PasteFromClipboard());
    ASSERT_EQ(Objects()->Count(), 4);
    EXPECT_EQ(Objects()->Element(2)->ExtR.Left, a->ExtR.Left + offset);
    EXPECT_EQ(Objects()->Element(2)->ExtR.Top, a->ExtR.Top + offset);
    EXPECT_EQ(Objects()->Element(3)->ExtR.Left, b->ExtR.Left + offset);
    EXPECT_EQ(LastStepName(), MessageText(1527));
    EXPECT_EQ(StepCount(), steps + 1);
    ASSERT_TRUE(Surface->PasteFromClipboard());
    EXPECT_EQ(Objects()->Count(), 6) << "a second paste lies 7 pixels off the source again";
    // Measured from the source again and not from the first pasted copy, so the offsets don't add
    // up from paste to paste.
    EXPECT_EQ(Objects()->Element(4)->ExtR.Left, a->ExtR.Left + offset);
}

TEST_F(PaintSurfacePropsTest, ElementsInsideAGroupAreNotCopied)
{
    auto* a = AddRect(QRect(100, 100, 400, 300), u"A"_s);
    auto* b = AddRect(QRect(700, 100, 400, 300), u"B"_s);
    Prepare();
    Document().SetAllSelectionFlag(false);
    a->SetSelectionFlag(true);
    b->SetSelectionFlag(true);
    Surface->SelectionChangedSelectUnknown();
    Surface->CreateGroup();
    auto* group = ObjectAs<TKClass_GraphicGroup>(Objects()->Element(0));
    ASSERT_NE(group, nullptr);
    Document().SetAllSelectionFlag(false);
    // Selects a child of the group and not the group itself. Such an element may be duplicated but
    // not copied.
    group->GroupObjects()->Element(0)->SetSelectionFlag(true);
    Surface->SelectionChangedSelectUnknown();
    // canCopy and canDuplicate start opposite to the expected results, so the checks fail if the
    // call leaves them alone.
    bool canCopy = true, canDuplicate = false, imageOnly = true;
    Surface->AllowEditCopyDuplicate(canCopy, canDuplicate, imageOnly);
    EXPECT_FALSE(canCopy);
    EXPECT_TRUE(canDuplicate);
}

TEST_F(PaintSurfacePropsTest, BadElementBytesOnTheClipboardPasteNothing)
{
    TKMemoryClipboard clipboard;
    TKClipboardBackendScope scope(&clipboard);
    auto* a = AddRect(QRect(100, 100, 400, 300), u"A"_s);
    Prepare();
    Document().SetAllSelectionFlag(false);
    a->SetSelectionFlag(true);
    Surface->SelectionChangedSelectUnknown();
    Surface->DoCopyToClipboard(true, false, false);
    // The MIME type is looked up from the registered format name, so the damaged data is offered
    // under the same type that a real copy uses.
    const QString mime = ClipboardFormatMimeType(RegisterClipboardFormat(u"CFKolvexGraph"_s));
    const QByteArray good = clipboard.MimeData()->data(mime);
    ASSERT_FALSE(good.isEmpty());
    // Another root class: a whole document's stream.
    QBuffer other;
    other.open(QIODevice::ReadWrite);
    Document().SaveKolvexClassToStream(&other);
    // Three kinds of unusable data: a good stream cut in half, 68,157,440 bytes of the letter x,
    // and a readable stream whose root is a document and not copied elements. None may add an
    // element or an undo step.
    const QByteArray payloads[] = {
        good.left(good.size() / 2),
        QByteArray(65 * 1024 * 1024, 'x'),
        other.data(),
    };
    for (const QByteArray& bytes : payloads) {
        SCOPED_TRACE(bytes.size());
        auto* data = new QMimeData;
        data->setData(mime, bytes);
        clipboard.SetMimeData(data);
        const qsizetype steps = StepCount();
        EXPECT_FALSE(Surface->PasteFromClipboard());
        EXPECT_EQ(Objects()->Count(), 1);
        EXPECT_EQ(StepCount(), steps);
    }
}

TEST_F(PaintSurfacePropsTest, APastedPictureBecomesAPictureElementAtThePageOrigin)
{
    TKMemoryClipboard clipboard;
    TKClipboardBackendScope scope(&clipboard);
    Prepare();
    // Small on purpose: at 96 pixels per inch, 16 pixels would be about 42 document units. The
    // expected width of 1000 therefore shows that the size isn't taken from the pixels in that
    // way.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    auto* data = new QMimeData;
    data->setData(u"image/png"_s, png);
    clipboard.SetMimeData(data);
    // Starts false, since a clipboard that holds a picture alone must set it to true.
    bool imageOnly = false;
    ASSERT_TRUE(Surface->AllowEditPaste(imageOnly));
    EXPECT_TRUE(imageOnly);
    ASSERT_TRUE(Surface->PasteFromClipboard());
    ASSERT_EQ(Objects()->Count(), 1);
    const TKClass_GraphicElementar* picture = Objects()->Element(0);
    EXPECT_EQ(picture->ExtR.Right - picture->ExtR.Left, 1000);
    EXPECT_EQ(picture->Basic()->Layer(), Document().ActLayer());
    EXPECT_EQ(LastStepName(), MessageText(1527));
}

TEST_F(PaintSurfacePropsTest, TheWindowHandsSectionAndSitePlanNodesOnWhileThePanelShows)
{
    TFakeSectionModel model;
    model.Section = AddChangeProbe(QRect(100, 100, 400, 300), u"section"_s);
    model.SitePlan = AddChangeProbe(QRect(700, 100, 400, 300), u"site plan"_s);
    auto* inSection = AddChangeProbe(QRect(100, 500, 400, 300), u"in section"_s);
    auto* inSitePlan = AddChangeProbe(QRect(700, 500, 400, 300), u"in site plan"_s);
    InstallSectionSitePlanModel(&model);
    Prepare();
    // The window passes node selections on while the panel is visible, so it is shown explicitly
    // before the first notification.
    Window->Props_Show();
    SelectShown(inSection);
    // Cleared after selecting, because picking an object may itself cause calls to the model that
    // don't belong to the notification being tested.
    model.Calls.clear();
    Window->SendGraphicNotification(36, 2);
    EXPECT_EQ(model.Calls, QStringList{u"section node 2"_s});
    SelectShown(inSitePlan);
    model.Calls.clear();
    Window->SendGraphicNotification(38, 1);
    EXPECT_EQ(model.Calls, QStringList{u"site plan node 1"_s});

    Window->Props_Close();
    model.Calls.clear();
    // The site plan object is still the last one selected and the code is the one that worked
    // above, so the hidden panel is what makes the difference.
    Window->SendGraphicNotification(38, 2);
    EXPECT_TRUE(model.Calls.isEmpty()) << "nothing while the panel is hidden";
}

} // namespace
} // namespace Grform_Props_test
