#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/settings_store.h"
#include "form/main_form.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace tessaline::test {

// A main window over an in-memory store and scripted dialogs.
class FormFixture : public ::testing::Test {
  protected:
    // The "Application Error" messages shown so far.
    std::vector<ShownMessage> errorReports() const {
        std::vector<ShownMessage> reports;
        for (const auto& m : ui.messages) {
            if (m.title == "Application Error") {
                reports.push_back(m);
            }
        }
        return reports;
    }

    TempFolder folder;
    MemorySettingsStore settings;
    ScriptedUi ui;
    CountingObserver observer;
    MainForm form{settings, ui, observer};
};

}  // namespace tessaline::test
