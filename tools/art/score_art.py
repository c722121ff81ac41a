#!/usr/bin/env python3
"""Writes the art of the end of a puzzle and of the high scores as SVG symbols under
assets/art/screens/: the results window with its score and finish panel per interface language.

The files are ordinary SVG and may be edited by hand; run this again only to restyle them all.
"""
import argparse
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCREENS = os.path.join(ROOT, "assets", "art", "screens")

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
            + f'<circle cx="0" cy="-58" r="26" fill="{ORANGE}" fill-opacity="0.18"/>'
            + text("time_txt", 0, -48, 30, INK, "83.4 seconds", width=440)
            + text("hint_txt", 0, 14, 26, INK, "Used 1 time", width=440)
            + '<g id="playAgain_mc" transform="translate(-103,88) scale(0.8)"/></g>')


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


def write(folder, name, content):
    with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
        f.write(content)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.parse_args()
    write(SCREENS, "ResultsDialog.svg", results_dialog())


if __name__ == "__main__":
    main()
