#!/usr/bin/env python3
"""Writes the art of the end of a puzzle and of the high scores as SVG symbols: the results
window with its score and finish panel per interface language, the high-score dialog with a frame
per screen height, its row and own-entry banner (assets/art/screens/), and the 242 flag tiles
(assets/art/flags/), each told apart from its neighbours by pattern and colours.

The files are ordinary SVG and may be edited by hand; run this again only to restyle them all.
"""
import argparse
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCREENS = os.path.join(ROOT, "assets", "art", "screens")
FLAGS = os.path.join(ROOT, "assets", "art", "flags")

INK = "#4a3b28"
BROWN = "#5b4127"
ORANGE = "#e8892b"
CARD_DEFS = ('<linearGradient id="card" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fffaf0"/>'
             '<stop offset="1" stop-color="#f3e4c6"/></linearGradient>')

LANGUAGES = ["de", "en", "es", "it", "fr", "pt", "ru"]
# heading of the score panel, heading of the finish panel, label of the name field
RESULT_TEXTS = {
    "de": ("Super gemacht!", "Geschafft!", "Name:"),
    "en": ("Well done!", "Puzzle solved!", "Name:"),
    "es": ("¡Bien hecho!", "¡Resuelto!", "Nombre:"),
    "it": ("Ben fatto!", "Risolto!", "Nome:"),
    "fr": ("Bravo !", "Résolu !", "Nom :"),
    "pt": ("Muito bem!", "Resolvido!", "Nome:"),
    "ru": ("Отлично!", "Решено!", "Имя:"),
}


def text(tid, x, y, size, fill, content, anchor="middle", width=None, extra=""):
    w = f' data-width="{width}"' if width else ""
    return (f'<text id="{tid}" x="{x}" y="{y}" style="font-family:\'FreeSans\';font-size:{size}px;fill:{fill}" '
            f'text-anchor="{anchor}"{w}{extra}>{content}</text>')


def heading(content):
    return (f'<text id="title_txt" x="0" y="-150" style="font-family:\'Quillory\';font-size:38px;fill:{BROWN}" '
            f'text-anchor="middle" data-width="440">{content}</text>'
            f'<rect x="-150" y="-132" width="300" height="3" rx="1.5" fill="{ORANGE}" fill-opacity="0.5"/>')


def score_panel(lang):
    head, _, label = RESULT_TEXTS[lang]
    return (f'<g id="{lang}_bestFinish_mc">{heading(head)}'
            + text("time_txt", 0, -86, 28, INK, "83.4 seconds", width=440)
            + text("score_txt", 0, -34, 42, ORANGE, "16931 points", width=440, extra=' font-weight="bold"')
            + f'<rect x="-222" y="-6" width="444" height="64" rx="18" fill="{BROWN}"/>'
            + f'<rect x="-92" y="2" width="304" height="48" rx="12" fill="#ffffff" stroke="{ORANGE}" stroke-width="2"/>'
            + f'<text id="name_txt" x="-206" y="36" style="font-family:\'Arial\';font-size:28px;fill:#dddddd" '
              f'text-anchor="start">{label}</text>'
            + text("input_txt", -84, 35, 26, "#27384a", "", anchor="start", width=290,
                   extra=' data-type="input" data-maxchars="20"')
            + '<g id="play_mc" transform="translate(-214,88) scale(0.8)"/>'
            + '<g id="save_mc" transform="translate(8,88) scale(0.8)"/></g>')


def finish_panel(lang):
    _, head, _ = RESULT_TEXTS[lang]
    return (f'<g id="{lang}_hintFinish_mc">{heading(head)}'
            + text("time_txt", 0, -48, 30, INK, "83.4 seconds", width=440)
            + text("hint_txt", 0, 14, 26, INK, "Used 1 time", width=440)
            + '<g id="playAgain_mc" transform="translate(-129,80) scale(1.0)"/></g>')


def results_dialog():
    window = ('<g id="window_mc">'
              '<rect x="-232" y="-202" width="476" height="420" rx="36" fill="#000000" fill-opacity="0.28"/>'
              f'<rect x="-240" y="-210" width="476" height="420" rx="36" fill="url(#card)" stroke="{ORANGE}" stroke-width="5"/>'
              '<rect x="-226" y="-196" width="448" height="392" rx="28" fill="none" stroke="#ffffff" stroke-width="3" '
              'stroke-opacity="0.8"/></g>')
    panels = "".join(score_panel(lang) + finish_panel(lang) for lang in LANGUAGES)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="480" height="420" viewBox="-240 -210 480 420">\n'
            '<!-- The results window: a score panel (time, points, name, Play, Save) and a finish panel\n'
            '     (time, hints, Play Again) per interface language, centred on the origin. -->\n'
            f'<defs>{CARD_DEFS}</defs>\n{window}\n{panels}\n</svg>\n')


# The high-score dialog: frame 1 for the 960 and 1067 classes, frame 2 (names ending in "2") for
# the tall class. Design height, header top, list height.
HISCORE_FRAMES = [(1, "", 700, 470), (2, "2", 830, 565)]
ROW_W, ROW_H = 600, 56
ROW_SCALE = 0.769


def row_fields(colour, bold_colour):
    def col(x):
        return round(x * 1.0, 1)
    return (text("no_txt", col(40), 38, 24, bold_colour, "1", extra=' font-weight="bold"')
            + '<g id="flag" transform="translate(76,13)"/>'
            + text("name_txt", 134, 38, 24, colour, "Name", anchor="start", width=300)
            + text("score_txt", 430, 38, 24, bold_colour, "0", width=110, extra=' font-weight="bold"')
            + text("time_txt", 540, 38, 22, colour, "0s", width=100))


def hiscore_row():
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{ROW_W}" height="{ROW_H}" viewBox="0 0 {ROW_W} {ROW_H}">\n'
            '<!-- A row of the high-score list: stripe, place, flag, name, score and time. -->\n'
            f'<g id="greyLine_mc"><rect width="{ROW_W}" height="{ROW_H}" rx="10" fill="{ORANGE}" fill-opacity="0.13"/></g>\n'
            + row_fields(INK, BROWN) + '\n</svg>\n')


def hiscore_banner():
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{ROW_W}" height="{ROW_H}" viewBox="0 0 {ROW_W} {ROW_H}">\n'
            '<!-- The banner with the player\'s own entry over the list. -->\n'
            '<defs><linearGradient id="own" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffb14e"/>'
            '<stop offset="1" stop-color="#e8782b"/></linearGradient></defs>\n'
            f'<g id="banner_mc"><rect x="0" y="2" width="{ROW_W}" height="{ROW_H}" rx="12" fill="#000000" fill-opacity="0.25"/>'
            f'<rect width="{ROW_W}" height="{ROW_H}" rx="12" fill="url(#own)" stroke="#ffffff" stroke-width="3"/></g>\n'
            + row_fields("#ffffff", "#ffffff") + '\n</svg>\n')


def new_button(name, x, y):
    return f'<g id="{name}" transform="translate({x},{y}) scale(0.62)"/>'


def hiscore_frame(n, suffix, height, list_h):
    top = -height / 2
    header_h = 112
    list_top = top + 10 + header_h + 4
    buttons_y = list_top + list_h + 8
    w = 480
    card = (f'<rect x="{-w / 2 + 8}" y="{top + 8}" width="{w}" height="{height}" rx="36" fill="#000000" fill-opacity="0.28"/>'
            f'<rect x="{-w / 2}" y="{top}" width="{w}" height="{height}" rx="36" fill="url(#card)" stroke="{ORANGE}" stroke-width="5"/>'
            f'<rect x="{-w / 2 + 14}" y="{top + 14}" width="{w - 28}" height="{height - 28}" rx="28" fill="none" stroke="#ffffff" '
            'stroke-width="3" stroke-opacity="0.8"/>'
            f'<rect x="-231" y="{list_top}" width="462" height="{list_h}" rx="12" fill="#ffffff" fill-opacity="0.55"/>')
    s = ROW_SCALE
    content = (f'<g id="mycontent{suffix}" transform="translate(-230,{top + 10})">'
               f'<rect width="460" height="{header_h}" rx="14" fill="{ORANGE}" fill-opacity="0.0"/>'
               + text("title_txt", 230, 40, 34, BROWN, "High Scores", width=300, extra=' font-weight="bold"')
               + text("diffic_txt", 230, 70, 22, ORANGE, "Easy", width=300, extra=' font-weight="bold"')
               + f'<rect x="6" y="80" width="448" height="30" rx="8" fill="{BROWN}"/>'
               + text("spieler_txt", round(134 * s), 102, 19, "#ffffff", "Player", anchor="start", width=200)
               + text("score_txt", round(430 * s), 102, 19, "#ffffff", "Score", width=90)
               + text("zeit_txt", round(540 * s), 102, 19, "#ffffff", "Time", width=80) + '</g>')
    buttons = (new_button(f"prev_mc{suffix}", -232, buttons_y) + new_button(f"local_mc{suffix}", -148, buttons_y)
               + new_button(f"online_mc{suffix}", -64, buttons_y) + new_button(f"facebook_mc{suffix}", 20, buttons_y)
               + new_button(f"users_mc{suffix}", -148, buttons_y) + new_button(f"lastScores_mc{suffix}", -64, buttons_y)
               + new_button(f"cancel_mc{suffix}", 20, buttons_y) + new_button(f"next_mc{suffix}", 158, buttons_y)
               + f'<g id="back_mc{suffix}" transform="translate(-246,{top - 8}) scale(0.8)"/>'
               # The login panel stands a third down the list's area, its status line under it.
               + f'<g id="facebookLogin{suffix}" transform="translate(-292,{list_top + 56 + round((list_h - 56) * 0.25)}) scale(0.75)"/>'
               + f'<g id="facebookScreen{suffix}" transform="translate(-225,{list_top})">'
               # The tournament panel's place; its size is the area its lists take, header included.
               f'<rect width="452" height="{list_h}" opacity="0"/></g>')
    return f'<g id="frame{n}">{card}{content}{buttons}</g>'


def high_score_dialog():
    frames = "".join(hiscore_frame(*f) for f in HISCORE_FRAMES)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="480" height="830" viewBox="-240 -415 480 830">\n'
            '<!-- The high-score dialog, centred on the origin: frame 1 for the 960 and 1067 classes,\n'
            '     frame 2 (names ending in 2) for the tall class. -->\n'
            f'<defs>{CARD_DEFS}</defs>\n{frames}\n</svg>\n')


# Flags: 242 small tiles; neighbours differ in pattern, and colours step through the palette.
FLAG_W, FLAG_H = 40, 28
PALETTE = ["#c8102e", "#ffffff", "#003893", "#ffcc00", "#009246", "#000000", "#ff7900", "#6cace4",
           "#7a1f3d", "#00a3a1"]
KNOWN_FLAGS = {
    "de": ("h3", "#000000", "#dd0000", "#ffce00"), "fr": ("v3", "#0055a4", "#ffffff", "#ef4135"),
    "it": ("v3", "#009246", "#ffffff", "#ce2b37"), "ru": ("h3", "#ffffff", "#0039a6", "#d52b1e"),
    "nl": ("h3", "#ae1c28", "#ffffff", "#21468b"), "at": ("h3", "#ed2939", "#ffffff", "#ed2939"),
    "be": ("v3", "#000000", "#fae042", "#ed2939"), "ie": ("v3", "#169b62", "#ffffff", "#ff883e"),
    "es": ("h3", "#aa151b", "#f1bf00", "#aa151b"), "ua": ("h2", "#0057b7", "#ffd700", ""),
    "pl": ("h2", "#ffffff", "#dc143c", ""), "ch": ("cross", "#da291c", "#ffffff", ""),
    "se": ("nordic", "#006aa7", "#fecc00", ""), "fi": ("nordic", "#ffffff", "#002f6c", ""),
    "dk": ("nordic", "#c8102e", "#ffffff", ""), "no": ("nordic", "#ba0c2f", "#ffffff", ""),
    "jp": ("disc", "#ffffff", "#bc002d", ""), "pt": ("v2", "#046a38", "#da291c", ""),
    "gb": ("cross", "#012169", "#ffffff", ""), "us": ("h3", "#b22234", "#ffffff", "#3c3b6e"),
    "br": ("disc", "#009c3b", "#ffdf00", ""), "ca": ("v3", "#d80621", "#ffffff", "#d80621"),
}
PATTERNS = ["h3", "v3", "h2", "disc", "nordic", "diag", "v2", "cross"]


def flag_tile(kind, a, b, c):
    w, h = FLAG_W, FLAG_H
    if kind == "h3":
        body = (f'<rect width="{w}" height="{h / 3:.2f}" fill="{a}"/><rect y="{h / 3:.2f}" width="{w}" height="{h / 3:.2f}" fill="{b}"/>'
                f'<rect y="{2 * h / 3:.2f}" width="{w}" height="{h / 3:.2f}" fill="{c}"/>')
    elif kind == "v3":
        body = (f'<rect width="{w / 3:.2f}" height="{h}" fill="{a}"/><rect x="{w / 3:.2f}" width="{w / 3:.2f}" height="{h}" fill="{b}"/>'
                f'<rect x="{2 * w / 3:.2f}" width="{w / 3:.2f}" height="{h}" fill="{c}"/>')
    elif kind == "h2":
        body = f'<rect width="{w}" height="{h / 2}" fill="{a}"/><rect y="{h / 2}" width="{w}" height="{h / 2}" fill="{b}"/>'
    elif kind == "v2":
        body = f'<rect width="{w * 0.4}" height="{h}" fill="{a}"/><rect x="{w * 0.4}" width="{w * 0.6}" height="{h}" fill="{b}"/>'
    elif kind == "disc":
        body = f'<rect width="{w}" height="{h}" fill="{a}"/><circle cx="{w / 2}" cy="{h / 2}" r="{h * 0.3}" fill="{b}"/>'
    elif kind == "nordic":
        body = (f'<rect width="{w}" height="{h}" fill="{a}"/><rect x="12" width="6" height="{h}" fill="{b}"/>'
                f'<rect y="{h / 2 - 3}" width="{w}" height="6" fill="{b}"/>')
    elif kind == "diag":
        body = f'<rect width="{w}" height="{h}" fill="{a}"/><path d="M0,{h} L{w},0 L{w},{h} Z" fill="{b}"/>'
    else:  # cross
        body = (f'<rect width="{w}" height="{h}" fill="{a}"/><rect x="{w / 2 - 3}" width="6" height="{h}" fill="{b}"/>'
                f'<rect y="{h / 2 - 3}" width="{w}" height="6" fill="{b}"/>')
    if c and kind not in ("h3", "v3"):
        body += f'<rect x="2" y="2" width="8" height="6" fill="{c}"/>'
    return body


def flags(codes):
    tiles = []
    for i, code in enumerate(codes):
        if code in KNOWN_FLAGS:
            kind, a, b, c = KNOWN_FLAGS[code]
        else:
            kind = PATTERNS[i % len(PATTERNS)]
            a = PALETTE[(i * 3) % len(PALETTE)]
            b = PALETTE[(i * 3 + 1 + i // len(PATTERNS) % 7) % len(PALETTE)]
            if b == a:
                b = PALETTE[(PALETTE.index(a) + 1) % len(PALETTE)]
            c = PALETTE[(i * 7 + 4) % len(PALETTE)]
            if c in (a, b):
                c = PALETTE[(PALETTE.index(c) + 2) % len(PALETTE)]
        tiles.append(f'<g id="frame{i + 1}">{flag_tile(kind, a, b, c)}'
                     f'<rect width="{FLAG_W}" height="{FLAG_H}" fill="none" stroke="#000000" stroke-opacity="0.35" '
                     'stroke-width="1"/></g>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{FLAG_W}" height="{FLAG_H}" viewBox="0 0 {FLAG_W} {FLAG_H}">\n'
            '<!-- One frame per country code, in the order of the game\'s flag table. -->\n'
            + "\n".join(tiles) + '\n</svg>\n')


def flag_codes():
    source = os.path.join(ROOT, "src", "facebookScore", "Ip2Flag.cpp")
    with open(source, encoding="utf-8") as f:
        body = f.read().split("posInCode = {", 1)[1].split("};", 1)[0]
    return [c.strip().strip('"') for c in body.replace("\n", " ").split(",") if c.strip()]


# The single-page high-score dialog: frame 1 with 11 lines, frame 2 (tall) with 13.
def single_page_frame(n, suffix, lines):
    line_h = 40
    height = 190 + lines * line_h + 110
    top = -height / 2
    card = (f'<rect x="-232" y="{top + 8}" width="480" height="{height}" rx="36" fill="#000000" fill-opacity="0.28"/>'
            f'<rect x="-240" y="{top}" width="480" height="{height}" rx="36" fill="url(#card)" stroke="{ORANGE}" stroke-width="5"/>')
    places = "".join(
        f'<rect x="-226" y="{top + 150 + i * line_h}" width="452" height="{line_h}" rx="8" fill="{ORANGE}" '
        f'fill-opacity="{0.13 if i % 2 == 0 else 0}"/>'
        + (text(f"num{i + 1}", -200, top + 178 + i * line_h, 20, BROWN, str(i + 1), extra=' font-weight="bold"')
           .replace(f'id="num{i + 1}"', 'id="placeNumber"') if i + 1 < lines else "")
        for i in range(lines))
    fields = "".join(
        text(f"p{i + 1}_txt", -140, top + 178 + i * line_h, 20, INK, "", anchor="start", width=200)
        + text(f"s{i + 1}_txt", 110, top + 178 + i * line_h, 20, BROWN, "", width=100, extra=' font-weight="bold"')
        + text(f"sp{i + 1}_txt", 190, top + 178 + i * line_h, 18, INK, "", width=80)
        for i in range(lines))
    content = (f'<g id="mycontent{suffix}">'
               + text("title_txt", 0, top + 50, 34, BROWN, "High Scores", width=300, extra=' font-weight="bold"')
               + text("diffic_txt", 0, top + 80, 22, ORANGE, "(Easy)", width=300, extra=' font-weight="bold"')
               + text("spieler_txt", -140, top + 132, 19, BROWN, "Player", anchor="start", width=200)
               + text("score_txt", 110, top + 132, 19, BROWN, "Score", width=100)
               + text("zeit_txt", 190, top + 132, 19, BROWN, "Time", width=80)
               + text("last_txt", -200, top + 178 + (lines - 1) * line_h, 20, BROWN, str(lines), extra=' font-weight="bold"')
               + fields + '</g>')
    buttons_y = top + 160 + lines * line_h + 10
    buttons = (f'<g id="localButton{suffix}" transform="translate(-214,{buttons_y}) scale(0.8)"/>'
               f'<g id="onlineButton{suffix}" transform="translate(8,{buttons_y}) scale(0.8)"/>'
               f'<g id="back_mc{suffix}" transform="translate(-246,{top - 8}) scale(0.8)"/>')
    return f'<g id="frame{n}">{card}{places}{content}{buttons}</g>'


def single_page_dialog():
    frames = single_page_frame(1, "", 11) + single_page_frame(2, "2", 13)
    # Each flag stands beside its line's name; the game puts it on the line's height.
    flags13 = "".join(f'<g id="flag{i + 1}" transform="translate(-188,{-300 + i * 40}) scale(0.75)"/>' for i in range(13))
    banner = ('<g id="banner_mc" transform="translate(-230,0)"><rect width="460" height="40" rx="10" fill="none" '
              f'stroke="{ORANGE}" stroke-width="4"/></g>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="480" height="820" viewBox="-240 -410 480 820">\n'
            '<!-- The single-page high-score dialog: 11 lines (frame 1) or 13 in the tall class (frame 2),\n'
            '     with a flag place per line and the banner that marks the own line. -->\n'
            f'<defs>{CARD_DEFS}</defs>\n{frames}{flags13}{banner}\n</svg>\n')


def write(folder, name, content):
    with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
        f.write(content)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.parse_args()
    write(SCREENS, "ResultsDialog.svg", results_dialog())
    write(SCREENS, "NewHighScore.svg", high_score_dialog())
    write(SCREENS, "hiscoreElement.svg", hiscore_row())
    write(SCREENS, "HighScore.svg", single_page_dialog())
    write(SCREENS, "highscoreelementmarked.svg", hiscore_banner())
    codes = flag_codes()
    assert len(codes) == 242, len(codes)
    os.makedirs(FLAGS, exist_ok=True)
    write(FLAGS, "Flag.svg", flags(codes))


if __name__ == "__main__":
    main()
