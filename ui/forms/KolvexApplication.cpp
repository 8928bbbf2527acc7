#include "ui/forms/KolvexApplication.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "ui/forms/KolvexMsgBox.h"

#include <stdexcept>

namespace KolvexApplication_impl {
namespace {

// Handlers run outside of the handler that is being replaced: a handler that replaces itself
// while it runs stays alive until it returns.
void RunHandler(QObject* sender, const std::exception& e)
{
    TKolvexApplication* app = TKolvexApplication::Instance();
    const TKExceptionHandler handler = app ? app->OnException() : TKExceptionHandler();
    try {
        if (handler)
            handler(sender, e);
        else
            ShowExceptionDefault(sender, e);
    } catch (const std::exception& inner) {
        qWarning("The exception handler failed: %s", inner.what());
    } catch (...) {
        qWarning("The exception handler failed.");
    }
}

} // namespace
} // namespace KolvexApplication_impl

TKolvexApplication::TKolvexApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

TKolvexApplication* TKolvexApplication::Instance()
{
    return qobject_cast<TKolvexApplication*>(QCoreApplication::instance());
}

bool TKolvexApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleCurrentException(receiver);
    }
    return false;
}

void HandleApplicationException(QObject* sender, const std::exception& e)
{
    if (dynamic_cast<const EKolvexError*>(&e)) {
        KolvexApplication_impl::RunHandler(sender, e);
        return;
    }
    KolvexApplication_impl::RunHandler(sender, WrapException(e));
}

void HandleCurrentException(QObject* sender)
{
    try {
        throw;
    } catch (const std::exception& e) {
        HandleApplicationException(sender, e);
    } catch (...) {
        KolvexApplication_impl::RunHandler(sender, WrapException(std::runtime_error("Unknown exception")));
    }
}

void ShowExceptionDefault(QObject*, const std::exception& e)
{
    MsgBoxOK(ExceptionMessage(e), MessageText(2787), mtError);
}

TKExceptionHandlerGuard::TKExceptionHandlerGuard(TKExceptionHandler handler)
{
    if (TKolvexApplication* app = TKolvexApplication::Instance()) {
        FPrevious = app->OnException();
        app->SetOnException(std::move(handler));
    }
}

TKExceptionHandlerGuard::~TKExceptionHandlerGuard()
{
    if (TKolvexApplication* app = TKolvexApplication::Instance())
        app->SetOnException(std::move(FPrevious));
}
