/*
 * Pins down how XmlNumber turns XML text into numbers, through raw strings first and then through
 * attributes and elements. Each text is read both as a double and as a 32-bit integer, since the
 * two differ: text that is no number gives NaN for one and 0 for the other. Missing and empty
 * input reads as 0 in both.
 */
#include "data/xml/XmlNumber.hpp"

#include <gtest/gtest.h>

#include <cmath>

using data::XmlNumber;

TEST(XmlNumber, TableOfTexts) {
    const double NaN = std::nan("");
    struct Row { const char* text; double number; std::int32_t integer; };
    // Integers are cut toward zero first and then wrapped modulo 2^32, so 2147483648 becomes
    // -2147483648 and -2147483649 becomes 2147483647. The lowest value is written as -2147483647 -
    // 1 because the literal 2147483648 does not fit an int.
    const Row rows[] = {
        {nullptr, 0, 0},                          // missing
        {"", 0, 0},                               // empty counts as missing
        {"   ", 0, 0},
        {"abc", NaN, 0},
        {"12abc", NaN, 0},
        {"-1.9", -1.9, -1},                       // cut toward zero
        {"1.9", 1.9, 1},
        {"4294967297", 4294967297.0, 1},          // wraps modulo 2^32
        {"2147483648", 2147483648.0, -2147483647 - 1},
        {"-2147483649", -2147483649.0, 2147483647},
        {"1e20", 1e20, 1661992960},
        {"-1e20", -1e20, -1661992960},
        {"100000574599", 100000574599.0, 1216326791},
        {"1e400", INFINITY, 0},                   // infinite reads as 0 for integers
        {" 7 ", 7, 7},                            // spaces around are trimmed
        {"\n\t20\n", 20, 20},
        {"+3", 3, 3},
        {".5", 0.5, 0},
        {"0x10", NaN, 0},                         // decimal only
        {"inf", NaN, 0},
        {"nan", NaN, 0},
        {"--1", NaN, 0},
    };
    for (const Row& row : rows) {
        // Streaming a null char pointer is undefined, so the missing text gets a printable label.
        const char* label = row.text ? row.text : "(missing)";
        const double number = XmlNumber::number(row.text);
        if (std::isnan(row.number)) EXPECT_TRUE(std::isnan(number)) << label;
        else EXPECT_DOUBLE_EQ(number, row.number) << label;
        EXPECT_EQ(XmlNumber::int32(row.text), row.integer) << label;
    }
}

TEST(XmlNumber, AttributesElementsTextsAndFlags) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<r a=" 5.5 " m="true" M="True"><GRAVITY> 20 </GRAVITY><E/></r>)"));
    pugi::xml_node r = doc.document_element();
    EXPECT_DOUBLE_EQ(XmlNumber::number(r.attribute("a")), 5.5);
    EXPECT_EQ(XmlNumber::int32(r.attribute("a")), 5);
    EXPECT_EQ(XmlNumber::number(r.attribute("missing")), 0);
    EXPECT_EQ(XmlNumber::int32(r.child("GRAVITY")), 20);
    // An element that is present but empty and one that is absent both read as 0.
    EXPECT_EQ(XmlNumber::number(r.child("E")), 0);
    EXPECT_EQ(XmlNumber::number(r.child("NOPE")), 0);
    // text() keeps the surrounding spaces that number() ignores.
    EXPECT_EQ(XmlNumber::text(r.attribute("a")), " 5.5 ");
    EXPECT_EQ(XmlNumber::text(r.attribute("missing")), "");
    EXPECT_TRUE(XmlNumber::boolean(r.attribute("m")));
    EXPECT_FALSE(XmlNumber::boolean(r.attribute("M")));
    EXPECT_FALSE(XmlNumber::boolean(r.attribute("missing")));
    EXPECT_EQ(XmlNumber::root(doc), r);
    EXPECT_EQ(XmlNumber::root(r), r);
}
