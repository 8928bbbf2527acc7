#pragma once

#include "config/TK_ObjectTypeInstall.h"
#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexTree.h"
#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TKolvexMethodHandler;
class TKolvexTreeNode;
class TKolvexTreeView;

// The command that installs or updates object types from a folder, a ZIP file or the maker's
// download server (method CWT_ManagLT): the types found are shown as a check-box tree and the
// checked ones are installed into the system library.
class TLTManager : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TLTManager(QWidget* owner = nullptr);

    // Command state.
    bool m_DoUpdate = false;
    QString m_UpdDesc;
    QString m_SourceDir;
    TObjectTypeEntries m_SourceColl;
    QStringList m_DelList;   // folders this command unpacked into; deleted when it closes
    bool m_Http = false;
    QString ActivateMsg;
    bool FirstActivate = true;
    bool ReadObjectsListV7 = false;
    QString SelectedTypes;

    // Controls.
    QLabel* MethodIcon = nullptr;
    QLabel* TracingLabel = nullptr;
    QLabel* LBHelp = nullptr;
    QLineEdit* BtnEdit_SelDir = nullptr;
    QToolButton* BtnSelDir = nullptr;
    QLineEdit* BtnEdit_SelZip = nullptr;
    QToolButton* BtnSelZip = nullptr;
    QLineEdit* BtnEdit_Web = nullptr;
    QToolButton* BtnWeb = nullptr;
    QLabel* LBArten = nullptr;
    TKolvexTreeView* TV = nullptr;
    QCheckBox* cbx_Layout = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // The result of the last install: the types installed and those that failed.
    const TObjectTypeInstallResult& LastResult() const { return FLastResult; }
    TKClass_KolvexTree* KolvexTree() const { return FKolvexTree.get(); }

    void SetControlResources() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CallHelp() override;
    bool LoadObjToMethod() override;
    void InitAfterShow() override;

    // Update mode for one object type (the command started on its node).
    void SetUpdateMode(const QString& descriptor);
    void ListObjectTypes(const QString& folder, bool flag);
    void UseSourceFolder();
    void UseSourceZip();
    void BtnEdit_SelDirBtnClick();
    void BtnEdit_SelZipBtnClick();
    void BtnEdit_WebBtnClick();
    void ButtonOKClick();
    void TVClick();
    void RefreshNodes();
    void FormActivate();

protected:
    void AfterConstruction() override;
    void BeforeDestruction() override;
    bool event(QEvent* event) override;

private:
    void SetModeTexts();
    QList<TKolvexTreeNode*> CheckedLeaves() const;
    void AddToDelList(const QString& folder);

    // A new private folder in the temporary folder, named after the base, listed for deletion.
    QString NewUnpackFolder(const QString& base);

    TKOwned<TKClass_KolvexTree> FKolvexTree;
    TObjectTypeInstallResult FLastResult;
    QString FWebFolder;   // the folder the server's packages are unpacked into
};

// Creates the command window, keeps SelectedTypes, centres it and shows it modally.
void ShowObjectTypeManager(const QString& selectedTypes);
// Registers the library's methods (TLTManager as CWT_ManagLT, modal) with the handler; called
// where the main window creates its handler.
void RegisterConfigFrameMethods(TKolvexMethodHandler& handler);
