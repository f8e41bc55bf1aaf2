// Particle bursts, the pool limit and particle motion.
#include "core/particles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/settings.h"
#include "core/world.h"
#include "game/game.h"

namespace {

class ParticlesTest : public ::testing::Test {
protected:
    void SetUp() override { GameResetForTests(); }
    void TearDown() override { GameResetForTests(); }
};

// Density 0 halves n (8 gives 4), 1 keeps it and 2 doubles it (8 gives 16); -3 and 9 act as 0 and
// 2, and n of 0 still spawns one. With photosensitivity on, the counts shown are much smaller and
// none of these rows goes above 6.
TEST_F(ParticlesTest, BurstCountByDensityAndPhotosensitivity) {
    struct Case {
        int density;
        bool photo;
        int n;
        int spawned;
    } cases[] = {
        {0, false, 8, 4},   {1, false, 8, 8},   {2, false, 8, 16}, {0, false, 1, 1},
        {-3, false, 8, 4},  {9, false, 8, 16},  {1, false, 0, 1},  {1, true, 6, 0},
        {1, true, 7, 1},    {2, true, 100, 6},  {0, true, 40, 6},  {1, true, 20, 3},
    };
    for (const Case& c : cases) {
        // Clearing the pool for each case keeps earlier bursts out of the count.
        ClearPars();
        par_density = c.density;
        photosensitivity = c.photo;
        Burst(100, 100, RED, c.n, 2.0f);
        EXPECT_EQ(CountLivePars(), c.spawned) << "density " << c.density << " photo " << c.photo
                                              << " n " << c.n;
    }
}

// The bounds allow a small tolerance for float rounding; speeds run from half the given 3.0 up to
// the full 3.0.
TEST_F(ParticlesTest, BurstParticlesStayWithinTheirRanges) {
    Burst(50, 60, {1, 2, 3, 255}, 64, 3.0f);
    for (const Particle& p : pars) {
        if (p.life <= 0) continue;
        EXPECT_EQ(p.x, 50);
        EXPECT_EQ(p.y, 60);
        float speed = std::sqrt(p.vx * p.vx + p.vy * p.vy);
        EXPECT_GE(speed, 1.5f - 1e-4f);
        EXPECT_LE(speed, 3.0f + 1e-4f);
        EXPECT_GE(p.life, 0.4f);
        EXPECT_LE(p.life, 1.0f + 1e-5f);
        EXPECT_EQ(p.life, p.maxLife);
        EXPECT_GE(p.size, 2.0f);
        EXPECT_LE(p.size, 5.0f);
    }
}

// 300 spawns into MAX_PARS slots: pars[255].x of 255 shows the slots fill in order and later
// spawns are dropped rather than overwriting live ones.
TEST_F(ParticlesTest, PoolHolds256AndDropsTheRest) {
    for (int i = 0; i < 300; i++) SpawnPar((float)i, 0, RED, 0, 0, 1.0f, 1.0f);
    EXPECT_EQ(CountLivePars(), MAX_PARS);
    EXPECT_EQ(pars[255].x, 255.0f);  // the 257th and later were dropped
    pars[10].life = 0.0f;
    SpawnPar(-1, 0, RED, 0, 0, 1.0f, 1.0f);  // takes the first free slot
    EXPECT_EQ(pars[10].x, -1.0f);
}

// With dt of 1/60, x moves by the whole old vx (0 to 1), not vx times dt; vy then gains 0.05 (-2
// to -1.95) and life loses dt. The 0.5 step ends the life, and the 0.1 step leaves the dead
// particle where it was.
TEST_F(ParticlesTest, MotionUsesTheOldVelocityThenGravity) {
    SpawnPar(0, 0, RED, 1.0f, -2.0f, 0.5f, 1.0f);
    UpdPars(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(pars[0].x, 1.0f);
    EXPECT_FLOAT_EQ(pars[0].y, -2.0f);
    EXPECT_FLOAT_EQ(pars[0].vy, -1.95f);
    EXPECT_FLOAT_EQ(pars[0].life, 0.5f - 1.0f / 60.0f);
    UpdPars(0.5f);
    EXPECT_LE(pars[0].life, 0.0f);
    float x = pars[0].x;
    UpdPars(0.1f);  // dead particles stay put
    EXPECT_EQ(pars[0].x, x);
    EXPECT_EQ(CountLivePars(), 0);
}

}  // namespace
