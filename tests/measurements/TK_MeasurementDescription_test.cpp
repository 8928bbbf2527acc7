#include "measurements/TK_MeasurementDescription.h"

#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "tests/support/MessagesFixture.h"

#include <gtest/gtest.h>

namespace TK_MeasurementDescription_test {
namespace {

class MeasurementDescriptionTest : public MessagesFixture {
protected:
    void RegisterClasses() override
    {
        RegisterStreamClasses();
        RegisterMeasurementsModelClasses();
    }
};

TEST_F(MeasurementDescriptionTest, ClassesAreRegisteredUnderTheIdsOfTheClassIdTable)
{
    for (const TK_KolvexClass& cls : MeasurementsModelClasses()) {
        SCOPED_TRACE(cls->ClassName().toStdString());
        const quint16 id = KolvexClassIDOf(cls->ClassName());
        ASSERT_NE(id, 0);
        TKOwned<TK_Kolvex> created = CreateClassByID(id);
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(created->ClassType(), cls.Descriptor());
    }
    EXPECT_EQ(KolvexClassIDOf(QStringLiteral("TKClass_MeasurementDescription")), MeasurementDescriptionClassID);
}

} // namespace
} // namespace TK_MeasurementDescription_test
