/*
 * Checks URL recognition against rows that give, for each text, whether it counts as a URL and how
 * many characters its scheme takes.
 */
#include "controls/AdvEditUrl.h"

#include "AdvEditTestSupport.h"

namespace fundara::controls::testing {
namespace {

// schemeLength counts characters up to and including "://" or ":", and is 0 when the text has no
// scheme.
struct UrlRow {
    const char* name;
    const char* text;
    bool url;
    int schemeLength;
};

class UrlText : public ::testing::TestWithParam<UrlRow> {};

TEST_P(UrlText, IsRecognised) {
    const UrlRow& row = GetParam();
    EXPECT_EQ(IsUrlText(row.text), row.url);
    EXPECT_EQ(UrlSchemeLength(row.text), row.schemeLength);
}

INSTANTIATE_TEST_SUITE_P(Rows, UrlText,
                         ::testing::ValuesIn(std::vector<UrlRow>{
                             {"Scheme", "ftp://fundara.org", true, 6},
                             {"MailAddress", "a@b", true, 0},
                             {"MailScheme", "mailto:a@b.org", true, 7},
                             {"AtSignFirstIsNoAddress", "@fundara", false, 0},
                             {"WwwInAnyCase", "WwW.fundara.org", true, 0},
                             {"WwwWithoutItsPoint", "wwwfundara.org", false, 0},
                             {"Number", "12.50", false, 0},
                             {"Empty", "", false, 0},
                             {"SchemeCountsCharacters", "\xC3\xA9://x", true, 4},
                         }),
                         RowName<UrlRow>);

} // namespace
} // namespace fundara::controls::testing
