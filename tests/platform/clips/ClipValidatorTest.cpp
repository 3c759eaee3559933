#include "platform/clips/ClipValidator.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using platform::ClipDocument;
using platform::ClipValidator;

TEST(ClipValidator, ReportsMissingTexturesFontsClassesAndSelfContainment) {
    std::vector<ClipDocument> docs;
    docs.push_back(ClipDocument::parse(R"(<clips>
<class name="Screen"><frame>
  <image texture="Known"/>
  <image texture="Unknown"/>
  <text font="BrumvaleText"/>
  <text font="Comic"/>
  <clip class="Loop1"/>
  <clip class="Nowhere"/>
</frame></class>
<class name="Loop1"><frame><clip class="Loop2"/></frame></class>
</clips>)",
                                       "a.xml"));
    docs.push_back(ClipDocument::parse(R"(<clips>
<class name="Loop2"><frame><clip class="Loop1"/></frame></class>
<class name="Screen"><frame><image texture="Known"/></frame></class>
</clips>)",
                                       "b.xml"));
    ClipValidator v;
    v.hasTexture = [](const std::string& n) { return n == "Known"; };
    v.hasFont = [](const std::string& n) { return n == "BrumvaleText"; };
    auto problems = v.validate(docs);
    auto has = [&](const std::string& fragment) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(fragment) != std::string::npos; });
    };
    EXPECT_TRUE(has("a.xml:4: class \"Screen\" frame 1: image texture \"Unknown\""));
    EXPECT_TRUE(has("a.xml:6: class \"Screen\" frame 1: text font \"Comic\""));
    EXPECT_TRUE(has("a.xml:8: class \"Screen\" frame 1: nested clip class \"Nowhere\""));
    EXPECT_TRUE(has("b.xml:3: class \"Screen\" is also defined in a.xml:2"));
    EXPECT_TRUE(has("class \"Loop1\" contains itself"));
    EXPECT_TRUE(has("class \"Loop2\" contains itself"));
    EXPECT_FALSE(has("\"Known\""));
    EXPECT_FALSE(has("\"BrumvaleText\""));
    EXPECT_EQ(problems.size(), 6u) << testing::PrintToString(problems);
}
