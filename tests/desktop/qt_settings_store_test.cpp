// The Qt program's settings file, written and read back as the program does.
#include "desktop/qt_settings_store.h"

#include <gtest/gtest.h>
#include <QSettings>
#include <QString>

#include <string>
#include <utility>
#include <vector>

#include "form/settings_catalogue.h"
#include "support/temp_folder.h"

namespace tessaline::desktop {
namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

// Every character from U+0001 to U+00FF in UTF-8, as a scrambled list may hold.
std::string EveryCodeBelow256() {
    // The loop starts at 1, so U+0000 is left out. Each code goes to UTF-8 through QString, giving
    // 127 one-byte and 128 two-byte codes: 383 bytes in all.
    std::string every;
    for (char32_t code = 1; code < 0x100; ++code) {
        every += QString::fromUcs4(&code, 1).toStdString();
    }
    return every;
}

TEST(QtSettingsStoreTest, AnyTextComesBackUnchangedAfterARestart) {
    test::TempFolder folder;
    const auto file = QString::fromStdString(folder.file("settings.ini"));
    // These values test the ini format with quotes, brackets, an equals sign, non-ASCII text and
    // an empty string. The empty string must come back empty, not as the default.
    const Values values = {
        {std::string(setting::kSampleSnapshot.key), EveryCodeBelow256()},
        {std::string(setting::kSeparator.key), ";"},
        {std::string(setting::kOutputFolder.key), "/home/ü/Desktop/"},
        {std::string(setting::kFontFace.key), "Bob's \"Face\" [x]=y"},
        {std::string(setting::kLastWalkedFolder.key), ""},
    };
    {
        // The store lives only in this block, so it is destroyed before the file is reopened.
        QtSettingsStore store(file);
        for (const auto& [key, value] : values) {
            store.write(key, value);
        }
    }
    QtSettingsStore reopened(file);
    for (const auto& [key, value] : values) {
        EXPECT_EQ(reopened.read(key, "<absent>"), value) << key;
    }
    // A key that was never written gives back the default passed to read.
    EXPECT_EQ(reopened.read(setting::kWalkExtension.key, "txt"), "txt");
}

TEST(QtSettingsStoreTest, FilesEarlierVersionsWroteReadTheSame) {
    test::TempFolder folder;
    const auto file = QString::fromStdString(folder.file("earlier.conf"));
    const Values values = {
        {std::string(setting::kSampleSnapshot.key), EveryCodeBelow256()},
        {std::string(setting::kSeparator.key), ";"},
        {std::string(setting::kOutputFolder.key), "/home/\xc3\xbc/a,b/"},
        {std::string(setting::kFontFace.key), " x\"y\\ "},
        {std::string(setting::kLastWalkedFolder.key), ""},
        {std::string(setting::kWalkExtension.key), "@txt"},
        {std::string(setting::kFontSize.key), "+2"},
        {std::string(setting::kLastOutputFolder.key), "#1=2"},
    };
    {
        // QSettings writes the file in its own ini format. The values include leading and trailing
        // spaces, a backslash, a comma, and leading @, # and + signs, and the store must read each
        // one back unchanged.
        QSettings earlier(file, QSettings::IniFormat);
        for (const auto& [key, value] : values) {
            earlier.setValue(QString::fromStdString(key), QString::fromStdString(value));
        }
    }
    QtSettingsStore store(file);
    for (const auto& [key, value] : values) {
        EXPECT_EQ(store.read(key, "<absent>"), value) << key;
    }
    // No read failure is recorded for a file written this way.
    EXPECT_FALSE(store.failure().has_value());
}

}  // namespace
}  // namespace tessaline::desktop
