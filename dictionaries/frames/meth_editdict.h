#pragma once

#include <QtCore/QAbstractTableModel>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class TK_Kolvex;
class TKClass_Dictionary;

// The rows of the dictionary editor built from a dictionary: its codes, then its parameters,
// then its type parameters ("$TYP" and the number). Entry 0 of every list is the header. The
// row objects are the dictionary's, not owned.
class TMyDic {
public:
    static constexpr int kLanguageCount = 128;

    // Builds the rows; a dictionary without code whose default language lies in 1 to 128 first
    // gets the code "D" ("Dummy") in memory.
    explicit TMyDic(TKClass_Dictionary* dictionary);

    // Column 0: the header, then the row's code, parameter name or "$TYP" and number.
    QStringList InpCodeList;
    // The object of each entry of InpCodeList; none for the header.
    QList<TK_Kolvex*> RowObjects;
    // Column 1: the header, then the DB code of each code (empty for the others).
    QStringList DbCodeList;
    // The text lists of the languages 1 to 128 (index 0 for language 1).
    QStringList KlarTexte[kLanguageCount];
    // The dictionary's default language.
    int DefTrc = 0;

    // Number of rows with the header.
    qsizetype RowCount() const { return InpCodeList.size(); }
    // The text list of a language 1 to 128; none outside.
    QStringList* TextList(int language);
    const QStringList* TextList(int language) const;
    // Makes sure a text list exists for the language (all 128 exist from the start).
    void InsertTrc(int language);
    // Sets the header texts of the current program language.
    void SetHeaders();
    // Rows of codes, parameters and type parameters: codes 1 .. CodeRows, parameters after.
    qsizetype CodeRows = 0;
    qsizetype ParamRows = 0;
};

// A parameter text as the grid shows it: with an apostrophe appended when it ends with a blank.
QString EditDictParamDisplayText(const QString& content);
// The text stored from an edited parameter cell: an apostrophe at the end is removed only when
// it follows a blank (the form the display adds), so a text that really ends with "'" keeps it.
QString EditDictParamStoredText(const QString& value);

// The table of the dictionary editor over TMyDic: the code, DB-code and text columns of the
// shown language, the header row as the header, the cell editing rules as flags and the
// storing of an edited cell in setData. The hint of a row is its default-language text.
class TEditDictModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TEditDictModel(QObject* parent = nullptr);

    // Rebuilds the rows for the dictionary (none: empty) and the shown language.
    void SetDictionary(TKClass_Dictionary* dictionary, int shownLanguage, bool canEdit);
    // Without a dictionary: the number of blank rows shown (0 after SetDictionary).
    void SetEmptyRows(int rows);
    void SetShownLanguage(int language);
    TKClass_Dictionary* Dictionary() const { return FDictionary; }
    TMyDic* MyDic() const { return FMyDic.get(); }
    int ShownLanguage() const { return FShownLanguage; }
    bool CanEdit() const { return FCanEdit; }
    // Some cell was stored since the last call of ClearChanged.
    bool Changed() const { return FChanged; }
    void ClearChanged() { FChanged = false; }
    // Whether the cell (grid row with the header as row 0) may be edited.
    bool CellEditable(int column, qsizetype gridRow) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    void StoreCell(int column, qsizetype gridRow, const QString& value);

    TKClass_Dictionary* FDictionary = nullptr;   // not owned
    std::unique_ptr<TMyDic> FMyDic;
    int FShownLanguage = -1;
    bool FCanEdit = false;
    bool FChanged = false;
    int FEmptyRows = 0;
};

#include "ui/forms/KolvexBaseForms.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class QPainter;
class QRect;
class QToolButton;
class TKClass_DictionaryCode;
class TKClass_DictionaryCodeDef;
class TKClass_DictionaryRegistrationItem;

// The dictionary editor (method CWT_EditDic): lists, searches, adds, changes and deletes the
// codes of one file dictionary, edits their texts per language in the grid, the dictionary's
// properties and languages, and saves the file and, when the properties changed, the
// registration. Leaving with unsaved changes asks whether to save them.
class TEditDict : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TEditDict(QWidget* owner = nullptr);
    ~TEditDict() override;

    // The registration entry of the node and the dictionary it loaded (owned by the
    // registration); none when nothing is open.
    TKClass_DictionaryRegistrationItem* FDicRegItem = nullptr;
    TKClass_Dictionary* FCurrentDic = nullptr;
    // The language shown in the text column and the one shown before; -1 for none.
    int FOneTrcNumb = -1;
    int FLastTrcNumb = -1;
    bool FDicChanged = false;
    bool FDicRegChanged = false;
    // The dictionary and code shown last (to reselect the code).
    QString LastDic;
    QString LastCode;

    QLabel* CaptionPanel = nullptr;
    QTableView* Tabelle = nullptr;
    TEditDictModel* Model = nullptr;
    QLineEdit* EdSearchCode = nullptr;
    QLineEdit* EdSearchText = nullptr;
    QPushButton* BtnNewCode = nullptr;
    QPushButton* BtnChangeCode = nullptr;
    QPushButton* BtnDeleteCode = nullptr;
    QPushButton* BTCodeTypes = nullptr;
    QGroupBox* GBCodeList = nullptr;
    QToolButton* BTSave = nullptr;
    QToolButton* BTShowTree = nullptr;
    QToolButton* TBtn_DicSettings = nullptr;
    QToolButton* TBtn_Trcs = nullptr;
    QToolButton* BTDep = nullptr;
    QToolButton* ButtonHelp = nullptr;
    QLabel* StatusPanels[3] = {};

    // The detail panel: the settings of the selected row in the shown language.
    QWidget* DetailPanel = nullptr;
    QSpinBox* EdInt = nullptr;
    QLineEdit* EdNormText = nullptr;
    QSpinBox* REGrafikTyp = nullptr;
    QSpinBox* REGrfSymb = nullptr;
    QSpinBox* RELineType = nullptr;
    QSpinBox* REDrawOrder = nullptr;
    QSpinBox* RETextAlign = nullptr;
    QSpinBox* REProzentWert = nullptr;
    QLineEdit* EdFormel = nullptr;
    QComboBox* DDGram = nullptr;
    QCheckBox* CBUseGram = nullptr;
    QComboBox* CBBTrNType = nullptr;
    QCheckBox* CBSyntaxOptionColon = nullptr;
    QCheckBox* CBSyntaxOptionParenthesis = nullptr;
    QCheckBox* CBGraphicOptionRemoveSign = nullptr;
    QCheckBox* CBTranslateOptionRemoveSeparator = nullptr;
    QCheckBox* CBTranslateOptionUseCommaSeparator = nullptr;
    QCheckBox* CBSyntaxOptionMeasurementPoint = nullptr;
    QCheckBox* CBSyntaxOptionWellDesignPoint = nullptr;
    QCheckBox* CBTranslateOptionTopDepthOnly = nullptr;
    QComboBox* CBGroup = nullptr;
    QComboBox* CBSpezGraphic = nullptr;
    QWidget* MonBox = nullptr;
    QPushButton* BTSigDlg = nullptr;
    // Controls are being filled by the program: their change events are ignored.
    bool InEditSet = false;

    // Whether the logged-on user may edit the open dictionary (the configuration decides).
    bool CanEdit() const;
    // The dictionary changed since loading or saving (in the grid or by a command).
    bool DicChanged() const;

    void SetControlResources() override;
    void SetControlStatus() override;
    // Loads the node's file dictionary from the system folder; a database dictionary or a node
    // without entry is refused. A load error forgets the entry and is raised.
    bool LoadObjToMethod() override;
    bool CanChangeNode(bool ShowMessage) override;
    bool CanDestroyMethod() override { return CanChangeNode(true); }
    void ClearMethod() override;
    void RemoveObjFromMethod() override;
    void CallHelp() override;

    // Rebuilds the grid for FCurrentDic and selects the code shown last.
    void PrepareDic();
    // Selects the grid row (row 1 is the first entry under the header) and, when not
    // negative, the column.
    void Tabelle_SetSel(int ATop, int ALeft);
    // The selected grid row (header counted), 0 without selection.
    int SelectedRow() const;
    void EdSearchCodeChange();
    void EdSearchTextChange();
    void BtnNewCodeClick();
    void BtnChangeCodeClick();
    void BtnDeleteCodeClick();
    void TBtn_DicSettingsClick();
    // Edits a copy of the types of the selected code or type parameter; a change replaces them.
    void BTCodeTypesClick();
    // The language dialog: added languages join the dictionary, the chosen one is shown.
    void TBtn_TrcsClick();
    // Shows the texts of the language (1 to 128) and loads its sign library.
    void ShowLanguage(int language);
    // Stores a change of a detail control for the selected row.
    void EditChange(QObject* sender);
    // Fills the detail panel from the selected row (InEditSet meanwhile) and sets its enable
    // states.
    void ShowDetail();
    // Edits the fill of the selected code in the shown language.
    void BTSigDlgClick();
    // The fill preview of the selected code.
    void MonBoxPaint(QPainter& painter, const QRect& box) const;
    // The class tree; an edit there marks the dictionary changed.
    void BTShowTreeClick();
    void LanguageChanged() override;
    void BTSaveClick() { DoFileSave(); }
    void DoFileSave();
    void BTDepClick();

protected:
    void AfterConstruction() override;

private:
    // Yes saves, No reloads the file and drops the changes, Cancel keeps the node.
    bool AskSave();
    void ReloadDictionary();
    int RowOfCode(const QString& code) const;
    void UpdateStatusBar();
    void CreateDetailPanel();
    void SetDetailTexts();
    // The code of the selected row; none for other rows.
    TKClass_DictionaryCode* SelectedCode() const;
    TK_Kolvex* SelectedObject() const;
    // The code definition of the shown language, created when missing.
    TKClass_DictionaryCodeDef* ShownCodeDef(TKClass_DictionaryCode* code) const;
    // A background fill: a dictionary of type 1 whose definition has graphic type 7.
    bool IsBrushFill(const TKClass_DictionaryCodeDef* def) const;
};
