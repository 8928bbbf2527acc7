// The line, tick-line, axis, curve and font frames driven headless as a user would: filled from
// a model object, edited through their controls, the model's values afterwards and the change
// codes posted through the recording frame handler.
#include "graphics/window/frames/FRM_Axis.h"
#include "graphics/window/frames/FRM_BasicLineHorz.h"
#include "graphics/window/frames/FRM_BasicLineWide.h"
#include "graphics/window/frames/FRM_BasicTickLineHorz.h"
#include "graphics/window/frames/FRM_Font.h"
#include "graphics/window/frames/FRM_FontAngleHorAlign.h"
#include "graphics/window/frames/FRM_FontBasic.h"
#include "graphics/window/frames/FRM_FontBasicAngleHorAlign.h"
#include "graphics/window/frames/FRM_FontBasicOpaque.h"
#include "graphics/window/frames/FRM_FontBasicSpecialAlign.h"
#include "graphics/window/frames/FRM_FontExtended.h"
#include "graphics/window/frames/FRM_FontOpaque.h"
#include "graphics/window/frames/FRM_FontSpecialAlign.h"
#include "graphics/window/frames/FRM_FontVertAlign.h"
#include "graphics/window/frames/FRM_PolyCurve.h"
#include "graphics/window/frames/GraphicsStyleFrames.h"

#include "config/ClassIDRegistry.h"
#include "config/KolvexStartupSteps.h"
#include "graphics/window/frames/GraphicsWindowFrames.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/util/FormatSettings.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_Axis.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_NamedFont.h"
#include "graphics/primitives/TK_NamedLine.h"
#include "graphics/primitives/TK_PolyCurve.h"
#include "graphics/primitives/frames/FRM_NamedFont.h"
#include "graphics/primitives/frames/FRM_NamedLine.h"
#include "graphics/primitives/frames/SignBox.h"
#include "graphics/primitives/frames/TKFRM_FontBasicAngle.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "tests/graphics/window/frames/FrameRegistration_fixture.h"
#include "tests/support/MessagesFixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>

#include <gtest/gtest.h>

namespace StyleFrames_test {
namespace {

// Handed to the base fixture's constructor as a plain function pointer, so it has to stay a
// function without captures or parameters. The model classes that Make creates are registered
// through this one call.
void RegisterStyleTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
}

// Each test builds a model object with Make, opens one frame on it with Open, drives the frame's
// controls, then checks the object and the posted codes. Box, Handler, Keep, TypeInto and
// TakeCodes are inherited from the base fixture.
class StyleFramesTest : public GraphicsFramesFixture {
protected:
    StyleFramesTest() : GraphicsFramesFixture(&RegisterStyleTestClasses) {}
    void SetUp() override
    {
        GraphicsFramesFixture::SetUp();
        CreateGraphicsPalettes();
    }
    void StartFrames() override { RegisterGraphicsStyleFrames(); }
    // Undoes SetUp in reverse order. The frame goes first because it still holds the model object
    // and the inherited Handler, which the base fixture cleans up last. Tests that open no frame
    // arrive here with Frame null, which delete accepts. The format settings are reset for every
    // test, since one of them installs a different decimal separator.
    void TearDown() override
    {
        delete Frame;
        Frame = nullptr;
        FreeGraphicsPalettes();
        ResetFormatSettings();
        GraphicsFramesFixture::TearDown();
    }

    // Gives a test a visible, bound and filled frame. TFrame must be constructible from Box and
    // derive from TK3PropertyFrame. The returned pointer is the same object as Frame, so the test
    // uses it only until Frame is deleted.
    template <class TFrame>
    TFrame* Open(TK_Kolvex* object)
    {
        auto* frame = new TFrame(Box);
        // Stored right after construction, so TearDown can delete the frame even when a failing
        // ASSERT ends the test early.
        Frame = frame;
        // Shown before use, because the tests send real mouse and key events and move the keyboard
        // focus, which Qt gives only to visible widgets.
        frame->show();
        frame->SetPropertyClassObject(object, Handler.get());
        // Filling reads from the bound object, so it comes after the binding. Values set on the
        // model before Open therefore appear in the edits without a further call.
        frame->SetupEdits();
        return frame;
    }
    // Creates a root object of the model class and passes it through Keep. The tests use the
    // returned pointer freely but do not delete it.
    template <class T>
    T* Make()
    {
        return ObjectAs<T>(Keep(TK_Kolvex::CreateRoot<T>()));
    }
    static void Click(QAbstractButton* button)
    {
        // Qt check boxes and radio buttons react only to a click on their indicator or label. The
        // centre of a button wider than its text can miss both, so the click lands 7 pixels from
        // the left edge, at half height.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
    }
    // Every code posted since the last call is the code (and at least one was posted).
    void ExpectOnly(qintptr code)
    {
        // Taking the codes also empties the record, so each check covers just the steps since the
        // previous one. The number of posts is left open, as typing can report more than once:
        // three posts of 202 are compared with {202, 202, 202}. Tests that need exactly one post
        // compare TakeCodes() directly.
        const QList<qintptr> codes = TakeCodes();
        // ASSERT leaves only this helper, not the calling test, which carries on with its next
        // step.
        ASSERT_FALSE(codes.isEmpty());
        EXPECT_EQ(codes, QList<qintptr>(codes.size(), code));
    }

    // The most recently opened frame, as a plain pointer. A test that deletes it midway must open
    // or assign another before it ends, because TearDown deletes whatever this still points to.
    TK3PropertyFrame* Frame = nullptr;
};

// The first list pairs a registration key with the frame class expected under it, the second names
// frame classes for which no key is given. The key TKClass_Font leads to the basic font frame,
// while the composite TKFRM_Font has the separate key TKFrame_Font.
TEST_F(StyleFramesTest, FramesAreRegisteredByName)
{
    FrameRegistrationFixture::ExpectFramesRegistered(
        {
            {"TKClass_Line", FrameClassOf<TKFRM_BasicLineHorz>()},
            {"TKClass_TickLine", FrameClassOf<TKFRM_BasicTickLineHorz>()},
            {"TKClass_Axis", FrameClassOf<TKFRM_Axis>()},
            {"TKClass_PolyCurve", FrameClassOf<TKFRM_PolyCurve>()},
            {"TKClass_Font", FrameClassOf<TKFRM_FontBasic>()},
            {"TKFrame_Font", FrameClassOf<TKFRM_Font>()},
            {"TKFrame_FontBasicOpaque", FrameClassOf<TKFRM_FontBasicOpaque>()},
            {"TKFrame_FontBasicAngleHorAlign", FrameClassOf<TKFRM_FontBasicAngleHorAlign>()},
            {"TKFrame_FontBasicSpecialAlign", FrameClassOf<TKFRM_FontBasicSpecialAlign>()},
        },
        {FrameClassOf<TKFRM_BasicLineWide>(), FrameClassOf<TKFRM_FontExtended>(), FrameClassOf<TKFRM_FontOpaque>(),
         FrameClassOf<TKFRM_FontAngleHorAlign>(), FrameClassOf<TKFRM_FontSpecialAlign>(),
         FrameClassOf<TKFRM_FontVertAlign>()});
}

// The library's start step puts the frames into the name index, before the registration table.
TEST_F(StyleFramesTest, TheStartStepRegistersTheFramesByName)
{
    // Empties the index and then confirms that a known frame is gone, so the lookups further down
    // can succeed only through the start step run below.
    ResetFrameNameIndex();
    ASSERT_EQ(FindFrameClassByName(QStringLiteral("TKFRM_FontBasic")), nullptr);
    TKStartupSteps steps;
    RegisterGraphicsWindowStartupSteps(steps);
    EXPECT_TRUE(steps.StepNames().contains(QStringLiteral("graphics style frames")));
    // Runs just the step under test and leaves the others unstarted. Should the step be renamed,
    // nothing would run here and the lookups below would fail along with the name check above.
    for (const TKStartupStep* step : steps.Steps()) {
        if (step->Name == QStringLiteral("graphics style frames"))
            step->Start();
    }
    // The names reach beyond the line and font frames, to sign, position, text and symbol frames,
    // because the single step has to register those too. The streamed name tells which lookup
    // failed.
    for (const char* name : {"TKFRM_FontBasic", "TKFRM_BasicLineHorz", "TKFRM_MergedSign", "TKFRM_BasicRectPos",
                             "TKFRM_RTFSimpleText", "TKFRM_VarTextMacro", "TKFRM_SingleSymbol"})
        EXPECT_NE(FindFrameClassByName(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_TRUE(FindFrameKeyClass(QStringLiteral("TKFrame_SymbolSignOutLine")));
}

// The named-style frames of the palettes find their sub-frames by name from now on, bound to
// the entry's line and font.
TEST_F(StyleFramesTest, NamedStyleFramesFindTheirSubFrames)
{
    auto* namedLine = Make<TKClass_NamedLine>();
    auto* lineFrame = Open<TKFRM_NamedLine>(namedLine);
    // A sub-frame that could not be found by name shows up as null, so this stops the test before
    // the pointer is used.
    ASSERT_NE(lineFrame->SubFrameLine, nullptr);
    EXPECT_EQ(lineFrame->SubFrameLine->FrameClassType(), FrameClassOf<TKFRM_BasicLineHorz>());
    // The sub-frame edits the line held by the named entry, not the entry itself. The angle frame
    // below differs: its basic sub-frame is bound to the very font the outer frame has.
    EXPECT_EQ(lineFrame->SubFrameLine->GetPropertyClassObject(), namedLine->Line());
    // Frame dangles from here until the next Open assigns it.
    delete Frame;

    auto* font = Make<TKClass_Font>();
    auto* angleFrame = Open<TKFRM_FontBasicAngle>(font);
    ASSERT_NE(angleFrame->SubFrameBasic, nullptr);
    EXPECT_EQ(angleFrame->SubFrameBasic->FrameClassType(), FrameClassOf<TKFRM_FontBasic>());
    EXPECT_EQ(angleFrame->SubFrameBasic->GetPropertyClassObject(), font);
    EXPECT_EQ(angleFrame->SubFrameBasic->objectName(), QStringLiteral("SubFrameBasic"));
}

TEST_F(StyleFramesTest, LineWidthsShownAndStored)
{
    auto* line = Make<TKClass_Line>();
    // The rest of the test builds on these defaults: 10 is shown as 0.10 mm, so the stored unit is
    // a hundredth of a millimetre, and the extended pen means the millimetre mode is the one
    // chosen.
    ASSERT_EQ(line->WidthHMM(), 10);
    ASSERT_TRUE(line->ExtendedPen());
    auto* frame = Open<TKFRM_BasicLineHorz>(line);
    EXPECT_EQ(frame->EdWidthHMM->text(), QStringLiteral("0.10"));
    // The pixel width is stored one lower than it is shown: a stored 0 reads as 1.
    EXPECT_EQ(frame->EdWidthPixel->text(), QString::number(line->Width() + 1));
    EXPECT_TRUE(frame->RBMM->isChecked());
    EXPECT_TRUE(frame->EdWidthHMM->isEnabled());
    EXPECT_FALSE(frame->EdWidthPixel->isEnabled()) << "the pixel edit is disabled while mm is chosen";
    EXPECT_TRUE(TakeCodes().isEmpty()) << "filling writes nothing";

    const struct {
        const char* Typed;
        quint16 Stored;
    } widths[] = {{"0.25", 25}, {"1.5", 150}, {"0.05", 5}, {"50", 5000}, {"80", 5000}};
    // Typed millimetres are stored times 100, so 0.25 becomes 25 and 1.5 becomes 150. The edit
    // stops at 50 mm, which is why 80 ends up as 5000 as well.
    for (const auto& row : widths) {
        SCOPED_TRACE(row.Typed);
        TypeInto(frame->EdWidthHMM, QString::fromLatin1(row.Typed));
        EXPECT_EQ(line->WidthHMM(), row.Stored);
        ExpectOnly(201);
    }

    // Choosing the pixel mode clears the extended pen and swaps which edit is enabled. It has to
    // come before the pixel rows, since that edit is disabled in millimetre mode.
    Click(frame->RBPixel);
    EXPECT_FALSE(line->ExtendedPen());
    EXPECT_FALSE(frame->EdWidthHMM->isEnabled());
    EXPECT_TRUE(frame->EdWidthPixel->isEnabled());
    ExpectOnly(201);
    const struct {
        const char* Typed;
        quint8 Stored;
    } pixels[] = {{"1", 0}, {"3", 2}, {"50", 49}};
    // The shift by one applies when writing too: 1 is stored as 0, 3 as 2, and 50 as 49.
    for (const auto& row : pixels) {
        SCOPED_TRACE(row.Typed);
        TypeInto(frame->EdWidthPixel, QString::fromLatin1(row.Typed));
        EXPECT_EQ(line->Width(), row.Stored);
        ExpectOnly(201);
    }
    Click(frame->RBMM);
    EXPECT_TRUE(line->ExtendedPen());
    ExpectOnly(201);

    // Pen kind and colour through their boxes.
    frame->TypeBox->setFocus(Qt::TabFocusReason);
    const quint8 style = line->Style();
    // The down key moves the box to its next entry without opening the list. The style saved
    // beforehand proves that the model changed, and the comparison with GDIIndex() that it took
    // the entry now selected.
    QTest::keyClick(frame->TypeBox, Qt::Key_Down);
    EXPECT_NE(line->Style(), style);
    EXPECT_EQ(line->Style(), frame->TypeBox->GDIIndex());
    ExpectOnly(201);
    frame->ColorBox->setFocus(Qt::TabFocusReason);
    QTest::keyClick(frame->ColorBox, Qt::Key_Down);
    EXPECT_EQ(line->Color(), frame->ColorBox->GDIColor());
    // Fails on an empty list, so it also proves that the key press reached the model and did more
    // than leave two equal colours.
    ExpectOnly(201);

    // Filling again shows what is stored.
    line->SetWidth(0);
    line->SetExtendedPen(false);
    // Values set directly on the model post no code and need this call to reach the controls. The
    // stored width 0 then reads as 1 pixel, and the cleared extended pen selects the pixel button.
    frame->SetupEdits();
    EXPECT_EQ(frame->EdWidthPixel->text(), QStringLiteral("1"));
    EXPECT_TRUE(frame->RBPixel->isChecked());
    EXPECT_TRUE(TakeCodes().isEmpty());
}

// The width-only frame has the two modes and edits, and writes the same way.
TEST_F(StyleFramesTest, LineWideFrameEditsTheWidthOnly)
{
    auto* line = Make<TKClass_Line>();
    auto* frame = Open<TKFRM_BasicLineWide>(line);
    // findChild searches the whole tree below the frame, so a null result means that no pen kind
    // or colour box of this class exists at any depth.
    EXPECT_EQ(frame->findChild<TKolvexGDIComboBox*>(), nullptr);
    TypeInto(frame->EdWidthHMM, QStringLiteral("0.35"));
    EXPECT_EQ(line->WidthHMM(), 35);
    ExpectOnly(201);
}

TEST_F(StyleFramesTest, GermanDecimalCommaInTheNumberEdits)
{
    TFormatSettings settings = FormatSettings();
    settings.DecimalSeparator = u',';
    // Installed before the frames are opened, because the text is formatted while they are filled.
    // The setting is shared by the whole program, so TearDown resets it for the tests that follow.
    InstallFormatSettings(settings);
    auto* line = Make<TKClass_Line>();
    auto* frame = Open<TKFRM_BasicLineHorz>(line);
    EXPECT_EQ(frame->EdWidthHMM->text(), QStringLiteral("0,10"));
    TypeInto(frame->EdWidthHMM, QStringLiteral("0,25"));
    EXPECT_EQ(line->WidthHMM(), 25);

    auto* tick = Make<TKClass_TickLine>();
    // With automatic length on, the length edit is disabled, so it is switched off before anything
    // is typed.
    tick->SetAutoLength(false);
    auto* tickFrame = Open<TKFRM_BasicTickLineHorz>(tick);
    TypeInto(tickFrame->EDTickLen, QStringLiteral("2,5"));
    // Tick lengths are stored in tenths, line widths in hundredths: 2,5 gives 25 here, while 0,25
    // gave 25 for the line above.
    EXPECT_EQ(tick->TickLength(), 25);
}

TEST_F(StyleFramesTest, TickLineLengthAndAutomatic)
{
    auto* tick = Make<TKClass_TickLine>();
    tick->SetAutoLength(false);
    tick->SetTickLength(35);
    auto* frame = Open<TKFRM_BasicTickLineHorz>(tick);
    EXPECT_EQ(frame->EDTickLen->text(), QStringLiteral("3.5"));
    EXPECT_TRUE(frame->EDTickLen->isEnabled());
    EXPECT_FALSE(frame->CBAuto->isChecked());
    EXPECT_EQ(frame->LBLength->Caption(), QStringLiteral("Length:"));

    const struct {
        const char* Typed;
        quint8 Stored;
    } lengths[] = {{"2", 20}, {"25.5", 255}, {"30", 255}, {"0", 0}, {"0.25", 2}};
    // Typed lengths are stored times 10 in one byte. 25.5 gives 255, the largest value that fits,
    // and 30 is held to the same limit. 0.25 gives 2, so the second decimal does not round it up
    // to 3.
    for (const auto& row : lengths) {
        SCOPED_TRACE(row.Typed);
        TypeInto(frame->EDTickLen, QString::fromLatin1(row.Typed));
        EXPECT_EQ(tick->TickLength(), row.Stored);
        ExpectOnly(202);
    }
    // The edit's own limit matches the byte: 25.5 times 10 is 255. Raising it alone would let in
    // values that the stored length cannot hold.
    EXPECT_DOUBLE_EQ(frame->EDTickLen->MaxValue(), 25.5);

    // Gives the automatic length a known value that differs from the 2 stored by the last row, so
    // the 10 read after the click can come only from here.
    tick->DefaultLength = 10;
    Click(frame->CBAuto);
    EXPECT_TRUE(tick->AutoLength());
    EXPECT_EQ(tick->TickLength(), 10);
    EXPECT_EQ(frame->EDTickLen->text(), QStringLiteral("1.0"));
    EXPECT_FALSE(frame->EDTickLen->isEnabled());
    // An exact comparison instead of ExpectOnly: the click also rewrites the length edit, and that
    // must not post a second code.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{202}) << "one report for the switch";
    Click(frame->CBAuto);
    EXPECT_FALSE(tick->AutoLength());
    EXPECT_TRUE(frame->EDTickLen->isEnabled());
    ExpectOnly(202);

    // The line sub-frame edits the tick line's line and reports its own code.
    auto* sub = dynamic_cast<TKFRM_BasicLineHorz*>(frame->SubFrameLine);
    // The dynamic_cast yields null for a missing sub-frame and for one of another class, so this
    // covers both.
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->objectName(), QStringLiteral("SubFrameLine"));
    EXPECT_EQ(sub->GetPropertyClassObject(), tick->Line());
    EXPECT_GE(sub->y(), frame->LBLength->y() + frame->LBLength->height() + 8);
    TypeInto(sub->EdWidthHMM, QStringLiteral("0.5"));
    EXPECT_EQ(tick->Line()->WidthHMM(), 50);
    // Both frames post to the same handler, yet the sub-frame's edit reports 201 and not the 202
    // of the tick frame around it.
    ExpectOnly(201);
}

TEST_F(StyleFramesTest, AxisBindsItsThreeSubFrames)
{
    auto* axis = Make<TKClass_Axis>();
    auto* frame = Open<TKFRM_Axis>(axis);
    EXPECT_EQ(frame->LBAxis->Caption(), QStringLiteral("Axis:"));
    EXPECT_EQ(frame->LBMain->Caption(), QStringLiteral("Main help tags:"));
    EXPECT_EQ(frame->LBHelp->Caption(), QStringLiteral("Minor help tags:"));
    // Each sub-frame is bound to a part of the axis, so an edit in one changes that part alone.
    // The steps below rely on this when they edit the minor ticks and expect the main ticks to
    // stay as they were.
    EXPECT_EQ(frame->SubFrameAxis->GetPropertyClassObject(), axis->GetAxisLine());
    EXPECT_EQ(frame->SubFrameMain->GetPropertyClassObject(), axis->GetMainTick());
    EXPECT_EQ(frame->SubFrameHelp->GetPropertyClassObject(), axis->GetHelpTick());
    // The parts are stacked from top to bottom: each label starts below the end of the sub-frame
    // before it.
    EXPECT_LT(frame->SubFrameAxis->BottomEnd(), frame->LBMain->y());
    EXPECT_LT(frame->SubFrameMain->BottomEnd(), frame->LBHelp->y());
    EXPECT_TRUE(TakeCodes().isEmpty());

    auto* minor = static_cast<TKFRM_BasicTickLineHorz*>(frame->SubFrameHelp);
    EXPECT_EQ(minor->EDTickLen->text(), QStringLiteral("0.0")) << "a new minor tick has length 0";
    axis->GetHelpTick()->SetAutoLength(false);
    // The automatic length was switched off on the model, behind the frame's back. Refilling the
    // outer frame also refills its sub-frames, which enables the minor length edit for the typing
    // that follows.
    frame->SetupEdits();
    TypeInto(minor->EDTickLen, QStringLiteral("1.5"));
    EXPECT_EQ(axis->GetHelpTick()->TickLength(), 15);
    EXPECT_EQ(axis->GetMainTick()->TickLength(), 10) << "the main ticks stay";
    ExpectOnly(202);
    auto* axisLine = static_cast<TKFRM_BasicLineHorz*>(frame->SubFrameAxis);
    Click(axisLine->RBPixel);
    EXPECT_FALSE(axis->GetAxisLine()->ExtendedPen());
    ExpectOnly(201);
}

TEST_F(StyleFramesTest, CurveTypeEnablesTheQuality)
{
    auto* curve = Make<TKClass_PolyCurve>();
    auto* frame = Open<TKFRM_PolyCurve>(curve);
    // The key steps below depend on this count and order: index 0 is linear, 1 spline and 2
    // Bezier.
    ASSERT_EQ(frame->ddl_CurveType->count(), 3);
    EXPECT_EQ(frame->ddl_CurveType->itemText(0), QStringLiteral("Linear"));
    EXPECT_EQ(frame->ddl_CurveType->itemText(2), QStringLiteral("Bezier spline"));
    EXPECT_EQ(frame->ddl_CurveType->currentIndex(), 0);
    EXPECT_FALSE(frame->EDQ->isEnabled()) << "linear has no quality";
    // The stored quality is shown even while its edit is disabled.
    EXPECT_EQ(frame->EDQ->text(), QStringLiteral("10"));

    frame->ddl_CurveType->setFocus(Qt::TabFocusReason);
    QTest::keyClick(frame->ddl_CurveType, Qt::Key_Down);
    EXPECT_EQ(curve->PolyCurveType(), tkpdt_spline);
    EXPECT_TRUE(frame->EDQ->isEnabled());
    ExpectOnly(202);
    TypeInto(frame->EDQ, QStringLiteral("25"));
    EXPECT_EQ(curve->SplineQuality(), 25);
    // The quality is held to at most 50, so 99 is stored as 50. The code check after it covers
    // this entry and the 25 before it.
    TypeInto(frame->EDQ, QStringLiteral("99"));
    EXPECT_EQ(curve->SplineQuality(), 50);
    ExpectOnly(202);
    QTest::keyClick(frame->ddl_CurveType, Qt::Key_Down);
    EXPECT_EQ(curve->PolyCurveType(), tkpdt_bezier);
    // Home jumps from index 2 straight back to 0, which must disable the quality edit again.
    QTest::keyClick(frame->ddl_CurveType, Qt::Key_Home);
    EXPECT_EQ(curve->PolyCurveType(), tkpdt_linear);
    EXPECT_FALSE(frame->EDQ->isEnabled());
    ExpectOnly(202);
}

TEST_F(StyleFramesTest, BasicFontFrame)
{
    auto* font = Make<TKClass_Font>();
    font->SetFontSize(12);
    auto* frame = Open<TKFRM_FontBasic>(font);
    EXPECT_EQ(frame->EdSize->text(), QStringLiteral("12"));
    EXPECT_EQ(frame->LBSize->Caption(), QStringLiteral("Size:"));
    EXPECT_EQ(frame->BBold->text(), QStringLiteral("Bold"));
    EXPECT_EQ(frame->LBPreview->text(), QStringLiteral("AaBbCc"));
    EXPECT_TRUE(TakeCodes().isEmpty());

    TypeInto(frame->EdSize, QStringLiteral("14"));
    EXPECT_EQ(font->FontSize(), 14);
    ExpectOnly(202);
    frame->EdSize->setFocus(Qt::TabFocusReason);
    frame->EdSize->selectAll();
    // With the whole text selected, one Delete leaves the edit empty. The model gets kEmptySize
    // instead of zero, and the second check pins that constant to 8.
    QTest::keyClick(frame->EdSize, Qt::Key_Delete);
    EXPECT_EQ(font->FontSize(), TKFRM_FontBasic::kEmptySize) << "an empty size stores 8 points";
    EXPECT_EQ(font->FontSize(), 8);
    ExpectOnly(202);

    const struct {
        QAbstractButton* Box;
        bool (TKClass_Font::*Get)() const;
        qintptr Code;
    } styles[] = {{frame->BBold, &TKClass_Font::FontBold, 202},
                  {frame->BItalic, &TKClass_Font::FontItalic, 202},
                  {frame->BUnderline, &TKClass_Font::FontUnderline, 201},
                  {frame->BStrikeOut, &TKClass_Font::FontStrikeOut, 201}};
    // The row holds a pointer to the matching getter, so one loop serves all four styles. They
    // start switched off in a new font, so a single click must turn each one on and post exactly
    // one code: 202 for bold and italic, 201 for underline and strike-out.
    for (const auto& row : styles) {
        SCOPED_TRACE(row.Box->objectName().toStdString());
        Click(row.Box);
        EXPECT_TRUE((font->*row.Get)());
        EXPECT_EQ(TakeCodes(), QList<qintptr>{row.Code});
    }
    // The preview label has to follow the buttons. After the loop its font carries the styles
    // clicked there.
    EXPECT_TRUE(frame->LBPreview->font().bold());
    EXPECT_TRUE(frame->LBPreview->font().strikeOut());

    frame->CBFontColor->setFocus(Qt::TabFocusReason);
    QTest::keyClick(frame->CBFontColor, Qt::Key_Down);
    EXPECT_EQ(font->FontColor(), frame->CBFontColor->GDIColor());
    ExpectOnly(201);
}

// A face chosen in the list: its name is stored and the character set checked against it.
TEST_F(StyleFramesTest, ChoosingAFaceChecksTheCharacterSet)
{
    auto* font = Make<TKClass_Font>();
    auto* frame = Open<TKFRM_FontBasic>(font);
    // At least two faces are needed, or no key press could change the selection.
    ASSERT_GT(frame->CBFontName->count(), 1);
    font->SetFontCharSet(250);   // no face offers it
    frame->CBFontName->setFocus(Qt::TabFocusReason);
    // Steps down unless the current face is the last in the list, then up, so the selection
    // changes whatever fonts the machine has.
    QTest::keyClick(frame->CBFontName, frame->CBFontName->currentIndex() + 1 < frame->CBFontName->count()
                                           ? Qt::Key_Down
                                           : Qt::Key_Up);
    EXPECT_EQ(font->FontName(), frame->CBFontName->GDIFontName());
    EXPECT_NE(font->FontCharSet(), 250);
    // The character set box must move to the new face as well and show the set that was stored,
    // not the 250 from before.
    EXPECT_EQ(frame->CBFontCharSet->CharSetFontName(), font->FontName());
    EXPECT_EQ(frame->CBFontCharSet->CharSet(), font->FontCharSet());
    ExpectOnly(202);
}

// The alignment word as each frame writes it.
TEST_F(StyleFramesTest, FontAlignmentValuesPerFrame)
{
    auto* font = Make<TKClass_Font>();
    auto* extended = Open<TKFRM_FontExtended>(font);
    ASSERT_EQ(extended->Horizontal.Buttons.size(), 3);
    ASSERT_EQ(extended->Vertical.Buttons.size(), 2);
    EXPECT_TRUE(extended->Horizontal.Buttons[0]->isChecked());
    EXPECT_TRUE(extended->Vertical.Buttons[0]->isChecked());
    const struct {
        int Horizontal;   // button: left, centre, right
        int Vertical;     // top, bottom
        quint16 Stored;
    } words[] = {{1, 1, 14}, {2, 1, 10}, {0, 1, 8}, {2, 0, 2}, {1, 0, 6}, {0, 0, 0}};
    // The word is the sum of both choices: left 0, right 2 or centre 6, plus 8 for bottom. Centre
    // and bottom give 6 + 8 = 14, right and bottom 2 + 8 = 10. It is read after both clicks, as
    // the first alone may leave a word mixed with the previous row.
    for (const auto& row : words) {
        SCOPED_TRACE(row.Stored);
        Click(extended->Horizontal.Buttons[row.Horizontal]);
        Click(extended->Vertical.Buttons[row.Vertical]);
        EXPECT_EQ(font->TextAlign(), row.Stored);
    }
    ExpectOnly(202);
    // Reading: flags 2 and 4 clear left, only 2 right, otherwise centre; 8 bottom.
    const struct {
        quint16 Word;
        int Horizontal;
        int Vertical;
    } readings[] = {{0, 0, 0}, {2, 2, 0}, {6, 1, 0}, {4, 1, 0}, {14, 1, 1}, {10, 2, 1}};
    // Reading accepts more words than the frame writes: a lone 4 shows as centre, although the
    // centre button stores 6. Filling leaves such a word as it is, which the empty code list after
    // the loop confirms.
    for (const auto& row : readings) {
        SCOPED_TRACE(row.Word);
        font->SetTextAlign(row.Word);
        extended->SetupEdits();
        EXPECT_TRUE(extended->Horizontal.Buttons[row.Horizontal]->isChecked());
        EXPECT_TRUE(extended->Vertical.Buttons[row.Vertical]->isChecked());
    }
    EXPECT_TRUE(TakeCodes().isEmpty());
    delete Frame;

    // The angle frame keeps the vertical part.
    font->SetTextAlign(8);
    auto* angle = Open<TKFRM_FontAngleHorAlign>(font);
    // Starting from 8, the right button gives 8 + 2 = 10 and centre then 8 + 6 = 14. This frame
    // has to preserve the 8 itself when it writes the horizontal part. With the word reset to 0,
    // right gives plain 2.
    Click(angle->Horizontal.Buttons[2]);
    EXPECT_EQ(font->TextAlign(), 10);
    Click(angle->Horizontal.Buttons[1]);
    EXPECT_EQ(font->TextAlign(), 14);
    font->SetTextAlign(0);
    angle->SetupEdits();
    Click(angle->Horizontal.Buttons[2]);
    EXPECT_EQ(font->TextAlign(), 2);
    ExpectOnly(202);
    delete Frame;

    // The special reading: low byte horizontal, high byte vertical, each keeping the other.
    font->SetTextAlign(0);
    auto* special = Open<TKFRM_FontSpecialAlign>(font);
    // Here the button's index is the value stored: right is 2 and centre 1, not 6 as in the frames
    // above. The word runs 0x0002, 0x0102, 0x0101, 0x0201, and each click replaces one byte only.
    // These changes post 201, where the extended and angle frames post 202.
    Click(special->Horizontal.Buttons[2]);
    EXPECT_EQ(font->TextAlign(), 0x0002);
    Click(special->Vertical.Buttons[1]);
    EXPECT_EQ(font->TextAlign(), 0x0102);
    Click(special->Horizontal.Buttons[1]);
    EXPECT_EQ(font->TextAlign(), 0x0101);
    Click(special->Vertical.Buttons[2]);
    EXPECT_EQ(font->TextAlign(), 0x0201);
    ExpectOnly(201);
    delete Frame;

    auto* vertical = Open<TKFRM_FontVertAlign>(font);
    // This frame has no horizontal buttons, yet it must keep the low byte: the word is still
    // 0x0201 from the step before, and choosing the first vertical button leaves 0x0001.
    EXPECT_TRUE(vertical->Horizontal.Buttons.isEmpty());
    EXPECT_TRUE(vertical->Vertical.Buttons[2]->isChecked());
    Click(vertical->Vertical.Buttons[0]);
    EXPECT_EQ(font->TextAlign(), 0x0001);
    ExpectOnly(201);
}

TEST_F(StyleFramesTest, FontAngleAndBackground)
{
    auto* font = Make<TKClass_Font>();
    font->SetFontAngle(455);
    auto* frame = Open<TKFRM_FontExtended>(font);
    // Angles are stored in tenths of a degree and shown in whole degrees, so 455 reads as 45.
    // Typing the same 45 stores 450 and drops the fraction.
    EXPECT_EQ(frame->EdAngle->text(), QStringLiteral("45"));
    EXPECT_FALSE(frame->CBOpaque->isChecked()) << "a transparent font is not opaque";
    TypeInto(frame->EdAngle, QStringLiteral("45"));
    EXPECT_EQ(font->FontAngle(), 450);
    TypeInto(frame->EdAngle, QStringLiteral("400"));
    // The model gets the bounded angle already while typing: 400 is held to 359 degrees, stored as
    // 3590.
    EXPECT_EQ(font->FontAngle(), 3590);
    // Leaving the edit writes the bounded value back, which stores the same angle.
    frame->CBOpaque->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(frame->EdAngle->text(), QStringLiteral("359"));
    EXPECT_EQ(font->FontAngle(), 3590);
    ExpectOnly(202);
    Click(frame->CBOpaque);
    // The box is the inverse of the stored flag: checking it clears Transparent. The frame opened
    // next on the same font therefore starts with the box checked, and its click makes the font
    // transparent again.
    EXPECT_FALSE(font->Transparent());
    ExpectOnly(201);
    delete Frame;

    auto* opaque = Open<TKFRM_FontOpaque>(font);
    EXPECT_TRUE(opaque->CBOpaque->isChecked());
    Click(opaque->CBOpaque);
    EXPECT_TRUE(font->Transparent());
    opaque->CBBackColor->setFocus(Qt::TabFocusReason);
    QTest::keyClick(opaque->CBBackColor, Qt::Key_Down);
    EXPECT_EQ(font->BackColor(), opaque->CBBackColor->GDIColor());
    ExpectOnly(201);
}

// The composite font frames stack their sub-frames, bound to the same font.
TEST_F(StyleFramesTest, CompositeFontFramesBindTheirSubFrames)
{
    auto* font = Make<TKClass_Font>();
    // Its first argument is the frame just opened by Open, the same object as Frame, so the delete
    // at the end frees it and the caller must not use it again. The font comes in by reference
    // from the enclosing test.
    const auto check = [&](TKElementPropertyFrame* frame, const char* second, TK3PropertyFrameClass secondClass) {
        SCOPED_TRACE(second);
        // Both entries are indexed right below. A failure here leaves the lambda only, so the
        // remaining composites are still checked.
        ASSERT_EQ(frame->SubFrames().size(), 2u);
        TK3PropertyFrame* basic = frame->SubFrames()[0];
        TK3PropertyFrame* other = frame->SubFrames()[1];
        EXPECT_EQ(basic->objectName(), QStringLiteral("SubFrameBasic"));
        EXPECT_EQ(basic->FrameClassType(), FrameClassOf<TKFRM_FontBasic>());
        EXPECT_EQ(other->objectName(), QString::fromLatin1(second));
        EXPECT_EQ(other->FrameClassType(), secondClass);
        EXPECT_EQ(basic->GetPropertyClassObject(), font);
        EXPECT_EQ(other->GetPropertyClassObject(), font);
        // The second part starts exactly where the first ends, and the composite is just as tall
        // as the two together, with no gap or margin below.
        EXPECT_EQ(other->y(), basic->BottomEnd());
        EXPECT_EQ(frame->height(), other->BottomEnd());
        delete Frame;
    };
    check(Open<TKFRM_Font>(font), "SubFrameExtended", FrameClassOf<TKFRM_FontExtended>());
    check(Open<TKFRM_FontBasicOpaque>(font), "SubFrameOpaque", FrameClassOf<TKFRM_FontOpaque>());
    check(Open<TKFRM_FontBasicAngleHorAlign>(font), "SubFrameAngle", FrameClassOf<TKFRM_FontAngleHorAlign>());
    check(Open<TKFRM_FontBasicSpecialAlign>(font), "SubFrameAlign", FrameClassOf<TKFRM_FontSpecialAlign>());

    // Filling the composite fills the sub-frames.
    font->SetFontSize(20);
    // 14 is centre (6) plus bottom (8), which is button 1 in both groups of the extended
    // sub-frame.
    font->SetTextAlign(14);
    auto* composite = Open<TKFRM_Font>(font);
    EXPECT_EQ(static_cast<TKFRM_FontBasic*>(composite->SubFrameBasic)->EdSize->text(), QStringLiteral("20"));
    EXPECT_TRUE(composite->SubFrameExtended->Horizontal.Buttons[1]->isChecked());
    EXPECT_TRUE(composite->SubFrameExtended->Vertical.Buttons[1]->isChecked());
    EXPECT_TRUE(TakeCodes().isEmpty());
}

// Help mode fills sample values without a model object and writes nothing.
TEST_F(StyleFramesTest, HelpDisplayValues)
{
    // Built by hand, since Open would bind a model object. Storing it in Frame keeps the clean-up
    // in TearDown working.
    auto* line = new TKFRM_BasicTickLineHorz(Box);
    Frame = line;
    line->SetHelpCtrlClassMode(1);
    EXPECT_EQ(line->EDTickLen->text(), QStringLiteral("1.0"));
    auto* sub = static_cast<TKFRM_BasicLineHorz*>(line->SubFrameLine);
    EXPECT_EQ(sub->EdWidthHMM->text(), QStringLiteral("0.10"));
    EXPECT_TRUE(sub->RBMM->isChecked());
    delete Frame;
    auto* font = new TKFRM_Font(Box);
    Frame = font;
    // Set on the composite alone, the mode must also reach its sub-frames: the basic part shows
    // size 10 and the extended part checks left.
    font->SetHelpCtrlClassMode(1);
    EXPECT_EQ(static_cast<TKFRM_FontBasic*>(font->SubFrameBasic)->EdSize->text(), QStringLiteral("10"));
    EXPECT_TRUE(font->SubFrameExtended->Horizontal.Buttons[0]->isChecked());
    EXPECT_TRUE(TakeCodes().isEmpty());
}

} // namespace
} // namespace StyleFrames_test
