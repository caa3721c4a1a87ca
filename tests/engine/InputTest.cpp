/*
 * Checks how raw input events turn into what a frame sees. Tests push events into InputFeed, call
 * NewFrame to open a frame and then query Input about it. Successive changes to one button or
 * touch are queued rather than merged, so a press and its release show in separate frames even
 * when both arrive between two frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"

namespace {

using eng::Input;
using eng::InputFeed;
using eng::KeyCode;
using eng::TouchPhase;
using eng::Vector2;

// Input holds static state, so it is reset on both sides of a test: leftovers must neither come in
// nor go out.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

// Button 0 as seen on each frame: D = went down, U = went up, H = held, . = none.
std::string Primary() {
    std::string s;
    if (Input::GetMouseButtonDown(0)) s += 'D';
    if (Input::GetMouseButtonUp(0)) s += 'U';
    if (Input::GetMouseButton(0)) s += 'H';
    return s.empty() ? "." : s;
}

TEST_F(InputTest, DownAndUpLastExactlyOneFrameWhateverArrivesBetweenFrames) {
    struct Case {
        const char* what;
        std::vector<std::function<void()>> beforeFrame;  // what arrives before each frame
        std::vector<std::string> seen;
    };
    auto down = [] { InputFeed::MouseButton(0, true); };
    auto up = [] { InputFeed::MouseButton(0, false); };
    auto tap = [] { InputFeed::MouseButton(0, true), InputFeed::MouseButton(0, false); };
    auto nothing = [] {};
    // Two quick taps are four changes and need four frames: DH, U, DH, U. In the frame of the
    // press the button already counts as held; in the frame of the release it no longer does.
    const Case cases[] = {
        {"press, hold, release", {down, nothing, nothing, up, nothing}, {"DH", "H", "H", "U", "."}},
        {"press and release between two frames", {tap, nothing, nothing}, {"DH", "U", "."}},
        {"two taps between two frames",
         {[&] { tap(), tap(); }, nothing, nothing, nothing, nothing},
         {"DH", "U", "DH", "U", "."}},
        {"repeated down while held is ignored", {down, down, up}, {"DH", "H", "U"}},
        {"release without press is ignored", {up, nothing}, {".", "."}},
    };
    for (const Case& c : cases) {
        Input::Reset();
        std::vector<std::string> seen;
        for (auto& arrive : c.beforeFrame) {
            arrive();
            Input::NewFrame();
            seen.push_back(Primary());
        }
        EXPECT_EQ(seen, c.seen) << c.what;
    }
}

TEST_F(InputTest, MouseCountsAsOneTouchWithPhases) {
    InputFeed::MouseDown({100, 200});
    InputFeed::MouseMove({150, 200});  // after the press: shows on the next frame
    Input::NewFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 200}));
    // The move had to wait because the first frame reports Began at the pressed point; it now
    // gives a delta of (50, 0). With nothing new, the frame after is Stationary.
    Input::NewFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{50, 0}));
    Input::NewFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    InputFeed::MouseUp({150, 200});
    Input::NewFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is still listed in the frame that reports its end and is gone in the next,
    // while the mouse position stays at the point of release.
    Input::NewFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), (Vector2{150, 200}));
}

TEST_F(InputTest, FingersKeepTheirIdsAndTheMouseFollowsTheFirst) {
    InputFeed::TouchDown(4, {10, 10});
    Input::NewFrame();
    InputFeed::TouchDown(9, {500, 500});
    InputFeed::TouchMove(4, {20, 30});
    Input::NewFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 9);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    // The first finger stands in for the mouse, so the second one neither moves the pointer nor
    // causes another button press.
    EXPECT_EQ(Input::mousePosition(), (Vector2{20, 30}));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    InputFeed::TouchUp(4, {25, 30});
    InputFeed::TouchCancel(9);
    Input::NewFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Input::NewFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: a default touch
}

TEST_F(InputTest, KeysAndTypedText) {
    // KeyPress feeds a press and a release together, which are spread over two frames like a quick
    // tap. Typed text lasts for one frame.
    InputFeed::KeyPress(KeyCode::Escape);
    InputFeed::Type("ab");
    Input::NewFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_EQ(Input::inputString(), "ab");
    Input::NewFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::inputString(), "");
}

}  // namespace
