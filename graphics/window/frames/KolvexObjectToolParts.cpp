/*
 * Builds the widgets that object tools share and handles their list entries, drops and bulk
 * adding. List entries carry object addresses as plain numbers, which the selection helpers
 * compare or turn back into pointers, so the list has to be refilled before its objects go. A drop
 * is first checked for a suitable node, which is then found again by serial from a zero timer and
 * given to the tool's own add function. The functions keep no state between calls; it lives in the
 * widgets and in the callbacks passed in.
 */
#include "graphics/window/frames/KolvexObjectToolParts.h"

#include "core/messages/MessageText.h"
#include "core/util/KolvexInteraction.h"
#include "db/project/TK_KQResult.h"
#include "graphics/document/frames/TKolvexSmallMap.h"
#include "manager/nodes/TKOMDB_Database.h"
#include "manager/nodes/TKOM_Elementar.h"
#include "manager/nodes/TKOMNodeDrag.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QDropEvent>
#include <QtGui/QIcon>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

namespace {

constexpr quint16 kMsgObjectList = 1322;
constexpr quint16 kMsgRemove = 1324;
constexpr quint16 kMsgMeridian = 1325;
constexpr quint16 kMsgNone = 1326;
constexpr quint16 kMsgSouthern = 1587;
constexpr quint16 kMsgPointer = 1389;
constexpr quint16 kMsgZoomIn = 1382;
constexpr quint16 kMsgZoomOut = 1383;
constexpr quint16 kMsgWheelHint = 4691;
constexpr quint16 kMsgShowAll = 1393;
constexpr quint16 kMsgPan = 2876;

// Only the direct parent counts. A null tool, another kind of parent or a window without databases
// gives null, so callers may dereference KOMDB_Databases once the result is not null.
TKolvexMethodForm* MethodWindow(const QWidget* Tool)
{
    auto* window = Tool ? dynamic_cast<TKolvexMethodForm*>(Tool->parentWidget()) : nullptr;
    return window && window->KOMDB_Databases ? window : nullptr;
}

} // namespace

QToolButton* AddToolButton(QWidget* Tool, QBoxLayout* Row, const QString& Name, const QString& Hint, const char* Icon)
{
    auto* button = new QToolButton(Tool);
    button->setObjectName(Name);
    button->setToolTip(Hint);
    button->setAccessibleName(Hint);
    if (Icon) {
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(Icon)));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    // A missing icon name and a theme lacking the icon both end here. Of a two-line hint, such as
    // a label followed by the wheel note, only the label goes on the button.
    if (button->icon().isNull()) {
        button->setText(Hint.section(QLatin1Char('\n'), 0, 0));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    Row->addWidget(button);
    return button;
}

QBoxLayout* BuildSmallMapButtons(QWidget* Tool, const QList<TKMapModeButtonDef>& Further,
                                 const std::function<void(qint32)>& SetMode, const std::function<void()>& ShowAll,
                                 QList<QToolButton*>& ModeButtons, QToolButton*& ShowAllButton)
{
    auto* row = new QHBoxLayout;
    const QString wheel = QStringLiteral("\n(") + MessageText(kMsgWheelHint) + QLatin1Char(')');
    // Mode -1 marks the entry that acts at once instead of choosing a mode. A further entry with a
    // negative mode would take over ShowAllButton.
    QList<TKMapModeButtonDef> defs{{TKolvexSmallMap::mPointer, "TB_Pointer", MessageText(kMsgPointer), nullptr},
                                   {TKolvexSmallMap::mZoomIn, "TB_ZoomIn", MessageText(kMsgZoomIn) + wheel, "zoom-in"},
                                   {TKolvexSmallMap::mZoomOut, "TB_ZoomOut", MessageText(kMsgZoomOut) + wheel, "zoom-out"},
                                   {-1, "TB_ShowAll", MessageText(kMsgShowAll), "zoom-fit-best"},
                                   {TKolvexSmallMap::mPan, "TB_Pan", MessageText(kMsgPan), "transform-move"}};
    defs.append(Further);
    for (const TKMapModeButtonDef& def : defs) {
        QToolButton* button = AddToolButton(Tool, row, QString::fromLatin1(def.Name), def.Hint, def.Icon);
        if (def.Mode < 0) {
            ShowAllButton = button;
            QObject::connect(button, &QToolButton::clicked, Tool, ShowAll);
            continue;
        }
        button->setCheckable(true);
        // Exclusivity holds among auto-exclusive buttons with the same parent, here Tool, so the
        // further modes join the same group.
        button->setAutoExclusive(true);
        button->setProperty("mapMode", def.Mode);
        ModeButtons.append(button);
        // SetMode and the mode are copied, since defs is gone by the time of a click; Tool as
        // context ends the connection with the tool.
        QObject::connect(button, &QToolButton::clicked, Tool, [SetMode, mode = def.Mode] { SetMode(mode); });
    }
    row->addStretch();
    return row;
}

QToolButton* MapModeButton(const QList<QToolButton*>& ModeButtons, qint32 Mode)
{
    // A button without the property would read as mode 0, because an invalid variant converts to
    // 0.
    for (QToolButton* button : ModeButtons)
        if (button->property("mapMode").toInt() == Mode)
            return button;
    return nullptr;
}

TKObjectToolListPane BuildObjectToolListPane(QWidget* Tool, QBoxLayout* Column)
{
    TKObjectToolListPane pane;
    auto* listLabel = new QLabel(MessageText(kMsgObjectList) + QLatin1Char(':'), Tool);
    Column->addWidget(listLabel);
    pane.List = new QListWidget(Tool);
    pane.List->setObjectName(QStringLiteral("LBObjects"));
    pane.List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    pane.List->setSortingEnabled(true);
    pane.List->setAcceptDrops(true);
    pane.List->viewport()->setAcceptDrops(true);
    // Item views receive drag and drop events on their viewport, so the filter must sit there and
    // not on the list.
    pane.List->viewport()->installEventFilter(Tool);
    listLabel->setBuddy(pane.List);
    Column->addWidget(pane.List, 1);
    pane.Remove = new QPushButton(MessageText(kMsgRemove), Tool);
    pane.Remove->setObjectName(QStringLiteral("BTRemove"));
    Column->addWidget(pane.Remove);

    auto* meridian = new QGroupBox(MessageText(kMsgMeridian), Tool);
    meridian->setObjectName(QStringLiteral("RGMeridian"));
    auto* meridianRow = new QHBoxLayout(meridian);
    pane.Meridian = new QButtonGroup(Tool);
    const QString items[] = {MessageText(kMsgNone), QStringLiteral("6°"), QStringLiteral("9°"), QStringLiteral("12°"),
                             QStringLiteral("15°")};
    // The button ids are indices into KolvexToolMeridians: id 2 is labelled 9° and stands for 9.0.
    // The labels and that array have to keep the same order and length.
    for (int i = 0; i < 5; ++i) {
        auto* radio = new QRadioButton(items[i], meridian);
        pane.Meridian->addButton(radio, i);
        meridianRow->addWidget(radio);
    }
    Column->addWidget(meridian);
    pane.Southern = new QCheckBox(MessageText(kMsgSouthern), Tool);
    pane.Southern->setObjectName(QStringLiteral("CBSouthern"));
    Column->addWidget(pane.Southern);
    return pane;
}

void ShowToolMeridian(QButtonGroup* Group, double Meridian)
{
    // The comparison is exact: 12.0 checks button 3, while 7.5 matches nothing and leaves the
    // earlier check as it was.
    for (int i = 0; i < 5; ++i)
        if (Meridian == KolvexToolMeridians[i])
            if (QAbstractButton* button = Group->button(i))
                button->setChecked(true);
}

void AddObjectToolItem(QListWidget* List, const QString& Name, const void* Object)
{
    auto* item = new QListWidgetItem(Name, List);
    // The address is kept without its type, so SelectedObjectToolItems must be asked for the same
    // pointer type that was passed in here; a pointer to a base class can hold another address.
    item->setData(KolvexToolObjectRole, QVariant::fromValue(quintptr(Object)));
}

void SelectObjectToolItem(QListWidget* List, const void* Object, bool Scroll)
{
    for (int i = 0; i < List->count(); ++i) {
        QListWidgetItem* item = List->item(i);
        if (item->data(KolvexToolObjectRole).value<quintptr>() != quintptr(Object))
            continue;
        // Adds to the selection without clearing it, which lets SelectObjectToolItemsInRect select
        // several entries in turn.
        item->setSelected(true);
        if (Scroll)
            List->scrollToItem(item);
        return;
    }
}

bool IsObjectToolNode(const TKOM_Elementar& Node)
{
    return Node.IsKOMNodeKind(komnk_Object) || Node.IsKOMNodeKind(komnk_MesPoint)
           || Node.IsKOMNodeKind(komnk_ObjectQuery) || Node.IsKOMNodeKind(komnk_MesQuery);
}

TKOM_Elementar* ObjectToolDroppedNode(const QWidget* Tool, const QMimeData* Data)
{
    TKolvexMethodForm* window = MethodWindow(Tool);
    if (!window)
        return nullptr;
    TKOM_Elementar* node = KOMSelectedNodeOfMimeData(Data, *window->KOMDB_Databases);
    return node && IsObjectToolNode(*node) ? node : nullptr;
}

void AddDroppedNodeLater(QWidget* Tool, const TKOM_Elementar& Node, std::function<void(TKOM_Elementar&)> Add)
{
    // Only the serial is kept, because the node may be gone before the timer fires. Whatever Add
    // captures must stay valid until then.
    const quint64 serial = Node.NodeSerial();
    QPointer<QWidget> self(Tool);
    QTimer::singleShot(0, Tool, [self, serial, Add = std::move(Add)] {
        TKolvexMethodForm* window = self ? MethodWindow(self) : nullptr;
        if (!window)
            return;
        if (TKOM_Elementar* dropped = KOMFindNodeBySerial(*window->KOMDB_Databases, serial))
            Add(*dropped);
    });
}

bool FilterObjectToolDrop(QEvent* Event, const std::function<bool(const QMimeData*)>& CanDrop,
                          const std::function<void(const QMimeData*)>& Drop)
{
    switch (Event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
        auto* drag = static_cast<QDragMoveEvent*>(Event);
        if (CanDrop(drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        // A refused drag counts as handled too, so a filter returning this result keeps it from
        // the list's own drop handling.
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(Event);
        if (CanDrop(drop->mimeData())) {
            drop->acceptProposedAction();
            Drop(drop->mimeData());
        }
        return true;
    }
    default:
        return false;
    }
}

void AddHitsUnderAction(QWidget* Tool, quint16 Caption, const TKClass_KQResultObjects& Hits,
                        const std::function<void(const TKClass_KQResultObject&)>& Add,
                        const std::function<void()>& Failed)
{
    IKolvexInteraction& interaction = KolvexInteraction();
    TKActionScope action(Caption, qint32(Hits.Count()) + 1, TKDActionOptions(kdaOpt_AllowCancel | kdaOpt_StayOnTop));
    try {
        for (qsizetype i = 0; i < Hits.Count(); ++i) {
            const TKClass_KQResultObject* hit = Hits.Object(i);
            if (!hit)
                continue;
            interaction.SetActionTxtInc(hit->VisName());
            // Cancelling is tested after the name is shown and before Add, so the hit just named
            // is left out while earlier ones stay. Failed is not called for it.
            if (interaction.ActionCancelled())
                break;
            Add(*hit);
        }
    } catch (...) {
        // The action ends before Failed runs, so anything Failed shows does not compete with a
        // running action.
        action.Stop();
        Tool->raise();
        Failed();
        throw;
    }
    action.Stop();
    Tool->raise();
}
