#!/usr/bin/env python3
"""Writes the interface kit's art (buttons, switch, tick, audio dialog) as SVG symbols under
assets/art/ui/, all in one style: rounded shapes, soft shadows, bold readable labels.

The files are ordinary SVG and may be edited by hand; run this again only to restyle them all.
"""
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "art", "ui")

INK = "#27384a"
MUTED = "#5f7388"
WHITE = "#ffffff"
# light, base, dark
BLUE = ("#62b6f2", "#2f86d6", "#1d5fa3")
GREEN = ("#79d27a", "#3fa14a", "#2a7633")
ORANGE = ("#ffbe62", "#f28c28", "#c2670f")
RED = ("#ff7a6b", "#e0463a", "#a92c22")
NAVY = ("#4a5d7a", "#2c3a52", "#1b2638")
CARD = ("#ffffff", "#f3f7fb", "#dfe8f1")
PRESSED_CARD = ("#e4f2ff", "#cfe6fb", "#9cc8ef")
FONT = "FreeSans"

DEFS = """<defs>
  <filter id="soft" x="-30%" y="-30%" width="160%" height="180%"><feGaussianBlur stdDeviation="3"/></filter>
  <filter id="softer" x="-30%" y="-30%" width="160%" height="180%"><feGaussianBlur stdDeviation="1.6"/></filter>
</defs>"""


def grad(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def doc(w, h, body, extra_defs="", vb=None):
    vb = vb or f"0 0 {w} {h}"
    defs = DEFS.replace("</defs>", extra_defs + "\n</defs>")
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{vb}">\n{defs}\n{body}\n</svg>\n'


def raised(shape, gloss, gid, pressed, stroke):
    """A shape with its own soft shadow and gloss; pressed sits lower with a smaller shadow.
    shape(dy, paint) and gloss(dy, alpha) give the elements moved down by dy."""
    dy = 2 if pressed else 0
    sh = 1.5 if pressed else 4
    blur = "softer" if pressed else "soft"
    s = f' stroke="{stroke}" stroke-width="2"' if stroke else ""
    return (shape(dy + sh, f'fill="#000" opacity="0.28" filter="url(#{blur})"') + shape(dy, f'fill="url(#{gid})"{s}')
            + gloss(dy, 0.10 if pressed else 0.22))


def body(x, y, w, h, r, gid, pressed=False, stroke=None):
    return raised(lambda dy, paint: f'<rect x="{x}" y="{y + dy}" width="{w}" height="{h}" rx="{r}" {paint}/>',
                  lambda dy, a: (f'<rect x="{x + 3}" y="{y + dy + 2}" width="{w - 6}" height="{h * 0.45:.1f}" '
                                 f'rx="{max(2, r - 3)}" fill="#fff" opacity="{a}"/>'),
                  gid, pressed, stroke)


def disc(cx, cy, r, gid, pressed=False, stroke=None):
    return raised(lambda dy, paint: f'<circle cx="{cx}" cy="{cy + dy}" r="{r}" {paint}/>',
                  lambda dy, a: (f'<ellipse cx="{cx}" cy="{cy + dy - r * 0.45:.1f}" rx="{r * 0.7:.1f}" '
                                 f'ry="{r * 0.38:.1f}" fill="#fff" opacity="{a}"/>'),
                  gid, pressed, stroke)


def label(tid, x, y, size, fill, text, width, anchor="middle", bold=True, field=True):
    weight = ' font-weight="bold"' if bold else ""
    mark = ' data-field="true"' if field else ""
    return (f'<text id="{tid}"{mark} x="{x}" y="{y}" font-family="{FONT}" font-size="{size}"{weight} fill="{fill}" '
            f'text-anchor="{anchor}" data-width="{width}">{text}</text>')


def write(name, svg):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(svg)


# ---- icons, drawn around (0, 0) in a 48 px box -------------------------------------------------
def icon(kind, c):
    def line(width=6):
        return f'fill="none" stroke="{c}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"'
    st = line()
    if kind == "prev":
        return f'<path d="M8,-16 L-8,0 L8,16" {st}/>'
    if kind == "next":
        return f'<path d="M-8,-16 L8,0 L-8,16" {st}/>'
    if kind == "local":  # a phone with list lines
        return (f'<rect x="-13" y="-20" width="26" height="40" rx="5" {line(4)}/>'
                f'<path d="M-6,-8 H6 M-6,0 H6 M-6,8 H2" {line(3.5)}/>')
    if kind == "global":
        return (f'<circle r="18" {line(4)}/>'
                f'<ellipse rx="8" ry="18" {line(3)}/><path d="M-18,0 H18 M-15,-9 H15 M-15,9 H15" {line(3)}/>')
    if kind == "social":  # three joined nodes
        return (f'<path d="M-12,8 L0,-10 L12,8 Z" {line(3.5)}/>'
                f'<circle cx="0" cy="-10" r="6" fill="{c}"/><circle cx="-12" cy="8" r="6" fill="{c}"/><circle cx="12" cy="8" r="6" fill="{c}"/>')
    if kind == "users":
        return (f'<circle cx="-8" cy="-8" r="7" fill="{c}"/><path d="M-20,16 a12,11 0 0 1 24,0 Z" fill="{c}"/>'
                f'<circle cx="10" cy="-6" r="6" fill="{c}" opacity="0.7"/><path d="M1,16 a10,10 0 0 1 20,0 Z" fill="{c}" opacity="0.7"/>')
    if kind == "cancel":
        return f'<path d="M-12,-12 L12,12 M12,-12 L-12,12" {st}/>'
    if kind == "last":  # a clock with a hand and a bar
        return (f'<circle r="17" {line(4)}/><path d="M0,-9 V0 L7,5" {line(4)}/>')
    if kind == "help":
        return (f'<path d="M-9,-9 a9,9 0 1 1 12,8 c-3,1 -3,3 -3,6" {st}/><circle cx="0" cy="15" r="3.5" fill="{c}"/>')
    if kind == "trophy":
        return (f'<path d="M-12,-16 H12 V-4 a12,12 0 0 1 -24,0 Z" fill="{c}"/>'
                f'<path d="M-12,-12 H-18 a6,6 0 0 0 6,10 M12,-12 H18 a6,6 0 0 1 -6,10" {line(3)}/>'
                f'<rect x="-3" y="6" width="6" height="7" fill="{c}"/><rect x="-10" y="13" width="20" height="5" rx="2" fill="{c}"/>')
    if kind == "newgame":  # a small grid with a plus
        return (f'<rect x="-18" y="-18" width="28" height="28" rx="4" {line(3.5)}/>'
                f'<path d="M-8,-18 V10 M2,-18 V10 M-18,-8 H10 M-18,2 H10" {line(2)}/>'
                f'<circle cx="12" cy="12" r="9" fill="{c}"/><path d="M12,7 V17 M7,12 H17" stroke="#fff" stroke-width="3" stroke-linecap="round"/>')
    if kind == "pause":
        return f'<rect x="-12" y="-16" width="8" height="32" rx="3" fill="{c}"/><rect x="4" y="-16" width="8" height="32" rx="3" fill="{c}"/>'
    if kind == "gear":
        teeth = "".join(f'<rect x="-4" y="-21" width="8" height="10" rx="2" fill="{c}" transform="rotate({a})"/>' for a in range(0, 360, 45))
        return teeth + f'<circle r="14" fill="{c}"/><circle r="6" fill="#fff"/>'
    if kind == "trash":
        return (f'<path d="M-14,-12 H14 M-5,-12 V-17 H5 V-12" {line(3.5)}/>'
                f'<path d="M-11,-7 L-9,17 H9 L11,-7 Z" fill="{c}"/><path d="M-4,-2 V12 M4,-2 V12" stroke="#fff" stroke-width="2.5" stroke-linecap="round"/>')
    if kind == "share":  # a page with an arrow out of it
        return (f'<path d="M4,-16 H16 V-4 M16,-16 L0,0" {line(4.5)}/>'
                f'<path d="M-4,-12 H-14 V14 H12 V4" {line(4.5)}/>')
    if kind == "bubble":
        return (f'<path d="M-17,-13 H17 a3,3 0 0 1 3,3 V7 a3,3 0 0 1 -3,3 H-2 L-10,17 V10 H-17 a3,3 0 0 1 -3,-3 V-10 a3,3 0 0 1 3,-3 Z" fill="{c}"/>'
                f'<circle cx="-8" cy="-2" r="2.5" fill="#fff"/><circle cx="0" cy="-2" r="2.5" fill="#fff"/><circle cx="8" cy="-2" r="2.5" fill="#fff"/>')
    if kind == "info":
        return f'<circle cx="0" cy="-12" r="4" fill="{c}"/><rect x="-3.5" y="-4" width="7" height="20" rx="3" fill="{c}"/>'
    if kind == "heart":
        return (f'<path d="M0,16 C-22,2 -18,-16 -8,-16 C-3,-16 0,-12 0,-9 C0,-12 3,-16 8,-16 C18,-16 22,2 0,16 Z" fill="{c}"/>'
                f'<path d="M0,-5 V7 M-6,1 H6" stroke="#fff" stroke-width="3" stroke-linecap="round"/>')
    if kind == "back":
        return f'<path d="M12,0 H-10 M-1,-11 L-12,0 L-1,11" {st}/>'
    if kind == "login":
        return (f'<circle cx="-6" cy="-8" r="8" fill="{c}"/><path d="M-20,16 a14,12 0 0 1 28,0 Z" fill="{c}"/>'
                f'<path d="M10,-2 H22 M17,-7 L22,-2 L17,3" {line(3.5)}/>')
    if kind == "social_login":
        # Friends, and an arrow going in through a door: into the social network.
        return (f'<circle cx="-34" cy="-9" r="8" fill="{c}"/><path d="M-48,17 a14,12 0 0 1 28,0 Z" fill="{c}"/>'
                f'<circle cx="-13" cy="-7" r="6.5" fill="{c}" opacity="0.75"/>'
                f'<path d="M-23,17 a11,10 0 0 1 22,0 Z" fill="{c}" opacity="0.75"/>'
                f'<path d="M8,0 H34 M25,-9 L34,0 L25,9" {line(4.5)}/>'
                f'<path d="M38,-19 H48 a4,4 0 0 1 4,4 V15 a4,4 0 0 1 -4,4 H38" {line(4.5)}/>')
    if kind == "note":
        return (f'<path d="M-4,10 V-14 L14,-18 V6" {line(4)}/>'
                f'<ellipse cx="-9" cy="11" rx="7" ry="5.5" fill="{c}"/><ellipse cx="9" cy="7" rx="7" ry="5.5" fill="{c}"/>')
    if kind == "speaker":
        return (f'<path d="M-16,-6 H-8 L2,-15 V15 L-8,6 H-16 Z" fill="{c}"/>'
                f'<path d="M8,-8 a11,11 0 0 1 0,16 M13,-13 a18,18 0 0 1 0,26" {line(3.5)}/>')
    if kind == "stopwatch":
        return (f'<circle cx="0" cy="3" r="16" {line(4)}/><path d="M0,3 V-6 M-5,-18 H5 M0,-18 V-13" {line(4)}/>')
    raise ValueError(kind)


def at(x, y, inner, scale=1.0):
    s = f" scale({scale})" if scale != 1 else ""
    return f'<g transform="translate({x},{y}){s}">{inner}</g>'


# ---- text buttons (drawn into bitmaps: button_mc first, then pressed_mc, then the text) ---------
def text_button(name, colours, w, h, caption):
    d = grad("up", colours[0], colours[1]) + grad("down", colours[1], colours[2])
    r = h / 2 - 4
    svg = (f'<g id="button_mc">{body(4, 2, w, h, r, "up")}</g>'
           f'<g id="pressed_mc">{body(4, 2, w, h, r, "down", pressed=True)}</g>'
           + label("text", 4 + w / 2, 2 + h / 2 + 10, 28, WHITE, caption, w - 24))
    write(name, doc(w + 8, h + 12, svg, d))


def row_card(gid, w, h, pressed):
    return body(4, 2, w, h, 18, gid, pressed=pressed, stroke=PRESSED_CARD[2] if pressed else CARD[2])


def word_list_butt():
    w, h = 408, 66
    d = grad("card", CARD[0], CARD[1]) + grad("hot", PRESSED_CARD[0], PRESSED_CARD[1])
    chevron = at(w - 18, h / 2 + 2, icon("next", MUTED), 0.55)

    def look(gid, pressed):
        return (row_card(gid, w, h, pressed) + chevron
                + label("title", 22, 32, 25, INK, "Title", w - 64, "start")
                + label("addy", 22, 58, 18, MUTED if not pressed else BLUE[2], "Second line", w - 64, "start", bold=False))
    svg = f'<g id="button_mc">{look("card", False)}</g><g id="pressed_mc">{look("hot", True)}</g>'
    write("WordListButt", doc(w + 8, h + 12, svg, d))


def timer_butt():
    w, h = 408, 66
    d = grad("card", CARD[0], CARD[1]) + grad("hot", PRESSED_CARD[0], PRESSED_CARD[1])

    def look(gid, pressed):
        return (row_card(gid, w, h, pressed) + at(38, h / 2 + 2, icon("stopwatch", BLUE[1]), 0.7)
                + label("title", 66, 44, 25, INK, "Stopwatch", w - 200, "start"))
    svg = f'<g id="button_mc">{look("card", False)}</g><g id="pressed_mc">{look("hot", True)}</g>'
    write("TimerButt", doc(w + 8, h + 12, svg, d))


# ---- list chooser: flat rows 446 x 60 from (0, 0), the divider drawn upward from its origin -----
ROW_W, ROW_H = 446, 60


def settings_text():
    d = grad("tick", GREEN[0], GREEN[1])
    choice = ('<g id="choice" transform="translate(38,30)">'
              f'<circle r="14" fill="#fff" stroke="{CARD[2]}" stroke-width="2.5"/>'
              '<g id="selected_mc"><circle r="12.5" fill="url(#tick)"/>'
              '<path d="M-6,0 L-1.5,5 L6.5,-5" fill="none" stroke="#fff" stroke-width="3.6" stroke-linecap="round" stroke-linejoin="round"/></g></g>')
    svg = (f'<g id="button_mc"><rect x="0" y="0" width="{ROW_W}" height="{ROW_H}" fill="#ffffff"/></g>'
           f'<g id="pressed_mc"><rect x="0" y="0" width="{ROW_W}" height="{ROW_H}" fill="{PRESSED_CARD[0]}"/>'
           f'<rect x="0" y="0" width="6" height="{ROW_H}" fill="{BLUE[1]}"/></g>'
           + label("tex", 68, 39, 24, INK, "Entry", ROW_W - 84, "start", bold=False) + choice)
    write("SettingsText", doc(ROW_W, ROW_H, svg, d))
    write("Trenner", doc(ROW_W, 2, f'<rect x="14" y="-1.5" width="{ROW_W - 28}" height="1.5" fill="{CARD[2]}"/>',
                         vb=f"0 -2 {ROW_W} 2"))


def panel_defs():
    return grad("panel", "#ffffff", "#eef4f9") + grad("head", BLUE[0], BLUE[1])


def panel_frame(x0, y0, w, h):
    """A plain dialog panel from (x0, y0) with its shadow."""
    return (f'<rect x="{x0}" y="{y0 + 6}" width="{w}" height="{h}" rx="26" fill="#000" opacity="0.30" filter="url(#soft)"/>'
            f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" rx="26" fill="url(#panel)" stroke="{CARD[2]}" stroke-width="2"/>')


def panel(x0, y0, w, h, head):
    """A dialog panel from (x0, y0) with a blue head band `head` high."""
    return panel_frame(x0, y0, w, h) + head_band(x0, y0, w, head)


def head_band(x0, y0, w, head):
    return (f'<path d="M{x0},{y0 + head} V{y0 + 26} a26,26 0 0 1 26,-26 H{x0 + w - 26} a26,26 0 0 1 26,26 V{y0 + head} Z" '
            f'fill="url(#head)"/><rect x="{x0 + 6}" y="{y0 + 5}" width="{w - 12}" height="{head * 0.4:.1f}" rx="20" '
            'fill="#fff" opacity="0.18"/>')


def general_selection():
    """The chooser, origin at the top centre; the frame clip is stretched to the dialog height,
    so it holds only the plain panel and the head band lies apart."""
    d = panel_defs()
    W, H, HEAD = ROW_W, 480, 72
    frame = panel_frame(0, 0, W, H)
    svg = (f'<g id="window_mc" transform="translate({-W / 2},0)">{frame}</g>'
           f'<g id="window2_mc" transform="translate({-W / 2},0)">{frame}</g>'
           f'<g id="head_mc" transform="translate({-W / 2},0)">{head_band(0, 0, W, HEAD)}</g>'
           f'<text id="title_txt" x="24" y="47" font-family="{FONT}" font-size="25" font-weight="bold" fill="{WHITE}" '
           'text-anchor="middle" data-width="336">Title</text>'
           f'<g id="back_mc" transform="translate({-W / 2 + 4},3) scale(0.78)"></g>'
           '<g id="cancel_mc" transform="translate(-101,0) scale(0.75)"></g>'
           '<g id="prev_mc" transform="translate(-200,0) scale(0.6)"></g>'
           '<g id="next_mc" transform="translate(100,0) scale(0.6)"></g>')
    write("GeneralSelection", doc(W + 20, H + 30, svg, d, vb=f"{-W / 2 - 10} -10 {W + 20} {H + 30}"))


def settings_screen():
    """The settings window, centred on its origin: 448 x 656. Rows and buttons are placeholders
    that the screen fills with its own buttons."""
    d = panel_defs()
    W, H = 448, 656
    x0, y0 = -W / 2, -H / 2
    win = f'<g id="win_mc">{panel(x0, y0, W, H, 80)}</g>'
    texts = (f'<text id="einstellungen_txt" x="24" y="{y0 + 52}" font-family="{FONT}" font-size="32" font-weight="bold" '
             f'fill="{WHITE}" text-anchor="middle" data-width="330">Settings</text>'
             f'<text id="spiel_txt" x="{x0 + 26}" y="{y0 + 110}" font-family="{FONT}" font-size="20" font-weight="bold" '
             f'fill="{MUTED}" data-width="380">Basics</text>'
             f'<text id="options_txt" x="{x0 + 26}" y="{y0 + 300}" font-family="{FONT}" font-size="20" font-weight="bold" '
             f'fill="{MUTED}" data-width="380">Advanced</text>')
    rows = ""
    for name, y in [("level_mc", 118), ("wordList_mc", 198), ("language_mc", 312), ("timer2_mc", 392),
                    ("letterCase_mc", 472), ("themes_mc", 552)]:
        rows += f'<g id="{name}" transform="translate({x0 + 16},{y0 + y})"></g>'
    rows += f'<g id="timer_mc" transform="translate(96,{y0 + 398}) scale(0.9)"></g>'
    rows += f'<g id="back_mc" transform="translate({x0 + 6},{y0 + 4}) scale(0.85)"></g>'
    write("Settings", doc(W + 20, H + 30, win + texts + rows, d, vb=f"{x0 - 10} {y0 - 10} {W + 20} {H + 30}"))


# ---- overlay buttons (the normal look stays; pressed_mc is faded in over it) --------------------
def round_overlay(name, colours, icon_kind, icon_colour, pressed_icon_colour, r=36, extra="", pressed=None):
    pressed = pressed or colours
    d = grad("up", colours[0], colours[1]) + grad("down", pressed[1], pressed[2])
    cx = cy = r + 4
    svg = (disc(cx, cy, r, "up", stroke=CARD[2] if colours == CARD else None) + at(cx, cy, icon(icon_kind, icon_colour), r / 36)
           + f'<g id="pressed_mc">{disc(cx, cy, r, "down", pressed=True)}{at(cx, cy + 2, icon(icon_kind, pressed_icon_colour), r / 36)}</g>'
           + extra)
    write(name, doc(2 * r + 8, 2 * r + 12 + (30 if extra else 0), svg, d))


def exclamation_badge(cx, cy):
    """A red badge with "!" that the information button shows while a challenge waits."""
    return (f'<g id="exclamation_mc" transform="translate({cx},{cy})">'
            f'<circle r="12" fill="{RED[1]}" stroke="{WHITE}" stroke-width="2.5"/>'
            f'<text x="0" y="6" font-family="{FONT}" font-size="17" font-weight="bold" fill="{WHITE}" '
            f'text-anchor="middle">!</text></g>')


def language_labels(cx, y, words):
    codes = ["en", "de", "es", "fr", "it", "pt", "ru"]
    hidden = ' style="display:none"'
    return "".join(
        f'<g id="{c}_mc"{"" if c == "en" else hidden}>'
        f'<text x="{cx}" y="{y}" font-family="{FONT}" font-size="16" font-weight="bold" fill="{INK}" '
        f'text-anchor="middle">{wd}</text></g>'
        for c, wd in zip(codes, words))


def tile(name, icon_kind, colour, normal_id="buttons_mc"):
    s = 128
    d = grad("card", CARD[0], CARD[1]) + grad("hot", colour[0], colour[1])
    svg = (f'<g id="{normal_id}">{body(4, 2, s, s, 28, "card", stroke=CARD[2])}{at(4 + s / 2, 2 + s / 2, icon(icon_kind, colour[1]), 1.5)}</g>'
           f'<g id="pressed_mc">{body(4, 2, s, s, 28, "hot", pressed=True)}{at(4 + s / 2, 4 + s / 2, icon(icon_kind, WHITE), 1.5)}</g>')
    write(name, doc(s + 8, s + 12, svg, d))


# ---- icon button with eight icons and a cross --------------------------------------------------
def new_button():
    s = 112
    d = (grad("card", CARD[0], CARD[1]) + grad("blue", "#dff0ff", "#b9dcfa") + grad("down", BLUE[1], BLUE[2]))
    kinds = ["prev", "next", "local", "global", "social", "users", "cancel", "last"]
    frames = "".join(f'<g id="frame{i + 1}">{icon(k, BLUE[2])}</g>' for i, k in enumerate(kinds))
    cross = ('<g id="canc_mc" transform="translate(20,20)"><circle r="13" fill="#e0463a" stroke="#fff" stroke-width="3"/>'
             '<path d="M-5,-5 L5,5 M5,-5 L-5,5" stroke="#fff" stroke-width="3.5" stroke-linecap="round"/></g>')
    svg = (f'<g id="frame1">{body(4, 2, s, s, 26, "card", stroke=CARD[2])}</g>'
           f'<g id="frame2">{body(4, 2, s, s, 26, "blue", stroke=BLUE[1])}</g>'
           f'<g id="pressed_mc">{body(4, 2, s, s, 26, "down", pressed=True)}</g>'
           f'<g id="icon_mc" transform="translate({4 + s / 2},{2 + s / 2}) scale(1.4)">{frames}{cross}</g>')
    write("NewButton", doc(s + 8, s + 12, svg, d))


def alt_button():
    # Drawn at 4/3 of its size on the screen: the dialog places it at 0.75, so the status line
    # under it gets more room per line for its long messages. The button centres that line 67
    # right of the middle of its width measured from its origin: the look starts 134 in.
    w, h, x = 507, 112, 134
    room = f'<rect x="{x + 4}" y="{h + 12}" width="{w}" height="18" opacity="0"/>'
    d = grad("up", BLUE[0], BLUE[1]) + grad("down", BLUE[1], BLUE[2])
    svg = (f'<g id="unpressed_mc">{body(x + 4, 2, w, h, h / 2 - 4, "up")}{room}'
           f'{at(x + 4 + w / 2, 2 + h / 2, icon("social_login", WHITE), 1.47)}</g>'
           f'<g id="pressed_mc">{body(x + 4, 2, w, h, h / 2 - 4, "down", pressed=True)}{room}'
           f'{at(x + 4 + w / 2, 4 + h / 2, icon("social_login", "#e4f2ff"), 1.47)}</g>')
    write("AltButton", doc(x + w + 8, h + 32, svg, d))


# ---- switch, language clip ---------------------------------------------------------------------
def slider():
    w, h = 104, 54
    d = grad("off", "#d5dde5", "#b8c4cf") + grad("on", GREEN[0], GREEN[1]) + grad("knob", "#ffffff", "#e8eef4")

    def look(gid, on):
        kx = w - h / 2 + 4 if on else h / 2 + 4
        return (body(4, 2, w, h, h / 2, gid)
                + f'<circle cx="{kx}" cy="{2 + h / 2 + 2}" r="{h / 2 - 5}" fill="#000" opacity="0.25" filter="url(#softer)"/>'
                + f'<circle cx="{kx}" cy="{2 + h / 2}" r="{h / 2 - 5}" fill="url(#knob)"/>')
    svg = f'<g id="switchOff">{look("off", False)}</g><g id="switchOn" style="display:none">{look("on", True)}</g>'
    write("Slider", doc(w + 8, h + 12, svg, d))


def language_set():
    codes = [("EN", "#2f86d6"), ("DE", "#3a3a3a"), ("ES", "#d9412b"), ("FR", "#2456a6"), ("IT", "#2f9a4a"),
             ("PT", "#1f7a3a"), ("RU", "#2a5bb8")]
    d = grad("card", CARD[0], CARD[1])
    frames = "".join(
        f'<g id="frame{i + 1}"><rect x="12" y="12" width="40" height="30" rx="6" fill="{c}"/>'
        f'<text x="84" y="37" font-family="{FONT}" font-size="22" font-weight="bold" fill="{INK}" text-anchor="middle">{code}</text></g>'
        for i, (code, c) in enumerate(codes))
    svg = body(4, 2, 112, 50, 14, "card", stroke=CARD[2]) + frames
    write("LanguageSet", doc(120, 62, svg, d))


# ---- audio dialog: art drawn from x -230 to 230, y 0 down --------------------------------------
def audio_dialog():
    d = panel_defs()
    W, H = 452, 336
    x0 = -W / 2
    panel = (f'<rect x="{x0}" y="10" width="{W}" height="{H}" rx="28" fill="#000" opacity="0.30" filter="url(#soft)"/>'
             f'<rect x="{x0}" y="4" width="{W}" height="{H}" rx="28" fill="url(#panel)" stroke="{CARD[2]}" stroke-width="2"/>'
             f'<path d="M{x0},92 V32 a28,28 0 0 1 28,-28 H{-x0 - 28} a28,28 0 0 1 28,28 V92 Z" fill="url(#head)"/>'
             f'<rect x="{x0 + 6}" y="9" width="{W - 12}" height="34" rx="22" fill="#fff" opacity="0.18"/>'
             f'<path d="M{x0 + 24},212 H{-x0 - 24}" stroke="{CARD[2]}" stroke-width="2" stroke-linecap="round"/>')
    icons = at(190, 166, icon("note", BLUE[1]), 0.9) + at(190, 278, icon("speaker", BLUE[1]), 0.9)
    texts = (f'<text id="title_txt" x="22" y="62" font-family="{FONT}" font-size="34" font-weight="bold" fill="{WHITE}" '
             f'text-anchor="middle" data-width="260">Audio</text>'
             f'<text id="audio_txt" x="-204" y="140" font-family="{FONT}" font-size="24" font-weight="bold" fill="{INK}" data-width="360">Music</text>'
             f'<text id="sound_txt" x="-204" y="252" font-family="{FONT}" font-size="24" font-weight="bold" fill="{INK}" data-width="360">Sound Effects</text>')
    back = '<g id="back_mc" transform="translate(-216,10)"></g>'
    write("AudioDialog", doc(W + 20, H + 30, panel + icons + texts + back, d, vb=f"{x0 - 10} 0 {W + 20} {H + 30}"))


def slider_parts():
    d = grad("groove", "#c9d5e0", "#e6edf3") + grad("fill", BLUE[0], BLUE[1])
    track = (f'<rect x="-4" y="2" width="477" height="20" rx="10" fill="url(#groove)" stroke="#b4c3d1" stroke-width="1.5"/>'
             f'<rect x="-2" y="3" width="473" height="6" rx="3" fill="#000" opacity="0.08"/>')
    write("audiodialogslideback", doc(482, 26, track, d, vb="-5 0 482 26"))
    dk = grad("knob", "#ffffff", "#dfe8f1") + grad("dot", BLUE[0], BLUE[1])
    knob = ('<circle cx="16" cy="19" r="16" fill="#000" opacity="0.3" filter="url(#softer)"/>'
            f'<circle cx="16" cy="16" r="16" fill="url(#knob)" stroke="#b4c3d1" stroke-width="1.5"/>'
            '<circle cx="16" cy="16" r="7" fill="url(#dot)"/>')
    write("audiodialogknob", doc(36, 38, knob, dk))


# ---- classic widgets: skins drawn from (0, 0), stretched by the code to their width -----------------
def classic_widgets():
    def skin(name, fill, stroke, w=200, h=26, r=4, visible=True, extra=""):
        hide = "" if visible else ' style="display:none"'
        # The stroke lies inside the skin's box, so cells stack at exactly their height.
        return (f'<g id="{name}"{hide}><rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" rx="{r}" fill="{fill}" '
                f'stroke="{stroke}" stroke-width="1"/>{extra}</g>')

    def field(tid, size, width, y):
        return (f'<text id="{tid}" data-field="true" x="2" y="{y}" font-family="{FONT}" font-size="{size}" '
                f'fill="{INK}" data-width="{width}">Test</text>')

    cells = (skin("_up_mc", "#ffffff", CARD[2]) + skin("_over_mc", PRESSED_CARD[0], PRESSED_CARD[2])
             + skin("_down_mc", PRESSED_CARD[1], BLUE[1]) + skin("_selected_mc", "#bfe0fb", BLUE[1])
             + field("_tex", 15, 196, 18))
    write("CellBasis", doc(200, 26, cells))

    d = ('<linearGradient id="fadeUp" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#000" stop-opacity="0"/>'
         '<stop offset="1" stop-color="#000" stop-opacity="1"/></linearGradient>'
         '<linearGradient id="fadeDown" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#000" stop-opacity="1"/>'
         '<stop offset="1" stop-color="#000" stop-opacity="0"/></linearGradient>')
    faders = ('<g id="_faderUp_mc"><rect x="0" y="0" width="100" height="10" fill="url(#fadeUp)"/></g>'
              '<g id="_faderDown_mc"><rect x="0" y="0" width="100" height="10" fill="url(#fadeDown)"/></g>')
    write("CellWrapper", doc(100, 20, faders, d))

    arrow = f'<path d="M180,10 L186,17 L192,10" fill="none" stroke="{MUTED}" stroke-width="2.5" stroke-linecap="round"/>'
    combo = (skin("_up_mc", "#ffffff", CARD[2], h=28, extra=arrow)
             + skin("_over_mc", PRESSED_CARD[0], PRESSED_CARD[2], h=28, extra=arrow)
             + skin("_down_mc", PRESSED_CARD[1], BLUE[1], h=28, extra=arrow)
             + skin("_disabled_mc", "#eef1f4", "#d5dde5", h=28, extra=arrow.replace(MUTED, "#b8c4cf"))
             + field("_tex", 16, 172, 20))
    write("ComboBasis", doc(200, 28, combo))

    def radio(name, ring, dot, visible=False):
        hide = "" if visible else ' style="display:none"'
        inner = f'<circle cx="9" cy="9" r="4.5" fill="{dot}"/>' if dot else ""
        return (f'<g id="{name}"{hide}><circle cx="9" cy="9" r="8" fill="#ffffff" stroke="{ring}" stroke-width="2"/>'
                f'{inner}</g>')
    radios = (radio("up_mc", CARD[2], None, True) + radio("over_mc", BLUE[0], None) + radio("pressed_mc", BLUE[1], None)
              + radio("disabled_mc", "#cdd6df", None) + radio("selectedUp_mc", BLUE[1], BLUE[1])
              + radio("selectedOver_mc", BLUE[0], BLUE[0]) + radio("selectedPressed_mc", BLUE[2], BLUE[2])
              + radio("selectedDisabled_mc", "#cdd6df", "#c9d5e0")
              + f'<text id="tex_txt" x="25" y="14" font-family="{FONT}" font-size="15" fill="{INK}">Label</text>')
    write("RadioButtonBasis", doc(120, 20, radios))

    dg = grad("track", "#e6edf3", "#d5dde5") + grad("thumbFill", BLUE[0], BLUE[1])
    bar = ('<g id="_scrollTrack_mc"><rect x="0" y="0" width="14" height="100" rx="7" fill="url(#track)" '
           f'stroke="{CARD[2]}" stroke-width="1"/></g>'
           '<g id="_scrollThumb_mc" transform="translate(1,0)"><rect x="0" y="0" width="12" height="100" rx="6" '
           'fill="url(#thumbFill)"/></g>'
           '<g id="_thumbAddy_mc" transform="translate(3,46)"><path d="M0,1 H8 M0,4 H8 M0,7 H8" stroke="#ffffff" '
           'stroke-width="1.2" opacity="0.8"/></g>')
    write("VerticalScrollbar", doc(16, 100, bar, dg))


def main():
    text_button("SubmitButton", GREEN, 250, 78, "OK")
    text_button("TimeOverPlayAgain", ORANGE, 260, 80, "Play")
    text_button("PreNext", BLUE, 170, 70, "Next")
    word_list_butt()
    timer_butt()
    settings_text()
    general_selection()
    settings_screen()
    round_overlay("BackButton", BLUE, "back", WHITE, "#e4f2ff")
    for name, kind in [("ContextMenuHelp", "help"), ("ContextMenuHighscore", "trophy"), ("ContextMenuNewGame", "newgame"),
                       ("ContextMenuPause", "pause"), ("ContextMenuSettings", "gear")]:
        tile(name, kind, BLUE)
    tile("ContextClear", "trash", RED)
    round_overlay("FacebookLight", CARD, "share", BLUE[1], WHITE, r=34, pressed=BLUE)
    round_overlay("FacebookLDark", NAVY, "share", WHITE, "#cfe6fb", r=34)
    round_overlay("TwitterLight", CARD, "bubble", BLUE[1], WHITE, r=34, pressed=BLUE)
    round_overlay("TwitterDark", NAVY, "bubble", WHITE, "#cfe6fb", r=34)
    round_overlay("InfoLight", CARD, "info", BLUE[1], WHITE, r=34, pressed=BLUE,
                  extra=language_labels(38, 100, ["Info", "Info", "Info", "Info", "Info", "Info", "Инфо"])
                  + exclamation_badge(66, 12))
    round_overlay("RedCrossLight", CARD, "heart", RED[1], WHITE, r=34, pressed=RED,
                  extra=language_labels(38, 100, ["Donate", "Spenden", "Donar", "Don", "Dona", "Doar", "Помощь"]))
    new_button()
    alt_button()
    slider()
    language_set()
    audio_dialog()
    slider_parts()
    classic_widgets()


if __name__ == "__main__":
    import argparse
    argparse.ArgumentParser(description="Writes the interface kit's art under assets/art/ui/.").parse_args()
    main()
