// Validation of the layers, sub-layers and ground types of a configurable layer description, and
// the ground-type switch with its loss warning.

#include "layers/TK_UGL_Borehole.h"
#include "layers/TK_UGL_Description.h"
#include "layers/TK_UGL_GroundType.h"
#include "layers/TK_UGL_GroundTypes.h"
#include "layers/TK_UGL_Layer.h"
#include "layers/TK_UGL_LayerData.h"
#include "layers/TK_UGL_Layers.h"
#include "layers/TK_UGL_Properties.h"
#include "layers/TK_UGL_Property.h"
#include "layers/TK_UGL_Sample.h"
#include "layers/TK_UGL_SubLayer.h"
#include "layers/TK_UGL_SubLayers.h"
#include "tests/layers/UGL_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace UGL_Validation_test {
namespace {

// Validates single layers, sub-layers and ground types of a small borehole and checks the switch
// between ground types and the number of ground types an interbedding needs. Build makes a valid
// borehole, a test changes one thing in it, and check returns the resulting message, which is
// empty when the object passes. The layer and sub-layer tests call Build before each case, so that
// a change cannot reach the next one. Validation stops at its first failure, and some cases break
// two rules at once to pin down the order. This message is shared by layers and sub-layers whose
// user text no longer fits the data.
const QString kChanged = u"Layer data have been changed. Please correct the user-specified description or click the "
                         "'Generate layer description' button.\r\n\r\nTo keep the existing user-specified layer "
                         "description click the 'Layer description checked' button."_s;

// The members are public because the case lambdas reach them through a UGLValidationTest
// reference, which protected access would not allow from the test classes derived from it.
class UGLValidationTest : public UGLFixture {
public:
    void SetUp() override
    {
        UGLFixture::SetUp();
        Build();
    }

    // A borehole of two layers, 0-2 m and 2-4 m, both of Sand; a sub-layer of Sand at 3 m in
    // the second.
    void Build()
    {
        // Replacing the borehole makes the pointers of the former one invalid, so First, Second
        // and Sub are set anew below. Code that runs after Build has to read them again.
        Borehole = NewBorehole();
        First = AddLayer(*Borehole, 2.0, 1);
        // Property 12 is Grain, which a main layer of this ground type must have. Without it the
        // unchanged borehole would already fail.
        SetValue(*First->GetUGL_Description()->MainGroundType(), 12, u"S"_s);
        Second = AddLayer(*Borehole, 4.0, 1);
        SetValue(*Second->GetUGL_Description()->MainGroundType(), 12, u"G"_s);
        Sub = AddSubLayer(*Second);
        Sub->SetTop(3.0);
        Sub->SetHasTop(true);
        // Grain is left out here, since it is not required in a sub-layer.
        SetGroundType(*Sub->GetUGL_Description()->MainGroundType(), 1);
    }

    // The message of a failed check, empty when it passes.
    static QString check(TK_Kolvex& object)
    {
        // A fresh info for each check, so that no message is carried over. The return value,
        // IsValid and the message must agree with each other, whatever the outcome.
        TTK_ValidInfo info;
        const bool valid = object.ClassIsValid(info);
        EXPECT_EQ(valid, info.IsValid);
        EXPECT_EQ(valid, info.ErrorMessage.isEmpty()) << info.ErrorMessage.toStdString();
        return info.ErrorMessage;
    }

    TKOwned<TKClass_UGL_Borehole> Borehole;
    TKClass_UGL_Layer* First = nullptr;
    TKClass_UGL_Layer* Second = nullptr;
    TKClass_UGL_SubLayer* Sub = nullptr;
};

// The changes go to the second layer, whose top is the bottom of the first, 2.0. That makes the
// comparison with the previous layer possible.
TEST_F(UGLValidationTest, MainLayerStopsAtTheFirstFailure)
{
    struct Case {
        const char* Name;
        std::function<void(UGLValidationTest&)> Change;
        QString Message;
    };
    // A bottom of 0.0 also lies above the top of 2.0, yet the zero message is expected: that check
    // comes before the comparison with the previous layer. A bottom equal to the top, 2.0, is
    // refused just like one above it.
    const Case cases[] = {
        {"valid", [](UGLValidationTest&) {}, QString()},
        {"bottom zero", [](UGLValidationTest& t) { t.Second->SetBottom(0.0); }, u"The selected depth may not be zero."_s},
        {"bottom zero before all else",
         [](UGLValidationTest& t) {
             // 1e-13 counts as zero, so the check works with a tolerance. The interbedding code is
             // broken as well, and the depth message must still win.
             t.Second->SetBottom(1e-13);
             t.Second->GetUGL_Description()->SetInterbeddingCode(QString());
         },
         u"The selected depth may not be zero."_s},
        {"bottom at the top", [](UGLValidationTest& t) { t.Second->SetBottom(2.0); },
         u"Depth must be greater than in the previous layer!"_s},
        {"bottom above the top", [](UGLValidationTest& t) { t.Second->SetBottom(1.0); },
         u"Depth must be greater than in the previous layer!"_s},
        {"unknown interbedding code", [](UGLValidationTest& t) { t.Second->GetUGL_Description()->SetInterbeddingCode(u"zz"_s); },
         u"The code for this kind of interbedding is invalid!"_s},
        {"empty interbedding code", [](UGLValidationTest& t) { t.Second->GetUGL_Description()->SetInterbeddingCode(QString()); },
         u"The code for this kind of interbedding is invalid!"_s},
        {"known interbedding code", [](UGLValidationTest& t) { t.Second->GetUGL_Description()->SetInterbeddingCode(u"x"_s); },
         QString()},
        {"user text after a change",
         [](UGLValidationTest& t) {
             t.Second->SetUserDescription(true);
             // Setting a user text alone is valid, as the last case shows. It is this call that
             // notices the data behind the text have changed, so it has to follow
             // SetUserDescription.
             t.Second->CheckAutoCalcDescription();
         },
         kChanged},
        {"user text without a change", [](UGLValidationTest& t) { t.Second->SetUserDescription(true); }, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Build();
        // The lambda gets the whole fixture and not a layer, so it finds the layer that Build has
        // just made.
        c.Change(*this);
        EXPECT_EQ(check(*Second), c.Message);
    }
}

// Depths of sample layers count from the sample's top, so the limit for the sample 1.0-1.5 is its
// length of 0.5 and not its bottom of 1.5.
TEST_F(UGLValidationTest, SampleLayerStaysInsideItsSample)
{
    TKClass_UGL_Sample* sample = AddSample(*Borehole, u"AB12340007PRB001"_s, 1.0, 1.5);
    TKClass_UGL_Layer* layer = AddSampleLayer(*sample, 0.5, 1);
    EXPECT_EQ(check(*layer), QString());
    // Exactly 0.5 has passed; a ten-millionth more is already too deep, so any tolerance has to be
    // smaller than that.
    layer->SetBottom(0.5000001);
    EXPECT_EQ(check(*layer), u"The selected depth is higher than the length of the sample."_s);
}

TEST_F(UGLValidationTest, SubLayerStopsAtTheFirstFailure)
{
    struct Case {
        const char* Name;
        std::function<void(TKClass_UGL_SubLayer&)> Change;
        QString Message;
    };
    const QString outside = u"The depth is not within the defined layer."_s;
    const Case cases[] = {
        {"at a depth", [](TKClass_UGL_SubLayer&) {}, QString()},
        {"at the main layer's top", [](TKClass_UGL_SubLayer& s) { s.SetTop(2.0); }, QString()},
        {"at a depth without one", [](TKClass_UGL_SubLayer& s) { s.SetHasTop(false); }, u"The depth has to be entered!"_s},
        {"to above from",
         [](TKClass_UGL_SubLayer& s) {
             // The top stays at 3.0 from Build, so a bottom of 3.0 is equal to it, and equal is
             // not enough.
             s.SetAtDepth(false);
             s.SetBottom(3.0);
             s.SetHasBottom(true);
         },
         u"The depth in field <to> must be greater than in the previous field <from> ."_s},
        {"from above the main layer", [](TKClass_UGL_SubLayer& s) { s.SetTop(1.9); }, outside},
        {"to below the main layer",
         [](TKClass_UGL_SubLayer& s) {
             // Without a top just the bottom is left to be judged: 4.1 lies below the main layer's
             // end at 4.0.
             s.SetAtDepth(false);
             s.SetHasTop(false);
             s.SetBottom(4.1);
             s.SetHasBottom(true);
         },
         outside},
        {"only to, inside",
         [](TKClass_UGL_SubLayer& s) {
             // Once the sub-layer is not at a single depth, the top may be missing. The bottom of
             // 4.0 lies exactly on the limit and passes.
             s.SetAtDepth(false);
             s.SetHasTop(false);
             s.SetBottom(4.0);
             s.SetHasBottom(true);
         },
         QString()},
        {"unknown interbedding code", [](TKClass_UGL_SubLayer& s) { s.GetUGL_Description()->SetInterbeddingCode(u"zz"_s); },
         u"The code for this kind of interbedding is invalid!"_s},
        {"user text after a change",
         [](TKClass_UGL_SubLayer& s) {
             s.SetUserDescription(true);
             s.CheckAutoCalcDescription();
         },
         kChanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Build();
        // Sub is read after Build, so the change goes to the new sub-layer.
        c.Change(*Sub);
        EXPECT_EQ(check(*Sub), c.Message);
    }
}

// The same ground type objects serve all cases here, so each case sets the type and both values
// itself.
TEST_F(UGLValidationTest, GroundTypeChecksTypeCodesAndRequiredValues)
{
    TKClass_UGL_GroundType* main = First->GetUGL_Description()->MainGroundType();
    TKClass_UGL_GroundType* inSub = Sub->GetUGL_Description()->MainGroundType();
    const QString required = u"The property 'Grain' is required and has to be entered!"_s;
    struct Case {
        const char* Name;
        TKClass_UGL_GroundType* Type;
        quint16 Id;
        QString Grain;
        QString Colour;
        bool Valid;
        QString Message;   // when not valid and known
    };
    // Grain may hold several codes separated by commas, as in "S,u". The same empty Grain fails in
    // the main layer and passes in the sub-layer, so the rule depends on where the ground type
    // belongs.
    const Case cases[] = {
        {"no ground type", main, 0, u"S"_s, QString(), false, u"Choose a ground type."_s},
        {"unknown ground type", main, 9, u"S"_s, QString(), false, u"Choose a ground type."_s},
        {"valid codes", main, 1, u"S,u"_s, QString(), true, QString()},
        {"required in a main layer", main, 1, QString(), QString(), false, required},
        {"not required in a sub-layer", inSub, 1, QString(), QString(), true, QString()},
        {"unknown code", main, 1, u"Q"_s, QString(), false, QString()},
        // The colour's dictionary is not registered: its value is not checked.
        {"unchecked dictionary", main, 1, u"S"_s, u"any text"_s, true, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Type->SetGroundTypeId(1);
        SetValue(*c.Type, 12, c.Grain);
        SetValue(*c.Type, 14, c.Colour);
        // The id of the case comes last, after the values were set under type 1. With ids 0 and 9
        // the Grain is a valid code, so the failure is due to the type alone.
        c.Type->SetGroundTypeId(c.Id);
        TTK_ValidInfo info;
        EXPECT_EQ(c.Type->ClassIsValid(info), c.Valid);
        EXPECT_EQ(info.IsValid, c.Valid);
        EXPECT_EQ(info.ErrorMessage.isEmpty(), c.Valid);
        // For the unknown code the exact wording is not compared; the checks above still demand a
        // failure with some message.
        if (!c.Message.isEmpty()) {
            EXPECT_EQ(info.ErrorMessage, c.Message);
        }
    }
    // The whole description is checked from the borehole down.
    SetValue(*main, 12, QString());
    TTK_ValidInfo info;
    EXPECT_FALSE(Borehole->CheckClassValid(info, true));
    EXPECT_EQ(info.ErrorMessage, required);
}

// CheckLooseProperties only reports which filled values a new type would lose;
// PrepareNeededProperties changes the list of properties.
TEST_F(UGLValidationTest, SwitchingGroundTypesWarnsOfLostValues)
{
    TKClass_UGL_GroundType* sand = First->GetUGL_Description()->MainGroundType();
    SetValue(*sand, 13, u"moist"_s);
    // Filled beforehand to show that the call empties the list instead of adding to it.
    QString names = u"old"_s;
    // Clay links 13 and 12: nothing with a value is lost.
    EXPECT_FALSE(sand->CheckLooseProperties(2, names));
    EXPECT_TRUE(names.isEmpty());
    SetValue(*sand, 14, u"red"_s);
    EXPECT_TRUE(sand->CheckLooseProperties(2, names));
    // Each name is followed by a line break, the last one too. Remark has a value as well but is
    // not listed, because type 2 keeps it.
    EXPECT_EQ(names, u"Colour\r\n"_s);
    // A missing ground type keeps nothing.
    EXPECT_TRUE(sand->CheckLooseProperties(9, names));
    // With no type 9 to link anything, the three filled properties are all reported, in the order
    // of their ids 12, 13 and 14.
    EXPECT_EQ(names, u"Grain\r\nRemark\r\nColour\r\n"_s);
    // Changing to the type it already has loses nothing.
    EXPECT_FALSE(sand->CheckLooseProperties(1, names));

    auto ids = [](const TKClass_UGL_GroundType& type) {
        QStringList list;
        const TKClass_UGL_Properties* properties = type.GetUGL_Properties();
        for (qsizetype i = 0; i < properties->Count(); ++i)
            list << QString::number(properties->Property(i)->PropertyId()) + u'=' + properties->Property(i)->PropertyValue();
        return list.join(u' ');
    };
    // With false a property that type 2 does not link is kept with its value; with true, below, it
    // is removed.
    sand->PrepareNeededProperties(2, false);
    EXPECT_EQ(ids(*sand), u"12=S 13=moist 14=red"_s);
    sand->PrepareNeededProperties(2, true);
    EXPECT_EQ(ids(*sand), u"12=S 13=moist"_s);
    sand->SetGroundTypeId(2);
    sand->PrepareNeededProperties(1, false);
    // Property 14 is created again because type 1 needs it, but empty: "red" was lost when the
    // property was removed.
    EXPECT_EQ(ids(*sand), u"12=S 13=moist 14="_s);

    TKClass_UGL_GroundType* none = Sub->GetUGL_Description()->GetUGL_GroundTypes()->AddGroundType();
    // A new ground type without properties has nothing to lose, and asking does not create any.
    EXPECT_FALSE(none->CheckLooseProperties(2, names));
    EXPECT_EQ(none->GetUGL_Properties()->Count(), 0);
}

// CheckGroundTypeCount adjusts the list after the code has been set; setting the code alone is not
// relied on to do so.
TEST_F(UGLValidationTest, InterbeddingDecidesTheNumberOfGroundTypes)
{
    TKClass_UGL_Description* description = First->GetUGL_Description();
    TKClass_UGL_GroundTypes* types = description->GetUGL_GroundTypes();
    EXPECT_EQ(types->Count(), 1);
    TKClass_UGL_GroundType* main = description->MainGroundType();
    description->SetInterbeddingCode(u"w"_s);
    description->CheckGroundTypeCount();
    // An interbedding needs two ground types, so one is added behind the existing one, which stays
    // the main type.
    EXPECT_EQ(types->Count(), 2);
    EXPECT_EQ(description->MainGroundType(), main);
    types->AddGroundType();
    description->CheckGroundTypeCount();
    // Two is a minimum: a third ground type is left in place.
    EXPECT_EQ(types->Count(), 3);
    description->SetInterbeddingCode(u"no"_s);
    description->CheckGroundTypeCount();
    // Without interbedding the list is cut to one from the end, so the first entry survives as the
    // same object.
    ASSERT_EQ(types->Count(), 1);
    EXPECT_EQ(description->MainGroundType(), main);
    types->FreeAll();
    // An empty list has no main type, so callers have to expect null until CheckGroundTypeCount
    // has added one.
    EXPECT_EQ(description->MainGroundType(), nullptr);
    description->CheckGroundTypeCount();
    EXPECT_EQ(types->Count(), 1);
    // "No" is a code, not the literal.
    description->SetInterbeddingCode(u"No"_s);
    // The comparison with "no" is case-sensitive, so "No" counts as an interbedding.
    EXPECT_TRUE(description->IsInterbedded());

    description->ClassValue = u"12.0000"_s;
    // The legend number is the part before the point without trailing spaces, so "7 .5" below
    // gives "7". Without a point, as in "12", the result is empty.
    EXPECT_EQ(description->AGSLegendNumber(), u"12"_s);
    description->ClassValue = u"7 .5"_s;
    EXPECT_EQ(description->AGSLegendNumber(), u"7"_s);
    description->ClassValue = u"12"_s;
    EXPECT_EQ(description->AGSLegendNumber(), QString());
}

} // namespace
} // namespace UGL_Validation_test
