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
};
