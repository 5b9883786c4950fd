// A file read as it was when opened: what another program appends meanwhile
// (a live log) is not read, so a result cannot grow without end.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "platform/file_system.h"
#include "support/temp_folder.h"

namespace tessaline::platform {
namespace {

std::string ReadAll(ReadStream& stream, const std::function<void()>& afterFirstRead = {}) {
    std::string text;
    char buffer[4];
    bool first = true;
    while (const auto n = stream.read(buffer)) {
        text.append(buffer, n);
        if (first && afterFirstRead) {
            afterFirstRead();
        }
        first = false;
    }
    return text;
}

TEST(ReadStreamTest, WhatIsAppendedWhileReadingIsNotRead) {
    test::TempFolder folder;
    const auto path = folder.write("log.txt", "line one\n");
    auto stream = NativeFileSystem().openForReading(path);
    const auto text = ReadAll(*stream, [&] {
        std::ofstream(path, std::ios::binary | std::ios::app) << std::string(100000, 'x');
    });
    EXPECT_EQ(text, "line one\n");
}

#ifndef _WIN32
TEST(ReadStreamTest, AFileThatShowsNoSizeIsReadToItsEnd) {
    auto stream = NativeFileSystem().openForReading("/proc/self/status");
    EXPECT_NE(ReadAll(*stream).find("Name:"), std::string::npos);
}
#endif

}  // namespace
}  // namespace tessaline::platform
