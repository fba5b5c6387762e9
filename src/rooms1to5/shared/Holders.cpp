// The item holders that several rooms of levels 2 to 5 share; each shows its item at frame 2.
#include "rooms1to5/shared/Rooms25.h"

namespace rooms1to5 {

const std::vector<Prop25Script>& sharedHolders() {
    using K = Prop25Script;
    static const std::vector<Prop25Script> scripts = {
        {"BGSHB_2931", K::Holder, 2, {{3}}},     {"BHFDhgsgbd_2874", K::Holder, 2, {{6}}},
        {"fyu_copy2_2791", K::Holder, 2, {{2}}}, {"hgthwer_1967", K::Holder, 2, {{7}}},
        {"hnjmyh_1592", K::Holder, 2, {{9}}},    {"jhger_1664", K::Holder, 2, {{4}}},
        {"jyujtr_2812", K::Holder, 2, {{10}}},   {"jki09i090copy2_3552", K::Holder, 2, {{12}}},
    };
    return scripts;
}

}  // namespace rooms1to5
