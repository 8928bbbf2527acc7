#pragma once

#include "ui/controls/KolvexDictionaryQuery.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

#include <memory>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class TDictionarySearchHelper;
class TKClass_Dictionary;
class TKClass_DictionaryCode;
class TKolvexCxTreeList;
class TKolvexCxTreeListNode;
class TStringList;

// The code search: the user picks a code of a dictionary by its long text, its code or its norm
// text in a list, or in the dictionary's class tree; in multi-long mode a list of chosen long
// texts is edited. The list kind and the two matching options are the run-wide search settings
// of the dictionaries: the dialog starts from them and writes every change back. It never
// changes the dictionary.
class TDlgSearchCode : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgSearchCode(QWidget* owner = nullptr);
    ~TDlgSearchCode() override;

    // --- Fields, set before the dialog is shown.
    TKClass_Dictionary* TheDic = nullptr;   // not owned; may be none
    QString TheCodes;
    QString TheTranslation;
    QString IGrp;
    QString IClass;
    TSIDOptions SIDOptions;
    // The result: a code, a long text or codes joined by ",".
    QString ResString;
    bool CanShowNorm = false;

    // --- Controls.
    QGroupBox* GB1 = nullptr;
    QRadioButton* RBKlar = nullptr;
    QRadioButton* RBCode = nullptr;
    QRadioButton* RBNorm = nullptr;
    QGroupBox* GB2 = nullptr;
    QCheckBox* CBFull = nullptr;
    QCheckBox* CBCas = nullptr;
    QRadioButton* RBTree = nullptr;
    QRadioButton* RBListe = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* LBEdit = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* R3 = nullptr;
    QLabel* ResLabel = nullptr;
    QLabel* LBDin = nullptr;
    QFrame* PN1 = nullptr;
    QLabel* LabelCode = nullptr;
    QLabel* LabelKlar = nullptr;
    QFrame* PN2 = nullptr;
    QLabel* LBSel = nullptr;
    QPushButton* BtPlus = nullptr;
    QPushButton* BtMin = nullptr;
    QListWidget* LBMultiLong = nullptr;
    QListWidget* LBKlar = nullptr;
    QFrame* TVBorder = nullptr;
    TKolvexCxTreeList* DictionaryView = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    const TDictionarySearchHelper& Searcher() const { return *FSearcher; }
    // The tree view is the visible one.
    bool TreeShown() const { return FTreeShown; }

    // --- Events (public so that the opener and tests can drive them).
    // The first activation fills the dialog; later ones do nothing. Showing the dialog runs it.
    void FormActivate();
    void LBEditChange();
    void LBKlarClick();
    void LBKlarDblClick();
    void RBKlarClick();
    void RBAnsichtCklick();
    void CBFullClick();
    void CBCasClick();
    void BtPlusClick();
    void BtMinClick();
    void LBMultiLongClick();
    void ButtonOKClick();
    void ButtonHelpClick();

    // The hint of a list entry while the tree can be shown: the path of its code in the tree,
    // top level first, one line per level; empty for an entry without code.
    QString ListItemHint(const QListWidgetItem* Item) const;

    bool CanShowTree() const;
    void SwitchAnsichten(bool ShowTree);
    void ShowRes();
    QString GetCodeOfListItem(const QListWidgetItem* Item) const;
    void SetListIndexByCode(const QString& Code);
    QString GetTreeViewCode() const;

    void SetControlResources() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CallHelp() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateCompleteList();
    void BauListAuf();
    void FillMultiLong();
    void GenerateTree();
    void FillList(const TStringList& List);
    bool MultiLongMode() const;
    TKClass_DictionaryCode* SelectedListCode() const;
    TKolvexCxTreeListNode* FindTreeNodeByCode(const QString& Code) const;
    void SelectTreeNodeByCode(const QString& Code);
    void SelectCodeInCurrentView(const QString& Code);
    void UpdateViewControls();
    void DecorateTree();

    std::unique_ptr<TDictionarySearchHelper> FSearcher;
    bool FActivated = false;
    bool FSetup = false;
    bool FTreeShown = false;
};

// Shows the code search over its parent with the codes of the field, their text, the code
// group, the class data and the options; true after OK with Result the dialog's result.
bool SearchDictionaryCodeExt(TKClass_Dictionary* Dictionary, const QString& Codes, const QString& Translation,
                             const QString& IGrp, const QString& IClass, TSIDOptions SIDOptions, QString& Result);
// The same without text, group, class data and options.
bool SearchDictionaryCode(TKClass_Dictionary* Dictionary, const QString& Codes, QString& Result);
