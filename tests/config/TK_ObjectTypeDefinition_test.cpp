#include "config/TK_InputMaskRegistrationItems.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "core/model/TKE_CustomTreeViewHandler.h"
#include "tests/config/ObjectTypes_fixture.h"

#include <QtCore/QPoint>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

namespace TK_ObjectTypeDefinition_test {
namespace {

// Records the captions of the nodes made directly under the first top-level node.
class TopLevelChildren final : public TKE_CustomTreeViewHandler {
public:
    void BeginUpdate() override {}
    void EndUpdate() override {}
    TKTreeNodeHandle Add(TK_Kolvex*, TKTreeNodeHandle parentNode, const QString& name, qint32, qint32, bool) override
    {
        const auto handle = reinterpret_cast<TKTreeNodeHandle>(++FNext);
        if (!parentNode && !FRoot)
            FRoot = handle;
        else if (parentNode == FRoot)
            Children.append(name);
        return handle;
    }
    void Delete(TKTreeNodeHandle) override {}
    void DeleteChildren(TKTreeNodeHandle) override {}
    void Expand(TKTreeNodeHandle, bool) override {}
    void Collapse(TKTreeNodeHandle, bool) override {}
    void Select(TKTreeNodeHandle, bool) override {}
    bool IsSelected(TKTreeNodeHandle) override { return false; }
    bool IsExpanded(TKTreeNodeHandle) override { return false; }
    void SetCaption(TKTreeNodeHandle, const QString&) override {}
    void SetImageIndex(TKTreeNodeHandle, qint32) override {}
    void SetStateIndex(TKTreeNodeHandle, qint32) override {}
    void SetHasChildren(TKTreeNodeHandle, bool) override {}
    void AsTopItem(TKTreeNodeHandle) override {}
    TK_Kolvex* FindVisibleDefaultClass() override { return nullptr; }
    void GetStateIndexes() override {}
    TK_Kolvex* SelectedObjectClass(TK_KolvexClass) override { return nullptr; }
    void MoveTo(TKTreeNodeHandle, TKTreeNodeHandle, TKolvexNodeAttachMode) override {}
    QPoint ScreenPosition(TKTreeNodeHandle) override { return {}; }

    QStringList Children;

private:
    quintptr FNext = 0;
    TKTreeNodeHandle FRoot = nullptr;
};

class Registration final : public IKolvexInputMaskRegistration {
public:
    Registration()
        : Items(TK_Kolvex::CreateRoot<TKClass_InputMaskRegistrationItems>())
    {
    }
    TKClass_InputMaskRegistrationItems* GetRegistrationItems() const override { return Items.get(); }
    TKOwned<TKClass_InputMaskRegistrationItems> Items;
};

class Service final : public IKolvexInputMaskRegistrationService {
public:
    TKolvexInputMaskRegistrationPtr CreateInputMaskRegistration() override
    {
        return TKolvexInputMaskRegistrationPtr(new Registration());
    }
    IKolvexInputMaskRegistration* GlobalInputMaskRegistration() override { return nullptr; }
};

class ObjectTypeDefinitionTest : public ObjectTypesFixture {};

TEST_F(ObjectTypeDefinitionTest, TheTreeShowsTypesTablesAndRegistrationItemsInOrder)
{
    for (const bool withMasks : {false, true}) {
        SCOPED_TRACE(withMasks);
        Service service;
        if (withMasks)
            InstallKolvexInputMaskRegistrationService(&service);
        auto holder = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinition>();
        BuildSampleDefinitions(*holder->GetObjectTypeDefinitions());
        TopLevelChildren view;
        holder->SetTreeViewUI_Handler(&view);
        holder->TreeViewUI_AddRootClassTree();
        const QStringList expected = withMasks ? QStringList({QStringLiteral("Object types"), QStringLiteral("Tables"),
                                                              QStringLiteral("Input forms")})
                                               : QStringList({QStringLiteral("Object types"), QStringLiteral("Tables")});
        EXPECT_EQ(view.Children, expected);
        holder->TreeViewUI_ClearConnection();
        holder.reset();
        InstallKolvexInputMaskRegistrationService(nullptr);
    }
}

} // namespace
} // namespace TK_ObjectTypeDefinition_test
