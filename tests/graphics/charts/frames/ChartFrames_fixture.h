#pragma once

#include "core/model/TK_Kolvex.h"
#include "tests/graphics/primitives/frames/GraphicsFrames_fixture.h"
#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

class QAbstractButton;
class QComboBox;

// The frames window with the chart classes registered and the frames started as the program
// does it (the graphics window's style frames for the embedded font and line frames, then the
// chart frames and the registration table).
class ChartFramesFixture : public GraphicsFramesFixture {
protected:
    ChartFramesFixture();
    explicit ChartFramesFixture(void (*TestClasses)()) : GraphicsFramesFixture(TestClasses) {}
    void TearDown() override;
    void StartFrames() override;

    // A frame of the class bound to the object and filled, as the frame handler does it.
    template <class TFrame>
    TFrame* Open(TK_Kolvex* object)
    {
        return static_cast<TFrame*>(OpenFrame(FrameClassOf<TFrame>(), object));
    }
    TK3PropertyFrame* OpenFrame(TK3PropertyFrameClass FrameClass, TK_Kolvex* object);
    // The root shown in the property tree and the node of the object selected, as a user does
    // it; the frame the handler made for it.
    TK3PropertyFrame* SelectNode(TK_Kolvex* object, TK_Kolvex* root);
    static void Click(QAbstractButton* button);
    // Chooses the entry of the list as a user does it (the list opened and the entry clicked).
    static void Choose(QComboBox* list, const QString& entry);
    // The object's class stream.
    static QByteArray Stream(TK_Kolvex& object);

    TK3PropertyFrame* Frame = nullptr;
};

// The model classes the chart frames' tests need: streams, graphics primitives, the graphic
// document and the chart classes, and the document tests' element.
void RegisterChartFramesTestClasses();
