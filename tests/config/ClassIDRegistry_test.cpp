#include "config/ClassIDRegistry.h"

#include "core/messages/KolvexMessages.h"
#include "core/messages/TK_SolutionDesign.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexCollection.h"
#include "core/model/TK_KolvexCompareResult.h"
#include "core/model/TK_KolvexStringList.h"
#include "tests/support/MessagesFixture.h"

namespace ClassIDRegistry_test {
namespace {

// The real class-id table, with the program's message tables loaded on top of it.
class ClassIDRegistryTest : public MessagesFixture {
protected:
    void RegisterClasses() override { RegisterStreamClasses(); }
};

TEST_F(ClassIDRegistryTest, MessageAndSolutionClassesHaveTheirIds)
{
    const struct {
        quint16 Id;
        TK_KolvexClass Class;
    } cases[] = {
        {207, TK_KolvexClass::Of<TKClass_IDList>()},
        {376, TK_KolvexClass::Of<TKClass_SolutionData>()},
        {377, TK_KolvexClass::Of<TKClass_SolutionDesign>()},
        {378, TK_KolvexClass::Of<TKClass_SolutionResources>()},
        {440, TK_KolvexClass::Of<TKClass_StringResourceEntry>()},
        {441, TK_KolvexClass::Of<TKClass_StringResources>()},
        {752, TK_KolvexClass::Of<TKClass_SolutionMethods>()},
        {236, TK_KolvexClass::Of<TKClass_StringList>()},
        {883, TK_KolvexClass::Of<TKClass_KolvexCollection>()},
        {927, TK_KolvexClass::Of<TKClass_String>()},
        {1169, TK_KolvexClass::Of<TKClass_KolvexCompareResult>()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetKolvexClass(c.Id).Descriptor(), c.Class.Descriptor()) << c.Id;
        EXPECT_EQ(GetKolvexClassGUID(c.Class->ClassName()), c.Id);
    }
    EXPECT_EQ(GetResMessage(3208), QStringLiteral("Class %s not found.")) << "the tables load under the real ids";
}

TEST_F(ClassIDRegistryTest, RegisteringTwiceRaises)
{
    EXPECT_ANY_THROW(RegisterStreamClasses());
}

} // namespace
} // namespace ClassIDRegistry_test
