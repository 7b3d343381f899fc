/*
 * Checks text formatting and the lifetime of reference-counted objects, alone and inside an array.
 * Results of stringWithFormat and Tracked::create belong to the autorelease pool and go with the
 * frame unless something retains them, while QelString::string and QelArray::owned hand the caller
 * a reference that has to be given up. Destructor counts taken between frames show which objects
 * are still alive.
 */
#include "GameTestSupport.h"
#include "QelArray.h"
#include "QelString.h"
#include "engine/base/AutoreleasePool.h"

namespace {

using game::test::GameTest;

// Counts its own destruction, so a test can see exactly when the last reference went.
class Tracked : public kite::Ref {
public:
    explicit Tracked(int* destroyed)
        : m_destroyed(destroyed)
    {
    }
    static Tracked* create(int* destroyed) { return kite::makeAutoreleased<Tracked>(destroyed); }
    ~Tracked() override { ++*m_destroyed; }

private:
    // Not owned: the destructor writes through it, so the int has to outlive the object.
    int* m_destroyed;
};

class QelStringTest : public GameTest { };

TEST_F(QelStringTest, StringWithFormatFillsTheIntFloatAndTextPlaceholders)
{
    struct Case {
        QelString* string;
        const char* expected;
    };
    // These strings are auto-released, so they are compared before any frame runs. A plain %f
    // prints six decimals, which turns 1.5 into 1.500000.
    const Case cases[] = {
        { QelString::stringWithFormat("HAIR_%d.png", 7), "HAIR_7.png" },
        { QelString::stringWithFormat("location x=%f", 1.5), "location x=1.500000" },
        { QelString::stringWithFormat("%s_%d_%s", "DressUp", 10, "thumb.png"), "DressUp_10_thumb.png" },
        { QelString::stringWithFormat("layer===%d", -3), "layer===-3" },
        { QelString::stringWithFormat("%s", ""), "" },
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.string->fetchstring(), c.expected);
}

TEST_F(QelStringTest, FormattedStringsAreAutoReleasedAndPlainOnesBelongToTheCaller)
{
    QelString* formatted = QelString::stringWithFormat("%d", 1);
    QelString* owned = QelString::string("Makeup_eye_animatoin_1.png");
    // Both strings have one reference. What differs is who gives it up: the pool for the formatted
    // one, the caller for the plain one.
    EXPECT_EQ(formatted->referenceCount(), 1u);
    EXPECT_TRUE(kite::AutoreleasePool::shared().contains(formatted));
    EXPECT_FALSE(kite::AutoreleasePool::shared().contains(owned));

    // The pool is emptied during these frames, so formatted must not be used from here on.
    frames(3);
    // The owned string survived the frames; the caller's reference is the only one.
    EXPECT_EQ(owned->referenceCount(), 1u);
    EXPECT_STREQ(owned->fetchstring(), "Makeup_eye_animatoin_1.png");
    owned->release();
}

TEST_F(QelStringTest, AnArrayKeepsItsObjectsAcrossFramesUntilItIsReleased)
{
    // Declared outside the block, since the objects in the array add to kept when the array goes
    // at the block's end.
    int loose = 0;
    int kept = 0;
    {
        kite::RefPtr<QelArray> array = QelArray::owned();
        for (int i = 1; i <= 3; ++i)
            array->setObject(Tracked::create(&kept));
        array->setObject(QelString::stringWithFormat("frame_%d.png", 4));
        // A null object is skipped: the count below is 4, for three Tracked objects and one
        // string.
        array->setObject(nullptr);
        Tracked::create(&loose); // in no array: gone with the first frame

        frames(1);
        EXPECT_EQ(loose, 1);
        frames(10);
        EXPECT_EQ(kept, 0);
        ASSERT_EQ(array->count(), 4u);
        EXPECT_STREQ(static_cast<QelString*>(array->objectAtIndex(3))->fetchstring(), "frame_4.png");
        // The last valid index is 3; one past the end gives null.
        EXPECT_EQ(array->objectAtIndex(4), nullptr);
        EXPECT_EQ(array->referenceCount(), 1u);
    }
    // The RefPtr held the maker's reference; releasing it released the objects.
    EXPECT_EQ(kept, 3);
}

} // namespace
