/*
 * Runs the macro dialog for a small object whose parameter tree is known and checks what the
 * dialog shows and hands back. Run opens the dialog modally through ExecuteEditMakroDialog, while
 * a TModalDialogDriver set up beforehand passes the open dialog to the action of the test. The
 * action clicks, types and finally ends the dialog, after which the call returns and the macro
 * text, the field and the result can be compared. The object belongs to the fixture, and its flags
 * must be set before the dialog opens, because the tree is built on opening.
 */
#include "ui/frames/TKFRM_DLG_EditMakro.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_KolvexTree.h"
#include "core/util/KolvexRtf.h"
#include "tables/KolvexTableServices.h"
#include "tables/TK_FieldDef.h"
#include "tests/support/ModalDialogDriver.h"
#include "tests/ui/forms/UiMessages_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKFRM_BasicRTF.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QSplitter>

#include <gtest/gtest.h>

#include <functional>

namespace TKFRM_DLG_EditMakro_test {
namespace {

// An object that offers a few fields: "Soil" with Sand (a parameter with its field definition)
// and Clay, the top-level field Depth, and "Other" with one field.
class TKClass_MacroObject : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_MacroObject, TK_Kolvex)
public:
    // Builds six nodes, four of them leaves. A refusal leaves the tree, the hint and LastPropId
    // untouched, so LastPropId also shows which object built the tree.
    bool BuildParameterTree(TK_Kolvex*, qint32 propId, TKClass_KolvexTree* tree, QString& infoHint) override
    {
        if (!Offers)
            return false;
        LastPropId = propId;
        // The descriptor is the macro name alone, "SA", or with WithCAS the name and the number
        // joined by a bar, "SA|7631-86-9". ParameterTreeWithCAS reads the same flag, so the format
        // and the answer about it stay in step.
        const auto desc = [this](const char* macro, const char* cas) {
            return WithCAS ? QString::fromLatin1(macro) + u'|' + QString::fromLatin1(cas) : QString::fromLatin1(macro);
        };
        TKClass_KolvexTreeNode* soil = tree->AddNameNode(nullptr, QStringLiteral("Soil"), 1, nullptr);
        // Sand is the one node that carries a field object. The tests compare the returned field
        // by pointer with SandField, so exactly this object has to go into the tree.
        tree->AddNameDescriptorNode(soil, QStringLiteral("Sand"), desc("SA", "7631-86-9"), 110,
                                    static_cast<TKBaseObject*>(SandField.get()));
        tree->AddNameDescriptorNode(soil, QStringLiteral("Clay"), desc("CL", "1332-58-7"), 2, nullptr);
        tree->AddNameDescriptorNode(nullptr, QStringLiteral("Depth"), desc("DEPTH", "0-00-0"), 110, nullptr);
        TKClass_KolvexTreeNode* other = tree->AddNameNode(nullptr, QStringLiteral("Other"), 1, nullptr);
        tree->AddNameDescriptorNode(other, QStringLiteral("Remark"), desc("REM", "1-11-1"), 3, nullptr);
        // The dialog shows this hint in LBInfo, which the search test compares.
        infoHint = QStringLiteral("Fields of the sample");
        return true;
    }
    bool ParameterTreeWithCAS() const override { return WithCAS; }

    bool Offers = true;
    bool WithCAS = false;
    // Stays at -1 until the object has built a tree, so a 7 afterwards proves that the property id
    // given to the dialog arrived here.
    qint32 LastPropId = -1;
    // Owned by the object, so a field pointer returned by the dialog is valid only as long as the
    // object lives.
    TKOwned<TKClass_FieldDef> SandField = TK_Kolvex::CreateRoot<TKClass_FieldDef>();

protected:
    TKClass_MacroObject() = default;
    // The topic expected by the help test once the object has a measurement data type as its
    // parent.
    void InitHelpClassID() override { FHelpClassID = 4711; }
};

// The handler that builds the tree when the object does not.
class TKClass_MacroInfoObject : public TKClass_MacroObject {
    TK_DECLARE_CLASS(TKClass_MacroInfoObject, TKClass_MacroObject)
public:
    // With Offers set to false the inherited BuildParameterTree refuses, and the dialog then asks
    // the object returned here. The handler has to outlive the dialog call.
    TK_Kolvex* GetFrameInfoHandler() override { return Handler; }
    TK_Kolvex* Handler = nullptr;   // not owned

protected:
    TKClass_MacroInfoObject() = default;
};

// Has no behaviour of its own. What counts is the class id under which the help test registers it,
// which makes it a measurement data type.
class TKClass_TestDataType : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestDataType, TK_Kolvex)
protected:
    TKClass_TestDataType() = default;
};

using TDialogAction = std::function<void(TKFRM_DLG_EditMakro* dialog)>;

// Gives each test a fresh object and the helpers to reach the nodes of the open dialog. The
// helpers work on the live widgets, so they can be called only inside an action, while the dialog
// is open.
class EditMakroDialogTest : public TKolvexUiMessagesTest {
protected:
    void SetUp() override
    {
        TKolvexUiMessagesTest::SetUp();
        Object = TK_Kolvex::CreateRoot<TKClass_MacroObject>();
    }
    void TearDown() override
    {
        // Released before the base fixture is torn down, in the reverse order of SetUp.
        Object.reset();
        TKolvexUiMessagesTest::TearDown();
    }

    // Runs the dialog for the object with the action, which ends it.
    bool Run(TEditMacroType type, QString& macro, TKClass_FieldDef*& field, const TDialogAction& action,
             TEditMacroOptions options = {}, TK_Kolvex* object = nullptr)
    {
        // Has to be prepared before the call below, since that call blocks in the modal dialog
        // until the action has closed it.
        TModalDialogDriver driver;
        driver.Expect([action](QWidget* dialog, const TModalDialogRecord&) {
            auto* macroDialog = qobject_cast<TKFRM_DLG_EditMakro*>(dialog);
            // Inside the lambda ASSERT leaves only the lambda and not the test, so Run still goes
            // on to its own checks.
            ASSERT_NE(macroDialog, nullptr);
            action(macroDialog);
        });
        // Without an object of its own the caller gets the one of the fixture. The 7 is the
        // property id that the tests look for in LastPropId.
        const bool result = ExecuteEditMakroDialog(object ? object : Object.get(), 7, QStringLiteral("Fields"),
                                                   QStringLiteral("Available:"), type, options, macro, field,
                                                   QPoint(300, 300));
        EXPECT_EQ(driver.Records().size(), 1);
        return result;
    }

    // Searches the texts of column 0 with exact case, so "Soil" finds the parent and "SA" would
    // not find Sand. The node belongs to the tree of the dialog and is gone once that closes.
    static TKolvexCxTreeListNode* Node(TKFRM_DLG_EditMakro* dialog, const char* parameter)
    {
        return dialog->ParameterList->FindNode(QString::fromLatin1(parameter), 0, stst_CaseSensitive);
    }
    static void Click(TKFRM_DLG_EditMakro* dialog, TKolvexCxTreeListNode* node)
    {
        // The click goes to a position in the viewport, so the node must have a visible rectangle
        // first. A node below a collapsed parent has none, and one that is scrolled out lies
        // outside the viewport.
        dialog->ParameterList->expandAll();
        dialog->ParameterList->scrollToItem(node);
        QTest::mouseClick(dialog->ParameterList->viewport(), Qt::LeftButton, {},
                          dialog->ParameterList->visualItemRect(node).center());
    }
    static void DoubleClick(TKFRM_DLG_EditMakro* dialog, TKolvexCxTreeListNode* node)
    {
        // The single click selects the node and brings it into view, so the rectangle taken for
        // the double click is up to date.
        Click(dialog, node);
        QTest::mouseDClick(dialog->ParameterList->viewport(), Qt::LeftButton, {},
                           dialog->ParameterList->visualItemRect(node).center());
    }
    // Lists parents as well as leaves, in tree order. A node counts by its own hidden flag, so
    // children of a collapsed parent are included and the unfiltered tree gives 6.
    static QStringList ShownLeaves(TKFRM_DLG_EditMakro* dialog)
    {
        QStringList shown;
        for (TKolvexCxTreeListNode* node : dialog->ParameterList->AllNodes()) {
            if (!node->isHidden())
                shown << node->text(0);
        }
        return shown;
    }

    // Used by Run whenever a test passes no other object. It also keeps SandField alive for the
    // pointer comparisons after the dialog has closed.
    TKOwned<TKClass_MacroObject> Object;
};

TEST_F(EditMakroDialogTest, PickingTypesReturnTheFieldInTheirForm)
{
    struct Case {
        TEditMacroType Type;
        const char* Leaf;
        const char* Result;
        bool Field;
    };
    // Each type wraps the picked macro in its own way: tedmt_sndparam gives the name with the
    // macro in brackets, "Clay [CL]", tedmt_paramdesc the brackets alone, "[DEPTH]", and
    // tedmt_simpleparam the bare "SA". For tedmt_formelparam the leaf matters too, as Sand becomes
    // "$SA$" while Clay stays "CL".
    const Case cases[] = {
        {tedmt_sndparam, "Clay", "Clay [CL]", false},    {tedmt_formelparam, "Sand", "$SA$", true},
        {tedmt_formelparam, "Clay", "CL", false},        {tedmt_paramdesc, "Depth", "[DEPTH]", false},
        {tedmt_simpleparam, "Sand", "SA", true},
    };
    for (const Case& c : cases) {
        QString macro;
        TKClass_FieldDef* field = nullptr;
        const bool ok = Run(c.Type, macro, field, [&c](TKFRM_DLG_EditMakro* dialog) {
            // The picking types have no text to edit, so the memo panel and the help button stay
            // hidden and the focus starts in the search field.
            EXPECT_FALSE(dialog->MemoPanel->isVisible());
            EXPECT_FALSE(dialog->ButtonHelp->isVisible());
            EXPECT_EQ(dialog->focusWidget(), dialog->EDSearch);
            Click(dialog, Node(dialog, c.Leaf));
            EXPECT_TRUE(dialog->ButtonOK->isEnabled());
            QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
        });
        EXPECT_TRUE(ok) << c.Leaf;
        EXPECT_EQ(macro, QString::fromLatin1(c.Result)) << c.Leaf;
        // Clay and Depth were added without a field object, so picking them succeeds and still
        // gives a null field.
        EXPECT_EQ(field, c.Field ? Object->SandField.get() : nullptr) << c.Leaf;
    }
    EXPECT_EQ(Object->LastPropId, 7);
}

TEST_F(EditMakroDialogTest, ANodeWithChildrenCannotBePicked)
{
    // No node has this macro, so nothing is preselected and OK starts out disabled.
    QString macro = QStringLiteral("unchanged");
    TKClass_FieldDef* field = nullptr;
    const bool ok = Run(tedmt_simpleparam, macro, field, [](TKFRM_DLG_EditMakro* dialog) {
        EXPECT_FALSE(dialog->ButtonOK->isEnabled());
        TKolvexCxTreeListNode* soil = Node(dialog, "Soil");
        DoubleClick(dialog, soil);
        // A parent can be selected, but that neither enables OK nor lets the double click close
        // the dialog.
        EXPECT_TRUE(soil->isSelected());
        EXPECT_FALSE(dialog->ButtonOK->isEnabled());
        EXPECT_TRUE(dialog->isVisible());
        // Enter presses nothing either.
        QTest::keyClick(dialog->ParameterList, Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        // A double click on a leaf acts as OK.
        DoubleClick(dialog, Node(dialog, "Remark"));
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(macro, QStringLiteral("REM"));
}

TEST_F(EditMakroDialogTest, CancelGivesNoFieldAndKeepsTheText)
{
    QString macro = QStringLiteral("$DEPTH$");
    // Starts with a real field, so the null checked below proves that Cancel clears it, while the
    // text passed in survives the click on Sand.
    TKClass_FieldDef* field = Object->SandField.get();
    const bool ok = Run(tedmt_simpleparam, macro, field, [](TKFRM_DLG_EditMakro* dialog) {
        Click(dialog, Node(dialog, "Sand"));
        QTest::mouseClick(dialog->ButtonCancel, Qt::LeftButton);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(field, nullptr);
    EXPECT_EQ(macro, QStringLiteral("$DEPTH$"));
}

TEST_F(EditMakroDialogTest, TheCurrentValueIsPreselected)
{
    struct Case {
        TEditMacroType Type;
        const char* Macro;
        const char* Selected;
    };
    // The value is matched without regard to case after the marks of its type are taken off:
    // "$cl$" finds Clay and "[rem]" finds Remark. For tedmt_paramdesc the brackets are required,
    // so the plain "REM" selects nothing and OK stays disabled.
    const Case cases[] = {
        {tedmt_sndparam, "depth", "Depth"},     {tedmt_formelparam, "$cl$", "Clay"},
        {tedmt_simpleparam, "SA", "Sand"},      {tedmt_paramdesc, "[rem]", "Remark"},
        {tedmt_paramdesc, "REM", nullptr},
    };
    for (const Case& c : cases) {
        QString macro = QString::fromLatin1(c.Macro);
        TKClass_FieldDef* field = nullptr;
        Run(c.Type, macro, field, [&c](TKFRM_DLG_EditMakro* dialog) {
            TKolvexCxTreeListNode* selected = dialog->ParameterList->Selected();
            if (c.Selected) {
                ASSERT_NE(selected, nullptr) << c.Macro;
                EXPECT_EQ(selected->text(0), QString::fromLatin1(c.Selected)) << c.Macro;
                EXPECT_TRUE(dialog->ButtonOK->isEnabled());
            } else {
                EXPECT_EQ(selected, nullptr) << c.Macro;
                EXPECT_FALSE(dialog->ButtonOK->isEnabled());
            }
            QTest::mouseClick(dialog->ButtonCancel, Qt::LeftButton);
        });
    }
}

TEST_F(EditMakroDialogTest, SearchShowsMatchingLeavesAndDropsEmptyParents)
{
    // Must be set before Run, because the descriptors and the third column are made when the
    // dialog opens.
    Object->WithCAS = true;
    QString macro;
    TKClass_FieldDef* field = nullptr;
    Run(tedmt_simpleparam, macro, field, [](TKFRM_DLG_EditMakro* dialog) {
        EXPECT_TRUE(dialog->HasCASNumbers());
        ASSERT_EQ(dialog->ParameterList->columnCount(), 3);
        EXPECT_EQ(dialog->ParameterList->headerItem()->text(0), QStringLiteral("Parameter"));
        EXPECT_EQ(dialog->ParameterList->headerItem()->text(1), QStringLiteral("Macro name"));
        EXPECT_EQ(dialog->ParameterList->headerItem()->text(2), QStringLiteral("CAS"));
        EXPECT_EQ(dialog->LBInfo->Caption(), QStringLiteral("Fields of the sample"));
        EXPECT_EQ(dialog->LBFields->Caption(), QStringLiteral("Available:"));
        // Matches Clay without regard to case. Its parent Soil stays and is expanded so that the
        // hit can be seen, while Other, with no matching child, goes.
        QTest::keyClicks(dialog->EDSearch, QStringLiteral("cl"));
        EXPECT_EQ(ShownLeaves(dialog), (QStringList{QStringLiteral("Soil"), QStringLiteral("Clay")}));
        EXPECT_TRUE(Node(dialog, "Soil")->isExpanded());
        // The blanks around the text are ignored, so this finds Remark by "rem".
        dialog->EDSearch->SetText(QStringLiteral(" rem "));
        EXPECT_EQ(ShownLeaves(dialog), (QStringList{QStringLiteral("Other"), QStringLiteral("Remark")}));
        // The CAS number is searched too.
        dialog->EDSearch->SetText(QStringLiteral("7631"));
        EXPECT_EQ(ShownLeaves(dialog), (QStringList{QStringLiteral("Soil"), QStringLiteral("Sand")}));
        dialog->EDSearch->SetText(QStringLiteral("zzz"));
        EXPECT_TRUE(ShownLeaves(dialog).isEmpty());
        dialog->EDSearch->SetText(QString());
        // An empty search brings back all nodes: Soil, Sand, Clay, Depth, Other and Remark.
        EXPECT_EQ(ShownLeaves(dialog).size(), 6);
        QTest::mouseClick(dialog->ButtonCancel, Qt::LeftButton);
    });
}

TEST_F(EditMakroDialogTest, TextTypesInsertFieldsAtTheCaret)
{
    // The line break is CR LF on the way in and out, whereas the edit control shows it as a single
    // LF.
    QString macro = QStringLiteral("$SA$ +\r\n");
    TKClass_FieldDef* field = nullptr;
    const bool ok = Run(tedmt_formel, macro, field, [](TKFRM_DLG_EditMakro* dialog) {
        EXPECT_TRUE(dialog->Makro->isVisible());
        EXPECT_FALSE(dialog->RTFPanel->isVisible());
        EXPECT_TRUE(dialog->ButtonHelp->isVisible());
        // A text type needs no picked node, so OK is enabled from the start.
        EXPECT_TRUE(dialog->ButtonOK->isEnabled());
        EXPECT_EQ(dialog->VerSplitter->sizes().first(), 70);
        EXPECT_EQ(dialog->Makro->toPlainText(), QStringLiteral("$SA$ +\n"));
        // Fields are inserted at the caret, so it has to stand behind the existing text for the
        // result expected below.
        dialog->Makro->moveCursor(QTextCursor::End);
        // A parent inserts nothing.
        DoubleClick(dialog, Node(dialog, "Soil"));
        DoubleClick(dialog, Node(dialog, "Depth"));
        EXPECT_EQ(dialog->Makro->toPlainText(), QStringLiteral("$SA$ +\n$DEPTH$"));
        // The focus moves to the text after the insertion, so the user can type on at once.
        EXPECT_EQ(dialog->focusWidget(), dialog->Makro);
        QTest::keyClicks(dialog->Makro, QStringLiteral(" * 2   "));
        QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
    });
    EXPECT_TRUE(ok);
    // The three blanks typed at the end are cut off, and the LF of the control is CR LF again.
    EXPECT_EQ(macro, QStringLiteral("$SA$ +\r\n$DEPTH$ * 2"));
}

TEST_F(EditMakroDialogTest, RichMacroTextsAreEditedInTheRichTextFrame)
{
    QString macro = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Arial;}}\\pard\\plain\\f0\\fs20\\b Depth: \\par}");
    TKClass_FieldDef* field = nullptr;
    const bool ok = Run(tedmt_makro, macro, field, [](TKFRM_DLG_EditMakro* dialog) {
        EXPECT_FALSE(dialog->Makro->isVisible());
        EXPECT_TRUE(dialog->RTFPanel->isVisible());
        EXPECT_EQ(dialog->RTFFrame->objectName(), QStringLiteral("SubFrameRTF"));
        EXPECT_TRUE(dialog->RTFFrame->UseInDialog());
        EXPECT_EQ(dialog->VerSplitter->sizes().first(), 180);
        dialog->RTFFrame->LMDRE->moveCursor(QTextCursor::End);
        DoubleClick(dialog, Node(dialog, "Depth"));
        // tedmo_rtf, passed below, selects the rich text frame in place of the plain Makro
        // control.
        QTest::mouseClick(dialog->ButtonOK, Qt::LeftButton);
    }, tedmo_rtf);
    EXPECT_TRUE(ok);
    // The returned RTF is loaded into a document and compared as plain text, so the test does not
    // depend on how the markup is written.
    QTextDocument document;
    SetRichEditRTFString(macro, &document);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Depth: $DEPTH$"));
}

TEST_F(EditMakroDialogTest, HelpTopicsFollowTheTypeOrTheDataType)
{
    const std::pair<TEditMacroType, qint32> cases[] = {
        {tedmt_formel, 2573}, {tedmt_selection, 2623}, {tedmt_makro, 2529}};
    for (const auto& [type, topic] : cases) {
        QString macro;
        TKClass_FieldDef* field = nullptr;
        // Emptied for each type, so the list must hold exactly the one topic of this pass.
        Help.Topics.clear();
        Run(type, macro, field, [](TKFRM_DLG_EditMakro* dialog) {
            QTest::mouseClick(dialog->ButtonHelp, Qt::LeftButton);
            QTest::mouseClick(dialog->ButtonCancel, Qt::LeftButton);
        });
        EXPECT_EQ(Help.Topics, (QList<qint32>{topic}));
    }
    // Below a measurement data type the object's own topic.
    RegisterModelClass<TKClass_TestDataType>(MeasurementDataTypeClassID);
    TKOwned<TKClass_TestDataType> dataType = TK_Kolvex::CreateRoot<TKClass_TestDataType>();
    // A plain pointer to a local object. It is reset below because dataType ends with the test
    // body, while Object lives on until TearDown.
    Object->ParentKolvex = dataType.get();
    QString macro;
    TKClass_FieldDef* field = nullptr;
    Help.Topics.clear();
    Run(tedmt_formel, macro, field, [](TKFRM_DLG_EditMakro* dialog) {
        QTest::mouseClick(dialog->ButtonHelp, Qt::LeftButton);
        QTest::mouseClick(dialog->ButtonCancel, Qt::LeftButton);
    });
    Object->ParentKolvex = nullptr;
    // The same tedmt_formel gave 2573 above without a parent, so the parent alone switches to the
    // topic of the object.
    EXPECT_EQ(Help.Topics, (QList<qint32>{4711}));
}

TEST_F(EditMakroDialogTest, TheFrameInformationHandlerBuildsTheTreeWhenTheObjectDoesNot)
{
    TKOwned<TKClass_MacroInfoObject> object = TK_Kolvex::CreateRoot<TKClass_MacroInfoObject>();
    // The first object refuses and names the fixture's object as its handler, so the six nodes
    // counted below can only come from the handler.
    object->Offers = false;
    object->Handler = Object.get();
    QString macro;
    TKClass_FieldDef* field = nullptr;
    Run(tedmt_simpleparam, macro, field, [](TKFRM_DLG_EditMakro* dialog) {
        EXPECT_EQ(dialog->ParameterList->AllNodes().size(), 6);
        QTest::mouseClick(dialog->ButtonCancel, Qt::LeftButton);
    }, {}, object.get());
    // The handler received the same property id that was meant for the first object.
    EXPECT_EQ(Object->LastPropId, 7);

    // The data-type form picks one field.
    TKClass_FieldDef* picked = nullptr;
    // EditMakroDialogDataType has its own signature and supplies the label text itself, so this
    // part cannot go through Run.
    TModalDialogDriver driver;
    driver.Expect([&picked](QWidget* dialog, const TModalDialogRecord& record) {
        auto* macroDialog = qobject_cast<TKFRM_DLG_EditMakro*>(dialog);
        ASSERT_NE(macroDialog, nullptr);
        EXPECT_EQ(record.Title, QStringLiteral("Choose"));
        EXPECT_EQ(macroDialog->LBFields->Caption(), QStringLiteral("Available data fields:"));
        DoubleClick(macroDialog, Node(macroDialog, "Sand"));
    });
    // The result is the field itself and not a text. The double click on Sand ends the dialog as
    // OK would.
    picked = EditMakroDialogDataType(Object.get(), 3, QStringLiteral("Choose"), QPoint(200, 200));
    EXPECT_EQ(picked, Object->SandField.get());
}

} // namespace
} // namespace TKFRM_DLG_EditMakro_test
