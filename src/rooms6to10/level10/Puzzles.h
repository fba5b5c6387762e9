#pragma once

#include "roomkit/RoomProp.h"
#include "rooms6to10/level10/level10.h"

namespace rooms6to10 {

// The dial lock of view "z9": four ten-faced dials nm1..nm4. Every press that leaves them on the
// code asks for an advert; 100 ms later, while the gate a8 holds, a7 is set and the room shows
// "z10".
class puzzle1 : public roomkit::RoomProp<level10> {
public:
    explicit puzzle1(plat::Platform& platform);
    void starfn();
    void puzfun2(plat::Event& e);
    bool fu1() const;
    void fu2();
};

// The tile swap of view "z6": twelve three-faced tiles r1..r12, swapped two at a time. 200 ms
// after every press the order is tested; in order while the gate a10 holds, a6 is set, the room
// shows "z14" and an advert is asked for.
class puzzle2 : public roomkit::RoomProp<level10> {
public:
    explicit puzzle2(plat::Platform& platform);
    void starfn3();
    void puzfun3(plat::Event& e);
    void fn22();

    bool count = false;  // a first tile of a pair is chosen
    int dummy1 = 0;      // that tile's number
    int dummy = 0;       // the face it showed then
};

}  // namespace rooms6to10
