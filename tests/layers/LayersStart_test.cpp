/*
 * Checks what the layers part sets up at start: the class ids that its streams rely on, and the
 * drawing service that is installed and removed through a global slot.
 */
#include "layers/LayersStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "layers/TK_UGL_Borehole.h"
#include "layers/UGL_Model.h"
#include "projects/KolvexObjectCalcServices.h"
#include "tests/layers/UGL_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayersStart_test {
namespace {

using UGLStartTest = UGLFixture;

TEST_F(UGLStartTest, ClassesAreRegisteredUnderTheirStreamIds)
{
    const struct {
        const char* Name;
        quint16 Id;
    } classes[] = {
        {"TKClass_UGL_Borehole", 539},   {"TKClass_UGL_Sample", 540},      {"TKClass_UGL_Property", 552},
        {"TKClass_UGL_Properties", 553}, {"TKClass_UGL_GroundType", 554},  {"TKClass_UGL_GroundTypes", 555},
        {"TKClass_UGL_Description", 556}, {"TKClass_UGL_SubLayer", 557},   {"TKClass_UGL_SubLayers", 558},
        {"TKClass_UGL_Layer", 559},      {"TKClass_UGL_Layers", 560},      {"TKClass_UGL_LayerData", 561},
        {"TKClass_UGL_Samples", 613},    {"TKClass_UGL_SampleData", 614},
    };
    for (const auto& c : classes) {
        SCOPED_TRACE(c.Name);
        // Looked up both ways, name to id and id to class, so that a swapped pair cannot pass.
        EXPECT_EQ(GetKolvexClassGUID(QString::fromLatin1(c.Name)), c.Id);
        EXPECT_EQ(GetKolvexClass(c.Id)->ClassNameLatin1(), std::string(c.Name));
    }
    // The class data of "K1GROUND" and of "%K1SMPGD" is a borehole.
    EXPECT_NE(ObjectAs<TKClass_UGL_Borehole>(CreateClassByID(UGLModelClassIDs::Borehole).get()), nullptr);
}

TEST_F(UGLStartTest, StartupStepsInstallThePreparationForDrawing)
{
    TKStartupStepsScope scope;
    RegisterLayersStartupSteps(scope.Steps());
    EXPECT_TRUE(scope.Steps().StepNames().contains(u"layer-description classes"_s));
    // Emptying the slot first ensures that the service found next comes from
    // InstallLayersServices. The former one is kept to be put back.
    IKolvexLayerDescriptionGraphics* previous = InstallKolvexLayerDescriptionGraphics(nullptr);
    InstallLayersServices();
    EXPECT_NE(KolvexLayerDescriptionGraphics(), nullptr);
    RemoveLayersServices();
    EXPECT_EQ(KolvexLayerDescriptionGraphics(), nullptr);
    // Another installation is left alone.
    InstallKolvexLayerDescriptionGraphics(previous);
    // Removal clears the slot only when it holds the layers' own service, so the restored one must
    // survive, and the test leaves the slot as it found it.
    RemoveLayersServices();
    EXPECT_EQ(KolvexLayerDescriptionGraphics(), previous);
}

} // namespace
} // namespace LayersStart_test
