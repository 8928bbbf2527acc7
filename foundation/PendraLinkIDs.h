#pragma once

// STORED FORMAT: the class ids below are written into the link configuration file and into the
// class data of the link's project objects. A change needs a round-trip test.

#include "config/KolvexPendraActions.h"
#include "config/KolvexPendraUnitCatalog.h"

#include <QtCore/QString>

// The stored class ids of the foundation-analysis link; the configuration (793), the analysis
// (800), the norm (796), its ground-model part (623) and ground behaviour (794), the foundation
// entry (989) and the action (810) are declared by the configuration library.
constexpr quint16 PendraFoundationTypeClassID = 624;
constexpr quint16 PendraFoundationTypesClassID = 625;
constexpr quint16 PendraFoundationClassClassID = 626;
constexpr quint16 PendraFoundationClassesClassID = 665;
constexpr quint16 PendraAnalyseFDClassID = 681;
constexpr quint16 PendraAnalyseGMGBehavioursClassID = 795;
constexpr quint16 PendraAnalyseNormsClassID = 797;
constexpr quint16 PendraAnalyseModelClassID = 798;
constexpr quint16 PendraAnalyseModelsClassID = 799;
constexpr quint16 PendraAnalysesClassID = 801;
constexpr quint16 PendraOGroundUnitClassID = 802;
constexpr quint16 PendraOGroundUnitsClassID = 803;
constexpr quint16 PendraOGroundMassClassID = 804;
constexpr quint16 PendraOAnalyseClassID = 806;
constexpr quint16 PendraOAnalysesClassID = 807;
constexpr quint16 PendraOModelNormClassID = 808;
constexpr quint16 PendraOModelNormsClassID = 809;
constexpr quint16 PendraOAnalyseExecuteClassID = 811;
constexpr quint16 PendraOActionsClassID = 813;
constexpr quint16 PendraParameterTranslationClassID = 977;
constexpr quint16 PendraParameterTranslationsClassID = 978;
constexpr quint16 PendraUnitClassID = 991;
constexpr quint16 PendraUnitsClassID = 992;
constexpr quint16 PendraUnitConfigClassID = 993;
constexpr quint16 PendraUnitSystemClassID = 994;
constexpr quint16 PendraUnitSystemsClassID = 995;
constexpr quint16 PendraOCoordinatesClassID = 1069;
constexpr quint16 PendraAnalyseExeResultTypeClassID = 1091;
constexpr quint16 PendraAnalyseExeResultTypesClassID = 1092;
constexpr quint16 PendraOAnalyseExeResultClassID = 1093;
constexpr quint16 PendraOAnalyseExeResultsClassID = 1094;

// The unit system of ground models, actions and runs when nothing else is chosen.
inline const QString PendraDefaultUnitSystemGUID = QStringLiteral("{023F5472-502D-4222-B303-084E59527B23}");

// Two GUID texts name the same item, ignoring letter case (the lookups that say so; collection
// lookups compare exactly).
inline bool PendraSameGUIDText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
