/*
 * Creates sprites and colour layers straight into a parent with imageAdd and layerAdd, then
 * changes them through the apply methods and compares the results. The fixture writes two pictures
 * of different shape and runs a scene with one layer, which serves as the parent in each test.
 * Values are read back through the engine's own getters as well as the fetch methods, so the two
 * views of a node have to agree.
 */
#include "GameTestSupport.h"
#include "QelImage.h"
#include "QelLayer.h"
#include "engine/actions/MoveActions.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

using game::test::PictureTest;

class QelImageTest : public PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        picture("wide.png", 100, 50);
        picture("tall.png", 40, 200, { 10, 200, 30, 255 });
        scene = kite::Scene::create();
        layer = kite::Layer::create();
        scene->addChild(layer);
        kite::Director::shared().runWithScene(scene);
    }

    // Plain pointers that the fixture doesn't release; the director runs the scene, and the scene
    // holds the layer as its child.
    kite::Scene* scene = nullptr;
    kite::Layer* layer = nullptr;
};

TEST_F(QelImageTest, ImageAddPlacesThePictureInTheParentAtZeroZAndNoTag)
{
    QelImage* image = QelImage::imageAdd(layer, "wide.png", 120.5f, 33.f);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getParent(), layer);
    EXPECT_EQ(image->getZOrder(), 0);
    EXPECT_EQ(image->getTag(), -1);
    EXPECT_EQ(image->fetchPositionX(), 120.5f);
    EXPECT_EQ(image->fetchPositionY(), 33.f);
    EXPECT_EQ(image->getContentSize(), (kite::Size { 100.f, 50.f }));
    EXPECT_EQ(image->file(), "wide.png");
    // Centred on its position, like every sprite.
    EXPECT_EQ(image->getBoundingBox(), (kite::Rect { 70.5f, 8.f, 100.f, 50.f }));
}

// imageChange swaps the texture and the file name but leaves the texture rectangle alone. After
// the change the texture is 40 x 200 while the sprite still measures 100 x 50, so a caller can't
// expect the node to take on the new picture's size.
TEST_F(QelImageTest, ImageChangeShowsTheNewPictureInTheOldRectangle)
{
    QelImage* image = QelImage::imageAdd(layer, "wide.png", 160.f, 240.f);
    const kite::Rect before = image->getTextureRect();
    image->imageChange("tall.png");
    EXPECT_EQ(image->file(), "tall.png");
    EXPECT_EQ(image->getTexture()->contentSize(), (kite::Size { 40.f, 200.f }));
    EXPECT_EQ(image->getTextureRect(), before);
    EXPECT_EQ(image->getContentSize(), (kite::Size { 100.f, 50.f }));
    // Through the texture cache: the same picture is one texture.
    EXPECT_EQ(image->getTexture(), kite::TextureCache::shared().addImage("tall.png"));
}

TEST_F(QelImageTest, TheVerbsSetWhatTheyNameAndAppliedActionsRun)
{
    QelImage* image = QelImage::imageAdd(layer, "wide.png", 0.f, 0.f);
    image->applyPosition(10.f, 20.f);
    image->applyRotation(45.f);
    image->applyScale(0.5f);
    // The even scale is checked on both axes here, before the calls for single axes replace it.
    EXPECT_EQ(image->getScaleX(), 0.5f);
    EXPECT_EQ(image->fetchScaleY(), 0.5f);
    image->applyScaleX(2.f);
    image->applyScaleY(3.f);
    image->applyAnchorPoint(0.f, 1.f);
    EXPECT_EQ(image->getPosition(), (kite::Vec2 { 10.f, 20.f }));
    EXPECT_EQ(image->getRotation(), 45.f);
    EXPECT_EQ(image->getScaleX(), 2.f);
    EXPECT_EQ(image->fetchScaleY(), 3.f);
    EXPECT_EQ(image->getAnchorPoint(), (kite::Vec2 { 0.f, 1.f }));

    image->applyAction(kite::MoveTo::create(0.5f, { 100.f, 200.f }));
    // Half a second covers the whole move; the extra frame lets it finish if the summed frame
    // times fall slightly short of 0.5 s.
    seconds(0.5f);
    frames(1);
    EXPECT_FLOAT_EQ(image->fetchPositionX(), 100.f);
    EXPECT_FLOAT_EQ(image->fetchPositionY(), 200.f);
}

TEST_F(QelImageTest, AMissingPictureStillGivesASpriteAndReportsTheName)
{
    QelImage* image = QelImage::imageAdd(layer, "not there.png", 1.f, 2.f);
    ASSERT_NE(image, nullptr);
    // A missing file doesn't give null: the sprite exists with no size, and the single event below
    // is what tells of the loss.
    EXPECT_EQ(image->getContentSize(), (kite::Size { 0.f, 0.f }));
    const std::vector<nlohmann::json> missing = eventsOf("asset_missing");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0]["file"], "not there.png");
}

TEST_F(QelImageTest, ColourLayersFillTheWindowOrTheGivenSize)
{
    QelLayer* full = QelLayer::layerAdd(layer, 10, 20, 30, 128);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->getParent(), layer);
    // Without a size the layer takes the full 320 x 480 window; the second call below passes its
    // own size as the last two arguments.
    EXPECT_EQ(full->getContentSize(), (kite::Size { 320.f, 480.f }));
    EXPECT_EQ(full->getColor(), (kite::Color3B { 10, 20, 30 }));
    EXPECT_EQ(full->getOpacity(), 128);

    QelLayer* strip = QelLayer::layerAdd(layer, 255, 255, 255, 0, 320.f, 60.f);
    EXPECT_EQ(strip->getContentSize(), (kite::Size { 320.f, 60.f }));
    EXPECT_EQ(strip->getOpacity(), 0);
    strip->applyPosition(-320.f, 5.f);
    EXPECT_EQ(strip->fetchPositionX(), -320.f);
    EXPECT_EQ(strip->getPositionY(), 5.f);
}

} // namespace
