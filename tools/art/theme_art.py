#!/usr/bin/env python3
"""Writes the theme art (backgrounds and tool-bar buttons) as SVG symbols under assets/art/themes/.

Positions come from the theme classes themselves, so the art always frames the grid, the word
list and the tool bar where the game puts them. Run it after changing a theme's layout:
    python3 tools/art/theme_art.py
Each theme is one function that draws its background (and, for the six flattening themes, the
over layer that lies above the grid) from the layout of one screen class; the pieces shared by
several themes (panels, leaves, stars, flakes, buttons) are the functions in between.
"""
import math
import os
import random
import re
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
THEMES = os.path.join(ROOT, "src", "games", "lexmoor", "themes")
OUT = os.path.join(ROOT, "assets", "art", "themes")
HEIGHTS = [1136, 960, 1067]
ROWS = [10, 9, 10]
W = 640
BUTTON_W, BUTTON_H = 110, 90
FACE_X = 9
# Width in ems of the widest time the stopwatch shows ("00:00" or "88:08": the digits are not all
# alike wide) in the family each stopwatch font maps to, letter spacing aside.
WATCH_EMS = {"Arial Unicode MS": 2.9, "Franklin Gothic Medium": 2.75, "BlackCastleMF": 1.8, "Harrington": 2.45}


def n(v):
    """A number as short SVG text."""
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


class Layout:
    """One screen class of one theme: where grid, word list and tool bar stand."""

    def __init__(self, numbers, rows, height):
        self.H = height
        self.rows = rows
        self.gx, self.gy = numbers[0], numbers[1]
        self.gw, self.gh = numbers[2] * 10, numbers[3] * rows
        self.gr, self.gb = self.gx + self.gw, self.gy + self.gh
        self.lx, self.lw = numbers[4], numbers[5]
        self.ly = min(numbers[6], numbers[7]) - 4
        self.lh = 5 * 27 + 12
        self.lb = self.ly + self.lh
        self.watch = (numbers[8], numbers[9])
        self.hint = (numbers[12], numbers[13])
        self.newgame = (numbers[10], numbers[11])
        self.menu = (numbers[14], numbers[15])
        self.bar = min(numbers[9], numbers[11], numbers[13], numbers[15]) - 8  # top of the tool bar


def read_themes():
    themes = {}
    for name in STYLES:
        text = open(os.path.join(THEMES, name + ".cpp"), encoding="utf-8").read()
        layouts = re.findall(r"\{\{([-0-9., ]+)\},\s*\{([^}]*)\},\s*(-?[0-9.]+)", text)
        flattens = re.search(r'"[A-Za-z0-9]+", (true|false),', text).group(1) == "true"
        watch_font, watch_size = re.search(r'0x[0-9A-Fa-f]+, "([^"]+)", ([0-9.]+),', text).groups()
        classes = []
        for numbers, art, class_size in layouts:
            values = [float(v) for v in numbers.split(",")]
            names = [a.strip().strip('"') for a in art.split(",")]
            size = float(class_size) if float(class_size) >= 0 else float(watch_size)
            classes.append((values, names, (watch_font, size)))
        themes[name] = (classes, flattens)
    return themes


# ---------------------------------------------------------------- shared pieces

def grad(gid, stops, x2=0, y2=1, x1=0, y1=0):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a != 1 else "") + "/>"
                for o, c, a in ((st + (1,))[:3] for st in stops))
    return f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a != 1 else "") + "/>"
                for o, c, a in ((st + (1,))[:3] for st in stops))
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'


def alpha(opacity, fill, stroke):
    """Opacity as fill and stroke opacity: librsvg draws a shape with plain opacity through an
    offscreen layer, which costs more than all the rest of a simple shape."""
    if opacity == 1:
        return ""
    out = f' fill-opacity="{opacity}"' if fill != "none" else ""
    return out + (f' stroke-opacity="{opacity}"' if stroke else "")


def rect(x, y, w, h, fill, rx=0, opacity=1, stroke=None, sw=2, extra=""):
    o = alpha(opacity, fill, stroke)
    s = f' stroke="{stroke}" stroke-width="{n(sw)}"' if stroke else ""
    r = f' rx="{n(rx)}"' if rx else ""
    return f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"{r} fill="{fill}"{o}{s}{extra}/>'


def circle(cx, cy, r, fill, opacity=1, stroke=None, sw=2):
    o = alpha(opacity, fill, stroke)
    s = f' stroke="{stroke}" stroke-width="{n(sw)}"' if stroke else ""
    return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" fill="{fill}"{o}{s}/>'


def path(d, fill="none", stroke=None, sw=2, opacity=1, extra=""):
    o = alpha(opacity, fill, stroke)
    s = f' stroke="{stroke}" stroke-width="{n(sw)}" stroke-linecap="round" stroke-linejoin="round"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s}{o}{extra}/>'


def group(items, transform=None, opacity=1):
    t = f' transform="{transform}"' if transform else ""
    o = f' opacity="{opacity}"' if opacity != 1 else ""
    return f"<g{t}{o}>" + "".join(items) + "</g>"


def panel(x, y, w, h, fill, opacity, rx=16, stroke=None, sw=3, shadow=0.25):
    """A calm plate behind letters, with a soft offset shadow so it lifts off busy art."""
    out = []
    if shadow:
        out.append(rect(x + 3, y + 5, w, h, "#000000", rx, shadow))
    out.append(rect(x, y, w, h, fill, rx, opacity))
    if stroke:
        out.append(rect(x, y, w, h, "none", rx, 1, stroke, sw))
    return out


def plate_boxes(L, grid_pad, list_padx, list_pady):
    """The boxes of the grid's and the word list's plates, for themes that frame them themselves."""
    return ((L.gx - grid_pad, L.gy - grid_pad, L.gw + 2 * grid_pad, L.gh + 2 * grid_pad),
            (L.lx - list_padx, L.ly - list_pady, L.lw + 2 * list_padx, L.lh + 2 * list_pady - 4))


def grid_plate(L, fill, opacity, pad=8, **kw):
    return panel(L.gx - pad, L.gy - pad, L.gw + 2 * pad, L.gh + 2 * pad, fill, opacity, **kw)


def list_plate(L, fill, opacity, padx=14, **kw):
    return panel(L.lx - padx, L.ly - 4, L.lw + 2 * padx, L.lh + 4, fill, opacity, **kw)


def star(cx, cy, r, fill, points=5, inner=0.45, rot=-90, opacity=1):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + i * 180 / points)
        pts.append(f"{n(cx + rr * math.cos(a))},{n(cy + rr * math.sin(a))}")
    return path("M" + " L".join(pts) + " Z", fill, opacity=opacity)


def snowflake(cx, cy, r, colour, sw=2, opacity=1):
    d = ""
    for k in range(6):
        a = math.radians(k * 60)
        ex, ey = cx + r * math.cos(a), cy + r * math.sin(a)
        d += f"M{n(cx)},{n(cy)} L{n(ex)},{n(ey)} "
        for side in (-1, 1):
            bx, by = cx + 0.6 * r * math.cos(a), cy + 0.6 * r * math.sin(a)
            b = a + side * math.radians(40)
            d += f"M{n(bx)},{n(by)} L{n(bx + 0.35 * r * math.cos(b))},{n(by + 0.35 * r * math.sin(b))} "
    return path(d, stroke=colour, sw=sw, opacity=opacity)


def leaf(x, y, angle, length, fill, vein="#000000", width=0.38, opacity=1):
    """A pointed leaf from (x, y) along angle; vein drawn a shade darker (None: no vein)."""
    w = length * width
    d = f"M0,0 C{n(length * 0.3)},{n(-w)} {n(length * 0.75)},{n(-w * 0.8)} {n(length)},0 C{n(length * 0.75)},{n(w * 0.8)} {n(length * 0.3)},{n(w)} 0,0 Z"
    items = [path(d, fill)]
    if vein:
        items.append(path(f"M2,0 L{n(length * 0.92)},0", stroke=vein, sw=max(1.2, length / 60), opacity=0.35))
    return group(items, f"translate({n(x)},{n(y)}) rotate({n(angle)})", opacity)


def palm_frond(x, y, angle, length, fill, opacity=1):
    """A frond: a curved rib with leaflets on both sides."""
    items = [path(f"M0,0 Q{n(length * 0.5)},{n(-length * 0.18)} {n(length)},{n(length * 0.12)}", stroke=fill, sw=max(2, length / 45))]
    for i in range(1, 12):
        t = i / 12
        px = length * t
        py = -length * 0.18 * 4 * t * (1 - t) * 0.5 + length * 0.12 * t * t
        ll = length * 0.32 * (1 - 0.55 * t)
        for side in (-1, 1):
            items.append(leaf(px, py, side * 62 + 20 * t, ll, fill, None, width=0.22))
    return group(items, f"translate({n(x)},{n(y)}) rotate({n(angle)})", opacity)


def bubbles(rng, count, x0, x1, y0, y1, colour="#dff6ff"):
    out = []
    for _ in range(count):
        r = rng.uniform(3, 11)
        cx, cy = rng.uniform(x0, x1), rng.uniform(y0, y1)
        out.append(circle(cx, cy, r, colour, 0.12, colour, 1.5))
        out.append(circle(cx - r * 0.35, cy - r * 0.35, r * 0.25, "#ffffff", 0.7))
    return out


def dots(points, fill, opacity=1):
    """Many circles as one path: librsvg draws one element far faster than hundreds."""
    d = "".join(f"M{n(x - r)},{n(y)} a{n(r)},{n(r)} 0 1,0 {n(2 * r)},0 a{n(r)},{n(r)} 0 1,0 {n(-2 * r)},0 " for x, y, r in points)
    return path(d, fill, opacity=opacity)


def sparkles(rng, count, x0, x1, y0, y1, colour, rmin=0.8, rmax=2.2):
    """Stars or glints in three brightnesses."""
    buckets = {0.4: [], 0.7: [], 1: []}
    for _ in range(count):
        buckets[rng.choice(list(buckets))].append((rng.uniform(x0, x1), rng.uniform(y0, y1), rng.uniform(rmin, rmax)))
    return [dots(points, colour, opacity) for opacity, points in buckets.items() if points]


def crowd(y0, y1, colours, r, opacity):
    """Rows of heads in the stands, a colour per seat."""
    seats = {c: [] for c in colours}
    for row in range(int(y0), int(y1), 9):
        for x in range(4 + (row % 2) * 5, W, 10):
            seats[colours[(x * 7 + row * 3) % len(colours)]].append((x, row, r))
    return [dots(points, c, opacity) for c, points in seats.items()]


def wood_planks(x, y, w, h, base, dark, plank=34, gid=None):
    out = [rect(x, y, w, h, f"url(#{gid})" if gid else base)]
    yy = y
    k = 0
    while yy < y + h:
        out.append(rect(x, yy, w, 2, dark, opacity=0.55))
        for j in range(3):
            gy = yy + 8 + j * 8
            if gy < y + h:
                off = (k * 37 + j * 53) % 90
                out.append(path(f"M{n(x)},{n(gy)} C{n(x + 120 + off)},{n(gy - 3)} {n(x + 300 - off)},{n(gy + 4)} {n(x + w)},{n(gy)}",
                                stroke=dark, sw=0.8, opacity=0.25))
        yy += plank
        k += 1
    return out


def bunting(x0, x1, y, sag, colours, size=26, rope="#6b4a2b"):
    """A rope with triangle flags hanging from it."""
    out = [path(f"M{n(x0)},{n(y)} Q{n((x0 + x1) / 2)},{n(y + 2 * sag)} {n(x1)},{n(y)}", stroke=rope, sw=2)]
    count = int((x1 - x0) / (size * 1.15))
    for i in range(count):
        t0, t1 = (i + 0.1) / count, (i + 0.9) / count
        def at(t):
            return x0 + (x1 - x0) * t, y + 2 * sag * 2 * t * (1 - t)
        ax, ay = at(t0)
        bx, by = at(t1)
        mx, my = (ax + bx) / 2, (ay + by) / 2 + size
        out.append(path(f"M{n(ax)},{n(ay)} L{n(bx)},{n(by)} L{n(mx)},{n(my)} Z", colours[i % len(colours)], "#00000022", 1))
    return out


def ball(cx, cy, r):
    """A football: white with a black pentagon in the middle and half-pentagons round it."""
    items = [circle(cx + 3, cy + 4, r, "#000000", 0.25), circle(cx, cy, r, "#ffffff", 1, "#333333", 1.5)]
    def pent(px, py, pr, rot):
        pts = " L".join(f"{n(px + pr * math.cos(math.radians(rot + k * 72)))},{n(py + pr * math.sin(math.radians(rot + k * 72)))}" for k in range(5))
        return path(f"M{pts} Z", "#222222")
    items.append(pent(cx, cy, r * 0.36, -90))
    for k in range(5):
        a = math.radians(-90 + 36 + k * 72)
        items.append(pent(cx + r * 0.86 * math.cos(a), cy + r * 0.86 * math.sin(a), r * 0.3, math.degrees(a) + 180 - 90 + 54))
    clip = f'<clipPath id="ballClip{int(cx)}"><circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"/></clipPath>'
    return items[0] + clip + f'<g clip-path="url(#ballClip{int(cx)})">' + "".join(items[1:]) + "</g>" + circle(cx, cy, r, "none", 1, "#333333", 1.5)


def canvas(L, body_id, content):
    """A named layer cut to the design canvas. The art is the tile of a pattern that fills one
    canvas-sized rectangle: librsvg measures a layer by its ink, ignoring clip paths, and the game
    sizes a flattened theme's bitmaps by that measure, so nothing may reach past the edges."""
    tile = body_id + "Art"
    return (f'<g id="{body_id}"><pattern id="{tile}" patternUnits="userSpaceOnUse" width="{W}" height="{L.H}">'
            + "".join(content) + f'</pattern><rect width="{W}" height="{L.H}" fill="url(#{tile})"/></g>')


# ---------------------------------------------------------------- themes
# Each returns (defs, background, over); over is None for the themes without an over layer.


def oktoberfest(L, rng):
    H = L.H
    defs = [grad("okSky", [(0, "#5aa8e6"), (1, "#d9ecfa")]),
            grad("okWood", [(0, "#e7c48b"), (1, "#c89a5c")]),
            grad("okPaper", [(0, "#fffaf0"), (1, "#f6e8c8")]),
            '<pattern id="okRaute" width="48" height="28" patternUnits="userSpaceOnUse">'
            '<rect width="48" height="28" fill="#ffffff"/><path d="M0,14 L24,0 L48,14 L24,28 Z" fill="#2f7fcf"/></pattern>']
    out = [rect(0, 0, W, H, "url(#okSky)")]
    top = L.gy - 16
    # the Bavarian lozenge banner across the top
    out.append(rect(0, 0, W, top * 0.52, "url(#okRaute)"))
    out.append(rect(0, top * 0.52, W, 5, "#1d5c9c"))
    out += bunting(-10, W + 10, top * 0.52 + 4, 18, ["#2f7fcf", "#ffffff"], 24)
    out += bunting(-10, W + 10, top * 0.52 + 30, 14, ["#ffffff", "#2f7fcf"], 20)
    # a beer mug on the left, a pretzel on the right, a gingerbread heart in the middle
    my = top - 12
    out.append(group([
        rect(-30, -70, 60, 70, "#f7c948", 8), rect(-30, -70, 60, 70, "none", 8, 1, "#b58a1e", 3),
        rect(-22, -60, 6, 52, "#ffffff", 3, 0.45),
        path("M30,-55 C55,-55 55,-15 30,-15", stroke="#b58a1e", sw=7),
        path("M-34,-72 C-40,-90 -20,-98 -10,-88 C-2,-100 18,-98 22,-86 C34,-92 44,-78 34,-70 Z", "#fffdf5", "#e8dcc0", 2),
    ], f"translate(78,{n(my)})"))
    out.append(group([
        path("M0,-10 C-40,-60 -70,-10 -35,8 C-12,18 12,18 35,8 C70,-10 40,-60 0,-10 M-28,-28 C-10,0 10,0 28,-28",
             stroke="#8a4b16", sw=11),
        path("M0,-10 C-40,-60 -70,-10 -35,8 C-12,18 12,18 35,8 C70,-10 40,-60 0,-10 M-28,-28 C-10,0 10,0 28,-28",
             stroke="#b86a2a", sw=6),
    ] + [circle(x, y, 1.6, "#ffffff") for x, y in ((-40, -20), (-20, 6), (18, 8), (40, -22), (0, -8))],
        f"translate(560,{n(my - 22)})"))
    hy = top * 0.52 + 42
    heart = f"M0,{n(hy + 62)} C-90,{n(hy + 10)} -60,{n(hy - 30)} 0,{n(hy - 2)} C60,{n(hy - 30)} 90,{n(hy + 10)} 0,{n(hy + 62)} Z"
    if top - hy > 40:
        out.append(path(f"M-34,{n(hy - 24)} C-30,{n(hy - 6)} -20,{n(hy)} -12,{n(hy + 2)} M34,{n(hy - 24)} C30,{n(hy - 6)} 20,{n(hy)} 12,{n(hy + 2)}",
                        stroke="#c0392b", sw=2.5, extra=' transform="translate(320,0)"'))
        out.append(group([path(heart, "#a65a24", "#7a3b10", 3),
                          path(heart, "none", "#fff3e0", 2.5, extra=f' stroke-dasharray="4 5" transform="translate(0,{n(hy + 18)}) scale(0.8) translate(0,{n(-hy - 18)})"'),
                          circle(-18, hy + 20, 5, "#e74c3c"), circle(18, hy + 20, 5, "#2ecc71"), circle(0, hy + 34, 5, "#f1c40f")],
                         "translate(320,0)"))
    # a cream paper plate with a blue-white rim for the grid, the same for the word list
    for plate in (grid_plate(L, "url(#okPaper)", 0.97, pad=10, rx=14, stroke="#2f7fcf", sw=4, shadow=0.3),
                  list_plate(L, "url(#okPaper)", 0.95, rx=14, stroke="#2f7fcf", sw=3, shadow=0.3)):
        out += plate
    out.append(rect(L.gx - 4, L.gy - 4, L.gw + 8, L.gh + 8, "none", 10, 0.6, "#c8a66a", 1.5))
    # the beer-hall table under the tool bar
    tb = L.lb + 14
    out += wood_planks(0, tb, W, H - tb, "#d9b27a", "#7a4a1c", 36, "okWood")
    out.append(rect(0, tb, W, 6, "#7a4a1c", opacity=0.6))
    return defs, out, None


def coral(L, rng):
    H = L.H
    defs = [grad("crSea", [(0, "#1282b8"), (0.45, "#0a5685"), (1, "#062c4e")]),
            grad("crRay", [(0, "#ffffff", 0.22), (1, "#ffffff", 0)]),
            grad("crSand", [(0, "#f1dca4"), (1, "#d7b774")])]
    out = [rect(0, 0, W, H, "url(#crSea)")]
    for x, w in ((60, 70), (210, 40), (360, 90), (520, 50)):
        out.append(path(f"M{x},0 L{x + w},0 L{x + w * 2.2 - 60},{H * 0.7} L{x - 60},{H * 0.7} Z", "url(#crRay)"))
    # fish above the grid
    def fish(x, y, s, body, fin, flip=False):
        t = f"translate({n(x)},{n(y)}) scale({'-' if flip else ''}{s},{s})"
        return group([path("M-22,0 C-10,-14 14,-14 22,0 C14,14 -10,14 -22,0 Z", body),
                      path("M-20,0 L-36,-12 L-32,0 L-36,12 Z", fin),
                      path("M0,-11 L6,-18 L12,-9 Z", fin), circle(12, -3, 2.6, "#ffffff"), circle(12.6, -3, 1.3, "#102030"),
                      path("M-2,-10 C2,-4 2,4 -2,10", stroke="#ffffff", sw=2.5, opacity=0.8)], t)
    top = L.gy - 14
    out.append(fish(120, top * 0.35, 1.3, "#ff8c3a", "#e0561b"))
    out.append(fish(470, top * 0.25, 1.0, "#ffd23f", "#f0a500", True))
    out.append(fish(540, top * 0.62, 0.8, "#ff6f91", "#d94a6e", True))
    out.append(fish(300, top * 0.7, 0.7, "#7ee0ff", "#3fb6dd"))
    out += bubbles(rng, 14, 10, 630, 8, top)
    # a sea turtle gliding across, where the screen has room above the grid
    if top > 150:
        shell = [f'<ellipse cx="0" cy="0" rx="34" ry="24" fill="#6b8f3a" stroke="#3e5a1e" stroke-width="2.5"/>']
        shell += [path(f"M{n(x - 8)},{n(y)} l4,-7 h8 l4,7 l-4,7 h-8 Z", "#8fb356", "#3e5a1e", 1.5) for x, y in ((0, 0), (-16, -8), (16, -8), (-16, 8), (16, 8))]
        fl = "#a7c47a"
        turtle = [path("M18,-16 C32,-40 52,-40 50,-30 C40,-26 30,-18 22,-12 Z", fl), path("M18,16 C30,30 44,32 42,24 C34,20 28,16 22,12 Z", fl),
                  path("M-22,-14 C-32,-26 -44,-26 -42,-18 Z", fl), path("M-22,14 C-32,26 -44,26 -42,18 Z", fl),
                  f'<ellipse cx="42" cy="0" rx="13" ry="10" fill="{fl}"/>', circle(47, -3, 2.2, "#1b2a10"), path("M-32,0 L-44,-3 L-44,3 Z", fl)]
        out.append(group(turtle + shell, f"translate(250,{n(top * 0.48)}) rotate(-8)"))
    # seaweed along both edges, behind the plates
    for x0 in (8, 632):
        for k in range(3):
            x = x0 + (k * 9 if x0 < 100 else -k * 9)
            y1 = L.gy + 40 + k * 90
            out.append(path(f"M{n(x)},{n(H)} C{n(x + 12)},{n(H - 200)} {n(x - 12)},{n(y1 + 200)} {n(x + 4)},{n(y1)}",
                            stroke=["#2e9e6b", "#3cb878", "#1f7a52"][k], sw=7, opacity=0.85))
    for plate in (grid_plate(L, "#041c33", 0.62, pad=10, rx=20, stroke="#7fd3f0", sw=2, shadow=0),
                  list_plate(L, "#041c33", 0.62, rx=18, stroke="#7fd3f0", sw=2, shadow=0)):
        out += plate
    # sand and reef under the tool bar
    sb = L.lb + 18
    out.append(path(f"M0,{n(sb + 30)} Q160,{n(sb)} 320,{n(sb + 22)} T640,{n(sb + 14)} L640,{n(H)} L0,{n(H)} Z", "url(#crSand)"))
    for k in range(22):
        out.append(circle(rng.uniform(0, W), rng.uniform(sb + 40, H), rng.uniform(1, 2.5), "#b8955a", 0.6))

    def branch(x, y, colour, scale, seed):
        r = random.Random(seed)
        items = []

        def grow(px, py, ang, length, width, depth):
            ex, ey = px + length * math.cos(math.radians(ang)), py + length * math.sin(math.radians(ang))
            items.append(path(f"M{n(px)},{n(py)} L{n(ex)},{n(ey)}", stroke=colour, sw=width))
            if depth > 0:
                for da in (-28 + r.uniform(-8, 8), 24 + r.uniform(-8, 8)):
                    grow(ex, ey, ang + da, length * 0.72, width * 0.72, depth - 1)
            else:
                items.append(circle(ex, ey, width * 0.7, colour))
        grow(0, 0, -90, 38, 10, 3)
        return group(items, f"translate({n(x)},{n(y)}) scale({scale})")

    out.append(branch(40, H + 4, "#ff6f61", 1.1, 1))
    out.append(branch(600, H + 4, "#c86dd7", 1.0, 2))
    fan = [path(f"M0,0 L{n(70 * math.cos(math.radians(a)))},{n(-70 * math.sin(math.radians(a)))}", stroke="#ff9f43", sw=2.5)
           for a in range(20, 165, 12)]
    fan.append(path("M-66,-24 Q0,-110 66,-24", stroke="#ff9f43", sw=4))
    out.append(group(fan, f"translate(330,{n(H + 6)})", 0.9))
    return defs, out, None


def christmas(L, rng):
    H = L.H
    defs = [grad("xmRed", [(0, "#a3182b"), (1, "#5a0b16")]),
            radial("xmGold", [(0, "#fff1b0"), (0.5, "#f2c14e"), (1, "#b8860b")], 0.35, 0.35, 0.7),
            radial("xmRedBall", [(0, "#ff8a8a"), (0.5, "#d61f2c"), (1, "#7a0c14")], 0.35, 0.35, 0.7),
            radial("xmBlueBall", [(0, "#cfe8ff"), (0.5, "#3d7cd6"), (1, "#163e78")], 0.35, 0.35, 0.7),
            grad("xmSnow", [(0, "#ffffff"), (1, "#dde9f3")])]
    out = [rect(0, 0, W, H, "url(#xmRed)")]
    for k in range(28):
        out.append(snowflake(rng.uniform(0, W), rng.uniform(10, H * 0.95), rng.uniform(4, 9), "#ffffff", 1.4, 0.3))
    top = L.gy - 16
    # baubles hanging from a fir garland
    balls = ["url(#xmGold)", "url(#xmRedBall)", "url(#xmBlueBall)"]
    for i, x in enumerate(range(40, 640, 70)):
        drop = 30 + ((i * 37) % 5) * 0.14 * max(20, top - 110)
        if drop > top - 34:
            drop = top - 34
        out.append(path(f"M{x},20 L{x},{n(drop)}", stroke="#f2c14e", sw=1.5, opacity=0.8))
        r = 13 + (i % 3) * 3
        out.append(rect(x - 5, drop - 4, 10, 7, "#c9a227", 2))
        out.append(circle(x, drop + r + 1, r, balls[i % 3]))
        out.append(circle(x - r * 0.35, drop + r * 0.6, r * 0.22, "#ffffff", 0.7))
    needles = ["", "", ""]
    for x in range(-10, 660, 9):
        y = 14 + 6 * math.sin(x / 40)
        for a in range(0, 360, 45):
            needles[(x // 9 + a // 45) % 3] += f"M{x},{n(y)} l{n(16 * math.cos(math.radians(a)))},{n(12 * math.sin(math.radians(a)))} "
    out += [path(d, stroke=c, sw=2.2) for d, c in zip(needles, ["#1e5e2e", "#2f7d3b", "#184d25"])]
    for x in (120, 330, 520):
        out.append(star(x, 18 + 6 * math.sin(x / 40), 9, "#ffe27a"))
    # deep green plates edged in gold
    for plate in (grid_plate(L, "#082816", 0.95, pad=10, rx=14, stroke="#d4a640", sw=3, shadow=0.35),
                  list_plate(L, "#082816", 0.95, rx=14, stroke="#d4a640", sw=3, shadow=0.35)):
        out += plate
    out.append(rect(L.gx - 4, L.gy - 4, L.gw + 8, L.gh + 8, "none", 10, 0.5, "#d4a640", 1))
    for hx, hy, flip in ((L.gx - 6, L.gy - 8, 1), (L.gr + 6, L.gy - 8, -1)):
        out.append(group([leaf(0, 0, -20, 34, "#1e6b34", "#0a2a12", 0.42), leaf(0, 0, 40, 30, "#2a8443", "#0a2a12", 0.42),
                          circle(4, -4, 5, "#d61f2c"), circle(10, 2, 5, "#e8343f"), circle(-1, 4, 4.5, "#b5121d")],
                         f"translate({n(hx)},{n(hy)}) scale({flip},1)"))
    # snow drifts and presents under the tool bar
    sb = L.lb + 16
    out.append(path(f"M0,{n(sb + 24)} Q120,{n(sb - 4)} 260,{n(sb + 18)} T520,{n(sb + 10)} T660,{n(sb + 20)} L640,{n(H)} L0,{n(H)} Z", "url(#xmSnow)"))

    def present(x, y, w, h, box, ribbon):
        return group([rect(x, y, w, h, box, 3), rect(x + w / 2 - 4, y, 8, h, ribbon), rect(x, y + h * 0.35, w, 7, ribbon),
                      path(f"M{n(x + w / 2)},{n(y)} C{n(x + w / 2 - 22)},{n(y - 20)} {n(x + w / 2 - 24)},{n(y + 4)} {n(x + w / 2)},{n(y)}"
                           f" C{n(x + w / 2 + 22)},{n(y - 20)} {n(x + w / 2 + 24)},{n(y + 4)} {n(x + w / 2)},{n(y)}", ribbon, "#00000030", 1)])
    out.append(present(568, H - 70, 56, 48, "#2f7d3b", "#f2c14e"))
    out.append(present(522, H - 44, 40, 34, "#d61f2c", "#ffffff"))
    out.append(present(18, H - 50, 44, 38, "#3d7cd6", "#f2c14e"))
    return defs, out, None


def jungle(L, rng):
    H = L.H
    defs = [grad("jgSky", [(0, "#2d6e2a"), (0.5, "#1d5220"), (1, "#0f3414")]),
            grad("jgPaper", [(0, "#f8f0cf"), (1, "#eadcae")]),
            grad("jgWood", [(0, "#d9b47a"), (1, "#b88a4e")])]
    out = [rect(0, 0, W, H, "url(#jgSky)")]
    # layers of foliage, darker behind
    greens = ["#174a1b", "#236b28", "#31893a", "#4fa845"]
    for layer, colour in enumerate(greens):
        for k in range(8):
            x = rng.uniform(-30, 670)
            y = rng.uniform(-20, L.gy - 10)
            # the far layers lie in shadow: no veins to see, and fewer elements to draw
            out.append(leaf(x, y, rng.uniform(0, 360), rng.uniform(60, 120), colour, "#0d2e10" if layer >= 2 else None))
    for x in (40, 190, 330, 470, 600):
        y1 = rng.uniform(L.gy * 0.4, L.gy - 24)
        out.append(path(f"M{x},0 C{x + 20},{n(y1 * 0.4)} {x - 20},{n(y1 * 0.7)} {x + 6},{n(y1)}", stroke="#5a3d1e", sw=3))
        for t in range(1, 6):
            yy = y1 * t / 6
            out.append(leaf(x + 4 * math.sin(t), yy, 30 if t % 2 else 150, 20, "#6fbf4a", "#1d4d1d"))
    for x, y, c in ((90, L.gy * 0.5, "#e8453c"), (560, L.gy * 0.42, "#ff9f1c"), (320, L.gy * 0.22, "#e8453c")):
        petals = [path("M0,0 C-10,-18 10,-18 0,0 Z", c, extra=f' transform="rotate({a}) scale(1.6)"') for a in range(0, 360, 72)]
        out.append(group(petals + [circle(0, 0, 4, "#ffe066")], f"translate({n(x)},{n(y)})"))
    # bamboo frame around a light plate
    def bamboo(x, y, w, h):
        items = []
        horizontal = w > h
        length = w if horizontal else h
        items.append(rect(x, y, w, h, "#c9a44a", min(w, h) / 2, 1, "#8a6a22", 1.5))
        items.append(rect(x + (2 if not horizontal else 0), y + (2 if horizontal else 0), w - (4 if not horizontal else 0),
                          (h - 4) / 3 if horizontal else h, "#f0d78a", 2, 0.5) if horizontal else
                     rect(x + 2, y, (w - 4) / 3, h, "#f0d78a", 2, 0.5))
        step = 58
        pos = step * 0.6
        while pos < length - 6:
            if horizontal:
                items.append(rect(x + pos, y - 1, 3, h + 2, "#7a5a1a", 1))
            else:
                items.append(rect(x - 1, y + pos, w + 2, 3, "#7a5a1a", 1))
            pos += step
        return items
    for (x, y, w, h) in plate_boxes(L, 12, 18, 8):
        out += panel(x, y, w, h, "url(#jgPaper)", 0.96, rx=6, shadow=0.35)
        out += bamboo(x - 4, y - 6, w + 8, 12) + bamboo(x - 4, y + h - 6, w + 8, 12)
        out += bamboo(x - 6, y - 4, 12, h + 8) + bamboo(x + w - 6, y - 4, 12, h + 8)
    # a wooden board for the tool bar
    tb = L.lb + 18
    out += wood_planks(0, tb, W, H - tb, "#d9b47a", "#6b4a22", 40, "jgWood")
    out.append(rect(0, tb, W, 5, "#4d3212", opacity=0.7))
    for x in (-20, 660):
        for k in range(4):
            out.append(leaf(x, tb + 10 + k * 30, (-30 + k * 25) if x < 0 else (210 - k * 25), 70, greens[k % 4], "#0d2e10"))
    return defs, out, None


def winter(L, rng):
    H = L.H
    defs = [grad("wnSky", [(0, "#8cc8ee"), (0.6, "#d6ecfa"), (1, "#f4faff")]),
            grad("wnSnow", [(0, "#ffffff"), (1, "#e1eef8")]),
            grad("wnIce", [(0, "#ffffff", 0.9), (1, "#eaf5fd", 0.85)])]
    out = [rect(0, 0, W, H, "url(#wnSky)")]
    top = L.gy - 14
    # mountains and pines on the horizon above the grid
    hz = top * 0.78
    out.append(path(f"M-20,{n(hz)} L90,{n(hz - 110)} L170,{n(hz - 40)} L260,{n(hz - 150)} L360,{n(hz - 50)} L460,{n(hz - 120)} L560,{n(hz - 60)} L660,{n(hz - 100)} L660,{n(hz + 20)} L-20,{n(hz + 20)} Z", "#a9c9e2"))
    out.append(path(f"M90,{n(hz - 110)} L120,{n(hz - 78)} L100,{n(hz - 70)} L80,{n(hz - 86)} L60,{n(hz - 74)} Z M260,{n(hz - 150)} L300,{n(hz - 105)} L272,{n(hz - 96)} L250,{n(hz - 115)} L222,{n(hz - 100)} Z M460,{n(hz - 120)} L494,{n(hz - 86)} L470,{n(hz - 80)} L448,{n(hz - 95)} L426,{n(hz - 84)} Z", "#ffffff"))
    out.append(path(f"M-20,{n(hz + 6)} Q160,{n(hz - 30)} 330,{n(hz)} T680,{n(hz - 10)} L680,{n(top + 20)} L-20,{n(top + 20)} Z", "url(#wnSnow)"))

    def pine(x, y, h):
        items = [rect(x - 3, y - h * 0.15, 6, h * 0.15, "#5b3b22")]
        for k in range(3):
            w = h * (0.5 - k * 0.12)
            yy = y - h * 0.15 - k * h * 0.25
            items.append(path(f"M{n(x - w / 2)},{n(yy)} L{n(x)},{n(yy - h * 0.42)} L{n(x + w / 2)},{n(yy)} Z", "#1f5d4f"))
            items.append(path(f"M{n(x - w / 2)},{n(yy)} Q{n(x)},{n(yy - 8)} {n(x + w / 2)},{n(yy)} L{n(x + w / 3)},{n(yy - 4)} L{n(x)},{n(yy - h * 0.3)} L{n(x - w / 3)},{n(yy - 4)} Z", "#ffffff", opacity=0.85))
        return group(items)
    for x, h in ((40, 90), (80, 64), (560, 80), (605, 104), (520, 56)):
        out.append(pine(x, top + 6, h * min(1, top / 190)))
    for k in range(30):
        out.append(snowflake(rng.uniform(0, W), rng.uniform(6, top - 10), rng.uniform(4, 10), "#ffffff", 1.6, 0.85))
    # icicles along the top edge
    d = "M0,0 "
    x = 0
    while x < W:
        w = rng.uniform(12, 22)
        d += f"L{n(x + w / 2)},{n(rng.uniform(14, 40))} L{n(x + w)},0 "
        x += w
    out.append(path(d + "Z", "#eaf6ff", "#b9dcf2", 1.5))
    for plate in (grid_plate(L, "url(#wnIce)", 1, pad=10, rx=18, stroke="#9cc9e8", sw=3, shadow=0.12),
                  list_plate(L, "url(#wnIce)", 1, rx=18, stroke="#9cc9e8", sw=3, shadow=0.12)):
        out += plate
    # snow on the plates' top edges
    for x0, x1, y in ((L.gx - 10, L.gr + 10, L.gy - 10), (L.lx - 14, L.lx + L.lw + 14, L.ly - 4)):
        d = f"M{n(x0 + 10)},{n(y)} "
        x = x0 + 10
        while x < x1 - 30:
            d += f"Q{n(x + 15)},{n(y - 12)} {n(x + 30)},{n(y)} "
            x += 30
        out.append(path(d + f"L{n(x1 - 10)},{n(y + 4)} L{n(x0 + 10)},{n(y + 4)} Z", "#ffffff"))
    sb = L.lb + 16
    out.append(path(f"M0,{n(sb + 20)} Q200,{n(sb - 6)} 400,{n(sb + 14)} T680,{n(sb + 6)} L640,{n(H)} L0,{n(H)} Z", "url(#wnSnow)"))
    out.append(path(f"M0,{n(sb + 60)} Q240,{n(sb + 40)} 420,{n(sb + 70)} T680,{n(sb + 56)}", stroke="#c9def0", sw=3, opacity=0.7))
    mx, my = 596, H - 30
    out.append(group([circle(0, 0, 26, "#ffffff", 1, "#b9d3e6", 2), circle(0, -38, 18, "#ffffff", 1, "#b9d3e6", 2),
                      circle(-6, -42, 2.2, "#073274"), circle(6, -42, 2.2, "#073274"), path("M0,-37 L12,-35 L0,-33 Z", "#ff8c1a"),
                      rect(-16, -58, 32, 5, "#073274", 2), rect(-10, -76, 20, 20, "#073274", 3),
                      path("M-16,-24 Q0,-16 16,-24", stroke="#de1405", sw=5), circle(0, -6, 2.5, "#073274"), circle(0, 6, 2.5, "#073274"),
                      path("M-24,-12 L-44,-30 M24,-12 L42,-32", stroke="#6b4a2b", sw=3)], f"translate({mx},{n(my)})"))
    return defs, out, None


def maya(L, rng):
    H = L.H
    defs = [grad("myaSky", [(0, "#f7b267"), (0.55, "#f4d58d"), (1, "#e9c98b")]),
            grad("myaStone", [(0, "#d8b98a"), (1, "#b8946a")]),
            grad("myaPaper", [(0, "#f6e9c8"), (1, "#ead6a8")])]
    out = [rect(0, 0, W, H, "url(#myaStone)")]
    # stone blocks all over
    bh = 34
    joints = ""
    for row, y in enumerate(range(0, H, bh)):
        off = 0 if row % 2 else 40
        joints += f"M0,{y} H{W} " + "".join(f"M{x},{y} V{y + bh} " for x in range(-off, W, 80))
    out.append(path(joints, stroke="#8a6a44", sw=2, opacity=0.42))
    top = L.gy - 16
    out.append(rect(0, 0, W, top, "url(#myaSky)"))
    out.append(circle(520, top * 0.32, 34, "#fff3c4", 0.9))
    # the stepped pyramid with its stair and temple
    base = top - 4
    steps = 7
    sh = (top * 0.66) / (steps + 1.5)
    for s in range(steps):
        w = 420 - s * 48
        y = base - (s + 1) * sh
        out.append(rect(320 - w / 2, y, w, sh + 1, "#a8824f" if s % 2 else "#b8925c"))
        out.append(rect(320 - w / 2, y, w, 2.5, "#7a5a32", opacity=0.7))
    out.append(path(f"M300,{n(base)} L340,{n(base)} L330,{n(base - steps * sh)} L310,{n(base - steps * sh)} Z", "#8a6a3c"))
    for s in range(steps * 2):
        y = base - s * sh / 2
        out.append(rect(302 + s * 0.7, y - 1.5, 36 - s * 1.4, 1.5, "#5e4424", opacity=0.6))
    ty = base - steps * sh
    out.append(rect(290, ty - sh * 1.4, 60, sh * 1.4, "#9a7444"))
    out.append(rect(310, ty - sh * 1.0, 20, sh, "#3e2b16"))
    # jungle treetops at both sides of the pyramid
    for x0, sign in ((0, 1), (640, -1)):
        for k in range(7):
            out.append(circle(x0 + sign * (k * 22), base - 10 - (k % 3) * 16, 34 - k * 2, ["#3f7a32", "#4f8a3c", "#2f6a2a"][k % 3]))
    # carved plates with a step-fret border
    def fret(x, y, w, h):
        """A carved band: a stepped hook pattern running round the plate."""
        band = 11
        items = [rect(x - band / 2, y - band / 2, w + band, h + band, "none", 3, 1, "#6b4a2a", band)]
        unit = 24

        def run(x0, y0, length, angle):
            d = ""
            for k in range(int(length // unit)):
                u = k * unit
                d += f"M{u},3 h7 v-6 h7 v4 h-3 M{u + 14},-3 h10 "
            return path(d, stroke="#f0dcae", sw=2, extra=f' transform="translate({n(x0)},{n(y0)}) rotate({angle})"')
        m = band / 2
        items.append(run(x + 10, y - m, w - 20, 0))
        items.append(run(x + 10, y + h + m, w - 20, 0))
        items.append(run(x - m, y + 10, h - 20, 90))
        items.append(run(x + w + m, y + 10, h - 20, 90))
        for cx, cy in ((x - m, y - m), (x + w + m, y - m), (x - m, y + h + m), (x + w + m, y + h + m)):
            items.append(rect(cx - 8, cy - 8, 16, 16, "#8a6236", 2, 1, "#e9d3a4", 1.5))
            items.append(circle(cx, cy, 3.5, "#3d8a6a"))
        return items
    for (x, y, w, h) in plate_boxes(L, 8, 16, 6):
        out += panel(x, y, w, h, "url(#myaPaper)", 0.97, rx=4, shadow=0.3)
        out += fret(x, y, w, h)
    # glyph-like medallions on the tool bar's stone
    tb = L.lb + 16
    out.append(rect(0, tb, W, 6, "#6b4a2a", opacity=0.6))
    out.append(rect(0, tb + 6, W, H - tb - 6, "#e2c899", opacity=0.55))
    return defs, out, None


def space(L, rng):
    H = L.H
    defs = [grad("spSky", [(0, "#05061a"), (0.5, "#0b0f33"), (1, "#04040f")]),
            radial("spNeb1", [(0, "#8a3cc8", 0.55), (1, "#8a3cc8", 0)]),
            radial("spNeb2", [(0, "#1fa2c8", 0.45), (1, "#1fa2c8", 0)]),
            radial("spPlanet", [(0, "#ffcf8a"), (0.6, "#e8863a"), (1, "#7a3410")], 0.35, 0.35, 0.75),
            radial("spMoon", [(0, "#e6ecf5"), (1, "#7d8aa3")], 0.35, 0.35, 0.75),
            grad("spGround", [(0, "#3a2f5c"), (1, "#15102a")])]
    out = [rect(0, 0, W, H, "url(#spSky)")]
    out.append(f'<ellipse cx="140" cy="{n(H * 0.3)}" rx="300" ry="220" fill="url(#spNeb1)"/>')
    out.append(f'<ellipse cx="520" cy="{n(H * 0.62)}" rx="280" ry="260" fill="url(#spNeb2)"/>')
    out += sparkles(rng, 160, 0, W, 0, H, "#ffffff", 0.5, 1.7)
    for k in range(8):
        x, y = rng.uniform(0, W), rng.uniform(0, H * 0.9)
        out.append(star(x, y, rng.uniform(4, 7), "#ffffff", 4, 0.25, 0, 0.85))
    top = L.gy - 14
    py = top * 0.45
    out.append(circle(520, py, 46, "url(#spPlanet)"))
    out.append(f'<ellipse cx="520" cy="{n(py)}" rx="84" ry="16" fill="none" stroke="#ffd9a8" stroke-width="6" stroke-opacity="0.8" transform="rotate(-14 520 {n(py)})"/>')
    out.append(path(f"M478,{n(py - 2)} A46,46 0 0,1 562,{n(py - 16)}", "url(#spPlanet)", extra=f' transform="rotate(-14 520 {n(py)})"'))
    out.append(circle(96, top * 0.38, 28, "url(#spMoon)"))
    # a comet with its tail
    out.append(path(f"M420,{n(top * 0.18)} L300,{n(top * 0.08)}", stroke="#cfe8ff", sw=3, opacity=0.35))
    out.append(path(f"M420,{n(top * 0.18)} L340,{n(top * 0.1)}", stroke="#ffffff", sw=2, opacity=0.6))
    out.append(circle(420, top * 0.18, 3.5, "#ffffff"))
    for dx, dy, r in ((-8, -6, 6), (9, 5, 4), (-4, 12, 3)):
        out.append(circle(96 + dx, top * 0.38 + dy, r, "#6c7893", 0.6))
    # a little rocket on its way
    out.append(group([path("M0,-26 C10,-14 10,10 6,18 L-6,18 C-10,10 -10,-14 0,-26 Z", "#e8edf5", "#8a96b0", 1.5),
                      circle(0, -6, 4.5, "#3db5e6", stroke="#8a96b0", sw=1.5),
                      path("M-6,8 L-14,22 L-6,18 Z M6,8 L14,22 L6,18 Z", "#e8453c"),
                      path("M-4,19 Q0,40 4,19 Z", "#ffb347")], f"translate(300,{n(top * 0.55)}) rotate(35)"))
    # dark glass plates with a thin glow line and corner brackets
    for (x, y, w, h) in plate_boxes(L, 10, 14, 4):
        out += panel(x, y, w, h, "#060a24", 0.78, rx=12, stroke="#3f6fb5", sw=1.5, shadow=0)
        for cx, cy, sx, sy in ((x, y, 1, 1), (x + w, y, -1, 1), (x, y + h, 1, -1), (x + w, y + h, -1, -1)):
            out.append(path(f"M{n(cx + sx * 4)},{n(cy + sy * 26)} L{n(cx + sx * 4)},{n(cy + sy * 4)} L{n(cx + sx * 26)},{n(cy + sy * 4)}",
                            stroke="#8dcbff", sw=3))
    # a moon surface under the tool bar
    sb = L.lb + 20
    out.append(path(f"M0,{n(sb + 40)} Q320,{n(sb - 10)} 640,{n(sb + 40)} L640,{n(H)} L0,{n(H)} Z", "url(#spGround)"))
    for x, y, r in ((60, sb + 80, 14), (200, sb + 110, 9), (420, sb + 90, 18), (580, sb + 120, 10), (330, sb + 150, 12)):
        if y + r < H:
            out.append(f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="{n(r * 1.6)}" ry="{n(r * 0.6)}" fill="#0c0820" fill-opacity="0.6"/>')
    return defs, out, None


def soccer(L, rng):
    H = L.H
    defs = [grad("scSky", [(0, "#0b1a3a"), (1, "#1e3d6e")]),
            grad("scGrass", [(0, "#3aa447"), (1, "#23782e")])]
    out = [rect(0, 0, W, H, "url(#scGrass)")]
    for k, y in enumerate(range(0, H, 64)):
        if k % 2:
            out.append(rect(0, y, W, 64, "#ffffff", opacity=0.06))
    # the stand with its crowd and floodlights above the pitch
    top = L.gy - 90
    if top > 10:
        out.append(rect(0, 0, W, top, "url(#scSky)"))
        out += crowd(top * 0.45, top - 6, ["#e74c3c", "#f1c40f", "#ecf0f1", "#3498db", "#e67e22", "#9b59b6"], 3.6, 0.9)
        for x in (70, 570):
            out.append(rect(x - 2, 4, 4, top * 0.4, "#9aa7b8"))
            out.append(rect(x - 22, 4, 44, 16, "#fff9d6", 3, 1, "#9aa7b8", 2))
        out.append(rect(0, top - 4, W, 8, "#0b114a"))
    # the pitch markings, kept faint behind the letters
    out.append(rect(8, max(top + 10, 8), W - 16, H - max(top + 10, 8) - 8, "none", 0, 0.55, "#ffffff", 4))
    cy = L.gy + L.gh / 2
    out.append(path(f"M8,{n(cy)} L632,{n(cy)}", stroke="#ffffff", sw=3, opacity=0.22))
    out.append(circle(320, cy, 110, "none", 0.22, "#ffffff", 3))
    out.append(circle(320, cy, 5, "#ffffff", 0.3))
    out += grid_plate(L, "#0f4a18", 0.4, pad=8, rx=6, shadow=0)
    out += list_plate(L, "#0f4a18", 0.55, rx=10, shadow=0)
    # advertising boards behind the tool bar: light, so the dark stopwatch reads
    tb = L.lb + 14
    out.append(rect(0, tb, W, H - tb, "#e9eef2"))
    out.append(rect(0, tb, W, 6, "#0b114a"))
    for x, c, band in ((0, "#dfe8ef", "#e74c3c"), (214, "#f4f7f9", "#2e86de"), (427, "#dfe8ef", "#27ae60")):
        out.append(rect(x, tb + 6, 213, H - tb - 6, c))
        out.append(rect(x + 12, tb + 12, 189, 6, band, 3))
        out.append(rect(x + 12, H - 22, 189, 6, band, 3, 0.6))
    out.append(rect(0, H - 8, W, 8, "#0b114a"))
    out.append(ball(596, H - 46, 26))
    # over: goal with net above the grid's top row and posts beside it
    over = []
    ty = L.gy - 14
    net_top = max(ty - 80, top + 12 if top > 10 else 4)
    d = ""
    for x in range(int(L.gx) - 14, int(L.gr) + 16, 14):
        d += f"M{x},{n(ty)} L{x + 10},{n(net_top)} "
    for y in range(int(net_top), int(ty), 12):
        d += f"M{n(L.gx - 6)},{n(y)} L{n(L.gr + 6)},{n(y)} "
    over.append(path(d, stroke="#ffffff", sw=1.2, opacity=0.6))
    post = f"M{n(L.gx - 8)},{n(L.gy + L.gh * 0.4)} L{n(L.gx - 8)},{n(ty)} L{n(L.gr + 8)},{n(ty)} L{n(L.gr + 8)},{n(L.gy + L.gh * 0.4)}"
    over.append(path(post, stroke="#00000055", sw=11, extra=' transform="translate(2,3)"'))
    over.append(path(post, stroke="#ffffff", sw=9))
    # corner flags beside the word list, clear of the grid
    for x in (6, 634):
        over.append(rect(x - 1.5, L.ly + 4, 3, 40, "#f5f5f5"))
        over.append(path(f"M{x},{n(L.ly + 4)} L{x + (18 if x < 320 else -18)},{n(L.ly + 10)} L{x},{n(L.ly + 16)} Z", "#f1c40f"))
    return defs, out, over


def hockey(L, rng):
    H = L.H
    defs = [grad("hkIce", [(0, "#f4f9fc"), (1, "#dcecf6")]),
            grad("hkStand", [(0, "#141a33"), (1, "#263159")]),
            grad("hkGlass", [(0, "#ffffff", 0.5), (1, "#bfe3ff", 0.15)])]
    out = [rect(0, 0, W, H, "url(#hkIce)")]
    scratches = ""
    for k in range(40):
        x, y = rng.uniform(0, W), rng.uniform(L.gy - 40, L.lb)
        a = rng.uniform(-0.4, 0.4)
        scratches += f"M{n(x)},{n(y)} l{n(60 * math.cos(a))},{n(60 * math.sin(a))} "
    out.append(path(scratches, stroke="#b7d3e6", sw=1, opacity=0.5))
    top = L.gy - 44
    out.append(rect(0, 0, W, top, "url(#hkStand)"))
    out += crowd(top * 0.35, top - 4, ["#c8102e", "#ffffff", "#1d4f91", "#f1c40f", "#9aa7b8"], 3.4, 0.75)
    out.append(rect(230, 6, 180, max(24, top * 0.3), "#0a0e1f", 6, 1, "#c8102e", 3))
    sbh = max(24, top * 0.3)
    out.append(rect(240, 12, 160, sbh - 12, "#1d4f91", 3, 0.6))
    out.append(f'<text x="320" y="{n(6 + sbh * 0.72)}" font-family="FreeMono" font-weight="bold" font-size="{n(min(30, sbh * 0.62))}" '
               f'fill="#ffd23f" text-anchor="middle" letter-spacing="3">2:1</text>')
    # rink markings under the letters, pale
    cy = L.gy + L.gh / 2
    out.append(rect(0, cy - 5, W, 10, "#c8102e", opacity=0.28))
    for y in (L.gy + L.gh * 0.18, L.gy + L.gh * 0.82):
        out.append(rect(0, y - 6, W, 12, "#1d4f91", opacity=0.22))
    out.append(circle(320, cy, 100, "none", 0.25, "#1d4f91", 4))
    out.append(circle(320, cy, 6, "#1d4f91", 0.35))
    for x in (120, 520):
        for y in (L.gy + L.gh * 0.06 + 40, L.gb - 40):
            out.append(circle(x, y, 46, "none", 0.22, "#c8102e", 3))
            out.append(circle(x, y, 5, "#c8102e", 0.3))
    out += list_plate(L, "#ffffff", 0.55, rx=10, shadow=0)
    # the players' bench under the tool bar: dark, so the white stopwatch reads
    tb = L.lb + 26
    out.append(rect(0, tb, W, H - tb, "#1b2440"))
    out.append(rect(0, tb, W, 5, "#c8102e"))
    # over: boards with glass above and below the playing area, posts at the sides
    over = []
    bt = L.gy - 40
    over.append(rect(0, bt - 30, W, 30, "url(#hkGlass)"))
    for x in range(0, W, 128):
        over.append(rect(x, bt - 30, 4, 30, "#d0dde8", opacity=0.9))
    over.append(rect(0, bt, W, 24, "#ffffff", stroke="#aab8c4", sw=1.5))
    over.append(rect(0, bt + 18, W, 8, "#f1c40f"))
    for x, c in ((40, "#1d4f91"), (250, "#c8102e"), (460, "#1d4f91")):
        over.append(rect(x, bt + 3, 140, 13, c, 3, 0.85))
    bb = L.lb + 6
    over.append(rect(0, bb, W, 22, "#ffffff", stroke="#aab8c4", sw=1.5))
    over.append(rect(0, bb, W, 7, "#f1c40f"))
    for x in (0, W - 7):
        over.append(rect(x, bt, 7, bb - bt + 22, "#ffffff", stroke="#aab8c4", sw=1))
    return defs, out, over


def school(L, rng):
    H = L.H
    defs = [grad("scWall", [(0, "#f3e4bf"), (1, "#e6d2a2")]),
            radial("scBoard", [(0, "#36594a"), (1, "#1f3a2e")], 0.5, 0.45, 0.75),
            grad("scWood", [(0, "#b0733a"), (1, "#7a4a1e")])]
    out = [rect(0, 0, W, H, "url(#scWall)")]
    bx0, by0 = L.gx - 18, L.gy - 64
    bx1, by1 = L.gr + 18, L.lb + 16
    # wall: an alphabet frieze above the board
    if by0 > 70:
        cards = "AaBbCcDdEeFfGg"
        for i in range(7):
            x = 22 + i * 86
            out.append(rect(x, 14, 74, min(54, by0 - 40), "#ffffff", 6, 1, "#d9c391", 2))
            out.append(f'<text x="{x + 37}" y="{n(14 + min(54, by0 - 40) * 0.72)}" font-family="FreeSerif" font-size="{n(min(32, (by0 - 40) * 0.6))}" '
                       f'fill="{["#c0392b", "#2980b9", "#27ae60", "#8e44ad", "#d35400", "#16a085", "#c0392b"][i]}" text-anchor="middle">{cards[2 * i]}{cards[2 * i + 1]}</text>')
    out.append(rect(bx0, by0, bx1 - bx0, by1 - by0, "url(#scBoard)"))
    # chalk dust and a few old smudges
    for k in range(18):
        x, y = rng.uniform(bx0 + 30, bx1 - 30), rng.uniform(by0 + 10, by1 - 10)
        out.append(f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="{n(rng.uniform(30, 90))}" ry="{n(rng.uniform(6, 18))}" fill="#ffffff" fill-opacity="0.035"/>')
    # a sum chalked in the space above the grid
    out.append(f'<text x="{n(bx0 + 36)}" y="{n(by0 + 38)}" font-family="FreeSans" font-size="26" fill="#ffffff" fill-opacity="0.55">2 + 3 = 5</text>')
    out.append(path(f"M{n(bx1 - 200)},{n(by0 + 30)} q20,-16 40,0 t40,0 t40,0 t40,0", stroke="#ffffff", sw=2.5, opacity=0.45))
    out.append(star(bx1 - 40, by0 + 28, 11, "none", opacity=0.5).replace('fill="none"', 'fill="none" stroke="#fff27a" stroke-width="2"'))
    # over: the wooden frame and the chalk tray, outside the letters
    over = []
    fw = 14
    d = (f"M{n(bx0 - fw)},{n(by0 - fw)} H{n(bx1 + fw)} V{n(by1 + fw)} H{n(bx0 - fw)} Z "
         f"M{n(bx0)},{n(by0)} V{n(by1)} H{n(bx1)} V{n(by0)} Z")
    over.append(path(d, "#00000044", extra=' transform="translate(3,4)"'))
    over.append(path(d, "url(#scWood)", extra=' fill-rule="evenodd"'))
    over.append(rect(bx0 - fw, by0 - fw, bx1 - bx0 + 2 * fw, by1 - by0 + 2 * fw, "none", 2, 0.5, "#5a3412", 2))
    over.append(rect(bx0, by0, bx1 - bx0, by1 - by0, "none", 0, 0.6, "#3e2208", 2))
    tray = by1 + fw
    over.append(rect(bx0 - fw - 8, tray - 4, bx1 - bx0 + 2 * fw + 16, 12, "#6b3f18", 3))
    over.append(rect(bx0 + 60, tray - 10, 46, 7, "#ffffff", 3))
    over.append(rect(bx0 + 120, tray - 9, 30, 6, "#f7d774", 3))
    over.append(rect(bx0 + 160, tray - 9, 26, 6, "#f4a1b8", 3))
    over.append(rect(bx1 - 140, tray - 18, 80, 16, "#3d4a6b", 3))
    over.append(rect(bx1 - 140, tray - 18, 80, 6, "#c9b48a", 2))
    return defs, out, over


def pool(L, rng):
    H = L.H
    defs = [grad("plWater", [(0, "#2aa6de"), (1, "#0f6aa6")]),
            grad("plDeck", [(0, "#e9f3f8"), (1, "#cfe0ea")])]
    out = [rect(0, 0, W, H, "url(#plWater)")]
    # tiles and caustic light on the floor
    d = "".join(f"M{x},0 V{H} " for x in range(0, W, 40)) + "".join(f"M0,{y} H{W} " for y in range(0, H, 40))
    out.append(path(d, stroke="#bfefff", sw=1, opacity=0.25))
    for y in range(20, H, 46):
        ph = (y * 13) % 80
        out.append(path(f"M-20,{y} q40,-10 80,0 t80,0 t80,0 t80,0 t80,0 t80,0 t80,0 t80,0 t80,0",
                        stroke="#e6fbff", sw=2, opacity=0.18, extra=f' transform="translate({ph - 40},0)"'))
    # the dark lane mark on the floor, faint under the grid
    out.append(rect(300, L.gy - 20, 40, L.gh + 40, "#0b3f75", opacity=0.3))
    out.append(rect(270, L.gb + 8, 100, 14, "#0b3f75", opacity=0.3))
    out += grid_plate(L, "#0b4f85", 0.38, pad=8, rx=8, shadow=0)
    buoy = [circle(2, 4, 30, "#000000", 0.25), circle(0, 0, 30, "#ffffff", 1, "#c0392b", 1), circle(0, 0, 14, "url(#plWater)")]
    for a in (0, 90, 180, 270):
        buoy.append(path(f"M{n(30 * math.cos(math.radians(a - 20)))},{n(30 * math.sin(math.radians(a - 20)))} A30,30 0 0,1 {n(30 * math.cos(math.radians(a + 20)))},{n(30 * math.sin(math.radians(a + 20)))}"
                         f" L{n(14 * math.cos(math.radians(a + 20)))},{n(14 * math.sin(math.radians(a + 20)))} A14,14 0 0,0 {n(14 * math.cos(math.radians(a - 20)))},{n(14 * math.sin(math.radians(a - 20)))} Z", "#e53935"))
    out.append(group(buoy, f"translate(596,{n(H - 44)}) rotate(15)"))
    out += list_plate(L, "#0b4f85", 0.5, rx=10, shadow=0)
    # the deck with its gutter and starting blocks above the water
    deck = L.gy - 56
    if deck > 8:
        out.append(rect(0, 0, W, deck, "url(#plDeck)"))
        d = "".join(f"M{x},0 V{n(deck)} " for x in range(0, W, 32)) + "".join(f"M0,{y} H{W} " for y in range(0, int(deck), 32))
        out.append(path(d, stroke="#a9c2d0", sw=1, opacity=0.7))
        out.append(rect(0, deck - 8, W, 8, "#5e8aa6"))
        for i, x in enumerate((110, 270, 430)):
            out.append(rect(x, deck - 40, 70, 32, "#ffffff", 4, 1, "#7d9aae", 2))
            out.append(rect(x, deck - 40, 70, 10, "#e53935", 3))
            out.append(f'<text x="{x + 35}" y="{n(deck - 14)}" font-family="FreeSans" font-weight="bold" font-size="16" fill="#0b3f75" text-anchor="middle">{i + 3}</text>')
    # over: lane ropes above and below the grid, a ladder at the right edge
    over = []

    def rope(y):
        floats = {"#e53935": [], "#ffffff": [], "#1e63b5": []}
        for i, x in enumerate(range(4, W, 15)):
            floats[list(floats)[(i // 3) % 3]].append((x + 6, y, 6.8))
        items = [rect(0, y - 1.5, W, 3, "#ffffff", opacity=0.8), dots([(x + 0.5, yy + 1, r) for c in floats for x, yy, r in floats[c]], "#000000", 0.25)]
        items += [dots(points, c) for c, points in floats.items()]
        items.append(dots([(x - 2, yy - 2.5, 2) for c in floats for x, yy, _ in floats[c]], "#ffffff", 0.6))
        return items
    over += rope(L.gy - 16)
    over += rope(L.gb + max(8, (L.ly - L.gb) / 2))
    lx = 614
    over.append(path(f"M{lx + 4},{n(max(deck - 30, 0))} V{n(L.gy + 70)} M{lx + 20},{n(max(deck - 30, 0))} V{n(L.gy + 70)}", stroke="#d8e3ea", sw=5))
    for y in range(int(L.gy - 4), int(L.gy + 70), 26):
        over.append(rect(lx + 2, y, 20, 5, "#aebdc7", 2))
    return defs, out, over


def pirate(L, rng):
    H = L.H
    defs = [radial("ptPaper", [(0, "#f5e6bd"), (0.7, "#e8d19a"), (1, "#cfae6c")], 0.5, 0.5, 0.75),
            radial("ptBurn", [(0.7, "#5a3410", 0), (1, "#5a3410", 0.55)], 0.5, 0.5, 0.72)]
    out = [rect(0, 0, W, H, "url(#ptPaper)")]
    for k in range(14):
        out.append(circle(rng.uniform(0, W), rng.uniform(0, H), rng.uniform(10, 40), "#a67c3d", 0.07))
    top = L.gy - 16
    # a sea chart above the grid: coast, compass rose, the route to the cross
    out.append(path(f"M0,{n(top * 0.55)} C60,{n(top * 0.4)} 120,{n(top * 0.75)} 180,{n(top * 0.6)} C230,{n(top * 0.48)} 250,{n(top * 0.85)} 300,{n(top)}",
                    stroke="#7a4b1f", sw=2.5, opacity=0.7))
    out.append(path(f"M0,{n(top * 0.55)} C60,{n(top * 0.4)} 120,{n(top * 0.75)} 180,{n(top * 0.6)} C230,{n(top * 0.48)} 250,{n(top * 0.85)} 300,{n(top)} L0,{n(top)} Z",
                    "#b89457", opacity=0.25))
    cx, cy, r = 520, top * 0.5, min(54, top * 0.36)
    rose = [circle(0, 0, r, "none", 0.6, "#7a4b1f", 2), circle(0, 0, r * 0.72, "none", 0.4, "#7a4b1f", 1)]
    for a in range(0, 360, 90):
        rose.append(path(f"M0,{n(-r * 1.05)} L{n(r * 0.16)},0 L0,{n(r * 0.16)} L{n(-r * 0.16)},0 Z", "#7a4b1f", extra=f' transform="rotate({a})"'))
        rose.append(path(f"M0,{n(-r * 0.7)} L{n(r * 0.1)},0 L{n(-r * 0.1)},0 Z", "#a0522d", extra=f' transform="rotate({a + 45})"'))
    rose.append(f'<text x="0" y="{n(-r * 1.12)}" font-family="FreeSerif" font-weight="bold" font-size="16" fill="#5a3410" text-anchor="middle">N</text>')
    out.append(group(rose, f"translate({cx},{n(cy)})", 0.85))
    out.append(path(f"M70,{n(top * 0.9)} C150,{n(top * 0.3)} 260,{n(top * 0.95)} 360,{n(top * 0.35)}", stroke="#8b1a1a", sw=3,
                    opacity=0.7, extra=' stroke-dasharray="8 8"'))
    out.append(path(f"M350,{n(top * 0.35 - 12)} l20,20 m0,-20 l-20,20", stroke="#8b1a1a", sw=5))
    # the ship in the corner
    sx, sy = 120, top * 0.32
    out.append(group([path("M-30,0 L30,0 L22,12 L-22,12 Z", "#5a3410"), path("M-2,0 V-36 M-2,-36 L18,-6 L-2,-6 Z M-4,-32 L-22,-8 L-4,-8 Z", "#f3e7c8", "#5a3410", 1.5),
                      path("M-40,16 q10,-6 20,0 t20,0 t20,0 t20,0", stroke="#5a3410", sw=1.5)], f"translate({sx},{n(sy)})", 0.8))
    out.append(rect(L.gx - 10, L.gy - 10, L.gw + 20, L.gh + 20, "#fbf2d5", 8, 0.55))
    out.append(rect(L.lx - 14, L.ly - 4, L.lw + 28, L.lh + 4, "#fbf2d5", 8, 0.55))
    out.append(rect(0, 0, W, H, "url(#ptBurn)"))
    # over: burnt, torn edges all round
    over = []
    def torn(horizontal, at, depth, inward):
        pts = []
        length = W if horizontal else H
        step = 14
        for i in range(0, int(length) + step, step):
            d = depth * (0.5 + 0.5 * rng.random())
            pts.append((i, at + inward * d) if horizontal else (at + inward * d, i))
        if horizontal:
            base = f"M0,{n(at)} " + " ".join(f"L{n(x)},{n(y)}" for x, y in pts) + f" L{W},{n(at)} Z"
        else:
            base = f"M{n(at)},0 " + " ".join(f"L{n(x)},{n(y)}" for x, y in pts) + f" L{n(at)},{H} Z"
        return [path(base, "#3b2208"), path(base, "#7a4b1f", opacity=0.6, extra=f' transform="translate({0 if horizontal else inward * 3},{inward * 3 if horizontal else 0})"')]
    over += torn(True, 0, 12, 1)
    over += torn(True, H, 12, -1)
    over += torn(False, 0, 11, 1)
    over += torn(False, W, 11, -1)
    for x, y in ((0, 0), (W, 0), (0, H), (W, H)):
        over.append(circle(x, y, 34, "#3b2208"))
    return defs, out, over


def beach(L, rng):
    H = L.H
    defs = [grad("bhSky", [(0, "#5cc3f2"), (1, "#bfe9fb")]),
            grad("bhSea", [(0, "#1c9fd6"), (1, "#0d78b0")]),
            grad("bhSand", [(0, "#f7e3b3"), (1, "#eccd8f")]),
            grad("bhTowel", [(0, "#1b5f86"), (1, "#15496a")])]
    out = [rect(0, 0, W, H, "url(#bhSand)")]
    top = L.gy - 14
    out.append(rect(0, 0, W, top * 0.6, "url(#bhSky)"))
    out.append(circle(540, top * 0.24, 34, "#ffe066"))
    out.append(circle(540, top * 0.24, 46, "#ffe066", 0.3))
    for x, y in ((110, top * 0.18), (330, top * 0.3)):
        out.append(group([circle(0, 0, 16, "#ffffff"), circle(18, -6, 20, "#ffffff"), circle(38, 0, 15, "#ffffff"), rect(-4, 0, 46, 12, "#ffffff", 6)],
                         f"translate({n(x)},{n(y)})", 0.9))
    out.append(rect(0, top * 0.6, W, top * 0.28, "url(#bhSea)"))
    out.append(path(f"M0,{n(top * 0.88)} " + " ".join(f"q20,-10 40,0" for _ in range(17)) + f" L640,{n(top * 0.95)} L0,{n(top * 0.95)} Z", "#ffffff", opacity=0.9))
    out.append(rect(0, top * 0.6 + 6, W, 2, "#ffffff", opacity=0.4))
    for k in range(40):
        out.append(circle(rng.uniform(0, W), rng.uniform(top, H), rng.uniform(0.8, 2), "#c9a15c", 0.5))
    out += grid_plate(L, "#fff7e0", 0.55, pad=10, rx=14, shadow=0)
    # a deep blue towel under the word list, striped only at its ends
    tx, ty, tw, th = L.lx - 18, L.ly - 10, L.lw + 36, L.lh + 16
    out += panel(tx, ty, tw, th, "url(#bhTowel)", 1, rx=6, shadow=0.2)
    for x, c in ((tx + 6, "#ffffff"), (tx + 14, "#ff8c42"), (tx + tw - 10, "#ffffff"), (tx + tw - 18, "#ff8c42")):
        out.append(rect(x, ty, 4, th, c))
    # over: palm fronds, an umbrella and shells around the edges, never over the letters
    over = []
    over.append(palm_frond(-10, -10, 40, min(170, top * 1.2), "#2e8b57"))
    over.append(palm_frond(-10, -10, 12, min(190, top * 1.3), "#3aa36a"))
    over.append(palm_frond(-16, 0, 70, min(120, top), "#25734a"))
    ux, uy = 560, top - 8
    canopy = []
    cols = ["#e74c3c", "#ffffff"]
    for i in range(6):
        a0, a1 = math.radians(180 + i * 30), math.radians(180 + (i + 1) * 30)
        canopy.append(path(f"M0,0 L{n(80 * math.cos(a0))},{n(40 * math.sin(a0))} A80,40 0 0,1 {n(80 * math.cos(a1))},{n(40 * math.sin(a1))} Z", cols[i % 2], "#00000022", 1))
    over.append(path(f"M{ux},{n(uy - 70)} L{ux + 8},{n(uy)}", stroke="#8a5a2b", sw=4))
    over.append(group(canopy, f"translate({ux},{n(uy - 64)}) rotate(8)"))
    def shell(x, y, s, c):
        return group([path("M0,0 C-14,-4 -16,-22 0,-26 C16,-22 14,-4 0,0 Z", c, "#b06a3b", 1.2)] +
                     [path(f"M0,-1 L{dx},-22", stroke="#b06a3b", sw=1, opacity=0.7) for dx in (-9, -4, 0, 4, 9)],
                     f"translate({n(x)},{n(y)}) scale({s})")
    over.append(group([star(0, 0, 26, "#ff7b3a", 5, 0.45), star(0, 0, 26, "none", 5, 0.45).replace('fill="none"', 'fill="none" stroke="#c9531c" stroke-width="2"')]
                      + [circle(8 * math.cos(math.radians(a)), 8 * math.sin(math.radians(a)), 1.8, "#ffd0a8") for a in range(-90, 270, 72)],
                      f"translate(40,{n(H - 40)}) rotate(12)"))
    over.append(shell(556, H - 20, 1.5, "#ffe3d3"))
    over.append(shell(520, H - 12, 1.0, "#f7c6a3"))
    # a beach ball half in the sand on the right
    bx, by = 606, H - 34
    over.append(group([circle(3, 4, 22, "#000000", 0.2), circle(0, 0, 22, "#ffffff"),
                       path("M0,-22 C-14,-10 -14,10 0,22 C-8,10 -8,-10 0,-22 Z", "#e74c3c"),
                       path("M0,-22 C14,-10 14,10 0,22 C8,10 8,-10 0,-22 Z", "#3498db"),
                       path("M-22,0 C-12,-6 -6,-16 0,-22 C-10,-14 -16,-8 -22,0 Z", "#f1c40f"),
                       circle(0, 0, 22, "none", 1, "#00000033", 1.5)], f"translate({bx},{n(by)}) rotate(-20)"))
    return defs, out, over


STYLES = {
    "OktoberfestEN": (oktoberfest, dict(face=("#8a4f1d", "#5e3210"), rim="#f3d9a8", ink="#fff3d6", shape="round")),
    "CoralEN": (coral, dict(face=("#1fb0c9", "#0d6f8f"), rim="#bff3ff", ink="#ffffff", shape="bubble")),
    "ChristmasEN": (christmas, dict(face=("#d42a36", "#8a0f18"), rim="#f2c14e", ink="#fff6e6", shape="round")),
    "JungleEN": (jungle, dict(face=("#4f9a3a", "#2b5f20"), rim="#c9a44a", ink="#fff7d6", shape="leafy")),
    "WinterEN": (winter, dict(face=("#5aa8dc", "#2f6f9f"), rim="#ffffff", ink="#ffffff", shape="snowcap")),
    "MayaEN": (maya, dict(face=("#3d8a6a", "#1f5a42"), rim="#d9b36a", ink="#f5e6bf", shape="stone")),
    "SpaceEN": (space, dict(face=("#27356e", "#111a3f"), rim="#6fb6ff", ink="#cfe8ff", shape="round")),
    "SoccerEN": (soccer, dict(face=("#ffffff", "#d9dee3"), rim="#0b114a", ink="#0b114a", shape="round")),
    "HockeyEN": (hockey, dict(face=("#d0203a", "#8c0f22"), rim="#ffffff", ink="#ffffff", shape="shield")),
    "SchoolEN": (school, dict(face=("#2f5242", "#1e3a2d"), rim="#b0733a", ink="#ffffff", shape="board")),
    "PoolEN": (pool, dict(face=("#ffffff", "#d3e9f5"), rim="#e53935", ink="#0f6aa6", shape="round")),
    "PirateEN": (pirate, dict(face=("#a3261f", "#6a130f"), rim="#d9a441", ink="#f6e3b4", shape="seal")),
    "BeachEN": (beach, dict(face=("#ff9f43", "#e8702a"), rim="#ffffff", ink="#ffffff", shape="round")),
}


def background(theme, L, flattens):
    draw = STYLES[theme][0]
    rng = random.Random(f"{theme}-{L.H}")
    defs, back, over = draw(L, rng)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{L.H}" viewBox="0 0 {W} {L.H}">',
             "<defs>" + "".join(defs) + "</defs>", canvas(L, "back_mc", back)]
    if flattens:
        parts.append(canvas(L, "over_mc", over or []))
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


# ---------------------------------------------------------------- buttons

def icon(kind, ink, shade):
    if kind == "newgame":
        # a circling arrow: start again
        return (path("M0,-20 A20,20 0 1,1 -19,6", stroke=shade, sw=8, extra=' transform="translate(1,2)"', opacity=0.35)
                + path("M0,-20 A20,20 0 1,1 -19,6", stroke=ink, sw=7)
                + path("M-30,4 L-19,-11 L-8,4 Z", ink, ink, 2))
    if kind == "hint":
        bulb = "M-15,-8 A15,15 0 1,1 15,-8 C15,2 8,6 7,13 L-7,13 C-8,6 -15,2 -15,-8 Z"
        return (path(bulb, shade, opacity=0.35, extra=' transform="translate(1,2)"') + path(bulb, ink)
                + path("M-5,-10 A7,7 0 0,1 3,-17", stroke=shade, sw=2.5, opacity=0.5)
                + rect(-7, 15, 14, 4, ink, 2) + rect(-6, 21, 12, 4, ink, 2)
                + "".join(path(f"M{n(22 * math.cos(math.radians(a)))},{n(-8 + 22 * math.sin(math.radians(a)))} L{n(28 * math.cos(math.radians(a)))},{n(-8 + 28 * math.sin(math.radians(a)))}",
                               stroke=ink, sw=3) for a in (-150, -90, -30, 0, 180)))
    return "".join(rect(-19, y + 2, 38, 7, shade, 3.5, 0.35) + rect(-19, y, 38, 7, ink, 3.5) for y in (-16, -3, 10))


def face_shape(shape, x, y, w, h):
    """The outline of a button face in its box."""
    if shape == "bubble":
        return f'<ellipse cx="{n(x + w / 2)}" cy="{n(y + h / 2)}" rx="{n(w / 2)}" ry="{n(h / 2)}"/>'
    if shape == "leafy":
        return f'<path d="M{n(x + 10)},{n(y + h)} C{n(x - 6)},{n(y + h * 0.4)} {n(x + w * 0.2)},{n(y - 2)} {n(x + w * 0.55)},{n(y)} C{n(x + w + 4)},{n(y + 2)} {n(x + w + 4)},{n(y + h * 0.6)} {n(x + w - 6)},{n(y + h)} Z"/>'
    if shape == "stone":
        return f'<path d="M{n(x + 8)},{n(y)} H{n(x + w - 8)} L{n(x + w)},{n(y + 8)} V{n(y + h - 8)} L{n(x + w - 8)},{n(y + h)} H{n(x + 8)} L{n(x)},{n(y + h - 8)} V{n(y + 8)} Z"/>'
    if shape == "shield":
        return f'<path d="M{n(x)},{n(y + 6)} Q{n(x + w / 2)},{n(y - 6)} {n(x + w)},{n(y + 6)} V{n(y + h * 0.55)} Q{n(x + w)},{n(y + h * 0.9)} {n(x + w / 2)},{n(y + h)} Q{n(x)},{n(y + h * 0.9)} {n(x)},{n(y + h * 0.55)} Z"/>'
    if shape == "seal":
        pts = []
        cx, cy, r = x + w / 2, y + h / 2, min(w, h) / 2
        for i in range(24):
            a = math.radians(i * 15)
            rr = r * (1 if i % 2 == 0 else 0.93)
            pts.append(f"{n(cx + rr * math.cos(a) * w / h)},{n(cy + rr * math.sin(a))}")
        return f'<path d="M{" L".join(pts)} Z"/>'
    radius = 14 if shape == "board" else 22
    return f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" rx="{radius}"/>'


def button(kind, style, uid, offset=0):
    top, bottom = style["face"]
    rim, ink, shape = style["rim"], style["ink"], style["shape"]
    x, y, w, h = FACE_X + offset, 6, 92, 74
    outline = face_shape(shape, x, y, w, h)

    def with_attrs(svg, attrs):
        return svg.replace("/>", f" {attrs}/>", 1)

    def look(pressed):
        dy = 3 if pressed else 0
        fill = f"url(#{uid}{'p' if pressed else 'n'})"
        out = [f'<g transform="translate(0,{dy})">',
               with_attrs(outline, f'fill="{fill}" stroke="{rim}" stroke-width="4"')]
        if not pressed:
            out.append(with_attrs(face_shape(shape, x + 6, y + 4, w - 12, h * 0.42), 'fill="#ffffff" fill-opacity="0.2"'))
        else:
            out.append(with_attrs(outline, 'fill="#000000" fill-opacity="0.18"'))
        if shape == "snowcap":
            pass
        out.append(f'<g transform="translate({n(x + w / 2)},{n(y + h / 2 + 1)})">{icon(kind, ink, "#000000")}</g></g>')
        return "".join(out)

    defs = (f'<defs>{grad(uid + "n", [(0, top), (1, bottom)])}{grad(uid + "p", [(0, bottom), (1, top)])}</defs>')
    cap = ""
    if shape == "snowcap":
        cap = (f'<path d="M{n(x + 4)},{n(y + 12)} Q{n(x + 10)},{n(y - 8)} {n(x + 40)},{n(y - 2)} Q{n(x + 60)},{n(y - 10)} {n(x + w - 6)},{n(y + 8)} '
               f'Q{n(x + w - 20)},{n(y + 4)} {n(x + w - 30)},{n(y + 10)} Q{n(x + 40)},{n(y + 2)} {n(x + 20)},{n(y + 14)} Z" fill="#ffffff"/>')
    shadow = with_attrs(outline, 'fill="#000000" fill-opacity="0.3" transform="translate(2,5)"')
    pressed_cap = cap.replace("<path", '<path transform="translate(0,3)"', 1)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{BUTTON_W + offset}" height="{BUTTON_H}" viewBox="0 0 {BUTTON_W + offset} {BUTTON_H}">\n'
            f'{defs}\n{shadow}\n<g id="frame1">{look(False)}{cap}</g>\n'
            f'<g id="frame2">{look(True)}{pressed_cap}</g>\n</svg>\n')


# ---------------------------------------------------------------- output

def hint_offset(L, watch):
    """How far right the hint bulb's face moves inside its symbol to clear the stopwatch's digits
    (and the screen's left edge): several themes place the bulb's clip where the stopwatch stands."""
    font, size = watch
    watch_right = L.watch[0] + size * WATCH_EMS.get(font, 2.9) + 4
    return max(0.0, watch_right + 8 - (L.hint[0] + FACE_X), 6 - (L.hint[0] + FACE_X))


def main():
    themes = read_themes()
    written = 0
    for theme, (classes, flattens) in themes.items():
        folder = os.path.join(OUT, theme.replace("EN", "").lower())
        os.makedirs(folder, exist_ok=True)
        style = STYLES[theme][1]
        files = {}
        offsets = {}
        for i, (numbers, names, watch) in enumerate(classes):
            L = Layout(numbers, ROWS[i], HEIGHTS[i])
            bg, newgame, hint, menu = names
            files[bg] = background(theme, L, flattens)
            # a symbol that serves several classes takes the largest offset any of them needs
            offsets[hint] = max(offsets.get(hint, 0), hint_offset(L, watch))
            offsets.setdefault(newgame, 0)
            offsets.setdefault(menu, 0)
        kinds = {}
        for numbers, names, watch in classes:
            kinds.update({names[1]: "newgame", names[2]: "hint", names[3]: "menu"})
        for name, kind in kinds.items():
            files[name] = button(kind, style, f"b{kind}", round(offsets[name]))
        for name, text in files.items():
            with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
                f.write(text)
            written += 1
    print(f"wrote {written} files", file=sys.stderr)


if __name__ == "__main__":
    import argparse
    argparse.ArgumentParser(description="Writes the theme art under assets/art/themes/.").parse_args()
    main()
