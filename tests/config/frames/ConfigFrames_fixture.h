#pragma once

// What the tests of the configuration's editor frames share: a frame handler whose owner
// records the change codes the frames post, the registration of the library's frames, and a
// secret store in memory.

#include "core/util/SecretStore.h"
#include "tests/support/KolvexUiFixture.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/frames/TK3PropertyFrame.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>

#include <memory>

// The owner window of a frame handler: keeps the change codes of the messages (100, code)
// that reach it.
class TChangeCodeRecorder : public QObject, public IKolvexMessageReceiver {
public:
    void HandleKolvexMessage(quint16 ident, qintptr first, qintptr second) override;
    QList<qintptr> Codes;
};

// A frame handler (no tree) with its recording owner; Deliver hands the posted messages over.
class TRecordedFrameHandler {
public:
    TRecordedFrameHandler();
    ~TRecordedFrameHandler();
    TKolvexFrameHandler* Handler() const { return FHandler.get(); }
    // Delivers the posted messages and returns the change codes received since the last call.
    QList<qintptr> TakeCodes();

private:
    std::unique_ptr<TKolvexFrameHandler> FHandler;
    TChangeCodeRecorder FRecorder;
};

// Secrets kept in a hash, installed as the program's store for the lifetime of the object.
class TMemorySecretStore : public IKolvexSecretStore {
public:
    void StoreSecret(const QString& settingName, const QString& secret) override { Secrets.insert(settingName, secret); }
    bool LoadSecret(const QString& settingName, QString& secret) override;
    void DeleteSecret(const QString& settingName) override { Secrets.remove(settingName); }
    QHash<QString, QString> Secrets;
};

class TMemorySecretStoreScope {
public:
    TMemorySecretStoreScope();
    ~TMemorySecretStoreScope();
    TMemorySecretStore& Store() const { return *FStore; }

private:
    TMemorySecretStore* FStore = nullptr;   // owned by the program's store
};

// The frame-class registry with the library's frames registered as the program does it
// (start routine, then the registration table) for the lifetime of the object.
class TConfigFrameRegistration {
public:
    TConfigFrameRegistration();
    ~TConfigFrameRegistration();
    int Registered = 0;
};

// Binds the frame to the object (with the handler, none by default) and fills it.
void AttachFrame(TK3PropertyFrame* frame, TK_Kolvex* object, TKolvexFrameHandler* handler = nullptr);
// Types the text into the edit as a user does (after selecting all) and leaves it.
void TypeInto(QWidget* edit, const QString& text);

// The user-interface fixture with the real message texts and every persistent class registered.
class ConfigFrameTest : public TKolvexUiTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

// The user-interface context as the main window makes it, for fixtures that are no
// user-interface fixture, for the lifetime of the object.
class TUiContextScope {
public:
    TUiContextScope();
    ~TUiContextScope();
};

// Shows the frame in a window of its own and makes it active, so that edits can take and leave
// the focus as they do for a user.
void ShowFrameWindow(QWidget* frame);
