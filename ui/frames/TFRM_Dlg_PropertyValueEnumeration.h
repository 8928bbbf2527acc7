#pragma once

#include "ui/controls/KolvexVisComponents.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QPoint>

#include <functional>

class IKolvexPickupItems;
class TKolvexBevel;
class TKolvexLabel;
class TKolvexPanel;
class TKolvexSpeedButton;
class TK_Kolvex;

// A list of the enumeration dialog: its items can be dragged onto the other list, which takes
// them when the dialog allows it.
class TKolvexEnumerationList : public TKolvexListView {
    Q_OBJECT
public:
    static const QString MimeType;

    explicit TKolvexEnumerationList(QWidget* parent = nullptr);

    // Whether a drag from the named list may drop here, and the drop itself.
    std::function<bool(const QString& SourceName)> CanAcceptDrop;
    std::function<void(const QString& SourceName)> DropFrom;

    QStringList mimeTypes() const override;
    // What a drag of the items carries: the list's name (the items are the list's selection).
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool Accepts(const QMimeData* data) const;
};

// The enumeration dialog: possible entries on top, chosen ones below; entries are added (a copy
// joins the current items, never one whose name is already there) and removed with the
// buttons, a double click or by dragging between the lists. With an input property value
// (IKolvexPickupItems) "Add all" and "Reset" select all or the default pick-up items. The
// collections change as the user works; Cancel only answers false, so callers pass working
// copies.
class TFRM_Dlg_PropertyValueEnumeration : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TFRM_Dlg_PropertyValueEnumeration(QWidget* owner = nullptr);

    TKolvexPanel* BorderPanel = nullptr;
    TKolvexSpeedButton* BtCancel = nullptr;
    TKolvexSpeedButton* BtOK = nullptr;
    TKolvexBevel* BV1 = nullptr;
    TKolvexLabel* LB1 = nullptr;
    TKolvexEnumerationList* LVPossible = nullptr;
    TKolvexLabel* LB2 = nullptr;
    TKolvexEnumerationList* LVCurrent = nullptr;
    TKolvexSpeedButton* SB_Add = nullptr;
    TKolvexSpeedButton* SB_Delete = nullptr;
    TKolvexSpeedButton* SB_AddAll = nullptr;
    TKolvexSpeedButton* SB_Default = nullptr;

    // What the dialog works on (not owned); the value may be none.
    void Prepare(TK_Kolvex* AInputPropertyValue, TK_Kolvex* ACurrentItems, TK_Kolvex* APossibleItems);

    // A model object is selected among the possible entries and no current entry has its name
    // (compared case-sensitively).
    bool CanAddItem() const;
    // A copy of the possible entry joins the current items and their list (when allowed).
    void AddItem(TK_Kolvex* Item);
    // The selected current entries leave the current items.
    void DeleteItem();
    void SetState();
    // The input property value selects all (false) or its default (true) pick-up items, which
    // then become the current items.
    void SelectAllOrDefaults(bool Defaults);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Enter confirms.
    void keyPressEvent(QKeyEvent* event) override;

private:
    TK_Kolvex* SelectedPossible() const;

    TK_Kolvex* InputPropertyValue = nullptr;    // not owned
    IKolvexPickupItems* FPickupItems = nullptr; // the value's pick-up items, or none
    TK_Kolvex* CurrentItems = nullptr;          // not owned
    TK_Kolvex* PossibleItems = nullptr;         // not owned
    bool FBuilt = false;
};

// Runs the dialog with its top-left corner at the point and the width; true when confirmed.
// "Add all" and "Reset" show only with an input property value.
bool PropertyValueEnumerationDialog(TK_Kolvex* AInputPropertyValue, TK_Kolvex* CurrentItems, TK_Kolvex* PossibleItems,
                                    const QPoint& APoint, qint32 AWidth);
