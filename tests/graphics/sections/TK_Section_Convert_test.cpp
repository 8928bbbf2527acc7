// A previous major version's document with a master section opens with the section converted.
#include "tests/graphics/sections/Sections_fixture.h"

#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_DrawRecords.h"
#include "core/legacy/KL3_SClasses.h"
#include "core/model/TK_KolvexCollection.h"
#include "db/project/TK_ProjectParams.h"
#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_ScaleParams.h"
#include "graphics/sections/TK_SectionParams.h"
#include "graphics/sections/TK_SectionScene.h"
#include "tests/core/legacy/KL3_Graphic_fixture.h"

#include <gtest/gtest.h>

namespace TK_Section_Convert_test {
namespace {

using namespace Qt::StringLiterals;

// Fixture for opening a document of the older format: on top of the section classes it makes the
// old stream classes known.
class SectionConvertTest : public SectionsFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, then the old collection, record and picture classes are
        // registered, so that all are known before a test loads an old file.
        SectionsFixture::SetUp();
        RegisterCollStreamClasses();
        RegisterOldStreamClasses();
        RegisterPictureStreamClasses();
    }
};

TEST_F(SectionConvertTest, TheOldMasterSectionConvertsIntoTheDocumentsSection)
{
    // The old file holds more fields with a higher value. The cut and hemisphere settings are
    // expected above 8 and the variable name above 10, so 8 lies below both limits and 15 above
    // both.
    for (int lo : {8, 15}) {
        SCOPED_TRACE(lo);
        const TKOwned<TKClass_Graphic> document = Loaded(OldGraphicFile(lo));
        // Points into the document, so the document has to outlive each use of the section and its
        // lists.
        auto* section = ObjectAs<TKClass_Section>(document->GetMasterCross());
        ASSERT_NE(section, nullptr);

        const TKClass_SectionObjects* objects = section->SectionObjects();
        ASSERT_EQ(objects->Count(), 2);
        QList<double> xs;
        for (qsizetype i = 0; i < objects->Count(); ++i) {
            EXPECT_EQ(objects->Object(i)->ProjectID(), u"P0001"_s);
            EXPECT_EQ(objects->Object(i)->LongName(), u"Bohrung 7"_s);
            xs << objects->Object(i)->XCoord();
        }
        // Sorted before comparing, because the order in which the objects arrive is not part of
        // what is checked.
        std::sort(xs.begin(), xs.end());
        EXPECT_EQ(xs, (QList<double>{10.0, 20.0}));

        // Both objects name the same project, which must be listed only once.
        ASSERT_EQ(section->ProjectList()->Count(), 1);
        EXPECT_EQ(section->ProjectList()->ProjectParams(0)->PrjID(), u"P0001"_s);
        EXPECT_EQ(section->ProjectList()->ProjectParams(0)->PrjName(), u"Deponie Nord"_s);

        const TKClass_SectionPoints* points = section->SectionPoints();
        ASSERT_EQ(points->Count(), 2);
        EXPECT_DOUBLE_EQ(points->Point(0)->XCoord(), 1000.0);
        EXPECT_DOUBLE_EQ(points->Point(0)->YCoord(), 2000.0);
        EXPECT_DOUBLE_EQ(points->Point(1)->XCoord(), 1001.0);
        EXPECT_EQ(points->Point(1)->LocationID(), 2);
        EXPECT_EQ(points->Point(1)->ProjectID(), u"P0001"_s);

        const TKClass_SectionParams* params = section->SectionParams();
        EXPECT_DOUBLE_EQ(params->HorizontalScale(), 250.0);
        EXPECT_DOUBLE_EQ(params->Meridian(), 9.0);
        EXPECT_EQ(params->GetScaleParams()->Scale(), 1000u);
        EXPECT_EQ(params->XPosition(), -100);
        EXPECT_EQ(params->YPosition(), 200);
        EXPECT_TRUE(params->KonfigurePage());
        EXPECT_FALSE(params->KonfigureProjection());
        EXPECT_TRUE(params->KonfigureLayers());
        EXPECT_EQ(params->CutAbsolute(), lo > 8);
        // A field the old file does not carry keeps its default: 0.0 for 8, but 123.5 for 15.
        EXPECT_DOUBLE_EQ(params->CutAbsoluteValue(), lo > 8 ? 123.5 : 0.0);
        EXPECT_EQ(params->SouthernHemisphere(), lo > 8);
        EXPECT_EQ(params->CalculateAbsoluteVar(), lo > 10 ? u"NN_VAR"_s : QString());
        // The old list replaces the four default scenes; its one scene is of a kind the old scene
        // lists cannot hold, so none is left.
        EXPECT_EQ(section->Scenes()->Count(), 0);
    }
}

} // namespace
} // namespace TK_Section_Convert_test
