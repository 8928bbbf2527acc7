#pragma once

// The parts the objects tools of cross sections and site plans share: the object list with its
// remove button, the meridian group and the southern-hemisphere box; the list's entries, which
// carry their objects; the object-manager nodes the tools take by drag and drop; and the adding
// of a query's hits under a cancellable action.

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtWidgets/QListWidget>

#include <functional>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QEvent;
class QMimeData;
class QPushButton;
class QToolButton;
class QWidget;
class TKClass_KQResultObject;
class TKClass_KQResultObjects;
class TKOM_Elementar;

// A tool button of the tool named Name, the hint its tooltip and accessible name; the theme icon,
// or the hint's first line as its text where the theme has none; added to the row.
QToolButton* AddToolButton(QWidget* Tool, QBoxLayout* Row, const QString& Name, const QString& Hint, const char* Icon);

// A further mode button of the small map.
struct TKMapModeButtonDef {
    qint32 Mode;
    const char* Name;
    QString Hint;
    const char* Icon;
};
// The small map's buttons in a row ending in a stretch: pointer, zoom in, zoom out, show all and
// pan, then the further modes. A mode button is checkable and exclusive, keeps its mode as
// property "mapMode", is appended to ModeButtons and hands its mode to SetMode; show all (into
// ShowAllButton) calls ShowAll.
QBoxLayout* BuildSmallMapButtons(QWidget* Tool, const QList<TKMapModeButtonDef>& Further,
                                 const std::function<void(qint32)>& SetMode, const std::function<void()>& ShowAll,
                                 QList<QToolButton*>& ModeButtons, QToolButton*& ShowAllButton);
// The mode button of the mode; none when there is none.
QToolButton* MapModeButton(const QList<QToolButton*>& ModeButtons, qint32 Mode);

// The meridians of the meridian group's items.
inline constexpr double KolvexToolMeridians[5] = {0.0, 6.0, 9.0, 12.0, 15.0};

// The role under which a list entry keeps its object.
inline constexpr int KolvexToolObjectRole = Qt::UserRole + 1;

struct TKObjectToolListPane {
    QListWidget* List = nullptr;
    QPushButton* Remove = nullptr;
    QButtonGroup* Meridian = nullptr;
    QCheckBox* Southern = nullptr;
};

// Adds to the column: the captioned, sorted multi-selection object list (its viewport accepts
// drops and reports them to the tool's event filter), the remove button, the meridian group and
// the southern-hemisphere box.
TKObjectToolListPane BuildObjectToolListPane(QWidget* Tool, QBoxLayout* Column);

// Checks the meridian group's item of the meridian, if it has one.
void ShowToolMeridian(QButtonGroup* Group, double Meridian);

// A list entry for the object.
void AddObjectToolItem(QListWidget* List, const QString& Name, const void* Object);
// Selects the entry of the object (scrolled into view if asked).
void SelectObjectToolItem(QListWidget* List, const void* Object, bool Scroll);

// The list's entries anew: one for each object of the collection, under its long name.
template <class Objects>
void FillObjectToolList(QListWidget* List, const Objects* Collection)
{
    List->clear();
    for (qsizetype i = 0; Collection && i < Collection->Count(); ++i)
        if (const auto* object = Collection->Object(i))
            AddObjectToolItem(List, object->LongName(), object);
}

// The selected entries' objects in list order.
template <class T>
QList<T*> SelectedObjectToolItems(const QListWidget* List)
{
    QList<T*> result;
    for (int i = 0; i < List->count(); ++i)
        if (QListWidgetItem* item = List->item(i); item->isSelected())
            result.append(reinterpret_cast<T*>(item->data(KolvexToolObjectRole).value<quintptr>()));
    return result;
}

// Selects the entries of the objects whose map points lie in the rectangle, the first scrolled
// into view; the earlier selection is cleared unless kept.
template <class Objects>
void SelectObjectToolItemsInRect(QListWidget* List, const Objects& Collection, const QRect& Map, bool AddToSelection)
{
    if (!AddToSelection)
        List->clearSelection();
    bool first = true;
    for (qsizetype i = 0; i < Collection.Count(); ++i) {
        const auto* object = Collection.Object(i);
        if (object && Map.contains(QPoint(object->MapPapX, object->MapPapY))) {
            SelectObjectToolItem(List, object, first);
            first = false;
        }
    }
}

// An object, a measuring point, an object query or a measurement query.
bool IsObjectToolNode(const TKOM_Elementar& Node);
// The object-manager node the drag carries, when the tool's window has the object manager and
// the node is one the tool takes.
TKOM_Elementar* ObjectToolDroppedNode(const QWidget* Tool, const QMimeData* Data);
// The drop ends first: the node is looked up again by its serial once control returns to the
// event loop and handed to Add, if the tool and the node are still there.
void AddDroppedNodeLater(QWidget* Tool, const TKOM_Elementar& Node, std::function<void(TKOM_Elementar&)> Add);
// Drag-enter, drag-move and drop events on the object list: accepted when CanDrop says so, a drop
// handed to Drop. Whether the event was one of these (and so is handled).
bool FilterObjectToolDrop(QEvent* Event, const std::function<bool(const QMimeData*)>& CanDrop,
                          const std::function<void(const QMimeData*)>& Drop);

// Hands every hit to Add under a cancellable action titled Caption, each hit's name shown; the
// tool is raised again afterwards. When Add throws, the action is stopped, the tool raised,
// Failed called and the exception passed on.
void AddHitsUnderAction(QWidget* Tool, quint16 Caption, const TKClass_KQResultObjects& Hits,
                        const std::function<void(const TKClass_KQResultObject&)>& Add,
                        const std::function<void()>& Failed);
