#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace fw {

struct League;
struct RankInfo;

/// A rank's number on its league's badge.
class RankStatus : public Component {
public:
    Required<ui::Label> labelRank;
    Required<ui::Image> imageRank;
    ui::TextStyle fontBig;
    ui::TextStyle fontSmall;  // from three characters on

    void SetRank(const RankInfo& info);
    void SetRank(int rank);
    /// "---", for an opponent who has not joined yet.
    void SetRank();

private:
    void Show(const std::string& text, const League& league);
    void UpdateFont();
};

}  // namespace fw
