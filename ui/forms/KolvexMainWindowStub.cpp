#include "ui/forms/KolvexMainWindowStub.h"

#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexUIResources.h"
#include "ui/forms/UiContext.h"

#include <QtCore/QPointer>
#include <QtWidgets/QStackedWidget>

namespace KolvexMainWindowStub_impl {
namespace {

// One page of the form container: holds one form, filling the page or centred in it. The
// page goes away with its form.
class TContainerPage : public QWidget {
public:
    TContainerPage(QWidget* parent, QWidget* form, bool fill)
        : QWidget(parent)
        , FForm(form)
        , FFill(fill)
    {
        setObjectName(QStringLiteral("kolvexContainerPage"));
        form->setParent(this);
        if (auto* subForm = qobject_cast<TKolvexSubForm*>(form))
            subForm->setAttribute(Qt::WA_Moved, true);
        connect(form, &QObject::destroyed, this, &QObject::deleteLater);
        Arrange();
    }

    QWidget* Form() const { return FForm; }
    void SetFill(bool fill)
    {
        FFill = fill;
        Arrange();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        Arrange();
    }

private:
    void Arrange()
    {
        if (!FForm)
            return;
        if (FFill)
            FForm->setGeometry(rect());
        else
            FForm->move((width() - FForm->width()) / 2, (height() - FForm->height()) / 2);
    }

    QPointer<QWidget> FForm;
    bool FFill;
};

} // namespace
} // namespace KolvexMainWindowStub_impl

TKolvexMainWindowStub::TKolvexMainWindowStub(QWidget* parent)
    : QMainWindow(parent)
    , FHandler(*this, FMethods)
{
    setObjectName(QStringLiteral("KolvexMainWindow"));
    FContainer = new QStackedWidget(this);
    FContainer->setObjectName(QStringLiteral("FormContainer"));
    setCentralWidget(FContainer);
    FPlaceHolder = new TMethodPlaceHolder();
    PageOf(FPlaceHolder, true);
    resize(800, 560);
}

TKolvexMainWindowStub::~TKolvexMainWindowStub()
{
    FMethods.FreeAll();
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

QWidget* TKolvexMainWindowStub::PageOf(QWidget* form, bool fill)
{
    using KolvexMainWindowStub_impl::TContainerPage;
    if (auto* page = dynamic_cast<TContainerPage*>(form->parentWidget())) {
        page->SetFill(fill);
        return page;
    }
    auto* page = new TContainerPage(FContainer, form, fill);
    FContainer->addWidget(page);
    return page;
}

void TKolvexMainWindowStub::ShowInFormContainer(QWidget* form, const TKolvexTransitionEffect* effect, bool fill)
{
    if (!form)
        return;
    QWidget* page = PageOf(form, fill);
    FLastEffect = effect;
    FContainer->setCurrentWidget(page);
    form->show();
}

QWidget* TKolvexMainWindowStub::ContainerCurrentForm() const
{
    const auto* page = dynamic_cast<const KolvexMainWindowStub_impl::TContainerPage*>(FContainer->currentWidget());
    return page ? page->Form() : nullptr;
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
    return FMethods.FindMethodForm(ident);
}

bool TKolvexMainWindowStub::ChangeNode(TK_Kolvex* node, bool freeNodeObjects)
{
    SelectedNode = node;
    return FMethods.ChangeNode(node, freeNodeObjects);
}

TMethodIdent TKolvexMainWindowStub::NodeDefaultMethod(TKBaseObject* node) const
{
    return FNodeDefaultMethod ? FNodeDefaultMethod(node) : CWT_Unknown;
}

void TKolvexMainWindowStub::HandleKolvexMessage(quint16 ident, qintptr first, qintptr second)
{
    if (ident != KolvexMK3Message())
        return;
    FCommands.append(TCommand(int(first), second));
    const auto method = TMethodIdent(quint8(second));
    switch (first) {
    case kmc_CloseMethod:
        if (TKolvexMethodForm* form = FMethods.FindMethodForm(method))
            form->Free();
        break;
    case kmc_StartMethod:
        if (FHandler.Registration(method))
            ShowKolvexMethod(method, -1, nullptr, {}, SelectedNode, ewpt_Ignore, QPoint());
        break;
    case kmc_ObjDataChanged:
        FMethods.HandleObjDataChange(method);
        break;
    case kmc_ToggleHelp:
        ToggleHelpWindow();
        break;
    case kmc_TryCloseMethod:
        if (TKolvexMethodForm* form = FMethods.FindMethodForm(method))
            FMethods.TryCloseMethod(form, *this);
        break;
    default:
        break;
    }
}
