#pragma once

#include "ui/forms/KolvexBaseForms.h"

#include <QtCore/QString>

class QLabel;
class QListWidget;
class QPushButton;
class TKolvexMethodHandler;

// The editors of the installation's configuration objects. Each opens the generic property
// dialog on its object with its caption, size and options and stores the object back into its
// file (through a temporary file renamed over it) or the registry.

// The option words of the property dialog used here.
constexpr quint32 kSysEdit_Options = 0;
constexpr quint32 kSysEdit_Effect = 32;
constexpr quint32 kSysEdit_EffectView = 36;
constexpr quint32 kSysEdit_EffectConfirm = 160;
constexpr quint32 kSysEdit_EffectConfirmNoTop = 672;
constexpr quint32 kSysEdit_EffectConfirmNoTopView = 676;

// Opens the property dialog at the centre of the dialog parent; true on OK.
bool SystemEditPropertiesDialog(TK_Kolvex* Object, const QString& Caption, quint32 Options, qint32 TreeWidth,
                                qint32 Height, qint32 Width);
// Whether more than one method window is open (the caller's own included); then the information
// 2570 captioned with the message.
bool RefuseWhileMethodsOpen(quint16 CaptionId);

// One ground-description configuration of the loaded list (method CWT_EditUGLConfig).
class TMethSystemEditUGLConfig : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TMethSystemEditUGLConfig(QWidget* owner = nullptr);

    QListWidget* UGLList = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    void SetControlResources() override;
    // Refuses while other method windows are open; lists the loaded configurations.
    bool LoadObjToMethod() override;
    // Edits the selected configuration; on OK saves it, reloads the configurations, saves the
    // dictionary registration and refreshes the dictionaries node. Closes with OK either way.
    void ButtonOKClick();
};

// The foundation-analysis link configuration (method CWT_PendraConfig); bound only while the
// link has installed its configuration.
class TFunc_EditPendraConfiguration : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_EditPendraConfiguration(QWidget* owner = nullptr);
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// The program users (method CWT_KolvexUsersConfig).
class TFunc_EditKolvexUsersConfiguration : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_EditKolvexUsersConfiguration(QWidget* owner = nullptr);
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// The grain-size configuration (method CWT_GrainConfiguration, on its system node).
class TFunc_EditGrainConfiguration : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_EditGrainConfiguration(QWidget* owner = nullptr);
    bool LoadObjToMethod() override;
    // Raises 5811 naming the file when the configuration was not loaded from it.
    void ExecuteModalOK(bool& TreeFocus) override;
};

// Merges another grain-size configuration file into the global one (method
// CWT_GrainConfigurationImport).
class TGrainConfigurationImport : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TGrainConfigurationImport(QWidget* owner = nullptr);

    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    QPushButton* spd_KXC = nullptr;
    QLabel* lbl_KXC = nullptr;
    QLabel* lbl_Status = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QString FileName;

    void SetControlResources() override;
    bool LoadObjToMethod() override { return true; }
    // The file dialog, then ChooseFile.
    void spd_KXCClick();
    // Shows the file and test-loads it: OK enabled when it is a grain-size configuration, else
    // the red status 5455.
    void ChooseFile(const QString& AFileName);
    // Appends the items of the file that the global configuration lacks by name, saves the
    // global configuration and reports 1043; the dialog stays open.
    void ButtonOKClick();

protected:
    void AfterConstruction() override;
};

// The user's proxy settings (method CWT_User_Config, on the system root).
class TFunc_EditUserConfig : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_EditUserConfig(QWidget* owner = nullptr);
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

// The object conversion configuration of one object type (method CWT_ObjConvertConfig, on an
// object-type node).
class TFunc_EditObjConvertConfig : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_EditObjConvertConfig(QWidget* owner = nullptr);
    bool LoadObjToMethod() override;
    // A damaged file raises with the detail 6100; a missing one starts empty and is created on
    // OK.
    void ExecuteModalOK(bool& TreeFocus) override;
};

// The system paper sizes (method CWT_PaperSizes, on its system node).
class TFunc_EditPaperSizes : public TKolvexMethodForm {
    Q_OBJECT
public:
    explicit TFunc_EditPaperSizes(QWidget* owner = nullptr);
    bool LoadObjToMethod() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

void RegisterSystemConfigEditors(TKolvexMethodHandler& Handler);
