/*
 * Ties the graphics window into program start and stop. RegisterGraphicsWindowStartupSteps() only
 * hands functions to the startup steps, sorted into classes, services and user interface; the work
 * happens when those steps run. Steps with a second function can be undone, and
 * StopGraphicsWindow() takes back what StartGraphicsWindow() installed.
 */
#include "graphics/window/frames/GraphicsWindowFrames.h"

#include "config/KolvexStartupSteps.h"
#include "graphics/window/KL_TC.h"
#include "graphics/window/TK_QVLayouts.h"
#include "graphics/window/TK_QVConfigTree.h"
#include "graphics/window/frames/DLG_Print_Printer.h"
#include "graphics/window/frames/DLG_GRF_SectionTool.h"
#include "graphics/window/frames/GRFMain.h"
#include "graphics/window/frames/Grform.h"
#include "graphics/window/frames/GraphicsStyleFrames.h"
#include "graphics/window/frames/GraphicsEditorFrames.h"
#include "graphics/window/frames/GraphicsLayoutFrames.h"
#include "graphics/window/frames/GraphicsPageFrames.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/forms/KolvexMainWindowServices.h"
#include "graphics/window/frames/DLG_GRF_Umgebung.h"
#include "graphics/window/frames/Dlg_Grf_SelectLayoutFromLayoutList.h"
#include "graphics/window/frames/Grform_Print.h"
#include "graphics/window/frames/DLG_GRF_SectionToolConfig.h"
#include "graphics/window/frames/DLG_GRF_ProjectionSystem.h"
#include "graphics/window/frames/DLG_GRF_ObjectSnap.h"
#include "graphics/window/frames/DLG_GRF_ImportPoly.h"
#include "graphics/window/frames/DLG_GRF_ExportBild.h"
#include "ui/forms/KolvexDlgFormClasses.h"

#include <QtCore/QString>

#include <memory>

void StartGraphicsWindow()
{
    // The options are created before the load function that fills them is installed.
    CreateGraphicOptions();
    InstallGraphicOptionsLoad(&LoadGraphicOptions);
    InstallLayoutOverviewSettingsSave(&SaveQVLayoutsSettings);
    // The surface reaches the dialog through this static hook. It hands over references, while the
    // dialog takes pointers, hence the addresses.
    TKGPaintForm::SectionToolDialog = [](TKClass_Graphic& Graphic, TKClass_SignOutLine& Sign, const QPoint& Pos) {
        return ShowSectionToolDialog(&Graphic, &Sign, Pos);
    };
}

void StopGraphicsWindow()
{
    // Hooks go before the objects behind them: the save function is withdrawn before the layouts
    // are freed, and the load function before the options are. In the other order a late call
    // could reach freed data.
    TKGPaintForm::SectionToolDialog = nullptr;
    InstallLayoutOverviewSettingsSave({});
    FreeQVLayouts();
    InstallGraphicOptionsLoad({});
    FreeGraphicOptions();
}

namespace {

// The dialogs whose pictures the help shows, in its name index of dialog classes.
void RegisterHelpDocumentedDialogs(bool Register)
{
    // One list serves both directions, so whatever is registered is also unregistered. A new
    // dialog needs only an entry here.
    const auto dialogs = {DlgFormClassOf<TDLG_GRF_Umgebung>(),
                          DlgFormClassOf<TDlg_Grf_SelectLayoutFromLayoutList>(),
                          DlgFormClassOf<TDlgSectionTool>(),
                          DlgFormClassOf<TDlgOverlap>(),
                          DlgFormClassOf<TDLG_GRF_SectionToolConfig>(),
                          DlgFormClassOf<TDLG_GRF_ProjectionSystem>(),
                          DlgFormClassOf<TDLG_GRF_ObjectSnap>(),
                          DlgFormClassOf<TDLG_GRF_ImportPoly>(),
                          DlgFormClassOf<TDLG_GRF_ExportBild>()};
    if (Register)
        RegisterDlgFormClassNames(dialogs);
    else
        UnregisterDlgFormClassNames(dialogs);
}

} // namespace

void RegisterGraphicsWindowStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_Classes, QStringLiteral("layout overview classes"), &RegisterQVLayoutsClasses);
    Steps.Register(kstp_Classes, QStringLiteral("quick-view settings tree classes"), &RegisterQVConfigTreeClasses);
    Steps.Register(kstp_Services, QStringLiteral("graphics editor options"), &StartGraphicsWindow, &StopGraphicsWindow);
    // The start function writes the registration key and the stop function reads it, long after
    // this function has returned. Both lambdas therefore share one heap value: a reference to a
    // local would dangle, and a plain copy would leave the stop function with 0.
    auto key = std::make_shared<qint32>(0);
    Steps.Register(kstp_UserInterface, QStringLiteral("graphics window method"),
                   [key] { *key = AddMethodClassRegistration(&RegisterGraphicsWindowMethods); },
                   [key] { RemoveMethodClassRegistration(*key); });
    // The four frame steps have no stop function, so their registrations stay in place until the
    // program ends.
    Steps.Register(kstp_UserInterface, QStringLiteral("graphics style frames"), &RegisterGraphicsStyleFrames);
    Steps.Register(kstp_UserInterface, QStringLiteral("graphics editor frames"), &RegisterGraphicsEditorFrames);
    Steps.Register(kstp_UserInterface, QStringLiteral("layout and quick-view setting frames"), &RegisterGraphicsLayoutFrames);
    Steps.Register(kstp_UserInterface, QStringLiteral("graphics page and scale frames"), &RegisterGraphicsPageFrames);
    Steps.Register(kstp_UserInterface, QStringLiteral("layout overview print dialogs"), &RegisterQVLayoutPrintDialogs,
                   &UnregisterQVLayoutPrintDialogs);
    Steps.Register(kstp_UserInterface, QStringLiteral("dialogs the help documents"),
                   [] { RegisterHelpDocumentedDialogs(true); }, [] { RegisterHelpDocumentedDialogs(false); });
}
