// The layout's action column and the form's answers that both windows share:
// which handler a control reaches, when the progress bar is drawn, and what
// closing the window does.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "form/settings_catalogue.h"
#include "support/form_fixture.h"

namespace tessaline {
namespace {

// Walks every placement in the window layout. Push buttons, option buttons, text boxes and combo
// boxes must each have an action that no other placement has, and every other kind must have None.
TEST(ControlActionTableTest, EveryClickableOrEditableControlHasItsOwnActionAndNoOtherHasOne) {
    std::set<ControlAction> seen;
    for (const auto& placement : kWindowLayout) {
        const bool acts = placement.kind == ControlKind::PushButton ||
                          placement.kind == ControlKind::OptionButton ||
                          placement.kind == ControlKind::TextBox ||
                          placement.kind == ControlKind::ComboBox;
        if (!acts) {
            EXPECT_EQ(placement.action, ControlAction::None) << placement.name;
            continue;
        }
        ASSERT_NE(placement.action, ControlAction::None) << placement.name;
        // set::insert returns false for an action already seen, which flags a shared action.
        EXPECT_TRUE(seen.insert(placement.action).second) << placement.name << " shares its action";
    }
    // Fifteen acting controls: the thirteen cases below plus Clear List and PushButton5.
    EXPECT_EQ(seen.size(), 15u);
}

class ControlActionTest : public test::FormFixture {
  protected:
    void SetUp() override { form.load(); }
    template <class Row>
    std::string stored(const Row& which) {
        return settings.read(which.key, "<absent>");
    }
    // Goes through the layout's action for the control, so each check covers both the table lookup
    // and the form's dispatch.
    void perform(Control control, std::string text = {}) {
        form.perform(PlacementOf(control).action, std::move(text));
    }
};

TEST_F(ControlActionTest, EachControlReachesItsHandler) {
    struct Case {
        Control control;
        std::string text;
        std::function<bool()> reached;
    };
    // Each case pairs a control with something the scripted ui, the settings or the options then
    // show. Start reports "No files added." because the list is still empty, and each option
    // button stores "True" for its own setting.
    const std::vector<Case> cases = {
        {Control::PushButton2, "", [&] { return ui.openRequests.size() == 1; }},
        {Control::PushButton1, "", [&] { return ui.textPrompts.size() == 1; }},
        {Control::PushButton7, "", [&] { return ui.messages.back().text == "No files added."; }},
        {Control::PushButton4, "", [&] { return ui.colorStarts.size() == 1; }},
        {Control::PushButton6, "", [&] { return ui.browsePrompts.size() == 1; }},
        {Control::Option1, "", [&] { return stored(setting::kTextMode) == "True"; }},
        {Control::Option2, "", [&] { return stored(setting::kTableMode) == "True"; }},
        {Control::Option4, "", [&] { return stored(setting::kSaveBesideInput) == "True"; }},
        {Control::Option3, "", [&] { return stored(setting::kSaveToFolder) == "True"; }},
        {Control::Text3, "|", [&] { return stored(setting::kSeparator) == "|"; }},
        {Control::Text1, "/out/", [&] { return form.options().outputFolder == "/out/"; }},
        {Control::Combo1, "Courier New",
         [&] { return stored(setting::kFontFace) == "Courier New"; }},
        {Control::Combo2, "+2", [&] { return stored(setting::kFontSize) == "+2"; }},
    };
    for (const auto& c : cases) {
        perform(c.control, c.text);
        EXPECT_TRUE(c.reached()) << PlacementOf(c.control).name;
    }
    // A row is added first so that Clear List has something to remove.
    form.rows().append("a.txt");
    perform(Control::PushButton3);
    EXPECT_EQ(form.rows().count(), 0u) << "Clear List";
    perform(Control::PushButton5);
    // PushButton5's message is titled with the application title.
    EXPECT_EQ(ui.messages.back().title, form.state().applicationTitle) << "samples said none";
}

TEST_F(ControlActionTest, ClosingMidRunKeepsTheResultsAlreadyFinished) {
    std::filesystem::create_directory(folder.file("out"));
    form.optionHandlers().changeOutputFolder(folder.file("out") + test::Native("/"));
    form.rows().append(folder.write("a.txt", "a\n"));
    form.rows().append(folder.write("b.txt", "b\n"));
    std::vector<std::string> atClose;
    // The second yield comes during b's turn. Asking to close there ends the run, and at that
    // point out already holds a.htm but not b.htm.
    ui.onYield = {[] {},
                  [&] {
                      EXPECT_TRUE(form.closeRequested());
                      atClose = folder.entries("out");
                  }};
    form.startConverting();
    EXPECT_EQ(atClose, std::vector<std::string>{"a.htm"}) << "a's result published at the close";
}

TEST_F(ControlActionTest, ClosingEndsAtOnceOnlyDuringARunOrWalk) {
    EXPECT_FALSE(form.closeRequested()) << "idle: the window closes as usual";
    form.rows().append(folder.write("a.txt", "x\n"));
    // Saving beside the input lets the run go ahead without an output folder.
    form.optionHandlers().clickSaveLocation(false);
    std::optional<bool> duringRun;
    ui.onYield.push_back([&] { duringRun = form.closeRequested(); });
    form.startConverting();
    EXPECT_EQ(duringRun, true);
    // Once the run has ended, close is no longer intercepted.
    EXPECT_FALSE(form.closeRequested()) << "after the run";
}

TEST(ProgressPacingTest, AtMostOneDrawAFrameAndTheIdleBarAtOnce) {
    using namespace std::chrono_literals;
    // A fixed time point makes the pacing independent of the real clock.
    const auto t0 = ProgressPacing::Clock::time_point{} + 1h;
    FormState busy;
    busy.progressValue = 40;
    busy.progressCaption = "Processing: a.txt";
    const FormState idle;
    ProgressPacing pacing;

    // The first change draws at once, and painted records when it was drawn.
    auto first = pacing.changed(busy, t0);
    EXPECT_TRUE(first.now) << "nothing drawn yet";
    pacing.painted(t0);

    // 5 ms after a paint is within a frame, so the change waits and one timer of a full frame is
    // asked for; due stays true while the draw is pending.
    auto soon = pacing.changed(busy, t0 + 5ms);
    EXPECT_FALSE(soon.now);
    ASSERT_TRUE(soon.later.has_value());
    EXPECT_EQ(*soon.later, ProgressPacing::kFrame);
    EXPECT_TRUE(pacing.due());

    // A further change while that timer is pending asks for no second timer.
    auto again = pacing.changed(busy, t0 + 10ms);
    EXPECT_FALSE(again.now);
    EXPECT_FALSE(again.later.has_value()) << "one timer is enough";

    // The idle bar skips the frame wait, and painting it leaves nothing pending, so the timer will
    // find nothing to draw.
    EXPECT_TRUE(pacing.changed(idle, t0 + 11ms).now) << "the idle bar shows at once";
    pacing.painted(t0 + 11ms);
    EXPECT_FALSE(pacing.due()) << "the timer finds nothing left to draw";

    // A full frame after the last paint, a busy change draws at once again.
    EXPECT_TRUE(pacing.changed(busy, t0 + 11ms + ProgressPacing::kFrame).now) << "a frame later";
}

// What both windows are asked to do: draw now, or start one timer whose
// end draws only what is still waiting.
TEST(ProgressPacingTest, AWindowDrawsNowOrWhenItsOneTimerRunsOut) {
    // Records draws and timer requests instead of drawing, so the test can count what show and the
    // timer end asked for.
    struct Surface final : ProgressSurface {
        void drawProgress() override { ++draws; }
        void drawProgressAfter(std::chrono::milliseconds delay) override {
            timers.push_back(delay);
        }
        int draws = 0;
        std::vector<std::chrono::milliseconds> timers;
    } window;
    FormState busy;
    busy.progressValue = 40;
    busy.progressCaption = "Processing: a.txt";
    ProgressPacing pacing;
    // show draws now when changed allows it and records the paint, otherwise it starts at most one
    // timer.
    pacing.show(busy, window);
    EXPECT_EQ(window.draws, 1) << "nothing drawn yet: drawn now";
    pacing.show(busy, window);
    pacing.show(busy, window);
    EXPECT_EQ(window.draws, 1);
    EXPECT_EQ(window.timers, std::vector{ProgressPacing::kFrame}) << "one timer for both";
    pacing.progressTimerRanOut(window);
    EXPECT_EQ(window.draws, 2) << "what waited is drawn";
    pacing.progressTimerRanOut(window);
    EXPECT_EQ(window.draws, 2) << "a timer with nothing waiting draws nothing";
    pacing.show(FormState{}, window);
    EXPECT_EQ(window.draws, 3) << "the idle bar at once";
}

TEST(ProgressPacingTest, RedrawsWithinAFileAndYieldsWithinAFolderComeAtMostOnceTheirTime) {
    using namespace std::chrono_literals;
    const auto t0 = RepaintPacing::Clock::time_point{} + 1h;
    RepaintPacing pacing;
    // Redraws need 25 ms since the last one: 0 draws, 1 and 24 do not, 25 does, 26 (1 ms later)
    // does not, and 80 (55 ms after 25) does.
    const std::vector<std::pair<std::chrono::milliseconds, bool>> asks = {
        {0ms, true}, {1ms, false}, {24ms, false}, {25ms, true}, {26ms, false}, {80ms, true}};
    for (const auto& [at, drawn] : asks) {
        EXPECT_EQ(pacing.due(t0 + at), drawn) << at.count() << " ms";
    }
    // A walk's slices start with its first row, and yield only once one has gone by.
    WalkSlicing slicing;
    // The first row at 0 ms starts a 50 ms slice without yielding. 49 ms does not yield, 50 ms
    // does, 60 ms does not because the new slice began at 50, and 100 ms does.
    const std::vector<std::pair<std::chrono::milliseconds, bool>> rows = {
        {0ms, false}, {49ms, false}, {50ms, true}, {60ms, false}, {100ms, true}};
    for (const auto& [at, yields] : rows) {
        EXPECT_EQ(slicing.due(t0 + at), yields) << at.count() << " ms";
    }
}

}  // namespace
}  // namespace tessaline
