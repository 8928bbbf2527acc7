#pragma once

// STORED FORMAT: class ids of the class-id table (config/data/ClassIDs.tsv), written into every
// class stream. A change needs a round-trip test.

#include <QtCore/QtGlobal>

constexpr quint16 ReportPluginClassID = 163;
constexpr quint16 ReportPluginsClassID = 443;
