#pragma once

#include "config/KolvexConfigServices.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class TPJO_Database;

// Registers document description types (object types of special type 7 of the system
// configuration) in a project database, with their archive tables.
class TDlgAddADCReg : public TKolvexDlgForm {
    Q_OBJECT
public:
    explicit TDlgAddADCReg(QWidget* owner = nullptr);

    // The descriptors the offered types are limited to ("," between them); empty for all.
    QString VisibleTypes;
    TPJO_Database* DB = nullptr;   // not owned

    QLabel* LBAvailable = nullptr;
    QListWidget* LVAvailable = nullptr;
    QLabel* LBRegistered = nullptr;
    QListWidget* LVRegistered = nullptr;
    QPushButton* BTRegister = nullptr;
    QPushButton* BTInstall = nullptr;
    QPushButton* ButtonClose = nullptr;
    QPushButton* ButtonHelp = nullptr;

    void SetControlResources() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CallHelp() override;
    // The system's description types (limited to VisibleTypes) and the database's.
    void FillAvailable();
    void FillRegistered();
    // Registers the selected type; a type the database has already gets message 2851.
    void RegisterClick();
    void InstallClick();
};

// Opens the dialog for the database, centred over its parent form; the descriptors limit the
// offered types (empty: all). Registrations are written at once.
void ShowDocumentRegistrationDialog(TPJO_Database* DB, const QStringList& VisibleTypes);

// The document description types of the definitions; those whose descriptor (in upper case) is
// in Only when it is not empty.
QList<TKolvexObjectTypeEntry> DocumentDescriptionTypes(const IKolvexObjectTypeDefinitions* Definitions,
                                                       const QStringList& Only);
// The list refilled with those types among Only ("," between the descriptors; empty for all),
// each as its name (its descriptor when it has none) with the descriptor as data.
void FillDocumentDescriptionTypes(QListWidget& List, const IKolvexObjectTypeDefinitions* Definitions,
                                  const QString& Only);
