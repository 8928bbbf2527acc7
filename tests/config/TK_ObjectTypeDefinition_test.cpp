/*
 * Checks which nodes an object type definition shows directly under its root, with and without an
 * installed input mask service. The tree is built into a RecordingTreeViewHandler, and
 * TopLevelChildren reads the captions back from the recorded calls.
 */
#include "config/TK_InputMaskRegistrationItems.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "tests/config/ObjectTypes_fixture.h"
#include "tests/core/model/TK_KolvexPresentation_fixture.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

namespace TK_ObjectTypeDefinition_test {
namespace {

// The captions of the nodes added directly under the first top-level node.
QStringList TopLevelChildren(const RecordingTreeViewHandler& view)
{
    static const QRegularExpression add(QStringLiteral("^Add (.*) under (.*) image "));
    QString root;
    QStringList children;
    // The first node added under "-" becomes the root, and later calls count only if their parent
    // has that caption. "Add Tables under X image 3" yields Tables when the root is X; deeper
    // nodes are passed over.
    for (const QString& call : view.Calls) {
        const auto match = add.match(call);
        if (!match.hasMatch())
            continue;
        if (root.isEmpty() && match.captured(2) == u"-")
            root = match.captured(1);
        else if (!root.isEmpty() && match.captured(2) == root)
            children.append(match.captured(1));
    }
    return children;
}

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
    // Each call makes a new registration that belongs to the caller; its item list lives as long
    // as it does.
    TKolvexInputMaskRegistrationPtr CreateInputMaskRegistration() override
    {
        return TKolvexInputMaskRegistrationPtr(new Registration());
    }
    // With no global registration, the "Input forms" node has to do without one.
    IKolvexInputMaskRegistration* GlobalInputMaskRegistration() override { return nullptr; }
};

class ObjectTypeDefinitionTest : public ObjectTypesFixture {};

TEST_F(ObjectTypeDefinitionTest, TheTreeShowsTypesTablesAndRegistrationItemsInOrder)
{
    for (const bool withMasks : {false, true}) {
        SCOPED_TRACE(withMasks);
        // Declared before the holder, so it outlives it; the service is installed before the
        // holder is created.
        Service service;
        if (withMasks)
            InstallKolvexInputMaskRegistrationService(&service);
        auto holder = TK_Kolvex::CreateRoot<TKClass_ObjectTypeDefinition>();
        BuildSampleDefinitions(*holder->GetObjectTypeDefinitions());
        RecordingTreeViewHandler view;
        holder->SetTreeViewUI_Handler(&view);
        holder->TreeViewUI_AddRootClassTree();
        const QStringList expected = withMasks ? QStringList({QStringLiteral("Object types"), QStringLiteral("Tables"),
                                                              QStringLiteral("Input forms")})
                                               : QStringList({QStringLiteral("Object types"), QStringLiteral("Tables")});
        EXPECT_EQ(TopLevelChildren(view), expected);
        // The view would be destroyed before the holder, so the connection is cut first. Then the
        // holder goes, and only after it the service, whose pointer must not remain installed past
        // this pass.
        holder->TreeViewUI_ClearConnection();
        holder.reset();
        InstallKolvexInputMaskRegistrationService(nullptr);
    }
}

} // namespace
} // namespace TK_ObjectTypeDefinition_test
