#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QCheckBox;
class QLabel;
class QPushButton;

// A question with a check box and a link: the text, the box to tick and a link label that
// opens its address in the user's browser. OK answers the box's state.
class TDlgCbxLink : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgCbxLink(QWidget* owner = nullptr);

    QLabel* LBText = nullptr;
    QCheckBox* CBx = nullptr;
    QLabel* LBLink = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    // The link label shows the text and opens the address; only http and https addresses are
    // made links, anything else is shown as plain text.
    void SetLink(const QString& LinkAddress, const QString& LinkText);
    void SetControlResources() override;
};

// Shows the dialog centred on its parent: OK answers the state of the box, any other close the
// default state.
bool ShowCheckBoxLinkDialog(const QString& Caption, const QString& CheckBoxText, const QString& LabelText,
                            bool DefaultState, const QString& LinkAddress, const QString& LinkText);
