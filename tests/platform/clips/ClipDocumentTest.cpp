#include "platform/clips/ClipDocument.hpp"

#include <gtest/gtest.h>

#include <numbers>

using platform::ClipChildKind;
using platform::ClipDocument;
using platform::ClipDocumentError;

namespace {

const char* SAMPLE = R"(<?xml version="1.0"?>
<clips>
  <class name="Button" fps="24" loop="false">
    <frame label="up">
      <image name="face" texture="Btn_00" x="4" y="5" rotation="90" pivotX="10" pivotY="12"/>
      <text name="label" font="Display" size="18" color="#F0C020" align="center" width="80" height="24">PLAY</text>
    </frame>
    <frame label="over"><image name="face" texture="Btn_01"/></frame>
    <frame label="down" action="stop">
      <shape name="hole" alpha="0"><rect width="20" height="10" fill="#000"/><circle cx="5" cy="5" r="2" stroke="#fff" strokeWidth="2"/></shape>
      <clip name="spin" class="Spinner" frame="2" playing="false" mask="hole"/>
    </frame>
  </class>
  <class name="Fade">
    <frame duration="4" tween="linear"><image name="logo" texture="Logo" alpha="0" scale="0.5"/></frame>
    <frame duration="2"><image name="logo" texture="Logo" alpha="1" scale="1"/><image texture="Dot"/><image texture="Dot"/></frame>
  </class>
</clips>)";

} // namespace

TEST(ClipDocument, ParsesClassesFramesLabelsAndChildren) {
    auto doc = ClipDocument::parse(SAMPLE, "sample.xml");
    ASSERT_EQ(doc.classes().size(), 2u);
    const auto* button = doc.find("Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->fps, 24);
    EXPECT_FALSE(button->loop);
    EXPECT_EQ(button->totalFrames, 3);
    EXPECT_EQ(button->labelFrame("over"), 2);
    EXPECT_EQ(button->labelFrame("missing"), 0);
    EXPECT_TRUE(button->keyframes[2].stop);

    const auto& f1 = button->keyframes[0].children;
    ASSERT_EQ(f1.size(), 2u);
    EXPECT_EQ(f1[0].kind, ClipChildKind::Image);
    EXPECT_EQ(f1[0].source, "Btn_00");
    EXPECT_NEAR(f1[0].placement.rotation, std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(f1[0].placement.pivotY, 12);
    EXPECT_EQ(f1[1].kind, ClipChildKind::Text);
    EXPECT_EQ(f1[1].text.text, "PLAY");
    EXPECT_EQ(f1[1].text.color, 0xF0C020u);
    EXPECT_EQ(f1[1].text.align, "center");

    const auto& f3 = button->keyframes[2].children;
    EXPECT_EQ(f3[0].kind, ClipChildKind::Shape);
    EXPECT_EQ(f3[0].placement.alpha, 0);
    EXPECT_EQ(f3[0].shape.items().size(), 2u);
    EXPECT_EQ(f3[1].kind, ClipChildKind::Clip);
    EXPECT_EQ(f3[1].source, "Spinner");
    EXPECT_EQ(f3[1].startFrame, 2);
    EXPECT_FALSE(f3[1].playing);
    EXPECT_EQ(f3[1].mask, "hole");
}

TEST(ClipDocument, TweenedKeyframeInterpolatesTowardTheNextAndUnnamedChildrenGetDistinctKeys) {
    auto doc = ClipDocument::parse(SAMPLE, "sample.xml");
    const auto* fade = doc.find("Fade");
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->totalFrames, 6);
    struct Case {
        int frame;
        double alpha, scale;
    };
    for (const Case& c : {Case{1, 0, 0.5}, Case{3, 0.5, 0.75}, Case{4, 0.75, 0.875}, Case{5, 1, 1}, Case{99, 1, 1}}) {
        SCOPED_TRACE(c.frame);
        auto children = fade->frameChildren(c.frame);
        ASSERT_FALSE(children.empty());
        EXPECT_NEAR(children[0].placement.alpha, c.alpha, 1e-12);
        EXPECT_NEAR(children[0].placement.scaleX, c.scale, 1e-12);
    }
    auto last = fade->frameChildren(6);
    ASSERT_EQ(last.size(), 3u);
    EXPECT_NE(last[1].def->key, last[2].def->key);
    EXPECT_EQ(last[0].def->key, "logo");
}

TEST(ClipDocument, MalformedDocumentsNameFileLineAndElement) {
    struct Case {
        const char* xml;
        int line;
        const char* fragment;
    };
    const Case cases[] = {
        {"<clips>\n<class name=\"A\"><frame>\n</class>", 3, "malformed XML"},
        {"<clip/>", 1, "root element must be <clips>"},
        {"<clips>\n<class><frame/></class></clips>", 2, "<class>: missing attribute \"name\""},
        {"<clips>\n<class name=\"A\"/></clips>", 2, "has no <frame>"},
        {"<clips><class name=\"A\"><frame/></class>\n<class name=\"A\"><frame/></class></clips>", 2, "defined twice"},
        {"<clips><class name=\"A\">\n<frame duration=\"0\"/></class></clips>", 2, "<frame>: attribute \"duration\""},
        {"<clips><class name=\"A\"><frame>\n<image name=\"a\"/></frame></class></clips>", 2, "<image>: missing attribute \"texture\""},
        {"<clips><class name=\"A\"><frame>\n<image texture=\"t\" x=\"1O\"/></frame></class></clips>", 2, "not a number: \"1O\""},
        {"<clips><class name=\"A\"><frame>\n<image texture=\"t\" colour=\"1\"/></frame></class></clips>", 2, "unknown attribute \"colour\""},
        {"<clips><class name=\"A\"><frame>\n<movie/></frame></class></clips>", 2, "<movie>: unknown child kind"},
        {"<clips><class name=\"A\"><frame>\n<image name=\"a\" texture=\"t\"/><image name=\"a\" texture=\"t\"/></frame></class></clips>", 2, "named \"a\""},
        {"<clips><class name=\"A\"><frame>\n<text font=\"F\" color=\"red\"/></frame></class></clips>", 2, "not a colour"},
        {"<clips><class name=\"A\"><frame>\n<text font=\"F\" valign=\"middle\"/></frame></class></clips>", 2, "valign"},
        {"<clips><class name=\"A\"><frame>\n<shape>\n<path d=\"M0 0 L\"/></shape></frame></class></clips>", 3, "<path>: path data"},
        {"<clips><class name=\"A\"><frame>\n<shape/></frame></class></clips>", 2, "<shape>: a <shape> needs"},
        {"<clips><class name=\"A\">\n<frame><image texture=\"t\" mask=\"m\"/></frame></class></clips>", 2, "mask \"m\""},
        {"<clips><class name=\"A\"><frame>\n<image texture=\"t\" alpha=\"2\"/></frame></class></clips>", 2, "alpha"},
        {"<clips><class name=\"A\"><frame label=\"x\"/>\n<frame label=\"x\"/></class></clips>", 2, "label \"x\" is used twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        try {
            ClipDocument::parse(c.xml, "screens.xml");
            ADD_FAILURE() << "accepted";
        } catch (const ClipDocumentError& e) {
            const std::string msg = e.what();
            EXPECT_EQ(e.file(), "screens.xml");
            EXPECT_EQ(e.line(), c.line) << msg;
            EXPECT_EQ(msg.rfind("screens.xml:" + std::to_string(c.line) + ": ", 0), 0u) << msg;
            EXPECT_NE(msg.find(c.fragment), std::string::npos) << msg;
        }
    }
}

// Durations add up to a class's timeline in 32 bits: a timeline past the cap is refused at the
// keyframe that passes it, never summed past the range.
TEST(ClipDocument, TimelinesLongerThanTheCapAreRefusedAtTheirKeyframe) {
    auto document = [](int frames, const char* duration) {
        std::string xml = "<clips><class name=\"Long\">\n";
        for (int i = 0; i < frames; ++i) xml += std::string("<frame duration=\"") + duration + "\"/>\n";
        return xml + "</class></clips>";
    };
    const struct {
        std::string xml;
        int line;  // 0: accepted
        int totalFrames;
    } cases[] = {
        {document(1, "1000000"), 0, 1000000},
        {document(2, "500000"), 0, 1000000},
        {document(2200, "1000000"), 3, 0},
        {document(3, "500000"), 4, 0},
        {document(1, "1000001"), 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml.substr(0, 80));
        try {
            const ClipDocument doc = ClipDocument::parse(c.xml, "long.xml");
            EXPECT_EQ(c.line, 0) << "accepted";
            EXPECT_EQ(doc.classes().front().totalFrames, c.totalFrames);
        } catch (const ClipDocumentError& e) {
            EXPECT_EQ(e.line(), c.line) << e.what();
            const bool capped = std::string(e.what()).find("class \"Long\" runs longer than 1000000 frames") != std::string::npos;
            EXPECT_EQ(capped, c.line != 2) << e.what();  // one duration past the cap is refused by its own bound
        }
    }
}

TEST(ClipDocument, MissingFileIsReportedByPath) {
    try {
        ClipDocument::load("/nonexistent/clips/none.xml");
        FAIL() << "loaded";
    } catch (const ClipDocumentError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/clips/none.xml"), std::string::npos);
    }
}
