#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <functional>

class QWidget;
class TADCAddGraphic;
class TADCObject;
class TPJO_Database;

// What the main window's start-up and shutdown ask of subsystems that come later. Each service
// does nothing until its subsystem installs it; installing an empty one uninstalls it.

// The help manager of the help system: created at the first activation of the main window and
// freed when the main window is destroyed.
// LanguageChanged loads the help archive of the new user language.
struct TKolvexHelpManagerProcs {
    std::function<void()> Create;
    std::function<void()> Free;
    std::function<void()> LanguageChanged;
};
void InstallKolvexHelpManager(TKolvexHelpManagerProcs Procs);
void CreateKolvexHelpManager();
void FreeKolvexHelpManager();
void KolvexHelpLanguageChanged();

// The complete save of the layout-overview settings of the graphics window, run when the main
// window writes its settings on destroy.
void InstallLayoutOverviewSettingsSave(std::function<void()> Save);
void SaveLayoutOverviewSettings();

// The read of the graphics editor's options, run when the main window reads its settings at
// start.
void InstallGraphicOptionsLoad(std::function<void()> Load);
void LoadGraphicOptionsSettings();

// The update methods that the start-up commands 34, 68 and 74 start (system update, finishing
// and running the online update) implement this on their method form, so that the start-up can
// tell them why they were started.
class IKolvexUpdateMethodStart {
public:
    virtual void SetDoAutoUpdate(bool Value) = 0;
    virtual void SetDoOnlineUpdate(bool Value) = 0;
    virtual void SetDoFinishOnlineUpdate(bool Value) = 0;

protected:
    ~IKolvexUpdateMethodStart() = default;
};

// The error code the automation interface reports with its next failure (14: the called
// method or plug-in is not available). The automation server installs the hook; without one
// the code goes nowhere.
void InstallKolvexAutomationErrorCodeHook(std::function<void(qint32 Code)> Hook);
void SetKolvexAutomationErrorCode(qint32 Code);

// The graphics window as the method handler, the automation entry and the main window's
// commands drive it; the graphics window's method form implements it and is found as the
// running window of CWT_GrfMain.
class IKolvexGraphicsWindow {
public:
    // Begin a cross section or a site plan (commands 11 and 12).
    virtual void DoGeoProfil() = 0;
    virtual void DoLageplan() = 0;
    // A message of a graphics palette passed on (command 22).
    virtual void MsgFromPalette(qint32 Command, qintptr Argument) = 0;
    // Reloads the default fill-pattern library (command 36).
    virtual void ChangeZOZAVADSign() = 0;
    // Switches the layout overview to the detail view.
    virtual void QuickView_DetailViewNeeded() = 0;
    // Loads a graphic file into the open window; the file a window opens with when it starts.
    virtual void LoadFile(const QString& FileName) = 0;
    virtual void SetLoadOnStartFile(const QString& FileName) = 0;
    // Whether the window opens with its layout overview (set before it is shown).
    virtual void SetStartWithQV(bool Value) = 0;
    virtual void QuickView_Off() = 0;
    virtual void QuickView_On() = 0;
    // Opens the graphic an automation client describes (ini text, section "Method").
    virtual void COM_OpenGraphicFile(const QString& IniText) = 0;
    // Shows the layout the parameter text asks for in the layout overview.
    virtual void QuickView_COMLayoutNeeded(const QString& Params) = 0;
    // Prints for an automation client (ini text, section "PrintOptions": ShowPrintDialog,
    // PrintDevice, PrintFileName); 1 when a job was completed, else 0.
    virtual qint32 Print_COMPrint(const QString& Params)
    {
        Q_UNUSED(Params);
        return 0;
    }
    // The archive of the database changed (documents, folders or names): the pages showing its
    // documents follow.
    virtual void ADCDataChanged(TPJO_Database* DataBase) { Q_UNUSED(DataBase); }
    // Opens the archive document once: a page already showing it only becomes current and none
    // is returned, else the surface that shows it.
    virtual QWidget* ADCLoadDocument(const TADCObject& ADCObject)
    {
        Q_UNUSED(ADCObject);
        return nullptr;
    }
    // Whether the active page may go to the archive of the database; the record is filled.
    virtual bool ADCCanAddGrafik(TPJO_Database* DataBase, TADCAddGraphic& GrafikData)
    {
        Q_UNUSED(DataBase);
        Q_UNUSED(GrafikData);
        return false;
    }

protected:
    ~IKolvexGraphicsWindow() = default;
};
