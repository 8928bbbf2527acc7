#pragma once
// The editor frames in the frames window: a small document with four drawing layers (one
// holding an element, a cross-section and a site-plan layer), two rectangles on layer 1 and a
// group of three elements, the frames registered as the program's start does and opened
// through the frame handler for the edited object.

#include "graphics/document/TK_Graphic.h"
#include "graphics/document/TK_GraphicGroup.h"
#include "graphics/document/TK_GraphicLayers.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "ui/controls/KolvexVisComponents.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

class TKClass_GraphicElementar;

class EditorFramesTest : public GraphicsFramesFixture {
protected:
    EditorFramesTest();
    void SetUp() override;
    void TearDown() override;
    void StartFrames() override;

    // A rectangle in the list on the layer.
    TKClass_GraphicElementar* AddRectangle(TKClass_GraphicObjects* List, quint8 Layer, const QString& Name);
    TKClass_Layer* AddLayer(const QString& Name);
    TKClass_Layers* Layers() const { return Document->GetGraphicLayers()->Layers(); }

    // The frame the handler shows for the object as a user reaches it: the tree of the root (the
    // object itself without one), the object's node selected; the frame of the class among the
    // property box's frames, none when the registry gave the node another frame.
    template <class T>
    T* Open(TK_Kolvex* Object, TK_Kolvex* Root = nullptr)
    {
        TK_Kolvex* root = Root ? Root : Object;
        Handler->SetPropertyObject(nullptr);
        Handler->SetPropertyObject(root);
        Handler->DoTVSelectNodeByObject(Object);
        ProcessEvents();
        for (T* frame : Box->findChildren<T*>()) {
            if (frame->GetPropertyClassObject() == Object)
                return frame;
        }
        return nullptr;
    }
    // A message box's text without the line breaks of its wrapping.
    static QString Flat(const QString& Text) { return Text.simplified(); }
    template <class T>
    static T* Child(QWidget* Parent, const char* Name)
    {
        return Parent->findChild<T*>(QString::fromLatin1(Name));
    }

    TKOwned<TKClass_Graphic> Document;
    TKClass_GraphicElementar* First = nullptr;    // layer 1
    TKClass_GraphicElementar* Second = nullptr;   // layer 1
    TKClass_GraphicGroup* Group = nullptr;        // three children, layer 1
    TKClass_Layer* Geology = nullptr;             // holds one element
    TKClass_Layer* Base = nullptr;                // empty
    TKClass_Layer* Section = nullptr;             // cross-section layer
    TKClass_Layer* Plan = nullptr;                // site-plan layer
    TKClass_GraphicElementar* OnGeology = nullptr;
};
