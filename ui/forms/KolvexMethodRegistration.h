#pragma once

#include "ui/forms/KolvexBaseForms.h"
#include "ui/forms/KolvexMethods.h"
#include "ui/forms/KolvexServices.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class IKolvexGraphicsWindow;

// The method registry and the method handler: every command of the program is registered
// under its identifier with its show type, tree, automation identifier, pictures and kept
// position, and started through the one handler, which creates the method window, hands it the
// node, the start parameters and a position, and adds it to the running methods.

// What a library binds to a method identifier (RegisterMethod).
struct TKolvexMethodRegistration {
    TK3MethodClass MethodClass = nullptr;
    TMethodShowType ShowType = CWS_Unknown;
    TMethodPosSaveType PositionType = MPS_None;
};

// The form class bound to an identifier, with the show type and kept position it starts with.
struct TKolvexMethodVCLForm {
    TMethodIdent MethodIdent = CWT_Unknown;
    TK3MethodClass MethodVCLFormClass = nullptr;
    TKolvexMethodRegistration Registration;
};

class TKolvexMethodVCLForms {
public:
    qsizetype Count() const { return qsizetype(FItems.size()); }
    TKolvexMethodVCLForm* FindMethodVCLForm(TMethodIdent ident) const;
    // The bound form class of exactly that class name; none when no identifier is bound to it.
    TK3MethodClass FindMethodClassByName(const QString& ClassName) const;
    // Binds the class to the identifier (replacing an earlier binding).
    TKolvexMethodVCLForm* Bind(TMethodIdent ident, TK3MethodClass methodClass);
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TKolvexMethodVCLForm>> FItems;
};

// One queued start-up command of the main window: a command code and its argument.
struct TK3_StartupMethod {
    qint32 MethodIdent = 0;
    qintptr MethodParam = 0;
};

// The registration functions of the libraries that build commands: each binds its form classes
// on the handler. The libraries add theirs from their start-up steps (and remove them when
// they stop); RegisterMethodClasses runs all of them after the method table, so a rebuild keeps
// every built-in command.
using TKolvexMethodClassRegistration = std::function<void(class TKolvexMethodHandler& Handler)>;
qint32 AddMethodClassRegistration(TKolvexMethodClassRegistration Registration);
void RemoveMethodClassRegistration(qint32 Key);

class TKolvexMethodHandler {
public:
    explicit TKolvexMethodHandler(IKolvexMainWindow& mainWindow);
    ~TKolvexMethodHandler();
    TKolvexMethodHandler(const TKolvexMethodHandler&) = delete;
    TKolvexMethodHandler& operator=(const TKolvexMethodHandler&) = delete;

    // The running methods and the start-up queue, created and freed with the handler.
    TKolvexMethods& Methods() { return *FMethods; }
    const TKolvexMethods& Methods() const { return *FMethods; }
    QList<TK3_StartupMethod> StartupMethods;
    TKolvexMethodVCLForms& MethodVCLForms() { return FVCLForms; }

    // The roots of the object manager's trees, handed to every method form (not owned).
    TKOMDB_Databases* KOMDB_Databases = nullptr;
    TKOMSY_System* KOMSY_System = nullptr;

    // ---- Registering.
    // A reference with its data and, when a class is given, the class bound to it. An
    // identifier that has a reference already keeps that one: the call's data replace its data
    // (the shorter forms keep the kept-position key and sizes, or the save type as well). For a
    // modal method with a kept position the position is read from "ChildWindows\" + RegName:
    // Top and Left, with MPS_All Height and Width, a value larger than the screen becoming the
    // screen's size minus 1 and one below 40 (or none) the default size.
    void AddMethod(TMethodIdent MethodIdent, TK3MethodClass FormClass, TMethodShowType ShowType, quint8 Tree,
                   qint32 VUID, quint8 Image, quint16 PopupImage, TMethodPosSaveType PosSaveType,
                   const QString& RegName, qint32 DefaultHeight, qint32 DefaultWidth);
    void AddMethod(TMethodIdent MethodIdent, TK3MethodClass FormClass, TMethodShowType ShowType, quint8 Tree,
                   qint32 VUID, quint8 Image, quint16 PopupImage, TMethodPosSaveType PosSaveType);
    void AddMethod(TMethodIdent MethodIdent, TK3MethodClass FormClass, TMethodShowType ShowType, quint8 Tree,
                   qint32 VUID, quint8 Image, quint16 PopupImage);
    // Binds the form class: to the identifier's reference when there is one (the reference's
    // show type and kept position count), else to a new reference made of the registration,
    // whose kept position is stored under the class name.
    void RegisterMethod(TMethodIdent ident, const TKolvexMethodRegistration& registration);
    // The class bound to the identifier with the show type and kept position it starts with;
    // none while no class is bound.
    const TKolvexMethodRegistration* Registration(TMethodIdent ident) const;
    // Whether the identifier has a reference and a form class.
    bool CanStart(TMethodIdent ident) const { return Registration(ident) != nullptr; }

    // The method table of the program (installed by the main window), then every library's
    // registration function.
    void SetMethodTable(std::function<void(TKolvexMethodHandler&)> Table) { FMethodTable = std::move(Table); }
    void RegisterMethodClasses();
    // Empties the references (plug-ins included) and the bound classes.
    void UnRegisterMethodClasses();

    // ---- Starting.
    // 1. An open window of the method comes to the front and gets the parameters.
    // 2. Without reference or class nothing starts.
    // 3. Non-modal: the window active before is remembered; the form is made in the form
    //    container, gets its fields and parameters and the caller's set-up (a failing set-up
    //    aborts the start and frees the form); refused by CanShowNoModalMethod it is freed,
    //    otherwise shown, InitAfterShow, the node. Command 47 follows in every case.
    // 4. Modal: placed at its kept position (or the point), the node, the border, InitAfterShow,
    //    then at once or after OK ExecuteModalOK. Function: the node, ExecuteModalOK. Then (also
    //    when one of them raises) the window is closed through the running methods (its
    //    position kept) and command 3 follows while the tree keeps the focus.
    // Returns the non-modal window, else none.
    TKolvexMethodForm* ShowKolvexMethod(TMethodIdent methodIdent, qint32 globalIndex, TKBaseObject* methodParams,
                                        const TK3OnCreateProc& onCreate, TK_Kolvex* komClass, TEW_PosType posType,
                                        const QPoint& pos);

    // The graphics window, started when needed (with its layout-overview start switched off);
    // none while no graphics window is registered.
    IKolvexGraphicsWindow* GraphicMethodNeeded();
    // The automation entry by automation method number (1 object data editor, 2 graphics
    // window, 3 measurement editor, 8 document manager, 56 document method); other numbers do
    // nothing. Whether the number is one of them.
    bool InternalExecuteMethodParams(qint32 MethodID, const QString& MethodParams);

private:
    TK3_MethodReferenz* Reference(TMethodIdent ident) const;
    void ReadKeptPosition(TK3_MethodReferenz& reference) const;

    IKolvexMainWindow& FMainWindow;
    std::unique_ptr<TKolvexMethods> FMethods;
    TKolvexMethodVCLForms FVCLForms;
    std::function<void(TKolvexMethodHandler&)> FMethodTable;
};

// The available geometry of the screen that holds the main window (the primary screen without
// one): "the screen" of kept positions.
QRect KeptPositionScreen();
