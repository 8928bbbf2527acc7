/*
 * Runs XSL transformations through TransformXmlSafely and checks the result text, the errors for
 * broken input, the bounds on file access and the cap on the result size. Style sheets are mostly
 * put together by sheet(), and failure() turns a raised error into its message so that cases can
 * look for a part of it. The access test builds a readable folder with files beside it in a
 * temporary directory. The last test also checks that the global error handlers of libxml2 are
 * back in place after a failed run.
 */
#include "core/util/KolvexXslt.h"

#include "core/messages/EKolvexError.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <libxml/globals.h>
#include <libxml/xmlerror.h>

#include <gtest/gtest.h>

namespace KolvexXslt_test {
namespace {

const QByteArray kLayer = "<MAINLAYER From=\"1.50\" To=\"3.00\" Unit=\"m\"><GROUNDTYPE Name=\"Sand\"/>"
                          "<GROUNDTYPE Name=\"Ton &#252;ber Kies\"/></MAINLAYER>";

// The output element comes before the body, so a sheet that needs xsl:import, which must stand
// first, cannot be built here. Extra namespaces go straight into the start tag and have to begin
// with a blank.
QString sheet(const QString& body, const QString& output = QStringLiteral("<xsl:output method=\"text\"/>"),
              const QString& extraNamespaces = QString())
{
    return QStringLiteral("<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"") +
           extraNamespaces + u'>' + output + body + QStringLiteral("</xsl:stylesheet>");
}

// The message of the error the transformation raises; empty when it succeeds.
QString failure(const QByteArray& document, const QString& styleSheet, const TKXsltOptions& options = {})
{
    try {
        TransformXmlSafely(document, styleSheet, options);
    } catch (const EKolvexError& e) {
        return e.Message();
    }
    return QString();
}

// ASSERT_TRUE needs a void function and leaves just this helper; the caller goes on. The file is
// closed on return, so the transformation finds its full content.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(KolvexXslt, TextAndXmlOutput)
{
    // The test on position() puts a comma after each name but the last, so two ground types give
    // one comma.
    const QString text = sheet(QStringLiteral(
        "<xsl:template match=\"/MAINLAYER\"><xsl:value-of select=\"@From\"/>-<xsl:value-of select=\"@To\"/>"
        "<xsl:text> </xsl:text><xsl:for-each select=\"GROUNDTYPE\"><xsl:value-of select=\"@Name\"/>"
        "<xsl:if test=\"position() != last()\">, </xsl:if></xsl:for-each></xsl:template>"));
    EXPECT_EQ(TransformXmlSafely(kLayer, text), QStringLiteral("1.50-3.00 Sand, Ton \u00fcber Kies"));

    // The XML method's declaration is not part of the result; another encoding changes nothing.
    const QString xml = sheet(QStringLiteral("<xsl:template match=\"/\"><d><xsl:value-of select=\"//GROUNDTYPE[2]/@Name\"/>"
                                             "</d></xsl:template>"),
                              QStringLiteral("<xsl:output method=\"xml\" encoding=\"ISO-8859-1\"/>"));
    // trimmed() takes off the line end that may follow the serialized element.
    EXPECT_EQ(TransformXmlSafely(kLayer, xml).trimmed(), QStringLiteral("<d>Ton \u00fcber Kies</d>"));
    // Without an output element the method is XML too.
    const QString plain = sheet(QStringLiteral("<xsl:template match=\"/\"><e/></xsl:template>"), QString());
    EXPECT_EQ(TransformXmlSafely(kLayer, plain).trimmed(), QStringLiteral("<e/>"));
}

TEST(KolvexXslt, BrokenSheetsAndDocumentsRaise)
{
    struct Case {
        const char* Name;
        QByteArray Document;
        QString StyleSheet;
        QString Expected;   // part of the message
    };
    // The expected part tells the stages apart: "XSL: " and "XML: " for a text that does not
    // parse, "cannot be compiled" for XML that is no style sheet, "has failed" for an error while
    // it runs. The text of a terminating xsl:message must reach the caller.
    const Case cases[] = {
        {"not XML", kLayer, QStringLiteral("<xsl:stylesheet"), QStringLiteral("XSL: ")},
        {"no style sheet", kLayer, QStringLiteral("<root/>"), QStringLiteral("cannot be compiled")},
        {"unknown function", kLayer,
         sheet(QStringLiteral("<xsl:template match=\"/\"><xsl:value-of select=\"nofunction(1)\"/></xsl:template>")),
         QStringLiteral("has failed")},
        {"terminating message", kLayer,
         sheet(QStringLiteral("<xsl:template match=\"/\"><xsl:message terminate=\"yes\">Stop here</xsl:message>"
                              "</xsl:template>")),
         QStringLiteral("Stop here")},
        {"document not XML", QByteArray("<MAINLAYER>"), sheet(QStringLiteral("<xsl:template match=\"/\"/>")),
         QStringLiteral("XML: ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString message = failure(c.Document, c.StyleSheet);
        EXPECT_TRUE(message.contains(c.Expected)) << message.toStdString();
    }
}

TEST(KolvexXslt, ForbiddenAccessFailsAndWritesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString readable = dir.filePath(QStringLiteral("syslib"));
    ASSERT_TRUE(QDir().mkpath(readable));
    writeFile(readable + QStringLiteral("/inside.xml"), "<v>inside</v>");
    writeFile(dir.filePath(QStringLiteral("outside.xml")), "<v>outside</v>");
    // Lies inside the readable folder but declares an entity that points one level up, to
    // outside.xml. Access to the file itself is allowed, so the refusal has to come from the
    // entity.
    writeFile(readable + QStringLiteral("/entity.xml"),
              "<!DOCTYPE v [<!ENTITY x SYSTEM \"../outside.xml\">]><v>&x;</v>");
    const QString written = dir.filePath(QStringLiteral("written.txt"));
    // The parent folder does not exist, so the checks in the loop also notice a folder created on
    // the way to a refused write.
    const QString newFolder = dir.filePath(QStringLiteral("newfolder/written.txt"));
    TKXsltOptions options;
    options.ReadableFolder = readable;

    auto documentSheet = [](const QString& uri) {
        return sheet(QStringLiteral("<xsl:template match=\"/\"><xsl:value-of select=\"document('%1')/v\"/>"
                                    "</xsl:template>").arg(uri));
    };
    // Written out in full because xsl:import must be the first child of the style sheet.
    auto importSheet = [](const QString& path) {
        return QStringLiteral("<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                              "<xsl:import href=\"%1\"/><xsl:output method=\"text\"/></xsl:stylesheet>")
            .arg(path);
    };
    const QByteArray imported = "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                                "<xsl:template match=\"/\">imported</xsl:template></xsl:stylesheet>";
    writeFile(readable + QStringLiteral("/inside.xsl"), imported);
    writeFile(dir.filePath(QStringLiteral("outside.xsl")), imported);
    // The permitted import and read come first: they show that the refusals further down are not
    // simply a refusal of everything.
    EXPECT_EQ(TransformXmlSafely(kLayer, importSheet(readable + QStringLiteral("/inside.xsl")), options),
              QStringLiteral("imported"));
    // A file of the readable folder can be read.
    EXPECT_EQ(TransformXmlSafely(kLayer, documentSheet(readable + QStringLiteral("/inside.xml")), options),
              QStringLiteral("inside"));

    struct Case {
        const char* Name;
        QString StyleSheet;
        // Cases that give two values expect "refused"; those stopped by an entity declaration name
        // their own text.
        QString Expected = QStringLiteral("refused");   // part of the message
    };
    // The path through ".." begins with the name of the readable folder, so it is caught only if
    // the path is resolved before the comparison. The file URL reaches the same outside file in
    // another spelling. The two output cases try to write, one to an existing folder and one to a
    // new one.
    const Case cases[] = {
        {"document() on a URL", documentSheet(QStringLiteral("http://127.0.0.1:9/layer.xml"))},
        {"document() outside the folder", documentSheet(dir.filePath(QStringLiteral("outside.xml")))},
        {"document() through ..", documentSheet(readable + QStringLiteral("/../outside.xml"))},
        {"document() on a file URL outside", documentSheet(QStringLiteral("file://") + dir.filePath(QStringLiteral("outside.xml")))},
        {"document() declaring an entity", documentSheet(readable + QStringLiteral("/entity.xml")),
         QStringLiteral("not accepted")},
        {"xsl:document", QStringLiteral("<xsl:stylesheet version=\"1.1\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                                        "<xsl:template match=\"/\"><xsl:document href=\"%1\" method=\"text\">x"
                                        "</xsl:document></xsl:template></xsl:stylesheet>")
                             .arg(written)},
        {"output extension", sheet(QStringLiteral("<xsl:template match=\"/\"><saxon:output href=\"%1\" method=\"text\">x"
                                                  "</saxon:output></xsl:template>")
                                       .arg(newFolder),
                                   QStringLiteral("<xsl:output method=\"text\"/>"),
                                   QStringLiteral(" xmlns:saxon=\"http://icl.com/saxon\" extension-element-prefixes=\"saxon\""))},
        {"import outside", importSheet(dir.filePath(QStringLiteral("outside.xsl")))},
        {"external entity in the sheet",
         QStringLiteral("<!DOCTYPE xsl:stylesheet [<!ENTITY x SYSTEM \"%1\">]>").arg(dir.filePath(QStringLiteral("outside.xml"))) +
             sheet(QStringLiteral("<xsl:template match=\"/\">&x;</xsl:template>")),
         QStringLiteral("not accepted")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString message = failure(kLayer, c.StyleSheet, options);
        EXPECT_TRUE(message.contains(c.Expected)) << message.toStdString();
        // Checked after each case, so the trace names the style sheet that wrote something.
        EXPECT_FALSE(QFile::exists(written));
        EXPECT_FALSE(QFile::exists(newFolder));
        EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("newfolder"))).exists());
    }
    // Without a readable folder nothing may be read.
    EXPECT_FALSE(failure(kLayer, documentSheet(readable + QStringLiteral("/inside.xml"))).isEmpty());
}

TEST(KolvexXslt, ResultIsCappedAndHandlersAreRestored)
{
    TKXsltOptions options;
    options.MaxResultSize = 64;
    // Writes the name of each of the three elements, 9 + 10 + 10 = 29 bytes, with a row of dots
    // after each. The total lies between the two caps, so the same sheet fails at 64 and passes at
    // 1024.
    const QString repeat = sheet(QStringLiteral(
        "<xsl:template match=\"/\"><xsl:for-each select=\"//*\"><xsl:value-of select=\"name()\"/>"
        "<xsl:text>..........................</xsl:text></xsl:for-each></xsl:template>"));
    EXPECT_TRUE(failure(kLayer, repeat, options).contains(QStringLiteral("larger than 64 bytes")));
    options.MaxResultSize = 1024;
    EXPECT_TRUE(failure(kLayer, repeat, options).isEmpty());

    // Puts the default handler of libxml2 in place, so the comparison below starts from a known
    // state whatever ran before.
    initGenericErrorDefaultFunc(nullptr);
    const xmlGenericErrorFunc defaultHandler = xmlGenericError;
    // A failing run is used because an error path could leave a handler of the transformation
    // behind, and later users of libxml2 would then call it.
    EXPECT_FALSE(failure(kLayer, QStringLiteral("<root/>")).isEmpty());
    EXPECT_EQ(xmlGenericError, defaultHandler);
    EXPECT_EQ(xmlGenericErrorContext, nullptr);
    EXPECT_EQ(xmlStructuredError, nullptr);
}

} // namespace
} // namespace KolvexXslt_test
