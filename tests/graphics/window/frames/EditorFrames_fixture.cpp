/*
 * Builds the small document shared by the editor frame tests and takes it down again. Class
 * registration goes to the base fixture as a function, and frame registration is supplied through
 * an override. Setup creates the palettes before the document, and teardown goes the other way
 * after detaching the frame handler. The helpers add rectangles and layers to that document, so
 * they need it to exist.
 */
#include "tests/graphics/window/frames/EditorFrames_fixture.h"

#include "config/ClassIDRegistry.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/document/GraphicsDocumentStart.h"
#include "graphics/document/TK_DrawRectangle.h"
#include "graphics/document/TK_GraphicBasic.h"
#include "graphics/document/TK_GraphicObjects.h"
#include "graphics/document/frames/GraphicsDocumentFrames.h"
#include "graphics/primitives/GraphicsPrimitivesStart.h"
#include "graphics/window/frames/GraphicsEditorFrames.h"
#include "graphics/window/frames/GraphicsStyleFrames.h"

namespace {
void RegisterEditorTestClasses()
{
    RegisterStreamClasses();
    RegisterGraphicsPrimitivesClasses();
    RegisterGraphicsDocumentClasses();
}
} // namespace

EditorFramesTest::EditorFramesTest()
    : GraphicsFramesFixture(&RegisterEditorTestClasses)
{
}

void EditorFramesTest::StartFrames()
{
    StartGraphicsDocumentFrames();
    RegisterGraphicsStyleFrames();
    RegisterGraphicsEditorFrames();
}

void EditorFramesTest::SetUp()
{
    GraphicsFramesFixture::SetUp();
    CreateGraphicsPalettes();
    Document = TK_Kolvex::CreateRoot<TKClass_Graphic>();
    TKClass_GraphicObjects* objects = Document->GetGraphicObjects();
    // The order of adding matters to the tests: later elements lie further in front. The document
    // ends up with four elements of its own, First, Second, Group and OnGeology.
    First = AddRectangle(objects, 1, QStringLiteral("first"));
    Second = AddRectangle(objects, 1, QStringLiteral("second"));
    Group = ObjectAs<TKClass_GraphicGroup>(objects->AddClassToCollection(ClassOf<TKClass_GraphicGroup>()));
    Group->Basic()->SetLayer(1);
    for (const char* name : {"g1", "g2", "g3"})
        AddRectangle(Group->GroupObjects(), 1, QString::fromLatin1(name));
    // Added out of alphabetical order, so tests of the sorted layer lists can't pass by accident.
    Geology = AddLayer(QStringLiteral("Geology"));
    Base = AddLayer(QStringLiteral("Base"));
    Section = AddLayer(QStringLiteral("Cross section"));
    Section->SetSectionObject(true);
    Plan = AddLayer(QStringLiteral("Map"));
    Plan->SetSitePlan(true);
    OnGeology = AddRectangle(objects, Geology->Number(), QStringLiteral("on geology"));
}

void EditorFramesTest::TearDown()
{
    // The frames let go of the document, and pending events run, before it is freed; otherwise a
    // frame could still refer to it.
    Handler->SetPropertyObject(nullptr);
    ProcessEvents();
    Document.reset();
    FreeGraphicsPalettes();
    GraphicsFramesFixture::TearDown();
}

TKClass_GraphicElementar* EditorFramesTest::AddRectangle(TKClass_GraphicObjects* List, quint8 Layer,
                                                         const QString& Name)
{
    auto* element = ObjectAs<TKClass_GraphicElementar>(List->AddClassToCollection(ClassOf<TKClass_DrawRectangle>()));
    element->Basic()->SetLayer(Layer);
    element->Basic()->SetElementName(Name);
    // Count already includes the new element, so the first starts at x = 100 and the second at
    // 200. At 200 wide, neighbours overlap by half.
    element->SetElementRectangle(QRect(100 * List->Count(), 100, 200, 100));
    return element;
}

TKClass_Layer* EditorFramesTest::AddLayer(const QString& Name)
{
    return Layers()->AddNewLayer(Name);
}
