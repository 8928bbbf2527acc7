#pragma once

#include "tests/graphics/charts/frames/ChartFrames_fixture.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

class TModalDialogDriver;
class QLineEdit;
class TKolvexBtnEdit;

// The chart frames' window with the helpers of the chart editor frames' tests: model objects
// kept for the test, the change codes checked, and the macro-field and range dialogs answered
// as a user would.
class ChartEditorFramesFixture : public ChartFramesFixture {
protected:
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
