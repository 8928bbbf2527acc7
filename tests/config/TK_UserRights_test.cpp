#include "config/TK_UserRights.h"

#include "config/TK_KolvexObjectParams.h"
#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexStream.h"
#include "tests/config/ObjectTypes_fixture.h"

#include <gtest/gtest.h>

namespace TK_UserRights_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

class UserRightsTest : public ObjectTypesFixture {
protected:
    static TKolvexUserRight Right(qint32 type, const char* value, const char* selector = "")
    {
        TKolvexUserRight right;
        right.Number1 = 7;
        right.Text2 = Q("ALLUSERS");
        right.RightType = type;
        right.Number4 = -2;
        right.Value = Q(value);
        right.Text6 = Q("six");
        right.Selector = Q(selector);
        return right;
    }
};

TEST_F(UserRightsTest, ValuesByTextAndByType)
{
    auto rights = TK_Kolvex::CreateRoot<TKClass_UserRights>();
    rights->AppendRight(Right(2, " 5"));
    rights->AppendRight(Right(1, "LOCHEAD=16", "Group"));
    rights->AppendRight(Right(2, "5"));
    rights->AppendRight(Right(9, "12"));
    struct Case {
        qint32 Value;
        bool Expected;
    };
    const Case cases[] = {{5, true}, {12, true}, {-5, false}, {16, false}, {0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(rights->HasRightVal(c.Value), c.Expected) << c.Value;
    rights->UserRight(2)->SetValue(Q("6"));
    EXPECT_FALSE(rights->HasRightVal(5)) << "\" 5\" is not \"5\"";
    EXPECT_EQ(rights->GetValByTyp(2), Q(" 5")) << "the first of the type";
    EXPECT_EQ(rights->GetValByTyp(1), Q("LOCHEAD=16"));
    EXPECT_TRUE(rights->GetValByTyp(4).isEmpty());
}

TEST_F(UserRightsTest, TheRightsListOfTheDatabaseLayer)
{
    TKOwned<TKClass_UserRights> owned = TK_Kolvex::CreateRoot<TKClass_UserRights>();
    IKolvexUserRights& rights = *owned;
    rights.AppendRight(Right(1, "BH_HEAD=48", "Query=Q1"));
    rights.AppendRight(Right(3, "x"));
    ASSERT_EQ(rights.Count(), 2);
    const TKolvexUserRight first = rights.Right(0);
    EXPECT_EQ(first.Number1, 7);
    EXPECT_EQ(first.Text2, Q("ALLUSERS"));
    EXPECT_EQ(first.RightType, 1);
    EXPECT_EQ(first.Number4, -2);
    EXPECT_EQ(first.Value, Q("BH_HEAD=48"));
    EXPECT_EQ(first.Text6, Q("six"));
    EXPECT_EQ(first.Selector, Q("Query=Q1"));
    EXPECT_THROW(rights.Right(2), std::exception) << "outside the list";

    // Stored and read back as a class stream with the seven columns.
    TKolvexStream stream;
    owned->SaveKolvexClassToStream(&stream);
    stream.SetPosition(0);
    auto loaded = TK_Kolvex::CreateRoot<TKClass_UserRights>();
    loaded->LoadKolvexClassFromStream(&stream);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(owned.get()));
    EXPECT_EQ(loaded->Right(0).Selector, Q("Query=Q1"));
    rights.Clear();
    EXPECT_EQ(rights.Count(), 0);

    TKolvexUserRightsPtr released(owned.release());  // freed through Release
    EXPECT_EQ(released->Count(), 0);
}

TEST_F(UserRightsTest, ObjectParametersStartMetric)
{
    auto params = TK_Kolvex::CreateRoot<TKClass_KolvexObjectParams>();
    EXPECT_EQ(params->GetObjectTypeUnits(), tkotu_metric);
    EXPECT_EQ(params->GetPVByte(TKClass_KolvexObjectParams::PropObjectTypeUnits), 0);
    params->SetProjectID(Q("PRJ001"));
    params->SetLOCID(4000000000u);
    params->SetINVID(Q("PRJ0010012BOH000"));
    params->SetObjectTypeUnits(tkotu_imperial);
    TKolvexStream stream;
    params->SaveKolvexClassToStream(&stream);
    stream.SetPosition(0);
    auto loaded = TK_Kolvex::CreateRoot<TKClass_KolvexObjectParams>();
    loaded->LoadKolvexClassFromStream(&stream);
    EXPECT_EQ(loaded->ProjectID(), Q("PRJ001"));
    EXPECT_EQ(loaded->LOCID(), 4000000000u);
    EXPECT_EQ(loaded->INVID(), Q("PRJ0010012BOH000"));
    EXPECT_EQ(loaded->GetObjectTypeUnits(), tkotu_imperial) << "a loaded unit system is not reset";
}

TEST_F(UserRightsTest, TheClassesAreRegisteredUnderTheirIds)
{
    const struct {
        quint16 Id;
        const char* Name;
    } classes[] = {
        {347, "TKClass_KolvexObjectParams"},      {421, "TKClass_UserRight"},
        {422, "TKClass_UserRights"},              {816, "TKClass_ObjectTypeVar"},
        {817, "TKClass_ObjectTypeVars"},          {818, "TKClass_ObjectType"},
        {819, "TKClass_ObjectTypes"},             {934, "TKClass_InputMaskRegistrationItem"},
        {935, "TKClass_InputMaskRegistrationItems"}, {951, "TKClass_ObjectTypeDefinitions"},
        {1256, "TKClass_ObjectTypeDefinition"},
    };
    for (const auto& c : classes) {
        const TK_KolvexClass cls = GetKolvexClass(c.Id);
        ASSERT_TRUE(cls) << c.Id;
        EXPECT_EQ(cls->ClassName(), Q(c.Name));
    }
}

} // namespace
} // namespace TK_UserRights_test
