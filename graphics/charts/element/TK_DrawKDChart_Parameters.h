#pragma once

// The tables behind the parameter trees and tab lists of the chart element: the classes of the
// edited objects it answers for, and the macro nodes it offers.

#include <QtCore/QtGlobal>

#include <span>

// The class ids of the objects the chart element fills trees and lists for (tested with
// IsClassType, so derived classes count).
namespace KDChartEditedClass {
constexpr quint16 KDChartDataSource = 315;
constexpr quint16 KDChartParameter = 316;
constexpr quint16 KDChartPointLabel = 337;
constexpr quint16 TableSelection = 338;
constexpr quint16 Selector = 339;
constexpr quint16 DiagParam = 360;
constexpr quint16 KDTimeLineDataSource = 380;
constexpr quint16 KDTimeLineSpecial = 392;
constexpr quint16 QVC_TimeLineStartRelative = 448;
constexpr quint16 QVC_TimeLineAxisRange = 476;
constexpr quint16 QVC_XAxisParam = 479;
constexpr quint16 QVC_YAxisParam = 480;
constexpr quint16 QVC_TimeLineLeftAxisParam = 482;
constexpr quint16 LegendMacro = 487;
constexpr quint16 QVC_TimeLineRightAxisParam = 489;
constexpr quint16 KLQueryParam = 494;
constexpr quint16 KLQuery = 496;
constexpr quint16 KLGetPortalPage = 497;
constexpr quint16 KLLink = 498;
constexpr quint16 QVC_SelectionSelElement = 500;
constexpr quint16 KLGetPortalReport = 521;
constexpr quint16 KLQLSettingParam = 522;
constexpr quint16 KLQLSetting = 524;
constexpr quint16 KLGoToURL = 584;
constexpr quint16 KDChartLineConnection = 585;
constexpr quint16 QVC_XAxisRange = 594;
constexpr quint16 QVC_YAxisRange = 595;
constexpr quint16 SingleChartParam = 667;
constexpr quint16 QVC_TimeLine_Wizzard = 680;
constexpr quint16 ExtValueAxisRange = 740;
constexpr quint16 KLShowDocument = 862;
constexpr quint16 SchoellerChartParam = 899;
constexpr quint16 KDChartXYSeriesParameters = 910;
constexpr quint16 KLGetPortalData = 998;
constexpr quint16 AngleParam = 1018;
constexpr quint16 ValueParam = 1021;
constexpr quint16 QVC_XAxisScale = 1059;
constexpr quint16 QVC_YAxisScale = 1060;
constexpr quint16 KDTimeLineRegression = 1127;
constexpr quint16 KDChartAxisCircle = 1151;
constexpr quint16 QVC_TimeLineYAxisScaleLeft = 1251;
constexpr quint16 QVC_TimeLineYAxisScaleRight = 1252;
constexpr quint16 QVC_TimeLineTimeAxisScale = 1253;
} // namespace KDChartEditedClass

// One of those classes: its id and the name of its class.
struct TKDChartEditedClassRow {
    quint16 ClassID;
    const char* ClassName;
};
// All of them, by id.
std::span<const TKDChartEditedClassRow> KDChartEditedClasses();

// A macro node of the parameter trees: the macro as descriptor, the caption one message text or
// two joined by a blank (Second 0 for one).
struct TKDChartMacroNode {
    const char* Macro;
    quint16 First;
    quint16 Second;
};
// The node sets, each shown below a node "CALCPARS" captioned "Series parameter".
std::span<const TKDChartMacroNode> KDChartFixedLineMacros();
std::span<const TKDChartMacroNode> KDChartShortXYMacros();
std::span<const TKDChartMacroNode> KDChartFullXYMacros();
std::span<const TKDChartMacroNode> KDChartGrainMacros();
