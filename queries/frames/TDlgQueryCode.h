#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QList>
#include <QtCore/QString>

class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;
class TKClass_Dictionary;
class TKClass_DictionaryCode;

// The code preview: the codes of a dictionary that a search text finds, with their long texts.
class TDlgQueryCode : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgQueryCode(QWidget* owner = nullptr);

    QString TheCodes;                         // the search text
    const TKClass_Dictionary* TheDic = nullptr;   // not owned
    int ColumnToSort = 0;

    QPushButton* ButtonOK = nullptr;
    QLabel* LabelCode = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* LBHint = nullptr;
    QTreeWidget* CodeLV = nullptr;

    void SetControlResources() override;
    // Shows the search text and lists the codes it finds.
    void FormActivate();
    // Clicking a column sorts the list by it.
    void CodeLVColumnClick(int Column);

    // The codes of the dictionary the search text finds: for each code in dictionary order each
    // pattern entry it matches ("%" and "_", with case; a code matching two entries counts
    // twice), then the codes below the tree node of each INTREE entry (only with a code tree).
    static QList<const TKClass_DictionaryCode*> FoundCodes(const TKClass_Dictionary& Dictionary,
                                                           const QString& SearchText);

protected:
    void AfterConstruction() override;
    void showEvent(QShowEvent* Event) override;

private:
    bool FActivated = false;
};

// Registers the dialog as kdlg_QueryCode (TKQueryCodeArguments): the dictionary of the
// descriptor, loaded when needed; nothing is shown without one.
void RegisterQueryCodeDialog();
