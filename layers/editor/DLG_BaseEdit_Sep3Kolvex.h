#pragma once

#include "core/model/TK_Kolvex.h"
#include "dictionaries/KolvexTreeSep3.h"
#include "ui/forms/KolvexBaseForms.h"
#include "ui/grid/KolvexCxGridServices.h"

#include <QtCore/QSet>
#include <QtCore/QString>

class QMouseEvent;
class TKClass_Dictionary;
class TKClass_KolvexTreeNode;
class TKolvexButton;
class TKolvexLabel;
class TKolvexListBox;
class TKolvexPanel;
class TKolvexTreeNode;
class TKolvexTreeView;

// The input-control dialog of coded layer descriptions: the input parsed into a tree of codes,
// with the faulty node selected, the error text and the codes allowed there; or, for a
// structure request, the plain-text translation of the input. Hovering a node shows its
// retranslation as the tree view's hint.
class TDLG_Sep3Kolvex : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDLG_Sep3Kolvex(QWidget* owner = nullptr);
    ~TDLG_Sep3Kolvex() override;

    // Parses the input into SEP3Tree and the tree view; true when a faulty node was found.
    // Empty input: true, nothing parsed. Input longer than MaxFieldLen: error 8894, false.
    bool ParseInput(const TKClass_Dictionary& Dictionary, const QString& Input, TKClass_KolvexTreeNode*& FaultyNode,
                    TTK_ValidInfo& ValidInfo);

    void FormCreate();
    void TVMouseMove(const QPoint& Pos);
    void ButtonOKClick();

    // The tree-view node of the parse-tree node, none when it is not shown.
    TKolvexTreeNode* ViewNodeOf(const TKClass_KolvexTreeNode* Node) const;

    TKolvexLabel* Lh = nullptr;
    TKolvexPanel* SEP3V = nullptr;
    TKolvexTreeView* TV = nullptr;
    TKolvexPanel* PanSyn = nullptr;
    TKolvexLabel* Lf = nullptr;
    TKolvexLabel* LSyn1 = nullptr;
    TKolvexListBox* LBCodes = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonHelp = nullptr;

    TKOwned<TKolvexTreeSEP3> SEP3Tree;
    TKolvexTreeNode* LastHintNode = nullptr;
    // The dictionary type of the hover translations.
    quint16 TranslateTRC = 0;

    // Fills the tree view from SEP3Tree (the node texts as they stand) and expands every node.
    void FillTreeView();
    // Replaces the markers of SEP3Tree's node texts by readable texts, remembering which nodes
    // carried a marker: they have no code to show as a hint.
    void ReplaceNodeChars(bool DictionaryKA4);

private:
    QSet<const TKClass_KolvexTreeNode*> FMarkerNodes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The input-control dialog for a failed syntax check, modal; nothing opens when the field's
// dictionary is not registered.
void ShowSep3InputTreeDialog(const TTK_ValidInfo& ValidInfo, const QString& FieldName);
// The structure dialog of an input, modal; nothing opens for an unregistered dictionary.
void ShowSep3TextTreeDialog(const QString& Dictionary, const QString& Input);

// The dialogs as the grid reaches them.
class TKolvexSep3DialogsService final : public IKolvexSep3Dialogs {
public:
    void ShowSep3InputTreeDialog(const TTK_ValidInfo& validInfo, const QString& fieldLongName) override;
    void ShowSep3TextTreeDialog(const QString& dictionary, const QString& codedText) override;
};
TKolvexSep3DialogsService& KolvexSep3DialogsService();
