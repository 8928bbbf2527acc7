#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QLabel;
class QPushButton;
class TKOMSY_LayerQuery;

// Deletes a layer-query file (method CWT_KLQDelete) from its node of the system tree, after the
// user agrees. Offered only where the node allows its query to be changed; a file is deleted
// only when it lies in a folder of the search path.
class TKLQDeleteDlg : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TKLQDeleteDlg(QWidget* owner = nullptr);

    QLabel* MethodIcon = nullptr;
    QLabel* LBQuestion = nullptr;
    QLabel* LBName = nullptr;
    QLabel* LBWarning = nullptr;
    QPushButton* ButtonYes = nullptr;
    QPushButton* ButtonNo = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // The node's file.
    QString FileName;

    void SetControlResources() override;
    void CallHelp() override;
    // The node assignment: a layer-query node the user may change.
    bool LoadObjToMethod() override;
    // Deletes the file and refreshes the layer-queries node; a file that cannot be deleted
    // shows 2030 and leaves the tree as it was.
    void ExecuteModalOK(bool& TreeFocus) override;

protected:
    void AfterConstruction() override;

private:
    TKOMSY_LayerQuery* FNode = nullptr;   // not owned
};

// The file lies directly in one of the folders of the search path (compared by canonical
// path).
bool KLQFileInSearchPath(const QString& FileName, const QString& SearchFolders);
