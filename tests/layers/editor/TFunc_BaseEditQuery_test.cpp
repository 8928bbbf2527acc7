// The query command opens the object data editor on the query node, which the editor refuses.

#include "layers/editor/TFunc_BaseEditQuery.h"

#include "core/model/TK_Property.h"
#include "layers/editor/LayersEditorStart.h"
#include "layers/editor/Meth_BaseEdit.h"
#include "tests/layers/editor/BaseEditNodes_fixture.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMainWindowStub.h"
#include "ui/forms/KolvexMethodHandler.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TFunc_BaseEditQuery_test {
namespace {

// The editor with the start parameters it was given.
class TParameterEditor : public TBAS_EDITOR {
public:
    using TBAS_EDITOR::TBAS_EDITOR;
    // Static, since the method handler creates the editor from its class and the test has no
    // instance to ask at the moment the parameters arrive. The list outlives the editors, so a
    // test clears it before use.
    static inline QStringList Parameters;

    void AssignStartParams(TKBaseObject* Params) override
    {
        // A parameter object of another type leaves no entry here, but the base class still
        // receives it below.
        if (auto* text = ObjectAs<TK_PropertyString>(Params))
            Parameters.append(text->Value);
        TBAS_EDITOR::AssignStartParams(Params);
    }
};

class BaseEditQueryTest : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        StartTestMessages({});
        Main = MainWindow();
        RegisterLayersEditorMethods(Main->MethodHandler());
    }
    void TearDown() override
    {
        // The editor is closed and the pending events run while the test messages and the main
        // window still exist, since both are taken down right after.
        Main->Methods().CloseKolvexMethod(CWT_BASEditor);
        ProcessEvents();
        StopTestMessages();
        TKolvexUiTest::TearDown();
    }
    TKolvexMainWindowStub* Main = nullptr;
};

TEST_F(BaseEditQueryTest, ItIsAFunctionOfObjectQueryNodes)
{
    const TKolvexMethodRegistration* registration = Main->MethodHandler().Registration(CWT_BASEditorQuery);
    ASSERT_NE(registration, nullptr);
    EXPECT_EQ(registration->ShowType, CWS_Function);
    EXPECT_STREQ(registration->MethodClass->ClassName, "TFunc_BaseEditQuery");
    // One kind is accepted and three are refused, so a check that lets all nodes pass would fail
    // here.
    for (const auto& [kind, accepted] : {std::pair{komnk_ObjectQuery, true}, std::pair{komnk_Object, false},
                                          std::pair{komnk_Objects, false}, std::pair{komnk_Other, false}}) {
        SCOPED_TRACE(int(kind));
        TKOwned<TBasTestNode> node = TK_Kolvex::CreateRoot<TBasTestNode>();
        node->Kind = kind;
        // The form gets neither parent nor owner, so the test releases it itself with Free at the
        // end of the round.
        auto* function = static_cast<TFunc_BaseEditQuery*>(
            TKolvexMethodForm::CreateMethodForm(MethodClassOf<TFunc_BaseEditQuery>(), nullptr, nullptr));
        EXPECT_EQ(function->TreeViewChange(node.get()), accepted);
        function->Free();
    }
}

TEST_F(BaseEditQueryTest, TheEditorOpensOnTheQueryAndShowsThatItTakesNoQuery)
{
    // Registering the same method number again puts the recording subclass in the place of the
    // normal editor. This has to happen before ExecuteModalOK, which opens whatever class is
    // registered.
    Main->MethodHandler().RegisterMethod(CWT_BASEditor, {MethodClassOf<TParameterEditor>(), CWS_NoModal, MPS_All});
    TParameterEditor::Parameters.clear();
    TKOwned<TBasTestNode> node = TK_Kolvex::CreateRoot<TBasTestNode>();
    node->Kind = komnk_ObjectQuery;
    auto* function = static_cast<TFunc_BaseEditQuery*>(
        TKolvexMethodForm::CreateMethodForm(MethodClassOf<TFunc_BaseEditQuery>(), nullptr, nullptr));
    // The function takes its node here, so this call must come before the execution.
    ASSERT_TRUE(function->TreeViewChange(node.get()));
    bool treeFocus = false;
    function->ExecuteModalOK(treeFocus);
    function->Free();
    // The editor is looked up after the function is gone and the events have run: it belongs to
    // the main window and outlives the function that opened it.
    ProcessEvents();
    auto* editor = qobject_cast<TBAS_EDITOR*>(Main->Methods().FindMethodForm(CWT_BASEditor));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->KOMClass(), node.get());
    EXPECT_EQ(TParameterEditor::Parameters, QStringList{u"BaseEditQuery"_s});
    EXPECT_EQ(editor->LabMessage->text(), u"The current Kolvex object is not a object or measurement point."_s);
    EXPECT_FALSE(editor->FStartFromQuery) << "the refusal ends the query request";
    // The node stays the editor's current one although no object was loaded from it.
    EXPECT_EQ(editor->KolvexObject, nullptr);
    EXPECT_FALSE(editor->EditorActive());
}

} // namespace
} // namespace TFunc_BaseEditQuery_test
