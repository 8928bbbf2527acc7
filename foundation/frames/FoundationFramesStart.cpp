/*
 * Brings the link's editor frames and its result-selection dialog into the program at start-up.
 * RegisterFoundationFramesStartupSteps hands over two steps for the user-interface stage: the
 * first is RegisterFoundationFrames, which registers the frame classes one by one, the second
 * installs the function that opens the dialog.
 */
#include "foundation/frames/FoundationFramesStart.h"

#include "config/KolvexStartupSteps.h"
#include "foundation/TK_PendraO_AnalyseExecute.h"
#include "foundation/frames/TDlgPendraSelectAnalysisResults.h"
#include "foundation/frames/TKFRM_InputPropertyRef.h"
#include "foundation/frames/TKFRM_PendraO_Action.h"
#include "foundation/frames/TKFRM_PendraO_Analyse.h"
#include "foundation/frames/TKFRM_PendraO_AnalyseExecute.h"
#include "foundation/frames/TKFRM_PendraO_Coordinates.h"
#include "foundation/frames/TKFRM_PendraO_ModelNorm.h"
#include "foundation/frames/TKFRM_PendraO_ModelNorms.h"
#include "foundation/frames/TKFRM_PendraO_Analyse_ExeResults.h"
#include "foundation/frames/TKFRM_PendraO_GroundMass.h"
#include "foundation/frames/frm_PendraO_GroundUnit.h"
#include "foundation/frames/TKFRM_Pendra_Config.h"
#include "foundation/frames/TKFRM_Pendra_Analyse.h"
#include "foundation/frames/TKFRM_Pendra_Analyse_GM_GBehaviour.h"
#include "foundation/frames/TKFRM_Pendra_Analyse_Model.h"
#include "foundation/frames/TKFRM_Pendra_Analyse_Norm.h"
#include "foundation/frames/TKFRM_Pendra_Analyse_FD_Type.h"
#include "foundation/frames/TKFRM_Pendra_Analyse_ExeResultType.h"
#include "foundation/frames/TKFRM_Pendra_ParameterTranslation.h"
#include "foundation/frames/TKFRM_Pendra_FoundationClass.h"
#include "foundation/frames/TKFRM_Pendra_FoundationType.h"
#include "foundation/frames/TKFRM_Pendra_Unit.h"
#include "foundation/frames/TKFRM_Pendra_UnitSystem.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtCore/QString>

void RegisterFoundationFrames()
{
    // A frame class is registered here only when it stands in this list, and its header has to be
    // among the includes. The braces are deduced as one initializer list, so each FrameClassOf
    // call must return the same type.
    for (TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_PendraO_Action>(), FrameClassOf<TKFRM_PendraO_AnalyseExecute>(),
          FrameClassOf<TKFRM_PendraO_Analyse_ExeResults>(), FrameClassOf<TKFRM_PendraO_Analyse>(),
          FrameClassOf<TKFRM_PendraO_ModelNorm>(), FrameClassOf<TKFRM_PendraO_ModelNorms>(),
          FrameClassOf<TKFRM_PendraO_GroundMass>(), FrameClassOf<TKFRM_PendraO_GroundUnit>(),
          FrameClassOf<TKFRM_Pendra_Config>(),
          FrameClassOf<TKFRM_Pendra_Analyse>(),
          FrameClassOf<TKFRM_Pendra_Analyse_GM_GBehaviour>(),
          FrameClassOf<TKFRM_Pendra_Analyse_Model>(),
          FrameClassOf<TKFRM_Pendra_Analyse_Norm>(),
          FrameClassOf<TKFRM_Pendra_Analyse_FD_Type>(),
          FrameClassOf<TKFRM_Pendra_Analyse_ExeResultType>(),
          FrameClassOf<TKFRM_Pendra_ParameterTranslation>(),
          FrameClassOf<TKFRM_Pendra_FoundationClass>(),
          FrameClassOf<TKFRM_Pendra_FoundationType>(),
          FrameClassOf<TKFRM_Pendra_Unit>(),
          FrameClassOf<TKFRM_Pendra_UnitSystem>(),
          FrameClassOf<TKFRM_InputPropertyRef>(), FrameClassOf<TKFRM_PendraO_Coordinates>()})
        RegisterFrameClassName(frame);
}

void RegisterFoundationFramesStartupSteps(TKStartupSteps& Steps)
{
    // The empty last argument gives this step no counterpart, so the registered frame names are
    // not taken back here.
    Steps.Register(kstp_UserInterface, QStringLiteral("foundation-analysis frames"), &RegisterFoundationFrames, {});
    // The first lambda installs PendraSelectAnalysisResults, the second puts an empty function in
    // its place, which takes the installation back. Neither captures anything, so both can be kept
    // and run later without depending on this call.
    Steps.Register(kstp_UserInterface, QStringLiteral("foundation-analysis result selection"),
                   [] { InstallPendraSelectAnalysisResultsDialog(&PendraSelectAnalysisResults); },
                   [] { InstallPendraSelectAnalysisResultsDialog({}); });
}
