/*
 * Checks that property frames show a model object's settings, write a user's edits back and report
 * them as change codes. Small model classes declared here supply the numbered properties the
 * frames work on. A typical test binds a frame to an object, fills it with SetupEdits, simulates
 * keys or clicks, then compares the property, the captions and the result of TakeCodes. Filling
 * has to stay silent, which is why codes are often checked before the first edit. Frames created
 * by hand are deleted before the fixture takes down the handler and window.
 */
#include "graphics/primitives/frames/GraphicsPrimitivesFrames.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_FrameModelAccess.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/TK_AngleParam.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/frames/FRM_PictureCreateFromURL.h"
#include "graphics/primitives/frames/FRM_PictureEffectColoring.h"
#include "graphics/primitives/frames/FRM_PictureEffectShadow.h"
#include "graphics/primitives/frames/FRM_PictureEffectTransparency.h"
#include "graphics/primitives/frames/FRM_PictureEffectVignette.h"
#include "graphics/primitives/frames/FRM_PictureEffects.h"
#include "graphics/primitives/frames/FRM_PolyPointAbs.h"
#include "graphics/primitives/frames/SignBox.h"
#include "graphics/primitives/frames/FRM_ScaleParamsAngle.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKE_TreeViewHandlers.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace GraphicsPrimitivesFrames_test {
namespace {


// A graphic element that draws a project object with these field names.
class TKFrameStandIn_GraphicElement : public TK_Kolvex, public IKolvexGraphicElementAccess {
    TK_DECLARE_CLASS(TKFrameStandIn_GraphicElement, TK_Kolvex)
public:
    // Replaces whatever the caller's list held with the names the test has set.
    void GetProjectObjectFieldNames(QStringList& Names) const override { Names = FieldNames; }
    QStringList FieldNames;

protected:
    TKFrameStandIn_GraphicElement() = default;
};

// The scale parameters with the inclination settings (11, 12, 13) and the inclination child (1).
class TKFrameStandIn_ScaleParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrameStandIn_ScaleParams, TK_Kolvex)
protected:
    TKFrameStandIn_ScaleParams() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // The frame shows 11 as the name of the inclination field, 12 as the switch for the
        // adjusted inclination, and 13 as the zero direction, where true means horizontal and
        // false vertical.
        InitProperty(ClassOf<TK_PropertyString>(), 11);
        InitProperty(ClassOf<TK_PropertyByte>(), 12);
        InitProperty(ClassOf<TK_PropertyByte>(), 13);
        // The tests bind the frame to this child, not to the scale parameters themselves, so the
        // frame has to find settings 11 to 13 in the object above it.
        InitKolvexClass(ClassOf<TK_Kolvex>(), 1);
    }
};

// An object with the same settings that is not below scale parameters.
class TKFrameStandIn_Unrelated : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrameStandIn_Unrelated, TK_Kolvex)
protected:
    TKFrameStandIn_Unrelated() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // The idents match those of the scale parameters on purpose: a frame that went by idents
        // alone, without checking the class, would write here and fail the test.
        InitProperty(ClassOf<TK_PropertyString>(), 11);
        InitProperty(ClassOf<TK_PropertyByte>(), 12);
    }
};

// The fixture's SetUp hands this function to StartTestMessages. The scale parameters need their id
// because the tests look that class up with GetKolvexClass; classes created through
// TK_KolvexClass::Of, such as the unrelated one, are left out.
void RegisterFrameTestClasses()
{
    RegisterMessageClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterModelClass<TKFrameStandIn_GraphicElement>(110);
    RegisterModelClass<TKFrameStandIn_ScaleParams>(ScaleParamsClassID);
}

class GraphicsFramesTest : public GraphicsFramesFixture {
protected:
    GraphicsFramesTest() : GraphicsFramesFixture(&RegisterFrameTestClasses) {}
};

TEST_F(GraphicsFramesTest, RegistrationTableFindsTheFramesAndKeys)
{
    EXPECT_GT(Registered, 0);
    // Two separate lookups are covered: key classes (TKFrame_...) by name here, and frame classes
    // (TKFRM_...) by name further down.
    EXPECT_EQ(FindFrameKeyClass(QStringLiteral("TKFrame_PolyPointAbs")), TK_KolvexClass::Of<TKFrame_PolyPointAbs>());
    EXPECT_EQ(FindFrameKeyClass(QStringLiteral("TKFrame_DataSeqAngleParam")),
              TK_KolvexClass::Of<TKFrame_DataSeqAngleParam>());
    EXPECT_EQ(FindFrameClassByName(QStringLiteral("TKFRM_ScaleParamsAngle")), FrameClassOf<TKFRM_ScaleParamsAngle>());
    TK_Kolvex* polyLine = Keep(TK_Kolvex::CreateRoot(GetKolvexClass(UserPolyLineClassID)));
    polyLine->SetPVBoolean(7, true);   // AbsoluteCoords
    TKClass_PolyPoint* point = polyLine->GetObjectAs<TKClass_PolyPoints>(2)->AddSimplePoint(1, 2, false);
    // Here the registry chooses from the object instead of a name: a point of a polyline with
    // property 7 set gets the frame for absolute coordinates.
    EXPECT_EQ(FrameClassRegistry()->FindClass(point, nullptr), FrameClassOf<TKFRM_PolyPointAbs>());
}

TEST_F(GraphicsFramesTest, PointFrameStoresTheDataCoordinates)
{
    TK_Kolvex* polyLine = Keep(TK_Kolvex::CreateRoot(GetKolvexClass(UserPolyLineClassID)));
    polyLine->SetPVBoolean(7, true);   // AbsoluteCoords
    // The first pair, 10 and 20, is the world position; the second pair, 1.5 and -2, is what RX
    // and RY return and what the frame edits.
    TKClass_PolyPoint* point = polyLine->GetObjectAs<TKClass_PolyPoints>(2)->AddPoint(10, 20, 1.5, -2, false);
    Handler->SetPropertyObject(point);
    ProcessEvents();
    ASSERT_EQ(Handler->ActivePropertyFrames().size(), 1);
    // value(0) gives null when there is no frame, and the cast gives null for another type, so the
    // next assertion catches both cases.
    auto* frame = dynamic_cast<TKFRM_PolyPointAbs*>(Handler->ActiveFrames().value(0));
    ASSERT_NE(frame, nullptr);
    TKolvexCaptionPanel* panel = Handler->ActivePropertyFrames().first();
    EXPECT_EQ(frame->REXR->Text(), QStringLiteral("1.5"));
    EXPECT_EQ(frame->REYR->Text(), QStringLiteral("-2"));
    EXPECT_EQ(frame->LBAxis->Caption(), QStringLiteral("With reference to the X- and Y-axis:"));
    EXPECT_TRUE(TakeCodes().isEmpty()) << "filling the edits reports nothing";

    TypeInto(frame->REXR, QStringLiteral("3.25"));
    EXPECT_DOUBLE_EQ(point->RX(), 3.25);
    EXPECT_EQ(point->X(), 10) << "the world coordinates stay";
    const QList<qintptr> codes = TakeCodes();
    // The number of reports depends on the keystrokes, as the text is cleared and then typed
    // character by character. The test therefore asks for at least one code and checks the value
    // of each.
    ASSERT_FALSE(codes.isEmpty());
    for (qintptr code : codes)
        EXPECT_EQ(code, 201);
    // The caption follows the edit at once and uses six decimals, unlike the edits: 3.25 becomes
    // 3.250000, while Y still has its old value -2.
    EXPECT_EQ(panel->Caption(), QStringLiteral("Point (3.250000  -2.000000)"));
    TypeInto(frame->REYR, QStringLiteral("19"));
    EXPECT_DOUBLE_EQ(point->RY(), 19);
    EXPECT_EQ(panel->Caption(), QStringLiteral("Point (3.250000  19.000000)"));
    EXPECT_FALSE(TakeCodes().isEmpty());

    // Help mode shows sample values and changes nothing.
    frame->SetHelpCtrlClassMode(1);
    // The samples 2.5 and 19.5 differ from the stored 3.25 and 19, so a sample written through to
    // the point would be noticed below.
    EXPECT_EQ(frame->REXR->Text(), QStringLiteral("2.5"));
    EXPECT_EQ(frame->REYR->Text(), QStringLiteral("19.5"));
    EXPECT_DOUBLE_EQ(point->RX(), 3.25);
    EXPECT_DOUBLE_EQ(point->RY(), 19);
    EXPECT_TRUE(TakeCodes().isEmpty());
}

// Creates the frame directly instead of letting the handler choose it. The object chain is graphic
// element, scale parameters, inclination child: the element supplies the field names, the scale
// parameters hold the settings, and the child is what the frame is bound to.
class ScaleParamsAngleTest : public GraphicsFramesTest {
protected:
    void SetUp() override
    {
        // Has to run first, since the registered class ids, Box and Handler used below exist only
        // afterwards.
        GraphicsFramesTest::SetUp();
        auto* element = static_cast<TKFrameStandIn_GraphicElement*>(
            Keep(TK_Kolvex::CreateRoot(TK_KolvexClass::Of<TKFrameStandIn_GraphicElement>())));
        element->FieldNames = {QStringLiteral("Neigung"), QStringLiteral("azimuth"), QStringLiteral("DIP")};
        TKOwned<TK_Kolvex> params = TK_Kolvex::CreateChild(GetKolvexClass(ScaleParamsClassID), element);
        // The plain pointer is taken before release() passes the object on to the element. Params
        // stays usable as long as the element does, and Keep holds that until the base TearDown.
        Params = params.get();
        element->SetObject(3, params.release());
        // Set before the frame is filled, so that the fill has something to show; 12 keeps its
        // initial false.
        Params->SetPVString(11, QStringLiteral("DIP"));
        Params->SetPVBoolean(13, true);
        Frame = new TKFRM_ScaleParamsAngle(Box);
        Frame->show();
        // Binding comes before SetupEdits, because the controls are filled from the bound object.
        Frame->SetPropertyClassObject(Params->GetObjectAs<TK_Kolvex>(1), Handler.get());
        Frame->SetupEdits();
    }
    void TearDown() override
    {
        // The frame was created inside Box. Deleting it here detaches it from its parent, so the
        // later destruction of the window does not delete it a second time.
        delete Frame;
        Frame = nullptr;
        GraphicsFramesTest::TearDown();
    }
    TK_Kolvex* Params = nullptr;
    TKFRM_ScaleParamsAngle* Frame = nullptr;   // freed before the handler goes
};

TEST_F(ScaleParamsAngleTest, FillsFromTheScaleParameters)
{
    ASSERT_EQ(Frame->CBAngle->count(), 3);
    // The names were given as Neigung, azimuth, DIP and come out sorted without regard to case. A
    // case-sensitive sort would put the lower-case azimuth last.
    EXPECT_EQ(Frame->CBAngle->itemText(0), QStringLiteral("azimuth"));
    EXPECT_EQ(Frame->CBAngle->itemText(1), QStringLiteral("DIP"));
    EXPECT_EQ(Frame->CBAngle->itemText(2), QStringLiteral("Neigung"));
    EXPECT_EQ(Frame->CBAngle->Text(), QStringLiteral("DIP"));
    EXPECT_FALSE(Frame->CBUseAngle->isChecked());
    EXPECT_TRUE(Frame->RBHor->isChecked());
    EXPECT_FALSE(Frame->RBVer->isChecked());
    EXPECT_EQ(Frame->LBAngle->Caption(), QStringLiteral("Inclination:"));
    EXPECT_EQ(Frame->CBUseAngle->text(), QStringLiteral("Display adjusted inclination"));
    EXPECT_EQ(Frame->RBVer->text(), QStringLiteral("0° = vertical"));
    EXPECT_EQ(Frame->RBHor->text(), QStringLiteral("0° = horizontal"));
    EXPECT_TRUE(TakeCodes().isEmpty()) << "filling the controls reports nothing";
}

TEST_F(ScaleParamsAngleTest, EditsReport207)
{
    // The box accepts free text: "Dip angle" is none of the three listed names, yet it is stored.
    TypeInto(Frame->CBAngle->lineEdit(), QStringLiteral("  Dip angle  "));
    EXPECT_EQ(Params->GetPVString(11), QStringLiteral("Dip angle")) << "stored without surrounding blanks";
    QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    for (qintptr code : codes)
        EXPECT_EQ(code, 207);
    // Index 2 is Neigung in the sorted list. Changing the index from code counts as an edit here:
    // it stores the name and reports.
    Frame->CBAngle->setCurrentIndex(2);
    EXPECT_EQ(Params->GetPVString(11), QStringLiteral("Neigung")) << "a name chosen from the list";
    EXPECT_FALSE(TakeCodes().isEmpty());

    QTest::mouseClick(Frame->CBUseAngle, Qt::LeftButton);
    EXPECT_TRUE(Params->GetPVBoolean(12));
    EXPECT_EQ(TakeCodes(), QList<qintptr>({207}));

    // Choosing one radio button also releases the other, so two buttons change state, but exactly
    // one 207 may result.
    QTest::mouseClick(Frame->RBVer, Qt::LeftButton);
    EXPECT_FALSE(Params->GetPVBoolean(13));
    EXPECT_EQ(TakeCodes(), QList<qintptr>({207})) << "one report per choice";
    QTest::mouseClick(Frame->RBHor, Qt::LeftButton);
    EXPECT_TRUE(Params->GetPVBoolean(13));
    EXPECT_EQ(TakeCodes(), QList<qintptr>({207}));
}

TEST_F(ScaleParamsAngleTest, WithoutElementOrScaleParameters)
{
    // Scale parameters outside a graphic element: no field names, the settings still edit.
    TK_Kolvex* loose = Keep(TK_Kolvex::CreateRoot(GetKolvexClass(ScaleParamsClassID)));
    Frame->SetPropertyClassObject(loose->GetObjectAs<TK_Kolvex>(1), Handler.get());
    Frame->SetupEdits();
    EXPECT_EQ(Frame->CBAngle->count(), 0);
    // Property 13 was not set on this object, and its initial false stands for vertical.
    EXPECT_TRUE(Frame->RBVer->isChecked());
    QTest::mouseClick(Frame->CBUseAngle, Qt::LeftButton);
    EXPECT_TRUE(loose->GetPVBoolean(12));
    EXPECT_EQ(TakeCodes(), QList<qintptr>({207}));
    // An object without scale parameters above it: nothing to edit, nothing reported.
    TK_Kolvex* orphan = Keep(TK_Kolvex::CreateRoot(TK_KolvexClass::Of<TKFrameStandIn_Unrelated>()));
    Frame->SetPropertyClassObject(orphan, Handler.get());
    Frame->SetupEdits();
    // The controls still take clicks and keys, so this checks that neither path writes or reports
    // when the frame has found no scale parameters.
    QTest::mouseClick(Frame->CBUseAngle, Qt::LeftButton);
    TypeInto(Frame->CBAngle->lineEdit(), QStringLiteral("x"));
    EXPECT_TRUE(TakeCodes().isEmpty());
    EXPECT_TRUE(orphan->GetPVString(11).isEmpty()) << "only scale parameters are edited";
    EXPECT_FALSE(orphan->GetPVBoolean(12));
}


// ---- Picture effects ----

// The effect settings under the names of their classes, with their idents and defaults.
class TKClass_PictureEffects : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PictureEffects, TK_Kolvex)
public:
    // Counts the calls instead of touching a tree, which lets a test tell a user's switch from a
    // mere refill.
    void TreeViewUI_RefreshChildNodes(bool) override { ++Refreshed; }
    int Refreshed = 0;

protected:
    TKClass_PictureEffects() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // The on/off settings are byte properties that the tests read through the boolean
        // accessor.
        InitProperty(ClassOf<TK_PropertyByte>(), 1);
    }
};

class TKClass_PictureEffectShadow : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PictureEffectShadow, TK_Kolvex)
protected:
    TKClass_PictureEffectShadow() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // As the frame uses them: 1 is the switch, 2 and 3 are the X and Y offsets in tenths of a
        // millimetre, 4 is the opacity and 5 the colour. The offsets need a signed type, as -1.2
        // is stored as -12.
        InitProperty(ClassOf<TK_PropertyByte>(), 1);
        InitProperty(ClassOf<TK_PropertyInt16>(), 2);
        InitProperty(ClassOf<TK_PropertyInt16>(), 3);
        InitProperty(ClassOf<TK_PropertyByte>(), 4);
        InitProperty(ClassOf<TK_PropertyInt32>(), 5);
    }
    void AfterInitProperties() override
    {
        TK_Kolvex::AfterInitProperties();
        // The defaults go into properties that InitProperties has to create first. The frame shows
        // 20 as 2.0, and opacity 200 as transparency 255 - 200 = 55.
        SetPVInt16(2, 20);
        SetPVInt16(3, 20);
        SetPVByte(4, 200);
    }
};

class TKClass_PictureEffectColoring : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PictureEffectColoring, TK_Kolvex)
protected:
    TKClass_PictureEffectColoring() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // 1 is the switch, 2 the hue, 3 the saturation and 4 the brightness. Brightness is wider
        // than the others because its track bar starts at -255, which a byte cannot hold.
        InitProperty(ClassOf<TK_PropertyByte>(), 1);
        InitProperty(ClassOf<TK_PropertyByte>(), 2);
        InitProperty(ClassOf<TK_PropertyByte>(), 3);
        InitProperty(ClassOf<TK_PropertyInt16>(), 4);
    }
    void AfterInitProperties() override
    {
        TK_Kolvex::AfterInitProperties();
        SetPVByte(3, 239);
    }
};

class TKClass_PictureEffectVignette : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PictureEffectVignette, TK_Kolvex)
protected:
    TKClass_PictureEffectVignette() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyByte>(), 1);
        // The width in pixels, stored as shown: 10 appears as "10", without the scaling by ten
        // that the shadow offsets have.
        InitProperty(ClassOf<TK_PropertyInt16>(), 2);
    }
    void AfterInitProperties() override
    {
        TK_Kolvex::AfterInitProperties();
        SetPVInt16(2, 10);
    }
};

class TKClass_PictureEffectTransparency : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PictureEffectTransparency, TK_Kolvex)
protected:
    TKClass_PictureEffectTransparency() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyByte>(), 1);
        // Holds opacity, the reverse of what the track bar shows: the default 255 puts the bar at
        // 0.
        InitProperty(ClassOf<TK_PropertyByte>(), 2);
    }
    void AfterInitProperties() override
    {
        TK_Kolvex::AfterInitProperties();
        SetPVByte(2, 255);
    }
};

class TKClass_PictureCreateFromURL : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_PictureCreateFromURL, TK_Kolvex)
protected:
    TKClass_PictureCreateFromURL() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyByte>(), 1);
    }
};

class PictureEffectFramesTest : public GraphicsFramesTest {
protected:
    void TearDown() override
    {
        // Deleting null does nothing, so this also suits a test that has already deleted its frame
        // and cleared the pointer.
        delete Frame;
        Frame = nullptr;
        GraphicsFramesTest::TearDown();
    }
    // A frame of the class bound to a new settings object, filled.
    template <class TFrame, class TSettings>
    TFrame* Open(TSettings*& settings)
    {
        // The settings object comes back through the reference, which also lets the compiler
        // deduce TSettings; callers name only the frame class. Keep owns the object, so the caller
        // must not delete it.
        settings = static_cast<TSettings*>(Keep(TK_Kolvex::CreateRoot(TK_KolvexClass::Of<TSettings>())));
        auto* frame = new TFrame(Box);
        // Only the latest frame is remembered for TearDown. A test that opens several deletes the
        // current one before it calls Open again.
        Frame = frame;
        frame->show();
        frame->SetPropertyClassObject(settings, Handler.get());
        frame->SetupEdits();
        return frame;
    }
    // A user's step on the track bar with the keyboard.
    static void Step(QSlider* slider, Qt::Key key, int times = 1)
    {
        slider->setFocus(Qt::TabFocusReason);
        // One key press moves the bar by one and gives one report, so the number of steps can be
        // compared directly with the number of codes.
        for (int i = 0; i < times; ++i)
            QTest::keyClick(slider, key);
    }
    // A click on the box of a check box, as a user ticks it.
    static void Tick(QWidget* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(7, box->height() / 2)); }
    // The list constructor takes the count first, the reverse of this signature: Only(218, 7) is a
    // list of seven entries, each 218.
    static QList<qintptr> Only(qintptr code, int count) { return QList<qintptr>(count, code); }
    TK3PropertyFrame* Frame = nullptr;
};

TEST_F(PictureEffectFramesTest, TheTableNamesTheFrames)
{
    EXPECT_EQ(FindFrameClassByName(QStringLiteral("TKFRM_PictureEffects")), FrameClassOf<TKFRM_PictureEffects>());
    EXPECT_EQ(FindFrameClassByName(QStringLiteral("TKFRM_PictureEffectShadow")),
              FrameClassOf<TKFRM_PictureEffectShadow>());
    EXPECT_EQ(FindFrameClassByName(QStringLiteral("TKFRM_PictureEffectColoring")),
              FrameClassOf<TKFRM_PictureEffectColoring>());
    EXPECT_EQ(FindFrameClassByName(QStringLiteral("TKFRM_PictureEffectVignette")),
              FrameClassOf<TKFRM_PictureEffectVignette>());
    EXPECT_EQ(FindFrameClassByName(QStringLiteral("TKFRM_PictureEffectTransparency")),
              FrameClassOf<TKFRM_PictureEffectTransparency>());
    EXPECT_EQ(FindFrameClassByName(QStringLiteral("TKFRM_PictureCreateFromURL")),
              FrameClassOf<TKFRM_PictureCreateFromURL>());
}

TEST_F(PictureEffectFramesTest, EffectsSwitchRebuildsTheNodes)
{
    TKClass_PictureEffects* effects = nullptr;
    auto* frame = Open<TKFRM_PictureEffects>(effects);
    EXPECT_EQ(frame->CBUseEffects->text(), QStringLiteral("Use picture effects"));
    EXPECT_FALSE(frame->CBUseEffects->isChecked());
    EXPECT_TRUE(TakeCodes().isEmpty());
    Tick(frame->CBUseEffects);
    EXPECT_TRUE(effects->GetPVBoolean(1));
    EXPECT_EQ(effects->Refreshed, 1);
    EXPECT_EQ(TakeCodes(), Only(216, 1));
    // Fills again from the property that is now true; showing the tick must not pass for a user's
    // click.
    frame->SetupEdits();
    EXPECT_TRUE(frame->CBUseEffects->isChecked());
    EXPECT_EQ(effects->Refreshed, 1) << "filling rebuilds nothing";
    EXPECT_TRUE(TakeCodes().isEmpty());
}

TEST_F(PictureEffectFramesTest, ShadowOffsetsTransparencyAndSwitch)
{
    // The colour box lists the program's standard colours.
    CreateGraphicsPalettes();
    // The destructor frees the palettes even when a failed ASSERT leaves the test early.
    struct TPalettes {
        ~TPalettes() { FreeGraphicsPalettes(); }
    } palettes;
    TKClass_PictureEffectShadow* shadow = nullptr;
    auto* frame = Open<TKFRM_PictureEffectShadow>(shadow);
    EXPECT_EQ(frame->EDX->Text(), QStringLiteral("2.0")) << "20 tenths of a millimetre";
    EXPECT_EQ(frame->EDY->Text(), QStringLiteral("2.0"));
    EXPECT_EQ(frame->TBAlpha->value(), 55) << "255 - 200";
    EXPECT_EQ(frame->LBAlpha->Caption(), QStringLiteral("Transparency (55):"));
    EXPECT_EQ(frame->LBPosition->Caption(), QStringLiteral("Relative position:"));
    EXPECT_EQ(frame->LBColor->Caption(), QStringLiteral("Color:"));
    EXPECT_EQ(frame->CBDrawShadow->text(), QStringLiteral("Draw shadow"));
    EXPECT_TRUE(TakeCodes().isEmpty()) << "filling the controls reports nothing";

    // The edits work in millimetres and the properties in tenths: 2.5 is stored as 25, and -1.2
    // below as -12.
    TypeInto(frame->EDX, QStringLiteral("2.5"));
    EXPECT_EQ(shadow->GetPVInt16(2), 25);
    TypeInto(frame->EDY, QStringLiteral("-1.2"));
    EXPECT_EQ(shadow->GetPVInt16(3), -12);
    QList<qintptr> codes = TakeCodes();
    // Needed before the comparison, which takes its length from the list itself: an empty list
    // would equal Only(202, 0) and pass.
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes, Only(202, int(codes.size())));
    frame->SetupEdits();
    EXPECT_EQ(frame->EDX->Text(), QStringLiteral("2.5"));
    EXPECT_EQ(frame->EDY->Text(), QStringLiteral("-1.2"));

    // Five steps lead from 55 to 60, and the stored opacity falls to 255 - 60 = 195. Each step
    // reports its own 201.
    Step(frame->TBAlpha, Qt::Key_Right, 5);
    EXPECT_EQ(frame->TBAlpha->value(), 60);
    EXPECT_EQ(shadow->GetPVByte(4), 195);
    EXPECT_EQ(frame->LBAlpha->Caption(), QStringLiteral("Transparency (60):"));
    EXPECT_EQ(TakeCodes(), Only(201, 5));

    Tick(frame->CBDrawShadow);
    EXPECT_TRUE(shadow->GetPVBoolean(1));
    EXPECT_EQ(TakeCodes(), Only(217, 1));

    // The colour box shows the stored colour and stores the one chosen.
    ASSERT_GT(frame->ColorBox->count(), 2);
    // Entry 1 is selected only to learn its colour. With more than two entries there is still one
    // below it for the Down key to reach.
    const qint32 second = [&] {
        frame->ColorBox->SetGDIIndex(1);
        return frame->ColorBox->GDIColor();
    }();
    shadow->SetPVInt32(5, second);
    frame->SetupEdits();
    EXPECT_EQ(frame->ColorBox->GDIColor(), second);
    // Covers both the selection made from code above and the refill: neither may report, only the
    // key press that follows.
    EXPECT_TRUE(TakeCodes().isEmpty());
    frame->ColorBox->setFocus(Qt::TabFocusReason);
    QTest::keyClick(frame->ColorBox, Qt::Key_Down);
    EXPECT_NE(shadow->GetPVInt32(5), second);
    EXPECT_EQ(shadow->GetPVInt32(5), frame->ColorBox->GDIColor());
    EXPECT_EQ(TakeCodes(), Only(217, 1));
}

TEST_F(PictureEffectFramesTest, ColoringTrackBars)
{
    TKClass_PictureEffectColoring* coloring = nullptr;
    auto* frame = Open<TKFRM_PictureEffectColoring>(coloring);
    EXPECT_EQ(frame->TBSat->value(), 239);
    EXPECT_EQ(frame->LBSat->Caption(), QStringLiteral("Saturation (239):"));
    EXPECT_EQ(frame->LBHue->Caption(), QStringLiteral("Hue (0):"));
    EXPECT_EQ(frame->TBBri->minimum(), -255);
    EXPECT_TRUE(TakeCodes().isEmpty());
    Step(frame->TBHue, Qt::Key_Right, 3);
    EXPECT_EQ(coloring->GetPVByte(2), 3);
    EXPECT_EQ(frame->LBHue->Caption(), QStringLiteral("Hue (3):"));
    Step(frame->TBBri, Qt::Key_Left, 2);
    EXPECT_EQ(coloring->GetPVInt16(4), -2);
    EXPECT_EQ(frame->LBBri->Caption(), QStringLiteral("Brightness (-2):"));
    // One step down from the default 239.
    Step(frame->TBSat, Qt::Key_Left);
    EXPECT_EQ(coloring->GetPVByte(3), 238);
    Tick(frame->CBColoring);
    EXPECT_TRUE(coloring->GetPVBoolean(1));
    // Nothing has drained the codes since the fill, so this counts all the edits: 3 hue steps, 2
    // brightness steps, 1 saturation step and 1 tick make 7.
    EXPECT_EQ(TakeCodes(), Only(218, 7));
}

TEST_F(PictureEffectFramesTest, VignetteWidthAndTransparency)
{
    TKClass_PictureEffectVignette* vignette = nullptr;
    auto* frame = Open<TKFRM_PictureEffectVignette>(vignette);
    EXPECT_EQ(frame->EDD->Text(), QStringLiteral("10"));
    EXPECT_EQ(frame->LBPixel->Caption(), QStringLiteral("pixel"));
    EXPECT_EQ(frame->LBWidth->Caption(), QStringLiteral("Width:"));
    TypeInto(frame->EDD, QStringLiteral("25"));
    EXPECT_EQ(vignette->GetPVInt16(2), 25);
    Tick(frame->CBDrawVignette);
    EXPECT_TRUE(vignette->GetPVBoolean(1));
    QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    // The width and the switch share code 219, so both edits are checked together, whatever number
    // of reports the typing gave.
    EXPECT_EQ(codes, Only(219, int(codes.size())));
    // Open overwrites Frame, so the current frame is deleted first; otherwise TearDown would no
    // longer reach it.
    delete Frame;
    Frame = nullptr;

    TKClass_PictureEffectTransparency* transparency = nullptr;
    auto* transp = Open<TKFRM_PictureEffectTransparency>(transparency);
    EXPECT_EQ(transp->TBTransp->value(), 0) << "255 - 255";
    EXPECT_EQ(transp->CBUseTransparency->text(), QStringLiteral("Use transparency"));
    // The bar moves from 0 to 2, and the stored opacity becomes 255 - 2 = 253.
    Step(transp->TBTransp, Qt::Key_Right, 2);
    EXPECT_EQ(transparency->GetPVByte(2), 253);
    EXPECT_EQ(transp->LBTransp->Caption(), QStringLiteral("Transparency (2):"));
    Tick(transp->CBUseTransparency);
    EXPECT_TRUE(transparency->GetPVBoolean(1));
    // Two steps and one tick, all under the same code.
    EXPECT_EQ(TakeCodes(), Only(220, 3));
    delete Frame;
    Frame = nullptr;

    TKClass_PictureCreateFromURL* url = nullptr;
    auto* create = Open<TKFRM_PictureCreateFromURL>(url);
    Tick(create->CBCreate);
    EXPECT_TRUE(url->GetPVBoolean(1));
    // This frame has a single switch, so one tick gives exactly one report.
    EXPECT_EQ(TakeCodes(), Only(203, 1));
}

} // namespace
} // namespace GraphicsPrimitivesFrames_test
