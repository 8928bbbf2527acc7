/*
 * Keeps a reference and a bound form class for each method identifier and starts a window only
 * when it finds both. RegisterMethodClasses fills them, first from the installed method table and
 * then from the process-wide registration functions, so a library binding meets the references the
 * table has made. Kept positions are read during registration and stored in the reference, where
 * ShowKolvexMethod picks them up. A start creates the form, adds it to the running methods and
 * then follows either the non-modal path, which returns the open window, or the modal and function
 * path, which closes it before returning.
 */
#include "ui/forms/KolvexMethodRegistration.h"

#include "core/collections/KolvexRegistry.h"
#include "core/collections/TExtIniFile.h"
#include "core/messages/EKolvexError.h"
#include "ui/forms/KolvexApplication.h"
#include "ui/forms/KolvexMainWindowServices.h"
#include "ui/forms/KolvexUIResources.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace KolvexMethodRegistration_impl {
namespace {

const QString kChildWindowsKey = QStringLiteral("ChildWindows\\");
// Also catches the -1 that ReadKeptPosition passes as the fallback for a missing value.
constexpr int kSmallestKeptSize = 40;

bool isNonModal(TMethodShowType type)
{
    // Show types other than these two, CWS_Unknown included, take the modal or function path of
    // ShowKolvexMethod.
    return type == CWS_NoModal || type == CWS_NoModalObj;
}

QMap<qint32, TKolvexMethodClassRegistration>& classRegistrations()
{
    // Built on first use, so a registration made during static initialisation finds the map ready
    // whatever the order of the translation units.
    static QMap<qint32, TKolvexMethodClassRegistration> registrations;
    return registrations;
}
// Counts up without reusing keys, so removing with an old key cannot hit a later registration.
qint32 gNextRegistrationKey = 1;

// Posts command 47 when a non-modal start ends, also on an exception.
class TRefreshOnExit {
public:
    ~TRefreshOnExit() { PostMainWindowCommand(kmc_RefreshActiveMethods, 0); }
};

// A stored size: beyond the screen the screen's minus 1, below the smallest (or none) the
// default.
qint32 keptSize(qint32 stored, qint32 screen, qint32 defaultSize)
{
    // With a screen of 1080, a stored 1200 becomes 1079 and 1080 stays; a stored 30 or -1 gives
    // the default, which is not itself checked against the screen.
    if (stored > screen)
        return screen - 1;
    if (stored < kSmallestKeptSize)
        return defaultSize;
    return stored;
}

// The class name without its namespace: the key of a position kept for a class of its own.
QString classKey(TK3MethodClass methodClass)
{
    const QString name = QString::fromLatin1(methodClass->ClassName);
    // The last separator counts: "a::b::TForm" gives "TForm", and a name without one is used
    // whole.
    const qsizetype scope = name.lastIndexOf(QLatin1String("::"));
    return scope < 0 ? name : name.mid(scope + 2);
}

// The border of a modal method window: sizeable keeps the form as it is; single is a main
// window's frame of a fixed size; dialog a dialog frame of a fixed size.
enum class TModalBorder { Sizeable, Single, Dialog };

TModalBorder modalBorder(TMethodIdent ident, TMethodPosSaveType posSaveType)
{
    // Tested before the identifier, so CWT_MesStrMn is sizeable too when its size is kept.
    if (posSaveType == MPS_All)
        return TModalBorder::Sizeable;
    return ident == CWT_MesStrMn ? TModalBorder::Single : TModalBorder::Dialog;
}

// A window of a fixed size: its designed size, but at least what its layout needs to show its
// controls' texts whole, within the screen, whose edges it keeps inside.
void setModalBorder(QWidget& form, TModalBorder border)
{
    if (border == TModalBorder::Sizeable)
        return;
    // Qt hides a widget when its window flags change, so this has to happen before the form is
    // shown; ShowKolvexMethod calls it ahead of ShowModal.
    const Qt::WindowFlags frame = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // New flags make the window anew; it keeps its place.
    QPoint at = form.pos();
    form.setWindowFlags(border == TModalBorder::Single ? Qt::Window | frame | Qt::WindowMinimizeButtonHint
                                                       : Qt::Dialog | frame | Qt::MSWindowsFixedSizeDialogHint);
    QSize size = form.size();
    const QRect screen = KeptPositionScreen();
    // Each dimension grows on its own: a 400 x 300 form whose layout needs 450 x 280 becomes 450 x
    // 300. Without a layout the designed size stands.
    if (form.layout() && form.minimumSizeHint().isValid())
        size = size.expandedTo(form.minimumSizeHint()).boundedTo(screen.size());
    if (size != form.size()) {
        // QRect::right() is the last column inside, hence the + 1: on a screen from 0 to 1919 a
        // 500 wide form may start at 1420 at most, so x = 1600 moves to 1420. std::max keeps the
        // upper bound from falling below the lower one, which std::clamp requires. A form whose
        // size did not change keeps its place untouched.
        at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())));
        at.setY(std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height())));
    }
    form.move(at);
    form.setFixedSize(size);
}

} // namespace
} // namespace KolvexMethodRegistration_impl

QRect KeptPositionScreen()
{
    if (const QWidget* main = MainForm()) {
        if (const QScreen* screen = main->screen())
            return screen->availableGeometry();
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    // Without a main window or a screen this fixed area still gives the size and position limits
    // something to work with.
    return QRect(0, 0, 1024, 768);
}

// Takes effect at the next RegisterMethodClasses; a handler already filled is not touched. The
// function must be callable, because it is run there without a test for an empty one.
qint32 AddMethodClassRegistration(TKolvexMethodClassRegistration Registration)
{
    using namespace KolvexMethodRegistration_impl;
    const qint32 key = gNextRegistrationKey++;
    classRegistrations().insert(key, std::move(Registration));
    return key;
}

// Bindings the function has already made stay in the handler; an unknown key does nothing.
void RemoveMethodClassRegistration(qint32 Key)
{
    KolvexMethodRegistration_impl::classRegistrations().remove(Key);
}

// ---------------------------------------------------------------------------------------------
// Bound form classes

TKolvexMethodVCLForm* TKolvexMethodVCLForms::FindMethodVCLForm(TMethodIdent ident) const
{
    for (const auto& form : FItems) {
        if (form->MethodIdent == ident)
            return form.get();
    }
    return nullptr;
}

// Compares the full name, namespace included and case-sensitive, unlike classKey, which cuts the
// namespace off.
TK3MethodClass TKolvexMethodVCLForms::FindMethodClassByName(const QString& ClassName) const
{
    for (const auto& form : FItems) {
        const TK3MethodClass methodClass = form->MethodVCLFormClass;
        if (methodClass && methodClass->ClassName && ClassName == QLatin1String(methodClass->ClassName))
            return methodClass;
    }
    return nullptr;
}

// The entries are held by pointer, so the returned address stays valid while the list grows, until
// Clear. A new entry still has CWS_Unknown and MPS_None in its Registration; the caller fills
// these in.
TKolvexMethodVCLForm* TKolvexMethodVCLForms::Bind(TMethodIdent ident, TK3MethodClass methodClass)
{
    TKolvexMethodVCLForm* form = FindMethodVCLForm(ident);
    if (!form) {
        FItems.push_back(std::make_unique<TKolvexMethodVCLForm>());
        form = FItems.back().get();
        form->MethodIdent = ident;
    }
    form->MethodVCLFormClass = methodClass;
    form->Registration.MethodClass = methodClass;
    return form;
}

// ---------------------------------------------------------------------------------------------
// The handler

TKolvexMethodHandler::TKolvexMethodHandler(IKolvexMainWindow& mainWindow)
    : FMainWindow(mainWindow)
    , FMethods(std::make_unique<TKolvexMethods>(mainWindow, StartupMethods))
{
}

TKolvexMethodHandler::~TKolvexMethodHandler()
{
    // Runs before the members are destroyed, so the forms go while the bound classes and the tree
    // roots still exist.
    FMethods->FreeAll();
}

TK3_MethodReferenz* TKolvexMethodHandler::Reference(TMethodIdent ident) const
{
    return FMethods->MethodReferenzes.Find(ident);
}

void TKolvexMethodHandler::ReadKeptPosition(TK3_MethodReferenz& reference) const
{
    using namespace KolvexMethodRegistration_impl;
    // Leaves the reference as AddMethod set it unless the method is modal, keeps a position and
    // has a key to read it from.
    if (reference.MethodShowType != CWS_Modal || reference.MPosSaveType == MPS_None || reference.RegName.isEmpty())
        return;
    const qint32 defaultHeight = reference.DefaultHeight;
    const qint32 defaultWidth = reference.DefaultWidth;
    // Values are assigned as they are read, so a failure part way keeps the earlier ones. A Top
    // without a Left does no harm: ShowKolvexMethod uses the place only when both are there.
    try {
        reference.DefaultTop = ReadSystemRegistryInteger(kChildWindowsKey, reference.RegName, QStringLiteral("Top"), -1);
        reference.DefaultLeft = ReadSystemRegistryInteger(kChildWindowsKey, reference.RegName, QStringLiteral("Left"), -1);
        if (reference.MPosSaveType != MPS_All)
            return;
        const QRect screen = KeptPositionScreen();
        reference.DefaultHeight = keptSize(
            ReadSystemRegistryInteger(kChildWindowsKey, reference.RegName, QStringLiteral("Height"), -1),
            screen.height(), defaultHeight);
        reference.DefaultWidth = keptSize(
            ReadSystemRegistryInteger(kChildWindowsKey, reference.RegName, QStringLiteral("Width"), -1),
            screen.width(), defaultWidth);
    } catch (...) {
        // Settings that cannot be read leave the defaults.
    }
}

void TKolvexMethodHandler::AddMethod(TMethodIdent MethodIdent, TK3MethodClass FormClass, TMethodShowType ShowType,
                                     quint8 Tree, qint32 VUID, quint8 Image, quint16 PopupImage,
                                     TMethodPosSaveType PosSaveType, const QString& RegName, qint32 DefaultHeight,
                                     qint32 DefaultWidth)
{
    TK3_MethodReferenz* reference = Reference(MethodIdent);
    if (!reference) {
        auto added = std::make_unique<TK3_MethodReferenz>();
        added->MethodIdent = MethodIdent;
        reference = FMethods->MethodReferenzes.Add(std::move(added));
    }
    reference->MethodShowType = ShowType;
    reference->MethodTree = Tree;
    reference->MethodVUID = VUID;
    reference->MethodImage = Image;
    reference->PopupImage = PopupImage;
    reference->MPosSaveType = PosSaveType;
    reference->RegName = RegName;
    // Reset first, because ReadKeptPosition may return without touching them and a place from an
    // earlier registration would otherwise survive.
    reference->DefaultTop = -1;
    reference->DefaultLeft = -1;
    reference->DefaultHeight = DefaultHeight;
    reference->DefaultWidth = DefaultWidth;
    // Has to follow the assignments above: it tests the show type, save type and key, and falls
    // back on the default sizes.
    ReadKeptPosition(*reference);
    // Without a class, an earlier binding of the identifier stays as it was and only the reference
    // changes.
    if (FormClass) {
        TKolvexMethodVCLForm* form = FVCLForms.Bind(MethodIdent, FormClass);
        form->Registration.ShowType = ShowType;
        form->Registration.PositionType = PosSaveType;
    }
}

void TKolvexMethodHandler::AddMethod(TMethodIdent MethodIdent, TK3MethodClass FormClass, TMethodShowType ShowType,
                                     quint8 Tree, qint32 VUID, quint8 Image, quint16 PopupImage,
                                     TMethodPosSaveType PosSaveType)
{
    // The sizes passed on are those now in the reference, which may already be stored ones: if 600
    // was read over a default of 400, 600 is the fallback of the new reading.
    const TK3_MethodReferenz* existing = Reference(MethodIdent);
    // An identifier the table registered keeps its key and default size.
    AddMethod(MethodIdent, FormClass, ShowType, Tree, VUID, Image, PopupImage, PosSaveType,
              existing ? existing->RegName : QString(), existing ? existing->DefaultHeight : -1,
              existing ? existing->DefaultWidth : -1);
}

void TKolvexMethodHandler::AddMethod(TMethodIdent MethodIdent, TK3MethodClass FormClass, TMethodShowType ShowType,
                                     quint8 Tree, qint32 VUID, quint8 Image, quint16 PopupImage)
{
    const TK3_MethodReferenz* existing = Reference(MethodIdent);
    // A new identifier gets MPS_None, so no position is read for it.
    AddMethod(MethodIdent, FormClass, ShowType, Tree, VUID, Image, PopupImage,
              existing ? existing->MPosSaveType : MPS_None);
}

void TKolvexMethodHandler::RegisterMethod(TMethodIdent ident, const TKolvexMethodRegistration& registration)
{
    TK3_MethodReferenz* reference = Reference(ident);
    if (!reference) {
        // The sizes of -1 mean "as designed": if nothing is stored, keptSize hands the -1 back and
        // ShowKolvexMethod skips the resize.
        AddMethod(ident, registration.MethodClass, registration.ShowType, MTT_Both, -1, 0, 0,
                  registration.PositionType,
                  registration.MethodClass ? KolvexMethodRegistration_impl::classKey(registration.MethodClass)
                                           : QString(),
                  -1, -1);
        return;
    }
    if (!registration.MethodClass)
        return;
    TKolvexMethodVCLForm* form = FVCLForms.Bind(ident, registration.MethodClass);
    // The reference wins over the registration, so a library can replace the class of a known
    // method but not the way it is shown.
    form->Registration.ShowType = reference->MethodShowType;
    form->Registration.PositionType = reference->MPosSaveType;
}

// The pointer leads into the binding itself: a later Bind changes what it shows, and
// UnRegisterMethodClasses ends its life.
const TKolvexMethodRegistration* TKolvexMethodHandler::Registration(TMethodIdent ident) const
{
    if (!Reference(ident))
        return nullptr;
    const TKolvexMethodVCLForm* form = FVCLForms.FindMethodVCLForm(ident);
    return form && form->MethodVCLFormClass ? &form->Registration : nullptr;
}

// Running it again without UnRegisterMethodClasses updates the existing entries instead of
// doubling them, since both AddMethod and Bind look for the identifier first.
void TKolvexMethodHandler::RegisterMethodClasses()
{
    if (FMethodTable)
        FMethodTable(*this);
    // A copy: a registration function may add or remove registrations.
    const QMap<qint32, TKolvexMethodClassRegistration> registrations =
        KolvexMethodRegistration_impl::classRegistrations();
    // QMap iterates by ascending key, which is the order of adding; when two functions bind the
    // same identifier, the later one's class stays.
    for (const TKolvexMethodClassRegistration& registration : registrations)
        registration(*this);
}

// The method table and the registration functions are kept, so RegisterMethodClasses can fill the
// handler again.
void TKolvexMethodHandler::UnRegisterMethodClasses()
{
    FMethods->MethodReferenzes.Clear();
    FVCLForms.Clear();
}

// A null result does not mean failure: modal and function methods return it after a normal run,
// just as a refused or impossible start does.
TKolvexMethodForm* TKolvexMethodHandler::ShowKolvexMethod(TMethodIdent methodIdent, qint32 globalIndex,
                                                          TKBaseObject* methodParams, const TK3OnCreateProc& onCreate,
                                                          TK_Kolvex* komClass, TEW_PosType posType, const QPoint& pos)
{
    using namespace KolvexMethodRegistration_impl;
    // 1. An open window comes to the front.
    if (TKolvexMethodForm* running = FMethods->FindMethodForm(methodIdent)) {
        // Only the start parameters reach a window that is already open; the set-up function, node
        // and position of the call are not used.
        running->BringMeToFront();
        running->AssignStartParams(methodParams);
        return isNonModal(running->MShowType) ? running : nullptr;
    }
    // 2. The reference and its class.
    const TK3_MethodReferenz* reference =
        globalIndex >= 0 ? FMethods->MethodReferenzes.Item(globalIndex) : Reference(methodIdent);
    // The index is just a shortcut: if it leads to no reference or to one of another identifier,
    // the identifier decides.
    if (!reference || reference->MethodIdent != methodIdent)
        reference = Reference(methodIdent);
    const TKolvexMethodVCLForm* bound = FVCLForms.FindMethodVCLForm(methodIdent);
    if (!reference || !bound || !bound->MethodVCLFormClass)
        return nullptr;
    const TMethodShowType showType = reference->MethodShowType;
    const bool nonModal = isNonModal(showType);
    // Read before the form is created, so that the new window cannot be taken for the one active
    // before it.
    const TMethodIdent previouslyActive = [] {
        const TKolvexMethodForm* active = GetActiveMethodForm();
        return active ? active->MIdent : CWT_Unknown;
    }();

    QWidget* container = nonModal ? FMainWindow.FormContainer() : nullptr;
    TKolvexMethodForm* form = TKolvexMethodForm::CreateMethodForm(bound->MethodVCLFormClass, container, container);
    if (!form)
        return nullptr;
    // From here the running methods know the form, which the closing by identifier at the end of
    // the modal path relies on.
    FMethods->Add(form);
    // Fields, start parameters and the caller's set-up.
    try {
        form->MIdent = methodIdent;
        form->MPositionType = reference->MPosSaveType;
        form->MShowType = showType;
        form->KOMDB_Databases = KOMDB_Databases;
        form->KOMSY_System = KOMSY_System;
        form->GlobalMethodIndex = globalIndex;
        form->AssignStartParams(methodParams);
    } catch (...) {
        // A failure here is passed on to the caller, whereas a failing set-up function is handled
        // on the spot and ends in a null result.
        form->Free();
        throw;
    }
    if (onCreate) {
        try {
            // Called after the fields and start parameters are set, so it can override them, and
            // before anything is shown.
            onCreate(form);
        } catch (...) {
            // A failed set-up must not leave a half-initialised method running.
            HandleCurrentException(form);
            form->Free();
            // TRefreshOnExit does not exist yet at this point, so the command is posted by hand.
            if (nonModal)
                PostMainWindowCommand(kmc_RefreshActiveMethods, 0);
            return nullptr;
        }
    }

    // 3. Non-modal.
    if (nonModal) {
        // Declared ahead of the check, so a refused start posts the command too.
        TRefreshOnExit refresh;
        if (!form->CanShowNoModalMethod()) {
            form->Free();
            return nullptr;
        }
        // Set only once the form has agreed to be shown; a refused start leaves the remembered
        // method alone.
        FMainWindow.SetLastActiveMethod(previouslyActive);
        form->ShowEffectForm(TransitionEffect(kte_MethodShow));
        DefineErrorDlgPos(form->GetCenterPos());
        // Here the window is shown and initialised before it gets its node; the modal path hands
        // over the node first, since a refusal there ends the start.
        form->InitAfterShow();
        form->TreeViewChange(komClass);
        return form;
    }

    // 4. Modal and function, closed at the end, also when they raise.
    QPointer<TKolvexMethodForm> guard(form);
    // Stays false until the form accepts the node, so a refused node closes the window without
    // asking for the method list.
    bool treeFocus = false;
    struct TCloseAtEnd {
        TKolvexMethods& Methods;
        QPointer<TKolvexMethodForm>& Form;
        TMethodIdent Ident;
        bool& TreeFocus;
        ~TCloseAtEnd()
        {
            // The QPointer turns null when the form is destroyed elsewhere, for instance during
            // its modal loop, and then there is nothing left to close.
            if (Form)
                Methods.CloseKolvexMethod(Ident);
            if (TreeFocus)
                PostMainWindowCommand(kmc_ShowMethodList, 0);
        }
    } closeAtEnd{*FMethods, guard, methodIdent, treeFocus};
    if (showType == CWS_Modal) {
        // The designed place, the kept size and position, then the point.
        TEW_PosType type = posType;
        QPoint at = pos;
        if (reference->MPosSaveType == MPS_All && reference->DefaultHeight > 0 && reference->DefaultWidth > 0)
            form->resize(reference->DefaultWidth, reference->DefaultHeight);
        // -1 stands for "nothing stored". A kept place overrides both the point and the position
        // type of the call.
        if (reference->DefaultTop >= 0 && reference->DefaultLeft >= 0) {
            at = QPoint(reference->DefaultLeft, reference->DefaultTop);
            type = ewpt_TopLeft;
        }
        form->MoveToPosition(at, type);
        DefineErrorDlgPos(form->GetCenterPos());
        if (form->TreeViewChange(komClass)) {
            // Comes after the node, so the layout is measured with what the form has put into its
            // controls by then.
            setModalBorder(*form, modalBorder(methodIdent, reference->MPosSaveType));
            form->InitAfterShow();
            treeFocus = true;
            // A form that needs no dialog goes straight to its work, as if OK had been pressed.
            if (form->ExecuteWithoutShow()) {
                form->ExecuteModalOK(treeFocus);
            } else {
                form->AddModalTransition();
                // The order matters: the guard is tested after the modal loop, in which the form
                // may have been destroyed.
                if (form->ShowModal() == mrOk && guard)
                    form->ExecuteModalOK(treeFocus);
            }
        }
    } else if (form->TreeViewChange(komClass)) {
        // The function path shows no dialog and calls no InitAfterShow.
        form->MoveToPosition(pos, posType);
        treeFocus = true;
        form->ExecuteModalOK(treeFocus);
    }
    return nullptr;
}

IKolvexGraphicsWindow* TKolvexMethodHandler::GraphicMethodNeeded()
{
    if (TKolvexMethodForm* running = FMethods->FindMethodForm(CWT_GrfMain)) {
        auto* graphics = dynamic_cast<IKolvexGraphicsWindow*>(running);
        running->BringMeToFront();
        if (graphics)
            graphics->QuickView_Off();
        return graphics;
    }
    TKolvexMethodForm* form = ShowKolvexMethod(CWT_GrfMain, -1, nullptr, [](TKolvexMethodForm* created) {
        // Done in the set-up function because that runs before the window is shown; afterwards
        // would be too late for a start setting.
        if (auto* graphics = dynamic_cast<IKolvexGraphicsWindow*>(created))
            graphics->SetStartWithQV(false);
    }, nullptr, ewpt_Ignore, QPoint());
    // Null when the start gave no window or the form does not implement the interface; a
    // dynamic_cast of null yields null.
    return dynamic_cast<IKolvexGraphicsWindow*>(form);
}

// True means that the number is known, not that a window has opened.
bool TKolvexMethodHandler::InternalExecuteMethodParams(qint32 MethodID, const QString& MethodParams)
{
    switch (MethodID) {
    case 1:
        PostMainWindowCommand(kmc_StartMethod, CWT_BASEditor);
        return true;
    case 2: {
        // Sent, not posted as in the other cases, because the window is looked up right below.
        SendMainWindowCommand(kmc_StartMethod, FMethods->HasMethodForm(CWT_GrfMain) ? CWT_SwitchToGll : CWT_GrfMain);
        // Lets pending events of the window just started run before it receives the parameters.
        QCoreApplication::processEvents();
        auto* graphics = dynamic_cast<IKolvexGraphicsWindow*>(FMethods->FindMethodForm(CWT_GrfMain));
        if (MethodParams.isEmpty() || !graphics)
            return true;
        // The parameter text is read as ini data only to choose the call: a [Method] section with
        // Name=zoomcrosssection, in any case, opens a graphic file, and another or missing name
        // goes to the layout. Both calls get the whole text.
        TExtMemIniFile ini;
        ini.SetStringsFromString(MethodParams);
        const QString name = ini.ReadString(QStringLiteral("Method"), QStringLiteral("Name"), QString());
        if (name.compare(QStringLiteral("ZoomCrossSection"), Qt::CaseInsensitive) == 0)
            graphics->COM_OpenGraphicFile(MethodParams);
        else
            graphics->QuickView_COMLayoutNeeded(MethodParams);
        return true;
    }
    case 3:
        PostMainWindowCommand(kmc_StartMethod, CWT_MESEditor);
        return true;
    case 8:
        PostMainWindowCommand(kmc_StartMethod, CWT_ADCManager);
        return true;
    case 56:
        PostMainWindowCommand(kmc_StartMethod, CWT_ADCStartMethod);
        return true;
    default:
        return false;
    }
}
