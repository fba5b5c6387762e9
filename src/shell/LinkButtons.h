#pragma once

#include "platform/Platform.h"

namespace shell {

// The title page's store-search button: a symbol holding its own plain button `more_btn`.
class Symbol86_3515 : public plat::Timeline {
public:
    explicit Symbol86_3515(plat::Platform& platform);
    void decorefun();
};

// The title page's social-page button: the symbol itself is the button.
class bhdg_3646 : public plat::Timeline {
public:
    explicit bhdg_3646(plat::Platform& platform);
    void decorefun();
};

}  // namespace shell
