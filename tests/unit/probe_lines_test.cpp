// The lines the probe process writes and the launcher reads: what one side
// writes the other reads back, and whatever a dying process leaves on the
// pipe is no answer.
#include "launcher/graphics/probe_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace qmr {
namespace {

// Builds the shared sample: one card with what the game asks for and one without, so both verdicts
// can be checked after a trip through the text. Its names and numbers are awkward on purpose,
// since that is where writer and reader could disagree.
ProbeFindings two_cards() {
    ProbeFindings f;
    // Vulkan packs a version as major << 22, minor << 12 and patch, so this is 1.3.280: 4194304 +
    // 12288 + 280 = 4206872.
    f.loader_version = (1u << 22) | (3u << 12) | 280;
    CardFindings capable;
    // A raw line break would end the card's line early and % starts an escape, so the name
    // survives only if the writer escapes both and the reader undoes it.
    capable.name = "Made-up Card 100% \"Pro\"\nsecond line\tÆ";
    // 0x89A00000 is 2308964352, above the largest signed 32-bit number, so the driver version has
    // to be read as unsigned.
    capable.identity = {0x10DE, 0x2684, 0x89A00000, REQUIRED_API_VERSION};
    capable.support.api_version = REQUIRED_API_VERSION;
    capable.support.extensions = {"VK_KHR_swapchain", "VK_KHR_push_descriptor"};
    // Walks the table through member pointers, so a feature added to REQUIRED_FEATURES is set here
    // without an edit.
    for (const RequiredFeature& feature : REQUIRED_FEATURES) capable.support.features.*feature.member = true;
    CardFindings lacking;
    lacking.name = "llvmpipe (LLVM 15.0.6, 256 bits)";
    // The vendor id 0x10005 needs 17 bits; cut to 16 it would come back as 5.
    lacking.identity = {0x10005, 0, 1, REQUIRED_API_VERSION};
    lacking.support.api_version = REQUIRED_API_VERSION;
    lacking.support.extensions = {"VK_KHR_swapchain"};
    lacking.support.features.geometryShader = true;
    f.cards = {capable, lacking};
    return f;
}

TEST(ProbeLines, CardsComeBackAsTheyWent) {
    const ProbeFindings sent = two_cards();
    const std::string lines = write_probe_lines(sent);
    const std::optional<ProbeFindings> read = parse_probe_lines(lines);
    ASSERT_TRUE(read) << lines;
    // Writing the parsed findings again also covers the extensions and features, which have no
    // expectation of their own here.
    EXPECT_EQ(write_probe_lines(*read), lines);
    ASSERT_EQ(read->cards.size(), 2u);
    EXPECT_EQ(read->loader_version, sent.loader_version);
    EXPECT_EQ(read->cards[0].name, sent.cards[0].name);
    EXPECT_EQ(read->cards[0].identity.driver_version, 0x89A00000u);
    EXPECT_EQ(read->cards[1].identity.vendor_id, 0x10005u);
    // The verdicts the page shows are the ones the facts give.
    const auto gpus = gpus_of(*read);
    ASSERT_TRUE(gpus);
    EXPECT_EQ((*gpus)[0].problem, std::nullopt);
    EXPECT_EQ((*gpus)[1].problem, device_problem(sent.cards[1].support));
    // Without this line the check above would also pass if both sides found nothing wrong.
    EXPECT_NE((*gpus)[1].problem, std::nullopt);
}

TEST(ProbeLines, FailuresComeBackAsTheyWent) {
    for (const LoaderFailure failure :
         {LoaderFailure::load_failed, LoaderFailure::load_failed_silently, LoaderFailure::no_entry_point}) {
        ProbeFindings f;
        f.loader_failure = failure;
        const auto read = parse_probe_lines(write_probe_lines(f));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->loader_failure, failure);
        // The failure surfaces as the error of gpus_of, not as an empty list of cards.
        EXPECT_EQ(words(gpus_of(*read).error()), loader_error_text(failure));
    }
    ProbeFindings f;
    // 4206592 is version 1.3.0, 4194304 + 12288. It travels beside the error, whose minus sign
    // must be accepted although a negative loader-version is refused.
    f.loader_version = 4206592;
    f.vulkan_error = -9;  // VK_ERROR_INCOMPATIBLE_DRIVER
    const auto read = parse_probe_lines(write_probe_lines(f));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->vulkan_error, -9);
    EXPECT_EQ(words(gpus_of(*read).error()), vulkan_error_text(-9));
}

TEST(ProbeLines, AnAnswerCutShortAnywhereIsNoAnswer) {
    const std::string lines = write_probe_lines(two_cards());
    // Size 0 is the empty text and the last round drops only the final line break, so even an end
    // line without its break is refused.
    for (size_t size = 0; size < lines.size(); ++size)
        EXPECT_EQ(parse_probe_lines(lines.substr(0, size)), std::nullopt) << size;
}

TEST(ProbeLines, AnythingElseIsNoAnswer) {
    // Four numbers come first and the name takes the rest of the line, spaces included. With one
    // number missing, the fourth field would be the letter A, which is no number.
    const std::string card = "card 1 2 3 4206592 A card\n";
    const char* const broken[] = {
        "end\n",                                                   // no first line
        "qmr-probe 2\nend\n",                                      // another format
        "qmr-probe 1\r\nend\r\n",                                  // line ends the probe never writes
        "qmr-probe 1\nsomething 1\nend\n",                         // an unknown line
        "qmr-probe 1\nloader-version x\nend\n",                    //
        "qmr-probe 1\nloader-version -1\nend\n",                   //
        "qmr-probe 1\nloader-failure crashed\nend\n",              //
        "qmr-probe 1\nvulkan-error\nend\n",                        //
        "qmr-probe 1\ncard 1 2 3 A card\nend\n",                   // a number missing
        "qmr-probe 1\ncard 1 2 3 4 %4\nend\n",                     // an escape cut short
        "qmr-probe 1\ncard 1 2 3 4 %zz\nend\n",                    //
        "qmr-probe 1\nextension VK_KHR_swapchain\nend\n",          // before any card
        "qmr-probe 1\nfeature geometryShader\nend\n",              //
        "qmr-probe 1\nvulkan-error -3\nloader-failure load_failed\nend\n",  // two failures
        "qmr-probe 1\nend\nend\n",                                 // something after the end
        "\xff\xfe\x00q",                                            //
    };
    for (const char* text : broken) EXPECT_EQ(parse_probe_lines(text), std::nullopt) << text;
    const std::string extras[] = {
        "qmr-probe 1\n" + card + "extension VK_KHR_maintenance5\nend\n",  // not one the game needs
        "qmr-probe 1\n" + card + "feature wideLines\nend\n",              //
        "qmr-probe 1\nvulkan-error -3\n" + card + "end\n",                // a failure with cards
    };
    for (const std::string& text : extras) EXPECT_EQ(parse_probe_lines(text), std::nullopt) << text;
    // The same card line alone is accepted, so the refusals above come from what was added to it.
    EXPECT_TRUE(parse_probe_lines("qmr-probe 1\n" + card + "end\n"));
}

TEST(ProbeLines, ABrokenDriverTellsABoundedList) {
    ProbeFindings many;
    // Five cards over the limit: the writer drops the surplus instead of failing, and the reader
    // still takes a list of exactly MAX_PROBED_CARDS.
    many.cards.resize(MAX_PROBED_CARDS + 5);
    const auto read = parse_probe_lines(write_probe_lines(many));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->cards.size(), MAX_PROBED_CARDS);
    // A list longer than that comes only from something that is not the probe.
    std::string lines = "qmr-probe 1\n";
    // The <= makes one card more than the limit, which is enough for the reader to refuse the
    // whole text.
    for (size_t i = 0; i <= MAX_PROBED_CARDS; ++i) lines += "card 0 0 0 0 x\n";
    EXPECT_EQ(parse_probe_lines(lines + "end\n"), std::nullopt);
}

}  // namespace
}  // namespace qmr
