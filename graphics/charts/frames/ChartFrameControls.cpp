#include "graphics/charts/frames/ChartFrameControls.h"

#include "db/commands/KDO_DateTimeTexts.h"
#include "graphics/charts/frames/TGRF_KDTimeAxisTime.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/TK3PropertyFrame.h"
#include "ui/frames/TKolvexFrameHandler.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QTimer>

TKolvexSpinEdit* MakeChartIntSpin(QWidget* parent, const char* name, int left, int top, int width, double minValue,
                                  double maxValue)
{
    auto* spin = new TKolvexSpinEdit(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setGeometry(left, top, width, 21);
    spin->SetMinValue(minValue);
    spin->SetMaxValue(maxValue);
    return spin;
}

TKolvexCBDropDownList* MakeChartList(QWidget* parent, const char* name, int left, int top, int width)
{
    auto* list = new TKolvexCBDropDownList(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(left, top, width, 21);
    return list;
}

TKolvexGroupBox* MakeChartGroup(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* group = new TKolvexGroupBox(parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setTitle(caption);
    group->setGeometry(geometry);
    return group;
}

TKolvexBtnEdit* MakeChartDialogEdit(QWidget* parent, const char* name, int left, int top, int width)
{
    auto* edit = new TKolvexBtnEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetBtnType(bt_3Dots);
    edit->setGeometry(left, top, width, 21);
    edit->setReadOnly(true);
    return edit;
}

QString ChartDateTimeText(double DateTime)
{
    return KDO_DateTimeToText(DateTime);
}

void EditChartDateTime(TK3PropertyFrame* Frame, TKolvexBtnEdit* Edit, bool Below, double DateTime,
                       const std::function<void(double DateTime)>& Confirmed)
{
    if (Frame->InSetup())
        return;
    if (ShowKDTimeAxisTimeDialog(DateTime, Edit->mapToGlobal(QPoint(0, Below ? Edit->height() : 0)))) {
        {
            const TKFrameSetup setup(Frame);
            Edit->SetText(ChartDateTimeText(DateTime));
        }
        Confirmed(DateTime);
    }
    Frame->SetFocusToTreeView();
}

void RebuildTreeNodeLater(TK3PropertyFrame* frame, TK_Kolvex* Owner, TK_Kolvex* Select)
{
    TKolvexFrameHandler* handler = frame ? frame->ParentFrameHandler() : nullptr;
    if (!Owner || !handler)
        return;
    TK_Kolvex* bound = frame->GetPropertyClassObject();
    QObject* context = handler->PropertyTreeView();
    if (!context)
        context = QCoreApplication::instance();
    QTimer::singleShot(0, context, [guard = QPointer<TK3PropertyFrame>(frame), bound, handler, Owner, Select] {
        if (!guard || guard->GetPropertyClassObject() != bound)
            return;
        Owner->TreeViewUI_RefreshChildNodes(true);
        if (Select)
            handler->DoTVSelectNodeByObject(Select);
    });
}
