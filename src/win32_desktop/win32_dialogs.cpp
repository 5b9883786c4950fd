// The modal dialogs of the Windows window: message boxes, the input box,
// the open-file dialog, the colour chooser and the folder browser.
#include "win32_desktop/win32_interaction.h"

#include <windows.h>

#include <cderr.h>
#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <set>

#include "form/open_file_buffer.h"
#include "platform/native_text.h"
#include "win32_desktop/input_box.h"
#include "win32_desktop/preview_dialog.h"
#include "win32_desktop/window_keys.h"

namespace tessaline::win32 {

void Win32Interaction::showMessage(const std::string& text, const std::string& title,
                                   MessageIcon icon) {
    // Style 48: the exclamation icon with a single OK button.
    const UINT style = MB_OK | (icon == MessageIcon::Exclamation ? MB_ICONEXCLAMATION : 0);
    ::MessageBoxA(owner_, text.c_str(), title.c_str(), style);
}

std::optional<std::string> Win32Interaction::askText(const std::string& prompt,
                                                     const std::string& title,
                                                     const std::string& proposal) {
    return ShowInputBox(owner_, prompt, title, proposal);
}

void Win32Interaction::showPreview(const PreviewView& view) {
    ShowPreviewDialog(owner_, view);
}

bool Win32Interaction::askYesNo(const std::string& text, const std::string& title) {
    return ::MessageBoxA(owner_, text.c_str(), title.c_str(), MB_YESNO) == IDYES;
}

std::vector<std::string> Win32Interaction::showOpenFiles(const OpenFileRequest& request) {
    // The filter: description NUL pattern NUL NUL.
    std::string filter = request.filterDescription;
    filter += '\0';
    filter += request.filterPattern;
    filter += '\0';
    // Two bytes past what the dialog may fill stay NUL, so that a search for
    // the closing double NUL never runs off the end.
    std::vector<char> buffer(request.maxResultLength + 2, '\0');
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner_;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = buffer.data();
    dialog.nMaxFile = static_cast<DWORD>(request.maxResultLength);
    dialog.lpstrTitle = request.title.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR |
                   (request.multiSelect ? OFN_ALLOWMULTISELECT : 0);
    if (!::GetOpenFileNameA(&dialog)) {
        if (::CommDlgExtendedError() == FNERR_BUFFERTOOSMALL) {
            throw SelectionTooLarge();
        }
        return {};
    }
    // Up to the double NUL that ends the folder-and-names form. A dialog that
    // filled the whole buffer cut the selection off, success or not.
    std::size_t end = 0;
    while (end + 1 < request.maxResultLength && !(buffer[end] == '\0' && buffer[end + 1] == '\0')) {
        ++end;
    }
    if (end + 1 >= request.maxResultLength) {
        throw SelectionTooLarge();
    }
    return PathsFromOpenFileBuffer(std::string_view(buffer.data(), end));
}

std::optional<std::int32_t> Win32Interaction::chooseColor(std::int32_t initial) {
    static COLORREF custom[16] = {};
    CHOOSECOLORA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner_;
    dialog.rgbResult = static_cast<COLORREF>(initial) & 0xFFFFFF;
    dialog.lpCustColors = custom;
    dialog.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!::ChooseColorA(&dialog)) {
        return std::nullopt;
    }
    // COLORREF packs red in the low byte, as the form does.
    return static_cast<std::int32_t>(dialog.rgbResult);
}

namespace {

// The remembered folder, selected as the shell's own item (a path is parsed
// by the dialog itself, which may not find it); the path when the shell
// cannot parse it. A trailing separator is dropped, the root's kept.
int CALLBACK StartAt(HWND dialog, UINT message, LPARAM, LPARAM start) {
    if (message != BFFM_INITIALIZED || start == 0) {
        return 0;
    }
    std::wstring folder = platform::CodePageToWide(reinterpret_cast<const char*>(start));
    while (folder.size() > 3 && (folder.back() == L'\\' || folder.back() == L'/')) {
        folder.pop_back();
    }
    PIDLIST_ABSOLUTE item = nullptr;
    if (SUCCEEDED(::SHParseDisplayName(folder.c_str(), nullptr, &item, 0, nullptr)) &&
        item != nullptr) {
        ::SendMessageW(dialog, BFFM_SETSELECTIONW, FALSE, reinterpret_cast<LPARAM>(item));
        ::CoTaskMemFree(item);
    } else {
        ::SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(folder.c_str()));
    }
    return 0;
}

}  // namespace

std::string Win32Interaction::browseForFolder(const std::string& prompt,
                                              const std::string& startFolder) {
    BROWSEINFOA browse{};
    browse.hwndOwner = owner_;
    browse.lpszTitle = prompt.c_str();
    // File-system folders only, and no button that makes new ones.
    browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NONEWFOLDERBUTTON;
    browse.lpfn = StartAt;
    browse.lParam = startFolder.empty() ? 0 : reinterpret_cast<LPARAM>(startFolder.c_str());
    const LPITEMIDLIST chosen = ::SHBrowseForFolderA(&browse);
    if (chosen == nullptr) {
        return {};
    }
    char path[MAX_PATH] = {};
    const bool found = ::SHGetPathFromIDListA(chosen, path);
    ::CoTaskMemFree(chosen);
    return found ? std::string(path) : std::string();
}

}  // namespace tessaline::win32
