/*
 * Keeps each form on a page widget in a stack and brings that page to the front on request. A
 * form's page is found through its parent widget, so ShowForm and HoldsForm need no separate list
 * of forms. A page lays its form out again when it is resized or its fill mode changes.
 */
#include "ui/forms/KolvexFormContainer.h"

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QPointer>

namespace KolvexFormContainer_impl {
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
        // The signal comes from inside the form's destructor, so the page's own deletion is left
        // to the event loop.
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
        // Null once the form is destroyed; the page can still get resize events until it is
        // deleted.
        if (!FForm)
            return;
        // A centred form keeps its size: in a page 400 wide, a form 300 wide sits at x 50 and one
        // 500 wide at x -50, cut off equally on both sides.
        if (FFill)
            FForm->setGeometry(rect());
        else
            FForm->move((width() - FForm->width()) / 2, (height() - FForm->height()) / 2);
    }

    QPointer<QWidget> FForm;
    bool FFill;
};

} // namespace
} // namespace KolvexFormContainer_impl

TKolvexFormContainer::TKolvexFormContainer(QWidget* parent)
    : QStackedWidget(parent)
{
    setObjectName(QStringLiteral("FormContainer"));
}

void TKolvexFormContainer::ShowForm(QWidget* form, bool fill)
{
    using KolvexFormContainer_impl::TContainerPage;
    if (!form)
        return;
    auto* page = dynamic_cast<TContainerPage*>(form->parentWidget());
    if (page && page->parentWidget() == this) {
        page->SetFill(fill);
    } else {
        page = new TContainerPage(this, form, fill);
        addWidget(page);
    }
    setCurrentWidget(page);
    // Needed because setParent in the page's constructor hides the form.
    form->show();
}

QWidget* TKolvexFormContainer::CurrentForm() const
{
    const auto* page = dynamic_cast<const KolvexFormContainer_impl::TContainerPage*>(currentWidget());
    return page ? page->Form() : nullptr;
}

bool TKolvexFormContainer::HoldsForm(const QWidget* form) const
{
    const auto* page = form ? dynamic_cast<const KolvexFormContainer_impl::TContainerPage*>(form->parentWidget()) : nullptr;
    return page && page->parentWidget() == this;
}
