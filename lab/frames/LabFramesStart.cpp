/*
 * Binds the laboratory command identifiers to their method classes and hooks this binding into
 * program start-up. The start-up step passes RegisterLabFramesMethods on as a callback and keeps
 * the key it gets back for the later removal.
 */
#include "lab/frames/LabFramesStart.h"

#include "config/KolvexStartupSteps.h"
#include "lab/frames/Func_DBCreateEditSelection.h"
#include "lab/frames/Func_DBSelectionDuplicate.h"
#include "lab/frames/Func_EditMeasurementDatatype.h"
#include "lab/frames/Func_EditMesvalExtension.h"
#include "lab/frames/Meth_DBImportHPLC.h"
#include "lab/frames/Meth_DBImportICP.h"
#include "lab/frames/Meth_DBMoveMeasurementpoint.h"
#include "lab/frames/Meth_DBSampleMixer.h"
#include "lab/frames/Meth_DBSelectionDelete.h"
#include "lab/frames/Meth_SysDatType_Delete.h"
#include "ui/forms/KolvexMethodRegistration.h"

#include <QtCore/QString>

#include <memory>

void RegisterLabFramesMethods(TKolvexMethodHandler& Handler)
{
    // Selections of measurement queries.
    Handler.RegisterMethod(CWT_AddSelection, {MethodClassOf<TFuncDBCreateEditSelection>(), CWS_Function, MPS_None});
    // The same class serves adding and editing; it tells the two apart by the node it is called
    // on, not by the identifier. CWS_Function goes with the classes that do their work in
    // ExecuteModalOK.
    Handler.RegisterMethod(CWT_EditSelection, {MethodClassOf<TFuncDBCreateEditSelection>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_DuplSelection, {MethodClassOf<TDuplicateSelection>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_DelSelection, {MethodClassOf<TFrmDeleteSelection>(), CWS_Modal, MPS_None});
    // Moving a measuring point onto another (offered with the network special function).
    Handler.RegisterMethod(CWT_MoveMP, {MethodClassOf<TFrmMoveMP>(), CWS_Modal, MPS_None});
    // Mixed samples of a project.
    Handler.RegisterMethod(CWT_SampleMixer, {MethodClassOf<TSampleMixer>(), CWS_Modal, MPS_None});
    // Data types of the system configuration.
    Handler.RegisterMethod(CWT_MeasurementDataType,
                           {MethodClassOf<TFunc_EditMeasurementDatatype>(), CWS_Function, MPS_None});
    Handler.RegisterMethod(CWT_MesDatTypDelete, {MethodClassOf<TDatTypDelete>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_MesvalExtension, {MethodClassOf<TFunc_EditMesvalExtension>(), CWS_Function, MPS_None});
    // Laboratory imports (the HPLC import is offered with the laboratory special function).
    Handler.RegisterMethod(CWT_ImportHPLC, {MethodClassOf<TImportHPLC>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_ImportICP, {MethodClassOf<TMethDBImportICP>(), CWS_Modal, MPS_None});
}

// The step consists of two functions, one that adds the registration and one that takes it back.
void RegisterLabFramesStartupSteps(TKStartupSteps& Steps)
{
    // Both functions outlive this call and need the same number, so it lives in a shared pointer
    // that each of them holds. It stays 0 until the first has run.
    auto key = std::make_shared<qint32>(0);
    Steps.Register(kstp_UserInterface, QStringLiteral("laboratory commands"),
                   [key] { *key = AddMethodClassRegistration(&RegisterLabFramesMethods); },
                   [key] { RemoveMethodClassRegistration(*key); });
}
