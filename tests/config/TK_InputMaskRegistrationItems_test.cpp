/*
 * Checks how the type of an input mask is converted to and from the option number of the previous
 * version, how mask registration items are stored and copied, and how an installed service
 * supplies registrations. The two conversions are tested from both sides, including the one pair
 * that does not come back unchanged. In the last test, fakes stand in for the service and its
 * registrations, and a count of live fakes shows that each TKClass_ObjectTypeDefinition creates a
 * registration with itself and frees it at its end.
 */
#include "config/TK_InputMaskRegistrationItems.h"

#include "config/KolvexConfigServices.h"
#include "config/TK_ObjectType.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexStream.h"
#include "tables/TK_TableStructures.h"
#include "tests/config/ObjectTypes_fixture.h"

#include <gtest/gtest.h>

namespace TK_InputMaskRegistrationItems_test {
namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

class InputMaskRegistrationItemsTest : public ObjectTypesFixture {};

TEST_F(InputMaskRegistrationItemsTest, PreviousVersionOptionsGiveTheMaskType)
{
    // The old number holds the type in its low part and this one bit for "secondary".
    constexpr qint32 secondary = TKClass_InputMaskRegistrationItem::OldSecondaryMaskBit;
    const struct {
        qint32 Options;
        TKolvexMaskType Type;
        bool Secondary;
    } cases[] = {
        {1, kmaskt_GeneralData, false},
        {0, kmaskt_GeneralData, false},
        {2, kmaskt_LayerData, false},
        {2 | secondary, kmaskt_SubLayerData, false},   // a secondary layer mask is a sub-layer mask
        {3, kmaskt_FilterData, false},
        {3 | secondary, kmaskt_FilterData, true},
        {4, kmaskt_GeneralDataWellDesign, false},
        {5, kmaskt_GeneralDataLayerData, false},
        {6, kmaskt_GridData, false},
        {7, kmaskt_GraphicAttributes, false},
        {8, kmaskt_Documents, false},
        {9, kmaskt_GeneralDataDataSequence, false},
        {10, kmaskt_GeneralDataPumpTest, false},
        {11, kmaskt_GeneralData, false},
        {1 | secondary, kmaskt_GeneralData, true},
        {secondary, kmaskt_GeneralData, true},
        {0x200 | 2, kmaskt_GeneralData, false},         // other bits are no known type
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Options);
        // Both start with values the first rows do not expect, so an output that the function left
        // unset would show up.
        TKolvexMaskType type = kmaskt_Documents;
        bool isSecondary = true;
        TKClass_InputMaskRegistrationItem::MaskTypeFromOldOptions(c.Options, type, isSecondary);
        EXPECT_EQ(type, c.Type);
        EXPECT_EQ(isSecondary, c.Secondary);
    }
}

TEST_F(InputMaskRegistrationItemsTest, MaskTypesGiveThePreviousVersionOptions)
{
    constexpr qint32 secondary = TKClass_InputMaskRegistrationItem::OldSecondaryMaskBit;
    // Indexed by the value of TKolvexMaskType, so a change in the order of that enum has to be
    // repeated here. Position 6, the sub-layer mask, is the layer number 2 with the secondary bit.
    const qint32 expected[KolvexMaskTypeCount] = {1, 4, 5, 9, 10, 2, 2 | secondary, 3, 6, 7, 8};
    for (int type = 0; type < KolvexMaskTypeCount; ++type) {
        SCOPED_TRACE(type);
        const auto maskType = TKolvexMaskType(type);
        EXPECT_EQ(TKClass_InputMaskRegistrationItem::OldOptionsFromMaskType(maskType, false), expected[type]);
        // For a sub-layer mask the bit is set already, so secondary or not gives the same number.
        EXPECT_EQ(TKClass_InputMaskRegistrationItem::OldOptionsFromMaskType(maskType, true), expected[type] | secondary);
        // And back again.
        for (const bool isSecondary : {false, true}) {
            TKolvexMaskType back = kmaskt_GeneralData;
            bool backSecondary = false;
            TKClass_InputMaskRegistrationItem::MaskTypeFromOldOptions(
                TKClass_InputMaskRegistrationItem::OldOptionsFromMaskType(maskType, isSecondary), back, backSecondary);
            // A secondary layer-data mask has the old form of a sub-layer mask.
            const bool layer = maskType == kmaskt_LayerData || maskType == kmaskt_SubLayerData;
            // A secondary layer mask is written as 2 with the bit and read back as a sub-layer
            // mask that is not secondary. A secondary filter mask, 3 with the bit, comes back as
            // it was.
            EXPECT_EQ(back, maskType == kmaskt_LayerData && isSecondary ? kmaskt_SubLayerData : maskType);
            EXPECT_EQ(backSecondary, isSecondary && !layer);
        }
    }
}

TEST_F(InputMaskRegistrationItemsTest, ItemsAndTheTenTypeNames)
{
    auto item = TK_Kolvex::CreateRoot<TKClass_InputMaskRegistrationItem>();
    EXPECT_EQ(item->MaskType(), kmaskt_GeneralData);
    EXPECT_FALSE(item->SecondaryMask());
    item->SetMaskDescriptor(Q("BH_MASK"));
    item->SetMaskName(Q("Borehole mask"));
    item->SetMaskType(kmaskt_FilterData);
    item->SetSecondaryMask(true);
    EXPECT_EQ(item->UserClassName(), Q("Borehole mask"));
    EXPECT_EQ(item->ClassImageIndex(), 107);
    TKolvexStream stream;
    item->SaveKolvexClassToStream(&stream);
    // Loading reads from the current position, which saving has left at the end.
    stream.SetPosition(0);
    auto loaded = TK_Kolvex::CreateRoot<TKClass_InputMaskRegistrationItem>();
    loaded->LoadKolvexClassFromStream(&stream);
    EXPECT_EQ(loaded->MaskDescriptor(), Q("BH_MASK"));
    EXPECT_EQ(loaded->MaskType(), kmaskt_FilterData) << "a loaded type is not reset";
    EXPECT_TRUE(loaded->SecondaryMask());

    auto items = TK_Kolvex::CreateRoot<TKClass_InputMaskRegistrationItems>();
    EXPECT_EQ(items->UserClassName(), Q("Input forms"));
    // The collection takes a copy, so item stays with the test.
    items->AddClassCopyToCollection(item.get());
    EXPECT_EQ(items->RegistrationItem(0)->MaskName(), Q("Borehole mask"));

    TStringList names;
    // Must be gone afterwards: the list is emptied before it is filled.
    names.Add(Q("stale"));
    GetMaskTypeNamesAsList(names);
    EXPECT_EQ(names.Text(), Q("General data\r\nWell design data\r\nLayer data\r\nData sequences\r\nPumping values\r\n"
                              "Layer data\r\nSublayer description\r\nFilter information\r\n???\r\nGraphic attributes\r\n"
                              "Documents\r\n"));
    EXPECT_EQ(names.Count(), KolvexMaskTypeCount);
}

// A registration of the project layer, as the service creates it.
class FakeRegistration final : public IKolvexInputMaskRegistration {
public:
    FakeRegistration()
        : Items(TK_Kolvex::CreateRoot<TKClass_InputMaskRegistrationItems>())
    {
        ++Alive;
    }
    ~FakeRegistration() override { --Alive; }
    TKClass_InputMaskRegistrationItems* GetRegistrationItems() const override { return Items.get(); }
    TKOwned<TKClass_InputMaskRegistrationItems> Items;
    // Goes up in the constructor and down in the destructor, so a registration that is leaked or
    // freed too early changes the count.
    static int Alive;
};
int FakeRegistration::Alive = 0;

class FakeService final : public IKolvexInputMaskRegistrationService {
public:
    TKolvexInputMaskRegistrationPtr CreateInputMaskRegistration() override
    {
        // Ownership passes to the caller through the returned pointer, while the global
        // registration below stays with the service.
        return TKolvexInputMaskRegistrationPtr(new FakeRegistration());
    }
    IKolvexInputMaskRegistration* GlobalInputMaskRegistration() override { return &Global; }
    FakeRegistration Global;
};

TEST_F(InputMaskRegistrationItemsTest, TheServiceCreatesRegistrationsAndGivesTheGlobalOne)
{
    EXPECT_EQ(CreateKolvexInputMaskRegistration(), nullptr) << "none without a service";
    EXPECT_EQ(KolvexInputMaskRegistration(), nullptr);
    {
        // Without a service the holder still works: it has its definitions, just no registration.
        auto holder = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinition>();
        EXPECT_EQ(holder->MSKReg(), nullptr);
        EXPECT_EQ(holder->DictionaryRegistration(), nullptr) << "the dictionary classes are not registered here";
        EXPECT_NE(holder->GetObjectTypeDefinitions(), nullptr);
    }
    FakeService service;
    // Returns the service installed before, here none.
    EXPECT_EQ(InstallKolvexInputMaskRegistrationService(&service), nullptr);
    EXPECT_EQ(KolvexInputMaskRegistration(), &service.Global);
    // Taken after the service exists, because its Global member is counted too.
    const int before = FakeRegistration::Alive;
    {
        auto holder = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinition>();
        ASSERT_NE(holder->MSKReg(), nullptr) << "created with the holder";
        EXPECT_EQ(FakeRegistration::Alive, before + 1);
        EXPECT_EQ(holder->UserClassName(), Q("Object type definitions"));
        EXPECT_EQ(holder->ClassImageIndex(), 462);
        BuildSampleDefinitions(*holder->GetObjectTypeDefinitions());
        // The copy brings its own registration from the service but takes over the three sample
        // object types.
        TKOwned<TK_Kolvex> copy = holder->CreateCopy();
        auto* copied = static_cast<TKClass_ObjectTypeDefinition*>(copy.get());
        EXPECT_EQ(copied->GetObjectTypeDefinitions()->ObjectTypeCount(), 3);
        EXPECT_NE(copied->MSKReg(), holder->MSKReg()) << "each holder its own registration";
    }
    EXPECT_EQ(FakeRegistration::Alive, before) << "freed with the holders";
    // Uninstalled while service is still alive; otherwise the global pointer would outlive this
    // local object and reach into later tests.
    EXPECT_EQ(InstallKolvexInputMaskRegistrationService(nullptr), &service);
}

} // namespace
} // namespace TK_InputMaskRegistrationItems_test
