#include "QelArray.h"
#include "QelFrameAnimation.h"
#include "QelImage.h"
#include "QelString.h"

#include "GameTestSupport.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

using game::test::PictureTest;

class QelFrameAnimationTest : public PictureTest {};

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
    for (int i = 0; i < 40; ++i) {
        frames(1);
        if (shown.empty() || shown.back() != eyes->file())
            shown.push_back(eyes->file());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"eye_1.png", "eye_2.png", "eye_3.png"}));
    EXPECT_EQ(eyes->getContentSize(), (kite::Size{24.f, 10.f}));
    EXPECT_EQ(eyes->numberOfRunningActions(), 0u);
}

} // namespace
