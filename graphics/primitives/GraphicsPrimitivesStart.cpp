/*
 * Ties the graphics primitives into program start and shutdown.
 * RegisterGraphicsPrimitivesStartupSteps hands the other functions to TKStartupSteps as callbacks,
 * mostly in pairs of one that builds and one that frees, and builds nothing itself. The class
 * registration binds stored ids to types, the registries are loaded from the system library
 * folder, and the standard palettes are created along with two callbacks that fill them again. The
 * building and freeing functions for the palettes share g_LanguageHandler, which tells whether the
 * language callback is in place. Freeing runs in the reverse order of building.
 */
#include "graphics/primitives/GraphicsPrimitivesStart.h"

#include "graphics/primitives/Ext_bmp.h"

#include "config/KolvexStartupSteps.h"
#include "core/messages/TK_StringResources.h"
#include "core/model/KolvexProgramPalette.h"
#include "core/model/TK_ClassRegistry.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/KolvexSignServices.h"
#include "graphics/primitives/SGN_SgnReg.h"
#include "graphics/primitives/TK_ACADColors.h"
#include "graphics/primitives/TK_AngleParam.h"
#include "graphics/primitives/TK_Axis.h"
#include "graphics/primitives/TK_BasicSign.h"
#include "graphics/primitives/TK_BasicSymbol.h"
#include "graphics/primitives/TK_BasicSymbols.h"
#include "graphics/primitives/TK_BrushStylePalette.h"
#include "graphics/primitives/TK_ColorPalette.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_FontPalette.h"
#include "graphics/primitives/TK_GraphicSignPalette.h"
#include "graphics/primitives/TK_LinePalette.h"
#include "graphics/primitives/TK_NamedFont.h"
#include "graphics/primitives/TK_NamedGraphicSign.h"
#include "graphics/primitives/TK_NamedLine.h"
#include "graphics/primitives/TK_NamedSymbol.h"
#include "graphics/primitives/TK_SymbolPalette.h"
#include "graphics/primitives/TK_UserPalette.h"
#include "graphics/primitives/TK_GraphicSign.h"
#include "graphics/primitives/TK_GraphicSymbol.h"
#include "graphics/primitives/TK_GrfExport.h"
#include "graphics/primitives/TK_Line.h"
#include "graphics/primitives/TK_NamedBrushStyle.h"
#include "graphics/primitives/TK_NamedColor.h"
#include "graphics/primitives/TK_NamedPenStyle.h"
#include "graphics/primitives/TK_PenStylePalette.h"
#include "graphics/primitives/TK_PolyCurve.h"
#include "graphics/primitives/TK_PolyPoints.h"
#include "graphics/primitives/TK_SegmentDef.h"
#include "graphics/primitives/TK_SignLib.h"
#include "graphics/primitives/TK_SignOutLine.h"
#include "graphics/primitives/TK_SingleSymbol.h"
#include "graphics/primitives/TK_SymbolLib.h"
#include "graphics/primitives/TK_TextOut.h"
#include "graphics/primitives/TK_TranslationType.h"
#include "graphics/primitives/TK_TranslationTypes.h"
#include "graphics/primitives/TK_UserPolyLine.h"
#include "graphics/primitives/TK_UserPenStyleItem.h"
#include "graphics/primitives/TK_UserPenStyleItems.h"
#include "graphics/primitives/TK_WorldPoints3D.h"

namespace GraphicsPrimitivesStart_impl {
namespace {
// CreateGraphicsPalettes adds the handler only while this is negative, and FreeGraphicsPalettes
// puts it back to -1, so the pair can run again.
qint32 g_LanguageHandler = -1;   // the key of the language-changed handler; -1: none
} // namespace
} // namespace GraphicsPrimitivesStart_impl

// Binds each class to the id under which it is written to streams. The ids are plain quint16
// constants, so the compiler accepts a class paired with the wrong one; existing streams would
// then be read as another class. A new class needs its constant in GraphicsClassIDs.h and a line
// here.
void RegisterGraphicsPrimitivesClasses()
{
    RegisterModelClass<TKClass_Line>(LineClassID);
    RegisterModelClass<TKClass_NamedColor>(NamedColorClassID);
    RegisterModelClass<TKClass_ColorPalette>(ColorPaletteClassID);
    RegisterModelClass<TKClass_UserPenStyleItem>(UserPenStyleItemClassID);
    RegisterModelClass<TKClass_UserPenStyleItems>(UserPenStyleItemsClassID);
    RegisterModelClass<TKClass_NamedPenStyle>(NamedPenStyleClassID);
    RegisterModelClass<TKClass_PenStylePalette>(PenStylePaletteClassID);
    RegisterModelClass<TKClass_NamedBrushStyle>(NamedBrushStyleClassID);
    RegisterModelClass<TKClass_BrushStylePalette>(BrushStylePaletteClassID);
    RegisterModelClass<TKClass_Font>(FontClassID);
    RegisterModelClass<TKClass_TextParams>(TextParamsClassID);
    RegisterModelClass<TKClass_TextOut>(TextOutClassID);
    RegisterModelClass<TKClass_TextFrame>(TextFrameClassID);
    RegisterModelClass<TKClass_PolyPoint>(PolyPointClassID);
    RegisterModelClass<TKClass_PolyPoints>(PolyPointsClassID);
    RegisterModelClass<TKClass_PolyCurve>(PolyCurveClassID);
    RegisterModelClass<TKClass_TickLine>(TickLineClassID);
    RegisterModelClass<TKClass_Axis>(AxisClassID);
    RegisterModelClass<TKClass_AxisGraphic>(AxisGraphicClassID);
    RegisterModelClass<TKClass_AngleParam>(AngleParamClassID);
    RegisterModelClass<TKClass_SimpleSegmentDef>(SimpleSegmentDefClassID);
    RegisterModelClass<TKClass_SegmentDef>(SegmentDefClassID);
    RegisterModelClass<TKClass_ColoredSegmentDef>(ColoredSegmentDefClassID);
    // Fill patterns, vector signs and sign libraries.
    RegisterModelClass<TKClass_SingleSign>(SingleSignClassID);
    RegisterModelClass<TKClass_MergedSign>(MergedSignClassID);
    RegisterModelClass<TKClass_SignColors>(SignColorsClassID);
    RegisterModelClass<TKClass_GraphicSign>(GraphicSignClassID);
    RegisterModelClass<TKClass_IntPoint2D>(IntPoint2DClassID);
    RegisterModelClass<TKClass_IntPoints2D>(IntPoints2DClassID);
    RegisterModelClass<TKClass_BasicDrawCommand>(BasicDrawCommandClassID);
    RegisterModelClass<TKClass_BasicDrawCommands>(BasicDrawCommandsClassID);
    RegisterModelClass<TKClass_BasicDrawCommandsSet>(BasicDrawCommandsSetClassID);
    RegisterModelClass<TKClass_BasicSign>(BasicSignClassID);
    RegisterModelClass<TKClass_IntRectangle>(IntRectangleClassID);
    RegisterModelClass<TKClass_BasicSigns>(BasicSignsClassID);
    RegisterModelClass<TKClass_SignLib>(SignLibClassID);
    // Symbols and symbol libraries.
    RegisterModelClass<TKClass_SingleSymbol>(SingleSymbolClassID);
    RegisterModelClass<TKClass_GraphicSymbol>(GraphicSymbolClassID);
    RegisterModelClass<TKClass_BasicSymbol>(BasicSymbolClassID);
    RegisterModelClass<TKClass_BasicSymbols>(BasicSymbolsClassID);
    RegisterModelClass<TKClass_SymbolLib>(SymbolLibClassID);
    // DXF export elements and the DXF colour table.
    RegisterModelClass<TKClass_GrfExpPoint>(GrfExpPointClassID);
    RegisterModelClass<TKClass_GrfExpPoints>(GrfExpPointsClassID);
    RegisterModelClass<TKClass_GrfExpBaseInfo>(GrfExpBaseInfoClassID);
    RegisterModelClass<TKClass_GrfExpOutLine>(GrfExpOutLineClassID);
    RegisterModelClass<TKClass_GrfExpElements>(GrfExpElementsClassID);
    RegisterModelClass<TKClass_GrfExpGroup>(GrfExpGroupClassID);
    RegisterModelClass<TKClass_GrfExpElement>(GrfExpElementClassID);
    RegisterModelClass<TKClass_GrfExpHatch>(GrfExpHatchClassID);
    RegisterModelClass<TKClass_GrfExpText>(GrfExpTextClassID);
    RegisterModelClass<TKClass_ACADColor>(ACADColorClassID);
    RegisterModelClass<TKClass_ACADColors>(ACADColorsClassID);
    // GraphicsClassIDs.h lists the ids of the next two classes among the owner classes, most of
    // which belong to libraries above this one. These two are registered here.
    RegisterModelClass<TKClass_SignOutLine>(SignOutLineClassID);
    RegisterModelClass<TKClass_UserPolyLine>(UserPolyLineClassID);
    RegisterModelClass<TKClass_TranslationType>(TranslationTypeClassID);
    RegisterModelClass<TKClass_TranslationTypes>(TranslationTypesClassID);
    // User palettes.
    RegisterModelClass<TKClass_NamedGraphicSign>(NamedGraphicSignClassID);
    RegisterModelClass<TKClass_GraphicSignPalette>(GraphicSignPaletteClassID);
    RegisterModelClass<TKClass_UserPalette>(UserPaletteClassID);
    RegisterModelClass<TKClass_NamedLine>(NamedLineClassID);
    RegisterModelClass<TKClass_LinePalette>(LinePaletteClassID);
    RegisterModelClass<TKClass_NamedFont>(NamedFontClassID);
    RegisterModelClass<TKClass_FontPalette>(FontPaletteClassID);
    RegisterModelClass<TKClass_NamedSymbol>(NamedSymbolClassID);
    RegisterModelClass<TKClass_SymbolPalette>(SymbolPaletteClassID);
    // Points in world coordinates and their list, which are not part of the user palettes above.
    RegisterModelClass<TKClass_WorldPoint3D>(WorldPoint3DClassID);
    RegisterModelClass<TKClass_WorldPoints3D>(WorldPoints3DClassID);
}

// The first three registries take the system library folder, while the user palettes are set up
// without it. A registry added here needs its counterpart at the mirrored position in
// FreeGraphicRegistries.
void LoadGraphicRegistries(const QString& SyslibFolder)
{
    CreateSymbolRegistry(SyslibFolder);
    InitSignRegistry(SyslibFolder);
    InitACADColors(SyslibFolder);
    InitUserPalettes();
}

// Undoes LoadGraphicRegistries from the last step to the first, so that what was set up later is
// gone before anything that was there when it was built.
void FreeGraphicRegistries()
{
    FreeUserPalettes();
    FreeACADColors();
    FreeSignRegistry();
    FreeSymbolRegistry();
}

// Serves both as the language-changed handler and as the standard palettes callback, so it runs
// while the palettes already exist and the three functions must bear repeated calls. Unlike
// CreateGraphicsPalettes it neither installs the program colour palette nor touches the callbacks.
void InitGraphicsStandardPalettes()
{
    InitStandardColors();
    InitStandardPenStyles();
    InitStandardBrushStyles();
}

void CreateGraphicsPalettes()
{
    using namespace GraphicsPrimitivesStart_impl;
    InitStandardColors();
    // The colours must be initialised before this line, because StandardColors is handed over here
    // as the palette of the whole program.
    InstallKolvexProgramColorPalette(StandardColors());
    InitStandardPenStyles();
    InitStandardBrushStyles();
    // A second call without FreeGraphicsPalettes in between keeps the first key. Adding the
    // handler again would overwrite that key, and the earlier registration could no longer be
    // removed.
    if (g_LanguageHandler < 0)
        g_LanguageHandler = AddLanguageChangedHandler(&InitGraphicsStandardPalettes);
    // The same function is installed a second time under another trigger, so that a request to set
    // up the standard palettes reaches this library through a callback.
    InstallKolvexStandardPalettesInit(&InitGraphicsStandardPalettes);
}

// Takes back both callbacks before it frees the palettes. In the other order a language change or
// a request for the standard palettes could still call InitGraphicsStandardPalettes during or
// after the freeing.
void FreeGraphicsPalettes()
{
    using namespace GraphicsPrimitivesStart_impl;
    // The empty value replaces the callback set by CreateGraphicsPalettes.
    InstallKolvexStandardPalettesInit({});
    // Without a preceding CreateGraphicsPalettes, or on a second call, the key is -1 and there is
    // no handler to remove.
    if (g_LanguageHandler >= 0) {
        RemoveLanguageChangedHandler(g_LanguageHandler);
        g_LanguageHandler = -1;
    }
    // Brush styles, pen styles and colours go in the reverse of the order in which they were
    // created.
    FreeStandardBrushStyles();
    FreeStandardPenStyles();
    FreeStandardColors();
}

// Only function addresses are passed on, so nothing is created or loaded during this call.
void RegisterGraphicsPrimitivesStartupSteps(TKStartupSteps& Steps)
{
    // Class registration is given without a function to undo it, whereas the sign services on the
    // next line come with their uninstall function.
    Steps.Register(kstp_Classes, QStringLiteral("graphics primitive classes"), &RegisterGraphicsPrimitivesClasses);
    Steps.Register(kstp_Services, QStringLiteral("sign and translation-type services"), &InstallKolvexSignServices,
                   &UninstallKolvexSignServices);
    Steps.SetRootObjectSlot(kros_TranslationTypes, {&CreateTranslationTypes, &FreeTranslationTypes});
    // The creating function comes first and the freeing one second. Both have the same signature
    // here, so the compiler would not notice if they were exchanged.
    Steps.SetRootObjectSlot(kros_Palettes, {&CreateGraphicsPalettes, &FreeGraphicsPalettes});
    // The registries have a slot of their own because LoadGraphicRegistries needs the folder as an
    // argument, which the palette functions do not.
    Steps.SetSystemFileSlot(ksfs_GraphicRegistries, {&LoadGraphicRegistries, &FreeGraphicRegistries});
    Steps.SetUnitStartSlot(kuss_PictureClasses, &RegisterPictureClasses);
}
