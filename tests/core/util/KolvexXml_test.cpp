/*
 * Checks that the XML helpers parse plain documents and raise EKolvexError for malformed,
 * oversized or entity-declaring ones. Byte strings, files and decoded texts each have their own
 * entry point. Most refusals go through errorText, which turns the exception into its message.
 */
#include "core/util/KolvexXml.h"

#include "core/messages/EKolvexError.h"
#include "core/messages/MessageText.h"
#include "tests/support/TestEnvironment.h"

#include <QtCore/QFile>

#include <libxml/tree.h>

#include <gtest/gtest.h>

namespace KolvexXml_test {
namespace {

// An empty result means that parsing succeeded. Other exception types are not caught and fail the
// test.
QString errorText(const QByteArray& bytes)
{
    try {
        ParseXmlSafely(bytes, QStringLiteral("in.xml"));
    } catch (const EKolvexError& e) {
        return e.Message();
    }
    return {};
}

TEST(KolvexXml, ParsesWellFormedDocuments)
{
    const TKXmlDocument document = ParseXmlSafely("<?xml version=\"1.0\"?><root a=\"1\"><c>x &amp; y</c></root>");
    const xmlNode* root = xmlDocGetRootElement(document.get());
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(root->name), "root");
    // libxml2 hands out an allocated copy here, which the caller has to release with xmlFree.
    xmlChar* content = xmlNodeGetContent(root->children);
    EXPECT_STREQ(reinterpret_cast<const char*>(content), "x & y");
    xmlFree(content);
}

TEST(KolvexXml, RefusesHostileAndMalformedInput)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The entity cases would expand text or reach for a file or an address; the last one nests
    // 300000 elements.
    const Case cases[] = {
        {"malformed", "<root><c></root>"},
        {"empty", ""},
        {"internal entities", "<!DOCTYPE r [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]><r>&b;</r>"},
        {"external entity", "<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r>&x;</r>"},
        {"parameter entity", "<!DOCTYPE r [<!ENTITY % p SYSTEM \"http://localhost/x.dtd\"> %p;]><r/>"},
        {"deep nesting", QByteArray("<a>").repeated(300000) + QByteArray("</a>").repeated(300000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = errorText(c.bytes);
        EXPECT_FALSE(text.isEmpty());
        // The name given to the parser must lead the message, so a user can tell which input
        // failed.
        EXPECT_TRUE(text.startsWith(QStringLiteral("in.xml: ")));
    }
}

TEST(KolvexXml, DoctypeWithoutEntitiesIsRead)
{
    const TKXmlDocument document = ParseXmlSafely("<!DOCTYPE r><r>t</r>");
    EXPECT_NE(xmlDocGetRootElement(document.get()), nullptr);
}

TEST(KolvexXml, SizeCapAndUnreadableFile)
{
    EXPECT_FALSE(errorText(QByteArray(2000, ' ')).isEmpty());
    // "<r/>" has four bytes, one more than the cap of 3.
    EXPECT_THROW(ParseXmlSafely("<r/>", {}, 3), EKolvexError);
    // The fallback text is shared state, so it is cleared at the end. Its closing full stop
    // explains the "missing.xml." expected below.
    RegisterFallbackMessageText(1686, QStringLiteral("Unable to open file %s."));
    try {
        ParseXmlFileSafely(TestTempRoot() + QStringLiteral("/missing.xml"));
        FAIL() << "no error";
    } catch (const EKolvexError& e) {
        EXPECT_EQ(e.KDError(), 1686);
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("missing.xml.")));
    }
    ClearFallbackMessageTexts();
}

TEST(KolvexXml, TextsAreReadAsTheyStandWhateverTheirDeclarationSays)
{
    // The text is already decoded, so a declared encoding must have no effect. The euro sign does
    // not exist in ISO-8859-1 and would expose a conversion through it.
    for (const char* declaration : {"", "<?xml version=\"1.0\"?>", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>",
                                    "<?xml version=\"1.0\" encoding=\"UTF-16\"?>"}) {
        SCOPED_TRACE(declaration);
        const TKXmlDocument document =
            ParseXmlTextSafely(QString::fromLatin1(declaration) + QStringLiteral("<r v=\"\u00e4\u20ac\"/>"));
        xmlChar* value = xmlGetProp(xmlDocGetRootElement(document.get()), reinterpret_cast<const xmlChar*>("v"));
        EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(value)), QStringLiteral("\u00e4\u20ac"));
        xmlFree(value);
    }
    EXPECT_THROW(ParseXmlTextSafely(QStringLiteral("<!DOCTYPE r [<!ENTITY a \"x\">]><r>&a;</r>")), EKolvexError);
    EXPECT_THROW(ParseXmlTextSafely(QStringLiteral("<r/>"), {}, 3), EKolvexError);
}

} // namespace
} // namespace KolvexXml_test
