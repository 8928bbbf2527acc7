#pragma once

// The example model and its frames: a sample object (a name, a Boolean, an integer, a
// sub-object with its own frame and a collection of items), written as frame authors write
// theirs, and the fixtures that put them into a frame handler with a tree view and a property
// box in a window.

#include "core/model/TK_StreamClipboard.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/ModalDialogDriver.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/frames/TK3PropertyFrame.h"
#include "ui/frames/TKE_TreeViewHandlers.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QList>
#include <QtCore/QObject>

#include <memory>

// --- Model

class TKClass_FrameSampleParams : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_FrameSampleParams, TK_Kolvex)
public:
    static constexpr quint8 PropDepth = 1;
    QString UserClassName() const override { return QStringLiteral("Parameters"); }
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;

protected:
    TKClass_FrameSampleParams() = default;
    void InitProperties() override;
};

class TKClass_FrameSampleItem : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_FrameSampleItem, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    QString UserClassName() const override { return GetPVString(PropName); }
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;

protected:
    TKClass_FrameSampleItem() = default;
    void InitProperties() override;
};

// The items; the options are set by the tests.
class TKClass_FrameSampleItems : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_FrameSampleItems, TK_Kolvex)
public:
    QString UserClassName() const override { return QStringLiteral("Items"); }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    bool BeforeUserAddCollectionItem() override { return AllowAdd; }
    bool BeforeUserDeleteCollectionItem(TK_Kolvex*) override { return AllowDelete; }
    QString ListViewUI_SelectNewClass(TColl* newClasses) override;

    TCollectionOptions Options;   // what GetCollectionClassInfo reports (CollectionClass set)
    bool AllowAdd = true;
    bool AllowDelete = true;
    int NewClassCandidates = 2;

protected:
    TKClass_FrameSampleItems() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TK_Kolvex* source) override;
};

// A key without a model of its own: the sample's GetFrameClass returns it when asked to.
class TKFrame_SampleDescriptor : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_SampleDescriptor, TK_Kolvex)
protected:
    TKFrame_SampleDescriptor() = default;
};

class TKClass_FrameSample : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_FrameSample, TK_Kolvex)
public:
    static constexpr quint8 PropName = 1;
    static constexpr quint8 PropActive = 2;
    static constexpr quint8 PropCount = 3;
    static constexpr quint8 ObjParams = 4;
    static constexpr quint8 ObjItems = 5;

    QString Name() const { return GetPVString(PropName); }
    bool Active() const { return GetPVBoolean(PropActive); }
    qint32 SampleCount() const { return GetPVInt32(PropCount); }
    TKClass_FrameSampleParams* Params() const { return GetObjectAs<TKClass_FrameSampleParams>(ObjParams); }
    TKClass_FrameSampleItems* Items() const { return GetObjectAs<TKClass_FrameSampleItems>(ObjItems); }

    QString UserClassName() const override { return Name(); }
    // Invalid while the count is negative.
    bool ClassIsValid(TTK_ValidInfo& validInfo) override;
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;

    bool UseDescriptorFrame = false;

protected:
    TKClass_FrameSample() = default;
    void InitProperties() override;
};

// --- Frames

class TKFRM_FrameSampleParams : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_FrameSampleParams, TK3PropertyFrame)
public:
    explicit TKFRM_FrameSampleParams(QWidget* owner);
    void SetupEdits() override;

    TKolvexSpinEdit* SEDepth = nullptr;
};

class TKFRM_FrameSampleItem : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_FrameSampleItem, TK3PropertyFrame)
public:
    explicit TKFRM_FrameSampleItem(QWidget* owner);
    void SetupEdits() override;

    TKolvexEdit* EDName = nullptr;
};

// The example frame.
class TKFRM_FrameSample : public TK3PropertyFrame {
    TK_DECLARE_FRAME(TKFRM_FrameSample, TK3PropertyFrame)
public:
    explicit TKFRM_FrameSample(QWidget* owner);
    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;

    TKolvexEdit* EDName = nullptr;
    TKolvexCheckBox* CBActive = nullptr;
    TKolvexSpinEdit* SECount = nullptr;
    TK3PropertyFrame* FRParams = nullptr;   // the sub-frame of the parameters
};

// A frame offering the frame dialog (for the descriptor key).
class TKFRM_FrameSampleDialog : public TKFRM_FrameSample {
    TK_DECLARE_FRAME(TKFRM_FrameSampleDialog, TKFRM_FrameSample)
public:
    explicit TKFRM_FrameSampleDialog(QWidget* owner);
};

// --- Fixtures

// A posted message as the owner window received it.
struct TReceivedMessage {
    quint16 Ident = 0;
    qintptr First = 0;
    qintptr Second = 0;
    TK_Kolvex* Sender = nullptr;   // the handler's PropertyChangeSender on arrival
};

// The owner window's receiver.
class TRecordingReceiver : public QObject, public IKolvexMessageReceiver {
public:
    void HandleKolvexMessage(quint16 ident, qintptr first, qintptr second) override;

    TKolvexFrameHandler* Handler = nullptr;   // not owned
    QList<TReceivedMessage> Received;
    // The first parameters received, in order.
    QList<qintptr> Firsts() const;
};

// The registry with the sample frames, a sample object with parameters and three items
// ("Sand", "Clay", "Gravel").
class FrameSampleTest : public TKolvexUiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Registers the sample frames (the collection editor for the items when asked).
    virtual void RegisterFrames();

    TKOwned<TKClass_FrameSample> Sample;
    // The clipboard of the test; the model classes are registered under ids 9201 to 9204.
    TKMemoryClipboard Clipboard;
    std::unique_ptr<TKClipboardBackendScope> ClipboardScope;
};

// A window with a tree view and a property box linked to a frame handler whose owner is a
// recording receiver.
class FrameHandlerTest : public FrameSampleTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the object in the handler and delivers the posted messages.
    void ShowObject(TK_Kolvex* object);
    TKolvexTreeNode* NodeOf(const TK_Kolvex* object) const;
    // A click on the node's text, as the user does it (left or right button).
    void ClickNode(const TK_Kolvex* object, Qt::MouseButton button = Qt::LeftButton);
    TK3PropertyFrame* FirstFrame() const;
    template <class T>
    T* FirstFrameAs() const
    {
        return dynamic_cast<T*>(FirstFrame());
    }

    std::unique_ptr<QWidget> Window;
    TKolvexTreeView* Tree = nullptr;
    TKolvexComponentBorder* Border = nullptr;
    TKolvexScrollBox* Box = nullptr;
    TKE_ComCtrlTreeViewHandler TreeHandler;
    std::unique_ptr<TKolvexFrameHandler> Handler;
    TRecordingReceiver Receiver;
    quint16 Ident = 0;
};

void RegisterFrameSampleTexts();
