/*
 * Tests the dialogs that compare two object trees and carry differences from a source into a
 * target. A small model is filled twice with known differences, and the fixture builds a fresh
 * pair for each test, since the actions change the target. Most tests show the comparison dialog
 * without its modal loop, click its real buttons and check both the rows and the target tree.
 * Where a modal dialog opens, its expected handling must be queued in a driver beforehand, because
 * the opening call returns only after the dialog has closed.
 */
#include "ui/frames/KolvexCompareDialogs.h"

#include "core/model/TK_KolvexCompare.h"
#include "core/model/TK_Property.h"
#include "tests/support/ModalDialogDriver.h"
#include "tests/ui/forms/UiMessages_fixture.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TKolvexFrameHandler.h"
#include "ui/grid/KolvexCxTreeList.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace KolvexCompareDialogs_test {
namespace {

// The model: a project with its layers (matched by name, each with a detail below it), an
// ordered list of items matched by content, and settings.
class TKClass_CmpDetail : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CmpDetail, TK_Kolvex)
public:
    // The same text for every detail, so tests tell the detail rows apart by their position among
    // equal names.
    QString UserClassName() const override { return QStringLiteral("Detail"); }

protected:
    TKClass_CmpDetail() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        // The value that differs between the two details of layer B.
        InitProperty(ClassOf<TK_PropertyReal>(), 1);
    }
};

// Property 1 is the caption as well as the key for matching, property 2 a plain value, and index 3
// the detail below the layer.
class TKClass_CmpLayer : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CmpLayer, TK_Kolvex)
public:
    QString UserClassName() const override { return GetPVString(1); }
    // Gives the name as the identity of the layer. The two layers "B" therefore become partners
    // although their values are 2 and 20, and show up as changed; C and D find no partner and
    // count as additional and missing.
    bool CollectionCompareItemID(QString& id) const override
    {
        id = GetPVString(1);
        return true;
    }
    qint32 ClassImageIndex() const override { return 12; }
    // The index has to agree with the one given to InitKolvexClass below.
    TKClass_CmpDetail* Detail() const { return GetObjectAs<TKClass_CmpDetail>(3); }

protected:
    TKClass_CmpLayer() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
        InitProperty(ClassOf<TK_PropertyInt32>(), 2);
        // Creates the detail together with the layer; TKClass_CmpLayers::Add relies on that when
        // it writes to Detail() right after adding.
        InitKolvexClass(TK_KolvexClass::Of<TKClass_CmpDetail>(), 3, 1);
    }
};

class TKClass_CmpLayers : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CmpLayers, TK_Kolvex)
public:
    QString UserClassName() const override { return QStringLiteral("Layers"); }
    // The base class fills the options first, then the item class is set over its value.
    void GetCollectionClassInfo(TCollectionOptions& options) const override
    {
        TK_Kolvex::GetCollectionClassInfo(options);
        options.CollectionClass = TK_KolvexClass::Of<TKClass_CmpLayer>();
    }
    // Appends a layer and fills its name, value and detail. The layer belongs to the collection;
    // callers do not release the returned pointer.
    TKClass_CmpLayer* Add(const char* name, qint32 value, double detail)
    {
        auto* layer = static_cast<TKClass_CmpLayer*>(AddClassToCollection(TK_KolvexClass::Of<TKClass_CmpLayer>()));
        layer->SetPVString(1, QString::fromLatin1(name));
        layer->SetPVInt32(2, value);
        layer->Detail()->SetPVReal(1, detail);
        return layer;
    }
    // The names in collection order, not sorted, so a test also sees where a synchronised layer
    // was put.
    QStringList Names() const
    {
        QStringList names;
        for (qsizetype i = 0; i < Count(); ++i)
            names << CollectionItemName(i);
        return names;
    }
    TKClass_CmpLayer* Layer(const char* name) const
    {
        return static_cast<TKClass_CmpLayer*>(CollectionClassItemByName(QString::fromLatin1(name), false));
    }

protected:
    TKClass_CmpLayers() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        LoadClassCollection(TK_KolvexClass::Of<TKClass_CmpLayer>());
    }
};

// Unlike the layers it gives no identity of its own for matching; that is left to the base class.
class TKClass_CmpOrderItem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CmpOrderItem, TK_Kolvex)
public:
    QString UserClassName() const override { return GetPVString(1); }

protected:
    TKClass_CmpOrderItem() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
    }
};

class TKClass_CmpOrdered : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CmpOrdered, TK_Kolvex)
public:
    QString UserClassName() const override { return QStringLiteral("Order"); }
    void GetCollectionClassInfo(TCollectionOptions& options) const override
    {
        TK_Kolvex::GetCollectionClassInfo(options);
        options.CollectionClass = TK_KolvexClass::Of<TKClass_CmpOrderItem>();
        // Makes the sequence count: X, Y against Y, X is reported as a difference of the list,
        // while the items themselves have partners.
        options.OrderImportant = true;
    }
    void Add(const char* name)
    {
        AddClassToCollection(TK_KolvexClass::Of<TKClass_CmpOrderItem>())->SetPVString(1, QString::fromLatin1(name));
    }
    QStringList Names() const
    {
        QStringList names;
        for (qsizetype i = 0; i < Count(); ++i)
            names << CollectionItemName(i);
        return names;
    }

protected:
    TKClass_CmpOrdered() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        LoadClassCollection(TK_KolvexClass::Of<TKClass_CmpOrderItem>());
    }
};

// Neither tree writes to it, so it is the subtree without any difference, which the filters have
// to hide.
class TKClass_CmpSettings : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CmpSettings, TK_Kolvex)
public:
    QString UserClassName() const override { return QStringLiteral("Settings"); }

protected:
    TKClass_CmpSettings() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
    }
};

// Root of the compared trees. Nothing sets its own property 1, so differences can come only from
// below it.
class TKClass_CmpProject : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_CmpProject, TK_Kolvex)
public:
    QString UserClassName() const override { return QStringLiteral("Project"); }
    // The indexes used by both accessors are those of InitProperties.
    TKClass_CmpLayers* Layers() const { return GetObjectAs<TKClass_CmpLayers>(2); }
    TKClass_CmpOrdered* Ordered() const { return GetObjectAs<TKClass_CmpOrdered>(3); }

protected:
    TKClass_CmpProject() = default;
    void InitProperties() override
    {
        TK_Kolvex::InitProperties();
        InitProperty(ClassOf<TK_PropertyString>(), 1);
        // Layers, order and settings are created in the sequence in which their rows are expected
        // in the view.
        InitKolvexClass(TK_KolvexClass::Of<TKClass_CmpLayers>(), 2, 1);
        InitKolvexClass(TK_KolvexClass::Of<TKClass_CmpOrdered>(), 3, 2);
        InitKolvexClass(TK_KolvexClass::Of<TKClass_CmpSettings>(), 4, 3);
    }
};

// The frame of a layer, with its name and value.
class TKFRM_CmpLayer : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_CmpLayer, TK3PropertyFrame)
public:
    explicit TKFRM_CmpLayer(QWidget* owner)
        : TK3PropertyFrame(owner)
    {
        SetDesignSize(240, 60);
        EDName = new TKolvexEdit(FramePanel());
        EDName->setGeometry(8, 8, 200, 21);
        // Name and value are bound to separate properties, so that a details test can see one edit
        // marked as different and the other not.
        BindString(EDName, 1, 201);
        SEValue = new TKolvexSpinEdit(FramePanel());
        SEValue->setGeometry(8, 32, 80, 21);
        BindInt32(SEValue, 2, 201);
    }
    void SetupEdits() override
    {
        // Lives until the end of the function, so both edits are filled during its lifetime.
        TKFrameSetup setup(this);
        // Reads the same property indexes that the constructor bound to the edits.
        EDName->SetText(GetPropertyClassObject()->GetPVString(1));
        SEValue->SetIntValue(GetPropertyClassObject()->GetPVInt32(2));
    }
    TKolvexEdit* EDName = nullptr;
    TKolvexSpinEdit* SEValue = nullptr;
};

// Target: layers A, B, C and the order X, Y. Source: A, B changed (value and detail), D,
// and the order Y, X.
TKOwned<TKClass_CmpProject> MakeTarget()
{
    TKOwned<TKClass_CmpProject> project = TK_Kolvex::CreateRoot<TKClass_CmpProject>();
    project->Layers()->Add("A", 1, 1.0);
    project->Layers()->Add("B", 2, 2.0);
    project->Layers()->Add("C", 3, 3.0);
    project->Ordered()->Add("X");
    project->Ordered()->Add("Y");
    return project;
}

// Against the target this gives one case of each kind: A equal, B changed, C only in the target, D
// only in the source, and the list in another order.
TKOwned<TKClass_CmpProject> MakeSource()
{
    TKOwned<TKClass_CmpProject> project = TK_Kolvex::CreateRoot<TKClass_CmpProject>();
    project->Layers()->Add("A", 1, 1.0);
    // Both the value (2 to 20) and the detail (2.0 to 5.0) change, so B and its detail each have a
    // difference of their own.
    project->Layers()->Add("B", 20, 5.0);
    project->Layers()->Add("D", 4, 4.0);
    project->Ordered()->Add("Y");
    project->Ordered()->Add("X");
    return project;
}

// Holds the two trees and the dialog that works on them. The dialog gets plain pointers, so the
// trees must outlive it. Rows are looked up by text each time, as deleting removes rows.
class CompareDialogsTest : public TKolvexUiMessagesTest {
protected:
    void SetUp() override
    {
        TKolvexUiMessagesTest::SetUp();
        // The registry has to exist before the frame can be registered in it.
        InitFrameClassRegistry();
        // Connects the layer class with its frame; the details dialog finds TKFRM_CmpLayer by way
        // of this entry.
        FrameClassRegistry()->RegisterClass(TK_KolvexClass::Of<TKClass_CmpLayer>(), FrameClassOf<TKFRM_CmpLayer>());
        Target = MakeTarget();
        Source = MakeSource();
    }
    void TearDown() override
    {
        // The dialog goes first: it still points into both trees and may use the frame registry,
        // which is freed after them.
        Dialog.reset();
        Target.reset();
        Source.reset();
        FreeFrameClassRegistry();
        TKolvexUiMessagesTest::TearDown();
    }

    // The class comparison dialog shown without its modal loop.
    TDlg_CompareClasses* ShowDialog()
    {
        Dialog.reset(TKolvexSubForm::Create<TDlg_CompareClasses>(nullptr));
        // Left is the target, the side that is changed; right is the source.
        Dialog->LeftClass = Target.get();
        Dialog->RightClass = Source.get();
        // Columns 0 and 2 name the two sides; column 1 between them holds the details symbol.
        Dialog->CompareView->ChangeColumnName(0, QStringLiteral("Target"));
        Dialog->CompareView->ChangeColumnName(2, QStringLiteral("Source"));
        Dialog->show();
        // Clicks and the grabbed image need a window that is really on the screen, with its final
        // layout.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Dialog.get()));
        return Dialog.get();
    }

    // The row of the element whose first-column text (the target's name) is given, in tree
    // order; nth counts equal names.
    TKolvexCxTreeListNode* Row(const QString& name, int nth = 0) const
    {
        // The counter goes down only on a matching text, as && stops before it otherwise. For
        // "Detail" with nth 1, the detail of A meets 1 and lowers it to 0, then the detail of B
        // meets 0 and is returned. With too few matches the result is null.
        for (TKolvexCxTreeListNode* node : Dialog->CompareView->AllNodes()) {
            if (node->text(0) == name && nth-- == 0)
                return node;
        }
        return nullptr;
    }
    TKolvexCxTreeListNode* Row(const char* name, int nth = 0) const { return Row(QString::fromLatin1(name), nth); }
    TClassCompareState State(const char* name, int nth = 0) const
    {
        const TK_Kolvex* element = TDlg_CompareClasses::NodeElement(Row(name, nth));
        // A row without an element reads as ccmpst_Unknown, so an expected real state fails with a
        // message.
        return element ? element->Compare_GetCompareState() : ccmpst_Unknown;
    }
    // Walks all nodes and lets NodeShown decide, so the list follows the chosen filter. An element
    // that is missing in the target still has its name in column 0 and is listed like the others.
    QStringList ShownRows() const
    {
        QStringList shown;
        for (TKolvexCxTreeListNode* node : Dialog->CompareView->AllNodes()) {
            if (Dialog->NodeShown(node))
                shown << node->text(0);
        }
        return shown;
    }
    void Select(std::initializer_list<TKolvexCxTreeListNode*> nodes)
    {
        // Without this an earlier selection would stay, and the actions for selected elements
        // would take in more than the test asked for.
        Dialog->CompareView->clearSelection();
        for (TKolvexCxTreeListNode* node : nodes)
            node->setSelected(true);
    }

    // Sub forms are released through Free(), hence the own deleter. It is not called for null, so
    // a test that never shows the dialog can still be torn down.
    std::unique_ptr<TDlg_CompareClasses, void (*)(TKolvexSubForm*)> Dialog{nullptr,
                                                                          [](TKolvexSubForm* form) { form->Free(); }};
    TKOwned<TKClass_CmpProject> Target;
    TKOwned<TKClass_CmpProject> Source;
};

TEST_F(CompareDialogsTest, TheViewShowsEveryElementWithItsStateAndTexts)
{
    TDlg_CompareClasses* dialog = ShowDialog();
    EXPECT_EQ(dialog->size(), QSize(840, 700));
    EXPECT_EQ(dialog->minimumSize(), QSize(840, 700));
    EXPECT_EQ(dialog->LBOptions->Caption(), QStringLiteral("Display options"));
    EXPECT_EQ(dialog->LB_SyncAll->Caption(), QStringLiteral("Synchronize all elements"));
    EXPECT_EQ(dialog->LBDetails->Caption(), QStringLiteral("Click on the symbol in the column 'Details' to view the differences"));
    EXPECT_EQ(dialog->CompareView->headerItem()->text(1), QStringLiteral("Details"));
    EXPECT_EQ(dialog->CompareView->columnCount(), 3);
    // The rows are the union of both sides: project and layers, four layers with a detail each,
    // the order with two items, and the settings, 2 + 8 + 3 + 1 = 14.
    EXPECT_EQ(ShownRows(), (QStringList{"Project", "Layers", "A", "Detail", "B", "Detail", "C", "Detail", "D", "Detail",
                                        "Order", "X", "Y", "Settings"}));
    // The project has no difference of its own; the state comes from its children.
    EXPECT_EQ(State("Project"), ccmpst_SameClassChildsDifferent);
    EXPECT_EQ(State("A"), ccmpst_SameClass);
    // B has a changed value and a changed detail; its own properties decide the state.
    EXPECT_EQ(State("B"), ccmpst_SameClassPropsDifferent);
    // Details are counted from 0 down the tree: 0 belongs to A, 1 to B, 2 to C and 3 to D.
    EXPECT_EQ(State("Detail", 1), ccmpst_SameClassPropsDifferent);
    // States are seen from the target: new means present only there, missing means present only in
    // the source. Elements below such a layer get the child variant.
    EXPECT_EQ(State("C"), ccmpst_NewClass);
    EXPECT_EQ(State("Detail", 2), ccmpst_NewChildClass);
    EXPECT_EQ(State("D"), ccmpst_MissingClass);
    EXPECT_EQ(State("Detail", 3), ccmpst_MissingChildClass);
    EXPECT_EQ(State("Order"), ccmpst_DifferentItemsOrder);
    EXPECT_EQ(State("Settings"), ccmpst_SameClass);
    // Nothing is selected yet, so only the actions for all elements are on offer.
    EXPECT_TRUE(dialog->BTAction_SyncAll->isEnabled());
    EXPECT_TRUE(dialog->BTAction_DeleteAll->isEnabled());
    EXPECT_FALSE(dialog->BTAction_SyncSelected->isEnabled());
    EXPECT_FALSE(dialog->BTAction_DeleteSelected->isEnabled());
}

TEST_F(CompareDialogsTest, FiltersKeepParentsOfShownRowsAndDropUnchangedParents)
{
    ShowDialog();
    QTest::mouseClick(Dialog->BTView_Diffs, Qt::LeftButton);
    EXPECT_EQ(Dialog->ClassCompareDisplay, ccmpstd_Diffs);
    // The view buttons exclude each other: pressing one releases the one before.
    EXPECT_TRUE(Dialog->BTView_Diffs->isChecked());
    EXPECT_FALSE(Dialog->BTView_All->isChecked());
    // A (unchanged, its detail hidden) goes; B and its changed detail stay.
    EXPECT_EQ(ShownRows(), (QStringList{"Project", "Layers", "B", "Detail", "Order"}));

    QTest::mouseClick(Dialog->BTView_New, Qt::LeftButton);
    // The layers are not new themselves but hold new and missing children; the order holds
    // none and goes.
    EXPECT_EQ(ShownRows(), (QStringList{"Project", "Layers", "C", "Detail", "D", "Detail"}));
    // Changed as well as new and missing elements: the two earlier lists joined, still without A,
    // the order items and the settings.
    QTest::mouseClick(Dialog->BTView_AllDiffs, Qt::LeftButton);
    EXPECT_EQ(ShownRows(), (QStringList{"Project", "Layers", "B", "Detail", "C", "Detail", "D", "Detail", "Order"}));
    QTest::mouseClick(Dialog->BTView_All, Qt::LeftButton);
    // The full number of rows returns, so filtering hides rows and does not remove them.
    EXPECT_EQ(ShownRows().size(), 14);
}

TEST_F(CompareDialogsTest, SynchronizeSelectedSkipsChildrenOfSelectedElements)
{
    ShowDialog();
    // Both rows differ and both are selected, but B already brings its detail along. Handling the
    // detail again would be double work on an object that the first step may have replaced.
    Select({Row("B"), Row("Detail", 1)});
    EXPECT_TRUE(Dialog->BTAction_SyncSelected->isEnabled());
    const QList<TK_Kolvex*> collected = Dialog->CollectElements(true, {ccmpst_SameClassPropsDifferent});
    // Must be fatal, because first() needs a list that is not empty.
    ASSERT_EQ(collected.size(), 1);
    EXPECT_EQ(collected.first(), TDlg_CompareClasses::NodeElement(Row("B")));

    QTest::mouseClick(Dialog->BTAction_SyncSelected, Qt::LeftButton);
    // The mark that something was changed; cancelling depends on it, as a later test shows.
    EXPECT_TRUE(Dialog->UserAction);
    // Looked up after the click, so the check holds whether the layer was updated in place or
    // replaced.
    TKClass_CmpLayer* b = Target->Layers()->Layer("B");
    EXPECT_EQ(b->GetPVInt32(2), 20);
    EXPECT_EQ(b->Detail()->GetPVReal(1), 5.0);
    // The states are renewed by the action, and the row of the detail follows although it was not
    // handled itself.
    EXPECT_EQ(State("B"), ccmpst_SameClass);
    EXPECT_EQ(State("Detail", 1), ccmpst_SameClass);
    // The rest of the target is as it was.
    EXPECT_EQ(Target->Layers()->Names(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(Target->Ordered()->Names(), (QStringList{"X", "Y"}));
}

TEST_F(CompareDialogsTest, SynchronizeAllLeavesAdditionalElementsAndSkipsCollapsedRows)
{
    ShowDialog();
    // Collapsed: the layers take no part.
    Row("Layers")->setExpanded(false);
    QTest::mouseClick(Dialog->BTAction_SyncAll, Qt::LeftButton);
    // Layer B is below the collapsed row and keeps its 2, whereas the order, whose row is in view,
    // is taken over.
    EXPECT_EQ(Target->Layers()->Layer("B")->GetPVInt32(2), 2);
    EXPECT_EQ(Target->Ordered()->Names(), (QStringList{"Y", "X"}));

    QTest::mouseClick(Dialog->BTAction_Expand, Qt::LeftButton);
    EXPECT_TRUE(Row("Layers")->isExpanded());
    QTest::mouseClick(Dialog->BTAction_SyncAll, Qt::LeftButton);
    // D is added with its contents, and C stays: synchronising adds and changes but does not
    // delete.
    EXPECT_EQ(Target->Layers()->Names(), (QStringList{"A", "B", "C", "D"}));
    EXPECT_EQ(Target->Layers()->Layer("B")->GetPVInt32(2), 20);
    EXPECT_EQ(Target->Layers()->Layer("D")->Detail()->GetPVReal(1), 4.0);
    EXPECT_EQ(State("C"), ccmpst_NewClass);
    // The remaining difference is C, which is additional in the target. Only deleting can settle
    // that, so one button goes off and the other stays on.
    EXPECT_FALSE(Dialog->BTAction_SyncAll->isEnabled());
    EXPECT_TRUE(Dialog->BTAction_DeleteAll->isEnabled());

    QTest::mouseClick(Dialog->BTAction_Collapse, Qt::LeftButton);
    // Collapsing leaves the root open, otherwise just a single row would remain.
    EXPECT_TRUE(Row("Project")->isExpanded());
    EXPECT_FALSE(Row("Layers")->isExpanded());
}

TEST_F(CompareDialogsTest, DeletingAsksFirstAndRemovesTheRowAndTheElement)
{
    ShowDialog();
    TModalDialogDriver driver;
    // Queued before the click, since mouseClick returns only when the question has been answered.
    driver.ExpectClick(QStringLiteral("&No"));
    QTest::mouseClick(Dialog->BTAction_DeleteAll, Qt::LeftButton);
    ASSERT_EQ(driver.Records().size(), 1);
    const TModalDialogRecord& question = driver.Records()[0];
    EXPECT_EQ(question.Title, QStringLiteral("Confirmation"));
    // The question itself stands on a line of its own at the end of the text.
    EXPECT_EQ(question.Text.split(u'\n').last(), QStringLiteral("Do you really want to continue?"));
    // Line breaks and runs of spaces are reduced to single spaces, so the wording is checked
    // without the layout. The count is 1 although C has a detail: the detail goes with its parent
    // and is not counted.
    EXPECT_EQ(QString(question.Text).replace(u'\n', u' ').simplified(),
              QStringLiteral("1 Element(s) from 'Target' will be removed. Do you really want to continue?"));
    EXPECT_EQ(question.DefaultButton, QStringLiteral("&Yes"));
    // After No neither the target nor the mark for a user action has changed.
    EXPECT_EQ(Target->Layers()->Names(), (QStringList{"A", "B", "C"}));
    EXPECT_FALSE(Dialog->UserAction);

    // Fetched to show that C has an element before the deletion; the pointer must not be used
    // after it.
    TK_Kolvex* c = TDlg_CompareClasses::NodeElement(Row("C"));
    TK_Kolvex* layers = TDlg_CompareClasses::NodeElement(Row("Layers"));
    ASSERT_NE(c, nullptr);
    // Kept for a relative check, which does not depend on how many elements the compared tree
    // holds for the two sides together.
    const qsizetype elements = layers->Count();
    Select({Row("C")});
    EXPECT_TRUE(Dialog->BTAction_DeleteSelected->isEnabled());
    driver.ExpectClick(QStringLiteral("&Yes"));
    QTest::mouseClick(Dialog->BTAction_DeleteSelected, Qt::LeftButton);
    // The driver keeps its records, so this counts the first question as well.
    ASSERT_EQ(driver.Records().size(), 2);
    EXPECT_EQ(Target->Layers()->Names(), (QStringList{"A", "B"}));
    EXPECT_EQ(Row("C"), nullptr);
    EXPECT_EQ(layers->Count(), elements - 1);
    // The former siblings keep their rows.
    EXPECT_NE(Row("A"), nullptr);
    EXPECT_NE(Row("D"), nullptr);
    // C was the sole additional element; with it gone there is nothing left to delete.
    EXPECT_FALSE(Dialog->BTAction_DeleteAll->isEnabled());
}

TEST_F(CompareDialogsTest, CancelRestoresTheTargetOnlyAfterAnAction)
{
    // Runs the real modal dialog once: the driver performs the action inside it and then presses
    // the button, and the answer of the dialog is returned, true for OK.
    const auto run = [this](const std::function<void(TDlg_CompareClasses*)>& action, const QString& button) {
        TModalDialogDriver driver;
        driver.Expect([action, button](QWidget* dialog, const TModalDialogRecord&) {
            auto* compare = qobject_cast<TDlg_CompareClasses*>(dialog);
            // A fatal failure leaves just this callback, not the test.
            ASSERT_NE(compare, nullptr);
            action(compare);
            TModalDialogDriver::ClickButton(dialog, button);
        });
        const bool result = CompareClassesDialog(Target.get(), Source.get(), QStringLiteral("Compare"),
                                                 QStringLiteral("Layers"), QStringLiteral("Hint"),
                                                 QStringLiteral("Target"), QStringLiteral("Source"), 1234);
        // One record means that no further question came up, not even when cancelling after
        // changes.
        EXPECT_EQ(driver.Records().size(), 1);
        return result;
    };
    // Taken before any run, as the measure for what cancelling has to bring back.
    TKOwned<TK_Kolvex> original = Target->CreateCopy();
    // Cancel without action: the target's objects are the same objects.
    TK_Kolvex* layerA = Target->Layers()->Layer("A");
    EXPECT_FALSE(run([](TDlg_CompareClasses*) {}, QStringLiteral("Cancel")));
    // Compares addresses, not contents: a restore from a copy could give equal contents in new
    // objects, and this shows that none took place.
    EXPECT_EQ(Target->Layers()->Layer("A"), layerA);

    // This time the target is changed before Cancel, so it has to be restored.
    EXPECT_FALSE(run([](TDlg_CompareClasses* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Compare"));
        EXPECT_EQ(dialog->LBMainTitle->Caption(), QStringLiteral("Layers"));
        EXPECT_EQ(dialog->CompareView->headerItem()->text(2), QStringLiteral("Source"));
        QTest::mouseClick(dialog->BTAction_SyncAll, Qt::LeftButton);
    }, QStringLiteral("Cancel")));
    // Compared by content, because the restored objects may be new ones; layerA is not used from
    // here on.
    EXPECT_TRUE(Target->Compare_ClassIdenticalWith(original.get()));

    // Starts from the restored target, so the result shows the effect of this one run: D added, C
    // kept, the order taken over.
    EXPECT_TRUE(run([](TDlg_CompareClasses* dialog) { QTest::mouseClick(dialog->BTAction_SyncAll, Qt::LeftButton); },
                    QStringLiteral("OK")));
    EXPECT_EQ(Target->Layers()->Names(), (QStringList{"A", "B", "C", "D"}));
    EXPECT_EQ(Target->Ordered()->Names(), (QStringList{"Y", "X"}));

    // Emptied so that the list holds nothing but the topic of the following click, the number
    // given as the last argument of CompareClassesDialog.
    Help.Topics.clear();
    run([](TDlg_CompareClasses* dialog) { QTest::mouseClick(dialog->ButtonHelp, Qt::LeftButton); },
        QStringLiteral("Cancel"));
    EXPECT_EQ(Help.Topics, QList<qint32>{1234});
}

TEST_F(CompareDialogsTest, RowsAreDrawnInTheColoursAndFontsOfTheirStates)
{
    ShowDialog();
    Select({Row("B")});
    // Lets the pending repaints happen, so that the image shows the new selection.
    QApplication::processEvents();
    // The viewport is grabbed, not the whole view, because the item rectangles and the section
    // positions used below are relative to it.
    const QImage image = Dialog->CompareView->viewport()->grab().toImage();
    const QHeaderView* header = Dialog->CompareView->header();
    const auto rowRect = [this](const char* name, int nth) { return Dialog->CompareView->visualItemRect(Row(name, nth)); };
    // The background of the details cell, right of its silver line.
    const auto background = [&](const char* name, int nth) {
        const QRect r = rowRect(name, nth);
        // Two pixels in and two down miss the vertical line at the left edge and the border of the
        // row, and lie before the symbol.
        return image.pixelColor(header->sectionViewportPosition(1) + 2, r.top() + 2);
    };
    // The first three rows come out white, grey and white. B, the selected row, has the selection
    // colour instead.
    EXPECT_EQ(background("Project", 0), QColor(255, 255, 255));
    EXPECT_EQ(background("Layers", 0), QColor(244, 244, 244));
    EXPECT_EQ(background("A", 0), QColor(255, 255, 255));
    EXPECT_EQ(background("B", 0), QColor(216, 220, 237));
    // The first pixel column of the details cell is the silver line itself.
    EXPECT_EQ(image.pixelColor(header->sectionViewportPosition(1), rowRect("A", 0).center().y()), QColor(192, 192, 192));
    // The text of each row in the colour of its state.
    const auto hasColour = [&](const char* name, int nth, int column, const QColor& colour) {
        // Searches the whole cell, as the place of the letters depends on the font. Each channel
        // may be off by 8, since smoothed letters blend with the background: (0, 128, 0) also
        // accepts (8, 120, 8). The first hit ends the search.
        const QRect r = rowRect(name, nth);
        const int left = header->sectionViewportPosition(column);
        for (int x = left; x < left + header->sectionSize(column); ++x) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - colour.red()) <= 8 && std::abs(c.green() - colour.green()) <= 8
                    && std::abs(c.blue() - colour.blue()) <= 8)
                    return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(hasColour("A", 0, 0, QColor(0, 128, 0)));
    EXPECT_TRUE(hasColour("Layers", 0, 0, QColor(255, 0, 0)));
    EXPECT_TRUE(hasColour("C", 0, 0, QColor(0, 0, 128)));
    EXPECT_TRUE(hasColour("Detail", 2, 0, QColor(81, 81, 255)));
    // The counter-check: a colour that does not belong to the row is not found, so the search does
    // not accept just anything.
    EXPECT_FALSE(hasColour("A", 0, 0, QColor(255, 0, 0)));
    // The source column shows the partner in its own state: the placeholder of C is missing
    // there.
    EXPECT_TRUE(hasColour("C", 0, 2, QColor(192, 192, 192)));

    // One state with the colour and font style it must give. Bold marks elements that differ
    // themselves, italic those missing in the target.
    struct Case {
        TClassCompareState State;
        QColor Colour;
        bool Bold;
        bool Italic;
    };
    const Case cases[] = {
        {ccmpst_SameClass, QColor(0, 128, 0), false, false},
        {ccmpst_SameClassChildsDifferent, QColor(255, 0, 0), false, false},
        {ccmpst_SameClassPropsDifferent, QColor(255, 0, 0), true, false},
        {ccmpst_NewClass, QColor(0, 0, 128), true, false},
        {ccmpst_NewChildClass, QColor(81, 81, 255), false, false},
        {ccmpst_MissingClass, QColor(192, 192, 192), true, true},
        {ccmpst_MissingChildClass, QColor(192, 192, 192), false, true},
        {ccmpst_DifferentItemsOrder, QColor(255, 0, 0), false, false},
        {ccmpst_Unknown, QColor(1, 2, 3), false, false},
    };
    for (const Case& c : cases) {
        QFont font;
        // A start colour that no state uses. For ccmpst_Unknown the table expects it back, which
        // shows that the function leaves the colour alone there.
        QColor colour(1, 2, 3);
        CompareStateFont(c.State, font, colour);
        EXPECT_EQ(colour, c.Colour) << c.State;
        EXPECT_EQ(font.bold(), c.Bold) << c.State;
        EXPECT_EQ(font.italic(), c.Italic) << c.State;
    }
    EXPECT_EQ(CompareStateImage(ccmpst_MissingClass), 453);
    EXPECT_EQ(CompareStateImage(ccmpst_DifferentItemsOrder), 460);
}

TEST_F(CompareDialogsTest, DetailsShowBothSidesAndOfferTheActionOfTheState)
{
    ShowDialog();
    // B: the differing properties are marked; assigning synchronises it.
    Select({Row("B")});
    // Without details no dialog would open, and the expectation below would never be met.
    ASSERT_TRUE(Dialog->SelectedHasDetails());
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord& record) {
        auto* details = qobject_cast<TDlg_CompareProperties*>(dialog);
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(record.Title, QStringLiteral("Comparison of: B"));
        EXPECT_EQ(details->LBComment->Caption(), QStringLiteral("The elements have differeing properties."));
        EXPECT_EQ(details->LBComment->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_EQ(details->BT_Action->text(), QStringLiteral("Assign properties"));
        EXPECT_EQ(details->ButtonCancel->text(), QStringLiteral("Close"));
        EXPECT_EQ(details->LBDest->Caption(), QStringLiteral("Destination:"));
        // Name and value are compared and only the value differs. The changed detail does not
        // count, as it is an element of its own.
        EXPECT_EQ(details->DifferentProperties->Count(), 1);
        const QList<TK3PropertyFrame*> left = details->LeftFrameHandler->ActiveFrames();
        ASSERT_EQ(left.size(), 1);
        // The frame registered in SetUp; the cast gives access to its edits.
        auto* frame = dynamic_cast<TKFRM_CmpLayer*>(left.first());
        ASSERT_NE(frame, nullptr);
        // The left frame shows the target with 2, the right one the source with 20.
        EXPECT_EQ(frame->SEValue->Text(), QStringLiteral("2"));
        // The differing property is written in red, and the equal name next to it is not.
        EXPECT_EQ(frame->SEValue->palette().color(QPalette::Text), QColor(Qt::red));
        EXPECT_NE(frame->EDName->palette().color(QPalette::Text), QColor(Qt::red));
        EXPECT_EQ(dynamic_cast<TKFRM_CmpLayer*>(details->RightFrameHandler->ActiveFrames().first())->SEValue->Text(),
                  QStringLiteral("20"));
        // The frames cannot be edited: a panel lies over them.
        EXPECT_TRUE(details->TransparentPanel->isVisible());
        QTest::mouseClick(details->BT_Action, Qt::LeftButton);
    });
    // The details column of the row is clicked as a user would, so the test covers the way from
    // the click to the dialog too.
    const QRect cell = Dialog->CompareView->visualRect(Dialog->CompareView->indexFromItem(Row("B"), 1));
    QTest::mouseClick(Dialog->CompareView->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(driver.Records().size(), 1);
    // The dialog has closed by now, and its action has reached the target.
    EXPECT_EQ(Target->Layers()->Layer("B")->GetPVInt32(2), 20);

    // The order: both sides as item lists.
    Select({Row("Order")});
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* details = qobject_cast<TDlg_CompareProperties*>(dialog);
        ASSERT_NE(details, nullptr);
        // A difference in order has no property to show, so item lists take the place of the
        // frames.
        EXPECT_TRUE(details->LeftCollView->isVisible());
        EXPECT_EQ(details->LeftCollView->Item(0)->Caption(), QStringLiteral("X"));
        EXPECT_EQ(details->RightCollView->Item(0)->Caption(), QStringLiteral("Y"));
        // The lists are not covered, unlike the frames above.
        EXPECT_FALSE(details->TransparentPanel->isVisible());
        EXPECT_EQ(details->BT_Action->text(), QStringLiteral("Assign order"));
        EXPECT_EQ(details->LBComment->Caption(), QStringLiteral("The order of the elements is different."));
        QTest::mouseClick(details->ButtonCancel, Qt::LeftButton);
    });
    // Called directly this time; it works on the selected row.
    Dialog->ShowDifferenceDetails();
    ASSERT_EQ(driver.Records().size(), 2);
    // The dialog was closed without its action, so the order is unchanged.
    EXPECT_EQ(Target->Ordered()->Names(), (QStringList{"X", "Y"}));
}

TEST_F(CompareDialogsTest, CommentsNameTheAddedOrMissingAncestor)
{
    ShowDialog();
    // Row and Nth find the element as in the fixture. Action tells whether the action button is
    // offered, and a null Empty means that no panel is checked.
    struct Case {
        const char* Row;
        int Nth;
        const char* Comment;
        bool Action;
        const char* Empty;   // the panel shown instead of frames, if any
    };
    // The details of C and D have no action: they come and go with their parent, which the comment
    // names. An element missing in the target leaves the left side empty, an additional one the
    // right side.
    const Case cases[] = {
        {"Detail", 2, "The parent element (C) is additionally present in the target.", false, nullptr},
        {"Detail", 3, "The parent element (D) can be added to the target.", false, "PNLeftEmpty"},
        {"D", 0, "The element can be added to the target.", true, "PNLeftEmpty"},
        {"C", 0, "The element is additionally present in the target.", true, "PNRightEmpty"},
        {"A", 0, "The elements are identical.", false, nullptr},
    };
    for (const Case& c : cases) {
        TK_Kolvex* element = TDlg_CompareClasses::NodeElement(Row(c.Row, c.Nth));
        ASSERT_NE(element, nullptr) << c.Comment;
        TModalDialogDriver driver;
        // The case is captured by reference, which holds because the driver ends with the same
        // pass of the loop.
        driver.Expect([&c](QWidget* dialog, const TModalDialogRecord&) {
            auto* details = qobject_cast<TDlg_CompareProperties*>(dialog);
            ASSERT_NE(details, nullptr);
            EXPECT_EQ(details->LBComment->Caption(), QString::fromLatin1(c.Comment));
            EXPECT_EQ(details->BT_Action->isVisible(), c.Action) << c.Comment;
            if (c.Empty) {
                // The panel is found by its object name, which must equal the text in the table.
                EXPECT_TRUE(details->findChild<TKolvexPanel*>(QString::fromLatin1(c.Empty))->isVisible()) << c.Comment;
            }
            // Escape closes without an action, therefore false is expected from the call.
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        EXPECT_FALSE(ComparePropertiesDialog(element, element->Compare_CompareInfo()->FCompareResultClass,
                                             QStringLiteral("Target")))
            << c.Comment;
    }
    // Without an added ancestor the comment says "?".
    TKOwned<TKClass_CmpDetail> orphan = TK_Kolvex::CreateRoot<TKClass_CmpDetail>();
    // The state is set by hand, with no comparison run; that gives an added child whose parent
    // cannot be found.
    orphan->Compare_KolvexCompareNeeded()->FCompareState = ccmpst_NewChildClass;
    TModalDialogDriver driver;
    driver.Expect([](QWidget* dialog, const TModalDialogRecord&) {
        auto* details = qobject_cast<TDlg_CompareProperties*>(dialog);
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(details->LBComment->Caption(), QStringLiteral("The parent element (?) is additionally present in the target."));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // There is no partner either, so null is passed for the other side.
    EXPECT_FALSE(ComparePropertiesDialog(orphan.get(), nullptr, QStringLiteral("Target")));
}

TEST_F(CompareDialogsTest, DeletingFromTheDetailsAsksFirst)
{
    ShowDialog();
    TK_Kolvex* c = TDlg_CompareClasses::NodeElement(Row("C"));
    // The question opens inside the details dialog: its button is pressed from the event loop,
    // so that the driver sees the question as the next modal dialog.
    QPointer<TDlg_CompareProperties> details;
    // Used for both rounds. It remembers the details dialog for the later callbacks; the QPointer
    // turns null once that dialog is destroyed.
    const auto pressAction = [&details](QWidget* dialog, const TModalDialogRecord&) {
        details = qobject_cast<TDlg_CompareProperties*>(dialog);
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(details->BT_Action->text(), QStringLiteral("Delete element in target"));
        // The timer fires after this callback has returned. With the dialog as its context it is
        // dropped if the dialog goes first.
        QTimer::singleShot(0, details, [&details] { QTest::mouseClick(details->BT_Action, Qt::LeftButton); });
    };
    TModalDialogDriver driver;
    driver.Expect(pressAction);
    // Expectations are used up in the order they were queued: first the details dialog, then the
    // question above it.
    driver.Expect([&details](QWidget* dialog, const TModalDialogRecord& record) {
        EXPECT_EQ(QString(record.Text).replace(u'\n', u' ').simplified(),
                  QStringLiteral("1 Element(s) from 'Layers' will be removed. Do you really want to continue?"));
        EXPECT_EQ(record.Title, QStringLiteral("Confirmation"));
        TModalDialogDriver::ClickButton(dialog, QStringLiteral("&No"));
        // No keeps the details open; the user closes them then.
        QTimer::singleShot(0, details, [&details] {
            // Runs after the question has gone. Without the Escape the details would stay open and
            // the call below would not return.
            EXPECT_TRUE(details->isVisible());
            QTest::keyClick(details, Qt::Key_Escape);
        });
    });
    // False, as nothing was confirmed; the two records are the details and the question.
    EXPECT_FALSE(ComparePropertiesDialog(c, c->Compare_CompareInfo()->FCompareResultClass, QStringLiteral("Layers")));
    EXPECT_EQ(driver.Records().size(), 2);

    // The second round needs no Escape: after Yes the details dialog closes by itself and answers
    // true.
    driver.Expect(pressAction);
    driver.ExpectClick(QStringLiteral("&Yes"));
    EXPECT_TRUE(ComparePropertiesDialog(c, c->Compare_CompareInfo()->FCompareResultClass, QStringLiteral("Layers")));
    // Two dialogs in each round, counted over both.
    EXPECT_EQ(driver.Records().size(), 4);
    // The dialog only answers: the comparison dialog does the deleting.
    EXPECT_EQ(Target->Layers()->Names(), (QStringList{"A", "B", "C"}));
}

} // namespace
} // namespace KolvexCompareDialogs_test
