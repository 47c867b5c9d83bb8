// A headless run of the first shipped level: after 2 s its screenshot shows the parallax
// background, the HUD's translucent bar across the top and the red life icons.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "e2e/RunLeapling.h"
#include "engine/assets/Texture.h"
#include "engine/base/RefPtr.h"
#include "support/TestSupport.h"

namespace {

struct Rgb {
    int r, g, b;
};

class Screenshot {
public:
    explicit Screenshot(engine::Texture* texture) : image(texture) {}
    bool valid() const { return image != nullptr; }
    int width() const { return image->getPixelsWide(); }
    int height() const { return image->getPixelsHigh(); }
    Rgb at(int x, int y) const {
        const uint32_t p = image->getPixels()[static_cast<size_t>(y * width() + x)];  // 0xAABBGGRR
        return {static_cast<int>(p & 0xff), static_cast<int>((p >> 8) & 0xff),
                static_cast<int>((p >> 16) & 0xff)};
    }
    double rowBrightness(int y) const {
        double sum = 0;
        for (int x = 0; x < width(); ++x) sum += at(x, y).r + at(x, y).g + at(x, y).b;
        return sum / width();
    }

private:
    engine::RefPtr<engine::Texture> image;
};

Screenshot takeFirstLevelScreenshot(const testing_support::TempDir& folder) {
    const testing_support::ProgramResult run = testing_support::runLeapling(
        {"--headless", "--level", "0:0", "--frames", "120", "--window", "1280x720", "--resources",
         LEAPLING_RESOURCES, "--data-dir", folder.file("data"), "--screenshot", folder.file("shot.png")});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return Screenshot(engine::Texture::createFromFile(folder.file("shot.png")));
}

bool backgroundFillsTheScreen(const Screenshot& shot) {
    int black = 0, samples = 0;
    std::set<uint32_t> skyColours;
    for (int y = 0; y < shot.height(); y += 4) {
        for (int x = 0; x < shot.width(); x += 4) {
            const Rgb c = shot.at(x, y);
            ++samples;
            if (c.r + c.g + c.b == 0) ++black;
            if (y > shot.height() / 5 && y < shot.height() / 2) {
                skyColours.insert(static_cast<uint32_t>(c.r << 16 | c.g << 8 | c.b));
            }
        }
    }
    // Sky, clouds and hills, not one flat fill, and hardly any of the black behind them.
    return black < samples / 20 && skyColours.size() >= 4;
}

// The bar darkens everything behind it to 80 %: its lower edge is a row across the whole width
// where the brightness jumps by that much.
bool translucentBarAlongTheTop(const Screenshot& shot) {
    for (int y = 2; y < shot.height() / 3; ++y) {
        const double above = (shot.rowBrightness(y - 2) + shot.rowBrightness(y - 1)) / 2;
        const double below = (shot.rowBrightness(y) + shot.rowBrightness(y + 1)) / 2;
        if (below > 0 && above / below > 0.7 && above / below < 0.85) return true;
    }
    return false;
}

// The red life icons stand left of the clock, in the top right.
bool lifeIconsLeftOfTheClock(const Screenshot& shot) {
    int red = 0;
    for (int y = 0; y < shot.height() * 15 / 100; ++y) {
        for (int x = shot.width() * 7 / 10; x < shot.width() * 9 / 10; ++x) {
            const Rgb c = shot.at(x, y);
            if (c.r > 150 && c.g < 110 && c.b < 110) ++red;
        }
    }
    return red > 100;
}

}  // namespace

TEST(FirstLevelScreenshot, ShowsTheBackgroundTheHUDBarAndTheLifeIcons) {
    testing_support::TempDir folder;
    const Screenshot shot = takeFirstLevelScreenshot(folder);
    ASSERT_TRUE(shot.valid());
    EXPECT_TRUE(backgroundFillsTheScreen(shot));
    EXPECT_TRUE(translucentBarAlongTheTop(shot));
    EXPECT_TRUE(lifeIconsLeftOfTheClock(shot));
}
