#pragma once

// STORED FORMAT: class ids of the class-id table (config/data/ClassIDs.tsv) and the idents of
// the single query's schema that the query parts read, written into every class stream. A
// change needs a round-trip test.

#include <QtCore/QtGlobal>

// The condition tree.
constexpr quint16 KQAndClassID = 409;
constexpr quint16 KQAndsClassID = 410;
constexpr quint16 KQOrClassID = 411;
constexpr quint16 KQWhereClassID = 412;
// The single query and the lists of single queries. The lists find the single query through
// the class registry. The object query's id is KQQueryClassID of db/project/PJ_Services.h.
constexpr quint16 KQSingleQueryClassID = 413;
constexpr quint16 KQSingleQueriesClassID = 414;
constexpr quint16 KQQueriesClassID = 415;
// Tables, displayed fields, sort entries, templates and map-layer result fields.
constexpr quint16 KQTableClassID = 417;
constexpr quint16 KQTablesClassID = 418;
constexpr quint16 KQVisualClassID = 419;
constexpr quint16 KQVisualsClassID = 420;
constexpr quint16 KQTemplateDefClassID = 424;
constexpr quint16 KQTemplateJoinClassID = 426;
constexpr quint16 KQTemplateDestFieldsClassID = 427;
constexpr quint16 KQTemplateWhereFieldsClassID = 428;
constexpr quint16 KQUserSQLClassID = 429;
constexpr quint16 KQOrderClassID = 483;
constexpr quint16 KQOrdersClassID = 484;
constexpr quint16 KQResultFieldClassID = 574;
constexpr quint16 KQResultFieldsClassID = 575;
// The configuration of an object query.
constexpr quint16 KQConfigClassID = 423;
constexpr quint16 KQConfigSysExecuteClassID = 430;
constexpr quint16 KQConfigKOMClassID = 571;
// The system queries of the configuration.
constexpr quint16 KQSystemQueryClassID = 1254;
constexpr quint16 KQSystemQueriesClassID = 1255;
// Selectors, pre-selections and the named pre-selections of an object query.
constexpr quint16 SelectorClassID = 339;
constexpr quint16 SelectorsClassID = 340;
constexpr quint16 PreSelectionClassID = 341;
constexpr quint16 PreSelectionsClassID = 425;
// The post-selection of sample columns, reports and charts.
constexpr quint16 TableSelectionClassID = 338;
// The map-layer settings of an object query and their object commands.
constexpr quint16 EGIS_ObjectMethodClassID = 688;
constexpr quint16 EGIS_SingleObjectMethodsClassID = 689;
constexpr quint16 EGIS_MultiObjectMethodsClassID = 690;
constexpr quint16 EGIS_LayerConfigClassID = 770;

// What the parts read of the single query above them: its name (string), its condition tree
// (child) and the reading of the tree (byte, boolean).
constexpr quint8 KQSingleQueryPropQueryName = 1;
constexpr quint8 KQSingleQueryObjWhere = 5;
constexpr quint8 KQSingleQueryPropAndTree = 12;
