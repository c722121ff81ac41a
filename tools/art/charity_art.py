#!/usr/bin/env python3
"""Writes the charity screen's art as SVG symbols under assets/art/donation/: the screen with one
frame per screen class (its background, thermometer and close button placed per frame), and the
poem's close mark.

The files are ordinary SVG and may be edited by hand; run this again only to restyle them all.
"""
import argparse
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "art", "donation")

# frame number, suffix of the named children, design height, thermometer y, close button y
FRAMES = [
    (1, "", 960, 712, 800),
    (2, "2", 1136, 800, 930),
    (3, "3", 1067, 742, 866),
]
BAR_W, BAR_H = 520, 44


def background(h):
    cross = (f'<g transform="translate(320,{h / 2:.0f})" fill="#ffffff" fill-opacity="0.05">'
             '<rect x="-70" y="-230" width="140" height="460" rx="18"/>'
             '<rect x="-230" y="-70" width="460" height="140" rx="18"/></g>')
    return (f'<rect width="640" height="{h}" fill="url(#bg)"/>{cross}'
            f'<rect x="16" y="16" width="608" height="{h - 32}" rx="30" fill="none" stroke="#ffffff" '
            f'stroke-opacity="0.28" stroke-width="3"/>')


def thermometer(suffix, y):
    ticks = "".join(f'<rect x="{BAR_W * f - 1.5:.1f}" y="{BAR_H + 14}" width="3" height="{12 if f in (0, 0.5, 1) else 7}" '
                    f'fill="#ffffff" fill-opacity="0.7"/>' for f in (0, 0.25, 0.5, 0.75, 1))
    return (f'<g id="thermometer_mc{suffix}" transform="translate(60,{y})">'
            f'<rect x="-9" y="-5" width="{BAR_W + 18}" height="{BAR_H + 18}" rx="{(BAR_H + 18) / 2}" fill="#000000" fill-opacity="0.3"/>'
            f'<rect x="-9" y="-9" width="{BAR_W + 18}" height="{BAR_H + 18}" rx="{(BAR_H + 18) / 2}" fill="#5a0c0c" '
            f'stroke="#ffffff" stroke-width="4"/>'
            f'<g id="line_mc"><rect width="{BAR_W}" height="{BAR_H}" rx="{BAR_H / 2}" fill="url(#bar)"/>'
            f'<rect x="10" y="5" width="{BAR_W - 20}" height="13" rx="6.5" fill="#ffffff" fill-opacity="0.35"/></g>'
            f'{ticks}</g>')


def close_button(suffix, y):
    def face(gid, disc, cross, dy, shadow):
        return (f'<g id="{gid}"><circle cx="48" cy="{52 + dy - shadow}" r="44" fill="#000000" fill-opacity="0.3"/>'
                f'<circle cx="48" cy="{48 + dy}" r="44" fill="{disc}" stroke="#ffffff" stroke-width="4"/>'
                f'<path d="M30,{30 + dy} L66,{66 + dy} M66,{30 + dy} L30,{66 + dy}" stroke="{cross}" stroke-width="11" '
                f'stroke-linecap="round"/></g>')
    return (f'<g id="close_mc{suffix}" transform="translate(272,{y})">'
            + face("unpressed_mc", "#ffffff", "#c62828", 0, 0)
            + face("pressed_mc", "#c62828", "#ffffff", 2, 2) + '</g>')


def donation_screen():
    frames = "".join(f'<g id="frame{n}">{background(h)}{thermometer(s, ty)}{close_button(s, cy)}</g>'
                     for n, s, h, ty, cy in FRAMES)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="640" height="1136" viewBox="0 0 640 1136">\n'
            '<!-- The charity screen: one frame per screen class (1: 960, 2: 1136, 3: 1067), each with its\n'
            '     own thermometer and close button. Title, body and percentage are drawn by the game. -->\n'
            '<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#d32f2f"/>'
            '<stop offset="1" stop-color="#6d1010"/></linearGradient>'
            '<linearGradient id="bar" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffe082"/>'
            '<stop offset="1" stop-color="#ff8f00"/></linearGradient></defs>\n'
            f'{frames}\n</svg>\n')


def xclip():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="90" height="90" viewBox="0 0 90 90">\n'
            '<!-- The poem\'s close mark; its origin is its top-left corner. -->\n'
            '<rect width="90" height="90" fill="#000000" fill-opacity="0.01"/>'
            '<path d="M28,28 L62,62 M62,28 L28,62" stroke="#000000" stroke-opacity="0.35" stroke-width="9" '
            'stroke-linecap="round" transform="translate(1.5,2)"/>'
            '<path d="M28,28 L62,62 M62,28 L28,62" stroke="#eeeeee" stroke-width="7" stroke-linecap="round"/>\n</svg>\n')


def write(name, svg):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(svg)


def main():
    write("DonationScreen", donation_screen())
    write("xclip", xclip())


if __name__ == "__main__":
    argparse.ArgumentParser(description="Writes the charity and poem art.").parse_args()
    main()
