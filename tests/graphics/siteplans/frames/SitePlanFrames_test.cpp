#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/siteplans/GraphicsSitePlansStart.h"
#include "graphics/siteplans/TK_SitePlanParams.h"
#include "graphics/siteplans/TK_SitePlanScene.h"
#include "graphics/siteplans/frames/FRM_SiteplanCalculationOptions.h"
#include "graphics/siteplans/frames/FRM_SiteplanScene.h"
#include "graphics/siteplans/frames/GraphicsSitePlansFrames.h"
#include "config/ClassIDRegistry.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"

#include <gtest/gtest.h>

namespace {

void RegisterSitePlanFramesTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
    RegisterGraphicsSitePlansClasses();
}

class SitePlanFramesTest : public GraphicsFramesFixture {
protected:
    SitePlanFramesTest() : GraphicsFramesFixture(&RegisterSitePlanFramesTestClasses) {}
    void StartFrames() override { StartGraphicsSitePlansFrames(); }
};

TEST_F(SitePlanFramesTest, CalculationOptionsWriteTheParametersAndReport243)
{
    auto* params = static_cast<TKClass_SitePlanParams*>(
        Keep(TK_Kolvex::CreateRoot<TKClass_SitePlanParams>()));
    params->SetMaxTagLength(7);
    params->SetLabelsOverlap(true);
    auto* frame = OpenFrame<TKFRM_SiteplanCalculationOptions>(params, params->SiteplanCalculationOptions.get());
    ASSERT_NE(frame, nullptr);
    // Filling the frame writes nothing and reports nothing.
    EXPECT_EQ(frame->EDML->IntValue(), 7);
    EXPECT_TRUE(frame->CBIgnoreOverlapping->isChecked());
    EXPECT_FALSE(frame->CBIgnoreLimits->isChecked());
    EXPECT_TRUE(TakeCodes().isEmpty());

    struct TCase {
        TKolvexCheckBox* Box;
        bool (TKClass_SitePlanParams::*Get)() const;
    };
    using P = TKClass_SitePlanParams;
    for (const TCase& c : {TCase{frame->CBIgnoreLimits, &P::LabelsOutside},
                           TCase{frame->CBIgnoreOverlapping, &P::LabelsOverlap},
                           TCase{frame->CBTickToSymbolCenter, &P::TagToCentre},
                           TCase{frame->CBTextAlignToTick, &P::LabelsToTagLine}}) {
        const bool before = (params->*c.Get)();
        c.Box->click();
        EXPECT_EQ((params->*c.Get)(), !before) << c.Box->objectName().toStdString();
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
    EXPECT_DOUBLE_EQ(frame->EdOX->Value(), 5.0);
    EXPECT_FALSE(frame->CBVisible->isChecked());
    EXPECT_TRUE(frame->EdOX->isEnabled());
    EXPECT_TRUE(TakeCodes().isEmpty());
    EXPECT_EQ(symbols->OffsetX(), 57);

    TypeInto(frame->EdOY, QStringLiteral("5000"));
    EXPECT_EQ(symbols->OffsetY(), 32767);
    QList<qintptr> codes = TakeCodes();
    ASSERT_FALSE(codes.isEmpty());
    for (qintptr code : codes)
        EXPECT_EQ(code, 240);
    frame->CBVisible->click();
    EXPECT_TRUE(symbols->Visible());
    EXPECT_EQ(TakeCodes(), QList<qintptr>{241});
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
    EXPECT_FALSE(frame->EdOX->isEnabled());
    EXPECT_FALSE(frame->EdOY->isEnabled());
}

} // namespace
