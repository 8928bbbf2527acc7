// STORED FORMAT: the parameter text of a map layer. A change needs a round-trip test.
#include "graphics/map/GisLayerParams.h"

#include "config/TK_KolvexConfig.h"
#include "core/collections/TExtIniFile.h"
#include "core/collections/TStringList.h"

namespace GisLayerParams_impl {
namespace {

bool isDelimiter(QChar c)
{
    return c == u'/' || c == u'\\';
}

// A lone delimiter is kept, so "/" stays "/", while "C:\Data\" becomes "C:\Data".
QString withoutTrailingDelimiter(QString folder)
{
    while (folder.size() > 1 && isDelimiter(folder.back()))
        folder.chop(1);
    return folder;
}

// The whole trimmed text must be a number: "12" gives 12, while "12px" or an empty text gives the
// fallback. A missing key therefore keeps its default.
qint32 intOf(const QString& text, qint32 fallback)
{
    bool ok = false;
    const qint32 value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// The conversion ignores the user's locale: "1.5" is read, "1,5" gives the fallback.
double realOf(const QString& text, double fallback)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : fallback;
}

// Words are tried before numbers. "Yes" and "-1" give true, "0" gives false, and an unknown word
// such as "on" gives the fallback.
bool boolOf(const QString& text, bool fallback)
{
    const QString value = text.trimmed();
    if (value.isEmpty())
        return fallback;
    if (value.compare(u"true", Qt::CaseInsensitive) == 0 || value.compare(u"yes", Qt::CaseInsensitive) == 0)
        return true;
    if (value.compare(u"false", Qt::CaseInsensitive) == 0 || value.compare(u"no", Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const qint32 number = value.toInt(&ok);
    return ok ? number != 0 : fallback;
}

QColor colorOf(const QString& text, const QColor& fallback)
{
    const QColor color = GisLayerParams::ColorFromText(text);
    return color.isValid() ? color : fallback;
}

} // namespace
} // namespace GisLayerParams_impl

// The other constructors delegate to this one, so FIni is set before their bodies use it.
GisLayerParams::GisLayerParams() : FIni(std::make_unique<TExtMemIniFile>()) {}

GisLayerParams::GisLayerParams(const QString& Text) : GisLayerParams()
{
    SetText(Text);
}

// Each object owns its own ini data, copied by way of the text. This bypasses SetText, so runs of
// backslashes are not reduced a second time in the copy.
GisLayerParams::GisLayerParams(const GisLayerParams& Other) : GisLayerParams()
{
    FIni->SetStringsFromString(Other.Text());
}

GisLayerParams& GisLayerParams::operator=(const GisLayerParams& Other)
{
    if (this != &Other)
        FIni->SetStringsFromString(Other.Text());
    return *this;
}

// Defined here because the header only declares TExtMemIniFile, and the unique_ptr needs the
// complete type to delete it.
GisLayerParams::~GisLayerParams() = default;

QString GisLayerParams::Text() const
{
    return FIni->Text();
}

void GisLayerParams::SetText(const QString& Text)
{
    QString text = Text;
    // In the escaped literals this replaces four backslashes by one. Eight in a row become two,
    // and a run of two or three stays as it is.
    text.replace(QStringLiteral("\\\\\\\\"), QStringLiteral("\\"));
    FIni->SetStringsFromString(text);
}

bool GisLayerParams::IsEmpty() const
{
    return Text().trimmed().isEmpty();
}

QString GisLayerParams::Value(const QString& Section, const QString& Key) const
{
    return FIni->ReadString(Section, Key, QString());
}

void GisLayerParams::SetValue(const QString& Section, const QString& Key, const QString& Value)
{
    FIni->WriteString(Section, Key, Value);
}

void GisLayerParams::SetColor(const QString& Section, const QString& Key, const QColor& Value)
{
    SetValue(Section, Key, ColorToText(Value));
}

// Starts from the defaults of the structs and replaces a value only when its key holds something
// readable, so one bad entry does not affect the others.
TGisSectionParams GisLayerParams::Section(const QString& Name) const
{
    using namespace GisLayerParams_impl;
    TGisSectionParams params;
    params.Name = Name;
    // An absent section gives the plain defaults under the requested name, which is how Sections
    // can begin with a main section the text does not have.
    if (!FIni->SectionExists(Name))
        return params;
    const auto value = [&](const char* key) { return Value(Name, QString::fromLatin1(key)); };
    // A blank entry counts as missing here. Marker.Symbol and Label.Field are read without this
    // helper, because for them empty is a meaningful value.
    const auto text = [&](const char* key, const QString& fallback) {
        const QString found = value(key).trimmed();
        return found.isEmpty() ? fallback : found;
    };
    // A Query key in the main section is ignored, since that section covers all shapes.
    if (Name.compare(MainSection, Qt::CaseInsensitive) != 0)
        params.Query = value("Query").trimmed();
    params.Visible = boolOf(value("Visible"), true);
    params.MinScale = realOf(value("MinScale"), 0);
    params.MaxScale = realOf(value("MaxScale"), 0);
    params.Area.Color = colorOf(value("Area.Color"), params.Area.Color);
    params.Area.OutlineColor = colorOf(value("Area.OutlineColor"), params.Area.OutlineColor);
    params.Area.OutlineWidth = intOf(value("Area.OutlineWidth"), params.Area.OutlineWidth);
    params.Area.Pattern = text("Area.Pattern", params.Area.Pattern);
    params.Line.Color = colorOf(value("Line.Color"), params.Line.Color);
    params.Line.Width = intOf(value("Line.Width"), params.Line.Width);
    params.Line.Style = text("Line.Style", params.Line.Style);
    params.Marker.Color = colorOf(value("Marker.Color"), params.Marker.Color);
    params.Marker.OutlineColor = colorOf(value("Marker.OutlineColor"), params.Marker.OutlineColor);
    params.Marker.Size = intOf(value("Marker.Size"), params.Marker.Size);
    params.Marker.Style = text("Marker.Style", params.Marker.Style);
    params.Marker.Symbol = value("Marker.Symbol").trimmed();
    params.Label.Field = value("Label.Field").trimmed();
    params.Label.Color = colorOf(value("Label.Color"), params.Label.Color);
    params.Label.FontName = text("Label.FontName", params.Label.FontName);
    params.Label.FontSize = intOf(value("Label.FontSize"), params.Label.FontSize);
    params.Label.Visible = boolOf(value("Label.Visible"), true);
    return params;
}

// The list is never empty and its first entry is the main section; GisRenderer::DrawLayer depends
// on both. "Layer" does not begin with "Section", so the loop cannot add the main section again.
QList<TGisSectionParams> GisLayerParams::Sections() const
{
    QList<TGisSectionParams> sections{Section(MainSection)};
    TStringList names;
    FIni->ReadSections(names);
    for (qsizetype i = 0; i < names.Count(); ++i) {
        const QString& name = names.Strings(i);
        if (name.startsWith(u"Section", Qt::CaseInsensitive))
            sections.append(Section(name));
    }
    return sections;
}

bool GisLayerParams::Visible() const
{
    return Section(MainSection).Visible;
}

QColor GisLayerParams::ColorFromText(const QString& Text)
{
    QString text = Text.trimmed();
    // Both hexadecimal spellings continue as one, so "0xFF0000" is handled as "$FF0000".
    if (text.startsWith(u"0x", Qt::CaseInsensitive))
        text = u'$' + text.mid(2);
    if (text.startsWith(u'$')) {
        bool ok = false;
        const uint value = text.mid(1).toUInt(&ok, 16);
        // The size includes the dollar sign, so one to six digits are accepted. Shorter values
        // fill from the low end: "$FF" is pure red.
        if (!ok || text.size() < 2 || text.size() > 7)
            return QColor();
        // The lowest byte is red and the highest blue: "$FF8000" gives red 0, green 128, blue 255.
        return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    }
    // Qt would read "#" forms with red first, the reverse of the order used here, so they are
    // refused instead of giving swapped colours.
    if (text.isEmpty() || !QColor::isValidColorName(text) || text.startsWith(u'#'))
        return QColor();
    return QColor::fromString(text);
}

QString GisLayerParams::ColorToText(const QColor& Value)
{
    // The inverse of ColorFromText: red 0, green 128, blue 255 gives "$FF8000". The padding keeps
    // leading zeros, so pure red is "$0000FF". Alpha is not stored.
    const uint bgr = uint(Value.red()) | (uint(Value.green()) << 8) | (uint(Value.blue()) << 16);
    return u'$' + QString::number(bgr, 16).toUpper().rightJustified(6, u'0');
}

QString GisLayerParamsToStored(const QString& Text, const QString& ProgramDataFolder, const QString& SymbolFolder)
{
    using namespace GisLayerParams_impl;
    QString text = Text;
    // Done before the search for the program data folder: a symbol folder below it can only match
    // that folder once its path is back in plain form.
    if (!SymbolFolder.isEmpty()) {
        QString quadrupled;
        for (QChar c : SymbolFolder)
            quadrupled += isDelimiter(c) ? QStringLiteral("\\\\\\\\") : QString(c);
        // A folder without delimiters has no escaped form; replacing it would only change the case
        // of matching text.
        if (quadrupled != SymbolFolder)
            text.replace(quadrupled, SymbolFolder, Qt::CaseInsensitive);
    }
    const QString folder = withoutTrailingDelimiter(ProgramDataFolder);
    // An empty search text would match at the same position for ever, and a bare "/" would match
    // the delimiters of unrelated paths.
    if (folder.isEmpty() || folder == u"/")
        return text;
    QString stored;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(folder, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        const qsizetype end = at + folder.size();
        // Only the folder itself: the next character ends the path or goes below it.
        const bool whole = end == text.size() || isDelimiter(text.at(end)) || text.at(end) == u'\r'
                           || text.at(end) == u'\n' || text.at(end) == u'"' || text.at(end) == u';';
        stored += QStringView(text).mid(from, at - from);
        // A match that is not the folder itself is copied from the text, not from the folder
        // argument, so its own upper and lower case survive.
        stored += whole ? KolvexRootMacro : text.mid(at, folder.size());
        from = end;
    }
    stored += QStringView(text).mid(from);
    return stored;
}

QString GisLayerParamsFromStored(const QString& Stored, const QString& ProgramDataFolder)
{
    // Without a folder there is nothing to put in, so the macro stays in the text.
    if (ProgramDataFolder.isEmpty())
        return Stored;
    return KolvexRootMacroToPath(Stored, ProgramDataFolder);
}
