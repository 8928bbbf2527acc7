#include "tests/graphics/charts/frames/DataSeqFrames_fixture.h"

#include "core/collections/TStringList.h"
#include "core/model/TK_KolvexTree.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "tables/TK_SystemStructures.h"
#include "tests/projects/KolvexObject_fixture.h"
#include "ui/controls/KolvexVisComponents.h"

#include <gtest/gtest.h>

QString TKStandIn_DataSeqGroup::GetMFrameObjectNameHint(qint32 ObjectIndex)
{
    return QStringLiteral("Object %1").arg(ObjectIndex);
}

TKClass_LoadedKolvexObject* TKStandIn_DataSeqGroup::GetObjectFromMFrame(qint32 ObjectIndex, QString&, qint32&,
                                                                        QString&)
{
    // An index outside the list gives null. The output parameters are left as the caller set them.
    return ObjectIndex >= 0 && ObjectIndex < FrameObjects.size() ? FrameObjects.at(ObjectIndex) : nullptr;
}

bool TKStandIn_DataSeqElement::BuildParameterTree(TK_Kolvex* PropKolvex, qint32 PropID, TKClass_KolvexTree* Tree,
                                                  QString& InfoHint)
{
    // Kept for the tests, which check through it that a frame asks on behalf of the right object
    // and property.
    PickObject = PropKolvex;
    PickPropID = PropID;
    TKClass_KolvexTreeNode* samples = Tree->AddNameNode(nullptr, QStringLiteral("Samples"), 1, nullptr);
    Tree->AddNameDescriptorNode(samples, QStringLiteral("qc"), QStringLiteral("-> "), 110, nullptr);
    Tree->AddNameDescriptorNode(samples, QStringLiteral("Depth"), QStringLiteral("DEPTH"), 110, nullptr);
    TKClass_KolvexTreeNode* water = Tree->AddNameNode(nullptr, QStringLiteral("Water"), 1, nullptr);
    Tree->AddNameDescriptorNode(water, QStringLiteral("Calcium"), QStringLiteral("WAS:CA"), 110, nullptr);
    Tree->AddNameDescriptorNode(water, QStringLiteral("Sodium"), QStringLiteral("WAS:NA"), 110, nullptr);
    Tree->AddNameDescriptorNode(nullptr, QStringLiteral("Remark"), QStringLiteral("REM"), 110, nullptr);
    InfoHint = QStringLiteral("Parameters of the test borehole");
    return true;
}

void TKStandIn_DataSeqElement::TabList_AddListItems(TK_Kolvex* PropKolvex, qint32 PropID, TStringList& List)
{
    PickObject = PropKolvex;
    PickPropID = PropID;
    TabList_AddListItem(List, QStringLiteral("(none)"), 110);
    TabList_AddListItem(List, QStringLiteral("Wells [Q1]"), 260);
    TabList_AddListItem(List, QStringLiteral("Springs [Q2]"), 260);
}

void RegisterDataSeqFramesTestClasses()
{
    RegisterChartFramesTestClasses();
    RegisterKolvexObjectClasses();
}

DataSeqFramesFixture::DataSeqFramesFixture() : ChartFramesFixture(&RegisterDataSeqFramesTestClasses) {}

void DataSeqFramesFixture::SetUp()
{
    ChartFramesFixture::SetUp();
    // Created before the loaded object and freed after it in TearDown, so the structures are there
    // for its whole life.
    CreateSystemStructures();
    Loaded = TK_Kolvex::CreateRoot<TKClass_LoadedKolvexObject>();
    Loaded->Initialize(NewTestObject(), false);
    Group = TK_Kolvex::CreateRoot<TKStandIn_DataSeqGroup>();
    Group->FrameObject = Loaded.get();
    Element = ObjectAs<TKStandIn_DataSeqElement>(
        Group->GroupObjects()->AddClassToCollection(ClassOf<TKStandIn_DataSeqElement>()));
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can use Element and
    // Serie without checking them.
    ASSERT_NE(Element, nullptr);
    ASSERT_NE(Element->Series(), nullptr);
    Serie = Element->Series()->Serie(0);
    ASSERT_NE(Serie, nullptr);
    const struct {
        const char* Name;
        TKL_OType Kind;
    } neighbours[] = {{"Chart A", KLOT_EKGL}, {"Note", KLOT_EText}};
    for (const auto& row : neighbours) {
        TKClass_TestElement* element = ObjectAs<TKClass_TestElement>(
            Group->GroupObjects()->AddClassToCollection(ClassOf<TKClass_TestElement>()));
        ASSERT_NE(element, nullptr);
        element->Basic()->SetIdent(quint16(row.Kind));
        element->Basic()->SetElementName(QString::fromLatin1(row.Name));
    }
}

void DataSeqFramesFixture::TearDown()
{
    // The frame goes first, while the objects it edits still exist. Detaching the handler and
    // processing the pending events follow before the groups and the loaded object are released.
    delete Frame;
    Frame = nullptr;
    Handler->SetPropertyObject(nullptr);
    ProcessEvents();
    MultiGroup.reset();
    Group.reset();
    Loaded.reset();
    FreeSystemStructures();
    ChartFramesFixture::TearDown();
}

TKClass_DataSeqSerie* DataSeqFramesFixture::SerieInMultiFrame()
{
    MultiGroup = TK_Kolvex::CreateRoot<TKStandIn_DataSeqGroup>();
    MultiGroup->Basic()->SetIdent(KLOT_MObjectFrame);
    MultiGroup->FrameObjects = {Loaded.get()};
    auto* element = ObjectAs<TKStandIn_DataSeqElement>(
        MultiGroup->GroupObjects()->AddClassToCollection(ClassOf<TKStandIn_DataSeqElement>()));
    // EXPECT is used because ASSERT cannot stand in a function that returns a value; hence the
    // null check in the return.
    EXPECT_NE(element, nullptr);
    return element ? element->Series()->Serie(0) : nullptr;
}



void DataSeqFramesFixture::Enter(QWidget* field)
{
    // A field receives the focus only in the active window. Starting from the tree makes it a real
    // change of focus even if the field had it already, and the events are processed after each
    // move so that it takes effect.
    Window->activateWindow();
    Tree->setFocus();
    ProcessEvents();
    field->setFocus(Qt::MouseFocusReason);
    ProcessEvents();
}
