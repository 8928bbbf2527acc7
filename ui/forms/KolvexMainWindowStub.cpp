/*
 * Acts as the main window: it shows forms in its container, passes method starts and node changes
 * to the handler and its running methods, and carries out posted commands. Construction puts the
 * placeholder into the container, and Install then publishes window and placeholder through the
 * UiContext. Posted commands arrive in HandleKolvexMessage, which records them before acting on
 * them. Destruction frees the method forms first and then withdraws from the UiContext.
 */
#include "ui/forms/KolvexMainWindowStub.h"

#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include "ui/forms/KolvexFormContainer.h"


TKolvexMainWindowStub::TKolvexMainWindowStub(QWidget* parent)
    : QMainWindow(parent)
    , FHandler(*this)
{
    setObjectName(QStringLiteral("KolvexMainWindow"));
    FContainer = new TKolvexFormContainer(this);
    setCentralWidget(FContainer);
    FPlaceHolder = new TMethodPlaceHolder();
    FContainer->ShowForm(FPlaceHolder, true);
    resize(800, 560);
}

TKolvexMainWindowStub::~TKolvexMainWindowStub()
{
    // Has to happen here: FHandler is destroyed before the QMainWindow base, whose destructor
    // deletes the remaining child widgets.
    Methods().FreeAll();
    // The context may already be gone, or another window may have been installed since, so only
    // entries that still point to this window are cleared.
    if (FInstalled && UiContext::Exists()) {
        UiContext& context = UiContext::Get();
        if (context.MainWindow() == this)
            context.SetMainWindow(nullptr);
        if (context.PlaceHolder() == FPlaceHolder)
            context.SetPlaceHolder(nullptr);
    }
}

void TKolvexMainWindowStub::Install()
{
    UiContext& context = UiContext::Get();
    context.SetMainWindow(this);
    context.SetPlaceHolder(FPlaceHolder);
    FInstalled = true;
}

QList<int> TKolvexMainWindowStub::CommandNumbers() const
{
    QList<int> result;
    for (const TCommand& command : FCommands)
        result.append(command.first);
    return result;
}

QWidget* TKolvexMainWindowStub::MainForm() const
{
    return const_cast<TKolvexMainWindowStub*>(this);
}

QObject* TKolvexMainWindowStub::CommandReceiver() const
{
    return const_cast<TKolvexMainWindowStub*>(this);
}

QWidget* TKolvexMainWindowStub::FormContainer() const
{
    return FContainer;
}

void TKolvexMainWindowStub::ShowInFormContainer(QWidget* form, const TKolvexTransitionEffect* effect, bool fill)
{
    if (!form)
        return;
    // The effect is only remembered for LastEffect(); the container switches without it. A null
    // form leaves the earlier record in place.
    FLastEffect = effect;
    FContainer->ShowForm(form, fill);
}

QWidget* TKolvexMainWindowStub::ContainerCurrentForm() const
{
    return FContainer->CurrentForm();
}

void TKolvexMainWindowStub::ShowPlaceHolder(const TKolvexTransitionEffect* effect)
{
    ShowInFormContainer(FPlaceHolder, effect, true);
}

TKolvexMethodForm* TKolvexMainWindowStub::ShowKolvexMethod(TMethodIdent methodIdent, qint32 globalIndex,
                                                           TKBaseObject* methodParams, const TK3OnCreateProc& onCreate,
                                                           TK_Kolvex* komClass, TEW_PosType posType, const QPoint& pos)
{
    return FHandler.ShowKolvexMethod(methodIdent, globalIndex, methodParams, onCreate, komClass, posType, pos);
}

TKolvexMethodForm* TKolvexMainWindowStub::FindMethodForm(TMethodIdent ident) const
{
    return FHandler.Methods().FindMethodForm(ident);
}

bool TKolvexMainWindowStub::ChangeNode(TK_Kolvex* node, bool freeNodeObjects)
{
    // Set before the running methods are asked, so SelectedNode is the new node even when the
    // change returns false.
    SelectedNode = node;
    return Methods().ChangeNode(node, freeNodeObjects);
}

TMethodIdent TKolvexMainWindowStub::NodeDefaultMethod(TKBaseObject* node) const
{
    return FNodeDefaultMethod ? FNodeDefaultMethod(node) : CWT_Unknown;
}

void TKolvexMainWindowStub::HandleKolvexMessage(quint16 ident, qintptr first, qintptr second)
{
    // Other registered messages are neither recorded nor acted on.
    if (ident != KolvexMK3Message())
        return;
    FCommands.append(TCommand(int(first), second));
    // Only the low eight bits of the argument name the method: 258 would arrive as 2.
    const auto method = TMethodIdent(quint8(second));
    switch (first) {
    case kmc_CloseMethod:
        Methods().CloseKolvexMethod(method);
        break;
    case kmc_StartMethod:
        // The handler throws for an unregistered method, so such a command is passed over. A
        // method that already runs comes to the front instead of starting twice.
        if (FHandler.Registration(method))
            ShowKolvexMethod(method, -1, nullptr, {}, SelectedNode, ewpt_Ignore, QPoint());
        break;
    case kmc_ObjDataChanged:
        Methods().ObjDataChanged(method);
        break;
    case kmc_ToggleHelp:
        ToggleHelpWindow();
        break;
    case kmc_TryCloseMethod:
        Methods().TryCloseKolvexMethod(method, false);
        break;
    case kmc_RefreshActiveMethods:
        // Rebuilt from nothing each time, so closed forms drop out and the entries follow the
        // order of the running list.
        Methods().ActiveNoModalMethods.clear();
        for (TKolvexMethodForm* form : Methods().RunningMethods()) {
            if (form->MShowType == CWS_NoModal || form->MShowType == CWS_NoModalObj)
                Methods().ActiveNoModalMethods.append(QString::number(int(form->MIdent)));
        }
        break;
    default:
        break;
    }
}
