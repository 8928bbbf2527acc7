/*
 * Builds a one-page mask in memory, turns it into a grid mask and asks that for the help texts of
 * its edit item. Ownership of the mask moves into the grid mask, so all items are set up before
 * the move.
 */
#include "config/frames/KolvexGridMask.h"

#include "config/ClassIDRegistry.h"
#include "config/TK_Mask.h"
#include "tests/support/MessagesFixture.h"

namespace KolvexGridMask_test {
namespace {

class GridMaskTest : public MessagesFixture {
protected:
    void RegisterClasses() override { RegisterStreamClasses(); }
};

TEST_F(GridMaskTest, GivesTheHelpOfTheFieldsEditItem)
{
    TKOwned<TKClass_Mask> mask = TK_Kolvex::CreateRoot<TKClass_Mask>();
    TKClass_MaskPage* page = mask->GetMaskPages()->AddPage();
    auto* label = static_cast<TKClass_MaskItem_Label*>(page->GetMaskItems()->AddItem(ClassOf<TKClass_MaskItem_Label>()));
    // The label text equals the edit item's field name except for case, so the lookup of DEPTH
    // fits both.
    label->SetText(QStringLiteral("DEPTH"));
    auto* edit = static_cast<TKClass_MaskItem_Edit*>(page->GetMaskItems()->AddItem(ClassOf<TKClass_MaskItem_Edit>()));
    edit->SetFieldName(QStringLiteral("Depth"));
    edit->SetShortHelp(QStringLiteral("Final depth"));
    edit->SetLongHelp(QStringLiteral("Final depth of the borehole below ground"));

    const std::shared_ptr<IKolvexGridMask> gridMask = CreateKolvexGridMask(std::move(mask));
    // Both outputs start with a marker text: a lookup that fails must return false and leave them
    // as they were.
    QString shortHelp = QStringLiteral("kept");
    QString longHelp = QStringLiteral("kept");
    EXPECT_FALSE(gridMask->FindItem_Edit(QStringLiteral("SHORTNAME"), shortHelp, longHelp));
    EXPECT_EQ(shortHelp, QStringLiteral("kept"));
    EXPECT_EQ(longHelp, QStringLiteral("kept"));
    ASSERT_TRUE(gridMask->FindItem_Edit(QStringLiteral("DEPTH"), shortHelp, longHelp));
    EXPECT_EQ(shortHelp, QStringLiteral("Final depth"));
    EXPECT_EQ(longHelp, QStringLiteral("Final depth of the borehole below ground"));

    // A grid mask can also be made from an empty owner; its lookup then finds nothing and returns
    // false.
    const TKolvexGridMask empty{TKOwned<TKClass_Mask>()};
    EXPECT_FALSE(empty.FindItem_Edit(QStringLiteral("DEPTH"), shortHelp, longHelp));
}

} // namespace
} // namespace KolvexGridMask_test
