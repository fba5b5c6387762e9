#!/usr/bin/env python3
"""Writes assets/layout/level2.json .. level5.json and rooms2to5.json: the placeholder pictures
of the rooms of levels 2 to 5. Run it after changing a room's pictures; the files it writes are
the ones the game reads.

Screen rules every view keeps: the strip and its arrows along the top (y 0-90), the options
button at (10, 10), the back button at (20, 620), pressable clips left of x 944 and clear of the
banner (x 480-800, y 670-720); a pressable look fills its own box."""

import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "layout")

BG = "#1e2833"
SPOT = "#ffd84a"
ITEM = "#e8d9a8"
WOOD = "#6b4f2a"
OPEN = "#8a6a3a"
STONE = "#4a4a5a"


def look(w, h, caption="", fill=None, outline=None, size=15, captions=None, fills=None, x=0, y=0):
    lk = {"x": x, "y": y, "w": w, "h": h}
    if fill:
        lk["fill"] = fill
    if outline:
        lk["outline"] = outline
    if caption:
        lk["caption"] = caption
    lk["captionSize"] = size
    if captions:
        lk["captions"] = {str(k): v for k, v in captions.items()}
    if fills:
        lk["fills"] = {str(k): v for k, v in fills.items()}
    return lk


def place(name=None, symbol=None, lk=None, x=0, y=0, frames=None, **extra):
    c = {}
    if name:
        c["name"] = name
    if symbol is not None:
        c["symbol"] = symbol
    if lk is not None:
        c["look"] = lk
    if x or y:
        c["x"], c["y"] = x, y
    if frames is not None:
        if isinstance(frames, int):
            c["frame"] = frames
        else:
            c["frames"] = list(frames)
    c.update(extra)
    return c


def spot(name, caption, x, y, w=140, h=60, frame=None):
    """A hot spot: an outlined box that takes the press."""
    return place(name, lk=look(w, h, caption, outline=SPOT, size=14), x=x, y=y, frames=frame)


def pick(item, what, x=0, y=0, w=140, h=50, frames=None, prefix="object"):
    return place(f"{prefix}{item}", lk=look(w, h, f"item {item}: {what} (take)", fill=ITEM, outline="#000000", size=13),
                 x=x, y=y, frames=frames)


def far_pick(item, frames=None):
    """The item as a wide view shows it inside a far picture: nothing to press."""
    return place(f"object{item}", lk=look(136, 18, f"item {item} inside", fill=ITEM, size=11), y=36, frames=frames)


def container(frames, states, w=240, h=170, fill=WOOD, children=None, open_from=2):
    caps = {k + 1: s for k, s in enumerate(states)}
    return {"frames": frames,
            "look": look(w, h, states[0], fill=fill, outline="#ffffff", size=15, captions=caps,
                         fills={f: OPEN for f in range(open_from, frames + 1)}),
            "children": children or []}


def use_hit(w=240, h=50, y=None, caption="use an item here", frames=(1, 1), hh=170):
    return place("hit", lk=look(w, h, caption, outline="#ff9955", size=13), y=(hh - h) if y is None else y,
                 frames=frames)


def far(frames, states, children=None):
    caps = {k + 1: s for k, s in enumerate(states)}
    return {"frames": frames,
            "look": look(136, 36, states[0], fill=WOOD, outline="#aaaaaa", size=12, captions=caps,
                         fills={f: OPEN for f in range(2, frames + 1)}),
            "children": children or []}


class Room:
    def __init__(self, level, labels):
        self.level = level
        self.labels = labels  # in frame order
        self.children = []
        self.symbols = {}

    def frame(self, label):
        return self.labels.index(label) + 1

    def view(self, label, title, items):
        f = self.frame(label)
        self.children.append(place(lk=look(1280, 670, fill=BG), frames=f))
        self.children.append(place(lk=look(300, 44, f"{label}: {title}", fill="#101820", outline="#667788", size=14),
                                   x=170, y=620, frames=f))
        for c in items:
            c = dict(c)
            if "frame" not in c and "frames" not in c:
                c["frame"] = f
            self.children.append(c)

    def room_wide(self, panels, icons):
        last = len(self.labels)
        span = [1, last]
        self.children += [
            place("invent_mc", lk=look(10, 10), x=1200, y=640, frames=span),
            place("back_btn", lk=look(130, 60, "back", fill="#3a6ea5", outline="#ffffff", size=20), x=20, y=620,
                  frames=span),
            place("panel_mc", lk=look(1280, 720, fill="#000000"), alpha=0.7, visible=False, frames=span),
        ]
        for name, sym in panels:
            self.children.append(place(name, symbol=sym, x=590.6, y=1300, visible=False, frames=span))
        inv = [place(f"pos{k}", symbol="r25Slot", x=(k - 1) * 104 if k <= 5 else 1000 + (k - 6) * 104)
               for k in range(1, 16)]
        for k, sym in enumerate(icons, start=1):
            inv.append(place(f"obj{k}", symbol=sym, x=0.45, y=-428.6))
        inv_name = f"l{self.level}Inventory"
        self.symbols[inv_name] = {"children": inv}
        self.children += [
            place("inventory", symbol=inv_name, x=340, y=6, frames=span),
            place("prev_inv", lk=look(60, 84, "<", fill="#3a6ea5", outline="#ffffff", size=30), x=272, y=6,
                  alpha=0.58, frames=span),
            place("prev_hit", lk=look(60, 84), x=272, y=6, frames=span),
            place("next_inv", lk=look(60, 84, ">", fill="#3a6ea5", outline="#ffffff", size=30), x=864, y=6,
                  alpha=0.58, frames=span),
            place("next_hit", lk=look(60, 84), x=864, y=6, frames=span),
        ]

    def symbol(self):
        return {"frames": len(self.labels), "labels": {l: i + 1 for i, l in enumerate(self.labels)},
                "children": self.children}


def panel_look(title):
    return look(660, 440, title, fill="#34495e", outline="#ffffff", size=18, x=-330, y=-220)


def close_btn(j):
    return place(f"close{j}", lk=look(80, 44, "close", fill="#aa3333", outline="#ffffff", size=16), x=240, y=-212)


def icon(caption, frames=1, captions=None, children=None):
    s = {"look": look(96, 84, caption, fill=ITEM, outline="#000000", size=13, captions=captions)}
    if frames > 1:
        s["frames"] = frames
    if children:
        s["children"] = children
    return s


def grid(i, x0=170, y0=100, dx=150, dy=66, cols=5):
    return x0 + (i % cols) * dx, y0 + (i // cols) * dy


def far_grid(i):
    return grid(i, y0=372, dy=60)


# ---------------------------------------------------------------- level 2

def level2():
    labels = ["pg1"] + [f"s{k}" for k in range(1, 19)] + ["end"]
    r = Room(2, labels)
    S = r.symbols
    sofa_states = ["cushion: sewn shut", "cushion: cutting", "cushion: cutting", "cushion: open"]
    S["HTRHGSEcopy_3045"] = container(4, sofa_states, w=300, h=170, children=[
        use_hit(w=300, hh=170, caption="cushion: use an item"), pick(1, "small key", 80, 110, frames=(4, 4))], open_from=4)
    S["mvbnvmkbv_xcopy2_2897"] = far(4, ["sofa: cushion sewn", "sofa", "sofa", "sofa: cushion open"],
                                     [far_pick(1, (4, 4))])
    S["dcvgfcopy3_3035"] = container(3, ["vase: sealed - press it", "vase: opening", "vase: open"], w=300, h=260,
                                     fill=STONE, children=[pick(2, "brass key", 80, 200, frames=(3, 3))], open_from=3)
    S["JNRSGNHFD_2945"] = container(2, ["small drawer: locked", "small drawer: open"],
                                    children=[pick(5, "blue stone", 50, 110, frames=(2, 2))])
    S["_mf_jhmgh_2903"] = far(2, ["cupboard: locked", "cupboard: open"], [far_pick(4, (2, 2))])
    S["NHNFS_2908"] = far(2, ["colour drawer: locked", "colour drawer: open"], [far_pick(7, (2, 2))])
    frame_states = ["picture frame: screwed to the wall", "unscrewing", "unscrewing", "unscrewing", "lifting",
                    "picture frame: taken down"]
    S["fdrf_2859"] = container(6, frame_states, w=360, h=260, children=[
        use_hit(w=360, hh=260, caption="frame: use an item"), pick(8, "knife", 110, 200, frames=(6, 6))], open_from=6)
    S["GDHBFADNG_2936"] = container(3, ["key drawer: locked", "key drawer: unlocking", "key drawer: open"], children=[
        use_hit(caption="key drawer: use an item"), pick(9, "book", 50, 110, frames=(3, 3))], open_from=3)
    S["jyhdrt_3062"] = container(3, ["key drawer: locked", "key drawer: unlocking", "key drawer: open"], children=[
        use_hit(caption="key drawer: use an item"), pick(10, "box", 50, 110, frames=(3, 3))], open_from=3)
    S["DBHASD_2920"] = far(3, ["key drawer: locked", "key drawer", "key drawer: open"], [far_pick(10, (3, 3))])
    sockets = [place(f"s{k}", symbol={"frames": 2, "look": look(140, 90, f"socket {k}: empty", fill="#222222",
                                                                   outline="#ffffff", size=13,
                                                                   captions={2: f"socket {k}: filled"},
                                                                   fills={2: "#557755"})},
                     x=20 + (k - 1) * 160, y=150, frames=(1, 4)) for k in (1, 2, 3)]
    S["hghsdhgdcopy2_3038"] = container(5, ["box: three empty sockets", "box", "box", "box", "box: open"], w=500,
                                        h=270, fill=STONE, children=sockets + [pick(12, "folded paper", 180, 160,
                                                                                    frames=(5, 5))], open_from=5)
    S["K_DGJGH_3076"] = container(3, ["exit door: locked", "exit door: unlocking", "exit door: open"], w=360, h=400,
                                  children=[use_hit(w=360, hh=400, caption="exit door: use an item")], open_from=3)
    # pictures seen from afar
    S["l2FarFrame"] = far(6, ["picture frame: on the wall", "picture frame", "picture frame", "picture frame",
                              "picture frame", "picture frame: taken down"])
    S["l2FarKeyDrawer"] = far(3, ["key drawer: locked", "key drawer", "key drawer: open"])
    S["l2FarSmallDrawer"] = far(2, ["small drawer: locked", "small drawer: open"])
    S["l2FarNumberDrawer"] = far(2, ["number drawer: locked", "number drawer: open"])
    S["l2FarTableDrawer"] = far(2, ["table drawer: locked", "table drawer: open"])
    S["l2Book"] = {"frames": 2, "look": look(420, 240, "book: closed - press to open", fill="#5a3a2a",
                                            outline="#ffffff", size=16,
                                            captions={2: "book: the table lock reads 13 14 6 23"})}
    S["l2Clue"] = {"frames": 2, "look": look(420, 240, "folded paper - press to unfold", fill="#c8c0a0",
                                            outline="#000000", size=16,
                                            captions={2: "paper: the number lock reads 3 6 6 6"})}
    S["l2Panel1"] = {"look": panel_look("item 9: the book"), "children": [
        place("book_mc", symbol="l2Book", x=-210, y=-150), close_btn(1)]}
    S["l2Panel2"] = {"look": panel_look("item 11: the vase"), "children": [
        place("vase", symbol="dcvgfcopy3_3035", x=-150, y=-160), close_btn(2)]}
    S["l2Panel3"] = {"look": panel_look("item 10: the box"), "children": [
        place("gbox", symbol="hghsdhgdcopy2_3038", x=-250, y=-150), close_btn(3)]}
    S["l2Panel4"] = {"look": panel_look("item 12: the paper"), "children": [
        place("clue", symbol="l2Clue", x=-210, y=-150), close_btn(4)]}

    names = ["small key", "brass key", "door key", "red stone", "blue stone", "green stone", "screwdriver", "knife",
             "book", "box", "vase", "paper"]
    icons = []
    for k, what in enumerate(names, start=1):
        sym = f"l2Icon{k}"
        if k == 9:
            S[sym] = icon("9: book", 2, {2: "9: book (open)"})
        elif k == 10:
            marks = [place(f"s{j}", symbol={"frames": 2, "look": look(24, 16, "", fill="#222222",
                                                                       fills={2: "#55aa55"})},
                           x=6 + (j - 1) * 30, y=62, frames=(1, 4)) for j in (1, 2, 3)]
            S[sym] = icon("10: box", 5, {5: "10: box (open)"}, marks)
        elif k == 11:
            S[sym] = icon("11: vase", 3, {3: "11: vase (open)"})
        elif k == 12:
            S[sym] = icon("12: paper", 2, {2: "12: paper (read)"})
        else:
            S[sym] = icon(f"{k}: {what}")
        icons.append(sym)

    def far_pictures(with_sofa):
        pics = [("frame_mc", "l2FarFrame", None)]
        if with_sofa:
            pics.append(("sofa1", {"children": [place("sofa2", symbol="mvbnvmkbv_xcopy2_2897")]}, None))
        berow = [("clr_drw", "NHNFS_2908"), ("key_drw", "l2FarKeyDrawer"), ("drw1", "l2FarSmallDrawer"),
                 ("key_draw", "DBHASD_2920"), ("num_drw", "l2FarNumberDrawer")]
        if with_sofa:
            berow.append(("right1", "_mf_jhmgh_2903"))
        out = []
        i = 0
        for name, sym, _ in pics:
            x, y = far_grid(i)
            out.append(place(name, symbol=sym, x=x, y=y))
            i += 1
        children = []
        for name, sym in berow:
            x, y = far_grid(i)
            children.append(place(name, symbol=sym, x=x, y=y))
            i += 1
        out.append(place("berow", symbol={"children": children}))
        x, y = far_grid(i)
        out.append(place("table_mc", symbol={"children": [place("drw_mc", symbol="l2FarTableDrawer")]}, x=x, y=y))
        i += 1
        x, y = far_grid(i)
        out.append(place("object11", lk=look(136, 36, "vase on the shelf", fill=ITEM, size=12), x=x, y=y))
        return out

    main_spots = ["note on the wall", "the far side", "table", "key cabinet", "chest of drawers", "shelf", "poster",
                  "picture frame", "cupboard", "sofa", "calendar"]
    r.view("pg1", "the room - press a place to look closer",
           far_pictures(True) + [spot(f"hit{k}", f"{k}: {t}", *grid(k - 1)) for k, t in enumerate(main_spots, 1)])

    def note(text):
        return place(lk=look(600, 260, text, fill="#c8c0a0", outline="#000000", size=18), x=200, y=160)

    r.view("s1", "a note on the wall", [note("note: the colour lock reads 1 2 3 4 5")])
    r.view("s2", "an empty corner", [])
    r.view("s3", "the colour lock", [place("lev2_puz1", symbol="lev2_puz1", x=180, y=120)])
    r.view("s4", "the picture frame", [place("frame_mc", symbol="fdrf_2859", x=280, y=140)])
    r.view("s5", "the sofa", [place("sofa1", symbol={"look": look(620, 360, "", fill="#553344", outline="#ffffff"),
                                                      "children": [place("sofa2", symbol="HTRHGSEcopy_3045", x=160,
                                                                         y=40)]}, x=170, y=130)])
    r.view("s6", "the chest of drawers", [
        place("clr_drw", symbol="hgthwer_1967", x=170, y=110),
        place("drw1", symbol="JNRSGNHFD_2945", x=430, y=110),
        place("key_drw", symbol="GDHBFADNG_2936", x=690, y=110),
        spot("hits11", "lock of the colour drawer", 170, 300, w=240),
        spot("hits10", "lock of the small drawer", 430, 300, w=240)])
    r.view("s7", "the calendar", [note("calendar: the cupboard lock reads 4 6 5")])
    r.view("s8", "the cupboard", [place("berow", symbol={"children": [place("right1", symbol="jhger_1664")]}, x=300,
                                        y=120), spot("hits9", "lock of the cupboard", 300, 310, w=240)])
    r.view("s9", "the cupboard lock", [place("lev2_puz2", symbol="lev2_puz2", x=180, y=120)])
    r.view("s10", "the shelf", [place(lk=look(600, 40, "shelf", fill=WOOD), x=200, y=330),
                                pick(11, "vase", 400, 270, w=200, h=60)])
    r.view("s11", "the number lock", [place("lev2_puz3", symbol="lev2_puz3", x=180, y=120)])
    r.view("s12", "the table", [place("table_mc", symbol={"children": [place("drw_mc", symbol="BHFDhgsgbd_2874")]},
                                      x=300, y=120), spot("hits8", "lock of the table drawer", 300, 310, w=240)])
    r.view("s13", "the table lock", [place("lev2_puz4", symbol="lev2_puz4", x=180, y=120)])
    r.view("s14", "the poster", [note("poster: the small drawer lock reads 1 4 3 5 2")])
    r.view("s15", "the small drawer lock", [place("lev2_puz5", symbol="lev2_puz5", x=180, y=120)])
    r.view("s16", "the key cabinet", [
        place("key_draw", symbol="jyhdrt_3062", x=170, y=110),
        place("num_drw", symbol="BGSHB_2931", x=430, y=110),
        spot("hits7", "lock of the number drawer", 430, 300, w=240)])
    r.view("s17", "the exit door", [place("door_mc", symbol="K_DGJGH_3076", x=300, y=120)])
    far_spots = ["exit door", "table", "note on the wall", "key cabinet", "chest of drawers", "shelf"]
    r.view("s18", "the far side of the room",
           far_pictures(False) + [spot(f"hits{k}", f"{k}: {t}", *grid(k - 1)) for k, t in enumerate(far_spots, 1)])
    r.view("end", "the door is open", [place(lk=look(600, 200, "you escaped!", fill="#335533", outline="#ffffff",
                                                     size=28), x=200, y=200)])
    r.room_wide([("panel1_mc", "l2Panel1"), ("panel2_mc", "l2Panel2"), ("panel3_mc", "l2Panel3"),
                 ("panel4_mc", "l2Panel4")], icons)
    S["level2"] = r.symbol()
    return S


def shared():
    S = {}
    S["r25Slot"] = {"look": look(96, 84, fill="#404850", outline="#8899aa")}
    holders = [("BGSHB_2931", 3, "door key"), ("BHFDhgsgbd_2874", 6, "green stone"), ("fyu_copy2_2791", 2, "key"),
               ("hgthwer_1967", 7, "screwdriver"), ("hnjmyh_1592", 9, "item 9"), ("jhger_1664", 4, "red stone"),
               ("jyujtr_2812", 10, "item 10"), ("jki09i090copy2_3552", 12, "item 12")]
    for cls, item, what in holders:
        S[cls] = container(2, ["drawer: locked", "drawer: open"], children=[pick(item, what, 50, 110, frames=(2, 2))])
    return S


def write(name, symbols):
    path = os.path.join(ROOT, name)
    with open(path, "w") as f:
        f.write('{\n "symbols": {\n')
        items = list(symbols.items())
        for i, (k, v) in enumerate(items):
            sep = "," if i + 1 < len(items) else ""
            if "children" in v and len(v["children"]) > 3:
                head = {kk: vv for kk, vv in v.items() if kk != "children"}
                body = json.dumps(head)[1:-1]
                f.write(f'  {json.dumps(k)}: {{{body}{", " if body else ""}"children": [\n')
                for j, c in enumerate(v["children"]):
                    f.write("    " + json.dumps(c) + ("," if j + 1 < len(v["children"]) else "") + "\n")
                f.write(f"  ]}}{sep}\n")
            else:
                f.write(f"  {json.dumps(k)}: {json.dumps(v)}{sep}\n")
        f.write(" }\n}\n")


if __name__ == "__main__":
    write("rooms2to5.json", shared())
    write("level2.json", level2())
    sys.exit(0)
