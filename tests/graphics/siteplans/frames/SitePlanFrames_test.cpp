/*
 * Drives the site plan property frames through clicks and typed text, and checks what a frame
 * shows, what reaches the model object behind it and which numeric codes get reported.
 * SitePlanFramesTest serves the tests that build their own loose objects, while SitePlanFrameTest
 * adds a graphic whose master plan is ready to use. The usual path is to set the model, open a
 * frame, confirm that filling it reported nothing, then operate a control and compare model and
 * codes. Taking the codes empties the record, so adding or dropping a TakeCodes call changes what
 * later checks see. Two tests call the conversion functions directly, without a frame.
 */
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/siteplans/GraphicsSitePlansStart.h"
#include "graphics/siteplans/TK_SitePlanParams.h"
#include "graphics/siteplans/TK_SitePlanScene.h"
#include "core/util/KolvexInteraction.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/siteplans/TK_SitePlan.h"
#include "graphics/siteplans/TK_SitePlanObject.h"
#include "graphics/siteplans/frames/FRM_SitePlan.h"
#include "graphics/siteplans/frames/FRM_SitePlanParams.h"
#include "graphics/siteplans/frames/FRM_SiteplanCalculationOptions.h"
#include "graphics/siteplans/frames/FRM_SiteplanScene.h"
#include "graphics/siteplans/frames/FRM_SiteplanScenes.h"
#include "graphics/siteplans/frames/GraphicsSitePlansFrames.h"
#include "tests/support/ModalDialogDriver.h"
#include "config/ClassIDRegistry.h"
#include "core/messages/MessageText.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Answers an open file dialog by typing a name into it and pressing its accept button. It returns
// void because the ASSERT macros leave the function with a plain return.
void ChooseFile(QWidget* dialog, const QString& folder, const QString& typed)
{
    auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(fileDialog, nullptr);
    fileDialog->setDirectory(folder);
    // This object name and "buttonBox" below belong to the widgets of Qt's own file dialog; a
    // native platform dialog has no such children, and the lookup would give null.
    auto* edit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(typed);
    auto* box = fileDialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(box, nullptr);
    // The button box holds Save or Open depending on the mode, and asking it for the absent one
    // gives null, so the same helper can serve loading and saving.
    QPushButton* accept = box->button(fileDialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                          : QDialogButtonBox::Open);
    ASSERT_NE(accept, nullptr);
    QTest::mouseClick(accept, Qt::LeftButton);
}

// Handed to the fixture by address, so it has to stay a plain function without parameters.
void RegisterSitePlanFramesTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
    RegisterGraphicsSitePlansClasses();
}

// Base for tests that create their own parameters or scenes; it tells the common fixture which
// classes to register and which frames to start.
class SitePlanFramesTest : public GraphicsFramesFixture {
protected:
    SitePlanFramesTest() : GraphicsFramesFixture(&RegisterSitePlanFramesTestClasses) {}
    void StartFrames() override { StartGraphicsSitePlansFrames(); }
};

// A graphic with its master site plan, the site plans' services installed.
class SitePlanFrameTest : public SitePlanFramesTest {
protected:
    void SetUp() override
    {
        SitePlanFramesTest::SetUp();
        InstallGraphicsSitePlansServices();
        Graphic = TK_Kolvex::CreateRoot<TKClass_Graphic>();
        Plan = ObjectAs<TKClass_SitePlan>(Graphic->GetMasterSitePlan());
        // A failed ASSERT here ends SetUp, and GoogleTest then skips the test body, so the tests
        // can use Plan without checking it again.
        ASSERT_NE(Plan, nullptr);
        Params = Plan->SitePlanParams();
    }
    void TearDown() override
    {
        // The handler must let go of the shown object first, since that object may be part of the
        // graphic destroyed on the next line. The rest undoes SetUp in reverse order, with the
        // services removed once the graphic is gone.
        Handler->SetPropertyObject(nullptr);
        Graphic.reset();
        RemoveGraphicsSitePlansServices();
        SitePlanFramesTest::TearDown();
    }
    // Makes the plan non-empty, which is what enables the BTA button; on an empty plan it stays
    // disabled.
    void AddObject()
    {
        Plan->SitePlanObjects()->AddClassToCollection(ClassOf<TKClass_SitePlanObject>());
    }

    // Only the graphic is owned here. Plan and Params are raw pointers reached through it and must
    // not be used after it is reset.
    TKOwned<TKClass_Graphic> Graphic;
    TKClass_SitePlan* Plan = nullptr;
    TKClass_SitePlanParams* Params = nullptr;
    // Records questions and plays back queued answers, but only in a test that puts a
    // TKInteractionGuard on it.
    TKRecordingInteraction Interaction;
};

TEST_F(SitePlanFramesTest, CalculationOptionsWriteTheParametersAndReport243)
{
    auto* params = static_cast<TKClass_SitePlanParams*>(
        Keep(TK_Kolvex::CreateRoot<TKClass_SitePlanParams>()));
    params->SetMaxTagLength(7);
    params->SetLabelsOverlap(true);
    // The frame is opened on the calculation options object, yet the values it shows and writes
    // are those of the parameters that hold it.
    auto* frame = OpenFrame<TKFRM_SiteplanCalculationOptions>(params, params->SiteplanCalculationOptions.get());
    ASSERT_NE(frame, nullptr);
    // Filling the frame writes nothing and reports nothing.
    EXPECT_EQ(frame->EDML->IntValue(), 7);
    EXPECT_TRUE(frame->CBIgnoreOverlapping->isChecked());
    EXPECT_FALSE(frame->CBIgnoreLimits->isChecked());
    EXPECT_TRUE(TakeCodes().isEmpty());

    // Pairs a check box with the getter of the parameter it should flip, so one loop can cover all
    // four boxes.
    struct TCase {
        TKolvexCheckBox* Box;
        bool (TKClass_SitePlanParams::*Get)() const;
    };
    using P = TKClass_SitePlanParams;
    for (const TCase& c : {TCase{frame->CBIgnoreLimits, &P::LabelsOutside},
                           TCase{frame->CBIgnoreOverlapping, &P::LabelsOverlap},
                           TCase{frame->CBTickToSymbolCenter, &P::TagToCentre},
                           TCase{frame->CBTextAlignToTick, &P::LabelsToTagLine}}) {
        // Comparing with the value before the click keeps the loop independent of defaults.
        // LabelsOverlap was set to true above, so its box is tested switching off, while
        // LabelsOutside starts false and is tested switching on.
        const bool before = (params->*c.Get)();
        c.Box->click();
        EXPECT_EQ((params->*c.Get)(), !before) << c.Box->objectName().toStdString();
        // The exact list demands one report per click; a second report of the same code would fail
        // too.
        EXPECT_EQ(TakeCodes(), QList<qintptr>{243}) << c.Box->objectName().toStdString();
    }
    TypeInto(frame->EDML, QStringLiteral("25"));
    EXPECT_EQ(params->MaxTagLength(), 25);
    EXPECT_FALSE(TakeCodes().isEmpty());
    for (qintptr code : TakeCodes())
        EXPECT_EQ(code, 243);
}

TEST_F(SitePlanFramesTest, SceneOffsetsAreStoredInTenthsAndClamped)
{
    struct TCase {
        double MM;
        qint16 Stored;
    };
    // The stored value is the millimetres times ten, with halves going to the even neighbour:
    // -3.25 gives -32.5 and then -32, 0.05 gives 0.5 and then 0, 0.15 gives 1.5 and then 2.
    // Results are clamped symmetrically, so 5000.0 becomes 32767 and -10000.0 becomes -32767, not
    // the -32768 that qint16 could hold.
    for (const TCase& c : {TCase{0.0, 0}, TCase{12.5, 125}, TCase{-3.25, -32}, TCase{0.05, 0}, TCase{0.15, 2},
                           TCase{3276.7, 32767}, TCase{5000.0, 32767}, TCase{-10000.0, -32767}})
        EXPECT_EQ(SiteplanSceneOffsetOfMM(c.MM), c.Stored) << c.MM;
}

TEST_F(SitePlanFramesTest, SceneFrameReportsTheOffsetCodeOfItsKind)
{
    auto* scenes = static_cast<TKClass_SitePlanScenes*>(Keep(TK_Kolvex::CreateRoot<TKClass_SitePlanScenes>()));
    TKClass_SitePlanScene* frameScene = scenes->AddScene(QStringLiteral("Map frame"), TKClass_SitePlanScene::SceneMapFrame);
    TKClass_SitePlanScene* symbols = scenes->AddScene(QStringLiteral("Symbols"), TKClass_SitePlanScene::SceneSymbol);
    TKClass_SitePlanScene* tags = scenes->AddScene(QStringLiteral("Tag lines"), TKClass_SitePlanScene::SceneTagLine);
    symbols->SetOffsetX(57);   // 5.7 mm, shown as whole millimetres
    symbols->SetVisible(false);

    auto* frame = OpenFrame<TKFRM_SiteplanScene>(scenes, symbols);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EDName->Text(), QStringLiteral("Symbols"));
    // The fraction is cut off, not rounded: 57 tenths show as 5, where rounding would give 6.
    EXPECT_DOUBLE_EQ(frame->EdOX->Value(), 5.0);
    EXPECT_FALSE(frame->CBVisible->isChecked());
    EXPECT_TRUE(frame->EdOX->isEnabled());
    EXPECT_TRUE(TakeCodes().isEmpty());
    // Since the display has lost the 0.7 mm, a frame that wrote its fields back while being filled
    // would turn 57 into 50. This check guards against that.
    EXPECT_EQ(symbols->OffsetX(), 57);

    // 5000 mm would be 50000 tenths, beyond qint16, so the clamp is reached through the frame as
    // well.
    TypeInto(frame->EdOY, QStringLiteral("5000"));
    EXPECT_EQ(symbols->OffsetY(), 32767);
    QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    // Typing may report more than once, so the number of codes is left open and only their value
    // is fixed: 240 for the offset of a symbol scene, against 239 for the map frame further down.
    for (qintptr code : codes)
        EXPECT_EQ(code, 240);
    frame->CBVisible->click();
    EXPECT_TRUE(symbols->Visible());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{241});
    // The trailing blanks are dropped before the name is stored.
    TypeInto(frame->EDName, QStringLiteral("Points  "));
    EXPECT_EQ(symbols->SceneName(), QStringLiteral("Points"));
    codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes.last(), 293);

    frame = OpenFrame<TKFRM_SiteplanScene>(scenes, frameScene);
    ASSERT_NE(frame, nullptr);
    TypeInto(frame->EdOX, QStringLiteral("-12.5"));
    EXPECT_EQ(frameScene->OffsetX(), -125);
    codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    for (qintptr code : codes)
        EXPECT_EQ(code, 239);

    frame = OpenFrame<TKFRM_SiteplanScene>(scenes, tags);
    ASSERT_NE(frame, nullptr);
    // The offset fields are locked for a tag line scene, unlike the two kinds opened before.
    EXPECT_FALSE(frame->EdOX->isEnabled());
    EXPECT_FALSE(frame->EdOY->isEnabled());
}

TEST_F(SitePlanFramesTest, PaperTextNamesTheSmallestFormatHoldingThePlanAtItsPosition)
{
    // Holds the default locale in force at this point, so it has to be created before setDefault;
    // the last line of the test puts it back for the tests that follow.
    const QLocale previous;
    QLocale::setDefault(QLocale::c());
    // Lengths and positions are in hundredths of a centimetre, so 1800 reads as 18.0 cm.
    struct TCase {
        qint32 L, H, X, Y;
        const char* Size;
        QString Format;
    };
    const QString up = MessageText(1372);
    const QString turned = MessageText(1373);
    ASSERT_EQ(up, u"Portrait"_s);
    ASSERT_EQ(MessageText(1371), u"Cannot be displayed !"_s);
    // A format fits when position plus size stays within it on both axes: 100 + 1800 = 1900 of
    // 2100 and 100 + 2500 = 2600 of 2970 gives A4. The 1000 x 1000 plan would fit A5 either way
    // round, and upright wins. Beyond A0 the text repeats the plan's own size, and for the 200000
    // wide plan only the format text gives way to the message, while the size is still written.
    const TCase cases[] = {
        {1800, 2500, 100, 100, " = 18.0 x 25.0 cm", u"A4 "_s + up + u" ( 21.0 x 29.7 cm )"_s},
        {1000, 1000, 0, 0, " = 10.0 x 10.0 cm", u"A5 "_s + up + u" ( 14.8 x 21.0 cm )"_s},
        {2000, 1000, 0, 0, " = 20.0 x 10.0 cm", u"A5 "_s + turned + u" ( 21.0 x 14.8 cm )"_s},
        {2900, 4000, 0, 0, " = 29.0 x 40.0 cm", u"A3 "_s + up + u" ( 29.7 x 42.0 cm )"_s},
        {5000, 4000, 0, 0, " = 50.0 x 40.0 cm", u"A2 "_s + turned + u" ( 59.4 x 42.0 cm )"_s},
        {5000, 8000, 0, 0, " = 50.0 x 80.0 cm", u"A1 "_s + up + u" ( 59.4 x 84.1 cm )"_s},
        {11000, 8000, 0, 0, " = 110.0 x 80.0 cm", u"A0 "_s + turned + u" ( 118.9 x 84.1 cm )"_s},
        // The position counts: 2000 wide fits A4 upright, 2000 + 200 does not.
        {2000, 2800, 200, 0, " = 20.0 x 28.0 cm", u"A3 "_s + up + u" ( 29.7 x 42.0 cm )"_s},
        {12000, 9000, 0, 0, " = 120.0 x 90.0 cm", u">A0 ( 120.0 x 90.0 cm )"_s},
        {200000, 9000, 0, 0, " = 2000.0 x 90.0 cm", MessageText(1371)},
    };
    for (const TCase& c : cases) {
        const TSitePlanPaperText text = SitePlanPaperText(c.L, c.H, c.X, c.Y);
        EXPECT_EQ(text.Size, QString::fromLatin1(c.Size)) << c.L << "x" << c.H;
        EXPECT_EQ(text.Format, c.Format) << c.L << "x" << c.H;
    }
    // Only the decimal separator follows the default locale; the orientation word expected is the
    // one fetched earlier.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const TSitePlanPaperText german = SitePlanPaperText(1800, 2500, 100, 100);
    EXPECT_EQ(german.Size, u" = 18,0 x 25,0 cm"_s);
    EXPECT_EQ(german.Format, u"A4 "_s + up + u" ( 21,0 x 29,7 cm )"_s);
    QLocale::setDefault(previous);
}

TEST_F(SitePlanFrameTest, ParametersFrameSizesThePlanOnPaper)
{
    Params->SetScale(2500);
    Params->SetPaperX(100);
    Params->SetPaperY(100);
    Plan->PlanLCMM = 1800;
    Plan->PlanHCMM = 2500;
    Plan->WorkStarted = true;   // the parameters' node shows while the plan is under construction
    auto* frame = OpenFrame<TKFRM_SitePlanParams>(Plan, Params);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RBSizeScale->isChecked());
    EXPECT_EQ(frame->EdMapScale->IntValue(), 2500);
    EXPECT_DOUBLE_EQ(frame->ST4REPosX->Value(), 1.0);
    EXPECT_EQ(frame->ST4LBMinT->text(), SitePlanPaperText(1800, 2500, 100, 100).Format);
    // isVisibleTo asks whether the panel would show if the frame did, so the result does not
    // depend on the frame being on screen.
    EXPECT_FALSE(frame->PNSize->isVisibleTo(frame));
    EXPECT_TRUE(TakeCodes().isEmpty());

    // Switching to paper size takes over the plan's current size as the starting value, 1800 x
    // 2500, shown as 18.0 and 25.0 cm.
    frame->RBSizePaper->click();
    EXPECT_TRUE(Params->SizeOnPaper());
    EXPECT_EQ(Params->PaperWidth(), 1800);
    EXPECT_EQ(Params->PaperHeight(), 2500);
    EXPECT_DOUBLE_EQ(frame->EDWidth->Value(), 18.0);
    EXPECT_DOUBLE_EQ(frame->EDHeight->Value(), 25.0);
    EXPECT_TRUE(frame->PNSize->isVisibleTo(frame));
    EXPECT_EQ(frame->GBScale->title(), MessageText(4703));
    EXPECT_EQ(TakeCodes(), QList<qintptr>{235});

    // The text is built with the default locale so that its decimal separator matches what the
    // field expects; 25.5 cm is stored as 2550.
    TypeInto(frame->EDWidth, QLocale().toString(25.5, 'f', 2));
    EXPECT_EQ(Params->PaperWidth(), 2550);
    QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    for (qintptr code : codes)
        EXPECT_EQ(code, 235);
    EXPECT_EQ(frame->LBSizeScale->text(), u"1: "_s + QString::number(qRound64(Params->Scale())));

    frame->RBSizeScale->click();
    EXPECT_FALSE(Params->SizeOnPaper());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{235});
    EXPECT_EQ(frame->GBScale->title(), MessageText(4702));

    // Moving the plan on the paper reports 293, not the 235 that the size settings report, and
    // leaves the Y position at 100.
    TypeInto(frame->ST4REPosX, QLocale().toString(3.0, 'f', 2));
    EXPECT_EQ(Params->PaperX(), 300);
    EXPECT_EQ(Params->PaperY(), 100);
    codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    for (qintptr code : codes)
        EXPECT_EQ(code, 293);
}

TEST_F(SitePlanFrameTest, StartingAnEmptyPlanSelectsItsObjects)
{
    auto* frame = OpenFrame<TKFRM_SitePlan>(Plan, Plan);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->BTS->text(), MessageText(4299));
    EXPECT_FALSE(frame->BTA->isEnabled());
    EXPECT_TRUE(TakeCodes().isEmpty());
    frame->BTS->click();
    EXPECT_TRUE(Plan->WorkStarted);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{236});
    ASSERT_NE(Tree->Selected(), nullptr);
    // Data is an untyped pointer, so the address must be that of the TK_Kolvex base. The inner
    // cast fixes this, because a derived pointer turned straight into void* could hold a different
    // address under multiple inheritance.
    EXPECT_EQ(Tree->Selected()->Data(), static_cast<void*>(static_cast<TK_Kolvex*>(Plan->SitePlanObjects())));

    frame = OpenFrame<TKFRM_SitePlan>(Plan, Plan);
    ASSERT_NE(frame, nullptr);
    // The same button now carries another text, as its action depends on WorkStarted: 236 was
    // reported for starting, and 237 follows for stopping.
    EXPECT_EQ(frame->BTS->text(), MessageText(2730));
    frame->BTS->click();
    EXPECT_FALSE(Plan->WorkStarted);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{237});
}

TEST_F(SitePlanFrameTest, BreakingOffAsksFirst)
{
    AddObject();
    TKInteractionGuard guard(Interaction);
    auto* frame = OpenFrame<TKFRM_SitePlan>(Plan, Plan);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->BTA->isEnabled());
    // The question is asked while the click is being handled, so the answer has to be queued
    // beforehand.
    Interaction.QueueAnswer(mrNo);
    frame->BTA->click();
    ASSERT_EQ(Interaction.Questions.size(), 1);
    EXPECT_EQ(Interaction.Questions[0].Caption, MessageText(4489));
    EXPECT_EQ(Interaction.Questions[0].Msg,
              MessageText(4569) + u"\n\n"_s + MessageText(4570) + u"\n\n"_s + MessageText(5839));
    // After a No the object is still there and nothing is reported; only the Yes below empties the
    // plan.
    EXPECT_EQ(Plan->SitePlanObjects()->Count(), 1);
    EXPECT_TRUE(TakeCodes().isEmpty());

    Interaction.QueueAnswer(mrYes);
    frame->BTA->click();
    EXPECT_EQ(Plan->SitePlanObjects()->Count(), 0);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{229});
    EXPECT_FALSE(frame->BTA->isEnabled());
}

TEST_F(SitePlanFrameTest, PlanFrameWritesNameAndOptions)
{
    AddObject();
    auto* frame = OpenFrame<TKFRM_SitePlan>(Plan, Plan);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->findChild<TK3PropertyFrame*>(u"SubFrameZReihe"_s), nullptr);
    TypeInto(frame->EDName, u"North  "_s);
    EXPECT_EQ(Plan->Name(), u"North"_s);
    QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes.last(), 293);
    frame->CBUseInLayoutOverview->click();
    EXPECT_EQ(Plan->UseInLayoutOverview(), frame->CBUseInLayoutOverview->isChecked());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{293});
    ASSERT_TRUE(frame->CBKPage->isEnabled());
    // Two rounds cover both directions whatever the starting state. Switching automatic page
    // layout on reports 235, switching it off reports 293.
    for (int i = 0; i < 2; ++i) {
        const bool before = Params->AutoPageLayout();
        frame->CBKPage->click();
        EXPECT_EQ(Params->AutoPageLayout(), !before);
        EXPECT_EQ(TakeCodes(), QList<qintptr>{before ? 293 : 235});
    }
}

TEST_F(SitePlanFrameTest, SceneListLoadsAndSavesPlanScenarioFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const QString& name, const QStringList& sceneNames) {
        const TKOwned<TKClass_SitePlanScenes> file = TK_Kolvex::CreateRoot<TKClass_SitePlanScenes>();
        // Clears the new list so that the file holds exactly the named scenes, which for empty.kpz
        // means none.
        file->FreeAll();
        for (const QString& sceneName : sceneNames)
            file->AddScene(sceneName, TKClass_SitePlanScene::SceneSymbol);
        file->SaveKolvexClassToFile(dir.filePath(name));
    };
    write(u"empty.kpz"_s, {});
    write(u"two.kpz"_s, {u"Wells"_s, u"Pits"_s});
    Plan->WorkStarted = true;
    Plan->CheckSitePlanLayers(nullptr);
    TKClass_SitePlanScenes* scenes = Plan->SitePlanScenes();
    const qsizetype defaults = scenes->Count();
    // With no scenes to begin with, the empty file check below could not tell a kept list from a
    // cleared one.
    ASSERT_GT(defaults, 0);
    const QString oldLayers = scenes->GetLayersIDs();
    auto* frame = OpenFrame<TKFRM_SiteplanScenes>(Plan, scenes);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->findChild<TK3PropertyFrame*>(u"CollectionFrame"_s), nullptr);
    // The file dialog is modal, so mouseClick does not return until it closes. The answer must
    // therefore be registered first and runs while the dialog is open; no pending action
    // afterwards proves that a dialog really appeared.
    const auto click = [&](QAbstractButton* button, const std::function<void(QWidget*)>& answer) {
        TModalDialogDriver driver;
        driver.Expect([&](QWidget* d, const TModalDialogRecord&) { answer(d); });
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(driver.PendingActions(), 0);
    };

    // Discards whatever was reported up to here, so the checks below see the load attempts alone.
    TakeCodes();
    click(frame->BTLoad, [](QWidget* d) { qobject_cast<QDialog*>(d)->reject(); });
    EXPECT_TRUE(TakeCodes().isEmpty()) << "cancelled";
    click(frame->BTLoad, [&](QWidget* d) { ChooseFile(d, dir.path(), u"empty.kpz"_s); });
    // A file without scenes is ignored: count and layer IDs stay as they were, and no code is
    // reported.
    EXPECT_EQ(scenes->Count(), defaults);
    EXPECT_EQ(scenes->GetLayersIDs(), oldLayers);
    EXPECT_TRUE(TakeCodes().isEmpty());

    click(frame->BTLoad, [&](QWidget* d) { ChooseFile(d, dir.path(), u"two.kpz"_s); });
    // Loading replaces the list instead of adding to it, and the two new scenes receive layers of
    // their own, non-zero and different.
    ASSERT_EQ(scenes->Count(), 2);
    EXPECT_EQ(scenes->Scene(0)->SceneName(), u"Wells"_s);
    EXPECT_EQ(scenes->Scene(1)->SceneName(), u"Pits"_s);
    EXPECT_NE(scenes->Scene(0)->Layer(), 0);
    EXPECT_NE(scenes->Scene(1)->Layer(), 0);
    EXPECT_NE(scenes->Scene(0)->Layer(), scenes->Scene(1)->Layer());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{238});

    frame = OpenFrame<TKFRM_SiteplanScenes>(Plan, scenes);
    ASSERT_NE(frame, nullptr);
    click(frame->BTSave, [&](QWidget* d) { ChooseFile(d, dir.path(), u"saved.kpz"_s); });
    ASSERT_TRUE(QFile::exists(dir.filePath(u"saved.kpz"_s))) << QDir(dir.path()).entryList(QDir::Files).join(u' ').toStdString();
    // Reading the file into a fresh object shows what was really written, not what the plan still
    // has in memory.
    const TKOwned<TKClass_SitePlanScenes> reread = TK_Kolvex::CreateRoot<TKClass_SitePlanScenes>();
    reread->LoadKolvexClassFromFile(dir.filePath(u"saved.kpz"_s), true);
    ASSERT_EQ(reread->Count(), 2);
    EXPECT_EQ(reread->Scene(1)->SceneName(), u"Pits"_s);
}

} // namespace
