// Shared fixture of the shop tests: a clean shop and statistics module in a
// temporary working directory with its Debug/saves folder.
#pragma once

#include <string>

#include "progress/shop.h"
#include "progress/stats_fixture.h"

class ShopFixture : public StatsFixture {
protected:
    void SetUp() override {
        StatsFixture::SetUp();
        ResetShop();
    }
    void TearDown() override {
        ResetShop();
        StatsFixture::TearDown();
    }

    // The shop file as SaveShop would write it now.
    std::string ShopText() {
        std::string path = dir.File("shop_snapshot.txt");
        EXPECT_TRUE(SaveShopTo(path.c_str()));
        return ReadWholeFile(path);
    }
    // Loads a shop file's text from memory.
    static void LoadShopText(const std::string& text) { LoadShopFromBuffer(text.data(), text.size()); }
};
