/*
 * Hooks the measurement exchange dialogs into the program's start and stop. The startup function
 * registers two user-interface steps, each a pair of lambdas: one installs something, the other
 * takes it back. The first pair adds the callback that fills a method handler, the second swaps in
 * the Access file dialog. Whatever a start lambda gets back is kept in a shared holder, so that
 * its stop lambda can undo exactly that.
 */
#include "exchange/measuredvalues/frames/ExchangeMeasuredValuesStart.h"

#include "config/KolvexStartupSteps.h"
#include "config/TK_KolvexConfig.h"
#include "manager/KolvexMethodTable.h"
#include "tables/TK_Table.h"
#include "dictionaries/frames/Func_ExportDictionary.h"
#include "exchange/measuredvalues/frames/Meth_DbConnect_Vorex.h"
#include "exchange/measuredvalues/frames/Meth_Import_MeasurementData.h"
#include "exchange/measuredvalues/frames/TExportKABDlg.h"
#include "exchange/measuredvalues/frames/TFrmExcel.h"
#include "exchange/measuredvalues/frames/TFrmMesExp.h"
#include "exchange/measuredvalues/frames/TFrmSelectAccessDB.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QString>

#include <memory>

void RegisterExchangeMeasuredValuesMethods(TKolvexMethodHandler& Handler)
{
    Handler.RegisterMethod(CWT_ImportMeasurementData,
                           {MethodClassOf<TMeth_Import_MeasurementData>(), CWS_Modal, MPS_All});
    Handler.RegisterMethod(CWT_MesExcel, {MethodClassOf<TFrmExcel>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_MesExport, {MethodClassOf<TFrmMesExp>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_KABExport, {MethodClassOf<TExportKABDlg>(), CWS_Modal, MPS_None});
    // The groundwater network's data exchange only where the customer's switch is on.
    if (const TKClass_KolvexConfig* config = ProgramConfig();
        KolvexMethodSwitchOn(kms_NetworkLKORL, config ? config->ConfigSpecialFunctions() : nullptr))
        Handler.RegisterMethod(CWT_VorexConnect, {MethodClassOf<TConnectVorexDlg>(), CWS_Modal, MPS_None});
}

void RegisterExchangeMeasuredValuesStartupSteps(TKStartupSteps& Steps)
{
    // Both lambdas can outlive this call, so the key sits in a shared holder and not in a local
    // variable. It stays 0 until the start lambda writes the real key.
    auto key = std::make_shared<qint32>(0);
    Steps.Register(kstp_UserInterface, QStringLiteral("measurement exchange commands"),
                   [key] { *key = AddMethodClassRegistration(&RegisterExchangeMeasuredValuesMethods); },
                   [key] { RemoveMethodClassRegistration(*key); });
    // The dictionary export chooses its target database with the export-database dialog.
    auto previous = std::make_shared<TExportDatabaseChooser>();
    // Installing returns the chooser that was active before, and the stop lambda moves that one
    // back in.
    Steps.Register(kstp_UserInterface, QStringLiteral("export database dialog"),
                   [previous] {
                       *previous = InstallExportDatabaseChooser(
                           [](QString& FileName) { return SelectAccessDatabaseDialog(2438, FileName); });
                   },
                   [previous] { InstallExportDatabaseChooser(std::move(*previous)); });
}
