// World values and activeInHierarchy are cached per object; these check that every way of changing a local value,
// an active flag or the hierarchy reaches the cached values of the object and of all its descendants.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"

namespace {

using eng::Quaternion;
using eng::Vector3;
using eng::World;

// Rotations go through float trigonometry, so a result such as x = 0 after a quarter turn is only
// near zero; exact comparison would fail.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Members are built in declaration order, so world must stay first and each parent before its
// child: root, then mid under it, then leaf under mid.
struct TransformCacheTest : ::testing::Test {
    World world;
    eng::Transform& root = world.CreateObject("root").transform();
    eng::Transform& mid = world.CreateObject("mid", &root).transform();
    eng::Transform& leaf = world.CreateObject("leaf", &mid).transform();
    void SetUp() override {
        // With root at the origin, these two offsets put the leaf at (0, 1, 1) in world space, the
        // starting point for the numbers in the tests.
        mid.SetLocalPosition({0, 1, 0});
        leaf.SetLocalPosition({0, 0, 1});
        // Fill every cache before each test changes something.
        (void)leaf.position();
        (void)leaf.rotation();
        (void)leaf.lossyScale();
        (void)leaf.localToWorldMatrix();
        (void)leaf.InverseTransformPoint({0, 0, 0});
    }
};

TEST_F(TransformCacheTest, MovingTheRootMovesTheGrandchild) {
    ExpectNear(leaf.position(), {0, 1, 1});
    root.SetLocalPosition({5, 0, 0});
    ExpectNear(leaf.position(), {5, 1, 1});
    // Column 3 of the matrix is the translation, so it must agree with position() although it is
    // read through another call. The inverse is checked next by sending the leaf's new place back
    // to its local origin.
    ExpectNear(Vector3(leaf.localToWorldMatrix()[3]), {5, 1, 1});
    ExpectNear(leaf.InverseTransformPoint({5, 1, 1}), {0, 0, 0});
}

TEST_F(TransformCacheTest, RotatingAndScalingTheMiddleReachesTheLeaf) {
    // A quarter turn about y takes the leaf's offset (0, 0, 1) to (1, 0, 0); adding mid's (0, 1,
    // 0) gives (1, 1, 0). Rotate then adds to that turn, so 180 degrees give (0, 1, -1), and the
    // scale of 2 doubles only the offset, not mid's own height.
    mid.SetLocalEulerAngles({0, 90, 0});
    ExpectNear(leaf.position(), {1, 1, 0});
    ExpectNear(leaf.forward(), {1, 0, 0});
    mid.Rotate({0, 90, 0});
    ExpectNear(leaf.position(), {0, 1, -1});
    mid.SetLocalScale({2, 2, 2});
    ExpectNear(leaf.position(), {0, 1, -2});
    ExpectNear(leaf.lossyScale(), {2, 2, 2});
}

TEST_F(TransformCacheTest, WorldSettersOnTheParentReachTheChild) {
    mid.SetPosition({0, 3, 0});
    ExpectNear(leaf.position(), {0, 3, 1});
    mid.SetRotation(eng::Euler({0, 180, 0}));
    ExpectNear(leaf.position(), {0, 3, -1});
    // Mid is turned by 180 degrees here, so a move along its own x axis would take the leaf to x =
    // -1. The expected +1 pins that Translate does not follow mid's rotation.
    mid.Translate({1, 0, 0});
    ExpectNear(leaf.position(), {1, 3, -1});
}

TEST_F(TransformCacheTest, ReparentingKeepsOrDropsTheWorldPose) {
    eng::Transform& other = world.CreateObject("other").transform();
    other.SetLocalPosition({10, 0, 0});
    (void)other.position();
    mid.SetParent(&other, false);  // local values kept: the world pose follows the new parent
    ExpectNear(leaf.position(), {10, 1, 1});
    mid.SetParent(&root, true);  // world pose kept
    ExpectNear(leaf.position(), {10, 1, 1});
    // Root already stands at the origin, so this write must leave the leaf where it is. The move
    // to x = 1 after it then shows that the leaf really follows root again.
    root.SetLocalPosition({0, 0, 0});
    ExpectNear(leaf.position(), {10, 1, 1});
    root.SetLocalPosition({1, 0, 0});
    ExpectNear(leaf.position(), {11, 1, 1});
    // Keeping the pose under root had made mid's local position (10, 1, 0). Those local values now
    // count from the world origin, which takes root's 1 off again: 11 becomes 10.
    mid.SetParent(nullptr, false);
    ExpectNear(leaf.position(), {10, 1, 1});
}

TEST_F(TransformCacheTest, DetachedBranchKeepsItsPoseAndStopsFollowingTheOldParent) {
    root.SetLocalPosition({4, 0, 0});
    ExpectNear(leaf.position(), {4, 1, 1});
    mid.SetParent(nullptr, true);
    ExpectNear(leaf.position(), {4, 1, 1});
    // Neither moving the old parent nor destroying it may reach the detached branch. Mid has no
    // parent now, so its local position is its world position, as the last check shows.
    root.SetLocalPosition({0, 0, 0});
    world.DestroyImmediate(&root.gameObject());
    ExpectNear(leaf.position(), {4, 1, 1});
    mid.SetLocalPosition({0, 0, 0});
    ExpectNear(leaf.position(), {0, 0, 1});
}

// Readers of changes() skip work while it stands still; every change that can move the leaf must show, even when
// an ancestor changed again before anyone read the leaf. Writing the value a transform holds is no change.
TEST_F(TransformCacheTest, ChangesGrowForEveryChangeThatCanMoveTheLeaf) {
    // The cases run in order on the same objects and build on each other: once the leaf hangs
    // under other, the later ones change other rather than root or mid.
    eng::Transform& other = world.CreateObject("other").transform();
    struct Case {
        const char* what;
        std::function<void()> change;
        bool movesLeaf;
    };
    const Case cases[] = {
        {"root moved",
         [&] {
             root.SetLocalPosition({1, 0, 0});
         },
         true},
        {"root moved twice unread",
         [&] {
             // No read comes between the two writes, so the second lands while the leaf's cached
             // values are already out of date. It must not be lost for that reason.
             root.SetLocalPosition({2, 0, 0}), mid.SetLocalScale({2, 2, 2});
         },
         true},
        {"middle rotated",
         [&] {
             mid.SetLocalRotation(eng::Euler({0, 90, 0}));
         },
         true},
        {"leaf scaled",
         [&] {
             leaf.SetLocalScale({3, 3, 3});
         },
         true},
        {"leaf reparented", [&] { leaf.SetParent(&other); }, true},
        {"unrelated object moved",
         [&] {
             world.CreateObject("far").transform().SetLocalPosition({9, 9, 9});
         },
         false},
        {"leaf only read", [&] { (void)leaf.position(); }, false},
        // The leaf now hangs under other.
        {"parent given the position it holds", [&] { other.SetLocalPosition(other.localPosition()); }, false},
        {"leaf given the rotation and scale it holds",
         [&] { leaf.SetLocalRotation(leaf.localRotation()), leaf.SetLocalScale(leaf.localScale()); }, false},
        {"parent's zero given its other sign",
         [&] {
             // -0.0f == 0.0f is true, so a plain comparison would take this for the value already
             // held. The test for an unchanged value has to tell the two zeros apart.
             other.SetLocalPosition({0, -0.0f, 0});
         },
         true},
    };
    for (const Case& c : cases) {
        (void)leaf.position();
        (void)leaf.rotation();
        // Taken after the reads above, so the leaf's values are up to date and the count stands
        // still until the change. Only a difference is checked, not by how much the count grew.
        const uint64_t before = leaf.changes();
        c.change();
        EXPECT_EQ(leaf.changes() != before, c.movesLeaf) << c.what;
    }
}

TEST_F(TransformCacheTest, ActiveFlagFollowsAncestorsAndReparenting) {
    eng::GameObject& r = root.gameObject();
    eng::GameObject& m = mid.gameObject();
    eng::GameObject& l = leaf.gameObject();
    r.SetActive(false);
    EXPECT_FALSE(m.activeInHierarchy());
    EXPECT_FALSE(l.activeInHierarchy());
    EXPECT_TRUE(l.activeSelf());
    mid.SetParent(nullptr);
    EXPECT_TRUE(m.activeInHierarchy());
    EXPECT_TRUE(l.activeInHierarchy());
    // Mid is switched off while detached, then put back under the inactive root and switched on.
    // Its own flag is then true, yet the branch stays inactive until root is switched on as well.
    m.SetActive(false);
    EXPECT_FALSE(l.activeInHierarchy());
    mid.SetParent(&root);
    m.SetActive(true);
    EXPECT_FALSE(l.activeInHierarchy());  // still under the inactive root
    r.SetActive(true);
    EXPECT_TRUE(m.activeInHierarchy());
    EXPECT_TRUE(l.activeInHierarchy());
    // Created under an inactive parent.
    r.SetActive(false);
    eng::GameObject& late = world.CreateObject("late", &leaf);
    EXPECT_FALSE(late.activeInHierarchy());
    r.SetActive(true);
    EXPECT_TRUE(late.activeInHierarchy());
}

// Leaf lies below the probe's object, so its cached flag must already be true when the probe's
// OnEnable runs. A flag updated object by object along with the callbacks would still read false
// there.
TEST_F(TransformCacheTest, OnEnableSeesTheWholeBranchActive) {
    struct Probe : eng::Component {
        eng::GameObject* other = nullptr;
        bool sawActive = false;
        void OnEnable() override { sawActive = other && other->activeInHierarchy(); }
    };
    eng::GameObject& r = root.gameObject();
    r.SetActive(false);
    auto& probe = mid.gameObject().AddComponent<Probe>();
    probe.other = &leaf.gameObject();
    r.SetActive(true);
    EXPECT_TRUE(probe.sawActive);
}

}  // namespace
