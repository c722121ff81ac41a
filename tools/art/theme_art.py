#!/usr/bin/env python3
"""Writes the theme art (backgrounds and tool-bar buttons) as SVG symbols under assets/art/themes/.

Positions come from the theme classes themselves, so the art always frames the grid, the word
list and the tool bar where the game puts them. Run it after changing a theme's layout.
"""
import os
import re
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
THEMES = os.path.join(ROOT, "src", "games", "lexmoor", "themes")
OUT = os.path.join(ROOT, "assets", "art", "themes")
HEIGHTS = [1136, 960, 1067]
ROWS = [10, 9, 10]

# colours: sky top, sky bottom, grid panel, panel alpha, list panel, accent, accent2, button, icon
PALETTE = {
    "OktoberfestEN": ("#6fb7ea", "#e9f4fb", "#f6e6c3", 0.92, "#f6e6c3", "#1f6fb5", "#8a5a2b", "#8a5a2b", "#fff3d6"),
    "CoralEN": ("#0a4d7a", "#06233d", "#06304f", 0.55, "#06304f", "#ff7f66", "#ffb347", "#0f6e8c", "#ffffff"),
    "ChristmasEN": ("#7a1020", "#3b0810", "#4a0b14", 0.70, "#4a0b14", "#2f7d3b", "#f2c14e", "#2f7d3b", "#fff1dc"),
    "JungleEN": ("#5c9e3f", "#1f4d1a", "#efe4ba", 0.90, "#efe4ba", "#2e7d32", "#7cb342", "#6b4a2b", "#f5e9c9"),
    "WinterEN": ("#bfe3f7", "#ffffff", "#ffffff", 0.80, "#ffffff", "#8cc4e6", "#e3f2fb", "#3e7489", "#ffffff"),
    "MayaEN": ("#e8b86b", "#b07a3a", "#efe0bd", 0.92, "#efe0bd", "#7d5a35", "#4f8a3c", "#7d5a35", "#f3e3bf"),
    "SpaceEN": ("#0b0a2a", "#000000", "#0e1a3a", 0.70, "#0e1a3a", "#6a5acd", "#ff9e57", "#24306b", "#cfe6ff"),
    "SoccerEN": ("#2f8f3a", "#236e2c", "#1b5e24", 0.55, "#1b5e24", "#ffffff", "#3aa446", "#0b114a", "#ffffff"),
    "HockeyEN": ("#eef6fb", "#d8ecf7", "#ffffff", 0.85, "#ffffff", "#c8102e", "#1d4f91", "#1d4f91", "#ffffff"),
    "SchoolEN": ("#2f4f3a", "#263f2f", "#2f4f3a", 0.0, "#2f4f3a", "#8b5a2b", "#e9e2c8", "#8b5a2b", "#f5f0e1"),
    "PoolEN": ("#29a7d8", "#0f6fa8", "#0b5e8f", 0.45, "#0b5e8f", "#ffffff", "#e53935", "#0b5e8f", "#ffffff"),
    "PirateEN": ("#e9d3a0", "#d9bd80", "#f2e2b8", 0.60, "#f2e2b8", "#7a4b1f", "#a0522d", "#7a4b1f", "#f6e7c3"),
    "BeachEN": ("#7cc8f0", "#f3d9a4", "#fbf0d2", 0.88, "#fbf0d2", "#f5b041", "#2e8b57", "#d9822b", "#ffffff"),
}


def read_themes():
    themes = {}
    for name in PALETTE:
        text = open(os.path.join(THEMES, name + ".cpp"), encoding="utf-8").read()
        layouts = re.findall(r"\{\{([-0-9., ]+)\},\s*\{([^}]*)\}", text)
        flattens = re.search(r'"[A-Za-z0-9]+", (true|false),', text).group(1) == "true"
        classes = []
        for numbers, art in layouts:
            n = [float(v) for v in numbers.split(",")]
            names = [a.strip().strip('"') for a in art.split(",")]
            classes.append((n, names))
        themes[name] = (classes, flattens)
    return themes


def grid_rect(n, rows):
    x, y, cw, ch = n[0], n[1], n[2], n[3]
    return x, y, cw * 10, ch * rows


def panel(x, y, w, h, fill, alpha, radius=18, stroke=None):
    s = f' stroke="{stroke}" stroke-width="3"' if stroke else ""
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{radius}" fill="{fill}" fill-opacity="{alpha}"{s}/>'


def motifs(theme, W, H, pal, n, rows):
    gx, gy, gw, gh = grid_rect(n, rows)
    acc, acc2 = pal[5], pal[6]
    out = []
    if theme == "OktoberfestEN":
        for i in range(0, W, 40):
            for j, yy in enumerate(range(0, int(gy) - 30, 40)):
                fill = acc if (i // 40 + j) % 2 == 0 else "#ffffff"
                out.append(f'<path d="M{i},{yy+20} L{i+20},{yy} L{i+40},{yy+20} L{i+20},{yy+40} Z" fill="{fill}" opacity="0.85"/>')
        out.append(f'<rect x="0" y="{H-120}" width="{W}" height="120" fill="{acc2}"/>')
        for k in range(8):
            out.append(f'<rect x="0" y="{H-120+k*15}" width="{W}" height="2" fill="#5d3a1a" opacity="0.5"/>')
    elif theme == "CoralEN":
        for k, (cx, r) in enumerate([(60, 14), (180, 9), (420, 12), (560, 8), (300, 6)]):
            out.append(f'<circle cx="{cx}" cy="{60+k*25}" r="{r}" fill="none" stroke="#bfe9ff" stroke-width="2" opacity="0.6"/>')
        for cx in (40, 140, 500, 600):
            out.append(f'<path d="M{cx},{H} C{cx-30},{H-80} {cx+10},{H-120} {cx-10},{H-170} M{cx},{H} C{cx+20},{H-70} {cx+40},{H-110} {cx+30},{H-150}" stroke="{acc}" stroke-width="10" fill="none" stroke-linecap="round" opacity="0.8"/>')
        out.append(f'<path d="M0,{H-40} Q160,{H-70} 320,{H-45} T640,{H-50} L640,{H} L0,{H} Z" fill="#e9d39b" opacity="0.9"/>')
    elif theme == "ChristmasEN":
        for k in range(40):
            x = (k * 97) % W
            y = (k * 53) % int(gy - 20)
            out.append(f'<circle cx="{x}" cy="{y+10}" r="{2 + k % 3}" fill="#ffffff" opacity="0.8"/>')
        for cx in (70, 570):
            out.append(f'<path d="M{cx},{gy-130} L{cx-45},{gy-20} L{cx+45},{gy-20} Z" fill="{acc}"/><rect x="{cx-8}" y="{gy-20}" width="16" height="18" fill="#5d3a1a"/>')
            out.append(f'<circle cx="{cx}" cy="{gy-135}" r="8" fill="{acc2}"/>')
        out.append(f'<path d="M0,{H-60} Q320,{H-110} 640,{H-60} L640,{H} L0,{H} Z" fill="#ffffff" opacity="0.9"/>')
    elif theme == "JungleEN":
        for cx, cy, rot in [(0, 40, 30), (640, 60, 150), (30, gy - 40, 10), (610, gy - 30, 170), (0, H - 60, -20), (640, H - 40, 200)]:
            out.append(f'<g transform="translate({cx},{cy}) rotate({rot})"><path d="M0,0 C40,-40 120,-30 160,0 C120,30 40,40 0,0 Z" fill="{acc}"/><path d="M0,0 L150,0" stroke="#1b5e20" stroke-width="3"/></g>')
        out.append(f'<path d="M0,{H} Q160,{H-90} 320,{H-40} T640,{H-70} L640,{H} Z" fill="#1b5e20" opacity="0.8"/>')
    elif theme == "WinterEN":
        out.append(f'<path d="M0,{gy-40} Q200,{gy-120} 380,{gy-60} T640,{gy-90} L640,{H} L0,{H} Z" fill="#e8f4fb"/>')
        for k in range(30):
            x = (k * 131) % W
            y = (k * 71) % int(gy - 40)
            out.append(f'<g transform="translate({x},{y+15})" stroke="{acc}" stroke-width="2"><path d="M-7,0 L7,0 M0,-7 L0,7 M-5,-5 L5,5 M5,-5 L-5,5"/></g>')
    elif theme == "MayaEN":
        for step in range(6):
            w = 360 - step * 55
            out.append(f'<rect x="{320-w/2}" y="{gy-30-step*22}" width="{w}" height="22" fill="{acc}" opacity="{0.55+step*0.07:.2f}"/>')
        for i in range(0, W, 32):
            out.append(f'<path d="M{i},{H-30} h16 v-16 h16" stroke="{acc}" stroke-width="5" fill="none"/>')
        out.append(f'<rect x="0" y="{H-30}" width="{W}" height="30" fill="{acc}"/>')
    elif theme == "SpaceEN":
        for k in range(70):
            x = (k * 89) % W
            y = (k * 137) % H
            out.append(f'<circle cx="{x}" cy="{y}" r="{1 + k % 2}" fill="#ffffff" opacity="{0.4 + (k % 5) * 0.12:.2f}"/>')
        out.append(f'<circle cx="540" cy="{gy*0.45:.0f}" r="48" fill="{acc2}"/><ellipse cx="540" cy="{gy*0.45:.0f}" rx="80" ry="14" fill="none" stroke="#ffd7a8" stroke-width="5"/>')
        out.append(f'<circle cx="90" cy="{gy*0.35:.0f}" r="22" fill="{acc}"/>')
    elif theme == "SoccerEN":
        for k in range(0, H, 80):
            out.append(f'<rect x="0" y="{k}" width="{W}" height="40" fill="#ffffff" opacity="0.06"/>')
        out.append(f'<circle cx="320" cy="{gy+gh/2:.0f}" r="120" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.35"/>')
        out.append(f'<rect x="10" y="10" width="620" height="{H-20}" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.5"/>')
    elif theme == "HockeyEN":
        out.append(f'<rect x="0" y="{gy+gh/2-3:.0f}" width="{W}" height="6" fill="{acc}" opacity="0.5"/>')
        out.append(f'<circle cx="320" cy="{gy+gh/2:.0f}" r="90" fill="none" stroke="{acc2}" stroke-width="4" opacity="0.35"/>')
        out.append(f'<rect x="0" y="{gy-30}" width="{W}" height="5" fill="{acc2}" opacity="0.5"/><rect x="0" y="{gy+gh+25:.0f}" width="{W}" height="5" fill="{acc2}" opacity="0.5"/>')
    elif theme == "SchoolEN":
        for k in range(6):
            out.append(f'<path d="M{60+k*95},{40+k*9} q20,-8 40,0" stroke="#ffffff" stroke-width="2" fill="none" opacity="0.25"/>')
        out.append(f'<text x="320" y="{gy-40:.0f}" font-family="FreeSerif" font-size="44" fill="#ffffff" fill-opacity="0.35" text-anchor="middle">a b c</text>')
    elif theme == "PoolEN":
        for k in range(0, H, 36):
            out.append(f'<path d="M0,{k} Q80,{k-10} 160,{k} T320,{k} T480,{k} T640,{k}" stroke="#bdf0ff" stroke-width="3" fill="none" opacity="0.35"/>')
        for k in range(0, W, 50):
            out.append(f'<rect x="{k}" y="0" width="2" height="{H}" fill="#0a4f78" opacity="0.15"/>')
    elif theme == "PirateEN":
        out.append(f'<g opacity="0.25" stroke="#7a4b1f" fill="none" stroke-width="3"><circle cx="320" cy="{gy*0.5:.0f}" r="60"/><path d="M320,{gy*0.5-75:.0f} L320,{gy*0.5+75:.0f} M245,{gy*0.5:.0f} L395,{gy*0.5:.0f}"/></g>')
        for k in range(12):
            out.append(f'<circle cx="{(k*151)%W}" cy="{(k*211)%H}" r="{6+k%4*3}" fill="#b08850" opacity="0.15"/>')
    elif theme == "BeachEN":
        out.append(f'<rect x="0" y="{gy*0.6:.0f}" width="{W}" height="{gy*0.25:.0f}" fill="#2aa3d6" opacity="0.8"/>')
        out.append(f'<circle cx="560" cy="{gy*0.28:.0f}" r="40" fill="#ffd54f"/>')
        out.append(f'<rect x="0" y="{gy*0.85:.0f}" width="{W}" height="{H}" fill="#f3d9a4"/>')
    return out


def over_layer(theme, W, H, pal, n, rows):
    gx, gy, gw, gh = grid_rect(n, rows)
    acc, acc2 = pal[5], pal[6]
    if theme == "SoccerEN":
        post = "#ffffff"
        return [f'<g stroke="{post}" stroke-width="9" fill="none" stroke-linecap="round"><path d="M{gx-6},{gy+60} L{gx-6},{gy-14} L{gx+gw+6},{gy-14} L{gx+gw+6},{gy+60}"/></g>',
                f'<g stroke="#ffffff" stroke-width="1.5" opacity="0.55">' + "".join(f'<path d="M{gx-6+i*20},{gy-14} l-8,-28"/>' for i in range(int(gw / 20) + 2)) + '</g>']
    if theme == "HockeyEN":
        return [f'<rect x="0" y="{gy-22}" width="{W}" height="14" fill="{acc2}"/>', f'<rect x="0" y="{gy+gh+8:.0f}" width="{W}" height="14" fill="{acc2}"/>',
                f'<rect x="0" y="{gy-8}" width="6" height="{gh+16:.0f}" fill="{acc}"/>', f'<rect x="{W-6}" y="{gy-8}" width="6" height="{gh+16:.0f}" fill="{acc}"/>']
    if theme == "SchoolEN":
        wood = acc
        return [f'<path fill-rule="evenodd" fill="{wood}" d="M0,0 H{W} V{H} H0 Z M{gx-10},{gy-18} H{gx+gw+10} V{gy+gh+150:.0f} H{gx-10} Z"/>',
                f'<rect x="{gx-10}" y="{gy+gh+150:.0f}" width="{gw+20:.0f}" height="10" fill="#6d4520"/>',
                f'<rect x="{gx+40}" y="{gy+gh+144:.0f}" width="40" height="8" rx="3" fill="#ffffff"/>']
    if theme == "PoolEN":
        rope = "".join(f'<circle cx="{i}" cy="{gy-16}" r="6" fill="{acc2 if (i // 16) % 2 else "#ffffff"}"/>' for i in range(0, W, 16))
        rope2 = "".join(f'<circle cx="{i}" cy="{gy+gh+10:.0f}" r="6" fill="{acc2 if (i // 16) % 2 else "#ffffff"}"/>' for i in range(0, W, 16))
        return [rope, rope2]
    if theme == "PirateEN":
        return [f'<path d="M0,0 H{W} V{gy-20} Q{W*0.75},{gy-4} {W/2},{gy-18} T0,{gy-14} Z" fill="#a0522d" opacity="0.35"/>',
                f'<path d="M0,{H} H{W} V{H-50} Q{W*0.7},{H-70} {W/2},{H-52} T0,{H-60} Z" fill="#a0522d" opacity="0.35"/>',
                f'<rect x="0" y="0" width="{W}" height="{H}" fill="none" stroke="#7a4b1f" stroke-width="14" opacity="0.6"/>']
    if theme == "BeachEN":
        leaf = lambda x, y, r: f'<g transform="translate({x},{y}) rotate({r})"><path d="M0,0 C50,-30 130,-20 170,10 C120,0 50,10 0,0 Z" fill="{acc2}"/></g>'
        return [leaf(0, 10, 20), leaf(0, 30, 50), leaf(640, 20, 160), leaf(640, 40, 130)]
    return []


def background(theme, cls, H, rows, n, pal, flattens):
    W = 640
    gx, gy, gw, gh = grid_rect(n, rows)
    lx, lw, ly = n[4], n[5], n[7]
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
             f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{pal[0]}"/><stop offset="1" stop-color="{pal[1]}"/></linearGradient></defs>',
             '<g id="back_mc">', f'<rect width="{W}" height="{H}" fill="url(#sky)"/>']
    parts += motifs(theme, W, H, pal, n, rows)
    if pal[3] > 0:
        parts.append(panel(gx - 8, gy - 8, gw + 16, gh + 16, pal[2], pal[3]))
    parts.append(panel(lx - 12, ly - 8, lw + 24, 5 * 27 + 16, pal[4], max(pal[3], 0.35)))
    parts.append("</g>")
    if flattens:
        parts.append('<g id="over_mc">')
        parts += over_layer(theme, W, H, pal, n, rows)
        parts.append("</g>")
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def icon(kind, color):
    if kind == "newgame":
        return (f'<path d="M0,-22 A22,22 0 1,1 -21,6" fill="none" stroke="{color}" stroke-width="7" stroke-linecap="round"/>'
                f'<path d="M-30,-2 L-21,10 L-10,-2 Z" fill="{color}"/>')
    if kind == "hint":
        return (f'<circle cx="0" cy="-8" r="16" fill="{color}"/><rect x="-8" y="8" width="16" height="12" rx="3" fill="{color}"/>'
                f'<path d="M-6,24 h12" stroke="{color}" stroke-width="4" stroke-linecap="round"/>')
    return "".join(f'<rect x="-20" y="{y}" width="40" height="6" rx="3" fill="{color}"/>' for y in (-16, -3, 10))


def button(kind, pal):
    base, ink = pal[7], pal[8]
    w, h = 110, 90
    def look(dark):
        shade = "#000000"
        return (f'<rect x="4" y="{6 if dark else 4}" width="{w-8}" height="{h-10}" rx="22" fill="{base}"/>'
                + (f'<rect x="4" y="6" width="{w-8}" height="{h-10}" rx="22" fill="{shade}" opacity="0.28"/>' if dark else
                   f'<rect x="4" y="4" width="{w-8}" height="{(h-10)/2}" rx="22" fill="#ffffff" opacity="0.18"/>')
                + f'<g transform="translate({w/2},{h/2 + (2 if dark else 0)})">{icon(kind, ink)}</g>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<rect x="6" y="10" width="{w-8}" height="{h-10}" rx="22" fill="#000000" opacity="0.25"/>\n'
            f'<g id="frame1">{look(False)}</g>\n<g id="frame2">{look(True)}</g>\n</svg>\n')


def main():
    themes = read_themes()
    written = 0
    for theme, (classes, flattens) in themes.items():
        folder = os.path.join(OUT, theme.replace("EN", "").lower())
        os.makedirs(folder, exist_ok=True)
        pal = PALETTE[theme]
        for i, (n, names) in enumerate(classes):
            bg, newgame, hint, menu = names
            files = {bg: background(theme, i, HEIGHTS[i], ROWS[i], n, pal, flattens),
                     newgame: button("newgame", pal), hint: button("hint", pal), menu: button("menu", pal)}
            for name, text in files.items():
                with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
                    f.write(text)
                written += 1
    print(f"wrote {written} files", file=sys.stderr)


if __name__ == "__main__":
    main()
