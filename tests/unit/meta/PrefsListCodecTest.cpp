/*
 * Pins the exact stored text of string lists, int lists and date-times, in both directions. Fixed
 * examples are encoded and compared letter by letter, then decoded and compared with the original
 * values, so a change to a format cannot hide behind a matching change in its reader. Lists of
 * malformed text check that each decoder refuses bad input by returning no value.
 */
#include "game/meta/PrefsListCodec.h"

#include <gtest/gtest.h>

#include "game/meta/Base64.h"
#include "game/meta/DateTime.h"

namespace {

TEST(PrefsListCodec, StringListsEncodeToTheGoldenStoredForm) {
    struct Case {
        std::vector<std::string> entries;
        const char* stored;
    };
    // The part before '|' is Base64 of a type byte, 3, followed by one length byte per entry; the
    // entries follow with nothing between them. "AwYH" is the bytes 3, 6, 7, which cut
    // "NormalIronman" into six and seven characters. An empty list keeps the type byte and the
    // separator.
    const Case cases[] = {
        {{"Normal", "Ironman"}, "AwYH|NormalIronman"},
        {{}, "Aw==|"},
        {{"0"}, "AwE=|0"},
        {{"", "City"}, "AwAE|City"},  // empty entries keep their place
    };
    for (const Case& c : cases) {
        // A refused list turns into a text that no row expects, so it fails the comparison instead
        // of reading an empty result.
        EXPECT_EQ(PrefsListCodec::EncodeStringList(c.entries).value_or("<refused>"), c.stored);
        auto back = PrefsListCodec::DecodeStringList(c.stored);
        ASSERT_TRUE(back) << c.stored;
        EXPECT_EQ(*back, c.entries) << c.stored;
    }
}

TEST(PrefsListCodec, StringListLengthsCountUtf16UnitsAndCapAt255) {
    // "é" is one character, the emoji a surrogate pair: lengths 1 and 2.
    auto text = PrefsListCodec::EncodeStringList({"\xC3\xA9", "\xF0\x9F\x98\x80", "ab"});
    ASSERT_TRUE(text);
    // In UTF-8 these entries take 2, 4 and 2 bytes, so the header 3, 1, 2, 2 shows that bytes are
    // not what is counted.
    EXPECT_EQ(text->substr(0, text->find('|')), Base64::Encode({3, 1, 2, 2}));
    EXPECT_EQ(PrefsListCodec::DecodeStringList(*text).value(),
              (std::vector<std::string>{"\xC3\xA9", "\xF0\x9F\x98\x80", "ab"}));

    EXPECT_TRUE(PrefsListCodec::EncodeStringList({std::string(255, 'x')}));
    // A length has one byte, so 255 is the most it can hold. One entry that is too long refuses
    // the whole list, including the "ok" before it.
    EXPECT_FALSE(PrefsListCodec::EncodeStringList({"ok", std::string(256, 'x')}));
}

TEST(PrefsListCodec, StringListsThatCannotBeOursAreRejected) {
    // Each row breaks one rule of the stored form. In the row whose lengths run past the end, the
    // header asks for 6 + 7 = 13 characters and only 10 follow.
    const char* rejects[] = {
        "",                       // nothing stored
        "NormalIronman",          // no separator
        "Aw=|x",                  // '|' before position 4
        "|AwYH",                  // '|' first
        "AQYH|NormalIronman",     // type byte 1, not 3
        "AwYH|NormalIron",        // lengths run past the end
        "A*YH|NormalIronman",     // header not Base64
        "AwE=|\xF0\x9F\x98\x80",  // one unit would stop inside a surrogate pair
    };
    for (const char* r : rejects) EXPECT_FALSE(PrefsListCodec::DecodeStringList(r)) << "'" << r << "'";
    // Extra text after the last entry is not ours to judge; the entries still read.
    EXPECT_EQ(PrefsListCodec::DecodeStringList("AwYH|NormalIronmanXYZ").value(),
              (std::vector<std::string>{"Normal", "Ironman"}));
}

TEST(PrefsListCodec, IntListsEncodeLittleEndianAfterTheTypeByte) {
    struct Case {
        std::vector<int> entries;
        const char* stored;
    };
    // Each number takes four bytes, lowest first, with no separator or count. 256 is stored as 0,
    // 1, 0, 0 and -1 as four bytes of 255. The count follows from the length: nine bytes are one
    // type byte and two numbers.
    const Case cases[] = {
        {{1, 256}, "AQEAAAAAAQAA"},
        {{}, "AQ=="},
        {{-1}, "Af////8="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrefsListCodec::EncodeIntList(c.entries), c.stored);
        // No row contains 999, so a refused text cannot pass for a decoded list.
        EXPECT_EQ(PrefsListCodec::DecodeIntList(c.stored).value_or(std::vector<int>{999}), c.entries) << c.stored;
    }
    EXPECT_EQ(Base64::Decode("AQEAAAAAAQAA").value(), (std::vector<uint8_t>{1, 1, 0, 0, 0, 0, 1, 0, 0}));

    // In order: nothing stored, a number cut off after three of its four bytes, type byte 2, a
    // Base64 length that is not a multiple of four, padding in the middle, and characters outside
    // the Base64 alphabet.
    const char* rejects[] = {"", "AQEAAA==", "AgEAAAA=", "AQ=", "AQ==AQ==", "@@@@"};
    for (const char* r : rejects) EXPECT_FALSE(PrefsListCodec::DecodeIntList(r)) << "'" << r << "'";
}

TEST(DateTimeRoundTrip, KeepsEachFormExactly) {
    struct Case {
        const char* text;
        DateTimeKind kind;
        int offset;
    };
    // The suffix decides the kind: none is Unspecified, Z is Utc and a signed offset is Local. The
    // sign covers the minutes as well, so -05:30 is -(5 * 60 + 30) = -330.
    const Case cases[] = {
        {"2026-12-23T00:00:01.0000000", DateTimeKind::Unspecified, 0},
        {"2026-12-23T02:15:30.1234567Z", DateTimeKind::Utc, 0},
        {"2026-12-23T03:15:30.1234567+01:00", DateTimeKind::Local, 60},
        {"2024-02-29T23:59:59.9999999-05:30", DateTimeKind::Local, -330},
    };
    for (const Case& c : cases) {
        auto t = DateTime::ParseRoundTrip(c.text);
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(t->Kind(), c.kind) << c.text;
        EXPECT_EQ(t->OffsetMinutes(), c.offset) << c.text;
        EXPECT_EQ(t->ToRoundTrip(), c.text);
    }
    // The UTC and +01:00 rows are the same instant.
    EXPECT_EQ(DateTime::ParseRoundTrip(cases[1].text)->ToUnixSeconds(),
              DateTime::ParseRoundTrip(cases[2].text)->ToUnixSeconds());
    DateTime built(2026, 12, 23, 0, 0, 1);
    EXPECT_EQ(built.ToRoundTrip(), "2026-12-23T00:00:01.0000000") << "a date and time of day has no offset";
    // Packs year, month and day into one number, so a single comparison checks all three.
    EXPECT_EQ(built.Year() * 10000 + built.Month() * 100 + built.Day(), 20261223);
}

TEST(DateTimeRoundTrip, RejectsAnythingButTheExactForm) {
    const char* rejects[] = {
        "",
        "2026-12-23",
        "2026-12-23T02:15:30",
        "2026-12-23T02:15:30.123Z",         // short fraction
        "2026-12-23 02:15:30.1234567",      // space for T
        "2026-13-01T00:00:00.0000000",      // month 13
        "2025-02-29T00:00:00.0000000",      // not a leap year
        "2026-12-23T24:00:00.0000000",
        "2026-12-23T02:15:30.1234567z",
        "2026-12-23T02:15:30.1234567+0100",
        "2026-12-23T02:15:30.1234567Z ",
        "yesterday",
    };
    for (const char* r : rejects) EXPECT_FALSE(DateTime::ParseRoundTrip(r)) << "'" << r << "'";
}

TEST(DateTimeRoundTrip, NowCarriesTheLocalOffsetAndRoundTrips) {
    DateTime now = DateTime::Now();
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    auto back = DateTime::ParseRoundTrip(now.ToRoundTrip());
    ASSERT_TRUE(back);
    // The text has seven fraction digits, and equality here means that Now holds nothing finer
    // that the text would lose.
    EXPECT_EQ(*back, now);
    // The clock is read twice, so a few seconds are allowed between the readings. A local offset
    // left in the Unix time would miss by far more wherever that offset is not zero.
    EXPECT_NEAR(now.ToUnixSeconds(), DateTime::UtcNow().ToUnixSeconds(), 5.0);
    EXPECT_NEAR(now.AddSeconds(90).SecondsSince(now), 90.0, 1e-6);
}

}  // namespace
