/*
 * Attaches mask registration items to their editing frame and checks both directions: type, name
 * and descriptor appear in the controls, and a selection or typed text goes back into the item.
 * Attaching takes two steps, SetPropertyClassObject and then SetupEdits, and must not write to an
 * item. The last test checks that the start routine of the configuration frames registers this
 * frame for such items.
 */
#include "config/frames/TKFRM_InputMaskRegistrationItem.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_InputMaskRegistrationItems.h"
#include "config/frames/KolvexConfigFrames.h"
#include "core/messages/MessageText.h"
#include "tests/support/MessagesFixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtTest/QTest>

#include <memory>

namespace TKFRM_InputMaskRegistrationItem_test {
namespace {

class MaskRegistrationFrameTest : public MessagesFixture {
protected:
    void RegisterClasses() override { RegisterStreamClasses(); }
    void SetUp() override
    {
        // The base fixture provides messages and classes, so it runs before the frame is made;
        // TearDown goes the other way round.
        MessagesFixture::SetUp();
        Frame = std::make_unique<TKFRM_InputMaskRegistrationItem>(nullptr);
    }
    void TearDown() override
    {
        Frame.reset();
        MessagesFixture::TearDown();
    }
    // The descriptor is the name in upper case, Borehole giving BOREHOLE, so a frame that mixed up
    // the two edits would be noticed.
    static TKOwned<TKClass_InputMaskRegistrationItem> Item(const QString& name, TKolvexMaskType type)
    {
        auto item = TK_Kolvex::CreateRoot<TKClass_InputMaskRegistrationItem>();
        item->SetMaskName(name);
        item->SetMaskDescriptor(name.toUpper());
        item->SetMaskType(type);
        return item;
    }
    // The order matters: SetupEdits fills the controls from the item that was set just before.
    void Attach(TK_Kolvex* item)
    {
        Frame->SetPropertyClassObject(item, nullptr);
        Frame->SetupEdits();
    }

    std::unique_ptr<TKFRM_InputMaskRegistrationItem> Frame;
};

TEST_F(MaskRegistrationFrameTest, ListsElevenMaskTypesAndSelectsTheItemsOne)
{
    auto item = Item(QStringLiteral("Borehole"), kmaskt_GraphicAttributes);
    Attach(item.get());
    TKolvexCBDropDownList* types = Frame->MaskTypeList();
    ASSERT_EQ(types->count(), KolvexMaskTypeCount);
    // List lines are addressed by the enum values themselves. Grid data keeps its line but shows
    // question marks, so the lines after it don't shift.
    EXPECT_EQ(types->itemText(kmaskt_GridData), QStringLiteral("???"));
    EXPECT_EQ(types->itemText(kmaskt_GraphicAttributes), QStringLiteral("Graphic attributes"));
    EXPECT_EQ(types->itemText(kmaskt_Documents), MessageText(2857));
    EXPECT_EQ(types->currentIndex(), int(kmaskt_GraphicAttributes));
    EXPECT_EQ(Frame->DisplayNameEdit()->Text(), QStringLiteral("Borehole"));
    EXPECT_EQ(Frame->DescriptorEdit()->Text(), QStringLiteral("BOREHOLE"));
    EXPECT_EQ(Frame->findChild<TKolvexLabel*>(QStringLiteral("lbl_Opt"))->text(), QStringLiteral("Maskentyp:"));
    EXPECT_EQ(Frame->findChild<TKolvexLabel*>(QStringLiteral("lbl_DisplayName"))->text(), QStringLiteral("Display name:"));
    EXPECT_EQ(Frame->findChild<TKolvexLabel*>(QStringLiteral("lbl_Desc"))->text(), QStringLiteral("Descriptor:"));

    // Attaching again fills the list anew, still eleven lines.
    Attach(item.get());
    EXPECT_EQ(types->count(), KolvexMaskTypeCount);

    for (int line = 0; line < KolvexMaskTypeCount; ++line) {
        SCOPED_TRACE(line);
        types->setCurrentIndex(line);
        EXPECT_EQ(int(item->MaskType()), line);
    }
}

TEST_F(MaskRegistrationFrameTest, EditsWriteTheirPropertiesAndSetupWritesNothing)
{
    auto first = Item(QStringLiteral("First"), kmaskt_LayerData);
    auto second = Item(QStringLiteral("Second"), kmaskt_FilterData);
    Attach(first.get());
    // Attaching another item refills and selects in setup: the first item stays as it was.
    Attach(second.get());
    EXPECT_EQ(first->MaskType(), kmaskt_LayerData);
    EXPECT_EQ(first->MaskName(), QStringLiteral("First"));
    EXPECT_EQ(first->MaskDescriptor(), QStringLiteral("FIRST"));
    EXPECT_EQ(second->MaskType(), kmaskt_FilterData);
    EXPECT_EQ(Frame->MaskTypeList()->currentIndex(), int(kmaskt_FilterData));

    Frame->DisplayNameEdit()->clear();
    QTest::keyClicks(Frame->DisplayNameEdit(), QStringLiteral("Filter mask"));
    // Reads the item by property number: 2 is the mask name and 1 the descriptor.
    EXPECT_EQ(second->GetPVString(2), QStringLiteral("Filter mask"));
    Frame->DescriptorEdit()->clear();
    QTest::keyClicks(Frame->DescriptorEdit(), QStringLiteral("FLT"));
    EXPECT_EQ(second->GetPVString(1), QStringLiteral("FLT"));
    EXPECT_EQ(first->MaskName(), QStringLiteral("First"));
}

TEST_F(MaskRegistrationFrameTest, StartRoutineNamesTheFrameForTheRegistrationItems)
{
    // The registry is created first and then filled by the two start calls, so FindClass can
    // answer for an item. The end takes this down in reverse order.
    InitFrameClassRegistry();
    StartConfigFrames();
    RegisterFrameClasses();
    auto item = Item(QStringLiteral("Any"), kmaskt_GeneralData);
    EXPECT_EQ(FrameClassRegistry()->FindClass(item.get(), nullptr),
              FrameClassOf<TKFRM_InputMaskRegistrationItem>());
    StopConfigFrames();
    FreeFrameClassRegistry();
}

} // namespace
} // namespace TKFRM_InputMaskRegistrationItem_test
