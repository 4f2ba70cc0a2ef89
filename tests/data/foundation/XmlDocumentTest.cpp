#include "data/foundation/XmlDocument.h"

#include <gtest/gtest.h>

#include <QDomDocument>

#include "data/foundation/Exception.h"

namespace rewinda::data {
namespace {

// Walks both trees side by side: every element's names, attributes and text must be what the DOM gives.
void ExpectSameTree(const QDomElement& dom, const XmlElement& ours, const std::string& where) {
    ASSERT_EQ(dom.isNull(), ours.isNull()) << where;
    if (dom.isNull()) {
        return;
    }
    EXPECT_EQ(dom.tagName(), ours.tagName()) << where;
    EXPECT_EQ(dom.localName(), ours.localName()) << where;
    EXPECT_EQ(dom.namespaceURI(), ours.namespaceURI()) << where;
    EXPECT_TRUE(ours.Is(dom.namespaceURI(), dom.localName())) << where;
    EXPECT_EQ(dom.text(), ours.text()) << where << " text of " << dom.tagName().toStdString();
    EXPECT_EQ(dom.text().isNull(), ours.text().isNull()) << where;
    const QDomNamedNodeMap attributes = dom.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        EXPECT_TRUE(ours.hasAttribute(attribute.name())) << where << " " << attribute.name().toStdString();
        EXPECT_EQ(attribute.value(), ours.attribute(attribute.name())) << where;
    }
    QDomElement domChild = dom.firstChildElement();
    XmlElement ourChild = ours.firstChildElement();
    while (!domChild.isNull() || !ourChild.isNull()) {
        ExpectSameTree(domChild, ourChild, where);
        if (domChild.isNull() || ourChild.isNull()) {
            return;
        }
        EXPECT_EQ(dom.firstChildElement(domChild.tagName()).text(),
                  ours.firstChildElement(domChild.tagName()).text())
            << where;
        domChild = domChild.nextSiblingElement();
        ourChild = ourChild.nextSiblingElement();
    }
}

TEST(XmlDocumentTest, ReadsLikeTheNamespaceAwareDom) {
    const char* const documents[] = {
        "<a/>",
        "<a>  </a>",
        "<a> x </a>",
        "<a>one<b>two</b>three<c/> four </a>",
        "<a><![CDATA[  ]]></a>",
        "<a><![CDATA[<raw> & text]]> after</a>",
        "<a>\xc2\xa0</a>",
        "<a>x &amp; y &lt;&gt; &#65;&#x42;</a>",
        "<a>  &amp;  </a>",
        "<a><!-- note -->kept<?pi data?></a>",
        "<a href=\"\" rel=\"self\" title='t &amp; u'/>",
        "<feed xmlns=\"http://www.w3.org/2005/Atom\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
        "<entry><title> T </title><dc:relation.X>1</dc:relation.X><link rel=\"self\" href=\"h\"/></entry>"
        "<entry/></feed>",
        "<x:a xmlns:x=\"urn:x\" xmlns:y=\"urn:y\" y:attr=\"v\"><y:b>in y</y:b><c xmlns=\"urn:z\">z</c></x:a>",
        "\xef\xbb\xbf<a>after a byte-order mark</a>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>caf\xe9</a>",
        "<a>line\r\nbreak</a>",
    };
    for (const char* text : documents) {
        const QByteArray bytes(text);
        QDomDocument dom;
        ASSERT_TRUE(dom.setContent(bytes, true)) << text;
        const XmlDocument ours = XmlDocument::Parse(bytes);
        ExpectSameTree(dom.documentElement(), ours.documentElement(), text);
    }
}

TEST(XmlDocumentTest, RefusesWhatTheDomRefuses) {
    const char* const documents[] = {
        "", "   ", "<a>", "<a></b>", "text", "<a/><b/>", "<a x='1' x='2'/>", "<p:a/>", "<a>&undefined;</a>"};
    for (const char* text : documents) {
        EXPECT_THROW(XmlDocument::Parse(QByteArray(text)), XmlException) << text;
    }
}

TEST(XmlDocumentTest, ErrorsCarryTheirPosition) {
    try {
        XmlDocument::Parse(QByteArrayLiteral("<a>\n<b></c></a>"));
        FAIL() << "a mismatched tag was accepted";
    } catch (const XmlException& e) {
        EXPECT_EQ(e.LineNumber(), 2);
        EXPECT_GT(e.LinePosition(), 0);
    }
}

QByteArray Nested(int depth) {
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

TEST(XmlDocumentTest, AcceptsNestingUpToTheLimitAndRefusesDeeper) {
    const XmlDocument deepest = XmlDocument::Parse(Nested(XmlDocument::MaxDepth));
    XmlElement element = deepest.documentElement();
    int depth = 0;
    for (; !element.isNull(); element = element.firstChildElement()) {
        ++depth;
    }
    EXPECT_EQ(depth, XmlDocument::MaxDepth);
    EXPECT_THROW(XmlDocument::Parse(Nested(XmlDocument::MaxDepth + 1)), XmlException);
}

TEST(XmlDocumentTest, RefusesAHostileDepthWithoutReadingOn) {
    // 50,000 levels in about 350 KB; also unclosed, so only an early stop can fail it for the depth.
    const QByteArray hostile = QByteArray("<deep>").repeated(50000);
    try {
        XmlDocument::Parse(hostile);
        FAIL() << "a 50,000-level document was accepted";
    } catch (const XmlException& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("nested"))) << e.Message().toStdString();
        EXPECT_EQ(e.LinePosition(), 6 * (XmlDocument::MaxDepth + 1));
    }
}

TEST(XmlDocumentTest, ElementsKeepTheirDocumentAlive) {
    XmlElement child;
    {
        const XmlDocument document = XmlDocument::Parse(QByteArrayLiteral("<a><b k='v'>text</b></a>"));
        child = document.documentElement().firstChildElement(u"b");
    }
    EXPECT_EQ(child.text(), QStringLiteral("text"));
    EXPECT_EQ(child.attribute(u"k"), QStringLiteral("v"));
}

TEST(XmlDocumentTest, NullDocumentAndElementsAnswerWithNothing) {
    const XmlDocument document;
    EXPECT_TRUE(document.isNull());
    const XmlElement none = document.documentElement();
    EXPECT_TRUE(none.isNull());
    EXPECT_TRUE(none.text().isNull());
    EXPECT_TRUE(none.attribute(u"x").isNull());
    EXPECT_FALSE(none.hasAttribute(u"x"));
    EXPECT_TRUE(none.firstChildElement().isNull());
    EXPECT_TRUE(none.nextSiblingElement(u"x").isNull());
    EXPECT_FALSE(none.Is(u"", u""));
    const XmlDocument leaf = XmlDocument::Parse(QByteArrayLiteral("<a empty=''/>"));
    EXPECT_FALSE(leaf.documentElement().attribute(u"empty").isNull());
    EXPECT_TRUE(leaf.documentElement().attribute(u"absent").isNull());
    EXPECT_FALSE(leaf.documentElement().text().isNull());
}

}  // namespace
}  // namespace rewinda::data
