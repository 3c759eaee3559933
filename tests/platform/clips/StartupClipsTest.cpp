/*
 * Checks the start-up clip document as data, without creating clips or rendering. It loads the XML
 * from the source tree, looks up three classes and compares their children, timing and placements
 * with what the loading screen relies on.
 */
#include "platform/clips/ClipDocument.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using platform::ClipChildKind;
using platform::ClipDocument;

namespace {

// Frames count from 1. Gives null when the frame has no such child, so callers assert before using
// the result.
const platform::ClipChildDef* child(const platform::ClipClassDef& c, int frame, const std::string& name) {
    for (const auto& fc : c.frameChildren(frame))
        if (fc.def->name == name) return fc.def;
    return nullptr;
}

} // namespace

TEST(StartupClips, ShippedDocumentHoldsWhatTheLoadingScreenReads) {
    auto doc = ClipDocument::load(std::string(BRUM_SOURCE_DIR) + "/assets/clips/startup.xml");

    const auto* preloader = doc.find("QuillmarkPreloader");
    ASSERT_NE(preloader, nullptr);
    const auto* txt = child(*preloader, 1, "TXT");
    ASSERT_NE(txt, nullptr);
    EXPECT_EQ(txt->kind, ClipChildKind::Text);
    const auto* mask = child(*preloader, 1, "_mask");
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->kind, ClipChildKind::Shape);
    // The bar's full width is 180 px in the clip's own coordinates.
    EXPECT_DOUBLE_EQ(mask->shape.bounds().width * mask->placement.scaleX, 180);
    const auto* bar = child(*preloader, 1, "bar");
    ASSERT_NE(bar, nullptr);
    // The mask is named by the instance name of its sibling, so renaming one means renaming the
    // other.
    EXPECT_EQ(bar->mask, "_mask");
    const auto* spinner = child(*preloader, 1, "startupPreloader");
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->kind, ClipChildKind::Clip);

    // The logo runs about two seconds and then holds on its last frame, centred on its origin.
    const auto* logo = doc.find("StartLogoSepia");
    ASSERT_NE(logo, nullptr);
    // At 30 fps, 60 frames give 2 seconds, and the limits below allow 45 to 75 frames.
    const double seconds = logo->totalFrames / logo->fps;
    EXPECT_GE(seconds, 1.5);
    EXPECT_LE(seconds, 2.5);
    EXPECT_TRUE(logo->keyframes.back().stop);
    // Reads the placement for the frame asked for, because alpha changes along the timeline.
    for (const auto& fc : logo->frameChildren(1)) EXPECT_EQ(fc.placement.alpha, 0) << fc.def->name;
    for (const auto& fc : logo->frameChildren(logo->totalFrames)) EXPECT_EQ(fc.placement.alpha, 1) << fc.def->name;

    // The busy indicator loops.
    const auto* loader = doc.find("IngameLoader");
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->loop);
    // With a single frame, looping would show no movement.
    EXPECT_GT(loader->totalFrames, 1);
}
