#pragma once

// The attribute structure of a graphic document: which installed object type's data structure
// defines the attributes of its elements.

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QLabel;
class TKolvexButton;
class TKolvexLabel;
class TKolvexListView;

class TDlgAttrStr : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgAttrStr(QWidget* owner = nullptr);

    QLabel* LBCurrent = nullptr;
    TKolvexLabel* Att = nullptr;
    QLabel* LBArten = nullptr;
    TKolvexListView* SysTypes = nullptr;
    TKolvexButton* ButtonOK = nullptr;
    TKolvexButton* ButtonCancel = nullptr;

    // The descriptor the dialog starts with and, after OK, the one taken.
    QString Desc;
    // A type other than the starting one was taken.
    bool Taken = false;

    // The current type into Att and the installed types into SysTypes, the current one
    // selected. A descriptor of a type that is not installed is shown as it is and raises
    // EKolvexError 2747 (after the list is filled).
    void ShowTypes();
    // The OK button: closes as cancelled without a selection or with the same type (ignoring
    // case); another type asks first and takes it on Yes, keeps the dialog open on No.
    void ConfirmSelection();

    void SetControlResources() override;

protected:
    void AfterConstruction() override;
    void showEvent(QShowEvent* event) override;

private:
    bool FActivated = false;
};

// True with Desc the descriptor of the newly chosen type; false when cancelled or unchanged.
bool EditAttributeObjectType(QString& Desc);
