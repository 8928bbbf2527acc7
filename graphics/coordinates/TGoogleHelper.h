#pragma once

// The web-map page builder: fills the page template of the web-map configuration, makes the
// script line of each object marker, asks for the coordinate system of the project coordinates
// and converts them to geographic degrees. One instance lives for the run; the start installs it
// as the queries' web map (InstallKolvexWebMap).

#include "core/util/KolvexInteraction.h"
#include "core/model/TK_Kolvex.h"
#include "queries/object/KolvexQueryExchange.h"

#include <QtCore/QStringList>

class TKClass_GoogleConfiguration;

// The dialog that chooses the coordinate system of a map page (registered by the coordinate
// frames): opened with the code and mode, it gives back the code chosen and the "don't show
// again" choice after OK.
constexpr TKDialogKind kdlg_EPSGForMap = TKDialogKind(160);
class TKEPSGForMapArguments : public TKDialogArguments {
public:
    qint32 Code = 31467;
    bool EasyMode = true;
    bool DoNotShowAgain = false;
};

// The registry values of the choice (ChildWindows\GoogleMaps).
inline const QString GoogleMapsRegistryKey = QStringLiteral("ChildWindows\\GoogleMaps");
// The code of the project coordinates: the stored one without a window when the user asked not
// to be asked, else the dialog's choice (0 after Cancel). Only OK stores ShowCSDialog, EPSGCode
// and EasyMode.
qint32 ChooseEPSGForMap();

class TGoogleHelper final : public IKolvexWebMap {
public:
    TGoogleHelper();
    ~TGoogleHelper();
    TGoogleHelper(const TGoogleHelper&) = delete;
    TGoogleHelper& operator=(const TGoogleHelper&) = delete;

    // The page of the configuration file with every macro of the template replaced but
    // "$%LocationFragment$"; a refused or failed download raises (MessageOnly stays false).
    QString PrepareGoogleMapHTML(bool& MessageOnly) override;
    // The template of the configuration with the macros replaced (the marker file named).
    QString FillTemplate(const QString& MarkerFileName) const;
    // "['name',lat,lon,'id']," and a line break; no comma for the last object. The name and
    // the identifier are HTML-encoded and escaped for a single-quoted script string; the
    // coordinates must be plain decimal numbers with "." (else 13901 is raised).
    QString GetLocationHtmlFragment(const QString& X, const QString& Y, bool Last, const QString& Name,
                                    const QString& ID) override;
    qint32 MaxConfiguredCount() const override;
    qint32 GetEPSGCode() const override { return ChooseEPSGForMap(); }
    // Project coordinates of the code to longitude (OutX) and latitude (OutY) in degrees; false,
    // with the outputs unchanged, for code 0, a code that is not transformed or a result outside
    // the globe.
    bool CoordToGeoCS(double& OutX, double& OutY, qint32 Code, double Y, double X) override;
    QStringList TempFiles() const override { return TempFileList; }

    TKClass_GoogleConfiguration* Configuration() const { return FConfiguration.get(); }
    // The temporary files of the last page (the marker icon); the callers dispose of them.
    QStringList TempFileList;

private:
    TKOwned<TKClass_GoogleConfiguration> FConfiguration;
};

// The text escaped for a single-quoted script string after HTML encoding.
QString GoogleScriptText(const QString& Text);
