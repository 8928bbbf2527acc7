/*
 * Makes the editor frames for XML templates known to the program by class name. The work is split
 * in two: one function enters a step in the start-up table, and the other, run as that step,
 * registers the frame classes. No frame is created here; only class references are passed on.
 */
#include "exchange/xml/frames/ExchangeXMLFrames.h"

#include "config/KolvexStartupSteps.h"
#include "exchange/xml/frames/FRM_XML_Attribute.h"
#include "exchange/xml/frames/FRM_XML_Document.h"
#include "exchange/xml/frames/FRM_XML_KeyListConfig.h"
#include "exchange/xml/frames/FRM_XML_Node.h"
#include "exchange/xml/frames/FRM_XML_TransformItem.h"
#include "exchange/xml/frames/FRM_XML_TransformItem_ColorSEP3.h"
#include "exchange/xml/frames/FRM_XML_TransformItem_Coord.h"
#include "exchange/xml/frames/FRM_XML_TransformItem_GeneseSEP3.h"
#include "exchange/xml/frames/FRM_XML_TransformItem_Macro.h"
#include "exchange/xml/frames/FRM_XML_TransformItem_SLQ.h"
#include "exchange/xml/frames/FRM_XML_TransformItem_Simple.h"
#include "exchange/xml/frames/FRM_XML_TransformItem_SingleLayerQuery.h"
#include "exchange/xml/frames/FRM_XML_TransformItem_Table.h"
#include "exchange/xml/frames/FRM_XML_TransformItem_TreeMatch.h"
#include "exchange/xml/frames/FRM_XML_TransformItem_WKTCoords.h"
#include "exchange/xml/frames/FRM_XML_TransformNode.h"
#include "ui/frames/KolvexFrameRegistration.h"

#include <QtCore/QString>

void StartExchangeXMLFrames()
{
    // A new frame class needs its include above and an entry in this list; nothing else in this
    // code registers it by name. The order follows the template's structure, from document down to
    // translation pair.
    for (TK3PropertyFrameClass frame :
         {FrameClassOf<TKFRM_XML_Document>(), FrameClassOf<TKFRM_XML_KeyListConfig>(), FrameClassOf<TKFRM_XML_Node>(),
          FrameClassOf<TKFRM_XML_Attribute>(), FrameClassOf<TKFRM_XML_TransformItem>(),
          FrameClassOf<TKFRM_XML_TransformItem_Simple>(), FrameClassOf<TKFRM_XML_TransformItem_Macro>(),
          FrameClassOf<TKFRM_XML_TransformItem_Coord>(), FrameClassOf<TKFRM_XML_TransformItem_WKTCoords>(),
          FrameClassOf<TKFRM_XML_TransformItem_TreeMatch>(), FrameClassOf<TKFRM_XML_TransformItem_ColorSEP3>(),
          FrameClassOf<TKFRM_XML_TransformItem_GeneseSEP3>(), FrameClassOf<TKFRM_XML_TransformItem_SLQ>(),
          FrameClassOf<TKFRM_XML_TransformItem_SingleLayerQuery>(), FrameClassOf<TKFRM_XML_TransformItem_Table>(),
          FrameClassOf<TKFRM_XML_TransformNode>()})
        RegisterFrameClassName(frame);
}

void RegisterExchangeXMLFramesStartupSteps(TKStartupSteps& Steps)
{
    // Passes the function's address without calling it, so registration happens when the step is
    // run at the user-interface stage.
    Steps.Register(kstp_UserInterface, QStringLiteral("XML template frames"), &StartExchangeXMLFrames);
}
