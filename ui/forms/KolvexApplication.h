#pragma once

#include <QtWidgets/QApplication>

#include <exception>
#include <functional>

// The program's application object. Its notify() is the exception hook of the whole user
// interface: no exception ever leaves an event handler, a queued call (posted messages,
// invokeMethod) or a modal loop into Qt. EKolvexError goes to the application's exception
// handler as it is; any other exception is wrapped first (message 2000).
//
// The exception handler is a replaceable slot, like the platform's application exception
// event: the error dialog installs itself there (SetOnException); code that needs another
// handler for a while keeps the previous one and restores it (TKExceptionHandlerGuard). The
// default handler shows the message text in MsgBoxShow as an error captioned message 2787.
//
// Tests of the user interface create this application (tests/support: kolvex_testmain_ui).
using TKExceptionHandler = std::function<void(QObject* Sender, const std::exception& E)>;

class TKolvexApplication : public QApplication {
    Q_OBJECT
public:
    TKolvexApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The instance when the running application is a TKolvexApplication, else null.
    static TKolvexApplication* Instance();

    const TKExceptionHandler& OnException() const { return FOnException; }
    // An empty handler restores the default handler.
    void SetOnException(TKExceptionHandler handler) { FOnException = std::move(handler); }

private:
    TKExceptionHandler FOnException;
};

// Passes an exception to the application's exception handler (the default handler when the
// application is no TKolvexApplication). Foreign exceptions arrive wrapped (message 2000).
void HandleApplicationException(QObject* sender, const std::exception& e);
// The same for the exception being handled in a catch block (any type).
void HandleCurrentException(QObject* sender);
// The default handler: the message text as an error, captioned message 2787 "Error".
void ShowExceptionDefault(QObject* sender, const std::exception& e);

// Installs a handler for its lifetime and restores the previous one afterwards.
class TKExceptionHandlerGuard {
public:
    explicit TKExceptionHandlerGuard(TKExceptionHandler handler);
    ~TKExceptionHandlerGuard();
    TKExceptionHandlerGuard(const TKExceptionHandlerGuard&) = delete;
    TKExceptionHandlerGuard& operator=(const TKExceptionHandlerGuard&) = delete;

private:
    TKExceptionHandler FPrevious;
};
