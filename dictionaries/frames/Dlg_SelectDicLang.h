#pragma once

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexCollection.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class TKClass_Dictionary;
class TKClass_IDList;

// The languages (translation types) of a dictionary: the list of those its codes use, adding
// further ones, and the choice of the language shown.
class TDlgSelDicLang : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgSelDicLang(QWidget* owner = nullptr);

    // The names of the translation types not used by the dictionary, with their ids.
    QStringList FAllPossibleTRC;
    QList<quint16> FAllPossibleIds;
    // The ids of the languages added in this dialog; read by the caller after OK.
    TKOwned<TKClass_IDList> FAddedIds;
    bool FInSetup = false;

    QLabel* LB_AvailableDicLang = nullptr;
    QListWidget* Lbx_DicLanguages = nullptr;
    QToolButton* SB_Add = nullptr;
    QToolButton* SB_Delete = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void SetControlResources() override;
    // Lists the dictionary's languages (selecting the default one) and offers the others for
    // adding; the add button is enabled as canEdit says.
    void SetupEdits(TKClass_Dictionary* dictionary, int defaultLanguage, bool canEdit, const QPoint& point);
    // The id of the selected language; -1 when none is selected.
    int SelectedLanguageId() const;
    // Offers the unused languages in the choose-name dialog and appends the chosen one.
    void SB_AddClick();

protected:
    void AfterConstruction() override;
};
