/*
 * Checks object lifetime and plane geometry in the engine's base layer. The lifetime tests use an
 * object that counts its own destructions, and compare that count with the reference count as the
 * autorelease pool and RefPtr give up their shares. The geometry tests use small shapes whose
 * results can be worked out by hand.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

namespace {

struct Tracked : kite::Ref {
    explicit Tracked(int* destroyed) : destroyed(destroyed) {}
    // Writes through the caller's pointer, so the counter has to outlive the object.
    ~Tracked() override { ++*destroyed; }
    int* destroyed;
};

TEST(Ref, AutoreleasedObjectDiesAtDrainUnlessRetained)
{
    int destroyed = 0;
    auto* kept = kite::makeAutoreleased<Tracked>(&destroyed);
    auto* dropped = kite::makeAutoreleased<Tracked>(&destroyed);
    kept->retain();
    // The pool gives up one reference per object: kept goes from 2 to 1 and lives, dropped goes
    // from 1 to 0 and dies. The dropped pointer must not be used from here on.
    kite::AutoreleasePool::shared().drain();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(kept->referenceCount(), 1u);
    (void)dropped;
    kept->release();
    EXPECT_EQ(destroyed, 2);
}

TEST(Ref, RefPtrReleasesOnReset)
{
    int destroyed = 0;
    // adopt takes over the reference that new created without adding one, so the copy brings the
    // count to 2, not 3.
    kite::RefPtr<Tracked> ptr = kite::RefPtr<Tracked>::adopt(new Tracked(&destroyed));
    kite::RefPtr<Tracked> copy = ptr;
    EXPECT_EQ(ptr->referenceCount(), 2u);
    ptr.reset();
    EXPECT_EQ(destroyed, 0);
    copy.reset();
    EXPECT_EQ(destroyed, 1);
}

TEST(Geometry, RectContainsAndIntersectsIncludeEdges)
{
    // Covers x from 10 to 40 and y from 20 to 60, both ends included.
    const kite::Rect r{10, 20, 30, 40};
    EXPECT_TRUE(r.containsPoint({10, 20}));
    EXPECT_TRUE(r.containsPoint({40, 60}));
    EXPECT_FALSE(r.containsPoint({40.01f, 30}));
    EXPECT_TRUE(r.intersectsRect({40, 60, 5, 5}));
    EXPECT_FALSE(r.intersectsRect({41, 20, 5, 5}));
}

TEST(Geometry, TransformBoxOfRotatedSquareAndInverse)
{
    // 90 degrees counter-clockwise, then moved by (5, 0).
    const kite::AffineTransform t{0.f, 1.f, -1.f, 0.f, 5.f, 0.f};
    // The transform maps (x, y) to (5 - y, x), so the 2 by 1 box becomes x 4 to 5 and y 0 to 2.
    const kite::Rect box = t.apply(kite::Rect{0, 0, 2, 1});
    EXPECT_FLOAT_EQ(box.minX(), 4.f);
    EXPECT_FLOAT_EQ(box.maxX(), 5.f);
    EXPECT_FLOAT_EQ(box.maxY(), 2.f);
    const kite::Vec2 back = t.inverted().apply(t.apply(kite::Vec2{3, 7}));
    EXPECT_NEAR(back.x, 3.f, 1e-5f);
    EXPECT_NEAR(back.y, 7.f, 1e-5f);
    EXPECT_TRUE(t.isInvertible());
    // A zero scale on either axis flattens the plane: nothing maps back.
    EXPECT_FALSE((kite::AffineTransform{0.f, 0.f, 0.f, 0.f, 5.f, 5.f}.isInvertible()));
    EXPECT_FALSE((kite::AffineTransform{2.f, 0.f, 0.f, 0.f, 0.f, 0.f}.isInvertible()));
    // Following a flattening transform with an invertible one cannot bring the lost axis back.
    EXPECT_FALSE((kite::AffineTransform{0.f, 1.f, 0.f, 0.f, 0.f, 0.f}.then(t).isInvertible()));
}

} // namespace
