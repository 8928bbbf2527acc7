// The frames of the log's texts and of the documents beside it: opened from the property tree,
// filled from the log, edited through their controls, the log afterwards and the codes posted.
#include "graphics/logs/frames/GraphicsLogsFrames.h"
#include "graphics/logs/frames/TKFRM_LogBoreholeDocuments.h"
#include "graphics/logs/frames/TKFRM_LogBoreholeDocumentsHeader.h"
#include "graphics/logs/frames/TKFRM_LogTextMacro.h"
#include "graphics/logs/frames/TKFRM_LogTextOptions.h"

#include "core/model/TK_ClassRegistry.h"
#include "documents/TADCGraphicADCs.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/logs/TK_DrawLog.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/TK_LogLayerSigns.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/window/frames/FRM_BasicLineHorz.h"
#include "projects/SV_GraphicPics.h"
#include "tests/graphics/logs/frames/LogFrames_fixture.h"
#include "tests/graphics/window/frames/FrameRegistration_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtTest/QTest>
#include <QtWidgets/QSlider>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LogTextFrames_test {
namespace {

// A log element whose loaded frame object is the one the test enters.
class TKClass_LogTextFramesTestElement : public TKClass_DrawLog {
    TK_DECLARE_CLASS(TKClass_LogTextFramesTestElement, TKClass_DrawLog)
public:
    // Returns whatever the test has put into FrameObject, and null until then, so the test decides
    // whether the log sees a loaded object.
    TKClass_LoadedKolvexObject* GetLoadedFrameObject() override { return FrameObject; }
    TKClass_LoadedKolvexObject* FrameObject = nullptr;   // not owned

protected:
    TKClass_LogTextFramesTestElement() = default;
};
// Differs from LogFramesTestElementClassID (64301) of the base fixture, so the two element classes
// are registered under separate IDs.
constexpr quint16 LogTextFramesTestElementClassID = 64318;

// Adds a second root to the base fixture: a draw log made on demand beside Element. Text(),
// Options() and Documents() lead into the log of Element, not into that draw log, so a test that
// needs a draw log above its object has to walk down from the result of MakeDrawLog itself.
class LogTextFramesTest : public LogFramesFixture {
protected:
    void SetUp() override
    {
        LogFramesFixture::SetUp();
        // MakeDrawLog creates an object of this class inside the test body, so the class has to be
        // registered by the end of SetUp.
        RegisterModelClass<TKClass_LogTextFramesTestElement>(LogTextFramesTestElementClassID);
    }
    void TearDown() override
    {
        // The frame goes first because it may be bound to an object inside the draw log. Then the
        // handler lets go of its object, pending events run while both roots still exist, and
        // after that the draw log is destroyed. Resetting FDrawLog earlier would leave frame and
        // handler with pointers into freed objects.
        delete Frame;
        Frame = nullptr;
        Handler->SetPropertyObject(nullptr);
        ProcessEvents();
        FDrawLog.reset();
        LogFramesFixture::TearDown();
    }
    // The fixture keeps ownership and the caller gets a borrowed pointer. A second call in the
    // same test would destroy the first draw log and leave its pointer dangling.
    TKClass_LogTextFramesTestElement* MakeDrawLog()
    {
        FDrawLog = TK_Kolvex::CreateRoot<TKClass_LogTextFramesTestElement>();
        return FDrawLog.get();
    }
    // Takes the posted codes and wants at least one, with each of them equal to the given code.
    // The number is left open because typing may post once per key: {203, 203, 203} passes for
    // 203, while an empty list or {203, 201} fails. The ASSERT leaves just this helper, so the
    // calling test runs on after it.
    void ExpectOnly(qintptr code)
    {
        const QList<qintptr> codes = TakeCodes();
        ASSERT_FALSE(codes.isEmpty());
        EXPECT_EQ(codes, QList<qintptr>(codes.size(), code));
    }
    TKClass_LogText* Text() const { return Log->LogText(); }
    TKClass_LogTextOptions* Options() const { return Text()->LogTextOptions(); }
    TKClass_LogBoreholeDocuments* Documents() const { return Log->LogBoreholeDocuments(); }

private:
    TKOwned<TKClass_LogTextFramesTestElement> FDrawLog;
};

TEST_F(LogTextFramesTest, TheStartRegistersTheTextAndDocumentFrames)
{
    // The order matters: the registry is set up, the start function adds its frames, and
    // RegisterFrameClasses then has to report more than zero before the pairs are looked at.
    InitFrameClassRegistry();
    StartGraphicsLogsFrames();
    ASSERT_GT(RegisterFrameClasses(), 0);
    // Each pair names a model class and the frame expected for it. The text options frame belongs
    // to TKClass_LogText, not to TKClass_LogTextOptions, which is why the tests open it on Text()
    // and read the results from Options().
    FrameRegistrationFixture::ExpectFramesRegistered(
        {
            {"TKClass_LogTextMacro", FrameClassOf<TKFRM_LogTextMacro>()},
            {"TKClass_LogText", FrameClassOf<TKFRM_LogTextOptions>()},
            {"TKClass_LogBoreholeDocuments", FrameClassOf<TKFRM_LogBoreholeDocuments>()},
            {"TKClass_LogBoreholeDocumentsHeader", FrameClassOf<TKFRM_LogBoreholeDocumentsHeader>()},
        },
        {FrameClassOf<TKFRM_LogTextMacro>(), FrameClassOf<TKFRM_LogBoreholeDocuments>()});
}

TEST_F(LogTextFramesTest, OpeningATextOrDocumentFrameWritesNothingAndReportsNothing)
{
    SetLoadedObject(5);
    Text()->LogTextMacro()->SetTextMacro(u"$A$\r$B$"_s);
    // The start values are ones the controls cannot show exactly: alignment 7 lies above the 3 of
    // the bottom button, UnFit has no button, and a cut of 40 exceeds the largest cut of 25. A
    // frame that wrote its control state back while filling would therefore change the stream.
    Options()->SetTextAlignTRC(7);
    Documents()->SetAlign(FitType::UnFit);
    Documents()->SetCutLeft(40);
    Documents()->MaxCutLeft = 25;
    struct TRow {
        TK3PropertyFrameClass Frame;
        TK_Kolvex* Object;
    };
    const TRow rows[] = {
        {FrameClassOf<TKFRM_LogTextMacro>(), Text()->LogTextMacro()},
        {FrameClassOf<TKFRM_LogTextOptions>(), Text()},
        {FrameClassOf<TKFRM_LogBoreholeDocuments>(), Documents()},
        {FrameClassOf<TKFRM_LogBoreholeDocumentsHeader>(), Documents()->LogBoreholeDocumentsHeader()},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Frame->Name);
        // Taken afresh for each row, so a difference is reported for the frame that caused it and
        // not for the ones after it.
        const QByteArray before = Stream(*Log);
        OpenFrame(row.Frame, row.Object);
        // The refresh fills the controls by a second path, which must leave the log untouched just
        // as opening does.
        Frame->RefreshPropertyFrameData(7);
        EXPECT_EQ(Stream(*Log), before);
        EXPECT_TRUE(TakeCodes().isEmpty());
    }
}

// ---------------------------------------------------------------------------------------------
// Text macro

TEST_F(LogTextFramesTest, MacroOfTwoLinesShowsAsTwoMemoLinesAndTypedLinesAreStoredWithCarriageReturns)
{
    // The model separates macro lines with a carriage return while the memo holds them as text
    // blocks, so one \r gives two blocks. The test covers both directions: filling the memo and
    // storing what is typed.
    TKClass_LogTextMacro* macro = Text()->LogTextMacro();
    macro->SetTextType(TTranslateTextKind::UserDef);
    macro->SetTextMacro(u"$DEPTH$\r$STRAT$"_s);
    auto* frame = dynamic_cast<TKFRM_LogTextMacro*>(SelectNode(macro));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RBUser->isChecked());
    EXPECT_EQ(frame->TextMemo->blockCount(), 2);
    EXPECT_EQ(macro->TextMacro(), u"$DEPTH$\r$STRAT$"_s) << "stored back unchanged while not edited";
    EXPECT_TRUE(frame->TextMemo->isEnabled());
    EXPECT_TRUE(TakeCodes().isEmpty());

    frame->TextMemo->setFocus();
    // Without the move to the end the typed line could land before $DEPTH$ instead of after
    // $STRAT$.
    frame->TextMemo->moveCursor(QTextCursor::End);
    QTest::keyClick(frame->TextMemo, Qt::Key_Return);
    // A blank is typed after the field, yet the stored macro ends with $PETRO$: blanks at the end
    // of the text are not kept.
    QTest::keyClicks(frame->TextMemo, u"$PETRO$ "_s);
    EXPECT_EQ(macro->TextMacro(), u"$DEPTH$\r$STRAT$\r$PETRO$"_s);
    ExpectOnly(203);
}

TEST_F(LogTextFramesTest, OtherKindsTakeTheLogsDefaultMacroAndUserKeepsItAsAStart)
{
    TKClass_LogTextFramesTestElement* drawLog = MakeDrawLog();
    SetLoadedObject(5);
    // SetLoadedObject enters the project object in Element. The draw log is a separate root, so it
    // is given the same pointer, otherwise its GetLoadedFrameObject would return null.
    drawLog->FrameObject = Element->FrameObject;
    // The general-data table as layer source: its default macro lists its fields.
    drawLog->LogParams()->LogDataSource()->SetDataSource(u"GD_BORE"_s);
    TKClass_LogTextMacro* macro = drawLog->LogParams()->LogText()->LogTextMacro();
    macro->SetTextType(TTranslateTextKind::UserDef);
    macro->SetTextMacro(u"my own"_s);
    // The macro hangs below the draw log, so that root has to be passed; without it SelectNode
    // would show the tree of Element, which does not contain this macro.
    auto* frame = dynamic_cast<TKFRM_LogTextMacro*>(SelectNode(macro, drawLog));
    ASSERT_NE(frame, nullptr);

    Click(frame->RBKlar);
    EXPECT_EQ(macro->TextType(), TTranslateTextKind::Klartext);
    // Read after the click, so the comparison uses the log's own answer for the state the frame
    // has just set.
    const QString standard = drawLog->GetDefaultTextMacro();
    // Guards the comparisons below: were the default empty, a frame that merely cleared the macro
    // would pass them too.
    ASSERT_FALSE(standard.isEmpty()) << "the loaded object has a default macro for the table";
    EXPECT_NE(macro->TextMacro(), u"my own"_s) << "the user's macro is thrown away";
    EXPECT_EQ(macro->TextMacro(), standard);
    EXPECT_EQ(frame->TextMemo->toPlainText(), standard);
    EXPECT_FALSE(frame->TextMemo->isEnabled());
    EXPECT_FALSE(frame->BTCreate->isEnabled());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203});

    // Going back to the user kind does not bring "my own" back; that text was replaced on the
    // first switch.
    Click(frame->RBUser);
    EXPECT_EQ(macro->TextType(), TTranslateTextKind::UserDef);
    EXPECT_EQ(macro->TextMacro(), standard) << "the default text is the user's starting point";
    EXPECT_TRUE(frame->TextMemo->isEnabled());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203});

    // Without a log element above the macro the default macro is empty.
    TKClass_LogTextMacro* plain = Text()->LogTextMacro();
    plain->SetTextType(TTranslateTextKind::UserDef);
    plain->SetTextMacro(u"kept until the kind changes"_s);
    auto* plainFrame = Open<TKFRM_LogTextMacro>(plain);
    // Element has a loaded object as well, so it is the missing draw log above this macro, not
    // missing data, that leaves the default empty.
    Click(plainFrame->RBDIN);
    EXPECT_EQ(plain->TextType(), TTranslateTextKind::DIN);
    EXPECT_EQ(plain->TextMacro(), QString());
    EXPECT_EQ(plainFrame->TextMemo->toPlainText(), QString());
}

TEST_F(LogTextFramesTest, InterpretationSwitchesAndTheirCaptions)
{
    TKClass_LogTextMacro* macro = Text()->LogTextMacro();
    // The box shows the opposite of this property: true leaves it unchecked, and the click that
    // checks it sets the property to false. The other two boxes follow their properties directly.
    macro->SetIgnoreBackSlashInDBFields(true);
    macro->SetReduce(false);
    macro->SetIgnoreUnknownFields(false);
    auto* frame = Open<TKFRM_LogTextMacro>(macro);
    EXPECT_FALSE(frame->CBUseBS->isChecked()) << "the box shows the reverse slash interpreted";
    Click(frame->CBUseBS);
    EXPECT_FALSE(macro->IgnoreBackSlashInDBFields());
    ExpectOnly(203);
    QTest::mouseClick(frame->LBReduce, Qt::LeftButton);
    EXPECT_TRUE(frame->CBReduce->isChecked()) << "a click on the caption toggles the box";
    EXPECT_TRUE(macro->Reduce());
    QTest::mouseClick(frame->LBIgnoreUnkown, Qt::LeftButton);
    EXPECT_TRUE(macro->IgnoreUnknownFields());
    ExpectOnly(203);
}

// ---------------------------------------------------------------------------------------------
// Text options

TEST_F(LogTextFramesTest, TextSwitchesFollowDepthDataAndTheLogsDrawType)
{
    TKClass_LogTextOptions* options = Options();
    // Depth on and layer data off is the start the enabled states below depend on: the absolute
    // depth box is usable, the remarks box is not until the loop switches the data on.
    options->SetDrawDepth(true);
    options->SetDrawData(false);
    options->SetDepthRelatedComponents(false);
    options->SetTextAlignTRC(0);
    auto* frame = dynamic_cast<TKFRM_LogTextOptions*>(SelectNode(Text()));
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->SubFrameTicks, nullptr);
    EXPECT_EQ(frame->SubFrameTicks->FrameClassType(), FrameClassOf<TKFRM_BasicLineHorz>());
    // The embedded line frame edits the ticks object of these options, so changes made in it reach
    // the same log.
    EXPECT_EQ(frame->SubFrameTicks->GetPropertyClassObject(), options->TextTicks());
    EXPECT_TRUE(frame->CBDepthAbs->isEnabled());
    EXPECT_FALSE(frame->CBComp->isEnabled()) << "remarks need the layer data";
    EXPECT_TRUE(frame->CBOnlyBottom->isEnabled());

    // Ties a box to the getter it drives, as a pointer to member, and to the code its click posts.
    // The loop compares the getter before and after the click, so a row does not depend on the
    // start value of its switch.
    struct TRow {
        TKolvexCheckBox* Box;
        bool (TKClass_LogTextOptions::*Value)() const;
        qintptr Code;
    };
    const TRow rows[] = {
        {frame->CBAngle, &TKClass_LogTextOptions::UseObjectAngle, 201},
        {frame->CBDepthAbs, &TKClass_LogTextOptions::AbsoluteDepth, 202},
        {frame->CBData, &TKClass_LogTextOptions::DrawData, 202},
        {frame->CBOnlyBottom, &TKClass_LogTextOptions::TextOnLayerBottomOnly, 202},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Box->objectName().toStdString());
        const bool before = (options->*row.Value)();
        Click(row.Box);
        EXPECT_NE((options->*row.Value)(), before);
        EXPECT_EQ(TakeCodes(), QList<qintptr>{row.Code});
    }
    // Enabled by the CBData row of the loop, which turned DrawData from false to true.
    EXPECT_TRUE(frame->CBComp->isEnabled());

    // Depth related remarks sit at the top of their layer and fix the alignment.
    Click(frame->CBComp);
    EXPECT_TRUE(options->DepthRelatedComponents());
    // The alignment goes from 0 to 1 without a click on an alignment button; the remarks box sets
    // it and locks the bottom choice.
    EXPECT_EQ(options->TextAlignTRC(), 1);
    EXPECT_TRUE(frame->RBTop->isChecked());
    EXPECT_FALSE(frame->RBBottom->isEnabled());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203});
    // Unchecking the remarks frees the alignment again, which the click on the bottom button
    // needs. The two clicks are checked together, so their codes must come in this order: 203 for
    // the remarks, 202 for the alignment.
    Click(frame->CBComp);
    Click(frame->RBBottom);
    EXPECT_EQ(options->TextAlignTRC(), 3);
    EXPECT_EQ(TakeCodes(), (QList<qintptr>{203, 202}));

    Click(frame->CBDepth);
    EXPECT_FALSE(options->DrawDepth());
    EXPECT_FALSE(frame->CBDepthAbs->isEnabled());
    EXPECT_FALSE(frame->CBAngle->isEnabled());
    // Drops the codes of the depth click, so the last check of the test sees just what the refills
    // posted.
    TakeCodes();

    // A log drawn as a table has no depth texts.
    options->SetDrawDepth(true);
    Log->LogGraphic()->SetDrawType(dlogdt_table);
    frame->SetupEdits();
    EXPECT_FALSE(frame->CBDepth->isEnabled());
    EXPECT_FALSE(frame->CBDepthAbs->isEnabled());
    EXPECT_FALSE(frame->CBAngle->isEnabled());

    options->SetTextAlignTRC(9);
    frame->SetupEdits();
    EXPECT_TRUE(frame->RBBottom->isChecked()) << "values above 3 show bottom";
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(LogTextFramesTest, TextTranslationTypeAndTheGroupsInclination)
{
    SetLoadedObject(2);
    // With 0 the text has no type of its own and the label names the one of the loaded object,
    // here 2. Once type 4 is chosen the label is empty.
    Options()->SetTextTRC(0);
    Options()->SetDrawDepth(true);
    Options()->SetUseObjectAngle(false);
    auto* frame = Open<TKFRM_LogTextOptions>(Text());
    EXPECT_EQ(frame->LBSelNorm->Caption(), u"current:  NEN (nederlands) [2]"_s);
    Choose(frame->CBL_TRC, u"ÖNORM (österreichisch) [4]"_s);
    EXPECT_EQ(Options()->TextTRC(), 4) << "texts load no libraries";
    // The fixture's sign registry holds libraries for types 2 and 5, so an attempt to load one for
    // type 4 would fail and leave an entry here.
    EXPECT_TRUE(Exceptions.isEmpty());
    EXPECT_EQ(frame->LBSelNorm->Caption(), QString());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{203});

    TKOwned<TKClass_ScaleParams> scale = TK_Kolvex::CreateRoot<TKClass_ScaleParams>();
    scale->SetUseAngleInGraphic(true);
    Element->Scale = scale.get();
    frame->SetupEdits();
    // The group's setting is displayed but not copied: the box is checked and locked while the
    // text's own UseObjectAngle stays false.
    EXPECT_TRUE(frame->CBAngle->isChecked());
    EXPECT_FALSE(frame->CBAngle->isEnabled());
    EXPECT_FALSE(Options()->UseObjectAngle());
    EXPECT_TRUE(TakeCodes().isEmpty());
    // Element merely borrows the pointer, and scale is destroyed at the end of this test, before
    // TearDown runs.
    Element->Scale = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Documents beside the log

TEST_F(LogTextFramesTest, CutControlsFollowTheLargestCutOfTheLastDrawing)
{
    TKClass_LogBoreholeDocuments* documents = Documents();
    // With a largest cut of 0 there is nothing to cut, so slider, edit and label start disabled.
    documents->MaxCutLeft = 0;
    documents->SetCutLeft(0);
    Log->LogDataSource()->SetDataSource(u">DOC"_s);
    auto* frame = dynamic_cast<TKFRM_LogBoreholeDocuments*>(SelectNode(documents));
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->TrackCutLeft->isEnabled());
    EXPECT_FALSE(frame->tbx_CutLeft->isEnabled());
    EXPECT_FALSE(frame->lbl_CutLeft2->isEnabled());

    // The drawing computed the largest cut; the repaint's refresh brings it to the controls.
    documents->MaxCutLeft = 25;
    frame->RefreshPropertyFrameData(7);
    EXPECT_TRUE(TakeCodes().isEmpty());
    EXPECT_TRUE(frame->TrackCutLeft->isEnabled());
    EXPECT_EQ(frame->TrackCutLeft->maximum(), 25);
    EXPECT_EQ(frame->TrackCutLeft->tickInterval(), 2);
    EXPECT_EQ(frame->TrackCutLeft->pageStep(), 2);

    // The typed value goes from the edit to the documents and on to the slider. Several codes may
    // come, one per typed character, so their number is left open.
    TypeInto(frame->tbx_CutLeft, u"12"_s);
    EXPECT_EQ(documents->CutLeft(), 12);
    EXPECT_EQ(frame->TrackCutLeft->value(), 12);
    ExpectOnly(201);
    // The way back, from slider to edit. Exactly one 201 is expected: if the edit reacted to being
    // set by the slider, a second one would follow.
    frame->TrackCutLeft->setValue(20);
    EXPECT_EQ(documents->CutLeft(), 20);
    EXPECT_EQ(frame->tbx_CutLeft->Text(), u"20"_s);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{201}) << "the edit moved under the in-setup flag";
}

TEST_F(LogTextFramesTest, ScalingDetailAndAlignmentOfTheDocuments)
{
    TKClass_LogBoreholeDocuments* documents = Documents();
    documents->SetMaxWidthScale(false);
    documents->SetAlignFull(false);
    documents->SetDisplayStatic(false);
    documents->SetAlign(FitType::UnFit);
    auto* frame = Open<TKFRM_LogBoreholeDocuments>(documents);
    EXPECT_FALSE(frame->rbt_AlignLeft->isChecked() || frame->rbt_AlignCenter->isChecked() ||
                 frame->rbt_AlignRight->isChecked())
        << "unfitted documents check no alignment";
    // Two dependencies hold at the start: full alignment needs the scaling to the maximum width,
    // and the position edits need the static display. Both switches are off here, so their
    // dependants are disabled.
    EXPECT_FALSE(frame->cbx_AlignFull->isEnabled());
    EXPECT_FALSE(frame->tbx_PosLeft->isEnabled());

    Click(frame->cbx_DisplayStatic);
    EXPECT_TRUE(documents->DisplayStatic());
    EXPECT_TRUE(frame->tbx_PosLeft->isEnabled());
    EXPECT_TRUE(frame->lbl_PosRight->isEnabled());
    ExpectOnly(202);
    TypeInto(frame->tbx_PosLeft, u"30"_s);
    TypeInto(frame->tbx_PosRight, u"70"_s);
    EXPECT_EQ(documents->PosLeft(), 30);
    EXPECT_EQ(documents->PosRight(), 70);
    ExpectOnly(202);

    Click(frame->cbx_MaxWidthScale);
    EXPECT_TRUE(documents->MaxWidthScale());
    EXPECT_TRUE(frame->cbx_AlignFull->isEnabled());
    ExpectOnly(202);
    // Full alignment keeps the width scaling on and locks its box, and it disables the alignment
    // buttons as well. Unchecking it below gives the buttons back.
    Click(frame->cbx_AlignFull);
    EXPECT_TRUE(documents->AlignFull());
    EXPECT_TRUE(documents->MaxWidthScale());
    EXPECT_TRUE(frame->cbx_MaxWidthScale->isChecked());
    EXPECT_FALSE(frame->cbx_MaxWidthScale->isEnabled());
    EXPECT_FALSE(frame->rbt_AlignCenter->isEnabled());
    ExpectOnly(202);
    Click(frame->cbx_AlignFull);
    EXPECT_TRUE(frame->rbt_AlignCenter->isEnabled());
    TakeCodes();

    Click(frame->rbt_AlignCenter);
    EXPECT_EQ(documents->Align(), FitType::Center);
    Click(frame->rbt_AlignRight);
    EXPECT_EQ(documents->Align(), FitType::RightUpper);
    ExpectOnly(202);
    // Set past the frame while the right button is still checked. Qt does not let the checked
    // button of an exclusive group be unchecked by a plain setChecked(false), so the refill needs
    // more than that to show no choice, and it must not write an alignment back while doing so.
    documents->SetAlign(FitType::UnFit);
    frame->SetupEdits();
    EXPECT_FALSE(frame->rbt_AlignRight->isChecked()) << "refilled with unfitted documents";
    EXPECT_EQ(documents->Align(), FitType::UnFit);
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(LogTextFramesTest, HeaderRangeDiscardsThePreparedHeaderPictureOfTheLog)
{
    TKClass_LogTextFramesTestElement* drawLog = MakeDrawLog();
    // The picture is stored in this object, so the rest of the test cannot run without it.
    ASSERT_NE(drawLog->GraphicADCs, nullptr);
    TKClass_LogBoreholeDocumentsHeader* header = drawLog->LogParams()->LogBoreholeDocuments()->LogBoreholeDocumentsHeader();
    header->SetDrawHeader(false);
    header->SetUserSelection(false);
    header->SetRepeatHeader(false);
    header->Pixel = 140;
    // Stands in for a header picture left by an earlier drawing. Its pointer turning null is how
    // the test sees that the frame discarded it.
    drawLog->GraphicADCs->PictureLogPages.Header = std::make_unique<TADCPictureLogHeader>();
    drawLog->LogParams()->LogDataSource()->SetDataSource(u">DOC"_s);
    auto* frame = dynamic_cast<TKFRM_LogBoreholeDocumentsHeader*>(SelectNode(header, drawLog));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->lbl_Pixel->Caption(), u"In the document management the pixel range is set to 140 pixel."_s);
    EXPECT_FALSE(frame->cbx_RepeatHeader->isEnabled());
    EXPECT_FALSE(frame->tbx_PosTop->isEnabled());
    EXPECT_NE(drawLog->GraphicADCs->PictureLogPages.Header, nullptr) << "filling discards nothing";

    // Repeating the header makes sense only if it is drawn, so this click has to come before the
    // one on the repeat box.
    Click(frame->cbx_DrawHeader);
    EXPECT_TRUE(header->DrawHeader());
    EXPECT_TRUE(frame->cbx_RepeatHeader->isEnabled());
    Click(frame->cbx_RepeatHeader);
    EXPECT_TRUE(header->RepeatHeader());
    ExpectOnly(201);
    EXPECT_NE(drawLog->GraphicADCs->PictureLogPages.Header, nullptr) << "drawing switches keep the picture";

    Click(frame->cbx_UserSelection);
    EXPECT_TRUE(header->UserSelection());
    EXPECT_TRUE(frame->tbx_PosBottom->isEnabled());
    EXPECT_EQ(drawLog->GraphicADCs->PictureLogPages.Header, nullptr);
    ExpectOnly(201);

    // The switch to the user's selection has used up the first picture, so a new one is needed to
    // see that editing the range discards it too.
    drawLog->GraphicADCs->PictureLogPages.Header = std::make_unique<TADCPictureLogHeader>();
    TypeInto(frame->tbx_PosTop, u"20"_s);
    TypeInto(frame->tbx_PosBottom, u"80"_s);
    EXPECT_EQ(header->PosTop(), 20);
    EXPECT_EQ(header->PosBottom(), 80);
    EXPECT_EQ(drawLog->GraphicADCs->PictureLogPages.Header, nullptr);
    ExpectOnly(201);
}

TEST_F(LogTextFramesTest, HelpPicturesShowTheSampleValuesWithoutAModel)
{
    // A null object means there is no model to read from or write to, so the values come from
    // SetHelpCtrlClassMode alone. The cast is static because OpenFrame returns the base class of
    // the frame whose class was passed in.
    auto* macro = static_cast<TKFRM_LogTextMacro*>(OpenFrame(FrameClassOf<TKFRM_LogTextMacro>(), nullptr));
    macro->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(macro->RBKlar->isChecked());
    EXPECT_EQ(macro->TextMemo->toPlainText(), u"$DEPTH$ $STRAT$ $[,]PETRO$"_s);
    // The sample follows the same rule as a real macro: with the plain text kind checked the memo
    // cannot be edited.
    EXPECT_FALSE(macro->TextMemo->isEnabled());
    EXPECT_TRUE(macro->CBUseBS->isChecked());

    auto* options = static_cast<TKFRM_LogTextOptions*>(OpenFrame(FrameClassOf<TKFRM_LogTextOptions>(), nullptr));
    options->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(options->CBDepth->isChecked());
    EXPECT_TRUE(options->CBData->isChecked());
    EXPECT_TRUE(options->RBAlignAuto->isChecked());
    // isVisibleTo asks whether the label would show if the frame did. Plain isVisible would also
    // be false for a label in a frame that is not on screen and so prove nothing.
    EXPECT_FALSE(options->LBSelNorm->isVisibleTo(options));

    auto* documents =
        static_cast<TKFRM_LogBoreholeDocuments*>(OpenFrame(FrameClassOf<TKFRM_LogBoreholeDocuments>(), nullptr));
    documents->SetHelpCtrlClassMode(1);
    EXPECT_TRUE(documents->rbt_AlignLeft->isChecked());
    EXPECT_TRUE(TakeCodes().isEmpty());
}

} // namespace
} // namespace LogTextFrames_test
