#pragma once

// A dialog that lists the entries of a collection and lets the user pick one or several.

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QPoint>
#include <QtCore/QString>

class TK_Kolvex;
class TKolvexButton;
class TKolvexLabel;
class TKolvexListView;
class TObjPointerColl;

class TKFRM_DLG_SelectListViewEntries : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TKFRM_DLG_SelectListViewEntries(QWidget* owner = nullptr);

    TKolvexLabel* LBCaption = nullptr;
    TKolvexListView* LVEntries = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;

    // The collection whose entries the list shows on the first activation; not owned.
    TK_Kolvex* Collection = nullptr;

    void SetControlResources() override;

protected:
    void AfterConstruction() override;
    void showEvent(QShowEvent* event) override;

private:
    bool FFilled = false;
};

// Shows the entries of the collection centred on the position. On OK the result is emptied and
// receives the objects of the selected entries in list order (it does not own them); true.
bool SelectListViewEntries(TK_Kolvex* Collection, const QString& Caption, const QString& Label, const QPoint& Position,
                           TObjPointerColl* Result, bool MultiSelect);
