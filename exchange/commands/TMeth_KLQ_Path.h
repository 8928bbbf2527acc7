#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class TKOMSY_LayerQueries;

// The search path of layer-query files (method CWT_KLQPath) on the layer-queries node of the
// system tree: folders are added and removed, the system folder of layer queries always stays,
// and OK stores the path for the user.
class TMeth_KLQ_Path : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMeth_KLQ_Path(QWidget* owner = nullptr);

    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBPath = nullptr;
    QListWidget* LBFolders = nullptr;
    QPushButton* ButtonAdd = nullptr;
    QPushButton* ButtonRemove = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // The system folder of layer queries, noted at the node assignment.
    QString SystemFolder;

    void SetControlResources() override;
    void SetControlStatus() override;
    void CallHelp() override;
    // The node assignment: the layer-queries node; the list takes the folders of the current
    // path (split at ";", trimmed, empty parts dropped).
    bool LoadObjToMethod() override;

    // The folders of the list, in order.
    QStringList Folders() const;
    // Appends the folder and selects it; a folder already listed is only selected.
    void AddFolder(const QString& Folder);
    // Removes the selected folder unless it is the system folder.
    void RemoveSelected();
    // The folder is the system folder (letter case and a trailing "/" ignored).
    bool IsSystemFolder(const QString& Folder) const;
    // Asks for a folder and adds it.
    void ButtonAddClick();
    // Stores the list as the search path, refreshes the node and closes.
    void ButtonOKClick();

protected:
    void AfterConstruction() override;

private:
    TKOMSY_LayerQueries* FNode = nullptr;   // not owned
};
