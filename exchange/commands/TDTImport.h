#pragma once

#include "core/model/TK_Kolvex.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class TKClass_MeasurementDescription;
class TKPrivateFolder;
class TKolvexTreeView;

// Merges measurement data types of a package made by the data-type export into the system
// configuration (method CWT_ImportDT): the chosen archive is unpacked into a private folder,
// its data types are offered checked, and the checked ones are updated or added together with
// their dictionaries. Started on the data-types node.
class TDTImport : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TDTImport(QWidget* owner = nullptr);
    ~TDTImport() override;

    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBChoose = nullptr;
    QPushButton* SpeedSelDir = nullptr;
    QLabel* lbl_FileOpen = nullptr;
    QLabel* LBTypes = nullptr;
    TKolvexTreeView* TV = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    // The chosen archive and the configuration read from it.
    QString m_FileName;
    TKOwned<TKClass_MeasurementDescription> m_MDesc;

    // Asks for the password of an archive with encrypted entries: false when the user cancels.
    // A masked input dialog by default; tests answer instead.
    using TPasswordQuery = std::function<bool(QString& Password)>;
    static TPasswordQuery InstallPasswordQuery(TPasswordQuery Query);

    void SetControlResources() override;
    void CallHelp() override;
    // Only the data-types node, and only when an object type is installed (8342 otherwise).
    bool LoadObjToMethod() override;

    // Chooses the archive in the open dialog and opens it (OpenArchive).
    void SpeedSelDirClick();
    // Unpacks the archive into a new private folder (the previous one goes) and offers its data
    // types. A damaged archive, a refused entry or an unreadable configuration is reported, and
    // nothing is offered then.
    void OpenArchive(const QString& FileName);
    // The configuration of the unpacked folder ("DTs.sys" when present, else INVDEF.SYS)
    // without its system data types, shown checked.
    void LoadPackageTypes();
    void TVClick();
    // "Import" while an archive is chosen and a data type is checked.
    void UpdateImportButton();
    // Merges the checked data types and their dictionaries, saves the configuration and the
    // registration, refreshes the nodes and closes.
    void ButtonOKClick();
    // The dictionaries node and the data-types node of the system tree.
    void RefreshSystemNodes();

    // The folder the archive was unpacked into; empty when none.
    QString TempDir() const;

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;

private:
    void ClearPackage();
    void Import();
    std::unique_ptr<TKPrivateFolder> m_TempDir;
};
