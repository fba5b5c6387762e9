#pragma once

#include <array>

#include "roomkit/RoomProp.h"
#include "rooms1to5/level1/level1.h"

namespace rooms1to5 {

using RoomProp = roomkit::RoomProp<level1>;

// The colour dials of view "s4" (`vdvxfc_3470`), and their copy `iucopy_3511`, which does not
// offer item 2. Their gate, the lamp (`color1`), is read only when they are shown.
class ColourDials : public RoomProp {
public:
    ColourDials(plat::Platform& platform, bool offersItem);
    roomkit::Family<int, 3> cnt;  // cnt1..cnt3: the positions of the dials
    void gcntfun(plat::Event& e);

private:
    bool offersItem_;
};

// The panel lock in item 9's zoom panel (`dsfgsdsdfgsddgfg_3376`). Its gate, item 11's panel
// having been opened (`panelvar3`), is read at every click together with the code.
class PanelLock : public RoomProp {
public:
    explicit PanelLock(plat::Platform& platform);
    void clickfun2(plat::Event& e);
};

}  // namespace rooms1to5
