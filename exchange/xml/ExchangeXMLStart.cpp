/*
 * Ties the classes of the XML export to their stored class ids and offers that work as one startup
 * step. RegisterExchangeXMLStartupSteps puts the function into the step list under kstp_Classes,
 * and running the step fills the class registry. Streams carry the numeric id, so the
 * registrations have to be in place before a template or stored export options are read.
 */
#include "exchange/xml/ExchangeXMLStart.h"

#include "config/KolvexStartupSteps.h"
#include "core/model/TK_ClassRegistry.h"
#include "exchange/xml/ExchangeXMLClassIDs.h"
#include "exchange/xml/TK_XML_Document.h"
#include "exchange/xml/TK_XML_ExportError.h"
#include "exchange/xml/TK_XML_ExportOptions.h"
#include "exchange/xml/TK_XML_KeyListConfig.h"
#include "exchange/xml/TK_XML_Node.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "exchange/xml/TK_XML_TransformNode.h"

#include <QtCore/QString>

// Each constant of the class id header is used once, paired with its own type. The id comes from
// the constant and not from the position in the list: 672 stands after 1125 here. Swapping two
// constants would compile but tie stored ids to the wrong types, and a new class needs both a
// constant and a line here.
void RegisterExchangeXMLClasses()
{
    RegisterModelClass<TKClass_XML_TransformItem_Table>(XMLTransformItemTableClassID);
    RegisterModelClass<TKClass_XML_TransformItem_SingleLayerQuery>(XMLTransformItemSingleLayerQueryClassID);
    RegisterModelClass<TKClass_XML_TransformItem_SingleLayerQuerys>(XMLTransformItemSingleLayerQuerysClassID);
    RegisterModelClass<TKClass_XML_TransformItem_SLQ>(XMLTransformItemSLQClassID);
    RegisterModelClass<TKClass_XML_TransformItem_Macro>(XMLTransformItemMacroClassID);
    RegisterModelClass<TKClass_XML_TransformItem_ColorSEP3>(XMLTransformItemColorSEP3ClassID);
    RegisterModelClass<TKClass_XML_TransformItem_Simple>(XMLTransformItemSimpleClassID);
    RegisterModelClass<TKClass_XML_TransformItem_Coord>(XMLTransformItemCoordClassID);
    RegisterModelClass<TKClass_XML_TransformItem_GeneseSEP3>(XMLTransformItemGeneseSEP3ClassID);
    RegisterModelClass<TKClass_XML_TransformItem_WKTCoords>(XMLTransformItemWKTCoordsClassID);
    RegisterModelClass<TKClass_XML_TransformItem_TreeMatch>(XMLTransformItemTreeMatchClassID);
    RegisterModelClass<TKClass_XML_TransformItem>(XMLTransformItemClassID);
    RegisterModelClass<TKClass_XML_TransformNode>(XMLTransformNodeClassID);
    RegisterModelClass<TKClass_XML_TransformNodes>(XMLTransformNodesClassID);
    RegisterModelClass<TKClass_XML_KeyListConfig>(XMLKeyListConfigClassID);
    RegisterModelClass<TKClass_XML_Attribute>(XMLAttributeClassID);
    RegisterModelClass<TKClass_XML_Attributes>(XMLAttributesClassID);
    RegisterModelClass<TKClass_XML_Node>(XMLNodeClassID);
    RegisterModelClass<TKClass_XML_Nodes>(XMLNodesClassID);
    RegisterModelClass<TKClass_XML_Document>(XMLDocumentClassID);
    RegisterModelClass<TKClass_XML_Documents>(XMLDocumentsClassID);
    RegisterModelClass<TKClass_XML_TemplateConfig>(XMLTemplateConfigClassID);
    RegisterModelClass<TKClass_XML_ExportError>(XMLExportErrorClassID);
    RegisterModelClass<TKClass_XML_ExportErrorList>(XMLExportErrorListClassID);
    RegisterModelClass<TKClass_XML_ExportOptionsFile>(XMLExportOptionsFileClassID);
    RegisterModelClass<TKClass_XML_ExportOptionsDB>(XMLExportOptionsDBClassID);
    RegisterModelClass<TKClass_XML_ExportTargetOptions>(XMLExportTargetOptionsClassID);
    RegisterModelClass<TKClass_XML_ExportLogOptions>(XMLExportLogOptionsClassID);
    RegisterModelClass<TKClass_XML_ExportOptions>(XMLExportOptionsClassID);
}

void RegisterExchangeXMLStartupSteps(TKStartupSteps& Steps)
{
    // Passes the function's address and does not call it, so adding the step registers no class
    // yet.
    Steps.Register(kstp_Classes, QStringLiteral("XML export classes"), &RegisterExchangeXMLClasses);
}
