#pragma once

// STORED FORMAT: the parameter text of a map layer is stored in map documents and in the
// presentation options of object queries. A change needs a round-trip test.
//
// The parameters of a map layer as ini-form text (Windows semantics of the system's ini
// reader): the section "Layer" holds the parameters of every shape, each further section whose
// name begins with "Section" the parameters of the shapes its "Query" condition selects, in text
// order. The keys the drawing reads are parsed:
//   Visible, Query, MinScale, MaxScale
//   Area.Color, Area.OutlineColor, Area.OutlineWidth, Area.Pattern
//   Line.Color, Line.Width, Line.Style
//   Marker.Color, Marker.OutlineColor, Marker.Size, Marker.Style, Marker.Symbol
//   Label.Field, Label.Color, Label.FontName, Label.FontSize, Label.Visible
// Every other key, section and comment is kept and written back unchanged. Colours are colour
// names ("red", "navy" ...) or "$BBGGRR"; sizes and widths are in pixels.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QColor>

#include <memory>

class TExtMemIniFile;

struct TGisAreaParams {
    QColor Color = QColor(255, 255, 255);
    QColor OutlineColor = QColor(0, 0, 0);
    qint32 OutlineWidth = 1;
    QString Pattern = QStringLiteral("Solid");
};

struct TGisLineParams {
    QColor Color = QColor(0, 0, 0);
    qint32 Width = 1;
    QString Style = QStringLiteral("Solid");
};

struct TGisMarkerParams {
    QColor Color = QColor(255, 0, 0);
    QColor OutlineColor = QColor(0, 0, 0);
    qint32 Size = 8;
    QString Style = QStringLiteral("Box");
    // A symbol file; empty for the plain marker.
    QString Symbol;
};

struct TGisLabelParams {
    QString Field;
    QColor Color = QColor(0, 0, 0);
    QString FontName = QStringLiteral("Arial");
    qint32 FontSize = 8;
    bool Visible = true;
};

// The parameters of one section as the drawing reads them.
struct TGisSectionParams {
    QString Name;
    // The attribute condition of the shapes the section draws; empty in "Layer" (all shapes).
    QString Query;
    bool Visible = true;
    // Scale limits as scale numbers; 0 for none.
    double MinScale = 0;
    double MaxScale = 0;
    TGisAreaParams Area;
    TGisLineParams Line;
    TGisMarkerParams Marker;
    TGisLabelParams Label;
};

class GisLayerParams {
public:
    static inline const QString MainSection = QStringLiteral("Layer");

    GisLayerParams();
    explicit GisLayerParams(const QString& Text);
    GisLayerParams(const GisLayerParams& Other);
    GisLayerParams& operator=(const GisLayerParams& Other);
    ~GisLayerParams();

    // The text, each line followed by CR LF; empty for no parameters.
    QString Text() const;
    // Takes the text; line ends CR LF, CR or LF. Runs of four backslashes (the escaped form of
    // one path delimiter) become one backslash.
    void SetText(const QString& Text);
    bool IsEmpty() const;

    // The main section followed by the condition sections in text order; the main section's
    // defaults when the text has none.
    QList<TGisSectionParams> Sections() const;
    TGisSectionParams Section(const QString& Name) const;
    // The main section's visibility (the layer's parameters are visible).
    bool Visible() const;

    QString Value(const QString& Section, const QString& Key) const;
    // Writes the key (a new section or key is appended); the other lines stay as they are.
    void SetValue(const QString& Section, const QString& Key, const QString& Value);
    void SetColor(const QString& Section, const QString& Key, const QColor& Value);

    // A colour name or "$BBGGRR" (also "0xBBGGRR"); an invalid colour for any other text.
    static QColor ColorFromText(const QString& Text);
    // "$BBGGRR" with upper-case digits.
    static QString ColorToText(const QColor& Value);

private:
    std::unique_ptr<TExtMemIniFile> FIni;
};

// The stored form of a parameter text: the path of the symbol-library folder written with
// quadrupled backslashes becomes the plain path (ignoring case), then the program data folder
// (without its trailing delimiter) becomes "$%KOLVEXROOT$" wherever it stands as a folder.
QString GisLayerParamsToStored(const QString& Text, const QString& ProgramDataFolder, const QString& SymbolFolder);
// The parameter text of a stored form: "$%KOLVEXROOT$" becomes the program data folder.
QString GisLayerParamsFromStored(const QString& Stored, const QString& ProgramDataFolder);
