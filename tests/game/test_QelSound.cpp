/*
 * Shows where the sound switch counts: the QelSound helpers report each request whatever the
 * global music holds, and the call site does the checking. One test sends a fixed series of calls
 * under both values of the switch, and the other goes through a guarded call site with the switch
 * first off, then on.
 */
#include "GameTestSupport.h"
#include "QelSound.h"

namespace {

using game::test::GameTest;
using nlohmann::json;

class QelSoundTest : public GameTest {
protected:
    // A call site of the game: effects and music only while the switch is on.
    static void praise()
    {
        if (music == 1) QelSound::playEffect("good job.ogg");
        if (music == 1) QelSound::playMusic("BG.ogg", true);
    }
};

TEST_F(QelSoundTest, TheHelpersNeverLookAtTheSoundSwitch)
{
    for (int value : { 0, 1 }) {
        music = value;
        // Cleared for both values, because the comparison below expects exactly the eight events
        // of one round, in call order.
        events.events.clear();
        const unsigned once = QelSound::playEffect("comb.ogg");
        const unsigned looping = QelSound::playEffect("dryer.ogg", true);
        QelSound::stopEffect(looping);
        QelSound::preloadEffect("scissor.ogg");
        QelSound::playMusic("BG.ogg", true);
        QelSound::applyMusicVolume(0.f);
        QelSound::applyEffectsVolume(0.25f);
        QelSound::stopAllEffects();
        // A started effect has an id other than 0, and two effects have different ids, so
        // stopEffect can pick out the looping one.
        EXPECT_NE(once, 0u);
        EXPECT_NE(once, looping);
        const std::vector<json> expected = {
            { { "op", "play" }, { "file", "comb.ogg" }, { "loop", false }, { "id", once } },
            { { "op", "play" }, { "file", "dryer.ogg" }, { "loop", true }, { "id", looping } },
            { { "op", "stop" }, { "id", looping } },
            { { "op", "preload" }, { "file", "scissor.ogg" } },
            { { "op", "music" }, { "file", "BG.ogg" }, { "loop", true } },
            { { "op", "musicVolume" }, { "v", 0.0 } },
            { { "op", "effectsVolume" }, { "v", 0.25 } },
            { { "op", "stopAll" } },
        };
        EXPECT_EQ(eventsOf("sound"), expected) << "music = " << value;
    }
}

TEST_F(QelSoundTest, AGuardedCallSitePlaysOnlyWhileTheSwitchIsOnAndRemembersNothing)
{
    music = 0;
    praise();
    EXPECT_TRUE(eventsOf("sound").empty());
    music = 1;
    praise();
    const std::vector<json> sounds = eventsOf("sound");
    // Two events, not four: the call made while music was 0 was dropped, not queued.
    ASSERT_EQ(sounds.size(), 2u) << "nothing skipped earlier is played late";
    EXPECT_EQ(sounds[0]["file"], "good job.ogg");
    EXPECT_EQ(sounds[1]["op"], "music");
}

} // namespace
