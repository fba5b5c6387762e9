#!/usr/bin/env python3
"""Writes assets/layout/level2.json .. level5.json and rooms2to5.json: the placeholder pictures
of the rooms of levels 2 to 5. Run it after changing a room's pictures; the files it writes are
the ones the game reads.

Screen rules every view keeps: the strip and its arrows along the top (y 0-90), the options
button at (10, 10), the back button at (20, 620), pressable clips left of x 944 and clear of the
banner (x 480-800, y 670-720); a pressable look fills its own box."""

import json
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "layout")

BG = "#1e2833"
SPOT = "#ffd84a"
ITEM = "#e8d9a8"
WOOD = "#6b4f2a"
OPEN = "#8a6a3a"
STONE = "#4a4a5a"


# The looks every file names once; a placement gives its own size and caption on top.
STYLES = {
    "spot": {"outline": SPOT, "captionSize": 13},
    "pick": {"fill": ITEM, "outline": "#000000", "captionSize": 13},
    "farPick": {"w": 136, "h": 18, "fill": ITEM, "captionSize": 11},
    "useHit": {"outline": "#ff9955", "captionSize": 13},
    "backdrop": {"w": 1280, "h": 670, "fill": BG},
    "title": {"w": 300, "h": 44, "fill": "#101820", "outline": "#667788", "captionSize": 14},
    "note": {"w": 600, "h": 260, "fill": "#c8c0a0", "outline": "#000000", "captionSize": 18},
}


def styled(style, caption="", w=None, h=None):
    """A placement's look by its style, with its own size; its caption goes on the placement."""
    lk = {"style": style}
    if w is not None:
        lk["w"], lk["h"] = w, h
    return lk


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


def spot(name, caption, x, y, w=None, h=60, frame=None):
    """A hot spot: an outlined box that takes the press. One of the grids' width reaches 5 px past
    each side of its place, to the next one's, so that its caption clears the outline."""
    lk = styled("spot", w=w or 150, h=h)
    if w is None:
        lk["x"] = -5
    return place(name, lk=lk, x=x, y=y, frames=frame, caption=caption)


def pick(item, what, x=0, y=0, w=None, h=50, frames=None, prefix="object", named=None):
    """An item to take, named as its icon in the strip names it (`named`: the icon's number, when
    the clip's own number counts something else). One of the usual width reaches 20 px past each
    side of its place, so that its caption clears the outline."""
    lk = styled("pick", w=w or 180, h=h)
    if w is None:
        lk["x"] = -20
    return place(f"{prefix}{item}", lk=lk, x=x, y=y, frames=frames,
                 caption=f"item {named or item}: {what} (take)")


def far_pick(item, frames=None):
    """The item as a wide view shows it inside a far picture: nothing to press. named_far_items()
    names it as the strip does."""
    return place(f"object{item}", lk="farPick", y=36, frames=frames, caption=f"item {item} inside")


def named_far_items(tree, names):
    """The far pictures' items named as the strip's icons name them."""
    if isinstance(tree, dict):
        m = re.fullmatch(r"item (\d+) inside", tree.get("caption", ""))
        if m:
            tree["caption"] = f"item {m.group(1)}: {names[int(m.group(1)) - 1]}"
        for v in tree.values():
            named_far_items(v, names)
    elif isinstance(tree, list):
        for v in tree:
            named_far_items(v, names)
    return tree


def container(frames, states, w=240, h=170, fill=WOOD, children=None, open_from=2):
    caps = {k + 1: s for k, s in enumerate(states)}
    return {"frames": frames,
            "look": look(w, h, states[0], fill=fill, outline="#ffffff", size=15, captions=caps,
                         fills={f: OPEN for f in range(open_from, frames + 1)}),
            "children": children or []}


def use_hit(w=240, h=50, y=None, caption="use an item here", frames=(1, 1), hh=170):
    return place("hit", lk=styled("useHit", w=w, h=h), y=(hh - h) if y is None else y, frames=frames,
                 caption=caption)


def far(frames, states, children=None):
    """A thing as a wide view shows it; its box reaches 5 px past each side of its place, so that
    its caption clears the outline."""
    caps = {k + 1: s for k, s in enumerate(states)}
    return {"frames": frames,
            "look": look(146, 36, states[0], fill=WOOD, outline="#aaaaaa", size=11, captions=caps,
                         fills={f: OPEN for f in range(2, frames + 1)}, x=-5),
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
        self.children.append(place(lk="backdrop", frames=f))
        self.children.append(place(lk="title", x=170, y=620, frames=f, caption=f"{label}: {title}"))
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
            place("prev_hit", lk=look(60, 84, fill=BG), x=272, y=6, alpha=0.6, frames=span),
            place("next_inv", lk=look(60, 84, ">", fill="#3a6ea5", outline="#ffffff", size=30), x=864, y=6,
                  alpha=0.58, frames=span),
            place("next_hit", lk=look(60, 84, fill=BG), x=864, y=6, alpha=0.6, frames=span),
        ]

    def symbol(self):
        return {"frames": len(self.labels), "labels": {l: i + 1 for i, l in enumerate(self.labels)},
                "children": self.children}


def panel_look(title):
    return look(660, 440, title, fill="#34495e", outline="#ffffff", size=18, x=-330, y=-220)


def close_btn(j):
    return place(f"close{j}", lk=look(80, 44, "close", fill="#aa3333", outline="#ffffff", size=16), x=240, y=-212)


def icon(caption, frames=1, captions=None, children=None):
    s = {"look": look(96, 84, caption, fill=ITEM, outline="#000000", size=12, captions=captions)}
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
    for name, states, item, what in [("l2ColourDrawer", ["colour drawer: locked", "colour drawer: open"], 7, "screwdriver"),
                                     ("l2Cupboard", ["cupboard: locked", "cupboard: open"], 4, "red stone"),
                                     ("l2TableDrawer", ["table drawer: locked", "table drawer: open"], 6, "green stone"),
                                     ("l2NumberDrawer", ["number drawer: locked", "number drawer: open"], 3, "door key")]:
        S[name] = container(2, states, children=[pick(item, what, 50, 110, frames=(2, 2))])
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
    S["hghsdhgdcopy2_3038"] = container(5, ["box: three sockets", "box", "box", "box", "box: open"], w=500,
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
                                            captions={2: "book: the table drawer lock reads 13 14 6 23"})}
    S["l2Clue"] = {"frames": 2, "look": look(420, 240, "folded paper - press to unfold", fill="#c8c0a0",
                                            outline="#000000", size=16,
                                            captions={2: "paper: the number drawer lock reads 3 6 6 6"})}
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
        return place(lk="note", x=200, y=160, caption=text)

    r.view("s1", "a note on the wall", [note("note: the colour drawer lock reads 1 2 3 4 5")])
    r.view("s2", "an empty corner", [])
    r.view("s3", "the colour drawer lock", [place("lev2_puz1", symbol="lev2_puz1", x=180, y=120)])
    r.view("s4", "the picture frame", [place("frame_mc", symbol="fdrf_2859", x=280, y=140)])
    r.view("s5", "the sofa", [place("sofa1", symbol={"look": look(620, 360, "", fill="#553344", outline="#ffffff"),
                                                      "children": [place("sofa2", symbol="HTRHGSEcopy_3045", x=160,
                                                                         y=40)]}, x=170, y=130)])
    r.view("s6", "the chest of drawers", [
        holder_as("clr_drw", "l2ColourDrawer", "hgthwer_1967", 170, 110),
        place("drw1", symbol="JNRSGNHFD_2945", x=430, y=110),
        place("key_drw", symbol="GDHBFADNG_2936", x=690, y=110),
        spot("hits11", "lock of the colour drawer", 170, 300, w=240),
        spot("hits10", "lock of the small drawer", 430, 300, w=240)])
    r.view("s7", "the calendar", [note("calendar: the cupboard lock reads 4 6 5")])
    r.view("s8", "the cupboard", [place("berow", symbol={"children": [holder_as("right1", "l2Cupboard", "jhger_1664")]}, x=300,
                                        y=120), spot("hits9", "lock of the cupboard", 300, 310, w=240)])
    r.view("s9", "the cupboard lock", [place("lev2_puz2", symbol="lev2_puz2", x=180, y=120)])
    r.view("s10", "the shelf", [place(lk=look(600, 40, "shelf", fill=WOOD), x=200, y=330),
                                pick(11, "vase", 400, 270, w=200, h=60)])
    r.view("s11", "the number drawer lock", [place("lev2_puz3", symbol="lev2_puz3", x=180, y=120)])
    r.view("s12", "the table", [place("table_mc", symbol={"children": [holder_as("drw_mc", "l2TableDrawer", "BHFDhgsgbd_2874")]},
                                      x=300, y=120), spot("hits8", "lock of the table drawer", 300, 310, w=240)])
    r.view("s13", "the table drawer lock", [place("lev2_puz4", symbol="lev2_puz4", x=180, y=120)])
    r.view("s14", "the poster", [note("poster: the small drawer lock reads 1 4 3 5 2")])
    r.view("s15", "the small drawer lock", [place("lev2_puz5", symbol="lev2_puz5", x=180, y=120)])
    r.view("s16", "the key cabinet", [
        place("key_draw", symbol="jyhdrt_3062", x=170, y=110),
        holder_as("num_drw", "l2NumberDrawer", "BGSHB_2931", 430, 110),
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
    return named_far_items(S, names)


# ---------------------------------------------------------------- level 3

def level3():
    labels = ["pg1"] + [f"s{k}" for k in range(1, 15)] + ["end"]
    r = Room(3, labels)
    S = r.symbols
    two_step = lambda what, item, thing: container(3, [f"{what}: locked", f"{what}: opening", f"{what}: open"],
                                                   children=[use_hit(caption=f"{what}: use an item"),
                                                             pick(item, thing, 50, 110, frames=(3, 3))], open_from=3)
    S["NMHJ_2470"] = container(2, ["lamp box: fifteen lamps", "lamp box: open"], w=560, h=420, fill=STONE, children=[
        place("lev3_puz5", symbol="lev3_puz5", x=10, y=10, frames=(1, 1)),
        pick(1, "door key", 210, 300, frames=(2, 2))])
    S["jytuyt_2533"] = two_step("small chest", 5, "card")
    S["_uyky_2815"] = two_step("key drawer", 7, "book")
    S["kujku_2822"] = two_step("table door", 8, "lamp chart")
    S["bfgr_2240"] = far(3, ["key drawer: locked", "key drawer", "key drawer: open"], [far_pick(7, (3, 3))])
    S["lujyjusyhdatr_2446"] = far(3, ["table door: locked", "table door", "table door: open"], [far_pick(8, (3, 3))])
    top = ["top drawer: stuck", "top drawer: prying", "top drawer: prying", "top drawer: prying", "top drawer: prying",
           "top drawer: sliding out", "top drawer: open"]
    S["lukuylk_2460"] = container(7, top, w=300, h=200, children=[
        use_hit(w=300, hh=200, caption="top drawer: use an item"), pick(9, "little case", 80, 140, frames=(7, 7))],
        open_from=7)
    S["yujj_2824"] = container(2, ["exit door: locked", "exit door: opening"], w=360, h=400, children=[
        place("hit_mc", lk=look(360, 50, "exit door: use an item", outline="#ff9955", size=13), y=350, frames=(1, 1))])
    S["l3NumberDrawer"] = container(2, ["number drawer: locked", "number drawer: open"],
                                    children=[pick(4, "small key", 50, 110, frames=(2, 2))])
    S["l3LetterDrawer"] = container(2, ["letter drawer: locked", "letter drawer: open"],
                                    children=[pick(10, "dial box", 50, 110, frames=(2, 2))])
    S["l3SecondDrawer"] = container(2, ["number drawer: locked", "number drawer: open"],
                                    children=[pick(6, "crowbar", 50, 110, frames=(2, 2))])
    S["l3Rbox"] = container(2, ["little case: shut - press it", "little case: open"], w=300, h=220, fill=STONE,
                            children=[pick(3, "brass key", 80, 150, frames=(2, 2))])
    S["l3Box"] = container(2, ["", "dial box: open"], w=620, h=390, fill=STONE, children=[
        place("lev3_puz4", symbol="lev3_puz4", x=10, y=10, frames=(1, 1)),
        pick(2, "key", 240, 250, frames=(2, 2))])
    for name, states, n in [("l3FarNumber", ["number drawer: locked", "number drawer: open"], 2),
                            ("l3FarChest", ["small chest: locked", "small chest", "small chest: open"], 3),
                            ("l3FarLetter", ["letter drawer: locked", "letter drawer: open"], 2),
                            ("l3FarSecond", ["2nd number drawer: locked", "2nd number drawer: open"], 2),
                            ("l3FarBox", ["lamp box: shut", "lamp box: open"], 2)]:
        S[name] = far(n, states)
    S["l3FarTop"] = far(7, ["top drawer: stuck"] + ["top drawer"] * 5 + ["top drawer: open"])
    S["l3Book"] = {"frames": 2, "look": look(420, 240, "book: closed - press to open", fill="#5a3a2a",
                                            outline="#ffffff", size=16,
                                            captions={2: "book: the 2nd number drawer lock reads 5 7 10 10"})}
    def note_in_panel(text):
        return place(lk=look(560, 120, text, fill="#c8c0a0", outline="#000000", size=15), x=-280, y=-60)
    S["l3Panel1"] = {"look": panel_look("item 7: the book"), "children": [
        place("book_mc", symbol="l3Book", x=-210, y=-150), close_btn(1)]}
    S["l3Panel2"] = {"look": panel_look("item 5: a card"), "children": [
        note_in_panel("card: the letter drawer lock reads 15 17 19 6 4 21 10"), close_btn(2)]}
    S["l3Panel3"] = {"look": panel_look("item 8: the lamp chart"), "children": [
        note_in_panel("lamps: 1, then 2 and 3, 4, 5 or 6, 7, 8, 9, 10 or 11, 12, the other of 5 and 6, "
                      "13, 14, 15, the other of 10 and 11"), close_btn(3)]}
    S["l3Panel4"] = {"look": panel_look("item 9: the little case"), "children": [
        place("rbox", symbol="l3Rbox", x=-150, y=-140, **{"class": "BGSHB_2931"}), close_btn(4)]}
    S["l3Panel5"] = {"look": panel_look(""), "children": [
        place(lk=look(560, 32, "lid: 4 2 2 5 6 3 5 4 6 2 5 6 2 3 4 2 3 6 4 5 6 4 5 2 3", fill="#c8c0a0",
                      size=13), x=-320, y=-214),
        place("box_mc", symbol="l3Box", x=-310, y=-180, **{"class": "fyu_copy2_2791"}), close_btn(5)]}

    names = ["door key", "key", "brass key", "small key", "card", "crowbar", "book", "lamp chart", "little case",
             "dial box"]
    icons = []
    for k, what in enumerate(names, start=1):
        sym = f"l3Icon{k}"
        if k in (7, 9, 10):
            S[sym] = icon(f"{k}: {what}", 2, {2: f"{k}: {what} (open)"})
        else:
            S[sym] = icon(f"{k}: {what}")
        icons.append(sym)

    def far_pictures(with_second):
        table = [("num_drw", "l3FarNumber"), ("let_drw", "l3FarLetter"), ("key_drw", "bfgr_2240"),
                 ("door", "lujyjusyhdatr_2446")]
        out, i = [], 0
        children = []
        for name, sym in table:
            x, y = far_grid(i)
            children.append(place(name, symbol=sym, x=x, y=y))
            i += 1
        out.append(place("table", symbol={"children": children}))
        for name, sym in [("drw_mc", "l3FarChest"), ("b_box", "l3FarBox")]:
            x, y = far_grid(i)
            out.append(place(name, symbol=sym, x=x, y=y))
            i += 1
        if with_second:
            children = []
            for name, sym in [("num_drw", "l3FarSecond"), ("top_drw", "l3FarTop")]:
                x, y = far_grid(i)
                children.append(place(name, symbol=sym, x=x, y=y))
                i += 1
            out.append(place("table_mc", symbol={"children": children}))
        return out

    main_spots = ["note", "table: number drawer", "small chest", "table: letter drawer", "key drawer",
                  "2nd table: drawer", "2nd table: top drawer", "table door", "lamp box", "the far wall"]
    r.view("pg1", "the room - press a place to look closer",
           far_pictures(True) + [spot(f"hit{k}", f"{k}: {t}", *grid(k - 1)) for k, t in enumerate(main_spots, 1)])

    def note(text):
        return place(lk="note", x=200, y=160, caption=text)

    def table_view(name, sym, cls, hits, lock):
        return [place("table", symbol={"children": [holder_as(name, sym, cls)]}, x=300, y=120),
                spot(hits, lock, 300, 310, w=240)]

    r.view("s1", "a note", [note("note: the number drawer lock reads 5 4 3 6")])
    r.view("s2", "the table's number drawer", table_view("num_drw", "l3NumberDrawer", "jhger_1664", "hits1", "lock of the drawer"))
    r.view("s3", "the number drawer lock", [place("lev3_puz1", symbol="lev3_puz1", x=180, y=120)])
    r.view("s4", "the small chest", [place("drw_mc", symbol="jytuyt_2533", x=300, y=140)])
    r.view("s5", "the table's letter drawer", table_view("let_drw", "l3LetterDrawer", "jyujtr_2812", "hits2", "lock of the drawer"))
    r.view("s6", "the letter drawer lock", [place("lev3_puz2", symbol="lev3_puz2", x=180, y=120)])
    r.view("s7", "the key drawer", [place("key_drw", symbol="_uyky_2815", x=300, y=140)])
    r.view("s8", "the 2nd table's drawer", [
        place("table_mc", symbol={"children": [holder_as("num_drw", "l3SecondDrawer", "BHFDhgsgbd_2874")]}, x=300, y=120),
        spot("hits3", "lock of the drawer", 300, 310, w=240)])
    r.view("s9", "the 2nd number drawer lock", [place("lev3_puz3", symbol="lev3_puz3", x=180, y=120)])
    r.view("s10", "the 2nd table's top drawer", [
        place("table_mc", symbol={"children": [place("top_drw", symbol="lukuylk_2460")]}, x=300, y=140)])
    r.view("s11", "the table's door", [
        place("table", symbol={"children": [place("door", symbol="kujku_2822")]}, x=300, y=140)])
    r.view("s12", "the lamp box", [place("b_box", symbol="NMHJ_2470", x=180, y=110)])
    r.view("s13", "the exit door", [place("door_mc", symbol="yujj_2824", x=300, y=120)])
    far_spots = ["exit door", "key drawer", "table: number drawer", "table door", "table: letter drawer",
                 "lamp box", "small chest", "2nd table: top drawer", "2nd table: drawer"]
    r.view("s14", "the far wall",
           far_pictures(False) + [spot(f"hits{k}", f"{k}: {t}", *grid(k - 4)) for k, t in enumerate(far_spots, 4)])
    r.view("end", "the door is open", [place(lk=look(600, 200, "you escaped!", fill="#335533", outline="#ffffff",
                                                     size=28), x=200, y=200)])
    r.room_wide([("panel1_mc", "l3Panel1"), ("panel2_mc", "l3Panel2"), ("panel3_mc", "l3Panel3"),
                 ("panel4_mc", "l3Panel4"), ("panel5_mc", "l3Panel5")], icons)
    S["level3"] = r.symbol()
    return named_far_items(S, names)


# ---------------------------------------------------------------- level 4

def holder_as(name, drawing, cls, x=0, y=0, **extra):
    """A container that is a shared holder, drawn by this room's own picture."""
    return place(name, symbol=drawing, x=x, y=y, **{"class": cls}, **extra)


def press_container(states, item=None, what="", hit=None, w=240, h=170, prefix="object", fill=WOOD):
    """A container opened by a press: on the whole clip, or on its `hit` (or `hit_mc`) child."""
    children = []
    if hit:
        children.append(place(hit, lk=look(w, 50, states[0].split(":")[0] + ": press here", outline="#ff9955",
                                           size=13), y=h - 50, frames=(1, 1)))
    if item:
        children.append(pick(item, what, (w - 140) // 2, h - 60, frames=(2, 2), prefix=prefix))
    return container(2, states, w=w, h=h, fill=fill, children=children)


def level4():
    labels = ["pg1"] + [f"s{k}" for k in range(1, 17)] + ["st", "s17", "st1", "s18", "s19", "end"]
    r = Room(4, labels)
    S = r.symbols
    heart = [2, 3, 5, 6, 8, 10, 11, 13]
    # A slot is faint until its heart is set in it, then the heart in it shows bright; its label
    # lies on the door, under the slot's see-through frame, so it reads the same either way.
    heart_labels = [place(lk=look(58, 20, str(k), fill="#e8e0c8", size=13), x=4 + i * 64, y=208, frames=(1, 1))
                    for i, k in enumerate(heart)]
    heart_slots = [place(f"s{k}", symbol={"look": look(58, 50, outline="#ffffff"), "children": [
                       place(lk=look(50, 22, fill="#dd3366"), x=4, y=4)]}, x=4 + i * 64, y=180, alpha=0.4,
                         frames=(1, 1)) for i, k in enumerate(heart)]
    S["Symbol54_2201"] = container(2, ["heart door: eight hearts", "heart door: open"], w=520, h=300,
                                   fill="#553344", children=heart_labels + heart_slots + [
                                       pick(11, "exit key", 190, 200, frames=(2, 2))])
    S["Symbol56_1987"] = {"frames": 2, "look": look(286, 36, "heart door: shut", fill="#553344", outline="#aaaaaa",
                                                    size=12, captions={2: "heart door: open"}),
                          "children": [place(f"s{k}", lk=look(32, 18, str(k), fill="#aa3355", size=10), x=4 + i * 35,
                                             y=36, alpha=0.4, frames=(1, 1)) for i, k in enumerate(heart)]
                          + [far_pick(11, (2, 2))]}
    S["l4Tile"] = {"frames": 9, "look": look(40, 40, "1", fill="#7a5a2a", outline="#ffffff", size=14,
                                            captions={k: str(k) for k in range(2, 10)})}
    S["l4FarTile"] = {"frames": 9, "look": look(30, 18, "1", fill="#7a5a2a", size=10,
                                               captions={k: str(k) for k in range(2, 10)})}
    tiles = {"children": [place(f"s{k}", symbol="l4Tile", x=((k - 1) % 3) * 44, y=((k - 1) // 3) * 44)
                          for k in range(1, 10)]}
    far_tiles = {"children": [place(f"s{k}", symbol="l4FarTile", x=(k - 1) * 31) for k in range(1, 10)]}
    S["juyh5ey_2193"] = container(2, ["sofa: a picture of nine pieces", "sofa: the picture is whole"], w=420,
                                  h=310, fill="#553344", children=[
                                      place("frame_mc", symbol=tiles, x=144, y=172, frames=(1, 1)),
                                      pick(5, "gold heart", 140, 190, frames=(2, 2))])
    S["jyhj_2061"] = {"frames": 2, "look": look(286, 36, "sofa: picture in pieces", fill="#553344",
                                                outline="#aaaaaa", size=12, captions={2: "sofa: picture whole"}),
                      "children": [place("frame_mc", symbol=far_tiles, y=36, frames=(1, 1)), far_pick(5, (2, 2))]}
    S["nhj_2113"] = container(2, ["book: closed", "book: open"], children=[
        use_hit(caption="book: press to open"), pick(4, "silver heart", 50, 110, frames=(2, 2))])
    S["gdsafasdawdas_2210"] = far(2, ["book: closed", "book: open"], [far_pick(4, (2, 2))])
    S["yhrtyh_2037"] = container(3, ["key box: locked", "key box: unlocking", "key box: open"], children=[
        use_hit(caption="key box: use an item"), pick(1, "red heart", 50, 110, frames=(3, 3))], open_from=3)
    S["bvhbfdcopy_2068"] = container(2, ["lamp: off", "lamp: on - the side table lock reads 5 10 8"], w=300,
                                     h=220, fill=STONE, children=[
                                         place("hit_mc", lk=look(300, 50, "lamp: press the switch", outline="#ff9955",
                                                                 size=13), y=170, frames=(1, 1)),
                                         pick(8, "glass heart", 80, 160, frames=(2, 2))])
    S["ghdghrds_2186"] = far(2, ["2nd cushion", "2nd cushion: turned"], [far_pick(10, (2, 2))])
    S["jhth_2183"] = far(2, ["top drawer: locked", "top drawer: open"], [far_pick(2, (2, 2))])
    photo = ["photo: dusty - use an item"] + ["photo: cleaning"] * 6 + [
        "photo: hearts 2-6 3-3 5-1 6-2 8-8 10-4 11-7 13-5 (slot-item)"]
    S["gyol_2120"] = container(8, photo, w=420, h=260, fill=STONE, open_from=8)
    S["jtrh_2203"] = container(2, ["exit door: locked", "exit door: opening"], w=360, h=400, children=[
        use_hit(w=360, hh=400, caption="exit door: use an item")])
    # this room's drawings of the shared holders
    S["l4TopDrawer"] = container(2, ["top drawer: locked", "top drawer: open"],
                                 children=[pick(2, "blue heart", 50, 110, frames=(2, 2))])
    S["l4MiddleDrawer"] = container(2, ["middle drawer: locked", "middle drawer: open"],
                                    children=[pick(3, "green heart", 50, 110, frames=(2, 2))])
    S["l4BottomDrawer"] = container(2, ["bottom drawer: shut - press it",
                                        "bottom drawer: a note - the middle drawer lock reads 4 10 11 6 9"], w=300,
                                    children=[pick(6, "wooden heart", 80, 110, frames=(2, 2))])
    S["l4SideDoor"] = container(2, ["side table door: locked", "side table door: open"],
                                children=[pick(7, "stone heart", 50, 110, frames=(2, 2))])
    S["l4Cushion1"] = container(2, ["cushion: press it", "cushion: turned over"], fill="#554466",
                                children=[pick(9, "cloth", 50, 110, frames=(2, 2))])
    S["l4Cushion2"] = container(2, ["2nd cushion: press it", "2nd cushion: turned over"], fill="#554466",
                                children=[pick(10, "key", 50, 110, frames=(2, 2))])
    S["l4Box"] = container(2, ["box: closed", "box: open - empty"], fill=STONE, children=[
        place("hit_mc", lk=look(240, 50, "box: press to open", outline="#ff9955", size=13), y=120, frames=(1, 1))])
    for name, states, n in [("l4FarPhoto", ["photo: dusty"] + ["photo"] * 6 + ["photo: clean"], 8),
                            ("l4FarCushion1", ["cushion", "cushion: turned"], 2),
                            ("l4FarLamp", ["lamp: off", "lamp: on"], 2),
                            ("l4FarKeyBox", ["key box: locked", "key box", "key box: open"], 3),
                            ("l4FarBox", ["box: closed", "box: open"], 2),
                            ("l4FarSide", ["side table door: locked", "side table door: open"], 2),
                            ("l4FarMiddle", ["middle drawer: locked", "middle drawer: open"], 2),
                            ("l4FarBottom", ["bottom drawer: shut", "bottom drawer: open"], 2),
                            ("l4Cushion1Pic", ["cushion", "cushion: turned over"], 2),
                            ("l4Cushion2Pic", ["2nd cushion", "2nd cushion: turned over"], 2)]:
        S[name] = far(n, states)

    names = ["red heart", "blue heart", "green heart", "silver heart", "gold heart", "wooden heart", "stone heart",
             "glass heart", "cloth", "key", "exit key"]
    icons = []
    for k, what in enumerate(names, start=1):
        S[f"l4Icon{k}"] = icon(f"{k}: {what}")
        icons.append(f"l4Icon{k}")

    def at(i, wide=False):
        return far_grid(i)

    far_main = [
        place("photo_mc", symbol={"children": [place("photo", symbol="l4FarPhoto")]}, x=at(0)[0], y=at(0)[1]),
        place("billow1_mc", symbol="l4FarCushion1", x=at(1)[0], y=at(1)[1]),
        place("lamp_mc", symbol="l4FarLamp", x=at(2)[0], y=at(2)[1]),
        place("cupboard_mc", symbol={"children": [place("key_mc", symbol="l4FarKeyBox")]}, x=at(3)[0], y=at(3)[1]),
        place("billow2_mc", symbol="ghdghrds_2186", x=at(4)[0], y=at(4)[1]),
        place("box_mc", symbol="l4FarBox", x=at(5)[0], y=at(5)[1]),
        place("book_mc", symbol="gdsafasdawdas_2210", x=at(6)[0], y=at(6)[1]),
        place("table", symbol={"children": [place("right_mc", symbol="l4FarSide")]}, x=at(7)[0], y=at(7)[1]),
        place("h_mc", symbol={"children": [place("door", symbol="Symbol56_1987")]}, x=at(10)[0], y=at(10)[1]),
        place("sofa_mc", symbol="jyhj_2061", x=at(12)[0], y=at(12)[1]),
    ]
    main_spots = ["note", "table: top drawer", "table: bottom drawer", "photo", "table: middle drawer", "cushion",
                  "lamp", "cupboard", "2nd cushion", "box", "book", "side table", "sofa", "heart door", "the far wall"]
    r.view("pg1", "the room - press a place to look closer",
           far_main + [spot(f"hit{k}", f"{k}: {t}", *grid(k - 1)) for k, t in enumerate(main_spots, 1)])

    def note(text):
        return place(lk="note", x=200, y=160, caption=text)

    def table_mc(name, drawing, cls, hits=None):
        out = [place("table_mc", symbol={"children": [holder_as(name, drawing, cls)]}, x=300, y=120)]
        if hits:
            out.append(spot(hits, "lock of the drawer", 300, 310, w=240))
        return out

    r.view("s1", "a note", [note("note: the top drawer lock reads 2 1 3")])
    r.view("s2", "the table's top drawer", table_mc("drw1", "l4TopDrawer", "fyu_copy2_2791", "hits1"))
    r.view("s3", "the top drawer lock", [place("lev4_puz1", symbol="lev4_puz1", x=180, y=120)])
    r.view("s4", "the table's bottom drawer", table_mc("drw3", "l4BottomDrawer", "BHFDhgsgbd_2874"))
    r.view("s5", "the photo", [place("photo_mc", symbol={"children": [place("photo", symbol="gyol_2120")]}, x=240,
                                     y=140)])
    r.view("s6", "the table's middle drawer", table_mc("drw2", "l4MiddleDrawer", "BGSHB_2931", "hits2"))
    r.view("s7", "the middle drawer lock", [place("lev4_puz2", symbol="lev4_puz2", x=180, y=120)])
    r.view("s8", "the cushion", [holder_as("billow1_mc", "l4Cushion1", "hnjmyh_1592", 200, 150),
                                 place("billow2_mc", symbol="l4Cushion2Pic", x=560, y=150)])
    r.view("s9", "the lamp", [place("lamp_mc", symbol="bvhbfdcopy_2068", x=300, y=140)])
    r.view("s10", "the cupboard", [place("cupboard_mc", symbol={
        "look": look(400, 380, "", fill=WOOD, outline="#ffffff"),
        "children": [place("key_mc", symbol="yhrtyh_2037", x=80, y=100)]}, x=260, y=110)])
    r.view("s11", "the 2nd cushion", [place("billow1_mc", symbol="l4Cushion1Pic", x=200, y=150),
                                      holder_as("billow2_mc", "l4Cushion2", "jyujtr_2812", 420, 150)])
    r.view("s12", "the box", [place("box_mc", symbol="l4Box", x=300, y=150)])
    r.view("s13", "the book", [place("book_mc", symbol="nhj_2113", x=300, y=150)])
    r.view("s14", "the side table", [
        place("table", symbol={"children": [holder_as("right_mc", "l4SideDoor", "hgthwer_1967")]}, x=300, y=120),
        spot("hits3", "lock of the side table", 300, 310, w=240)])
    r.view("s15", "the side table lock", [place("lev4_puz3", symbol="lev4_puz3", x=180, y=120)])
    r.view("s16", "the sofa", [place("sofa_mc", symbol="juyh5ey_2193", x=200, y=110),
                               spot("hit_m", "look closer at the picture", 640, 110, w=240, h=80)])
    r.view("st", "the sofa's picture", [place("lev4_puz4", symbol="lev4_puz4", x=180, y=110)])
    r.view("s17", "the heart door", [place("h_mc", symbol={"children": [place("door", symbol="Symbol54_2201")]},
                                           x=200, y=110),
                                     spot("hit_m1", "look closer at the hearts", 200, 430, w=240, h=80)])
    hx = [0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6]
    r.view("st1", "the hearts of the door", [
        place(f"s{k}", lk=look(96, 96, f"heart {k}", fill="#aa3355", outline="#ffffff", size=14),
              x=180 + hx[k - 1] * 106, y=140 if k <= 7 else 260, alpha=0.4) for k in range(1, 15)])
    r.view("s18", "the exit door", [place("door_mc", symbol="jtrh_2203", x=300, y=120)])
    far_spots = ["exit door", "book", "side table", "table: top drawer", "table: middle drawer",
                 "table: bottom drawer"]
    far_wall = [place("table_mc", symbol={"children": [
        place("drw1", symbol="jhth_2183", x=at(0)[0], y=at(0)[1]),
        place("drw2", symbol="l4FarMiddle", x=at(1)[0], y=at(1)[1]),
        place("drw3", symbol="l4FarBottom", x=at(2)[0], y=at(2)[1])]}),
        place("book_mc", symbol="gdsafasdawdas_2210", x=at(3)[0], y=at(3)[1]),
        place("table", symbol={"children": [place("right_mc", symbol="l4FarSide")]}, x=at(4)[0], y=at(4)[1])]
    r.view("s19", "the far wall",
           far_wall + [spot(f"hits{k}", f"{k}: {t}", *grid(k - 4)) for k, t in enumerate(far_spots, 4)])
    r.view("end", "the door is open", [place(lk=look(600, 200, "you escaped!", fill="#335533", outline="#ffffff",
                                                     size=28), x=200, y=200)])
    r.room_wide([], icons)
    S["level4"] = r.symbol()
    return named_far_items(S, names)


# ---------------------------------------------------------------- level 5

def level5():
    labels = ["pg1"] + [f"s{k}" for k in range(1, 25)] + ["end"]
    r = Room(5, labels)
    S = r.symbols
    def press_holder(states, item, what, green=False, fill=WOOD):
        return container(2, states, fill=fill, children=[
            use_hit(caption=states[0].split(":")[0] + ": press here"),
            pick(item, what, 50, 110, frames=(2, 2), prefix="green" if green else "object",
                 named=10 if green else None)])
    # A spot is faint until a green piece is set in it, then the piece in it shows bright; its
    # label lies on the sofa, under the spot's see-through frame, so it reads the same either way.
    spot_labels = [place(lk=look(70, 22, f"spot {k}", fill="#e8e0c8", size=13), x=20 + (k - 1) * 90, y=186,
                         frames=(1, 1)) for k in range(1, 5)]
    spots4 = [place(f"s{k}", symbol={"look": look(70, 60, outline="#ffffff"), "children": [
                  place(lk=look(62, 28, fill="#33cc33"), x=4, y=4)]},
                    x=20 + (k - 1) * 90, y=150, alpha=0.4, frames=(1, 1)) for k in range(1, 5)]
    S["jyhtyetg_1834"] = container(2, ["sofa: four spots for green pieces", "sofa: open"], w=380, h=230,
                                   fill="#553344",
                                   children=spot_labels + spots4 + [pick(1, "ring", 120, 160, frames=(2, 2))])
    S["jdyhcopy2_1673"] = {"frames": 2, "look": look(136, 36, "sofa: four spots", fill="#553344", outline="#aaaaaa",
                                                     size=12, captions={2: "sofa: open"}),
                           "children": [place(f"s{k}", lk=look(32, 18, str(k), fill="#33aa33", size=10),
                                              x=(k - 1) * 35, y=36, alpha=0.4, frames=(1, 1)) for k in range(1, 5)]
                           + [far_pick(1, (2, 2))]}
    lock_spot = lambda k, w, h, size, filled: {"frames": 2, "look": look(w, h, f"{k}", fill="#444444",
                                                                           outline="#ffffff", size=size,
                                                                           captions={2: filled},
                                                                           fills={2: "#557755"})}
    S["jyf_1722"] = container(2, ["lock of nine: nine spots", "lock of nine: open"], w=560, h=300,
                              fill=STONE, children=[place(f"s{k}", symbol=lock_spot(k, 56, 70, 12, f"{k}: filled"),
                                                          x=10 + (k - 1) * 61, y=170, frames=(1, 1))
                                                    for k in range(1, 10)]
                              + [pick(13, "exit key", 210, 200, frames=(2, 2))])
    S["l5FarLock"] = {"frames": 2, "look": look(286, 36, "lock of nine: shut", fill=STONE, outline="#aaaaaa",
                                                size=12, captions={2: "lock of nine: open"}),
                      "children": [place(f"s{k}", symbol=lock_spot(k, 30, 18, 10, f"{k} \u2713"), x=(k - 1) * 31, y=36,
                                         frames=(1, 1)) for k in range(1, 10)]}
    S["heythe_1616"] = container(3, ["key door: locked", "key door: unlocking", "key door: open"], children=[
        use_hit(caption="key door: use an item"), pick(6, "button", 50, 110, frames=(3, 3))], open_from=3)
    S["jmhgjht_1836"] = container(2, ["exit door: locked", "exit door: opening"], w=360, h=400, children=[
        use_hit(w=360, hh=400, caption="exit door: use an item")])
    parts = [place(f"s{k}", lk=look(12, 12, "", fill="#8a7a5a", outline="#000000"), x=9 + (k - 1) * 14, y=10,
                   frames=(1, 1)) for k in range(1, 17)]
    S["bhgber_1626"] = container(2, ["left drawer: sixteen carved squares", "left drawer: open"],
                                 children=parts + [pick(2, "coin", 50, 110, frames=(2, 2))])
    S["ghs_1712"] = container(2, ["right drawer: locked", "right drawer: open"], children=[
        pick(12, "key", 10, 110, w=105, frames=(2, 2)), pick(5, "bead", 125, 110, w=105, frames=(2, 2))])
    S["nghhsd_1601"] = container(2, ["chest drawer: locked", "chest drawer: open"],
                                 children=[pick(8, "gem", 50, 110, frames=(2, 2))])
    S["yuiyuiyoiuo_1751"] = press_holder(["vase: lid on", "vase: lid off"], 7, "pearl", fill=STONE)
    S["hjtg_1700"] = press_holder(["cushion", "cushion: turned over"], 11, "magnifier", fill="#554466")
    S["fdfg_1706"] = press_holder(["lamp: off", "lamp: on - the chest drawer lock reads 6 8 4"], 1, "green piece",
                                  green=True, fill=STONE)
    S["hsgsd_1753"] = container(2, ["photo: press it", "photo: turned over"], fill=STONE,
                                children=[pick(3, "green piece", 50, 110, frames=(2, 2), prefix="green", named=10)])
    S["vgyicopy2_1689"] = press_holder(["chest: lid shut", "chest: lid open"], 4, "green piece", green=True)
    S["l5CupboardDoor"] = container(2, ["cupboard door: locked", "cupboard door: open"],
                                    children=[pick(4, "shell", 50, 110, frames=(2, 2))])
    S["l5PuzDoor"] = container(2, ["picture door: locked", "picture door: open"],
                               children=[pick(9, "star", 50, 110, frames=(2, 2))])
    S["l5Box"] = container(2, ["box: closed", "box: a card reads 1-3 2-2 3-5 4-9 5-4 6-8 7-6 8-1 9-7 (spot-item)"],
                           w=420, fill=STONE, children=[
                               place("hit", lk=look(420, 50, "box: press to open", outline="#ff9955", size=13),
                                     y=120, frames=(1, 1))])
    for name, states, n in [("l5FarLeft", ["left drawer: locked", "left drawer: open"], 2),
                            ("l5FarRight", ["right drawer: locked", "right drawer: open"], 2),
                            ("l5FarLamp", ["lamp: off", "lamp: on"], 2),
                            ("l5FarChestDrawer", ["chest drawer: locked", "chest drawer: open"], 2),
                            ("l5FarKeyDoor", ["key door: locked", "key door", "key door: open"], 3),
                            ("l5FarPuzDoor", ["picture door: locked", "picture door: open"], 2),
                            ("l5FarVase", ["vase: lid on", "vase: lid off"], 2),
                            ("l5FarCupboard", ["cupboard door: locked", "cupboard door: open"], 2),
                            ("l5FarCushion", ["cushion", "cushion: turned over"], 2),
                            ("l5FarChest", ["chest: lid shut", "chest: lid open"], 2),
                            ("l5FarPhoto", ["photo", "photo: turned over"], 2),
                            ("l5FarBox", ["box: closed", "box: open"], 2)]:
        S[name] = far(n, states)
    S["l5Panel1"] = {"look": panel_look("item 11: the magnifier"), "children": [
        place(lk=look(560, 120, "through the magnifier: the cupboard lock reads 4 5 3 7", fill="#c8c0a0",
                      outline="#000000", size=15), x=-280, y=-60), close_btn(1)]}

    names = ["ring", "coin", "marble", "shell", "bead", "button", "pearl", "gem", "star", "green pieces",
             "magnifier", "key", "exit key"]
    icons = []
    for k, what in enumerate(names, start=1):
        sym = f"l5Icon{k}"
        if k == 10:
            S[sym] = icon("10: green pieces", children=[
                place("txt", text={"w": 40, "h": 24, "text": "", "size": 18, "color": "#000000", "align": "centre",
                                   "bold": True}, x=50, y=56)])
        else:
            S[sym] = icon(f"{k}: {what}")
        icons.append(sym)

    def at(i):
        return far_grid(i)

    def wide():
        cells = iter(range(20))
        def nxt(width=1):
            i = next(cells)
            for _ in range(width - 1):
                next(cells)
            return at(i)
        out = []
        x, y = nxt()
        out.append(place("table_mc", symbol={"children": [place("drw1", symbol="l5FarLeft"),
                                                          place("drw2", symbol="l5FarRight", x=150)]}, x=x, y=y))
        next(cells)
        x, y = nxt()
        out.append(place("lamp_mc", symbol="l5FarLamp", x=x, y=y))
        x, y = nxt()
        out.append(place("berow_mc", symbol={"children": [place("drw", symbol="l5FarChestDrawer"),
                                                          place("key_door", symbol="l5FarKeyDoor", x=150),
                                                          place("puz_door", symbol="l5FarPuzDoor", x=-450, y=60)]},
                         x=x, y=y))
        next(cells)
        next(cells)
        for name, sym in [("vase", "l5FarVase"), ("cupboard_mc", None), ("billow1_mc", "l5FarCushion"),
                          ("d_mc", "l5FarChest")]:
            x, y = nxt()
            if name == "cupboard_mc":
                out.append(place(name, symbol={"children": [place("right1", symbol="l5FarCupboard")]}, x=x, y=y))
            else:
                out.append(place(name, symbol=sym, x=x, y=y))
        x, y = nxt()
        out.append(place("green2", lk=look(136, 36, "green piece on the floor", fill="#33aa33", size=12), x=x, y=y))
        x, y = nxt()
        out.append(place("photo_mc", symbol="l5FarPhoto", x=x, y=y))
        x, y = nxt()
        out.append(place("sofa_mc", symbol="jdyhcopy2_1673", x=x, y=y))
        x, y = nxt()
        out.append(place("box_mc", symbol="l5FarBox", x=x, y=y))
        x, y = nxt()
        out.append(place("object3", lk=look(136, 36, "marble on the sill", fill=ITEM, size=12), x=x, y=y))
        x, y = nxt(2)
        out.append(place("last_mc", symbol="l5FarLock", x=x, y=y))
        return out

    main_spots = ["note", "the table's left drawer", "poster", "the table's right drawer", "lamp", "chest drawer", "vase",
                  "cupboard", "two doors", "cushion", "chest", "floor", "photo", "sofa", "box", "window sill",
                  "lock of nine", "the far wall"]
    r.view("pg1", "the room - press a place to look closer",
           wide() + [spot(f"hit{k}", f"{k}: {t}", *grid(k - 1)) for k, t in enumerate(main_spots, 1)])

    def note(text):
        return place(lk="note", x=200, y=160, caption=text)

    def table(name, sym, hits, cls=None, parent="table_mc"):
        c = holder_as(name, sym, cls) if cls else place(name, symbol=sym)
        return [place(parent, symbol={"children": [c]}, x=300, y=120), spot(hits, "lock of the drawer", 300, 310,
                                                                            w=240)]

    r.view("s1", "a note", [note("note: the left drawer lock reads 1 2 3")])
    r.view("s2", "the table's left drawer", table("drw1", "bhgber_1626", "hits1"))
    r.view("s3", "the left drawer lock", [place("lev5_puz1", symbol="lev5_puz1", x=180, y=120)])
    r.view("s4", "a poster", [note("poster: the right drawer lock reads 5 11 8")])
    r.view("s5", "the table's right drawer", table("drw2", "ghs_1712", "hits2"))
    r.view("s6", "the right drawer lock", [place("lev5_puz2", symbol="lev5_puz2", x=180, y=120)])
    r.view("s7", "the lamp", [place("lamp_mc", symbol="fdfg_1706", x=300, y=140)])
    r.view("s8", "the chest drawer", table("drw", "nghhsd_1601", "hits3", parent="table"))
    r.view("s9", "the chest drawer lock", [place("lev5_puz3", symbol="lev5_puz3", x=180, y=120)])
    r.view("s10", "the vase", [place("vase", symbol="yuiyuiyoiuo_1751", x=300, y=140)])
    r.view("s11", "the cupboard", [
        place("cupboard_mc", symbol={"children": [holder_as("right1", "l5CupboardDoor", "jhger_1664")]}, x=300,
              y=120), spot("hits4", "lock of the cupboard", 300, 310, w=240)])
    r.view("s12", "the cupboard lock", [place("lev5_puz4", symbol="lev5_puz4", x=180, y=120)])
    r.view("s13", "two doors", [
        place("berow_mc", symbol={"children": [place("key_door", symbol="heythe_1616"),
                                               holder_as("puz_door", "l5PuzDoor", "hnjmyh_1592", 300, 0)]},
              x=200, y=120), spot("hits5", "the picture on the door", 500, 310, w=240)])
    r.view("s14", "the picture on the door", [place("lev5_puz5", symbol="lev5_puz5", x=180, y=100)])
    r.view("s15", "the cushion", [place("billow1_mc", symbol="hjtg_1700", x=300, y=140)])
    r.view("s16", "the chest", [place("d_mc", symbol="vgyicopy2_1689", x=300, y=140)])
    r.view("s17", "the floor", [pick(2, "green piece", 400, 300, w=200, h=60, prefix="green", named=10)])
    r.view("s18", "the photo", [place("photo_mc", symbol="hsgsd_1753", x=300, y=140)])
    r.view("s19", "the sofa", [place("sofa_mc", symbol="jyhtyetg_1834", x=260, y=140)])
    r.view("s20", "the box", [place("box_mc", symbol="l5Box", x=240, y=140)])
    r.view("s21", "the window sill", [place(lk=look(600, 40, "window sill", fill=WOOD), x=200, y=330),
                                      pick(3, "marble", 400, 270, w=200, h=60)])
    r.view("s22", "the lock of nine", [place("last_mc", symbol="jyf_1722", x=200, y=140)])
    r.view("s23", "the exit door", [place("door_mc", symbol="jmhgjht_1836", x=300, y=120)])
    far_spots = ["exit door", "photo", "lock of nine", "note", "cushion", "the table's right drawer",
                 "the table's left drawer", "vase"]
    r.view("s24", "the far wall",
           wide() + [spot(f"hits{k}", f"{k}: {t}", *grid(k - 6)) for k, t in enumerate(far_spots, 6)])
    r.view("end", "the door is open", [place(lk=look(600, 200, "you escaped!", fill="#335533", outline="#ffffff",
                                                     size=28), x=200, y=200)])
    r.room_wide([("panel1_mc", "l5Panel1")], icons)
    S["level5"] = r.symbol()
    return named_far_items(S, names)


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
        f.write('{\n "styles": ' + json.dumps(STYLES) + ',\n "symbols": {\n')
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
    write("level3.json", level3())
    write("level4.json", level4())
    write("level5.json", level5())
    sys.exit(0)
