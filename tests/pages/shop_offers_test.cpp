// The shop's special offers: an offer the player already owns is hidden, and the row goes when both are owned.
#include <gtest/gtest.h>

#include "pages/page_shop_items.h"
#include "pages_fixture.h"

namespace quorvane::test {
namespace {

// Builds the offer row with both offers as its children and hands the page just these nodes, the
// ones UpdateItemSupport switches.
class ShopOffers : public PagesTest {
protected:
    engine::Node* row = nullptr;
    engine::Node* doubleCoin = nullptr;
    engine::Node* starterPack = nullptr;
    PageShopItems* page = nullptr;

    void SetUp() override {
        PagesTest::SetUp();
        row = world.CreateNode("Offers");
        doubleCoin = world.CreateNode("DoubleCoin", row);
        starterPack = world.CreateNode("StarterPack", row);
        page = world.CreateNode("Shop")->Add<PageShopItems>();
        page->itemSupportParent = row;
        page->itemDoubleCoin = doubleCoin;
        page->itemStarterPack = starterPack;
    }
};

TEST_F(ShopOffers, OwnedOffersAreHidden) {
    struct Case {
        int doubleCoins, starterPack;
        bool rowShown, doubleShown, starterShown;
    };
    // The value 2 means owned and 1 not yet. When both are owned only the row is switched off:
    // ActiveSelf reports a node's own flag and not its parent's, so both children still read true.
    for (const Case& c : {Case{1, 1, true, true, true}, Case{2, 1, true, false, true}, Case{1, 2, true, true, false},
                          Case{2, 2, false, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.doubleCoins << " " << c.starterPack);
        // An earlier case may have hidden nodes, so each case starts with everything shown.
        for (engine::Node* node : {row, doubleCoin, starterPack}) node->SetActive(true);
        Modules::buyDoubleCoins = c.doubleCoins;
        Modules::buyStarterPack = c.starterPack;
        page->UpdateItemSupport();
        EXPECT_EQ(row->ActiveSelf(), c.rowShown);
        EXPECT_EQ(doubleCoin->ActiveSelf(), c.doubleShown);
        EXPECT_EQ(starterPack->ActiveSelf(), c.starterShown);
    }
    // These fields are static and outlive the test, so they go back to not owned.
    Modules::buyDoubleCoins = 1;
    Modules::buyStarterPack = 1;
}

}  // namespace
}  // namespace quorvane::test
