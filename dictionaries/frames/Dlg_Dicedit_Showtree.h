#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QPoint>

class QPushButton;
class QWidget;
class TKClass_Dictionary;
class TKolvexCxTreeList;

// Shows the class tree of a dictionary and, with the edit button, edits it in the properties
// dialog.
class TShowDicTree : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TShowDicTree(QWidget* owner = nullptr);

    // Not owned.
    TKClass_Dictionary* Dictionary = nullptr;
    // Owned by the window.
    TKolvexCxTreeList* DictionaryView = nullptr;
    // True until the first activation.
    bool FirstActivate = true;
    // The class tree was edited.
    bool DicChanged = false;

    QWidget* TVPanel = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* BTEdit = nullptr;

    void SetControlResources() override;
    // Builds the display tree from the dictionary (inside the action window).
    void BuildTree();
    // Edits the root node of the class tree; on OK the tree is built again.
    void BTEditClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void DecorateTree();
};

// Shows the tree dialog with its top-left corner at the point; the edit button only with
// ShowEdit. Changed tells whether the class tree was edited.
void DictionaryTreeDialog(TKClass_Dictionary* Dictionary, bool ShowEdit, bool& Changed, const QPoint& Point,
                          QWidget* parent = nullptr);
