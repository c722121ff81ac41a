#!/usr/bin/env python3
"""Writes the weekly tournament's art as SVG symbols under assets/art/social/: the tournament
row with its five placeholder avatars, medals and challenge mark, the panel header, the
challenge window and the two share prompts with one window per language, in the interface
kit's style (see ui_art.py).

The files are ordinary SVG and may be edited by hand; run this again only to restyle them all.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import ui_art  # noqa: E402
from ui_art import BLUE, CARD, FONT, GREEN, INK, MUTED, ORANGE, PRESSED_CARD, RED, WHITE, body, grad  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "art", "social")
LANGUAGES = ["de", "en", "es", "fr", "it", "pt", "ru"]
AVATARS = [("#f2a65a", "#c46f23"), ("#7cc4e8", "#3a8dbb"), ("#9bd27f", "#5c9a3f"), ("#d79be0", "#9a5aa6"),
           ("#f0d35e", "#b89a22")]
MEDALS = {"gold_mc": ("#ffe27a", "#e0a800", "#9a7000"), "silver_mc": ("#f4f6f8", "#b9c2cc", "#7c8894"),
          "bronze_mc": ("#f3c08e", "#c57a3a", "#8a4d1c")}


def write(name, svg):
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(svg)


def doc(vb, inner, extra_defs=""):
    x, y, w, h = vb
    return ui_art.doc(w, h, inner, extra_defs, vb=f"{x} {y} {w} {h}")


def text(tid, x, y, size, content="", anchor="start", width=None, color=INK, bold=True, wrap=False, height=None):
    attrs = f' data-width="{width}"' if width else ""
    attrs += f' data-height="{height}"' if height else ""
    attrs += ' data-wrap="true"' if wrap else ""
    weight = ' font-weight="bold"' if bold else ""
    return (f'<text id="{tid}" x="{x}" y="{y}" font-family="{FONT}" font-size="{size}"{weight} fill="{color}" '
            f'text-anchor="{anchor}"{attrs}>{content}</text>')


def challenge_mark(cx, cy):
    """Two crossed arrows in an orange disc: "challenge this friend"."""
    return (f'<circle cx="{cx}" cy="{cy + 2}" r="22" fill="#000" opacity="0.22" filter="url(#softer)"/>'
            f'<circle cx="{cx}" cy="{cy}" r="22" fill="url(#markFill)" stroke="{ORANGE[2]}" stroke-width="2"/>'
            f'<path d="M{cx - 10} {cy + 10} L{cx + 10} {cy - 10} M{cx + 10} {cy + 10} L{cx - 10} {cy - 10}" '
            f'stroke="{WHITE}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M{cx + 3} {cy - 11} L{cx + 11} {cy - 11} L{cx + 11} {cy - 3} M{cx - 3} {cy - 11} '
            f'L{cx - 11} {cy - 11} L{cx - 11} {cy - 3}" stroke="{WHITE}" stroke-width="4" fill="none" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def avatar(i, colours):
    light, dark = colours
    return (f'<g id="avatar{i}"><rect x="93" y="9" width="98" height="98" rx="14" fill="{light}"/>'
            f'<circle cx="142" cy="48" r="20" fill="{dark}"/>'
            f'<path d="M106 107 C108 80 122 72 142 72 C162 72 176 80 178 107 Z" fill="{dark}"/>'
            f'<rect x="93" y="9" width="98" height="98" rx="14" fill="none" stroke="{dark}" stroke-width="2"/></g>')


def medal(mid, colours):
    light, base, dark = colours
    return (f'<g id="{mid}"><path d="M32 8 L44 40 L52 40 L40 8 Z" fill="{BLUE[1]}"/>'
            f'<path d="M62 8 L50 40 L42 40 L54 8 Z" fill="{RED[1]}"/>'
            f'<circle cx="47" cy="66" r="31" fill="#000" opacity="0.25" filter="url(#softer)"/>'
            f'<circle cx="47" cy="64" r="31" fill="url(#{mid}Fill)" stroke="{dark}" stroke-width="2.5"/>'
            f'<circle cx="47" cy="64" r="23" fill="none" stroke="{light}" stroke-width="2" opacity="0.8"/></g>')


def row():
    # 600 wide: at the rows' scale the list is as wide as the high-score dialog's list frame.
    w, h = 600, 116
    medal_defs = "".join(grad(m + "Fill", c[0], c[1]) for m, c in MEDALS.items())
    defs = grad("markFill", ORANGE[0], ORANGE[1]) + grad("pressFill", PRESSED_CARD[0], PRESSED_CARD[1]) + medal_defs
    back = (f'<g id="back_mc"><rect x="0" y="0" width="{w}" height="{h}" fill="{CARD[0]}"/>'
            f'<g id="greyLine_mc"><rect x="0" y="0" width="{w}" height="{h}" fill="{CARD[2]}" opacity="0.55"/></g>'
            f'<rect x="0" y="{h - 2}" width="{w}" height="2" fill="{CARD[2]}"/>'
            f'<g id="cross_mc">{challenge_mark(w - 32, 58)}</g></g>')
    pressed = (f'<g id="pressed_mc" display="none"><rect x="0" y="0" width="{w}" height="{h}" fill="url(#pressFill)"/>'
               f'<g id="cross_mc">{challenge_mark(w - 32, 60)}</g></g>')
    content = ('<g id="content_mc">' + "".join(avatar(i + 1, c) for i, c in enumerate(AVATARS))
               + "".join(medal(m, c) for m, c in MEDALS.items())
               + text("no_txt", 47, 76, 30, "1", anchor="middle", width=76)
               # The score goes under the name: both keep the width up to the challenge mark.
               + text("name_txt", 205, 54, 28, "Name", width=330)
               + text("score_txt", 205, 92, 24, "0 / 0s", width=330, color=MUTED) + '</g>')
    write("facebookElement", doc((0, 0, w, h), back + pressed + content, defs))


def panel():
    """The header of a tournament panel, as wide as the list under it; the list starts 56 below
    the origin and 6 left of it."""
    defs = grad("headFill", BLUE[0], BLUE[2])
    w = 462
    art = (f'<rect x="-6" y="-118" width="{w}" height="170" rx="18" fill="#000" opacity="0.25" filter="url(#soft)"/>'
           f'<rect x="-6" y="-122" width="{w}" height="170" rx="18" fill="url(#headFill)"/>'
           f'<rect x="4" y="-4" width="{w - 20}" height="48" rx="12" fill="#fff" opacity="0.16"/>'
           + text("title_txt", 225, -82, 34, "High Scores", anchor="middle", width=440, color=WHITE)
           + text("spieler_txt", 225, -38, 26, "Tournament", anchor="middle", width=440, color="#e8f4ff")
           + text("diffic_txt", 18, 30, 24, "Easy", width=200, color=WHITE)
           + text("score_txt", 432, 30, 24, "-", anchor="end", width=240, color=WHITE))
    write("FacebookScreen", doc((-12, -130, w + 24, 190), art, defs))


def challenge():
    defs = grad("chalFill", CARD[0], CARD[1]) + grad("markFill", ORANGE[0], ORANGE[1])
    window = (f'<g id="window_mc"><rect x="-200" y="-116" width="400" height="262" rx="22" fill="#000" opacity="0.3" '
              f'filter="url(#soft)"/><rect x="-200" y="-120" width="400" height="262" rx="22" fill="url(#chalFill)" '
              f'stroke="{CARD[2]}" stroke-width="2"/>' + challenge_mark(0, -78)
              + text("text_txt", 0, -22, 26, "You challenged", anchor="middle", width=370)
              + text("text2_txt", 0, 20, 30, "Name", anchor="middle", width=370, color=ORANGE[2]) + '</g>')
    # The kit's button look comes in under the place (TimeOverPlayAgain).
    button = '<g id="playAgain_mc" transform="translate(-114,44) scale(0.85)"><rect width="1" height="1" opacity="0"/></g>'
    write("ChallengeDialog", doc((-210, -130, 420, 280), window + button,
                                 defs + grad("okFill", GREEN[0], GREEN[1]) + grad("okDown", GREEN[1], GREEN[2])))


def prompt(name, with_medal):
    defs = (grad("promptFill", CARD[0], CARD[1]) + grad("promptHead", BLUE[0], BLUE[1])
            + grad("yesFill", GREEN[0], GREEN[1]) + grad("yesDown", GREEN[1], GREEN[2])
            + grad("noFill", RED[0], RED[1]) + grad("noDown", RED[1], RED[2])
            + "".join(grad(m + "Fill", c[0], c[1]) for m, c in MEDALS.items()))
    titles = {"de": "Erfolg!", "en": "Success!", "es": "¡Éxito!", "fr": "Bonne chance!", "it": "Evviva!",
              "pt": "Sucesso!", "ru": "Поздравляем!"}
    questions = {
        "de": "Möchtest Du diese super Errungenschaft auf Facebook teilen?",
        "en": "Do you like to share this great story on Facebook?",
        "es": "¿Quieres compartir este superlogro en Facebook?",
        "fr": "Souhaites-tu partager cette grande réalisation sur Facebook?",
        "it": "Desideri condividere questo grande risultato su Facebook?",
        "pt": "Quer partilhar esta grande conquista no Facebook?" if with_medal else
              "Quer compartilhar esta grande conquista no Facebook?",
        "ru": "Хочешь поделиться своим достижением на Facebook?"}
    windows = ""
    top = 0
    for lang in LANGUAGES:
        sym = ""
        if with_medal:
            sym = ('<g id="symbol_mc" transform="translate(-206,-207) scale(0.68)">'
                   + "".join(f'<g id="frame{i + 1}">{medal(m + "_f", c).replace(f"url(#{m}_fFill)", f"url(#{m}Fill)")}</g>'
                             for i, (m, c) in enumerate(MEDALS.items())) + '</g>')
        windows += (f'<g id="{lang}_mc"><rect x="-220" y="{-206 - top / 2}" width="440" height="{412 + top / 2}" rx="24" '
                    f'fill="#000" opacity="0.3" filter="url(#soft)"/>'
                    f'<rect x="-220" y="{-210 - top / 2}" width="440" height="{412 + top / 2}" rx="24" '
                    f'fill="url(#promptFill)" stroke="#dfe8f1" stroke-width="2"/>'
                    f'<rect x="-220" y="{-210 - top / 2}" width="440" height="{70 + top / 2}" rx="24" fill="url(#promptHead)"/>'
                    + sym
                    + f'<text x="0" y="-158" font-family="{FONT}" font-size="34" font-weight="bold" fill="{WHITE}" '
                      f'text-anchor="middle">{titles[lang]}</text>'
                    + text("text_txt", 0, -100, 24, "", anchor="middle", width=400, wrap=True, height=150, bold=False)
                    + f'<text id="question_txt" x="0" y="70" font-family="{FONT}" font-size="22" font-weight="bold" '
                      f'fill="{INK}" text-anchor="middle" data-width="400" data-wrap="true">{questions[lang]}</text>'
                    + '</g>')
    # The kit's SubmitButton look comes in under each place.
    buttons = ('<g id="yes_mc" transform="translate(-214,0) scale(0.8)"><rect width="1" height="1" opacity="0"/></g>'
               '<g id="no_mc" transform="translate(8,0) scale(0.8)"><rect width="1" height="1" opacity="0"/></g>')
    write(name, doc((-230, -220 - top / 2, 460, 430 + top / 2), windows + buttons, defs))


if __name__ == "__main__":
    if len(sys.argv) > 1:
        sys.exit("usage: tournament_art.py")
    os.makedirs(OUT, exist_ok=True)
    row()
    panel()
    challenge()
    prompt("ScoreStory", False)
    prompt("TournamentStory", True)
