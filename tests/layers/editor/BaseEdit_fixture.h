#pragma once

// The set-up the object data editor's tests share: the message tables with the persistent
// classes of the project object (and of the input masks), the system structures and the system
// input-mask registration, the creation of a shown editor, and steps run inside a modal dialog.

#include "config/ClassIDRegistry.h"
#include "core/collections/TK_Coll.h"
#include "core/legacy/KL3_SClasses.h"
#include "layers/editor/LayerTextDisplay.h"
#include "projects/KolvexObjectStart.h"
#include "projects/TK_InputMaskRegistration.h"
#include "tables/TK_SystemStructures.h"
#include "tests/projects/KolvexObjectTestClasses.h"
#include "tests/support/KolvexUiFixture.h"
#include "tests/support/MessagesFixture.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <functional>

// Runs the steps from the dialog's own event loop, so that the driver also drives the message
// boxes they open.
inline void Deferred(QWidget* dialog, std::function<void()> steps)
{
    QTimer::singleShot(0, dialog, std::move(steps));
}

// The user-interface set-up of the widget tests, run inside a test of another kind (a database
// test, for one).
class TUiHarness : public TKolvexUiTest {
public:
    void Start() { SetUp(); }
    void Stop() { TearDown(); }
    TKolvexMainWindowStub* Main() { return MainWindow(); }
    TRecordingHelpService& HelpService() { return Help; }
    static void Process() { ProcessEvents(); }

private:
    void TestBody() override {}
};

// The persistent classes of the project object the tests load and store.
inline void RegisterBaseEditObjectClasses()
{
    RegisterStreamClasses();
    RegisterCollStreamClasses();
    RegisterOldLocTypeClasses();
    RegisterOldListClasses();
    RegisterKolvexObjectClasses();
    RegisterTestClassDataClasses();
}

class BaseEditFixture : public TKolvexUiTest {
protected:
    void SetUp() override
    {
        TKolvexUiTest::SetUp();
        StartTestMessages([this] {
            RegisterBaseEditObjectClasses();
            RegisterInputMaskRegistrationClasses();
            RegisterMoreClasses();
        });
        ResetLayerTextDisplay();
        CreateSystemStructures();
        CreateSystemInputMaskRegistration();
    }
    // The editor, its objects and the events they posted are gone before this runs.
    void TearDown() override
    {
        // A test may have freed the registration itself.
        if (!SystemInputMaskRegistration())
            CreateSystemInputMaskRegistration();
        FreeSystemInputMaskRegistration();
        FreeSystemStructures();
        ResetLayerTextDisplay();
        StopTestMessages();
        TKolvexUiTest::TearDown();
    }
    // Classes of a test's own that the message tables must know.
    virtual void RegisterMoreClasses() {}

    // An editor of class T made as the method handler makes it, resized and shown.
    template <class T>
    static T* NewShownEditor(int width, int height)
    {
        auto* editor =
            static_cast<T*>(TKolvexMethodForm::CreateMethodForm(MethodClassOf<T>(), nullptr, nullptr));
        editor->resize(width, height);
        editor->show();
        ProcessEvents();
        return editor;
    }
};
