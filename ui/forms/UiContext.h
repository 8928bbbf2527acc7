#pragma once

#include "core/util/KolvexInteraction.h"
#include "ui/forms/KolvexFormTypes.h"
#include "ui/forms/KolvexImageList.h"

#include <QtCore/QHash>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtGui/QCursor>

#include <array>
#include <functional>
#include <memory>

class QObject;
class IKolvexMainWindow;
class IKolvexHelpService;
class TKAction;
class TKolvexErrorDlg;
class TMethodPlaceHolder;

// Kinds and settings of the transition effects of the form container. The container may
// show them as plain switches; the settings are kept for a container that animates.
enum TKolvexTransitionKind : quint8 { ktk_Slide, ktk_Blend, ktk_Wipe };
enum TKolvexTransitionDirection : quint8 { ktd_None, ktd_Right, ktd_Left, ktd_In };

struct TKolvexTransitionEffect {
    TKolvexTransitionKind Kind = ktk_Blend;
    TKolvexTransitionDirection Direction = ktd_None;
    int Duration = 0;       // milliseconds
    bool SlideOut = false;
    int SmoothBand = 0;     // width of the smooth band of a wipe, 0 for none
};

// The seven effects, created once by CreateTransitionEffects.
enum TKolvexTransition : quint8 {
    kte_ManagerShow,
    kte_ManagerHide,
    kte_MethodShow,
    kte_ModalShow,
    kte_ModalHide,
    kte_MethodClose,
    kte_MethodSwitch,
    kte_Count
};

// The fourteen shared image lists, built by LoadGlobalImageLists.
enum TKolvexImageListKind : quint8 {
    kil_ModuleImages,           // 64 x 64
    kil_ModuleDisabledImages,   // 64 x 64
    kil_MethodImages,           // 48 x 48
    kil_MethodImagesMasked,     // 48 x 48
    kil_PropertyImages,         // 16 x 16
    kil_PropertyImagesMasked,   // 16 x 16
    kil_GlyphImages,            // 36 x 18, the enabled and the disabled glyph side by side
    kil_GlyphImagesEnabled,     // 18 x 18, left halves
    kil_GlyphImagesDisabled,    // 18 x 18, right halves
    kil_StateImages,            // 16 x 16, tree check states 1 to 4
    kil_StateImagesMasked,      // 16 x 16
    kil_SmallGlyphImages,       // 16 x 16
    kil_GlyphImages18,          // 18 x 18
    kil_Images32,               // 32 x 32
    kil_Count
};

// The process-wide state of the user interface: display scaling factor, program cursors,
// image lists, transition effects, the method placeholder, the silent mode, the registered
// message names, the installed services of the neighbouring subsystems, and the action window
// with its flags, the error dialog and the temporary-file list.
//
// One object, created with Init and released with Free (the main window does both; the UI
// test fixture does both around every test), reached through Get. Services are installed by
// the subsystems that own them and are never owned by the context. While the context exists,
// its interaction (the action window, the message dialog and the busy cursor) is the one that
// code without widgets reaches through KolvexInteraction() (core/util/KolvexInteraction.h).
class UiContext {
public:
    static void Init();
    static void Free();
    static bool Exists();
    // The context; a fatal error when Init has not run.
    static UiContext& Get();

    UiContext(const UiContext&) = delete;
    UiContext& operator=(const UiContext&) = delete;

    // Display scaling factor: 1.0 until the main window sets its pixels per inch over 96.
    double DPIFactor() const { return FDPIFactor; }
    void SetDPIFactor(double factor) { FDPIFactor = factor; }

    // Program cursors by screen cursor number (3401 to 3439 once loaded).
    bool HasCursor(int id) const { return FCursors.contains(id); }
    QCursor Cursor(int id) const;
    void SetCursor(int id, const QCursor& cursor) { FCursors.insert(id, cursor); }
    void ClearCursors() { FCursors.clear(); }
    // The screen cursor: 0 (the default cursor) or a program cursor shown over every window
    // as the application's override cursor.
    int ScreenCursor() const { return FScreenCursor; }
    void SetScreenCursor(int id);

    // Image lists; null before LoadGlobalImageLists and after FreeGlobalImageLists.
    TKolvexImageList* ImageList(TKolvexImageListKind kind) const { return FImageLists[kind].get(); }
    void SetImageList(TKolvexImageListKind kind, std::unique_ptr<TKolvexImageList> list);

    // Transition effects; null before CreateTransitionEffects and after FreeTransitionEffects.
    const TKolvexTransitionEffect* Effect(TKolvexTransition kind) const { return FEffects[kind].get(); }
    void SetEffect(TKolvexTransition kind, std::unique_ptr<TKolvexTransitionEffect> effect);

    // The placeholder window of the form container (owned by the container).
    TMethodPlaceHolder* PlaceHolder() const;
    void SetPlaceHolder(TMethodPlaceHolder* placeHolder);

    // Program-wide switch of service and automation starts: message boxes, the error dialog
    // and the progress window show nothing and questions take their negative answer.
    bool SilentMode() const { return FSilentMode; }
    void SetSilentMode(bool silent) { FSilentMode = silent; }

    // Registered message names: the same name (without regard to case) always gives the same
    // identifier, from 0xC000 upwards in order of registration.
    quint16 RegisterMessage(const QString& name);
    QString MessageName(quint16 ident) const;

    // Installed services (not owned). The main window installs itself; the help system its
    // window; the error dialog the hook that centres it on a point; the configuration the
    // getter of the long-help key (virtual-key code; F1 = 112 until one is installed).
    IKolvexMainWindow* MainWindow() const { return FMainWindow; }
    void SetMainWindow(IKolvexMainWindow* mainWindow) { FMainWindow = mainWindow; }
    IKolvexHelpService* HelpService() const { return FHelpService; }
    void SetHelpService(IKolvexHelpService* help) { FHelpService = help; }
    using TErrorDlgPosHook = std::function<void(const QPoint& center)>;
    const TErrorDlgPosHook& ErrorDlgPosHook() const { return FErrorDlgPosHook; }
    void SetErrorDlgPosHook(TErrorDlgPosHook hook) { FErrorDlgPosHook = std::move(hook); }
    using TLongHelpShortCutGetter = std::function<quint16()>;
    void SetLongHelpShortCutGetter(TLongHelpShortCutGetter getter) { FLongHelpShortCut = std::move(getter); }
    quint16 LongHelpShortCut() const;

    // The flags of the action window and the input controls: ActionCancelled, ActionRunning,
    // ActionSuppressed, ActionWindowEnabled and SuppressRequiredCheck.
    TKActionFlags& ActionFlags() { return FActionFlags; }
    // The action window KAction; null until CreateKAction and after FreeKAction.
    TKAction* Action() const { return FAction.get(); }
    void SetAction(std::unique_ptr<TKAction> action);

    // The error dialog KolvexErrorDlg; null until CreateKolvexErrorDlg and after
    // FreeKolvexErrorDlg (ui/forms/KolvexErrorDlg.h). Free releases it first.
    TKolvexErrorDlg* ErrorDlg() const { return FErrorDlg.get(); }
    void SetErrorDlg(std::unique_ptr<TKolvexErrorDlg> dialog);

    // The user switched the language: every base form refreshes its texts (SetControlResources,
    // then SetControlText). The message tables call this after changing the user language,
    // unless a caller holds the refresh (it then calls LanguageChanged itself, in its order).
    void LanguageChanged();
    bool LanguageRefreshHeld() const { return FLanguageRefreshHeld > 0; }
    void HoldLanguageRefresh(bool Hold) { FLanguageRefreshHeld += Hold ? 1 : -1; }

private:
    UiContext() = default;
    ~UiContext();

    double FDPIFactor = 1.0;
    QHash<int, QCursor> FCursors;
    int FScreenCursor = 0;
    std::array<std::unique_ptr<TKolvexImageList>, kil_Count> FImageLists;
    std::array<std::unique_ptr<TKolvexTransitionEffect>, kte_Count> FEffects;
    QPointer<QObject> FPlaceHolder;
    bool FSilentMode = false;
    int FLanguageRefreshHeld = 0;
    QStringList FMessageNames;
    IKolvexMainWindow* FMainWindow = nullptr;
    IKolvexHelpService* FHelpService = nullptr;
    TErrorDlgPosHook FErrorDlgPosHook;
    TLongHelpShortCutGetter FLongHelpShortCut;
    std::unique_ptr<QObject> FKeyPreview;
    TKActionFlags FActionFlags;
    std::unique_ptr<TKAction> FAction;
    std::unique_ptr<TKolvexErrorDlg> FErrorDlg;
    std::unique_ptr<IKolvexInteraction> FInteraction;
    IKolvexInteraction* FPreviousInteraction = nullptr;
};

// Holds the windows' refresh after a change of the user language for its lifetime.
class TKolvexLanguageRefreshHold {
public:
    TKolvexLanguageRefreshHold()
    {
        if (UiContext::Exists())
            UiContext::Get().HoldLanguageRefresh(true);
    }
    ~TKolvexLanguageRefreshHold()
    {
        if (UiContext::Exists())
            UiContext::Get().HoldLanguageRefresh(false);
    }
    TKolvexLanguageRefreshHold(const TKolvexLanguageRefreshHold&) = delete;
    TKolvexLanguageRefreshHold& operator=(const TKolvexLanguageRefreshHold&) = delete;
};
