/*
 * Tests the angle parameter, whose drawing angles, frame class and frame handler depend on the
 * kind of object that owns it. Small owner classes are registered under the class ids the
 * parameter looks for, so its surroundings can be set up without real charts. Each check builds an
 * owner, hangs a new parameter in it and reads the results through a plain pointer that lives only
 * as long as that owner.
 */
#include "graphics/primitives/TK_AngleParam.h"

#include "core/model/TK_ClassRegistry.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/TK_SegmentDef.h"
#include "tests/graphics/primitives/Graphics_fixture.h"

#include <gtest/gtest.h>

namespace TK_AngleParam_test {
namespace {

// Defines an empty model class. Its constructor is protected, so objects are made through the
// TK_Kolvex creation functions.
#define KOLVEX_ANGLE_OWNER(Name)                                                                                      \
    class Name : public TK_Kolvex {                                                                                   \
        TK_DECLARE_CLASS(Name, TK_Kolvex)                                                                             \
    protected:                                                                                                        \
        Name() = default;                                                                                             \
    };

KOLVEX_ANGLE_OWNER(TKAngleStandIn_KDChartCircle)
KOLVEX_ANGLE_OWNER(TKAngleStandIn_DataSeqSerie)
KOLVEX_ANGLE_OWNER(TKAngleStandIn_GraphicElementar)

class AngleParamTest : public GraphicsFixture {
protected:
    void RegisterClasses() override
    {
        // The base registrations come first, then the owner classes. AngleIn finds an owner by its
        // id, so an id left out here could not be used there.
        GraphicsFixture::RegisterClasses();
        RegisterModelClass<TKAngleStandIn_KDChartCircle>(KDChartCircleClassID);
        RegisterModelClass<TKAngleStandIn_DataSeqSerie>(DataSeqSerieClassID);
        RegisterModelClass<TKAngleStandIn_GraphicElementar>(110);
    }

    // An angle parameter under a new owner of the class id (ident 1); the owner is kept.
    TKClass_AngleParam* AngleIn(quint16 ownerID)
    {
        // Assigning Owner drops the owner of the previous call together with its parameter, so a
        // pointer from an earlier call must not be used again.
        Owner = TK_Kolvex::CreateRoot(GetKolvexClass(ownerID));
        TKOwned<TKClass_AngleParam> angle = TK_Kolvex::CreateChild<TKClass_AngleParam>(Owner.get());
        // The plain pointer is taken before release() empties the holder; from then on the owner
        // holds the parameter.
        TKClass_AngleParam* result = angle.get();
        Owner->SetObject(1, angle.release());
        return result;
    }

    TKOwned<TK_Kolvex> Owner;
};

TEST_F(AngleParamTest, Defaults)
{
    TKOwned<TKClass_AngleParam> angle = TK_Kolvex::CreateRoot<TKClass_AngleParam>();
    EXPECT_EQ(angle->ZeroPosition(), 270);
    EXPECT_EQ(angle->GetDirection(), rot_negativ);
    EXPECT_TRUE(angle->Formula().isEmpty());
    EXPECT_TRUE(angle->Title().isEmpty());
    ASSERT_NE(angle->GetSegmentDef(), nullptr);
    EXPECT_EQ(angle->GetSegmentDef()->SortID, 0);
    EXPECT_EQ(angle->UserClassName(), QStringLiteral("Angle"));
    EXPECT_EQ(angle->ClassImageIndex(), 388);
    EXPECT_EQ(angle->HelpClassID(), 8647);
    EXPECT_FALSE(angle->IsCircleChart());
    angle->SetDirection(rot_positiv);
    // Read as a property, the direction is a plain byte, and rot_positiv has to stay 0 there.
    EXPECT_EQ(angle->GetPVByte(TKClass_AngleParam::PropDirection), 0);
}

TEST_F(AngleParamTest, DrawingAngles)
{
    struct Case {
        const char* Name;
        bool Circle;
        TRotationDir Direction;
        quint16 Zero;
        double Value;
        double ZeroAngle;
        double Angle;
    };
    // Outside a circle chart a positive direction keeps the sign and a negative one turns it;
    // inside, it is the other way round. The value takes the same sign and is added to the zero
    // angle: 270 and 90 with rot_negativ give -270 - 90 = -360, while 90 and 30 inside a circle
    // chart give 90 + 30 = 120. Results are not brought back into one turn, so 360 stays 360.
    const Case cases[] = {
        {"defaults outside a circle chart", false, rot_negativ, 270, 90, -270, -360},
        {"positive outside a circle chart", false, rot_positiv, 270, 90, 270, 360},
        {"positive inside a circle chart", true, rot_positiv, 90, 30, -90, -120},
        {"negative inside a circle chart", true, rot_negativ, 90, 30, 90, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TKClass_AngleParam* angle = AngleIn(c.Circle ? KDChartCircleClassID : DataSeqSerieClassID);
        EXPECT_EQ(angle->IsCircleChart(), c.Circle);
        angle->SetDirection(c.Direction);
        angle->SetZeroPosition(c.Zero);
        EXPECT_DOUBLE_EQ(angle->ZeroAngle(), c.ZeroAngle);
        EXPECT_DOUBLE_EQ(angle->Angle(c.Value), c.Angle);
    }
}

TEST_F(AngleParamTest, FrameAndFrameInfoByOwner)
{
    TKClass_AngleParam* inSeries = AngleIn(DataSeqSerieClassID);
    // In a data series the parameter is edited with a frame class of its own kind; elsewhere, as
    // under class 110 below, it names its own class.
    EXPECT_EQ(inSeries->GetFrameClass(nullptr), TK_KolvexClass::Of<TKFrame_DataSeqAngleParam>());
    EXPECT_EQ(inSeries->GetFrameInfoHandler(), inSeries) << "no graphic element above";
    TKClass_AngleParam* inElement = AngleIn(110);
    EXPECT_EQ(inElement->GetFrameClass(nullptr), TK_KolvexClass::Of<TKClass_AngleParam>());
    // Owner now holds the class 110 object made by the second AngleIn call, and that object takes
    // over as handler.
    EXPECT_EQ(inElement->GetFrameInfoHandler(), Owner.get());
}

} // namespace
} // namespace TK_AngleParam_test
