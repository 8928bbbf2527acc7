/*
 * Draws property frames, command forms and dialogs into images without putting them on the screen.
 * GetControlClassImage looks up a topic's class name and passes the topic's mode and panel to the
 * function for the kind it finds. A frame is placed on a temporary host window, while forms and
 * dialogs share FormPicture, which also frees them. Each picture creates real widgets, so the
 * calls belong on the GUI thread.
 */
#include "help/frames/KolvexHelpPictures.h"

#include "help/TK_KolvexHelp.h"
#include "help/frames/TDlg_KolvexHelp.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexServices.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtWidgets/QWidget>

#include <memory>

QImage GetFrameBitMap(TK3PropertyFrameClass FrameClass, quint8 HelpCtrlClassMode, const QString& HelpCtrlPanel)
{
    if (!FrameClass)
        return QImage();
    auto host = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    // Must be set before show(): the host then goes through layout and show events without
    // appearing.
    host->setAttribute(Qt::WA_DontShowOnScreen);
    TK3PropertyFrame* frame = FrameClass->Create(host.get());
    if (!frame)
        return QImage();
    frame->setObjectName(QStringLiteral("PropFrame"));
    frame->SetHelpCtrlClassMode(HelpCtrlClassMode);
    frame->move(0, 0);
    QSize size(225, 225);
    // A panel without width or height would give an empty picture, so the default size stays in
    // that case.
    if (const TKolvexPanel* panel = frame->FindFramePanel(); panel && panel->width() > 0 && panel->height() > 0)
        size = panel->size();
    frame->resize(size);
    host->resize(size);
    // Showing makes Qt carry out the pending layouts, so the picture has the final geometry.
    host->show();
    QImage picture;
    if (!HelpCtrlPanel.isEmpty()) {
        // An unknown panel name leaves the picture null here, whereas FormPicture falls back to
        // the whole form.
        if (TKolvexPanel* panel = frame->FindPanel(HelpCtrlPanel))
            picture = panel->grab().toImage();
    } else {
        picture = host->grab().toImage();
    }
    host->hide();
    return picture;
}

namespace KolvexHelpPictures_impl {

// Takes the picture of a form just made and frees the form on every path.
QImage FormPicture(TKolvexSubForm* form, quint8 HelpCtrlClassMode, const QString& HelpCtrlPanel)
{
    if (!form)
        return QImage();
    // The image is complete before this owner goes out of scope, so hiding and freeing the form
    // cannot affect it.
    const std::unique_ptr<TKolvexSubForm, void (*)(TKolvexSubForm*)> owner(form, [](TKolvexSubForm* f) {
        f->hide();
        f->Free();
    });
    form->setAttribute(Qt::WA_DontShowOnScreen);
    // Set before show(), because a modal form would block the other windows while its picture is
    // taken.
    form->setModal(false);
    form->SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKolvexPanel* panel = HelpCtrlPanel.isEmpty() ? nullptr : form->FindPanel(HelpCtrlPanel);
    form->show();
    if (panel)
        return panel->grab().toImage();
    return form->grab().toImage();
}

// The command forms bound on the method handler of the main window at start, then those of the
// name index that no command binds.
TK3MethodClass FindMethodFormClass(const QString& Name)
{
    IKolvexMainWindow* mainWindow = KolvexMainWindow();
    // Without a main window or a handler only the name index is asked.
    TKolvexMethodHandler* handler = mainWindow ? mainWindow->GetMethodHandler() : nullptr;
    if (TK3MethodClass bound = handler ? handler->MethodVCLForms().FindMethodClassByName(Name) : nullptr)
        return bound;
    return FindMethodFormClassByName(Name);
}

} // namespace KolvexHelpPictures_impl

QImage GetFormBitMap(TK3MethodClass FormClass, quint8 HelpCtrlClassMode, const QString& HelpCtrlPanel)
{
    if (!FormClass)
        return QImage();
    return KolvexHelpPictures_impl::FormPicture(TKolvexMethodForm::CreateMethodForm(FormClass, nullptr, nullptr),
                                                HelpCtrlClassMode, HelpCtrlPanel);
}

QImage GetFormBitMap(TKolvexDlgFormClass FormClass, quint8 HelpCtrlClassMode, const QString& HelpCtrlPanel)
{
    return KolvexHelpPictures_impl::FormPicture(CreateDlgForm(FormClass, nullptr), HelpCtrlClassMode,
                                                HelpCtrlPanel);
}

QImage GetControlClassImage(const TK_KolvexHelp& Topic)
{
    if (Topic.HelpCtrlClass.isEmpty())
        return QImage();
    // The order decides when a name is known in more than one place: a frame wins over a command
    // form, and a command form over a dialog.
    if (TK3PropertyFrameClass frame = FindFrameClassByName(Topic.HelpCtrlClass))
        return GetFrameBitMap(frame, Topic.HelpCtrlClassMode, Topic.HelpCtrlPanel);
    if (TK3MethodClass form = KolvexHelpPictures_impl::FindMethodFormClass(Topic.HelpCtrlClass))
        return GetFormBitMap(form, Topic.HelpCtrlClassMode, Topic.HelpCtrlPanel);
    if (TKolvexDlgFormClass dialog = FindDlgFormClassByName(Topic.HelpCtrlClass))
        return GetFormBitMap(dialog, Topic.HelpCtrlClassMode, Topic.HelpCtrlPanel);
    return QImage();
}
