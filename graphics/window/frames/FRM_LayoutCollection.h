#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class TKClass_Graphic;
class TKClass_LayoutCollection;
class TKClass_LayoutList;
class TKolvexLabel;
class TKolvexListView;
class TKolvexSpeedButton;

// The layouts of a layout list (TKClass_LayoutCollection), filling the pane: add a layout file,
// duplicate a layout, delete layouts (one always stays) and exchange a layout for a file.
// Posts no change code.
class TKFRM_LayoutCollection : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_LayoutCollection, TK3PropertyFrame)
public:
    explicit TKFRM_LayoutCollection(QWidget* owner);
    void SetupEdits() override;

    TKClass_LayoutCollection* Collection() const;
    // The list the collection belongs to; none.
    TKClass_LayoutList* LayoutList() const;
    // The layouts of the selected entries in list order.
    QList<TKClass_Graphic*> SelectedLayouts() const;

    void NewLayout();
    void DuplicateLayout();
    void DeleteLayouts();
    void ExchangeLayout();
    void SetButtonStates();

    // A layout file loaded into a new graphic; a layout without a name gets the file name
    // without folder and extension. A file that does not load raises its error.
    static TKOwned<TKClass_Graphic> LoadLayoutFile(const QString& FileName);

    TKolvexLabel* LBLayouts = nullptr;
    TKolvexSpeedButton* SB_New = nullptr;
    TKolvexSpeedButton* SB_Duplicate = nullptr;
    TKolvexSpeedButton* SB_Delete = nullptr;
    TKolvexSpeedButton* SB_Exchange = nullptr;
    TKolvexListView* LVLayouts = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The tree node and the list view anew, with the layout selected and shown.
    void Rebuild(const TKClass_Graphic* Select);
    // A layout file chosen in the open dialog; false when cancelled.
    static bool ChooseLayoutFile(QString& FileName);
};
