/*
 * Runs the FAQ, help link and plain text providers against scripted documents and checks what they
 * keep, drop and report. The addresses of the FAQ and help documents are static settings, so the
 * fixture sets them before a test builds its provider. Most results come by callback after the
 * event loop has been pumped, but the parental controls text is there as soon as its call returns.
 */
#include <gtest/gtest.h>

#include "../providers/ProviderTest.h"
#include "data/cms/config/VelmoraCmsSettings.h"
#include "data/cms/feeds/VelmoraServiceUriHelper.h"
#include "data/cms/texts/CmsFaqDataProvider.h"
#include "data/cms/texts/CmsHelpDataProvider.h"
#include "data/cms/texts/CmsQzTextProvider.h"
#include "data/foundation/Localization.h"

namespace rewinda::testing {
namespace {

using namespace data;

class TextProvidersTest : public ProviderTest {
protected:
    // The base goes first, as it sets up the container and the recorder. Setting both addresses
    // again also undoes a change made by an earlier test, such as the one at the end of HelpLinks.
    void SetUp() override {
        ProviderTest::SetUp();
        VelmoraCmsSettings::SetFaqUrl(faqUrl);
        VelmoraCmsSettings::SetHelpUrl(helpUrl);
    }
    const QUrl faqUrl{QStringLiteral("https://web.example/devices/faq/xboxone.xml")};
    const QUrl helpUrl{QStringLiteral("https://web.example/help/links.xml")};
};

TEST_F(TextProvidersTest, FaqEntriesInDocumentOrderWithoutTheServiceKey) {
    CmsFaqDataProvider provider(maker, uriEncoder);
    // An entry is a question element that holds another question element with the text, so the
    // reader must tell the two levels apart. One of the six entries has an answer only.
    Serve(faqUrl, R"(<dcr>
      <section><question><question>Q1</question><answer> A1 </answer></question>
               <question><question>Q2</question><answer>A2</answer></question>
               <question><question>Q3</question><answer>A3</answer></question></section>
      <section><question><question>Q4</question><answer>A4</answer></question>
               <question><answer>no question</answer></question>
               <question><question>Q5</question><answer>A5</answer></question></section></dcr>)");
    std::optional<FaqList> faqs;
    provider.GetFaq([&](const FaqList& f) { faqs = f; }, {});
    ASSERT_TRUE(Arrives(faqs));
    QStringList questions;
    for (const auto& faq : *faqs) {
        questions.append(faq->Question());
    }
    // The entry without a question is dropped, leaving five, and the order runs on across the two
    // sections.
    EXPECT_EQ(questions, (QStringList{QStringLiteral("Q1"), QStringLiteral("Q2"), QStringLiteral("Q3"),
                                      QStringLiteral("Q4"), QStringLiteral("Q5")}));
    // The spaces around the answer are kept.
    EXPECT_EQ(faqs->front()->Answer(), QStringLiteral(" A1 "));
    // The FAQ has arrived, so a request was made, and null means that it went out without the key
    // header.
    EXPECT_TRUE(SentKey(faqUrl).isNull());

    // The right root with nothing in it is an empty list and not an error, in contrast to the
    // wrong root in the next test.
    EXPECT_TRUE(CmsFaqDataProvider::ExtractFaqs(Xml("<dcr/>")).isEmpty());
}

TEST_F(TextProvidersTest, AFaqDocumentWithAnotherRootFailsAnnounced) {
    CmsFaqDataProvider provider(maker, uriEncoder);
    Serve(faqUrl, "<faq><section/></faq>");
    std::optional<Error> failure;
    provider.GetFaq([](const FaqList&) { FAIL(); }, [&](const Error& e) { failure = e; });
    ASSERT_TRUE(Arrives(failure));
    EXPECT_EQ(Announcements(), 1u);
}

TEST_F(TextProvidersTest, HelpLinks) {
    CmsHelpDataProvider provider(maker, uriEncoder);
    // The second link lacks a name, the third has a relative address and the fourth has no
    // address.
    Serve(helpUrl, R"(<links>
      <link><name>Contact us</name><url>https://web.example/contact</url></link>
      <link><url>https://web.example/unnamed</url></link>
      <link><name>Broken</name><url>/relative</url></link>
      <link><name>No address</name></link></links>)");
    std::optional<LinkList> links;
    provider.GetLinks([&](const LinkList& l) { links = l; }, {});
    ASSERT_TRUE(Arrives(links));
    // An absolute address is what a link needs to be kept. A missing name is allowed and stays
    // null.
    ASSERT_EQ(links->size(), 2);
    EXPECT_EQ(links->at(0)->Name(), QStringLiteral("Contact us"));
    EXPECT_TRUE(links->at(1)->Name().isNull());
    EXPECT_EQ(links->at(1)->Url().toString(), QStringLiteral("https://web.example/unnamed"));

    // Without a callback the document is still fetched.
    provider.GetLinks({}, {});
    // Two counts the request made above as well as this one.
    ASSERT_TRUE(PumpUntil([&] { return transport->RequestsTo(helpUrl).size() == 2; }));

    transport->Script(QUrl(QStringLiteral("https://web.example/help/down.xml")), {FakeReply::Status(503)});
    // The provider already exists, so this works only because it looks up the address on each
    // call.
    VelmoraCmsSettings::SetHelpUrl(QUrl(QStringLiteral("https://web.example/help/down.xml")));
    std::optional<Error> failure;
    provider.GetLinks([](const LinkList&) { FAIL(); }, [&](const Error& e) { failure = e; });
    ASSERT_TRUE(Arrives(failure));
    // A 503 reaches the failure callback without an announcement, whereas the FAQ document with
    // the wrong root was announced once.
    EXPECT_EQ(Announcements(), 0u);
}

TEST_F(TextProvidersTest, PlainTexts) {
    CmsQzTextProvider provider(maker, uriEncoder);
    // The three escaped bytes are an en dash in UTF-8, so the check on the terms fails if the
    // reply is decoded as Latin-1.
    Serve(VelmoraServiceUriHelper::QzTandCTextService(), "Terms \xE2\x80\x93 apply");
    Serve(VelmoraServiceUriHelper::QzFaqTextService(), "FAQ");
    Serve(VelmoraServiceUriHelper::QzPrivacyPolicyTextService(), "Contact");
    std::optional<QString> terms, faq, privacy, parental;
    provider.GetTandCText([&](const QString& t) { terms = t; });
    provider.GetFaqText([&](const QString& t) { faq = t; });
    provider.GetPrivacyPolicyText([&](const QString& t) { privacy = t; });
    provider.GetParentalControlsText([&](const QString& t) { parental = t; });
    // Checked before the loop is pumped: this text comes from the localised strings, and its
    // callback runs inside the call.
    ASSERT_TRUE(parental);
    EXPECT_EQ(*parental, Localization::GetByLocalizationKey(QStringLiteral("ParentalControlsHelpText")));
    EXPECT_FALSE(parental->isEmpty());
    // The replies may come in any order, so the test waits until the three are there.
    ASSERT_TRUE(PumpUntil([&] { return terms && faq && privacy; }));
    EXPECT_EQ(*terms, QStringLiteral("Terms – apply"));
    EXPECT_EQ(*faq, QStringLiteral("FAQ"));
    EXPECT_EQ(*privacy, QStringLiteral("Contact"));
    // Three requests for four texts confirm that the parental controls text was not fetched.
    EXPECT_EQ(transport->Requests().size(), 3u);
}

}  // namespace
}  // namespace rewinda::testing
