#pragma once

#include "online/share_sheet.h"

namespace fw::online {

/// A desktop has no share sheet, so the text goes to the clipboard and a toast says so.
class LocalShareSheet : public ShareSheet {
public:
    std::optional<SharedContent> lastShared;

    void Share(const SharedContent& content) override;
};

}  // namespace fw::online
