#pragma once

#include "config/TK_ObjectTypeInstall.h"
#include "exchange/commands/ExchangeCommandsPackages.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexTree.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TKolvexTreeView;

// Exports checked object types of the system configuration as one ZIP package (method
// CWT_ExportLT), saved as a file or handed to the user's mail program, optionally protected by
// a password (AES-256) and with the layouts of a folder.
class TLTExport : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TLTExport(QWidget* owner = nullptr);

    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBTypes = nullptr;
    TKolvexTreeView* TVTypes = nullptr;
    QLabel* LBTarget = nullptr;
    QRadioButton* RBMail = nullptr;
    QRadioButton* RBFile = nullptr;
    QLabel* LBPassword = nullptr;
    QCheckBox* CBPassword = nullptr;
    QLineEdit* EDPassword = nullptr;
    QLabel* LBLayouts = nullptr;
    QCheckBox* CBLayouts = nullptr;
    QPushButton* BtnLayoutFolder = nullptr;
    QLabel* LBLayoutFolder = nullptr;
    QPushButton* ButtonExport = nullptr;
    QPushButton* ButtonClose = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // The type of the node, checked at first (empty on the object-types node); the chosen
    // package file (empty: none, the package goes by e-mail) and layout folder.
    QString PreselectedType;
    QString ZipFileName;
    QString LayoutFolder;

    // Hands the package to the mail program: subject, file and the point the failure message is
    // placed at; the result code of the hand-over (0 handed over). SendMailTo by default; tests
    // record instead.
    using TMailSender = TKPackageMailSender;
    static TMailSender InstallMailSender(TMailSender Sender);

    void SetControlResources() override;
    void CallHelp() override;
    void CreateMethodObjects() override;
    void FreeMethodObjects() override;
    // The node assignment: an object-type node (its type preselected) or the object-types node.
    bool LoadObjToMethod() override;
    // The check tree of the system library's object types; the first node expanded.
    void InitAfterShow() override;

    // "Export" is enabled while an entry is checked.
    void SetControlStatus() override;
    void RBMailClick();
    // Asks for the package file; a cancelled dialog moves the choice back to e-mail.
    void RBFileClick();
    void CBPasswordClick();
    void BtnLayoutFolderClick();
    // The descriptors of the checked entries.
    QStringList CheckedTypes() const;
    // Gathers the checked types (and the layouts) in a private working folder, packs them and
    // saves or mails the package; the working folder goes in every case.
    void ButtonExportClick();

    // The path below the program-data folder of a layout folder inside it (compared without
    // regard to case), else "LAYOUTS/": where its layouts lie in the package.
    static QString LayoutPackagePath(const QString& Folder, const QString& ProgramDataFolder);

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;

private:
    void Export();

    std::unique_ptr<TObjectTypeEntries> FEntries;
    TKOwned<TKClass_KolvexTree> FTree;
    // Set while the target choice is reset, so that the file dialog does not open again.
    bool FResettingTarget = false;
};
