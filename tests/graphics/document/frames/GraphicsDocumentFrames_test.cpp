/*
 * Checks that starting the document frames makes their key classes findable by name and that the
 * registration table then leads from an object to its frame class. The fixture brings up the UI,
 * the class registrations and the frame class registry, and takes them down in reverse. The first
 * test looks each name up before and after the start, so a key that was already known would fail
 * it. The second builds one object per key class and asks the registry for the frame that edits
 * it.
 */
#include "graphics/document/frames/GraphicsDocumentFrames.h"

#include "config/ClassIDRegistry.h"
#include "config/KolvexStartupSteps.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicElementar.h"
#include "graphics/document/TK_GraphicExtConfig.h"
#include "graphics/document/TK_KLLink.h"
#include "graphics/document/TK_Picture.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/frames/FRM_ScaleParamsAngle.h"
#include "graphics/primitives/frames/GraphicsPrimitivesFrames.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKFRM_HintEigenschaften.h"
#include "ui/frames/TKFRM_HintElementInfo.h"
#include "ui/frames/TKFRM_HintProtokoll.h"
#include "ui/frames/TKolvexFrameHandler.h"
#include "ui/forms/KolvexDlgFormClasses.h"
#include "graphics/document/frames/TDlgVarPictADC.h"

#include <gtest/gtest.h>

namespace GraphicsDocumentFrames_test {
namespace {

// Handed to StartTestMessages as a function pointer, so the test messages come up with the stream,
// primitives and document classes these tests create by class.
void RegisterFramesTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
}

class GraphicsDocumentFramesTest : public TKolvexUiTest {
protected:
    // The UI base comes up first and the frame class registry last; TearDown runs the exact
    // reverse, so the registry is freed while messages and UI still exist. Keep the two in step
    // when adding something here.
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        StartTestMessages(&RegisterFramesTestClasses);
        InitFrameClassRegistry();
    }
    void TearDown() override
    {
        FreeFrameClassRegistry();
        StopTestMessages();
        TKolvexUiTest::TearDown();
    }
};

TEST_F(GraphicsDocumentFramesTest, StartRegistersTheKeysByName)
{
    // A local step list: registering only fills it and starts nothing, which is why the dialog
    // class is still unknown at the first lookup.
    TKStartupSteps steps;
    RegisterGraphicsDocumentFramesStartupSteps(steps);
    EXPECT_EQ(steps.StepNames(),
              (QStringList{QStringLiteral("graphic document frames"), QStringLiteral("dialogs the help documents")}));
    // The dialog the help documents is known by its name while the library is started.
    ASSERT_EQ(steps.Steps().size(), 2);
    EXPECT_FALSE(FindDlgFormClassByName(QStringLiteral("TDlgVarPictADC")));
    // Only the second step is run by hand, and its Stop has to take the name out again. The first
    // step is left alone, so the keys below are still missing when the loop looks for them.
    steps.Steps()[1]->Start();
    EXPECT_EQ(FindDlgFormClassByName(QStringLiteral("TDlgVarPictADC")), DlgFormClassOf<TDlgVarPictADC>());
    steps.Steps()[1]->Stop();
    EXPECT_FALSE(FindDlgFormClassByName(QStringLiteral("TDlgVarPictADC")));
    const struct {
        const char* Name;
        TK_KolvexClass Class;
    } keys[] = {
        {"TKFrame_BasicRectPos", TK_KolvexClass::Of<TKFrame_BasicRectPos>()},
        {"TKFrame_SimpeGroupPos", TK_KolvexClass::Of<TKFrame_SimpeGroupPos>()},
        {"TKFrame_ComplexGroupPos", TK_KolvexClass::Of<TKFrame_ComplexGroupPos>()},
        {"TKHint_DblClickSelect", TK_KolvexClass::Of<TKHint_DblClickSelect>()},
        {"TKHint_Eigenschaften", TK_KolvexClass::Of<TKHint_Eigenschaften>()},
        {"TKHint_ElementInfo", TK_KolvexClass::Of<TKHint_ElementInfo>()},
        {"TKHint_Protokoll", TK_KolvexClass::Of<TKHint_Protokoll>()},
        {"TKFrame_GraphicPreview", TK_KolvexClass::Of<TKFrame_GraphicPreview>()},
        {"TKFrame_GraphicReadOnly", TK_KolvexClass::Of<TKFrame_GraphicReadOnly>()},
        {"TKFrame_KLConditionLink_NameOnly", TK_KolvexClass::Of<TKFrame_KLConditionLink_NameOnly>()},
        {"TKFrame_VarPictureDataSource", TK_KolvexClass::Of<TKFrame_VarPictureDataSource>()},
    };
    // The lookup before the start proves that the later hits come from StartGraphicsDocumentFrames
    // and not from the fixture's set-up.
    for (const auto& key : keys)
        EXPECT_FALSE(FindFrameKeyClass(QString::fromLatin1(key.Name))) << key.Name;
    StartGraphicsDocumentFrames();
    for (const auto& key : keys)
        EXPECT_EQ(FindFrameKeyClass(QString::fromLatin1(key.Name)), key.Class) << key.Name;
}

// With the keys and the landed frames, the registration table finds the hint frames of the
// hint keys and the inclination frame of the scale parameters' node.
TEST_F(GraphicsDocumentFramesTest, RegistrationTableFindsTheHintAndInclinationFrames)
{
    StartGraphicsPrimitivesFrames();
    StartGraphicsDocumentFrames();
    // The result is used as a count: zero would mean that the table registered no frame, and the
    // lookups below would have nothing to find.
    EXPECT_GT(RegisterFrameClasses(), 0);
    const struct {
        TK_KolvexClass Key;
        TK3PropertyFrameClass Frame;
    } rows[] = {
        {TK_KolvexClass::Of<TKHint_Eigenschaften>(), FrameClassOf<TKFRM_HintEigenschaften>()},
        {TK_KolvexClass::Of<TKHint_ElementInfo>(), FrameClassOf<TKFRM_HintElementInfo>()},
        {TK_KolvexClass::Of<TKHint_Protokoll>(), FrameClassOf<TKFRM_HintProtokoll>()},
        {TK_KolvexClass::Of<TKClass_ScaleParamsAngle>(), FrameClassOf<TKFRM_ScaleParamsAngle>()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Key->ClassNameLatin1());
        // FindClass takes an object, not a class, so each row needs a live instance of its key.
        // The owner frees it at the end of the pass, and the null second argument means the lookup
        // gets no further context.
        TKOwned<TK_Kolvex> object = TK_Kolvex::CreateRoot(row.Key);
        EXPECT_EQ(FrameClassRegistry()->FindClass(object.get(), nullptr), row.Frame);
    }
}

} // namespace
} // namespace GraphicsDocumentFrames_test
