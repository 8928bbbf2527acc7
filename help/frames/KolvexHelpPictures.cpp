#include "help/frames/KolvexHelpPictures.h"

#include "help/TK_KolvexHelp.h"
#include "help/frames/TDlg_KolvexHelp.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtWidgets/QWidget>

#include <memory>

QImage GetFrameBitMap(TK3PropertyFrameClass FrameClass, quint8 HelpCtrlClassMode, const QString& HelpCtrlPanel)
{
    if (!FrameClass)
        return QImage();
    auto host = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    host->setAttribute(Qt::WA_DontShowOnScreen);
    TK3PropertyFrame* frame = FrameClass->Create(host.get());
    if (!frame)
        return QImage();
    frame->setObjectName(QStringLiteral("PropFrame"));
    frame->SetHelpCtrlClassMode(HelpCtrlClassMode);
    frame->move(0, 0);
    QSize size(225, 225);
    if (const TKolvexPanel* panel = frame->FindFramePanel(); panel && panel->width() > 0 && panel->height() > 0)
        size = panel->size();
    frame->resize(size);
    host->resize(size);
    host->show();
    QImage picture;
    if (!HelpCtrlPanel.isEmpty()) {
        if (TKolvexPanel* panel = frame->FindPanel(HelpCtrlPanel))
            picture = panel->grab().toImage();
    } else {
        picture = host->grab().toImage();
    }
    host->hide();
    return picture;
}

QImage GetControlClassImage(const TK_KolvexHelp& Topic)
{
    if (Topic.HelpCtrlClass.isEmpty())
        return QImage();
    if (TK3PropertyFrameClass frame = FindFrameClassByName(Topic.HelpCtrlClass))
        return GetFrameBitMap(frame, Topic.HelpCtrlClassMode, Topic.HelpCtrlPanel);
    return QImage();
}
