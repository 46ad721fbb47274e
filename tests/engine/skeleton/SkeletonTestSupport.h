#pragma once

// The test doll (fixtures/doll.json and doll.atlas) copied into a scratch folder with its page picture.

#include <string>

#include "engine/draw/DrawTestSupport.h"
#include "engine/platform/TempDir.h"
#include "engine/render/Image.h"

namespace skeletontest {

const engine::Color4B kYellow(255, 255, 0, 255);

class SkeletonGLTest : public drawtest::GLTest {
protected:
    void SetUp() override {
        drawtest::GLTest::SetUp();
        if (IsSkipped()) return;
        json_ = dir_.write("doll.json",
                           engine::test::TempDir::read(std::string(SKELETON_FIXTURES) + "doll.json"));
        atlas_ = dir_.write("doll.atlas",
                            engine::test::TempDir::read(std::string(SKELETON_FIXTURES) + "doll.atlas"));
        ASSERT_TRUE(page()->saveToFile(dir_.path() + "doll.png"));
    }

    // The page as doll.atlas describes it; y runs down from the top row.
    static engine::Image* page() {
        using namespace drawtest;
        return makeImage(64, 32, [](int x, int y) {
            if (y < 16 && x < 16) return kRed;
            if (y < 16 && x < 32) return kGreen;
            // The arm, stored turned: its upright left half is the stored top half.
            if (y < 16 && x < 40) return y < 8 ? kWhite : kBlue;
            if (y < 8 && x < 48) return kYellow;
            if (y < 16 && x >= 48) return y < 8 ? kWhite : kBlue;
            return kClear;
        });
    }

    std::string write(const std::string& name, const std::string& text) const {
        return dir_.write(name, text);
    }

    engine::test::TempDir dir_;
    std::string json_;
    std::string atlas_;
};

} // namespace skeletontest
