#pragma once

#include "ui/frames/TK3PropertyFrame.h"

class QObject;
class TKClass_DictionaryTree;
class TKFRM_Collection;
class TKolvexDictEdit;
class TKolvexEdit;
class TKolvexLabel;
class TKolvexRadioButton;

// The editor of a node of a dictionary's class tree: code node or class node, the code (with
// the dictionary's code search) or the class name and class data, and the child nodes in a
// collection frame.
class TKFRM_DictionaryTreeNode : public TK3PropertyFrame {
    Q_OBJECT
    TK_DECLARE_FRAME(TKFRM_DictionaryTreeNode, TK3PropertyFrame)
public:
    explicit TKFRM_DictionaryTreeNode(QWidget* owner);

    void SetPropertyClassObject(TK_Kolvex* AProperty, TKolvexFrameHandler* AParentFrameHandler) override;
    void SetupEdits() override;

    // The code search of EDCode: true when a code was chosen into the edit; false outside a
    // dictionary.
    bool EDCodeQueryDict(QObject* Sender, const QString& Dict);

    TKolvexLabel* LBType = nullptr;
    TKolvexRadioButton* RB1 = nullptr;
    TKolvexRadioButton* RB2 = nullptr;
    TKolvexLabel* LBCap = nullptr;
    TKolvexEdit* EDClassNode = nullptr;
    TKolvexDictEdit* EDCode = nullptr;
    TKolvexLabel* LBCData = nullptr;
    TKolvexEdit* EDClassData = nullptr;
    TKolvexLabel* LBSubNodes = nullptr;
    TKFRM_Collection* CollectionFrame = nullptr;

    // The tree the edited node belongs to; none outside a tree.
    TKClass_DictionaryTree* DictionaryTree = nullptr;   // not owned

private:
    void SwitchLayout();
    void RBClick();
};
