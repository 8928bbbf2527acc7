#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QPoint>

class TKClass_KolvexCxUserView;
class TKClass_KolvexCxView;
class TKolvexButton;
class TKolvexCBDropDown;
class TKolvexLabel;

// "Save view as": the user types a new view name or picks a named view to replace.
class TDlg_Allg_CxUserViewSave : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlg_Allg_CxUserViewSave(QWidget* owner = nullptr);

    TKolvexLabel* L1 = nullptr;
    TKolvexCBDropDown* DropD = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;

    TKClass_KolvexCxUserView* CXUserView = nullptr;   // not owned
    TKClass_KolvexCxView* CXView = nullptr;           // the result, an item of CXUserView

    // Refuses an empty name and the automatic view's name (any letter case) with an error box;
    // a new name appends a view, an existing one is replaced after the user agrees.
    void ButtonOKClick();

protected:
    void AfterConstruction() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RefuseName(quint16 msgId, const QVariantList& args);

    bool FShown = false;
};

// Runs the dialog with its top-left corner at the point; true with the chosen or new view
// (an item of the user view) when the user confirms.
bool SaveViewAsDialog(TKClass_KolvexCxUserView* userView, TKClass_KolvexCxView*& view, const QPoint& point);
