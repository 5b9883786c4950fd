/*
 * Expected HTML pieces and a fixture for conversion fault tests. Row builds one table row as the
 * writer forms it, each cell inside kFont, tab-indented and ending in CRLF, and kHead opens the
 * table. SetUp loads the form and sends output to folder/out with a native trailing separator.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/form_fixture.h"

namespace tessaline::test {

inline const std::string kHead = "<table border=\"1\" width=\"100%\" id=\"table1\">\r\n";
inline const std::string kFont = "<font size='3' face='Arial' color='000000'>";

inline std::string Row(const std::vector<std::string>& cells) {
    std::string row = "\t<tr>\r\n";
    for (const auto& cell : cells) {
        row += "\t\t<td>" + kFont + cell + "</font></td>\r\n";
    }
    return row + "\t</tr>\r\n";
}

class FaultTableTest : public FormFixture {
  protected:
    void SetUp() override {
        form.load();
        std::filesystem::create_directory(folder.file("out"));
        form.optionHandlers().changeOutputFolder(folder.file("out") + Native("/"));
    }
    std::vector<std::string> outputs() const { return folder.entries("out"); }
};

}  // namespace tessaline::test
