// The frames of a cross section in the property pane, driven as a user would: start and stop
// with the link question scripted, break-up with its question, the name renaming the object
// layers, the node buttons, the scales and paper position with the minimal paper, and the
// elevation options.
#include "graphics/sections/frames/TKFRM_Section.h"
#include "graphics/sections/frames/TKFRM_SectionElevationOptions.h"
#include "graphics/sections/frames/TKFRM_SectionObjects.h"
#include "graphics/sections/frames/TKFRM_SectionParams.h"
#include "graphics/sections/frames/TKFRM_SectionPoints.h"

#include "core/messages/MessageText.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/sections/TK_SectionLink.h"
#include "graphics/sections/TK_SectionParams.h"
#include "graphics/sections/TK_SectionScene.h"
#include "graphics/window/frames/FRM_ZReihenfolge.h"
#include "tests/graphics/sections/frames/SectionFrames_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtCore/QLocale>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TKFRM_Section_test {
namespace {

using SectionFrames_fixture::SectionFramesFixture;

// Tests of the section's own frame. OpenSection shows it, LayerName reads the layer an object is
// drawn on, and Answer with Asked replaces the link question by a fixed reply and counts how often
// it was put.
class SectionFrameTest : public SectionFramesFixture {
protected:
    TKFRM_Section* OpenSection() { return Open<TKFRM_Section>(Section); }
    // An object whose layer number is not found gives an empty name, so a comparison fails with a
    // readable result instead of following a null pointer.
    QString LayerName(const TKClass_SectionObject& Object) const
    {
        const TKClass_Layer* layer = Graphic->GetGraphicLayers()->Layers()->ByNumber(Object.GraphicLayerID());
        return layer ? layer->Name() : QString();
    }
    // The link-type question answered, counted.
    TKDialogHandler Answer(TModalResult Result)
    {
        return [this, Result](TKDialogArguments&) {
            ++Asked;
            return Result;
        };
    }
    // Runs on across several guards within one test, so the expected values are totals.
    int Asked = 0;
};

TEST_F(SectionFrameTest, TheFrameClassesAreRegisteredForTheirModelClasses)
{
    // Looking the classes up by name gives a separate, named failure for each missing
    // registration.
    for (const char* name : {"TKFRM_Section", "TKFRM_SectionParams", "TKFRM_SectionElevationOptions",
                             "TKFRM_SectionObjects", "TKFRM_SectionPoints", "TKFRM_SectionScenes", "TKFRM_SectionScene",
                             "TKFRM_SectionSceneObjects", "TKFRM_SectionSceneObjectInfo",
                             "TKFRM_SectionObjectInfoOptions", "TKFRM_DepthScaleAxis", "TKFRM_DepthScaleGraphic",
                             "TKFRM_DepthScaleText"})
        EXPECT_NE(FindFrameClassByName(QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(SectionFrameTest, StartingSelectsTheNodeToFillNextAndStoppingReports231)
{
    // The state is set before the frame opens, because the button text depends on it: message 4299
    // while stopped, 2730 while running.
    Section->WorkStarted = false;
    TKFRM_Section* frame = OpenSection();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->BTS->text(), MessageText(4299));
    EXPECT_EQ(frame->LBStep1->Caption(), u"1) "_s + MessageText(1321));
    EXPECT_EQ(frame->LBStep4->Caption(), u"4) "_s + MessageText(1334));
    TakeCodes();

    // No objects: the objects node.
    frame->BTS->click();
    EXPECT_TRUE(Section->WorkStarted);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{230});
    // Starting moves the selection to the node that still has to be filled, which is why the
    // section's frame is opened again afterwards.
    EXPECT_EQ(Handler->GetSelectedKolvexClass(), Section->SectionObjects());

    frame = OpenSection();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->BTS->text(), MessageText(2730));
    frame->BTS->click();
    EXPECT_FALSE(Section->WorkStarted);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{231});
    // After stopping, the same frame changes its button text without being reopened.
    EXPECT_EQ(frame->BTS->text(), MessageText(4299));

    // Objects but no line: the line node.
    Section->SectionObjects()->AddClassToCollection(ClassOf<TKClass_SectionObject>());
    frame->BTS->click();
    EXPECT_TRUE(Section->WorkStarted);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{230});
    EXPECT_EQ(Handler->GetSelectedKolvexClass(), Section->SectionPoints());
}

TEST_F(SectionFrameTest, CancellingTheLinkQuestionKeepsTheSectionRunning)
{
    // A scene of this kind together with a placed object makes the section ask for the link type
    // on stopping. The assertion below confirms that precondition, as the test would otherwise
    // prove nothing.
    Section->Scenes()->AddScene(u"Chart"_s, 43);
    Place(1, u"B 1"_s, 0);
    ASSERT_TRUE(Section->MustShowFinishSectionDialog());
    TKFRM_Section* frame = OpenSection();
    ASSERT_NE(frame, nullptr);
    TakeCodes();
    {
        // The scripted answer holds for this block alone. Cancel must leave the running state, the
        // button text and the codes as they were.
        TKDialogGuard dialog(kdlg_SectionObjectLinkType, Answer(mrCancel));
        frame->BTS->click();
    }
    EXPECT_EQ(Asked, 1);
    EXPECT_TRUE(Section->WorkStarted);
    EXPECT_EQ(frame->BTS->text(), MessageText(2730));
    EXPECT_TRUE(TakeCodes().isEmpty()) << "nothing changed";
    EXPECT_TRUE(Section->SectionParams()->LinkToObjects()) << "the link the scenes need stays forced";

    // The options button asks as a user call, the running state untouched.
    {
        // The options button raises the total to 2. The stop click stays inside the same block, so
        // a further question would be counted and would show as 3.
        TKDialogGuard dialog(kdlg_SectionObjectLinkType, Answer(mrOk));
        frame->BTOptions->click();
        EXPECT_EQ(Asked, 2);
        EXPECT_TRUE(Section->WorkStarted);
        frame->BTS->click();
    }
    EXPECT_EQ(Asked, 2) << "a confirmed link asks no more";
    EXPECT_FALSE(Section->WorkStarted);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{231});
}

TEST_F(SectionFrameTest, BreakUpIsOfferedForAStoppedSectionWithPlacedObjectsAndAsksFirst)
{
    // Running and Placed set up the section; Enabled is the expected state of the break-up button.
    // Of the four combinations, just the stopped section with a placed object allows it.
    struct TCase {
        bool Running;
        bool Placed;
        bool Enabled;
    };
    for (const TCase& c : {TCase{true, false, false}, TCase{true, true, false}, TCase{false, false, false},
                           TCase{false, true, true}}) {
        // Removes the object of the previous round, since all rows use the same section.
        Section->SectionObjects()->FreeAll();
        Section->WorkStarted = c.Running;
        if (c.Placed)
            Place(1, u"B 1"_s, 0);
        TKFRM_Section* frame = OpenSection();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->BTA->isEnabled(), c.Enabled) << c.Running << c.Placed;
        EXPECT_EQ(frame->SubFrameZReihe->isEnabled(), c.Placed) << "drawing order with a placed object only";
    }
    // The last row left the section stopped with one placed object, the state in which the button
    // can be used.
    TKFRM_Section* frame = OpenSection();
    TakeCodes();
    // No answer is queued for this click, and the outcome is that of No, which is also the default
    // button. The recorded question is then compared in full.
    frame->BTA->click();
    ASSERT_EQ(Interaction.Questions.size(), 1);
    const auto& question = Interaction.Questions[0];
    EXPECT_EQ(question.Caption, MessageText(4301));
    EXPECT_EQ(question.Msg, MessageText(4302) + u"\n\n"_s + MessageText(4303) + u"\n\n"_s + MessageText(5839));
    EXPECT_EQ(question.Buttons, (TMsgDlgButtons{mbYes, mbNo}));
    EXPECT_EQ(question.DefaultButton, mbNo);
    EXPECT_EQ(Section->SectionObjects()->Count(), 1) << "No keeps the section";
    EXPECT_TRUE(TakeCodes().isEmpty());

    // The answer must be queued before the click, because the question is asked and answered
    // within it.
    Interaction.QueueAnswer(mrYes);
    frame->BTA->click();
    EXPECT_EQ(Section->SectionObjects()->Count(), 0);
    // With the objects gone, the same frame disables the button at once, and the whole break-up is
    // reported by one code 229.
    EXPECT_FALSE(frame->BTA->isEnabled());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{229});
}

TEST_F(SectionFrameTest, TheNameRenamesTheLayersOfThePlacedObjects)
{
    TKClass_SectionObject* a = Place(1, u"B 1"_s, 0);
    TKClass_SectionObject* b = Place(2, u"B 2"_s, 10);
    TKFRM_Section* frame = OpenSection();
    ASSERT_NE(frame, nullptr);
    TakeCodes();
    // The blanks after the name are cut before it is used, so the layer of the first object
    // becomes "North: B 1", the section's name, a colon and the object's name.
    TypeInto(frame->EDName, u"North  "_s);
    EXPECT_EQ(Section->SectionName(), u"North"_s);
    EXPECT_EQ(LayerName(*a), u"North: B 1"_s);
    EXPECT_EQ(LayerName(*b), u"North: B 2"_s);
    const QList<qintptr> codes = TakeCodes();
    // Typing may post more than one code, so the test asks for at least one and for none other
    // than 293.
    ASSERT_FALSE(codes.isEmpty());
    for (qintptr code : codes)
        EXPECT_EQ(code, 293);
}

TEST_F(SectionFrameTest, RefreshPageLayoutAndVisibilityButtons)
{
    TKClass_SectionObject* a = Place(1, u"B 1"_s, 0);
    // Starting unset fixes what the three clicks on the box do: set, clear, set.
    Section->SectionParams()->SetKonfigurePage(false);
    TKFRM_Section* frame = OpenSection();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->CBKPage->isEnabled()) << "the master section lays out its page";
    TakeCodes();
    frame->BTRefresh->click();
    EXPECT_EQ(TakeCodes(), QList<qintptr>{232});

    // Setting the page layout recalculates only with a line of two vertices.
    frame->CBKPage->click();
    EXPECT_TRUE(Section->SectionParams()->KonfigurePage());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{293});
    frame->CBKPage->click();
    EXPECT_EQ(TakeCodes(), QList<qintptr>{293});
    // Two points make the line complete enough to calculate, so the third click, which sets the
    // box again, reports 228 where the first reported 293.
    for (int i = 0; i < 2; ++i)
        Section->SectionPoints()->AddClassToCollection(ClassOf<TKClass_SectionPoint>());
    frame->CBKPage->click();
    EXPECT_EQ(TakeCodes(), QList<qintptr>{228});

    // The layer is looked up once and checked after both clicks, so the buttons are seen to act on
    // the very layer the placed object uses.
    const TKClass_Layer* layer = Graphic->GetGraphicLayers()->Layers()->ByNumber(a->GraphicLayerID());
    ASSERT_NE(layer, nullptr);
    frame->BTInvisible->click();
    EXPECT_FALSE(layer->Visible());
    frame->BTVisible->click();
    EXPECT_TRUE(layer->Visible());
}

// Records every message of the frame handler: (first, second).
class TAllMessages : public QObject, public IKolvexMessageReceiver {
public:
    // Keeps the two values that follow the message number and drops the number itself.
    void HandleKolvexMessage(quint16, qintptr first, qintptr second) override { Messages.append({first, second}); }
    QList<QPair<qintptr, qintptr>> Messages;
};

TEST_F(SectionFrameTest, TheObjectsAndLineButtonsTellTheHandlerTheirNode)
{
    TAllMessages messages;
    // Node is shown within the section, and Caption is the message number of the text that its
    // button carries after the common part.
    struct TCase {
        TK_Kolvex* Node;
        quint16 Caption;
    };
    for (const TCase& c : {TCase{Section->SectionObjects(), 1408}, TCase{Section->SectionPoints(), 2776}}) {
        TK3PropertyFrame* frame = ShowFrameOf(Section, c.Node);
        ASSERT_NE(frame, nullptr);
        // The two frames are different classes, so the button is found by its object name and one
        // loop can serve both.
        auto* button = frame->findChild<TKolvexButton*>(u"BTS"_s);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), MessageText(2382) + u": "_s + MessageText(c.Caption));
        // The recorder is put in place just for the click, which keeps messages from opening the
        // frame out of the list. Events are processed before the usual receiver returns, so that
        // posted messages still reach the recorder.
        Handler->SetMsgHandler(&messages);
        button->click();
        ProcessEvents();
        Handler->SetMsgHandler(&Receiver);
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages[0], (QPair<qintptr, qintptr>{101, 0}));
        // The message is the same pair for both nodes. Which node was meant can be told from the
        // sender the handler keeps.
        EXPECT_EQ(Handler->PropertyChangeSender, c.Node);
        // Without clearing, the second round would find two messages.
        messages.Messages.clear();
    }
    // The loop worked through the common base class, so the concrete frame classes are checked
    // here.
    EXPECT_NE(dynamic_cast<TKFRM_SectionPoints*>(ShowFrameOf(Section, Section->SectionPoints())), nullptr);
    EXPECT_NE(dynamic_cast<TKFRM_SectionObjects*>(ShowFrameOf(Section, Section->SectionObjects())), nullptr);
}

// Tests of the frames for the section's parameters. SetUp gives the parameters known values and
// fixes the number format, which TearDown puts back.
class SectionParamsFrameTest : public SectionFramesFixture {
protected:
    void SetUp() override
    {
        SectionFramesFixture::SetUp();
        FPrevious = QLocale();
        QLocale::setDefault(QLocale::c());
        Params = Section->SectionParams();
        // Not a whole number on purpose of the check that follows: the frame shows it as 2000.
        Params->SetHorizontalScale(2000.4);
        Params->GetScaleParams()->SetScale(100);
        Params->SetUseGroundLevelScale(false);
        // Differs from the vertical scale of 100, so a test can tell which of the two the
        // ground-level entry shows.
        Params->SetGroundLevelScale(500);
        // Positions are stored as a hundred times the displayed number: 500 is shown as 5.0 and
        // -250 as -2.5.
        Params->SetXPosition(500);
        Params->SetYPosition(-250);
    }
    void TearDown() override
    {
        QLocale::setDefault(FPrevious);
        SectionFramesFixture::TearDown();
    }
    TKClass_SectionParams* Params = nullptr;
    QLocale FPrevious;
};

TEST_F(SectionParamsFrameTest, ScalesPositionAndPageWriteTheParametersAndReport228)
{
    auto* frame = Open<TKFRM_SectionParams>(Params);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->EdHScale->IntValue(), 2000);
    EXPECT_EQ(frame->EdVScale->IntValue(), 100);
    EXPECT_EQ(frame->EdGScale->IntValue(), 100) << "the vertical scale while the ground-level scale is off";
    EXPECT_FALSE(frame->EdGScale->isEnabled());
    EXPECT_DOUBLE_EQ(frame->EdPosX->Value(), 5.0);
    EXPECT_DOUBLE_EQ(frame->EdPosY->Value(), -2.5);
    // Filling the controls on opening must not count as an edit.
    EXPECT_TRUE(TakeCodes().isEmpty());

    TypeInto(frame->EdVScale, u"250"_s);
    EXPECT_EQ(Params->GetScaleParams()->Scale(), 250u);
    // While the ground-level scale is off, its entry follows the vertical scale. The stored 500 is
    // kept for the time it is switched on, as the click on the label shows.
    EXPECT_EQ(frame->EdGScale->IntValue(), 250);
    EXPECT_EQ(Params->GroundLevelScale(), 500u) << "shown, not stored";
    QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    for (qintptr code : codes)
        EXPECT_EQ(code, 228);

    // A click on the label toggles the box; the ground-level spin then edits its own scale.
    QTest::mouseClick(frame->LBGroundLevel, Qt::LeftButton);
    EXPECT_TRUE(Params->UseGroundLevelScale());
    EXPECT_TRUE(frame->EdGScale->isEnabled());
    EXPECT_EQ(frame->EdGScale->IntValue(), 500);
    TypeInto(frame->EdGScale, u"1000"_s);
    EXPECT_EQ(Params->GroundLevelScale(), 1000u);
    TypeInto(frame->EdVScale, u"300"_s);
    // With its own scale in use, the entry stays at 1000 when the vertical scale changes to 300.
    EXPECT_EQ(frame->EdGScale->IntValue(), 1000);

    TypeInto(frame->EdHScale, u"5000"_s);
    EXPECT_DOUBLE_EQ(Params->HorizontalScale(), 5000.0);
    TypeInto(frame->EdPosX, u"4.25"_s);
    EXPECT_EQ(Params->XPosition(), 425);
    TypeInto(frame->EdPosY, u"0.125"_s);
    // 0.125 times 100 is 12.5, halfway between 12 and 13, and the even 12 is stored.
    EXPECT_EQ(Params->YPosition(), 12) << "rounded half to even";
    TakeCodes();

    Params->SetKonfigurePage(false);
    // The parameter was changed directly, so the controls are filled again to make the next click
    // one that sets the box.
    frame->SetupEdits();
    EXPECT_TRUE(frame->CBKPage->isEnabled());
    frame->CBKPage->click();
    // Setting the box reports 228 and clearing it 293. This test adds no points, so the condition
    // on the line seen in the section's frame does not show here.
    EXPECT_EQ(TakeCodes(), QList<qintptr>{228});
    frame->CBKPage->click();
    EXPECT_EQ(TakeCodes(), QList<qintptr>{293});
}

TEST_F(SectionParamsFrameTest, ThePlanSizeNamesTheSmallestPaperHoldingIt)
{
    // L is the width and H the height of the plan, a hundred units to the centimetre, and Format
    // is the expected text.
    struct TCase {
        qint32 L, H;
        QString Format;
    };
    // A plan of 10 by 15 cm fits an upright A5. One of 25 by 10 cm is wider than the 21.0 cm of A5
    // laid sideways and takes A4 across. 200 by 200 cm exceeds A0, so the text gives the plan's
    // own size, and a width of 20000 cm gets a message instead.
    for (const TCase& c : {TCase{1000, 1500, u"A5 "_s + MessageText(1372) + u" ( 14.8 x 21.0 cm )"_s},
                           TCase{2500, 1000, u"A4 "_s + MessageText(1373) + u" ( 29.7 x 21.0 cm )"_s},
                           TCase{20000, 20000, u">A0 ( 200.0 x 200.0 cm )"_s},
                           TCase{2000000, 10, MessageText(1371)}})
        EXPECT_EQ(SectionPaperText(c.L, c.H).Format, c.Format) << c.L << " x " << c.H;
    // One decimal is shown: 1234 is 12.34 cm and reads 12.3, and 50 reads 0.5.
    EXPECT_EQ(SectionPaperText(1234, 50).Width, u" = 12.3 cm"_s);
    EXPECT_EQ(SectionPaperText(1234, 50).Height, u" = 0.5 cm"_s);

    auto* frame = Open<TKFRM_SectionParams>(Params);
    ASSERT_NE(frame, nullptr);
    // The size is written straight into the section, in place of a calculation, and the refresh
    // below brings it into the labels.
    Section->SchnittLCMM = 2500;
    Section->SchnittHCMM = 1000;
    frame->RefreshPropertyFrameData(8);
    EXPECT_EQ(frame->LBWidthValue->Caption(), u" = 25.0 cm"_s);
    EXPECT_EQ(frame->LBMinPaper->Caption(), SectionPaperText(2500, 1000).Format);

    // Help mode shows sample scales and a sample paper in place of the values set above, and keeps
    // the ground-level entry locked.
    frame->SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame->EdHScale->IntValue(), 25000);
    EXPECT_EQ(frame->EdVScale->IntValue(), 100);
    EXPECT_FALSE(frame->EdGScale->isEnabled());
    EXPECT_EQ(frame->LBMinPaper->Caption(), u"A3"_s);
}

TEST_F(SectionParamsFrameTest, ElevationOptionsWriteTheSectionsParameters)
{
    // A value other than empty and other than the one chosen later, so that both writes below can
    // be told from the starting state.
    Params->SetCalculateAbsoluteVar(u"OLD"_s);
    auto* frame = Open<TKFRM_SectionElevationOptions>(Params->SectionElevationOptions.get());
    ASSERT_NE(frame, nullptr);
    ASSERT_GE(frame->CBCorrection->count(), 1);
    EXPECT_EQ(frame->CBCorrection->itemText(0), QString()) << "the empty first entry";
    EXPECT_FALSE(frame->EdCutAbsolute->isEnabled());
    TakeCodes();

    // The entry is added by the test, so it does not depend on what the list was filled with. Of
    // the text, just the part in square brackets is stored, here HKORR.
    frame->CBCorrection->addItem(u"Height correction [HKORR]"_s);
    frame->CBCorrection->setCurrentIndex(1);
    EXPECT_EQ(Params->CalculateAbsoluteVar(), u"HKORR"_s);
    EXPECT_EQ(TakeCodes(), QList<qintptr>{228});
    // The empty first entry is the way to clear the variable, and this counts as a change like any
    // other choice.
    frame->CBCorrection->setCurrentIndex(0);
    EXPECT_EQ(Params->CalculateAbsoluteVar(), QString());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{228});

    // The surrounding blanks are cut, while the dollar signs stay part of the stored field.
    frame->CBAngleField->setEditText(u" $NEIGUNG$ "_s);
    EXPECT_EQ(Params->GetScaleParams()->AngleField(), u"$NEIGUNG$"_s);
    frame->CBUseAngle->click();
    EXPECT_TRUE(Params->GetScaleParams()->UseAngleInGraphic());
    frame->CBCutAbsolute->click();
    EXPECT_TRUE(Params->CutAbsolute());
    // Ticking the box unlocks the value that belongs to it, which was locked when the frame
    // opened.
    EXPECT_TRUE(frame->EdCutAbsolute->isEnabled());
    TypeInto(frame->EdCutAbsolute, u"-12.5"_s);
    EXPECT_DOUBLE_EQ(Params->CutAbsoluteValue(), -12.5);
    frame->CBCutGOK->click();
    TypeInto(frame->EdCutGOK, u"250000"_s);
    EXPECT_DOUBLE_EQ(Params->CutGOKValue(), 100000.0) << "held within the spin's range";
    // The edits since the correction list, that is the angle field and the two cuts with their
    // values, report 225 and not the 228 of the correction.
    const QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    for (qintptr code : codes)
        EXPECT_EQ(code, 225);

    // Parameters outside a section are left alone.
    TKOwned<TKClass_SectionParams> loose = TK_Kolvex::CreateRoot<TKClass_SectionParams>();
    frame = OpenFrame<TKFRM_SectionElevationOptions>(loose.get(), loose->SectionElevationOptions.get());
    ASSERT_NE(frame, nullptr);
    // The box can be clicked, but without a section around the parameters the click neither
    // changes the value nor posts a code.
    frame->CBCutGOK->click();
    EXPECT_FALSE(loose->CutGOK());
    EXPECT_TRUE(TakeCodes().isEmpty());
    // Detached before the loose parameters are destroyed at the end of the test.
    Handler->SetPropertyObject(nullptr);
}

} // namespace
} // namespace TKFRM_Section_test
