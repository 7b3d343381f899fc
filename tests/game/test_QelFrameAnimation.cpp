/*
 * Plays a three-picture animation on a sprite and samples the sprite after each simulated frame,
 * noting when its file name changes and when its last action has ended. The pictures, the running
 * scene and the array of names must be in place before the action is applied. The recorded frame
 * numbers are then checked against the 0.1 s given to each picture.
 */
#include "GameTestSupport.h"
#include "QelArray.h"
#include "QelFrameAnimation.h"
#include "QelImage.h"
#include "QelString.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

using game::test::PictureTest;

class QelFrameAnimationTest : public PictureTest { };

TEST_F(QelFrameAnimationTest, FramesFromAnArrayOfNamesPlayInOrderOnceAndTheLastStays)
{
    picture("eye_1.png", 20, 10);
    picture("eye_2.png", 22, 10);
    picture("eye_3.png", 24, 10);
    kite::Scene* scene = kite::Scene::create();
    kite::Layer* layer = kite::Layer::create();
    scene->addChild(layer);
    kite::Director::shared().runWithScene(scene);

    kite::RefPtr<QelArray> names = QelArray::owned();
    for (int i = 1; i <= 3; ++i)
        names->setObject(QelString::stringWithFormat("eye_%d.png", i));
    // The array outlives the frame its auto-released strings were made in.
    frames(2);

    QelImage* eyes = QelImage::imageAdd(layer, "eye_1.png", 100.f, 100.f);
    eyes->applyAction(QelFrameAnimation::applyFrame(0.1f, names.get()));
    std::vector<std::string> shown;
    std::vector<int> shownAtFrame;
    int finishedAtFrame = 0;
    for (int i = 1; i <= 40; ++i) {
        frames(1);
        if (shown.empty() || shown.back() != eyes->file()) {
            shown.push_back(eyes->file());
            shownAtFrame.push_back(i);
        }
        // Stored just while it is still 0, so later idle frames can't overwrite the first one seen
        // without a running action.
        if (finishedAtFrame == 0 && eyes->numberOfRunningActions() == 0) finishedAtFrame = i;
    }
    EXPECT_EQ(shown, (std::vector<std::string> { "eye_1.png", "eye_2.png", "eye_3.png" }));
    // Each picture for 0.1 s, that is 6 frames: the second from 0.1 s, the third from 0.2 s, done at 0.3 s.
    ASSERT_EQ(shownAtFrame.size(), 3u);
    // Two frame numbers are accepted because summed frame times may fall just short of 0.1 s after
    // 6 frames, which moves the change to the 7th.
    EXPECT_GE(shownAtFrame[1], 6);
    EXPECT_LE(shownAtFrame[1], 7);
    EXPECT_GE(shownAtFrame[2], 12);
    EXPECT_LE(shownAtFrame[2], 13);
    EXPECT_GE(finishedAtFrame, 18);
    EXPECT_LE(finishedAtFrame, 19);
    // Each picture has its own width, so 24 means the sprite's size followed the last frame
    // instead of staying at the 20 of the first.
    EXPECT_EQ(eyes->getContentSize(), (kite::Size { 24.f, 10.f }));
    EXPECT_EQ(eyes->numberOfRunningActions(), 0u);
}

} // namespace
