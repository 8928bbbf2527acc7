#include "core/model/TKXMLNode.h"

#include "core/messages/EKolvexError.h"
#include "core/util/KolvexXml.h"

#include <libxml/tree.h>

#include <gtest/gtest.h>

namespace TKXMLNode_test {
namespace {

TEST(TKXMLNode, BuildsATreeThatIsSavedAsEscapedUtf8)
{
    const std::unique_ptr<TKXMLNode> document = TKXMLNode::CreateDocument();
    EXPECT_TRUE(document->IsDocument());
    TKXMLNode* root = document->AddChild(QStringLiteral("Export"));
    root->SetAttribute(QStringLiteral("Name"), QStringLiteral("first"));
    root->SetAttribute(QStringLiteral("Kind"), QStringLiteral("a \"b\" <c> & d\r\ne"));
    root->SetAttribute(QStringLiteral("Name"), QStringLiteral("B\u00f6hrung"));
    TKXMLNode* child = root->AddChild(QStringLiteral("Layer"));
    child->SetText(QStringLiteral("1 < 2 & 3"));
    root->AddChild(QStringLiteral("Layer"));
    EXPECT_EQ(child->ParentNode(), root);
    EXPECT_EQ(root->FirstChild(QStringLiteral("Layer")), child);
    EXPECT_EQ(root->Child(2), nullptr);
    EXPECT_EQ(root->Attribute(QStringLiteral("Name")), QStringLiteral("B\u00f6hrung"));
    EXPECT_EQ(root->Attributes().size(), 2);
    EXPECT_FALSE(root->HasAttribute(QStringLiteral("Other")));

    // Saved from any node of the tree: the whole document.
    const QByteArray bytes = child->SaveToBytes();
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Export Name=\"B\xc3\xb6hrung\""))
        << bytes.constData();
    const TKXmlDocument parsed = ParseXmlSafely(bytes);
    const xmlNode* element = xmlDocGetRootElement(parsed.get());
    xmlChar* kind = xmlGetProp(element, reinterpret_cast<const xmlChar*>("Kind"));
    EXPECT_STREQ(reinterpret_cast<const char*>(kind), "a \"b\" <c> & d\r\ne");
    xmlFree(kind);
    EXPECT_EQ(bytes, document->SaveToBytes());
}

TEST(TKXMLNode, RefusesWhatNoDocumentCanHold)
{
    const std::unique_ptr<TKXMLNode> document = TKXMLNode::CreateDocument();
    for (const char* name : {"", "1st", "a b", "x<y"})
        EXPECT_THROW(document->AddChild(QString::fromLatin1(name)), EKolvexError) << name;
    TKXMLNode* root = document->AddChild(QStringLiteral("Root"));
    EXPECT_THROW(document->AddChild(QStringLiteral("Second")), EKolvexError);
    EXPECT_THROW(document->SetAttribute(QStringLiteral("a"), QStringLiteral("b")), EKolvexError);
    EXPECT_THROW(document->SetText(QStringLiteral("t")), EKolvexError);
    EXPECT_THROW(root->SetAttribute(QStringLiteral("bad name"), QStringLiteral("b")), EKolvexError);
    EXPECT_EQ(document->ChildCount(), 1);
    EXPECT_TRUE(root->Attributes().isEmpty());
}

} // namespace
} // namespace TKXMLNode_test
