#pragma once

// STORED FORMAT: class ids of the class-id table (config/data/ClassIDs.tsv), written into every
// class stream. A change needs a round-trip test.

#include <QtCore/QtGlobal>

// The classes of this library.
constexpr quint16 LineClassID = 104;
constexpr quint16 FontClassID = 107;
constexpr quint16 TextParamsClassID = 165;
constexpr quint16 TextOutClassID = 191;
constexpr quint16 TextFrameClassID = 727;
constexpr quint16 TickLineClassID = 105;
constexpr quint16 PolyPointClassID = 113;
constexpr quint16 PolyPointsClassID = 114;
constexpr quint16 AxisClassID = 118;
constexpr quint16 AxisGraphicClassID = 119;
constexpr quint16 NamedColorClassID = 286;
constexpr quint16 ColorPaletteClassID = 287;
constexpr quint16 UserPenStyleItemClassID = 979;
constexpr quint16 UserPenStyleItemsClassID = 980;
constexpr quint16 NamedPenStyleClassID = 981;
constexpr quint16 PenStylePaletteClassID = 982;
constexpr quint16 NamedBrushStyleClassID = 983;
constexpr quint16 BrushStylePaletteClassID = 984;
constexpr quint16 PolyCurveClassID = 647;
constexpr quint16 AngleParamClassID = 1018;
constexpr quint16 SimpleSegmentDefClassID = 1019;
constexpr quint16 SegmentDefClassID = 1020;
constexpr quint16 ColoredSegmentDefClassID = 1022;
// Points in world coordinates and their list.
constexpr quint16 WorldPoint3DClassID = 344;
constexpr quint16 WorldPoints3DClassID = 345;
// Fill patterns, vector signs and sign libraries.
constexpr quint16 SingleSignClassID = 100;
constexpr quint16 MergedSignClassID = 101;
constexpr quint16 SignColorsClassID = 102;
constexpr quint16 GraphicSignClassID = 103;
constexpr quint16 IntPoint2DClassID = 784;
constexpr quint16 IntPoints2DClassID = 785;
constexpr quint16 BasicDrawCommandClassID = 947;
constexpr quint16 BasicDrawCommandsClassID = 948;
constexpr quint16 BasicDrawCommandsSetClassID = 972;
constexpr quint16 BasicSignClassID = 973;
constexpr quint16 IntRectangleClassID = 974;
constexpr quint16 BasicSignsClassID = 975;
constexpr quint16 SignLibClassID = 976;
// Symbols and symbol libraries.
constexpr quint16 SingleSymbolClassID = 143;
constexpr quint16 GraphicSymbolClassID = 144;
constexpr quint16 BasicSymbolClassID = 949;
constexpr quint16 BasicSymbolsClassID = 950;
constexpr quint16 SymbolLibClassID = 971;
constexpr quint16 UserSymbolClassID = 648;
// DXF export elements and the DXF colour table.
constexpr quint16 GrfExpPointClassID = 149;
constexpr quint16 GrfExpPointsClassID = 150;
constexpr quint16 GrfExpBaseInfoClassID = 151;
constexpr quint16 GrfExpOutLineClassID = 152;
constexpr quint16 GrfExpElementsClassID = 153;
constexpr quint16 GrfExpGroupClassID = 154;
constexpr quint16 GrfExpElementClassID = 155;
constexpr quint16 GrfExpHatchClassID = 160;
constexpr quint16 GrfExpTextClassID = 167;
constexpr quint16 ACADColorClassID = 985;
constexpr quint16 ACADColorsClassID = 986;

// Owner classes of the graphics whose rules the classes here follow (display names, images,
// collection limits). Most belong to the libraries above this one: the rules ask for them by id
// (HasAsParent), so that they apply as soon as the owner class is registered.
constexpr quint16 SignOutLineClassID = 106;
constexpr quint16 DataSeqGridClassID = 133;
constexpr quint16 DataSeqGridLinesClassID = 142;
constexpr quint16 LogTableClassID = 175;
constexpr quint16 LayerBordersClassID = 184;
constexpr quint16 OutLineClassID = 190;
constexpr quint16 SubLayersBISWENLinesClassID = 238;
constexpr quint16 ReportLayoutClassID = 246;
constexpr quint16 SampleTableClassID = 256;
constexpr quint16 SampleGraphicOptionsClassID = 258;
constexpr quint16 WellTextClassID = 270;
constexpr quint16 GWaterGraphicOptionsClassID = 275;
constexpr quint16 KDChartTemplateClassID = 309;
constexpr quint16 KReportHeaderClassID = 486;
constexpr quint16 KDChartLineConnectionClassID = 585;
constexpr quint16 SubLayersK1InterbeddingLinesClassID = 607;
constexpr quint16 KDChartTemplateSingleChartsClassID = 679;
constexpr quint16 ScaleParamsClassID = 108;
constexpr quint16 DepthAxisClassID = 122;
constexpr quint16 ValueAxisClassID = 125;
constexpr quint16 DataSeqSerieClassID = 131;
constexpr quint16 DepthScaleGraphicClassID = 226;
constexpr quint16 UserPolyLineClassID = 403;
// The translation types.
constexpr quint16 TranslationTypeClassID = 932;
constexpr quint16 TranslationTypesClassID = 933;
// User palettes and their named entries.
constexpr quint16 NamedGraphicSignClassID = 283;
constexpr quint16 GraphicSignPaletteClassID = 284;
constexpr quint16 UserPaletteClassID = 285;
constexpr quint16 NamedLineClassID = 288;
constexpr quint16 LinePaletteClassID = 289;
constexpr quint16 NamedFontClassID = 290;
constexpr quint16 FontPaletteClassID = 291;
constexpr quint16 NamedSymbolClassID = 292;
constexpr quint16 SymbolPaletteClassID = 293;
constexpr quint16 KDChartCircleClassID = 1152;
// Owners of the fill-pattern rules.
constexpr quint16 LogLayerSingleQueryClassID = 189;
constexpr quint16 ReportGrainConfigAClassID = 716;
constexpr quint16 ReportGrainConfigFClassID = 725;
constexpr quint16 SVQ_LayerClassID = 757;
constexpr quint16 SVQ_PaketClassID = 762;
constexpr quint16 SVQ_FolgeClassID = 768;

// Owners whose rules the font and the text output follow (editor frames, display names, the
// clipboard's text element, the frame-info handler).
constexpr quint16 GraphicElementarClassID = 110;
constexpr quint16 DrawTextClassID = 166;
constexpr quint16 LogTextClassID = 180;
constexpr quint16 DrawVarTextClassID = 209;
constexpr quint16 SectionSceneClassID = 221;
constexpr quint16 SitePlanSceneClassID = 296;
constexpr quint16 SitePlanClassID = 299;
constexpr quint16 KDChartPointLabelClassID = 337;
constexpr quint16 KReportCellDesignClassID = 371;
constexpr quint16 KDTimeAxisTextClassID = 388;
constexpr quint16 UserTextClassID = 407;
constexpr quint16 ReportLaborLineTextClassID = 506;
constexpr quint16 ReportFooterLineClassID = 912;
