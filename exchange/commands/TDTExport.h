#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TKolvexTreeView;

// Packs checked measurement data types of the system configuration, with the dictionaries
// they use, into a ZIP package (method CWT_ExportDT), saved as a file or handed to the mail
// program, optionally encrypted with a password. Started on the data-types node or on one
// data-type node, which is checked at first.
class TDTExport : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TDTExport(QWidget* owner = nullptr);

    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBTypes = nullptr;
    TKolvexTreeView* TV = nullptr;
    QLabel* LBTarget = nullptr;
    QRadioButton* rbt_Mail = nullptr;
    QRadioButton* rbt_Zip = nullptr;
    QLabel* LBPassword = nullptr;
    QCheckBox* cbx_ZipPassword = nullptr;
    QLineEdit* tbx_ZipPassword = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    // The data type of the node the command started on (empty on the data-types node) and
    // the chosen package (empty: sent by e-mail).
    QString m_SourceDesc;
    QString m_FileName;

    void SetControlResources() override;
    void CallHelp() override;
    // The data-types node or a data-type node, with the system's measurement configuration.
    bool LoadObjToMethod() override;
    // Every data type that may be changed, sorted, the node's one checked.
    void InitAfterShow() override;
    void SetControlStatus() override;

    void TVClick();
    void rbt_MailClick();
    // Asks for the package file; a cancelled dialog selects e-mail again.
    void rbt_ZipClick();
    void cbx_ZipPasswordClick();
    // The descriptors of the checked data types.
    QStringList CheckedDataTypes() const;
    void ButtonOKClick();

protected:
    void AfterConstruction() override;

private:
    void Export();
    bool FInSetup = false;
};
