#pragma once

#include "graphics/document/TK_MObjectFrame.h"
#include "tests/graphics/charts/frames/ChartFrames_fixture.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

class TKClass_KDChartDataSource;
class TKClass_KDChartLineConnection;
class TKClass_LoadedKolvexObject;
class TModalDialogDriver;
class QLineEdit;
class TKolvexBtnEdit;

// A graphic element holding a chart data source (3) and a connection line (4): its current
// object is the one the test enters, and it names a parameter "Parameter NAME   [NAME]" in the
// parameter tree.
class TKClass_ChartFramesTestElement : public TKClass_TestElement {
    TK_DECLARE_CLASS(TKClass_ChartFramesTestElement, TKClass_TestElement)
public:
    static constexpr quint8 ObjDataSource = 3;
    static constexpr quint8 ObjLineConnection = 4;
    TKClass_KDChartDataSource* DataSource() const;
    TKClass_KDChartLineConnection* LineConnection() const;
    TKClass_LoadedKolvexObject* GetLoadedFrameObject() override { return FrameObject; }
    QString GetParameterTVName(const QString& ParameterName) override;

    TKClass_LoadedKolvexObject* FrameObject = nullptr;   // not owned

protected:
    TKClass_ChartFramesTestElement() = default;
    void InitProperties() override;
};
constexpr quint16 ChartFramesTestElementClassID = 64525;

// A multi-object frame that names its object i "Object i".
class TKClass_ChartFramesTestMFrame : public TKClass_MObjectFrame {
    TK_DECLARE_CLASS(TKClass_ChartFramesTestMFrame, TKClass_MObjectFrame)
public:
    TKClass_ChartFramesTestElement* AddElement();
    QString GetMFrameObjectNameHint(qint32 ObjectIndex) override;

protected:
    TKClass_ChartFramesTestMFrame() = default;
};
constexpr quint16 ChartFramesTestMFrameClassID = 64526;

// The chart frames' window with the helpers of the chart editor frames' tests: model objects
// kept for the test, the change codes checked, and the macro-field and range dialogs answered
// as a user would.
class ChartEditorFramesFixture : public ChartFramesFixture {
protected:
    ChartEditorFramesFixture();
    void TearDown() override;
    // An element of the test class, with a loaded test object as its current object when asked.
    TKClass_ChartFramesTestElement* MakeElement(bool WithObject);

    template <class T>
    T* Make()
    {
        return ObjectAs<T>(Keep(TK_Kolvex::CreateRoot<T>()));
    }
    // The node of the object selected in the tree of the root, as a user does it; the handler's
    // frame of the class (it may edit another object than the selected one), or none.
    template <class TFrame>
    TFrame* SelectFrame(TK_Kolvex* object, TK_Kolvex* root)
    {
        SelectNode(object, root);
        return dynamic_cast<TFrame*>(ActiveFrameOf(FrameClassOf<TFrame>()));
    }
    TK3PropertyFrame* ActiveFrameOf(TK3PropertyFrameClass FrameClass) const;
    // The number of child nodes of the object's node in the property tree; -1 without a node.
    int ChildNodes(const TK_Kolvex* object) const;
    // The image index of the object's node in the property tree; -1 without a node.
    int NodeImage(const TK_Kolvex* object) const;
    // The captions of the child nodes of the object's node, in order.
    QStringList ChildCaptions(const TK_Kolvex* object) const;
    // Every code posted since the last call is the code, and at least one was posted.
    void ExpectOnly(qintptr code);
    // No code was posted since the last call.
    void ExpectNone();
    // Focuses the edit as a user does with the tab key (an edit that opens a dialog opens it).
    // The frames window active again (after a dialog), first the tree focused.
    void Enter(QLineEdit* edit);
    void ActivateWindow();
    // Clicks the button of a button edit as a user does, and lets the dialog it opens run.
    void ClickButtonOf(TKolvexBtnEdit* edit);
    // The tree has the focus once the frames window is active again.
    bool TreeHasFocus();

    // The next macro-field dialog: confirmed with the text, or cancelled without one.
    static void AnswerMacroDialog(TModalDialogDriver& Driver, std::optional<QString> Text);
    // The next range dialog: its from and to typed and confirmed, or cancelled without them.
    static void AnswerRangeDialog(TModalDialogDriver& Driver, std::optional<std::pair<QString, QString>> Range);
};
