#include "queries/frames/QueriesFrames.h"

#include "config/KolvexStartupSteps.h"
#include "queries/frames/FRM_GISQueryTemplateDestFields.h"
#include "queries/frames/FRM_KQAnd.h"
#include "queries/frames/FRM_KQConfig.h"
#include "queries/frames/FRM_KQConfigKOM.h"
#include "queries/frames/FRM_KQConfigSysExecute.h"
#include "queries/frames/FRM_KQFrameQueries.h"
#include "queries/frames/FRM_KQQuery.h"
#include "queries/frames/FRM_KQQueryGISLayer.h"
#include "queries/frames/FRM_KQSingleQuery.h"
#include "queries/frames/FRM_KQSingleQueryGraphicFrame.h"
#include "queries/frames/FRM_KQOrder.h"
#include "queries/frames/FRM_KQResultField.h"
#include "queries/frames/FRM_KQTable.h"
#include "queries/frames/FRM_KQTemplateDef.h"
#include "queries/frames/FRM_KQTemplateDestFields.h"
#include "queries/frames/FRM_KQTemplateWhereFields.h"
#include "queries/frames/FRM_KQVisual.h"
#include "queries/frames/FRM_NamedPreSelection.h"
#include "queries/frames/FRM_SVQ_Controls.h"
#include "queries/frames/FRM_PreSelection.h"
#include "queries/frames/FRM_Selector.h"
#include "queries/frames/FRM_TableSelection.h"
#include "queries/frames/TDlgGetQueryPars.h"
#include "queries/frames/TDlgQueryCode.h"
#include "queries/frames/TMethBuildObjectGroup.h"
#include "queries/frames/TMethDeleteObjectGroup.h"
#include "queries/frames/TMethDeleteObjectQuery.h"
#include "queries/frames/TMethDuplicateObjectQuery.h"
#include "queries/frames/TDlg_Query_Sequence.h"
#include "queries/frames/frm_KQTemplateJoin.h"
#include "queries/frames/FRM_KQUserSQL.h"
#include "queries/frames/TKFRM_SimpleText.h"
#include "queries/frames/TKFRM_Table.h"
#include "queries/frames/TKFRM_TableStructure.h"
#include "queries/frames/TKFRM_TextFrame.h"
#include "queries/frames/TKFRM_UserPalette.h"
#include "queries/object/TK_KQParts.h"
#include "queries/object/TK_PreSelection.h"
#include "ui/forms/KolvexMethodRegistration.h"
#include "ui/frames/KolvexFrameRegistration.h"
#include "ui/forms/KolvexDlgFormClasses.h"

#include <QtCore/QString>

#include <memory>

void StartQueriesFrames()
{
    RegisterFrameKeyClass(TK_KolvexClass::Of<TKFrame_NamedPreSelection>());
    for (TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_PreSelection>(), FrameClassOf<TKFRM_NamedPreSelection>(), FrameClassOf<TKFRM_Selector>(),
          FrameClassOf<TKFRM_TableSelection>(), FrameClassOf<TKFRM_Table>(), FrameClassOf<TKFRM_TableStructure>(),
          FrameClassOf<TKFRM_TextFrame>(), FrameClassOf<TKFRM_SimpleText>(), FrameClassOf<TKFRM_UserPalette>(),
          FrameClassOf<TKFRM_KQAnd>(), FrameClassOf<TKFRM_KQTemplateJoin>(), FrameClassOf<TKFRM_KQUserSQL>(),
          FrameClassOf<TKFRM_KQTable>(), FrameClassOf<TKFRM_KQResultField>(), FrameClassOf<TKFRM_KQTemplateDestFields>(),
          FrameClassOf<TKFRM_KQTemplateWhereFields>(), FrameClassOf<TKFRM_KQOrder>(), FrameClassOf<TKFRM_KQVisual>(),
          FrameClassOf<TKFRM_KQConfigKOM>(), FrameClassOf<TKFRM_KQTemplateDef>()})
        RegisterFrameClassName(frame);
    for (TK_KolvexClass key : {TK_KolvexClass::Of<TKFrame_KQTemplateDefGraphic>(),
                               TK_KolvexClass::Of<TKFrame_GISQueryTemplateDestFields>(),
                               TK_KolvexClass::Of<TKFrame_KQSingleQueryGraphicFrame>(),
                               TK_KolvexClass::Of<TKFrame_KQQueryGISLayer>()})
        RegisterFrameKeyClass(key);
    for (TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_KQConfig>(), FrameClassOf<TKFRM_KQConfigSysExecute>(),
          FrameClassOf<TKFRM_KQFrameQueries>(), FrameClassOf<TKFRM_KQQuery>(), FrameClassOf<TKFRM_KQQueryGISLayer>(),
          FrameClassOf<TKFRM_KQSingleQuery>(), FrameClassOf<TKFRM_KQSingleQueryGraphicFrame>(),
          FrameClassOf<TKFRM_GISQueryTemplateDestFields>()})
        RegisterFrameClassName(frame);
    RegisterLayerQueryFrameNames();
    RegisterQueryParamsDialog();
    RegisterQuerySequenceDialog();
    RegisterQueryCodeDialog();
}

void RegisterQueryCommandMethods(TKolvexMethodHandler& Handler)
{
    Handler.RegisterMethod(CWT_BuildLocGroup, {MethodClassOf<TMethBuildObjectGroup>(), CWS_NoModalObj, MPS_None});
    Handler.RegisterMethod(CWT_DelLocQuery, {MethodClassOf<TMethDeleteObjectQuery>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_DelLocGroup, {MethodClassOf<TMethDeleteObjectGroup>(), CWS_Modal, MPS_None});
    Handler.RegisterMethod(CWT_DuplQGProjekt, {MethodClassOf<TMethDuplicateObjectQuery>(), CWS_Modal, MPS_None});
}

namespace {

// The dialogs whose pictures the help shows, in its name index of dialog classes.
void RegisterHelpDocumentedDialogs(bool Register)
{
    const auto dialogs = {DlgFormClassOf<TDlgGetQueryPars>()};
    if (Register)
        RegisterDlgFormClassNames(dialogs);
    else
        UnregisterDlgFormClassNames(dialogs);
}

} // namespace

void RegisterQueriesFramesStartupSteps(TKStartupSteps& Steps)
{
    Steps.Register(kstp_UserInterface, QStringLiteral("query frames"), &StartQueriesFrames);
    auto key = std::make_shared<qint32>(0);
    Steps.Register(kstp_UserInterface, QStringLiteral("query commands"),
                   [key] { *key = AddMethodClassRegistration(&RegisterQueryCommandMethods); },
                   [key] { RemoveMethodClassRegistration(*key); });
    Steps.Register(kstp_UserInterface, QStringLiteral("dialogs the help documents"),
                   [] { RegisterHelpDocumentedDialogs(true); }, [] { RegisterHelpDocumentedDialogs(false); });
}
