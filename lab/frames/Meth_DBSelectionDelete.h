#pragma once

#include "lab/frames/Func_DBCreateEditSelection.h"

class QLabel;
class QPushButton;

// Deletes the node's selection after confirmation (CWT_DelSelection).
class TFrmDeleteSelection : public TFuncDBSelectionBase {
    Q_OBJECT
public:
    explicit TFrmDeleteSelection(QWidget* Owner = nullptr);

    QLabel* MethodIcon = nullptr;
    QLabel* LBQuestion = nullptr;
    QLabel* LBName = nullptr;
    QLabel* LBHint = nullptr;
    QPushButton* ButtonYes = nullptr;
    QPushButton* ButtonNo = nullptr;

    void SetControlResources() override;
    bool LoadObjToMethod() override;
    // Posts command 5, removes the selection from the query, writes the definition, selects
    // the query node and removes the selection node.
    void ButtonYesClick();

protected:
    void AfterConstruction() override;
};
