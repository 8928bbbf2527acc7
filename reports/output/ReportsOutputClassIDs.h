#pragma once

// STORED FORMAT: class ids of the class-id table (config/data/ClassIDs.tsv), written into every
// class stream. A change needs a round-trip test.

#include <QtCore/QtGlobal>

constexpr quint16 ReportPluginClassID = 163;
constexpr quint16 ReportPluginsClassID = 443;
constexpr quint16 KolvexOpenDocumentTextClassID = 1044;
constexpr quint16 ODTChangeProtocolsClassID = 1045;
constexpr quint16 ODTChangeProtocolClassID = 1046;
