#pragma once

// STORED FORMAT: class ids of the class-id table (config/data/ClassIDs.tsv), written into every
// class stream of XML templates. A change needs a round-trip test.

#include <QtCore/QtGlobal>

// The sub-items of transformation items.
constexpr quint16 XMLTransformItemTableClassID = 651;
constexpr quint16 XMLTransformItemSingleLayerQueryClassID = 652;
constexpr quint16 XMLTransformItemSingleLayerQuerysClassID = 653;
constexpr quint16 XMLTransformItemSLQClassID = 654;
constexpr quint16 XMLTransformItemMacroClassID = 655;
constexpr quint16 XMLTransformItemColorSEP3ClassID = 658;
constexpr quint16 XMLTransformItemSimpleClassID = 678;
constexpr quint16 XMLTransformItemCoordClassID = 1029;
constexpr quint16 XMLTransformItemGeneseSEP3ClassID = 1123;
constexpr quint16 XMLTransformItemWKTCoordsClassID = 1124;
constexpr quint16 XMLTransformItemTreeMatchClassID = 1125;

// The transformation item, the translation lists and the code-list database.
constexpr quint16 XMLTransformItemClassID = 672;
constexpr quint16 XMLTransformNodeClassID = 670;
constexpr quint16 XMLTransformNodesClassID = 671;
constexpr quint16 XMLKeyListConfigClassID = 1025;

// The node tree of a template.
constexpr quint16 XMLAttributeClassID = 673;
constexpr quint16 XMLAttributesClassID = 674;
constexpr quint16 XMLNodeClassID = 675;
constexpr quint16 XMLNodesClassID = 676;

// The templates, their configuration and the errors of a run.
constexpr quint16 XMLDocumentsClassID = 656;
constexpr quint16 XMLTemplateConfigClassID = 657;
constexpr quint16 XMLDocumentClassID = 677;
constexpr quint16 XMLExportErrorClassID = 1034;
constexpr quint16 XMLExportErrorListClassID = 1035;

// The options of an export, kept in the per-user settings.
constexpr quint16 XMLExportOptionsFileClassID = 1205;
constexpr quint16 XMLExportOptionsDBClassID = 1206;
constexpr quint16 XMLExportTargetOptionsClassID = 1207;
constexpr quint16 XMLExportLogOptionsClassID = 1208;
constexpr quint16 XMLExportOptionsClassID = 1209;
