#pragma once

// STORED FORMAT: class ids of the class-id table (config/data/ClassIDs.tsv), written into every
// class stream. A change needs a round-trip test.

#include "config/KolvexPendraActions.h"              // GraphicDocumentClassID
#include "graphics/primitives/GraphicsClassIDs.h"   // ScaleParamsClassID, GraphicElementarClassID

#include <QtCore/QtGlobal>

// The classes of this library besides those the graphics primitives already name: the scale
// parameters (ScaleParamsClassID, 108) and the element base (GraphicElementarClassID, 110).
constexpr quint16 GraphicBasicClassID = 109;
constexpr quint16 GraphicObjectsClassID = 116;
constexpr quint16 ScaleParamsAngleClassID = 999;

// The graphic group, whose data operations the element base asks (IKolvexGraphicGroupData),
// and the single- and multi-object frames derived from it.
constexpr quint16 GraphicGroupClassID = 117;
constexpr quint16 SObjectFrameClassID = 137;
constexpr quint16 MObjectFrameClassID = 321;

// The page with its paper, projection, display units and zoom views.
constexpr quint16 PageParamsClassID = 168;
constexpr quint16 ProjectionParamsClassID = 169;
constexpr quint16 ProjectionUnitClassID = 170;
constexpr quint16 ProjectionUnitsClassID = 171;
constexpr quint16 GraphicPageClassID = 172;
constexpr quint16 PageViewClassID = 280;
constexpr quint16 PageViewsClassID = 281;

// The drawing layers.
constexpr quint16 LayerClassID = 156;
constexpr quint16 LayersClassID = 157;
constexpr quint16 GraphicLayersClassID = 158;
// The DXF writer.
constexpr quint16 GraphicIOClassID = 159;

// Element attributes, data-source links and loaded objects.
constexpr quint16 ObjectTypeDescriptionClassID = 346;
constexpr quint16 GraphicObjectLinkClassID = 390;
constexpr quint16 GraphicAttributesClassID = 509;
constexpr quint16 GraphicElementAttributesClassID = 510;
constexpr quint16 LoadedKolvexObjectClassID = 1002;
constexpr quint16 LoadedKolvexObjectsClassID = 1003;

// The graphic document itself (GraphicDocumentClassID, 135, of config/KolvexPendraActions.h) and
// the element classes whose objects the configuration classes ask for by id: the picture
// element, the variable picture element, the variable text (DrawVarTextClassID, 209, of the
// graphics primitives) and the time-line axis.
constexpr quint16 DrawPictureClassID = 148;
constexpr quint16 DrawVarPictureClassID = 212;
constexpr quint16 TimeLineAxisClassID = 384;

// The rectangle, circle, ellipse and symbol elements (the text element, DrawTextClassID, 166, is
// named by the graphics primitives) and the quick-view setting of texts.
constexpr quint16 DrawRectangleClassID = 111;
constexpr quint16 DrawSymbolClassID = 145;
constexpr quint16 DrawEllipseClassID = 146;
constexpr quint16 DrawCircleClassID = 161;
constexpr quint16 QVCTextSelElementClassID = 499;
// The quick-view setting of the variable texts' printed page numbers.
constexpr quint16 QVCPrintPageStartNumberClassID = 491;

// The line and polyline elements (the line's outline settings, OutLineClassID, 190, are named by
// the graphics primitives).
constexpr quint16 DrawLineClassID = 112;
constexpr quint16 DrawPolyLineClassID = 115;

// Quick-view settings and the quick-view configuration of a layout.
constexpr quint16 QVConfigsClassID = 437;
constexpr quint16 GraphicQVClassClassID = 444;
constexpr quint16 GraphicQVClassesClassID = 445;
constexpr quint16 GraphicQVConfigClassID = 446;
constexpr quint16 QVCElementarClassID = 481;
constexpr quint16 QVCSelectionSelElementClassID = 500;

// Web, portal and layout-overview configuration.
constexpr quint16 KLGraphicWebConfigClassID = 508;
constexpr quint16 KLGraphicPortalConfigClassID = 518;
constexpr quint16 GraphicExtConfigClassID = 519;
constexpr quint16 KLTextRenderOptionsClassID = 887;
constexpr quint16 GraphicLayoutOverviewConfigClassID = 1148;

// The picture model.
constexpr quint16 PictureClassID = 147;
constexpr quint16 PictureDataSourceClassID = 203;
constexpr quint16 PictureDrawOptionsClassID = 204;
constexpr quint16 PictureCreateFromURLClassID = 742;
constexpr quint16 PictureEffectColoringClassID = 847;
constexpr quint16 PictureEffectsClassID = 894;
constexpr quint16 PictureEffectShadowClassID = 895;
constexpr quint16 PictureEffectVignetteClassID = 896;
constexpr quint16 PictureEffectTransparencyClassID = 1167;

// Web-portal links.
constexpr quint16 KLQueryParamClassID = 494;
constexpr quint16 KLQueryParamsClassID = 495;
constexpr quint16 KLQueryClassID = 496;
constexpr quint16 KLGetPortalPageClassID = 497;
constexpr quint16 KLLinkClassID = 498;
constexpr quint16 KLGoToPageClassID = 507;
constexpr quint16 KLGetPortalReportClassID = 521;
constexpr quint16 KLQLSettingParamClassID = 522;
constexpr quint16 KLQLSettingParamsClassID = 523;
constexpr quint16 KLQLSettingClassID = 524;
constexpr quint16 KLQLSettingsClassID = 525;
constexpr quint16 KLConditionLinkClassID = 572;
constexpr quint16 KLConditionLinksClassID = 573;
constexpr quint16 KLLinkParamsClassID = 583;
constexpr quint16 KLGoToURLClassID = 584;
constexpr quint16 KLObjectIDClassID = 610;
constexpr quint16 KLObjectIDsClassID = 611;
constexpr quint16 KLQueriesClassID = 612;
constexpr quint16 KLShowDocumentClassID = 862;
constexpr quint16 KLPortalLinkClassID = 877;
constexpr quint16 KLGetPortalDataClassID = 998;

// The image map of a served page.
constexpr quint16 LinkMapItemClassID = 885;
constexpr quint16 LinkMapItemsClassID = 886;

// Report columns and the report's editor nodes (the cell design, 371, is the primitives').
constexpr quint16 ReportColParamsClassID = 242;
constexpr quint16 KReportCellDesignsClassID = 396;
constexpr quint16 ReportLineOptionsClassID = 997;
constexpr quint16 ReportColHeaderTextClassID = 1154;

// The graphic document's sub-objects of the sections and site plans (their classes belong to
// the sections library; until it registers them, a document keeps their records unchanged,
// TK_KolvexKept), and the layout lists a document can lie in.
constexpr quint16 SectionClassID = 223;
constexpr quint16 SectionsClassID = 343;
constexpr quint16 SiteplansClassID = 792;
constexpr quint16 LayoutCollectionClassID = 201;
constexpr quint16 LayoutListClassID = 202;
// The rest of the layout-list model.
constexpr quint16 LayoutListPictureClassID = 205;
constexpr quint16 LayoutListPicturesClassID = 206;
constexpr quint16 NamedIDListClassID = 208;
constexpr quint16 LayoutGroupsClassID = 210;
constexpr quint16 LayoutReportsClassID = 211;
constexpr quint16 LayoutGroupClassID = 213;
constexpr quint16 LayoutReportClassID = 214;
constexpr quint16 LayoutListsClassID = 438;

// The legend model and the symbol item that data sequences share with it.
constexpr quint16 LegendItemStructureClassID = 470;
constexpr quint16 LegendOptionsClassID = 471;
constexpr quint16 GraphicLegendClassID = 472;
constexpr quint16 LegendSymbolsClassID = 473;
constexpr quint16 LegendItemClassID = 474;
constexpr quint16 LegendItemsClassID = 475;
constexpr quint16 DataSeqSymbolClassID = 231;
// The data-type edit element and the legend element.
constexpr quint16 DrawEditDataTypeClassID = 815;
constexpr quint16 DrawGraphicLegendClassID = 485;
