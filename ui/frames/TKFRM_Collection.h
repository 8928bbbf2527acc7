#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QList>
#include <QtCore/QPoint>

#include <array>
#include <memory>

class TKolvexBevel;
class TKolvexLabel;
class TKolvexListView;
class TKolvexPanel;
class TKolvexSpeedButton;

// The collection editor: a property frame that lists the items of a collection and offers
// buttons to add, insert, duplicate, delete and reorder items, to import and export them and to
// edit the whole collection in the collection dialog. The collection's options
// (GetCollectionClassInfo) choose the buttons, the class of new items, the limits and the
// change code reported after every change.
class TKFRM_Collection : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_Collection, TK3PropertyFrame)
public:
    explicit TKFRM_Collection(QWidget* owner);
    ~TKFRM_Collection() override;

    TKolvexPanel* PNBt = nullptr;
    TKolvexSpeedButton* SB_Add = nullptr;
    TKolvexSpeedButton* SB_Delete = nullptr;
    TKolvexSpeedButton* SB_Down = nullptr;
    TKolvexSpeedButton* SB_Duplicate = nullptr;
    TKolvexSpeedButton* SB_Export = nullptr;
    TKolvexSpeedButton* SB_Import = nullptr;
    TKolvexSpeedButton* SB_Insert = nullptr;
    TKolvexSpeedButton* SB_Up = nullptr;
    TKolvexSpeedButton* SB_Work = nullptr;
    TKolvexSpeedButton* SB_ImportCol = nullptr;
    TKolvexPanel* PNList = nullptr;
    TKolvexLabel* LBHint = nullptr;
    TKolvexListView* SeriesView = nullptr;

    // Report changes to the tree and the owner (off inside the collection dialog).
    bool DoRefresh = true;
    std::unique_ptr<TCollectionOptions> CollectionOptions;

    void SetHintHeight(int value);

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetFrameEditMode(bool EditMode) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // Places the buttons after the options.
    void SetupOptions();
    // Enables the buttons after the selection, the item count and the edit mode.
    void SetStatus();
    // The tree shows the collection's items again, and the change code is reported.
    void RefreshTree();
    // A new item at the end (the new-item dialog at the point chooses its class when the
    // options say so); the new item, or none.
    TK_Kolvex* AddNewElement(const QPoint& PopupPos);
    // Below MaxItemCount; otherwise the user is told and the result is false.
    bool CanAddItem();
    void SelectAndRefresh(TK_Kolvex* item);

    // The bound collection.
    TK_Kolvex* Collection() const { return GetPropertyClassObject(); }

    // Button handlers.
    void SB_AddClick();
    void SB_InsertClick();
    void SB_DuplicateClick();
    void SB_DeleteClick();
    void SB_UpClick();
    void SB_DownClick();
    void SB_WorkClick();
    void SB_ImportClick();
    void SB_ImportColClick();
    void SB_ExportClick();

    // Drag and drop inside the list: whether a drag from the source may drop here, and the
    // drop at the list's client point.
    bool CanDropFrom(const QObject* source) const;
    void DropItemsAt(const QPoint& clientPoint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The ten buttons in their design order (Add, Insert, Duplicate, Delete, Up, Down, Work,
    // Import, ImportCol, Export) and the tops of their slots.
    std::array<TKolvexSpeedButton*, 10> DesignButtons() const;
    bool ListKeyDown(QKeyEvent* event);
    void ArrangeControls();
    std::array<int, 10> FSlotTops{};
};

// The collection dialog: the collection editor on a copy, taken over only on OK.
class TGRF_ManCollection : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TGRF_ManCollection(QWidget* owner = nullptr);

    TKolvexPanel* BorderPanel = nullptr;
    TKolvexPanel* PNButtons = nullptr;
    TKolvexSpeedButton* BtCancel = nullptr;
    TKolvexSpeedButton* BtOK = nullptr;
    TKolvexBevel* BV1 = nullptr;
    TKolvexPanel* PNFrame = nullptr;

    TKOwned<TK_Kolvex> TheCollection;            // the copy
    TKFRM_Collection* CollectionFrame = nullptr; // owned by PNFrame

    void BtOKClick();
    void BtCancelClick();
    bool PreviewKeyDown(QKeyEvent* event) override;

protected:
    void AfterConstruction() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void DeselectAll();
    bool FBound = false;
};

// The new-item dialog: the user chooses the kind of a new item among the collection's
// candidates.
class TFRMDLG_NewCollectionItem : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TFRMDLG_NewCollectionItem(QWidget* owner = nullptr);
    // Frees the candidates still held by the list.
    ~TFRMDLG_NewCollectionItem() override;

    TKolvexPanel* BorderPanel = nullptr;
    TKolvexLabel* LBCaption = nullptr;
    TKolvexPanel* PNButtons = nullptr;
    TKolvexSpeedButton* BtCancel = nullptr;
    TKolvexSpeedButton* BtOK = nullptr;
    TKolvexBevel* BV1 = nullptr;
    TKolvexPanel* LVBorder = nullptr;
    TKolvexListView* LVClasses = nullptr;

    TK_Kolvex* TheCollection = nullptr;   // not owned
    TK_KolvexClass ResultClass;
    bool ReturnInstance = false;
    TKOwned<TK_Kolvex> ResultInstance;

    void BtOKClick();
    void BtCancelClick();

protected:
    void AfterConstruction() override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Fills the list with the collection's candidates.
    void FillCandidates();
    bool FFilled = false;
};

// Edits a copy of the collection in the collection dialog at the screen point; true when the
// user confirmed and the collection took over the copy.
bool EditCollectionDialog(TK_Kolvex* ACollection, const QPoint& APoint, qint32 AWidth, qint32 AHeight);
// The class the user chose for a new item of the collection; false when cancelled.
bool NewCollectionItemDialog(TK_Kolvex* ACollection, const QPoint& APoint, TK_KolvexClass& AClass);
// The prepared instance the user chose (the caller owns it), or none.
TKOwned<TK_Kolvex> NewCollectionInstanceDialog(TK_Kolvex* ACollection, const QPoint& APoint);
