// What every control shows, as the form says it for both windows to draw:
// one row per control of the layout, for each state that matters.
#include "form/control_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/settings_catalogue.h"
#include "support/form_fixture.h"

namespace tessaline {
namespace {

// One row of expectations: the checked state each of the four option buttons should show, and
// whether the form state enables the output-folder frame.
struct Shown {
    bool textMode;
    bool tableMode;
    bool saveToFolder;
    bool saveBeside;
    bool folderEnabled;
};

TEST(ControlViewTest, EachControlShowsItsPartOfTheStateAndNoOtherShowsAny) {
    // The third row stores both buttons of each pair as false, so the views must show two
    // unchecked buttons rather than forcing one of them on.
    const std::vector<Shown> cases = {
        {false, true, true, false, true},     // a first start
        {true, false, false, true, false},    // the other choice of both pairs
        {false, false, false, false, false},  // pairs stored as two false values
    };
    for (const auto& c : cases) {
        FormState state;
        state.fontFaces = {"Arial", "Serif"};
        state.fontSizes = {"1", "2", "3"};
        state.outputFolderEnabled = c.folderEnabled;
        WindowOptions options;
        options.textMode = c.textMode;
        options.tableMode = c.tableMode;
        options.saveToFolder = c.saveToFolder;
        options.saveBesideInput = c.saveBeside;
        options.separator = ";";
        options.outputFolder = "/out/";
        options.setFontFace("Serif");
        options.setFontSize("+2");
        options.setFontColor(0x0C2238);
        // The whole of kWindowLayout is walked, so a control added to the layout without a case
        // below falls to the default branch and must show nothing.
        for (const auto& placement : kWindowLayout) {
            const auto view = ViewOf(placement.id, state, options);
            const auto name = std::string(placement.name);
            EXPECT_EQ(view.id, placement.id);
            switch (placement.id) {
                case Control::Option1:
                    EXPECT_EQ(view.checked, c.textMode) << name;
                    break;
                case Control::Option2:
                    EXPECT_EQ(view.checked, c.tableMode) << name;
                    break;
                case Control::Option3:
                    EXPECT_EQ(view.checked, c.saveToFolder) << name;
                    break;
                case Control::Option4:
                    EXPECT_EQ(view.checked, c.saveBeside) << name;
                    break;
                case Control::Combo1:
                    // The combo views point at the state's own lists rather than at copies, which
                    // the address comparison checks.
                    EXPECT_EQ(view.items, &state.fontFaces);
                    EXPECT_EQ(view.text, "Serif");
                    break;
                case Control::Combo2:
                    EXPECT_EQ(view.items, &state.fontSizes);
                    // "+2" is not among the listed sizes, so the view shows the options' text as
                    // it stands, whether or not the list holds it.
                    EXPECT_EQ(view.text, "+2");
                    break;
                case Control::Picture1:
                    EXPECT_EQ(view.swatch, 0x0C2238);
                    break;
                case Control::Text3:
                    EXPECT_EQ(view.text, ";");
                    break;
                case Control::Text1:
                    EXPECT_EQ(view.text, "/out/");
                    break;
                default:
                    // Controls the switch does not name must leave every field but id and enabled
                    // empty or false; each field is tested through its conversion to bool.
                    EXPECT_FALSE(view.checked || view.text || view.items || view.swatch) << name;
            }
            // Only the folder frame and the controls placed inside it follow the state's folder
            // flag; every other control stays enabled in all three rows.
            const bool inFolderFrame =
                placement.id == Control::Frame6 || placement.container == Control::Frame6;
            EXPECT_EQ(view.enabled, inFolderFrame ? c.folderEnabled : true) << name;
        }
    }
}

class HandedBackTest : public test::FormFixture {
  protected:
    // The form is loaded first, so the redraw count and stored values read below already include
    // whatever loading draws and writes.
    void SetUp() override { form.load(); }
};

// A window drawing the form's text hands it back as its control's change:
// nothing is stored or drawn again for it, while a real change is.
TEST_F(HandedBackTest, TheFormsOwnTextHandedBackChangesNothing) {
    // observer.options counts redraws of the options, as the later comparison with drawn + 1
    // shows, so the snapshot lets the test require exactly one redraw after the real change.
    const auto drawn = observer.options;
    const auto stored = settings.values();
    const std::vector<std::pair<Control, std::string>> own = {
        {Control::Text3, form.options().separator},
        {Control::Text1, form.options().outputFolder},
        {Control::Combo1, form.options().font().face},
        {Control::Combo2, form.options().font().size},
    };
    // Each control's action is looked up from its placement, so the path a window's change event
    // takes is run with text equal to what the form already holds.
    for (const auto& [control, text] : own) {
        form.perform(PlacementOf(control).action, text);
    }
    EXPECT_EQ(observer.options, drawn) << "no change, so nothing to draw";
    EXPECT_EQ(settings.values(), stored) << "and nothing stored";
    // A different separator must cause one redraw and be written under the catalogue's separator
    // key.
    form.perform(ControlAction::ChangeSeparator, "|");
    EXPECT_EQ(observer.options, drawn + 1);
    EXPECT_EQ(ReadSetting(settings, setting::kSeparator), "|");
}

}  // namespace
}  // namespace tessaline
