/*
 * Sets up the surroundings in which the frames of a log run without a visible application, and
 * offers the steps a test performs on them. SetUp builds the shared tables, palettes and sign
 * registry before the test element that holds the log, and TearDown releases them in reverse. A
 * test reaches a frame either through OpenFrame, directly on an object, or through SelectNode, by
 * way of the property tree. Click and Choose then act on its controls with real mouse events.
 */
#include "tests/graphics/logs/frames/LogFrames_fixture.h"

#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/charts/GraphicsChartsStart.h"
#include "graphics/charts/TK_DataSeqAxes.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_GraphicAttributes.h"
#include "graphics/logs/GraphicsLogsStart.h"
#include "graphics/logs/TK_Log.h"
#include "graphics/logs/frames/GraphicsLogsFrames.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_TranslationTypes.h"
#include "graphics/window/frames/GraphicsStyleFrames.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_KolvexObject.h"
#include "queries/layer/QueriesLayerStart.h"
#include "tables/TK_SystemStructures.h"
#include "tables/TK_TableDescription.h"
#include "tables/TK_TableStructure.h"
#include "tables/TK_TableStructures.h"
#include "config/TK_ObjectTypeDefinitions.h"
#include "tests/projects/CustomerObject_fixture.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QBuffer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>

#include <exception>

using namespace Qt::StringLiterals;

// The getters below read the two objects back under the same indexes, so an index changed here has
// to change there too.
void TKClass_LogFramesTestElement::InitProperties()
{
    TKClass_TestElement::InitProperties();
    InitKolvexClass(ClassOf<TKClass_Log>(), ObjLog, 3);
    InitKolvexClass(ClassOf<TKClass_DepthAxisText>(), ObjDepthAxisText, 4);
}

TKClass_DepthAxisText* TKClass_LogFramesTestElement::DepthAxisText() const
{
    return GetObjectAs<TKClass_DepthAxisText>(ObjDepthAxisText);
}

TKClass_Log* TKClass_LogFramesTestElement::Log() const { return GetObjectAs<TKClass_Log>(ObjLog); }

namespace {

// The test element contains a log and a depth axis text, so the classes it builds on are
// registered ahead of it.
void RegisterLogFramesTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
    RegisterGraphicsChartsClasses();
    RegisterKolvexObjectClasses();
    RegisterQueriesLayerClasses();
    RegisterGraphicsLogsClasses();
    RegisterModelClass<TKClass_TestElement>(TestElementClassID);
    RegisterModelClass<TKClass_LogFramesTestElement>(LogFramesTestElementClassID);
}

} // namespace

LogFramesFixture::LogFramesFixture() : GraphicsFramesFixture(&RegisterLogFramesTestClasses) {}
LogFramesFixture::~LogFramesFixture() = default;

void LogFramesFixture::StartFrames()
{
    RegisterGraphicsStyleFrames();
    StartGraphicsLogsFrames();
}

void LogFramesFixture::SetUp()
{
    GraphicsFramesFixture::SetUp();
    CreateSystemStructures();
    CreateGraphicsPalettes();
    CreateTranslationTypes();
    try {
        InitSignRegistry(QString());
    } catch (const std::exception&) {
        // No system folder: the registry keeps its built-in library.
    }
    // Puts an empty library under each of the two names, so the tests do not depend on installed
    // sign files. The registry is checked first because a failed start may have left none.
    for (const QString& library : {u"NENNORM"_s, u"INTENG"_s}) {
        if (SignRegistry())
            SignRegistry()->RefreshSignLib(library, TK_Kolvex::CreateRoot<TKClass_SignLib>());
    }
    // FElement owns the element. Element and Log are plain pointers into it and end with it in
    // TearDown.
    FElement = TK_Kolvex::CreateRoot<TKClass_LogFramesTestElement>();
    Element = FElement.get();
    Log = Element->Log();
}

void LogFramesFixture::TearDown()
{
    // The order counts: the frame goes before the object it edits, the handler lets go of the
    // element, and pending events run while the element still exists. The element is then freed
    // before FLoaded, which its FrameObject may point to.
    delete Frame;
    Frame = nullptr;
    Handler->SetPropertyObject(nullptr);
    ProcessEvents();
    FElement.reset();
    FLoaded.reset();
    if (FDefinitions) {
        // The earlier definitions are installed again before the test's own are freed, so the
        // installed pointer never refers to a destroyed set.
        InstallKolvexObjectTypeDefinitions(FPreviousDefinitions);
        FDefinitions.reset();
    }
    FreeSignRegistry();
    FreeTranslationTypes();
    FreeGraphicsPalettes();
    FreeSystemStructures();
    GraphicsFramesFixture::TearDown();
}

void LogFramesFixture::SetLoadedObject(quint16 LanguageID)
{
    TKOwned<TKClass_KolvexObject> object = NewCustomerObject(u"BORE"_s, {u"SHORTNAME"_s});
    // Every table of the type is of the translation type, the general-data table among them.
    const TKClass_TableStructures* structures = object->GetObjectTypeDefinitions()->GetTableStructures();
    ASSERT_NE(structures, nullptr);
    for (qsizetype i = 0; i < structures->Count(); ++i)
        structures->GetTableStructure(i)->Description()->SetTab_LanguageID(LanguageID);
    FLoaded = TK_Kolvex::CreateRoot<TKClass_LoadedKolvexObject>();
    // Ownership of the object moves into FLoaded here; the local pointer is empty afterwards.
    FLoaded->Initialize(std::move(object), false);
    ASSERT_EQ(FLoaded->LanguageID(), LanguageID);
    Element->FrameObject = FLoaded.get();
}

void LogFramesFixture::DefineObjectType(const QString& Code, const QString& Name)
{
    // The first call swaps in an own set and remembers the earlier one; later calls in the same
    // test add to that set. Remembering it again would lose the one TearDown has to restore.
    if (!FDefinitions) {
        FDefinitions = CreateKolvexObjectTypeDefinitions();
        FPreviousDefinitions = InstallKolvexObjectTypeDefinitions(FDefinitions.get());
    }
    FDefinitions->AppendObjectType({Code, Name, 0, {}});
}

TK3PropertyFrame* LogFramesFixture::OpenFrame(TK3PropertyFrameClass FrameClass, TK_Kolvex* object)
{
    // One directly opened frame exists at a time, so a pointer from an earlier call is invalid
    // after this.
    delete Frame;
    Frame = FrameClass->Create(Box);
    Frame->show();
    Frame->SetPropertyClassObject(object, Handler.get());
    Frame->SetupEdits();
    return Frame;
}

TK3PropertyFrame* LogFramesFixture::SelectNode(TK_Kolvex* object, TK_Kolvex* root)
{
    if (!root)
        root = Element;
    // The tree is built anew only for a different root; for the same one the existing nodes stay
    // in place. Null comes back if the object has no node or if no active frame shows it.
    if (Handler->PropertyObject() != root) {
        Handler->SetPropertyObject(root);
        ProcessEvents();
    }
    if (!Handler->DoTVSelectNodeByObject(object))
        return nullptr;
    ProcessEvents();
    for (TK3PropertyFrame* frame : Handler->ActiveFrames()) {
        if (frame->GetPropertyClassObject() == object)
            return frame;
    }
    return nullptr;
}

void LogFramesFixture::Click(QAbstractButton* button)
{
    // Clicks near the left edge, where radio buttons and check boxes have their indicator. The
    // middle of a wide button can lie beyond its text and would not respond.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(7, button->height() / 2));
}

void LogFramesFixture::Choose(QComboBox* list, const QString& entry)
{
    const int index = list->findText(entry);
    ASSERT_GE(index, 0) << entry.toStdString();
    // The entry is clicked in the open list because setting the index in code would not emit the
    // signals of a user's choice.
    list->showPopup();
    QAbstractItemView* view = list->view();
    const QModelIndex item = view->model()->index(index, list->modelColumn(), view->rootIndex());
    // An entry outside the visible part has its rectangle outside the viewport, and the click
    // would miss it.
    view->scrollTo(item);
    const QRect rect = view->visualRect(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    ProcessEvents();
}

QByteArray LogFramesFixture::Stream(TK_Kolvex& object)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    object.SaveKolvexClassToStream(&buffer);
    return buffer.data();
}

int LogFramesFixture::ChildNodes(TK_Kolvex* object)
{
    const TKolvexTreeNode* node = Tree->SearchNodeByData(object, false);
    // -1 means that the object has no node at all, as distinct from 0 for a node without children.
    return node ? node->childCount() : -1;
}
