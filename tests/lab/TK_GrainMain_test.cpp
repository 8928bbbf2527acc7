// The grain-size analysis: registered by the laboratory's start step and kept through the class
// XML of its record.

#include "lab/TK_GrainMain.h"

#include "config/ClassIDRegistry.h"
#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "lab/TK_DataEditNodeInfo.h"
#include "measurements/TK_MesdataInvidList.h"
#include "tests/support/MessagesFixture.h"

#include <gtest/gtest.h>

namespace TK_GrainMain_test {
namespace {

using namespace Qt::StringLiterals;

// Registers the classes through the laboratory's startup steps instead of calling a registration
// function, so the tests cover that route too.
class GrainMainTest : public MessagesFixture {
protected:
    void SetUp() override
    {
        MessagesFixture::SetUp();
        RegisterLabStartupSteps(FSteps);
        // The steps have to be entered in FSteps before Start runs them, and only up to the class
        // stage.
        FSteps.Start(kstp_Classes);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order: the steps stop while the base fixture is still in place.
        FSteps.Stop();
        MessagesFixture::TearDown();
    }
    TKStartupSteps FSteps;
};

TEST_F(GrainMainTest, TheStartStepRegistersTheAnalysisUnderItsId)
{
    EXPECT_EQ(KolvexClassIDOf(u"TKClass_GrainMain"_s), GrainMainClassID);
    EXPECT_EQ(GetKolvexClass(GrainMainClassID), TK_KolvexClass::Of<TKClass_GrainMain>());
}

TEST_F(GrainMainTest, TheSoilNameSurvivesTheClassXmlOfTheRecord)
{
    // The texts cover what XML can damage: markup characters and both kinds of quotes, a line
    // break and an empty name. A parser turns a literal CR LF into LF, so the carriage return
    // survives only if it is written in escaped form.
    for (const QString& soil : {u"Sand, gravelly"_s, u"Silt <clayey> & \"peat\" 'x'"_s, u"Fine sand\r\nwith gravel"_s,
                                QString()}) {
        SCOPED_TRACE(soil.toStdString());
        TKOwned<TKClass_GrainMain> analysis = TK_Kolvex::CreateRoot<TKClass_GrainMain>();
        analysis->SetSoilName(soil);
        EXPECT_EQ(analysis->GetPVString(7), soil) << "property 7 is the soil name";
        const QString xml = analysis->SaveToClassXMLString();
        // The editor and the charts read it back without knowing its class.
        TKOwned<TK_Kolvex> read = KolvexClassFromXMLText(xml);
        ASSERT_NE(read, nullptr) << xml.toStdString();
        // The reader returns the general base type, so the cast proves that the class was
        // recognised from the XML itself.
        auto* grain = dynamic_cast<TKClass_GrainMain*>(read.get());
        ASSERT_NE(grain, nullptr);
        EXPECT_EQ(grain->SoilName(), soil);
        EXPECT_TRUE(grain->Compare_ClassIdenticalWith(analysis.get()));
    }
}

} // namespace
} // namespace TK_GrainMain_test
