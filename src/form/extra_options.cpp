/*
 * Carries out the "Options" menu over the conversion's extras. Each check item maps to one flag
 * and one remembered setting, and each encoding item to one encoding value. perform changes the
 * extras, writes the store and then tells the observer. checked and enabled answer the window's
 * drawing. restore reads the same settings back at start-up, one guarded step per value.
 */
#include "form/extra_options.h"

#include "base/failure.h"
#include "form/settings_catalogue.h"

namespace tessaline {

namespace {

// The remembered switch of a menu item that turns one.
const Setting<bool>& SettingOf(MenuAction action) {
    // Only the five check items reach this from perform. WholeDocument shares the default branch
    // with every other action.
    switch (action) {
        case MenuAction::QuotedFields:
            return setting::kQuotedFields;
        case MenuAction::HeaderRow:
            return setting::kHeaderRow;
        case MenuAction::EscapeHtml:
            return setting::kEscapeHtml;
        case MenuAction::DetectSeparator:
            return setting::kDetectSeparator;
        default:
            return setting::kWholeDocument;
    }
}

// The switch an item turns, in the extras as they are or as they may change.
template <class Extras>
auto& FlagOf(Extras& extras, MenuAction action) {
    // Returns a reference of the extras' own constness, so checked can read through it and perform
    // and restore can write through it.
    switch (action) {
        case MenuAction::QuotedFields:
            return extras.quotedFields;
        case MenuAction::HeaderRow:
            return extras.headerRow;
        case MenuAction::EscapeHtml:
            return extras.escapeHtml;
        case MenuAction::DetectSeparator:
            return extras.detectSeparator;
        default:
            return extras.wholeDocument;
    }
}

}  // namespace

void ExtraOptions::perform(MenuAction action) {
    // Preview is handled first: it has no encoding, and falling through would make FlagOf's
    // default turn over wholeDocument.
    if (action == MenuAction::Preview) {
        preview_.show();
        return;
    }
    auto& settings = form_.services.settings;
    if (const auto encoding = MenuItemOf(action).encoding) {
        form_.options.extras.encoding = *encoding;
        // The store keeps the encoding's name rather than its enum value.
        WriteSetting(settings, setting::kInputEncoding, EncodingName(*encoding));
    } else {
        bool& on = FlagOf(form_.options.extras, action);
        on = !on;
        WriteSetting(settings, SettingOf(action), on);
    }
    // Called only after the extras and the store both hold the change.
    form_.services.observer.optionsChanged();
}

bool ExtraOptions::checked(MenuAction action) const {
    // Command items open a dialog and never show a mark.
    if (MenuItemOf(action).command) {
        return false;
    }
    const auto& extras = form_.options.extras;
    if (const auto encoding = MenuItemOf(action).encoding) {
        return extras.encoding == *encoding;
    }
    return FlagOf(extras, action);
}

bool ExtraOptions::enabled(MenuAction action) const {
    // Greying does not change checked, so a disabled item still shows its mark.
    const bool tableOnly = action == MenuAction::QuotedFields || action == MenuAction::HeaderRow ||
                           action == MenuAction::DetectSeparator || action == MenuAction::Preview;
    // Only a table has cells, a header, a separator and a preview.
    return !tableOnly || !form_.options.textMode;
}

void ExtraOptions::restore(GuardedRoutine& routine) {
    auto& settings = form_.services.settings;
    // The loop uses labels 200, 202, 204 and 206; the encoding step gets 208 and the separator
    // step 210.
    int label = 200;
    // DetectSeparator is left out here and read in its own last step at label 210.
    for (const auto action : {MenuAction::QuotedFields, MenuAction::HeaderRow,
                              MenuAction::EscapeHtml, MenuAction::WholeDocument}) {
        routine.step(label, [&] {
            FlagOf(form_.options.extras, action) = ReadSetting(settings, SettingOf(action));
        });
        label += 2;
    }
    routine.step(label, [&] {
        const auto encoding = EncodingNamed(ReadSetting(settings, setting::kInputEncoding));
        // Throwing before the assignment leaves the encoding as it was when the name is not
        // recognised.
        if (!encoding) {
            throw TypeMismatch();
        }
        form_.options.extras.encoding = *encoding;
    });
    routine.step(label + 2, [&] {
        FlagOf(form_.options.extras, MenuAction::DetectSeparator) =
            ReadSetting(settings, SettingOf(MenuAction::DetectSeparator));
    });
}

}  // namespace tessaline
