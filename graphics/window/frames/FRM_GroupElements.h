#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include <QtCore/QList>

class TKClass_Graphic;
class TKClass_GraphicElementar;
class TKClass_GraphicObjects;
class TKolvexLabel;
class TKolvexListView;
class TKolvexSpeedButton;

// The element list of a document or a group (TKClass_GraphicObjects) in drawing order: the
// bottom row is drawn first, the top row last (in front). Up and down move the selected
// elements one place, dragging moves them to the drop row (201 inside a group, else 291);
// delete asks and then frees them through the document, which lets the window drop its
// pointers to each element before it is freed, and posts 294.
class TKFRM_GroupElements : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_GroupElements, TK3PropertyFrame)
public:
    explicit TKFRM_GroupElements(QWidget* owner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TKClass_GraphicObjects* Collection() const;
    // The document holding the collection; none for a loose collection.
    TKClass_Graphic* Graphic() const;
    // The selected rows' elements, in collection order.
    QList<TKClass_GraphicElementar*> SelectedElements() const;

    void MoveUp();
    void MoveDown();
    // The selected rows moved as one block in front of the row (to the bottom for -1).
    void MoveToRow(int Row);
    void DeleteSelected();
    void SetButtonStates();

    TKolvexListView* GroupView = nullptr;
    TKolvexSpeedButton* SB_Up = nullptr;
    TKolvexSpeedButton* SB_Down = nullptr;
    TKolvexSpeedButton* SB_Delete = nullptr;
    TKolvexLabel* LBOrder = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillList(const QList<TKClass_GraphicElementar*>& Selected);
    void Reordered(const QList<TKClass_GraphicElementar*>& Selected);
};
