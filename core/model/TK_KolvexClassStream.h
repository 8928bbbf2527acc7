#pragma once

// STORED FORMAT: the binary class stream of every model object and the identifiers of the
// system's file formats. A change needs a round-trip test.

#include "core/model/TK_KolvexStream.h"

#include <QtCore/QList>

#include <exception>

class TK_Kolvex;

// The binary class stream (the operations are members of TK_Kolvex), little-endian:
//
//   [header]  only when the object implements IKolvexStream with a non-empty identifier:
//             u16 old stream class id, u16 length L, L bytes STM_ID, u8 STM_SVHi, u8 STM_SVLo
//   record    u8 type code 1, u8 ident, u16 class id, i32 child count n, then n child records
//
// A child record is an object record or a property record: u8 type code (2 to 12, the
// property class; see TK_Property.h), u8 ident, the value. Loading reads the records into a
// TK_KolvexLoaded tree and runs the object's schema again, which takes over every value whose
// ident and type it still declares.
//
// Limits of the reader, far above any real file: a child count that cannot fit in the bytes
// left and records nested deeper than KolvexStreamMaxNesting end the load with 1631 "The file
// has an internal error (bad block).", before anything is allocated for them.
constexpr int KolvexStreamMaxNesting = 1000;
// The smallest child record: type code, ident and a one-byte value.
constexpr qint64 KolvexStreamMinChildRecord = 3;

// The object's old stream class id and file identifier: those of its IKolvexStream (found with
// dynamic_cast), else the root class's answer, 0 and EmptyStreamIdentifier. Returns whether
// the object implements the interface.
bool GetKolvexStmIdf(const TK_Kolvex& object, quint16& oldStreamClassId, TSTMIdf& identifier);

// The rule of the file loaders for a failure while an object loads: 1627 (a newer version) and
// 1633 (another file format) pass unchanged, so the user learns what is wrong with the file;
// every other failure is raised again with the line 1631 "The file has an internal error (bad
// block).".
[[noreturn]] void ReraiseClassStreamLoadFailure(const std::exception& e);

// ---------------------------------------------------------------------------------------------
// Identifiers of the system's file formats (both version pairs equal). The classes that own a
// format return its identifier, and its old stream class id where one is listed, from
// GetStmIdf and pass the identifier to CheckStream; the loaders of the previous major version
// check the same identifiers. Formats without an old id write 0 there.

extern const TSTMIdf STMIdf_ProjectObject;                          // "Kolvex20-LOCOBJ" 1.1
extern const TSTMIdf STMIdf_ObjectTypeDefinitions;                  // "Kolvex20-LTPDEF" 2.0
extern const TSTMIdf STMIdf_DictionaryRegistration;                 // "Kolvex20-DICREG" 2.2
extern const TSTMIdf STMIdf_Dictionary;                             // "Kolvex20-DICSTM" 2.2
extern const TSTMIdf STMIdf_InputMaskRegistration;                  // "Kolvex20-MSKREG" 2.2
extern const TSTMIdf STMIdf_InputMask;                              // "Kolvex20-MASK" 5.5
extern const TSTMIdf STMIdf_LayerDescriptionGeneratorConfiguration; // "KOLVEX-UGLCONFIG" 1.1
extern const TSTMIdf STMIdf_FoundationAnalysisConfiguration;        // "KOLVEX-PENDRACONFIG" 3.0
extern const TSTMIdf STMIdf_MeasurementImportConfiguration;         // "KOLVEX-MESIMPORTCFG" 1.0
extern const TSTMIdf STMIdf_GrainSizeConfiguration;                 // "KOLVEX-GRAINCONFIG" 1.0
extern const TSTMIdf STMIdf_MeasurementDescription;                 // "Kolvex20-INVDEF" 2.3
extern const TSTMIdf STMIdf_ComponentLists;                         // "Kolvex20-CompListObj" 2.2
extern const TSTMIdf STMIdf_PreviousDataTypeOptions;                // "Kolvex20-DTOPTIONS" 1.3
extern const TSTMIdf STMIdf_PreviousMeasurementMethods;             // "Kolvex20-Methoden" 1.0
extern const TSTMIdf STMIdf_MeasuredValueExtensions;                // "Kolvex-MESVALEXT" 2.0
extern const TSTMIdf STMIdf_DataSequenceImportFilters;              // "Kolvex-SONFLT" 1.1
extern const TSTMIdf STMIdf_SolutionDesign;                         // "Kolvex-SolutionDesign" 2.0
extern const TSTMIdf STMIdf_Users;                                  // "KOLVEX-USERS" 2.0
extern const TSTMIdf STMIdf_Updates;                                // "KOLVEX-UPDATES" 2.0
extern const TSTMIdf STMIdf_UnitSystem;                             // "KOLVEX-UNITSYSTEM" 1.0
extern const TSTMIdf STMIdf_ObjectConversion;                       // "Kolvex20-ObjectConversion" 2.0
extern const TSTMIdf STMIdf_WebMapConfiguration;                    // "Kolvex20-GoogleMapsConfiguration" 5.0
extern const TSTMIdf STMIdf_XMLTemplateConfiguration;               // "Kolvex20-KolvexXMLTemplateConfiguration" 3.0
extern const TSTMIdf STMIdf_XMLDocumentTemplate;                    // "Kolvex20-KolvexXMLDocumentTemplate" 1.0
extern const TSTMIdf STMIdf_GridUserView;                           // "Kolvex-KolvexCxUserView" 1.0
extern const TSTMIdf STMIdf_MapDocument;                            // "Kolvex20-KolvexEmbeddedGISMap" 4.0
extern const TSTMIdf STMIdf_InterpolationExport;                    // "Kolvex20-InterpolationExport" 2.0
extern const TSTMIdf STMIdf_DeveloperDocumentation;                 // "Kolvex-KolvexDeveloperDocumentation" 1.0
extern const TSTMIdf STMIdf_PaperSizes;                             // "Kolvex-SystemPaperSizes" 1.0
extern const TSTMIdf STMIdf_DynamicMeasurementData;                 // "Kolvex-DynamicMeasurementData" 1.0
extern const TSTMIdf STMIdf_CalculationFormulas;                    // "Kolvex-CalcFormulas" 1.0
extern const TSTMIdf STMIdf_DocumentImportPatterns;                 // "Kolvex-DocumentImportRegExStandards" 1.0
extern const TSTMIdf STMIdf_PreviousLayerDataImportFilters;         // "Kolvex20-IXFLTS" 0.1
extern const TSTMIdf STMIdf_LayerQuery;                             // "Kolvex-KLQOBJECT" 9.0
extern const TSTMIdf STMIdf_PreviousChart;                          // "Kolvex30-Chart" 1.0
extern const TSTMIdf STMIdf_PreviousTimeLine;                       // "Kolvex30-Z-Layout" 1.0
extern const TSTMIdf STMIdf_GraphicDocument;                        // "Kolvex20-CADGRF" 0.17
extern const TSTMIdf STMIdf_GraphicLayout;                          // "Kolvex20-CADSHB" 0.17
extern const TSTMIdf STMIdf_LayoutList;                             // "Kolvex20-LAYLST" 0.17
extern const TSTMIdf STMIdf_SectionScenes;                          // "Kolvex20-SSCENE" 0.17
extern const TSTMIdf STMIdf_SitePlanScenes;                         // "Kolvex20-PSCENE" 0.17
extern const TSTMIdf STMIdf_SignLibrary;                            // "Kolvex20-SGNLIB" 2.2
extern const TSTMIdf STMIdf_SymbolLibrary;                          // "Kolvex20-SYMLIB" 2.0
extern const TSTMIdf STMIdf_UserPalette;                            // "Kolvex-USRPAL" 3.0
extern const TSTMIdf STMIdf_ObjectQuery;                            // "Kolvex30-LOCMESQUERY" 4.0
extern const TSTMIdf STMIdf_DocumentStructure;                      // "Kolvex-ADCSTRUC" 2.0
extern const TSTMIdf STMIdf_PreviousSelection;                      // "Kolvex30-Selection" 1.0

// Old stream class ids (the stream type ids of the previous major version's files).
constexpr quint16 OldStreamID_ProjectObject = 2000;
constexpr quint16 OldStreamID_ObjectTypeDefinitions = 2081;
constexpr quint16 OldStreamID_DictionaryRegistration = 2051;
constexpr quint16 OldStreamID_Dictionary = 2049;
constexpr quint16 OldStreamID_InputMaskRegistration = 2083;
constexpr quint16 OldStreamID_InputMask = 2022;
constexpr quint16 OldStreamID_MeasurementDescription = 2104;
constexpr quint16 OldStreamID_ComponentLists = 2109;
constexpr quint16 OldStreamID_DataSequenceImportFilters = 2008;
constexpr quint16 OldStreamID_LayerQuery = 3627;
constexpr quint16 OldStreamID_GraphicDocument = 3000;
constexpr quint16 OldStreamID_GraphicLayout = 3000;
constexpr quint16 OldStreamID_LayoutList = 3006;
constexpr quint16 OldStreamID_SectionScenes = 3101;
constexpr quint16 OldStreamID_SitePlanScenes = 3109;
constexpr quint16 OldStreamID_SignLibrary = 1607;
constexpr quint16 OldStreamID_SymbolLibrary = 1605;
constexpr quint16 OldStreamID_UserPalette = 1616;
constexpr quint16 OldStreamID_ObjectQuery = 3606;
constexpr quint16 OldStreamID_DocumentStructure = 2094;

// One entry of the catalogue.
struct TKolvexStreamFormat {
    const TSTMIdf* Identifier;
    quint16 OldStreamClassID;   // 0 when the format has none
    const char* Kind;           // what the files hold
};

// The catalogue of the 47 formats above, in this order.
const QList<TKolvexStreamFormat>& KolvexStreamFormats();
