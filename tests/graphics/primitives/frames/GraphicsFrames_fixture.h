#pragma once

#include "core/model/TK_Kolvex.h"
#include "tests/support/KolvexUiFixture.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/frames/TKE_TreeViewHandlers.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QList>
#include <QtCore/QObject>

#include <memory>
#include <vector>

class QLineEdit;
class QWidget;
class TKolvexComponentBorder;
class TKolvexScrollBox;
class TKolvexTreeView;

// The owner window of the frame handler: the change codes of the messages (100, code).
class TFrameChangeCodes : public QObject, public IKolvexMessageReceiver {
public:
    void HandleKolvexMessage(quint16, qintptr first, qintptr second) override;
    QList<qintptr> Codes;
};

// A window with a tree and a property box linked to a frame handler; the frames registered as the
// program does it (the graphics primitives' start routine and StartFrames, then the registration
// table). The suite names the model classes its messages need.
class GraphicsFramesFixture : public TKolvexUiTest {
protected:
    explicit GraphicsFramesFixture(void (*TestClasses)()) : FTestClasses(TestClasses) {}
    void SetUp() override;
    void TearDown() override;
    // The start routines of the frame libraries beyond the graphics primitives'.
    virtual void StartFrames() {}

    // The change codes posted since the last call.
    QList<qintptr> TakeCodes();
    TK_Kolvex* Keep(TKOwned<TK_Kolvex> object);
    // Types the text into the edit as a user does, after selecting what it holds.
    static void TypeInto(QLineEdit* edit, const QString& text);
    // The frame the handler shows for the object as a user reaches it: the tree of the root, the
    // object's node selected; none when no frame of the class shows the object.
    template <class T>
    T* OpenFrame(TK_Kolvex* Root, TK_Kolvex* Object)
    {
        return dynamic_cast<T*>(ShowFrameOf(Root, Object));
    }
    TK3PropertyFrame* ShowFrameOf(TK_Kolvex* Root, TK_Kolvex* Object);

    int Registered = 0;
    std::unique_ptr<QWidget> Window;
    TKolvexTreeView* Tree = nullptr;
    TKolvexComponentBorder* Border = nullptr;
    TKolvexScrollBox* Box = nullptr;
    TKE_ComCtrlTreeViewHandler TreeHandler;
    std::unique_ptr<TKolvexFrameHandler> Handler;
    TFrameChangeCodes Receiver;
    std::vector<TKOwned<TK_Kolvex>> Objects;

private:
    void (*FTestClasses)();
};
