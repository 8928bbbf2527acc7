// The parameter text of a map layer: the keys the drawing reads, the lines it keeps unchanged,
// colours, the stored form with the program folder macro and the escaped symbol path.
#include "graphics/map/GisLayerParams.h"

#include "config/TK_KolvexConfig.h"

#include <gtest/gtest.h>

namespace GisLayerParams_test {
namespace {

using Qt::StringLiterals::operator""_s;

// The text mixes keys that are read with lines that merely have to survive: the leading comment,
// Chart.Kind and the whole [Extra] section. Each line ends in CR LF, which the comparisons below
// check too.
const QString kText = u"; drawn by the map\r\n"
                      u"[Layer]\r\n"
                      u"Area.Color=$0000FF\r\n"
                      u"Area.OutlineWidth=3\r\n"
                      u"Line.Color=navy\r\n"
                      u"Marker.Size=12\r\n"
                      u"Marker.Symbol=/opt/data/CGMLIB/well.cgm\r\n"
                      u"Label.Field=NAME\r\n"
                      u"Label.FontSize=10\r\n"
                      u"Chart.Kind=Pie\r\n"
                      u"[Section1]\r\n"
                      u"Query=DEPTH > 10\r\n"
                      u"Marker.Color=$00FF00\r\n"
                      u"Visible=0\r\n"
                      u"[Extra]\r\n"
                      u"Anything=kept as it is\r\n"_s;

TEST(GisLayerParamsTest, ReadsTheDrawingKeysAndKeepsEveryOtherLine)
{
    GisLayerParams params(kText);
    // Before any change the text has to come back character for character. Writing it anew from
    // the parsed values would lose the comment and the unknown keys.
    EXPECT_EQ(params.Text().toStdString(), kText.toStdString());
    const QList<TGisSectionParams> sections = params.Sections();
    // [Extra] does not count as a drawing section, so two of the three sections are listed. The
    // assertion stops the test here because at(1) below needs the second entry.
    ASSERT_EQ(sections.size(), 2);
    const TGisSectionParams& main = sections.at(0);
    EXPECT_EQ(main.Name, u"Layer"_s);
    EXPECT_EQ(main.Query, QString());
    EXPECT_TRUE(main.Visible);
    // The text holds blue first: in $0000FF blue is 00, green is 00 and red is FF, which gives
    // pure red.
    EXPECT_EQ(main.Area.Color, QColor(255, 0, 0)) << "$BBGGRR";
    EXPECT_EQ(main.Area.OutlineWidth, 3);
    EXPECT_EQ(main.Area.OutlineColor, QColor(0, 0, 0)) << "default";
    EXPECT_EQ(main.Line.Color, QColor(0, 0, 128));
    EXPECT_EQ(main.Marker.Size, 12);
    EXPECT_EQ(main.Marker.Symbol, u"/opt/data/CGMLIB/well.cgm"_s);
    EXPECT_EQ(main.Label.Field, u"NAME"_s);
    EXPECT_EQ(main.Label.FontSize, 10);
    const TGisSectionParams& section = sections.at(1);
    EXPECT_EQ(section.Name, u"Section1"_s);
    EXPECT_EQ(section.Query, u"DEPTH > 10"_s);
    EXPECT_EQ(section.Marker.Color, QColor(0, 255, 0));
    EXPECT_FALSE(section.Visible);
    // Section1 has Visible=0, yet the layer as a whole stays visible: hiding one condition section
    // does not hide the layer.
    EXPECT_TRUE(params.Visible());

    // A change writes its key; the unknown keys, sections and the comment stay.
    params.SetColor(u"Layer"_s, u"Line.Color"_s, QColor(1, 2, 3));
    // Section2 does not exist yet, so setting a value has to create it. It goes to the end, behind
    // [Extra], with an empty line before its header.
    params.SetValue(u"Section2"_s, u"Query"_s, u"KIND = 'B'"_s);
    QString expected = kText;
    expected.replace(u"Line.Color=navy"_s, u"Line.Color=$030201"_s);
    expected += u"\r\n[Section2]\r\nQuery=KIND = 'B'\r\n"_s;
    EXPECT_EQ(params.Text().toStdString(), expected.toStdString());
    // Reading the written text again finds Layer, Section1 and the new Section2; [Extra] is still
    // left out.
    EXPECT_EQ(GisLayerParams(params.Text()).Sections().size(), 3);
}

TEST(GisLayerParamsTest, Colours)
{
    // A short number is filled with zeros on the left, so $12 is $000012 and sets red alone.
    // Spaces around a name are ignored. A wrong digit, a seventh digit, the # form and an empty
    // text all give the invalid QColor().
    const struct {
        const char16_t* Text;
        QColor Color;
    } rows[] = {
        {u"$0000FF", QColor(255, 0, 0)}, {u"$FF0000", QColor(0, 0, 255)}, {u"0x00FF00", QColor(0, 255, 0)},
        {u"Red", QColor(255, 0, 0)},     {u"  navy ", QColor(0, 0, 128)}, {u"$12", QColor(0x12, 0, 0)},
        {u"nocolour", QColor()},         {u"$GG0000", QColor()},          {u"", QColor()},
        {u"#FF0000", QColor()},          {u"$1234567", QColor()},
    };
    for (const auto& row : rows)
        EXPECT_EQ(GisLayerParams::ColorFromText(QString::fromUtf16(row.Text)), row.Color) << QString::fromUtf16(row.Text).toStdString();
    EXPECT_EQ(GisLayerParams::ColorToText(QColor(0x12, 0xAB, 0x0F)), u"$0FAB12"_s);
    // A colour the text cannot hold falls back to the default.
    EXPECT_EQ(GisLayerParams(u"[Layer]\r\nArea.Color=plaid\r\n"_s).Section(u"Layer"_s).Area.Color, QColor(255, 255, 255));
}

TEST(GisLayerParamsTest, AnEmptyTextHasTheDefaults)
{
    const GisLayerParams params;
    EXPECT_TRUE(params.IsEmpty());
    // Even without any text there is one section to draw with, so at(0) is valid.
    ASSERT_EQ(params.Sections().size(), 1);
    EXPECT_EQ(params.Sections().at(0).Marker.Style, u"Box"_s);
    EXPECT_TRUE(params.Visible());
}

TEST(GisLayerParamsTest, EscapedBackslashesReachTheDrawingAsOne)
{
    // Each run of eight backslashes in this literal is four characters in the text, and those four
    // must arrive as one.
    const GisLayerParams params(u"[Layer]\r\nMarker.Symbol=C:\\\\\\\\Symbols\\\\\\\\well.cgm\r\n"_s);
    EXPECT_EQ(params.Section(u"Layer"_s).Marker.Symbol, u"C:\\Symbols\\well.cgm"_s);
}

TEST(GisLayerParamsTest, StoredFormUsesTheFolderMacro)
{
    const QString folder = u"/opt/Kolvex/Data"_s;
    const QString symbols = u"/opt/Kolvex/Data/CGMLIB/"_s;
    const struct {
        const char16_t* Text;
        // The folder is matched without regard to case, and also where the path ends at the folder
        // itself without a slash.
        const char16_t* Stored;
    } rows[] = {
        {u"Marker.Symbol=/opt/Kolvex/Data/CGMLIB/well.cgm", u"Marker.Symbol=$%KOLVEXROOT$/CGMLIB/well.cgm"},
        {u"A=/OPT/kolvex/data/x.cgm\r\nB=/opt/Kolvex/Data", u"A=$%KOLVEXROOT$/x.cgm\r\nB=$%KOLVEXROOT$"},
        // A sibling folder is no match.
        {u"A=/opt/Kolvex/DataOld/x.cgm", u"A=/opt/Kolvex/DataOld/x.cgm"},
        // The symbol path written with quadrupled backslashes becomes plain first.
        {u"A=\\\\\\\\opt\\\\\\\\Kolvex\\\\\\\\Data\\\\\\\\CGMLIB\\\\\\\\well.cgm", u"A=$%KOLVEXROOT$/CGMLIB/well.cgm"},
        {u"A=no path", u"A=no path"},
    };
    for (const auto& row : rows) {
        const QString text = QString::fromUtf16(row.Text);
        const QString stored = GisLayerParamsToStored(text, folder + u'/', symbols);
        EXPECT_EQ(stored, QString::fromUtf16(row.Stored)) << text.toStdString();
    }
    EXPECT_EQ(GisLayerParamsFromStored(u"Marker.Symbol=$%KOLVEXROOT$/CGMLIB/well.cgm"_s, folder + u'/'),
              u"Marker.Symbol=/opt/Kolvex/Data/CGMLIB/well.cgm"_s);
    // The macro is found in small letters too. The folder is given without its closing slash here,
    // and the slash is added.
    EXPECT_EQ(GisLayerParamsFromStored(u"A=$%kolvexroot$"_s, folder), u"A=/opt/Kolvex/Data/"_s);
}

} // namespace
} // namespace GisLayerParams_test
