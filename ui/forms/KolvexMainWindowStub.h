#pragma once

#include "ui/forms/KolvexFormContainer.h"
#include "ui/forms/KolvexMessageChannel.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtWidgets/QMainWindow>

#include <functional>

class TMethodPlaceHolder;

// A small main window for the tests and for the program until the object manager's main
// window replaces it: a QMainWindow whose central widget is the form container (a
// QStackedWidget that keeps every form it showed; transition effects are plain switches, the
// last one used is recorded), the method handler and the list of running methods, and the
// receiver of the "Kolvex-MK3" commands.
//
// Use:
//     TKolvexMainWindowStub stub;            // UiContext must exist
//     stub.Install();                        // becomes the UiContext's main window
//     stub.show();
//     stub.MethodHandler().RegisterMethod(ident, {MethodClassOf<TMyForm>(), CWS_NoModal, MPS_All});
//     stub.ShowKolvexMethod(ident, -1, nullptr, {}, node, ewpt_Ignore, {});
//     QCoreApplication::processEvents();     // posted commands arrive
//     stub.Commands();                       // every command received, in order
//
// Commands: 1 closes the method, 2 starts the method (with SelectedNode) when it is registered, 4 passes the
// data change to the other methods, 42 toggles the help window, 47 lists the open non-modal methods
// as the active-method bar would, 48 tries to close the method; 3 and 49 are only recorded.
class TKolvexMainWindowStub : public QMainWindow, public IKolvexMainWindow, public IKolvexMessageReceiver {
    Q_OBJECT
public:
    explicit TKolvexMainWindowStub(QWidget* parent = nullptr);
    ~TKolvexMainWindowStub() override;

    // Becomes the main window of the UiContext and its placeholder (undone when destroyed).
    void Install();

    TKolvexMethodHandler& MethodHandler() { return FHandler; }
    TKolvexMethods& Methods() { return FHandler.Methods(); }
    TKolvexFormContainer* Container() const { return FContainer; }
    TMethodPlaceHolder* PlaceHolder() const { return FPlaceHolder; }

    // The node started methods get with command 2 (the object manager's selected node).
    TK_Kolvex* SelectedNode = nullptr;
    // Answers NodeDefaultMethod; CWT_Unknown when not set.
    void SetNodeDefaultMethodGetter(std::function<TMethodIdent(TKBaseObject*)> getter)
    {
        FNodeDefaultMethod = std::move(getter);
    }

    using TCommand = QPair<int, qintptr>;
    const QList<TCommand>& Commands() const { return FCommands; }
    QList<int> CommandNumbers() const;
    void ClearCommands() { FCommands.clear(); }
    const TKolvexTransitionEffect* LastEffect() const { return FLastEffect; }

    // IKolvexMainWindow
    QWidget* MainForm() const override;
    QObject* CommandReceiver() const override;
    QWidget* FormContainer() const override;
    void ShowInFormContainer(QWidget* form, const TKolvexTransitionEffect* effect, bool fill) override;
    QWidget* ContainerCurrentForm() const override;
    void ShowPlaceHolder(const TKolvexTransitionEffect* effect) override;
    TMethodIdent LastActiveMethod() const override { return FLastActiveMethod; }
    void SetLastActiveMethod(TMethodIdent ident) override { FLastActiveMethod = ident; }
    TKolvexMethodForm* ShowKolvexMethod(TMethodIdent methodIdent, qint32 globalIndex, TKBaseObject* methodParams,
                                        const TK3OnCreateProc& onCreate, TK_Kolvex* komClass, TEW_PosType posType,
                                        const QPoint& pos) override;
    TKolvexMethodForm* FindMethodForm(TMethodIdent ident) const override;
    bool ChangeNode(TK_Kolvex* node, bool freeNodeObjects) override;
    TMethodIdent NodeDefaultMethod(TKBaseObject* node) const override;
    TKolvexMethodHandler* GetMethodHandler() const override { return const_cast<TKolvexMethodHandler*>(&FHandler); }

    // IKolvexMessageReceiver
    void HandleKolvexMessage(quint16 ident, qintptr first, qintptr second) override;

private:
    TKolvexFormContainer* FContainer = nullptr;
    TMethodPlaceHolder* FPlaceHolder = nullptr;
    TKolvexMethodHandler FHandler;
    TMethodIdent FLastActiveMethod = CWT_Unknown;
    QList<TCommand> FCommands;
    const TKolvexTransitionEffect* FLastEffect = nullptr;
    std::function<TMethodIdent(TKBaseObject*)> FNodeDefaultMethod;
    bool FInstalled = false;
};
