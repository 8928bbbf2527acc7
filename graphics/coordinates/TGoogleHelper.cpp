/*
 * Builds the web-map page and its marker lines, and turns project coordinates into degrees.
 * PrepareGoogleMapHTML loads a fresh configuration, writes the marker icon to a temporary file and
 * fills the template; GetLocationHtmlFragment then supplies one script line per object. The
 * configuration is kept between calls, so MaxConfiguredCount answers from the one loaded last.
 * ChooseEPSGForMap supplies the code that CoordToGeoCS takes, with 0 standing for a cancelled
 * choice in both.
 */
#include "graphics/coordinates/TGoogleHelper.h"

#include "core/collections/KolvexRegistry.h"
#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "core/util/TextConversions.h"
#include "core/util/TextUtils.h"
#include "graphics/coordinates/TEGISFormatConverter.h"
#include "graphics/coordinates/TK_GoogleConfiguration.h"

#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

#include <cmath>

namespace TGoogleHelper_impl {
namespace {

constexpr quint16 kMsgNoNumber = 13901;

// The first occurrence, found without regard to case.
QString replaceFirstNoCase(const QString& Text, const QString& Macro, const QString& Value)
{
    const qsizetype at = Text.indexOf(Macro, 0, Qt::CaseInsensitive);
    if (at < 0)
        return Text;
    QString result = Text;
    result.replace(at, Macro.size(), Value);
    return result;
}

// The number goes into the script without quotes, so the text must match as a whole: "-7.25" and
// "1e3" pass, while "7,25", "+7", ".5" and an empty text raise. The trimmed text is returned as
// typed, without a conversion that could round it.
QString checkedNumber(const QString& Text)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?$"));
    const QString text = Text.trimmed();
    if (!number.match(text).hasMatch())
        throw EKolvexError::CreateResFmt(kMsgNoNumber, {Text});
    return text;
}

} // namespace
} // namespace TGoogleHelper_impl

qint32 ChooseEPSGForMap()
{
    const bool show = ReadSystemRegistryBool(GoogleMapsRegistryKey, QString(), QStringLiteral("ShowCSDialog"), true);
    const qint32 stored =
        ReadSystemRegistryInteger(GoogleMapsRegistryKey, QString(), QStringLiteral("EPSGCode"), 31467);
    if (!show)
        return stored;
    TKEPSGForMapArguments arguments;
    arguments.Code = stored;
    arguments.EasyMode = ReadSystemRegistryBool(GoogleMapsRegistryKey, QString(), QStringLiteral("EasyMode"), true);
    if (ShowKolvexDialog(kdlg_EPSGForMap, arguments) != mrOk)
        return 0;
    WriteSystemRegistryBool(GoogleMapsRegistryKey, QString(), QStringLiteral("ShowCSDialog"), !arguments.DoNotShowAgain);
    WriteSystemRegistryInteger(GoogleMapsRegistryKey, QString(), QStringLiteral("EPSGCode"), arguments.Code);
    WriteSystemRegistryBool(GoogleMapsRegistryKey, QString(), QStringLiteral("EasyMode"), arguments.EasyMode);
    return arguments.Code;
}

// HTML encoding comes first because the script engine undoes its escapes before the page
// interprets the text as HTML. A single pass over the characters keeps the added backslashes from
// being escaped again.
QString GoogleScriptText(const QString& Text)
{
    const QString encoded = EncodeHTMLEntities(Text);
    QString result;
    result.reserve(encoded.size());
    for (const QChar c : encoded) {
        if (c == u'\\')
            result += QStringLiteral("\\\\");
        else if (c == u'\'')
            result += QStringLiteral("\\'");
        else if (c == u'\n')
            result += QStringLiteral("\\n");
        else if (c == u'\r')
            result += QStringLiteral("\\r");
        else if (c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0x2029 || c == u'<' || c == u'>')
            result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            result += c;
    }
    return result;
}

// An empty configuration exists from the start, so FillTemplate can dereference it before any page
// was prepared.
TGoogleHelper::TGoogleHelper() : FConfiguration(TK_Kolvex::CreateRoot<TKClass_GoogleConfiguration>()) {}

TGoogleHelper::~TGoogleHelper() = default;

QString TGoogleHelper::FillTemplate(const QString& MarkerFileName) const
{
    using namespace TGoogleHelper_impl;
    const TKClass_GoogleConfiguration& config = *FConfiguration;
    QString page = config.HTMLTemplateString();
    // The page names the icon without its folder. This macro is replaced wherever it occurs, the
    // ones below only at their first place; its closing "$" keeps it from matching
    // "$%MarkerIconAnchor$".
    page = ReplaceAllNoCase(page, QStringLiteral("$%MarkerIcon$"),
                            MarkerFileName.isEmpty() ? QString() : QFileInfo(MarkerFileName).fileName());
    page = replaceFirstNoCase(page, QStringLiteral("$%Datamanagement$"), MessageText(4929));
    page = replaceFirstNoCase(page, QStringLiteral("$%MeasurementEditor$"), MessageText(4930));
    page = replaceFirstNoCase(page, QStringLiteral("$%LayoutOverview$"), MessageText(4928));
    page = replaceFirstNoCase(page, QStringLiteral("$%MarkerIconAnchor$"), config.MarkerIconAnchorString());
    page = replaceFirstNoCase(page, QStringLiteral("$%DefaultMapType$"), config.DefaultMapTypeString());
    page = replaceFirstNoCase(page, QStringLiteral("$%DefaultZoom$"), config.DefaultZoomString());
    page = replaceFirstNoCase(page, QStringLiteral("$%ViewMouseCoordinates$"), config.ViewMouseCoordinatesString());
    page = replaceFirstNoCase(page, QStringLiteral("$%MarkerSizeX$"), QString::number(config.MarkerSizeX));
    page = replaceFirstNoCase(page, QStringLiteral("$%MarkerSizeY$"), QString::number(config.MarkerSizeY));
    return page;
}

QString TGoogleHelper::PrepareGoogleMapHTML(bool& MessageOnly)
{
    MessageOnly = false;
    TempFileList.clear();
    FConfiguration = TK_Kolvex::CreateRoot<TKClass_GoogleConfiguration>();
    FConfiguration->LoadKolvexClassFromFile(GoogleConfigurationFileName(), true);
    // Must run before FillTemplate, since saving the marker sets the MarkerSizeX and MarkerSizeY
    // that the template receives.
    const QString marker = FConfiguration->SaveMarkerToTempFile();
    // Without a marker the entry is an empty text, so callers must expect an empty name in the
    // list.
    TempFileList.append(marker);
    return FillTemplate(marker);
}

QString TGoogleHelper::GetLocationHtmlFragment(const QString& X, const QString& Y, bool Last, const QString& Name,
                                               const QString& ID)
{
    using namespace TGoogleHelper_impl;
    const QString longitude = checkedNumber(X);
    const QString latitude = checkedNumber(Y);
    // Latitude precedes longitude, the reverse of the parameters: X "7.1" and Y "51.5" give
    // ['name',51.5,7.1,'id']. All values go into one arg call, so a "%2" inside a name is not
    // taken for a placeholder.
    return QStringLiteral("['%1',%2,%3,'%4']%5\n")
        .arg(GoogleScriptText(Name), latitude, longitude, GoogleScriptText(ID), Last ? QString() : QStringLiteral(","));
}

qint32 TGoogleHelper::MaxConfiguredCount() const
{
    return FConfiguration ? FConfiguration->MaxCount() : 0;
}

// The inputs are declared Y before X, while the outputs and the converter take X first; swapped
// arguments would still compile.
bool TGoogleHelper::CoordToGeoCS(double& OutX, double& OutY, qint32 Code, double Y, double X)
{
    if (Code == 0)
        return false;
    TEGISFormatConverter converter;
    double x = OutX;
    double y = OutY;
    if (!converter.Coord2SystemCoord(DCS_GeoCS, X, Y, x, y, Code))
        return false;
    // NaN would pass the range comparisons, hence the separate finite test. The limits themselves
    // are allowed: longitude 180 passes, 180.5 does not.
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 180 || std::abs(y) > 90)
        return false;
    OutX = x;
    OutY = y;
    return true;
}
