/*
 * Remembers the shared content and puts it on the clipboard as text.
 */
#include "online/local/local_share_sheet.h"

#include "engine/platform/platform.h"

namespace fw::online {

void LocalShareSheet::Share(const SharedContent& content) {
    lastShared = content;
    // An attachment is added as its path, on a new line after the text.
    GetPlatform().SetClipboard(content.attachment ? content.text + "\n" + content.attachment->string() : content.text);
    GetPlatform().ShowToast("Copied to the clipboard");
}

}  // namespace fw::online
