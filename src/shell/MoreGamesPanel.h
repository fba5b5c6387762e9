#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"

namespace shell {

// The more-games panel (the shell's `gamesPanel_mc`): a scrolling list of 17 game buttons.
class hhyhhhncopy_3574 : public plat::Timeline {
public:
    explicit hhyhhhncopy_3574(plat::Platform& platform);

    bool movePanVar = false;
    std::vector<std::string> linkArray;
    int lk = 0;

    void upFun();
    void downFun();
    void linkAddFun(const std::string& buttonName);
    void closeBtnFun();
    void endPanFun();

private:
    void scroll(double toY);
};

}  // namespace shell
