#pragma once

// STORED FORMAT: the web-map configuration file GoogleConfig.set of the configuration folder
// (class id 777, header "Kolvex20-GoogleMapsConfiguration" 5.0). A change needs a round-trip
// test.

#include "core/model/TK_Kolvex.h"
#include "core/model/TK_KolvexStream.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>

class QImage;

// The configuration of the web-map page: the page's HTML template with its macros, the marker
// icon (PNG), the highest number of objects of a page and the values the template receives
// (marker anchor, map type, zoom, mouse coordinates).
class TKClass_GoogleConfiguration : public TK_Kolvex, public IKolvexStream {
    TK_DECLARE_CLASS(TKClass_GoogleConfiguration, TK_Kolvex)
public:
    static constexpr quint8 PropHTMLTemplateString = 1;
    static constexpr quint8 PropMarker = 2;
    static constexpr quint8 PropMaxCount = 3;
    static constexpr quint8 PropMarkerIconAnchor = 4;
    static constexpr quint8 PropDefaultMapType = 5;
    static constexpr quint8 PropDefaultZoom = 6;
    static constexpr quint8 PropShowMouseCoord = 7;

    inline static const TSTMIdf StreamIdentifier{QByteArray("Kolvex20-GoogleMapsConfiguration"), 5, 5, 0, 0};
    // The archive's place on the update server.
    static inline const QString DownloadPath = QStringLiteral("OnlineUpdate/International/75/GoogleConfig.zip");
    // The entry of the archive that becomes the configuration file.
    static inline const QString ArchiveEntry = QStringLiteral("GoogleConfig.set");
    // The largest marker icon taken, in bytes and in pixels per side.
    static constexpr qint64 MaxMarkerBytes = 4 * 1024 * 1024;
    static constexpr int MaxMarkerSide = 1024;

    QString HTMLTemplateString() const { return GetPVString(PropHTMLTemplateString); }
    void SetHTMLTemplateString(const QString& Value) { SetPVString(PropHTMLTemplateString, Value); }
    // The marker icon's PNG data; empty without an icon.
    QByteArray Marker() const;
    void SetMarker(const QByteArray& Value);
    quint8 MaxCount() const { return GetPVByte(PropMaxCount); }
    void SetMaxCount(quint8 Value) { SetPVByte(PropMaxCount, Value); }
    quint8 MarkerIconAnchor() const { return GetPVByte(PropMarkerIconAnchor); }
    void SetMarkerIconAnchor(quint8 Value) { SetPVByte(PropMarkerIconAnchor, Value); }
    quint8 DefaultMapType() const { return GetPVByte(PropDefaultMapType); }
    void SetDefaultMapType(quint8 Value) { SetPVByte(PropDefaultMapType, Value); }
    quint8 DefaultZoom() const { return GetPVByte(PropDefaultZoom); }
    void SetDefaultZoom(quint8 Value) { SetPVByte(PropDefaultZoom, Value); }
    bool ShowMouseCoord() const { return GetPVBoolean(PropShowMouseCoord); }
    void SetShowMouseCoord(bool Value) { SetPVBoolean(PropShowMouseCoord, Value); }

    // The marker icon's size in pixels; -1 until it was written to a temporary file.
    qint32 MarkerSizeX = -1;
    qint32 MarkerSizeY = -1;

    // The script names of the stored anchor and map type; empty for a value of no entry.
    QString MarkerIconAnchorString() const;
    QString DefaultMapTypeString() const;
    QString DefaultZoomString() const { return QString::number(DefaultZoom()); }
    QString ViewMouseCoordinatesString() const;
    // The address of the download archive: the update server of the settings (per-user store,
    // "UserSettings\Download", value "MapConfigServer") and DownloadPath.
    static QString DownloadURL();

    // Empties the marker.
    void ClearMarker() { SetMarker(QByteArray()); }
    // A file with the extension ".PNG" (any case) holding a PNG picture within the size caps
    // becomes the marker (written back as PNG); any other file changes nothing. True when
    // taken.
    bool NewMarkerFromFile(const QString& FileName);
    // The marker as picture; a null picture without one.
    QImage MarkerImage() const;
    // A new private temporary ".png" file (on the program's temporary-file list) with the
    // marker, whose size becomes MarkerSizeX and MarkerSizeY; empty without a marker.
    QString SaveMarkerToTempFile();

    // The header is always checked. A missing file offers the download (8257); any answer but
    // Yes raises 1044 with the file's path.
    void LoadKolvexClassFromFile(const QString& fileName, bool checkHeader) override;
    // Checks the header; a file of major version 4 or lower offers the current one (8253), any
    // answer but Yes raises 1044 with the configuration file's path. The stream given is read
    // in either case.
    void LoadKolvexClassFromStream(QIODevice* stream) override;
    void GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const override;

    // Message 4909 "Settings for Google Maps®".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 320; }

protected:
    TKClass_GoogleConfiguration() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
    void InitHelpClassID() override;
};

// The configuration file of the program configuration (GoogleConfig.set of the configuration
// folder); empty without a configuration.
QString GoogleConfigurationFileName();
// Downloads the archive from DownloadURL (HTTPS only, action window caption 2492) and installs
// it as the file (InstallGoogleConfigurationArchive), then tells the installed listener (the
// main window rebuilds an open web map). Raises on every failure; the previous file stays.
// False when the user cancelled the transfer.
bool DownloadGoogleConfiguration(const QString& FileName);
// The listener of a completed download; none removes it. Returns the previous one.
std::function<void()> InstallGoogleConfigurationDownloadedListener(std::function<void()> Listener);
// Takes only the entry GoogleConfig.set of the archive (at most 16 MB), checks its stream
// header (this format, version 5 or later known to this build) and puts it over the file
// through a temporary file renamed when complete. A missing or damaged entry or a wrong header
// raises 1631 and leaves the file as it was.
void InstallGoogleConfigurationArchive(const QByteArray& Archive, const QString& FileName);
